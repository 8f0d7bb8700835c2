/*
 * Reads and writes preset names, with one token per device carried from request to request. A read
 * first fetches the status block, gathers the presets marked as named into the token's
 * m_indexList, then fetches their records one after another: osdNo is the position in that list
 * and m_index the preset being read. A failed reply ends the chain for its device, while names
 * stored before it stay in the model. A write sends a single record, for the preset number that
 * ScenesDataModel holds as the one being renamed.
 */
#include "devicecontrollerpresetrename.h"

#include "globalscenehelpers.h"
#include "presetnames.h"

#include <scenesdatamodel.h>
#include <scenesnamedata.h>

using namespace GlobalScene;
using StateModel::DeviceBaseInfo;

namespace {
const DeviceControllerBase::ResultKind kRead{CommonType::SYSMDL_DATA_PRESET_NAME, CommonType::SYSMDL_OPERATE_READ,
                                             NotifyNone};
const DeviceControllerBase::ResultKind kWrite{CommonType::SYSMDL_DATA_PRESET_NAME, CommonType::SYSMDL_OPERATE_WRITE,
                                              NotifyNone};
// Status byte that marks a preset as having a name; a preset with another value is left out of the
// read.
constexpr quint32 kNamed = 0xB5;
} // namespace

DevicePresetRename::DevicePresetRename()
    : DeviceControllerBase()
{
}

DevicePresetRename::DevicePresetRename(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
{
}

void DevicePresetRename::readDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList())
        readPresetRenameStatus(createToken(device));
}

void DevicePresetRename::readPresetRenameStatus(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    PackageRequestReadData *p = HXProtocolParser::Read_VideoControlReNameScenesStateData(
        d.getCommPortName(), static_cast<unsigned char>(d.getConnectID()), 0, 0, 40000, m_statusTag);
    // The flag is cleared before sendReadRequest is given the null request. The token goes with
    // it, so nothing here touches the token afterwards.
    if (!p)
        m_isSuccess = false;
    sendReadRequest(p, token, &DevicePresetRename::slot_CompletedOperDataFromHW, kRead);
}

void DevicePresetRename::readPresetRenameData(TampInfo *token)
{
    // token->m_index must already hold the preset to fetch; slot_CompletedOperDataFromHW sets it
    // from m_indexList before each call.
    const DeviceBaseInfo &d = token->m_devInfo;
    PackageRequestReadData *p = HXProtocolParser::Read_VideoControlReNameScenesData(
        d.getCommPortName(), static_cast<unsigned char>(d.getConnectID()), 0, 0, 40000, m_readTag, token->m_index,
        256);
    if (!p)
        m_isSuccess = false;
    sendReadRequest(p, token, &DevicePresetRename::slot_CompletedOperDataFromHW, kRead);
}

void DevicePresetRename::writeDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList())
        sendPresetRename(createToken(device));
}

void DevicePresetRename::sendPresetRename(TampInfo *token)
{
    // A copy, because the failure branch below deletes the token and still needs the device for
    // postFailure.
    DeviceBaseInfo dev = token->m_devInfo;
    // The preset being renamed addresses the record; a name record never read back
    // would carry preset 0.
    const int n = StateModel::ScenesDataModel::getInstance()->getIRenamePresetNo();
    StateModel::DeviceScenesData *target =
        StateModel::ScenesDataModel::getInstance()->getPVWDeviceScenesData(deviceModel(dev), dev, n);
    if (!target) {
        qWarning() << "[lumeo]::[devcontroller]::DevicePresetRename: preset" << n << "not in the model for"
                   << dev.getCommPortName() << int(dev.getConnectID());
        // No request will carry the token, so it is deleted here; postFailure reports the device
        // without it.
        delete token;
        m_isSuccess = false;
        postFailure(dev, kWrite);
        return;
    }
    const QByteArray payload = PresetNames::encodeRecord(dev, target->getRenameScenes().getRename());
    PackageRequestWriteData *p = HXProtocolParser::Set_VideoControlReNameScenesData(
        dev.getCommPortName(), static_cast<unsigned char>(dev.getConnectID()), 0, 0, 40000, m_writeTag, false, n,
        payload);
    if (!p)
        m_isSuccess = false;
    sendWriteRequest(p, token, &DevicePresetRename::slot_CompletedOperDataForHW, kWrite);
}

