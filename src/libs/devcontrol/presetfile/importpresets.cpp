/*
 * Takes preset containers back in, either by downloading them to the online device or by decoding
 * them into the scenes model when it is offline. A download runs on write completions:
 * setBeginToSend writes the preset's index, slot_CompletedWriteOperEvent answers each success with
 * the next chunk through sendPresetData2hw, and after the last chunk it starts the next pending
 * preset. The token carries one container and its progress from request to request, while
 * m_pendingPresets and m_downloading cover the whole run. Offline, analyticalData checks and
 * parses a container, fills m_funcDescList, and the block decoders work from that list.
 */
#include "importpresets.h"

#include "devicecontrolproxy.h"
#include "exportpresets.h"
#include "orincommontransform.h"
#include "presetnames.h"
#include "tampinfo.h"

#include <devicebookmodel.h>
#include <hxprotocolparser.h>
#include <imagefiledata.h>
#include <outputmosaicinfo.h>
#include <packagebase.h>
#include <resultmodel.h>
#include <scenesdatamodel.h>
#include <scenesnamedata.h>

#include <QtDebug>

using namespace StateModel;

namespace {

ImportPresets *const s_instance = new ImportPresets; // made at load time, never deleted

// Shared by the index write and the data writes of a download, so their results are filed under
// one import type.
const DeviceControllerBase::ResultKind kDownload{ImportPresets::PresetImportType, CommonType::SYSMDL_OPERATE_WRITE,
                                                 NotifyNone};

// Out-of-range reads give 0, so an empty or short block reads as count 0 and the decoders' loops
// do not start. The uchar cast keeps bytes from 0x80 up positive.
int u8(const QByteArray &b, int at)
{
    return at >= 0 && at < b.size() ? int(uchar(b.at(at))) : 0;
}

// Record i of `size` bytes at `start`, or false when it does not lie wholly in the block.
bool recordAt(const QByteArray &block, int start, int size, int i, QByteArray *out)
{
    // Computed in 64 bits, as start and size come from block contents and must not overflow. In a
    // 304-byte window block (start 16, size 48) record 5 ends exactly at 304 and is accepted,
    // while record 6 would end at 352 and is refused.
    const qint64 at = qint64(start) + qint64(size) * i;
    if (size <= 0 || at < 0 || at + size > block.size())
        return false;
    *out = block.mid(int(at), size);
    return true;
}

// Offsets count from the start of the body, not of the container. An entry reaching outside it
// gives an empty block instead of a shortened one, and the decoders then find a count of 0.
QByteArray blockOf(const QByteArray &body, const FUNC_DESC_INFO_TI &entry)
{
    if (entry.blockOffset < 0 || entry.blockLength < 0 || qint64(entry.blockOffset) + entry.blockLength > body.size())
        return QByteArray();
    return body.mid(entry.blockOffset, entry.blockLength);
}

// Must be the offset ExportPresets encodes with, or window and clone records would not read back
// as written.
int kovraOffset(const DeviceBaseInfo &device)
{
    return DeviceBookModel::getInstance()->isDeviceKovra(device) ? OrinCommonTransform::KovraPriorityOffset : 0;
}

CommonType::em_DEVICEMODEL modelOf(const DeviceBaseInfo &device)
{
    return CommonType::em_DEVICEMODEL(OrinCommonTransform::getDeviceModel(device));
}

// Reads a count byte and fixed-size layer records, stopping at the count or at the first record
// that does not fit whole, whichever comes first. With onlySwitchedOn, layers that are off are
// dropped, so the list can be shorter than the count.
QList<ImageControlData> layerRecords(const QByteArray &block, int layerType, bool onlySwitchedOn)
{
    QList<ImageControlData> list;
    QByteArray record;
    for (int i = 0; i < u8(block, 0) && recordAt(block, 1, OrinCommonTransform::OsdControlSize, i, &record); ++i) {
        ImageControlData data;
        data.setOsdType(layerType);
        OrinCommonTransform::osdControlDataFromBytes(record, data);
        if (!onlySwitchedOn || data.osdSwitch())
            list.append(data);
    }
    return list;
}

} // namespace

