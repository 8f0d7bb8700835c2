#include "dispatch/maincontroller.h"

#include "devicecontrolproxy.h"
#include "devicecontrollerfunctionalprotocolversion.h"
#include "devicecontrollerversion.h"
#include "dispatch/controladapterbase.h"
#include "dispatch/controladapterdevice.h"
#include "httpclientproxy.h"

#include <devicebookmodel.h>
#include <resultmodel.h>

#include <QDebug>
#include <QSet>

namespace SYSTEM_CONTROL {

class MainControllerPrivate
{
public:
    explicit MainControllerPrivate(MainController *q) : q_ptr(q) {}

    using Groups = QMap<ST_ControlVersion, QList<StateModel::DeviceBaseInfo>>;

    bool hasAdapter(const StateModel::DeviceBaseInfo &device) const
    {
        return m_adapters.value(ST_ControlVersion::fromDevice(device), nullptr) != nullptr;
    }

    MainController *q_ptr;
    QMap<ST_ControlVersion, ControlAdapterBase *> m_adapters;
    DeviceControllerVersion *m_versionReader = nullptr;
    DeviceControllerFunctionalProtocolversion *m_functionReader = nullptr;
};

namespace {

// The caller's commands for the devices of one group, in group order.
MainController::DeviceCommandMap requestOf(const QList<StateModel::DeviceBaseInfo> &group,
                                           const MainController::DeviceCommandMap &caller)
{
    MainController::DeviceCommandMap request;
    for (const StateModel::DeviceBaseInfo &device : group) {
        auto found = caller.constFind(device);
        if (found != caller.constEnd())
            request.insert(device, found.value());
    }
    return request;
}

void reportRefreshFailed()
{
    StateModel::ResultModel *results = StateModel::ResultModel::getInstance();
    results->setIsNotifyResult(true);
    results->on_notifyRefreshResult(false);
}

} // namespace

MainController *MainController::getInstance()
{
    static MainController *instance = new MainController();
    return instance;
}

MainController::MainController() : d(new MainControllerPrivate(this))
{
    connect(StateModel::DeviceBookModel::getInstance(), &StateModel::DeviceBookModel::signal_loadXmlConfigCompleted,
            this, &MainController::slot_initControl);
    // The crop record layout follows the cut-function version of each device's
    // function-protocol file: read the files once the control-protocol versions are known.
    connect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed, this,
            [this](bool, QList<StateModel::ST_ResultData> results) {
                QList<StateModel::DeviceBaseInfo> devices;
                for (const StateModel::ST_ResultData &r : qAsConst(results)) {
                    if (r.dataType != CommonType::SYSMDL_DATA_PROTOCOL_VERSION || r.operationType != 0 || !r.success)
                        continue;
                    StateModel::DeviceBaseInfo device = r.device;
                    StateModel::DeviceBookModel::getInstance()->getDeviceBaseInfo(device);
                    if (!device.getIsVirtualDevice() && device.getProtolVersion() >= 2.0 && !devices.contains(device))
                        devices.append(device);
                }
                if (!devices.isEmpty())
                    refreshDeviceFunctionProtocolTLV(devices);
            });
}

MainController::~MainController() = default;

void MainController::slot_initControl()
{
    InitControl(StateModel::DeviceBookModel::getInstance()->getDeviceInfoFromXmlConfig(), true, false);
}

void MainController::InitControl(const QList<StateModel::DeviceBaseInfo> &devices, bool clear, bool fromTwoOnly)
{
    if (clear)
        d->m_adapters.clear();
    for (const StateModel::DeviceBaseInfo &device : devices) {
        if (fromTwoOnly && device.getProtolVersion() < 2.0)
            continue;
        const ST_ControlVersion key = ST_ControlVersion::fromDevice(device);
        if (d->m_adapters.contains(key))
            continue;
        ControlAdapterBase *adapter = ControlAdapterFactory::getInstance()->createControlAdapter(key);
        if (!adapter)
            continue;
        adapter->initDeviceControllerDic(DevControl::serverProxy());
        d->m_adapters.insert(key, adapter);
    }
}

