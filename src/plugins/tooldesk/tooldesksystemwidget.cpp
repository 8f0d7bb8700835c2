#include "tooldesksystemwidget.h"

#include "tooldesksetwidget.h"
#include "tooldeskwait.h"
#include "tooldeskwidgetmanager.h"

#include <commandkeys.h>
#include <custommegbox.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <devicecontroldatamodel.h>
#include <dispatch/maincontroller.h>
#include <iconfigure.h>
#include <systempages/diagnosticsmainframe.h>
#include <systempages/frmipsettings.h>
#include <systempages/frmtestscreen.h>
#include <systempages/helpabout.h>
#include <systempages/languageselect.h>
#include <systempages/restoresaveip.h>
#include <systempages/systembackup.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace Tooldesk {

using StateModel::DeviceBaseInfo;
using StateModel::DeviceBookModel;
using StateModel::DeviceControlDataModel;

namespace {

const char *const Keys[] = {QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "Self-Test"),
                            QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "Language"),
                            QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "Network"),
                            QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "Work Mode"),
                            QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "Play"),
                            QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "Restore factory"),
                            QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "Diagnostic"),
                            QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "Backup"),
                            QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "Restore"),
                            QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "Logs"),
                            QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "Upgrade"),
                            QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "About")};

} // namespace

QList<DeviceBaseInfo> TooldeskSystemWidget::selectedDevices()
{
    StateModel::DeviceDataInfo *group = DeviceBookModel::getInstance()->getCurSelDevice();
    return group ? group->getDeviceData().values() : QList<DeviceBaseInfo>();
}

TooldeskSystemWidget::TooldeskSystemWidget(TooldeskWidgetManager *manager) : m_manager(manager)
{
    setObjectName(QStringLiteral("TooldeskSystemWidget"));
}

TooldeskSystemWidget::~TooldeskSystemWidget() = default;


QString TooldeskSystemWidget::getWigetName()
{
    return tr("System");
}

QPushButton *TooldeskSystemWidget::addButton(const QString &key, void (TooldeskSystemWidget::*slot)(bool))
{
    auto *button = new QPushButton(this);
    button->setObjectName(key);
    button->setFixedHeight(70);
    button->setProperty("isLumeo", true);
    button->setProperty("CustomToolButton", true);
    connect(button, &QPushButton::clicked, this, slot);
    static_cast<QHBoxLayout *>(layout())->addWidget(button);
    m_buttons.insert(key, button);
    m_order.append(key);
    return button;
}

void TooldeskSystemWidget::initControls()
{
    if (!m_order.isEmpty())
        return;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(30, 6, 0, 6);
    row->setSpacing(16);
    void (TooldeskSystemWidget::*const handlers[])(bool) = {
        &TooldeskSystemWidget::slot_OnBtnSelfTest,   &TooldeskSystemWidget::slot_OnBtnLanguage,
        &TooldeskSystemWidget::slot_OnBtnNetwork,    &TooldeskSystemWidget::slot_OnBtnWorkMode,
        &TooldeskSystemWidget::slot_OnBtnPlay,       &TooldeskSystemWidget::slot_OnBtnReset,
        &TooldeskSystemWidget::slot_OnBtnDiagnostics, &TooldeskSystemWidget::slot_OnBtnBackup,
        &TooldeskSystemWidget::slot_OnBtnRestore,    &TooldeskSystemWidget::slot_OnBtnLogs,
        &TooldeskSystemWidget::slot_OnBtnUpgrade,    &TooldeskSystemWidget::slot_OnBtnAbout};
    for (int i = 0; i < int(sizeof(Keys) / sizeof(Keys[0])); ++i)
        addButton(QString::fromLatin1(Keys[i]), handlers[i]);
    row->addStretch();
    reTranslateUI();
}

void TooldeskSystemWidget::reTranslateUI()
{
    for (const QString &key : qAsConst(m_order))
        m_buttons.value(key)->setText(tr(key.toLatin1().constData()));
}

void TooldeskSystemWidget::updateControlsVisible()
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty() || m_order.isEmpty())
        return;
    DeviceBookModel *book = DeviceBookModel::getInstance();
    m_buttons.value(QStringLiteral("Restore factory"))->setVisible(true);
    m_buttons.value(QStringLiteral("Work Mode"))->setVisible(book->isSupportModeSwitch(devices.first()));
    m_buttons.value(QStringLiteral("Play"))->setVisible(book->isSupportPresetPlay(devices.first()));
}

