#pragma once

#include "zeldeviceaccess_global.h"

#include <atomic>
#include <cstdint>
#include <string>

// Builds the 31-byte command block wrapper that announces every USB write.
// The tag counter is process-wide and atomic, so concurrent writers get distinct tags.
class ZELDEVICEACCESS_EXPORT USBCmdMaker
{
public:
    static constexpr std::size_t kWrapperLength = 31;
    static constexpr int kMaxTag = 10000;

    USBCmdMaker() = default;
    // Writes the wrapper for dataLength bytes into cmd (made 31 bytes long).
    void makeWritePackCmd(uint64_t dataLength, std::string &cmd);

private:
    static std::atomic<int> m_nSerialNum;
};
