// Model profiles: an emulated device built from a shipped capability file answers what
// that file describes, and a model without a profile is refused by name.

#include "emulateddevice.h"
#include "filestore.h"
#include "inputtimingport.h"
#include "modelprofile.h"
#include "presetstore.h"
#include "support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace devemu;

namespace {

const std::string kDevices = LUMEO_DEVICES_DIR;

Bytes at(const EmulatedDevice &d, std::uint32_t address, std::size_t length)
{
    return d.readMemory(RegisterSpace{0, 0, 0, 0}, address, length);
}

int le(const Bytes &b, std::size_t offset, int width)
{
    int v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = v * 256 + b[offset + std::size_t(i)];
    return v;
}

// (source code, signal group) of every input the device reports: a window names its
// input by both.
std::set<std::pair<int, int>> inputsOf(const EmulatedDevice &d)
{
    const int n = at(d, 0x13010000, 1)[0];
    const Bytes table = at(d, 0x13010001, 32 * std::size_t(n));
    std::set<std::pair<int, int>> out;
    for (int i = 0; i < n; ++i)
        out.insert({table[32 * std::size_t(i)], table[32 * std::size_t(i) + 21]});
    return out;
}

} // namespace

TEST(DevemuCapabilityFile, ReadsRootGroupsAndInputsAsTheFilesWriteThem)
{
    const auto file = CapabilityFile::parse(
        "<?xml version=\"1.0\"?>\n<!-- a <comment> -->\n"
        "<DeviceCapability Version=\"2.0\" ModelID=\"0x6202\" Name=\"A&amp;B\">\n"
        "  <Groups><windowProperty WindowCount=\"3\"/></Groups>\n"
        "  <windowProperty WindowCount='8' AnyPositionWindow=\"true\"></windowProperty>\n"
        "  <HDMIInput Number=\"2\" InputType=\"1\" ResolutionRefresRate=\"1920*1080@60/50\"/>\n"
        "  <NA Number=\"1\"/>\n"
        "</DeviceCapability>\n");
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->text("", "Name"), "A&B");
    EXPECT_EQ(file->number("", "ModelID"), 0x6202);
    EXPECT_EQ(file->number("windowProperty", "WindowCount"), 8) << "the shallower element is the one used";
    EXPECT_EQ(file->flag("windowProperty", "AnyPositionWindow"), true);
    EXPECT_EQ(file->flag("windowProperty", "Missing"), std::nullopt);
    ASSERT_EQ(file->inputs().size(), 1u) << "only elements with an InputType are inputs";
    EXPECT_EQ(file->inputs().front()->name, "HDMIInput");

    std::string error;
    for (const char *bad : {"<Other Version=\"2.0\"/>", "<DeviceCapability Version=2.0/>", "<DeviceCapability",
                            "no xml"}) {
        EXPECT_FALSE(CapabilityFile::parse(bad, &error).has_value()) << bad;
        EXPECT_FALSE(error.empty());
    }
}

