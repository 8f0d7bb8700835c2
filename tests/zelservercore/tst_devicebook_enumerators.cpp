/*
 * Runs the serial, FTDI and USB port enumerators against fake hardware and checks the ports they
 * list and the events they publish. The cycle tests change what the fakes list, run one change
 * pass by hand and drain EventLog, so each step sees only its own events. Their steps build on
 * each other, because an enumerator remembers a reported port until it is told to forget it. Only
 * the last test starts the poll threads.
 */
#include "comdeviceenumerator.h"
#include "devicebookfixture.h"
#include "ftdiapi.h"
#include "portevents.h"
#include "usbbackend.h"
#include "usbportenumerator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace devicebooktest;

namespace {

// Listing is the one call that succeeds. The others return a non-zero status, so an enumerator
// that tried to open an adapter would get nowhere.
class FakeFtdi : public IFtdiApi
{
public:
    std::vector<std::string> serials;
    Status listDevices(std::vector<std::string> &out) override
    {
        out = serials;
        return 0;
    }
    Status openBySerialNumber(const std::string &, Handle *) override { return 2; }
    Status setBaudRate(Handle, unsigned long) override { return 1; }
    Status setDataCharacteristics(Handle, unsigned char, unsigned char, unsigned char) override { return 1; }
    Status setTimeouts(Handle, unsigned long, unsigned long) override { return 1; }
    Status write(Handle, const void *, unsigned long, unsigned long *) override { return 1; }
    Status getQueueStatus(Handle, unsigned long *) override { return 1; }
    Status read(Handle, void *, unsigned long, unsigned long *) override { return 1; }
    Status close(Handle) override { return 1; }
};

class FakeBus : public IUsbBackend
{
public:
    int initResult = 0;
    std::vector<UsbDeviceInfo> devices;
    int init() override { return initResult; }
    int getDeviceList(std::vector<UsbDeviceInfo> &out) override
    {
        out = devices;
        return static_cast<int>(out.size());
    }
    int getConfigDescriptor(const UsbDeviceInfo &, UsbConfigInfo &) override { return -1; }
    int open(const UsbDeviceInfo &, std::unique_ptr<IUsbDeviceHandle> &) override { return -1; }
};

// The path must not be empty, as its last hop becomes the port number: paths {1, 3} and {2, 3}
// both give port 3 and differ only in portPath.
UsbDeviceInfo usb(uint8_t bus, std::vector<uint8_t> path, uint16_t vendor = 0x0483, uint16_t product = 0x5720,
                  int descriptor = 0)
{
    UsbDeviceInfo info;
    info.busNumber = bus;
    info.portNumber = path.back();
    info.portPath = path;
    info.vendorId = vendor;
    info.productId = product;
    info.descriptorResult = descriptor;
    return info;
}

// "+port" added, "-port" removed, without the server suffix.
class EventLog
{
public:
    // The sink keeps a plain pointer to this log, so the log must stay in place until its
    // destructor takes the sink away.
    EventLog()
    {
        PortEvents::setSink([this](DevChangeMsgPtr event) {
            std::lock_guard<std::mutex> lock(m_mutex);
            const std::string suffix = "@" + DeviceChangeMsgData::serverPortDesc();
            std::string port = event->linkPortDesc;
            EXPECT_EQ(port.substr(port.size() - suffix.size()), suffix);
            port.resize(port.size() - suffix.size());
            // An add of USB.Port.2.Hub.20 with link type 1 is stored as "+USB.Port.2.Hub.20 1"; a
            // change type other than ADDONE counts as a removal.
            m_events.push_back((event->m_emDevPortChangeType == ADDONE ? "+" : "-") + port + " " +
                               std::to_string(static_cast<int>(event->m_emLinkType)));
        });
    }
    ~EventLog() { PortEvents::setSink(nullptr); }
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::string> events;
        events.swap(m_events);
        return events;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_events;
};

TEST(PortEnumerators, SerialCyclesAddRemoveAndComeBack)
{
    logcapture::TempHome home;
    const std::string folder = (home.path() + "/dev").toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    // The pattern has to match from the first character: ttyUSB0 lacks the prefix and xtty.SLAB9
    // has it too late, so neither may show up in the events.
    ASSERT_TRUE(loadServerCfg(home, {{"DeviceCommunicationPort", "SerialDeviceFolder", folder},
                                     {"DeviceCommunicationPort", "SerialDeviceNamePattern", "tty.SLAB*"}}));
    auto ftdi = std::make_shared<FakeFtdi>();
    ComDeviceEnumerator enumerator(ftdi);
    EventLog log;
    auto touch = [&](const char *name) { QFile(QString::fromStdString(folder + "/" + name)).open(QIODevice::WriteOnly); };
    auto drop = [&](const char *name) { QFile::remove(QString::fromStdString(folder + "/" + name)); };
    const std::string slab = folder + "/tty.SLAB1";
    const std::string ft = "cu.usbserail-A50285BI";

    struct Step
    {
        const char *what;
        std::function<void()> change;
        std::vector<std::string> events;
    };
    // A missing port is reported on each pass until removeDevPortFromEnumerator drops it, and only
    // then does its return count as an add. A port that comes back earlier is still known and
    // gives no event, so the order of the steps matters.
    const Step steps[] = {
        {"a bridge and an adapter appear",
         [&] {
             touch("tty.SLAB1");
             touch("ttyUSB0");
             touch("xtty.SLAB9");
             ftdi->serials = {"A50285BI"};
         },
         {"+" + slab + " 2", "+" + ft + " 2"}},
        {"nothing changed", [] {}, {}},
        {"the adapter is unplugged", [&] { ftdi->serials.clear(); }, {"-" + ft + " 2"}},
        {"still unplugged: reported again", [] {}, {"-" + ft + " 2"}},
        {"back before it was forgotten: no new add", [&] { ftdi->serials = {"A50285BI"}; }, {}},
        {"both gone", [&] {
             ftdi->serials.clear();
             drop("tty.SLAB1");
         },
         {"-" + slab + " 2", "-" + ft + " 2"}},
        {"the core forgot both: nothing to report",
         [&] {
             enumerator.removeDevPortFromEnumerator(slab);
             enumerator.removeDevPortFromEnumerator(ft);
         },
         {}},
        {"they come back: added again",
         [&] {
             touch("tty.SLAB1");
             ftdi->serials = {"A50285BI"};
         },
         {"+" + slab + " 2", "+" + ft + " 2"}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        enumerator.findChangeComPortList();
        EXPECT_EQ(log.take(), step.events);
    }
}

TEST(PortEnumerators, FtdiListingIsClampedToItsTable)
{
    auto ftdi = std::make_shared<FakeFtdi>();
    // Of 300 adapters, indexes 0 to 254 are kept. Index i is SN(1000 + i), so SN1254 is the last
    // one in and SN1255 the first one out.
    for (int i = 0; i < 300; ++i)
        ftdi->serials.push_back("SN" + std::to_string(1000 + i));
    // The explicit length keeps the zero byte and what follows it; without it the string would
    // already end at AB and the check below would prove nothing.
    ftdi->serials[0] = std::string("AB\0CD", 5);
    FT232RQComPortEnumerator enumerator(ftdi);
    std::set<std::string> ports;
    enumerator.enumCurAllComPorts(ports);
    EXPECT_EQ(ports.size(), 255u);
    EXPECT_EQ(ports.count("cu.usbserail-AB"), 1u) << "a serial number ends at its first zero byte";
    EXPECT_TRUE(enumerator.isExsit("cu.usbserail-SN1254"));
    EXPECT_FALSE(enumerator.isExsit("cu.usbserail-SN1255"));
}

TEST(PortEnumerators, UsbNamesAndCycles)
{
    logcapture::TempHome home;
    ASSERT_TRUE(loadServerCfg(home));
    auto bus = std::make_shared<FakeBus>();
    USBPortEnumerator enumerator(bus);
    EventLog log;
    struct Step
    {
        const char *what;
        std::vector<UsbDeviceInfo> devices;
        std::vector<std::string> events;
    };
    // Names join the hops with a dash and end in the bus: bus 1 with path {1, 3} gives
    // USB.Port.1-3.Hub.1. Removals come in string order, and a dash sorts before a dot, which puts
    // 2-3 ahead of 2 in the last step.
    const Step steps[] = {
        {"one device, one of another product, one of another maker, one without descriptor",
         {usb(20, {2}), usb(20, {3}, 0x0483, 0x5721), usb(20, {4}, 0x1234, 0x5720), usb(20, {5}, 0x0483, 0x5720, -1)},
         {"+USB.Port.2.Hub.20 1"}},
        {"two devices on one bus behind different hubs keep apart",
         {usb(20, {2}), usb(1, {1, 3}), usb(1, {2, 3})},
         {"+USB.Port.1-3.Hub.1 1", "+USB.Port.2-3.Hub.1 1"}},
        {"unplugged", {}, {"-USB.Port.1-3.Hub.1 1", "-USB.Port.2-3.Hub.1 1", "-USB.Port.2.Hub.20 1"}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        bus->devices = step.devices;
        enumerator.findChangeUSBPortList();
        EXPECT_EQ(log.take(), step.events);
    }
    // Only one of the three missing ports is forgotten, so only that one can be added again; the
    // other two are still reported as gone.
    enumerator.removeDevPortFromEnumerator("USB.Port.2.Hub.20");
    bus->devices = {usb(20, {2})};
    enumerator.findChangeUSBPortList();
    EXPECT_EQ(log.take(), (std::vector<std::string>{"+USB.Port.2.Hub.20 1", "-USB.Port.1-3.Hub.1 1",
                                                    "-USB.Port.2-3.Hub.1 1"}))
        << "adds first, then what is still missing";

    // The bus is read at init(), so this affects only the enumerator made next. Its unInit() has
    // to cope with an init() that failed.
    bus->initResult = -99;
    USBPortEnumerator broken(bus);
    EXPECT_FALSE(broken.init()) << "without libusb no thread is started";
    broken.unInit();
}

TEST(PortEnumerators, PollThreadsStartAndStopPromptly)
{
    logcapture::TempHome home;
    ASSERT_TRUE(loadServerCfg(home, {{"DeviceCommunicationPort", "SerialDeviceFolder", home.path().toStdString()}}));
    // Declared before the enumerators, so it is destroyed after them and the sink outlives their
    // threads.
    EventLog log;
    auto bus = std::make_shared<FakeBus>();
    // Filled before init(), because the poll thread reads the list without a lock.
    bus->devices = {usb(3, {7})};
    USBPortEnumerator usbEnumerator(bus);
    ComDeviceEnumerator comEnumerator(std::make_shared<FakeFtdi>());
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(usbEnumerator.init());
    ASSERT_TRUE(comEnumerator.init());
    // Gives the first pass at most 200 x 10 ms = 2 s and goes on as soon as a port is known. If
    // the stop then had to sit out the 5 s wait, the total would exceed the 3 s allowed below.
    for (int i = 0; i < 200 && usbEnumerator.knownPorts().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    usbEnumerator.unInit();
    comEnumerator.unInit();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3)) << "a stop ends the 5 s wait";
    EXPECT_EQ(usbEnumerator.knownPorts(), (std::set<std::string>{"USB.Port.7.Hub.3"}));
}

} // namespace
