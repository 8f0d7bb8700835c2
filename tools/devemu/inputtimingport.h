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

} // namespace devemu
