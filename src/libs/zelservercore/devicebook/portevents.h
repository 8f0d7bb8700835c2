#pragma once

#include "zelservercore_global.h"

#include "devicechangemsgdata.h"

#include <functional>

// Where the port enumerators report the ports that came and went: the device finder,
// unless a test put its own receiver in place. Callable from any thread.
class ZELSERVERCORE_EXPORT PortEvents
{
public:
    using Sink = std::function<void(DevChangeMsgPtr)>;

    static void report(DevChangeMsgPtr event);
    // An empty sink restores the device finder.
    static void setSink(Sink sink);
    // A port event with the enumerator's port name made unique ("@" + server description).
    static DevChangeMsgPtr makeEvent(const std::string &portName, INTER_ST::emLinkType linkType,
                                     em_DevPortChange change);
};
