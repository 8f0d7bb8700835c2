// The relay client's way to its servers: server start and version check, the callback
// service, login and logout, the server connections and the heartbeat's checks.
#include "zelservermessageproxy.h"

#include "internal/proxyrecords.h"
#include "internal/relaylog.h"
#include "internal/serverconnectionmanager.h"
#include "internal/vyproxyclienthandler.h"
#include "monitorserverlaunch.h"
#include "vyproxytools.h"

#include "processtools.h"

#include "ProxyForClient.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHostAddress>
#include <QThread>
#include <QTimer>

#include <chrono>

namespace rec = VY::Proxy::Comm::Interface;
namespace client = VY::Proxy::Client;

namespace {

bool isIPv4Text(const std::string &address)
{
    QHostAddress parsed;
    return parsed.setAddress(QString::fromStdString(address))
           && parsed.protocol() == QAbstractSocket::IPv4Protocol
           && parsed.toString().toStdString() == address;
}

} // namespace

// ---------------------------------------------------------------- server start

bool ZelServerMessageProxy::startServer(const QString &serverPath)
{
    qInfo() << " [ZelServerMessageProxy] start server!!! receive server path:" << serverPath;
    if (m_connected) {
        qInfo() << " [ZelServerMessageProxy] server is already started .";
        return true;
    }
    // The wait below runs the caller's events: a second start from one of them must not
    // launch the server again.
    if (m_startingServer.exchange(true)) {
        qWarning() << " [ZelServerMessageProxy] startServer is already running";
        return false;
    }
    struct Reset
    {
        std::atomic<bool> &flag;
        ~Reset() { flag = false; }
    } reset{m_startingServer};
    // Our server is the one of this user that runs the bundle we were given (or the
    // default one): another user's or another program tree's server of the same name is
    // left alone and ours starts beside it. The path we work with stays the one given
    // until a launch needs one.
    const QString bundle = serverPath.isEmpty() ? defaultServerPath() : serverPath;
    QString path = serverPath;
    {
        std::lock_guard<std::mutex> lock(m_infoMutex);
        m_serverPath = serverPath;
    }
    m_portHeldByAnother = false;
    QElapsedTimer clock;
    clock.start();
    bool launched = false;
    bool othersLogged = false;
    for (;;) {
        unsigned long long pid = 0;
        const std::vector<unsigned long long> others = VyProxyTools::otherServers(bundle);
        if (!othersLogged && !others.empty()) {
            othersLogged = true;
            for (unsigned long long other : others)
                qInfo() << " [ZelServerMessageProxy] a server of another user or program tree runs, not used: pid"
                        << other << LumeoProcess::executablePath(qint64(other));
        }
        // Such a server on our port would answer in our server's place.
        for (unsigned long long other : others) {
            if (LumeoProcess::listensOnTcpPort(qint64(other), m_serverPort)) {
                qCritical() << " [ZelServerMessageProxy] the server port" << m_serverPort
                            << "is taken by another server program: pid" << other
                            << LumeoProcess::executablePath(qint64(other));
                m_portHeldByAnother = true;
                setError(4008);
                return false;
            }
        }
        if (VyProxyTools::checkOwnServerRunning(bundle, pid)) {
            qInfo() << " [ZelServerMessageProxy] server is running , running path : " << path;
            if (!checkServerVersion(pid))
                return false;
            if (initCommunication()) {
                m_connected = true;
                setError(4000);
                return true;
            }
        } else if (!launched) {
            if (path.isEmpty()) {
                path = defaultServerPath();
                qCritical() << " [ZelServerMessageProxy] server path(from APP) is empty , default link path: " << path;
            }
            launched = true;
            if (!execStartZelServer(path)) {
                qInfo() << " [ZelServerMessageProxy] server start timeout .";
                return false;
            }
        }
        if (clock.elapsed() > m_startLimitMs) {
            // Not left as it was: a caller reading the code must see the failure.
            if (launched && !VyProxyTools::checkOwnServerRunning(bundle, pid)) {
                setError(4011);
                qCritical() << " [ZelServerMessageProxy] the started server never came up, path : " << path;
            }
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(100);
    }
}

bool ZelServerMessageProxy::serverPortHeldByAnother() const
{
    return m_portHeldByAnother;
}

QString ZelServerMessageProxy::serverPath() const
{
    QString path;
    {
        std::lock_guard<std::mutex> lock(m_infoMutex);
        path = m_serverPath;
    }
    return path.isEmpty() ? defaultServerPath() : path;
}

bool ZelServerMessageProxy::checkServerVersion(const unsigned long long &pid)
{
    const QString fullPath = VyProxyTools::getProcessFullPath(pid);
    qInfo() << " [ZelServerMessageProxy] server is running . running path is: " << fullPath;
    if (fullPath.isEmpty()) {
        qCritical() << " [ZelServerMessageProxy] server is not running , please start a server.";
        setError(4005);
        return false;
    }
    const QString version = VyProxyTools::getFileVertion(fullPath);
    {
        std::lock_guard<std::mutex> lock(m_infoMutex);
        m_serverProgramVersion = version;
    }
    if (VyProxyTools::isVaildServerVersion(version))
        return true;
    setError(4006);
    CallBackServerVersionComparedEvent(version, QString::fromLatin1(VyProxyTools::MinimumServerVersion));
    return false;
}

void ZelServerMessageProxy::CallBackServerVersionComparedEvent(const QString &running, const QString &minimum)
{
    emit signal_serverVersionCompareResult(running, minimum);
}

bool ZelServerMessageProxy::initCommunication()
{
    if (!createListen())
        return false;
    const auto connection = ServerConnectionManager::instance()->tryConnectServerProxy(LOCAL_SERVER_IP, m_serverPort,
                                                                                      callTimeout());
    if (!connection) {
        setError(4008);
        return false;
    }
    return true;
}

bool ZelServerMessageProxy::execStartZelServer(const QString &path)
{
    if (startProcess(path)) {
        qInfo() << " [ZelServerMessageProxy] server start method was called ok!";
        return true;
    }
    qCritical() << " [ZelServerMessageProxy] execStartZelServer error!  path : " << path;
    // A missing bundle (4012 from startProcess) ends as a failed launch too.
    setError(4011);
    return false;
}

bool ZelServerMessageProxy::startProcess(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        qCritical() << " [ZelServerMessageProxy] path not exist!";
        setError(4012);
        return false;
    }
    // The launched server gets its time to come up before the first check.
    return VyProxyTools::startProcess(path, LaunchPauseMs);
}

