#pragma once

#include "zelcommontoolsinterface_global.h"

#include <cstdint>

// 64-bit identifiers: milliseconds since `epoch` in bits 22 and up, the low 10 bits
// of `machineId` in bits 12-21 and a running `sequence` in bits 0-11. The owner sets
// the members after construction. Not safe for concurrent generate() calls.
class ZELCOMMONTOOLSINTERFACE_EXPORT snowflake_id
{
public:
    snowflake_id() = default;

    int64_t generate();
    // Wall-clock milliseconds since 1970-01-01 UTC.
    static int64_t get_time();
    // The identifier for a given time, advancing the sequence.
    int64_t generateAt(int64_t nowMs);

    int64_t epoch = 0;
    int32_t machineId = 0;
    int32_t sequence = 0;
};
