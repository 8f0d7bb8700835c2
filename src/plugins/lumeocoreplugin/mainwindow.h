#pragma once

#include "lumeocore_global.h"

#include <inputinfo.h>
#include <resultmodel.h>

#include <QColor>
#include <QMainWindow>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QTime>

#include <functional>

class CustomMegBox;
class Dialog_Processing;
class FancyWidget;
class IConfigure;
class LumeoCorePlugin;
#include <QListWidget>
class QProcess;
class QTimer;
namespace StateModel {
class PlayTimeOfScenes;
}
namespace DevController {
class SyncDevDataThreadController;
}

namespace LumeoCore {
class LumeoModeManager;
}

// Reads language choices from the standard input ("0" Chinese, anything else English)
// and hands each to the GUI thread; ends at the end of the input.
class LUMEOCORE_EXPORT setLanguagwThread : public QThread
{
    Q_OBJECT
public:
    using QThread::QThread;
    static QString languageOf(const QString &line);

protected:
    void run() override;
};

namespace LumeoCore {
namespace Internal {

class LUMEOCORE_EXPORT MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int StatusTextCount = 32;
    static constexpr int CheckIntervalMs = 5000;

    MainWindow(LumeoCorePlugin *plugin, QWidget *parent);
    ~MainWindow() override;

    void initialize();
    void extensionsInitialized();
    void delayedInitialize();
    void restoreWindowState();
    // Stops the pushed-data sync.
    void aboutToShutdown();
    void ChangeLanguage();

    static QString statusText(int index);
    void setStatusBarMsg(int index, QColor colour, bool withConnection);
    void setStatusBarMsg(QString text, QColor colour, bool lasting = false);
    void setStatusBarMsg(QString text, unsigned int level);
    QString statusBarMsg() const;
    QColor statusBarColour() const;

    void showProcessDialog(QString text, bool showCancel);
    void stopProcessDialog();
    int showQuestionMessageBox(QString title, QString text, bool withThird, QString yes, QString no, QString third);
    int showQuestionMessageBox(QString title, QString text, QString yes, QString no);
    int showInformationMessageBox(QString title, QString text, QString button);
    int showWaringMessageBox(QString title, QString text, QString button);
    int showCriticalMessageBox(QString title, QString text, QString button);

    void raiseWindow();
    bool getRefreshDeviceTree() const { return m_refreshDeviceTree; }
    void setRefreshDeviceTree(bool refresh) { m_refreshDeviceTree = refresh; }
    bool isSyncFinished() const { return m_syncFinished; }
    bool isChecking() const;
    bool isPushSyncRunning() const;
    bool hasSyncQuestion();

    void syncProtocolVersionAndDevData();
    void syncDevData();
    // Every device the server lists is taken in anew: the registry is rebuilt from the
    // server's next list and each device is read as at the start. False when the server
    // could not be asked (nothing changes then).
    bool reconnectAndSyncDevData();
    void syncCurrentDevData(QList<StateModel::DeviceBaseInfo> devices);
    void syncCurrentDevData();

    // Timed preset playback: the selected group's table in "playsettings.ini" and one
    // timer for the next due preset.
    void checkPlayScene();
    void openPlaySceneTimer(QList<StateModel::PlayTimeOfScenes> entries);
    QTimer *playSceneTimer() const { return m_playSceneTimer; }
    int playSceneNo() const { return m_playSceneNo; }
    static QString playSettingsPath();
    // Tests put the table elsewhere and set the time of day.
    static void setPlaySettingsPath(const QString &path);
    using Clock = std::function<QTime()>;
    static void setPlaybackClock(Clock clock);
    void startCheckHWDataChanged();
    void stopCheckHWDAtaChangedTimer();

