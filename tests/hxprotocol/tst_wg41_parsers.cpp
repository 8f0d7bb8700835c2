// Every reply parser of HXProtocolParserWG41 against its pattern: what a good reply
// yields, and what a reply of the wrong length, a failed exchange or a refused
// request leaves in the caller's outputs.

#include "replyfixture.h"
#include "wg41rows.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace BuilderTables;

// Lengths and counts are never negative, so -77 in an output can only mean that the parser did not
// write it.
constexpr int kUntouched = -77;
// Differs from the values the tables expect of a good reply (200, 0x1234, 0xFFFF and the small
// counts) and from 0, so a kept value cannot pass for a decoded or a zeroed one.
constexpr int kOldValue = 0x5A5A;
// Not empty, so that a parser which empties its output before the check can be told from one which
// leaves it alone.
const QByteArray kOldBytes = QByteArrayLiteral("old");

// The caller's outputs, preset so that an untouched output shows.
struct Out
{
    // Checked for the bytes rows too, where it must still hold kOldValue after the call.
    int value = kOldValue;
    // A bytes parser must replace this content, not append to it, since the test compares the
    // whole array with the reply.
    QByteArray bytes = kOldBytes;
    // Handed only to parsers that have an int pointer; for the others it trivially stays at
    // kUntouched, so one check serves every row.
    int length = kUntouched;
};

// What a failed parse leaves in the value (value form) or the bytes.
enum class Leaves { Old, Empty, Zero };