void ZelServerMessageProxy::checkServerRunningTimer()
{
    auto *timer = new QTimer();
    timer->setInterval(10000);
    timer->setSingleShot(false);
    connect(timer, &QTimer::timeout, this, &ZelServerMessageProxy::slot_checkServerRunning);
    timer->start();
    m_checkTimers.push_back(timer);
}

void ZelServerMessageProxy::slot_checkServerRunning()
{
    unsigned long long pid = 0;
    const bool running = VyProxyTools::checkOwnServerRunning(serverPath(), pid);
    if (running == m_serverProcessRunning)
        return;
    m_serverProcessRunning = running;
    emit ServerConnectEvent(this, EventArgs(running ? 9 : 10));
}

// ---------------------------------------------------------------- callback service

bool ZelServerMessageProxy::createListen()
{
    if (m_isAlreadyInitThrift) {
        qInfo() << " [ZelServerMessageProxy] thrift listen has been already started ...";
        return true;
    }
    if (!m_proxyClientHandler)
        return false;
    m_isAlreadyInitThrift = true;
    auto *launcher = VY::Service::ServerProxyLaunch::getInstance();
    try {
        auto eventHandler = std::make_shared<VYProxyClientEventHandler>(std::weak_ptr<VYProxyClientHandler>(m_proxyClientHandler));
        auto processor = std::make_shared<rec::ProxyForClientProcessor>(m_proxyClientHandler);
        launcher->init(processor, eventHandler);
        std::uint16_t port = 0;
        if (!VyProxyTools::getAvailableListenPort(port)) {
            setError(4010);
            qCritical() << " [ZelServerMessageProxy] get Available Listen Port error !!!: ";
            m_isAlreadyInitThrift = false;
            return false;
        }
        std::string address;
        {
            std::lock_guard<std::mutex> lock(m_infoMutex);
            address = m_callbackListenAddress;
        }
        if (!launcher->start(port, address, true)) {
            setError(4009);
            qCritical() << " [ZelServerMessageProxy] ServerProxyLaunch start error !!! port is : " << port;
            launcher->stop();
            VY::Service::ServerProxyLaunch::destoryInstance();
            m_isAlreadyInitThrift = false;
            return false;
        }
        // The port actually bound is the one the servers must call.
        {
            std::lock_guard<std::mutex> lock(m_infoMutex);
            m_clientInfo.m_clientPort = launcher->getListenPort();
        }
        qInfo() << " [ZelServerMessageProxy] thrift listen is ok ... m_isAlreadyInitThrift :" << "true";
        return true;
    } catch (const std::exception &e) {
        qCritical() << " [ZelServerMessageProxy] createListen  error ,errmsg:" << e.what();
        m_isAlreadyInitThrift = false;
        try {
            launcher->stop();
            VY::Service::ServerProxyLaunch::destoryInstance();
        } catch (const std::exception &e2) {
            qCritical() << " [ZelServerMessageProxy] ServerProxyLaunch destory error ,errmsg:" << e2.what();
        }
        setError(4009);
        return false;
    }
}

