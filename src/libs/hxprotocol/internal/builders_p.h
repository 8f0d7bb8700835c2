#pragma once

// Shared pieces of the register builders and decoders: every builder states its
// register, kind, length, device type, port and card through these.

// The public header undefines the argument-shape macros at its end; including it
// first keeps the definitions below in force for the builder sources.
#include "hxprotocolparser.h"
#include "packages_p.h"

#include <QByteArray>
#include <QString>

#define HXP_FULL QString key, unsigned char des, unsigned char port, unsigned short card, int timeout, QString tag
#define HXP_FULLW HXP_FULL, bool bBroadcast, QByteArray data
#define HXP_SHORT QString key, unsigned char des, int timeout, QString tag
#define HXP_SHORTW HXP_SHORT, bool bBroadcast, QByteArray data

namespace HXProtocol {
namespace Internal {

constexpr unsigned char kSourceAddress = 0xFE;
constexpr unsigned char kReserved = 0;
constexpr unsigned char kAllPorts = 0xFF;
constexpr unsigned short kAllCards = 0xFFFF;
constexpr unsigned char kAllDevices = 0xFF;

// Device-type bytes of the frame.
constexpr unsigned char kDevSelf = 0;
constexpr unsigned char kDevScanner = 1;
constexpr unsigned char kDevPortUnit = 3;
constexpr unsigned char kDev3DEmitter = 4;

struct Target {
    QString key;
    unsigned char des = 0;
    unsigned char port = 0;
    unsigned short card = 0;
    int timeout = 0;
    QString tag;
    unsigned char deviceType = kDevSelf;
};

inline Target full(const QString& key, unsigned char des, unsigned char port, unsigned short card, int timeout,
                   const QString& tag, unsigned char deviceType = kDevSelf)
{
    return Target{key, des, port, card, timeout, tag, deviceType};
}

inline Target brief(const QString& key, unsigned char des, int timeout, const QString& tag,
                    unsigned char deviceType = kDevSelf)
{
    return Target{key, des, 0, 0, timeout, tag, deviceType};
}

PackageRequestReadData* readReq(const Target& t, quint32 reg, int length);
PackageRequestWriteData* writeReq(const Target& t, quint32 reg, bool broadcast, const QByteArray& payload);
// Sends exactly `length` bytes: longer data is cut, shorter data padded with zeros (logged).
PackageRequestWriteData* writeFixed(const Target& t, quint32 reg, bool broadcast, const QByteArray& data, int length,
                                    const char* builder);
PackageRequestReadFile* readFileReq(const Target& t, quint32 reg, int length, const QString& path);
PackageRequestWriteFile* writeFileReq(const Target& t, quint32 reg, bool broadcast, const QString& path, int length);

QByteArray byte1(int value);
QByteArray le16(unsigned value);
QByteArray le32(unsigned value);

// Reply bytes, 0 past the end of the received data.
unsigned char byteAt(const QByteArray& bytes, int index);
unsigned short u16At(const QByteArray& bytes, int index);
QByteArray replyBytes(PackageRequestReadData* package);

// Parse patterns. Each runs the reply check with `length` first.
// Clears `out`; on success fills it and writes the reply length when `replyLength` is set.
bool parseBytes(PackageRequestReadData* package, int length, QByteArray* out, int* replyLength = nullptr);
// As parseBytes, but a failed check leaves `out` as it was.
bool parseBytesKeep(PackageRequestReadData* package, int length, QByteArray* out);
bool parseInt(PackageRequestReadData* package, int length, int* value);
// Forms without an expected length: results are still checked, the bytes received are
// handed out as they are.
bool parseReceived(PackageRequestReadData* package, QByteArray* out, int* replyLength);

void logPayload(const char* text, const QByteArray& data);

} // namespace Internal
} // namespace HXProtocol
