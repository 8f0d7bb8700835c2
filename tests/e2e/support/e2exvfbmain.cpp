// Main of the end-to-end tests that show widgets: the program runs again on an Xvfb display
// of its own and then, inside the X session, in a PID namespace of its own (the server
// processes it starts are found by name). Without Xvfb or unshare the tests skip.
#include "backend.h"

#include <ownxvfb.h>
#include <shippedfonts.h>

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {
constexpr const char *kChildMarker = "LUMEO_XVFB_CHILD";

bool listing(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            return true;
    return false;
}
} // namespace

int main(int argc, char **argv)
{
    if (!listing(argc, argv) && !std::getenv(kChildMarker)) {
        // See tests/lumeowidgets/xvfb_main.cpp: the X libraries under AddressSanitizer.
        if (const char *asan = std::getenv("ASAN_OPTIONS")) {
            std::string options = std::string(asan) + ":fast_unwind_on_malloc=0";
            const std::string strict = "strict_string_checks=1";
            const size_t at = options.find(strict);
            if (at != std::string::npos)
                options.replace(at, strict.size(), "strict_string_checks=0");
            setenv("ASAN_OPTIONS", options.c_str(), 1);
        }
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        // No Xvfb: offscreen, and the tests skip below.
        LumeoTest::runOnOwnXvfb(kChildMarker, "-screen 0 1920x1080x24", argc, argv);
    }
    if (!std::getenv(kChildMarker))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    else if (!listing(argc, argv))
        e2e::isolateProcess(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (listing(argc, argv))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    LumeoTest::useShippedFonts();
    return RUN_ALL_TESTS();
}
