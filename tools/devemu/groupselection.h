#pragma once

#include "devemu_global.h"
#include "frame.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace devemu {

// The group selection of a chain: a broadcast write to 0x13002000 of [n, connect IDs]
// makes the later broadcasts (destination 255) reach only the listed devices; [00]
// clears it, so broadcasts reach the whole chain again. The selecting write itself
// reaches every device. A broadcast still gets one reply.
class DEVEMU_EXPORT GroupSelection
{
public:
    static constexpr std::uint32_t kRegister = 0x13002000;
    static constexpr std::uint8_t kBroadcast = 0xFF;

    // Takes a broadcast write; true when it was a selection or clearing write.
    bool take(std::uint8_t destination, std::uint32_t address, const Bytes &data);
    // The devices a broadcast reaches, out of a chain of `count`.
    std::vector<std::uint8_t> broadcastTargets(std::uint8_t count) const;
    std::optional<std::vector<std::uint8_t>> selected() const { return m_selected; }

private:
    std::optional<std::vector<std::uint8_t>> m_selected;
};

} // namespace devemu
