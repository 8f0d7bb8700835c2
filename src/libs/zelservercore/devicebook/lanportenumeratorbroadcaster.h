#pragma once

#include "zelservercore_global.h"

#include "localnetcardinfo.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <thread>

// The discovery of one local network card: a UDP socket bound to the card's address
// that sends the discovery datagram to the card's subnet and takes each device that
// answers as a LAN link port "<device ip>:<device port>".
// Owned by the LAN enumerator through shared pointers; init/unInit/sendUdpData come
// from the enumerator's threads, the receive thread reports new ports. Never
// re-initialised: a card gets a new broadcaster instead.
class ZELSERVERCORE_EXPORT LanPortEnumeratorBroadcaster
{
public:
    static constexpr const char *kRequestText = "rqKemTa:";
    static constexpr const char *kReplyText = "rpKemTa:";
    // Received bytes are kept in a buffer of this size, always zero-terminated.
    static constexpr std::size_t kReceiveBufferSize = 128;
    static constexpr int kMaxExtraBindPorts = 500;

    explicit LanPortEnumeratorBroadcaster(const LocalNetCardInfo &card);
    ~LanPortEnumeratorBroadcaster();
    LanPortEnumeratorBroadcaster(const LanPortEnumeratorBroadcaster &) = delete;
    LanPortEnumeratorBroadcaster &operator=(const LanPortEnumeratorBroadcaster &) = delete;

    bool init();
    bool unInit();
    bool sendUdpData(const char *data, std::size_t length);
    void addLanDevice(const std::string &port);
    void removeLocalNetworkCardPortList();
    bool isExist(const std::string &port);
    void earsePort(const std::string &port);
    std::size_t getPortListSize();
    void clearPortList();
    std::string getPortListString();
    std::string getNetCardIp() const { return m_strNetCardIp; }
    uint16_t boundPort() const { return m_boundPort; }

    static bool isOrinDeviceUdpRsp(const char *text);
    // The directed broadcast address of a card's subnet (ip OR NOT mask); empty when
    // either text is not an IPv4 address.
    static std::string broadcastAddress(const std::string &ip, const std::string &mask);
    // Whether a received datagram names a device: its text holds the reply marker, the
    // sender is a usable address, and it lies in the card's own subnet.
    static bool isDeviceReply(const char *bytes, std::size_t length, const std::string &senderIp,
                              const std::string &cardIp, const std::string &mask);
    // Where discovery datagrams go instead of the subnet broadcast (tests on loopback);
    // empty restores the broadcast.
    static void setDestinationOverride(const std::string &ip);

private:
    int initLocalSocket();
    void closeLocalSocket();
    void recvUdpData();

    std::string m_strNetCardIp;
    std::string m_strMask;
    std::string m_strGateway;
    std::atomic<int> m_socket{-1};
    std::atomic<uint16_t> m_boundPort{0};
    std::mutex m_listMutex;
    std::set<std::string> m_devIpList;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
