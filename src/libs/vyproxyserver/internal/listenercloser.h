#pragma once

#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace VY::Service {
class ServerProxyLaunch;
}

namespace VY::Proxy::Server {

// Stops listeners that cannot be stopped on the thread that lets them go: a stop waits
// for every connection of the listener, so on one of its own connection threads it
// would wait for itself forever. Each such stop runs on a thread of its own; a stop
// that has ended is joined on the next hand-over, and every one at process exit (one
// still running after a bounded wait is then left behind detached).
// One process-wide instance; close may be called from any thread.
class ListenerCloser
{
public:
    // Stops and releases `launch` off the calling thread.
    static void close(std::unique_ptr<VY::Service::ServerProxyLaunch> launch);

    ListenerCloser(const ListenerCloser&) = delete;
    ListenerCloser& operator=(const ListenerCloser&) = delete;

private:
    struct Closing
    {
        std::thread thread;
        std::future<void> ended;
    };

    ListenerCloser() = default;
    ~ListenerCloser();

    static ListenerCloser& instance();
    void add(std::unique_ptr<VY::Service::ServerProxyLaunch> launch);

    std::mutex m_mutex;
    std::list<Closing> m_closing;
};

} // namespace VY::Proxy::Server
