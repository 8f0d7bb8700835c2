// The 2.x preset store and preset names: what a refresh reads from a device's store
// into the scenes model, the copy command, and the names an operator gives presets.

#include "globaltestsupport.h"
#include "presetstore.h"

#include <devicecontrollerpresetdata.h>
#include <devicecontrollerpresetrename.h>
#include <devicecontrollerrenamescenes.h>
#include <orincommontransform.h>
#include <presetnames.h>
#include <scenesnamedata.h>
#include <t3dinfo.h>

using namespace DevControlTest;
using namespace GlobalTest;
using LumeoTest::FakeZelServerProxy;
using LumeoTest::ImageKey;
using LumeoTest::RegisterImageResponder;
using StateModel::DeviceBaseInfo;

namespace {

// The model decides how a name is encoded: kModel's names are GB2312 with a counted closing zero,
// this one's are UTF-8 without it.
constexpr int kUtf8Model = 0x7504; // not one of the GB2312 models

// The fixture ties three things to one address: dev, the register image under ImageKey COM1/2, and
// the scenes model's map for dev. A test fills the image through store, calls read() and looks at
// presets().
class Presets : public GlobalFixture
{
protected:
    DeviceBaseInfo dev = makeDevice("COM1", 2, kModel, 2.0);
    PresetStore store;

    void SetUp() override
    {
        DeviceBaseInfo d = dev;
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(d, 4);
    }

    // Looked up anew on each call rather than kept, since a test may initialise the model again.
    // The pointer leads into the model, so writes through it change the scenes a later read starts
    // from.
    StateModel::ScenesDataModel::PresetMap *presets()
    {
        return StateModel::ScenesDataModel::getInstance()->getPVWDeviceScenesData(CommonType::DEVICEMODEL_NORMAL,
                                                                                 dev);
    }

    // Waits for the one report before returning, because the controller is a local and goes with
    // this call. A fatal assertion here leaves this helper but not the calling test.
    void read(Reports &reports)
    {
        DeviceControllerPresetData controller(DevControl::serverProxy(), 2.0);
        controller.setDevDataList({dev});
        controller.readDeviceInfo(0);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
    }

    // Headers and bodies are read at the same address, so the list holds 256 for a header followed
    // by its body's chunks.
    QList<int> bodyReadLengths()
    {
        QList<int> out;
        for (const auto &r : images.readsOf(0x13500000))
            out << r.length;
        return out;
    }
};

// A length byte and the bytes themselves: "ABC" becomes 03 41 42 43. One byte of length limits the
// input to 255 bytes.
QByteArray nameBlock(const QByteArray &bytes)
{
    return QByteArray(1, char(bytes.size())) + bytes;
}

} // namespace

TEST_P(Presets, AnEmptyListSucceedsAfterOneReadOfThirtySevenBytes)
{
    store.install(images, ImageKey{"COM1", 2, 0, 0}, {});
    Reports reports;
    read(reports);
    EXPECT_TRUE(reports.success(0));
    // With nothing listed there is no select and no header read. 37 bytes are one count and room
    // for 18 pairs of two bytes: 1 + 2 x 18.
    ASSERT_EQ(images.reads().size(), 1);
    EXPECT_EQ(images.reads().at(0).address, 0x13511000u);
    EXPECT_EQ(images.reads().at(0).length, 37);
    EXPECT_EQ(images.reads().at(0).tag, "Read_VideoControlPresetStateData");
    expectNoLeakedTokens();
}

