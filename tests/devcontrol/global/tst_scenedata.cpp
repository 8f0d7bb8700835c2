// The scene data of 1.1 and WG41 devices: a refresh reads every preset in use into
// the scenes model, a clear removes presets from the device.

#include "globaltestsupport.h"

#include <devicecontrollerscenedata.h>
#include <devicecontrollerscenedata_wg41.h>
#include <orincommontransform.h>
#include <stitchingwindow.h>

#include <mutex>

using namespace DevControlTest;
using namespace GlobalTest;
using LumeoTest::FakeZelServerProxy;
using LumeoTest::ImageKey;
using LumeoTest::RegisterImageResponder;
using StateModel::DeviceBaseInfo;

namespace {

// Stores v low byte first over four bytes that must already exist, whatever their alignment: 300
// (0x12C) at offset 1 puts 2C 01 00 00 into bytes 1 to 4.
void put32(QByteArray &b, int at, quint32 v)
{
    for (int k = 0; k < 4; ++k)
        b[at + k] = char((v >> (8 * k)) & 0xFF);
}

// A 1.1 scene block with `windows` open windows at x = 10, 20, ...; `condition` 1
// means the preset holds a scene.
QByteArray sceneBlock(int windows, int condition = 1)
{
    // Starts from zeros, so a field that is not set below reads as 0. Window records end at 56 +
    // 48 * windows, which leaves room for 4 of them (end 248) before the quality count at 250.
    QByteArray block(400, '\0');
    block[0] = char(condition);
    put32(block, 1, 300);
    // The values stored here are offsets into this same block: 40 is where the window count goes
    // below, and 260 starts the crop section, whose second byte, 261, gets the 2 signals. Moving a
    // section means changing both its offset and the byte written there.
    put32(block, 16, 40); // windows
    put32(block, 28, 0);  // no OSD
    put32(block, 32, 250); // one quality count byte of 0
    put32(block, 36, 260); // crops: none, 2 signals
    block[40] = char(windows);
    for (int i = 0; i < windows; ++i) {
        StateModel::StitchingWindow w;
        w.setSwitch(true);
        w.setX(10 * (i + 1));
        QByteArray r;
        OrinCommonTransform::stitchingWindowToBytes(w, &r);
        // Each record has to be exactly 48 bytes, because replace() with another length would
        // shift everything behind it, including the sections at 250 and 260.
        r.resize(48);
        block.replace(56 + 48 * i, 48, r);
    }
    block[261] = char(2);
    return block;
}

// The 1.1 scene register of every device: select [n, 00, n, n >> 8] and read, clear
// [n, 01, ...]; the state block follows the stored scenes.
class SceneRegister
{
public:
    // The hooks are set per register address, not per device; the port in the key picks the
    // device's own entry. They capture this, so the object must outlive every transfer made
    // through images.
    void install(RegisterImageResponder &images)
    {
        // Byte 1 tells a clear from a selection: 03 01 ... records preset 3 as cleared, 03 00 ...
        // makes 3 the preset that the next read on that port returns. The quint8 cast keeps
        // numbers from 128 up from turning negative.
        images.setWriteHook(0x13100020, [this](const ImageKey &k, const QByteArray &data) {
            std::lock_guard<std::mutex> lock(mutex);
            if (data.size() >= 2 && data.at(1) == 1)
                cleared[k.commPort].append(quint8(data.at(0)));
            else if (!data.isEmpty())
                selected[k.commPort] = quint8(data.at(0));
            return false;
        });
        images.setReadHook(0x13100020, [this](const ImageKey &k, int length) -> std::optional<QByteArray> {
            std::lock_guard<std::mutex> lock(mutex);
            // The answer carries four bytes before the stored block, so block byte 0 arrives at
            // position 4. Which block it is depends on the last selection on the same port, so
            // select and read must stay paired.
            QByteArray out = QByteArray(4, '\0') + scenes[k.commPort].value(selected.value(k.commPort, -1));
            out.resize(length);
            return out;
        });
        // Answers with one byte per preset, 1 where a scene is stored: keys 0 and 3 read as 01 00
        // 00 01 00 and so on. A key beyond the requested length is left out instead of written
        // past the end.
        images.setReadHook(0x13100000, [this](const ImageKey &k, int length) -> std::optional<QByteArray> {
            std::lock_guard<std::mutex> lock(mutex);
            QByteArray out(length, '\0');
            for (int n : scenes[k.commPort].keys())
                if (n < length)
                    out[n] = char(1);
            return out;
        });
    }

