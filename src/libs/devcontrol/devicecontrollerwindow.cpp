/*
 * Writes window data from a device's current scene, either as a full table or as one field of the
 * edited window. writeDeviceInfo picks the form by sub-command, and the payload layout depends on
 * the protocol version. Some commands need a second write, which the completion slot starts with
 * the same token once the first has succeeded. A token therefore lives through the whole chain and
 * is deleted in finish, which also reports the result; a failed step ends the chain.
 */
#include "devicecontrollerwindow.h"

#include "commandkeys.h"

#include "devicebookmodel.h"
#include "devicescenesdata.h"
#include "hxprotocolparser.h"
#include "orincommontransform.h"
#include "stitchingwindow.h"

#include <QDebug>

using StateModel::DeviceBookModel;
using StateModel::DeviceScenesData;
using StateModel::StitchingWindow;

namespace {

namespace Sub = CommandKeys::Window;

// Address of window 0's record; the records of later windows follow at steps of WindowRecordSize.
constexpr unsigned int WindowRecordRegister = 0x13020010;
constexpr int WindowRecordSize = 48;
constexpr int WindowExRecordSize = 128;
constexpr int Timeout = 40000;

// Byte positions inside a 48-byte window record. They serve both as the address offset of a
// single-field write and as the case labels that choose its payload in sendField.
constexpr int OffsetSwitch = 0;
constexpr int OffsetSource = 2;
constexpr int OffsetBackground = 21;
constexpr int OffsetRotation = 28;
constexpr int OffsetMask = 30;

// Returns a pointer into the caller's list, valid only while that list lives unchanged, or null if
// no window has the number.
const StitchingWindow *findWindow(const QList<StitchingWindow> &windows, int number)
{
    for (const StitchingWindow &w : windows)
        if (w.getWindowNum() == number)
            return &w;
    return nullptr;
}

} // namespace

DeviceControllerWindow::DeviceControllerWindow() : DeviceControllerWindow(nullptr, 0.0) {}

DeviceControllerWindow::DeviceControllerWindow(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, false),
      m_frmTotalTag("Set_VideoControlFrmTotalData"),
      m_windowExTag("Set_VideoControlWindowExData"),
      m_switchTag("Set_VideoControlSwitchData"),
      m_normalTag("Set_VideoControlNormalData")
{
}

// Highest number among the windows switched on, plus one. With windows 0 and 2 on and 5 off it
// gives 3, not the count 2; with none on it still gives 1.
int DeviceControllerWindow::getWindowTotal(QList<StitchingWindow> windows)
{
    int highest = 0;
    for (const StitchingWindow &w : windows)
        if (w.getSwitch() && w.getWindowNum() > highest)
            highest = w.getWindowNum();
    return highest + 1;
}

// Looks the scene up afresh from the token's device and its edit status. The pointer can be null
// and is not kept across requests, since the scene may be gone by the time a completion arrives.
StateModel::DeviceScenesData *DeviceControllerWindow::sceneOf(TampInfo *token)
{
    return getPresetDataPtr(CommonType::em_DEVICEMODEL(OrinCommonTransform::getDeviceModel(token->m_devInfo)), token->m_devInfo,
                            PresetEditStatusType(OrinCommonTransform::getPresetEditStatus(token->m_devInfo)));
}

void DeviceControllerWindow::writeDeviceInfo(int subCmd)
{
    DeviceBookModel *book = DeviceBookModel::getInstance();
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        // Kept on the token because the completion slot needs the command to decide whether a
        // second write follows.
        token->m_subCmd = subCmd;
        DeviceScenesData *scene = sceneOf(token);
        if (!scene) {
            // Nothing to take the windows from: the device cannot be brought up to date.
            finish(token, false);
            continue;
        }
        // Number of the window that the single-field writes look up and address. It is fixed here,
        // so a follow-up write goes to the same window even if the selection has since changed.
        token->osdNo = scene->getWindowImageQualityNo();
        qDebug() << "DeviceControllerWindow::writeDeviceInfo" << subCmd;
        switch (subCmd) {
        case Sub::Switch:
        case Sub::SwitchThenBackground:
            sendWindowSwitchInfo(token, scene);
            break;
        case Sub::Background:
            sendWindowBkgSwitchInfo(token, scene);
            break;
        case Sub::Source:
            // Devices without the short source write get the full table instead, and the slot may
            // then add the extended records.
            if (book->isSupportSendSwitchSignalInfo(token->m_devInfo))
                sendWindowSwitchSignalInfo(token, scene);
            else
                sendWindowTable(token, scene);
            break;
        case Sub::Mask:
            sendWindowMaskInfo(token, scene);
            break;
        case Sub::Rotation:
            sendWindowWhirlInfo(token, scene);
            break;
        // Every other sub-command, the table write after an edit among them, sends the whole
        // table.
        default:
            sendWindowTable(token, scene);
            break;
        }
    }
}

