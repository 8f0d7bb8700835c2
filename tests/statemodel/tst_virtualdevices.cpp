// Every offline device model's input table, and offline devices working without any
// connection.
#include "statemodelfixture.h"

#include <virtualdevices.h>

#include <QCoreApplication>

#include <functional>
#include <memory>

using namespace StateModel;
using namespace VIRTUAL_DEVICE;
using namespace StateModelTest;

namespace {

// One row per device class: how to build it and the inputs it must list, in order.
struct TableCase
{
    const char *name;
    // A factory instead of an object, so the table can be written down without building a device
    // for every row at once. The caller owns what it returns.
    std::function<VirtualDeviceBase *()> make;
    // "type group name" per entry, from the input tables.
    QStringList entries;
};

// Returns a function that builds a T, not the T itself. Every class gets the same version and
// model number, so differences between the tables come from the class alone.
template <typename T>
std::function<VirtualDeviceBase *()> make()
{
    // The new object is handed out as a pointer to the base class and later deleted through it,
    // which needs a virtual destructor in VirtualDeviceBase.
    return [] { return new T(2.0, 0x1234); };
}

// Shared by WF300, WF500, BQF500 and BQF300. In "17 4 OPT1-05" the type is 17, the group is 4, and
// the name ends in the group number plus one, in two digits.
const QStringList kWf300Table = {"1 0 HDMI-01", "1 1 HDMI-02", "0 2 DVI-03", "3 3 SDI-04",
                                 "17 4 OPT1-05", "17 5 OPT1-06", "14 6 MOSAIC-07"};
// Shared by W2270 and WB21, so a change to either class that alters its inputs needs a table of
// its own here.
const QStringList kW2270Table = {"6 0 HDMI1.4-01", "6 1 HDMI1.4-02", "16 2 DVI(HDMI1.4)-03", "3 3 SDI-04"};

} // namespace

