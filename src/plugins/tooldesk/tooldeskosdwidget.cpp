/*
 * Gives the operator one button for each picture kind (OSD, text, logo, background) and moves the
 * pictures between the editing tools, the device records and the devices. A button opens a tool
 * through openDialog; the model's load signal then leads through updateKind to writeImages, which
 * sends each device its own change list and ends in finishSend, or in withdrawImages after a
 * cancel. Read-backs and captures come back as model results and refresh the page and the open
 * tool without sending. Two flags carry state across these asynchronous steps: m_textApplied,
 * because texts are sent as OSD pictures, and m_sendCancelled. initControls has to run before the
 * buttons or the model signals do anything.
 */
#include "tooldeskosdwidget.h"

#include "tooldesksetwidget.h"
#include "tooldeskwait.h"
#include "tooldeskwidgetmanager.h"

#include <centretoolmsg.h>
#include <commandkeys.h>
#include <custommegbox.h>
#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>
#include <dialog_processing.h>
#include <dispatch/maincontroller.h>
#include <iconfigure.h>
#include <osdexporttool.h>
#include <osditem.h>
#include <publicbase.h>
#include <devicecontroldata.h>
#include <globalinfo.h>
#include <devicescenesdata.h>
#include <scenesdatamodel.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QPushButton>

#include <customtoolbutton.h>

#include <algorithm>

namespace Tooldesk {

using StateModel::DeviceBaseInfo;
using StateModel::DeviceControlDataModel;
using namespace PictureTool;

namespace {

// With no group selected this gives an empty list, so callers that take first() have to test for
// empty before.
QList<DeviceBaseInfo> selectedDevices()
{
    StateModel::DeviceDataInfo *group = StateModel::DeviceBookModel::getInstance()->getCurSelDevice();
    return group ? group->getDeviceData().values() : QList<DeviceBaseInfo>();
}

// A text has no data type of its own here: TEXT falls to the default and shares the OSD type, so a
// result alone cannot tell the two apart.
int dataTypeOfKind(int kind)
{
    switch (kind) {
    case BKG:
        return CommonType::SYSMDL_DATA_BKG_IMAGE_FILE;
    case LOGO:
        return CommonType::SYSMDL_DATA_LOGO_IMAGE_FILE;
    default:
        return CommonType::SYSMDL_DATA_OSD_IMAGE_FILE;
    }
}

// Has to stay in step with dataTypeOfKind, since both values go into the same command; TEXT again
// counts as OSD.
int writeSubOfKind(int kind)
{
    return kind == BKG    ? CommandKeys::ImageFile::SendBackground
           : kind == LOGO ? CommandKeys::ImageFile::SendLogo
                          : CommandKeys::ImageFile::SendOsd;
}

// The picture as the operator sees it; one known only by its bytes is decoded.
QImage shownImage(const StateModel::ImageFileData &picture, int layout)
{
    QImage shown = picture.image();
    if (shown.isNull() && !picture.imageByteData().isEmpty()) {
        // The row length in the bytes may differ from the visible width. With a completion width
        // of 104 and an image width of 100 the bytes are read in rows of 104; with a completion
        // width of 0 the image width is used.
        const int row = picture.iCompletionImageWidth() > 0 ? picture.iCompletionImageWidth() : picture.imageWidth();
        QImage *decoded = layout == 2 ? PublicBase::qARgbColorToImage(picture.imageByteData(), picture.imageSize(), row)
                                      : PublicBase::qColorToImage(picture.imageByteData(), picture.imageSize(), row);
        if (decoded) {
            // The assignment shares the pixel data by reference count, so the heap object can be
            // deleted at once; the decoder's result is owned here.
            shown = *decoded;
            delete decoded;
        }
    }
    return shown;
}

} // namespace

// Makes no controls, so a page that has only been constructed has no buttons until initControls
// runs.
ToolDeskOSDWidget::ToolDeskOSDWidget(TooldeskWidgetManager *manager) : m_manager(manager)
{
    setObjectName(QStringLiteral("ToolDeskOSDWidget"));
}

ToolDeskOSDWidget::~ToolDeskOSDWidget()
{
    // The tools are created with the main window, not with this page, so they may still be alive
    // here. Their signals are cut before the members that the slots use are destroyed.
    for (OSDExportTool *tool : {m_pOSDDialog.data(), m_pTextDialog.data(), m_pLogoDialog.data(), m_pBKGDialog.data()})
        if (tool)
            tool->disconnect(this);
}

QString ToolDeskOSDWidget::getWigetName()
{
    return tr("OSD");
}

void ToolDeskOSDWidget::initControls()
{
    // Slot 0 serves as the mark that the controls exist, so one of the four kinds must have the
    // value 0. A second call stops here, which also keeps the model signals below from being
    // connected twice.
    if (m_buttons[0])
        return;
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(30, 6, 0, 6);
    layout->setSpacing(16);
    // As on the other pages: a flat host with a picture above the caption.
    auto add = [&](int kind, const char *name, const char *styleKey, void (ToolDeskOSDWidget::*slot)(bool)) {
        auto *button = new QPushButton(this);
        button->setFlat(true);
        button->setObjectName(QLatin1String(name));
        button->setFixedHeight(70);
        button->setProperty("isLumeo", true);
        button->setProperty("CustomToolButton", true);
        auto *face = new CustomToolButton(button);
        face->setButtonProperty("isLumeo");
        face->setButtonProperty(styleKey);
        // The kind is the index in both arrays, so reTranslateUI, updateControlsVisible and
        // addButton find a button without a search.
        m_faces[kind] = face;
        connect(button, &QPushButton::clicked, this, slot);
        layout->addWidget(button);
        m_buttons[kind] = button;
    };
    add(OSD, "OSD", "isToolDeskTabOSD_osd", &ToolDeskOSDWidget::slot_OnOSDAddButtonClicked);
    add(TEXT, "Text", "isToolDeskTabOSD_text", &ToolDeskOSDWidget::slot_OnTextAddButtonClicked);
    add(LOGO, "LOGO", "isToolDeskTabOSD_logo", &ToolDeskOSDWidget::slot_OnLogoAddButtonClicked);
    add(BKG, "Background", "isToolDeskTabOSD_background", &ToolDeskOSDWidget::slot_OnBGAddButtonClicked);
    layout->addStretch();
    // This signal starts a send: it arrives with the kind that was edited, once the changes are in
    // the model.
    connect(DeviceControlDataModel::getInstance(), &StateModel::DeviceControlDataModel::signal_comleteLoadOSDdatas, this,
            &ToolDeskOSDWidget::slot_OnUpdateOSDData);
    // Pictures read back by anyone refresh the open tool of their kind.
    connect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed, this,
            &ToolDeskOSDWidget::slot_OnCompleteSendOSDToHw);
    // The faces were made without captions; this call gives them their first ones.
    reTranslateUI();
}

