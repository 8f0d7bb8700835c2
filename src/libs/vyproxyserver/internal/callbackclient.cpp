#include "callbackclient.h"

#include "endpointstate.h"
#include "rpcprotocols.h"

#include "zellog.h"

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>
#include <thrift/transport/TTransportException.h>

#include <algorithm>
#include <map>

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace VY::Proxy::Server {

using apache::thrift::TApplicationException;
using apache::thrift::TException;
using apache::thrift::protocol::TProtocol;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::protocol::TMultiplexedProtocol;
using apache::thrift::transport::TBufferedTransport;
using apache::thrift::transport::TMemoryBuffer;
using apache::thrift::transport::TSocket;
using apache::thrift::transport::TTransportException;

namespace {

std::shared_ptr<TSocket> socketOf(const std::shared_ptr<TProtocol>& protocol)
{
    if (!protocol)
        return {};
    auto buffered = std::dynamic_pointer_cast<TBufferedTransport>(protocol->getTransport());
    if (!buffered)
        return {};
    return std::dynamic_pointer_cast<TSocket>(buffered->getUnderlyingTransport());
}

// Sends what of `data` the socket `fd` takes without waiting: the count sent, or -1 when
// the connection failed (errno tells why).
long sendWithoutWaiting(int fd, const std::uint8_t* data, std::size_t size)
{
    std::size_t sent = 0;
    while (sent < size) {
        const ssize_t n = ::send(fd, data + sent, size - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        return -1;
    }
    return static_cast<long>(sent);
}

// Whether the peer of the socket `fd` has closed or reset the connection (it is readable
// with nothing to read), rather than sent something or nothing at all.
bool peerClosed(int fd)
{
    pollfd readable{fd, POLLIN, 0};
    if (::poll(&readable, 1, 0) <= 0)
        return false;
    char byte = 0;
    ssize_t n = 0;
    do
        n = ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    while (n < 0 && errno == EINTR);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

// What a sender logs, before the error's text, when its call fails other than over the
// RPC (then the closing lines are not written).
const char* failureTextOf(const std::string& tag)
{
    static const std::map<std::string, const char*> texts = {
        {"send_Login_Response", " send_Login_Response failed , error message : "},
        {"send_send_Logout_Response", " send logout response failed , error message : "},
        {"send_HandShake_Response", " send handshake response failed , error message : "},
        {"send_send_ServerConnectStatus_Response", "send_serverConnectStatus_Response failed , error message : "},
        {"send_Reconnect_AllDevicesBegin_Response",
         " send_Reconnect_AllDevicesBegin_Response failed , error message : "},
        {"send_Reconnect_AllDevicesComplete_Response", " send all reconnect complete response failed , error message : "},
        {"send_Reconnect_SingleDeviceBegin_Response",
         "send_Reconnect_SingleDeviceBegin_Response failed , error message : "},
        {"send_Reconnect_SingleDeviceComplete_Response",
         " send single reconnect complete response failed , error message : "},
        {"send_AutoReportAllDevices_Response", " send auto report to client response failed , error message : "},
        {"send_ProtoDataDoing_Response", " send protodata doing response failed , error message : "},
        {"send_ProtoData_Response", "send_ProtoData_Response failed , error message : "},
        {"send_ProtoDataFileDoing_Response", " send protodata file doing response failed , error message : "},
        {"send_ProtoDataFile_Response", " send protodata file response failed , error message : "},
        {"send_SpecialProtoDataStarOrEnd_Response",
         " send send_SpecialProtoDataStarOrEnd_Response failed , error message : "},
        {"send_ModifyDeviceIp_Response", " send_ModifyDeviceIp_Response failed , error message : "},
        {"send_DeviceAutoReport_Response", " send auto report to client response failed , error message : "},
        {"send_CombinationPackage_Response", " send PackageCombination response failed , error message : "},
        {"send_MakeDeviceExclusive_Response", "send_MakeDeviceExclusive_Response failed , error message : "},
        {"send_EnableLocalServerHLHT_Response", "send_EnableLocalServerHLHT_Response failed , error message : "},
    };
    auto text = texts.find(tag);
    return text == texts.end() ? nullptr : text->second;
}

// What a sender logs when there is no connection to the client to call.
std::string nullClientLineOf(const std::string& tag)
{
    if (tag == "send_send_ServerConnectStatus_Response")
        return "send_serverConnectStatus_Response failed , proxyClient is nullptr!";
    return tag + " failed , proxyClient is nullptr!";
}

} // namespace

CallbackClient::CallbackClient(std::string key, std::string ip, std::uint16_t port, std::string ownerConnection,
                               std::shared_ptr<TProtocol> opened, std::weak_ptr<EndpointState> state)
    : m_key(std::move(key)),
      m_ip(std::move(ip)),
      m_port(port),
      m_ownerConnection(std::move(ownerConnection)),
      m_state(std::move(state))
{
    m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_wakeFd < 0)
        ZEL_LOG_ERROR(" client %s: no wake-up event (errno %d); its worker looks at its queue every 10 ms.",
                      m_key.c_str(), errno);
    useProtocol(std::move(opened));
}

CallbackClient::~CallbackClient()
{
    stop();
    join();
    closeConnection();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void CallbackClient::wakeWorker()
{
    if (m_wakeFd < 0)
        return;
    const std::uint64_t one = 1;
    // Fails only with the counter near its end, which leaves it readable anyway.
    [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof(one));
}

int CallbackClient::socketFd() const
{
    std::lock_guard<std::mutex> lock(m_connectionMutex);
    return m_socket && m_socket->isOpen() ? static_cast<int>(m_socket->getSocketFD()) : -1;
}

bool CallbackClient::waitForWork(int replyFd, int timeoutMs)
{
    if (m_wakeFd < 0)
        timeoutMs = timeoutMs < 0 ? 10 : std::min(timeoutMs, 10);
    pollfd fds[2] = {{m_wakeFd, POLLIN, 0}, {replyFd, POLLIN, 0}};
    int ready = 0;
    do
        ready = ::poll(fds, replyFd >= 0 ? 2 : 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    if (ready > 0 && (fds[0].revents & POLLIN)) {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t taken = ::read(m_wakeFd, &count, sizeof(count));
    }
    return ready > 0 && replyFd >= 0 && fds[1].revents != 0;
}

void CallbackClient::useProtocol(std::shared_ptr<TProtocol> protocol)
{
    std::lock_guard<std::mutex> lock(m_connectionMutex);
    m_protocol = std::move(protocol);
    m_socket = socketOf(m_protocol);
    m_client = m_protocol ? std::make_unique<VY::Proxy::Comm::Interface::ProxyForClientClient>(m_protocol) : nullptr;
}

void CallbackClient::start()
{
    m_thread = std::thread([this] { run(); });
}

bool CallbackClient::enqueue(CallbackJob job)
{
    {
        std::unique_lock<std::mutex> lock(m_queueMutex);
        if (m_stopping) {
            ZEL_LOG_WARN(" client %s is being removed; %s of label %llu dropped.", m_key.c_str(), job.tag.c_str(),
                         job.label);
            return false;
        }
        if (job.kind == CallbackJob::Kind::Progress) {
            const auto waiting = m_queuedProgress.find(job.label);
            if (waiting != m_queuedProgress.end()) {
                m_queue[waiting->second - m_frontSerial] = std::move(job);
                return true;
            }
        }
        if (job.kind != CallbackJob::Kind::Answer && m_queue.size() >= MaxQueuedCalls) {
            ZEL_LOG_ERROR(" client %s does not take its callbacks; %s of label %llu dropped (%zu queued).",
                          m_key.c_str(), job.tag.c_str(), job.label, m_queue.size());
            return false;
        }
        if (writeAhead(job, lock))
            return true;
        // A worker waiting for the reply to the call written ahead at the front finds this
        // call behind it once that reply is there; waking it sooner only has it wait again.
        const bool behindWrittenCall = m_workerWatchesReply && !m_queue.empty() && m_queue.front().written
                                       && static_cast<Outcome>(m_queue.front().writeOutcome) == Outcome::Done
                                       && m_queue.front().unsent.empty();
        if (job.kind == CallbackJob::Kind::Progress)
            m_queuedProgress[job.label] = m_frontSerial + m_queue.size();
        m_queue.push_back(std::move(job));
        if (!m_workerWaiting || behindWrittenCall)
            return true;
    }
    wakeWorker();
    return true;
}

bool CallbackClient::messageOf(const CallbackJob& job, std::string& message)
{
    if (!m_aheadClient) {
        m_aheadBuffer = std::make_shared<TMemoryBuffer>();
        m_aheadClient = std::make_unique<VY::Proxy::Comm::Interface::ProxyForClientClient>(
            std::make_shared<TMultiplexedProtocol>(VY::Service::createBinaryProtocol(m_aheadBuffer),
                                                   VY::Constants::MonitorServiceName));
    }
    m_aheadBuffer->resetBuffer();
    try {
        job.write(*m_aheadClient);
    } catch (const std::exception& error) {
        // The worker makes the call as any other and meets the failure there.
        ZEL_LOG_WARN(" %s of label %llu not written ahead: %s", job.tag.c_str(), job.label, error.what());
        return false;
    }
    message = m_aheadBuffer->getBufferAsString();
    return true;
}

bool CallbackClient::writeAhead(CallbackJob& job, std::unique_lock<std::mutex>& queueLock)
{
    if (!job.write || !job.read || job.writeOnly || job.retireAfter || m_workerBusy || m_writingAhead
        || !m_queue.empty())
        return false;
    int fd = -1;
    {
        // Connecting is the worker's: without a connection the call waits for it.
        std::lock_guard<std::mutex> connection(m_connectionMutex);
        if (!m_client)
            return false;
        if (m_socket && m_socket->isOpen())
            fd = static_cast<int>(m_socket->getSocketFD());
        // A connection its client closed is the worker's to replace.
        if (fd >= 0 && peerClosed(fd))
            return false;
    }
    m_writingAhead = true;
    // The call takes the front's serial: a progress notice queued while it is written is
    // recorded behind it, where it will stand.
    ++m_frontSerial;
    queueLock.unlock();
    // Over a socket only what it takes at once: a client that does not read never holds
    // up this thread. A transport of another kind (in memory) never waits for a peer.
    // A failed write is the call's failure, met by the worker as if it had made the call.
    std::string message;
    // Written whole, in part, or not at all (then the worker makes the call as any other).
    bool written = true;
    long sent = 0;
    Outcome outcome = Outcome::Done;
    if (fd < 0) {
        outcome = runCall(job, job.write);
    } else if (messageOf(job, message)) {
        sent = sendWithoutWaiting(fd, reinterpret_cast<const std::uint8_t*>(message.data()), message.size());
        if (sent < 0) {
            ZEL_LOG_ERROR("%s TTransportException error: write() send(): %s ", job.tag.c_str(), std::strerror(errno));
            outcome = Outcome::Failed;
        }
        written = sent != 0 || message.empty();
    } else {
        written = false;
    }
    queueLock.lock();
    m_writingAhead = false;
    if (m_stopping) {
        // The stop dropped what was queued; this call goes with it. The worker waits for
        // this write to end before it ends.
        ZEL_LOG_WARN(" client %s is being removed; %s of label %llu dropped.", m_key.c_str(), job.tag.c_str(),
                     job.label);
        if (m_workerWaiting) {
            queueLock.unlock();
            wakeWorker();
            queueLock.lock();
        }
        return true;
    }
    // Calls queued meanwhile waited behind this one. It is on its way (or, with nothing
    // sent, the next call to make), so a later notice of its label never takes its place.
    --m_frontSerial;
    bool wake = m_workerWaiting;
    if (written) {
        job.written = true;
        job.writeOutcome = static_cast<int>(outcome);
        if (sent > 0 && static_cast<std::size_t>(sent) < message.size())
            job.unsent = message.substr(static_cast<std::size_t>(sent));
        job.replyDue = std::chrono::steady_clock::now() + std::chrono::milliseconds(VY::Service::RpcClientTimeoutMs);
        // A worker that watches the connection wakes by the answer itself; one that does
        // not (it waited while this call was written, or there is no socket), a failed
        // write, or a message to finish, needs telling.
        wake = wake && (!m_workerWatchesReply || outcome != Outcome::Done || !job.unsent.empty());
    }
    m_queue.push_front(std::move(job));
    if (wake) {
        queueLock.unlock();
        wakeWorker();
        queueLock.lock();
    }
    return true;
}

std::deque<CallbackJob> CallbackClient::stopAndTakeQueued()
{
    std::deque<CallbackJob> taken;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_stopping = true;
        m_frontSerial += m_queue.size();
        taken.swap(m_queue);
        m_queuedProgress.clear();
    }
    stop();
    // One written ahead went over this connection only; the client knows a repeat by its label.
    for (CallbackJob& job : taken) {
        job.written = false;
        job.writeOutcome = 0;
        job.unsent.clear();
        job.replyDue = {};
    }
    return taken;
}

void CallbackClient::adoptQueued(std::deque<CallbackJob> jobs)
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    for (CallbackJob& job : jobs) {
        if (job.kind == CallbackJob::Kind::Progress)
            m_queuedProgress[job.label] = m_frontSerial + m_queue.size();
        m_queue.push_back(std::move(job));
    }
}

void CallbackClient::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (!m_queue.empty())
            ZEL_LOG_WARN(" client %s is being removed; %zu queued callbacks dropped (the first of label %llu).",
                         m_key.c_str(), m_queue.size(), m_queue.front().label);
        m_stopping = true;
        m_frontSerial += m_queue.size();
        m_queue.clear();
        m_queuedProgress.clear();
    }
    wakeWorker();
    // While the worker is connecting it holds the lock; it sees the flag right after.
    std::unique_lock<std::mutex> lock(m_connectionMutex, std::try_to_lock);
    if (lock.owns_lock() && m_socket && m_socket->isOpen())
        ::shutdown(m_socket->getSocketFD(), SHUT_RDWR);
}

