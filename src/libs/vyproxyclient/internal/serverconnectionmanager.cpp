#include "internal/serverconnectionmanager.h"

#include "rpcprotocols.h"
#include "vyproxytools.h"

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>
#include <thrift/transport/TTransportException.h>
#include <thrift/transport/TVirtualTransport.h>

#include <QDebug>

#include <limits>

using apache::thrift::TApplicationException;
using apache::thrift::TException;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::transport::TBufferedTransport;
using apache::thrift::transport::TSocket;
using apache::thrift::transport::TTransportException;
using VY::Proxy::Comm::Interface::ProxyForServerClient;

class CountingSocket : public apache::thrift::transport::TVirtualTransport<CountingSocket, TSocket>
{
public:
    CountingSocket(const std::string &host, int port)
        : apache::thrift::transport::TVirtualTransport<CountingSocket, TSocket>(host, port)
    {
    }

    uint32_t read(uint8_t *buf, uint32_t len)
    {
        const uint32_t got = TSocket::read(buf, len);
        m_read += got;
        return got;
    }

    void write(const uint8_t *buf, uint32_t len)
    {
        try {
            TSocket::write(buf, len);
        } catch (...) {
            m_writeFailed = true;
            throw;
        }
    }

    std::uint64_t m_read = 0;
    bool m_writeFailed = false;
};

// The protocol of a server connection. Each call goes out under a sequence id of its own,
// which the server gives back with its reply, and only the reply under the id of the call
// being read is taken for its answer: a reply the server gave late to a call that timed out
// before, one given twice, or one under any other id answers no call pending and is read
// and dropped. However answers go astray, each call ends with its own or at its time-out.
// A call that times out at a message boundary (nothing of a reply taken since the last
// whole one) leaves the stream in step for the next call.
class CallProtocol : public apache::thrift::protocol::TMultiplexedProtocol
{
public:
    CallProtocol(std::shared_ptr<apache::thrift::protocol::TProtocol> inner, std::shared_ptr<CountingSocket> socket,
                 std::string key)
        : apache::thrift::protocol::TMultiplexedProtocol(std::move(inner), VY::Constants::MonitorServiceName),
          m_socket(std::move(socket)), m_key(std::move(key))
    {
        markBoundary();
    }

    uint32_t writeMessageBegin_virt(const std::string &name, const apache::thrift::protocol::TMessageType type,
                                    const int32_t) override
    {
        // Positive and never 0, the id every call carried before.
        m_sequence = m_sequence == std::numeric_limits<int32_t>::max() ? 1 : m_sequence + 1;
        return TMultiplexedProtocol::writeMessageBegin_virt(name, type, m_sequence);
    }

    uint32_t readMessageBegin_virt(std::string &name, apache::thrift::protocol::TMessageType &type,
                                   int32_t &sequence) override
    {
        for (;;) {
            const uint32_t read = TMultiplexedProtocol::readMessageBegin_virt(name, type, sequence);
            if (sequence == m_sequence)
                return read;
            skip(apache::thrift::protocol::T_STRUCT);
            readMessageEnd();
            getTransport()->readEnd();
            m_answered = true;
            markBoundary();
            qInfo() << " [ServerConnectionManager] reply of" << name.c_str() << "answering no pending call dropped,"
                    << "sequence id" << sequence << "awaited" << m_sequence << "connectionKey:" << m_key.c_str();
        }
    }

    // Where the stream stands between two whole messages.
    void markBoundary()
    {
        m_boundaryRead = m_socket->m_read;
        uint32_t one = 1;
        // The buffered transport lends only what it holds: nothing is read for the ask.
        m_heldAtBoundary = getTransport()->borrow(nullptr, &one) != nullptr;
    }
    bool atBoundary() const { return !m_heldAtBoundary && m_socket->m_read == m_boundaryRead; }

    bool m_answered = false; // the server has replied on this stack

private:
    const std::shared_ptr<CountingSocket> m_socket;
    const std::string m_key;
    std::uint64_t m_boundaryRead = 0;
    bool m_heldAtBoundary = false;
    int32_t m_sequence = 0; // the id of the call last written
};

