// The sending operations: data and file requests, cancels, special packets, IP change,
// combinations, device exclusivity, baud rate, the interconnection switch, the server
// exit and the device searches. Every one follows the same call pattern: checks,
// connection, record, pending list, one call under the connection's lock, and the
// outcome judged by CallOutcome. A failed call drops the connection it went over; for
// the local server that drops every connection, and the client stays disconnected until
// the server is started again (the device manager does that on ServerConnectEvent 4).
#include "zelservermessageproxy.h"

#include "internal/proxyrecords.h"
#include "internal/relaylog.h"
#include "internal/serverconnectionmanager.h"
#include "internal/vyproxyclienthandler.h"
#include "processtools.h"
#include "vyproxytools.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <climits>

namespace rec = VY::Proxy::Comm::Interface;
namespace client = VY::Proxy::Client;

namespace {

std::string utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

// Holds the caller for `passes` rounds of 10 ms event processing and 10 ms sleep.
void holdCaller(int passes, bool logPasses)
{
    // The sleep alone makes 300 passes last at least 3 seconds; event processing adds to that, up
    // to about 10 ms a pass unless a single handler runs longer.
    for (int i = 0; i < passes; ++i) {
        // Slots and queued completions of this thread can run here, inside the caller's own call.
        // State read before the hold may have changed after it.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (logPasses)
            qInfo() << " [ZelServerMessageProxy] QCoreApplication::processEvents(10) !!! ---> " << i;
        QThread::msleep(10);
    }
}

} // namespace

// Common path of the four data and file requests. True means the request went out, not that it was
// answered. On false, a package that is not null gets its completion posted, unless it was already
// taken off the pending list by then.
bool ZelServerMessageProxy::sendPackage(PackageBase *package, SendKind kind)
{
    // The order must match SendKind, whose value is the index: WriteData is 2 and picks
    // "SendRequestWriteData". A new kind needs its name at the same position.
    static const char *const names[] = {"SendRequestReadData", "SendRequestReadFile", "SendRequestWriteData",
                                        "SendRequestWriteFile"};
    const char *name = names[int(kind)];
    if (!package)
        return false;
    if (!m_proxyClientHandler) {
        qWarning() << " [ZelServerMessageProxy]  m_proxyClientHandler is nullptr.";
        postSendError(package);
        return false;
    }
    // The cast relies on the public methods pairing each kind with its package type. A read of
    // zero or negative length is refused before a connection is looked for.
    if (kind == SendKind::ReadFile && static_cast<PackageRequestReadFile *>(package)->getReplyDataLength() <= 0) {
        qCritical() << " [ZelServerMessageProxy] SendRequestReadFile data len error";
        postSendError(package);
        return false;
    }
    if (kind == SendKind::WriteData || kind == SendKind::WriteFile) {
        // Only writes are stopped by the connected flag; reads go on and depend on the connection
        // lookup below.
        if (!m_connected) {
            qCritical() << " [ZelServerMessageProxy] server not connect";
            postSendError(package);
            return false;
        }
        if (package->getPackageDataLength() <= 0) {
            qCritical() << " [ZelServerMessageProxy]" << name << "data len error";
            postSendError(package);
            return false;
        }
    }
    // The lookup fills the key along with the connection. The key is needed later to mark the
    // package and, after a failure, to drop the right connection.
    std::string key;
    const auto connection = getConnectionKey(key, package->getDeviceKey());
    if (!connection) {
        postSendError(package);
        return false;
    }
    const std::string clientKey = this->clientKey();
    // Only one of the two records is filled, as the kind decides; isFile below must pick the same
    // one for the call.
    rec::ST_ProtolData_Request data;
    rec::ST_ProtolDataFile_Request file;
    switch (kind) {
    case SendKind::ReadData:
    case SendKind::WriteData:
        client::makeDataRequest(clientKey, package, data);
        break;
    case SendKind::ReadFile:
        client::makeReadFileRequest(clientKey, static_cast<PackageRequestReadFile *>(package), file);
        break;
    case SendKind::WriteFile:
        client::makeWriteFileRequest(clientKey, static_cast<PackageRequestWriteFile *>(package), file);
        break;
    }
    package->setServerConnectionKey(QString::fromStdString(key));
    qInfo() << " [ZelServerMessageProxy] [Send]    ProxyLabelNo:" << package->getSerialNum()
            << " deviceKey : " << package->getDeviceKey() << " connectionkey : " << key.c_str()
            << " ClientKey :" << clientKey.c_str()
            << (QStringLiteral(" ") + QLatin1String(name) + QStringLiteral(":"));
    // Must come before the call: the reply arrives on another thread and may be there before the
    // call returns. A package pushed only afterwards would not be found by its reply.
    m_proxyClientHandler->pushSendPackage(package);
    // From here on the package may be completed by its reply at any moment.
    const bool isFile = kind == SendKind::ReadFile || kind == SendKind::WriteFile;
    // Starts as true, so that a call that ends without an answer is not taken for a refusal.
    bool accepted = true;
    const CallResult result = connection->call([&](rec::ProxyForServerClient &c) {
        accepted = isFile ? c.send_ProtoDataFile_Request(file) : c.send_ProtoData_Request(data);
    });
    const std::string prefix = std::string(" [ZelServerMessageProxy] ") + name;
    logCallResult(prefix.c_str(), result, key,
                  kind == SendKind::ReadData ? " [ZelServerMessageProxy] SendRequestReadData error:" : nullptr);
    // Tested before the general outcome, because a refused call was delivered and would otherwise
    // pass below as a success.
    if (refusedByServer(result, accepted, prefix.c_str(), package))
        return false;
    // Any outcome but Failed leaves the package pending, to be ended by its reply or its deadline.
    if (result.outcome != CallOutcome::Failed)
        return true;
    setError(4002);
    // The pending list decides who ends the package: the error is posted only if the package was
    // still there to remove. If a reply or the deadline took it first, it is not completed a
    // second time.
    if (m_proxyClientHandler->removePackage(package))
        postSendError(package);
    // Comes after the failed package has been taken out and ended, so that package does not depend
    // on what the disconnect does with pending ones.
    disconnectFromServer(key, true);
    return false;
}

