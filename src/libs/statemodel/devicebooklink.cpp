/*
 * Passes the registry's calls on to the DeviceBook in use and republishes two of its signals as
 * the link's own. Each forwarder goes through book(), which fetches the current manager and
 * connects its signals the first time it sees that manager. A manager made after the old one was
 * deleted is therefore wired by the next call, whichever it is.
 */
#include "devicebooklink.h"

#include <devicebook.h>

namespace StateModel {

DeviceBookLink *DeviceBookLink::instance()
{
    static DeviceBookLink *link = new DeviceBookLink;
    // Run on each access, not just at creation, so that a manager made since the last access is
    // connected before the caller uses the link.
    link->book();
    return link;
}

DeviceBookLink::DeviceBookLink() = default;

DeviceBook *DeviceBookLink::book() const
{
    // The device manager may be deleted and made anew (DeviceBook::deleteInstance): the
    // lists of the one in use are those republished, never only the first one's.
    DeviceBook *current = DeviceBook::getInstance();
    // The QPointer turns null when its manager is deleted, so a new manager is noticed even at the
    // old address, while an unchanged one is never connected twice.
    if (m_wired != current) {
        m_wired = current;
        auto *self = const_cast<DeviceBookLink *>(this);
        connect(current, &DeviceBook::signals_completeConnectAllController, self,
                &DeviceManagerLink::signals_completeConnectAllController);
        connect(current, &DeviceBook::signals_serverStatusChanged, self,
                &DeviceManagerLink::signals_serverStatusChanged);
    }
    return current;
}

int DeviceBookLink::serverProblem(QString *detail) const
{
    return int(book()->serverProblem(detail));
}

bool DeviceBookLink::portHeldElsewhere() const
{
    return book()->portHeldElsewhere();
}

void DeviceBookLink::setProxyServerPath(const QString &path)
{
    book()->setProxyServerPath(path);
}

void DeviceBookLink::setNeedTogetModeIdList(const QList<int> &modelIds)
{
    book()->setNeedTogetModeIdList(modelIds);
}

bool DeviceBookLink::initProcess()
{
    return book()->initProcess();
}

bool DeviceBookLink::initServer()
{
    return book()->initServer();
}

bool DeviceBookLink::connectController()
{
    return book()->connectController();
}

bool DeviceBookLink::reconnectdev(bool evenWhileOneIsUnderWay)
{
    return book()->reconnectdev(evenWhileOneIsUnderWay);
}

void DeviceBookLink::closeServer()
{
    book()->closeServer();
}

void DeviceBookLink::disconnetServer()
{
    book()->disconnetServer();
}

void DeviceBookLink::releaseProxyInstance()
{
    book()->releaseProxyInstance();
}

QList<STDevBaseInfo> DeviceBookLink::getAllConnectedDevices()
{
    return book()->getAllConnectedDevices();
}

} // namespace StateModel
