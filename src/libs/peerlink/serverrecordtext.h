#pragma once

#include "deviceportdata.h"
#include "peerlink_global.h"

#include <string>
#include <vector>

// Helpers on the shared server records that only the interconnection uses.
namespace INTER_ST {

// Whether the record names ip as one of its server's addresses or cards.
PEERLINK_EXPORT bool recordNamesAddress(const ZelServerInfo &record, const std::string &ip);

// The completeness rule for a server record before it is sent: versions, addresses,
// host name, key and at least one card, each with an address and a mask.
PEERLINK_EXPORT bool isCompleteServerRecord(const ZelServerInfo &record);

} // namespace INTER_ST
