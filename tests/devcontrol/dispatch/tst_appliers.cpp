// Pushed records, 0xFF-filled as the parser delivers them, applied to a device's
// scene and control data: what each field does, what stays, and what is announced.

#include "devcontroltestsupport.h"

#include <logcapture.h>

#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <globalinfo.h>
#include <inputpropertydata.h>
#include <netparamter.h>
#include <outputmosaicinfo.h>
#include <replyparserecords.h>
#include <resultmodel.h>
#include <scenesdatamodel.h>
#include <sync/applycontroldata.h>
#include <sync/applyscenedata.h>

#include <QSignalSpy>

#include <cstring>
#include <vector>

using namespace DevController;
using DevControlTest::makeDevice;
using StateModel::DeviceBaseInfo;

namespace {

// A pushed record of `size` bytes with nothing delivered; fields are set by offset.
struct Pushed
{
    // The parentheses matter: they ask for `size` bytes of 0xFF, where braces would make a list of
    // two elements.
    explicit Pushed(int size) : bytes(size, 0xFF) {}
    Pushed &u8(int offset, uint8_t v)
    {
        bytes[offset] = v;
        return *this;
    }
    Pushed &u16(int offset, uint16_t v)
    {
        // Copied bytewise because many offsets are odd, such as 17 for the gamma, and a write
        // through a cast pointer would be misaligned. The value keeps the host's byte order. The
        // offset plus two must stay within the record.
        std::memcpy(&bytes[offset], &v, 2);
        return *this;
    }
    Pushed &u32(int offset, uint32_t v)
    {
        std::memcpy(&bytes[offset], &v, 4);
        return *this;
    }
    template <typename T>
    T *as()
    {
        return reinterpret_cast<T *>(bytes.data());
    }
    std::vector<uint8_t> bytes;
};

// Several records of one kind laid out back to back.
template <typename Record>
std::vector<Record> records(std::initializer_list<Pushed> items)
{
    std::vector<Record> out;
    for (const Pushed &p : items) {
        Record r;
        // Copies exactly sizeof(Record) bytes, so each Pushed must be at least that long. The
        // result is a contiguous array, which a block can point to for as long as the returned
        // vector lives.
        std::memcpy(&r, p.bytes.data(), sizeof(Record));
        out.push_back(r);
    }
    return out;
}

// Gives each test two devices of the same model and version, with fresh control data and scenes,
// and a spy on the change signal. The state lives in singletons, so whatever a test stores would
// otherwise be there for the next one. The two devices let a test tell the sender of a record from
// the selected device.
class AppliersTest : public ::testing::Test
{
protected:
    AppliersTest()
        : device(makeDevice("PUSH", 1, 0x6202, 2.0))
        , other(makeDevice("PUSH", 2, 0x6202, 2.0))
        , spy(StateModel::ResultModel::getInstance(),
              qOverload<int, int>(&StateModel::ResultModel::signal_autoSyncModelData_Changed))
    {
        for (const DeviceBaseInfo &d : {device, other}) {
            StateModel::DeviceBookModel::getInstance()->addDevice(d);
            auto *model = StateModel::DeviceControlDataModel::getInstance();
            // Removes what an earlier test stored under the same device, so the fresh data added
            // below starts from defaults.
            model->deleteDevBaseAndControlData(d);
            StateModel::DeviceControlData data;
            data.setCurrentScenesNo(0); // the scene pushed fields are written to
            model->addDevBaseAndControlData(d, data);
            StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(const_cast<DeviceBaseInfo &>(d), 4);
        }
        // The selected group holds `device`; records without a sender go there.
        StateModel::DeviceDataInfo group(device);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    }

    StateModel::DeviceScenesData *sceneOf(const DeviceBaseInfo &d)
    {
        // Asks an applier for the scene instead of picking one here, so tests prepare and inspect
        // the same scene that the appliers write to. The pointer leads into the model, so setters
        // called on it change the stored scene.
        ApplyWindowData probe;
        return probe.getCurrentPresetDataPtr(d);
    }
    StateModel::DeviceControlData *controlOf(const DeviceBaseInfo &d)
    {
        return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d);
    }
    QList<QPair<int, int>> notices() const
    {
        // Turns the recorded signals into pairs of code and detail, in the order they were sent.
        // The spy keeps collecting, so a test with several steps has to clear it between them to
        // see one step's notices alone.
        QList<QPair<int, int>> out;
        for (const auto &args : spy)
            out.append(qMakePair(args.at(0).toInt(), args.at(1).toInt()));
        return out;
    }
    void setWindows(const QList<QPair<int, bool>> &numbersAndSwitches)
    {
        // Replaces the whole window list; windows left out of the argument are gone afterwards.
        QList<StateModel::StitchingWindow> windows;
        for (const auto &entry : numbersAndSwitches) {
            StateModel::StitchingWindow w;
            w.setWindowNum(entry.first);
            w.setSwitch(entry.second);
            windows.append(w);
        }
        sceneOf(device)->setWindowsList(windows);
    }
    QList<StateModel::StitchingWindow> windows()
    {
        QList<StateModel::StitchingWindow> out;
        sceneOf(device)->getWindowsList(out);
        return out;
    }

