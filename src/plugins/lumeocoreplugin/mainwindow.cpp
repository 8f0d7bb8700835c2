/*
 * Builds the main window and keeps the program's copy of the device data in step with the
 * hardware. A protocol version read leads to a full refresh, whose end closes the wait dialog and
 * starts a timer that polls the devices' change flags. A raised flag leads either to a small read
 * of the inputs or to a question, and confirming that starts a full refresh again. Signals of the
 * device book and the result model also feed the status line and the device list. m_syncFinished
 * and m_syncCompletions tell the steps whether a synchronisation has ended, and m_boxMutex guards
 * the question box.
 */
#include "mainwindow.h"

#include "fancywidget.h"
#include "iconfigure.h"
#include "lumeomodemanager.h"
#include "shellcontrol.h"

#include <commandkeys.h>
#include <custommegbox.h>
#include <devicebook.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <dialog_processing.h>
#include <globalinfo.h>
#include <pluginmanager.h>
#include <sync/syncdevdatathread.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QHBoxLayout>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <iostream>
#include <string>

namespace {
const QColor kGreen(34, 134, 13);
const QColor kFirstText(193, 63, 58);

// Where restoreWindowState() finds the window's geometry and tool-bar state.
const QString settingsGroup = QStringLiteral("MainWindow");
const QString windowGeometryKey = QStringLiteral("WindowGeometry");
const QString windowStateKey = QStringLiteral("WindowState");

// Started by the first window; a second reader would race the first on std::cin.
setLanguagwThread *startedLanguageThread()
{
    // The static is initialised once, so later windows get the same running thread. The window's
    // destructor leaves it alone: run() can be blocked in std::getline, and destroying a QThread
    // that still runs ends the program.
    static setLanguagwThread *thread = [] {
        auto *t = new setLanguagwThread;
        t->start(QThread::InheritPriority);
        return t;
    }();
    return thread;
}

// The position is the message number used by callers, for example 3 for a successful refresh, 19
// for a failed one and 24 for the start of a sync. New texts go at the end, with StatusTextCount
// raised, or the later numbers shift. The macro only marks the texts for translation; statusText()
// looks them up.
const char *const kStatusTexts[LumeoCore::Internal::MainWindow::StatusTextCount] = {
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", " "),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "The device is offline!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Reconnect Successful!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Refresh Data Successful!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Device Update Successful!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Set self-test Data Successful!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Set Network Data Successful!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Connect device successful!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Reading input resolution data successful!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Reading input image-quality data successful!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Reading hot-backup data successful!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Reading output resolution data successful!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Start to send playing data!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Set playing data successful!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Swtich work mode successful!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Set sync mode successful!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Turn on OSD successful!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Turn off OSD successful!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "ReConnect Data fail!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Refresh Data fail!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Reading outputresolution data fail!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Reading inputresolution data fail!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Reading input image-quality data fail!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "No device can be connected!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Start sync device data!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Turn on LOGO successful!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Turn off LOGO successful!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Turn on BKG successful!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Turn off BKG successful!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Copy Preset Successful!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Copy Preset Fail!"),
    QT_TRANSLATE_NOOP("LumeoCore::Internal::MainWindow", "Reading BKG image data fail!"),
};

using DeviceList = QList<StateModel::DeviceBaseInfo>;

StateModel::DeviceBookModel *book()
{
    return StateModel::DeviceBookModel::getInstance();
}

// Any stands in when the caller has no sub-command in mind; the input combine read passes All
// instead.
CommonType::ST_CmdType command(CommonType::em_SYSMDL_DATA_TYPE type, qint32 sub = CommandKeys::Any)
{
    return CommandKeys::key(type, sub);
}
} // namespace

// The match is exact: "0" gives zh_CN, while "1" or "00" gives en.
QString setLanguagwThread::languageOf(const QString &line)
{
    return line == QLatin1String("0") ? QStringLiteral("zh_CN") : QStringLiteral("en");
}

void setLanguagwThread::run()
{
    std::string raw;
    // Blocks until a line arrives and ends the thread's work when the input is closed or fails.
    // getline drops the line break, so languageOf() compares the bare text.
    while (std::getline(std::cin, raw)) {
        const QString line = QString::fromUtf8(raw.data(), static_cast<int>(raw.size()));
        // An empty line is no choice; without this test it would switch the interface to English.
        if (line.isEmpty())
            continue;
        qDebug() << "input===========================" << line;
        const QString language = languageOf(line);
        qDebug() << "localeName===========================" << language;
        // The application object and the user settings belong to the GUI thread.
        QMetaObject::invokeMethod(
            qApp,
            [language]() {
                qApp->setProperty("language_locale", language);
                IConfigure::setOverrideLanguage(language);
            },
            Qt::QueuedConnection);
    }
}

