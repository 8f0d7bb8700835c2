#include "ftdiapi.h"

#include "ftdid2xx.h"

namespace {

class D2xxFtdiApi final : public IFtdiApi
{
public:
    Status listDevices(std::vector<std::string> &serials) override
    {
        // At most 255 adapters, each serial in a 64-byte buffer.
        std::vector<std::vector<char>> buffers(255, std::vector<char>(FT_LIST_BUFFER_SIZE, '\0'));
        std::vector<char *> table;
        for (auto &buffer : buffers)
            table.push_back(buffer.data());
        table.push_back(nullptr);
        unsigned long count = 0;
        const Status status = FT_ListDevices(table.data(), &count, FT_LIST_SERIALS);
        if (status != FT_OK)
            return status;
        for (unsigned long i = 0; i < count && i < buffers.size(); ++i)
            serials.emplace_back(buffers[i].data());
        return FT_OK;
    }
    Status openBySerialNumber(const std::string &serial, Handle *handle) override
    {
        std::string copy = serial;
        return FT_OpenEx(copy.data(), FT_OPEN_BY_SERIAL_NUMBER, handle);
    }
    Status setBaudRate(Handle handle, unsigned long baudRate) override { return FT_SetBaudRate(handle, baudRate); }
    Status setDataCharacteristics(Handle handle, unsigned char wordLength, unsigned char stopBits,
                                  unsigned char parity) override
    {
        return FT_SetDataCharacteristics(handle, wordLength, stopBits, parity);
    }
    Status setTimeouts(Handle handle, unsigned long readMs, unsigned long writeMs) override
    {
        return FT_SetTimeouts(handle, readMs, writeMs);
    }
    Status write(Handle handle, const void *data, unsigned long count, unsigned long *written) override
    {
        return FT_Write(handle, const_cast<void *>(data), count, written);
    }
    Status getQueueStatus(Handle handle, unsigned long *queued) override { return FT_GetQueueStatus(handle, queued); }
    Status read(Handle handle, void *buffer, unsigned long count, unsigned long *got) override
    {
        return FT_Read(handle, buffer, count, got);
    }
    Status close(Handle handle) override { return FT_Close(handle); }
};

} // namespace

std::shared_ptr<IFtdiApi> IFtdiApi::d2xx()
{
    static const std::shared_ptr<IFtdiApi> api = std::make_shared<D2xxFtdiApi>();
    return api;
}
