#pragma once

#include "devicebase.h"
#include "usbbackend.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

// The link to a device attached by USB (vendor 0x0483, product 0x5720), named
// "USB.Port.<port>.Hub.<bus>": every write is announced by a command block wrapper on
// the bulk OUT endpoint; a read thread polls the bulk IN endpoint and hands every
// chunk to the consumer.
// Owned by the core through a shared pointer. Writes come from the core's sender
// thread, open/close from its control thread; close() joins the read thread and must
// not be called from it.
// The interface search of the USB link: the first alternate setting of class 8 (mass
// storage) or 255 (vendor specific), subclass 6, protocol 0x50, in interface order. Its
// endpoints fill inEndpoint (address bit 7 set) and outEndpoint (a later one of a
// direction replaces an earlier one). Returns the interface number, or -1.
ZELDEVICEACCESS_EXPORT int find_our_intf_num(const UsbDeviceInfo &device, int &altSetting,
                                             const UsbConfigInfo &config, uint8_t &inEndpoint,
                                             uint8_t &outEndpoint);

class ZELDEVICEACCESS_EXPORT USBController : public DeviceBase
{
public:
    static constexpr uint16_t kVendorId = 0x0483;
    static constexpr uint16_t kProductId = 0x5720;
    static constexpr unsigned kWriteTimeoutMs = 500;
    static constexpr unsigned kReadTimeoutMs = 1500;
    static constexpr unsigned kPreReadTimeoutMs = 200;
    static constexpr int kReadChunk = 65536;
    static constexpr int kPreReadChunk = 16384;
    static constexpr int kNoConsumerCode = 1;
    // Pause after a failed IN transfer that does not end the link.
    static constexpr int kErrorBackoffMs = 100;

    // backend: the USB library; the process's libusb back end when null.
    explicit USBController(const std::string &linkPortDesc, std::shared_ptr<IUsbBackend> backend = nullptr);
    ~USBController() override;

    void open() override;
    void close() override;
    uint64_t read(std::string &target, uint64_t offset, uint64_t length) override;
    int write(const std::string &data, uint64_t offset, uint64_t length) override;
    int onAnalyze_recvDeviceData(const std::string &bytes) override;

    void findFixedDevice(std::vector<UsbDeviceInfo> &devices);
    void releaseUsbInterface();
    void readPreUSBData();
    bool startReadDataThread();
    void readDataThreadFunc();
    int sendCmd(IUsbDeviceHandle *handle, uint64_t dataLength);

    // Bus and port parsed from the description.
    static bool parsePortDesc(const std::string &linkPortDesc, int &port, int &bus);
    static bool parsePortDesc(const std::string &linkPortDesc, std::vector<uint8_t> &path, int &bus);

private:
    void stopReadThread();

    std::shared_ptr<IUsbBackend> m_backend;
    std::unique_ptr<IUsbDeviceHandle> m_libusb_handle;
    std::mutex m_handleMutex;
    int m_nInterfaceId = 0;
    std::atomic<bool> m_bPreOperationError{false};
    std::atomic<bool> m_bIsThreadExitCmd{false};
    std::shared_ptr<std::thread> m_readThread;
    uint8_t m_nIn_EndPoint = 0;
    uint8_t m_nOut_EndPoint = 0;
};
