// The desktop side's device manager and relay client against the real server, which
// finds two emulated devices on pseudo-terminals in its bundle's serial folder.
#include "backend.h"
#include "devicemanager.h"

#include "devicebook.h"
#include "equipmentinfo.h"
#include "instancelinuxserver.h"
#include "packagerequestreadfile.h"
#include "packagerequestwritefile.h"
#include "specialpackagerequest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <climits>
#include <cstring>

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <sys/mount.h>
#include <unistd.h>

using namespace e2e;
using devemu::EmulatedDevice;
using devemu::Fault;
using devemu::RegisterSpace;

namespace {

constexpr quint32 kRegister = 0x13000100;
constexpr int kFileBytes = 1024 * 1024;
constexpr int kDiscoveryMs = 30000;
constexpr int kReplyMs = 15000;

// Every identity read a device has answered; the server reads it once per pass.
int identityReads(const EmulatedDevice &device)
{
    int count = 0;
    for (const auto &request : device.requests()) {
        if (request.head.code == 0 && request.head.address == 0 && request.head.length == 68)
            ++count;
    }
    return count;
}

class SerialBackEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        E2E_REQUIRE_ISOLATION();
        ASSERT_TRUE(bundle.isValid());
        for (int i = 0; i < 2; ++i) {
            devices.push_back(startSerialDevice(bundle, i));
            ASSERT_TRUE(devices.back()) << "no pseudo-terminal";
            keys << deviceKey(identity(i));
        }
        bundle.writeIni();
        server = startServer(bundle);
        ASSERT_TRUE(server) << bundle.logLines().join('\n').toStdString();
        ASSERT_TRUE(waitUntil([&] { return identityReads(*devices[0]) > 0 && identityReads(*devices[1]) > 0; },
                              kDiscoveryMs));
    }

    void TearDown() override
    {
        client.reset();
        packages.reset();
        bundle.stopAll();
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        // After the stop: the server writes its log file in blocks.
        if (HasFailure())
            printLogTail(bundle);
    }

    // A relay client of its own, logged in, with both devices in its table.
    void connectClient()
    {
        client = std::make_unique<Client>(bundle.listenPort());
        ASSERT_TRUE(client->connect(serverApp(bundle)));
        ASSERT_TRUE(client->waitForDevices(keys));
    }

    // Sends one package through the client and waits for its one completion.
    Completion roundTrip(PackageBase *package)
    {
        const bool read = package->getReadWriteCode() == OrinEnum::ReadWriteCode::read;
        const bool sent = read ? (*client)->SendRequestReadData(static_cast<PackageRequestReadData *>(package))
                               : (*client)->SendRequestWriteData(static_cast<PackageRequestWriteData *>(package));
        EXPECT_TRUE(sent);
        EXPECT_TRUE(packages->waitFor(package, kReplyMs));
        EXPECT_EQ(packages->completions(package), 1);
        return packages->last(package);
    }

    Completion read(int device, quint32 address, int length, int timeoutMs = 3000)
    {
        return roundTrip(readPackage(*packages, keys[device], address, length, timeoutMs));
    }

    // A read of `length` bytes from device 0's file area into `target`.
    PackageRequestReadFile *readFilePackage(int length, const QString &target)
    {
        auto *readFile = packages->adopt(new PackageRequestReadFile());
        readFile->setDeviceKey(keys[0]);
        readFile->setHighAddr(0x1400);
        readFile->setTimeout(5000);
        readFile->setReplyDataLength(length);
        readFile->setFileNameWithPath(target);
        return readFile;
    }

    serverbundle::ServerBundle bundle;
    std::vector<std::unique_ptr<EmulatedDevice>> devices;
    QStringList keys;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    std::unique_ptr<Packages> packages = std::make_unique<Packages>();
};

// Packages that ended as cancelled; the others must have ended well.
int cancelledCount(const Packages &packages, const std::vector<PackageBase *> &sent)
{
    int cancelled = 0;
    for (PackageBase *p : sent) {
        const Completion c = packages.last(p);
        if (c.comm == int(OrinEnum::CommResults::forcedCancel))
            ++cancelled;
        else
            EXPECT_TRUE(isOk(c)) << c;
    }
    return cancelled;
}

} // namespace

