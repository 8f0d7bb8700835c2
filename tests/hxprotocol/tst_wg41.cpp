// The WG41 register builder: its frames, payloads and reply patterns.
#include "hxprotocolparserwg41.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using W = HXProtocolParserWG41;

namespace {

// The builders get K and T as separate arguments and the row test compares both after the build.
// Their values differ, so a key and tag passed in the wrong order would show.
const QString K = QStringLiteral("tty.SLAB0");
const QString T = QStringLiteral("tag");

struct Row
{
    const char *name;
    // Returns a raw pointer that the caller owns. The package is built only when the test calls
    // this, not when the table is initialised.
    std::function<PackageBase *()> build;
    bool write;
    int deviceType;
    int port;
    int card;
    // High and low register word as one number, so that a carry between the words shows: MCU
    // offset 0x10000 must give 0x04010000, not 0x04000000.
    quint32 reg;
    int length;          // reply length of a read, data length of a write
    const char *payload; // hex, writes only ("" = not checked)
};

// Worked values: three frame records of 47 bytes make 141. HDMI block 2 starts at 0x13015000 + 2 x
// 256 = 0x13015200 and reads 3 x 256 = 768 bytes. Input name 3 starts at 3 x 128 = 0x180. For a
// width of 1921 the first half is 1921 / 8 rounded up, 241 = 0x00F1, and the second is 1920 =
// 0x0780.
const Row Rows[] = {
    {"FrmData count 3", [] { return W::Read_VideoControlFrmData(K, 3, 1, 200, 10000, T, 3); }, false, 0, 1, 200, 0x13020001, 141, ""},
    {"InputResolution 8", [] { return W::Read_VideoControlInputResolutionData(K, 3, 0, 0, 10000, T, 8); }, false, 0, 0, 0, 0x13010001, 256, ""},
    {"HWOperState", [] { return W::Read_VideoControlHWOperStateData(K, 3, 10000, T); }, false, 0, 0, 0, 0x13001000, 2, ""},
    {"EDID VGA 0", [] { return W::Read_VideoControlEDIDData(K, 3, 0, 0, 10000, T, "VGA", 0); }, false, 0, 0, 0, 0x13016000, 256, ""},
    {"EDID HDMI 2", [] { return W::Read_VideoControlEDIDData(K, 3, 0, 0, 10000, T, "HDMI", 2); }, false, 0, 0, 0, 0x13015200, 768, ""},
    {"factory reset", [] { return W::Set_ReturnFactoryValuesData(K, 3, 0, 0, 10000, T, false); }, true, 0, 0, 0, 0x01000002, 1, "01"},
    {"preset read", [] { return W::Read_VideoControlPresetData(K, 3, 0, 0, 10000, T); }, false, 0, 0, 0, 0x13020001, 2, ""},
    {"preset write", [] { return W::Set_VideoControlPresetData(K, 3, 0, 0, 10000, T, false, QByteArray::fromHex("0102")); }, true, 0, 0, 0, 0x1300003E, 2, "0102"},
    {"scene name read 2", [] { return W::Read_VideoControlReNameScenesDontHaveCharacterLibraryData(K, 3, 0, 0, 10000, T, 2); }, false, 0, 0, 0, 0x13203000, 256, ""},
    {"scene name end", [] { return W::Set_VideoControlReNameScenesEndData(K, 3, 0, 0, 10000, T, false); }, true, 0, 0, 0, 0x13200FFF, 1, "c5"},
    {"solidify", [] { return W::Read_VideoControlSolidifyScenesData(K, 3, 0, 0, 10000, T); }, false, 0, 0, 0, 0x13100000, 1, ""},
    {"scene state", [] { return W::Read_VideoControlScenesStateData(K, 3, 0, 0, 10000, T); }, false, 0, 0, 0, 0x13100000, 32, ""},
    {"reset", [] { return W::SetSender_Reset(K, 10000, T); }, true, 0, 255, 65535, 0x04080000, 1, "00"},
    {"mcu offset carry", [] { return W::SetSender_Mcu(K, 3, 10000, T, true, 0x00010000, QByteArray::fromHex("aabb")); }, true, 0, 255, 65535, 0x04010000, 2, "aabb"},
    {"mcu offset ffff", [] { return W::SetSender_Mcu(K, 3, 10000, T, true, 0x0000FFFF, QByteArray()); }, true, 0, 255, 65535, 0x0400FFFF, 0, ""},
    {"all file length", [] { return W::SetSender_AllFileProgramLength(K, 3, 10000, T, 0x12345678); }, true, 0, 255, 65535, 0x01F00000, 4, "78563412"},
    {"remarks", [] { return W::ReadSender_McuProgramRemarks(K, 3, 10000, T); }, false, 0, 0, 0, 0x04000008, 248, ""},
    {"input names 3+2", [] { return W::Read_VideoControlReNameInputSourceData(K, 3, 0, 0, 10000, T, 3, 2); }, false, 0, 0, 0, 0x13300180, 256, ""},
    {"red brightness 0x1FF", [] { return W::writeRedBrightness(K, 3, 1, 200, 10000, T, false, 0x1FF); }, true, 1, 1, 200, 0x02000002, 1, "ff"},
    {"global brightness read", [] { return W::readGlobalBrightness(K, 3, 1, 200, 10000, T); }, false, 1, 1, 200, 0x02000001, 1, ""},
    {"Bgain", [] { return W::readBgain(K, 3, 2, 7, 10000, T); }, false, 1, 2, 7, 0x0200005F, 1, ""},
    {"DVI mode on", [] { return W::writeDviMode(K, 3, 10000, T, false, VedioSelectModeOn); }, true, 0, 0, 0, 0x02000022, 1, "5a"},
    {"DVI mode off", [] { return W::writeDviMode(K, 3, 10000, T, false, VedioSelectModeOff); }, true, 0, 0, 0, 0x02000022, 1, "ff"},
    {"real DVI width 1921", [] { return W::writeRealDviWidth(K, 3, 10000, T, false, 1920, 0, 0, 1921); }, true, 0, 0, 0, 0x02000024, 4, "00f10780"},
    {"real DVI width 1920", [] { return W::writeRealDviWidth(K, 3, 10000, T, false, 1920, 0, 0, 1920); }, true, 0, 0, 0, 0x02000024, 4, "00f00780"},
    {"real DVI width 1280", [] { return W::writeRealDviWidth(K, 3, 10000, T, false, 1280, 0, 0, 1280); }, true, 0, 0, 0, 0x02000024, 4, "00a00500"},
    {"real DVI width 3840", [] { return W::writeRealDviWidth(K, 3, 10000, T, false, 3840, 0, 0, 3840); }, true, 0, 0, 0, 0x02000024, 4, "01e00f00"},
    {"port data 2", [] { return W::readsenderPortData(K, 3, 10000, 2, T); }, false, 0, 0, 0, 0x02000062, 9, ""},
    {"window rect cut", [] { return W::writesenderVideowindowrect(K, 3, 10000, T, false, QByteArray::fromHex("0102030405060708090a0b0c")); }, true, 0, 0, 0, 0x0220000D, 8, "0102030405060708"},
    {"channel DVI padded", [] { return W::writesenderChannelDVI(K, 3, 10000, T, false, QByteArray::fromHex("01")); }, true, 0, 0, 0, 0x02000178, 4, "01000000"},
    {"EDID cmd", [] { return W::SetSender_InputEDIDCmdInfo(K, 3, 10000, T, QByteArray::fromHex("0502")); }, true, 0, 255, 65535, 0x13014200, 2, "0502"},
    {"port X 1/3", [] { return W::readDistributeEthernetPortScannerX(K, 3, 4, 300, 10000, T, 1, 3); }, false, 3, 4, 300, 0x0400100E, 2, ""},
    {"port Y 0/1022", [] { return W::readDistributeEthernetPortScannerY(K, 3, 4, 300, 10000, T, 0, 1022); }, false, 3, 4, 300, 0x04000FFC, 2, ""},
    {"port Y write", [] { return W::writeDistributeEthernetPortScannerY(K, 3, 0, 0, 10000, T, false, 0, 0, 0x1234); }, true, 3, 0, 0, 0x04000004, 2, "3412"},
    {"count 5/3", [] { return W::readDistributeNumberOfCardOrScanBoardInPort(K, 3, 0, 0, 10000, T, 5, CardType(3)); }, false, 3, 0, 0, 0x04009026, 2, ""},
    {"count 13/3", [] { return W::readDistributeNumberOfCardOrScanBoardInPort(K, 3, 0, 0, 10000, T, 13, CardType(3)); }, false, 3, 0, 0, 0x04009026, 2, ""},
    {"sending count 9/0", [] { return W::readNumberOfCardOrScanBoardInPort(K, 3, 10000, T, 9, CardType(0)); }, false, 0, 0, 0, 0x03100220, 2, ""},
};

} // namespace

