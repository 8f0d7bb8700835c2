#include "tooldeskosdwidget.h"

#include "tooldeskwait.h"
#include "tooldeskwidgetmanager.h"

#include <commandkeys.h>
#include <custommegbox.h>
#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>
#include <dialog_processing.h>
#include <dispatch/maincontroller.h>
#include <iconfigure.h>
#include <osdexporttool.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QPushButton>

namespace Tooldesk {

using StateModel::DeviceBaseInfo;
using StateModel::DeviceControlDataModel;
using namespace PictureTool;

namespace {

QList<DeviceBaseInfo> selectedDevices()
{
    StateModel::DeviceDataInfo *group = StateModel::DeviceBookModel::getInstance()->getCurSelDevice();
    return group ? group->getDeviceData().values() : QList<DeviceBaseInfo>();
}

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

int writeSubOfKind(int kind)
{
    return kind == BKG    ? CommandKeys::ImageFile::SendBackground
           : kind == LOGO ? CommandKeys::ImageFile::SendLogo
                          : CommandKeys::ImageFile::SendOsd;
}

} // namespace

ToolDeskOSDWidget::ToolDeskOSDWidget(TooldeskWidgetManager *manager) : m_manager(manager)
{
    setObjectName(QStringLiteral("ToolDeskOSDWidget"));
}

ToolDeskOSDWidget::~ToolDeskOSDWidget()
{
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
    if (m_buttons[0])
        return;
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(30, 6, 0, 6);
    layout->setSpacing(16);
    auto add = [&](int kind, void (ToolDeskOSDWidget::*slot)(bool)) {
        auto *button = new QPushButton(this);
        button->setFixedHeight(70);
        button->setProperty("isLumeo", true);
        button->setProperty("CustomToolButton", true);
        connect(button, &QPushButton::clicked, this, slot);
        layout->addWidget(button);
        m_buttons[kind] = button;
    };
    add(OSD, &ToolDeskOSDWidget::slot_OnOSDAddButtonClicked);
    add(TEXT, &ToolDeskOSDWidget::slot_OnTextAddButtonClicked);
    add(LOGO, &ToolDeskOSDWidget::slot_OnLogoAddButtonClicked);
    add(BKG, &ToolDeskOSDWidget::slot_OnBGAddButtonClicked);
    layout->addStretch();
    connect(DeviceControlDataModel::getInstance(), &StateModel::DeviceControlDataModel::signal_comleteLoadOSDdatas, this,
            &ToolDeskOSDWidget::slot_OnUpdateOSDData);
    reTranslateUI();
}

void ToolDeskOSDWidget::reTranslateUI()
{
    if (!m_buttons[0])
        return;
    m_buttons[OSD]->setText(tr("OSD"));
    m_buttons[TEXT]->setText(tr("Text"));
    m_buttons[LOGO]->setText(tr("LOGO"));
    m_buttons[BKG]->setText(tr("Background"));
}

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
    return kind >= 0 && kind < 5 ? m_buttons[kind] : nullptr;
}

OSDExportTool *ToolDeskOSDWidget::openDialog(int kind, bool reuse)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return nullptr;
    QPointer<OSDExportTool> *slot = kind == OSD ? &m_pOSDDialog : kind == TEXT ? &m_pTextDialog
                                  : kind == LOGO ? &m_pLogoDialog : &m_pBKGDialog;
    if (*slot && !reuse) {
        (*slot)->disconnect(this);
        delete slot->data();
    }
    if (!*slot) {
        auto *tool = new OSDExportTool(OSD_TYPE(kind), TooldeskWidgetManager::getMainWindow(), true);
        StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
        tool->setImageToBytesType(book->getImageToBytesType(devices.first()));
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

void ToolDeskOSDWidget::slot_OnUpdateOSDData(int kind)
{
    writeImages(kind == BKG ? BKG : kind == LOGO ? LOGO : OSD);
}

void ToolDeskOSDWidget::writeImages(int kind)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    StateModel::DeviceControlData *first = DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (!first || first->getChangeImageIdList().isEmpty())
        return;
    const int type = dataTypeOfKind(kind);
    QMap<DeviceBaseInfo, CommonType::ST_CmdType> map;
    for (const DeviceBaseInfo &device : devices)
        map.insert(device, CommonType::ST_CmdType{CommonType::em_SYSMDL_DATA_TYPE(type), writeSubOfKind(kind)});
    const QString text = kind == BKG ? tr("send bkg image data,please wait...")
                         : kind == LOGO ? tr("send logo image data,please wait...")
                                        : tr("send osd image data,please wait...");
    ResultWaiter::around(
        this, [&] { return SYSTEM_CONTROL::MainController::getInstance()->write(map); },
        ResultWaiter::byDataType(type, CommonType::SYSMDL_OPERATE_WRITE), [](bool, bool) { IConfigure::stopProcessDialog(); },
        [&] { IConfigure::showProcessDialog(text, false); });
}

