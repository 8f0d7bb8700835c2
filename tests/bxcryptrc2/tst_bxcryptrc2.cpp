/*
 * Checks the RC2 block cipher against known results, then encrypts and decrypts whole files on
 * disk. The file tests write a source, pack it under one key and unpack it to another path, so
 * both directions of ReadFileToEncryptOrDecrypt are used together. The last test holds it to a
 * rule for failures: it returns false and leaves no target file.
 */
#include "cryptrc2.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// The key, plain and cipher texts are hex. bits is the effective key length, which is separate
// from the key's byte count: the same 16-byte key gives different results at 64 and at 128 bits.
struct KnownAnswer
{
    const char *key;
    int bits;
    const char *plain;
    const char *cipher;
};

// The published RC2 test vectors.
const KnownAnswer Vectors[] = {
    {"0000000000000000", 63, "0000000000000000", "ebb773f993278eff"},
    {"ffffffffffffffff", 64, "ffffffffffffffff", "278b27e42e2f0d49"},
    {"3000000000000000", 64, "1000000000000001", "30649edf9be7d2c2"},
    {"88", 64, "0000000000000000", "61a8a244adacccf0"},
    {"88bca90e90875a", 64, "0000000000000000", "6ccf4308974c267f"},
    {"88bca90e90875a7f0f79c384627bafb2", 64, "0000000000000000", "1a807d272bbe5db1"},
    {"88bca90e90875a7f0f79c384627bafb2", 128, "0000000000000000", "2269552ab0f85ca6"},
    {"88bca90e90875a7f0f79c384627bafb216f80a6f85920584c42fceb0be255daf1e", 129, "0000000000000000",
     "5b78d3a43dfff1f1"},
};

QByteArray pattern(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 37 + 11) & 0xff);
    return b;
}

// True only if every byte was written. The file is closed on return, so the next step reads
// complete data.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Gives an empty array both for an empty file and for one that can't be opened, so callers check
// the success of the step before.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(CryptRc2, BlockCipherMatchesThePublishedVectors)
{
    for (const KnownAnswer &v : Vectors) {
        const QByteArray out =
            CryptRc2::encryptBlockEcb(QByteArray::fromHex(v.key), v.bits, QByteArray::fromHex(v.plain));
        EXPECT_EQ(out.toHex(), QByteArray(v.cipher)) << v.key << " bits " << v.bits;
    }
}

TEST(CryptRc2, PackageFilesComeBackAsTheirPlainFileAtEverySize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CryptRc2 crypt;
    crypt.setKey(QByteArray::fromHex("0102030405060708090a0b0c0d0e0f10"));
    // RC2 works on blocks of 8 bytes, so the sizes lie just below, at and just above one block,
    // with an empty file and many blocks besides.
    for (int size : {0, 1, 7, 8, 9, 4096}) {
        const QByteArray plain = pattern(size);
        const QString src = dir.filePath(QStringLiteral("FPGA_%1.bin").arg(size));
        const QString packed = src + QStringLiteral(".pkg");
        const QString back = src + QStringLiteral("_dn");
        ASSERT_TRUE(writeFile(src, plain));
        ASSERT_TRUE(crypt.ReadFileToEncryptOrDecrypt(src, packed, CRYPT_STYLE_CBC, CRYPT_TYPE_ENCRYPT)) << size;
        // For size 0 the plain text is empty, so this also demands that a packed empty file has
        // bytes after the first 13.
        EXPECT_NE(readFile(packed).mid(13), plain) << size;
        ASSERT_TRUE(crypt.ReadFileToEncryptOrDecrypt(packed, back, CRYPT_STYLE_CBC, CRYPT_TYPE_DECRYPT)) << size;
        EXPECT_EQ(readFile(back), plain) << size;
    }
}

TEST(CryptRc2, WrongKeyCutFileOrNoKeyLeaveNoTarget)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CryptRc2 crypt;
    crypt.setKey(QByteArray::fromHex("a1b2c3d4e5f60718"));
    const QString src = dir.filePath(QStringLiteral("MCU.dat"));
    const QString packed = dir.filePath(QStringLiteral("MCU.pkg"));
    ASSERT_TRUE(writeFile(src, pattern(1000)));
    ASSERT_TRUE(crypt.ReadFileToEncryptOrDecrypt(src, packed, CRYPT_STYLE_CBC, CRYPT_TYPE_ENCRYPT));
    const QByteArray whole = readFile(packed);

    CryptRc2 other;
    // This key differs from the first in its last bit alone, 0x19 against 0x18.
    other.setKey(QByteArray::fromHex("a1b2c3d4e5f60719"));
    const QString target = dir.filePath(QStringLiteral("MCU.dat_dn"));
    EXPECT_FALSE(other.ReadFileToEncryptOrDecrypt(packed, target, CRYPT_STYLE_CBC, CRYPT_TYPE_DECRYPT));
    EXPECT_FALSE(QFile::exists(target));

    const QString cut = dir.filePath(QStringLiteral("cut.pkg"));
    // The lengths run from an empty file to one that lacks a single byte. Cutting exactly 8 bytes
    // removes one whole block, so a check for complete blocks alone wouldn't notice it.
    for (int len : {0, 4, 12, 13, 21, int(whole.size()) - 8, int(whole.size()) - 1}) {
        ASSERT_TRUE(writeFile(cut, whole.left(len)));
        EXPECT_FALSE(crypt.ReadFileToEncryptOrDecrypt(cut, target, CRYPT_STYLE_CBC, CRYPT_TYPE_DECRYPT)) << len;
        EXPECT_FALSE(QFile::exists(target)) << len;
    }

    CryptRc2 keyless;
    // An empty key must make the call fail even though the package itself is whole.
    keyless.setKey(QByteArray());
    EXPECT_FALSE(keyless.ReadFileToEncryptOrDecrypt(packed, target, CRYPT_STYLE_CBC, CRYPT_TYPE_DECRYPT));
    EXPECT_FALSE(crypt.ReadFileToEncryptOrDecrypt(dir.filePath(QStringLiteral("missing")), target, CRYPT_STYLE_CBC,
                                                  CRYPT_TYPE_DECRYPT));
    EXPECT_FALSE(QFile::exists(target));
}