// Delivered with the answer false is the one refusing case; delivered with true, or any other
// outcome, gives false and leaves the package alone. A refusal neither sets an error code nor
// drops the connection, since the server did answer. Callers must have checked the handler, which
// is used here without a test.
bool ZelServerMessageProxy::refusedByServer(const CallResult &result, bool accepted, const char *name,
                                            PackageBase *package)
{
    // A server that answers false has refused the request and will never reply to it:
    // the package ends now instead of at its deadline.
    if (result.outcome != CallOutcome::Delivered || accepted)
        return false;
    qWarning() << name << "refused by the server, ProxyLabelNo:" << package->getSerialNum();
    if (m_proxyClientHandler->removePackage(package))
        postSendError(package);
    return true;
}

bool ZelServerMessageProxy::SendRequestReadData(PackageRequestReadData *package)
{
    return sendPackage(package, SendKind::ReadData);
}

bool ZelServerMessageProxy::SendRequestReadFile(PackageRequestReadFile *package)
{
    return sendPackage(package, SendKind::ReadFile);
}

bool ZelServerMessageProxy::SendRequestWriteData(PackageRequestWriteData *package)
{
    return sendPackage(package, SendKind::WriteData);
}

bool ZelServerMessageProxy::SendRequestWriteFile(PackageRequestWriteFile *package)
{
    return sendPackage(package, SendKind::WriteFile);
}

bool ZelServerMessageProxy::SendRequestReadMemData(PackageRequestReadMemData *package)
{
    // Memory requests have no record on the wire: refused, never left waiting.
    qWarning() << " [ZelServerMessageProxy] SendRequestReadMemData is not supported";
    postSendError(package);
    return false;
}

// The package comes by value, so there is no object of the caller to complete: the returned false
// is the only sign.
bool ZelServerMessageProxy::SendRequestWriteMemData(PackageRequestWriteMemData)
{
    qWarning() << " [ZelServerMessageProxy] SendRequestWriteMemData is not supported";
    return false;
}

