// Byte, number, text, language, code-page and file helpers.
#include "orincurrencycommonforlumeo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using H = OrinCurrencyCommonForLumeo;

namespace {

// The values are ints so that bytes above 0x7F can be written as plain hex; the cast narrows 0xFF
// to the byte FF. Zero bytes are kept, which a QByteArray built from a C string would not do,
// since it stops at the first zero.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// Opening with WriteOnly empties a file that already exists. A short write counts as failure, and
// the QFile closes when it goes out of scope, so the data is flushed before the caller hands the
// path to the code under test.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// The marker text keeps a file that cannot be opened apart from an empty one; an empty array for
// both would hide a deleted file in a comparison.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(Helpers, ArrayCopyBoundsAndGrowth)
{
    struct Case
    {
        int sourceIndex, targetIndex, length;
        QByteArray target;
        bool ok;
        QByteArray expected;
    };
    const QByteArray source = bytes({1, 2, 3, 4, 5});
    // A refused copy must leave the target as it was. A target that is too short grows to target
    // index plus length: for {0, 3, 2} that is 5 bytes, so the old byte 9 stays, bytes 1 and 2
    // become zero, and 1, 2 land at 3 and 4. In the last case 1 + INT_MAX does not fit an int, so
    // the bounds check must not rely on a plain 32-bit sum.
    const Case cases[] = {
        {2, 0, 4, bytes({9}), false, bytes({9})},            // past the source's end
        {0, 0, 0, bytes({9}), true, bytes({9})},             // nothing to copy
        {6, 0, -2, bytes({9}), true, bytes({9})},            // index + length within the source: nothing to copy
        {0, -1, 0, bytes({9}), true, bytes({9})},            // nothing written, wherever the target index is
        {1, 0, 3, QByteArray(), true, bytes({2, 3, 4})},     // an empty target grows to length
        {0, 3, 2, bytes({9}), true, bytes({9, 0, 0, 1, 2})}, // the gap is zero-filled
        {3, 1, 2, bytes({7, 7, 7, 7}), true, bytes({7, 4, 5, 7})},
        {-1, 0, 2, bytes({9}), false, bytes({9})},
        {0, -1, 2, bytes({9}), false, bytes({9})},
        {1, 0, std::numeric_limits<int>::max(), bytes({9}), false, bytes({9})},
    };
    for (const Case &c : cases) {
        // ArrayCopy writes through the pointer, so it gets a copy and the const table stays intact
        // for the comparison below.
        QByteArray target = c.target;
        EXPECT_EQ(H::ArrayCopy(source, c.sourceIndex, &target, c.targetIndex, c.length), c.ok)
            << c.sourceIndex << " " << c.targetIndex << " " << c.length;
        EXPECT_EQ(target, c.expected);
    }
}

TEST(Helpers, BcdConversions)
{
    // Each decimal digit takes one nibble, so 45 becomes 4 x 16 + 5 = 0x45. Two digits are the
    // limit: 100 and negative numbers give -1.
    const std::pair<int, int> toBcd[] = {{0, 0x00}, {45, 0x45}, {59, 0x59}, {99, 0x99}, {100, -1}, {-1, -1}};
    for (auto [dec, bcd] : toBcd)
        EXPECT_EQ(H::DectoBCD(dec), bcd) << dec;
    // The low byte alone is converted, so 0x1234 gives 34. The nibbles are not checked for being
    // decimal digits: 0x0A gives 0 x 10 + 10 = 10.
    const std::pair<int, int> toDec[] = {{0x59, 59}, {0x1234, 34}, {0x99, 99}, {0x0A, 10}};
    for (auto [bcd, dec] : toDec)
        EXPECT_EQ(H::BCDtoDec(bcd), dec) << bcd;
}

TEST(Helpers, EdidChecksumPerBlock)
{
    // One byte less than a 128-byte block is refused, and the array stays unchanged.
    QByteArray tooShort(127, 0);
    EXPECT_FALSE(H::CalculateSum(&tooShort));
    EXPECT_EQ(tooShort, QByteArray(127, 0));

    // One whole block and 72 bytes of a second. The bytes before 127 add up to 1, so byte 127
    // becomes 0xFF and the block's sum is 256, which is 0 in 8 bits. The 5 at byte 130 lies
    // outside the block and must not change that result.
    QByteArray one(200, 0);
    one[0] = 0x01;
    one[130] = 0x05;
    ASSERT_TRUE(H::CalculateSum(&one));
    EXPECT_EQ(quint8(one[127]), 0xFF);
    EXPECT_EQ(quint8(one[199]), 0); // a partial second block is not touched

    // Two whole blocks and one spare byte, with a separate sum per block. The first block holds
    // 0x80 and needs 0x80 more to reach 0x100. The second adds 0x90 + 0x90 = 0x120, whose low byte
    // 0x20 needs 0xE0.
    QByteArray two(257, 0);
    two[3] = char(0x80);
    two[128] = char(0x90);
    two[200] = char(0x90);
    ASSERT_TRUE(H::CalculateSum(&two));
    EXPECT_EQ(quint8(two[127]), 0x80);
    EXPECT_EQ(quint8(two[255]), 0xE0);
    EXPECT_EQ(quint8(two[256]), 0);
}

TEST(Helpers, DecimalTextsToScaledIntegers)
{
    struct Case
    {
        const char *text;
        int power;
        int expected;
    };
    // The power is the number of decimals kept; further digits are cut off, not rounded, so
    // "12.345" with 2 gives 1234. A point needs digits on both sides, as "12." and "x.5" give 0.
    // "99999999" x 100 is 9,999,999,900, more than an int holds, and gives 0 too.
    const Case cases[] = {
        {"12", 2, 1200},   {"12.", 2, 0},      {"0.05", 2, 5},   {"1.5", 3, 1500}, {"12.345", 2, 1234},
        {"12.5", 2, 1250}, {"-1.5", 2, -150},  {"", 2, 0},       {"abc", 2, 0},    {"-7", 2, -700},
        {"+3.25", 2, 325}, {"99999999", 2, 0}, {"x.5", 2, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(H::QStringToInt(QString::fromLatin1(c.text), c.power), c.expected) << c.text;
}

TEST(Helpers, DecimalTextsToFloats)
{
    struct Case
    {
        const char *text;
        float expected;
    };
    // Extra decimals are cut here as well: "59.947" gives 59.94, where rounding would give 59.95.
    // Unlike the integer version's "12.", a text with nothing before the point is accepted: ".5"
    // is 0.5. A second point or a letter makes the whole text 0.
    const Case cases[] = {
        {"59.94", 59.94f}, {"59.947", 59.94f}, {"60", 60.0f}, {".5", 0.5f},   {"abc", 0.0f},
        {"", 0.0f},        {"-1.5", -1.5f},    {"+2.25", 2.25f}, {"1.2.3", 0.0f}, {"1a.5", 0.0f},
    };
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(H::QStringToFloat(QString::fromLatin1(c.text), 2), c.expected) << c.text;
}

TEST(Helpers, HexDigits)
{
    // A character that is no hex digit counts as 0, so the result alone does not tell 'g' from
    // '0'.
    const std::pair<char, int> digits[] = {{'0', 0}, {'9', 9}, {'a', 10}, {'F', 15}, {'g', 0}, {' ', 0}};
    for (auto [c, v] : digits)
        EXPECT_EQ(H::hex_char_value(c), v) << c;
    EXPECT_EQ(H::hex_to_decimal("7102", 4), 0x7102);
    // Eight F digits fill all 32 bits, which reads as -1 in a signed int.
    EXPECT_EQ(H::hex_to_decimal("FFFFFFFF", 8), -1);
    EXPECT_EQ(H::hex_to_decimal("1FFFFFFFF", 9), -1); // wraps in 32 bits
    EXPECT_EQ(H::hex_to_decimal("zz", 2), 0);
}

TEST(Helpers, LanguageCodes)
{
    EXPECT_EQ(H::CurrectSelectedLangTypeToStr(LANG_EN), "en");
    EXPECT_EQ(H::CurrectSelectedLangTypeToStr(LANG_ZH_CN), "zh_CN");
    EXPECT_EQ(H::CurrectSelectedLangTypeToStr(LANG_ZH_TW), "zh_TW");
    // LANG_OTHER falls back to "en", so going from text to type and back can change the text: "es"
    // becomes LANG_OTHER and then "en".
    EXPECT_EQ(H::CurrectSelectedLangTypeToStr(LANG_OTHER), "en");
    // The match is exact in case and separator, so "EN" and "zh-CN" end up as LANG_OTHER, while an
    // empty code means English.
    const std::pair<const char *, SeletedLangType> codes[] = {
        {"en", LANG_EN}, {"", LANG_EN}, {"zh_CN", LANG_ZH_CN}, {"zh_TW", LANG_ZH_TW},
        {"EN", LANG_OTHER}, {"zh-CN", LANG_OTHER}, {"es", LANG_OTHER},
    };
    for (auto [code, type] : codes)
        EXPECT_EQ(H::StrToSelectedLangType(QString::fromLatin1(code)), type) << code;
}

TEST(Helpers, CodePagesAndTexts)
{
    // The terminating zero is part of the returned array, so even an empty text yields one byte.
    // Code that uses the array's size must count on it.
    EXPECT_EQ(H::BU2G(""), bytes({0}));
    // U+4E2D U+6587 ("zhong wen") in GB2312 is D6 D0 CE C4, plus the terminating zero.
    const QByteArray gb = H::BU2G("\xE4\xB8\xAD\xE6\x96\x87");
    EXPECT_EQ(gb, bytes({0xD6, 0xD0, 0xCE, 0xC4, 0}));
    // The way back drops the terminating zero: the result is the six UTF-8 bytes alone.
    EXPECT_EQ(H::BG2U(gb.constData()), QByteArray("\xE4\xB8\xAD\xE6\x96\x87"));
    EXPECT_EQ(H::BU2G("ab"), bytes({'a', 'b', 0}));

    // Bytes are joined with dots as lowercase hex without leading zeros, so 0x0A prints as "a" and
    // not "0a" or "10".
    EXPECT_EQ(H::GetVerInfo(bytes({1, 2, 0x0A, 0xFF})), "1.2.a.ff");
    EXPECT_EQ(H::GetVerInfo(bytes({0})), "0");
    EXPECT_EQ(H::GetVerInfo(QByteArray()), "");
    // The text ends at the first zero byte, so the 0x43 behind it is dropped.
    EXPECT_EQ(H::GetRemarks(bytes({0x41, 0x42, 0, 0x43})), "AB");
    // A null array gives a null string, but an empty array that is not null gives an empty string
    // that is not null. Both are empty, so isNull() is what separates them.
    EXPECT_TRUE(H::GetRemarks(QByteArray()).isNull());
    const QString empty = H::GetRemarks(QByteArray(""));
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());
}

TEST(Helpers, FileReadersAndWriter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("EDID_a.dat");
    const QByteArray content(5000, 'x'); // more than two reading chunks
    ASSERT_TRUE(writeFile(path, content));

    QByteArray out;
    EXPECT_TRUE(H::GetFileValue(path, &out));
    EXPECT_EQ(out, content);
    // Clearing between the readers makes each one fill the array itself; otherwise the bytes of
    // the previous reader would pass the comparison.
    out.clear();
    EXPECT_TRUE(H::OpenFile(path, &out));
    EXPECT_EQ(out, content);
    out.clear();
    EXPECT_TRUE(H::GetDisplayInfo(out, path));
    EXPECT_EQ(out, content);

    const QString missing = dir.filePath("missing.dat");
    // The calls below share this array, and one comparison after the last of them shows that no
    // failed read cleared or overwrote the caller's data.
    QByteArray untouched("keep");
    EXPECT_FALSE(H::GetFileValue(missing, &untouched));
    EXPECT_FALSE(H::OpenFile(missing, &untouched));
    EXPECT_FALSE(H::GetDisplayInfo(untouched, missing));
    EXPECT_FALSE(H::GetDisplayInfo(untouched, QString()));
    EXPECT_EQ(untouched, "keep");

    // Never creates a file; a shorter new content leaves no old tail behind.
    EXPECT_FALSE(H::SaveFile(missing, "abc"));
    EXPECT_FALSE(QFile::exists(missing));
    // The file shrinks from 5000 bytes to 3. Without truncation, 4997 old bytes would follow
    // "abc".
    EXPECT_TRUE(H::SaveFile(path, "abc"));
    EXPECT_EQ(readFile(path), "abc");
}

TEST(Helpers, UnreadableFileIsAFailure)
{
    // A path that exists but does not open as a file (a folder named like an EDID file).
    QTemporaryDir dir;
    const QString path = dir.filePath("EDID_folder.dat");
    // QFile::exists() is true for a folder as well, so an existence check alone would let this
    // path through; the failure has to come from opening it.
    ASSERT_TRUE(QDir(dir.path()).mkdir("EDID_folder.dat"));
    QByteArray out("keep");
    EXPECT_FALSE(H::GetDisplayInfo(out, path));
    EXPECT_FALSE(H::GetFileValue(path, &out));
    EXPECT_FALSE(H::OpenFile(path, &out));
    EXPECT_FALSE(H::SaveFile(path, "abc"));
    EXPECT_EQ(out, "keep");
}

TEST(Helpers, DeleteAllFilesKeepsFoldersAndHiddenFiles)
{
    QTemporaryDir dir;
    QDir d(dir.path());
    ASSERT_TRUE(writeFile(d.filePath("a.bmp"), "1"));
    ASSERT_TRUE(writeFile(d.filePath("b.png"), "2"));
    // On Unix a leading dot marks a file as hidden, and a default QDir listing leaves such files
    // out.
    ASSERT_TRUE(writeFile(d.filePath(".hidden"), "3"));
    ASSERT_TRUE(d.mkdir("sub"));
    // A file one level down shows that the deletion does not descend into subfolders.
    ASSERT_TRUE(writeFile(d.filePath("sub/c.bmp"), "4"));
    H::deleteAllFiles(dir.path());
    EXPECT_FALSE(QFile::exists(d.filePath("a.bmp")));
    EXPECT_FALSE(QFile::exists(d.filePath("b.png")));
    EXPECT_TRUE(QFile::exists(d.filePath(".hidden")));
    EXPECT_TRUE(QFile::exists(d.filePath("sub/c.bmp")));
    H::deleteAllFiles(d.filePath("no-such-folder")); // nothing happens
}

TEST(Helpers, DictionaryAndProgramEdition)
{
    QTemporaryDir dir;
    const QString dict = dir.filePath("OrinDictionary.xml");
    ASSERT_TRUE(writeFile(dict, "<Dictionary>\n"
                                "<SenderModel>0A1B</SenderModel>\n"
                                "<StrFileName>mcu.bin</StrFileName>\n"
                                "<StrFileName>fpga.bin</StrFileName>\n"
                                "<Other>ignored</Other>\n"
                                "<StrFileName>lib.bin</StrFileName>\n"
                                "SenderModel without a bracket\n"
                                "<SenderModel>7102</SenderModel>\n"
                                "<StrFileName>prog.bin</StrFileName>\n"
                                "</Dictionary>\n"));
    int model = 0;
    QList<QString> names;
    ASSERT_TRUE(H::GetPropertyFileValue(dict, &model, &names));
    EXPECT_EQ(model, 0x7102); // a later line overwrites an earlier one
    // Names are appended in file order, and the lines between them do not reset the list. The
    // position matters, because GetProgramEdition below takes the fourth name as the program file.
    EXPECT_EQ(names, (QList<QString>{"mcu.bin", "fpga.bin", "lib.bin", "prog.bin"}));

    // The program file is scrambled with the key setting; bytes 4 to 7 are the edition.
    const unsigned char key = 0x5A;
    // The edition bytes 01 02 0A FF sit between 0x40 and 0x77, so a window that is off by one byte
    // would show up in the edition text.
    QByteArray program = bytes({0x10, 0x20, 0x30, 0x40, 0x01, 0x02, 0x0A, 0xFF, 0x77});
    QByteArray scrambled = program;
    // XOR with the same key undoes itself, so this loop prepares the file and
    // EncryptionOrDecryption restores it with the same operation.
    for (char &b : scrambled)
        b = char(quint8(b) ^ key);
    ASSERT_TRUE(writeFile(dir.filePath("prog.bin"), scrambled));

    QByteArray unscrambled;
    ASSERT_TRUE(H::EncryptionOrDecryption(dir.filePath("prog.bin"), key, &unscrambled));
    EXPECT_EQ(unscrambled, program);

    // GetProgramEdition takes no key argument and uses this static setting, so the key has to be
    // set before the call.
    H::setProgramFileKey(key);
    QString edition;
    // Reset so that 0x7102 must come from the next call and not from the dictionary read above.
    model = 0;
    ASSERT_TRUE(H::GetProgramEdition(dir.path(), &edition, &model));
    EXPECT_EQ(edition, "1.2.a.ff");
    EXPECT_EQ(model, 0x7102);
    // The setting outlives the test, so it is put back for tests that run later in the same
    // process.
    H::setProgramFileKey(0);

    // Fewer than four names, a name leaving the folder, a missing dictionary: failures.
    QTemporaryDir few;
    // With one name there is no fourth entry to take as the program file.
    ASSERT_TRUE(writeFile(few.filePath("OrinDictionary.xml"), "<StrFileName>a</StrFileName>\n"));
    EXPECT_FALSE(H::GetProgramEdition(few.path(), &edition, &model));
    QTemporaryDir escaping;
    ASSERT_TRUE(writeFile(escaping.filePath("OrinDictionary.xml"),
                          "<StrFileName>a</StrFileName>\n<StrFileName>b</StrFileName>\n"
                          "<StrFileName>c</StrFileName>\n<StrFileName>../prog.bin</StrFileName>\n"));
    EXPECT_FALSE(H::GetProgramEdition(escaping.path(), &edition, &model));
    EXPECT_FALSE(H::GetPropertyFileValue(dir.filePath("none.xml"), &model, &names));

    // A dictionary without SenderModel lines keeps the model untouched.
    QTemporaryDir plain;
    ASSERT_TRUE(writeFile(plain.filePath("OrinDictionary.xml"), "<StrFileName>x</StrFileName>\n"));
    // A value that is neither 0 nor a model used above, so a stray reset would be noticed.
    model = 42;
    names.clear();
    EXPECT_TRUE(H::GetPropertyFileValue(plain.filePath("OrinDictionary.xml"), &model, &names));
    EXPECT_EQ(model, 42);
}
