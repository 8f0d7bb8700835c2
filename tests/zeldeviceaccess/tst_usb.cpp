// The USB link through a fake of its USB seam, and the real libusb back end.
#include "linkprobe.h"
#include "usbcmdmaker.h"
#include "usbcontroller.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

using linkprobe::Consumer;
using linkprobe::Owner;

namespace {

// The top bit of a USB endpoint address gives the direction: set for IN, towards the host, and
// clear for OUT.
constexpr uint8_t kIn = 0x81;
constexpr uint8_t kOut = 0x02;

// The bus as the fake shows it, and what the link did on it.
struct FakeBus
{
    std::mutex mutex;
    // Wakes an IN transfer that is waiting on an empty queue.
    std::condition_variable changed;
    std::vector<std::string> outTransfers;
    std::deque<std::pair<int, std::string>> inQueue; // result and bytes of the next IN transfers
    int fatalInResult = 0;                           // once set, every IN transfer fails so
    // When not 0, OUT transfers return it and report no bytes sent, though the data is still
    // recorded.
    int outResult = 0;
    // Follows the lifetime of the handle objects: a handle counts as released when it is
    // destroyed.
    int openHandles = 0;
    // The interface claimed last, -1 before the first claim. Releasing does not reset it, so a
    // test can look at it at any time after the opening.
    int claimed = -1;
    int inTransfers = 0;

    // A result without bytes scripts a time-out or an error. The function locks the mutex itself,
    // so the caller must not hold it.
    void pushIn(int result, const std::string &bytes = {})
    {
        std::lock_guard<std::mutex> lock(mutex);
        inQueue.emplace_back(result, bytes);
        changed.notify_all();
    }
};

class FakeHandle : public IUsbDeviceHandle
{
public:
    explicit FakeHandle(std::shared_ptr<FakeBus> bus)
        : m_bus(std::move(bus))
    {
        std::lock_guard<std::mutex> lock(m_bus->mutex);
        ++m_bus->openHandles;
    }
    ~FakeHandle() override
    {
        std::lock_guard<std::mutex> lock(m_bus->mutex);
        --m_bus->openHandles;
    }
    int setConfiguration(int) override { return 0; }
    int setAutoDetachKernelDriver(bool) override { return 0; }
    int claimInterface(int number) override
    {
        std::lock_guard<std::mutex> lock(m_bus->mutex);
        m_bus->claimed = number;
        return 0;
    }
    int releaseInterface(int) override { return 0; }
    int clearHalt(uint8_t) override { return 0; }
    int resetDevice() override { return 0; }
    // OUT transfers are recorded and answered at once; any other endpoint is treated as IN and
    // served from the queue. The waiting gives up the lock, so the test can push data meanwhile.
    int bulkTransfer(uint8_t endpoint, unsigned char *data, int length, int *transferred, unsigned int timeoutMs) override
    {
        std::unique_lock<std::mutex> lock(m_bus->mutex);
        if (endpoint == kOut) {
            // A zero-length transfer is stored as an empty string, so it counts like the others.
            m_bus->outTransfers.emplace_back(reinterpret_cast<const char *>(data), static_cast<std::size_t>(length));
            *transferred = m_bus->outResult == 0 ? length : 0;
            return m_bus->outResult;
        }
        // Counted before the outcome is known, so failing transfers show how often the link
        // retries.
        ++m_bus->inTransfers;
        // Returns without any delay, so only the link's own pacing keeps its retries from
        // spinning.
        if (m_bus->fatalInResult != 0)
            return m_bus->fatalInResult;
        // A time-out takes its time, as on a real bus (capped to keep tests short).
        m_bus->changed.wait_for(lock, std::chrono::milliseconds(std::min(timeoutMs, 50u)),
                                [&] { return !m_bus->inQueue.empty(); });
        // Still empty after the wait means that the time ran out: 1000 ms asked for lasts 50 here,
        // 20 stays 20.
        if (m_bus->inQueue.empty())
            return UsbResult::kTimeout;
        // The entry is copied out, since pop_front destroys the one in the queue.
        auto [result, bytes] = m_bus->inQueue.front();
        m_bus->inQueue.pop_front();
        // Bytes beyond the buffer's length are dropped, not kept for the next transfer.
        const int n = std::min(length, static_cast<int>(bytes.size()));
        std::copy(bytes.begin(), bytes.begin() + n, data);
        *transferred = n;
        return result;
    }

private:
    std::shared_ptr<FakeBus> m_bus;
};

class FakeBackend : public IUsbBackend
{
public:
    explicit FakeBackend(std::shared_ptr<FakeBus> bus)
        : m_bus(std::move(bus))
    {
    }
    struct Device
    {
        UsbDeviceInfo info;
        UsbConfigInfo config;
    };
    std::vector<Device> devices;

