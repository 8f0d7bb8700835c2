#pragma once

#include "zeldeviceaccess_global.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class LanController;

// The TCP part of a LAN link: a non-blocking client socket to the device and one
// receive thread that hands every received chunk to the owning LanController.
// Owned by its LanController through a shared pointer (the receive thread holds one
// too while it runs). The sender's thread sends, the receive thread receives and may
// release the socket, the core's thread connects and stops; the descriptor is guarded
// so a send never meets a closed or reused one.
class ZELDEVICEACCESS_EXPORT LanTcpClient : public std::enable_shared_from_this<LanTcpClient>
{
public:
    static constexpr int kSelectTimeoutMs = 100;
    static constexpr std::size_t kReceiveChunk = 65536;
    // A frame that cannot be sent whole within this time closes the link.
    static constexpr int kSendDeadlineMs = 2000;

    explicit LanTcpClient(std::weak_ptr<LanController> owner);
    ~LanTcpClient();
    LanTcpClient(const LanTcpClient &) = delete;
    LanTcpClient &operator=(const LanTcpClient &) = delete;

    bool setIp(const std::string &ip);
    void setPort(uint16_t port);
    bool init();
    int createSocket();
    void setSocketOption();
    int connectLanDevice(int timeoutMs);
    unsigned recvDataThreadFunc();
    // 0 when every byte went out; 4 nothing to send or no socket; 54 failed.
    int sendData(const char *data, uint64_t length);
    void closeTcpSocket();
    void releaseSocketResource();
    void unInit();
    // Ends the connection from outside the receive thread without waiting for it: the
    // receive thread sees the end, releases the socket and reports the loss.
    void abortConnection();
    std::string getCommunicationParameterLog() const;

    std::string devIpAddr() const { return m_strDevIpAddr; }
    uint16_t port() const { return m_nPort; }

    std::atomic<bool> m_bIsThreadExitCmd{false};

private:
    void closeSocketLocked();

    std::string m_strDevIpAddr;
    uint16_t m_nPort = 0;
    std::weak_ptr<LanController> m_pLanController;
    std::atomic<int> m_socket{-1};
    int m_nRecvBufSize = 65536;
    int m_nSendBufSize = 65536;
    uint32_t m_nRemoteNetIp = 0;
    uint16_t m_nRemoteNetPort = 0;
    std::shared_ptr<std::thread> m_recvThread;
    std::mutex m_threadMutex;
    mutable std::mutex m_socketMutex;
};
