#pragma once

#include "izelserverbaseproxy.h"
#include "vyproxylinuxclient_global.h"

#include <QList>
#include <QMutex>
#include <QSet>
#include <QTcpSocket>
#include <QWaitCondition>

#include <atomic>

class MsgThread;
class NotifyStruct;

namespace VYPROXY_LINUX_CLIENT {

class Linux_RapidClient;
class PackageTimerOut;

// The proxy interface over a direct link to one locally attached device: each request
// goes out as a raw device frame through the transport; replies come back as frames
// and are paired with the waiting request by the label the sent frame carried and the
// register address. A reconnect reads the device's identity into the equipment table
// under the key "Local@Kovra".
//
// Packages: every package handed to a Send* call completes exactly once with
// CompleteRequestEvent(this, package), carrying the caller's own package, which the
// receiver deletes: with the reply's results; communication result 4 (package result
// 9) when the transport refused the frame; 5 (package result 255) when no reply came
// within its timeout; 7/253 at Terminate; 7/9 when the call refused it (then posted to
// the package's thread, never inside the call).
//
// Threads: the interface operations run on the creating thread (which needs an event
// loop for the transport's signals and the timers' deletion); a send thread writes
// frames, a notify thread pairs replies, and each request's timer has a thread of its
// own. Completions come from those threads; receivers connect with AutoConnection.
class VYPROXYLINUXCLIENT_EXPORT ZelServerMessageLinuxProxy : public IZelServerBaseProxy
{
    Q_OBJECT
public:
    static constexpr int ThreadIntervalMs = 20;
    static constexpr int IdentityReplyLength = 68;
    static constexpr int IdentityTimeoutMs = 10000;
    static constexpr int IdentityDestination = 253;
    static constexpr char LocalDeviceKey[] = "Local@Kovra";

    // Takes ownership of transport; without one, the first Initalize creates the
    // built-in transport.
    explicit ZelServerMessageLinuxProxy(Linux_RapidClient *transport = nullptr);
    ~ZelServerMessageLinuxProxy() override;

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
    void sendPacketData(const QByteArray &frame, int pId) override;
    bool makeDeviceExclusive(const QString &deviceKey, const int &value, bool &flag) override;
    bool changebaudRate(const QString &deviceKey, const unsigned long &baudRate) override;
    bool isServerProcessRunning() override;
    int getErrorCode() override;

    // The checksum over the whole frame holds.
    static bool unPackageReplyType(const QByteArray &frame);
    // Byte 10 (the read/write code), or 0 for a frame of 10 bytes or fewer.
    static int unPackageReplyType_Linux(const QByteArray &frame);
    // A new reply package owned by the caller, or null for a frame that is not one.
    PackageBase *parseCompleteReply_Linux(NotifyStruct *record);
    PackageBase *makeReadDevBaseInfoPackage();

    int pendingCount() const;
    int liveTimerCount() const;

signals:
    void signal_receivedDispatchMsg(QString strDispatchName);
    void signal_startTimeoutTimer(NotifyStruct *temNfs);
    void signal_stopTimeoutTimer(VYPROXY_LINUX_CLIENT::PackageTimerOut *pTimer);
    void signal_deletePackageTimerOut(VYPROXY_LINUX_CLIENT::PackageTimerOut *pTimer);

public slots:
    void slot_readDeviceBaseInfoCompleted(void *sender, PackageBase *package);
    void sendThreadFun(bool);
    void notifyThreadFun(bool);
    void on_beginSendThreadRun();
    void slot_socketStateChanged(QTcpSocket::SocketState state);
    void slot_receiveMessage(QByteArray datagram);
    void slot_receivedDispatchMsg(QString name);
    void slot_timeout(VYPROXY_LINUX_CLIENT::PackageTimerOut *pPackageTimerOut);
    void slot_startTimeoutTimer(NotifyStruct *record);
    void slot_stopTimeoutTimer(VYPROXY_LINUX_CLIENT::PackageTimerOut *timer);
    void slot_deletePackageTimerOut(VYPROXY_LINUX_CLIENT::PackageTimerOut *timer);

private:
    struct Pending
    {
        PackageBase *package = nullptr;
        quint8 label = 0; // the label byte of the frame that went out
        PackageTimerOut *timer = nullptr;
    };

    void releaseSource();
    PackageBase *MatchRequest(PackageBase *reply);
    void InitLocalKovraDevice_Linux();
    void SendPackageMessage_Linux(const QByteArray &frame, int pId, PackageBase *package);
    void doTimeOutPackage(PackageBase *package);
    void refuse(PackageBase *package, const char *reason);
    void stopThread(MsgThread *&thread, QMutex &mutex, QWaitCondition &condition);
    // Deletes the timer unless someone else already has.
    void destroyTimer(PackageTimerOut *timer);

    mutable QMutex m_pendingMutex;
    QList<Pending> m_pending;
    QMutex m_receiveMutex;
    QWaitCondition m_receiveCondition;
    QList<NotifyStruct *> m_receiveQueue;
    QMutex m_sendMutex;
    QWaitCondition m_sendCondition;
    QList<NotifyStruct *> m_sendQueue;
    Linux_RapidClient *m_transport = nullptr;
    bool m_transportReady = false;
    QMutex m_completionMutex;
    MsgThread *m_notifyThread = nullptr;
    MsgThread *m_sendThread = nullptr;
    std::atomic<bool> m_notifyStop{true};
    std::atomic<bool> m_sendStop{true};
    std::atomic<bool> m_initialised{false};
    mutable QMutex m_timersMutex;
    QSet<PackageTimerOut *> m_timers;
};

} // namespace VYPROXY_LINUX_CLIENT