    // Guards the maps inside the hooks, which may run on a worker thread. The tests access the
    // maps without it, so they do so only before a controller starts or after its report has come
    // in.
    std::mutex mutex;
    // Port name, then preset number, to the raw block. A number present here is also what marks
    // the preset as in use.
    QMap<QString, QMap<int, QByteArray>> scenes;
    QMap<QString, int> selected;
    // Preset numbers per port in the order the clears arrived, so a test can check order and
    // duplicates as well as presence.
    QMap<QString, QList<int>> cleared;
};

class SceneData : public GlobalFixture
{
protected:
    // Hands out the model's own map rather than a copy, so a test can plant old data in it before
    // a read. The device needs its entry first, which is why the tests call init() before using
    // this.
    StateModel::ScenesDataModel::PresetMap &presetsOf(const DeviceBaseInfo &dev)
    {
        return *StateModel::ScenesDataModel::getInstance()->getPVWDeviceScenesData(CommonType::DEVICEMODEL_NORMAL,
                                                                                  dev);
    }
    void init(const DeviceBaseInfo &dev)
    {
        // The model gets a local copy to work on, so the caller's device stays unchanged.
        DeviceBaseInfo d = dev;
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(d, 16);
    }
    SceneRegister scenes;
};

// The block builders place window i at x = 10 * (i + 1), so this one list shows how many windows
// were decoded and in which order: two windows give {10, 20}.
QList<int> xs(const StateModel::DeviceScenesData &scene)
{
    QList<StateModel::StitchingWindow> windows;
    scene.getWindowsList(windows);
    QList<int> out;
    for (const auto &w : windows)
        out << w.getLocation().x();
    return out;
}

} // namespace

// The two devices hold different presets with different window counts, so a block stored under the
// wrong device or number shows up as a wrong x list.
TEST_P(SceneData, TwoDevicesChainsRunSideBySideEachIntoItsOwnPresets)
{
    const DeviceBaseInfo a = makeDevice("COM1", 1, kModel, 1.1);
    const DeviceBaseInfo b = makeDevice("COM2", 1, kModel, 1.1);
    init(a);
    init(b);
    scenes.scenes["COM1"] = {{0, sceneBlock(1)}, {3, sceneBlock(2)}};
    scenes.scenes["COM2"] = {{1, sceneBlock(3)}, {2, sceneBlock(1, 2)}};
    scenes.install(images);
    (presetsOf(b))[2].setWindowsList({StateModel::StitchingWindow()}); // kept: condition 2

    DeviceControllerSceneData controller(DevControl::serverProxy(), 1.0);
    Reports reports;
    controller.setDevDataList({a, b});
    controller.readDeviceInfo(0);
    // Both chains end in a single report, which is why the wait is for a count of 1 while that
    // report holds 2 results.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(reports.results(0).size(), 2);
    EXPECT_EQ(xs(presetsOf(a)[0]), QList<int>({10}));
    EXPECT_EQ(xs(presetsOf(a)[3]), QList<int>({10, 20}));
    EXPECT_TRUE(presetsOf(a)[3].getIsAvailable());
    EXPECT_EQ(xs(presetsOf(b)[1]), QList<int>({10, 20, 30}));
    // The condition byte is taken over from the device even though the windows of this preset are
    // not.
    EXPECT_EQ(presetsOf(b)[2].getScenesCondition(), 2);
    EXPECT_EQ(presetsOf(b)[2].getWindowCount(), 1) << "a preset without a scene keeps its old data";
    EXPECT_TRUE(images.readsOf(0x13090000).isEmpty()) << "work mode 0: no take read";
    for (const auto &r : images.readsOf(0x13100020)) {
        EXPECT_EQ(r.length, 4096);
        EXPECT_EQ(r.timeout, 400000);
    }
    expectNoLeakedTokens();
}

