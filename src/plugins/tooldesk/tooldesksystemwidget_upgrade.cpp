// The system page's firmware upgrade: the dialog, the devices' program versions, the package
// information and the run through the firmware loader or the device's web service.
#include "tooldesksystemwidget.h"

#include "tooldeskwait.h"
#include "tooldeskwidgetmanager.h"

#include <commandkeys.h>
#include <custommegbox.h>
#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>
#include <devicecontrolproxy.h>
#include <dispatch/maincontroller.h>
#include <firmware_upgrade.h>
#include <httpclientproxy.h>
#include <iconfigure.h>
#include <nloadprogram.h>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QVector>

namespace Tooldesk {

using StateModel::DeviceBaseInfo;
using StateModel::DeviceBookModel;
using StateModel::DeviceControlDataModel;

void TooldeskSystemWidget::slot_OnBtnUpgrade(bool)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (m_pUpgrade) {
        m_pUpgrade->disconnect(this);
        delete m_pUpgrade;
    }
    const bool webService = !devices.isEmpty() && DeviceBookModel::getInstance()->isSupportArmUpgrade(devices.first());
    m_pUpgrade = new FrimWare_Upgrade(TooldeskWidgetManager::getMainWindow(), tr("Firmware"), webService);
    connect(m_pUpgrade, &FrimWare_Upgrade::signal_OnUpdateButtonClicked, this, &TooldeskSystemWidget::slot_upgradeUpdate);
    connect(m_pUpgrade, &FrimWare_Upgrade::signal_GetModelIDVersion_FromFile, this,
            &TooldeskSystemWidget::slot_upgradeReadPackage);
    connect(m_pUpgrade, &FrimWare_Upgrade::signal_getCascadeListByPort, this, &TooldeskSystemWidget::slot_upgradeReadVersions);
    m_pUpgrade->setLanguge(IConfigure::overrideLanguage());
    QList<StateModel::UpgradeDevinfo> infos;
    for (const DeviceBaseInfo &device : devices) {
        StateModel::UpgradeDevinfo info;
        info.commPortName = device.getCommPortName();
        info.linkPortDescName = device.getLinkPortDescName();
        info.devIndex = QString::number(device.getDevIndex());
        info.devModelID = qint16(device.getDevModelID());
        infos.append(info);
    }
    m_pUpgrade->setAllDeviceInfo(infos);
    // Shown modal rather than run in a nested loop: the reads and the load complete through
    // the result bus and the loader's signals while it is up.
    m_pUpgrade->show();
}

QList<DeviceBaseInfo> TooldeskSystemWidget::devicesOnPort(const QString &port) const
{
    QList<DeviceBaseInfo> out;
    for (const DeviceBaseInfo &device : selectedDevices())
        if (device.getLinkPortDescName() == port || device.getCommPortName() == port)
            out.append(device);
    return out;
}

void TooldeskSystemWidget::slot_upgradeReadVersions(QString port)
{
    const QList<DeviceBaseInfo> devices = devicesOnPort(port);
    if (devices.isEmpty() || !m_pUpgrade)
        return;
    QMap<DeviceBaseInfo, CommonType::ST_CmdType> map;
    for (const DeviceBaseInfo &device : devices)
        map.insert(device,
                   CommandKeys::key(CommonType::SYSMDL_DATA_DEVICE_VERSION, CommandKeys::DeviceVersion::FirmwareItems));
    const DeviceBaseInfo first = devices.first();
    if (!ResultWaiter::around(
            this, [&] { return SYSTEM_CONTROL::MainController::getInstance()->read(map); },
            ResultWaiter::byDataType(CommonType::SYSMDL_DATA_DEVICE_VERSION, CommonType::SYSMDL_OPERATE_READ),
            [this, first](bool, bool) { fillUpgradeTable(first); }))
        fillUpgradeTable(first);
}

void TooldeskSystemWidget::fillUpgradeTable(const DeviceBaseInfo &first)
{
    if (!m_pUpgrade)
        return;
    const QMap<DeviceBaseInfo, StateModel::UpdateProgramr> programs =
        DeviceControlDataModel::getInstance()->getUpdateProframInfo();
    QMap<QString, StateModel::UpdateProgramr> byName;
    QString firstVersion;
    for (const DeviceBaseInfo &device : devicesOnPort(first.getLinkPortDescName())) {
        const StateModel::UpdateProgramr record = programs.value(device);
        if (firstVersion.isEmpty())
            firstVersion = record.getStrDeviceVersion();
        byName.insert(device.getDeviceName() + QLatin1Char('-') + QString::number(device.getConnectID() + 1), record);
    }
    m_pUpgrade->setModelId(first.getDevModelID());
    m_pUpgrade->setVersion(firstVersion);
    m_pUpgrade->setHWVersionInfo_Ex(first, byName);
}

Bx::Load::NLoadprogram *TooldeskSystemWidget::loader()
{
    if (!m_pLoader) {
        m_pLoader = new Bx::Load::NLoadprogram(DevControl::serverProxy(), this);
        connect(m_pLoader, &Bx::Load::NLoadprogram::signal_upDataResult, this, &TooldeskSystemWidget::slot_upgradeResult);
    }
    return m_pLoader;
}

