// Preset files as an operator exports and imports them: the container's bytes, the
// export rules, and what an offline import puts into the scenes model.

#include "presetfiletestsupport.h"

#include <audioinfo.h>
#include <imagefiledata.h>
#include <mvrdatainfo.h>
#include <orincommontransform.h>
#include <outputinfo.h>
#include <outputmosaicinfo.h>
#include <resultmodel.h>
#include <scenesnamedata.h>
#include <stitchingwindow.h>
#include <t3dinfo.h>

#include <QSignalSpy>
#include <QtEndian>

using namespace PresetFileTest;
using PresetContainer::Reject;
using StateModel::DeviceBaseInfo;
using StateModel::DeviceScenesData;

namespace {

constexpr int kGoldenModel = 0x1234;
constexpr int kUtf8Model = 0x7504; // Kovra: UTF-8 names, priority offset 2
constexpr int kGbModel = 0x6202;   // WF7L: GB2312 names
constexpr int kWg9Model = 0x7107;
constexpr int kZw38Model = 0x6204;
// The block ids that the round trip test expects to survive an export and an import unchanged.
const QString kDecoded = QStringLiteral("0|1|2|3|4|5|6|7|13|14|15");

class PresetFile : public ::testing::Test
{
protected:
    void load(const QList<StateModelTest::Capability> &caps) { StateModelTest::resetModels(caps); }
    // Runs after a failed assertion as well, so a broken test leaves no selection or scenes
    // behind.
    ~PresetFile() override { clearModels(); }

    // Returns a reference into the scenes model, so a test can prepare a preset in place and see
    // what an import wrote to it.
    DeviceScenesData &preset(const DeviceBaseInfo &dev, int n) { return (*presetsOf(dev))[n]; }

    static void name(DeviceScenesData &scene, const QString &text)
    {
        StateModel::ScenesNameData n;
        n.setRename(text);
        scene.setRenameScenes(n);
    }

    // The top edge depends on the number, so windows with different numbers also differ in
    // position: window 5 starts at y 25.
    static StateModel::StitchingWindow window(int number, bool on, int x = 0)
    {
        StateModel::StitchingWindow w;
        w.setWindowNum(number);
        w.setSwitch(on);
        w.setLocation(QPoint(x, 20 + number));
        w.setSize(QSize(640, 360));
        return w;
    }

    // Cuts one block out of a container. The result is empty both when the container is rejected
    // and when it has no such block.
    static QByteArray blockIn(const QByteArray &container, int id)
    {
        PresetContainer::Parsed p;
        DeviceBaseInfo any;
        // Model and version are taken from the container's own header, low byte of the model
        // first, so that the parser's device checks pass whichever device is selected. Bytes 2 and
        // 4 give version 2.4.
        any.setDevModelID(qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(container.constData()) + 13));
        any.setProtolVersion(uchar(container.at(15)) + uchar(container.at(16)) / 10.0);
        if (PresetContainer::parse(container, any, &p) != Reject::None)
            return QByteArray();
        for (const FUNC_DESC_INFO_TI &e : p.entries)
            if (e.functionId == id)
                return PresetContainer::blockOf(p, e);
        return QByteArray();
    }
};

} // namespace

TEST_F(PresetFile, TheWorkedExampleIsFiveHundredTwentyThreeBytesByteForByte)
{
    load({capability(QStringLiteral("2.4"), kGoldenModel, QStringLiteral("0"))});
    const DeviceBaseInfo dev = selectDevice(kGoldenModel, 2.4, false, 2);
    preset(dev, 0).setIsAvailable(true);
    name(preset(dev, 0), QStringLiteral("abc"));

    const QMap<int, QByteArray> files = ExportPresets::getInstance()->get_Default_ScenceData();
    ASSERT_EQ(files.keys(), QList<int>({0, 1}));
    // The header starts with the body length, 0x010B = 267, which with the 256 header bytes makes
    // 523. Bytes 8 and 9 hold the checksum of the body, byte 10 the marker, byte 11 the kind,
    // bytes 13 and 14 the model and bytes 15 and 16 the version.
    QByteArray expected = bytes({0x0B, 0x01, 0, 0, 0, 0, 0, 0, 0x93, 0x56, 0xA8, 0x00, 0x00, 0x34, 0x12, 0x02, 0x04});
    expected += QByteArray(256 - 17, '\0');
    // The function map: a two-byte length of 9, then one entry of 9 bytes with the id 0, the
    // block's offset 11 and its length 256. The offset counts from the start of the body, and 11
    // is the size of this map.
    expected += bytes({0x09, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00});
    // The name block has a fixed size of 256: a length byte, the text, then zeros.
    expected += bytes({0x03, 0x61, 0x62, 0x63}) + QByteArray(252, '\0');
    ASSERT_EQ(expected.size(), 523);
    EXPECT_EQ(files.value(0).toHex(' '), expected.toHex(' '));
    // The unavailable preset is 256 zeros, which no reader accepts.
    EXPECT_EQ(files.value(1), QByteArray(256, '\0'));
    EXPECT_EQ(PresetContainer::parse(files.value(1), dev), Reject::Marker);
    EXPECT_EQ(PresetContainer::parse(files.value(0), dev), Reject::None);
}

