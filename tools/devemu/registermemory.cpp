/*
 * Keeps registers as 256-byte pages keyed by register space and page number, each made by the
 * first write that touches it. Reads and writes cut their range at page borders, so one request
 * may span several pages. The identity block is built from its arguments alone and touches no
 * stored page.
 */
#include "registermemory.h"

#include <algorithm>

namespace devemu {

Bytes RegisterMemory::read(const RegisterSpace &space, std::uint32_t address, std::size_t length) const
{
    Bytes out(length, 0);
    // A page at a time; addresses wrap at 32 bits like the register field does.
    for (std::size_t i = 0; i < length;) {
        const std::uint32_t a = address + static_cast<std::uint32_t>(i);
        // Stops at the page end or the request end, whichever comes first: 32 bytes from 0x1F0 are
        // 16 up to 0x200, then 16 from the next page.
        const std::size_t count = std::min<std::size_t>(kPageSize - a % kPageSize, length - i);
        const auto it = m_pages.find({space, a / kPageSize});
        // A missing page leaves its part of the reply zero and is not created, so reads never add
        // to what pages() returns.
        if (it != m_pages.end())
            std::copy_n(it->second.begin() + a % kPageSize, count, out.begin() + static_cast<std::ptrdiff_t>(i));
        i += count;
    }
    return out;
}

void RegisterMemory::write(const RegisterSpace &space, std::uint32_t address, const Bytes &data)
{
    for (std::size_t i = 0; i < data.size();) {
        const std::uint32_t a = address + static_cast<std::uint32_t>(i);
        const std::size_t count = std::min<std::size_t>(kPageSize - a % kPageSize, data.size() - i);
        auto it = m_pages.find({space, a / kPageSize});
        // A new page starts zeroed, so the bytes around a short write still read 0.
        if (it == m_pages.end())
            it = m_pages.emplace(std::make_pair(space, a / kPageSize), Page{}).first;
        std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(i), count, it->second.begin() + a % kPageSize);
        i += count;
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
    // Without a valid length, bytes 6 to 8 all stay zero, the marker included.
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
