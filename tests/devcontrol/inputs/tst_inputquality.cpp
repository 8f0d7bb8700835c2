// Input image quality and input crop: record layouts, chunking and the models after.
#include "inputstestsupport.h"

#include <devicecontrollerimagequality.h>
#include <devicecontrollerimagequality_wg41.h>
#include <devicefrminputsourcecrop.h>
#include <devicefrminputsourcecrop_wg41.h>
#include <devicescenesdata.h>
#include <qtwait.h>
#include <scenesdatamodel.h>

using namespace InputsTest;
using DevControlTest::ControllerFixture;
using DevControlTest::makeDevice;
using DevControlTest::Reports;
using LumeoTest::ImageKey;
using StateModel::DeviceBaseInfo;

namespace {

constexpr quint32 Quality = 0x13050000;
constexpr quint32 CropCount = 0x13024000;
// Lies 16 bytes after the count. A write can therefore send head and records as one block from the
// count address, while a read fetches the count first and then the records.
constexpr quint32 CropRecords = 0x13024010;
constexpr int Model = 0x6202;

// Sets type, number and group both in the adjustment and in the entry around it, so the two agree
// whichever one the controller looks at. The adjustment is taken by value, so the caller's copy is
// not changed.
StateModel::InputSourceImageQuality entry(EInputSourceType type, int number, int group,
                                          StateModel::ImageQualityAdjustment q = {})
{
    q.setInputSourceType(type);
    q.setInputSourceNo(number);
    q.setSignalGroupNo(group);
    return StateModel::InputSourceImageQuality(type, number, group, q);
}

StateModel::SourceCrop source(EInputSourceType type, int number, int x, int y, int w, int h)
{
    StateModel::SourceCrop s;
    s.setSourceType(type);
    s.setSourceNo(number);
    s.setIsEnable(true);
    s.setStartX(x);
    s.setStartY(y);
    s.setCropWidth(w);
    s.setCropHeight(h);
    return s;
}

// A negative signalCount means the number of sources given. Any other value is stored as it is,
// which lets a window claim a count that differs from its list.
StateModel::FrmInputSourceCrop window(int number, const QList<StateModel::SourceCrop> &sources, int signalCount = -1)
{
    StateModel::FrmInputSourceCrop crop;
    crop.setIsSwitch(true);
    crop.setWindowNumber(number);
    crop.setSourceType(INPUT_HDMI);
    crop.setSignalCount(signalCount < 0 ? sources.size() : signalCount);
    crop.setSourceCrop(sources);
    return crop;
}

// Shared by the quality and crop tests. Both work on the singleton control data, which is cleared
// after each test, while the crop tests also need a scene from sceneFor.
class InputQualityTest : public ControllerFixture
{
protected:
    void TearDown() override { StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData(); }
    bool reported(int n = 1) { return LumeoTest::waitUntil([&] { return reports.count() >= n; }); }
    void expectNoLeak()
    {
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return TampInfo::liveCount() == liveTokensBefore; }));
    }
    // Initialises the device's scene data and returns the preset that the crop controllers read
    // and fill. Call addControlData first: for protocols below 2.0 the control data is looked up
    // and used at once. Each call runs the initialisation again, so a test that wants to see what
    // a read left behind must fetch the preset directly.
    StateModel::DeviceScenesData *sceneFor(DeviceBaseInfo device)
    {
        auto *scenes = StateModel::ScenesDataModel::getInstance();
        scenes->initSceneDataByXMLData(device, 1);
        // Devices before protocol 2.0 edit their current PVW preset.
        if (device.getProtolVersion() < 2.0) {
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)->setCurrentScenesNo(0);
            return scenes->getPVWDevicePresetData(CommonType::DEVICEMODEL_NORMAL, device);
        }
        return scenes->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PVW);
    }
    Reports reports;
};

} // namespace

// Encoding needs no connection, so the proxy is null. In the 20-byte record the hue is a signed
// 16-bit value at bytes 5 and 6, low byte first, so -30 is E2 FF. Gamma is sent times 100 at bytes
// 17 and 18: the default 1.0 is 64 00, and 2.05 must become 205 (CD 00), where cutting would give
// 204.
TEST(InputQualityRecord, DefaultsHueAndGammaEncodeAsTheDeviceReadsThem)
{
    DeviceControllerImagequality controller(nullptr, 2.0);
    QByteArray record;
    controller.ImageQualityAdjustmentToBytes(StateModel::ImageQualityAdjustment(), &record);
    EXPECT_EQ(record, hex("10 32 32 04 32 00 00 00 32 32 32 00 00 00 32 32 32 64 00 00"));
    StateModel::ImageQualityAdjustment q;
    q.setHue(-30);
    q.setGamma(2.05); // 204.999... as a double: rounded, not cut
    controller.ImageQualityAdjustmentToBytes(q, &record);
    EXPECT_EQ(record.mid(5, 2), hex("E2 FF"));
    EXPECT_EQ(record.mid(17, 2), hex("CD 00"));
}

