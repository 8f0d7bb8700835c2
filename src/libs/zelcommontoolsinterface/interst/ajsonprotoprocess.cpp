/*
 * Turns records into JSON text in two steps. The toJson overloads build an ordered_json tree,
 * nesting the trees of inner records, and writeText then walks that tree recursively and appends
 * to one string. ordered_json keeps keys in the order of insertion, so the order of the
 * assignments in each toJson is the order in the text. The tree is not printed with nlohmann's own
 * dump(), because booleans, doubles and strings follow different rules here.
 */
#include "ajsonprotoprocess.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace INTER_ST {

using nlohmann::ordered_json;

ordered_json toJson(const LocalNetCardDataInfo &record)
{
    ordered_json json = ordered_json::object();
    json["localIP"] = record.localIP;
    json["localIPMask"] = record.localIPMask;
    json["localIPGateway"] = record.localIPGateway;
    return json;
}

// The time of the last broadcast and the address the record came from are not written, so a reader
// cannot get them from this text.
ordered_json toJson(const ZelServerInfo &record)
{
    ordered_json json = ordered_json::object();
    json["interVersion"] = record.interVersion;
    json["externalServerVersion"] = record.externalServerVersion;
    // Made an array before the loop, so that an empty list is written as []; without this line the
    // key would be missing. The other lists here are started in the same way.
    json["ipAddresses"] = ordered_json::array();
    for (const std::string &address : record.ipAddresses)
        json["ipAddresses"].push_back(address);
    json["hostName"] = record.hostName;
    json["serverKey"] = record.serverKey;
    json["isConnectDeviceOfRemoteZelServer"] = record.isConnectDeviceOfRemoteZelServer;
    json["netCards"] = ordered_json::array();
    for (const LocalNetCardDataInfo &card : record.netCards)
        json["netCards"].push_back(toJson(card));
    return json;
}

ordered_json toJson(const ST_LanAdditionalInfo &record)
{
    ordered_json json = ordered_json::object();
    json["communicationIp"] = record.communicationIp;
    json["communicationPort"] = record.communicationPort;
    json["subnetMask"] = record.subnetMask;
    json["netGateway"] = record.netGateway;
    json["localNetCardIp"] = record.localNetCardIp;
    json["deviceNetCardInterfaceName"] = record.deviceNetCardInterfaceName;
    return json;
}

ordered_json toJson(const ST_UsbAdditionalInfo &record)
{
    ordered_json json = ordered_json::object();
    json["usbCommunicationName"] = record.usbCommunicationName;
    return json;
}

ordered_json toJson(const ST_ComAdditionalInfo &record)
{
    ordered_json json = ordered_json::object();
    json["comName"] = record.comName;
    json["baudRate"] = record.baudRate;
    return json;
}

ordered_json toJson(const ST_IPCAdditionalInfo &record)
{
    ordered_json json = ordered_json::object();
    json["communicationIp"] = record.communicationIp;
    json["communicationPort"] = record.communicationPort;
    return json;
}

// All four link-specific parts are written whatever linkType says, the unused ones with their
// default values. validFlag and cascadeIndex are left out.
ordered_json toJson(const CascadeData &record)
{
    ordered_json json = ordered_json::object();
    json["linkPortDesc"] = record.linkPortDesc;
    json["cascadeDeviceKey"] = record.cascadeDeviceKey;
    json["moduleId"] = record.moduleId;
    json["firstSenderSN"] = record.firstSenderSN;
    json["maxHugePacketLen"] = record.maxHugePacketLen;
    json["deviceProductName"] = record.deviceProductName;
    json["communicationProtocol"] = record.communicationProtocol;
    json["deviceMacAddr"] = record.deviceMacAddr;
    // Link types travel as their numbers, so changing the value of an enumerator changes the
    // exchanged text.
    json["linkType"] = static_cast<int32_t>(record.linkType);
    json["lanAdditional"] = toJson(record.lanAdditional);
    json["usbAdditional"] = toJson(record.usbAdditional);
    json["comAdditional"] = toJson(record.comAdditional);
    json["ipcAdditional"] = toJson(record.ipcAdditional);
    return json;
}

