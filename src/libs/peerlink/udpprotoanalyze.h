#pragma once

#include "peerlink_global.h"
#include "zeldevicedata.h"

#include <string>

// The older interconnection form: one Boost text archive of a ZelDeviceData per
// datagram, with library version 15 in its header and class version 206 on every
// record, as servers of that form read it. Writing goes through Boost; reading is a
// bounded parser of the same form, since the bytes come from the network. Stateless;
// any thread.
class PEERLINK_EXPORT UdpProtoAnalyze
{
public:
    static constexpr int kResultOk = 0;
    static constexpr int kResultFailed = 151;
    static constexpr unsigned kArchiveLibraryVersion = 15;
    static constexpr unsigned kRecordClassVersion = 206;

    // 0, or 151 with out unchanged.
    int serialize_DeviceListData(const ZelDeviceData &record, std::string &out);
    // 0, or 151; after a failure the record may be partly filled and is not to be used.
    int unserialize_DeviceListData(const std::string &in, ZelDeviceData &record);
};