// ---------------------------------------------------------------- cancels

bool ZelServerMessageProxy::CancelServerAllSend()
{
    rec::ST_CancelAllPortMsg_Request request;
    client::makeCancelAllPortMsg_Request(clientKey(), request);
    qInfo() << " [ZelServerMessageProxy] CancelServerAllSend ";
    auto *manager = ServerConnectionManager::instance();
    // A copy of the map, because a failure inside the loop drops connections and would change the
    // map being walked.
    const auto connections = manager->getServerConnectionMap();
    // With no connection at all the result is false. An entry skipped below does not change it: if
    // the local server fails first and takes a second connection with it, the failure has already
    // made the result false.
    bool allDelivered = !connections.empty();
    if (connections.empty()) {
        // Having no server to tell is handled like a failed call to the local one: same error
        // code, same disconnect.
        setError(4002);
        disconnectFromServer(localConnectionKey(), true);
    }
    for (const auto &entry : connections) {
        // A failure before it may have dropped this one too (the local one drops all).
        if (!entry.second || manager->getServerConnectionByKey(entry.first) != entry.second)
            continue;
        qInfo() << " [ZelServerMessageProxy] cancel quest for port : " << entry.first.c_str();
        const CallResult result = entry.second->call([&](rec::ProxyForServerClient &c) {
            c.send_CancelAllPortMsg_Request(request);
        });
        logCallResult(" [ZelServerMessageProxy] CancelServerAllSend", result, entry.first);
        if (result.outcome == CallOutcome::Failed) {
            // Only the server that failed goes: the others still serve their devices.
            allDelivered = false;
            setError(4002);
            disconnectFromServer(entry.first, true);
        }
    }
    // The packages were given up: they end here, whatever the servers still send.
    if (m_proxyClientHandler)
        m_proxyClientHandler->removeAllSendPackage();
    return allDelivered;
}

bool ZelServerMessageProxy::CancelServerSend(const QString &deviceKey)
{
    std::string key;
    const auto connection = getConnectionKey(key, deviceKey);
    // Stays false when no connection is found. The result tells only whether the cancel request
    // went out; the device's pending packages are removed in either case.
    bool delivered = false;
    if (connection) {
        rec::ST_CancelOnePortMsg_Request request;
        client::makeCancelOnePortMsg_Request(clientKey(), utf8(deviceKey), request);
        qInfo() << " [ZelServerMessageProxy] [Send]    ProxyLabelNo:" << request.m_requstHeader.m_label
                << " deviceKey : " << deviceKey << " connectionkey : " << key.c_str() << " ClientKey :"
                << clientKey().c_str() << " CancelServerSend:";
        const CallResult result = connection->call([&](rec::ProxyForServerClient &c) {
            c.send_CancelOnePortMsgRequst_Request(request);
        });
        logCallResult(" [ZelServerMessageProxy] CancelServerSend", result, key);
        // No answer of the server is evaluated here, so any outcome but Failed counts as
        // delivered.
        delivered = result.outcome != CallOutcome::Failed;
        if (!delivered) {
            setError(4002);
            disconnectFromServer(key, true);
        }
    }
    if (m_proxyClientHandler)
        m_proxyClientHandler->removeDevicePackages(utf8(deviceKey));
    return delivered;
}

// ---------------------------------------------------------------- special packets