bool CallbackClient::finished() const
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_finished;
}

bool CallbackClient::isWorkerThread() const
{
    return m_thread.get_id() == std::this_thread::get_id();
}

void CallbackClient::join()
{
    if (!m_thread.joinable())
        return;
    if (isWorkerThread())
        m_thread.detach(); // only when the last owner let go on this very thread
    else
        m_thread.join();
}

void CallbackClient::closeConnection()
{
    std::lock_guard<std::mutex> lock(m_connectionMutex);
    if (!m_protocol)
        return;
    try {
        m_protocol->getTransport()->close();
    } catch (const TException& error) {
        ZEL_LOG_ERROR(" removeClient failed , transport close failed ,errMsg:%s", error.what());
    }
    m_client.reset();
    m_socket.reset();
    m_protocol.reset();
}

void CallbackClient::closeAfterWrite()
{
    {
        std::lock_guard<std::mutex> lock(m_connectionMutex);
        if (m_socket && m_socket->isOpen())
            m_socket->setLinger(false, 0);
    }
    closeConnection();
}

bool CallbackClient::ensureConnected()
{
    std::lock_guard<std::mutex> lock(m_connectionMutex);
    if (m_client)
        return true;
    auto protocol = VY::Service::createClientProtocol(m_ip, m_port);
    try {
        protocol->getTransport()->open();
    } catch (const TException& error) {
        ZEL_LOG_ERROR(" proxy for client open operation error : %s ", error.what());
        return false;
    }
    m_protocol = protocol;
    m_socket = socketOf(m_protocol);
    m_client = std::make_unique<VY::Proxy::Comm::Interface::ProxyForClientClient>(m_protocol);
    return true;
}

