/*
 * Implements the port events and the identity of the search requests they carry. The server's port
 * description is one process-wide string behind a mutex; setUniqueLinkPortDesc copies it into an
 * event, so it has to be set before events are named.
 */
#include "devicechangemsgdata.h"

#include <mutex>

const char *const AUTO_CONNECT_DEVICE_CLIENT_KEY = "AUTO_CONNECT_DEVICE_CLIENT_KEY";
const char *const UI_CONNECT_DEVICE_CLIENT_KEY = "UI_CONNECT_DEVICE_CLIENT_KEY";
const char *const CHECK_DEVCONNECT_CLIENT_KEY = "CHECK_DEVCONNECT_CLIENT_KEY";

namespace {
std::mutex g_descMutex;
std::string g_serverPortDesc;
} // namespace

// Uses the same two fields as operator==, so ordered containers and equality agree. Requests that
// differ only in deviceKey or label count as one, and a std::set would keep just the first.
bool FindDeviceRequestData::operator<(const FindDeviceRequestData &other) const
{
    if (clientKey != other.clientKey)
        return clientKey < other.clientKey;
    return m_enumConnectType < other.m_enumConnectType;
}

bool FindDeviceRequestData::operator==(const FindDeviceRequestData &other) const
{
    return clientKey == other.clientKey && m_enumConnectType == other.m_enumConnectType;
}

DeviceChangeMsgData::DeviceChangeMsgData() = default;

DeviceChangeMsgData::~DeviceChangeMsgData() = default;

void DeviceChangeMsgData::setUniqueLinkPortDesc(const std::string &port)
{
    // With the description "D", port "p1" becomes "p1@D". A later change of the description does
    // not alter events already named.
    linkPortDesc = port + "@" + serverPortDesc();
}

std::string DeviceChangeMsgData::get_MemberVariableString() const
{
    return ", linkPortDesc: " + linkPortDesc + ", linkType: " + std::to_string(static_cast<int32_t>(m_emLinkType)) +
           ", m_emDevPortChangeType: " + std::to_string(static_cast<int32_t>(m_emDevPortChangeType)) +
           ", m_findDevRst- " + " clientKey: " + m_findDevRst.clientKey +
           ", emConnectType: " + std::to_string(m_findDevRst.m_enumConnectType) +
           ", deviceKey: " + m_findDevRst.deviceKey;
}

void DeviceChangeMsgData::setServerPortDesc(const std::string &desc)
{
    std::lock_guard<std::mutex> lock(g_descMutex);
    g_serverPortDesc = desc;
}

std::string DeviceChangeMsgData::serverPortDesc()
{
    // The lock covers the copy into the return value; handing out a reference would let callers
    // read the string while another thread replaces it.
    std::lock_guard<std::mutex> lock(g_descMutex);
    return g_serverPortDesc;
}

LanDeviceChangeMsgData::LanDeviceChangeMsgData()
{
    m_emLinkType = INTER_ST::LinkType_LAN;
}

LanDeviceChangeMsgData::~LanDeviceChangeMsgData() = default;
