#pragma once

#include "tooldesk_global.h"
#include "tooldesktablepageinterface.h"
#include "tooldeskwait.h"

#include <commandkeys.h>
#include <dialog_processing.h>
#include <firmware_upgrade.h>
#include <globalinfo.h>
#include <nupdataconfig.h>
#include <resultmodel.h>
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

class CustomToolButton;
class QPushButton;
class QTimer;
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
    // The progress box of a running firmware load.
    Dialog_Processing *upgradeProgress() const { return m_pUpgradeProgress; }

    // What the file choosers of backup, restore and logs answer while set (tests).
    static void setChosenPathForTests(const QString &path, bool set = true);

    // Whether a package of version `candidate` would take a device running `running`
    // back to older firmware. Versions are compared part by part, numbers as numbers
    // ("V1.10" is newer than "V1.9"); a version that cannot be read is never older.
    static bool isOlderVersion(const QString &candidate, const QString &running);

    // How long a web-service upgrade is followed once the image is on the device: each
    // section the command names may take its own time-out, then the device restarts.
    static constexpr int WebServiceSectionTimeoutS = 60;
    static constexpr int WebServiceUpgradeMarginMs = 120000;
    // A fixed bound instead (tests); 0 restores the one worked out from the sections.
    void setWebServiceUpgradeLimit(int milliseconds) { m_webServiceLimitMs = milliseconds; }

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
    // Values the device reports while its dialog is open are shown there.
    void slot_OnDeviceResults(bool, QList<StateModel::st_ResultData> results);
    void slot_setSaveIp(int type);
    void slot_OnDiagnosticButtonClicked(int type);
    void slot_backupDevice(QString linkPort);
    void slot_restoreDevice(QString linkPort);
    // The backup dialog's reconnect: its port list is filled again from the answer.
    void slot_backupReconnect();
    // Branding from the about dialog: model name and boot picture (empty path: keep the default).
    void slot_uploadCustom(QString imagePath, QByteArray modelName);
    void slot_uploadCustomFinished(bool ok);

    // Firmware upgrade
    void slot_upgradeReadVersions(QString port);
    void slot_upgradeReadPackage(QString path, QString modelId);
    void slot_upgradeUpdate(QString path, QStringList items);
    void slot_upgradeResult(bool ok);
    void slot_upgradeUploadFinished(int code);
    void slot_upgradeRate(QByteArray body);
    void slot_upgradeRateFailed(int code);

signals:
    void signal_statusReported(QString text, QColor colour);

