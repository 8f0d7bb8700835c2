// The notifier's builders and readers of the current packets, and the builder of the
// older form.
#include "hlhtnotifiertool.h"

#include "ajsonprotoprocess.h"
#include "internal/ajsonbodies.h"
#include "internal/logexcerpt.h"
#include "peerlinkconfig.h"
#include "serverrecordtext.h"
#include "zellog.h"

int HLHTNotifierTool::encodePackageHead(std::vector<uint8_t> &out, const uint16_t &type)
{
    try {
        out.clear();
        out.push_back(HLHTPacket::kHead0);
        out.push_back(HLHTPacket::kHead1);
        out.push_back(static_cast<uint8_t>(type >> 8));
        out.push_back(static_cast<uint8_t>(type & 0xFF));
        out.push_back(static_cast<uint8_t>(HLHTPacket::kFormVersion >> 8));
        out.push_back(static_cast<uint8_t>(HLHTPacket::kFormVersion & 0xFF));
        return kOk;
    } catch (const std::exception &e) {
        ZEL_LOG_ERROR("broadcast package head encode failed! %s", e.what());
        return kHeadFailed;
    }
}

int HLHTNotifierTool::encodePackageTail(std::vector<uint8_t> &out)
{
    if (out.size() < HLHTPacket::kHeadSize + 1)
        return kTailWithoutBody;
    const uint32_t sum = HLHTPacket::bodySum(out.data() + HLHTPacket::kHeadSize, out.size() - HLHTPacket::kHeadSize);
    out.push_back(static_cast<uint8_t>(sum >> 24));
    out.push_back(static_cast<uint8_t>(sum >> 16));
    out.push_back(static_cast<uint8_t>(sum >> 8));
    out.push_back(static_cast<uint8_t>(sum));
    return kOk;
}

int HLHTNotifierTool::encodePacket(std::vector<uint8_t> &out, HLHTPacketType type, const std::string &body)
{
    int result = encodePackageHead(out, type);
    if (result != kOk) {
        ZEL_LOG_ERROR("encodePackageHead failed !!! result is : %d.", result);
        return result;
    }
    out.insert(out.end(), body.begin(), body.end());
    result = encodePackageTail(out);
    if (result != kOk)
        ZEL_LOG_ERROR("encodePackageTail failed !!! result is : %d.", result);
    return result;
}

int HLHTNotifierTool::encodeZelServerInfo(std::string &out, const std::string &localIp)
{
    try {
        INTER_ST::ZelServerInfo info;
        m_config->fillLocalServerInfo(info, localIp);
        if (!INTER_ST::isCompleteServerRecord(info)) {
            ZEL_LOG_ERROR("get zelserver info error! %s", info.get_MemberVariableString().c_str());
            return kIncompleteServerInfo;
        }
        std::string error;
        AjsonProtoProcess().encode(out, info, error);
        return kOk;
    } catch (const std::exception &e) {
        ZEL_LOG_ERROR("broadcast payload data encode failed! %s", e.what());
        return kServerInfoUnwritable;
    }
}

int HLHTNotifierTool::encodeDevice(std::string &out, const INTER_ST::DevicePortData &port)
{
    try {
        std::string error;
        AjsonProtoProcess().encode(out, port, error);
        return kOk;
    } catch (const std::exception &e) {
        ZEL_LOG_ERROR("broadcast payload data encode failed! %s", e.what());
        return kDeviceUnwritable;
    }
}

int HLHTNotifierTool::decodeZelServerInfo(const std::string &body, INTER_ST::ZelServerInfo &info)
{
    std::string error;
    if (!AjsonProtoProcess().decode(body, info, error)) {
        ZEL_LOG_ERROR("Decode ZelServer info failed! %s\n%s\n", PeerLinkLog::excerpt(body).c_str(), error.c_str());
        return kServerInfoUnreadable;
    }
    return kOk;
}

int HLHTNotifierTool::decodeDevice(const std::string &body, INTER_ST::DevicePortData &port)
{
    std::string error;
    if (!AjsonProtoProcess().decode(body, port, error)) {
        ZEL_LOG_ERROR("Decode Device info failed! %s", error.c_str());
        return kDeviceUnreadable;
    }
    return kOk;
}

int HLHTNotifierTool::encodeZelServerOnline(std::vector<uint8_t> &out, const std::string &localIp)
{
    std::string body;
    const int result = encodeZelServerInfo(body, localIp);
    if (result != kOk) {
        ZEL_LOG_ERROR("encodeZelServerInfo failed !!! result is : %d.", result);
        return result;
    }
    return encodePacket(out, ZelServerOnline, body);
}