void MainController::InitDeviceController(QList<StateModel::DeviceBaseInfo> &devices)
{
    InitControl(devices, false, true);
}

ControlAdapterBase *MainController::adapter(const ST_ControlVersion &key) const
{
    return d->m_adapters.value(key, nullptr);
}

QList<ST_ControlVersion> MainController::adapterKeys() const
{
    return d->m_adapters.keys();
}

bool MainController::write(DeviceCommandMap devices)
{
    if (devices.isEmpty())
        return false;
    if (devices.firstKey().getIsVirtualDevice()) {
        qDebug() << "MainController::write dev is VirtualDevice";
        return false;
    }

    MainControllerPrivate::Groups groups;
    DeviceCommandMap registered;
    for (auto it = devices.constBegin(); it != devices.constEnd(); ++it) {
        StateModel::DeviceBaseInfo device = it.key();
        StateModel::DeviceBookModel::getInstance()->getDeviceBaseInfo(device);
        // A virtual device has no link: nothing may be sent for it.
        if (device.getIsVirtualDevice() || it.key().getIsVirtualDevice())
            continue;
        if (!device.getIsOnlineState()) {
            qDebug() << "[Lumeo]::MainControl::write device offline" << device.getDevModelID()
                     << device.getDeviceName();
            continue;
        }
        if (!d->hasAdapter(device))
            continue;
        groups[ST_ControlVersion::fromDevice(device)].append(device);
        registered.insert(device, it.value());
    }

    for (auto group = groups.constBegin(); group != groups.constEnd(); ++group) {
        ControlAdapterBase *adapter = d->m_adapters.value(group.key(), nullptr);
        if (!adapter) {
            qDebug() << "[ztm]::MainControl::write pAdapter == nullptr";
            return false;
        }
        adapter->write(requestOf(group.value(), registered));
    }
    return true;
}

int MainController::writeBatchCount(const QList<StateModel::DeviceBaseInfo> &devices) const
{
    // As write() groups them.
    QMap<ST_ControlVersion, int> groups;
    for (const StateModel::DeviceBaseInfo &given : devices) {
        StateModel::DeviceBaseInfo device = given;
        StateModel::DeviceBookModel::getInstance()->getDeviceBaseInfo(device);
        if (device.getIsVirtualDevice() || given.getIsVirtualDevice() || !device.getIsOnlineState()
            || !d->hasAdapter(device))
            continue;
        groups.insert(ST_ControlVersion::fromDevice(device), 1);
    }
    return groups.size();
}

bool MainController::read(DeviceCommandMap devices)
{
    if (devices.isEmpty())
        return true;
    if (devices.firstKey().getIsVirtualDevice())
        return false;

    MainControllerPrivate::Groups groups;
    for (auto it = devices.constBegin(); it != devices.constEnd(); ++it) {
        if (it.key().getIsVirtualDevice() || !d->hasAdapter(it.key()))
            continue;
        groups[ST_ControlVersion::fromDevice(it.key())].append(it.key());
    }
    for (auto group = groups.constBegin(); group != groups.constEnd(); ++group) {
        ControlAdapterBase *adapter = d->m_adapters.value(group.key(), nullptr);
        if (!adapter) {
            qDebug() << "[ztm]::MainControl::read pAdapter == nullptr";
            return false;
        }
        adapter->read(requestOf(group.value(), devices));
    }
    return true;
}

