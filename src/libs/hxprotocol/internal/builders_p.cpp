#include "builders_p.h"

#include "hxprotocolparser.h"

#include <QDebug>

namespace HXProtocol {
namespace Internal {

namespace {
unsigned short high(quint32 reg)
{
    return static_cast<unsigned short>(reg >> 16);
}

unsigned short low(quint32 reg)
{
    return static_cast<unsigned short>(reg & 0xFFFF);
}
} // namespace

PackageRequestReadData* readReq(const Target& t, quint32 reg, int length)
{
    return new PackageRequestReadData(t.key, kSourceAddress, t.des, t.deviceType, t.port, t.card, high(reg),
                                      low(reg), kReserved, t.timeout, t.tag, length);
}

PackageRequestWriteData* writeReq(const Target& t, quint32 reg, bool broadcast, const QByteArray& payload)
{
    return new PackageRequestWriteData(t.key, kSourceAddress, t.des, t.deviceType, t.port, t.card, high(reg),
                                       low(reg), kReserved, t.timeout, t.tag, broadcast, payload, payload.size());
}

PackageRequestWriteData* writeFixed(const Target& t, quint32 reg, bool broadcast, const QByteArray& data, int length,
                                    const char* builder)
{
    if (length < 0)
        length = 0;
    QByteArray payload = data.left(length);
    if (payload.size() < length) {
        qWarning() << builder << "given" << data.size() << "bytes of" << length << "- the rest is sent as 0";
        payload.append(QByteArray(length - payload.size(), '\0'));
    }
    return writeReq(t, reg, broadcast, payload);
}

PackageRequestReadFile* readFileReq(const Target& t, quint32 reg, int length, const QString& path)
{
    return new PackageRequestReadFile(t.key, kSourceAddress, t.des, t.deviceType, t.port, t.card, high(reg),
                                      low(reg), kReserved, t.timeout, t.tag, length, path);
}

PackageRequestWriteFile* writeFileReq(const Target& t, quint32 reg, bool broadcast, const QString& path, int length)
{
    return new PackageRequestWriteFile(t.key, kSourceAddress, t.des, t.deviceType, t.port, t.card, high(reg),
                                       low(reg), kReserved, t.timeout, t.tag, broadcast, path, length);
}

QByteArray byte1(int value)
{
    return QByteArray(1, static_cast<char>(value & 0xFF));
}

QByteArray le16(unsigned value)
{
    QByteArray out(2, '\0');
    out[0] = static_cast<char>(value & 0xFF);
    out[1] = static_cast<char>((value >> 8) & 0xFF);
    return out;
}

QByteArray le32(unsigned value)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

unsigned char byteAt(const QByteArray& bytes, int index)
{
    if (index < 0 || index >= bytes.size())
        return 0;
    return static_cast<unsigned char>(bytes.at(index));
}

unsigned short u16At(const QByteArray& bytes, int index)
{
    return static_cast<unsigned short>(byteAt(bytes, index) | (byteAt(bytes, index + 1) << 8));
}

QByteArray replyBytes(PackageRequestReadData* package)
{
    return package ? package->data() : QByteArray();
}

bool parseBytes(PackageRequestReadData* package, int length, QByteArray* out, int* replyLength)
{
    if (out)
        out->clear();
    if (!HXProtocolParser::IsPackageIntegrated(package, length))
        return false;
    // The check passed, so the received bytes are exactly `length` long.
    if (out)
        *out = package->data();
    if (replyLength)
        *replyLength = length;
    return true;
}

bool parseBytesKeep(PackageRequestReadData* package, int length, QByteArray* out)
{
    if (!HXProtocolParser::IsPackageIntegrated(package, length))
        return false;
    if (out)
        *out = package->data();
    return true;
}

bool parseInt(PackageRequestReadData* package, int length, int* value)
{
    if (!HXProtocolParser::IsPackageIntegrated(package, length))
        return false;
    int decoded = 0;
    HXProtocolParser::ParseData(package, &decoded);
    if (value)
        *value = decoded;
    return true;
}

bool parseReceived(PackageRequestReadData* package, QByteArray* out, int* replyLength)
{
    if (out)
        out->clear();
    if (!package)
        return false;
    const QByteArray bytes = package->data();
    if (bytes.isEmpty())
        return false;
    // A reply that failed or was refused is no reply, whatever bytes it holds.
    if (!HXProtocolParser::IsPackageIntegrated(package, bytes.size()))
        return false;
    if (replyLength)
        *replyLength = bytes.size();
    if (out)
        *out = bytes;
    return true;
}

void logPayload(const char* text, const QByteArray& data)
{
    qDebug() << text << data;
}

} // namespace Internal
} // namespace HXProtocol
