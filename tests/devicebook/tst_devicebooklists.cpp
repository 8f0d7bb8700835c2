/*
 * Checks the device lists DeviceBook makes from the relay's equipment table, and the lifetime of
 * the shared relay and its thread, while no server answers. The fixture reserves a port,
 * configures the factory's relay and only then fetches the book. A test puts a table into the
 * relay, emits the relay's completion signal by hand and waits for the book's two signals, whose
 * lists it compares with the expected ones. The last test uses the factory alone, without the
 * fixture.
 */
#include "devicebooktest.h"
#include "instancelinuxserver.h"
#include "zelservermessageproxy.h"

#include "reservedport.h"

#include <QPointer>
#include <QSignalSpy>

#include <qtwait.h>
#include <gtest/gtest.h>

using namespace DeviceBookTest;
using VYPROXY_LINUX_CLIENT::InstanceLinuxServer;

namespace {

// One expected device, in the order of the brace lists below. connectId is the device's place on
// its port, portCount the number of devices on that port, and devIndex a running number within the
// model. {"B", 25096, 0, 1, 2, false} is the first and sole device on B but the third of its
// model, since A holds indexes 0 and 1.
struct Row
{
    QString port;
    int model;
    int connectId;
    int portCount;
    int devIndex;
    bool ethernet;
};

void expectRows(const QList<STDevBaseInfo> &actual, const QList<Row> &expected)
{
    // A failed ASSERT leaves only this helper, not the calling test; it keeps the loop from
    // reading past the end of a shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        STDevBaseInfo r = actual.at(i);
        EXPECT_EQ(r.getCommPortName(), expected.at(i).port);
        EXPECT_EQ(r.getDevModelID(), expected.at(i).model);
        EXPECT_EQ(r.getConnectID(), expected.at(i).connectId);
        EXPECT_EQ(r.getPortCount(), expected.at(i).portCount);
        EXPECT_EQ(r.getDevIndex(), expected.at(i).devIndex);
        EXPECT_EQ(r.getBEthenetController(), expected.at(i).ethernet);
        EXPECT_TRUE(r.getIsOnlineState());
        EXPECT_EQ(r.getLinkPortDescName(), expected.at(i).port + "@test");
    }
}

class DeviceBookLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(silentPort.port(), 0);
        // The relay gets its port and short waits before the book is fetched, so nothing can use
        // it with other settings.
        relay = configuredRelay(silentPort.port());
        book = DeviceBook::getInstance();
    }
    void TearDown() override
    {
        // Disconnecting also releases the factory's relay, so the relay pointer must not be used
        // after this line, and the next test configures a new one.
        book->disconnetServer();
        DeviceBook::deleteInstance();
    }
    void setTable(const QList<EquipmentInfo> &entries)
    {
        // The map sorts by device key, so rows come out in key order whatever the order of the
        // entries, and a repeated key keeps only its last entry.
        QMap<QString, EquipmentInfo> table;
        for (const EquipmentInfo &e : entries)
            table.insert(e.getDeviceKey(), e);
        relay->setEquipmentTable(table);
    }
    // What the proxy announces when a reconnect of all devices has finished.
    void announceCompletion()
    {
        emit relay->CompleteConnectAllController(relay, EventArgs(11));
    }

    // Held until the relay is gone, so nothing ever answers there.
    LumeoTest::ReservedPort silentPort;
    ZelServerMessageProxy *relay = nullptr;
    DeviceBook *book = nullptr;
};

// Model 0x6208 on "A" (2 devices, LAN) and "B" (1, USB), 0x7102 on "C" (2, serial), an
// empty port "D" and an unknown model on "E".
const QList<EquipmentInfo> MixedTable = {
    entry("A", 0x6208, 2, EquipmentInfo::Lan), entry("B", 0x6208, 1, EquipmentInfo::Usb),
    entry("C", 0x7102, 2, EquipmentInfo::Com), entry("D", 0x6208, 0, EquipmentInfo::Lan),
    entry("E", 0xFFFF, 1, EquipmentInfo::Lan),
};

