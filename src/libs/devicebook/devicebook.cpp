#include "devicebook.h"

#include "instancelinuxserver.h"
#include "izelserverbaseproxy.h"
#include "processtools.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QThread>

using VYPROXY_LINUX_CLIENT::InstanceLinuxServer;

constexpr char DeviceBook::ServerBundleName[];
DeviceBook *DeviceBook::m_pInstance = nullptr;

DeviceBook *DeviceBook::getInstance()
{
    if (!m_pInstance)
        m_pInstance = new DeviceBook();
    return m_pInstance;
}

void DeviceBook::deleteInstance()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

DeviceBook::DeviceBook()
{
    qRegisterMetaType<EventArgs>("EventArgs");
    qRegisterMetaType<STDevBaseInfo>("STDevBaseInfo");
    qRegisterMetaType<QList<STDevBaseInfo>>("QList<STDevBaseInfo>");
    qRegisterMetaType<NotifyRegisterErrorEventArgs>("NotifyRegisterErrorEventArgs");
}

DeviceBook::~DeviceBook()
{
    // The proxy outlives the device manager: it must not be left in a thread that
    // goes away with it.
    stopProxyThread();
}

void DeviceBook::setProxyServerPath(const QString &path)
{
    m_serverPath = path;
}

void DeviceBook::setNeedTogetModeIdList(const QList<int> &ids)
{
    m_wantedModelIds = ids;
}

QString DeviceBook::getServerName() const
{
    return QString::fromLatin1(ServerBundleName);
}

QString DeviceBook::getServerPath() const
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/ZelServer/")
           + QString::fromLatin1(ServerBundleName);
}

QString DeviceBook::serverPathOrDefault() const
{
    return m_serverPath.isEmpty() ? getServerPath() : m_serverPath;
}

bool DeviceBook::initProcess()
{
    IZelServerBaseProxy *proxy = InstanceLinuxServer::getInstance();
    if (proxy)
        proxy->startServer(m_serverPath); // a failed start shows in the registration
    return initServer();
}

void DeviceBook::pullProxyHome(IZelServerBaseProxy *proxy)
{
    if (!proxy)
        return;
    QThread *home = thread();
    QThread *current = proxy->thread();
    if (current == home)
        return;
    // Only the thread an object lives in can hand it on.
    if (current && current->isRunning()) {
        QMetaObject::invokeMethod(
            proxy, [proxy, home]() { proxy->moveToThread(home); }, Qt::BlockingQueuedConnection);
    }
}

void DeviceBook::stopProxyThread()
{
    if (!m_proxyThread)
        return;
    pullProxyHome(InstanceLinuxServer::currentInstance());
    m_proxyThread->quit();
    m_proxyThread->wait();
    delete m_proxyThread;
    m_proxyThread = nullptr;
}

bool DeviceBook::initServer()
{
    IZelServerBaseProxy *proxy = InstanceLinuxServer::getInstance();
    if (!proxy)
        return false;

    // A thread of an earlier call is stopped rather than left running with nothing in
    // it; the proxy is brought home first, since only its own thread can move it.
    stopProxyThread();
    m_proxyThread = new QThread();
    proxy->moveToThread(m_proxyThread);

    disconnect(proxy, &IZelServerBaseProxy::CompleteConnectAllController, this,
               &DeviceBook::slot_completeConnectAllController);
    connect(proxy, &IZelServerBaseProxy::CompleteConnectAllController, this,
            &DeviceBook::slot_completeConnectAllController, Qt::QueuedConnection);
    disconnect(proxy, &IZelServerBaseProxy::NotifyRegisterErrEvent, this,
               &DeviceBook::slot_notifyRegisterErrEvent);
    connect(proxy, &IZelServerBaseProxy::NotifyRegisterErrEvent, this,
            &DeviceBook::slot_notifyRegisterErrEvent, Qt::QueuedConnection);
    disconnect(proxy, &IZelServerBaseProxy::ServerConnectEvent, this,
               &DeviceBook::slot_ServerConnectEvent);
    connect(proxy, &IZelServerBaseProxy::ServerConnectEvent, this,
            &DeviceBook::slot_ServerConnectEvent, Qt::QueuedConnection);

    m_proxyThread->start(QThread::InheritPriority);
    proxy->Initalize();

    QElapsedTimer clock;
    clock.start();
    while (!m_proxyThread->isRunning() && clock.elapsed() < ThreadStartWaitMs)
        QThread::usleep(500);

    // Registration waits for the server's answer by itself; the caller's pending events
    // run once, with no fixed pause before it.
    QCoreApplication::processEvents();

    if (RegisterServer())
        return proxy->ConnectController();
    qWarning() << "DeviceBook::initServer() register fail";
    return false;
}

