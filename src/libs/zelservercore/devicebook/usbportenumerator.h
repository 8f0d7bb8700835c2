#pragma once

#include "zelservercore_global.h"

#include "portlistcycle.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

class IUsbBackend;
struct UsbDeviceInfo;
class PollWaiter;

// The USB enumerator: every poll interval it lists the buses for the system's devices
// (vendor 0x0483, product 0x5720) and reports the ports that came and went (link type 1).
// One per process through instance() (never destroyed); tests make their own over a
// fake bus. Threads as the serial enumerator.
class ZELSERVERCORE_EXPORT USBPortEnumerator
{
public:
    static constexpr uint16_t kVendorId = 0x0483;
    static constexpr uint16_t kProductId = 0x5720;

    // Null: the process's libusb back end.
    explicit USBPortEnumerator(std::shared_ptr<IUsbBackend> backend = nullptr);
    ~USBPortEnumerator();
    USBPortEnumerator(const USBPortEnumerator &) = delete;
    USBPortEnumerator &operator=(const USBPortEnumerator &) = delete;

    static USBPortEnumerator *instance();

    bool init();
    void unInit();
    void removeDevPortFromEnumerator(const std::string &port);
    void findChangeUSBPortList();
    void findAllUsbDevice(std::set<std::string> &ports);
    std::set<std::string> knownPorts() const { return m_cycle.known(); }

    // "USB.Port.<port>.Hub.<bus>"; devices of one bus sharing a hub port number are told
    // apart by their whole port path ("USB.Port.1-3.Hub.2").
    static std::vector<std::string> portNames(const std::vector<UsbDeviceInfo> &devices);

private:
    void findUsbDeviceThreadFunc();
    void printLog();

    std::shared_ptr<IUsbBackend> m_backend;
    std::atomic<uint64_t> m_pollIntervalMs{5000};
    std::unique_ptr<PollWaiter> m_waiter;
    PortListCycle m_cycle{INTER_ST::LinkType_USB};
    std::mutex m_threadMutex;
    std::thread m_thread;
};
