#pragma once

// Frame filling and reply patterns shared by the WG41 builder's source files. Private
// to the library.

#include "packagerequestreaddata.h"
#include "packagerequestreadfile.h"
#include "packagerequestwritedata.h"
#include "packagerequestwritefile.h"

#include <QByteArray>
#include <QString>

namespace WG41Frame {

enum DeviceType : unsigned char { Processor = 0, ReceivingCard = 1, DistributionUnit = 3 };

constexpr unsigned char CardWidePort = 255;
constexpr unsigned short CardWideCard = 65535;

// Where a request goes: everything of the frame but the register and the payload.
struct Target
{
    QString key;
    unsigned char des = 0;
    unsigned char deviceType = Processor;
    unsigned char port = 0;
    unsigned short card = 0;
    int timeout = 0;
    QString tag;
};

Target full(const QString &key, unsigned char des, unsigned char port, unsigned short card, int timeout,
            const QString &tag, unsigned char deviceType = Processor);
Target brief(const QString &key, unsigned char des, int timeout, const QString &tag);
Target cardWide(const QString &key, unsigned char des, int timeout, const QString &tag);

PackageRequestReadData *read(const Target &to, quint32 reg, int length);
// Carries the caller's bytes whole.
PackageRequestWriteData *write(const Target &to, quint32 reg, bool bBroadcast, const QByteArray &data);
// Carries exactly `length` bytes: longer data is cut, shorter padded with zeros (logged).
PackageRequestWriteData *writeFixed(const Target &to, quint32 reg, bool bBroadcast, const QByteArray &data,
                                    int length);
// One value as `count` little-endian bytes.
PackageRequestWriteData *writeValue(const Target &to, quint32 reg, bool bBroadcast, int value, int count);
PackageRequestReadFile *readFile(const Target &to, quint32 reg, int length, const QString &path);
PackageRequestWriteFile *writeFile(const Target &to, quint32 reg, bool bBroadcast, const QString &path,
                                   int offset);

// The reply patterns. A failed value parse leaves the value; a failed fixed parse
// leaves the output empty; a failed copy leaves the output as it was.
bool parseValue(PackageRequestReadData *package, int length, int *value);
bool parseFixed(PackageRequestReadData *package, int length, QByteArray *out, char fill = 0);
bool parseFixedWithLength(PackageRequestReadData *package, int length, QByteArray *out, int *replyLength);
bool parseCopy(PackageRequestReadData *package, int length, QByteArray *out);
bool parseEmptiedCopy(PackageRequestReadData *package, int length, QByteArray *out);
// Any reply length, once the exchange succeeded; the output is emptied first.
bool parseReplyLength(const PackageRequestReadData *package, QByteArray *out, int *replyLength);
// The register address a package names.
quint32 registerOf(const PackageBase *package);
// True when the file exists with exactly `size` bytes.
bool fileHasSize(const QString &path, qint64 size);

} // namespace WG41Frame