void DevicePresetRename::slot_CompletedOperDataForHW(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    // After a true return neither the token nor the reply may be used here.
    if (dropIfStale(token, e))
        return;
    if (token && e->getTag() == m_writeTag) {
        const bool ok = e->isPackageSuccess();
        if (!ok)
            m_isSuccess = false;
        on_appendResult(CommonType::SYSMDL_DATA_PRESET_NAME, ok, CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo,
                        e, NotifyNone);
    }
    // Reached for a foreign tag or a null token too, which end without a result.
    releaseRequest(token, e);
}

void DevicePresetRename::failRead(TampInfo *token, PackageBase *e)
{
    // The result has to be appended before releaseRequest, since it still takes the device from
    // the token and the details from the reply.
    m_isSuccess = false;
    on_appendResult(CommonType::SYSMDL_DATA_PRESET_NAME, false, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo, e,
                    NotifyNone);
    releaseRequest(token, e);
}

void DevicePresetRename::slot_CompletedOperDataFromHW(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    const QString tag = e->getTag();
    if (!token || (tag != m_statusTag && tag != m_readTag)) {
        releaseRequest(token, e);
        return;
    }
    // Null when the reply is not a read package, which is then handled like a failed read.
    auto *read = dynamic_cast<PackageRequestReadData *>(e);
    QByteArray data;
    if (!e->isPackageSuccess() || !read) {
        failRead(token, e);
        return;
    }
    if (tag == m_statusTag) {
        if (!HXProtocolParser::Parse_VideoControlReNameScenesStateData(read, &data, nullptr)) {
            failRead(token, e);
            return;
        }
        token->m_indexList.clear();
        // Byte i stands for preset i. If bytes 0, 3 and 17 hold kNamed, the list becomes 0, 3, 17.
        // Presets without the mark are not touched, so the model keeps the names it has for them.
        for (int i = 0; i < 32; ++i)
            if (u8(data, i) == kNamed)
                token->m_indexList.append(i);
        // With no named preset the read is already complete and succeeds. Going on would call
        // first() on an empty list.
        if (token->m_indexList.isEmpty()) {
            on_appendResult(CommonType::SYSMDL_DATA_PRESET_NAME, true, CommonType::SYSMDL_OPERATE_READ,
                            &token->m_devInfo, nullptr, NotifyNone);
            releaseRequest(token, e);
            return;
        }
        token->osdNo = 0;
        token->m_index = token->m_indexList.first();
        // Only the status reply ends here; the token goes on to the first record request, and data
        // is not needed again.
        HXProtocolParser::DeletcPackage(e);
        readPresetRenameData(token);
        return;
    }
    if (!HXProtocolParser::Parse_VideoControlPresetReNameData(read, &data, nullptr)) {
        failRead(token, e);
        return;
    }
    // Byte 0 is the text length and the text starts at byte 1: a length of 5 takes bytes 1 to 5.
    // QByteArray::mid stops at the end of the record if it is shorter than the length claims.
    const int length = int(u8(data, 0));
    DeviceBaseInfo dev = token->m_devInfo;
    // A preset the model does not hold loses its name here, but the chain still goes on to the
    // next one.
    if (StateModel::DeviceScenesData *target =
            StateModel::ScenesDataModel::getInstance()->getPVWDeviceScenesData(deviceModel(dev), dev, token->m_index)) {
        StateModel::ScenesNameData name;
        name.setScenesNo(token->m_index);
        name.setRename(PresetNames::decode(dev, data.mid(1, length)));
        target->setRenameScenes(name);
    }
    HXProtocolParser::DeletcPackage(e);
    ++token->osdNo;
    // With the list 0, 3, 17, osdNo becomes 1 after the first record and preset 3 is read next; at
    // 3 it equals the list size and the device's one success result follows.
    if (token->osdNo < token->m_indexList.size()) {
        token->m_index = token->m_indexList.at(token->osdNo);
        readPresetRenameData(token);
        return;
    }
    on_appendResult(CommonType::SYSMDL_DATA_PRESET_NAME, true, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo,
                    nullptr, NotifyNone);
    // The reply was deleted above, so only the token is left to free, and the result was given a
    // null package.
    delete token;
}
