#include "localtestserver.h"
#include "zelservermessageoldproxy.h"

#include <QSignalSpy>
#include <QTest>

#include <qtwait.h>
#include <gtest/gtest.h>

#include <memory>

using namespace OldClientTest;

namespace {

struct Completion
{
    void *sender = nullptr;
    PackageBase *package = nullptr;
    int comm = -1;
    int pack = -1;
    QByteArray data;
};

// Receives completions as a sender's slot would, and deletes the package it is handed.
class CompletionLog : public QObject
{
public:
    void watch(PackageBase *package)
    {
        QObject::connect(package, &PackageBase::CompleteRequestEvent, this,
                         [this](void *sender, PackageBase *done) {
                             completions.push_back({sender, done, int(done->getCommResult()),
                                                    int(done->getPackResult()), done->data()});
                             delete done;
                         });
    }
    int count(const PackageBase *package) const
    {
        int n = 0;
        for (const Completion &c : completions)
            n += c.package == package ? 1 : 0;
        return n;
    }
    std::vector<Completion> completions;
};

PackageRequestReadData *newRead(int timeout = 2000, int replyLength = 2)
{
    return new PackageRequestReadData(QStringLiteral("k"), 0, 1, 2, 3, 4, 5, 6, 0, timeout,
                                      QStringLiteral("tag"), replyLength);
}

QByteArray messageOf(int id, const QString &text)
{
    return QByteArray(1, char(id)) + text.toLatin1();
}

class OldProxyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.listening());
        server.setResponder([this](const QByteArray &message) {
            if (message == messageOf(0, QString()))
                server.send(0, QStringLiteral("k/25096/2/t/256,4.1.0"));
        });
        proxy->Initalize();
    }

    void registerProxy()
    {
        QString version;
        ASSERT_TRUE(proxy->Register(QString(), &version, QString()));
        EXPECT_EQ(version, QStringLiteral("4.1.0"));
    }

    bool waitForMessages(int count)
    {
        return waitUntil([&]() { return server.messages().size() >= count; });
    }

    LocalTestServer server;
    std::unique_ptr<ZelServerMessageOldProxy> proxy =
        std::make_unique<ZelServerMessageOldProxy>(server.name());
    CompletionLog log;
};

TEST_F(OldProxyTest, RegistersAndCompletesAReadWithTheCallersOwnPackage)
{
    registerProxy();
    EXPECT_TRUE(proxy->isRegisted());
    const QMap<QString, EquipmentInfo> table = proxy->equipmentTable();
    ASSERT_EQ(table.keys(), QStringList{"k"});
    EXPECT_EQ(table.value("k").getModuleID(), 25096);
    EXPECT_EQ(table.value("k").getDeviceCount(), 2u);

    PackageRequestReadData *package = newRead();
    const quint64 serial = package->getSerialNum();
    log.watch(package);
    const QByteArray expectedMessage = messageOf(7, package->makePackageRequest());
    ASSERT_TRUE(proxy->SendRequestReadData(package));
    ASSERT_TRUE(waitForMessages(2));
    EXPECT_EQ(server.messages().at(1), expectedMessage);

    PackageRequestReadData answer;
    answer.setSerialNum(serial);
    answer.setCommResult(OrinEnum::CommResults::ok);
    answer.setPackResult(OrinEnum::PackageResults::ok);
    answer.setData(QByteArray("\x0A\x0B", 2));
    server.send(11, answer.makePackageReply());

    ASSERT_TRUE(waitUntil([&]() { return log.completions.size() == 1; }));
    const Completion &done = log.completions.front();
    EXPECT_EQ(done.sender, proxy.get());
    EXPECT_EQ(done.package, package);
    EXPECT_EQ(done.comm, 1);
    EXPECT_EQ(done.pack, 0);
    EXPECT_EQ(done.data, QByteArray("\x0A\x0B", 2));
    EXPECT_EQ(proxy->pendingCount(), 0);

    // A second reply for it finds nothing to complete.
    server.send(11, answer.makePackageReply());
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return log.completions.size() == 1u; }, 100))
        << "completed " << log.completions.size() << " times";
}