// ---------------------------------------------------------------- login and logout

bool ZelServerMessageProxy::Register(const QString &, QString *serverVersion, const QString &clientName)
{
    QString version;
    std::string key;
    {
        std::lock_guard<std::mutex> lock(m_infoMutex);
        version = m_serverProgramVersion;
        m_clientInfo.m_clientName = clientName.toUtf8().toStdString();
        qInfo() << " Current clientKey : " << m_clientKey.c_str() << "  Register client name is " << clientName;
        key = VyProxyTools::createServerConnectionKey(m_clientInfo.m_serverIp, m_clientInfo.m_serverPort);
    }
    if (serverVersion)
        *serverVersion = version;
    if (!m_connected) {
        qWarning() << " [ZelServerMessageProxy] server is not connected . register failed.";
        setError(4001);
        return false;
    }
    if (isCurrentConnServerRegister(key)) {
        qInfo() << " [ZelServerMessageProxy] server is already registed";
        CallBackNotifyRegisterEvent(this, NotifyRegisterEventArgs());
        return true;
    }
    const bool result = getRegisterResult(key);
    {
        std::lock_guard<std::mutex> lock(m_registeredMutex);
        version = ServerVer();
    }
    {
        std::lock_guard<std::mutex> lock(m_infoMutex);
        m_serverProgramVersion = version;
    }
    if (serverVersion)
        *serverVersion = version;
    return result;
}

bool ZelServerMessageProxy::getRegisterResult(const std::string &connectionKey)
{
    if (!sendRegisterRequest(connectionKey))
        return false;
    // Whole milliseconds would end the wait up to one early.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_loginWaitMs.load());
    qInfo() << " [ZelServerMessageProxy]  waiting for the login response of" << connectionKey.c_str();
    do {
        qInfo() << " [ZelServerMessageProxy]  sleep_for start .";
        QThread::msleep(10);
        qInfo() << " [ZelServerMessageProxy]  sleep_for end .";
        // Only an acceptance ends the wait; a refusal runs it out to the limit.
        if (isCurrentConnServerRegister(connectionKey)) {
            qInfo() << " [ZelServerMessageProxy]  isCurrentConnServerRegister OK .";
            return true;
        }
    } while (std::chrono::steady_clock::now() < deadline);
    setError(4007);
    qCritical() << " [ZelServerMessageProxy] wait register response timeout[10000]ms ";
    return false;
}

