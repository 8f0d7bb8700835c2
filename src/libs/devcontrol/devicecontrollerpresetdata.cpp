/*
 * Reads the scenes a device stores and decodes them into the scenes model, and copies one preset
 * onto another. A read is a chain of replies: the list of scenes, then for each scene a select, a
 * header and the body in chunks, where each completion slot sends the next request. The token
 * carries the state of the chain: osdNo is the place in m_validSceneList, count the body length,
 * osdData the bytes gathered so far. The select goes out as a write, so its reply arrives in the
 * write slot, which hands the chain back to the reads.
 */
#include "devicecontrollerpresetdata.h"

#include "commandkeys.h"

#include "globalscenehelpers.h"

#include <devicebookmodel.h>
#include <scenesdatamodel.h>

using namespace GlobalScene;
using StateModel::DeviceBaseInfo;

namespace {

namespace Sub = CommandKeys::Preset;
// Goes with each request of the read chain, the select write included, because a select is a step
// of a read.
const DeviceControllerBase::ResultKind kRead{CommonType::SYSMDL_DATA_PRESET, CommonType::SYSMDL_OPERATE_READ,
                                             NotifyNone};
// The 9 must match the one slot_CompletedWriteOperEvent passes to on_appendResult, so both ways of
// reporting a copy notify alike.
const DeviceControllerBase::ResultKind kWrite{CommonType::SYSMDL_DATA_PRESET, CommonType::SYSMDL_OPERATE_WRITE, 9};
constexpr quint32 kCopyRegister = 0x13510106;
constexpr int kTimeout = 40000;
// A body chunk gets ten times the timeout of the other requests.
constexpr int kChunkTimeout = 400000;
} // namespace

DeviceControllerPresetData::DeviceControllerPresetData()
    : DeviceControllerBase()
{
}

DeviceControllerPresetData::DeviceControllerPresetData(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
{
}

// The sub-command makes no difference here. Each device gets its own token and so its own chain;
// the chains can interleave because their progress is kept in the token and not in the controller.
void DeviceControllerPresetData::readDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList())
        readPresetState(createToken(device));
}

// Copy is the one sub-command that sends something. For another one each device still gets its own
// failure result.
void DeviceControllerPresetData::writeDeviceInfo(int subCmd)
{
    m_writeSubCmd = subCmd;
    for (const DeviceBaseInfo &device : devDataList()) {
        if (subCmd == Sub::Copy) {
            copyPresetData(createToken(device));
        } else {
            // Nothing this controller could send for it: the device fails.
            m_isSuccess = false;
            postFailure(device, kWrite);
        }
    }
}

void DeviceControllerPresetData::readPresetState(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    // One count byte and two bytes per scene, with room for two scenes more than the preset limit:
    // a limit of 16 asks for 37 bytes, and (37 - 1) / 2 = 18 pairs. The size is kept in the token
    // because the read slot needs the same number to parse the reply.
    token->auxValue = 2 * StateModel::DeviceBookModel::getInstance()->getPresetLimit(d) + 5;
    PackageRequestReadData *p = HXProtocolParser::Read_VideoControlPresetStateData(
        d.getCommPortName(), static_cast<unsigned char>(d.getConnectID()), 0, 0, kTimeout, m_stateTag,
        token->auxValue);
    if (!p)
        m_isSuccess = false;
    sendReadRequest(p, token, &DeviceControllerPresetData::slot_CompletedReadOperEvent, kRead);
}

// Tells the device which scene the following header and chunk reads are about. osdNo must be a
// valid index of m_validSceneList, which the callers see to before they call.
void DeviceControllerPresetData::setPresetIndex(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    const VALID_SCENCE_LIST_T &entry = token->m_validSceneList.at(token->osdNo);
    QByteArray payload(2, '\0');
    // Number first, kind second: preset 4 of kind 0 goes out as 04 00.
    payload[0] = char(entry.sceneNo & 0xFF);
    payload[1] = char(entry.sceneKind & 0xFF);
    PackageRequestWriteData *p = HXProtocolParser::Set_VideoControlPresetIndexData(
        d.getCommPortName(), static_cast<unsigned char>(d.getConnectID()), 0, 0, kTimeout, m_indexTag, false, payload);
    if (!p)
        m_isSuccess = false;
    // The reply comes to the write slot, but the result kind is the read one, since a failed
    // select is a failed read.
    sendWriteRequest(p, token, &DeviceControllerPresetData::slot_CompletedWriteOperEvent, kRead);
}