TEST_P(Presets, TwoScenesAreSelectedReadInChunksAndPlacedByKind)
{
    QByteArray big = nameBlock("ABC");
    // The name block is 4 bytes, so 2500 - 2 - 9 - 4 = 2485 bytes of padding follow. The block's
    // first byte still says 3, so the padding is not part of the name.
    big.append(QByteArray(2500 - 2 - 9 - big.size(), 'x')); // padding after the name block
    const QByteArray body1 = presetBody({{0, big}});
    ASSERT_EQ(body1.size(), 2500);
    const QByteArray body2 = presetBody({{0, nameBlock("PGM")}});
    store.install(images, ImageKey{"COM1", 2, 0, 0},
                  {{5, 0, presetHeader(body1.size(), 0xA8, 1), body1}, {7, 4, presetHeader(body2.size()), body2}});
    Reports reports;
    read(reports);
    EXPECT_TRUE(reports.success(0));
    // Each scene starts with its 256-byte header; the size in it drives the chunks: 2500 is 1024 +
    // 1024 + 452, and the second body of 15 bytes fits one read.
    EXPECT_EQ(bodyReadLengths(), QList<int>({256, 1024, 1024, 452, 256, int(body2.size())}));
    for (const auto &r : images.readsOf(0x13500000))
        if (r.length != 256) {
            EXPECT_EQ(r.timeout, 400000);
            EXPECT_EQ(r.tag, "Read_VideoControlPresetData");
        }
    // The select names preset and kind, and what is then read at 0x13500000 belongs to that
    // selection. The order follows the list.
    QList<QByteArray> selects;
    for (const auto &w : images.writesTo(0x13510000))
        selects << w.data.toHex(' ');
    EXPECT_EQ(selects, QList<QByteArray>({"05 00", "07 04"}));

    // Preset 5 was not in the map of four: created.
    ASSERT_TRUE(presets()->contains(5));
    EXPECT_TRUE(presets()->value(5).getIsAvailable());
    EXPECT_EQ(presets()->value(5).getScenesDataLength(), 2500);
    EXPECT_EQ((*presets())[5].getRenameScenes().getRename(), "ABC");
    // A frozen PGM scene lands in the edit scene with number 4, whatever its own.
    auto *edit = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL,
                                                                                  dev, PRESET_EDIT_PVW);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->getScenesNo(), 4);
    EXPECT_EQ(edit->getRenameScenes().getRename(), "PGM");
    expectNoLeakedTokens();
}