// Builds a header and one fixed-size record per window in one of three layouts, then sends them as
// a single package. The buffer starts zeroed, so a record shorter than its slot leaves zeros
// behind it.
void DeviceControllerWindow::sendWindowTable(TampInfo *token, DeviceScenesData *scene)
{
    DeviceBookModel *book = DeviceBookModel::getInstance();
    const StateModel::DeviceBaseInfo &device = token->m_devInfo;
    QList<StitchingWindow> windows;
    scene->getWindowsList(windows);
    const int n = windows.size();
    const int total = getWindowTotal(windows);

    QByteArray payload;
    if (book->isProtocol1_0(device)) {
        // One header byte and 47 bytes per window: two windows take 95 bytes, with the second
        // record at offset 48.
        payload = QByteArray(n * 47 + 1, '\0');
        payload[0] = char(total & 0xFF);
        for (int j = 0; j < n; ++j) {
            QByteArray record;
            OrinCommonTransform::windowInfoToByteDataWg41(windows.at(j), &record);
            // The replaced length equals the inserted length, so the buffer keeps its size and
            // later records stay at their offsets.
            payload.replace(1 + 47 * j, qMin(47, record.size()), record.left(47));
        }
    } else if (book->isProtocolBefore2_0(device)) {
        // A 16-byte header and 48 bytes per window: three windows take 160 bytes. Here the total
        // comes first and the number of records second.
        payload = QByteArray(n * WindowRecordSize + 16, '\0');
        payload[0] = char(total & 0xFF);
        payload[1] = char(n & 0xFF);
        for (int j = 0; j < n; ++j) {
            QByteArray record;
            OrinCommonTransform::stitchingWindowToBytes(windows.at(j), &record);
            payload.replace(16 + WindowRecordSize * j, qMin(WindowRecordSize, record.size()),
                            record.left(WindowRecordSize));
        }
    } else {
        // From protocol 2.0 on, the two header bytes change places: the count is first, the total
        // second. Kovra devices get their window limit as the count instead of the number of
        // records, and another last argument for the record conversion.
        const bool kovra = book->isDeviceKovra(device);
        payload = QByteArray(n * WindowRecordSize + 16, '\0');
        payload[0] = char((kovra ? book->getWindowLimitCount(device) : n) & 0xFF);
        payload[1] = char(total & 0xFF);
        for (int j = 0; j < n; ++j) {
            QByteArray record;
            OrinCommonTransform::windowInfoToByteData(windows.at(j), &record, kovra ? 2 : 0);
            payload.replace(16 + WindowRecordSize * j, qMin(WindowRecordSize, record.size()),
                            record.left(WindowRecordSize));
        }
    }
    send(token, HXProtocolParser::Set_VideoControlFrmTotalData(device.getCommPortName(),
                                                               device.getConnectID(), 0, 0, Timeout,
                                                               m_frmTotalTag, false, payload));
}

// Writes one field of the window named by the token straight to its place in the device's table.
// The offset decides payload, tag and address together, so a new field needs a case here as well
// as a constant.
void DeviceControllerWindow::sendField(TampInfo *token, DeviceScenesData *scene, int fieldOffset)
{
    QList<StitchingWindow> windows;
    scene->getWindowsList(windows);
    const StitchingWindow *window = findWindow(windows, token->osdNo);
    // The edited window is not in the scene, so nothing is sent and the device is reported as
    // failed; the token is gone after finish.
    if (!window) {
        finish(token, false);
        return;
    }
    QByteArray payload;
    QString tag = m_normalTag;
    switch (fieldOffset) {
    case OffsetSwitch:
        payload = QByteArray(1, char(window->getSwitch() ? 1 : 0));
        // The switch write has its own tag so that the slot can tell it apart and follow it with
        // the background write.
        tag = m_switchTag;
        break;
    case OffsetSource: {
        const bool kovra = DeviceBookModel::getInstance()->isDeviceKovra(token->m_devInfo);
        // Three neighbouring bytes go out in one write: group, priority and source. Kovra devices
        // take the priority raised by 2, so priority 1 is sent as 3.
        payload = QByteArray(3, '\0');
        payload[0] = char(window->getHardGroupNo() & 0xFF);
        payload[1] = char((window->getWindowPriority() + (kovra ? 2 : 0)) & 0xFF);
        payload[2] = char(OrinCommonTransform::getSignaleValueToByte(
                              EInputSourceType(window->inputType()), window->getInputSourceNo())
                          & 0xFF);
        break;
    }
    case OffsetBackground:
        payload = QByteArray(1, char(window->getBkgEnable() & 0xFF));
        break;
    case OffsetRotation:
        payload = QByteArray(1, char(int(window->getRotationEffect()) & 0xFF));
        break;
    case OffsetMask: {
        // One switch byte, then left, top, width and height as four bytes each, 17 in all.
        payload = QByteArray(17, '\0');
        payload[0] = char(window->getMaskSwitch() ? 0xA8 : 0x00);
        const QRect mask = window->getMask();
        // QRect's right and bottom are the last pixel inside, hence the added one: left 10 and
        // right 109 make a width of 100.
        const int values[4] = {mask.left(), mask.top(), mask.right() - mask.left() + 1,
                               mask.bottom() - mask.top() + 1};
        // Each value is written lowest byte first: 300 becomes 2C 01 00 00. The unsigned cast lets
        // a negative coordinate shift as its plain bit pattern.
        for (int i = 0; i < 4; ++i)
            for (int b = 0; b < 4; ++b)
                payload[1 + 4 * i + b] = char((quint32(values[i]) >> (8 * b)) & 0xFF);
        break;
    }
    }
    const StateModel::DeviceBaseInfo &device = token->m_devInfo;
    // For the rotation of window 2 this is 0x13020010 + 96 + 28 = 0x1302008C.
    const unsigned int reg = WindowRecordRegister + unsigned(WindowRecordSize * token->osdNo) + unsigned(fieldOffset);
    send(token, HXProtocolParser::Set_VideoControlData2RegisterAddr(device.getCommPortName(), device.getConnectID(),
                                                                    0, 0, Timeout, tag, false, payload, reg));
}

