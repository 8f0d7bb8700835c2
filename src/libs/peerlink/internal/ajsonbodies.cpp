#include "ajsonbodies.h"

#include "ajsonprotoreader.h"

nlohmann::ordered_json toJson(const s_ZelServerOffline &record)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["serverKey"] = record.serverKey;
    return json;
}

nlohmann::ordered_json toJson(const s_DeviceOffline &record)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["serverKey"] = record.serverKey;
    json["deviceKey"] = record.deviceKey;
    return json;
}

nlohmann::ordered_json toJson(const s_ReconnectSingleDeviceRequest &record)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["serverKey"] = record.serverKey;
    json["deviceKey"] = record.deviceKey;
    return json;
}

nlohmann::ordered_json toJson(const s_ReconnectSingleDeviceResponse &record)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["serverKey"] = record.serverKey;
    json["deviceKey"] = record.deviceKey;
    json["deviceOnlineStatus"] = record.deviceOnlineStatus;
    return json;
}

bool readJsonText(const std::string &text, s_ZelServerOffline &record, std::string &error)
{
    return AjsonProtoReader().decode(text, record, error);
}

bool readJsonText(const std::string &text, s_DeviceOffline &record, std::string &error)
{
    return AjsonProtoReader().decode(text, record, error);
}

bool readJsonText(const std::string &text, s_ReconnectSingleDeviceResponse &record, std::string &error)
{
    return AjsonProtoReader().decode(text, record, error);
}

namespace INTER_ST {

bool readJsonText(const std::string &text, ZelServerInfo &record, std::string &error)
{
    return AjsonProtoReader().decode(text, record, error);
}

bool readJsonText(const std::string &text, DevicePortData &record, std::string &error)
{
    return AjsonProtoReader().decode(text, record, error);
}

} // namespace INTER_ST