    int init() override { return 0; }
    int getDeviceList(std::vector<UsbDeviceInfo> &list) override
    {
        for (std::size_t i = 0; i < devices.size(); ++i) {
            UsbDeviceInfo info = devices[i].info;
            // The opaque device pointer carries the position in the list, which
            // getConfigDescriptor turns back into an entry. It is only meaningful while the list
            // stays unchanged.
            info.device = std::make_shared<std::size_t>(i);
            list.push_back(info);
        }
        return static_cast<int>(devices.size());
    }
    int getConfigDescriptor(const UsbDeviceInfo &device, UsbConfigInfo &config) override
    {
        config = devices[*static_cast<std::size_t *>(device.device.get())].config;
        return 0;
    }
    // Every device yields the same kind of handle, so a test tells which one was chosen by the
    // interface number claimed.
    int open(const UsbDeviceInfo &, std::unique_ptr<IUsbDeviceHandle> &handle) override
    {
        handle = std::make_unique<FakeHandle>(m_bus);
        return 0;
    }

private:
    std::shared_ptr<FakeBus> m_bus;
};

// Makes a device with two interfaces of one setting each. Interface 0 is a decoy with another
// class; the second takes the class and number given and is the one a search should judge.
FakeBackend::Device device(uint8_t bus, uint8_t port, uint16_t pid, uint8_t cls, int interfaceNumber = 1)
{
    FakeBackend::Device d;
    d.info.busNumber = bus;
    d.info.portNumber = port;
    d.info.vendorId = 0x0483;
    d.info.productId = pid;
    UsbAltSetting other;
    other.interfaceNumber = 0;
    other.interfaceClass = 3;
    UsbAltSetting ours;
    ours.interfaceNumber = interfaceNumber;
    ours.interfaceClass = cls;
    ours.interfaceSubClass = 6;
    ours.interfaceProtocol = 0x50;
    ours.endpointAddresses = {kIn, kOut};
    d.config.interfaces = {{other}, {ours}};
    return d;
}

struct UsbFixture : ::testing::Test
{
    std::shared_ptr<FakeBus> bus = std::make_shared<FakeBus>();
    std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>(bus);
    std::shared_ptr<Consumer> consumer = std::make_shared<Consumer>();
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();

    std::shared_ptr<USBController> makeLink()
    {
        // "Port.2.Hub.20" names port number 2 on bus number 20, in the reverse order of the
        // arguments of device().
        auto link = std::make_shared<USBController>("USB.Port.2.Hub.20@Mac_host_206", backend);
        consumer->attach(link.get());
        link->setDeviceAccesser(consumer);
        link->setDeviceController(owner);
        return link;
    }
    // Returns a copy made under the lock, so the caller can go through it while the link keeps
    // working on the bus.
    std::vector<std::string> outs()
    {
        std::lock_guard<std::mutex> lock(bus->mutex);
        return bus->outTransfers;
    }
    int handles()
    {
        std::lock_guard<std::mutex> lock(bus->mutex);
        return bus->openHandles;
    }
};

} // namespace

TEST(UsbLink, CommandBlockWrapper)
{
    std::string cmd;
    USBCmdMaker maker;
    maker.makeWritePackCmd(300, cmd);
    ASSERT_EQ(cmd.size(), 31u);
    // Two bytes are enough to read the tag, since it does not go beyond 10000.
    const uint32_t tag = static_cast<uint8_t>(cmd[4]) | static_cast<uint8_t>(cmd[5]) << 8;
    // The length of 300 is 0x012C and appears low byte first as 2C 01 00 00 at offset 8. The tag
    // at offset 4 depends on the commands made before, so the real one is copied in before
    // comparing.
    std::string expected = linkprobe::hex("55 53 42 43 00 00 00 00 2C 01 00 00 00 00 10 A2 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00");
    expected.replace(4, 4, cmd.substr(4, 4));
    EXPECT_EQ(cmd, expected);
    // Tags run up to 10000, then 0, 1, ...
    uint32_t last = tag;
    // From any tag in the range 10000 is reached within 10000 steps; the limit ends the loop if
    // the counter never gets there.
    for (int i = 0; i < 10001 && last != 10000; ++i) {
        maker.makeWritePackCmd(1, cmd);
        last = static_cast<uint8_t>(cmd[4]) | static_cast<uint8_t>(cmd[5]) << 8;
    }
    ASSERT_EQ(last, 10000u);
    // The step past 10000 goes to 0, not 1, and the next one counts up again.
    maker.makeWritePackCmd(1, cmd);
    EXPECT_EQ(cmd.substr(4, 4), linkprobe::hex("00 00 00 00"));
    maker.makeWritePackCmd(1, cmd);
    EXPECT_EQ(cmd.substr(4, 4), linkprobe::hex("01 00 00 00"));
}