bool CallbackClient::stopping() const
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_stopping;
}

CallbackClient::Outcome CallbackClient::callOnce(const CallbackJob& job)
{
    // A connection the client has closed would fail the call before it was made: a fresh
    // one takes it.
    if (const int fd = socketFd(); fd >= 0 && peerClosed(fd))
        closeConnection();
    if (!ensureConnected()) {
        ZEL_LOG_ERROR("%s", nullClientLineOf(job.tag).c_str());
        return Outcome::Failed;
    }
    return runCall(job, job.call);
}

CallbackClient::Outcome CallbackClient::runCall(
    const CallbackJob& job, const std::function<void(VY::Proxy::Comm::Interface::ProxyForClientClient&)>& step)
{
    // Only the worker replaces or resets m_client, and never while another thread writes
    // a call ahead, so it may be used unlocked.
    try {
        step(*m_client);
        return Outcome::Done;
    } catch (const TTransportException& error) {
        ZEL_LOG_ERROR("%s TTransportException error: %s ", job.tag.c_str(), error.what());
        return error.getType() == TTransportException::TIMED_OUT ? Outcome::TimedOut : Outcome::Failed;
    } catch (const TProtocolException& error) {
        ZEL_LOG_ERROR("%s TProtocolException error: %s ", job.tag.c_str(), error.what());
    } catch (const TApplicationException& error) {
        ZEL_LOG_ERROR("%s TApplicationException error: %s ", job.tag.c_str(), error.what());
    } catch (const TException& error) {
        ZEL_LOG_ERROR("%s TException error: %s ", job.tag.c_str(), error.what());
    } catch (const std::exception& error) {
        if (const char* text = failureTextOf(job.tag))
            ZEL_LOG_ERROR("%s%s .", text, error.what());
        else
            ZEL_LOG_ERROR(" %s failed , error message : %s .", job.tag.c_str(), error.what());
        return Outcome::Ended;
    }
    return Outcome::Failed;
}

