#pragma once

// Shared by the fuzz targets: quiet logging and a cursor over the fuzzer's input.

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzsupport {

// Decoders log what they refuse and what they read; at thousands of inputs a second
// that only slows the run. Disabled categories skip even the formatting.
inline void silenceQtMessages()
{
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

// Takes bytes from the front of the input; past its end it gives zeros and empty strings.
class Input
{
public:
    Input(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    std::uint8_t byte()
    {
        return m_pos < m_size ? m_data[m_pos++] : 0;
    }
    std::string bytes(std::size_t count)
    {
        count = std::min(count, m_size - m_pos);
        std::string out(reinterpret_cast<const char *>(m_data + m_pos), count);
        m_pos += count;
        return out;
    }
    std::string rest() { return bytes(m_size - m_pos); }
    std::size_t remaining() const { return m_size - m_pos; }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

} // namespace fuzzsupport
