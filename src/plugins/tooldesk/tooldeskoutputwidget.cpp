/*
 * Builds the pages of the output settings dialog on demand and carries values to them and their
 * signals back out. An init call makes its page the first time, connects the page's signals
 * straight to the dialog's own and then shows the tab; a later call only shows it again, so no
 * signal is connected twice. The setters for page values do nothing while their page does not
 * exist, so a page's init call has to come before the values meant for it. Apply acts on the tab
 * in front and leaves the others alone.
 */
#include "tooldeskoutputwidget.h"

#include <aoiwidget.h>
#include <iconfigure.h>
#include <imagequalityframe.h>
#include <outputaudio.h>
#include <outputinterfaceset.h>
#include <outputresolutionframe.h>
#include <outputresolutionmodel.h>

#include <QTabWidget>

namespace Tooldesk {

TooldeskOutputWidget::TooldeskOutputWidget(QWidget *parent, QString title)
    : TooldeskTabDialog(parent, QStringLiteral("TooldeskOutputWidget"), title)
{
    // An output change redraws the canvases: it waits for a window write.
    setProperty(IConfigure::WaitsForWindowWrites, true);
}

TooldeskOutputWidget::~TooldeskOutputWidget() = default;

void TooldeskOutputWidget::setOutputWindowTitle(QString title)
{
    setWindowTitle(title);
}

void TooldeskOutputWidget::initOutputResolutionControl(QString title)
{
    if (!m_pResolution) {
        // Model and page are made together, so either both pointers are null or both are set.
        // setOutupRelustionValue relies on this: it tests the model and then uses the page too.
        // The model is a child of the dialog and lives as long as it does.
        m_pResolutionModel = new OutputResolutionModel(this);
        m_pResolution = new OutputResolutionFrame(this);
        m_pResolution->SetOutputResolutionModel(m_pResolutionModel);
        m_pResolution->Init();
        connect(m_pResolutionModel, &OutputResolutionModel::signal_sendOutupRelustionValue, this,
                &TooldeskOutputWidget::signal_sendOutupRelustionValue);
        connect(m_pResolutionModel, &OutputResolutionModel::signal_sendOutputModel, this,
                &TooldeskOutputWidget::signal_sendOutputModel);
        connect(m_pResolution, &OutputResolutionFrame::signal_sendTimingSettings, this,
                &TooldeskOutputWidget::signal_SendApplyTimingSettings);
        connect(m_pResolution, &OutputResolutionFrame::signal_senfEdidExport, this,
                &TooldeskOutputWidget::signal_outputEdidExport);
    }
    // Outside the test on purpose: a repeated call makes nothing new but still brings the tab up
    // under the title it was given.
    showTab(m_pResolution, title);
}

void TooldeskOutputWidget::initAOIControl(QString title)
{
    if (!m_pAoi) {
        m_pAoi = new AOIWidget(this);
        connect(m_pAoi, &AOIWidget::signal_sendChangedData, this, &TooldeskOutputWidget::signal_sendChangedData);
    }
    showTab(m_pAoi, title);
}

void TooldeskOutputWidget::initOutputImageQualityControl(QString title)
{
    if (!m_pQuality) {
        m_pQuality = new ImageQualityFrame(this, 10);
        m_pQuality->setComboxVisiable(false);
        connect(m_pQuality, &ImageQualityFrame::signal_SendOnImageQualityChange, this,
                &TooldeskOutputWidget::signal_SendOnImageQualityChange);
    }
    showTab(m_pQuality, title);
}

void TooldeskOutputWidget::initOutputInterfaceContral(QString title)
{
    if (!m_pInterface)
        m_pInterface = new Outputinterfaceset(this);
    showTab(m_pInterface, title);
}

void TooldeskOutputWidget::initOutputAudio(QString title)
{
    if (!m_pAudio) {
        m_pAudio = new OutputAudio(this);
        connect(m_pAudio, &OutputAudio::signal_audioSelectChange, this, &TooldeskOutputWidget::signal_audioSelectChange);
        connect(m_pAudio, &OutputAudio::signal_audioVolumeChange, this, &TooldeskOutputWidget::signal_audioVolumeChange);
    }
    showTab(m_pAudio, title);
}

void TooldeskOutputWidget::setDefaultValueOfImgQuality(int bright, int contrast, int saturation, int hue, int red, int green,
                                                       int blue, double gamma)
{
    if (m_pQuality)
        m_pQuality->setDefaultValueOfImgQuality(bright, contrast, saturation, hue, red, green, blue, gamma);
}

void TooldeskOutputWidget::setOutPutAudioData(int source, int volume, bool audioIn)
{
    if (!m_pAudio)
        return;
    // The page learns whether audio input is supported before it is given the source and volume.
    m_pAudio->setSupportAudioIn(audioIn);
    m_pAudio->setOutPutAudioData(source, volume);
}

void TooldeskOutputWidget::setOutPutInterfaceData(QList<StateModel::EveryTimingData> &list)
{
    if (m_pInterface)
        m_pInterface->setOutPutInterfaceData(list);
}

void TooldeskOutputWidget::setOutPutXMLInfo(InputSourceXMLInfo info)
{
    // The self-defined rates come first: showing the device's state picks one of them.
    if (m_pResolution)
        m_pResolution->setSelfDifineHz(info.RefresRate);
    if (m_pResolutionModel)
        m_pResolutionModel->setOutPutXMLInfo(info);
}

void TooldeskOutputWidget::setOutupRelustionValue(StateModel::OutputMosaicInfo &mosaic)
{
    if (!m_pResolutionModel)
        return;
    // The mosaic goes into the model first and the page then adjusts its custom size range. The
    // page needs no test of its own, as it is made together with the model.
    m_pResolutionModel->setOutupRelustionValue(mosaic);
    m_pResolution->adjustCustomWidthHeightRange();
}

void TooldeskOutputWidget::autoSyncOutputMosaic(StateModel::OutputMosaicInfo &mosaic)
{
    if (m_pResolutionModel)
        m_pResolutionModel->autoOutputResolutionSyncModelData_Changed(mosaic);
}

void TooldeskOutputWidget::setOutPutTimingSettings(StateModel::OutputTimingData const &timing)
{
    if (!m_pResolution)
        return;
    // The page shows one output, so only the first timing record is used. An empty list leaves the
    // page as it was.
    const QList<StateModel::EveryTimingData> list = timing.getTiningDataList();
    if (!list.isEmpty())
        m_pResolution->setOutPutTimingSettingsOfone(list.first());
}

void TooldeskOutputWidget::setWidthAOIRange(int min, int max)
{
    if (m_pAoi)
        m_pAoi->setWidthAOIRange(min, max);
}

void TooldeskOutputWidget::setHeigthAOIRange(int min, int max)
{
    if (m_pAoi)
        m_pAoi->setHeigthAOIRange(min, max);
}

void TooldeskOutputWidget::setAOIData(bool enable, QRect area)
{
    if (m_pAoi)
        m_pAoi->setAOIData(enable, area);
}

void TooldeskOutputWidget::applyCurrentPage()
{
    // At most one of the tests below matches, as one page is current at a time. Each asks first
    // whether its page was made, so that a null page cannot be taken for a null current page. The
    // quality and audio tabs match none of them: their signals already leave with each change.
    if (!tabWidget())
        return;
    if (m_pResolution && currentPage() == m_pResolution)
        m_pResolution->slot_OnApplyButtonClicked(true);
    // The AOI page sends each change as it is made; Apply sends what it shows once more.
    if (m_pAoi && currentPage() == m_pAoi)
        m_pAoi->sendCurrent();
    // The interface page keeps its edits until applied; it signals nothing itself. Without
    // the device's records (their read failed) there is nothing to send: an empty record
    // would overwrite output 0 of every device.
    if (m_pInterface && currentPage() == m_pInterface) {
        if (m_pInterface->hasValidSelection())
            emit signal_sendTimingOutPut(m_pInterface->getCurrentSelectTimingData());
        else
            emit signal_interfaceNotRead();
    }
}

} // namespace Tooldesk
