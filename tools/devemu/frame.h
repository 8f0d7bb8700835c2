#pragma once

#include "devemu_global.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace devemu {

using Bytes = std::vector<std::uint8_t>;

// The device frame as it travels on every link: an 18-byte head, the data and a
// 16-bit checksum, all multi-byte fields little-endian.
namespace frame {

constexpr std::uint8_t kRequestHead0 = 0x55; // requests and pushed reports: 55 AA
constexpr std::uint8_t kRequestHead1 = 0xAA;
constexpr std::uint8_t kReplyHead0 = 0xAA;   // replies and acknowledgements: AA 55
constexpr std::uint8_t kReplyHead1 = 0x55;

constexpr std::size_t kHeadSize = 18;
constexpr std::size_t kMinFrameSize = 20;
// Quill frames carry an 18-byte extended head after the standard one.
constexpr std::size_t kExtendedHeadSize = 18;
constexpr std::size_t kQuillHeadSize = kHeadSize + kExtendedHeadSize;

constexpr std::uint8_t kCodeRead = 0;
constexpr std::uint8_t kCodeWrite = 1;
constexpr std::uint8_t kPushWantsAck = 0x10;
constexpr std::uint8_t kPushNoAck = 0x18;
// The reserved byte that selects the Quill dialect in a request ('0').
constexpr std::uint8_t kQuillRequestMark = 0x30;
// The reserved byte that marks a pushed Quill report.
constexpr std::uint8_t kQuillReportMark = 0x32;

constexpr std::uint16_t kChecksumSeed = 0x5555;

// Offsets 2 to 17 of a frame.
struct DEVEMU_EXPORT Head {
    std::uint8_t ack = 0;
    std::uint8_t label = 0;
    std::uint8_t source = 0;
    std::uint8_t destination = 0;
    std::uint8_t deviceType = 0;
    std::uint8_t port = 0;
    std::uint16_t card = 0;
    std::uint8_t code = 0;
    std::uint8_t reserved = 0;
    std::uint32_t address = 0;
    std::uint16_t length = 0;

    bool operator==(const Head &other) const;
};

// 0x5555 plus the byte sum of offsets 2 up to the byte before the checksum,
// modulo 65536. `size` is the whole frame size (at least 4).
DEVEMU_EXPORT std::uint16_t checksum(const std::uint8_t *frameBytes, std::size_t size);
DEVEMU_EXPORT bool checksumOk(const std::uint8_t *frameBytes, std::size_t size);

// Reads offsets 2 to 17; `bytes` holds at least kHeadSize bytes.
DEVEMU_EXPORT Head parseHead(const std::uint8_t *bytes);
DEVEMU_EXPORT void writeHead(std::uint8_t *bytes, const Head &head);

// A whole frame: head bytes, the head fields, `data` after offset 18 and the checksum.
// The length field is written as given (a read request names the bytes wanted
// and carries no data).
DEVEMU_EXPORT Bytes build(bool replyHead, const Head &head, const Bytes &data = {});

// Standard requests the way a server builds them (for tests and the command line).
DEVEMU_EXPORT Bytes readRequest(std::uint8_t label, std::uint8_t destination, std::uint32_t address,
                                std::uint16_t length, std::uint8_t source = 0xFE);
DEVEMU_EXPORT Bytes writeRequest(std::uint8_t label, std::uint8_t destination, std::uint32_t address,
                                 const Bytes &data, std::uint8_t source = 0xFE);

// A frame a device pushes on its own: request head, push code at offset 10. For a
// Quill report (`reserved` = kQuillReportMark) `data` begins with the extended head.
struct DEVEMU_EXPORT Report {
    std::uint8_t label = 0;
    std::uint8_t source = 0;
    std::uint8_t destination = 0xFE;
    std::uint8_t deviceType = 0;
    std::uint8_t port = 0;
    std::uint16_t card = 0;
    std::uint8_t code = kPushNoAck;
    std::uint8_t reserved = 0;
    std::uint32_t address = 0;
    Bytes data;
};
DEVEMU_EXPORT Bytes buildReport(const Report &report);

// The size of the complete frame that starts at `bytes`, judged from its head, or
// nothing while too few bytes are there to tell. Requests: a read is 20 bytes, a
// write 20 + L; Quill requests 38 + their payload; replies and acknowledgements 20 + L.
DEVEMU_EXPORT std::optional<std::size_t> expectedSize(const std::uint8_t *bytes, std::size_t available);

DEVEMU_EXPORT std::uint16_t readLe16(const std::uint8_t *p);
DEVEMU_EXPORT std::uint32_t readLe32(const std::uint8_t *p);
DEVEMU_EXPORT void writeLe16(std::uint8_t *p, std::uint16_t value);
DEVEMU_EXPORT void writeLe32(std::uint8_t *p, std::uint32_t value);

} // namespace frame
} // namespace devemu
