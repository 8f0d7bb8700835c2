#include "formhelpers.h"

#include "packagebase.h"
#include <array>

namespace PackageForms {

void appendInt(QByteArray *out, int count, qint64 value)
{
    const int start = out->size();
    out->resize(start + count);
    int end = 0;
    PackageBase::SetBytesFromInt(out, start, count, int(value), &end);
}

void appendText(QByteArray *out, int lengthBytes, const QString &text)
{
    QByteArray utf8 = text.toUtf8();
    const qint64 limit = (qint64(1) << (8 * lengthBytes)) - 1;
    if (lengthBytes < 4 && utf8.size() > limit)
        utf8.truncate(int(limit));
    appendInt(out, lengthBytes, utf8.size());
    out->append(utf8);
}

bool ByteReader::takeInt(int count, int *value)
{
    if (count <= 0 || remaining() < count)
        return false;
    int end = m_pos;
    *value = PackageBase::GetVauleFromBytes(m_data, m_pos, count, &end);
    m_pos = end;
    return true;
}

bool ByteReader::takeBytes(int count, QByteArray *out)
{
    if (count < 0 || remaining() < count)
        return false;
    *out = m_data.mid(m_pos, count);
    m_pos += count;
    return true;
}

bool ByteReader::takeText(int lengthBytes, QString *out)
{
    int length = 0;
    if (!takeInt(lengthBytes, &length))
        return false;
    if (lengthBytes == 2)
        length &= 0xFFFF;
    QByteArray bytes;
    if (!takeBytes(length, &bytes))
        return false;
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    *out = QString::fromUtf8(bytes);
    return true;
}

// "/" is written "#*#" and "," "*#*", as every peer writes them. Undone one after the
// other, those two overlap ("/," is "#*#*#*", whose middle reads as ","), and a "#" or "*"
// of the key itself can join either: so the key's own "#" and "*" are escaped as well,
// as "#**" and "*##", and the text is read left to right, three characters at a time
// where one of the four escapes begins. A "#" or "*" that begins none, as peers write
// them, stays as it is.
namespace {
const QString kSlash = QStringLiteral("#*#");
const QString kComma = QStringLiteral("*#*");
const QString kHash = QStringLiteral("#**");
const QString kStar = QStringLiteral("*##");
} // namespace

QString escapeKey(QString key)
{
    QString text;
    text.reserve(key.size());
    for (const QChar c : key) {
        if (c == QLatin1Char('/'))
            text += kSlash;
        else if (c == QLatin1Char(','))
            text += kComma;
        else if (c == QLatin1Char('#'))
            text += kHash;
        else if (c == QLatin1Char('*'))
            text += kStar;
        else
            text += c;
    }
    return text;
}

QString unescapeKey(QString text)
{
    QString key;
    key.reserve(text.size());
    for (int i = 0; i < text.size();) {
        const QStringRef three = text.midRef(i, 3);
        if (three == kSlash)
            key += QLatin1Char('/');
        else if (three == kComma)
            key += QLatin1Char(',');
        else if (three == kHash)
            key += QLatin1Char('#');
        else if (three == kStar)
            key += QLatin1Char('*');
        else {
            key += text.at(i);
            ++i;
            continue;
        }
        i += 3;
    }
    return key;
}

int toInt(const QString &field)
{
    bool ok = false;
    const int value = field.toInt(&ok);
    return ok ? value : 0;
}

uint toUInt(const QString &field)
{
    bool ok = false;
    const uint value = field.toUInt(&ok);
    return ok ? value : 0;
}

qint64 toLongLong(const QString &field)
{
    bool ok = false;
    const qint64 value = field.toLongLong(&ok);
    return ok ? value : 0;
}

QString bytesField(const QByteArray &data, int length)
{
    // Written from a table into one buffer: a block of tens of megabytes is written in one
    // pass, not one string append per byte.
    struct Decimal
    {
        char digits[3];
        int size;
    };
    static const std::array<Decimal, 256> decimals = [] {
        std::array<Decimal, 256> table{};
        for (int v = 0; v < 256; ++v) {
            const QByteArray text = QByteArray::number(v);
            table[std::size_t(v)].size = text.size();
            for (int k = 0; k < 3; ++k)
                table[std::size_t(v)].digits[k] = k < text.size() ? text.at(k) : '0';
        }
        return table;
    }();
    const int count = qMin(length, data.size());
    if (count <= 0)
        return QString();
    // "/255" at most a byte; the leading separator is dropped at the end.
    QString out(count * 4, Qt::Uninitialized);
    QChar *const begin = out.data();
    QChar *at = begin;
    const uchar *bytes = reinterpret_cast<const uchar *>(data.constData());
    for (int i = 0; i < count; ++i) {
        const Decimal &d = decimals[bytes[i]];
        at[0] = QLatin1Char('/');
        at[1] = QLatin1Char(d.digits[0]);
        at[2] = QLatin1Char(d.digits[1]);
        at[3] = QLatin1Char(d.digits[2]);
        at += d.size + 1;
    }
    out.truncate(int(at - begin));
    out.remove(0, 1);
    return out;
}

bool bytesFromField(const QString &field, int length, QByteArray *out)
{
    if (length < 0 || length > PackageBase::MaxDataLength)
        return false;
    const QStringList parts = field.split(QLatin1Char('/'));
    if (parts.size() != length)
        return false;
    QByteArray bytes(parts.size(), '\0');
    for (int i = 0; i < parts.size(); ++i)
        bytes[i] = char(toInt(parts.at(i)) & 0xFF);
    *out = bytes;
    return true;
}

bool bytesFromFieldResized(const QString &field, int length, QByteArray *out)
{
    if (length < 0 || length > PackageBase::MaxDataLength)
        return false;
    const QStringList parts = field.split(QLatin1Char('/'));
    QByteArray bytes(length, '\0');
    const int taken = qMin(length, int(parts.size()));
    for (int i = 0; i < taken; ++i)
        bytes[i] = char(toInt(parts.at(i)) & 0xFF);
    *out = bytes;
    return true;
}

int partCountOf(qint64 length, int maxPartSize)
{
    if (maxPartSize <= 0)
        return 0;
    qint64 count = length / maxPartSize;
    if (length % maxPartSize != 0)
        ++count;
    return int(count);
}

} // namespace PackageForms
