#pragma once

#include "zelservercore_global.h"

#include "devicebase.h"

// The owner callback that a device link calls, on its own thread, once its connection
// is lost: the loss becomes a remove event for the port's identity query. Stateless;
// each port's query object owns one and gives its links a weak reference.
class ZELSERVERCORE_EXPORT DeviceControllerSub : public DeviceController_CallBacker
{
public:
    void onDeviceOffline(const std::string &linkPortDesc, INTER_ST::emLinkType linkType) override;
};
