#include "ptyspeed.h"

// termios2 lives in the kernel's header, which clashes with <termios.h>: keep this
// file free of it.
#include <asm/ioctls.h>
#include <asm/termbits.h>

extern "C" int ioctl(int fd, unsigned long request, ...);

namespace devemu {
namespace internal {

std::uint32_t terminalSpeed(int fd)
{
    struct termios2 t {};
    if (ioctl(fd, TCGETS2, &t) != 0)
        return 0;
    return t.c_ospeed;
}

} // namespace internal
} // namespace devemu
