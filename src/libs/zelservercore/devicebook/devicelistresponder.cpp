/*
 * Turns the end of a device search into messages for the clients. distribute_ReconnectDevice_Rsp
 * sorts searches by client key, runs a push after an automatic one, then takes the due records out
 * of the pending store in DeviceBookServices and lets response__DeviceListToClient answer each.
 * Pushes compare the registry with m_pushedList and m_toldList, which m_pushMutex guards together
 * with the label counter. In a record, connect type 0 means one device and 1 means all.
 */
#include "devicelistresponder.h"
#include "comcontrollerbase.h"

#include "devicebookservices.h"
#include "devicefindcore.h"
#include "responsemessages.h"
#include "servercfg.h"
#include "zellog.h"

#include <memory>

DeviceListResponder *DeviceListResponder::instance()
{
    static DeviceListResponder *responder = new DeviceListResponder;
    return responder;
}

uint64_t DeviceListResponder::pushLabel()
{
    std::lock_guard<std::recursive_mutex> lock(m_pushMutex);
    return m_pushLabel;
}

void DeviceListResponder::setPushLabel(uint64_t label)
{
    std::lock_guard<std::recursive_mutex> lock(m_pushMutex);
    m_pushLabel = label;
}

std::string DeviceListResponder::firstPushedDeviceKey()
{
    std::lock_guard<std::recursive_mutex> lock(m_pushMutex);
    return m_pushedList.empty() ? std::string() : m_pushedList.begin()->first;
}

void DeviceListResponder::distribute_ReconnectDevice_Rsp(const FindDeviceRequestData &record)
{
    // The two early returns leave the pending records untouched: a search under either key causes
    // no push and no answer here.
    if (record.clientKey == CHECK_DEVCONNECT_CLIENT_KEY) {
        ZEL_LOG_INFO("CheckDeviceConnection's rsp end!");
        return;
    }
    if (record.clientKey == UI_CONNECT_DEVICE_CLIENT_KEY) {
        ZEL_LOG_INFO("UI_CONNECT_DEVICE_CLIENT_KEY 's findevice requst be ignored!");
        return;
    }
    // No return here: an automatic search pushes first and then still answers the clients whose
    // requests are pending.
    if (record.clientKey == AUTO_CONNECT_DEVICE_CLIENT_KEY)
        autoPush__DeviceListToClient();
    // A reconnect of all devices is answered only once every port it waits for is done.
    DeviceFindCore *finder = DeviceFindCore::instance();
    // The predicate picks the records to hold back, not those to take. A type 1 record stays
    // pending while its own client's reconnect runs; a type 0 record is not held back, so the end
    // of any search that gets this far answers it.
    const auto answered = DeviceBookServices::get()->takePendingFindRequests([finder](const FindDeviceRequestData &p) {
        return p.m_enumConnectType == 1 && finder->isReconnectAllRunning(p.clientKey);
    });
    for (const FindDeviceRequestData &pending : answered)
        response__DeviceListToClient(pending);
}

