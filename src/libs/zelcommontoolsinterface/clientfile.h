#pragma once

#include "zelcommontoolsinterface_global.h"

#include <cstdint>
#include <memory>
#include <string>

// A file a client names for a transfer, opened once, when its call is checked: the
// transfer then reads or writes what was checked, whatever the name stands for later.
// Nothing on the way is followed as a symbolic link, and no open blocks on a FIFO nor
// makes a terminal the server's controlling terminal (O_NONBLOCK | O_NOCTTY |
// O_NOFOLLOW | O_CLOEXEC). A file to send must be a regular file; for a file to read
// into, its folder is held and the name in it, when it exists, must be a regular file.
// Shared by the request that carries it and the port's analyser; the descriptors close
// with the last owner. Its operations are read-only and may be called from any thread.
class ZELCOMMONTOOLSINTERFACE_EXPORT ClientFile
{
public:
    // At most this many are open at once: queued file requests must not use up the
    // server's descriptors.
    static constexpr int kMostOpen = 256;

    ~ClientFile();
    ClientFile(const ClientFile &) = delete;
    ClientFile &operator=(const ClientFile &) = delete;

    // The file at `path` to send to a device: a regular file of at most `maxBytes`.
    // Null, with `reason` saying why, otherwise.
    static std::shared_ptr<ClientFile> openSource(const std::string &path, std::uint64_t maxBytes,
                                                  std::string &reason);
    // The folder of `path`, for a read into the file of that name; the file itself is
    // neither opened nor changed. Null, with `reason`, when the folder cannot be opened
    // or the name stands for something other than a regular file.
    static std::shared_ptr<ClientFile> openTarget(const std::string &path, std::string &reason);

    const std::string &path() const { return m_path; }
    bool isSource() const { return m_source; }
    // A source: the file's descriptor and its size when it was opened; a transfer sends
    // that many bytes at most.
    int descriptor() const { return m_fd; }
    std::uint64_t size() const { return m_size; }
    // A target: the folder's descriptor and the file's name in it.
    int folder() const { return m_folder; }
    const std::string &name() const { return m_name; }

    // Client files open now.
    static int openCount();

private:
    ClientFile() = default;

    std::string m_path;
    std::string m_name;
    bool m_source = false;
    int m_fd = -1;
    int m_folder = -1;
    std::uint64_t m_size = 0;
};
