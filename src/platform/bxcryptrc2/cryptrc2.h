#pragma once

#include "bxcryptrc2_global.h"

#include <QByteArray>
#include <QString>

enum CRYPTSTYLE { CRYPT_STYLE_CBC = 1 };
enum CRYPTTYPE { CRYPT_TYPE_ENCRYPT = 1, CRYPT_TYPE_DECRYPT = 2 };

// Turns a program file into its enciphered package form and back.
//
// Package form: "BXR2", a version byte (1), an 8-byte IV, the RC2-CBC ciphertext with
// PKCS#7 padding of (plain file + SHA-256 of the plain file). The hash makes a wrong key
// or a damaged file fail instead of producing a plausible program.
//
// The key is not built in: it is the setting "Firmware/PackageKey" (hex) of the
// application's settings, or the one given by setKey(). Without a key every call fails.
class BXCRYPTRC2_EXPORT CryptRc2
{
public:
    static constexpr qint64 MaxFileBytes = 256LL * 1024 * 1024;
    static const char *const KeySetting;

    CryptRc2();

    void setKey(const QByteArray &key);
    QByteArray key() const { return m_key; }

    // Reads sourcePath and writes the converted copy to targetPath through a temporary
    // file renamed only when complete. False, and no target, on any failure.
    bool ReadFileToEncryptOrDecrypt(const QString &sourcePath, const QString &targetPath, CRYPTSTYLE style,
                                    CRYPTTYPE type);

    // In-memory forms of the two directions (the file layout above).
    bool encipher(const QByteArray &plain, QByteArray &packed) const;
    bool decipher(const QByteArray &packed, QByteArray &plain) const;

    // One raw RC2 block operation with the given effective key bits (known-answer checks).
    static QByteArray encryptBlockEcb(const QByteArray &key, int effectiveBits, const QByteArray &block);

private:
    QByteArray m_key;
};