// Every shipped file has a profile unless the desktop serves its protocol with no
// adapter; each profile's registers say what its file says.
TEST(DevemuModelProfiles, EveryServedShippedModelAnswersLikeItsFile)
{
    const std::set<std::string> unserved{"4KDurn_V3.0_0x7109.xml", "4KQuarn_V2.0_0x6209.xml",
                                         "YF7500B_V2.4_0x620A.xml", "ZW2L_V2.5_0x6206.xml",
                                         "ZW38_V2.7_0x6204.xml"};
    const std::vector<ModelProfile> all = modelProfiles(kDevices);
    ASSERT_GE(all.size(), 40u);
    std::set<std::string> served;
    for (const ModelProfile &m : all) {
        SCOPED_TRACE(m.fileName);
        served.insert(m.fileName);
        EXPECT_EQ(unserved.count(m.fileName), 0u);
        const auto file = CapabilityFile::load(kDevices + "/" + m.fileName);
        ASSERT_TRUE(file.has_value());

        DeviceConfig config;
        config.model = std::make_shared<const ModelProfile>(m);
        EmulatedDevice device(config);
        EXPECT_EQ(device.config().identity.modelId, file->number("", "ModelID"));
        const Bytes identity = at(device, 0, 6);
        EXPECT_NEAR(identity[4] + identity[5] / 10.0, std::stod(*file->text("", "Version")), 0.001);

        // The inputs: as many as the file counts, of its types, in its order.
        std::vector<int> types;
        for (const auto *input : file->inputs()) {
            const long type = *CapabilityFile::toNumber(input->attributes.at("InputType"));
            const long n = input->attributes.count("Number") ? *CapabilityFile::toNumber(input->attributes.at("Number")) : 1;
            for (long k = 0; type < 16 && k < n; ++k)
                types.push_back(int(type));
        }
        ASSERT_EQ(at(device, 0x13010000, 1), Bytes{std::uint8_t(types.size())});
        const Bytes table = at(device, 0x13010001, 32 * types.size());
        for (std::size_t i = 0; i < types.size(); ++i) {
            EXPECT_EQ(table[32 * i] >> 4, types[i]) << "input " << i;
            EXPECT_GT(le(table, 32 * i + 3, 2), 0) << "a signal on input " << i;
        }
        EXPECT_EQ(at(device, 0x13030000, 1)[0], m.facts.outputCount);
        // The output resolution record; the WG41 one keeps its size from byte 2, the
        // WF900 family reads compact records per output.
        EXPECT_EQ(le(at(device, 0x13040000, 9), m.generation == ProfileGeneration::Wg41 ? 2 : 3, 2),
                  m.facts.outputWidth);
        if (m.family == "WF900") {
            EXPECT_EQ(le(at(device, 0x13041400 + 16 * std::uint32_t(m.facts.outputCount - 1), 3), 1, 2),
                      m.facts.outputWidth);
        }
        // The output rate: the file's default output rate in hundredths of a hertz, one the
        // Output dialog's self-defined rate list offers, so the dialog can show it.
        const int rate = le(at(device, 0x13040000, 9), m.generation == ProfileGeneration::Wg41 ? 6 : 7, 2);
        const std::string preset = file->text("OutResolutionParam", "DefaultPresetResolution").value_or("@60");
        const std::string hz = preset.substr(preset.find('@') + 1);
        EXPECT_EQ(rate, int(std::lround(std::stod(hz) * 100))) << preset;
        if (const auto rates = file->text("OutResolutionParam", "RefresRate"); rates && !rates->empty()) {
            EXPECT_NE(("|" + *rates + "|").find("|" + hz.substr(0, hz.find('/')) + "|"), std::string::npos) << *rates;
        }
        // The timing block lists every output (five at most) as a DVI port at the output size.
        const Bytes timings = at(device, 0x13040100, 321);
        ASSERT_EQ(int(timings[0]), std::min(m.facts.outputCount, 5));
        for (int o = 0; o < timings[0]; ++o) {
            const std::size_t e = 1 + 64 * std::size_t(o);
            EXPECT_EQ((Bytes{timings[e], Bytes::value_type(timings[e + 1] >> 4), timings[e + 3]}), (Bytes{Bytes::value_type(o), 0, 8}));
            EXPECT_EQ(le(timings, e + 34, 2), m.facts.outputWidth) << "output " << o;
            EXPECT_EQ(le(timings, e + 42, 2), m.facts.outputHeight) << "output " << o;
        }
        // A fade to black of 1.0 s, one of the desktop's FTB choices.
        EXPECT_EQ(le(at(device, 0x13000000, 53), 51, 2), 100);
        // No input is renamed: every slot of the name table is empty.
        const Bytes names = at(device, 0x13300000, 128 * types.size());
        for (std::size_t i = 0; i < types.size(); ++i)
            EXPECT_EQ(names[128 * i], 0xFF) << "name slot " << i;
        EXPECT_LE(m.pvwWindows, m.windowCount);
        EXPECT_LE(m.storedPresets, m.presetCount);

        // Versions the Upgrade dialog can show, a board type, diagnostics rows.
        const Bytes version = at(device, 0x18201000, 8);
        EXPECT_NE(Bytes(version.begin() + 4, version.end()), Bytes(4, 0));
        EXPECT_NE(at(device, 0x44, 1), Bytes{0});
        EXPECT_NE(at(device, 0x13800000, 1), Bytes{0});
        // Diagnosis rows as a device words them: the heading row, then items whose state
        // is one the Diagnostic dialog knows, in lower case.
        const Bytes diagnosis = at(device, 0x13800000, m.diagnostics.size());
        const std::string text(diagnosis.begin(), diagnosis.end());
        EXPECT_EQ(text.rfind("Test Item:Test Result:", 0), 0u) << text;
        for (std::size_t from = 0, end; (end = text.find(';', from)) != std::string::npos; from = end + 1) {
            const std::string row = text.substr(from, end - from);
            const std::string state = row.substr(row.rfind(':') + 1);
            EXPECT_TRUE(state == "title" || state == "normal" || state == "warning" || state == "error") << row;
        }
    }
    for (const std::string &name : unserved)
        EXPECT_EQ(served.count(name), 0u) << name;
}

