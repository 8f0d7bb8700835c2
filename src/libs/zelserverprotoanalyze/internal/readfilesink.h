#pragma once

#include <cstdio>
#include <string>

// The file a read-into-file request fills: the data go to a temporary file in the
// target's folder, which replaces the target only when the whole read succeeded, so a
// failed or abandoned read leaves the old file as it was.
// Owned by one analyser; used on the threads that analyse its requests, one at a time.
class ReadFileSink
{
public:
    ReadFileSink() = default;
    ~ReadFileSink();
    ReadFileSink(const ReadFileSink &) = delete;
    ReadFileSink &operator=(const ReadFileSink &) = delete;

    // Drops any unfinished file and creates the temporary file for path.
    bool begin(const std::string &path);
    bool isActive() const { return m_file != nullptr; }
    bool append(const std::string &bytes);
    // The read has failed: the target stays untouched.
    void markFailed() { m_failed = true; }
    // Renames the temporary file over the target; false (and nothing renamed) when a
    // write failed or the read was marked failed.
    bool commit();
    void abandon();
    const std::string &path() const { return m_path; }

private:
    std::FILE *m_file = nullptr;
    std::string m_path;
    std::string m_tempPath;
    bool m_failed = false;
};
