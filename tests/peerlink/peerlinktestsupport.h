#pragma once

#include "deviceportdata.h"
#include "ipeerlink_stub_adapter.h"
#include "peerlinkconfig.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace peerlinktest {

// A server on one loopback card: address, mask 255.0.0.0, network 127.0.0.0.
INTER_ST::ZelServerInfo serverRecord(const std::string &key, const std::string &ip,
                                     const std::string &host = "host");

// Settings for a module that lives on the loopback address ip.
PeerLinkConfig loopbackConfig(const std::string &key, const std::string &ip, uint16_t port,
                              RemoteServerInfoManager *registry);

LocalNetCardInfo loopbackCard(const std::string &ip);

// A device on a LAN link reached through the local card cardIp.
INTER_ST::DevicePortData device(const std::string &deviceKey, const std::string &serverKey,
                                const std::string &cardIp, int32_t changeType = 0);

// A UDP port nobody uses now.
uint16_t freeUdpPort();

// Every adapter call, in order, as text; the local device list is settable.
class RecordingAdapter : public IPeerLink_Stub_Adapter
{
public:
    void setLocalDevices(const DeviceDataMap &devices);

    void getLocalDevMap_HLHTCallBack(DeviceDataMap &devices, const std::string &localIp) override;
    void updateDeviceMap_HLHTCallBack(const DeviceDataMap &devices, const std::string &localIp,
                                      const std::string &remoteIp) override;
    void appendRemoteDevice_HLHTCallBack(const INTER_ST::DevicePortData &device, const std::string &remoteIp) override;
    void removeRemoteDevice_HLHTCallBack(const std::string &deviceKey) override;
    void updateSingleReconnectServerUI_CallBack(const std::string &deviceKey, const char &onlineStatus) override;
    void removeRemoteServerDevMapByServerKey_CallBack(const std::string &serverKey) override;
    void removeRemoteServerDevMapByLocalIp_CallBack(const std::string &localIp) override;

    // Calls other than getLocalDevMap.
    std::vector<std::string> calls() const;
    std::vector<INTER_ST::DevicePortData> appended() const;
    std::vector<DeviceDataMap> updated() const;
    void clear();
    // Waits until a call equal to text has been made.
    bool waitFor(const std::string &text, std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

private:
    void record(const std::string &text);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    DeviceDataMap m_local;
    std::vector<std::string> m_calls;
    std::vector<INTER_ST::DevicePortData> m_appended;
    std::vector<DeviceDataMap> m_updated;
};

// A UDP socket on ip:port that collects what arrives.
class UdpProbe
{
public:
    UdpProbe(const std::string &ip, uint16_t port);
    // Empty when nothing arrives in time.
    std::string receive(std::chrono::milliseconds timeout, boost::asio::ip::udp::endpoint *from = nullptr);
    void sendTo(const std::string &data, const std::string &ip, uint16_t port);

private:
    boost::asio::io_context m_io;
    boost::asio::ip::udp::socket m_socket;
};

std::string bytes(const std::vector<uint8_t> &packet);
std::string hex(const std::string &data);

} // namespace peerlinktest
