#include "serverthread.h"

#include "serverstate.h"

#include <thrift/TOutput.h>
#include <thrift/concurrency/Thread.h>
#include <thrift/concurrency/ThreadFactory.h>
#include <thrift/server/TServer.h>
#include <thrift/transport/TServerSocket.h>
#include <thrift/transport/TTransportException.h>

#include <csignal>
#include <limits>

#include <pthread.h>

namespace VY {

using apache::thrift::GlobalOutput;
using apache::thrift::TException;
using apache::thrift::concurrency::Runnable;
using apache::thrift::concurrency::ThreadFactory;
using apache::thrift::server::TServer;
using apache::thrift::server::TServerEventHandler;
using apache::thrift::transport::TServerSocket;
using apache::thrift::transport::TTransportException;

// Runs the serve loop and is the server's first event handler, so the runner learns
// the moment the socket listens.
class ServerThread::Helper : public Runnable, public TServerEventHandler
{
public:
    explicit Helper(ServerThread* runner) : m_runner(runner) {}

    void run() override { m_runner->run(); }
    void preServe() override { m_runner->preServe(); }

private:
    ServerThread* m_runner;
};

ServerThread::ServerThread(std::shared_ptr<ServerState> state, bool autoStart)
    : m_state(std::move(state))
{
    if (autoStart)
        start();
}

ServerThread::~ServerThread()
{
    try {
        stop();
    } catch (...) {
        GlobalOutput("error shutting down server");
    }
    m_thread.reset();
    m_helper.reset();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_server.reset();
}

void ServerThread::start()
{
    if (m_running) {
        bool ended;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ended = m_outcome == Outcome::Ended;
        }
        if (!ended) {
            GlobalOutput(" Server Thread is running! ");
            return;
        }
        // The server died on its own after it had listened: start afresh rather than
        // report a server that no longer listens as running.
        stop();
    }
    m_running = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_outcome = Outcome::Pending;
        m_serving = false;
    }
    m_helper = std::make_shared<Helper>(this);
    m_thread = ThreadFactory(false).newThread(m_helper);
    m_thread->start();

    Outcome outcome;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_outcome != Outcome::Pending; });
        outcome = m_outcome;
    }
    if (outcome == Outcome::Failed) {
        // Nothing listens: the runner must not stay marked as running, or the next
        // start would report success without serving.
        m_thread->join();
        m_thread.reset();
        m_helper.reset();
        m_running = false;
        throw TTransportException(TTransportException::NOT_OPEN, "failed to bind on server socket");
    }
}

void ServerThread::stop()
{
    if (!m_running)
        return;
    std::shared_ptr<TServer> server;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        server = m_server;
    }
    if (server)
        server->stop();
    m_running = false;
    if (m_thread)
        m_thread->join();
    m_thread.reset();
    m_helper.reset();
}

std::uint16_t ServerThread::getPort() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_port;
}

void ServerThread::setPort(std::uint16_t port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_port = port;
}

void ServerThread::setBindAttempts(int attempts)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bindAttempts = attempts < 1 ? 1 : attempts;
}

namespace {

// Thrift's accept and read give up after a few interrupted waits: six signals landing
// on a listener's thread would end it for good (its clients refused from then on), and
// on a connection's thread would end that connection. The serve thread leaves every
// signal but those of faults to the program's other threads; the connection threads
// it starts inherit that.
void leaveSignalsToOtherThreads()
{
    sigset_t set;
    sigfillset(&set);
    for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, SIGSYS})
        sigdelset(&set, fault);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

} // namespace

void ServerThread::run()
{
    leaveSignalsToOtherThreads();
    int attempts;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        attempts = m_bindAttempts;
    }
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::uint16_t port;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            port = m_port;
        }
        try {
            std::shared_ptr<TServer> server = m_state->createServer(port);
            server->setServerEventHandler(m_helper);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_server = server;
            }
            server->serve();
        } catch (const TException&) {
            // Most often the socket could not be bound; try the next port.
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_serving) {
            // It had listened, so it was stopped (or died while serving): never
            // move on to another port behind the owner's back.
            m_serving = false;
            m_outcome = Outcome::Ended;
            return;
        }
        m_server.reset();
        if (port == std::numeric_limits<std::uint16_t>::max() || port == 0)
            break;
        m_port = static_cast<std::uint16_t>(port + 1);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outcome = Outcome::Failed;
    m_changed.notify_all();
}

void ServerThread::preServe()
{
    std::shared_ptr<TServer> server;
    std::uint16_t port;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        server = m_server;
        port = m_port;
    }
    // With port 0 the system chose the port; report the real one.
    if (auto socket = std::dynamic_pointer_cast<TServerSocket>(server->getServerTransport())) {
        const int bound = socket->getPort();
        if (bound > 0 && bound <= std::numeric_limits<std::uint16_t>::max())
            port = static_cast<std::uint16_t>(bound);
    }
    m_state->bindSuccessful(port);
    std::shared_ptr<TServerEventHandler> handler = m_state->getServerEventHandler();
    server->setServerEventHandler(handler);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_port = port;
        m_serving = true;
        m_outcome = Outcome::Listening;
        m_changed.notify_all();
    }
    if (handler)
        handler->preServe();
}

} // namespace VY
