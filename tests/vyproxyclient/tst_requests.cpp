// Login, data and file requests, the call pattern's outcomes, cancels, the local
// deadline and exactly-once completion, against the fake server on 127.0.0.1.
#include "relaytest.h"

#include "logcapture.h"

#include "packagerequestcombination.h"
#include "packagerequestreadfile.h"
#include "packagerequestreadmemdata.h"
#include "packagerequestwritedata.h"

#include <QCoreApplication>
#include <QMutex>
#include <QElapsedTimer>

#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace RelayTest;
using LumeoTest::FakeZelServer;
namespace rec = VY::Proxy::Comm::Interface;

namespace {

std::vector<rec::ST_OneDeviceInfoPort_Data> localDevices()
{
    return {FakeZelServer::port("dev1", {"dev1"}, {"127.0.0.1"}), FakeZelServer::port("dev2", {"dev2"}, {"127.0.0.1"})};
}

// Answers reads with `data` cut to the length asked, and writes with their own bytes.
FakeZelServer::DataResponder answerWith(const std::string &data)
{
    // The responder is stored in the server and called for later requests, so it keeps its own
    // copy of `data`. A reference would outlive the temporary strings the tests pass in.
    return [data](FakeZelServer &server, const rec::ST_ProtolData_Request &request) {
        // A read/write type of 0 marks a read; anything else is treated as a write.
        const bool read = request.m_onePort_RequstInfo.m_nPackageRWType == 0;
        // With data "ABCDEFGH" and a requested length of 4 a read gets "ABCD". Asking for more
        // than there is gives the whole text, because substr stops at the end.
        const std::string bytes = read ? data.substr(0, std::size_t(request.m_hxcrd.m_validDataLength)) : request.m_hxcrd.m_data;
        const rec::ST_ProtolData_Response reply = FakeZelServer::dataReply(request, bytes);
        // The reply is captured by value, as it is a local of the responder and the posted call
        // may run after the responder has returned.
        server.postCallBack([reply](rec::ProxyForClientClient &c) { return c.send_ProtoData_Response(reply); });
    };
}

// True while something accepts connections on 127.0.0.1 at `port`.
bool accepting(std::uint16_t port)
{
    // Each probe uses a socket of its own, since a socket that has been connected cannot be
    // connected again.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The kernel completes a TCP connect for a listening socket even before the listener calls
    // accept, so this tells whether the port is open, not whether a thread is serving it.
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return connected;
}

// Stops short of RelayFixture's ready state: the relay client exists, but startServer and Register
// are left to each test, so their results and error codes can be checked from the very beginning.
class NoLoginFixture : public RelayFixture
{
protected:
    void SetUp() override
    {
        RELAY_REQUIRE_ISOLATION();
        // The server ignores logins until a test picks another answer, so a login cannot succeed
        // by default.
        server.setLoginAnswer(FakeZelServer::LoginAnswer::Silent);
        ASSERT_TRUE(server.start());
        startStandIn();
        // A fatal assertion inside startStandIn only returns from that function. Without this
        // check SetUp would go on and build a client on a half-prepared environment.
        if (HasFatalFailure())
            return;
        proxy = std::make_shared<ZelServerMessageProxy>();
        // The port, the callback address and the login wait are set before initHandle, so the
        // handle starts with the test's values.
        proxy->setServerPort(server.port());
        proxy->setCallbackListenAddress("127.0.0.1");
        // The tests measure against this wait: an unaccepted login must take at least 1500 ms, an
        // accepted one less than 1400.
        proxy->setLoginWaitTimeout(1500);
        proxy->initHandle();
    }
};

} // namespace

TEST_F(NoLoginFixture, LoginIsAcceptedRefusedOrUnansweredAndLogoutRemovesIt)
{
    QString version = QStringLiteral("unset");
    EXPECT_FALSE(proxy->Register(QString(), &version, QString()));
    EXPECT_EQ(proxy->getErrorCode(), 4001) << "no login before the server start";
    // The refusal is local: with no connection started, Register returns false without sending a
    // login.
    EXPECT_EQ(server.callCount("send_Login_Request"), 0);
    ASSERT_TRUE(proxy->startServer(bundle->path()));
    EXPECT_EQ(proxy->getErrorCode(), 4000);

    struct Case
    {
        FakeZelServer::LoginAnswer answer;
        bool result;
        int code;
        bool waitsFully;
    };
    // The accepting case has to come last. Once a login stands, Register returns true without
    // sending a request, so the cases after it would not reach the server.
    const Case cases[] = {
        {FakeZelServer::LoginAnswer::Refuse, false, 4007, true}, // a refusal does not end the wait
        {FakeZelServer::LoginAnswer::Silent, false, 4007, true},
        {FakeZelServer::LoginAnswer::Accept, true, 4007, false}, // the code stays until a server start
    };
    int logins = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.answer));
        server.setLoginAnswer(c.answer, "4.1.60.0");
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(proxy->Register(QString(), &version, QStringLiteral("desk")), c.result);
        // Each case sends exactly one login request, even when the wait runs out, so there is no
        // hidden retry.
        EXPECT_EQ(server.callCount("send_Login_Request"), ++logins);
        EXPECT_EQ(proxy->getErrorCode(), c.code);
        // The gap between the two limits, 1400 and 1500 ms, keeps an accepted login clearly apart
        // from one that sat out the whole wait.
        if (c.waitsFully)
            EXPECT_GE(clock.elapsed(), 1500);
        else
            EXPECT_LT(clock.elapsed(), 1400);
    }
    EXPECT_EQ(version, QStringLiteral("4.1.60.0"));
    const rec::ST_Register_Request login = server.lastLogin();
    // The cast compares the port as an unsigned 16-bit number. A port above 32767 carried in a
    // signed 16-bit field reads as negative: 40000 would be -25536, and the cast turns it back
    // into 40000.
    EXPECT_EQ(static_cast<std::uint16_t>(login.m_client_port), proxy->callbackPort());
    EXPECT_NE(proxy->callbackPort(), 0);
    EXPECT_EQ(login.m_client_ipSet, (std::set<std::string>{"127.0.0.1"}));
    EXPECT_EQ(login.m_strConnectionKey, server.connectionKey());
    EXPECT_EQ(login.m_client_version, "V4.2.0.3");
    EXPECT_EQ(login.m_client_name, "desk");
    EXPECT_TRUE(login.m_password.empty());

    // Logged in: no second request.
    EXPECT_TRUE(proxy->Register(QString(), &version, QString()));
    // `logins` still holds the count from the table, so an unchanged number proves that the second
    // Register was answered locally.
    EXPECT_EQ(server.callCount("send_Login_Request"), logins);

    EXPECT_TRUE(proxy->UnRegister());
    EXPECT_TRUE(server.waitForCalls("send_Logout_Request", 1, 2000));
    // UnRegister returning true does not mean the login is gone yet. It ends when the server's
    // logout response arrives through the callback service, hence the polling.
    EXPECT_TRUE(waitUntil([&] { return !proxy->isCurrentConnServerRegister(proxy->localConnectionKey()); }));
}