TEST_F(OldProxyTest, AReplyCompletesTheLatestOfTwoWithItsSerialAndTerminateCancelsTheRest)
{
    registerProxy();
    PackageRequestReadData *first = newRead();
    PackageRequestReadData *second = newRead();
    second->setSerialNum(first->getSerialNum());
    PackageRequestWriteData *write = new PackageRequestWriteData(
        QStringLiteral("k"), 0, 1, 2, 3, 4, 5, 6, 0, 2000, QStringLiteral("w"), false,
        QByteArray(), 0);
    PackageBase *firstPtr = first;
    PackageBase *secondPtr = second;
    PackageBase *writePtr = write;
    log.watch(first);
    log.watch(second);
    log.watch(write);
    ASSERT_TRUE(proxy->SendRequestReadData(first));
    ASSERT_TRUE(proxy->SendRequestReadData(second));
    ASSERT_TRUE(proxy->SendRequestWriteData(write)); // a data length of 0 is sent
    ASSERT_TRUE(waitForMessages(4));
    EXPECT_EQ(server.messages().at(3).at(0), char(10));

    PackageRequestReadData answer;
    answer.setSerialNum(firstPtr->getSerialNum());
    answer.setCommResult(OrinEnum::CommResults::ok);
    server.send(11, answer.makePackageReply());
    PackageRequestReadData stray;
    stray.setSerialNum(9999999);
    server.send(11, stray.makePackageReply());
    ASSERT_TRUE(waitUntil([&]() { return log.completions.size() == 1; }));
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return log.completions.size() == 1u; }, 50))
        << "only the latest is completed; completed " << log.completions.size();
    EXPECT_EQ(log.count(secondPtr), 1);
    EXPECT_EQ(proxy->pendingCount(), 2);

    proxy->Terminate();
    ASSERT_EQ(log.completions.size(), 3u);
    for (const PackageBase *p : {firstPtr, writePtr}) {
        EXPECT_EQ(log.count(p), 1);
    }
    EXPECT_EQ(log.completions[1].comm, 7);
    EXPECT_EQ(log.completions[1].pack, 253);
    EXPECT_EQ(proxy->pendingCount(), 0);
    EXPECT_TRUE(proxy->equipmentTable().isEmpty());
}

TEST_F(OldProxyTest, RefusedSendsCompleteLaterAsFailedSends)
{
    struct Case
    {
        const char *name;
        std::function<bool(ZelServerMessageOldProxy &, PackageBase *&)> send;
        bool registered;
    };
    const Case cases[] = {
        {"read before registration",
         [](ZelServerMessageOldProxy &p, PackageBase *&pk) {
             auto *r = newRead();
             pk = r;
             return p.SendRequestReadData(r);
         },
         false},
        {"read of no bytes",
         [](ZelServerMessageOldProxy &p, PackageBase *&pk) {
             auto *r = newRead(2000, 0);
             pk = r;
             return p.SendRequestReadData(r);
         },
         true},
        {"read into a file",
         [](ZelServerMessageOldProxy &p, PackageBase *&pk) {
             auto *r = new PackageRequestReadFile();
             pk = r;
             return p.SendRequestReadFile(r);
         },
         true},
        {"write from a file",
         [](ZelServerMessageOldProxy &p, PackageBase *&pk) {
             auto *r = new PackageRequestWriteFile();
             pk = r;
             return p.SendRequestWriteFile(r);
         },
         true},
        {"special package before registration",
         [](ZelServerMessageOldProxy &p, PackageBase *&pk) {
             auto *r = new SpecialPackageRequest(2, 3);
             pk = r;
             int result = 0;
             return p.SendStartRequestSpecialPacke(r, &result);
         },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.registered && !proxy->isRegisted())
            registerProxy();
        if (!c.registered)
            proxy->UnRegister();
        PackageBase *package = nullptr;
        log.completions.clear();
        // Watched only after the call returned: a completion emitted inside the call
        // would be missed and the wait below would fail.
        bool sent = c.send(*proxy, package);
        log.watch(package);
        EXPECT_FALSE(sent);
        EXPECT_TRUE(log.completions.empty());
        ASSERT_TRUE(waitUntil([&]() { return log.completions.size() == 1; }));
        EXPECT_EQ(log.completions.front().package, package);
        EXPECT_EQ(log.completions.front().comm, 7);
        EXPECT_EQ(log.completions.front().pack, 9);
    }
    proxy->UnRegister();
    EXPECT_FALSE(proxy->ConnectController());
    EXPECT_FALSE(proxy->CancelServerAllSend());
    EXPECT_TRUE(proxy->changebaudRate(QStringLiteral("k"), 9600));
    bool flag = true;
    EXPECT_TRUE(proxy->makeDeviceExclusive(QStringLiteral("k"), 3000, flag));
    EXPECT_TRUE(proxy->UnRegister());
    registerProxy();
    EXPECT_FALSE(proxy->ConnectController(QString()));
}

TEST_F(OldProxyTest, AFailedWriteCompletesThePackageWithResultFour)
{
    registerProxy();
    server.closeClient();
    PackageRequestReadData *package = newRead();
    PackageBase *ptr = package;
    log.watch(package);
    QTest::qWait(200); // lets the client's socket see the close
    // The registration flag knows nothing of the socket: the send is accepted.
    ASSERT_TRUE(proxy->SendRequestReadData(package));
    ASSERT_TRUE(waitUntil([&]() { return log.completions.size() == 1; }));
    EXPECT_EQ(log.completions.front().package, ptr);
    EXPECT_EQ(log.completions.front().comm, 4);
    EXPECT_EQ(proxy->pendingCount(), 0);
}

