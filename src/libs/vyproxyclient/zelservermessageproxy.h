#pragma once

#include "clientconnectinfo.h"
#include "localipaddrreader.h"
#include "vyproxyclient_global.h"

#include "izelserverbaseproxy.h"
#include "packagerequestwriteip.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class QTimer;
class VYProxyClientHandler;
class ServerConnection;
struct CallResult;

// The desktop side's road to the device-access servers: every request package goes out
// through it as an RPC call, and every reply and device event comes back through its
// callback service and reply thread.
//
// Ownership: must live in a std::shared_ptr before initHandle (the reply handler keeps a
// weak reference). Owns the reply handler, the local address reader and the process
// watch timer; never owns a request package (see IZelServerBaseProxy's contract).
// Threads: the interface operations are called from one thread at a time (the GUI
// thread) and make their RPC calls on it; replies complete packages on the reply thread
// or a callback thread; a completion is never emitted inside a Send* call.
//
// Settings: the server port (15200), the default server bundle, the callback listen
// address ("0.0.0.0"), the RPC time-out (10,000 ms), the login wait (10,001 ms) and the
// server start limit (60,000 ms) keep those defaults; set them before startServer.
class VYPROXYCLIENT_EXPORT ZelServerMessageProxy : public IZelServerBaseProxy,
                                                   public std::enable_shared_from_this<ZelServerMessageProxy>
{
    Q_OBJECT
    friend class VYProxyClientHandler;

public:
    static constexpr const char LOCAL_SERVER_IP[] = "127.0.0.1";
    static constexpr const char LOCAL_CLIENT_IP[] = "127.0.0.1";
    static constexpr const char SERVERPROCESSNAME[] = "ZelServerMaster";
    static constexpr const char ProxyVersion[] = "V4.2.0.3";
    static constexpr std::uint16_t DefaultServerPort = 15200;
    static constexpr int DefaultCallTimeoutMs = 10000;
    static constexpr int DefaultLoginWaitMs = 10001;
    static constexpr int DefaultStartLimitMs = 60000;
    static constexpr int DefaultSearchAnswerWaitMs = 60000;
    // The pause after launching the server bundle; it counts against the start limit.
    static constexpr int LaunchPauseMs = 2000;
    // A pending package not answered within its timeout plus this completes as a time-out.
    static constexpr int PendingDeadlineMarginMs = 5000;

    ZelServerMessageProxy();
    explicit ZelServerMessageProxy(const ClientConnectInfo &info);
    ~ZelServerMessageProxy() override;

    // Settings.
    void setServerPort(std::uint16_t port);
    std::uint16_t serverPort() const;
    void setDefaultServerPath(const QString &bundlePath);
    QString defaultServerPath() const;
    // The bundle of the last startServer, else the default one.
    QString serverPath() const;
    // Whether the last startServer refused the server program of another user or program
    // tree that listens on the server's port.
    bool serverPortHeldByAnother() const;
    void setCallbackListenAddress(const std::string &address);
    void setCallTimeout(int milliseconds);
    void setLoginWaitTimeout(int milliseconds);
    void setStartLimit(int milliseconds);
    // How long the answer to a search for all devices is awaited before the search is
    // told ended without it (60,000 ms).
    void setSearchAnswerWait(int milliseconds);

    // Creates the reply handler (throws std::bad_weak_ptr when not owned by a shared
    // pointer), fills the client information and makes a new client key.
    void initHandle();
    void setClientInfo();
    void createClientKey();
    std::string clientKey() const;
    std::string localConnectionKey() const;
    // The port the callback service listens on (0 before it started).
    std::uint16_t callbackPort() const;
    void releaseClientProxyMsg();
    bool isConnectedServer() const;

    // IZelServerBaseProxy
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
    bool makeDeviceExclusive(const QString &deviceKey, const int &timeout, bool &exclusive) override;
    bool changebaudRate(const QString &deviceKey, const unsigned long &baudRate) override;
    bool isServerProcessRunning() override;
    int getErrorCode() override;

    bool SendRequestWriteIP(PackageRequestWriteIP *package);
    bool enable_LocalServerHLHT(const int &timeout, bool enable);
    bool terminateProcess(const QString &name, QString &message);

    // Server start and the process watch.
    bool checkServerVersion(const unsigned long long &pid);
    bool initCommunication();
    bool execStartZelServer(const QString &path);
    bool startProcess(const QString &path);
    void CallBackServerVersionComparedEvent(const QString &running, const QString &minimum);
    void setServerProcessRunningStatus(bool running);
    void checkServerRunningTimer();
    bool createListen();

    // Login state per server connection.
    bool getRegisterResult(const std::string &connectionKey);
    bool sendRegisterRequest(const std::string &connectionKey);
    bool isCurrentConnServerRegister(const std::string &connectionKey);
    void insertRegistedServer(const std::string &connectionKey, bool accepted);
    void removeRegistedServer(const std::string &connectionKey);
    void releaseRegisterMapByKey(std::string connectionKey);
    void releaseRegisterMap();
    void getRegistedOtherServerConnKeys(std::set<std::string> &keys);
    void getReleaseConnectionKeyByIP(const std::string &ip, std::string &key);

    // Server connections.
    std::shared_ptr<ServerConnection> getConnectionKey(std::string &connectionKey, const QString &deviceKey);
    std::shared_ptr<ServerConnection> getConnection(std::string &connectionKey, const std::string &deviceKey);
    void disconnectFromServer(const std::string &key, bool keepPending);
    void disconnectServerConnection(const std::string &key);
    void disconnectAllServerConnection();
    bool isLocalSerConnection(const std::string &key) const;
    void CallBackServerConnectEvent(void *sender, EventArgs args);

    // Heartbeat and handshake.
    bool sendPingCmd(const std::string &key);
    bool sendHandShake(const std::string &key);
    std::uint64_t makeHandShakeSerialNum();
    void judgeServerConnectInfo(const std::string &address);

    // Offline devices and local addresses.
    void removeOfflineDevice(const QString &deviceKey);
    void getLocalAllIpAddr(std::set<std::string> &out);
    bool checkIsLocalServerIP(std::string &address);

private slots:
    void slot_checkServerRunning();

private:
    enum class SendKind { ReadData, ReadFile, WriteData, WriteFile };
    bool sendPackage(PackageBase *package, SendKind kind);
    bool sendSpecial(SpecialPackageRequest *package, int *result, bool start);
    // Completes a package that never went out: posted to its thread, so no slot runs
    // inside the Send* call.
    void postSendError(PackageBase *package);
    // True when the call returned the server's refusal; the package is then completed as a send error.
    bool refusedByServer(const CallResult &result, bool accepted, const char *name, PackageBase *package);
    void setError(int code);
    int callTimeout() const;

    std::shared_ptr<VYProxyClientHandler> m_proxyClientHandler;
    std::atomic<bool> m_connected{false};
    std::string m_localConnectionKey;
    std::string m_clientKey;
    ClientConnectInfo m_clientInfo;
    mutable std::mutex m_infoMutex; // guards the client information, keys and version
    QString m_serverProgramVersion;
    std::atomic<bool> m_isAlreadyInitThrift{false};
    std::atomic<bool> m_serverProcessRunning{false};
    std::atomic<bool> m_startingServer{false};
    std::atomic<bool> m_portHeldByAnother{false};
    // The connection each device's requests go over, found once and kept until a
    // connection or a login goes away or the device list changes. The epoch counts the
    // clearings, so a search that overlapped one does not store its result.
    struct CachedConnection
    {
        std::string key;
        std::weak_ptr<ServerConnection> connection;
        std::uint64_t deviceListGeneration = 0;
    };
    void clearConnectionCache();
    std::map<std::string, CachedConnection> m_connectionCache; // by device key
    std::uint64_t m_connectionCacheEpoch = 0;
    std::mutex m_connectionCacheMutex;
    std::map<std::string, bool> m_registeredServers;
    std::map<std::string, std::int32_t> m_outstandingLogins; // connection key -> login label
    std::mutex m_registeredMutex;
    LocalIpAddrReader m_localIpReader;
    std::vector<QTimer *> m_checkTimers; // one per checkServerRunningTimer call, released with the client
    std::uint64_t m_handShakeSerial = 0;
    std::atomic<int> m_errorCode{4000};

    std::atomic<std::uint16_t> m_serverPort{DefaultServerPort};
    QString m_defaultServerPath;
    QString m_serverPath; // of the last startServer: the bundle whose server is ours
    std::string m_callbackListenAddress = "0.0.0.0";
    std::atomic<int> m_callTimeoutMs{DefaultCallTimeoutMs};
    std::atomic<int> m_loginWaitMs{DefaultLoginWaitMs};
    std::atomic<int> m_startLimitMs{DefaultStartLimitMs};
    std::atomic<int> m_searchAnswerWaitMs{DefaultSearchAnswerWaitMs};
};
