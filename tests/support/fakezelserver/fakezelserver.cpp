#include "fakezelserver.h"

#include "monitorserverlaunch.h"
#include "rpcprotocols.h"

#include <thrift/TApplicationException.h>
#include <thrift/processor/TMultiplexedProcessor.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>
#include <thrift/server/TServer.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace LumeoTest {

using apache::thrift::TApplicationException;
using apache::thrift::protocol::TMessageType;
using apache::thrift::protocol::TProtocol;
using apache::thrift::transport::TBufferedTransport;
using apache::thrift::transport::TSocket;

namespace {

rec::ST_Package_Response_Header replyHeader(const rec::ST_Package_Request_Header &request, int comm = 1,
                                            int pack = 0, int ack = 0)
{
    rec::ST_Package_Response_Header header;
    header.m_label = request.m_label;
    header.m_strClientKey = request.m_strClientKey;
    header.m_commResult = static_cast<std::int16_t>(comm);
    header.m_packageResult = static_cast<std::int16_t>(pack);
    header.m_ackResult = static_cast<std::int16_t>(ack);
    return header;
}

} // namespace

// The ProxyForServer handler: records each call and answers by the script.
class FakeZelServer::Handler : public rec::ProxyForServerIf
{
public:
    explicit Handler(FakeZelServer &server) : m_server(server) {}

    void ping() override { m_server.record("ping"); }

    bool send_Login_Request(const rec::ST_Register_Request &pack) override
    {
        LoginAnswer answer;
        std::string version;
        {
            std::lock_guard<std::mutex> lock(m_server.m_mutex);
            m_server.m_lastLogin = pack;
            answer = m_server.m_loginAnswer;
            version = m_server.m_serverVersion;
        }
        m_server.record("send_Login_Request");
        const std::uint16_t callbackPort = static_cast<std::uint16_t>(pack.m_client_port);
        if (answer == LoginAnswer::Silent)
            return true;
        rec::ST_Register_Response response;
        response.m_rspHeader = replyHeader(pack.m_requstHeader, 1, 0, answer == LoginAnswer::Accept ? 0 : 1);
        response.m_strConnectionKey = pack.m_strConnectionKey;
        response.m_strServerName = "ZelServer";
        response.m_strServerVersion = version;
        // The callback connection is opened on the worker, after this call has returned.
        m_server.postTask([this, callbackPort, response] {
            m_server.openCallBack(callbackPort);
            m_server.callBack([&](rec::ProxyForClientClient &c) { return c.send_Login_Response(response); });
        });
        return true;
    }

    bool send_Logout_Request(const rec::ST_UnRegister_Request &pack) override
    {
        m_server.record("send_Logout_Request");
        rec::ST_UnRegister_Response response;
        response.m_rspHeader = replyHeader(pack.m_requstHeader);
        response.m_strConnectionKey = m_server.connectionKey();
        m_server.postCallBack([response](rec::ProxyForClientClient &c) { return c.send_Logout_Response(response); });
        return true;
    }

    bool send_HandShake_Request(const rec::ST_HandShake_Request &pack) override
    {
        m_server.record("send_HandShake_Request");
        rec::ST_HandShake_Response response;
        response.m_rspHeader = replyHeader(pack.m_requstHeader);
        response.m_server_HandShake = "handshake";
        m_server.postCallBack([response](rec::ProxyForClientClient &c) { return c.send_HandShake_Response(response); });
        return true;
    }

    bool send_Reconnect_SingleDevice_Request(const rec::ST_ReConnectSingle_Request &) override
    {
        m_server.record("send_Reconnect_SingleDevice_Request");
        return true;
    }

    bool send_Reconnect_AllDevices_Request(const rec::ST_ReConnectAll_Request &pack) override
    {
        m_server.record("send_Reconnect_AllDevices_Request");
        rec::ST_ReconnectAllDevicesBegin_Response begin;
        begin.m_rspHeader = replyHeader(pack.m_requstHeader);
        rec::ST_ReconnectAllDevicesComplete_Response complete;
        {
            std::lock_guard<std::mutex> lock(m_server.m_mutex);
            complete.m_rspHeader = replyHeader(pack.m_requstHeader, 1, m_server.m_deviceListResult);
            complete.m_deviceDataList = m_server.m_deviceList;
        }
        m_server.postCallBack([begin](rec::ProxyForClientClient &c) { return c.send_Reconnect_AllDevicesBegin_Response(begin); });
        m_server.postCallBack(
            [complete](rec::ProxyForClientClient &c) { return c.send_Reconnect_AllDevicesComplete_Response(complete); });
        return true;
    }

