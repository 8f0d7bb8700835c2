// The relay client object: construction, settings, identity, release and the small
// interface operations.
#include "zelservermessageproxy.h"

#include "internal/serverconnectionmanager.h"
#include "internal/vyproxyclienthandler.h"
#include "listenercloser.h"
#include "monitorserverlaunch.h"
#include "vyproxytools.h"

#include <QDebug>
#include <QMetaObject>
#include <QTimer>
#include <QUuid>

ZelServerMessageProxy::ZelServerMessageProxy()
{
    qInfo() << "Current proxy version:" << ProxyVersion;
}

ZelServerMessageProxy::ZelServerMessageProxy(const ClientConnectInfo &)
    : ZelServerMessageProxy()
{
}

// Lets go of what the client holds in a fixed order: first the callback service, if it was
// started, then the connections, then the watch timers.
ZelServerMessageProxy::~ZelServerMessageProxy()
{
    // The callback service and the connections are process-wide but serve this object
    // only: release them so that a later relay client starts from scratch. The stop waits
    // for every callback connection: where the last owner let go on one of them, it
    // would wait for itself, so it finishes on a thread of its own after this call.
    if (m_isAlreadyInitThrift) {
        if (m_proxyClientHandler && m_proxyClientHandler->isCallbackThread()) {
            VY::Service::ListenerCloser::close(VY::Service::ServerProxyLaunch::takeInstance());
        } else {
            VY::Service::ServerProxyLaunch::getInstance()->stop();
            VY::Service::ServerProxyLaunch::destoryInstance();
        }
    }
    // This runs whether or not a callback service was started, because connections can exist
    // without one.
    ServerConnectionManager::instance()->releaseConnectionMap();
    qDeleteAll(m_checkTimers);
}

void ZelServerMessageProxy::setServerPort(std::uint16_t port)
{
    m_serverPort = port;
    std::lock_guard<std::mutex> lock(m_infoMutex);
    m_clientInfo.m_serverPort = port;
    m_localConnectionKey = VyProxyTools::createServerConnectionKey(m_clientInfo.m_serverIp.empty() ? LOCAL_SERVER_IP
                                                                                                     : m_clientInfo.m_serverIp,
                                                                   port);
}

std::uint16_t ZelServerMessageProxy::serverPort() const
{
    return m_serverPort;
}

void ZelServerMessageProxy::setDefaultServerPath(const QString &bundlePath)
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    m_defaultServerPath = bundlePath;
}

// The fallback is worked out on each call and not stored, so setting an empty path brings the
// default back.
QString ZelServerMessageProxy::defaultServerPath() const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    return m_defaultServerPath.isEmpty() ? VyProxyTools::getDefaultServerPath() : m_defaultServerPath;
}

void ZelServerMessageProxy::setCallbackListenAddress(const std::string &address)
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    m_callbackListenAddress = address;
}

void ZelServerMessageProxy::setCallTimeout(int milliseconds)
{
    m_callTimeoutMs = milliseconds;
}

void ZelServerMessageProxy::setLoginWaitTimeout(int milliseconds)
{
    m_loginWaitMs = milliseconds;
}

void ZelServerMessageProxy::setStartLimit(int milliseconds)
{
    m_startLimitMs = milliseconds;
}

void ZelServerMessageProxy::setSearchAnswerWait(int milliseconds)
{
    m_searchAnswerWaitMs = milliseconds;
}

int ZelServerMessageProxy::callTimeout() const
{
    return m_callTimeoutMs;
}

// A second call keeps the existing handler but still rebuilds the client information and makes a
// new client key.
void ZelServerMessageProxy::initHandle()
{
    if (!m_proxyClientHandler) {
        // The exception leaves before the handler is assigned, so a failed call changes nothing.
        // The handler gets a weak reference because this object owns it: a shared one would form a
        // cycle, and neither would ever be destroyed.
        std::shared_ptr<ZelServerMessageProxy> self = shared_from_this(); // throws std::bad_weak_ptr
        m_proxyClientHandler = std::make_shared<VYProxyClientHandler>(std::weak_ptr<ZelServerMessageProxy>(self));
    }
    setClientInfo();
    // Must follow setClientInfo: the client key starts with the name set there, and the connection
    // key is built from its server address and port.
    createClientKey();
}

