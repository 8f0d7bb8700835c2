// Firmware package descriptions and the board upgrade command and progress reports.
#include <armupdataconfig.h>
#include <nupdataconfig.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace StateModel;

namespace {

// The bytes come out little-endian on any host: 3328 (0x0D00) is written as 00 0D 00 00, and -4 as
// FC FF FF FF. The value is not checked, so the bad-package test can also pass zero, negative and
// oversized lengths.
QByteArray lengthField(qint32 length)
{
    // The array must hold its four bytes before the conversion, which writes straight into the
    // buffer and does not grow it.
    QByteArray field(4, '\0');
    qToLittleEndian<qint32>(length, reinterpret_cast<uchar *>(field.data()));
    return field;
}

// The path is usable only while the caller's QTemporaryDir lives, because that object removes the
// directory and its files when it is destroyed.
QString writePackage(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // Nothing is flushed here by hand. The QFile closes when the function returns, so the bytes
    // are on disk before a reader opens the path.
    file.write(bytes);
    return path;
}

// A package whose description is the JSON text, Base64-encoded behind its length,
// followed by program bytes the reader does not look at.
QByteArray package(const QByteArray &json)
{
    // The length field counts Base64 characters and not JSON bytes, so three bytes of JSON count
    // as four.
    const QByteArray text = json.toBase64();
    return lengthField(text.size()) + text + QByteArray("program bytes");
}

// Turns the enumerators into integers so that the expected lists can be written as plain numbers.
// Order and duplicates are kept.
QList<int> types(const QList<Bx::TZDEFINE::enum_ProgramType> &list)
{
    QList<int> out;
    for (auto t : list)
        out.append(int(t));
    return out;
}

// Section codes are decimal here, while the label table further down has them in hex: 17 is 0x11,
// 33 is 0x21, 34 is 0x22 and 53 is 0x35. Code 99 stands between two codes that have labels, and it
// still takes a place in the result: the expected labels for the three main sections are MCU, MCU,
// FPGA.
const QByteArray kFull = R"([{"deviceId": 25100,
  "mainControl": [{"modelId": 81, "sections": [{"code": 17}, {"code": 99}, {"code": 33}]}],
  "backPlane": [{"modelId": 96, "sections": [{"code": 20}, {"code": 36}]}],
  "inputCard": [{"modelId": 112, "sections": [{"code": 34}, {"code": 53}, {"code": 82}]}],
  "outputCard": [{"modelId": 128, "sections": [{"code": 17}]}]}])";

} // namespace

TEST(FirmwarePackage, FullDescription)
{
    QTemporaryDir dir;
    NUpdataConfig reader;
    // The three variables are outputs of the call. They start at values the package does not
    // contain, so a value that was never filled in shows up in the checks.
    int mainModel = -1, backPlane = -1, deviceId = 0;
    const QList<UpDataModel> entries =
        reader.setArmUpdatePath(writePackage(dir, "full.img", package(kFull)), mainModel, backPlane, deviceId);
    EXPECT_EQ(deviceId, 25100);
    EXPECT_EQ(mainModel, 81);
    EXPECT_EQ(backPlane, 96);
    // Four boards give four entries, but not one each. The main board comes twice, first with its
    // own three sections and then with the two back-plane sections appended, and the input and
    // output cards follow. The back plane gets no entry of its own.
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0].modelId, 81);
    EXPECT_EQ(entries[0].version, QStringLiteral("V1.0.0.0"));
    EXPECT_EQ(entries[0].programLabels, QStringList({"MCU", "MCU", "FPGA"}));
    EXPECT_EQ(types(entries[0].programTypes), QList<int>({0, 0, 26}));
    EXPECT_EQ(entries[1].programLabels, QStringList({"MCU", "MCU", "FPGA", "Back-MCU", "Back-FPGA"}));
    EXPECT_EQ(types(entries[1].programTypes), QList<int>({0, 0, 26, 23, 24}));
    EXPECT_EQ(entries[2].modelId, 112);
    // Package entries spell this label with a hyphen, whereas getSubUpdateInfo(0x22) returns
    // FPGA_A. Code 82 has an empty label but still keeps its place, with type 27, so labels and
    // types stay parallel.
    EXPECT_EQ(entries[2].programLabels, QStringList({"FPGA-A", "ImageLib", ""}));
    EXPECT_EQ(types(entries[2].programTypes), QList<int>({3, 10, 27}));
    EXPECT_EQ(entries[3].programLabels, QStringList({"MCU"}));
    // This is the main board's list without the back-plane sections, unlike getProgram(81) below.
    EXPECT_EQ(reader.getProgramMainIterm(), QStringList({"MCU", "MCU", "FPGA"}));
    // The later of two entries of one model answers.
    EXPECT_EQ(types(reader.getProgram(81)), QList<int>({0, 0, 26, 23, 24}));
    // Model 128 is the output card of this package, and no board in it has model 5.
    EXPECT_TRUE(reader.getCanUpData(128));
    EXPECT_FALSE(reader.getCanUpData(5));
}

