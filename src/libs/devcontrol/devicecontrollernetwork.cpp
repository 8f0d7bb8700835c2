/*
 * Reads and writes the IP address, mask, gateway and DHCP flag of each listed device as one block.
 * Writing converts the stored settings first and sends a request only if that succeeds; reading
 * decodes the reply into the same stored settings. Both kinds of reply end in one slot that goes
 * by the tag. The two conversion methods define the block layout between them and have to be
 * changed together.
 */
#include "devicecontrollernetwork.h"

#include "globalscenehelpers.h"

#include <netparamter.h>

using namespace GlobalScene;
using StateModel::DeviceBaseInfo;

namespace {
const DeviceControllerBase::ResultKind kRead{CommonType::SYSMDL_DATA_NETWORK, CommonType::SYSMDL_OPERATE_READ,
                                             NotifyNone};
const DeviceControllerBase::ResultKind kWrite{CommonType::SYSMDL_DATA_NETWORK, CommonType::SYSMDL_OPERATE_WRITE,
                                              NotifyNone};

// An empty address (no gateway set, say) goes out as 0.0.0.0; an address of another
// family cannot be carried by the block.
bool ipv4(const QHostAddress &a, quint32 *out)
{
    // Needed because toIPv4Address does not report success for a null address, so an unset gateway
    // would otherwise make the whole conversion fail.
    if (a.isNull()) {
        *out = 0;
        return true;
    }
    bool ok = false;
    *out = a.toIPv4Address(&ok);
    return ok;
}
} // namespace

DeviceControllerNetWork::DeviceControllerNetWork(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
{
}

bool DeviceControllerNetWork::CommunicationToBytes(QHostAddress ip, QHostAddress gateway, QHostAddress mask, bool dhcp,
                                                   QByteArray *out)
{
    quint32 a = 0, g = 0, m = 0;
    // All three addresses are converted before anything is built, so on failure the output is left
    // as it was.
    if (!ipv4(ip, &a) || !ipv4(gateway, &g) || !ipv4(mask, &m))
        return false;
    QByteArray b(24, '\0');
    for (int i = 0; i < 4; ++i) {
        b[2 * i] = char((a >> (24 - 8 * i)) & 0xFF);
        b[8 + 2 * i] = char((m >> (24 - 8 * i)) & 0xFF);
        b[16 + i] = char((g >> (24 - 8 * i)) & 0xFF);
    }
    b[20] = char(dhcp ? 0xA8 : 0x00);
    *out = b;
    return true;
}

// Expects a block that already passed the protocol parser, with at least 21 bytes. The filler
// bytes between address and mask parts are ignored, and the result is true whatever the block
// holds.
bool DeviceControllerNetWork::BytesToCommunication(QByteArray d, QHostAddress &ip, QHostAddress &gateway,
                                                   QHostAddress &mask, bool &dhcp)
{
    ip = QHostAddress(quint32((u8(d, 0) << 24) | (u8(d, 2) << 16) | (u8(d, 4) << 8) | u8(d, 6)));
    mask = QHostAddress(quint32((u8(d, 8) << 24) | (u8(d, 10) << 16) | (u8(d, 12) << 8) | u8(d, 14)));
    gateway = QHostAddress(quint32((u8(d, 16) << 24) | (u8(d, 17) << 16) | (u8(d, 18) << 8) | u8(d, 19)));
    dhcp = u8(d, 20) == 0xA8;
    return true;
}

void DeviceControllerNetWork::readDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        PackageRequestReadData *p = HXProtocolParser::Read_VideoControlCommunicationData(
            device.getCommPortName(), static_cast<unsigned char>(device.getConnectID()), 0, 0, 40000, m_readTag);
        if (!p)
            m_isSuccess = false;
        sendReadRequest(p, token, &DeviceControllerNetWork::slot_CompletedOperDataForHW, kRead);
    }
}

void DeviceControllerNetWork::writeDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        StateModel::DeviceControlData *control =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        QByteArray payload;
        StateModel::NetParamter net;
        if (control)
            control->getNetParamter(net);
        // Nothing to write, or an address the block cannot carry: the device fails
        // instead of being told an address it was not meant to get.
        if (!control || !CommunicationToBytes(net.getIP(), net.getGateway(), net.getMask(), net.getIsDhcp(), &payload)) {
            qWarning() << "[lumeo]::[devcontroller]::DeviceControllerNetWork:writeDeviceInfo"
                       << (control ? "address is not IPv4" : "no control data") << device.getCommPortName()
                       << int(device.getConnectID());
            m_isSuccess = false;
            // No token exists yet at this point, so the failure is posted for the device directly
            // and there is no request to release.
            postFailure(device, kWrite);
            continue;
        }
        TampInfo *token = createToken(device);
        PackageRequestWriteData *p = HXProtocolParser::Set_VideoControlCommunicationData(
            device.getCommPortName(), static_cast<unsigned char>(device.getConnectID()), 0, 0, 40000, m_writeTag,
            false, payload);
        if (!p)
            m_isSuccess = false;
        sendWriteRequest(p, token, &DeviceControllerNetWork::slot_CompletedOperDataForHW, kWrite);
    }
}

void DeviceControllerNetWork::slot_CompletedOperDataForHW(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    const QString tag = e->getTag();
    // A package without a token has no device to report on, and one with a foreign tag belongs to
    // neither request; both are released without a result.
    if (!token || (tag != m_readTag && tag != m_writeTag)) {
        releaseRequest(token, e);
        return;
    }
    if (tag == m_writeTag) {
        if (!e->isPackageSuccess())
            m_isSuccess = false;
        on_appendResult(CommonType::SYSMDL_DATA_NETWORK, e->isPackageSuccess(), CommonType::SYSMDL_OPERATE_WRITE,
                        &token->m_devInfo, e->isPackageSuccess() ? nullptr : e, NotifyNone);
        releaseRequest(token, e);
        return;
    }
    QByteArray data;
    // The cast yields null for a package that is not a read request, and this is treated like a
    // failed read before the parser is called.
    auto *read = dynamic_cast<PackageRequestReadData *>(e);
    int length = 0;
    if (!e->isPackageSuccess() || !read || !HXProtocolParser::Parse_VideoControlCommunicationData(read, &data, &length)) {
        m_isSuccess = false;
        on_appendResult(CommonType::SYSMDL_DATA_NETWORK, false, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo, e,
                        NotifyNone);
        releaseRequest(token, e);
        return;
    }
    QHostAddress ip, gateway, mask;
    bool dhcp = false;
    BytesToCommunication(data, ip, gateway, mask, dhcp);
    if (auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(token->m_devInfo)) {
        // The stored record is fetched first so that settings outside this block survive the
        // update. Without control data the values are dropped and the read still counts as
        // successful.
        StateModel::NetParamter net;
        control->getNetParamter(net);
        net.setIP(ip);
        net.setMask(mask);
        net.setGateway(gateway);
        net.setIsDhcp(dhcp);
        control->setNetParamter(net);
    }
    on_appendResult(CommonType::SYSMDL_DATA_NETWORK, true, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo, nullptr,
                    NotifyNone);
    releaseRequest(token, e);
}