TEST_P(InputQualityTest, ReadThenWriteTheChangedInputOnly)
{
    DeviceControllerImagequality controller(DevControl::serverProxy(), 2.0);
    const DeviceBaseInfo device = makeDevice("COM1", 1, Model, 2.0);
    auto *control = addControlData(device);
    // The read length comes from this amount: 2 inputs at 20 bytes give the 40 bytes expected
    // below.
    control->setSourceAmount(2);
    images.setBytes(ImageKey{"COM1", 1, 0, 0}, Quality,
                    hex("10 32 32 04 32 E2 FF 00 32 32 32 00 00 00 32 32 32 DC 00 01"
                        "21 0A 14 02 28 05 00 00 01 02 03 02 10 00 04 05 06 64 00 00"));
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    EXPECT_EQ(images.readsOf(Quality)[0].length, 40);
    auto list = control->getInputColorList();
    ASSERT_EQ(list.size(), 2);
    StateModel::ImageQualityAdjustment q;
    list[0].getImageQuality(q);
    EXPECT_EQ(q.getHue(), -30);
    // DC 00 is 220, so gamma is 2.2. The group of the second record is its byte 11, which holds
    // 02.
    EXPECT_DOUBLE_EQ(q.getGamma(), 2.2);
    EXPECT_EQ(list[1].getSignalGroupNo(), 2);

    // The changed input: the second; only its record goes out, gamma unchanged.
    auto changed = list[1];
    // The write picks its record by this changed entry, not by comparing the list with the device.
    // Nothing was edited, so the record must go out byte for byte as it was read.
    StateModel::DeviceControlDataModel::getInstance()->setInputColorChangedFlag(changed);
    controller.setDevDataList({device});
    controller.writeDeviceInfo(0);
    ASSERT_TRUE(reported(2));
    const auto writes = images.writesTo(Quality);
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes[0].data, hex("21 0A 14 02 28 05 00 00 01 02 03 02 10 00 04 05 06 64 00 00"));
    EXPECT_TRUE(reports.success(1));

    // An input that is not in the list: nothing is sent, the device fails.
    auto stranger = entry(INPUT_VGA, 0, 5);
    // VGA 0 in group 5 matches neither HDMI 0 in group 0 nor VGA 1 in group 2. The write count
    // stays at 1 afterwards, which shows that this attempt sent nothing.
    StateModel::DeviceControlDataModel::getInstance()->setInputColorChangedFlag(stranger);
    controller.setDevDataList({device});
    controller.writeDeviceInfo(0);
    ASSERT_TRUE(reported(3));
    EXPECT_FALSE(reports.success(2));
    EXPECT_EQ(images.writesTo(Quality).size(), 1);
    expectNoLeak();
}

// These records are 16 bytes long and end before the gamma field. A write sends one record per
// list entry, with the changed entry's values in place of the old ones: brightness 80 appears as
// 50 in the second record. A read asks for eight records whatever the list holds, 8 x 16 = 128
// bytes.
TEST_P(InputQualityTest, Wg41WritesTheWholeListAndReadsEightRecords)
{
    DeviceControllerImagequality_WG41 controller(DevControl::serverProxy(), 1.0);
    const DeviceBaseInfo device = makeDevice("COM1", 1, Model, 1.0);
    auto *control = addControlData(device);
    StateModel::ImageQualityAdjustment bright;
    bright.setBright(80);
    control->setInputColorList({entry(INPUT_DVI, 0, 0), entry(INPUT_HDMI, 1, 1)});
    auto changed = entry(INPUT_HDMI, 1, 1, bright);
    StateModel::DeviceControlDataModel::getInstance()->setInputColorChangedFlag(changed);
    controller.setDevDataList({device});
    controller.writeDeviceInfo(0);
    ASSERT_TRUE(reported());
    // value(0) gives an empty record if nothing was written, so the comparison fails instead of
    // the test crashing.
    const QByteArray payload = images.writesTo(Quality).value(0).data;
    EXPECT_EQ(payload, hex("00 32 32 04 32 00 00 00 32 32 32 00 00 00 00 00 11 50 32 04 32 00 00 00 32 32 32 00 00 00 00 00"));

    images.setBytes(ImageKey{"COM1", 1, 0, 0}, Quality, payload);
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported(2));
    EXPECT_EQ(images.readsOf(Quality)[0].length, 128);
    const auto list = control->getInputColorList();
    ASSERT_EQ(list.size(), 8);
    EXPECT_EQ(list[1].getInputSourceType(), INPUT_HDMI);
    // The payload has no group for HDMI 1 (byte 11 is 00), so the reader has to use the input
    // number.
    EXPECT_EQ(list[1].getSignalGroupNo(), 1) << "the WG41 record's group is its number";
    expectNoLeak();
}