TEST_F(SerialBackEnd, DeviceManagerLogsInReconnectsAllAndListsBothDevices)
{
    ZelServerMessageProxy *relay = nullptr;
    DeviceBook *book = setUpDeviceManager(bundle, relay);
    QSignalSpy completeAll(book, &DeviceBook::signals_completeConnectAllController);

    // The server is running: found by name, not started again; login and reconnect-all.
    ASSERT_TRUE(book->initProcess());
    ASSERT_TRUE(waitUntil([&] { return completeAll.count() > 0; }, kDiscoveryMs));
    EXPECT_TRUE(DeviceBook::IsConnectHW());

    const QMap<QString, EquipmentInfo> table = relay->equipmentTable();
    ASSERT_EQ(table.size(), 2) << QStringList(table.keys()).join(',').toStdString();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(table.contains(keys[i]));
        const EquipmentInfo &entry = table[keys[i]];
        EXPECT_EQ(entry.getModuleID(), 0x2001);
        EXPECT_EQ(entry.getDeviceCount(), 1u);
        EXPECT_EQ(entry.getLinkType(), 2) << "serial";
        EXPECT_TRUE(entry.getLinkPortDesc().contains(QString::fromStdString(serialName(i))))
            << entry.getLinkPortDesc().toStdString();
    }

    QList<STDevBaseInfo> connected = book->getAllConnectedDevices();
    ASSERT_EQ(connected.size(), 2);
    QStringList ports;
    for (STDevBaseInfo &device : connected) {
        EXPECT_EQ(device.getDevModelID(), 0x2001);
        EXPECT_FALSE(device.getBEthenetController());
        ports << device.getCommPortName();
    }
    ports.sort();
    EXPECT_EQ(ports, keys);
    EXPECT_EQ(book->getUsefulDevice().size(), 2);

    // Reconnect-all again: a new identity pass on each port, the same two devices.
    const int before0 = identityReads(*devices[0]);
    const int before1 = identityReads(*devices[1]);
    const int answers = completeAll.count();
    ASSERT_TRUE(book->reconnectdev());
    // A list still on its way from the login (its push or the first answer) may come
    // first; this answer follows the identity passes.
    EXPECT_TRUE(waitUntil([&] {
        return identityReads(*devices[0]) > before0 && identityReads(*devices[1]) > before1;
    }, kDiscoveryMs));
    ASSERT_TRUE(waitUntil([&] { return completeAll.count() > answers; }, kDiscoveryMs));
    EXPECT_EQ(book->getAllConnectedDevices().size(), 2);

    book->disconnetServer();
    DeviceBook::deleteInstance();
    VYPROXY_LINUX_CLIENT::InstanceLinuxServer::deleteInstance();
}

TEST_F(SerialBackEnd, RegisterReadsAndWritesAndAMebibyteFileEachWayReachTheDeviceMemory)
{
    connectClient();
    const QByteArray stored = pattern(64, 1);
    devices[0]->writeMemory(RegisterSpace{}, kRegister, bytesOf(stored));

    Completion got = read(0, kRegister, 64);
    EXPECT_TRUE(isOk(got)) << got;
    EXPECT_EQ(got.data, stored);

    const QByteArray written = pattern(300, 2);
    got = roundTrip(writePackage(*packages, keys[1], kRegister + 0x40, written));
    EXPECT_TRUE(isOk(got)) << got;
    EXPECT_EQ(arrayOf(devices[1]->readMemory(RegisterSpace{}, kRegister + 0x40, 300)), written);
    EXPECT_EQ(arrayOf(devices[0]->readMemory(RegisterSpace{}, kRegister + 0x40, 300)), QByteArray(300, '\0'))
        << "the other device is untouched";

    // 1 MiB from a file into the device, split into frames, with progress on the way.
    QTemporaryDir files;
    const QByteArray content = pattern(kFileBytes, 3);
    const QString source = files.filePath(QStringLiteral("out.bin"));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const std::uint64_t framesBefore = devices[0]->requestCount();
    auto *writeFile = packages->adopt(new PackageRequestWriteFile());
    writeFile->setDeviceKey(keys[0]);
    writeFile->setHighAddr(0x1400);
    writeFile->setTimeout(5000);
    writeFile->setReadWriteCode(OrinEnum::ReadWriteCode::write);
    writeFile->setFileNameWithPaht(source);
    ASSERT_TRUE((*client)->SendRequestWriteFile(writeFile));
    ASSERT_TRUE(packages->waitFor(writeFile, 120000));
    got = packages->last(writeFile);
    EXPECT_TRUE(isOk(got)) << got;
    EXPECT_EQ(packages->completions(writeFile), 1);
    EXPECT_EQ(arrayOf(devices[0]->readMemory(RegisterSpace{}, 0x14000000, kFileBytes)), content);
    const std::uint64_t frames = devices[0]->requestCount() - framesBefore;
    EXPECT_GE(frames, std::uint64_t(kFileBytes / 1024));
    EXPECT_FALSE(packages->progress(writeFile).empty());

    // And back into another file.
    const QString target = files.filePath(QStringLiteral("in.bin"));
    auto *readFile = readFilePackage(kFileBytes, target);
    ASSERT_TRUE((*client)->SendRequestReadFile(readFile));
    ASSERT_TRUE(packages->waitFor(readFile, 120000));
    got = packages->last(readFile);
    EXPECT_TRUE(isOk(got)) << got;
    EXPECT_FALSE(packages->progress(readFile).empty());
    QFile back(target);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_TRUE(back.readAll() == content);
}

