#pragma once

#include "registerport.h"

namespace devemu {

// The input resolution a program sets: records of 9 bytes [source code, group, width (2),
// height (2), rate in hundredths of a hertz (2), link] written to 0x13014200 (addressed to
// every port and card). The device takes each as the timing of that input, so the input
// table it reports (0x13010001, 32 bytes an input) reads back the new size and rate.
class DEVEMU_EXPORT InputTimingPort : public RegisterPort
{
public:
    static constexpr std::uint32_t kSetRegister = 0x13014200;
    static constexpr std::uint32_t kInputCount = 0x13010000;
    static constexpr std::uint32_t kInputTable = 0x13010001;
    static constexpr std::size_t kInputRecord = 32;
    static constexpr std::size_t kSetRecord = 9;

    std::optional<Bytes> read(const RegisterSpace &, std::uint32_t, std::size_t) override { return std::nullopt; }
    bool write(const RegisterSpace &space, std::uint32_t address, const Bytes &data) override;

    void attachMemory(RegisterMemory *memory) { m_memory = memory; }

private:
    RegisterMemory *m_memory = nullptr;
};

// The inputs' image quality: the table at 0x13050000 holds one 20-byte record per input,
// in input order, each naming its input by source code (byte 0) and signal group (byte
// 11). A program writes one record there for the input it names; the device takes it as
// that input's record, so the table read back shows it in the input's place.
class DEVEMU_EXPORT InputQualityPort : public RegisterPort
{
public:
    static constexpr std::uint32_t kTable = 0x13050000;
    static constexpr std::size_t kRecord = 20;
    static constexpr std::size_t kGroupAt = 11;

    std::optional<Bytes> read(const RegisterSpace &, std::uint32_t, std::size_t) override { return std::nullopt; }
    bool write(const RegisterSpace &space, std::uint32_t address, const Bytes &data) override;

    void attachMemory(RegisterMemory *memory) { m_memory = memory; }

    // A record of the device's settings for an input: brightness, contrast, saturation and
    // the colour values 50, sharpness 4, hue and colour temperature 0, gamma 1.0.
    static Bytes defaultRecord(std::uint8_t code, std::uint8_t group);

private:
    RegisterMemory *m_memory = nullptr;
};

} // namespace devemu
