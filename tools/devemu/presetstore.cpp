#include "presetstore.h"

#include "modelprofile.h"

#include <algorithm>

namespace devemu {

PresetStore::PresetStore()
    : StreamPort(kSelectRegister, kDataRegister)
{
    setSelectorLength(2);
}

std::optional<Bytes> PresetStore::read(const RegisterSpace &space, std::uint32_t address, std::size_t length)
{
    if (address != kListRegister)
        return StreamPort::read(space, address, length);
    Bytes list(length, 0);
    std::vector<Bytes> keys;
    for (const auto &entry : blobs(space))
        if (entry.first.size() == 2)
            keys.push_back(entry.first);
    std::size_t n = 0;
    for (const Bytes &key : keys) {
        if (2 + 2 * n >= length)
            break;
        list[1 + 2 * n] = key[0];
        list[2 + 2 * n] = key[1];
        ++n;
    }
    if (length > 0)
        list[0] = std::uint8_t(n);
    return list;
}

bool PresetStore::write(const RegisterSpace &space, std::uint32_t address, const Bytes &data)
{
    if (keepsScenes(address)) {
        keepCurrentScene(space, address, data);
        return false; // the table and the commands also land in memory
    }
    if (address == kOutputResolution) {
        outputWritten(space, data);
        return false; // the resolution lands in memory
    }
    if (address == kCopyRegister) {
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
        return StreamPort::write(own, address, data);
    }
    return StreamPort::write(space, address, data);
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

namespace {
constexpr std::size_t kTableHead = 16;  // count and spare bytes before the window records
constexpr std::size_t kWindowRecord = 48;
constexpr std::uint8_t kCurrentScene = 1;
constexpr std::uint8_t kPvwKind = 2;
constexpr std::uint8_t kPgmKind = 3;

// The window block of a stored scene (block id 1 of its body), or nothing.
std::optional<Bytes> windowBlockOf(const Bytes &scene)
{
    constexpr std::size_t header = 256;
    auto get = [&](std::size_t at, int width) {
        std::size_t v = 0;
        for (int i = width - 1; i >= 0; --i)
            v = (v << 8) | scene[at + std::size_t(i)];
        return v;
    };
    if (scene.size() < header + 2)
        return std::nullopt;
    const std::size_t table = get(header, 2);
    for (std::size_t at = header + 2; at + 9 <= header + 2 + table && at + 9 <= scene.size(); at += 9) {
        if (scene[at] != 1)
            continue;
        const std::size_t offset = header + get(at + 1, 4);
        const std::size_t size = get(at + 5, 4);
        if (offset > scene.size() || size > scene.size() - offset)
            return std::nullopt;
        return Bytes(scene.begin() + std::ptrdiff_t(offset), scene.begin() + std::ptrdiff_t(offset + size));
    }
    return std::nullopt;
}
} // namespace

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
        for (std::size_t i = 0; i < data[0] && kTableHead + kWindowRecord * (i + 1) <= data.size(); ++i) {
            const auto from = data.begin() + std::ptrdiff_t(kTableHead + kWindowRecord * i);
            windows.emplace_back(from, from + std::ptrdiff_t(kWindowRecord));
        }
        setBlob(space, Bytes{kCurrentScene, kind}, sceneBlob("PVW", windows));
        return;
    }
    const std::uint8_t preset = data[0];
    if (address == kSaveAsPvwRegister || address == kSaveAsPgmRegister) {
        if (auto current = blob(space, Bytes{kCurrentScene, kind}))
            setBlob(space, Bytes{preset, 0}, *current);
        return;
    }
    const auto stored = blob(space, Bytes{preset, 0});
    if (!stored)
        return;
    setBlob(space, Bytes{kCurrentScene, kind}, *stored);
    const auto block = windowBlockOf(*stored);
    // The window block has the table's layout: count, spare bytes, records.
    if (kind == kPvwKind && m_memory && block && !block->empty())
        m_memory->write(space, kPvwWindowTable, *block);
}

void PresetStore::outputWritten(const RegisterSpace &space, const Bytes &data)
{
    constexpr std::size_t kSizeAt = 3, kSizeEnd = 7; // width and height
    if (!m_outputChangeClears || !m_memory || data.size() < kSizeEnd)
        return;
    const Bytes before = m_memory->read(space, kOutputResolution, kSizeEnd);
    if (std::equal(data.begin() + kSizeAt, data.begin() + kSizeEnd, before.begin() + kSizeAt))
        return;
    const RegisterSpace own{space.destination, 0, 0, 0};
    setBlob(own, Bytes{kCurrentScene, kPvwKind}, sceneBlob("PVW", {}));
    if (blob(own, Bytes{kCurrentScene, kPgmKind}))
        setBlob(own, Bytes{kCurrentScene, kPgmKind}, sceneBlob("PGM", {}));
    for (const auto &entry : blobs(own))
        if (entry.first.size() == 2 && entry.first[1] == 0)
            removeBlob(own, entry.first);
    m_memory->write(own, kPvwWindowTable, Bytes(kTableHead, 0));
}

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
    const auto pgm = blob(space, Bytes{kCurrentScene, kPgmKind});
    setBlob(space, Bytes{kCurrentScene, kPgmKind}, sceneBlob("PGM", windowsOf(*pvw)));
    if (command != kSwap)
        return;
    const std::vector<Bytes> back = pgm ? windowsOf(*pgm) : std::vector<Bytes>{};
    const Bytes scene = sceneBlob("PVW", back);
    setBlob(space, Bytes{kCurrentScene, kPvwKind}, scene);
    const auto block = windowBlockOf(scene);
    if (m_memory && block)
        m_memory->write(space, kPvwWindowTable, *block);
}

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
    const auto scene = state.scenes.find(std::uint8_t(std::max(state.selected, 0)));
    if (state.selected < 0 || scene == state.scenes.end())
        return out;
    const std::size_t from = std::min(state.position, scene->second.size());
    const std::size_t count = std::min(length, scene->second.size() - from);
    std::copy_n(scene->second.begin() + static_cast<std::ptrdiff_t>(from), count, out.begin());
    state.position += length;
    return out;
}

bool SceneStore::write(const RegisterSpace &space, std::uint32_t address, const Bytes &data)
{
    if (address == kWindowTable) {
        State &state = m_states[space.destination];
        const CurrentScene &current = state.current;
        if (!current.encode || current.recordSize == 0 || data.size() < current.tableHead)
            return false;
        std::vector<Bytes> records;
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
        state.cleared.push_back(data[0]);
    } else {
        state.selected = data[0];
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