ImportPresets *ImportPresets::getInstance()
{
    return s_instance;
}

ImportPresets::ImportPresets() = default;

// Replaces m_device, which the sending and decoding methods work on. With an empty group the
// earlier device stays in place and the caller has to stop on false.
bool ImportPresets::takeTargetDevice(bool refresh)
{
    const auto &members = DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData();
    if (members.isEmpty())
        return false;
    m_device = members.first();
    if (refresh)
        DeviceBookModel::getInstance()->getDeviceBaseInfo(m_device);
    return true;
}

// With an empty group both the device and the online flag keep their earlier values.
void ImportPresets::getDeviceInfo()
{
    if (takeTargetDevice(true))
        m_onlineFlag = m_device.getIsOnlineState() ? 1 : 0;
}

// Reports the refusal by log and signal alone; pending presets and the download state are left to
// the caller.
void ImportPresets::reject(int number, PresetContainer::Reject reason)
{
    qWarning() << "ImportPresets: preset" << number << "refused:" << PresetContainer::rejectText(reason);
    emit signal_presetRejected(number, PresetContainer::rejectText(reason));
}

// Returns true when a download was started or, offline, when at least one container was decoded. A
// started download can still fail later; that comes through the result and not the return value.
// Refusals are reported per preset, and the accepted ones go on, except when the set is found to
// be foreign.
bool ImportPresets::release_Default_ScenceData(const QMap<int, QByteArray> &containers)
{
    // Tested before anything else is touched: a running download still uses m_device and
    // m_pendingPresets, which the lines below replace.
    if (m_downloading) {
        // Both downloads would write the same preset-data register.
        qWarning() << "ImportPresets: a preset download is still running; import refused";
        for (auto it = containers.cbegin(); it != containers.cend(); ++it)
            emit signal_presetRejected(it.key(), QStringLiteral("a preset download is still running"));
        return false;
    }
    if (!takeTargetDevice(true))
        return false;
    // Only the target answers, so it alone makes up the result bookkeeping.
    setDevDataList({m_device});
    m_pendingPresets.clear();
    m_onlineFlag = m_device.getIsOnlineState() ? 1 : 0;

    if (!m_onlineFlag) {
        bool any = false;
        // The call stands left of `||` on purpose: the other way round, the first success would
        // short-circuit and the remaining containers would not be decoded.
        for (auto it = containers.cbegin(); it != containers.cend(); ++it)
            any = analyticalData(it.value(), it.key()) || any;
        return any;
    }

    // Preset numbers run from 0 to limit - 1; the PVW and PGM keys lie outside this rule and are
    // let through by name below.
    const int limit = DeviceBookModel::getInstance()->getPresetLimit(m_device);
    bool foreign = false;
    for (auto it = containers.cbegin(); it != containers.cend(); ++it) {
        PresetContainer::Reject r = PresetContainer::Reject::None;
        if (PresetContainer::isUnavailable(it.value())) {
            // An unavailable preset goes down as its 256 zeros: it clears the preset.
            if (it.key() != PresetContainer::KeyPvw && it.key() != PresetContainer::KeyPgm
                && (it.key() < 0 || it.key() >= limit))
                r = PresetContainer::Reject::Key;
        } else {
            r = PresetContainer::check(it.value(), it.key(), limit, m_device);
            // Remembered across the whole loop, because one wrong model or version condemns the
            // presets already accepted as well as those still to come.
            foreign = foreign || r == PresetContainer::Reject::Model || r == PresetContainer::Reject::Version;
        }
        if (r == PresetContainer::Reject::None)
            m_pendingPresets.insert(it.key(), it.value());
        else
            reject(it.key(), r);
    }
    if (foreign) {
        // A set made on another model or protocol is not this device's: its empty presets
        // would clear presets here, and its others are refused.
        qWarning() << "ImportPresets:" << m_pendingPresets.size() << "preset(s) of a set the device refuses not sent";
        m_pendingPresets.clear();
    }
    // An empty input returns false without a result, as nothing was asked for; a set of which
    // nothing is left to send reports a failure.
    if (m_pendingPresets.isEmpty()) {
        m_isSuccess = false;
        if (!containers.isEmpty())
            on_appendResult(PresetImportType, false, CommonType::SYSMDL_OPERATE_WRITE, &m_device, nullptr, NotifyNone);
        return false;
    }
    m_serverProxy = DevControl::serverProxy();
    // Has to be set before the first send: setBeginToSend can fail at once, and failDownload then
    // clears the flag. Set afterwards, it would stay true with no download running and block later
    // imports.
    m_downloading = true;
    // The map is sorted, so presets go out in ascending key order.
    const int first = m_pendingPresets.firstKey();
    setBeginToSend(m_pendingPresets.first(), first, PresetContainer::kindOfKey(first));
    return true;
}

