#pragma once

#include "devicebase.h"
#include "devicebookservices.h"
#include "logcapture.h"
#include "requestmessages.h"
#include "responsemessages.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace devicebooktest {

// Writes a valid zelserver.ini with the given overrides ({section, key, value}) into
// the home folder and loads it into the process's configuration.
using CfgOverride = std::tuple<std::string, std::string, std::string>;
bool loadServerCfg(const logcapture::TempHome &home, const std::vector<CfgOverride> &overrides = {});

// A device link that only keeps its open flag and identity fields.
class FakeLink : public DeviceBase
{
public:
    FakeLink(const std::string &port, INTER_ST::emLinkType type, bool opens = true);
    int onAnalyze_recvDeviceData(const std::string &) override { return 0; }
    void open() override;
    void close() override { m_bIsOpen = false; }
    uint64_t read(std::string &, uint64_t, uint64_t) override { return 0; }
    int write(const std::string &, uint64_t, uint64_t) override { return 0; }

private:
    bool m_opens;
};

// The rest of the core as the device-finding part sees it: a registry of fake links,
// a distributor that records the queued requests, a pending list and the answers sent.
// Search ends go to the real device-list responder. Thread-safe.
class FakeServices : public IDeviceBookServices
{
public:
    struct Entry
    {
        DevicePtr device;
        std::string deviceKey;
        std::vector<INTER_ST::CascadeData> cascades;
        DeviceBookHeartbeat heartbeat;
    };

    // Registers a port with a link of that type.
    void registerPort(const std::string &port, INTER_ST::emLinkType type, uint16_t modelId = 0);
    bool waitForRequests(std::size_t count, int timeoutMs = 5000);
    bool waitForAnswers(std::size_t count, int timeoutMs = 5000);
    bool waitFor(const std::function<bool()> &condition, int timeoutMs = 5000);
    std::vector<std::shared_ptr<INTER_ST::ProtolData_Request>> requests();
    std::vector<std::pair<INTER_ST::InterProtoBasePtr, std::string>> answers();
    std::vector<FindDeviceRequestData> searchEnds();
    std::vector<std::string> destroyed();
    Entry entry(const std::string &port);
    void setHeartbeat(const std::string &port, const DeviceBookHeartbeat &fields);

    int nextDistributeResult = 0;
    std::vector<std::string> clients;
    // Clients connected from another server: not local-connect clients.
    std::set<std::string> remoteClients;
    bool allowSend = true;
    // Device key -> the client that holds it (none: released); only that client may send to it.
    void hold(const std::string &deviceKey, const std::string &holder);
    INTER_ST::DeviceDataMap deviceList;

    bool isExistDeviceObj(const std::string &port) override;
    DevicePtr findDeviceObj(const std::string &port) override;
    int addDeviceObj(DevicePtr device) override;
    void destroyDeviceObj(const std::string &port) override;
    bool updateDeviceCascadeInfo(const std::string &port, INTER_ST::CascadeData &cascade) override;
    void setDeviceCascadeInfoInvaildFlag(const std::string &port) override;
    void clearDeviceInvaildCascadeInfo(const std::string &port) override;
    std::size_t keepDeviceCascadeInfo(const std::string &port) override;
    void setIsCheckDeviceConnection(const std::string &port, bool check) override;
    std::string getDeviceKeyByPortName(const std::string &port) override;
    std::string getPortNameByDeviceKey(const std::string &deviceKey) override;
    std::size_t allDeviceCount() override;
    std::vector<DeviceBookPort> getLocalDeviceLinkPortVector() override;
    bool getDeviceHeartbeatData(const std::string &port, DeviceBookHeartbeat &data) override;
    void setAlreadyTryCheckDeviceTimes(const std::string &port, uint64_t times) override;
    void setLastResponseTime(const std::string &port) override;
    DevicePtr createDeviceObj(const std::string &port, INTER_ST::emLinkType linkType) override;
    bool createMsgSendThread(const std::string &) override { return true; }
    bool destroyMsgSendThread(const std::string &) override { return true; }
    int distributeRequest(std::shared_ptr<INTER_ST::InterProtocolBase> request) override;
    void distribute_ReconnectDevice_Rsp(const FindDeviceRequestData &request) override;
    bool isCanSendToDevice(const std::string &clientKey, const std::string &deviceKey) override;
    void responseToClient(std::shared_ptr<INTER_ST::InterProtocolBase> message, const std::string &port) override;
    std::list<FindDeviceRequestData>
    takePendingFindRequests(const std::function<bool(const FindDeviceRequestData &)> &hold) override;
    void appendPendingFindRequest(const FindDeviceRequestData &request) override;
    void getDeviceDataMap(INTER_ST::DeviceDataMap &map, bool withRemote) override;
    bool getOneDeviceData(const std::string &deviceKey, INTER_ST::DevicePortData &record, bool withRemote) override;
    std::vector<std::string> getNoSpecialModeClients() override { return clients; }
    bool isLocalConnectClient(const std::string &client) override { return !remoteClients.count(client); }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    uint64_t m_version = 0;
    std::map<std::string, Entry> m_entries;
    std::vector<std::shared_ptr<INTER_ST::ProtolData_Request>> m_requests;
    std::vector<std::pair<INTER_ST::InterProtoBasePtr, std::string>> m_answers;
    std::vector<FindDeviceRequestData> m_searchEnds;
    std::vector<std::string> m_destroyed;
    std::list<FindDeviceRequestData> m_pending;
    std::map<std::string, std::string> m_holders;
};

// The 68-byte identity block a device answers a cascade query with.
struct Identity
{
    uint16_t modelId = 0x2001;
    uint16_t protocol = 3;
    bool hugeMarker = true;
    uint16_t hugeLength = 1024;
    std::vector<uint8_t> sn = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0x01};
    bool macMarker = true;
    std::vector<uint8_t> mac = {0x02, 0x00, 0x5E, 0x10, 0x20, 0x01};
};
std::string identityBlock(const Identity &identity);

// The answer the request path gives to one of the core's own requests.
INTER_ST::InterProtoBasePtr replyTo(const INTER_ST::ProtolData_Request &request, int32_t packageResult,
                                    int32_t commResult, uint8_t ack, const std::string &data = {});
inline INTER_ST::InterProtoBasePtr goodReply(const INTER_ST::ProtolData_Request &request, const std::string &data)
{
    return replyTo(request, 0, 1, 0, data);
}
inline INTER_ST::InterProtoBasePtr timeOutReply(const INTER_ST::ProtolData_Request &request)
{
    return replyTo(request, 252, 5, 255);
}

uint32_t registerOf(const INTER_ST::ProtolData_Request &request);

} // namespace devicebooktest
