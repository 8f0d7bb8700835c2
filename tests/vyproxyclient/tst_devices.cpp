// Device lists and the equipment table, pushed lists and device reports, offline
// devices, special packets, combinations, a remote server on 127.0.0.2, and callbacks
// from peers that are not servers of this client.
#include "relaytest.h"

#include "equipmentinfo.h"
#include "logcapture.h"
#include "localipaddrreader.h"
#include "packagerequestcombination.h"
#include "packagerequestreadfile.h"
#include "packagerequestwriteip.h"
#include "specialpackagerequest.h"

#include <QCoreApplication>

#include <algorithm>
#include <random>

using namespace RelayTest;
using LumeoTest::FakeZelServer;
namespace rec = VY::Proxy::Comm::Interface;

namespace {

class RemoteFixture : public RelayFixture
{
protected:
    bool withRemote() const override { return true; }
};

// A second server on 127.0.0.12, an address whose text begins like the loopback one.
class LookAlikeFixture : public RelayFixture
{
protected:
    // Replaces the base SetUp instead of calling it, because the base would start the server alone
    // or paired with 127.0.0.2. The two fakes are started as a pair since the client is given one
    // port, that of `server`, and has to find the other address on it too.
    void SetUp() override
    {
        RELAY_REQUIRE_ISOLATION();
        ASSERT_TRUE(FakeZelServer::startPair(server, lookAlike));
        startStandIn();
        if (HasFatalFailure())
            return;
        startRelay();
    }
    void TearDown() override
    {
        // The base goes first so that the client is gone before this server stops, the order the
        // base keeps for its own servers.
        RelayFixture::TearDown();
        lookAlike.stop();
    }

    FakeZelServer lookAlike{"127.0.0.12"};
};

// Makes a responder that answers each data request with the same bytes. The data and the reply are
// captured by value, because the responder is kept by the fake after this function has returned
// and the posted call must not depend on the responder's locals.
FakeZelServer::DataResponder answerWith(const std::string &data)
{
    return [data](FakeZelServer &s, const rec::ST_ProtolData_Request &request) {
        const auto reply = FakeZelServer::dataReply(request, data);
        s.postCallBack([reply](rec::ProxyForClientClient &c) { return c.send_ProtoData_Response(reply); });
    };
}

// A list with result 1, which is what the tests see for a search that went well. Tests that need
// another result overwrite the header afterwards. With no ports it is a complete list without
// devices, which empties what the local server had reported.
rec::ST_ReconnectAllDevicesComplete_Response completeList(const std::vector<rec::ST_OneDeviceInfoPort_Data> &ports)
{
    rec::ST_ReconnectAllDevicesComplete_Response response;
    response.m_rspHeader.m_commResult = 1;
    response.m_deviceDataList.m_list_deviceData = ports;
    return response;
}

// The comparisons with this list depend on its order, so the expected keys are written in
// ascending order.
QStringList tableKeys(ZelServerMessageProxy &proxy)
{
    return proxy.equipmentTable().keys();
}

} // namespace

// Five ports are reported and four entries result: the one with an empty device key is left out.
// The entry is filed under the port's key, while getDeviceKey gives the first device behind it, so
// P1 with d1, d2 and d3 reads back as d1 with a count of 3.
TEST_F(RelayFixture, ADeviceSearchFillsTheEquipmentTableOneEntryPerPort)
{
    // Link type 7 is none of the types 0, 1 and 2 used by the other ports. It is expected to read
    // back as 0 but without a LAN address, which tells it apart from P1, a port that really has
    // type 0.
    rec::ST_OneDeviceInfoPort_Data odd = FakeZelServer::port("P3", {"d5"}, {"127.0.0.1"}, 7);
    loadDevices(server, {FakeZelServer::port("P1", {"d1", "d2", "d3"}, {"127.0.0.1"}, 0),
                         FakeZelServer::port("P2", {"d4"}, {"127.0.0.1"}, 1), odd,
                         FakeZelServer::port("P4", {"d6"}, {}, 2), FakeZelServer::port("", {"d7"}, {"127.0.0.1"})});
    EXPECT_EQ(completeAll.lastKind, 11);
    EXPECT_EQ(tableKeys(*proxy), (QStringList{"P1", "P2", "P3", "P4"}));

    EquipmentInfo p1;
    ASSERT_TRUE(proxy->equipmentTableValue(QStringLiteral("P1"), p1));
    EXPECT_EQ(p1.getDeviceKey(), QStringLiteral("d1"));
    EXPECT_EQ(p1.getDeviceCount(), 3u);
    EXPECT_EQ(p1.getCascadeList().size(), 1);
    EXPECT_EQ(p1.getModuleID(), 0x1234);
    EXPECT_EQ(p1.getLinkType(), 0);
    EXPECT_EQ(p1.getLanAdditionalInfo().getCommunicationIp(), QStringLiteral("127.0.0.9"));
    EXPECT_EQ(p1.getLanAdditionalInfo().getCommunicationPort(), 50000);
    EquipmentInfo p2, p3, p4;
    ASSERT_TRUE(proxy->equipmentTableValue(QStringLiteral("P2"), p2));
    EXPECT_EQ(p2.getLinkType(), 1);
    EXPECT_EQ(p2.getUsbAdditionalInfo().getUsbCommunicationName(), QStringLiteral("usb-d4"));
    ASSERT_TRUE(proxy->equipmentTableValue(QStringLiteral("P3"), p3));
    EXPECT_EQ(p3.getLinkType(), 0);
    EXPECT_TRUE(p3.getLanAdditionalInfo().getCommunicationIp().isEmpty());
    ASSERT_TRUE(proxy->equipmentTableValue(QStringLiteral("P4"), p4));
    EXPECT_EQ(p4.getLinkType(), 2);

    // A port reported without network cards is reached through the local server.
    server.setDataResponder([](FakeZelServer &s, const rec::ST_ProtolData_Request &request) {
        const auto reply = FakeZelServer::dataReply(request, "z");
        s.postCallBack([reply](rec::ProxyForClientClient &c) { return c.send_ProtoData_Response(reply); });
    });
    PackageRequestReadData *read = newRead(QStringLiteral("P4"), 1);
    ASSERT_TRUE(proxy->SendRequestReadData(read));
    ASSERT_TRUE(recorder.waitFor(read));
    EXPECT_EQ(recorder.last(read).comm, 1);

    // A busy server's answer changes nothing and raises nothing.
    rec::ST_Device_List empty;
    server.setDeviceList(empty, 11);
    // An empty list that was taken over would raise the count and leave no entries. So both are
    // checked: the count must stay the same for 50 ms after the fake is idle, and the four entries
    // must still be there.
    const int events = completeAll.count;
    ASSERT_TRUE(proxy->ConnectController());
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return completeAll.count == events; }, 50))
        << completeAll.count - events << " completions of the empty list";
    EXPECT_EQ(proxy->getEquipmentCount(), 4);
}