TEST(WG41Builder, RowsOfTheRegisterMap)
{
    for (const Row &row : Rows) {
        // The checks below are the same for all rows, so without this trace a failure would not
        // tell which row it came from.
        SCOPED_TRACE(row.name);
        // Takes ownership, so the package is released at the end of the pass and also when the
        // ASSERT below leaves the test.
        std::unique_ptr<PackageBase> p(row.build());
        // Must be fatal, because the following lines dereference the package. The first null
        // result therefore ends the test and later rows are not run.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getScrAddr(), 0xFE);
        EXPECT_EQ(p->getReserved2(), 0);
        EXPECT_EQ(p->getDeviceKey(), K);
        EXPECT_EQ(p->getTag(), T);
        EXPECT_EQ(p->getTimeout(), 10000);
        EXPECT_EQ(p->getDeviceType(), row.deviceType);
        EXPECT_EQ(p->getPortAddr(), row.port);
        EXPECT_EQ(p->getScanBoardAddr(), row.card);
        EXPECT_EQ(p->registerAddress(), row.reg);
        EXPECT_EQ(int(p->getReadWriteCode()), row.write ? 1 : 0);
        EXPECT_EQ(p->getDataLength(), row.length);
        // An empty string has its terminating zero at index 0 and skips the comparison. The empty
        // MCU block is still covered by its expected length of 0.
        if (row.write && row.payload[0]) {
            // toHex() gives lower-case digits without separators, so payload strings in the table
            // have to be written the same way.
            EXPECT_EQ(p->data().toHex(), QByteArray(row.payload));
        }
    }
}