TEST_F(NoLoginFixture, AFailingLoginOrLogoutDropsTheConnectionAndAnEmptyLogoutKeyIsRefused)
{
    QString version;
    ASSERT_TRUE(proxy->startServer(bundle->path()));
    server.setLoginAnswer(FakeZelServer::LoginAnswer::Accept);

    // A login call that fails drops the connection: the next login fails at once.
    server.setFault("send_Login_Request", FakeZelServer::Fault::Close);
    EXPECT_FALSE(proxy->Register(QString(), &version, QString()));
    // The two codes tell the failures apart: 4002 for a call that broke on an open connection,
    // 4001 for the next login, which finds no connection at all.
    EXPECT_EQ(proxy->getErrorCode(), 4002);
    EXPECT_FALSE(proxy->isConnectedServer());
    EXPECT_FALSE(proxy->Register(QString(), &version, QString()));
    EXPECT_EQ(proxy->getErrorCode(), 4001);
    // Still 1: the second Register failed without reaching the server.
    EXPECT_EQ(server.callCount("send_Login_Request"), 1);

    // A login call whose answer cannot be read counts as sent: the login waits for the
    // server's response and keeps the connection.
    ASSERT_TRUE(proxy->startServer(bundle->path()));
    server.setFault("send_Login_Request", FakeZelServer::Fault::Garbage);
    // The unreadable answer is followed by no login response, so the wait is certain to run out; a
    // short one keeps the test quick. The longer wait is put back before the login that must
    // succeed.
    proxy->setLoginWaitTimeout(300); // no response will come
    EXPECT_FALSE(proxy->Register(QString(), &version, QString()));
    proxy->setLoginWaitTimeout(2000);
    EXPECT_EQ(proxy->getErrorCode(), 4007);
    EXPECT_TRUE(proxy->isConnectedServer());

    // The login works; a logout answer naming no connection is refused and leaves the
    // login standing.
    ASSERT_TRUE(proxy->Register(QString(), &version, QString()));
    // Three requests reached the server: the closed one, the garbled one and this one. The
    // Register made while disconnected is not among them.
    EXPECT_EQ(server.callCount("send_Login_Request"), 3);
    rec::ST_UnRegister_Response empty;
    // Only the label is set and the connection key stays empty, so the client cannot tell which
    // login the answer is meant to end.
    empty.m_rspHeader.m_label = 9;
    EXPECT_FALSE(server.callBack([&](rec::ProxyForClientClient &c) { return c.send_Logout_Response(empty); }));
    EXPECT_TRUE(proxy->isCurrentConnServerRegister(proxy->localConnectionKey()));

    // A logout call whose answer cannot be read counts as sent; one that fails drops
    // every connection as well.
    server.setFault("send_Logout_Request", FakeZelServer::Fault::Garbage);
    EXPECT_TRUE(proxy->UnRegister());
    EXPECT_TRUE(proxy->isConnectedServer());
    server.setFault("send_Logout_Request", FakeZelServer::Fault::Reset);
    // Unlike the garbled answer above, a reset makes the call itself fail, and then the connection
    // and the login on it both go.
    EXPECT_FALSE(proxy->UnRegister());
    EXPECT_EQ(proxy->getErrorCode(), 4002);
    EXPECT_FALSE(proxy->isConnectedServer());
    EXPECT_FALSE(proxy->isCurrentConnServerRegister(proxy->localConnectionKey()));
}

// The last owner lets go of the relay client while a callback runs, so the client ends on
// the callback service's own connection thread: the service still stops (its threads
// are joined) and a later relay client gets a service of its own.
TEST_F(RelayFixture, LetGoOnACallbackThreadTheCallbackServiceStillStops)
{
    // The port has to be read now: the fixture's `proxy` is null after the move below, and the
    // number is needed once the client is gone.
    const std::uint16_t callbackPort = proxy->callbackPort();
    ASSERT_NE(callbackPort, 0);
    std::mutex mutex;
    // Moving out of the fixture leaves `held` as the test's only owner, so releasing it in the
    // callback can really end the client.
    std::shared_ptr<ZelServerMessageProxy> held = std::move(proxy);
    std::atomic<bool> letGo{false};
    // A direct connection runs the lambda on the emitting thread, which here is the callback
    // service's connection thread. A queued one would move the release to another thread and miss
    // the case under test.
    QObject::connect(
        held.get(), &IZelServerBaseProxy::NotifyUnRegisterEvent, held.get(),
        [&](void *, NotifyRegisterEventArgs) {
            // `last` is declared outside the locked block so that the client is destroyed when the
            // lambda ends, after the mutex has been released, and not while it is held.
            std::shared_ptr<ZelServerMessageProxy> last;
            {
                std::lock_guard<std::mutex> lock(mutex);
                last = std::move(held);
            }
            // Set while `last` still owns the client. The flag therefore only says that the
            // callback ran; the end of the service is judged by its port below.
            letGo = true;
        },
        Qt::DirectConnection);
    rec::ST_UnRegister_Response logout;
    // The key names the login to end. A logout response without one is refused and would not raise
    // the event.
    logout.m_strConnectionKey = server.connectionKey();
    server.postCallBack([logout](rec::ProxyForClientClient &c) { return c.send_Logout_Response(logout); });
    ASSERT_TRUE(waitUntil([&] { return letGo.load(); }));
    // A closed port is the outside sign that the service has stopped. The wait is generous because
    // the stop happens after the callback has returned, on threads the test does not control.
    EXPECT_TRUE(waitUntil([&] { return !accepting(callbackPort); }, 10000)) << "the callback service still listens";

    // The server's callback connection still points at the ended service. Closing it makes the
    // server connect afresh to the port of the next client.
    server.closeCallBack();
    startRelay(); // logs in: the answer comes through its own callback service
}

