#pragma once

#include "peerlink_global.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The current interconnection packet: 97 1C, a 16-bit big-endian type, 00 CE, a JSON
// body and a 32-bit big-endian sum of 0x964D plus every body byte.
enum HLHTPacketType : uint16_t {
    ZelServerOnline = 1,
    ZelServerOffline = 2,
    ZelServerSurvive = 3,
    DeviceOnline = 4,
    DeviceOffline = 5,
    DeviceChanged = 6,
    ReconnectSingleDeviceRequest = 7,
    ReconnectSingleDeviceResponse = 8,
};

// Bodies that exist only in packets.
struct s_ZelServerOffline
{
    std::string serverKey;
};

struct s_DeviceOffline
{
    std::string serverKey;
    std::string deviceKey;
};

// Same keys as s_DeviceOffline; read with its reader.
struct s_ReconnectSingleDeviceRequest
{
    std::string serverKey;
    std::string deviceKey;
};

struct s_ReconnectSingleDeviceResponse
{
    std::string serverKey;
    std::string deviceKey;
    // 0 the owner has the device, -1 it has not.
    int32_t deviceOnlineStatus = 0;
};

namespace HLHTPacket {

constexpr uint8_t kHead0 = 0x97;
constexpr uint8_t kHead1 = 0x1C;
// Also the class version of every record of the older archive form; receivers do not
// check it.
constexpr uint16_t kFormVersion = 206;
constexpr uint32_t kSumStart = 0x964D;
constexpr std::size_t kHeadSize = 6;
constexpr std::size_t kSumSize = 4;
// A datagram must be longer than this to carry a body.
constexpr std::size_t kSmallLimit = 10;

enum class CheckResult {
    Ok,
    TooSmall,
    OlderForm,
    BadSum,
};

struct Checked
{
    uint16_t type = 0;
    std::string body;
    uint32_t receivedSum = 0;
    uint32_t computedSum = 0;
};

// The sum of a body: 0x964D plus every byte, modulo 2^32.
PEERLINK_EXPORT uint32_t bodySum(const uint8_t *body, std::size_t length);
// Checks a received datagram (length, head, sum) before anything reads its body; out
// holds the type and body only for Ok, and both sums for BadSum.
PEERLINK_EXPORT CheckResult check(const std::string &datagram, Checked &out);

} // namespace HLHTPacket
