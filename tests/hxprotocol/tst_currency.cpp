// Version texts, the program dictionary and scrambled program files (in a temporary
// folder, with a key the test chooses), whole-file helpers, EDID checksums, BCD,
// frame rates, the pixel-clock test and the byte-field helpers.

#include "orincurrencycommon.h"
#include "videocontroldataconversion.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
// Takes ints so that values above 0x7F can be listed without a narrowing error; each is cut to its
// low eight bits.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// A failed write returns -1, which never equals a size, so short and failed writes both give
// false. The file closes when the function returns, so a test can read it back at once.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(content) == content.size();
}

// XOR with one byte is its own inverse, so the same routine scrambles and restores. The content is
// taken by value, leaving the caller's copy as it was.
QByteArray scrambled(QByteArray content, unsigned char key)
{
    for (char& c : content)
        c = static_cast<char>(static_cast<unsigned char>(c) ^ key);
    return content;
}

constexpr unsigned char kTestKey = 0x5C;

// A dictionary naming `names` and a program file whose edition bytes are 01 02 0A FF.
class ProgramFolder : public ::testing::Test
{
protected:
    // ASSERT_TRUE leaves only this helper, not the calling test, and needs a void return type.
    // Names are inserted as they are, without XML escaping.
    void writeDictionary(const QString& model, const QStringList& names)
    {
        QString text = QStringLiteral("<?xml version=\"1.0\"?>\n<Dictionary>\n  <SenderModel>%1</SenderModel>\n")
                           .arg(model);
        for (const QString& name : names)
            text += QStringLiteral("  <StrFileName>%1</StrFileName>\n").arg(name);
        // An element with another tag, which must not end up among the file names.
        text += QStringLiteral("  <Other>ignored</Other>\n</Dictionary>\n");
        ASSERT_TRUE(writeFile(dir.filePath("OrinDictionary.xml"), text.toUtf8()));
    }

    void writeProgram(const QString& path)
    {
        // The edition sits at offsets 4 to 7 of the record; the rest is zero before scrambling, so
        // reading at a wrong offset would show up in the text.
        QByteArray record(256, '\0');
        record.replace(4, 4, bytes({0x01, 0x02, 0x0A, 0xFF}));
        ASSERT_TRUE(writeFile(path, scrambled(record, kTestKey)));
    }

    // Each test gets a fresh folder, deleted with the fixture. Creation can fail, so the tests
    // check isValid() before they use it.
    QTemporaryDir dir;
};
} // namespace

TEST(VersionText, BytesAsDottedHexAndRemarksUpToTheFirstZero)
{
    // Each byte is printed in lower-case hex without a leading zero, so 0x0A becomes "a" and not
    // "0a".
    EXPECT_EQ(OrinCurrencyCommon::GetVerInfo(bytes({0x01, 0x0A, 0xFF})), QStringLiteral("1.a.ff"));
    EXPECT_EQ(OrinCurrencyCommon::GetVerInfo(bytes({0x00})), QStringLiteral("0"));
    EXPECT_EQ(OrinCurrencyCommon::GetVerInfo(QByteArray()), QString());
    EXPECT_EQ(OrinCurrencyCommon::GetRemarks(bytes({0x41, 0x42, 0x00, 0x43})), QStringLiteral("AB"));
    // Null and empty are kept apart: an empty but non-null array gives an empty non-null string,
    // and a null array gives a null string.
    const QString empty = OrinCurrencyCommon::GetRemarks(QByteArray(""));
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(OrinCurrencyCommon::GetRemarks(QByteArray()).isNull());
}

// Only the fourth listed file is ever created, so success shows that the other names are not
// needed on disk.
TEST_F(ProgramFolder, EditionComesFromTheFourthNamedFileUnscrambledWithTheGivenKey)
{
    ASSERT_TRUE(dir.isValid());
    writeDictionary("7102", {"a.bin", "b.bin", "c.bin", "prog.bin", "e.bin"});
    writeProgram(dir.filePath("prog.bin"));

    QString edition;
    int model = 0;
    ASSERT_TRUE(OrinCurrencyCommon::GetProgramEdition(dir.path(), &edition, &model, kTestKey));
    // The model text is read as hex digits: "7102" becomes 0x7102, not decimal 7102.
    EXPECT_EQ(model, 0x7102);
    EXPECT_EQ(edition, QStringLiteral("1.2.a.ff"));

    // The default form uses the configured key.
    OrinCurrencyCommon::setProgramFileKey(kTestKey);
    edition.clear();
    ASSERT_TRUE(OrinCurrencyCommon::GetProgramEdition(dir.path(), &edition, &model));
    EXPECT_EQ(edition, QStringLiteral("1.2.a.ff"));
    OrinCurrencyCommon::setProgramFileKey(0x00);
    ASSERT_TRUE(OrinCurrencyCommon::GetProgramEdition(dir.path(), &edition, &model));
    // These are the bytes as they stand in the file: 0x01 ^ 0x5C = 0x5D, 0x02 ^ 0x5C = 0x5E, and
    // so on. The call still returns true, so success does not prove that the key was right.
    EXPECT_EQ(edition, QStringLiteral("5d.5e.56.a3")) << "a wrong key gives the scrambled bytes";
}