// One parser with the read that builds its package and the outputs it must leave. The defaults
// describe a parser that writes bytes, keeps them on failure and never touches the length; the
// builder functions below change what differs.
struct ParserRow
{
    // Becomes part of the test name, so it may hold only letters, digits and underscores, which a
    // C++ function name guarantees.
    std::string name;
    // A factory and not a package, because completing a package changes it and the failure test
    // needs a fresh one for every failure.
    std::function<PackageRequestReadData *()> read;
    // Size in bytes of the only reply length the parser may accept. In value form it also selects
    // the number sent: 1 stands for a one-byte value, anything else for a two-byte one.
    int expected = 0;
    // Picks the fields of Out that the parser writes, so parsers with different signatures fit one
    // table.
    std::function<bool(PackageRequestReadData *, Out &)> parse;
    // True when the result is a number in Out::value, false when it is the bytes themselves.
    bool valueForm = false;
    // Zero has a meaning only in value form and Empty only in bytes form. In value form anything
    // but Zero is checked as kept, and in bytes form anything but Old is checked as emptied.
    Leaves onFailure = Leaves::Old;
    // kUntouched here claims that the parser leaves the length alone even when it succeeds.
    int lengthOnSuccess = kUntouched;
    // 0 for parsers that clear the length before they check the reply, kUntouched for those that
    // write it only after the check.
    int lengthOnFailure = kUntouched;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ParserRow. Without it a failing test would print the row as raw bytes.
void PrintTo(const ParserRow &row, std::ostream *os)
{
    *os << row.name;
}

// Wraps the read in a lambda, so the package is built when a test runs and not when the table is.
// The lambda captures nothing, so its arguments may name constants and literals but no local
// variables.
#define READ41(fn, ...) \
    []() -> PackageRequestReadData * { return HXProtocolParserWG41::fn(__VA_ARGS__); }
// Expands to two arguments, the name and the parser call, and so fills the first two parameters of
// a row builder. The arguments must use the names p for the package and o for the outputs:
// PARSE(parseGamma, p, &o.value) gives "parseGamma" and a lambda that calls parseGamma(p,
// &o.value).
#define PARSE(fn, ...) \
    #fn, [](PackageRequestReadData *p, Out &o) -> bool { return HXProtocolParserWG41::fn(__VA_ARGS__); }

// Row for a parser that yields a number. Both length fields stay at kUntouched, and the value is
// taken to survive a failure unless the row says Leaves::Zero.
ParserRow value(std::string name, std::function<bool(PackageRequestReadData *, Out &)> parse,
                std::function<PackageRequestReadData *()> read, int expected, Leaves onFailure = Leaves::Old)
{
    ParserRow r;
    r.name = std::move(name);
    r.parse = std::move(parse);
    r.read = std::move(read);
    r.expected = expected;
    r.valueForm = true;
    r.onFailure = onFailure;
    return r;
}

// Row for a parser that yields bytes. What a failure leaves has no default here, because some
// parsers empty the array first and others keep it, and a row has to say which.
ParserRow bytesRow(std::string name, std::function<bool(PackageRequestReadData *, Out &)> parse,
                   std::function<PackageRequestReadData *()> read, int expected, Leaves onFailure,
                   int lengthOnSuccess = kUntouched, int lengthOnFailure = kUntouched)
{
    ParserRow r;
    r.name = std::move(name);
    r.parse = std::move(parse);
    r.read = std::move(read);
    r.expected = expected;
    r.onFailure = onFailure;
    r.lengthOnSuccess = lengthOnSuccess;
    r.lengthOnFailure = lengthOnFailure;
    return r;
}

// Fixed bytes whose int pointer receives the length on success and keeps it on failure.
ParserRow withLength(std::string name, std::function<bool(PackageRequestReadData *, Out &)> parse,
                     std::function<PackageRequestReadData *()> read, int expected)
{
    // The byte count goes in twice, as the size of the reply and as the length reported for it.
    // The last argument is left out, so a failure must leave the length at kUntouched.
    return bytesRow(std::move(name), std::move(parse), std::move(read), expected, Leaves::Empty, expected);
}

// The table behind both WG41ParserRows tests. The number in a row has to be the exact length the
// parser accepts, since the failure test sends one byte more and one byte less: a row of 141 is
// tried with 142 and 140. Where the read and the parser both take a count, they must agree, as
// with the 100 bytes of OSD data, or the good reply would not fit the package.
std::vector<ParserRow> parserRows()
{
    using us = unsigned short;
    // Shorthand for parsers that clear the caller's array before they look at the reply.
    const Leaves empty = Leaves::Empty;
    // Shorthand for parsers that write to the caller's array only once the reply has passed the
    // check.
    const Leaves keeps = Leaves::Old;
    return {
        // windows, screens, inputs, global settings
        value(PARSE(Parse_VideoControlFrmTotalData, p, &o.value), READ41(Read_VideoControlFrmTotalData, FULL41), 1),
        bytesRow(PARSE(Parse_VideoControlFrmData, p, 3, &o.bytes), READ41(Read_VideoControlFrmData, FULL41, 3), 141,
                 empty),
        value(PARSE(Parse_VideoControlFrmInputSourceCropTotalData, p, &o.value),
              READ41(Read_VideoControlFrmInputSourceCropTotalData, FULL41), 1),
        bytesRow(PARSE(Parse_VideoControlFrmInputSourceCropData, p, 2, &o.bytes),
                 READ41(Read_VideoControlFrmInputSourceCropData, FULL41, 2), 350, empty),
        bytesRow(PARSE(Parse_VideoControlScreenTotalData, p, &o.bytes), READ41(Read_VideoControlScreenTotalData, FULL41),
                 16, empty),
        bytesRow(PARSE(Parse_VideoControlScreenData, p, 4, &o.bytes), READ41(Read_VideoControlScreenData, FULL41, 4),
                 48, empty),
        withLength(PARSE(Parse_VideoControlResolutionData, p, &o.bytes, &o.length),
                   READ41(Read_VideoControlResolutionData, FULL41), 256),
        bytesRow(PARSE(Parse_VideoControlImageQualityAdjustmentData, p, 5, &o.bytes),
                 READ41(Read_VideoControlImageQualityAdjustmentData, FULL41, 5), 80, empty),
        withLength(PARSE(Parse_VideoControlHWOperStateData, p, &o.bytes, &o.length),
                   READ41(Read_VideoControlHWOperStateData, SHORT41), 2),
        // zeroes its value before the check
        value(PARSE(Parse_VideoCtrlInputResolutionTotal, p, &o.value), READ41(Read_VideoCtrlInputResolutionTotal, SHORT41),
              1, Leaves::Zero),
        bytesRow(PARSE(Parse_VideoControlInputResolutionData, p, 8, &o.bytes),
                 READ41(Read_VideoControlInputResolutionData, FULL41, 8), 256, empty),
        // zeroes its length before the check
        bytesRow(PARSE(Parse_VideoControlSwitchOSDData, p, &o.bytes, &o.length),
                 READ41(Read_VideoControlSwitchOSDData, FULL41), 1, empty, 1, 0),
        withLength(PARSE(Parse_VideoControlOSDData, p, &o.bytes, 100, &o.length),
                   READ41(Read_VideoControlOSDData, FULL41, 100), 100),
        withLength(PARSE(Parse_VideoControlCommunicationData, p, &o.bytes, &o.length),
                   READ41(Read_VideoControlCommunicationData, FULL41), 24),
        withLength(PARSE(Parse_VideoControlEffectData, p, &o.bytes, &o.length),
                   READ41(Read_VideoControlEffectData, FULL41), 1),
        withLength(PARSE(Parse_VideoControlSwitchTimeData, p, &o.bytes, &o.length),
                   READ41(Read_VideoControlSwitchTimeData, FULL41), 2),
        withLength(PARSE(Parse_VideoControlTestPatternData, p, &o.bytes, &o.length),
                   READ41(Read_VideoControlTestPatternData, FULL41), 1),
        withLength(PARSE(Parse_VideoControlCutLogoData, p, &o.bytes, &o.length),
                   READ41(Read_VideoControlCutLogoData, FULL41), 1),
        withLength(PARSE(Parse_VideoControlLoadLogoData, p, &o.bytes, 640, &o.length),
                   READ41(Read_VideoControlLoadLogoData, FULL41, 640), 640),
        withLength(PARSE(Parse_VideoControlFPGAStatusData, p, &o.bytes, &o.length),
                   READ41(Read_VideoControlFPGAStatusData, FULL41), 1),
        withLength(PARSE(Parse_VideoControlDisplayModeData, p, &o.bytes, &o.length),
                   READ41(Read_VideoControlDisplayModeData, FULL41), 1),
        // a caller that read block 1 passes 2 blocks
        bytesRow(PARSE(Parse_VideoControlEDIDData, p, &o.bytes, 2),
                 READ41(Read_VideoControlEDIDData, FULL41, QStringLiteral("HDMI"), 1), 512, empty),

        // presets and scenes
        withLength(PARSE(Parse_VideoControlPresetData, p, &o.bytes, &o.length),
                   READ41(Read_VideoControlPresetData, FULL41), 2),
        // the scene copy keeps both outputs on failure
        bytesRow(PARSE(Parse_VideoCtrlSceneDataCopy, p, &o.bytes, &o.length), READ41(Read_VideoCtrlSceneDataCopy, SHORT41),
                 4, keeps, 4),
        // the second scene-data parser zeroes its length before the check
        bytesRow(PARSE(Parse_VideoControlScenesData, p, &o.bytes, 100, &o.length),
                 READ41(Read_VideoControlScenesData, FULL41, 100), 100, empty, 100, 0),
        withLength(PARSE(Parse_VideoControlSolidifyScenesData, p, &o.bytes, &o.length),
                   READ41(Read_VideoControlSolidifyScenesData, FULL41), 1),
        withLength(PARSE(Parse_VideoControlScenesStateData, p, &o.bytes, &o.length),
                   READ41(Read_VideoControlScenesStateData, FULL41), 32),
        withLength(PARSE(Parse_VideoControlSwitchScenesData, p, &o.bytes, &o.length),
                   READ41(Read_VideoControlSwitchScenesData, FULL41), 1),
        withLength(PARSE(Parse_VideoControlTimeTableOfScenesData, p, &o.bytes, &o.length),
                   READ41(Read_VideoControlTimeTableOfScenesData, FULL41), 128),
        withLength(PARSE(Parse_VideoControlReNameScenesStateData, p, &o.bytes, &o.length),
                   READ41(Read_VideoControlReNameScenesStateData, FULL41), 32),
        bytesRow(PARSE(Parse_VideoControlReNameScenesDontHaveCharacterLibraryData, p, &o.bytes),
                 READ41(Read_VideoControlReNameScenesDontHaveCharacterLibraryData, FULL41, 2), 256, empty),

        // programs and backup: the int pointer is never touched
        bytesRow(PARSE(ParseSender_McuProgramInfo, p, &o.bytes, &o.length), READ41(ReadSender_McuProgramInfo, SHORT41),
                 256, empty),
        bytesRow(PARSE(ParseSender_McuProgramEdition, p, &o.bytes, &o.length),
                 READ41(ReadSender_McuProgramEdition, SHORT41), 4, empty),
        bytesRow(PARSE(ParseSender_McuProgramRemarks, p, &o.bytes, &o.length),
                 READ41(ReadSender_McuProgramRemarks, SHORT41), 248, empty),
        bytesRow(PARSE(ParseSender_FPGA_3917ProgramInfo, p, &o.bytes, &o.length),
                 READ41(ReadSender_FPGA_3917ProgramInfo, SHORT41), 256, empty),
        bytesRow(PARSE(ParseSender_FPGA_3917ProgramEdition, p, &o.bytes, &o.length),
                 READ41(ReadSender_FPGA_3917ProgramEdition, SHORT41), 4, empty),
        bytesRow(PARSE(ParseSender_FPGA_3917ProgramRemarks, p, &o.bytes, &o.length),
                 READ41(ReadSender_FPGA_3917ProgramRemarks, SHORT41), 248, empty),
        bytesRow(PARSE(ParseSender_ImageProgramInfo, p, &o.bytes, &o.length),
                 READ41(ReadSender_ImageProgramInfo, SHORT41), 256, empty),
        bytesRow(PARSE(ParseSender_ImageProgramEdition, p, &o.bytes, &o.length),
                 READ41(ReadSender_ImageProgramEdition, SHORT41), 4, empty),
        bytesRow(PARSE(ParseSender_ImageProgramTailEdition, p, &o.bytes, &o.length),
                 READ41(ReadSender_ImageProgramTailEdition, SHORT41), 4, empty),
        bytesRow(PARSE(ParseSender_InputBackupInfo, p, &o.bytes, &o.length),
                 READ41(ReadSender_InputBackupInfo, SHORT41), 256, empty),
        // 128 bytes per name; the length is reported
        withLength(PARSE(Parse_VideoControlReNameInputSourceData, p, &o.bytes, &o.length, 2),
                   READ41(Read_VideoControlReNameInputSourceData, FULL41, 3, 2), 256),

        // receiving card
        value(PARSE(parseGamma, p, &o.value), READ41(readGamma, FULL41), 1),
        value(PARSE(parseGlobalBrightness, p, &o.value), READ41(readGlobalBrightness, FULL41), 1),
        value(PARSE(parseRedBrightness, p, &o.value), READ41(readRedBrightness, FULL41), 1),
        value(PARSE(parseGreenBrightness, p, &o.value), READ41(readGreenBrightness, FULL41), 1),
        value(PARSE(parseBlueBrightness, p, &o.value), READ41(readBlueBrightness, FULL41), 1),
        value(PARSE(parseRgain, p, &o.value), READ41(readRgain, FULL41), 1),
        value(PARSE(parseGgain, p, &o.value), READ41(readGgain, FULL41), 1),
        value(PARSE(parseBgain, p, &o.value), READ41(readBgain, FULL41), 1),

        // sending-card output and EDID
        value(PARSE(parseDisplayMode, p, &o.value), READ41(readDisplayMode, SHORT41), 1),
        value(PARSE(parseDviMode, p, &o.value), READ41(readDviMode, SHORT41), 1),
        value(PARSE(parseDviSelect, p, &o.value), READ41(readDviSelect, SHORT41), 1),
        value(PARSE(parsereadsenderVideoscalingmode, p, &o.value), READ41(readsenderVideoscalingmode, SHORT41), 1),
        // emptied copies
        bytesRow(PARSE(pareseRealDviWidth, p, &o.bytes), READ41(readRealDviWidth, SHORT41), 4, empty),
        bytesRow(PARSE(parsesenderPortData, p, &o.bytes, us(2)),
                 READ41(readsenderPortData, kKey, kDst, kTimeout, us(2), kTag), 9, empty),
        // copies: a failed parse keeps the caller's bytes
        bytesRow(PARSE(parsesenderChannelDVI, p, &o.bytes), READ41(readsenderChannelDVI, SHORT41), 4, keeps),
        bytesRow(PARSE(parsesenderDVI1, p, &o.bytes), READ41(readsenderDVI1, SHORT41), 10, keeps),
        bytesRow(PARSE(parsesenderDVI2, p, &o.bytes), READ41(readsenderDVI2, SHORT41), 10, keeps),
        bytesRow(PARSE(parseSenderThreeDPerSpace, p, &o.bytes), READ41(readSenderThreeDPerSpace, SHORT41), 3, keeps),
        bytesRow(PARSE(parsereadsenderVideoscreenoffset, p, &o.bytes), READ41(readsenderVideoscreenoffset, SHORT41), 4,
                 keeps),
        bytesRow(PARSE(parsereadsenderVideoinputcut, p, &o.bytes), READ41(readsenderVideoinputcut, SHORT41), 8, keeps),
        bytesRow(PARSE(parsereadsenderVideowindowrect, p, &o.bytes), READ41(readsenderVideowindowrect, SHORT41), 8, keeps),
        bytesRow(PARSE(parseSenderEDIDSpace, p, &o.bytes), READ41(readSenderEDIDSpace, SHORT41), 256, keeps),
        // fixed bytes; the int pointer is never touched
        bytesRow(PARSE(Parse_VideoControlGloballyOutputResolutionMappingData, p, &o.bytes, &o.length),
                 READ41(Read_VideoControlGloballyOutputResolutionMappingData, FULL41), 5, empty),
        bytesRow(PARSE(ParseSender_InputEDIDInfo, p, &o.bytes, &o.length), READ41(ReadSender_InputEDIDInfo, SHORT41),
                 256, empty),
        bytesRow(PARSE(ParseSender_InputEDIDCmdInfo, p, &o.bytes, &o.length),
                 READ41(ReadSender_InputEDIDCmdInfo, SHORT41), 1, empty),
    };
}

// A good reply for the row and the output it must give.
QByteArray goodReply(const ParserRow &row)
{
    // The byte c8 is above 127, so a parser that sign-extended it would give -56 instead of 200.
    // The two-byte reply is low byte first: 34 12 must read as 0x1234, and swapped bytes would
    // show as 0x3412.
    if (row.valueForm)
        return row.expected == 1 ? hex("c8") : hex("3412");
    // As many bytes as the row expects; the test compares the output with this same array.
    return pattern(row.expected);
}

// The number that goodReply encodes for a value row. The two must change together: c8 is 200, and
// 34 12 is 0x1234.
int goodValue(const ParserRow &row)
{
    return row.expected == 1 ? 200 : 0x1234;
}

// One way for a reply to go wrong, given as its departure from a good reply.
struct Failure
{
    // Shown in the trace, since one test runs through several failures.
    const char *what;
    // 1 appends a byte to the good reply, -1 removes its last one, 0 leaves the length right.
    int extraBytes;
    // Result of the exchange, cast to OrinEnum::CommResults. It is 1 in the entries where the
    // exchange itself went well.
    int comm;
    // The device's answer to the request: 0 accepts it, anything else here refuses it.
    uint ack;
    // Text the parser must log, held as UTF-8 and turned into a QString by fromUtf8, so the source
    // file has to stay UTF-8 encoded.
    const char *logLine;
};

// Every entry breaks a single condition and leaves the others good, so the log line tells which
// check turned the reply down. Too long and too short share one line, because the parsers test for
// an exact length.
const Failure kFailures[] = {
    {"one byte more", 1, 1, 0, "数据长度不够"},
    {"one byte less", -1, 1, 0, "数据长度不够"},
    {"exchange timed out", 0, 5, 0, "CommResults::ok"},
    {"request refused", 0, 1, 3, "AckResults::ok"},
};

// Empty on purpose: it only ties the two tests below to the row type, and the table is attached at
// INSTANTIATE_TEST_SUITE_P.
class WG41ParserRows : public testing::TestWithParam<ParserRow>
{
};

// Sends a reply of exactly the expected length and checks the output the row names, and also that
// the outputs it does not name stay at their presets.
TEST_P(WG41ParserRows, GoodReplyFillsOutputs)
{
    const ParserRow &row = GetParam();
    auto package = own(row.read());
    ASSERT_TRUE(package);
    const QByteArray reply = goodReply(row);
    // Has to come before the parse: the parsers judge the reply, the exchange result and the
    // acknowledgement stored in the package.
    complete(package.get(), reply);
    Out out;
    EXPECT_TRUE(row.parse(package.get(), out));
    if (row.valueForm) {
        EXPECT_EQ(out.value, goodValue(row));
    } else {
        // Compared as hex text, so a mismatch prints readable bytes.
        EXPECT_EQ(out.bytes.toHex(' '), reply.toHex(' '));
        // A parser that yields bytes has no business with the number, so its preset must survive.
        EXPECT_EQ(out.value, kOldValue);
    }
    // Checked for both forms; rows that hand over no length pointer expect kUntouched.
    EXPECT_EQ(out.length, row.lengthOnSuccess);
}

// Runs the row through every entry of kFailures and checks the return value, the log line and the
// state of the outputs. Callers rely on that state, so a parser that starts or stops clearing an
// output before its check shows up here.
TEST_P(WG41ParserRows, AFailedReplyIsLoggedAndLeavesEachOutputZeroedOrUntouched)
{
    const ParserRow &row = GetParam();
    for (const Failure &f : kFailures) {
        // A row that expects no bytes has none to remove. A row of 1 is not skipped: 1 - 1 is 0,
        // so it is tried with an empty reply.
        if (row.expected + f.extraBytes < 0)
            continue;
        SCOPED_TRACE(f.what);
        // A fresh package for every failure, so the reply and results of the one before cannot
        // carry over.
        auto package = own(row.read());
        ASSERT_TRUE(package);
        QByteArray reply = goodReply(row);
        // The good bytes stay in front, so a parser that only checked for enough data would
        // wrongly accept the longer reply.
        if (f.extraBytes > 0)
            reply.append('\x01');
        else if (f.extraBytes < 0)
            reply.chop(1);
        // With extraBytes 0 the reply is a good one of the right length, and only the exchange
        // result or the acknowledgement can make the parser fail.
        complete(package.get(), reply, static_cast<OrinEnum::CommResults>(f.comm), f.ack);
        Out out;
        // Declared inside the loop and just before the parse, so that each failure has to produce
        // its own log line.
        LogCapture log;
        EXPECT_FALSE(row.parse(package.get(), out));
        EXPECT_TRUE(log.contains(QString::fromUtf8(f.logLine))) << "missing log line " << f.logLine;
        if (row.valueForm) {
            // Zero marks the parsers that clear the number before the check; for the other value
            // rows the caller's number must come through the failure.
            EXPECT_EQ(out.value, row.onFailure == Leaves::Zero ? 0 : kOldValue);
        } else {
            // An emptied array and a kept one are both valid outcomes, but the row fixes which one
            // this parser gives.
            EXPECT_EQ(out.bytes, row.onFailure == Leaves::Old ? kOldBytes : QByteArray());
            EXPECT_EQ(out.value, kOldValue);
        }
        // 0 for the parsers that clear the length first, otherwise still -77.
        EXPECT_EQ(out.length, row.lengthOnFailure);
    }
}

// Names the test after the parser instead of a running number. GoogleTest demands that the names
// differ within the suite, which uniquelyNamed sees to.
std::string parserRowName(const testing::TestParamInfo<ParserRow> &info)
{
    return info.param.name;
}

// Lets one parser have several rows: the first keeps its name, the second gets the suffix _2, the
// third _3. Takes the rows by value and hands back the edited copy.
std::vector<ParserRow> uniquelyNamed(std::vector<ParserRow> rows)
{
    std::map<std::string, int> seen;
    for (ParserRow &r : rows) {
        // Counts under the name without a suffix, because the name is read before it is changed. A
        // name not seen yet starts at 0, so its first row gets 1 and stays as it is.
        const int n = ++seen[r.name];
        if (n > 1)
            r.name += "_" + std::to_string(n);
    }
    return rows;
}

// Runs both tests above for every row of the table; a new row needs no test code of its own.
INSTANTIATE_TEST_SUITE_P(All, WG41ParserRows, testing::ValuesIn(uniquelyNamed(parserRows())), parserRowName);

// Parsers that turn the reply byte into one of the library's enumerations or a flag:
// the value before the call, the reply, and the result and value after it.
struct EnumCase
{
    // For the trace only; the call goes through parse.
    const char *parser;
    // The enumeration is passed as an int, so parsers with different output types fit one table.
    std::function<bool(PackageRequestReadData *, int &)> parse;
    // Matters because parseSelfTestMode may keep the caller's mode, and because it shows whether a
    // failed parse overwrites the output.
    int before;
    // Hex text, so "5f" is one byte of value 95 and "0102" is two bytes, one too many.
    const char *reply;
    int comm;
    // Kept apart from the value, since a well-formed reply can still give false: self test reply
    // 00 is decoded as off and returns false.
    bool result;
    int after;
};

// Adapts a parser with an output of type T to one with an int. T is named at the call, which fixes
// the parameter type and so picks the right overload: parseDviSelect, for one, also exists with an
// int pointer.
template <class T>
std::function<bool(PackageRequestReadData *, int &)> viaEnum(bool (*fn)(PackageRequestReadData *, T &))
{
    return [fn](PackageRequestReadData *p, int &v) {
        // Carries the caller's old value into the call, so a parser that leaves its output alone
        // gives it back unchanged.
        T t = static_cast<T>(v);
        const bool r = fn(p, t);
        // Copied back whatever the result, because the values left by a failure are checked as
        // well. For unsigned char, 0xAB comes back as 171 and not as a negative number.
        v = static_cast<int>(t);
        return r;
    };
}

TEST(WG41EnumParsers, DecodeTheReplyByte)
{
    const auto dviSelect = viaEnum<DviSelectMode>(&HXProtocolParserWG41::parseDviSelect);
    const auto dviMode = viaEnum<VedioSelectMode>(&HXProtocolParserWG41::parseDviMode);
    const auto hdEnable = viaEnum<HDEnableMode>(&HXProtocolParserWG41::parseHDEnable);
    const auto interlaced = viaEnum<bool>(&HXProtocolParserWG41::parsesenderEdidinterlacedflag);
    const auto state3d = viaEnum<unsigned char>(&HXProtocolParserWG41::parseSenderEnable3DStateSpace);
    const auto selfTest = viaEnum<TestMode>(&HXProtocolParserWG41::parseSelfTestMode);

    // Replies are in hex and values mostly in decimal: 5f is 95, 58 is 88, 78 is 120, 20 is 32.
    // The self test cases come with different starting modes because an unknown byte such as 0b
    // gives true and 3 when the mode was 3, but false and 0 when it was 0.
    const EnumCase cases[] = {
        // DVI selection: 1, 88 and 95 as read, anything else 5; 88 after a failure
        {"parseDviSelect", dviSelect, 1, "5f", 1, true, 95},
        {"parseDviSelect", dviSelect, 95, "01", 1, true, 1},
        {"parseDviSelect", dviSelect, 1, "58", 1, true, 88},
        {"parseDviSelect", dviSelect, 1, "02", 1, true, 5},
        {"parseDviSelect", dviSelect, 1, "05", 1, true, 5},
        {"parseDviSelect", dviSelect, 1, "0102", 1, false, 88},
        {"parseDviSelect", dviSelect, 1, "5f", 5, false, 88},
        // DVI mode: 0x5A is on, anything else off; off after a failure
        {"parseDviMode", dviMode, 0, "5a", 1, true, 1},
        {"parseDviMode", dviMode, 1, "ff", 1, true, 0},
        {"parseDviMode", dviMode, 1, "5a5a", 1, false, 0},
        // HD enable: 120 as read, anything else 5; 5 after a failure
        {"parseHDEnable", hdEnable, 5, "78", 1, true, 120},
        {"parseHDEnable", hdEnable, 120, "00", 1, true, 5},
        {"parseHDEnable", hdEnable, 120, "7878", 1, false, 5},
        // interlace flag: exactly 1 is interlaced; false after a failure
        {"parsesenderEdidinterlacedflag", interlaced, 0, "01", 1, true, 1},
        {"parsesenderEdidinterlacedflag", interlaced, 1, "02", 1, true, 0},
        {"parsesenderEdidinterlacedflag", interlaced, 1, "01", 5, false, 0},
        // 3D state: the raw byte; 0 after a failure
        {"parseSenderEnable3DStateSpace", state3d, 7, "ab", 1, true, 0xAB},
        {"parseSenderEnable3DStateSpace", state3d, 7, "abab", 1, false, 0},
        // self test: a known mode as read, true unless it is off; an unknown byte keeps
        // the caller's mode and is true only when that mode is not off; off after a
        // failed reply
        {"parseSelfTestMode", selfTest, 0, "20", 1, true, 32},
        {"parseSelfTestMode", selfTest, 3, "20", 1, true, 32},
        {"parseSelfTestMode", selfTest, 3, "01", 1, true, 1},
        {"parseSelfTestMode", selfTest, 3, "0a", 1, true, 10},
        {"parseSelfTestMode", selfTest, 3, "10", 1, true, 16},
        {"parseSelfTestMode", selfTest, 3, "40", 1, true, 64},
        {"parseSelfTestMode", selfTest, 3, "00", 1, false, 0},
        {"parseSelfTestMode", selfTest, 0, "00", 1, false, 0},
        {"parseSelfTestMode", selfTest, 3, "0b", 1, true, 3},
        {"parseSelfTestMode", selfTest, 32, "ff", 1, true, 32},
        {"parseSelfTestMode", selfTest, 0, "0b", 1, false, 0},
        {"parseSelfTestMode", selfTest, 3, "2020", 1, false, 0},
        {"parseSelfTestMode", selfTest, 3, "20", 5, false, 0},
    };
    for (const EnumCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.parser << " before " << c.before << " reply " << c.reply << " comm "
                                        << c.comm);
        // One package kind serves all these parsers, since each decodes a single reply byte and
        // none gives back anything from the register. A two-byte reply is therefore a wrong length
        // for every one of them.
        auto package = own(HXProtocolParserWG41::readDviSelect(SHORT41));
        complete(package.get(), hex(c.reply), static_cast<OrinEnum::CommResults>(c.comm));
        int v = c.before;
        EXPECT_EQ(c.parse(package.get(), v), c.result);
        // Checked after failures too, where the parsers leave a fixed fallback: 88 for DVI
        // selection, 5 for HD enable, 0 for the others.
        EXPECT_EQ(v, c.after);
    }
}

