/*
 * Reads a 22-byte playback state from each listed device into its stored control record, and
 * writes one setting at a time from that record back to the device. A write copies the record into
 * the members, and the setter chosen by the sub-command builds its package from them, so the copy
 * must come first. Both directions finish in a completion slot that recovers the token from the
 * package, reports the result and releases the two together.
 */
#include "devicecontrollerudiskparas.h"

#include "commandkeys.h"

#include "globalscenehelpers.h"

using namespace GlobalScene;
using StateModel::DeviceBaseInfo;

namespace {

namespace Sub = CommandKeys::UdiskParas;
// Both kinds use NotifyNone, as do the direct on_appendResult calls in the slots, so a result is
// announced the same way whichever path reports it.
const DeviceControllerBase::ResultKind kRead{CommonType::SYSMDL_DATA_UDISK_PARAS, CommonType::SYSMDL_OPERATE_READ,
                                             NotifyNone};
const DeviceControllerBase::ResultKind kWrite{CommonType::SYSMDL_DATA_UDISK_PARAS, CommonType::SYSMDL_OPERATE_WRITE,
                                              NotifyNone};
constexpr int kTimeout = 40000;
} // namespace

DeviceControllerUDiskParas::DeviceControllerUDiskParas(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, false)
{
}

// Builds no bytes: it copies the five writable settings into the members that the setWrite methods
// read. Those members hold one device's values at a time.
bool DeviceControllerUDiskParas::CommunicationToBytes(StateModel::UDiskParas *r)
{
    m_playState = r->playState();
    m_volumeOn = r->getVolumeState();
    m_roundMode = r->diskPlayRoundMode();
    m_front = r->getIsFrontInterface();
    m_volume = r->getVolume();
    return true;
}

// Picks single bytes out of the state block by fixed offset; the highest is 21, which is why the
// reader asks the parser for 22 bytes. Link state and speed are only read, as no write sends them.
bool DeviceControllerUDiskParas::BytesToCommunication(StateModel::UDiskParas *r, QByteArray d)
{
    r->setPlayState(int(u8(d, 0)));
    r->setLinkState(int(u8(d, 1)));
    r->setVolumeState(u8(d, 15) != 0);
    // Volume is a signed byte: 0xF6 is stored as -10, not 246.
    r->setVolume(static_cast<signed char>(s8(d, 16)));
    r->setDiskPlayRoundMode(int(u8(d, 19)));
    r->setIsFrontInterface(u8(d, 20) != 0);
    r->setSpeedValue(int(u8(d, 21)));
    return true;
}

void DeviceControllerUDiskParas::readDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        PackageRequestReadData *p = HXProtocolParser::readsender_readUdiskDataControl(
            device.getCommPortName(), static_cast<unsigned char>(device.getConnectID()), kTimeout, m_readTag);
        // A null package is still passed on, so that its device gets a completion like the others;
        // the flag is cleared here at once.
        if (!p)
            m_isSuccess = false;
        sendReadRequest(p, createToken(device), &DeviceControllerUDiskParas::slot_CompletedReaddata, kRead);
    }
}

void DeviceControllerUDiskParas::writeDeviceInfo(int subCmd)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        StateModel::DeviceControlData *control =
            StateModel::DeviceControlDataModel::getInstance()->getItemDevBaseAndControlData(device);
        // The range test comes before the switch because its default case writes the volume:
        // without the test, an unknown number such as 7 would change the volume.
        if (!control || subCmd < 0 || subCmd > 4) {
            // Nothing to write (no record, or no such setting) is no success.
            m_isSuccess = false;
            // No token exists yet at this point, so the failure is posted for the device itself
            // and the loop goes on to the next one.
            postFailure(device, kWrite);
            continue;
        }
        StateModel::UDiskParas record;
        control->getUDiskParas(record);
        // Must run for every device before its setter, or the package would carry the settings of
        // the device before it.
        CommunicationToBytes(&record);
        TampInfo *token = createToken(device);
        switch (subCmd) {
        case Sub::PlayControl: setWriteDiskPlayControl(token, m_writeTag); break;
        case Sub::VolumeState: setWriteVolumeState(token, m_writeTag); break;
        case Sub::PlayRoundMode: setWriteDiskPlayRoundMode(token, m_writeTag); break;
        case Sub::FrontInterface: setWriteFrontInterface(token, m_writeTag); break;
        default: setWriteDiskVolume(token, m_writeTag); break;
        }
    }
}