void TooldeskSystemWidget::updateAllData()
{
    updateControlsVisible();
}

void TooldeskSystemWidget::reconnectAllDevices()
{
    if (m_manager)
        m_manager->sendReconnect();
    QList<DeviceBaseInfo> devices = DeviceBookModel::getInstance()->getAllDeviceBaseList();
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(devices);
}

bool TooldeskSystemWidget::writeGlobal(CommandKeys::GlobalInfo::Sub sub,
                                       const std::function<void(StateModel::GlobalInfo &)> &change)
{
    QMap<DeviceBaseInfo, CommonType::ST_CmdType> map;
    for (const DeviceBaseInfo &device : selectedDevices()) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!data)
            continue;
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        change(global);
        data->setGlobalInfo(global);
        map.insert(device, CommandKeys::globalInfo(sub));
    }
    return SYSTEM_CONTROL::MainController::getInstance()->write(map);
}

// --- self test ---------------------------------------------------------------

void TooldeskSystemWidget::slot_OnBtnSelfTest(bool)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    delete m_pTestScreen;
    m_pTestScreen = new FrmTestScreen(TooldeskWidgetManager::getMainWindow(), tr("Self-Test"));
    connect(m_pTestScreen, &FrmTestScreen::signal_OnCurSelSelfTestItem, this,
            &TooldeskSystemWidget::slot_OnCurSelSelfTestItem);
    connect(m_pTestScreen, &FrmTestScreen::signal_onTestLightChange, this, &TooldeskSystemWidget::slot_onTestLightChange);
    connect(m_pTestScreen, &FrmTestScreen::signal_onTestSpanChange, this, &TooldeskSystemWidget::slot_onTestSpanChange);
    connect(m_pTestScreen, &FrmTestScreen::signal_onTestSpeedChange, this, &TooldeskSystemWidget::slot_onTestSpeedChange);
    const DeviceBaseInfo first = devices.first();
    DeviceBookModel *book = DeviceBookModel::getInstance();
    if (book->isDeviceWG41(first))
        m_pTestScreen->setSelfTestListReset();
    int light = 3, span = 5, speed = 3, mode = 3, pattern = 0;
    if (StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(first)) {
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        light = global.getTestLight();
        span = global.getTestSpace();
        speed = global.getTestSpeed();
        mode = global.getTestModel().kind;
        pattern = global.getTestModel().number;
    }
    if (!book->isProtocol1_1(first) && !book->isProtocol1_0(first)) {
        m_pTestScreen->setDefaultLight(light, true);
        m_pTestScreen->setDefaultSpan(span, true);
        m_pTestScreen->setDefaultSpeed(speed, true);
    }
    m_pTestScreen->setDefaultPattern(mode, pattern, true);
    QMetaObject::invokeMethod(m_pTestScreen, "on_comboBox_testInfo_currentIndexChanged", Qt::DirectConnection,
                              Q_ARG(QString, QString()));
    m_pTestScreen->setVisbleWindow(true);
}

void TooldeskSystemWidget::slot_OnCurSelSelfTestItem(int mode, int testNo)
{
    writeGlobal(CommandKeys::GlobalInfo::TestPattern, [=](StateModel::GlobalInfo &g) {
        StateModel::TestPattern pattern;
        pattern.number = testNo;
        pattern.kind = mode;
        g.setTestModel(pattern);
    });
}

void TooldeskSystemWidget::slot_onTestSpeedChange(int value)
{
    writeGlobal(CommandKeys::GlobalInfo::TestSpeed, [=](StateModel::GlobalInfo &g) { g.setTestSpeed(value); });
}

void TooldeskSystemWidget::slot_onTestLightChange(int value)
{
    writeGlobal(CommandKeys::GlobalInfo::TestLight, [=](StateModel::GlobalInfo &g) { g.setTestLight(value); });
}

void TooldeskSystemWidget::slot_onTestSpanChange(int value)
{
    writeGlobal(CommandKeys::GlobalInfo::TestSpan, [=](StateModel::GlobalInfo &g) { g.setTestSpace(value); });
}

// --- language ----------------------------------------------------------------

