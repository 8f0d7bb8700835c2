#include "checkdeviceconnection.h"

#include "devicebookservices.h"
#include "devicefindcore.h"
#include "internal/pollwaiter.h"
#include "servercfg.h"
#include "zel_tools.h"
#include "zellog.h"

#include <algorithm>

CheckDeviceConnection::CheckDeviceConnection(uint64_t cyclePeriodMs, uint64_t pauseAfterTimedOutMs)
    : m_cyclePeriodMs(cyclePeriodMs), m_pauseMs(pauseAfterTimedOutMs), m_waiter(std::make_unique<PollWaiter>())
{
}

CheckDeviceConnection::~CheckDeviceConnection()
{
    unInit();
}

CheckDeviceConnection *CheckDeviceConnection::instance()
{
    static CheckDeviceConnection *heartbeat = new CheckDeviceConnection;
    return heartbeat;
}

bool CheckDeviceConnection::init()
{
    m_onlineIntervalMs = ServerCfg::instance()->getDevOnLineCheckInterval();
    m_maxCheckCount = ServerCfg::instance()->getDevConnectCheckCount();
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (!m_thread.joinable())
        m_thread = std::thread(&CheckDeviceConnection::CheckDevConnectionFunc, this);
    ZEL_LOG_INFO("CheckDeviceConnection is start ok!");
    return true;
}

void CheckDeviceConnection::unInit()
{
    m_waiter->stop();
    std::lock_guard<std::mutex> lock(m_threadMutex);
    ZEL_LOG_DEBUG("CheckDeviceConnection Thread runningStatus:%d ", m_thread.joinable() ? 1 : 0);
    if (m_thread.joinable()) {
        m_thread.join();
        ZEL_LOG_INFO("CheckDevConnection unInit ok!\n");
    }
}

void CheckDeviceConnection::CheckDevConnectionFunc()
{
    while (!m_waiter->isStopped()) {
        subRun();
        if (!m_waiter->waitFor(m_cyclePeriodMs))
            break;
    }
    ZEL_LOG_INFO("CheckDeviceConnection thread exit!");
}

void CheckDeviceConnection::subRun()
{
    const auto services = DeviceBookServices::get();
    for (const DeviceBookPort &entry : services->getLocalDeviceLinkPortVector()) {
        if (m_waiter->isStopped())
            return;
        DeviceBookHeartbeat data;
        if (!services->getDeviceHeartbeatData(entry.linkPortDesc, data)) {
            ZEL_LOG_ERROR("getDeviceHeartbeatData error ,linkPortDesc=%s!", entry.linkPortDesc.c_str());
            continue;
        }
        ZEL_LOG_DEBUG("para:%s", data.get_MemberVariableString().c_str());
        if (!data.isCheckDeviceConnetion)
            continue;
        const uint64_t timeout = std::max<uint64_t>(m_onlineIntervalMs, data.curTimeOut);
        const uint64_t now = ZEL_TOOLS::getCurMillisecond();
        const uint64_t elapsed = now - data.lastReplyTime;
        if (elapsed <= timeout)
            continue;
        ZEL_LOG_INFO("check..., start zelserver and device heartbeat check .....,LinkPortDesc :%s,LastReplyTm :%llu,"
                     "curTime :%llu,DevInterval :%llu, MaxTimeOut : %llu,TryCheckConnectCount : %llu, "
                     "MaxTryCheckConnectCount : %llu",
                     data.linkPortDesc.c_str(), static_cast<unsigned long long>(data.lastReplyTime),
                     static_cast<unsigned long long>(now), static_cast<unsigned long long>(elapsed),
                     static_cast<unsigned long long>(timeout),
                     static_cast<unsigned long long>(data.nAlreadyTryCheckDeviceTimes),
                     static_cast<unsigned long long>(m_maxCheckCount.load()));
        auto event = std::make_shared<DeviceChangeMsgData>();
        event->linkPortDesc = data.linkPortDesc;
        event->m_emLinkType = data.linkType;
        if (data.nAlreadyTryCheckDeviceTimes < m_maxCheckCount) {
            ZEL_LOG_INFO("checkDeiviceConnect portname:%s recvData timeout, check One Port Availability......!",
                         data.linkPortDesc.c_str());
            services->setAlreadyTryCheckDeviceTimes(data.linkPortDesc, data.nAlreadyTryCheckDeviceTimes + 1);
            services->setLastResponseTime(data.linkPortDesc);
            event->m_emDevPortChangeType = CHECKCONNECT;
            event->m_findDevRst.clientKey = CHECK_DEVCONNECT_CLIENT_KEY;
            event->m_findDevRst.m_enumConnectType = -1;
        } else {
            ZEL_LOG_WARN("checkDeiviceConnect failed, will destroy device ! linkPortDesc:%s", data.linkPortDesc.c_str());
            event->m_emDevPortChangeType = REMOVEONE;
        }
        DeviceFindCore::instance()->onDealDeviceChange(event);
        // The pause lets the check go out before the next device is looked at; a stop
        // ends it early.
        if (!m_waiter->waitFor(m_pauseMs))
            return;
    }
}