void DeviceListResponder::response__DeviceListToClient(const FindDeviceRequestData &record)
{
    const auto services = DeviceBookServices::get();
    const bool remote = ServerCfg::instance()->isConnectDeviceOfRemoteZelServer();
    if (record.m_enumConnectType == 0) {
        auto answer = std::make_shared<INTER_ST::Single_ReconnectDeviceComplete_Response>();
        answer->packagekey_ = record.clientKey;
        answer->deviceKey = record.deviceKey;
        answer->proxyLabelNo = record.label;
        // 245, 1 and 255 stand as the failure answer and are overwritten only when the registry
        // knows the device and its cascadeDatas is not empty. A port entry without devices is thus
        // answered as a failure, and portData is not filled in.
        answer->errorCode.packageResult = 245;
        answer->errorCode.commResult = 1;
        answer->errorCode.ackResult = 255;
        INTER_ST::DevicePortData data;
        if (services->getOneDeviceData(record.deviceKey, data, remote) && !data.cascadeDatas.empty()) {
            answer->portData = data;
            answer->errorCode.packageResult = 0;
            answer->errorCode.commResult = 1;
            answer->errorCode.ackResult = 0;
        }
        services->responseToClient(answer, services->getPortNameByDeviceKey(record.deviceKey));
        return;
    }
    if (record.m_enumConnectType == 1) {
        auto answer = std::make_shared<INTER_ST::ReconnectAllEquipmentComplete_Response>();
        answer->packagekey_ = record.clientKey;
        answer->proxyLabelNo = record.label;
        answer->errorCode.packageResult = 0;
        answer->errorCode.commResult = 1;
        answer->errorCode.ackResult = 0;
        // A serial port another program holds could not be searched: port error.
        const std::vector<std::string> held = ComControllerBase::portsHeldElsewhere();
        // A held port changes only commResult; packageResult stays 0 and the devices in the
        // registry are still sent.
        if (!held.empty()) {
            answer->errorCode.commResult = 4;
            for (const std::string &port : held)
                ZEL_LOG_WARN("port %s is held by another program, its devices are not listed", port.c_str());
        }
        INTER_ST::DeviceDataMap map;
        services->getDeviceDataMap(map, remote);
        // Pushes go to local clients only, so an answer to another client must not count as told:
        // it could hide a change that the local clients have not seen.
        if (services->isLocalConnectClient(record.clientKey)) {
            std::lock_guard<std::recursive_mutex> lock(m_pushMutex);
            m_toldList = map;
        }
        // Unlike the pushes, this answer leaves out no entry: a port of unknown link type or
        // without net cards is listed as well.
        for (const auto &entry : map) {
            if (entry.second.serverInfo.netCards.empty())
                ZEL_LOG_WARN("netCardIpList is empty!");
            answer->deviceList.push_back(entry.second);
        }
        ZEL_LOG_INFO(" send response to real Client = [%s] RECONNECTALLEQUIPMETCOMPLETE RESPONSE!",
                     record.clientKey.c_str());
        services->responseToClient(answer, std::string());
        return;
    }
    ZEL_LOG_ERROR("m_enumConnectType :%d is unknown !", record.m_enumConnectType);
}

void DeviceListResponder::autoPush__DeviceListToClient()
{
    const auto services = DeviceBookServices::get();
    INTER_ST::DeviceDataMap changes;
    {
        std::lock_guard<std::recursive_mutex> lock(m_pushMutex);
        // The label is tested once per call, not per client. 1000 is not yet above kLabelWrap, so
        // three local clients would get 1001, 1002 and 1003; the next call resets it to 0 and the
        // next push carries 1.
        if (m_pushLabel > kLabelWrap)
            m_pushLabel = 0;
        INTER_ST::DeviceDataMap current;
        services->getDeviceDataMap(current, ServerCfg::instance()->isConnectDeviceOfRemoteZelServer());
        ZEL_LOG_INFO("device list size:%zu, client count:%zu", current.size(), services->getClientCount());
        std::vector<INTER_ST::DevicePortData> list;
        for (const auto &entry : current) {
            if (entry.second.linkType == INTER_ST::LinkType_Unknown) {
                ZEL_LOG_ERROR("unknow deviceType ...,deviceKey:%s", entry.first.c_str());
                continue;
            }
            list.push_back(entry.second);
        }
        // Either baseline may show the change. If a login push told of device A and A goes before
        // the next push, m_pushedList and current can both be empty, and only m_toldList still
        // differs.
        if (services->isHasDeviceChange(m_pushedList, current) || services->isHasDeviceChange(m_toldList, current)) {
            ZEL_LOG_INFO("deviceinfo has change, will auto push to client!");
            for (const std::string &client : services->getNoSpecialModeClients()) {
                if (!services->isLocalConnectClient(client))
                    continue;
                ++m_pushLabel;
                auto push = std::make_shared<INTER_ST::AutoPushChangeDeviceList_Response>();
                push->packagekey_ = client;
                push->proxyLabelNo = m_pushLabel;
                push->errorCode.packageResult = 0;
                push->errorCode.commResult = 1;
                push->errorCode.ackResult = 0;
                push->deviceList = list;
                services->responseToClient(push, std::string());
            }
        } else {
            ZEL_LOG_DEBUG("deviceinfo no change, will not push to client!");
        }
        // Must run before m_pushedList is replaced, since changes is worked out from the old list
        // and current.
        services->findChangeDevMapOfLocalServer(m_pushedList, current, changes);
        m_pushedList = current;
        m_toldList = current;
    }
    // The broadcast runs after the lock is released, so it does not hold up other pushes or
    // reconnect answers.
    if (!changes.empty() && services->sendCurrentLocalChangedDeviceList(changes))
        ZEL_LOG_DEBUG("HLHT-local deviceinfo has change,will broadcast to client!");
}

