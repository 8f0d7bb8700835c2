#pragma once

#include "registerport.h"

#include <map>
#include <tuple>
#include <vector>

namespace devemu {

// A stream port: a selector write picks a blob (the selector bytes name it) and rewinds
// it; each read of the data register returns the blob's next bytes (past its end the
// reply is padded with zeros to the length asked); writes to the data register append,
// the first write after a selection replacing the blob. Every frame of a transfer
// addresses the data register itself, so it is a port, not memory. The selector write
// also lands in memory, so a read of the selector shows the last selection.
// State is per device of the chain (space.destination) and per port and card.
class DEVEMU_EXPORT StreamPort : public RegisterPort
{
public:
    StreamPort(std::uint32_t selectorAddress, std::uint32_t dataAddress);

    std::optional<Bytes> read(const RegisterSpace &space, std::uint32_t address, std::size_t length) override;
    bool write(const RegisterSpace &space, std::uint32_t address, const Bytes &data) override;

    std::uint32_t selectorAddress() const { return m_selectorAddress; }
    std::uint32_t dataAddress() const { return m_dataAddress; }

    // The blobs of one device (space.destination = cascade index), by selector.
    void setBlob(const RegisterSpace &space, const Bytes &selector, const Bytes &blob);
    std::optional<Bytes> blob(const RegisterSpace &space, const Bytes &selector) const;
    void removeBlob(const RegisterSpace &space, const Bytes &selector);
    std::map<Bytes, Bytes> blobs(const RegisterSpace &space) const;
    // Every blob of every device and space, for a copy that setBlob puts back.
    struct BlobCopy {
        RegisterSpace space;
        Bytes selector;
        Bytes blob;
    };
    std::vector<BlobCopy> allBlobs() const;
    // The current selection of the device (nullopt before the first one).
    std::optional<Bytes> selection(const RegisterSpace &space) const;

protected:
    // Picks the selector's blob and rewinds it.
    void select(const RegisterSpace &space, const Bytes &selector);
    // The selector is cut to this many bytes (0: all of the write).
    void setSelectorLength(std::size_t length) { m_selectorLength = length; }

private:
    struct Cursor
    {
        std::optional<Bytes> selector;
        std::size_t position = 0;
        bool replaceOnWrite = false;
    };
    using Key = std::tuple<std::uint8_t, std::uint8_t, std::uint8_t, std::uint16_t>;
    static Key keyOf(const RegisterSpace &space);

    std::uint32_t m_selectorAddress;
    std::uint32_t m_dataAddress;
    std::size_t m_selectorLength = 0;
    std::map<Key, Cursor> m_cursors;
    std::map<Key, std::map<Bytes, Bytes>> m_blobs;
};

} // namespace devemu
