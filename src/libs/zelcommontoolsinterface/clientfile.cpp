/*
 * Opens the files that clients name for transfers and counts them in one process-wide atomic. Both
 * factories walk to the folder with openFolderOf, look at the last name without following it, take
 * a place and only then create the object. From then on the object owns the place and its
 * descriptor, so a later failure just drops the shared_ptr and the destructor undoes everything.
 * Before that point each early return has to close the folder itself.
 */
#include "clientfile.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<int> g_open{0};

// Takes one of the kMostOpen places; false when all are taken.
bool takePlace()
{
    // The count is raised before it is compared, so two threads cannot both get the last place:
    // with 255 open, one sees 255 and wins, the other sees 256 and steps back. openCount() can
    // therefore read above kMostOpen for a moment.
    if (g_open.fetch_add(1) < ClientFile::kMostOpen)
        return true;
    --g_open;
    return false;
}

// The folder of the absolute path `path`, opened from the root one name at a time, none
// of them followed as a symbolic link; -1 with `reason` when it cannot be. `name` gets
// the last name of the path.
int openFolderOf(const std::string &path, std::string &name, std::string &reason)
{
    if (path.empty() || path.find('\0') != std::string::npos) {
        reason = "empty or malformed path";
        return -1;
    }
    if (path.find_first_of("\n\r") != std::string::npos) {
        reason = "a line break in the path";
        return -1;
    }
    if (path[0] != '/') {
        reason = "not an absolute path";
        return -1;
    }
    const std::size_t last = path.rfind('/');
    name = path.substr(last + 1);
    if (name.empty() || name == "." || name == "..") {
        reason = "no file name";
        return -1;
    }
    int folder = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        reason = "the root folder cannot be opened";
        return -1;
    }
    // For "/a/b.txt" last is 2: one round opens "a", then at becomes 3 and the loop ends. For
    // "/b.txt" last is 0, no round runs and the root itself is returned. While at <= last there is
    // a slash ahead, so end is never npos.
    for (std::size_t at = 1; at <= last;) {
        const std::size_t end = path.find('/', at);
        const std::string part = path.substr(at, end - at);
        // A doubled slash shows up here as an empty part: "//b.txt" is refused, not tidied up.
        if (part.empty() || part == "." || part == "..") {
            ::close(folder);
            reason = "not a canonical path";
            return -1;
        }
        const int next = ::openat(folder, part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Kept before close(), which may overwrite errno.
        const int error = errno;
        ::close(folder);
        if (next < 0) {
            reason = error == ENOTDIR || error == ELOOP ? "a symbolic link or a file on the way"
                                                        : "the folder does not exist or cannot be searched";
            return -1;
        }
        folder = next;
        at = end + 1;
    }
    return folder;
}

} // namespace

ClientFile::~ClientFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_folder >= 0)
        ::close(m_folder);
    // An object exists only after a successful takePlace(), so this gives back exactly the one
    // place it holds.
    --g_open;
}

int ClientFile::openCount()
{
    return g_open.load();
}

std::shared_ptr<ClientFile> ClientFile::openSource(const std::string &path, std::uint64_t maxBytes,
                                                   std::string &reason)
{
    std::string name;
    const int folder = openFolderOf(path, name, reason);
    if (folder < 0)
        return nullptr;
    // Looked at first, so that a device is never opened at all (opening some has effects).
    struct stat status{};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        ::close(folder);
        reason = "no such file";
        return nullptr;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(folder);
        reason = "not a regular file";
        return nullptr;
    }
    if (!takePlace()) {
        ::close(folder);
        reason = std::to_string(kMostOpen) + " files of file requests are open, the most there may be";
        return nullptr;
    }
    std::shared_ptr<ClientFile> file(new ClientFile);
    file->m_path = path;
    file->m_name = name;
    file->m_source = true;
    // Opened relative to the held folder, so renaming a folder on the way cannot lead elsewhere.
    // ELOOP below means that the name has become a symbolic link since the check above.
    file->m_fd = ::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    const int error = errno;
    ::close(folder);
    if (file->m_fd < 0) {
        reason = error == ELOOP ? std::string("not a regular file") : "cannot be opened: " + std::string(std::strerror(error));
        return nullptr;
    }
    // What was opened is what counts: the name may have been swapped since it was looked at.
    if (::fstat(file->m_fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        reason = "not a regular file";
        return nullptr;
    }
    file->m_size = static_cast<std::uint64_t>(status.st_size);
    // A file of exactly maxBytes passes, and so does an empty one.
    if (file->m_size > maxBytes) {
        reason = std::to_string(file->m_size) + " bytes exceed the transfer limit of " + std::to_string(maxBytes) +
                 " bytes";
        return nullptr;
    }
    return file;
}

std::shared_ptr<ClientFile> ClientFile::openTarget(const std::string &path, std::string &reason)
{
    std::string name;
    const int folder = openFolderOf(path, name, reason);
    if (folder < 0)
        return nullptr;
    struct stat status{};
    // A name that does not exist yet makes fstatat fail and is accepted, since a read may create
    // the file.
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(status.st_mode)) {
        ::close(folder);
        reason = "not a regular file";
        return nullptr;
    }
    if (!takePlace()) {
        ::close(folder);
        reason = std::to_string(kMostOpen) + " files of file requests are open, the most there may be";
        return nullptr;
    }
    std::shared_ptr<ClientFile> file(new ClientFile);
    file->m_path = path;
    file->m_name = name;
    // The folder stays open and now belongs to the object; m_fd stays -1, so the destructor closes
    // only the folder.
    file->m_folder = folder;
    return file;
}