// Opens one preset: tells the device which slot the following data is for. The data itself waits
// in the token until this write is confirmed. Each preset gets a token of its own.
void ImportPresets::setBeginToSend(const QByteArray &container, int number, int kind)
{
    TampInfo *token = createToken(m_device);
    // Copied before anything can fail: `container` refers to an entry of m_pendingPresets, which
    // failDownload clears.
    token->auxData = container;
    token->m_index = number;
    token->auxValue = kind;
    QByteArray index(2, '\0');
    // PVW and PGM have no number of their own, so byte 0 is 0 for them and the kind in byte 1
    // tells them apart.
    index[0] = char(kind == PresetContainer::KindPreset ? (number & 0xFF) : 0);
    index[1] = char(kind);
    PackageRequestWriteData *request = HXProtocolParser::Set_VideoControlPresetIndexData(
        m_device.getCommPortName(), static_cast<unsigned char>(m_device.getConnectID()), 0, 0, DefaultTimeoutMs,
        m_indexTag, false, index);
    // A request that could not be built or a missing proxy would bring no completion, so the run
    // is ended here instead of waiting for one.
    if (!request || !m_serverProxy) {
        failDownload(token, request);
        return;
    }
    sendWriteRequest(request, token, &ImportPresets::slot_CompletedWriteOperEvent, kDownload);
}

// Sends the next piece of the token's container. With a chunk size of 1000, a 2500-byte container
// goes as 1000, 1000 and 500; a rest of exactly one chunk takes the second branch and ends the
// transfer. m_doneBytes moves when a chunk is handed over, not when it is confirmed, so a failed
// chunk cannot be resumed from it. It must not exceed the total, or the unsigned remainder would
// wrap.
void ImportPresets::sendPresetData2hw(TampInfo *token)
{
    const quint64 total = quint64(token->auxData.size());
    const quint64 remaining = total - token->m_doneBytes;
    QByteArray chunk;
    if (remaining > quint64(m_chunkSize)) {
        chunk = token->auxData.mid(int(token->m_doneBytes), m_chunkSize);
        token->m_doneBytes += quint64(m_chunkSize);
        token->m_dataSendLen = m_chunkSize;
    } else {
        chunk = token->auxData.mid(int(token->m_doneBytes));
        token->m_dataSendLen = int(remaining);
        token->m_doneBytes = total;
    }
    token->auxValue1 += token->m_dataSendLen;
    // Addressed through the token and not m_device, which getDeviceInfo may replace between two
    // chunks.
    const DeviceBaseInfo &d = token->m_devInfo;
    PackageRequestWriteData *request = HXProtocolParser::Set_VideoControlSendPresetData2hw(
        d.getCommPortName(), static_cast<unsigned char>(d.getConnectID()), DefaultTimeoutMs, m_dataTag, chunk);
    if (!request || !m_serverProxy) {
        failDownload(token, request);
        return;
    }
    request->setIsRegisterAddrSelfIncreasing(false); // every frame goes to the same stream register
    sendWriteRequest(request, token, &ImportPresets::slot_CompletedWriteOperEvent, kDownload);
}

