// Input crop records in pixels and in 1/32768 of the active size, and the WG41 walker.

#include <edidata.h>
#include <orincommontransform.h>
#include <outputmosaicinfo.h>

#include <gtest/gtest.h>

using OCT = OrinCommonTransform;
using StateModel::FrmInputSourceCrop;
using StateModel::SourceCrop;

namespace {

// Builds one 16-byte crop entry: code, group and enable in bytes 0 to 2, then four 2-byte numbers
// at offsets 3, 5, 7 and 9, low byte first. Bytes 11 to 15 stay 0xFF as the unused tail.
QByteArray entry(int code, int group, int enable, int x, int y, int w, int h)
{
    QByteArray e(16, char(0xFF));
    int end = 0;
    e[0] = char(code);
    e[1] = char(group);
    e[2] = char(enable);
    OCT::setBytesFromInt(&e, 3, 2, x, &end);
    OCT::setBytesFromInt(&e, 5, 2, y, &end);
    OCT::setBytesFromInt(&e, 7, 2, w, &end);
    OCT::setBytesFromInt(&e, 9, 2, h, &end);
    return e;
}

// Gives each input an active size and nothing else, as the version 1 scaling looks the size up by
// source key. A source left out of the list is a missing input for the codec.
OCT::InputMap inputsOf(std::initializer_list<std::pair<StateModel::SourceKey, QSize>> sizes)
{
    OCT::InputMap map;
    for (const auto &s : sizes) {
        StateModel::InputPropertyData data;
        StateModel::EDIDData edid;
        edid.setActiveSize(s.second);
        data.setEDIDData(edid);
        map.insert(s.first, data);
    }
    return map;
}

QList<SourceCrop> cropsOf(const FrmInputSourceCrop &crop)
{
    QList<SourceCrop> list;
    crop.getSourceCrop(list);
    return list;
}

} // namespace

TEST(CropCodecs, PixelRecordsAndTheEntryCount)
{
    // Four header bytes come first: switch 01, window 03, source 0x13 (HDMI, number 3) and 02. Two
    // entries follow, so the record has 4 + 2 * 16 = 36 bytes.
    const QByteArray record = QByteArray::fromHex("01031302") + entry(0x13, 2, 1, 10, 20, 300, 400)
                              + entry(0x00, 0, 2, 1, 2, 3, 4);
    FrmInputSourceCrop crop;
    // The signal count must be set before decoding, because the number of entries read depends on
    // it and not on the record length alone.
    crop.setSignalCount(2);
    OCT::bytesToFrmInputSourceCrop(&crop, record, {}, VERSION_0);
    EXPECT_TRUE(crop.getIsSwitch());
    EXPECT_EQ(crop.getWindowNumber(), 3);
    EXPECT_EQ(crop.getSourceType(), INPUT_HDMI);
    EXPECT_EQ(crop.getSourceNumber(), 3);
    ASSERT_EQ(cropsOf(crop).size(), 2);
    EXPECT_EQ(cropsOf(crop)[0].getCropWidth(), 300);
    EXPECT_TRUE(cropsOf(crop)[0].getIsEnable());
    EXPECT_FALSE(cropsOf(crop)[1].getIsEnable()) << "only 1 enables";

    // Work mode 2 takes one entry from the same record although the signal count is still 2. A
    // size of 1 after 2 also shows that decoding replaces the old list instead of adding to it.
    crop.setWorkMode(2);
    OCT::bytesToFrmInputSourceCrop(&crop, record, {}, VERSION_0);
    EXPECT_EQ(cropsOf(crop).size(), 1);
    crop.setWorkMode(0);
    crop.setSignalCount(0);
    // Sixteen bytes hold the header and only 12 bytes of an entry; with a signal count of 0 the
    // list must end up empty.
    OCT::bytesToFrmInputSourceCrop(&crop, record.left(16), {}, VERSION_0);
    EXPECT_TRUE(cropsOf(crop).isEmpty());

    // The buffer starts as zeros, so every 0xFF found later was put there by the encoder. Byte 15
    // is offset 11 of the first entry (4 + 11), where its unused tail begins.
    QByteArray out(20, '\0');
    FrmInputSourceCrop one;
    one.setSourceCrop({SourceCrop()});
    EXPECT_TRUE(OCT::frmInputSourceCropToBytes(one, &out, {}, VERSION_0));
    EXPECT_EQ(out.mid(15), QByteArray(5, char(0xFF)));
    QByteArray by5(20, '\0');
    OCT::frmInputSourceCropToBytesNewBY5(0, one, &by5, {}, VERSION_0);
    // For the same default crop the BY5 writer has to fill the whole entry, bytes 4 to 19, with
    // 0xFF.
    EXPECT_EQ(by5.mid(4), QByteArray(16, char(0xFF)));
}