TEST_F(RelayFixture, DataRequestsCompleteOnTheReplyThreadWithTheirResultsAndBytes)
{
    loadDevices(server, localDevices());
    server.setDataResponder(answerWith("ABCDEFGH"));

    PackageRequestReadData *read = newRead(QStringLiteral("dev1"), 4);
    // The three addresses use different bytes in each half, so a swapped byte or word order shows
    // up in the checks on the sent request below.
    read->setScanBoardAddr(0x0102);
    read->setLowAddr(0x0304);
    read->setHighAddr(0x0102);
    ASSERT_TRUE(proxy->SendRequestReadData(read));
    ASSERT_TRUE(recorder.waitFor(read));
    const Completion done = recorder.last(read);
    EXPECT_EQ(done.comm, 1);
    EXPECT_EQ(done.pack, 0);
    EXPECT_EQ(done.ack, 0u);
    // The responder holds eight bytes; the four asked for arrive.
    EXPECT_EQ(done.data, QByteArray("ABCD"));
    EXPECT_EQ(done.replyLength, 4);
    // The completion does not run on the application's thread, so a handler that touches GUI state
    // has to switch threads itself.
    EXPECT_NE(done.thread, QCoreApplication::instance()->thread());
    EXPECT_EQ(read->getSeverConnectionKey(), QString::fromStdString(server.connectionKey()));

    const rec::ST_ProtolData_Request sent = server.dataRequests().back();
    // The label is the package's serial number. It is what a reply carries back to find its
    // pending package.
    EXPECT_EQ(sent.m_requstHeader.m_label, std::int32_t(read->getSerialNum()));
    EXPECT_EQ(sent.m_requstHeader.m_timeout, 1000);
    EXPECT_EQ(sent.m_onePort_RequstInfo.m_strDeviceKey, "dev1");
    // Addresses travel low byte first: 0x0102 becomes the bytes 02 01.
    EXPECT_EQ(sent.m_hxcrd.m_boardAddress, std::string("\x02\x01", 2));
    // The low word goes before the high word, each low byte first: low 0x0304 gives 04 03, then
    // high 0x0102 gives 02 01.
    EXPECT_EQ(sent.m_hxcrd.m_registerUnitAddress, std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(sent.m_hxcrd.m_validDataLength, 4);
    EXPECT_TRUE(sent.m_hxcrd.m_data.empty());

    auto *write = adopt(new PackageRequestWriteData());
    write->setDeviceKey(QStringLiteral("dev2"));
    write->setData(QByteArray("\x01\x02\x03", 3));
    write->setPackageDataLength(3);
    ASSERT_TRUE(proxy->SendRequestWriteData(write));
    ASSERT_TRUE(recorder.waitFor(write));
    EXPECT_EQ(recorder.last(write).comm, 1);
    EXPECT_EQ(server.dataRequests().back().m_hxcrd.m_data, std::string("\x01\x02\x03", 3));
    // Checked again after the write, whose reply must not complete the earlier read a second time.
    EXPECT_EQ(recorder.completions(read), 1);
}

namespace {
// Qt may call a message handler from whichever thread logs, so the list needs a lock. Both are
// globals because a handler is a plain function pointer and cannot capture anything.
QMutex g_sendLinesMutex;
QList<QPair<QtMsgType, QString>> g_sendLines;
// Keeps the "[Send]" lines with their level and forwards nothing, so other messages logged while
// it is installed are swallowed.
void keepSendLines(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QStringLiteral("[Send]"))) {
        QMutexLocker lock(&g_sendLinesMutex);
        g_sendLines << qMakePair(type, message);
    }
}
} // namespace

// Each request sent is logged on one info line, so the default log keeps it.
TEST_F(RelayFixture, EverySentRequestIsLoggedAtInfoLevel)
{
    loadDevices(server, localDevices());
    server.setDataResponder(answerWith("ABCD"));
    // Cleared before the handler is installed, when nothing else writes to the list, so no lock is
    // taken.
    g_sendLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepSendLines);
    PackageRequestReadData *read = newRead(QStringLiteral("dev1"), 4);
    const bool sent = proxy->SendRequestReadData(read);
    // The old handler goes back before the first assertion. A failing ASSERT returns from the test
    // at once and would otherwise leave this handler in place for the tests that follow.
    qInstallMessageHandler(previous);
    ASSERT_TRUE(sent);
    ASSERT_TRUE(recorder.waitFor(read));
    QMutexLocker lock(&g_sendLinesMutex);
    ASSERT_EQ(g_sendLines.size(), 1);
    EXPECT_EQ(g_sendLines.at(0).first, QtInfoMsg);
    // The line is compared from its first character, leading space and inner gaps included, so a
    // change to the log format shows here.
    EXPECT_TRUE(g_sendLines.at(0).second.startsWith(QStringLiteral(" [ZelServerMessageProxy] [Send]    ProxyLabelNo:")))
        << g_sendLines.at(0).second.toStdString();
    EXPECT_TRUE(g_sendLines.at(0).second.contains(QStringLiteral("SendRequestReadData:")));
}