bool ZelServerMessageProxy::sendRegisterRequest(const std::string &connectionKey)
{
    std::set<std::string> addresses;
    getLocalAllIpAddr(addresses);
    rec::ST_Register_Request request;
    {
        std::lock_guard<std::mutex> lock(m_infoMutex);
        m_clientInfo.m_clientIpSet = addresses;
        client::makeRegisterRequest(m_clientKey, m_clientInfo, connectionKey, ProxyVersion, request);
    }
    qInfo() << " [ZelServerMessageProxy] begin Register . " << " connectionkey : " << connectionKey.c_str()
            << "ProxyLabelNo:" << request.m_requstHeader.m_label;
    const auto connection = ServerConnectionManager::instance()->getServerConnectionByKey(connectionKey);
    if (!connection) {
        qWarning() << " [ZelServerMessageProxy] sendLoginRequest error: conn is nullptr,strConnectionKey:"
                   << connectionKey.c_str();
        setError(4002);
        disconnectFromServer(connectionKey, true);
        return false;
    }
    {
        // Only the answer to this very login, on this connection, will count.
        std::lock_guard<std::mutex> lock(m_registeredMutex);
        m_registeredServers.erase(connectionKey);
        m_outstandingLogins[connectionKey] = request.m_requstHeader.m_label;
    }
    qDebug() << "waitForFinished begin ...";
    const CallResult call = connection->call([&](rec::ProxyForServerClient &c) { c.send_Login_Request(request); });
    qDebug() << "waitForFinished end ...";
    logCallResult(" [ZelServerMessageProxy] sendLoginRequest", call, connectionKey);
    if (call.outcome == CallOutcome::Failed) {
        setError(4002);
        // For the local server this drops every connection and clears the connected
        // flag, so the next login fails at once with 4001 until the server is started again.
        disconnectFromServer(connectionKey, true);
        return false;
    }
    qInfo() << " [ZelServerMessageProxy] register send ok!!! ";
    return true;
}

bool ZelServerMessageProxy::isCurrentConnServerRegister(const std::string &connectionKey)
{
    std::lock_guard<std::mutex> lock(m_registeredMutex);
    const auto it = m_registeredServers.find(connectionKey);
    return it != m_registeredServers.end() && it->second;
}

void ZelServerMessageProxy::insertRegistedServer(const std::string &connectionKey, bool accepted)
{
    std::lock_guard<std::mutex> lock(m_registeredMutex);
    m_registeredServers[connectionKey] = accepted;
}

void ZelServerMessageProxy::removeRegistedServer(const std::string &connectionKey)
{
    {
        std::lock_guard<std::mutex> lock(m_registeredMutex);
        m_registeredServers.erase(connectionKey);
    }
    clearConnectionCache();
    qInfo() << " [ZelServerMessageProxy] removeRegistedServer ok!!! connectionKey : " << connectionKey.c_str();
}

void ZelServerMessageProxy::releaseRegisterMapByKey(std::string connectionKey)
{
    {
        std::lock_guard<std::mutex> lock(m_registeredMutex);
        m_registeredServers.erase(connectionKey);
        m_outstandingLogins.erase(connectionKey);
    }
    clearConnectionCache();
    qInfo() << " [ZelServerMessageProxy] releaseRegisterMapByKey ok!!!  connectionKey :" << connectionKey.c_str();
}

void ZelServerMessageProxy::releaseRegisterMap()
{
    {
        std::lock_guard<std::mutex> lock(m_registeredMutex);
        m_registeredServers.clear();
        m_outstandingLogins.clear();
    }
    clearConnectionCache();
    qInfo() << " [ZelServerMessageProxy] releaseRegisterMap ok!!!";
}

void ZelServerMessageProxy::getRegistedOtherServerConnKeys(std::set<std::string> &keys)
{
    const std::string local = localConnectionKey();
    std::lock_guard<std::mutex> lock(m_registeredMutex);
    for (const auto &entry : m_registeredServers) {
        if (entry.first != local)
            keys.insert(entry.first);
    }
    qInfo() << " [ZelServerMessageProxy] serverConnectionKeySet size is : " << keys.size();
}

