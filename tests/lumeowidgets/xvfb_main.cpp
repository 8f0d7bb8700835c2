// Main of the tests that need a real X server: it re-runs itself under xvfb-run with two
// screens of unequal sizes. Without xvfb-run the tests skip (and fail under CI).
#include <gtest/gtest.h>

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

bool onPath(const char *program)
{
    const char *path = std::getenv("PATH");
    if (!path)
        return false;
    std::string all(path);
    size_t start = 0;
    while (start <= all.size()) {
        const size_t end = all.find(':', start);
        const std::string dir = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0)
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}
} // namespace

int main(int argc, char **argv)
{
    if (!listing(argc, argv) && !std::getenv(kChildMarker) && onPath("xvfb-run")) {
        setenv(kChildMarker, "1", 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        std::vector<char *> args;
        args.push_back(const_cast<char *>("xvfb-run"));
        args.push_back(const_cast<char *>("-a"));
        args.push_back(const_cast<char *>("-s"));
        args.push_back(const_cast<char *>(kScreens));
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execvp("xvfb-run", args.data());
        return 127;
    }
    if (!std::getenv(kChildMarker))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    if (listing(argc, argv))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