// The connection a device's requests go over is looked up once; a login that fails
// drops it with everything kept about it, and after a new start the next send goes over
// the new connection.
TEST_F(RelayFixture, ASendAfterAFailedLoginUsesTheNewConnection)
{
    loadDevices(server, localDevices());
    server.setDataResponder(answerWith("ABCD"));
    // Repeated sends let the client settle on a known connection for dev1, which the later failure
    // then has to make it forget.
    for (int i = 0; i < 3; ++i) {
        PackageRequestReadData *read = newRead(QStringLiteral("dev1"), 4);
        ASSERT_TRUE(proxy->SendRequestReadData(read));
        ASSERT_TRUE(recorder.waitFor(read));
        EXPECT_EQ(recorder.last(read).comm, 1);
    }

    ASSERT_TRUE(proxy->UnRegister());
    // The login must be gone before Register is called again. While it stands, Register returns
    // true without a request and would never meet the fault set below.
    ASSERT_TRUE(waitUntil([&] { return !proxy->isCurrentConnServerRegister(proxy->localConnectionKey()); }));
    server.setFault("send_Login_Request", FakeZelServer::Fault::Close);
    QString version;
    EXPECT_FALSE(proxy->Register(QString(), &version, QString()));
    PackageRequestReadData *dropped = newRead(QStringLiteral("dev1"), 4);
    EXPECT_FALSE(proxy->SendRequestReadData(dropped));
    ASSERT_TRUE(recorder.waitFor(dropped));
    // A send refused for lack of a connection still completes its package, as a failed send, so a
    // caller waiting for the completion does not hang.
    EXPECT_EQ(recorder.last(dropped).comm, 7);
    EXPECT_EQ(proxy->getErrorCode(), 4001);

    // The client forgot the server's callback connection with the rest: a restarted
    // server opens a new one at the next login.
    server.closeCallBack();
    ASSERT_TRUE(proxy->startServer(bundle->path()));
    ASSERT_TRUE(proxy->Register(QString(), &version, QString()));
    loadDevices(server, localDevices());
    PackageRequestReadData *after = newRead(QStringLiteral("dev1"), 4);
    ASSERT_TRUE(proxy->SendRequestReadData(after));
    ASSERT_TRUE(recorder.waitFor(after));
    EXPECT_EQ(recorder.last(after).comm, 1);
    EXPECT_EQ(recorder.last(after).data, QByteArray("ABCD"));
    EXPECT_EQ(after->getSeverConnectionKey(), QString::fromStdString(server.connectionKey()));
    // Three reads before the drop and one after it. The read sent while disconnected never reached
    // the server.
    EXPECT_EQ(server.dataRequests().size(), 4u);
}

TEST_F(RelayFixture, FileRequestStaysPendingThroughProgressAndCompletesOnTheFinalReply)
{
    loadDevices(server, localDevices());
    // The responder sends only progress, 30 and then 60, and no final reply. The request stays
    // open until the test answers it by hand.
    server.setFileResponder([](FakeZelServer &s, const rec::ST_ProtolDataFile_Request &request) {
        for (std::int8_t step : {std::int8_t(30), std::int8_t(60)}) {
            rec::ST_ProtolDataFileDoing_Response doing;
            // Progress is matched to its request by the label, just like a final reply.
            doing.m_rspHeader.m_label = request.m_requstHeader.m_label;
            doing.m_rspHeader.m_commResult = 1;
            doing.m_onePort_RspInfo.m_strDeviceKey = request.m_onePort_RequstInfo.m_strDeviceKey;
            doing.m_filePath = request.m_strFilePath;
            doing.m_process = step;
            s.postCallBack([doing](rec::ProxyForClientClient &c) { return c.send_ProtoDataFileDoing_Response(doing); });
        }
    });
    auto *file = adopt(new PackageRequestReadFile());
    file->setDeviceKey(QStringLiteral("dev1"));
    file->setFileNameWithPath(QStringLiteral("/tmp/firmware.bin"));
    file->setReplyDataLength(1024);
    ASSERT_TRUE(proxy->SendRequestReadFile(file));
    ASSERT_TRUE(waitUntil([&] { return recorder.progress(file) == 2; }));
    EXPECT_EQ(recorder.completions(file), 0);
    // The package keeps the latest progress value here, so it shows 60 after the second step.
    EXPECT_EQ(file->getReserved2(), 60);
    const rec::ST_ProtolDataFile_Request sent = server.fileRequests().back();
    EXPECT_EQ(sent.m_strFilePath, "/tmp/firmware.bin");

    rec::ST_ProtolDataFile_Response final;
    final.m_rspHeader.m_label = sent.m_requstHeader.m_label;
    final.m_rspHeader.m_commResult = 1;
    // Naming the request's device and direction, as the server does.
    final.m_onePort_RspInfo.m_strDeviceKey = sent.m_onePort_RequstInfo.m_strDeviceKey;
    final.m_onePort_RspInfo.m_nPackageRWType = sent.m_onePort_RequstInfo.m_nPackageRWType;
    final.m_filePath = sent.m_strFilePath;
    // The call returns the client's own verdict: true when the reply found its pending request,
    // false for the repeat below.
    EXPECT_TRUE(server.callBack([&](rec::ProxyForClientClient &c) { return c.send_ProtoDataFile_Response(final); }));
    ASSERT_TRUE(recorder.waitFor(file));
    EXPECT_EQ(recorder.last(file).comm, 1);
    EXPECT_EQ(recorder.last(file).pack, 0);
    EXPECT_NE(recorder.last(file).thread, QCoreApplication::instance()->thread());
    // A second final reply finds nothing pending.
    EXPECT_FALSE(server.callBack([&](rec::ProxyForClientClient &c) { return c.send_ProtoDataFile_Response(final); }));
    EXPECT_EQ(recorder.completions(file), 1);

    // A read file request without a reply length is refused, and completed as a failed send.
    auto *bad = adopt(new PackageRequestReadFile());
    bad->setDeviceKey(QStringLiteral("dev1"));
    // Only the device key is set, so the request fails the check on its reply length.
    EXPECT_FALSE(proxy->SendRequestReadFile(bad));
    // A refused request is not completed inside the send. The caller gets false first and the
    // completion afterwards.
    EXPECT_EQ(recorder.completions(bad), 0);
    ASSERT_TRUE(recorder.waitFor(bad));
    EXPECT_EQ(recorder.last(bad).comm, 7);
    EXPECT_EQ(recorder.last(bad).pack, 9);
}