TEST_F(ProgramFolder, DictionaryModelIdAndNames)
{
    ASSERT_TRUE(dir.isValid());
    writeDictionary("102", {"one.bin", "two.bin"});
    int model = 0;
    // Names are appended to the list, not put in its place, so a caller that reuses a list has to
    // clear it first.
    QList<QString> names{"kept"};
    ASSERT_TRUE(OrinCurrencyCommon::GetPropertyFileValue(dir.filePath("OrinDictionary.xml"), &model, &names));
    // "102" gives "10" and "02", joined to 0x1002.
    EXPECT_EQ(model, 0x1002) << "first two and last two characters overlap";
    EXPECT_EQ(names, (QList<QString>{"kept", "one.bin", "two.bin"}));

    model = 7;
    EXPECT_FALSE(OrinCurrencyCommon::GetPropertyFileValue(dir.filePath("missing.xml"), &model, &names));
    EXPECT_EQ(model, 7);

    // The element text is exactly what stands between the first '>' and the next '<'.
    ASSERT_TRUE(writeFile(dir.filePath("spaced.xml"),
                          "<SenderModel>7102</SenderModel>\n<StrFileName> a b.bin </StrFileName>\n"));
    names.clear();
    ASSERT_TRUE(OrinCurrencyCommon::GetPropertyFileValue(dir.filePath("spaced.xml"), &model, &names));
    EXPECT_EQ(model, 0x7102);
    EXPECT_EQ(names, (QList<QString>{" a b.bin "}));
}