TEST(UsbLink, InterfaceSearchTakesTheFirstMatchingSettingAndItsEndpoints)
{
    auto setting = [](int number, uint8_t cls, uint8_t sub, uint8_t protocol, std::vector<uint8_t> endpoints) {
        UsbAltSetting s;
        s.interfaceNumber = number;
        s.interfaceClass = cls;
        s.interfaceSubClass = sub;
        s.interfaceProtocol = protocol;
        s.endpointAddresses = std::move(endpoints);
        return s;
    };
    UsbConfigInfo config;
    // Interface 0 fails on its class, and the first setting of interface 1 on its protocol, 0x40
    // instead of 0x50. The second setting of interface 1 matches with class 255. Interface 2 would
    // match too but comes later.
    config.interfaces = {{setting(0, 3, 1, 1, {0x81})},
                         {setting(1, 8, 6, 0x40, {0x82}), setting(1, 255, 6, 0x50, {0x83, 0x02, 0x84})},
                         {setting(2, 8, 6, 0x50, {0x85, 0x03})}};
    int alt = -1;
    uint8_t in = 0, out = 0;
    EXPECT_EQ(find_our_intf_num(UsbDeviceInfo(), alt, config, in, out), 1);
    // The position of the setting within its interface, counted from 0.
    EXPECT_EQ(alt, 1);
    // Both 0x83 and 0x84 are IN endpoints of the chosen setting, and the last one listed is kept.
    EXPECT_EQ(in, 0x84) << "a later endpoint of a direction replaces an earlier one";
    EXPECT_EQ(out, 0x02);
    // Only the interface that does not match is left, which gives -1.
    config.interfaces.resize(1);
    EXPECT_EQ(find_our_intf_num(UsbDeviceInfo(), alt, config, in, out), -1);
}

TEST_F(UsbFixture, OpensOnlyTheDeviceOfItsPort)
{
    // Each of the first three differs in one point: the product, the bus, the interface class.
    // Only the fourth fits, and its interface number 3 sets it apart from the default 1.
    backend->devices = {device(20, 2, 0x5721, 8), device(21, 2, 0x5720, 8), device(20, 2, 0x5720, 7),
                        device(20, 2, 0x5720, 255, 3)};
    auto link = makeLink();
    link->open();
    ASSERT_TRUE(link->m_bIsOpen);
    EXPECT_EQ(link->m_emLinkType, INTER_ST::LinkType_USB);
    EXPECT_EQ(bus->claimed, 3);
    EXPECT_EQ(handles(), 1);
    link->close();
    EXPECT_EQ(handles(), 0);

    // The same link is opened again with only a device on port 3 present, so the opening has to
    // search afresh and find nothing.
    backend->devices = {device(20, 3, 0x5720, 8)};
    link->open();
    EXPECT_FALSE(link->m_bIsOpen);
    EXPECT_EQ(handles(), 0);
}

TEST_F(UsbFixture, WritesAndReplies)
{
    backend->devices = {device(20, 2, 0x5720, 8)};
    auto link = makeLink();
    link->open();
    ASSERT_TRUE(link->m_bIsOpen);
    struct Case
    {
        std::size_t length;
        std::size_t transfers;
    };
    // An empty write sends the wrapper, its (empty) data and the zero-length packet.
    for (const Case c : {Case{64, 3}, Case{128, 3}, Case{63, 2}, Case{65, 2}, Case{0, 3}}) {
        SCOPED_TRACE(c.length);
        {
            // Cleared for each length, so the count below covers a single write.
            std::lock_guard<std::mutex> lock(bus->mutex);
            bus->outTransfers.clear();
        }
        const std::string frame(c.length, '\x5A');
        ASSERT_EQ(link->write(frame, 0, frame.size()), 0);
        const auto sent = outs();
        ASSERT_EQ(sent.size(), c.transfers);
        EXPECT_EQ(sent[0].substr(0, 4), "USBC");
        // The lowest byte of the length field is enough, as the lengths used are below 256.
        EXPECT_EQ(static_cast<uint8_t>(sent[0][8]), c.length);
        EXPECT_EQ(sent[1], frame);
        if (c.transfers == 3) {
            EXPECT_TRUE(sent[2].empty()); // the zero-length packet
        }
    }
    // The time-out between the two pieces must neither end the reading nor lose bytes: 4 and 2
    // arrive as 6 in order.
    bus->pushIn(0, linkprobe::hex("AA 55 00 01"));
    bus->pushIn(UsbResult::kTimeout);
    bus->pushIn(0, linkprobe::hex("02 03"));
    EXPECT_EQ(consumer->waitFor(6), linkprobe::hex("AA 55 00 01 02 03"));
    EXPECT_EQ(owner->count(), 0);
}

