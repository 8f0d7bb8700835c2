#pragma once

#include "zeldeviceaccess_global.h"

#include "deviceportdata.h"
#include "interprotocolbase.h"

#include <atomic>
#include <cstdint>
#include <vector>
#include <memory>
#include <mutex>
#include <string>

// The data consumer of a link (the server core's transfer controller). A link calls it
// on its receive thread right after it buffered received bytes; inside the call the
// consumer takes them with read(target, 0, m_nRecvDataLen).
class ZELDEVICEACCESS_EXPORT ReadDeviceData_CallBacker
{
public:
    virtual int onReceiveDeviceData() = 0;

protected:
    ~ReadDeviceData_CallBacker() = default;
};

// The owner of a link. A link calls it once, on its own thread, when it finds its
// connection lost; it must not call back into the link.
class ZELDEVICEACCESS_EXPORT DeviceController_CallBacker
{
public:
    virtual ~DeviceController_CallBacker() = default;
    virtual void onDeviceOffline(const std::string &linkPortDesc, INTER_ST::emLinkType linkType) = 0;
};

// The link-neutral view of one link port through which a device (or a chain of
// cascaded devices) is reached. Links carry bytes only.
// Owned by the server core through a shared pointer; a link keeps only weak references
// to its consumer and owner and locks them for each call. open/close/write come from
// the core's threads, received bytes from the link's own receive path; the fields the
// core maintains are atomics.
class ZELDEVICEACCESS_EXPORT DeviceBase
{
public:
    // Bytes a link keeps for a consumer that does not read them; the oldest go first.
    static constexpr std::size_t kMaxReceiveBuffer = 1 << 20;

    explicit DeviceBase(const std::string &linkPortDesc);
    virtual ~DeviceBase();
    DeviceBase(const DeviceBase &) = delete;
    DeviceBase &operator=(const DeviceBase &) = delete;

    virtual void setDeviceAccesser(std::weak_ptr<ReadDeviceData_CallBacker> accesser);
    virtual std::weak_ptr<ReadDeviceData_CallBacker> getDeviceAccesser();
    virtual void setDeviceController(std::weak_ptr<DeviceController_CallBacker> controller);
    virtual std::weak_ptr<DeviceController_CallBacker> getDeviceController();
    virtual int onAnalyze_recvDeviceData(const std::string &bytes) = 0;
    virtual void open() = 0;
    virtual void close() = 0;
    // Moves up to length buffered bytes into target from offset on; returns the count.
    virtual uint64_t read(std::string &target, uint64_t offset, uint64_t length) = 0;
    // Sends length bytes of data from offset on; 0 when every byte went out.
    virtual int write(const std::string &data, uint64_t offset, uint64_t length) = 0;
    // Stores one device found behind this link: the entry of the same port and device
    // key is overwritten, any other record appended.
    void updateCascade(const INTER_ST::CascadeData &cascade);

    std::string m_strText1;
    std::atomic<uint64_t> m_nRecvDataLen{0};
    std::atomic<uint32_t> m_nMaxPackageLen{256};
    INTER_ST::emLinkType m_emLinkType = INTER_ST::LinkType_Unknown;
    std::string m_strText2;
    std::atomic<uint64_t> m_nLastResponseTime;
    std::atomic<uint64_t> m_nDeviceTimeOut{3000};
    std::atomic<uint64_t> m_nAlreadyTryCheckTimes{0};
    std::vector<INTER_ST::CascadeData> m_cascadeList;
    std::mutex m_cascadeMutex;
    std::atomic<bool> m_bIsCheckDeviceConnection{false};
    std::string m_strText3;
    std::atomic<uint16_t> m_nModelId{0};
    const std::string m_strLinkPortDesc;
    std::atomic<bool> m_bIsOpen{false};

protected:
    // The receive contract: buffer, then hand to the consumer on this thread.
    int deliverReceived(const std::string &bytes, int noConsumerCode);
    uint64_t takeReceived(std::string &target, uint64_t offset, uint64_t length);
    void clearReceived();
    std::size_t receivedSize() const;
    // Called by a link that found its connection lost: marks it closed and tells the
    // owner, once per loss (only the caller that saw the link open tells).
    void reportOffline();
    // The part of the description before its last "@".
    std::string portName() const;

private:
    std::weak_ptr<ReadDeviceData_CallBacker> m_accesser;
    std::weak_ptr<DeviceController_CallBacker> m_controller;
    mutable std::mutex m_callbackMutex;
    mutable std::mutex m_receiveMutex;
    std::string m_receiveBuffer;
};

using DevicePtr = std::shared_ptr<DeviceBase>;