// The decoder walks the table in order: kind 0 is the name, 19 the 3D data, 9 ends the walk and 12
// is skipped. The third case shows that 9 ends it by its kind alone, even when its block cannot be
// read.
TEST_P(Presets, BodyTablesDecodeUpToTheirStop)
{
    struct Case
    {
        const char *what;
        QList<QPair<int, QByteArray>> blocks;
        bool named;
        bool threeD;
        bool secondOutside = false; // entry 1's block starts far outside the body
    };
    QByteArray threeD = QByteArray::fromHex("2832180100020001581b00"); // delay 0x001B58 = 7000
    const QList<Case> cases = {
        {"0, 9, 19: the name only", {{0, nameBlock("N")}, {9, "zz"}, {19, threeD}}, true, false},
        {"0, 12, 19: 12 is passed over", {{0, nameBlock("N")}, {12, "zz"}, {19, threeD}}, true, true},
        {"0, 9 outside the body, 19: still stops", {{0, nameBlock("N")}, {9, "zz"}, {19, threeD}}, true, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh map for each case, so a name or 3D value of the case before cannot pass for a
        // decoded one.
        DeviceBaseInfo d = dev;
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(d, 4);
        QByteArray body = presetBody(c.blocks);
        // Two lead bytes and entry 0's nine put entry 1 at 11; its offset is little-endian in
        // bytes 12 to 15, so 0x7F in the highest byte makes it at least 0x7F000000.
        if (c.secondOutside)
            body[2 + 9 + 4] = char(0x7F);
        store.install(images, ImageKey{"COM1", 2, 0, 0}, {{1, 0, presetHeader(body.size()), body}});
        Reports reports;
        read(reports);
        EXPECT_TRUE(reports.success(0));
        auto &scene = (*presets())[1];
        EXPECT_EQ(scene.getRenameScenes().getRename(), c.named ? "N" : "");
        // The raw delay of 7000 is held by the model as 56. Where the walk stopped early, the
        // value must be that of a default-constructed t3DInfo.
        EXPECT_EQ(scene.get3DInfo().getSignalDelayTime(),
                  c.threeD ? 56 : StateModel::t3DInfo().getSignalDelayTime());
        if (c.threeD) {
            EXPECT_FALSE(scene.get3DInfo().get3DSwitch());
            EXPECT_EQ(int(scene.get3DInfo().getEyeFirst()), 1);
            EXPECT_EQ(int(scene.get3DInfo().getSourceType()), 2);
        }
    }
}

// A scene read again holds the layers its body names: a logo and a background the scene
// had before are gone when the device's body has no such block (after a factory reset).
TEST_P(Presets, AScenesLogoAndBackgroundAreOnlyThoseItsBodyHolds)
{
    auto layer = [](int type) {
        StateModel::ImageControlData d;
        d.setOsdType(type);
        d.setOsdSwitch(true);
        return d;
    };
    (*presets())[1].setLogoControlDataList({layer(3)});
    (*presets())[1].setBkgControlDataList({layer(4)});
    const QByteArray body = presetBody({{0, nameBlock("P")}});
    store.install(images, ImageKey{"COM1", 2, 0, 0}, {{1, 0, presetHeader(body.size()), body}});
    Reports reports;
    read(reports);
    EXPECT_TRUE(reports.success(0));
    // Shows that the body was decoded, so the empty lists below are the result of the read and not
    // of a skipped scene.
    EXPECT_EQ((*presets())[1].getRenameScenes().getRename(), "P");
    EXPECT_TRUE((*presets())[1].getLogoControlDataList().isEmpty());
    EXPECT_TRUE((*presets())[1].getBkgControlDataList().isEmpty());
}

TEST_P(Presets, NameBlockStopsAtItsZeroAndKeepsItsBytes)
{
    // Length 5 covers 41 42 43 00 44. The text ends at the zero and reads "ABC", while the raw
    // bytes and their count keep the 44 behind it.
    const QByteArray body = presetBody({{0, QByteArray::fromHex("054142430044")}});
    store.install(images, ImageKey{"COM1", 2, 0, 0}, {{2, 0, presetHeader(body.size()), body}});
    Reports reports;
    read(reports);
    StateModel::ScenesNameData &name = (*presets())[2].getRenameScenes();
    EXPECT_EQ(name.getRename(), "ABC");
    QByteArray unicode;
    name.getUnicode(unicode);
    EXPECT_EQ(unicode.toHex(' '), "41 42 43 00 44");
    EXPECT_EQ(name.getUnicodeLength(), 5);
}

// A scene the device lists but gives without its scene mark, or with a hostile size, is
// passed over unread: the scenes after it are still read and the read succeeds; the preset
// is empty in the scenes, whatever an earlier read left there.
TEST_P(Presets, AnUnreadableSceneIsPassedOverUnreadAndTheOthersAreRead)
{
    struct Case
    {
        const char *what;
        QByteArray header;
        // Both headers are read, but no body of the first scene: 256, 256, then the 17 bytes of
        // the second body (2 + 9 + 6).
        QList<int> bodyReads;
    };
    const QByteArray body = presetBody({{0, nameBlock("X")}});
    const QByteArray other = presetBody({{0, nameBlock("Later")}});
    const QList<Case> cases = {
        {"no scene: 256 zeros", QByteArray(256, '\0'), {256, 256, other.size()}},
        {"marker 0xA9", presetHeader(body.size(), 0xA9), {256, 256, other.size()}},
        {"4 GiB announced", presetHeader(0xFFFFFFFFu), {256, 256, other.size()}},
        {"just over 1 MiB", presetHeader(1024 * 1024 + 1), {256, 256, other.size()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        images.clearRecords();
        // Preset 1 as an earlier read left it.
        (*presets())[1] = StateModel::DeviceScenesData();
        (*presets())[1].setIsAvailable(true);
        (*presets())[1].setWindowsList({StateModel::StitchingWindow()});
        (*presets())[2] = StateModel::DeviceScenesData();
        // Each case pairs its header with the same well-formed body, so what keeps preset 1 empty
        // is the header check and not a bad body. The size limit is probed one byte over 1 MiB.
        store.install(images, ImageKey{"COM1", 2, 0, 0},
                      {{1, 0, c.header, body}, {2, 0, presetHeader(other.size()), other}});
        Reports reports;
        read(reports);
        EXPECT_TRUE(reports.success(0));
        EXPECT_EQ(bodyReadLengths(), c.bodyReads);
        EXPECT_FALSE((*presets())[1].getIsAvailable()) << "nothing of it is read";
        EXPECT_FALSE((*presets())[1].getHasVaildData()) << "nor kept from before";
        EXPECT_TRUE((*presets())[2].getIsAvailable());
        EXPECT_EQ((*presets())[2].getRenameScenes().getRename(), "Later");
    }
    expectNoLeakedTokens();
}

TEST_P(Presets, ListCountBeyondTheReplyAndBlocksOutsideTheBodyAreBounded)
{
    // N says 200 but the reply holds 37 bytes: at most 18 pairs exist.
    QByteArray list(37, '\0');
    // Taken at its word, 200 pairs would need 401 bytes. Of the 37 given, (37 - 1) / 2 = 18 pairs
    // can be used, and a select is expected for each of them, zero pairs included.
    list[0] = char(200);
    list[1] = char(1);
    images.setBytes(ImageKey{"COM1", 2, 0, 0}, 0x13511000, list);
    // Answers each read at 0x13500000 with a header announcing no body, so the selects are what is
    // left to count.
    images.setReadHook(0x13500000, [](const ImageKey &, int) -> std::optional<QByteArray> {
        return presetHeader(0);
    });
    Reports reports;
    read(reports);
    EXPECT_EQ(images.writesTo(0x13510000).size(), 18);

    // A table entry pointing past the body is skipped; the rest decodes.
    QByteArray body = presetBody({{0, nameBlock("OK")}, {19, QByteArray(11, '\0')}});
    body[2 + 9 + 1] = char(0xF0); // block of entry 1 now starts far outside the body
    body[2 + 9 + 4] = char(0x7F);
    images.clearRecords();
    store.install(images, ImageKey{"COM1", 2, 0, 0}, {{3, 0, presetHeader(body.size()), body}});
    Reports second;
    read(second);
    EXPECT_TRUE(second.success(0));
    EXPECT_EQ((*presets())[3].getRenameScenes().getRename(), "OK");
    expectNoLeakedTokens();
}

TEST_P(Presets, CopyGoesToTheDeviceItselfAndNotifiesNine)
{
    StateModel::ScenesDataModel::getInstance()->setCopyPresetId({3, 6});
    DeviceControllerPresetData controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    controller.setDevDataList({dev});
    controller.writeDeviceInfo(9);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
    ASSERT_EQ(images.writesTo(0x13510106).size(), 1);
    EXPECT_EQ(images.writesTo(0x13510106).at(0).data.toHex(' '), "00 03 00 06");
    EXPECT_EQ(images.writesTo(0x13510106).at(0).key.destination, 2);
    EXPECT_EQ(reports.results(0).at(0).notifyType, 9);
    EXPECT_TRUE(reports.success(0));

    Reports other;
    controller.setDevDataList({dev});
    // Command 4 is not one this controller carries out; it still reports once, as a failure, so a
    // caller waiting for an answer gets one.
    controller.writeDeviceInfo(4);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return other.count() == 1; }));
    EXPECT_FALSE(other.success(0));
    expectNoLeakedTokens();
}

