#pragma once

#include "singleapplication_global.h"

#include <QApplication>
#include <QString>

class SingleInstanceLock;

// The desktop program's application object that claims an instance id when it is made
// (see SingleInstanceLock): isRunning() tells a later start that a copy runs, which
// then sends it a message and ends. One per process, on the main thread.
class SINGLEAPPLICATION_EXPORT QtSingleApplication : public QApplication
{
    Q_OBJECT
public:
    QtSingleApplication(const QString &id, int &argc, char **argv);
    ~QtSingleApplication() override;

    bool isRunning() const;
    bool sendMessage(const QString &message, int timeoutMs = 5000) const;
    QString id() const { return m_id; }

    // The key for a start-up QSystemSemaphore of this id: per user and temporary
    // folder, as the instance lock is.
    static QString getApplicationKey(const QString &id);

signals:
    void messageReceived(const QString &message);

private:
    QString m_id;
    SingleInstanceLock *m_lock;
};
