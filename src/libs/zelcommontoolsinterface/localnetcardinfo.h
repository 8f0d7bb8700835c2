#pragma once

#include <string>

// One IPv4 address of a local network card.
struct LocalNetCardInfo
{
    std::string ip;
    std::string mask;
    // The network address (ip AND mask), despite the name.
    std::string gateway;
};