// Only the server's key goes out with a link: serverInfo, devChangeType and receiveLocalIp are not
// part of the text.
ordered_json toJson(const DevicePortData &record)
{
    ordered_json json = ordered_json::object();
    json["deviceKey"] = record.deviceKey;
    json["linkPortDesc"] = record.linkPortDesc;
    json["linkType"] = static_cast<int32_t>(record.linkType);
    json["serverKey"] = record.serverKey;
    json["cascadeDatas"] = ordered_json::array();
    for (const CascadeData &cascade : record.cascadeDatas)
        json["cascadeDatas"].push_back(toJson(cascade));
    return json;
}

} // namespace INTER_ST

namespace {

void writeString(std::string &out, const std::string &text)
{
    out += '"';
    // A text ends at its first NUL, as the peers' readers expect.
    const std::size_t length = std::strlen(text.c_str());
    for (std::size_t i = 0; i < length; ++i) {
        // Unsigned, because where char is signed a byte such as 0xC3 would be negative, pass the
        // test for c < 0x20 and be escaped. As it is, UTF-8 text is copied byte by byte.
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
        case '\b':
            out += "\\b";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\r':
            out += "\\r";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u00%02X", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

void writeDouble(std::string &out, double value)
{
    // Not representable in JSON; written as 0 so that peers can still read the record.
    if (!std::isfinite(value)) {
        out += '0';
        return;
    }
    char text[128];
    // 62 digits show the stored binary value rather than the shortest text that reads back the
    // same: 0.5 gives "0.5", but 0.1 gives a long run beginning 0.1000000000000000055. %g drops
    // trailing zeros, so 2.0 gives "2". With sign, point, leading zeros and exponent the text
    // stays well under 128 characters.
    std::snprintf(text, sizeof text, "%.62g", value);
    std::string number(text);
    if (!number.empty() && number.back() == '.')
        number.pop_back();
    out += number;
}

// Appends the text of one value and calls itself for the members of objects and arrays, so the
// depth of the calls is the nesting of the value. No spaces or line breaks are added:
// {"a":[true,2]} comes out as {"a":[1,2]}.
void writeValue(std::string &out, const nlohmann::ordered_json &value)
{
    switch (value.type()) {
    case nlohmann::json::value_t::object: {
        out += '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first)
                out += ',';
            first = false;
            writeString(out, it.key());
            out += ':';
            writeValue(out, it.value());
        }
        out += '}';
        break;
    }
    case nlohmann::json::value_t::array: {
        out += '[';
        bool first = true;
        for (const auto &element : value) {
            if (!first)
                out += ',';
            first = false;
            writeValue(out, element);
        }
        out += ']';
        break;
    }
    case nlohmann::json::value_t::string:
        writeString(out, value.get_ref<const std::string &>());
        break;
    case nlohmann::json::value_t::boolean:
        // A reader gets a number here and cannot tell a boolean from an integer by the text alone.
        out += value.get<bool>() ? '1' : '0';
        break;
    case nlohmann::json::value_t::number_integer:
        out += std::to_string(value.get<int64_t>());
        break;
    // Kept apart from signed numbers, so that values above the int64_t maximum do not turn
    // negative.
    case nlohmann::json::value_t::number_unsigned:
        out += std::to_string(value.get<uint64_t>());
        break;
    case nlohmann::json::value_t::number_float:
        writeDouble(out, value.get<double>());
        break;
    default:
        out += "null";
        break;
    }
}

} // namespace

std::string AjsonProtoProcess::writeText(const nlohmann::ordered_json &value)
{
    std::string out;
    out.reserve(1024);
    writeValue(out, value);
    return out;
}
