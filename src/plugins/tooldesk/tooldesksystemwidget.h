#pragma once

#include "tooldesk_global.h"
#include "tooldesktablepageinterface.h"

#include <commandkeys.h>
#include <firmware_upgrade.h>
#include <globalinfo.h>
#include <systempages/diagnosticsmainframe.h>
#include <systempages/frmipsettings.h>
#include <systempages/frmtestscreen.h>
#include <systempages/helpabout.h>
#include <systempages/languageselect.h>
#include <systempages/restoresaveip.h>
#include <systempages/systembackup.h>

#include <QByteArray>
#include <QColor>
#include <QMap>
#include <QPointer>

#include <functional>

class QPushButton;
namespace Bx {
namespace Load {
class NLoadprogram;
}
} // namespace Bx

namespace Tooldesk {

class TooldeskWidgetManager;

// The "System" page: one button per system dialog (self test, language, network, work mode,
// play table, factory reset, diagnostics, backup, restore, logs, firmware upgrade, about),
// each dialog made and wired as its owner is expected to, and the writes they ask for.
// Outcomes of web-service jobs go to the status line and out through signal_statusReported.
class TOOLDESK_EXPORT TooldeskSystemWidget : public TooldeskTablePageInterface
{
    Q_OBJECT
public:
    explicit TooldeskSystemWidget(TooldeskWidgetManager *manager);
    ~TooldeskSystemWidget() override;

    void initControls() override;
    QString getWigetName() override;
    void reTranslateUI() override;
    void updateControlsVisible() override;

    void updateAllData();
    void reconnectAllDevices();

    QPushButton *button(const QString &key) const { return m_buttons.value(key); }
    QStringList buttonKeys() const { return m_order; }
    FrmTestScreen *testScreen() const { return m_pTestScreen; }
    LanguageSelect *languageSelect() const { return m_pLanguage; }
    FrmIpSettings *ipSettings() const { return m_pIpSettings; }
    RestoreSaveIp *restoreSaveIp() const { return m_pRestore; }
    DiagnosticsMainFrame *diagnostics() const { return m_pDiagnostics; }
    systemBackup *backup() const { return m_pBackup; }
    helpAbout *about() const { return m_pAbout; }

    FrimWare_Upgrade *upgrade() const { return m_pUpgrade; }

public slots:
    void slot_OnBtnSelfTest(bool);
    void slot_OnBtnLanguage(bool);
    void slot_OnBtnNetwork(bool);
    void slot_OnBtnWorkMode(bool);
    void slot_OnBtnPlay(bool);
    void slot_OnBtnReset(bool);
    void slot_OnBtnDiagnostics(bool);
    void slot_OnBtnBackup(bool);
    void slot_OnBtnRestore(bool);
    void slot_OnBtnLogs(bool);
    void slot_OnBtnUpgrade(bool);
    void slot_OnBtnAbout(bool);

    void slot_OnCurSelSelfTestItem(int mode, int testNo);
    void slot_onTestLightChange(int value);
    void slot_onTestSpanChange(int value);
    void slot_onTestSpeedChange(int value);
    void slot_LanguageChanged(QString code);
    void slot_setIPInfo(QStringList info, bool dhcp);
    void slot_setSaveIp(int type);
    void slot_OnDiagnosticButtonClicked(int type);
    void slot_backupDevice(QString linkPort);
    void slot_restoreDevice(QString linkPort);
    // Branding from the about dialog: model name and boot picture (empty path: keep the default).
    void slot_uploadCustom(QString imagePath, QByteArray modelName);
    void slot_uploadCustomFinished(bool ok);

    // Firmware upgrade
    void slot_upgradeReadVersions(QString port);
    void slot_upgradeReadPackage(QString path, QString modelId);
    void slot_upgradeUpdate(QString path, QStringList items);
    void slot_upgradeResult(bool ok);
    void slot_upgradeUploadFinished(int code);

signals:
    void signal_statusReported(QString text, QColor colour);

private:
    QPushButton *addButton(const QString &key, void (TooldeskSystemWidget::*slot)(bool));
    bool writeGlobal(CommandKeys::GlobalInfo::Sub sub, const std::function<void(StateModel::GlobalInfo &)> &change);
    QString deviceAddress(const QString &linkPort) const;
    // The backup (true) or restore dialog for the selected devices, made anew.
    void openBackupDialog(const QString &title, bool backup);
    static QString addressOf(const StateModel::DeviceBaseInfo &device);
    void reportStatus(const QString &text, bool success);
    // Firmware upgrade
    QList<StateModel::DeviceBaseInfo> devicesOnPort(const QString &port) const;
    // The devices of the current selection.
    static QList<StateModel::DeviceBaseInfo> selectedDevices();
    void fillUpgradeTable(const StateModel::DeviceBaseInfo &first);
    Bx::Load::NLoadprogram *loader();
    void uploadThroughWebService(const StateModel::DeviceBaseInfo &device, const QString &path);

    TooldeskWidgetManager *m_manager = nullptr;
    QMap<QString, QPushButton *> m_buttons;
    QStringList m_order;
    QPointer<FrmTestScreen> m_pTestScreen;
    QPointer<LanguageSelect> m_pLanguage;
    QPointer<FrmIpSettings> m_pIpSettings;
    QPointer<RestoreSaveIp> m_pRestore;
    QPointer<DiagnosticsMainFrame> m_pDiagnostics;
    QPointer<systemBackup> m_pBackup;
    QPointer<helpAbout> m_pAbout;
    // Firmware upgrade
    QPointer<FrimWare_Upgrade> m_pUpgrade;
    Bx::Load::NLoadprogram *m_pLoader = nullptr;
    StateModel::DeviceBaseInfo m_upgradeDevice;
};

} // namespace Tooldesk
