#include "devicebook.h"

#include "instancelinuxserver.h"
#include "izelserverbaseproxy.h"
#include "processtools.h"
#include "vyproxytools.h"
#include "zelservermessageproxy.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <atomic>

using VYPROXY_LINUX_CLIENT::InstanceLinuxServer;

constexpr char DeviceBook::ServerBundleName[];
DeviceBook *DeviceBook::m_pInstance = nullptr;

namespace {
std::atomic<IZelServerBaseProxy *> g_listingProxy{nullptr};
}

void DeviceBook::setListingProxy(IZelServerBaseProxy *proxy)
{
    g_listingProxy.store(proxy);
}

IZelServerBaseProxy *DeviceBook::listingProxy()
{
    if (IZelServerBaseProxy *proxy = g_listingProxy.load())
        return proxy;
    return InstanceLinuxServer::getInstance();
}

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
        bringServerUp(proxy); // a failed start is recorded; the registration then fails at once
    return initServer();
}

DeviceBook::ServerProblem DeviceBook::serverProblem(QString *detail) const
{
    if (detail)
        *detail = m_serverProblemDetail;
    return m_serverProblem;
}

void DeviceBook::setServerProblem(ServerProblem problem, const QString &detail)
{
    if (problem == m_serverProblem && detail == m_serverProblemDetail)
        return;
    m_serverProblem = problem;
    m_serverProblemDetail = detail;
    if (problem == NoProblem)
        qInfo() << "DeviceBook: the device-access server is in use";
    else
        qCritical() << "DeviceBook: no device-access server:" << problem << detail;
    emit signals_serverStatusChanged(int(problem), detail);
}

bool DeviceBook::bringServerUp(IZelServerBaseProxy *proxy)
{
    if (proxy->startServer(m_serverPath))
        return true;
    const QString path = serverPathOrDefault();
    auto *relay = dynamic_cast<ZelServerMessageProxy *>(proxy);
    switch (proxy->getErrorCode()) {
    case 4012:
    case 4011:
        // The relay ends a missing bundle with 4011 as well; the operator is told which it was.
        setServerProblem(QFileInfo::exists(path) ? LaunchFailed : BundleMissing, path);
        break;
    case 4005:
        setServerProblem(NotIdentified, QString());
        break;
    case 4006:
        setServerProblem(VersionRefused, QString());
        break;
    case 4008:
        setServerProblem(relay && relay->serverPortHeldByAnother() ? PortTaken : NoConnection,
                         QString::number(relay ? relay->serverPort() : 0));
        break;
    case 4009:
    case 4010:
        setServerProblem(NoCallbackPort, QString());
        break;
    default:
        setServerProblem(NeverCameUp, path);
        break;
    }
    return false;
}

bool DeviceBook::serverPortHeldByAnother() const
{
    auto *relay = dynamic_cast<ZelServerMessageProxy *>(InstanceLinuxServer::currentInstance());
    const quint16 port = relay ? relay->serverPort() : 0;
    unsigned long long own = 0;
    // Looked at in this order, so a server of ours that takes the port meanwhile is not
    // mistaken for another program.
    return port != 0 && LumeoProcess::hasTcpListener(port)
           && !(VyProxyTools::checkOwnServerRunning(serverPathOrDefault(), own)
                && LumeoProcess::listensOnTcpPort(qint64(own), port));
}

void DeviceBook::setLoginProblem()
{
    auto *relay = dynamic_cast<ZelServerMessageProxy *>(InstanceLinuxServer::currentInstance());
    if (serverPortHeldByAnother())
        setServerProblem(PortTaken, QString::number(relay ? relay->serverPort() : 0));
    else
        setServerProblem(LoginFailed, QString());
}

void DeviceBook::watchServerProcess(IZelServerBaseProxy *proxy)
{
    if (m_watching)
        return;
    auto *relay = dynamic_cast<ZelServerMessageProxy *>(proxy);
    if (!relay)
        return;
    m_watching = true;
    relay->checkServerRunningTimer();
    // Closing the program must not start the server again.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_closing = true; });
}

void DeviceBook::recoverServer()
{
    m_recoveryScheduled = false;
    if (m_closing || m_recovering || !m_recoveryEnabled)
        return;
    IZelServerBaseProxy *proxy = InstanceLinuxServer::currentInstance();
    if (!proxy)
        return;
    m_recovering = true;
    m_lastRecovery.start();
    qInfo() << "DeviceBook: starting the device-access server again";
    bool up = bringServerUp(proxy);
    if (up) {
        up = RegisterServer();
        if (!up)
            setLoginProblem();
    }
    if (up) {
        setServerProblem(NoProblem, QString());
        m_reconnectAllPending = false;
        askReconnectAll(proxy);
    } else if (!m_closing && m_recoveryEnabled) {
        m_recoveryScheduled = true;
        QTimer::singleShot(RecoveryRetryMs, this, &DeviceBook::recoverServer);
    }
    m_recovering = false;
}

