/*
 * Serves one read-only file per device under a fixed selector. Reading the information register
 * selects the file and reports its size and validity; other reads go to StreamPort, which hands
 * out the data.
 */
#include "functionfileport.h"

namespace devemu {

namespace {
const Bytes kFileSelector{0};
}

FunctionFilePort::FunctionFilePort()
    : StreamPort(kInfoRegister, kDataRegister)
{
}

std::optional<Bytes> FunctionFilePort::read(const RegisterSpace &space, std::uint32_t address, std::size_t length)
{
    if (address != kInfoRegister)
        return StreamPort::read(space, address, length);
    // The selection precedes the file check, so it happens even when no file is set.
    select(space, kFileSelector);
    const std::optional<Bytes> file = blob(space, kFileSelector);
    const Info info = m_info.count(space.destination) ? m_info.at(space.destination) : Info{false, 0};
    Bytes out(length, 0);
    // Without a file the answer is all zeros: size 0 and no valid mark.
    if (!file)
        return out;
    const long long size = info.announcedSize >= 0 ? info.announcedSize : static_cast<long long>(file->size());
    // A size of 300 becomes 2C 01 00 00; a read shorter than four bytes gets only the low ones.
    for (std::size_t i = 0; i < 4 && i < out.size(); ++i)
        out[i] = static_cast<std::uint8_t>((static_cast<unsigned long long>(size) >> (8 * i)) & 0xFF);
    if (out.size() > kValidOffset && info.valid)
        out[kValidOffset] = kValidMark;
    return out;
}

bool FunctionFilePort::write(const RegisterSpace &, std::uint32_t, const Bytes &)
{
    return false; // the file is read-only; writes land in memory like anywhere else
}

void FunctionFilePort::setFile(const RegisterSpace &space, const Bytes &file, bool valid, long long announcedSize)
{
    setBlob(space, kFileSelector, file);
    m_info[space.destination] = Info{valid, announcedSize};
}

} // namespace devemu
