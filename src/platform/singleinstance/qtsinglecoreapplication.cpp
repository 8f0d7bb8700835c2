/*
 * Claims the key through a child SingleInstanceLock during construction, leaves isRunning() and
 * sendMessage() to it and emits its messages again; the holder receives them only while its event
 * loop runs.
 */
#include "qtsinglecoreapplication.h"

#include "singleinstancelock.h"

QtSingleCoreApplication::QtSingleCoreApplication(const QString &key, int &argc, char **argv)
    : QCoreApplication(argc, argv)
    , m_lock(new SingleInstanceLock(key, this))
{
    connect(m_lock, &SingleInstanceLock::messageReceived, this, &QtSingleCoreApplication::messageReceived);
}

QtSingleCoreApplication::~QtSingleCoreApplication() = default;

bool QtSingleCoreApplication::isRunning() const
{
    return m_lock->isRunning();
}

bool QtSingleCoreApplication::sendMessage(const QString &message, int timeoutMs) const
{
    return m_lock->sendMessage(message, timeoutMs);
}
