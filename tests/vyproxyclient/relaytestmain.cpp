// The relay client's tests see processes by name, so each run gets a PID namespace of its
// own: the main starts itself again under `unshare --pid --fork --mount-proc` when that
// works, and otherwise runs with isolation off (those tests then skip, or fail under CI).
#include "relaytest.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const char IsolatedVariable[] = "LUMEO_RELAYTEST_PIDNS";

bool unshareWorks()
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::execlp("unshare", "unshare", "--pid", "--fork", "--mount-proc", "true", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    if (child < 0)
        return false;
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv(IsolatedVariable) && unshareWorks()) {
        ::setenv(IsolatedVariable, "1", 1);
        std::vector<std::string> args = {"unshare", "--pid", "--fork", "--mount-proc", "/proc/self/exe"};
        char self[4096] = {};
        const ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
        if (n > 0)
            args[4] = std::string(self, std::size_t(n));
        for (int i = 1; i < argc; ++i)
            args.emplace_back(argv[i]);
        std::vector<char *> raw;
        for (std::string &arg : args)
            raw.push_back(arg.data());
        raw.push_back(nullptr);
        ::execvp("unshare", raw.data());
        ::unsetenv(IsolatedVariable);
    }
    RelayTest::setIsolated(std::getenv(IsolatedVariable) != nullptr && ::getpid() == 1);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
