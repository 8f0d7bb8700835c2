// Main of the end-to-end tests that show widgets: the program runs again under xvfb-run
// and then, inside the X session, in a PID namespace of its own (the server processes
// it starts are found by name). Without xvfb-run or unshare the tests skip.
#include "backend.h"

#include <shippedfonts.h>

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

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
        setenv(kChildMarker, "1", 1);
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
        std::string firstDisplay = std::to_string(100 + getpid() % 5000);
        std::vector<char *> args = {const_cast<char *>("xvfb-run"), const_cast<char *>("-a"),
                                    const_cast<char *>("-n"), firstDisplay.data(), const_cast<char *>("-s"),
                                    const_cast<char *>("-screen 0 1920x1080x24")};
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execvp("xvfb-run", args.data());
        // No xvfb-run: offscreen, and the tests skip below.
        unsetenv(kChildMarker);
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
