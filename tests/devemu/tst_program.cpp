// The command-line program: what it prints, that it answers, and that it stops
// cleanly on SIGTERM.
#include "support.h"

#include <gtest/gtest.h>

#include <QFile>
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
    // Both ports are given as 0, so the test cannot collide with a port already in use; the real
    // numbers come from the program's output.
    program.start(QStringLiteral(LUMEO_DEVEMU_PROGRAM),
                  {"--tcp-port", "0", "--discovery-port", "0", "--pty-dir", folder.path(), "--pty-link",
                   "tty.SLABemu0", "--model-id", "0x1234"});
    ASSERT_TRUE(program.waitForStarted(5000));

    std::map<std::string, std::string> printed;
    // Reads until "ready" has been printed. If the program exits or stays silent for 5 seconds,
    // waitForReadyRead() returns false, the loop ends and the check on "ready" below fails.
    while (printed.count("ready") == 0 && program.waitForReadyRead(5000)) {
        while (program.canReadLine()) {
            const std::string line = program.readLine().trimmed().toStdString();
            const auto space = line.find(' ');
            // The first word is the key and the rest of the line the value: "tcp-port 4000" gives
            // "4000" under "tcp-port". A line of one word, such as "ready", is stored with an
            // empty value.
            printed[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
        }
    }
    ASSERT_EQ(printed.count("ready"), 1u);
    EXPECT_EQ(printed["pty-link"], folder.path().toStdString() + "/tty.SLABemu0");
    // rfind() with position 0 can match at the start alone, so this is a test for the prefix.
    EXPECT_EQ(printed["pty"].rfind("/dev/pts/", 0), 0u);
    EXPECT_NE(printed["discovery-port"], "0");

    TcpClient client("127.0.0.1", static_cast<std::uint16_t>(std::stoul(printed["tcp-port"])));
    ASSERT_TRUE(client.connected());
    // The frame is spelled out in bytes, so this check does not lean on frame::readRequest(). Its
    // last two bytes are 0x5555 plus the sum of the bytes between the first two and the last two,
    // low byte first: 0x5555 + 0x0115 = 0x566A.
    ASSERT_TRUE(client.send(hex("55 AA 00 13 FE 00 00 00 00 00 00 00 02 00 00 00 02 00 6A 56")));
    // The data is 34 12, the 0x1234 given by --model-id with its low byte first. Another model id
    // changes the closing sum as well, here 0x5555 + 0x015B = 0x56B0.
    EXPECT_EQ(client.receive(22), hex("AA 55 00 13 00 FE 00 00 00 00 00 00 02 00 00 00 02 00 34 12 B0 56"));

    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(5000));
    // A process ended by an unhandled SIGTERM would be reported as CrashExit, so this shows that
    // the program caught the signal and left by itself.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    struct stat st {};
    // lstat() looks at the link itself. stat() would also fail on a link left behind whose
    // terminal is gone, and so would prove nothing about the removal.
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
            // The flag is kept once set, because the inner loop goes on through the lines that
            // arrived together with "ready".
            ready = ready || line == "ready";
        }
    }
    ASSERT_TRUE(ready);
    TcpClient client("127.0.0.1", static_cast<std::uint16_t>(std::stoul(port)));
    ASSERT_TRUE(client.connected());
    // Four bytes from address 2 are the model and version; the reply is 20 bytes longer than its
    // data, hence the 24 below.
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
        // A program that accepted the options would go on serving, so a wrongly accepted list
        // fails here after 5 seconds, before its exit code is looked at.
        ASSERT_TRUE(program.waitForFinished(5000));
        EXPECT_EQ(program.exitCode(), 2) << args.join(' ').toStdString();
    }
}

namespace {

// The program with its commands on standard input; `said` collects what it prints.
struct CommandedProgram
{
    explicit CommandedProgram(const QStringList &args)
    {
        // Standard error is merged in, so `said` and readAll() also hold the reason when the
        // program refuses to start. The mode has to be set before start() to apply to this run.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(LUMEO_DEVEMU_PROGRAM), args);
    }
    // Waits for a line that starts with `head` and returns it.
    std::string lineStartingWith(const std::string &head)
    {
        // Waits about 10 seconds at most, in steps of 100 ms. Lines passed over are consumed and
        // remain only in `said`, so callers must ask for lines in the order the program prints
        // them: "tcp-port " before "ready".
        for (int polls = 0; polls < 100; ++polls) {
            // Lines already buffered are used up before the wait, which reports new output and
            // would not wake for them.
            while (process.canReadLine()) {
                const std::string line = process.readLine().trimmed().toStdString();
                said += line + "\n";
                if (line.rfind(head, 0) == 0)
                    return line;
            }
            process.waitForReadyRead(100);
        }
        // An empty result means that the line did not come.
        return {};
    }
    // QProcess kills a process that still runs when it is destroyed, so a failed assertion leaves
    // no program behind.
    QProcess process;
    std::string said;
};

} // namespace

