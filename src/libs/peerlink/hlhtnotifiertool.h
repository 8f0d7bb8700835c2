#pragma once

#include "deviceportdata.h"
#include "hlhtpackets.h"
#include "localnetcardinfo.h"
#include "peerlink_global.h"
#include "udpprotoanalyze.h"
#include "zeldevicedata.h"

#include <boost/asio/ip/udp.hpp>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class LocalServerInfoSender;
class PeerLink_Stub;
class RemoteServerInfoRecipient;
struct PeerLinkConfig;

// The working object of the interconnection module. It keeps one sender per local
// network card and one listener on the interconnection port, builds and sends every
// message (survive, online, offline, device changes, reconnect requests and answers),
// and handles every datagram that reaches those sockets, reporting to the server core
// through the module object. Always owned by a shared pointer (the module's).
// Threads: the module's callers (cards, device lists, reconnects), the survive timer,
// the listener's and every sender's receive thread; the sender list has one mutex, held
// only while the list is walked, never while a sender stops.
class PEERLINK_EXPORT HLHTNotifierTool : public std::enable_shared_from_this<HLHTNotifierTool>
{
public:
    // Results of the builders and handlers.
    static constexpr int kOk = 0;
    static constexpr int kIncompleteServerInfo = 59;
    static constexpr int kHeadFailed = 217;
    static constexpr int kServerInfoUnreadable = 219;
    static constexpr int kServerInfoUnwritable = 220;
    static constexpr int kDeviceUnreadable = 221;
    static constexpr int kDeviceUnwritable = 222;
    static constexpr int kOfflineUnwritable = 224;
    static constexpr int kDeviceRefused = 225;
    static constexpr int kDeviceOfflineRefused = 227;
    static constexpr int kRequestRefused = 229;
    static constexpr int kRequestUnwritable = 230;
    static constexpr int kResponseRefused = 231;
    static constexpr int kResponseUnwritable = 232;
    static constexpr int kTailWithoutBody = 38477;

    // The settings come from the server configuration.
    explicit HLHTNotifierTool(std::weak_ptr<PeerLink_Stub> stub);
    HLHTNotifierTool(std::weak_ptr<PeerLink_Stub> stub, std::shared_ptr<const PeerLinkConfig> config);
    ~HLHTNotifierTool();
    HLHTNotifierTool(const HLHTNotifierTool &) = delete;
    HLHTNotifierTool &operator=(const HLHTNotifierTool &) = delete;

    // Opens the listener; false when its port cannot be bound.
    bool init();
    // Stops the listener, sends the offline message on every card, stops every sender
    // and empties the registry of remote servers.
    void unInit();
    bool dealLocalNetCardOnline(const LocalNetCardInfo &card);
    bool dealLocalNetCardOffline(const std::string &localIp);
    void send_currentLocalChangedDeviceList(const INTER_ST::DeviceDataMap &changed);
    void send_localServerSurvivalInfo();
    void send_reconnectSingleDevice(const std::string &deviceKey, const std::string &remoteIp,
                                    const int &remoteInterVersion);

    // Receive entries: a sender's socket and the listener's.
    void recv_remoteServerData_CallBack(const std::string &data, const boost::asio::ip::udp::endpoint &from,
                                        std::weak_ptr<LocalServerInfoSender> sender);
    void recv_remoteServerData_CallBack_Recv(const std::string &data, const boost::asio::ip::udp::endpoint &from,
                                             std::weak_ptr<RemoteServerInfoRecipient> listener);

    bool sendLocalServerOnline(const std::string &localIp, const std::string &targetIp);
    bool sendLocalServerOffline();
    void sendLocalDeviceChangedInfo(const INTER_ST::DevicePortData &port, const std::string &targetIp);
    int sendReconnectSingleDeviceResponse(const std::string &serverKey, const std::string &deviceKey,
                                          const int32_t &status, const std::string &localIp,
                                          const std::string &remoteIp);

