#pragma once

#include "ProxyForClient.h"
#include "ProxyForServer.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace VY::Service {
class ServerProxyLaunch;
}

namespace LumeoTest {

namespace rec = VY::Proxy::Comm::Interface;

// A scripted ProxyForServer endpoint on a loopback address, standing in for the
// device-access server in tests. It serves the relay client's calls, records them, and
// answers through a callback connection to the client's callback service, opened from
// its own address (so a fake on 127.0.0.2 calls back from 127.0.0.2).
//
// Default answers: a login is accepted (version "4.1.43.0") and a callback connection
// to the announced port is opened; a reconnect-all gets a begin notice and the device
// list set with setDeviceList; special, IP-change, exclusive, switch and logout
// requests get an ok answer; data, file and combination requests get nothing unless a
// responder is set. Faults (setFault) change how the next calls of one method end.
//
// Threads: the endpoint's connection threads run the handler; answers posted with
// postCallBack run on the fake's own worker thread, in order; callBack runs on the
// caller's thread. Every member may be called from any thread.
class FakeZelServer
{
public:
    enum class LoginAnswer { Accept, Refuse, Silent };
    // How a call ends: answered at once, answered after `delayMs`, the connection closed
    // before the answer (end of file), reset (RST), garbage instead of the answer, an
    // application exception answer, the answer held back `delayMs` (past the
    // client's receive time-out) and then written late, or refused: answered false
    // without reaching the handler, as the real server refuses a request.
    enum class Fault { None, Delay, Close, Reset, Garbage, ApplicationException, Silent, Refuse };

    using DataResponder = std::function<void(FakeZelServer &, const rec::ST_ProtolData_Request &)>;
    using FileResponder = std::function<void(FakeZelServer &, const rec::ST_ProtolDataFile_Request &)>;
    using CombinationResponder = std::function<void(FakeZelServer &, const rec::ST_CombinationPackage_Request &)>;

    explicit FakeZelServer(std::string address = "127.0.0.1");
    ~FakeZelServer();
    FakeZelServer(const FakeZelServer &) = delete;
    FakeZelServer &operator=(const FakeZelServer &) = delete;

    // Listens on the address at `port` (0: a free port). False when it cannot bind.
    bool start(std::uint16_t port = 0);
    void stop();
    std::uint16_t port() const;
    const std::string &address() const { return m_address; }
    // "<address>_<port>", the relay client's key of this server.
    std::string connectionKey() const;

    // Starts `local` on a free port of its address and `remote` on the same port of its
    // own address (every server of a relay client shares one port). A few tries.
    static bool startPair(FakeZelServer &local, FakeZelServer &remote);

    // Scripts.
    void setLoginAnswer(LoginAnswer answer, const std::string &serverVersion = "4.1.43.0");
    void setFault(const std::string &method, Fault fault, int delayMs = 0, int times = 1);
    void setDataResponder(DataResponder responder);
    void setFileResponder(FileResponder responder);
    void setCombinationResponder(CombinationResponder responder);
    void setDeviceList(const rec::ST_Device_List &list, int packageResult = 0);

    // How many connections the endpoint accepted since start.
    int connectionsAccepted() const { return m_accepted; }

    // What was received: method names in order, and the last record of some methods.
    std::vector<std::string> calls() const;
    int callCount(const std::string &method) const;
    bool waitForCalls(const std::string &method, int count, int timeoutMs) const;
    rec::ST_Register_Request lastLogin() const;
    std::vector<rec::ST_ProtolData_Request> dataRequests() const;
    std::vector<rec::ST_ProtolDataFile_Request> fileRequests() const;
    rec::ST_CombinationPackage_Request lastCombination() const;
    rec::ST_ProtolDataStartOrEnd_Request lastSpecial() const;
    rec::ST_ModifyComBaudRate_Request lastBaudRate() const;

    // Calls back on the callback connection opened at login; false without one or when
    // the call failed. The function's result is the answer of the client.
    bool callBack(const std::function<bool(rec::ProxyForClientClient &)> &call);
    // The same, later, on the fake's worker thread (answers keep their order).
    void postCallBack(std::function<bool(rec::ProxyForClientClient &)> call);
    // Waits until every posted callback ran.
    bool waitIdle(int timeoutMs = 5000);
    // Closes the callback connection.
    void closeCallBack();

    // A ProxyForClient client from `sourceAddress` to 127.0.0.1:`port`, as any peer
    // could open one; null when it cannot connect.
    static std::shared_ptr<rec::ProxyForClientClient> connectClient(const std::string &sourceAddress,
                                                                    std::uint16_t port);

    // Answer records built from a request: header label, client key and results
    // copied or set, port info and frame mirrored.
    static rec::ST_ProtolData_Response dataReply(const rec::ST_ProtolData_Request &request, const std::string &data,
                                                 int commResult = 1, int packageResult = 0, int ackResult = 0);
    static rec::ST_OneDeviceInfoPort_Data port(const std::string &key, const std::vector<std::string> &devices,
                                               const std::set<std::string> &netCards, int linkType = 0);

    class Handler;
    class Processor;
    class Events;

private:
    friend class Handler;
    friend class Processor;
    friend class Events;
    struct FaultScript
    {
        Fault fault = Fault::None;
        int delayMs = 0;
        int times = 0;
    };
    void record(const std::string &method);
    FaultScript takeFault(const std::string &method);
    void openCallBack(std::uint16_t port);
    void postTask(std::function<void()> task);
    void workerLoop();

    const std::string m_address;
    std::unique_ptr<VY::Service::ServerProxyLaunch> m_launcher;
    std::atomic<std::uint16_t> m_port{0};
    std::atomic<int> m_accepted{0};

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<std::string> m_calls;
    std::map<std::string, FaultScript> m_faults;
    LoginAnswer m_loginAnswer = LoginAnswer::Accept;
    std::string m_serverVersion = "4.1.43.0";
    DataResponder m_dataResponder;
    FileResponder m_fileResponder;
    CombinationResponder m_combinationResponder;
    rec::ST_Device_List m_deviceList;
    int m_deviceListResult = 0;
    rec::ST_Register_Request m_lastLogin;
    std::vector<rec::ST_ProtolData_Request> m_data;
    std::vector<rec::ST_ProtolDataFile_Request> m_files;
    rec::ST_CombinationPackage_Request m_lastCombination;
    rec::ST_ProtolDataStartOrEnd_Request m_lastSpecial;
    rec::ST_ModifyComBaudRate_Request m_lastBaudRate;

    std::mutex m_callBackMutex;
    std::shared_ptr<rec::ProxyForClientClient> m_callBack;

    std::mutex m_queueMutex;
    std::condition_variable m_queueChanged;
    std::deque<std::function<void()>> m_queue;
    bool m_busy = false;
    bool m_stopWorker = false;
    std::thread m_worker;
};

} // namespace LumeoTest