TEST_P(SceneData, TakeSceneIsReadOnlyInWorkMode1)
{
    const DeviceBaseInfo dev = makeDevice("COM1", 1, kModel, 1.1);
    init(dev);
    StateModel::GlobalInfo g;
    // Work mode 1 has to be in the control data before the read starts; the test above runs
    // without it and expects no read of the take register.
    g.setDevWorkMode(1);
    setControlData(dev, g, 0, 0);
    scenes.scenes["COM1"] = {{4, sceneBlock(1)}};
    scenes.install(images);
    QByteArray take = sceneBlock(2);
    // Byte 0, the condition in a preset block, is expected back as both scene number and condition
    // of the take scene, hence 9 twice below.
    take[0] = char(9);
    // These bytes are served from the image itself, so the block starts at byte 0, without the
    // four leading bytes of the preset register.
    images.setBytes(ImageKey{"COM1", 1, 0, 0}, 0x13090000, take);
    DeviceControllerSceneData controller(DevControl::serverProxy(), 1.0);
    Reports reports;
    controller.setDevDataList({dev});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
    EXPECT_TRUE(reports.success(0));
    ASSERT_EQ(images.readsOf(0x13090000).size(), 1);
    auto *pgm = StateModel::ScenesDataModel::getInstance()->getPGMDeviceScenesData(CommonType::DEVICEMODEL_NORMAL, dev);
    ASSERT_NE(pgm, nullptr);
    EXPECT_EQ(pgm->getScenesNo(), 9);
    EXPECT_EQ(pgm->getScenesCondition(), 9);
    EXPECT_EQ(xs(*pgm), QList<int>({10, 20}));
    expectNoLeakedTokens();
}

TEST_P(SceneData, ClearListOf254ClearsEveryPresetAndAMissingOneIsStillSent)
{
    const DeviceBaseInfo dev = makeDevice("COM1", 1, kModel, 1.1);
    scenes.install(images);
    // 254 is not a preset number here but stands for the whole list: the expected clears are 0 to
    // 15. Neither init() nor a stored scene precedes it, so the clears cannot depend on either.
    StateModel::ScenesDataModel::getInstance()->setClearPresetIdList({254});
    DeviceControllerSceneData controller(DevControl::serverProxy(), 1.0);
    {
        Reports reports;
        controller.setDevDataList({dev});
        controller.writeDeviceInfo(0);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
        EXPECT_TRUE(reports.success(0));
        QList<int> expected;
        for (int n = 0; n < 16; ++n)
            expected << n;
        EXPECT_EQ(scenes.cleared["COM1"], expected) << "no model entry, still cleared";
        // Clears go out one per write in ascending order, so index 3 is the write for preset 3,
        // with the number in byte 0 and again, low byte first, in bytes 2 and 3.
        EXPECT_EQ(images.writesTo(0x13100020).at(3).data.toHex(' '), "03 01 03 00 00 00");
        EXPECT_EQ(lastSent(fake).timeout, 10000);
    }
    {
        // A failed clear stops that device's chain.
        scenes.cleared.clear();
        StateModel::ScenesDataModel::getInstance()->setClearPresetIdList({1, 5, 7});
        images.setFault(0x13100020, RegisterImageResponder::Fault::AckError, 1);
        Reports reports;
        controller.setDevDataList({dev});
        controller.writeDeviceInfo(0);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
        EXPECT_FALSE(reports.success(0));
        // The write log still holds the 16 clears of the first block. Only the failed clear of
        // preset 1 is added; going on to 5 and 7 would make it 19.
        EXPECT_EQ(images.writesTo(0x13100020).size(), 17);
    }
    expectNoLeakedTokens();
}

// ---- WG41 ---------------------------------------------------------------------