void ToolDeskOSDWidget::reTranslateUI()
{
    if (!m_buttons[0])
        return;
    m_faces[OSD]->Init(tr("OSD"));
    m_faces[TEXT]->Init(tr("Text"));
    m_faces[LOGO]->Init(tr("LOGO"));
    m_faces[BKG]->Init(tr("Background"));
}

// The first selected device decides for the whole group. OSD and Text hang on the same ability,
// because a text is sent as an OSD picture. With nothing selected the buttons keep the visibility
// they had.
void ToolDeskOSDWidget::updateControlsVisible()
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty() || !m_buttons[0])
        return;
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    const DeviceBaseInfo first = devices.first();
    m_buttons[OSD]->setVisible(book->isSupportOsdList(first));
    m_buttons[TEXT]->setVisible(book->isSupportOsdList(first));
    m_buttons[LOGO]->setVisible(book->isSupportLogoList(first));
    m_buttons[BKG]->setVisible(book->isSupportBkgList(first));
}

void ToolDeskOSDWidget::setOsdSwitch(bool on)
{
    m_osdOn = on;
}

// Null until the first capture shows its box. The box is hidden and kept afterwards, so a non-null
// result does not mean that a capture is running.
Dialog_Processing *ToolDeskOSDWidget::captureProgress() const
{
    return m_pCaptureProgress.data();
}

Dialog_Processing *ToolDeskOSDWidget::sendProgress() const
{
    return m_pSendProgress.data();
}

// Null for a kind whose tool has not been opened or has been destroyed since, so callers have to
// test the result.
OSDExportTool *ToolDeskOSDWidget::dialog(int kind) const
{
    switch (kind) {
    case OSD:
        return m_pOSDDialog;
    case TEXT:
        return m_pTextDialog;
    case LOGO:
        return m_pLogoDialog;
    case BKG:
        return m_pBKGDialog;
    default:
        return nullptr;
    }
}

QPushButton *ToolDeskOSDWidget::addButton(int kind) const
{
    // The array has five slots: kinds 0 to 4 are looked up, while -1 or 5 gives null without
    // touching it.
    return kind >= 0 && kind < 5 ? m_buttons[kind] : nullptr;
}