bool ZelServerMessageProxy::sendSpecial(SpecialPackageRequest *package, int *result, bool start)
{
    // Start and end packets share this path and differ only in the record built and the log texts.
    const char *name = start ? "SendStartRequestSpecialPacke" : "SendEndRequestSpecialPacke";
    int dummy = 0;
    // The result pointer is optional; without one, the local variable takes the value. It is set
    // to 0 before the first check, so each failing return leaves 0, and only a call that did not
    // fail turns it into 1.
    int &out = result ? *result : dummy;
    out = 0;
    if (!package)
        return false;
    // Checked ahead of the connection, because the handler is used without a test further down.
    if (!m_proxyClientHandler) {
        postSendError(package);
        return false;
    }
    std::string key;
    std::shared_ptr<ServerConnection> connection;
    if (package->getEnabledSpecialPackForAllPort()) {
        key = VyProxyTools::createServerConnectionKey(LOCAL_SERVER_IP, m_serverPort);
        // An existing connection is reused; a new one is tried only when there is none, with the
        // RPC time-out as its limit.
        connection = ServerConnectionManager::instance()->isConnectionExist(key);
        if (!connection)
            connection = ServerConnectionManager::instance()->tryConnectServerProxy(LOCAL_SERVER_IP, m_serverPort,
                                                                                    callTimeout());
        if (!connection) {
            qCritical() << " [ZelServerMessageProxy] ERROR!!!   " << name << "ORINZELALLPORT get connection error!";
            postSendError(package);
            return false;
        }
    } else {
        connection = getConnectionKey(key, package->getDeviceKey());
        if (!connection) {
            qCritical() << " [ZelServerMessageProxy] ERROR!!!   " << name << "get connection error!";
            postSendError(package);
            return false;
        }
    }
    rec::ST_ProtolDataStartOrEnd_Request request;
    if (start)
        client::makeSpecialPackageStartRequest(clientKey(), package, request);
    else
        client::makeSpecialPackageEndRequest(clientKey(), package, request);
    package->setServerConnectionKey(QString::fromStdString(key));
    qInfo() << (start ? " [ZelServerMessageProxy] [Send] Special start pack ProxyLabelNo:"
                      : " [ZelServerMessageProxy] [Send] Special end pack ProxyLabelNo:")
            << package->getSerialNum() << " deviceKey : " << package->getDeviceKey()
            << (start ? " connectionkey  : " : " connectionkey : ") << key.c_str() << " ClientKey :"
            << clientKey().c_str() << " Special Id:" << package->id() << " Special timeout:" << package->getTimeout()
            << " Special flag end timeout:" << package->specialFlagEndTimeOut();
    // Pending before the call, for the same reason as in sendPackage: the reply may overtake the
    // return of the call.
    m_proxyClientHandler->pushSendPackage(package);
    const CallResult call = connection->call([&](rec::ProxyForServerClient &c) {
        c.send_SpecialProtoDataStarOrEnd_Request(request);
    });
    logCallResult((std::string(" [ZelServerMessageProxy] ") + name).c_str(), call, key);
    // Unlike the data requests, no accepted flag is read here. After a call that did not fail, the
    // package waits for its reply or its deadline.
    if (call.outcome != CallOutcome::Failed) {
        out = 1;
        return true;
    }
    setError(4002);
    // Posts the error only if the package was still pending, so a reply that came in meanwhile
    // keeps its own result.
    if (m_proxyClientHandler->removePackage(package))
        postSendError(package);
    disconnectFromServer(key, true);
    return false;
}

bool ZelServerMessageProxy::SendStartRequestSpecialPacke(SpecialPackageRequest *package, int *result)
{
    return sendSpecial(package, result, true);
}

bool ZelServerMessageProxy::SendEndRequestSpecialPacke(SpecialPackageRequest *package, int *result)
{
    return sendSpecial(package, result, false);
}

// ---------------------------------------------------------------- IP change and combination