// Gives up the whole run, not just the preset at hand; nothing is sent to undo presets already
// downloaded. Either argument may be null. The log comes first because the count it prints, which
// includes the failing preset, is gone after the clear.
void ImportPresets::failDownload(TampInfo *token, PackageBase *request)
{
    qWarning() << "ImportPresets: download of preset" << (token ? token->m_index : -1) << "failed;"
               << m_pendingPresets.size() << "preset(s) not sent";
    // Emptied before endDownload emits its signal: a directly connected slot may start a new
    // import, whose pending presets a later clear would wipe.
    m_pendingPresets.clear();
    endDownload();
    m_isSuccess = false;
    on_appendResult(PresetImportType, false, CommonType::SYSMDL_OPERATE_WRITE, token ? &token->m_devInfo : &m_device,
                    request, NotifyNone);
    // Comes last, as the result above still reads the token's device and the request.
    releaseRequest(token, request);
}

// Drives the download, one step per confirmed write. On steps that go on with the same preset just
// the package is deleted, since the token moves on to the next request; when a preset is finished
// or fails, token and request are released together.
void ImportPresets::slot_CompletedWriteOperEvent(void *, PackageBase *request)
{
    TampInfo *token = tokenOf(request);
    if (!token) {
        HXProtocolParser::DeletcPackage(request);
        return;
    }
    // After true, neither token nor request may be used again.
    if (dropIfStale(token, request))
        return;
    if (!request->isPackageSuccess()) {
        failDownload(token, request);
        return;
    }
    const QString tag = request->getTag();
    // The device has accepted the index, so the data may start: progress is reset and the first
    // chunk sent.
    if (tag == m_indexTag) {
        token->m_doneBytes = 0;
        token->m_totalBytes = quint64(token->auxData.size());
        HXProtocolParser::DeletcPackage(request);
        sendPresetData2hw(token);
        return;
    }
    if (tag != m_dataTag) {
        // Not a request of the download: the download's token stays with it.
        HXProtocolParser::DeletcPackage(request);
        return;
    }
    // sendPresetData2hw sets done equal to total with the last chunk, so the confirmation of that
    // chunk falls through to the completion below.
    if (token->m_doneBytes < token->m_totalBytes) {
        HXProtocolParser::DeletcPackage(request);
        sendPresetData2hw(token);
        return;
    }
    // Removed once its last chunk is confirmed, so until then a failure still counts this preset
    // as not sent. The next one starts with its own token, and the success result is sent once,
    // after the last preset.
    m_pendingPresets.remove(token->m_index);
    if (!m_pendingPresets.isEmpty()) {
        const int next = m_pendingPresets.firstKey();
        setBeginToSend(m_pendingPresets.first(), next, PresetContainer::kindOfKey(next));
    } else {
        endDownload();
        on_appendResult(PresetImportType, true, CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo, nullptr,
                        NotifyNone);
    }
    releaseRequest(token, request);
}

void ImportPresets::endDownload()
{
    // Cleared before the signal, so a slot that reacts by importing again is not refused as busy.
    m_downloading = false;
    // Before the result: what it sets off (the main window's sync) comes after the end.
    emit signal_downloadEnded();
}

// Decodes one container into the scenes model without sending anything. The kind found in the
// container, not the number, selects the target scene. m_funcDescList is set first because the
// decoders read it as shared state; it describes the latest container that passed the check.
bool ImportPresets::analyticalData(const QByteArray &container, int number)
{
    if (!takeTargetDevice(false))
        return false;
    PresetContainer::Parsed parsed;
    const PresetContainer::Reject r = PresetContainer::check(
        container, number, DeviceBookModel::getInstance()->getPresetLimit(m_device), m_device, &parsed);
    if (r != PresetContainer::Reject::None) {
        reject(number, r);
        return false;
    }
    m_funcDescList = parsed.entries;
    switch (parsed.kind) {
    case PresetContainer::KindPreset: return analyticalDataPreset(parsed.body, number);
    case PresetContainer::KindPvw: return analyticalDataPvw(parsed.body, number);
    case PresetContainer::KindPgm: return analyticalDataPgm(parsed.body, number);
    default: return false;
    }
}

// Decodes into a copy and then puts it back under its number. If the preset exists, parts without
// a block in the container keep their values; a missing preset starts from a default scene.
bool ImportPresets::analyticalDataPreset(const QByteArray &body, int number)
{
    ScenesDataModel::PresetMap *presets =
        ScenesDataModel::getInstance()->getPVWDeviceScenesData(modelOf(m_device), m_device);
    if (!presets)
        return false;
    DeviceScenesData scene = presets->value(number);
    // Set before decoding, as the name decoder takes the scene number from here.
    scene.setScenesNo(number);
    if (!analyticalDataPresetData(body, scene))
        return false;
    presets->insert(number, scene);
    return true;
}

