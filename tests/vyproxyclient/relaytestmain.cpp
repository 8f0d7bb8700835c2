// The relay client's tests see processes by name, so each run gets a PID namespace of its
// own: the main starts itself again under `unshare --pid --fork --mount-proc` when that
// works, and otherwise runs with isolation off (those tests then skip, or fail under CI).
#include "pidnamespace.h"
#include "relaytest.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    RelayTest::setIsolated(LumeoTest::runInOwnPidNamespace("LUMEO_RELAYTEST_PIDNS", argc, argv));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