bool ZelServerMessageProxy::SendRequestWriteIP(PackageRequestWriteIP *package)
{
    if (!package)
        return false;
    // A missing handler and an empty package are refused together, under the same log text. The
    // error can be posted in both cases, because postSendError does not use the handler.
    if (!m_proxyClientHandler || package->getPackageDataLength() <= 0) {
        qCritical() << " [ZelServerMessageProxy] SendRequestWriteIP data len error";
        postSendError(package);
        return false;
    }
    std::string key;
    const auto connection = getConnectionKey(key, package->getDeviceKey());
    if (!connection) {
        postSendError(package);
        return false;
    }
    rec::ST_ModifyDeviceIP_Request request;
    client::makeModifyDeviceIPRequest(clientKey(), package, request);
    package->setServerConnectionKey(QString::fromStdString(key));
    qInfo() << "[Send]    ProxyLabelNo:" << package->getSerialNum() << " connectionkey : " << key.c_str()
            << " ClientKey :" << clientKey().c_str() << " SendRequestWriteIP";
    // From here the package follows the course of sendPackage: pending first, then the call, then
    // refusal, success or failure, tested in that order.
    m_proxyClientHandler->pushSendPackage(package);
    bool accepted = true;
    const CallResult call = connection->call([&](rec::ProxyForServerClient &c) {
        accepted = c.send_ModifyDeviceIp_Request(request);
    });
    logCallResult(" [ZelServerMessageProxy] SendRequestWriteIP", call, key);
    // A refusal ends the package but keeps the connection; only a failed call goes on to the
    // disconnect below.
    if (refusedByServer(call, accepted, " [ZelServerMessageProxy] SendRequestWriteIP", package))
        return false;
    if (call.outcome != CallOutcome::Failed)
        return true;
    setError(4002);
    if (m_proxyClientHandler->removePackage(package))
        postSendError(package);
    disconnectFromServer(key, true);
    return false;
}

// The combination is a copy, but its list holds pointers to the caller's own packages, which are
// completed one by one. True means that the data packages went out; others in the same combination
// may still end as send errors.
bool ZelServerMessageProxy::SendCombinationRequest(PackageRequestCombination combination)
{
    // A combination goes over the local server's connection only, whatever device its packages
    // name.
    const std::string key = localConnectionKey();
    const QList<PackageBase *> packages = combination.packageList();
    if (packages.isEmpty()) {
        qInfo() << " [ZelServerMessageProxy] combination packages size is 0";
        return false;
    }
    // Only data packages travel in a combination: the others could never be answered.
    QList<PackageBase *> data;
    // With two data packages and one file package, the file package ends as a send error and the
    // two go on. Null entries are skipped.
    for (PackageBase *package : packages) {
        if (!package)
            continue;
        if (package->getClientPackageType() == OrinEnum::ClientPackageType::data && m_proxyClientHandler)
            data.append(package);
        else
            postSendError(package);
    }
    rec::ST_CombinationPackage_Request request;
    client::makeCombinationPackageRequest(clientKey(), combination, request);
    qInfo() << " [ZelServerMessageProxy] [Send]    ProxyLabelNo:" << combination.getSerialNum()
            << " deviceKey : " << combination.getDeviceKey() << " connectionkey : " << key.c_str()
            << " ClientKey :" << clientKey().c_str() << " SendCombinationRequest";
    // Without a handler no package gets into the list, so this return also protects the uses of
    // the handler below. The packages sorted out above already have their errors posted.
    if (data.isEmpty())
        return false;
    const auto connection = ServerConnectionManager::instance()->getServerConnectionByKey(key);
    if (!connection) {
        qCritical() << " [ZelServerMessageProxy] SendCombinationRequest connection error!!!";
        for (PackageBase *package : data)
            postSendError(package);
        return false;
    }
    // All of them are pending before the one call that carries them, since replies may come while
    // it still runs.
    for (PackageBase *package : data) {
        package->setServerConnectionKey(QString::fromStdString(key));
        m_proxyClientHandler->pushSendPackage(package);
    }
    bool accepted = true;
    const CallResult call = connection->call([&](rec::ProxyForServerClient &c) {
        accepted = c.send_CombinationPackage_Request(request);
    });
    logCallResult(" [ZelServerMessageProxy] SendCombinationRequest", call, key);
    // One answer covers the whole combination, so a refusal ends each package still pending. As
    // with a single request, the connection stays and no error code is set.
    if (call.outcome == CallOutcome::Delivered && !accepted) {
        qWarning() << " [ZelServerMessageProxy] SendCombinationRequest refused by the server, connectionkey :"
                   << key.c_str();
        for (PackageBase *package : data) {
            if (m_proxyClientHandler->removePackage(package))
                postSendError(package);
        }
        return false;
    }
    // Its packages end at once when the answer cannot be read (a single request waits).
    if (call.outcome != CallOutcome::Failed && call.kind != "TProtocolException")
        return true;
    // Reached after a failed call and after an unreadable answer alike, so both end the packages
    // still pending and also drop the connection.
    for (PackageBase *package : data) {
        if (m_proxyClientHandler->removePackage(package))
            postSendError(package);
    }
    disconnectFromServer(key, true);
    setError(4002);
    return false;
}

