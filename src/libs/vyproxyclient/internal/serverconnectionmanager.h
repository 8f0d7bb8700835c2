#pragma once

#include "ProxyForServer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

// The socket of a server connection, counting what its calls read and whether a write
// failed (serverconnectionmanager.cpp).
class CountingSocket;
// Its protocol, which numbers each call and reads and drops every reply that answers no
// call pending.
class CallProtocol;

// How one RPC call ended, as every sender of the relay client judges it.
enum class CallOutcome {
    Delivered,  // the call returned
    Unanswered, // sent, its answer lost to the receive time-out or unreadable (protocol
                // error): the server may still answer through the callbacks
    Failed,     // end of file, reset, exception answer, any other error
};

struct CallResult
{
    CallOutcome outcome = CallOutcome::Delivered;
    std::string kind;    // "TTransportException", "TProtocolException", ...
    std::string message; // the exception's text
    int transportType = -1;
};

// One RPC connection to one server: its client stack and the lock that serialises every
// call and every close on it. A call whose answer did not come in time (the call itself
// written whole) keeps the connection, on which the server knows the client's login, as
// long as the stream is in step: later calls go out on it at once, and a reply is taken
// only by the call whose sequence id it carries, so a late, repeated or stray one is read
// and dropped, never taken for another call's answer. A server that stands still for many
// time-outs thus keeps the client's login, holds and callbacks. Any other call that did
// not end normally leaves the connection closed: after a garbled or partly read answer
// or a time-out while writing the next call opens a fresh stack first; after a failure
// the sender drops the connection from the table. Shared by the connection table and every thread that holds it; all members are
// safe from any thread.
class ServerConnection
{
public:
    ServerConnection(std::string key, std::string ip, std::uint16_t port, int timeoutMs);

    const std::string &key() const { return m_key; }
    const std::string &ip() const { return m_ip; }
    std::uint16_t port() const { return m_port; }

    // Opens a fresh stack unless open. True when open afterwards.
    bool ensureOpen(std::string *error = nullptr);
    bool isOpen();
    void close(bool logKey = false);
    // Runs one call under the connection lock, opening the connection first when needed.
    CallResult call(const std::function<void(VY::Proxy::Comm::Interface::ProxyForServerClient &)> &fn);

private:
    bool openLocked(std::string *error);
    void closeLocked(bool logKey = false);

    const std::string m_key;
    const std::string m_ip;
    const std::uint16_t m_port;
    const int m_timeoutMs;
    std::mutex m_callMutex;
    std::shared_ptr<CallProtocol> m_protocol;
    std::shared_ptr<VY::Proxy::Comm::Interface::ProxyForServerClient> m_client;
    std::shared_ptr<CountingSocket> m_socket;
};

using ServerConnectionPtr = std::shared_ptr<ServerConnection>;

// Last contact with a server connection, for the heartbeat.
struct ServerConnectionHeartBeat
{
    std::string m_connectionKey;
    std::int64_t m_lastContact = 0;
    std::uint64_t m_checkAttempts = 0;
};

// The process-wide table of server connections by connection key, and their last
// contact. Never destroyed while the process runs. The table lock is never held across
// a call or an open: those take the connection's own lock.
class ServerConnectionManager
{
public:
    static ServerConnectionManager *instance();

    ServerConnectionPtr connectServerProxy(const std::string &ip, std::uint16_t port, int timeoutMs);
    // The same on the calling thread: the caller waits for the attempt in any case.
    ServerConnectionPtr tryConnectServerProxy(const std::string &ip, std::uint16_t port, int timeoutMs);
    // The table's connection for key when it is open or can be opened again.
    ServerConnectionPtr isConnectionExist(const std::string &key);
    ServerConnectionPtr getServerConnectionByKey(const std::string &key);
    std::map<std::string, ServerConnectionPtr> getServerConnectionMap();
    // Whether a connection to this server address is in the table.
    bool hasServerAddress(const std::string &ip);
    void updateServerConnectionMap(const std::string &key, const ServerConnectionPtr &connection);
    void releaseConnectionMapByKey(const std::string &key);
    void releaseConnectionMap();
    void closeAllConnection();

    void updateServerConnLastTimeByKey(const std::string &key);
    bool getServerHeartbeatPara(const std::string &key, ServerConnectionHeartBeat &out);
    void setAlreadyTryCheckServerTimes(const std::string &key, std::uint64_t attempts);
    void clearHeartBeatMap();
    void clearHeartBeatMap(const std::string &key);

private:
    ServerConnectionManager() = default;

    static ServerConnectionManager *m_serverConnectionManager;

    std::map<std::string, ServerConnectionPtr> m_connections;
    std::mutex m_connectionsMutex;
    std::map<std::string, ServerConnectionHeartBeat> m_heartbeats;
    std::mutex m_heartbeatsMutex;
};

// The log line of a call that did not simply return: "<prefix> <kind> error:<text>
// connectionKey :<key>", critical except for protocol errors.
// transportText, when given, replaces "<prefix> TTransportException error:" for a transport failure.
void logCallResult(const char *prefix, const CallResult &result, const std::string &connectionKey,
                   const char *transportText = nullptr);
