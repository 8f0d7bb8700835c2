#pragma once

#include "deviceportdata.h"

#include <string>

using DeviceDataMap = INTER_ST::DeviceDataMap;

// How the interconnection module reaches the server core. The core implements it and
// keeps the object alive longer than the module. Every operation is called on the
// module's own threads (listener, per-card receivers, the expiry check), several at a
// time, so implementations must be safe to call from any thread.
class IPeerLink_Stub_Adapter
{
public:
    // Fill devices with this server's own devices as announced through localIp.
    virtual void getLocalDevMap_HLHTCallBack(DeviceDataMap &devices, const std::string &localIp) = 0;
    // The whole device list of the server at remoteIp, heard on the local card localIp.
    virtual void updateDeviceMap_HLHTCallBack(const DeviceDataMap &devices, const std::string &localIp,
                                              const std::string &remoteIp) = 0;
    virtual void appendRemoteDevice_HLHTCallBack(const INTER_ST::DevicePortData &device,
                                                 const std::string &remoteIp) = 0;
    virtual void removeRemoteDevice_HLHTCallBack(const std::string &deviceKey) = 0;
    // onlineStatus: 0 the owner has the device, -1 it has not.
    virtual void updateSingleReconnectServerUI_CallBack(const std::string &deviceKey, const char &onlineStatus) = 0;
    virtual void removeRemoteServerDevMapByServerKey_CallBack(const std::string &serverKey) = 0;
    virtual void removeRemoteServerDevMapByLocalIp_CallBack(const std::string &localIp) = 0;

protected:
    // The module never deletes the adapter.
    ~IPeerLink_Stub_Adapter() = default;
};
