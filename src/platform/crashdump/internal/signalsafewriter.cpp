#include "signalsafewriter.h"

#include <cerrno>
#include <unistd.h>

namespace CrashDump {

FixedText::FixedText(char *buffer, std::size_t capacity)
    : m_buffer(buffer), m_capacity(capacity)
{
    if (m_capacity > 0)
        m_buffer[0] = '\0';
}

FixedText &FixedText::bytes(const char *s, std::size_t length)
{
    for (std::size_t i = 0; i < length && m_size + 1 < m_capacity; ++i)
        m_buffer[m_size++] = s[i];
    if (m_capacity > 0)
        m_buffer[m_size] = '\0';
    return *this;
}

FixedText &FixedText::text(const char *s)
{
    std::size_t length = 0;
    while (s[length] != '\0')
        ++length;
    return bytes(s, length);
}

FixedText &FixedText::ch(char c)
{
    return bytes(&c, 1);
}

FixedText &FixedText::decimal(int64_t value)
{
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    // Work on the magnitude as unsigned so the most negative value does not overflow.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        ch('-');
    while (n > 0)
        ch(digits[--n]);
    return *this;
}

FixedText &FixedText::padded(uint64_t value, int width)
{
    char digits[24];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return bytes(digits, static_cast<std::size_t>(width));
}

FixedText &FixedText::hex(uint64_t value)
{
    static const char kDigits[] = "0123456789abcdef";
    char digits[16];
    int n = 0;
    do {
        digits[n++] = kDigits[value & 0xF];
        value >>= 4;
    } while (value != 0);
    text("0x");
    while (n > 0)
        ch(digits[--n]);
    return *this;
}

bool writeAll(int fd, const char *data, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

void appendLocalTime(FixedText &out, int64_t unixSeconds, int64_t utcOffsetSeconds)
{
    const int64_t local = unixSeconds + utcOffsetSeconds;
    int64_t days = local / 86400;
    int64_t secondsOfDay = local % 86400;
    if (secondsOfDay < 0) {
        secondsOfDay += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01 (proleptic Gregorian calendar).
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    out.padded(static_cast<uint64_t>(year), 4).ch('-').padded(static_cast<uint64_t>(month), 2).ch('-')
        .padded(static_cast<uint64_t>(day), 2).ch(' ')
        .padded(static_cast<uint64_t>(secondsOfDay / 3600), 2).ch(':')
        .padded(static_cast<uint64_t>(secondsOfDay / 60 % 60), 2).ch(':')
        .padded(static_cast<uint64_t>(secondsOfDay % 60), 2);
}

} // namespace CrashDump
