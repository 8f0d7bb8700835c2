// A selected group with two or more devices on one link: the broadcast that commands
// them carries one device's values, so it is sent only when every member takes the same;
// otherwise each member is written with its own.

#include "globaltestsupport.h"

#include <devicecontrollerglobalinfo.h>

#include <qtwait.h>

#include <algorithm>

using namespace DevControlTest;
using namespace GlobalTest;
using LumeoTest::FakeZelServerProxy;
using StateModel::DeviceBaseInfo;

namespace {

// GlobalFixture supplies images, which records what reaches the registers. Each test runs once per
// completion mode listed at the end.
class GlobalInfoGroupMembers : public GlobalFixture
{
};

// A record that differs from the default in its edit target alone, so a row's outcome depends on
// that and on the preset.
StateModel::GlobalInfo editing(PresetEditStatusType target)
{
    StateModel::GlobalInfo g;
    g.setIPvwPgmEditStatus(target);
    return g;
}

} // namespace

TEST_P(GlobalInfoGroupMembers, PresetLoadAndSaveAsReachEachMemberWithItsOwnPresetAndEditTarget)
{
    const struct
    {
        const char *what;
        // Command 9 loads at 0x13510100 for PVW or 0x13510101 for PGM; command 11 saves at
        // 0x13510102 or 0x13510103. The register differs with the edit target, so members with
        // unlike targets cannot share a broadcast even for one preset.
        int sub;
        PresetEditStatusType targetA, targetB;
        // Used by the load rows only: the fourth row has 0 and 9 here and still broadcasts,
        // because save as takes its preset from the list set below.
        int loadA, loadB;
        bool broadcast;
        QStringList writes; // "port:destination register payload", sorted
    } rows[] = {
        {"load, both the same: one broadcast", 9, PRESET_EDIT_PVW, PRESET_EDIT_PVW, 5, 5, true,
         {"COM1:255 13510100 05"}},
        {"load, each its own preset", 9, PRESET_EDIT_PVW, PRESET_EDIT_PVW, 5, 7, false,
         {"COM1:1 13510100 05", "COM1:2 13510100 07"}},
        {"load, the first editing its PGM scene", 9, PRESET_EDIT_PGM, PRESET_EDIT_PVW, 5, 5, false,
         {"COM1:1 13510101 05", "COM1:2 13510100 05"}},
        {"save as, both the same: one broadcast", 11, PRESET_EDIT_PGM, PRESET_EDIT_PGM, 0, 9, true,
         {"COM1:255 13510103 03"}},
        {"save as, the second editing its PGM scene", 11, PRESET_EDIT_PVW, PRESET_EDIT_PGM, 0, 0, false,
         {"COM1:1 13510102 03", "COM1:2 13510103 03"}},
    };
    const QList<DeviceBaseInfo> devices = {makeDevice("COM1", 1, kCombineModel, 2.0),
                                           makeDevice("COM1", 2, kCombineModel, 2.0)};
    selectCombinedGroup(devices);
    // The preset both save rows write, as payload 03.
    StateModel::ScenesDataModel::getInstance()->setSaveAsPresetIdList({3});
    DeviceControllerGlobalInfo controller(DevControl::serverProxy(), 2.0);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        setControlData(devices.at(0), editing(row.targetA), 0, row.loadA);
        setControlData(devices.at(1), editing(row.targetB), 0, row.loadB);
        images.clearRecords();
        Reports reports;
        controller.setDevDataList(devices);
        controller.writeDeviceInfo(row.sub);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
        if (row.broadcast) {
            // The selection is written and later cleared; the clear may come after the report, and
            // left unawaited it could fall into the next row's records.
            ASSERT_TRUE(LumeoTest::waitUntil([&] { return images.writesTo(0x13002000).size() == 2; }));
        }
        QStringList writes;
        for (const auto &w : images.writes())
            if (w.address != 0x13002000)
                writes << QStringLiteral("%1:%2 %3 %4")
                              .arg(w.key.commPort)
                              .arg(w.key.destination)
                              .arg(w.address, 0, 16)
                              .arg(QString::fromLatin1(w.data.toHex(' ')));
        // The members' writes may land in either order; the rows are listed sorted to match.
        writes.sort();
        EXPECT_EQ(writes, row.writes) << writes.join('|').toStdString();
        EXPECT_EQ(images.writesTo(0x13002000).isEmpty(), !row.broadcast) << "a selection only for a broadcast";
        EXPECT_TRUE(reports.success(0));
        QList<DeviceBaseInfo> answered;
        for (const auto &r : reports.results(0))
            answered << r.device;
        QList<DeviceBaseInfo> both = devices;
        // Sorted copies are compared, so order is free but a member missing or answering twice
        // still shows.
        std::sort(answered.begin(), answered.end());
        std::sort(both.begin(), both.end());
        EXPECT_EQ(answered, both) << "each member answers once";
    }
    expectNoLeakedTokens();
}

// A member whose records were never read has no preset of its own: it fails and is not
// written, while the other member loads its own preset.
TEST_P(GlobalInfoGroupMembers, AMemberWithoutItsRecordsFailsAndIsNotSentAPreset)
{
    const QList<DeviceBaseInfo> devices = {makeDevice("COM1", 1, kCombineModel, 2.0),
                                           makeDevice("COM1", 2, kCombineModel, 2.0)};
    selectCombinedGroup(devices);
    // The second device gets no control record at all.
    setControlData(devices.at(0), editing(PRESET_EDIT_PVW), 0, 5);
    DeviceControllerGlobalInfo controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    controller.setDevDataList(devices);
    controller.writeDeviceInfo(9);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
    // One failed member fails the whole report, although the per-device results still say that the
    // first one succeeded.
    EXPECT_FALSE(reports.success(0));
    ASSERT_EQ(reports.results(0).size(), 2);
    for (const auto &r : reports.results(0))
        EXPECT_EQ(r.success, r.device == devices.at(0)) << int(r.device.getConnectID());
    // The count includes writes to 0x13002000, so it also proves that no group was selected and
    // nothing was broadcast.
    ASSERT_EQ(images.writes().size(), 1);
    EXPECT_EQ(images.writes().at(0).key.destination, 1);
    EXPECT_EQ(images.writes().at(0).data.toHex(), "05");
    expectNoLeakedTokens();
}

// The two modes differ in where a completion arrives; the expectations are the same for both.
INSTANTIATE_TEST_SUITE_P(Modes, GlobalInfoGroupMembers,
                         ::testing::Values(FakeZelServerProxy::CompletionMode::WorkerThread,
                                           FakeZelServerProxy::CompletionMode::PostedToCaller),
                         modeName);
