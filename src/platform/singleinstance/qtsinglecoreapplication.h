#pragma once

#include "singleinstance_global.h"

#include <QCoreApplication>
#include <QString>

class SingleInstanceLock;

// A console application that claims an instance key when it is made (see
// SingleInstanceLock). The program asks isRunning() and ends when another copy holds
// the key. One per process, on the main thread.
class SINGLEINSTANCE_EXPORT QtSingleCoreApplication : public QCoreApplication
{
    Q_OBJECT
public:
    QtSingleCoreApplication(const QString &key, int &argc, char **argv);
    ~QtSingleCoreApplication() override;

    bool isRunning() const;
    bool sendMessage(const QString &message, int timeoutMs = 5000) const;

signals:
    void messageReceived(const QString &message);

private:
    SingleInstanceLock *m_lock;
};