// A list the server sends as the relay drops its connection (here: while the drop tells the
// program the table is empty) does not fill the table again after the clear.
TEST_F(RelayFixture, ADeviceListArrivingAsTheConnectionDropsLeavesTheTableEmpty)
{
    loadDevices(server, {FakeZelServer::port("A", {"a"}, {"127.0.0.1"})});
    ASSERT_EQ(tableKeys(*proxy), QStringList{"A"});
    // `dropping` keeps the handler quiet until the drop begins, and `sent` records that the list
    // really went out during it.
    std::atomic<bool> dropping{false}, sent{false};
    const auto again = completeList({FakeZelServer::port("A", {"a"}, {"127.0.0.1"})});
    QObject::connect(proxy.get(), &IZelServerBaseProxy::CompleteConnectAllController, proxy.get(),
                     [&](void *, EventArgs e) {
                         // The order of the conditions matters: exchange runs only for a kind 11
                         // event during the drop, so other events do not use up the one sending.
                         // It also stops the handler from sending again if the list it sends
                         // raises the same event.
                         if (!dropping || e.getKind() != 11 || sent.exchange(true))
                             return;
                         // The direct connection runs this handler inside the drop, and callBack
                         // gives its result to the caller, so the list reaches the client while
                         // disconnectFromServer is still at work.
                         server.callBack([&](rec::ProxyForClientClient &c) {
                             return c.send_Reconnect_AllDevicesComplete_Response(again);
                         });
                     }, Qt::DirectConnection);
    dropping = true;
    proxy->disconnectFromServer(proxy->localConnectionKey(), false);
    // Without this check the test would also pass if the handler had never sent the list, since
    // the table would be empty anyway.
    EXPECT_TRUE(sent) << "the drop told nothing";
    EXPECT_FALSE(proxy->isConnectedServer());
    EXPECT_EQ(tableKeys(*proxy), QStringList()) << "a dropped connection's list was taken over";
}

TEST_F(RelayFixture, AnAddressNamesTheSmallestDeviceKeyListingItAndAnUnlistedOneChangesNothing)
{
    // "AA" arrives without network cards and so stands for 127.0.0.1.
    loadDevices(server, {FakeZelServer::port("B", {"b"}, {"10.0.0.5", "127.0.0.1"}),
                         FakeZelServer::port("A", {"a"}, {"10.0.0.5"}), FakeZelServer::port("AA", {"aa"}, {}),
                         FakeZelServer::port("C", {"c"}, {"10.0.0.9"})});
    const struct
    {
        const char *ip;
        const char *key;
    } rows[] = {{"10.0.0.5", "A"}, {"127.0.0.1", "AA"}, {"10.0.0.9", "C"}, {"10.0.0.7", "before"}, {"10.0.0", "before"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.ip);
        // Set anew for each row, so a key left over from the row before cannot pass for a result,
        // and an untouched argument shows as "before".
        std::string key = "before";
        proxy->getReleaseConnectionKeyByIP(row.ip, key);
        EXPECT_EQ(key, row.key);
    }
}

// An entry belongs to the server that reported it, not to the one its address leads to. R is
// reached through the remote server but was reported by the local one, so the local server's next
// list removes it, while R2, reported by the remote server, stays.
TEST_F(RemoteFixture, EachServersListReplacesOnlyThatServersEntries)
{
    loadDevices(server, {FakeZelServer::port("A", {"a"}, {"127.0.0.1"}), FakeZelServer::port("R", {"r"}, {"127.0.0.2"})});
    remote.setDataResponder([](FakeZelServer &s, const rec::ST_ProtolData_Request &request) {
        const auto reply = FakeZelServer::dataReply(request, "rr");
        s.postCallBack([reply](rec::ProxyForClientClient &c) { return c.send_ProtoData_Response(reply); });
    });
    // The first request for R logs in to the remote server and goes there.
    PackageRequestReadData *read = newRead(QStringLiteral("R"), 2);
    ASSERT_TRUE(proxy->SendRequestReadData(read));
    ASSERT_TRUE(recorder.waitFor(read));
    EXPECT_EQ(recorder.last(read).data, QByteArray("rr"));
    // The login is made on demand: the one request has caused exactly one, and it names the key of
    // the remote connection.
    EXPECT_EQ(remote.callCount("send_Login_Request"), 1);
    EXPECT_EQ(remote.lastLogin().m_strConnectionKey, remote.connectionKey());
    EXPECT_EQ(read->getSeverConnectionKey(), QString::fromStdString(remote.connectionKey()));

    // The remote server's own list adds its port; the local server's list then replaces
    // only what the local server reported.
    const auto fromRemote = completeList({FakeZelServer::port("R2", {"r2"}, {"127.0.0.2"})});
    EXPECT_TRUE(remote.callBack([&](rec::ProxyForClientClient &c) { return c.send_Reconnect_AllDevicesComplete_Response(fromRemote); }));
    EXPECT_EQ(tableKeys(*proxy), (QStringList{"A", "R", "R2"}));
    // The table goes from A, R and R2 to B and R2: the local server's A and R are replaced by B.
    loadDevices(server, {FakeZelServer::port("B", {"b"}, {"127.0.0.1"})});
    EXPECT_EQ(tableKeys(*proxy), (QStringList{"B", "R2"}));

    // A device list pushed by a server that is not on this computer is not taken over.
    rec::ST_AutoReportAllDevicesComplete_Response pushed;
    pushed.m_deviceDataList.m_list_deviceData = {FakeZelServer::port("X", {"x"}, {"127.0.0.2"})};
    // The callback's answer is the client's verdict, so false here means that the list was
    // refused. The unchanged table confirms it.
    EXPECT_FALSE(remote.callBack([&](rec::ProxyForClientClient &c) { return c.send_AutoReportAllDevices_Response(pushed); }));
    EXPECT_EQ(tableKeys(*proxy), (QStringList{"B", "R2"}));
}