// File names come from the dictionary, so a name that would lead out of its folder must make the
// whole call fail.
TEST_F(ProgramFolder, RefusesShortDictionariesAndNamesOutsideTheFolder)
{
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkdir("inner");
    const QString inner = dir.filePath("inner");
    // The program really exists one folder above the dictionary, so the parent and absolute names
    // point at a readable file and the refusal cannot be put down to a missing one.
    writeProgram(dir.filePath("prog.bin"));

    struct Case {
        const char* what;
        QStringList names;
    };
    const Case cases[] = {
        {"three names", {"a", "b", "prog.bin"}},
        {"parent folder", {"a", "b", "c", "../prog.bin"}},
        {"absolute path", {"a", "b", "c", dir.filePath("prog.bin")}},
        {"backslash", {"a", "b", "c", "..\\prog.bin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir copy;
        // The dictionary sits in `inner`, the program one folder up.
        QString text = QStringLiteral("<SenderModel>7102</SenderModel>\n");
        for (const QString& name : c.names)
            text += QStringLiteral("<StrFileName>%1</StrFileName>\n").arg(name);
        ASSERT_TRUE(writeFile(inner + "/OrinDictionary.xml", text.toUtf8()));
        // The marker shows that the edition is written only on success.
        QString edition = QStringLiteral("untouched");
        int model = 0;
        EXPECT_FALSE(OrinCurrencyCommon::GetProgramEdition(inner, &edition, &model, kTestKey));
        EXPECT_EQ(edition, QStringLiteral("untouched"));
    }
}

TEST_F(ProgramFolder, ScramblingTwiceWithTheSameKeyGivesTheOriginal)
{
    ASSERT_TRUE(dir.isValid());
    QByteArray original;
    // 7 is odd, so i * 7 runs through all 256 byte values before it repeats, and the content
    // covers each of them many times.
    for (int i = 0; i < 5000; ++i)
        original.append(static_cast<char>(i * 7));
    const QString path = dir.filePath("data.bin");
    ASSERT_TRUE(writeFile(path, original));
    QByteArray once;
    ASSERT_TRUE(OrinCurrencyCommon::EncryptionOrDecryption(path, 0xA7, &once));
    EXPECT_NE(once, original);
    // The result comes back through the last argument, so the test stores it in the file itself
    // before the second pass.
    ASSERT_TRUE(writeFile(path, once));
    QByteArray twice;
    ASSERT_TRUE(OrinCurrencyCommon::EncryptionOrDecryption(path, 0xA7, &twice));
    EXPECT_EQ(twice, original);

    QByteArray out = "kept";
    EXPECT_FALSE(OrinCurrencyCommon::EncryptionOrDecryption(dir.filePath("none"), 0xA7, &out));
    EXPECT_EQ(out, QByteArray("kept"));
}

TEST_F(ProgramFolder, WholeFileHelpers)
{
    ASSERT_TRUE(dir.isValid());
    // A uniform filler would hide lost or swapped bytes. The two markers on either side of offset
    // 2048 reveal an error there, and 5000 is no multiple of 2048, so a shorter remainder is
    // covered too.
    QByteArray content(5000, 'q');
    content[2047] = 'a';
    content[2048] = 'b';
    const QString path = dir.filePath("file.bin");
    ASSERT_TRUE(writeFile(path, content));

    QByteArray out;
    ASSERT_TRUE(OrinCurrencyCommon::OpenFile(path, &out));
    EXPECT_EQ(out, content);
    // `out` still holds the first result, so equality shows that the content is replaced and not
    // appended.
    ASSERT_TRUE(OrinCurrencyCommon::GetFileValue(path, &out));
    EXPECT_EQ(out, content);
    out = "kept";
    EXPECT_FALSE(OrinCurrencyCommon::GetFileValue(dir.filePath("none"), &out));
    EXPECT_FALSE(OrinCurrencyCommon::OpenFile(dir.filePath("none"), &out));
    EXPECT_EQ(out, QByteArray("kept"));
    const QString empty = dir.filePath("empty.bin");
    ASSERT_TRUE(writeFile(empty, QByteArray()));
    // An empty file counts as success and clears the output, unlike a missing file, which fails
    // and leaves it alone.
    ASSERT_TRUE(OrinCurrencyCommon::OpenFile(empty, &out));
    EXPECT_TRUE(out.isEmpty());

    // SaveFile rewrites an existing file whole and never creates one.
    ASSERT_TRUE(OrinCurrencyCommon::SaveFile(path, "short"));
    ASSERT_TRUE(OrinCurrencyCommon::GetFileValue(path, &out));
    EXPECT_EQ(out, QByteArray("short"));
    EXPECT_FALSE(OrinCurrencyCommon::SaveFile(dir.filePath("new.bin"), "x"));
    EXPECT_FALSE(QFile::exists(dir.filePath("new.bin")));

    EXPECT_FALSE(OrinCurrencyCommon::GetDisplayInfo(out, QString()));
    EXPECT_FALSE(OrinCurrencyCommon::GetDisplayInfo(out, dir.filePath("none")));
    ASSERT_TRUE(OrinCurrencyCommon::GetDisplayInfo(out, path));
    EXPECT_EQ(out, QByteArray("short"));
}

// A path that exists but cannot be read (a folder) is a failure and leaves the output alone.
TEST(DisplayInfo, AnUnopenableFileFailsAndKeepsTheOutput)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("edid.bin"));
    const QString folder = dir.filePath("edid.bin");
    // The path passes an existence check, so the failure below has to come from opening it.
    ASSERT_TRUE(QFile::exists(folder));
    QByteArray out("kept");
    EXPECT_FALSE(OrinCurrencyCommon::GetDisplayInfo(out, folder));
    EXPECT_EQ(out, QByteArray("kept"));
}

// The last byte of each 128-byte block is chosen so that the block sums to 0 modulo 256. With a
// single 0x01 in front, that byte must be 0xFF.
TEST(EdidChecksum, EachBlockSumsToZero)
{
    QByteArray block(128, '\0');
    ASSERT_TRUE(OrinCurrencyCommon::CalculateSum(&block));
    EXPECT_EQ(static_cast<unsigned char>(block[127]), 0x00);
    block[0] = 0x01;
    ASSERT_TRUE(OrinCurrencyCommon::CalculateSum(&block));
    EXPECT_EQ(static_cast<unsigned char>(block[127]), 0xFF);

    QByteArray two(256, '\x10');
    ASSERT_TRUE(OrinCurrencyCommon::CalculateSum(&two));
    // The low byte of 0x7F0 is 0xF0, and 0x100 - 0xF0 = 0x10. Counting the old last byte as well
    // would give 0x800 and a checksum of 0.
    EXPECT_EQ(static_cast<unsigned char>(two[127]), 0x10); // 127 x 0x10 = 0x7F0
    EXPECT_EQ(static_cast<unsigned char>(two[255]), 0x10);

    // One byte short of a block: refused, with the data unchanged.
    QByteArray shortBlock(127, '\x01');
    EXPECT_FALSE(OrinCurrencyCommon::CalculateSum(&shortBlock));
    EXPECT_EQ(shortBlock, QByteArray(127, '\x01'));
}

