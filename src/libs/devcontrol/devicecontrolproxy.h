#pragma once

#include "devcontrol_global.h"

class IZelServerBaseProxy;

namespace DevControl {

// The one road from the controllers (and the adapters that create them) to the
// device-access server's proxy. By default it is the relay client's process-wide
// instance, created on first use; tests point it at a fake before any controller is
// made. Not owned here. GUI thread.
DEVCONTROL_EXPORT IZelServerBaseProxy *serverProxy();

// Replaces the proxy serverProxy() gives out; null goes back to the relay client.
// Ownership is not transferred: the caller keeps the proxy alive while it is set.
DEVCONTROL_EXPORT void setServerProxy(IZelServerBaseProxy *proxy);

// Sets a proxy for the life of one scope (a test) and restores the previous one.
class DEVCONTROL_EXPORT ScopedServerProxy
{
public:
    explicit ScopedServerProxy(IZelServerBaseProxy *proxy);
    ~ScopedServerProxy();
    ScopedServerProxy(const ScopedServerProxy &) = delete;
    ScopedServerProxy &operator=(const ScopedServerProxy &) = delete;

private:
    IZelServerBaseProxy *m_previous;
};

} // namespace DevControl