// The header comes through the same protocol call as the body chunks, so the tag is what tells the
// two replies apart. The 256 here must equal the length the read slot parses with.
void DeviceControllerPresetData::readSelectePresetFuncDescData(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    PackageRequestReadData *p = HXProtocolParser::Read_VideoControlPresetData(
        d.getCommPortName(), static_cast<unsigned char>(d.getConnectID()), 0, 0, kTimeout, m_headerTag, 256);
    if (!p)
        m_isSuccess = false;
    sendReadRequest(p, token, &DeviceControllerPresetData::slot_CompletedReadOperEvent, kRead);
}

void DeviceControllerPresetData::readSelectePresetData(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    // Asks for what is still missing, at most one chunk: a body of 2500 bytes is read as 1024,
    // 1024 and 452. Both callers make sure that something is missing, so the length is at least 1.
    // The read slot parses the reply with this same sendLength.
    token->sendLength = qMin(token->count - token->osdData.size(), int(ChunkLength));
    PackageRequestReadData *p = HXProtocolParser::Read_VideoControlPresetData(
        d.getCommPortName(), static_cast<unsigned char>(d.getConnectID()), 0, 0, kChunkTimeout, m_dataTag,
        token->sendLength);
    if (p)
        p->setIsRegisterAddrSelfIncreasing(false); // every chunk comes from the same stream register
    else
        m_isSuccess = false;
    sendReadRequest(p, token, &DeviceControllerPresetData::slot_CompletedReadOperEvent, kRead);
}

// Sends the pair of preset ids held by the scenes model, the same pair for each device of the
// operation.
void DeviceControllerPresetData::copyPresetData(TampInfo *token)
{
    if (!token)
        return;
    const DeviceBaseInfo &d = token->m_devInfo;
    const QPair<int, int> pair = StateModel::ScenesDataModel::getInstance()->getCopyPresetId();
    QByteArray payload(4, '\0');
    // Each id takes two bytes with the first left zero, so only its low byte travels: the pair (3,
    // 7) becomes 00 03 00 07.
    payload[1] = char(pair.first & 0xFF);
    payload[3] = char(pair.second & 0xFF);
    // To this device only: destination 255 would copy on every device of the link.
    PackageRequestWriteData *p = HXProtocolParser::Set_VideoControlData2RegisterAddr(
        d.getCommPortName(), static_cast<unsigned char>(d.getConnectID()), 0, 0, kTimeout, m_copyTag, false, payload,
        kCopyRegister);
    if (!p)
        m_isSuccess = false;
    sendWriteRequest(p, token, &DeviceControllerPresetData::slot_CompletedWriteOperEvent, kWrite);
}

// Takes the body length and the scene condition out of the header and readies the token for the
// chunks. The token is changed only once both checks have passed. On false the read slot passes
// over this scene and goes on with the next.
bool DeviceControllerPresetData::analyticalFuncDescData(QByteArray header, TampInfo *token)
{
    if (header.isEmpty() || u8(header, 10) != 0xA8)
        return false;
    const quint32 length = u32(header, 0);
    // Compared while still unsigned: 0xFFFFFFFF is refused here, whereas after the cast to int it
    // would be -1 and slip under the limit.
    if (length > quint32(MaxBodyLength)) {
        qWarning() << "[lumeo]::DeviceControllerPresetData: body of" << length << "bytes refused";
        return false;
    }
    token->count = int(length);
    // From here until the scene is decoded m_subCmd holds the scene condition, which
    // analyticalDataPresetData stores in the target.
    token->m_subCmd = int(u8(header, 11));
    // Chunks are appended, so the buffer has to start empty for the size comparison with count to
    // hold.
    token->osdData.clear();
    return true;
}

// Ends the chain of this device: the scenes still waiting in its list are not read. The result is
// appended before the release because it points into the token and the package.
void DeviceControllerPresetData::failRead(TampInfo *token, PackageBase *e)
{
    m_isSuccess = false;
    on_appendResult(CommonType::SYSMDL_DATA_PRESET, false, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo, e,
                    NotifyNone);
    releaseRequest(token, e);
}