// What the device was given in one run is what it holds in the next: the register memory
// and the preset store (a take's program scene), through the state file.
TEST(DevemuProgram, TheStateFileCarriesMemoryAndStoresIntoTheNextRun)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString state = folder.filePath(QStringLiteral("device.state"));
    // The three runs below share these arguments, and with them the state file.
    const QStringList args{"--profile", "2.0", "--tcp-port", "0", "--no-discovery", "--commands", "--state", state};

    // One window in the preview's window table, then a take.
    devemu::Bytes table(16 + 48, 0);
    table[0] = 1;
    table[16] = 1;
    table[16 + 5] = 0x64; // x 100
    table[16 + 13] = 0xC0; // width 960
    table[16 + 14] = 0x03;
    {
        // This run has its own scope and is waited for at its end, so it is over before the next
        // one opens the same state file.
        CommandedProgram first(args);
        const std::string port = first.lineStartingWith("tcp-port ");
        ASSERT_FALSE(port.empty()) << first.said;
        ASSERT_FALSE(first.lineStartingWith("ready").empty()) << first.said;
        TcpClient client("127.0.0.1", static_cast<std::uint16_t>(std::stoul(port.substr(9))));
        ASSERT_TRUE(client.connected());
        ASSERT_TRUE(client.send(devemu::frame::writeRequest(1, 0, 0x13020000, table)));
        // The writes go over TCP but the scene command goes through standard input. Waiting for
        // each 20-byte reply makes sure that the table and the take are done before the scene is
        // asked for.
        ASSERT_EQ(client.receive(20).size(), 20u);
        ASSERT_TRUE(client.send(devemu::frame::writeRequest(2, 0, 0x1300002D, devemu::Bytes{0})));
        ASSERT_EQ(client.receive(20).size(), 20u);
        first.process.write("scene 1 3\n");
        const std::string taken = first.lineStartingWith("scene 1 3 ");
        // "scene 1 3 " is 10 characters long, so these two digits are the first byte of the scene,
        // matching table[0].
        ASSERT_EQ(taken.substr(10, 2), "01") << "the take put the window on the program: " << taken;
        ::kill(static_cast<pid_t>(first.process.processId()), SIGTERM);
        ASSERT_TRUE(first.process.waitForFinished(5000));
        EXPECT_EQ(first.process.exitCode(), 0) << first.said;
    }
    ASSERT_TRUE(QFile::exists(state));

    CommandedProgram second(args);
    ASSERT_FALSE(second.lineStartingWith("ready").empty()) << second.said;
    // The three commands are sent at once; the answers are then read in the same order, since
    // lineStartingWith() drops what it passes over.
    second.process.write("peek 13020000 64\nscene 1 3\nscene 1 2\n");
    const std::string held = second.lineStartingWith("peeked ");
    EXPECT_EQ(held, "peeked 13020000 " + QByteArray(reinterpret_cast<const char *>(table.data()), int(table.size())).toHex().toUpper().toStdString());
    const std::string pgm = second.lineStartingWith("scene 1 3 ");
    const std::string pvw = second.lineStartingWith("scene 1 2 ");
    // Two hex digits for each byte: 64 bytes make 128 characters after the prefix.
    ASSERT_EQ(pgm.size(), std::string("scene 1 3 ").size() + 2 * table.size()) << pgm;
    EXPECT_EQ(pgm.substr(10, 2), "01");
    // The 32 skips the 16 header bytes as hex digits, so the window records alone are compared.
    // The 10 and the 16 are the lengths of "scene 1 3 " and "peeked 13020000 ".
    EXPECT_EQ(pgm.substr(10 + 32), held.substr(16 + 32)) << "the program scene holds the taken window";
    EXPECT_EQ(pvw.substr(10 + 32), held.substr(16 + 32)) << "the preview scene holds the table";
    ::kill(static_cast<pid_t>(second.process.processId()), SIGTERM);
    ASSERT_TRUE(second.process.waitForFinished(5000));
    EXPECT_EQ(second.process.exitCode(), 0);

    // A file that is no state file is refused with its reason, not taken as an empty device.
    QFile bad(state);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write("mem 0 0 0 0 0 zz\n");
    bad.close();
    CommandedProgram refused(args);
    ASSERT_TRUE(refused.process.waitForFinished(5000));
    EXPECT_EQ(refused.process.exitCode(), 2);
    // No line was read before this, so readAll() still holds the whole output.
    EXPECT_NE(QString::fromLocal8Bit(refused.process.readAll()).indexOf(QStringLiteral("not a state file")), -1);
}

namespace {

// The resident memory of a process in KiB (0 when unknown).
long residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

} // namespace