// Overlays the container on a copy of the edit scene, so blocks it lacks leave the current values
// alone. Without an edit scene nothing is stored, and the call still returns true.
bool ImportPresets::analyticalDataPvw(const QByteArray &body, int number)
{
    Q_UNUSED(number)
    DeviceScenesData *target = getPresetDataPtr(modelOf(m_device), m_device, PRESET_EDIT_PVW);
    if (!target)
        return true;
    DeviceScenesData scene = *target;
    if (!analyticalDataPresetData(body, scene))
        return false;
    *target = scene;
    return true;
}

// Works as analyticalDataPvw does, on the PGM scene.
bool ImportPresets::analyticalDataPgm(const QByteArray &body, int number)
{
    Q_UNUSED(number)
    DeviceScenesData *target = ScenesDataModel::getInstance()->getPGMDeviceScenesData(modelOf(m_device), m_device);
    if (!target)
        return true;
    DeviceScenesData scene = *target;
    if (!analyticalDataPresetData(body, scene))
        return false;
    *target = scene;
    return true;
}

// Decodes the blocks in list order. Order matters: the window extension and clone decoders look at
// the windows already in the scene, so the window block has to come before them. Afterwards a
// successful preset read is announced for the device through ResultModel.
bool ImportPresets::analyticalDataPresetData(const QByteArray &body, DeviceScenesData &scene)
{
    scene.setIsAvailable(true);
    scene.setScenesDataLength(body.size());
    // The OSD decoder updates this list instead of replacing it, so earlier layers have to be
    // emptied out first.
    scene.setOsdControlDataList({});
    for (const FUNC_DESC_INFO_TI &entry : qAsConst(m_funcDescList)) {
        switch (entry.functionId) {
        case PRESET_FUNC_NAME: analyticalPresetNameData(body, scene, entry); break;
        case PRESET_FUNC_WINDOW: analyticalWindowData(body, scene, entry); break;
        case PRESET_FUNC_CROP: analyticalCropData(body, scene, entry); break;
        case PRESET_FUNC_WINDOW_QUALITY: analyticalColorData(body, scene, entry); break;
        case PRESET_FUNC_OSD: analyticalOsdData(body, scene, entry); break;
        case PRESET_FUNC_TEXT: analyticalTextData(body, scene, entry); break;
        case PRESET_FUNC_LOGO: analyticalLogoData(body, scene, entry); break;
        case PRESET_FUNC_BKG: analyticalBkgData(body, scene, entry); break;
        case PRESET_FUNC_AUX: analyticalAuxData(body, scene, entry); break;
        case PRESET_FUNC_WINDOW_EX: analyticalWindowExtData(body, scene, entry); break;
        case PRESET_FUNC_WINDOW_CLONE: analyticalWindowCloneData(body, scene, entry); break;
        default:
            // Written by exporters but without a decoder here (11, 16-19), or unknown:
            // passed over by its map entry.
            qDebug() << "ImportPresets: block" << entry.functionId << "skipped";
            break;
        }
    }
    st_ResultData result;
    result.dataType = CommonType::SYSMDL_DATA_PRESET;
    result.success = true;
    result.operationType = CommonType::SYSMDL_OPERATE_READ;
    result.device = m_device;
    result.notifyType = NotifyNone;
    ResultModel::getInstance()->on_notifyResult(true, {result});
    return true;
}

// Trusts the length byte no further than the block reaches: a length of 10 in a 6-byte block gives
// 5 bytes. A length of 0 leaves the scene's name as it is. The raw bytes are kept beside the
// decoded text.
void ImportPresets::analyticalPresetNameData(const QByteArray &body, DeviceScenesData &scene,
                                             const FUNC_DESC_INFO_TI &entry)
{
    const QByteArray block = blockOf(body, entry);
    const int n = qMin(u8(block, 0), qMax(0, block.size() - 1));
    if (n == 0)
        return;
    const QByteArray bytes = block.mid(1, n);
    ScenesNameData name;
    name.setRename(PresetNames::decode(m_device, bytes));
    name.setUnicode(bytes);
    name.setUnicodeLength(n);
    name.setScenesNo(scene.getScenesNo());
    scene.setRenameScenes(name);
}

