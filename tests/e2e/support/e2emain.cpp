// The end-to-end tests find server processes by name, so each run gets a PID namespace
// of its own when `unshare` works; otherwise the tests skip (and fail under CI).
#include "backend.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    e2e::isolateProcess(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
