// Window, extended and clone records: the bytes the devices get, and what a reader
// leaves alone.

#include <mvrdatainfo.h>
#include <orincommontransform.h>
#include <stitchingwindow.h>

#include <gtest/gtest.h>

using OCT = OrinCommonTransform;
using StateModel::StitchingWindow;
using StateModel::WindowCloneInfo;

namespace {

StitchingWindow sampleWindow()
{
    StitchingWindow w;
    w.setSwitch(true);
    // Above what a byte holds, so a record carries 300 - 256 = 44.
    w.setWindowNum(300);
    w.setHardGroupNo(2);
    w.setWindowPriority(3);
    w.setInputSourceType(INPUT_DVI_HDMI14);
    w.setInputSourceNo(2);
    w.setLocation(QPoint(-10, 20));
    w.setSize(QSize(1920, 1080));
    w.setChangeSourceWindows(4);
    w.setOpacity(80);
    w.setBkgEnable(1);
    w.setRotationEffect(CommonType::EM_WINDOW_WHIRL_VERTICAL);
    w.setScaleModel(1);
    w.setMaskSwitch(true);
    // QRect built from two points includes both corners: 10 to 109 is 100 wide, and 20 to 69 is 50
    // high.
    w.setMask(QRect(QPoint(10, 20), QPoint(109, 69)));
    return w;
}

// A window whose every field differs from the defaults, to show what a reader keeps.
StitchingWindow busyWindow()
{
    StitchingWindow w = sampleWindow();
    w.setLock(true);
    w.setSignalGroupNo(9);
    w.setBorderHeight(7);
    w.setCutXValue(11);
    w.setCutYValue(12);
    w.setBkgRValue(13);
    w.setBkgThreshold(14);
    w.setBorderSwitch(true);
    w.setIsOutBorder(true);
    return w;
}

} // namespace

TEST(WindowCodecs, WindowInformationRecordBytes)
{
    QByteArray bytes;
    // The last argument is added to the priority on writing and taken off on reading, so both
    // calls must use the same one. Here 3 travels as 5.
    OCT::windowInfoToByteData(sampleWindow(), &bytes, OCT::KovraPriorityOffset);
    const QByteArray expected = QByteArray::fromHex(
        "01" "2c" "02" "05" "6a"            // switch, number 300 -> 44, group, priority 3 + 2, source
        "f6ffffff" "14000000" "80070000" "38040000" // x -10, y, w, h
        "01" "000000000000"                 // background enable, reserved
        "02" "01" "a8"                      // flip, scale, mask on
        "0a000000" "14000000" "64000000" "32000000" // mask 10, 20, 100, 50
        "50");                              // opacity
    EXPECT_EQ(bytes.toHex(), expected.toHex());

    StitchingWindow back = busyWindow();
    // The record carries 44, but this reader leaves the number to its caller, so 6 must survive.
    back.setWindowNum(6);
    OCT::windowInfoFromByteData(&back, bytes, OCT::KovraPriorityOffset);
    EXPECT_EQ(back.getWindowNum(), 6) << "the slot numbers the window";
    EXPECT_EQ(back.getWindowPriority(), 3);
    EXPECT_EQ(back.getInputSourceType(), INPUT_DVI_HDMI14);
    EXPECT_EQ(back.getInputSourceNo(), 2);
    EXPECT_EQ(back.getLocation(), QPoint(-10, 20));
    EXPECT_EQ(back.getMask(), QRect(10, 20, 100, 50));
    EXPECT_EQ(back.getOpacity(), 80);
    // Lock and signal group are not in the record; they still have the values from busyWindow.
    EXPECT_TRUE(back.getLock());
    EXPECT_EQ(back.getSignalGroupNo(), 9);

    QByteArray two = bytes;
    two[0] = 2;
    OCT::windowInfoFromByteData(&back, two, 0);
    EXPECT_FALSE(back.getSwitch()) << "only 1 is on in this generation";
    // A stored priority below the offset stops at 0: 1 - 2 does not become -1.
    two[3] = 1;
    OCT::windowInfoFromByteData(&back, two, 2);
    EXPECT_EQ(back.getWindowPriority(), 0);
}

