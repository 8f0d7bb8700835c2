#pragma once

#include "zelservercore_global.h"

#include "devicebase.h"
#include "interprotocolbase.h"
#include "msg_client.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class MsgSendThread;

// The send threads of all link ports, by link-port description. Owned by the request
// distributor. Its mutex guards the map only: a thread is looked up or taken out under
// it and then used outside it, so that shutting down or cancelling on a port whose
// request hangs never holds up the requests of other ports. Creation keeps it, as a
// new thread waits for nothing.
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
    // Ends every port's special mode that the client holds (it left).
    void endClientSpecialMode(const std::string &clientKey);
    // Ends the port's special mode when `clientKey` holds it by its start of `label` (see
    // MsgSendThread::endSpecialModeStartedBy); true when it ended.
    bool endSpecialModeStartedBy(const std::string &linkPortDesc, const std::string &clientKey, uint64_t label);
    bool isEnablePort(const std::string &linkPortDesc, const std::string &clientKey);
    bool test_AutoPush(const std::string &linkPortDesc, const std::string &bytes);
    std::shared_ptr<MsgSendThread> findThread(const std::string &linkPortDesc);

private:
    std::vector<std::shared_ptr<MsgSendThread>> allThreads();

    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<MsgSendThread>> m_threads;
};
