#pragma once

#include "statemodel_global.h"

#include <stdevbaseinfo.h>

#include <QList>
#include <QObject>
#include <QString>

namespace StateModel {

// The registry's view of the device manager: the calls it makes and the device lists
// the manager publishes (in the GUI thread, after every controller connection). The
// device manager's adapter implements it; the registry does not own it.
class STATEMODEL_EXPORT DeviceManagerLink : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~DeviceManagerLink() override;

    virtual void setProxyServerPath(const QString &path) = 0;
    virtual void setNeedTogetModeIdList(const QList<int> &modelIds) = 0;
    virtual bool initProcess() = 0;
    virtual bool initServer() = 0;
    virtual bool connectController() = 0;
    virtual bool reconnectdev(bool evenWhileOneIsUnderWay = true) = 0;
    virtual void closeServer() = 0;
    virtual void disconnetServer() = 0;
    virtual void releaseProxyInstance() = 0;
    virtual QList<STDevBaseInfo> getAllConnectedDevices() = 0;
    // Why no server can be used (DeviceBook::ServerProblem; 0 when one is in use).
    virtual int serverProblem(QString *detail) const
    {
        if (detail)
            detail->clear();
        return 0;
    }

    // The server's last list left out a serial port another program holds.
    virtual bool portHeldElsewhere() const { return false; }

signals:
    // `listedByServer`: how many devices the server listed before the model filter
    // (-1: not known, taken as the size of `devices`).
    void signals_completeConnectAllController(QList<STDevBaseInfo> devices, int listedByServer = -1);
    void signals_serverStatusChanged(int problem, QString detail);
};

} // namespace StateModel
