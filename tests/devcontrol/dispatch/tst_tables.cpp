// The small tables every request passes through: command keys, adapter keys, the
// device families and what each protocol adapter builds.

#include "dispatchworld.h"

#include <devicecontrollerbase.h>
#include <dispatch/controladapterbase.h>
#include <dispatch/controladapterdevice.h>
#include <dispatch/maincontroller.h>

#include <logcapture.h>

#include <QMap>

#include <cmath>
#include <memory>

using namespace SYSTEM_CONTROL;
using DevControlTest::makeDevice;

namespace {

// The result is compared element by element with literal lists, so order matters: the expected
// types in the tests are written in ascending order, as keys() hands them over.
QList<int> typesOf(const ControlAdapterBase &adapter)
{
    QList<int> out;
    for (auto type : adapter.controllers().keys())
        out.append(type);
    return out;
}

// The refresh list as a refresh would read it: entries whose class refreshes at start.
QList<int> refreshOrder(const ControlAdapterBase &adapter)
{
    QList<int> out;
    // Filtering keeps the order of the list, so the result is what refreshListTypes gives with the
    // entries that are not refreshed at start taken out.
    for (const auto &entry : adapter.refreshList())
        if (entry.second->isNeedRefreshWhenStart())
            out.append(entry.first);
    return out;
}

// The unfiltered counterpart of refreshOrder: it also shows entries whose controller does not
// refresh at start, in the order the adapter keeps them.
QList<int> refreshListTypes(const ControlAdapterBase &adapter)
{
    QList<int> out;
    for (const auto &entry : adapter.refreshList())
        out.append(entry.first);
    return out;
}

// The adapter belongs to the MainController, so callers must not delete it. That differs from
// ControlAdapterFactory, whose result the family test puts into a unique_ptr. The result is null
// when no family serves the key.
ControlAdapterBase *adapterOf(double version, int model)
{
    DispatchTest::world();
    return MainController::getInstance()->adapter(ST_ControlVersion(version, model));
}

} // namespace

TEST(CommandKeys, VersionsWithinOneThousandthShareAKey)
{
    const ST_ControlVersion base(2.0, 0x6202);
    // Two keys count as one when neither is less than the other. That is the test QMap applies, so
    // this lambda answers whether two versions would land in the same map entry.
    auto same = [](const ST_ControlVersion &a, const ST_ControlVersion &b) { return !(a < b) && !(b < a); };
    // The version is compared with a tolerance and the model exactly: a gap of 0.0009 is still the
    // same key, 0.0011 is not, and one step in the model number separates keys of equal version.
    EXPECT_TRUE(same(base, ST_ControlVersion(2.0009, 0x6202)));
    EXPECT_FALSE(same(base, ST_ControlVersion(2.0011, 0x6202)));
    EXPECT_FALSE(same(base, ST_ControlVersion(2.0, 0x6203)));
    // A default key holds -1 in both fields, so it does not collide with the key taken from a
    // device.
    EXPECT_FALSE(same(ST_ControlVersion(), ST_ControlVersion::fromDevice(makeDevice("COM1", 1))));
    EXPECT_EQ(ST_ControlVersion().protocolVersion, -1.0);
    EXPECT_EQ(ST_ControlVersion().modelId, -1);

    // 2.0 and 2.0005 fall into one entry and 1.1 gets its own, so the map holds two keys. last()
    // is the value of the greatest key, the entry that was counted twice.
    QMap<ST_ControlVersion, int> keys;
    for (double version : {1.1, 2.0, 2.0005})
        keys[ST_ControlVersion(version, 0x6202)]++;
    ASSERT_EQ(keys.size(), 2);
    EXPECT_EQ(keys.last(), 2);

    // The three tolerances are separate.
    EXPECT_TRUE(isSameKeyVersion(2.0, 2.001));
    // The family check is tighter than the key check: a gap of 0.0001 already separates families,
    // while 0.00005 does not. Two versions can therefore share a map key without belonging to the
    // same family version.
    EXPECT_FALSE(isSameFamilyVersion(2.0, 2.0001));
    EXPECT_TRUE(isSameFamilyVersion(2.0, 2.00005));
}

