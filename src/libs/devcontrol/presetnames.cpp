/*
 * Converts preset names between QString and the bytes a device stores, as GB2312 or UTF-8.
 * usesGb2312() makes that choice for both encodeRecord() and decode(), so a device's names are
 * written and read in the same encoding.
 */
#include "presetnames.h"

#include <orincurrencycommonforlumeo.h>

namespace PresetNames {

bool usesGb2312(const StateModel::DeviceBaseInfo &device)
{
    switch (device.getDevModelID()) {
    case 0x6202: case 0x6203: case 0x6204: case 0x6205: case 0x6206: case 0x6207: case 0x6208: case 0x6209:
    case 0x620A: case 0x620B: case 0x620C: case 0x620D: case 0x620E: case 0x620F: case 0x6211: case 0x6212:
    case 0x621A: case 0x6214: case 0x6215: case 0x6216: case 0x6217: case 0x7104: case 0x7107: case 0x710C:
        return true;
    case 0x710D:
        // The small tolerance lets a version stored slightly below 2.3 still count as 2.3.
        return device.getProtolVersion() >= 2.3 - 0.0001;
    default:
        return false;
    }
}

namespace {

QByteArray gb2312(const QString &piece)
{
    // Trailing zeros are trimmed so they neither use up the limit nor end the name between two
    // characters.
    QByteArray out = OrinCurrencyCommonForLumeo::BU2G(piece.toUtf8().constData());
    while (out.endsWith('\0'))
        out.chop(1);
    return out;
}

// The encoded text, whole characters only, at most `limit` bytes.
QByteArray encodeCut(const QString &text, bool gb, int limit)
{
    QByteArray out;
    for (int i = 0; i < text.size();) {
        // A surrogate pair is converted as one piece, as neither half is a character by itself.
        // With a limit of 5, two three-byte UTF-8 characters are cut to one.
        const int n = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString piece = text.mid(i, n);
        const QByteArray bytes = gb ? gb2312(piece) : piece.toUtf8();
        if (out.size() + bytes.size() > limit)
            break;
        out.append(bytes);
        i += n;
    }
    return out;
}

} // namespace

QByteArray encodeText(const QString &text, bool gb2312, int limit)
{
    return encodeCut(text, gb2312, limit);
}

QByteArray encodeRecord(const StateModel::DeviceBaseInfo &device, const QString &text, int size)
{
    QByteArray record(size, '\0');
    if (text.isEmpty() || size < 2)
        return record;
    const bool gb = usesGb2312(device);
    const int room = qMin(255, size - 1);
    // GB2312 text gives up one byte for its terminator, which the length byte counts. A 16-byte
    // record holds 14 text bytes plus the zero, or 15 bytes of UTF-8.
    QByteArray bytes = encodeCut(text, gb, gb ? room - 1 : room);
    if (gb)
        bytes.append('\0');
    record[0] = char(bytes.size());
    record.replace(1, bytes.size(), bytes);
    return record;
}

QString decode(const StateModel::DeviceBaseInfo &device, QByteArray nameBytes)
{
    // Expects the name without the length byte of encodeRecord(), and drops terminator and
    // padding.
    const int zero = nameBytes.indexOf('\0');
    if (zero >= 0)
        nameBytes.truncate(zero);
    if (usesGb2312(device))
        return QString::fromUtf8(OrinCurrencyCommonForLumeo::BG2U(nameBytes.constData()));
    return QString::fromUtf8(nameBytes);
}

} // namespace PresetNames
