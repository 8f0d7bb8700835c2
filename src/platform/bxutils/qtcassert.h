#pragma once

#include "bxutils_global.h"

namespace Bx {
namespace Utils {
// A soft assertion: logs the message and lets the caller go on.
BXUTILS_EXPORT void writeAssertLocation(const char *message);
} // namespace Utils
} // namespace Bx

#define BX_ASSERT_STRINGIFY_(x) #x
#define BX_ASSERT_STRINGIFY(x) BX_ASSERT_STRINGIFY_(x)
#define BX_ASSERT(cond, action)                                                                       \
    if (cond) {                                                                                       \
    } else {                                                                                          \
        ::Bx::Utils::writeAssertLocation("\"" #cond "\" in file " __FILE__ ", line " BX_ASSERT_STRINGIFY(__LINE__)); \
        action;                                                                                       \
    }                                                                                                 \
    do {                                                                                              \
    } while (0)
