// The web-service client against a scripted HTTP/1.1 server on 127.0.0.1: the forms it
// sends byte for byte, the results of good, failing, reset and slow answers, and the
// poll cadence. Addresses outside loopback are only ever checked as URLs.

#include <httpclientproxy.h>
#include <logcapture.h>
#include <qtwait.h>
#include <scriptedhttpserver.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using LumeoTest::ScriptedHttpServer;

namespace {

// The expected bodies take the boundary from the client's own constant, so these tests check where
// it stands in a form, not what its text is.
const QByteArray B = HttpClientProxy::Boundary;

// The client is one shared instance that outlives each test, while the server and the temporary
// folder are new every time. Whatever a test changes on the client therefore has to be put back by
// the constructor before the next test relies on it.
class HttpClientTest : public ::testing::Test
{
protected:
    HttpClientTest()
    {
        // The server must be listening before its port is handed to the client below. EXPECT is
        // used because the fatal ASSERT macros return from the function, which a constructor does
        // not allow.
        EXPECT_TRUE(server.listen());
        client->setDeviceIp(QStringLiteral("127.0.0.1"));
        client->setDevicePort(server.port());
        client->setTransferTimeout(HttpClientProxy::DefaultTransferTimeoutMs);
        client->setMaxDownloadBytes(HttpClientProxy::DefaultMaxDownloadBytes);
        // A poll left running by an earlier test would otherwise send requests to this test's
        // server.
        client->stopPostReply();
    }
    ~HttpClientTest() override
    {
        // Members are destroyed after this body has run, so the server still exists during the
        // wait that follows.
        client->stopPostReply();
        // Let replies of this test finish and go before the next test's server starts.
        LumeoTest::waitUntil([] { return false; }, 50);
    }
    // The QFile goes out of scope on return, which flushes and closes it, so the client can read
    // the full content from the returned path.
    QString file(const QString &name, const QByteArray &content)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }
    // The default body is the same word "ok" that a failing case pairs with status 500, to show
    // that the status and not the text decides the result.
    static ScriptedHttpServer::Answer answer(int status, const QByteArray &body = "ok", int delayMs = 0)
    {
        ScriptedHttpServer::Answer a;
        a.status = status;
        a.body = body;
        a.delayMs = delayMs;
        return a;
    }
    static ScriptedHttpServer::Answer reset()
    {
        ScriptedHttpServer::Answer a;
        a.reset = true;
        return a;
    }

    // Borrowed from getinstance() and not deleted here.
    HttpClientProxy *client = HttpClientProxy::getinstance();
    ScriptedHttpServer server;
    QTemporaryDir dir;
};

// Each header in `headers` brings its own line end, so the extra CRLF after them makes the blank
// line that separates headers from body. The closing "--" + B + "--" is left to the caller, since
// it comes once per form and not once per part.
QByteArray part(const QByteArray &headers, const QByteArray &body)
{
    return "--" + B + "\r\n" + headers + "\r\n" + body + "\r\n";
}

} // namespace

// A plain TEST without the fixture: no server is started and no job is run, only the text of the
// URL is compared.
TEST(HttpClientUrls, DefaultAndSetAddressesAsUrlsOnly)
{
    // A fresh process's client: the shipped address and port.
    HttpClientProxy *client = HttpClientProxy::getinstance();
    // Address and port are kept here and put back at the end, because the instance is shared with
    // whatever test runs next in this process.
    const QString before = client->deviceIp();
    const quint16 port = client->devicePort();
    client->setDevicePort(HttpClientProxy::DefaultPort);
    client->setDeviceIp(HttpClientProxy::DefaultAddress);
    EXPECT_EQ(client->requestUrl("getlogfile").toString(), "http://192.168.0.10:8080/getlogfile");
    client->setDeviceIp("10.0.0.5");
    EXPECT_EQ(client->requestUrl("getlogfile").toString(), "http://10.0.0.5:8080/getlogfile");
    for (const char *bad : {"10.0.0.6/evil?", "user@10.0.0.7", "::1", "example.org", ""}) {
        client->setDeviceIp("10.0.0.5");
        client->setDeviceIp(bad);
        EXPECT_EQ(client->deviceIp(), "") << bad << ": the address before is not kept";
    }
    client->setDeviceIp(before);
    client->setDevicePort(port);
}

