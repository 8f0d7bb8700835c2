#pragma once

#include "zelservercfg_global.h"

#include <string>

namespace INTER_ST {
struct ZelServerInfo;
}

// Fills the record that describes this server to clients and to other servers with
// the values of the moment. Stateless; callable from any thread once the
// configuration is loaded.
class ZELSERVERCFG_EXPORT RealTimeZelServerInfo
{
public:
    // ip: the local address the record is made for, or empty for every card.
    static void getServerInfo(INTER_ST::ZelServerInfo &info, const std::string &ip);
};
