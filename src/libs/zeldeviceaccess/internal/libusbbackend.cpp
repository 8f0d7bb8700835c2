#include "usbbackend.h"

#include <libusb.h>

#include <mutex>

namespace {

class LibusbHandle final : public IUsbDeviceHandle
{
public:
    explicit LibusbHandle(libusb_device_handle *handle)
        : m_handle(handle)
    {
    }
    ~LibusbHandle() override { libusb_close(m_handle); }
    int setConfiguration(int configuration) override { return libusb_set_configuration(m_handle, configuration); }
    int setAutoDetachKernelDriver(bool enable) override
    {
        return libusb_set_auto_detach_kernel_driver(m_handle, enable ? 1 : 0);
    }
    int claimInterface(int interfaceNumber) override { return libusb_claim_interface(m_handle, interfaceNumber); }
    int releaseInterface(int interfaceNumber) override { return libusb_release_interface(m_handle, interfaceNumber); }
    int bulkTransfer(uint8_t endpoint, unsigned char *data, int length, int *transferred, unsigned int timeoutMs) override
    {
        return libusb_bulk_transfer(m_handle, endpoint, data, length, transferred, timeoutMs);
    }
    int clearHalt(uint8_t endpoint) override { return libusb_clear_halt(m_handle, endpoint); }
    int resetDevice() override { return libusb_reset_device(m_handle); }

private:
    libusb_device_handle *m_handle;
};

// One libusb context for the process, made on first use and ended at exit.
class LibusbBackend final : public IUsbBackend
{
public:
    ~LibusbBackend() override
    {
        if (m_context)
            libusb_exit(m_context);
    }

    int init() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_context)
            return 0;
        return libusb_init(&m_context);
    }

    int getDeviceList(std::vector<UsbDeviceInfo> &devices) override
    {
        const int ready = init();
        if (ready != 0)
            return ready;
        libusb_device **list = nullptr;
        const ssize_t count = libusb_get_device_list(m_context, &list);
        if (count < 0)
            return static_cast<int>(count);
        for (ssize_t i = 0; i < count; ++i) {
            libusb_device *device = libusb_ref_device(list[i]);
            UsbDeviceInfo info;
            info.busNumber = libusb_get_bus_number(device);
            info.portNumber = libusb_get_port_number(device);
            uint8_t numbers[8] = {0};
            const int depth = libusb_get_port_numbers(device, numbers, static_cast<int>(sizeof(numbers)));
            if (depth > 0)
                info.portPath.assign(numbers, numbers + depth);
            else
                info.portPath.assign(1, info.portNumber);
            libusb_device_descriptor descriptor{};
            info.descriptorResult = libusb_get_device_descriptor(device, &descriptor);
            info.vendorId = descriptor.idVendor;
            info.productId = descriptor.idProduct;
            info.device = std::shared_ptr<void>(device, [](void *d) { libusb_unref_device(static_cast<libusb_device *>(d)); });
            devices.push_back(std::move(info));
        }
        libusb_free_device_list(list, 1);
        return static_cast<int>(count);
    }

    int getConfigDescriptor(const UsbDeviceInfo &device, UsbConfigInfo &config) override
    {
        if (!device.device)
            return LIBUSB_ERROR_INVALID_PARAM;
        libusb_config_descriptor *descriptor = nullptr;
        const int result = libusb_get_config_descriptor(static_cast<libusb_device *>(device.device.get()), 0, &descriptor);
        if (result != 0)
            return result;
        config.configurationValue = descriptor->bConfigurationValue;
        config.interfaces.clear();
        for (int i = 0; i < descriptor->bNumInterfaces; ++i) {
            const libusb_interface &interface = descriptor->interface[i];
            std::vector<UsbAltSetting> settings;
            for (int a = 0; a < interface.num_altsetting; ++a) {
                const libusb_interface_descriptor &alt = interface.altsetting[a];
                UsbAltSetting setting;
                setting.interfaceNumber = alt.bInterfaceNumber;
                setting.interfaceClass = alt.bInterfaceClass;
                setting.interfaceSubClass = alt.bInterfaceSubClass;
                setting.interfaceProtocol = alt.bInterfaceProtocol;
                for (int e = 0; e < alt.bNumEndpoints; ++e)
                    setting.endpointAddresses.push_back(alt.endpoint[e].bEndpointAddress);
                settings.push_back(setting);
            }
            config.interfaces.push_back(settings);
        }
        libusb_free_config_descriptor(descriptor);
        return 0;
    }

    int open(const UsbDeviceInfo &device, std::unique_ptr<IUsbDeviceHandle> &handle) override
    {
        if (!device.device)
            return LIBUSB_ERROR_INVALID_PARAM;
        libusb_device_handle *raw = nullptr;
        const int result = libusb_open(static_cast<libusb_device *>(device.device.get()), &raw);
        if (result != 0)
            return result;
        handle = std::make_unique<LibusbHandle>(raw);
        return 0;
    }

private:
    std::mutex m_mutex;
    libusb_context *m_context = nullptr;
};

} // namespace

std::shared_ptr<IUsbBackend> IUsbBackend::libusb()
{
    static const std::shared_ptr<IUsbBackend> backend = std::make_shared<LibusbBackend>();
    return backend;
}
