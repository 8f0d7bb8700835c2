/*
 * Reads the presets of each device into the scenes model, or clears the presets listed there, as a
 * chain of requests in which every reply triggers the next request. A read runs from the state
 * block to select and read for each preset in use, then to the take scene in work mode 1.
 * slot_CompletedOperEvent drives all of it, telling the steps apart by the tag of the package. The
 * token carries the chain's place: m_indexList holds the presets, osdNo the position in that list
 * and m_index the preset number. Variants change the course through virtual hooks, and report
 * closes a chain.
 */
#include "devicecontrollerscenedata.h"

#include "globalscenehelpers.h"
#include "orincommontransform.h"

#include <devicebookmodel.h>
#include <QDebug>
#include <osd.h>
#include <scenesdatamodel.h>
#include <stitchingwindow.h>

using namespace GlobalScene;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int kTimeout = 40000;
constexpr int kSceneTimeout = 400000;
constexpr int kClearTimeout = 10000;
// In the clear list this value, standing alone, means every preset of the device. Next to other
// entries it is taken as a plain preset number.
constexpr int kAllPresets = 254;

// Record i of `size` bytes at `start` of the block [base, base + length) of `reply`.
bool recordIn(const QByteArray &reply, int base, quint32 length, qint64 start, int size, int i, QByteArray *out)
{
    // Computed in 64 bits, so that a large offset from the reply cannot wrap into range. With base
    // 4, length 100 and 48-byte records from start 50, record 0 covers 50 to 98 and fits below the
    // end at 104; record 1 would end at 146 and is refused.
    const qint64 at = start + qint64(size) * i;
    // The block ends where its length says or where the reply stops, whichever comes first, so a
    // length larger than the reply gives no extra records.
    const qint64 end = qMin<qint64>(qint64(base) + qint64(length), reply.size());
    if (at < base || at + size > end)
        return false;
    *out = reply.mid(int(at), size);
    return true;
}

} // namespace

DeviceControllerSceneData::DeviceControllerSceneData(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
{
}

// Common end of read and clear chains. m_isSuccess is shared by all devices of the run and is only
// ever lowered here, so one failed device marks the whole run. The order matters: chainEnded and
// the result entry still use the token, so the release comes last. The package may be null when
// the caller has already deleted it.
void DeviceControllerSceneData::report(TampInfo *token, PackageBase *e, bool success,
                                       CommonType::em_SYSMDL_OPERATE_TYPE operation)
{
    if (!success)
        m_isSuccess = false;
    if (token)
        chainEnded(token);
    on_appendResult(CommonType::SYSMDL_DATA_PRESET, success, operation, &token->m_devInfo, success ? nullptr : e,
                    notifyType());
    releaseRequest(token, e);
}

void DeviceControllerSceneData::readDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        // Must come before the first send, so that a variant's state for this chain exists by the
        // time a reply is handled.
        chainStarted(token);
        readSceneState(token);
    }
}

void DeviceControllerSceneData::writeDeviceInfo(int)
{
    const QList<int> clear = StateModel::ScenesDataModel::getInstance()->getClearPresetIdList();
    for (const DeviceBaseInfo &device : devDataList()) {
        // A fresh copy per device, because the "all" entry expands to a limit that differs between
        // devices. With a limit of 3 the list 254 becomes 0, 1, 2.
        QList<int> ids = clear;
        if (ids.size() == 1 && ids.first() == kAllPresets) {
            ids.clear();
            const int limit = StateModel::DeviceBookModel::getInstance()->getPresetLimit(device);
            for (int n = 0; n < limit; ++n)
                ids.append(n);
        }
        if (ids.isEmpty()) {
            // Nothing to clear is nothing done.
            m_isSuccess = false;
            // No token exists yet at this point, so the failure is posted directly instead of
            // through report.
            postFailure(device, {CommonType::SYSMDL_DATA_PRESET, CommonType::SYSMDL_OPERATE_WRITE, notifyType()});
            continue;
        }
        TampInfo *token = createToken(device);
        token->m_indexList = ids;
        token->osdNo = 0;
        clearPresetData(token);
    }
}

void DeviceControllerSceneData::readSceneState(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    PackageRequestReadData *p = HXProtocolParser::Read_VideoControlScenesStateData(
        d.getCommPortName(), static_cast<unsigned char>(d.getConnectID()), 0, 0, kTimeout, m_stateTag);
    if (!p)
        m_isSuccess = false;
    sendReadRequest(p, token, &DeviceControllerSceneData::slot_CompletedOperEvent,
                    {CommonType::SYSMDL_DATA_PRESET, CommonType::SYSMDL_OPERATE_READ, notifyType()});
}