TEST_F(PresetFile, OneRowPerBlockLayout)
{
    load({capability(QStringLiteral("3.0"), kUtf8Model, kDecoded),
          capability(QStringLiteral("2.0"), kGbModel, QStringLiteral("0"))});
    const DeviceBaseInfo dev = selectDevice(kUtf8Model, 3.0, false);
    ExportPresets *ex = ExportPresets::getInstance();
    DeviceScenesData scene;

    // 3D: delay 10 -> 1250 in three bytes; on, eye first, front/back source.
    StateModel::t3DInfo d3;
    d3.set3DSwitch(true);
    d3.setEyeFirst(StateModel::t3DInfo::EYE_FIRST_DEFAULT);
    d3.setSourceType(StateModel::t3DInfo::SOURCE_FRONT_BACK);
    d3.setRightEyePosition(0x0102);
    d3.setRightEyePositionBottom(0x0304);
    d3.setThirdEmitter(true);
    d3.setSignalDelayTime(10);
    scene.set3DInfo(d3);
    // Multi-byte values are stored low byte first, so position 0x0102 appears as 2, 1 and the
    // delay of 1250, which is 0x04E2, as E2 04 00.
    EXPECT_EQ(ex->Create3DData(scene), bytes({0xA8, 0x32, 0x18, 0x02, 0x01, 0x04, 0x03, 1, 0xE2, 0x04, 0x00}));

    // Gamma x 100, rounded, its low 16 bits: a negative one reads back as it was.
    const struct {
        double gamma;
        // 0.57 x 100 falls just below 57 in floating point, so cutting instead of rounding would
        // store 56. 700 gives 70000, which does not fit in 16 bits and is stored as 4464 (0x1170).
        QByteArray stored;
    } gammas[] = {{2.3, bytes({0xE6, 0x00})}, {2.2, bytes({0xDC, 0x00})}, {0.57, bytes({0x39, 0x00})},
                  {-0.5, bytes({0xCE, 0xFF})}, {700.0, bytes({0x70, 0x11})}};
    for (const auto &g : gammas) {
        StateModel::ImageQualityAdjustment q;
        q.setGamma(g.gamma);
        q.setHue(-30);
        QByteArray record;
        ExportPresets::imageOutputQualityAdjustmentToBytes(q, record, 4);
        EXPECT_EQ(record.mid(18, 2), g.stored) << g.gamma;
        EXPECT_EQ(record.mid(5, 2), bytes({0xE2, 0xFF})) << "hue is signed";
        EXPECT_EQ(record.at(0), 4);
        // Reads the record back through the window quality decoder, which has to take the two
        // gamma bytes as signed: 0xFFCE is -50 and so -0.5.
        if (g.gamma < 0) {
            StateModel::WindowImageQualityData window;
            OrinCommonTransform::bytesToImageWindowQualityAdjustment(&window, record);
            StateModel::ImageQualityAdjustment back;
            window.getImageQuality(back);
            EXPECT_DOUBLE_EQ(back.getGamma(), g.gamma);
        }
    }

    // Names: empty -> 256 zeros; 300 UTF-8 bytes -> 255; cut on a character boundary.
    name(scene, QString());
    EXPECT_EQ(ex->CreatSenceNameData(scene), QByteArray(256, '\0'));
    name(scene, QString(300, QLatin1Char('x')));
    QByteArray block = ex->CreatSenceNameData(scene);
    EXPECT_EQ(uchar(block.at(0)), 255);
    // 254 letters plus a three-byte character make 257 bytes. Only one byte of that character
    // would fit under the limit of 255.
    name(scene, QString(254, QLatin1Char('x')) + QStringLiteral("中"));
    block = ex->CreatSenceNameData(scene);
    EXPECT_EQ(uchar(block.at(0)), 254) << "a split character is left out whole";
    EXPECT_EQ(block.size(), 256);

    // No open window: total 1; no crop record: 16 + 16 x windows, bytes 0 and 1 zero.
    EXPECT_EQ(ex->CreatWindowData(scene).left(2), bytes({1, 8}));
    block = ex->CreatWindowCropData(scene);
    EXPECT_EQ(block.size(), 16 + 16 * 8);
    EXPECT_EQ(block.left(2), bytes({0, 0}));
    // An empty layer list: count 0 and 64 zeros; input quality without entries: 0 bytes.
    EXPECT_EQ(ex->CreatOSDBKGTEXTData(scene, IMAGE_CONTROL_LOGO), QByteArray(65, '\0'));
    EXPECT_TRUE(ex->CreatInputQualityData(scene).isEmpty());
    // Audio: source, volume, one byte per input.
    StateModel::audioInfo audio;
    audio.setOutputAudio(3);
    audio.setOutputAudioVolume(80);
    audio.setInputAudio({1, 2});
    scene.setAudio(audio);
    EXPECT_EQ(ex->CreateAudioData(scene), bytes({3, 80, 1, 2}));
    // Version 3.0 gives bytes 3 and 0.
    int major = 0, minor = 0;
    PresetContainer::protocolBytes(3.0, &major, &minor);
    EXPECT_EQ(major * 10 + minor, 30);

    // GB2312 models: the name and a zero, both counted.
    const DeviceBaseInfo gb = selectDevice(kGbModel, 2.0, false);
    name(scene, QStringLiteral("中文ab"));
    block = ExportPresets::getInstance()->CreatSenceNameData(scene);
    // Two characters of two bytes, two letters and the closing zero give the count of 7.
    EXPECT_EQ(block.left(8), bytes({7, 0xD6, 0xD0, 0xCE, 0xC4, 'a', 'b', 0}));
    Q_UNUSED(gb)
}

