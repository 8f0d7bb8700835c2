#pragma once

#include "deviceportdata.h"
#include "zelcommontoolsinterface_global.h"

#include <nlohmann/json.hpp>

#include <string>

// The JSON form of the records that servers exchange: compact, keys in a fixed order,
// booleans as 1 and 0, doubles in %g style with up to 62 significant digits, control
// characters as \u00XX and other bytes as they are. Include only where JSON is
// written or read: nlohmann's header is heavy.
namespace INTER_ST {

ZELCOMMONTOOLSINTERFACE_EXPORT nlohmann::ordered_json toJson(const LocalNetCardDataInfo &record);
ZELCOMMONTOOLSINTERFACE_EXPORT nlohmann::ordered_json toJson(const ZelServerInfo &record);
ZELCOMMONTOOLSINTERFACE_EXPORT nlohmann::ordered_json toJson(const ST_LanAdditionalInfo &record);
ZELCOMMONTOOLSINTERFACE_EXPORT nlohmann::ordered_json toJson(const ST_UsbAdditionalInfo &record);
ZELCOMMONTOOLSINTERFACE_EXPORT nlohmann::ordered_json toJson(const ST_ComAdditionalInfo &record);
ZELCOMMONTOOLSINTERFACE_EXPORT nlohmann::ordered_json toJson(const ST_IPCAdditionalInfo &record);
ZELCOMMONTOOLSINTERFACE_EXPORT nlohmann::ordered_json toJson(const CascadeData &record);
ZELCOMMONTOOLSINTERFACE_EXPORT nlohmann::ordered_json toJson(const DevicePortData &record);

} // namespace INTER_ST

// Stateless; one instance per call.
class ZELCOMMONTOOLSINTERFACE_EXPORT AjsonProtoProcess
{
public:
    // Replaces out with the JSON text of the record; there is no failure case and
    // the error text is left alone. Works for every record with a toJson().
    template <typename Record>
    bool encode(std::string &out, const Record &record, std::string &error)
    {
        (void)error;
        using INTER_ST::toJson;
        out = writeText(toJson(record));
        return true;
    }

    // Reads the JSON text of a record into it; false with the reader's error text when
    // the text cannot be read (an empty text cannot). Works for every record with a
    // readJsonText() found beside it: the interconnection module supplies them with
    // its reader's limits.
    template <typename Record>
    bool decode(const std::string &text, Record &record, std::string &error)
    {
        return readJsonText(text, record, error);
    }

    // The text of a JSON value under the rules above.
    static std::string writeText(const nlohmann::ordered_json &value);
};
