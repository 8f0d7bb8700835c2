/*
 * Recognises a complete save-capture command among register writes and puts a generated picture
 * into the shared file store; reads are declined and the write is left to memory.
 */
#include "captureport.h"

namespace devemu {

namespace {

void putLe(Bytes &bytes, std::size_t at, int width, std::uint32_t value)
{
    for (int b = 0; b < width; ++b)
        bytes[at + b] = std::uint8_t(value >> (8 * b));
}

} // namespace

CapturePort::CapturePort(std::shared_ptr<FileStore> store) : m_store(std::move(store)) {}

std::optional<Bytes> CapturePort::read(const RegisterSpace &, std::uint32_t, std::size_t)
{
    return std::nullopt;
}

bool CapturePort::write(const RegisterSpace &space, std::uint32_t address, const Bytes &data)
{
    if (address == kSaveRegister && data.size() >= 3 && data[0] == 1)
        m_store->setFile(space, data[1], data[2], capturedFile(data[2]));
    return false; // the command stays readable in memory
}

Bytes CapturePort::capturedFile(std::uint8_t kind)
{
    // 64 * 64 * 4 gives 16384 picture bytes after the header.
    const std::uint32_t length = kWidth * kHeight * 4;
    Bytes file(FileStore::kHeaderSize + length, 0);
    std::uint32_t sum = 0x5555;
    for (std::uint32_t i = 0; i < length; ++i) {
        // The bytes depend on the position alone, so a reader can recompute them: for i = 256,
        // 1792 ^ 1 is 0x701, cut to 0x01.
        const std::uint8_t v = std::uint8_t((i * 7) ^ (i >> 8));
        file[FileStore::kHeaderSize + i] = v;
        sum += v;
    }
    putLe(file, 0, 4, length);
    putLe(file, 4, 2, sum & 0xFFFF);
    file[FileStore::kPresentMarkOffset] = FileStore::kPresentMark;
    file[8] = kind;
    putLe(file, 21, 4, kWidth);
    putLe(file, 25, 4, kHeight);
    putLe(file, 29, 4, kWidth);
    return file;
}

} // namespace devemu
