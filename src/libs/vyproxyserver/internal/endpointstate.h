#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace VY::Service {
class GatedConnection;
}

namespace VY::Proxy::Server {

class CallbackClient;
struct CallbackJob;

// What the request handler, the connection events and the reply side share: the open
// connections (by the thread id text of the connection thread, with the peer
// address), which connection each client key is bound to, and the callback clients.
//
// A key is bound to the connection on which its login opened a callback client; until
// that connection ends or the client is removed, requests, logins, logouts and
// removals for the key from any other connection are refused. Callback clients are
// opened only from a login connection's thread and only to that connection's peer.
//
// Owned by shared pointers (the response handler, the request and event handlers);
// callback clients hold weak references. Every operation may be called from any
// thread; the connection table's lock is always taken before the client table's.
class EndpointState : public std::enable_shared_from_this<EndpointState>
{
public:
    enum class KeyUse { Free, Own, Foreign };
    static constexpr std::uint64_t DefaultMaxTransferBytes = 1073741824;

    EndpointState();
    ~EndpointState();

    // Connection events, on the connection's own thread. `gate` (may be null) learns
    // whether the connection has logged in: while a key is bound to it.
    void connectionOpened(const std::string& threadId, const std::string& peer,
                          std::shared_ptr<VY::Service::GatedConnection> gate = nullptr);
    // The connection no longer counts as open: its keys are released and their
    // callback clients removed. Returns the keys it held.
    std::vector<std::string> connectionClosing(const std::string& threadId);
    void connectionClosed(const std::string& threadId);

    // The peer of an open connection; false for an unknown or closing one.
    bool peerOfThread(const std::string& threadId, std::string& peer) const;
    // The peer a connection came from, also while it closes (for what is said of its end).
    bool addressOfThread(const std::string& threadId, std::string& peer) const;
    bool peerOfCurrentThread(std::string& peer) const;
    // The gate's record of the calling thread's connection; null when it has none.
    std::shared_ptr<VY::Service::GatedConnection> gateOfCurrentThread() const;
    // How a key stands with respect to the calling thread's connection.
    KeyUse keyUseOfCurrentConnection(const std::string& key) const;
    // True on the thread of a connection that has opened and not yet closed.
    bool onConnectionThread() const;

    // A logout of `key` arrived on the calling thread's connection: when the key is bound
    // to it, the connection counts as logged in no more (unless other keys keep it so)
    // before its next call is read, although the key stays bound until the logout is done.
    void loggingOut(const std::string& key);

    // Callback clients (see the response handler for the rules).
    bool createClient(const std::string& clientIp, std::uint16_t port, const std::string& clientKey);
    void removeClient(const std::string& key);
    // The client of `key` when it is still `client`: taken out and stopped.
    void retireClient(const std::string& key, const CallbackClient* client);
    // False when the key has no callback client or it refused the call (each drop is
    // logged); a refused logout answer still retires the client.
    bool enqueue(const std::string& key, CallbackJob job);
    // Every client, in key order.
    std::vector<std::pair<std::string, std::shared_ptr<CallbackClient>>> clients() const;
    int clientCount() const;

    // The most bytes one file request may move.
    void setMaxTransferBytes(std::uint64_t bytes) { m_maxTransferBytes = bytes; }
    std::uint64_t maxTransferBytes() const { return m_maxTransferBytes; }

    // Stops and joins every callback client; later creations are refused.
    void shutdown();

private:
    struct Connection
    {
        std::string peer;
        bool closing = false;
        std::shared_ptr<VY::Service::GatedConnection> gate;
    };

    // Tells the connection of `threadId` whether a key is bound to it (m_threadMutex held).
    void refreshLoginLocked(const std::string& threadId);
    void retireLocked(std::map<std::string, std::shared_ptr<CallbackClient>>::iterator entry);
    void sweepRetired();

    mutable std::mutex m_threadMutex;
    std::map<std::string, Connection> m_connections;
    std::map<std::string, std::string> m_keyBindings; // client key -> connection thread
    std::set<std::string> m_loggingOut;               // bound keys whose logout is under way

    mutable std::mutex m_clientMutex;
    std::map<std::string, std::shared_ptr<CallbackClient>> m_ClientDec;
    std::vector<std::shared_ptr<CallbackClient>> m_retired;
    bool m_shutDown = false;

    std::atomic<std::uint64_t> m_maxTransferBytes{DefaultMaxTransferBytes};
};

} // namespace VY::Proxy::Server
