// The registry's reception of the device manager's lists, as one scenario table.
#include "statemodelfixture.h"

#include <resultmodel.h>

#include <QSignalSpy>

using namespace StateModel;
using namespace StateModelTest;

namespace {

// The scenario test describes this model at version 2.0. The find test uses it undescribed,
// because it only calls a static comparison.
const int kModel = 0x620C;

// One step of a scenario.
struct Step
{
    // The kind picks the call the scenario loop makes. It stays the first member, since
    // Step{Step::Reconnect} fills members by position and leaves list and hidden at their
    // defaults.
    enum Kind { Publish, RefreshDone, Reconnect, ArmWithoutReset } kind;
    QList<STDevBaseInfo> list = {};
    int hidden = 0; // devices the server lists that the language filter drops
};

// State the registry is brought into before the event recorders are connected, so signals raised
// by that setup do not show up in a row's events.
enum class Start { Empty, Virtual, RealOnline };

struct Scenario
{
    const char *name;
    Start start;
    QList<Step> steps;
    // "found:<ports>" for signal_notifyFindNewDevices, "status:+<port>,-<port>" for
    // signal_deviceConnectStatusChanged, "refreshed" for a completed refresh.
    QStringList events;
    // "<port>:on|off" for every registered device, in key order.
    QStringList registry;
};

// Joins the port names with commas, each behind the prefix, so A and B with "+" give
// "+dev-A,+dev-B". An empty list gives an empty string, which is why an announcement without
// devices is recorded as a bare "found:".
QString ports(const QList<DeviceBaseInfo> &devices, const char *prefix = "")
{
    QStringList out;
    for (const DeviceBaseInfo &d : devices)
        out.append(QLatin1String(prefix) + d.getCommPortName());
    return out.join(QLatin1Char(','));
}

// Only builds the step; the list goes out when the scenario loop reaches it.
Step publish(QList<STDevBaseInfo> list, int hidden = 0)
{
    return Step{Step::Publish, list, hidden};
}

const STDevBaseInfo A = entry(kModel, QStringLiteral("dev-A"));
const STDevBaseInfo B = entry(kModel, QStringLiteral("dev-B"));
// Port name under which the placeholder device is expected to be held; the rows expect it to be
// offline.
const QString V = QStringLiteral("USB.Port.1Hub.20");

// hidden stays 0 in these steps, so each one stands for a server that lists nothing at all, unlike
// publish({}, 1).
QList<Step> emptyLists(int n)
{
    QList<Step> steps;
    for (int i = 0; i < n; ++i)
        steps.append(publish({}));
    return steps;
}

} // namespace

