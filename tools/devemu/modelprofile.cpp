#include "modelprofile.h"

#include "captureport.h"
#include "filestore.h"
#include "inputtimingport.h"
#include "presetstore.h"

#include <algorithm>
#include <cmath>
#include <dirent.h>
#include <sstream>

#ifndef DEVEMU_DEVICES_DIR
#define DEVEMU_DEVICES_DIR ""
#endif

namespace devemu {

namespace {

// The adapter families of the desktop and the protocol versions each serves; a
// (family, version) outside this table gets no adapter, so it gets no profile.
struct Family {
    const char *name;
    std::vector<std::uint16_t> modelIds;
    std::vector<double> versions; // empty: every version
};

const std::vector<Family> &families()
{
    static const std::vector<Family> table = {
        {"KOVRA", {0x6202, 0x6203, 0x6206, 0x7504}, {2.0, 2.3, 3.0}},
        {"ZW38", {0x6204, 0x6205, 0x6208, 0x6209, 0x620B}, {2.2, 2.3, 2.4, 2.5, 2.6}},
        {"W2170", {0x6207, 0x620A}, {2.0}},
        {"WF900",
         {0x620C, 0x620D, 0x620E, 0x620F, 0x6211, 0x6212, 0x6214, 0x6215, 0x6216, 0x6217, 0x621A},
         {}},
        {"WG41", {0x7102, 0x7103}, {1.0}},
        {"YH3", {0x7104, 0x7107, 0x7108, 0x710C}, {1.1, 2.0, 3.0}},
        {"4K_Solvane", {0x7109}, {2.1}},
        {"BY5", {0x710D}, {2.0, 2.3, 3.0}},
    };
    return table;
}

// Models whose firmware version reads "V a.b.<letter>c": byte 7 carries the letter.
bool lettersInVersion(std::uint16_t id)
{
    for (std::uint16_t m : {0x620C, 0x620D, 0x620E, 0x620F, 0x6211, 0x6215, 0x6216, 0x6217})
        if (m == id)
            return true;
    return false;
}

std::vector<std::string> split(const std::string &s, char c)
{
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, c))
        out.push_back(part);
    return out;
}

// "1920*1080@60/50" or "1920*1080@60": width, height and the first rate.
bool parseResolution(const std::string &entry, int &width, int &height, int &rate)
{
    const auto at = split(entry, '@');
    const auto size = split(at.empty() ? std::string() : at[0], '*');
    if (size.size() != 2)
        return false;
    const auto w = CapabilityFile::toNumber(size[0]);
    const auto h = CapabilityFile::toNumber(size[1]);
    if (!w || !h || *w <= 0 || *h <= 0)
        return false;
    width = int(*w);
    height = int(*h);
    if (at.size() == 2) {
        const auto rates = split(at[1], '/');
        if (!rates.empty() && !rates[0].empty())
            rate = std::max(1, int(std::lround(std::strtod(rates[0].c_str(), nullptr))));
    }
    return true;
}

// The resolution a port shows at first: its default preset, else the first entry of
// its list, else the fallback.
void firstResolution(const CapabilityFile::Attributes &a, const char *defaultKey, const char *listKey, int &width,
                     int &height, int &rate)
{
    auto value = [&](const char *key) {
        const auto it = a.find(key);
        return it == a.end() ? std::string() : it->second;
    };
    if (parseResolution(value(defaultKey), width, height, rate))
        return;
    for (const std::string &entry : split(value(listKey), '|'))
        if (parseResolution(entry, width, height, rate))
            return;
}

void put(Bytes &b, std::size_t at, int width, long value)
{
    for (int i = 0; i < width; ++i)
        b[at + std::size_t(i)] = std::uint8_t((value >> (8 * i)) & 0xFF);
}

// One window record of a scene (48 bytes): on, window number, the signal group of its
// input (the desktop finds the input by source and group), priority, source code,
// position and size in 4 bytes each, opacity 100.
Bytes windowRecord(int number, std::uint8_t group, std::uint8_t source, int x, int y, int w, int h)
{
    Bytes r(48, 0);
    r[0] = 1;
    r[1] = std::uint8_t(number);
    r[2] = group;
    r[3] = std::uint8_t(number);
    r[4] = source;
    put(r, 5, 4, x);
    put(r, 9, 4, y);
    put(r, 13, 4, w);
    put(r, 17, 4, h);
    r[47] = 100;
    return r;
}

} // namespace

