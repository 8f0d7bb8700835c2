// The card accessors' records: result kinds, the receiving-card message, the sending-card
// parameter record, and the receiving-card accessor's small helpers.
#include "hardwareinteractbase.h"
#include "hxprotocolparser.h"
#include "resultdatabase.h"
#include "scanboardmsg.h"
#include "scanneraccessor.h"
#include "senderdatainfo.h"

#include <gtest/gtest.h>

#include <memory>

// Exercises records that are filled, copied and assigned in memory, without a proxy or event loop.
// The first test runs one package per case through HardwareInteractBase::fillResult, which may
// override the kind the caller passes. The message and sender tests pin the defaults first and
// then what survives copying, because neither assignment is a plain memberwise copy. The last test
// checks pure conversions and the diagnostic text built from a read package.
TEST(CardResults, TheLastFailingCodeDecidesTheKind)
{
    struct Case
    {
        uint ack;
        OrinEnum::CommResults comm;
        OrinEnum::PackageResults pack;
        EResultType given;
        EResultType expected;
    };
    using C = OrinEnum::CommResults;
    using P = OrinEnum::PackageResults;
    // Ack, communication and package codes are judged in that order and a later failure replaces
    // an earlier one. With ack 3, timeout and timeOut all set, the kind is ResultPackageError.
    // With no failing code the given kind stands, so ResultDataError passes through unchanged.
    const Case cases[] = {
        {0, C::ok, P::ok, ResultSucceeded, ResultSucceeded},
        {0, C::ok, P::ok, ResultDataError, ResultDataError},
        {3, C::ok, P::ok, ResultRequestFailed, ResultAckError},
        {3, C::timeout, P::ok, ResultRequestFailed, ResultCommError},
        {3, C::timeout, P::timeOut, ResultRequestFailed, ResultPackageError},
        {0, C::ok, P::sendError, ResultRequestFailed, ResultPackageError},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.ack << " " << int(c.comm) << " " << int(c.pack));
        std::unique_ptr<PackageRequestReadData> package(
            HXProtocolParser::readScannerBase(QStringLiteral("k"), 1, 2, 3, 10000, QStringLiteral("t")));
        package->setAckCode(c.ack);
        package->setCommResult(c.comm);
        package->setPackResult(c.pack);
        ResultDataOfDevice result;
        HardwareInteractBase::fillResult(&result, package.get(), c.given, true);
        EXPECT_EQ(result.resultType(), c.expected);
        EXPECT_EQ(uint(result.ackResult()), c.ack);
        EXPECT_TRUE(result.isWrite());
        // The copy has to carry the judged kind and the communication code, not fall back to the
        // defaults checked below.
        const ResultDataOfDevice copy(result);
        EXPECT_EQ(copy.resultType(), c.expected);
        EXPECT_EQ(copy.commResult(), c.comm);
    }
    const ResultDataOfDevice fresh;
    EXPECT_EQ(fresh.resultType(), ResultSucceeded);
    EXPECT_FALSE(fresh.isWrite());
    EXPECT_FALSE(fresh.isGamma);
    EXPECT_EQ(fresh.remark(), nullptr);
}

// A fresh message does not start all zero: the chip type is 255, the brightness 153 and one word
// 65535. Code that tests for zero to find an unset field would miss these.
TEST(ScanBoardMessage, DefaultsCopiesAndClearedSendFlags)
{
    const ScanBoardMsg fresh;
    EXPECT_EQ(int(fresh.chipType), 255);
    EXPECT_EQ(fresh.globalBrightness, 153);
    EXPECT_EQ(fresh.scanBoardWord93, 65535);
    EXPECT_EQ(fresh.gammaValue, 0);
    EXPECT_EQ(fresh.scanBoardWord47, 0);
    EXPECT_FALSE(fresh.isSendGain);
    EXPECT_FALSE(fresh.isLock);
    EXPECT_TRUE(fresh.device.portName.isEmpty());

    ScanBoardMsg source;
    source.device.portName = QStringLiteral("key");
    source.device.sendAddrCur = 9;
    source.device.scanAdde = 700;
    source.gammaTableData = QByteArray("\x01\x02", 2);
    source.cabinetValue1 = 4.75f;
    source.cabinetValue3 = 220;
    source.cabinetValue6 = 0.1f;
    source.isLock = true;
    source.isSendSelfTest = true;
    source.isSendGamma = true;
    source.glassmereEnable = true;

    // Copying takes the whole message except device.sendAddrCur: the source holds 9, yet the new
    // object keeps its initial 0.
    ScanBoardMsg copy(source);
    EXPECT_EQ(copy.device.portName, QStringLiteral("key"));
    EXPECT_EQ(copy.device.scanAdde, 700);
    EXPECT_EQ(copy.device.sendAddrCur, 0) << "the target keeps its own";
    EXPECT_EQ(copy.gammaTableData, source.gammaTableData);
    EXPECT_FLOAT_EQ(copy.cabinetValue1, 4.75f);
    EXPECT_EQ(copy.cabinetValue3, 220);
    EXPECT_FLOAT_EQ(copy.cabinetValue6, 0.1f);

    ScanBoardMsg target;
    target.device.sendAddrCur = 4;
    // Assignment follows the same rule on a used target, so its 4 survives while the port name is
    // replaced.
    target = source;
    EXPECT_EQ(target.device.sendAddrCur, 4);
    EXPECT_EQ(target.device.portName, QStringLiteral("key"));

    // The reset drops the self-test and gamma send requests but keeps settings and payload:
    // isLock, glassmereEnable and the gamma table stay as they were.
    target.SetDefaultSendValue();
    EXPECT_FALSE(target.isSendSelfTest);
    EXPECT_FALSE(target.isSendGamma);
    EXPECT_TRUE(target.isLock);
    EXPECT_TRUE(target.glassmereEnable);
    EXPECT_EQ(target.gammaTableData, source.gammaTableData);
}

