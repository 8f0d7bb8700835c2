#pragma once

#include <cstddef>
#include <cstdint>

// Text output for a signal handler: fixed buffers, no allocation, no locale, no stdio.
namespace CrashDump {

// Appends to a caller-owned buffer; once full, further text is dropped (never past end).
class FixedText
{
public:
    FixedText(char *buffer, std::size_t capacity);
    FixedText &text(const char *s);
    FixedText &bytes(const char *s, std::size_t length);
    FixedText &decimal(int64_t value);
    FixedText &hex(uint64_t value);
    // Zero-padded decimal of exactly `width` digits.
    FixedText &padded(uint64_t value, int width);
    FixedText &ch(char c);
    const char *data() const { return m_buffer; }
    std::size_t size() const { return m_size; }
    void clear() { m_size = 0; m_buffer[0] = '\0'; }

private:
    char *m_buffer;
    std::size_t m_capacity;
    std::size_t m_size = 0;
};

// Writes all bytes, retrying on EINTR and short writes; false on any other failure.
bool writeAll(int fd, const char *data, std::size_t length);

// "yyyy-MM-dd HH:mm:ss" of `unixSeconds + utcOffsetSeconds`.
void appendLocalTime(FixedText &out, int64_t unixSeconds, int64_t utcOffsetSeconds);

} // namespace CrashDump
