// The emulator's stream ports, file store and group selection, driven with the frames
// a server's device link sends.

#include "emulateddevice.h"
#include "filestore.h"
#include "inputtimingport.h"
#include "modelprofile.h"
#include "presetstore.h"
#include "support.h"

#include <gtest/gtest.h>

#include <memory>

using namespace devemu;
using devemutest::hex;
using devemutest::TcpClient;
using devemutest::operator+;

namespace {

class DevemuPorts : public ::testing::Test
{
protected:
    void start(std::uint8_t cascade = 1)
    {
        DeviceConfig config;
        config.cascadeCount = cascade;
        config.nakAbsentDevices = true;
        device = std::make_unique<EmulatedDevice>(config);
        ASSERT_TRUE(device->startTcp(0));
        client = std::make_unique<TcpClient>("127.0.0.1", device->tcpPort());
        ASSERT_TRUE(client->connected());
    }
    // The data bytes of the reply to a read.
    Bytes read(std::uint8_t destination, std::uint32_t address, std::uint16_t length)
    {
        EXPECT_TRUE(client->send(frame::readRequest(label++, destination, address, length)));
        const Bytes reply = client->receive(20u + length);
        if (reply.size() != 20u + length)
            return {};
        return Bytes(reply.begin() + 18, reply.end() - 2);
    }
    // The ACK byte of the reply to a write, or -1 without reply.
    int write(std::uint8_t destination, std::uint32_t address, const Bytes &data)
    {
        EXPECT_TRUE(client->send(frame::writeRequest(label++, destination, address, data)));
        const Bytes reply = client->receive(20, 1000);
        return reply.size() == 20 ? reply[2] : -1;
    }
    // A write addressed to every port and card, as a preset download's data goes.
    int writeToAll(std::uint8_t destination, std::uint32_t address, const Bytes &data)
    {
        frame::Head h;
        h.label = label++;
        h.source = 0xFE;
        h.destination = destination;
        h.port = 0xFF;
        h.card = 0xFFFF;
        h.code = frame::kCodeWrite;
        h.address = address;
        h.length = static_cast<std::uint16_t>(data.size());
        EXPECT_TRUE(client->send(frame::build(false, h, data)));
        const Bytes reply = client->receive(20, 1000);
        return reply.size() == 20 ? reply[2] : -1;
    }
    Bytes memory(std::uint8_t index, std::uint32_t address, std::size_t length)
    {
        return device->readMemory(RegisterSpace{index, 0, 0, 0}, address, length);
    }

    std::unique_ptr<EmulatedDevice> device;
    std::unique_ptr<TcpClient> client;
    std::uint8_t label = 1;
};

Bytes header(std::uint8_t presentMark)
{
    Bytes h(FileStore::kHeaderSize, 0);
    h[0] = 4;
    h[6] = presentMark;
    return h;
}

} // namespace

TEST_F(DevemuPorts, FunctionFileIsServedInPartsFromOneRegisterAndRewound)
{
    start();
    Bytes file(2500);
    for (std::size_t i = 0; i < file.size(); ++i)
        file[i] = static_cast<std::uint8_t>(i * 7);
    device->setFunctionFile(0, file);

    const Bytes info = read(0, 0x13700000, 128);
    ASSERT_EQ(info.size(), 128u);
    EXPECT_EQ(Bytes(info.begin(), info.begin() + 4), hex("C4 09 00 00"));
    EXPECT_EQ(info[10], 0xA8);
    const Bytes first = read(0, 0x13700080, 256);
    const Bytes second = read(0, 0x13700080, 256);
    EXPECT_EQ(first, Bytes(file.begin(), file.begin() + 256));
    EXPECT_EQ(second, Bytes(file.begin() + 256, file.begin() + 512));
    // Reading the information again starts the file over.
    read(0, 0x13700000, 128);
    EXPECT_EQ(read(0, 0x13700080, 256), first);

    device->setFunctionFile(0, file, false, 0x10000);
    const Bytes lying = read(0, 0x13700000, 128);
    EXPECT_EQ(Bytes(lying.begin(), lying.begin() + 4), hex("00 00 01 00"));
    EXPECT_EQ(lying[10], 0x00);
}