// With reuse false an existing tool is thrown away, so the new one takes its abilities from the
// device selected now. With reuse true it stays with its items, which showOnCanvas later reads for
// the words and font of a text. Returns null when no device is selected.
OSDExportTool *ToolDeskOSDWidget::openDialog(int kind, bool reuse)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return nullptr;
    QPointer<OSDExportTool> *slot = kind == OSD ? &m_pOSDDialog : kind == TEXT ? &m_pTextDialog
                                  : kind == LOGO ? &m_pLogoDialog : &m_pBKGDialog;
    if (*slot && !reuse) {
        (*slot)->disconnect(this);
        // Deleting the tool clears the guarded pointer, and the test below relies on that to build
        // the new one. The disconnect comes first so that nothing emitted during destruction
        // reaches this page.
        delete slot->data();
    }
    if (!*slot) {
        StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
        const DeviceBaseInfo first = devices.first();
        // Only OSD pictures and logos can be edited in the tool, and only where the device can.
        const bool edit = (kind == OSD || kind == LOGO) && book->isSupportOsdImgeEdit(first);
        auto *tool = new OSDExportTool(PictureTool::OSD_TYPE(kind), TooldeskWidgetManager::getMainWindow(), edit);
        // The byte layout is that of the first selected device, as in updateKind, which decodes
        // the same device's pictures.
        tool->setImageToBytesType(book->getImageToBytesType(first));
        // May be null when the device has no record; the settings that need it are then skipped
        // and the tool still opens.
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(first);
        if (kind == OSD) {
            tool->setIsSupportOsdARGBimageText(book->isSupportOsdARGBimageText(first));
            if (data) {
                StateModel::OutputMosaicInfo mosaic;
                data->getOutputMosaicInfo(mosaic);
                tool->setOSDtextScreenSize(QSize(mosaic.getOutputResolution().getResWActive(),
                                                 mosaic.getOutputResolution().getResHActive()));
            }
        }
        if (kind == BKG) {
            // A capture takes one device's input: offered only for a single device that can.
            const bool capture = devices.size() == 1 && book->isSupportBkgCapture(first);
            tool->setSupportBkgCapture(capture);
            if (capture && data) {
                StateModel::GlobalInfo global;
                data->getGlobalInfo(global);
                // The work mode picks which ability is asked: mode 0 asks the splicing one, other
                // modes the plain one.
                tool->setBKGisSupportPGMcapture(int(global.getWorkMode()) == 0 ? book->isSupportSplicingBkgPGMCapture(first)
                                                                                : book->isSupportBkgPGMCapture(first));
                QList<StateModel::InputPropertyData> inputs;
                data->getInputResolution(inputs);
                QList<StateModel::InputInfo> infos;
                for (const StateModel::InputPropertyData &input : qAsConst(inputs))
                    infos.append(input.getInputInfo());
                tool->setInputSignalList(infos);
            }
        }
        // Connected only when a tool is built. A reused text tool keeps these connections, and
        // making them at each opening would run every slot several times.
        connect(tool, &OSDExportTool::signal_readBackImageData, this, &ToolDeskOSDWidget::slot_readBackImageData);
        connect(tool, &OSDExportTool::signal_readBackAllImageData, this, &ToolDeskOSDWidget::slot_readBackAllImageData);
        connect(tool, &OSDExportTool::signal_deleteCurrentImage, this, &ToolDeskOSDWidget::slot_deleteCurrentImage);
        if (kind == BKG) {
            connect(tool, &OSDExportTool::signal_inputSignalCut, this, &ToolDeskOSDWidget::slot_InputSignalCutCmdSend);
            connect(tool, &OSDExportTool::signal_beginReadImgeData, this, &ToolDeskOSDWidget::slot_beginReadImgeData);
        }
        *slot = tool;
    }
    (*slot)->show();
    (*slot)->initImageListUI();
    return *slot;
}

void ToolDeskOSDWidget::slot_OnOSDAddButtonClicked(bool)
{
    openDialog(OSD, false);
}

void ToolDeskOSDWidget::slot_OnLogoAddButtonClicked(bool)
{
    openDialog(LOGO, false);
}

void ToolDeskOSDWidget::slot_OnTextAddButtonClicked(bool)
{
    // The text tool is the one that is kept between openings, so the items laid out in it are
    // still there.
    openDialog(TEXT, true);
}

void ToolDeskOSDWidget::slot_OnBGAddButtonClicked(bool)
{
    openDialog(BKG, false);
}

void ToolDeskOSDWidget::slot_deleteCurrentImage(int kind, int changed)
{
    if (m_manager)
        m_manager->deleteCurrentImage(kind, changed);
}

