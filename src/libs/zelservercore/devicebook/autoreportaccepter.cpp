#include "autoreportaccepter.h"

#include "devicebookservices.h"
#include "devicechangemsgdata.h"
#include "protostub.h"
#include "responsemessages.h"
#include "servercfg.h"
#include "zellog.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
constexpr int kReceiveWaitMs = 100;
constexpr int kPassPauseMs = 10;
constexpr uint8_t kAckCodeA = 0x16;
constexpr uint8_t kAckCodeB = 0x10;
constexpr int kSendTries = 50;
} // namespace

AutoReportAccepter::AutoReportAccepter(std::string bindAddress, int port)
    : m_bindAddress(std::move(bindAddress)), m_port(port)
{
}

AutoReportAccepter::~AutoReportAccepter()
{
    unInit();
}

AutoReportAccepter *AutoReportAccepter::instance()
{
    static AutoReportAccepter *accepter = new AutoReportAccepter;
    return accepter;
}

bool AutoReportAccepter::init()
{
    ZEL_LOG_INFO("AutoReportAccepter  init ...");
    m_proto = std::make_shared<ProtoStub>();
    const uint16_t port = m_port == kConfiguredPort ? ServerCfg::instance()->getDeviceAutoReportPort()
                                                    : static_cast<uint16_t>(m_port);
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        ZEL_LOG_ERROR("AutoReportAccepter open socket failed: %s", std::strerror(errno));
        return false;
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    if (inet_pton(AF_INET, m_bindAddress.c_str(), &local.sin_addr) != 1 ||
        ::bind(fd, reinterpret_cast<const sockaddr *>(&local), sizeof(local)) != 0) {
        ZEL_LOG_ERROR("AutoReportAccepter bind %s:%d failed: %s", m_bindAddress.c_str(), port, std::strerror(errno));
        ::close(fd);
        return false;
    }
    socklen_t length = sizeof(local);
    getsockname(fd, reinterpret_cast<sockaddr *>(&local), &length);
    m_boundPort = ntohs(local.sin_port);
    m_socket = fd;
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (!m_thread.joinable())
        m_thread = std::thread(&AutoReportAccepter::recvDataThreadFunc, this);
    ZEL_LOG_INFO("AutoReportAccepter  init ok!");
    return true;
}

void AutoReportAccepter::unInit()
{
    m_stop = true;
    std::lock_guard<std::mutex> lock(m_threadMutex);
    ZEL_LOG_DEBUG("AutoReportAccepter Thread running:%d ", m_thread.joinable() ? 1 : 0);
    if (m_thread.joinable())
        m_thread.join();
    const int fd = m_socket.exchange(-1);
    if (fd >= 0)
        ::close(fd);
    ZEL_LOG_INFO("AutoReportAccepter unInit ok!");
}

bool AutoReportAccepter::ackAllowed(const std::string &senderIp)
{
    const auto now = std::chrono::steady_clock::now();
    auto &window = m_ackWindows[senderIp];
    if (now - window.first >= std::chrono::seconds(1)) {
        window.first = now;
        window.second = 0;
    }
    return ++window.second <= kMaxAcksPerSecond;
}

void AutoReportAccepter::recvDataThreadFunc()
{
    const auto services = DeviceBookServices::get();
    const uint16_t devicePort = ServerCfg::instance()->getConnectToDevicePort();
    while (!m_stop) {
        const int fd = m_socket;
        if (fd < 0) {
            ZEL_LOG_ERROR("AutoReportAccepter socket is not open");
            std::this_thread::sleep_for(std::chrono::milliseconds(kPassPauseMs));
            continue;
        }
        pollfd waiting{fd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, kReceiveWaitMs);
        if (ready <= 0 || !(waiting.revents & POLLIN))
            continue;
        char datagram[kReceiveBufferSize];
        sockaddr_in sender{};
        socklen_t senderLength = sizeof(sender);
        const ssize_t got =
            ::recvfrom(fd, datagram, sizeof(datagram), 0, reinterpret_cast<sockaddr *>(&sender), &senderLength);
        if (got < 0) {
            ZEL_LOG_ERROR("AutoReportAccepter receive failed: %s", std::strerror(errno));
            std::this_thread::sleep_for(std::chrono::milliseconds(kPassPauseMs));
            continue;
        }
        if (got == 0)
            continue;
        if (m_stop)
            break;
        ZEL_LOG_HEX(LOGLEVEL_DEBUG, datagram, static_cast<int>(got));
        char senderText[INET_ADDRSTRLEN] = {0};
        inet_ntop(AF_INET, &sender.sin_addr, senderText, sizeof(senderText));
        m_curLinkPortDesc = std::string(senderText) + ":" + std::to_string(devicePort);
        DeviceChangeMsgData registered;
        registered.setUniqueLinkPortDesc(m_curLinkPortDesc);
        std::string deviceKey = services->getDeviceKeyByPortName(registered.linkPortDesc);
        if (deviceKey.empty())
            deviceKey = services->getDeviceKeyByPortName(m_curLinkPortDesc);
        if (deviceKey.empty()) {
            ZEL_LOG_DEBUG("report from %s dropped: no registered device there", senderText);
            continue;
        }
        m_buffer.assign(datagram, static_cast<std::size_t>(got));
        DeviceAutoReportResponseVector reports;
        m_proto->analyze_DeviceReportData(m_buffer, kProtocolTag, reports);
        m_buffer.clear();
        for (const ST_DeviceAutoReportResponseInfo &report : reports) {
            if (m_stop)
                return;
            if (report.result != 0 || !report.response)
                continue;
            auto message = std::make_shared<INTER_ST::DeviceAutoReport_Response>();
            message->errorCode.packageResult = 0;
            message->errorCode.commResult = 1;
            message->errorCode.ackResult = 0;
            message->proxyLabelNo = 0;
            message->packagekey_ = AUTO_CONNECT_DEVICE_CLIENT_KEY;
            message->msgSourceType_ = INTER_ST::MsgSource_DeviceAutoReport;
            message->thirdGenResponse = *report.response;
            message->deviceKey = deviceKey;
            message->reporterName = m_curLinkPortDesc;
            message->protocolVersion = kProtocolTag;
            services->responseToClient(message, m_curLinkPortDesc);
            const uint8_t code = report.response->code;
            if ((code != kAckCodeA && code != kAckCodeB) || !report.ackFrame || report.ackFrame->empty())
                continue;
            if (!ackAllowed(senderText)) {
                ZEL_LOG_DEBUG("acknowledgement to %s held back: too many", senderText);
                continue;
            }
            ssize_t sent = -1;
            for (int attempt = 0; attempt < kSendTries; ++attempt) {
                sent = ::sendto(fd, report.ackFrame->data(), report.ackFrame->size(), MSG_NOSIGNAL,
                                reinterpret_cast<const sockaddr *>(&sender), senderLength);
                if (sent >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (sent < 0) {
                ZEL_LOG_ERROR("AutoReportAccepter send acknowledgement failed: %s", std::strerror(errno));
                break;
            }
            ZEL_LOG_HEX(LOGLEVEL_DEBUG, *report.ackFrame);
            ZEL_LOG_INFO("AutoReportAccepter  response to device end...!  \n");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kPassPauseMs));
    }
}
