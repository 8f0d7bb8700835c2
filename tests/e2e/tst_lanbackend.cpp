// LAN discovery end to end: the server runs in one network namespace and finds an
// emulated device that answers its subnet broadcast from the other; the relay client
// reaches the server on the server side's loopback.
#include "backend.h"
#include "netnspair.h"

#include "equipmentinfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <thread>

using namespace e2e;
using LumeoTest::NetnsPair;
using devemu::EmulatedDevice;
using devemu::Fault;
using devemu::RegisterSpace;

namespace {

constexpr quint32 kRegister = 0x13000200;
constexpr int kDiscoveryMs = 30000;

// A device living in the device side of the pair, on a thread of its own there: its
// link threads are started from that thread and so stay in that namespace.
class DeviceSide
{
public:
    explicit DeviceSide(const NetnsPair &pair)
    {
        m_thread = std::thread([this, &pair] {
            bool ok = pair.enterDeviceSide();
            if (ok) {
                devemu::DeviceConfig config;
                config.bindAddress = "0.0.0.0";
                config.identity = identity(5);
                config.nakAbsentDevices = true;
                device = std::make_unique<EmulatedDevice>(config);
                ok = device->startDiscovery(EmulatedDevice::kDefaultDiscoveryPort)
                     && device->startTcp(EmulatedDevice::kDefaultTcpPort);
            }
            m_started.set_value(ok);
            m_stop.get_future().wait();
            device.reset();
        });
    }
    ~DeviceSide()
    {
        m_stop.set_value();
        m_thread.join();
    }
    bool started() { return m_started.get_future().get(); }

    std::unique_ptr<EmulatedDevice> device;

private:
    std::promise<bool> m_started;
    std::promise<void> m_stop;
    std::thread m_thread;
};

} // namespace

TEST(LanBackEnd, DeviceInTheOtherNamespaceIsFoundServesReadsAndWritesAndReturnsAfterALoss)
{
    E2E_REQUIRE_ISOLATION();
    NetnsPair pair;
    if (!pair.ok()) {
        if (std::getenv("CI"))
            FAIL() << "network namespaces are required under CI: " << pair.error();
        GTEST_SKIP() << "cannot make network namespaces here (" << pair.error() << ")";
    }
    DeviceSide side(pair);
    ASSERT_TRUE(side.started());
    EmulatedDevice &device = *side.device;
    // This thread, the server it starts and the relay client's threads: the server side.
    ASSERT_TRUE(pair.enterServerSide());

    serverbundle::ServerBundle bundle;
    ASSERT_TRUE(bundle.isValid());
    bundle.writeIni({{"LinkDeviceModeCFG/SupportLinkMode", "0"},
                     {"LinkDeviceModeCFG/Poll_Port_InterVal", "3000|5000|3000"}});
    ASSERT_TRUE(startServer(bundle)) << bundle.logLines().join('\n').toStdString();
    ASSERT_TRUE(waitUntil([&] { return device.discoveryRequestCount() > 0 && device.acceptedCount() > 0; },
                          kDiscoveryMs));

    const QString key = deviceKey(identity(5));
    Client client(bundle.listenPort());
    ASSERT_TRUE(client.connect(serverApp(bundle)));
    ASSERT_TRUE(client.waitForDevices({key}));
    EquipmentInfo entry;
    ASSERT_TRUE(client->equipmentTableValue(key, entry));
    EXPECT_EQ(entry.getLinkType(), 0) << "LAN";
    EXPECT_EQ(entry.getModuleID(), 0x2001);
    EXPECT_TRUE(entry.getLinkPortDesc().startsWith(QStringLiteral("%1:5200@").arg(NetnsPair::kDeviceIp)))
        << entry.getLinkPortDesc().toStdString();

    Packages packages;
    auto send = [&](PackageBase *p) {
        const bool read = p->getReadWriteCode() == OrinEnum::ReadWriteCode::read;
        EXPECT_TRUE(read ? client->SendRequestReadData(static_cast<PackageRequestReadData *>(p))
                         : client->SendRequestWriteData(static_cast<PackageRequestWriteData *>(p)));
        EXPECT_TRUE(packages.waitFor(p, 15000));
        return packages.last(p);
    };
    const QByteArray written = pattern(48, 7);
    EXPECT_TRUE(isOk(send(writePackage(packages, key, kRegister, written))));
    EXPECT_EQ(arrayOf(device.readMemory(RegisterSpace{}, kRegister, 48)), written);
    device.writeMemory(RegisterSpace{}, kRegister + 48, bytesOf(pattern(16, 8)));
    Completion got = send(readPackage(packages, key, kRegister + 48, 16));
    EXPECT_TRUE(isOk(got));
    EXPECT_EQ(got.data, pattern(16, 8));

    // The link drops mid-request: a failed package, the device leaves the table, and
    // the next discovery finds it again.
    device.injectFaultAtAddress(kRegister, Fault::reset());
    got = send(readPackage(packages, key, kRegister, 16, 5000));
    EXPECT_FALSE(isOk(got));
    ASSERT_TRUE(waitUntil([&] { return !client.hasDevice(key); }, kDiscoveryMs));
    ASSERT_TRUE(waitUntil([&] { return client.hasDevice(key); }, kDiscoveryMs));
    got = send(readPackage(packages, key, kRegister, 48));
    EXPECT_TRUE(isOk(got));
    EXPECT_EQ(got.data, written);
    bundle.stopAll();
    EXPECT_EQ(sanitizerReports(bundle), QStringList());
}
