#pragma once

#include "deviceportdata.h"
#include "peerlink_global.h"

#include <string>
#include <vector>

// Helpers on the shared server records that only the interconnection uses.
namespace INTER_ST {

// The one-line debug text of a server record; the receive address is not shown.
PEERLINK_EXPORT std::string get_MemberVariableString(const ZelServerInfo &record);

// The address of the first local card whose gateway text equals the remote card's
// (two empty texts are equal); localIp is left alone when none matches.
PEERLINK_EXPORT void getLocalEndpointIp(const LocalNetCardDataInfo &remoteCard,
                                        const std::vector<LocalNetCardDataInfo> &localCards, std::string &localIp);

// Whether the record names ip as one of its server's addresses or cards.
PEERLINK_EXPORT bool recordNamesAddress(const ZelServerInfo &record, const std::string &ip);

// The completeness rule for a server record before it is sent: versions, addresses,
// host name, key and at least one card, each with an address and a mask.
PEERLINK_EXPORT bool isCompleteServerRecord(const ZelServerInfo &record);

} // namespace INTER_ST
