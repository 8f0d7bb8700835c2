/*
 * Asks each device which kinds of its data have changed and stores the answer in the device's
 * HWDataChangeInfo. The three classes run the same sequence: one token and one request per device,
 * then a completion slot that checks the token, decodes the reply, stores it through
 * storeChangeInfo and releases the request. They differ in the request they send and in the reply:
 * two turn set bits into a list of state types, the third keeps the raw bytes. A reply contributes
 * at most one result, and the results of the others do not depend on it.
 */
#include "devicecontrollerhwstate.h"

#include <devicecontroldatamodel.h>
#include <hxprotocolparser.h>

namespace {

using Kind = DeviceControllerBase::ResultKind;

// The same pair labels the request and its result. The 2.x and 3.0 reader reports under a data
// type of its own, so its results can be told from those of the other two readers.
const Kind HwState{CommonType::SYSMDL_DATA_HW_STATE, CommonType::SYSMDL_OPERATE_READ};
const Kind HwState2{CommonType::SYSMDL_DATA_HW_STATE_2, CommonType::SYSMDL_OPERATE_READ};

// The state types whose bits are set among bit numbers 0 .. lastBit of the reply.
QList<StateType> changedTypes(const QByteArray &reply, int lastBit)
{
    // Bits count from the lowest bit of byte 0, and the bit number is used directly as the
    // StateType value. With bytes 01 04 and lastBit 10 the list is 0 and 10, since bit 10 is bit 2
    // of byte 1. Bits beyond the end of a short reply count as not set.
    QList<StateType> types;
    for (int bit = 0; bit <= lastBit; ++bit) {
        const int byte = bit / 8;
        if (byte < reply.size() && (quint8(reply.at(byte)) >> (bit % 8)) & 1)
            types.append(StateType(bit));
    }
    return types;
}

// Reads the whole record, lets the caller change one part and writes the whole record back, so the
// list and the raw status block do not wipe each other out. A device without control data is
// passed over silently, and the callers still report success.
template <typename Store>
void storeChangeInfo(const StateModel::DeviceBaseInfo &device, Store store)
{
    StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!data)
        return;
    StateModel::HWDataChangeInfo info;
    data->getHWDataChangeInfo(info);
    store(info);
    data->setHWDataChangeInfo(info);
}

} // namespace

// --- protocol 1.1 -------------------------------------------------------------------

DeviceControllerHWState::DeviceControllerHWState() = default;

DeviceControllerHWState::DeviceControllerHWState(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, false)
{
}

void DeviceControllerHWState::readDeviceInfo(int)
{
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        auto *package = HXProtocolParser::Read_VideoControlHWOperStateData(device.getCommPortName(),
                                                                           device.getConnectID(), DefaultTimeoutMs, m_tag);
        sendReadRequest(package, token, &DeviceControllerHWState::slot_CompletedOperDataForHW, HwState);
    }
}

void DeviceControllerHWState::slot_CompletedOperDataForHW(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    // A null token is tested first, so dropIfStale never sees one. In that case the package has no
    // other owner and is deleted here; after a stale reply nothing more is released, as
    // dropIfStale has dealt with it.
    if (!token || dropIfStale(token, e)) {
        if (!token)
            HXProtocolParser::DeletcPackage(e);
        return;
    }
    // One path and one result per reply.
    if (!e->isPackageSuccess()) {
        on_appendResult(HwState.type, false, HwState.operation, &token->m_devInfo, e);
    } else if (e->getTag() == m_tag) {
        QByteArray reply;
        int length = 0;
        if (!HXProtocolParser::Parse_VideoControlHWOperStateData(static_cast<PackageRequestReadData *>(e), &reply,
                                                                 &length)) {
            m_isSuccess = false;
            on_appendResult(HwState.type, false, HwState.operation, &token->m_devInfo, nullptr);
        } else {
            // Byte 4 must be 1 for the bits in bytes 0 and 1 to count: 04 02 00 00 01 gives types
            // 2 and 9, while the same bytes ending in 00 give an empty list. The size test has to
            // come first, as at(4) needs five bytes. An empty list is stored too, and replaces the
            // one from the read before.
            const QList<StateType> types =
                reply.size() > 4 && quint8(reply.at(4)) == 1 ? changedTypes(reply, 15) : QList<StateType>();
            storeChangeInfo(token->m_devInfo, [&](StateModel::HWDataChangeInfo &info) {
                info.setHWDataChangeInfoList(types);
            });
            on_appendResult(HwState.type, true, HwState.operation, &token->m_devInfo, nullptr);
        }
    }
    releaseRequest(token, e);
}

