// Screen, resolution, MVR, 3D, AOI and AUX records.

#include <imagefiledata.h>
#include <mvrdatainfo.h>
#include <orincommontransform.h>
#include <outputinfo.h>
#include <t3dinfo.h>

#include <gtest/gtest.h>

using OCT = OrinCommonTransform;

// The screen record is twelve little-endian bytes: x and y as four signed bytes each, then width
// and height as two each. So -10 goes out as f6ffffff, and 1920 (0x780) as 8007. The writer
// replaces what the buffer held, which the leftover "junk" shows.
TEST(OutputCodecs, ScreenAndResolutionRecords)
{
    StateModel::OutputInfo screen;
    screen.setLocation(QPoint(-10, 20));
    screen.setSize(QSize(1920, 1080));
    QByteArray bytes = "junk";
    OCT::videoControlScreenInfoToBytes(screen, &bytes);
    EXPECT_EQ(bytes.toHex(), QByteArray("f6ffffff1400000080073804"));
    StateModel::OutputInfo back;
    OCT::bytesToVideoControlScreenInfo(&back, bytes);
    EXPECT_EQ(back.getLocation(), QPoint(-10, 20));
    EXPECT_EQ(back.getSize(), QSize(1920, 1080));
    // Nine bytes end inside the width field. The location is complete and survives, while the cut
    // width and the missing height read as 0 instead of keeping the 1920 and 1080 already in the
    // object.
    OCT::bytesToVideoControlScreenInfo(&back, bytes.left(9));
    EXPECT_EQ(back.getLocation(), QPoint(-10, 20));
    EXPECT_EQ(back.getSize(), QSize(0, 0));

    StateModel::OutputPropertyData res;
    res.setInputType(1);
    res.setPresetNo(10);
    res.setPresetFramerateNo(2);
    res.setResWActive(1920);
    res.setResHActive(1080);
    res.setFramerate(6000);
    // The values fill only nine of the 256 bytes: three single bytes (1, 10, 2), then width,
    // height and frame rate as two bytes each. 6000 is 0x1770, hence 7017. The rest must be zero.
    OCT::resolutionToBytes(res, &bytes);
    ASSERT_EQ(bytes.size(), 256);
    EXPECT_EQ(bytes.left(9).toHex(), QByteArray("010a02800738047017"));
    EXPECT_EQ(bytes.mid(9), QByteArray(247, '\0'));
    StateModel::OutputPropertyData resBack;
    OCT::bytesToResolution(&resBack, bytes);
    EXPECT_EQ(resBack, res);

    // The same source object gives a 16-byte record here. Input type and preset numbers are left
    // out, byte 0 is 0, and the three two-byte values start at offset 1.
    OCT::MVRresolutionToBytes(res, &bytes);
    EXPECT_EQ(bytes.toHex(), QByteArray("00800738047017000000000000000000"));
    StateModel::OutputPropertyData mvr;
    // A wrong width is put in first, so the check fails if the reader leaves the field alone.
    mvr.setResWActive(1);
    OCT::bytesToMVRResolution(&mvr, bytes);
    EXPECT_EQ(mvr.getResWActive(), 1920);
    EXPECT_EQ(mvr.getFramerate(), 6000);
    // Only the low byte of the mode is sent: 0x102 becomes 02.
    OCT::MVRModeToBytes(0x102, &bytes);
    EXPECT_EQ(bytes.toHex(), QByteArray("02"));
}

TEST(OutputCodecs, ThreeDPayloads)
{
    StateModel::t3DInfo info;
    QByteArray b;
    // On and off differ only in the top bit: a8 is 28 with 0x80 added.
    info.set3DSwitch(true);
    OCT::t3DEnableToBytes(info, &b);
    EXPECT_EQ(b.toHex(), QByteArray("a8"));
    info.set3DSwitch(false);
    OCT::t3DEnableToBytes(info, &b);
    EXPECT_EQ(b.toHex(), QByteArray("28"));

    const std::pair<StateModel::t3DInfo::SourceType, const char *> formats[] = {
        {StateModel::t3DInfo::SOURCE_LEFT_RIGHT, "28"},
        {StateModel::t3DInfo::SOURCE_TOP_BOTTOM, "08"},
        {StateModel::t3DInfo::SOURCE_FRONT_BACK, "18"}};
    for (const auto &f : formats) {
        info.setSourceType(f.first);
        OCT::t3DModelToBytes(info, &b);
        EXPECT_EQ(b.toHex(), QByteArray(f.second));
        StateModel::t3DInfo back;
        OCT::bytesTot3DModel(&back, b);
        EXPECT_EQ(back.getSourceType(), f.first);
    }
    // The eye order has codes of its own, 64 for value 0 and 32 for value 1; the enum number
    // itself is not sent.
    info.setEyeFirst(StateModel::t3DInfo::EyeFirst(0));
    OCT::t3DEyeFirstToBytes(info, &b);
    EXPECT_EQ(b.toHex(), QByteArray("64"));
    info.setEyeFirst(StateModel::t3DInfo::EyeFirst(1));
    OCT::t3DEyeFirstToBytes(info, &b);
    EXPECT_EQ(b.toHex(), QByteArray("32"));

    info.setRightEyePosition(960);
    info.setRightEyePositionBottom(540);
    OCT::t3DEyePositionToBytes(info, &b);
    EXPECT_EQ(b.toHex(), QByteArray("c0031c02"));

    // The delay goes out times 125 in three little-endian bytes: 7000 * 125 = 875000 = 0x0d59f8.
    // The reader divides again and gives whole units, so 0x7f = 127 comes back as 1.
    info.setSignalDelayTime(7000);
    OCT::t3DSignalTimeToBytes(info, &b);
    EXPECT_EQ(b.toHex(), QByteArray("f8590d"));
    StateModel::t3DInfo back;
    OCT::bytesTot3DSignalTime(&back, b);
    EXPECT_EQ(back.getSignalDelayTime(), 7000);
    OCT::bytesTot3DSignalTime(&back, QByteArray::fromHex("7f0000"));
    EXPECT_EQ(back.getSignalDelayTime(), 1);

    info.setThirdEmitter(true);
    OCT::t3DThirdEnitterToBytes(info, &b);
    EXPECT_EQ(b.toHex(), QByteArray("01"));

    // An empty switch reply leaves the switch as it was; an empty emitter reply is off.
    StateModel::t3DInfo empty;
    empty.set3DSwitch(false);
    EXPECT_FALSE(OCT::bytesTot3DEnable(&empty, QByteArray()));
    EXPECT_FALSE(empty.get3DSwitch());
    // A reply does not use the codes that are written: a single 00 byte is accepted and reads as
    // on.
    EXPECT_TRUE(OCT::bytesTot3DEnable(&empty, QByteArray::fromHex("00")));
    EXPECT_TRUE(empty.get3DSwitch());
    // Switched on first, so that the empty reply has something to clear.
    empty.setThirdEmitter(true);
    OCT::bytesTot3DThirdEmitter(&empty, QByteArray());
    EXPECT_FALSE(empty.getThirdEmitter());
}

