#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstdint>

namespace ReplyParse {

#pragma pack(push, 1)
// View of the first 18 bytes of a packet; points into the packet and owns nothing.
struct __attribute__((may_alias)) packet_header_t
{
    uint8_t frame_head[12]; // read by the device frame layer, not here
    uint32_t destRegionAddr;
    uint16_t usdata_len;
};
#pragma pack(pop)
static_assert(sizeof(packet_header_t) == 18, "packet header is 18 bytes");

namespace Internal {

constexpr int kPacketHeaderSize = int(sizeof(packet_header_t));

// The data part of one packet as a parser may read it. `len` is the declared data
// length cut to the bytes the packet really holds after its header, so no parser can
// read past the packet whatever its length field claims.
struct PacketData
{
    uint32_t addr = 0;
    uint32_t len = 0;
    const uint8_t *bytes = nullptr;
};

inline uint32_t availableDataBytes(const QByteArray &packet)
{
    return packet.size() > kPacketHeaderSize ? uint32_t(packet.size() - kPacketHeaderSize) : 0;
}

// Empty (len 0) without a header or when the packet is too short to hold one.
inline PacketData packetData(const packet_header_t *header, const QByteArray &packet)
{
    PacketData d;
    if (!header || packet.size() < kPacketHeaderSize)
        return d;
    d.addr = header->destRegionAddr;
    d.len = std::min<uint32_t>(header->usdata_len, availableDataBytes(packet));
    if (d.len)
        d.bytes = reinterpret_cast<const uint8_t *>(packet.constData()) + kPacketHeaderSize;
    return d;
}

} // namespace Internal
} // namespace ReplyParse
