// The whole back end on one machine: the server from a temporary bundle, an emulated
// device on a pseudo-terminal in the bundle's serial folder, the exit request from the
// loopback control tool.
#include "emulateddevice.h"
#include "serverbundle.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <functional>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using serverbundle::ServerBundle;

namespace {

constexpr std::uint32_t kProbeRegister = 0x00000002;
constexpr std::uint16_t kProbeLength = 2;
constexpr std::uint16_t kIdentityLength = 68;

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// Identity reads of cascade index 0 the device has answered so far.
int identityReads(const devemu::EmulatedDevice &device)
{
    int count = 0;
    for (const auto &request : device.requests()) {
        if (request.head.code == 0 && request.head.address == 0 && request.head.length == kIdentityLength
            && request.head.destination == 0)
            ++count;
    }
    return count;
}

bool probed(const devemu::EmulatedDevice &device)
{
    for (const auto &request : device.requests()) {
        if (request.head.code == 0 && request.head.address == kProbeRegister && request.head.length == kProbeLength)
            return true;
    }
    return false;
}

int requestExit(const ServerBundle &bundle)
{
    QProcess control;
    control.start(SERVERCTL_PROGRAM, {"--port", QString::number(bundle.listenPort()), "exit"});
    if (!control.waitForFinished(60000))
        return -1;
    return control.exitStatus() == QProcess::NormalExit ? control.exitCode() : -1;
}

int lineIndex(const QStringList &lines, const QString &text, int from = 0)
{
    for (int i = from; i < lines.size(); ++i) {
        if (lines[i].contains(text))
            return i;
    }
    return -1;
}

class BackEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_bundle.isValid());
        ASSERT_TRUE(m_device.startPty(m_bundle.serialFolder().toStdString(), "tty.SLABe2e0"))
            << m_device.lastError();
        m_bundle.writeIni();
    }

    ServerBundle m_bundle;
    devemu::EmulatedDevice m_device;
};

} // namespace

TEST_F(BackEnd, SerialDeviceIsProbedAndIdentifiedThenExitEndsWithZero)
{
    QProcess *server = m_bundle.start();
    ASSERT_TRUE(m_bundle.waitForLog(QStringLiteral("startServer ok!")));
    ASSERT_TRUE(waitUntil([&] { return probed(m_device) && identityReads(m_device) > 0; }, 30000));

    EXPECT_EQ(requestExit(m_bundle), 0);
    ASSERT_TRUE(ServerBundle::waitForExit(server, 60000));
    EXPECT_EQ(server->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server->exitCode(), 0);

    const QStringList log = m_bundle.logLines();
    const int begin = lineIndex(log, QStringLiteral("stopServer begin..."));
    ASSERT_GE(begin, 0);
    EXPECT_GT(lineIndex(log, QStringLiteral("stopServer ok!"), begin), begin);
}

TEST_F(BackEnd, KilledServerRestartsAndFindsTheDeviceAgain)
{
    QProcess *first = m_bundle.start();
    ASSERT_TRUE(waitUntil([&] { return identityReads(m_device) > 0; }, 30000));
    first->kill();
    ASSERT_TRUE(ServerBundle::waitForExit(first));
    const int before = identityReads(m_device);

    QProcess *second = m_bundle.start();
    ASSERT_TRUE(waitUntil([&] { return identityReads(m_device) > before; }, 30000));
    EXPECT_EQ(requestExit(m_bundle), 0);
    ASSERT_TRUE(ServerBundle::waitForExit(second, 60000));
    EXPECT_EQ(second->exitCode(), 0);
}

// Its console is a pipe nobody reads (the desktop hands its server its own standard
// output, and the shipped ini prints to the console), full before the server starts: the
// stop that SIGTERM asks for ends the process all the same, waiting for no reader.
TEST_F(BackEnd, SigtermEndsTheServerWhileNobodyReadsItsConsole)
{
    const QByteArray fifo = QFile::encodeName(m_bundle.root() + QStringLiteral("/console"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const int unread = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); // held open, never read
    ASSERT_GE(unread, 0);
    const int filler = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(filler, 0);
    const std::string page(4096, 'x');
    while (::write(filler, page.data(), page.size()) > 0) {
    }
    ::close(filler);

    QProcess *server = m_bundle.startWithConsole(QFile::decodeName(fifo));
    ASSERT_TRUE(m_bundle.waitForLog(QStringLiteral("startServer ok!"), 30000));
    ASSERT_TRUE(waitUntil([&] { return probed(m_device) && identityReads(m_device) > 0; }, 30000));
    ASSERT_EQ(::kill(pid_t(server->processId()), SIGTERM), 0);
    const bool ended = ServerBundle::waitForExit(server, 30000);
    ::close(unread); // a server still writing ends now, by SIGPIPE
    ASSERT_TRUE(ended) << "still running 30 s after SIGTERM";
    EXPECT_EQ(server->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server->exitCode(), 0);
    EXPECT_GE(lineIndex(m_bundle.logLines(), QStringLiteral("stopServer ok!")), 0);
}
