#include "ajsonprotoreader.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

using nlohmann::json;

// A value of the wrong kind or range: the read fails with this text.
struct ReadError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const char *key, const char *expected)
{
    throw ReadError(std::string("key \"") + key + "\": expected " + expected);
}

const json *member(const json &object, const char *key)
{
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void readString(const json &object, const char *key, std::string &out)
{
    if (const json *value = member(object, key)) {
        if (!value->is_string())
            fail(key, "a string");
        out = value->get<std::string>();
    }
}

template <typename Int>
void readInteger(const json &object, const char *key, Int &out)
{
    const json *value = member(object, key);
    if (!value)
        return;
    if (value->is_number_unsigned()) {
        const uint64_t number = value->get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<Int>::max()))
            fail(key, "a number in range");
        out = static_cast<Int>(number);
    } else if (value->is_number_integer()) {
        const int64_t number = value->get<int64_t>();
        if (number < static_cast<int64_t>(std::numeric_limits<Int>::min()) ||
            (number > 0 && static_cast<uint64_t>(number) > static_cast<uint64_t>(std::numeric_limits<Int>::max())))
            fail(key, "a number in range");
        out = static_cast<Int>(number);
    } else {
        fail(key, "an integer");
    }
}

void readLinkType(const json &object, const char *key, INTER_ST::emLinkType &out)
{
    int32_t number = static_cast<int32_t>(out);
    readInteger(object, key, number);
    out = static_cast<INTER_ST::emLinkType>(number);
}

void readBool(const json &object, const char *key, bool &out)
{
    const json *value = member(object, key);
    if (!value)
        return;
    if (value->is_boolean())
        out = value->get<bool>();
    else if (value->is_number_unsigned())
        out = value->get<uint64_t>() != 0;
    else if (value->is_number_integer())
        out = value->get<int64_t>() != 0;
    else if (value->is_number_float())
        out = value->get<double>() != 0.0;
    else
        fail(key, "a boolean");
}

void readDouble(const json &object, const char *key, double &out)
{
    if (const json *value = member(object, key)) {
        if (!value->is_number())
            fail(key, "a number");
        out = value->get<double>();
    }
}

const json *objectMember(const json &object, const char *key)
{
    const json *value = member(object, key);
    if (value && !value->is_object())
        fail(key, "an object");
    return value;
}

const json *arrayMember(const json &object, const char *key)
{
    const json *value = member(object, key);
    if (value && !value->is_array())
        fail(key, "an array");
    return value;
}

void read(const json &object, INTER_ST::LocalNetCardDataInfo &record)
{
    readString(object, "localIP", record.localIP);
    readString(object, "localIPMask", record.localIPMask);
    readString(object, "localIPGateway", record.localIPGateway);
}

void read(const json &object, INTER_ST::ZelServerInfo &record)
{
    readInteger(object, "interVersion", record.interVersion);
    readString(object, "externalServerVersion", record.externalServerVersion);
    if (const json *addresses = arrayMember(object, "ipAddresses")) {
        record.ipAddresses.clear();
        for (const json &address : *addresses) {
            if (!address.is_string())
                fail("ipAddresses", "strings");
            record.ipAddresses.push_back(address.get<std::string>());
        }
    }
    readString(object, "hostName", record.hostName);
    readString(object, "serverKey", record.serverKey);
    readBool(object, "isConnectDeviceOfRemoteZelServer", record.isConnectDeviceOfRemoteZelServer);
    if (const json *cards = arrayMember(object, "netCards")) {
        record.netCards.clear();
        for (const json &card : *cards) {
            if (!card.is_object())
                fail("netCards", "objects");
            INTER_ST::LocalNetCardDataInfo info;
            read(card, info);
            record.netCards.push_back(info);
        }
    }
}

