#include "singleinstancelock.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace {

QString userScopedName(const QString &key)
{
    return key + QLatin1Char('-') + QString::number(::getuid());
}

} // namespace

SingleInstanceLock::SingleInstanceLock(const QString &key, QObject *parent)
    : QObject(parent)
    , m_socketName(userScopedName(key))
    , m_lock(QDir::tempPath() + QLatin1Char('/') + userScopedName(key) + QStringLiteral(".lock"))
{
    // Age never makes the lock stale; only a holder that no longer runs does.
    m_lock.setStaleLockTime(0);
    m_holder = m_lock.tryLock(0);
    if (!m_holder)
        return;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a holder that crashed is ours to replace now.
    QLocalServer::removeServer(m_socketName);
    if (m_server->listen(m_socketName))
        connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceLock::onNewConnection);
}

SingleInstanceLock::~SingleInstanceLock()
{
    if (m_server)
        m_server->close();
    if (m_holder)
        m_lock.unlock();
}

bool SingleInstanceLock::sendMessage(const QString &message, int timeoutMs) const
{
    if (m_holder)
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_socketName);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(message.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    socket.disconnectFromServer();
    return true;
}

void SingleInstanceLock::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                // Bounded: a line longer than this is not a message of ours.
                const QByteArray line = socket->readLine(4096);
                emit messageReceived(QString::fromUtf8(line).trimmed());
            }
        });
    }
}
