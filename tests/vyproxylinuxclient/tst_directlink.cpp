#include "linux_rapidclient.h"
#include "qtwait.h"
#include "zelservermessagelinuxproxy.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>

using VYPROXY_LINUX_CLIENT::Linux_RapidClient;
using VYPROXY_LINUX_CLIENT::ZelServerMessageLinuxProxy;

namespace {

using LumeoTest::waitUntil;

// A carrier that hands every frame to the test and lets the test answer.
class TestTransport : public Linux_RapidClient
{
public:
    bool Initialize() override { return true; }
    bool SendData(QByteArray frame, int) override
    {
        QMutexLocker locker(&m_mutex);
        m_frames << frame;
        return !m_fail.load();
    }
    QList<QByteArray> frames() const
    {
        QMutexLocker locker(&m_mutex);
        return m_frames;
    }
    void setFailing(bool fail) { m_fail.store(fail); }
    // On the test's thread, like a carrier living there.
    void deliver(const QByteArray &frame) { emit receivedInfos(frame); }

private:
    mutable QMutex m_mutex;
    QList<QByteArray> m_frames;
    std::atomic<bool> m_fail{false};
};

// A device reply frame: AA 55, the 16 head bytes, the data and the checksum (0x5555
// plus every byte from offset 2), all fields little-endian.
QByteArray replyFrame(quint8 label, quint8 code, quint16 high, quint16 low,
                      const QByteArray &data, quint8 ack = 0)
{
    QByteArray f;
    f.append(char(0xAA)).append(char(0x55)).append(char(ack)).append(char(label));
    f.append(char(1)).append(char(0)).append(char(2)).append(char(3)); // src dst type port
    f.append(char(4)).append(char(0));                                 // card
    f.append(char(code)).append(char(0));                              // code reserved
    f.append(char(low & 0xFF)).append(char(low >> 8));
    f.append(char(high & 0xFF)).append(char(high >> 8));
    f.append(char(data.size() & 0xFF)).append(char(data.size() >> 8));
    f.append(data);
    quint32 sum = 0x5555;
    for (int i = 2; i < f.size(); ++i)
        sum += uchar(f.at(i));
    f.append(char(sum & 0xFF)).append(char((sum >> 8) & 0xFF));
    return f;
}

struct Completion
{
    PackageBase *package;
    int comm;
    int pack;
    QByteArray data;
    bool onClientThread;
};

// Records each completion on the thread that emits it (a direct connection), so the
// emitting thread can be checked, and deletes the package it is handed.
class CompletionLog : public QObject
{
public:
    void watch(PackageBase *package, void *expectedSender)
    {
        QObject::connect(package, &PackageBase::CompleteRequestEvent,
                         [this, expectedSender](void *sender, PackageBase *done) {
                             QMutexLocker locker(&mutex);
                             EXPECT_EQ(sender, expectedSender);
                             completions.push_back({done, int(done->getCommResult()),
                                                    int(done->getPackResult()), done->data(),
                                                    QThread::currentThread() == thread()});
                             delete done;
                         });
    }
    size_t size() const
    {
        QMutexLocker locker(&mutex);
        return completions.size();
    }
    Completion at(size_t i) const
    {
        QMutexLocker locker(&mutex);
        return completions.at(i);
    }
    mutable QMutex mutex;
    std::vector<Completion> completions;
};

PackageRequestReadData *newRead(quint16 high, quint16 low, int timeout = 5000, int length = 2)
{
    return new PackageRequestReadData(QStringLiteral("k"), 0, 1, 2, 3, 4, high, low, 0, timeout,
                                      QStringLiteral("t"), length);
}

class DirectLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        client->Initalize();
        ASSERT_TRUE(client->Register(QString(), nullptr, QString()));
    }
    bool waitForFrames(int n)
    {
        return waitUntil([&]() { return transport->frames().size() >= n; });
    }

    TestTransport *transport = new TestTransport();
    std::unique_ptr<ZelServerMessageLinuxProxy> client =
        std::make_unique<ZelServerMessageLinuxProxy>(transport);
    CompletionLog log;
};