ServerConnection::ServerConnection(std::string key, std::string ip, std::uint16_t port, int timeoutMs)
    : m_key(std::move(key)), m_ip(std::move(ip)), m_port(port), m_timeoutMs(timeoutMs)
{
}

bool ServerConnection::openLocked(std::string *error)
{
    if (m_protocol && m_protocol->getTransport() && m_protocol->getTransport()->isOpen())
        return true;
    closeLocked();
    std::shared_ptr<apache::thrift::transport::TTransport> transport;
    try {
        // The stack of createClientProtocol, on a socket that counts what a call reads.
        auto socket = std::make_shared<CountingSocket>(m_ip, m_port);
        socket->setConnTimeout(m_timeoutMs);
        socket->setSendTimeout(m_timeoutMs);
        socket->setRecvTimeout(m_timeoutMs);
        transport = VY::Service::createBufferedTransport(socket);
        auto protocol = std::make_shared<CallProtocol>(VY::Service::createBinaryProtocol(transport), socket, m_key);
        transport->open();
        if (!transport->isOpen()) {
            qCritical() << " [ServerConnectionManager] connect Server error, open transport Error. ";
            return false;
        }
        m_protocol = protocol;
        m_socket = socket;
        m_client = std::make_shared<ProxyForServerClient>(protocol);
        return true;
    } catch (const std::exception &e) {
        qCritical() << " [ServerConnectionManager] transport open error:" << e.what();
        if (error)
            *error = e.what();
        if (transport) {
            try {
                transport->close();
            } catch (const std::exception &closeError) {
                qCritical() << " [ServerConnectionManager] transport open error,try close Error . " << closeError.what();
            }
        }
        return false;
    }
}

void ServerConnection::closeLocked(bool logKey)
{
    if (m_protocol && m_protocol->getTransport()) {
        try {
            m_protocol->getTransport()->close();
        } catch (const std::exception &e) {
            if (logKey)
                qCritical() << " [ServerConnectionManager] ---error   close client connection. key: " << m_key.c_str()
                            << " errorMsg:" << e.what();
            else
                qCritical() << " [ServerConnectionManager] ---error   close client connection. " << e.what();
        }
    }
    m_client.reset();
    m_protocol.reset();
    m_socket.reset();
}

bool ServerConnection::ensureOpen(std::string *error)
{
    std::lock_guard<std::mutex> lock(m_callMutex);
    return openLocked(error);
}

bool ServerConnection::isOpen()
{
    std::lock_guard<std::mutex> lock(m_callMutex);
    return m_protocol && m_protocol->getTransport() && m_protocol->getTransport()->isOpen();
}

void ServerConnection::close(bool logKey)
{
    std::lock_guard<std::mutex> lock(m_callMutex);
    closeLocked(logKey);
}

CallResult ServerConnection::call(const std::function<void(ProxyForServerClient &)> &fn)
{
    std::lock_guard<std::mutex> lock(m_callMutex);
    CallResult result;
    std::string openError;
    if (!openLocked(&openError)) {
        result.outcome = CallOutcome::Failed;
        result.kind = "TTransportException";
        result.transportType = TTransportException::NOT_OPEN;
        result.message = openError.empty() ? "Cannot open the connection" : openError;
        return result;
    }
    const std::shared_ptr<CountingSocket> socket = m_socket;
    const std::shared_ptr<CallProtocol> protocol = m_protocol;
    protocol->markBoundary();
    socket->m_writeFailed = false;
    try {
        fn(*m_client);
        protocol->m_answered = true;
        protocol->markBoundary();
        return result;
    } catch (const TTransportException &e) {
        result.kind = "TTransportException";
        result.transportType = e.getType();
        result.message = e.what();
        result.outcome = e.getType() == TTransportException::TIMED_OUT ? CallOutcome::Unanswered
                                                                        : CallOutcome::Failed;
        // Written whole and nothing of a reply read, on a stack a server has replied on
        // before: the answer may still come, and is dropped by its sequence id when it
        // does. The connection stays, however many calls timed out, and with it the login
        // the server holds for it: a fresh connection would end this one, which the server
        // takes for the client leaving. A peer that never answered (not a server, or one
        // hung at the start) is left at once, as before.
        if (e.getType() == TTransportException::TIMED_OUT && protocol->m_answered && !socket->m_writeFailed
            && protocol->atBoundary()) {
            qWarning() << " [ServerConnectionManager] no answer within the call time-out, the connection stays,"
                       << "connectionKey:" << m_key.c_str();
            return result;
        }
    } catch (const TProtocolException &e) {
        result.kind = "TProtocolException";
        result.message = e.what();
        result.outcome = CallOutcome::Unanswered;
    } catch (const TApplicationException &e) {
        result.kind = "TApplicationException";
        result.message = e.what();
        result.outcome = CallOutcome::Failed;
    } catch (const TException &e) {
        result.kind = "TException";
        result.message = e.what();
        result.outcome = CallOutcome::Failed;
    } catch (const std::exception &e) {
        result.kind = "exception";
        result.message = e.what();
        result.outcome = CallOutcome::Failed;
    }
    // The stream may hold a late or partial answer: start afresh on the next call.
    closeLocked();
    return result;
}

