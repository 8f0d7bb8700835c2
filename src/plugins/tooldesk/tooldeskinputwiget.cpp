/*
 * Builds the pages of the input settings dialog on demand. The first init call for a page creates
 * and connects it; later calls put the same object back as a tab and hand it current data. Page
 * signals are passed on as the dialog's own signals, so outside code connects to the dialog alone.
 * Data comes in through setters that do nothing until their page or model exists, so the matching
 * init call has to come first. The two resolution pages take each other's place.
 */
#include "tooldeskinputwiget.h"

#include <frminputbackup.h>
#include <imagequalityframe.h>
#include <imagequalitymodel.h>
#include <inputadvancedsetting.h>
#include <inputresolutionframe.h>
#include <inputresolutionmodel.h>
#include <inputsetzw38.h>
#include <custommegbox.h>
#include <devicebookmodel.h>
#include <iconfigure.h>

#include "tooldeskwidgetmanager.h"

#include <QTabWidget>

namespace Tooldesk {

TooldeskInputWiget::TooldeskInputWiget(QWidget *parent, QString title)
    : TooldeskTabDialog(parent, QStringLiteral("TooldeskInputWiget"), title)
{
    // An input's resolution and timing are drawn on the windows showing it (their crop and
    // size limits follow it): its writes wait for a window write.
    setProperty(IConfigure::WaitsForWindowWrites, true);
}

TooldeskInputWiget::~TooldeskInputWiget() = default;

void TooldeskInputWiget::setInputWindowTitle(QString title)
{
    setWindowTitle(title);
}

// The first call creates the model and page, and returns right after showing the tab;
// setNoEDIDRadioButton runs only on later calls, when the page is shown again.
void TooldeskInputWiget::initInputResWidget(QString title, QStringList)
{
    // m_pZW38 is still null if that page was never made, so removeTabOf is called with null here.
    removeTabOf(m_pZW38);
    if (!m_pInputRes) {
        // The model is made first because the page is given it before Init runs. Both have the
        // dialog as parent and stay alive when the tab is removed.
        m_pInputResModel = new InputResolutionModel(this);
        m_pInputRes = new InputResolutionFrame(this);
        m_pInputRes->setInputResolutionadModel(m_pInputResModel);
        m_pInputRes->Init();
        // The page is a tab here, not a dialog of its own.
        m_pInputRes->setWindowFlags(Qt::Widget);
        m_pInputRes->setAttribute(Qt::WA_ShowModal, false);
        // The model stores the applied inputs before it reports them.
        connect(m_pInputResModel, &InputResolutionModel::signal_ValueChanged, this, &TooldeskInputWiget::signal_ValueChanged);
        connect(m_pInputResModel, &InputResolutionModel::signal_changeCutMaxPoint, this,
                &TooldeskInputWiget::signal_ChangeCutMaxPoint);
        connect(m_pInputRes, &InputResolutionFrame::signal_set_input_combine, this, &TooldeskInputWiget::signal_set_input_combine);
        // A refused apply says why at once.
        connect(m_pInputRes, &InputResolutionFrame::signal_showInputResultMsgBox, this,
                [](QString title, QString text, QString button) {
                    CustomMegBox::informationMessageBox(TooldeskWidgetManager::getMainWindow(), title, text, button);
                });
        connect(m_pInputRes, &InputResolutionFrame::signal_edidResetBtnClicked, this,
                &TooldeskInputWiget::signal_edidResetBtnClicked);
        connect(m_pInputRes, &InputResolutionFrame::signal_edidImportBtnClicked, this,
                &TooldeskInputWiget::signal_edidImportBtnClicked);
        connect(m_pInputRes, &InputResolutionFrame::signal_edidExportBtnClicked, this,
                &TooldeskInputWiget::signal_edidExportBtnClicked);
        // This connection runs the other way, from the dialog into the page. Once both resolution
        // pages have been made, both receive the signal, including the one whose tab is removed.
        connect(this, &TooldeskInputWiget::signal_edidFileAviable, m_pInputRes, &InputResolutionFrame::slot_edidFileAviable);
        showTab(m_pInputRes, title);
        return;
    }
    showTab(m_pInputRes, title);
    m_pInputRes->setNoEDIDRadioButton();
}

// Counterpart of initInputResWidget without a separate model: the page loads its data on each
// call, the first included.
void TooldeskInputWiget::initZW38InputResData(QString title)
{
    removeTabOf(m_pInputRes);
    if (!m_pZW38) {
        m_pZW38 = new InputSetZW38(this);
        m_pZW38->setWindowFlags(Qt::Widget);
        connect(m_pZW38, &InputSetZW38::signal_ResolutionChanged, this, &TooldeskInputWiget::signal_ResolutionChanged);
        connect(m_pZW38, &InputSetZW38::signal_set_input_combine, this, &TooldeskInputWiget::signal_set_input_combine);
        connect(m_pZW38, &InputSetZW38::signal_edidResetBtnClicked, this, &TooldeskInputWiget::signal_edidResetBtnClicked);
        connect(m_pZW38, &InputSetZW38::signal_edidImportBtnClicked, this, &TooldeskInputWiget::signal_edidImportBtnClicked);
        connect(m_pZW38, &InputSetZW38::signal_edidExportBtnClicked, this, &TooldeskInputWiget::signal_edidExportBtnClicked);
        connect(this, &TooldeskInputWiget::signal_edidFileAviable, m_pZW38, &InputSetZW38::slot_edidFileAviable);
    }
    showTab(m_pZW38, title);
    m_pZW38->setInputResoulutionData();
}

void TooldeskInputWiget::initImageQualityWidget(QString title, QList<QString> names, QList<int> hasSignal)
{
    if (!m_pQuality) {
        m_pQuality = new ImageQualityFrame(this, 10);
        // The page's own flag is dropped and false is sent in its place, while the advanced page's
        // signal of the same name is passed on as it comes.
        connect(m_pQuality, &ImageQualityFrame::signal_OnImageQualityChange, this,
                [this](StateModel::ImageQualityAdjustment adjustment, bool) {
                    emit signal_OnImageQualityChange(adjustment, false);
                });
    }
    showTab(m_pQuality, title);
    m_pQuality->setSourceIsOnlineStatus(hasSignal);
    m_pQuality->setSignalList(names);
}

// The first selected device alone decides the page's variant. With no device selected the call
// returns early and leaves the tabs as they are.
void TooldeskInputWiget::initBackupWidget(QString title)
{
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    const QList<StateModel::DeviceBaseInfo> devices = book->getCurSelDevice()->getDeviceData().values();
    if (devices.isEmpty())
        return;
    const StateModel::DeviceBaseInfo &d = devices.first();
    // Two settings depend on this. A WF900 gives true to the constructor and false to
    // setBackupType; a ZW38 gives true to both; a device of none of the listed kinds gives false,
    // then true.
    const bool fixedFamily =
        book->isDeviceWF900(d) || book->isDeviceWF500(d) || book->isDeviceWF300(d) || book->isDeviceBQF500(d) || book->isDeviceBQF300(d);
    if (!m_pBackup) {
        m_pBackup = new FrmInputBackup(this, fixedFamily || book->isDeviceZW38(d) || book->isDeviceKovraKi(d));
        connect(m_pBackup, &FrmInputBackup::ConfigInputSourceBackupEvent, this,
                &TooldeskInputWiget::signal_OnConfigInputSourceBackupEvent);
    }
    showTab(m_pBackup, title);
    // The page is kept between calls, so the type is set each time to follow the present device;
    // the constructor flag is passed only once.
    m_pBackup->setBackupType(!fixedFamily);
    m_pBackup->updateControlsVisiable();
    m_pBackup->setSignalList();
}

// Despite its name, the unused argument is handed to the page's constructor. It and rgbRange take
// effect only on the call that creates the page.
void TooldeskInputWiget::initAdvancedWidget(QString title, QList<StateModel::InputInfo> inputs, bool unused, bool rgbRange,
                                            bool newHdr, QList<StateModel::ImageQualityAdjustment> adjustments)
{
    if (!m_pAdvanced) {
        m_pAdvanced = new InputAdvancedSetting(this, rgbRange, unused, newHdr);
        connect(m_pAdvanced, &InputAdvancedSetting::signal_OnImageQualityChange, this,
                &TooldeskInputWiget::signal_OnImageQualityChange);
        connect(m_pAdvanced, &InputAdvancedSetting::signal_OnInputHDCPChange, this, &TooldeskInputWiget::signal_OnInputHDCPChange);
        connect(m_pAdvanced, &InputAdvancedSetting::signal_OnInputHDRChange, this, &TooldeskInputWiget::signal_OnInputHDRChange);
        connect(m_pAdvanced, &InputAdvancedSetting::signal_OnInputAudioChange, this,
                &TooldeskInputWiget::signal_OnInputAudioChange);
    }
    showTab(m_pAdvanced, title);
    // Repeated on each call, since a page made earlier may have been built with another newHdr
    // value.
    m_pAdvanced->setIsNewHDR(newHdr);
    m_pAdvanced->setImageQualityList(adjustments);
    m_pAdvanced->setInputInfoList(inputs);
}

// Like the two methods below, this takes out only the tab. The pointer stays set, so the next init
// call shows the same page without connecting its signals a second time.
void TooldeskInputWiget::removeTabImageQuality()
{
    removeTabOf(m_pQuality);
}

void TooldeskInputWiget::removeTabBackUp()
{
    removeTabOf(m_pBackup);
}

void TooldeskInputWiget::removeTabAdvanced()
{
    removeTabOf(m_pAdvanced);
}

// Before initBackupWidget has made the page the info is dropped, not kept for later, so it must be
// sent after that call.
void TooldeskInputWiget::setBackupInfo(StateModel::InputSourceBackupInfo info)
{
    if (m_pBackup)
        m_pBackup->setBackupInfo(info);
}

void TooldeskInputWiget::setBackupMembersNote(const QString &text)
{
    if (m_pBackup)
        m_pBackup->setMembersNote(text);
}

// The model exists only once initInputResWidget has run; with just the ZW38 page made, this does
// nothing.
void TooldeskInputWiget::setCurrentSelectedIndex(StateModel::DeviceBaseInfo device)
{
    if (m_pInputResModel)
        m_pInputResModel->setCurrentSelectedIndex(device);
}

void TooldeskInputWiget::setImageQualityList(QList<StateModel::ImageQualityAdjustment> &list)
{
    if (m_pQuality)
        m_pQuality->setImageQualityList(list);
}

void TooldeskInputWiget::updateInputResolutionModelData()
{
    if (m_pInputResModel)
        m_pInputResModel->getDataForModel();
}

// The model is reloaded after the last apply has been given back, so that it does not go on
// holding data read before that step.
void TooldeskInputWiget::giveBackLastApply(const QList<StateModel::DeviceBaseInfo> &devices)
{
    if (!m_pInputResModel)
        return;
    m_pInputResModel->giveBackLastApply(devices);
    m_pInputResModel->getDataForModel();
}

// The resolution model is synced whenever it exists, even with its tab removed. The quality page
// outlives its tab too, but is synced only while the tab is present, which a tab index of 0 or
// more shows.
void TooldeskInputWiget::autoSyncInputData(QList<QString> names, QList<StateModel::ImageQualityAdjustment> adjustments)
{
    if (m_pInputResModel)
        m_pInputResModel->autoInputResolutionSyncModelData_Changed();
    if (m_pQuality && tabIndexOf(m_pQuality) >= 0) {
        m_pQuality->autoSyncSourceData(names);
        // The page may have no main model yet, in which case only the source names are synced.
        if (ImageQualityModel *model = m_pQuality->getMainModel())
            model->autoSyncModel(adjustments);
    }
}

// Only the resolution, ZW38 and backup pages are applied from here; with another page in front the
// call does nothing.
void TooldeskInputWiget::applyCurrentPage()
{
    QWidget *current = currentPage();
    // The test on current matters: with no current page, a page never created would compare equal
    // as null to null, and the call would go through a null pointer.
    if (current && current == m_pInputRes)
        m_pInputRes->on_pushButton_apply_clicked(false);
    else if (current && current == m_pZW38)
        m_pZW38->on_pushButton_apply_clicked(false);
    else if (current && current == m_pBackup)
        m_pBackup->slot_OnApplyButtonClicked(true);
}

} // namespace Tooldesk
