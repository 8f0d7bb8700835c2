#pragma once

#include "zelservercore_global.h"

#include "devicechangemsgdata.h"
#include "interprotocolbase.h"

#include <memory>
#include <string>

// The points where the request path meets the parts of the core that find devices and
// start and stop the server. Each is an interface that those parts implement; until
// they are set the core uses logged no-ops, so the request path runs on its own.

// An answer to one of the server's own requests (source types 1, 2 and 4), handed to
// the device finder instead of a client.
struct ZELSERVERCORE_EXPORT ST_MSGToClient
{
    int nReserved = 0;
    std::string linkPortDesc;
    INTER_ST::InterProtoBasePtr response;
};
using ST_MSGToClientPtr = std::shared_ptr<ST_MSGToClient>;

// The core's entry object as the exit request reaches it.
class ZELSERVERCORE_EXPORT IServerStubAccess
{
public:
    virtual ~IServerStubAccess();
    virtual void stopServer() = 0;
};

// The device finder as the request path calls it. Called from RPC connection threads,
// send threads and device link threads; implementations must be thread-safe.
class ZELSERVERCORE_EXPORT IDeviceFinderAccess
{
public:
    virtual ~IDeviceFinderAccess();
    virtual void insertDeviceInfoRspList(ST_MSGToClientPtr answer);
    virtual void onDealDeviceChange(DevChangeMsgPtr event);
    virtual void reConnectAllPort(const FindDeviceRequestData &request);
    virtual void reConnectOnePort_Core(const FindDeviceRequestData &request);
    virtual void clearCurHLHTDevice();
};

class ZELSERVERCORE_EXPORT CoreSeams
{
public:
    // Never null: the logged no-op finder until one is set; null restores it.
    static std::shared_ptr<IDeviceFinderAccess> deviceFinder();
    static void setDeviceFinder(std::shared_ptr<IDeviceFinderAccess> finder);
};