ServerConnectionManager *ServerConnectionManager::m_serverConnectionManager = nullptr;

ServerConnectionManager *ServerConnectionManager::instance()
{
    static std::once_flag once;
    std::call_once(once, [] { m_serverConnectionManager = new ServerConnectionManager(); });
    return m_serverConnectionManager;
}

ServerConnectionPtr ServerConnectionManager::connectServerProxy(const std::string &ip, std::uint16_t port,
                                                                int timeoutMs)
{
    const std::string key = VyProxyTools::createServerConnectionKey(ip, port);
    qInfo() << " [ServerConnectionManager] not found serverEndpoint:" << key.c_str()
            << "'s connection ,will create new connection!";
    if (key.empty())
        return nullptr;
    auto connection = std::make_shared<ServerConnection>(key, ip, port, timeoutMs);
    if (!connection->ensureOpen())
        return nullptr;
    qInfo() << " [ServerConnectionManager] connect Server success !" << " ,strServerIp: " << ip.c_str()
            << " ,nServerPort:" << port;
    updateServerConnectionMap(key, connection);
    updateServerConnLastTimeByKey(key);
    return connection;
}

ServerConnectionPtr ServerConnectionManager::tryConnectServerProxy(const std::string &ip, std::uint16_t port,
                                                                   int timeoutMs)
{
    ServerConnectionPtr connection;
    qDebug() << "waitForFinished tryConnectServerProxy begin ...";
    try {
        connection = connectServerProxy(ip, port, timeoutMs);
    } catch (const std::exception &e) {
        qCritical() << " [ServerConnectionManager] tryConnectServerProxy error !!! msg : " << e.what();
    }
    qDebug() << "waitForFinished tryConnectServerProxy end ...";
    if (connection)
        qInfo() << " [ServerConnectionManager] connectServerProxy finished !!! " << " Connect Result is : "
                << "true";
    return connection;
}

ServerConnectionPtr ServerConnectionManager::isConnectionExist(const std::string &key)
{
    ServerConnectionPtr connection = getServerConnectionByKey(key);
    if (!connection)
        return nullptr;
    return connection->ensureOpen() ? connection : nullptr;
}

ServerConnectionPtr ServerConnectionManager::getServerConnectionByKey(const std::string &key)
{
    std::lock_guard<std::mutex> lock(m_connectionsMutex);
    const auto it = m_connections.find(key);
    return it == m_connections.end() ? nullptr : it->second;
}

std::map<std::string, ServerConnectionPtr> ServerConnectionManager::getServerConnectionMap()
{
    std::lock_guard<std::mutex> lock(m_connectionsMutex);
    return m_connections;
}

bool ServerConnectionManager::hasServerAddress(const std::string &ip)
{
    std::lock_guard<std::mutex> lock(m_connectionsMutex);
    for (const auto &entry : m_connections) {
        if (entry.second && entry.second->ip() == ip)
            return true;
    }
    return false;
}

