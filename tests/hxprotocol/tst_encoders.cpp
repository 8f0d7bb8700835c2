// Registers the builders compute from their arguments, the payloads they encode
// themselves (fixed point, sign and magnitude, BCD, port records, DVI block), the
// padding of fixed-length writes and the null returns at range boundaries.

#include "replyfixture.h"

#include <gtest/gtest.h>

#include <functional>

#include <QPointF>
#include <QSize>

namespace {
const QString K = QStringLiteral("COM3");
const QString T = QStringLiteral("tag");

struct Addressed {
    const char* what;
    PackageBase* package;
    quint32 reg;
};
} // namespace

TEST(ComputedRegisters, FollowTheirIndexOffsetAndBase)
{
    // The record's contents don't matter here, only the address. The list holds the same pointer
    // twice because the builder checks the count: two records from port 2 fill ports 2 and 3.
    HXProtocolParser::PortInfo info;
    QList<HXProtocolParser::PortInfo*> two{&info, &info};
    // Many addresses are a base plus index times a stride. Image quality steps by 20 bytes, so
    // window 3 is 0x13050401 + 3 x 0x14 = 0x1305043D. Port records are 9 bytes long and lie in
    // groups: port 2 is 0x02000050 + 2 x 9 = 0x02000062, while port 9 is at 0x02000139, well
    // beyond 0x02000050 + 9 x 9 = 0x020000A1. A master or slave run for port 9 starts at its
    // group's first byte, 0x02000100, and the MCU offset 0x10000 carries into the upper half,
    // giving 0x04010000.
    const Addressed cases[] = {
        {"window image quality 0", HXProtocolParser::Set_VideoControlWinodowImageQualityData(K, 1, 3000, T, "q", 0),
         0x13050401},
        {"window image quality 1", HXProtocolParser::Set_VideoControlWinodowImageQualityData(K, 1, 3000, T, "q", 1),
         0x13050415},
        {"window image quality 3", HXProtocolParser::Set_VideoControlWinodowImageQualityData(K, 1, 3000, T, "q", 3),
         0x1305043D},
        {"10-bit blue gamma", HXProtocolParser::writeSender_10bitGammaTableData(K, 1, 0, 0, 3000, T, false, "g", 0,
                                                                                SenderGammaBlue),
         0x0E202000},
        {"10-bit green gamma +0x100", HXProtocolParser::writeSender_10bitGammaTableData(K, 1, 0, 0, 3000, T, false,
                                                                                        "g", 0x100, SenderGammaGreen),
         0x0E102100},
        {"12-bit red gamma +0x10", HXProtocolParser::writeSender_12bitGammaTableData(K, 1, 0, 0, 3000, T, false, "g",
                                                                                     0x10, SenderGammaRed),
         0x0E000010},
        {"polarity of output 0", HXProtocolParser::Set_VideoControlOutputPolarityData(K, 1, 0, 0, 3000, T, false, "p", 0),
         0x13040101},
        {"polarity of output 2", HXProtocolParser::Set_VideoControlOutputPolarityData(K, 1, 0, 0, 3000, T, false, "p", 2),
         0x13040181},
        {"scene name 0", HXProtocolParser::Read_VideoControlReNameScenesDontHaveCharacterLibraryData(K, 1, 0, 0, 3000,
                                                                                                     T, 0),
         0x13201000},
        {"scene name 3", HXProtocolParser::Set_VideoControlReNameScenesData(K, 1, 0, 0, 3000, T, false, 3, "n"),
         0x13204000},
        {"transparency of window 0", HXProtocolParser::Set_VideoControlTransparentData(K, 1, 3000, T, "a", 0),
         0x1302003F},
        {"transparency of window 2", HXProtocolParser::Set_VideoControlTransparentData(K, 1, 3000, T, "a", 2),
         0x1302009F},
        {"names from input 3", HXProtocolParser::Read_VideoControlReNameInputSourceData(K, 1, 0, 0, 3000, T, 3, 2),
         0x13300180},
        {"HDMI EDID 1", HXProtocolParser::Read_VideoControlEDIDData(K, 1, 0, 0, 3000, T, "HDMI", 1), 0x13015100},
        {"port record 0", HXProtocolParser::writesenderPortData(K, 1, 3000, T, false, 0, info), 0x02000050},
        {"port record 9", HXProtocolParser::writesenderPortData(K, 1, 3000, T, false, 9, info), 0x02000139},
        {"port record 6", HXProtocolParser::readsenderPortData(K, 1, 3000, 6, T), 0x020000C2},
        {"records from port 5", HXProtocolParser::readsenderPortDataIn5To8Port(K, 1, 3000, 5, 7, T), 0x020000B9},
        {"records from port 2", HXProtocolParser::writesenderPortDataInFirst4Port(K, 1, 3000, T, false, 2, &two),
         0x02000062},
        {"card count port 9 type 1", HXProtocolParser::readNumberOfCardOrScanBoardInPort(K, 1, 3000, T, 9,
                                                                                          static_cast<CardType>(1)),
         0x03100222},
        {"unit card count 5 type 3", HXProtocolParser::readDistributeNumberOfCardOrScanBoardInPort(
                                         K, 1, 0, 0, 3000, T, 5, static_cast<CardType>(3)),
         0x04009026},
        {"unit X of port 1 card 2", HXProtocolParser::readDistributeEthernetPortScannerX(K, 1, 0, 0, 3000, T, 1, 2),
         0x0400100A},
        {"master flag port 5", HXProtocolParser::writeMasterFlagForKovra(K, 1, 5, 3000, T), 0x02000099},
        {"slave port 5", HXProtocolParser::SetMasterOrSlave(K, 1, 3000, T, false, 5, false), 0x02000099},
        {"master port 12", HXProtocolParser::SetMasterOrSlave(K, 1, 3000, T, false, 12, true), 0x02000104},
        {"run of port 9", HXProtocolParser::setMasterOrSlaveForDevMaster(K, 1, 3000, T, false, 9, false), 0x02000100},
        {"zone count port 3", HXProtocolParser::writeEthernetPortZoneCount(K, 1, 3, 513, 3000, T, false), 0x02700206},
        {"program record from its edition", HXProtocolParser::ReadSender_ProgramInfo(0x04000004, K, 1, 3000, T),
         0x04000000},
        {"MCU chunk at 0x10000", HXProtocolParser::SetSender_Mcu(K, 1, 3000, T, false, 0x10000, QByteArray(2048, 1)),
         0x04010000},
        {"software space +0x1234", HXProtocolParser::readSoftwareSpace(K, 1, 3000, T, 0x1234, 256), 0x05001234},
        {"second software space +16", HXProtocolParser::writeLUMEOSoftwareSpace(K, 1, 3000, T, false, 16, 4, "abcd"),
         0x13400010},
        {"hot backup base + offset", HXProtocolParser::readHotBackUpInfo(K, 1, 3000, T, 0x02300000, 0x10, 64),
         0x02300010},
        {"red gamma table +512", HXProtocolParser::writeRedGammaTableData(K, 1, 2, 3, 3000, T, false, "g", 512),
         0x05000200},
        {"sending-card gamma +0x200", HXProtocolParser::writeSender_RedGammaTableData(K, 1, 2, 3, 3000, T, false, "g",
                                                                                      0x200),
         0x0E000200},
        {"DVI window 2", HXProtocolParser::writesenderDVISingelSource(K, 1, 3000, T, 384, 200, 128, 0, 2), 0x000001B7},
        {"raw read", HXProtocolParser::ReadSenderRegisterAddressData(K, 1, 0x02000123, 3000, T, 7), 0x02000123},
    };
    for (const Addressed& c : cases) {
        SCOPED_TRACE(c.what);
        auto package = own(c.package);
        // Several builders return null for arguments out of range, so the test stops here before
        // it reads an address through a null pointer.
        ASSERT_NE(package, nullptr);
        // The address is checked in halves: 0x04010000 has to appear as high 0x0401 and low
        // 0x0000, so a builder that adds the offset to the low half alone would fail.
        EXPECT_EQ(package->getHighAddr(), c.reg >> 16);
        EXPECT_EQ(package->getLowAddr(), c.reg & 0xFFFF);
        EXPECT_EQ(package->getScrAddr(), 0xFE);
    }
}