TEST(DeviceRegistry, DeviceListReception)
{
    // In the rows with seven empty lists, each of the seven gives a bare "found:". The eighth list
    // is only compared, so dev-A gives "status:+dev-A" while V stays registered, and a ninth list
    // rebuilds the registry to dev-B. In the offline row four lists give three events: dev-B is
    // reported missing twice and back once, and the unchanged fourth list is silent.
    const Scenario scenarios[] = {
        {"virtual held, empty list", Start::Virtual, {publish({})}, {"found:"}, {V + ":off"}},
        {"virtual held, list replaces them", Start::Virtual, {publish({A, B})}, {"found:dev-A,dev-B"},
         {"dev-A:on", "dev-B:on"}},
        {"refresh armed, list rebuilds", Start::RealOnline, {Step{Step::Reconnect}, publish({B})}, {"found:dev-B"},
         {"dev-B:on"}},
        {"refresh armed, empty list keeps devices", Start::RealOnline, {Step{Step::Reconnect}, publish({})},
         {"found:"}, {"dev-A:on", "dev-B:on"}},
        {"list during a running refresh is announced when it ends",
         Start::Empty,
         {Step{Step::Reconnect}, publish({A}), Step{Step::ArmWithoutReset}, publish({A, B}), Step{Step::RefreshDone}},
         {"found:dev-A", "found:", "refreshed", "found:dev-A,dev-B"},
         {"dev-A:on", "dev-B:on"}},
        {"offline repeats, online once, unchanged silent",
         Start::RealOnline,
         {publish({A}), publish({A}), publish({A, B}), publish({A, B})},
         {"status:-dev-B", "status:-dev-B", "status:+dev-B"},
         {"dev-A:on", "dev-B:on"}},
        {"device not registered is reported online", Start::RealOnline,
         {publish({A, B, entry(kModel, QStringLiteral("dev-C"))})}, {"status:+dev-C"}, {"dev-A:on", "dev-B:on"}},
        {"seven empty lists, then the list is only compared", Start::Virtual,
         emptyLists(7) + QList<Step>{publish({A})},
         {"found:", "found:", "found:", "found:", "found:", "found:", "found:", "status:+dev-A"}, {V + ":off"}},
        {"after the compared list, the next list rebuilds", Start::Virtual,
         emptyLists(7) + QList<Step>{publish({A}), publish({B})},
         {"found:", "found:", "found:", "found:", "found:", "found:", "found:", "status:+dev-A", "found:dev-B"},
         {"dev-B:on"}},
        // The placeholders end when the server lists a device, also one the interface
        // language hides; nothing takes their place.
        {"virtual held, only devices of another language listed", Start::Virtual, {publish({}, 1)},
         {"found:", "refreshed"}, {}},
        {"refresh armed, only devices of another language keep the devices", Start::RealOnline,
         {Step{Step::Reconnect}, publish({}, 1)}, {"found:"}, {"dev-A:on", "dev-B:on"}},
        {"seven empty lists, then one of another language is only compared", Start::Virtual,
         emptyLists(7) + QList<Step>{publish({}, 1)},
         {"found:", "found:", "found:", "found:", "found:", "found:", "found:"}, {V + ":off"}},
    };

    for (const Scenario &s : scenarios) {
        SCOPED_TRACE(s.name);
        // The registry and the result model are shared instances, so each row resets the models
        // first; otherwise devices and refresh state could carry over from the row before.
        resetModels({Capability{QStringLiteral("2.0"), kModel, QStringLiteral("WF900"), 2, {}}});
        DeviceBookModel *registry = DeviceBookModel::getInstance();
        FakeDeviceManager manager;
        registry->setDeviceManagerLink(&manager);
        // The manager link has to be set before this call, which returns false without one.
        ASSERT_TRUE(registry->initServer());

        if (s.start == Start::Virtual) {
            registry->createVirtualDevice(QStringLiteral("en"));
            ASSERT_TRUE(registry->getDeviceType());
        } else if (s.start == Start::RealOnline) {
            manager.publish({A, B});
            // Ends the refresh that took in A and B, so the next list is compared with them and
            // gives status events. A row that wants a rebuild instead adds a Reconnect step.
            ResultModel::getInstance()->on_notifyRefreshResult(true);
        } else {
            manager.publish({});
        }

        QStringList events;
        // Context object of the three connections below. It is declared after events and so
        // destroyed before it, which disconnects the lambdas while the list they capture by
        // reference still exists. The senders outlive the row, so without it the connections would
        // too.
        QObject guard;
        QObject::connect(registry, &DeviceBookModel::signal_notifyFindNewDevices, &guard,
                         [&](QList<DeviceBaseInfo> list) { events.append("found:" + ports(list)); });
        // One emission carries both lists and becomes one event, online ports first, as in
        // "status:+dev-C,-dev-B". An empty side adds no part.
        QObject::connect(registry, &DeviceBookModel::signal_deviceConnectStatusChanged, &guard,
                         [&](QList<DeviceBaseInfo> &online, QList<DeviceBaseInfo> &offline) {
                             QStringList parts;
                             if (!online.isEmpty())
                                 parts.append(ports(online, "+"));
                             if (!offline.isEmpty())
                                 parts.append(ports(offline, "-"));
                             events.append("status:" + parts.join(QLatin1Char(',')));
                         });
        QObject::connect(ResultModel::getInstance(), &ResultModel::signal_refreshAllDeviceCompleted, &guard,
                         [&](bool) { events.append(QStringLiteral("refreshed")); });

        for (const Step &step : s.steps) {
            switch (step.kind) {
            case Step::Publish:
                // The second argument is the total the server lists. publish({}, 1) sends no
                // entries with a total of 1, which lets the registry tell an empty server from one
                // whose devices are all filtered out.
                manager.publish(step.list, step.list.size() + step.hidden);
                break;
            case Step::RefreshDone:
                ResultModel::getInstance()->on_notifyRefreshResult(true);
                break;
            case Step::Reconnect:
                registry->reconnectDevice();
                break;
            case Step::ArmWithoutReset:
                registry->initServerNoConnected();
                break;
            }
        }

        // Order and repeats count here, so a doubled or late announcement fails the row.
        EXPECT_EQ(events, s.events);
        QStringList held;
        for (const DeviceBaseInfo &d : registry->getAllDeviceBaseList())
            held.append(d.getCommPortName() + (d.getIsOnlineState() ? ":on" : ":off"));
        EXPECT_EQ(held, s.registry);
        // Ends a refresh the steps may have left running. An event recorded now comes after the
        // comparison and does no harm.
        ResultModel::getInstance()->on_notifyRefreshResult(true);
        // The manager is destroyed at the end of this pass while the registry lives on, so the
        // link must be taken back first.
        registry->setDeviceManagerLink(nullptr);
    }
}