// With no device left the remote connections go, and with them exactly their pending
// packages; each package of another connection is reported and left waiting.
TEST_F(RemoteFixture, DroppingARemoteServerEndsOnlyThePackagesSentThroughIt)
{
    loadDevices(server, {FakeZelServer::port("A", {"a"}, {"127.0.0.1"}), FakeZelServer::port("R", {"r"}, {"127.0.0.2"})});
    // With empty responders neither fake answers, and the timeout of 20000 is far longer than the
    // test waits. Both reads therefore stay pending until something other than a reply or a
    // timeout ends them.
    server.setDataResponder(FakeZelServer::DataResponder());
    remote.setDataResponder(FakeZelServer::DataResponder());
    PackageRequestReadData *local = newRead(QStringLiteral("A"), 2, 20000);
    PackageRequestReadData *far = newRead(QStringLiteral("R"), 2, 20000);
    ASSERT_TRUE(proxy->SendRequestReadData(local));
    ASSERT_TRUE(proxy->SendRequestReadData(far));
    // The rest of the test rests on this read being bound to the remote connection, so a mismatch
    // stops it here.
    ASSERT_EQ(far->getSeverConnectionKey(), QString::fromStdString(remote.connectionKey()));

    // Started after both sends, so the messages counted below come from the drop and not from
    // connecting or sending.
    logcapture::QtMessageCapture capture;
    const auto empty = completeList({});
    EXPECT_TRUE(server.callBack([&](rec::ProxyForClientClient &c) { return c.send_Reconnect_AllDevicesComplete_Response(empty); }));
    ASSERT_TRUE(recorder.waitFor(far));
    EXPECT_EQ(recorder.last(far).comm, 7);
    EXPECT_EQ(recorder.last(far).pack, 253);
    EXPECT_EQ(recorder.last(far).ack, 255u);
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return recorder.completions(local) == 0; }, 100))
        << "the local read is completed by the far answer";
    // The removal passes over the pending packages and warns for one that belongs to another
    // connection. With one local read waiting there must be exactly one warning, and it must name
    // the local key.
    const QStringList notMatched = capture.warnings().filter(QStringLiteral("removeSendPackage error connectionKey is empty or not match!"));
    ASSERT_EQ(notMatched.size(), 1) << capture.warnings().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(notMatched.first().contains(QString::fromStdString(proxy->localConnectionKey())));
    EXPECT_EQ(capture.messages()
                  .filter(QStringLiteral(" [VYProxyClientHandler] removeAllSendPackage ok!!!   connectionKey : "))
                  .filter(QString::fromStdString(remote.connectionKey()))
                  .size(),
              1);
    proxy->Initalize(); // nothing will answer the local one
    // The wait lasts 5000 ms at most and the read's own timeout is 20000, so a completion in time
    // can only come from the call above.
    ASSERT_TRUE(recorder.waitFor(local));
}

// Follows one device through its life: a pushed list brings C in and replaces A and B, a report
// from C is passed on, and a failed reply takes C out again. Each change of the table must raise
// the auto report signal once.
TEST_F(RelayFixture, PushedListsDeviceReportsAndOfflineDevicesReachTheTableAndTheSignals)
{
    loadDevices(server, {FakeZelServer::port("A", {"a"}, {"127.0.0.1"}), FakeZelServer::port("B", {"b"}, {"127.0.0.1"})});
    // The handlers run on the thread that delivers the callback, while the test reads both vectors
    // on its own, so each access takes this mutex.
    std::mutex mutex;
    std::vector<int> autoReportKinds;
    std::vector<PackageRequestReadData> reports;
    QObject::connect(proxy.get(), &IZelServerBaseProxy::signal_autoReportAllEquipment, proxy.get(),
                     [&](void *, EventArgs e) {
                         std::lock_guard<std::mutex> lock(mutex);
                         autoReportKinds.push_back(e.getKind());
                     }, Qt::DirectConnection);
    QObject::connect(proxy.get(), &IZelServerBaseProxy::signal_deviceAutoReport, proxy.get(),
                     [&](void *, PackageRequestReadData p) {
                         std::lock_guard<std::mutex> lock(mutex);
                         reports.push_back(p);
                     }, Qt::DirectConnection);

    rec::ST_AutoReportAllDevicesComplete_Response pushed;
    pushed.m_rspHeader.m_packageResult = 11; // taken over whatever its result
    pushed.m_deviceDataList.m_list_deviceData = {FakeZelServer::port("C", {"c1", "c2"}, {"127.0.0.1"})};
    EXPECT_TRUE(server.callBack([&](rec::ProxyForClientClient &c) { return c.send_AutoReportAllDevices_Response(pushed); }));
    EXPECT_EQ(tableKeys(*proxy), (QStringList{"C"}));
    // A pushed list is told with kind 13, where the answer to a search is told with 11.
    EXPECT_EQ(completeAll.lastKind, 13);

    rec::ST_DeviceAutoReport_Response report;
    report.m_rspHeader.m_label = 77;
    report.m_rspHeader.m_commResult = 1;
    report.m_onePort_RspInfo.m_strDeviceKey = "C";
    // The length is given because the text contains zero bytes and would otherwise end at the
    // first one. The bytes are least significant first: 00 00 02 13 reads as 0x13020000, and the
    // board address 05 00 below as 5.
    report.m_hxcrd.m_registerUnitAddress = std::string("\x00\x00\x02\x13", 4);
    report.m_hxcrd.m_boardAddress = std::string("\x05\x00", 2);
    report.m_hxcrd.m_reserved = 49;
    report.m_hxcrd.m_data = "\x10\xf0";
    report.m_hxcrd.m_validDataLength = 2;
    EXPECT_TRUE(server.callBack([&](rec::ProxyForClientClient &c) { return c.send_DeviceAutoReport_Response(report); }));
    {
        // The lock is held only in this block. Kept any longer, it would block the handlers that
        // the next replies run, and the test would wait for them in vain.
        std::lock_guard<std::mutex> lock(mutex);
        // No waiting is needed: the signal is connected directly and has been handled by the time
        // callBack returns.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].getDeviceKey(), QStringLiteral("C"));
        EXPECT_EQ(reports[0].registerAddress(), 0x13020000u);
        EXPECT_EQ(reports[0].getScanBoardAddr(), 5);
        EXPECT_TRUE(reports[0].getSubcribeHardware());
        EXPECT_EQ(reports[0].data(), QByteArray("\x10\xf0"));
        EXPECT_EQ(reports[0].getSerialNum(), 77u);
    }

    // A reply that says its device may be gone (7/6) removes that device only.
    server.setDataResponder([](FakeZelServer &s, const rec::ST_ProtolData_Request &request) {
        // Only C gets the results 7 and 6; a request for any other device would be answered with 1
        // and 0.
        const auto reply = FakeZelServer::dataReply(request, "", request.m_onePort_RequstInfo.m_strDeviceKey == "C" ? 7 : 1,
                                                    request.m_onePort_RequstInfo.m_strDeviceKey == "C" ? 6 : 0);
        s.postCallBack([reply](rec::ProxyForClientClient &c) { return c.send_ProtoData_Response(reply); });
    });
    PackageRequestReadData *gone = newRead(QStringLiteral("C"), 1);
    ASSERT_TRUE(proxy->SendRequestReadData(gone));
    ASSERT_TRUE(recorder.waitFor(gone));
    EXPECT_EQ(recorder.last(gone).comm, 7);
    EXPECT_EQ(recorder.last(gone).pack, 6);
    EXPECT_EQ(proxy->getEquipmentCount(), 0);
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The first 13 comes from the pushed list and the second from the removal of C. The device
        // report in between raises none.
        EXPECT_EQ(autoReportKinds, (std::vector<int>{13, 13}));
    }
    // The connection stays: the next request of a known port goes out as before. Its
    // answer raises the signals above once more, so the test waits for it before their
    // records go.
    PackageRequestReadData *again = newRead(QStringLiteral("C"), 1);
    EXPECT_TRUE(proxy->SendRequestReadData(again));
    EXPECT_TRUE(recorder.waitFor(again));
    // Still the first connection: neither the removal of the device nor the request after it made
    // the client connect again.
    EXPECT_EQ(server.connectionsAccepted(), 1);
}