// The refusal is a null package, not a clamped address, so callers have to test the result before
// using it.
TEST(WG41Builder, OutOfRangeAddressesAreRefused)
{
    EXPECT_EQ(W::Read_VideoControlEDIDData(K, 0, 0, 0, 1, T, "SDI", 0), nullptr);
    EXPECT_EQ(W::Read_VideoControlEDIDData(K, 0, 0, 0, 1, T, "DVI", -1), nullptr);
    // Block 16 would start at 0x13014000 + 16 x 256 = 0x13015000, which is already the HDMI base.
    EXPECT_EQ(W::Read_VideoControlEDIDData(K, 0, 0, 0, 1, T, "DVI", 16), nullptr);
    // Scene names start at 0x13201000 with 0x1000 per scene. Index 255 would reach 0x13300000,
    // where the input source names begin, so 254 is the last one.
    EXPECT_EQ(W::Set_VideoControlReNameScenesData(K, 0, 0, 0, 1, T, false, 255, QByteArray("x")), nullptr);
    EXPECT_EQ(W::readDistributeEthernetPortScannerX(K, 0, 0, 0, 1, T, 8, 0), nullptr);
    // The Y value of entry e lies at 4 e + 4. Entry 1023 would give 0x1000, the start of the table
    // of port 1.
    EXPECT_EQ(W::readDistributeEthernetPortScannerY(K, 0, 0, 0, 1, T, 0, 1023), nullptr);
    EXPECT_EQ(W::readNumberOfCardOrScanBoardInPort(K, 0, 1, T, 16, CardType(0)), nullptr);
    // A port has 16 card types of two registers, 32 in all. Type 16 of port 0 would be type 0 of
    // port 1.
    EXPECT_EQ(W::readNumberOfCardOrScanBoardInPort(K, 0, 1, T, 0, CardType(16)), nullptr);
    EXPECT_EQ(W::GetEdidAddress("DVI", 1), 0x13014100u);
    EXPECT_EQ(W::GetEdidAddress("HDMI", 2), 0x13015200u);
}

namespace {

// A completed read of `expected` bytes that received `reply`.
std::unique_ptr<PackageRequestReadData> reply(quint32 reg, int expected, const QByteArray &bytes,
                                              OrinEnum::CommResults comm = OrinEnum::CommResults::ok, uint ack = 0)
{
    // The register is split into its high and low word, as 0x0400 and 0x100E for 0x0400100E.
    // Parsers that recover indices from the address depend on both halves.
    auto p = std::make_unique<PackageRequestReadData>(K, 0xFE, 0, 0, 0, 0, ushort(reg >> 16), ushort(reg), 0, 100, T,
                                                      expected);
    p->setData(bytes);
    p->setCommResult(comm);
    // An exchange counts as successful only with comm result ok and ack code 0. The tests below
    // break one of the two at a time.
    p->setAckCode(ack);
    return p;
}

} // namespace