TEST_F(PresetFile, WindowsAreFilledToTheLimitAndOnlyListedFunctionsAreWritten)
{
    load({capability(QStringLiteral("2.0"), kUtf8Model, QStringLiteral("0|1|5|12|20"), 8),
          capability(QStringLiteral("2.0"), kWg9Model, QStringLiteral("1"), 32)});
    DeviceBaseInfo dev = selectDevice(kUtf8Model, 2.0, false);
    DeviceScenesData scene;
    scene.setWindowsList({window(0, true), window(5, true), window(2, false)});
    ExportPresets *ex = ExportPresets::getInstance();
    QByteArray block = ex->CreatWindowData(scene);
    ASSERT_EQ(block.size(), 16 + 48 * 8);
    EXPECT_EQ(block.left(2), bytes({6, 8})) << "highest open window 5, plus 1";
    // Records 3 to 7 are filler: closed windows numbered by their position in the block. That
    // includes record 5, although the list already has an open window with that number.
    for (int i = 3; i < 8; ++i) {
        StateModel::StitchingWindow closed;
        closed.setWindowNum(i);
        closed.setSwitch(false);
        QByteArray record;
        OrinCommonTransform::windowInfoToByteData(closed, &record, OrinCommonTransform::KovraPriorityOffset);
        // Records are brought to exactly 48 bytes before comparing, padded with zeros or cut.
        EXPECT_EQ(block.mid(16 + 48 * i, 48), record.leftJustified(48, '\0', true)) << i;
    }
    // The Kovra offset reaches the records.
    QByteArray first;
    OrinCommonTransform::windowInfoToByteData(window(0, true), &first, 2);
    EXPECT_EQ(block.mid(16, 48), first.leftJustified(48, '\0', true));
    // Being listed is not enough: 12 and 20 are in the capability list but get no entry in the
    // map.
    EXPECT_EQ(ex->createFunctionMap(scene).keys(), QList<int>({0, 1, 5}));

    // WG9: limit 6 whatever the capability says; a longer list is kept whole.
    dev = selectDevice(kWg9Model, 2.0, false);
    // The same scene now gives another limit, because the limit follows the selected device and
    // not the scene.
    EXPECT_EQ(ex->CreatWindowData(scene).at(1), 6);
    QList<StateModel::StitchingWindow> ten;
    for (int i = 0; i < 10; ++i)
        ten << window(i, false);
    scene.setWindowsList(ten);
    // Ten windows exceed the limit of 6, yet all ten records are written: 16 + 480 = 496 bytes.
    EXPECT_EQ(ex->CreatWindowData(scene).size(), 16 + 48 * 10);
}

