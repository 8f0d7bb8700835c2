#pragma once

#include "vyproxyclient_global.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

// Keeps this host's IPv4 addresses current: a thread of its own reads them at once and
// then every 5000 ms; any thread takes a copy. Owned by value by the relay client; the
// thread is stopped and joined by the destructor. Not copyable.
class VYPROXYCLIENT_EXPORT LocalIpAddrReader
{
public:
    static constexpr const char LOCAL_CLIENT_IP[] = "127.0.0.1";
    static constexpr int RefreshIntervalMs = 5000;

    LocalIpAddrReader();
    ~LocalIpAddrReader();
    LocalIpAddrReader(const LocalIpAddrReader &) = delete;
    LocalIpAddrReader &operator=(const LocalIpAddrReader &) = delete;

    bool init();
    void uninit();
    // One read of the host's addresses: IPv4 only, 127.0.0.1 and 0.0.0.0 left out;
    // {"127.0.0.1"} when nothing else is found.
    static void doWork(std::set<std::string> &out);
    // The current set, {"127.0.0.1"} before the first read.
    void getLocalIpList(std::set<std::string> &out);
    std::string getAllLocalIpListLog();
    // Poll a flag another thread owns every 10 ms, up to `limitMs`.
    static bool waitThreadStartSuccess(const std::string &desc, const std::atomic<bool> &flag,
                                       std::uint64_t limitMs);
    static void waitThreadExit(const std::string &desc, const std::atomic<bool> &flag,
                               std::uint64_t limitMs);

private:
    void getLocalIpSetThreadFun();

    std::atomic<bool> m_stop{false};
    std::condition_variable m_wake;
    std::set<std::string> m_addresses;
    std::mutex m_mutex;
    std::shared_ptr<std::thread> m_thread;
};