// Writes each record as "type group name" and compares the whole list, so a missing, extra or
// misplaced input fails with both lists printed. In WG41 the group numbers restart for each input
// type and the entries are not sorted by them; in the other tables the group number equals the
// position in the list.
TEST(VirtualDevices, InputTables)
{
    const TableCase cases[] = {
        {"base", make<VirtualDeviceBase>(),
         {"0 0 DVI-01", "1 1 HDMI-02", "2 2 VGA-03", "3 3 SDI-04", "4 4 CVBS-05", "5 5 DDVI-06", "6 6 HDMI1.4-07",
          "7 7 DP-08", "8 8 DP1.2-09", "9 9 HDMI2.0-10", "10 10 USB-DRIVE-11", "12 11 6G-SDI-12", "13 12 12G-SDI-13",
          "14 13 DVI MOSAIC-14"}},
        {"W2170", make<VirtualDeviceW2170>(),
         {"1 0 HDMI-01", "1 1 HDMI-02", "3 2 SDI-03", "0 3 DVI-04", "4 4 CVBS-05", "2 5 VGA-06", "10 6 USB-DRIVE-07"}},
        {"W2370", make<VirtualdeviceW2370>(),
         {"9 0 HDMI2.0-01", "0 1 DVI-02", "0 2 DVI-03", "0 3 DVI-04", "0 4 DVI-05", "3 5 SDI-06"}},
        {"W2270", make<virtualDeviceW2270>(), kW2270Table},
        {"WB21", make<VirtualDeviceWB21>(), kW2270Table},
        {"W2170m", make<virtualDeviceW2170m>(), {"1 0 HDMI-01", "1 1 HDMI-02", "0 2 DVI-03", "3 3 SDI-04"}},
        {"W3570", make<VirtualdeviceW3570>(), {"9 0 HDMI2.0-01", "1 1 HDMI-02", "3 2 SDI-03", "8 3 DP1.2-04"}},
        {"WF300", make<VirtualdeviceWF300>(), kWf300Table},
        {"WF500", make<VirtualdeviceWF500>(), kWf300Table},
        {"BQF500", make<VirtualdeviceBQF500>(), kWf300Table},
        {"BQF300", make<VirtualdeviceBQF300>(), kWf300Table},
        {"WF7l", make<VirtualDeviceWF7l>(),
         {"1 0 HDMI-01", "1 1 HDMI-02", "3 2 SDI-03", "3 3 SDI-04", "0 4 DVI-05", "4 5 CVBS-06", "4 6 CVBS-07",
          "2 7 VGA-08", "2 8 VGA-09", "10 9 USB-DRIVE-10"}},
        {"WF32l", make<VirtualdeviceWF32l>(),
         {"9 0 HDMI2.0-01", "0 1 DVI-02", "0 2 DVI-03", "0 3 DVI-04", "0 4 DVI-05", "3 5 SDI-06", "3 6 SDI-07",
          "14 7 DVI MOSAIC-08"}},
        {"WF900", make<VirtualdeviceWF900>(),
         {"6 0 HDMI1.4-01", "6 1 HDMI1.4-02", "16 2 DVI(HDMI1.4)-03", "16 3 DVI(HDMI1.4)-04", "3 4 SDI-05",
          "17 5 OPT1-06", "17 6 OPT1-07", "14 7 MOSAIC-08"}},
        {"YH3", make<VirtualDeviceYH3>(),
         {"7 0 DP-01", "3 1 SDI-02", "1 2 HDMI-03", "0 3 DVI-04", "0 4 DVI-05", "0 5 DVI-06", "0 6 DVI-07"}},
        {"WG9", make<VirtualDeviceWG9>(),
         {"1 0 HDMI-01", "3 1 SDI-02", "6 2 HDMI1.4-03", "0 3 DVI-04", "0 4 DVI-05", "255 5 N/A-06", "255 6 N/A-07",
          "255 7 N/A-08"}},
        {"BY5", make<VirtualDeviceBY5>(),
         {"7 0 DP-01", "1 1 HDMI-02", "1 2 HDMI-03", "0 3 DVI-04", "0 4 DVI-05", "0 5 DVI-06", "0 6 DVI-07",
          "8 7 DP1.2-08", "3 8 SDI-09"}},
        {"Kovra", make<VirtualDeviceKovra>(),
         {"3 0 SDI-01", "3 1 SDI-02", "3 2 SDI-03", "3 3 SDI-04", "0 4 DVI-05", "0 5 DVI-06", "0 6 DVI-07",
          "0 7 DVI-08", "8 8 DP1.2-09", "9 9 HDMI2.0-10", "11 10 EXT-11", "10 11 USB-DRIVE-12"}},
        {"4KSolvane", make<VirtualDevice4KSolvane>(),
         {"5 0 DDVI-01", "5 1 DDVI-02", "8 2 DP1.2-03", "9 3 HDMI2.0-04", "13 4 12G-SDI-05", "13 5 12G-SDI-06"}},
        {"ZW38", make<VirtualDeviceZW38>(),
         {"0 0 DVI-01", "0 1 DVI-02", "0 2 DVI-03", "0 3 DVI-04", "8 4 DP1.2-05", "9 5 HDMI2.0-06",
          "14 6 DVI MOSAIC-07"}},
        {"WG41", make<VirtualDeviceWG41>(),
         {"0 0 DVI-01", "0 2 DVI-03", "1 0 HDMI-01", "4 0 CVBS-01", "4 1 CVBS-02", "2 0 VGA-01", "2 1 VGA-02",
          "0 1 DVI-02"}},
        {"KI", make<VirtualDeviceKI>(),
         {"8 0 DP1.2-01", "9 1 HDMI2.0-02", "13 2 12G-SDI-03", "13 3 12G-SDI-04", "0 4 DVI-05", "0 5 DVI-06",
          "0 6 DVI-07", "0 7 DVI-08", "14 8 DVI MOSAIC-09"}},
        {"ZW2l", make<VirtualDeviceZW2l>(),
         {"1 0 HDMI-01", "1 1 HDMI-02", "3 2 SDI-03", "3 3 SDI-04", "0 4 DVI-05", "0 5 DVI-06", "10 6 USB-DRIVE-07"}},
    };
    // A record as the constructor leaves it, to show that the tables do not fill in EDID data.
    const InputPropertyData fresh;
    for (const TableCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Takes over the object the factory made and deletes it at the end of the turn.
        std::unique_ptr<VirtualDeviceBase> creator(c.make());
        const QList<InputPropertyData> inputs = creator->createDeviceSignalInfo();
        QStringList got;
        for (const InputPropertyData &record : inputs) {
            const InputInfo in = record.getInputInfo();
            got.append(QStringLiteral("%1 %2 %3").arg(in.inputType()).arg(in.getGroupNo()).arg(in.getName()));
            EXPECT_EQ(in.getInputSourceNo(), 0);
            EXPECT_EQ(in.timingStatus(), 0);
            // The group name is the group number plus one, filled up to two digits with a zero:
            // group 0 gives "01" and group 9 gives "10".
            EXPECT_EQ(in.getGroupName(), QStringLiteral("%1").arg(in.getGroupNo() + 1, 2, 10, QLatin1Char('0')));
            // Nothing else is set.
            InputInfo expected;
            // Starts from a default InputInfo and copies over just type, group number and group
            // name. If the two are then equal, no other field that operator== compares was changed
            // by the device class.
            expected.setInputType(in.inputType());
            expected.setGroupNo(in.getGroupNo());
            expected.setGroupName(in.getGroupName());
            EXPECT_TRUE(in == expected);
            EXPECT_EQ(in.getColorSpace(), QStringLiteral("N/A"));
            EXPECT_EQ(record.oper(), 5);
            EXPECT_TRUE(record.getEDIDData() == fresh.getEDIDData());
        }
        EXPECT_EQ(got, c.entries);
        // Each call builds new records.
        QList<InputPropertyData> again = creator->createDeviceSignalInfo();
        // Equal results also show that a second call neither adds to the first list nor goes on
        // counting groups where the first call stopped.
        EXPECT_TRUE(again == inputs);
    }
}

