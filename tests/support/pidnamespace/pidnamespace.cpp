/*
 * Replaces the process with a second start of the same program as pid 1 of a new PID namespace. A
 * trial in a child comes first, because a successful exec leaves nothing here to return to.
 */
#include "pidnamespace.h"

#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace LumeoTest {

namespace {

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
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

bool runInOwnPidNamespace(const char *variable, int argc, char **argv)
{
    if (!std::getenv(variable) && unshareWorks()) {
        ::setenv(variable, "1", 1);
        char self[4096] = {};
        // readlink adds no terminator, so n gives the length; argv[0] stands in when the link
        // cannot be read.
        const ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
        std::vector<std::string> args = {"unshare", "--pid", "--fork", "--mount-proc",
                                         n > 0 ? std::string(self, std::size_t(n)) : std::string(argv[0])};
        for (int i = 1; i < argc; ++i)
            args.emplace_back(argv[i]);
        std::vector<char *> raw;
        for (std::string &arg : args)
            raw.push_back(arg.data());
        raw.push_back(nullptr);
        ::execvp("unshare", raw.data());
        ::unsetenv(variable);
    }
    // The variable alone is not enough: set by hand in a shell, it skips the restart, and a pid
    // such as 4321 gives false.
    return std::getenv(variable) != nullptr && ::getpid() == 1;
}

} // namespace LumeoTest
