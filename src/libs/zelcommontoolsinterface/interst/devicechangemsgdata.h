#pragma once

#include "interprotocolbase.h"

#include <cstdint>
#include <memory>
#include <string>

// Fixed client keys of the server's own device searches.
extern ZELCOMMONTOOLSINTERFACE_EXPORT const char *const AUTO_CONNECT_DEVICE_CLIENT_KEY;
extern ZELCOMMONTOOLSINTERFACE_EXPORT const char *const UI_CONNECT_DEVICE_CLIENT_KEY;
extern ZELCOMMONTOOLSINTERFACE_EXPORT const char *const CHECK_DEVCONNECT_CLIENT_KEY;

// Who asked for a device search and how to answer. Ordered and compared by client
// key and connect type; the device key takes part in neither.
struct ZELCOMMONTOOLSINTERFACE_EXPORT FindDeviceRequestData
{
    std::string clientKey = AUTO_CONNECT_DEVICE_CLIENT_KEY;
    // 0 one device, 1 all devices, -1 not set.
    int32_t m_enumConnectType = -1;
    std::string deviceKey;
    // The label of the client's request, given back with its answer: the client tells a
    // repeated answer from a new one by it.
    uint64_t label = 0;

    bool operator<(const FindDeviceRequestData &other) const;
    bool operator==(const FindDeviceRequestData &other) const;
};

enum em_DevPortChange : int32_t {
    DevPortChange_None = 0,
    ADDONE = 1,
    REMOVEONE = 2,
    RECONNECT = 3,
    CHECKCONNECT = 4,
};

// One port event. Shared as DevChangeMsgPtr; the LAN form is recognised by link type 0.
class ZELCOMMONTOOLSINTERFACE_EXPORT DeviceChangeMsgData
{
public:
    DeviceChangeMsgData();
    DeviceChangeMsgData(const DeviceChangeMsgData &) = default;
    DeviceChangeMsgData &operator=(const DeviceChangeMsgData &) = default;
    virtual ~DeviceChangeMsgData();

    // port + "@" + the server's port description.
    void setUniqueLinkPortDesc(const std::string &port);
    std::string get_MemberVariableString() const;

    // The server's port description ("Mac_<host>_<version>"), set by the configuration
    // when it makes the server's identity, before any port event exists.
    static void setServerPortDesc(const std::string &desc);
    static std::string serverPortDesc();

    std::string linkPortDesc;
    INTER_ST::emLinkType m_emLinkType = INTER_ST::LinkType_Unknown;
    em_DevPortChange m_emDevPortChangeType = DevPortChange_None;
    FindDeviceRequestData m_findDevRst;
    // A reconnect asked by a client: the serial the discovery core gave that request
    // (later requests have higher ones). 0 for the server's own searches.
    uint64_t m_requestSerial = 0;
};

// The LAN add or remove event: also the local card through which the device answered.
class ZELCOMMONTOOLSINTERFACE_EXPORT LanDeviceChangeMsgData : public DeviceChangeMsgData
{
public:
    LanDeviceChangeMsgData();
    ~LanDeviceChangeMsgData() override;

    std::string netCardIp;
};

using DevChangeMsgPtr = std::shared_ptr<DeviceChangeMsgData>;
