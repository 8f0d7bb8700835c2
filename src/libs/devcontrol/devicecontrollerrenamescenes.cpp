/*
 * Reads and writes preset names together with a picture of the name, for devices whose records are
 * handled one preset at a time. A read takes the state block, clears the names of unmarked presets
 * in the model, and then finishRead and CompletedReadReNameScenesInfos alternate until the list is
 * done. A write is two steps: the record, then an end request sent only after the record
 * succeeded. One token per device runs through either chain, and the device's result is reported
 * at its end.
 */
#include "devicecontrollerrenamescenes.h"

#include "globalscenehelpers.h"
#include "presetnames.h"

#include <orincurrencycommonforlumeo.h>
#include <scenesdatamodel.h>

using namespace GlobalScene;
using StateModel::DeviceBaseInfo;

namespace {
constexpr int kTimeout = 40000;
constexpr quint32 kNamed = 0xB5;
const DeviceControllerBase::ResultKind kRead{CommonType::SYSMDL_DATA_PRESET_NAME, CommonType::SYSMDL_OPERATE_READ,
                                             NotifyNone};
const DeviceControllerBase::ResultKind kWrite{CommonType::SYSMDL_DATA_PRESET_NAME, CommonType::SYSMDL_OPERATE_WRITE,
                                              NotifyNone};

// May return null when the model has no such preset; the callers check for that before storing or
// sending a name.
StateModel::DeviceScenesData *presetOf(const DeviceBaseInfo &device, int n)
{
    return StateModel::ScenesDataModel::getInstance()->getPVWDeviceScenesData(deviceModel(device), device, n);
}
} // namespace

DeviceControllerReNameScenes::DeviceControllerReNameScenes(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
{
}

// Picks the text encoding by model ID. Encoding and decoding both ask here, so a model added to
// the list changes both directions together.
bool DeviceControllerReNameScenes::hasCharacterLibrary(const DeviceBaseInfo &device)
{
    switch (device.getDevModelID()) {
    case 0x6202: case 0x6203: case 0x6204: case 0x6205: case 0x6206: case 0x6209:
        return true;
    default:
        return false;
    }
}

// Builds a RecordLength block: byte 0 is the text length, the text starts at 1, height is at 256,
// width at 258 and the picture from 260. Both sizes are stored low byte first, so a height of 300
// (0x012C) becomes 2C 01.
bool DeviceControllerReNameScenes::videoControlReNameScenesToBytes(const DeviceBaseInfo &device,
                                                                   StateModel::ScenesNameData &name, QByteArray *out)
{
    *out = QByteArray(RecordLength, '\0');
    // The limit of 255 lets the length fit in byte 0 and ends the text before the height at byte
    // 256.
    const QByteArray text = PresetNames::encodeText(name.getRename(), hasCharacterLibrary(device), 255);
    (*out)[0] = char(text.size());
    // Replaces as many bytes as it inserts, so the record keeps its length and the later offsets
    // stay valid.
    out->replace(1, text.size(), text);
    // An empty name leaves the whole record zero, with neither size nor picture.
    if (text.isEmpty())
        return true;
    const int height = name.getImageHeight();
    const int width = name.getImageWide();
    (*out)[256] = char(height & 0xFF);
    (*out)[257] = char((height >> 8) & 0xFF);
    (*out)[258] = char(width & 0xFF);
    (*out)[259] = char((width >> 8) & 0xFF);
    QByteArray picture;
    name.getImage(picture);
    // A picture larger than the space after byte 260 is cut off; a smaller one leaves zeros behind
    // it.
    const int n = qMin(picture.size(), RecordLength - 260);
    out->replace(260, n, picture.left(n));
    return true;
}

// Takes only the text back out of a record; the height, width and picture are not read.
bool DeviceControllerReNameScenes::bytesToVideoControlReNameScenes(const DeviceBaseInfo &device,
                                                                   StateModel::ScenesNameData *name, QByteArray data)
{
    // Limits the stated length to the bytes that are there: a length byte of 20 in an 11-byte
    // record gives 10, and an empty record gives 0.
    const int length = qMin(int(u8(data, 0)), qMax(0, data.size() - 1));
    if (length == 0) {
        name->setRename(QString());
        name->setUnicode(QByteArray());
        name->setUnicodeLength(0);
        return true;
    }
    // raw keeps the full stated length for setUnicode, while text is cut at the first zero byte. A
    // length of 8 holding "Hall" and four zeros gives the name "Hall" and 8 raw bytes.
    QByteArray raw = data.mid(1, length);
    QByteArray text = raw;
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    name->setRename(hasCharacterLibrary(device) ? QString::fromUtf8(OrinCurrencyCommonForLumeo::BG2U(text.constData()))
                                                : QString::fromUtf8(text));
    name->setUnicode(raw);
    name->setUnicodeLength(length);
    return true;
}

void DeviceControllerReNameScenes::readDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        PackageRequestReadData *p = HXProtocolParser::Read_VideoControlReNameScenesStateData(
            device.getCommPortName(), static_cast<unsigned char>(device.getConnectID()), 0, 0, kTimeout, m_stateTag);
        if (!p)
            m_isSuccess = false;
        // The state reply and the record write reply share this slot, which tells them apart by
        // tag.
        sendReadRequest(p, createToken(device), &DeviceControllerReNameScenes::slot_CompletedOperDataForHW, kRead);
    }
}

