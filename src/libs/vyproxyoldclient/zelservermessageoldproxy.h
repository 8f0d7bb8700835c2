#pragma once

#include "izelserverbaseproxy.h"
#include "orinmessages.h"
#include "vyproxyoldclient_global.h"

#include <QDeadlineTimer>
#include <QList>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <atomic>

class MsgSocketClient;
class MsgThread;
class NotifyStruct;

// The older implementation of the proxy interface: talks to a device-access server over
// a local socket with short text messages. Outgoing messages wait in a send queue and
// replies in a notify queue; two ticker threads drive both queue workers every 10 ms on
// the proxy's own thread. Replies are matched to waiting packages by serial number.
//
// Packages: every package handed to a Send* call completes exactly once with
// CompleteRequestEvent(this, package), carrying the caller's own package, which the
// receiver then deletes: with the reply's results; with communication result 4 when its
// message could not be written; 5 (package result 255) when no reply came within its
// timeout plus DeadlineMarginMs; 7/253 at Terminate; 7/9 when the call refused it (then
// posted to the package's thread, never inside the call).
//
// Threads: the proxy's thread runs the ticks, the receive path and the posted events;
// the queueing operations may be called from any thread. Completions and signals come
// from the proxy's thread; receivers elsewhere get them queued.
class VYPROXYOLDCLIENT_EXPORT ZelServerMessageOldProxy : public IZelServerBaseProxy
{
    Q_OBJECT
public:
    static constexpr int TickIntervalMs = 10;
    static constexpr int RegisterWaitPasses = 100;
    static constexpr int RegisterWaitStepMs = 50;
    static constexpr int StartServerTimeoutMs = 60000;
    static constexpr int DeadlineMarginMs = 5000;
    static constexpr char ServerProcessName[] = "ZelServerMaster";

    explicit ZelServerMessageOldProxy(const QString &serverName = QStringLiteral("orinSver"));
    ~ZelServerMessageOldProxy() override;

    void Initalize() override;
    void Terminate() override;
    bool ConnectController() override;
    bool ConnectController(const QString &deviceKey) override;
    bool SendRequestReadData(PackageRequestReadData *package) override;
    bool SendRequestReadFile(PackageRequestReadFile *package) override;
    bool SendRequestReadMemData(PackageRequestReadMemData *package) override;
    bool SendRequestWriteData(PackageRequestWriteData *package) override;
    bool SendRequestWriteFile(PackageRequestWriteFile *package) override;
    bool SendRequestWriteMemData(PackageRequestWriteMemData package) override;
    bool SendCombinationRequest(PackageRequestCombination combination) override;
    bool CancelServerAllSend() override;
    bool CancelServerSend(const QString &deviceKey) override;
    bool SendStartRequestSpecialPacke(SpecialPackageRequest *package, int *result) override;
    bool SendEndRequestSpecialPacke(SpecialPackageRequest *package, int *result) override;
    bool Register(const QString &user, QString *serverVersion, const QString &clientName) override;
    bool UnRegister() override;
    bool startServer(const QString &serverPath) override;
    bool exitZelServer() override;
    void sendPacketData(const QByteArray &data, int length) override;
    bool makeDeviceExclusive(const QString &deviceKey, const int &value, bool &flag) override;
    bool changebaudRate(const QString &deviceKey, const unsigned long &baudRate) override;
    bool isServerProcessRunning() override;
    int getErrorCode() override;

    bool SendCommand(OrinEnum::MessageIDs id, QString text);
    bool SendPackageMessage(PackageBase *package);
    bool SendRequestOrder(SpecialPackageRequest *package);
    bool SetAutoConnectSwitch(bool on);
    bool isConnectedServer() const { return m_serverStarted; }
    QString ServerVer() const;
    OrinEnum::PackageType packageType() const { return m_packageType; }
    void setPackageType(const OrinEnum::PackageType &type) { m_packageType = type; }
    void initHandle() {}
    void CheckServerRestart() {}
    void creatMsgClient();
    bool execStartZelServer(const QString &path);

    void OnBeginConnectEquipment(void *sender, ConnectEquipmentEventArgs *args);
    void OnEquipmentChangeEvent(void *sender, EventArgs *args);
    // The On... posting forms take ownership of args.
    void OnNotifyRegisterErr(void *sender, NotifyRegisterErrorEventArgs *args);
    void OnBeginConnectAllController(void *sender, EventArgs *args);
    void OnCompleteConnectAllControllerr(void *sender, EventArgs *args);
    void OnCompleteConnectEquipment(void *sender, QString port);
    PackageBase *MatchRequest(unsigned int serial);
    void FillReplyDataToPackage(PackageBase *reply, PackageBase *request);
    void sendThreadProc(bool);
    void notifyThreadProc(bool);

    // Message catalogue conversions.
    void ParseSendPackageInfo(PackageBase *package, OrinEnum::MessageIDs *id, QString *text);
    void ParseSendPackageQByteArrayInfo(PackageBase *package, OrinEnum::MessageIDs *id,
                                        QByteArray *bytes);
    void ParsePackageInfo(PackageBase *package, OrinEnum::NotifyTypes *type, QString *text);
    // A new package owned by the caller.
    PackageBase *ParseCompleteRequest(QString text, OrinEnum::NotifyTypes type);
    PackageBase *ParseCompleteRequest(QByteArray bytes, OrinEnum::NotifyTypes type);
    bool ParseEquipmentTable(QString text);
    bool GetInfo(QString text, QString *out);
    bool ReceivedMessage(int type, const QString &text, const QByteArray &bytes);
    // The number message 15 and 16 carry.
    static qint64 specialPackageNumber(const SpecialPackageRequest &package);

    int pendingCount() const;

public slots:
    void OnReceiveMessage(QByteArray infos);
    void SendThreadFun(bool);
    void NotifyThreadFun(bool);
    void TimeOut();

protected:
    bool event(QEvent *e) override;

private:
    struct Pending
    {
        PackageBase *package = nullptr;
        QDeadlineTimer deadline;
    };

    static PackageBase *newReplyPackage(OrinEnum::NotifyTypes type);
    bool queueRecord(NotifyStruct *record);
    void handleNotifyRecord(NotifyStruct *record);
    void expireDeadlines();
    void stopTicker(MsgThread *&ticker, QMutex &mutex, QWaitCondition &condition);
    void refuse(PackageBase *package, const char *reason);
    void completeWith(PackageBase *package, OrinEnum::CommResults comm,
                      OrinEnum::PackageResults pack);
    void postEvent(int kind, void *sender, void *args);

    QString m_serverName;
    bool m_serverStarted = false;
    std::atomic<bool> m_notifyStop{false};
    std::atomic<bool> m_sendStop{false};
    std::atomic<bool> m_inRegister{false};
    QWaitCondition m_notifyCondition;
    MsgThread *m_notifyTicker = nullptr;
    QWaitCondition m_sendCondition;
    MsgThread *m_sendTicker = nullptr;
    MsgSocketClient *m_socketClient = nullptr;
    mutable QMutex m_pendingMutex;
    QList<Pending> m_pending;
    QMutex m_notifyMutex;
    QList<NotifyStruct *> m_notifyQueue;
    QMutex m_sendMutex;
    QList<NotifyStruct *> m_sendQueue;
    mutable QMutex m_versionMutex;
    QString m_serverVersion;
    OrinEnum::PackageType m_packageType = OrinEnum::PackageType::Text;
    std::atomic<bool> m_binit{false};
};
