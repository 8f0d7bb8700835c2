// Bytes from a device link, as the server analyses them: a reply to a request in flight,
// delivered in chunks, and the same bytes as pushed reports and UDP report datagrams.
//   byte 0: dialect (bit 0), request kind (bit 1: write), chunk size (bits 2-7)
//   then the device's bytes.
#include "fuzzsupport.h"
#include "protostub.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzsupport::Input in(data, size);
    const std::uint8_t control = in.byte();
    const char *tag = (control & 1) ? "3rdQuill-proto" : "3rd-proto";
    const em_RequestType type = (control & 2) ? RequestType_WriteData : RequestType_ReadData;
    const std::size_t chunk = (control >> 2) + 1;
    const std::string bytes = in.rest();

    ProtoStub stub;
    INTER_ST::ThirdGenerationCommRequest_Data request;
    request.code = type == RequestType_WriteData ? 1 : 0;
    request.registerUnitAddress = std::string("\x00\x01\x00\x13", 4);
    request.validDataLength = 16;
    request.data = type == RequestType_WriteData || (control & 1) ? std::string(18, '\0') : std::string();
    ST_SendDeviceMsgList frames;
    if (stub.analyze_ClientData(256, tag, type, &request, frames, {}, true) == 0 && !frames.empty()) {
        for (std::size_t at = 0; at < bytes.size(); at += chunk) {
            if (stub.analyze_DeviceData(tag, type, bytes.substr(at, chunk), frames.front().match) == 0)
                stub.getReplyPackage(tag);
        }
    }

    std::size_t frameLength = 0;
    bool ackWanted = false;
    AutoReportResultVec pushed;
    stub.isAutoPushThirdPackage(bytes, frameLength, ackWanted, pushed);
    ProtoStub::isGeneralThirdPackage(bytes, frameLength);
    std::vector<std::string> reportFrames;
    stub.analyze_DeviceAutoReportData(bytes, reportFrames);
    std::string datagram = bytes;
    DeviceAutoReportResponseVector reports;
    stub.analyze_DeviceReportData(datagram, tag, reports);
    return 0;
}