void ZelServerMessageProxy::setClientInfo()
{
    std::set<std::string> addresses;
    // The addresses are read before the lock is taken, so threads asking for a key or the callback
    // port do not wait for it.
    m_localIpReader.getLocalIpList(addresses);
    std::lock_guard<std::mutex> lock(m_infoMutex);
    // Saved first because the whole record is replaced by a fresh one just below.
    const std::uint16_t callbackPort = m_clientInfo.m_clientPort;
    m_clientInfo = ClientConnectInfo();
    m_clientInfo.m_clientName = "ClientProxy";
    m_clientInfo.m_clientIpSet = addresses;
    // A running callback service keeps the port it announces.
    m_clientInfo.m_clientPort = m_isAlreadyInitThrift ? callbackPort : 0;
    m_clientInfo.m_serverName = "ZelServer";
    m_clientInfo.m_serverIp = LOCAL_SERVER_IP;
    m_clientInfo.m_serverPort = m_serverPort;
}

// The key has the form "ClientProxy_{uuid}", with the braces and in lower case. Each call makes a
// different one, so requests built later carry another key than those already sent.
void ZelServerMessageProxy::createClientKey()
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    m_clientKey = m_clientInfo.m_clientName + "_"
                  + QUuid::createUuid().toString(QUuid::WithBraces).toLower().toStdString();
    qInfo() << " [ZelServerMessageProxy] client key is : " << m_clientKey.c_str();
    m_localConnectionKey = VyProxyTools::createServerConnectionKey(m_clientInfo.m_serverIp, m_clientInfo.m_serverPort);
}

std::string ZelServerMessageProxy::clientKey() const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    return m_clientKey;
}

std::string ZelServerMessageProxy::localConnectionKey() const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    return m_localConnectionKey;
}

std::uint16_t ZelServerMessageProxy::callbackPort() const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    return m_clientInfo.m_clientPort;
}

void ZelServerMessageProxy::Initalize()
{
    if (m_proxyClientHandler)
        m_proxyClientHandler->releaseSource();
}

void ZelServerMessageProxy::releaseClientProxyMsg()
{
    Initalize();
}

// Both are needed: the flag alone does not count while there is no reply handler to take the
// answers.
bool ZelServerMessageProxy::isConnectedServer() const
{
    return m_connected && m_proxyClientHandler;
}

int ZelServerMessageProxy::getErrorCode()
{
    return m_errorCode;
}

void ZelServerMessageProxy::setError(int code)
{
    m_errorCode = code;
}

void ZelServerMessageProxy::sendPacketData(const QByteArray &, int)
{
}

bool ZelServerMessageProxy::isServerProcessRunning()
{
    return m_serverProcessRunning;
}

void ZelServerMessageProxy::setServerProcessRunningStatus(bool running)
{
    m_serverProcessRunning = running;
}

// Ends a package as a send error without a reply. The codes are written at once on the calling
// thread; only the completion signal is queued. A null package is ignored, so callers need no
// check of their own.
void ZelServerMessageProxy::postSendError(PackageBase *package)
{
    if (!package)
        return;
    package->setAckCode(255);
    package->setCommResult(OrinEnum::CommResults::forcedCancel);
    package->setPackResult(OrinEnum::PackageResults::sendError);
    // The package is the context object: Qt runs the lambda on the package's thread, which needs a
    // running event loop, and drops it if the package is destroyed first. The captured pointer is
    // therefore not used after the package's end.
    QMetaObject::invokeMethod(
        package, [package] { package->emitCompleteRequest(nullptr); }, Qt::QueuedConnection);
}

void ZelServerMessageProxy::CallBackServerConnectEvent(void *sender, EventArgs args)
{
    emit ServerConnectEvent(sender, args);
}

void ZelServerMessageProxy::removeOfflineDevice(const QString &deviceKey)
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_tableMutex);
        m_equipmentTable.remove(deviceKey);
    }
    // Reported after the inner scope has given its lock back, and also when the key was not in the
    // table.
    autoReportAllEquipmentEvent(this, EventArgs(13));
}

void ZelServerMessageProxy::getLocalAllIpAddr(std::set<std::string> &out)
{
    m_localIpReader.getLocalIpList(out);
    std::string text;
    for (const std::string &address : out)
        text += address + " , ";
    qInfo() << " [ZelServerMessageProxy] getLocalAllIpAddr local ip : " << text.c_str();
}

bool ZelServerMessageProxy::checkIsLocalServerIP(std::string &address)
{
    std::set<std::string> own;
    getLocalAllIpAddr(own);
    if (address == LOCAL_CLIENT_IP || own.count(address) != 0) {
        address = LOCAL_CLIENT_IP;
        return true;
    }
    qCritical() << " [ZelServerMessageProxy]  serverIP is not in local m_clientIpSet.";
    return false;
}
