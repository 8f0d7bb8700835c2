/*
 * Turns settings written for single inputs into changes of the tables kept in the attached
 * register memory. Both ports find an input by its source code and group, edit a copy of the table
 * and write it back in one go. Without an attached memory they do nothing and return false.
 */
#include "inputtimingport.h"

#include <algorithm>

namespace devemu {

bool InputTimingPort::write(const RegisterSpace &space, std::uint32_t address, const Bytes &data)
{
    if (address != kSetRegister || !m_memory)
        return false;
    // The device's own table, whatever port and card the write addressed.
    const RegisterSpace own{space.destination, 0, 0, 0};
    const std::size_t count = m_memory->read(own, kInputCount, 1).at(0);
    Bytes table = m_memory->read(own, kInputTable, kInputRecord * count);
    bool changed = false;
    // An incomplete record at the end is ignored: 20 bytes hold two records and two spare bytes.
    for (std::size_t at = 0; at + kSetRecord <= data.size(); at += kSetRecord) {
        const std::uint8_t code = data[at];
        const std::uint8_t group = data[at + 1];
        const int rate = data[at + 6] | (data[at + 7] << 8);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t r = kInputRecord * i;
            // The group sits at byte 21 of a table entry but at byte 1 of a set record. The loop
            // does not stop at a match, so each entry with this pair is updated.
            if (table[r] != code || table[r + 21] != group)
                continue;
            table[r + 3] = data[at + 2];
            table[r + 4] = data[at + 3];
            table[r + 5] = data[at + 4];
            table[r + 6] = data[at + 5];
            // A rate of 0 keeps the old period and avoids dividing by zero. Adding half the rate
            // rounds to nearest: 6000, or 60 Hz, gives 16667 microseconds, stored as 1B 41.
            if (rate > 0) {
                // The table holds the frame period in microseconds.
                const int period = (100000000 + rate / 2) / rate;
                table[r + 7] = std::uint8_t(period & 0xFF);
                table[r + 8] = std::uint8_t((period >> 8) & 0xFF);
            }
            changed = true;
        }
    }
    if (changed)
        m_memory->write(own, kInputTable, table);
    return false; // the record also lands in memory, where a test can see it
}

bool InputQualityPort::write(const RegisterSpace &space, std::uint32_t address, const Bytes &data)
{
    // Only whole records are taken, so the copying below cannot run past the end of data.
    if (address != kTable || !m_memory || data.empty() || data.size() % kRecord != 0)
        return false;
    const RegisterSpace own{space.destination, 0, 0, 0};
    const std::size_t count = m_memory->read(own, InputTimingPort::kInputCount, 1).at(0);
    Bytes table = m_memory->read(own, kTable, kRecord * count);
    for (std::size_t at = 0; at < data.size(); at += kRecord) {
        std::size_t i = 0;
        while (i < count && (table[kRecord * i] != data[at] || table[kRecord * i + kGroupAt] != data[at + kGroupAt]))
            ++i;
        // One unknown input rejects the whole write: records already copied exist only in the
        // local table, which is dropped here.
        if (i == count)
            return false; // an input the device does not have: the bytes land where written
        // The record goes to its input's place, not to its position in the write; a lone record
        // for the third input lands at offset 40.
        std::copy_n(data.begin() + std::ptrdiff_t(at), kRecord, table.begin() + std::ptrdiff_t(kRecord * i));
    }
    m_memory->write(own, kTable, table);
    return true;
}

Bytes InputQualityPort::defaultRecord(std::uint8_t code, std::uint8_t group)
{
    constexpr std::uint8_t kMiddle = 50, kSharpness = 4, kGammaHundredths = 100;
    Bytes r(kRecord, 0);
    r[0] = code;
    // Bytes not set in this function stay 0 from the constructor.
    for (std::size_t at : {1, 2, 4, 8, 9, 10, 14, 15, 16})
        r[at] = kMiddle;
    r[3] = kSharpness;
    r[kGroupAt] = group;
    r[17] = kGammaHundredths;
    return r;
}

} // namespace devemu