TEST_F(RelayFixture, SpecialPacketsCarryTheirFlagAndCompleteWithTheServersResults)
{
    loadDevices(server, {FakeZelServer::port("A", {"a"}, {"127.0.0.1"})});
    struct Case
    {
        bool start;
        bool allPorts;
        FakeZelServer::Fault fault;
        bool result;
        int flag;
        int comm, pack;
        unsigned ack;
    };
    // Starting a special packet sends flag 0 and ending one sends flag 1, whether or not it is
    // meant for all ports. The failing row has to stay last, because a call that fails on the
    // local server drops the connection the other rows need.
    const Case cases[] = {
        {true, false, FakeZelServer::Fault::None, true, 0, 1, 0, 0},
        {false, false, FakeZelServer::Fault::None, true, 1, 1, 0, 0},
        {true, true, FakeZelServer::Fault::None, true, 0, 1, 0, 0},
        {false, false, FakeZelServer::Fault::ApplicationException, false, 1, 7, 9, 255},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + std::to_string(c.allPorts) + std::to_string(int(c.fault)));
        // Set in each row, so a row with None starts without a fault whatever the row before had
        // asked for.
        server.setFault("send_SpecialProtoDataStarOrEnd_Request", c.fault);
        auto *special = adopt(new SpecialPackageRequest(42, 3000, QStringLiteral("A")));
        special->setEnabledSpecialPackForAllPort(c.allPorts);
        // Starts as neither of the expected values, so the check below shows that the call writes
        // 1 on success and 0 on failure.
        int out = -1;
        const bool result = c.start ? proxy->SendStartRequestSpecialPacke(special, &out)
                                    : proxy->SendEndRequestSpecialPacke(special, &out);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(out, c.result ? 1 : 0);
        if (c.result) {
            EXPECT_EQ(server.lastSpecial().m_nStartOrEndFlag, c.flag);
            EXPECT_EQ(server.lastSpecial().m_nSpecailMsgId, 42);
            EXPECT_EQ(server.lastSpecial().m_specialEndFlagTimeOut, 3000);
            EXPECT_EQ(server.lastSpecial().m_bIsEnabledSpecialPackForAllPort, c.allPorts);
            // The label on the wire is the package's serial number as a signed 32-bit value. It is
            // what ties a later answer to this package.
            EXPECT_EQ(server.lastSpecial().m_requstHeader.m_label, std::int32_t(special->getSerialNum()));
        } else {
            // A failed send must return before its package is reported, so the caller never gets
            // the completion while still inside its own call. The wait below then receives it.
            EXPECT_EQ(recorder.completions(special), 0) << "completed inside the send";
        }
        ASSERT_TRUE(recorder.waitFor(special));
        EXPECT_EQ(recorder.last(special).comm, c.comm);
        EXPECT_EQ(recorder.last(special).pack, c.pack);
        EXPECT_EQ(recorder.last(special).ack, c.ack);
    }
}

// Three reads travel in one combination, and the replies come back in reverse order. Each reply
// carries a digit made from the address of its request, so a reply given to the wrong package
// shows in the data.
TEST_F(RelayFixture, ACombinationsPackagesCompleteByTheirOwnRepliesInAnyOrder)
{
    loadDevices(server, {FakeZelServer::port("A", {"a"}, {"127.0.0.1"})});
    QString text;
    for (int i = 0; i < 3; ++i) {
        PackageRequestReadData model;
        model.setDeviceKey(QStringLiteral("A"));
        // Gives the reads the low addresses 0x100, 0x200 and 0x300. Their second byte, least
        // significant first, is 1, 2 and 3, and the responder turns it into the reply.
        model.setLowAddr(ushort(0x100 * (i + 1)));
        model.setReplyDataLength(1);
        text += QStringLiteral("ReadData^") + model.makePackageRequest() + QLatin1Char('|');
    }
    PackageRequestCombination combination(2000, QStringLiteral("A"));
    ASSERT_TRUE(combination.unCombinationPackageRequest(text));
    const QList<PackageBase *> parts = combination.packageList();
    ASSERT_EQ(parts.size(), 3);
    // This has to come before the send: adopt gives each part a serial number of its own, by which
    // its reply is found, and starts recording it. It also makes the fixture the owner of the
    // parts.
    for (PackageBase *p : parts)
        adopt(p);
    server.setCombinationResponder([](FakeZelServer &s, const rec::ST_CombinationPackage_Request &request) {
        std::vector<rec::ST_ProtolData_Request> items = request.m_list_requestData;
        std::reverse(items.begin(), items.end());
        for (const rec::ST_ProtolData_Request &item : items) {
            // For the read at 0x200 the second address byte is 2, so the reply is the single
            // character '2'.
            rec::ST_ProtolData_Response reply =
                FakeZelServer::dataReply(item, std::string(1, char('0' + (item.m_hxcrd.m_registerUnitAddress[1]))));
            reply.__set_m_bIsSubPackageOfCombination(1);
            s.postCallBack([reply](rec::ProxyForClientClient &c) { return c.send_ProtoData_Response(reply); });
        }
    });
    ASSERT_TRUE(proxy->SendCombinationRequest(combination));
    EXPECT_EQ(server.lastCombination().m_list_requestData.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(recorder.waitFor(parts[i]));
        EXPECT_EQ(recorder.last(parts[i]).comm, 1);
        // Part i was given the address 0x100 * (i + 1), so part 0 expects '1' and part 2 expects
        // '3', though the reply for part 2 was sent first.
        EXPECT_EQ(recorder.last(parts[i]).data, QByteArray(1, char('0' + i + 1)));
    }
}

TEST_F(RelayFixture, ACombinationsOwnAnswerIsOnlyLogged)
{
    loadDevices(server, {FakeZelServer::port("A", {"a"}, {"127.0.0.1"})});
    // No responder is set, so this read stays pending and is there to be completed wrongly if the
    // combination's answer were taken for its reply.
    PackageRequestReadData *read = newRead(QStringLiteral("A"), 2);
    ASSERT_TRUE(proxy->SendRequestReadData(read));
    const rec::ST_ProtolData_Request sent = server.dataRequests().back();

    logcapture::QtMessageCapture capture;
    rec::ST_CombinationPackage_Response whole;
    // The answer carries the label of the pending read and a part with data for it, so only the
    // way it arrives keeps it from completing the read.
    whole.m_rspHeader.m_label = sent.m_requstHeader.m_label;
    whole.m_rspHeader.m_commResult = 1;
    whole.m_protoDataRsp_List = {FakeZelServer::dataReply(sent, "!!")};
    EXPECT_TRUE(server.callBack([&](rec::ProxyForClientClient &c) { return c.send_CombinationPackage_Response(whole); }));
    // The "%d" is part of the expected message: QString::arg replaces %1 with the label and leaves
    // "%d" as it stands.
    EXPECT_TRUE(capture.warnings().contains(
        QStringLiteral("subPackage check Error . maybe size below 0. CombiniationPack SerialNum is %d . %1")
            .arg(sent.m_requstHeader.m_label)))
        << capture.warnings().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return recorder.completions(read) == 0; }, 100))
        << "the broken combination completes the read";
}

