#include "zelservermessageoldproxy.h"

#include <QDebug>

// Built while the relay client's process tools are not part of the tree.
bool ZelServerMessageOldProxy::execStartZelServer(const QString &path)
{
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
    return execStartZelServer(serverPath);
}
