#pragma once

#include "vyproxyserver_global.h"

#include "iobserver.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace INTER_ST {
class InterProtocolBase;
}
namespace VY {
class IDispatcher;
}

// The server's RPC endpoint as the core sees it. initServerProxy starts the listener,
// whose requests reach the core through the request dispatcher given to it, on the
// connection thread of each call. The core adds this object as observer of its reply
// dispatcher: every reply and event pushed there arrives in update and goes back to its
// client's callback service. One callback client per logged-in desktop client, each
// with its own queue and thread, so update never waits for a desktop client.
//
// Rules the endpoint enforces whatever the core does: a client key is bound to the
// connection whose login created its callback client; requests, logins and logouts
// under that key from another connection are refused; createClient connects back only
// to the peer of the calling login connection; file requests are taken only from
// loopback peers and for absolute canonical regular files; the exit request only from
// a logged-in loopback client. Data requests longer than one reply can carry, and file
// requests beyond the transfer limit, are refused.
//
// Owned by the core through a shared pointer (and by the reply dispatcher it
// observes). update, removeClient and getClientCount may be called from any thread;
// createClient from the login's connection thread (the core's register handling);
// initServerProxy/uninitServerProxy from one thread at a time. The destructor stops
// the listener and every callback client. Where that happens on one of the listener's
// own connection threads (the last reference let go there), the listener's stop, which
// waits for that very connection, finishes on a thread of its own after the call.
class VYPROXYSERVER_EXPORT VYProxyServerResponseHandler : public VY::NOTIFY::IObserver
{
public:
    // The address used when the "ListenAddress" setting is empty: this computer only,
    // unless sharing devices with other computers is switched on at start.
    static std::string listenAddressFor(const std::string& configuredAddress, bool interconnectionOn);

    VYProxyServerResponseHandler();
    ~VYProxyServerResponseHandler() override;

    VYProxyServerResponseHandler(const VYProxyServerResponseHandler&) = delete;
    VYProxyServerResponseHandler& operator=(const VYProxyServerResponseHandler&) = delete;

    void update(std::shared_ptr<INTER_ST::InterProtocolBase> message) override;

    // Listens on `listenAddress` at `port` only (0: the system chooses; no other port is
    // tried). False when it cannot be bound; the core retries later.
    bool initServerProxy(std::shared_ptr<VY::IDispatcher> dispatcher, std::size_t port,
                         const std::string& listenAddress);
    void uninitServerProxy();
    // The bound port while listening, else 0.
    std::uint16_t getListenPort() const;

    // The most bytes one file request may move ("MaxTransferBytes"; 1 GiB until set).
    void setMaxTransferBytes(std::uint64_t bytes);
    // Taken by the next initServerProxy: the most connections served at once (more are
    // refused), how long a connection may stay open without logging in, how many
    // connections not logged in one peer address may hold, and the most bytes the calls
    // still being read may declare together beyond each call's small allowance (a call
    // that would pass it is refused and its connection closed). Before login a
    // connection reads only what a login needs (a few KiB a field). Zero or less keeps
    // a value's default; the stall time-out is for tests.
    void setConnectionLimits(std::int64_t maxConnections, std::uint32_t loginTimeoutMs,
                             std::int64_t maxPreLoginPerPeer = 0, std::uint64_t maxPendingCallBytes = 0,
                             std::uint32_t callStallTimeoutMs = 0);
    // Taken by the next initServerProxy as well: the most connections not logged in from
    // all peers (held below the connection cap; a new connection past a bound closes the
    // oldest one not logged in), the average rate in bytes a second a call holding part
    // of the budget must arrive at, and the most bytes of requests waiting for the
    // devices of one connection and of all together (a request past them is refused).
    // Zero keeps a value's default.
    void setQueueAndAdmissionLimits(std::int64_t maxPreLogin, std::uint64_t minCallReceiveRate,
                                    std::uint64_t maxQueuedBytesPerClient, std::uint64_t maxQueuedBytes);

    bool createClient(const std::string& clientIp, std::size_t port, const std::string& clientKey);
    void removeClient(const std::string& key);
    void sendReplyPack(std::shared_ptr<INTER_ST::InterProtocolBase> message);
    // The peer address of a connection's thread (text of ZEL_TOOLS::getThreadIdOfString),
    // also while the connection closes; empty when there is none. Untouched before
    // initServerProxy.
    void getCleintIpOfThreadId(const std::string& threadId, std::string& ip);
    int getClientCount();
    void sendFailedInfoToServer(const std::string& info);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