// Port-table parsers give back the port number and entry (or card type) from the
// register of the package they are handed.
struct IndexCase
{
    // Short label for the trace; several rows share it, so the trace adds the register.
    const char *parser;
    // Port and index go in here, and the parser has to recover them from the package this builds.
    std::function<PackageRequestReadData *()> read;
    // Shared signature: package, port, entry or card type, and the number carried by the reply.
    std::function<bool(PackageRequestReadData *, int &, int &, int *)> parse;
    const char *reply;
    // Only the acknowledgement varies; the exchange itself succeeds in every row.
    uint ack;
    bool result;
    // The port expected back, which need not be the one that went into the read: 13 comes back as
    // 5 from the distribution-unit count.
    int port;
    // The entry for X and Y, the card type for the two count parsers.
    int index;
    // Two reply bytes, low byte first, or kOldValue where the parse fails.
    int value;
};

TEST(WG41PortTableParsers, GiveBackPortAndIndex)
{
    // X and Y take the entry as an int and can be forwarded directly.
    const auto parseX = [](PackageRequestReadData *p, int &port, int &e, int *v) {
        return HXProtocolParserWG41::parseDistributeEthernetPortScannerX(p, port, e, v);
    };
    const auto parseY = [](PackageRequestReadData *p, int &port, int &e, int *v) {
        return HXProtocolParserWG41::parseDistributeEthernetPortScannerY(p, port, e, v);
    };
    // The parser wants a reference to CardType, to which an int cannot bind, so a local stands in
    // and is copied back. The copy is made on failure too, since the type left behind is checked
    // then.
    const auto parseDistCount = [](PackageRequestReadData *p, int &port, int &t, int *v) {
        CardType type = static_cast<CardType>(t);
        const bool r = HXProtocolParserWG41::parseDistributeNumberOfCardOrScanBoardInPort(p, port, type, v);
        t = type;
        return r;
    };
    // The same adaptation for the sending-part counts.
    const auto parseCount = [](PackageRequestReadData *p, int &port, int &t, int *v) {
        CardType type = static_cast<CardType>(t);
        const bool r = HXProtocolParserWG41::parseNumberOfCardOrScanBoardInPort(p, port, type, v);
        t = type;
        return r;
    };

    // The number is read low byte first and unsigned: "0201" is 0x0102, and "ffff" must be 65535,
    // not -1. Ports 5 and 13 of a distribution unit both come back as 5, because 13 - 8 is 5,
    // while port 9 of the sending part comes back as 9.
    const IndexCase cases[] = {
        // X and Y: port and entry come back even when the reply fails
        {"X", READ41(readDistributeEthernetPortScannerX, DIST41, 1u, 3u), parseX, "3412", 0, true, 1, 3, 0x1234},
        {"X", READ41(readDistributeEthernetPortScannerX, DIST41, 1u, 3u), parseX, "34", 0, false, 1, 3, kOldValue},
        {"X", READ41(readDistributeEthernetPortScannerX, DIST41, 7u, 1023u), parseX, "3412", 3, false, 7, 1023,
         kOldValue},
        {"Y", READ41(readDistributeEthernetPortScannerY, DIST41, 2u, 5u), parseY, "ffff", 0, true, 2, 5, 0xFFFF},
        {"Y", READ41(readDistributeEthernetPortScannerY, DIST41, 0u, 1022u), parseY, "3412", 3, false, 0, 1022,
         kOldValue},
        // distribution-unit counts: ports 8 to 15 come back as 0 to 7
        {"DistCount", READ41(readDistributeNumberOfCardOrScanBoardInPort, DIST41, 5, E{3}), parseDistCount, "0201", 0,
         true, 5, 3, 0x0102},
        {"DistCount", READ41(readDistributeNumberOfCardOrScanBoardInPort, DIST41, 13, E{3}), parseDistCount, "0201", 0,
         true, 5, 3, 0x0102},
        {"DistCount", READ41(readDistributeNumberOfCardOrScanBoardInPort, DIST41, 2, E{15}), parseDistCount, "0100", 0,
         true, 2, 15, 1},
        // on failure port and type are 0 and the count is kept
        {"DistCount", READ41(readDistributeNumberOfCardOrScanBoardInPort, DIST41, 5, E{3}), parseDistCount, "0201", 3,
         false, 0, 0, kOldValue},
        // sending-part counts: ports from 8 in the second block
        {"Count", READ41(readNumberOfCardOrScanBoardInPort, SHORT41, 9, E{0}), parseCount, "3412", 0, true, 9, 0,
         0x1234},
        {"Count", READ41(readNumberOfCardOrScanBoardInPort, SHORT41, 3, E{2}), parseCount, "0500", 0, true, 3, 2, 5},
        {"Count", READ41(readNumberOfCardOrScanBoardInPort, SHORT41, 7, E{15}), parseCount, "0500", 0, true, 7, 15, 5},
        {"Count", READ41(readNumberOfCardOrScanBoardInPort, SHORT41, 9, E{0}), parseCount, "341200", 0, false, 0, 0,
         kOldValue},
    };
    for (const IndexCase &c : cases) {
        auto package = own(c.read());
        ASSERT_TRUE(package) << c.parser;
        // The register is printed in hex because it tells apart rows that share a parser name.
        SCOPED_TRACE(testing::Message() << c.parser << " at 0x" << std::hex << registerOf(package.get())
                                        << " reply " << c.reply << " ack " << c.ack);
        complete(package.get(), hex(c.reply), OrinEnum::CommResults::ok, c.ack);
        // No row expects 99 for port or index, so both must be written on success and on failure
        // alike.
        int port = 99;
        int index = 99;
        int v = kOldValue;
        EXPECT_EQ(c.parse(package.get(), port, index, &v), c.result);
        EXPECT_EQ(port, c.port);
        EXPECT_EQ(index, c.index);
        // The number is written only on success; a failure keeps the caller's, unlike the port and
        // index beside it.
        EXPECT_EQ(v, c.value);
    }
}