void DeviceControllerWindow::sendWindowSwitchInfo(TampInfo *token, DeviceScenesData *scene)
{
    sendField(token, scene, OffsetSwitch);
}

void DeviceControllerWindow::sendWindowBkgSwitchInfo(TampInfo *token, DeviceScenesData *scene)
{
    sendField(token, scene, OffsetBackground);
}

void DeviceControllerWindow::sendWindowMaskInfo(TampInfo *token, DeviceScenesData *scene)
{
    sendField(token, scene, OffsetMask);
}

void DeviceControllerWindow::sendWindowWhirlInfo(TampInfo *token, DeviceScenesData *scene)
{
    sendField(token, scene, OffsetRotation);
}

void DeviceControllerWindow::sendWindowSwitchSignalInfo(TampInfo *token, DeviceScenesData *scene)
{
    sendField(token, scene, OffsetSource);
}

// Second step after a table write: sends one 128-byte extended record per window, without a
// header, so three windows take 384 bytes. The window list is read again from the scene at this
// point.
void DeviceControllerWindow::sendWindowExInfo(TampInfo *token)
{
    DeviceScenesData *scene = sceneOf(token);
    if (!scene) {
        // The scene went away after the table was written: the device is left half done.
        finish(token, false);
        return;
    }
    QList<StitchingWindow> windows;
    scene->getWindowsList(windows);
    QByteArray payload(windows.size() * WindowExRecordSize, '\0');
    for (int j = 0; j < windows.size(); ++j) {
        QByteArray record(WindowExRecordSize, '\0');
        OrinCommonTransform::windowExInfoToByteData(windows[j], record);
        // Cut to the record size so that a conversion that enlarged its buffer cannot push the
        // following records out of place.
        payload.replace(WindowExRecordSize * j, WindowExRecordSize, record.left(WindowExRecordSize));
    }
    const StateModel::DeviceBaseInfo &device = token->m_devInfo;
    send(token, HXProtocolParser::Set_VideoControlWindowExpandInfo(device.getCommPortName(), device.getConnectID(), 0,
                                                                   0, Timeout, m_windowExTag, false, payload));
}

// Hands the token over to the request; callers must not use it afterwards, because the completion
// slot continues or finishes it.
void DeviceControllerWindow::send(TampInfo *token, PackageRequestWriteData *package)
{
    // The outcome arrives with the completion, a refused send included.
    sendWriteRequest(package, token, &DeviceControllerWindow::slot_CompletedOperDataForHW,
                     {CommonType::SYSMDL_DATA_WINDOW, CommonType::SYSMDL_OPERATE_WRITE});
}

// Ends the token's life after its result is reported, so it must be the last use of the token on
// any path. A failed outcome also clears the success flag of the whole controller.
void DeviceControllerWindow::finish(TampInfo *token, bool ok, PackageBase *e)
{
    if (!ok)
        m_isSuccess = false;
    on_appendResult(CommonType::SYSMDL_DATA_WINDOW, ok, CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo, e, -1);
    delete token;
}

void DeviceControllerWindow::slot_CompletedOperDataForHW(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    if (!e->isPackageSuccess()) {
        // The package is passed on with the failure, so it is deleted only after finish returns.
        finish(token, false, e);
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    // The tag is copied out because the package is deleted before the decisions below; from here
    // on only the token is needed.
    const QString tag = e->getTag();
    HXProtocolParser::DeletcPackage(e);
    // Extended records follow a full table from protocol 2.0 on, and only for a source change or a
    // table write after an edit. A short source write carries the normal tag and so ends here
    // without them.
    if (tag == m_frmTotalTag && !DeviceBookModel::getInstance()->isProtocolBefore2_0(token->m_devInfo)
        && (token->m_subCmd == Sub::Source || token->m_subCmd == Sub::TableAfterEdit)) {
        sendWindowExInfo(token);
        return;
    }
    // The background write that follows carries the normal tag, so its completion falls through to
    // finish and the chain stops after two writes.
    if (tag == m_switchTag && token->m_subCmd == Sub::SwitchThenBackground) {
        DeviceScenesData *scene = sceneOf(token);
        if (!scene) {
            finish(token, false);
            return;
        }
        sendWindowBkgSwitchInfo(token, scene);
        return;
    }
    finish(token, true);
}
