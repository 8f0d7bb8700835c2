/*
 * Converts files to and from an RC2-CBC package that carries a SHA-256 hash of its content.
 * ReadFileToEncryptOrDecrypt loads the whole source, passes it to encipher or decipher, and writes
 * the target only if that succeeded. Both directions go through runCipher with the object's key
 * and with ciphers fetched once into a library context shared by the whole process.
 */
#include "cryptrc2.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <memory>
#include <mutex>

const char *const CryptRc2::KeySetting = "Firmware/PackageKey";

namespace {

const QByteArray Magic("BXR2");
constexpr char FormatVersion = 1;
constexpr int IvBytes = 8;
constexpr int HashBytes = 32;
// 13 bytes: the magic at 0 to 3, the version at 4, the IV at 5 to 12. decipher reads by these
// offsets, so a layout change must be made there too.
constexpr int HeaderBytes = 4 + 1 + IvBytes;

// RC2 lives in the legacy provider; a private library context keeps it out of the
// process-wide default one.
struct Rc2Library
{
    OSSL_LIB_CTX *ctx = nullptr;
    EVP_CIPHER *cbc = nullptr;
    EVP_CIPHER *ecb = nullptr;

    Rc2Library()
    {
        ctx = OSSL_LIB_CTX_new();
        if (!ctx)
            return;
        OSSL_PROVIDER_load(ctx, "legacy");
        // Loading a provider explicitly stops OpenSSL from loading the default one by itself, and
        // encipher draws its IV from this context's random generator, which the default provider
        // supplies.
        OSSL_PROVIDER_load(ctx, "default");
        cbc = EVP_CIPHER_fetch(ctx, "RC2-CBC", nullptr);
        ecb = EVP_CIPHER_fetch(ctx, "RC2-ECB", nullptr);
        if (!cbc || !ecb)
            qWarning() << "CryptRc2: RC2 is not available from the legacy provider";
    }
};

// Built on first use; initialisation of a local static is thread-safe. If a cipher could not be
// fetched its pointer stays null and runCipher returns false.
Rc2Library &library()
{
    static Rc2Library lib; // providers stay loaded for the life of the process
    return lib;
}

struct CtxFree
{
    void operator()(EVP_CIPHER_CTX *c) const { EVP_CIPHER_CTX_free(c); }
};

bool runCipher(EVP_CIPHER *cipher, const QByteArray &key, int effectiveBits, const QByteArray &iv, bool encrypt,
               bool padding, const QByteArray &in, QByteArray &out)
{
    if (!cipher || key.isEmpty() || key.size() > 128 || effectiveBits < 1 || effectiveBits > 1024)
        return false;
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> c(EVP_CIPHER_CTX_new());
    if (!c)
        return false;
    const int enc = encrypt ? 1 : 0;
    // The order matters: the cipher is set first without a key, then key length and effective
    // bits, and only then the key. RC2 expands the key using both values, and with its default
    // length of 16 bytes a shorter key would be read past its end.
    if (EVP_CipherInit_ex2(c.get(), cipher, nullptr, nullptr, enc, nullptr) != 1)
        return false;
    if (EVP_CIPHER_CTX_set_key_length(c.get(), key.size()) != 1)
        return false;
    if (EVP_CIPHER_CTX_ctrl(c.get(), EVP_CTRL_SET_RC2_KEY_BITS, effectiveBits, nullptr) != 1)
        return false;
    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *v = iv.isEmpty() ? nullptr : reinterpret_cast<const unsigned char *>(iv.constData());
    if (EVP_CipherInit_ex2(c.get(), nullptr, k, v, enc, nullptr) != 1)
        return false;
    EVP_CIPHER_CTX_set_padding(c.get(), padding ? 1 : 0);
    // Padding adds at most one 8-byte block, so 16 spare bytes are enough; the real size is set at
    // the end.
    out.resize(in.size() + 16);
    int n = 0;
    int total = 0;
    if (EVP_CipherUpdate(c.get(), reinterpret_cast<unsigned char *>(out.data()), &n,
                         reinterpret_cast<const unsigned char *>(in.constData()), in.size())
        != 1)
        return false;
    total = n;
    // When deciphering, this step checks the padding, so a wrong key usually fails here already.
    if (EVP_CipherFinal_ex(c.get(), reinterpret_cast<unsigned char *>(out.data()) + total, &n) != 1)
        return false;
    total += n;
    out.resize(total);
    return true;
}

} // namespace

