#pragma once

#include "vyproxylinuxclient_global.h"

#include <QObject>
#include <QString>

#include <memory>

class IZelServerBaseProxy;
class ZelServerMessageProxy;

namespace VYPROXY_LINUX_CLIENT {

// The factory of the desktop process's one proxy: the relay client, created and
// initialised on the first getInstance and kept until deleteInstance.
// Ownership: the factory alone holds the proxy; callers keep the raw pointer, which
// stays valid until deleteInstance. Threads: no lock; the first call comes from the GUI
// thread before any other thread may call.
class VYPROXYLINUXCLIENT_EXPORT InstanceLinuxServer : public QObject
{
    Q_OBJECT
public:
    explicit InstanceLinuxServer(QObject *parent = nullptr);
    ~InstanceLinuxServer() override;

    static IZelServerBaseProxy *getInstance();
    static void deleteInstance();
    // False, and no proxy made, when none exists.
    static bool makeDeviceExclusive(const QString &deviceKey, const int &value, bool &flag);
    // The stored proxy, or null; never creates one.
    static IZelServerBaseProxy *currentInstance();

private:
    static std::shared_ptr<ZelServerMessageProxy> m_pInstance;
};

} // namespace VYPROXY_LINUX_CLIENT