TEST(DevemuModelProfiles, ScenesPresetsAndPicturesFollowTheFile)
{
    // A 2.x model with windows: its current PVW scene holds windows of its own inputs.
    for (const ModelProfile &m : modelProfiles(kDevices)) {
        if (m.generation != ProfileGeneration::V2 && m.generation != ProfileGeneration::V3)
            continue;
        SCOPED_TRACE(m.fileName);
        DeviceConfig config;
        config.model = std::make_shared<const ModelProfile>(m);
        EmulatedDevice device(config);
        const auto inputs = inputsOf(device);
        std::optional<Bytes> pvw;
        std::optional<Bytes> pgm;
        int presets = 0;
        device.withPort<PresetStore>([&](PresetStore &store) {
            pvw = store.scene(RegisterSpace{}, 1, 2);
            pgm = store.scene(RegisterSpace{}, 1, 3);
            for (std::uint8_t p = 1; p <= 16; ++p)
                presets += store.scene(RegisterSpace{}, p, 0).has_value();
        });
        ASSERT_TRUE(pvw.has_value());
        EXPECT_EQ(presets, m.storedPresets);
        EXPECT_EQ(pgm.has_value(), m.pgmWindows > 0);
        // Header: body length and the valid mark; body: the block table, then the window block.
        const Bytes &scene = *pvw;
        ASSERT_EQ(scene[10], 0xA8);
        ASSERT_EQ(std::size_t(le(scene, 0, 4)), scene.size() - 256);
        const std::size_t body = 256;
        ASSERT_EQ(le(scene, body, 2), 18) << "two blocks";
        ASSERT_EQ(scene[body + 11], 1) << "the second block holds the windows";
        const std::size_t windows = body + std::size_t(le(scene, body + 12, 4));
        ASSERT_EQ(scene[windows], m.pvwWindows);
        for (int i = 0; i < m.pvwWindows; ++i) {
            const std::size_t r = windows + 16 + 48 * std::size_t(i);
            EXPECT_EQ(scene[r], 1) << "window " << i << " on";
            EXPECT_EQ(inputs.count({scene[r + 4], scene[r + 2]}), 1u) << "window " << i << " shows an input of the model";
            EXPECT_GT(le(scene, r + 13, 4), 0);
        }
        // Each list's picture says its list's kind in its header.
        for (const auto &list : {std::pair<int, int>{0, m.osdPictures}, {3, m.logoPictures}, {4, m.backgroundPictures}}) {
            const auto picture = device.storedFile(0, 0, std::uint8_t(list.first));
            ASSERT_EQ(picture.has_value(), list.second > 0) << "kind " << list.first;
            if (picture) {
                EXPECT_EQ((*picture)[8], list.first);
            }
        }
        // The input image-quality table: one record per input, naming it by code and group.
        const Bytes quality = at(device, InputQualityPort::kTable, 20 * inputs.size());
        std::set<std::pair<int, int>> named;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            named.insert({quality[20 * i], quality[20 * i + 11]});
            EXPECT_EQ(Bytes(quality.begin() + std::ptrdiff_t(20 * i + 1), quality.begin() + std::ptrdiff_t(20 * i + 5)),
                      (Bytes{50, 50, 4, 50})) << "input " << i;
            EXPECT_EQ(le(quality, 20 * i + 17, 2), 100) << "gamma 1.0";
        }
        EXPECT_EQ(named, inputs);
    }
}

