// Decoders that split a reply into fields, flags, lists, rectangles or maps.

#include "replyfixture.h"

#include <gtest/gtest.h>

namespace {
const QString K = QStringLiteral("COM3");
const QString T = QStringLiteral("tag");

// The template keeps the builder's own return type, so the result can go straight into the
// matching parser. The reply bytes are filled in as given, so a test can hand a decoder too many
// or too few.
template <class P>
Owned<P> answered(P* package, const QByteArray& reply)
{
    auto owned = own(package);
    complete(owned.get(), reply);
    return owned;
}
} // namespace

TEST(Decoders, DviBlockAndBoardSizesReadUnsignedFields)
{
    // The wire order is height, x, y, width, low byte first, while the parser's parameters run
    // width, height, x, y. So 0x38 0x04 is 0x0438 = 1080 and lands in h, and the last pair 0x80
    // 0x07 is 0x0780 = 1920 and lands in w.
    auto dvi = answered(HXProtocolParser::readDVIInfo(K, 1, 3000, T), bytes({0x38, 0x04, 0x10, 0, 0x20, 0, 0x80, 0x07}));
    unsigned short w = 0, h = 0, x = 0, y = 0;
    ASSERT_TRUE(HXProtocolParser::parseDVIInfo(dvi.get(), w, h, x, y));
    EXPECT_EQ(h, 1080);
    EXPECT_EQ(x, 16);
    EXPECT_EQ(y, 32);
    EXPECT_EQ(w, 1920);
    // Completing the same package again replaces its reply. The low byte 0xC8 has its top bit set:
    // as a signed char it would be -56, so 200 comes out only if bytes are widened as unsigned.
    complete(dvi.get(), bytes({0xC8, 0x00, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(HXProtocolParser::parseDVIInfo(dvi.get(), w, h, x, y));
    EXPECT_EQ(h, 200);

    auto board = answered(HXProtocolParser::readScanBoardSize(K, 1, 2, 3, 3000, T), bytes({0x80, 0x01, 0xC0, 0x00}));
    EXPECT_EQ(board->getDeviceType(), 1);
    ASSERT_TRUE(HXProtocolParser::parseScanBoardSize(board.get(), w, h));
    EXPECT_EQ(w, 384);
    EXPECT_EQ(h, 192);

    auto params = answered(HXProtocolParser::readsenderDviAllParas(K, 1, 3000, T),
                           bytes({0x80, 0x07, 0x38, 0x04, 0, 0, 0, 0, 0x2C, 0x01}));
    QRect rect;
    unsigned short value = 0;
    ASSERT_TRUE(HXProtocolParser::parsereadsenderDviAllParas(params.get(), rect, value));
    EXPECT_EQ(rect, QRect(0, 0, 1920, 1080));
    EXPECT_EQ(value, 300);
}

// One reply byte goes through four decoders that know different codes. A byte that a decoder
// doesn't know is no error here: it returns true and stores a fallback, 0 for the delay and the
// model, 255 for the audio control and the port. Callers therefore have to look at the value as
// well as at the result.
TEST(Decoders, ByteCodesMapToTheirValues)
{
    struct Case {
        int byte;
        int zeroFrame;
        int audio;
        int portSel;
        int model;
    };
    // The model byte is matched as a whole, not bit by bit: 0x18 gives 24 and 0x08 gives 8, but
    // 0x10 gives 0. The byte 0x00 is a real audio code, whereas as a port selection it yields the
    // fallback 255.
    const Case cases[] = {
        {0x78, 0x78, 255, 255, 0}, {0x01, 0, 1, 1, 0}, {0xFF, 0, 255, 255, 0},
        {0x03, 0, 255, 3, 0},      {0x00, 0, 0, 255, 0}, {0x08, 0, 255, 255, 8},
        {0x18, 0, 255, 255, 24},   {0x10, 0, 255, 255, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte);
        const QByteArray reply = bytes({c.byte});
        auto zero = answered(HXProtocolParser::readZeroFrameDelay(K, 1, 3000, T), reply);
        ZeroFrameDelay delay = ZeroFrameDelayOff;
        ASSERT_TRUE(HXProtocolParser::parseZeroFrameDelay(zero.get(), delay));
        EXPECT_EQ(int(delay), c.zeroFrame);
        auto audio = answered(HXProtocolParser::Read_AudioControl(K, 1, 3000, T), reply);
        AudioControl control = AudioControlOff;
        ASSERT_TRUE(HXProtocolParser::Parse_AudioControlOther(audio.get(), control));
        EXPECT_EQ(int(control), c.audio);
        auto sel = answered(HXProtocolParser::readsenderPortSelDvi(K, 1, 0, 3000, T), reply);
        PortSelDvi port = PortSelDvi1;
        ASSERT_TRUE(HXProtocolParser::parsereadsenderPortSelDvi(sel.get(), port));
        EXPECT_EQ(int(port), c.portSel);
        auto model = answered(HXProtocolParser::readsenderThreeDModel(K, 1, 3000, T), reply);
        Model3D m = Model3D8;
        ASSERT_TRUE(HXProtocolParser::parsereadsenderThreeDModel(model.get(), m));
        EXPECT_EQ(int(m), c.model);
    }
    // A failed check leaves the value.
    auto refused = answered(HXProtocolParser::readZeroFrameDelay(K, 1, 3000, T), bytes({0x78, 0x78}));
    ZeroFrameDelay delay = ZeroFrameDelayOff;
    EXPECT_FALSE(HXProtocolParser::parseZeroFrameDelay(refused.get(), delay));
    EXPECT_EQ(delay, ZeroFrameDelayOff);
}

TEST(Decoders, ThreeDFlagsAndModel)
{
    struct Case {
        QByteArray reply;
        bool leftFirst;
        int model;
    };
    const Case cases[] = {{bytes({0x32, 0x18}), true, 24}, {bytes({0x32, 0x10}), true, 0}, {bytes({0x00, 0x08}), false, 8}};
    for (const Case& c : cases) {
        auto package = answered(HXProtocolParser::readSenderThreeDPerSpace(K, 1, 3000, T), c.reply);
        bool leftFirst = !c.leftFirst;
        Model3D model = Model3DNone;
        ASSERT_TRUE(HXProtocolParser::parseSenderThreeDPerSpaceOther(package.get(), leftFirst, model));
        EXPECT_EQ(leftFirst, c.leftFirst);
        EXPECT_EQ(int(model), c.model);
    }
    auto enable = answered(HXProtocolParser::readSenderEnable3DStateSpace(K, 1, 3000, T), bytes({0x01}));
    bool on = true;
    ASSERT_TRUE(HXProtocolParser::parseSenderEnable3DStateSpace(enable.get(), on));
    EXPECT_FALSE(on) << "only 0xA8 is on";
}

// The redundancy byte holds two bits per port, lowest port in the lowest bits, and only the pair
// 10 means true: 0xAA is four times 10, while 0xFF and 0x55 consist of 11 and 01 and give four
// times false. The link byte uses one bit per port in its low half, so 0xF0 reports no link.
TEST(Decoders, RedundancyAndLinkBytesAppendPerPort)
{
    struct Case {
        int byte;
        QList<bool> redundancy;
        QList<bool> links;
        // These port numbers count from 0, so the four ports are 4 to 7: the low half of 0xAA is
        // 1010, bits 1 and 3 are set, and the list is 4 + 1 and 4 + 3.
        QList<unsigned char> linked5to8;
    };
    const Case cases[] = {
        {0xAA, {true, true, true, true}, {false, true, false, true}, {5, 7}},
        {0xFF, {false, false, false, false}, {true, true, true, true}, {4, 5, 6, 7}},
        {0x55, {false, false, false, false}, {true, false, true, false}, {4, 6}},
        {0x02, {true, false, false, false}, {false, true, false, false}, {5}},
        {0x05, {false, false, false, false}, {true, false, true, false}, {4, 6}},
        {0xF0, {false, false, false, false}, {false, false, false, false}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte);
        auto redundant = answered(HXProtocolParser::readsenderRedundantStatus1_4(K, 1, 3000, T), bytes({c.byte}));
        QList<bool> flags{true};
        ASSERT_TRUE(HXProtocolParser::parsereadsenderRedundantStatus1_4(redundant.get(), flags));
        EXPECT_EQ(flags, QList<bool>{true} + c.redundancy) << "appended, never cleared";
        auto link = answered(HXProtocolParser::readsenderPortLinkStatus5_8(K, 1, 3000, T), bytes({c.byte}));
        QList<bool> linkFlags;
        QList<unsigned char> ports;
        ASSERT_TRUE(HXProtocolParser::parsereadsenderPortLinkStatus5_8(link.get(), linkFlags));
        ASSERT_TRUE(HXProtocolParser::parsereadsenderPortLinkStatus5_8(link.get(), ports));
        EXPECT_EQ(linkFlags, c.links);
        EXPECT_EQ(ports, c.linked5to8);
    }

    // The first two bytes hold two redundancy bits per port, and the low halves of the last two
    // hold the link bits: 0x01 links the first port, and 0x08, bit 3 of the second group of four,
    // the last. The 0x77 bytes in between must not show up in the link list.
    auto high = answered(HXProtocolParser::readsenderLinkRedundantStatus9_16(K, 1, 3000, T),
                         bytes({0xAA, 0x00, 0x77, 0x77, 0x77, 0x77, 0x01, 0x08}));
    QList<bool> redundant;
    QList<bool> linked;
    ASSERT_TRUE(HXProtocolParser::parsereadsenderLinkRedundantStatus9_16(high.get(), redundant, linked));
    EXPECT_EQ(redundant, (QList<bool>{true, true, true, true, false, false, false, false}));
    EXPECT_EQ(linked, (QList<bool>{true, false, false, false, false, false, false, true}));
    // Two bytes would be enough for the redundancy part, but the parser wants the whole block and
    // appends nothing from a short reply.
    complete(high.get(), bytes({0xAA, 0x00}));
    redundant.clear();
    EXPECT_FALSE(HXProtocolParser::parsereadsenderLinkRedundantStatus9_16(high.get(), redundant, linked));
    EXPECT_TRUE(redundant.isEmpty());
}

// There is one byte per port, and bit 7 alone means slave: 0x80 and 0xFF are slaves, 0x00 and 0x7F
// are not. The results follow the entries already in the list, so a caller who reuses a list has
// to clear it first.
TEST(Decoders, MasterSlaveRunsAppendBit7)
{
    auto run = answered(HXProtocolParser::readsenderMasterOrSlavePort0_3(K, 1, 3000, T), bytes({0x80, 0x00, 0xFF, 0x7F}));
    QList<bool> slaves{false, false};
    ASSERT_TRUE(HXProtocolParser::parsereadsenderMasterOrSlavePort0_3(run.get(), slaves));
    EXPECT_EQ(slaves, (QList<bool>{false, false, true, false, true, false}));
    auto high = answered(HXProtocolParser::readsenderMasterOrSlavePort8_15(K, 1, 3000, T), bytes({0x80, 0, 0, 0}));
    EXPECT_FALSE(HXProtocolParser::parsereadsenderMasterOrSlavePort8_15(high.get(), slaves));
    EXPECT_EQ(slaves.size(), 6);
    EXPECT_TRUE(HXProtocolParser::GetIsSalve(0x80));
    EXPECT_TRUE(HXProtocolParser::GetIsSalve(0xFF));
    EXPECT_FALSE(HXProtocolParser::GetIsSalve(0x00));
    EXPECT_FALSE(HXProtocolParser::GetIsSalve(0x7F));
}

TEST(Decoders, GenlockLeavesItsFlagForUnknownBytes)
{
    const std::pair<int, bool> cases[] = {{0x00, false}, {0x20, true}, {0x01, true}};
    for (const auto& [byte, expected] : cases) {
        auto package = answered(HXProtocolParser::readsenderGenlockSycnSignal(K, 1, 3000, T), bytes({byte}));
        // With the flag starting as true, 0x00 has to switch it off, and the unknown 0x01 leaves
        // it on while the parse still succeeds. The caller's start value is thus the result for an
        // unknown byte.
        bool on = true;
        ASSERT_TRUE(HXProtocolParser::parsereadsenderGenlockSycnSignal(package.get(), on));
        EXPECT_EQ(on, expected) << byte;
    }
}

TEST(Decoders, SourceAndScreenBlock)
{
    QByteArray block(46, '\0');
    block[0] = 0x20;
    block[2] = 0x5A;
    block[3] = 0x02;
    block[6] = 0x38; // height 1080
    block[7] = 0x04;
    block[8] = 0x10; // x 16
    block[12] = 0x80; // width 1920
    block[13] = 0x07;
    block[45] = 0x43;
    auto package = answered(HXProtocolParser::readsenderSourceInfoAndScreenInfo(K, 1, 3000, T), block);
    bool sync = false;
    bool given = false;
    DviSelectMode mode = DviSelectModeNone;
    QList<unsigned char> sources{9};
    QMap<unsigned char, bool> flags{{0x61, false}};
    QRect rect;
    ASSERT_TRUE(HXProtocolParser::parsesenderSourceInfoAndScreenInfo(package.get(), sync, given, mode, sources, flags,
                                                                     rect));
    EXPECT_TRUE(sync);
    EXPECT_TRUE(given);
    EXPECT_EQ(int(mode), 2);
    EXPECT_EQ(sources, QList<unsigned char>{9});
    EXPECT_EQ(rect, QRect(16, 0, 1920, 1080));
    EXPECT_EQ(flags, (QMap<unsigned char, bool>{{1, true}, {5, true}, {0x58, false}, {0x5F, true}, {0x61, false}}));

    block[2] = 0x00;
    block[45] = 0x04;
    complete(package.get(), block);
    flags.clear();
    ASSERT_TRUE(HXProtocolParser::parsesenderSourceInfoAndScreenInfo(package.get(), sync, given, mode, sources, flags,
                                                                     rect));
    EXPECT_FALSE(given);
    EXPECT_EQ(int(mode), 2) << "mode kept";
    // Without the 0x5A marker in byte 2 the list is replaced by four fixed codes, and the earlier
    // 9 is gone. parsereadsenderModeAndSelect, in contrast, appends its codes to what the list
    // holds.
    EXPECT_EQ(sources, (QList<unsigned char>{1, 0x5F, 5, 0x58}));
    // Byte 45 is a bit field, and 0x04 sets bit 2 alone, which turns 0x61 true. The entry for 0x58
    // is now missing rather than false, so a reader of the map has to expect absent keys.
    EXPECT_EQ(flags, (QMap<unsigned char, bool>{{1, false}, {5, false}, {0x5F, false}, {0x61, true}}));
}

TEST(Decoders, InputSourceTable)
{
    // Byte 0 is the 0x5B marker for enabled, byte 1 the count, and entries of four bytes start at
    // offset 16: first code, entry number from 1, second code, entry number again. The second code
    // 0x15 is reported as 255, while 0x00 passes through unchanged.
    QByteArray table(256, '\0');
    table[0] = 0x5B;
    table[1] = 2;
    const QByteArray entries = bytes({0x10, 0x01, 0x15, 0x01, 0x44, 0x02, 0x00, 0x02});
    table.replace(16, entries.size(), entries);
    auto package = answered(HXProtocolParser::readInputSourceSave(K, 1, 3000, T), table);
    bool enabled = false;
    unsigned char count = 0;
    QList<unsigned char> first;
    QList<unsigned char> second;
    ASSERT_TRUE(HXProtocolParser::parseInputSourceSave(package.get(), enabled, count, first, second));
    EXPECT_TRUE(enabled);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(first, (QList<unsigned char>{0x10, 0x44}));
    EXPECT_EQ(second, (QList<unsigned char>{255, 0x00}));

    // The table has room for (256 - 16) / 4 = 60 entries, so a count of 70 points ten entries past
    // its end. The count is taken as sent, and the list gets 70 elements.
    table[1] = 70;
    complete(package.get(), table);
    first.clear();
    second.clear();
    ASSERT_TRUE(HXProtocolParser::parseInputSourceSave(package.get(), enabled, count, first, second));
    ASSERT_EQ(first.size(), 70);
    EXPECT_EQ(first.mid(60), (QList<unsigned char>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0})) << "entries past the table read as 0";

    for (int code : {0x00, 0x34, 0x84, 0xA4})
        EXPECT_TRUE(HXProtocolParser::GetIsInputsource(code)) << code;
    for (int code : {0x05, 0xB0, 0xFF})
        EXPECT_FALSE(HXProtocolParser::GetIsInputsource(code)) << code;
    // These results fit a test that the bits of the second argument are all set in the first: 0x0F
    // & 0x05 is 0x05, but 0x0A & 0x05 is 0. With 0x00 nothing is asked for, so the answer is true.
    EXPECT_TRUE(HXProtocolParser::isSourceSignal(0x0F, 0x05));
    EXPECT_FALSE(HXProtocolParser::isSourceSignal(0x0A, 0x05));
    EXPECT_TRUE(HXProtocolParser::isSourceSignal(0x00, 0x00));
}

TEST(Decoders, DviSourceBlockAndWindows)
{
    // Two 16-bit numbers are followed by four records of ten bytes, 4 + 4 x 10 = 44: x, y, width,
    // height and a value in tenths. Here 0x57 0x02 is 599, and the expected 59.0 shows that the
    // division by ten drops the remainder.
    QByteArray block(44, '\0');
    block.replace(0, 4, bytes({0x01, 0x00, 0x02, 0x00}));
    block.replace(4, 10, bytes({0x80, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x01, 0x57, 0x02}));
    auto multi = answered(HXProtocolParser::readsendersourcemutiparas(K, 1, 3000, T), block);
    unsigned short first = 0, second = 0;
    QList<float> values;
    QList<QRect> rects;
    ASSERT_TRUE(HXProtocolParser::parsereadsendersourcemutiparas(multi.get(), first, second, values, rects));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    ASSERT_EQ(rects.size(), 4);
    EXPECT_EQ(rects[0], QRect(128, 256, 512, 256));
    EXPECT_FLOAT_EQ(values[0], 59.0f);

    // There are four windows of eight bytes, with the size before the position, unlike the records
    // above. The first goes under key 0, and the entry already under 7 stays in the map.
    QByteArray windows(32, '\0');
    windows.replace(0, 8, bytes({0x80, 0x07, 0x38, 0x04, 0, 0, 0, 0}));
    auto four = answered(HXProtocolParser::readsenderFourDvi(K, 1, 3000, T), windows);
    QMap<unsigned char, QRect> map{{7, QRect(1, 1, 1, 1)}};
    ASSERT_TRUE(HXProtocolParser::parsereadsenderFourDvi(four.get(), map));
    EXPECT_EQ(map.value(0), QRect(0, 0, 1920, 1080));
    EXPECT_TRUE(map.contains(7));

    auto mode = answered(HXProtocolParser::readsenderModeAndSelect(K, 1, 3000, T), bytes({0x5A, 0x02}));
    bool selected = false;
    DviSelectMode value = DviSelectModeNone;
    QList<unsigned char> sources{3};
    ASSERT_TRUE(HXProtocolParser::parsereadsenderModeAndSelect(mode.get(), selected, value, sources));
    EXPECT_TRUE(selected);
    EXPECT_EQ(int(value), 2);
    EXPECT_EQ(sources, QList<unsigned char>{3});
    complete(mode.get(), bytes({0x00, 0x02}));
    ASSERT_TRUE(HXProtocolParser::parsereadsenderModeAndSelect(mode.get(), selected, value, sources));
    EXPECT_FALSE(selected);
    EXPECT_EQ(sources, (QList<unsigned char>{3, 0x5F, 0x05, 0x58, 0x01}));

    auto video = answered(HXProtocolParser::readsenderVideoAllParas(K, 1, 3000, T), bytes({9, 1, 2, 3, 0x34, 0x12}));
    unsigned char a = 0, b = 0, c = 0, d = 0;
    short s = 0;
    ASSERT_TRUE(HXProtocolParser::parsereadsenderVideoAllParas(video.get(), a, b, c, d, s));
    EXPECT_EQ((QList<int>{a, b, c, d, s}), (QList<int>{9, 1, 2, 3, 0x1234}));
}

TEST(Decoders, HardwareScreenConfigTakesItsCrossedFields)
{
    // Each byte holds its own position counted from 1, so an expected value tells where it was
    // read: v3 = 0x0403 comes from bytes 3 and 4. The fields cross near the end: v7 takes byte 12,
    // v8 byte 11, and v10 byte 13, ahead of v9 in bytes 14 and 15.
    auto package = answered(HXProtocolParser::readHardwareScreenConfig(K, 1, 3000, T),
                            bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F}));
    unsigned char f1 = 0, f2 = 0, v10 = 0;
    unsigned short v3 = 0, v4 = 0, v5 = 0, v6 = 0, v7 = 0, v8 = 0, v9 = 0;
    ASSERT_TRUE(
        HXProtocolParser::parseHardwareScreenConfig(package.get(), &f1, &f2, &v3, &v4, &v5, &v6, &v7, &v8, &v9, &v10));
    EXPECT_EQ((QList<int>{f1, f2, v3, v4, v5, v6, v7, v8, v9, v10}),
              (QList<int>{1, 2, 0x0403, 0x0605, 0x0807, 0x0A09, 0x0C, 0x0B, 0x0F0E, 0x0D}));

    auto complex = answered(HXProtocolParser::readComplexScreenFlag(K, 1, 3000, T), bytes({0x02}));
    bool flag = true;
    ASSERT_TRUE(HXProtocolParser::parseComplexScreenFlag(complex.get(), &flag));
    EXPECT_FALSE(flag);
    EXPECT_FALSE(HXProtocolParser::parseComplexScreenFlag(nullptr, &flag));
}

