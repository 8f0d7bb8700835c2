// The command-line program: what it prints, that it answers, and that it stops
// cleanly on SIGTERM.
#include "support.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <map>
#include <sys/stat.h>

using devemutest::hex;
using devemutest::TcpClient;

TEST(DevemuProgram, ServesUntilTerminated)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess program;
    program.start(QStringLiteral(LUMEO_DEVEMU_PROGRAM),
                  {"--tcp-port", "0", "--discovery-port", "0", "--pty-dir", folder.path(), "--pty-link",
                   "tty.SLABemu0", "--model-id", "0x1234"});
    ASSERT_TRUE(program.waitForStarted(5000));

    std::map<std::string, std::string> printed;
    while (printed.count("ready") == 0 && program.waitForReadyRead(5000)) {
        while (program.canReadLine()) {
            const std::string line = program.readLine().trimmed().toStdString();
            const auto space = line.find(' ');
            printed[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
        }
    }
    ASSERT_EQ(printed.count("ready"), 1u);
    EXPECT_EQ(printed["pty-link"], folder.path().toStdString() + "/tty.SLABemu0");
    EXPECT_EQ(printed["pty"].rfind("/dev/pts/", 0), 0u);
    EXPECT_NE(printed["discovery-port"], "0");

    TcpClient client("127.0.0.1", static_cast<std::uint16_t>(std::stoul(printed["tcp-port"])));
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.send(hex("55 AA 00 13 FE 00 00 00 00 00 00 00 02 00 00 00 02 00 6A 56")));
    EXPECT_EQ(client.receive(22), hex("AA 55 00 13 00 FE 00 00 00 00 00 00 02 00 00 00 02 00 34 12 B0 56"));

    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    struct stat st {};
    EXPECT_NE(::lstat(printed["pty-link"].c_str(), &st), 0) << "link removed at exit";
}

TEST(DevemuProgram, ProfileOptionGivesThePopulatedModel)
{
    QProcess program;
    program.start(QStringLiteral(LUMEO_DEVEMU_PROGRAM), {"--profile", "2.0", "--tcp-port", "0", "--no-discovery"});
    ASSERT_TRUE(program.waitForStarted(5000));
    std::string port;
    bool ready = false;
    while (!ready && program.waitForReadyRead(5000)) {
        while (program.canReadLine()) {
            const std::string line = program.readLine().trimmed().toStdString();
            if (line.rfind("tcp-port ", 0) == 0)
                port = line.substr(9);
            ready = ready || line == "ready";
        }
    }
    ASSERT_TRUE(ready);
    TcpClient client("127.0.0.1", static_cast<std::uint16_t>(std::stoul(port)));
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.send(devemu::frame::readRequest(1, 0, 2, 4)));
    const devemu::Bytes reply = client.receive(24);
    ASSERT_EQ(reply.size(), 24u);
    EXPECT_EQ(devemu::Bytes(reply.begin() + 18, reply.begin() + 22), hex("02 62 02 00")) << "WF7L at 2.0";
    ASSERT_TRUE(client.send(devemu::frame::readRequest(2, 0, 0x13010000, 1)));
    const devemu::Bytes inputs = client.receive(21);
    ASSERT_EQ(inputs.size(), 21u);
    EXPECT_EQ(inputs[18], 4) << "four inputs";

    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitCode(), 0);
}

TEST(DevemuProgram, RefusesBadOptions)
{
    for (const QStringList &args : {QStringList{"--tcp-port", "70000"}, QStringList{"--sn", "12"},
                                    QStringList{"--cascade", "0"}, QStringList{"--pty-link", "x"},
                                    QStringList{"--profile", "2.1"}, QStringList{"--profile"}}) {
        QProcess program;
        program.start(QStringLiteral(LUMEO_DEVEMU_PROGRAM), args);
        ASSERT_TRUE(program.waitForFinished(5000));
        EXPECT_EQ(program.exitCode(), 2) << args.join(' ').toStdString();
    }
}
