#pragma once

#include "controlversion.h"
#include "devcontrol_global.h"

#include <inputinfo.h>
#include <resultmodel.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>

class IZelServerBaseProxy;
class DeviceControllerBase;
class QEventLoop;
class QTimer;

namespace SYSTEM_CONTROL {

// Serves the devices of one key (protocol version, model id): one controller per data
// type, the full-data refresh one data type after the other, and the stop flag of the
// controllers. Protocol adapters differ only in the controllers they create. GUI thread.
class DEVCONTROL_EXPORT ControlAdapterBase : public QObject
{
    Q_OBJECT

public:
    using DataTypeMap = QMap<CommonType::em_SYSMDL_DATA_TYPE, DeviceControllerBase *>;
    using RefreshEntry = QPair<CommonType::em_SYSMDL_DATA_TYPE, DeviceControllerBase *>;
    using DeviceCommandMap = QMap<StateModel::DeviceBaseInfo, CommonType::ST_CmdType>;

    static constexpr int DefaultRefreshWatchdogMs = 60000;

    explicit ControlAdapterBase(ST_ControlVersion key, QObject *parent = nullptr);
    // Frees the containers only; the controllers live for the run.
    ~ControlAdapterBase() override;

    virtual void initDeviceControllerDic(IZelServerBaseProxy *proxy) = 0;

    // Hand the map to the controller of the first device's data type, with the first
    // device's sub-command for all devices. False for an empty map or a data type
    // without controller (which publishes one failed result list).
    bool read(DeviceCommandMap devices);
    bool write(DeviceCommandMap devices);
    // Reads every refresh-listed data type whose controller refreshes at start and
    // returns when done; true when every step succeeded.
    bool refreshData(QList<StateModel::DeviceBaseInfo> &devices);
    bool stopReadWriteData(const QList<StateModel::DeviceBaseInfo> &devices, bool stop);

    ST_ControlVersion key() const { return m_key; }
    DataTypeMap controllers() const { return m_devControllerDic.value(m_key); }
    QList<RefreshEntry> refreshList() const { return m_refreshList; }
    int dictionarySize() const { return m_devControllerDic.size(); }
    // The protocol version a controller of this adapter was constructed with.
    double controllerVersion(const DeviceControllerBase *controller) const;
    bool isRefreshing() const { return m_refreshing; }

    // The watchdog that bounds the wait for each step of a refresh (a setting; tests
    // shorten it).
    static void setRefreshWatchdogMs(int milliseconds);
    static int refreshWatchdogMs();

public slots:
    void slot_ResultModel_Changed(bool isSuccessfull, QList<StateModel::st_ResultData> result);

protected:
    friend class AdapterBuilder;

    // For initDeviceControllerDic: clears both containers, then records each
    // controller with the version it was built with.
    void clearControllers();
    void addController(DataTypeMap &map, CommonType::em_SYSMDL_DATA_TYPE type, DeviceControllerBase *controller,
                       double version, bool refresh);
    void addRefreshOnly(CommonType::em_SYSMDL_DATA_TYPE type, DeviceControllerBase *controller, double version);
    void storeControllers(const DataTypeMap &map);

    QMap<ST_ControlVersion, DataTypeMap> m_devControllerDic;
    QList<RefreshEntry> m_refreshList;

private:
    struct HeldRequest
    {
        DeviceCommandMap devices;
        bool isWrite;
        quint64 batch;
    };

    bool dispatch(DeviceCommandMap devices, bool isWrite, quint64 batch = 0);
    void runHeldRequests();
    void wake();

    bool m_stepDone = false;
    bool m_stepSuccess = false;
    CommonType::em_SYSMDL_DATA_TYPE m_currentDataType = static_cast<CommonType::em_SYSMDL_DATA_TYPE>(0);
    ST_ControlVersion m_key;
    bool m_timedOut = false;

    bool m_refreshing = false;
    DeviceControllerBase *m_stepController = nullptr;
    // The batch number of the step being read.
    quint64 m_stepBatch = 0;
    // The devices the current step's answers named as failed.
    QList<StateModel::DeviceBaseInfo> m_stepRefused;
    QList<HeldRequest> m_held;
    QEventLoop *m_loop = nullptr;
    QMap<const DeviceControllerBase *, double> m_versions;
};

} // namespace SYSTEM_CONTROL
