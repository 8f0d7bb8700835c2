/*
 * Builds two joined network namespaces by running the ip tool, and moves threads into them by
 * name. The constructor's commands stop at the first failure, which clears m_ok and leaves the
 * command in m_error. The destructor deletes both names whatever m_ok says, so a half-built pair
 * is removed too.
 */
#include "netnspair.h"

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <thread>

extern char **environ;

namespace LumeoTest {

NetnsPair::NetnsPair()
{
    // Inside a PID namespace every test process is pid 1: the names need another tag.
    char tag[8];
    // Twenty random bits print as five hex digits, padded with zeros: 0x2f becomes "0002f", six
    // bytes with the terminator.
    std::snprintf(tag, sizeof tag, "%05x", unsigned(std::random_device{}() & 0xFFFFF));
    m_server = std::string("lumeonss") + tag;
    m_device = std::string("lumeonsd") + tag;
    // Linux limits interface names to 15 characters; the prefix and tag make 10.
    const std::string serverLink = std::string("lvnss") + tag;
    const std::string deviceLink = std::string("lvnsd") + tag;
    // The order matters: both ends are created here and then moved, and moving an interface drops
    // its addresses, so these are set afterwards inside the namespace.
    m_ok = run({"ip", "netns", "add", m_server}) && run({"ip", "netns", "add", m_device})
           && run({"ip", "link", "add", serverLink, "type", "veth", "peer", "name", deviceLink})
           && run({"ip", "link", "set", serverLink, "netns", m_server})
           && run({"ip", "link", "set", deviceLink, "netns", m_device})
           && run({"ip", "-n", m_server, "addr", "add", std::string(kServerIp) + "/24", "dev", serverLink})
           && run({"ip", "-n", m_device, "addr", "add", std::string(kDeviceIp) + "/24", "dev", deviceLink})
           && run({"ip", "-n", m_server, "link", "set", serverLink, "up"})
           && run({"ip", "-n", m_device, "link", "set", deviceLink, "up"})
           && run({"ip", "-n", m_server, "link", "set", "lo", "up"})
           && run({"ip", "-n", m_device, "link", "set", "lo", "up"});
}

NetnsPair::~NetnsPair()
{
    // Removing a namespace removes its end of the veth link, and with it the other end.
    run({"ip", "netns", "del", m_server});
    run({"ip", "netns", "del", m_device});
}

bool NetnsPair::run(const std::vector<std::string> &arguments)
{
    std::vector<char *> argv;
    // The pointers refer to the strings in `arguments`, which outlive the spawn.
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The child is waited for only if it was spawned, since pid means nothing otherwise. A signal
    // or a non-zero exit code counts as failure.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (m_error.empty()) {
            m_error = "command failed:";
            for (const std::string &argument : arguments)
                m_error += " " + argument;
        }
        return false;
    }
    return true;
}

bool NetnsPair::enter(const std::string &name)
{
    const int fd = ::open(("/run/netns/" + name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // setns moves the calling thread alone, and the thread stays in the namespace after the
    // descriptor is closed.
    const bool entered = setns(fd, CLONE_NEWNET) == 0;
    ::close(fd);
    return entered;
}

bool NetnsPair::runIn(const std::string &name, const std::function<void()> &work)
{
    bool entered = false;
    // A thread of its own keeps the caller in its present namespace. `work` must not let an
    // exception escape, as that would end the process.
    std::thread thread([&] {
        entered = enter(name);
        if (entered)
            work();
    });
    // The join makes `entered` ready to read and keeps the captured references valid.
    thread.join();
    return entered;
}

} // namespace LumeoTest