void ServerConnectionManager::updateServerConnectionMap(const std::string &key, const ServerConnectionPtr &connection)
{
    ServerConnectionPtr previous;
    {
        std::lock_guard<std::mutex> lock(m_connectionsMutex);
        auto &slot = m_connections[key];
        previous = slot;
        slot = connection;
    }
    if (previous && previous != connection)
        previous->close();
}

void ServerConnectionManager::releaseConnectionMapByKey(const std::string &key)
{
    ServerConnectionPtr connection;
    {
        std::lock_guard<std::mutex> lock(m_connectionsMutex);
        const auto it = m_connections.find(key);
        if (it == m_connections.end())
            return;
        connection = it->second;
        m_connections.erase(it);
    }
    if (connection)
        connection->close();
    qInfo() << " [ServerConnectionManager] releaseConnectionMapByKey ok!!!  connectionKey is " << key.c_str();
}

void ServerConnectionManager::releaseConnectionMap()
{
    std::map<std::string, ServerConnectionPtr> all;
    {
        std::lock_guard<std::mutex> lock(m_connectionsMutex);
        all.swap(m_connections);
    }
    for (const auto &entry : all) {
        if (entry.second)
            entry.second->close();
    }
    qInfo() << " [ServerConnectionManager] releaseConnectionMap ok!!!";
}

void ServerConnectionManager::closeAllConnection()
{
    for (const auto &entry : getServerConnectionMap()) {
        if (entry.second)
            entry.second->close(true);
    }
}

void ServerConnectionManager::updateServerConnLastTimeByKey(const std::string &key)
{
    if (key.empty())
        return;
    std::lock_guard<std::mutex> lock(m_heartbeatsMutex);
    ServerConnectionHeartBeat &record = m_heartbeats[key];
    record.m_connectionKey = key;
    record.m_lastContact = VyProxyTools::getCurMillisecond();
    record.m_checkAttempts = 0;
}

bool ServerConnectionManager::getServerHeartbeatPara(const std::string &key, ServerConnectionHeartBeat &out)
{
    std::lock_guard<std::mutex> lock(m_heartbeatsMutex);
    const auto it = m_heartbeats.find(key);
    if (it == m_heartbeats.end())
        return false;
    out = it->second;
    return true;
}

void ServerConnectionManager::setAlreadyTryCheckServerTimes(const std::string &key, std::uint64_t attempts)
{
    std::lock_guard<std::mutex> lock(m_heartbeatsMutex);
    const auto it = m_heartbeats.find(key);
    if (it == m_heartbeats.end()) {
        qCritical() << " [ServerConnectionManager] can not find [" << key.c_str() << "]  in connection heartbeatMap";
        return;
    }
    it->second.m_checkAttempts = attempts;
}

void ServerConnectionManager::clearHeartBeatMap()
{
    {
        std::lock_guard<std::mutex> lock(m_heartbeatsMutex);
        m_heartbeats.clear();
    }
    qInfo() << " [ServerConnectionManager] clearHeartBeatMap ok!!!";
}

void ServerConnectionManager::clearHeartBeatMap(const std::string &key)
{
    std::lock_guard<std::mutex> lock(m_heartbeatsMutex);
    if (m_heartbeats.erase(key) == 0)
        qCritical() << " [ServerConnectionManager] clearHeartBeatMap: connectionKey was not found, connectionkey : "
                    << key.c_str();
}

void logCallResult(const char *prefix, const CallResult &result, const std::string &connectionKey,
                   const char *transportText)
{
    if (result.outcome == CallOutcome::Delivered)
        return;
    const QString lead = transportText && result.kind == "TTransportException"
                             ? QLatin1String(transportText)
                             : QStringLiteral("%1 %2 error:").arg(QLatin1String(prefix), QString::fromStdString(result.kind));
    const QString line = QStringLiteral("%1%2 connectionKey :%3")
                             .arg(lead, QString::fromStdString(result.message), QString::fromStdString(connectionKey));
    if (result.kind == "TProtocolException")
        qWarning().noquote() << line;
    else
        qCritical().noquote() << line;
}
