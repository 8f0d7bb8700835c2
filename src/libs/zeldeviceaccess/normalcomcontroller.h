#pragma once

#include "comcontrollerbase.h"

#include <atomic>
#include <memory>

// The link to a device on a serial port of the system (the description before "@" is
// the device path), 8N1 without flow control, with its own I/O thread that hands every
// received chunk to the consumer at once.
// Owned by the core through a shared pointer. Writes come from the core's sender
// thread, open/close from its control thread; close() stops the I/O thread and must not
// be called from it.
class ZELDEVICEACCESS_EXPORT NormalComController : public ComControllerBase
{
public:
    static constexpr std::size_t kReadChunk = 16384;
    static constexpr int kNoConsumerCode = 0;
    static constexpr int kEmptyBytesCode = 55;
    static constexpr int kWriteFailed = 206;
    // A frame that cannot be written whole within this time closes the link.
    static constexpr int kWriteDeadlineMs = 2000;

    explicit NormalComController(const std::string &linkPortDesc);
    ~NormalComController() override;

    void setComBaudRate(const uint64_t &baudRate) override;
    void open() override;
    void close() override;
    uint64_t read(std::string &target, uint64_t offset, uint64_t length) override;
    int write(const std::string &data, uint64_t offset, uint64_t length) override;
    int onAnalyze_recvDeviceData(const std::string &bytes) override;

    // The rate last applied to the port (0 before the first open).
    uint64_t appliedBaudRate() const;

private:
    struct Private;
    bool startReadDataThread();
    bool read_from_serial();
    void initAsioIOServer();
    void handle_read(uint64_t generation, int error, const std::string &message, std::size_t count);
    bool applyOptions(std::string &error);
    void stopIo();

    std::atomic<uint64_t> m_nbaudRate{0};
    std::atomic<bool> m_bIsThreadExitCmd{false};
    std::unique_ptr<Private> d;
};
