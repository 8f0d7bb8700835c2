#pragma once

#include "zelservercore_global.h"

#include "devicebase.h"
#include "devicechangemsgdata.h"
#include "deviceportdata.h"
#include "interprotocolbase.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace INTER_ST {
class ProtolData_Request;
}

// The identity query of one link port: its own thread works through the port's events
// in order (add the link, remove it, run an identity pass, send a connection check);
// the replies of a pass arrive on the discovery core's response thread. A pass asks the
// devices behind the port for their identity block by cascade index until one does not
// answer; each device found becomes a cascade record of the registry.
// Made and owned by the discovery core (one per port, kept until the server stops).
// Pass state is guarded by one mutex, never held while the query calls the discovery
// core; each pass has a generation carried in its requests' labels, so replies of an
// ended pass (a remove during a pass, a time-out answered late) are dropped.
class ZELSERVERCORE_EXPORT DeviceBaseInfoQuery
{
public:
    static constexpr std::size_t kIdentityBlockLength = 68;
    static constexpr std::size_t kDeviceNameLength = 88;
    static constexpr uint64_t kCascadeTimeoutMs = 4500;
    static constexpr uint64_t kCheckTimeoutMs = 4500;
    static constexpr uint64_t kUsbSortTimeoutMs = 5000;
    static constexpr unsigned kLastCascadeIndex = 128;
    static constexpr const char *kQueryDeviceKey = "ServerInterDeviceFind-unknownDeviceKey";
    static constexpr const char *kProtocolTag = "3rd-proto";

    // Result codes of a pass and a check.
    static constexpr int kSent = 0;
    static constexpr int kNotUsable = 14;
    static constexpr int kNoDevice = 17;

    explicit DeviceBaseInfoQuery(const std::string &port);
    ~DeviceBaseInfoQuery();
    DeviceBaseInfoQuery(const DeviceBaseInfoQuery &) = delete;
    DeviceBaseInfoQuery &operator=(const DeviceBaseInfoQuery &) = delete;

    bool init();
    void unInit();
    void pushBackDeviceChangeMsg(DevChangeMsgPtr msg);
    void onDealDeviceBasicInfoRsp(INTER_ST::InterProtoBasePtr reply);
    int sendCheckDeviceConnectionRequest(const FindDeviceRequestData &request);
    // Starts an identity pass for `request`. While a pass runs, a request that came
    // after it began (a higher serial) gets one more pass when the running one ends;
    // its answer follows that pass.
    int reConnectOnePort(const FindDeviceRequestData &request, uint64_t requestSerial = 0);

    bool isFinding() const { return m_bIsFinding; }
    uint64_t cascadeTimeoutMs();
    unsigned failedPassCount();

    // The identity block of one device as a cascade record; false when the block is not
    // 68 bytes. hugeLengthRaised: the block announced a largest packet below 256.
    static bool decodeIdentityBlock(const std::string &block, const std::string &port, INTER_ST::CascadeData &cascade,
                                    bool &hugeLengthRaised);
    // The reply time-out of the next pass after failedPasses passes without a device.
    static uint64_t failedPassTimeout(unsigned failedPasses, const std::vector<uint64_t> &ladder);

private:
    void deviceChangeThreadFunc();
    void doWork(const DevChangeMsgPtr &msg);
    void addDevice(const DevChangeMsgPtr &msg);
    void removeDevice(const DevChangeMsgPtr &msg);
    void failAdd(INTER_ST::emLinkType linkType);
    int sendSortPackageRequest(uint64_t label);
    int sendQuerryCascadeRequest(uint64_t label, unsigned cascadeIndex, uint64_t timeoutMs);
    std::shared_ptr<INTER_ST::ProtolData_Request> packetRequest(const std::string &clientKey, uint64_t timeoutMs,
                                                                uint8_t code, INTER_ST::em_MsgSourceType source,
                                                                uint8_t destination, uint32_t registerAddress,
                                                                std::size_t length, const std::string &data);
    void dealCascadeRsp(const INTER_ST::InterProtoBasePtr &reply);
    void dealHeartBeatRsp(const INTER_ST::InterProtoBasePtr &reply);
    // Ends the running pass of the given generation; false when it ended already.
    void markDeviceFindCompleted(uint64_t generation);
    // Whether another client holds the port's device (special mode, exclusive use), so
    // that requests of `clientKey` are refused there.
    bool isHeldFrom(const std::string &clientKey);

    const std::string m_strLinkPortDesc;
    std::atomic<INTER_ST::emLinkType> m_emLinkType{INTER_ST::LinkType_Unknown};
    std::atomic<bool> m_bIsFinding{false};
    std::atomic<bool> m_bUsable{true};
    std::atomic<bool> m_bExit{false};

    std::mutex m_passMutex;
    unsigned m_nCascadeIndex = 0;
    uint64_t m_generation = 0;
    FindDeviceRequestData m_curFindRequest;
    uint64_t m_passSerial = 0;
    bool m_repassPending = false;
    uint64_t m_repassSerial = 0;
    FindDeviceRequestData m_repassRequest;
    unsigned m_failedPasses = 0;
    uint64_t m_cascadeTimeoutMs = kCascadeTimeoutMs;

    std::vector<uint64_t> m_queryCascadeFailedTimeoutArray;
    std::vector<uint64_t> m_readNameModelIds;
    std::vector<uint16_t> m_funcCardModelIds;
    uint16_t m_funcCardMaxLength = 256;
    std::shared_ptr<DeviceController_CallBacker> m_deviceControllerSub;

    std::mutex m_queueMutex;
    std::condition_variable m_condNotEmpty;
    std::list<DevChangeMsgPtr> m_queue;
    std::mutex m_threadMutex;
    std::thread m_thread;
};

using DeviceInfoQueryPtr = std::shared_ptr<DeviceBaseInfoQuery>;
