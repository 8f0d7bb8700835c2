#pragma once

#include "emulateddevice.h"
#include "groupselection.h"
#include "registerport.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace devemu {
namespace internal {

// What a link does with one request frame: after `delayMs`, send `chunk` (one write,
// or one byte per write when splitGapMs >= 0), or stay silent, close or reset.
struct ReplyPlan {
    enum class End { Send, Silence, Close, Reset };
    End end = End::Send;
    Bytes chunk;
    int delayMs = 0;
    int splitGapMs = -1;
};

// The device's answer logic: register memory, identities, faults and the records of
// what arrived. Not thread-safe: EmulatedDevice calls it under its lock.
class RequestEngine
{
public:
    explicit RequestEngine(const DeviceConfig &config);

    // `frameBytes` is one whole request frame with a good checksum.
    ReplyPlan handleRequest(const Bytes &frameBytes);
    void recordAcknowledgement(const Bytes &frameBytes) { m_acks.push_back(frameBytes); }

    RegisterMemory &memory() { return m_memory; }
    const RegisterMemory &memory() const { return m_memory; }
    void setIdentity(std::uint8_t cascadeIndex, const DeviceIdentity &identity);

    void addPort(std::shared_ptr<RegisterPort> port) { m_ports.push_back(std::move(port)); }
    // Calls visit for each port until it returns true; true when one did.
    bool visitPorts(const std::function<bool(RegisterPort &)> &visit);
    const GroupSelection &groupSelection() const { return m_group; }

    void injectFault(std::uint64_t frameNumber, const Fault &fault) { m_faults.emplace(frameNumber, fault); }
    void injectFaultAtAddress(std::uint32_t address, const Fault &fault) { m_addressFaults.emplace_back(address, fault); }
    void injectStandingFaultAtAddress(std::uint32_t address, const Fault &fault)
    {
        m_standingAddressFaults.emplace_back(address, fault);
    }
    void clearFaults()
    {
        m_faults.clear();
        m_addressFaults.clear();
        m_standingAddressFaults.clear();
    }

    // The most recent request frames, up to kRecordLimitBytes of them (their bytes and
    // bookkeeping): a long transfer must not cost a copy of every frame. requestCount()
    // and each record's number still count every frame.
    static constexpr std::size_t kRecordLimitBytes = 16u << 20;
    const std::deque<ReceivedRequest> &requests() const { return m_requests; }
    std::uint64_t requestCount() const { return m_requestCount; }
    const std::vector<Bytes> &acknowledgements() const { return m_acks; }
    void clearRecords();

private:
    std::vector<std::uint8_t> targetsOf(std::uint8_t destination) const;
    std::size_t maxDataLength(std::uint8_t cascadeIndex) const;
    Bytes answerStandard(const frame::Head &head, const Bytes &frameBytes, std::uint8_t target,
                         const std::vector<std::uint8_t> &targets, Bytes &stored);
    Bytes answerQuill(const frame::Head &head, const Bytes &frameBytes, std::uint8_t target,
                      const std::vector<std::uint8_t> &targets, Bytes &stored);
    Bytes readRegister(const RegisterSpace &space, std::uint32_t address, std::size_t length);
    void writeRegister(const RegisterSpace &space, std::uint32_t address, const Bytes &data);
    static Bytes refusal(const frame::Head &head, std::uint8_t ack);

    DeviceConfig m_config;
    std::vector<DeviceIdentity> m_identities;
    RegisterMemory m_memory;
    std::vector<std::shared_ptr<RegisterPort>> m_ports;
    GroupSelection m_group;
    std::multimap<std::uint64_t, Fault> m_faults;
    std::vector<std::pair<std::uint32_t, Fault>> m_addressFaults; // each taken by one frame
    std::vector<std::pair<std::uint32_t, Fault>> m_standingAddressFaults; // every frame, until cleared
    void keepRecord(ReceivedRequest record);
    std::deque<ReceivedRequest> m_requests;
    std::size_t m_recordBytes = 0;
    std::vector<Bytes> m_acks;
    std::uint64_t m_requestCount = 0;
};

} // namespace internal
} // namespace devemu