TEST(ComputedRegisters, LogTheAddressWhereTheirRowSaysSo)
{
    // The capture has to exist before a builder runs, since the lines are written while the
    // package is built. The logged numbers are decimal: 318898239 is 0x1302003F, the transparency
    // register of window 0.
    LogCapture log;
    auto transparent = own(HXProtocolParser::Set_VideoControlTransparentData(K, 1, 3000, T, "a", 0));
    EXPECT_TRUE(log.contains("Set_VideoControlTransparentData sendDataAddr =  318898239")
                || log.contains("Set_VideoControlTransparentData sendDataAddr = 318898239"));
    // 0x05000000 + 0x1234 is 83890740 in decimal. Its halves are 0x0500 = 1280 and 0x1234 = 4660,
    // the same split the package holds.
    auto space = own(HXProtocolParser::readSoftwareSpace(K, 1, 3000, T, 0x1234, 256));
    EXPECT_TRUE(log.contains("operAddr: 83890740"));
    EXPECT_TRUE(log.contains("registerHighAddr: 1280"));
    EXPECT_TRUE(log.contains("registerLowAddr: 4660"));
    auto written = own(HXProtocolParser::writeSoftwareSpace(K, 1, 3000, T, false, 0, 8, QByteArray(10, 'x')));
    EXPECT_TRUE(log.contains("data.len: 10 , len: 8"));
    EXPECT_EQ(written->getDataLength(), 8);
}