TEST_P(Presets, FailedSelectFailsTheReadAndClearsTheBatchFlag)
{
    const QByteArray body = presetBody({{0, nameBlock("A")}});
    store.install(images, ImageKey{"COM1", 2, 0, 0}, {{1, 0, presetHeader(body.size()), body}});
    // The refusal comes at the select of preset 1, after the list was read; one refused step fails
    // the device's read.
    images.setFault(0x13510000, RegisterImageResponder::Fault::AckError);
    Reports reports;
    read(reports);
    EXPECT_FALSE(reports.success(0));
    ASSERT_EQ(reports.results(0).size(), 1);
    EXPECT_EQ(reports.results(0).at(0).operationType, CommonType::SYSMDL_OPERATE_READ);
    EXPECT_EQ(reports.results(0).at(0).notifyType, -1);
}

TEST_P(Presets, RecordBlocksGoThroughTheirCodecsAndStayInsideTheirBlock)
{
    // Has to come first: the optical input is later set on the control record that this call
    // creates.
    setControlData(dev, StateModel::GlobalInfo(), 0, 0);
    // A 16-byte lead and two records of 48: a third would begin at 16 + 2 x 48 = 112, exactly
    // where the block ends.
    QByteArray windows(16 + 2 * 48, '\0');
    windows[0] = char(3); // says three, holds two: the third is not read
    for (int i = 0; i < 2; ++i) {
        StateModel::StitchingWindow w;
        w.setWindowNum(9);
        w.setX(100 * (i + 1));
        QByteArray r;
        OrinCommonTransform::windowInfoToByteData(w, &r, 0);
        // Brought to exactly 48 bytes, because replace() with another length would shift the
        // records behind it.
        r.resize(48);
        windows.replace(16 + 48 * i, 48, r);
    }
    StateModel::TeleprompterInfo aux;
    aux.setICardNo(17);
    aux.setBIsSwitch(true);
    QByteArray auxRecord(48, '\0');
    OrinCommonTransform::auxInfo2ByteData(aux, auxRecord);
    // Here the count sits in byte 1 of the lead, where the windows have theirs in byte 0.
    QByteArray auxBlock(16, '\0');
    auxBlock[1] = char(2);
    auxRecord.resize(48);
    auxBlock.append(auxRecord);
    // The second AUX names an optical input by the code byte the device gives it (its
    // type x 16 + number would not fit a byte).
    StateModel::InputInfo optical;
    optical.setInputSourceType(INPUT_OPT);
    optical.setInputSourceNo(2);
    optical.setGroupNo(3);
    optical.setName(QStringLiteral("Fibre"));
    StateModel::InputPropertyData opticalInput;
    opticalInput.setInputInfo(optical);
    // The AUX record holds a code and no name. The reader finds "Fibre" by matching the code
    // against the device's inputs, so the input has to be in the model before the read.
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(dev)->setInputResolution({opticalInput});
    StateModel::TeleprompterInfo opticalAux;
    opticalAux.setICardNo(3);
    opticalAux.setIInputSourceCode(0xE8 + 2);
    QByteArray opticalRecord(48, '\0');
    OrinCommonTransform::auxInfo2ByteData(opticalAux, opticalRecord);
    opticalRecord.resize(48);
    auxBlock.append(opticalRecord);
    // Four regions of 16 bytes after the lead, while byte 0 says 7; four are expected back. Region
    // 3 starts at 16 + 48 = 64, and bytes 66 and 67, 34 12, are its start x of 0x1234.
    QByteArray combine(16 + 4 * 16, '\0');
    combine[0] = char(7);
    combine[16 + 16 * 3 + 2] = char(0x34);
    combine[16 + 16 * 3 + 3] = char(0x12);
    // Kinds 1, 13, 17 and 18 are windows, AUX, combination and audio. The audio block is output 2
    // and volume 5 with nothing behind, hence the empty input list.
    const QByteArray body = presetBody({{1, windows}, {13, auxBlock}, {17, combine}, {18, QByteArray::fromHex("0205")}});
    store.install(images, ImageKey{"COM1", 2, 0, 0}, {{1, 0, presetHeader(body.size()), body}});
    Reports reports;
    read(reports);
    EXPECT_TRUE(reports.success(0));
    auto &scene = (*presets())[1];
    ASSERT_EQ(scene.getWindowCount(), 2);
    StateModel::StitchingWindow second;
    ASSERT_TRUE(scene.getWindowDataInfo(second, 1));
    EXPECT_EQ(second.getLocation().x(), 200);
    ASSERT_EQ(scene.getAuxInfoList().size(), 2);
    EXPECT_EQ(scene.getAuxInfoList().at(0).getiInputSourceCode(), 240);
    EXPECT_EQ(scene.getAuxInfoList().at(0).getInputSourceName(), "PVW");
    EXPECT_EQ(scene.getAuxInfoList().at(1).getInputSourceName(), "Fibre");
    EXPECT_EQ(scene.getInputCombine().iCombineRegionCount(), 4);
    ASSERT_EQ(scene.getInputCombine().listInputSourceRegion().size(), 4);
    EXPECT_EQ(scene.getInputCombine().listInputSourceRegion().at(3).startX(), 0x1234);
    EXPECT_EQ(scene.getAudio().getOutPutAudio(), 2);
    EXPECT_EQ(scene.getAudio().getOutPutAudioVolume(), 5);
    EXPECT_TRUE(scene.getAudio().getInputAudio().isEmpty());
    expectNoLeakedTokens();
}