// The flag stays as it is until the next apply, because the send ends later and showOnCanvas needs
// it then. TEXT takes the last branch and is updated as OSD.
void ToolDeskOSDWidget::slot_OnUpdateOSDData(int kind)
{
    // Texts travel as OSD pictures; the canvas is told a text layer.
    m_textApplied = kind == TEXT;
    if (kind == BKG)
        updateBGData(true);
    else if (kind == LOGO)
        updateLogoData(true);
    else
        updateOSDData(true);
}

void ToolDeskOSDWidget::updateOSDData(bool send)
{
    updateKind(OSD, send);
}

void ToolDeskOSDWidget::updateLogoData(bool send)
{
    updateKind(LOGO, send);
}

void ToolDeskOSDWidget::updateBGData(bool send)
{
    updateKind(BKG, send);
}

// Copies the first selected device's pictures into the page's view and, when send is true, goes on
// to write. Callers that react to a read must pass false, or each read would start a send. A text
// comes in as OSD, so from here on m_textApplied is what tells them apart.
void ToolDeskOSDWidget::updateKind(int kind, bool send)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    StateModel::DeviceControlData *first = DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    // Without a record for the first device nothing is refreshed or sent, whatever the other
    // devices hold.
    if (!first)
        return;
    const QList<StateModel::ImageFileData> list = kind == BKG    ? first->getBkgImageList()
                                                  : kind == LOGO ? first->getLogoImageList()
                                                                 : first->getOsdImageList();
    // The page's own view of the device's pictures; one known only by its bytes is decoded.
    const int layout = StateModel::DeviceBookModel::getInstance()->getImageToBytesType(devices.first());
    QList<QImage> pictures;
    for (const StateModel::ImageFileData &picture : list)
        pictures.append(shownImage(picture, layout));
    m_pictures[kind] = pictures;
    if (send)
        writeImages(kind);
}

void ToolDeskOSDWidget::writeImages(int kind)
{
    // Each device sends its own changes; one whose pictures did not change is not written.
    Changes changes;
    const int type = dataTypeOfKind(kind);
    QMap<DeviceBaseInfo, CommonType::ST_CmdType> map;
    for (const DeviceBaseInfo &device : selectedDevices()) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!data || data->getChangeImageIdList().isEmpty())
            continue;
        // A copy is kept because slot_readBackImageData replaces the device's list, and the end of
        // the transfer still has to know what was sent.
        changes.insert(device, data->getChangeImageIdList());
        map.insert(device, CommonType::ST_CmdType{CommonType::em_SYSMDL_DATA_TYPE(type), writeSubOfKind(kind)});
    }
    // No device has a change, as when the operator applies a picture again unaltered: there is
    // nothing to transfer, but the picture may still have to go back on the canvas.
    if (map.isEmpty()) {
        showHeldPicture(kind);
        return;
    }
    // The wait covers the devices that are written, not the selection: with three selected and one
    // unchanged, two are waited for.
    const QList<DeviceBaseInfo> devices = map.keys();
    const QString text = kind == BKG ? tr("send bkg image data,please wait...")
                         : kind == LOGO ? tr("send logo image data,please wait...")
                                        : tr("send osd image data,please wait...");
    m_sendCancelled = false;
    // The finishing function copies what it needs because it runs after this method has returned.
    // The functions that capture by reference use map and text and must not be kept beyond the
    // call.
    ResultWaiter::around(
        this, devices, [&] { return SYSTEM_CONTROL::MainController::getInstance()->write(map); },
        ResultWaiter::byDataType(type, CommonType::SYSMDL_OPERATE_WRITE),
        [this, kind, changes, devices](const WaitOutcome &r) {
            const bool ok = r.ok;
            if (m_pSendProgress)
                m_pSendProgress->hide();
            // The flag is read and lowered before either path goes on, so one cancel counts for
            // one transfer.
            const bool cancelled = m_sendCancelled;
            m_sendCancelled = false;
            if (!cancelled) {
                finishSend(kind, r, changes);
                return;
            }
            // The stop flag outlives the transfer it stopped; the next one must run.
            SYSTEM_CONTROL::MainController::getInstance()->stopSendData(devices, false);
            // A cancel can come too late: if the transfer still succeeded, the pictures are
            // complete and stay on the device.
            if (!ok)
                withdrawImages(kind, changes);
        },
        [&] {
            // The box is built once and reused, and its cancel signal is connected with it, so one
            // click gives one cancel. The guarded pointer leads to a new box should the old one
            // have been destroyed.
            if (!m_pSendProgress) {
                m_pSendProgress = new Dialog_Processing(TooldeskWidgetManager::getMainWindow());
                m_pSendProgress->setObjectName(QStringLiteral("SendImageProgress"));
                m_pSendProgress->setAttribute(Qt::WA_ShowModal);
                connect(m_pSendProgress.data(), &Dialog_Processing::cancelClicked, this,
                        &ToolDeskOSDWidget::cancelSendImages);
            }
            m_pSendProgress->setTextLabelValue(text, true);
            m_pSendProgress->setCancelButtonText(tr("cancel"));
            m_pSendProgress->show();
            m_pSendProgress->raise();
        });
}

