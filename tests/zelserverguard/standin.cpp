// Stands in for the companion program: waits until it is killed.
#include <unistd.h>

int main()
{
    for (;;)
        ::pause();
}