    bool send_ProtoData_Request(const rec::ST_ProtolData_Request &pack) override
    {
        DataResponder responder;
        {
            std::lock_guard<std::mutex> lock(m_server.m_mutex);
            m_server.m_data.push_back(pack);
            responder = m_server.m_dataResponder;
        }
        m_server.record("send_ProtoData_Request");
        if (responder)
            responder(m_server, pack);
        return true;
    }

    bool send_ProtoDataFile_Request(const rec::ST_ProtolDataFile_Request &pack) override
    {
        FileResponder responder;
        {
            std::lock_guard<std::mutex> lock(m_server.m_mutex);
            m_server.m_files.push_back(pack);
            responder = m_server.m_fileResponder;
        }
        m_server.record("send_ProtoDataFile_Request");
        if (responder)
            responder(m_server, pack);
        return true;
    }

    bool send_SpecialProtoDataStarOrEnd_Request(const rec::ST_ProtolDataStartOrEnd_Request &pack) override
    {
        {
            std::lock_guard<std::mutex> lock(m_server.m_mutex);
            m_server.m_lastSpecial = pack;
        }
        m_server.record("send_SpecialProtoDataStarOrEnd_Request");
        rec::ST_ProtolDataStartOrEnd_Response response;
        response.m_rspHeader = replyHeader(pack.m_requstHeader);
        response.m_strDeviceKey = pack.m_strDeviceKey;
        response.m_nSpecailMsgId = pack.m_nSpecailMsgId;
        response.m_nStartOrEndFlag = pack.m_nStartOrEndFlag;
        m_server.postCallBack(
            [response](rec::ProxyForClientClient &c) { return c.send_SpecialProtoDataStarOrEnd_Response(response); });
        return true;
    }

    bool send_ModifyDeviceIp_Request(const rec::ST_ModifyDeviceIP_Request &pack) override
    {
        m_server.record("send_ModifyDeviceIp_Request");
        rec::ST_ModifyDeviceIp_Response response;
        response.m_rspHeader = replyHeader(pack.m_requstHeader);
        response.m_onePort_RspInfo.m_strDeviceKey = pack.m_onePort_RequstInfo.m_strDeviceKey;
        response.m_onePort_RspInfo.m_strProtocalTag = pack.m_onePort_RequstInfo.m_strProtocalTag;
        response.m_onePort_RspInfo.m_nPackageRWType = pack.m_onePort_RequstInfo.m_nPackageRWType;
        response.m_strNewIpAddr = pack.m_strNewIpAddr;
        response.m_hxcrd = pack.m_hxcrd;
        m_server.postCallBack([response](rec::ProxyForClientClient &c) { return c.send_ModifyDeviceIp_Response(response); });
        return true;
    }

    bool send_CancelOnePortMsgRequst_Request(const rec::ST_CancelOnePortMsg_Request &) override
    {
        m_server.record("send_CancelOnePortMsgRequst_Request");
        return true;
    }

    bool send_CancelAllPortMsg_Request(const rec::ST_CancelAllPortMsg_Request &) override
    {
        m_server.record("send_CancelAllPortMsg_Request");
        return true;
    }

    bool send_CombinationPackage_Request(const rec::ST_CombinationPackage_Request &pack) override
    {
        CombinationResponder responder;
        {
            std::lock_guard<std::mutex> lock(m_server.m_mutex);
            m_server.m_lastCombination = pack;
            responder = m_server.m_combinationResponder;
        }
        m_server.record("send_CombinationPackage_Request");
        if (responder)
            responder(m_server, pack);
        return true;
    }

    bool send_ModifyComBaudRate_Request(const rec::ST_ModifyComBaudRate_Request &pack) override
    {
        {
            std::lock_guard<std::mutex> lock(m_server.m_mutex);
            m_server.m_lastBaudRate = pack;
        }
        m_server.record("send_ModifyComBaudRate_Request");
        return true;
    }

    bool send_MakeDeviceExclusive_Request(const rec::ST_MakeDeviceExclusive_Request &pack) override
    {
        m_server.record("send_MakeDeviceExclusive_Request");
        rec::ST_MakeDeviceExclusive_Response response;
        response.m_rspHeader = replyHeader(pack.m_requstHeader);
        m_server.postCallBack(
            [response](rec::ProxyForClientClient &c) { return c.send_MakeDeviceExclusive_Response(response); });
        return true;
    }

