/*
 * Supplies the records, the adapter and the socket that the peer link tests share. The builder
 * functions produce matching data for one loopback card, so a record, a configuration and a device
 * made with the same key and address fit together. RecordingAdapter turns callbacks into lines of
 * text under one mutex, which lets a test thread wait for a line while other threads deliver
 * calls. UdpProbe sends and receives raw datagrams, and bytes and hex put packets into comparable
 * form.
 */
#include "peerlinktestsupport.h"

#include "internal/udpsocketoptions.h"

#include <cstdio>

using boost::asio::ip::udp;

namespace peerlinktest {

INTER_ST::ZelServerInfo serverRecord(const std::string &key, const std::string &ip, const std::string &host)
{
    INTER_ST::ZelServerInfo info;
    info.interVersion = 206;
    info.externalServerVersion = "V4.2.0.6";
    info.ipAddresses = {ip};
    info.hostName = host;
    info.serverKey = key;
    info.isConnectDeviceOfRemoteZelServer = true;
    info.netCards = {INTER_ST::LocalNetCardDataInfo{ip, "255.0.0.0", "127.0.0.0"}};
    return info;
}

PeerLinkConfig loopbackConfig(const std::string &key, const std::string &ip, uint16_t port,
                              RemoteServerInfoManager *registry)
{
    PeerLinkConfig config;
    config.port = port;
    config.serverKey = key;
    config.registry = registry;
    config.localServerInfo = [key, ip](INTER_ST::ZelServerInfo &info, const std::string &localIp) {
        if (!localIp.empty() && localIp != ip) {
            info = INTER_ST::ZelServerInfo();
            info.serverKey = key;
            return;
        }
        info = serverRecord(key, ip);
    };
    return config;
}

LocalNetCardInfo loopbackCard(const std::string &ip)
{
    return LocalNetCardInfo{ip, "255.0.0.0", "127.0.0.0"};
}

// Makes a port with exactly one cascade entry, whose key is derived from the port's: "dev-1" gives
// "dev-1-0". Both levels carry the same link description and link type. Most values are repeated
// literally in the archive tests.
INTER_ST::DevicePortData device(const std::string &deviceKey, const std::string &serverKey, const std::string &cardIp,
                                int32_t changeType)
{
    INTER_ST::DevicePortData port;
    port.devChangeType = changeType;
    port.deviceKey = deviceKey;
    port.serverKey = serverKey;
    port.linkPortDesc = "10.0.0.9:5200@desc";
    port.linkType = INTER_ST::LinkType_LAN;
    INTER_ST::CascadeData cascade;
    cascade.linkPortDesc = port.linkPortDesc;
    cascade.cascadeDeviceKey = deviceKey + "-0";
    cascade.moduleId = 4660;
    cascade.firstSenderSN = "SN1";
    cascade.deviceProductName = "P";
    cascade.communicationProtocol = 3.5;
    cascade.deviceMacAddr = "00:11";
    cascade.linkType = INTER_ST::LinkType_LAN;
    cascade.lanAdditional.communicationIp = "10.0.0.9";
    cascade.lanAdditional.communicationPort = 5200;
    cascade.lanAdditional.subnetMask = "255.255.255.0";
    cascade.lanAdditional.netGateway = "10.0.0.1";
    cascade.lanAdditional.localNetCardIp = cardIp;
    cascade.lanAdditional.deviceNetCardInterfaceName = "eth0";
    port.cascadeDatas.push_back(cascade);
    return port;
}

uint16_t freeUdpPort()
{
    boost::asio::io_context io;
    // Port 0 lets the system pick a free port. The socket closes on return, so the caller can bind
    // the number, but nothing reserves it until then.
    udp::socket socket(io, udp::endpoint(udp::v4(), 0));
    return socket.local_endpoint().port();
}

void RecordingAdapter::setLocalDevices(const DeviceDataMap &devices)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_local = devices;
}

void RecordingAdapter::getLocalDevMap_HLHTCallBack(DeviceDataMap &devices, const std::string &localIp)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The map is emptied first, so the caller gets just the local devices that belong to localIp,
    // and an empty map if there are none.
    devices.clear();
    for (const auto &entry : m_local) {
        if (entry.second.isDeviceBelongToIpaddr(localIp))
            devices.insert(entry);
    }
}

void RecordingAdapter::updateDeviceMap_HLHTCallBack(const DeviceDataMap &devices, const std::string &localIp,
                                                    const std::string &remoteIp)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_updated.push_back(devices);
    }
    record("update " + std::to_string(devices.size()) + " " + localIp + " " + remoteIp);
}