TEST(CommandKeys, SixtyFourBitWordSplitsIntoTypeAndSubCommand)
{
    // The type sits in the low part of the word, 0x1C = 28, and the sub-command in the high part,
    // 0x1000 above bit 32. toWord() must put both back without loss.
    const CommonType::ST_CmdType command = CommonType::ST_CmdType::fromWord(0x10000000001CULL);
    EXPECT_EQ(command.masterCmd, CommonType::SYSMDL_DATA_WINDOW);
    EXPECT_EQ(command.subCmd, 0x1000);
    EXPECT_EQ(command.toWord(), 0x10000000001CULL);
    // These numbers pin the enumeration at several points, because an enumerator inserted before
    // them would shift the values. The type lists further down are written as plain numbers and
    // depend on the same values.
    EXPECT_EQ(int(CommonType::SYSMDL_DATA_SOURCE_CROP), 27);
    EXPECT_EQ(int(CommonType::SYSMDL_DATA_PRESET_CONTROL), 54);
    EXPECT_EQ(int(CommonType::SYSMDL_DATA_PRESET_IMPORT), 65);
}

TEST(DeviceFamilies, KeyPicksFamilyAndAdapter)
{
    DispatchTest::world();
    struct Case
    {
        double version;
        int model;
        const char *adapter; // null: none
    };
    // Rows with the same model probe the edges of what it accepts. Model 0x7102 takes 1.00005 but
    // neither 1.0001 nor 0.9999, and 0x6204 takes 2.6 but neither 2.35 nor 2.7. Models 0x620C and
    // 0x621A get the same adapter with versions as far apart as 0.0 and 7.5.
    const Case cases[] = {
        {2.3, 0x6202, "SYSTEM_CONTROL::ControlAdapterProtocolBase_2_0"},
        {2.00005, 0x6202, "SYSTEM_CONTROL::ControlAdapterProtocolBase_2_0"},
        {2.0001, 0x6202, nullptr},
        {1.0, 0x7104, nullptr},
        {1.1, 0x7104, "SYSTEM_CONTROL::ControlAdapterProtocolBase_1_1"},
        {3.0, 0x7104, "SYSTEM_CONTROL::ControlAdapterProtocolBase_3_0"},
        {3.0, 0x710D, "SYSTEM_CONTROL::ControlAdapterProtocolBase_3_0"},
        {2.3, 0x710D, "SYSTEM_CONTROL::ControlAdapterProtocolBase_2_0"},
        {2.0, 0x6210, nullptr},
        {1.0001, 0x7102, nullptr},
        {0.9999, 0x7102, nullptr},
        {1.00005, 0x7102, "SYSTEM_CONTROL::ControlAdapterProtocolBase_1_0"},
        {2.35, 0x6204, nullptr},
        {2.6, 0x6204, "SYSTEM_CONTROL::ControlAdapterProtocolBase_2_2"},
        {2.7, 0x6204, nullptr},
        {2.1, 0x7109, "SYSTEM_CONTROL::ControlAdapterProtocolBase_2_1"},
        {2.0, 0x7109, nullptr},
        {2.0, 0x6207, "SYSTEM_CONTROL::ControlAdapterProtocolBase_2_0"},
        {0.0, 0x620C, "SYSTEM_CONTROL::ControlAdapterProtocolBase_2_4"},
        {7.5, 0x621A, "SYSTEM_CONTROL::ControlAdapterProtocolBase_2_4"},
    };
    for (const Case &c : cases) {
        const ST_ControlVersion key(c.version, c.model);
        // The factory hands over a new object that the caller owns, so the unique_ptr frees it at
        // the end of each round, also when the round is left early.
        std::unique_ptr<ControlAdapterBase> adapter(ControlAdapterFactory::getInstance()->createControlAdapter(key));
        SCOPED_TRACE(testing::Message() << c.version << " / 0x" << std::hex << c.model);
        if (!c.adapter) {
            EXPECT_EQ(adapter, nullptr);
            continue;
        }
        ASSERT_NE(adapter, nullptr);
        // className() gives the name with its namespace, which is why the table spells it out. It
        // names the concrete class only if that class has its own meta-object; otherwise the name
        // of a base would appear here.
        EXPECT_STREQ(adapter->metaObject()->className(), c.adapter);
        // Built with the device's own version, not the nominal one.
        EXPECT_EQ(adapter->key().protocolVersion, c.version);
        EXPECT_EQ(adapter->key().modelId, c.model);
        // Creating an adapter through the factory builds no controllers yet. The adapters that
        // adapterOf returns do have them, as the type sets in the next tests show.
        EXPECT_TRUE(adapter->controllers().isEmpty());
    }
}

