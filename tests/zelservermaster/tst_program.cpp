// The server program: single instance, configuration from its own folder, the start
// line, the bundle it sits in.
#include "serverbundle.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using serverbundle::ServerBundle;

namespace {

constexpr int kMinusOne = 255; // -1 as the exit status of a process

QString bundleVersion(const QString &plistPath)
{
    QFile file(plistPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QRegularExpression version(QStringLiteral("<key>CFBundleVersion</key>\\s*<string>([^<]*)</string>"));
    return version.match(QString::fromUtf8(file.readAll())).captured(1);
}

// Runs lumeo-serverctl with `command` against the bundle's server; the endpoint comes up
// on its own thread, so the tool is retried until it listens. The tool's exit code.
int serverctl(const ServerBundle &bundle, const QString &command)
{
    QProcess control;
    for (int attempt = 0; attempt < 60; ++attempt) {
        control.start(SERVERCTL_PROGRAM, {"--port", QString::number(bundle.listenPort()), command});
        if (!control.waitForFinished(30000))
            return -1;
        if (control.exitCode() == 0)
            break;
        QThread::msleep(250);
    }
    return control.exitCode();
}

} // namespace

TEST(ZelServerProgram, StartsFromItsBundleWithTheStartLine)
{
    ServerBundle bundle;
    ASSERT_TRUE(bundle.isValid());
    EXPECT_EQ(bundleVersion(bundle.serverDir() + "/../Info.plist"), QStringLiteral("4.1.43.0"));

    bundle.writeIni();
    QProcess *server = bundle.start();
    ASSERT_TRUE(bundle.waitForLog(QStringLiteral("will startServer-release")));
    ASSERT_TRUE(bundle.waitForLog(QStringLiteral("curTimePoint:")));

    QString startLine;
    for (const QString &line : bundle.logLines()) {
        if (line.contains(QLatin1String("will startServer-release")))
            startLine = line;
    }
    const QString expected = QStringLiteral("will startServer-release , version:V4.2.0.6, interVersion:206, "
                                            "ServerKey:\\S+, runPath:%1,logpath:%2\\S+, "
                                            "curTimePoint:\\d+_ver20190731_2250")
                                 .arg(QRegularExpression::escape(QDir(bundle.serverDir()).canonicalPath()),
                                      QRegularExpression::escape(QDir(bundle.logDir()).canonicalPath()));
    EXPECT_TRUE(QRegularExpression(expected).match(startLine).hasMatch()) << startLine.toStdString();
    EXPECT_EQ(server->state(), QProcess::Running);
}

TEST(ZelServerProgram, SecondCopyWarnsAndEndsWithMinusOne)
{
    ServerBundle bundle;
    ASSERT_TRUE(bundle.isValid());
    bundle.writeIni();
    QProcess *first = bundle.start();
    ASSERT_TRUE(bundle.waitForLog(QStringLiteral("will startServer-release")));
    const int linesBefore = bundle.logLines().size();

    QProcess *second = bundle.start();
    ASSERT_TRUE(ServerBundle::waitForExit(second));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), kMinusOne);
    EXPECT_TRUE(bundle.output(second).contains("there is already a zelserver running in the pc !"));
    EXPECT_EQ(bundle.logLines().size(), linesBefore);
    EXPECT_EQ(first->state(), QProcess::Running);

    // Once the first copy is gone, the key is free again.
    bundle.stopAll();
    QProcess *third = bundle.start();
    EXPECT_TRUE(bundle.waitForLog(QStringLiteral("curTimePoint:")));
    EXPECT_EQ(third->state(), QProcess::Running);
}

TEST(ZelServerProgram, ACrashedCopyDoesNotHoldTheKey)
{
    ServerBundle bundle;
    ASSERT_TRUE(bundle.isValid());
    bundle.writeIni();
    QProcess *first = bundle.start();
    ASSERT_TRUE(bundle.waitForLog(QStringLiteral("will startServer-release")));
    first->kill();
    ASSERT_TRUE(ServerBundle::waitForExit(first));

    QProcess *second = bundle.start();
    ASSERT_TRUE(bundle.waitForLog(QStringLiteral("curTimePoint:")));
    EXPECT_EQ(second->state(), QProcess::Running);
}

struct BadConfiguration
{
    const char *name;
    bool present;
    QByteArray content;
};

void PrintTo(const BadConfiguration &configuration, std::ostream *out)
{
    *out << configuration.name;
}

class ZelServerBadConfiguration : public ::testing::TestWithParam<BadConfiguration>
{
};

TEST_P(ZelServerBadConfiguration, EndsWithMinusOneBeforeTheCoreStarts)
{
    ServerBundle bundle;
    ASSERT_TRUE(bundle.isValid());
    if (GetParam().present)
        bundle.writeRawIni(GetParam().content);
    else
        bundle.removeIni();

    QProcess *server = bundle.start();
    ASSERT_TRUE(ServerBundle::waitForExit(server));
    EXPECT_EQ(server->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server->exitCode(), kMinusOne);
    EXPECT_TRUE(bundle.output(server).contains("ZelServer configuration file has error!"));
    for (const QString &line : bundle.logLines())
        EXPECT_FALSE(line.contains(QLatin1String("startServer"))) << line.toStdString();
    // No crash handler was installed, so no dump folder was made.
    EXPECT_FALSE(QDir(bundle.dataHome() + "/Orinfield/ZelServer").exists());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ZelServerBadConfiguration,
    ::testing::Values(
        BadConfiguration{"Missing", false, {}},
        BadConfiguration{"NotAnIniFile", true, "[GeneralCFG\nProgramName=ZelServerMaster\n=\x01\n[[\n"},
        BadConfiguration{"SectionsMissing", true, "[GeneralCFG]\nProgramName=ZelServerMaster\n"},
        BadConfiguration{"ListenPortZero", true,
                         serverbundle::testIni(15200, "/nonexistent", {{"ClientCommunicationCFG/ListenPort", "0"}})}),
    [](const ::testing::TestParamInfo<BadConfiguration> &info) { return std::string(info.param.name); });

