/*
 * Converts between frame bytes and the head structure, and works out checksums and frame sizes.
 * The request and report builders fill a head and hand it to build, which lays out the whole frame
 * and seals it. In the other direction, expectedSize tells a receiver how many bytes to collect
 * before the checksum can be tested. Multi-byte fields pass through the little-endian helpers, so
 * the result does not depend on the host's byte order.
 */
#include "frame.h"

#include <algorithm>

namespace devemu {
namespace frame {

bool Head::operator==(const Head &o) const
{
    return ack == o.ack && label == o.label && source == o.source && destination == o.destination
        && deviceType == o.deviceType && port == o.port && card == o.card && code == o.code
        && reserved == o.reserved && address == o.address && length == o.length;
}

std::uint16_t readLe16(const std::uint8_t *p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t readLe32(const std::uint8_t *p)
{
    // Each byte is widened before its shift; a plain p[3] << 24 would work on a signed int and
    // could reach its sign bit.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8)
        | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void writeLe16(std::uint8_t *p, std::uint16_t value)
{
    p[0] = static_cast<std::uint8_t>(value & 0xFF);
    p[1] = static_cast<std::uint8_t>(value >> 8);
}

void writeLe32(std::uint8_t *p, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
}

std::uint16_t checksum(const std::uint8_t *frameBytes, std::size_t size)
{
    std::uint32_t sum = kChecksumSeed;
    // The two head bytes and the checksum field stay out of the sum. Writing i + 2 < size instead
    // of i < size - 2 keeps a tiny size from wrapping around. With label 1, source 0xFE and zeros
    // elsewhere the result is 0x5555 + 0xFF = 0x5654, sent as 54 56.
    for (std::size_t i = 2; i + 2 < size; ++i)
        sum += frameBytes[i];
    return static_cast<std::uint16_t>(sum & 0xFFFF);
}

bool checksumOk(const std::uint8_t *frameBytes, std::size_t size)
{
    // Below four bytes there is no room for both head and checksum, and size - 2 could point
    // before the buffer.
    if (size < 4)
        return false;
    return checksum(frameBytes, size) == readLe16(frameBytes + size - 2);
}

Head parseHead(const std::uint8_t *b)
{
    Head h;
    h.ack = b[2];
    h.label = b[3];
    h.source = b[4];
    h.destination = b[5];
    h.deviceType = b[6];
    h.port = b[7];
    h.card = readLe16(b + 8);
    h.code = b[10];
    h.reserved = b[11];
    h.address = readLe32(b + 12);
    h.length = readLe16(b + 16);
    return h;
}

void writeHead(std::uint8_t *b, const Head &h)
{
    // Bytes 0 and 1 are left alone, because the caller decides between request and reply. The
    // buffer must hold at least 18 bytes.
    b[2] = h.ack;
    b[3] = h.label;
    b[4] = h.source;
    b[5] = h.destination;
    b[6] = h.deviceType;
    b[7] = h.port;
    writeLe16(b + 8, h.card);
    b[10] = h.code;
    b[11] = h.reserved;
    writeLe32(b + 12, h.address);
    writeLe16(b + 16, h.length);
}

Bytes build(bool replyHead, const Head &head, const Bytes &data)
{
    Bytes out(kMinFrameSize + data.size(), 0);
    out[0] = replyHead ? kReplyHead0 : kRequestHead0;
    out[1] = replyHead ? kReplyHead1 : kRequestHead1;
    writeHead(out.data(), head);
    std::copy(data.begin(), data.end(), out.begin() + kHeadSize);
    // This has to be the last step, since the sum covers the head fields and the data written
    // above.
    writeLe16(out.data() + out.size() - 2, checksum(out.data(), out.size()));
    return out;
}

Bytes readRequest(std::uint8_t label, std::uint8_t destination, std::uint32_t address, std::uint16_t length,
                  std::uint8_t source)
{
    Head h;
    h.label = label;
    h.source = source;
    h.destination = destination;
    h.code = kCodeRead;
    h.address = address;
    h.length = length;
    return build(false, h);
}

Bytes writeRequest(std::uint8_t label, std::uint8_t destination, std::uint32_t address, const Bytes &data,
                   std::uint8_t source)
{
    Head h;
    h.label = label;
    h.source = source;
    h.destination = destination;
    h.code = kCodeWrite;
    h.address = address;
    h.length = static_cast<std::uint16_t>(data.size());
    return build(false, h, data);
}

Bytes buildReport(const Report &r)
{
    Head h;
    h.label = r.label;
    h.source = r.source;
    h.destination = r.destination;
    h.deviceType = r.deviceType;
    h.port = r.port;
    h.card = r.card;
    h.code = r.code;
    h.reserved = r.reserved;
    h.address = r.address;
    h.length = static_cast<std::uint16_t>(r.data.size());
    return build(false, h, r.data);
}

std::optional<std::size_t> expectedSize(const std::uint8_t *b, std::size_t available)
{
    if (available < kHeadSize)
        return std::nullopt;
    const std::size_t length = readLe16(b + 16);
    const bool request = b[0] == kRequestHead0 && b[1] == kRequestHead1;
    // Whatever does not start with 55 AA is sized as a reply, so the caller must already stand at
    // the start of a frame.
    if (!request)
        return kMinFrameSize + length;
    const std::uint8_t code = b[10];
    if (b[11] == kQuillRequestMark && (code == kCodeRead || code == kCodeWrite)) {
        // The size of a Quill request follows from its extended head, not from L.
        if (available < kQuillHeadSize)
            return std::nullopt;
        // A read keeps its payload size in one byte, the last of the extended head, hence the wait
        // for 36 bytes; a write uses two bytes at 18. A read with 6 at offset 35 is 36 + 6 + 2 =
        // 44 bytes long.
        const std::size_t payload = code == kCodeRead ? b[35] : readLe16(b + 18);
        return kQuillHeadSize + payload + 2;
    }
    // L is the number of bytes wanted back, not carried: a read of 256 bytes is still a 20-byte
    // frame.
    if (code == kCodeRead)
        return kMinFrameSize;
    // Pushed reports end up here as well as writes; L = 3 gives 23.
    return kMinFrameSize + length;
}

} // namespace frame
} // namespace devemu
