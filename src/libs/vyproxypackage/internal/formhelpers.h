#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Shared helpers of the binary and text forms. Readers never look past their input:
// every take*() fails when the bytes are not there.
class PackageBase;

namespace PackageForms {

// Binary form ---------------------------------------------------------------------

void appendInt(QByteArray *out, int count, qint64 value);
void appendText(QByteArray *out, int lengthBytes, const QString &text);

class ByteReader
{
public:
    ByteReader(const QByteArray &data, int start) : m_data(data), m_pos(start) {}

    int position() const { return m_pos; }
    int remaining() const { return m_pos >= 0 && m_pos <= m_data.size() ? m_data.size() - m_pos : 0; }
    bool takeInt(int count, int *value);
    bool takeBytes(int count, QByteArray *out);
    // A length prefix of lengthBytes, then that many bytes of UTF-8 that end at the
    // first zero byte.
    bool takeText(int lengthBytes, QString *out);

private:
    const QByteArray &m_data;
    int m_pos;
};

// Text form -----------------------------------------------------------------------

QString escapeKey(QString key);
QString unescapeKey(QString text);
int toInt(const QString &field);
uint toUInt(const QString &field);
qint64 toLongLong(const QString &field);
// The first `length` bytes as decimals joined by "/", as far as the package holds them:
// a declared length never makes bytes up.
QString bytesField(const QByteArray &data, int length);
// Parts of a data bytes field, or false when they are not exactly `length` or the
// length is beyond PackageBase::MaxDataLength.
bool bytesFromField(const QString &field, int length, QByteArray *out);
// `length` bytes, the first of them (as many as there are parts) from the parts, the
// rest 0; false only when the length is negative or beyond PackageBase::MaxDataLength.
bool bytesFromFieldResized(const QString &field, int length, QByteArray *out);
// Number of parts of `length` bytes in parts of maxPartSize, rounded up.
int partCountOf(qint64 length, int maxPartSize);

// Direct device frame ---------------------------------------------------------------

// 55 AA, the 18-byte head of the package with dataLength at 16, for a write the data
// (padded with zeros or cut to dataLength), then the checksum. Empty when dataLength
// does not fit the 16-bit length field.
QByteArray buildRequestFrame(const PackageBase &package, int dataLength, const QByteArray &data);
// The length field at 16 of a reply frame, 0 where the frame ends before it.
int replyFrameLength(const QByteArray &frame);
// The data bytes of a reply frame: from 18 on, at most its length field's count, and never
// the last two bytes (the checksum), so a frame that ends early gives what it holds.
QByteArray replyFrameData(const QByteArray &frame);

} // namespace PackageForms