TEST(LoggingBuilders, LogTheirTextAndThePayloadInQtsByteArrayForm)
{
    struct Case {
        const char* what;
        // The builders differ in name but not in shape, so each row wraps its call in a function
        // that takes the payload. That lets the loop build the same row twice, once with the short
        // bytes and once with the long ones; a finished package in the table could carry only one
        // payload.
        std::function<PackageRequestWriteData*(const QByteArray&)> build;
        QString line;
    };
    // QDebug prints a byte array in quotes and writes an unprintable byte as an escape, so the
    // 0x01 at the end of the payload appears in the log as a backslash, x01 and the closing quote.
    const Case cases[] = {
        {"PGM/PVW", [](const QByteArray& d) { return HXProtocolParser::Set_VideoControlPgmPvwData(K, 1, 0, 0, 3000, T, false, d); },
         QStringLiteral("Set_VideoControlPgmPvwData pgmpvw data =  \"AB\\x01\"")},
        {"splice", [](const QByteArray& d) { return HXProtocolParser::Set_VideoControlDeviceSpliceStatusAndNameData(K, 1, 0, 0, 3000, T, false, d); },
         QStringLiteral("Set_VideoControlDeviceSpliceStatusAndNameData device splice data =  \"AB\\x01\"")},
        {"self-test speed", [](const QByteArray& d) { return HXProtocolParser::Set_VideoControlTestSpeedData(K, 1, 0, 0, 3000, T, false, d); },
         QStringLiteral("######################## \"AB\\x01\"")},
        {"HDR low gray", [](const QByteArray& d) { return HXProtocolParser::Set_VideoControlHDRLowGrayValueData(K, 1, 0, 0, 3000, T, false, d); },
         QStringLiteral("######################## \"AB\\x01\"")},
    };
    // A payload longer than any dump cap: the whole of it is logged.
    const QByteArray longPayload(40, 'z');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        auto package = own(c.build(QByteArray("AB\x01", 3)));
        ASSERT_NE(package, nullptr);
        ASSERT_EQ(LogCapture::lines().size(), 1);
        EXPECT_EQ(LogCapture::lines().at(0), c.line);
        EXPECT_EQ(package->data(), QByteArray("AB\x01", 3));
        // A new capture starts with no lines, as the count of 1 below shows; otherwise the line of
        // the short payload would be counted too.
        LogCapture longLog;
        auto longPackage = own(c.build(longPayload));
        ASSERT_EQ(LogCapture::lines().size(), 1);
        // The end of the line is compared with both quotes included, so a dump cut short or ended
        // with dots would fail.
        EXPECT_TRUE(LogCapture::lines().at(0).endsWith(QLatin1Char('"') + QString(40, QLatin1Char('z')) + QLatin1Char('"')));
    }
}

TEST(EdidAddress, KnownInputTypesExactlyAsNamedAndOnlyThem)
{
    struct Case {
        const char* type;
        int index;
        int address;
    };
    // An area has 0x100 bytes per index and room for indexes 0 to 15: DVI 2 is 0x13014000 + 2 x
    // 0x100 = 0x13014200, and DVI 15 at 0x13014F00 is the last one that fits.
    const Case cases[] = {
        {"HDMI", 1, 0x13015100},
        {"VGA", 0, 0x13016000},
        {"DVI", 2, 0x13014200},
        {"DVI", 15, 0x13014F00},
        {"hdmi", 0, HXProtocolParser::InvalidEdidAddress}, // the names compare case-sensitively
        {"Dvi", 1, HXProtocolParser::InvalidEdidAddress},
        {"DP", 2, HXProtocolParser::InvalidEdidAddress},
        {"", 0, HXProtocolParser::InvalidEdidAddress},
        {"DVI", -1, HXProtocolParser::InvalidEdidAddress},
        {"DVI", 16, HXProtocolParser::InvalidEdidAddress}, // would be the first HDMI area
    };
    for (const Case& c : cases)
        EXPECT_EQ(HXProtocolParser::GetEdidAddress(c.type, c.index), c.address) << c.type << " " << c.index;

    // The read asks for 512 bytes. The parser checks the reply against its last argument: 2 fits,
    // as 2 x 256, and 1 is refused although the reply itself is complete.
    auto read = own(HXProtocolParser::Read_VideoControlEDIDData(K, 1, 0, 0, 3000, T, "DVI", 1));
    EXPECT_EQ(read->getDataLength(), 512);
    complete(read.get(), QByteArray(512, '\x01'));
    QByteArray out;
    EXPECT_TRUE(HXProtocolParser::Parse_VideoControlEDIDData(read.get(), &out, 2));
    EXPECT_FALSE(HXProtocolParser::Parse_VideoControlEDIDData(read.get(), &out, 1));
    // Neither an unknown type nor a known one with a trailing space gets a package. The caller has
    // to check for null, because no default area is used.
    EXPECT_EQ(HXProtocolParser::Read_VideoControlEDIDData(K, 1, 0, 0, 3000, T, "DP", 0), nullptr);
    EXPECT_EQ(HXProtocolParser::Set_VideoControlEDIDData(K, 1, 0, 0, 3000, T, false, "edid", "HDMI ", 0), nullptr);
}

