#pragma once

#include "devemu_global.h"
#include "frame.h"

#include <array>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace devemu {

// Which register space a request addresses: the frame's destination, device type,
// port and receiving-card index. Addresses within a space count bytes.
struct DEVEMU_EXPORT RegisterSpace {
    std::uint8_t destination = 0;
    std::uint8_t deviceType = 0;
    std::uint8_t port = 0;
    std::uint16_t card = 0;

    bool operator<(const RegisterSpace &o) const
    {
        return std::tie(destination, deviceType, port, card) < std::tie(o.destination, o.deviceType, o.port, o.card);
    }
};

// What a device tells about itself in the 68-byte block at register 0.
struct DEVEMU_EXPORT DeviceIdentity {
    std::uint16_t modelId = 0x2001;
    std::uint16_t protocolVersion = 3;
    bool maxPacketLengthValid = true;
    std::uint16_t maxPacketLength = 1024;
    std::array<std::uint8_t, 8> firstSenderSn{{0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0x01}};
    bool macValid = true;
    std::array<std::uint8_t, 6> mac{{0x02, 0x00, 0x5E, 0x10, 0x20, 0x01}};
};

// Register memory of one emulated device chain: sparse, every byte not written reads 0.
// Not thread-safe; EmulatedDevice guards its own instance.
class DEVEMU_EXPORT RegisterMemory
{
public:
    static constexpr std::size_t kIdentityBlockSize = 68;
    static constexpr std::uint8_t kValidMarker = 0xA8;

    Bytes read(const RegisterSpace &space, std::uint32_t address, std::size_t length) const;
    void write(const RegisterSpace &space, std::uint32_t address, const Bytes &data);
    void clear();
    // Every page written so far, with its space and first address: a copy of the whole
    // memory that write() puts back.
    struct PageCopy {
        RegisterSpace space;
        std::uint32_t address = 0;
        Bytes bytes;
    };
    std::vector<PageCopy> pages() const;

    // The identity block of the device at `cascadeIndex` of a chain of `count`:
    // model id at 2, protocol version at 4, 0xA8 and the largest packet length at 6
    // to 8, index and count at 10 and 11, the first sending card's serial number at
    // 22 to 29, 0xA8 and the MAC address at 61 to 67.
    static Bytes identityBlock(const DeviceIdentity &identity, std::uint8_t cascadeIndex, std::uint8_t count);

private:
    static constexpr std::uint32_t kPageSize = 256;
    using Page = std::array<std::uint8_t, kPageSize>;
    std::map<std::pair<RegisterSpace, std::uint32_t>, Page> m_pages;
};

} // namespace devemu