void DeviceControllerReNameScenes::writeDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        // The preset being renamed addresses the record (a record never read back
        // would carry preset 0).
        const int n = StateModel::ScenesDataModel::getInstance()->getIRenamePresetNo();
        StateModel::DeviceScenesData *preset = presetOf(device, n);
        // No token exists yet, so there is nothing to free; the other devices still get their
        // write.
        if (!preset) {
            m_isSuccess = false;
            postFailure(device, kWrite);
            continue;
        }
        QByteArray payload;
        videoControlReNameScenesToBytes(device, preset->getRenameScenes(), &payload);
        PackageRequestWriteData *p = HXProtocolParser::Set_VideoControlReNameScenesData(
            device.getCommPortName(), static_cast<unsigned char>(device.getConnectID()), 0, 0, kTimeout, m_writeTag,
            false, n, payload);
        if (!p)
            m_isSuccess = false;
        sendWriteRequest(p, createToken(device), &DeviceControllerReNameScenes::slot_CompletedOperDataForHW, kWrite);
    }
}

// Second half of a write, reusing the token of the record request. The device's write result comes
// from this request's reply, in slot_CompletedWrite.
void DeviceControllerReNameScenes::setEndTypeInfo(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    PackageRequestWriteData *p = HXProtocolParser::Set_VideoControlReNameScenesEndData(
        d.getCommPortName(), static_cast<unsigned char>(d.getConnectID()), 0, 0, kTimeout, m_endTag, false);
    if (!p)
        m_isSuccess = false;
    sendWriteRequest(p, token, &DeviceControllerReNameScenes::slot_CompletedWrite, kWrite);
}

// Fetches the record of token->m_index, which finishRead sets just before the call.
void DeviceControllerReNameScenes::ReadReNameScenesDontHaveCharacterLibrary(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    PackageRequestReadData *p = HXProtocolParser::Read_VideoControlReNameScenesDontHaveCharacterLibraryData(
        d.getCommPortName(), static_cast<unsigned char>(d.getConnectID()), 0, 0, kTimeout, m_recordTag,
        token->m_index);
    if (!p)
        m_isSuccess = false;
    sendReadRequest(p, token, &DeviceControllerReNameScenes::CompletedReadReNameScenesInfos, kRead);
}

