// The system page's firmware upgrade: the dialog, the devices' program versions, the package
// information and the run through the firmware loader or the device's web service.
#include "tooldesksystemwidget.h"

#include "tooldeskwait.h"
#include "tooldeskwidgetmanager.h"

#include <commandkeys.h>
#include <nupdataconfig.h>
#include <armupdataconfig.h>
#include <custommegbox.h>
#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>
#include <devicecontrolproxy.h>
#include <dialog_processing.h>
#include <dispatch/maincontroller.h>
#include <firmware_upgrade.h>
#include <httpclientproxy.h>
#include <iconfigure.h>
#include <nloadprogram.h>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimer>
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
    // The board type and the device version as well as the items, so that the table's
    // device version column is filled; one read after the other, as the reader keeps one
    // item queue for all of them.
    readUpgradeStep(port, {CommandKeys::DeviceVersion::BoardType, CommandKeys::DeviceVersion::Version,
                           CommandKeys::DeviceVersion::FirmwareItems});
}

void TooldeskSystemWidget::readUpgradeStep(const QString &port, QList<qint32> steps)
{
    const QList<DeviceBaseInfo> devices = devicesOnPort(port);
    if (devices.isEmpty() || !m_pUpgrade || steps.isEmpty())
        return;
    const qint32 step = steps.takeFirst();
    QMap<DeviceBaseInfo, CommonType::ST_CmdType> map;
    for (const DeviceBaseInfo &device : devices)
        map.insert(device, CommandKeys::key(CommonType::SYSMDL_DATA_DEVICE_VERSION, step));
    const DeviceBaseInfo first = devices.first();
    // A failed step leaves its fields empty; the next still runs. It starts at once, so
    // that a waiter stays pending until the table is filled.
    const auto next = [this, port, steps, first](const WaitOutcome &) {
        if (steps.isEmpty())
            fillUpgradeTable(first);
        else
            readUpgradeStep(port, steps);
    };
    if (!ResultWaiter::around(
            this, [&] { return SYSTEM_CONTROL::MainController::getInstance()->read(map); },
            ResultWaiter::byDataType(CommonType::SYSMDL_DATA_DEVICE_VERSION, CommonType::SYSMDL_OPERATE_READ, step),
            next))
        next(WaitOutcome());
}

void TooldeskSystemWidget::fillUpgradeTable(const DeviceBaseInfo &first)
{
    if (!m_pUpgrade)
        return;
    const QMap<DeviceBaseInfo, StateModel::UpdateProgramr> programs =
        DeviceControlDataModel::getInstance()->getUpdateProframInfo();
    QMap<QString, StateModel::UpdateProgramr> byName;
    QMap<QString, DeviceBaseInfo> deviceByName;
    QString firstVersion;
    for (const DeviceBaseInfo &device : devicesOnPort(first.getLinkPortDescName())) {
        const StateModel::UpdateProgramr record = programs.value(device);
        if (firstVersion.isEmpty())
            firstVersion = record.getStrDeviceVersion();
        const QString name = device.getDeviceName() + QLatin1Char('-') + QString::number(device.getConnectID() + 1);
        byName.insert(name, record);
        deviceByName.insert(name, device);
    }
    // The dialog shows one row per key in key order: row r is the r-th device of that order,
    // whatever its connect id (the key's text sorts "dev-10" before "dev-2").
    m_upgradeRows = deviceByName.values();
    m_pUpgrade->setModelId(first.getDevModelID());
    m_pUpgrade->setVersion(firstVersion);
    m_pUpgrade->setHWVersionInfo_Ex(first, byName);
}

Bx::Load::NLoadprogram *TooldeskSystemWidget::packageReader()
{
    if (!m_pPackageReader)
        m_pPackageReader = new Bx::Load::NLoadprogram(DevControl::serverProxy(), this);
    return m_pPackageReader;
}

Bx::Load::NLoadprogram *TooldeskSystemWidget::newLoader()
{
    // Not deleted at once: the previous facade may still be on the stack of its own signal.
    if (m_pLoader) {
        m_pLoader->disconnect(this);
        m_pLoader->deleteLater();
    }
    m_pLoader = new Bx::Load::NLoadprogram(DevControl::serverProxy(), this);
    return m_pLoader;
}

