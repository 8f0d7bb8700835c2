#pragma once

#include "streamport.h"

#include <vector>

namespace devemu {

// The device's file store: pictures, masks and EDIDs. A two-byte file index
// [file number, kind] written to 0x13410000 selects a file; its 256-byte header and then
// its data are written or read at 0x13400000. A file is present while its header
// carries 0xA8 at byte 6. OSD (kind 0) and text (kind 1) pictures share one number
// space: a text sent as [n, 1] replaces OSD picture n and is read back as [n, 0], the
// selection a program makes for every entry of the OSD list. The picture status lists
// [n, file numbers...] of the OSD and text (kinds 0 and 1), logo (3) and background (4)
// pictures are read at 0x13410400, 0x13410500 and 0x13410580 and follow the present
// files; masks (file 80 and up of kind 0) are not OSD pictures and stay out of the OSD
// list. A factory reset deletes the OSD, text, logo and background pictures unless it
// keeps part of the settings.
class DEVEMU_EXPORT FileStore : public StreamPort
{
public:
    static constexpr std::uint32_t kSelectRegister = 0x13410000;
    static constexpr std::uint32_t kDataRegister = 0x13400000;
    static constexpr std::uint32_t kOsdListRegister = 0x13410400;
    static constexpr std::uint32_t kLogoListRegister = 0x13410500;
    static constexpr std::uint32_t kBackgroundListRegister = 0x13410580;
    static constexpr std::size_t kHeaderSize = 256;
    static constexpr std::size_t kPresentMarkOffset = 6;
    static constexpr std::uint8_t kPresentMark = 0xA8;
    static constexpr std::uint8_t kFirstMask = 80;

    FileStore();

    std::optional<Bytes> read(const RegisterSpace &space, std::uint32_t address, std::size_t length) override;
    bool write(const RegisterSpace &space, std::uint32_t address, const Bytes &data) override;

    // A file as stored (header and data), by file number and kind (a text picture, kind
    // 1, is the OSD picture of its number).
    std::optional<Bytes> file(const RegisterSpace &space, std::uint8_t number, std::uint8_t kind) const;
    void setFile(const RegisterSpace &space, std::uint8_t number, std::uint8_t kind, const Bytes &headerAndData);
    // File numbers of the present files of these kinds, ascending.
    std::vector<std::uint8_t> presentFiles(const RegisterSpace &space, const std::vector<std::uint8_t> &kinds,
                                           bool withMasks) const;
};

} // namespace devemu