TEST_F(PresetFile, MalformedContainersAreRejectedAndChangeNothing)
{
    load({capability(QStringLiteral("2.0"), kUtf8Model, QStringLiteral("0|1"))});
    const DeviceBaseInfo dev = selectDevice(kUtf8Model, 2.0, false);
    preset(dev, 0).setIsAvailable(true);
    name(preset(dev, 0), QStringLiteral("good"));
    const QByteArray good = ExportPresets::getInstance()->get_Default_ScenceData().value(0);
    ASSERT_EQ(PresetContainer::parse(good, dev), Reject::None);

    // Copies the good container and overwrites bytes from the given position. The checksum covers
    // the body, which starts at 256, so it is renewed after a change there; otherwise a stale sum
    // could be the reason for the rejection instead of the patched field. Changes to the header
    // leave the sum valid.
    auto with = [&](int at, std::initializer_list<int> values, bool fixSum = true) {
        QByteArray c = good;
        int i = at;
        for (int v : values)
            c[i++] = char(v);
        if (fixSum && at >= 256) {
            const quint16 sum = PresetContainer::checksum(c.mid(256));
            c[8] = char(sum & 0xFF);
            c[9] = char(sum >> 8);
        }
        return c;
    };
    // Body positions follow the map: 256 holds its length, 256 + 3 the first entry's offset and
    // 256 + 7 that entry's length. The second entry starts 11 bytes into the body, so 256 + 16 is
    // its length, raised here to 4096, more than the whole body. A map length of 10 is not a
    // multiple of the 9-byte entry.
    const struct {
        const char *what;
        QByteArray container;
        int key;
        Reject reason;
    } cases[] = {
        {"empty", QByteArray(), 0, Reject::TooShort},
        {"truncated header", good.left(100), 0, Reject::TooShort},
        {"256 zeros", QByteArray(256, '\0'), 0, Reject::Marker},
        {"foreign marker", with(10, {0xA9}), 0, Reject::Marker},
        {"another model", with(13, {0x05}), 0, Reject::Model},
        {"another version", with(16, {0x04}), 0, Reject::Version},
        {"truncated body", good.left(good.size() - 1), 0, Reject::BodyLength},
        {"body length too large", with(0, {0xFF, 0xFF, 0xFF, 0x7F}), 0, Reject::BodyLength},
        {"map length 10", with(256, {10, 0}), 0, Reject::MapLength},
        {"map length past the body", with(256, {0xF7, 0xFF}), 0, Reject::MapLength},
        {"no entry", with(256, {0, 0}), 0, Reject::NoEntry},
        {"block before the blocks", with(256 + 3, {0, 0, 0, 0}), 0, Reject::EntryOutside},
        {"negative length", with(256 + 7, {0xFF, 0xFF, 0xFF, 0xFF}), 0, Reject::EntryOutside},
        {"huge length", with(256 + 7, {0xFF, 0xFF, 0xFF, 0x7F}), 0, Reject::EntryOutside},
        {"negative offset", with(256 + 3, {0x00, 0x00, 0x00, 0x80}), 0, Reject::EntryOutside},
        {"block past the body", with(256 + 16, {0x00, 0x10}), 0, Reject::EntryOutside},
        {"corrupt byte", with(300, {0x55}, false), 0, Reject::Checksum},
        {"PVW kind under a preset key", with(11, {2}), 0, Reject::Kind},
        {"preset kind under the PVW key", good, 1000, Reject::Kind},
        {"key past the presets", good, 300, Reject::Key},
        {"negative key", good, -1, Reject::Key},
    };
    // Connected before the loop so that the final count can show one signal for each refused
    // import and none from the plain check.
    QSignalSpy rejected(ImportPresets::getInstance(), &ImportPresets::signal_presetRejected);
    for (const auto &c : cases) {
        EXPECT_EQ(PresetContainer::check(c.container, c.key, 16, dev), c.reason) << c.what;
        preset(dev, 1).setIsAvailable(false);
        // Key 0 is replaced by 1 because preset 0 is already available. Preset 1 starts as
        // unavailable, so any change by a refused import would show there.
        EXPECT_FALSE(ImportPresets::getInstance()->analyticalData(c.container, c.key == 0 ? 1 : c.key)) << c.what;
        EXPECT_FALSE(preset(dev, 1).getIsAvailable()) << c.what;
    }
    EXPECT_EQ(rejected.count(), int(std::size(cases)));
}