    bool send_EnabledLocalServerHLHT_Request(const rec::ST_EnabledLocalServerHLHT &pack) override
    {
        m_server.record("send_EnabledLocalServerHLHT_Request");
        rec::ST_EnableLocalServerHLHT_Response response;
        response.m_rspHeader = replyHeader(pack.m_requstHeader);
        response.m_bIsEnabled = pack.m_bIsEnabledHLHT;
        m_server.postCallBack(
            [response](rec::ProxyForClientClient &c) { return c.send_EnableLocalServerHLHT_Response(response); });
        return true;
    }

    bool send_ExitZelServer_Request(const rec::ST_ExitZelServer &) override
    {
        m_server.record("send_ExitZelServer_Request");
        return true;
    }

private:
    FakeZelServer &m_server;
};

// Reads each call's name first, so that a scripted fault can end the call in its own
// way; everything else goes to the generated processor.
class FakeZelServer::Processor : public apache::thrift::TProcessor
{
public:
    Processor(FakeZelServer &server, std::shared_ptr<rec::ProxyForServerIf> handler)
        : m_server(server), m_processor(std::make_shared<rec::ProxyForServerProcessor>(std::move(handler)))
    {
    }

    bool process(std::shared_ptr<TProtocol> in, std::shared_ptr<TProtocol> out, void *context) override
    {
        std::string name;
        TMessageType type;
        std::int32_t seqid = 0;
        in->readMessageBegin(name, type, seqid);
        const FaultScript script = m_server.takeFault(name);
        auto stored = std::make_shared<apache::thrift::protocol::StoredMessageProtocol>(in, name, type, seqid);
        switch (script.fault) {
        case Fault::None:
            return m_processor->process(stored, out, context);
        case Fault::Delay:
            std::this_thread::sleep_for(std::chrono::milliseconds(script.delayMs));
            return m_processor->process(stored, out, context);
        default:
            break;
        }
        // A silent call is handled and answered late; the others fail before the handler.
        auto discard = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
        bool handled = true;
        if (script.fault == Fault::Silent) {
            handled = m_processor->process(stored, VY::Service::createBinaryProtocol(discard), context);
        } else {
            m_server.record(name);
            in->skip(apache::thrift::protocol::T_STRUCT);
            in->readMessageEnd();
            in->getTransport()->readEnd();
        }
        auto buffered = std::dynamic_pointer_cast<TBufferedTransport>(out->getTransport());
        auto socket = buffered ? std::dynamic_pointer_cast<TSocket>(buffered->getUnderlyingTransport()) : nullptr;
        switch (script.fault) {
        case Fault::Close:
            if (socket)
                ::shutdown(socket->getSocketFD(), SHUT_RDWR);
            return false;
        case Fault::Reset:
            if (socket) {
                socket->setLinger(true, 0);
                socket->close();
            }
            return false;
        case Fault::Garbage: {
            static const std::uint8_t bytes[] = {0x81, 0x02, 0x00, 0x02, 0xde, 0xad, 0xbe, 0xef};
            out->getTransport()->write(bytes, sizeof(bytes));
            out->getTransport()->flush();
            return true;
        }
        case Fault::Refuse: {
            // The reply of a method returning bool: field 0, false.
            out->writeMessageBegin(name, apache::thrift::protocol::T_REPLY, seqid);
            out->writeStructBegin("result");
            out->writeFieldBegin("success", apache::thrift::protocol::T_BOOL, 0);
            out->writeBool(false);
            out->writeFieldEnd();
            out->writeFieldStop();
            out->writeStructEnd();
            out->writeMessageEnd();
            out->getTransport()->writeEnd();
            out->getTransport()->flush();
            return true;
        }
        case Fault::ApplicationException: {
            TApplicationException x(TApplicationException::INTERNAL_ERROR, "scripted failure");
            out->writeMessageBegin(name, apache::thrift::protocol::T_EXCEPTION, seqid);
            x.write(out.get());
            out->writeMessageEnd();
            out->getTransport()->writeEnd();
            out->getTransport()->flush();
            return true;
        }
        case Fault::Silent: {
            std::this_thread::sleep_for(std::chrono::milliseconds(script.delayMs));
            // The late answer the client no longer waits for.
            const std::string late = discard->getBufferAsString();
            out->getTransport()->write(reinterpret_cast<const std::uint8_t *>(late.data()),
                                       static_cast<std::uint32_t>(late.size()));
            out->getTransport()->flush();
            return handled;
        }
        default:
            return handled;
        }
    }

private:
    FakeZelServer &m_server;
    std::shared_ptr<rec::ProxyForServerProcessor> m_processor;
};