TEST_F(DirectLinkTest, PairsAReplyByTheLabelItsFrameCarriedAndTheRegister)
{
    QList<QByteArray> reports;
    QObject::connect(client.get(), &IZelServerBaseProxy::signal_autoSyncDataPacketFromDev,
                     &log, [&](QByteArray frame) { reports << frame; });

    PackageRequestReadData *package = newRead(0x0102, 0x0304);
    package->setSerialNum(300); // the frame can carry only 300 & 0xFF = 44
    PackageBase *ptr = package;
    log.watch(package, client.get());
    const QByteArray sent = package->ParseSendRequest_Linux();
    ASSERT_TRUE(client->SendRequestReadData(package));
    ASSERT_TRUE(waitForFrames(1));
    EXPECT_EQ(transport->frames().at(0), sent);
    ASSERT_EQ(quint8(sent.at(3)), 44);

    const QByteArray data("\x11\x22", 2);
    QByteArray badSum = replyFrame(44, 0, 0x0102, 0x0304, data);
    badSum[badSum.size() - 1] = char(badSum.at(badSum.size() - 1) ^ 0x01);
    QByteArray badStart = replyFrame(44, 0, 0x0102, 0x0304, data);
    badStart[0] = char(0x12);
    badStart[1] = char(0x34);
    const QByteArray dropped[] = {
        replyFrame(44, 0, 0x0102, 0x0304, data).left(19), // too short
        badStart,
        badSum,
        replyFrame(44, 7, 0x0102, 0x0304, data), // unknown read/write code
    };
    for (const QByteArray &frame : dropped)
        transport->deliver(frame);
    transport->deliver(replyFrame(44, 0, 0x0102, 0x0399, data)); // other register: a report
    const QByteArray good = replyFrame(44, 0, 0x0102, 0x0304, data);
    transport->deliver(good);

    ASSERT_TRUE(waitUntil([&]() { return log.size() == 1; }));
    const Completion done = log.at(0);
    EXPECT_EQ(done.package, ptr);
    EXPECT_EQ(done.comm, 1);
    EXPECT_EQ(done.pack, 0);
    EXPECT_EQ(done.data, data);
    EXPECT_EQ(client->pendingCount(), 0);
    EXPECT_EQ(client->liveTimerCount(), 0);
    ASSERT_TRUE(waitUntil([&]() { return reports.size() == 1; }));
    EXPECT_EQ(reports.at(0), replyFrame(44, 0, 0x0102, 0x0399, data));

    // The same reply again finds no request: a report, since its register is not 0.
    transport->deliver(good);
    ASSERT_TRUE(waitUntil([&]() { return reports.size() == 2; }));
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(DirectLinkTest, ARequestWithoutReplyTimesOutOnceAndALateReplyIsNotPaired)
{
    QList<QByteArray> reports;
    QObject::connect(client.get(), &IZelServerBaseProxy::signal_autoSyncDataPacketFromDev,
                     &log, [&](QByteArray frame) { reports << frame; });
    PackageRequestReadData *package = newRead(0, 0x10, 30);
    log.watch(package, client.get());
    const quint8 label = quint8(package->getSerialNum() & 0xFF);
    ASSERT_TRUE(client->SendRequestReadData(package));
    ASSERT_TRUE(waitUntil([&]() { return log.size() == 1; }));
    EXPECT_EQ(log.at(0).comm, 5);
    EXPECT_EQ(log.at(0).pack, 255);
    EXPECT_FALSE(log.at(0).onClientThread);
    ASSERT_TRUE(waitUntil([&]() { return client->liveTimerCount() == 0; }));

    transport->deliver(replyFrame(label, 0, 0, 0x10, QByteArray(2, 'x')));
    ASSERT_TRUE(waitUntil([&]() { return reports.size() == 1; }));
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return log.size() == 1u; }, 50)) << "logged " << log.size() << " times";
}

