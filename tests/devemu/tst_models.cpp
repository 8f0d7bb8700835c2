// Model profiles: an emulated device built from a shipped capability file answers what
// that file describes, and a model without a profile is refused by name.

#include "emulateddevice.h"
#include "filestore.h"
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
        if (m.family == "WF900")
            EXPECT_EQ(le(at(device, 0x13041400 + 16 * std::uint32_t(m.facts.outputCount - 1), 3), 1, 2),
                      m.facts.outputWidth);
        // The output rate: the file's default output rate in hundredths of a hertz, one the
        // Output dialog's self-defined rate list offers, so the dialog can show it.
        const int rate = le(at(device, 0x13040000, 9), m.generation == ProfileGeneration::Wg41 ? 6 : 7, 2);
        const std::string preset = file->text("OutResolutionParam", "DefaultPresetResolution").value_or("@60");
        const std::string hz = preset.substr(preset.find('@') + 1);
        EXPECT_EQ(rate, int(std::lround(std::stod(hz) * 100))) << preset;
        if (const auto rates = file->text("OutResolutionParam", "RefresRate"); rates && !rates->empty())
            EXPECT_NE(("|" + *rates + "|").find("|" + hz.substr(0, hz.find('/')) + "|"), std::string::npos) << *rates;
        // The timing block lists every output (five at most) as a DVI port at the output size.
        const Bytes timings = at(device, 0x13040100, 321);
        ASSERT_EQ(int(timings[0]), std::min(m.facts.outputCount, 5));
        for (int o = 0; o < timings[0]; ++o) {
            const std::size_t e = 1 + 64 * std::size_t(o);
            EXPECT_EQ((Bytes{timings[e], Bytes::value_type(timings[e + 1] >> 4), timings[e + 3]}), (Bytes{Bytes::value_type(o), 0, 8}));
            EXPECT_EQ(le(timings, e + 34, 2), m.facts.outputWidth) << "output " << o;
            EXPECT_EQ(le(timings, e + 42, 2), m.facts.outputHeight) << "output " << o;
        }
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
        std::set<std::uint8_t> codes;
        for (const InputSignal &s : m.inputs)
            codes.insert(s.code);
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
            EXPECT_EQ(codes.count(scene[r + 4]), 1u) << "window " << i << " shows an input of the model";
            EXPECT_GT(le(scene, r + 13, 4), 0);
        }
        const auto osd = device.readMemory(RegisterSpace{}, FileStore::kOsdListRegister, 4);
        EXPECT_EQ(device.storedFile(0, 0, 0).has_value(), m.osdPictures > 0);
        EXPECT_EQ(device.storedFile(0, 0, 3).has_value(), m.logoPictures > 0);
        EXPECT_EQ(device.storedFile(0, 0, 4).has_value(), m.backgroundPictures > 0);
        (void)osd;
    }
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
