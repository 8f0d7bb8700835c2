#pragma once

#include "devicebook_global.h"
#include "eventargs.h"
#include "stdevbaseinfo.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

class IZelServerBaseProxy;
class QThread;

// The desktop side's manager of the link to the device-access server: has the server
// program started, moves the one proxy (of the proxy factory) into a thread of its
// own, registers, asks for every device to be reconnected and turns the proxy's
// equipment table into lists of connected devices, kept to the wanted models.
// A singleton without parent, living in the GUI thread: every operation and slot runs
// there (the proxy's signals arrive queued). It owns the proxy thread; the proxy
// belongs to the factory. initServer and reconnectdev block their caller and process
// its events while they wait.
class DEVICEBOOK_EXPORT DeviceBook : public QObject
{
    Q_OBJECT
public:
    static constexpr char ServerBundleName[] = "ZelServerMaster.app";
    static constexpr int ThreadStartWaitMs = 500;
    static constexpr int PassSleepMs = 100;
    // A count beyond the chain of one port is not a device list but a broken entry;
    // it would otherwise make billions of records.
    static constexpr int MaxDevicesPerPort = 256;
    static constexpr int ExitWaitMs = 2000;
    // The program's own asks for every device (start, login events) are not repeated
    // while one is under way; after this long without its answer a new one may go. The
    // operator's reconnect always goes.
    static constexpr int ReconnectAllWaitMs = 60000;
    // A server that could not be had again is tried once more after the relay client's
    // process-check period.
    static constexpr int RecoveryRetryMs = 10000;
    // A drop soon after a recovery began (a server that keeps failing calls) waits for
    // the rest of this period before the next one: no drop and recovery storm.
    static constexpr int RecoveryPaceMs = RecoveryRetryMs;

    // Why no server can be used: the step of the start that failed, or the server gone.
    enum ServerProblem {
        NoProblem = 0,
        BundleMissing,    // detail: the bundle path
        LaunchFailed,     // detail: the bundle path
        NeverCameUp,      // the start limit passed without a usable server
        VersionRefused,   // empty or older than the minimum
        NotIdentified,    // the running server's executable cannot be read
        NoConnection,     // detail: the server port
        NoCallbackPort,
        LoginFailed,
        ServerStopped,    // the server went away while the program ran
        // Not a server problem: the server runs but could not search a serial port
        // another program holds. Only announced, never the recorded problem.
        PortHeldElsewhere,
        PortTaken,        // another program listens on the server's port; detail: the port
    };
    Q_ENUM(ServerProblem)

    static DeviceBook *getInstance();
    static void deleteInstance();

    void setProxyServerPath(const QString &path);
    void setNeedTogetModeIdList(const QList<int> &ids);

    bool initProcess();
    bool initServer();
    bool connectController();
    // Starts our server when it is not running, logs in again and asks for all devices;
    // with `evenWhileOneIsUnderWay` false a reconnect of all devices asked before and not
    // yet answered is joined rather than asked once more.
    bool reconnectdev(bool evenWhileOneIsUnderWay = true);
    void closeServer();
    void disconnetServer();
    void releaseProxyInstance();
    static bool IsConnectHW();
    // The proxy whose equipment table the device lists are built from and whose
    // completions setServerSignalSlotConnect listens to; null (the default) is the relay
    // client's. Tests point it at their own proxy, so the lists fill as on a real
    // connection. Starting, logging in and stopping the server always use the relay
    // client. Not owned; GUI thread.
    static void setListingProxy(IZelServerBaseProxy *proxy);
    QList<STDevBaseInfo> getAllConnectedDevices();
    QList<STDevBaseInfo> getUsefulDevice();
    void setServerSignalSlotConnect(bool on);

    bool reconnectByPort(QString portName);
    void startServer();
    bool startProcess(const QString &path);
    QString getServerName() const;
    QString getServerPath() const;
    void delayTimeOut(int ms);
    QList<STDevBaseInfo> setCurrentDevModelId(int id);
    void deletedeviceInfoListLater();
    int enumAndTerminateProcess(char *);
    QString getProcessPath(int);

    QThread *proxyThread() const { return m_proxyThread; }
    ServerProblem serverProblem(QString *detail = nullptr) const;
    // The last device list came without a serial port another program holds: a device
    // may be there, out of reach.
    bool portHeldElsewhere() const { return m_portHeldElsewhere; }

signals:
    void signals_notifyRegisterErrEvent(void *sender, NotifyRegisterErrorEventArgs e);
    // The devices of the wanted models, and how many the server listed before that filter.
    void signals_completeConnectAllController(QList<STDevBaseInfo> list, int listedByServer = -1);
    void signals_completeChangeDevice(QList<STDevBaseInfo> list);
    // The server became unusable (problem and detail) or usable again (NoProblem).
    void signals_serverStatusChanged(int problem, QString detail);

public slots:
    void slot_notifyRegisterErrEvent(void *object, NotifyRegisterErrorEventArgs e);
    void slot_completeConnectAllController(void *object, EventArgs e);
    void slot_completeChangeDevice(void *object, EventArgs e);
    void slot_NotifyRegisterEvent(void *, NotifyRegisterEventArgs);
    void slot_ServerConnectEvent(void *, EventArgs);

private:
    DeviceBook();
    ~DeviceBook() override;

    static IZelServerBaseProxy *listingProxy();
    void GetAllSendDeviceList(QList<STDevBaseInfo> &list);
    void GetSendDeviceList(QList<STDevBaseInfo> &list);
    bool RegisterServer();
    bool checkProcessRunning(const QString &name, unsigned long long &pid);
    // The records of the table, port by port in key order; false when there is nothing
    // to list (the reason is logged).
    bool buildRecords(QList<QList<STDevBaseInfo>> &ports, bool withEthernetFlag);
    QString serverPathOrDefault() const;
    // Brings the proxy back into this thread before its own thread stops.
    void pullProxyHome(IZelServerBaseProxy *proxy);
    void stopProxyThread();
    // The one way a reconnect of all devices is asked: not again while one is under way.
    bool askReconnectAll(IZelServerBaseProxy *proxy, bool evenWhileOneIsUnderWay = false);
    // Starts (or finds) our server and connects; records and announces what failed.
    bool bringServerUp(IZelServerBaseProxy *proxy);
    // Whether a program other than our server listens on the server's port: our login
    // then went to that program.
    bool serverPortHeldByAnother() const;
    // Why a login failed: a port held by another program, or the login itself.
    void setLoginProblem();
    void setServerProblem(ServerProblem problem, const QString &detail);
    void recoverServer();
    void watchServerProcess(IZelServerBaseProxy *proxy);

    QThread *m_proxyThread = nullptr;
    QList<STDevBaseInfo> m_deviceList;
    QList<int> m_wantedModelIds;
    QString m_serverPath;
    bool m_reconnectAllPending = false;
    bool m_portHeldElsewhere = false;
    int m_ownLoginEvents = 0; // login events of our own registrations still to come
    QElapsedTimer m_reconnectAllClock;
    bool m_recovering = false;
    bool m_recoveryEnabled = false; // after a start that reached the server, until it is stopped on purpose
    bool m_recoveryScheduled = false;
    QElapsedTimer m_lastRecovery; // when the last recovery began
    bool m_closing = false;
    bool m_watching = false;
    ServerProblem m_serverProblem = NoProblem;
    QString m_serverProblemDetail;

    static DeviceBook *m_pInstance;
};
