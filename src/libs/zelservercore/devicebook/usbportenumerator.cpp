#include "usbportenumerator.h"

#include "internal/pollwaiter.h"
#include "servercfg.h"
#include "usbbackend.h"
#include "zellog.h"

#include <map>
#include <utility>

USBPortEnumerator::USBPortEnumerator(std::shared_ptr<IUsbBackend> backend)
    : m_backend(backend ? std::move(backend) : IUsbBackend::libusb()), m_waiter(std::make_unique<PollWaiter>())
{
}

USBPortEnumerator::~USBPortEnumerator()
{
    unInit();
}

USBPortEnumerator *USBPortEnumerator::instance()
{
    static USBPortEnumerator *enumerator = new USBPortEnumerator;
    return enumerator;
}

bool USBPortEnumerator::init()
{
    m_pollIntervalMs = ServerCfg::instance()->getUSB_PortPoll_InterVal();
    if (m_backend->init() != 0) {
        ZEL_LOG_ERROR("libusb_init error!,USBPortEnumerator init faild!");
        return false;
    }
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (!m_thread.joinable())
        m_thread = std::thread(&USBPortEnumerator::findUsbDeviceThreadFunc, this);
    ZEL_LOG_INFO("USBPortEnumerator init ok!");
    return true;
}

void USBPortEnumerator::unInit()
{
    m_waiter->stop();
    std::lock_guard<std::mutex> lock(m_threadMutex);
    ZEL_LOG_DEBUG("USBPortEnumerator Thread runningStatus:%d ", m_thread.joinable() ? 1 : 0);
    if (m_thread.joinable())
        m_thread.join();
    // The libusb context is the process's, shared with the USB links; it ends at exit.
    ZEL_LOG_INFO("USBPortEnumerator unInit ok!\n");
}

void USBPortEnumerator::removeDevPortFromEnumerator(const std::string &port)
{
    ZEL_LOG_DEBUG("removeDevPortFromEnumerator,linkPort:%s", port.c_str());
    printLog();
    m_cycle.forget(port);
}

std::vector<std::string> USBPortEnumerator::portNames(const std::vector<UsbDeviceInfo> &devices)
{
    std::map<std::pair<int, int>, int> sharing;
    for (const UsbDeviceInfo &device : devices)
        ++sharing[{device.busNumber, device.portNumber}];
    std::vector<std::string> names;
    for (const UsbDeviceInfo &device : devices) {
        std::string port = std::to_string(device.portNumber);
        if (sharing[{device.busNumber, device.portNumber}] > 1 && !device.portPath.empty()) {
            port.clear();
            for (const uint8_t number : device.portPath)
                port += (port.empty() ? "" : "-") + std::to_string(number);
        }
        names.push_back("USB.Port." + port + ".Hub." + std::to_string(device.busNumber));
    }
    return names;
}

void USBPortEnumerator::findAllUsbDevice(std::set<std::string> &ports)
{
    std::vector<UsbDeviceInfo> listed;
    const int count = m_backend->getDeviceList(listed);
    if (count < 0) {
        ZEL_LOG_ERROR("libusb_get_device_list error :%d ", count);
        return;
    }
    std::vector<UsbDeviceInfo> ours;
    for (UsbDeviceInfo &device : listed) {
        if (device.descriptorResult != 0) {
            ZEL_LOG_ERROR("libusb_get_device_descriptor,errCode :%d ", device.descriptorResult);
            continue;
        }
        if (device.vendorId == kVendorId && device.productId == kProductId)
            ours.push_back(std::move(device));
    }
    for (const std::string &name : portNames(ours))
        ports.insert(name);
}

void USBPortEnumerator::findChangeUSBPortList()
{
    std::lock_guard<std::recursive_mutex> lock(m_cycle.mutex());
    std::set<std::string> current;
    findAllUsbDevice(current);
    m_cycle.run(current);
}

void USBPortEnumerator::findUsbDeviceThreadFunc()
{
    while (!m_waiter->isStopped()) {
        findChangeUSBPortList();
        if (!m_waiter->waitFor(m_pollIntervalMs))
            break;
    }
    ZEL_LOG_INFO("USBPortEnumerator thread is exit!");
}

void USBPortEnumerator::printLog()
{
    for (const std::string &port : m_cycle.known())
        ZEL_LOG_DEBUG("usbPort:%s", port.c_str());
}
