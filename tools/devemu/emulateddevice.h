#pragma once

#include "devemu_global.h"
#include "deviceprofile.h"
#include "fault.h"
#include "frame.h"
#include "modelprofile.h"
#include "registermemory.h"
#include "registerport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace devemu {

struct DEVEMU_EXPORT DeviceConfig {
    // Every socket of the device binds this address; keep it on 127.0.0.0/8 unless
    // the device runs inside a network namespace of its own.
    std::string bindAddress = "127.0.0.1";
    // The devices of the chain behind the link, addressed by destination 0 to count-1.
    std::uint8_t cascadeCount = 1;
    // Identity of cascade index 0; the others get the same with the last byte of
    // the serial number and of the MAC address raised by their index.
    DeviceIdentity identity;
    // Largest data part of one standard request frame; 0 takes the length the
    // identity announces (256 without its marker, never below 256).
    std::uint16_t maxDataLength = 0;
    // A request for a destination behind which no device sits gets a NAK instead of
    // silence (silence is what a real chain does; a NAK ends a server's cascade
    // search at once, which keeps tests fast).
    bool nakAbsentDevices = false;
    // Datagram sent back to every discovery request.
    std::string discoveryReply = "rpKemTa:";
    // Register image every device of the chain starts with; a profile other than
    // None also sets the identity's model id and protocol version to its own.
    DeviceProfile profile = DeviceProfile::None;
    // A model built from its capability file; when set it replaces `profile`, gives the
    // identity its model id and protocol version and fills the stores as well.
    std::shared_ptr<const ModelProfile> model;
};

// One request frame the device has taken in, in arrival order.
struct DEVEMU_EXPORT ReceivedRequest {
    std::uint64_t number = 0; // 1 for the first request frame of the device
    frame::Head head;
    bool quill = false;
    Bytes registerData;       // the bytes a write stored
    Bytes frameBytes;         // the whole frame as received
};

// An emulated LED processor (or chain of cascaded processors) that speaks the device
// frame protocol over TCP and a pseudo-terminal, answers LAN discovery on UDP and
// pushes reports. Each instance is one device with its own links, memory and faults;
// several run side by side on different ports or loopback addresses.
//
// Ownership and threads: the owner creates it, starts its links and stops or
// destroys it, all on one thread; each started link runs one thread of its own,
// which the destructor stops and joins. Every other call is thread-safe and may come
// from any thread while the links run. Link threads answer one frame at a time: a
// delay fault holds up the other connections of the same link. Failing calls return
// false and leave the reason in lastError(); nothing throws.
class DEVEMU_EXPORT EmulatedDevice
{
public:
    static constexpr std::uint16_t kDefaultTcpPort = 5200;
    static constexpr std::uint16_t kDefaultDiscoveryPort = 3800;
    static constexpr std::uint16_t kDefaultReportPort = 5300;
    // injectFault frame number that applies to every request frame.
    static constexpr std::uint64_t kEveryFrame = 0;
    // ACK bytes of the device's own refusals.
    static constexpr std::uint8_t kAckRefused = 0x01;
    static constexpr std::uint8_t kAckTooLong = 0x04;
    static constexpr std::uint8_t kAckUnknownCode = 0x05;

    explicit EmulatedDevice(DeviceConfig config = {});
    ~EmulatedDevice();
    EmulatedDevice(const EmulatedDevice &) = delete;
    EmulatedDevice &operator=(const EmulatedDevice &) = delete;

    // Links. Port 0 picks a free port; the bound port is then readable.
    bool startTcp(std::uint16_t port = kDefaultTcpPort);
    std::uint16_t tcpPort() const;
    // A pseudo-terminal; the server opens the slave path (or the link, when a folder
    // and a name are given: e.g. "tty.SLABemu0" in a temporary folder).
    bool startPty(const std::string &linkFolder = {}, const std::string &linkName = {});
    std::string ptyPath() const;
    std::string ptyLinkPath() const;
    // The line speed the other side last set on the terminal (0 when unknown).
    std::uint32_t ptyBaudRate() const;
    // Ignore request frames on the pseudo-terminal unless it runs at this speed, as a
    // serial device does at a wrong rate; 0 answers at every speed.
    void setRequiredBaudRate(std::uint32_t rate);
    bool startDiscovery(std::uint16_t port = kDefaultDiscoveryPort);
    std::uint16_t discoveryPort() const;
    // Stops every link (also done by the destructor).
    void stop();
    std::string lastError() const;

