#pragma once

#include "capabilityfile.h"
#include "devemu_global.h"
#include "deviceprofile.h"

#include "registerport.h"

#include <array>
#include <memory>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace devemu {

// The register generation of a (model family, protocol version) pair the desktop
// serves: which stores hold scenes and pictures.
enum class ProfileGeneration {
    Wg41,  // protocol 1.0 of the WG41 family
    V1_1,  // protocol 1.1
    V2,    // protocols 2.0 to 2.6
    V3,    // protocol 3.0
};

// One input as the device reports it: source code (type * 16 + number from 0) and the
// signal present on it.
struct DEVEMU_EXPORT InputSignal {
    std::uint8_t code = 0;
    int width = 1920;
    int height = 1080;
    int rate = 60;
};

// An emulated model built from its capability file, so that what the device answers
// cannot disagree with what the desktop reads of the same file: the inputs and their
// signals, the output resolution and count, windows within the window limit, presets
// within the preset limit, pictures where the file has picture lists.
struct DEVEMU_EXPORT ModelProfile {
    std::string name;         // the file's Name, e.g. "WF7L"
    std::string fileName;     // e.g. "WF7L_V2.0_0x6202.xml"
    std::string family;       // the adapter family, e.g. "KOVRA"
    double version = 0;       // the file's Version
    ProfileGeneration generation = ProfileGeneration::V2;
    ProfileFacts facts;       // model id, protocol word, counts, sizes, address
    std::vector<InputSignal> inputs;
    int workMode = 0;         // 0 splice, 1 take (the file's default where it has take control)
    int windowCount = 0;      // windows the model may open
    int pvwWindows = 0;       // windows of the current PVW scene
    int pgmWindows = 0;       // windows of the current PGM scene (0: no PGM scene)
    int presetCount = 0;      // preset limit of the file
    int storedPresets = 0;    // presets the device holds beside its current scenes (1.x: beside preset 0)
    int osdPictures = 0;      // pictures stored in each list the file has
    int logoPictures = 0;
    int backgroundPictures = 0;
    bool inputEdids = false;  // every input keeps an EDID file the desktop can export
    // A new output resolution leaves no window where it was: the device clears its scenes
    // and presets (not a model whose windows may lie anywhere, nor a 4KDurn).
    bool outputChangeClearsScenes = false;
    std::array<std::uint8_t, 4> firmware{{0, 0, 0, 0}}; // version bytes at 4 to 7 of the version block
    std::uint8_t boardType = 0;
    std::string diagnostics;  // "name:value:state;" rows
    // What the device's web service gives for "/getbackupfile" and "/getlogfile".
    std::string backupFile;
    std::string logFile;

    // "WF7L V2.0 0x6202": what a person and a test name the row by.
    std::string label() const;
};

// The device's web-service answers, path ("/getbackupfile") and body, for a test's
// scripted HTTP server to give.
DEVEMU_EXPORT std::vector<std::pair<std::string, std::string>> webAnswers(const ModelProfile &model);

// The profile of a capability file; nullopt with the reason in `error` when the file
// cannot be read or its (family, version) is one the desktop gives no adapter, so that
// no emulated model pretends to a protocol nothing serves.
DEVEMU_EXPORT std::optional<ModelProfile> modelProfileFromFile(const std::string &path, std::string *error = nullptr);
DEVEMU_EXPORT std::optional<ModelProfile> modelProfileFrom(const CapabilityFile &file, const std::string &fileName,
                                                          std::string *error = nullptr);

// Every model of the folder that has a profile, in file-name order.
DEVEMU_EXPORT std::vector<ModelProfile> modelProfiles(const std::string &devicesDir);

// The model `name` of the folder: a model name ("WG9", its lowest protocol version, as a
// device first appears), a name and version ("WG9_V2.0") or a whole file name without
// ".xml" ("W3570_V2.4_0x621A"). nullopt with a reason naming the models there are.
DEVEMU_EXPORT std::optional<ModelProfile> findModelProfile(const std::string &devicesDir, const std::string &name,
                                                          std::string *error = nullptr);

// The folder of the shipped capability files this emulator was built with.
DEVEMU_EXPORT std::string defaultDevicesDir();

// Writes the model's register image into the space of one device of the chain.
DEVEMU_EXPORT void writeModelImage(RegisterMemory &memory, const ModelProfile &model, std::uint8_t cascadeIndex);

class FileStore;
class PresetStore;
class SceneStore;
// Fills the stores of one device of the chain: the current PVW and PGM scenes with their
// windows and the stored presets (the 2.x preset store, or the 1.x scene store whose
// preset 0 is the current scene), and one picture in each picture list the model has.
// EDID files are kind 7 of the file store, one per input under its source code: a 256-byte
// header (length, check code 0x5555 plus the byte sum, 0xA8 at 6 and 33, the file name at
// 48) and the EDID itself.
constexpr std::uint8_t kEdidFileKind = 7;
DEVEMU_EXPORT Bytes inputEdid(const InputSignal &input);
DEVEMU_EXPORT Bytes inputEdidFile(const InputSignal &input);
DEVEMU_EXPORT void seedModelStores(const ModelProfile &model, std::uint8_t cascadeIndex, PresetStore &presets,
                                   SceneStore &scenes, FileStore &files);

// Protocol 1.0 and 1.1: the preset the global block names as current, the register the
// take (PGM) scene of a 1.1 device is read at, and the preset that scene was taken from.
constexpr std::uint8_t kCurrentPreset1x = 0;
constexpr std::uint32_t kTakeScene1_1 = 0x13090000;
constexpr std::uint8_t kTakenPreset = 1;
// A 1.x preset as its scene register gives it: 4 lead bytes, then the scene block of the
// model's generation with `windowCount` windows of its inputs from the `shift`th on.
DEVEMU_EXPORT Bytes presetReply1x(const ModelProfile &model, int windowCount, int shift);
// The take scene of a 1.1 model: a scene block (no lead bytes) with its PGM windows.
DEVEMU_EXPORT Bytes takeScene1_1(const ModelProfile &model);
// The scene (256-byte header and body) of window records and a name, as the stores keep it;
// `more` are further body blocks (id, bytes) after those two, such as its layer blocks.
DEVEMU_EXPORT Bytes sceneBlob(const std::string &name, const std::vector<Bytes> &windows,
                              const std::vector<std::pair<std::uint8_t, Bytes>> &more = {});

// The firmware items of the model: selecting an item at 0x18200000 (a 4-byte code, as
// "FPGA#0001#3" names it) makes a read at 0x18000000 return that item's version block.
class DEVEMU_EXPORT FirmwareItemPort : public RegisterPort
{
public:
    static constexpr std::uint32_t kSelectRegister = 0x18200000;
    static constexpr std::uint32_t kInfoRegister = 0x18000000;
    explicit FirmwareItemPort(std::array<std::uint8_t, 4> version) : m_version(version) {}
    std::optional<Bytes> read(const RegisterSpace &space, std::uint32_t address, std::size_t length) override;
    bool write(const RegisterSpace &space, std::uint32_t address, const Bytes &data) override;

private:
    std::array<std::uint8_t, 4> m_version;
    std::map<std::uint8_t, std::uint16_t> m_selected; // item code by cascade index
};

} // namespace devemu