TEST(ZelServerProgram, ACoreThatCannotStartEndsWithMinusOneAndSaysSo)
{
    // The report receiver's port is taken, so the core's start fails.
    const int held = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(held, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(held, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(held, reinterpret_cast<sockaddr *>(&address), &length), 0);

    ServerBundle bundle;
    ASSERT_TRUE(bundle.isValid());
    bundle.writeIni({{"DeviceAutoReport/AutoReportAccepter", "true"},
                     {"DeviceAutoReport/DeviceAutoReportPort", QString::number(ntohs(address.sin_port))}});
    QProcess *server = bundle.start();
    ASSERT_TRUE(ServerBundle::waitForExit(server, 60000));
    ::close(held);
    EXPECT_EQ(server->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server->exitCode(), kMinusOne);
    bool said = false;
    for (const QString &line : bundle.logLines())
        said = said || line.contains(QLatin1String("ZelServer startServer failed!!"));
    EXPECT_TRUE(said) << bundle.output(server).right(3000).toStdString();
}

TEST(ZelServerProgram, ExitRequestShutsDownInOrderAndEndsWithZero)
{
    ServerBundle bundle;
    ASSERT_TRUE(bundle.isValid());
    bundle.writeIni();
    QProcess *server = bundle.start();
    ASSERT_TRUE(bundle.waitForLog(QStringLiteral("startServer ok!")));

    ASSERT_EQ(serverctl(bundle, QStringLiteral("exit")), 0) << bundle.output(server).right(3000).toStdString();

    ASSERT_TRUE(ServerBundle::waitForExit(server, 60000));
    EXPECT_EQ(server->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server->exitCode(), 0);
    const QByteArray output = bundle.output(server);
    const int begin = output.indexOf("stopServer begin...");
    ASSERT_GE(begin, 0);
    EXPECT_GT(output.indexOf("stopServer ok!", begin), begin);
}

// SIGTERM and SIGINT stop the server as a client's exit request does, ending with 0. The
// connections that ended before, one with its client still logged in and one after a
// logout, are told as the normal events they are: with the address they came from and
// no error.
TEST(ZelServerProgram, SigtermAndSigintStopInOrderAndEndWithZero)
{
    for (const int sig : {SIGTERM, SIGINT}) {
        const char *name = sig == SIGTERM ? "SIGTERM" : "SIGINT";
        SCOPED_TRACE(name);
        ServerBundle bundle;
        ASSERT_TRUE(bundle.isValid());
        bundle.writeIni();
        QProcess *server = bundle.start();
        ASSERT_TRUE(bundle.waitForLog(QStringLiteral("startServer ok!")));
        ASSERT_EQ(serverctl(bundle, QStringLiteral("login")), 0) << bundle.output(server).right(3000).toStdString();
        ASSERT_EQ(serverctl(bundle, QStringLiteral("logout")), 0) << bundle.output(server).right(3000).toStdString();
        // Both connections have ended on the server's side.
        QElapsedTimer clock;
        clock.start();
        while (bundle.output(server).count("server proxy: client was deleted") < 2 && clock.elapsed() < 20000)
            QThread::msleep(20);
        ASSERT_GE(bundle.output(server).count("server proxy: client was deleted"), 2)
            << bundle.output(server).right(3000).toStdString();

        ASSERT_EQ(::kill(pid_t(server->processId()), sig), 0);
        ASSERT_TRUE(ServerBundle::waitForExit(server, 60000));
        EXPECT_EQ(server->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(server->exitCode(), 0);
        const QString output = QString::fromUtf8(bundle.output(server));
        const int stopping = output.indexOf(QStringLiteral("ZelServer stopping on %1").arg(QLatin1String(name)));
        ASSERT_GE(stopping, 0) << output.right(3000).toStdString();
        const int begin = output.indexOf(QStringLiteral("stopServer begin..."), stopping);
        EXPECT_GT(begin, stopping);
        EXPECT_GT(output.indexOf(QStringLiteral("stopServer ok!"), begin), begin);
        // The listener starter's thread is joined by the stop.
        EXPECT_GT(output.indexOf(QStringLiteral("CheckThriftConnection unInit ok"), begin), begin)
            << output.mid(begin).toStdString();

        EXPECT_FALSE(output.contains(QStringLiteral("no find strThreadId"))) << output.toStdString();
        EXPECT_FALSE(output.contains(QStringLiteral("clientIp:, unRegister"))) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("clientIp:127.0.0.1, unRegister"))) << output.toStdString();
        for (const QString &line : output.split(QLatin1Char('\n')))
            EXPECT_FALSE(line.contains(QLatin1String("[error]"), Qt::CaseInsensitive)) << line.toStdString();
    }
}
