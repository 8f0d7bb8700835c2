// Holds on a device (exclusive use, special mode) by one client, seen by the other
// clients and by the server's device heartbeat: the real server with its heartbeat on,
// two emulated devices on pseudo-terminals, a relay client in this process and one in a
// process of its own.
#include "backend.h"

#include "equipmentinfo.h"
#include "specialpackagerequest.h"

#include <QThread>

#include <gtest/gtest.h>

using namespace e2e;
using devemu::EmulatedDevice;
using devemu::Fault;

namespace {

constexpr quint32 kRegister = 0x13000100;
constexpr int kDiscoveryMs = 30000;
constexpr int kReplyMs = 15000;
// A silent device the server does not hold is given up within a few heartbeat cycles
// (one check of 4.5 s after 3 s of silence); this leaves a loaded machine room.
constexpr int kGivenUpMs = 45000;

enum class Hold { Exclusive, Special };

const char *nameOf(Hold hold)
{
    return hold == Hold::Exclusive ? "exclusive" : "special";
}

class DeviceHolds : public ::testing::Test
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
        const std::string failed = startServerAndClient(
            bundle, keys, kDiscoveryMs, server, client,
            {{QStringLiteral("LocalDeviceHeartBeatCFG/IsConnectCheckAliveOn"), QStringLiteral("true")},
             {QStringLiteral("LocalDeviceHeartBeatCFG/TryCheckConnectCount"), QStringLiteral("1")},
             {QStringLiteral("LocalDeviceHeartBeatCFG/OnLineCheckInterval"), QStringLiteral("1000")}});
        ASSERT_EQ(failed, "");
        other = std::make_unique<ClientProcess>(bundle.listenPort());
        ASSERT_TRUE(other->connect(serverApp(bundle)));
        for (int i = 0; i < 2; ++i) {
            EquipmentInfo entry;
            ASSERT_TRUE((*client)->equipmentTableValue(keys[i], entry));
            ports << entry.getLinkPortDesc();
        }
    }

    void TearDown() override
    {
        other.reset();
        client.reset();
        packages.reset();
        bundle.stopAll();
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
    }

    Completion read(int device)
    {
        PackageBase *package = readPackage(*packages, keys[device], kRegister, 4);
        EXPECT_TRUE((*client)->SendRequestReadData(static_cast<PackageRequestReadData *>(package)));
        EXPECT_TRUE(packages->waitFor(package, kReplyMs));
        return packages->last(package);
    }

    Completion otherRead(int device)
    {
        const QString tag = nextTag();
        other->read(tag, keys[device], kRegister, 4);
        return other->waitDone(tag);
    }

    // This process's client takes device `device` in the way given.
    void hold(Hold how, int device)
    {
        if (how == Hold::Exclusive) {
            std::atomic<int> answers{0};
            std::atomic<bool> refused{true};
            const QMetaObject::Connection watch = QObject::connect(
                client->get(), &IZelServerBaseProxy::signal_makeDeviceExclusive, client->get(),
                [&](void *, bool flag) {
                    refused = flag;
                    ++answers;
                },
                Qt::DirectConnection);
            bool take = true;
            ASSERT_TRUE((*client)->makeDeviceExclusive(keys[device], 3000, take));
            const bool answered = waitUntil([&] { return answers > 0; }, kReplyMs);
            QObject::disconnect(watch);
            ASSERT_TRUE(answered);
            ASSERT_FALSE(refused);
        } else {
            // Without an end time-out: the mode holds until its holder ends it, however long
            // the checks after it take on a loaded machine (a 60-s one could end within them).
            auto *special = packages->adopt(new SpecialPackageRequest(1, 0, keys[device]));
            int result = 0;
            ASSERT_TRUE((*client)->SendStartRequestSpecialPacke(special, &result));
            ASSERT_TRUE(packages->waitFor(special, kReplyMs));
            ASSERT_TRUE(isOk(packages->last(special))) << packages->last(special);
        }
        ASSERT_FALSE(isOk(otherRead(device))) << "the hold keeps the other client out";
    }

    // A special start or end of this process's client for device `device`.
    Completion special(bool start, int device, quint16 endTimeoutMs = 60000)
    {
        auto *package = packages->adopt(new SpecialPackageRequest(1, endTimeoutMs, keys[device]));
        int result = 0;
        const bool sent = start ? (*client)->SendStartRequestSpecialPacke(package, &result)
                                : (*client)->SendEndRequestSpecialPacke(package, &result);
        EXPECT_TRUE(sent);
        EXPECT_TRUE(packages->waitFor(package, kReplyMs)) << "no answer to the special " << (start ? "start" : "end");
        return packages->last(package);
    }

    // The other client takes the device in the way given, from its own process.
    void otherHolds(Hold how, int device)
    {
        if (how == Hold::Exclusive) {
            ASSERT_TRUE(other->exclusive(nextTag(), keys[device], true));
        } else {
            const QString tag = nextTag();
            other->special(tag, true, keys[device]);
            const Completion done = other->waitDone(tag);
            ASSERT_TRUE(isOk(done)) << done;
        }
        ASSERT_FALSE(isOk(read(device))) << "the hold keeps this client out";
    }

    // Heartbeat checks the server logged for the device's port, from `from` on.
    int checksOf(int device, int from) const
    {
        const QString console = QString::fromUtf8(bundle.output(server)).mid(from);
        return console.count(QStringLiteral("checkDeiviceConnect portname:") + ports[device] + QLatin1Char(' '));
    }
    int consoleSize() const { return bundle.output(server).size(); }

    QString nextTag() { return QString::number(++m_tags); }

    serverbundle::ServerBundle bundle;
    std::vector<std::unique_ptr<EmulatedDevice>> devices;
    QStringList keys;
    QStringList ports;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    std::unique_ptr<ClientProcess> other;
    std::unique_ptr<Packages> packages = std::make_unique<Packages>();
    int m_tags = 0;
};

