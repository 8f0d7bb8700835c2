#pragma once

#include "vyproxyclient_global.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

class ZelServerMessageProxy;

// The heartbeat: a thread that every 5000 ms pings each server connection whose last
// contact is more than 10,000 ms old; a ping that fails drops the connection. Runs only
// between init and unInit, which a host calls; holds the relay client weakly.
class VYPROXYCLIENT_EXPORT CheckServerConnection
{
public:
    static CheckServerConnection *instance();

    // Starts the checker; refused (false) while it runs.
    bool init(std::weak_ptr<ZelServerMessageProxy> relayClient);
    void unInit();

private:
    CheckServerConnection() = default;
    static CheckServerConnection *m_pCheckServerConnection;
    void CheckServerConnectionFunc();
    void subRun();

    std::uint64_t m_interval = 10000;
    std::atomic<bool> m_stop{false};
    std::condition_variable m_wake;
    std::mutex m_mutex;
    std::shared_ptr<std::thread> m_thread;
    std::weak_ptr<ZelServerMessageProxy> m_relayClient;
};
