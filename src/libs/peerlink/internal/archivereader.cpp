#include "archivereader.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace PeerLinkArchive {
namespace {

struct Fault : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Every class whose tracking flag and version the archive carries once, before its
// first object.
enum ClassId {
    ClassDeviceData,
    ClassServerInfo,
    ClassStringVector,
    ClassCardVector,
    ClassCard,
    ClassDeviceMap,
    ClassDevicePair,
    ClassDevicePort,
    ClassCascadeVector,
    ClassCascade,
    ClassLan,
    ClassUsb,
    ClassCom,
    ClassIpc,
    ClassUdpDataInfo,
    ClassCount
};

// The newest class version this reader knows: the records are at 206, the standard
// containers at Boost's own 0. A newer one may carry members read here as something
// else, so it is refused as Boost's own reader refuses it.
constexpr uint32_t kRecordVersion = 206;
constexpr uint32_t kContainerVersion = 0;

uint32_t newestVersion(ClassId id)
{
    switch (id) {
    case ClassStringVector:
    case ClassCardVector:
    case ClassDeviceMap:
    case ClassDevicePair:
    case ClassCascadeVector:
        return kContainerVersion;
    default:
        return kRecordVersion;
    }
}

class Reader
{
public:
    explicit Reader(const std::string &text) : m_text(text) {}

    void header()
    {
        if (string() != "serialization::archive")
            throw Fault("not an archive");
        const uint64_t version = unsignedNumber(std::numeric_limits<uint16_t>::max());
        if (version < kOldestLibraryVersion || version > kNewestLibraryVersion)
            throw Fault("unreadable library version " + std::to_string(version));
    }

    void deviceData(ZelDeviceData &record)
    {
        classInfo(ClassDeviceData);
        serverInfo(record.m_serverInfo);
        classInfo(ClassDeviceMap);
        const uint64_t devices = count();
        itemVersion();
        for (uint64_t i = 0; i < devices; ++i) {
            classInfo(ClassDevicePair);
            std::string key = string();
            INTER_ST::DevicePortData port;
            devicePort(port);
            // As Boost's own reader: the first of two equal keys stays.
            record.m_devMap.emplace(std::move(key), std::move(port));
        }
        record.m_remoteServerCmdType = static_cast<em_RemoteServerCmdType>(signedNumber<int32_t>());
        classInfo(ClassUdpDataInfo);
        record.m_udpDataInfo.deviceKey = string();
        record.m_udpDataInfo.requestResultType = signedNumber<int8_t>();
    }

private:
    void serverInfo(INTER_ST::ZelServerInfo &record)
    {
        classInfo(ClassServerInfo);
        record.interVersion = signedNumber<int32_t>();
        record.externalServerVersion = string();
        classInfo(ClassStringVector);
        const uint64_t addresses = count();
        itemVersion();
        for (uint64_t i = 0; i < addresses; ++i)
            record.ipAddresses.push_back(string());
        record.hostName = string();
        record.lastRemoteServerBroadcastTime = unsignedNumber(std::numeric_limits<uint64_t>::max());
        record.serverKey = string();
        record.isConnectDeviceOfRemoteZelServer = unsignedNumber(1) != 0;
        classInfo(ClassCardVector);
        const uint64_t cards = count();
        itemVersion();
        for (uint64_t i = 0; i < cards; ++i) {
            classInfo(ClassCard);
            INTER_ST::LocalNetCardDataInfo card;
            card.localIP = string();
            card.localIPMask = string();
            card.localIPGateway = string();
            record.netCards.push_back(std::move(card));
        }
    }

    void devicePort(INTER_ST::DevicePortData &record)
    {
        classInfo(ClassDevicePort);
        serverInfo(record.serverInfo);
        record.devChangeType = signedNumber<int32_t>();
        record.deviceKey = string();
        record.linkPortDesc = string();
        record.linkType = static_cast<INTER_ST::emLinkType>(signedNumber<int32_t>());
        classInfo(ClassCascadeVector);
        const uint64_t cascades = count();
        itemVersion();
        for (uint64_t i = 0; i < cascades; ++i) {
            INTER_ST::CascadeData cascade;
            cascadeData(cascade);
            record.cascadeDatas.push_back(std::move(cascade));
        }
        record.receiveLocalIp = string();
    }

