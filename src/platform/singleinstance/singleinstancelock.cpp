#include "singleinstancelock.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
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
{
    const QByteArray path =
        QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + userScopedName(key) + QStringLiteral(".lock"));
    m_lockFd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lockFd < 0 || ::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
        // A file we cannot open or lock is another holder's.
        if (m_lockFd >= 0)
            ::close(m_lockFd);
        m_lockFd = -1;
        return;
    }
    m_holder = true;
    // For a person looking at the folder only; the lock itself is the kernel's.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(m_lockFd, 0) == 0 && ::write(m_lockFd, pid.constData(), size_t(pid.size())) < 0)
        qWarning("SingleInstanceLock: the lock file could not be written");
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
    if (m_lockFd >= 0)
        ::close(m_lockFd);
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