void DeviceControllerUDiskParas::sendWrite(PackageRequestWriteData *p, TampInfo *token)
{
    if (!p)
        m_isSuccess = false;
    // Queued like every completion: a send that fails on this thread must not block it.
    sendWriteRequest(p, token, &DeviceControllerUDiskParas::slot_CompletedWriteDiskdata, kWrite);
}

// Expands to the four leading arguments shared by the write calls. It relies on the local names
// token and tag, so a function using it must name its parameters exactly so.
#define UDISK_TARGET token->m_devInfo.getCommPortName(), static_cast<unsigned char>(token->m_devInfo.getConnectID()), \
                     kTimeout, tag

void DeviceControllerUDiskParas::setWriteDiskPlayControl(TampInfo *token, QString tag)
{
    sendWrite(HXProtocolParser::writesender_UdiskPlayControl(UDISK_TARGET, static_cast<unsigned char>(m_playState)),
              token);
}

void DeviceControllerUDiskParas::setWriteVolumeState(TampInfo *token, QString tag)
{
    sendWrite(HXProtocolParser::writesender_UDiskPlaySound(UDISK_TARGET, m_volumeOn), token);
}

void DeviceControllerUDiskParas::setWriteDiskPlayRoundMode(TampInfo *token, QString tag)
{
    sendWrite(HXProtocolParser::writesender_UDiskPlayRoundMode(UDISK_TARGET, static_cast<unsigned char>(m_roundMode)),
              token);
}

void DeviceControllerUDiskParas::setWriteFrontInterface(TampInfo *token, QString tag)
{
    // The write register's sense is inverted: 0 chooses the front port.
    sendWrite(HXProtocolParser::writesender_UDiskInterfaceChoose(UDISK_TARGET, !m_front), token);
}

// The mask keeps the low eight bits, so a negative volume goes out in the form the read decodes:
// -10 is sent as 0xF6.
void DeviceControllerUDiskParas::setWriteDiskVolume(TampInfo *token, QString tag)
{
    sendWrite(HXProtocolParser::writesender_UDiskPlayVolume(UDISK_TARGET, static_cast<unsigned char>(m_volume & 0xFF)),
              token);
}

#undef UDISK_TARGET

void DeviceControllerUDiskParas::slot_CompletedWriteDiskdata(void *, PackageBase *e)
{
    // When dropIfStale returns true the slot leaves at once and touches neither token nor package
    // again.
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token) {
        releaseRequest(token, e);
        return;
    }
    // The result counts as good only if the package succeeded and also carries the write tag.
    const bool ok = e->getTag() == m_writeTag && e->isPackageSuccess();
    if (!ok)
        m_isSuccess = false;
    on_appendResult(CommonType::SYSMDL_DATA_UDISK_PARAS, ok, CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo,
                    nullptr, NotifyNone);
    releaseRequest(token, e);
}

void DeviceControllerUDiskParas::slot_CompletedReaddata(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    // Without a token there is no device to report on, and a foreign tag is not an answer to this
    // read, so both are released without a result.
    if (!token || e->getTag() != m_readTag) {
        releaseRequest(token, e);
        return;
    }
    QByteArray data;
    auto *read = dynamic_cast<PackageRequestReadData *>(e);
    // A failed package, one of another type and a reply the parser rejects all end as one failed
    // read, before anything is stored.
    if (!e->isPackageSuccess() || !read || !HXProtocolParser::parsereadsenderReadUdiskData(read, &data, 22)) {
        m_isSuccess = false;
        on_appendResult(CommonType::SYSMDL_DATA_UDISK_PARAS, false, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo,
                        nullptr, NotifyNone);
        releaseRequest(token, e);
        return;
    }
    StateModel::UDiskParas record;
    BytesToCommunication(&record, data);
    // The record is stored before the result is reported, so whoever acts on the result finds the
    // new state. The lookup may find no record for the device, hence the test.
    if (auto *control = StateModel::DeviceControlDataModel::getInstance()->getItemDevBaseAndControlData(token->m_devInfo))
        control->setUDiskParas(record);
    on_appendResult(CommonType::SYSMDL_DATA_UDISK_PARAS, true, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo,
                    nullptr, NotifyNone);
    releaseRequest(token, e);
}