void ZelServerMessageProxy::getReleaseConnectionKeyByIP(const std::string &ip, std::string &key)
{
    if (m_proxyClientHandler)
        m_proxyClientHandler->getConnectionKeyByIP(ip, key);
}

bool ZelServerMessageProxy::UnRegister()
{
    rec::ST_UnRegister_Request request;
    client::makeUnregisterRequest(clientKey(), request);
    auto *manager = ServerConnectionManager::instance();
    bool allDelivered = true;
    for (const auto &entry : manager->getServerConnectionMap()) {
        // A failure before it may have dropped this one too (the local one drops all).
        if (!entry.second || manager->getServerConnectionByKey(entry.first) != entry.second)
            continue;
        const CallResult call = entry.second->call([&](rec::ProxyForServerClient &c) { c.send_Logout_Request(request); });
        logCallResult(" [ZelServerMessageProxy] UnRegister", call, entry.first);
        if (call.outcome == CallOutcome::Failed) {
            // Only the server that failed goes; the others are still told.
            allDelivered = false;
            setError(4002);
            disconnectFromServer(entry.first, true);
        }
    }
    return allDelivered;
}

// ---------------------------------------------------------------- server connections

std::shared_ptr<ServerConnection> ZelServerMessageProxy::getConnectionKey(std::string &connectionKey,
                                                                          const QString &deviceKey)
{
    if (!m_connected) {
        qCritical() << " [ZelServerMessageProxy] local server not connect !!! ";
        setError(4001);
        return nullptr;
    }
    const std::string device = deviceKey.toUtf8().toStdString();
    const std::uint64_t generation = m_proxyClientHandler ? m_proxyClientHandler->deviceListGeneration() : 0;
    std::uint64_t epoch = 0;
    {
        std::lock_guard<std::mutex> lock(m_connectionCacheMutex);
        epoch = m_connectionCacheEpoch;
        const auto it = m_connectionCache.find(device);
        if (it != m_connectionCache.end() && it->second.deviceListGeneration == generation) {
            if (auto cached = it->second.connection.lock()) {
                connectionKey = it->second.key;
                return cached;
            }
        }
    }
    std::string key;
    auto connection = getConnection(key, device);
    if (!connection) {
        qCritical() << " [ZelServerMessageProxy] get conenction error ,port:" << deviceKey;
        return nullptr;
    }
    if (!isCurrentConnServerRegister(key)) {
        qInfo() << " [ZelServerMessageProxy] current remote server isn't registered! try to register... Connectkey : "
                << key.c_str();
        if (!getRegisterResult(key)) {
            qCritical() << " [ZelServerMessageProxy] not register or register failed.";
            return nullptr;
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_connectionCacheMutex);
        if (epoch == m_connectionCacheEpoch)
            m_connectionCache[device] = {key, connection, generation};
    }
    connectionKey = key;
    return connection;
}

void ZelServerMessageProxy::clearConnectionCache()
{
    std::lock_guard<std::mutex> lock(m_connectionCacheMutex);
    m_connectionCache.clear();
    ++m_connectionCacheEpoch;
}