// Parsers that report the reply whatever its length, as long as the exchange
// succeeded and the device accepted the request. The OSD and logo parsers take a
// copy of the completed package.
struct ReplyLengthCase
{
    const char *parser;
    // Called without a size where the row table passes one, as these parsers do not hold the reply
    // to a length.
    std::function<PackageRequestReadData *()> read;
    // Takes a pointer for every parser; the lambdas below dereference it for those that want the
    // package itself.
    std::function<bool(PackageRequestReadData *, QByteArray *, int *)> parse;
};

TEST(WG41ReplyLengthParsers, TakeAnyLengthOfAnAcceptedReply)
{
    // The same parser names appear in the row table with a length argument and an exact check.
    // Here the argument list selects the forms without one.
    const ReplyLengthCase cases[] = {
        {"Parse_VideoControlOSDData", READ41(Read_VideoControlOSDData, FULL41),
         [](PackageRequestReadData *p, QByteArray *o, int *l) { return HXProtocolParserWG41::Parse_VideoControlOSDData(*p, o, l); }},
        {"Parse_VideoControlLoadLogoData", READ41(Read_VideoControlLoadLogoData, FULL41),
         [](PackageRequestReadData *p, QByteArray *o, int *l) {
             // Dereferenced after the package has been completed, so the copy already holds the
             // reply and its results.
             return HXProtocolParserWG41::Parse_VideoControlLoadLogoData(*p, o, l);
         }},
        {"Parse_VideoControlScenesData", READ41(Read_VideoControlScenesData, FULL41),
         [](PackageRequestReadData *p, QByteArray *o, int *l) {
             // This parser works on the package it is given, so the pointer is passed on as it is.
             return HXProtocolParserWG41::Parse_VideoControlScenesData(p, o, l);
         }},
    };
    struct Reply
    {
        // Used both to build the reply and as the length expected back.
        int size;
        int comm;
        uint ack;
        bool result;
    };
    // The last entry sets the lower limit: an empty reply fails although the exchange and the
    // request both went well. The entries with 48 bytes show that a size accepted once is still
    // turned down when the request is refused or the exchange fails.
    const Reply replies[] = {
        {48, 1, 0, true}, {30, 1, 0, true}, {255, 1, 0, true},
        {48, 1, 3, false}, {48, 5, 0, false}, {0, 1, 0, false},
    };
    for (const ReplyLengthCase &c : cases) {
        for (const Reply &r : replies) {
            SCOPED_TRACE(testing::Message() << c.parser << " reply of " << r.size << " comm " << r.comm << " ack "
                                            << r.ack);
            auto package = own(c.read());
            complete(package.get(), pattern(r.size), static_cast<OrinEnum::CommResults>(r.comm), r.ack);
            QByteArray out = kOldBytes;
            int length = kUntouched;
            EXPECT_EQ(c.parse(package.get(), &out, &length), r.result);
            // A failure empties the caller's array, even though "old" was in it.
            EXPECT_EQ(out, r.result ? pattern(r.size) : QByteArray());
            // The length is written only on success, so the empty reply leaves -77 and not 0.
            EXPECT_EQ(length, r.result ? r.size : kUntouched);
        }
    }
}

