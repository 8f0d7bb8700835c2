#pragma once

#include "zeldeviceaccess_global.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The USB calls the USB link makes, behind a seam so the link can be tested without a
// bus. Results are libusb's: 0 or a count on success, a negative error otherwise.
namespace UsbResult {
inline constexpr int kSuccess = 0;
inline constexpr int kIo = -1;
inline constexpr int kNotFound = -5;
inline constexpr int kTimeout = -7;
inline constexpr int kPipe = -9;
inline constexpr int kNoDevice = -4;
inline constexpr int kOther = -99;
} // namespace UsbResult

struct ZELDEVICEACCESS_EXPORT UsbAltSetting
{
    int interfaceNumber = 0;
    uint8_t interfaceClass = 0;
    uint8_t interfaceSubClass = 0;
    uint8_t interfaceProtocol = 0;
    std::vector<uint8_t> endpointAddresses;
};

struct ZELDEVICEACCESS_EXPORT UsbConfigInfo
{
    uint8_t configurationValue = 1;
    // Per interface, its alternate settings in order.
    std::vector<std::vector<UsbAltSetting>> interfaces;
};

// One device of a listing. The opaque reference keeps the device alive while held.
struct ZELDEVICEACCESS_EXPORT UsbDeviceInfo
{
    uint8_t busNumber = 0;
    uint8_t portNumber = 0;
    // Port numbers from the root hub down to the device (the last is portNumber).
    std::vector<uint8_t> portPath;
    int descriptorResult = 0;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    std::shared_ptr<void> device;
};

// An opened device; destroying it closes it.
class ZELDEVICEACCESS_EXPORT IUsbDeviceHandle
{
public:
    virtual ~IUsbDeviceHandle() = default;
    virtual int setConfiguration(int configuration) = 0;
    virtual int setAutoDetachKernelDriver(bool enable) = 0;
    virtual int claimInterface(int interfaceNumber) = 0;
    virtual int releaseInterface(int interfaceNumber) = 0;
    // May be called from two threads at once (one per direction).
    virtual int bulkTransfer(uint8_t endpoint, unsigned char *data, int length, int *transferred,
                             unsigned int timeoutMs) = 0;
    virtual int clearHalt(uint8_t endpoint) = 0;
    virtual int resetDevice() = 0;
};

// Thread-safe; shared by every USB link of a process.
class ZELDEVICEACCESS_EXPORT IUsbBackend
{
public:
    virtual ~IUsbBackend() = default;
    // 0 when the USB library is usable.
    virtual int init() = 0;
    // The number of devices listed, or a negative error.
    virtual int getDeviceList(std::vector<UsbDeviceInfo> &devices) = 0;
    virtual int getConfigDescriptor(const UsbDeviceInfo &device, UsbConfigInfo &config) = 0;
    virtual int open(const UsbDeviceInfo &device, std::unique_ptr<IUsbDeviceHandle> &handle) = 0;

    // The process's libusb back end.
    static std::shared_ptr<IUsbBackend> libusb();
};