void TooldeskSystemWidget::slot_upgradeReadPackage(QString path, QString)
{
    if (!m_pUpgrade)
        return;
    int modelId = 0;
    QString version;
    QStringList items;
    if (!loader()->getFileInfo(path, modelId, version, items)) {
        CustomMegBox::waringMessageBox(TooldeskWidgetManager::getMainWindow(), tr("Tip"), tr("Invalid upgrade package!"),
                                       tr("OK"));
        return;
    }
    const QList<DeviceBaseInfo> devices = devicesOnPort(m_pUpgrade->getCurSelDevicePort());
    const DeviceBaseInfo first = devices.isEmpty() ? DeviceBaseInfo() : devices.first();
    if (!devices.isEmpty() && DeviceBookModel::getInstance()->isSupportArmUpgrade(first) && modelId != first.getDevModelID()) {
        CustomMegBox::waringMessageBox(TooldeskWidgetManager::getMainWindow(), tr("Tip"),
                                       tr("The upgrade package does not match the device!"), tr("OK"));
        return;
    }
    m_pUpgrade->setModelIdAndVersion(path, modelId, version, items);
}

void TooldeskSystemWidget::slot_upgradeUpdate(QString path, QStringList items)
{
    if (!m_pUpgrade)
        return;
    const QList<DeviceBaseInfo> devices = devicesOnPort(m_pUpgrade->getCurSelDevicePort());
    if (devices.isEmpty()) {
        m_pUpgrade->setUpgradeState(false);
        return;
    }
    if (DeviceBookModel::getInstance()->isSupportArmUpgrade(devices.first())) {
        uploadThroughWebService(devices.first(), path);
        return;
    }
    QList<Bx::TZDEFINE::enum_ProgramType> types;
    for (const QString &item : qAsConst(items))
        types.append(Bx::TZDEFINE::enum_ProgramType(FrimWare_Upgrade::getProgramTypeFromString(item)));
    QVector<int> cascade;
    if (m_pUpgrade->isMultipleSelectionUpdate())
        m_pUpgrade->getCascadeIds(cascade);
    QList<Bx::TZDEFINE::load_DeviceBase> loads;
    for (const DeviceBaseInfo &device : devices) {
        // A partial selection loads only the chosen rows of the chain.
        if (!cascade.isEmpty() && !cascade.contains(int(device.getConnectID())))
            continue;
        Bx::TZDEFINE::load_DeviceBase load;
        load.senderIndex = 0;
        load.portIndex = 0;
        load.scanerIndex = 0;
        load.commPortName = device.getCommPortName();
        load.devModelID = device.getDevModelID();
        loads.append(load);
    }
    Bx::Load::NLoadprogram *load = loader();
    load->setUpdataPara(path, loads, types);
    if (loads.isEmpty() || !load->execUpdate()) {
        m_pUpgrade->notifyUpdateEnd(false, tr("Update device fail！"));
        return;
    }
    m_upgradeDevice = devices.first();
}

void TooldeskSystemWidget::slot_upgradeResult(bool ok)
{
    if (!m_pUpgrade)
        return;
    m_pUpgrade->notifyUpdateEnd(ok, ok ? tr("Update device successful！") : tr("Update device fail！"));
    m_pUpgrade->slot_on_pushButton_reconnect_clicked();
    if (ok)
        slot_upgradeReadVersions(m_upgradeDevice.getLinkPortDescName());
}

void TooldeskSystemWidget::uploadThroughWebService(const DeviceBaseInfo &device, const QString &path)
{
    QString address;
    if (StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device)) {
        StateModel::NetParamter net;
        data->getNetParamter(net);
        address = net.getIP().toString();
    }
    const QFileInfo file(path);
    HttpClientProxy *client = HttpClientProxy::getinstance();
    if (address.isEmpty() || !file.isFile()) {
        m_pUpgrade->setUpgradeState(false);
        m_pUpgrade->notifyUpdateEnd(false, tr("Update device fail！"));
        return;
    }
    connect(client, &HttpClientProxy::sig_replyUploadFinished, this, &TooldeskSystemWidget::slot_upgradeUploadFinished,
            Qt::UniqueConnection);
    client->setDeviceIp(address);
    if (client->uploadFiletoDevice(file.absoluteFilePath(), file.fileName().toUtf8()) != 0) {
        disconnect(client, &HttpClientProxy::sig_replyUploadFinished, this, &TooldeskSystemWidget::slot_upgradeUploadFinished);
        m_pUpgrade->setUpgradeState(false);
        m_pUpgrade->notifyUpdateEnd(false, tr("Update device fail！"));
    }
}

void TooldeskSystemWidget::slot_upgradeUploadFinished(int code)
{
    disconnect(HttpClientProxy::getinstance(), &HttpClientProxy::sig_replyUploadFinished, this,
               &TooldeskSystemWidget::slot_upgradeUploadFinished);
    if (!m_pUpgrade)
        return;
    m_pUpgrade->setUpgradeState(false);
    const bool ok = code == 0;
    m_pUpgrade->notifyUpdateEnd(ok, ok ? tr("Update device successful！") : tr("Update device fail！"));
}

} // namespace Tooldesk
