#pragma once

#include "deviceportdata.h"
#include "hlhtpackets.h"
#include "peerlink_global.h"

#include <cstddef>
#include <string>

// Reads the JSON bodies of the interconnection packets. Keys may come in any order,
// unknown keys are skipped and missing ones leave their member as it was; a value of
// the wrong kind, a number out of its member's range, a text longer than a datagram or
// nesting deeper than the records fails the read with an error text. Stateless.
class PEERLINK_EXPORT AjsonProtoReader
{
public:
    // Longest body a datagram can carry.
    static constexpr std::size_t kMaxText = 65535;
    // The deepest record nests four levels; allow some slack for unknown keys.
    static constexpr int kMaxDepth = 16;

    bool decode(const std::string &text, INTER_ST::ZelServerInfo &record, std::string &error);
    bool decode(const std::string &text, INTER_ST::DevicePortData &record, std::string &error);
    bool decode(const std::string &text, s_ZelServerOffline &record, std::string &error);
    bool decode(const std::string &text, s_DeviceOffline &record, std::string &error);
    bool decode(const std::string &text, s_ReconnectSingleDeviceResponse &record, std::string &error);
};
