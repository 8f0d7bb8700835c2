#pragma once

#include "zelservercore_global.h"

#include "interprotocolbase.h"

#include <cstdint>
#include <string>
#include <vector>

// The one door through which the discovery core starts, stops and instructs the port
// enumerators (0 LAN, 1 USB, 2 serial). No state of its own; an enumerator whose link
// mode is not configured is never created. Held by the discovery core.
class ZELSERVERCORE_EXPORT DevicePortEnumerator
{
public:
    void init(const std::vector<uint64_t> &linkModes);
    void unInit(const std::vector<uint64_t> &linkModes);
    void removeDevPortFromEnumerator(const std::string &port, INTER_ST::emLinkType linkType);
    void clearAllOldLanEnumPorts();
};
