#pragma once

// The export macro of the device tree library: only the facade and the records leave
// the library, so the signal tree library's classes of the same names never meet these.
#define DEVICEDRAWER_EXPORT __attribute__((visibility("default")))
