// Many devices and clients at once through the real server: every answer reaches its
// caller, carries what the device held at that point, and a client's answers from one
// device come in the order it asked.
#include "backend.h"

#include <QObject>

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <vector>

using namespace e2e;
using devemu::EmulatedDevice;
using devemu::RegisterSpace;

namespace {

constexpr int kDevices = 4;
constexpr int kDiscoveryMs = 30000;
constexpr int kReplyMs = 60000;
constexpr quint32 kArea = 0x13000200;
constexpr int kLength = 16;

// The order in which the packages of one client completed, on the threads that emit.
class CompletionOrder
{
public:
    void watch(PackageBase *package)
    {
        QObject::connect(
            package, &PackageBase::CompleteRequestEvent, package,
            [this](void *, PackageBase *p) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_order.push_back(p);
            },
            Qt::DirectConnection);
    }
    std::vector<const PackageBase *> order() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_order;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<const PackageBase *> m_order;
};

// What one client asked of one device, in order: a write of pattern n, then a read that
// must answer it, for each round.
struct Step
{
    bool write = false;
    QByteArray data; // written, or expected back
    QString tag;     // for a client process
    PackageBase *package = nullptr;
};

class ManyClients : public ::testing::Test
{
protected:
    void SetUp() override
    {
        E2E_REQUIRE_ISOLATION();
        ASSERT_TRUE(bundle.isValid());
        for (int i = 0; i < kDevices; ++i) {
            devices.push_back(startSerialDevice(bundle, i));
            ASSERT_TRUE(devices.back()) << "no pseudo-terminal";
            keys << deviceKey(identity(i));
        }
        const std::string failed = startServerAndClient(bundle, keys, kDiscoveryMs, server, client);
        ASSERT_TRUE(failed.empty()) << failed;
    }

    void TearDown() override
    {
        others.clear();
        client.reset();
        packages.reset();
        bundle.stopAll();
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
    }

    serverbundle::ServerBundle bundle;
    std::vector<std::unique_ptr<EmulatedDevice>> devices;
    QStringList keys;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    std::unique_ptr<Packages> packages = std::make_unique<Packages>();
    std::vector<std::unique_ptr<ClientProcess>> others;
};

// Three clients (this process and two of their own) write and read back areas of their
// own on four devices, all in flight together: each read answers the write its client
// sent just before it to that device, and each client gets its answers from a device in
// the order it asked, none lost, none twice.
TEST_F(ManyClients, EveryAnswerReachesItsClientInTheOrderItAskedWithWhatTheDeviceHeld)
{
    constexpr int kOthers = 2;
    constexpr int kRounds = 40;
    for (int c = 0; c < kOthers; ++c) {
        others.push_back(std::make_unique<ClientProcess>(bundle.listenPort()));
        ASSERT_TRUE(others.back()->connect(serverApp(bundle))) << "client process " << c;
    }
    const auto areaOf = [](int c) { return kArea + quint32(0x100 * c); };
    const auto patternOf = [](int c, int d, int round) { return pattern(kLength, 1000 * c + 100 * d + round); };

    CompletionOrder order;
    // steps[client][device]: client 0 is this process.
    std::vector<std::vector<std::vector<Step>>> steps(kOthers + 1, std::vector<std::vector<Step>>(kDevices));
    for (int round = 0; round < kRounds; ++round) {
        for (int d = 0; d < kDevices; ++d) {
            for (int c = 0; c <= kOthers; ++c) {
                const QByteArray data = patternOf(c, d, round);
                for (const bool write : {true, false}) {
                    Step step{write, data, QStringLiteral("c%1d%2r%3%4").arg(c).arg(d).arg(round).arg(write ? 'w' : 'r')};
                    if (c == 0) {
                        step.package = write ? writePackage(*packages, keys[d], areaOf(c), data, kReplyMs)
                                             : readPackage(*packages, keys[d], areaOf(c), kLength, kReplyMs);
                        order.watch(step.package);
                        const bool sent =
                            write ? (*client)->SendRequestWriteData(static_cast<PackageRequestWriteData *>(step.package))
                                  : (*client)->SendRequestReadData(static_cast<PackageRequestReadData *>(step.package));
                        ASSERT_TRUE(sent) << step.tag.toStdString();
                    } else if (write) {
                        others[std::size_t(c - 1)]->write(step.tag, keys[d], areaOf(c), data, kReplyMs);
                    } else {
                        others[std::size_t(c - 1)]->read(step.tag, keys[d], areaOf(c), kLength, kReplyMs);
                    }
                    steps[std::size_t(c)][std::size_t(d)].push_back(step);
                }
            }
        }
    }

    // Every answer, one by one.
    for (int c = 0; c <= kOthers; ++c) {
        for (int d = 0; d < kDevices; ++d) {
            for (const Step &step : steps[std::size_t(c)][std::size_t(d)]) {
                Completion got;
                if (c == 0) {
                    ASSERT_TRUE(packages->waitFor(step.package, kReplyMs)) << "the answer to " << step.tag.toStdString();
                    EXPECT_EQ(packages->completions(step.package), 1) << step.tag.toStdString();
                    got = packages->last(step.package);
                } else {
                    got = others[std::size_t(c - 1)]->waitDone(step.tag, kReplyMs);
                }
                EXPECT_TRUE(isOk(got)) << step.tag.toStdString() << " " << got;
                if (!step.write) {
                    EXPECT_EQ(got.data, step.data) << step.tag.toStdString();
                }
            }
        }
    }

    // Per client and device, in the order asked.
    const std::vector<const PackageBase *> mine = order.order();
    EXPECT_EQ(mine.size(), std::size_t(kRounds * kDevices * 2));
    for (int d = 0; d < kDevices; ++d) {
        std::vector<const PackageBase *> asked;
        for (const Step &step : steps[0][std::size_t(d)])
            asked.push_back(step.package);
        std::vector<const PackageBase *> answered;
        for (const PackageBase *p : mine) {
            if (p->getDeviceKey() == keys[d])
                answered.push_back(p);
        }
        EXPECT_EQ(answered, asked) << "this process's answers from device " << d;
    }
    for (int c = 1; c <= kOthers; ++c) {
        const QStringList lines = others[std::size_t(c - 1)]->doneLines();
        EXPECT_EQ(lines.size(), kRounds * kDevices * 2) << "client process " << c;
        for (int d = 0; d < kDevices; ++d) {
            QStringList asked;
            for (const Step &step : steps[std::size_t(c)][std::size_t(d)])
                asked << step.tag;
            const QString prefix = QStringLiteral("c%1d%2r").arg(c).arg(d);
            QStringList answered;
            for (const QString &line : lines) {
                const QString tag = line.section(' ', 0, 0);
                if (tag.startsWith(prefix))
                    answered << tag;
            }
            EXPECT_EQ(answered, asked) << "client process " << c << ", device " << d;
        }
    }
}

} // namespace
