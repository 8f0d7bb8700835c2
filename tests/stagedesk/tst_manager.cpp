/*
 * Checks which scene record WindowItemManager picks for editing, and what the manager reports
 * about its own state and its layers. The record tests stamp a number on the candidate records,
 * store control data with a split mode and a work mode, then call getCurDeviceSceneData and
 * compare the number on the record it returns. Scene data and control data live in shared model
 * instances rather than in the manager, so both are filled before the lookup. The other tests
 * cover a new manager's flags, the layer kinds that count as preset data, and the background
 * switch.
 */
#include "stagedeskfixture.h"
#include "../statemodel/statemodelfixture.h"

#include <windowitemmanager.h>

#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <globalinfo.h>
#include <igraphicsitem.h>
#include <scenesdatamodel.h>

#include <QSignalSpy>
#include <QUndoStack>

using namespace StageDeskTest;
using StateModel::DeviceBaseInfo;

namespace {

// Every scene record a lookup can land on carries its own number, so the table below
// says which one was chosen.
enum Tag {
    // Stands for a null result, so no record is ever stamped with it.
    None = -1,
    SplicePvw = 1002, // preset 2 of the spliced preview map
    NormalPvw = 2002,
    SplicePgm = 3000,
    NormalPgm = 4000,
    SpliceEdit = 5000,
    NormalEdit = 6000,
};

// Stamps the six candidate records. The initialisation has to run first, because the records are
// then fetched and dereferenced without a null check. In the preview maps preset 2 alone is
// stamped, so a lookup has to ask for preset 2 to find a known number.
void tagScenes(DeviceBaseInfo device)
{
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    scenes->initSceneDataByXMLData(device, 4);
    scenes->getItemSplicePVWDeviceScenesData(device, 2)->setScenesNo(SplicePvw);
    scenes->getItemNormalPVWDeviceScenesData(device, 2)->setScenesNo(NormalPvw);
    scenes->getItemSplicePGMDeviceScenesMap(device)->setScenesNo(SplicePgm);
    scenes->getItemNormalPGMDeviceScenesMap(device)->setScenesNo(NormalPgm);
    // The edit copies are separate records from the preview presets: with the spliced one at 5000
    // and preset 2 at 1002, a test can tell whether a lookup returned the copy or the preset
    // itself.
    scenes->getEditPresetDataPtr(CommonType::DEVICEMODEL_SPLICE, device, PRESET_EDIT_PVW)->setScenesNo(SpliceEdit);
    scenes->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PVW)->setScenesNo(NormalEdit);
}

// control: 0 none, 1 spliced, 2 single
void giveControlData(const DeviceBaseInfo &device, int control, DeviceWorksModeType workMode)
{
    // With 0 nothing is registered, so the device stays without control data and the work mode
    // passed in has no effect.
    if (control == 0)
        return;
    StateModel::DeviceControlData data;
    data.setDeviceSplitMode(control == 1 ? CommonType::DEVICEMODEL_SPLICE : CommonType::DEVICEMODEL_NORMAL);
    StateModel::GlobalInfo global;
    // The global info is taken out, changed and put back, so its other values stay as they were.
    data.getGlobalInfo(global);
    global.setWorkMode(workMode);
    // The split mode is held both by the control data and by its global info. Both get the same
    // value, so the outcome does not depend on which of the two a lookup reads.
    CommonType::em_DEVICEMODEL split = data.getDeviceSplitMode();
    global.setEmSplitMode(split);
    data.setGlobalInfo(global);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, data);
}

// The least that makes the abstract graphics item concrete. The manager test needs an item to
// register under a kind, so painting does nothing.
class TestItem : public Programming::IGraphicsItem
{
public:
    double getDefaultPriority() override { return 3.0; }
    QRectF boundingRect() const override { return QRectF(0, 0, 10, 10); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
};

} // namespace

class Manager : public StageDeskFixture
{
};

TEST_F(Manager, ANewManagerHasNoPresetNoUndoStepsAndTakesWindowsAnywhere)
{
    WindowItemManager manager(nullptr);
    EXPECT_EQ(manager.getPresetIndex(), -1);
    EXPECT_EQ(manager.undoStack()->count(), 0);
    EXPECT_EQ(manager.undoStack()->undoLimit(), 100);
    EXPECT_TRUE(manager.getSupportAnyPosWindow());
    EXPECT_EQ(manager.getLastOSDSize(), QSize(-1, -1));
    EXPECT_FALSE(manager.getIsHasOPTMOSIC());
    // The true has to come before the false: a new manager already answers false, so a false alone
    // would not show that the first flag stays raised.
    manager.setIsHasOPTMOSIC(true);
    EXPECT_TRUE(manager.getIsHasOPTMOSIC());
    EXPECT_TRUE(manager.getIsHasOPTMOSICBySourceSyc());
    manager.setIsHasOPTMOSIC(false);
    EXPECT_TRUE(manager.getIsHasOPTMOSIC()); // only the source-sync flag follows a false
    EXPECT_FALSE(manager.getIsHasOPTMOSICBySourceSyc());
}