    DeviceBaseInfo device;
    DeviceBaseInfo other;
    QSignalSpy spy;
};

TEST_F(AppliersTest, WindowBlockDescribesTheOpenWindows)
{
    ApplyWindowData applier;
    EXPECT_FALSE(applier.applyData(nullptr));

    // Count 0 closes every open window.
    setWindows({{1, true}, {2, false}});
    // Value initialisation zeroes the block, and with a count of 0 the null record pointer is
    // acceptable, unlike the null block above.
    ReplyParse::windows_data_t empty{};
    empty.ucwindow_count = 0;
    empty.windows = nullptr;
    EXPECT_TRUE(applier.applyData(&empty));
    // Window 1 was open and is closed by the empty block. Window 2 was closed already, yet there
    // is one notice for the block, not one per window.
    EXPECT_EQ(notices(), (QList<QPair<int, int>>{{28, 0x1}}));
    EXPECT_FALSE(windows().at(0).getSwitch());
    // Nothing open: nothing to announce.
    spy.clear();
    EXPECT_TRUE(applier.applyData(&empty));
    EXPECT_TRUE(notices().isEmpty());

    // A complete record of a new window (device priority 3 is model priority 1), with a mask, lands
    // between windows 1 and 5; an incomplete one for an unknown window is dropped.
    setWindows({{1, false}, {5, false}});
    spy.clear();
    // In the first record byte 1 is window number 3, and byte 4 packs the input: 0x21 is type 2 in
    // the high half and number 1 in the low half. The second record names window 7 but leaves its
    // input, position and size at 0xFF, which is too little to create a window from.
    auto recs = records<ReplyParse::window_data_t>(
        {Pushed(48).u8(0, 1).u8(1, 3).u8(2, 0).u8(3, 3).u8(4, 0x21).u32(5, 10).u32(9, 20).u32(13, 300).u32(17, 200)
             .u32(31, 10).u32(35, 20).u32(39, 100).u32(43, 50),
         Pushed(48).u8(1, 7).u8(3, 4)});
    ReplyParse::windows_data_t block{};
    block.ucwindow_count = 2;
    block.windows = recs.data();
    EXPECT_TRUE(applier.applyData(&block));
    const auto after = windows();
    // Three windows: 1 and 5 from the list plus the new 3. Window 7 would have made it four.
    ASSERT_EQ(after.size(), 3);
    StateModel::StitchingWindow added = after.at(1);
    EXPECT_EQ(added.getWindowNum(), 3);
    EXPECT_EQ(added.getWindowPriority(), 1);
    EXPECT_EQ(added.getInputSourceNo(), 1);
    EXPECT_EQ(int(added.getInputSourceType()), 2);
    // QRect's corner points are inclusive, so a mask at (10, 20) of 100 by 50 ends at 10 + 100 - 1
    // = 109 and 20 + 50 - 1 = 69.
    EXPECT_EQ(added.getMask(), QRect(QPoint(10, 20), QPoint(109, 69)));
    ASSERT_EQ(spy.count(), 1);
    // Only two bits of the detail are tested, so further bits may be set without failing the test.
    EXPECT_TRUE(notices().first().second & 0x2000);
    EXPECT_TRUE(notices().first().second & 0x40);
}

