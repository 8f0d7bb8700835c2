#pragma once

#include "lumeocore_global.h"

#include <resultmodel.h>

#include <QColor>
#include <QObject>
#include <QPair>
#include <QSettings>
#include <QString>

#include <functional>

namespace LumeoCore {
namespace Internal {
class MainWindow;
}
} // namespace LumeoCore

namespace Core {
namespace Constants {
inline const char SETTING_OVERRIDELANGUAGE[] = "General/OverrideLanguage";
}
} // namespace Core

struct VersionInfo
{
    QString major;
    QString minor;
    QString release;
    QString suffix;
    QString productCompany;
    QString productName;
    QString supportMail;
    QString copyRight;
};

// The plug-ins' way to the application: the main window's dialogs and status bar, the
// program's folders, the override language, product and version texts, and a few
// values shared between plug-ins. Made by the main window, or by a test without one.
class LUMEOCORE_EXPORT IConfigure : public QObject
{
    Q_OBJECT
public:
    enum ControllerStat_Type : int { CONTROLLER_IDLE = 0 };
    enum SwitchType : int {};
    enum SwitchState : int {};
    enum SOFRWARE_WAIT_TYPE : int {
        WAIT_FACTORY_RESET = 0,
        WAIT_BKG_SWITCH = 1,
        WAIT_PRESET_SWITCH = 2,
        WAIT_CAPTURE = 3,
        WAIT_STATE_MODEL_SWITCH = 4
    };
    static constexpr int NoWindowAnswer = 255;
    static constexpr int ModelIdStepMs = 150;
    // A widget with this property set (or inside one) takes no operator input while a
    // window write is awaited: the window editing widgets and the centre's writing actions.
    static constexpr const char *WaitsForWindowWrites = "lumeoWaitsForWindowWrites";

    explicit IConfigure(LumeoCore::Internal::MainWindow *window);
    ~IConfigure() override;

    static IConfigure *instance();
    static LumeoCore::Internal::MainWindow *mainWindow();

    static QString trPath();
    static QString resourcePath();
    static QString userResourcePath();
    static QSettings *settings();
    static QSettings *settings(QSettings::Scope scope);
    static QString overrideLanguage();
    static void setOverrideLanguage(const QString &language);
    static void getConfigLanguage(QByteArray &language);
    static QString getFontFamily();

    static void readConfigureFile();
    static VersionInfo getProductInfo();
    static QString getTitleVersion();
    static QString getApplicationVersion();
    static QString getCompleteVersion();

    static void showProcessDialog(QString text, bool showCancel);
    static void stopProcessDialog();
    static void setRefreshDeviceTree(bool refresh);
    static bool getRefreshDeviceTree();
    // Runs `step` once no canvas's window write is awaited, telling the operator the wait;
    // the desk that owns those writes says how (at once while none does). Not run once
    // `context` is gone.
    using WindowWriteWaiter = std::function<void(QObject *context, std::function<void()> step)>;
    static void setWindowWriteWaiter(WindowWriteWaiter waiter);
    static void afterWindowWrites(QObject *context, std::function<void()> step);
    // Makes the writes (each a list of devices given `key`, in this order) as a write of the
    // canvases' window transaction: once none is awaited, awaited as a window write is (no
    // canvas takes an edit meanwhile), a device that did not take one told with `failText`
    // and read again. `ended` then hears the devices that did not take them. False, with
    // nothing written, when no desk owns those writes.
    using AwaitedWrites = QList<QList<StateModel::DeviceBaseInfo>>;
    using AwaitedWriter = std::function<bool(QObject *context, const AwaitedWrites &writes, CommonType::ST_CmdType key,
                                             const QString &failText,
                                             std::function<void(const QList<StateModel::DeviceBaseInfo> &refused)> ended)>;
    static void setAwaitedWriter(AwaitedWriter writer);
    static bool writeAwaited(QObject *context, const AwaitedWrites &writes, CommonType::ST_CmdType key,
                             const QString &failText,
                             std::function<void(const QList<StateModel::DeviceBaseInfo> &refused)> ended);
    static void setStatusBarMsg(QString text, QColor colour);
    // A text that stays on the status line until another replaces it, past the line's
    // 10-s clear: a wait told while it is awaited.
    static void setLastingStatusBarMsg(QString text, QColor colour);
    static void SetStatusBarMsg(QString text, int level);
    static void SetStatusBarMsg(int index, QColor colour);
    // The text the status line shows now, as setStatusBarMsg was given it; empty without a
    // main window.
    static QString statusBarMsg();
    static QColor statusBarColour();
    static int showQuestionMessageBox(QString title, QString text, bool withThird, QString yes, QString no,
                                      QString third);
    static int showQuestionMessageBox(QString title, QString text, QString yes, QString no);
    static int showInformationMessageBox(QString title, QString text, QString button);
    static int showWaringMessageBox(QString title, QString text, QString button);
    static int showCriticalMessageBox(QString title, QString text, QString button);
    static void changeCheckDeviceThreadStat(bool on);
    static void refreshPlaySceneTimer();
    // Synchronises the devices of the current selection.
    static void syncDevData();

    // Waits, after an operation that restarts or reloads the selected devices, until one
    // of them answers the model-id read again or the time-out passes, processing events
    // meanwhile. True when the wait took place (answered or not); false at once without
    // a selection or without the capability's wait times.
    bool startReadModleId(SOFRWARE_WAIT_TYPE type);
    void setReadModleIdIsSuccess(bool success) { m_readModleIdIsSuccess = success; }
    // The time-out and initial wait of a wait type, from the device's capability.
    static QPair<int, int> modelIdWaitTimes(const StateModel::DeviceBaseInfo &device, SOFRWARE_WAIT_TYPE type);

public slots:
    void slot_CompleteReadModleIdResult(bool isSuccessfull, QList<StateModel::st_ResultData> result);
    void slot_NoConnectFinish(bool isSuccess);

    static ControllerStat_Type getControllerStat();
    static void setControllerStat(ControllerStat_Type state);
    static bool canReadDevChangedFlag();
    static int getPvwPgmValue();
    static void setPvwPgmValue(const int &value);
    static bool getIsTaking();
    static void setIsTaking(bool taking);
    static void setOsdBkgLogoSwitch(SwitchType type, SwitchState state);

signals:
    void signal_ChangeLanguage();
    void signal_ChangeOsdBkgLogoSwitch(IConfigure::SwitchType ntype, IConfigure::SwitchState nstate);
    void signal_setPgmStatus(int iPgmStatus);
    void signal_setPgmBlankScreenStatus(bool);
    void signal_effectIsFinish(bool bIsFinished);
    void signal_refreshAllDeviceCompleted(bool isSuccessfull);

private:
    bool m_readModleIdIsSuccess = false;
    bool m_needReadModleId = true;
};