namespace {

// A WG41 block with `windows` records (open or not) and a screen section of `screens`.
QByteArray wg41Block(int windows, int screens, int rows)
{
    QByteArray block(600, '\0');
    block[0] = char(1);
    put32(block, 1, 500);
    // The section offsets sit in other header fields than in the 1.1 block: windows at 9 instead
    // of 16, crops at 33 instead of 36. Window records follow the count byte directly, from 41,
    // and 5 of them (end 276) fit before the screens at 300.
    put32(block, 9, 40);   // windows
    put32(block, 13, 300); // screens
    put32(block, 21, 0);   // no OSD
    put32(block, 33, 450); // crops: none
    block[40] = char(windows);
    for (int i = 0; i < windows; ++i) {
        StateModel::StitchingWindow w;
        // Every second window is closed: three windows are open, closed, open. A reader that
        // dropped closed ones would return {10, 30}.
        w.setSwitch(i % 2 == 0);
        w.setX(10 * (i + 1));
        QByteArray r;
        OrinCommonTransform::windowInfoToByteDataWg41(w, &r);
        // The record is 47 bytes here, one less than in the 1.1 block, and replace() again needs
        // the exact length to keep the later sections in place.
        r.resize(47);
        block.replace(41 + 47 * i, 47, r);
    }
    block[300] = char(screens);
    block[301] = char(rows);
    block[302] = char(1);
    return block;
}

} // namespace

TEST_P(SceneData, Wg41ReadSwapsInOnSuccessOnlyWithEachDevicesOwnMosaic)
{
    const DeviceBaseInfo a = makeDevice("COM1", 1, kWG41Model, 1.0);
    const DeviceBaseInfo b = makeDevice("COM2", 1, kWG41Model, 1.0);
    init(a);
    init(b);
    // The mosaic that the read produces is stored in the control data, so both devices need an
    // entry before the controller runs.
    setControlData(a, StateModel::GlobalInfo(), 0, 0);
    setControlData(b, StateModel::GlobalInfo(), 0, 0);
    // Preset 0 has 2 rows and preset 5 has 9, so the mosaic check below fails if a later preset
    // overwrites the first one's value.
    scenes.scenes["COM1"] = {{0, wg41Block(2, 1, 2)}, {5, wg41Block(1, 3, 9)}};
    scenes.scenes["COM2"] = {{1, wg41Block(3, 2, 4)}};
    scenes.install(images);
    presetsOf(a)[7].setIsAvailable(true); // stale: A no longer marks preset 7 in use

    DeviceControllerSceneData_WG41 controller(DevControl::serverProxy(), 1.0);
    Reports reports;
    controller.setDevDataList({a, b});
    // The argument comes back as notifyType in each result; 26 differs from the 0 used elsewhere,
    // so a fixed value would be noticed.
    controller.readDeviceInfo(26);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
    EXPECT_TRUE(reports.success(0));
    for (const auto &r : reports.results(0))
        EXPECT_EQ(r.notifyType, 26);
    EXPECT_EQ(xs(presetsOf(a)[0]), QList<int>({10, 20})) << "closed windows are kept";
    EXPECT_EQ(xs(presetsOf(b)[1]), QList<int>({10, 20, 30}));
    EXPECT_FALSE(presetsOf(a)[7].getIsAvailable()) << "cleared before the new scenes went in";
    StateModel::OutputMosaicInfo mosaicA, mosaicB;
    controlData(a)->getOutputMosaicInfo(mosaicA);
    controlData(b)->getOutputMosaicInfo(mosaicB);
    EXPECT_EQ(mosaicA.getRow(), 2) << "from A's first preset";
    EXPECT_EQ(mosaicB.getRow(), 4) << "B's own, not A's";
    EXPECT_TRUE(images.readsOf(0x13090000).isEmpty());
    EXPECT_EQ(controller.pendingChainCount(), 0);

    // A failing chain leaves the stored scenes as they were.
    images.setFault(ImageKey{"COM1", 1, 0, 0}, 0x13100020, RegisterImageResponder::Fault::TimeOut);
    Reports second;
    controller.setDevDataList({a});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return second.count() == 1; }));
    EXPECT_FALSE(second.success(0));
    EXPECT_EQ(xs(presetsOf(a)[0]), QList<int>({10, 20}));
    // input: a chain that failed | before: its half-decoded presets stayed until the next
    // read | now: dropped at its end, as a chain that succeeded is
    EXPECT_EQ(controller.pendingChainCount(), 0);
    expectNoLeakedTokens();
}