bool MainController::refreshDeviceData(QList<StateModel::DeviceBaseInfo> &devices)
{
    qDebug() << "[ztm]::MainControl::refreshDeviceData";
    StateModel::ResultModel *results = StateModel::ResultModel::getInstance();
    if (devices.isEmpty()) {
        qDebug() << "[ztm]::MainControl::refreshDeviceData no dev";
        reportRefreshFailed();
        return false;
    }
    if (devices.first().getIsVirtualDevice()) {
        reportRefreshFailed();
        return false;
    }

    MainControllerPrivate::Groups groups;
    for (const StateModel::DeviceBaseInfo &device : devices) {
        if (device.getIsVirtualDevice())
            continue;
        if (!d->hasAdapter(device)) {
            qDebug() << "MainController::refreshDeviceData not support devInfo.getProtolVersion() === "
                     << device.getProtolVersion() << " devInfo.getDevModelID() == " << device.getDevModelID();
            continue;
        }
        groups[ST_ControlVersion::fromDevice(device)].append(device);
    }

    if (results->getIsRuning()) {
        // A refresh is under way (this call runs nested in it): refuse, leave its flags
        // and its end to it; an end reported here would be taken for the running one's.
        qDebug() << "MainControl::refreshDeviceData is Running";
        return false;
    }
    if (groups.isEmpty()) {
        reportRefreshFailed();
        return false;
    }

    // The adapters do not report: the end of the whole refresh is reported once, with
    // the outcome of every group.
    results->setIsRuning(true);
    results->setIsNotifyResult(false);
    bool success = true;
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        ControlAdapterBase *adapter = d->m_adapters.value(group.key(), nullptr);
        if (!adapter) {
            qDebug() << "[ztm]::MainControl::refreshDeviceData no controller";
            results->setIsRuning(false);
            reportRefreshFailed();
            return false;
        }
        success = adapter->refreshData(group.value()) && success;
    }
    results->setIsRuning(false);
    results->setIsNotifyResult(true);
    results->on_notifyRefreshResult(success);
    return success;
}

bool MainController::refreshDeviceProtocolVersion(QList<StateModel::DeviceBaseInfo> &devices)
{
    if (devices.isEmpty())
        return false;
    if (!d->m_versionReader)
        d->m_versionReader = new DeviceControllerVersion(DevControl::serverProxy(), 1.0);
    d->m_versionReader->setDevDataList(devices);
    d->m_versionReader->readDeviceInfo(0);
    return true;
}

bool MainController::refreshDeviceFunctionProtocolTLV(QList<StateModel::DeviceBaseInfo> &devices)
{
    if (devices.isEmpty())
        return false;
    if (!d->m_functionReader)
        d->m_functionReader = new DeviceControllerFunctionalProtocolversion(DevControl::serverProxy(), 1.0);
    d->m_functionReader->setDevDataList(devices);
    d->m_functionReader->readDeviceInfo(0);
    return true;
}

void MainController::stopSendData(const QList<StateModel::DeviceBaseInfo> &devices, bool stop)
{
    if (devices.isEmpty() || devices.first().getIsVirtualDevice())
        return;
    QSet<QString> ports;
    MainControllerPrivate::Groups groups;
    for (const StateModel::DeviceBaseInfo &device : devices) {
        if (ports.contains(device.getCommPortName()))
            continue;
        ports.insert(device.getCommPortName());
        if (device.getIsVirtualDevice() || !d->hasAdapter(device))
            continue;
        groups[ST_ControlVersion::fromDevice(device)].append(device);
    }
    for (auto group = groups.constBegin(); group != groups.constEnd(); ++group) {
        ControlAdapterBase *adapter = d->m_adapters.value(group.key(), nullptr);
        if (!adapter) {
            qDebug() << "[ztm]::MainControl::read pAdapter == nullptr";
            continue;
        }
        adapter->stopReadWriteData(group.value(), stop);
    }
}

bool MainController::writeDataToDevice(QList<StateModel::DeviceBaseInfo> &)
{
    return true;
}