// Reports the result in the status bar and by signal, then brings the model or the canvas in line:
// a failure drops the refused pictures from the records, a success puts the sent picture on the
// canvas.
void ToolDeskOSDWidget::finishSend(int kind, const WaitOutcome &outcome, const Changes &changes)
{
    const bool ok = outcome.ok;
    const QString text = kind == BKG    ? (ok ? tr("Send bkg image data successful!") : outcome.describe(tr("Send bkg image data fail!")))
                         : kind == LOGO ? (ok ? tr("Send logo image data successful!") : outcome.describe(tr("Send logo image data fail!")))
                                        : (ok ? tr("Send osd image data successful!") : outcome.describe(tr("Send osd image data fail!")));
    const QColor colour = ok ? TooldeskSetWidget::successColour() : TooldeskSetWidget::failureColour();
    IConfigure::setStatusBarMsg(text, colour);
    emit signal_statusReported(text, colour);
    if (!ok) {
        QList<DeviceBaseInfo> refused = outcome.verdict.failed;
        // A failure may name no device; then all that were sent to count as refused. With A and B
        // written, a verdict naming B drops B's pictures alone, and an empty one drops both.
        if (refused.isEmpty())
            refused = changes.keys();
        forgetRefused(kind, refused, changes);
        return;
    }
    if (!m_manager)
        return;
    // The canvas shows the picture a device was sent, from that device's own list: the
    // first selected device may have had nothing to send, or hold another picture there.
    DeviceBaseInfo sender;
    // Stays -1 when the changes were all removals, and the canvas is then left alone.
    int number = -1;
    // The first device with a picture that was not removed is the sender, and its last such change
    // wins. If the first device only removed picture 2 and the second changed 4 and 5, the second
    // is the sender and 5 is shown.
    for (const DeviceBaseInfo &device : selectedDevices()) {
        for (const StateModel::__image_changed_info &change : changes.value(device))
            if (change.kind != 1) // 1: removed
                number = change.index;
        if (number >= 0) {
            sender = device;
            break;
        }
    }
    if (number >= 0)
        showOnCanvas(kind, sender, number);
}

// Looks the picture up by its number, not by its place in the list, and passes it to the manager
// in the form its kind needs. A number that the sender does not list changes nothing.
void ToolDeskOSDWidget::showOnCanvas(int kind, const DeviceBaseInfo &sender, int number)
{
    StateModel::DeviceControlData *own = m_manager ? DeviceControlDataModel::getInstance()->findDeviceControlData(sender)
                                                   : nullptr;
    // Covers a missing manager too, since own is left null in that case; the calls through
    // m_manager below depend on it.
    if (!own)
        return;
    const QList<StateModel::ImageFileData> list = kind == BKG    ? own->getBkgImageList()
                                                  : kind == LOGO ? own->getLogoImageList()
                                                                 : own->getOsdImageList();
    for (const StateModel::ImageFileData &picture : list) {
        if (picture.imageIndex() != number)
            continue;
        OSDChanged change;
        change.kind = kind;
        // Decoded with the sender's own byte layout, which may differ from that of the first
        // selected device.
        change.image = shownImage(picture, StateModel::DeviceBookModel::getInstance()->getImageToBytesType(sender));
        change.imageNo = number;
        if (kind == BKG) {
            change.bgIsPicture = true;
            m_manager->sendBGSetting(change);
        } else if (kind == LOGO) {
            m_manager->sendLogoSetting(change);
        } else if (m_textApplied || picture.imageType() == 1) {
            // The words and their look are the text tool's.
            SourceData source = picture.sourceData();
            // The picture's stored text is the fallback. If the text tool is there, its items with
            // content replace it in turn, so the last one gives words, font and colour.
            if (m_pTextDialog)
                for (PictureTool::OSDItem *item : m_pTextDialog->currentItems())
                    if (item->getsourceData() && !item->getsourceData()->getContent().isEmpty())
                        source = *item->getsourceData();
            change.text = source.getContent();
            change.font = source.getTextFont();
            change.textColor = source.getTextColor();
            m_manager->sendOSDTextSetting(change);
        } else {
            m_manager->sendOSDImageSetting(change);
        }
        return;
    }
}

