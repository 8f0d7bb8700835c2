#pragma once

// Fixtures of the server core tests: the configuration loaded from a temporary copy of
// the shipped ini, an endpoint that records every answer the core sends, and a LAN
// device on the emulator registered in the device registry with its send thread.

#include "emulateddevice.h"
#include "logcapture.h"
#include "serverproxyendpoint.h"

#include "devicebase.h"
#include "interprotocolbase.h"
#include "requestmessages.h"
#include "responsemessages.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace coretest {

inline constexpr std::chrono::milliseconds WaitLimit{5000};

// Loads ServerCfg::instance() from the shipped ini with some keys replaced
// ("Section.Key" -> value). Logs go to a temporary folder at debug level.
class CoreConfig
{
public:
    explicit CoreConfig(const std::map<std::string, std::string> &overrides = {});
    bool loaded() const { return m_loaded; }
    logcapture::TempHome &home() { return m_home; }
    const std::string &iniPath() const { return m_iniPath; }

private:
    logcapture::TempHome m_home;
    std::string m_iniPath;
    bool m_loaded = false;
};

// Stands in for the RPC endpoint: keeps every answer the reply dispatcher delivers,
// tells a fixed peer address for every connection thread and accepts callback links.
class RecordingEndpoint : public IServerProxyEndpoint
{
public:
    void update(std::shared_ptr<INTER_ST::InterProtocolBase> message) override;
    bool initServerProxy(std::shared_ptr<VY::IDispatcher> dispatcher, std::size_t port,
                         const std::string &listenAddress) override;
    void getCleintIpOfThreadId(const std::string &threadId, std::string &ip) override;
    bool createClient(const std::string &clientIp, std::size_t port, const std::string &clientKey) override;
    void removeClient(const std::string &clientKey) override;

    void setPeer(const std::string &ip);
    // Called inside update, on the thread that delivers the answer.
    void setOnAnswer(std::function<void(const INTER_ST::InterProtocolBase &)> hook);
    std::vector<std::shared_ptr<INTER_ST::InterProtocolBase>> answers() const;
    std::vector<std::shared_ptr<INTER_ST::InterProtocolBase>> answersOfType(INTER_ST::MSGType type) const;
    bool waitForAnswers(INTER_ST::MSGType type, std::size_t count,
                        std::chrono::milliseconds limit = WaitLimit) const;
    void clear();
    std::vector<std::string> createdClients() const;
    std::vector<std::string> removedClients() const;
    std::string listenAddress() const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<std::shared_ptr<INTER_ST::InterProtocolBase>> m_answers;
    std::function<void(const INTER_ST::InterProtocolBase &)> m_onAnswer;
    std::string m_peer = "127.0.0.1";
    std::vector<std::string> m_created;
    std::vector<std::string> m_removed;
    std::string m_listenAddress;
};

// The core's intake and distributor brought up with a RecordingEndpoint.
class CoreUnderTest
{
public:
    CoreUnderTest();
    ~CoreUnderTest();
    bool started() const { return m_started; }
    // Pushes a request into the request dispatcher on the calling thread, as the RPC
    // endpoint does on a connection thread.
    void push(std::shared_ptr<INTER_ST::InterProtocolBase> request);
    // Registers a client with the empty credentials on the calling thread.
    bool registerClient(const std::string &clientKey, const std::string &user = "", const std::string &password = "");

    std::shared_ptr<RecordingEndpoint> endpoint = std::make_shared<RecordingEndpoint>();

private:
    bool m_started = false;
};

// One emulated device on 127.0.0.1, reached through a LAN link that the registry
// holds under device key `deviceKey`, with the port's send thread.
class RegisteredDevice
{
public:
    explicit RegisteredDevice(const std::string &deviceKey, devemu::DeviceConfig config = {});
    ~RegisteredDevice();
    bool ok() const { return m_ok; }
    const std::string &port() const { return m_port; }
    const std::string &deviceKey() const { return m_deviceKey; }
    DevicePtr link() const { return m_link; }

    devemu::EmulatedDevice emulator;

private:
    std::string m_deviceKey;
    std::string m_port;
    DevicePtr m_link;
    bool m_ok = false;
};

// Requests as a client sends them.
std::shared_ptr<INTER_ST::ProtolData_Request> readRequest(const std::string &clientKey, uint64_t label,
                                                          const std::string &deviceKey, uint32_t address,
                                                          std::size_t length, uint64_t timeoutMs);
std::shared_ptr<INTER_ST::ProtolData_Request> writeRequest(const std::string &clientKey, uint64_t label,
                                                           const std::string &deviceKey, uint32_t address,
                                                           const std::string &data, uint64_t timeoutMs);

struct Triple
{
    int32_t package;
    int32_t comm;
    int ack;
    bool operator==(const Triple &other) const
    {
        return package == other.package && comm == other.comm && ack == other.ack;
    }
};
Triple tripleOf(const INTER_ST::InterProtocolBase &answer);
std::ostream &operator<<(std::ostream &out, const Triple &triple);

} // namespace coretest
