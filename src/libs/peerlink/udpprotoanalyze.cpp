/*
 * Turns a ZelDeviceData into the older text form and back. Writing sends the record through a
 * Boost text archive, which descends through the serialize() templates from the message to its
 * server record, device map and reconnect details, and then replaces the library version in the
 * finished text. Reading does not use these templates but calls PeerLinkArchive::readDeviceData.
 * The field order is therefore known in two places, and a change to a template must be matched by
 * that reader and by the servers receiving the text.
 */
#include "udpprotoanalyze.h"

#include "internal/archivereader.h"
#include "zellog.h"

#include <boost/archive/text_oarchive.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/utility.hpp>
#include <boost/serialization/vector.hpp>
#include <boost/serialization/version.hpp>

#include <sstream>
#include <stdexcept>

// Member order and types are the older form's; enumerations travel as 32-bit numbers.
namespace boost {
namespace serialization {

// The text holds values without member names, so the order of the & chain is the format itself.
// Swapping two strings would still write without an error, but the receiver would put them in the
// wrong fields.
template <class Archive>
void serialize(Archive &ar, INTER_ST::LocalNetCardDataInfo &record, const unsigned int)
{
    ar &record.localIP &record.localIPMask &record.localIPGateway;
}

// remoteNetCardIp is not in the chain and so does not travel; the registry sets it from the
// address passed along with the record.
template <class Archive>
void serialize(Archive &ar, INTER_ST::ZelServerInfo &record, const unsigned int)
{
    ar &record.interVersion &record.externalServerVersion &record.ipAddresses &record.hostName
        &record.lastRemoteServerBroadcastTime &record.serverKey &record.isConnectDeviceOfRemoteZelServer
            &record.netCards;
}

template <class Archive>
void serialize(Archive &ar, INTER_ST::ST_LanAdditionalInfo &record, const unsigned int)
{
    ar &record.communicationIp &record.communicationPort &record.subnetMask &record.netGateway
        &record.localNetCardIp;
}

template <class Archive>
void serialize(Archive &ar, INTER_ST::ST_UsbAdditionalInfo &record, const unsigned int)
{
    ar &record.usbCommunicationName;
}

template <class Archive>
void serialize(Archive &ar, INTER_ST::ST_ComAdditionalInfo &record, const unsigned int)
{
    ar &record.comName &record.baudRate;
}

template <class Archive>
void serialize(Archive &ar, INTER_ST::ST_IPCAdditionalInfo &record, const unsigned int)
{
    ar &record.communicationIp &record.communicationPort;
}

template <class Archive>
void serialize(Archive &ar, INTER_ST::CascadeData &record, const unsigned int)
{
    // The archive gets this local copy and nothing assigns it back to the record, so the template
    // suits writing only.
    int32_t linkType = static_cast<int32_t>(record.linkType);
    ar &record.linkPortDesc &record.cascadeDeviceKey &record.moduleId &record.firstSenderSN
        &record.maxHugePacketLen &record.deviceProductName &record.communicationProtocol &record.deviceMacAddr
            &linkType &record.lanAdditional &record.usbAdditional &record.comAdditional &record.ipcAdditional;
}

template <class Archive>
void serialize(Archive &ar, INTER_ST::DevicePortData &record, const unsigned int)
{
    int32_t linkType = static_cast<int32_t>(record.linkType);
    // A device port carries a server record of its own, besides the one at the head of the
    // message.
    ar &record.serverInfo &record.devChangeType &record.deviceKey &record.linkPortDesc &linkType
        &record.cascadeDatas &record.receiveLocalIp;
}

template <class Archive>
void serialize(Archive &ar, UdpDataInfo &record, const unsigned int)
{
    ar &record.deviceKey &record.requestResultType;
}

template <class Archive>
void serialize(Archive &ar, ZelDeviceData &record, const unsigned int)
{
    // server_updateData, for example, is written as 3.
    int32_t command = static_cast<int32_t>(record.m_remoteServerCmdType);
    ar &record.m_serverInfo &record.m_devMap &command &record.m_udpDataInfo;
}

} // namespace serialization
} // namespace boost