// Runs when an apply had nothing to send. It puts the tool's current picture back on the canvas if
// the edited scene of at least one selected device does not show it.
void ToolDeskOSDWidget::showHeldPicture(int kind)
{
    // Texts are laid out by the text tool itself; only pictures are put on again here.
    if (kind == TEXT || m_textApplied)
        return;
    OSDExportTool *tool = dialog(kind);
    // Without an open tool no picture is current, and -1 ends the method below.
    const int number = tool ? tool->currentPageNumber() : -1;
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (number < 0 || devices.isEmpty())
        return;
    bool missing = false;
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    for (const DeviceBaseInfo &device : devices) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!data)
            return;
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        const StateModel::DeviceScenesData scene =
            scenes->getEditPresetData(global.getEmSplitMode(), device, global.getIPvwPgmEditStatus());
        const QList<StateModel::ImageControlData> layers = kind == BKG    ? scene.getBkgControlDataList()
                                                           : kind == LOGO ? scene.getLogoControlDataList()
                                                                          : scene.getOsdControlDataList();
        // A layer counts only when it is switched on and carries this number: picture 3 in a layer
        // that is switched off is still missing.
        const bool shown = std::any_of(layers.cbegin(), layers.cend(), [number](const StateModel::ImageControlData &l) {
            return l.osdSwitch() && l.imageNo() == number;
        });
        missing = missing || !shown;
    }
    // One device without the picture is enough: if A shows picture 3 and B does not, it is sent to
    // the canvas again, taken from the first device's list.
    if (missing)
        showOnCanvas(kind, devices.first(), number);
}

// Corrects the records alone and writes nothing to a device, unlike withdrawImages. Pictures that
// the refused change had removed are not put back.
void ToolDeskOSDWidget::forgetRefused(int kind, const QList<DeviceBaseInfo> &refused, const Changes &changes)
{
    for (const DeviceBaseInfo &device : refused) {
        QList<int> dropped;
        for (const StateModel::__image_changed_info &change : changes.value(device))
            if (change.kind != 1)
                dropped.append(change.index);
        StateModel::DeviceControlData *control = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (dropped.isEmpty() || !control)
            continue;
        QList<StateModel::ImageFileData> list = kind == BKG    ? control->getBkgImageList()
                                                : kind == LOGO ? control->getLogoImageList()
                                                               : control->getOsdImageList();
        // Goes from the end so that a removal does not shift the entries still to be looked at.
        // The match is on the picture's number, not on its position.
        for (int i = list.size() - 1; i >= 0; --i)
            if (dropped.contains(list.at(i).imageIndex()))
                list.removeAt(i);
        // The list above is a local copy, so the record changes only when it is set back.
        if (kind == BKG)
            control->setBkgImageList(list);
        else if (kind == LOGO)
            control->setLogoImageList(list);
        else
            control->setOsdImageList(list);
    }
}

void ToolDeskOSDWidget::cancelSendImages()
{
    // The transfer may have ended while the operator was asked.
    if (!m_pSendProgress || !m_pSendProgress->isVisible() || ResultWaiter::liveCount() == 0)
        return;
    // Raised before the stop is asked for, so that the end of the wait finds it and goes to
    // withdrawImages instead of reporting a failure.
    m_sendCancelled = true;
    SYSTEM_CONTROL::MainController::getInstance()->stopSendData(selectedDevices(), true);
    // Hidden at once, while the rest of the cancel waits for the transfer to end. The pointer is
    // tested again because the box may have gone during the stop call.
    if (m_pSendProgress)
        m_pSendProgress->hide();
}

