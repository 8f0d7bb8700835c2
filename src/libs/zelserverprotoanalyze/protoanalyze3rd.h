#pragma once

#include "protobase.h"

#include <memory>

// The analyser of the standard third-generation frame ("3rd-proto"): splits every
// request into frames of at most the link's largest data length, checks each reply
// against the frame sent, and gathers read data into the reply package (and, for a
// read into a file, into the file).
// Owned by a ProtoStub; threads as ProtoBase.
class ZELSERVERPROTOANALYZE_EXPORT ProtoAnalyze3rd : public ProtoBase
{
public:
    ProtoAnalyze3rd();
    ~ProtoAnalyze3rd() override;

    int analyze_ClientData(std::size_t nHwMaxRecvLen, em_RequestType type, void *request, ST_SendDeviceMsgList &frames,
                           const std::string &filePath, bool bIsRegisterAddrSelfIncreasing) override;
    int analyze_DeviceData(em_RequestType type, const std::string &buffer, const ST_MSGToHardDriverMatch &match,
                           int &offset) override;
    // Pushed frames are the hub's and the Quill analyser's business.
    int analyze_DeviceReportPushData(AutoReportResultVec &reports, const std::string &bytes, std::size_t &offset) override;

    int analyze_ReadRequest(std::size_t maxLen, const INTER_ST::ThirdGenerationCommRequest_Data &request,
                            ST_SendDeviceMsgList &frames, bool selfIncreasing);
    int analyze_WriteRequest(std::size_t maxLen, const INTER_ST::ThirdGenerationCommRequest_Data &request,
                             ST_SendDeviceMsgList &frames, bool selfIncreasing);
    int analyze_ReadFileRequest(std::size_t maxLen, const std::string &filePath,
                                const INTER_ST::ThirdGenerationCommRequest_Data &request, ST_SendDeviceMsgList &frames,
                                bool selfIncreasing);
    int analyze_WriteFileRequest(std::size_t maxLen, const std::string &filePath,
                                 const INTER_ST::ThirdGenerationCommRequest_Data &request, ST_SendDeviceMsgList &frames,
                                 bool selfIncreasing);
    int analyze_OnePackageRequst(const ST_RegisterAddrAndValid &piece,
                                 const INTER_ST::ThirdGenerationCommRequest_Data &request, ST_MSGToHardDriver &out);
    // offset: the frame's start in the buffer; advanced past the frame when it is accepted.
    int analyzeDeviceData_ByCommonProtocol(const std::string &frame, const std::vector<ST_MSGToHardDriverMatchOne> &matchList,
                                           em_RequestType type, int &offset);

    std::size_t sendCount() const { return m_nSendCount; }
    std::size_t receivedCount() const { return m_nAlreadyRecievedCount; }

protected:
    int buildFrame(const ST_RegisterAddrAndValid &piece, const INTER_ST::ThirdGenerationCommRequest_Data &request,
                   ST_MSGToHardDriver &out) override;

private:

    std::size_t m_nSendCount = 0;
    std::size_t m_nAlreadyRecievedCount = 0;
    std::string m_filePath;
};