// A client slow to take its callbacks (each progress notice costs it 1 ms) writing
// 16 MiB in 1 KiB frames, three writes queued at once: every write gets its final answer,
// each with its progress on the way, and no notice repeats a percentage.
// A file write ends with the device's answer to its last frame, never before: a last
// frame the device does not answer (or answers late) ends the write as timed out (or
// later), whatever the frames before it did.
TEST_F(SerialBackEnd, AFileWriteEndsOnlyWithTheAnswerToItsLastFrame)
{
    connectClient();
    constexpr int kBytes = 64 * 1024;
    constexpr quint32 kBase = 0x14000000;
    QTemporaryDir files;
    const QString source = files.filePath(QStringLiteral("out.bin"));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pattern(kBytes, 7));
    }
    const struct
    {
        const char *lastFrame;
        Fault fault;
        bool ok;
    } cases[] = {{"unanswered", Fault::silence(), false}, {"answered late", Fault::delay(4000), true}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.lastFrame);
        devices[0]->injectFaultAtAddress(kBase + kBytes - 1024, row.fault);
        const std::uint64_t framesBefore = devices[0]->requestCount();
        auto *writeFile = packages->adopt(new PackageRequestWriteFile());
        writeFile->setDeviceKey(keys[0]);
        writeFile->setHighAddr(quint16(kBase >> 16));
        writeFile->setTimeout(10000);
        writeFile->setReadWriteCode(OrinEnum::ReadWriteCode::write);
        writeFile->setFileNameWithPaht(source);
        ASSERT_TRUE((*client)->SendRequestWriteFile(writeFile));
        // The last frame reached the device: until its answer is due the write is not over.
        ASSERT_TRUE(devices[0]->waitForRequests(framesBefore + kBytes / 1024, 120000));
        EXPECT_EQ(packages->completions(writeFile), 0) << "the write was told over before its last frame's answer";
        ASSERT_TRUE(packages->waitFor(writeFile, 120000));
        const Completion got = packages->last(writeFile);
        EXPECT_EQ(isOk(got), row.ok) << got;
        if (!row.ok) {
            EXPECT_EQ(got.comm, int(OrinEnum::CommResults::timeout)) << got;
        }
    }
}

TEST_F(SerialBackEnd, AClientSlowToTakeItsCallbacksGetsTheFinalAnswerOfEveryLargeWrite)
{
    connectClient();
    constexpr int kBytes = 16 * 1024 * 1024;
    constexpr quint32 kFileArea = 0x14000000;
    // A queued write hears nothing until the writes ahead of it are done, and the relay
    // client gives up a request that hears nothing for its time-out and 5 s: the time-out
    // covers the two writes ahead on a loaded machine under the sanitizers, and ends
    // before the wait for the write's end below, so that a lost answer shows as lost.
    constexpr int kWriteTimeoutMs = 170000;
    constexpr int kWriteEndMs = kWriteTimeoutMs + 10000;
    std::vector<PackageBase *> writes;
    for (int i = 0; i < 3; ++i) {
        PackageBase *write = writePackage(*packages, keys[0], kFileArea, pattern(kBytes, 40 + i), kWriteTimeoutMs);
        QObject::connect(write, &PackageBase::requestProcessEvent, write,
                         [](void *, PackageBase *) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); },
                         Qt::DirectConnection);
        writes.push_back(write);
    }
    for (PackageBase *write : writes)
        ASSERT_TRUE((*client)->SendRequestWriteData(static_cast<PackageRequestWriteData *>(write)));
    for (PackageBase *write : writes) {
        ASSERT_TRUE(packages->waitFor(write, kWriteEndMs)) << "no end of a write";
        const Completion done = packages->last(write);
        EXPECT_TRUE(isOk(done)) << done << " (its final answer was lost)";
        EXPECT_EQ(packages->completions(write), 1);
        const std::vector<int> progress = packages->progress(write);
        EXPECT_FALSE(progress.empty());
        EXPECT_LE(progress.size(), 101u) << "notices that repeat a percentage";
    }
    EXPECT_EQ(arrayOf(devices[0]->readMemory(RegisterSpace{}, kFileArea, 4096)), pattern(kBytes, 42).left(4096));
}

// A client that takes the device list's answer longer than the server waits for it gets
// the same answer once more over a new connection: it lists the devices and tells the
// completion once.
TEST_F(SerialBackEnd, AnAnswerTakenLateAndCalledAgainIsHandledOnce)
{
    connectClient();
    // Shared with the slot, which may still run on the client's thread when a check fails.
    const auto counted = std::make_shared<std::atomic<int>>(0);
    std::atomic<int> &completions = *counted;
    const QMetaObject::Connection connection = QObject::connect(
        client->get(), &IZelServerBaseProxy::CompleteConnectAllController, client->get(),
        [counted](void *, EventArgs args) {
            if (args.getKind() != 11)
                return;
            // Past the server's receive time-out of 10 s: it calls again meanwhile.
            if ((*counted)++ == 0)
                std::this_thread::sleep_for(std::chrono::seconds(12));
        },
        Qt::DirectConnection);
    const auto disconnect = qScopeGuard([connection] { QObject::disconnect(connection); });
    const int changes = client->equipmentChanges();
    ASSERT_TRUE((*client)->ConnectController());
    ASSERT_TRUE(bundle.waitForLog(QStringLiteral("it is called again over a new connection"), 30000))
        << "the answer was not called again";
    ASSERT_TRUE(waitUntil([&] { return completions > 0; }, kReplyMs));
    QThread::sleep(15); // the first one's handling ends, and a repeat would have come through
    EXPECT_EQ(completions, 1) << "the repeated answer was handled again";
    EXPECT_LE(client->equipmentChanges() - changes, 1) << "the device list was taken twice";
    EXPECT_TRUE(client->hasDevice(keys[0]));
    EXPECT_TRUE(client->hasDevice(keys[1]));
}