TEST(Decoders, CardCountsAndUnitEntriesGiveTheirPortBack)
{
    // The reply carries the count alone, so the port and the type have to come back from the
    // request package: port starts at -1 and must end as the 9 given to the builder.
    auto count = answered(HXProtocolParser::readNumberOfCardOrScanBoardInPort(K, 1, 3000, T, 9, static_cast<CardType>(1)),
                          bytes({0x05, 0x00}));
    int port = -1;
    CardType type = CardType0;
    int value = 0;
    ASSERT_TRUE(HXProtocolParser::parseNumberOfCardOrScanBoardInPort(count.get(), port, type, &value));
    EXPECT_EQ(port, 9);
    EXPECT_EQ(int(type), 1);
    EXPECT_EQ(value, 5);

    auto unit = answered(HXProtocolParser::readDistributeNumberOfCardOrScanBoardInPort(K, 1, 2, 3, 3000, T, 5,
                                                                                        static_cast<CardType>(3)),
                         bytes({0x01, 0x01}));
    EXPECT_EQ(unit->getDeviceType(), 3);
    EXPECT_EQ(unit->getPortAddr(), 2);
    EXPECT_EQ(unit->getScanBoardAddr(), 3);
    ASSERT_TRUE(HXProtocolParser::parseDistributeNumberOfCardOrScanBoardInPort(unit.get(), port, type, &value));
    EXPECT_EQ(port, 5);
    EXPECT_EQ(int(type), 3);
    EXPECT_EQ(value, 0x0101);

    // The port index and the card are handed back even if the reply is a byte short and the parse
    // fails, so a caller must not take their being set as a sign of success.
    for (bool passes : {true, false}) {
        auto x = own(HXProtocolParser::readDistributeEthernetPortScannerX(K, 1, 0, 0, 3000, T, 1, 2));
        complete(x.get(), passes ? bytes({0x10, 0x00}) : bytes({0x10}));
        int portIndex = -1;
        int card = -1;
        EXPECT_EQ(HXProtocolParser::parseDistributeEthernetPortScannerX(x.get(), portIndex, card, &value), passes);
        EXPECT_EQ(portIndex, 1);
        EXPECT_EQ(card, 2);
    }
    auto y = answered(HXProtocolParser::readDistributeEthernetPortScannerY(K, 1, 0, 0, 3000, T, 3, 7), bytes({1, 0}));
    EXPECT_EQ(registerOf(y.get()), 0x04003020u);
    int portIndex = -1;
    int card = -1;
    ASSERT_TRUE(HXProtocolParser::parseDistributeEthernetPortScannerY(y.get(), portIndex, card, &value));
    EXPECT_EQ(portIndex, 3);
    EXPECT_EQ(card, 7);
}

