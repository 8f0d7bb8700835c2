#pragma once

#include "ipeerlink_stub_adapter.h"
#include "localnetcardinfo.h"
#include "peerlink_global.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

class BroadcastServerSurviveInfoTimer;
class CheckRemoteServerConnection;
class HLHTNotifierTool;
struct PeerLinkConfig;

// The interconnection module: servers on several computers of one network announce
// themselves and their device changes over UDP, learn each other's devices, forget
// servers that fall silent and pass single-device reconnect requests to the owner.
// The server core creates one, always owned by a shared pointer, with its adapter (not
// owned, outliving the module), calls init() and unInit() from its start, stop and
// switch paths (never overlapping), and the card, device-list and reconnect
// operations from its other threads. The adapter is called on the module's threads.
// The owner calls unInit() before it releases the last pointer.
class PEERLINK_EXPORT PeerLink_Stub : public std::enable_shared_from_this<PeerLink_Stub>
{
public:
    // Settings from the server configuration.
    explicit PeerLink_Stub(IPeerLink_Stub_Adapter *adapter);
    PeerLink_Stub(IPeerLink_Stub_Adapter *adapter, const PeerLinkConfig &config);
    ~PeerLink_Stub();
    PeerLink_Stub(const PeerLink_Stub &) = delete;
    PeerLink_Stub &operator=(const PeerLink_Stub &) = delete;

    // True also when already enabled; false when the listener's port cannot be bound.
    bool init();
    // Stops every part that runs; returns once all their threads have ended.
    void unInit();
    bool isEnabled() const { return m_enabled; }

    void sendCurrentLocalChangedDeviceList(const DeviceDataMap &changed);
    void reconnectSingleDevice(const std::string &deviceKey, const std::string &remoteServerIp,
                               const int &remoteInterVersion);
    // True when a sender was started for the card (or it went away); a refused card is
    // to be offered again later.
    bool dealLocalNetCardOnline(const LocalNetCardInfo &card);
    bool dealLocalNetCardOffline(const std::string &localIp);

    // Passed on to the adapter whether or not the module is enabled.
    void getLocalDevMap_HLHTCallBack(DeviceDataMap &devices, const std::string &localIp);
    void updateZelServerCoreDevMap_CallBack(const DeviceDataMap &devices, std::string &localIp,
                                            const std::string &remoteIp);
    void appendRemoteDevice_HLHTCallBack(const INTER_ST::DevicePortData &device, const std::string &remoteIp);
    void removeRemoteDevice_HLHTCallBack(const std::string &deviceKey);
    void updateSingleReconnectServerUI_CallBack(const std::string &deviceKey, const char &onlineStatus);
    void removeRemoteServerDevMapByServerKey_CallBack(const std::string &serverKey);
    void removeRemoteServerDevMapByLocalIp_CallBack(const std::string &localIp);

private:
    std::shared_ptr<HLHTNotifierTool> notifier() const;

    IPeerLink_Stub_Adapter *const m_adapter;
    const std::shared_ptr<const PeerLinkConfig> m_config;
    // The parts are created by the first init() and read by the core's other threads.
    mutable std::mutex m_partsMutex;
    std::shared_ptr<BroadcastServerSurviveInfoTimer> m_surviveTimer;
    std::shared_ptr<CheckRemoteServerConnection> m_check;
    std::shared_ptr<HLHTNotifierTool> m_notifier;
    std::atomic<bool> m_enabled{false};
};