// The setting is hex text, so "0A1B" becomes two bytes. If it is missing the key stays empty,
// which runCipher refuses.
CryptRc2::CryptRc2()
{
    QSettings settings;
    m_key = QByteArray::fromHex(settings.value(QLatin1String(KeySetting)).toString().toLatin1());
}

// Takes raw bytes, not hex. The length is checked only on use, where more than 128 bytes fails.
void CryptRc2::setKey(const QByteArray &key)
{
    m_key = key;
}

QByteArray CryptRc2::encryptBlockEcb(const QByteArray &key, int effectiveBits, const QByteArray &block)
{
    QByteArray out;
    if (block.size() != 8 || !runCipher(library().ecb, key, effectiveBits, QByteArray(), true, false, block, out))
        return QByteArray();
    return out;
}

// A fresh random IV makes two packages of the same file differ. A plain file of 100 bytes becomes
// 132 with its hash, 136 after padding and 149 with the header. packed is assigned only on
// success.
bool CryptRc2::encipher(const QByteArray &plain, QByteArray &packed) const
{
    QByteArray iv(IvBytes, '\0');
    if (RAND_bytes_ex(library().ctx, reinterpret_cast<unsigned char *>(iv.data()), IvBytes, 0) != 1)
        return false;
    const QByteArray body = plain + QCryptographicHash::hash(plain, QCryptographicHash::Sha256);
    QByteArray cipherText;
    if (!runCipher(library().cbc, m_key, m_key.size() * 8, iv, true, true, body, cipherText))
        return false;
    packed = Magic + QByteArray(1, FormatVersion) + iv + cipherText;
    return true;
}

bool CryptRc2::decipher(const QByteArray &packed, QByteArray &plain) const
{
    // The size test comes first, so that reading byte 4 stays in range. The smallest size let
    // through is 21: the header and one cipher block.
    if (packed.size() < HeaderBytes + 8 || !packed.startsWith(Magic) || packed.at(4) != FormatVersion
        || (packed.size() - HeaderBytes) % 8 != 0)
        return false;
    const QByteArray iv = packed.mid(5, IvBytes);
    QByteArray body;
    if (!runCipher(library().cbc, m_key, m_key.size() * 8, iv, false, true, packed.mid(HeaderBytes), body))
        return false;
    if (body.size() < HashBytes)
        return false;
    const QByteArray data = body.left(body.size() - HashBytes);
    // Correct padding can turn up by chance under a wrong key; the hash catches that, and plain is
    // left as it was.
    if (QCryptographicHash::hash(data, QCryptographicHash::Sha256) != body.right(HashBytes))
        return false;
    plain = data;
    return true;
}

bool CryptRc2::ReadFileToEncryptOrDecrypt(const QString &sourcePath, const QString &targetPath, CRYPTSTYLE style,
                                          CRYPTTYPE type)
{
    if (style != CRYPT_STYLE_CBC || (type != CRYPT_TYPE_ENCRYPT && type != CRYPT_TYPE_DECRYPT))
        return false;
    QFile in(sourcePath);
    if (!in.open(QIODevice::ReadOnly) || in.size() > MaxFileBytes) {
        qDebug() << "CryptRc2: cannot read" << sourcePath;
        return false;
    }
    const QByteArray source = in.readAll();
    in.close();
    QByteArray result;
    const bool ok = type == CRYPT_TYPE_ENCRYPT ? encipher(source, result) : decipher(source, result);
    if (!ok) {
        qDebug() << "CryptRc2: conversion failed for" << sourcePath;
        return false;
    }
    QSaveFile out(targetPath);
    // Without a commit QSaveFile discards its temporary file, so a short write leaves an existing
    // target unchanged.
    if (!out.open(QIODevice::WriteOnly) || out.write(result) != result.size() || !out.commit()) {
        qDebug() << "CryptRc2: cannot write" << targetPath;
        return false;
    }
    return true;
}