void ToolDeskOSDWidget::withdrawImages(int kind, const Changes &changes)
{
    // A stopped transfer leaves its picture half written on the device: every picture it
    // added or changed is taken off the device and the model, so neither lists a picture
    // whose bytes never arrived. Each device drops what it itself was sent.
    const int type = dataTypeOfKind(kind);
    QMap<DeviceBaseInfo, CommonType::ST_CmdType> map;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        QList<int> dropped;
        for (const StateModel::__image_changed_info &change : it.value())
            if (change.kind != 1)
                dropped.append(change.index);
        StateModel::DeviceControlData *control = DeviceControlDataModel::getInstance()->findDeviceControlData(it.key());
        // A device that was sent nothing but removals has no half-written picture, so it is
        // neither changed nor written.
        if (dropped.isEmpty() || !control)
            continue;
        QList<StateModel::ImageFileData> list = kind == BKG    ? control->getBkgImageList()
                                                : kind == LOGO ? control->getLogoImageList()
                                                               : control->getOsdImageList();
        for (int i = list.size() - 1; i >= 0; --i)
            if (dropped.contains(list.at(i).imageIndex()))
                list.removeAt(i);
        if (kind == BKG)
            control->setBkgImageList(list);
        else if (kind == LOGO)
            control->setLogoImageList(list);
        else
            control->setOsdImageList(list);
        // Written with the same type and sub-command as the send, after the record has been
        // shortened.
        map.insert(it.key(), CommonType::ST_CmdType{CommonType::em_SYSMDL_DATA_TYPE(type), writeSubOfKind(kind)});
    }
    if (map.isEmpty())
        return;
    // Captured by value because it may run after this method has returned. It refreshes the page's
    // view and the tool without sending, so the withdrawal cannot set off another transfer of this
    // kind.
    const auto refresh = [this, kind, type] {
        updateKind(kind, false);
        updataImageListUI(CommonType::em_SYSMDL_DATA_TYPE(type));
    };
    // The outcome is ignored: the model has already dropped the pictures, so the lists are
    // refreshed whether or not the device accepted the write.
    const bool sent = ResultWaiter::around(
        this, map.keys(), [&] { return SYSTEM_CONTROL::MainController::getInstance()->write(map); },
        ResultWaiter::byDataType(type, CommonType::SYSMDL_OPERATE_WRITE), [refresh](const WaitOutcome &) { refresh(); });
    // If the write did not start, the refresh is made here, so that the page still follows the
    // shortened records.
    if (!sent)
        refresh();
}

// Asks every selected device for one picture, or for all of them when the number is
// CommandKeys::All. TEXT has its own waiting message but reads the OSD type.
void ToolDeskOSDWidget::slot_readBackImageData(int kind, int number)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    const int type = dataTypeOfKind(kind);
    // The picture controller reads what the change list names, with its bytes; an empty
    // list reads every picture the device lists.
    QList<StateModel::__image_changed_info> wanted;
    if (number != int(CommandKeys::All)) {
        StateModel::__image_changed_info change;
        // Kind 3 marks an entry as a picture to be read, where kind 1 stands for a removed one.
        change.kind = 3;
        change.index = number;
        wanted.append(change);
    }
    QMap<DeviceBaseInfo, CommonType::ST_CmdType> map;
    for (const DeviceBaseInfo &device : devices) {
        // Replaces whatever the change list held, and must be done before the read below, which
        // takes its picture numbers from this list.
        if (StateModel::DeviceControlData *control = DeviceControlDataModel::getInstance()->findDeviceControlData(device))
            control->setChangeImageIdList(wanted);
        map.insert(device, CommandKeys::key(CommonType::em_SYSMDL_DATA_TYPE(type), CommandKeys::ImageFile::ReadBytes));
    }
    const QString text = kind == BKG    ? tr("readback bkg image data, please wait...")
                         : kind == LOGO ? tr("readback logo image data, please wait...")
                         : kind == TEXT ? tr("readback text image data, please wait...")
                                        : tr("readback osd image data, please wait...");
    ResultWaiter::around(
        this, [&] { return SYSTEM_CONTROL::MainController::getInstance()->read(map); },
        ResultWaiter::byDataType(type, CommonType::SYSMDL_OPERATE_READ),
        // The list itself is refreshed by slot_OnCompleteSendOSDToHw on the same result.
        [](const WaitOutcome &) { IConfigure::stopProcessDialog(); },
        [&] { IConfigure::showProcessDialog(text, false); });
}

void ToolDeskOSDWidget::slot_readBackAllImageData(int kind)
{
    slot_readBackImageData(kind, CommandKeys::All);
}

// Hears every result, whoever asked for it. Writes are passed over because their own waits deal
// with them, and the first picture read in the batch chooses the tool to refresh.
void ToolDeskOSDWidget::slot_OnCompleteSendOSDToHw(bool, QList<StateModel::st_ResultData> results)
{
    for (const StateModel::st_ResultData &r : results) {
        if (r.operationType != CommonType::SYSMDL_OPERATE_READ)
            continue;
        if (r.dataType == CommonType::SYSMDL_DATA_OSD_IMAGE_FILE || r.dataType == CommonType::SYSMDL_DATA_LOGO_IMAGE_FILE
            || r.dataType == CommonType::SYSMDL_DATA_BKG_IMAGE_FILE) {
            updataImageListUI(CommonType::em_SYSMDL_DATA_TYPE(r.dataType));
            return;
        }
    }
}

