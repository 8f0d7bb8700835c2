#include "inputtimingport.h"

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
    for (std::size_t at = 0; at + kSetRecord <= data.size(); at += kSetRecord) {
        const std::uint8_t code = data[at];
        const std::uint8_t group = data[at + 1];
        const int rate = data[at + 6] | (data[at + 7] << 8);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t r = kInputRecord * i;
            if (table[r] != code || table[r + 21] != group)
                continue;
            table[r + 3] = data[at + 2];
            table[r + 4] = data[at + 3];
            table[r + 5] = data[at + 4];
            table[r + 6] = data[at + 5];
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

} // namespace devemu