// Reads back the layout of CreatWindowData. A 304-byte block has room for 6 records; with a total
// of 3 in byte 0 just the first three are read, and the scene's window list is replaced by those
// three.
void ImportPresets::analyticalWindowData(const QByteArray &body, DeviceScenesData &scene,
                                         const FUNC_DESC_INFO_TI &entry)
{
    const QByteArray block = blockOf(body, entry);
    // The window total of byte 0 (byte 1 is not read), but never more records than the
    // block holds or the device allows; window i is numbered i.
    const int count = qMin(u8(block, 0), qMin(qMax(0, (block.size() - 16) / 48), ExportPresets::windowLimit(m_device)));
    QList<StitchingWindow> windows;
    QByteArray record;
    for (int i = 0; i < count && recordAt(block, 16, 48, i, &record); ++i) {
        StitchingWindow w;
        w.setWindowNum(i);
        OrinCommonTransform::windowInfoFromByteData(&w, record, kovraOffset(m_device));
        windows.append(w);
    }
    scene.setWindowsList(windows);
}

// The record step comes from the signal count carried in the block, not from the reduced one. With
// 4 signals on a ZW38 device, records still lie 16 x 4 + 4 = 68 bytes apart, while the crop and
// the scene are given 3. Stepping by the reduced count would misplace the records after the first.
void ImportPresets::analyticalCropData(const QByteArray &body, DeviceScenesData &scene,
                                       const FUNC_DESC_INFO_TI &entry)
{
    const QByteArray block = blockOf(body, entry);
    const int c = u8(block, 0);
    const int s = u8(block, 1);
    const int mode = u8(block, 2);
    auto *book = DeviceBookModel::getInstance();
    // These models store one signal less than the block carries (kept for the files
    // they already wrote); never below zero.
    const int stored = (book->isDeviceZW38(m_device) || book->isDevice4KQuarn(m_device)) ? qMax(0, s - 1) : s;
    QList<FrmInputSourceCrop> crops;
    QByteArray record;
    for (int i = 0; i < c && recordAt(block, 16, 16 * s + 4, i, &record); ++i) {
        FrmInputSourceCrop crop;
        crop.setWorkModeType(DeviceWorksModeType(mode));
        crop.setSignalCount(stored);
        OrinCommonTransform::bytesToFrmInputSourceCrop(&crop, record, {}, VERSION_0);
        crops.append(crop);
    }
    scene.setISourceCount(stored);
    scene.setInputSourceCrop(crops);
}

// A count byte and 20-byte records. Each entry is told the count from the block, even if the block
// ends before that many records.
void ImportPresets::analyticalColorData(const QByteArray &body, DeviceScenesData &scene,
                                        const FUNC_DESC_INFO_TI &entry)
{
    const QByteArray block = blockOf(body, entry);
    const int n = u8(block, 0);
    QList<WindowImageQualityData> list;
    QByteArray record;
    for (int i = 0; i < n && recordAt(block, 1, 20, i, &record); ++i) {
        WindowImageQualityData q;
        q.setMaxWindowCount(n);
        OrinCommonTransform::bytesToImageWindowQualityAdjustment(&q, record);
        list.append(q);
    }
    scene.setWindowsQuality(list);
}

// Keeps just the last record, switched on or not; without records the OSD list stays empty as
// analyticalDataPresetData left it.
void ImportPresets::analyticalOsdData(const QByteArray &body, DeviceScenesData &scene,
                                      const FUNC_DESC_INFO_TI &entry)
{
    const QList<ImageControlData> list = layerRecords(blockOf(body, entry), 0, false);
    if (!list.isEmpty()) {
        ImageControlData last = list.last();
        scene.updateOsdControlData(last, true);
    }
}

void ImportPresets::analyticalTextData(const QByteArray &body, DeviceScenesData &scene,
                                       const FUNC_DESC_INFO_TI &entry)
{
    // The writer's layout: a count and 64-byte layer records; into the text layers.
    scene.setTextControlDataList(layerRecords(blockOf(body, entry), 1, true));
}

