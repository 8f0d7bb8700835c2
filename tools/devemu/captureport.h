#pragma once

#include "filestore.h"

#include <memory>

namespace devemu {

// The save-capture command at 0x13410206: [1, index, kind] stores a grabbed frame as
// file (index, kind) of the device's file store, with a present header. The command
// also lands in memory.
class DEVEMU_EXPORT CapturePort : public RegisterPort
{
public:
    static constexpr std::uint32_t kSaveRegister = 0x13410206;
    static constexpr std::uint32_t kWidth = 64;
    static constexpr std::uint32_t kHeight = 64;

    explicit CapturePort(std::shared_ptr<FileStore> store);

    std::optional<Bytes> read(const RegisterSpace &space, std::uint32_t address, std::size_t length) override;
    bool write(const RegisterSpace &space, std::uint32_t address, const Bytes &data) override;

    // The frame a capture stores: header and RGBA bytes; the header names the picture's
    // kind as its list does (0 OSD, 3 logo, 4 background, what a capture saves).
    static constexpr std::uint8_t kBackgroundKind = 4;
    static Bytes capturedFile(std::uint8_t kind = kBackgroundKind);

private:
    std::shared_ptr<FileStore> m_store;
};

} // namespace devemu