// How the holder leaves the server.
enum class Leave { Logout, Close, Reset };

struct LeaveCase
{
    Hold hold;
    Leave leave;
    const char *name;
};

class HolderLeaves : public DeviceHolds, public ::testing::WithParamInterface<LeaveCase>
{
};

} // namespace

// A hold switches the device's heartbeat off; when the holder goes (logout, a close that
// logs out, or a connection reset with no logout) its hold goes and the heartbeat comes
// back: the device that then goes silent is given up, as one nobody held is.
TEST_P(HolderLeaves, AndTheHeartbeatOfItsDeviceComesBack)
{
    const LeaveCase &row = GetParam();
    otherHolds(row.hold, 0);
    switch (row.leave) {
    case Leave::Logout:
        ASSERT_TRUE(other->logout());
        break;
    case Leave::Close:
        other->close();
        break;
    case Leave::Reset:
        other->kill();
        break;
    }
    ASSERT_TRUE(waitUntil([&] { return isOk(read(0)); }, kReplyMs)) << "the hold ended with its client";

    devices[0]->injectFault(EmulatedDevice::kEveryFrame, Fault::silence());
    EXPECT_TRUE(waitUntil([&] { return !client->hasDevice(keys[0]); }, kGivenUpMs))
        << "the silent device was kept: " << checksOf(0, 0) << " checks of it";
    EXPECT_TRUE(client->hasDevice(keys[1]));
}

INSTANTIATE_TEST_SUITE_P(Holds, HolderLeaves,
                         ::testing::Values(LeaveCase{Hold::Exclusive, Leave::Logout, "ExclusiveLogout"},
                                           LeaveCase{Hold::Exclusive, Leave::Close, "ExclusiveClose"},
                                           LeaveCase{Hold::Exclusive, Leave::Reset, "ExclusiveReset"},
                                           LeaveCase{Hold::Special, Leave::Logout, "SpecialLogout"},
                                           LeaveCase{Hold::Special, Leave::Close, "SpecialClose"},
                                           LeaveCase{Hold::Special, Leave::Reset, "SpecialReset"}),
                         [](const ::testing::TestParamInfo<LeaveCase> &info) { return info.param.name; });

namespace {

// What a client that holds nothing tries on a device another client holds.
enum class Attempt { ExclusiveRelease, ExclusiveTake, SpecialEnd, SpecialStart };

struct AttemptCase
{
    Hold hold;
    Attempt attempt;
    const char *name;
};

class OtherClientTries : public DeviceHolds, public ::testing::WithParamInterface<AttemptCase>
{
};

} // namespace