TEST_F(DevemuPorts, FileStoreKeepsFilesBySelectionAndListsThePresentOnes)
{
    start();
    // Upload OSD picture 2: select, header, two data parts.
    ASSERT_EQ(write(0, FileStore::kSelectRegister, hex("02 00")), 0);
    ASSERT_EQ(write(0, FileStore::kDataRegister, header(0xA8)), 0);
    ASSERT_EQ(write(0, FileStore::kDataRegister, hex("01 02")), 0);
    ASSERT_EQ(write(0, FileStore::kDataRegister, hex("03 04")), 0);
    // A logo, a background whose header says absent, and a mask.
    write(0, FileStore::kSelectRegister, hex("05 03"));
    write(0, FileStore::kDataRegister, header(0xA8));
    write(0, FileStore::kSelectRegister, hex("07 04"));
    write(0, FileStore::kDataRegister, header(0x00));
    write(0, FileStore::kSelectRegister, hex("51 00"));
    write(0, FileStore::kDataRegister, header(0xA8));

    const std::optional<Bytes> stored = device->storedFile(0, 2, 0);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), 260u);
    EXPECT_EQ(Bytes(stored->end() - 4, stored->end()), hex("01 02 03 04"));

    EXPECT_EQ(read(0, FileStore::kOsdListRegister, 4), hex("01 02 00 00"));
    EXPECT_EQ(read(0, FileStore::kLogoListRegister, 3), hex("01 05 00"));
    EXPECT_EQ(read(0, FileStore::kBackgroundListRegister, 3), hex("00 00 00"));

    // Read-back: selecting rewinds; the header, then the data.
    write(0, FileStore::kSelectRegister, hex("02 00"));
    EXPECT_EQ(read(0, FileStore::kDataRegister, 256), header(0xA8));
    EXPECT_EQ(read(0, FileStore::kDataRegister, 6), hex("01 02 03 04 00 00"));
    // A new upload to the same file replaces it.
    write(0, FileStore::kSelectRegister, hex("02 00"));
    write(0, FileStore::kDataRegister, header(0x00));
    EXPECT_EQ(device->storedFile(0, 2, 0)->size(), 256u);
    EXPECT_EQ(read(0, FileStore::kOsdListRegister, 4), hex("00 00 00 00"));
}

// OSD and text pictures share one number space: a text sent as file [n, 1] is OSD picture
// n, listed once and read back by the selection [n, 0] a program makes for the OSD list.
TEST_F(DevemuPorts, ATextPictureIsTheOsdPictureOfItsNumber)
{
    start();
    ASSERT_EQ(write(0, FileStore::kSelectRegister, hex("00 00")), 0);
    ASSERT_EQ(write(0, FileStore::kDataRegister, header(0xA8)), 0);
    Bytes text = header(0xA8);
    text[8] = 1; // a text picture
    ASSERT_EQ(write(0, FileStore::kSelectRegister, hex("00 01")), 0);
    ASSERT_EQ(write(0, FileStore::kDataRegister, text + hex("57 65")), 0);

    EXPECT_EQ(read(0, FileStore::kOsdListRegister, 3), hex("01 00 00")) << "number 0 once";
    ASSERT_EQ(write(0, FileStore::kSelectRegister, hex("00 00")), 0);
    EXPECT_EQ(read(0, FileStore::kDataRegister, 256), text) << "the text stands where the picture stood";
    EXPECT_EQ(read(0, FileStore::kDataRegister, 2), hex("57 65"));
    EXPECT_EQ(device->storedFile(0, 0, 0), device->storedFile(0, 0, 1));
}

