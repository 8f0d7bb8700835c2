// Interconnection datagrams from other servers, in both forms: the current packet
// (checked head and sum, then its JSON body read as the record its type names) and the
// older archive text.
//   byte 0: bit 0 selects the older form; then the datagram.
#include "fuzzsupport.h"
#include "hlhtpackets.h"
#include "internal/ajsonprotoreader.h"
#include "udpprotoanalyze.h"
#include "zeldevicedata.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzsupport::Input in(data, size);
    const std::uint8_t control = in.byte();
    const std::string datagram = in.rest();
    if (control & 1) {
        ZelDeviceData record;
        UdpProtoAnalyze().unserialize_DeviceListData(datagram, record);
        return 0;
    }
    HLHTPacket::Checked checked;
    if (HLHTPacket::check(datagram, checked) != HLHTPacket::CheckResult::Ok)
        return 0;
    AjsonProtoReader reader;
    std::string error;
    switch (checked.type) {
    case ZelServerOnline:
    case ZelServerSurvive: {
        INTER_ST::ZelServerInfo server;
        reader.decode(checked.body, server, error);
        break;
    }
    case ZelServerOffline: {
        s_ZelServerOffline offline;
        reader.decode(checked.body, offline, error);
        break;
    }
    case DeviceOnline:
    case DeviceChanged: {
        INTER_ST::DevicePortData port;
        reader.decode(checked.body, port, error);
        break;
    }
    case DeviceOffline:
    case ReconnectSingleDeviceRequest: {
        s_DeviceOffline device;
        reader.decode(checked.body, device, error);
        break;
    }
    default: {
        s_ReconnectSingleDeviceResponse response;
        reader.decode(checked.body, response, error);
        break;
    }
    }
    return 0;
}