// One row of the table: the device's protocol version, its control data, the canvas mode to ask
// for and the number expected on the record found. The row {2.0, 1, take, 1, SpliceEdit} describes
// a spliced 2.0 device in take mode, whose canvas 1 must yield the record stamped 5000.
struct RecordCase
{
    double version;
    int control; // 0 none, 1 spliced, 2 single
    DeviceWorksModeType workMode;
    signed char mode;
    int expected;
};

class RecordChoice : public StageDeskFixture, public ::testing::WithParamInterface<RecordCase>
{
};

TEST_P(RecordChoice, TheCanvasEditsTheRecordOfItsModeAndSplice)
{
    const RecordCase c = GetParam();
    // The version goes into the device itself, so it has to be chosen here, before the device
    // serves as the key for the scene and control data.
    DeviceBaseInfo device = makeDevice(QStringLiteral("COM1"), 20001, c.version);
    tagScenes(device);
    giveControlData(device, c.control, c.workMode);
    WindowItemManager manager(nullptr);
    StateModel::DeviceScenesData *scene = manager.getCurDeviceSceneData(device, 2, c.mode);
    if (c.expected == None) {
        EXPECT_EQ(scene, nullptr);
    } else {
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getScenesNo(), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BelowAndFrom2_0, RecordChoice,
    ::testing::Values(
        // before protocol 2.0: preset by number, spliced maps unless split mode 1 or no control data
        RecordCase{1.0, 1, DEVICE_WORK_MODE_TAKE, 0, SplicePvw}, RecordCase{1.0, 1, DEVICE_WORK_MODE_TAKE, 1, SplicePvw},
        RecordCase{1.0, 1, DEVICE_WORK_MODE_TAKE, 2, SplicePgm}, RecordCase{1.0, 1, DEVICE_WORK_MODE_TAKE, 3, None},
        RecordCase{1.0, 1, DEVICE_WORK_MODE_TAKE, -1, None}, RecordCase{1.0, 2, DEVICE_WORK_MODE_TAKE, 1, NormalPvw},
        RecordCase{1.0, 2, DEVICE_WORK_MODE_TAKE, 2, NormalPgm}, RecordCase{1.0, 0, DEVICE_WORK_MODE_TAKE, 1, NormalPvw},
        RecordCase{1.0, 0, DEVICE_WORK_MODE_TAKE, 2, NormalPgm},
        // the splice work mode does not matter before 2.0
        RecordCase{1.0, 1, DEVICE_WORK_MODE_SPLICE, 2, SplicePgm},
        // from 2.0: the edit copy, in take mode by canvas; in splice mode always the edit copy
        RecordCase{2.0, 1, DEVICE_WORK_MODE_TAKE, 0, SpliceEdit}, RecordCase{2.0, 1, DEVICE_WORK_MODE_TAKE, 1, SpliceEdit},
        RecordCase{2.0, 1, DEVICE_WORK_MODE_TAKE, 2, SplicePgm}, RecordCase{2.0, 1, DEVICE_WORK_MODE_TAKE, 3, None},
        RecordCase{2.0, 1, DEVICE_WORK_MODE_TAKE, -1, None}, RecordCase{2.0, 2, DEVICE_WORK_MODE_TAKE, 1, NormalEdit},
        RecordCase{2.0, 2, DEVICE_WORK_MODE_TAKE, 2, NormalPgm}, RecordCase{2.0, 0, DEVICE_WORK_MODE_TAKE, 0, NormalEdit},
        RecordCase{2.0, 0, DEVICE_WORK_MODE_TAKE, 2, NormalPgm},
        // splice mode without PGM editing: the preview edit copy whatever the canvas
        RecordCase{2.0, 1, DEVICE_WORK_MODE_SPLICE, 2, SpliceEdit}, RecordCase{2.0, 2, DEVICE_WORK_MODE_SPLICE, 3, NormalEdit},
        RecordCase{2.3, 1, DEVICE_WORK_MODE_SPLICE, -1, SpliceEdit}));

// In splice mode a device that edits PGM directly has its edits go into the scene of its
// edit target, the one the window writers send from: the PGM scene only while that target
// is PGM (before: the PGM scene also under a PVW target, as the device reports it after the
// read that follows a switch to splice mode, so the writes carried the table unchanged).
TEST_F(Manager, InSpliceModeAPgmEditingDeviceEditsTheSceneOfItsEditTarget)
{
    struct Case
    {
        bool pgmEdit;
        PresetEditStatusType target;
        int expected;
    };
    // The edit target matters only together with the capability: with PGM editing and a PGM target
    // the result is 4000, and the other three rows fall back to the preview edit copy, 6000. The
    // device is not spliced, so no spliced record may turn up.
    const Case cases[] = {
        {true, PRESET_EDIT_PGM, NormalPgm},
        {true, PRESET_EDIT_PVW, NormalEdit},
        {false, PRESET_EDIT_PGM, NormalEdit},
        {false, PRESET_EDIT_PVW, NormalEdit},
    };
    constexpr int kPgmEditModel = 24101;
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "PGM editing " << c.pgmEdit << ", edit target " << int(c.target));
        // The capability is set up anew in each round under the same model number, before the
        // device is made and its data stored, so a flag from the round before cannot decide the
        // next one.
        StateModelTest::resetModels({StateModelTest::Capability{
            QStringLiteral("2.0"), kPgmEditModel, QStringLiteral("W"), 2,
            {{QStringLiteral("presetProperty"),
              {{QStringLiteral("IsSupportPgmEdit"), c.pgmEdit ? QStringLiteral("true") : QStringLiteral("false")}}}}}});
        DeviceBaseInfo device = makeDevice(QStringLiteral("COM1"), kPgmEditModel, 2.0);
        tagScenes(device);
        giveControlData(device, 2, DEVICE_WORK_MODE_SPLICE);
        // The edit target is changed on the control data that the model holds, found by device,
        // since that is where the manager's lookup gets it. It is therefore set after
        // giveControlData has registered the entry.
        StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        ASSERT_NE(data, nullptr);
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        global.setIPvwPgmEditStatus(c.target);
        data->setGlobalInfo(global);
        WindowItemManager manager(nullptr);
        EXPECT_EQ(manager.getIsSupportPGMEdit(device), c.pgmEdit) << "the capability is read";
        // Both canvas modes must give the same record: in splice mode the canvas asked for does
        // not take part in the choice.
        for (signed char mode : {1, 2}) {
            StateModel::DeviceScenesData *scene = manager.getCurDeviceSceneData(device, 2, mode);
            ASSERT_NE(scene, nullptr);
            EXPECT_EQ(scene->getScenesNo(), c.expected) << "canvas mode " << int(mode);
        }
    }
}

