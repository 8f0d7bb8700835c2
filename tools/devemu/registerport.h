#pragma once

#include "devemu_global.h"
#include "frame.h"
#include "registermemory.h"

#include <cstdint>
#include <optional>

namespace devemu {

// The factory reset command: one byte, how far the reset goes. Each port clears what it
// keeps; 2 keeps part of the settings, the imported files among them.
constexpr std::uint32_t kFactoryResetRegister = 0x01000002;
constexpr std::uint8_t kFactoryResetKeepPart = 2;

// A register address whose requests a device answers with behaviour rather than with
// plain memory: a stream port, a status list. The request engine asks its ports in
// order before it touches the memory; a broadcast write reaches each target in turn.
// Calls come under the device's lock (EmulatedDevice::runLocked for callers outside).
class DEVEMU_EXPORT RegisterPort
{
public:
    virtual ~RegisterPort() = default;
    // The reply data of a read at `address` for the device of space.destination, or
    // nullopt when the address is not the port's (the memory answers).
    virtual std::optional<Bytes> read(const RegisterSpace &space, std::uint32_t address, std::size_t length) = 0;
    // True when the port took the write, so that the memory is left alone.
    virtual bool write(const RegisterSpace &space, std::uint32_t address, const Bytes &data) = 0;
};

} // namespace devemu
