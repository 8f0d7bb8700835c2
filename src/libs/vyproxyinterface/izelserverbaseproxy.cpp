#include "izelserverbaseproxy.h"

#include <QDebug>

namespace {

void registerInterfaceMetaTypes()
{
    qRegisterMetaType<EventArgs>("EventArgs");
    qRegisterMetaType<NotifyRegisterEventArgs>("NotifyRegisterEventArgs");
    qRegisterMetaType<NotifyRegisterErrorEventArgs>("NotifyRegisterErrorEventArgs");
    qRegisterMetaType<ConnectEquipmentEventArgs>("ConnectEquipmentEventArgs");
    qRegisterMetaType<BeginPackageRequestEventArgs>("BeginPackageRequestEventArgs");
    qRegisterMetaType<CompletePackageRequestEventArgs>("CompletePackageRequestEventArgs");
    qRegisterMetaType<EquipmentInfo>("EquipmentInfo");
    qRegisterMetaType<PackageRequestReadData>("PackageRequestReadData");
    qRegisterMetaType<PackageBase *>("PackageBase*");
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerInterfaceMetaTypes)

IZelServerBaseProxy::IZelServerBaseProxy() = default;
IZelServerBaseProxy::~IZelServerBaseProxy() = default;

bool IZelServerBaseProxy::isRegisted() const { return m_registered.load(); }
void IZelServerBaseProxy::setRegisted(bool registered) { m_registered.store(registered); }

QString IZelServerBaseProxy::ServerVer() const
{
    std::lock_guard<std::mutex> locker(m_serverVerMutex);
    return m_serverVer;
}

void IZelServerBaseProxy::setServerVer(const QString &version)
{
    std::lock_guard<std::mutex> locker(m_serverVerMutex);
    m_serverVer = version;
}

void IZelServerBaseProxy::CallBackBroadcastBeginRequestEvent(void *sender, BeginPackageRequestEventArgs e)
{
    const BeginPackageRequestEventArgs copy(e);
    emit BroadcastBeginRequestEvent(sender, copy);
}

void IZelServerBaseProxy::CallBackBroadcastRecvedReplyEvent(void *sender, CompletePackageRequestEventArgs e)
{
    const CompletePackageRequestEventArgs copy(e);
    emit BroadcastRecvedReplyEvent(sender, copy);
}

void IZelServerBaseProxy::CallBackNotifyRegisterErrEvent(void *sender, NotifyRegisterErrorEventArgs e)
{
    emit NotifyRegisterErrEvent(sender, e);
}

void IZelServerBaseProxy::CallBackNotifyRegisterEvent(void *sender, NotifyRegisterEventArgs e)
{
    emit NotifyRegisterEvent(sender, e);
}

void IZelServerBaseProxy::CallBackNotifyUnRegisterEvent(void *sender, NotifyRegisterEventArgs e)
{
    emit NotifyUnRegisterEvent(sender, e);
}

void IZelServerBaseProxy::CallBackBeginConnectEquipment(void *sender, ConnectEquipmentEventArgs e)
{
    emit BeginConnectEquipment(sender, e);
}

void IZelServerBaseProxy::CallBackCompleteConnectEquipment(void *sender, ConnectEquipmentEventArgs e)
{
    emit CompleteConnectEquipment(sender, e);
}

void IZelServerBaseProxy::CallBackBeginConnectAllController(void *sender, EventArgs e)
{
    emit BeginConnectAllController(sender, e);
}

void IZelServerBaseProxy::CallBackSubcribeHardwareChangeEvent(void *sender, EventArgs e)
{
    emit subcribeHardwareChangeEvent(sender, e);
}

void IZelServerBaseProxy::CallBackCompleteConnectAllController(void *sender, EventArgs e)
{
    emit CompleteConnectAllController(sender, e);
}

void IZelServerBaseProxy::CallBackEquipmentChangeEvent(void *sender, EventArgs e)
{
    emit EquipmentChangeEvent(sender, e);
}

void IZelServerBaseProxy::autoReportAllEquipmentEvent(void *sender, EventArgs e)
{
    emit signal_autoReportAllEquipment(sender, e);
}

void IZelServerBaseProxy::makeDeviceExclusiveEvent(void *sender, bool result)
{
    emit signal_makeDeviceExclusive(sender, result);
}

void IZelServerBaseProxy::enableLocalServerHLHTEvent(void *sender, bool result)
{
    emit signal_enableLocalServerHLHT(sender, result);
}

void IZelServerBaseProxy::deviceAutoReportEvent(void *sender, PackageRequestReadData pack)
{
    const PackageRequestReadData copy(pack);
    emit signal_deviceAutoReport(sender, copy);
}

int IZelServerBaseProxy::getEquipmentCount() const
{
    std::lock_guard<std::recursive_mutex> locker(m_tableMutex);
    return m_equipmentTable.size();
}

QMap<QString, EquipmentInfo> IZelServerBaseProxy::equipmentTable() const
{
    std::lock_guard<std::recursive_mutex> locker(m_tableMutex);
    return m_equipmentTable;
}

void IZelServerBaseProxy::setEquipmentTable(const QMap<QString, EquipmentInfo> &table)
{
    std::lock_guard<std::recursive_mutex> locker(m_tableMutex);
    m_equipmentTable = table;
}

void IZelServerBaseProxy::clearEquipmentTable()
{
    {
        std::lock_guard<std::recursive_mutex> locker(m_tableMutex);
        m_equipmentTable.clear();
    }
    qInfo() << " [IZelServerBaseProxy] clearEquipmentTable ok!!!";
}

bool IZelServerBaseProxy::equipmentTableValue(const QString &deviceKey, EquipmentInfo &out) const
{
    std::lock_guard<std::recursive_mutex> locker(m_tableMutex);
    const auto it = m_equipmentTable.constFind(deviceKey);
    if (it == m_equipmentTable.constEnd())
        return false;
    out = it.value();
    return true;
}

void IZelServerBaseProxy::updateEquipmentTableValue(const EquipmentInfo &info)
{
    std::lock_guard<std::recursive_mutex> locker(m_tableMutex);
    if (info.getDeviceCount() == 0)
        m_equipmentTable.remove(info.getDeviceKey());
    else
        m_equipmentTable.insert(info.getDeviceKey(), info);
}

QString IZelServerBaseProxy::getEquipmentLinkPortDesc(const QString &deviceKey) const
{
    std::lock_guard<std::recursive_mutex> locker(m_tableMutex);
    return m_equipmentTable.value(deviceKey).getLinkPortDesc();
}
