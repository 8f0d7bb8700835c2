#include "zelserverstub.h"

#include "autoreportaccepter.h"
#include "checkdeviceconnection.h"
#include "checkthriftconnection.h"
#include "devicefindcore.h"
#include "devicelistresponder.h"
#include "peerlink_stub.h"
#include "protoadapter.h"
#include "servercfg.h"
#include "tcpconnectionclient.h"
#include "zel_tools.h"
#include "zellog.h"

#include <QCoreApplication>
#include <QThread>

#include <functional>
#include <future>
#include <thread>
#include <vector>


ZelServerStub::ZelServerStub() = default;

ZelServerStub::~ZelServerStub() = default;

bool ZelServerStub::startServer()
{
    const std::weak_ptr<ZelServerStub> self = shared_from_this();
    ZEL_LOG_INFO("startServer begin...curTimePoint:%llu", static_cast<unsigned long long>(ZEL_TOOLS::getCurMillisecond()));
    TCPConnectionClient::instance()->setServerStub(self);
    if (!CheckThriftConnection::instance()->init())
        return false;
    ProtoAdapter::instance()->init();
    const ServerCfg *cfg = ServerCfg::instance();
    if (cfg->isSharedDeviceInfo()) {
        auto module = std::make_shared<PeerLink_Stub>(ProtoAdapter::instance());
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_interConnect = module;
        }
        if (!module->init())
            return false;
        ProtoAdapter::instance()->setInterConnectModule(module);
    }
    DeviceFindCore::instance()->setServerStub(self);
    if (!DeviceFindCore::instance()->init())
        return false;
    if (cfg->isCheckDeviceConnection() && !CheckDeviceConnection::instance()->init())
        return false;
    if (cfg->isSupportDeviceAutoReport() && !AutoReportAccepter::instance()->init())
        return false;
    ZEL_LOG_INFO("startServer ok! curTimePoint:%llu", static_cast<unsigned long long>(ZEL_TOOLS::getCurMillisecond()));
    return true;
}

void ZelServerStub::stopServer()
{
    if (m_stopQueued.exchange(true))
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        stopServerNow();
        return;
    }
    // The exit request's own thread belongs to the endpoint that the stop takes down.
    std::weak_ptr<ZelServerStub> self = shared_from_this();
    QMetaObject::invokeMethod(
        app,
        [self] {
            if (auto stub = self.lock())
                stub->stopServerNow();
        },
        Qt::QueuedConnection);
}

void ZelServerStub::exitServer()
{
    stopServer();
    ZelSpdLog::flush_log();
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void ZelServerStub::stopServerNow()
{
    if (m_stopped)
        return;
    ZEL_LOG_INFO("stopServer begin... ");
    TCPConnectionClient::instance()->sendServerStatusResponse(false);
    // Clients waiting for a reconnect get their answer before the components go.
    DeviceListResponder::instance()->answerAllPending();
    std::shared_ptr<PeerLink_Stub> module;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        module = m_interConnect;
    }
    const ServerCfg *cfg = ServerCfg::instance();
    // Eight tasks, started in this order and joined in the same order. The client intake
    // (task 5) lets go of its endpoint only once the device list (7) and the send
    // threads (8) are down: the answers they give to the requests still waiting must
    // reach the clients.
    std::promise<void> deviceListDown;
    std::promise<void> sendThreadsDown;
    std::shared_future<void> deviceListDone = deviceListDown.get_future().share();
    std::shared_future<void> sendThreadsDone = sendThreadsDown.get_future().share();
    std::vector<std::function<void()>> tasks = {
        [cfg, module] {
            if (cfg->isSharedDeviceInfo() && module)
                module->unInit();
        },
        [cfg] {
            if (cfg->isCheckDeviceConnection())
                CheckDeviceConnection::instance()->unInit();
        },
        // The listener starter runs whether or not client liveness is checked, and may
        // still be retrying: it always stops, or it could start the endpoint again.
        [] { CheckThriftConnection::instance()->unInit(); },
        [cfg] {
            if (cfg->isSupportDeviceAutoReport())
                AutoReportAccepter::instance()->unInit();
        },
        [deviceListDone, sendThreadsDone] {
            deviceListDone.wait();
            sendThreadsDone.wait();
            TCPConnectionClient::instance()->unInit();
        },
        [] { DeviceFindCore::instance()->unInitPortEnumerator(); },
        [&deviceListDown] {
            DeviceFindCore::instance()->unInitDeviceList();
            deviceListDown.set_value();
        },
        [&sendThreadsDown] {
            ProtoAdapter::instance()->unInit();
            sendThreadsDown.set_value();
        },
    };
    std::vector<std::thread> threads;
    for (auto &task : tasks)
        threads.emplace_back(task);
    for (auto &thread : threads)
        thread.join();
    m_stopped = true;
    ZEL_LOG_INFO("stopServer ok!");
}

void ZelServerStub::setUIAccesser(IUIAccesser *accesser)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_uiAccesser = accesser;
}

void ZelServerStub::updateDeviceInfoOfServerUI(const std::map<std::string, ST_UIDeviceInfo> &devices, bool flag)
{
    IUIAccesser *accesser = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        accesser = m_uiAccesser;
    }
    if (accesser)
        accesser->updateDeviceInfoOfServerUI(devices, flag);
}

void ZelServerStub::reConnectOnePort(const std::string &port)
{
    ProtoAdapter::instance()->reconnectOnePortByServerUI(port);
}

void ZelServerStub::reConnectAllPort()
{
    ProtoAdapter::instance()->reconnectAllPortByServerUI();
}

void ZelServerStub::getLocalDevMap_HLHTCallBack(std::map<std::string, INTER_ST::DevicePortData> &devices,
                                                const std::string &localIp)
{
    ProtoAdapter::instance()->getLocalDevMap_HLHTCallBack(devices, localIp);
}

void ZelServerStub::updateZelServerCoreDeviceMap(const std::map<std::string, INTER_ST::DevicePortData> &devices,
                                                 const std::string &localIp, const std::string &sourceIp)
{
    ProtoAdapter::instance()->updateDeviceMap_HLHTCallBack(devices, localIp, sourceIp);
}

void ZelServerStub::updateSingleReconnectServerUI_CallBack(const std::string &deviceKey, char removed)
{
    DeviceFindCore::instance()->reConnectOnePort_HLHT(deviceKey, removed);
}

void ZelServerStub::removeRemoteServerDevMapByServerKey_CallBack(const std::string &serverKey)
{
    ProtoAdapter::instance()->removeRemoteServerDevMapByServerKey_CallBack(serverKey);
}

int ZelServerStub::setSpecialFlagStartOrEnd(const std::string &text, bool flag)
{
    return ProtoAdapter::instance()->setSpecialFlagStartOrEnd(text, flag);
}

void ZelServerStub::setHLHTEnabled(bool on)
{
    ProtoAdapter::instance()->setHLHTEnabled(on);
}

void ZelServerStub::testAutoReport(const std::string &text)
{
    ZEL_LOG_INFO("testAutoReport begin... ");
    ProtoAdapter::instance()->testAutoReport(text);
    ZEL_LOG_INFO("testAutoReport ok!");
}
