#pragma once

#include <cstdint>

namespace devemu {
namespace internal {

// The output line speed set on the terminal `fd`, in baud, also for rates the
// termios constants lack (1,000,000 and 1,048,576); 0 when it cannot be read.
std::uint32_t terminalSpeed(int fd);

} // namespace internal
} // namespace devemu
