/*
 * Turns a cabinet record into bytes for a drag and back. The format has a fixed field order and no
 * field names, so a change to the record must be made in the writer, the reader and the comparison
 * together. Numbers take four bytes, high byte first, and each text follows its length.
 */
#include "structcabinet.h"

#include <QDataStream>
#include <QIODevice>

namespace {

constexpr quint32 kMagic = 0x43414231; // "CAB1"

// Cursor over the payload. It keeps a reference, so the bytes must outlive it.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }

    bool readInt(int *out)
    {
        // m_pos moves only after such a check, so the difference cannot go negative.
        if (m_bytes.size() - m_pos < 4)
            return fail();
        const auto *p = reinterpret_cast<const uchar *>(m_bytes.constData() + m_pos);
        *out = int(qint32(quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3])));
        m_pos += 4;
        return true;
    }

    bool readText(QString *out)
    {
        int length = 0;
        // The length is compared with what is left instead of being added to m_pos, so a huge
        // value cannot overflow.
        if (!readInt(&length) || length < 0 || length > m_bytes.size() - m_pos)
            return fail();
        *out = QString::fromUtf8(m_bytes.constData() + m_pos, length);
        m_pos += length;
        return true;
    }

    // Also false while bytes remain, so a record with anything after it is refused.
    bool atEnd() const { return m_ok && m_pos == m_bytes.size(); }

private:
    bool fail()
    {
        m_ok = false;
        return false;
    }

    const QByteArray &m_bytes;
    int m_pos = 0;
    bool m_ok = true;
};

} // namespace

bool StructCabinet::operator==(const StructCabinet &o) const
{
    return index0 == o.index0 && index1 == o.index1 && count == o.count && text0 == o.text0 && text1 == o.text1
        && area == o.area && value0 == o.value0 && text2 == o.text2 && text3 == o.text3 && value1 == o.value1;
}

QByteArray StructCabinet::toMimeData() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    const auto text = [&out](const QString &s) {
        const QByteArray utf8 = s.toUtf8();
        // Counts UTF-8 bytes, not characters; an accented letter can take two.
        out << qint32(utf8.size());
        out.writeRawData(utf8.constData(), utf8.size());
    };
    // With four empty texts the payload is 14 numbers, or 56 bytes.
    out << qint32(kMagic) << qint32(index0) << qint32(index1) << qint32(count);
    text(text0);
    text(text1);
    out << qint32(area.x()) << qint32(area.y()) << qint32(area.width()) << qint32(area.height());
    out << qint32(value0);
    text(text2);
    text(text3);
    out << qint32(value1);
    return bytes;
}

bool StructCabinet::fromMimeData(const QByteArray &bytes, StructCabinet *out)
{
    if (!out || bytes.size() > kMaxPayloadBytes)
        return false;
    Reader in(bytes);
    StructCabinet r;
    int magic = 0, x = 0, y = 0, w = 0, h = 0;
    if (!in.readInt(&magic) || quint32(magic) != kMagic)
        return false;
    // The chain reads in the written order and stops at the first failure.
    const bool ok = in.readInt(&r.index0) && in.readInt(&r.index1) && in.readInt(&r.count) && in.readText(&r.text0)
        && in.readText(&r.text1) && in.readInt(&x) && in.readInt(&y) && in.readInt(&w) && in.readInt(&h)
        && in.readInt(&r.value0) && in.readText(&r.text2) && in.readText(&r.text3) && in.readInt(&r.value1);
    if (!ok || !in.atEnd())
        return false;
    r.area = QRect(x, y, w, h);
    *out = r;
    return true;
}
