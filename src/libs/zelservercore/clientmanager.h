#pragma once

#include "zelservercore_global.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// The server's one registry of its clients: registered keys, devices held in special
// mode or exclusively, connection keys and the RPC connection thread of each login.
// Process-wide, created on first use and never destroyed. Every table has its own
// mutex; only getNoSpecialModeClients nests (registered clients, then special mode).
class ZELSERVERCORE_EXPORT ClientManager
{
public:
    // The connection key of a client on this computer when the server listens on its
    // default port; isLocalConnectClient compares with the port actually configured.
    static constexpr const char *LOCALCONNECTIONKEY = "127.0.0.1_15200";

    static ClientManager *instance();

    void addClientKey_Registered(const std::string &clientKey);
    void removeClientKey_Registered(const std::string &clientKey);
    bool checkClientLoginStatus(const std::string &clientKey);
    bool isOkClientConnection(const std::string &clientKey);
    std::size_t getClientCount();
    void getallClients(std::set<std::string> &clients);
    std::string getAllClientKeysLog();

    // A client may hold several devices in special mode, one per port.
    void addClientKey_specialMode(const std::string &clientKey, const std::string &deviceKey);
    void removeClientKey_SpecialMode(const std::string &clientKey, const std::string &deviceKey);
    // Every device of the client.
    void removeClientKey_SpecialMode(const std::string &clientKey);
    std::string getSpecialModeClientKeysLog();
    std::string getExclusiveDeviceClientKeysLog();

    int addClientKey_ExclusiveDevice(const std::string &clientKey, const std::string &deviceKey);
    int removeClientKey_ExclusiveDevice(const std::string &clientKey, const std::string &deviceKey);
    int removeClientKey_ExclusiveAllDevice(const std::string &clientKey);

    // The devices the client holds in special mode or exclusively.
    std::vector<std::string> getHeldDevices(const std::string &clientKey);
    bool isLocked_Device(const std::string &deviceKey);
    bool isCanSendToDevice(const std::string &clientKey, const std::string &deviceKey);
    void getNoSpecialModeClients(std::vector<std::string> &clients);

    void createServerConnectRelation(const std::string &clientKey, const std::string &connectionKey);
    void removeServerConnectRelation(const std::string &clientKey);
    std::string getConnKey(const std::string &clientKey);
    bool isLocalConnectClient(const std::string &clientKey);

    void createThreadIdClientKeyRelation(const std::string &threadId, const std::string &clientKey);
    bool getClientKey(const std::string &threadId, std::string &clientKey);
    void removeThreadIdClientKeyRelation(const std::string &threadId);

    // Empties every table (tests start each case from a clean registry).
    void clearAll();

private:
    ClientManager() = default;
    ~ClientManager() = default;
    std::string specialModeLogLocked() const;
    std::string exclusiveLogLocked() const;
    std::string registeredLogLocked() const;

    std::mutex m_registeredMutex;
    std::set<std::string> m_registered;
    std::mutex m_specialMutex;
    std::multimap<std::string, std::string> m_specialMode;
    std::mutex m_exclusiveMutex;
    std::multimap<std::string, std::string> m_exclusive;
    std::mutex m_connectionMutex;
    std::map<std::string, std::string> m_connections;
    std::mutex m_threadMutex;
    std::map<std::string, std::string> m_threads;
};