// Selects the preset that the following read returns; the device has one read address for all of
// them. The number goes into byte 0 and again, low byte first, into bytes 2 and 3: preset 5 gives
// 05 00 05 00. m_selectLength must therefore be at least 4.
void DeviceControllerSceneData::setSceneIndex(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    const int n = token->m_indexList.at(token->osdNo);
    QByteArray payload(m_selectLength, '\0');
    payload[0] = char(n & 0xFF);
    payload[2] = char(n & 0xFF);
    payload[3] = char((n >> 8) & 0xFF);
    PackageRequestWriteData *p = HXProtocolParser::Set_VideoControlScenesData(
        d.getCommPortName(), static_cast<unsigned char>(d.getConnectID()), 0, 0, kTimeout, m_selectTag, false, payload);
    if (!p)
        m_isSuccess = false;
    // A write request, but recorded as a read operation, because selecting is only a step of the
    // read chain.
    sendWriteRequest(p, token, &DeviceControllerSceneData::slot_CompletedOperEvent,
                     {CommonType::SYSMDL_DATA_PRESET, CommonType::SYSMDL_OPERATE_READ, notifyType()});
}

void DeviceControllerSceneData::readSelecteSceneInfo(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    // Queued like every completion: a send failing on this thread must not block it.
    PackageRequestReadData *p = HXProtocolParser::Read_VideoControlScenesData(
        d.getCommPortName(), static_cast<unsigned char>(d.getConnectID()), 0, 0, kSceneTimeout, m_sceneTag,
        SceneReadLength);
    if (!p)
        m_isSuccess = false;
    sendReadRequest(p, token, &DeviceControllerSceneData::slot_CompletedOperEvent,
                    {CommonType::SYSMDL_DATA_PRESET, CommonType::SYSMDL_OPERATE_READ, notifyType()});
}

void DeviceControllerSceneData::readTakeSceneInfo(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    PackageRequestReadData *p = HXProtocolParser::Read_VideoControlTakeScenesData(
        d.getCommPortName(), static_cast<unsigned char>(d.getConnectID()), 0, 0, kSceneTimeout, m_takeTag,
        SceneReadLength);
    if (!p)
        m_isSuccess = false;
    sendReadRequest(p, token, &DeviceControllerSceneData::slot_CompletedOperEvent,
                    {CommonType::SYSMDL_DATA_PRESET, CommonType::SYSMDL_OPERATE_READ, notifyType()});
}

void DeviceControllerSceneData::clearPresetData(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    // Keeps the preset number in step with the list position; the slot advances osdNo alone and
    // relies on this line for m_index.
    token->m_index = token->m_indexList.at(token->osdNo);
    // Sent whether or not the model holds the preset: the device may hold one the model lacks.
    QByteArray payload(6, '\0');
    payload[0] = char(token->m_index & 0xFF);
    // Clearing goes through the same call as selecting, and byte 1 is what differs: 1 here, 0 in
    // setSceneIndex. Preset 5 is sent as 05 01 05 00 00 00.
    payload[1] = char(0x01);
    payload[2] = char(token->m_index & 0xFF);
    PackageRequestWriteData *p = HXProtocolParser::Set_VideoControlScenesData(
        d.getCommPortName(), static_cast<unsigned char>(d.getConnectID()), 0, 0, kClearTimeout, m_clearTag, false,
        payload);
    if (!p)
        m_isSuccess = false;
    sendWriteRequest(p, token, &DeviceControllerSceneData::slot_CompletedOperEvent,
                     {CommonType::SYSMDL_DATA_PRESET, CommonType::SYSMDL_OPERATE_WRITE, notifyType()});
}

StateModel::DeviceScenesData *DeviceControllerSceneData::presetTarget(TampInfo *token, int preset)
{
    DeviceBaseInfo dev = token->m_devInfo;
    StateModel::ScenesDataModel::PresetMap *presets =
        StateModel::ScenesDataModel::getInstance()->getPVWDeviceScenesData(deviceModel(dev), dev);
    if (!presets)
        return nullptr;
    // The index operator creates the entry if the model has none for this preset yet, so the
    // pointer is null only when the device has no preset map.
    return &(*presets)[preset];
}

bool DeviceControllerSceneData::decodePreset(TampInfo *token, const QByteArray &reply,
                                             StateModel::DeviceScenesData *scene)
{
    int unused = 0;
    // analyticalData is virtual, so a variant with another block layout can replace just the
    // decoding and keep the chain.
    return analyticalData(reply, token->m_devInfo, scene, unused);
}

