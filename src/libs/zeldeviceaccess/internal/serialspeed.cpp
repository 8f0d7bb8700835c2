// Only the kernel's termios2 here: its header and glibc's <termios.h> cannot meet in
// one file.
#include "serialspeed.h"

#include <asm/termbits.h>
#include <cerrno>
#include <sys/ioctl.h>

int setSerialSpeedAnyRate(int fd, uint32_t rate)
{
    struct termios2 settings {};
    if (::ioctl(fd, TCGETS2, &settings) != 0)
        return errno;
    settings.c_cflag &= ~CBAUD;
    settings.c_cflag |= BOTHER;
    settings.c_cflag &= ~(CBAUD << IBSHIFT);
    settings.c_cflag |= BOTHER << IBSHIFT;
    settings.c_ispeed = rate;
    settings.c_ospeed = rate;
    if (::ioctl(fd, TCSETS2, &settings) != 0)
        return errno;
    return 0;
}

bool needsAnyRateSpeed(uint32_t rate)
{
    return rate == 1000000 || rate == 1048576;
}