// ---- names ------------------------------------------------------------------

TEST_P(Presets, RenameSendsTheNameRecordOfThePresetBeingRenamed)
{
    struct Case
    {
        const char *what;
        int model;
        QString text;
        QByteArray start;
        int length;
    };
    // A record is 256 bytes, one of them the length, which leaves 255 for the name. The character
    // 0x00E9 takes two bytes in UTF-8, so 128 of them need 256; cutting at 255 would halve the
    // last one, so 127 stay, 254 bytes.
    const QList<Case> cases = {
        {"UTF-8 model", kUtf8Model, QStringLiteral("Lobby"), QByteArray::fromHex("054c6f626279"), 5},
        {"GB2312 model counts a zero", kModel, QStringLiteral("Lobby"), QByteArray::fromHex("064c6f62627900"), 6},
        {"empty name", kUtf8Model, QString(), QByteArray::fromHex("00"), 0},
        {"300 UTF-8 bytes cut to 255", kUtf8Model, QString(300, QLatin1Char('a')), QByteArray::fromHex("ff6161"), 255},
        {"cut on a character boundary", kUtf8Model, QString(128, QChar(0x00E9)),
         QByteArray::fromHex("fe") + QString(127, QChar(0x00E9)).toUtf8(), 254},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const DeviceBaseInfo d = makeDevice("COM3", 1, c.model, 2.0);
        DeviceBaseInfo copy = d;
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(copy, 8);
        StateModel::ScenesNameData name; // never read back: its own number is 0
        name.setRenameProperty(c.text);
        StateModel::ScenesDataModel::getInstance()
            ->getPVWDeviceScenesData(CommonType::DEVICEMODEL_NORMAL, d, 3)
            ->setRenameScenes(name);
        // This number and not the one in the name picks the record: 0x13201000 + 3 x 0x1000 =
        // 0x13204000. The name's own 0 would lead to 0x13201000.
        StateModel::ScenesDataModel::getInstance()->setIRenamePresetNo(3);
        images.clearRecords();
        DevicePresetRename controller(DevControl::serverProxy(), 2.0);
        Reports reports;
        controller.setDevDataList({d});
        controller.writeDeviceInfo(0);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
        EXPECT_TRUE(reports.success(0));
        ASSERT_EQ(images.writes().size(), 1);
        EXPECT_EQ(images.writes().at(0).address, 0x13204000u);
        const QByteArray record = images.writes().at(0).data;
        ASSERT_EQ(record.size(), 256);
        EXPECT_EQ(record.left(c.start.size()).toHex(' '), c.start.toHex(' '));
        EXPECT_EQ(int(quint8(record.at(0))), c.length);
        // The tail must be zeros; otherwise a shorter name could leave parts of a longer one in
        // the record.
        EXPECT_EQ(record.mid(1 + c.length), QByteArray(255 - c.length, '\0'));
    }
    {
        // A preset the model lacks was not renamed: a failure.
        StateModel::ScenesDataModel::getInstance()->setIRenamePresetNo(30);
        // The map was made for eight presets, so 30 is not in it.
        DevicePresetRename controller(DevControl::serverProxy(), 2.0);
        Reports reports;
        controller.setDevDataList({makeDevice("COM3", 1, kUtf8Model, 2.0)});
        controller.writeDeviceInfo(0);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
        EXPECT_FALSE(reports.success(0));
    }
    expectNoLeakedTokens();
}

