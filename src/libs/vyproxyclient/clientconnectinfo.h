#pragma once

#include <cstdint>
#include <set>
#include <string>

// Who the relay client is towards a server and where it finds the local server. A plain
// record, copied by value.
struct ClientConnectInfo
{
    std::string m_clientName;
    std::set<std::string> m_clientIpSet;
    std::uint16_t m_clientPort = 0; // the callback service's bound port
    std::string m_serverName;
    std::string m_serverIp;
    std::uint16_t m_serverPort = 0;
};
