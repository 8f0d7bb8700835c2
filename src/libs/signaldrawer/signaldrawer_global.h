#pragma once

// The export macro of the signal tree library: only the facade and the records leave
// the library, so the device tree library's classes of the same names never meet these.
#define SIGNALDRAWER_EXPORT __attribute__((visibility("default")))