// A downloaded scene is stored under the number it was selected by; one without the scene
// mark (an empty preset's 256 zero bytes) clears that preset, which is then not listed.
TEST_F(DevemuPorts, ADownloadedSceneIsStoredAndAnEmptyOneClearsItsPreset)
{
    start();
    Bytes scene = sceneBlob("abc", {Bytes(48, 1)});
    for (std::uint8_t preset : {3, 5}) {
        ASSERT_EQ(write(0, PresetStore::kSelectRegister, Bytes{preset, 0}), 0);
        ASSERT_EQ(writeToAll(0, PresetStore::kDataRegister, Bytes(scene.begin(), scene.begin() + 200)), 0);
        ASSERT_EQ(writeToAll(0, PresetStore::kDataRegister, Bytes(scene.begin() + 200, scene.end())), 0);
    }
    EXPECT_EQ(read(0, PresetStore::kListRegister, 7), hex("02 03 00 05 00 00 00"));
    device->withPort<PresetStore>([&](PresetStore &store) { EXPECT_EQ(store.scene(RegisterSpace{}, 5, 0), scene); });

    ASSERT_EQ(write(0, PresetStore::kSelectRegister, hex("03 00")), 0);
    ASSERT_EQ(writeToAll(0, PresetStore::kDataRegister, Bytes(256, 0)), 0);
    // An empty preset that was empty already stays so.
    ASSERT_EQ(write(0, PresetStore::kSelectRegister, hex("07 00")), 0);
    ASSERT_EQ(writeToAll(0, PresetStore::kDataRegister, Bytes(256, 0)), 0);
    EXPECT_EQ(read(0, PresetStore::kListRegister, 7), hex("01 05 00 00 00 00 00"));
    device->withPort<PresetStore>([&](PresetStore &store) {
        EXPECT_FALSE(store.scene(RegisterSpace{}, 3, 0));
        EXPECT_FALSE(store.scene(RegisterSpace{}, 7, 0));
        EXPECT_EQ(store.scene(RegisterSpace{}, 5, 0), scene);
    });
}

TEST_F(DevemuPorts, GroupSelectionLimitsBroadcastsUntilCleared)
{
    start(3);
    // Select devices 0 and 2 of the chain: one reply.
    ASSERT_EQ(write(0xFF, 0x13002000, hex("02 00 02")), 0);
    EXPECT_EQ(device->groupSelection(), (std::vector<std::uint8_t>{0, 2}));
    EXPECT_EQ(memory(1, 0x13002000, 3), hex("02 00 02")) << "every device takes the selection";

    ASSERT_EQ(write(0xFF, 0x13020000, hex("AB")), 0);
    EXPECT_EQ(memory(0, 0x13020000, 1), hex("AB"));
    EXPECT_EQ(memory(1, 0x13020000, 1), hex("00"));
    EXPECT_EQ(memory(2, 0x13020000, 1), hex("AB"));
    EXPECT_EQ(client->receiveOnce(100).size(), 0u) << "one reply per broadcast";

    ASSERT_EQ(write(0xFF, 0x13002000, hex("00")), 0);
    EXPECT_FALSE(device->groupSelection());
    ASSERT_EQ(write(0xFF, 0x13020000, hex("CD")), 0);
    for (std::uint8_t i = 0; i < 3; ++i)
        EXPECT_EQ(memory(i, 0x13020000, 1), hex("CD")) << int(i);
    // Devices answer on their own destinations as before.
    EXPECT_EQ(read(1, 0x13020000, 1), hex("CD"));
}

TEST_F(DevemuPorts, AnExtraStreamPortIsAddedBesideTheBuiltInOnes)
{
    start();
    auto presets = std::make_shared<StreamPort>(0x13510000, 0x13500000);
    device->addPort(presets);
    write(0, 0x13510000, hex("03 00"));
    write(0, 0x13500000, hex("11 22 33"));
    write(0, 0x13510000, hex("03 00"));
    EXPECT_EQ(read(0, 0x13500000, 2), hex("11 22"));
    EXPECT_EQ(read(0, 0x13500000, 2), hex("33 00"));
    bool seen = false;
    device->withPort<StreamPort>([&](StreamPort &port) {
        // The first StreamPort is the file store; look the preset port up by its address.
        seen = port.selectorAddress() == FileStore::kSelectRegister;
    });
    EXPECT_TRUE(seen);
    std::optional<Bytes> stored;
    device->visitPorts([&](RegisterPort &port) {
        if (&port != presets.get())
            return false;
        stored = presets->blob(RegisterSpace{0, 0, 0, 0}, hex("03 00"));
        return true;
    });
    EXPECT_EQ(stored, hex("11 22 33"));
}

