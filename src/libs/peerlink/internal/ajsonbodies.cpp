#include "ajsonbodies.h"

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