TEST_F(RelayFixture, CallOutcomesDecideResultPendingStateAndTheConnection)
{
    loadDevices(server, localDevices());
    // Atomic because the direct connection runs the lambda on whichever thread raises the event.
    std::atomic<int> drops{0};
    QObject::connect(proxy.get(), &IZelServerBaseProxy::ServerConnectEvent, proxy.get(),
                     [&](void *, EventArgs e) { drops += e.getKind() == 4 ? 1 : 0; }, Qt::DirectConnection);
    struct Case
    {
        const char *name;
        FakeZelServer::Fault fault;
        int delayMs;
        bool answered; // the server replies through the callback service
        bool result;
        // The error code right after the send. The outcomes that count as sent, and a refusal by
        // the server, leave it at 4000.
        int code;
        // Only consulted for cases without an answer. With one, the reply may already have
        // completed the package by the time the send returns.
        bool pendingAfterCall;
        // Exactly one new server connection has been accepted by the time the following read
        // completes, whether the client reopened it by itself or the test started it again.
        bool reopened;
        bool dropped; // every connection, the devices and the connected state gone
        int comm, pack; // the completion
    };
    // The delays lie on either side of the relay's receive time-out of 1000 ms: 400 ms is merely
    // late, 1600 ms is past it. Pack 9 goes with a send that failed, 253 with a package given up
    // by Initalize.
    const Case cases[] = {
        {"normal", FakeZelServer::Fault::None, 0, true, true, 4000, true, false, false, 1, 0},
        {"late reply", FakeZelServer::Fault::Delay, 400, true, true, 4000, true, false, false, 1, 0},
        {"refused by the server", FakeZelServer::Fault::Refuse, 0, false, false, 4000, false, false, false, 7, 9},
        // The late answer is read and dropped before the next call: the connection, and the
        // login on it, stay.
        {"receive time-out", FakeZelServer::Fault::Silent, 1600, false, true, 4000, true, false, false, 7, 253},
        {"end of file", FakeZelServer::Fault::Close, 0, false, false, 4002, false, true, true, 7, 9},
        {"reset", FakeZelServer::Fault::Reset, 0, false, false, 4002, false, true, true, 7, 9},
        {"unreadable answer", FakeZelServer::Fault::Garbage, 0, false, true, 4000, true, true, false, 7, 253},
        {"application exception", FakeZelServer::Fault::ApplicationException, 0, false, false, 4002, false, true, true,
         7, 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An empty responder leaves the request unanswered through the callback service, whatever
        // the call itself returned.
        server.setDataResponder(c.answered ? answerWith("WXYZ") : FakeZelServer::DataResponder());
        // A fault is spent on one call. The follow-up read at the end of the loop must succeed
        // although nothing here clears it.
        server.setFault("send_ProtoData_Request", c.fault, c.delayMs);
        PackageRequestReadData *read = newRead(QStringLiteral("dev1"), 2);
        // Counters are taken before each case and compared as differences, because they keep
        // growing over the whole table.
        const int connectionsBefore = server.connectionsAccepted();
        const int dropsBefore = drops;
        const int listsBefore = completeAll.count;

        EXPECT_EQ(proxy->SendRequestReadData(read), c.result);
        EXPECT_EQ(proxy->getErrorCode(), c.code);
        // Zero completions can only be demanded where no reply is racing with this check: in
        // unanswered pending cases and in failed sends, whose completion comes after the send has
        // returned.
        if ((c.pendingAfterCall && !c.answered) || !c.result) {
            EXPECT_EQ(recorder.completions(read), 0) << "pending, or completed inside the send";
        }
        if (!c.answered && c.result)
            proxy->Initalize(); // nothing will answer it: give it up
        ASSERT_TRUE(recorder.waitFor(read));
        EXPECT_EQ(recorder.last(read).comm, c.comm);
        EXPECT_EQ(recorder.last(read).pack, c.pack);
        // A failed send has no reply thread to complete it, so its completion arrives on the
        // application's thread, with 255 in place of a device's ack.
        if (!c.result) {
            EXPECT_EQ(recorder.last(read).ack, 255u);
            EXPECT_EQ(recorder.last(read).thread, QCoreApplication::instance()->thread());
        }

        EXPECT_EQ(proxy->isConnectedServer(), !c.dropped);
        EXPECT_EQ(drops - dropsBefore, c.dropped ? 1 : 0);
        // The device list event fires once for a dropped connection and not at all for the other
        // outcomes.
        EXPECT_EQ(completeAll.count - listsBefore, c.dropped ? 1 : 0);
        if (c.dropped) {
            // The local server's connection took everything with it: the devices (told
            // with event 11), the login, and every request until the server is started again.
            EXPECT_EQ(completeAll.lastKind, 11);
            EXPECT_EQ(proxy->getEquipmentCount(), 0);
            EXPECT_FALSE(proxy->isCurrentConnServerRegister(proxy->localConnectionKey()));
            // Taken after the failing call, so the refused read must leave it exactly as it is.
            const int sends = server.callCount("send_ProtoData_Request");
            PackageRequestReadData *refused = newRead(QStringLiteral("dev1"), 2);
            EXPECT_FALSE(proxy->SendRequestReadData(refused));
            EXPECT_EQ(proxy->getErrorCode(), 4001);
            ASSERT_TRUE(recorder.waitFor(refused));
            EXPECT_EQ(recorder.last(refused).pack, 9);
            EXPECT_EQ(server.callCount("send_ProtoData_Request"), sends) << "refused without a call";

            // The way back: a new start, a login and a device search (a real server
            // calls back over a new connection at every login).
            server.closeCallBack();
            ASSERT_TRUE(proxy->startServer(bundle->path()));
            QString version;
            ASSERT_TRUE(proxy->Register(QString(), &version, QString()));
            loadDevices(server, localDevices());
        }

        // The next call works, on the same connection or a fresh one.
        server.setDataResponder(answerWith("OK"));
        PackageRequestReadData *next = newRead(QStringLiteral("dev1"), 2);
        EXPECT_TRUE(proxy->SendRequestReadData(next));
        ASSERT_TRUE(recorder.waitFor(next));
        EXPECT_EQ(recorder.last(next).data, QByteArray("OK"));
        // For a dropped connection the one new connection comes from startServer. For the
        // unreadable answer the client opens it by itself. In the other cases the old one carries
        // on.
        EXPECT_EQ(server.connectionsAccepted() - connectionsBefore, c.reopened ? 1 : 0);
        // Lets completions still queued for this thread run, so a second one for the same package
        // would be counted below.
        QCoreApplication::processEvents();
        EXPECT_EQ(recorder.completions(read), 1);
    }
}

// A write whose call timed out at the transport may still have reached the server and
// the device: it stays pending and ends with the server's answer when one comes, and as
// timed out (a failure, never a success) at its own deadline when none does.
TEST_F(RelayFixture, AWriteWhoseCallTimesOutEndsByTheServersAnswerOrAsTimedOutNeverAsSent)
{
    loadDevices(server, localDevices());
    for (const bool reachedTheDevice : {true, false}) {
        SCOPED_TRACE(reachedTheDevice ? "the server answers later" : "no answer comes");
        // The empty string does not matter here: for a write the responder returns the request's
        // own bytes and ignores its data.
        server.setDataResponder(reachedTheDevice ? answerWith(std::string()) : FakeZelServer::DataResponder());
        // The call's own answer is held past the relay's receive time-out of 1000 ms.
        server.setFault("send_ProtoData_Request", FakeZelServer::Fault::Silent, 1600);
        auto *write = adopt(new PackageRequestWriteData());
        write->setDeviceKey(QStringLiteral("dev1"));
        write->setReadWriteCode(OrinEnum::ReadWriteCode::write);
        write->setData(QByteArray("\x01\x02", 2));
        write->setPackageDataLength(2);
        // Far shorter than the receive time-out, yet the package must not end during the send: the
        // local deadline adds a margin on top of this value.
        write->setTimeout(300);
        EXPECT_TRUE(proxy->SendRequestWriteData(write)) << "a time-out counts as sent";
        // Waits for the package's timeout plus the client's margin, with ten seconds to spare, so
        // that the unanswered round can reach its own deadline.
        ASSERT_TRUE(recorder.waitFor(write, 1, write->getTimeout() + ZelServerMessageProxy::PendingDeadlineMarginMs + 10000));
        const auto done = recorder.last(write);
        if (reachedTheDevice) {
            EXPECT_EQ(done.comm, int(OrinEnum::CommResults::ok));
            EXPECT_EQ(done.pack, int(OrinEnum::PackageResults::ok));
        } else {
            // The same package with the same transport time-out now ends as a failure. A caller
            // can therefore take ok to mean that the server really answered.
            EXPECT_EQ(done.comm, int(OrinEnum::CommResults::forcedCancel));
            EXPECT_EQ(done.pack, int(OrinEnum::PackageResults::timeOut));
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(recorder.completions(write), 1);
    }
}

TEST_F(RelayFixture, AFileOrCombinationTheServerRefusesEndsAtOnceAsASendError)
{
    loadDevices(server, localDevices());
    auto *file = adopt(new PackageRequestReadFile());
    file->setDeviceKey(QStringLiteral("dev1"));
    file->setFileNameWithPath(QStringLiteral("/tmp/firmware.bin"));
    file->setReplyDataLength(1024);
    file->setTimeout(10000);

    QString text;
    // Builds a text of two entries, each "ReadData^" followed by the package's own text and closed
    // by "|", which the combination then splits into two packages.
    for (int i = 0; i < 2; ++i) {
        PackageRequestReadData model;
        model.setDeviceKey(QStringLiteral("dev1"));
        model.setReplyDataLength(1);
        text += QStringLiteral("ReadData^") + model.makePackageRequest() + QLatin1Char('|');
    }
    PackageRequestCombination combination(10000, QStringLiteral("dev1"));
    ASSERT_TRUE(combination.unCombinationPackageRequest(text));
    const QList<PackageBase *> parts = combination.packageList();
    ASSERT_EQ(parts.size(), 2);
    // The parts are packages in their own right and each gets its own completion, so each has to
    // be adopted for the recorder to be asked about it.
    for (PackageBase *p : parts)
        adopt(p);

    QElapsedTimer clock;
    clock.start();
    server.setFault("send_ProtoDataFile_Request", FakeZelServer::Fault::Refuse);
    EXPECT_FALSE(proxy->SendRequestReadFile(file));
    server.setFault("send_CombinationPackage_Request", FakeZelServer::Fault::Refuse);
    EXPECT_FALSE(proxy->SendCombinationRequest(combination));

    // A refused combination completes every part, not just the first, so the parts are checked
    // alongside the file request.
    std::vector<PackageBase *> refused = {file, parts[0], parts[1]};
    for (PackageBase *p : refused) {
        ASSERT_TRUE(recorder.waitFor(p));
        EXPECT_EQ(recorder.last(p).comm, 7);
        EXPECT_EQ(recorder.last(p).pack, 9);
        EXPECT_EQ(recorder.last(p).thread, QCoreApplication::instance()->thread());
    }
    // Long before any deadline, and never again.
    EXPECT_LT(clock.elapsed(), 3000);
    // Giving up all pending packages would complete once more any refused package still listed as
    // pending, which the count below would show.
    proxy->Initalize();
    QCoreApplication::processEvents();
    for (PackageBase *p : refused)
        EXPECT_EQ(recorder.completions(p), 1);
}

TEST_F(RelayFixture, ChecksThatFailCompleteThePackageAfterTheSendReturned)
{
    loadDevices(server, localDevices());
    // Has a device but no data, while the next one is left without any settings. Both fail before
    // a connection matters.
    auto *empty = adopt(new PackageRequestWriteData());
    empty->setDeviceKey(QStringLiteral("dev1"));
    auto *memory = adopt(new PackageRequestReadMemData());
    PackageRequestReadData *unknown = newRead(QStringLiteral("no-such-device"), 2);

    EXPECT_FALSE(proxy->SendRequestWriteData(empty));
    EXPECT_FALSE(proxy->SendRequestReadMemData(memory));
    EXPECT_FALSE(proxy->SendRequestReadData(unknown));
    // The code belongs to the last of the three sends, the one whose device is in no loaded list.
    EXPECT_EQ(proxy->getErrorCode(), 4003);
    const std::vector<PackageBase *> refused = {empty, memory, unknown};
    // All three are checked before anything is waited for, as waiting is what gives the
    // completions a chance to run.
    for (PackageBase *p : refused)
        EXPECT_EQ(recorder.completions(p), 0) << "completed inside the send";
    for (PackageBase *p : refused) {
        ASSERT_TRUE(recorder.waitFor(p));
        EXPECT_EQ(recorder.last(p).comm, 7);
        EXPECT_EQ(recorder.last(p).pack, 9);
    }
    // None of the three was sent: the checks come before the call to the server.
    EXPECT_EQ(server.callCount("send_ProtoData_Request"), 0);
}

TEST_F(RelayFixture, CancelsEndPendingPackagesOnceEvenWhenTheServerAnswersLater)
{
    loadDevices(server, localDevices());
    // No responder is set, so both reads stay pending until a cancel ends them.
    PackageRequestReadData *one = newRead(QStringLiteral("dev1"), 2);
    PackageRequestReadData *two = newRead(QStringLiteral("dev2"), 2);
    ASSERT_TRUE(proxy->SendRequestReadData(one));
    ASSERT_TRUE(proxy->SendRequestReadData(two));

    EXPECT_TRUE(proxy->CancelServerSend(QStringLiteral("dev1")));
    EXPECT_EQ(server.callCount("send_CancelOnePortMsgRequst_Request"), 1);
    ASSERT_TRUE(recorder.waitFor(one));
    EXPECT_EQ(recorder.last(one).comm, 7);
    // A cancel gives 253, which sets it apart from a failed send (9) and from a missed deadline
    // (255).
    EXPECT_EQ(recorder.last(one).pack, 253);
    // The cancel by device key ends only that device's packages; the read on dev2 still waits.
    EXPECT_EQ(recorder.completions(two), 0);

    EXPECT_TRUE(proxy->CancelServerAllSend());
    EXPECT_EQ(server.callCount("send_CancelAllPortMsg_Request"), 1);
    ASSERT_TRUE(recorder.waitFor(two));
    EXPECT_EQ(recorder.last(two).pack, 253);

    const std::vector<rec::ST_ProtolData_Request> sent = server.dataRequests();
    for (const rec::ST_ProtolData_Request &request : sent) {
        const rec::ST_ProtolData_Response late = FakeZelServer::dataReply(request, "xx");
        // A late data reply is accepted with true although its package is gone. A repeated final
        // file reply, in contrast, is answered with false.
        EXPECT_TRUE(server.callBack([&](rec::ProxyForClientClient &c) { return c.send_ProtoData_Response(late); }));
    }
    // An absence cannot be waited for, so the condition has to hold over a short span in which a
    // second completion could still turn up.
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return recorder.completions(one) == 1 && recorder.completions(two) == 1; }, 100))
        << "the late answers complete nothing again";
    EXPECT_EQ(recorder.completions(one), 1);
    EXPECT_EQ(recorder.completions(two), 1);
}