bool DeviceBook::askReconnectAll(IZelServerBaseProxy *proxy, bool evenWhileOneIsUnderWay)
{
    if (!proxy)
        return false;
    if (!evenWhileOneIsUnderWay && m_reconnectAllPending && m_reconnectAllClock.elapsed() < ReconnectAllWaitMs) {
        qDebug() << "DeviceBook: a reconnect of all devices is under way; not asked again";
        return true;
    }
    m_reconnectAllPending = proxy->ConnectController();
    if (m_reconnectAllPending)
        m_reconnectAllClock.start();
    return m_reconnectAllPending;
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

    watchServerProcess(proxy);
    m_reconnectAllPending = false; // a new session: nothing asked in it yet
    if (RegisterServer()) {
        setServerProblem(NoProblem, QString());
        m_recoveryEnabled = true;
        return askReconnectAll(proxy);
    }
    if (m_serverProblem == NoProblem)
        setLoginProblem();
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
    // The login's own event follows queued: whoever called this asks for the devices.
    if (registered)
        ++m_ownLoginEvents;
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
    return proxy && askReconnectAll(proxy);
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

bool DeviceBook::reconnectdev(bool evenWhileOneIsUnderWay)
{
    IZelServerBaseProxy *proxy = InstanceLinuxServer::getInstance();
    if (!proxy)
        return false;
    // Only when our own server is not running, or the connection of a login that went
    // through has dropped since (its event may still wait behind this call): one that
    // runs but could not be reached has already cost its start limit, and the
    // registration below fails at once.
    unsigned long long pid = 0;
    const bool running = VyProxyTools::checkOwnServerRunning(serverPathOrDefault(), pid);
    const auto *relay = dynamic_cast<ZelServerMessageProxy *>(proxy);
    const bool dropped = running && m_serverProblem == NoProblem && relay && !relay->isConnectedServer();
    if ((!running || dropped) && !bringServerUp(proxy))
        return false;
    if (RegisterServer()) {
        setServerProblem(NoProblem, QString());
        // Asked for by the operator, a search is begun anew: the answer to one begun
        // earlier would show the devices as they were before this request. The start's
        // own reconnect joins the search its login began.
        return askReconnectAll(proxy, evenWhileOneIsUnderWay);
    }
    if (m_serverProblem == NoProblem)
        setLoginProblem();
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
    m_recoveryEnabled = false; // stopped on purpose: not started again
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
    m_recoveryEnabled = false;
    m_watching = false; // the next proxy gets its own watch
    // The proxy's thread stops first: the proxy must not be processing events there
    // while it is destroyed.
    stopProxyThread();
    InstanceLinuxServer::deleteInstance();
}

void DeviceBook::releaseProxyInstance()
{
    m_recoveryEnabled = false;
    m_watching = false;
    pullProxyHome(InstanceLinuxServer::currentInstance());
    InstanceLinuxServer::deleteInstance();
}

bool DeviceBook::IsConnectHW()
{
    IZelServerBaseProxy *proxy = listingProxy();
    return proxy && proxy->getEquipmentCount() > 0;
}

bool DeviceBook::buildRecords(QList<QList<STDevBaseInfo>> &ports, bool withEthernetFlag)
{
    if (!IsConnectHW())
        return false;
    IZelServerBaseProxy *proxy = listingProxy();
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
    IZelServerBaseProxy *proxy = listingProxy();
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

void DeviceBook::slot_completeConnectAllController(void *, EventArgs e)
{
    // The answer to a reconnect of all devices (a pushed list has another kind).
    if (e.getKind() == 11)
        m_reconnectAllPending = false;
    // Told with the list it explains; the recorded problem (and the recovery that
    // depends on it) is left as it is.
    if (e.getCommResult() == 4) {
        qWarning() << "DeviceBook: the server could not search a serial port held by another program";
        m_portHeldElsewhere = true;
        emit signals_serverStatusChanged(int(PortHeldElsewhere), QString());
    } else if (m_portHeldElsewhere) {
        // The port is free again: what was told before it was held holds again.
        qInfo() << "DeviceBook: the serial ports are searched again";
        m_portHeldElsewhere = false;
        emit signals_serverStatusChanged(int(m_serverProblem), m_serverProblemDetail);
    }
    QList<STDevBaseInfo> all;
    GetAllSendDeviceList(all);
    emit signals_completeChangeDevice(all);
    QList<STDevBaseInfo> filtered;
    GetSendDeviceList(filtered);
    qDebug() << "***********************&&&&&&&&&&&&&&&&&&&&&&&&&[Device count:" << filtered.size()
             << "]";
    emit signals_completeConnectAllController(filtered, all.size());
}

void DeviceBook::slot_completeChangeDevice(void *, EventArgs)
{
    QList<STDevBaseInfo> filtered;
    GetSendDeviceList(filtered);
    emit signals_completeChangeDevice(filtered);
}

void DeviceBook::slot_NotifyRegisterEvent(void *, NotifyRegisterEventArgs)
{
    if (m_ownLoginEvents > 0) {
        --m_ownLoginEvents;
        return;
    }
    if (IZelServerBaseProxy *proxy = InstanceLinuxServer::currentInstance())
        askReconnectAll(proxy);
}

void DeviceBook::slot_ServerConnectEvent(void *, EventArgs e)
{
    // 10: our server's process is gone; 4: every server connection was dropped (a call
    // to the local server failed, or the heartbeat found it dead). Either way the server
    // is started again, at most once per pace period.
    // A drop whose connection was made again before its event ran (a reconnect asked
    // meanwhile) has nothing left to mend.
    auto *relay = dynamic_cast<ZelServerMessageProxy *>(InstanceLinuxServer::currentInstance());
    const bool mended = e.getKind() == 4 && relay && relay->isConnectedServer();
    if ((e.getKind() == 10 || e.getKind() == 4) && !mended && m_recoveryEnabled && !m_closing && !m_recovering
        && !m_recoveryScheduled && m_serverProblem == NoProblem) {
        setServerProblem(ServerStopped, QString());
        m_recoveryScheduled = true;
        const qint64 since = m_lastRecovery.isValid() ? m_lastRecovery.elapsed() : RecoveryPaceMs;
        const int wait = since < RecoveryPaceMs ? int(RecoveryPaceMs - since) : 0;
        if (wait > 0)
            qInfo() << "DeviceBook: the server connection was dropped again; next start in" << wait << "ms";
        QTimer::singleShot(wait, this, &DeviceBook::recoverServer);
    }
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
