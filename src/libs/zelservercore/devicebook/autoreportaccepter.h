#pragma once

#include "zelservercore_global.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class ProtoStub;

// Takes the reports that devices send as UDP datagrams to the auto-report port, hands
// each well-formed one to the clients (message 8002) and acknowledges reports of codes
// 0x16 and 0x10 to the sender. Only datagrams from registered LAN devices are taken,
// and acknowledgements are rate-limited per sender, so the port can neither inject
// reports for unknown senders nor reflect traffic at arbitrary addresses.
// One per process through instance() (bound to all addresses), never destroyed; tests
// make their own bound to a loopback address. One receive thread; init/unInit come
// from the core start and stop.
class ZELSERVERCORE_EXPORT AutoReportAccepter
{
public:
    static constexpr const char *kProtocolTag = "3rdQuill-proto";
    static constexpr std::size_t kReceiveBufferSize = 4096;
    static constexpr int kMaxAcksPerSecond = 20;

    static constexpr int kConfiguredPort = -1;

    // kConfiguredPort: the configured auto-report port; 0 a free one (tests).
    explicit AutoReportAccepter(std::string bindAddress = "0.0.0.0", int port = kConfiguredPort);
    ~AutoReportAccepter();
    AutoReportAccepter(const AutoReportAccepter &) = delete;
    AutoReportAccepter &operator=(const AutoReportAccepter &) = delete;

    static AutoReportAccepter *instance();

    bool init();
    void unInit();
    uint16_t boundPort() const { return m_boundPort; }

private:
    void recvDataThreadFunc();
    bool ackAllowed(const std::string &senderIp);

    const std::string m_bindAddress;
    const int m_port;
    std::atomic<uint16_t> m_boundPort{0};
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_socket{-1};
    std::shared_ptr<ProtoStub> m_proto;
    std::string m_curLinkPortDesc;
    std::string m_buffer;
    std::map<std::string, std::pair<std::chrono::steady_clock::time_point, int>> m_ackWindows;
    std::mutex m_threadMutex;
    std::thread m_thread;
};