TEST_F(RelayFixture, AnUnansweredPackageCompletesAsTimeOutAtItsLocalDeadline)
{
    loadDevices(server, localDevices());
    // The package's own timeout is 200 ms.
    PackageRequestReadData *read = newRead(QStringLiteral("dev1"), 2, 200);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(proxy->SendRequestReadData(read));
    ASSERT_TRUE(recorder.waitFor(read, 1, 9000));
    // The deadline is the timeout plus a margin of 5000 ms: 200 + 5000 = 5200. The 50 ms allow for
    // coarse timers.
    EXPECT_GE(clock.elapsed(), 5200 - 50);
    EXPECT_EQ(recorder.last(read).comm, 7);
    EXPECT_EQ(recorder.last(read).pack, 255);
    EXPECT_EQ(recorder.last(read).ack, 255u);
}

TEST_F(RelayFixture, AFloodOfDuplicateRepliesCompletesEveryPackageExactlyOnce)
{
    loadDevices(server, localDevices());
    // Three identical replies for each of the 60 reads make 180. At most the first for a read may
    // complete it; the others must find nothing pending.
    server.setDataResponder([](FakeZelServer &s, const rec::ST_ProtolData_Request &request) {
        const rec::ST_ProtolData_Response reply = FakeZelServer::dataReply(request, "ab");
        for (int i = 0; i < 3; ++i)
            s.postCallBack([reply](rec::ProxyForClientClient &c) { return c.send_ProtoData_Response(reply); });
    });
    std::vector<PackageRequestReadData *> reads;
    for (int i = 0; i < 60; ++i) {
        // Even numbers go to dev2 and odd ones to dev1, 30 reads each, so the replies for the two
        // devices mix.
        reads.push_back(newRead(i % 2 ? QStringLiteral("dev1") : QStringLiteral("dev2"), 2));
        ASSERT_TRUE(proxy->SendRequestReadData(reads.back()));
        // Cancels after the 41st send. A read may then end by its reply or by the cancel, so the
        // test checks the number of completions and not their results.
        if (i == 40)
            proxy->CancelServerAllSend(); // races with the replies still coming
    }
    // The posted replies must all have been delivered first, or a late duplicate could arrive
    // after the final count.
    ASSERT_TRUE(server.waitIdle(10000));
    ASSERT_TRUE(waitUntil([&] {
        // Waits for at least one completion, so a read completed twice gets past this point and
        // fails in the exact check below, with its own message.
        return std::all_of(reads.begin(), reads.end(), [&](PackageRequestReadData *r) { return recorder.completions(r) >= 1; });
    }));
    EXPECT_TRUE(LumeoTest::holdsFor(
        [&] { return std::all_of(reads.begin(), reads.end(), [&](PackageRequestReadData *r) { return recorder.completions(r) == 1; }); },
        100))
        << "each read is completed once";
    for (PackageRequestReadData *r : reads)
        EXPECT_EQ(recorder.completions(r), 1);
}

