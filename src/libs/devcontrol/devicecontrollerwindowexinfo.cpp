/*
 * Moves the extended window records between a device and its scene, 128 bytes per window. A read
 * asks for the table and decodes the first seven records into the scene; a write sends either the
 * records of all windows or, for the shadow-and-cut sub-command, just the tail of one window's
 * record to its own address. Every path makes one token per device, which travels with the request
 * and is freed when the reply is handled, or at once if no scene or window is found. Both write
 * forms share one completion slot, which tells replies apart by tag.
 */
#include "devicecontrollerwindowexinfo.h"

#include "commandkeys.h"

#include "devicescenesdata.h"
#include "hxprotocolparser.h"
#include "orincommontransform.h"
#include "stitchingwindow.h"

#include <QDebug>

using StateModel::DeviceScenesData;
using StateModel::StitchingWindow;

namespace {

namespace Sub = CommandKeys::WindowExInfo;

// Address of the shape part for window 0; window n lies 128 * n further on. Window 2 is at
// 0x13022016 + 0x100 = 0x13022116.
constexpr unsigned int ShapeRegister = 0x13022016;
constexpr int RecordSize = 128;
constexpr int RecordsRead = 7; // 896 bytes: records 0 to 6
// 128 - 22 = 106: the payload runs from byte 22 of the record to its end, so this changes together
// with RecordSize and ShapeRecordOffset.
constexpr int ShapePayloadSize = 106;
constexpr int ShapeRecordOffset = 22;
constexpr int BorderRecordOffset = 64;
constexpr int Timeout = 40000;

// Stores the low n bytes of value, least significant first. The cast to quint32 keeps the shifts
// well defined for negative values: -2 in four bytes becomes FE FF FF FF. Callers size the array
// beforehand.
void putLe(QByteArray &a, int pos, int n, int value)
{
    for (int b = 0; b < n; ++b)
        a[pos + b] = char((quint32(value) >> (8 * b)) & 0xFF);
}

} // namespace

DeviceControllerWindowExInfo::DeviceControllerWindowExInfo() : DeviceControllerWindowExInfo(nullptr, 0.0) {}

DeviceControllerWindowExInfo::DeviceControllerWindowExInfo(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, false),
      m_frmTotalTag("Set_VideoControlFrmTotalData"),
      m_windowExTag("Set_VideoControlWindowExData"),
      m_normalTag("Set_VideoControlNormalData"),
      m_readTag("Read_VideoControlWindowExData")
{
}

// Finds the scene from the device's model and preset edit status. The result can be null, and both
// callers turn that into a failed result.
DeviceScenesData *DeviceControllerWindowExInfo::sceneOf(TampInfo *token)
{
    return getPresetDataPtr(CommonType::em_DEVICEMODEL(OrinCommonTransform::getDeviceModel(token->m_devInfo)), token->m_devInfo,
                            PresetEditStatusType(OrinCommonTransform::getPresetEditStatus(token->m_devInfo)));
}

// Reports one device's outcome and frees its token, so the caller must not touch the token
// afterwards. A failure lowers m_isSuccess for the whole request; a later success does not raise
// it again.
void DeviceControllerWindowExInfo::finish(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op,
                                          PackageBase *e)
{
    if (!ok)
        m_isSuccess = false;
    on_appendResult(CommonType::SYSMDL_DATA_WINDOW_EX_INFO, ok, op, &token->m_devInfo, e, -1);
    delete token;
}

void DeviceControllerWindowExInfo::readDeviceInfo(int)
{
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        PackageRequestReadData *package = HXProtocolParser::Read_VideoControlWindowExpandInfo(
            device.getCommPortName(), device.getConnectID(), 0, 0, Timeout, m_readTag);
        sendReadRequest(package, token, &DeviceControllerWindowExInfo::slot_CompletedReadDataForHW,
                         {CommonType::SYSMDL_DATA_WINDOW_EX_INFO, CommonType::SYSMDL_OPERATE_READ});
    }
}