// A reply shorter than its announced length is copied as far as it goes; the rest of the
// output is 0, whatever the array held before.
TEST(WG41ByteCopy, FillsWhatTheReplyLacksWithZero)
{
    struct Row
    {
        // The length the package is told to expect, which decides the size of the output.
        int announced;
        // The bytes really present, never more than announced in these rows.
        int carried;
        // Filled with x, so that any byte left over from the caller shows in the result.
        QByteArray before;
    };
    // The starting arrays are empty, shorter or longer than the output, so the array has to grow
    // in some rows and shrink in another. With 8 announced, 3 carried and 12 held before, the
    // result is three bytes of 07 and five of 00, with no x left.
    const Row rows[] = {
        {16, 10, QByteArray()},
        {16, 10, QByteArray(4, 'x')},
        {8, 3, QByteArray(12, 'x')},
        {6, 6, QByteArray(2, 'x')},
        {5, 0, QByteArray(1, 'x')},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.announced << " announced, " << r.carried << " carried, "
                                        << r.before.size() << " held before");
        // Built directly, because the point is a package whose announced length differs from the
        // bytes it carries.
        auto package = own(new PackageRequestReadData("COM1", 0xFE, 1, 0, 0, 0, 0x1302, 0x0000, 0, 3000, "t",
                                                      QByteArray(r.carried, '\x07'), r.announced));
        QByteArray out = r.before;
        // The count returned is the announced length, not the number of bytes copied: 16 even when
        // only 10 were there.
        EXPECT_EQ(HXProtocolParserWG41::ParseBytes(package.get(), &out), r.announced);
        EXPECT_EQ(out, QByteArray(r.carried, '\x07') + QByteArray(r.announced - r.carried, '\0'));
    }
}