// Only the holder ends its hold: another client's release, end, or a hold of its own is
// refused and changes nothing. The held device stays held and unchecked while it is
// silent, past the time in which the same silence gives up the device nobody holds.
TEST_P(OtherClientTries, OnAHeldDeviceAndIsRefusedAndTheHoldStays)
{
    const AttemptCase &row = GetParam();
    SCOPED_TRACE(nameOf(row.hold));
    hold(row.hold, 0);
    const QString tag = nextTag();
    switch (row.attempt) {
    case Attempt::ExclusiveRelease:
        EXPECT_FALSE(other->exclusive(tag, keys[0], false));
        break;
    case Attempt::ExclusiveTake:
        EXPECT_FALSE(other->exclusive(tag, keys[0], true));
        break;
    case Attempt::SpecialEnd:
    case Attempt::SpecialStart: {
        other->special(tag, row.attempt == Attempt::SpecialStart, keys[0]);
        const Completion done = other->waitDone(tag);
        EXPECT_NE(done.comm, -1) << "no answer";
        EXPECT_FALSE(isOk(done)) << done;
        break;
    }
    }
    EXPECT_FALSE(isOk(otherRead(0))) << "the hold still keeps the other client out";
    EXPECT_TRUE(isOk(read(0))) << "the holder is still served";

    const int from = consoleSize();
    devices[0]->injectFault(EmulatedDevice::kEveryFrame, Fault::silence());
    // Device 1 falls silent after device 0 and after a reply of its own: were device 0
    // checked, its checks would come first and give it up first.
    ASSERT_TRUE(isOk(read(1)));
    devices[1]->injectFault(EmulatedDevice::kEveryFrame, Fault::silence());
    // Seen in the other client's table: a client in special mode is sent no device lists.
    QStringList listed;
    ASSERT_TRUE(waitUntil([&] { return !(listed = other->devices()).contains(keys[1]); }, kGivenUpMs))
        << "the device nobody holds was not given up";
    EXPECT_TRUE(listed.contains(keys[0])) << "the held device was given up; the other client lists ["
                                          << listed.join(',').toStdString() << "], this one "
                                          << (client->hasDevice(keys[0]) ? "still" : "no longer") << " lists it";
    EXPECT_EQ(checksOf(0, from), 0) << "the held device was checked";
}

INSTANTIATE_TEST_SUITE_P(
    Holds, OtherClientTries,
    ::testing::Values(AttemptCase{Hold::Exclusive, Attempt::ExclusiveRelease, "ExclusiveReleasedByAnother"},
                      AttemptCase{Hold::Exclusive, Attempt::SpecialStart, "ExclusiveAndAnotherStartsSpecialMode"},
                      AttemptCase{Hold::Special, Attempt::SpecialEnd, "SpecialModeEndedByAnother"},
                      AttemptCase{Hold::Special, Attempt::ExclusiveTake, "SpecialModeAndAnotherTakesItExclusively"}),
    [](const ::testing::TestParamInfo<AttemptCase> &info) { return info.param.name; });

// One client in special mode on both devices holds both: the other client is kept off
// each, and ending the mode on one device gives back that device only.
TEST_F(DeviceHolds, SpecialModeOnTwoDevicesHoldsEachUntilItsOwnEnd)
{
    ASSERT_TRUE(isOk(special(true, 1)));
    ASSERT_TRUE(isOk(special(true, 0)));
    EXPECT_FALSE(isOk(otherRead(0))) << "the first device's mode was forgotten";
    EXPECT_FALSE(isOk(otherRead(1)));
    EXPECT_FALSE(other->exclusive(nextTag(), keys[0], true)) << "taken from under the holder's mode";
    EXPECT_TRUE(isOk(read(0))) << "the holder is refused on its own device";

    ASSERT_TRUE(isOk(special(false, 1)));
    EXPECT_TRUE(isOk(otherRead(1))) << "the ended mode still holds its device";
    EXPECT_FALSE(isOk(otherRead(0))) << "ending one mode ended the other";
    EXPECT_FALSE(other->exclusive(nextTag(), keys[0], true));
    ASSERT_TRUE(isOk(special(false, 0)));
    EXPECT_TRUE(isOk(otherRead(0))) << "a mode nobody records still holds the device";
}

// A special mode with no end time-out (a firmware load's time-out that a 16-bit field
// turns into 0) lasts until its holder ends it; one with a short end time-out ends by
// itself every time, with nothing left holding the device.
TEST_F(DeviceHolds, ASpecialModeWithoutEndTimeOutLastsUntilItsEndAndAShortOneEndsWholly)
{
    ASSERT_TRUE(isOk(special(true, 0, 0)));
    QThread::msleep(1500);
    EXPECT_FALSE(isOk(otherRead(0))) << "the mode without end time-out ended by itself";
    EXPECT_TRUE(isOk(read(0)));
    ASSERT_TRUE(isOk(special(false, 0)));
    EXPECT_TRUE(isOk(otherRead(0)));

    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(isOk(special(true, 0, 1)));
        ASSERT_TRUE(waitUntil([&] { return isOk(otherRead(0)); }, kReplyMs))
            << "the device stays held after its mode ended";
    }
}
