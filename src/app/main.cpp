/*
 * Hands the command line to runApp and returns its exit code.
 */
#include "runapp.h"

int main(int argc, char **argv)
{
    return runApp(argc, argv);
}
