// Plays the server program's process in the device manager's tests: it carries the
// server's name and only waits until it is signalled (or a minute has passed).
#include <unistd.h>

int main()
{
    for (int i = 0; i < 600; ++i)
        ::usleep(100000);
    return 0;
}