void DeviceControllerSceneData::slot_CompletedOperEvent(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    // A copy, since the package is deleted in several branches below.
    const QString tag = e->getTag();
    if (!token || (tag != m_stateTag && tag != m_selectTag && tag != m_sceneTag && tag != m_takeTag
                   && tag != m_clearTag)) {
        releaseRequest(token, e);
        return;
    }
    const auto read = CommonType::SYSMDL_OPERATE_READ;
    if (tag == m_clearTag) {
        // Counts the preset just answered, then looks at the outcome. The first failure ends the
        // chain: with the list 2, 5, 9 and a failure on 5, preset 2 stays cleared and 9 is never
        // sent.
        ++token->osdNo;
        if (!e->isPackageSuccess()) {
            report(token, e, false, CommonType::SYSMDL_OPERATE_WRITE);
            return;
        }
        if (token->osdNo < token->m_indexList.size()) {
            HXProtocolParser::DeletcPackage(e);
            clearPresetData(token);
            return;
        }
        report(token, e, true, CommonType::SYSMDL_OPERATE_WRITE);
        return;
    }
    // A failed request ends the whole read chain, and later presets are not asked for. This
    // differs from a preset that arrives but does not decode, which is noted while the chain goes
    // on.
    if (!e->isPackageSuccess()) {
        report(token, e, false, read);
        return;
    }
    if (tag == m_selectTag) {
        HXProtocolParser::DeletcPackage(e);
        readSelecteSceneInfo(token);
        return;
    }
    auto *pkg = dynamic_cast<PackageRequestReadData *>(e);
    QByteArray bytes;
    int length = 0;
    if (tag == m_stateTag) {
        if (!pkg || !HXProtocolParser::Parse_VideoControlScenesStateData(pkg, &bytes, &length)) {
            report(token, e, false, read);
            return;
        }
        // One byte per preset, and only the value 1 counts as in use. Bytes 1, 0, 0, 1 followed by
        // zeros give the list 0, 3.
        token->m_indexList.clear();
        for (int i = 0; i < 16; ++i)
            if (u8(bytes, i) == 1)
                token->m_indexList.append(i);
        // A device without presets is a valid result, not a failure. chainSucceeded still runs, so
        // that a variant can store the empty outcome.
        if (token->m_indexList.isEmpty()) {
            chainSucceeded(token);
            report(token, e, true, read);
            return;
        }
        // m_index and osdNo must name the same preset: setSceneIndex sends the one at osdNo, while
        // the reply is stored under m_index.
        token->m_index = token->m_indexList.first();
        token->osdNo = 0;
        HXProtocolParser::DeletcPackage(e);
        setSceneIndex(token);
        return;
    }
    if (!pkg || !HXProtocolParser::Parse_VideoControlScenesData(pkg, &bytes, SceneReadLength, &length)) {
        report(token, e, false, read);
        return;
    }
    if (tag == m_takeTag) {
        DeviceBaseInfo dev = token->m_devInfo;
        if (StateModel::DeviceScenesData *pgm =
                StateModel::ScenesDataModel::getInstance()->getPGMDeviceScenesData(deviceModel(dev), dev)) {
            int unused = 0;
            analyticalDataTake(bytes, dev, pgm, unused);
        }
        // auxFlag was set if an earlier preset did not decode, so the device is reported as failed
        // even though its take scene arrived.
        report(token, e, !token->auxFlag, read);
        return;
    }
    // A preset of the chain.
    HXProtocolParser::DeletcPackage(e);
    StateModel::DeviceScenesData *scene = presetTarget(token, token->m_index);
    if (scene) {
        // Set here because analyticalData fills only the condition and the lists; the take decoder
        // sets its number and availability itself.
        scene->setScenesNo(token->m_index);
        scene->setIsAvailable(true);
    }
    if (!scene || !decodePreset(token, bytes, scene)) {
        qWarning() << "preset" << token->m_index << "of" << token->m_devInfo.getCommPortName()
                   << int(token->m_devInfo.getConnectID()) << "did not decode";
        m_isSuccess = false;
        token->auxFlag = true; // this device's data is not whole
    }
    ++token->osdNo;
    if (token->osdNo < token->m_indexList.size()) {
        token->m_index = token->m_indexList.at(token->osdNo);
        setSceneIndex(token);
        return;
    }
    if (readsTakeScene() && deviceWorkModel(token->m_devInfo) == 1) {
        readTakeSceneInfo(token);
        return;
    }
    // What decoded is kept; a preset that did not fails the device, so that the failure names it.
    chainSucceeded(token);
    // The package was deleted before decoding, hence the null.
    report(token, nullptr, !token->auxFlag, read);
}

