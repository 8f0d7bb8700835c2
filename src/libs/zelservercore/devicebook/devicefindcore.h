#pragma once

#include "zelservercore_global.h"

#include "devicechangemsgdata.h"
#include "interprotocolbase.h"
#include "localnetcardinfo.h"

#include <atomic>
#include <cstdint>
#include <condition_variable>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>

class DeviceBaseInfoQuery;

// An answer to one of the server's own requests, queued for the device finder with
// the link port it came from.
struct ST_MSGToClient
{
    int m_nType = 0;
    std::string m_strLinkPortDesc;
    INTER_ST::InterProtoBasePtr m_pMsg;
};
using ST_MSGToClientPtr = std::shared_ptr<ST_MSGToClient>;

class DevicePortEnumerator;
class updateServerUI;
class ZelServerStub;

// Turns port events into device work: each event goes to the identity query of its port
// (made on first use), the replies of the queries' requests are handed to them on the
// core's response thread, and reconnect requests are answered once the ports they
// wait for have finished.
// One per process through instance(), never destroyed. Called from the enumerator
// threads, device link threads, the heartbeat, the RPC threads and the query threads.
// Locks: the query-map mutex (recursive) is held while a query's queue is touched, never
// while queries are joined at stop; the reconnect bookkeeping and the response list
// have mutexes of their own; no lock is held while a query handles a reply or while
// answers are handed out. Once stopping has begun no query object is made.
class ZELSERVERCORE_EXPORT DeviceFindCore
{
public:
    static constexpr int kResponseWaitMs = 60000;

    DeviceFindCore();
    ~DeviceFindCore();
    DeviceFindCore(const DeviceFindCore &) = delete;
    DeviceFindCore &operator=(const DeviceFindCore &) = delete;

    static DeviceFindCore *instance();
    void setServerStub(std::weak_ptr<ZelServerStub> stub);
    bool init();
    void unInitPortEnumerator();
    void unInitDeviceList();

    // False when the event could not be queued (empty port, stopping).
    bool onDealDeviceChange(DevChangeMsgPtr msg);
    void reConnectOnePort_Core(const FindDeviceRequestData &request);
    void reConnectAllPort(const FindDeviceRequestData &request);
    // A port finished a pass (or was removed) for the request.
    // A pass on `port` ended; it served the reconnect requests up to `servedSerial`
    // (every one when the port is gone or cannot be searched).
    void onNotifyClientDeviceData(const FindDeviceRequestData &request, const std::string &port,
                                  uint64_t servedSerial = UINT64_MAX);
    void onNotifyClientDeviceData(const FindDeviceRequestData &request);
    void insertDeviceInfoRspList(ST_MSGToClientPtr response);
    bool dealDeviceResponseData(const std::string &port, INTER_ST::InterProtoBasePtr response);
    void removeDevPortFromEnumerator(const std::string &port, INTER_ST::emLinkType linkType);
    void clearCurHLHTDevice();
    void reConnectOnePort_HLHT(const std::string &deviceKey, char removed);
    void onNotifyClientDeviceData_HLHT(const FindDeviceRequestData &request);
    bool dealLocalNetCardOnline(const LocalNetCardInfo &card);
    bool dealLocalNetCardOffline(const std::string &ip);

    // Whether a reconnect of all devices asked by this client still waits for ports;
    // its pending answer is held back until then.
    bool isReconnectAllRunning(const std::string &clientKey);
    std::shared_ptr<DeviceBaseInfoQuery> queryObject(const std::string &port);
    std::shared_ptr<updateServerUI> getUpdateServerUIAdatper() const { return m_serverUI; }

private:
    struct ReconnectAll
    {
        FindDeviceRequestData request;
        std::set<std::string> awaited;
        uint64_t serial = 0;
    };

    std::shared_ptr<DeviceBaseInfoQuery> getDevInfoQueryObj(const std::string &port);
    void deviceInfoRspThreadFunc();
    void finishReconnectAll(const FindDeviceRequestData &request);
    void releaseDevInfoQueryMap();

    std::recursive_mutex m_queryMutex;
    std::map<std::string, std::shared_ptr<DeviceBaseInfoQuery>> m_queryMap;
    std::atomic<bool> m_bExit{false};

    std::mutex m_counterMutex;
    std::list<ReconnectAll> m_reconnectAll;
    std::atomic<uint64_t> m_requestSerial{0};

    std::mutex m_rspMutex;
    std::condition_variable m_condNotEmpty;
    std::list<ST_MSGToClientPtr> m_rspList;
    std::mutex m_threadMutex;
    std::thread m_rspThread;

    std::mutex m_enumeratorMutex;
    std::shared_ptr<DevicePortEnumerator> m_enumerator;
    const std::shared_ptr<updateServerUI> m_serverUI;
};
