#pragma once

#include "hlhtpackets.h"
#include "peerlink_global.h"

#include <nlohmann/json.hpp>

// JSON forms of the packet-only bodies, found by AjsonProtoProcess::encode beside the
// forms of the shared records.
PEERLINK_EXPORT nlohmann::ordered_json toJson(const s_ZelServerOffline &record);
PEERLINK_EXPORT nlohmann::ordered_json toJson(const s_DeviceOffline &record);
PEERLINK_EXPORT nlohmann::ordered_json toJson(const s_ReconnectSingleDeviceRequest &record);
PEERLINK_EXPORT nlohmann::ordered_json toJson(const s_ReconnectSingleDeviceResponse &record);