TEST_F(RelayFixture, ACallbackFromAPeerThatIsNoServerOfThisClientIsRefused)
{
    loadDevices(server, {FakeZelServer::port("A", {"a"}, {"127.0.0.1"})});
    PackageRequestReadData *read = newRead(QStringLiteral("A"), 2);
    ASSERT_TRUE(proxy->SendRequestReadData(read));
    // The request as the server received it gives the label for both the refused reply and the
    // genuine one, so the two differ only in who sends them and in their data.
    const rec::ST_ProtolData_Request sent = server.dataRequests().back();

    auto forger = FakeZelServer::connectClient("127.0.0.3", proxy->callbackPort());
    ASSERT_TRUE(forger);
    forger->getInputProtocol()->getTransport()->open();
    const auto forged = FakeZelServer::dataReply(sent, "!!");
    // A refusal can show as the answer false or as an exception when the connection is closed, and
    // both count. The value starts as true so that the check cannot pass unless one of the two has
    // happened.
    bool answer = true;
    try {
        answer = forger->send_ProtoData_Response(forged);
    } catch (const std::exception &) {
        answer = false;
    }
    EXPECT_FALSE(answer);
    // An empty list is the one with a visible effect: taken over, it would remove A, and the
    // device count below would be 0 instead of 1.
    rec::ST_AutoReportAllDevicesComplete_Response wipe;
    try {
        answer = forger->send_AutoReportAllDevices_Response(wipe);
    } catch (const std::exception &) {
        answer = false;
    }
    EXPECT_FALSE(answer);
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return recorder.completions(read) == 0; }, 100))
        << "the refused answer completes the read";
    EXPECT_EQ(proxy->getEquipmentCount(), 1);

    // The real server's answer still completes it.
    EXPECT_TRUE(server.callBack([&](rec::ProxyForClientClient &c) { return c.send_ProtoData_Response(FakeZelServer::dataReply(sent, "ok")); }));
    // The read is still pending after the refused calls and completes with "ok", so they have
    // neither ended nor replaced it.
    ASSERT_TRUE(recorder.waitFor(read));
    EXPECT_EQ(recorder.last(read).data, QByteArray("ok"));
}

TEST_F(RelayFixture, AddressChangeExclusivityBaudRateAndSwitchReachTheServer)
{
    loadDevices(server, {FakeZelServer::port("A", {"a"}, {"127.0.0.1"})});
    // These are changed by directly connected handlers, which need not run on the test's thread,
    // and are therefore atomic.
    std::atomic<int> exclusiveEvents{0}, switchEvents{0};
    // Starts as true, so the false expected below must have come from the event.
    std::atomic<bool> exclusiveFlag{true};
    QObject::connect(proxy.get(), &IZelServerBaseProxy::signal_makeDeviceExclusive, proxy.get(),
                     [&](void *, bool flag) { exclusiveFlag = flag; ++exclusiveEvents; }, Qt::DirectConnection);
    QObject::connect(proxy.get(), &IZelServerBaseProxy::signal_enableLocalServerHLHT, proxy.get(),
                     [&](void *, bool) { ++switchEvents; }, Qt::DirectConnection);

    auto *ip = adopt(new PackageRequestWriteIP());
    ip->setDeviceKey(QStringLiteral("A"));
    ip->setData(QByteArray(4, '\x01'));
    ip->setPackageDataLength(4);
    ip->setIPAddress(QStringLiteral("127.0.0.50"));
    ASSERT_TRUE(proxy->SendRequestWriteIP(ip));
    ASSERT_TRUE(recorder.waitFor(ip));
    EXPECT_EQ(recorder.last(ip).comm, 1);
    // The completion is recorded where it is emitted, and for this package that must not be the
    // application's main thread.
    EXPECT_NE(recorder.last(ip).thread, QCoreApplication::instance()->thread());
    EXPECT_EQ(ip->getIPAddress(), QStringLiteral("127.0.0.50"));

    bool exclusive = true;
    EXPECT_TRUE(proxy->makeDeviceExclusive(QStringLiteral("A"), 3000, exclusive));
    // The value handed back by the call and the flag of the event are separate results: here the
    // first is true while the event brings false.
    EXPECT_TRUE(exclusive);
    EXPECT_TRUE(waitUntil([&] { return exclusiveEvents == 1; }));
    EXPECT_FALSE(exclusiveFlag) << "an answer with ack 0 raises the event with false";

    EXPECT_TRUE(proxy->changebaudRate(QStringLiteral("A"), 115200));
    EXPECT_EQ(server.lastBaudRate().m_nNewBaudRate, 115200);
    // This is 2^32 + 9600, whose lower 32 bits are exactly 9600. Cut down to the 32-bit field it
    // would look like a valid rate, so it must be refused before anything is sent; the call count
    // below stays at 1 for the earlier 115200.
    const unsigned long tooHigh = 4294967296UL + 9600UL;
    EXPECT_FALSE(proxy->changebaudRate(QStringLiteral("A"), tooHigh)) << "would arrive as 9600";
    EXPECT_EQ(server.callCount("send_ModifyComBaudRate_Request"), 1);

    EXPECT_TRUE(proxy->enable_LocalServerHLHT(3000, true));
    EXPECT_TRUE(waitUntil([&] { return switchEvents == 1; }));
    EXPECT_EQ(proxy->getErrorCode(), 4000);

    // A login answer that answers no login of this connection is not taken.
    rec::ST_Register_Response stray;
    // No login was sent with this label, so the answer must be refused and the key it brings must
    // not count as logged in.
    stray.m_rspHeader.m_label = 999999;
    stray.m_strConnectionKey = "127.0.0.1_1";
    EXPECT_FALSE(server.callBack([&](rec::ProxyForClientClient &c) { return c.send_Login_Response(stray); }));
    EXPECT_FALSE(proxy->isCurrentConnServerRegister("127.0.0.1_1"));
}