// The temporary made by reply() lives until the end of the full expression, so the pointer from
// get() is valid during the parser call and not after it.
TEST(WG41Parsers, ReplyChecksAndWhatEachPatternLeavesOnFailure)
{
    // Value pattern: unsigned little-endian; failure keeps the value (or zeroes it first).
    int value = 7;
    // 0xc8 has its top bit set. Read as a signed byte it would give -56 instead of 200.
    EXPECT_TRUE(W::Parse_VideoControlFrmTotalData(reply(0, 1, QByteArray::fromHex("c8")).get(), &value));
    EXPECT_EQ(value, 200);
    value = 7;
    // The data is well formed, but the timeout alone makes the parser fail, and the old value
    // stays.
    EXPECT_FALSE(W::Parse_VideoControlFrmTotalData(reply(0, 1, QByteArray::fromHex("c8"), OrinEnum::CommResults::timeout).get(), &value));
    EXPECT_EQ(value, 7);
    // Two bytes for an expected one are refused, and this parser zeroes the value first.
    // parseRgain below refuses the same kind of reply but leaves the value alone.
    EXPECT_FALSE(W::Parse_VideoCtrlInputResolutionTotal(reply(0, 1, QByteArray::fromHex("c8c8")).get(), &value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(W::parseGlobalBrightness(reply(0, 1, QByteArray::fromHex("c8")).get(), &value));
    EXPECT_EQ(value, 200);
    value = 9;
    EXPECT_FALSE(W::parseRgain(reply(0, 1, QByteArray::fromHex("0102")).get(), &value));
    EXPECT_EQ(value, 9);

    // Fixed bytes: exact length or an empty output.
    QByteArray out("old");
    EXPECT_TRUE(W::Parse_VideoControlFrmData(reply(0, 141, QByteArray(141, 'x')).get(), 3, &out));
    EXPECT_EQ(out.size(), 141);
    // Count 2 calls for 2 x 47 = 94 bytes, so the 141 bytes that were right for count 3 are now
    // refused.
    EXPECT_FALSE(W::Parse_VideoControlFrmData(reply(0, 141, QByteArray(141, 'x')).get(), 2, &out));
    EXPECT_TRUE(out.isEmpty());
    // One byte short and one byte over are both refused. The last argument may be null, here on
    // failure and in the scene time table call on success.
    EXPECT_FALSE(W::ParseSender_McuProgramRemarks(reply(0, 248, QByteArray(247, 'r')).get(), &out, nullptr));
    EXPECT_TRUE(out.isEmpty());
    EXPECT_FALSE(W::ParseSender_McuProgramRemarks(reply(0, 248, QByteArray(249, 'r')).get(), &out, nullptr));
    EXPECT_TRUE(W::Parse_VideoControlTimeTableOfScenesData(reply(0, 128, QByteArray(128, 'a')).get(), &out, nullptr));
    EXPECT_EQ(out, QByteArray(128, 'a'));

    // Copy: a failure keeps the output; the emptied copy empties it.
    out = "keep";
    // The exchange itself is ok and the length fits; the ack code 3 is what makes it fail.
    EXPECT_FALSE(W::parsereadsenderVideoinputcut(reply(0, 8, QByteArray(8, 'c'), OrinEnum::CommResults::ok, 3).get(), &out));
    EXPECT_EQ(out, QByteArray("keep"));
    EXPECT_FALSE(W::pareseRealDviWidth(reply(0, 4, QByteArray(3, 'c')).get(), &out));
    EXPECT_TRUE(out.isEmpty());
    out = "abc";
    int length = 1;
    // Neither the bytes nor the length may change on failure, which is why both hold recognisable
    // values beforehand.
    EXPECT_FALSE(W::Parse_VideoCtrlSceneDataCopy(reply(0, 4, QByteArray(5, 's')).get(), &out, &length));
    EXPECT_EQ(out, QByteArray("abc"));
    EXPECT_EQ(length, 1);
    EXPECT_TRUE(W::Parse_VideoCtrlSceneDataCopy(reply(0, 4, QByteArray(4, 's')).get(), &out, &length));
    EXPECT_EQ(length, 4);

    // Any length, but only from a successful exchange.
    auto osd = reply(0x13070000, 48, QByteArray(48, 'o'));
    EXPECT_TRUE(W::Parse_VideoControlOSDData(*osd, &out, &length));
    EXPECT_EQ(length, 48);
    auto refused = reply(0x13070000, 48, QByteArray(48, 'o'), OrinEnum::CommResults::ok, 2);
    EXPECT_FALSE(W::Parse_VideoControlOSDData(*refused, &out, &length));
    EXPECT_TRUE(out.isEmpty());
    length = 5;
    // The expected length is also passed as an argument. With 99 of 100 bytes the length is reset
    // to 0, unlike in the scene copy above.
    EXPECT_FALSE(W::Parse_VideoControlScenesData(reply(0, 100, QByteArray(99, 'd')).get(), &out, 100, &length));
    EXPECT_EQ(length, 0);

    // Enumerated forms.
    DviSelectMode select = DviSelectMode(0);
    EXPECT_TRUE(W::parseDviSelect(reply(0, 1, QByteArray::fromHex("5f")).get(), select));
    EXPECT_EQ(int(select), 95);
    // The byte 0x02 still returns true but gives mode 5, so a true result does not mean that the
    // byte is the mode. A reply of the wrong length gives 88.
    EXPECT_TRUE(W::parseDviSelect(reply(0, 1, QByteArray::fromHex("02")).get(), select));
    EXPECT_EQ(int(select), 5);
    EXPECT_FALSE(W::parseDviSelect(reply(0, 1, QByteArray::fromHex("0101")).get(), select));
    EXPECT_EQ(int(select), 88);
    HDEnableMode hd = HDEnableModeOn;
    EXPECT_TRUE(W::parseHDEnable(reply(0, 1, QByteArray::fromHex("00")).get(), hd));
    EXPECT_EQ(hd, HDEnableModeOff);
    // Starts as true so that the false result must have been written by the parser.
    bool interlaced = true;
    EXPECT_TRUE(W::parsesenderEdidinterlacedflag(reply(0, 1, QByteArray::fromHex("02")).get(), interlaced));
    EXPECT_FALSE(interlaced);
    TestMode mode = TestMode(0);
    EXPECT_TRUE(W::parseSelfTestMode(reply(0, 1, QByteArray::fromHex("20")).get(), mode));
    EXPECT_EQ(int(mode), 32);
    EXPECT_TRUE(W::parseSelfTestMode(reply(0, 1, QByteArray::fromHex("0b")).get(), mode));
    EXPECT_EQ(int(mode), 32);
    // A single zero byte fails although its length is right, and the mode is set to 0 instead of
    // staying at 32.
    EXPECT_FALSE(W::parseSelfTestMode(reply(0, 1, QByteArray::fromHex("00")).get(), mode));
    EXPECT_EQ(int(mode), 0);

    // Indices taken back from the register, even when the reply fails.
    int p = -1, e = -1;
    // Offset 0x100E holds port 1 (0x1000) and entry 3 (4 x 3 + 2 = 14). Both are set although the
    // reply has one byte instead of two.
    EXPECT_FALSE(W::parseDistributeEthernetPortScannerX(reply(0x0400100E, 2, QByteArray(1, 'x')).get(), p, e, &value));
    EXPECT_EQ(p, 1);
    EXPECT_EQ(e, 3);
    CardType t = CardType(9);
    // Offset 0x9026 is in the block of ports 4 to 7: 0x26 = 32 + 2 x 3 gives port 5, type 3. Port
    // 13 builds the same register and would also come back as 5.
    EXPECT_TRUE(W::parseDistributeNumberOfCardOrScanBoardInPort(reply(0x04009026, 2, QByteArray::fromHex("3412")).get(), p, t, &value));
    EXPECT_EQ(p, 5);
    EXPECT_EQ(int(t), 3);
    EXPECT_EQ(value, 0x1234);
}

TEST(WG41Parsers, FileTablesNeedASuccessfulReadAndTheWholeFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("gamma.bin");
    // No comm result is set before the loop, so a fresh package has to count as successful for the
    // 1024-byte pass.
    std::unique_ptr<PackageRequestReadFile> read(W::readRedGammaTable(K, 0, 0, 0, 100, T, path));
    QString got = QStringLiteral("x");
    // The right size comes last, so a complete file is on disk when the timeout check after the
    // loop runs. That check can then fail only because of the comm result.
    for (int size : {1023, 1025, 1024}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(size, 'g'));
        // Closing flushes the buffered bytes; before that the file could look too short to the
        // parser.
        f.close();
        EXPECT_EQ(W::parseRedGammaTable(read.get(), got), size == 1024);
        // On success the parser hands back the path, not the contents. On failure it empties the
        // string, even if an earlier call had filled it.
        EXPECT_EQ(got, size == 1024 ? path : QString());
    }
    read->setCommResult(OrinEnum::CommResults::timeout); // a stale file is no reply
    EXPECT_FALSE(W::parseRedGammaTable(read.get(), got));

    EXPECT_FALSE(W::DeletcPackage(nullptr));
    EXPECT_TRUE(W::DeletcPackage(W::writeGamma(K, 0, 0, 0, 1, T, false, 1)));
    // This package has automatic storage, so the call must return false without deleting it.
    PackageBase other;
    EXPECT_FALSE(W::DeletcPackage(&other));
}