// A record written to the input image-quality table names its input: the device keeps it
// as that input's record and leaves the others.
TEST(DevemuModelProfiles, AnInputQualityRecordWrittenLandsInItsInputsPlace)
{
    std::string error;
    const auto model = findModelProfile(kDevices, "YH3_V2.0", &error);
    ASSERT_TRUE(model.has_value()) << error;
    ASSERT_GE(model->inputs.size(), 3u);
    DeviceConfig config;
    config.model = std::make_shared<const ModelProfile>(*model);
    EmulatedDevice device(config);
    ASSERT_TRUE(device.startTcp(0));
    devemutest::TcpClient client("127.0.0.1", device.tcpPort());
    ASSERT_TRUE(client.connected());
    const std::size_t n = model->inputs.size();
    const Bytes before = at(device, InputQualityPort::kTable, 20 * n);
    Bytes record(before.begin() + 40, before.begin() + 60); // the third input's
    record[1] = 80;  // brightness
    record[17] = 220; // gamma 2.2
    ASSERT_TRUE(client.send(frame::writeRequest(1, 0, InputQualityPort::kTable, record)));
    const Bytes reply = client.receive(20);
    ASSERT_EQ(reply.size(), 20u);
    EXPECT_EQ(reply[2], 0);

    Bytes expected = before;
    std::copy(record.begin(), record.end(), expected.begin() + 40);
    EXPECT_EQ(at(device, InputQualityPort::kTable, 20 * n), expected);
    device.stop();
}

// A 1.0 or 1.1 model holds its current scene as the preset its global block names and
// stored presets beside it, each read as the desktop reads them: the state block marks
// them, a select and a read of the scene register give the block of the generation's
// layout. A 1.1 model in take mode shows a program at the take register.
TEST(DevemuModelProfiles, OneXModelsHoldPresetsAndScenesInTheirGenerationsLayout)
{
    int rows = 0;
    for (const ModelProfile &m : modelProfiles(kDevices)) {
        if (m.generation != ProfileGeneration::Wg41 && m.generation != ProfileGeneration::V1_1)
            continue;
        SCOPED_TRACE(m.fileName);
        ++rows;
        const bool wg41 = m.generation == ProfileGeneration::Wg41;
        DeviceConfig config;
        config.model = std::make_shared<const ModelProfile>(m);
        EmulatedDevice device(config);
        const auto inputs = inputsOf(device);
        ASSERT_GT(m.pvwWindows, 0);
        ASSERT_GT(m.storedPresets, 0);
        EXPECT_LE(m.storedPresets + 1, m.presetCount);
        EXPECT_EQ(at(device, 0x13000000 + 32, 1), Bytes{kCurrentPreset1x}) << "the current scene";

        // The windows of a scene block whose header starts at `base` of `reply`: each
        // on, of an input the model has, wholly inside the block.
        auto windowsOf = [&](const Bytes &reply, std::size_t base) {
            const std::size_t length = std::size_t(le(reply, base + 1, 4));
            const std::size_t w = base + std::size_t(le(reply, base + (wg41 ? 9 : 16), 4));
            const std::size_t first = w + (wg41 ? 1 : 16);
            const std::size_t size = wg41 ? 47 : 48;
            const int n = reply[w];
            for (int i = 0; i < n; ++i) {
                const std::size_t r = first + size * std::size_t(i);
                EXPECT_LE(r + size, base + length) << "window " << i << " inside the block";
                EXPECT_EQ(reply[r], 1) << "window " << i << " on";
                EXPECT_EQ(inputs.count({reply[r + 4], reply[r + 2]}), 1u) << "window " << i << " shows an input of the model";
                EXPECT_GT(le(reply, r + 13, 4), 0) << "window " << i << " has a size";
            }
            if (!wg41) { // the quality and crop sections lie in the block, with no records
                const std::size_t q = std::size_t(le(reply, base + 32, 4));
                const std::size_t c = std::size_t(le(reply, base + 36, 4));
                EXPECT_GT(q, 0u);
                EXPECT_LE(q, length);
                EXPECT_LE(c, length);
                EXPECT_EQ(reply[base + q], 0);
                EXPECT_EQ(reply[base + c], 0);
            }
            return n;
        };

        const Bytes screenBlock = at(device, 0x13030000, 16 + 12 * std::size_t(m.facts.outputCount));
        device.withPort<SceneStore>([&](SceneStore &store) {
            const RegisterSpace space{};
            const auto state = store.read(space, SceneStore::kStateRegister, SceneStore::kStateLength);
            ASSERT_TRUE(state.has_value());
            for (int p = 0; p < 16; ++p) {
                SCOPED_TRACE("preset " + std::to_string(p));
                EXPECT_EQ((*state)[std::size_t(p)], p <= m.storedPresets ? 1 : 0);
                if (p > m.storedPresets)
                    continue;
                const std::uint8_t n = std::uint8_t(p);
                store.write(space, SceneStore::kSceneRegister, Bytes{n, 0, n, 0});
                const auto reply = store.read(space, SceneStore::kSceneRegister, 4096);
                ASSERT_TRUE(reply.has_value());
                ASSERT_EQ((*reply)[4], 1) << "the preset holds a scene";
                ASSERT_LT(std::size_t(le(*reply, 5, 4)) + 4, reply->size());
                EXPECT_EQ(windowsOf(*reply, 4), p == kCurrentPreset1x ? m.pvwWindows : p);
                if (wg41) {
                    // The screen section agrees with the screen block, so a preset read
                    // keeps the output mosaic.
                    const std::size_t screen = 4 + std::size_t(le(*reply, 4 + 13, 4));
                    EXPECT_EQ(Bytes(reply->begin() + std::ptrdiff_t(screen),
                                    reply->begin() + std::ptrdiff_t(screen + screenBlock.size())),
                              screenBlock);
                }
            }
        });

        // The window table a program writes becomes the current scene it reads back at
        // its next start: here one window of the second input where there were two.
        const Bytes tableHead(wg41 ? 1 : 16, 1);
        const Bytes one = presetReply1x(m, 1, 1);
        const Bytes record(one.begin() + 4, one.end());
        device.withPort<SceneStore>([&](SceneStore &store) {
            const RegisterSpace space{};
            const std::size_t w = std::size_t(le(record, wg41 ? 9 : 16, 4));
            const std::size_t first = w + (wg41 ? 1 : 16);
            Bytes table = tableHead;
            table.insert(table.end(), record.begin() + std::ptrdiff_t(first),
                         record.begin() + std::ptrdiff_t(first + (wg41 ? 47 : 48)));
            store.write(space, SceneStore::kWindowTable, table);
            store.write(space, SceneStore::kSceneRegister, Bytes{kCurrentPreset1x, 0, kCurrentPreset1x, 0});
            const auto reply = store.read(space, SceneStore::kSceneRegister, 4096);
            ASSERT_TRUE(reply.has_value());
            EXPECT_EQ(windowsOf(*reply, 4), 1);
            const std::size_t r = 4 + std::size_t(le(*reply, 4 + (wg41 ? 9 : 16), 4)) + (wg41 ? 1 : 16);
            EXPECT_EQ((*reply)[r + 4], m.inputs.at(1 % m.inputs.size()).code);
        });

        const Bytes take = at(device, kTakeScene1_1, 4096);
        if (!wg41 && m.workMode == 1) {
            ASSERT_GT(m.pgmWindows, 0);
            EXPECT_EQ(take[0], kTakenPreset);
            EXPECT_EQ(windowsOf(take, 0), m.pgmWindows);
        } else {
            EXPECT_EQ(m.pgmWindows, 0);
            EXPECT_EQ(take, Bytes(4096, 0));
        }
    }
    EXPECT_EQ(rows, 5) << "WG3 and WG5 1.0; BY2, WG9 and YH3 1.1";
}