TEST_F(HttpClientTest, UpgradeUploadFormByteForByte)
{
    server.setAnswer("/uploadUpgrade", answer(200));
    // The spies are connected before the job starts, so no signal can be missed.
    QSignalSpy done(client, &HttpClientProxy::sig_replyUploadFinished);
    QSignalSpy progress(client, &HttpClientProxy::sig_OnUploadProgress);
    // The return value 0 says that the job was started; its outcome comes later through the
    // signal, where 0 is success and -1 is failure.
    EXPECT_EQ(client->uploadFiletoDevice(file("pkg.bin", "PACKAGE"), "hello"), 0);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return done.count() == 1; }));
    EXPECT_EQ(done.at(0).at(0).toInt(), 0);

    // This has to be fatal, since first() on an empty list is not allowed.
    ASSERT_EQ(server.requests().size(), 1);
    const auto request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/uploadUpgrade");
    EXPECT_EQ(request.header("Content-Type"), "multipart/form-data;boundary=" + B);
    // The order is fixed: text part, file part, closing delimiter. The file part carries file.jpg
    // and image/jpeg although the local file is pkg.bin, so neither the local name nor its type
    // reaches the device.
    const QByteArray expected =
        part("Content-Disposition: form-data; name=\"text\"; filename=\"text.text\"\r\n", "hello")
        + part("Content-Type: image/jpeg\r\nContent-Disposition: form-data; name=\"file\"; filename=\"file.jpg\"\r\n",
               "PACKAGE")
        + "--" + B + "--\r\n";
    EXPECT_EQ(request.body, expected);
    // Progress reports are not required here, but each one that comes must have both numbers above
    // zero; a 0/0 report fails the test.
    for (const auto &p : progress)
        EXPECT_TRUE(p.at(0).toLongLong() > 0 && p.at(1).toLongLong() > 0);
}

// Both jobs are started before either is waited for. Each reports through a signal of its own, the
// restore with an int and the custom content with a bool.
TEST_F(HttpClientTest, RestoreAndCustomContentForms)
{
    server.setAnswer("/uploadBackup", answer(200));
    server.setAnswer("/uploadCustomContent", answer(200));
    QSignalSpy restored(client, &HttpClientProxy::sig_replyUploadRestoreFinished);
    QSignalSpy custom(client, &HttpClientProxy::sig_replyUploadCustomFinished);
    EXPECT_EQ(client->uploadDeviceRestoretoDevice(file("backup.bin", "BK")), 0);
    {
        // The capture lives only for this block, so the message has to be logged during the call
        // itself and not when the reply arrives.
        logcapture::QtMessageCapture messages;
        // An empty path is a valid request to send the name alone: it is logged, yet the call
        // still returns 0.
        EXPECT_EQ(client->uploadCustomContent(QString(), "MyName"), 0);
        EXPECT_TRUE(messages.messages().contains(QStringLiteral(" open error!"))) << "the empty path is logged";
    }
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return restored.count() == 1 && custom.count() == 1; }));
    EXPECT_EQ(restored.at(0).at(0).toInt(), 0);
    EXPECT_TRUE(custom.at(0).at(0).toBool());

    // The restore takes no text argument but still sends the text part, with an empty body.
    // value(0) gives a default request when none arrived, so a missing one shows as a failed
    // comparison and not as a crash.
    EXPECT_EQ(server.requestsTo("/uploadBackup").value(0).body,
              part("Content-Disposition: form-data; name=\"text\"; filename=\"text.text\"\r\n", "")
                  + part("Content-Type: image/jpeg\r\nContent-Disposition: form-data; name=\"file\"; "
                         "filename=\"file.jpg\"\r\n",
                         "BK")
                  + "--" + B + "--\r\n");
    EXPECT_EQ(server.requestsTo("/uploadCustomContent").value(0).body,
              part("Content-Disposition: form-data; name=\"customName\"\r\n", "MyName") + "--" + B + "--\r\n")
        << "no file part without a picture";

    // With a picture the local name logo.bmp is sent, unlike the fixed file.jpg of the other
    // uploads. The blank line straight after the file name also shows that no further header
    // follows it in that part.
    EXPECT_EQ(client->uploadCustomContent(file("logo.bmp", "BMP"), "N"), 0);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return custom.count() == 2; }));
    EXPECT_TRUE(server.requestsTo("/uploadCustomContent").value(1).body.contains("filename=\"logo.bmp\"\r\n\r\nBMP"));
}