TEST(DeviceRegistry, ConversionTakesTheLowestDescribedVersion)
{
    // Version 2.0 stands before 1.1, so taking the first match instead of the lowest would give
    // "ZW38-new" and fail. Neither entry describes 0x7777.
    resetModels({Capability{QStringLiteral("2.0"), 0x6204, QStringLiteral("ZW38-new"), 2, {}},
                 Capability{QStringLiteral("1.1"), 0x6204, QStringLiteral("ZW38-old"), 2, {}}});
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    FakeDeviceManager manager;
    registry->setDeviceManagerLink(&manager);
    ASSERT_TRUE(registry->initServer());
    manager.publish({entry(0x6204, QStringLiteral("dev-A")), entry(0x7777, QStringLiteral("dev-X"))});
    const QList<DeviceBaseInfo> held = registry->getAllDeviceBaseList();
    ASSERT_EQ(held.size(), 2);
    EXPECT_EQ(held.at(0).getDeviceName(), QStringLiteral("ZW38-old"));
    EXPECT_DOUBLE_EQ(held.at(0).getProtolVersion(), 1.1);
    // A model nothing describes is still held after the list, with an empty name and version 0.0.
    EXPECT_EQ(held.at(1).getDeviceName(), QString());
    EXPECT_DOUBLE_EQ(held.at(1).getProtolVersion(), 0.0);
    // The real version re-keys the device; an undescribed one removes it.
    DeviceBaseInfo first = held.at(0);
    // The call writes the new version into first, which is then the new key, while held keeps the
    // copies made under the old keys.
    registry->updateDeviceProtocolVersion(first, 2.0);
    EXPECT_DOUBLE_EQ(first.getProtolVersion(), 2.0);
    EXPECT_TRUE(registry->contains(first));
    EXPECT_NE(DeviceControlDataModel::getInstance()->findDeviceControlData(first), nullptr);
    EXPECT_EQ(registry->getPresetLimit(first), 16);
    DeviceBaseInfo other = held.at(1);
    registry->updateDeviceProtocolVersion(other, 2.0);
    EXPECT_FALSE(registry->contains(held.at(1)));
    ResultModel::getInstance()->on_notifyRefreshResult(true);
    registry->setDeviceManagerLink(nullptr);
}

