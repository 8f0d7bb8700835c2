#include "readfilesink.h"

#include "clientfile.h"

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kFileMode = 0644;

// The named new files of this process that are still being filled, by device and
// inode: only those are spared when left ones are removed.
std::mutex g_liveMutex;
std::set<std::pair<dev_t, ino_t>> g_live;

std::pair<dev_t, ino_t> identityOf(int fd)
{
    struct stat status{};
    if (::fstat(fd, &status) != 0)
        return {0, 0};
    return {status.st_dev, status.st_ino};
}

std::string partPrefix(const std::string &name)
{
    return "." + name + ".part-";
}

std::string randomPartName(const std::string &name)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // One generator for the process: a generator per thread would sit in the static
    // thread storage of every thread of the server (5 KB each), used or not.
    static std::mutex randomMutex;
    static std::mt19937 random{std::random_device{}()};
    std::string part = partPrefix(name);
    std::lock_guard<std::mutex> lock(randomMutex);
    for (int i = 0; i < 6; ++i)
        part.push_back(letters[random() % (sizeof letters - 1)]);
    return part;
}

// Regular files ".<name>.part-XXXXXX" in the folder that no request of this server is
// filling: left by a server that was killed.
void removeLeftParts(int folder, const std::string &name)
{
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR *dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return;
    }
    const std::string prefix = partPrefix(name);
    std::set<std::string> left;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string entryName = entry->d_name;
        if (entryName.size() == prefix.size() + 6 && entryName.compare(0, prefix.size(), prefix) == 0)
            left.insert(entryName);
    }
    ::closedir(dir);
    std::lock_guard<std::mutex> lock(g_liveMutex);
    for (const std::string &entryName : left) {
        struct stat status{};
        if (::fstatat(folder, entryName.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode)
            || g_live.count({status.st_dev, status.st_ino}) > 0)
            continue;
        ::unlinkat(folder, entryName.c_str(), 0);
    }
}

} // namespace

ReadFileSink::~ReadFileSink()
{
    abandon();
}

bool ReadFileSink::begin(std::shared_ptr<ClientFile> target)
{
    abandon();
    if (!target || target->isSource() || target->folder() < 0)
        return false;
    const int folder = target->folder();
    removeLeftParts(folder, target->name());
    m_fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, kFileMode);
    if (m_fd < 0) {
        for (int attempt = 0; attempt < 16 && m_fd < 0; ++attempt) {
            std::string part = randomPartName(target->name());
            m_fd = ::openat(folder, part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                            kFileMode);
            if (m_fd >= 0) {
                m_partName = std::move(part);
                std::lock_guard<std::mutex> lock(g_liveMutex);
                g_live.insert(identityOf(m_fd));
            } else if (errno != EEXIST) {
                break;
            }
        }
    }
    if (m_fd < 0)
        return false;
    // The finished file is an ordinary one, whatever the server's umask.
    ::fchmod(m_fd, kFileMode);
    m_target = std::move(target);
    m_failed = false;
    return true;
}

bool ReadFileSink::append(const std::string &bytes)
{
    if (m_fd < 0)
        return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(m_fd, bytes.data() + written, bytes.size() - written);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            m_failed = true;
            return false;
        }
        written += static_cast<std::size_t>(put);
    }
    return true;
}

bool ReadFileSink::commit()
{
    if (m_fd < 0)
        return false;
    bool ok = !m_failed && ::fsync(m_fd) == 0;
    const int folder = m_target->folder();
    const std::string &name = m_target->name();
    // A name that came to stand for a link, a folder, a FIFO or a device keeps it.
    struct stat status{};
    if (ok && ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(status.st_mode))
        ok = false;
    if (ok && m_partName.empty()) {
        // A name of its own first: the name is then replaced in one step.
        {
            std::lock_guard<std::mutex> lock(g_liveMutex);
            g_live.insert(identityOf(m_fd));
        }
        std::string part = randomPartName(name);
        ok = ::linkat(m_fd, "", folder, part.c_str(), AT_EMPTY_PATH) == 0;
        if (!ok) {
            const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
            ok = ::linkat(AT_FDCWD, self.c_str(), folder, part.c_str(), AT_SYMLINK_FOLLOW) == 0;
        }
        if (ok)
            m_partName = std::move(part);
    }
    if (ok)
        ok = ::renameat(folder, m_partName.c_str(), folder, name.c_str()) == 0;
    if (ok)
        m_partName.clear();
    abandon();
    return ok;
}

void ReadFileSink::abandon()
{
    if (m_fd < 0)
        return;
    removePart();
    ::close(m_fd);
    m_fd = -1;
    m_target.reset();
    m_failed = false;
}

void ReadFileSink::removePart()
{
    {
        std::lock_guard<std::mutex> lock(g_liveMutex);
        g_live.erase(identityOf(m_fd));
    }
    if (m_partName.empty())
        return;
    ::unlinkat(m_target->folder(), m_partName.c_str(), 0);
    m_partName.clear();
}