TEST_F(HttpClientTest, EachFailedUploadReportsOnce)
{
    QSignalSpy done(client, &HttpClientProxy::sig_replyUploadFinished);
    QSignalSpy custom(client, &HttpClientProxy::sig_replyUploadCustomFinished);
    const QString pkg = file("pkg.bin", "P");
    struct Case
    {
        const char *what;
        ScriptedHttpServer::Answer answer;
    };
    // One failure has a complete HTTP answer and the other has none, so both the status path and
    // the connection-error path must lead to the same single report.
    const Case cases[] = {{"500 saying ok", answer(500, "ok")}, {"reset", reset()}};
    for (const Case &c : cases) {
        server.queueAnswer("/uploadUpgrade", c.answer);
        // The spy is shared by the cases, so the report of the case before must go first.
        done.clear();
        ASSERT_EQ(client->uploadFiletoDevice(pkg, "t"), 0);
        // Waiting for at least one, not exactly one, lets a double report through to the checks
        // below, where it fails as such and not as a time-out.
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return done.count() >= 1; })) << c.what;
        EXPECT_TRUE(LumeoTest::holdsFor([&] { return done.count() == 1; }, 100)) << c.what << ": reported once";
        ASSERT_EQ(done.count(), 1) << c.what;
        EXPECT_EQ(done.at(0).at(0).toInt(), -1) << c.what;
    }
    // The custom upload reports its failure as false, where the upgrade reports -1.
    server.queueAnswer("/uploadCustomContent", answer(500));
    client->uploadCustomContent(QString(), "N");
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return custom.count() == 1; }));
    EXPECT_FALSE(custom.at(0).at(0).toBool());
}

// A job for a device whose address is not IPv4 once went to the device set before (here
// the server on 127.0.0.1) and reported that device's answer; it is refused now, with one
// failure, and nothing is sent.
TEST_F(HttpClientTest, AJobForANonIpv4AddressFailsAndGoesNowhere)
{
    // Every path would answer with success, so a job that was sent after all would show up both in
    // its result and in the server's request list.
    for (const char *path : {"/uploadUpgrade", "/uploadBackup", "/uploadCustomContent", "/getlogfile",
                             "/getbackupfile"})
        server.setAnswer(path, answer(200));
    QSignalSpy upgrade(client, &HttpClientProxy::sig_replyUploadFinished);
    QSignalSpy restore(client, &HttpClientProxy::sig_replyUploadRestoreFinished);
    QSignalSpy custom(client, &HttpClientProxy::sig_replyUploadCustomFinished);
    QSignalSpy log(client, &HttpClientProxy::sig_replyDowloadlog);
    QSignalSpy logData(client, &HttpClientProxy::sig_saveDevicelog);
    QSignalSpy backup(client, &HttpClientProxy::sig_replyDowloadBackup);
    QSignalSpy backupData(client, &HttpClientProxy::sig_saveDeviceBackup);
    const QString pkg = file("pkg.bin", "P");
    // One row per job, because the jobs differ in three ways: which signal reports the failure,
    // whether it carries -1 or false, and whether the call itself returns anything.
    struct Case
    {
        const char *job;
        std::function<int()> start; // the job's own answer (0 for downloads)
        QSignalSpy *failure;
        QVariant failed;
        int returned;
    };
    // The uploads return -1 and report the failure as well. The downloads return nothing, so their
    // lambdas supply the 0.
    const Case cases[] = {
        {"upgrade", [&] { return client->uploadFiletoDevice(pkg, "t"); }, &upgrade, -1, -1},
        {"restore", [&] { return client->uploadDeviceRestoretoDevice(pkg); }, &restore, -1, -1},
        {"custom", [&] { return client->uploadCustomContent(QString(), "N"); }, &custom, false, -1},
        {"log", [&] { client->downloadDevicelog(); return 0; }, &log, -1, 0},
        {"backup", [&] { client->downloadDeviceBackup(); return 0; }, &backup, -1, 0},
    };
    for (const char *address : {"fe80::1", "10.0.0.9/x", "device.local"}) {
        for (const Case &c : cases) {
            client->setDeviceIp(QStringLiteral("127.0.0.1")); // the device before
            client->setDeviceIp(address);
            // The same spies serve all three addresses, so earlier failures are removed before
            // each job.
            c.failure->clear();
            EXPECT_EQ(c.start(), c.returned) << c.job << " " << address;
            // A caller may connect or update its state after starting a job, so the signal must
            // not arrive while the call is still running.
            EXPECT_EQ(c.failure->count(), 0) << "reported after the call, not inside it";
            ASSERT_TRUE(LumeoTest::waitUntil([&] { return c.failure->count() == 1; })) << c.job << " " << address;
            EXPECT_TRUE(LumeoTest::holdsFor([&] { return c.failure->count() == 1; }, 50))
                << c.job << ": reported once, reported " << c.failure->count();
            EXPECT_EQ(c.failure->at(0).at(0), c.failed) << c.job;
        }
    }
    // The address is still device.local from the last round of the loop, so the poll must be
    // refused as well and must end itself.
    client->startPostReply();
    // Attaching the spy after the start works because the failure is not reported inside
    // startPostReply().
    QSignalSpy polled(client, &HttpClientProxy::sig_replyUpdataFinished);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return polled.count() == 1; }, 3000));
    EXPECT_EQ(polled.at(0).at(0).toInt(), -1);
    EXPECT_FALSE(client->isPolling());
    // This covers the whole test: fifteen refused jobs and the poll.
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(logData.count() + backupData.count(), 0);
}