bool DeviceBook::RegisterServer()
{
    IZelServerBaseProxy *proxy = InstanceLinuxServer::getInstance();
    if (!proxy)
        return false;
    QString version;
    const bool registered = proxy->Register(QString(), &version, QString());
    qDebug() << (registered ? "DeviceBook::RegisterServer() Register success"
                            : "DeviceBook::RegisterServer() Register fail");
    disconnect(proxy, &IZelServerBaseProxy::NotifyRegisterEvent, this,
               &DeviceBook::slot_NotifyRegisterEvent);
    connect(proxy, &IZelServerBaseProxy::NotifyRegisterEvent, this,
            &DeviceBook::slot_NotifyRegisterEvent, Qt::QueuedConnection);
    return registered;
}

bool DeviceBook::connectController()
{
    IZelServerBaseProxy *proxy = InstanceLinuxServer::getInstance();
    return proxy && proxy->ConnectController();
}

bool DeviceBook::checkProcessRunning(const QString &name, unsigned long long &pid)
{
    // Processes are matched by the exact name of their executable, which is the bundle
    // name without its extension.
    const QString executableName = name.section(QLatin1Char('.'), 0, 0);
    qint64 found = 0;
    if (!LumeoProcess::findProcess(executableName, &found))
        return false;
    pid = static_cast<unsigned long long>(found);
    return true;
}

bool DeviceBook::reconnectdev()
{
    IZelServerBaseProxy *proxy = InstanceLinuxServer::getInstance();
    if (!proxy)
        return false;
    unsigned long long pid = 0;
    if (!checkProcessRunning(getServerName(), pid))
        proxy->startServer(m_serverPath);
    if (RegisterServer())
        return proxy->ConnectController();
    qDebug() << "DeviceBook::reconnectdev() fail";
    return false;
}

bool DeviceBook::reconnectByPort(QString portName)
{
    IZelServerBaseProxy *proxy = InstanceLinuxServer::getInstance();
    if (!proxy || !RegisterServer())
        return false;
    proxy->ConnectController(portName);
    return true;
}

void DeviceBook::closeServer()
{
    const QString path = serverPathOrDefault();
    const QString baseName = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
    // Only the server of our own bundle is stopped, never another program that happens
    // to carry the same name.
    const QString ownExecutable =
        QFileInfo(LumeoProcess::bundleExecutable(path)).canonicalFilePath();
    qint64 ownPid = 0;
    if (!ownExecutable.isEmpty()) {
        for (qint64 pid : LumeoProcess::findProcessesByName(baseName)) {
            if (QFileInfo(LumeoProcess::executablePath(pid)).canonicalFilePath() == ownExecutable) {
                ownPid = pid;
                break;
            }
        }
    }
    if (ownPid == 0) {
        qDebug() << "killProcess ret---" << -1 << "----" << baseName << "not running";
        return;
    }
    // Asked politely first, over the server's own exit request.
    if (IZelServerBaseProxy *proxy = InstanceLinuxServer::currentInstance()) {
        if (proxy->isRegisted() && proxy->exitZelServer()) {
            QElapsedTimer clock;
            clock.start();
            while (LumeoProcess::isAlive(ownPid) && clock.elapsed() < ExitWaitMs)
                QThread::msleep(50);
        }
    }
    const bool stopped = !LumeoProcess::isAlive(ownPid) || LumeoProcess::terminateProcess(ownPid);
    qDebug() << "killProcess ret---" << (stopped ? 0 : 1) << "----" << "stop" << baseName << ownPid;
}