TEST(FirmwarePackage, EmptyMainSectionAndOneMainBoard)
{
    QTemporaryDir dir;
    NUpdataConfig reader;
    int mainModel = -1, backPlane = -1, deviceId = 0;
    QList<UpDataModel> entries = reader.setArmUpdatePath(
        writePackage(dir, "back.img",
                     package(R"([{"deviceId": 1, "mainControl": [], "backPlane": [{"modelId": 9, "sections": [{"code": 20}]}]}])")),
        mainModel, backPlane, deviceId);
    // With no main board there is still one entry to carry the back-plane sections. It has model 0
    // and an empty version, and the caller's mainModel keeps its -1.
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].modelId, 0);
    EXPECT_EQ(entries[0].version, QString());
    EXPECT_EQ(entries[0].programLabels, QStringList({"Back-MCU"}));
    EXPECT_EQ(mainModel, -1);
    EXPECT_EQ(backPlane, 9);

    // The same reader and variables are used again, so this call also shows that old entries are
    // replaced, not added to, and that a package without a deviceId sets the variable to 0 instead
    // of leaving the 1 from before.
    entries = reader.setArmUpdatePath(
        writePackage(dir, "main.img", package(R"([{"mainControl": [{"modelId": 3, "sections": [{"code": 81}]}]}])")),
        mainModel, backPlane, deviceId);
    // A main board is listed twice even when there is no back plane. Nothing is appended to the
    // second entry, so both have the same labels.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].programLabels, entries[1].programLabels);
    EXPECT_EQ(types(entries[0].programTypes), QList<int>({25}));
    EXPECT_EQ(deviceId, 0);
}

TEST(FirmwarePackage, LengthWithACarriageReturnByte)
{
    // 2496 bytes of JSON give 3328 (0x0D00) Base64 characters: the length field holds
    // a 0x0D byte, which a text-mode read would drop.
    QByteArray json = R"([{"deviceId": 7, "mainControl": [{"modelId": 5, "sections": [{"code": 17}]}]}])";
    // Spaces after the closing bracket are legal JSON, so the padding changes the length and not
    // the content. 2496 is 832 groups of three bytes, which encode to 832 * 4 = 3328 characters
    // with no '=' at the end.
    json += QByteArray(2496 - json.size(), ' ');
    ASSERT_EQ(json.toBase64().size(), 0x0D00);
    QTemporaryDir dir;
    NUpdataConfig reader;
    int mainModel = -1, backPlane = -1, deviceId = 0;
    const QList<UpDataModel> entries =
        reader.setArmUpdatePath(writePackage(dir, "cr.img", package(json)), mainModel, backPlane, deviceId);
    EXPECT_EQ(deviceId, 7);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].modelId, 5);
}

namespace {
// The counter lives at namespace scope because qInstallMessageHandler takes a plain function
// pointer, and a lambda converts to one only if it captures nothing.
int g_messages = 0;
}