TEST_F(RelayFixture, AReplyOfAnUnknownReadWriteTypeEndsItsPackageOnceAsAFailure)
{
    loadDevices(server, localDevices());
    // Data requests use 0 for a read, so 2 and -1 stand for values beyond the known types, one
    // above and one below.
    for (std::int8_t rwType : {std::int8_t(2), std::int8_t(-1)}) {
        SCOPED_TRACE(int(rwType));
        PackageRequestReadData *read = newRead(QStringLiteral("dev1"), 2);
        ASSERT_TRUE(proxy->SendRequestReadData(read));
        rec::ST_ProtolData_Response reply = FakeZelServer::dataReply(server.dataRequests().back(), "xx");
        reply.m_onePort_RspInfo.m_nPackageRWType = rwType;
        // The second copy shows that the first bad reply already removed the package: both are
        // accepted, but only one completion results.
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(server.callBack([&](rec::ProxyForClientClient &c) { return c.send_ProtoData_Response(reply); }));
        ASSERT_TRUE(recorder.waitFor(read));
        // The package ends at once with its own failure kind and does not have to wait for its
        // deadline.
        EXPECT_EQ(recorder.last(read).pack, int(OrinEnum::PackageResults::parseFailure));
        EXPECT_EQ(recorder.completions(read), 1);
    }
}

