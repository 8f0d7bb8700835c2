#pragma once

#include "interprotocolbase.h"

#include <cstdint>
#include <string>

enum em_Msg_Priority : int32_t {
    HIGHT = 0,
    COMMON = 1,
    LOWEST = 2,
};

enum em_Msg_Status : int32_t {
    WAIT = 0,
    BUSY = 1,
    COMPLETED = 2,
};

// One queued client request of a port's send queue with the queue's bookkeeping.
// Copies share the request message. Used by one thread at a time (under the queue's lock).
class ZELCOMMONTOOLSINTERFACE_EXPORT MSG_Client
{
public:
    MSG_Client();
    MSG_Client(const MSG_Client &other);
    // Copies every field; an assignment is unexpected in normal operation and logged.
    MSG_Client &operator=(const MSG_Client &other);
    ~MSG_Client();

    INTER_ST::InterProtoBasePtr m_request;
    INTER_ST::MSGType m_msgType = INTER_ST::MSG_Unknown;
    std::string m_clientKey;
    int32_t m_specialId = -1;
    em_Msg_Priority m_priority = COMMON;
    em_Msg_Status m_status = WAIT;
    // Local time of creation, "HH:MM:SS.mmm".
    std::string m_createTime;
    uint64_t m_msgId = 0;
};
