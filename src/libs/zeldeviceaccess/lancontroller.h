#pragma once

#include "devicebase.h"

#include <memory>
#include <mutex>
#include <string>

class LanTcpClient;

// The link to a device on the local network: a TCP connection to "ip:port" (the part
// of the description before "@"), with one receive thread.
// Must be owned by a shared pointer before open(), since its client calls back through
// a weak reference to it. close() joins the receive thread and must not be called from
// it (the destructor copes when the last reference goes on that thread).
class ZELDEVICEACCESS_EXPORT LanController : public DeviceBase, public std::enable_shared_from_this<LanController>
{
public:
    static constexpr int kConnectTimeoutMs = 1000;
    static constexpr int kNoConsumerCode = 1;
    static constexpr int kWriteNotOpen = 202;

    explicit LanController(const std::string &linkPortDesc);
    ~LanController() override;

    void open() override;
    void close() override;
    uint64_t read(std::string &target, uint64_t offset, uint64_t length) override;
    int write(const std::string &data, uint64_t offset, uint64_t length) override;
    int onAnalyze_recvDeviceData(const std::string &bytes) override;

    uint16_t getPort() const;
    std::string getIp() const;
    void tcpDisconnectCallBack();

    // The local network card through which the device was found (kept for the core).
    void setLocalNetCardIp(const std::string &ip);
    std::string getLocalNetCardIp() const;
    INTER_ST::ST_LanAdditionalInfo getLanAdditionalInfo() const;

    // "ip:port" parsing: the whole port up to "@", 1 to 65535.
    static bool parsePortDesc(const std::string &linkPortDesc, std::string &ip, uint16_t &port);

private:
    std::shared_ptr<LanTcpClient> client() const;

    std::shared_ptr<LanTcpClient> m_pTcpClient;
    mutable std::mutex m_clientMutex;
    INTER_ST::ST_LanAdditionalInfo m_lanAdditionalInfo;
    mutable std::mutex m_infoMutex;
};
