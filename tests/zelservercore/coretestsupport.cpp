#include "coretestsupport.h"

#include "clientmanager.h"
#include "devicefactroy.h"
#include "devmapmgr.h"
#include "protoadapter.h"
#include "requestdispatcher.h"
#include "servercfg.h"
#include "tcpconnectionclient.h"

#include <fstream>
#include <sstream>

namespace coretest {

CoreConfig::CoreConfig(const std::map<std::string, std::string> &overrides)
{
    std::map<std::string, std::string> values = {
        {"LogCFG.IsPrintScreen", "false"}, {"LogCFG.LogLevel", "DEBUG"}, {"LogCFG.LogName", "ZelCoreTest"}};
    for (const auto &entry : overrides)
        values[entry.first] = entry.second;
    std::ifstream shipped(SHIPPED_SERVER_INI);
    std::ostringstream out;
    std::string line;
    std::string section;
    while (std::getline(shipped, line)) {
        if (!line.empty() && line.front() == '[') {
            section = line.substr(1, line.find(']') - 1);
        } else {
            const std::size_t equals = line.find('=');
            if (equals != std::string::npos && line.front() != ';') {
                const auto it = values.find(section + "." + line.substr(0, equals));
                if (it != values.end())
                    line = line.substr(0, equals + 1) + it->second;
            }
        }
        out << line << '\n';
    }
    m_iniPath = m_home.writeFile("zelserver.ini", out.str());
    m_loaded = ServerCfg::instance()->loadCfg(m_iniPath.c_str());
}

void RecordingEndpoint::update(std::shared_ptr<INTER_ST::InterProtocolBase> message)
{
    std::function<void(const INTER_ST::InterProtocolBase &)> hook;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        hook = m_onAnswer;
    }
    if (hook && message)
        hook(*message);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers.push_back(std::move(message));
    }
    m_changed.notify_all();
}

bool RecordingEndpoint::initServerProxy(std::shared_ptr<VY::IDispatcher>, std::size_t, const std::string &address)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listenAddress = address;
    return true;
}

void RecordingEndpoint::getCleintIpOfThreadId(const std::string &, std::string &ip)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ip = m_peer;
}

bool RecordingEndpoint::createClient(const std::string &clientIp, std::size_t, const std::string &clientKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_created.push_back(clientKey + "@" + clientIp);
    return true;
}

void RecordingEndpoint::removeClient(const std::string &clientKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_removed.push_back(clientKey);
}

void RecordingEndpoint::setPeer(const std::string &ip)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_peer = ip;
}

void RecordingEndpoint::setOnAnswer(std::function<void(const INTER_ST::InterProtocolBase &)> hook)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_onAnswer = std::move(hook);
}

std::vector<std::shared_ptr<INTER_ST::InterProtocolBase>> RecordingEndpoint::answers() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_answers;
}

std::vector<std::shared_ptr<INTER_ST::InterProtocolBase>> RecordingEndpoint::answersOfType(INTER_ST::MSGType type) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::shared_ptr<INTER_ST::InterProtocolBase>> result;
    for (const auto &answer : m_answers)
        if (answer && answer->msgtype_ == type)
            result.push_back(answer);
    return result;
}

bool RecordingEndpoint::waitForAnswers(INTER_ST::MSGType type, std::size_t count,
                                       std::chrono::milliseconds limit) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] {
        std::size_t found = 0;
        for (const auto &answer : m_answers)
            if (answer && answer->msgtype_ == type)
                ++found;
        return found >= count;
    });
}

void RecordingEndpoint::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers.clear();
    m_created.clear();
    m_removed.clear();
}

std::vector<std::string> RecordingEndpoint::createdClients() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_created;
}

std::vector<std::string> RecordingEndpoint::removedClients() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_removed;
}

std::string RecordingEndpoint::listenAddress() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_listenAddress;
}

CoreUnderTest::CoreUnderTest()
{
    ClientManager::instance()->clearAll();
    auto endpointCopy = endpoint;
    TCPConnectionClient::instance()->setEndpointFactory([endpointCopy] { return endpointCopy; });
    m_started = TCPConnectionClient::instance()->init();
    ProtoAdapter::instance()->init();
}

CoreUnderTest::~CoreUnderTest()
{
    ProtoAdapter::instance()->unInit();
    TCPConnectionClient::instance()->unInit();
    TCPConnectionClient::instance()->setEndpointFactory(nullptr);
    ClientManager::instance()->clearAll();
}

void CoreUnderTest::push(std::shared_ptr<INTER_ST::InterProtocolBase> request)
{
    const auto dispatcher = TCPConnectionClient::instance()->requestDispatcher();
    if (dispatcher)
        dispatcher->pushPackage(std::move(request));
}

