#pragma once

#include "zelservercore_global.h"

#include "devicechangemsgdata.h"
#include "deviceportdata.h"

#include <cstdint>
#include <mutex>
#include <string>

// The device-list side of the request distributor: it answers the clients' reconnect
// requests when a search ends, pushes the device list to the clients whenever it
// changed, and carries out the reconnects of a server view.
// One per process through instance(), never destroyed. Searches end on the discovery
// core's threads; the push lock (recursive) is held from reading the list until the
// pushed list is replaced, so two pushes never interleave; it is released before the
// pending records are answered.
class ZELSERVERCORE_EXPORT DeviceListResponder
{
public:
    static constexpr uint64_t kLabelWrap = 1000;

    static DeviceListResponder *instance();

    void distribute_ReconnectDevice_Rsp(const FindDeviceRequestData &record);
    void response__DeviceListToClient(const FindDeviceRequestData &record);
    void autoPush__DeviceListToClient();
    // The device list as the registry holds it, pushed to one local client that just
    // logged in, so that it shows the devices at once instead of after a search; nothing
    // when the registry is empty.
    void pushDeviceListTo(const std::string &clientKey);
    // Answers every pending find request with the registry as it is (at stop, while the
    // clients can still be reached).
    void answerAllPending();
    void reconnectOnePortByServerUI(const std::string &port);
    void reconnectAllPortByServerUI();

    uint64_t pushLabel();
    void setPushLabel(uint64_t label);
    // Key of the first device of the list last pushed; empty before the first push.
    std::string firstPushedDeviceKey();

private:
    std::recursive_mutex m_pushMutex;
    INTER_ST::DeviceDataMap m_pushedList;
    // The list local clients were last given by any road (push, reconnect answer, the
    // push at login): a device they know of that goes is pushed even when the last push
    // never listed it.
    INTER_ST::DeviceDataMap m_toldList;
    uint64_t m_pushLabel = 0;
};
