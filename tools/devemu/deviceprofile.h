#pragma once

#include "devemu_global.h"
#include "registermemory.h"

#include <array>
#include <optional>
#include <string>

namespace devemu {

// A device profile fills the register memory of an emulated device so that a full
// refresh of the desktop finds a populated device of a real model: inputs with
// signals, outputs, a screen, presets and a network block.
enum class DeviceProfile {
    None,   // zeroed memory: only the identity block
    V1_1,   // protocol 1.1
    V2_0,   // protocol 2.0
    V2_6,   // protocol 2.6
    V3_0,   // protocol 3.0
};

struct DEVEMU_EXPORT ProfileFacts {
    std::uint16_t modelId = 0;
    std::uint16_t protocolVersion = 0; // as the identity block carries it (bytes major, minor)
    int inputCount = 0;
    // Source code of each input (type * 16 + number), one signal group each.
    std::array<std::uint8_t, 8> inputCodes{{0x00, 0x10, 0x70, 0x90, 0x30, 0x01, 0x11, 0x71}};
    int outputCount = 0;
    int inputWidth = 0;  // active size of every connected input
    int inputHeight = 0;
    int outputWidth = 0; // resolution of every output
    int outputHeight = 0;
    int outputRateHundredths = 6000; // frame rate of every output, as the output record holds it
    std::array<std::uint8_t, 4> ip{{0, 0, 0, 0}}; // device address (mask /24, gateway .1)
    int switchTimeHundredths = 0;                  // channel switch time
    int blackTimeHundredths = 0;                   // fade-to-black time
};

// "none", "1.1", "2.0", "2.6", "3.0"; nullopt for anything else.
DEVEMU_EXPORT std::optional<DeviceProfile> profileFromName(const std::string &name);
DEVEMU_EXPORT const char *profileName(DeviceProfile profile);
// The model, protocol and the values the image holds, for callers and tests.
DEVEMU_EXPORT ProfileFacts profileFacts(DeviceProfile profile);
// Writes the profile's register image into the space of one device of the chain.
DEVEMU_EXPORT void writeProfileImage(RegisterMemory &memory, DeviceProfile profile, std::uint8_t cascadeIndex);
// The image of the given facts: global block, inputs, their (still empty) name table,
// output resolution, output timings and screen.
DEVEMU_EXPORT void writeProfileFacts(RegisterMemory &memory, const ProfileFacts &facts, std::uint8_t cascadeIndex);
// The 256-byte screen block (0x13030000) of the facts' outputs: count, rows, columns
// and one 12-byte rectangle per output from byte 16.
DEVEMU_EXPORT Bytes screenBlock(const ProfileFacts &facts);
// One 32-byte input record: source code, scan, timing state, active size, frame period
// in microseconds, totals and sync, signal group, colour space and bit depth.
DEVEMU_EXPORT Bytes inputRecord(std::uint8_t code, int group, int width, int height, int rate = 60);

} // namespace devemu
