/*
 * Spreads a run of register bytes over a fixed head and a list of equal-sized items, even when the
 * packet starts or ends in the middle of one. placeHead fills the head and returns the position
 * from which walkItems can go on.
 */
#include "internal/itemwalk.h"

#include <QDebug>

#include <algorithm>

namespace ReplyParse {
namespace Internal {

uint8_t toCount8(uint32_t count, const char *who)
{
    if (count <= 0xFF)
        return uint8_t(count);
    qWarning().nospace() << who << " packet carries " << count
                         << " items, more than the record can count; keeping 255";
    return 0xFF;
}

void walkItems(uint8_t *list, const ItemLayout &layout, const uint8_t *data, uint32_t len,
               uint32_t p, uint64_t r, uint32_t count)
{
    if (!list || !data || layout.size == 0)
        return;
    for (uint32_t k = 0; k < count && p < len; ++k) {
        // k counts list entries from 0, while index is the item's place in the device's table.
        uint8_t *item = list + size_t(k) * layout.stride;
        const uint8_t index = uint8_t(r / layout.size);
        if (layout.index.when == IndexByte::BeforeCopy)
            item[layout.index.offset] = index;
        const uint32_t offset = uint32_t(r % layout.size);
        // Stops at the item's end or the data's end: from offset 5 of a 20-byte item with 20 bytes
        // left, 15 are copied, and the next round starts at offset 0.
        const uint32_t n = std::min(layout.size - offset, len - p);
        std::memcpy(item + offset, data + p, n);
        p += n;
        r += n;
        if (layout.index.when == IndexByte::AfterCopy)
            item[layout.index.offset] = index;
    }
}

} // namespace Internal
} // namespace ReplyParse

namespace ReplyParse {
namespace Internal {

WalkStart placeHead(uint8_t *head, uint32_t headSize, uint32_t base, const PacketData &d)
{
    WalkStart start;
    const uint32_t b = d.addr - base;
    if (b >= headSize) {
        start.r = b - headSize;
        return start;
    }
    const uint32_t h = headSize - b;
    // A packet that exactly fills the head also ends here, as no byte is left for items.
    if (h >= d.len) {
        std::memcpy(head + b, d.bytes, d.len);
        start.endsInHead = true;
        return start;
    }
    std::memcpy(head + b, d.bytes, h);
    start.p = h;
    return start;
}

} // namespace Internal
} // namespace ReplyParse