TEST(CropCodecs, VersionOneScalesAgainstTheActiveSize)
{
    // A key is the group followed by the source code, so these two match the first and third
    // entries below.
    const StateModel::SourceKey hdmi{0, 0x10}, zero{1, 0x11}; // group 2, 0x12 stays absent
    const OCT::InputMap inputs = inputsOf({{hdmi, QSize(1920, 1080)}, {zero, QSize(0, 0)}});
    const QByteArray record = QByteArray::fromHex("01000000") + entry(0x10, 0, 1, 16384, 0, 32768, 32768)
                              + entry(0x12, 2, 1, 5, 5, 5, 5) + entry(0x11, 1, 1, 16384, 16384, 1, 1);
    FrmInputSourceCrop crop;
    crop.setSignalCount(3);
    OCT::bytesToFrmInputSourceCrop(&crop, record, inputs, VERSION_1);
    const auto list = cropsOf(crop);
    ASSERT_EQ(list.size(), 3);
    // Pixels are units * active size / 32768: 16384 * 1920 / 32768 = 960, and a height of 32768
    // units is the full 1080.
    EXPECT_EQ(list[0].getStartX(), 960);
    EXPECT_EQ(list[0].getCropHeight(), 1080);
    EXPECT_EQ(list[1].getCropWidth(), 64) << "a missing input keeps a fresh rectangle";
    EXPECT_EQ(list[2].getStartX(), 960) << "0 x 0 counts as 1920 x 1080";
    EXPECT_EQ(list[2].getStartY(), 540);
    EXPECT_EQ(list[2].getCropWidth(), 0); // 1920/32768 rounds to 0

    FrmInputSourceCrop write;
    SourceCrop a;
    a.setSourceType(INPUT_HDMI);
    a.setSourceNo(0);
    a.setStartX(960);
    a.setCropWidth(1);
    write.setSourceCrop({a});
    QByteArray out(20, '\0');
    EXPECT_TRUE(OCT::frmInputSourceCropToBytes(write, &out, inputs, VERSION_1));
    // Writing inverts the scale: 960 * 32768 / 1920 = 16384 = 0x4000, low byte first. Start x sits
    // at 4 + 3 = 7 and the width at 4 + 7 = 11.
    EXPECT_EQ(out.mid(7, 2).toHex(), QByteArray("0040"));
    EXPECT_EQ(out.mid(11, 2).toHex(), QByteArray("1100")) << "1 pixel is 17 units";

    SourceCrop missing = a;
    missing.setSourceType(INPUT_VGA);
    // The middle crop names a VGA source that has no size in the map. The call returns false but
    // still writes the third entry: the bad one has 0xFF in its coordinates (23 to 30), and the
    // next start x at 39 is scaled as usual.
    write.setSourceCrop({a, missing, a});
    QByteArray three(52, '\0');
    EXPECT_FALSE(OCT::frmInputSourceCropToBytes(write, &three, inputs, VERSION_1))
        << "an unscalable record must not go to the device";
    EXPECT_EQ(three.mid(23, 8), QByteArray(8, char(0xFF)));
    EXPECT_EQ(three.mid(39, 2).toHex(), QByteArray("0040"));
}

TEST(CropCodecs, Wg41WalkerAsTheDevicePacksIt)
{
    // WG41 slots are 10 bytes, not 16. The first is all 0xFF and must be skipped without ending
    // the walk, so the filled second slot is the single crop found.
    QByteArray record = QByteArray::fromHex("01020000") + QByteArray(10, char(0xFF));
    QByteArray slot = QByteArray::fromHex("1301") + QByteArray::fromHex("0a0014001e002800");
    record += slot;
    record += QByteArray(175 - record.size(), char(0xFF));
    FrmInputSourceCrop crop;
    crop.setGroupNumber(9);
    OCT::bytesToFrmInputSourceCrop_WG41(&crop, record);
    auto list = cropsOf(crop);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].getSourceType(), INPUT_HDMI);
    // The slot has no separate byte with this value; 3 equals the low half of code 0x13. The 9 set
    // on the crop itself must survive the decode.
    EXPECT_EQ(list[0].getIGroupNo(), 3);
    EXPECT_EQ(list[0].getCropHeight(), 40);
    EXPECT_EQ(crop.getGroupNumber(), 9);

    QByteArray full = QByteArray::fromHex("01020000");
    // Seventeen filled slots, one more than the walker accepts: the last is ignored and the list
    // stops at 16.
    for (int i = 0; i < 17; ++i)
        full += slot;
    OCT::bytesToFrmInputSourceCrop_WG41(&crop, full);
    EXPECT_EQ(cropsOf(crop).size(), 16);
}
