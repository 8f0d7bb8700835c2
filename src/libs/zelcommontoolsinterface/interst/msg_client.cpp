#include "msg_client.h"

#include "zel_tools.h"
#include "zellog.h"

MSG_Client::MSG_Client()
    : m_createTime(ZEL_TOOLS::getTime(1))
{
}

MSG_Client::MSG_Client(const MSG_Client &other) = default;

MSG_Client &MSG_Client::operator=(const MSG_Client &other)
{
    if (this != &other) {
        m_request = other.m_request;
        m_msgType = other.m_msgType;
        m_clientKey = other.m_clientKey;
        m_specialId = other.m_specialId;
        m_priority = other.m_priority;
        m_status = other.m_status;
        m_createTime = other.m_createTime;
        m_msgId = other.m_msgId;
    }
    ZEL_LOG_DEBUG("-------------------may not be call!");
    return *this;
}

MSG_Client::~MSG_Client() = default;