TEST(DeviceFamilies, UnknownModelIsLoggedInDecimal)
{
    ControlAdapterDeviceFactory families;
    // The capture has to exist before the call, since the message is written during it.
    logcapture::QtMessageCapture log;
    EXPECT_EQ(families.createControlAdapterDevice(ST_ControlVersion(2.0, 0x6210)), nullptr);
    // 0x6210 is 25104 in decimal (24576 + 512 + 16). Joining the messages lets the text be found
    // whichever message carries it.
    EXPECT_TRUE(log.messages().join('\n').contains(QStringLiteral("not support device module: 25104")));
}

TEST(ProtocolAdapters, TypeSetsAndRefreshOrders)
{
    struct Case
    {
        double version;
        int model;
        QList<int> types;
        // An empty list means that the start refresh is not compared for this row, not that the
        // adapter refreshes nothing.
        QList<int> refreshed;
    };
    // The numbers are values of the command type enumeration. The types are in ascending order,
    // whereas the refresh lists are in the order of the refresh, so sorting the latter would lose
    // what is being checked.
    const QList<Case> cases = {
        {1.1, 0x7104,
         {7, 9, 10, 11, 13, 14, 15, 16, 17, 19, 20, 23, 28, 30, 31, 32, 33, 34, 39},
         {14, 10, 32, 15, 19, 7, 23, 30, 20, 33, 16}},
        {2.0, 0x7104,
         {7, 9, 10, 13, 14, 15, 16, 19, 20, 23, 28, 29, 30, 32, 33, 34, 39, 41, 42, 44, 45, 46, 47, 48, 50, 52, 53, 56,
          57, 58, 63},
         {10, 14, 32, 19, 20, 41, 33, 42, 44, 45, 7, 16}},
        {2.1, 0x7109,
         {7, 9, 10, 13, 14, 15, 16, 19, 20, 23, 28, 29, 30, 32, 33, 34, 39, 41, 42, 44, 45, 46, 47, 48, 50, 52, 53, 56,
          57, 58, 63},
         {10, 14, 32, 19, 20, 41, 33, 42, 44, 45, 7, 16}},
        {1.0, 0x7102, {7, 9, 10, 11, 13, 14, 15, 16, 17, 19, 20, 23, 28, 30, 32, 39, 63}, {}},
        // Capability-conditioned rows: combined inputs and the newer HDR settings only.
        {2.5, 0x6204, {7, 9, 10, 13, 14, 16, 19, 20, 23, 28, 29, 34, 39, 46, 47, 48, 57, 59, 61, 63}, {}},
        {2.4, 0x620C,
         {7, 9, 10, 13, 14, 15, 16, 19, 20, 23, 28, 29, 32, 33, 34, 39, 42, 44, 45, 46, 47, 48, 53, 56, 57, 58, 61, 63, 67,
          70},
         {}},
        // No capabilities: the conditional rows are left out, the unconditional ones stay.
        {2.0, 0x620C, {7, 9, 10, 13, 14, 15, 16, 19, 20, 23, 28, 29, 32, 39, 42, 45, 46, 48, 56, 57, 61, 63, 67, 70}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " / 0x" << std::hex << c.model);
        ControlAdapterBase *adapter = adapterOf(c.version, c.model);
        ASSERT_NE(adapter, nullptr);
        EXPECT_EQ(adapter->dictionarySize(), 1);
        EXPECT_EQ(typesOf(*adapter), c.types);
        if (!c.refreshed.isEmpty()) {
            EXPECT_EQ(refreshOrder(*adapter), c.refreshed);
        }
    }
    // The 0x7102 and 0x6204 rows above leave their refresh order open. Here the whole list is
    // compared instead, including entries that may not refresh at start.
    EXPECT_EQ(refreshListTypes(*adapterOf(1.0, 0x7102)),
              (QList<int>{14, 7, 10, 28, 17, 23, 32, 15, 19, 30, 20, 11, 16, 39}));
    // The first twelve types are the start refresh order of version 2.0 of the same model; 29 and
    // 48 follow at the end.
    EXPECT_EQ(refreshListTypes(*adapterOf(3.0, 0x7104)),
              (QList<int>{10, 14, 32, 19, 20, 41, 33, 42, 44, 45, 7, 16, 29, 48}));
    EXPECT_EQ(refreshListTypes(*adapterOf(2.5, 0x6204)), (QList<int>{10, 61, 14, 19, 20, 7, 16, 59}));
    // 71 is read by the refresh but served by no command.
    const QList<int> wf900 = refreshListTypes(*adapterOf(2.4, 0x620C));
    EXPECT_EQ(wf900.mid(wf900.size() - 3), (QList<int>{71, 42, 45}));
    EXPECT_FALSE(adapterOf(2.4, 0x620C)->controllers().contains(CommonType::SYSMDL_DATA_MVR_MODE));
    // Keys no family serves get no adapter.
    EXPECT_EQ(adapterOf(2.0, 0x6210), nullptr);
    EXPECT_EQ(adapterOf(1.0, 0x7104), nullptr);
}