// The expected rows give the models in decimal: 0x6208 is 25096, 0x7102 is 28930 and 0xFFFF is
// 65535. Port D has a count of 0 and so gives no row in any list.
TEST_F(DeviceBookLists, NumbersDevicesPerModelAcrossPortsAndFiltersByModel)
{
    setTable(MixedTable);
    book->setNeedTogetModeIdList({0x6208, 0x7102});
    book->setServerSignalSlotConnect(true);
    QSignalSpy changed(book, &DeviceBook::signals_completeChangeDevice);
    QSignalSpy complete(book, &DeviceBook::signals_completeConnectAllController);

    EXPECT_TRUE(DeviceBook::IsConnectHW());
    // The list asked for directly is numbered per model: A takes 0 and 1, B goes on with 2, and C
    // starts again at 0. Its ethernet flag is false even for the LAN ports.
    expectRows(book->getAllConnectedDevices(), {
                                                   {"A", 25096, 0, 2, 0, false},
                                                   {"A", 25096, 1, 2, 1, false},
                                                   {"B", 25096, 0, 1, 2, false},
                                                   {"C", 28930, 0, 2, 0, false},
                                                   {"C", 28930, 1, 2, 1, false},
                                                   {"E", 65535, 0, 1, 0, false},
                                               });

    announceCompletion();
    ASSERT_TRUE(waitUntil([&]() { return complete.size() == 1; }));
    ASSERT_EQ(changed.size(), 1);
    // The change signal carries all six devices, the unwanted model on E included. Here the LAN
    // ports A and E have the ethernet flag, but the index stays 0.
    expectRows(changed.at(0).at(0).value<QList<STDevBaseInfo>>(), {
                                                                      {"A", 25096, 0, 2, 0, true},
                                                                      {"A", 25096, 1, 2, 0, true},
                                                                      {"B", 25096, 0, 1, 0, false},
                                                                      {"C", 28930, 0, 2, 0, false},
                                                                      {"C", 28930, 1, 2, 0, false},
                                                                      {"E", 65535, 0, 1, 0, true},
                                                                  });
    // The completion signal has both the index and the flag, and leaves out E because 65535 is not
    // among the wanted models.
    expectRows(complete.at(0).at(0).value<QList<STDevBaseInfo>>(), {
                                                                       {"A", 25096, 0, 2, 0, true},
                                                                       {"A", 25096, 1, 2, 1, true},
                                                                       {"B", 25096, 0, 1, 2, false},
                                                                       {"C", 28930, 0, 2, 0, false},
                                                                       {"C", 28930, 1, 2, 1, false},
                                                                   });
    // The kept list carries no index.
    expectRows(book->getUsefulDevice(), {
                                            {"A", 25096, 0, 2, 0, true},
                                            {"A", 25096, 1, 2, 0, true},
                                            {"B", 25096, 0, 1, 0, false},
                                            {"C", 28930, 0, 2, 0, false},
                                            {"C", 28930, 1, 2, 0, false},
                                        });
    // Choosing 0x7102 gives back just the two devices on C.
    EXPECT_EQ(book->setCurrentDevModelId(0x7102).size(), 2);
}

TEST_F(DeviceBookLists, WithoutWantedModelsOrDevicesTheFilteredListIsEmpty)
{
    book->setServerSignalSlotConnect(true);
    QSignalSpy changed(book, &DeviceBook::signals_completeChangeDevice);
    QSignalSpy complete(book, &DeviceBook::signals_completeConnectAllController);
    QStringList order;
    // Each spy sees only its own signal, so these two handlers write to one list to show that the
    // change comes before the completion.
    QObject::connect(book, &DeviceBook::signals_completeChangeDevice, [&]() { order << "change"; });
    QObject::connect(book, &DeviceBook::signals_completeConnectAllController,
                     [&]() { order << "complete"; });

    EXPECT_FALSE(DeviceBook::IsConnectHW());
    EXPECT_TRUE(book->getAllConnectedDevices().isEmpty());
    announceCompletion();
    ASSERT_TRUE(waitUntil([&]() { return complete.size() == 1; }));
    EXPECT_EQ(order, (QStringList{"change", "complete"}));
    EXPECT_TRUE(changed.at(0).at(0).value<QList<STDevBaseInfo>>().isEmpty());
    EXPECT_TRUE(complete.at(0).at(0).value<QList<STDevBaseInfo>>().isEmpty());

    setTable(MixedTable); // devices, but no model wanted
    announceCompletion();
    ASSERT_TRUE(waitUntil([&]() { return complete.size() == 2; }));
    // Six devices: two on A, one on B, two on C and one on E.
    EXPECT_EQ(changed.at(1).at(0).value<QList<STDevBaseInfo>>().size(), 6);
    // An empty set of wanted models lets nothing through; it does not mean that every model is
    // wanted.
    EXPECT_TRUE(complete.at(1).at(0).value<QList<STDevBaseInfo>>().isEmpty());
    EXPECT_TRUE(book->getUsefulDevice().isEmpty());
    EXPECT_EQ(book->getAllConnectedDevices().size(), 6);
}