TEST(WindowCodecs, OlderRecordsAndTheLossyRoundTrips)
{
    StitchingWindow w = sampleWindow();
    w.setInputSourceType(INPUT_HDMI);
    // The writer puts 9 straight into the code, 0x10 + 9 = 0x19, while the reader takes only the
    // low three bits as the number. A number above 7 does not survive the round trip.
    w.setInputSourceNo(9);
    QByteArray bytes;
    OCT::stitchingWindowToBytes(w, &bytes);
    ASSERT_EQ(bytes.size(), 48);
    EXPECT_EQ(quint8(bytes[4]), 0x19);
    EXPECT_EQ(quint8(bytes[21]), 4);
    EXPECT_EQ(quint8(bytes[47]), 0) << "opacity is not written";
    // Set by hand, because the reader takes opacity from byte 47 although the writer leaves it 0.
    bytes[47] = char(60);
    StitchingWindow back = busyWindow();
    OCT::bytesToStitchingWindow(&back, bytes);
    EXPECT_EQ(back.getInputSourceType(), INPUT_HDMI);
    EXPECT_EQ(back.getInputSourceNo(), 1) << "number 9 keeps its low three bits";
    // The writer put 4 in byte 21, but the reader sets the value to 0 and does not take it from
    // there.
    EXPECT_EQ(back.getChangeSourceWindows(), 0);
    EXPECT_EQ(back.getOpacity(), 60);
    // Unlike windowInfoFromByteData, this reader does overwrite the window number, with the
    // shortened 44.
    EXPECT_EQ(back.getWindowNum(), 44);

    QByteArray wg41;
    OCT::windowInfoToByteDataWg41(w, &wg41);
    ASSERT_EQ(wg41.size(), 47);
    // The WG41 record shares the first 21 bytes, switch to height. Everything after them is zero,
    // so change-source, background, flip, scale and mask are not sent.
    EXPECT_EQ(wg41.left(21), bytes.left(21));
    EXPECT_EQ(wg41.mid(21), QByteArray(26, '\0'));
    StitchingWindow wg = busyWindow();
    OCT::bytesToStitchingWindowWG41(&wg, wg41);
    EXPECT_EQ(wg.getOpacity(), 80) << "no opacity in the WG41 record";
    EXPECT_EQ(wg.getChangeSourceWindows(), 0);
}

TEST(WindowCodecs, ShortInputLeavesWhatTheRecordDoesNotCarry)
{
    StitchingWindow w = busyWindow();
    // With no bytes, each field of the record reads as 0 and is stored, so the switch goes off and
    // the size becomes 0 x 0. The priority would be 0 - 2 and stops at 0. What the record lacks
    // keeps its value.
    OCT::windowInfoFromByteData(&w, QByteArray(), 2);
    EXPECT_FALSE(w.getSwitch());
    EXPECT_EQ(w.getWindowPriority(), 0);
    EXPECT_EQ(w.getSize(), QSize(0, 0));
    EXPECT_TRUE(w.getMask().isEmpty());
    EXPECT_EQ(w.getWindowNum(), 300);
    EXPECT_TRUE(w.getLock());
    EXPECT_EQ(w.getBorderHeigth(), 7);

    StitchingWindow ex = busyWindow();
    ex.setIsShapedWindowEnable(true);
    ex.setShapedWindowID(4);
    // Ten bytes cover the display model and the shape fields only; the switches, colours and
    // border flags further on read as 0.
    OCT::windowExInfoFromByteData(&ex, QByteArray(10, '\0'));
    EXPECT_FALSE(ex.getIsShapedWindowEnable());
    // With the shape switched off the ID becomes -1, and the 0 in its byte is not used.
    EXPECT_EQ(ex.getShapedWindowID(), -1);
    EXPECT_FALSE(ex.getCutEnable());
    EXPECT_EQ(ex.getCutXValue(), 11) << "cut-out values stay while the switch is off";
    EXPECT_EQ(ex.getBkgThreshold(), 14);
    EXPECT_TRUE(ex.getBorderSwitch()) << "no border flag matched";
    EXPECT_TRUE(ex.getIsOutBorder());
    EXPECT_EQ(ex.getShadowColor(), QColor(0, 0, 0, 255));
}

