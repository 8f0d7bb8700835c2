#pragma once

#include "streamport.h"

#include <functional>
#include <map>
#include <vector>

namespace devemu {

// The preset store of a 2.x device: a two-byte scene index [scene number, kind] written
// to 0x13510000 selects a scene; its 256-byte header and then its body are read (or
// written) at 0x13500000. The scene list [N, (number, kind) x N] at 0x13511000 follows
// the stored scenes, padded with zeros to the length asked. A copy [00, from, 00, to]
// at 0x13510106 copies one stored preset (kind 0) onto another. A downloaded scene whose
// header lacks the scene mark 0xA8 at byte 10 (an empty preset, 256 zero bytes) clears
// the scene it was downloaded to.
class DEVEMU_EXPORT PresetStore : public StreamPort
{
public:
    static constexpr std::uint32_t kSelectRegister = 0x13510000;
    static constexpr std::uint32_t kDataRegister = 0x13500000;
    static constexpr std::uint32_t kListRegister = 0x13511000;
    static constexpr std::uint32_t kCopyRegister = 0x13510106;

    PresetStore();

    std::optional<Bytes> read(const RegisterSpace &space, std::uint32_t address, std::size_t length) override;
    bool write(const RegisterSpace &space, std::uint32_t address, const Bytes &data) override;

    // A scene as stored (header and body).
    std::optional<Bytes> scene(const RegisterSpace &space, std::uint8_t number, std::uint8_t kind) const;
    void setScene(const RegisterSpace &space, std::uint8_t number, std::uint8_t kind, const Bytes &headerAndBody);
    // The windows of a stored scene, laid out as the window table (count, spare bytes,
    // records); nothing when the scene or its window block is missing.
    std::optional<Bytes> sceneWindows(const RegisterSpace &space, std::uint8_t number, std::uint8_t kind) const;

    // The current scenes: the window table written whole at 0x13020000 is kept as the
    // current PVW scene (scene 1, kind 2), which a program reads back at its start.
    // Save-as (0x13510102 PVW, 0x13510103 PGM, one byte: the preset) stores the current
    // scene (kind 2 or 3) as that preset; a load (0x13510100 PVW, 0x13510101 PGM) makes
    // the preset the current scene and writes its windows into the PVW window table.
    static constexpr std::uint32_t kPvwWindowTable = 0x13020000;
    static constexpr std::uint32_t kLoadPvwRegister = 0x13510100;
    static constexpr std::uint32_t kLoadPgmRegister = 0x13510101;
    static constexpr std::uint32_t kSaveAsPvwRegister = 0x13510102;
    static constexpr std::uint32_t kSaveAsPgmRegister = 0x13510103;
    // A preset keeps its own name: a save-as takes the scene but not its name (the edit
    // scene is named "PVW"; a preset not stored before gets an empty name), and a name
    // record written at 0x13201000 + n x 0x1000 ([length, text...], then a picture of the
    // name) names stored preset n.
    static constexpr std::uint32_t kNameRecords = 0x13201000;
    static constexpr std::uint32_t kNameRecordStride = 0x1000;
    static constexpr std::uint32_t kNameRecordCount = 32;
    // The name block (block 0) of a stored preset: [length, text...].
    std::optional<Bytes> presetName(const RegisterSpace &space, std::uint8_t preset) const;

    // A take command (one byte at 0x1300002D: 0 take, 2 cut) puts the current PVW scene on
    // PGM; 1 (swap) exchanges the two and writes the new PVW windows into the window table.
    static constexpr std::uint32_t kTakeRegister = 0x1300002D;

    // The device memory a load writes the loaded windows into (the engine's own).
    void attachMemory(RegisterMemory *memory) { m_memory = memory; }

    // A write of a new active size to the output resolution (0x13040000: type, number,
    // rate number, width, height, rate) clears the current scenes, the window table and
    // the stored presets, where the model does so; a factory reset (kFactoryResetRegister)
    // always does, and so leaves no layers either.
    static constexpr std::uint32_t kOutputResolution = 0x13040000;
    void setOutputChangeClearsScenes(bool clears) { m_outputChangeClears = clears; }

    // The layers of the current PVW scene: the control record of layer i written at its
    // kind's register goes into that kind's block of the scene body ([count, records]),
    // where the program's scene read finds it, and a read of the register returns the
    // records from i on. A take carries them onto PGM with the windows, a save-as and a
    // load with the rest of the scene.
    struct LayerKind
    {
        std::uint32_t base;
        std::uint32_t end;
        std::uint32_t stride; // record size
        std::uint8_t block;   // block id in the scene body
    };
    static constexpr LayerKind kOsdLayers{0x13411000, 0x13414000, 64, 4};
    static constexpr LayerKind kTextLayers{0x13414000, 0x13416000, 48, 5};
    static constexpr LayerKind kLogoLayers{0x13416000, 0x13419000, 64, 6};
    static constexpr LayerKind kBackgroundLayers{0x13419000, 0x1341C000, 64, 7};
    // The records of one kind in a stored scene (its block without the count), empty
    // when the scene has none.
    std::vector<Bytes> sceneLayers(const RegisterSpace &space, std::uint8_t number, std::uint8_t kind,
                                   const LayerKind &layers) const;

