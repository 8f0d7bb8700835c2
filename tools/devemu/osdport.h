#pragma once

#include "registerport.h"

#include <map>
#include <tuple>

namespace devemu {

// The OSD data register of the older protocols, 0x13070000 to 0x130707FF. A part of up
// to 2048 bytes is [kind, OSD number, part number (2 bytes), 28 zeros] + up to 2016
// stream bytes; it arrives as frames at consecutive addresses and is put together by
// address. Kind 0 (the 32-byte index write) rewinds the reads; parts of kind 1 store
// their bytes at part number x 2016 of the device's stream. A read from the first
// address returns the next part of the stream, later addresses the rest of that part.
class DEVEMU_EXPORT OsdPort : public RegisterPort
{
public:
    static constexpr std::uint32_t kRegister = 0x13070000;
    static constexpr std::uint32_t kPartLength = 2048;
    static constexpr std::uint32_t kHeadLength = 32;
    static constexpr std::uint32_t kStreamPerPart = kPartLength - kHeadLength;
    // Largest stream kept (a 4096 x 2160 picture of 4 bytes and its record).
    static constexpr std::size_t kMaxStream = 48 + 4096u * 2160u * 4u;

    std::optional<Bytes> read(const RegisterSpace &space, std::uint32_t address, std::size_t length) override;
    bool write(const RegisterSpace &space, std::uint32_t address, const Bytes &data) override;

    Bytes stream(const RegisterSpace &space) const;
    void setStream(const RegisterSpace &space, std::uint8_t osdNo, const Bytes &stream);

private:
    struct State
    {
        Bytes stream;
        std::uint8_t osdNo = 0;
        std::uint32_t writePart = 0; // part the frames now arriving belong to
        bool writing = false;
        std::uint32_t nextRead = 0;
        Bytes readPart;
    };
    using Key = std::tuple<std::uint8_t, std::uint8_t, std::uint16_t>;
    static Key keyOf(const RegisterSpace &space);
    void store(State &state, std::uint32_t offsetInPart, const std::uint8_t *bytes, std::size_t count);

    std::map<Key, State> m_states;
};

} // namespace devemu