TEST_F(PresetFile, ExportImportExportIsByteEqualForEveryDecodedBlock)
{
    load({capability(QStringLiteral("2.0"), kUtf8Model, kDecoded)});
    const DeviceBaseInfo dev = selectDevice(kUtf8Model, 2.0, false);
    DeviceScenesData &scene = preset(dev, 2);
    scene.setIsAvailable(true);
    name(scene, QStringLiteral("Lobby"));
    scene.setWindowsList({window(0, true, 100), window(1, true, 700)});
    StateModel::ImageQualityAdjustment q;
    q.setGamma(2.3);
    q.setBright(70);
    q.setHue(-12);
    StateModel::WindowImageQualityData wq;
    wq.setWindowsNo(0);
    wq.setImageQuality(q);
    scene.setWindowsQuality({wq});
    StateModel::ImageControlData osd;
    osd.setOsdSwitch(true);
    osd.setImageSource(1);
    osd.setOsdType(0);
    scene.setOsdControlDataList({osd});
    // Each layer gets its own type value, so a block decoded into the wrong layer would not export
    // the same bytes.
    StateModel::ImageControlData logo = osd;
    logo.setOsdType(3);
    scene.setLogoControlDataList({logo});
    StateModel::ImageControlData bkg = osd;
    bkg.setOsdType(4);
    scene.setBkgControlDataList({bkg});
    StateModel::TeleprompterInfo aux;
    aux.setBIsSwitch(true);
    aux.setIWindowNumber(1);
    aux.setWindowWidth(320);
    scene.setAuxInfoList({aux});
    StateModel::WindowCloneInfo clone;
    clone.setOrgWindowId(0);
    clone.setCloneType(CommonType::EM_WINDOW_CLONE_MIRROR_RIGHT);
    clone.setStartX(900);
    clone.setWidth(200);
    scene.setWindowCloneInfoList({clone});
    StateModel::FrmInputSourceCrop crop;
    crop.setIsSwitch(true);
    crop.setWindowNumber(1);
    crop.setSignalCount(2);
    scene.setInputSourceCrop({crop});

    const QByteArray first = ExportPresets::getInstance()->get_Default_ScenceData().value(2);
    ASSERT_GT(first.size(), 256);

    // Into another, empty preset of an offline device and out again.
    preset(dev, 2) = DeviceScenesData();
    QSignalSpy results(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed);
    ASSERT_TRUE(ImportPresets::getInstance()->release_Default_ScenceData({{2, first}}));
    EXPECT_EQ(results.count(), 1);
    EXPECT_EQ(preset(dev, 2).getRenameScenes().getRename(), QStringLiteral("Lobby"));
    EXPECT_EQ(preset(dev, 2).getTextControlDataList().size(), 1) << "the text block goes to the text layer";
    const QByteArray second = ExportPresets::getInstance()->get_Default_ScenceData().value(2);
    // Comparing block by block first makes a failure name the block. A block missing from both
    // files also compares equal here; the full comparison below adds the header and the map.
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 13, 14, 15})
        EXPECT_EQ(blockIn(second, id).toHex(' '), blockIn(first, id).toHex(' ')) << "block " << id;
    EXPECT_EQ(second, first);
}