TEST_P(InputQualityTest, CropWriteChunksAndScalesToActiveSize)
{
    struct Row
    {
        int windows;
        QList<int> chunks;
    };
    // 16-byte head + 20 bytes per window record with one source each.
    const Row rows[] = {{101, {2036}}, {102, {2048, 8}}, {1, {36}}};
    for (const Row &r : rows) {
        DeviceFrmInputSourceCrop controller(DevControl::serverProxy(), 2.0);
        const DeviceBaseInfo device = makeDevice("COM1", 1, Model, 2.0);
        auto *control = addControlData(device);
        StateModel::DeviceFunctionProtocolVersiondata functions;
        // The device is described with the master switch on and version 1 of the cut function. The
        // crop read test sets no such data, and there the coordinates are plain pixels.
        functions.setMasterSwitchEnable(true);
        auto *cut = new StateModel::DeviceFunctionCut;
        cut->setFunctionVersion(1);
        functions.addFuntionProtocolVersionData(cut);
        control->setDeviceFunctionProtocolVersiondata(functions);
        QMap<StateModel::SourceKey, StateModel::InputPropertyData> map;
        StateModel::SourceKey key;
        key.groupNo = 0;
        key.code = 0x10;
        // This entry supplies the active size for scaling. Its key, code 0x10 in group 0, has to
        // match the HDMI 0 source used in the windows.
        map.insert(key, makeInput(INPUT_HDMI, 0, 0, {}, 1920, 1080));
        control->setInputResolutionMap(map);
        QList<StateModel::FrmInputSourceCrop> crops;
        for (int i = 0; i < r.windows; ++i)
            crops.append(window(i, {source(INPUT_HDMI, 0, 960, 540, 960, 540)}));
        sceneFor(device)->setInputSourceCrop(crops);
        // Drops the previous row's writes, since the chunk sizes below are gathered from every
        // recorded write.
        images.clearRecords();
        Reports local;
        controller.setDevDataList({device});
        controller.writeDeviceInfo(0);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return local.count() == 1; }));
        EXPECT_TRUE(local.success(0));
        QList<int> sizes;
        QByteArray all;
        for (const auto &w : images.writesTo(CropCount)) {
            sizes.append(w.data.size());
            all += w.data;
        }
        // 101 windows give 16 + 101 x 20 = 2036 bytes, which fit in one chunk. 102 windows give
        // 2056, split into 2048 and 8. The split falls inside the last record, so chunks follow
        // byte count and not record limits.
        EXPECT_EQ(sizes, r.chunks);
        EXPECT_EQ(all.left(3), QByteArray(1, char(r.windows)) + char(1) + char(0));
        // 960 of 1920 active pixels is 16384 of 32768.
        EXPECT_EQ(all.mid(16 + 4 + 3, 2), hex("00 40")) << "start X";
    }
    expectNoLeak();
}

// Calls the sending step directly with a made-up payload. Windows with one source each grow the
// payload by 20 bytes from 16, so they never reach exactly 2048 or 2049, the two sides of the
// limit.
TEST_P(InputQualityTest, CropPayloadsGoInChunksOfAtMost2048Bytes)
{
    struct Row
    {
        int payload;
        QList<int> chunks;
    };
    const Row rows[] = {{2048, {2048}}, {2049, {2048, 1}}, {4097, {2048, 2048, 1}}};
    for (const Row &r : rows) {
        DeviceFrmInputSourceCrop controller(DevControl::serverProxy(), 2.0);
        const DeviceBaseInfo device = makeDevice("COM1", 1, Model, 2.0);
        controller.setDevDataList({device});
        images.clearRecords();
        Reports local;
        // The controller takes over the token: the test does not delete it, and the leak check at
        // the end shows that it was released.
        auto *token = new TampInfo;
        token->m_devInfo = device;
        token->osdData = QByteArray(r.payload, '\x5A');
        token->count = r.payload;
        controller.sendInputCropData(token);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return local.count() == 1; }));
        EXPECT_TRUE(local.success(0));
        QList<int> sizes;
        for (const auto &w : images.writesTo(CropCount))
            sizes.append(w.data.size());
        EXPECT_EQ(sizes, r.chunks);
    }
    expectNoLeak();
}

