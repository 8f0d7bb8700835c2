/*
 * Remembers which devices of a chain later broadcasts reach; no selection means all of them.
 */
#include "groupselection.h"

#include <algorithm>

namespace devemu {

bool GroupSelection::take(std::uint8_t destination, std::uint32_t address, const Bytes &data)
{
    if (destination != kBroadcast || address != kRegister || data.empty())
        return false;
    // The count is capped by the IDs really present: [5, 1, 2] selects two devices, and a lone [3]
    // clears the selection.
    const std::size_t n = std::min<std::size_t>(data[0], data.size() - 1);
    if (n == 0) {
        m_selected.reset();
        return true;
    }
    std::vector<std::uint8_t> ids(data.begin() + 1, data.begin() + 1 + static_cast<std::ptrdiff_t>(n));
    // broadcastTargets searches this list by bisection, which needs it sorted.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    m_selected = ids;
    return true;
}

std::vector<std::uint8_t> GroupSelection::broadcastTargets(std::uint8_t count) const
{
    std::vector<std::uint8_t> targets;
    for (std::uint8_t i = 0; i < count; ++i) {
        // Selected IDs at or above count are never produced.
        if (!m_selected || std::binary_search(m_selected->begin(), m_selected->end(), i))
            targets.push_back(i);
    }
    return targets;
}

} // namespace devemu