    void cascadeData(INTER_ST::CascadeData &record)
    {
        classInfo(ClassCascade);
        record.linkPortDesc = string();
        record.cascadeDeviceKey = string();
        record.moduleId = static_cast<uint16_t>(unsignedNumber(std::numeric_limits<uint16_t>::max()));
        record.firstSenderSN = string();
        record.maxHugePacketLen = static_cast<uint16_t>(unsignedNumber(std::numeric_limits<uint16_t>::max()));
        record.deviceProductName = string();
        record.communicationProtocol = real();
        record.deviceMacAddr = string();
        record.linkType = static_cast<INTER_ST::emLinkType>(signedNumber<int32_t>());
        classInfo(ClassLan);
        record.lanAdditional.communicationIp = string();
        record.lanAdditional.communicationPort =
            static_cast<uint16_t>(unsignedNumber(std::numeric_limits<uint16_t>::max()));
        record.lanAdditional.subnetMask = string();
        record.lanAdditional.netGateway = string();
        record.lanAdditional.localNetCardIp = string();
        classInfo(ClassUsb);
        record.usbAdditional.usbCommunicationName = string();
        classInfo(ClassCom);
        record.comAdditional.comName = string();
        record.comAdditional.baudRate = signedNumber<int32_t>();
        classInfo(ClassIpc);
        record.ipcAdditional.communicationIp = string();
        record.ipcAdditional.communicationPort =
            static_cast<uint16_t>(unsignedNumber(std::numeric_limits<uint16_t>::max()));
    }

    void classInfo(ClassId id)
    {
        if (m_seen[id])
            return;
        m_seen[id] = true;
        if (unsignedNumber(1) != 0)
            throw Fault("tracked objects are not read");
        const uint64_t version = unsignedNumber(std::numeric_limits<uint32_t>::max());
        if (version > newestVersion(id))
            throw Fault("unsupported class version " + std::to_string(version));
    }

    // A collection's element count; every element takes at least one byte of text.
    uint64_t count()
    {
        const uint64_t n = unsignedNumber(std::numeric_limits<uint64_t>::max());
        if (n > remaining())
            throw Fault("count " + std::to_string(n) + " beyond the text");
        return n;
    }

    void itemVersion() { unsignedNumber(std::numeric_limits<uint32_t>::max()); }

    std::string string()
    {
        const uint64_t length = unsignedNumber(std::numeric_limits<uint64_t>::max());
        // One delimiter between the length and the characters.
        if (m_pos >= m_text.size())
            throw Fault("truncated text");
        ++m_pos;
        if (length > remaining())
            throw Fault("string length " + std::to_string(length) + " beyond the text");
        std::string value = m_text.substr(m_pos, static_cast<std::size_t>(length));
        m_pos += static_cast<std::size_t>(length);
        return value;
    }

    template <typename Int>
    Int signedNumber()
    {
        std::string text = token();
        bool negative = false;
        std::size_t start = 0;
        if (!text.empty() && text[0] == '-') {
            negative = true;
            start = 1;
        }
        const uint64_t magnitude = digits(text, start);
        const uint64_t limit = negative ? uint64_t(std::numeric_limits<Int>::max()) + 1
                                        : uint64_t(std::numeric_limits<Int>::max());
        if (magnitude > limit)
            throw Fault("number out of range: " + text);
        if (negative)
            return static_cast<Int>(-static_cast<int64_t>(magnitude - 1) - 1);
        return static_cast<Int>(magnitude);
    }

    uint64_t unsignedNumber(uint64_t max)
    {
        const std::string text = token();
        const uint64_t value = digits(text, 0);
        if (value > max)
            throw Fault("number out of range: " + text);
        return value;
    }

    double real()
    {
        const std::string text = token();
        char *end = nullptr;
        errno = 0;
        const double value = std::strtod(text.c_str(), &end);
        if (end != text.c_str() + text.size())
            throw Fault("not a number: " + text);
        return value;
    }

    static uint64_t digits(const std::string &text, std::size_t start)
    {
        if (start >= text.size())
            throw Fault("number expected");
        uint64_t value = 0;
        for (std::size_t i = start; i < text.size(); ++i) {
            const char c = text[i];
            if (c < '0' || c > '9')
                throw Fault("number expected: " + text.substr(0, 32));
            const uint64_t digit = static_cast<uint64_t>(c - '0');
            if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10)
                throw Fault("number too long");
            value = value * 10 + digit;
        }
        return value;
    }

    // The next run of non-blank characters; numbers are never longer than 32.
    std::string token()
    {
        while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
            ++m_pos;
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && !isBlank(m_text[m_pos]) && m_pos - start <= 32)
            ++m_pos;
        if (m_pos == start)
            throw Fault("truncated text");
        return m_text.substr(start, m_pos - start);
    }

    static bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

    uint64_t remaining() const { return m_text.size() - m_pos; }

    const std::string &m_text;
    std::size_t m_pos = 0;
    std::array<bool, ClassCount> m_seen{};
};

} // namespace

bool readDeviceData(const std::string &text, ZelDeviceData &record, std::string &error)
{
    try {
        Reader reader(text);
        reader.header();
        reader.deviceData(record);
        return true;
    } catch (const std::exception &e) {
        error = e.what();
        return false;
    }
}

} // namespace PeerLinkArchive