TEST(FirmwarePackage, BadPackagesGiveNoEntriesAndNoLogLine)
{
    g_messages = 0;
    // The handler applies to the whole process until it is put back near the end of the test. Only
    // EXPECT checks stand in between: a failing ASSERT would return early and leave later tests
    // without their log output.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) { ++g_messages; });
    QTemporaryDir dir;
    const QByteArray text = kFull.toBase64();
    const struct Case
    {
        // The name labels a failure and is also the file name, so it has to be valid as one.
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"length beyond the file", lengthField(text.size() + 100) + text},
        {"zero length", lengthField(0) + text},
        {"negative length", lengthField(-4) + text},
        {"short length field", QByteArray("\x10\x00", 2)},
        {"not Base64", lengthField(8) + QByteArray("!!!!@@@@")},
        {"not a JSON array", package(R"({"deviceId": 5})")},
        {"empty file", QByteArray()},
    };
    for (const Case &c : cases) {
        // A new reader for each case keeps entries of one package from showing up in the next.
        NUpdataConfig reader;
        int mainModel = -1, backPlane = -1, deviceId = 0;
        EXPECT_TRUE(reader.setArmUpdatePath(writePackage(dir, QString::fromLatin1(c.name), c.bytes), mainModel,
                                            backPlane, deviceId)
                        .isEmpty())
            << c.name;
        // The id stays 0 even for the case whose JSON is an object holding deviceId 5, because the
        // description has to be an array.
        EXPECT_EQ(deviceId, 0) << c.name;
        EXPECT_EQ(mainModel, -1) << c.name;
    }
    NUpdataConfig reader;
    int a = -1, b = -1, c = 0;
    EXPECT_TRUE(reader.setArmUpdatePath(dir.filePath("missing.img"), a, b, c).isEmpty());
    qInstallMessageHandler(previous);
    EXPECT_EQ(g_messages, 0);
}

TEST(FirmwarePackage, LabelTables)
{
    NUpdataConfig reader;
    // Codes above one byte are accepted too: 0x131 gives ImageLib just as 0x35 does, and 0x151
    // gives an empty label.
    const struct
    {
        int code;
        const char *label;
    } cards[] = {{0x11, "MCU"}, {0x14, "Back_MCU"}, {0x21, "FPGA"}, {0x22, "FPGA_A"}, {0x23, "FPGA_B"},
                 {0x35, "ImageLib"}, {0x4F, "FontLib"}, {0x52, ""}, {0x151, ""}, {0x131, "ImageLib"}};
    for (const auto &c : cards)
        EXPECT_EQ(NUpdataConfig::getSubUpdateInfo(c.code), QLatin1String(c.label)) << c.code;
    // Matching is case-sensitive. "mcu" gets 27, the same type as the empty label, while "MCU"
    // gets 0.
    const struct
    {
        const char *label;
        int type;
    } labels[] = {{"MCU", 0}, {"FPGA_3917", 6}, {"FPGA_WG6_2", 14}, {"FPGA", 26}, {"FPGA_A", 3}, {"FPGA_B", 4},
                  {"ImageLib", 10}, {"FontLib", 12}, {"Back_MCU", 23}, {"Back-FPGA", 24}, {"ARM", 25}, {"", 27},
                  {"mcu", 27}};
    for (const auto &l : labels)
        EXPECT_EQ(int(reader.getUpdataType(QLatin1String(l.label))), l.type) << l.label;
}

TEST(UpgradeCommand, WrittenAndReadBack)
{
    ArmUpdataConfig empty;
    const QJsonObject bare = empty.serailize().first().toObject();
    // QJsonObject returns its keys sorted, so the expected list is alphabetical. Board lists that
    // are empty leave no key at all.
    EXPECT_EQ(bare.keys(), QStringList({"deleteUpgradeFile", "deviceId", "filePath", "reboot", "upgradeType"}));

    ArmUpdataConfig command;
    command.deviceId = 0x620C;
    command.upgradeType = 1;
    command.reboot = 1;
    command.deleteUpgradeFile = 1;
    // sectionCode goes from a program type back to a section code: type 25 gives 0x51 and type 3
    // gives 0x22. The back plane stays empty so that its missing key can be checked.
    command.mainControl = {EachUpgradeModule{0, 81, {{ArmUpdataConfig::sectionCode(25), 60}, {ArmUpdataConfig::sectionCode(3), 60}}}};
    // A module without sections is written without the "sections" key and must read back as an
    // empty list.
    command.inputCard = {EachUpgradeModule{2, 112, {}}};
    const QJsonArray json = command.serailize();
    const QJsonObject object = json.first().toObject();
    EXPECT_FALSE(object.contains("backPlane"));
    EXPECT_FALSE(object.value("inputCard").toArray().first().toObject().contains("sections"));
    EXPECT_EQ(object.value("mainControl").toArray().first().toObject().value("sections").toArray().first().toObject().value("code").toInt(), 0x51);

    ArmUpdataConfig read;
    read.unserailize(json);
    EXPECT_EQ(read.deviceId, 0x620C);
    EXPECT_EQ(read.reboot, 1);
    ASSERT_EQ(read.mainControl.size(), 1);
    ASSERT_EQ(read.mainControl[0].sections.size(), 2);
    EXPECT_EQ(read.mainControl[0].sections[1].code, 0x22);
    EXPECT_EQ(read.mainControl[0].sections[1].timeout, 60);
    ASSERT_EQ(read.inputCard.size(), 1);
    EXPECT_TRUE(read.inputCard[0].sections.isEmpty());
    // A type that has no section code gives 0.
    EXPECT_EQ(ArmUpdataConfig::sectionCode(99), 0);
}