bool CallbackClient::nextJob(CallbackJob& job, bool& replyReady)
{
    using Clock = std::chrono::steady_clock;
    std::unique_lock<std::mutex> lock(m_queueMutex);
    m_workerBusy = false;
    replyReady = false;
    for (;;) {
        // A call being written ahead is waited for, also by a stop: the connection is
        // that writer's until it is done.
        if (m_stopping && !m_writingAhead)
            return false;
        const int fd = m_writingAhead ? -1 : socketFd();
        int timeoutMs = -1;
        bool watch = false;
        if (!m_writingAhead && !m_queue.empty()) {
            const CallbackJob& front = m_queue.front();
            const bool awaitsReply = front.written && static_cast<Outcome>(front.writeOutcome) == Outcome::Done
                                     && front.unsent.empty();
            if (!awaitsReply || replyReady || fd < 0 || Clock::now() >= front.replyDue)
                break;
            timeoutMs = static_cast<int>(
                std::chrono::ceil<std::chrono::milliseconds>(front.replyDue - Clock::now()).count());
            watch = true;
        } else if (!m_writingAhead) {
            // Nothing was asked over the idle connection: the client closed it, or sent
            // what nobody reads. A closed one is let go, so that the next call opens a
            // fresh one rather than fail on it; what was sent the next call meets as ever.
            // Until then the worker waits for its queue alone.
            if (replyReady) {
                if (peerClosed(fd))
                    closeConnection();
                else
                    m_idleInputSeen = true;
            }
            watch = fd >= 0 && !m_idleInputSeen;
            // A call written ahead meanwhile is looked at again at the latest then.
            if (watch)
                timeoutMs = VY::Service::RpcClientTimeoutMs;
        }
        // While a call is written ahead its answer may already be there: the writer tells
        // when the call is queued.
        m_workerWaiting = true;
        m_workerWatchesReply = watch;
        const int replyFd = watch ? fd : -1;
        lock.unlock();
        replyReady = waitForWork(replyFd, timeoutMs);
        lock.lock();
        m_workerWaiting = false;
        m_workerWatchesReply = false;
    }
    job = std::move(m_queue.front());
    m_queue.pop_front();
    if (job.kind == CallbackJob::Kind::Progress) {
        const auto waiting = m_queuedProgress.find(job.label);
        if (waiting != m_queuedProgress.end() && waiting->second == m_frontSerial)
            m_queuedProgress.erase(waiting);
    }
    ++m_frontSerial;
    m_workerBusy = true;
    m_idleInputSeen = false;
    return true;
}

