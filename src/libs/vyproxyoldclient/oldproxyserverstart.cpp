#include "zelservermessageoldproxy.h"

#include "vyproxytools.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QThread>

bool ZelServerMessageOldProxy::execStartZelServer(const QString &path)
{
    if (VyProxyTools::startProcess(path)) {
        qInfo() << " [ZelServerMessageProxy] server start method was called ok!";
        return true;
    }
    qCritical() << " [ZelServerMessageProxy] execStartZelServer error!  path : " << path;
    return false;
}

bool ZelServerMessageOldProxy::startServer(const QString &serverPath)
{
    qDebug() << "ZelServerMessageOldProxy::startServer " << serverPath;
    if (m_serverStarted) {
        qDebug() << "ZelServerMessageOldProxy server is already started!";
        return true;
    }
    QElapsedTimer clock;
    clock.start();
    bool firstPass = true;
    for (;;) {
        unsigned long long pid = 0;
        if (VyProxyTools::checkProcessRunning(QString::fromLatin1(ServerProcessName), pid)) {
            m_serverStarted = true;
            return true;
        }
        if (firstPass) {
            firstPass = false;
            QString path = serverPath;
            if (path.isEmpty()) {
                path = VyProxyTools::getDefaultServerPath();
                qCritical() << " [ZelServerMessageProxy] server path(from APP) is empty , default link path: "
                            << path;
            }
            if (!execStartZelServer(path)) {
                qInfo() << " [ZelServerMessageProxy] server start timeout .";
                return false;
            }
        }
        if (clock.elapsed() > StartServerTimeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(100);
    }
}
