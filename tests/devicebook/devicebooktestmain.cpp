// The device manager's server tests look for, start and stop processes by name. Each run
// starts itself again as pid 1 of a PID namespace of its own (`unshare --pid --fork
// --mount-proc`), where the only such processes are the ones it starts; where that is
// not possible the tests that need it skip (and fail under CI).
#include "devicebooktest.h"
#include "pidnamespace.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    DeviceBookTest::setIsolated(LumeoTest::runInOwnPidNamespace("LUMEO_DEVICEBOOK_PIDNS", argc, argv));
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
