#pragma once

#include "singleinstance_global.h"

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

// Claims an instance key for this process: the first process of a user to claim a key
// holds it until it ends, every later one finds it running. The claim is a kernel lock
// on the lock file, which goes with its holder however that ends: a file left by a
// killed holder never blocks a later start, whatever pid or host it names. The lock file and the message socket live in the temporary folder
// (TMPDIR), so a test with its own TMPDIR has its own keys.
// Lives on the thread that made it; messageReceived is emitted there.
class SINGLEINSTANCE_EXPORT SingleInstanceLock : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstanceLock(const QString &key, QObject *parent = nullptr);
    ~SingleInstanceLock() override;

    // True when another process holds the key.
    bool isRunning() const { return !m_holder; }
    // From a later start to the holder; true when the holder took the message.
    bool sendMessage(const QString &message, int timeoutMs = 5000) const;

signals:
    void messageReceived(const QString &message);

private:
    void onNewConnection();

    QString m_socketName;
    int m_lockFd = -1;
    bool m_holder = false;
    QLocalServer *m_server = nullptr;
};