// The first device announces 2 windows, so 2 x 16 = 32 bytes of records are read. The second
// answers with FF in the count, which is refused before any record read. That device fails and
// keeps its old crops, while the first is still filled in.
TEST_P(InputQualityTest, CropReadKeepsTheSourceCropOfEachRecordAndRefusesHostileCounts)
{
    DeviceFrmInputSourceCrop controller(DevControl::serverProxy(), 2.0);
    const DeviceBaseInfo a = makeDevice("COM1", 1, Model, 2.0);
    const DeviceBaseInfo b = makeDevice("COM1", 2, Model, 2.0);
    addControlData(a);
    addControlData(b);
    auto *scene = sceneFor(a);
    // One window is put in beforehand so that a refused read can be told from one that emptied the
    // list.
    sceneFor(b)->setInputSourceCrop({window(9, {})});
    images.setBytes(ImageKey{"COM1", 1, 0, 0}, CropCount, hex("02 00 00 00 FF FF FF FF"));
    images.setBytes(ImageKey{"COM1", 1, 0, 0}, CropRecords,
                    hex("01 03 10 00 10 00 01 80 07 00 00 C0 03 38 04 FF") + hex("00 04 20 00 20 00 00 0A 00 0B 00 0C 00 0D 00 FF"));
    images.setBytes(ImageKey{"COM1", 2, 0, 0}, CropCount, hex("FF FF FF FF"));
    controller.setDevDataList({a, b});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    EXPECT_EQ(images.readsOf(CropRecords).size(), 1) << "the hostile count reads no records";
    EXPECT_EQ(images.readsOf(CropRecords)[0].length, 32);
    QList<StateModel::FrmInputSourceCrop> crops;
    scene->getInputSourceCrop(crops);
    ASSERT_EQ(crops.size(), 2);
    EXPECT_EQ(crops[0].getWindowNumber(), 3);
    QList<StateModel::SourceCrop> sources;
    crops[0].getSourceCrop(sources);
    ASSERT_EQ(sources.size(), 1);
    // 80 07 is 1920, C0 03 is 960 and 38 04 is 1080, each low byte first. The start X sits 7 bytes
    // into the record: 4 for the window and 3 into its source.
    EXPECT_EQ(sources[0].getStartX(), 1920);
    EXPECT_EQ(sources[0].getCropWidth(), 960);
    EXPECT_EQ(sources[0].getCropHeight(), 1080);
    QList<StateModel::FrmInputSourceCrop> untouched;
    // Fetched directly, because sceneFor would initialise the scene data again before the check.
    StateModel::ScenesDataModel::getInstance()
        ->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, b, PRESET_EDIT_PVW)
        ->getInputSourceCrop(untouched);
    EXPECT_EQ(untouched.size(), 1);
    EXPECT_FALSE(reports.success(0));
    EXPECT_EQ(reports.results(0).size(), 2);
    expectNoLeak();
}

// A window record is 4 bytes of head, 17 sources of 10 bytes and one closing FF, 175 bytes in all.
// With the count byte in front the payload is 176 bytes, however many sources the window lists.
TEST_P(InputQualityTest, Wg41CropRecordsHoldAtMostSeventeenSources)
{
    DeviceFrmInputSourceCropWG41 controller(DevControl::serverProxy(), 1.0);
    const DeviceBaseInfo device = makeDevice("COM1", 1, Model, 1.0);
    addControlData(device);
    QList<StateModel::SourceCrop> sources;
    for (int k = 0; k < 18; ++k)
        sources.append(source(INPUT_DVI, k % 8, k, 0, 100, 100));
    sceneFor(device)->setInputSourceCrop({window(2, sources)});
    controller.setDevDataList({device});
    controller.writeDeviceInfo(0);
    ASSERT_TRUE(reported());
    const auto writes = images.writesTo(CropCount);
    ASSERT_EQ(writes.size(), 1);
    const QByteArray payload = writes[0].data;
    ASSERT_EQ(payload.size(), 176);
    EXPECT_EQ(payload.left(5), hex("01 01 02 10 FF"));
    // The 17th source has index 16: 16 % 8 gives number 0 and code 00, and its start X is 10 00.
    // Width and height are 100 each, 64 00.
    EXPECT_EQ(payload.mid(1 + 4 + 10 * 16, 10), hex("00 01 10 00 00 00 64 00 64 00")) << "the 17th source";
    EXPECT_EQ(quint8(payload.at(175)), 0xFF) << "no room for the 18th";
    EXPECT_TRUE(writes[0].tag.isEmpty());
    expectNoLeak();
}

INSTANTIATE_TEST_SUITE_P(BothModes, InputQualityTest,
                         ::testing::Values(LumeoTest::FakeZelServerProxy::CompletionMode::WorkerThread,
                                           LumeoTest::FakeZelServerProxy::CompletionMode::PostedToCaller),
                         DevControlTest::modeName);