void TooldeskSystemWidget::slot_upgradeReadPackage(QString path, QString)
{
    if (!m_pUpgrade)
        return;
    int modelId = -1;
    QString version;
    QStringList items;
    const QList<DeviceBaseInfo> devices = devicesOnPort(m_pUpgrade->getCurSelDevicePort());
    const DeviceBaseInfo first = devices.isEmpty() ? DeviceBaseInfo() : devices.first();
    if (!devices.isEmpty() && DeviceBookModel::getInstance()->isSupportArmUpgrade(first)) {
        readWebServicePackage(first, path);
        return;
    }
    Bx::Load::NLoadprogram *reader = packageReader();
    if (!devices.isEmpty())
        reader->setDeviceBoardType(DeviceControlDataModel::getInstance()->getDeviceBoardType(first));
    if (!reader->getFileInfo(path, modelId, version, items)) {
        CustomMegBox::waringMessageBox(TooldeskWidgetManager::getMainWindow(), tr("Tip"), tr("Invalid upgrade package!"),
                                       tr("OK"));
        return;
    }
    const QString running = m_pUpgrade->getCurDevVersion();
    if (isOlderVersion(version, running)) {
        qDebug() << "TooldeskSystemWidget: package version" << version << "is older than the device's" << running;
        // A downloaded package arrives inside a run: the refusal ends it, and its files go.
        if (m_pUpgrade->isUpdating())
            m_pUpgrade->notifyUpdateEnd(false, tr("Downgrading is not supported！"));
        else
            CustomMegBox::waringMessageBox(TooldeskWidgetManager::getMainWindow(), tr("Tip"),
                                           tr("Downgrading is not supported！"), tr("OK"));
        return;
    }
    m_pUpgrade->setModelIdAndVersion(path, modelId, version, items);
}

bool TooldeskSystemWidget::isOlderVersion(const QString &candidate, const QString &running)
{
    // Runs of digits and of letters ("V1.2.B3" gives V, 1, 2, B, 3); the leading V is no part.
    static const QRegularExpression part(QStringLiteral("\\d+|[A-Za-z]+"));
    const auto partsOf = [](const QString &text) {
        QStringList parts;
        for (auto it = part.globalMatch(text.trimmed()); it.hasNext();)
            parts.append(it.next().captured());
        if (!parts.isEmpty() && parts.first().compare(QLatin1String("V"), Qt::CaseInsensitive) == 0)
            parts.removeFirst();
        return parts;
    };
    const QStringList a = partsOf(candidate);
    const QStringList b = partsOf(running);
    if (a.isEmpty() || b.isEmpty() || !a.first().at(0).isDigit() || !b.first().at(0).isDigit())
        return false;
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        // A missing part reads as 0: "V1.3" is "V1.3.0.0".
        const QString x = i < a.size() ? a.at(i) : QStringLiteral("0");
        const QString y = i < b.size() ? b.at(i) : QStringLiteral("0");
        const bool xNumber = x.at(0).isDigit();
        if (xNumber != y.at(0).isDigit())
            return false; // not the same scheme: no order to go by
        const int order = xNumber ? (x.toULongLong() < y.toULongLong() ? -1 : x.toULongLong() > y.toULongLong() ? 1 : 0)
                                  : x.compare(y, Qt::CaseInsensitive);
        if (order != 0)
            return order < 0;
    }
    return false;
}

void TooldeskSystemWidget::readWebServicePackage(const DeviceBaseInfo &device, const QString &path)
{
    // An image file: its own description names the device model and the main board's sections.
    int mainModelId = -1, backPlaneModelId = -1, deviceId = 0;
    StateModel::NUpdataConfig reader;
    const QList<StateModel::UpDataModel> entries = reader.setArmUpdatePath(path, mainModelId, backPlaneModelId, deviceId);
    if (entries.isEmpty()) {
        CustomMegBox::waringMessageBox(TooldeskWidgetManager::getMainWindow(), tr("Tip"), tr("Invalid upgrade package!"),
                                       tr("OK"));
        return;
    }
    if (deviceId != device.getDevModelID()) {
        CustomMegBox::waringMessageBox(TooldeskWidgetManager::getMainWindow(), tr("Tip"),
                                       tr("The upgrade package does not match the device!"), tr("OK"));
        return;
    }
    m_armPackage = entries.first();
    m_pUpgrade->setModelIdAndVersion(path, deviceId, m_armPackage.version, m_armPackage.programLabels);
}

