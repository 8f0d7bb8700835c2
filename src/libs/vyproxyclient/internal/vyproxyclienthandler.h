#pragma once

#include "eventargs.h"

#include "ProxyForClient.h"

#include <thrift/server/TServer.h>

#include <QList>
#include <QObject>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

class PackageBase;
class EquipmentInfo;
class ZelServerMessageProxy;

namespace rec = VY::Proxy::Comm::Interface;

// The relay client's side of the callbacks: every ProxyForClient call of a server lands
// here. Holds the pending list (packages that went out and wait for their answer), the
// reply list and the reply thread that matches replies to pending packages by label and
// connection and completes each package exactly once, the device network-card table and
// the map from callback thread to server address.
//
// Ownership: shared by the relay client and the callback service; refers back to the
// relay client through a weak reference only. Pending packages belong to their callers;
// reply packages belong to the handler.
// Threads: callbacks run on the callback service's connection threads; completions are
// emitted on the reply thread, a callback thread or the thread that cancels, always
// after the pending-list lock is released (progress notices excepted).
class VYProxyClientHandler : public QObject, public rec::ProxyForClientIf
{
    Q_OBJECT
public:
    static constexpr int nWaitTime = 60000;

    explicit VYProxyClientHandler(std::weak_ptr<ZelServerMessageProxy> relayClient);
    ~VYProxyClientHandler() override;

    // ProxyForClientIf
    void ping() override;
    bool send_Login_Response(const rec::ST_Register_Response &pack) override;
    bool send_Logout_Response(const rec::ST_UnRegister_Response &pack) override;
    bool send_HandShake_Response(const rec::ST_HandShake_Response &pack) override;
    bool send_Reconnect_SingleDeviceBegin_Response(const rec::ST_ReconnectSingleDeviceBegin_Response &pack) override;
    bool send_Reconnect_SingleDeviceComplete_Response(
        const rec::ST_ReconnectSingleDeviceComplete_Response &pack) override;
    bool send_Reconnect_AllDevicesBegin_Response(const rec::ST_ReconnectAllDevicesBegin_Response &pack) override;
    bool send_Reconnect_AllDevicesComplete_Response(const rec::ST_ReconnectAllDevicesComplete_Response &pack) override;
    bool send_AutoReportAllDevices_Response(const rec::ST_AutoReportAllDevicesComplete_Response &pack) override;
    bool send_ProtoData_Response(const rec::ST_ProtolData_Response &pack) override;
    bool send_ProtoDataDoing_Response(const rec::ST_ProtolDataDoing_Response &pack) override;
    bool send_ProtoDataFile_Response(const rec::ST_ProtolDataFile_Response &pack) override;
    bool send_ProtoDataFileDoing_Response(const rec::ST_ProtolDataFileDoing_Response &pack) override;
    bool send_SpecialProtoDataStarOrEnd_Response(const rec::ST_ProtolDataStartOrEnd_Response &pack) override;
    bool send_ModifyDeviceIp_Response(const rec::ST_ModifyDeviceIp_Response &pack) override;
    bool send_DeviceAutoReport_Response(const rec::ST_DeviceAutoReport_Response &pack) override;
    bool send_CombinationPackage_Response(const rec::ST_CombinationPackage_Response &pack) override;
    bool send_MakeDeviceExclusive_Response(const rec::ST_MakeDeviceExclusive_Response &pack) override;
    bool send_EnableLocalServerHLHT_Response(const rec::ST_EnableLocalServerHLHT_Response &pack) override;
    bool send_ServerConnectStatus_Response(const rec::ST_ServerConnectStatus_Response &pack) override;

    // Pending list.
    void pushSendPackage(PackageBase *package);
    // Takes the package off the pending list; false when it was not there (its reply, a
    // cancel or its deadline came first), and then the caller must not complete it.
    bool removePackage(PackageBase *package);
    void replysendPackError(PackageBase *package);
    // Completes every pending package as cancelled (7/253).
    void releaseSource();
    void removeAllSendPackage();
    void removeSendPackage(const std::string &connectionKey);
    void removeDevicePackages(const std::string &deviceKey);
    // A search for all devices went out: its answer is awaited for `waitMs`, after which
    // the search is told ended without a list (CompleteConnectAllController, kind 11,
    // communication result 5) should the answer have been lost on its way.
    void expectSearchAnswer(std::int32_t label, const std::string &connectionKey, int waitMs);
    int pendingCount();
    bool isPending(const PackageBase *package);

    // Callback threads.
    std::string getConnectionKeyByThread();
    void getCleintIpOfThreadId(const std::string &thread, std::string &ip);
    void updateConnKeyMap(const std::string &thread, const std::string &ip);
    void removeConnKeyMap(const std::string &thread);
    void clearConnKeyMap();
    bool findServerIP(const std::string &ip);
    // True on the thread of any open callback connection, a refused peer's included.
    bool isCallbackThread();
    void clearClientInfo(const std::string &threadId);
    bool isRegisterServer() const { return m_registered; }