TEST_F(RemoteFixture, AServerReportingItsConnectionGoneDropsOnlyItsOwnConnection)
{
    loadDevices(server, {FakeZelServer::port("A", {"a"}, {"127.0.0.1"}), FakeZelServer::port("R", {"r"}, {"127.0.0.2"})});
    // Sent only to make the client connect and log in to the remote server; its reply is not
    // waited for.
    PackageRequestReadData *read = newRead(QStringLiteral("R"), 2);
    ASSERT_TRUE(proxy->SendRequestReadData(read));
    ASSERT_TRUE(proxy->isCurrentConnServerRegister(remote.connectionKey()));
    // -1 stands for no event yet, which is what is expected after the remote server's report.
    std::atomic<int> lastConnectKind{-1};
    QObject::connect(proxy.get(), &IZelServerBaseProxy::ServerConnectEvent, proxy.get(),
                     [&](void *, EventArgs e) { lastConnectKind = e.getKind(); }, Qt::DirectConnection);

    // The remote server names the local key: only its own connection goes.
    rec::ST_ServerConnectStatus_Response gone;
    gone.m_serverStatus = false;
    // Which connection goes is decided by the one the report arrives on, not by the key it names.
    // The same message is used twice: from the remote server it ends the remote connection, and
    // from the local server it ends them all.
    gone.m_connectionKey = server.connectionKey();
    EXPECT_TRUE(remote.callBack([&](rec::ProxyForClientClient &c) { return c.send_ServerConnectStatus_Response(gone); }));
    EXPECT_FALSE(proxy->isCurrentConnServerRegister(remote.connectionKey()));
    EXPECT_TRUE(proxy->isCurrentConnServerRegister(server.connectionKey()));
    EXPECT_TRUE(proxy->isConnectedServer());
    EXPECT_EQ(lastConnectKind, -1);
    // Its callbacks are no longer taken.
    EXPECT_FALSE(remote.callBack([&](rec::ProxyForClientClient &c) { return c.send_ServerConnectStatus_Response(gone); }));

    // The local server's own report drops everything.
    const int before = completeAll.count;
    EXPECT_TRUE(server.callBack([&](rec::ProxyForClientClient &c) { return c.send_ServerConnectStatus_Response(gone); }));
    EXPECT_FALSE(proxy->isConnectedServer());
    EXPECT_EQ(proxy->getEquipmentCount(), 0);
    // The drop tells of the emptied table exactly once, with the kind of a finished search, and
    // then of the lost connection with kind 4.
    EXPECT_EQ(completeAll.count, before + 1);
    EXPECT_EQ(completeAll.lastKind, 11);
    EXPECT_EQ(lastConnectKind, 4);
    PackageRequestReadData *refused = newRead(QStringLiteral("A"), 2);
    // With no connection left the request is refused by the client itself, and the error code is
    // 4001 rather than the 4002 of a call that was made and failed.
    EXPECT_FALSE(proxy->SendRequestReadData(refused));
    EXPECT_EQ(proxy->getErrorCode(), 4001);
}

