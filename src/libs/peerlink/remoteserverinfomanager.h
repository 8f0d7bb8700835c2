#pragma once

#include "deviceportdata.h"
#include "peerlink_global.h"

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

// The other servers this server has heard, one record per server key in the order in
// which they were first heard. The notifier adds and refreshes records as messages
// arrive, the expiry check removes silent ones, stopping the notifier empties it.
// Every operation locks the registry for its whole run and callers work on copies,
// so any thread may call it. instance() is the process's registry; further objects
// may be made (several modules in one process, tests).
class PEERLINK_EXPORT RemoteServerInfoManager
{
public:
    // More servers than this on one network means something is flooding us.
    static constexpr std::size_t kDefaultMaxRecords = 256;

    explicit RemoteServerInfoManager(std::size_t maxRecords = kDefaultMaxRecords);
    RemoteServerInfoManager(const RemoteServerInfoManager &) = delete;
    RemoteServerInfoManager &operator=(const RemoteServerInfoManager &) = delete;

    // Never null.
    static RemoteServerInfoManager *instance();

    // Adds or replaces the record with the key of info and stores remoteIp as its
    // receive address. False (nothing stored) when a new key finds the registry full,
    // or when the key is held by a record that names neither remoteIp nor has it as
    // its receive address: a key belongs to the server that announced it until its
    // record is removed (expired, or its server went offline).
    bool addNewRemoteServerInfo(const INTER_ST::ZelServerInfo &info, const std::string &remoteIp);
    // Exact key match; out is unchanged when nothing matches.
    bool findRemoteServerinfo(const std::string &serverKey, INTER_ST::ZelServerInfo &out);
    // Erases the first record equal to info in every field; a record refreshed since
    // info was copied stays.
    void removeRemoteServerInfoData(const INTER_ST::ZelServerInfo &info);
    // Erases the record of the key (its server went offline); false when there is none.
    bool removeRemoteServerInfoByKey(const std::string &serverKey);
    void getRemoteServerInfoDataVec(std::vector<INTER_ST::ZelServerInfo> &out);
    void clearAllRemoteServerInfo();

private:
    const std::size_t m_maxRecords;
    std::mutex m_mutex;
    std::vector<INTER_ST::ZelServerInfo> m_records;
};
