/*
 * Builds and checks the byte image of a scene. assemble() lays out header, map and blocks, and
 * parse() reads the same offsets back, so a field moved in one must move in the other. check()
 * runs parse() first and then tests the key. Nothing is kept between calls, and the first test
 * that fails decides which Reject is returned.
 */
#include "presetcontainer.h"

#include "orincommontransform.h"

#include <devicebookmodel.h>

#include <QtEndian>
#include <QtMath>

namespace PresetContainer {

namespace {

quint32 u32(const QByteArray &b, int at)
{
    // Reads byte by byte order, not by alignment, so odd offsets are fine. There is no bounds test
    // here: the caller must have checked the size first.
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(b.constData()) + at);
}

quint16 u16(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(b.constData()) + at);
}

void put(QByteArray &b, int at, int width, quint32 value)
{
    // Lowest byte first, matching u16() and u32(); 0x1234 in two bytes becomes 34 12. Bits above
    // the given width are dropped.
    for (int i = 0; i < width; ++i)
        b[at + i] = char((value >> (8 * i)) & 0xFF);
}

} // namespace

QString rejectText(Reject reason)
{
    switch (reason) {
    case Reject::None: return QStringLiteral("accepted");
    case Reject::TooShort: return QStringLiteral("shorter than its header");
    case Reject::Marker: return QStringLiteral("no preset marker (empty or foreign file)");
    case Reject::Model: return QStringLiteral("made for another device model");
    case Reject::Version: return QStringLiteral("made for another protocol version");
    case Reject::BodyLength: return QStringLiteral("body length does not match the file size");
    case Reject::MapLength: return QStringLiteral("bad function map length");
    case Reject::NoEntry: return QStringLiteral("function map is empty");
    case Reject::EntryOutside: return QStringLiteral("a block lies outside the body");
    case Reject::Checksum: return QStringLiteral("checksum mismatch");
    case Reject::Kind: return QStringLiteral("data kind does not match the preset number");
    case Reject::Key: return QStringLiteral("preset number outside the device's presets");
    }
    return QString();
}

quint16 checksum(const QByteArray &body)
{
    quint32 sum = 0x5555;
    // The cast to uchar matters: with a signed char, bytes from 0x80 up would be subtracted. The
    // body 01 02 gives 0x5558.
    for (char c : body)
        sum += uchar(c);
    return quint16(sum & 0xFFFF);
}

void protocolBytes(double version, int *major, int *minor)
{
    // The tenths are rounded because a fraction such as 2.4 - 2 can come out just below 0.4, and
    // truncation would then give 3.
    const int m = int(version);
    *major = m;
    *minor = qRound((version - m) * 10);
}

int kindOfKey(int key)
{
    return key == KeyPvw ? KindPvw : (key == KeyPgm ? KindPgm : KindPreset);
}

QByteArray assemble(const QMap<int, QByteArray> &blocks, int kind, const StateModel::DeviceBaseInfo &device)
{
    const int n = blocks.size();
    QByteArray map(2 + EntrySize * n, '\0');
    put(map, 0, 2, quint32(EntrySize * n));
    QByteArray data;
    // Offsets count from the start of the body, so the first block follows the length field and
    // the map. Two blocks of 10 and 20 bytes get offsets 20 and 30, in a body of 50.
    int offset = 2 + EntrySize * n;
    int i = 0;
    for (auto it = blocks.cbegin(); it != blocks.cend(); ++it, ++i) {
        // The function id has a single byte in the map, so keys must stay within 0 to 255.
        put(map, 2 + EntrySize * i, 1, quint32(it.key()));
        put(map, 3 + EntrySize * i, 4, quint32(offset));
        put(map, 7 + EntrySize * i, 4, quint32(it.value().size()));
        offset += it.value().size();
        data += it.value();
    }
    const QByteArray body = map + data;

    QByteArray header(HeaderSize, '\0');
    put(header, 0, 4, quint32(body.size()));
    // Covers the map as well as the blocks, so it can only be computed once the body is complete.
    put(header, 8, 2, checksum(body));
    header[10] = char(Marker);
    header[11] = char(kind);
    header[12] = char(OrinCommonTransform::getDeviceWorkModel(device) == 1 ? Marker : 0);
    put(header, 13, 2, quint32(device.getDevModelID()));
    int major = 0, minor = 0;
    protocolBytes(device.getProtolVersion(), &major, &minor);
    header[15] = char(major);
    header[16] = char(minor);
    return header + body;
}