std::shared_ptr<ServerConnection> ZelServerMessageProxy::getConnection(std::string &connectionKey,
                                                                       const std::string &deviceKey)
{
    if (!m_proxyClientHandler) {
        qWarning() << " [ZelServerMessageProxy]  m_proxyClientHandler is nullptr.";
        return nullptr;
    }
    std::set<std::string> addresses;
    m_proxyClientHandler->getServerNetcardList(deviceKey, addresses);
    if (addresses.empty()) {
        qWarning() << " [ZelServerMessageProxy]  destServer_NetcardList is empty.";
        setError(4003);
        return nullptr;
    }
    std::set<std::string> own;
    getLocalAllIpAddr(own);
    auto *manager = ServerConnectionManager::instance();
    const std::uint16_t port = m_serverPort;
    for (std::string address : addresses) {
        if (own.empty()) {
            qWarning() << " [ZelServerMessageProxy]  local netcard list is empty.";
            address = LOCAL_SERVER_IP;
        }
        if (own.count(address) == 0 && address != LOCAL_SERVER_IP)
            continue;
        const std::string key = VyProxyTools::createServerConnectionKey(LOCAL_SERVER_IP, port);
        auto connection = manager->isConnectionExist(key);
        if (!connection)
            connection = manager->tryConnectServerProxy(LOCAL_SERVER_IP, port, callTimeout());
        if (connection) {
            connectionKey = key;
            m_proxyClientHandler->setServerNetcardListToLocalHost(deviceKey);
            qDebug() << " [ZelServerMessageProxy] local connect was found !!! strConnectionKey_out:" << key.c_str();
            return connection;
        }
    }
    // Addresses come from a server's device list: only well-formed IPv4 texts are tried.
    for (const std::string &address : addresses) {
        if (!isIPv4Text(address))
            continue;
        const std::string key = VyProxyTools::createServerConnectionKey(address, port);
        if (auto connection = manager->isConnectionExist(key)) {
            connectionKey = key;
            qDebug() << " [ZelServerMessageProxy] remote connect exist !!! strConnectionKey_out:" << key.c_str();
            return connection;
        }
    }
    for (const std::string &address : addresses) {
        if (!isIPv4Text(address))
            continue;
        if (auto connection = manager->tryConnectServerProxy(address, port, callTimeout())) {
            connectionKey = VyProxyTools::createServerConnectionKey(address, port);
            qDebug() << " [ZelServerMessageProxy] remote connect was created !!! strConnectionKey_out:"
                     << connectionKey.c_str();
            return connection;
        }
    }
    setError(4004);
    qCritical() << " [ZelServerMessageProxy] getConnection failed!!!";
    return nullptr;
}

void ZelServerMessageProxy::disconnectFromServer(const std::string &key, bool keepPending)
{
    qInfo() << " [ZelServerMessageProxy] disconnectFromServer start ...  connectionKey : " << key.c_str();
    clearConnectionCache();
    if (isLocalSerConnection(key)) {
        if (!keepPending && m_proxyClientHandler)
            m_proxyClientHandler->removeAllSendPackage();
        disconnectAllServerConnection();
        return;
    }
    if (!keepPending && m_proxyClientHandler)
        m_proxyClientHandler->removeSendPackage(key);
    disconnectServerConnection(key);
}

void ZelServerMessageProxy::disconnectServerConnection(const std::string &key)
{
    ServerConnectionManager::instance()->releaseConnectionMapByKey(key);
    releaseRegisterMapByKey(key);
    qInfo() << " [ZelServerMessageProxy] disconnectServerConnection end ... connectionKey is : " << key.c_str();
}

void ZelServerMessageProxy::disconnectAllServerConnection()
{
    // The connections go before the table is cleared, so that a device list a server sends
    // as its connection drops is refused by the handler, not put back after the clear.
    ServerConnectionManager::instance()->releaseConnectionMap();
    clearEquipmentTable();
    CallBackCompleteConnectAllController(this, EventArgs(11));
    if (m_proxyClientHandler)
        m_proxyClientHandler->clearConnKeyMap();
    releaseRegisterMap();
    m_connected = false;
    emit ServerConnectEvent(this, EventArgs(4));
    qInfo() << " [ZelServerMessageProxy] disconnectAllServerConnection end ...";
}

bool ZelServerMessageProxy::isLocalSerConnection(const std::string &key) const
{
    return !key.empty() && key == localConnectionKey();
}

// ---------------------------------------------------------------- heartbeat checks