void DeviceControllerWindowExInfo::slot_CompletedReadDataForHW(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    // A failed reply is reported only if it carries the read tag. A reply with another tag ends
    // without a result, but its token and package are still freed.
    if (!e->isPackageSuccess() || e->getTag() != m_readTag) {
        if (e->getTag() == m_readTag)
            finish(token, false, CommonType::SYSMDL_OPERATE_READ, e);
        else
            delete token;
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    QByteArray reply;
    int length = 0;
    // Anything under 7 * 128 = 896 bytes counts as a failure, so that each mid() below yields a
    // full record.
    if (!HXProtocolParser::Parse_VideoControlWindowExpandInfo(static_cast<PackageRequestReadData *>(e), &reply,
                                                              &length)
        || reply.size() < RecordSize * RecordsRead) {
        finish(token, false, CommonType::SYSMDL_OPERATE_READ, e);
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    DeviceScenesData *scene = sceneOf(token);
    if (!scene) {
        // The reply has no scene to go to.
        finish(token, false, CommonType::SYSMDL_OPERATE_READ);
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    // Only the windows the reply holds are updated; later windows keep what they have.
    QList<StitchingWindow> decoded;
    // With ten windows in the scene, records 0 to 6 are decoded; with three, only 0 to 2, and the
    // rest of the reply is ignored.
    const int count = qMin(scene->getWindowCount(), RecordsRead);
    for (int i = 0; i < count; ++i) {
        StitchingWindow window;
        OrinCommonTransform::windowExInfoFromByteData(&window, reply.mid(RecordSize * i, RecordSize));
        // A record carries its window by position, so the number is set after decoding, from the
        // index.
        window.setWindowNum(i);
        decoded.append(window);
    }
    scene->updateWindowExInfo(decoded);
    finish(token, true, CommonType::SYSMDL_OPERATE_READ);
    HXProtocolParser::DeletcPackage(e);
}

void DeviceControllerWindowExInfo::writeDeviceInfo(int subCmd)
{
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceScenesData *scene = sceneOf(token);
        if (!scene) {
            finish(token, false, CommonType::SYSMDL_OPERATE_WRITE);
            continue;
        }
        // Kept on the token because sendWindowShapeInfo needs it twice: to find the window and to
        // work out the address to write to.
        token->osdNo = scene->getWindowImageQualityNo();
        if (subCmd == Sub::ShadowAndCut) {
            sendWindowShapeInfo(token, scene);
            continue;
        }
        QList<StitchingWindow> windows;
        scene->getWindowsList(windows);
        // Record j starts at 128 * j, so three windows make 384 bytes. Bytes the encoder leaves
        // alone stay zero.
        QByteArray payload(windows.size() * RecordSize, '\0');
        for (int j = 0; j < windows.size(); ++j) {
            QByteArray record(RecordSize, '\0');
            OrinCommonTransform::windowExInfoToByteData(windows[j], record);
            payload.replace(RecordSize * j, RecordSize, record.left(RecordSize));
        }
        PackageRequestWriteData *package = HXProtocolParser::Set_VideoControlWindowExpandInfo(
            device.getCommPortName(), device.getConnectID(), 0, 0, Timeout, m_windowExTag, false, payload);
        sendWriteRequest(package, token, &DeviceControllerWindowExInfo::slot_CompletedOperDataForHW,
                         {CommonType::SYSMDL_DATA_WINDOW_EX_INFO, CommonType::SYSMDL_OPERATE_WRITE});
    }
}

// Takes over the token: it is either freed through finish, when no window has the number in osdNo,
// or passed on with the write request. osdNo must be set before the call.
void DeviceControllerWindowExInfo::sendWindowShapeInfo(TampInfo *token, DeviceScenesData *scene)
{
    QList<StitchingWindow> windows;
    scene->getWindowsList(windows);
    // Points into the local list, which therefore has to stay unchanged until the payload is
    // built.
    const StitchingWindow *window = nullptr;
    for (const StitchingWindow &w : windows)
        if (w.getWindowNum() == token->osdNo) {
            window = &w;
            break;
        }
    if (!window) {
        finish(token, false, CommonType::SYSMDL_OPERATE_WRITE);
        return;
    }
    // Offsets here are record offsets less 22: the shadow switch at 0 is record byte 22, and the
    // cut switch at 25 is record byte 47. Bytes 22 to 24 and 35 to 37 are not filled in and go out
    // as zero.
    QByteArray payload(ShapePayloadSize, '\0');
    payload[0] = char(window->getIsShowShadow() ? 0xA8 : 0x00);
    putLe(payload, 1, 4, window->getShadowXValue());
    putLe(payload, 5, 4, window->getShadowYValue());
    putLe(payload, 9, 4, window->getShadowWidth());
    putLe(payload, 13, 4, window->getShadowHeight());
    payload[17] = char(window->getShadowOpacity() & 0xFF);
    const QColor colour = window->getShadowColor();
    payload[18] = char(colour.red());
    payload[19] = char(colour.green());
    payload[20] = char(colour.blue());
    payload[21] = char(window->getShadowBlurWidth() & 0xFF);
    payload[25] = char(window->getCutEnable() ? 0xA8 : 0x00);
    payload[26] = 3;
    putLe(payload, 27, 4, window->getCutXValue());
    putLe(payload, 31, 4, window->getCutYValue());
    // The two thresholds take two bytes each and end at byte 41, right before the borders at 42.
    putLe(payload, 38, 2, window->getBkgThreshold());
    putLe(payload, 40, 2, window->getForeBkgThreshold());
    // The write reaches to the end of the record, over the border settings: send the
    // window's own borders there rather than zeros.
    QByteArray record(RecordSize, '\0');
    StitchingWindow copy = *window;
    OrinCommonTransform::windowExInfoToByteData(copy, record);
    // Record bytes 64 to 127 land at 64 - 22 = 42, up to 105. Old and new parts are both 64 bytes
    // long, so the payload keeps its 106 bytes.
    payload.replace(BorderRecordOffset - ShapeRecordOffset, RecordSize - BorderRecordOffset,
                    record.mid(BorderRecordOffset, RecordSize - BorderRecordOffset));

    const StateModel::DeviceBaseInfo &device = token->m_devInfo;
    PackageRequestWriteData *package = HXProtocolParser::Set_VideoControlData2RegisterAddr(
        device.getCommPortName(), device.getConnectID(), 0, 0, Timeout, m_normalTag, false, payload,
        ShapeRegister + unsigned(RecordSize * token->osdNo));
    sendWriteRequest(package, token, &DeviceControllerWindowExInfo::slot_CompletedOperDataForHW,
                     {CommonType::SYSMDL_DATA_WINDOW_EX_INFO, CommonType::SYSMDL_OPERATE_WRITE});
}

void DeviceControllerWindowExInfo::slot_CompletedOperDataForHW(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    // Both write forms succeed through their own tag. A successful reply with any other tag frees
    // the token without reporting a result. The package outlives finish, which may pass it on with
    // a failure.
    if (!e->isPackageSuccess())
        finish(token, false, CommonType::SYSMDL_OPERATE_WRITE, e);
    else if (e->getTag() == m_windowExTag || e->getTag() == m_normalTag)
        finish(token, true, CommonType::SYSMDL_OPERATE_WRITE);
    else
        delete token;
    HXProtocolParser::DeletcPackage(e);
}