// Scene numbers count from 0, so the log names preset 0 as "preset 1". Other kinds are logged with
// their raw number.
void DeviceControllerPresetData::passOverUnreadable(TampInfo *token)
{
    const VALID_SCENCE_LIST_T &entry = token->m_validSceneList.at(token->osdNo);
    const DeviceBaseInfo &d = token->m_devInfo;
    // Nothing of it is known, so a preset is empty here (its Scene Out then clears it on
    // the device).
    qWarning().noquote() << QStringLiteral("[lumeo]::DeviceControllerPresetData: %1 of device %2 (%3, %4) holds no "
                                           "readable scene and is passed over; the other scenes are read")
                                .arg(entry.sceneKind == 0 ? QStringLiteral("preset %1").arg(entry.sceneNo + 1)
                                                          : QStringLiteral("scene %1 of kind %2")
                                                                .arg(entry.sceneNo)
                                                                .arg(entry.sceneKind))
                                .arg(d.getDeviceName())
                                .arg(d.getCommPortName())
                                .arg(d.getConnectID());
    // Only kind 0 has an entry in the preset map. For the other kinds the model keeps what it had.
    if (entry.sceneKind != 0)
        return;
    DeviceBaseInfo dev = d;
    // What an earlier read kept of it is no longer what the device holds.
    if (StateModel::ScenesDataModel::PresetMap *presets =
            StateModel::ScenesDataModel::getInstance()->getPVWDeviceScenesData(deviceModel(dev), dev)) {
        // Carries its number and nothing else, and is not marked available as a decoded scene is.
        StateModel::DeviceScenesData empty;
        empty.setScenesNo(entry.sceneNo);
        presets->insert(entry.sceneNo, empty);
    }
}

// Call it when osdNo stands on the scene just finished and its package has already been deleted.
// After the last scene it deletes the token, so a caller must not touch the token afterwards.
void DeviceControllerPresetData::nextScene(TampInfo *token, bool decode)
{
    // The result is not looked at: a body that does not decode leaves the chain running and the
    // read successful.
    if (decode)
        analyticalData(token);
    ++token->osdNo;
    // The end of the list is where a device's read reports success, once for all its scenes. The
    // package is gone by now, hence the nullptr and the plain delete.
    if (token->osdNo >= token->m_validSceneList.size()) {
        on_appendResult(CommonType::SYSMDL_DATA_PRESET, true, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo,
                        nullptr, NotifyNone);
        delete token;
        return;
    }
    // analyticalData chooses the decoder by m_index, so it has to follow osdNo before the next
    // body arrives.
    token->m_index = token->m_validSceneList.at(token->osdNo).sceneKind;
    token->osdData.clear();
    setPresetIndex(token);
}

// Handles the three read replies of the chain by their tag. Each branch either sends the next
// request or ends the chain, and returns at once, as the token may be gone by then.
void DeviceControllerPresetData::slot_CompletedReadOperEvent(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    // Comes before the first use of the package; once it returns true, neither token nor package
    // is touched here.
    if (dropIfStale(token, e))
        return;
    const QString tag = e->getTag();
    // Without a token or with a tag of another request there is no scene to go on with, so both
    // are released and no result is reported.
    if (!token || (tag != m_stateTag && tag != m_headerTag && tag != m_dataTag)) {
        releaseRequest(token, e);
        return;
    }
    auto *read = dynamic_cast<PackageRequestReadData *>(e);
    if (!e->isPackageSuccess() || !read) {
        failRead(token, e);
        return;
    }
    QByteArray bytes;
    int length = 0;
    if (tag == m_stateTag) {
        if (!HXProtocolParser::Parse_VideoControlPresetStateData(read, token->auxValue, &bytes, &length)) {
            failRead(token, e);
            return;
        }
        // The count never reaches past the pairs the reply holds.
        const int n = qMin(int(u8(bytes, 0)), (bytes.size() - 1) / 2);
        // With a count byte of 5 in a reply of 7 bytes, n is min(5, (7 - 1) / 2) = 3. An empty
        // reply gives (0 - 1) / 2 = 0, so the loop does not run.
        token->m_validSceneList.clear();
        for (int k = 0; k < n; ++k) {
            VALID_SCENCE_LIST_T entry;
            // Pairs start after the count byte: pair 2 has its number in byte 5 and its kind in
            // byte 6.
            entry.sceneNo = int(u8(bytes, 1 + 2 * k));
            entry.sceneKind = int(u8(bytes, 2 + 2 * k));
            token->m_validSceneList.append(entry);
        }
        HXProtocolParser::DeletcPackage(e);
        // A device with no stored scene is a successful read. Leaving here also keeps first() and
        // at() below off an empty list.
        if (token->m_validSceneList.isEmpty()) {
            on_appendResult(CommonType::SYSMDL_DATA_PRESET, true, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo,
                            nullptr, NotifyNone);
            delete token;
            return;
        }
        // Kind and position must be set before the select, because setPresetIndex picks the scene
        // by osdNo.
        token->m_index = token->m_validSceneList.first().sceneKind;
        token->osdNo = 0;
        setPresetIndex(token);
        return;
    }
    if (tag == m_headerTag) {
        if (!HXProtocolParser::Parse_VideoControlScenesData(read, &bytes, 256, &length)) {
            failRead(token, e);
            return;
        }
        HXProtocolParser::DeletcPackage(e);
        if (!analyticalFuncDescData(bytes, token)) {
            // One scene the device cannot give hides none of the others.
            passOverUnreadable(token);
            nextScene(token, false);
            return;
        }
        // Asking for chunks here would send a request for zero bytes.
        if (token->count == 0) {
            nextScene(token); // an empty body: nothing to read
            return;
        }
        readSelectePresetData(token);
        return;
    }
    if (!HXProtocolParser::Parse_VideoControlScenesData(read, &bytes, token->sendLength, &length)) {
        failRead(token, e);
        return;
    }
    // Only one chunk is under way at a time, and the next is requested after this append, so the
    // bytes stay in stream order. The rest is worked out from the real size: a body of 2500 bytes
    // passes 1024 and 2048 and is decoded at 2500.
    token->osdData.append(bytes);
    HXProtocolParser::DeletcPackage(e);
    if (token->osdData.size() < token->count)
        readSelectePresetData(token);
    else
        nextScene(token);
}