namespace LumeoCore {
namespace Internal {

MainWindow::MainWindow(LumeoCorePlugin *plugin, QWidget *parent) : QMainWindow(parent), m_plugin(plugin)
{
    // Made first and deleted last in the destructor, so it outlives the frame widget and the
    // pushed-data sync.
    m_configure = new IConfigure(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_fancyWidget = new FancyWidget(this);
    setCentralWidget(m_fancyWidget);

    // Until a navigation plug-in places its tree, the left frame lists the registry's devices.
    m_deviceList = new QListWidget(m_fancyWidget->leftFrame());
    m_deviceList->setObjectName(QStringLiteral("m_deviceList"));
    auto *leftLayout = new QHBoxLayout(m_fancyWidget->leftFrame());
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(m_deviceList);

    setStatusBarMsg(0, kFirstText, true);
    // Holds during start-up only; restoreWindowState() lowers it to 800 by 600.
    setMinimumSize(1240, 800);
    IConfigure::readConfigureFile();
    // A product name of "X" and a complete version of "1.2" give the title "X V1.2". The
    // configuration file is read before the title is put together.
    setWindowTitle(QStringLiteral("%1 %2%3").arg(IConfigure::getProductInfo().productName, QStringLiteral("V"),
                                                 IConfigure::getCompleteVersion()));
    setWindowIcon(QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/loading/lumeo.ico")));
    // A QSettings created without arguments finds its place from the organisation and application
    // names, so changing these names moves where such settings are looked for.
    QCoreApplication::setApplicationName(QStringLiteral("Lumeo"));
    QCoreApplication::setApplicationVersion(IConfigure::getApplicationVersion());
    QCoreApplication::setOrganizationName(QStringLiteral("Orinfield"));

    m_modeManager = new LumeoModeManager(this, m_fancyWidget);
    m_modeManager->setParent(this);

    // This signal has two slots, called in the order of connection: first the offline message on
    // the status line, then the rebuilt device list, which also renews the standing message.
    connect(book(), &StateModel::DeviceBookModel::signal_deviceConnectStatusChanged, this,
            &MainWindow::slot_OnUpdateDeviceState);
    connect(book(), &StateModel::DeviceBookModel::signal_readAllPic, this, &MainWindow::slot_readAllPic);
    connect(book(), &StateModel::DeviceBookModel::signal_notifyFindNewDevices, this, &MainWindow::refreshDeviceList);
    connect(book(), &StateModel::DeviceBookModel::signal_deviceConnectStatusChanged, this,
            &MainWindow::refreshDeviceList);
    connect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_refreshAllDeviceCompleted, this,
            &MainWindow::refreshDeviceList);
    connect(book(), &StateModel::DeviceBookModel::signal_serverStatusChanged, this,
            &MainWindow::slot_serverStatusChanged);
    connect(book(), &StateModel::DeviceBookModel::signal_unknownVersionDevicesChanged, this,
            &MainWindow::updateStandingStatus);

    m_languageProcess = new QProcess(this);
    connect(m_languageProcess, &QProcess::readyReadStandardOutput, this, &MainWindow::slot_setLanguageFromSVL);

    m_languageThread = startedLanguageThread();
    // Shows the devices already known, since the signals above report later changes only.
    refreshDeviceList();
}

MainWindow::~MainWindow()
{
    {
        QMutexLocker locker(&m_boxMutex);
        delete m_syncQuestionBox;
        m_syncQuestionBox = nullptr;
    }
    // A list that still has a parent is deleted together with the left frame, and deleting it here
    // too is not needed. The test has to come before the frame widget is deleted, because
    // afterwards there may be no list left to ask.
    if (m_deviceList && !m_deviceList->parent())
        delete m_deviceList;
    delete m_pushSync; // stops it first
    m_pushSync = nullptr;
    delete m_fancyWidget;
    m_fancyWidget = nullptr;
    delete m_configure;
}

void MainWindow::initialize()
{
    if (m_modeManager)
        m_modeManager->init();
}

void MainWindow::extensionsInitialized()
{
    // The zero timer puts this off until the event loop runs, after the current start-up call has
    // returned.
    QTimer::singleShot(0, this, &MainWindow::restoreWindowState);
}

void MainWindow::delayedInitialize()
{
    // Disconnecting first leaves one connection even if this runs twice. It must stand before the
    // sync below, because the version read reports its end through this signal, and that report
    // starts the full refresh.
    auto *results = StateModel::ResultModel::getInstance();
    disconnect(results, &StateModel::ResultModel::signal_ResultModel_Changed, this, &MainWindow::slot_ResultModel_Changed);
    connect(results, &StateModel::ResultModel::signal_ResultModel_Changed, this, &MainWindow::slot_ResultModel_Changed);
    syncProtocolVersionAndDevData();
    // A start without a usable server is told once the window is up, with the step that failed.
    QString detail;
    const int problem = book()->serverProblem(&detail);
    if (problem != DeviceBook::NoProblem) {
        slot_serverStatusChanged(problem, detail);
        const QString text = serverProblemText(problem, detail);
        // The text is captured by value, since the box opens after this function has returned. A
        // critical box opened right here would hold up the rest of the start.
        QTimer::singleShot(0, this, [text] { IConfigure::showCriticalMessageBox(tr("tips"), text, tr("OK")); });
    }
}

// Gives the operator's sentence for a problem, with the detail filled in where the sentence has a
// place for it. A value without a case, NoProblem among them, gives an empty string.
QString MainWindow::serverProblemText(int problem, const QString &detail) const
{
    switch (problem) {
    case DeviceBook::BundleMissing:
        return tr("The device-access server program is missing: %1").arg(detail);
    case DeviceBook::LaunchFailed:
        return tr("The device-access server program could not be started: %1").arg(detail);
    case DeviceBook::NeverCameUp:
        return tr("The device-access server did not come up in time: %1").arg(detail);
    case DeviceBook::VersionRefused:
        return tr("The running device-access server is too old or has no version.");
    case DeviceBook::NotIdentified:
        return tr("The running device-access server cannot be identified.");
    case DeviceBook::NoConnection:
        return tr("No connection to the device-access server on port %1; the port may be taken by another program.")
            .arg(detail);
    case DeviceBook::PortTaken:
        return tr("Another program holds the device-access server's port %1; the server cannot be used.").arg(detail);
    case DeviceBook::NoCallbackPort:
        return tr("No port is free for the device-access server's answers.");
    case DeviceBook::LoginFailed:
        return tr("The device-access server did not accept the login.");
    case DeviceBook::ServerStopped:
        return tr("The device-access server has stopped; it is being started again.");
    case DeviceBook::PortHeldElsewhere:
        // Joins two texts: "Refresh Data fail!" from the table, a space, and then the sentence
        // about the serial port.
        return statusText(19) + QLatin1Char(' ')
               + tr("A serial port is held by another program (another device-access server?); its devices cannot be reached.");
    default:
        return QString();
    }
}

// Takes both the start and the end of a server problem and keeps the last one for
// updateStandingStatus(). A stop is remembered through later problems: after ServerStopped, then
// NeverCameUp, then NoProblem, the operator is still told that the server runs again.
void MainWindow::slot_serverStatusChanged(int problem, QString detail)
{
    m_problem = problem;
    m_problemDetail = detail;
    if (problem == DeviceBook::NoProblem) {
        qInfo().noquote() << "status: the device-access server is in use";
        // The selected device's link is shown again once the server is back.
        m_serverProblem = false;
        // Only a stop gets a message when it ends; after other problems the standing message
        // simply goes. m_serverProblem is cleared by now, so connectionText() can name the link
        // again.
        if (m_serverStopped) {
            m_serverStopped = false;
            // Told at once: the stop's message would otherwise stand out its full time
            // after the server is back.
            const QString back = tr("The device-access server runs again.");
            qInfo().noquote() << "status:" << back;
            if (m_fancyWidget)
                m_fancyWidget->setStatusMsg(connectionText(true), QStringLiteral("   ") + back, kGreen);
        }
        updateStandingStatus();
        return;
    }
    const QString text = serverProblemText(problem, detail);
    qInfo().noquote() << "status:" << text;
    // Set before connectionText() is called, which reports the device as offline while this flag
    // holds, whatever the last connection message said.
    m_serverProblem = true;
    // Until it is back, whatever the starts in between meet.
    m_serverStopped = m_serverStopped || problem == DeviceBook::ServerStopped;
    if (m_fancyWidget)
        m_fancyWidget->setStatusMsg(connectionText(true), QStringLiteral("   ") + text, QColor(Qt::red));
    updateStandingStatus();
}

// Chooses the message that stands for as long as its cause does. A server problem goes first, then
// devices with an unknown protocol version, then devices hidden by the interface language; with
// none of these the standing message is cleared. It works from the present state alone, so it can
// be called after any change.
void MainWindow::updateStandingStatus()
{
    if (!m_fancyWidget)
        return;
    QString text;
    QString connection = connectionText(true);
    QColor colour(Qt::red);
    if (m_serverProblem) {
        text = serverProblemText(m_problem, m_problemDetail);
    } else if (!book()->unknownVersionDevices().isEmpty()) {
        QStringList named, ports;
        // The link description is preferred and the port name stands in when it is empty. A device
        // "X" with version 2.5 on COM3 becomes "X (protocol 2.5) on COM3", and one without a name
        // becomes "A device (protocol 2.5) on COM3".
        for (const auto &left : book()->unknownVersionDevices()) {
            const QString where = left.first.getLinkPortDescName().isEmpty() ? left.first.getCommPortName()
                                                                             : left.first.getLinkPortDescName();
            named << tr("%1 (protocol %2) on %3")
                         .arg(left.first.getDeviceName().isEmpty() ? tr("A device") : left.first.getDeviceName())
                         .arg(left.second, 0, 'f', 1)
                         .arg(where);
            // Two devices on one port are both named in the text, but the connection part shows
            // the port once.
            if (!ports.contains(where))
                ports << where;
        }
        text = tr("Not shown, no device description knows its protocol version: %1.").arg(named.join(QStringLiteral(", ")));
        // The link the note is about, not the one the last message came on.
        connection = QStringLiteral(" ") + ports.join(QStringLiteral(", "));
    } else {
        const QList<int> hidden = book()->hiddenDeviceCountries();
        if (!hidden.isEmpty()) {
            // A 0 in the list wins over other values: with 0 and 2 hidden, the operator is pointed
            // to the Chinese interface.
            text = hidden.contains(0)
                       ? tr("A connected device is shown only in the Chinese interface (System > Language).")
                       : tr("A connected device is shown only in the interface of another language (System > Language).");
            colour = QColor(Qt::yellow);
        }
    }
    // This runs with every refresh of the device list, so an unchanged text is not logged again.
    if (text != m_standingText)
        qInfo().noquote() << "status, while it holds:" << text;
    m_standingText = text;
    if (text.isEmpty()) {
        m_fancyWidget->setStandingStatusMsg(QString(), QString(), colour);
        return;
    }
    m_fancyWidget->setStandingStatusMsg(connection, QStringLiteral("   ") + text, colour);
}

// Sets the final size and brings the window up. Without a plug-in manager or its settings nothing
// is restored, and the window takes the screen's free area before it is maximised.
void MainWindow::restoreWindowState()
{
    QSettings *settings = Bx::ExtensionSystem::PluginManager::instance()
                              ? Bx::ExtensionSystem::PluginManager::instance()->settings()
                              : nullptr;
    bool restored = false;
    if (settings) {
        settings->beginGroup(settingsGroup);
        // An empty value, as on a first start, makes restoreGeometry() return false, and that
        // selects the fallback below. The result of restoreState() has no influence on it.
        restored = restoreGeometry(settings->value(windowGeometryKey).toByteArray());
        restoreState(settings->value(windowStateKey).toByteArray());
        settings->endGroup();
    }
    // Lowered before setGeometry(), which cannot go below the minimum: on a screen with 1024 by
    // 768 free, the earlier 1240 by 800 would stick out.
    setMinimumSize(800, 600);
    if (!restored) {
        // The window opens maximised; where nothing maximises it (no window manager) it
        // still takes the screen's free area, no more: a fixed size can be taller or
        // narrower than the screen and cut the tool strip.
        const QScreen *shown = screen();
        if (shown)
            setGeometry(shown->availableGeometry());
        else
            resize(1260, 700);
    }
    // Done after a successful restore as well, so a saved geometry also ends up maximised.
    showMaximized();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

// Stops the pushed-data sync but keeps its controller, which the destructor deletes. Before the
// first completed sync there is none to stop.
void MainWindow::aboutToShutdown()
{
    if (m_pushSync)
        m_pushSync->stopSyncDevData();
}

bool MainWindow::isPushSyncRunning() const
{
    return m_pushSync && m_pushSync->isRunning();
}

void MainWindow::ChangeLanguage()
{
    // Rebuilds the list's state words and, through updateStandingStatus(), the standing message.
    // The new translators must be installed before this call.
    refreshDeviceList();
}

// Translates at the time of the call, so the text follows the current language. The context has to
// be the same string as in the table's macros. A number outside the table gives an empty text.
QString MainWindow::statusText(int index)
{
    if (index < 0 || index >= StatusTextCount)
        return QString();
    return QCoreApplication::translate("LumeoCore::Internal::MainWindow", kStatusTexts[index]);
}

// Builds the left part of the status line: nothing when no connection is wanted, the link's name
// when the device is connected and the server works, and the offline text otherwise.
QString MainWindow::connectionText(bool withConnection) const
{
    if (!withConnection)
        return QString();
    if (m_devConnected && !m_serverProblem)
        return QStringLiteral(" ") + m_linkPortDescName;
    return QStringLiteral(" ") + tr("Device is offline!");
}

// The numbered form, with the text taken from the table. A number outside it changes nothing and
// is not logged. The connection part depends on the present state, so the same number can appear
// beside a link name or beside the offline text.
void MainWindow::setStatusBarMsg(int index, QColor colour, bool withConnection)
{
    if (index < 0 || index >= StatusTextCount)
        return;
    const QString message = QStringLiteral("   ") + statusText(index);
    // The operator's outcome of a sync or write, also for whoever reads the log later.
    qInfo().noquote() << "status:" << statusText(index);
    if (m_fancyWidget)
        m_fancyWidget->setStatusMsg(connectionText(withConnection), message, colour);
}

void MainWindow::setStatusBarMsg(QString text, QColor colour, bool lasting)
{
    // A plug-in's outcome (a refused window write names its devices) is logged as the
    // window's own are; the next message may replace it on the bar at once.
    if (!text.isEmpty())
        qInfo().noquote() << "status:" << text;
    // The link name from the last connection message is used as it is here. The three blanks
    // before the text are the ones statusBarMsg() takes off again.
    if (m_fancyWidget)
        m_fancyWidget->setStatusMsg(QStringLiteral(" ") + m_linkPortDescName, QStringLiteral("   ") + text, colour, lasting);
}

QString MainWindow::statusBarMsg() const
{
    if (!m_fancyWidget)
        return QString();
    // Takes off exactly the three blanks put in front: a label of "   Done" gives "Done". A label
    // without them is returned whole.
    const QString shown = m_fancyWidget->messageLabel()->text();
    return shown.startsWith(QLatin1String("   ")) ? shown.mid(3) : shown;
}

QColor MainWindow::statusBarColour() const
{
    return m_fancyWidget ? m_fancyWidget->messageColour() : QColor();
}

// Level 0 is red, 1 yellow and 2 green. Higher levels are ignored, and so is a negative number,
// which becomes a very large one when converted to unsigned.
void MainWindow::setStatusBarMsg(QString text, unsigned int level)
{
    static const QColor colours[] = {QColor(Qt::red), QColor(Qt::yellow), kGreen};
    if (level > 2)
        return;
    setStatusBarMsg(text, colours[level]);
}

// Only remembers the connection. The status line shows it with the next message that asks for the
// connection part.
void MainWindow::slot_SetDevConnectInfo(bool bIs, QString str, QString linkPortDescName)
{
    m_devConnected = bIs;
    m_portName = str;
    m_linkPortDescName = linkPortDescName;
}

void MainWindow::slot_SetMessageInfo(int, QColor) {}

// Names the link of the first offline device only, even when several went offline together. A list
// of devices that came online alone leaves the line as it is.
void MainWindow::slot_OnUpdateDeviceState(QList<StateModel::DeviceBaseInfo> &, QList<StateModel::DeviceBaseInfo> &offlineDevice)
{
    if (offlineDevice.isEmpty() || !m_fancyWidget)
        return;
    m_fancyWidget->setStatusMsg(QStringLiteral(" ") + offlineDevice.first().getLinkPortDescName(),
                                QStringLiteral("   ") + statusText(1), QColor(255, 0, 0));
}

void MainWindow::showProcessDialog(QString text, bool showCancel)
{
    // Created on first use and then reused, since stopping merely hides it. A second call while it
    // is open just changes the text.
    if (!m_processDialog) {
        m_processDialog = new Dialog_Processing(this);
        m_processDialog->setAttribute(Qt::WA_ShowModal);
    }
    m_processDialog->setTextLabelValue(text, showCancel);
    if (showCancel) {
        m_processDialog->setCancelButtonText(tr("cancel"));
        // Disconnecting first keeps a repeated call from stacking connections, which would run the
        // cancel slot several times per click.
        disconnect(m_processDialog, &Dialog_Processing::cancelClicked, this, &MainWindow::slot_cancelProcessDialog);
        connect(m_processDialog, &Dialog_Processing::cancelClicked, this, &MainWindow::slot_cancelProcessDialog);
    }
    m_processDialog->showNormal();
    m_processDialog->raise();
}

void MainWindow::stopProcessDialog()
{
    qDebug() << "MainWindow::stopProcessDialog";
    if (m_processDialog)
        m_processDialog->hide();
}

// Cancelling closes the dialog and nothing more: the work it was announcing is not told and runs
// on.
void MainWindow::slot_cancelProcessDialog()
{
    if (!m_processDialog)
        return;
    disconnect(m_processDialog, &Dialog_Processing::cancelClicked, this, &MainWindow::slot_cancelProcessDialog);
    m_processDialog->hide();
}

int MainWindow::showQuestionMessageBox(QString title, QString text, bool withThird, QString yes, QString no, QString third)
{
    return CustomMegBox::questionMessageBox(this, title, text, withThird, yes, no, third);
}

int MainWindow::showQuestionMessageBox(QString title, QString text, QString yes, QString no)
{
    return CustomMegBox::questionMessageBox(this, title, text, yes, no);
}

int MainWindow::showInformationMessageBox(QString title, QString text, QString button)
{
    return CustomMegBox::informationMessageBox(this, title, text, button);
}

int MainWindow::showWaringMessageBox(QString title, QString text, QString button)
{
    return CustomMegBox::waringMessageBox(this, title, text, button);
}

int MainWindow::showCriticalMessageBox(QString title, QString text, QString button)
{
    return CustomMegBox::criticalMessageBox(this, title, text, button);
}

// Polling resumes at once if the data is in step. Otherwise the wait dialog is shown, and polling
// starts when slot_syncDeviceDataCompleted() runs.
void MainWindow::activeMainWindow()
{
    m_isActive = true;
    if (m_syncFinished)
        startCheckHWDataChanged();
    else
        showProcessDialog(tr("sync data,please wait..."), false);
}

// A window that is not active does not poll. Stopping also drops the evaluation of flag reads
// still on their way.
void MainWindow::inactiveMainWindow()
{
    m_isActive = false;
    stopCheckHWDAtaChangedTimer();
}

void MainWindow::raiseWindow()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void MainWindow::slot_readAllPic(bool finish)
{
    // While this holds true, a change limited to the inputs is not read; see
    // slot_readDeviceDataChangedFlagCompleted().
    m_readingAllPictures = finish;
}

void MainWindow::slot_setLanguageFromSVL()
{
    const QByteArray output = m_languageProcess->readAllStandardOutput();
    qDebug() << "***********************slot_setLanguageFromSVL()************************" << output;
    const QString language = qstrcmp(output.constData(), "0") == 0 ? QStringLiteral("zh_CN") : QStringLiteral("en");
    // This slot runs in the window's own thread, so it can set the property and the language
    // directly, where the input thread has to queue the same two calls.
    qApp->setProperty("language_locale", language);
    IConfigure::setOverrideLanguage(language);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A close event is accepted unless told otherwise, so a hidden window closes without the
    // question.
    if (!isVisible())
        return;
    if (m_closeWithoutQuestion) {
        stopForClose();
        return;
    }
    const int answer = IConfigure::showQuestionMessageBox(tr("tips"), tr("Whether to close the current project?"),
                                                          tr("Yes"), tr("No"));
    // An answer of 0 keeps the window open by refusing the event. An answer of 1 stops polling and
    // leaves the event accepted, so the window closes.
    if (answer == 0) {
        event->ignore();
        return;
    }
    if (answer == 1)
        stopForClose();
}

// Ends polling and withdraws an open sync question. The box is disconnected before it is given up,
// so a late click on it cannot start a refresh in a closing window.
void MainWindow::stopForClose()
{
    stopCheckHWDAtaChangedTimer();
    QMutexLocker locker(&m_boxMutex);
    if (m_syncQuestionBox) {
        disconnect(m_syncQuestionBox, &CustomMegBox::signal_doThings, this, &MainWindow::slot_refreshDeviceData);
        m_syncQuestionBox->deleteLater();
        m_syncQuestionBox = nullptr;
    }
}

void MainWindow::closeWithoutQuestion()
{
    qInfo() << "MainWindow: closing without the question";
    // Set before close(), which delivers the close event before it returns; set later, the
    // question would still appear.
    m_closeWithoutQuestion = true;
    // A hidden window's closeEvent() returns before it stops anything, so the stopping is done
    // directly here.
    if (isVisible())
        close();
    else
        stopForClose();
}

// Rebuilds the list from the registry instead of patching it, so any change of devices, states or
// language can use it. The standing message is renewed first and does not depend on the list being
// there.
void MainWindow::refreshDeviceList()
{
    updateStandingStatus();
    if (!m_deviceList)
        return;
    m_deviceList->clear();
    int online = 0;
    for (const StateModel::DeviceBaseInfo &dev : book()->getAllDeviceBaseList()) {
        QString state;
        // Virtual is tested first, so a virtual device that counts as online is still listed as
        // virtual and left out of the online count.
        if (dev.getIsVirtualDevice())
            state = tr("virtual");
        else if (dev.getIsOnlineState())
            state = tr("online");
        else
            state = tr("offline");
        QString text = dev.getDeviceName();
        if (!dev.getLinkPortDescName().isEmpty())
            text += QStringLiteral("  ") + dev.getLinkPortDescName();
        // A device "X" on COM3 that answers reads "X  COM3  (online)"; without a link description
        // the middle part is missing.
        m_deviceList->addItem(text + QStringLiteral("  (") + state + QLatin1Char(')'));
        if (dev.getIsOnlineState() && !dev.getIsVirtualDevice())
            ++online;
    }
    qInfo() << "device list:" << m_deviceList->count() << "devices," << online << "online";
}

// Polling and synchronisation

bool MainWindow::isChecking() const
{
    return m_checkTimer && m_checkTimer->isActive();
}

bool MainWindow::hasSyncQuestion()
{
    QMutexLocker locker(&m_boxMutex);
    return m_syncQuestionBox != nullptr;
}

// Called at the end of each synchronisation and when the window becomes active, so it has to bear
// repetition: an existing timer is restarted with a full interval, and the unique connection is
// not doubled. After a stop a new timer is made.
void MainWindow::startCheckHWDataChanged()
{
    if (!m_checkTimer) {
        m_checkTimer = new QTimer(this);
        connect(m_checkTimer, &QTimer::timeout, this, &MainWindow::slot_checkDeviceChange);
    }
    // One evaluation per emission, run from the event loop.
    connect(this, &MainWindow::signal_readDeviceDataChangedFlagCompleted, this,
            &MainWindow::slot_readDeviceDataChangedFlagCompleted,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    m_checkTimer->start(m_checkInterval);
}

void MainWindow::stopCheckHWDAtaChangedTimer()
{
    if (m_checkTimer) {
        m_checkTimer->stop();
        disconnect(m_checkTimer, &QTimer::timeout, this, &MainWindow::slot_checkDeviceChange);
        // Later, not now: this may run inside a slot that the timer's tick started.
        m_checkTimer->deleteLater();
        // Null also means that polling is off. The evaluation slot tests this pointer, because
        // disconnecting does not take back a call already in the event queue.
        m_checkTimer = nullptr;
    }
    // A flag read still in flight lands unheard.
    disconnect(this, &MainWindow::signal_readDeviceDataChangedFlagCompleted, this,
               &MainWindow::slot_readDeviceDataChangedFlagCompleted);
}

// One polling step. It only sends the reads; the answers arrive in slot_ResultModel_Changed() as
// types 11 and 57, which emit the signal that runs the evaluation. Nothing is sent while reading
// the flags is not allowed or the list is one of virtual devices.
void MainWindow::slot_checkDeviceChange()
{
    if (!IConfigure::canReadDevChangedFlag() || book()->getDeviceType())
        return;
    ShellControl::DeviceCommandMap map;
    for (const StateModel::DeviceBaseInfo &dev : book()->getAllDeviceBaseList()) {
        if (dev.getIsVirtualDevice() || !dev.getIsOnlineState())
            continue;
        // The command is chosen per device, so one read can serve a mixed group: devices with a
        // protocol before 2.0 get HW_STATE and the others HW_STATE_2.
        map.insert(dev, command(book()->isProtocolBefore2_0(dev) ? CommonType::SYSMDL_DATA_HW_STATE
                                                                  : CommonType::SYSMDL_DATA_HW_STATE_2));
    }
    if (!map.isEmpty())
        ShellControl::instance()->read(map);
}

// Decides what a raised change flag leads to. If the inputs are all that changed on every changed
// device, just those are read and polling goes on. Otherwise polling stops and the operator is
// asked to synchronise.
void MainWindow::slot_readDeviceDataChangedFlagCompleted()
{
    // An evaluation queued before polling stopped is dropped with the late reads.
    if (!m_checkTimer)
        return;
    DeviceList all = book()->getAllDeviceBaseList();
    if (all.isEmpty())
        return;
    auto *controlData = StateModel::DeviceControlDataModel::getInstance();
    const DeviceList changed = controlData->hasDeviceChanged(all);
    if (changed.isEmpty())
        return;
    // A device whose front panel changed more than its inputs needs the question,
    // whichever position it has in the list.
    DeviceList inputOnly;
    bool otherChanges = false;
    for (const StateModel::DeviceBaseInfo &dev : changed) {
        StateModel::HWDataChangeInfo info;
        StateModel::DeviceControlData *data = controlData->findDeviceControlData(dev);
        if (data)
            data->getHWDataChangeInfo(info);
        // A device without control data cannot show that only its inputs changed, so it counts as
        // another change. One such device among three brings the question for the whole group, and
        // none of the inputs is read separately.
        if (data && info.isOnlyInputResourceChanged())
            inputOnly << dev;
        else
            otherChanges = true;
    }
    if (!otherChanges) {
        if (m_readingAllPictures)
            return;
        ShellControl::DeviceCommandMap map;
        for (const StateModel::DeviceBaseInfo &dev : inputOnly)
            map.insert(dev, command(CommonType::SYSMDL_DATA_INPUT_RESOLUTION));
        // Stays set until a result of type 14 arrives, successful or not.
        m_readingInputResolution = true;
        ShellControl::instance()->read(map);
        // The list cannot be empty here: at least one device changed, and with no other changes
        // each changed device was put in it. This first device decides for the group which further
        // reads follow.
        const StateModel::DeviceBaseInfo &first = inputOnly.first();
        if (book()->isDeviceBY5(first) && book()->isProtocol2_3(first))
            connect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed, this,
                    &MainWindow::slot_CompleteReadInputResolutionResult, Qt::UniqueConnection);
        if (book()->isDeviceKovraKi(first) || book()->isDeviceZW38(first) || book()->isDeviceWF32L(first)
            || book()->isDeviceWF900(first)) {
            ShellControl::DeviceCommandMap combine;
            for (const StateModel::DeviceBaseInfo &dev : inputOnly)
                combine.insert(dev, command(CommonType::SYSMDL_DATA_INPUT_COMBINE, CommandKeys::All));
            ShellControl::instance()->read(combine);
        }
        return;
    }
    // Polling stops before the box is shown, so further ticks cannot lead to a second question. It
    // starts again when the refresh that follows a confirmation has ended.
    stopCheckHWDAtaChangedTimer();
    QMutexLocker locker(&m_boxMutex);
    if (m_syncQuestionBox)
        return;
    // Made without a parent, so this class has to free it: after an answer, on closing, or in the
    // destructor. A pointer that is not null means a question is open.
    m_syncQuestionBox = new CustomMegBox;
    connect(m_syncQuestionBox, &CustomMegBox::signal_doThings, this, &MainWindow::slot_refreshDeviceData);
    m_syncQuestionBox->questionMessageBox(
        this, QCoreApplication::translate("CorePluginTranslate", "tip"),
        QCoreApplication::translate("CorePluginTranslate",
                                    "Software and hardware data are not synchronized, please sync data!"),
        QCoreApplication::translate("CorePluginTranslate", "ok"));
}

// Handles the answer to the sync question. The box is given up whatever the answer, and only 1
// goes on to a refresh. The lock sits in its own block so that it is released before the refresh
// begins.
void MainWindow::slot_refreshDeviceData(int resultType)
{
    {
        QMutexLocker locker(&m_boxMutex);
        if (m_syncQuestionBox) {
            disconnect(m_syncQuestionBox, &CustomMegBox::signal_doThings, this, &MainWindow::slot_refreshDeviceData);
            // It is the sender: deleting it inside its own signal would pull it away under its feet.
            m_syncQuestionBox->deleteLater();
            m_syncQuestionBox = nullptr;
        }
    }
    if (resultType != 1)
        return;
    m_refreshDeviceTree = false;
    stopCheckHWDAtaChangedTimer();
    DeviceList all = book()->getAllDeviceBaseList();
    // Clears the flags that led to the question; left standing, they could bring it up again after
    // the refresh.
    StateModel::DeviceControlDataModel::getInstance()->clearDeviceChangedFlags(all);
    // Queued, so the refresh starts from the event loop after the box's signal has finished. The
    // slot removes this connection when it runs, which makes one confirmation start one refresh.
    connect(this, &MainWindow::signal_refreshDeviceData, this, &MainWindow::slot_sendRefreshDeviceDataMsg,
            Qt::QueuedConnection);
    emit signal_refreshDeviceData();
}

void MainWindow::slot_sendRefreshDeviceDataMsg()
{
    disconnect(this, &MainWindow::signal_refreshDeviceData, this, &MainWindow::slot_sendRefreshDeviceDataMsg);
    syncDevData();
}

// Follows an input resolution read with a read of the image quality for the selected devices.
// Lists without a result of type 8, 13 or 14 are passed over and keep the connection; the first
// list with one ends it.
void MainWindow::slot_CompleteReadInputResolutionResult(bool, QList<StateModel::st_ResultData> result)
{
    bool relevant = false;
    for (const StateModel::st_ResultData &r : result)
        relevant = relevant || r.dataType == 8 || r.dataType == 13 || r.dataType == 14;
    if (!relevant)
        return;
    disconnect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed, this,
               &MainWindow::slot_CompleteReadInputResolutionResult);
    const auto devices = book()->getCurSelDevice()->getDeviceData();
    if (devices.isEmpty())
        return;
    ShellControl::DeviceCommandMap map;
    for (const StateModel::DeviceBaseInfo &dev : devices)
        map.insert(dev, command(CommonType::SYSMDL_DATA_INPUT_IMAGE_QUALITY));
    ShellControl::instance()->read(map);
}

// Starts the chain of version read and full refresh, and arranges for newly found devices to go
// through it too. A list of virtual devices has nothing to read and counts as finished at once.
// Disconnecting before connecting keeps repeated calls from reading a new list twice.
void MainWindow::syncProtocolVersionAndDevData()
{
    if (book()->getDeviceType())
        m_syncFinished = true;
    else
        slot_syncProtocolVersionAndDevData(book()->getAllDeviceBaseList());
    disconnect(book(), &StateModel::DeviceBookModel::signal_notifyFindNewDevices, this,
               &MainWindow::slot_syncProtocolVersionAndDevData);
    connect(book(), &StateModel::DeviceBookModel::signal_notifyFindNewDevices, this,
            &MainWindow::slot_syncProtocolVersionAndDevData);
}

// Only starts the version read. When it has been accepted, m_syncFinished stays false and the
// chain goes on in slot_ResultModel_Changed() with type 60. An empty list or a refused read ends
// the wait here, since no result would come to do so.
void MainWindow::slot_syncProtocolVersionAndDevData(QList<StateModel::DeviceBaseInfo> deviceList)
{
    m_syncFinished = false;
    if (deviceList.isEmpty() || !ShellControl::instance()->refreshDeviceProtocolVersion(deviceList)) {
        qDebug() << "MainWindow::slot_syncDeviceData stopProcessDialog";
        stopProcessDialog();
        m_syncFinished = true;
    }
}

// Returns false with nothing changed when the reconnect is refused. True means that the wait has
// begun; it ends with a completed sync or, if none comes, with the timer below.
bool MainWindow::reconnectAndSyncDevData()
{
    if (!book()->reconnectDevice())
        return false;
    // Until the server's list has been read the canvases hold nothing to edit.
    m_syncFinished = false;
    showProcessDialog(tr("sync data,please wait..."), false);
    // The count tells whether a sync ended in the meantime. If it is 3 now and 4 when the timer
    // fires, the dialog has already been dealt with and the timer does nothing; still 3 while
    // connected means that no list was synchronised.
    const int completions = m_syncCompletions;
    QTimer::singleShot(DeviceBook::ReconnectAllWaitMs, this, [this, completions] {
        // A list that never came leaves the registry as it was: the wait ends.
        if (!book()->isConnectedDevice() || m_syncCompletions != completions)
            return;
        qDebug() << "MainWindow::reconnectAndSyncDevData no device list came";
        stopProcessDialog();
        m_syncFinished = true;
    });
    return true;
}

// Refreshes the whole registry, not just the selection. Virtual devices are counted as in step
// without a read.
void MainWindow::syncDevData()
{
    if (book()->getDeviceType()) {
        m_syncFinished = true;
        return;
    }
    slot_syncDeviceData(book()->getAllDeviceBaseList());
}

// Starts the full refresh and makes sure that the wait ends on every way out. Once the refresh is
// accepted, slot_syncDeviceDataCompleted() ends it; an empty list or a refusal that nobody else
// will report is ended here.
void MainWindow::slot_syncDeviceData(QList<StateModel::DeviceBaseInfo> deviceList)
{
    qDebug() << "MainWindow::slot_syncDeviceData";
    if (deviceList.isEmpty()) {
        qDebug() << "MainWindow::slot_syncDeviceData stopProcessDialog";
        stopProcessDialog();
        m_syncFinished = true;
        return;
    }
    showProcessDialog(tr("sync data,please wait..."), false);
    m_syncFinished = false;
    setStatusBarMsg(7, kGreen, true);
    auto *results = StateModel::ResultModel::getInstance();
    // Connected before the refresh starts, because it can report its end while the call below is
    // still running. Removing an earlier connection first keeps the completion from being counted
    // twice.
    disconnect(results, &StateModel::ResultModel::signal_refreshAllDeviceCompleted, this,
               &MainWindow::slot_syncDeviceDataCompleted);
    connect(results, &StateModel::ResultModel::signal_refreshAllDeviceCompleted, this,
            &MainWindow::slot_syncDeviceDataCompleted);
    setStatusBarMsg(24, kGreen, true);
    // Taken before the call so that its outcome can be told afterwards: if the count went from 5
    // to 6, the completion slot has already run and there is nothing left to tidy up.
    const int completions = m_syncCompletions;
    if (ShellControl::instance()->refreshDeviceData(deviceList))
        return;
    // A refresh that failed has already reported its end. One refused because another
    // is running (this call is nested in it) leaves that one to report its own end.
    if (m_syncCompletions != completions || results->getIsRuning())
        return;
    // Reached when the refresh was refused, no completion was counted and none is running. No
    // signal will follow, so the state, the dialog and the message are set here.
    m_refreshDeviceTree = true;
    m_syncFinished = true;
    stopProcessDialog();
    qDebug() << "MainWindow::slot_syncDeviceData sync data fail";
    setStatusBarMsg(19, Qt::red, true);
    // A connection left behind would take the end of a later, unrelated refresh for the end of
    // this one.
    disconnect(results, &StateModel::ResultModel::signal_refreshAllDeviceCompleted, this,
               &MainWindow::slot_syncDeviceDataCompleted);
}

// The common end of a full refresh, good or bad. It counts the completion, closes the dialog and
// starts polling in both cases, so that a failed refresh does not leave the window waiting.
void MainWindow::slot_syncDeviceDataCompleted(bool ok)
{
    qDebug() << "MainWindow::slot_syncDeviceDataCompleted";
    ++m_syncCompletions;
    m_syncFinished = true;
    // The slot serves one refresh. The signal is also emitted when virtual devices are rebuilt for
    // a new language, and that must not count as a sync.
    disconnect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_refreshAllDeviceCompleted, this,
               &MainWindow::slot_syncDeviceDataCompleted);
    stopProcessDialog();
    startCheckHWDataChanged();
    // Made at the first completion and kept, so later refreshes do not start a second one.
    if (!m_pushSync) {
        m_pushSync = new DevController::SyncDevDataThreadController(this);
        m_pushSync->startSyncDevData();
        qInfo() << "pushed-data sync started";
    }
    if (ok) {
        setStatusBarMsg(3, kGreen, true);
        checkPlayScene();
    } else {
        qDebug() << "MainWindow::slot_syncDeviceDataCompleted sync data fail";
        // The devices whose read stopped are named: the rest were read.
        StateModel::BatchVerdict unread;
        for (const StateModel::DeviceBaseInfo &dev : book()->getAllDeviceBaseList()) {
            const StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(dev);
            if (data && data->getReadFailed())
                unread.failed.append(dev);
        }
        // Adds the devices whose version read failed. One found in both lists is named once: with
        // A unread and A and B without a version, the message names A and B.
        for (const StateModel::DeviceBaseInfo &dev : qAsConst(m_versionUnread))
            if (!StateModel::DeviceBookModel::bFindDevice(unread.failed, dev))
                unread.failed.append(dev);
        // A failure that no device accounts for gets the plain text; otherwise the same text is
        // completed with the devices concerned.
        if (unread.failed.isEmpty()) {
            setStatusBarMsg(19, Qt::red, true);
        } else {
            qInfo().noquote() << "status:" << unread.describe(statusText(19));
            setStatusBarMsg(unread.describe(statusText(19)), QColor(Qt::red));
        }
    }
    QApplication::setActiveWindow(this);
}

// Sorts finished operations by their operation and data type, and turns them into status messages
// or into the next step of the synchronisation. isSuccessfull speaks for the whole list, while
// r.success speaks for one entry.
void MainWindow::slot_ResultModel_Changed(bool isSuccessfull, QList<StateModel::st_ResultData> resultList)
{
    const QColor colour = isSuccessfull ? kGreen : QColor(Qt::red);
    bool flagRead = false;
    for (const StateModel::st_ResultData &r : resultList) {
        const int op = r.operationType;
        const int type = r.dataType;
        if (op == 1 || op == 0) {
            if (type == 19 || type == 20) {
                // A failure names the devices that failed, as the pages name them.
                if (isSuccessfull)
                    setStatusBarMsg(11, colour, true);
                else
                    setStatusBarMsg(StateModel::BatchVerdict::of(isSuccessfull, resultList).describe(statusText(20)),
                                    colour);
                continue;
            }
            // The version read has ended. Its failures are kept for the message at the end of the
            // refresh, which starts now even if some devices failed. The rest of the list is not
            // looked at.
            if (type == 60) {
                m_versionUnread = StateModel::BatchVerdict::of(isSuccessfull, resultList).failed;
                syncDevData();
                return;
            }
        }
        if (op == 1) {
            if (type == 30) {
                setStatusBarMsg(12, colour, true);
            } else if (type == 7 && r.notifyType == 9) {
                IConfigure::stopProcessDialog();
                // This entry's own result chooses between text 29 for a copied preset and 30 for
                // one that failed.
                setStatusBarMsg(r.success ? 29 : 30, colour, true);
            } else if (type == 65) {
                // A preset import ended: the selected group is synchronised again.
                const DeviceList devices = book()->getCurSelDevice()->getDeviceData().values();
                if (devices.isEmpty())
                    return;
                syncCurrentDevData(devices);
            }
        } else if (op == 0) {
            if (type == 11 || type == 57) {
                // Remembers a successful flag read instead of emitting at once. The signal goes
                // out after the loop, and while polling is off it has no listener.
                flagRead = flagRead || isSuccessfull;
            } else if (type == 14) {
                // Text 8 reports success and 21 failure. The flag is cleared in both cases, since
                // the read is over either way.
                setStatusBarMsg(isSuccessfull ? 8 : 21, colour, true);
                m_readingInputResolution = false;
            } else if ((type == 42 || type == 44 || type == 45) && !isSuccessfull) {
                setStatusBarMsg(31, colour, true);
            }
        }
    }
    // One evaluation per flag-read list, however many devices it reports.
    if (flagRead)
        emit signal_readDeviceDataChangedFlagCompleted();
}

} // namespace Internal
} // namespace LumeoCore
