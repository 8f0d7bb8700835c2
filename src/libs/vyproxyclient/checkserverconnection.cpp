#include "checkserverconnection.h"

#include "internal/serverconnectionmanager.h"
#include "vyproxytools.h"
#include "zelservermessageproxy.h"

#include <QDebug>

#include <chrono>

CheckServerConnection *CheckServerConnection::m_pCheckServerConnection = nullptr;

CheckServerConnection *CheckServerConnection::instance()
{
    static std::once_flag once;
    std::call_once(once, [] { m_pCheckServerConnection = new CheckServerConnection(); });
    return m_pCheckServerConnection;
}

bool CheckServerConnection::init(std::weak_ptr<ZelServerMessageProxy> relayClient)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_thread)
        return false;
    m_relayClient = std::move(relayClient);
    m_interval = 10000;
    m_stop = false;
    m_thread = std::make_shared<std::thread>(&CheckServerConnection::CheckServerConnectionFunc, this);
    qInfo() << "CheckServerConnection is start ok!";
    return true;
}

void CheckServerConnection::unInit()
{
    std::shared_ptr<std::thread> thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_wake.notify_all();
        thread.swap(m_thread);
    }
    if (thread) {
        qInfo("CheckServerConnection Thread runningStatus:%d ", thread->joinable() ? 1 : 0);
        if (thread->joinable())
            thread->join();
    }
    qInfo() << "CheckDevConnection unInit ok!\n";
}

void CheckServerConnection::CheckServerConnectionFunc()
{
    while (!m_stop) {
        subRun();
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_stop)
            break;
        m_wake.wait_for(lock, std::chrono::milliseconds(5000), [this] { return m_stop.load(); });
    }
    qInfo() << "CheckServerConnection thread exit!";
}

void CheckServerConnection::subRun()
{
    auto *manager = ServerConnectionManager::instance();
    for (const auto &entry : manager->getServerConnectionMap()) {
        if (m_stop)
            return;
        if (entry.first.empty())
            continue;
        ServerConnectionHeartBeat record;
        if (!manager->getServerHeartbeatPara(entry.first, record))
            continue;
        if (static_cast<std::uint64_t>(VyProxyTools::getCurMillisecond() - record.m_lastContact) <= m_interval)
            continue;
        manager->updateServerConnLastTimeByKey(entry.first);
        if (const auto relay = m_relayClient.lock()) {
            qInfo() << " ----------heartBeat sendHandShake request ------- connectionKey is  : " << entry.first.c_str();
            relay->sendPingCmd(entry.first);
        }
    }
}
