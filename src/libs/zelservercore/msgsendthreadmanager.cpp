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
    std::lock_guard<std::mutex> lock(m_mutex);
    const DevicePtr target = device.lock();
    if (!target)
        return kNoDevice;
    const auto it = m_threads.find(target->m_strLinkPortDesc);
    if (it == m_threads.end())
        return kNoThread;
    if (!it->second)
        return kNoDevice;
    return it->second->addSendList(type, std::move(message), device, priority);
}

bool MsgSendThreadManager::destroyMsgSendThread(const std::string &linkPortDesc)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_threads.find(linkPortDesc);
    if (it == m_threads.end())
        return false;
    if (it->second)
        it->second->unInit();
    m_threads.erase(it);
    return true;
}

void MsgSendThreadManager::clearAllSendMsgThread()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto &entry : m_threads)
        if (entry.second)
            entry.second->unInit();
    m_threads.clear();
}

void MsgSendThreadManager::clearClientAllRequstMsg(const std::string &clientKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto &entry : m_threads)
        if (entry.second)
            entry.second->clearCurClientAllMsg(clientKey);
}

void MsgSendThreadManager::clearClientPortRequestMsg(const std::string &clientKey, const std::string &linkPortDesc)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_threads.find(linkPortDesc);
    if (it == m_threads.end() || !it->second) {
        ZEL_LOG_ERROR("clearClientPortRequstMsg error, linkPort is [%s] ", linkPortDesc.c_str());
        return;
    }
    it->second->clearCurClientAllMsg(clientKey);
}

int MsgSendThreadManager::setSpecialPackageFlag(const std::string &linkPortDesc, INTER_ST::InterProtoBasePtr message)
{
    if (!message)
        return kNoDevice;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_threads.find(linkPortDesc);
    if (it == m_threads.end())
        return kNoThread;
    if (!it->second)
        return kNoDevice;
    return it->second->setSpecialPackageFlag(std::move(message));
}

bool MsgSendThreadManager::isEnablePort(const std::string &linkPortDesc, const std::string &clientKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_threads.find(linkPortDesc);
    if (it == m_threads.end() || !it->second)
        return false;
    if (!it->second->isSpecialMode())
        return true;
    return it->second->specialModeClient() == clientKey;
}

bool MsgSendThreadManager::test_AutoPush(const std::string &linkPortDesc, const std::string &bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_threads.find(linkPortDesc);
    if (it == m_threads.end() || !it->second)
        return false;
    return it->second->test_autoReport(bytes);
}

std::shared_ptr<MsgSendThread> MsgSendThreadManager::findThread(const std::string &linkPortDesc)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_threads.find(linkPortDesc);
    return it == m_threads.end() ? nullptr : it->second;
}
