#pragma once

#include <QDebug>
#include <QString>

#include <cstdint>

namespace ReplyParse {
namespace Internal {

// One debug message of named field values, written when the line goes out of scope:
//   FieldLine("X::showData")("ucfield", value)("ucother", other);
// Values are taken by value, so packed and bit fields can be passed directly.
class FieldLine
{
public:
    explicit FieldLine(const char *title) : m_text(QString::fromLatin1(title)) {}
    ~FieldLine() { qDebug().noquote() << m_text; }
    FieldLine(const FieldLine &) = delete;
    FieldLine &operator=(const FieldLine &) = delete;

    FieldLine &operator()(const char *name, qint64 value)
    {
        m_text += QLatin1Char(' ') + QLatin1String(name) + QLatin1Char(' ') + QString::number(value);
        return *this;
    }
    FieldLine &bytes(const char *name, const uint8_t *data, int count)
    {
        m_text += QLatin1Char(' ') + QLatin1String(name) + QLatin1Char(' ')
                  + QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(data), count).toHex());
        return *this;
    }

private:
    QString m_text;
};

} // namespace Internal
} // namespace ReplyParse