void TooldeskSystemWidget::slot_OnBtnLanguage(bool)
{
    if (!m_pLanguage) {
        m_pLanguage = new LanguageSelect(TooldeskWidgetManager::getMainWindow(), tr("Language"));
        connect(m_pLanguage, &LanguageSelect::signal_LanguageChanged, this, &TooldeskSystemWidget::slot_LanguageChanged);
    } else {
        m_pLanguage->setLanguageSelectWindowTitle(tr("Language"));
        m_pLanguage->setVisbleWindow(true);
    }
    m_pLanguage->setCompareStr(IConfigure::overrideLanguage());
    QStringList names;
    const QStringList files = QDir(IConfigure::trPath()).entryList({QStringLiteral("Lumeo_*.qm")}, QDir::Files);
    for (const QString &file : files)
        names.append(LanguageSelect::displayNameOfCode(file.mid(6).chopped(3)));
    m_pLanguage->setLanguages(names);
    m_pLanguage->show();
}

void TooldeskSystemWidget::slot_LanguageChanged(QString code)
{
    IConfigure::setOverrideLanguage(code);
}

// --- network -----------------------------------------------------------------

void TooldeskSystemWidget::slot_OnBtnNetwork(bool)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    if (m_pIpSettings) {
        m_pIpSettings->disconnect(this);
        delete m_pIpSettings;
    }
    StateModel::NetParamter net;
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (data)
        data->getNetParamter(net);
    m_pIpSettings = new FrmIpSettings(TooldeskWidgetManager::getMainWindow(), tr("Network"), false, true);
    connect(m_pIpSettings, &FrmIpSettings::signal_setIPInfo, this, &TooldeskSystemWidget::slot_setIPInfo);
    if (devices.first().getIsOnlineState() && !devices.first().getIsVirtualDevice())
        m_pIpSettings->setDefaultIP({net.getIP().toString(), net.getMask().toString(), net.getGateway().toString()},
                                    net.getIsDhcp());
    else
        QMetaObject::invokeMethod(m_pIpSettings, "on_pushButton_reset_clicked", Qt::DirectConnection);
    m_pIpSettings->setVisbleWindow(true);
}

void TooldeskSystemWidget::slot_setIPInfo(QStringList info, bool dhcp)
{
    QMap<DeviceBaseInfo, CommonType::ST_CmdType> map;
    for (const DeviceBaseInfo &device : selectedDevices()) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!data)
            continue;
        StateModel::NetParamter net;
        data->getNetParamter(net);
        net.setIsDhcp(dhcp);
        if (!dhcp && info.size() >= 3) {
            net.setIP(QHostAddress(info.at(0)));
            net.setMask(QHostAddress(info.at(1)));
            net.setGateway(QHostAddress(info.at(2)));
        }
        data->setNetParamter(net);
        map.insert(device, dhcp ? CommandKeys::globalInfo(CommandKeys::GlobalInfo::Dhcp)
                                : CommandKeys::key(CommonType::SYSMDL_DATA_NETWORK, CommandKeys::All));
    }
    ResultWaiter::around(
        this, [&] { return SYSTEM_CONTROL::MainController::getInstance()->write(map); },
        ResultWaiter::byDataType(dhcp ? CommonType::SYSMDL_DATA_GLOBAL_INFO : CommonType::SYSMDL_DATA_NETWORK,
                                 CommonType::SYSMDL_OPERATE_WRITE),
        [](bool, bool) { IConfigure::stopProcessDialog(); },
        [] { IConfigure::showProcessDialog(tr("Setting the network,Please waite..."), false); });
}

// --- work mode and play table live on the settings page ---------------------

void TooldeskSystemWidget::slot_OnBtnWorkMode(bool checked)
{
    if (m_manager && m_manager->setWidget())
        QMetaObject::invokeMethod(reinterpret_cast<QObject *>(m_manager->setWidget()), "slot_OnBtnModelExchangeClick",
                                  Qt::DirectConnection, Q_ARG(bool, checked));
}

void TooldeskSystemWidget::slot_OnBtnPlay(bool checked)
{
    if (m_manager && m_manager->setWidget())
        QMetaObject::invokeMethod(reinterpret_cast<QObject *>(m_manager->setWidget()), "slot_OnBtnPlayClick",
                                  Qt::DirectConnection, Q_ARG(bool, checked));
}

// --- factory reset -----------------------------------------------------------

