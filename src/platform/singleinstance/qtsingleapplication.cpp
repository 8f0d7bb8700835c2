/*
 * Puts a SingleInstanceLock inside a QApplication: the claim is made during construction, so
 * isRunning() is settled once the constructor returns, and messages the lock receives are emitted
 * again as this object's own signal.
 */
#include "qtsingleapplication.h"

#include "singleinstancelock.h"

#include <QCryptographicHash>
#include <QDir>

#include <unistd.h>

QtSingleApplication::QtSingleApplication(const QString &id, int &argc, char **argv)
    : QApplication(argc, argv)
    , m_id(id)
    , m_lock(new SingleInstanceLock(id, this))
{
    connect(m_lock, &SingleInstanceLock::messageReceived, this, &QtSingleApplication::messageReceived);
}

QtSingleApplication::~QtSingleApplication() = default;

bool QtSingleApplication::isRunning() const
{
    return m_lock->isRunning();
}

bool QtSingleApplication::sendMessage(const QString &message, int timeoutMs) const
{
    return m_lock->sendMessage(message, timeoutMs);
}

QString QtSingleApplication::getApplicationKey(const QString &id)
{
    const QByteArray folder = QDir::tempPath().toUtf8();
    // Hashing turns the folder into twelve hex digits, which keeps slashes out of the key; another
    // TMPDIR gives another key.
    const QByteArray hash = QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(12);
    return id + QLatin1Char('-') + QString::number(::getuid()) + QLatin1Char('-') + QString::fromLatin1(hash);
}
