// The picture tool's end-to-end tests: a PID namespace of their own (server processes are
// found by name) and a QApplication for the dialog, drawn offscreen.
#include "backend.h"

#include <shippedfonts.h>

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    e2e::isolateProcess(argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    LumeoTest::useShippedFonts();
    return RUN_ALL_TESTS();
}
