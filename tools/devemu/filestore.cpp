/*
 * Keeps picture files as blobs under a two-byte selector and derives the picture lists from them
 * at read time, so a list cannot drift from what is stored. Reads and writes outside the special
 * registers go on to StreamPort. Text kinds are folded into OSD kinds on each way in, by selection
 * and by direct access alike, and the scans rely on that.
 */
#include "filestore.h"

#include <algorithm>

namespace devemu {

namespace {
constexpr std::uint8_t kOsdKind = 0;
constexpr std::uint8_t kTextKind = 1;

// OSD and text pictures are numbered in one space: the OSD list names each number once,
// and its pictures are selected as OSD pictures, texts too.
std::uint8_t numberSpaceOf(std::uint8_t kind)
{
    return kind == kTextKind ? kOsdKind : kind;
}
} // namespace

FileStore::FileStore()
    : StreamPort(kSelectRegister, kDataRegister)
{
    setSelectorLength(2);
}

std::optional<Bytes> FileStore::read(const RegisterSpace &space, std::uint32_t address, std::size_t length)
{
    std::vector<std::uint8_t> listed;
    // Asking for kind 0 alone covers the texts too, since they are stored under it.
    if (address == kOsdListRegister)
        listed = presentFiles(space, {kOsdKind}, false);
    else if (address == kLogoListRegister)
        listed = presentFiles(space, {3}, true);
    else if (address == kBackgroundListRegister)
        listed = presentFiles(space, {4}, true);
    else
        return StreamPort::read(space, address, length);
    Bytes out(length, 0);
    if (length == 0)
        return out;
    // One byte is kept for the count, so a short read gets a shorter but consistent list: five
    // files read with length 4 give 3 and the first three numbers. In a longer read the tail stays
    // zero.
    const std::size_t count = std::min(listed.size(), length - 1);
    out[0] = static_cast<std::uint8_t>(count);
    std::copy_n(listed.begin(), count, out.begin() + 1);
    return out;
}

bool FileStore::write(const RegisterSpace &space, std::uint32_t address, const Bytes &data)
{
    // A selector of fewer than two bytes has no kind to map and passes on unchanged.
    if (address == kSelectRegister && data.size() >= 2) {
        Bytes selector = data;
        selector[1] = numberSpaceOf(selector[1]);
        return StreamPort::write(space, address, selector);
    }
    if (address != kFactoryResetRegister)
        return StreamPort::write(space, address, data);
    if (data.empty() || data[0] == kFactoryResetKeepPart)
        return false; // the imported files stay
    const RegisterSpace own{space.destination, 0, 0, 0};
    for (const auto &entry : blobs(own)) {
        // 0xFF stands for a selector of another size; it matches none of the kinds below, so that
        // blob is kept.
        const std::uint8_t kind = entry.first.size() == 2 ? entry.first[1] : 0xFF;
        if (kind == kOsdKind || kind == 3 || kind == 4)
            removeBlob(own, entry.first);
    }
    return false; // the command lands in memory, where a test can see it
}

std::optional<Bytes> FileStore::file(const RegisterSpace &space, std::uint8_t number, std::uint8_t kind) const
{
    return blob(space, Bytes{number, numberSpaceOf(kind)});
}

void FileStore::setFile(const RegisterSpace &space, std::uint8_t number, std::uint8_t kind, const Bytes &headerAndData)
{
    setBlob(space, Bytes{number, numberSpaceOf(kind)}, headerAndData);
}

std::vector<std::uint8_t> FileStore::presentFiles(const RegisterSpace &space, const std::vector<std::uint8_t> &kinds,
                                                  bool withMasks) const
{
    std::vector<std::uint8_t> numbers;
    for (const auto &entry : blobs(space)) {
        const Bytes &selector = entry.first;
        const Bytes &content = entry.second;
        if (selector.size() != 2 || std::find(kinds.begin(), kinds.end(), selector[1]) == kinds.end())
            continue;
        // Only kind 0 is split at 80: [79, 0] is listed and [80, 0] is not, while a logo numbered
        // 80 stays in its list.
        if (!withMasks && selector[1] == 0 && selector[0] >= kFirstMask)
            continue;
        // The size test must come first, as a file of six bytes or fewer has no mark to read.
        if (content.size() > kPresentMarkOffset && content[kPresentMarkOffset] == kPresentMark)
            numbers.push_back(selector[0]);
    }
    // Sorting comes first because unique drops only neighbouring duplicates, which arise when two
    // requested kinds hold the same number.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

} // namespace devemu
