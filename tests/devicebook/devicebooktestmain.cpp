// The device manager's server tests look for, start and stop processes by name. Each run
// starts itself again as pid 1 of a PID namespace of its own (`unshare --pid --fork
// --mount-proc`), where the only such processes are the ones it starts; where that is
// not possible the tests that need it skip (and fail under CI).
#include "devicebooktest.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const char NamespaceVariable[] = "LUMEO_DEVICEBOOK_PIDNS";

bool canUnshare()
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::execlp("unshare", "unshare", "--pid", "--fork", "--mount-proc", "true",
                 static_cast<char *>(nullptr));
        ::_exit(127);
    }
    if (child < 0)
        return false;
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv(NamespaceVariable) && canUnshare()) {
        ::setenv(NamespaceVariable, "1", 1);
        char self[4096] = {};
        const ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
        std::vector<std::string> args = {"unshare", "--pid", "--fork", "--mount-proc",
                                         n > 0 ? std::string(self, size_t(n)) : std::string(argv[0])};
        for (int i = 1; i < argc; ++i)
            args.emplace_back(argv[i]);
        std::vector<char *> raw;
        for (std::string &arg : args)
            raw.push_back(arg.data());
        raw.push_back(nullptr);
        ::execvp("unshare", raw.data());
        ::unsetenv(NamespaceVariable);
    }
    DeviceBookTest::setIsolated(std::getenv(NamespaceVariable) != nullptr && ::getpid() == 1);
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
