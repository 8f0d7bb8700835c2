// Stands in for the server program in tests: a process named ZelServerMaster that only
// waits, until it is signalled or two minutes have passed.
#include <unistd.h>

int main()
{
    for (int i = 0; i < 1200; ++i)
        ::usleep(100000);
    return 0;
}