private:
    QPushButton *addButton(const QString &key, const char *styleKey, void (TooldeskSystemWidget::*slot)(bool));
    // Writes `change` to each selected device and names those that did not take it; one that
    // refused gets back, by `restore`, the fields `change` touched.
    bool writeGlobal(CommandKeys::GlobalInfo::Sub sub, const std::function<void(StateModel::GlobalInfo &)> &change,
                     const std::function<void(const StateModel::GlobalInfo &, StateModel::GlobalInfo &)> &restore);
    // The device's diagnosis in a new dialog, or a box when all is normal or the read failed.
    void showDiagnosis(const WaitOutcome &outcome);
    // Writes the factory reset, shows its progress and result, then reads the devices again.
    void restoreFactory(CommandKeys::GlobalInfo::Sub sub, const std::function<void(StateModel::GlobalInfo &)> &change);
    QString deviceAddress(const QString &linkPort) const;
    // The backup (true) or restore dialog for the selected devices, made anew.
    void openBackupDialog(const QString &title, bool backup);
    static QString addressOf(const StateModel::DeviceBaseInfo &device);
    void reportStatus(const QString &text, bool success);
    using GlobalWrite = QMap<StateModel::DeviceBaseInfo, CommonType::ST_CmdType>;
    // Writes `steps` one after the other, each awaited; at the end names `failed` and every
    // device that did not take a step, then runs `then`.
    void writeInTurn(QList<GlobalWrite> steps, QList<StateModel::DeviceBaseInfo> failed, std::function<void()> then);
    static QString chooseSavePath(const QString &title, const QString &suggested);
    static QString chooseOpenPath(const QString &title);
    void connectWebServiceResults();
    // Writes a downloaded file where the operator chose and reports where it went or why not.
    void saveDownload(QString &path, const QByteArray &bytes, bool backup);
    // Firmware upgrade
    QList<StateModel::DeviceBaseInfo> devicesOnPort(const QString &port) const;
    // The devices of the current selection.
    static QList<StateModel::DeviceBaseInfo> selectedDevices();
    // The selected device a link port names (the first with records), as the dialog lists it.
    static StateModel::DeviceBaseInfo deviceOf(const QString &linkPort);
    // The device's protocol family reads a self-diagnosis.
    static bool canDiagnose(const StateModel::DeviceBaseInfo &device);
    void fillUpgradeTable(const StateModel::DeviceBaseInfo &first);
    // Reads the first of `steps` (version reads) for the devices on `port`, then the rest,
    // one after the other, and fills the table after the last.
    void readUpgradeStep(const QString &port, QList<qint32> steps);
    // The facade that reads packages; each load gets a new one of its own.
    Bx::Load::NLoadprogram *packageReader();
    Bx::Load::NLoadprogram *newLoader();
    void onCascadeWritten(bool clear, bool ok);
    void endUpgrade(bool ok);
    void showUpgradeProgress(int file, int files, int percent);
    // The open test-screen and network dialogs show the device's current values.
    void showDeviceValues(bool global, bool network);
    void uploadThroughWebService(const StateModel::DeviceBaseInfo &device, const QString &path, const QStringList &items);
    void readWebServicePackage(const StateModel::DeviceBaseInfo &device, const QString &path);
    void showWebServiceProgress(int percent);
    void endWebServiceUpgrade(bool ok, const QString &text);
    // The next device of the link's web-service upgrade, or the end of the whole run.
    void upgradeNextThroughWebService();

    TooldeskWidgetManager *m_manager = nullptr;
    QMap<QString, QPushButton *> m_buttons;
    QMap<QString, CustomToolButton *> m_faces;
    QStringList m_order;
    QPointer<FrmTestScreen> m_pTestScreen;
    // The latest writeGlobal(); an older one still waiting says nothing.
    int m_globalTurn = 0;
    QPointer<LanguageSelect> m_pLanguage;
    QPointer<FrmIpSettings> m_pIpSettings;
    QPointer<RestoreSaveIp> m_pRestore;
    QPointer<DiagnosticsMainFrame> m_pDiagnostics;
    QPointer<systemBackup> m_pBackup;
    QPointer<helpAbout> m_pAbout;
    // Web-service jobs under way: where their file goes, or that an answer is awaited.
    QString m_backupPath;
    QString m_logPath;
    bool m_restorePending = false;
    // Where the restore's answer goes when the centre made it a write of its canvases.
    std::function<void(bool)> m_restoreAnswered;
    bool m_webServiceConnected = false;
    QMetaObject::Connection m_backupReconnect;
    // The devices Backup's last Reconnect found, and the dialog's list of them without the
    // ones left out for their protocol version.
    QList<StateModel::UpgradeDevinfo> m_backupFound;
    void showBackupDevices();
    // Firmware upgrade
    QPointer<FrimWare_Upgrade> m_pUpgrade;
    Bx::Load::NLoadprogram *m_pPackageReader = nullptr;
    QPointer<Bx::Load::NLoadprogram> m_pLoader;
    // The devices of the table's rows, row 1 first.
    QList<StateModel::DeviceBaseInfo> m_upgradeRows;
    StateModel::DeviceBaseInfo m_upgradeDevice;
    QString m_partialCascadeKey;
    bool m_loadRunning = false;
    bool m_loadResult = false;
    QPointer<Dialog_Processing> m_pUpgradeProgress;
    // A web-service upgrade: the package's main board and whether the device's run is followed.
    StateModel::UpDataModel m_armPackage;
    bool m_armUpgrading = false;
    // A web-service upgrade of a link's devices, one after the other: those still to come,
    // the one upgrading, those that failed and the last failure's text.
    QList<StateModel::DeviceBaseInfo> m_webServiceQueue;
    StateModel::DeviceBaseInfo m_webServiceDevice;
    QList<StateModel::DeviceBaseInfo> m_webServiceFailed;
    QString m_webServiceFailure;
    int m_webServiceCount = 0;
    QString m_webServicePath;
    QStringList m_webServiceItems;
    int m_webServiceLimitMs = 0;
    int m_webServiceFollowMs = 0;
    QTimer *m_webServiceDeadline = nullptr;
};

} // namespace Tooldesk