TEST(OutputCodecs, AoiAndAuxRecords)
{
    StateModel::AOI aoi;
    aoi.setStartX(-1);
    aoi.setStartY(2);
    aoi.setWidthValue(3);
    aoi.setHeightValue(4);
    QByteArray b;
    // Four signed 32-bit fields in the order x, y, width, height; the writer brings the empty
    // buffer to 16 bytes.
    OCT::AoiDataToBytes(aoi, b);
    EXPECT_EQ(b.toHex(), QByteArray("ffffffff020000000300000004000000"));
    StateModel::AOI back;
    OCT::AoiDataFromBytes(b, back);
    EXPECT_EQ(back.getStartX(), -1);
    EXPECT_EQ(back.getHeightValue(), 4);

    StateModel::TeleprompterInfo aux;
    aux.setBIsSwitch(true);
    aux.setIWindowNumber(2);
    aux.setIInputSourceCode(0xE1);
    aux.setWindowStartX(-5);
    aux.setWindowStartY(0);
    aux.setWindowWidth(0x10);
    aux.setWindowHeight(0x20);
    aux.setICardNo(0);
    aux.setIWindowPriority(0);
    aux.setAuxCutStartY(0);
    aux.setAuxZoom(StateModel::AuxZoom(3));
    aux.setAuxSplice(2);
    aux.setAuxCutStartX(7);
    aux.setAuxCutHeight(9);
    aux.setAuxCutWidth(11);
    // The aux writer fills a slot that the caller has already sized to 48 bytes. Its fields end at
    // byte 30, and the last 17 bytes stay zero.
    QByteArray slot(48, '\0');
    OCT::auxInfo2ByteData(aux, slot);
    EXPECT_EQ(slot.left(31).toHex(),
              QByteArray("010200"
                         "00e1"
                         "fbffffff" "00000000" "10000000" "20000000"
                         "0101"
                         "0700" "0000"
                         "0030"
                         "0900"));
    EXPECT_EQ(slot.mid(31), QByteArray(17, '\0'));
    StateModel::TeleprompterInfo read;
    // The 11 is set by hand because the record has no place for the cut width; the reader must
    // leave it as it is.
    read.setAuxCutWidth(11);
    OCT::auxInfoFromByteData(read, slot);
    EXPECT_EQ(read.getAuxSplice(), 2);
    EXPECT_EQ(read.getiInputSourceCode(), 0xE1);
    EXPECT_EQ(read.getEInputSourceType(), INPUT_OPT_MOSAIC);
    EXPECT_EQ(read.getWindowStartX(), -5);
    EXPECT_EQ(read.getAuxCutWidth(), 11) << "not carried by the record";

    aux.setAuxSplice(1);
    OCT::auxInfo2ByteData(aux, slot);
    EXPECT_EQ(slot.mid(27, 2).toHex(), QByteArray("0040"));
    OCT::auxInfoFromByteData(read, slot);
    EXPECT_EQ(read.getAuxSplice(), 1);
    // Splice 0 and splice 2 both give 00 30 at offset 27. Byte 22 tells them apart, 0 against 1,
    // so a reader needs both places.
    aux.setAuxSplice(0);
    OCT::auxInfo2ByteData(aux, slot);
    EXPECT_EQ(quint8(slot[22]), 0);
    EXPECT_EQ(slot.mid(27, 2).toHex(), QByteArray("0030"));
    // Only 1 in byte 0 means on; a 2 reads as off.
    slot[0] = 2;
    OCT::auxInfoFromByteData(read, slot);
    EXPECT_FALSE(read.getbIsSwitch());
    EXPECT_EQ(read.getAuxSplice(), 0);
}