void DeviceBook::disconnetServer()
{
    // The proxy's thread stops first: the proxy must not be processing events there
    // while it is destroyed.
    stopProxyThread();
    InstanceLinuxServer::deleteInstance();
}

void DeviceBook::releaseProxyInstance()
{
    pullProxyHome(InstanceLinuxServer::currentInstance());
    InstanceLinuxServer::deleteInstance();
}

bool DeviceBook::IsConnectHW()
{
    IZelServerBaseProxy *proxy = InstanceLinuxServer::getInstance();
    return proxy && proxy->getEquipmentCount() > 0;
}

bool DeviceBook::buildRecords(QList<QList<STDevBaseInfo>> &ports, bool withEthernetFlag)
{
    if (!IsConnectHW())
        return false;
    IZelServerBaseProxy *proxy = InstanceLinuxServer::getInstance();
    if (!proxy)
        return false;
    const QStringList keys = proxy->equipmentTable().keys();
    if (keys.isEmpty()) {
        qDebug() << "InstanceLinuxServer::getInstance()->equipmentTable().count():" << keys.size();
        return false;
    }
    if (withEthernetFlag)
        qDebug() << "DeviceBook::GetSendDeviceList equipmentTable count" << keys.size();
    for (const QString &key : keys) {
        // Each entry is read anew: the table may have changed since the keys were taken,
        // and a vanished entry simply gives no record.
        EquipmentInfo entry;
        proxy->equipmentTableValue(key, entry);
        quint64 count = entry.getDeviceCount();
        if (count > quint64(MaxDevicesPerPort)) {
            qWarning() << "DeviceBook: device count" << count << "of" << key << "cut to"
                       << MaxDevicesPerPort;
            count = MaxDevicesPerPort;
        }
        if (withEthernetFlag) {
            qDebug() << "equipment port Name  :" << key << ".      ................ ";
            qDebug() << "equipment count :" << count << " .      ................ ";
        }
        QList<STDevBaseInfo> records;
        for (int i = 0; i < int(count); ++i) {
            STDevBaseInfo record;
            record.setDevModelID(int(entry.getModuleID()));
            record.setCommPortName(key);
            record.setLinkPortDescName(entry.getLinkPortDesc());
            record.setConnectID(static_cast<signed char>(i));
            record.setPortCount(static_cast<short>(count));
            record.setIsOnlineState(true);
            if (withEthernetFlag)
                record.setBEthenetController(entry.getLinkType() == EquipmentInfo::Lan);
            records << record;
        }
        ports << records;
    }
    return true;
}

void DeviceBook::GetAllSendDeviceList(QList<STDevBaseInfo> &list)
{
    QList<QList<STDevBaseInfo>> ports;
    if (buildRecords(ports, true)) {
        for (const QList<STDevBaseInfo> &records : qAsConst(ports))
            list << records;
        qDebug() << " deviceList size:" << list.size();
    }
    qDebug() << "DeviceBook::GetAllSendDeviceList deviceList count" << list.size();
}

void DeviceBook::GetSendDeviceList(QList<STDevBaseInfo> &list)
{
    m_deviceList.clear();
    QList<QList<STDevBaseInfo>> ports;
    if (!buildRecords(ports, true))
        return;
    for (const QList<STDevBaseInfo> &records : qAsConst(ports))
        m_deviceList << records;
    const QList<STDevBaseInfo> all = m_deviceList;
    for (STDevBaseInfo record : all) {
        if (!m_wantedModelIds.contains(record.getDevModelID())) {
            qDebug() << " remove device modelid . " << record.getDevModelID();
            m_deviceList.removeOne(record);
        }
    }
    QHash<int, int> counters;
    for (STDevBaseInfo &record : m_deviceList) {
        STDevBaseInfo indexed(record);
        const int model = record.getDevModelID();
        indexed.setDevIndex(int(static_cast<signed char>(counters.value(model))));
        counters[model] = counters.value(model) + 1;
        list << indexed;
    }
    qDebug() << "DeviceBook::GetSendDeviceList deviceList count" << list.size();
}