void DeviceControllerReNameScenes::slot_CompletedOperDataForHW(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    const QString tag = e->getTag();
    // A reply with a foreign tag or no token is released without a result.
    if (!token || (tag != m_stateTag && tag != m_writeTag)) {
        releaseRequest(token, e);
        return;
    }
    const auto type = CommonType::SYSMDL_DATA_PRESET_NAME;
    if (tag == m_writeTag) {
        // A failed record ends the write here: the end request is not sent and the failure is the
        // device's result.
        if (!e->isPackageSuccess()) {
            m_isSuccess = false;
            on_appendResult(type, false, CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo, e, NotifyNone);
            releaseRequest(token, e);
            return;
        }
        // Committed only once the record is in.
        HXProtocolParser::DeletcPackage(e);
        // The token must outlive the record reply, so only the package was deleted above.
        setEndTypeInfo(token);
        return;
    }
    QByteArray state;
    auto *read = dynamic_cast<PackageRequestReadData *>(e);
    // The order matters: the parser runs only on a successful reply that really is a read package.
    if (!e->isPackageSuccess() || !read || !HXProtocolParser::Parse_VideoControlReNameScenesStateData(read, &state, nullptr)) {
        m_isSuccess = false;
        on_appendResult(type, false, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo, e, NotifyNone);
        releaseRequest(token, e);
        return;
    }
    HXProtocolParser::DeletcPackage(e);
    token->m_indexList.clear();
    // Byte i belongs to preset i. If only bytes 2 and 5 hold kNamed, the list is 2, 5 and the
    // other fourteen presets get an empty name in the model, so a name removed on the device
    // disappears here too.
    for (int i = 0; i < 16; ++i) {
        if (u8(state, i) == kNamed) {
            token->m_indexList.append(i);
        } else if (StateModel::DeviceScenesData *preset = presetOf(token->m_devInfo, i)) {
            StateModel::ScenesNameData empty;
            empty.setScenesNo(i);
            preset->setRenameScenes(empty);
        }
    }
    // One result for the device, after its last record.
    token->osdNo = 0;
    // Also right for an empty list: finishRead then reports success and frees the token at once.
    finishRead(token);
}

// Either requests the next record or closes the read. With the list 2, 5 it asks for preset 2 at
// osdNo 0 and preset 5 at osdNo 1; at osdNo 2 it reports and deletes the token, which callers must
// not use afterwards.
void DeviceControllerReNameScenes::finishRead(TampInfo *token)
{
    if (token->osdNo < token->m_indexList.size()) {
        token->m_index = token->m_indexList.at(token->osdNo);
        ReadReNameScenesDontHaveCharacterLibrary(token);
        return;
    }
    // auxFlag is raised when a record fails, so one bad record makes the device's result a failure
    // even though the other names were stored.
    const bool ok = !token->auxFlag;
    if (!ok)
        m_isSuccess = false;
    // No package is passed, because the last reply has been deleted by the time this runs.
    on_appendResult(CommonType::SYSMDL_DATA_PRESET_NAME, ok, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo,
                    nullptr, NotifyNone);
    delete token;
}

void DeviceControllerReNameScenes::CompletedReadReNameScenesInfos(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    // Such a reply cannot be matched to a preset, so the chain is not continued from it.
    if (!token || e->getTag() != m_recordTag) {
        releaseRequest(token, e);
        return;
    }
    QByteArray record;
    auto *read = dynamic_cast<PackageRequestReadData *>(e);
    if (!e->isPackageSuccess() || !read
        || !HXProtocolParser::Parse_VideoControlReNameScenesDontHaveCharacterLibraryData(read, &record)) {
        // That preset keeps its name; the others are still read.
        on_appendResult(CommonType::SYSMDL_DATA_PRESET_NAME, false, CommonType::SYSMDL_OPERATE_READ, nullptr, e,
                        NotifyNone); // logs the codes only
        // Only remembered here; finishRead turns it into the result once the remaining records are
        // through.
        token->auxFlag = true;
    } else if (StateModel::DeviceScenesData *preset = presetOf(token->m_devInfo, token->m_index)) {
        // A fresh object, so anything the model's old entry held besides the number and text is
        // replaced as well.
        StateModel::ScenesNameData name;
        name.setScenesNo(token->m_index);
        bytesToVideoControlReNameScenes(token->m_devInfo, &name, record);
        preset->setRenameScenes(name);
    }
    HXProtocolParser::DeletcPackage(e);
    // Runs after a failed record too. Without this step finishRead would request the same preset
    // again.
    ++token->osdNo;
    finishRead(token);
}

// Ends a write: the reply to the end request decides the device's result, the record itself having
// already succeeded.
void DeviceControllerReNameScenes::slot_CompletedWrite(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (token && e->getTag() == m_endTag) {
        const bool ok = e->isPackageSuccess();
        if (!ok)
            m_isSuccess = false;
        on_appendResult(CommonType::SYSMDL_DATA_PRESET_NAME, ok, CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo,
                        ok ? nullptr : e, NotifyNone);
    }
    // Must follow the result, which still reads the device from the token and, on failure, the
    // reply.
    releaseRequest(token, e);
}