// Counts the connections the endpoint accepts.
class FakeZelServer::Events : public apache::thrift::server::TServerEventHandler
{
public:
    explicit Events(FakeZelServer &server) : m_server(server) {}
    void *createContext(std::shared_ptr<TProtocol>, std::shared_ptr<TProtocol>) override
    {
        ++m_server.m_accepted;
        return nullptr;
    }

private:
    FakeZelServer &m_server;
};

FakeZelServer::FakeZelServer(std::string address) : m_address(std::move(address))
{
    m_worker = std::thread(&FakeZelServer::workerLoop, this);
}

FakeZelServer::~FakeZelServer()
{
    stop();
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_stopWorker = true;
    }
    m_queueChanged.notify_all();
    m_worker.join();
}

bool FakeZelServer::start(std::uint16_t port)
{
    stop();
    auto launcher = std::make_unique<VY::Service::ServerProxyLaunch>();
    auto handler = std::make_shared<Handler>(*this);
    launcher->init(std::make_shared<Processor>(*this, handler), std::make_shared<Events>(*this));
    m_accepted = 0;
    try {
        if (!launcher->start(port, m_address, false))
            return false;
    } catch (const std::exception &) {
        return false;
    }
    m_port = launcher->getListenPort();
    m_launcher = std::move(launcher);
    return true;
}

void FakeZelServer::stop()
{
    closeCallBack();
    if (m_launcher) {
        m_launcher->stop();
        m_launcher.reset();
    }
}

std::uint16_t FakeZelServer::port() const
{
    return m_port;
}

std::string FakeZelServer::connectionKey() const
{
    return m_address + "_" + std::to_string(m_port.load());
}

bool FakeZelServer::startPair(FakeZelServer &local, FakeZelServer &remote)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (!local.start(0))
            continue;
        if (remote.start(local.port()))
            return true;
        local.stop();
    }
    return false;
}

void FakeZelServer::setLoginAnswer(LoginAnswer answer, const std::string &serverVersion)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loginAnswer = answer;
    m_serverVersion = serverVersion;
}

void FakeZelServer::setFault(const std::string &method, Fault fault, int delayMs, int times)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults[method] = FaultScript{fault, delayMs, times};
}

void FakeZelServer::setDataResponder(DataResponder responder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dataResponder = std::move(responder);
}

void FakeZelServer::setFileResponder(FileResponder responder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fileResponder = std::move(responder);
}

void FakeZelServer::setCombinationResponder(CombinationResponder responder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_combinationResponder = std::move(responder);
}

void FakeZelServer::setDeviceList(const rec::ST_Device_List &list, int packageResult)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_deviceList = list;
    m_deviceListResult = packageResult;
}

FakeZelServer::FaultScript FakeZelServer::takeFault(const std::string &method)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_faults.find(method);
    if (it == m_faults.end() || it->second.times <= 0)
        return FaultScript{};
    FaultScript script = it->second;
    if (--it->second.times <= 0)
        m_faults.erase(it);
    return script;
}

void FakeZelServer::record(const std::string &method)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(method);
    }
    m_changed.notify_all();
}

std::vector<std::string> FakeZelServer::calls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

int FakeZelServer::callCount(const std::string &method) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(std::count(m_calls.begin(), m_calls.end(), method));
}

bool FakeZelServer::waitForCalls(const std::string &method, int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        return std::count(m_calls.begin(), m_calls.end(), method) >= count;
    });
}

rec::ST_Register_Request FakeZelServer::lastLogin() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastLogin;
}

std::vector<rec::ST_ProtolData_Request> FakeZelServer::dataRequests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_data;
}

std::vector<rec::ST_ProtolDataFile_Request> FakeZelServer::fileRequests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_files;
}

rec::ST_CombinationPackage_Request FakeZelServer::lastCombination() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastCombination;
}

rec::ST_ProtolDataStartOrEnd_Request FakeZelServer::lastSpecial() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastSpecial;
}

rec::ST_ModifyComBaudRate_Request FakeZelServer::lastBaudRate() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastBaudRate;
}

std::shared_ptr<rec::ProxyForClientClient> FakeZelServer::connectClient(const std::string &sourceAddress,
                                                                        std::uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return nullptr;
    sockaddr_in source{};
    source.sin_family = AF_INET;
    ::inet_pton(AF_INET, sourceAddress.c_str(), &source.sin_addr);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    ::inet_pton(AF_INET, "127.0.0.1", &target.sin_addr);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&source), sizeof(source)) != 0
        || ::connect(fd, reinterpret_cast<sockaddr *>(&target), sizeof(target)) != 0) {
        ::close(fd);
        return nullptr;
    }
    auto socket = std::make_shared<TSocket>(fd);
    socket->setRecvTimeout(5000);
    socket->setSendTimeout(5000);
    auto transport = std::make_shared<TBufferedTransport>(socket);
    auto protocol = std::make_shared<apache::thrift::protocol::TMultiplexedProtocol>(
        VY::Service::createBinaryProtocol(transport), VY::Constants::MonitorServiceName);
    return std::make_shared<rec::ProxyForClientClient>(protocol);
}