QList<STDevBaseInfo> DeviceBook::getAllConnectedDevices()
{
    QList<STDevBaseInfo> result;
    QList<QList<STDevBaseInfo>> ports;
    if (!buildRecords(ports, false))
        return result;
    QHash<int, int> counters;
    for (QList<STDevBaseInfo> &records : ports) {
        if (records.isEmpty())
            continue;
        const int model = records.first().getDevModelID();
        const int base = counters.value(model);
        for (int i = 0; i < records.size(); ++i) {
            records[i].setDevIndex(base + i);
            result << records.at(i);
        }
        counters[model] = base + records.size();
    }
    return result;
}

QList<STDevBaseInfo> DeviceBook::getUsefulDevice()
{
    return m_deviceList;
}

void DeviceBook::setServerSignalSlotConnect(bool on)
{
    IZelServerBaseProxy *proxy = InstanceLinuxServer::getInstance();
    if (!proxy)
        return;
    disconnect(proxy, &IZelServerBaseProxy::CompleteConnectAllController, this,
               &DeviceBook::slot_completeConnectAllController);
    if (on)
        connect(proxy, &IZelServerBaseProxy::CompleteConnectAllController, this,
                &DeviceBook::slot_completeConnectAllController, Qt::QueuedConnection);
}

void DeviceBook::slot_notifyRegisterErrEvent(void *object, NotifyRegisterErrorEventArgs e)
{
    emit signals_notifyRegisterErrEvent(object, e);
}

void DeviceBook::slot_completeConnectAllController(void *, EventArgs)
{
    QList<STDevBaseInfo> all;
    GetAllSendDeviceList(all);
    emit signals_completeChangeDevice(all);
    QList<STDevBaseInfo> filtered;
    GetSendDeviceList(filtered);
    qDebug() << "***********************&&&&&&&&&&&&&&&&&&&&&&&&&[Device count:" << filtered.size()
             << "]";
    emit signals_completeConnectAllController(filtered);
}

void DeviceBook::slot_completeChangeDevice(void *, EventArgs)
{
    QList<STDevBaseInfo> filtered;
    GetSendDeviceList(filtered);
    emit signals_completeChangeDevice(filtered);
}

void DeviceBook::slot_NotifyRegisterEvent(void *, NotifyRegisterEventArgs)
{
    if (IZelServerBaseProxy *proxy = InstanceLinuxServer::currentInstance())
        proxy->ConnectController();
}

void DeviceBook::slot_ServerConnectEvent(void *, EventArgs)
{
    QList<STDevBaseInfo> all;
    GetAllSendDeviceList(all);
    qDebug() << "***********************&&&&&&&&&&&&&&&&&&&&&&&&&[Device count:" << all.size()
             << "]";
    emit signals_completeChangeDevice(all);
}

void DeviceBook::startServer()
{
    const QString path = serverPathOrDefault();
    if (!startProcess(path)) {
        for (int pass = 0; pass < 31; ++pass) {
            QCoreApplication::processEvents();
            QThread::msleep(PassSleepMs);
        }
        qWarning() << "startServer() is fail";
    }
}

bool DeviceBook::startProcess(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        qCritical() << " [ZelServerMessageProxy] path not exist!";
        return false;
    }
    const bool started = LumeoProcess::startBundle(path);
    QThread::sleep(2);
    return started;
}

void DeviceBook::delayTimeOut(int ms)
{
    if (ms < -99)
        return;
    for (int pass = 0; pass < ms / 100 + 1; ++pass) {
        QCoreApplication::processEvents();
        QThread::msleep(PassSleepMs);
    }
}

QList<STDevBaseInfo> DeviceBook::setCurrentDevModelId(int id)
{
    QList<STDevBaseInfo> result;
    for (STDevBaseInfo &record : m_deviceList) {
        if (record.getDevModelID() == id)
            result << record;
    }
    return result;
}

void DeviceBook::deletedeviceInfoListLater()
{
    m_deviceList.clear();
}

int DeviceBook::enumAndTerminateProcess(char *)
{
    return 0;
}

QString DeviceBook::getProcessPath(int)
{
    return QString();
}