TEST(SenderRecord, DefaultsAndTheSourceMapOfAnAssignment)
{
    const SenderDataInfo fresh;
    EXPECT_EQ(fresh.m_audioControlMode, 0xFF);
    EXPECT_EQ(fresh.m_dviSelectMode, 0xFF);
    EXPECT_EQ(fresh.m_hdEnableMode, 0xFF);
    EXPECT_EQ(fresh.m_sourceType, 0xFF);
    EXPECT_EQ(fresh.m_inputWidth, 0);
    EXPECT_EQ(fresh.m_inputFrameRate, 0.0);
    EXPECT_TRUE(fresh.m_mcuVersion.isEmpty());
    EXPECT_TRUE(fresh.m_linkStateList.isEmpty());
    EXPECT_TRUE(fresh.m_sourceResolutions.isEmpty());

    SenderDataInfo source;
    source.m_sourceResolutions = {{1, QSize(1920, 1080)}, {2, QSize(1280, 720)}};
    source.m_mcuVersion = QStringLiteral("1.2.3.4");
    source.m_linkStateList = {true, false};
    source.m_hue = -10;

    // Copy construction starts from an empty map, so here the result equals the source exactly,
    // unlike the merging assignment below.
    const SenderDataInfo copy(source);
    EXPECT_EQ(copy.m_sourceResolutions, source.m_sourceResolutions);
    EXPECT_EQ(copy.m_mcuVersion, source.m_mcuVersion);
    EXPECT_EQ(copy.m_hue, -10);

    // Assignment writes the source's entries and leaves the target's others in place.
    SenderDataInfo target;
    // Key 3 exists only in the target. After the merge keys 1 and 2 hold the source's sizes and
    // key 3 still holds 3 x 3, which makes three entries, not two.
    target.m_sourceResolutions = {{1, QSize(1, 1)}, {2, QSize(2, 2)}, {3, QSize(3, 3)}};
    target = source;
    EXPECT_EQ(target.m_sourceResolutions.size(), 3);
    EXPECT_EQ(target.m_sourceResolutions.value(1), QSize(1920, 1080));
    EXPECT_EQ(target.m_sourceResolutions.value(3), QSize(3, 3));
    EXPECT_EQ(target.m_linkStateList, source.m_linkStateList);

    SenderDataInfo &self = target;
    // Self-assignment must leave the map whole; an operator that cleared the target before copying
    // would lose all three entries.
    target = self;
    EXPECT_EQ(target.m_sourceResolutions.size(), 3);
}

TEST(ScannerHelpers, FractionBytesGlassmereLevelsAndThePackageText)
{
    const struct
    {
        unsigned char byte;
        float value;
    } fractions[] = {{0, 0.0f}, {9, 0.9f}, {10, 0.1f}, {99, 0.99f}, {100, 0.1f}, {125, 0.125f}, {255, 0.255f}};
    // The decimal digits of the byte become the digits after the point, so the divisor is 10, 100
    // or 1000 by digit count. 9 gives 0.9, but 10 and 100 both give 0.1, so the conversion cannot
    // be reversed.
    for (const auto &f : fractions)
        EXPECT_EQ(ScannerAccessor::convertInttoFloat(f.byte), f.value) << int(f.byte);

    const auto levels = ScannerAccessor::getGlassmereMap();
    // The size is asserted first; 13 entries with -6 as the lowest key fit the levels -6 to 6,
    // with 0 in the middle.
    ASSERT_EQ(levels.size(), 13);
    EXPECT_EQ(levels.firstKey(), -6);
    EXPECT_EQ(levels.value(-6).scale, 58);
    EXPECT_EQ(levels.value(-6).offset, 35);
    EXPECT_EQ(levels.value(0).scale, 128);
    EXPECT_EQ(levels.value(6).offset, -24);

    std::unique_ptr<PackageRequestReadData> package(
        HXProtocolParser::readScannerBase(QStringLiteral("tty0"), 1, 2, 3, 10000, QStringLiteral("readScannerBase")));
    package->setCommResult(OrinEnum::CommResults::timeout);
    // The text is checked in pieces so that the serial number's value can vary. The register
    // 0x02000000 appears twice: split into HighAddr 512 (0x0200) and LowAddr 0, and at the end in
    // hexadecimal without its leading zero.
    const QString text = ScannerAccessor::packageResultStr(package.get());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Pack error: : AckCode: 0, ComResult: 5, PackResult: 0, ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Tag: readScannerBase, TimeOut: 10000, ScrAddr: 254, DesAddr: 1, DevType: 1, "
                                             "PortAddr: 2, ScanBoardAddr: 3, HighAddr: 512, LowAddr: 0, DataLen: 512")));
    EXPECT_TRUE(text.contains(QStringLiteral("PortName: tty0, SerialNum: ")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Addr: 2000000")));
}
