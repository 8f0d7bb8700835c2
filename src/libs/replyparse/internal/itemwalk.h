#pragma once

#include "internal/packetheader.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace ReplyParse {
namespace Internal {

// Where a parser writes an item's index in its table, if anywhere. Written before the
// copy, the device's own byte wins where the packet carries it; written after, the
// index always wins.
struct IndexByte
{
    enum When { None, BeforeCopy, AfterCopy };
    When when = None;
    uint32_t offset = 0;
};

// How the items of a table sit in the list: `size` registers per item, `stride` bytes
// from one list item to the next (at least `size`; larger where the parser appends a
// byte of its own).
struct ItemLayout
{
    uint32_t size = 0;
    uint32_t stride = 0;
    IndexByte index;
};

// Number of items that data bytes [p, len) touch when the first of them sits at
// item-relative offset r: a packet that begins inside an item also reaches one item
// further than its length alone would say, and that item is counted too.
inline uint32_t itemsTouched(uint32_t len, uint32_t p, uint64_t r, uint32_t size)
{
    if (p >= len || size == 0)
        return 0;
    const uint64_t span = (r % size) + (len - p);
    return uint32_t((span + size - 1) / size);
}

// Narrows an item count to an 8-bit count field. Data for more items than the field
// can count keeps the first 255 rather than wrapping to a small or empty list.
uint8_t toCount8(uint32_t count, const char *who);

// Copies data bytes [p, len) into `count` list items, item by item, starting at
// item-relative offset r. Every copy stays inside one item; items the data do not
// reach keep what they held (0xFF from allocation).
void walkItems(uint8_t *list, const ItemLayout &layout, const uint8_t *data, uint32_t len,
               uint32_t p, uint64_t r, uint32_t count);

// A list of `count` items of T, every byte 0xFF; null for 0.
template<class T>
T *allocItems(uint32_t count)
{
    if (!count)
        return nullptr;
    T *items = new T[count];
    std::memset(static_cast<void *>(items), 0xFF, sizeof(T) * count);
    return items;
}

inline uint8_t *bytesOf(void *p) { return static_cast<uint8_t *>(p); }

} // namespace Internal
} // namespace ReplyParse

namespace ReplyParse {
namespace Internal {

// Where the item walk of a head-and-table block starts.
struct WalkStart
{
    bool endsInHead = false; // the packet ended inside the head; there are no items
    uint32_t p = 0;          // first data byte for the items
    uint64_t r = 0;          // its offset from the table's item 0
};

// Copies the data bytes that fall into a head of `headSize` registers starting at
// register `base` into `head`, and says where the items start. The address must not
// be below `base`.
WalkStart placeHead(uint8_t *head, uint32_t headSize, uint32_t base, const PacketData &d);

} // namespace Internal
} // namespace ReplyParse