    // Device network-card table.
    void getServerNetcardList(const std::string &deviceKey, std::set<std::string> &addresses);
    // Changes whenever a server's device list changes the table above.
    std::uint64_t deviceListGeneration() const { return m_deviceListGeneration.load(); }
    void setServerNetcardListToLocalHost(const std::string &deviceKey);
    void getConnectionKeyByIP(const std::string &ip, std::string &key);
    void updateEquipmentInfo(const rec::ST_ReconnectSingleDeviceComplete_Response &response,
                             const std::string &connectionKey);
    // Replaces the entries the reporting server gave before; other servers' stay.
    void dealDevListPackage(const rec::ST_Device_List &list, const std::string &connectionKey);
    void updateConnectionInfo();
    static bool connectionOpen(const std::string &connectionKey);
    void dealDeviceOffline(const std::string &connectionKey, const std::string &deviceKey, int commResult,
                           int packageResult);
    void dealCombinationPackage(const rec::ST_ProtolData_Response &reply, const std::string &connectionKey);

private:
    // The callback a request's answer comes by.
    enum class AnswerKind { Data, File, Special, AddressChange };
    // What an answer tells of the request it answers.
    struct AnswerOf
    {
        AnswerKind kind = AnswerKind::Data;
        std::string deviceKey; // the device it names; empty: none
        int direction = -1;    // the read (0) or write (1) it names; -1: none
        bool member = false;   // a combination member's, which goes by its serial alone
    };
    struct Pending
    {
        PackageBase *package = nullptr;
        std::uint64_t serial = 0;
        std::string connectionKey;
        std::int64_t deadline = 0;
        std::string deviceKey; // the device the request was sent to
        AnswerKind kind = AnswerKind::Data;
        int direction = -1; // the read or write code the request carried
    };

    void createThread();
    void runThread();
    void pushReplyPackage(PackageBase *reply);
    void sendReplyData(const rec::ST_ProtolData_Response &reply, const std::string &connectionKey);
    bool applyProgress(std::int32_t label, const std::string &connectionKey, const rec::ST_Package_Response_Header &header,
                       const std::string &deviceKey, int progress);
    bool sendReplyProtolDataDoing(const rec::ST_ProtolDataDoing_Response &notice, const std::string &connectionKey);
    bool sendReplyProtoFileDoing(const rec::ST_ProtolDataFileDoing_Response &notice, const std::string &connectionKey);
    // Builds the reply package of an address change and queues it for the reply thread.
    void sendReplyModifyIPPackage(const rec::ST_ModifyDeviceIp_Response &reply, const std::string &connectionKey);
    // Takes the first pending package of (serial, connection) that `answer` can be the
    // answer of off the list: serial numbers are every client's own, and a callback
    // service may hear the answers of another login that named it.
    PackageBase *takePending(std::uint64_t serial, const std::string &connectionKey, const AnswerOf &answer);
    static bool sameDevice(const Pending &pending, const std::string &deviceKey);
    static bool canAnswer(const AnswerOf &answer, const Pending &pending);
    void expireDeadlines();
    // When the reply thread next looks at the deadlines; `active`: its last wait ended
    // for a reply or a new package.
    std::int64_t nextDeadline(bool active);
    void completeAll(const std::vector<PackageBase *> &packages, int commResult, int packResult);
    std::string callerKey(const char *operation, std::int32_t label);
    // callerKey for an answer that completes no pending package (a device list, a login,
    // a hold's or a switch's answer): empty also for the repeat of one this client
    // already took (the server calls once more over a new connection when the first
    // call's answer came late). A repeated data answer finds nothing pending instead.
    std::string answerKey(const char *operation, std::int32_t label);
    EquipmentInfo portEntry(const rec::ST_OneDeviceInfoPort_Data &port, bool withProtocol, const QString &presetKey);

    struct SearchWait
    {
        std::int32_t label = 0;
        std::string connectionKey;
        std::int64_t deadline = 0;
    };

    std::vector<Pending> m_pending;
    std::vector<SearchWait> m_searchWaits; // under m_pendingMutex
    QList<PackageBase *> m_replies;
    std::thread m_replyThread;
    std::mutex m_pendingMutex;
    std::mutex m_replyMutex;
    std::condition_variable m_replySignal;
    bool m_running = true;
    bool m_pendingChanged = false;
    // What the reply thread waits for, guarded by the reply mutex.
    bool m_replyThreadWaiting = false;
    std::int64_t m_replyThreadWakeAt = 0;
    std::weak_ptr<ZelServerMessageProxy> m_relayClient;
    std::atomic<bool> m_registered{false};
    std::map<std::string, std::set<std::string>> m_netcards;
    std::atomic<std::uint64_t> m_deviceListGeneration{0};
    std::map<std::string, std::string> m_deviceServer; // device key -> connection key that reported it
    std::mutex m_tableMutex;
    std::recursive_mutex m_mapMutex;
    // Answers taken lately, by connection, operation and label, with when they came.
    std::mutex m_answersSeenMutex;
    std::set<std::string> m_answersSeen;
    std::deque<std::pair<std::int64_t, std::string>> m_answersSeenOrder;
    std::map<std::string, std::string> m_threadidServerIpMap;
};

// Records which server each callback connection belongs to, and refuses connections
// from peers that are not servers this client is connected to. Runs on the callback
// service's connection threads.
class VYProxyClientEventHandler : public apache::thrift::server::TServerEventHandler
{
public:
    explicit VYProxyClientEventHandler(std::weak_ptr<VYProxyClientHandler> handler);
    void *createContext(std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                        std::shared_ptr<apache::thrift::protocol::TProtocol> output) override;
    void deleteContext(void *context, std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                       std::shared_ptr<apache::thrift::protocol::TProtocol> output) override;
    void processContext(void *, std::shared_ptr<apache::thrift::transport::TTransport>) override {}

private:
    std::weak_ptr<VYProxyClientHandler> m_handler;
};
