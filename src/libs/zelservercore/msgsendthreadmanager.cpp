#include "msgsendthreadmanager.h"

#include "msgsendthread.h"
#include "zellog.h"

bool MsgSendThreadManager::createMsgSendThread(const std::string &linkPortDesc)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_threads.count(linkPortDesc) > 0) {
        ZEL_LOG_WARN("already exist strLinkPortDesc :%s", linkPortDesc.c_str());
        return false;
    }
    auto thread = std::make_shared<MsgSendThread>(linkPortDesc);
    if (!thread->init()) {
        ZEL_LOG_ERROR("msgSendThread->init() error,port:%s", linkPortDesc.c_str());
        thread->unInit();
        return false;
    }
    m_threads.emplace(linkPortDesc, thread);
    return true;
}

int MsgSendThreadManager::addSendList(INTER_ST::MSGType type, INTER_ST::InterProtoBasePtr message,
                                      std::weak_ptr<DeviceBase> device, em_Msg_Priority priority)
{
    const DevicePtr target = device.lock();
    if (!target)
        return kNoDevice;
    std::shared_ptr<MsgSendThread> thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_threads.find(target->m_strLinkPortDesc);
        if (it == m_threads.end())
            return kNoThread;
        thread = it->second;
    }
    if (!thread)
        return kNoDevice;
    return thread->addSendList(type, std::move(message), device, priority);
}

// A port being shut down may wait for its request in execution, and that request may
// hang in its link: the thread leaves the map under the mutex and is shut down outside
// it, so that one stuck port never holds up the requests of the others.
bool MsgSendThreadManager::destroyMsgSendThread(const std::string &linkPortDesc)
{
    std::shared_ptr<MsgSendThread> thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_threads.find(linkPortDesc);
        if (it == m_threads.end())
            return false;
        thread = std::move(it->second);
        m_threads.erase(it);
    }
    if (thread)
        thread->unInit();
    return true;
}

void MsgSendThreadManager::clearAllSendMsgThread()
{
    std::map<std::string, std::shared_ptr<MsgSendThread>> threads;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        threads.swap(m_threads);
    }
    for (auto &entry : threads)
        if (entry.second)
            entry.second->unInit();
}

void MsgSendThreadManager::clearClientAllRequstMsg(const std::string &clientKey)
{
    // Cancelling a request in execution waits for its port: never under the mutex.
    for (const auto &thread : allThreads())
        thread->clearCurClientAllMsg(clientKey);
}

void MsgSendThreadManager::clearClientPortRequestMsg(const std::string &clientKey, const std::string &linkPortDesc)
{
    const auto thread = findThread(linkPortDesc);
    if (!thread) {
        ZEL_LOG_ERROR("clearClientPortRequstMsg error, linkPort is [%s] ", linkPortDesc.c_str());
        return;
    }
    thread->clearCurClientAllMsg(clientKey);
}

int MsgSendThreadManager::setSpecialPackageFlag(const std::string &linkPortDesc, INTER_ST::InterProtoBasePtr message)
{
    if (!message)
        return kNoDevice;
    std::shared_ptr<MsgSendThread> thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_threads.find(linkPortDesc);
        if (it == m_threads.end())
            return kNoThread;
        thread = it->second;
    }
    if (!thread)
        return kNoDevice;
    return thread->setSpecialPackageFlag(std::move(message));
}

void MsgSendThreadManager::endClientSpecialMode(const std::string &clientKey)
{
    for (const auto &thread : allThreads())
        thread->endSpecialModeOf(clientKey);
}

bool MsgSendThreadManager::endSpecialModeStartedBy(const std::string &linkPortDesc, const std::string &clientKey,
                                                   uint64_t label)
{
    const auto thread = findThread(linkPortDesc);
    return thread && thread->endSpecialModeStartedBy(clientKey, label);
}

bool MsgSendThreadManager::isEnablePort(const std::string &linkPortDesc, const std::string &clientKey)
{
    const auto thread = findThread(linkPortDesc);
    if (!thread)
        return false;
    if (!thread->isSpecialMode())
        return true;
    return thread->specialModeClient() == clientKey;
}

bool MsgSendThreadManager::test_AutoPush(const std::string &linkPortDesc, const std::string &bytes)
{
    // The report test takes the port's transfer lock.
    const auto thread = findThread(linkPortDesc);
    return thread && thread->test_autoReport(bytes);
}

std::shared_ptr<MsgSendThread> MsgSendThreadManager::findThread(const std::string &linkPortDesc)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_threads.find(linkPortDesc);
    return it == m_threads.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<MsgSendThread>> MsgSendThreadManager::allThreads()
{
    std::vector<std::shared_ptr<MsgSendThread>> threads;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto &entry : m_threads)
        if (entry.second)
            threads.push_back(entry.second);
    return threads;
}
