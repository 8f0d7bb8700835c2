#pragma once

#include "protobase.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

// The one object through which the server core works with device frames: one analyser
// per protocol tag ("3rd-proto", "3rdQuill-proto") and the receive buffer that gathers
// a device's bytes until a reply is complete.
// One hub per device link port (and one for UDP reports), owned by the core. Only the
// receive buffer is locked; the core sends one request per port at a time, so a
// request's frames are built before its replies are analysed.
class ZELSERVERPROTOANALYZE_EXPORT ProtoStub
{
public:
    ProtoStub();
    ~ProtoStub();
    ProtoStub(const ProtoStub &) = delete;
    ProtoStub &operator=(const ProtoStub &) = delete;

    // request: an INTER_ST::ThirdGenerationCommRequest_Data, not kept unless fewer
    // frames than all are built ahead (see ProtoBase::setFramesAhead).
    int analyze_ClientData(uint32_t nHwMaxRecvLen, const std::string &matchKey, em_RequestType type, void *request,
                           ST_SendDeviceMsgList &frames, const std::string &filePath,
                           bool bIsRegisterAddrSelfIncreasing);
    // The same for a file request whose file was opened when its call was checked
    // (ProtoBase::setRequestFile); null opens filePath now.
    int analyze_ClientData(uint32_t nHwMaxRecvLen, const std::string &matchKey, em_RequestType type, void *request,
                           ST_SendDeviceMsgList &frames, const std::string &filePath,
                           std::shared_ptr<ClientFile> file, bool bIsRegisterAddrSelfIncreasing);
    // Every analyser builds at most `count` frames of a request ahead.
    void setFramesAhead(std::size_t count);
    // The request's next frames, and how many are still to be built (ProtoBase).
    int nextFrames(const std::string &matchKey, ST_SendDeviceMsgList &frames);
    std::size_t framesToCome(const std::string &matchKey) const;
    // No analyser builds frames of the request any more.
    void endFrames();
    // The request ended, however: no analyser keeps it or its files, and an unfinished
    // read into a file leaves nothing behind (ProtoBase::endRequest).
    void endRequest();
    // 0 when the bytes completed the reply (the reply's bytes, and everything before
    // them, are then gone from the buffer; what follows is kept), else 1, 5 or 255.
    int analyze_DeviceData(const std::string &matchKey, em_RequestType type, const std::string &bytes,
                           const ST_MSGToHardDriverMatch &match);
    ThirdGenerationCommResponse_DataPtr getReplyPackage(const std::string &matchKey) const;
    void clearRecvDeviceData();

    // Whether the bytes start with a frame the device pushed on its own.
    int isAutoPushThirdPackage(const std::string &bytes, std::size_t &frameLength, bool &ackWanted,
                               AutoReportResultVec &reports);
    // Reports of a UDP datagram; the buffer is emptied.
    void analyze_DeviceReportData(std::string &buffer, const std::string &matchKey,
                                  DeviceAutoReportResponseVector &reports);
    static bool isGeneralThirdPackage(const std::string &bytes, std::size_t &frameLength);
    int analyze_DeviceAutoReportData(const std::string &bytes, std::vector<std::string> &frames);

    std::size_t bufferedSize() const;

    // A frame was written whose reply nobody awaits (a time-out of 0): a reply to it that
    // still comes belongs to no request, and is taken off the received bytes by
    // takeUnawaitedReply instead of being offered to the next request as its reply. The
    // next request that awaits a reply ends the wait for it (forgetUnawaitedReply): the
    // device answers in order, so the late reply comes before that request's own.
    void expectUnawaitedReply(const std::string &frame);
    void forgetUnawaitedReply();
    // Removes that reply from the front of `bytes` (its label, code and register address
    // those of the frame, its checksum right); true when it did.
    bool takeUnawaitedReply(std::string &bytes);

private:
    std::shared_ptr<ProtoBase> analyser(const std::string &matchKey) const;

    std::map<std::string, std::shared_ptr<ProtoBase>> m_mapProto;
    std::string m_buffer;
    // Label, code and register address of the frame whose reply nobody awaits; empty
    // when there is none.
    std::string m_unawaitedHead;
    mutable std::mutex m_mutex;
};
