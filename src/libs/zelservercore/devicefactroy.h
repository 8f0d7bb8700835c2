#pragma once

#include "zelservercore_global.h"

#include "devicebase.h"
#include "deviceportdata.h"

#include <cstdint>
#include <string>

// Makes the link object of a link port, tries to open it and, on a serial port, finds
// the baud rate at which a device answers a fixed probe frame. Process-wide and
// stateless; called on the port's own query thread and by the registry.
class ZELSERVERCORE_EXPORT DeviceFactroy
{
public:
    static constexpr uint32_t kProbeRates[3] = {115200, 1000000, 1048576};
    static constexpr int kProbeReplyWaitMs = 500;
    static constexpr int kFailedOpenWaitMs = 100;

    static DeviceFactroy *instance();
    // The 20-byte frame that reads register 2 (the model id).
    static std::string probeFrame();

    DevicePtr createDeviceObj(const std::string &port, INTER_ST::emLinkType linkType);
    bool tryOpenDevice(DevicePtr device, INTER_ST::emLinkType linkType);
    bool tryOpenComDevice(DevicePtr device);
    void updateCascadeAdditionalInfo(DevicePtr device, INTER_ST::CascadeData &cascade);
    void setLanLocalIp(DevicePtr device, const std::string &ip);

private:
    DeviceFactroy() = default;
};