// A search for all devices whose answer does not come (the server stopped before it
// could search) is told ended without a list when its wait is over; the answer that
// comes later still lists the devices.
TEST_F(SerialBackEnd, ADeviceSearchWhoseAnswerDoesNotComeIsToldEndedAtTheEndOfItsWait)
{
    connectClient();
    (*client)->setSearchAnswerWait(2000);
    // The communication result of each search's end, shared with the slot, which may still
    // run on the client's thread when a check fails.
    struct Ends
    {
        std::mutex mutex;
        std::vector<int> results;
    };
    const auto ends = std::make_shared<Ends>();
    const QMetaObject::Connection connection = QObject::connect(
        client->get(), &IZelServerBaseProxy::CompleteConnectAllController, client->get(),
        [ends](void *, EventArgs args) {
            if (args.getKind() != 11)
                return;
            std::lock_guard<std::mutex> lock(ends->mutex);
            ends->results.push_back(args.getCommResult());
        },
        Qt::DirectConnection);
    const auto disconnect = qScopeGuard([connection] { QObject::disconnect(connection); });
    const auto endsSoFar = [ends] {
        std::lock_guard<std::mutex> lock(ends->mutex);
        return ends->results;
    };
    const pid_t pid = pid_t(server->processId());
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    const bool asked = (*client)->ConnectController();
    const bool told = waitUntil([&] { return !endsSoFar().empty(); }, 6000);
    ASSERT_EQ(::kill(pid, SIGCONT), 0);
    EXPECT_TRUE(asked) << "a call that timed out counts as sent";
    ASSERT_TRUE(told) << "the search without answer was never told ended";
    EXPECT_EQ(endsSoFar().front(), 5) << "told ended as if its list had come";
    ASSERT_TRUE(waitUntil([&] { return endsSoFar().size() >= 2; }, kReplyMs)) << "the late answer was not taken";
    EXPECT_NE(endsSoFar()[1], 5);
    // A device whose check ran out while the server stood still is dropped and found again.
    EXPECT_TRUE(waitUntil([&] { return client->hasDevice(keys[0]) && client->hasDevice(keys[1]); }, kDiscoveryMs))
        << "both devices were not listed again after the stop";
}

// The send call returns as soon as the server has queued the request, also while the
// device's port is still busy with the request before it; the queued one is carried
// out when the port is free again and ends exactly once.
TEST_F(SerialBackEnd, ASendReturnsWhileThePortIsBusyAndTheQueuedReadEndsOnce)
{
    connectClient();
    const QByteArray first = pattern(4, 21);
    const QByteArray second = pattern(4, 22);
    devices[0]->writeMemory(RegisterSpace{}, kRegister, bytesOf(first));
    devices[0]->writeMemory(RegisterSpace{}, kRegister + 4, bytesOf(second));
    devices[0]->injectFault(EmulatedDevice::kEveryFrame, Fault::delay(2000));

    const std::uint64_t before = devices[0]->requestCount();
    auto *held = static_cast<PackageRequestReadData *>(readPackage(*packages, keys[0], kRegister, 4, 8000));
    ASSERT_TRUE((*client)->SendRequestReadData(held));
    // The device has the first read and holds its reply.
    ASSERT_TRUE(devices[0]->waitForRequests(before + 1, kReplyMs));
    auto *queued = static_cast<PackageRequestReadData *>(readPackage(*packages, keys[0], kRegister + 4, 4, 8000));
    ASSERT_TRUE((*client)->SendRequestReadData(queued));
    EXPECT_EQ(packages->completions(held), 0) << "the send waited for the busy port";

    ASSERT_TRUE(packages->waitForAll({held, queued}, kReplyMs));
    devices[0]->clearFaults();
    EXPECT_EQ(packages->completions(held), 1);
    EXPECT_EQ(packages->completions(queued), 1);
    EXPECT_TRUE(isOk(packages->last(held))) << packages->last(held);
    EXPECT_TRUE(isOk(packages->last(queued))) << packages->last(queued);
    EXPECT_EQ(packages->last(held).data, first);
    EXPECT_EQ(packages->last(queued).data, second);
    // Nothing more comes for either of them.
    EXPECT_EQ(read(1, kRegister, 4).comm, int(OrinEnum::CommResults::ok));
    EXPECT_EQ(packages->completions(held), 1);
    EXPECT_EQ(packages->completions(queued), 1);
}

