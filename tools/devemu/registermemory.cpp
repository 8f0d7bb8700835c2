#include "registermemory.h"

namespace devemu {

Bytes RegisterMemory::read(const RegisterSpace &space, std::uint32_t address, std::size_t length) const
{
    Bytes out(length, 0);
    for (std::size_t i = 0; i < length; ++i) {
        // Addresses wrap at 32 bits like the register field does.
        const std::uint32_t a = address + static_cast<std::uint32_t>(i);
        const auto it = m_pages.find({space, a / kPageSize});
        if (it != m_pages.end())
            out[i] = it->second[a % kPageSize];
    }
    return out;
}

void RegisterMemory::write(const RegisterSpace &space, std::uint32_t address, const Bytes &data)
{
    for (std::size_t i = 0; i < data.size(); ++i) {
        const std::uint32_t a = address + static_cast<std::uint32_t>(i);
        auto it = m_pages.find({space, a / kPageSize});
        if (it == m_pages.end())
            it = m_pages.emplace(std::make_pair(space, a / kPageSize), Page{}).first;
        it->second[a % kPageSize] = data[i];
    }
}

std::vector<RegisterMemory::PageCopy> RegisterMemory::pages() const
{
    std::vector<PageCopy> out;
    out.reserve(m_pages.size());
    for (const auto &page : m_pages)
        out.push_back(PageCopy{page.first.first, page.first.second * kPageSize, Bytes(page.second.begin(), page.second.end())});
    return out;
}

void RegisterMemory::clear()
{
    m_pages.clear();
}

Bytes RegisterMemory::identityBlock(const DeviceIdentity &id, std::uint8_t cascadeIndex, std::uint8_t count)
{
    Bytes b(kIdentityBlockSize, 0);
    frame::writeLe16(&b[2], id.modelId);
    frame::writeLe16(&b[4], id.protocolVersion);
    if (id.maxPacketLengthValid) {
        b[6] = kValidMarker;
        frame::writeLe16(&b[7], id.maxPacketLength);
    }
    b[10] = cascadeIndex;
    b[11] = count;
    for (std::size_t i = 0; i < id.firstSenderSn.size(); ++i)
        b[22 + i] = id.firstSenderSn[i];
    if (id.macValid) {
        b[61] = kValidMarker;
        for (std::size_t i = 0; i < id.mac.size(); ++i)
            b[62 + i] = id.mac[i];
    }
    return b;
}

} // namespace devemu