// These must stand before the archive code below instantiates the templates. A new record type
// needs its own line, because Boost gives a type without one the class version 0.
BOOST_CLASS_VERSION(INTER_ST::LocalNetCardDataInfo, UdpProtoAnalyze::kRecordClassVersion)
BOOST_CLASS_VERSION(INTER_ST::ZelServerInfo, UdpProtoAnalyze::kRecordClassVersion)
BOOST_CLASS_VERSION(INTER_ST::ST_LanAdditionalInfo, UdpProtoAnalyze::kRecordClassVersion)
BOOST_CLASS_VERSION(INTER_ST::ST_UsbAdditionalInfo, UdpProtoAnalyze::kRecordClassVersion)
BOOST_CLASS_VERSION(INTER_ST::ST_ComAdditionalInfo, UdpProtoAnalyze::kRecordClassVersion)
BOOST_CLASS_VERSION(INTER_ST::ST_IPCAdditionalInfo, UdpProtoAnalyze::kRecordClassVersion)
BOOST_CLASS_VERSION(INTER_ST::CascadeData, UdpProtoAnalyze::kRecordClassVersion)
BOOST_CLASS_VERSION(INTER_ST::DevicePortData, UdpProtoAnalyze::kRecordClassVersion)
BOOST_CLASS_VERSION(UdpDataInfo, UdpProtoAnalyze::kRecordClassVersion)
BOOST_CLASS_VERSION(ZelDeviceData, UdpProtoAnalyze::kRecordClassVersion)

namespace {

// Boost writes its own library version into the header; servers of the older form
// refuse an archive newer than theirs. For the strings, numbers, vectors and maps
// written here the body does not depend on the library version (readers treat only
// versions up to 7 differently), so only the number in the header changes.
std::string withOlderLibraryVersion(const std::string &text)
{
    // Text archives put a string's length before it: "serialization::archive" has 22 characters.
    // The trailing space belongs to the signature, so the version digits start right after it.
    static const std::string signature = "22 serialization::archive ";
    // A text shorter than the signature compares unequal too, so it is refused here and the scan
    // below starts inside the text or at its end.
    if (text.compare(0, signature.size(), signature) != 0)
        throw std::runtime_error("unexpected archive header");
    // Finds the end of the version digits. In a header ending in "archive 19 " the scan stops at
    // the space after 19; substr(end) keeps that space and all that follows, and only 19 becomes
    // 15.
    std::size_t end = signature.size();
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    if (end == signature.size())
        throw std::runtime_error("archive header without a library version");
    return signature + std::to_string(UdpProtoAnalyze::kArchiveLibraryVersion) + text.substr(end);
}

} // namespace

int UdpProtoAnalyze::serialize_DeviceListData(const ZelDeviceData &record, std::string &out)
{
    try {
        std::ostringstream stream;
        {
            // The inner block destroys the archive before the stream is read, since a Boost
            // archive may complete its output only in its destructor.
            boost::archive::text_oarchive archive(stream);
            archive << record;
        }
        // Assigned only after archiving and the header change have both succeeded; an exception
        // from either leaves out as it was.
        out = withOlderLibraryVersion(stream.str());
        return kResultOk;
    } catch (const std::exception &e) {
        ZEL_LOG_ERROR("ZelDeviceData:%s, errorMsg:%s", record.get_MemberVariableString().c_str(), e.what());
        return kResultFailed;
    }
}

int UdpProtoAnalyze::unserialize_DeviceListData(const std::string &in, ZelDeviceData &record)
{
    std::string error;
    // The reader reports failure by its return value and error text, which is logged here and
    // reduced to the result code for the caller.
    if (!PeerLinkArchive::readDeviceData(in, record, error)) {
        ZEL_LOG_ERROR("error,unserialize_ServerInfo, errorMsg:%s", error.c_str());
        return kResultFailed;
    }
    return kResultOk;
}