// ---------------------------------------------------------------- device searches

bool ZelServerMessageProxy::ConnectController()
{
    // Asks the local server to search for all devices. True means that the request went out; the
    // devices found are not part of this call's result.
    rec::ST_ReConnectAll_Request request;
    // The request is built before the connection is looked up, so its label can be logged even
    // when nothing is sent. The same label later ties the answer to this search.
    client::makeReConnectAllRequest(clientKey(), request);
    qInfo() << " [ZelServerMessageProxy] ConnectController, ProxyLabelNo:" << request.m_requstHeader.m_label;
    const std::string key = localConnectionKey();
    const auto connection = ServerConnectionManager::instance()->getServerConnectionByKey(key);
    // A missing connection is treated like a failed call, with the same error code and the same
    // disconnect.
    if (!connection) {
        qCritical() << " [ZelServerMessageProxy] ConnectController connection error!!!";
        setError(4002);
        disconnectFromServer(key, true);
        return false;
    }
    const CallResult call = connection->call([&](rec::ProxyForServerClient &c) {
        c.send_Reconnect_AllDevices_Request(request);
    });
    logCallResult(" [ZelServerMessageProxy] ConnectController", call, key);
    if (call.outcome != CallOutcome::Failed) {
        // The wait is registered only after a call that did not fail, so a search that never went
        // out leaves nothing waiting. It carries the label, the connection key and the limit,
        // 60,000 ms by default.
        if (m_proxyClientHandler)
            m_proxyClientHandler->expectSearchAnswer(request.m_requstHeader.m_label, key, m_searchAnswerWaitMs);
        return true;
    }
    setError(4002);
    disconnectFromServer(key, true);
    return false;
}

// Searches for one device through the local server's connection; the device key goes into the
// request and does not choose the connection. No wait for an answer is registered here, unlike in
// the search for all devices.
bool ZelServerMessageProxy::ConnectController(const QString &deviceKey)
{
    rec::ST_ReConnectSingle_Request request;
    client::makeReConnectSingleRequest(clientKey(), utf8(deviceKey), request);
    qInfo() << " [ZelServerMessageProxy] ConnectController , strDeviceKey:" << deviceKey
            << " ProxyLabelNo:" << request.m_requstHeader.m_label << " ClientKey :" << clientKey().c_str();
    const std::string key = localConnectionKey();
    const auto connection = ServerConnectionManager::instance()->getServerConnectionByKey(key);
    if (!connection) {
        qCritical() << " [ZelServerMessageProxy] ConnectController single port connection error!!!"
                    << " connectionKey :" << key.c_str();
        setError(4002);
        disconnectFromServer(key, true);
        return false;
    }
    const CallResult call = connection->call([&](rec::ProxyForServerClient &c) {
        c.send_Reconnect_SingleDevice_Request(request);
    });
    logCallResult(" [ZelServerMessageProxy] ConnectController single", call, key);
    if (call.outcome != CallOutcome::Failed)
        return true;
    setError(4002);
    disconnectFromServer(key, true);
    return false;
}

// ---------------------------------------------------------------- exclusive, baud rate, switch, exit

