#pragma once

#include "deviceportdata.h"
#include "hlhtpackets.h"
#include "peerlink_global.h"

#include <nlohmann/json.hpp>

#include <string>

// JSON forms of the packet-only bodies, found by AjsonProtoProcess::encode beside the
// forms of the shared records, and the readers AjsonProtoProcess::decode finds for the
// bodies and records a packet carries.
PEERLINK_EXPORT nlohmann::ordered_json toJson(const s_ZelServerOffline &record);
PEERLINK_EXPORT nlohmann::ordered_json toJson(const s_DeviceOffline &record);
PEERLINK_EXPORT nlohmann::ordered_json toJson(const s_ReconnectSingleDeviceRequest &record);
PEERLINK_EXPORT nlohmann::ordered_json toJson(const s_ReconnectSingleDeviceResponse &record);

PEERLINK_EXPORT bool readJsonText(const std::string &text, s_ZelServerOffline &record, std::string &error);
PEERLINK_EXPORT bool readJsonText(const std::string &text, s_DeviceOffline &record, std::string &error);
PEERLINK_EXPORT bool readJsonText(const std::string &text, s_ReconnectSingleDeviceResponse &record,
                                  std::string &error);

namespace INTER_ST {
PEERLINK_EXPORT bool readJsonText(const std::string &text, ZelServerInfo &record, std::string &error);
PEERLINK_EXPORT bool readJsonText(const std::string &text, DevicePortData &record, std::string &error);
} // namespace INTER_ST
