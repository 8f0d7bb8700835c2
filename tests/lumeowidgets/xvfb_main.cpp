// Main of the tests that need a real X server: it re-runs itself on an Xvfb display of its
// own with two screens of unequal sizes. Without Xvfb the tests skip (and fail under CI).
#include <gtest/gtest.h>

#include <ownxvfb.h>
#include <shippedfonts.h>

#include <QApplication>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
constexpr const char *kChildMarker = "LUMEO_XVFB_CHILD";
constexpr const char *kScreens = "-screen 0 1920x1080x24 -screen 1 1280x720x24";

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
        // Under AddressSanitizer: the X keyboard library copies counted names with
        // strndup, which the strict string check reports although it reads within bounds;
        // and allocations the X and D-Bus libraries keep need the full (slow) unwinder to
        // show the Qt frames that the leak suppressions name.
        if (const char *asan = std::getenv("ASAN_OPTIONS")) {
            std::string options = std::string(asan) + ":fast_unwind_on_malloc=0";
            const std::string strict = "strict_string_checks=1";
            const size_t at = options.find(strict);
            if (at != std::string::npos)
                options.replace(at, strict.size(), "strict_string_checks=0");
            setenv("ASAN_OPTIONS", options.c_str(), 1);
        }
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        LumeoTest::runOnOwnXvfb(kChildMarker, kScreens, argc, argv);
    }
    if (!std::getenv(kChildMarker))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    if (listing(argc, argv))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    LumeoTest::useShippedFonts();
    return RUN_ALL_TESTS();
}
