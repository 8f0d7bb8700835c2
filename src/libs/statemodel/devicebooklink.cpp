#include "devicebooklink.h"

#include <devicebook.h>

namespace StateModel {

DeviceBookLink *DeviceBookLink::instance()
{
    static DeviceBookLink *link = new DeviceBookLink;
    return link;
}

DeviceBookLink::DeviceBookLink()
{
    connect(DeviceBook::getInstance(), &DeviceBook::signals_completeConnectAllController, this,
            &DeviceManagerLink::signals_completeConnectAllController);
    connect(DeviceBook::getInstance(), &DeviceBook::signals_serverStatusChanged, this,
            &DeviceManagerLink::signals_serverStatusChanged);
}

int DeviceBookLink::serverProblem(QString *detail) const
{
    return int(DeviceBook::getInstance()->serverProblem(detail));
}

bool DeviceBookLink::portHeldElsewhere() const
{
    return DeviceBook::getInstance()->portHeldElsewhere();
}

void DeviceBookLink::setProxyServerPath(const QString &path)
{
    DeviceBook::getInstance()->setProxyServerPath(path);
}

void DeviceBookLink::setNeedTogetModeIdList(const QList<int> &modelIds)
{
    DeviceBook::getInstance()->setNeedTogetModeIdList(modelIds);
}

bool DeviceBookLink::initProcess()
{
    return DeviceBook::getInstance()->initProcess();
}

bool DeviceBookLink::initServer()
{
    return DeviceBook::getInstance()->initServer();
}

bool DeviceBookLink::connectController()
{
    return DeviceBook::getInstance()->connectController();
}

bool DeviceBookLink::reconnectdev(bool evenWhileOneIsUnderWay)
{
    return DeviceBook::getInstance()->reconnectdev(evenWhileOneIsUnderWay);
}

void DeviceBookLink::closeServer()
{
    DeviceBook::getInstance()->closeServer();
}

void DeviceBookLink::disconnetServer()
{
    DeviceBook::getInstance()->disconnetServer();
}

void DeviceBookLink::releaseProxyInstance()
{
    DeviceBook::getInstance()->releaseProxyInstance();
}

QList<STDevBaseInfo> DeviceBookLink::getAllConnectedDevices()
{
    return DeviceBook::getInstance()->getAllConnectedDevices();
}

} // namespace StateModel