void TooldeskSystemWidget::slot_upgradeUpdate(QString path, QStringList items)
{
    if (!m_pUpgrade)
        return;
    if (m_loadRunning || m_armUpgrading) {
        // A dialog opened anew while an earlier load or web-service upgrade runs: that one
        // keeps its devices, and the device's web service one upgrade at a time.
        m_pUpgrade->notifyUpdateEnd(false, tr("A firmware update is still running, please wait until it ends!"));
        return;
    }
    const QList<DeviceBaseInfo> devices = devicesOnPort(m_pUpgrade->getCurSelDevicePort());
    if (devices.isEmpty()) {
        m_pUpgrade->setUpgradeState(false);
        return;
    }
    if (DeviceBookModel::getInstance()->isSupportArmUpgrade(devices.first())) {
        // Each device of the link has its own web service: upgraded one after the other.
        m_webServiceQueue = devices;
        m_webServiceFailed.clear();
        m_webServiceFailure.clear();
        m_webServiceCount = devices.size();
        m_webServicePath = path;
        m_webServiceItems = items;
        upgradeNextThroughWebService();
        return;
    }
    QList<Bx::TZDEFINE::enum_ProgramType> types;
    for (const QString &item : qAsConst(items))
        types.append(Bx::TZDEFINE::enum_ProgramType(FrimWare_Upgrade::getProgramTypeFromString(item)));
    const bool partial = m_pUpgrade->isMultipleSelectionUpdate();
    QList<DeviceBaseInfo> chosen;
    if (partial) {
        QVector<int> rows;
        m_pUpgrade->getCascadeIds(rows);
        for (int row : qAsConst(rows))
            if (row >= 0 && row < m_upgradeRows.size() && devices.contains(m_upgradeRows.at(row)))
                chosen.append(m_upgradeRows.at(row));
    } else {
        chosen = devices;
    }
    QList<Bx::TZDEFINE::load_DeviceBase> loads;
    QByteArray cascade(1, char(chosen.size()));
    for (const DeviceBaseInfo &device : qAsConst(chosen)) {
        Bx::TZDEFINE::load_DeviceBase load;
        load.senderIndex = quint8(device.getConnectID());
        load.portIndex = quint8(device.getConnectID());
        load.scanerIndex = -1;
        load.commPortName = device.getCommPortName();
        load.devModelID = device.getDevModelID();
        loads.append(load);
        cascade.append(char(device.getConnectID()));
    }
    if (loads.isEmpty()) {
        m_pUpgrade->notifyUpdateEnd(false, tr("Update device fail！"));
        return;
    }
    m_upgradeDevice = devices.first();
    Bx::Load::NLoadprogram *load = newLoader();
    load->setDeviceBoardType(DeviceControlDataModel::getInstance()->getDeviceBoardType(m_upgradeDevice));
    connect(load, &Bx::Load::NLoadprogram::signal_upDataResult, this, &TooldeskSystemWidget::slot_upgradeResult);
    connect(load, &Bx::Load::NLoadprogram::signal_upDatePercent, this, [this](Bx::TZDEFINE::ST_DATAPROCESS process) {
        showUpgradeProgress(process.currentFileIndex + 1, process.fileCount, int(process.percent));
    });
    m_loadRunning = true;
    m_loadResult = false;
    if (partial) {
        m_partialCascadeKey = m_upgradeDevice.getCommPortName();
        connect(load, &Bx::Load::NLoadprogram::signal_WritePartialCascadeParaCompleted, this,
                [this](QString, Bx::TZDEFINE::en_DispersedOperType type, bool ok) {
                    onCascadeWritten(type == Bx::TZDEFINE::en_DispersedClear, ok);
                });
        load->setUpdataPara(path, loads, types);
        load->setPartialCascadeUpdatePara(m_partialCascadeKey, cascade);
        return;
    }
    m_partialCascadeKey.clear();
    load->setUpdataDevList(loads);
    if (!load->update(path, types))
        endUpgrade(false);
}

void TooldeskSystemWidget::onCascadeWritten(bool clear, bool ok)
{
    if (!m_pLoader || !m_loadRunning)
        return;
    if (clear) {
        // The chain answers every device again; the load's own result stands.
        if (!ok)
            qWarning() << "TooldeskSystemWidget: the cascade selection was not cleared on" << m_partialCascadeKey;
        m_partialCascadeKey.clear();
        endUpgrade(m_loadResult);
        return;
    }
    if (ok && m_pLoader->execUpdate())
        return;
    m_loadResult = false;
    m_pLoader->clearPartialCascadeUpdatePara(m_partialCascadeKey);
}

void TooldeskSystemWidget::slot_upgradeResult(bool ok)
{
    if (!m_loadRunning)
        return;
    m_loadResult = ok;
    // A partial load ends once the chain's selection is cleared again.
    if (!m_partialCascadeKey.isEmpty() && m_pLoader) {
        m_pLoader->clearPartialCascadeUpdatePara(m_partialCascadeKey);
        return;
    }
    endUpgrade(ok);
}