std::string ModelProfile::label() const
{
    char id[8];
    std::snprintf(id, sizeof id, "0x%04X", facts.modelId);
    std::ostringstream out;
    out.precision(1);
    out << std::fixed << name << " V" << version << " " << id;
    return out.str();
}

std::optional<ModelProfile> modelProfileFrom(const CapabilityFile &file, const std::string &fileName,
                                             std::string *error)
{
    auto fail = [&](const std::string &why) {
        if (error)
            *error = fileName + ": " + why;
        return std::nullopt;
    };
    ModelProfile m;
    m.fileName = fileName;
    m.name = file.text("", "Name").value_or(std::string());
    const auto id = file.number("", "ModelID");
    const auto versionText = file.text("", "Version");
    if (m.name.empty() || !id || *id <= 0 || *id > 0xFFFF || !versionText)
        return fail("no Name, ModelID or Version");
    m.version = std::strtod(versionText->c_str(), nullptr);
    m.facts.modelId = std::uint16_t(*id);
    const Family *family = nullptr;
    for (const Family &f : families())
        if (std::find(f.modelIds.begin(), f.modelIds.end(), m.facts.modelId) != f.modelIds.end())
            family = &f;
    if (!family)
        return fail("model " + m.name + " belongs to no family the desktop serves");
    bool served = family->versions.empty();
    for (double v : family->versions)
        served = served || std::fabs(v - m.version) < 0.0001;
    if (!served)
        return fail("the " + std::string(family->name) + " family serves no protocol " + *versionText);
    m.family = family->name;
    const int major = int(m.version + 1e-6);
    const int minor = int(std::lround((m.version - major) * 10));
    m.facts.protocolVersion = std::uint16_t(major | (minor << 8));
    m.generation = m.version < 1.05 ? ProfileGeneration::Wg41
                   : m.version < 2.0 - 1e-6 ? ProfileGeneration::V1_1
                   : m.version >= 3.0 - 1e-6 ? ProfileGeneration::V3
                                             : ProfileGeneration::V2;

    // Inputs: one source code per input the file counts, numbered from 0 per type, each
    // with the signal its description offers first.
    for (const CapabilityFile::Element *e : file.inputs()) {
        const auto type = CapabilityFile::toNumber(e->attributes.at("InputType"));
        const auto numberIt = e->attributes.find("Number");
        const long count = numberIt == e->attributes.end() ? 1 : CapabilityFile::toNumber(numberIt->second).value_or(0);
        if (!type || *type < 0 || *type > 15)
            continue; // a type the one-byte source code cannot carry (255: no input)
        InputSignal signal;
        firstResolution(e->attributes, "DefaultPresetResolution", "ResolutionRefresRate", signal.width, signal.height,
                        signal.rate);
        for (long n = 0; n < count && n < 16; ++n) {
            signal.code = std::uint8_t(*type * 16 + n);
            m.inputs.push_back(signal);
        }
    }
    m.facts.inputCount = int(m.inputs.size());
    m.inputEdids = file.flag("inputProperty", "IsSupportEDIDExportImport").value_or(false);
    for (std::size_t i = 0; i < m.facts.inputCodes.size() && i < m.inputs.size(); ++i)
        m.facts.inputCodes[i] = m.inputs[i].code;
    if (!m.inputs.empty()) {
        m.facts.inputWidth = m.inputs.front().width;
        m.facts.inputHeight = m.inputs.front().height;
    }

    // Outputs: the output description's default (or first) resolution on every output.
    int outRate = 60;
    m.facts.outputWidth = 1920;
    m.facts.outputHeight = 1080;
    if (const auto *out = file.group("OutResolutionParam"))
        firstResolution(*out, "DefaultPresetResolution", "Resolution", m.facts.outputWidth, m.facts.outputHeight,
                        outRate);
    m.facts.outputRateHundredths = outRate * 100;
    m.facts.outputCount = int(file.number("outputProperty", "OutputCount").value_or(4));
    m.facts.outputCount = std::max(1, std::min(m.facts.outputCount, 16));

    // Windows, presets and pictures within the limits the desktop reads: without the
    // group element the desktop's own defaults (6 windows, 16 presets), with it the key.
    const bool windowGroup = file.group("windowProperty") != nullptr;
    m.outputChangeClearsScenes = !file.flag("windowProperty", "AnyPositionWindow").value_or(false)
                                 && m.facts.modelId != 0x7109;
    m.windowCount = int(windowGroup ? file.number("windowProperty", "WindowCount").value_or(0) : 6);
    // The scene leaves room for one more, so an operator can always add a window.
    m.pvwWindows = std::min(2, std::max(0, m.windowCount - 1));
    // A model with take control starts in its default work mode (take, unless the file
    // says otherwise) with a program on PGM; the others splice, with PVW only.
    const bool takes = file.flag("sendProperty", "IsSupportTakeControlManually").value_or(false)
                       || file.flag("sendProperty", "IsSupportTakeControlSuspend").value_or(false);
    m.workMode = takes ? int(file.number("outputProperty", "defaultWorkMode").value_or(1)) : 0;
    m.workMode = m.workMode == 1 ? 1 : 0;
    m.pgmWindows = m.workMode == 1 ? std::min(1, m.pvwWindows) : 0;
    const bool presetGroup = file.group("presetProperty") != nullptr;
    m.presetCount = int(presetGroup ? file.number("presetProperty", "PresetCount").value_or(0) : 16);
    m.storedPresets = std::min(2, std::max(0, m.presetCount));
    if (m.generation != ProfileGeneration::Wg41 && m.generation != ProfileGeneration::V1_1) {
        m.osdPictures = file.flag("OSDProperty", "SupportOsdList").value_or(false) ? 1 : 0;
        m.logoPictures = file.flag("LogoProperty", "SupportLogoList").value_or(false) ? 1 : 0;
        m.backgroundPictures = file.flag("BkgProperty", "SupportbkgList").value_or(false) ? 1 : 0;
    }

    // An address per model, so that several emulated models on one server differ.
    m.facts.ip = {{192, 168, std::uint8_t(m.facts.modelId >> 8), std::uint8_t(m.facts.modelId & 0xFF)}};
    m.facts.switchTimeHundredths = 150;
    // A device fades to black in a second unless told otherwise, as the desktop assumes.
    m.facts.blackTimeHundredths = 100;
    m.firmware = {{1, 3, std::uint8_t(major * 10 + minor), std::uint8_t(lettersInVersion(m.facts.modelId) ? 'A' : 2)}};
    m.boardType = std::uint8_t(m.facts.modelId & 0xFF);
    // The device's table: its heading row, then one row per item, the state last in
    // lower case ("normal", "warning", "error").
    m.diagnostics = "Test Item:Test Result:title;Temperature:42C:normal;Fan:2400rpm:normal;Power:12.1V:normal;Inputs:" +
                    std::to_string(m.inputs.size()) + ":normal;";
    // The backup names its model and version, then carries every byte value, so a
    // transfer that alters or cuts it shows; the log is a few lines of the device's start.
    m.backupFile = "BACKUP " + m.label() + "\n";
    for (int k = 0; k < 4096; ++k)
        m.backupFile.push_back(char(k & 0xFF));
    m.logFile = "[0.000] " + m.label() + " power on\n[0.850] inputs: " + std::to_string(m.inputs.size()) +
                "\n[1.200] outputs: " + std::to_string(m.facts.outputCount) + "\n[1.500] ready\n";
    return m;
}

