#pragma once

#include <memory>
#include <string>

class ClientFile;

// The file a read-into-file request fills: the data go to a new file in the target's
// folder (held open since the call was checked, so a folder swapped for a link later
// changes nothing), which takes the target's name only when the whole read succeeded
// and the name still stands for a regular file or nothing; a failed or abandoned read
// leaves the old file as it was. Where the file system allows, the new file has no
// name until then, so that a server that is killed leaves nothing behind; otherwise it
// is ".<name>.part-XXXXXX", removed when its request ends and, should a killed server
// have left one, when the next read into that name begins.
// Owned by one analyser; used on the threads that analyse its requests, one at a time.
class ReadFileSink
{
public:
    ReadFileSink() = default;
    ~ReadFileSink();
    ReadFileSink(const ReadFileSink &) = delete;
    ReadFileSink &operator=(const ReadFileSink &) = delete;

    // Drops any unfinished file and creates the new file in the target's folder.
    bool begin(std::shared_ptr<ClientFile> target);
    bool isActive() const { return m_fd >= 0; }
    bool append(const std::string &bytes);
    // The read has failed: the target stays untouched.
    void markFailed() { m_failed = true; }
    // Puts the new file in the target's place; false (and nothing changed) when a write
    // failed, the read was marked failed, or the name stands for something other than
    // a regular file.
    bool commit();
    void abandon();

private:
    void removePart();

    std::shared_ptr<ClientFile> m_target;
    int m_fd = -1;
    // Empty while the new file has no name.
    std::string m_partName;
    bool m_failed = false;
};