void TooldeskSystemWidget::showUpgradeProgress(int file, int files, int percent)
{
    if (!m_pUpgrade || !m_loadRunning)
        return;
    if (!m_pUpgradeProgress) {
        m_pUpgradeProgress = new Dialog_Processing(m_pUpgrade);
        m_pUpgradeProgress->setObjectName(QStringLiteral("UpgradeProgress"));
        m_pUpgradeProgress->setAttribute(Qt::WA_ShowModal);
    }
    m_pUpgradeProgress->setProcessValue(percent, tr("Updating file %1/%2").arg(file).arg(files), false);
    if (m_pUpgradeProgress->isHidden()) {
        m_pUpgradeProgress->show();
        m_pUpgradeProgress->raise();
    }
}

void TooldeskSystemWidget::endUpgrade(bool ok)
{
    m_loadRunning = false;
    if (m_pLoader)
        m_pLoader->disconnect(this);
    if (m_pUpgradeProgress) {
        m_pUpgradeProgress->hide();
        m_pUpgradeProgress->deleteLater();
    }
    if (!m_pUpgrade)
        return;
    m_pUpgrade->notifyUpdateEnd(ok, ok ? tr("Update device successful！") : tr("Update device fail！"));
    m_pUpgrade->slot_on_pushButton_reconnect_clicked();
    if (ok)
        slot_upgradeReadVersions(m_upgradeDevice.getLinkPortDescName());
}

void TooldeskSystemWidget::uploadThroughWebService(const DeviceBaseInfo &device, const QString &path,
                                                   const QStringList &items)
{
    QString address;
    if (StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device)) {
        StateModel::NetParamter net;
        data->getNetParamter(net);
        address = net.getIP().toString();
    }
    const QFileInfo file(path);
    // The client sends nothing and tells nothing for a file it cannot read.
    if (address.isEmpty() || !file.isFile() || !file.isReadable()) {
        endWebServiceUpgrade(false, tr("Update device fail！"));
        return;
    }
    // The command: which sections of the main board the device programs from the package.
    StateModel::ArmUpdataConfig command;
    command.deviceId = device.getDevModelID();
    command.upgradeType = 1;
    command.reboot = 1;
    command.deleteUpgradeFile = 1;
    StateModel::EachUpgradeModule main;
    main.slotId = 0;
    main.modelId = m_armPackage.modelId;
    StateModel::NUpdataConfig labels;
    for (const QString &item : items) {
        StateModel::EachUpgradesSect section;
        section.code = StateModel::ArmUpdataConfig::sectionCode(int(labels.getUpdataType(item)));
        section.timeout = 60;
        main.sections.append(section);
    }
    command.mainControl.append(main);
    m_webServiceFollowMs = m_webServiceLimitMs > 0
                               ? m_webServiceLimitMs
                               : int(main.sections.size()) * WebServiceSectionTimeoutS * 1000 + WebServiceUpgradeMarginMs;
    const QByteArray config = QJsonDocument(command.serailize()).toJson(QJsonDocument::Indented);
    SYSTEM_CONTROL::MainController *controller = SYSTEM_CONTROL::MainController::getInstance();
    connect(controller, &SYSTEM_CONTROL::MainController::signal_replyUploadFinished, this,
            &TooldeskSystemWidget::slot_upgradeUploadFinished, Qt::UniqueConnection);
    m_armUpgrading = true;
    controller->uploadHTTP(file.absoluteFilePath(), address, config);
}

void TooldeskSystemWidget::slot_upgradeUploadFinished(int code)
{
    SYSTEM_CONTROL::MainController *controller = SYSTEM_CONTROL::MainController::getInstance();
    disconnect(controller, &SYSTEM_CONTROL::MainController::signal_replyUploadFinished, this,
               &TooldeskSystemWidget::slot_upgradeUploadFinished);
    if (!m_armUpgrading)
        return;
    if (code != 0) {
        endWebServiceUpgrade(false, tr("Update device fail！"));
        return;
    }
    // The file is on the device; the upgrade itself runs there, and its progress is asked for.
    connect(controller, &SYSTEM_CONTROL::MainController::signal_replyUpdataSchedule, this,
            &TooldeskSystemWidget::slot_upgradeRate, Qt::UniqueConnection);
    connect(controller, &SYSTEM_CONTROL::MainController::signal_replyUpdataFinished, this,
            &TooldeskSystemWidget::slot_upgradeRateFailed, Qt::UniqueConnection);
    showWebServiceProgress(0);
    // A device that never reports an end is not waited for behind the progress box for ever.
    if (!m_webServiceDeadline) {
        m_webServiceDeadline = new QTimer(this);
        m_webServiceDeadline->setSingleShot(true);
        connect(m_webServiceDeadline, &QTimer::timeout, this, [this] {
            if (m_armUpgrading)
                endWebServiceUpgrade(false, tr("Update failed: The device did not report the end of the upgrade in time."));
        });
    }
    m_webServiceDeadline->start(m_webServiceFollowMs);
    controller->startGetUpgradeRate();
}