// The file-backed reads: success needs an accepted exchange and a file of exactly
// the table's size at the package's path.
TEST(WG41FileParsers, JudgeTheExchangeAndTheFile)
{
    // Removes itself and the table files when the test ends.
    QTemporaryDir dir;
    // Every path below lies in this directory, so there is no point in going on without it.
    ASSERT_TRUE(dir.isValid());
    struct Case
    {
        int fileSize; // -1: no file
        int comm;
        bool result;
    };
    // Shared by both loops and never reset, so the port table files continue the numbering of the
    // gamma files.
    int n = 0;
    // Returns a new path and, unless the size is negative, creates a file of that many bytes
    // there.
    auto pathFor = [&dir, &n](int size) {
        // A new name per case matters for the -1 rows: with a reused name they would find the file
        // of an earlier case.
        const QString path = dir.filePath(QStringLiteral("table%1.bin").arg(++n));
        if (size >= 0) {
            // Goes out of scope before the path is returned, which closes the file and writes out
            // its data; otherwise the parser could see a shorter one.
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.write(QByteArray(size, '\x11'));
        }
        return path;
    };

    // The table size and one byte to either side, a missing file, and a file of the right size
    // after a failed exchange, which must not be accepted on the strength of the file alone.
    const Case gammaCases[] = {
        {1024, 1, true}, {1023, 1, false}, {1025, 1, false}, {-1, 1, false}, {1024, 5, false},
    };
    for (const Case &c : gammaCases) {
        SCOPED_TRACE(testing::Message() << "gamma table file of " << c.fileSize << " comm " << c.comm);
        const QString path = pathFor(c.fileSize);
        // The path is stored in the package by the read and comes back from the parser. Only the
        // exchange result is set afterwards, since the data is in the file and not in a reply.
        auto package = own(HXProtocolParserWG41::readRedGammaTable(FULL41, path));
        ASSERT_TRUE(package);
        package->setCommResult(static_cast<OrinEnum::CommResults>(c.comm));
        // Not empty, so a failed parse has to clear it to pass.
        QString got = QStringLiteral("stale");
        EXPECT_EQ(HXProtocolParserWG41::parseRedGammaTable(package.get(), got), c.result);
        // A caller never gets the path of a file that was turned down.
        EXPECT_EQ(got, c.result ? path : QString());
    }

    // The same five situations around the port table's size of 4096 bytes.
    const Case tableCases[] = {
        {4096, 1, true}, {4095, 1, false}, {4097, 1, false}, {-1, 1, false}, {4096, 5, false},
    };
    for (const Case &c : tableCases) {
        SCOPED_TRACE(testing::Message() << "port table file of " << c.fileSize << " comm " << c.comm);
        const QString path = pathFor(c.fileSize);
        // Port 2 goes into the read and must come back from the package on success.
        auto package = own(HXProtocolParserWG41::readDistributeEthernetPortScannerXY(DIST41, 2, path));
        ASSERT_TRUE(package);
        package->setCommResult(static_cast<OrinEnum::CommResults>(c.comm));
        QString got = QStringLiteral("stale");
        // Neither of the two values expected below, so the parser has to write the port in both
        // outcomes.
        int port = 99;
        EXPECT_EQ(HXProtocolParserWG41::parseDistributeEthernetPortScannerXY(package.get(), port, got), c.result);
        EXPECT_EQ(got, c.result ? path : QString());
        // A failure gives port 0, which is also a valid port number, so the result must be checked
        // before the port is used. The single-entry X and Y parsers differ: they give back the
        // port even when they fail.
        EXPECT_EQ(port, c.result ? 2 : 0);
    }
}

} // namespace
