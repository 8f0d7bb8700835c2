#pragma once

#include <string>

namespace VY::Proxy::Server {

// True for a textual IPv4 address in 127.0.0.0/8, "::1" or an IPv4-mapped loopback.
bool isLoopbackAddress(const std::string& address);

} // namespace VY::Proxy::Server