    // The window crops: the crop table written at 0x13024000 (a 16-byte head [count,
    // inputs per record, work mode], then records of 4 + 16 x inputs bytes, sent in
    // pieces when long) becomes the crop block (id 2) of the current PVW scene, which a
    // program reads back with the scene; a take carries it onto PGM with the windows.
    static constexpr std::uint32_t kCropTable = 0x13024000;
    static constexpr std::uint8_t kCropBlock = 2;
    // The crop block of a stored scene (head and records), or nothing.
    std::optional<Bytes> sceneCrops(const RegisterSpace &space, std::uint8_t number, std::uint8_t kind) const;

    // The clone table written at 0x13021000 ([count, records of 32 bytes]) becomes the
    // clone block (id 15) of the current PVW scene, as a program reads it back with the
    // scene; a take carries it onto PGM with the windows.
    static constexpr std::uint32_t kCloneTable = 0x13021000;
    static constexpr std::uint8_t kCloneBlock = 15;

    // A clear write at 0x13510104, [scene type, preset] pairs: type 0 clears stored
    // preset n (254: every stored preset), 2 the current PVW scene (its window table
    // too), 3 the current PGM scene. Before 2.0 the one byte 01 clears the current scene.
    static constexpr std::uint32_t kClearRegister = 0x13510104;
    static constexpr std::uint8_t kAllPresets = 254;

private:
    void dropUnmarkedDownload(const RegisterSpace &own);
    bool keepsScenes(std::uint32_t address) const;
    void keepCurrentScene(const RegisterSpace &space, std::uint32_t address, const Bytes &data);
    void take(const RegisterSpace &space, std::uint8_t command);
    void nameWritten(const RegisterSpace &space, std::uint32_t address, const Bytes &data);
    Bytes ownName(const RegisterSpace &space, std::uint8_t preset) const;
    void outputWritten(const RegisterSpace &space, const Bytes &data);
    void clearScenes(const RegisterSpace &space);
    void clearWritten(const RegisterSpace &space, const Bytes &data);
    void clearCurrent(const RegisterSpace &space, std::uint8_t kind);
    void cropWritten(const RegisterSpace &space, const Bytes &data);
    void cloneWritten(const RegisterSpace &space, const Bytes &data);
    void writeLayer(const RegisterSpace &space, const LayerKind &layers, std::uint32_t address, const Bytes &data);
    Bytes readLayers(const RegisterSpace &space, const LayerKind &layers, std::uint32_t address,
                     std::size_t length) const;
    RegisterMemory *m_memory = nullptr;
    bool m_outputChangeClears = false;
    // A crop table still arriving in pieces, by device.
    std::map<std::uint8_t, Bytes> m_cropPieces;
};

// The scenes of a 1.1 device, selected and read at one register, 0x13100020: a write
// [n, 00, n, n >> 8] selects preset n and rewinds it, a read returns its next bytes
// ([4 lead bytes + scene block], zero-padded); a write [n, 01, n, 00, 00, 00] clears
// preset n. Which presets are in use is the state block at 0x13100000 (plain memory,
// one byte per preset, 1 = in use), answered from the stored scenes for a read of its
// 32 bytes; a clear takes the preset out.
class DEVEMU_EXPORT SceneStore : public RegisterPort
{
public:
    static constexpr std::uint32_t kSceneRegister = 0x13100020;
    static constexpr std::uint32_t kStateRegister = 0x13100000;
    static constexpr std::size_t kStateLength = 32;

    std::optional<Bytes> read(const RegisterSpace &space, std::uint32_t address, std::size_t length) override;
    bool write(const RegisterSpace &space, std::uint32_t address, const Bytes &data) override;

    void setScene(const RegisterSpace &space, std::uint8_t number, const Bytes &leadAndBlock);
    std::optional<Bytes> scene(const RegisterSpace &space, std::uint8_t number) const;

    // The current scene is the preset the device shows: a window table written whole at
    // 0x13020000 (a head of `tableHead` bytes, then records of `recordSize`) becomes
    // that preset, encoded by `encode` from the records, as a program reads it back at
    // its next start.
    static constexpr std::uint32_t kWindowTable = 0x13020000;
    struct CurrentScene
    {
        std::uint8_t preset = 0;
        std::size_t tableHead = 16;
        std::size_t recordSize = 48;
        std::function<Bytes(const std::vector<Bytes> &records)> encode;
    };
    void setCurrentScene(const RegisterSpace &space, CurrentScene current);
    // Presets cleared so far, in order.
    std::vector<std::uint8_t> cleared(const RegisterSpace &space) const;

private:
    struct State
    {
        std::map<std::uint8_t, Bytes> scenes;
        int selected = -1;
        std::size_t position = 0;
        std::vector<std::uint8_t> cleared;
        CurrentScene current;
    };
    std::map<std::uint8_t, State> m_states; // by cascade index
};

} // namespace devemu
