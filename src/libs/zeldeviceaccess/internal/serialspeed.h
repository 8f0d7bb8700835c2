#pragma once

#include <cstdint>

// Sets the line speed of a serial device through termios2, which takes any rate, also
// the ones that have no termios constant (1,000,000 and 1,048,576 baud). Returns 0 or
// the errno of the failing call.
int setSerialSpeedAnyRate(int fd, uint32_t rate);
// Whether the rate must go through setSerialSpeedAnyRate.
bool needsAnyRateSpeed(uint32_t rate);
