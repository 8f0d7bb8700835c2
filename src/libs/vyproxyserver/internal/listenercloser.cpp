#include "listenercloser.h"

#include "monitorserverlaunch.h"

#include "zellog.h"

#include <chrono>
#include <exception>

namespace VY::Proxy::Server {

namespace {

// The listener was already told to stop; its connections end within their socket
// timeouts unless the core hangs in one of them.
constexpr std::chrono::seconds ExitWait{10};

bool hasEnded(const std::future<void>& ended)
{
    return ended.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

ListenerCloser& ListenerCloser::instance()
{
    // Destroyed at exit, so every stop handed over is joined before the process ends.
    static ListenerCloser closer;
    return closer;
}

void ListenerCloser::close(std::unique_ptr<VY::Service::ServerProxyLaunch> launch)
{
    if (launch)
        instance().add(std::move(launch));
}

void ListenerCloser::add(std::unique_ptr<VY::Service::ServerProxyLaunch> launch)
{
    std::list<Closing> ended;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto closing = m_closing.begin(); closing != m_closing.end();) {
            auto next = std::next(closing);
            if (hasEnded(closing->ended))
                ended.splice(ended.end(), m_closing, closing);
            closing = next;
        }
        std::promise<void> done;
        Closing closing;
        closing.ended = done.get_future();
        // The thread owns the promise, so a thread left detached at exit never
        // touches this object.
        closing.thread = std::thread([launch = std::move(launch), done = std::move(done)]() mutable {
            try {
                launch->stop();
                launch.reset();
            } catch (const std::exception& error) {
                ZEL_LOG_ERROR(" stopping the server proxy failed: %s", error.what());
            }
            done.set_value();
        });
        m_closing.push_back(std::move(closing));
    }
    for (auto& closing : ended)
        closing.thread.join();
}

ListenerCloser::~ListenerCloser()
{
    std::list<Closing> all;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        all.swap(m_closing);
    }
    const auto deadline = std::chrono::steady_clock::now() + ExitWait;
    for (auto& closing : all) {
        if (closing.ended.wait_until(deadline) == std::future_status::ready) {
            closing.thread.join();
        } else {
            ZEL_LOG_ERROR(" the server proxy did not stop in time; its stop is left running.");
            closing.thread.detach();
        }
    }
}

} // namespace VY::Proxy::Server