TEST_P(Presets, ChineseNamesRoundTripOnAGb2312Model)
{
    const QString text = QStringLiteral("中文");
    const QByteArray record = PresetNames::encodeRecord(dev, text);
    EXPECT_EQ(quint8(record.at(0)), 5); // four GB2312 bytes and the zero
    EXPECT_EQ(record.mid(1, 5).toHex(' '), "d6 d0 ce c4 00");

    // Indexed by preset number, with B5 marking a name: 1 and 3 have one, so just their records at
    // 0x13202000 and 0x13204000 are read.
    QByteArray status(32, '\0');
    status[1] = char(0xB5);
    status[3] = char(0xB5);
    images.setBytes(ImageKey{"COM1", 2, 0, 0}, 0x13200000, status);
    images.setBytes(ImageKey{"COM1", 2, 0, 0}, 0x13202000, record);
    images.setBytes(ImageKey{"COM1", 2, 0, 0}, 0x13204000, PresetNames::encodeRecord(dev, QString()));
    DevicePresetRename controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    controller.setDevDataList({dev});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
    EXPECT_TRUE(reports.success(0));
    QList<quint32> order;
    for (const auto &r : images.reads())
        order << r.address;
    EXPECT_EQ(order, QList<quint32>({0x13200000, 0x13202000, 0x13204000}));
    EXPECT_EQ((*presets())[1].getRenameScenes().getRename(), text);
    EXPECT_EQ((*presets())[1].getRenameScenes().getScenesNo(), 1);
    EXPECT_EQ((*presets())[3].getRenameScenes().getRename(), "");
    expectNoLeakedTokens();
}