TEST(Decoders, ProgramInformationRecord)
{
    // Bytes 4 to 7 are the edition, and the text runs from byte 8 to a zero byte or the end of the
    // record. The parser puts the text in front of what remarks already holds, so the string has
    // to be cleared first to get the text alone.
    QByteArray record(256, '\0');
    record.replace(4, 4, bytes({0x01, 0x02, 0x03, 0x04}));
    record.replace(8, 3, "abc");
    auto package = answered(HXProtocolParser::ReadSender_McuProgramInfo(K, 1, 3000, T), record);
    QByteArray edition;
    QString remarks = QStringLiteral(" old");
    ASSERT_TRUE(HXProtocolParser::ParseSender_ProgramInfo(package.get(), edition, remarks));
    EXPECT_EQ(edition, bytes({1, 2, 3, 4}));
    EXPECT_EQ(remarks, QStringLiteral("abc old"));

    // Text that fills all 256 - 8 = 248 bytes has no closing zero, so its length must be bounded
    // by the record.
    record.replace(8, 248, QByteArray(248, 'z'));
    complete(package.get(), record);
    remarks.clear();
    ASSERT_TRUE(HXProtocolParser::ParseSender_ProgramInfo(package.get(), edition, remarks));
    EXPECT_EQ(remarks, QString(248, QLatin1Char('z')));

    complete(package.get(), record.left(255));
    edition = "keep";
    EXPECT_FALSE(HXProtocolParser::ParseSender_ProgramInfo(package.get(), edition, remarks));
    EXPECT_EQ(edition, QByteArray("keep"));
}