TEST(DevemuModelProfiles, FirmwareItemsEachAnswerTheirOwnVersion)
{
    const auto m = findModelProfile(kDevices, "WF7L");
    ASSERT_TRUE(m.has_value());
    DeviceConfig config;
    config.model = std::make_shared<const ModelProfile>(*m);
    EmulatedDevice device(config);
    ASSERT_TRUE(device.startTcp(0));
    devemutest::TcpClient client("127.0.0.1", device.tcpPort());
    ASSERT_TRUE(client.connected());
    auto item = [&](std::uint8_t label, const Bytes &selector) {
        EXPECT_TRUE(client.send(frame::writeRequest(label, 0, FirmwareItemPort::kSelectRegister, selector)));
        client.receive(20);
        EXPECT_TRUE(client.send(frame::readRequest(std::uint8_t(label + 1), 0, FirmwareItemPort::kInfoRegister, 256)));
        const Bytes reply = client.receive(276);
        return reply.size() == 276 ? Bytes(reply.begin() + 18 + 4, reply.begin() + 18 + 8) : Bytes{};
    };
    const Bytes mcu = item(1, Bytes{0, 0, 0, 0});
    const Bytes fpga = item(3, Bytes{0, 1, 0, 0});
    EXPECT_NE(mcu, Bytes(4, 0));
    EXPECT_NE(fpga, Bytes(4, 0));
    EXPECT_NE(mcu, fpga);
}

