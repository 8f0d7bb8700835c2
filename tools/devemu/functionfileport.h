#pragma once

#include "streamport.h"

namespace devemu {

// The device's function-protocol file on a stream port: reading its 128-byte
// information at 0x13700000 (size at 0 to 3, little-endian, and 0xA8 at byte 10 while
// the file is valid) rewinds the file; each read at 0x13700080 returns its next bytes.
class DEVEMU_EXPORT FunctionFilePort : public StreamPort
{
public:
    static constexpr std::uint32_t kInfoRegister = 0x13700000;
    static constexpr std::uint32_t kDataRegister = 0x13700080;
    static constexpr std::size_t kInfoSize = 128;
    static constexpr std::size_t kValidOffset = 10;
    static constexpr std::uint8_t kValidMark = 0xA8;

    FunctionFilePort();

    std::optional<Bytes> read(const RegisterSpace &space, std::uint32_t address, std::size_t length) override;
    bool write(const RegisterSpace &space, std::uint32_t address, const Bytes &data) override;

    // The file of one device. `announcedSize` < 0 announces the real size; another
    // value lets a test make the information disagree with the data served.
    void setFile(const RegisterSpace &space, const Bytes &file, bool valid = true, long long announcedSize = -1);

private:
    struct Info
    {
        bool valid = true;
        long long announcedSize = -1;
    };
    std::map<std::uint8_t, Info> m_info;
};

} // namespace devemu