// Covers what an offline device gets without any reply from hardware: its identity, its control
// data and its global settings.
TEST(VirtualDevices, IdentityAndDataWithoutConnection)
{
    VirtualdeviceWF900 wf900(2.0, 0x620C);
    const DeviceBaseInfo d = wf900.createDevice(QStringLiteral("WF900"), QStringLiteral("USB.Port.1Hub.23"), 3);
    EXPECT_EQ(d.getCommPortName(), QStringLiteral("USB.Port.1Hub.23"));
    // An offline device has no link of its own to describe, so the port name given to createDevice
    // is expected in both places.
    EXPECT_EQ(d.getLinkPortDescName(), QStringLiteral("USB.Port.1Hub.23"));
    EXPECT_EQ(d.getConnectID(), 3);
    EXPECT_EQ(d.getDevModelID(), 0x620C);
    EXPECT_DOUBLE_EQ(d.getProtolVersion(), 2.0);
    EXPECT_TRUE(d.getIsVirtualDevice());
    EXPECT_FALSE(d.getIsOnlineState());
    // The connection ID behaves as a signed 8-bit number, so larger values wrap: 128 comes back as
    // -128 and 256 as 0. IDs therefore repeat after 256 devices.
    EXPECT_EQ(wf900.createDevice(QString(), QString(), 128).getConnectID(), -128);
    EXPECT_EQ(wf900.createDevice(QString(), QString(), 256).getConnectID(), 0);

    const DeviceControlData data = wf900.createDeviceControlData();
    EXPECT_EQ(data.getCurrentScenesNo(), -1);
    EXPECT_EQ(data.getScreenPeakLight(), 1000);
    // Without a description for the model there is nothing to change the defaults, so the result
    // equals a newly made GlobalInfo.
    EXPECT_TRUE(wf900.createDeviceGlobalInfo() == GlobalInfo());
}