TEST(DevemuModelProfiles, ModelsAreFoundByNameVersionOrFileAndOthersRefusedByName)
{
    auto lowest = findModelProfile(kDevices, "WG9");
    ASSERT_TRUE(lowest.has_value());
    EXPECT_NEAR(lowest->version, 1.1, 1e-6) << "a model name gives its lowest protocol, as a device first appears";
    auto two = findModelProfile(kDevices, "WG9_V2.0");
    ASSERT_TRUE(two.has_value());
    EXPECT_NEAR(two->version, 2.0, 1e-6);
    auto file = findModelProfile(kDevices, "W3570_V2.4_0x621A");
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->facts.modelId, 0x621A);

    for (const char *refused : {"NoSuchModel", "ZW38_V2.7", "wf7l"}) {
        std::string error;
        EXPECT_FALSE(findModelProfile(kDevices, refused, &error).has_value()) << refused;
        EXPECT_NE(error.find(refused), std::string::npos) << error;
        EXPECT_NE(error.find("WF7L"), std::string::npos) << "names the models it has: " << error;
    }
}

// A new output resolution leaves no window in place on a model that places its windows
// on the output: its current scenes, window table and stored presets are cleared. The
// same resolution again, or a model whose windows lie anywhere, keeps them.
TEST(DevemuModelProfiles, ANewOutputResolutionClearsTheScenesWhereTheModelPlacesWindowsOnTheOutput)
{
    struct Case
    {
        const char *model;
        bool clears;
    };
    for (const Case &c : {Case{"YH3_V2.0", true}, Case{"BY5_V2.0", false}}) {
        SCOPED_TRACE(c.model);
        const auto m = findModelProfile(kDevices, c.model);
        ASSERT_TRUE(m.has_value());
        ASSERT_GT(m->pvwWindows, 0);
        DeviceConfig config;
        config.model = std::make_shared<const ModelProfile>(*m);
        EmulatedDevice device(config);
        ASSERT_TRUE(device.startTcp(0));
        devemutest::TcpClient client("127.0.0.1", device.tcpPort());
        ASSERT_TRUE(client.connected());
        std::uint8_t label = 1;
        auto writeSize = [&](int width, int height) {
            Bytes r = at(device, PresetStore::kOutputResolution, 9);
            r[3] = std::uint8_t(width), r[4] = std::uint8_t(width >> 8);
            r[5] = std::uint8_t(height), r[6] = std::uint8_t(height >> 8);
            EXPECT_TRUE(client.send(frame::writeRequest(label++, 0, PresetStore::kOutputResolution, r)));
            EXPECT_EQ(client.receive(20).size(), 20u);
        };
        // (PVW windows, PGM windows, stored presets, window table count)
        auto held = [&] {
            int pvw = -1, pgm = -1, presets = 0;
            device.withPort<PresetStore>([&](PresetStore &store) {
                if (auto w = store.sceneWindows(RegisterSpace{}, 1, 2))
                    pvw = (*w)[0];
                if (auto w = store.sceneWindows(RegisterSpace{}, 1, 3))
                    pgm = (*w)[0];
                for (std::uint8_t p = 1; p <= 16; ++p)
                    presets += store.scene(RegisterSpace{}, p, 0).has_value();
            });
            return std::make_tuple(pvw, pgm, presets, int(at(device, PresetStore::kPvwWindowTable, 1)[0]));
        };
        device.writeMemory(RegisterSpace{}, PresetStore::kPvwWindowTable, Bytes{std::uint8_t(m->pvwWindows)});
        const auto before = held();
        writeSize(m->facts.outputWidth, m->facts.outputHeight);
        EXPECT_EQ(held(), before) << "the same resolution again";
        writeSize(1920, 1200);
        EXPECT_EQ(le(at(device, PresetStore::kOutputResolution, 7), 3, 2), 1920);
        if (c.clears)
            EXPECT_EQ(held(), std::make_tuple(0, m->pgmWindows > 0 ? 0 : -1, 0, 0));
        else
            EXPECT_EQ(held(), before);
    }
}