// Switched-off layers are dropped, so a block with one logo that is off empties the scene's logo
// list.
void ImportPresets::analyticalLogoData(const QByteArray &body, DeviceScenesData &scene,
                                       const FUNC_DESC_INFO_TI &entry)
{
    scene.setLogoControlDataList(layerRecords(blockOf(body, entry), 3, true));
}

// Same rule as for logos: the list is replaced, and layers that are off do not enter it.
void ImportPresets::analyticalBkgData(const QByteArray &body, DeviceScenesData &scene,
                                      const FUNC_DESC_INFO_TI &entry)
{
    scene.setBkgControlDataList(layerRecords(blockOf(body, entry), 4, true));
}

// Records start behind a 16-byte head, and the count comes from byte 0. An empty or unreadable
// block clears the scene's list.
void ImportPresets::analyticalAuxData(const QByteArray &body, DeviceScenesData &scene,
                                      const FUNC_DESC_INFO_TI &entry)
{
    const QByteArray block = blockOf(body, entry);
    QList<TeleprompterInfo> list;
    QByteArray record;
    for (int i = 0; i < u8(block, 0) && recordAt(block, 16, 48, i, &record); ++i) {
        TeleprompterInfo aux;
        OrinCommonTransform::auxInfoFromByteData(aux, record);
        list.append(aux);
    }
    scene.setAuxInfoList(list);
}

// The block has no count, so the scene's current windows set how many records are read; padding
// records beyond them are ignored. Record i belongs to the i-th window in the list and takes over
// that window's number. The results are merged into the existing windows, not put in their place.
void ImportPresets::analyticalWindowExtData(const QByteArray &body, DeviceScenesData &scene,
                                            const FUNC_DESC_INFO_TI &entry)
{
    const QByteArray block = blockOf(body, entry);
    QList<StitchingWindow> current;
    scene.getWindowsList(current);
    QList<StitchingWindow> ext;
    QByteArray record;
    for (int i = 0; i < current.size() && recordAt(block, 0, 128, i, &record); ++i) {
        StitchingWindow w;
        w.setWindowNum(current.at(i).getWindowNum());
        OrinCommonTransform::windowExInfoFromByteData(&w, record);
        // Set again after decoding, so the number stays the scene's whatever the decoder did to
        // it.
        w.setWindowNum(current.at(i).getWindowNum());
        ext.append(w);
    }
    scene.updateWindowExInfo(ext);
}

// Reads the clones, then settles the mirror direction from the geometry. The source windows are
// looked up in the scene, so the window block has to be decoded already.
void ImportPresets::analyticalWindowCloneData(const QByteArray &body, DeviceScenesData &scene,
                                              const FUNC_DESC_INFO_TI &entry)
{
    const QByteArray block = blockOf(body, entry);
    QList<WindowCloneInfo> clones;
    QByteArray record;
    for (int i = 0; i < u8(block, 0) && recordAt(block, 1, 32, i, &record); ++i) {
        WindowCloneInfo clone;
        OrinCommonTransform::windowCloneInfoFromByteData(clone, record, kovraOffset(m_device));
        // Copies keep their type; the others are judged by position. A source at x 0 with a clone
        // starting at 1920 is a right mirror; a clone starting at or left of its source's x is a
        // left one. When the source window is not found, right is used.
        if (clone.cloneType() != CommonType::EM_WINDOW_CLONE_COPY) {
            StitchingWindow source;
            if (scene.getWindowDataInfo(source, clone.orgWindowId()) && source.getLocation().x() < clone.startX())
                clone.setCloneType(CommonType::EM_WINDOW_CLONE_MIRROR_RIGHT);
            else if (scene.getWindowDataInfo(source, clone.orgWindowId()))
                clone.setCloneType(CommonType::EM_WINDOW_CLONE_MIRROR_LEFT);
            else
                clone.setCloneType(CommonType::EM_WINDOW_CLONE_MIRROR_RIGHT);
        }
        clones.append(clone);
    }
    scene.setWindowCloneInfoList(clones);
}
