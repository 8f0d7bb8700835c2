/*
 * Two checks that only read a server record: whether it mentions a given address, and whether its
 * required fields are filled.
 */
#include "serverrecordtext.h"

#include <algorithm>

namespace INTER_ST {

bool recordNamesAddress(const ZelServerInfo &record, const std::string &ip)
{
    // Without this an empty ip would match a card whose localIP is empty.
    if (ip.empty())
        return false;
    if (std::find(record.ipAddresses.begin(), record.ipAddresses.end(), ip) != record.ipAddresses.end())
        return true;
    return std::any_of(record.netCards.begin(), record.netCards.end(),
                       [&ip](const LocalNetCardDataInfo &card) { return card.localIP == ip; });
}

bool isCompleteServerRecord(const ZelServerInfo &record)
{
    if (record.externalServerVersion.empty() || record.ipAddresses.empty() || record.hostName.empty() ||
        record.serverKey.empty() || record.netCards.empty())
        return false;
    // all_of is true for an empty range, so the netCards.empty() test above is what demands a
    // card. A missing gateway is accepted.
    return std::all_of(record.netCards.begin(), record.netCards.end(), [](const LocalNetCardDataInfo &card) {
        return !card.localIP.empty() && !card.localIPMask.empty();
    });
}

} // namespace INTER_ST
