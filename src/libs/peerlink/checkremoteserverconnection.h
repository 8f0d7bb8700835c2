#pragma once

#include "internal/periodicworker.h"
#include "peerlink_global.h"

#include <memory>
#include <string>

class PeerLink_Stub;
struct PeerLinkConfig;

// Forgets other servers that fall silent: once every period it drops each registered
// server whose last message is older than the period, together with all its devices
// in the server core. So a silent server goes between one and two periods after its
// last message. Owned by PeerLink_Stub; init() and unInit() alternate on the module's
// controlling thread; the check runs on its own thread.
class PEERLINK_EXPORT CheckRemoteServerConnection : public PeriodicWorker
{
public:
    static constexpr uint64_t kInitialPeriodMs = 20000;

    CheckRemoteServerConnection(std::weak_ptr<PeerLink_Stub> stub, std::shared_ptr<const PeerLinkConfig> config);
    ~CheckRemoteServerConnection() override;

    bool init();
    void unInit();
    void subRun() override;
    void removeRemoteServerDeviceMap(const std::string &serverKey);

private:
    void onThreadExit() override;

    std::weak_ptr<PeerLink_Stub> m_stub;
    std::shared_ptr<const PeerLinkConfig> m_config;
};
