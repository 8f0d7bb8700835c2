#pragma once

#include "devicebase.h"

// The common base of the two serial links (plain serial port and FT232 adapter).
class ZELDEVICEACCESS_EXPORT ComControllerBase : public DeviceBase
{
public:
    static constexpr const char *kFt232Prefix = "cu.usbserail-";

    explicit ComControllerBase(const std::string &linkPortDesc);
    ~ComControllerBase() override;

    int onAnalyze_recvDeviceData(const std::string &bytes) override;
    void open() override;
    void close() override;
    uint64_t read(std::string &target, uint64_t offset, uint64_t length) override;
    int write(const std::string &data, uint64_t offset, uint64_t length) override;
    // Takes effect at the next open().
    virtual void setComBaudRate(const uint64_t &baudRate) = 0;

    // Whether the description names an FT232 adapter.
    static bool isFT232ComMode(const std::string &linkPortDesc);

    // Ports whose last opening was refused because another program holds them.
    static std::vector<std::string> portsHeldElsewhere();
    static void setHeldElsewhere(const std::string &port, bool held);
};