void DeviceListResponder::pushDeviceListTo(const std::string &clientKey)
{
    const auto services = DeviceBookServices::get();
    if (!services->isLocalConnectClient(clientKey))
        return;
    std::lock_guard<std::recursive_mutex> lock(m_pushMutex);
    INTER_ST::DeviceDataMap current;
    services->getDeviceDataMap(current, ServerCfg::instance()->isConnectDeviceOfRemoteZelServer());
    std::vector<INTER_ST::DevicePortData> list;
    for (const auto &entry : current) {
        // A port whose search has not found its devices yet is not a device yet.
        if (entry.second.linkType != INTER_ST::LinkType_Unknown && !entry.second.cascadeDatas.empty())
            list.push_back(entry.second);
    }
    // Returning here leaves m_toldList and the label as they were, because the client was told
    // nothing.
    if (list.empty())
        return;
    // Only m_toldList moves. m_pushedList keeps the state of the last general push, so the next
    // autoPush__DeviceListToClient still sees what the other clients lack.
    m_toldList = current;
    if (m_pushLabel > kLabelWrap)
        m_pushLabel = 0;
    auto push = std::make_shared<INTER_ST::AutoPushChangeDeviceList_Response>();
    push->packagekey_ = clientKey;
    push->proxyLabelNo = ++m_pushLabel;
    push->errorCode.packageResult = 0;
    push->errorCode.commResult = 1;
    push->errorCode.ackResult = 0;
    push->deviceList = list;
    ZEL_LOG_INFO("device list of %zu ports pushed to the client that logged in:%s", list.size(), clientKey.c_str());
    services->responseToClient(push, std::string());
}

void DeviceListResponder::answerAllPending()
{
    // A predicate that is always false holds nothing back, so even a reconnect of all devices that
    // is still running gets its answer.
    const auto pending =
        DeviceBookServices::get()->takePendingFindRequests([](const FindDeviceRequestData &) { return false; });
    for (const FindDeviceRequestData &record : pending)
        response__DeviceListToClient(record);
}

void DeviceListResponder::reconnectOnePortByServerUI(const std::string &port)
{
    const auto services = DeviceBookServices::get();
    FindDeviceRequestData record;
    record.clientKey = UI_CONNECT_DEVICE_CLIENT_KEY;
    record.m_enumConnectType = 0;
    record.deviceKey = services->getDeviceKeyByPortName(port);
    if (services->isExistDeviceObj(port)) {
        // Appended first, so the record is already pending when the core begins the search.
        services->appendPendingFindRequest(record);
        DeviceFindCore::instance()->reConnectOnePort_Core(record);
    } else {
        services->reconnectRemoteDevice(record.deviceKey);
    }
}

void DeviceListResponder::reconnectAllPortByServerUI()
{
    FindDeviceRequestData record;
    record.clientKey = UI_CONNECT_DEVICE_CLIENT_KEY;
    record.m_enumConnectType = 1;
    DeviceBookServices::get()->appendPendingFindRequest(record);
    DeviceFindCore::instance()->reConnectAllPort(record);
}