bool CoreUnderTest::registerClient(const std::string &clientKey, const std::string &user, const std::string &password)
{
    auto request = std::make_shared<INTER_ST::Register_Request>();
    request->packagekey_ = clientKey;
    request->proxyLabelNo = 1;
    request->connectionKey = ClientManager::LOCALCONNECTIONKEY;
    request->clientPort = 16000;
    request->userName = user;
    request->password = password;
    push(request);
    return ClientManager::instance()->checkClientLoginStatus(clientKey);
}

RegisteredDevice::RegisteredDevice(const std::string &deviceKey, devemu::DeviceConfig config)
    : emulator(std::move(config))
    , m_deviceKey(deviceKey)
{
    if (!emulator.startTcp(0))
        return;
    m_port = "127.0.0.1:" + std::to_string(emulator.tcpPort()) + "@" + ServerCfg::instance()->getDevicePortServerDesc();
    m_link = DeviceFactroy::instance()->createDeviceObj(m_port, INTER_ST::LinkType_LAN);
    if (!m_link || !m_link->m_bIsOpen)
        return;
    if (DevMapMgr::instance()->addDeviceObj(m_link) != 0)
        return;
    INTER_ST::CascadeData cascade;
    cascade.linkPortDesc = m_port;
    cascade.cascadeDeviceKey = deviceKey;
    cascade.cascadeIndex = 0;
    cascade.maxHugePacketLen = 256;
    cascade.validFlag = true;
    DevMapMgr::instance()->updateDeviceCascadeInfo(m_port, cascade);
    m_ok = ProtoAdapter::instance()->createMsgSendThread(m_port);
}

RegisteredDevice::~RegisteredDevice()
{
    ProtoAdapter::instance()->destroyMsgSendThread(m_port);
    DevMapMgr::instance()->destroyDeviceObj(m_port);
    emulator.stop();
}

namespace {
std::shared_ptr<INTER_ST::ProtolData_Request> dataRequest(const std::string &clientKey, uint64_t label,
                                                          const std::string &deviceKey, uint32_t address,
                                                          uint64_t timeoutMs)
{
    auto request = std::make_shared<INTER_ST::ProtolData_Request>();
    request->packagekey_ = clientKey;
    request->proxyLabelNo = label;
    request->deviceKey = deviceKey;
    request->timeout = timeoutMs;
    request->protocolVersion = "3rd-proto";
    request->isRegisterAddrSelfIncreasing = true;
    auto &frame = request->thirdGenRequest;
    frame.sourceAddress = 0xFE;
    frame.destinationAddress = 0;
    frame.boardAddress = std::string(2, '\0');
    frame.registerUnitAddress = std::string{static_cast<char>(address & 0xFF), static_cast<char>((address >> 8) & 0xFF),
                                            static_cast<char>((address >> 16) & 0xFF),
                                            static_cast<char>((address >> 24) & 0xFF)};
    return request;
}
} // namespace

std::shared_ptr<INTER_ST::ProtolData_Request> readRequest(const std::string &clientKey, uint64_t label,
                                                          const std::string &deviceKey, uint32_t address,
                                                          std::size_t length, uint64_t timeoutMs)
{
    auto request = dataRequest(clientKey, label, deviceKey, address, timeoutMs);
    request->packageReadWriteCode = 0;
    request->thirdGenRequest.code = 0;
    request->thirdGenRequest.validDataLength = length;
    return request;
}

std::shared_ptr<INTER_ST::ProtolData_Request> writeRequest(const std::string &clientKey, uint64_t label,
                                                           const std::string &deviceKey, uint32_t address,
                                                           const std::string &data, uint64_t timeoutMs)
{
    auto request = dataRequest(clientKey, label, deviceKey, address, timeoutMs);
    request->packageReadWriteCode = 1;
    request->thirdGenRequest.code = 1;
    request->thirdGenRequest.validDataLength = data.size();
    request->thirdGenRequest.data = data;
    return request;
}

Triple tripleOf(const INTER_ST::InterProtocolBase &answer)
{
    const auto *response = dynamic_cast<const INTER_ST::Zel_Response *>(&answer);
    if (!response)
        return {-1, -1, -1};
    return {response->errorCode.packageResult, response->errorCode.commResult, response->errorCode.ackResult};
}

std::ostream &operator<<(std::ostream &out, const Triple &triple)
{
    return out << "(" << triple.package << ", " << triple.comm << ", " << triple.ack << ")";
}

} // namespace coretest
