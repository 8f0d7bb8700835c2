/*
 * Gives out the overriding proxy if one is set and the client's shared instance otherwise.
 */
#include "devicecontrolproxy.h"

#include <instancelinuxserver.h>

#include <atomic>

namespace DevControl {

namespace {
std::atomic<IZelServerBaseProxy *> g_override{nullptr};
}

IZelServerBaseProxy *serverProxy()
{
    if (IZelServerBaseProxy *proxy = g_override.load())
        return proxy;
    return VYPROXY_LINUX_CLIENT::InstanceLinuxServer::getInstance();
}

void setServerProxy(IZelServerBaseProxy *proxy)
{
    g_override.store(proxy);
}

// Saves the raw override, possibly null, before replacing it. Nested scopes must therefore end in
// reverse order.
ScopedServerProxy::ScopedServerProxy(IZelServerBaseProxy *proxy)
    : m_previous(g_override.load())
{
    setServerProxy(proxy);
}

ScopedServerProxy::~ScopedServerProxy()
{
    setServerProxy(m_previous);
}

} // namespace DevControl
