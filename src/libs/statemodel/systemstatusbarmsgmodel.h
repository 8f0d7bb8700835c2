#pragma once

#include "statemodel_global.h"

#include <QColor>
#include <QObject>

namespace StateModel {

// Relays status-bar messages to whoever listens (an embedding host). One instance per
// process, created once on first use from any thread; signals reach receivers by
// automatic connection.
class STATEMODEL_EXPORT SystemStatusBarMsgModel : public QObject
{
    Q_OBJECT

public:
    static SystemStatusBarMsgModel *instance();

    void setStatusBarMsg(QString strMsg, int msgLevel);
    void setStatusBarMsg(QString strMsg, QColor color);

signals:
    void signal_statusBarMsg(QString strMsg, int msgLevel);
    void signal_statusBarMsg(QString strMsg, QColor color);

private:
    SystemStatusBarMsgModel() = default;
};

} // namespace StateModel