// Creates the offline devices for one language after another and checks which models appear and in
// which order they get ports and IDs. The devices of the last language are then followed into the
// control and scene models.
TEST(VirtualDevices, CreatedPerLanguageInCapabilityOrder)
{
    // The list is deliberately not in the expected order. Devices are numbered by version and then
    // by model: 1.0 WG3, 2.0 ZW2L (0x6206), 2.0 WF900 (0x620C), 2.2 ZW38, 2.4 W3570. Only W3570
    // has groups, so the later checks can tell described values from defaults. The number after
    // the name decides the languages: entries with 2 appear for all four, those with 0 just for
    // zh_CN.
    const QList<Capability> described = {
        Capability{QStringLiteral("2.0"), 0x620C, QStringLiteral("WF900"), 2, {}},
        Capability{QStringLiteral("2.4"), 0x621A, QStringLiteral("W3570"), 2,
                   {{QStringLiteral("outputProperty"),
                     {{QStringLiteral("isPgmPvwEdit"), QStringLiteral("1")},
                      {QStringLiteral("defaultWorkMode"), QStringLiteral("0")}}},
                    {QStringLiteral("presetProperty"), {{QStringLiteral("PresetCount"), QStringLiteral("3")}}}}},
        Capability{QStringLiteral("2.2"), 0x6204, QStringLiteral("ZW38"), 0, {}},
        Capability{QStringLiteral("1.0"), 0x7102, QStringLiteral("WG3"), 0, {}},
        Capability{QStringLiteral("2.0"), 0x6206, QStringLiteral("ZW2L"), 0, {}},
    };
    struct Case
    {
        // The spelling matters: "zh-cn" in lower case gives the same two devices as "en".
        const char *language;
        QStringList devices; // "model port connectId", in key order of the registry
    } cases[] = {
        {"es", {"25100 USB.Port.1Hub.20 0", "25114 USB.Port.1Hub.21 1"}},
        {"en", {"25100 USB.Port.1Hub.20 0", "25114 USB.Port.1Hub.21 1"}},
        {"zh-cn", {"25100 USB.Port.1Hub.20 0", "25114 USB.Port.1Hub.21 1"}},
        {"zh_CN",
         {"28930 USB.Port.1Hub.20 0", "25094 USB.Port.1Hub.21 1", "25100 USB.Port.1Hub.22 2",
          "25092 USB.Port.1Hub.23 3", "25114 USB.Port.1Hub.24 4"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        // Starts each language from empty models; otherwise devices from the turn before would
        // still be in the list.
        resetModels(described);
        DeviceBookModel *registry = DeviceBookModel::getInstance();
        registry->createVirtualDevice(QLatin1String(c.language));
        QStringList got;
        // Ports and IDs rise together, the port starting at 20 when the ID is 0. The ID is cast to
        // int because QString::arg could write an 8-bit value as a character instead of a number.
        for (const DeviceBaseInfo &d : registry->getAllDeviceBaseList())
            got.append(QStringLiteral("%1 %2 %3").arg(d.getDevModelID()).arg(d.getCommPortName()).arg(int(d.getConnectID())));
        // Sorts by the ID, the third field, as a number, so the check does not depend on the order
        // in which the registry returns its list.
        std::sort(got.begin(), got.end(), [](const QString &a, const QString &b) {
            return a.section(QLatin1Char(' '), 2).toInt() < b.section(QLatin1Char(' '), 2).toInt();
        });
        EXPECT_EQ(got, c.devices);
    }

    // The last build (Chinese): control data, scene data and groups for each device.
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    // Depends on zh_CN being the last case above, as that is the one language here that creates
    // all five devices, WG3 and W3570 among them.
    for (const DeviceBaseInfo &d : registry->getAllDeviceBaseList()) {
        SCOPED_TRACE(d.getDevModelID());
        DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(d);
        ASSERT_NE(data, nullptr);
        QList<InputPropertyData> inputs;
        data->getInputResolution(inputs);
        EXPECT_FALSE(inputs.isEmpty());
        // 0x7102, the WG3, starts with scene 0; the other models start with -1.
        EXPECT_EQ(data->getCurrentScenesNo(), d.getDevModelID() == 0x7102 ? 0 : -1);
        GlobalInfo global;
        data->getGlobalInfo(global);
        // 0x621A is the W3570, whose description sets isPgmPvwEdit to 1 and defaultWorkMode to 0.
        // The devices without these keys get the opposite values, 0 and 1, so the check shows that
        // the description is really read.
        EXPECT_EQ(int(global.getIPvwPgmEditStatus()), d.getDevModelID() == 0x621A ? 1 : 0);
        EXPECT_EQ(int(global.getWorkMode()), d.getDevModelID() == 0x621A ? 0 : 1);
        // PresetCount 3 in the description gives three scenes; a device without that key gets 16.
        EXPECT_EQ(ScenesDataModel::getInstance()->getPVWDeviceScenesData(CommonType::DEVICEMODEL_NORMAL, d)->size(),
                  d.getDevModelID() == 0x621A ? 3 : 16);
        EXPECT_NE(registry->getDeviceBaseKeyDeviceDataInfo().value(d, nullptr), nullptr);
    }
}

// The six descriptions differ in the number after the name, 0 to 5, and model 0x6201 + n carries
// the number n, so the expected IDs show directly which numbers a language lets through. Number 2
// passes for every language tried; the second one depends on the language.
TEST(VirtualDevices, ModelFilterFollowsTheLanguage)
{
    resetModels({Capability{QStringLiteral("2.0"), 0x6201, QStringLiteral("c0"), 0, {}},
                 Capability{QStringLiteral("2.0"), 0x6202, QStringLiteral("c1"), 1, {}},
                 Capability{QStringLiteral("2.0"), 0x6203, QStringLiteral("c2"), 2, {}},
                 Capability{QStringLiteral("2.0"), 0x6204, QStringLiteral("c3"), 3, {}},
                 Capability{QStringLiteral("2.0"), 0x6205, QStringLiteral("c4"), 4, {}},
                 Capability{QStringLiteral("2.0"), 0x6206, QStringLiteral("c5"), 5, {}}});
    struct Case
    {
        // Chinese is matched with its region: zh_CN and zh-CN let 0 through, while zh_TW gets 1
        // like en_US and the empty language.
        const char *language;
        QList<int> ids;
    } cases[] = {
        {"zh_CN", {0x6201, 0x6203}}, {"zh-CN", {0x6201, 0x6203}}, {"es_ES", {0x6203, 0x6204}},
        {"pt_BR", {0x6203, 0x6205}}, {"fa", {0x6203, 0x6206}},    {"en_US", {0x6202, 0x6203}},
        {"zh_TW", {0x6202, 0x6203}}, {"", {0x6202, 0x6203}},
    };
    for (const Case &c : cases) {
        // The filter reads the language from this application property on each call, so the models
        // need not be reset between cases.
        qApp->setProperty("language_locale", QString::fromLatin1(c.language));
        EXPECT_EQ(DeviceBookModel::getInstance()->getFilterMoudleId(), c.ids) << c.language;
    }
    // Setting an invalid QVariant removes the dynamic property, so tests that run later do not
    // inherit the last language.
    qApp->setProperty("language_locale", QVariant());
}