void read(const json &object, INTER_ST::CascadeData &record)
{
    readString(object, "linkPortDesc", record.linkPortDesc);
    readString(object, "cascadeDeviceKey", record.cascadeDeviceKey);
    readInteger(object, "moduleId", record.moduleId);
    readString(object, "firstSenderSN", record.firstSenderSN);
    readInteger(object, "maxHugePacketLen", record.maxHugePacketLen);
    readString(object, "deviceProductName", record.deviceProductName);
    readDouble(object, "communicationProtocol", record.communicationProtocol);
    readString(object, "deviceMacAddr", record.deviceMacAddr);
    readLinkType(object, "linkType", record.linkType);
    if (const json *lan = objectMember(object, "lanAdditional")) {
        readString(*lan, "communicationIp", record.lanAdditional.communicationIp);
        readInteger(*lan, "communicationPort", record.lanAdditional.communicationPort);
        readString(*lan, "subnetMask", record.lanAdditional.subnetMask);
        readString(*lan, "netGateway", record.lanAdditional.netGateway);
        readString(*lan, "localNetCardIp", record.lanAdditional.localNetCardIp);
        readString(*lan, "deviceNetCardInterfaceName", record.lanAdditional.deviceNetCardInterfaceName);
    }
    if (const json *usb = objectMember(object, "usbAdditional"))
        readString(*usb, "usbCommunicationName", record.usbAdditional.usbCommunicationName);
    if (const json *com = objectMember(object, "comAdditional")) {
        readString(*com, "comName", record.comAdditional.comName);
        readInteger(*com, "baudRate", record.comAdditional.baudRate);
    }
    if (const json *ipc = objectMember(object, "ipcAdditional")) {
        readString(*ipc, "communicationIp", record.ipcAdditional.communicationIp);
        readInteger(*ipc, "communicationPort", record.ipcAdditional.communicationPort);
    }
}

void read(const json &object, INTER_ST::DevicePortData &record)
{
    readString(object, "deviceKey", record.deviceKey);
    readString(object, "linkPortDesc", record.linkPortDesc);
    readLinkType(object, "linkType", record.linkType);
    readString(object, "serverKey", record.serverKey);
    if (const json *cascades = arrayMember(object, "cascadeDatas")) {
        record.cascadeDatas.clear();
        for (const json &cascade : *cascades) {
            if (!cascade.is_object())
                fail("cascadeDatas", "objects");
            INTER_ST::CascadeData data;
            read(cascade, data);
            record.cascadeDatas.push_back(data);
        }
    }
}

void read(const json &object, s_ZelServerOffline &record)
{
    readString(object, "serverKey", record.serverKey);
}

void read(const json &object, s_DeviceOffline &record)
{
    readString(object, "serverKey", record.serverKey);
    readString(object, "deviceKey", record.deviceKey);
}

void read(const json &object, s_ReconnectSingleDeviceResponse &record)
{
    readString(object, "serverKey", record.serverKey);
    readString(object, "deviceKey", record.deviceKey);
    readInteger(object, "deviceOnlineStatus", record.deviceOnlineStatus);
}

template <typename Record>
bool decodeText(const std::string &text, Record &record, std::string &error)
{
    if (text.empty()) {
        error = "empty text";
        return false;
    }
    if (text.size() > AjsonProtoReader::kMaxText) {
        error = "text longer than a datagram";
        return false;
    }
    try {
        const json::parser_callback_t limitDepth = [](int depth, json::parse_event_t event, json &) {
            if (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) {
                if (depth >= AjsonProtoReader::kMaxDepth)
                    throw ReadError("nesting too deep");
            }
            return true;
        };
        const json document = json::parse(text, limitDepth);
        if (!document.is_object()) {
            error = "expected an object";
            return false;
        }
        read(document, record);
        return true;
    } catch (const std::exception &e) {
        error = e.what();
        return false;
    }
}

} // namespace

bool AjsonProtoReader::decode(const std::string &text, INTER_ST::ZelServerInfo &record, std::string &error)
{
    return decodeText(text, record, error);
}

bool AjsonProtoReader::decode(const std::string &text, INTER_ST::DevicePortData &record, std::string &error)
{
    return decodeText(text, record, error);
}

bool AjsonProtoReader::decode(const std::string &text, s_ZelServerOffline &record, std::string &error)
{
    return decodeText(text, record, error);
}

bool AjsonProtoReader::decode(const std::string &text, s_DeviceOffline &record, std::string &error)
{
    return decodeText(text, record, error);
}

bool AjsonProtoReader::decode(const std::string &text, s_ReconnectSingleDeviceResponse &record, std::string &error)
{
    return decodeText(text, record, error);
}
