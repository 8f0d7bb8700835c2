#pragma once

#include "protobase.h"

#include <memory>

// The analyser of the Quill dialect ("3rdQuill-proto"): the standard head followed by
// an 18-byte extended head with packet sum and sequence number, which the client
// prepares. Reads and writes go as one frame each; file requests are split. Also
// decodes the Quill reports that devices push over their link.
// Owned by a ProtoStub; threads as ProtoBase.
class ZELSERVERPROTOANALYZE_EXPORT ProtoAnalyze3rd_Quill : public ProtoBase
{
public:
    ProtoAnalyze3rd_Quill();
    ~ProtoAnalyze3rd_Quill() override;

    int analyze_ClientData(std::size_t nHwMaxRecvLen, em_RequestType type, void *request, ST_SendDeviceMsgList &frames,
                           const std::string &filePath, bool bIsRegisterAddrSelfIncreasing) override;
    int analyze_DeviceData(em_RequestType type, const std::string &buffer, const ST_MSGToHardDriverMatch &match,
                           int &offset) override;
    int analyze_DeviceReportPushData(AutoReportResultVec &reports, const std::string &bytes, std::size_t &offset) override;

    int analyze_ReadRequest(std::size_t maxLen, const INTER_ST::ThirdGenerationCommRequest_Data &request,
                            ST_SendDeviceMsgList &frames);
    int analyze_WriteRequest(std::size_t maxLen, const INTER_ST::ThirdGenerationCommRequest_Data &request,
                             ST_SendDeviceMsgList &frames);
    int analyze_ReadFileRequest(std::size_t maxLen, const std::string &filePath,
                                const INTER_ST::ThirdGenerationCommRequest_Data &request, ST_SendDeviceMsgList &frames);
    int analyze_WriteFileRequest(std::size_t maxLen, const std::string &filePath,
                                 const INTER_ST::ThirdGenerationCommRequest_Data &request, ST_SendDeviceMsgList &frames);
    int getPacketSumSequeseNum(std::size_t maxLen, const INTER_ST::ThirdGenerationCommRequest_Data &request);
    uint64_t getSequeseNumWhenOnePackage(const INTER_ST::ThirdGenerationCommRequest_Data &request) const;
    int analyze_OnePackageRequst(const ST_RegisterAddrAndValid &piece,
                                 const INTER_ST::ThirdGenerationCommRequest_Data &request, ST_MSGToHardDriver &out);
    bool findPackage_each(const std::string &frame, const ST_MSGToHardDriverMatchOne &entry) const;
    // offset: the frame's start in the buffer; advanced past the frame when it is accepted.
    int analyzeDeviceData_ByCommonProtocol(const std::string &frame, const std::vector<ST_MSGToHardDriverMatchOne> &matchList,
                                           em_RequestType type, int &offset);
    // The 38-byte acknowledgement of a Quill report.
    static void getResponseDataFromDeviceReport(const std::string &report, uint8_t flag, ByteArrayPtr target);

    uint32_t packetSum() const { return m_nPacketSum; }
    uint32_t receivedCount() const { return m_nAlreadyRecievedCount; }

protected:
    int buildFrame(const ST_RegisterAddrAndValid &piece, const INTER_ST::ThirdGenerationCommRequest_Data &request,
                   ST_MSGToHardDriver &out) override;

private:
    uint32_t m_nPacketSum = 0;
    uint32_t m_nAlreadyRecievedCount = 0;
    uint32_t m_nRecvDataLength = 0;
    uint8_t m_lenExplen = 0;
    std::string m_filePath;
};