TEST_F(AppliersTest, RecordsGoToTheSenderNotTheSelection)
{
    ApplyWindowData applier;
    QList<StateModel::StitchingWindow> list;
    StateModel::StitchingWindow w;
    w.setWindowNum(1);
    w.setSwitch(false);
    list.append(w);
    // Both devices get the same closed window 1, so the record would match on either one and only
    // the sender decides where it lands.
    sceneOf(other)->setWindowsList(list);
    sceneOf(device)->setWindowsList(list);

    auto recs = records<ReplyParse::window_data_t>({Pushed(48).u8(1, 1).u32(5, 777)});
    ReplyParse::windows_data_t block{};
    block.ucwindow_count = 1;
    block.windows = recs.data();
    applier.setSender(other);
    EXPECT_TRUE(applier.applyData(&block));
    applier.setSender(std::nullopt);
    QList<StateModel::StitchingWindow> mine, theirs;
    sceneOf(device)->getWindowsList(mine);
    sceneOf(other)->getWindowsList(theirs);
    EXPECT_EQ(theirs.first().getLocation().x(), 777);
    // The record leaves byte 0 at 0xFF and the window was closed before, so being listed in the
    // block is enough to open it.
    EXPECT_TRUE(theirs.first().getSwitch());
    EXPECT_NE(mine.first().getLocation().x(), 777);
}

TEST_F(AppliersTest, InputColourByInputOrPositionAndGammaInHundredths)
{
    QList<StateModel::InputSourceImageQuality> list;
    // Four entries of type 1, numbered 0 to 3 in list order, so number and position agree and an
    // entry can be reached either way.
    for (int i = 0; i < 4; ++i) {
        StateModel::InputSourceImageQuality q;
        q.setInputType(1);
        q.setSourceNo(i);
        q.setSignalGroupNo(0);
        list.append(q);
    }
    controlOf(device)->setInputColorList(list);
    // Byte 0 of 0x12 selects type 1, number 2, even though byte 11 is 0. When byte 0 is 0xFF, byte
    // 11 selects the entry by its position instead: 3 is the last of the four, and 9 matches
    // nothing.
    auto recs = records<ReplyParse::input_color_t>(
        {Pushed(20).u8(0, 0x12).u8(11, 0).u16(17, 150), // input type 1 number 2
         Pushed(20).u8(0, 0xFF).u8(11, 3).u8(1, 40),   // by position 3
         Pushed(20).u8(0, 0xFF).u8(11, 9).u8(1, 90)}); // position beyond the list: skipped
    ReplyParse::inputs_color_t block{};
    block.ucwindow_max_count = 3;
    block.pitem_list = recs.data();
    ApplyInputColorData applier;
    EXPECT_TRUE(applier.applyData(&block));
    const auto stored = controlOf(device)->getInputColorList();
    StateModel::ImageQualityAdjustment q2, q3;
    const_cast<StateModel::InputSourceImageQuality &>(stored.at(2)).getImageQuality(q2);
    const_cast<StateModel::InputSourceImageQuality &>(stored.at(3)).getImageQuality(q3);
    // 150 hundredths are stored as 150 / 100 = 1.5.
    EXPECT_DOUBLE_EQ(q2.getGamma(), 1.5);
    EXPECT_EQ(q3.getBright(), 40);
    // Two entries changed and one record was skipped, but the block as a whole is announced once.
    EXPECT_EQ(notices(), (QList<QPair<int, int>>{{32, 0}}));
}

TEST_F(AppliersTest, OsdCropMoveKeepsItsSize)
{
    StateModel::ImageControlData layer;
    layer.setOsdNo(3);
    layer.setCropArea(QRect(0, 0, 200, 100));
    sceneOf(device)->setOsdControlDataList({layer});
    Pushed r(64);
    // Byte 63 names layer 3 and the value at offset 49 is the new left edge of the crop. Width and
    // height stay undelivered.
    r.u8(63, 3).u16(49, 10);
    ReplyParse::osds_control_data_t block{};
    block.uctype = 0;
    block.uccount = 1;
    block.pitem_list = r.bytes.data();
    ApplyOsdData applier;
    EXPECT_TRUE(applier.applyData(&block));
    const StateModel::ImageControlData stored = sceneOf(device)->getOsdControlDataList().first();
    EXPECT_EQ(stored.startCropX(), 10);
    // Moving only the left edge of a QRect keeps its right edge, which would shrink the width from
    // 200 to 190. The crop has to be shifted as a whole to keep 200.
    EXPECT_EQ(stored.cropWidth(), 200);
    EXPECT_EQ(notices(), (QList<QPair<int, int>>{{46, 0}}));
}