void RecordingAdapter::appendRemoteDevice_HLHTCallBack(const INTER_ST::DevicePortData &device,
                                                       const std::string &remoteIp)
{
    {
        // Same order and scope as in the update callback: the device is in appended() before its
        // line can wake a waiting test.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_appended.push_back(device);
    }
    record("append " + device.deviceKey + " " + remoteIp);
}

void RecordingAdapter::removeRemoteDevice_HLHTCallBack(const std::string &deviceKey)
{
    record("removeDevice " + deviceKey);
}

void RecordingAdapter::updateSingleReconnectServerUI_CallBack(const std::string &deviceKey, const char &onlineStatus)
{
    // The status is written as a number, not as a character: a char of value 1 for dev-1 gives
    // "reconnect dev-1 1".
    record("reconnect " + deviceKey + " " + std::to_string(static_cast<int>(onlineStatus)));
}

void RecordingAdapter::removeRemoteServerDevMapByServerKey_CallBack(const std::string &serverKey)
{
    record("removeServer " + serverKey);
}

void RecordingAdapter::removeRemoteServerDevMapByLocalIp_CallBack(const std::string &localIp)
{
    record("removeCard " + localIp);
}

void RecordingAdapter::record(const std::string &text)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(text);
    }
    // Notifies after the lock is released, so a woken thread can take the mutex at once. All
    // waiters are woken because each may be waiting for a different text.
    m_changed.notify_all();
}

std::vector<std::string> RecordingAdapter::calls() const
{
    // Returns a copy made under the lock, so the caller can go through it while further calls are
    // being recorded.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

std::vector<INTER_ST::DevicePortData> RecordingAdapter::appended() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_appended;
}

std::vector<DeviceDataMap> RecordingAdapter::updated() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_updated;
}

void RecordingAdapter::clear()
{
    // Forgets the recordings but keeps m_local, so the adapter goes on offering the same local
    // devices.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
    m_appended.clear();
    m_updated.clear();
}

bool RecordingAdapter::waitFor(const std::string &text, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Searches the whole recording, including calls made before the wait began, and returns at
    // once if the text is there. To wait for a repeated call, clear() has to come first. The text
    // must match completely; on timeout the result is false.
    return m_changed.wait_for(lock, timeout, [&] {
        for (const std::string &call : m_calls) {
            if (call == text)
                return true;
        }
        return false;
    });
}

UdpProbe::UdpProbe(const std::string &ip, uint16_t port) : m_socket(m_io)
{
    // Needs a dotted IPv4 address, since make_address_v4 throws on other text. The io_context is
    // never run because the probe uses only blocking calls.
    PeerLinkSocket::openAndBind(m_socket, udp::endpoint(boost::asio::ip::make_address_v4(ip), port), true);
}

std::string UdpProbe::receive(std::chrono::milliseconds timeout, udp::endpoint *from)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The deadline is checked between waits, so a call can outlast the timeout by one
    // waitReadable. An empty datagram also returns an empty string and looks like a timeout,
    // except that from is filled in.
    while (std::chrono::steady_clock::now() < deadline) {
        if (!PeerLinkSocket::waitReadable(m_socket))
            continue;
        // Larger than the payload of any UDP datagram, so nothing is cut off.
        char buffer[65536];
        udp::endpoint sender;
        const std::size_t length = m_socket.receive_from(boost::asio::buffer(buffer), sender);
        if (from)
            *from = sender;
        return std::string(buffer, length);
    }
    return std::string();
}

void UdpProbe::sendTo(const std::string &data, const std::string &ip, uint16_t port)
{
    m_socket.send_to(boost::asio::buffer(data), udp::endpoint(boost::asio::ip::make_address_v4(ip), port));
}

std::string bytes(const std::vector<uint8_t> &packet)
{
    return std::string(packet.begin(), packet.end());
}

std::string hex(const std::string &data)
{
    std::string text;
    char part[4];
    // Taking each byte as unsigned char keeps 0x97 as "97"; a negative char would be printed
    // sign-extended. The four bytes of part hold two digits, the space and the terminator. Bytes
    // 97 and 1C give "97 1C" once the last space is removed.
    for (unsigned char c : data) {
        std::snprintf(part, sizeof part, "%02X ", c);
        text += part;
    }
    if (!text.empty())
        text.pop_back();
    return text;
}

} // namespace peerlinktest