Reject parse(const QByteArray &container, const StateModel::DeviceBaseInfo &device, Parsed *out)
{
    // Must come first: the header reads below use fixed offsets without a bounds test.
    if (container.size() < HeaderSize || container.size() > MaxContainerBytes)
        return Reject::TooShort;
    if (uchar(container.at(10)) != Marker)
        return Reject::Marker;
    if (int(u16(container, 13)) != (device.getDevModelID() & 0xFFFF))
        return Reject::Model;
    int major = 0, minor = 0;
    protocolBytes(device.getProtolVersion(), &major, &minor);
    if (uchar(container.at(15)) != (major & 0xFF) || uchar(container.at(16)) != (minor & 0xFF))
        return Reject::Version;
    const qint64 bodySize = container.size() - HeaderSize;
    if (qint64(u32(container, 0)) != bodySize)
        return Reject::BodyLength;
    // The map length itself takes two bytes, which must exist before u16() reads them.
    if (bodySize < 2)
        return Reject::MapLength;
    const QByteArray body = container.mid(HeaderSize);
    const int mapLength = u16(body, 0);
    // A length of 18 means two entries, with the blocks starting no earlier than body byte 20.
    if (mapLength % EntrySize != 0 || 2 + mapLength > bodySize)
        return Reject::MapLength;
    const int n = mapLength / EntrySize;
    if (n < 1)
        return Reject::NoEntry;
    QList<FUNC_DESC_INFO_TI> entries;
    for (int i = 0; i < n; ++i) {
        FUNC_DESC_INFO_TI e;
        e.functionId = uchar(body.at(2 + EntrySize * i));
        e.blockOffset = qint32(u32(body, 3 + EntrySize * i));
        e.blockLength = qint32(u32(body, 7 + EntrySize * i));
        // An offset or length above the qint32 range turns negative in the cast and is refused
        // here. The end is summed in 64 bits so that two large values cannot overflow past the
        // test.
        if (e.blockOffset < 2 + mapLength || e.blockLength < 0
            || qint64(e.blockOffset) + qint64(e.blockLength) > bodySize)
            return Reject::EntryOutside;
        entries.append(e);
    }
    if (checksum(body) != u16(container, 8))
        return Reject::Checksum;
    // Filled only after the last test, so a refused container leaves the caller's Parsed
    // untouched.
    if (out) {
        out->kind = uchar(container.at(11));
        out->modelId = int(u16(container, 13));
        out->body = body;
        out->entries = entries;
    }
    return Reject::None;
}

Reject check(const QByteArray &container, int key, int presetLimit, const StateModel::DeviceBaseInfo &device,
             Parsed *out)
{
    Parsed parsed;
    const Reject r = parse(container, device, &parsed);
    if (r != Reject::None)
        return r;
    // The two special keys skip the limit, which applies to stored presets only. With a limit of
    // 128, keys 0 to 127, 1000 and 1001 pass.
    if (key != KeyPvw && key != KeyPgm && (key < 0 || key >= presetLimit))
        return Reject::Key;
    if (parsed.kind != kindOfKey(key))
        return Reject::Kind;
    if (out)
        *out = parsed;
    return Reject::None;
}

bool isUnavailable(const QByteArray &container)
{
    // The size is compared as well, since a longer container could also hold 256 zero bytes.
    return container.size() == HeaderSize && container.count('\0') == HeaderSize;
}

QByteArray blockOf(const Parsed &parsed, const FUNC_DESC_INFO_TI &entry)
{
    // Repeats the range test for entries that did not come from this Parsed. An empty result can
    // therefore also mean a block of length zero.
    if (entry.blockOffset < 0 || entry.blockLength < 0
        || qint64(entry.blockOffset) + entry.blockLength > parsed.body.size())
        return QByteArray();
    return parsed.body.mid(entry.blockOffset, entry.blockLength);
}

} // namespace PresetContainer