void ToolDeskOSDWidget::slot_readBackImageData(int kind, int number)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    const int type = dataTypeOfKind(kind);
    QMap<DeviceBaseInfo, CommonType::ST_CmdType> map;
    for (const DeviceBaseInfo &device : devices)
        map.insert(device, CommonType::ST_CmdType{CommonType::em_SYSMDL_DATA_TYPE(type), number});
    const QString text = kind == BKG    ? tr("readback bkg image data, please wait...")
                         : kind == LOGO ? tr("readback logo image data, please wait...")
                         : kind == TEXT ? tr("readback text image data, please wait...")
                                        : tr("readback osd image data, please wait...");
    ResultWaiter::around(
        this, [&] { return SYSTEM_CONTROL::MainController::getInstance()->read(map); },
        ResultWaiter::byDataType(type, CommonType::SYSMDL_OPERATE_READ),
        [this, type](bool, bool) {
            IConfigure::stopProcessDialog();
            updataImageListUI(CommonType::em_SYSMDL_DATA_TYPE(type));
        },
        [&] { IConfigure::showProcessDialog(text, false); });
}

void ToolDeskOSDWidget::slot_readBackAllImageData(int kind)
{
    slot_readBackImageData(kind, CommandKeys::All);
}

void ToolDeskOSDWidget::slot_OnCompleteSendOSDToHw(bool, QList<StateModel::st_ResultData> results)
{
    for (const StateModel::st_ResultData &r : results) {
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
    if (tool && !tool->isHidden())
        tool->updateImageListUI();
}

void ToolDeskOSDWidget::slot_beginReadImgeData()
{
    qDebug() << "ToolDeskOSDWidget::slot_beginReadImgeData";
}

void ToolDeskOSDWidget::slot_InputSignalCutCmdSend()
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    QMap<DeviceBaseInfo, CommonType::ST_CmdType> map;
    for (const DeviceBaseInfo &device : devices)
        map.insert(device, CommandKeys::key(CommonType::SYSMDL_DATA_BKG_IMAGE_FILE, CommandKeys::ImageFile::Capture));
    const bool online = devices.first().getIsOnlineState() && !devices.first().getIsVirtualDevice();
    ResultWaiter::around(
        this, [&] { return SYSTEM_CONTROL::MainController::getInstance()->write(map); },
        ResultWaiter::byDataType(CommonType::SYSMDL_DATA_BKG_IMAGE_FILE, CommonType::SYSMDL_OPERATE_WRITE),
        [this](bool ok, bool) {
            IConfigure::stopProcessDialog();
            if (!ok) {
                CustomMegBox::informationMessageBox(TooldeskWidgetManager::getMainWindow(), tr("Tip"),
                                                    tr("Capture failed, please recapture!"), tr("Yes"));
                return;
            }
            // The captured picture is read again once the device answers after the capture.
            if (IConfigure::instance())
                IConfigure::instance()->startReadModleId(IConfigure::WAIT_CAPTURE);
            slot_UpdataUIInputSignalCutData(true, {});
        },
        [&] {
            if (online)
                IConfigure::showProcessDialog(tr("Captring,Please waite..."), false);
        },
        TooldeskWaits::captureWaitMs);
}

void ToolDeskOSDWidget::slot_UpdataUIInputSignalCutData(bool, QList<StateModel::st_ResultData>)
{
    if (m_pBKGDialog)
        m_pBKGDialog->initBKGImageListUI();
}

} // namespace Tooldesk