TEST(ProtocolAdapters, ControllerVersions)
{
    struct Case
    {
        double version;
        int model;
        double screen;
        // For a row with -1, a model-number controller that did turn up would fail the comparison
        // below, because its version would be checked against -1.
        double modelId; // -1: no such controller
        double others;
    };
    const Case cases[] = {
        {1.1, 0x7104, 1.0, -1, 1.0},
        {2.3, 0x6202, 1.0, 2.3, 2.3},
        {2.0, 0x7104, 1.0, 2.0, 2.0},
        {1.0, 0x7102, 1.0, 1.0, 1.0},
        {2.5, 0x6204, 1.0, 2.5, 2.5},
        {3.0, 0x710D, 1.0, 3.0, 3.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " / 0x" << std::hex << c.model);
        ControlAdapterBase *adapter = adapterOf(c.version, c.model);
        ASSERT_NE(adapter, nullptr);
        // One local copy supplies both the begin and the end iterator. Calling controllers()
        // separately for each could give iterators of two different containers if it returns by
        // value.
        const auto controllers = adapter->controllers();
        for (auto it = controllers.constBegin(); it != controllers.constEnd(); ++it) {
            // The screen controller is expected at 1.0 in each row, even on a 3.0 device, while
            // the other types follow the adapter's version. A controller added with another
            // version needs its own branch here.
            double expected = c.others;
            if (it.key() == CommonType::SYSMDL_DATA_SCREEN)
                expected = c.screen;
            else if (it.key() == CommonType::SYSMDL_DATA_MODEL_ID)
                expected = c.modelId;
            EXPECT_DOUBLE_EQ(adapter->controllerVersion(it.value()), expected) << "type " << int(it.key());
        }
    }
    // The WG41 model-number controller carries the adapter's own version.
    EXPECT_DOUBLE_EQ(adapterOf(1.0, 0x7102)->controllerVersion(
                         adapterOf(1.0, 0x7102)->controllers().value(CommonType::SYSMDL_DATA_MODEL_ID)),
                     1.0);
    // Two keys of one adapter class share no controller.
    EXPECT_NE(adapterOf(2.0, 0x6202)->controllers().value(CommonType::SYSMDL_DATA_WINDOW),
              adapterOf(2.3, 0x6202)->controllers().value(CommonType::SYSMDL_DATA_WINDOW));
}