TEST_P(Presets, OneXNameRecordIsCommittedOnlyAfterItWasTaken)
{
    // A 1.x device takes a whole 4096-byte record and then a separate commit byte, unlike the 2.x
    // rename above, which is one write of 256.
    const DeviceBaseInfo d = makeDevice("COM4", 1, kUtf8Model, 1.1);
    DeviceBaseInfo copy = d;
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(copy, 16);
    StateModel::ScenesNameData name; // its own number stays 0
    name.setRename(QStringLiteral("Hall"));
    StateModel::ScenesDataModel::getInstance()
        ->getPVWDeviceScenesData(CommonType::DEVICEMODEL_NORMAL, d, 4)
        ->setRenameScenes(name);
    StateModel::ScenesDataModel::getInstance()->setIRenamePresetNo(4);
    DeviceControllerReNameScenes controller(DevControl::serverProxy(), 1.0);
    {
        Reports reports;
        controller.setDevDataList({d});
        controller.writeDeviceInfo(0);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
        EXPECT_TRUE(reports.success(0));
        const auto writes = images.writes();
        ASSERT_EQ(writes.size(), 2);
        EXPECT_EQ(writes.at(0).address, 0x13205000u);
        const QByteArray record = writes.at(0).data;
        ASSERT_EQ(record.size(), 4096);
        EXPECT_EQ(record.left(5), QByteArray("\x04Hall"));
        EXPECT_EQ(record.mid(5, 251), QByteArray(251, '\0'));
        QByteArray picture;
        name.getImage(picture);
        // Text fills the first 256 bytes; height and width follow at 256 and 258, low byte first,
        // and the picture starts at 260.
        EXPECT_EQ(int(quint8(record.at(256)) | quint8(record.at(257)) << 8), name.getImageHeight());
        EXPECT_EQ(int(quint8(record.at(258)) | quint8(record.at(259)) << 8), name.getImageWide());
        // A picture longer than 4096 - 260 = 3836 bytes is cut to what the record can hold.
        EXPECT_EQ(record.mid(260, picture.size()), picture.left(4096 - 260));
        EXPECT_EQ(writes.at(1).address, 0x13200FFFu);
        EXPECT_EQ(writes.at(1).data.toHex(), "c5");
    }
    {
        images.clearRecords();
        // The record is refused, so the controller must stop there: a commit would follow a name
        // the device does not have.
        images.setFault(0x13205000, RegisterImageResponder::Fault::AckError);
        Reports reports;
        controller.setDevDataList({d});
        controller.writeDeviceInfo(0);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
        EXPECT_FALSE(reports.success(0));
        EXPECT_TRUE(images.writesTo(0x13200FFF).isEmpty()) << "no commit of a record the device refused";
    }
    {
        // Reading: named presets 2 and 5 in order, one result for the device at the end.
        images.clearFaults();
        images.clearRecords();
        // B5 at 2 and 5 marks two names. The 01 at 6 is another value and must not lead to a read
        // of preset 6.
        QByteArray state(32, '\0');
        state[2] = char(0xB5);
        state[5] = char(0xB5);
        state[6] = char(0x01);
        images.setBytes(ImageKey{"COM4", 1, 0, 0}, 0x13200000, state);
        // Length 5 covers 41 42 00 43 44: the text stops at the zero as "AB", the length stays 5.
        images.setBytes(ImageKey{"COM4", 1, 0, 0}, 0x13203000, QByteArray::fromHex("05414200434400"));
        Reports reports;
        controller.setDevDataList({d});
        controller.readDeviceInfo(0);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
        EXPECT_TRUE(reports.success(0));
        EXPECT_EQ(reports.results(0).size(), 1);
        QList<quint32> order;
        for (const auto &r : images.reads())
            order << r.address;
        EXPECT_EQ(order, QList<quint32>({0x13200000, 0x13203000, 0x13206000}));
        auto *two = StateModel::ScenesDataModel::getInstance()->getPVWDeviceScenesData(CommonType::DEVICEMODEL_NORMAL, d, 2);
        EXPECT_EQ(two->getRenameScenes().getRename(), "AB");
        EXPECT_EQ(two->getRenameScenes().getUnicodeLength(), 5);
        // Preset 4 still had "Hall" in the model from the writes above; its byte in the state
        // block is zero, so the read has to empty the name.
        auto *four = StateModel::ScenesDataModel::getInstance()->getPVWDeviceScenesData(CommonType::DEVICEMODEL_NORMAL, d, 4);
        EXPECT_EQ(four->getRenameScenes().getRename(), "") << "not named on the device";
    }
    expectNoLeakedTokens();
}

// The Presets tests run in both modes, so none may rely on the thread a completion arrives on.
INSTANTIATE_TEST_SUITE_P(Modes, Presets,
                         ::testing::Values(FakeZelServerProxy::CompletionMode::WorkerThread,
                                           FakeZelServerProxy::CompletionMode::PostedToCaller),
                         modeName);
