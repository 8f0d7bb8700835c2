#include "rpctestsupport.h"

#include "monitorserverlaunch.h"
#include "rpcprotocols.h"

#include <thrift/transport/TBufferTransports.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <random>

namespace rpctest {

void CallLog::add(const std::string& method, std::string packBytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back({method, std::move(packBytes)});
}

std::vector<RecordedCall> CallLog::calls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

void CallLog::throwOnce(const std::string& method, std::exception_ptr error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_throwMethod = method;
    m_error = std::move(error);
}

void CallLog::rethrowIfAsked(const std::string& method)
{
    std::exception_ptr error;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (method != m_throwMethod || !m_error)
            return;
        error = m_error;
        m_error = nullptr;
    }
    std::rethrow_exception(error);
}

void CallLog::holdUntilReleased(const std::string& method)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_heldMethod = method;
    m_isReleased = false;
}

bool CallLog::waitIfHeld(const std::string& method)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (method != m_heldMethod)
        return true;
    return m_released.wait_for(lock, std::chrono::seconds(5), [this] { return m_isReleased; });
}

void CallLog::release()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_isReleased = true;
    m_released.notify_all();
}

void RecordingServerHandler::ping()
{
    add("ping", {});
    rethrowIfAsked("ping");
    waitIfHeld("ping");
}

template <typename Record>
bool RecordingServerHandler::handle(const char* method, const Record& pack)
{
    add(method, bytesOf(pack));
    rethrowIfAsked(method);
    return waitIfHeld(method);
}

void RecordingClientHandler::ping()
{
    add("ping", {});
    rethrowIfAsked("ping");
    waitIfHeld("ping");
}

template <typename Record>
bool RecordingClientHandler::handle(const char* method, const Record& pack)
{
    add(method, bytesOf(pack));
    rethrowIfAsked(method);
    return waitIfHeld(method);
}

namespace {
int listenOn(std::uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}
} // namespace

PortHolder::PortHolder(std::uint16_t port) : m_fd(listenOn(port))
{
}

PortHolder::~PortHolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::uint16_t freePortRange(int count)
{
    // Below the system's ephemeral range (from 32768), where no outgoing connection of a
    // busy machine takes ports meanwhile; a run of ports above a system-picked one is often
    // half taken while other suites connect.
    static std::mt19937 pick(std::random_device{}());
    std::uniform_int_distribution<int> base(20000, 32000 - count);
    for (int tries = 0; tries < 200; ++tries) {
        const int first = base(pick);
        bool allFree = true;
        for (int i = 0; i < count && allFree; ++i) {
            const int fd = listenOn(static_cast<std::uint16_t>(first + i));
            allFree = fd >= 0;
            if (fd >= 0)
                ::close(fd);
        }
        if (allFree)
            return static_cast<std::uint16_t>(first);
    }
    return 0;
}

std::shared_ptr<apache::thrift::protocol::TProtocol> connectTo(std::uint16_t port)
{
    auto protocol = VY::Service::ServerProxyLaunch::createClient(Loopback, port);
    protocol->getTransport()->open();
    return protocol;
}

} // namespace rpctest
