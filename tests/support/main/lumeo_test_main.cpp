// The main of every test executable: GoogleTest inside a Qt application object, so
// tests can run event loops, queued connections and QSignalSpy waits.
#include <gtest/gtest.h>

#ifdef LUMEO_TEST_MAIN_GUI
#include "shippedfonts.h"

#include <QApplication>
using LumeoTestApplication = QApplication;
#else
#include <QCoreApplication>
using LumeoTestApplication = QCoreApplication;
#endif

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    LumeoTestApplication app(argc, argv);
#ifdef LUMEO_TEST_MAIN_GUI
    LumeoTest::useShippedFonts();
#endif
    return RUN_ALL_TESTS();
}