// Each job connects its forwarding once, however often it runs, so a repeated job
// delivers every signal once.
void MainController::uploadHTTP(QString filePath, QString deviceIp, QByteArray config)
{
    HttpClientProxy *client = HttpClientProxy::getinstance();
    connect(client, &HttpClientProxy::sig_OnUploadProgress, this, &MainController::signal_OnUploadProgress,
            Qt::UniqueConnection);
    connect(client, &HttpClientProxy::sig_replyUploadFinished, this, &MainController::signal_replyUploadFinished,
            Qt::UniqueConnection);
    connect(client, &HttpClientProxy::sig_replyUpdataFinished, this, &MainController::signal_replyUpdataFinished,
            Qt::UniqueConnection);
    connect(client, &HttpClientProxy::sig_replyUpdataSchedule, this, &MainController::signal_replyUpdataSchedule,
            Qt::UniqueConnection);
    client->setDeviceIp(deviceIp);
    client->uploadFiletoDevice(filePath, config);
}

void MainController::uploadCustom(QString deviceIp, QString name, QByteArray content)
{
    HttpClientProxy *client = HttpClientProxy::getinstance();
    connect(client, &HttpClientProxy::sig_replyUploadCustomFinished, this,
            &MainController::signal_replyUploadCustomFinished, Qt::UniqueConnection);
    client->setDeviceIp(deviceIp);
    client->uploadCustomContent(name, content);
}

void MainController::dowlodeDeviceLog(QString deviceIp)
{
    HttpClientProxy *client = HttpClientProxy::getinstance();
    connect(client, &HttpClientProxy::sig_replyDowloadlog, this, &MainController::sig_replyDowloadlog,
            Qt::UniqueConnection);
    connect(client, &HttpClientProxy::sig_saveDevicelog, this, &MainController::sig_saveDevicelog,
            Qt::UniqueConnection);
    connect(client, &HttpClientProxy::sig_downloadDevicelogProgress, this,
            &MainController::sig_downloadDevicelogProgress, Qt::UniqueConnection);
    connect(client, &HttpClientProxy::sig_downloadfinished, this, &MainController::sig_downloadfinished,
            Qt::UniqueConnection);
    client->setDeviceIp(deviceIp);
    client->downloadDevicelog();
}

void MainController::dowlodeDeviceBackup(QString deviceIp)
{
    HttpClientProxy *client = HttpClientProxy::getinstance();
    connect(client, &HttpClientProxy::sig_replyDowloadBackup, this, &MainController::sig_replyDowloadBackup,
            Qt::UniqueConnection);
    connect(client, &HttpClientProxy::sig_saveDeviceBackup, this, &MainController::sig_saveDeviceBackup,
            Qt::UniqueConnection);
    connect(client, &HttpClientProxy::sig_downloadDeviceBackupProgress, this,
            &MainController::sig_downloadDeviceBackupProgress, Qt::UniqueConnection);
    connect(client, &HttpClientProxy::sig_downloadBackupfinished, this, &MainController::sig_downloadBackupfinished,
            Qt::UniqueConnection);
    client->setDeviceIp(deviceIp);
    client->downloadDeviceBackup();
}

void MainController::uplodeDeviceRestore(QString filePath, QString deviceIp)
{
    HttpClientProxy *client = HttpClientProxy::getinstance();
    connect(client, &HttpClientProxy::sig_OnUploadRestoreProgress, this,
            &MainController::signal_OnUploadRestoreProgress, Qt::UniqueConnection);
    connect(client, &HttpClientProxy::sig_replyUploadRestoreFinished, this,
            &MainController::signal_replyUploadRestoreFinished, Qt::UniqueConnection);
    client->setDeviceIp(deviceIp);
    client->uploadDeviceRestoretoDevice(filePath);
}

void MainController::startGetUpgradeRate()
{
    HttpClientProxy::getinstance()->startPostReply();
}

void MainController::stopGetUpgradeRate()
{
    HttpClientProxy::getinstance()->stopPostReply();
}

} // namespace SYSTEM_CONTROL
