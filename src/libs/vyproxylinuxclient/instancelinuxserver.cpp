/*
 * Keeps one process-wide relay proxy in a static shared pointer, which the static calls share and
 * test for null before use.
 */
#include "instancelinuxserver.h"

#include "zelservermessageproxy.h"

namespace VYPROXY_LINUX_CLIENT {

std::shared_ptr<ZelServerMessageProxy> InstanceLinuxServer::m_pInstance;

InstanceLinuxServer::InstanceLinuxServer(QObject *parent)
    : QObject(parent)
{
}

InstanceLinuxServer::~InstanceLinuxServer()
{
    // The proxy is shared by the whole class, so destroying any one object of it releases the
    // proxy for all callers.
    deleteInstance();
}

IZelServerBaseProxy *InstanceLinuxServer::getInstance()
{
    if (!m_pInstance) {
        // The shared owner comes first: initHandle hands the reply handler a weak
        // reference to the proxy.
        m_pInstance = std::make_shared<ZelServerMessageProxy>();
        m_pInstance->initHandle();
    }
    return m_pInstance.get();
}

void InstanceLinuxServer::deleteInstance()
{
    if (!m_pInstance)
        return;
    // Emptying m_pInstance before the release lets currentInstance report null while the proxy is
    // being destroyed.
    std::shared_ptr<ZelServerMessageProxy> released;
    released.swap(m_pInstance);
    released.reset();
}

bool InstanceLinuxServer::makeDeviceExclusive(const QString &deviceKey, const int &value, bool &flag)
{
    if (!m_pInstance)
        return false;
    return m_pInstance->makeDeviceExclusive(deviceKey, value, flag);
}

IZelServerBaseProxy *InstanceLinuxServer::currentInstance()
{
    return m_pInstance.get();
}

} // namespace VYPROXY_LINUX_CLIENT
