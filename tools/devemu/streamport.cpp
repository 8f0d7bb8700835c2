/*
 * Streams stored blobs through two registers: a write to the selector address picks a blob by the
 * bytes written, and reads or writes at the data address then move through it piece by piece.
 * Cursors and blobs are kept per register space, so a selection in one space leaves the others
 * alone. The direct accessors work on the blobs without moving a cursor.
 */
#include "streamport.h"

#include <algorithm>

namespace devemu {

StreamPort::StreamPort(std::uint32_t selectorAddress, std::uint32_t dataAddress)
    : m_selectorAddress(selectorAddress)
    , m_dataAddress(dataAddress)
{
}

StreamPort::Key StreamPort::keyOf(const RegisterSpace &space)
{
    return Key{space.destination, space.deviceType, space.port, space.card};
}

void StreamPort::select(const RegisterSpace &space, const Bytes &selector)
{
    Cursor &cursor = m_cursors[keyOf(space)];
    cursor.selector = selector;
    cursor.position = 0;
    // Selecting the same blob again also rewinds it and lets the next data write replace it.
    cursor.replaceOnWrite = true;
}

std::optional<Bytes> StreamPort::read(const RegisterSpace &space, std::uint32_t address, std::size_t length)
{
    if (address != m_dataAddress)
        return std::nullopt;
    // The data address gets a full-length reply even with nothing selected or stored: zeros, not
    // nullopt, which would hand the read to the memory.
    Bytes out(length, 0);
    auto cursor = m_cursors.find(keyOf(space));
    if (cursor == m_cursors.end() || !cursor->second.selector)
        return out;
    const auto &blobs = m_blobs[keyOf(space)];
    const auto blob = blobs.find(*cursor->second.selector);
    if (blob == blobs.end())
        return out;
    // The position grows by the length asked and can pass the blob's end; the clamp keeps the
    // subtraction below from wrapping. With 300 bytes read 256 at a time, the second read gives 44
    // bytes and 212 zeros, the third only zeros.
    const std::size_t from = std::min(cursor->second.position, blob->second.size());
    const std::size_t count = std::min(length, blob->second.size() - from);
    std::copy_n(blob->second.begin() + static_cast<std::ptrdiff_t>(from), count, out.begin());
    cursor->second.position += length;
    cursor->second.replaceOnWrite = false;
    return out;
}

bool StreamPort::write(const RegisterSpace &space, std::uint32_t address, const Bytes &data)
{
    if (address == m_selectorAddress) {
        Bytes selector = data;
        if (m_selectorLength != 0 && selector.size() > m_selectorLength)
            selector.resize(m_selectorLength);
        select(space, selector);
        // False lets the selector reach the plain memory as well.
        return false;
    }
    if (address != m_dataAddress)
        return false;
    Cursor &cursor = m_cursors[keyOf(space)];
    if (!cursor.selector)
        return true; // nothing selected: the device drops the data
    Bytes &blob = m_blobs[keyOf(space)][*cursor.selector];
    // Only the first write after a selection empties the blob; later ones append, so pieces of 256
    // and 100 bytes make one blob of 356.
    if (cursor.replaceOnWrite) {
        blob.clear();
        cursor.replaceOnWrite = false;
    }
    blob.insert(blob.end(), data.begin(), data.end());
    cursor.position = blob.size();
    return true;
}

void StreamPort::setBlob(const RegisterSpace &space, const Bytes &selector, const Bytes &blob)
{
    // Cursors stay as they are, so a stream under way goes on at its old position in the new
    // bytes.
    m_blobs[keyOf(space)][selector] = blob;
}

void StreamPort::removeBlob(const RegisterSpace &space, const Bytes &selector)
{
    const auto device = m_blobs.find(keyOf(space));
    if (device != m_blobs.end())
        device->second.erase(selector);
}

std::optional<Bytes> StreamPort::blob(const RegisterSpace &space, const Bytes &selector) const
{
    const auto device = m_blobs.find(keyOf(space));
    if (device == m_blobs.end())
        return std::nullopt;
    const auto it = device->second.find(selector);
    if (it == device->second.end())
        return std::nullopt;
    return it->second;
}

std::map<Bytes, Bytes> StreamPort::blobs(const RegisterSpace &space) const
{
    const auto device = m_blobs.find(keyOf(space));
    return device == m_blobs.end() ? std::map<Bytes, Bytes>{} : device->second;
}

std::vector<StreamPort::BlobCopy> StreamPort::allBlobs() const
{
    std::vector<BlobCopy> out;
    for (const auto &device : m_blobs) {
        // The tuple order here must match keyOf().
        const RegisterSpace space{std::get<0>(device.first), std::get<1>(device.first), std::get<2>(device.first),
                                  std::get<3>(device.first)};
        for (const auto &blob : device.second)
            out.push_back(BlobCopy{space, blob.first, blob.second});
    }
    return out;
}

std::optional<Bytes> StreamPort::selection(const RegisterSpace &space) const
{
    const auto it = m_cursors.find(keyOf(space));
    return it == m_cursors.end() ? std::nullopt : it->second.selector;
}

} // namespace devemu
