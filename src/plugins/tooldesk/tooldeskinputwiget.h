#pragma once

#include "tooldesk_global.h"

#include "tooldesktabdialog.h"

#include <edidata.h>
#include <inputinfo.h>
#include <netparamter.h>

class InputResolutionFrame;
class InputResolutionModel;
class InputSetZW38;
class ImageQualityFrame;
class FrmInputBackup;
class InputAdvancedSetting;

namespace Tooldesk {

// The frameless input settings dialog: a tab widget for the resolution (or DVI), Quality,
// HotBackup and Advanced pages with OK, Apply and Cancel. The pages are made on first use and
// kept when their tab is removed; their signals come out as the dialog's. Child of the main window.
class TOOLDESK_EXPORT TooldeskInputWiget : public TooldeskTabDialog
{
    Q_OBJECT
public:
    TooldeskInputWiget(QWidget *parent, QString title);
    ~TooldeskInputWiget() override;

    void setInputWindowTitle(QString title);

    void initInputResWidget(QString title, QStringList rates);
    void initZW38InputResData(QString title);
    void initImageQualityWidget(QString title, QList<QString> names, QList<int> hasSignal);
    void initBackupWidget(QString title);
    void initAdvancedWidget(QString title, QList<StateModel::InputInfo> inputs, bool unused, bool rgbRange, bool newHdr,
                            QList<StateModel::ImageQualityAdjustment> adjustments);
    void removeTabImageQuality();
    void removeTabBackUp();
    void removeTabAdvanced();
    void setBackupInfo(StateModel::InputSourceBackupInfo info);
    void setBackupMembersNote(const QString &text);
    void setCurrentSelectedIndex(StateModel::DeviceBaseInfo device);
    void setImageQualityList(QList<StateModel::ImageQualityAdjustment> &list);
    void updateInputResolutionModelData();
    // After data a device pushed: the resolution page's model and the Quality tab follow it,
    // keeping the operator's choices.
    void autoSyncInputData(QList<QString> names, QList<StateModel::ImageQualityAdjustment> adjustments);
    // Runs the apply of the current tab's page (resolution, DVI or HotBackup).
    void applyCurrentPage() override;

    InputResolutionFrame *inputResolutionPage() const { return m_pInputRes; }
    // The resolution page's last apply taken back from these devices' records, and the page
    // shown again from the records.
    void giveBackLastApply(const QList<StateModel::DeviceBaseInfo> &devices);
    InputSetZW38 *dviPage() const { return m_pZW38; }
    ImageQualityFrame *imageQualityPage() const { return m_pQuality; }
    FrmInputBackup *backupPage() const { return m_pBackup; }
    InputAdvancedSetting *advancedPage() const { return m_pAdvanced; }

signals:
    void signal_ValueChanged();
    void signal_ResolutionChanged();
    void signal_ChangeCutMaxPoint();
    // The devices whose input combination is to be written.
    void signal_set_input_combine();
    void signal_edidResetBtnClicked();
    void signal_edidImportBtnClicked();
    void signal_edidExportBtnClicked();
    void signal_edidFileAviable(bool available);
    void signal_OnInputHDCPChange(StateModel::InputInfo info);
    void signal_OnInputHDRChange(StateModel::InputInfo info);
    void signal_OnInputAudioChange(StateModel::InputInfo info);
    void signal_OnImageQualityChange(StateModel::ImageQualityAdjustment adjustment, bool limitedOnly);
    void signal_OnConfigInputSourceBackupEvent(StateModel::InputSourceBackupInfo info);

private:
    InputResolutionModel *m_pInputResModel = nullptr;
    InputResolutionFrame *m_pInputRes = nullptr;
    InputSetZW38 *m_pZW38 = nullptr;
    ImageQualityFrame *m_pQuality = nullptr;
    FrmInputBackup *m_pBackup = nullptr;
    InputAdvancedSetting *m_pAdvanced = nullptr;
};

} // namespace Tooldesk
