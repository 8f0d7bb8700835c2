#pragma once

#include "devicemanagerlink.h"

#include <QPointer>

class DeviceBook;

namespace StateModel {

// The registry's link to the process-wide device manager (DeviceBook): forwards the
// registry's calls and republishes the manager's device lists. One instance, created
// on first use in the GUI thread; the device manager stays its own owner's.
class STATEMODEL_EXPORT DeviceBookLink : public DeviceManagerLink
{
    Q_OBJECT

public:
    static DeviceBookLink *instance();

    void setProxyServerPath(const QString &path) override;
    void setNeedTogetModeIdList(const QList<int> &modelIds) override;
    bool initProcess() override;
    bool initServer() override;
    bool connectController() override;
    bool reconnectdev(bool evenWhileOneIsUnderWay = true) override;
    void closeServer() override;
    void disconnetServer() override;
    void releaseProxyInstance() override;
    QList<STDevBaseInfo> getAllConnectedDevices() override;
    int serverProblem(QString *detail) const override;
    bool portHeldElsewhere() const override;

private:
    DeviceBookLink();
    // The device manager in use, wired to this link on first use.
    DeviceBook *book() const;

    mutable QPointer<DeviceBook> m_wired;
};

} // namespace StateModel