TEST(UpgradeProgress, RateResultAndFailingSections)
{
    const struct Case
    {
        const char *name;
        QByteArray json;
        // The rate is the mean over the sections of all boards, cut to an integer: (100 + 50 + 0)
        // / 3 = 50, and (1 + 2) / 2 = 1.5 gives 1. With no sections it is 0, so nothing is divided
        // by zero.
        int rate;
        // Only a whole number that fits an int is taken as the result. A missing key, text, null,
        // -1.5 or 1e12 each give 1000, the value for a run still in progress.
        int result;
        // Sections with a negative result are listed. Those with 0, with 1000 or with no result
        // are not. Code 81 has an empty label here, which is why "mainControl  -1" has two spaces.
        QStringList failing;
    } cases[] = {
        {"mean of section rates",
         R"([{"deviceId": 1, "result": 1000, "mainControl": [{"slotId": 0, "modelId": 81, "sections": [{"code": 17, "rate": 100, "result": 0}, {"code": 33, "rate": 50, "result": 1000}]}],
              "inputCard": [{"slotId": 1, "modelId": 112, "sections": [{"code": 34, "rate": 0, "result": -3}]}]}])",
         50, 1000, {"inputCard FPGA_A -3"}},
        {"rounded toward zero", R"([{"result": 0, "mainControl": [{"sections": [{"code": 17, "rate": 1}, {"code": 81, "rate": 2, "result": -1}]}]}])",
         1, 0, {"mainControl  -1"}},
        {"no sections", R"([{"result": -1}])", 0, -1, {}},
        {"no result key is still running", R"([{"deviceId": 3, "mainControl": []}])", 0, 1000, {}},
        {"a result as text is still running", R"([{"result": "-1"}])", 0, 1000, {}},
        {"a null result is still running", R"([{"result": null}])", 0, 1000, {}},
        {"a fractional result is still running", R"([{"result": -1.5}])", 0, 1000, {}},
        {"a result beyond an int is still running", R"([{"result": 1e12}])", 0, 1000, {}},
    };
    for (const Case &c : cases) {
        ArmUpdataProgress progress;
        // No case expects 555, so a result that unserailize leaves untouched fails the check.
        progress.result = 555;
        EXPECT_EQ(progress.unserailize(QJsonDocument::fromJson(c.json).array()), c.rate) << c.name;
        EXPECT_EQ(progress.result, c.result) << c.name;
        QStringList failing;
        // Both strings go into one arg call, so a percent sign in the first cannot be taken for a
        // placeholder when the second is filled in.
        for (const DevUpdataErrorCode &e : progress.failingSections)
            failing.append(QStringLiteral("%1 %2 %3").arg(e.boardKind, e.sectionLabel).arg(e.result));
        EXPECT_EQ(failing, c.failing) << c.name;
    }
    ArmUpdataProgress progress;
    EXPECT_EQ(progress.unserailize(QJsonArray()), 0);
    const QJsonObject written = progress.serailize().first().toObject();
    // A progress report writes a board list even when it is empty, unlike the upgrade command,
    // which leaves the key out.
    EXPECT_TRUE(written.contains("outputCard"));
    EXPECT_FALSE(written.contains("updateBaseSections"));
}