std::vector<std::pair<std::string, std::string>> webAnswers(const ModelProfile &model)
{
    return {{"/getbackupfile", model.backupFile}, {"/getlogfile", model.logFile}};
}

std::optional<ModelProfile> modelProfileFromFile(const std::string &path, std::string *error)
{
    const auto file = CapabilityFile::load(path, error);
    if (!file)
        return std::nullopt;
    const std::size_t slash = path.find_last_of('/');
    return modelProfileFrom(*file, slash == std::string::npos ? path : path.substr(slash + 1), error);
}

namespace {
std::vector<std::string> xmlFiles(const std::string &dir)
{
    std::vector<std::string> names;
    if (DIR *d = ::opendir(dir.c_str())) {
        while (dirent *e = ::readdir(d)) {
            const std::string n = e->d_name;
            if (n.size() > 4 && n[0] != '.' && n.compare(n.size() - 4, 4, ".xml") == 0)
                names.push_back(n);
        }
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

std::vector<ModelProfile> modelProfiles(const std::string &devicesDir)
{
    std::vector<ModelProfile> out;
    for (const std::string &n : xmlFiles(devicesDir))
        if (auto m = modelProfileFromFile(devicesDir + "/" + n))
            out.push_back(std::move(*m));
    return out;
}

std::optional<ModelProfile> findModelProfile(const std::string &devicesDir, const std::string &name,
                                             std::string *error)
{
    const std::vector<ModelProfile> all = modelProfiles(devicesDir);
    const ModelProfile *best = nullptr;
    for (const ModelProfile &m : all) {
        const std::string stem = m.fileName.substr(0, m.fileName.size() - 4);
        const std::string nameAndVersion = stem.substr(0, stem.rfind('_'));
        const bool match = m.name == name || nameAndVersion == name || stem == name;
        if (match && (!best || m.version < best->version - 0.0001))
            best = &m;
    }
    if (best)
        return *best;
    if (error) {
        std::string known;
        std::string last;
        for (const ModelProfile &m : all) {
            if (m.name == last)
                continue;
            known += (known.empty() ? "" : ", ") + m.name;
            last = m.name;
        }
        *error = "no profile for model " + name + " in " + devicesDir + "; models with a profile: " +
                 (known.empty() ? "none" : known);
    }
    return std::nullopt;
}

std::string defaultDevicesDir()
{
    return DEVEMU_DEVICES_DIR;
}

void writeModelImage(RegisterMemory &memory, const ModelProfile &model, std::uint8_t cascadeIndex)
{
    const RegisterSpace space{cascadeIndex, 0, 0, 0};
    writeProfileFacts(memory, model.facts, cascadeIndex);
    memory.write(space, 0x1300002C, Bytes{std::uint8_t(model.workMode)});
    // Each input's record carries its own signal.
    Bytes table;
    for (std::size_t i = 0; i < model.inputs.size(); ++i) {
        const InputSignal &s = model.inputs[i];
        const Bytes r = inputRecord(s.code, int(i), s.width, s.height, s.rate);
        table.insert(table.end(), r.begin(), r.end());
    }
    memory.write(space, 0x13010001, table);
    // Each input's image quality, which the protocols after WG41 read as 20-byte records
    // naming the input by its code and group.
    if (model.generation != ProfileGeneration::Wg41) {
        Bytes quality;
        for (std::size_t i = 0; i < model.inputs.size(); ++i) {
            const Bytes r = InputQualityPort::defaultRecord(model.inputs[i].code, std::uint8_t(i));
            quality.insert(quality.end(), r.begin(), r.end());
        }
        memory.write(space, InputQualityPort::kTable, quality);
    }
    // The output resolution where the family reads it: the WG41 record (type, preset,
    // size, rate), and the compact records of the WF900 family, 16 bytes per output;
    // rates in hundredths of a hertz, as the desktop's output record keeps them.
    if (model.generation == ProfileGeneration::Wg41) {
        Bytes r(256, 0);
        put(r, 2, 2, model.facts.outputWidth);
        put(r, 4, 2, model.facts.outputHeight);
        put(r, 6, 2, model.facts.outputRateHundredths);
        memory.write(space, 0x13040000, r);
    }
    if (model.family == "WF900") {
        Bytes records(16 * std::size_t(model.facts.outputCount), 0);
        for (int o = 0; o < model.facts.outputCount; ++o) {
            put(records, 16 * std::size_t(o) + 1, 2, model.facts.outputWidth);
            put(records, 16 * std::size_t(o) + 3, 2, model.facts.outputHeight);
            put(records, 16 * std::size_t(o) + 5, 2, model.facts.outputRateHundredths);
        }
        memory.write(space, 0x13041400, records);
    }
    // The program scene a 1.1 device in take mode shows: the take of preset 1.
    if (model.generation == ProfileGeneration::V1_1 && model.workMode == 1 && model.pgmWindows > 0)
        memory.write(space, kTakeScene1_1, takeScene1_1(model));
    // The firmware version block, the board type and the diagnostics text.
    Bytes version(256, 0);
    std::copy(model.firmware.begin(), model.firmware.end(), version.begin() + 4);
    const std::string remark = model.name + " main control";
    std::copy(remark.begin(), remark.end(), version.begin() + 8);
    memory.write(space, 0x18201000, version);
    memory.write(space, 0x00000044, Bytes{model.boardType});
    Bytes diagnostics(model.diagnostics.begin(), model.diagnostics.end());
    diagnostics.push_back(0);
    memory.write(space, 0x13800000, diagnostics);
}

Bytes sceneBlob(const std::string &name, const std::vector<Bytes> &windows,
                const std::vector<std::pair<std::uint8_t, Bytes>> &more)
{
    // Name block (id 0): length, bytes. Window block (id 1): count, 15 spare, records.
    Bytes nameBlock(1 + name.size(), 0);
    nameBlock[0] = std::uint8_t(name.size());
    std::copy(name.begin(), name.end(), nameBlock.begin() + 1);
    Bytes windowBlock(16, 0);
    windowBlock[0] = std::uint8_t(windows.size());
    for (const Bytes &w : windows)
        windowBlock.insert(windowBlock.end(), w.begin(), w.end());
    std::vector<std::pair<std::uint8_t, const Bytes *>> blocks{{0, &nameBlock}, {1, &windowBlock}};
    for (const auto &block : more)
        blocks.emplace_back(block.first, &block.second);
    Bytes body(2 + 9 * blocks.size(), 0);
    put(body, 0, 2, long(9 * blocks.size()));
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        body[2 + 9 * i] = blocks[i].first;
        put(body, 3 + 9 * i, 4, long(body.size()));
        put(body, 7 + 9 * i, 4, long(blocks[i].second->size()));
        // Offsets are taken before the block is appended, so each lies at its start.
        body.insert(body.end(), blocks[i].second->begin(), blocks[i].second->end());
    }
    // A 256-byte header (the body's length, the scene mark), then the body.
    Bytes scene(256 + body.size(), 0);
    put(scene, 0, 4, long(body.size()));
    scene[10] = 0xA8;
    std::copy(body.begin(), body.end(), scene.begin() + 256);
    return scene;
}

namespace {

// `count` windows side by side, each a quarter of the output, showing the model's
// inputs from the `shift`th on.
std::vector<Bytes> sceneWindows(const ModelProfile &model, int count, int shift)
{
    const int w = model.facts.outputWidth / 2;
    const int h = model.facts.outputHeight / 2;
    std::vector<Bytes> out;
    for (int i = 0; i < count && !model.inputs.empty(); ++i) {
        // Each input is its own signal group, numbered in input order (writeModelImage).
        const std::size_t input = std::size_t(i + shift) % model.inputs.size();
        out.push_back(windowRecord(i, std::uint8_t(input), model.inputs[input].code, i * w, 0, w, h));
    }
    return out;
}

// A 1.1 scene block: condition 1, length, then the offsets of the window (16), OSD (28,
// none), image-quality (32) and crop (36) sections. The window section is a count, 15
// spare bytes and 48-byte records; quality and crop sections say "none".
Bytes sceneBlock1_1(const std::vector<Bytes> &windows)
{
    constexpr std::size_t windowsAt = 48;
    const std::size_t qualityAt = windowsAt + 16 + 48 * windows.size();
    const std::size_t cropAt = qualityAt + 16;
    Bytes b(cropAt + 16, 0);
    b[0] = 1;
    put(b, 1, 4, long(b.size()));
    put(b, 16, 4, long(windowsAt));
    put(b, 32, 4, long(qualityAt));
    put(b, 36, 4, long(cropAt));
    b[windowsAt] = std::uint8_t(windows.size());
    for (std::size_t i = 0; i < windows.size(); ++i)
        std::copy(windows[i].begin(), windows[i].end(), b.begin() + std::ptrdiff_t(windowsAt + 16 + 48 * i));
    return b;
}

// A WG41 scene block: condition 1, length, then the offsets of the window (9), screen
// (13), OSD (21, none) and crop (33) sections. Windows are a count and 47-byte records;
// the screen section is the device's screen block, so that reading a preset keeps the
// output mosaic the screen read gave.
Bytes sceneBlockWg41(const ModelProfile &model, const std::vector<Bytes> &windows)
{
    constexpr std::size_t windowsAt = 48;
    const std::size_t screenAt = windowsAt + 1 + 47 * windows.size();
    const Bytes screen = screenBlock(model.facts);
    const std::size_t cropAt = screenAt + screen.size();
    Bytes b(cropAt + 1, 0);
    b[0] = 1;
    put(b, 1, 4, long(b.size()));
    put(b, 9, 4, long(windowsAt));
    put(b, 13, 4, long(screenAt));
    put(b, 33, 4, long(cropAt));
    b[windowsAt] = std::uint8_t(windows.size());
    for (std::size_t i = 0; i < windows.size(); ++i)
        std::copy_n(windows[i].begin(), 47, b.begin() + std::ptrdiff_t(windowsAt + 1 + 47 * i));
    std::copy(screen.begin(), screen.end(), b.begin() + std::ptrdiff_t(screenAt));
    return b;
}

} // namespace

namespace {
Bytes presetReplyOf(const ModelProfile &model, const std::vector<Bytes> &windows)
{
    Bytes reply(4, 0);
    const Bytes block = model.generation == ProfileGeneration::Wg41 ? sceneBlockWg41(model, windows)
                                                                    : sceneBlock1_1(windows);
    reply.insert(reply.end(), block.begin(), block.end());
    return reply;
}
} // namespace

Bytes presetReply1x(const ModelProfile &model, int windowCount, int shift)
{
    return presetReplyOf(model, sceneWindows(model, windowCount, shift));
}

Bytes takeScene1_1(const ModelProfile &model)
{
    Bytes block = sceneBlock1_1(sceneWindows(model, model.pgmWindows, 1));
    block[0] = kTakenPreset;
    return block;
}

Bytes inputEdid(const InputSignal &input)
{
    // One 128-byte block: the fixed header, a product code that names the input, and the
    // native timing's active size in the first detailed timing descriptor.
    Bytes edid(128, 0);
    const std::uint8_t magic[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    std::copy(magic, magic + 8, edid.begin());
    edid[8] = 0x31; // manufacturer "LUM"
    edid[9] = 0xAD;
    edid[10] = input.code;
    edid[18] = 1; // version 1.3
    edid[19] = 3;
    const int w = input.width, h = input.height;
    edid[54 + 2] = std::uint8_t(w & 0xFF);
    edid[54 + 4] = std::uint8_t(((w >> 8) & 0x0F) << 4);
    edid[54 + 5] = std::uint8_t(h & 0xFF);
    edid[54 + 7] = std::uint8_t(((h >> 8) & 0x0F) << 4);
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i < 127; ++i)
        sum = std::uint8_t(sum + edid[i]);
    edid[127] = std::uint8_t(0x100 - sum);
    return edid;
}

Bytes inputEdidFile(const InputSignal &input)
{
    const Bytes edid = inputEdid(input);
    Bytes file(FileStore::kHeaderSize, 0);
    const std::uint32_t length = std::uint32_t(edid.size());
    for (int i = 0; i < 4; ++i)
        file[std::size_t(i)] = std::uint8_t((length >> (8 * i)) & 0xFF);
    std::uint32_t check = 0x5555;
    for (std::uint8_t b : edid)
        check += b;
    file[4] = std::uint8_t(check & 0xFF);
    file[5] = std::uint8_t((check >> 8) & 0xFF);
    file[FileStore::kPresentMarkOffset] = FileStore::kPresentMark;
    // Byte 33 marks an imported EDID that governs the input's timing; the device's own
    // EDID leaves it clear, so the input's resolution stays settable.
    file[33] = 0;
    const std::string name = "EDID_IN" + std::to_string(int(input.code)) + ".dat";
    std::copy(name.begin(), name.end(), file.begin() + 48);
    file.insert(file.end(), edid.begin(), edid.end());
    return file;
}

void seedModelStores(const ModelProfile &model, std::uint8_t cascadeIndex, PresetStore &presets, SceneStore &scenes,
                     FileStore &files)
{
    const RegisterSpace space{cascadeIndex, 0, 0, 0};
    if (model.generation == ProfileGeneration::V2 || model.generation == ProfileGeneration::V3) {
        // Named as the desktop names a preset it saves: tiles count from 0, names from 1.
        for (int p = 1; p <= model.storedPresets; ++p)
            presets.setScene(space, std::uint8_t(p), 0,
                             sceneBlob("Preset " + std::to_string(p + 1), sceneWindows(model, p, p)));
        presets.setScene(space, 1, 2, sceneBlob("PVW", sceneWindows(model, model.pvwWindows, 0)));
        if (model.pgmWindows > 0)
            presets.setScene(space, 1, 3, sceneBlob("PGM", sceneWindows(model, model.pgmWindows, 1)));
    } else {
        // The current scene of a 1.x device is the preset its global block names (0).
        scenes.setScene(space, kCurrentPreset1x, presetReply1x(model, model.pvwWindows, 0));
        // The window tables the desktop writes: WG41 a count and 47-byte records, 1.1 a
        // 16-byte head and 48-byte records.
        SceneStore::CurrentScene current;
        current.preset = kCurrentPreset1x;
        current.tableHead = model.generation == ProfileGeneration::Wg41 ? 1 : 16;
        current.recordSize = model.generation == ProfileGeneration::Wg41 ? 47 : 48;
        current.encode = [model](const std::vector<Bytes> &records) { return presetReplyOf(model, records); };
        scenes.setCurrentScene(space, std::move(current));
        for (int p = 1; p <= model.storedPresets; ++p)
            scenes.setScene(space, std::uint8_t(p), presetReply1x(model, p, p));
    }
    if (model.inputEdids)
        for (const InputSignal &input : model.inputs)
            files.setFile(space, input.code, kEdidFileKind, inputEdidFile(input));
    // Each list's pictures say their list's kind, as the program that sent them wrote it.
    for (int i = 0; i < model.osdPictures; ++i)
        files.setFile(space, std::uint8_t(i), 0, CapturePort::capturedFile(0));
    for (int i = 0; i < model.logoPictures; ++i)
        files.setFile(space, std::uint8_t(i), 3, CapturePort::capturedFile(3));
    for (int i = 0; i < model.backgroundPictures; ++i)
        files.setFile(space, std::uint8_t(i), 4, CapturePort::capturedFile(4));
}

std::optional<Bytes> FirmwareItemPort::read(const RegisterSpace &space, std::uint32_t address, std::size_t length)
{
    if (address != kInfoRegister)
        return std::nullopt;
    const std::uint16_t code = m_selected.count(space.destination) ? m_selected.at(space.destination) : 0;
    Bytes info(std::max<std::size_t>(length, 256), 0);
    std::copy(m_version.begin(), m_version.end(), info.begin() + 4);
    info[6] = std::uint8_t(info[6] + (code & 0xFF)); // each item its own version
    const std::string remark = code == 0 ? "MCU" : "FPGA" + std::to_string(code);
    std::copy(remark.begin(), remark.end(), info.begin() + 8);
    info.resize(length);
    return info;
}

bool FirmwareItemPort::write(const RegisterSpace &space, std::uint32_t address, const Bytes &data)
{
    if (address == kSelectRegister && data.size() >= 2)
        m_selected[space.destination] = std::uint16_t((data[0] << 8) | data[1]);
    return false; // the selection also lands in memory
}

} // namespace devemu
