#include "presetstore.h"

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
    if (address == kCopyRegister) {
        if (data.size() >= 4) {
            if (auto from = blob(space, Bytes{data[1], 0}))
                setBlob(space, Bytes{data[3], 0}, *from);
        }
        return false; // the command also lands in memory, where a test can see it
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
