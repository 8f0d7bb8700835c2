#include "formhelpers.h"

#include "packagebase.h"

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

QString escapeKey(QString key)
{
    key.replace(QStringLiteral("/"), QStringLiteral("#*#"));
    key.replace(QStringLiteral(","), QStringLiteral("*#*"));
    return key;
}

QString unescapeKey(QString text)
{
    text.replace(QStringLiteral("*#*"), QStringLiteral(","));
    text.replace(QStringLiteral("#*#"), QStringLiteral("/"));
    return text;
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
    QString out;
    const int count = qMin(length, data.size());
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out += QLatin1Char('/');
        out += QString::number(uchar(data.at(i)));
    }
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
