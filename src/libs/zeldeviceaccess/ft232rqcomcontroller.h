#pragma once

#include "comcontrollerbase.h"
#include "ftdiapi.h"

#include <memory>
#include <mutex>

// The link to a device behind an FT232 USB-serial adapter, named "cu.usbserail-" and
// the adapter's serial number; 1,048,576 baud 8N1. It has no thread: each write polls
// the adapter for the reply on the writer's thread.
// Owned by the core through a shared pointer; the handle is guarded, so close() and
// the core's read() may come from other threads than the writer's.
class ZELDEVICEACCESS_EXPORT FT232RQComController : public ComControllerBase
{
public:
    static constexpr int kPrefixLength = 13;
    static constexpr unsigned long kBaudRate = 1048576;
    static constexpr unsigned long kReadTimeoutMs = 5;
    static constexpr unsigned long kWriteTimeoutMs = 200;
    static constexpr unsigned long kReadChunk = 1024;
    static constexpr int kPollIntervalMs = 1;
    static constexpr int kNoConsumerCode = 0;
    static constexpr int kEmptyBytesCode = 1;
    static constexpr int kFailed = 206;

    // api: the adapter calls; the real ones when null.
    explicit FT232RQComController(const std::string &linkPortDesc, std::shared_ptr<IFtdiApi> api = nullptr);
    ~FT232RQComController() override;

    void setComBaudRate(const uint64_t &baudRate) override;
    void open() override;
    void close() override;
    uint64_t read(std::string &target, uint64_t offset, uint64_t length) override;
    int write(const std::string &data, uint64_t offset, uint64_t length) override;
    int onAnalyze_recvDeviceData(const std::string &bytes) override;
    int receiveFt232data(std::string &target, uint64_t &count);
    void setPortName(const std::string &name);
    std::string portNameOfAdapter() const;

private:
    void closeHandle();

    std::shared_ptr<IFtdiApi> m_api;
    IFtdiApi::Handle m_handle = nullptr;
    mutable std::mutex m_handleMutex;
    std::string m_strPortName;
};