    // Register memory, as requests see it.
    Bytes readMemory(const RegisterSpace &space, std::uint32_t address, std::size_t length) const;
    void writeMemory(const RegisterSpace &space, std::uint32_t address, const Bytes &data);
    // Replaces the identity block of one cascade index.
    void setIdentity(std::uint8_t cascadeIndex, const DeviceIdentity &identity);
    const DeviceConfig &config() const;
    // What a device keeps while it is switched off: its register memory and the blobs of
    // its stream ports (the preset and file stores), in a file. loadState puts back what
    // the file holds and keeps the rest; load before the links start. Both return false
    // and leave the reason in lastError() when the file cannot be written or read.
    bool saveState(const std::string &path) const;
    bool loadState(const std::string &path);

    // Ports: register addresses answered with behaviour (stream ports, status lists).
    // Every device has the file store (0x13410000 / 0x13400000 and the picture status
    // lists) and the function-protocol file (0x13700000 / 0x13700080); addPort adds
    // one more, asked after those.
    void addPort(std::shared_ptr<RegisterPort> port);
    // Runs fn under the device's lock with the first port of type T; false when there
    // is none. Use it to look into or fill a port while the links run.
    template <class T>
    bool withPort(const std::function<void(T &)> &fn)
    {
        return visitPorts([&fn](RegisterPort &port) {
            T *typed = dynamic_cast<T *>(&port);
            if (typed)
                fn(*typed);
            return typed != nullptr;
        });
    }
    bool visitPorts(const std::function<bool(RegisterPort &)> &visit);
    // Shorthands for the built-in ports; `cascadeIndex` names the device of the chain.
    void setFunctionFile(std::uint8_t cascadeIndex, const Bytes &file, bool valid = true,
                         long long announcedSize = -1);
    std::optional<Bytes> storedFile(std::uint8_t cascadeIndex, std::uint8_t number, std::uint8_t kind);
    void setStoredFile(std::uint8_t cascadeIndex, std::uint8_t number, std::uint8_t kind, const Bytes &headerAndData);
    // The connect IDs the last group selection (0x13002000) listed; nullopt when none
    // is in force.
    std::optional<std::vector<std::uint8_t>> groupSelection() const;

    // Faults, by the number of the request frame they apply to (1 = the first frame
    // the device receives, counted over all its links) or kEveryFrame.
    void injectFault(std::uint64_t frameNumber, const Fault &fault);
    // A fault for the next request frame from now on that names register `address`,
    // once: aims at one program's frames whatever else (a poll) reaches the device.
    void injectFaultAtAddress(std::uint32_t address, const Fault &fault);
    // The same for every such frame until clearFaults: a device that refuses every write there.
    void injectStandingFaultAtAddress(std::uint32_t address, const Fault &fault);
    void clearFaults();

    // Reports. pushReport writes the bytes to every open link and returns how many
    // links took them. sendUdpReport sends one datagram from the bind address and,
    // with a timeout, waits that long for the acknowledgement datagram.
    std::size_t pushReport(const Bytes &frameBytes);
    // A change made at the device itself (its front panel, a timer): the registers of
    // `space` take `data` from `address` on, and the report the device announces them
    // with is returned (from the space's destination, no acknowledgement wanted). A LAN
    // device sends it as a datagram to the report port (sendUdpReport);
    // pushRegisterChange writes it on every open link and returns how many took it.
    Bytes registerChange(const RegisterSpace &space, std::uint32_t address, const Bytes &data);
    std::size_t pushRegisterChange(const RegisterSpace &space, std::uint32_t address, const Bytes &data);
    std::optional<Bytes> sendUdpReport(const Bytes &frameBytes, const std::string &host = "127.0.0.1",
                                       std::uint16_t port = kDefaultReportPort, int ackTimeoutMs = 0);

    // Connections: close or reset every open TCP connection and the pseudo-terminal
    // (a reset pseudo-terminal hangs up like a closed one). The listener stays.
    void closeConnections();
    void resetConnections();
    std::size_t connectionCount() const;
    // Waits until at least `count` TCP connections are open.
    bool waitForConnections(std::size_t count, int timeoutMs) const;
    std::size_t acceptedCount() const;

    // What the device has seen: the most recent request frames, up to 16 MiB of them
    // (older ones are forgotten; requestCount() counts them all).
    std::vector<ReceivedRequest> requests() const;
    std::uint64_t requestCount() const;
    bool waitForRequests(std::uint64_t count, int timeoutMs) const;
    // AA 55 frames received: the acknowledgements of pushed reports.
    std::vector<Bytes> acknowledgements() const;
    bool waitForAcknowledgements(std::size_t count, int timeoutMs) const;
    // Request candidates dropped for a wrong checksum, and bytes outside any frame.
    std::size_t badChecksumCount() const;
    std::size_t strayByteCount() const;
    std::size_t discoveryRequestCount() const;
    void clearRecords();

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace devemu