// The identity reply's fields come from its first 68 data bytes; a shorter reply reads as
// 0xFF where its bytes are missing, and still gives the entry.
TEST_F(DirectLinkTest, TheIdentityReplyFillsTheTableWithTheCountRule)
{
    struct Case
    {
        const char *name;
        int dataLength;
        uchar countByte;
        quint64 expectedCount;
        int expectedMaxPackage;
        const char *expectedIdentity;
    } cases[] = {
        {"count byte 0 means one device", 68, 0, 1, 1024, "12345678"},
        {"count byte 3", 68, 3, 3, 1024, "12345678"},
        {"bytes past the 68th are not read", 80, 3, 3, 1024, "12345678"},
        {"a short reply reads 0xFF where it ends", 4, 3, 0xFF, 0xFFFF, "255255255255255255255255"},
        {"a reply cut inside the identity", 25, 2, 2, 1024, "123255255255255255"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy complete(client.get(), &IZelServerBaseProxy::CompleteConnectAllController);
        const int before = transport->frames().size();
        ASSERT_TRUE(client->ConnectController());
        ASSERT_TRUE(waitForFrames(before + 1));
        const QByteArray request = transport->frames().at(before);
        ASSERT_EQ(request.size(), 20);
        EXPECT_EQ(uchar(request.at(5)), 253); // destination
        EXPECT_EQ(request.mid(12, 4), QByteArray(4, '\0')); // register 0
        EXPECT_EQ(uchar(request.at(16)) | (uchar(request.at(17)) << 8), 68);

        QByteArray whole(80, char(0x77));
        whole[2] = char(0x08); // model 0x6208
        whole[3] = char(0x62);
        whole[7] = char(0x00); // largest package 1024
        whole[8] = char(0x04);
        whole[11] = char(c.countByte);
        for (int i = 0; i < 8; ++i)
            whole[22 + i] = char(i + 1);
        transport->deliver(replyFrame(quint8(request.at(3)), 0, 0, 0, whole.left(c.dataLength)));
        ASSERT_TRUE(waitUntil([&]() { return complete.size() == 1; }));
        EXPECT_EQ(complete.at(0).at(1).value<EventArgs>().getKind(), 15);
        const QMap<QString, EquipmentInfo> table = client->equipmentTable();
        ASSERT_EQ(table.keys(), QStringList{"Local@Kovra"});
        const EquipmentInfo info = table.value("Local@Kovra");
        EXPECT_EQ(info.getModuleID(), 0x6208);
        EXPECT_EQ(info.getDeviceCount(), c.expectedCount);
        EXPECT_EQ(info.getMaxHugePacketLen(), c.expectedMaxPackage);
        EXPECT_EQ(info.getFirstSenderSN(), c.expectedIdentity);
        EXPECT_EQ(info.getLinkPortDesc(), "Local@Kovra");
    }
}

TEST_F(DirectLinkTest, RefusedAndFailedSendsCompleteOnceOutsideTheCall)
{
    // A transport that refuses the frame: result 4 from the send thread.
    transport->setFailing(true);
    PackageRequestReadData *failed = newRead(0, 1);
    PackageBase *failedPtr = failed;
    log.watch(failed, client.get());
    ASSERT_TRUE(client->SendRequestReadData(failed));
    ASSERT_TRUE(waitUntil([&]() { return log.size() == 1; }));
    EXPECT_EQ(log.at(0).package, failedPtr);
    EXPECT_EQ(log.at(0).comm, 4);
    EXPECT_FALSE(log.at(0).onClientThread);
    EXPECT_EQ(client->pendingCount(), 0);
    transport->setFailing(false);

    client->UnRegister();
    PackageRequestReadData *early = newRead(0, 2);
    PackageRequestReadFile *file = new PackageRequestReadFile();
    ASSERT_FALSE(client->SendRequestReadData(early));
    ASSERT_FALSE(client->SendRequestReadFile(file));
    log.watch(early, client.get()); // watched after the call: an inside completion is missed
    log.watch(file, client.get());
    ASSERT_TRUE(waitUntil([&]() { return log.size() == 3; }));
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(log.at(i).comm, 7);
        EXPECT_EQ(log.at(i).pack, 9);
        EXPECT_TRUE(log.at(i).onClientThread);
    }
    EXPECT_FALSE(client->ConnectController());
}

TEST_F(DirectLinkTest, TerminateCancelsWhatIsPending)
{
    PackageRequestReadData *waiting = newRead(0, 3, 10000);
    log.watch(waiting, client.get());
    ASSERT_TRUE(client->SendRequestReadData(waiting));
    ASSERT_TRUE(waitUntil([&]() { return client->liveTimerCount() == 1; }));
    client->Terminate();
    ASSERT_TRUE(waitUntil([&]() { return log.size() == 1; }));
    EXPECT_EQ(log.at(0).comm, 7);
    EXPECT_EQ(log.at(0).pack, 253);
    EXPECT_EQ(client->liveTimerCount(), 0);
    client->Initalize(); // does nothing after Terminate
    PackageRequestReadData *after = newRead(0, 4);
    log.watch(after, client.get());
    client->SendRequestReadData(after); // queued, never sent: completes at destruction
    client.reset();
    EXPECT_TRUE(waitUntil([&]() { return log.size() == 2; }));
}

TEST(DirectLinkStubTransport, EverySendFailsCleanly)
{
    ZelServerMessageLinuxProxy client;
    client.Initalize();
    ASSERT_TRUE(client.Register(QString(), nullptr, QString()));
    CompletionLog log;
    PackageRequestReadData *package = newRead(0, 5);
    log.watch(package, &client);
    ASSERT_TRUE(client.SendRequestReadData(package));
    ASSERT_TRUE(waitUntil([&]() { return log.size() == 1; }));
    EXPECT_EQ(log.at(0).comm, 4);
    EXPECT_EQ(client.pendingCount(), 0);
    EXPECT_EQ(client.liveTimerCount(), 0);

    QSignalSpy complete(&client, &IZelServerBaseProxy::CompleteConnectAllController);
    ASSERT_TRUE(client.ConnectController());
    ASSERT_TRUE(waitUntil([&]() { return complete.size() == 1; }));
    EXPECT_TRUE(client.equipmentTable().isEmpty());
}

TEST(DirectLinkStubTransport, HexText)
{
    struct Case
    {
        QByteArray data;
        int outLen;
        int result;
        const char *text;
    } cases[] = {
        {QByteArray("\x00\xAB\x10", 3), 10, 9, "00 AB 10 "},
        {QByteArray("\x00\xAB\x10", 3), 9, 0, ""}, // no room for the zero byte
        {QByteArray(), 10, 0, ""},
    };
    for (const Case &c : cases) {
        char out[16];
        std::memset(out, 'x', sizeof(out));
        EXPECT_EQ(Linux_RapidClient::Bytes2String(c.data.constData(), c.data.size(), out, c.outLen),
                  c.result);
        EXPECT_STREQ(out, c.text);
    }
    EXPECT_EQ(Linux_RapidClient::Bytes2String(nullptr, 3, nullptr, 10), 0);
}

} // namespace
