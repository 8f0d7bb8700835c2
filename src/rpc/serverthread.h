#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

namespace apache::thrift::concurrency {
class Thread;
}
namespace apache::thrift::server {
class TServer;
}

namespace VY {

class ServerState;

// Runs the server of one ServerState on a thread of its own. `start` blocks until the
// server listens, trying the set port and, while binding fails, the ports above it.
// Owned by one controlling thread, which calls start/stop/setPort; getPort may be read
// from any thread. run/preServe are called only by the inner Helper on the serving
// thread. The state is shared and kept for the runner's life.
class ServerThread
{
public:
    class Helper;

    static constexpr int DefaultBindAttempts = 10;

    ServerThread(std::shared_ptr<ServerState> state, bool autoStart);
    ~ServerThread();

    ServerThread(const ServerThread&) = delete;
    ServerThread& operator=(const ServerThread&) = delete;

    // Throws TTransportException (not open, "failed to bind on server socket") when no
    // attempt could listen; the runner is then idle again and may be started anew.
    void start();
    void stop();

    // After a successful start: the port actually bound.
    std::uint16_t getPort() const;
    void setPort(std::uint16_t port);

    // How many ports, from the set one upward, `start` tries; 1 binds the set port only.
    void setBindAttempts(int attempts);

    void run();
    void preServe();

private:
    enum class Outcome { Pending, Listening, Failed, Ended };

    std::shared_ptr<ServerState> m_state;
    std::atomic<bool> m_running{false};

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::uint16_t m_port = 0;
    int m_bindAttempts = DefaultBindAttempts;
    bool m_serving = false;
    Outcome m_outcome = Outcome::Pending;
    std::shared_ptr<apache::thrift::server::TServer> m_server;

    std::shared_ptr<Helper> m_helper;
    std::shared_ptr<apache::thrift::concurrency::Thread> m_thread;
};

} // namespace VY