// One device's preset 5 does not decode (its crop section lies past the block): the
// other presets of that device and the other device are stored, and that device, and
// only it, is reported failed.
TEST_P(SceneData, APresetThatDoesNotDecodeFailsItsDeviceAndKeepsWhatDecoded)
{
    struct Row
    {
        const char *name;
        int model;
        double protocol;
        bool wg41;
    };
    // Runs the same scenario through both controllers; the trace below adds the row's name to any
    // failure message.
    const Row rows[] = {{"1.1", kModel, 1.1, false}, {"WG41", kWG41Model, 1.0, true}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const DeviceBaseInfo a = makeDevice("COM1", 1, row.model, row.protocol);
        const DeviceBaseInfo b = makeDevice("COM2", 1, row.model, row.protocol);
        init(a);
        init(b);
        setControlData(a, StateModel::GlobalInfo(), 0, 0);
        setControlData(b, StateModel::GlobalInfo(), 0, 0);
        // The broken WG41 preset has 7 rows, unlike the 2 of preset 0, so a mosaic taken from it
        // would be seen.
        QByteArray broken = row.wg41 ? wg41Block(1, 1, 7) : sceneBlock(1);
        // Overwrites the crop offset, which is field 33 or 36 depending on the format. 9999 lies
        // beyond the block and also beyond the 4096 bytes a 1.1 read asks for, so padding after
        // the block cannot make it valid.
        put32(broken, row.wg41 ? 33 : 36, 9999);
        scenes.scenes["COM1"] = {{0, row.wg41 ? wg41Block(2, 1, 2) : sceneBlock(2)}, {5, broken}};
        scenes.scenes["COM2"] = {{1, row.wg41 ? wg41Block(3, 2, 4) : sceneBlock(3)}};
        scenes.install(images);

        std::unique_ptr<DeviceControllerSceneData> controller;
        if (row.wg41)
            controller = std::make_unique<DeviceControllerSceneData_WG41>(DevControl::serverProxy(), 1.0);
        else
            controller = std::make_unique<DeviceControllerSceneData>(DevControl::serverProxy(), 1.0);
        Reports reports;
        controller->setDevDataList({a, b});
        controller->readDeviceInfo(0);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
        // One failed device makes the whole report a failure; the per-port map below shows which
        // one it was.
        EXPECT_FALSE(reports.success(0));
        QMap<QString, bool> byPort;
        for (const auto &r : reports.results(0))
            byPort[r.device.getCommPortName()] = r.success;
        EXPECT_EQ(byPort, (QMap<QString, bool>{{"COM1", false}, {"COM2", true}})) << "the failure names its device";
        EXPECT_EQ(xs(presetsOf(a)[0]), QList<int>({10, 20})) << "what decoded is kept";
        EXPECT_EQ(xs(presetsOf(b)[1]), QList<int>({10, 20, 30}));
        if (row.wg41) {
            // value() returns a default for a missing preset, whereas operator[] would insert one
            // into the live model.
            EXPECT_FALSE(presetsOf(a).value(5).getIsAvailable()) << "half a preset is not stored";
            StateModel::OutputMosaicInfo mosaic;
            controlData(a)->getOutputMosaicInfo(mosaic);
            EXPECT_EQ(mosaic.getRow(), 2) << "the mosaic the chain read is kept";
            // The cast is valid because the WG41 branch above created exactly this type.
            EXPECT_EQ(static_cast<DeviceControllerSceneData_WG41 *>(controller.get())->pendingChainCount(), 0);
        }
        // The controller goes first, so the token check sees the state after its destruction and
        // the next row starts without it.
        controller.reset();
        expectNoLeakedTokens();
    }
}

// Runs every test once per completion mode, so the results must not depend on the thread that
// delivers the replies.
INSTANTIATE_TEST_SUITE_P(Modes, SceneData,
                         ::testing::Values(FakeZelServerProxy::CompletionMode::WorkerThread,
                                           FakeZelServerProxy::CompletionMode::PostedToCaller),
                         modeName);