TEST_F(OldProxyTest, APackageWithoutReplyTimesOutAfterItsDeadline)
{
    registerProxy();
    PackageRequestReadData *package = newRead(0);
    log.watch(package);
    ASSERT_TRUE(proxy->SendRequestReadData(package));
    ASSERT_TRUE(waitForMessages(2));
    EXPECT_TRUE(log.completions.empty());
    ASSERT_TRUE(waitUntil([&]() { return log.completions.size() == 1; },
                          ZelServerMessageOldProxy::DeadlineMarginMs + 3000));
    EXPECT_EQ(log.completions.front().comm, 5);
    EXPECT_EQ(log.completions.front().pack, 255);
}

TEST_F(OldProxyTest, ServerNewsReachTheSignals)
{
    registerProxy();
    QSignalSpy complete(proxy.get(), &IZelServerBaseProxy::CompleteConnectAllController);
    QSignalSpy change(proxy.get(), &IZelServerBaseProxy::EquipmentChangeEvent);
    QSignalSpy begin(proxy.get(), &IZelServerBaseProxy::BeginConnectEquipment);
    QSignalSpy error(proxy.get(), &IZelServerBaseProxy::NotifyRegisterErrEvent);
    // The reply lives until the proxy's next event pass: look at it in the slot.
    QStringList broadcast;
    QObject::connect(proxy.get(), &IZelServerBaseProxy::BroadcastRecvedReplyEvent,
                     [&](void *, CompletePackageRequestEventArgs e) {
                         broadcast << e.Request()->metaObject()->className();
                     });

    ASSERT_TRUE(proxy->ConnectController());
    ASSERT_TRUE(proxy->ConnectController(QStringLiteral("k")));
    ASSERT_TRUE(waitForMessages(3));
    EXPECT_EQ(server.messages().at(1), messageOf(4, QString()));
    EXPECT_EQ(server.messages().at(2), messageOf(3, QStringLiteral("k")));

    server.send(8, QStringLiteral("a/1/1/t/256,b/2/3/t/256"));
    ASSERT_TRUE(waitUntil([&]() { return complete.size() == 1; }));
    EXPECT_EQ(proxy->equipmentTable().keys(), (QStringList{"a", "b"}));

    server.send(9, QStringLiteral("c/1/1/t/256"));
    server.send(5, QStringLiteral("port7"));
    PackageRequestReadData reply;
    server.send(18, reply.makePackageReply() + QStringLiteral(",11"));
    ASSERT_TRUE(waitUntil([&]() { return change.size() == 1 && begin.size() == 1
                                         && broadcast.size() == 1; }));
    EXPECT_EQ(proxy->equipmentTable().keys(), QStringList{"c"});
    EXPECT_EQ(begin.at(0).at(1).value<ConnectEquipmentEventArgs>().PortNam(), "port7");
    EXPECT_EQ(broadcast, QStringList{"PackageRequestReadData"});

    server.send(3, QString());
    ASSERT_TRUE(waitUntil([&]() { return error.size() == 1; }));
    EXPECT_EQ(error.at(0).at(1).value<NotifyRegisterErrorEventArgs>().ErrInfo(), "3");
    EXPECT_FALSE(proxy->isRegisted());
    EXPECT_TRUE(proxy->equipmentTable().isEmpty());
    EXPECT_TRUE(proxy->ServerVer().isEmpty());
}

TEST_F(OldProxyTest, SpecialPackagesCarryTheirNumberAndCompleteOnceSent)
{
    registerProxy();
    auto *special = new SpecialPackageRequest(2, 3);
    PackageBase *ptr = special;
    log.watch(special);
    int result = 0;
    ASSERT_TRUE(proxy->SendStartRequestSpecialPacke(special, &result));
    EXPECT_EQ(result, 1);
    ASSERT_TRUE(waitForMessages(2));
    EXPECT_EQ(server.messages().at(1), messageOf(15, QStringLiteral("131075")));
    ASSERT_TRUE(waitUntil([&]() { return log.completions.size() == 1; }));
    EXPECT_EQ(log.completions.front().package, ptr);
    EXPECT_EQ(log.completions.front().comm, 1);

    bool exclusive = false;
    ASSERT_TRUE(proxy->makeDeviceExclusive(QStringLiteral("k"), 3000, exclusive));
    ASSERT_TRUE(waitForMessages(3));
    EXPECT_EQ(server.messages().at(2), messageOf(19, QStringLiteral("False")));
}

TEST(OldProxyLifecycle, RegisterWithoutServerFailsAndInitalizeTwiceChangesNothing)
{
    QTemporaryDir dir;
    ZelServerMessageOldProxy proxy(dir.filePath(QStringLiteral("none")));
    QString version = QStringLiteral("untouched");
    EXPECT_FALSE(proxy.Register(QString(), &version, QString())); // no socket client yet
    proxy.Initalize();
    proxy.Initalize();
    EXPECT_FALSE(proxy.Register(QString(), &version, QString()));
    EXPECT_FALSE(proxy.isConnectedServer());
    EXPECT_FALSE(proxy.isRegisted());
    proxy.Terminate();
    proxy.Initalize(); // may start again after Terminate
    proxy.Terminate();
}

} // namespace