bool ZelServerMessageProxy::sendPingCmd(const std::string &key)
{
    if (key.empty())
        return false;
    const auto connection = ServerConnectionManager::instance()->getServerConnectionByKey(key);
    if (!connection) {
        qCritical() << " [ZelServerMessageProxy] sendPingCmd connection error!!!";
        return false;
    }
    const CallResult call = connection->call([](rec::ProxyForServerClient &c) { c.ping(); });
    logCallResult(" [ZelServerMessageProxy] sendPingCmd", call, key);
    if (call.outcome != CallOutcome::Failed)
        return true;
    setError(4002);
    qInfo() << " [ZelServerMessageProxy] clientKey is already disconnected !!!" << key.c_str();
    disconnectFromServer(key, true);
    return false;
}

std::uint64_t ZelServerMessageProxy::makeHandShakeSerialNum()
{
    m_handShakeSerial = m_handShakeSerial + 1 > 10000000 ? 0 : m_handShakeSerial + 1;
    return m_handShakeSerial;
}

bool ZelServerMessageProxy::sendHandShake(const std::string &key)
{
    if (key.empty())
        return false;
    rec::ST_HandShake_Request request;
    const std::uint64_t serial = makeHandShakeSerialNum();
    request.m_requstHeader.m_label = static_cast<std::int32_t>(serial);
    request.m_requstHeader.m_strClientKey = clientKey();
    request.m_requstHeader.m_timeout = 0;
    request.m_handshake = "handshake";
    qInfo() << "[Send]    ProxyLabelNo:" << serial << " connectionkey : " << key.c_str()
            << " ClientKey :" << request.m_requstHeader.m_strClientKey.c_str() << " sendHandShake";
    const auto connection = ServerConnectionManager::instance()->getServerConnectionByKey(key);
    if (!connection) {
        qCritical() << " [ZelServerMessageProxy] sendHandShake connection error!!!";
        return false;
    }
    const CallResult call = connection->call([&](rec::ProxyForServerClient &c) { c.send_HandShake_Request(request); });
    if (call.outcome != CallOutcome::Delivered) {
        qCritical() << " [ZelServerMessageProxy] sendHandShake error:" << call.message.c_str() << " connectionKey :"
                    << key.c_str();
        return false;
    }
    return true;
}

// Its caller (the callback handler, when the last callback connection from `address`
// closed) has already waited at least 3 s, off the relay client, for a stopping server to
// be gone; what is judged here is only whether the server we logged in to still answers.
void ZelServerMessageProxy::judgeServerConnectInfo(const std::string &address)
{
    if (address.empty()) {
        qCritical() << " [ZelServerMessageProxy] clearServerConnectInfo : server ip is empty!!!";
        return;
    }
    std::set<std::string> own;
    getLocalAllIpAddr(own);
    if (address != LOCAL_SERVER_IP && own.count(address) == 0)
        return;
    const std::string key = VyProxyTools::createServerConnectionKey(LOCAL_SERVER_IP, m_serverPort);
    if (key.empty()) {
        qCritical() << " [ZelServerMessageProxy] judgeServerConnectInfo : connectionKey is empty!!!";
        return;
    }
    // The server we are logged in to need not be the one we started (another copy may
    // have held the port), so our own process running proves nothing: only an answer
    // on the connection we logged in over keeps it. It is not opened again for the ask:
    // a fresh connection could reach another server, which knows nothing of our login.
    unsigned long long pid = 0;
    if (VyProxyTools::checkOwnServerRunning(serverPath(), pid)) {
        const auto connection = ServerConnectionManager::instance()->getServerConnectionByKey(key);
        if (connection && connection->isOpen()) {
            const CallResult call = connection->call([](rec::ProxyForServerClient &c) { c.ping(); });
            if (call.outcome != CallOutcome::Failed) {
                qInfo() << " [ZelServerMessageProxy] local server is still running! ";
                return;
            }
            logCallResult(" [ZelServerMessageProxy] judgeServerConnectInfo ping", call, key);
        }
        qWarning() << " [ZelServerMessageProxy] the server we are logged in to is gone, though ours runs";
    }
    disconnectFromServer(key, false);
}