TEST_F(AppliersTest, OsdRecordsApplyInRecordOrderAndCountAsChangesEvenWithTheStoredValues)
{
    struct Case
    {
        const char *what;
        int kind;
        std::vector<Pushed> items;
        bool on;
        int imageNo;
    };
    // In the second case the first record switches layer 3 off and gives it image 9, and the
    // second record only switches it on. Applied in order this ends as on with image 9; in reverse
    // order the layer would end up off. Image 9 also shows that the second record leaves
    // undelivered fields alone.
    const std::vector<Case> cases = {
        {"the stored values again, on a logo layer", 3, {Pushed(64).u8(0, 1).u8(1, 4).u8(63, 3)}, true, 7},
        {"two records for layer 3, in record order",
         0,
         {Pushed(64).u8(0, 0).u8(3, 9).u8(63, 3), Pushed(64).u8(0, 1).u8(63, 3)},
         true,
         9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QList<StateModel::ImageControlData> layers;
        for (int number : {1, 2, 3}) {
            StateModel::ImageControlData layer;
            layer.setOsdNo(number);
            // Layer 3 starts on, with priority 4 and image 7, which are the values the first case
            // sends or expects back. Layers 1 and 2 keep their defaults, so a record applied to
            // the wrong layer shows up.
            if (number == 3) {
                layer.setOsdSwitch(true);
                layer.setOsdPriority(4);
                layer.setImageNo(7);
            }
            layers.append(layer);
        }
        StateModel::DeviceScenesData *scene = sceneOf(device);
        // Both lists get the same layers, so each case starts alike whichever list its kind
        // selects.
        scene->setOsdControlDataList(layers);
        scene->setLogoControlDataList(layers);
        // Cleared beforehand, so finding it set afterwards proves that the push marked the scene
        // as available, even when it brought only values already stored.
        scene->setIsAvailable(false);
        spy.clear();
        // The records are joined without gaps, 64 bytes each, because the block carries a plain
        // byte pointer and a count.
        std::vector<uint8_t> items;
        for (const Pushed &p : c.items)
            items.insert(items.end(), p.bytes.begin(), p.bytes.end());
        ReplyParse::osds_control_data_t block{};
        block.uctype = uint8_t(c.kind);
        block.uccount = uint8_t(c.items.size());
        block.pitem_list = items.data();
        ApplyOsdData applier;
        EXPECT_TRUE(applier.applyData(&block));
        // Kind 3 is stored in the logo list; the other kind used here, 0, goes to the OSD list.
        const QList<StateModel::ImageControlData> stored =
            c.kind == 3 ? scene->getLogoControlDataList() : scene->getOsdControlDataList();
        ASSERT_EQ(stored.size(), 3);
        EXPECT_EQ(stored.at(2).osdSwitch(), c.on);
        EXPECT_EQ(stored.at(2).osdPriority(), 4);
        EXPECT_EQ(stored.at(2).imageNo(), c.imageNo);
        EXPECT_FALSE(stored.at(0).osdSwitch());
        EXPECT_TRUE(scene->getIsAvailable());
        EXPECT_EQ(notices(), (QList<QPair<int, int>>{{46, c.kind}}));
    }

    // A clone push without records leaves the clone list and announces nothing.
    StateModel::WindowCloneInfo clone;
    // Gives the clone a recognisable window number, so the checks below can tell an untouched list
    // from one that was rebuilt with a single default entry.
    clone.setOrgWindowId(2);
    sceneOf(device)->setWindowCloneInfoList({clone});
    spy.clear();
    ReplyParse::windowclones_data_t none{};
    ApplyWindowCloneData cloneApplier;
    EXPECT_TRUE(cloneApplier.applyData(&none));
    ASSERT_EQ(sceneOf(device)->getWindowCloneInfoList().size(), 1);
    EXPECT_EQ(sceneOf(device)->getWindowCloneInfoList().first().orgWindowId(), 2);
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(AppliersTest, OsdRecordsLogTheirWalkTextRecordsDoNot)
{
    QList<StateModel::ImageControlData> layers;
    for (int number : {1, 2, 3}) {
        StateModel::ImageControlData layer;
        layer.setOsdNo(number);
        layers.append(layer);
    }
    sceneOf(device)->setOsdControlDataList(layers);
    sceneOf(device)->setTextControlDataList(layers);
    // The expected messages in full. The walk for layer 2 compares layers 1 and 2 and stops at the
    // match, so layer 3 is not logged. The walk for layer 9 passes all three layers without a
    // match and ends with bRefresh false. The comparison is exact, so a change to the wording,
    // number or order of the messages fails the test.
    const QStringList walk{
        "ApplyOsdDataPrivate::applyData imageControlInfolist size 3",
        "ApplyOsdDataPrivate::applyData iter->osdNo() 1",
        "posd_control_data->ucosd_no 2",
        "ApplyOsdDataPrivate::applyData iter->osdNo() 2",
        "posd_control_data->ucosd_no 2",
        "ApplyOsdDataPrivate::applyData bRefresh true",
        "ApplyOsdDataPrivate::applyData imageControlInfolist size 3",
        "ApplyOsdDataPrivate::applyData iter->osdNo() 1",
        "posd_control_data->ucosd_no 9",
        "ApplyOsdDataPrivate::applyData iter->osdNo() 2",
        "posd_control_data->ucosd_no 9",
        "ApplyOsdDataPrivate::applyData iter->osdNo() 3",
        "posd_control_data->ucosd_no 9",
        "ApplyOsdDataPrivate::applyData bRefresh false",
    };
    struct Case
    {
        int kind;
        int size;
        QStringList lines;
    };
    // Kind 0 uses records of 64 bytes and logs its walk; kind 1 uses records of 48 bytes and must
    // log nothing.
    const Case cases[] = {{0, 64, walk}, {1, 48, {}}};
    for (const Case &c : cases) {
        // Layer 2 gets its switch; layer 9 is not in the list.
        std::vector<uint8_t> items = Pushed(c.size).u8(0, 1).u8(c.size - 1, 2).bytes;
        // In both layouts the layer number is the last byte of the record, hence size - 1: offset
        // 63 for 64 bytes and 47 for 48.
        const std::vector<uint8_t> second = Pushed(c.size).u8(0, 1).u8(c.size - 1, 9).bytes;
        items.insert(items.end(), second.begin(), second.end());
        ReplyParse::osds_control_data_t block{};
        block.uctype = uint8_t(c.kind);
        block.uccount = 2;
        block.pitem_list = items.data();
        // Created anew for each case just before the applier runs, so it holds the messages of
        // that case alone.
        logcapture::QtMessageCapture capture;
        ApplyOsdData applier;
        EXPECT_TRUE(applier.applyData(&block));
        EXPECT_EQ(capture.messages(), c.lines) << "kind " << c.kind;
    }
}

TEST_F(AppliersTest, CloneMirrorSideFollowsTheSourceWindow)
{
    struct Case
    {
        int sourceX; // -1: no source window
        int mode;
        int expected;
    };
    // The clone is always placed at x = 500. A source at 100 lies to its left, which gives a right
    // mirror, and a source at 800 lies to its right, which gives a left mirror. Without a source
    // window the side falls back to right. Mode 0 is a plain copy whatever the positions are.
    const Case cases[] = {{100, 1, CommonType::EM_WINDOW_CLONE_MIRROR_RIGHT},
                          {800, 1, CommonType::EM_WINDOW_CLONE_MIRROR_LEFT},
                          {-1, 1, CommonType::EM_WINDOW_CLONE_MIRROR_RIGHT},
                          {800, 0, CommonType::EM_WINDOW_CLONE_COPY}};
    for (const Case &c : cases) {
        QList<StateModel::StitchingWindow> list;
        if (c.sourceX >= 0) {
            StateModel::StitchingWindow w;
            w.setWindowNum(2);
            w.setX(c.sourceX);
            list.append(w);
        }
        // An x of -1 leaves the list empty, so this call also removes the source window of the
        // case before.
        sceneOf(device)->setWindowsList(list);
        auto recs = records<ReplyParse::windoclone_data_t>({Pushed(32).u8(0, 2).u8(1, c.mode).u32(3, 500)});
        ReplyParse::windowclones_data_t block{};
        block.ucwindow_count = 1;
        block.pitem_list = recs.data();
        ApplyWindowCloneData applier;
        EXPECT_TRUE(applier.applyData(&block));
        const auto clones = sceneOf(device)->getWindowCloneInfoList();
        // The loop resets the windows but not the clones, so a size of 1 also shows that pushing
        // the same clone again does not append another.
        ASSERT_EQ(clones.size(), 1);
        EXPECT_EQ(clones.first().cloneType(), c.expected) << c.sourceX << " mode " << c.mode;
    }
}

TEST_F(AppliersTest, InputInfoFrameRatesAndWhichNoticeGoesOut)
{
    QList<StateModel::InputPropertyData> inputs;
    StateModel::InputPropertyData input;
    StateModel::InputInfo info;
    info.setInputType(1);
    info.setInputSourceNo(0);
    // Input type 1, number 0, group 0 is what the records below address with 0x10 in byte 0 and 0
    // in byte 21.
    info.setGroupNo(0);
    input.setInputInfo(info);
    inputs.append(input);
    struct Case
    {
        Pushed record;
        int rate; // -1: unchanged
        int notice;
    };
    // The value at offset 7 is a frame period in microseconds: 1000000 / 16667 is about 59.999 and
    // gives 60, and 1000000 / 16949 is about 59.0005 and gives 59. For 16808 the quotient is about
    // 59.4955, which rounds to 59.50 and then to 60, while cutting it to 59.49 would give 59. A
    // period of 0 is not divided by and counts as no rate. Records with a usable rate announce 14,
    // the others 13.
    const Case cases[] = {
        {Pushed(32).u8(0, 0x10).u8(21, 0).u16(7, 16667), 60, 14},
        {Pushed(32).u8(0, 0x10).u8(21, 0).u16(7, 16949), 59, 14},
        // 59.9955 is written as 60.00; cutting it at two decimals gave 59.
        {Pushed(32).u8(0, 0x10).u8(21, 0).u16(7, 16808), 60, 14},
        {Pushed(32).u8(0, 0x10).u8(21, 0).u16(7, 0).u8(2, 1), -1, 13},
        {Pushed(32).u8(0, 0x10).u8(21, 0).u8(2, 1), -1, 13},
    };
    for (const Case &c : cases) {
        // Puts the original inputs back, so a rate stored by one case cannot satisfy the next.
        controlOf(device)->setInputResolution(inputs);
        spy.clear();
        auto recs = records<ReplyParse::input_info_t>({c.record});
        ReplyParse::input_info_data_t block{};
        block.uncount = 1;
        block.pitem_list = recs.data();
        ApplyInputInfoData applier;
        applier.applyData(&block);
        QList<StateModel::InputPropertyData> stored;
        controlOf(device)->getInputResolution(stored);
        if (c.rate >= 0) {
            EXPECT_EQ(stored.first().getEDIDData().getframerateCount(), c.rate);
        }
        // Exactly one notice goes out per push, so a record with a rate does not announce 13 as
        // well.
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(notices().first().first, c.notice);
    }
}

TEST_F(AppliersTest, ScreenIsSilentWhenUnchangedAndPadsUpToTheOutputNumber)
{
    StateModel::OutputMosaicInfo mosaic;
    mosaic.setScreenCount(1);
    mosaic.setRow(1);
    mosaic.setColumn(2);
    QList<StateModel::OutputInfo> outputs;
    // Two outputs of 1920 by 1080 side by side, at x = 0 and x = 1920.
    for (int i = 0; i < 2; ++i) {
        StateModel::OutputInfo o;
        o.setLocation(QPoint(i * 1920, 0));
        o.setSize(QSize(1920, 1080));
        outputs.append(o);
    }
    mosaic.setOutputInfoList(outputs);
    controlOf(device)->setOutputMosaicInfo(mosaic);

    // Repeats the second output exactly: x 1920, y 0, 1920 by 1080. Byte 12 is the output number
    // counted from 0, so 1 means the second entry.
    auto same = records<ReplyParse::output_info_t>({Pushed(13).u32(0, 1920).u32(4, 0).u16(8, 1920).u16(10, 1080).u8(12, 1)});
    Pushed head(16);
    head.u8(0, 1).u8(1, 1).u8(2, 2).u8(3, 0);
    ReplyParse::screen_data_t block{};
    // The copy overwrites the first 16 bytes of the block, so the count and the record pointer are
    // set after it. The header bytes 1, 1 and 2 repeat the stored screen count, row and column,
    // which leaves nothing changed.
    std::memcpy(&block, head.bytes.data(), 16);
    block.ucoutput_count = 1;
    block.pitem_list = same.data();
    ApplyScreenData applier;
    EXPECT_FALSE(applier.applyData(&block));
    EXPECT_TRUE(notices().isEmpty());

    // Output 4 of a list of 2: outputs 2 and 3 are padded, 4 keeps its number; an
    // output beyond the limit is ignored.
    auto far = records<ReplyParse::output_info_t>(
        {Pushed(13).u32(0, 100).u8(12, 4), Pushed(13).u32(0, 100).u8(12, MaxPushedOutputs)});
    // The count has to follow the new list, as the block carries no other length.
    block.ucoutput_count = 2;
    block.pitem_list = far.data();
    EXPECT_TRUE(applier.applyData(&block));
    StateModel::OutputMosaicInfo stored, pgm;
    controlOf(device)->getOutputMosaicInfo(stored);
    controlOf(device)->getOutputMosaicInfoPGM(pgm);
    QList<StateModel::OutputInfo> list, pgmList;
    stored.getOutputInfoList(list);
    pgm.getOutputInfoList(pgmList);
    // Output number 4 counts from 0, so it needs five entries. The limit is exclusive: a record
    // numbered MaxPushedOutputs itself is ignored and does not lengthen the list.
    ASSERT_EQ(list.size(), 5);
    EXPECT_EQ(list.at(4).getLocation().x(), 100);
    // The program bus is extended together with the preview bus, so both lists keep the same
    // length.
    EXPECT_EQ(pgmList.size(), 5);
    EXPECT_EQ(notices(), (QList<QPair<int, int>>{{19, 0}}));
    // The same push again changes nothing.
    spy.clear();
    // The block still points to the same two records. The padding is in place by now and output 4
    // already has its x, so neither counts as a change.
    EXPECT_FALSE(applier.applyData(&block));
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(AppliersTest, AuxWindowsInsertInOrderOnlyFromCompleteRecords)
{
    QList<StateModel::TeleprompterInfo> list;
    // The gap between 1 and 5 lets the test tell insertion by number from appending.
    for (int n : {1, 5}) {
        StateModel::TeleprompterInfo aux;
        aux.setIWindowNumber(n);
        list.append(aux);
    }
    sceneOf(device)->setAuxInfoList(list);
    // The two records differ in their number and in offset 13: the first delivers a width of 640,
    // the second leaves it out. That single missing field is enough to keep window 4 from being
    // created.
    auto recs = records<ReplyParse::aux_param_t>(
        {Pushed(48).u8(0, 1).u8(1, 3).u8(2, 0).u8(4, 0x10).u32(5, 0).u32(9, 0).u32(13, 640).u32(17, 360),
         Pushed(48).u8(0, 1).u8(1, 4).u8(2, 0).u8(4, 0x10).u32(5, 0).u32(9, 0).u32(17, 360)});
    ReplyParse::auxs_param_t block{};
    block.uc_aux_count = 2;
    block.pitem_list = recs.data();
    ApplyAuxData applier;
    EXPECT_TRUE(applier.applyData(&block));
    QList<int> numbers;
    for (const auto &aux : sceneOf(device)->getAuxInfoList())
        numbers.append(aux.getiWindowNumber());
    // Window 3 sits between 1 and 5, and window 4 is absent.
    EXPECT_EQ(numbers, (QList<int>{1, 3, 5}));
    EXPECT_EQ(notices(), (QList<QPair<int, int>>{{47, 0}}));
}

// Each pushed global block applies every delivered field and announces once, with the
// code of the last field applied. Before, a field equal to the stored value was
// dropped and each changed field had a notice of its own: a take from the device's
// panel after the desktop stored the same take type never reached the take handler.
TEST_F(AppliersTest, GlobalBlockAppliesEveryDeliveredFieldAndAnnouncesTheLastCode)
{
    struct Case
    {
        const char *name;
        Pushed block;
        QList<QPair<int, int>> before; // what the old applier announced
        QList<QPair<int, int>> now;
    };
    // The desktop's own TAKE stored take type 1 before these blocks arrive.
    StateModel::GlobalInfo stored;
    controlOf(device)->getGlobalInfo(stored);
    // Only the take type is changed on a copy of the stored data, which is then written back
    // whole.
    stored.setTakeCmdType(TakeCmdType(1));
    controlOf(device)->setGlobalInfo(stored);
    // The cases run in this order on one device and build on each other. In the address case 192,
    // 168, 0 and 10 make the address, 150 hundredths make a switch time of 1.5, and byte 24 stays
    // undelivered, so the gateway has only three of its four parts. Address and switch time are
    // both applied, but only the later code, 20, is announced.
    const Case cases[] = {
        {"take of the stored type", Pushed(150).u8(45, 1), {}, {{10, 4}}},
        {"the same take again", Pushed(150).u8(45, 1), {}, {{10, 4}}},
        {"channel effect and take level", Pushed(150).u8(1, 3).u8(46, 20), {{10, 2}, {10, 25}}, {{10, 25}}},
        {"genlock switch only", Pushed(150).u8(42, 1), {{10, 1}}, {{10, 1}}},
        {"address, gateway without its third part, switch time",
         Pushed(150).u16(6, 192).u16(8, 168).u16(10, 0).u16(12, 10).u8(22, 10).u8(23, 0).u8(25, 1).u16(48, 150),
         {{10, 31}, {10, 20}},
         {{10, 20}}},
        {"test pattern", Pushed(150).u8(5, 3), {{10, 15}}, {{10, 15}}},
        {"nothing delivered", Pushed(150), {}, {}},
    };
    ApplyGlobalData applier;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        spy.clear();
        Pushed block = c.block;
        // The return value tells whether the block delivered anything, not whether a stored value
        // changed: a repeated take returns true, and a block of nothing but 0xFF returns false.
        EXPECT_EQ(applier.applyData(block.bytes.data()), !c.now.isEmpty());
        EXPECT_EQ(notices(), c.now);
    }
    // Read once after all cases, so these checks also show that later blocks left the fields of
    // earlier ones alone.
    StateModel::GlobalInfo global;
    controlOf(device)->getGlobalInfo(global);
    StateModel::NetParamter net;
    controlOf(device)->getNetParamter(net);
    EXPECT_EQ(int(global.getTakeCmdType()), 1);
    EXPECT_EQ(global.getChannelEffect(), 3);
    EXPECT_EQ(global.getTakeLevel(), 20);
    EXPECT_TRUE(global.getIsEnableGenLock());
    EXPECT_DOUBLE_EQ(global.getChannelSwitchTime(), 1.5);
    EXPECT_EQ(global.getTestModel(), (StateModel::TestPattern{3, 6}));
    EXPECT_EQ(net.getIP().toString(), QStringLiteral("192.168.0.10"));
    // This is the address that would result if the undelivered 0xFF were taken as the third part.
    EXPECT_NE(net.getGateway().toString(), QStringLiteral("10.0.255.1"));

    // An IP part above 255 is no octet: the invalid address the device sent is stored.
    spy.clear();
    // The temporary record lives until the end of the full expression, so its data pointer is
    // valid throughout the call.
    EXPECT_TRUE(applier.applyData(Pushed(150).u16(6, 300).u16(8, 1).u16(10, 1).u16(12, 1).bytes.data()));
    controlOf(device)->getNetParamter(net);
    // 300 does not fit an octet, so the address becomes null and replaces 192.168.0.10. The change
    // is still announced as an address change.
    EXPECT_TRUE(net.getIP().isNull());
    EXPECT_EQ(notices(), (QList<QPair<int, int>>{{10, 31}}));
}

TEST_F(AppliersTest, OutputResolutionReachesBothBusesAndPresetControlIds)
{
    ApplyOutputResolutionData output;
    Pushed none(9);
    // Nothing delivered, so nothing is applied and the call returns false.
    EXPECT_FALSE(output.applyData(none.bytes.data()));
    Pushed rate(9);
    rate.u16(7, 6000);
    EXPECT_TRUE(output.applyData(rate.bytes.data()));
    StateModel::OutputMosaicInfo pvw, pgm;
    controlOf(device)->getOutputMosaicInfo(pvw);
    controlOf(device)->getOutputMosaicInfoPGM(pgm);
    // The rate is stored as sent, 6000, without conversion, and one push sets it on both buses.
    EXPECT_EQ(pvw.getOutputResolution().getFramerate(), 6000);
    EXPECT_EQ(pgm.getOutputResolution().getFramerate(), 6000);

    spy.clear();
    ApplyPresetControlData presets;
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    // Byte 4 is the type that makes the id in byte 5 count as a preset to clear, so 5 is stored.
    EXPECT_TRUE(presets.applyData(Pushed(6).u8(4, 2).u8(5, 5).bytes.data()));
    EXPECT_EQ(scenes->getClearPresetId(), 5);
    EXPECT_TRUE(presets.applyData(Pushed(6).u8(0, 3).bytes.data()));
    EXPECT_TRUE(presets.applyData(Pushed(6).u8(5, 7).bytes.data())); // clear id without its type
    EXPECT_EQ(scenes->getClearPresetId(), 5);
    // Three pushes but two notices: the id without its type is accepted with true, yet it neither
    // replaces the stored 5 nor is announced.
    EXPECT_EQ(notices(), (QList<QPair<int, int>>{{54, 4}, {54, 0}}));
}

} // namespace