void FakeZelServer::openCallBack(std::uint16_t port)
{
    std::lock_guard<std::mutex> lock(m_callBackMutex);
    if (m_callBack)
        return;
    m_callBack = connectClient(m_address, port);
}

bool FakeZelServer::callBack(const std::function<bool(rec::ProxyForClientClient &)> &call)
{
    std::lock_guard<std::mutex> lock(m_callBackMutex);
    if (!m_callBack)
        return false;
    try {
        return call(*m_callBack);
    } catch (const std::exception &) {
        return false;
    }
}

void FakeZelServer::postCallBack(std::function<bool(rec::ProxyForClientClient &)> call)
{
    postTask([this, call = std::move(call)] { callBack(call); });
}

void FakeZelServer::postTask(std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.push_back(std::move(task));
    }
    m_queueChanged.notify_all();
}

bool FakeZelServer::waitIdle(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_queueMutex);
    return m_queueChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                   [this] { return m_queue.empty() && !m_busy; });
}

void FakeZelServer::closeCallBack()
{
    std::lock_guard<std::mutex> lock(m_callBackMutex);
    if (m_callBack) {
        try {
            m_callBack->getInputProtocol()->getTransport()->close();
        } catch (const std::exception &) {
        }
        m_callBack.reset();
    }
}

void FakeZelServer::workerLoop()
{
    std::unique_lock<std::mutex> lock(m_queueMutex);
    for (;;) {
        m_queueChanged.wait(lock, [this] { return m_stopWorker || !m_queue.empty(); });
        if (m_stopWorker)
            return;
        auto task = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        lock.unlock();
        task();
        lock.lock();
        m_busy = false;
        m_queueChanged.notify_all();
    }
}

rec::ST_ProtolData_Response FakeZelServer::dataReply(const rec::ST_ProtolData_Request &request, const std::string &data,
                                                     int commResult, int packageResult, int ackResult)
{
    rec::ST_ProtolData_Response reply;
    reply.m_rspHeader = replyHeader(request.m_requstHeader, commResult, packageResult, ackResult);
    reply.m_onePort_RspInfo.m_strDeviceKey = request.m_onePort_RequstInfo.m_strDeviceKey;
    reply.m_onePort_RspInfo.m_strProtocalTag = request.m_onePort_RequstInfo.m_strProtocalTag;
    reply.m_onePort_RspInfo.m_nPackageRWType = request.m_onePort_RequstInfo.m_nPackageRWType;
    reply.m_hxcrd = request.m_hxcrd;
    reply.m_hxcrd.m_data = data;
    reply.m_hxcrd.m_validDataLength = static_cast<std::int32_t>(data.size());
    return reply;
}

rec::ST_OneDeviceInfoPort_Data FakeZelServer::port(const std::string &key, const std::vector<std::string> &devices,
                                                   const std::set<std::string> &netCards, int linkType)
{
    rec::ST_OneDeviceInfoPort_Data port;
    port.m_strDeviceKey = key;
    port.m_deviceTypeCount = static_cast<std::int32_t>(devices.size());
    for (const std::string &device : devices) {
        rec::ST_Cascade_Data cascade;
        cascade.m_strCascadeDevKey = device;
        cascade.m_moduleID = 0x1234;
        cascade.m_firstSenderSN = "SN-" + device;
        cascade.m_nMaxHugePacketLen = 1024;
        cascade.m_linkType = static_cast<rec::emLinkType::type>(linkType);
        cascade.m_lanAdditionalInfo.m_strCommunicationIp = "127.0.0.9";
        cascade.m_lanAdditionalInfo.m_nCommunicationPort = static_cast<std::int16_t>(50000);
        cascade.m_usbAdditionalInfo.m_strUsbCommunicationName = "usb-" + device;
        cascade.m_deviceMAC = "00:11:22:33:44:55";
        cascade.m_strLinkPortDesc = "port " + key;
        port.m_cascadelist.push_back(cascade);
    }
    port.m_netCardList = netCards;
    return port;
}

} // namespace LumeoTest