bool ZelServerMessageProxy::makeDeviceExclusive(const QString &deviceKey, const int &timeout, bool &exclusive)
{
    // This return leaves the error code as it was, so getErrorCode may still give an older value.
    // Here 4002 is set only after a failed call.
    if (!m_connected) {
        qCritical() << " [ZelServerMessageProxy] server not connect";
        return false;
    }
    std::string key;
    const auto connection = getConnectionKey(key, deviceKey);
    if (!connection)
        return false;
    rec::ST_MakeDeviceExclusive_Request request;
    client::makeDeviceExclusive_Request(clientKey(), utf8(deviceKey), timeout, exclusive, request);
    qInfo() << " [ZelServerMessageProxy] [Send]    ProxyLabelNo:" << request.m_requstHeader.m_label
            << " deviceKey : " << deviceKey << " connectionkey : " << key.c_str() << " ClientKey :"
            << clientKey().c_str() << " MakeDeviceExclusive  " << (exclusive ? "true" : "false");
    const CallResult call = connection->call([&](rec::ProxyForServerClient &c) {
        c.send_MakeDeviceExclusive_Request(request);
    });
    logCallResult(" [ZelServerMessageProxy] makeDeviceExclusive", call, key);
    // True means only that the request reached a connection without a failure, not that the device
    // is now exclusive.
    if (call.outcome != CallOutcome::Failed)
        return true;
    setError(4002);
    disconnectFromServer(key, true);
    return false;
}

bool ZelServerMessageProxy::changebaudRate(const QString &deviceKey, const unsigned long &baudRate)
{
    if (!m_connected) {
        qCritical() << " [ZelServerMessageProxy] server not connect";
        return false;
    }
    // The record carries a signed 32-bit rate: anything else would arrive as another rate.
    if (baudRate == 0 || baudRate > static_cast<unsigned long>(INT_MAX)) {
        qCritical() << " [ZelServerMessageProxy] changebaudRate rate out of range:" << baudRate;
        return false;
    }
    std::string key;
    const auto connection = getConnectionKey(key, deviceKey);
    if (!connection)
        return false;
    rec::ST_ModifyComBaudRate_Request request;
    // The range check above makes this cast exact: 115200 passes unchanged, while 2147483648, one
    // more than the largest signed value, has already been refused.
    client::makeModifyComBaudRate_Request(clientKey(), utf8(deviceKey), static_cast<std::int32_t>(baudRate), request);
    qInfo() << " [ZelServerMessageProxy] [Send]    ProxyLabelNo:" << request.m_requstHeader.m_label
            << " deviceKey : " << deviceKey << " connectionkey : " << key.c_str() << " ClientKey :"
            << clientKey().c_str() << " nBaudRate  " << baudRate;
    const CallResult call = connection->call([&](rec::ProxyForServerClient &c) {
        c.send_ModifyComBaudRate_Request(request);
    });
    logCallResult(" [ZelServerMessageProxy] changebaudRate", call, key);
    if (call.outcome != CallOutcome::Failed)
        return true;
    setError(4002);
    disconnectFromServer(key, true);
    return false;
}

bool ZelServerMessageProxy::enable_LocalServerHLHT(const int &timeout, bool enable)
{
    if (!m_connected) {
        qCritical() << " [ZelServerMessageProxy] server not connect";
        return false;
    }
    rec::ST_EnabledLocalServerHLHT request;
    client::enableLocalServerHLHT(clientKey(), timeout, enable, request);
    qInfo() << " [ZelServerMessageProxy] [Send]    ProxyLabelNo:" << request.m_requstHeader.m_label << " ClientKey :"
            << clientKey().c_str() << " enable_LocalServerHLHT  " << (enable ? "true" : "false");
    // The switch concerns the local server, so its key is used and no device key is needed.
    const std::string key = localConnectionKey();
    const auto connection = ServerConnectionManager::instance()->getServerConnectionByKey(key);
    // Unlike the searches, a missing connection only gives false here: no error code is set and no
    // disconnect follows.
    if (!connection) {
        qCritical() << " [ZelServerMessageProxy] enable_LocalServerHLHT connection error!!!";
        return false;
    }
    const CallResult call = connection->call([&](rec::ProxyForServerClient &c) {
        c.send_EnabledLocalServerHLHT_Request(request);
    });
    logCallResult(" [ZelServerMessageProxy] enable_LocalServerHLHT", call, key);
    if (call.outcome != CallOutcome::Failed)
        return true;
    setError(4002);
    disconnectFromServer(key, true);
    return false;
}