// --- protocol 1.0 family ------------------------------------------------------------

DeviceControllerHWStateWG41::DeviceControllerHWStateWG41() = default;

DeviceControllerHWStateWG41::DeviceControllerHWStateWG41(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, false)
{
}

void DeviceControllerHWStateWG41::readDeviceInfo(int)
{
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        auto *package = HXProtocolParser::Read_VideoControlHWOperStateDataWG41(
            device.getCommPortName(), device.getConnectID(), DefaultTimeoutMs, m_tag);
        sendReadRequest(package, token, &DeviceControllerHWStateWG41::slot_CompletedOperDataForHW, HwState);
    }
}

void DeviceControllerHWStateWG41::slot_CompletedOperDataForHW(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (!token || dropIfStale(token, e)) {
        if (!token)
            HXProtocolParser::DeletcPackage(e);
        return;
    }
    if (!e->isPackageSuccess()) {
        on_appendResult(HwState.type, false, HwState.operation, &token->m_devInfo, e);
    } else if (e->getTag() == m_tag) {
        QByteArray reply;
        int length = 0;
        if (!HXProtocolParser::Parse_VideoControlHWOperStateDataWG41(static_cast<PackageRequestReadData *>(e), &reply,
                                                                     &length)) {
            m_isSuccess = false;
            on_appendResult(HwState.type, false, HwState.operation, &token->m_devInfo, e);
        } else {
            // This layout has no validity byte, so the bits are taken as they come. Only bits 0 to
            // 10 are looked at; bits 3 to 7 of the second byte are ignored.
            const QList<StateType> types = changedTypes(reply, 10);
            storeChangeInfo(token->m_devInfo, [&](StateModel::HWDataChangeInfo &info) {
                info.setHWDataChangeInfoList(types);
            });
            on_appendResult(HwState.type, true, HwState.operation, &token->m_devInfo, nullptr);
        }
    }
    releaseRequest(token, e);
}

// --- protocols 2.x and 3.0 ----------------------------------------------------------

DeviceControllerHWState2_0::DeviceControllerHWState2_0() = default;

DeviceControllerHWState2_0::DeviceControllerHWState2_0(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, false)
{
}

void DeviceControllerHWState2_0::readDeviceInfo(int)
{
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        auto *package = HXProtocolParser::Read_VideoControlDeviceOperStateDataInfo(
            device.getCommPortName(), device.getConnectID(), DefaultTimeoutMs, m_tag);
        sendReadRequest(package, token, &DeviceControllerHWState2_0::slot_CompletedOperDataForHW, HwState2);
    }
}

void DeviceControllerHWState2_0::slot_CompletedOperDataForHW(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (!token || dropIfStale(token, e)) {
        if (!token)
            HXProtocolParser::DeletcPackage(e);
        return;
    }
    if (!e->isPackageSuccess()) {
        on_appendResult(HwState2.type, false, HwState2.operation, &token->m_devInfo, e);
    } else if (e->getTag() == m_tag) {
        // There is no parser call for this layout: the package's data is used directly, and an
        // empty reply is the one content that counts as a failure.
        const QByteArray reply = e->data();
        if (reply.isEmpty()) {
            on_appendResult(HwState2.type, false, HwState2.operation, &token->m_devInfo, nullptr);
        } else {
            ReplyParse::DEVICE_DATA_CHANGED_T block;
            // The copy stops at the shorter of reply and block, so a longer reply cannot write
            // past the block.
            const int n = qMin(reply.size(), int(sizeof(block.bytes)));
            for (int i = 0; i < n; ++i)
                block.bytes[i] = quint8(reply.at(i));
            storeChangeInfo(token->m_devInfo, [&](StateModel::HWDataChangeInfo &info) {
                info.setDataChangedStatus(block);
            });
            on_appendResult(HwState2.type, true, HwState2.operation, &token->m_devInfo, nullptr);
        }
    }
    releaseRequest(token, e);
}
