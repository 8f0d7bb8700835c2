#include "checkthriftconnection.h"

#include "tcpconnectionclient.h"
#include "zellog.h"

#include <chrono>

CheckThriftConnection *CheckThriftConnection::instance()
{
    static CheckThriftConnection *checker = new CheckThriftConnection;
    return checker;
}

bool CheckThriftConnection::init()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_thread.joinable())
        return true;
    m_exit = false;
    m_thread = std::thread(&CheckThriftConnection::run, this);
    ZEL_LOG_INFO("CheckThriftConnection is start ok!");
    return true;
}

void CheckThriftConnection::unInit()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_exit = true;
        m_listenOk = false;
        thread.swap(m_thread);
    }
    m_cond.notify_all();
    ZEL_LOG_INFO("CheckThriftConnection Thread runningStatus:%d ", thread.joinable());
    if (thread.joinable())
        thread.join();
    ZEL_LOG_INFO("CheckThriftConnection unInit ok!");
}

bool CheckThriftConnection::isListening() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_listenOk;
}

bool CheckThriftConnection::isStarted() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_thread.joinable();
}

void CheckThriftConnection::initThriftListen()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_listenOk)
            return;
    }
    if (!TCPConnectionClient::instance()->init())
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listenOk = true;
    m_exit = true;
    ZEL_LOG_INFO(" init thrift ok!");
}

void CheckThriftConnection::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_exit) {
        lock.unlock();
        initThriftListen();
        lock.lock();
        if (m_exit)
            break;
        m_cond.wait_for(lock, std::chrono::milliseconds(kRetryIntervalMs), [this] { return m_exit; });
    }
    ZEL_LOG_INFO("CheckThriftConnection thread exit!");
}