// A large write, as a server sends a file: 1 KiB pieces at rising addresses, many under
// way at once. The device holds the data to answer reads of it and keeps no copy of each
// frame it took in: past the first megabytes (the recent frames a test may look at), a
// byte written costs about a byte.
TEST(DevemuProgram, ALargeWriteCostsAboutItsOwnSizeAndReadsBack)
{
    CommandedProgram program({"--tcp-port", "0", "--no-discovery", "--commands"});
    const std::string port = program.lineStartingWith("tcp-port ");
    ASSERT_FALSE(port.empty()) << program.said;
    ASSERT_FALSE(program.lineStartingWith("ready").empty()) << program.said;
    TcpClient client("127.0.0.1", static_cast<std::uint16_t>(std::stoul(port.substr(9))));
    ASSERT_TRUE(client.connected());

    constexpr std::uint32_t kBase = 0x20000000;
    constexpr std::size_t kPiece = 1024;
    constexpr std::size_t kAtOnce = 64;
    // Byte i of piece n is the low byte of n * 31 + i, so the expected data can be computed again
    // for the check at the end and need not be kept: piece 1 starts with 1F.
    const auto pieceOf = [](std::size_t n) {
        devemu::Bytes data(kPiece);
        for (std::size_t i = 0; i < kPiece; ++i)
            data[i] = static_cast<std::uint8_t>(n * 31 + i);
        return data;
    };
    // Shared by the calls of writePieces(): the second goes on at the address where the first
    // stopped, and at the end it holds the number of pieces written, 49152.
    std::size_t next = 0;
    const auto writePieces = [&](std::size_t count) {
        // Pieces go out in whole batches, so `count` must be a multiple of kAtOnce; 16 * 1024
        // makes 256 batches.
        for (const std::size_t end = next + count; next < end; next += kAtOnce) {
            devemu::Bytes batch;
            for (std::size_t n = next; n < next + kAtOnce; ++n) {
                // The label is the low byte of n, so the 64 requests under way at once carry
                // different labels.
                const devemu::Bytes f = devemu::frame::writeRequest(
                    static_cast<std::uint8_t>(n), 0, static_cast<std::uint32_t>(kBase + n * kPiece), pieceOf(n));
                batch.insert(batch.end(), f.begin(), f.end());
            }
            // A batch must be answered in full, 64 replies of 20 bytes, before the next is sent.
            // This also means that the data has been acknowledged when the memory is measured.
            if (!client.send(batch) || client.receive(20 * kAtOnce, 10000).size() != 20 * kAtOnce)
                return false;
        }
        return true;
    };
    const qint64 pid = program.process.processId();
    const long atStart = residentKiB(pid);
    // Zero stands for an unreadable figure, which would make the growth meaningless.
    ASSERT_GT(atStart, 0);
    ASSERT_TRUE(writePieces(16 * 1024)) << "the first 16 MiB";
    const long between = residentKiB(pid);
    constexpr std::size_t kMeasured = 32 * 1024; // 32 MiB
    ASSERT_TRUE(writePieces(kMeasured)) << "the next 32 MiB";
    const long grown = residentKiB(pid) - between;
    const long written = static_cast<long>(kMeasured * kPiece / 1024);
    std::printf("%ld KiB written after the first 16 MiB: the device grew by %ld KiB (%.2f bytes a byte; %.2f over all "
                "48 MiB)\n",
                written, grown, double(grown) / double(written), double(residentKiB(pid) - atStart) / (48.0 * 1024));
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
    // A sanitizer's shadow memory and its keeping of what was freed are not the device's own.
    std::printf("memory bound not checked under a sanitizer\n");
#else
    // For the 32768 KiB written the limit is 49152 KiB, one and a half bytes for each byte; a
    // second full copy of the data would go past it.
    EXPECT_LT(grown, written * 3 / 2) << "the device holds more than the data written";
#endif

    // The first, a middle and the last piece read back.
    for (std::size_t n : {std::size_t(0), next / 2, next - 1}) {
        // The address is passed in hex without a prefix: the middle piece, 24576, is at 21800000.
        program.process.write(QStringLiteral("peek %1 16\n").arg(kBase + n * kPiece, 0, 16).toLatin1());
        const std::string peeked = program.lineStartingWith("peeked ");
        const devemu::Bytes data = pieceOf(n);
        // The data is what follows the last space. If no answer came, rfind() gives npos, adding 1
        // wraps to 0, and the empty string fails the comparison without an exception.
        EXPECT_EQ(peeked.substr(peeked.rfind(' ') + 1),
                  QByteArray(reinterpret_cast<const char *>(data.data()), 16).toHex().toUpper().toStdString())
            << "piece " << n;
    }
    ::kill(static_cast<pid_t>(program.process.processId()), SIGTERM);
    ASSERT_TRUE(program.process.waitForFinished(5000));
    EXPECT_EQ(program.process.exitCode(), 0);
}
