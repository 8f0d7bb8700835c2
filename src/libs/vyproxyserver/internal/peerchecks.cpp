#include "peerchecks.h"

#include <arpa/inet.h>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace VY::Proxy::Server {

namespace fs = std::filesystem;

bool isLoopbackAddress(const std::string& address)
{
    in_addr v4{};
    if (inet_pton(AF_INET, address.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, address.c_str(), &v6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&v6))
            return true;
        if (IN6_IS_ADDR_V4MAPPED(&v6))
            return v6.s6_addr[12] == 127;
    }
    return false;
}

bool isAcceptableClientFilePath(const std::string& path, bool readIntoFile, std::string& reason)
{
    if (path.empty() || path.find('\0') != std::string::npos) {
        reason = "empty or malformed path";
        return false;
    }
    const fs::path candidate(path);
    if (!candidate.is_absolute()) {
        reason = "not an absolute path";
        return false;
    }
    const fs::path name = candidate.filename();
    if (name.empty() || name == "." || name == "..") {
        reason = "no file name";
        return false;
    }
    std::error_code error;
    const fs::file_status status = fs::symlink_status(candidate, error);
    const bool exists = !error && fs::exists(status);
    if (exists) {
        if (!fs::is_regular_file(status)) {
            reason = "not a regular file";
            return false;
        }
        const fs::path canonical = fs::canonical(candidate, error);
        if (error || canonical.native() != path) {
            reason = "not a canonical path";
            return false;
        }
        return true;
    }
    if (!readIntoFile) {
        reason = "no such file";
        return false;
    }
    const fs::path folder = candidate.parent_path();
    const fs::path canonicalFolder = fs::canonical(folder, error);
    if (error || !fs::is_directory(canonicalFolder, error) || canonicalFolder != folder
        || (canonicalFolder / name).native() != path) {
        reason = "the folder is not canonical or does not exist";
        return false;
    }
    return true;
}

} // namespace VY::Proxy::Server