namespace {

// Resident memory of a process in KiB, from /proc.
long residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

TEST_F(SerialBackEnd, AReadNoReplyCouldCarryIsRefusedAtOnceAndLeavesTheDeviceFree)
{
    connectClient();
    const long before = residentKiB(server->processId());
    ASSERT_GT(before, 0);
    QElapsedTimer clock;
    clock.start();
    auto *huge = static_cast<PackageRequestReadData *>(readPackage(*packages, keys[0], kRegister, INT_MAX, 60000));
    EXPECT_FALSE((*client)->SendRequestReadData(huge));
    ASSERT_TRUE(packages->waitFor(huge, kReplyMs));
    EXPECT_EQ(packages->last(huge).comm, 7);
    EXPECT_EQ(packages->last(huge).pack, 9);
    EXPECT_LT(clock.elapsed(), 5000) << "ended by the refusal, not by its deadline";

    // The device saw none of it and answers the next read at once; the server grew by
    // nothing like the frames such a read would have needed.
    const QByteArray stored = pattern(16, 7);
    devices[0]->writeMemory(RegisterSpace{}, kRegister, bytesOf(stored));
    const Completion got = read(0, kRegister, 16);
    EXPECT_TRUE(isOk(got)) << got;
    EXPECT_EQ(got.data, stored);
    int atRegister = 0;
    for (const auto &request : devices[0]->requests())
        atRegister += request.head.address == kRegister;
    EXPECT_EQ(atRegister, 1);
    EXPECT_LT(residentKiB(server->processId()) - before, 32 * 1024);
}

TEST_F(SerialBackEnd, TimeOutNakAndDeviceLossEndThePackageAndTheDeviceComesBack)
{
    connectClient();
    const QByteArray stored = pattern(16, 4);
    devices[0]->writeMemory(RegisterSpace{}, kRegister, bytesOf(stored));

    // No reply: the package ends as timed out, with no data; the next read is fine. Each
    // fault aims at the test's own register: the server's polls reach the device too.
    devices[0]->injectFaultAtAddress(kRegister, Fault::silence());
    Completion got = read(0, kRegister, 16, 600);
    EXPECT_EQ(got.comm, int(OrinEnum::CommResults::timeout)) << got;
    EXPECT_EQ(got.pack, int(OrinEnum::PackageResults::cancelWait)) << got;
    EXPECT_TRUE(got.data.isEmpty() || got.data == QByteArray(16, '\0')) << got;
    got = read(0, kRegister, 16);
    EXPECT_TRUE(isOk(got)) << got;
    EXPECT_EQ(got.data, stored);

    // Refused: the transfer itself went well and the device's ACK byte tells the
    // refusal; a refused write stores nothing.
    devices[0]->injectFaultAtAddress(kRegister, Fault::nak(EmulatedDevice::kAckRefused));
    got = roundTrip(writePackage(*packages, keys[0], kRegister, QByteArray(16, '\x55')));
    EXPECT_EQ(got.comm, int(OrinEnum::CommResults::ok)) << got;
    EXPECT_EQ(got.ack, unsigned(EmulatedDevice::kAckRefused)) << got;
    EXPECT_EQ(arrayOf(devices[0]->readMemory(RegisterSpace{}, kRegister, 16)), stored);
    got = read(0, kRegister, 16);
    EXPECT_TRUE(isOk(got)) << got;

    // The folder of a read into a file fills up: every frame is still read, and the
    // package ends as a file write failure that leaves no file behind.
    QTemporaryDir full;
    ASSERT_TRUE(full.isValid());
    ASSERT_EQ(::mount("lumeo-full", full.path().toLocal8Bit().constData(), "tmpfs", 0, "size=16k"), 0)
        << std::strerror(errno);
    const QString target = full.filePath(QStringLiteral("in.bin"));
    auto *readFile = readFilePackage(64 * 1024, target);
    ASSERT_TRUE((*client)->SendRequestReadFile(readFile));
    const bool ended = packages->waitFor(readFile, 60000);
    got = packages->last(readFile);
    const QStringList left = QDir(full.path()).entryList(QDir::Files | QDir::Hidden);
    ::umount2(full.path().toLocal8Bit().constData(), MNT_DETACH);
    ASSERT_TRUE(ended);
    EXPECT_EQ(got.pack, int(OrinEnum::PackageResults::fileWriteFailure)) << got;
    EXPECT_EQ(got.comm, int(OrinEnum::CommResults::ok)) << got;
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();

    // The device goes away in the middle of a request: the package ends with a
    // failure, the device leaves the table, and it returns when it is plugged in again.
    devices[0]->injectFaultAtAddress(kRegister, Fault::close());
    got = read(0, kRegister, 16, 5000);
    EXPECT_NE(got.comm, int(OrinEnum::CommResults::ok)) << got;
    EXPECT_NE(got.pack, int(OrinEnum::PackageResults::ok)) << got;
    ASSERT_TRUE(waitUntil([&] { return !client->hasDevice(keys[0]); }, kDiscoveryMs));
    EXPECT_TRUE(client->hasDevice(keys[1]));
    devices[0] = startSerialDevice(bundle, 0);
    ASSERT_TRUE(devices[0]);
    devices[0]->writeMemory(RegisterSpace{}, kRegister, bytesOf(stored));
    ASSERT_TRUE(waitUntil([&] { return client->hasDevice(keys[0]); }, kDiscoveryMs));
    got = read(0, kRegister, 16);
    EXPECT_TRUE(isOk(got)) << got;
    EXPECT_EQ(got.data, stored);
}

TEST_F(SerialBackEnd, SpecialModeAndExclusiveDeviceKeepOtherClientsOutAndCancelsEndWaitingPackages)
{
    connectClient();
    ClientProcess other(bundle.listenPort());
    ASSERT_TRUE(other.connect(serverApp(bundle)));
    int tags = 0;
    auto otherRead = [&](int device) {
        const QString tag = QString::number(++tags);
        other.read(tag, keys[device], kRegister, 4);
        return other.waitDone(tag);
    };

    // Special mode on device 0: the holder goes on, the other client is turned away
    // there and not on device 1; after the end both are served again.
    auto *special = packages->adopt(new SpecialPackageRequest(1, 60000, keys[0]));
    int result = 0;
    ASSERT_TRUE((*client)->SendStartRequestSpecialPacke(special, &result));
    ASSERT_TRUE(packages->waitFor(special, kReplyMs));
    EXPECT_TRUE(isOk(packages->last(special))) << packages->last(special);
    {
        // A client that logs in meanwhile searches every device: the held one stays
        // listed, for it and for the holder.
        ClientProcess late(bundle.listenPort());
        ASSERT_TRUE(late.connect(serverApp(bundle)));
        const QStringList listed = late.devices();
        EXPECT_EQ(listed.size(), 2) << listed.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(client->hasDevice(keys[0]));
    }
    EXPECT_TRUE(isOk(read(0, kRegister, 4)));
    Completion refused = otherRead(0);
    EXPECT_FALSE(isOk(refused)) << refused;
    EXPECT_TRUE(isOk(otherRead(1)));
    auto *end = packages->adopt(new SpecialPackageRequest(1, 60000, keys[0]));
    ASSERT_TRUE((*client)->SendEndRequestSpecialPacke(end, &result));
    ASSERT_TRUE(packages->waitFor(end, kReplyMs));
    EXPECT_TRUE(isOk(otherRead(0)));

    // Exclusive device 1 for this client: the same pattern, given back at the end.
    std::atomic<int> exclusiveAnswers{0};
    std::atomic<bool> exclusiveResult{false};
    QObject::connect(
        client->get(), &IZelServerBaseProxy::signal_makeDeviceExclusive, client->get(),
        [&](void *, bool ok) {
            exclusiveResult = ok;
            ++exclusiveAnswers;
        },
        Qt::DirectConnection);
    bool exclusive = true;
    ASSERT_TRUE((*client)->makeDeviceExclusive(keys[1], 3000, exclusive));
    ASSERT_TRUE(waitUntil([&] { return exclusiveAnswers > 0; }, kReplyMs));
    EXPECT_FALSE(exclusiveResult) << "the flag tells a refusal (an ACK other than 0)";
    EXPECT_TRUE(isOk(read(1, kRegister, 4)));
    refused = otherRead(1);
    EXPECT_FALSE(isOk(refused)) << refused;
    EXPECT_TRUE(isOk(otherRead(0)));
    exclusive = false;
    ASSERT_TRUE((*client)->makeDeviceExclusive(keys[1], 3000, exclusive));
    ASSERT_TRUE(waitUntil([&] { return exclusiveAnswers > 1; }, kReplyMs));
    EXPECT_TRUE(isOk(otherRead(1)));

    // Cancel of one port: slow replies queue requests on both devices; the cancelled
    // port's packages end at once (the one in flight may still bring its reply) and
    // the device sees no more of them; the other port's packages are all answered.
    for (auto &device : devices)
        device->injectFault(EmulatedDevice::kEveryFrame, Fault::delay(300));
    std::vector<PackageBase *> queued[2];
    for (int i = 0; i < 4; ++i) {
        for (int d = 0; d < 2; ++d) {
            queued[d].push_back(readPackage(*packages, keys[d], kRegister, 4, 5000));
            ASSERT_TRUE((*client)->SendRequestReadData(static_cast<PackageRequestReadData *>(queued[d].back())));
        }
    }
    ASSERT_TRUE(devices[0]->waitForRequests(devices[0]->requestCount() + 1, kReplyMs));
    const std::uint64_t seenByCancelled = devices[0]->requestCount();
    ASSERT_TRUE((*client)->CancelServerSend(keys[0]));
    ASSERT_TRUE(packages->waitForAll(queued[0], kReplyMs));
    EXPECT_GE(cancelledCount(*packages, queued[0]), 3);
    ASSERT_TRUE(packages->waitForAll(queued[1], kReplyMs));
    for (PackageBase *p : queued[1])
        EXPECT_TRUE(isOk(packages->last(p))) << packages->last(p);
    EXPECT_LE(devices[0]->requestCount(), seenByCancelled + 1) << "cancelled requests reached the device";

    // Cancel of all: every waiting package of both ports ends.
    std::vector<PackageBase *> all;
    for (int i = 0; i < 4; ++i) {
        for (int d = 0; d < 2; ++d) {
            all.push_back(readPackage(*packages, keys[d], kRegister, 4, 5000));
            ASSERT_TRUE((*client)->SendRequestReadData(static_cast<PackageRequestReadData *>(all.back())));
        }
    }
    ASSERT_TRUE(devices[1]->waitForRequests(devices[1]->requestCount() + 1, kReplyMs));
    const std::uint64_t seen = devices[0]->requestCount() + devices[1]->requestCount();
    ASSERT_TRUE((*client)->CancelServerAllSend());
    ASSERT_TRUE(packages->waitForAll(all, kReplyMs));
    EXPECT_GE(cancelledCount(*packages, all), 8 - 2 - 2);
    EXPECT_LE(devices[0]->requestCount() + devices[1]->requestCount(), seen + 2);
    for (PackageBase *p : all)
        EXPECT_EQ(packages->completions(p), 1);

    for (auto &device : devices)
        device->clearFaults();
    EXPECT_TRUE(isOk(read(0, kRegister, 4)));
    EXPECT_TRUE(isOk(read(1, kRegister, 4)));
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(isOk(otherRead(i)));
}

TEST_F(SerialBackEnd, TwoClientsAtOnceEachGetOnlyTheirOwnReplies)
{
    connectClient();
    ClientProcess second(bundle.listenPort());
    ASSERT_TRUE(second.connect(serverApp(bundle)));
    QStringList seen = second.devices();
    seen.sort();
    EXPECT_EQ(seen, keys);

    // Each client reads its own area of both devices, all requests in flight together.
    constexpr int kRounds = 40;
    const quint32 areas[2] = {kRegister, kRegister + 0x1000};
    for (int d = 0; d < 2; ++d) {
        for (int c = 0; c < 2; ++c)
            devices[d]->writeMemory(RegisterSpace{}, areas[c], bytesOf(pattern(32, 10 * d + c)));
    }
    std::vector<std::pair<PackageBase *, QByteArray>> mine;
    for (int i = 0; i < kRounds; ++i) {
        const int d = i % 2;
        PackageBase *a = readPackage(*packages, keys[d], areas[0], 32);
        ASSERT_TRUE((*client)->SendRequestReadData(static_cast<PackageRequestReadData *>(a)));
        second.read(QString::number(i), keys[d], areas[1], 32);
        mine.emplace_back(a, pattern(32, 10 * d));
    }
    for (const auto &entry : mine) {
        ASSERT_TRUE(packages->waitFor(entry.first, kReplyMs));
        const Completion got = packages->last(entry.first);
        EXPECT_TRUE(isOk(got)) << got;
        EXPECT_EQ(got.data, entry.second);
    }
    for (int i = 0; i < kRounds; ++i) {
        const Completion got = second.waitDone(QString::number(i));
        EXPECT_TRUE(isOk(got)) << i << " " << got;
        EXPECT_EQ(got.data, pattern(32, 10 * (i % 2) + 1)) << i;
    }
    // Every package ended exactly once, and the second client saw only its own.
    EXPECT_EQ(packages->totalCompletions(), kRounds);
    EXPECT_EQ(second.doneLines().size(), kRounds);
}

// A search belongs to the port, not to the client that asked for it: that client
// logging out while the search reads a device's identity leaves the search running to
// its end. The device stays listed, and a later search of the port is answered.
TEST_F(SerialBackEnd, ASearchGoesOnWhenTheClientThatAskedForItLogsOut)
{
    connectClient();
    ClientProcess second(bundle.listenPort());
    ASSERT_TRUE(second.connect(serverApp(bundle)));

    // The identity read of the next search (register 0) is answered after 1.5 s.
    const std::uint64_t before = devices[0]->requestCount();
    devices[0]->injectFaultAtAddress(0x0, Fault::delay(1500));
    ASSERT_TRUE((*client)->ConnectController());
    // The sort write, then the identity read the device holds.
    ASSERT_TRUE(devices[0]->waitForRequests(before + 2, 5000));
    ASSERT_TRUE((*client)->UnRegister());

    // The search goes on to the next cascade index once the held answer came.
    EXPECT_TRUE(devices[0]->waitForRequests(before + 3, 10000)) << "the search ended with its client";
    QStringList seen = second.devices();
    seen.sort();
    EXPECT_EQ(seen.join(QLatin1Char(' ')).toStdString(), keys.join(QLatin1Char(' ')).toStdString());
    second.read(QStringLiteral("after"), keys[0], kRegister, 16);
    const Completion got = second.waitDone(QStringLiteral("after"));
    EXPECT_TRUE(isOk(got)) << got;

    // The port searches again for the next client that asks.
    client = std::make_unique<Client>(bundle.listenPort());
    ASSERT_TRUE(client->connect(serverApp(bundle))) << "no answer to a search";
    EXPECT_TRUE(client->hasDevice(keys[0]));
}

TEST_F(SerialBackEnd, KilledServerIsStartedAgainAndTheClientGetsItsDevicesBack)
{
    connectClient();
    client->startHeartbeat();
    ASSERT_TRUE(isOk(read(0, kRegister, 4)));

    server->kill();
    ASSERT_TRUE(serverbundle::ServerBundle::waitForExit(server));
    // The client notices the loss: a request fails instead of waiting, and the
    // heartbeat drops the connection with its devices.
    PackageBase *lost = readPackage(*packages, keys[0], kRegister, 4, 1000);
    (*client)->SendRequestReadData(static_cast<PackageRequestReadData *>(lost));
    ASSERT_TRUE(packages->waitFor(lost, kReplyMs));
    EXPECT_FALSE(isOk(packages->last(lost))) << packages->last(lost);
    ASSERT_TRUE(waitUntil([&] { return !client->hasDevice(keys[0]) && !client->hasDevice(keys[1]); }, kDiscoveryMs));

    const int before0 = identityReads(*devices[0]);
    server = startServer(bundle);
    ASSERT_TRUE(server);
    ASSERT_TRUE(waitUntil([&] { return identityReads(*devices[0]) > before0; }, kDiscoveryMs));

    // The client reconnects: finds the server again, logs in and asks for every device.
    ASSERT_TRUE((*client)->startServer(serverApp(bundle)));
    QString version;
    ASSERT_TRUE((*client)->Register(QString(), &version, QString()));
    ASSERT_TRUE(client->waitForDevices(keys));
    Completion back = read(0, kRegister, 4);
    EXPECT_TRUE(isOk(back)) << back;
    back = read(1, kRegister, 4);
    EXPECT_TRUE(isOk(back)) << back;
}

TEST_F(SerialBackEnd, ExitRequestOfTheClientStopsTheServerInOrderWithExitCodeZero)
{
    connectClient();
    ASSERT_TRUE(isOk(read(1, kRegister, 4)));
    EXPECT_TRUE((*client)->exitZelServer());
    ASSERT_TRUE(serverbundle::ServerBundle::waitForExit(server, 60000));
    EXPECT_EQ(server->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server->exitCode(), 0);
    const QString console = QString::fromUtf8(bundle.output(server));
    const int begin = console.indexOf(QStringLiteral("stopServer begin..."));
    EXPECT_GE(begin, 0);
    EXPECT_GT(console.indexOf(QStringLiteral("stopServer ok!"), begin), begin);
}

// A server that runs as a user (root may open a terminal another holds exclusively)
// and is killed or stopped in order while another process keeps its terminal open (the
// emulator does, as a bridge would): started again, it gets the port back within a
// discovery pass. A second server beside a live one is still refused the port.
TEST(SerialPortOfAUser, AServerStartedAgainAfterItsDeathGetsThePortBackAndASecondBesideItIsRefused)
{
    E2E_REQUIRE_ISOLATION();
    // Run as root, the test hands the servers to the unprivileged "nobody".
    const bool root = ::geteuid() == 0;
    const QString user = root ? QStringLiteral("65534:65534") : QString();
    serverbundle::ServerBundle bundle;
    ASSERT_TRUE(bundle.isValid());
    std::unique_ptr<EmulatedDevice> device = startSerialDevice(bundle, 0);
    ASSERT_TRUE(device) << "no pseudo-terminal";
    if (root) {
        ASSERT_EQ(::chown(device->ptyPath().c_str(), 65534, 65534), 0) << std::strerror(errno);
    }
    bundle.writeIni();
    QProcess *server = bundle.start(user);
    ASSERT_TRUE(bundle.waitForLog(QStringLiteral("startServer ok!"), 30000))
        << bundle.output(server).toStdString();
    ASSERT_TRUE(waitUntil([&] { return identityReads(*device) > 0; }, kDiscoveryMs))
        << bundle.output(server).toStdString();
    // The server really runs without root's rights.
    QFile status(QStringLiteral("/proc/%1/status").arg(server->processId()));
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    const QString uidLine = QString::fromLatin1(status.readAll()).section(QStringLiteral("Uid:"), 1).section('\n', 0, 0);
    EXPECT_NE(uidLine.simplified().section(' ', 0, 0), QStringLiteral("0")) << uidLine.toStdString();

    struct Death {
        const char *how;
        std::function<void(QProcess *)> end;
    };
    const Death deaths[] = {{"SIGKILL", [](QProcess *p) { p->kill(); }},
                            {"SIGTERM", [](QProcess *p) { p->terminate(); }}};
    for (const Death &death : deaths) {
        SCOPED_TRACE(death.how);
        death.end(server);
        ASSERT_TRUE(serverbundle::ServerBundle::waitForExit(server));
        const int before = identityReads(*device);
        QElapsedTimer clock;
        clock.start();
        server = bundle.start(user);
        ASSERT_TRUE(waitUntil([&] { return identityReads(*device) > before; }, kDiscoveryMs))
            << bundle.output(server).right(3000).toStdString();
        std::printf("after %s the restarted server had the device back in %lld ms\n", death.how,
                    static_cast<long long>(clock.elapsed()));
    }

    // A second program tree's server on the same terminal.
    serverbundle::ServerBundle other;
    ASSERT_TRUE(other.isValid());
    ASSERT_TRUE(QFile::link(QString::fromStdString(device->ptyPath()),
                            other.serialFolder() + QLatin1Char('/') + QString::fromStdString(serialName(0))));
    other.writeIni();
    QProcess *second = other.start(user);
    ASSERT_TRUE(other.waitForLog(QStringLiteral("is held by another program (lock:"), kDiscoveryMs))
        << other.output(second).right(3000).toStdString();
    EXPECT_TRUE(server->state() == QProcess::Running);
    EXPECT_FALSE(bundle.waitForLog(QStringLiteral("is held by another program"), 0));
    other.stopAll();
    bundle.stopAll();
}
