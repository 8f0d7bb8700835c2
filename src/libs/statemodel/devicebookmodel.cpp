// The registry's device map and its link to the device manager.
#include "devicebookmodel.h"

#include "devicecontroldatamodel.h"
#include "devicebooklink.h"
#include "internal/devicebookmodel_p.h"
#include "resultmodel.h"
#include "scenesdatamodel.h"

#include <devicecapabilitycollection.h>

#include <QDebug>
#include <QThread>

namespace StateModel {

// Counts the empty device lists taken in by slot_connectDeviceList(). Once it stands at seven, the
// next list with devices is compared with the registry instead of rebuilding it, and the count
// restarts.
int DeviceBookModelPrivate::m_nEmptyDeviceListCount = 0;

DeviceManagerLink::~DeviceManagerLink() = default;

DeviceBookModelPrivate::DeviceBookModelPrivate(DeviceBookModel *owner)
    : q(owner)
{
    initNocfgMap();
}

namespace {
// Created when the library is loaded, before the application object exists.
DeviceBookModel *const g_registry = DeviceBookModel::getInstance();
} // namespace

DeviceBookModel *DeviceBookModel::getInstance()
{
    static DeviceBookModel *instance = new DeviceBookModel;
    return instance;
}

DeviceBookModel::DeviceBookModel()
{
    // Qt looks argument types up by name when it queues a call, so these names must match the
    // spelling used in the signal and slot signatures.
    qRegisterMetaType<STDevBaseInfo>("STDevBaseInfo");
    qRegisterMetaType<QList<STDevBaseInfo>>("QList<STDevBaseInfo>");
    qRegisterMetaType<DeviceBaseInfo>("StateModel::DeviceBaseInfo");
    qRegisterMetaType<QList<DeviceBaseInfo>>("QList<StateModel::DeviceBaseInfo>");
    d = new DeviceBookModelPrivate(this);
}

// Drops every connection from the old link to the registry but does not connect the new one: that
// waits for wireDeviceList(), so no device list arrives before initServer() or
// initServerNoConnected() has run.
void DeviceBookModel::setDeviceManagerLink(DeviceManagerLink *link)
{
    if (d->m_link)
        disconnect(d->m_link, nullptr, this, nullptr);
    d->m_link = link;
    d->m_linkChosen = true;
}

DeviceManagerLink *DeviceBookModel::deviceManagerLink() const
{
    // The flag decides, not the pointer: a null link set on purpose stays null and is not replaced
    // by the default, which is why callers test the result.
    if (!d->m_linkChosen) {
        // The process-wide device manager, unless a link was set; made on first use,
        // in the GUI thread, never at library load.
        d->m_link = DeviceBookLink::instance();
        d->m_linkChosen = true;
    }
    return d->m_link;
}

void DeviceBookModel::addDevice(const DeviceBaseInfo &dev)
{
    // QMap::insert() on an existing key replaces the value but keeps the old key object; removing
    // first renews both.
    d->m_DeviceDataMap.remove(dev);
    d->m_DeviceDataMap.insert(dev, dev);
    addDeviceData(dev);
}

// Touches the device map only; the device's group and its entry in the group map stay as they are.
void DeviceBookModel::delDevice(const DeviceBaseInfo &dev)
{
    d->m_DeviceDataMap.remove(dev);
}

bool DeviceBookModel::contains(const DeviceBaseInfo &dev) const
{
    return d->m_DeviceDataMap.contains(dev);
}

int DeviceBookModel::getFristDeviceBaseInfo(DeviceBaseInfo &out) const
{
    if (d->m_DeviceDataMap.isEmpty())
        return -1;
    out = d->m_DeviceDataMap.first();
    return 0;
}

// dev is both the key looked up and the result: on a match the whole stored value overwrites it,
// and on -1 it is unchanged.
int DeviceBookModel::getDeviceBaseInfo(DeviceBaseInfo &dev) const
{
    auto it = d->m_DeviceDataMap.constFind(dev);
    if (it == d->m_DeviceDataMap.cend())
        return -1;
    dev = it.value();
    return 0;
}

int DeviceBookModel::updateDeviceBaseInfo(DeviceBaseInfo &dev)
{
    auto it = d->m_DeviceDataMap.find(dev);
    if (it == d->m_DeviceDataMap.end())
        return -1;
    // Only the value is replaced. The key object in the map keeps the fields it was inserted with,
    // so getAllDeviceBaseList(), which reads values, sees the update, while keys() does not.
    it.value() = dev;
    return 0;
}

QList<DeviceBaseInfo> DeviceBookModel::getAllDeviceBaseList() const
{
    return d->m_DeviceDataMap.values();
}

void DeviceBookModel::clearDevice()
{
    DeviceControlDataModel::getInstance()->clearDeviceControlData();
    ScenesDataModel::getInstance()->clearAllPresetData();
    d->m_DeviceDataMap.clear();
    forgetUnknownVersions();
}

bool DeviceBookModel::getDeviceType() const
{
    // The first device in key order answers for the whole registry, and an empty registry counts
    // as not virtual. slot_connectDeviceList() relies on both.
    return !d->m_DeviceDataMap.isEmpty() && d->m_DeviceDataMap.first().getIsVirtualDevice();
}

bool DeviceBookModel::loadXmlConfig(const QString &folder)
{
    qDebug() << "loadXmlConfig strXmlPathName" << folder;
    DeviceCapabilityCollection::getInstance()->loadDevicesFromXML(folder);
    // convert() takes device names and protocol versions from this copy, so a device list handled
    // before the descriptions are loaded yields devices without either.
    d->m_deviceCapMap = DeviceCapabilityCollection::getInstance()->getDeviceCapMap();
    emit signal_loadXmlConfigCompleted();
    return true;
}

bool DeviceBookModel::IsSupportMultipleSelectionUpdate(const DeviceBaseInfo &dev) const
{
    // Matches exact model IDs, not a range: 0x6207 and 0x6209 are supported, 0x6208 between them
    // is not.
    static const QList<int> ids = {0x6203, 0x6202, 0x6206, 0x6207, 0x620A, 0x6204, 0x6209, 0x6205};
    return ids.contains(dev.getDevModelID());
}

void DeviceBookModel::disableReadInputSourceWhenReadAllPic(bool finish)
{
    emit signal_readAllPic(finish);
}

void DeviceBookModel::setProxyServerPath(const QString &path)
{
    if (deviceManagerLink())
        deviceManagerLink()->setProxyServerPath(path);
}

void DeviceBookModel::wireDeviceList()
{
    // Disconnecting first keeps one connection per signal however often the server is started; a
    // second one would make each device list be handled twice.
    disconnect(deviceManagerLink(), &DeviceManagerLink::signals_completeConnectAllController, this,
               &DeviceBookModel::slot_connectDeviceList);
    connect(deviceManagerLink(), &DeviceManagerLink::signals_completeConnectAllController, this,
            &DeviceBookModel::slot_connectDeviceList);
    disconnect(deviceManagerLink(), &DeviceManagerLink::signals_serverStatusChanged, this,
               &DeviceBookModel::signal_serverStatusChanged);
    connect(deviceManagerLink(), &DeviceManagerLink::signals_serverStatusChanged, this,
            &DeviceBookModel::signal_serverStatusChanged);
}

int DeviceBookModel::serverProblem(QString *detail) const
{
    if (!deviceManagerLink()) {
        if (detail)
            detail->clear();
        return 0;
    }
    return deviceManagerLink()->serverProblem(detail);
}

bool DeviceBookModel::initServer()
{
    // Returns the list handling to its starting state: the next list may rebuild the registry, no
    // refresh counts as running, and no announcement is owed.
    d->m_bDeviceListRefresh = true;
    d->m_bRefreshDevice = false;
    d->m_bAnnouncementPending = false;
    DeviceBookModelPrivate::m_nEmptyDeviceListCount = 0;
    if (!deviceManagerLink())
        return false;
    // Connected, and the model filter handed over, before the start, so that a list reported
    // during initProcess() already finds its receiver.
    wireDeviceList();
    deviceManagerLink()->setNeedTogetModeIdList(getFilterMoudleId());
    // The start, registration and the one reconnect of all devices.
    return deviceManagerLink()->initProcess();
}

bool DeviceBookModel::reconnectDevice(bool joinAnAskUnderWay)
{
    d->m_bDeviceListRefresh = true;
    d->m_bRefreshDevice = false;
    d->m_bAnnouncementPending = false;
    DeviceBookModelPrivate::m_nEmptyDeviceListCount = 0;
    // The two flags have opposite senses: joining a reconnect under way means not asking again
    // while one runs. The state above is reset even if nothing is asked, so the next list may
    // rebuild in either case.
    return deviceManagerLink() && deviceManagerLink()->reconnectdev(!joinAnAskUnderWay);
}

QList<QPair<DeviceBaseInfo, double>> DeviceBookModel::unknownVersionDevices() const
{
    return d->m_unknownVersions;
}

void DeviceBookModel::forgetUnknownVersions()
{
    // Without this test, listeners would be told of a change on each rebuild, even when no device
    // had been left out.
    if (d->m_unknownVersions.isEmpty())
        return;
    d->m_unknownVersions.clear();
    emit signal_unknownVersionDevicesChanged();
}

bool DeviceBookModel::connectDevice()
{
    if (!deviceManagerLink())
        return false;
    deviceManagerLink()->connectController();
    return true;
}

// Starts the server through the link's initServer() instead of initProcess(). Unlike this class's
// initServer(), it leaves a running refresh and an owed announcement in place.
void DeviceBookModel::initServerNoConnected()
{
    if (!deviceManagerLink())
        return;
    d->m_bDeviceListRefresh = true;
    DeviceBookModelPrivate::m_nEmptyDeviceListCount = 0;
    wireDeviceList();
    deviceManagerLink()->initServer();
    deviceManagerLink()->setNeedTogetModeIdList(getFilterMoudleId());
}

void DeviceBookModel::stopProxyServer()
{
    if (deviceManagerLink())
        deviceManagerLink()->closeServer();
}

void DeviceBookModel::releaseProxyInstance()
{
    if (deviceManagerLink())
        deviceManagerLink()->releaseProxyInstance();
}

bool DeviceBookModel::isConnectedDevice() const
{
    // This is the rebuild flag: true from a start or reconnect until a list has been taken in, and
    // true again after a list that came up empty because a serial port was held.
    return d->m_bDeviceListRefresh;
}

// Builds a registry device from a manager entry. Name and protocol version come from the
// capability descriptions, not from the entry, and keep their defaults if no description fits the
// model. Without withOnline the online state keeps its default too.
DeviceBaseInfo DeviceBookModel::convert(STDevBaseInfo &entry, bool withOnline) const
{
    DeviceBaseInfo dev;
    dev.setDevModelID(entry.getDevModelID());
    dev.setCommPortName(entry.getCommPortName());
    dev.setLinkPortDescName(entry.getLinkPortDescName());
    dev.setConnectID(entry.getConnectID());
    dev.setPortCount(entry.getPortCount());
    dev.setDevIndex(entry.getDevIndex());
    dev.setBEthenetController(entry.getBEthenetController());
    bool found = false;
    for (auto it = d->m_deviceCapMap.cbegin(); it != d->m_deviceCapMap.cend(); ++it) {
        if (it.key().modelId != dev.getDevModelID() || !it.value())
            continue;
        // Keeps the lowest version described for the model, whatever the map's order: with 2.0,
        // 1.1 and 2.1 the device gets 1.1 and that description's name. The found flag lets the
        // first match in without comparing it to the default version.
        if (!found || it.key().version < dev.getProtolVersion()) {
            dev.setDeviceName(it.value()->getName());
            dev.setProtolVersion(it.key().version);
            found = true;
        }
    }
    if (withOnline)
        dev.setIsOnlineState(entry.getIsOnlineState());
    return dev;
}

// Asks the link for the devices connected now and leaves the registry unchanged. The results carry
// neither a device name nor an online state.
QList<DeviceBaseInfo> DeviceBookModel::getCurrentConnectDevice()
{
    QList<DeviceBaseInfo> members;
    for (DeviceDataInfo *group : qAsConst(m_deviceDataInfoList))
        members.append(group->getDeviceData().values());
    QList<DeviceBaseInfo> result;
    if (!deviceManagerLink())
        return result;
    QList<STDevBaseInfo> connected = deviceManagerLink()->getAllConnectedDevices();
    for (STDevBaseInfo &entry : connected) {
        DeviceBaseInfo dev;
        dev.setDevModelID(entry.getDevModelID());
        dev.setCommPortName(entry.getCommPortName());
        dev.setLinkPortDescName(entry.getLinkPortDescName());
        dev.setConnectID(entry.getConnectID());
        dev.setPortCount(entry.getPortCount());
        dev.setDevIndex(entry.getDevIndex());
        // The manager's entry brings no protocol version here, so it is taken from the group
        // member with the same model, port, link port description and connect ID. A device in no
        // group keeps the default version.
        for (const DeviceBaseInfo &m : qAsConst(members)) {
            if (m.getDevModelID() == dev.getDevModelID() && m.getCommPortName() == dev.getCommPortName()
                && m.getLinkPortDescName() == dev.getLinkPortDescName() && m.getConnectID() == dev.getConnectID())
                dev.setProtolVersion(m.getProtolVersion());
        }
        result.append(dev);
    }
    return result;
}

void DeviceBookModel::slot_shutdown()
{
    if (deviceManagerLink())
        deviceManagerLink()->disconnetServer();
    // Emptied before the collection it was copied from is deleted, so that no capability entry is
    // left in the registry after its source is gone.
    d->m_deviceCapMap.clear();
    d->m_DeviceDataMap.clear();
    DeviceCapabilityCollection::deleteInstance();
}

bool DeviceBookModel::bFindDevice(QList<DeviceBaseInfo> &list, DeviceBaseInfo dev)
{
    for (const DeviceBaseInfo &entry : list) {
        // Identity here is model, port name and connect ID. Online state, version and name are
        // ignored, so a device still matches after its version was read or its state changed.
        if (entry.getDevModelID() == dev.getDevModelID() && entry.getCommPortName() == dev.getCommPortName()
            && entry.getConnectID() == dev.getConnectID())
            return true;
    }
    return false;
}

void DeviceBookModel::checkConnectDeviceStatus(QList<STDevBaseInfo> &list)
{
    QList<DeviceBaseInfo> connected;
    // The online state is not needed: for the comparison, being in the list is what makes a device
    // online.
    for (STDevBaseInfo &entry : list)
        connected.append(convert(entry, false));
    checkDeviceConnectStatus(connected);
}

// Compares the registry with the connected devices without adding or removing any. Suppose A is
// registered as online and B as offline, and the list holds B and C: B and the unregistered C are
// reported online, A offline. A registered device that stays missing is reported offline on each
// comparison, not only on the first.
void DeviceBookModel::checkDeviceConnectStatus(QList<DeviceBaseInfo> &connected)
{
    qDebug() << "DeviceBookModel::checkDeviceConnectStatus ";
    // An empty list says nothing about virtual devices, which stand in the registry without being
    // connected.
    if (getDeviceType() && connected.isEmpty()) {
        qDebug() << "DeviceBookModel::checkDeviceConnectStatus getDeviceType() && deviceBaseList.isEmpty()";
        return;
    }
    QList<DeviceBaseInfo> online;
    QList<DeviceBaseInfo> offline;
    QList<DeviceBaseInfo> snapshot = d->m_DeviceDataMap.values();
    for (DeviceBaseInfo &registered : snapshot) {
        // The loop works on copies, so each state change is made twice: in the copy that is
        // reported and in the registry's own entry.
        auto stored = d->m_DeviceDataMap.find(registered);
        if (bFindDevice(connected, registered)) {
            if (!registered.getIsOnlineState()) {
                registered.setIsOnlineState(true);
                if (stored != d->m_DeviceDataMap.end())
                    stored->setIsOnlineState(true);
                online.append(registered);
            }
        } else {
            registered.setIsOnlineState(false);
            if (stored != d->m_DeviceDataMap.end())
                stored->setIsOnlineState(false);
            offline.append(registered);
        }
    }
    // A device left out for its unknown protocol version is no news: a rebuild would only
    // leave it out again. One no longer listed is no longer told.
    QList<DeviceBaseInfo> leftOut;
    // Comparing sizes is enough to detect a change, because the loop below only erases.
    const int toldBefore = d->m_unknownVersions.size();
    for (auto it = d->m_unknownVersions.begin(); it != d->m_unknownVersions.end();) {
        if (bFindDevice(connected, it->first)) {
            leftOut.append(it->first);
            ++it;
        } else {
            it = d->m_unknownVersions.erase(it);
        }
    }
    if (d->m_unknownVersions.size() != toldBefore)
        emit signal_unknownVersionDevicesChanged();
    // What remains is neither registered nor knowingly left out: a new device. It is only reported
    // here; entering it in the registry is up to a rebuild.
    for (const DeviceBaseInfo &c : connected) {
        if (!bFindDevice(snapshot, c) && !bFindDevice(leftOut, c))
            online.append(c);
    }
    // Virtual devices missing from the list are not lost devices. Real devices found meanwhile are
    // still reported as online.
    if (getDeviceType())
        offline.clear();
    if (online.isEmpty() && offline.isEmpty()) {
        qDebug() << "DeviceBookModel::checkDeviceConnectStatus onlineDevice count = " << 0;
        qDebug() << "DeviceBookModel::checkDeviceConnectStatus offlineDevice count = " << 0;
    } else {
        qDebug() << "DeviceBookModel::checkDeviceConnectStatus emit signal";
        // Both arguments are references to lists local to this call, so a listener must copy
        // whatever it wants to keep.
        emit signal_deviceConnectStatusChanged(online, offline);
    }
    qDebug() << "DeviceBookModel::checkDeviceConnectStatus end";
}

// Decides what a new device list does to the registry. Outside a due rebuild, real devices are
// only compared. Otherwise the cases are tried in this order: a held serial port, devices hidden
// by the language filter, an empty list, a list after seven empty ones, and last the full rebuild.
// The order matters, since the first three all arrive as an empty list and the plain empty case
// would swallow the other two.
void DeviceBookModel::slot_connectDeviceList(QList<STDevBaseInfo> deviceList, int listedByServer)
{
    qDebug() << "DeviceBookModel::slot_connectDeviceList QThread::currentThreadId() === "
             << QThread::currentThreadId();
    qDebug() << "DeviceBookModel::slot_connectDeviceList";
    // Done before the first return, so the record of hidden models follows every list, even one
    // that is only compared.
    noteHiddenDevices(deviceList.size(), listedByServer);
    // Virtual devices pass this test even with the flag off, so a real device plugged in later
    // replaces them without a reconnect.
    if (!d->m_bDeviceListRefresh && !getDeviceType()) {
        checkConnectDeviceStatus(deviceList);
        qDebug() << "DeviceBookModel::slot_connectDeviceList checkConnectDeviceStatus";
        return;
    }
    // A device the server lists but the interface language hides still ends the
    // placeholders: the list is not empty, there is just nothing to show in their place.
    // So does a serial port the server could not search because another program holds
    // it: a device is there, out of reach, and the next list that reaches it rebuilds.
    const bool portHeld = deviceList.isEmpty() && deviceManagerLink() && deviceManagerLink()->portHeldElsewhere();
    if (portHeld && !d->m_DeviceDataMap.isEmpty()) {
        qDebug() << "DeviceBookModel::slot_connectDeviceList a serial port is held by another program";
        DeviceBookModelPrivate::m_nEmptyDeviceListCount = 0;
        DeviceControlDataModel::getInstance()->clearDeviceControlData();
        ScenesDataModel::getInstance()->clearAllPresetData();
        d->m_DeviceDataMap.clear();
        forgetUnknownVersions();
        ScenesDataModel::getInstance()->clearSceneData();
        // Must be set because the map is now empty: getDeviceType() then answers false, and with
        // the flag off the next list would only be compared, never used for a rebuild.
        d->m_bDeviceListRefresh = true;
        emit signal_notifyFindNewDevices(QList<DeviceBaseInfo>());
        // Besides redrawing the views, this ends a refresh still under way, since
        // slot_refreshDeviceComplete() is connected to the same signal at that time.
        emit ResultModel::getInstance()->signal_refreshAllDeviceCompleted(true);
        return;
    }
    if (portHeld) {
        // Nothing registered to end; the list that reaches the port again rebuilds.
        d->m_bDeviceListRefresh = true;
        emit signal_notifyFindNewDevices(QList<DeviceBaseInfo>());
        return;
    }
    // listedByServer defaults to -1, so a sender that gives no count never takes this path; its
    // empty list is handled as a plain empty one below.
    if (deviceList.isEmpty() && listedByServer > 0 && getDeviceType()) {
        if (DeviceBookModelPrivate::m_nEmptyDeviceListCount >= 7) {
            // As any list after seven empty ones: only compared.
            d->m_bDeviceListRefresh = false;
            DeviceBookModelPrivate::m_nEmptyDeviceListCount = 0;
            // With an empty list over virtual devices the comparison returns at once, so the
            // placeholders stay.
            checkConnectDeviceStatus(deviceList);
            return;
        }
        qDebug() << "DeviceBookModel::slot_connectDeviceList devices listed for other languages only:"
                 << listedByServer;
        // With the flag off and the registry emptied, a later list is only compared for as long as
        // the registry stays empty; a device that turns up is then reported by
        // signal_deviceConnectStatusChanged.
        d->m_bDeviceListRefresh = false;
        DeviceBookModelPrivate::m_nEmptyDeviceListCount = 0;
        DeviceControlDataModel::getInstance()->clearDeviceControlData();
        ScenesDataModel::getInstance()->clearAllPresetData();
        d->m_DeviceDataMap.clear();
        forgetUnknownVersions();
        ScenesDataModel::getInstance()->clearSceneData();
        emit signal_notifyFindNewDevices(QList<DeviceBaseInfo>());
        // As after a rebuild of the placeholders: the views draw the registry anew.
        emit ResultModel::getInstance()->signal_refreshAllDeviceCompleted(true);
        return;
    }
    if (deviceList.isEmpty()) {
        qDebug() << "DeviceBookModel::slot_connectDeviceList deviceList.isEmpty()";
        // The registry is kept, and the flag goes off: after an empty answer to a reconnect,
        // registered real devices are only compared with the lists that follow.
        ++DeviceBookModelPrivate::m_nEmptyDeviceListCount;
        d->m_bDeviceListRefresh = false;
        emit signal_notifyFindNewDevices(QList<DeviceBaseInfo>());
        return;
    }
    // Over virtual devices, seven empty lists bring the count to 7; the first list with devices is
    // then compared and sets it back to 0, and the next one rebuilds if the placeholders are still
    // there.
    if (DeviceBookModelPrivate::m_nEmptyDeviceListCount >= 7) {
        qDebug() << "DeviceBookModel::slot_connectDeviceList deviceList ncount > 6()";
        d->m_bDeviceListRefresh = false;
        DeviceBookModelPrivate::m_nEmptyDeviceListCount = 0;
        checkConnectDeviceStatus(deviceList);
        return;
    }
    qDebug() << "DeviceBookModel::slot_connectDeviceList new device";
    d->m_bDeviceListRefresh = false;
    DeviceBookModelPrivate::m_nEmptyDeviceListCount = 0;
    // Data that belongs to the old devices goes before the new ones are entered, so nothing read
    // from a former device is shown for a new one.
    DeviceControlDataModel::getInstance()->clearDeviceControlData();
    ScenesDataModel::getInstance()->clearAllPresetData();
    d->m_DeviceDataMap.clear();
    forgetUnknownVersions();
    ScenesDataModel::getInstance()->clearSceneData();
    for (STDevBaseInfo &entry : deviceList) {
        // The online state is taken over here, since the entry becomes the registry's own record
        // and later comparisons start from it.
        const DeviceBaseInfo dev = convert(entry, true);
        d->m_DeviceDataMap.insert(dev, dev);
        addDeviceData(dev);
    }
    // A member the list no longer holds is gone: its group is what remains of it.
    {
        QList<DeviceBaseInfo> listed = d->m_DeviceDataMap.keys();
        // Held for writing through both calls below. A QReadWriteLock made without arguments is
        // not recursive, so neither leaveGroup() nor updateDeviceCombineInfo() may take it again.
        QWriteLocker locker(&m_lock);
        // A copy of the keys, so that leaveGroup() can change the group map while the loop runs.
        const QList<DeviceBaseInfo> grouped = m_deviceBaseKeyDeviceDataInfo.keys();
        for (const DeviceBaseInfo &member : grouped)
            if (!bFindDevice(listed, member))
                leaveGroup(member);
        updateDeviceCombineInfo();
    }
    if (d->m_DeviceDataMap.isEmpty()) {
        qDebug() << "DeviceBookModel::slot_connectDeviceList signal_notifyFindNewDevices "
                    "d->m_DeviceDataMap.isEmpty()";
        emit signal_notifyFindNewDevices(getAllDeviceBaseList());
        return;
    }
    DeviceControlDataModel::getInstance()->clearDeviceControlData();
    if (d->m_bRefreshDevice) {
        qDebug() << "DeviceBookModel::slot_connectDeviceList d->m_bRefreshDevice = " << "true";
        // The devices of this list are announced when the running refresh ends;
        // otherwise they would never be read until the next reconnect.
        d->m_bAnnouncementPending = true;
        // An empty list is sent for now; the registry already holds the new devices, and
        // slot_refreshDeviceComplete() sends them.
        emit signal_notifyFindNewDevices(QList<DeviceBaseInfo>());
        return;
    }
    d->m_bRefreshDevice = true;
    // Connected before the announcement, because a listener may finish its refresh while the
    // signal is still being emitted. The unique connection keeps the slot from running twice for
    // one completion.
    connect(ResultModel::getInstance(), &ResultModel::signal_refreshAllDeviceCompleted, this,
            &DeviceBookModel::slot_refreshDeviceComplete, Qt::UniqueConnection);
    qDebug() << "DeviceBookModel::slot_connectDeviceList signal_notifyFindNewDevices";
    emit signal_notifyFindNewDevices(getAllDeviceBaseList());
}

// Ends the running refresh and, if lists came in meanwhile, starts the next one. However many
// lists arrived, one announcement follows, with the registry as it stands now.
void DeviceBookModel::slot_refreshDeviceComplete()
{
    // The slot listens only while a refresh started here is running; completions signalled at
    // other times do not reach it.
    disconnect(ResultModel::getInstance(), &ResultModel::signal_refreshAllDeviceCompleted, this,
               &DeviceBookModel::slot_refreshDeviceComplete);
    d->m_bRefreshDevice = false;
    if (!d->m_bAnnouncementPending)
        return;
    d->m_bAnnouncementPending = false;
    // The owed announcement is a refresh of its own, so the flag and the connection are set up
    // again before the signal, as in slot_connectDeviceList(); a list arriving during it is
    // postponed in the same way.
    d->m_bRefreshDevice = true;
    connect(ResultModel::getInstance(), &ResultModel::signal_refreshAllDeviceCompleted, this,
            &DeviceBookModel::slot_refreshDeviceComplete, Qt::UniqueConnection);
    emit signal_notifyFindNewDevices(getAllDeviceBaseList());
}

} // namespace StateModel