// An input resolution set by a program is the timing the input table reports for it; an
// input of another code or group keeps its own.
TEST_F(DevemuPorts, AnInputResolutionSetIsWhatTheInputTableReports)
{
    start();
    Bytes table(64, 0);
    table[0] = 0x10; // HDMI, group 1
    table[21] = 1;
    table[32] = 0x10; // HDMI, group 2
    table[32 + 21] = 2;
    device->writeMemory(RegisterSpace{}, InputTimingPort::kInputCount, hex("02"));
    device->writeMemory(RegisterSpace{}, InputTimingPort::kInputTable, table);
    // 1920 x 1200 at 50.00 Hz for HDMI group 2.
    ASSERT_EQ(write(0, InputTimingPort::kSetRegister, hex("10 02 80 07 b0 04 88 13 00")), 0);
    const Bytes back = read(0, InputTimingPort::kInputTable, 64);
    EXPECT_EQ(Bytes(back.begin() + 32 + 3, back.begin() + 32 + 9), hex("80 07 b0 04 20 4e")) << "20000 us a frame";
    EXPECT_EQ(Bytes(back.begin(), back.begin() + 32), Bytes(table.begin(), table.begin() + 32));
}

// A take or cut puts the current PVW scene on PGM, where a program reads it back at its
// start; a swap exchanges the two and the window table shows the new PVW.
TEST_F(DevemuPorts, ATakeOrCutPutsThePreviewOnTheProgramAndASwapExchangesThem)
{
    auto table = [](std::uint8_t x) {
        Bytes t(16 + 48, 0);
        t[0] = 1;
        t[16] = 1;
        t[16 + 5] = x;
        return t;
    };
    auto windowsOf = [](const std::optional<Bytes> &scene) {
        return scene && scene->size() >= 64 ? Bytes(scene->end() - 64, scene->end()) : Bytes{};
    };
    const struct
    {
        const char *command;
        bool swaps;
    } cases[] = {{"00", false}, {"02", false}, {"01", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        start();
        ASSERT_EQ(write(0, PresetStore::kPvwWindowTable, table(0x20)), 0);
        ASSERT_EQ(write(0, PresetStore::kTakeRegister, hex("00")), 0); // PGM holds 0x20
        ASSERT_EQ(write(0, PresetStore::kPvwWindowTable, table(0x40)), 0);
        ASSERT_EQ(write(0, PresetStore::kTakeRegister, hex(c.command)), 0);
        std::optional<Bytes> pvw, pgm;
        device->withPort<PresetStore>([&](PresetStore &store) {
            pvw = store.scene(RegisterSpace{}, 1, 2);
            pgm = store.scene(RegisterSpace{}, 1, 3);
        });
        EXPECT_EQ(windowsOf(pgm), table(0x40)) << "PGM shows what PVW held";
        EXPECT_EQ(windowsOf(pvw), table(c.swaps ? 0x20 : 0x40));
        EXPECT_EQ(memory(0, PresetStore::kPvwWindowTable, 64), table(c.swaps ? 0x20 : 0x40));
        device->stop();
    }
}

// The current PVW scene follows each whole window-table write; save-as stores it as a
// preset; a load writes that preset's windows back into the table and the current scene.
TEST_F(DevemuPorts, TheCurrentSceneIsSavedAsAPresetAndLoadedBackIntoTheWindowTable)
{
    start();
    auto table = [](std::uint8_t x) {
        Bytes t(16 + 48, 0);
        t[0] = 1;
        t[16] = 1;      // on
        t[16 + 5] = x;  // left edge, low byte
        return t;
    };
    ASSERT_EQ(write(0, PresetStore::kPvwWindowTable, table(0x20)), 0);
    ASSERT_EQ(write(0, PresetStore::kSaveAsPvwRegister, hex("06")), 0);
    ASSERT_EQ(write(0, PresetStore::kPvwWindowTable, table(0x40)), 0);
    EXPECT_EQ(memory(0, PresetStore::kPvwWindowTable, 64), table(0x40));
    std::optional<Bytes> current, saved;
    device->withPort<PresetStore>([&](PresetStore &store) {
        current = store.scene(RegisterSpace{}, 1, 2);
        saved = store.scene(RegisterSpace{}, 6, 0);
    });
    ASSERT_TRUE(current && saved);
    EXPECT_NE(*current, *saved) << "the preset keeps the scene it was saved from";
    EXPECT_EQ(Bytes(current->end() - 64, current->end()), table(0x40)) << "the window block closes the scene";

    ASSERT_EQ(write(0, PresetStore::kLoadPvwRegister, hex("06")), 0);
    EXPECT_EQ(memory(0, PresetStore::kPvwWindowTable, 64), table(0x20)) << "the loaded window is in the table";
    EXPECT_EQ(read(0, PresetStore::kPvwWindowTable, 64), table(0x20));
    // A preset that was never saved loads nothing.
    ASSERT_EQ(write(0, PresetStore::kLoadPvwRegister, hex("09")), 0);
    EXPECT_EQ(memory(0, PresetStore::kPvwWindowTable, 64), table(0x20));
}

namespace {

// A layer control record: switch on, the picture number, the rest a pattern.
Bytes layerRecord(std::uint8_t picture, std::size_t size = 64)
{
    Bytes r(size, 0);
    r[0] = 1;
    r[3] = picture;
    for (std::size_t i = 32; i < size; ++i)
        r[i] = std::uint8_t(i);
    return r;
}

// A window table of one window whose left edge is x.
Bytes oneWindowTable(std::uint8_t x)
{
    Bytes t(16 + 48, 0);
    t[0] = 1;
    t[16] = 1;
    t[16 + 5] = x;
    return t;
}

} // namespace

// The layer records the program writes are the current PVW scene's layer blocks, where its
// scene read finds them; the registers read them back; a window-table write keeps them and
// a take carries them onto PGM with the windows.
TEST_F(DevemuPorts, LayerRecordsAreHeldInTheCurrentSceneReadBackAndTakenOntoTheProgram)
{
    start();
    const RegisterSpace own{};
    ASSERT_EQ(write(0, PresetStore::kPvwWindowTable, oneWindowTable(0x20)), 0);
    ASSERT_EQ(write(0, PresetStore::kLogoLayers.base, layerRecord(3)), 0);
    // Background 1 as a plain colour: 7 bytes, over a whole record written before.
    ASSERT_EQ(write(0, PresetStore::kBackgroundLayers.base + 64, layerRecord(9)), 0);
    ASSERT_EQ(write(0, PresetStore::kBackgroundLayers.base + 64, hex("01 00 02 00 10 20 30")), 0);
    ASSERT_EQ(write(0, PresetStore::kTextLayers.base + 48, layerRecord(4, 48)), 0);

    std::optional<Bytes> pvw;
    std::vector<Bytes> logos, backgrounds, texts, osds;
    device->withPort<PresetStore>([&](PresetStore &store) {
        pvw = store.scene(own, 1, 2);
        logos = store.sceneLayers(own, 1, 2, PresetStore::kLogoLayers);
        backgrounds = store.sceneLayers(own, 1, 2, PresetStore::kBackgroundLayers);
        texts = store.sceneLayers(own, 1, 2, PresetStore::kTextLayers);
        osds = store.sceneLayers(own, 1, 2, PresetStore::kOsdLayers);
    });
    ASSERT_TRUE(pvw);
    // The last block written closes the scene: [count, records].
    EXPECT_EQ(Bytes(pvw->end() - (1 + 96), pvw->end()), hex("02") + Bytes(48, 0) + layerRecord(4, 48));
    EXPECT_EQ(logos, std::vector<Bytes>{layerRecord(3)});
    const Bytes plain = hex("01 00 02 00 10 20 30") + Bytes(57, 0);
    EXPECT_EQ(backgrounds, (std::vector<Bytes>{Bytes(64, 0), plain})) << "slot 0 unused, slot 1 the plain colour";
    EXPECT_TRUE(osds.empty());
    EXPECT_EQ(read(0, PresetStore::kLogoLayers.base, 128), layerRecord(3) + Bytes(64, 0));
    EXPECT_EQ(read(0, PresetStore::kBackgroundLayers.base + 64, 64), plain);
    EXPECT_EQ(memory(0, PresetStore::kLogoLayers.base, 64), Bytes(64, 0)) << "held by the scene, not the memory";

    ASSERT_EQ(write(0, PresetStore::kPvwWindowTable, oneWindowTable(0x40)), 0);
    ASSERT_EQ(write(0, PresetStore::kTakeRegister, hex("00")), 0);
    device->withPort<PresetStore>([&](PresetStore &store) {
        EXPECT_EQ(store.sceneLayers(own, 1, 2, PresetStore::kLogoLayers), logos) << "the table write keeps them";
        EXPECT_EQ(store.sceneLayers(own, 1, 3, PresetStore::kLogoLayers), logos) << "PGM shows PVW's logo";
        EXPECT_EQ(store.sceneLayers(own, 1, 3, PresetStore::kBackgroundLayers), backgrounds);
        EXPECT_EQ(store.sceneWindows(own, 1, 3), oneWindowTable(0x40));
    });
}

// The crop table the program writes, whole or in pieces, is the current PVW scene's crop
// block, where its scene read finds it; a window-table write keeps it and a take carries
// it onto PGM.
TEST_F(DevemuPorts, TheCropTableIsTheCurrentScenesCropBlockKeptByTheTableAndTakenOntoTheProgram)
{
    // Two records of one input entry each: head [count, inputs, mode], records 4 + 16 bytes.
    Bytes crops(16 + 2 * 20, 0);
    crops[0] = 2;
    crops[1] = 1;
    crops[2] = 1;
    for (std::size_t i = 16; i < crops.size(); ++i)
        crops[i] = std::uint8_t(i);
    const struct
    {
        const char *name;
        std::size_t piece;
    } cases[] = {{"whole", crops.size()}, {"in pieces", 20}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        start();
        const RegisterSpace own{};
        ASSERT_EQ(write(0, PresetStore::kPvwWindowTable, oneWindowTable(0x20)), 0);
        for (std::size_t at = 0; at < crops.size(); at += c.piece)
            ASSERT_EQ(write(0, PresetStore::kCropTable,
                            Bytes(crops.begin() + std::ptrdiff_t(at),
                                  crops.begin() + std::ptrdiff_t(std::min(crops.size(), at + c.piece)))),
                      0);
        ASSERT_EQ(write(0, PresetStore::kPvwWindowTable, oneWindowTable(0x40)), 0);
        ASSERT_EQ(write(0, PresetStore::kTakeRegister, hex("00")), 0);
        device->withPort<PresetStore>([&](PresetStore &store) {
            EXPECT_EQ(store.sceneCrops(own, 1, 2), crops) << "before: the scene had no crop block";
            EXPECT_EQ(store.sceneCrops(own, 1, 3), crops) << "PGM shows PVW's crops";
            EXPECT_EQ(store.sceneWindows(own, 1, 2), oneWindowTable(0x40));
        });
        device->stop();
    }
}

// The clear write [type, preset]: type 0 clears one stored preset or, with 254, every one;
// 2 empties the current PVW scene and the window table; 3 the current PGM scene.
TEST_F(DevemuPorts, AClearWriteClearsTheStoredPresetsItNamesOrTheCurrentScene)
{
    const struct
    {
        const char *payload;
        std::vector<std::uint8_t> presetsLeft;
        bool pvwLeft, pgmLeft;
    } cases[] = {{"00 05", {6}, true, true},
                 {"00 FE", {}, true, true},
                 {"02 00", {5, 6}, false, true},
                 {"03 00", {5, 6}, true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.payload);
        start();
        const RegisterSpace own{};
        ASSERT_EQ(write(0, PresetStore::kPvwWindowTable, oneWindowTable(0x20)), 0);
        ASSERT_EQ(write(0, PresetStore::kSaveAsPvwRegister, hex("05")), 0);
        ASSERT_EQ(write(0, PresetStore::kSaveAsPvwRegister, hex("06")), 0);
        ASSERT_EQ(write(0, PresetStore::kTakeRegister, hex("00")), 0);
        ASSERT_EQ(write(0, PresetStore::kClearRegister, hex(c.payload)), 0);
        std::vector<std::uint8_t> left;
        bool pvw = false, pgm = false;
        device->withPort<PresetStore>([&](PresetStore &store) {
            for (std::uint8_t p : {5, 6})
                if (store.scene(own, p, 0))
                    left.push_back(p);
            pvw = store.sceneWindows(own, 1, 2) == oneWindowTable(0x20);
            pgm = store.sceneWindows(own, 1, 3) == oneWindowTable(0x20);
        });
        EXPECT_EQ(left, c.presetsLeft);
        EXPECT_EQ(pvw, c.pvwLeft);
        EXPECT_EQ(pgm, c.pgmLeft);
        EXPECT_EQ(memory(0, PresetStore::kPvwWindowTable, 64) == oneWindowTable(0x20), c.pvwLeft);
        device->stop();
    }
}

// A factory reset leaves no windows, layers or stored presets; the OSD, logo and
// background pictures go too unless it keeps part of the settings (the imported files).
TEST_F(DevemuPorts, AFactoryResetLeavesNoWindowsLayersOrPresetsAndThePicturesUnlessItKeepsPart)
{
    const RegisterSpace own{};
    const struct
    {
        const char *payload;
        bool picturesKept;
    } cases[] = {{"01", false}, {"00", false}, {"02", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.payload);
        start();
        ASSERT_EQ(write(0, PresetStore::kPvwWindowTable, oneWindowTable(0x20)), 0);
        ASSERT_EQ(write(0, PresetStore::kLogoLayers.base, layerRecord(3)), 0);
        ASSERT_EQ(write(0, PresetStore::kOsdLayers.base, layerRecord(2)), 0);
        ASSERT_EQ(write(0, PresetStore::kSaveAsPvwRegister, hex("05")), 0);
        ASSERT_EQ(write(0, PresetStore::kTakeRegister, hex("00")), 0);
        ASSERT_EQ(write(0, PresetStore::kBackgroundLayers.base, layerRecord(4)), 0);
        for (const char *file : {"03 03", "04 04", "02 00", "00 07"}) {
            ASSERT_EQ(write(0, FileStore::kSelectRegister, hex(file)), 0);
            ASSERT_EQ(write(0, FileStore::kDataRegister, header(0xA8)), 0);
        }
        ASSERT_EQ(read(0, FileStore::kLogoListRegister, 2), hex("01 03"));

        ASSERT_EQ(write(0, kFactoryResetRegister, hex(c.payload)), 0);
        EXPECT_EQ(memory(0, PresetStore::kPvwWindowTable, 1), hex("00")) << "no window";
        device->withPort<PresetStore>([&](PresetStore &store) {
            for (std::uint8_t kind : {2, 3}) {
                for (const auto *layers : {&PresetStore::kOsdLayers, &PresetStore::kTextLayers,
                                           &PresetStore::kLogoLayers, &PresetStore::kBackgroundLayers})
                    EXPECT_TRUE(store.sceneLayers(own, 1, kind, *layers).empty()) << int(kind) << " " << layers->base;
                EXPECT_EQ(store.sceneWindows(own, 1, kind), Bytes(16, 0)) << int(kind);
            }
            EXPECT_FALSE(store.scene(own, 5, 0)) << "the preset is gone";
        });
        EXPECT_EQ(read(0, PresetStore::kLogoLayers.base, 64), Bytes(64, 0));
        EXPECT_EQ(read(0, PresetStore::kBackgroundLayers.base, 64), Bytes(64, 0));
        EXPECT_EQ(read(0, FileStore::kLogoListRegister, 2), c.picturesKept ? hex("01 03") : hex("00 00"));
        EXPECT_EQ(read(0, FileStore::kBackgroundListRegister, 2), c.picturesKept ? hex("01 04") : hex("00 00"));
        EXPECT_EQ(read(0, FileStore::kOsdListRegister, 2), c.picturesKept ? hex("01 02") : hex("00 00"));
        EXPECT_TRUE(device->storedFile(0, 0, 7)) << "an EDID is no picture";
        device->stop();
    }
}