TEST(Conversions, BcdFrameRatesAndPixelClock)
{
    // Tens go in the high four bits and units in the low four, so 59 becomes 0x59. Values outside
    // 0 to 99 do not fit in two digits and give -1.
    const std::pair<int, int> bcd[] = {{0, 0x00}, {9, 0x09}, {59, 0x59}, {99, 0x99}, {100, -1}, {-1, -1}};
    for (const auto& [dec, code] : bcd)
        EXPECT_EQ(OrinCurrencyCommon::DectoBCD(dec), code) << dec;
    EXPECT_EQ(OrinCurrencyCommon::BCDtoDec(0x59), 59);
    // Only the low byte counts; the 1 above it is ignored.
    EXPECT_EQ(OrinCurrencyCommon::BCDtoDec(0x159), 59);

    const std::pair<int, int> rates[] = {{24, 0}, {25, 1}, {30, 2}, {48, 3}, {50, 4},
                                         {60, 5}, {72, 6}, {85, 7}, {100, 8}, {120, 9}};
    for (const auto& [hz, value] : rates) {
        bool ok = false;
        EXPECT_EQ(int(OrinCurrencyCommon::GetInputFrequencyEnum(hz, &ok)), value);
        EXPECT_TRUE(ok);
        EXPECT_DOUBLE_EQ(OrinCurrencyCommon::GetInputFrequencyValue(static_cast<OrinEnum::EquipFreType>(value)), hz);
    }
    bool ok = true;
    // An unlisted rate falls back to 5, the same value as 60 Hz, so only `ok` tells the two apart.
    EXPECT_EQ(int(OrinCurrencyCommon::GetInputFrequencyEnum(75, &ok)), 5);
    EXPECT_FALSE(ok);
    EXPECT_DOUBLE_EQ(OrinCurrencyCommon::GetInputFrequencyValue(static_cast<OrinEnum::EquipFreType>(10)), -1.0);

    // The last argument is a limit in MHz. Here (1920 + 280) * (1080 + 45) * 60 = 148,500,000, or
    // 148.5 MHz, which fits under 166 but not under 148.
    EXPECT_TRUE(OrinCurrencyCommon::IsSupportThisRelution(60.0, 1920, 1080, 280, 45, 166));
    EXPECT_FALSE(OrinCurrencyCommon::IsSupportThisRelution(60.0, 1920, 1080, 280, 45, 148));
    // 131070 * 131070 * 60 is about 1.03e12, far beyond 32 bits.
    EXPECT_FALSE(OrinCurrencyCommon::IsSupportThisRelution(60.0, 65535, 65535, 65535, 65535, 166))
        << "a huge timing must not wrap into a small clock";
}

TEST(ByteFields, CopyWriteAndReadFollowTheirEdgeRules)
{
    QByteArray target("ab");
    // The arguments are source, source index, target, target index and length. Copying nothing
    // from the very end of the source is allowed; one index further is refused.
    EXPECT_TRUE(OrinCurrencyCommon::ArrayCopy("xyz", 3, &target, 0, 0));
    EXPECT_FALSE(OrinCurrencyCommon::ArrayCopy("xyz", 4, &target, 0, 0));
    // Copies "yz" to index 1 of a two-byte target, which grows to three bytes.
    EXPECT_TRUE(OrinCurrencyCommon::ArrayCopy("xyz", 1, &target, 1, 2));
    EXPECT_EQ(target, QByteArray("ayz"));
    // Only one byte is left from source index 2, so a copy of two is refused.
    EXPECT_FALSE(OrinCurrencyCommon::ArrayCopy("xyz", 2, &target, 0, 2));

    QByteArray five(5, '\0');
    int end = 0;
    // The start lies inside the array, so it grows to six bytes to take the value, low byte first.
    EXPECT_TRUE(VideoControlDataConversion::SetBytesFromInt(&five, 4, 2, 0x1234, &end));
    EXPECT_EQ(five, bytes({0, 0, 0, 0, 0x34, 0x12}));
    EXPECT_EQ(end, 6);
    QByteArray four(4, '\0');
    end = 0;
    // The start equals the size and so lies outside: nothing is written, yet `end` still advances
    // to 6. Only the return value shows the refusal.
    EXPECT_FALSE(VideoControlDataConversion::SetBytesFromInt(&four, 4, 2, 0x1234, &end));
    EXPECT_EQ(four, QByteArray(4, '\0'));
    EXPECT_EQ(end, 6);

    end = 0;
    EXPECT_EQ(VideoControlDataConversion::GetVauleFromBytes(bytes({0x34, 0x12}), 0, 2, &end), 0x1234);
    EXPECT_EQ(end, 2);
    end = 42;
    // Reading past the end returns 0, which could also be real data; the untouched `end` is what
    // sets the two apart.
    EXPECT_EQ(VideoControlDataConversion::GetVauleFromBytes(bytes({0x34, 0x12}), 3, 2, &end), 0);
    EXPECT_EQ(end, 42);
    // Four bytes fill a signed 32-bit int, so all ones read as -1.
    EXPECT_EQ(VideoControlDataConversion::GetVauleFromBytes(bytes({0xFF, 0xFF, 0xFF, 0xFF}), 0, 4, &end), -1);
}