// The version read re-keys a grouped device without leaving it or its records under the
// listed key; a version nothing describes leaves the device out, named, and a compared list
// that still holds it does not report it as a new device again. The next rebuild forgets it.
TEST(DeviceRegistry, ReKeyingLeavesNothingUnderTheListedKeyAndAnUnknownVersionIsNamed)
{
    resetModels({Capability{QStringLiteral("2.0"), 0x6204, QStringLiteral("ZW38-new"), 2, {}},
                 Capability{QStringLiteral("1.1"), 0x6204, QStringLiteral("ZW38-old"), 2, {}}});
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    FakeDeviceManager manager;
    registry->setDeviceManagerLink(&manager);
    ASSERT_TRUE(registry->initServer());
    const QList<STDevBaseInfo> listed{entry(0x6204, QStringLiteral("dev-A")), entry(0x6204, QStringLiteral("dev-B"))};
    manager.publish(listed);
    QList<DeviceBaseInfo> held = registry->getAllDeviceBaseList();
    ASSERT_EQ(held.size(), 2);
    for (const DeviceBaseInfo &d : held) {
        // Gives each device a group and a control record under its listed key, so that the
        // re-keying has something to move.
        registry->addDeviceData(d);
        DeviceControlDataModel::getInstance()->init(d);
    }
    QSignalSpy told(registry, &DeviceBookModel::signal_unknownVersionDevicesChanged);

    DeviceBaseInfo first = held.at(0);
    // Copy of the old key, taken before the call below changes first.
    const DeviceBaseInfo listedKey = first;
    registry->updateDeviceProtocolVersion(first, 2.0);
    EXPECT_FALSE(registry->getDeviceBaseKeyDeviceDataInfo().contains(listedKey));
    ASSERT_TRUE(registry->getDeviceBaseKeyDeviceDataInfo().contains(first));
    // The device is a key in two places, in the registry's group map and in the group's own device
    // data, and both must move to the new version.
    EXPECT_TRUE(registry->getDeviceBaseKeyDeviceDataInfo().value(first)->getDeviceData().contains(first));
    EXPECT_FALSE(registry->getDeviceBaseKeyDeviceDataInfo().value(first)->getDeviceData().contains(listedKey));
    EXPECT_EQ(DeviceControlDataModel::getInstance()->findDeviceControlData(listedKey), nullptr);
    EXPECT_NE(DeviceControlDataModel::getInstance()->findDeviceControlData(first), nullptr);
    EXPECT_EQ(told.count(), 0);

    DeviceBaseInfo second = held.at(1);
    // 2.5 matches neither 1.1 nor 2.0, so the device is taken out and noted together with the
    // version that was read.
    registry->updateDeviceProtocolVersion(second, 2.5);
    EXPECT_FALSE(registry->contains(held.at(1)));
    EXPECT_FALSE(registry->getDeviceBaseKeyDeviceDataInfo().contains(held.at(1)));
    EXPECT_EQ(DeviceControlDataModel::getInstance()->findDeviceControlData(held.at(1)), nullptr);
    ASSERT_EQ(registry->unknownVersionDevices().size(), 1);
    EXPECT_EQ(registry->unknownVersionDevices().first().first.getCommPortName(), QStringLiteral("dev-B"));
    EXPECT_DOUBLE_EQ(registry->unknownVersionDevices().first().second, 2.5);
    EXPECT_EQ(told.count(), 1);

    QSignalSpy changes(registry, &DeviceBookModel::signal_deviceConnectStatusChanged);
    // The refresh has to end first, or the list would rebuild the registry instead of being
    // compared with it. The list still names dev-B, which the registry no longer holds.
    ResultModel::getInstance()->on_notifyRefreshResult(true);
    manager.publish(listed);
    EXPECT_EQ(changes.count(), 0) << "the left-out device was reported as a new one";
    EXPECT_EQ(registry->unknownVersionDevices().size(), 1);

    // Arms a rebuild, so the next list brings both devices back and empties the list of unknown
    // versions.
    ASSERT_TRUE(registry->reconnectDevice());
    manager.publish(listed);
    EXPECT_TRUE(registry->unknownVersionDevices().isEmpty());
    EXPECT_EQ(registry->getAllDeviceBaseList().size(), 2);
    ResultModel::getInstance()->on_notifyRefreshResult(true);
    registry->setDeviceManagerLink(nullptr);
}

TEST(DeviceRegistry, FindDeviceComparesModelPortAndConnectId)
{
    QList<DeviceBaseInfo> list{device(kModel, QStringLiteral("P"), 0)};
    EXPECT_FALSE(DeviceBookModel::bFindDevice(list, device(kModel, QStringLiteral("P"), 1)));
    // Differs from the listed device in the fourth argument and the link description, neither of
    // which takes part in the match.
    DeviceBaseInfo otherLink = device(kModel, QStringLiteral("P"), 0, 3.0);
    otherLink.setLinkPortDescName(QStringLiteral("elsewhere"));
    EXPECT_TRUE(DeviceBookModel::bFindDevice(list, otherLink));
}

TEST(DeviceRegistry, WithoutDeviceManagerNothingStarts)
{
    resetModels();
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    EXPECT_FALSE(registry->initServer());
    EXPECT_FALSE(registry->connectDevice());
    // Both getters return -1 and must leave the caller's device as it was, which the port name
    // "kept" shows.
    DeviceBaseInfo out = device(1, QStringLiteral("kept"));
    EXPECT_EQ(registry->getFristDeviceBaseInfo(out), -1);
    EXPECT_EQ(registry->getDeviceBaseInfo(out), -1);
    EXPECT_EQ(out.getCommPortName(), QStringLiteral("kept"));
}
