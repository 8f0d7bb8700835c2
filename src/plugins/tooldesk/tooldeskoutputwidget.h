#pragma once

#include "tooldesk_global.h"

#include "tooldesktabdialog.h"

#include <outputmosaicinfo.h>
#include <inputpropertydata.h>
#include <mvrdatainfo.h>
#include <edidata.h>

#include <QRect>

class OutputResolutionFrame;
class OutputResolutionModel;
class AOIWidget;
class ImageQualityFrame;
class Outputinterfaceset;
class OutputAudio;

namespace Tooldesk {

// The frameless output settings dialog: a tab widget for the resolution, AOI, quality,
// interface and audio pages with OK, Apply and Cancel. Each page is made once; its signals
// come out as the dialog's. Child of the main window.
class TOOLDESK_EXPORT TooldeskOutputWidget : public TooldeskTabDialog
{
    Q_OBJECT
public:
    TooldeskOutputWidget(QWidget *parent, QString title);
    ~TooldeskOutputWidget() override;

    void setOutputWindowTitle(QString title);

    void initOutputResolutionControl(QString title);
    void initAOIControl(QString title);
    void initOutputImageQualityControl(QString title);
    void initOutputInterfaceContral(QString title);
    void initOutputAudio(QString title);
    void setDefaultValueOfImgQuality(int bright, int contrast, int saturation, int hue, int red, int green, int blue,
                                     double gamma);
    void setOutPutAudioData(int source, int volume, bool audioIn);
    void setOutPutInterfaceData(QList<StateModel::EveryTimingData> &list);
    void setOutPutXMLInfo(InputSourceXMLInfo info);
    void setOutupRelustionValue(StateModel::OutputMosaicInfo &mosaic);
    // A mosaic the device pushed: the resolution page takes its size and rate.
    void autoSyncOutputMosaic(StateModel::OutputMosaicInfo &mosaic);
    void setOutPutTimingSettings(StateModel::OutputTimingData const &timing);
    void setWidthAOIRange(int min, int max);
    void setHeigthAOIRange(int min, int max);
    void setAOIData(bool enable, QRect area);
    // Runs the apply of the resolution page when it is the current tab.
    void applyCurrentPage() override;

    OutputResolutionFrame *resolutionPage() const { return m_pResolution; }
    AOIWidget *aoiPage() const { return m_pAoi; }
    ImageQualityFrame *imageQualityPage() const { return m_pQuality; }
    Outputinterfaceset *interfacePage() const { return m_pInterface; }
    OutputAudio *audioPage() const { return m_pAudio; }

signals:
    void signal_sendOutupRelustionValue(StateModel::OutputMosaicInfo info);
    void signal_sendOutputModel(int model);
    void signal_outputEdidExport();
    void signal_sendChangedData(bool on, QRect area);
    void signal_audioSelectChange(int source);
    void signal_audioVolumeChange(int volume);
    void signal_SendApplyTimingSettings(StateModel::OutputTimingData timing);
    void signal_SendOnImageQualityChange(StateModel::ImageQualityAdjustment adjustment);
    void signal_sendTimingOutPut(StateModel::EveryTimingData timing);
    // The interface page was applied with no output record to send.
    void signal_interfaceNotRead();

private:
    OutputResolutionModel *m_pResolutionModel = nullptr;
    OutputResolutionFrame *m_pResolution = nullptr;
    AOIWidget *m_pAoi = nullptr;
    ImageQualityFrame *m_pQuality = nullptr;
    Outputinterfaceset *m_pInterface = nullptr;
    OutputAudio *m_pAudio = nullptr;
};

} // namespace Tooldesk