    // Current packets.
    int encodePackageHead(std::vector<uint8_t> &out, const uint16_t &type);
    int encodePackageTail(std::vector<uint8_t> &out);
    int encodeZelServerInfo(std::string &out, const std::string &localIp);
    int encodeDevice(std::string &out, const INTER_ST::DevicePortData &port);
    int decodeZelServerInfo(const std::string &body, INTER_ST::ZelServerInfo &info);
    int decodeDevice(const std::string &body, INTER_ST::DevicePortData &port);
    int encodeZelServerOnline(std::vector<uint8_t> &out, const std::string &localIp);
    int encodeZelServerOffline(std::vector<uint8_t> &out);
    int encodeZelServerSurvive(std::vector<uint8_t> &out, const std::string &localIp);
    int encodeDeviceOnline(std::vector<uint8_t> &out, const INTER_ST::DevicePortData &port);
    int encodeDeviceOffline(std::vector<uint8_t> &out, const INTER_ST::DevicePortData &port);
    int encodeDeviceChanged(std::vector<uint8_t> &out, const INTER_ST::DevicePortData &port);
    int encodeReconnectSingleDeviceRequest(std::vector<uint8_t> &out, const std::string &deviceKey);
    int encodeReconnectSingleDeviceResponse(std::vector<uint8_t> &out, const std::string &serverKey,
                                            const std::string &deviceKey, const int32_t &status);

    // Older form.
    int packageZelDeviceData(std::string &out, const INTER_ST::DeviceDataMap &devices, const UdpDataInfo &info,
                             em_RemoteServerCmdType command, const std::string &localIp);

    // Handlers of the current packets, 0 on success.
    int decodeZelServerOnline(const std::string &body, const INTER_ST::ZelServerInfo &localInfo,
                              const std::string &remoteIp);
    int decodeZelServerOffline(const std::string &body, const INTER_ST::ZelServerInfo &localInfo,
                               const std::string &remoteIp);
    int decodeZelServerSurvive(const std::string &body, const INTER_ST::ZelServerInfo &localInfo,
                               const std::string &remoteIp);
    int decodeDeviceOnline(const std::string &body, const INTER_ST::ZelServerInfo &localInfo,
                           const std::string &remoteIp);
    int decodeDeviceOffline(const std::string &body, const INTER_ST::ZelServerInfo &localInfo,
                            const std::string &remoteIp);
    int decodeDeviceChanged(const std::string &body, const INTER_ST::ZelServerInfo &localInfo,
                            const std::string &remoteIp);
    int decodeReconnectSingleDeviceRequest(const std::string &body, const INTER_ST::ZelServerInfo &localInfo,
                                           const std::string &remoteIp);
    int decodeReconnectSingleDeviceResponse(const std::string &body, const INTER_ST::ZelServerInfo &localInfo,
                                            const std::string &remoteIp);
    int addNewRemoteServerInfo(INTER_ST::ZelServerInfo &remote, const std::string &remoteIp,
                               const INTER_ST::ZelServerInfo &localInfo, std::string &localIp);
    int findLocalIpAddressByRemoteServerInfo(const INTER_ST::ZelServerInfo &remote, const std::string &remoteIp,
                                             const INTER_ST::ZelServerInfo &localInfo, std::string &localIp);

    // The local addresses that have a sender, in the order the cards came online.
    std::vector<std::string> senderAddresses();

private:
    using SenderPtr = std::shared_ptr<LocalServerInfoSender>;

    int encodePacket(std::vector<uint8_t> &out, HLHTPacketType type, const std::string &body);
    // Checks and dispatches a current-form datagram (any socket); logs the result.
    void handleCurrentForm(const std::string &data, const std::string &remoteIp,
                           const INTER_ST::ZelServerInfo &localInfo);
    void handleOlderFormOnListener(const std::string &data, const boost::asio::ip::udp::endpoint &from,
                                   const std::shared_ptr<RemoteServerInfoRecipient> &listener,
                                   const INTER_ST::ZelServerInfo &localInfo);
    // Reads a server record and registers it when it faces one of the local cards.
    int readAndRegisterServer(const std::string &body, const INTER_ST::ZelServerInfo &localInfo,
                              const std::string &remoteIp, std::string &localIp);
    // False (logged at debug level) for this server's own key and for a key another
    // address holds; nothing is stored then and the message is to be dropped.
    bool registerRemoteServer(INTER_ST::ZelServerInfo remote, const std::string &remoteIp);
    bool isOwnKeyFromElsewhere(const std::string &serverKey, const std::string &remoteIp) const;
    // Whether the datagram from remoteIp may speak for the registered server of key.
    bool senderOwnsKey(const std::string &serverKey, const std::string &remoteIp, INTER_ST::ZelServerInfo &remote);
    std::shared_ptr<PeerLink_Stub> stub() const;

    std::weak_ptr<PeerLink_Stub> m_stub;
    std::shared_ptr<const PeerLinkConfig> m_config;
    const uint16_t m_port;
    const std::string m_serverKey;
    std::shared_ptr<UdpProtoAnalyze> m_protoAnalyze;

    std::mutex m_sendersMutex;
    std::vector<SenderPtr> m_senders;
    std::shared_ptr<RemoteServerInfoRecipient> m_listener;
};