TEST(Payloads, BuiltByTheBuildersThemselves)
{
    struct Case {
        const char* what;
        PackageRequestWriteData* package;
        QByteArray payload;
    };
    // The encoders take pointers, so the points and sizes must be declared outside the table and
    // filled in before it: the builders run while the table is initialised.
    QMap<unsigned char, QPointF*> offsets;
    QMap<unsigned char, QSize*> sizes;
    // Offsets are sent as 32-bit fixed point with factor 10000. 1.5 becomes 15000 = 0x3A98, sent
    // as 98 3A 00 00, and -0.25 becomes -2500 = 0xFFFFF63C, sent as 3C F6 FF FF. The size 64 by 32
    // comes first in the record, which makes 12 bytes; the 15 ports without an entry add 15 x 12 =
    // 180 zeros.
    QPointF offset(1.5, -0.25);
    QSize size(64, 32);
    offsets.insert(0, &offset);
    sizes.insert(0, &size);
    QList<float> angles{90.0f, -45.5f};
    QPointF a(0, 0);
    QPointF b(1, 1);
    QSize cardSize(128, 64);
    QList<QPointF*> firstPoints{&a, &a};
    QList<QPointF*> secondPoints{&b, &b};
    QList<QSize*> cardSizes{&cardSize, &cardSize};
    QSize load(128, 256);
    QList<QSize*> loads{&load};
    // Sixteen counts of two bytes, indexed by port: port 1 with count 2 sets byte 2, and port 15
    // with 0x0102 sets bytes 30 and 31, low byte first. Ports not in the map are sent as 0.
    QByteArray zones(32, '\0');
    zones[2] = 0x02;
    zones[30] = 0x02;
    zones[31] = 0x01;

    // The rows cover several number forms. A negative glassmere value sets bit 7 over its
    // magnitude, so -5 is 0x85, while screen offsets use two's complement and -2 is FE FF. Picture
    // numbers are BCD: 27 is 0x27. Scenes are sent less one in a byte, so 1 is 0x00 and both 0 and
    // 256 become 0xFF. A DVI width of 1917 is rounded up to 1920, with 1917 = 0x077D kept in the
    // last two bytes. The scene switch 258 keeps its low byte alone, 0x02.
    const Case cases[] = {
        {"port offset record, fixed point", HXProtocolParser::writesenderPortOffsetDataForRotate(K, 1, 3000, T, false,
                                                                                                offsets, sizes),
         bytes({0x40, 0x00, 0x20, 0x00, 0x98, 0x3A, 0x00, 0x00, 0x3C, 0xF6, 0xFF, 0xFF}) + QByteArray(180, '\0')},
        {"glassmere, negative second value", HXProtocolParser::setGlassmereInfo(K, 1, 2, 3, 3000, T, true, 3, -5),
         bytes({0x05, 0x03, 0x85})},
        {"glassmere, positive second value", HXProtocolParser::setGlassmereInfo(K, 1, 2, 3, 3000, T, true, 3, 5),
         bytes({0x05, 0x03, 0x05})},
        {"self-test picture 0", HXProtocolParser::Set_SencesTestSelf(K, 1, 0, 0, 3000, T, 0), bytes({0x00})},
        {"self-test picture 9", HXProtocolParser::Set_SencesTestSelf(K, 1, 0, 0, 3000, T, 9), bytes({0x09})},
        {"self-test picture 10", HXProtocolParser::Set_SencesTestSelf(K, 1, 0, 0, 3000, T, 10), bytes({0x10})},
        {"self-test picture 27", HXProtocolParser::Set_SencesTestSelf(K, 1, 0, 0, 3000, T, 27), bytes({0x27})},
        {"delete scene 1", HXProtocolParser::Set_DeleteSencesData(K, 1, 0, 0, 3000, T, false, 1), bytes({0x00})},
        {"delete scene 256", HXProtocolParser::Set_DeleteSencesData(K, 1, 0, 0, 3000, T, false, 256), bytes({0xFF})},
        {"delete scene 0", HXProtocolParser::Set_DeleteSencesData(K, 1, 0, 0, 3000, T, false, 0), bytes({0xFF})},
        {"DVI block, width rounded up", HXProtocolParser::writeDVIInfo(K, 1, 3000, T, false, 1917, 1080, 0, 0),
         bytes({0x80, 0x07, 0x38, 0x04, 0x00, 0x00, 0x00, 0x00, 0x7D, 0x07})},
        {"DVI block, width already rounded", HXProtocolParser::writeDVIInfo(K, 1, 3000, T, false, 1920, 1080, 0, 0),
         bytes({0x80, 0x07, 0x38, 0x04, 0x00, 0x00, 0x00, 0x00, 0x80, 0x07})},
        {"DVI window", HXProtocolParser::writesenderDVISingelSource(K, 1, 3000, T, 384, 200, 128, 0, 2),
         bytes({0x80, 0x01, 0xC8, 0x00, 0x80, 0x00, 0x00, 0x00})},
        {"screen offset", HXProtocolParser::wf_writesenderVideoscreenoffsetX_Y(K, 1, 3000, T, -2, 300),
         bytes({0xFE, 0xFF, 0x2C, 0x01})},
        {"sync and totals", HXProtocolParser::setSender_EnableSyncAndTotalData(K, 1, 3000, T, false, true, 0x0898,
                                                                               0x10465),
         bytes({0x01, 0x98, 0x08, 0x65, 0x04})},
        {"program length", HXProtocolParser::SetSender_AllFileProgramLength(K, 1, 3000, T, 70000),
         bytes({0x70, 0x11, 0x01, 0x00})},
        {"colour temperature RGB", HXProtocolParser::writeColorTempRGBValue(K, 1, 2, 3, 3000, T, false, 0x10, 0x20, 0x30),
         bytes({0x10, 0x20, 0x30, 0x10})},
        {"colour temperature red", HXProtocolParser::writeColorTempRedValue(K, 1, 2, 3, 3000, T, false, 0x1234),
         bytes({0x34})},
        {"RGB brightness", HXProtocolParser::writeRGBBrightness(K, 1, 2, 3, 3000, T, false, 200, 100, 50),
         bytes({0xC8, 0x64, 0x32})},
        {"gamma value byte", HXProtocolParser::writeGamma(K, 1, 2, 3, 3000, T, false, 0x1FF), bytes({0xFF})},
        {"rename switch", HXProtocolParser::setEnabledDeviceRenameData(K, 1, 3000, T, false, 0x101), bytes({0x01})},
        {"scene switch", HXProtocolParser::Set_VideoControlSwitchScenesData(K, 1, 0, 0, 3000, T, false, 258),
         bytes({0x02})},
        {"clone windows", HXProtocolParser::Set_VideoControlCloneWindows(K, 1, 0, 0, 3000, T, false, 0x1FF),
         bytes({0xFF})},
        {"board size", HXProtocolParser::writeScanBoardSize(K, 1, 2, 3, 3000, T, false, 384, 192),
         bytes({0x80, 0x01, 0xC0, 0x00})},
        {"card positions", HXProtocolParser::writeEthernetPortDistribute(K, 1, 2, {QPoint(16, 32), QPoint(272, 32)},
                                                                         3000, T, false, 3),
         bytes({0x10, 0x00, 0x20, 0x00, 0x10, 0x01, 0x20, 0x00})},
        {"card loads", HXProtocolParser::writeEthernetPortScannerBoardLoad(K, 1, 0, &loads, 3000, T, false, 0),
         bytes({0x80, 0x00, 0x00, 0x01})},
        {"zone count of one port", HXProtocolParser::writeEthernetPortZoneCount(K, 1, 3, 513, 3000, T, false),
         bytes({0x01, 0x02})},
        {"zone counts of all ports", HXProtocolParser::writeEthernetPortZoneCount(
                                         K, 1, QMap<unsigned char, unsigned short>{{1, 2}, {15, 0x0102}}, 3000, T,
                                         false),
         zones},
        {"rotated ports 0 and 3", HXProtocolParser::writeSenderPortRotateControl(K, 1, 3000, T, {0, 3}),
         bytes({0x09, 0x00}) + QByteArray(29, '\0')},
        {"no rotated port", HXProtocolParser::writeSenderPortRotateControl(K, 1, 3000, T, {}), QByteArray(31, '\0')},
        {"slave run of port 9", HXProtocolParser::setMasterOrSlaveForDevMaster(K, 1, 3000, T, false, 9, false),
         QByteArray(8, '\x80')},
        {"master run of port 2", HXProtocolParser::setMasterOrSlaveForDevMaster(K, 1, 3000, T, false, 2, true),
         QByteArray(4, '\0')},
        {"video parameters", HXProtocolParser::writesenderVideoAllParas(K, 1, 3000, T, 1, 2, 3, -2),
         bytes({0x00, 0x01, 0x02, 0x03, 0xFE, 0xFF})},
        {"mode and select off", HXProtocolParser::writesenderModeAndSelect(K, 1, 3000, T, false,
                                                                           static_cast<DviSelectMode>(3)),
         bytes({0x00, 0x00})},
        {"mode and select on", HXProtocolParser::writesenderModeAndSelect(K, 1, 3000, T, true,
                                                                          static_cast<DviSelectMode>(3)),
         bytes({0x5A, 0x03})},
        {"rotation test flag", HXProtocolParser::writeRotateTpFlag(K, 1, 3000, T, true), bytes({0x58, 0x00})},
        {"end of rename", HXProtocolParser::Set_VideoControlReNameScenesEndData(K, 1, 0, 0, 3000, T, false),
         bytes({0xC5})},
        {"empty source table", HXProtocolParser::writeInputSourceSave(K, 1, 3000, T, true, 0, {}, {}),
         bytes({0x5B, 0x00}) + QByteArray(254, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto package = own(c.package);
        ASSERT_NE(package, nullptr);
        EXPECT_EQ(package->data().toHex(' '), c.payload.toHex(' '));
        EXPECT_EQ(package->getDataLength(), c.payload.size());
    }

    // Card rotation records: angle x 100 in 16 bits first, 32 bytes a card.
    auto rotate = own(HXProtocolParser::writeEthernetPortScannerBoardRotate(
        K, 1, 1, &angles, &firstPoints, &secondPoints, &cardSizes, 3000, T, false, 2));
    // The start card 2 moves the address by 2 x 32 = 0x40 bytes, so the two records written here
    // belong to cards 2 and 3.
    EXPECT_EQ(registerOf(rotate.get()), 0x02703040u);
    EXPECT_EQ(rotate->getPortAddr(), 1);
    const QByteArray records = rotate->data();
    ASSERT_EQ(records.size(), 64);
    // 90.0 x 100 = 9000 = 0x2328. In the second record -45.5 x 100 = -4550, which in 16 bits is
    // 0xEE3A.
    EXPECT_EQ(records.mid(0, 2), bytes({0x28, 0x23}));
    EXPECT_EQ(records.mid(32, 2), bytes({0x3A, 0xEE}));
    EXPECT_EQ(records.mid(10, 4), bytes({0x10, 0x27, 0x00, 0x00})) << "second point X = 1 x 10000";
    // The record is laid out as angle in bytes 0 to 1, first point in 2 to 9, second point in 10
    // to 17 and card size in 18 to 21, here 128 by 64. The remaining ten bytes are zero padding up
    // to 32.
    EXPECT_EQ(records.mid(18, 4), bytes({0x80, 0x00, 0x40, 0x00}));
    EXPECT_EQ(records.mid(22, 10), QByteArray(10, '\0'));
}

TEST(Payloads, EncodersRefuseWhatTheyCannotEncodeAndTheWriteGoesOutEmpty)
{
    QPointF offset(1, 1);
    QMap<unsigned char, QPointF*> offsets{{2, &offset}};
    // Port 2 has an offset but no size, so no record can be made. The builder still returns a
    // package, with length 0, so a null check doesn't reveal this case; the data length does.
    auto withoutSize = own(HXProtocolParser::writesenderPortOffsetDataForRotate(K, 1, 3000, T, false, offsets, {}));
    EXPECT_EQ(withoutSize->getDataLength(), 0);
    auto empty = own(HXProtocolParser::writesenderPortOffsetDataForRotate(K, 1, 3000, T, false, {}, {}));
    EXPECT_EQ(empty->getDataLength(), 0);

    // One angle stands against two points and two sizes: the lists run in parallel, one element
    // per card, and must have equal length.
    QList<float> oneAngle{1.0f};
    QPointF p(0, 0);
    QSize s(1, 1);
    QList<QPointF*> twoPoints{&p, &p};
    QList<QSize*> twoSizes{&s, &s};
    QByteArray out = "untouched";
    EXPECT_FALSE(HXProtocolParser::CombineCabRotateData(&out, &oneAngle, &twoPoints, &twoPoints, &twoSizes));
    EXPECT_EQ(out, QByteArray("untouched"));
    EXPECT_FALSE(HXProtocolParser::CombineCabRotateData(&out, &oneAngle, nullptr, &twoPoints, &twoSizes));
    EXPECT_FALSE(HXProtocolParser::CombinePortSizeData(&out, nullptr));
    EXPECT_FALSE(HXProtocolParser::CombinePortLocData(&out, {}));
    EXPECT_EQ(out, QByteArray("untouched"));
    QByteArray counted;
    // The last argument is the number of bytes to write, not the width of the value: 0x1234 in
    // three bytes is 34 12 00.
    EXPECT_TRUE(HXProtocolParser::ConvertInt32ToByte(&counted, 0x1234, 3));
    EXPECT_EQ(counted, bytes({0x34, 0x12, 0x00}));
    EXPECT_FALSE(HXProtocolParser::ConvertInt32ToByte(nullptr, 1, 1));

    // A source table asked for more entries than given sends 0 for the missing ones.
    auto table = own(HXProtocolParser::writeInputSourceSave(K, 1, 3000, T, false, 2, {0x10}, {0x11}));
    const QByteArray sent = table->data();
    ASSERT_EQ(sent.size(), 256);
    // The entry number is written for the missing second entry as well, so its four bytes are 00
    // 02 00 02 and only the codes are 0.
    EXPECT_EQ(sent.mid(16, 8), bytes({0x10, 0x01, 0x11, 0x01, 0x00, 0x02, 0x00, 0x02}));
}

TEST(PortInfoCodec, GoldenRecordBothWays)
{
    // On the wire the flag comes first and is inverted, 0x00 for true, followed by third, fourth,
    // first and second, low byte first. Distinct field values make a swap visible: first = 0x0140
    // has to appear as 40 01 in bytes 5 and 6 of the record, counted from 0.
    HXProtocolParser::PortInfo info;
    info.flag = true;
    info.first = 0x0140;
    info.second = 0x00F0;
    info.third = 0x0010;
    info.fourth = 0x0020;
    QList<HXProtocolParser::PortInfo*> list{&info};
    // The byte already in the output shows that records are appended: the result is 1 + 9 = 10
    // bytes, and the null list afterwards adds nothing.
    QByteArray wire = "x";
    ASSERT_TRUE(HXProtocolParser::PortInfoToPortData(&list, &wire));
    EXPECT_EQ(wire, QByteArray("x") + bytes({0x00, 0x10, 0x00, 0x20, 0x00, 0x40, 0x01, 0xF0, 0x00}));
    EXPECT_FALSE(HXProtocolParser::PortInfoToPortData(nullptr, &wire));
    EXPECT_EQ(wire.size(), 10);

    // The leading x is cut off and a second record with flag byte 0x01 is added, giving 2 x 9 = 18
    // bytes. That record has to decode with its flag false.
    auto reply = replyOf(wire.mid(1) + bytes({0x01}) + QByteArray(8, '\0'));
    QList<HXProtocolParser::PortInfo*> decoded;
    ASSERT_TRUE(HXProtocolParser::parsesenderPortData(reply.get(), &decoded));
    ASSERT_EQ(decoded.size(), 2);
    EXPECT_TRUE(decoded[0]->flag);
    EXPECT_EQ(decoded[0]->first, 0x0140);
    EXPECT_EQ(decoded[0]->second, 0x00F0);
    EXPECT_EQ(decoded[0]->third, 0x0010);
    EXPECT_EQ(decoded[0]->fourth, 0x0020);
    EXPECT_FALSE(decoded[1]->flag);
    // The parser allocates the records and the caller owns them. The list holds plain pointers, so
    // dropping it would not free them.
    qDeleteAll(decoded);
}

TEST(PortInfoCodec, PartialRecordsAreCompletedAndRefusedRepliesAppendNothing)
{
    // Ten bytes are one full record and the first byte of another. The parser doesn't drop the
    // rest but fills it up with zeros, and as 0x00 in the flag byte means true, the second record
    // comes out with its flag set.
    auto partial = replyOf(QByteArray(9, '\x01') + bytes({0x00}));
    QList<HXProtocolParser::PortInfo*> decoded;
    ASSERT_TRUE(HXProtocolParser::parsesenderPortData(partial.get(), &decoded));
    ASSERT_EQ(decoded.size(), 2);
    EXPECT_TRUE(decoded[1]->flag);
    EXPECT_EQ(decoded[1]->first + decoded[1]->second + decoded[1]->third + decoded[1]->fourth, 0);
    qDeleteAll(decoded);
    // qDeleteAll frees the records but leaves their pointers in the list, so it has to be cleared
    // before it is used again.
    decoded.clear();

    LogCapture log;
    // The 18 bytes would make two records and the communication result is ok; it is the last
    // argument, the acknowledgement 3, that makes the parser refuse.
    auto refused = replyOf(QByteArray(18, '\x01'), -1, OrinEnum::CommResults::ok, 3);
    EXPECT_FALSE(HXProtocolParser::parsesenderPortData(refused.get(), &decoded));
    EXPECT_TRUE(decoded.isEmpty());
    EXPECT_TRUE(log.contains("AckResults::not ok"));
}

TEST(RangeBoundaries, BuildersRefuseWhatWouldReachAnotherRegister)
{
    // The same record is repeated in the lists, as the range checks depend on the number of
    // records and not on what they hold.
    HXProtocolParser::PortInfo info;
    QList<HXProtocolParser::PortInfo*> one{&info};
    QList<HXProtocolParser::PortInfo*> two{&info, &info};
    QList<HXProtocolParser::PortInfo*> three{&info, &info, &info};
    QList<HXProtocolParser::PortInfo*> four{&info, &info, &info, &info};
    QList<HXProtocolParser::PortInfo*> eight{&info, &info, &info, &info, &info, &info, &info, &info};
    QList<HXProtocolParser::PortInfo*> nine = eight + one;
    struct Case {
        const char* what;
        PackageBase* package;
        bool built;
    };
    // Port records lie in three groups, 0 to 3, 4 to 7 and 8 to 15, and each of the group builders
    // serves one of them. A read names its first and last port; a write names the first and takes
    // the rest from the list: 2 with two records ends at 2 + 2 - 1 = 3 and is built, 2 with three
    // would end at 4 and is refused. Other rows sit at the edge of a range, such as master flag
    // port 15 and port 16.
    const Case cases[] = {
        {"records 0-3", HXProtocolParser::readsenderPortDataInFirst4Port(K, 1, 3000, 0, 3, T), true},
        {"records 0-4", HXProtocolParser::readsenderPortDataInFirst4Port(K, 1, 3000, 0, 4, T), false},
        {"records 2-1", HXProtocolParser::readsenderPortDataInFirst4Port(K, 1, 3000, 2, 1, T), false},
        {"records 3-5", HXProtocolParser::readsenderPortDataIn5To8Port(K, 1, 3000, 3, 5, T), false},
        {"records 4-7", HXProtocolParser::readsenderPortDataIn5To8Port(K, 1, 3000, 4, 7, T), true},
        {"records 7-8", HXProtocolParser::readsenderPortDataIn9To16Port(K, 1, 3000, 7, 8, T), false},
        {"records 8-15", HXProtocolParser::readsenderPortDataIn9To16Port(K, 1, 3000, 8, 15, T), true},
        {"records 8-16", HXProtocolParser::readsenderPortDataIn9To16Port(K, 1, 3000, 8, 16, T), false},
        {"2 + two records", HXProtocolParser::writesenderPortDataInFirst4Port(K, 1, 3000, T, false, 2, &two), true},
        {"2 + three records", HXProtocolParser::writesenderPortDataInFirst4Port(K, 1, 3000, T, false, 2, &three),
         false},
        {"no record list", HXProtocolParser::writesenderPortDataInFirst4Port(K, 1, 3000, T, false, 0, nullptr), false},
        {"4 + four records", HXProtocolParser::writesenderPortDataIn5To8Port(K, 1, 3000, T, false, 4, &four), true},
        {"3 + one record", HXProtocolParser::writesenderPortDataIn5To8Port(K, 1, 3000, T, false, 3, &one), false},
        {"8 + eight records", HXProtocolParser::writesenderPortDataIn9To16Port(K, 1, 3000, T, false, 8, &eight), true},
        {"8 + nine records", HXProtocolParser::writesenderPortDataIn9To16Port(K, 1, 3000, T, false, 8, &nine), false},
        {"master flag port 15", HXProtocolParser::writeMasterFlagForKovra(K, 1, 15, 3000, T), true},
        {"master flag port 16", HXProtocolParser::writeMasterFlagForKovra(K, 1, 16, 3000, T), false},
        {"master/slave port -1", HXProtocolParser::SetMasterOrSlave(K, 1, 3000, T, false, -1, true), false},
        {"master/slave port 16", HXProtocolParser::SetMasterOrSlave(K, 1, 3000, T, false, 16, true), false},
        {"master/slave run port 20", HXProtocolParser::setMasterOrSlaveForDevMaster(K, 1, 3000, T, false, 20, true),
         false},
        {"gamma colour 3", HXProtocolParser::writeSender_10bitGammaTableData(K, 1, 0, 0, 3000, T, false, "g", 0,
                                                                             static_cast<SenderGamma>(3)),
         false},
        {"12-bit gamma colour -1", HXProtocolParser::writeSender_12bitGammaTableData(K, 1, 0, 0, 3000, T, false, "g",
                                                                                     0, static_cast<SenderGamma>(-1)),
         false},
        {"self-test picture 28", HXProtocolParser::Set_SencesTestSelf(K, 1, 0, 0, 3000, T, 28), false},
        {"window -1", HXProtocolParser::Set_VideoControlWinodowImageQualityData(K, 1, 3000, T, "q", -1), false},
        {"scene -1", HXProtocolParser::Read_VideoControlReNameScenesData(K, 1, 0, 0, 3000, T, -1, 256), false},
        {"DVI window 4", HXProtocolParser::writesenderDVISingelSource(K, 1, 3000, T, 1, 1, 0, 0, 4), false},
        {"card type 16", HXProtocolParser::readNumberOfCardOrScanBoardInPort(K, 1, 3000, T, 0,
                                                                              static_cast<CardType>(16)),
         false},
        {"unit port index 8", HXProtocolParser::readDistributeNumberOfCardOrScanBoardInPort(K, 1, 0, 0, 3000, T, 8,
                                                                                            CardType0),
         false},
        {"zone count port 16", HXProtocolParser::writeEthernetPortZoneCount(K, 1, 16, 1, 3000, T, false), false},
    };
    for (const Case& c : cases) {
        auto package = own(c.package);
        EXPECT_EQ(package != nullptr, c.built) << c.what;
    }

    LogCapture log;
    // The table's port 16 row was built before this capture began, so the call is repeated to
    // catch its message.
    EXPECT_EQ(HXProtocolParser::writeMasterFlagForKovra(K, 1, 16, 3000, T), nullptr);
    EXPECT_TRUE(log.contains("Error port index: 16"));
}

TEST(FixedLength, ShortDataIsPaddedWithZerosLongDataIsCut)
{
    struct Case {
        const char* what;
        PackageRequestWriteData* package;
        QByteArray payload;
        bool warned;
    };
    // The capture must come before the table, because the builders run, and warn, while the table
    // is being initialised.
    LogCapture log;
    // The fixed length belongs to the register and not to the data: hue is 2 bytes, so 05 goes out
    // as 05 00, and contrast is 1 byte, so 32 7F is cut to 32. For the mapping the caller gives
    // the length, and 64 of the 100 bytes are sent.
    const Case cases[] = {
        {"contrast cut to 1", HXProtocolParser::Set_VideoContrastData(K, 1, 3000, T, false, bytes({0x32, 0x7F})),
         bytes({0x32}), false},
        {"hue padded to 2", HXProtocolParser::Set_VideoHueData(K, 1, 3000, T, false, bytes({0x05})),
         bytes({0x05, 0x00}), true},
        {"area coefficients cut to 41", HXProtocolParser::setAreaCoefsOperate(K, 1, 2, 3, 3000, T, QByteArray(60, 1)),
         QByteArray(41, 1), false},
        {"module command cut to 11", HXProtocolParser::writeScannerMoudleOperCmd(K, 1, 2, 3, 3000, T, false,
                                                                                  QByteArray(12, 2)),
         QByteArray(11, 2), false},
        {"DVI offset cut to 2", HXProtocolParser::writeDviOffsetX(K, 1, 3000, T, false, bytes({1, 2, 3})),
         bytes({1, 2}), false},
        {"apply flag padded to 5", HXProtocolParser::WriteApplyScreenInfoFlag(K, 1, 3000, false, T, bytes({7, 8, 9})),
         bytes({7, 8, 9, 0, 0}), true},
        {"mapping cut to its length", HXProtocolParser::WriteMappingFrontToScaner(K, 1, 2, 3, 3000, T, false,
                                                                                   QByteArray(100, 3), 64),
         QByteArray(64, 3), false},
        {"beacon cut to 1", HXProtocolParser::writeBeaconStatus(K, 1, 2, 3, 3000, T, bytes({1, 2, 3})), bytes({1}),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto package = own(c.package);
        EXPECT_EQ(package->data(), c.payload);
        EXPECT_EQ(package->getDataLength(), c.payload.size());
    }
    // Padding is reported and cutting is silent. Two rows are padded, the hue from 1 to 2 bytes
    // and the apply flag from 3 to 5, so two lines are expected out of eight rows.
    EXPECT_EQ(LogCapture::lines().filter("the rest is sent as 0").size(), 2);
}