bool ZelServerMessageProxy::exitZelServer()
{
    rec::ST_ExitZelServer request;
    request.m_clientKey = clientKey();
    const std::string key = localConnectionKey();
    qInfo() << " [ZelServerMessageProxy] exitZelServer connectionkey : " << key.c_str() << " ClientKey :"
            << request.m_clientKey.c_str() << " exitZelServer";
    // Without a connection the call returns at once, without the hold at the end.
    const auto connection = ServerConnectionManager::instance()->getServerConnectionByKey(key);
    if (!connection) {
        qCritical() << " [ZelServerMessageProxy] exitZelServer connection error!!!";
        return false;
    }
    const CallResult call = connection->call([&](rec::ProxyForServerClient &c) {
        c.send_ExitZelServer_Request(request);
    });
    logCallResult(" [ZelServerMessageProxy] exitZelServer", call, key);
    // A server that ends closes the connection under the call: that is the request done.
    const bool delivered = call.outcome != CallOutcome::Failed
                           || (call.kind == "TTransportException" && call.transportType == 3);
    // A connection closed by the ending server counts as delivered, so it neither sets the error
    // code nor causes a disconnect here.
    if (!delivered) {
        setError(4002);
        qInfo() << " [ZelServerMessageProxy] send exitZelServer failed . disconnected !!!" << key.c_str();
        disconnectFromServer(key, true);
    }
    // Keeps the caller here for at least 3 seconds, after a failed call too, while its events go
    // on being handled. The result is fixed before the hold and does not show whether the process
    // has really gone.
    holdCaller(300, true);
    return delivered;
}

// Both the result and the message are dropped; a caller that must know whether the server ended
// has to use terminateProcess.
void ZelServerMessageProxy::Terminate()
{
    QString message;
    terminateProcess(QString::fromLatin1(SERVERPROCESSNAME), message);
}

bool ZelServerMessageProxy::terminateProcess(const QString &name, QString &)
{
    qInfo() << " [ZelServerMessageProxy] terminateProcess :" << name << " has been called.";
    // An orderly end first; then the server's own pids, each by SIGTERM and, after a
    // grace period, SIGKILL. Never a process of another name.
    const QString server = QString::fromLatin1(SERVERPROCESSNAME);
    // Noted before the exit request, because a server that obeys is gone by the time the result is
    // formed.
    const bool wasRunning = !LumeoProcess::findProcessesByName(server).isEmpty();
    if (ServerConnectionManager::instance()->getServerConnectionByKey(localConnectionKey())) {
        rec::ST_ExitZelServer request;
        request.m_clientKey = clientKey();
        // The outcome of this call is not looked at: the process list below decides whether the
        // server ended.
        ServerConnectionManager::instance()->getServerConnectionByKey(localConnectionKey())->call(
            [&](rec::ProxyForServerClient &c) { c.send_ExitZelServer_Request(request); });
    }
    bool allGone = true;
    // Waits up to 150 times 20 ms, which is 3 seconds, and stops as soon as no server process is
    // left. If none was running at the start, the wait is skipped. No events are handled during
    // it, unlike in holdCaller.
    for (int i = 0; wasRunning && i < 150 && !LumeoProcess::findProcessesByName(server).isEmpty(); ++i)
        QThread::msleep(20);
    // The list is read again, so only processes that outlived the wait are ended by force. If
    // there are none, allGone stays true.
    for (const qint64 pid : LumeoProcess::findProcessesByName(server)) {
        const bool gone = LumeoProcess::terminateProcess(pid);
        qInfo() << " [ZelServerMessageProxy] killProcess result:" << (gone ? 0 : 1) << "----" << pid;
        // The attempt is made before the flags are combined, so one process that will not end does
        // not spare the following ones.
        allGone = allGone && gone;
    }
    // Comes last because the exit request needed the local connection; it runs even if no server
    // was found.
    disconnectAllServerConnection();
    // 200 passes keep the caller for at least 2 seconds, with its events handled meanwhile.
    holdCaller(200, false);
    // False when no server was running at the start, even though none is left; true only when one
    // was running and each remaining process was ended.
    return wasRunning && allGone;
}