TEST(WindowCodecs, ExtendedRecordAndItsBorderFlags)
{
    StitchingWindow w;
    w.setWindowDisplayModel(2);
    w.setIsShapedWindowEnable(true);
    w.setShapedWindowID(5);
    w.setIsShowShadow(true);
    w.setShadowXValue(3);
    w.setShadowColor(QColor(1, 2, 3));
    w.setCutEnable(true);
    w.setCutXValue(7);
    w.setBkgThreshold(0x1234);
    w.setInBorderWidth(4);
    w.setInBorderColor(QColor(9, 8, 7));
    w.setBorderWidth(6);
    w.setBorderColor(QColor(5, 4, 3));

    struct Flags
    {
        bool on;
        bool outer;
        int b80;
        int b93;
    };
    // One byte tells both on/off and inner/outer. Byte 80 speaks for the inner border and byte 93
    // for the outer one; AF is on, 0F is off, and the byte not in use is 0. Even a border that is
    // off thus keeps its side.
    const Flags table[] = {{true, false, 0xAF, 0}, {true, true, 0, 0xAF}, {false, false, 0x0F, 0}, {false, true, 0, 0x0F}};
    for (const Flags &f : table) {
        w.setBorderSwitch(f.on);
        w.setIsOutBorder(f.outer);
        // Filled with 0x55 so that bytes the writer does not clear would show, above all the 23
        // unused ones from 105.
        QByteArray bytes(128, '\x55');
        EXPECT_EQ(OCT::windowExInfoToByteData(w, bytes), 0);
        ASSERT_EQ(bytes.size(), 128);
        EXPECT_EQ(quint8(bytes[80]), f.b80);
        EXPECT_EQ(quint8(bytes[93]), f.b93);
        EXPECT_EQ(bytes.mid(0, 6).toHex(), QByteArray("02000000a805"));
        EXPECT_EQ(quint8(bytes[22]), 0xA8);
        EXPECT_EQ(bytes.mid(40, 3).toHex(), QByteArray("010203"));
        EXPECT_EQ(quint8(bytes[47]), 0xA8);
        EXPECT_EQ(bytes.mid(60, 2).toHex(), QByteArray("3412"));
        // Setting the width alone puts 4 into two four-byte fields in a row; the colour follows as
        // three bytes.
        EXPECT_EQ(bytes.mid(81, 11).toHex(), QByteArray("0400000004000000090807"));
        EXPECT_EQ(bytes.mid(94, 11).toHex(), QByteArray("0600000006000000050403"));
        EXPECT_EQ(bytes.mid(105), QByteArray(23, '\0'));

        StitchingWindow back;
        // Both flags start out reversed, so a reader that changes nothing fails.
        back.setBorderSwitch(!f.on);
        back.setIsOutBorder(!f.outer);
        OCT::windowExInfoFromByteData(&back, bytes);
        EXPECT_EQ(back.getBorderSwitch(), f.on);
        EXPECT_EQ(back.getIsOutBorder(), f.outer);
        EXPECT_EQ(back.getShapedWindowID(), 5);
        EXPECT_EQ(back.getCutXValue(), 7);
        EXPECT_EQ(back.getBorderWidth(), 6);
        EXPECT_EQ(back.getInBorderColor(), QColor(9, 8, 7));
    }
    QByteArray both(128, '\0');
    // When both bytes say on, the inner border wins.
    both[80] = char(0xAF);
    both[93] = char(0xAF);
    StitchingWindow back;
    OCT::windowExInfoFromByteData(&back, both);
    EXPECT_TRUE(back.getBorderSwitch());
    EXPECT_FALSE(back.getIsOutBorder());
}

TEST(WindowCodecs, CloneRecord)
{
    WindowCloneInfo clone;
    clone.setOrgWindowId(3);
    clone.setCloneType(CommonType::EM_WINDOW_CLONE_MIRROR_LEFT);
    clone.setPriority(1);
    clone.setStartX(-1);
    clone.setStartY(2);
    clone.setWidth(640);
    clone.setHeight(480);
    QByteArray slot(32, '\0');
    // The priority is sent with the offset added, 1 + 2 = 3. The fields take 19 bytes, and the
    // last 13 of the slot stay zero.
    OCT::windowCloneInfoToByteData(clone, slot, 2);
    EXPECT_EQ(slot.toHex(), QByteArray("030103ffffffff0200000080020000e001000000000000000000000000000000"));
    WindowCloneInfo back;
    OCT::windowCloneInfoFromByteData(back, slot, 2);
    // Mirror left is written as 1, and 1 reads as mirror right, so types cannot be compared across
    // a round trip.
    EXPECT_EQ(back.cloneType(), CommonType::EM_WINDOW_CLONE_MIRROR_RIGHT);
    EXPECT_EQ(back.priority(), 1);
    EXPECT_EQ(back.startX(), -1);
    slot[2] = 1;
    OCT::windowCloneInfoFromByteData(back, slot, 2);
    // Clone priorities have no lower stop, unlike window priorities: 1 - 2 gives -1, and an empty
    // record gives 0 - 2 = -2.
    EXPECT_EQ(back.priority(), -1);
    OCT::windowCloneInfoFromByteData(back, QByteArray(), 2);
    EXPECT_EQ(back.priority(), -2);
    EXPECT_EQ(back.cloneType(), CommonType::EM_WINDOW_CLONE_COPY);
}
