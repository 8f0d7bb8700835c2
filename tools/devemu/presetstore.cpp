/*
 * Keeps an emulated device's presets and current scenes and applies register writes to them.
 * PresetStore holds each scene as a blob under a two-byte key of number and kind; its write picks
 * a handler by address, and most handlers read a scene, replace one body block and store it again.
 * Where a write returns false the bytes also go to register memory, and changes to the PVW windows
 * made here are copied to the window table there so that both agree. SceneStore is the simpler
 * store: numbered scenes for each destination, where a select write must come before the reads
 * that step through a scene.
 */
#include "presetstore.h"

#include "modelprofile.h"

#include <algorithm>

namespace devemu {

namespace {
constexpr std::size_t kTableHead = 16;  // count and spare bytes before the window records
constexpr std::size_t kWindowRecord = 48;
constexpr std::size_t kSceneHeader = 256;
constexpr std::size_t kMarkOffset = 10;
constexpr std::uint8_t kSceneMark = 0xA8;
// Number of both current scenes; the kind byte sets them apart from presets, so {1, 2} is PVW, {1,
// 3} is PGM and {1, 0} is stored preset 1.
constexpr std::uint8_t kCurrentScene = 1;
constexpr std::uint8_t kPvwKind = 2;
constexpr std::uint8_t kPgmKind = 3;
constexpr std::uint8_t kNameBlock = 0;
constexpr std::uint8_t kWindowBlock = 1;
using Block = std::pair<std::uint8_t, Bytes>;

// Reads a little-endian number without a bounds check, so callers make sure that `width` bytes
// exist at `at`.
std::size_t getLe(const Bytes &bytes, std::size_t at, int width)
{
    std::size_t v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | bytes[at + std::size_t(i)];
    return v;
}

// Writes the low `width` bytes of the value, lowest first, into space that must already exist.
void putLe(Bytes &bytes, std::size_t at, int width, std::size_t value)
{
    for (int i = 0; i < width; ++i)
        bytes[at + std::size_t(i)] = std::uint8_t(value >> (8 * i));
}

// The body blocks of a stored scene in table order; a block that leaves the scene ends
// the list there.
std::vector<Block> blocksOf(const Bytes &scene)
{
    std::vector<Block> blocks;
    if (scene.size() < kSceneHeader + 2)
        return blocks;
    const std::size_t table = getLe(scene, kSceneHeader, 2);
    // The body starts with a 2-byte table length, then 9 bytes for each block: id, 4-byte offset,
    // 4-byte size. Offsets count from the start of the body, so with two blocks the table length
    // is 18 and the first block's offset of 20 means byte 276 of the scene.
    for (std::size_t at = kSceneHeader + 2; at + 9 <= kSceneHeader + 2 + table && at + 9 <= scene.size(); at += 9) {
        const std::size_t offset = kSceneHeader + getLe(scene, at + 1, 4);
        const std::size_t size = getLe(scene, at + 5, 4);
        // The offset is tested first so that the subtraction cannot wrap below zero.
        if (offset > scene.size() || size > scene.size() - offset)
            break;
        blocks.emplace_back(scene[at], Bytes(scene.begin() + std::ptrdiff_t(offset),
                                             scene.begin() + std::ptrdiff_t(offset + size)));
    }
    return blocks;
}

// The first block with the id wins. Nothing is returned for a missing block, which differs from a
// block that is present but empty.
std::optional<Bytes> blockOf(const Bytes &scene, std::uint8_t id)
{
    for (Block &block : blocksOf(scene))
        if (block.first == id)
            return std::move(block.second);
    return std::nullopt;
}

// The window block of a stored scene (block id 1 of its body), or nothing.
std::optional<Bytes> windowBlockOf(const Bytes &scene)
{
    return blockOf(scene, kWindowBlock);
}

// The crop, clone and layer blocks a scene holds, to go with its windows into another scene.
std::vector<Block> layerBlocksOf(const std::optional<Bytes> &scene)
{
    std::vector<Block> layers;
    if (!scene)
        return layers;
    // The name and window blocks are left out because sceneBlob makes those itself. The range test
    // takes in every id from the OSD block to the background block.
    for (Block &block : blocksOf(*scene))
        if (block.first == PresetStore::kCropBlock || block.first == PresetStore::kCloneBlock
            || (block.first >= PresetStore::kOsdLayers.block && block.first <= PresetStore::kBackgroundLayers.block))
            layers.push_back(std::move(block));
    return layers;
}

// The scene with block `id` replaced by (or, when it has none, followed by) `bytes`; its
// header stays but for the body size.
Bytes withBlock(const Bytes &scene, std::uint8_t id, const Bytes &bytes)
{
    std::vector<Block> blocks = blocksOf(scene);
    const auto same = std::find_if(blocks.begin(), blocks.end(), [id](const Block &b) { return b.first == id; });
    if (same != blocks.end())
        same->second = bytes;
    else
        blocks.emplace_back(id, bytes);
    // The table gets its full size before any block is appended, so body.size() is the offset of
    // the next block. Blocks of 5 and 64 bytes start at 20 and 25, and the body ends at 89.
    Bytes body(2 + 9 * blocks.size(), 0);
    putLe(body, 0, 2, 9 * blocks.size());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        body[2 + 9 * i] = blocks[i].first;
        // Must be set before the insert below, while the body still ends where this block begins.
        putLe(body, 3 + 9 * i, 4, body.size());
        putLe(body, 7 + 9 * i, 4, blocks[i].second.size());
        body.insert(body.end(), blocks[i].second.begin(), blocks[i].second.end());
    }
    // A scene shorter than its header is filled up with zeros to 256 bytes, so the body starts at
    // the same place in every result.
    Bytes out(scene.begin(), scene.begin() + std::ptrdiff_t(std::min(scene.size(), kSceneHeader)));
    out.resize(kSceneHeader, 0);
    putLe(out, 0, 4, body.size());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

const PresetStore::LayerKind *layerKindAt(std::uint32_t address)
{
    for (const PresetStore::LayerKind *kind : {&PresetStore::kOsdLayers, &PresetStore::kTextLayers,
                                               &PresetStore::kLogoLayers, &PresetStore::kBackgroundLayers})
        if (address >= kind->base && address < kind->end)
            return kind;
    return nullptr;
}
} // namespace

PresetStore::PresetStore()
    : StreamPort(kSelectRegister, kDataRegister)
{
    // Two selector bytes, to match the keys of number and kind.
    setSelectorLength(2);
}

// Layer addresses are answered from the current PVW scene, and the list register from the keys of
// the stored blobs: a count, then number and kind for each. Other addresses go to the base stream
// port.
std::optional<Bytes> PresetStore::read(const RegisterSpace &space, std::uint32_t address, std::size_t length)
{
    if (const LayerKind *layers = layerKindAt(address))
        return readLayers(space, *layers, address, length);
    if (address != kListRegister)
        return StreamPort::read(space, address, length);
    Bytes list(length, 0);
    std::vector<Bytes> keys;
    for (const auto &entry : blobs(space))
        if (entry.first.size() == 2)
            keys.push_back(entry.first);
    std::size_t n = 0;
    for (const Bytes &key : keys) {
        // Stops before a pair that would not fit whole. A 7-byte read has room for three pairs, in
        // bytes 1 to 6.
        if (2 + 2 * n >= length)
            break;
        list[1 + 2 * n] = key[0];
        list[2 + 2 * n] = key[1];
        ++n;
    }
    // The count covers the pairs written into this reply, not the scenes stored.
    if (length > 0)
        list[0] = std::uint8_t(n);
    return list;
}

bool PresetStore::write(const RegisterSpace &space, std::uint32_t address, const Bytes &data)
{
    // Returns true, unlike the handlers below: the scene's layer block is what readLayers answers
    // from, so memory needs no copy.
    if (const LayerKind *layers = layerKindAt(address)) {
        writeLayer(space, *layers, address, data);
        return true;
    }
    if (address == kFactoryResetRegister) {
        clearScenes(RegisterSpace{space.destination, 0, 0, 0});
        return false; // the command lands in memory, where a test can see it
    }
    if (keepsScenes(address)) {
        keepCurrentScene(space, address, data);
        return false; // the table and the commands also land in memory
    }
    if (address == kClearRegister) {
        clearWritten(space, data);
        return false; // the command also lands in memory, where a test can see it
    }
    if (address == kCropTable) {
        cropWritten(space, data);
        return false; // the table also lands in memory
    }
    if (address == kCloneTable) {
        cloneWritten(space, data);
        return false; // the table also lands in memory
    }
    if (address == kOutputResolution) {
        outputWritten(space, data);
        return false; // the resolution lands in memory
    }
    if (address >= kNameRecords && address < kNameRecords + kNameRecordCount * kNameRecordStride) {
        nameWritten(space, address, data);
        return false; // the record lands in memory, where the program reads it back
    }
    if (address == kCopyRegister) {
        // Byte 1 is the source preset and byte 3 the target, so {0, 2, 0, 5} copies preset 2 over
        // preset 5, name included. A source that is not stored leaves the target as it was.
        if (data.size() >= 4) {
            if (auto from = blob(space, Bytes{data[1], 0}))
                setBlob(space, Bytes{data[3], 0}, *from);
        }
        return false; // the command also lands in memory, where a test can see it
    }
    if (address == kDataRegister && space.port == 0xFF && space.card == 0xFFFF) {
        // A preset download addresses every port and card: it is the device's own store.
        RegisterSpace own = space;
        own.port = 0;
        own.card = 0;
        const bool taken = StreamPort::write(own, address, data);
        // Comes after the write because the check looks at the stored header, not at the arriving
        // bytes.
        dropUnmarkedDownload(own);
        return taken;
    }
    return StreamPort::write(space, address, data);
}

void PresetStore::dropUnmarkedDownload(const RegisterSpace &own)
{
    // A scene whose header lacks the scene mark (an empty preset goes down as 256 zero
    // bytes) is no scene: the device keeps none under that number, so it is cleared and
    // no longer listed.
    const auto selected = selection(own);
    if (!selected)
        return;
    const auto stored = blob(own, *selected);
    // With fewer than 256 bytes stored the header is incomplete and the mark cannot be judged yet,
    // so the blob stays.
    if (stored && stored->size() >= kSceneHeader && (*stored)[kMarkOffset] != kSceneMark)
        removeBlob(own, *selected);
}

std::optional<Bytes> PresetStore::scene(const RegisterSpace &space, std::uint8_t number, std::uint8_t kind) const
{
    return blob(space, Bytes{number, kind});
}

void PresetStore::setScene(const RegisterSpace &space, std::uint8_t number, std::uint8_t kind,
                           const Bytes &headerAndBody)
{
    setBlob(space, Bytes{number, kind}, headerAndBody);
}

std::optional<Bytes> PresetStore::sceneWindows(const RegisterSpace &space, std::uint8_t number, std::uint8_t kind) const
{
    const auto stored = scene(space, number, kind);
    return stored ? windowBlockOf(*stored) : std::nullopt;
}

bool PresetStore::keepsScenes(std::uint32_t address) const
{
    return address == kPvwWindowTable || address == kTakeRegister || address == kLoadPvwRegister
           || address == kLoadPgmRegister || address == kSaveAsPvwRegister || address == kSaveAsPgmRegister;
}

// Handles window table writes, takes, loads and saves. The first byte is the window count for the
// table, the command for a take, and the preset number for a load or save.
void PresetStore::keepCurrentScene(const RegisterSpace &space, std::uint32_t address, const Bytes &data)
{
    if (data.empty())
        return;
    if (address == kTakeRegister) {
        take(space, data[0]);
        return;
    }
    const std::uint8_t kind = address == kLoadPgmRegister || address == kSaveAsPgmRegister ? kPgmKind : kPvwKind;
    if (address == kPvwWindowTable) {
        std::vector<Bytes> windows;
        // The count is limited by the records that really arrived: a count of 3 in 112 bytes gives
        // two windows, since 16 + 48 * 2 = 112.
        for (std::size_t i = 0; i < data[0] && kTableHead + kWindowRecord * (i + 1) <= data.size(); ++i) {
            const auto from = data.begin() + std::ptrdiff_t(kTableHead + kWindowRecord * i);
            windows.emplace_back(from, from + std::ptrdiff_t(kWindowRecord));
        }
        // The table carries windows only, so the scene's crop, clone and layer blocks are taken
        // over from the old scene. Without them each window change would drop the layers.
        setBlob(space, Bytes{kCurrentScene, kind},
                sceneBlob("PVW", windows, layerBlocksOf(blob(space, Bytes{kCurrentScene, kind}))));
        return;
    }
    const std::uint8_t preset = data[0];
    if (address == kSaveAsPvwRegister || address == kSaveAsPgmRegister) {
        // The preset keeps its own name, as the current scene's name block would otherwise replace
        // it. A preset that was not stored before gets an empty name.
        if (auto current = blob(space, Bytes{kCurrentScene, kind}))
            setBlob(space, Bytes{preset, 0}, withBlock(*current, kNameBlock, ownName(space, preset)));
        return;
    }
    const auto stored = blob(space, Bytes{preset, 0});
    // Loading a preset that is not stored leaves the current scene alone.
    if (!stored)
        return;
    setBlob(space, Bytes{kCurrentScene, kind}, *stored);
    const auto block = windowBlockOf(*stored);
    // The window block has the table's layout: count, spare bytes, records.
    if (kind == kPvwKind && m_memory && block && !block->empty())
        m_memory->write(space, kPvwWindowTable, *block);
}

std::optional<Bytes> PresetStore::presetName(const RegisterSpace &space, std::uint8_t preset) const
{
    const auto stored = scene(space, preset, 0);
    return stored ? blockOf(*stored, kNameBlock) : std::nullopt;
}

// The name a preset has on the device: the stored preset's, else none.
Bytes PresetStore::ownName(const RegisterSpace &space, std::uint8_t preset) const
{
    // A name block starts with its length, so the single zero byte is an empty name.
    return presetName(space, preset).value_or(Bytes{0});
}

void PresetStore::nameWritten(const RegisterSpace &space, std::uint32_t address, const Bytes &data)
{
    // Only the record's first piece carries the name; the others carry its picture.
    if (data.empty() || (address - kNameRecords) % kNameRecordStride != 0)
        return;
    const auto preset = static_cast<std::uint8_t>((address - kNameRecords) / kNameRecordStride);
    const auto stored = scene(space, preset, 0);
    // A name alone does not create a preset.
    if (!stored)
        return;
    // The length byte may promise more than arrived: 10 with 7 bytes of data gives a name of 6,
    // and the stored length byte is corrected to match.
    const std::size_t length = std::min<std::size_t>(data[0], data.size() - 1);
    Bytes name(data.begin(), data.begin() + std::ptrdiff_t(1 + length));
    name[0] = std::uint8_t(length);
    setBlob(space, Bytes{preset, 0}, withBlock(*stored, kNameBlock, name));
}

// Clears the scenes when the output size really changes and the model is set to do so. It has to
// run before the new value reaches memory, because the old size is read from there.
void PresetStore::outputWritten(const RegisterSpace &space, const Bytes &data)
{
    constexpr std::size_t kSizeAt = 3, kSizeEnd = 7; // width and height
    if (!m_outputChangeClears || !m_memory || data.size() < kSizeEnd)
        return;
    const Bytes before = m_memory->read(space, kOutputResolution, kSizeEnd);
    // Only bytes 3 to 6 count, so a write that changes just the bytes around them clears nothing.
    if (std::equal(data.begin() + kSizeAt, data.begin() + kSizeEnd, before.begin() + kSizeAt))
        return;
    clearScenes(RegisterSpace{space.destination, 0, 0, 0});
}

// Empties the current scenes and removes the stored presets of a device. The current PVW scene
// stays as a scene without windows, so later edits and saves still find one.
void PresetStore::clearScenes(const RegisterSpace &own)
{
    setBlob(own, Bytes{kCurrentScene, kPvwKind}, sceneBlob("PVW", {}));
    // An empty PGM scene is stored only where one existed, so a device without PGM does not gain
    // one.
    if (blob(own, Bytes{kCurrentScene, kPgmKind}))
        setBlob(own, Bytes{kCurrentScene, kPgmKind}, sceneBlob("PGM", {}));
    for (const auto &entry : blobs(own))
        if (entry.first.size() == 2 && entry.first[1] == 0)
            removeBlob(own, entry.first);
    // A head of zeros sets the window count in memory to 0; the old records behind it no longer
    // count.
    if (m_memory)
        m_memory->write(own, kPvwWindowTable, Bytes(kTableHead, 0));
}

// Takes two forms: one byte, where 1 clears PVW, or pairs of type and preset. {2, 0, 0, 5} clears
// PVW and then removes preset 5. Other types and an odd last byte are passed over.
void PresetStore::clearWritten(const RegisterSpace &space, const Bytes &data)
{
    const RegisterSpace own{space.destination, 0, 0, 0};
    if (data.size() == 1) {
        if (data[0] == 1)
            clearCurrent(own, kPvwKind);
        return;
    }
    for (std::size_t at = 0; at + 2 <= data.size(); at += 2) {
        const std::uint8_t type = data[at], preset = data[at + 1];
        if (type == kPvwKind || type == kPgmKind) {
            clearCurrent(own, type);
        } else if (type == 0) {
            for (const auto &entry : blobs(own))
                if (entry.first.size() == 2 && entry.first[1] == 0
                    && (preset == kAllPresets || entry.first[0] == preset))
                    removeBlob(own, entry.first);
        }
    }
}

// Empties one current scene but keeps its blob. PGM is left absent if it was absent, and only PVW
// also has its table in memory reset.
void PresetStore::clearCurrent(const RegisterSpace &own, std::uint8_t kind)
{
    if (kind == kPgmKind) {
        if (blob(own, Bytes{kCurrentScene, kPgmKind}))
            setBlob(own, Bytes{kCurrentScene, kPgmKind}, sceneBlob("PGM", {}));
        return;
    }
    setBlob(own, Bytes{kCurrentScene, kPvwKind}, sceneBlob("PVW", {}));
    if (m_memory)
        m_memory->write(own, kPvwWindowTable, Bytes(kTableHead, 0));
}

// Gathers a crop table that may arrive in several writes and stores it in the PVW scene once
// complete. The pieces are kept for each destination, so tables for different devices do not mix.
void PresetStore::cropWritten(const RegisterSpace &space, const Bytes &data)
{
    constexpr std::size_t kCropHead = 16, kCropEntry = 16, kRecordHead = 4;
    Bytes &pieces = m_cropPieces[space.destination];
    pieces.insert(pieces.end(), data.begin(), data.end());
    if (pieces.size() < 2)
        return;
    // The first two bytes give the full size: with 2 and 3 it is 16 + 2 * (4 + 16 * 3) = 120
    // bytes.
    const std::size_t whole = kCropHead + pieces[0] * (kRecordHead + kCropEntry * pieces[1]);
    if (pieces.size() < whole)
        return; // more pieces follow
    // Bytes beyond the computed size are dropped, not kept for the next table.
    pieces.resize(whole);
    const Bytes key{kCurrentScene, kPvwKind};
    const Bytes scene = blob(space, key).value_or(sceneBlob("PVW", {}));
    setBlob(space, key, withBlock(scene, kCropBlock, pieces));
    // Emptied after the block has been copied into the scene, so that the next write starts a new
    // table.
    pieces.clear();
}

void PresetStore::cloneWritten(const RegisterSpace &space, const Bytes &data)
{
    constexpr std::size_t kCloneRecord = 32;
    if (data.empty())
        return;
    Bytes table = data;
    // Cuts off what follows the counted records: a count of 2 keeps at most 1 + 32 * 2 = 65 bytes.
    // A count of 0 leaves only the count byte, which replaces any earlier clones.
    table.resize(std::min(table.size(), 1 + kCloneRecord * data[0]));
    const Bytes key{kCurrentScene, kPvwKind};
    const Bytes scene = blob(space, key).value_or(sceneBlob("PVW", {}));
    setBlob(space, key, withBlock(scene, kCloneBlock, table));
}

std::optional<Bytes> PresetStore::sceneCrops(const RegisterSpace &space, std::uint8_t number, std::uint8_t kind) const
{
    const auto stored = scene(space, number, kind);
    return stored ? blockOf(*stored, kCropBlock) : std::nullopt;
}

// Writes layer records into the matching block of the current PVW scene, creating scene and block
// when needed. The block is one count byte followed by the records, hence the 1 added to each
// position.
void PresetStore::writeLayer(const RegisterSpace &space, const LayerKind &layers, std::uint32_t address,
                             const Bytes &data)
{
    if (data.empty())
        return;
    const Bytes key{kCurrentScene, kPvwKind};
    const Bytes scene = blob(space, key).value_or(sceneBlob("PVW", {}));
    Bytes block = blockOf(scene, layers.block).value_or(Bytes{0});
    const std::size_t at = address - layers.base;
    // Within the kind's range, which holds fewer than 256 records.
    const std::size_t size = std::min<std::size_t>(data.size(), layers.end - address);
    // Whole records: a shorter one, a plain colour's 7 bytes, leaves the rest of its slot
    // zero, as the scene's layer blocks hold it.
    const std::size_t records = (at + size + layers.stride - 1) / layers.stride;
    // The block only grows; a write to a low slot keeps the records after it.
    block.resize(std::max(block.size(), 1 + records * layers.stride), 0);
    // A write at the start of a slot replaces that record, so its old bytes go first. A write
    // further inside is a continuation and must keep what came before it.
    if (at % layers.stride == 0)
        std::fill_n(block.begin() + std::ptrdiff_t(1 + at), layers.stride, 0);
    std::copy_n(data.begin(), size, block.begin() + std::ptrdiff_t(1 + at));
    // The count is the highest slot reached so far: writing the third slot of an empty block gives
    // 3, with two zero records before it.
    block[0] = std::uint8_t(std::max<std::size_t>(block[0], records));
    setBlob(space, key, withBlock(scene, layers.block, block));
}

Bytes PresetStore::readLayers(const RegisterSpace &space, const LayerKind &layers, std::uint32_t address,
                              std::size_t length) const
{
    Bytes out(length, 0);
    const auto scene = blob(space, Bytes{kCurrentScene, kPvwKind});
    const auto block = scene ? blockOf(*scene, layers.block) : std::nullopt;
    // Skips the count byte, which the register range does not show. Where the scene has no such
    // block, or the block ends early, the reply stays zero.
    const std::size_t from = 1 + (address - layers.base);
    if (block && from < block->size())
        std::copy_n(block->begin() + std::ptrdiff_t(from), std::min(length, block->size() - from), out.begin());
    return out;
}

std::vector<Bytes> PresetStore::sceneLayers(const RegisterSpace &space, std::uint8_t number, std::uint8_t kind,
                                            const LayerKind &layers) const
{
    std::vector<Bytes> records;
    const auto stored = scene(space, number, kind);
    const auto block = stored ? blockOf(*stored, layers.block) : std::nullopt;
    // Stops at the count or at the last whole record, whichever comes first.
    for (std::size_t i = 0; block && i < (*block)[0] && 1 + layers.stride * (i + 1) <= block->size(); ++i) {
        const auto from = block->begin() + std::ptrdiff_t(1 + layers.stride * i);
        records.emplace_back(from, from + std::ptrdiff_t(layers.stride));
    }
    return records;
}

// Copies the PVW windows and layers to PGM; a swap also moves the old PGM scene to PVW. Take and
// cut have the same effect here and leave PVW unchanged. Without a PVW scene, or with another
// command, nothing happens.
void PresetStore::take(const RegisterSpace &space, std::uint8_t command)
{
    constexpr std::uint8_t kTake = 0, kSwap = 1, kCut = 2;
    const auto pvw = blob(space, Bytes{kCurrentScene, kPvwKind});
    if (!pvw || (command != kTake && command != kSwap && command != kCut))
        return;
    // A scene's windows as the table holds them: count, spare bytes, records.
    auto windowsOf = [](const Bytes &scene) {
        std::vector<Bytes> windows;
        const auto block = windowBlockOf(scene);
        if (!block || block->empty())
            return windows;
        for (std::size_t i = 0; i < (*block)[0] && kTableHead + kWindowRecord * (i + 1) <= block->size(); ++i) {
            const auto from = block->begin() + std::ptrdiff_t(kTableHead + kWindowRecord * i);
            windows.emplace_back(from, from + std::ptrdiff_t(kWindowRecord));
        }
        return windows;
    };
    // Has to be read before the next line overwrites PGM, or a swap would give PVW its own windows
    // back.
    const auto pgm = blob(space, Bytes{kCurrentScene, kPgmKind});
    setBlob(space, Bytes{kCurrentScene, kPgmKind}, sceneBlob("PGM", windowsOf(*pvw), layerBlocksOf(pvw)));
    if (command != kSwap)
        return;
    // If there was no PGM scene, the swap leaves PVW without windows.
    const std::vector<Bytes> back = pgm ? windowsOf(*pgm) : std::vector<Bytes>{};
    const Bytes scene = sceneBlob("PVW", back, layerBlocksOf(pgm));
    setBlob(space, Bytes{kCurrentScene, kPvwKind}, scene);
    const auto block = windowBlockOf(scene);
    if (m_memory && block)
        m_memory->write(space, kPvwWindowTable, *block);
}

// Answers the state register with one byte for each scene number, 1 where a scene is stored, and
// the scene register with the next bytes of the selected scene. State depends on the destination
// alone, so port and card make no difference.
std::optional<Bytes> SceneStore::read(const RegisterSpace &space, std::uint32_t address, std::size_t length)
{
    State &state = m_states[space.destination];
    if (address == kStateRegister && length == kStateLength) {
        Bytes out(length, 0);
        for (const auto &scene : state.scenes)
            if (scene.first < length)
                out[scene.first] = 1;
        return out;
    }
    if (address != kSceneRegister)
        return std::nullopt;
    Bytes out(length, 0);
    // A negative value means that nothing is selected; it is raised to 0 for the lookup only, and
    // the test below still turns it away.
    const auto scene = state.scenes.find(std::uint8_t(std::max(state.selected, 0)));
    if (state.selected < 0 || scene == state.scenes.end())
        return out;
    const std::size_t from = std::min(state.position, scene->second.size());
    const std::size_t count = std::min(length, scene->second.size() - from);
    std::copy_n(scene->second.begin() + static_cast<std::ptrdiff_t>(from), count, out.begin());
    // Moves on by the length asked for, not by the bytes copied. For a 100-byte scene read in
    // steps of 64, the second read gives 36 bytes and 28 zeros, and the third only zeros.
    state.position += length;
    return out;
}

// A window table write rebuilds the current scene through its encode function; a scene register
// write deletes or selects a scene, depending on its second byte.
bool SceneStore::write(const RegisterSpace &space, std::uint32_t address, const Bytes &data)
{
    if (address == kWindowTable) {
        State &state = m_states[space.destination];
        const CurrentScene &current = state.current;
        // Without an encode function and a record size the table cannot be turned into a scene.
        // The size test also keeps a zero step out of the loop below.
        if (!current.encode || current.recordSize == 0 || data.size() < current.tableHead)
            return false;
        std::vector<Bytes> records;
        // Takes each whole record after the head and leaves out a shorter rest at the end.
        for (std::size_t at = current.tableHead; at + current.recordSize <= data.size(); at += current.recordSize)
            records.emplace_back(data.begin() + std::ptrdiff_t(at), data.begin() + std::ptrdiff_t(at + current.recordSize));
        state.scenes[current.preset] = current.encode(records);
        return false; // the table also lands in memory
    }
    if (address != kSceneRegister || data.size() < 2)
        return false;
    State &state = m_states[space.destination];
    if (data[1] == 0x01) {
        state.scenes.erase(data[0]);
        // Noted even if no such scene was stored, and once for each command, so the list shows the
        // commands in order.
        state.cleared.push_back(data[0]);
    } else {
        state.selected = data[0];
        // Selecting rewinds, so choosing the same scene again reads it from its first byte.
        state.position = 0;
    }
    return false; // the command bytes also land in memory
}

void SceneStore::setScene(const RegisterSpace &space, std::uint8_t number, const Bytes &leadAndBlock)
{
    m_states[space.destination].scenes[number] = leadAndBlock;
}

void SceneStore::setCurrentScene(const RegisterSpace &space, CurrentScene current)
{
    m_states[space.destination].current = std::move(current);
}

std::optional<Bytes> SceneStore::scene(const RegisterSpace &space, std::uint8_t number) const
{
    // Looks the state up with find, so that asking about an unknown device does not create an
    // entry for it.
    const auto state = m_states.find(space.destination);
    if (state == m_states.end())
        return std::nullopt;
    const auto it = state->second.scenes.find(number);
    if (it == state->second.scenes.end())
        return std::nullopt;
    return it->second;
}

std::vector<std::uint8_t> SceneStore::cleared(const RegisterSpace &space) const
{
    const auto state = m_states.find(space.destination);
    return state == m_states.end() ? std::vector<std::uint8_t>() : state->second.cleared;
}

} // namespace devemu
