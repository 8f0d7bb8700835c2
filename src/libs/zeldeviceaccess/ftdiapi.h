#pragma once

#include "zeldeviceaccess_global.h"

#include <memory>
#include <string>
#include <vector>

// The FT232 adapter calls the FT232 link makes, behind a seam so the link can be tested
// without an adapter. Each call returns an FT status, 0 for success.
class ZELDEVICEACCESS_EXPORT IFtdiApi
{
public:
    using Handle = void *;
    using Status = unsigned long;

    virtual ~IFtdiApi() = default;
    // Serial numbers of the attached adapters.
    virtual Status listDevices(std::vector<std::string> &serials) = 0;
    virtual Status openBySerialNumber(const std::string &serial, Handle *handle) = 0;
    virtual Status setBaudRate(Handle handle, unsigned long baudRate) = 0;
    virtual Status setDataCharacteristics(Handle handle, unsigned char wordLength, unsigned char stopBits,
                                          unsigned char parity) = 0;
    virtual Status setTimeouts(Handle handle, unsigned long readMs, unsigned long writeMs) = 0;
    virtual Status write(Handle handle, const void *data, unsigned long count, unsigned long *written) = 0;
    virtual Status getQueueStatus(Handle handle, unsigned long *queued) = 0;
    virtual Status read(Handle handle, void *buffer, unsigned long count, unsigned long *got) = 0;
    virtual Status close(Handle handle) = 0;

    // The real adapter calls (the D2XX-shaped layer over libftdi1).
    static std::shared_ptr<IFtdiApi> d2xx();
};