// The block starts at byte 4 with its state, followed by its length at byte 5. A state other than
// 1, or a block that is not wholly in the reply, leaves the lists alone and still counts as
// decoded. Length 200 needs at least 205 bytes; the sum is made in 64 bits so that a huge length
// cannot wrap to a small one.
bool DeviceControllerSceneData::analyticalData(QByteArray reply, StateModel::DeviceBaseInfo, 
                                               StateModel::DeviceScenesData *scene, int &)
{
    if (reply.isEmpty())
        return true;
    scene->setScenesCondition(int(u8(reply, 4)));
    const quint32 length = u32(reply, 5);
    if (u8(reply, 4) != 1 || quint64(reply.size()) <= quint64(length) + 4)
        return true;
    return decodeSections(reply, 4, length, scene);
}

bool DeviceControllerSceneData::analyticalDataTake(QByteArray reply, StateModel::DeviceBaseInfo,
                                                   StateModel::DeviceScenesData *scene, int &)
{
    scene->setScenesNo(int(u8(reply, 0)));
    scene->setScenesCondition(int(u8(reply, 0)));
    scene->setIsAvailable(true);
    const quint32 length = u32(reply, 1);
    // Capped, because a length from 0x80000000 up would turn negative as an int.
    scene->setScenesDataLength(int(qMin<quint32>(length, 0x7FFFFFFF)));
    decodeSections(reply, 0, length, scene);
    return true;
}

// The four section offsets count from the start of the block, not of the reply: with base 4, a
// window offset of 40 points at reply byte 44. Each section is judged by itself, so a bad offset
// makes the result false but the others are still decoded.
bool DeviceControllerSceneData::decodeSections(const QByteArray &reply, int base, quint32 length,
                                               StateModel::DeviceScenesData *scene)
{
    bool ok = true;
    const quint32 w = u32(reply, base + 16);
    const quint32 o = u32(reply, base + 28);
    const quint32 q = u32(reply, base + 32);
    const quint32 c = u32(reply, base + 36);
    QByteArray record;

    if (w > length) {
        scene->setWindowsList({});
        ok = false;
    } else {
        QList<StateModel::StitchingWindow> windows;
        const int n = int(u8at(reply, qint64(base) + w));
        // The count byte is only an upper limit, as the loop stops at the first record that does
        // not fit. Windows switched off are dropped, so a list position need not equal the record
        // number: with record 1 off, record 2 lands at position 1.
        for (int i = 0; i < n && recordIn(reply, base, length, qint64(base) + w + 16, 48, i, &record); ++i) {
            StateModel::StitchingWindow window;
            OrinCommonTransform::bytesToStitchingWindow(&window, record);
            if (window.getSwitch())
                windows.append(window);
        }
        scene->setWindowsList(windows);
    }

    // This section is optional: offset 0 or one past the block keeps the present list and is no
    // error. A record marked unavailable, however, stores an empty list.
    if (o > 0 && o <= length) {
        QList<StateModel::OSD> osds;
        if (recordIn(reply, base, length, qint64(base) + o, 48, 0, &record)) {
            StateModel::OSD osd;
            OrinCommonTransform::bytesToVideoControlOSD(&osd, record);
            if (osd.getIsAvailable())
                osds.append(osd);
        }
        scene->setOSDInfoList(osds);
    }

    if (q == 0 || q > length) {
        ok = false;
    } else {
        // The count is signed here. 0xFF becomes -1, the loop does not run and an empty list is
        // stored.
        const int count = int(qint8(u8at(reply, qint64(base) + q)));
        QList<StateModel::WindowImageQualityData> list;
        for (int i = 0; i < count && recordIn(reply, base, length, qint64(base) + q + 1, 20, i, &record); ++i) {
            StateModel::WindowImageQualityData quality;
            OrinCommonTransform::bytesToImageOutputQualityAdjustment(&quality, record);
            list.append(quality);
        }
        scene->setWindowsQuality(list);
    }

    if (c > length) {
        ok = false;
    } else {
        const int n = int(u8at(reply, qint64(base) + c));
        const int signalCount = int(u8at(reply, qint64(base) + c + 1));
        const int mode = int(u8at(reply, qint64(base) + c + 2));
        scene->setISourceCount(signalCount);
        if (n >= 1) {
            QList<StateModel::FrmInputSourceCrop> crops;
            // The record size depends on the signal count: 8 signals make 8 * 16 + 4 = 132 bytes.
            // With no records the previous crops stay, though the signal count above is still
            // updated.
            const int size = signalCount * 16 + 4;
            for (int i = 0; i < n && recordIn(reply, base, length, qint64(base) + c + 16, size, i, &record); ++i) {
                StateModel::FrmInputSourceCrop crop;
                crop.setWorkModeType(DeviceWorksModeType(mode));
                crop.setSignalCount(signalCount);
                OrinCommonTransform::bytesToFrmInputSourceCrop(&crop, record, {}, VERSION_0);
                crops.append(crop);
            }
            scene->setInputSourceCrop(crops);
        }
    }
    return ok;
}