void ToolDeskOSDWidget::updataImageListUI(CommonType::em_SYSMDL_DATA_TYPE type)
{
    OSDExportTool *tool = type == CommonType::SYSMDL_DATA_BKG_IMAGE_FILE    ? m_pBKGDialog.data()
                          : type == CommonType::SYSMDL_DATA_LOGO_IMAGE_FILE ? m_pLogoDialog.data()
                          : int(type) == 43                                 ? m_pTextDialog.data()
                                                                            : m_pOSDDialog.data();
    // The way back from data type to kind. It cannot yield TEXT, since texts are stored among the
    // OSD pictures.
    const int kind = type == CommonType::SYSMDL_DATA_BKG_IMAGE_FILE    ? BKG
                     : type == CommonType::SYSMDL_DATA_LOGO_IMAGE_FILE ? LOGO
                                                                       : OSD;
    // The page's view follows even when no tool is open. A hidden tool is not updated, as
    // openDialog fills its list when it is shown again.
    updateKind(kind, false);
    if (tool && !tool->isHidden())
        tool->updateImageListUI();
}

void ToolDeskOSDWidget::slot_beginReadImgeData()
{
    qDebug() << "ToolDeskOSDWidget::slot_beginReadImgeData";
}

// Works in two waits: the first ends when the device has answered the capture command, the second
// when the header of the captured picture has been read. The background list is refreshed after
// the second.
void ToolDeskOSDWidget::slot_InputSignalCutCmdSend()
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    QMap<DeviceBaseInfo, CommonType::ST_CmdType> map;
    for (const DeviceBaseInfo &device : devices)
        map.insert(device, CommandKeys::key(CommonType::SYSMDL_DATA_BKG_IMAGE_FILE, CommandKeys::ImageFile::Capture));
    // Decides only whether the progress box appears; the command goes out either way. The first
    // device can speak for all because the tool offers a capture for a single device.
    const bool online = devices.first().getIsOnlineState() && !devices.first().getIsVirtualDevice();
    ResultWaiter::around(
        this, devices, [&] { return SYSTEM_CONTROL::MainController::getInstance()->write(map); },
        ResultWaiter::byDataType(CommonType::SYSMDL_DATA_BKG_IMAGE_FILE, CommonType::SYSMDL_OPERATE_WRITE),
        [this](const WaitOutcome &r) {
            if (m_pCaptureProgress)
                m_pCaptureProgress->hide();
            // A failed capture ends here with a message: no header is read and the background list
            // stays as it was.
            if (!r.ok) {
                CustomMegBox::informationMessageBox(TooldeskWidgetManager::getMainWindow(), tr("Tip"),
                                                    r.describe(tr("Capture failed, please recapture!")), tr("Yes"));
                return;
            }
            // The device stores the frame before it answers again; only then may the
            // controller read the captured picture's header (and free its capture).
            if (IConfigure::instance())
                IConfigure::instance()->startReadModleId(IConfigure::WAIT_CAPTURE);
            // Nothing is written in this step. The signal lets the controller go on to read the
            // header, and returning true makes the wait stay for that read's result.
            const bool sent = ResultWaiter::around(
                this,
                [] {
                    emit StateModel::ResultModel::getInstance()->signal_CaptureWaitOver();
                    return true;
                },
                ResultWaiter::byDataType(CommonType::SYSMDL_DATA_BKG_IMAGE_FILE, CommonType::SYSMDL_OPERATE_READ),
                [this](const WaitOutcome &) { slot_UpdataUIInputSignalCutData(true, {}); });
            // Reached when the second wait did not start; the list is then refreshed straight away
            // from what the model holds.
            if (!sent)
                slot_UpdataUIInputSignalCutData(true, {});
        },
        [&] {
            if (!online)
                return;
            // The page's own box: the main window's is not modal over the background tool.
            if (!m_pCaptureProgress) {
                m_pCaptureProgress = new Dialog_Processing(TooldeskWidgetManager::getMainWindow());
                m_pCaptureProgress->setObjectName(QStringLiteral("CaptureProgress"));
                m_pCaptureProgress->setAttribute(Qt::WA_ShowModal);
            }
            m_pCaptureProgress->setTextLabelValue(tr("Captring,Please waite..."), false);
            m_pCaptureProgress->show();
            m_pCaptureProgress->raise();
        },
        TooldeskWaits::captureWaitMs);
}

// Both arguments are ignored: the pictures are taken from the model again, and the open background
// tool then rebuilds its list.
void ToolDeskOSDWidget::slot_UpdataUIInputSignalCutData(bool, QList<StateModel::st_ResultData>)
{
    updateKind(BKG, false);
    if (m_pBKGDialog)
        m_pBKGDialog->initBKGImageListUI();
}

} // namespace Tooldesk