// Serves two different chains: the select of a read, which goes on to the header, and the copy,
// which ends here with its result.
void DeviceControllerPresetData::slot_CompletedWriteOperEvent(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    const QString tag = e->getTag();
    if (!token || (tag != m_indexTag && tag != m_copyTag)) {
        releaseRequest(token, e);
        return;
    }
    if (tag == m_indexTag) {
        // A select belongs to the read chain, whatever the last write was.
        if (!e->isPackageSuccess()) {
            failRead(token, e);
            return;
        }
        // The reply to a select carries nothing that is needed; its success alone allows the
        // header to be read.
        HXProtocolParser::DeletcPackage(e);
        readSelectePresetFuncDescData(token);
        return;
    }
    const bool ok = e->isPackageSuccess();
    if (!ok)
        m_isSuccess = false;
    // Reported before the release, since the result uses the device in the token and the package.
    on_appendResult(CommonType::SYSMDL_DATA_PRESET, ok, CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo, e, 9);
    releaseRequest(token, e);
}

// ---- body ------------------------------------------------------------------------

QByteArray DeviceControllerPresetData::blockOf(const QByteArray &body, const FUNC_DESC_INFO_T &entry, bool *inside)
{
    // Summed in 64 bits, because offset and length come from the device and two large ints would
    // overflow.
    const qint64 end = qint64(entry.blockOffset) + qint64(entry.blockLength);
    // Table values of 0x80000000 and above turn negative in an int, so both signs are checked. A
    // block that ends exactly at the end of the body is accepted.
    const bool ok = entry.blockOffset >= 0 && entry.blockLength >= 0 && end <= body.size();
    // Lets a caller tell a block of length 0 from one outside the body, as both return an empty
    // array.
    if (inside)
        *inside = ok;
    return ok ? body.mid(entry.blockOffset, entry.blockLength) : QByteArray();
}

// The body starts with the table size in bytes, followed by entries of 9 bytes: function number
// (1), offset (4), length (4). A size of 27 means three entries, at 2, 11 and 20. Offsets count
// from the start of the body, not from the end of the table.
bool DeviceControllerPresetData::analyticalData(TampInfo *token)
{
    const QByteArray &body = token->osdData;
    const int t = int(u16(body, 0));
    // A size that is no multiple of 9 cannot be a whole table; the scene in the model stays as it
    // was.
    if (t % 9 != 0)
        return false;
    // The list is a member shared by the chains of all devices. It works because it is refilled
    // and used up within one call, without a return to the event loop shown here.
    m_funcDescList.clear();
    for (int i = 0; i < t / 9; ++i) {
        FUNC_DESC_INFO_T entry;
        entry.functionId = int(u8(body, 2 + 9 * i));
        entry.blockOffset = int(u32(body, 3 + 9 * i));
        entry.blockLength = int(u32(body, 7 + 9 * i));
        m_funcDescList.append(entry);
    }
    if (m_funcDescList.isEmpty())
        return false;
    // The kind decides which scene of the model receives the body. A kind without a case is read
    // but not decoded.
    switch (token->m_index) {
    case 0: return analyticalDataPreset(token);
    case 2: return analyticalDataPvw(token);
    case 3: return analyticalDataPgm(token);
    case 4: return analyticalDataFreezePgm(token);
    default: return false;
    }
}

