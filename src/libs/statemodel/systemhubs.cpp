/*
 * Creates the two process-wide hubs on first use and passes status-bar text on as signals. Both
 * message overloads log first, then emit the matching signal with the arguments unchanged; nothing
 * is stored, so a listener connected later misses earlier messages.
 */
#include "systemconfigmodel.h"
#include "systemstatusbarmsgmodel.h"

#include <QDebug>

namespace StateModel {

// Function-local statics: created once even when the first calls race.
SystemStatusBarMsgModel *SystemStatusBarMsgModel::instance()
{
    // Held by pointer and not deleted here, so the hub outlives static destruction at exit.
    static SystemStatusBarMsgModel *hub = new SystemStatusBarMsgModel;
    return hub;
}

void SystemStatusBarMsgModel::setStatusBarMsg(QString strMsg, int msgLevel)
{
    qDebug().noquote() << "[lumeo]::SystemStatusBarMsgModel:setStatusBarMsg msg " + strMsg + " level "
                              + QString::number(msgLevel);
    emit signal_statusBarMsg(strMsg, msgLevel);
}

void SystemStatusBarMsgModel::setStatusBarMsg(QString strMsg, QColor color)
{
    qDebug().noquote() << "[lumeo]::SystemStatusBarMsgModel:setStatusBarMsg msg " + strMsg + " color "
                              + color.name(QColor::HexArgb);
    emit signal_statusBarMsg(strMsg, color);
}

SystemConfigModel *SystemConfigModel::instance()
{
    static SystemConfigModel *hub = new SystemConfigModel;
    return hub;
}

} // namespace StateModel
