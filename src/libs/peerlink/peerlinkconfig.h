#pragma once

#include "peerlink_global.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace INTER_ST {
struct ZelServerInfo;
}
class RemoteServerInfoManager;

// What the interconnection module needs to know about its server. fromServerCfg()
// gives the server's own values; tests and several modules in one process set their
// own port, key, server description, clock and registry. Read-only once the module
// holds it, so every thread may read it.
struct PEERLINK_EXPORT PeerLinkConfig
{
    static constexpr uint16_t kDefaultPort = 9999;

    // The UDP port of the listener and of every sender; the same on every server.
    uint16_t port = kDefaultPort;
    // This server's key for this run.
    std::string serverKey;
    bool broadcastSurvive = false;
    uint64_t broadcastIntervalMs = 10000;
    bool checkRemoteServers = false;
    // Period of the expiry check and the age after which a silent server is forgotten.
    uint64_t remoteServerTimeoutMs = 20000;
    // Fills the record that describes this server as seen through one local address
    // (every card when the address is empty).
    std::function<void(INTER_ST::ZelServerInfo &info, const std::string &localIp)> localServerInfo;
    // Monotonic milliseconds.
    std::function<uint64_t()> clock;
    // Not owned; must outlive the module. Null: the process-wide registry.
    RemoteServerInfoManager *registry = nullptr;

    // The settings of ServerCfg, the real-time server information and the system clock.
    static PeerLinkConfig fromServerCfg();

    RemoteServerInfoManager *remoteServers() const;
    uint64_t now() const;
    void fillLocalServerInfo(INTER_ST::ZelServerInfo &info, const std::string &localIp) const;
    // The IPv4 addresses of this computer as this server describes itself.
    std::vector<std::string> localAddresses() const;
};