bool DeviceControllerPresetData::analyticalDataPreset(TampInfo *token)
{
    qDebug() << "[lumeo]::DeviceControllerPresetData:analyticalDataPreset " << token->m_index;
    DeviceBaseInfo dev = token->m_devInfo;
    const int no = token->m_validSceneList.at(token->osdNo).sceneNo;
    StateModel::ScenesDataModel::PresetMap *presets =
        StateModel::ScenesDataModel::getInstance()->getPVWDeviceScenesData(deviceModel(dev), dev);
    if (!presets)
        return false;
    // An entry already there is reused, so values whose block is absent from this body survive
    // from the earlier read, apart from those analyticalDataPresetData resets.
    if (!presets->contains(no)) {
        StateModel::DeviceScenesData scene;
        scene.setScenesNo(no);
        presets->insert(no, scene);
    }
    return analyticalDataPresetData(token, (*presets)[no]);
}

bool DeviceControllerPresetData::analyticalDataPvw(TampInfo *token)
{
    qDebug() << "[lumeo]::DeviceControllerPresetData:analyticalDataPvw";
    DeviceBaseInfo dev = token->m_devInfo;
    StateModel::DeviceScenesData *target = getPresetDataPtr(deviceModel(dev), dev, PRESET_EDIT_PVW);
    if (!target)
        return false;
    // Set before the decoding, because the name decoder copies the number from the target.
    target->setScenesNo(token->m_validSceneList.at(token->osdNo).sceneNo);
    return analyticalDataPresetData(token, *target);
}

bool DeviceControllerPresetData::analyticalDataPgm(TampInfo *token)
{
    qDebug() << "[lumeo]::DeviceControllerPresetData:analyticalDataPgm";
    DeviceBaseInfo dev = token->m_devInfo;
    StateModel::DeviceScenesData *target =
        StateModel::ScenesDataModel::getInstance()->getPGMDeviceScenesData(deviceModel(dev), dev);
    if (!target)
        return false;
    target->setScenesNo(token->m_validSceneList.at(token->osdNo).sceneNo);
    return analyticalDataPresetData(token, *target);
}

bool DeviceControllerPresetData::analyticalDataFreezePgm(TampInfo *token)
{
    qDebug() << "[lumeo]::DeviceControllerPresetData:analyticalDataFreezePgm";
    DeviceBaseInfo dev = token->m_devInfo;
    // The target follows the device's current preset edit status instead of being fixed as for
    // kinds 2 and 3.
    StateModel::DeviceScenesData *target = getPresetDataPtr(deviceModel(dev), dev, presetEditStatus(dev));
    if (!target)
        return false;
    // Always 4, whatever number the list gave for this scene.
    target->setScenesNo(4);
    return analyticalDataPresetData(token, *target);
}

// Blocks are decoded in table order, and some decoders use what an earlier block left in the
// target: 14 and 15 use the windows of block 1, and 18 uses the input list of block 16.
bool DeviceControllerPresetData::analyticalDataPresetData(TampInfo *token, StateModel::DeviceScenesData &target)
{
    target.setIsAvailable(true);
    target.setScenesCondition(token->m_subCmd);
    target.setScenesDataLength(token->count);
    // The scene holds the layers and clones its body names, no others: a body without a
    // logo, background or clone block (as after a factory reset) leaves none from an
    // earlier read or from a clone table the device refused.
    target.setOsdControlDataList({});
    target.setLogoControlDataList({});
    target.setBkgControlDataList({});
    target.setWindowCloneInfoList({});
    const QList<FUNC_DESC_INFO_T> table = m_funcDescList;
    // A copy of each entry, since the decoders take it by non-const reference and the table is
    // const.
    for (FUNC_DESC_INFO_T entry : table) {
        // A stop number ends the body wherever its own range points.
        if (entry.functionId == 8 || entry.functionId == 9 || entry.functionId == 10 || entry.functionId >= 20)
            return false;
        bool inside = false;
        blockOf(token->osdData, entry, &inside);
        if (!inside) {
            qWarning() << "[lumeo]::DeviceControllerPresetData: block" << entry.functionId << "at" << entry.blockOffset
                       << "length" << entry.blockLength << "leaves the body of" << token->osdData.size();
            // Only this block is lost; the ones after it are still decoded.
            continue;
        }
        switch (entry.functionId) {
        case 0: analyticalPresetNameData(token, target, entry); break;
        case 18: analyticalAudioData(token, target, entry); break;
        case 19: analytical3DData(token, target, entry); break;
        // Known and left out on purpose of the log line that the default branch writes.
        case 12: break;
        default:
            if (!decodeCodecBlock(token, target, entry))
                qDebug() << "[lumeo]::DeviceControllerPresetData: block" << entry.functionId << "not decoded";
            break;
        }
    }
    // True means that the table was walked to its end, not that each block was decoded.
    return true;
}
