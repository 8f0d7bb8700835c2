#pragma once

#include <string>

namespace VY::Proxy::Server {

// True for a textual IPv4 address in 127.0.0.0/8, "::1" or an IPv4-mapped loopback.
bool isLoopbackAddress(const std::string& address);

// A file a client may name: an absolute path already in canonical form (no ".", "..",
// repeated or trailing separators, no symbolic link on the way). An existing file must
// be a regular file; a file that is only to be written (readIntoFile) may not exist
// yet, but then its folder must. `reason` says why a path was refused.
bool isAcceptableClientFilePath(const std::string& path, bool readIntoFile, std::string& reason);

} // namespace VY::Proxy::Server
