#pragma once

#include "ProxyForServer.h"

#include <memory>
#include <mutex>
#include <string>

namespace INTER_ST {
class InterProtocolBase;
}
namespace VY {
class IDispatcher;
}

namespace VY::Proxy::Server {
class EndpointState;
}

// The server's side of the client-to-server service: each call's record becomes the
// core's internal message and is pushed into the core's request dispatcher, which runs
// the core on the calling connection thread before the call returns.
// Admission (sound forms of what the plain hand-over would allow): a call whose record
// did not arrive, a key bound to another connection, a file request from a peer other
// than loopback or for a path that is not an absolute canonical regular file, and an
// exit request from anyone but a logged-in loopback client are refused (false) and
// never reach the core.
// Shared by the processor and the event handler; methods run concurrently on the
// listener's connection threads. setDispatcher is called before the listener starts.
class VYProxyServerRequestHandler : public VY::Proxy::Comm::Interface::ProxyForServerIf
{
public:
    explicit VYProxyServerRequestHandler(std::shared_ptr<VY::Proxy::Server::EndpointState> state);
    ~VYProxyServerRequestHandler() override;

    void ping() override;
    bool send_Login_Request(const VY::Proxy::Comm::Interface::ST_Register_Request& pack) override;
    bool send_Logout_Request(const VY::Proxy::Comm::Interface::ST_UnRegister_Request& pack) override;
    bool send_HandShake_Request(const VY::Proxy::Comm::Interface::ST_HandShake_Request& pack) override;
    bool send_Reconnect_SingleDevice_Request(const VY::Proxy::Comm::Interface::ST_ReConnectSingle_Request& pack) override;
    bool send_Reconnect_AllDevices_Request(const VY::Proxy::Comm::Interface::ST_ReConnectAll_Request& pack) override;
    bool send_ProtoData_Request(const VY::Proxy::Comm::Interface::ST_ProtolData_Request& pack) override;
    bool send_ProtoDataFile_Request(const VY::Proxy::Comm::Interface::ST_ProtolDataFile_Request& pack) override;
    bool send_SpecialProtoDataStarOrEnd_Request(
        const VY::Proxy::Comm::Interface::ST_ProtolDataStartOrEnd_Request& pack) override;
    bool send_ModifyDeviceIp_Request(const VY::Proxy::Comm::Interface::ST_ModifyDeviceIP_Request& pack) override;
    bool send_CancelOnePortMsgRequst_Request(const VY::Proxy::Comm::Interface::ST_CancelOnePortMsg_Request& pack) override;
    bool send_CancelAllPortMsg_Request(const VY::Proxy::Comm::Interface::ST_CancelAllPortMsg_Request& pack) override;
    bool send_CombinationPackage_Request(const VY::Proxy::Comm::Interface::ST_CombinationPackage_Request& pack) override;
    bool send_ModifyComBaudRate_Request(const VY::Proxy::Comm::Interface::ST_ModifyComBaudRate_Request& pack) override;
    bool send_MakeDeviceExclusive_Request(const VY::Proxy::Comm::Interface::ST_MakeDeviceExclusive_Request& pack) override;
    bool send_EnabledLocalServerHLHT_Request(const VY::Proxy::Comm::Interface::ST_EnabledLocalServerHLHT& pack) override;
    bool send_ExitZelServer_Request(const VY::Proxy::Comm::Interface::ST_ExitZelServer& pack) override;

    void setDispatcher(std::shared_ptr<VY::IDispatcher> dispatcher);
    // Hands a ready message on when a dispatcher is set; drops it otherwise.
    void pushRequestPackageToSendList(std::shared_ptr<INTER_ST::InterProtocolBase> message);
    std::string getPackageKey() const;

private:
    // Gives `message` its share of what may wait for the devices (its data and
    // `requests` requests); false, logged, when the connection's or the total bound is
    // reached: the call is then refused.
    bool takeQueueShare(INTER_ST::InterProtocolBase& message, std::uint64_t dataBytes, std::size_t requests);
    bool admit(const char* method, bool recordArrived, const std::string& clientKey, bool rememberKey = true);
    void remember(const std::string& clientKey);

    std::shared_ptr<VY::Proxy::Server::EndpointState> m_state;
    mutable std::mutex m_mutex;
    std::shared_ptr<VY::IDispatcher> m_dispatcher;
    std::string m_packageKey;
};