TEST_F(HttpClientTest, MissingOrUnreadableFilesSendNothing)
{
    QSignalSpy done(client, &HttpClientProxy::sig_replyUploadFinished);
    // A bad file is told by the return value alone. This differs from a refused address, where an
    // upload returns -1 and also emits its failure signal.
    EXPECT_EQ(client->uploadFiletoDevice(dir.filePath("absent.bin"), "t"), -1);
    EXPECT_EQ(client->uploadFiletoDevice(dir.path(), "t"), -1) << "a folder exists but cannot be read as a file";
    EXPECT_EQ(client->uploadDeviceRestoretoDevice(dir.path()), -1);
    // A named picture that does not exist fails the call, whereas an empty path sends the form
    // without a picture.
    EXPECT_EQ(client->uploadCustomContent(dir.filePath("absent.bmp"), "N"), -1);
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return done.count() == 0 && server.requests().isEmpty(); }, 100))
        << "nothing sent nor reported; reported " << done.count() << ", the device got " << server.requests().size()
        << " requests";
}

TEST_F(HttpClientTest, DownloadsHandOverTheWholeBodyOrOneFailure)
{
    // The body is large enough to arrive in several pieces, yet it must be handed over in one
    // signal.
    const QByteArray log(100000, 'L');
    server.setAnswer("/getlogfile", answer(200, log));
    server.setAnswer("/getbackupfile", answer(500, "broken"));
    QSignalSpy saved(client, &HttpClientProxy::sig_saveDevicelog);
    QSignalSpy logDone(client, &HttpClientProxy::sig_downloadfinished);
    QSignalSpy logFailed(client, &HttpClientProxy::sig_replyDowloadlog);
    QSignalSpy backupSaved(client, &HttpClientProxy::sig_saveDeviceBackup);
    QSignalSpy backupFailed(client, &HttpClientProxy::sig_replyDowloadBackup);
    client->downloadDevicelog();
    client->downloadDeviceBackup();
    // One download succeeds while the other fails, so a mix-up of the two replies would show in
    // the counts below.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return logDone.count() == 1 && backupFailed.count() == 1; }));
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved.at(0).at(0).toByteArray(), log);
    EXPECT_EQ(logFailed.count(), 0);
    EXPECT_EQ(backupSaved.count(), 0);
    EXPECT_EQ(backupFailed.at(0).at(0).toInt(), -1);
    const auto request = server.requestsTo("/getlogfile").value(0);
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.header("Content-Type"), "application/octet-stream");

    // Above the cap the download is abandoned; a silent device is ended by the time-out.
    client->setMaxDownloadBytes(1000);
    // The answer is still the 100000-byte log, now against a cap of 1000. The saved count staying
    // at 1 shows that no partial body is handed over.
    client->downloadDevicelog();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return logFailed.count() == 1; }));
    EXPECT_EQ(saved.count(), 1);
    // The cap goes back to its default first, so that the next failure can come only from the
    // silent device.
    client->setMaxDownloadBytes(HttpClientProxy::DefaultMaxDownloadBytes);
    ScriptedHttpServer::Answer silent;
    silent.silent = true;
    server.setAnswer("/getbackupfile", silent);
    client->setTransferTimeout(300);
    client->downloadDeviceBackup();
    // The count is 2 because the 500 answer above was the first failure. The wait is far longer
    // than the 300 ms time-out to allow for a slow machine.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return backupFailed.count() == 2; }, 10000));
}

