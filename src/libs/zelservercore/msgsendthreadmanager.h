#pragma once

#include "zelservercore_global.h"

#include "devicebase.h"
#include "interprotocolbase.h"
#include "msg_client.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

class MsgSendThread;

// The send threads of all link ports, by link-port description. Owned by the request
// distributor. Its mutex is held for each whole operation, the creation and shutdown
// of a thread included; it comes before any transfer controller's lock and any send
// thread's queue mutex.
class ZELSERVERCORE_EXPORT MsgSendThreadManager
{
public:
    static constexpr int kNoThread = 8;
    static constexpr int kNoDevice = 17;

    bool createMsgSendThread(const std::string &linkPortDesc);
    int addSendList(INTER_ST::MSGType type, INTER_ST::InterProtoBasePtr message, std::weak_ptr<DeviceBase> device,
                    em_Msg_Priority priority);
    bool destroyMsgSendThread(const std::string &linkPortDesc);
    void clearAllSendMsgThread();
    void clearClientAllRequstMsg(const std::string &clientKey);
    void clearClientPortRequestMsg(const std::string &clientKey, const std::string &linkPortDesc);
    int setSpecialPackageFlag(const std::string &linkPortDesc, INTER_ST::InterProtoBasePtr message);
    bool isEnablePort(const std::string &linkPortDesc, const std::string &clientKey);
    bool test_AutoPush(const std::string &linkPortDesc, const std::string &bytes);
    std::shared_ptr<MsgSendThread> findThread(const std::string &linkPortDesc);

private:
    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<MsgSendThread>> m_threads;
};