TEST_F(PresetFile, OfflineImportPlacesByKindSkipsBlocksWithoutDecoderAndCommitsWhole)
{
    // 11, 16 and 19 are written by the exporter but have no decoder on import, so they test that
    // such blocks do not stop the rest.
    load({capability(QStringLiteral("2.0"), kUtf8Model, QStringLiteral("0|1|11|16|19"))});
    const DeviceBaseInfo dev = selectDevice(kUtf8Model, 2.0, false);
    ExportPresets *ex = ExportPresets::getInstance();
    DeviceScenesData source;
    source.setIsAvailable(true);
    name(source, QStringLiteral("PVW one"));
    source.setWindowsList({window(0, true), window(1, true), window(2, true)});
    const QByteArray pvw = ex->creatFileDta(ex->createFunctionMap(source), PresetContainer::KindPvw);

    QSignalSpy results(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed);
    ImportPresets *im = ImportPresets::getInstance();
    EXPECT_FALSE(im->analyticalData(pvw, 7)) << "a PVW container under a preset number";
    ASSERT_TRUE(im->analyticalData(pvw, PresetContainer::KeyPvw)) << "blocks 11, 16 and 19 are passed over";
    DeviceBaseInfo d = dev;
    // A PVW container goes into the separate PVW edit preset, not into one of the numbered
    // presets.
    DeviceScenesData *edit = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
        CommonType::em_DEVICEMODEL(OrinCommonTransform::getDeviceModel(d)), d, PRESET_EDIT_PVW);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->getRenameScenes().getRename(), QStringLiteral("PVW one"));
    EXPECT_EQ(edit->getWindowCount(), 3);
    // The spy was connected before both imports, so the refused one has added no result.
    ASSERT_EQ(results.count(), 1);

    // The window total of byte 0 decides, whatever byte 1 says, within the records the
    // block holds (no phantom windows); window i is numbered i.
    struct Case
    {
        int total;
        int countByte;
        int records;
        int windows;
    };
    // The window count is the smaller of the total and the records present: 200 with two records
    // gives 2.
    const Case cases[] = {
        {3, 8, 8, 3},
        {3, 1, 3, 3}, // byte 1 cut this to 1 window before
        {200, 2, 2, 2},
    };
    for (const Case &c : cases) {
        QByteArray windows(16 + 48 * c.records, '\0');
        windows[0] = char(c.total);
        windows[1] = char(c.countByte);
        // Only the switch byte is set and no record carries a number of its own, so the numbers
        // checked below must come from the position.
        for (int i = 0; i < c.records; ++i)
            windows[16 + 48 * i] = 1; // switched on
        const QByteArray container = PresetContainer::assemble({{1, windows}}, 0, dev);
        ASSERT_TRUE(im->analyticalData(container, 3));
        QList<StateModel::StitchingWindow> list;
        preset(dev, 3).getWindowsList(list);
        ASSERT_EQ(list.size(), c.windows) << c.total << "/" << c.countByte;
        for (int i = 0; i < list.size(); ++i)
            EXPECT_EQ(list.at(i).getWindowNum(), i);
    }
}

TEST_F(PresetFile, SplicedCropRulesLoseOneSignalAndNeverGoBelowZero)
{
    load({capability(QStringLiteral("2.0"), kZw38Model, QStringLiteral("2"))});
    const DeviceBaseInfo dev = selectDevice(kZw38Model, 2.0, false);
    // Each pair is the signal count in the file and the count expected after import: 5 becomes 4,
    // 1 becomes 0, and 0 stays 0 rather than turning into -1.
    for (const auto &row : {std::make_pair(0, 0), std::make_pair(1, 0), std::make_pair(5, 4)}) {
        // After the 16 header bytes each of the two windows takes 4 bytes plus 16 per signal. With
        // 5 signals that is 84 bytes per window and 184 in total.
        QByteArray block(16 + (16 * row.first + 4) * 2, '\0');
        block[0] = 2;
        block[1] = char(row.first);
        ASSERT_TRUE(ImportPresets::getInstance()->analyticalData(PresetContainer::assemble({{2, block}}, 0, dev), 1));
        QList<StateModel::FrmInputSourceCrop> crops;
        preset(dev, 1).getInputSourceCrop(crops);
        ASSERT_EQ(crops.size(), 2) << row.first;
        EXPECT_EQ(crops.at(1).getSignalCount(), row.second) << row.first;
        EXPECT_EQ(preset(dev, 1).getISourceCount(), row.second) << row.first;
    }
    // The loss is pinned: exporting the imported scene writes one signal less.
    EXPECT_EQ(ExportPresets::getInstance()->CreatWindowCropData(preset(dev, 1)).at(1), 4);
}

TEST_F(PresetFile, Gb2312NamesComeBackOnTheirModels)
{
    load({capability(QStringLiteral("2.0"), kGbModel, QStringLiteral("0"))});
    const DeviceBaseInfo dev = selectDevice(kGbModel, 2.0, false);
    preset(dev, 0).setIsAvailable(true);
    name(preset(dev, 0), QStringLiteral("大厅 A"));
    const QByteArray file = ExportPresets::getInstance()->get_Default_ScenceData().value(0);
    // Two characters of two bytes, the space, the letter and the closing zero make 7.
    EXPECT_EQ(blockIn(file, 0).left(8), bytes({7, 0xB4, 0xF3, 0xCC, 0xFC, 0x20, 0x41, 0x00}));
    // Without this the name set above would still be in the model, and the last check would pass
    // even if the import wrote nothing.
    preset(dev, 0) = DeviceScenesData();
    ASSERT_TRUE(ImportPresets::getInstance()->analyticalData(file, 0));
    EXPECT_EQ(preset(dev, 0).getRenameScenes().getRename(), QStringLiteral("大厅 A"));
}