void CallbackClient::run()
{
    for (;;) {
        CallbackJob job;
        bool replyReady = false;
        if (!nextJob(job, replyReady))
            break;
        // An answer whose call timed out may have reached the client or not: what it wrote
        // stays readable (the connection is closed without a reset), and it is made once
        // more over a fresh connection, so that a slow client does not lose it for good;
        // the client knows an answer it already had by its label and drops it. A notice is
        // not repeated: a late one is old news, and it carries no label to know it by.
        // An answer written ahead is repeated alike, whole, over the fresh connection.
        const bool mayRepeat = !job.retireAfter && !job.writeOnly && job.kind == CallbackJob::Kind::Answer;
        // A call written ahead went out over the connection as it was: its answer comes back
        // over it, or the failure shows in reading it.
        Outcome outcome = Outcome::Done;
        if (!job.written)
            outcome = callOnce(job);
        else if (static_cast<Outcome>(job.writeOutcome) != Outcome::Done)
            outcome = static_cast<Outcome>(job.writeOutcome);
        else if (!job.unsent.empty()) {
            // The rest of the message, right after its start; then its answer.
            outcome = runCall(job, [this, &job](VY::Proxy::Comm::Interface::ProxyForClientClient&) {
                if (!m_socket)
                    throw TTransportException(TTransportException::NOT_OPEN, "no connection");
                m_socket->write(reinterpret_cast<const std::uint8_t*>(job.unsent.data()),
                                static_cast<std::uint32_t>(job.unsent.size()));
            });
            if (outcome == Outcome::Done)
                outcome = runCall(job, job.read);
        }
        else if (replyReady || socketFd() < 0)
            outcome = runCall(job, job.read);
        else
            // Its receive time-out passed while the worker watched the connection.
            outcome = runCall(job, [](VY::Proxy::Comm::Interface::ProxyForClientClient&) {
                throw TTransportException(TTransportException::TIMED_OUT, "EAGAIN (timed out)");
            });
        const bool timedOut = outcome == Outcome::TimedOut;
        if (outcome == Outcome::TimedOut && mayRepeat && !stopping()) {
            closeAfterWrite();
            ZEL_LOG_WARN(" %s of label %llu to client %s timed out; it is called again over a new connection.",
                         job.tag.c_str(), job.label, m_key.c_str());
            outcome = callOnce(job);
        }
        const bool failed = outcome != Outcome::Done;
        const bool ended = outcome == Outcome::Ended;
        if (outcome == Outcome::TimedOut)
            closeAfterWrite();
        else if (failed)
            closeConnection();
        else if (job.writeOnly)
            closeAfterWrite();
        if (!ended && job.done)
            job.done();
        if (failed && !timedOut && outcome != Outcome::TimedOut && job.undelivered && !stopping())
            job.undelivered();
        if (job.retireAfter) {
            if (auto state = m_state.lock())
                state->retireClient(m_key, this);
        }
    }
    closeConnection();
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_finished = true;
}

} // namespace VY::Proxy::Server
