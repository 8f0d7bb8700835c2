#pragma once

#include "zelservercore_global.h"

#include "deviceportdata.h"
#include "updateserverui.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

class PeerLink_Stub;

// An optional server-side view of the device list.
class ZELSERVERCORE_EXPORT IUIAccesser
{
public:
    virtual ~IUIAccesser() = default;
    virtual void updateDeviceInfoOfServerUI(const std::map<std::string, ST_UIDeviceInfo> &devices, bool flag) = 0;
};

// The entry object of the server core. The server program makes one, owned by a
// shared pointer, calls startServer() once on its main thread before it enters its
// event loop, and runs the loop until a client's exit request ends it with 0.
// The exit request arrives on an RPC connection thread: stopServer() then queues the
// ordered stop to the main thread (which also ends the event loop afterwards), so no
// component is ever joined from one of its own threads. The forwarding operations are
// for a server view and may be called from any thread.
class ZELSERVERCORE_EXPORT ZelServerStub : public std::enable_shared_from_this<ZelServerStub>
{
public:
    ZelServerStub();
    ~ZelServerStub();
    ZelServerStub(const ZelServerStub &) = delete;
    ZelServerStub &operator=(const ZelServerStub &) = delete;

    // Starts the core in order; false at the first component that fails (those started
    // stay running). Throws std::bad_weak_ptr when no shared pointer owns the object.
    bool startServer();
    // Queues the ordered stop to the main thread (runs it at once when called there or
    // when no event loop exists); a second call does nothing.
    void stopServer();
    // The ordered stop itself; returns when every component has stopped.
    void stopServerNow();
    // The server's end, for a client's exit request and for SIGTERM and SIGINT alike:
    // the ordered stop, the log flushed, then the event loop ended with 0 once the
    // stop queued before it has run.
    void exitServer();
    bool isStopQueued() const { return m_stopQueued; }
    bool isStopped() const { return m_stopped; }

    void setUIAccesser(IUIAccesser *accesser);
    void updateDeviceInfoOfServerUI(const std::map<std::string, ST_UIDeviceInfo> &devices, bool flag);
    void reConnectOnePort(const std::string &port);
    void reConnectAllPort();
    void getLocalDevMap_HLHTCallBack(std::map<std::string, INTER_ST::DevicePortData> &devices,
                                     const std::string &localIp);
    void updateZelServerCoreDeviceMap(const std::map<std::string, INTER_ST::DevicePortData> &devices,
                                      const std::string &localIp, const std::string &sourceIp);
    void updateSingleReconnectServerUI_CallBack(const std::string &deviceKey, char removed);
    void removeRemoteServerDevMapByServerKey_CallBack(const std::string &serverKey);
    int setSpecialFlagStartOrEnd(const std::string &text, bool flag);
    void setHLHTEnabled(bool on);
    void testAutoReport(const std::string &text);

private:
    std::mutex m_mutex;
    IUIAccesser *m_uiAccesser = nullptr;
    std::shared_ptr<PeerLink_Stub> m_interConnect;
    std::atomic<bool> m_stopQueued{false};
    std::atomic<bool> m_stopped{false};
};