// Only data requests travel in a combination. A file request among them is completed as a failed
// send, while the data request beside it is sent and waits for its reply. With nothing but a file
// request there is nothing to send, and the call returns false.
TEST_F(RelayFixture, ACombinationsNonDataPackagesFailAtOnceAndOnlyItsDataTravels)
{
    loadDevices(server, {FakeZelServer::port("A", {"a"}, {"127.0.0.1"})});
    PackageRequestReadData data;
    data.setDeviceKey(QStringLiteral("A"));
    data.setReplyDataLength(1);
    PackageRequestReadFile file;
    file.setDeviceKey(QStringLiteral("A"));
    file.setFileNameWithPath(QStringLiteral("/tmp/firmware.bin"));
    file.setReplyDataLength(16);
    const QString dataText = QStringLiteral("ReadData^") + data.makePackageRequest() + QLatin1Char('|');
    const QString fileText = QStringLiteral("ReadFile^") + file.makePackageRequest() + QLatin1Char('|');

    struct Case
    {
        const char *name;
        QString text;
        bool sent;
    };
    const Case cases[] = {
        {"data and file", dataText + fileText, true},
        {"file alone", fileText, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PackageRequestCombination combination(2000, QStringLiteral("A"));
        ASSERT_TRUE(combination.unCombinationPackageRequest(c.text));
        const QList<PackageBase *> parts = combination.packageList();
        for (PackageBase *p : parts)
            adopt(p);
        // The file request is the last part in both rows: the second of two in the first row, and
        // the only one in the other.
        PackageBase *filePart = parts.back();
        // Taken for each row, because the fake counts across the whole test: the first row must
        // add one call and the second none.
        const int combinations = server.callCount("send_CombinationPackage_Request");

        EXPECT_EQ(proxy->SendCombinationRequest(combination), c.sent);
        // As with other failed sends, the completion must not come before the call has returned.
        EXPECT_EQ(recorder.completions(filePart), 0) << "completed inside the send";
        ASSERT_TRUE(recorder.waitFor(filePart));
        EXPECT_EQ(recorder.last(filePart).comm, 7);
        EXPECT_EQ(recorder.last(filePart).pack, 9);
        EXPECT_EQ(server.callCount("send_CombinationPackage_Request"), combinations + (c.sent ? 1 : 0));
        if (!c.sent)
            continue;
        const rec::ST_CombinationPackage_Request request = server.lastCombination();
        ASSERT_EQ(request.m_list_requestData.size(), 1u);
        // The file part has already failed by now, and this must not have completed the data part,
        // whose reply is still to come.
        EXPECT_EQ(recorder.completions(parts.front()), 0);
        rec::ST_ProtolData_Response reply = FakeZelServer::dataReply(request.m_list_requestData.front(), "d");
        reply.__set_m_bIsSubPackageOfCombination(1);
        EXPECT_TRUE(server.callBack([&](rec::ProxyForClientClient &cb) { return cb.send_ProtoData_Response(reply); }));
        ASSERT_TRUE(recorder.waitFor(parts.front()));
        EXPECT_EQ(recorder.last(parts.front()).comm, 1);
        EXPECT_EQ(recorder.last(parts.front()).data, QByteArray("d"));
        // The reply to the data part must not complete the file part a second time.
        EXPECT_EQ(recorder.completions(filePart), 1);
    }
}

// Labels are per connection: the same label answered by another server is not this
// package's reply. The wrong answer goes first; replies are taken in order, so the
// package completing with the right one's bytes shows the wrong one was passed over.
TEST_F(RemoteFixture, AReplyCompletesOnlyAPackageSentOnItsOwnConnection)
{
    loadDevices(server, {FakeZelServer::port("A", {"a"}, {"127.0.0.1"}), FakeZelServer::port("R", {"r"}, {"127.0.0.2"})});
    remote.setDataResponder(answerWith("rr"));
    PackageRequestReadData *first = newRead(QStringLiteral("R"), 2); // logs in to the remote server
    ASSERT_TRUE(proxy->SendRequestReadData(first));
    ASSERT_TRUE(recorder.waitFor(first));
    // From here on the test sends the replies itself, so that it decides which server answers
    // first.
    remote.setDataResponder(FakeZelServer::DataResponder());

    struct Case
    {
        const char *device;
        FakeZelServer *owner;
        FakeZelServer *other;
    };
    // Both directions are tried: a local request answered by the remote server first, and a remote
    // request answered by the local one first.
    const Case cases[] = {{"A", &server, &remote}, {"R", &remote, &server}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        PackageRequestReadData *read = newRead(QString::fromLatin1(c.device), 2);
        ASSERT_TRUE(proxy->SendRequestReadData(read));
        // Taken from the server that received the request. Both replies are built from it and so
        // carry the same label, differing only in their data.
        const rec::ST_ProtolData_Request sent = c.owner->dataRequests().back();
        const auto wrong = FakeZelServer::dataReply(sent, "no");
        const auto right = FakeZelServer::dataReply(sent, "ok");
        // The callback itself is accepted, since it comes from a server the client is connected
        // to. It just finds no package of that connection to complete.
        EXPECT_TRUE(c.other->callBack([&](rec::ProxyForClientClient &cb) { return cb.send_ProtoData_Response(wrong); }));
        EXPECT_TRUE(c.owner->callBack([&](rec::ProxyForClientClient &cb) { return cb.send_ProtoData_Response(right); }));
        ASSERT_TRUE(recorder.waitFor(read));
        EXPECT_EQ(recorder.last(read).data, QByteArray("ok"));
        // Exactly one completion: the "no" from the other server was not recorded before the "ok".
        EXPECT_EQ(recorder.completions(read), 1);
    }
}

// Only a connection to 127.0.0.1 itself announces the loopback address alone; one to
// 127.0.0.12 is a remote one and announces this computer's addresses.
TEST_F(LookAlikeFixture, OnlyTheLoopbackAddressItselfCountsAsTheLocalServer)
{
    std::set<std::string> own;
    LocalIpAddrReader::doWork(own);
    // The relay client takes this computer's addresses from a thread of its own, which
    // reads them once it has started.
    ASSERT_TRUE(waitUntil([&] {
        std::set<std::string> current;
        proxy->getLocalAllIpAddr(current);
        return current == own;
    }));
    loadDevices(server, {FakeZelServer::port("A", {"a"}, {"127.0.0.1"}), FakeZelServer::port("L", {"l"}, {"127.0.0.12"})});
    lookAlike.setDataResponder(answerWith("ll"));
    PackageRequestReadData *read = newRead(QStringLiteral("L"), 2);
    ASSERT_TRUE(proxy->SendRequestReadData(read));
    ASSERT_TRUE(recorder.waitFor(read));
    EXPECT_EQ(recorder.last(read).data, QByteArray("ll"));
    EXPECT_EQ(read->getSeverConnectionKey(), QString::fromStdString(lookAlike.connectionKey()));

    EXPECT_EQ(server.lastLogin().m_client_ipSet, (std::set<std::string>{"127.0.0.1"}));
    EXPECT_EQ(lookAlike.lastLogin().m_strConnectionKey, lookAlike.connectionKey());
    EXPECT_EQ(lookAlike.lastLogin().m_client_ipSet, own);
}

// A list the server answered in full but with a port error (a serial port another
// program holds was not searched) passes the port error on; a refused request, which
// carries the same code, passes nothing.
TEST_F(RelayFixture, APortErrorOfACompleteListReachesTheEvent)
{
    loadDevices(server, {FakeZelServer::port("A", {"a"}, {"127.0.0.1"})});
    // The starting point: an ordinary list reports result 1, so the 4 expected in the first row
    // must come from that row's answer.
    EXPECT_EQ(completeAll.lastCommResult, 1);
    struct Row
    {
        int package;
        int expected;
    };
    // Both rows send result 4 and differ in the package result: with 0 the event reports 4, and
    // with 50 it reports 1.
    for (const Row row : {Row{0, 4}, Row{50, 1}}) {
        SCOPED_TRACE(row.package);
        auto answer = completeList({});
        answer.m_rspHeader.m_packageResult = static_cast<int16_t>(row.package);
        answer.m_rspHeader.m_commResult = 4;
        // Taken before the answer is sent, so the wait below is for the event of this row and not
        // of the one before.
        const int before = completeAll.count;
        EXPECT_TRUE(server.callBack([&](rec::ProxyForClientClient &c) { return c.send_Reconnect_AllDevicesComplete_Response(answer); }));
        ASSERT_TRUE(waitUntil([&] { return completeAll.count > before; }));
        EXPECT_EQ(completeAll.lastKind, 11);
        EXPECT_EQ(completeAll.lastCommResult, row.expected);
    }
}

// Every sending operation that fails on the local server's connection drops every
// connection with it (events 11 and 4, no devices, not connected), after completing its
// packages as failed sends; a new start brings the client back.
TEST_F(RelayFixture, EveryCallThatFailsOnTheLocalServerDropsEveryConnection)
{
    const auto devices = std::vector<rec::ST_OneDeviceInfoPort_Data>{FakeZelServer::port("A", {"a"}, {"127.0.0.1"})};
    loadDevices(server, devices);
    // Counts only the events of kind 4; other kinds, such as those raised by the new start after
    // each row, add nothing.
    std::atomic<int> drops{0};
    QObject::connect(proxy.get(), &IZelServerBaseProxy::ServerConnectEvent, proxy.get(),
                     [&](void *, EventArgs e) { drops += e.getKind() == 4 ? 1 : 0; }, Qt::DirectConnection);
    using Packages = std::vector<PackageBase *>;
    struct Case
    {
        const char *method;
        std::function<bool(Packages &)> run; // the packages it handed over, completed as failed sends
    };
    const Case cases[] = {
        {"send_ProtoDataFile_Request",
         [&](Packages &sent) {
             auto *file = adopt(new PackageRequestReadFile());
             file->setDeviceKey(QStringLiteral("A"));
             file->setFileNameWithPath(QStringLiteral("/tmp/firmware.bin"));
             file->setReplyDataLength(16);
             sent.push_back(file);
             return proxy->SendRequestReadFile(file);
         }},
        {"send_SpecialProtoDataStarOrEnd_Request",
         [&](Packages &sent) {
             auto *special = adopt(new SpecialPackageRequest(42, 3000, QStringLiteral("A")));
             special->setEnabledSpecialPackForAllPort(true);
             sent.push_back(special);
             int out = -1;
             return proxy->SendStartRequestSpecialPacke(special, &out);
         }},
        {"send_ModifyDeviceIp_Request",
         [&](Packages &sent) {
             auto *ip = adopt(new PackageRequestWriteIP());
             ip->setDeviceKey(QStringLiteral("A"));
             ip->setData(QByteArray(4, '\x01'));
             ip->setPackageDataLength(4);
             ip->setIPAddress(QStringLiteral("127.0.0.50"));
             sent.push_back(ip);
             return proxy->SendRequestWriteIP(ip);
         }},
        {"send_CombinationPackage_Request",
         [&](Packages &sent) {
             PackageRequestReadData model;
             model.setDeviceKey(QStringLiteral("A"));
             model.setReplyDataLength(1);
             PackageRequestCombination combination(2000, QStringLiteral("A"));
             // Returns true if the text cannot be taken apart, which fails the row, since each
             // operation here is expected to return false. The row thus cannot pass without having
             // sent anything.
             if (!combination.unCombinationPackageRequest(QStringLiteral("ReadData^") + model.makePackageRequest()
                                                          + QLatin1Char('|')))
                 return true;
             for (PackageBase *p : combination.packageList())
                 sent.push_back(adopt(p));
             return proxy->SendCombinationRequest(combination);
         }},
        {"send_CancelOnePortMsgRequst_Request", [&](Packages &) { return proxy->CancelServerSend(QStringLiteral("A")); }},
        {"send_CancelAllPortMsg_Request", [&](Packages &) { return proxy->CancelServerAllSend(); }},
        {"send_Reconnect_AllDevices_Request", [&](Packages &) { return proxy->ConnectController(); }},
        {"send_Reconnect_SingleDevice_Request", [&](Packages &) { return proxy->ConnectController(QStringLiteral("A")); }},
        {"send_MakeDeviceExclusive_Request",
         [&](Packages &) {
             bool exclusive = true;
             return proxy->makeDeviceExclusive(QStringLiteral("A"), 3000, exclusive);
         }},
        {"send_ModifyComBaudRate_Request", [&](Packages &) { return proxy->changebaudRate(QStringLiteral("A"), 9600); }},
        {"send_EnabledLocalServerHLHT_Request", [&](Packages &) { return proxy->enable_LocalServerHLHT(3000, true); }},
        {"send_Logout_Request", [&](Packages &) { return proxy->UnRegister(); }},
        {"send_ExitZelServer_Request", [&](Packages &) { return proxy->exitZelServer(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.method);
        // A fault has to be used up by one call: in the send_Reconnect_AllDevices_Request row the
        // loadDevices below makes the same call again, and there it must succeed.
        server.setFault(c.method, FakeZelServer::Fault::ApplicationException);
        const int dropsBefore = drops;
        const int listsBefore = completeAll.count;
        const int calls = server.callCount(c.method);
        Packages sent;
        EXPECT_FALSE(c.run(sent));
        // The call reached the server exactly once, so the failure comes from the fault and the
        // client did not repeat the call.
        EXPECT_EQ(server.callCount(c.method), calls + 1);
        EXPECT_EQ(proxy->getErrorCode(), 4002);
        EXPECT_FALSE(proxy->isConnectedServer());
        // One failure makes one drop: a single event of kind 4 and a single emptied list, however
        // many packages were pending.
        EXPECT_EQ(drops - dropsBefore, 1);
        EXPECT_EQ(completeAll.count - listsBefore, 1);
        EXPECT_EQ(proxy->getEquipmentCount(), 0);
        for (PackageBase *p : sent) {
            ASSERT_TRUE(recorder.waitFor(p));
            EXPECT_EQ(recorder.last(p).comm, 7);
            EXPECT_EQ(recorder.last(p).pack, 9);
        }

        server.closeCallBack();
        // Each row leaves the client without a connection, so it is started, logged in and given
        // its device again before the next one.
        ASSERT_TRUE(proxy->startServer(bundle->path()));
        QString version;
        ASSERT_TRUE(proxy->Register(QString(), &version, QString()));
        loadDevices(server, devices);
        // Delivers what is still posted, so a second completion of a package would be recorded
        // before the count is checked.
        QCoreApplication::processEvents();
        for (PackageBase *p : sent)
            EXPECT_EQ(recorder.completions(p), 1);
    }
}

// A failed call to a remote server drops that connection and its login only: the local
// server, the devices and the connected state stay, and the next request for the remote
// device connects and logs in again.
TEST_F(RemoteFixture, AFailedCallToARemoteServerDropsOnlyThatConnection)
{
    loadDevices(server, {FakeZelServer::port("A", {"a"}, {"127.0.0.1"}), FakeZelServer::port("R", {"r"}, {"127.0.0.2"})});
    remote.setDataResponder(answerWith("rr"));
    // Must not change in this test, since an event of kind 4 would mean that the local connection
    // had gone too.
    std::atomic<int> drops{0};
    QObject::connect(proxy.get(), &IZelServerBaseProxy::ServerConnectEvent, proxy.get(),
                     [&](void *, EventArgs e) { drops += e.getKind() == 4 ? 1 : 0; }, Qt::DirectConnection);
    struct Case
    {
        const char *method;
        std::function<bool()> run;
        bool reachesLocal; // the operation calls the local server too, which answers
    };
    // The first three operations concern device R and go only to the remote server. The last two
    // go to each connected server, so the local one receives them as well and answers, yet the
    // result is still false because the remote one failed.
    const Case cases[] = {
        {"send_ProtoData_Request",
         [&] { return proxy->SendRequestReadData(newRead(QStringLiteral("R"), 2)); }, false},
        {"send_CancelOnePortMsgRequst_Request", [&] { return proxy->CancelServerSend(QStringLiteral("R")); }, false},
        {"send_MakeDeviceExclusive_Request",
         [&] {
             bool exclusive = true;
             return proxy->makeDeviceExclusive(QStringLiteral("R"), 3000, exclusive);
         },
         false},
        {"send_CancelAllPortMsg_Request", [&] { return proxy->CancelServerAllSend(); }, true},
        {"send_Logout_Request", [&] { return proxy->UnRegister(); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.method);
        PackageRequestReadData *before = newRead(QStringLiteral("R"), 2); // logs in there when needed
        ASSERT_TRUE(proxy->SendRequestReadData(before));
        ASSERT_TRUE(recorder.waitFor(before));
        ASSERT_TRUE(proxy->isCurrentConnServerRegister(remote.connectionKey()));
        // Read after the request above, which may itself have logged in, so the one login added at
        // the end belongs to the request that follows the failure.
        const int logins = remote.callCount("send_Login_Request");
        const int localConnections = server.connectionsAccepted();
        const int localCalls = server.callCount(c.method);
        const int dropsBefore = drops;

        // The remote call fails through a reset connection here, where the test for the local
        // server uses an exception in the answer.
        remote.setFault(c.method, FakeZelServer::Fault::Reset);
        EXPECT_FALSE(c.run());
        EXPECT_EQ(proxy->getErrorCode(), 4002);
        EXPECT_FALSE(proxy->isCurrentConnServerRegister(remote.connectionKey()));
        EXPECT_TRUE(proxy->isConnectedServer());
        EXPECT_EQ(drops, dropsBefore);
        // A and R are both still listed: R was reported by the local server, so losing the
        // connection it is reached through does not remove it.
        EXPECT_EQ(proxy->getEquipmentCount(), 2);
        EXPECT_EQ(server.callCount(c.method), localCalls + (c.reachesLocal ? 1 : 0));

        PackageRequestReadData *local = newRead(QStringLiteral("A"), 2);
        server.setDataResponder(answerWith("aa"));
        ASSERT_TRUE(proxy->SendRequestReadData(local));
        ASSERT_TRUE(recorder.waitFor(local));
        EXPECT_EQ(recorder.last(local).data, QByteArray("aa"));
        EXPECT_EQ(server.connectionsAccepted(), localConnections) << "the local connection stayed";
        PackageRequestReadData *after = newRead(QStringLiteral("R"), 2);
        ASSERT_TRUE(proxy->SendRequestReadData(after));
        ASSERT_TRUE(recorder.waitFor(after));
        EXPECT_EQ(recorder.last(after).data, QByteArray("rr"));
        // One more login than before the fault: the request for R has connected anew, which also
        // leaves the next row with a working remote connection.
        EXPECT_EQ(remote.callCount("send_Login_Request"), logins + 1);
    }
}