void TooldeskSystemWidget::slot_OnBtnReset(bool)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    const DeviceBaseInfo first = devices.first();
    DeviceBookModel *book = DeviceBookModel::getInstance();
    if (first.getIsOnlineState() && book->isRestoreFactorySaveIP(first)) {
        delete m_pRestore;
        m_pRestore = new RestoreSaveIp(TooldeskWidgetManager::getMainWindow(), tr("Restore factory"));
        connect(m_pRestore, &RestoreSaveIp::signal_setSaveIp, this, &TooldeskSystemWidget::slot_setSaveIp);
        DeviceCapability *capability = book->getDeviceXmlConfigInfo(first);
        m_pRestore->updateLanguageTips(capability && capability->getCountry() == 2);
        m_pRestore->show();
        return;
    }
    if (IConfigure::showQuestionMessageBox(tr("Tip"), tr("Restore factory settings, yes or no?"), tr("Yes"), tr("No")) != 1)
        return;
    if (writeGlobal(CommandKeys::GlobalInfo::FactoryReset, [](StateModel::GlobalInfo &) {}))
        IConfigure::showProcessDialog(tr("Recoverying,Please waite..."), false);
}

void TooldeskSystemWidget::slot_setSaveIp(int type)
{
    ResultWaiter::around(
        this, [&] { return writeGlobal(CommandKeys::GlobalInfo::FactoryResetWithRecoverType,
                                       [type](StateModel::GlobalInfo &g) { g.setRecoverType(type); }); },
        ResultWaiter::byDataType(CommonType::SYSMDL_DATA_GLOBAL_INFO, CommonType::SYSMDL_OPERATE_WRITE),
        [](bool, bool) { IConfigure::stopProcessDialog(); },
        [] { IConfigure::showProcessDialog(tr("Recoverying,Please waite..."), false); });
}

// --- diagnostics ---------------------------------------------------------------

void TooldeskSystemWidget::slot_OnBtnDiagnostics(bool)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    QList<QStringList> rows = data ? data->getDiagnosticsInfo()->getDiagnosticsInfo() : QList<QStringList>();
    delete m_pDiagnostics;
    m_pDiagnostics = new DiagnosticsMainFrame(TooldeskWidgetManager::getMainWindow(), tr("Diagnostic"));
    m_pDiagnostics->show();
    m_pDiagnostics->setDiagnosticsList(rows);
    connect(m_pDiagnostics, &DiagnosticsMainFrame::signal_OnDiagnosticButtonClicked, this,
            &TooldeskSystemWidget::slot_OnDiagnosticButtonClicked);
}

void TooldeskSystemWidget::slot_OnDiagnosticButtonClicked(int type)
{
    QMap<DeviceBaseInfo, CommonType::ST_CmdType> map;
    for (const DeviceBaseInfo &device : selectedDevices())
        map.insert(device, CommonType::ST_CmdType{CommonType::SYSMDL_DATA_DIAGNOSTICS, type});
    ResultWaiter::around(
        this, [&] { return SYSTEM_CONTROL::MainController::getInstance()->read(map); },
        ResultWaiter::byDataType(CommonType::SYSMDL_DATA_DIAGNOSTICS),
        [this](bool, bool) {
            IConfigure::stopProcessDialog();
            slot_OnBtnDiagnostics(false);
        },
        [] { IConfigure::showProcessDialog(tr("Diagnosing,Please waite..."), false); });
}

// --- backup, restore, logs: the device web service -------------------------

QString TooldeskSystemWidget::addressOf(const DeviceBaseInfo &device)
{
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!data)
        return QString();
    StateModel::NetParamter net;
    data->getNetParamter(net);
    return net.getIP().toString();
}

QString TooldeskSystemWidget::deviceAddress(const QString &linkPort) const
{
    for (const DeviceBaseInfo &device : selectedDevices()) {
        if (!linkPort.isEmpty() && device.getLinkPortDescName() != linkPort && device.getCommPortName() != linkPort)
            continue;
        if (!DeviceControlDataModel::getInstance()->findDeviceControlData(device))
            continue;
        return addressOf(device);
    }
    return QString();
}

void TooldeskSystemWidget::reportStatus(const QString &text, bool success)
{
    const QColor colour = success ? TooldeskSetWidget::successColour() : TooldeskSetWidget::failureColour();
    IConfigure::setStatusBarMsg(text, colour);
    emit signal_statusReported(text, colour);
}

void TooldeskSystemWidget::slot_OnBtnBackup(bool)
{
    openBackupDialog(tr("Backup"), true);
}

void TooldeskSystemWidget::slot_OnBtnRestore(bool)
{
    openBackupDialog(tr("Restore"), false);
}