    FancyWidget *fancyWidget() const { return m_fancyWidget; }
    Dialog_Processing *processDialog() const { return m_processDialog; }
    QListWidget *deviceList() const { return m_deviceList; }
    // Tests shorten the polling interval.
    void setCheckInterval(int ms) { m_checkInterval = ms; }

signals:
    void signal_OnMainWindowSizeChanged();
    void signal_refreshDeviceData();
    void signal_readDeviceDataChangedFlagCompleted();
    void signal_loadPreset(int persetNo);

public slots:
    void slot_SetDevConnectInfo(bool bIs, QString str, QString linkPortDescName);
    void slot_SetMessageInfo(int iIndex, QColor qc);
    void slot_sendRefreshDeviceDataMsg();
    void slot_loadPreset();
    void activeMainWindow();
    void inactiveMainWindow();
    void slot_OnUpdateDeviceState(QList<StateModel::DeviceBaseInfo> &online,
                                  QList<StateModel::DeviceBaseInfo> &offlineDevice);
    // What the close button does once the operator answered Yes, without the question:
    // a stop asked from outside (SIGTERM, SIGINT).
    void closeWithoutQuestion();
    // Shows why no device-access server can be used (DeviceBook::ServerProblem), or that
    // it is in use again (0).
    void slot_serverStatusChanged(int problem, QString detail);

private slots:
    void slot_checkDeviceChange();
    void slot_refreshDeviceData(int resultType);
    void slot_syncDeviceDataCompleted(bool ok);
    void slot_ResultModel_Changed(bool isSuccessfull, QList<StateModel::st_ResultData> resultList);
    void slot_syncDeviceData(QList<StateModel::DeviceBaseInfo> deviceList);
    void slot_cancelProcessDialog();
    void slot_syncProtocolVersionAndDevData(QList<StateModel::DeviceBaseInfo> deviceList);
    void slot_readDeviceDataChangedFlagCompleted();
    void slot_CompleteReadInputResolutionResult(bool isSuccessfull, QList<StateModel::st_ResultData> result);
    void slot_readAllPic(bool finish);
    void slot_setLanguageFromSVL();
    void refreshDeviceList();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QString connectionText(bool withConnection) const;
    QString serverProblemText(int problem, const QString &detail) const;
    // What the status bar says once a message has gone: a server problem that holds, or
    // that connected devices are shown only in another language.
    void updateStandingStatus();
    void stopForClose();

    bool m_devConnected = false;
    // The device-access server is down: nothing is connected, whatever was selected.
    bool m_serverProblem = false;
    bool m_serverStopped = false; // the server went away while the program ran, not back yet
    int m_problem = 0;
    QString m_problemDetail;
    QString m_standingText;
    QString m_portName;
    QString m_linkPortDescName;
    bool m_isActive = false;
    bool m_syncFinished = false;
    IConfigure *m_configure = nullptr;
    bool m_readingAllPictures = false;
    LumeoModeManager *m_modeManager = nullptr;
    QProcess *m_languageProcess = nullptr;
    // Shared by every window of the process: one reader of the standard input, never
    // stopped (it blocks in the read), so no window owns or deletes it.
    setLanguagwThread *m_languageThread = nullptr;
    bool m_refreshDeviceTree = true;
    LumeoCorePlugin *m_plugin = nullptr;
    FancyWidget *m_fancyWidget = nullptr;
    QTimer *m_checkTimer = nullptr;
    int m_checkInterval = CheckIntervalMs;
    CustomMegBox *m_syncQuestionBox = nullptr;
    QMutex m_boxMutex;
    Dialog_Processing *m_processDialog = nullptr;
    bool m_readingInputResolution = false;
    // Applies what devices push; started when the first synchronisation ends.
    DevController::SyncDevDataThreadController *m_pushSync = nullptr;
    QPointer<QListWidget> m_deviceList;
    int m_syncCompletions = 0;
    // The devices whose protocol version the last version read could not read: a refresh
    // that then fails names them with those whose data read failed.
    QList<StateModel::DeviceBaseInfo> m_versionUnread;
    int m_playSceneNo = 0;
    QTimer *m_playSceneTimer = nullptr;
    bool m_closeWithoutQuestion = false;
};

} // namespace Internal
} // namespace LumeoCore
