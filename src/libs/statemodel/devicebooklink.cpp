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
    qRegisterMetaType<STDevBaseInfo>("STDevBaseInfo");
    qRegisterMetaType<QList<STDevBaseInfo>>("QList<STDevBaseInfo>");
    connect(DeviceBook::getInstance(), &DeviceBook::signals_completeConnectAllController, this,
            [this](QList<STDevBaseInfo> list) {
                QList<ConnectedDevice> devices;
                for (STDevBaseInfo &entry : list)
                    devices.append(toConnectedDevice(entry));
                emit signals_completeConnectAllController(devices);
            });
}

ConnectedDevice DeviceBookLink::toConnectedDevice(STDevBaseInfo &entry)
{
    ConnectedDevice device;
    device.modelId = entry.getDevModelID();
    device.commPortName = entry.getCommPortName();
    device.linkPortDescName = entry.getLinkPortDescName();
    device.connectId = entry.getConnectID();
    device.portCount = entry.getPortCount();
    device.devIndex = entry.getDevIndex();
    device.ethernet = entry.getBEthenetController();
    device.online = entry.getIsOnlineState();
    return device;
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

bool DeviceBookLink::reconnectdev()
{
    return DeviceBook::getInstance()->reconnectdev();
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

QList<ConnectedDevice> DeviceBookLink::getAllConnectedDevices()
{
    QList<ConnectedDevice> devices;
    QList<STDevBaseInfo> list = DeviceBook::getInstance()->getAllConnectedDevices();
    for (STDevBaseInfo &entry : list)
        devices.append(toConnectedDevice(entry));
    return devices;
}

} // namespace StateModel
