#include "readfilesink.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

ReadFileSink::~ReadFileSink()
{
    abandon();
}

bool ReadFileSink::begin(const std::string &path)
{
    abandon();
    if (path.empty())
        return false;
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty())
        return false;
    std::string pattern = (slash == std::string::npos ? std::string() : folder) + "." + name + ".part-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return false;
    // mkstemp makes the file private; the finished file is an ordinary one.
    ::fchmod(fd, 0644);
    m_file = ::fdopen(fd, "wb");
    if (!m_file) {
        ::close(fd);
        ::unlink(pattern.c_str());
        return false;
    }
    m_path = path;
    m_tempPath = pattern;
    m_failed = false;
    return true;
}

bool ReadFileSink::append(const std::string &bytes)
{
    if (!m_file)
        return false;
    if (bytes.empty())
        return true;
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size()) {
        m_failed = true;
        return false;
    }
    return true;
}

bool ReadFileSink::commit()
{
    if (!m_file)
        return false;
    const bool written = std::fflush(m_file) == 0 && ::fsync(::fileno(m_file)) == 0;
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    bool ok = written && closed && !m_failed;
    if (ok)
        ok = std::rename(m_tempPath.c_str(), m_path.c_str()) == 0;
    if (!ok)
        ::unlink(m_tempPath.c_str());
    m_tempPath.clear();
    return ok;
}

void ReadFileSink::abandon()
{
    if (!m_file)
        return;
    std::fclose(m_file);
    m_file = nullptr;
    ::unlink(m_tempPath.c_str());
    m_tempPath.clear();
}