// Neither scene data nor control data is stored for this device. Both canvases then answer null
// and the work mode reads 0, so a caller has to check the record before using it.
TEST_F(Manager, AnUnknownDeviceHasNoRecord)
{
    DeviceBaseInfo device = makeDevice(QStringLiteral("NOWHERE"));
    WindowItemManager manager(nullptr);
    EXPECT_EQ(manager.getCurDeviceSceneData(device, 0, 1), nullptr);
    EXPECT_EQ(manager.getCurDeviceSceneData(device, 0, 2), nullptr);
    EXPECT_EQ(manager.getDeviceWorkModeType(device), 0);
}

TEST_F(Manager, TheHasDataTestCountsLayersButNotClones)
{
    struct Case
    {
        int kind;
        bool expected;
    };
    for (const Case c : {Case{WindowItemManager::kLogoKind, true}, Case{WindowItemManager::kWindowKind, true},
                         Case{WindowItemManager::kOsdKind, true}, Case{WindowItemManager::kBkgKind, true},
                         Case{WindowItemManager::kCopyCloneKind, false},
                         Case{WindowItemManager::kMirrorCloneKind, false}}) {
        // A new manager for each kind keeps an item added in an earlier round from counting in
        // this one.
        WindowItemManager manager(nullptr);
        TestItem item;
        manager.addItem(c.kind, &item);
        // The spy starts after the item is added, so the one signal it counts comes from the
        // explicit call below.
        QSignalSpy spy(&manager, &WindowItemManager::signal_presetDataIsEmpty);
        manager.getIsPresetEmptyAndSignal();
        ASSERT_EQ(spy.count(), 1) << c.kind;
        // The signal's argument is true when the preset has data, the opposite of what its name
        // suggests. A logo gives true and a copy clone gives false, the same answers as
        // getIsHasPresetData.
        EXPECT_EQ(spy.first().first().toBool(), c.expected) << c.kind;
        EXPECT_EQ(manager.getIsHasPresetData(), c.expected) << c.kind;
    }
}

TEST_F(Manager, ABackgroundLayerCountsOnlyWhenSwitchedOn)
{
    WindowItemManager manager(nullptr);
    StateModel::DeviceScenesData scene;
    // A null scene is accepted and counts as having no background.
    EXPECT_FALSE(manager.ishasBkgData(nullptr));
    StateModel::ImageControlData off, on;
    on.setOsdSwitch(true);
    scene.setBkgControlDataList({off});
    EXPECT_FALSE(manager.ishasBkgData(&scene));
    // One layer switched on is enough, wherever it stands in the list: here the first is off and
    // the second decides.
    scene.setBkgControlDataList({off, on});
    EXPECT_TRUE(manager.ishasBkgData(&scene));
}

// This asks the selected device, unlike getSupportAnyPosWindow, the manager's own flag, which
// starts as true. With no device selected the two therefore disagree on a new manager.
TEST_F(Manager, WithoutASelectedDeviceWindowsMayNotLieAnywhere)
{
    WindowItemManager manager(nullptr);
    EXPECT_FALSE(manager.isSupportAnyPositionWindow());
}