// A reply that finds nothing pending is a late answer to a package already given up: it
// goes without a word; one that misses while others wait is reported.
TEST_F(RelayFixture, AnUnmatchedReplyIsReportedOnlyWhilePackagesArePending)
{
    loadDevices(server, localDevices());
    server.setDataResponder(answerWith("ab"));
    PackageRequestReadData *answered = newRead(QStringLiteral("dev1"), 2);
    ASSERT_TRUE(proxy->SendRequestReadData(answered));
    ASSERT_TRUE(recorder.waitFor(answered));
    // Built from a request that has already been completed, so its label matches no package from
    // here on.
    const rec::ST_ProtolData_Response stale = FakeZelServer::dataReply(server.dataRequests().back(), "ab");
    const QString notFound = QStringLiteral("recv pack serialNum was not found in send pack list");
    const auto reported = [&](const logcapture::QtMessageCapture &capture) {
        return capture.warnings().filter(notFound).size();
    };

    // Installed after the first read is done, so only warnings caused by the stale replies are
    // counted.
    logcapture::QtMessageCapture capture;
    EXPECT_TRUE(server.callBack([&](rec::ProxyForClientClient &c) { return c.send_ProtoData_Response(stale); }));
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return reported(capture) == 0; }, 300))
        << capture.warnings().join(QLatin1Char('\n')).toStdString();

    // Without a responder the next read stays pending, which is the condition for the report.
    server.setDataResponder(FakeZelServer::DataResponder());
    // The long timeout keeps this read pending through the check, so its own deadline does not
    // interfere.
    PackageRequestReadData *waiting = newRead(QStringLiteral("dev1"), 2, 5000);
    ASSERT_TRUE(proxy->SendRequestReadData(waiting));
    EXPECT_TRUE(server.callBack([&](rec::ProxyForClientClient &c) { return c.send_ProtoData_Response(stale); }));
    // Exactly one warning in total: the first stale reply added none, and the second, identical
    // one is reported because `waiting` is still open.
    EXPECT_TRUE(waitUntil([&] { return reported(capture) == 1; }))
        << capture.warnings().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(recorder.completions(waiting), 0);
    EXPECT_EQ(recorder.completions(answered), 1);
}

// A device list names the server by its addresses: only plain IPv4 texts are connected
// to, so a name or another spelling that would resolve to some host is never tried.
TEST_F(RelayFixture, AServerAddressThatIsNoPlainIPv4TextIsNotTried)
{
    const char *addresses[] = {"localhost", "127.1", "::ffff:127.0.0.1", "127.0.0.01"};
    std::vector<rec::ST_OneDeviceInfoPort_Data> ports;
    for (const char *address : addresses)
        ports.push_back(FakeZelServer::port(address, {address}, {address}));
    loadDevices(server, ports);
    const int accepted = server.connectionsAccepted();
    const int logins = server.callCount("send_Login_Request");
    // Each device uses its address text as its key, so the read made for it picks the matching
    // entry of the list.
    for (const char *address : addresses) {
        SCOPED_TRACE(address);
        PackageRequestReadData *read = newRead(QString::fromLatin1(address), 2);
        EXPECT_FALSE(proxy->SendRequestReadData(read));
        EXPECT_EQ(proxy->getErrorCode(), 4004);
        ASSERT_TRUE(recorder.waitFor(read));
        EXPECT_EQ(recorder.last(read).comm, 7);
        EXPECT_EQ(recorder.last(read).pack, 9);
    }
    // The error code alone would not rule out an attempt that failed; the unchanged counters show
    // that no connection, login or request reached the server.
    EXPECT_EQ(server.connectionsAccepted(), accepted);
    EXPECT_EQ(server.callCount("send_Login_Request"), logins);
    EXPECT_EQ(server.callCount("send_ProtoData_Request"), 0);
}

// The heartbeat pings a connection from its own thread while the GUI thread sends on
// it: each call has the connection to itself, so every one of both arrives whole.
TEST_F(RelayFixture, PingsFromAnotherThreadDoNotInterleaveWithRequestsOnTheSameConnection)
{
    loadDevices(server, localDevices());
    server.setDataResponder(answerWith("OK"));
    // Copied before the thread starts, so the pinging thread reads a string that nothing changes.
    const std::string key = proxy->localConnectionKey();
    // Pings may have been made before this point, so the final count is compared against this
    // start value.
    const int pingsBefore = server.callCount("ping");
    constexpr int rounds = 40;
    std::atomic<int> pinged{0};
    // Capturing by reference works because the thread is joined below, before the variables it
    // uses go out of scope.
    std::thread pinger([&] {
        for (int i = 0; i < rounds; ++i)
            pinged += proxy->sendPingCmd(key) ? 1 : 0;
    });
    std::vector<PackageRequestReadData *> reads;
    for (int i = 0; i < rounds; ++i) {
        reads.push_back(newRead(QStringLiteral("dev1"), 2));
        // Must not be an ASSERT: returning from the test here would destroy a thread that is still
        // joinable, which ends the whole process.
        EXPECT_TRUE(proxy->SendRequestReadData(reads.back()));
    }
    pinger.join();
    // Both sides are checked, successes on the client and arrivals at the server. Two calls mixed
    // on one connection would garble frames and make one of the counts fall short.
    EXPECT_EQ(pinged.load(), rounds);
    EXPECT_EQ(server.callCount("ping"), pingsBefore + rounds);
    EXPECT_EQ(server.callCount("send_ProtoData_Request"), rounds);
    for (PackageRequestReadData *read : reads) {
        ASSERT_TRUE(recorder.waitFor(read));
        EXPECT_EQ(recorder.last(read).comm, 1);
        // Whole replies with the right bytes show that the requests themselves were not damaged by
        // the pings in between.
        EXPECT_EQ(recorder.last(read).data, QByteArray("OK"));
    }
}