// Separates two kinds of read error: one that is retried and keeps the link open, and a vanished
// device, which ends it with a single notice.
TEST_F(UsbFixture, FatalReadErrorGivesOneNoticeAndNoBusyLoop)
{
    backend->devices = {device(20, 2, 0x5720, 8)};
    auto link = makeLink();
    link->open();
    ASSERT_TRUE(link->m_bIsOpen);
    // I/O errors are retried, at a pace.
    {
        std::lock_guard<std::mutex> lock(bus->mutex);
        bus->fatalInResult = UsbResult::kIo;
        // Reset together with setting the error, so the count holds only transfers that failed.
        bus->inTransfers = 0;
    }
    EXPECT_LT(linkprobe::cpuMsDuring(500), 250.0);
    {
        std::lock_guard<std::mutex> lock(bus->mutex);
        // The fake fails at once, so fewer than 20 tries in about 500 ms means that the link
        // pauses about 25 ms or more between them on average.
        EXPECT_LT(bus->inTransfers, 20);
        bus->fatalInResult = UsbResult::kNoDevice;
    }
    EXPECT_EQ(owner->waitForNotices(1), 1);
    EXPECT_EQ(owner->type(), INTER_ST::LinkType_USB);
    EXPECT_FALSE(link->m_bIsOpen);
    // After the loss the link must be idle as well, not trying on a dead device.
    EXPECT_LT(linkprobe::cpuMsDuring(300), 150.0);
    EXPECT_EQ(owner->count(), 1);
    // Closing after the loss still has to leave no handle behind, and it adds no notice.
    link->close();
    EXPECT_EQ(handles(), 0);
    EXPECT_EQ(owner->count(), 1);
}

// A failing transfer during a write gives 206, closes the link and tells the owner once. Later
// writes find it closed and give 202 without another notice.
TEST_F(UsbFixture, FailedWriteClosesOnceAndReopenReleasesFirst)
{
    backend->devices = {device(20, 2, 0x5720, 8)};
    auto link = makeLink();
    link->open();
    ASSERT_TRUE(link->m_bIsOpen);
    {
        std::lock_guard<std::mutex> lock(bus->mutex);
        bus->outResult = UsbResult::kPipe;
    }
    EXPECT_EQ(link->write("abc", 0, 3), 206);
    EXPECT_FALSE(link->m_bIsOpen);
    EXPECT_EQ(owner->count(), 1);
    EXPECT_EQ(link->write("abc", 0, 3), 202);
    {
        std::lock_guard<std::mutex> lock(bus->mutex);
        bus->outResult = 0;
    }
    // Unlike a LAN link, this one can be opened again after a loss. A count of 1 shows that the
    // old handle was let go; keeping it would make 2.
    link->open();
    ASSERT_TRUE(link->m_bIsOpen);
    EXPECT_EQ(handles(), 1);
    EXPECT_EQ(link->write("abc", 0, 3), 0);
    // Destroying an open link releases its handle too, and silently, so the owner's count remains
    // that of the failed write.
    link.reset();
    EXPECT_EQ(handles(), 0);
    EXPECT_EQ(owner->count(), 1);
}

TEST(UsbLink, RealBackendEnumerates)
{
    const auto backend = IUsbBackend::libusb();
    ASSERT_EQ(backend->init(), 0);
    std::vector<UsbDeviceInfo> devices;
    // The return value is the number of devices, or negative on an error, so 0 on a machine
    // without USB devices passes.
    EXPECT_GE(backend->getDeviceList(devices), 0);
    // Nothing of ours is attached here, so the link finds no device and stays closed.
    USBController link("USB.Port.1.Hub.1@Mac_host_206");
    link.open();
    EXPECT_FALSE(link.m_bIsOpen);
}
