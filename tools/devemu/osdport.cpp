/*
 * Emulates a picture stream that is written and read back in numbered parts, with separate state
 * for each destination, port and card. Written frames are placed in the stream by part number and
 * address, so the frame at the first address must come before the rest of its part. Reading the
 * first address builds the next part and advances the counter, and reads at later addresses only
 * copy from that built part.
 */
#include "osdport.h"

#include <algorithm>

namespace devemu {

OsdPort::Key OsdPort::keyOf(const RegisterSpace &space)
{
    return Key{space.destination, space.port, space.card};
}

void OsdPort::store(State &state, std::uint32_t offsetInPart, const std::uint8_t *bytes, std::size_t count)
{
    // Stream bytes only: the part head is not part of the stream.
    const std::size_t skip = offsetInPart < kHeadLength ? kHeadLength - offsetInPart : 0;
    if (skip >= count)
        return;
    // The head's 32 bytes are taken off again here: in part 2, a frame at offset 1024 goes to 2 *
    // 2016 + 1024 - 32 = 5024.
    const std::size_t position = std::size_t(state.writePart) * kStreamPerPart + offsetInPart + skip - kHeadLength;
    const std::size_t n = count - skip;
    if (position + n > kMaxStream)
        return;
    if (state.stream.size() < position + n)
        state.stream.resize(position + n, 0);
    std::copy(bytes + skip, bytes + count, state.stream.begin() + std::ptrdiff_t(position));
}

bool OsdPort::write(const RegisterSpace &space, std::uint32_t address, const Bytes &data)
{
    if (address < kRegister || address >= kRegister + kPartLength || data.empty())
        return false;
    State &state = m_states[keyOf(space)];
    const std::uint32_t offset = address - kRegister;
    if (offset == 0) {
        if (data.size() < 4)
            return true;
        if (data[0] == 0) {
            // The index write that opens a read (byte 1 names the OSD asked for).
            state.nextRead = 0;
            state.writing = false;
            return true;
        }
        state.osdNo = data[1];
        state.writePart = std::uint32_t(data[2]) | (std::uint32_t(data[3]) << 8);
        state.writing = true;
        if (state.writePart == 0 && data.size() > kHeadLength + 48)
            state.stream.clear(); // a new picture begins (a parameter write keeps it)
    }
    // Frames past the first address carry no part number, so they rely on writePart from the last
    // head and are ignored after an index write.
    if (state.writing)
        store(state, offset, data.data(), data.size());
    return true;
}

std::optional<Bytes> OsdPort::read(const RegisterSpace &space, std::uint32_t address, std::size_t length)
{
    if (address < kRegister || address >= kRegister + kPartLength)
        return std::nullopt;
    State &state = m_states[keyOf(space)];
    const std::uint32_t offset = address - kRegister;
    if (offset == 0) {
        // Parts past the end of the stream still get a head, followed by zeros.
        const std::uint32_t k = state.nextRead++;
        state.readPart.assign(kPartLength, 0);
        state.readPart[0] = 1;
        state.readPart[1] = state.osdNo;
        state.readPart[2] = std::uint8_t(k);
        state.readPart[3] = std::uint8_t(k >> 8);
        const std::size_t from = std::size_t(k) * kStreamPerPart;
        if (from < state.stream.size()) {
            const std::size_t n = std::min<std::size_t>(kStreamPerPart, state.stream.size() - from);
            std::copy(state.stream.begin() + std::ptrdiff_t(from), state.stream.begin() + std::ptrdiff_t(from + n),
                      state.readPart.begin() + kHeadLength);
        }
    }
    // Bytes beyond the built part stay zero, as does the whole reply when no part has been built
    // yet.
    Bytes reply(length, 0);
    for (std::size_t i = 0; i < length && offset + i < state.readPart.size(); ++i)
        reply[i] = state.readPart[offset + i];
    return reply;
}

Bytes OsdPort::stream(const RegisterSpace &space) const
{
    const auto it = m_states.find(keyOf(space));
    return it == m_states.end() ? Bytes() : it->second.stream;
}

void OsdPort::setStream(const RegisterSpace &space, std::uint8_t osdNo, const Bytes &stream)
{
    State &state = m_states[keyOf(space)];
    state.stream = stream;
    state.osdNo = osdNo;
}

} // namespace devemu