TEST_F(DeviceBookLists, TheRefreshConnectsOnceAndCanBeSwitchedOff)
{
    setTable(MixedTable);
    QSignalSpy complete(book, &DeviceBook::signals_completeConnectAllController);
    book->setServerSignalSlotConnect(true);
    // Switching on again must not add a second connection, or one announcement would give two
    // completion signals.
    book->setServerSignalSlotConnect(true);
    announceCompletion();
    ASSERT_TRUE(waitUntil([&]() { return complete.size() >= 1; }));
    // Gives a queued duplicate the chance to arrive before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(complete.size(), 1);

    book->setServerSignalSlotConnect(false);
    announceCompletion();
    QCoreApplication::processEvents();
    // The count has to stay at one for a while, so a completion that comes late is caught too.
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return complete.size() == 1; }, 20))
        << "announced " << complete.size() << " times";
}

TEST_F(DeviceBookLists, AnAbsurdDeviceCountIsCut)
{
    // The count is 2 to the power of 40, about 1.1 million million. The cast comes before the
    // shift because an int is too narrow for it. With a single port in the table, the length of
    // the whole list equals the limit per port.
    setTable({entry("A", 0x6208, quint64(1) << 40, EquipmentInfo::Lan)});
    EXPECT_EQ(book->getAllConnectedDevices().size(), DeviceBook::MaxDevicesPerPort);
}

TEST_F(DeviceBookLists, InitServerMovesTheProxyAndDisconnectingTwiceIsHarmless)
{
    // No server listens: the registration fails, but the proxy has its thread.
    EXPECT_FALSE(book->initServer());
    ASSERT_NE(book->proxyThread(), nullptr);
    EXPECT_TRUE(book->proxyThread()->isRunning());
    EXPECT_EQ(relay->thread(), book->proxyThread());

    // A second run gives the proxy a new thread and stops the old one.
    QThread *first = book->proxyThread();
    // A QPointer turns null when its object is destroyed, so the check below shows that the old
    // thread object is gone by the time initServer() returns, not merely stopped. The raw pointer
    // must not be used after that.
    QPointer<QThread> watch(first);
    EXPECT_FALSE(book->initServer());
    EXPECT_TRUE(watch.isNull());
    EXPECT_NE(book->proxyThread(), nullptr);
    EXPECT_EQ(relay->thread(), book->proxyThread());

    book->disconnetServer();
    EXPECT_EQ(book->proxyThread(), nullptr);
    EXPECT_EQ(InstanceLinuxServer::currentInstance(), nullptr);
    // The second call finds neither a proxy nor a thread and must leave both null without creating
    // a new proxy.
    book->disconnetServer();
    EXPECT_EQ(book->proxyThread(), nullptr);
    EXPECT_EQ(InstanceLinuxServer::currentInstance(), nullptr);
}

TEST(ProxyFactory, OneProxyUntilDeleted)
{
    // Tests in one process share the factory, so this one first drops whatever proxy is there. The
    // call after it must answer false without creating one.
    InstanceLinuxServer::deleteInstance();
    bool flag = true;
    EXPECT_FALSE(InstanceLinuxServer::makeDeviceExclusive("k", 3000, flag));
    EXPECT_EQ(InstanceLinuxServer::currentInstance(), nullptr);

    const LumeoTest::ReservedPort silentPort;
    ASSERT_NE(silentPort.port(), 0);
    IZelServerBaseProxy *first = configuredRelay(silentPort.port());
    EXPECT_EQ(InstanceLinuxServer::getInstance(), first);
    // The entry marks this proxy. A new one could be given the same address, so the empty table
    // further down, not a comparison of pointers, shows that it is fresh.
    first->setEquipmentTable({{"marker", entry("marker", 1, 1, 0)}});
    bool direct = true;
    const bool viaProxy = first->makeDeviceExclusive("k", 3000, direct);
    // The expected value is what the proxy itself just answered, so the test checks that the
    // factory passes the call on, not which answer comes.
    EXPECT_EQ(InstanceLinuxServer::makeDeviceExclusive("k", 3000, flag), viaProxy);

    InstanceLinuxServer::deleteInstance();
    EXPECT_EQ(InstanceLinuxServer::currentInstance(), nullptr);
    InstanceLinuxServer::deleteInstance(); // nothing to release
    IZelServerBaseProxy *second = configuredRelay(silentPort.port());
    EXPECT_TRUE(second->equipmentTable().isEmpty()); // a fresh proxy
    EXPECT_FALSE(static_cast<ZelServerMessageProxy *>(second)->clientKey().empty());
    InstanceLinuxServer::deleteInstance();
}

} // namespace