void TooldeskSystemWidget::openBackupDialog(const QString &title, bool backup)
{
    if (m_pBackup) {
        m_pBackup->disconnect(this);
        delete m_pBackup;
    }
    m_pBackup = new systemBackup(TooldeskWidgetManager::getMainWindow(), title, backup);
    connect(m_pBackup, &systemBackup::signal_btn_ok_clicked, this,
            backup ? &TooldeskSystemWidget::slot_backupDevice : &TooldeskSystemWidget::slot_restoreDevice);
    connect(m_pBackup, &systemBackup::signal_btn_reconnect_click, this, &TooldeskSystemWidget::reconnectAllDevices);
    QList<StateModel::UpgradeDevinfo> infos;
    for (const DeviceBaseInfo &device : selectedDevices()) {
        StateModel::UpgradeDevinfo info;
        info.commPortName = device.getCommPortName();
        info.linkPortDescName = device.getLinkPortDescName();
        infos.append(info);
    }
    m_pBackup->setAllDeviceInfo(infos);
    m_pBackup->show();
}

void TooldeskSystemWidget::slot_backupDevice(QString linkPort)
{
    const QString address = deviceAddress(linkPort);
    if (!address.isEmpty())
        SYSTEM_CONTROL::MainController::getInstance()->dowlodeDeviceBackup(address);
}

void TooldeskSystemWidget::slot_restoreDevice(QString linkPort)
{
    const QString address = deviceAddress(linkPort);
    if (address.isEmpty())
        return;
    const QString file = QFileDialog::getOpenFileName(this, tr("Restore"));
    if (!file.isEmpty())
        SYSTEM_CONTROL::MainController::getInstance()->uplodeDeviceRestore(file, address);
}

void TooldeskSystemWidget::slot_OnBtnLogs(bool)
{
    const QString address = deviceAddress(QString());
    if (!address.isEmpty())
        SYSTEM_CONTROL::MainController::getInstance()->dowlodeDeviceLog(address);
}


// --- about -------------------------------------------------------------------

void TooldeskSystemWidget::slot_OnBtnAbout(bool)
{
    if (m_pAbout) {
        m_pAbout->disconnect(this);
        delete m_pAbout;
    }
    m_pAbout = new helpAbout(m_manager);
    m_pAbout->setCloseButtonIcon(QIcon(QStringLiteral(":/Resource/Images/Help/About/closeBtn.png")));
    m_pAbout->setAttribute(Qt::WA_ShowModal);
    m_pAbout->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_pAbout->setAppNameVersions(QStringLiteral("Lumeo"), QStringLiteral("V") + IConfigure::getCompleteVersion());
    m_pAbout->setContent(tr("Lumeo, the control program of the LED video processors."), tr("View the License Agreement"),
                         IConfigure::overrideLanguage(), QString());
    m_pAbout->showNormal();
    connect(m_pAbout, &helpAbout::signal_uploadCustomHelp, this, &TooldeskSystemWidget::slot_uploadCustom);
    // The controller outlives every about dialog: one report per upload, however often About opens.
    SYSTEM_CONTROL::MainController *main = SYSTEM_CONTROL::MainController::getInstance();
    connect(main, &SYSTEM_CONTROL::MainController::signal_replyUploadCustomFinished, this,
            &TooldeskSystemWidget::slot_uploadCustomFinished, Qt::UniqueConnection);
}

void TooldeskSystemWidget::slot_uploadCustom(QString imagePath, QByteArray modelName)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty() || devices.first().getIsVirtualDevice()) {
        qDebug() << "TooldeskSystemWidget: branding not sent, no real device selected";
        return;
    }
    const QString address = addressOf(devices.first());
    if (address.isEmpty()) {
        qDebug() << "TooldeskSystemWidget: branding not sent, no address for" << devices.first().getLinkPortDescName();
        return;
    }
    // The client sends nothing and reports nothing for a picture it cannot open.
    if (!imagePath.isEmpty() && !QFile(imagePath).open(QIODevice::ReadOnly)) {
        qDebug() << "TooldeskSystemWidget: branding picture unreadable:" << imagePath;
        reportStatus(tr("Upload custom content fail!"), false);
        return;
    }
    // The controller hands its second and third arguments on as the file and the name.
    SYSTEM_CONTROL::MainController::getInstance()->uploadCustom(address, imagePath, modelName);
}

void TooldeskSystemWidget::slot_uploadCustomFinished(bool ok)
{
    reportStatus(ok ? tr("Upload custom content successful!") : tr("Upload custom content fail!"), ok);
}

} // namespace Tooldesk
