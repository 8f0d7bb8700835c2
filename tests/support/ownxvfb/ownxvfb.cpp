#include "ownxvfb.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace LumeoTest {

namespace {

pid_t g_child = -1;

extern "C" void passOn(int sig)
{
    if (g_child > 0)
        ::kill(g_child, sig);
}

std::vector<char *> pointers(std::vector<std::string> &args)
{
    std::vector<char *> raw;
    for (std::string &arg : args)
        raw.push_back(arg.data());
    raw.push_back(nullptr);
    return raw;
}

// Xvfb on the first free display; its number, or -1. The server dies with this process.
int startXvfb(const char *serverArgs, pid_t &server)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    const std::string fd = std::to_string(fds[1]);
    // -noreset: without it the server resets each time its last client leaves, and a
    // client that connects during the reset waits for the setup reply for ever (a program
    // started right after the previous one ended hung in xcb_connect under load).
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-nolisten", "tcp", "-noreset"};
    std::istringstream words(serverArgs ? serverArgs : "");
    for (std::string word; words >> word;)
        args.push_back(word);
    server = ::fork();
    if (server == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::close(fds[0]);
        // Its output only tells of fonts and keyboards it does without.
        if (!std::getenv("LUMEO_XVFB_VERBOSE")) {
            std::FILE *quiet = std::freopen("/dev/null", "w", stderr);
            (void)quiet;
        }
        std::vector<char *> raw = pointers(args);
        ::execvp("Xvfb", raw.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    if (server < 0) {
        ::close(fds[0]);
        return -1;
    }
    std::string number;
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, 60000);
        if (ready < 0 && errno == EINTR)
            continue;
        char c = 0;
        if (ready <= 0 || ::read(fds[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    ::close(fds[0]);
    if (number.empty()) {
        ::kill(server, SIGKILL);
        ::waitpid(server, nullptr, 0);
        return -1;
    }
    return std::atoi(number.c_str());
}

} // namespace

bool runOnOwnXvfb(const char *marker, const char *serverArgs, int argc, char **argv)
{
    if (std::getenv(marker))
        return true;
    pid_t server = -1;
    const int display = startXvfb(serverArgs, server);
    if (display < 0) {
        std::fprintf(stderr, "no Xvfb could be started: the tests that need an X server skip\n");
        return false;
    }
    ::setenv(marker, "1", 1);
    ::setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
    ::unsetenv("XAUTHORITY"); // the server takes local clients without a cookie
    char self[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    std::vector<std::string> args = {n > 0 ? std::string(self, std::size_t(n)) : std::string(argv[0])};
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    std::fflush(nullptr);
    g_child = ::fork();
    if (g_child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        std::vector<char *> raw = pointers(args);
        ::execv(raw.front(), raw.data());
        ::_exit(127);
    }
    int code = 127;
    if (g_child > 0) {
        // A stop asked of this process is the program's.
        struct sigaction action = {};
        action.sa_handler = passOn;
        sigemptyset(&action.sa_mask);
        for (int sig : {SIGTERM, SIGINT, SIGHUP})
            ::sigaction(sig, &action, nullptr);
        // As pid 1 of a namespace this process also reaps the orphans it is given (a
        // server the program left running would stay a zombie found by name).
        for (;;) {
            int status = 0;
            const pid_t ended = ::waitpid(-1, &status, 0);
            if (ended < 0 && errno == EINTR)
                continue;
            if (ended < 0 || ended == g_child) {
                if (ended == g_child)
                    code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                break;
            }
            if (ended == server)
                server = -1; // gone before the program: the program tells
        }
    }
    if (server > 0) {
        ::kill(server, SIGTERM);
        while (::waitpid(server, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    std::exit(code);
}

} // namespace LumeoTest
