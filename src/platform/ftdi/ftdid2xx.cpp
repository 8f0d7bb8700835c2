#include "ftdid2xx.h"

#include <ftdi.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

namespace {

// One opened adapter: the libftdi context and the bytes already taken from the chip
// but not yet read, since libftdi has no queue count of its own.
struct Port
{
    ftdi_context *context = nullptr;
    std::string pending;
    unsigned long readTimeoutMs = 0;
    std::mutex mutex;
};

Port *port(FT_HANDLE handle)
{
    return static_cast<Port *>(handle);
}

// Takes whatever the chip holds now into the pending bytes.
bool drainChip(Port &p)
{
    unsigned char chunk[4096];
    for (;;) {
        const int n = ftdi_read_data(p.context, chunk, sizeof(chunk));
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        p.pending.append(reinterpret_cast<const char *>(chunk), static_cast<std::size_t>(n));
        if (p.pending.size() > (1u << 20))
            return true;
    }
}

} // namespace

FT_STATUS FT_ListDevices(void *table, void *count, unsigned long flags)
{
    if (flags != FT_LIST_SERIALS || !table || !count)
        return FT_INVALID_PARAMETER;
    auto **buffers = static_cast<char **>(table);
    auto *found = static_cast<unsigned long *>(count);
    *found = 0;
    ftdi_context *context = ftdi_new();
    if (!context)
        return FT_OTHER_ERROR;
    ftdi_device_list *list = nullptr;
    // Vendor and product 0: the FTDI ids libftdi knows.
    const int n = ftdi_usb_find_all(context, &list, 0, 0);
    if (n < 0) {
        ftdi_free(context);
        return FT_OTHER_ERROR;
    }
    unsigned long written = 0;
    for (ftdi_device_list *item = list; item && buffers[written]; item = item->next) {
        char serial[FT_LIST_BUFFER_SIZE] = {};
        if (ftdi_usb_get_strings(context, item->dev, nullptr, 0, nullptr, 0, serial, sizeof(serial)) < 0)
            continue;
        serial[FT_LIST_BUFFER_SIZE - 1] = '\0';
        std::memcpy(buffers[written], serial, FT_LIST_BUFFER_SIZE);
        ++written;
    }
    ftdi_list_free(&list);
    ftdi_free(context);
    *found = written;
    return FT_OK;
}

FT_STATUS FT_OpenEx(void *serialNumber, unsigned long flags, FT_HANDLE *handle)
{
    if (!handle || !serialNumber || flags != FT_OPEN_BY_SERIAL_NUMBER)
        return FT_INVALID_PARAMETER;
    *handle = nullptr;
    const std::string wanted(static_cast<const char *>(serialNumber));
    ftdi_context *context = ftdi_new();
    if (!context)
        return FT_OTHER_ERROR;
    ftdi_device_list *list = nullptr;
    if (ftdi_usb_find_all(context, &list, 0, 0) < 0) {
        ftdi_free(context);
        return FT_DEVICE_NOT_FOUND;
    }
    FT_STATUS status = FT_DEVICE_NOT_FOUND;
    for (ftdi_device_list *item = list; item; item = item->next) {
        char serial[FT_LIST_BUFFER_SIZE] = {};
        if (ftdi_usb_get_strings(context, item->dev, nullptr, 0, nullptr, 0, serial, sizeof(serial)) < 0
            || wanted != serial)
            continue;
        status = ftdi_usb_open_dev(context, item->dev) == 0 ? FT_OK : FT_DEVICE_NOT_OPENED;
        break;
    }
    ftdi_list_free(&list);
    if (status != FT_OK) {
        ftdi_free(context);
        return status;
    }
    auto *p = new Port;
    p->context = context;
    *handle = p;
    return FT_OK;
}

FT_STATUS FT_SetBaudRate(FT_HANDLE handle, unsigned long baudRate)
{
    if (!handle)
        return FT_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(port(handle)->mutex);
    return ftdi_set_baudrate(port(handle)->context, static_cast<int>(baudRate)) == 0 ? FT_OK : FT_IO_ERROR;
}

FT_STATUS FT_SetDataCharacteristics(FT_HANDLE handle, unsigned char wordLength, unsigned char stopBits,
                                    unsigned char parity)
{
    if (!handle)
        return FT_INVALID_HANDLE;
    if (wordLength != 7 && wordLength != 8)
        return FT_INVALID_PARAMETER;
    const ftdi_bits_type bits = wordLength == 8 ? BITS_8 : BITS_7;
    const ftdi_stopbits_type stops = stopBits == 0 ? STOP_BIT_1 : STOP_BIT_2;
    ftdi_parity_type parities[] = {NONE, ODD, EVEN, MARK, SPACE};
    if (parity > 4)
        return FT_INVALID_PARAMETER;
    std::lock_guard<std::mutex> lock(port(handle)->mutex);
    return ftdi_set_line_property(port(handle)->context, bits, stops, parities[parity]) == 0 ? FT_OK : FT_IO_ERROR;
}

FT_STATUS FT_SetTimeouts(FT_HANDLE handle, unsigned long readTimeoutMs, unsigned long writeTimeoutMs)
{
    if (!handle)
        return FT_INVALID_HANDLE;
    Port &p = *port(handle);
    std::lock_guard<std::mutex> lock(p.mutex);
    p.readTimeoutMs = readTimeoutMs;
    p.context->usb_read_timeout = static_cast<int>(readTimeoutMs);
    p.context->usb_write_timeout = static_cast<int>(writeTimeoutMs);
    return FT_OK;
}

FT_STATUS FT_Write(FT_HANDLE handle, void *buffer, unsigned long count, unsigned long *written)
{
    if (!handle)
        return FT_INVALID_HANDLE;
    if (written)
        *written = 0;
    std::lock_guard<std::mutex> lock(port(handle)->mutex);
    const int n = ftdi_write_data(port(handle)->context, static_cast<const unsigned char *>(buffer), static_cast<int>(count));
    if (n < 0)
        return FT_IO_ERROR;
    if (written)
        *written = static_cast<unsigned long>(n);
    return FT_OK;
}

FT_STATUS FT_GetQueueStatus(FT_HANDLE handle, unsigned long *queued)
{
    if (!handle || !queued)
        return FT_INVALID_HANDLE;
    Port &p = *port(handle);
    std::lock_guard<std::mutex> lock(p.mutex);
    if (!drainChip(p))
        return FT_IO_ERROR;
    *queued = static_cast<unsigned long>(p.pending.size());
    return FT_OK;
}

FT_STATUS FT_Read(FT_HANDLE handle, void *buffer, unsigned long count, unsigned long *got)
{
    if (!handle || !got)
        return FT_INVALID_HANDLE;
    Port &p = *port(handle);
    std::lock_guard<std::mutex> lock(p.mutex);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(p.readTimeoutMs);
    while (p.pending.size() < count) {
        if (!drainChip(p))
            return FT_IO_ERROR;
        if (p.pending.size() >= count || std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const std::size_t n = std::min<std::size_t>(count, p.pending.size());
    std::memcpy(buffer, p.pending.data(), n);
    p.pending.erase(0, n);
    *got = static_cast<unsigned long>(n);
    return FT_OK;
}

FT_STATUS FT_Close(FT_HANDLE handle)
{
    if (!handle)
        return FT_INVALID_HANDLE;
    Port *p = port(handle);
    ftdi_usb_close(p->context);
    ftdi_free(p->context);
    delete p;
    return FT_OK;
}