TEST_F(HttpClientTest, PollRunsEverySecondUntilStopped)
{
    server.setAnswer("/getUpgradeRate", answer(200, "{\"rate\":50}"));
    QSignalSpy bodies(client, &HttpClientProxy::sig_replyUpdataSchedule);
    client->startPostReply();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return server.requestsTo("/getUpgradeRate").size() >= 3; }, 15000));
    client->stopPostReply();
    const auto polls = server.requestsTo("/getUpgradeRate");
    // Only the lower bound is checked for each gap, and 900 ms leaves room for jitter around the
    // one-second interval.
    for (int i = 1; i < polls.size(); ++i)
        EXPECT_GE(polls[i].receivedAtMs - polls[i - 1].receivedAtMs, 900) << i;
    EXPECT_EQ(polls.first().header("Content-Type"), "application/x-www-form-urlencoded");
    // The server sees a request before the client sees its answer, so the bodies may trail behind.
    // The third one must still be delivered although the poll has been stopped.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return bodies.count() >= 3; }));
    EXPECT_EQ(bodies.at(0).at(0).toByteArray(), "{\"rate\":50}");
    const int sent = server.requestsTo("/getUpgradeRate").size();
    // Running into the time-out is the wanted result here; 1500 ms is longer than one interval, so
    // a poll that went on would be seen.
    EXPECT_FALSE(LumeoTest::waitUntil([&] { return server.requestsTo("/getUpgradeRate").size() > sent; }, 1500));
}

TEST_F(HttpClientTest, ASlowPollIsNotOverlappedAndAFailedOneStopsThePoll)
{
    // A delay of 2500 ms spans two further one-second ticks, at which an overlapping poll would be
    // sent.
    server.queueAnswer("/getUpgradeRate", answer(200, "slow", 2500));
    QList<int> requestsAtAnswer;
    QStringList events;
    // Declared after the lists, this object is destroyed before them and takes the connections
    // with it. Without it the shared client would later call lambdas whose captured locals are
    // gone.
    QObject context;
    QObject::connect(client, &HttpClientProxy::sig_replyUpdataSchedule, &context, [&](const QByteArray &body) {
        // The number of requests is taken at the moment of the answer, because the next poll may
        // go out soon afterwards.
        requestsAtAnswer.append(server.requestsTo("/getUpgradeRate").size());
        events.append("body " + QString::fromLatin1(body));
    });
    QObject::connect(client, &HttpClientProxy::sig_replyUpdataFinished, &context,
                     [&](int code) { events.append("finished " + QString::number(code)); });
    client->startPostReply();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return !requestsAtAnswer.isEmpty(); }, 15000));
    EXPECT_EQ(requestsAtAnswer.first(), 1) << "no second poll while the first was unanswered";

    // The poll started above is still running, so this answer reaches one of its coming requests
    // without a new start.
    server.queueAnswer("/getUpgradeRate", answer(500, "err"));
    events.clear();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return events.contains("body err"); }, 15000));
    // Other bodies may come before the failure, so the comparison starts at "finished -1". It must
    // be followed directly by the body of the failed answer.
    EXPECT_EQ(events.mid(events.indexOf("finished -1"), 2), (QStringList{"finished -1", "body err"}));
    EXPECT_FALSE(client->isPolling());

    server.queueAnswer("/getUpgradeRate", reset());
    events.clear();
    // The failure ended the poll, so it has to be started again; this also shows that a stopped
    // poll can be resumed.
    client->startPostReply();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return events.contains("finished -1"); }, 15000));
    EXPECT_FALSE(client->isPolling());
    EXPECT_EQ(events.count("finished -1"), 1);
}