int HLHTNotifierTool::encodeZelServerSurvive(std::vector<uint8_t> &out, const std::string &localIp)
{
    std::string body;
    const int result = encodeZelServerInfo(body, localIp);
    if (result != kOk) {
        ZEL_LOG_ERROR("encodeZelServerInfo failed !!! result is : %d.", result);
        return result;
    }
    return encodePacket(out, ZelServerSurvive, body);
}

int HLHTNotifierTool::encodeZelServerOffline(std::vector<uint8_t> &out)
{
    std::string body;
    try {
        std::string error;
        AjsonProtoProcess().encode(body, s_ZelServerOffline{m_serverKey}, error);
    } catch (const std::exception &e) {
        ZEL_LOG_ERROR("broadcast payload data encode failed! %s", e.what());
        return kOfflineUnwritable;
    }
    return encodePacket(out, ZelServerOffline, body);
}

int HLHTNotifierTool::encodeDeviceOnline(std::vector<uint8_t> &out, const INTER_ST::DevicePortData &port)
{
    std::string body;
    const int result = encodeDevice(body, port);
    if (result != kOk) {
        ZEL_LOG_ERROR("encodeDevice failed !!! result is : %d.", result);
        return result;
    }
    return encodePacket(out, DeviceOnline, body);
}

int HLHTNotifierTool::encodeDeviceChanged(std::vector<uint8_t> &out, const INTER_ST::DevicePortData &port)
{
    std::string body;
    const int result = encodeDevice(body, port);
    if (result != kOk) {
        ZEL_LOG_ERROR("encodeDevice failed !!! result is : %d.", result);
        return result;
    }
    return encodePacket(out, DeviceChanged, body);
}

int HLHTNotifierTool::encodeDeviceOffline(std::vector<uint8_t> &out, const INTER_ST::DevicePortData &port)
{
    std::string body;
    try {
        std::string error;
        AjsonProtoProcess().encode(body, s_DeviceOffline{port.serverKey, port.deviceKey}, error);
    } catch (const std::exception &e) {
        ZEL_LOG_ERROR("broadcast payload data encode failed! %s", e.what());
        return kOfflineUnwritable;
    }
    return encodePacket(out, DeviceOffline, body);
}

int HLHTNotifierTool::encodeReconnectSingleDeviceRequest(std::vector<uint8_t> &out, const std::string &deviceKey)
{
    std::string body;
    try {
        std::string error;
        AjsonProtoProcess().encode(body, s_ReconnectSingleDeviceRequest{m_serverKey, deviceKey}, error);
    } catch (const std::exception &e) {
        ZEL_LOG_ERROR("Encode ReconnectSingleDeviceRequest package failed! %s", e.what());
        return kRequestUnwritable;
    }
    return encodePacket(out, ReconnectSingleDeviceRequest, body);
}

int HLHTNotifierTool::encodeReconnectSingleDeviceResponse(std::vector<uint8_t> &out, const std::string &serverKey,
                                                          const std::string &deviceKey, const int32_t &status)
{
    std::string body;
    try {
        std::string error;
        AjsonProtoProcess().encode(body, s_ReconnectSingleDeviceResponse{serverKey, deviceKey, status}, error);
    } catch (const std::exception &e) {
        ZEL_LOG_ERROR("Encode ReconnectSingleDeviceResponse package failed! %s", e.what());
        return kResponseUnwritable;
    }
    return encodePacket(out, ReconnectSingleDeviceResponse, body);
}

int HLHTNotifierTool::packageZelDeviceData(std::string &out, const INTER_ST::DeviceDataMap &devices,
                                           const UdpDataInfo &info, em_RemoteServerCmdType command,
                                           const std::string &localIp)
{
    ZelDeviceData record;
    m_config->fillLocalServerInfo(record.m_serverInfo, localIp);
    if (!INTER_ST::isCompleteServerRecord(record.m_serverInfo)) {
        ZEL_LOG_ERROR("get zelserver info error! %s", record.m_serverInfo.get_MemberVariableString().c_str());
        return kIncompleteServerInfo;
    }
    record.m_devMap = devices;
    record.m_udpDataInfo = info;
    record.m_remoteServerCmdType = command;
    return m_protoAnalyze->serialize_DeviceListData(record, out);
}
