#include "snowflake_id.h"

#include <sys/time.h>

#include <cstdint>

int64_t snowflake_id::generate()
{
    return generateAt(get_time());
}

int64_t snowflake_id::get_time()
{
    struct timeval now {};
    gettimeofday(&now, nullptr);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_usec / 1000;
}

int64_t snowflake_id::generateAt(int64_t nowMs)
{
    // Unsigned arithmetic: a negative machine number or a time before the epoch must
    // not make the shifts undefined.
    const uint64_t time = static_cast<uint64_t>(nowMs) - static_cast<uint64_t>(epoch);
    const uint64_t machine = (static_cast<uint64_t>(static_cast<uint32_t>(machineId)) << 12) & 0x3FF000u;
    const uint64_t serial = static_cast<uint64_t>(static_cast<uint32_t>(sequence)) & 0xFFFu;
    const uint64_t id = (time << 22) | machine | serial;
    const int64_t next = static_cast<int64_t>(sequence) + 1;
    sequence = (next == 4096 || next > INT32_MAX) ? 0 : static_cast<int32_t>(next);
    return static_cast<int64_t>(id);
}