void TooldeskSystemWidget::slot_upgradeRate(QByteArray body)
{
    if (!m_armUpgrading)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isArray())
        return; // not a report; the next poll may bring one
    StateModel::ArmUpdataProgress report;
    const int percent = report.unserailize(document.array());
    // The report's own reasons (253 to 255 where a percentage stands), a negative result
    // and a failed section each end the upgrade as failed, whatever else it says; only 0
    // without any of them is success, and the rest is still running.
    const bool reasonCode = percent >= 253 && percent <= 255;
    if (report.result < 0 || reasonCode || !report.failingSections.isEmpty()) {
        const QString reason = percent == 253 ? tr("Update failed: The device and program versions do not match.")
                               : percent == 254 ? tr("Update failed: The program package is incomplete.")
                               : percent == 255 ? tr("Update failed: The device type and program package do not match.")
                                                : tr("Update device fail！");
        endWebServiceUpgrade(false, reason);
        return;
    }
    showWebServiceProgress(percent);
    if (report.result == 0)
        endWebServiceUpgrade(true, tr("Update device successful！"));
}

void TooldeskSystemWidget::slot_upgradeRateFailed(int)
{
    if (m_armUpgrading)
        endWebServiceUpgrade(false, tr("Update device fail！"));
}

void TooldeskSystemWidget::showWebServiceProgress(int percent)
{
    if (!m_pUpgrade)
        return;
    if (!m_pUpgradeProgress) {
        m_pUpgradeProgress = new Dialog_Processing(m_pUpgrade);
        m_pUpgradeProgress->setObjectName(QStringLiteral("UpgradeProgress"));
        m_pUpgradeProgress->setAttribute(Qt::WA_ShowModal);
    }
    m_pUpgradeProgress->setTextLabelValue(tr("Update progress:") + QString::number(percent) + QStringLiteral("%"), false);
    if (m_pUpgradeProgress->isHidden()) {
        m_pUpgradeProgress->show();
        m_pUpgradeProgress->raise();
    }
}

void TooldeskSystemWidget::upgradeNextThroughWebService()
{
    if (!m_webServiceQueue.isEmpty()) {
        m_webServiceDevice = m_webServiceQueue.takeFirst();
        uploadThroughWebService(m_webServiceDevice, m_webServicePath, m_webServiceItems);
        return;
    }
    if (m_pUpgradeProgress) {
        m_pUpgradeProgress->hide();
        m_pUpgradeProgress->deleteLater();
    }
    if (!m_pUpgrade)
        return;
    m_pUpgrade->setUpgradeState(false);
    if (m_webServiceFailed.isEmpty()) {
        m_pUpgrade->notifyUpdateEnd(true, tr("Update device successful！"));
        return;
    }
    // With several devices on the link, the failure says which of them were not upgraded.
    StateModel::BatchVerdict failed;
    if (m_webServiceCount > 1)
        failed.failed = m_webServiceFailed;
    m_pUpgrade->notifyUpdateEnd(false, failed.describe(m_webServiceFailure));
}

void TooldeskSystemWidget::endWebServiceUpgrade(bool ok, const QString &text)
{
    if (!ok) {
        m_webServiceFailed << m_webServiceDevice;
        m_webServiceFailure = text;
    }
    m_armUpgrading = false;
    if (m_webServiceDeadline)
        m_webServiceDeadline->stop();
    SYSTEM_CONTROL::MainController *controller = SYSTEM_CONTROL::MainController::getInstance();
    controller->stopGetUpgradeRate();
    disconnect(controller, &SYSTEM_CONTROL::MainController::signal_replyUpdataSchedule, this,
               &TooldeskSystemWidget::slot_upgradeRate);
    disconnect(controller, &SYSTEM_CONTROL::MainController::signal_replyUpdataFinished, this,
               &TooldeskSystemWidget::slot_upgradeRateFailed);
    if (!m_pUpgrade) {
        m_webServiceQueue.clear();
        return;
    }
    upgradeNextThroughWebService();
}

} // namespace Tooldesk
