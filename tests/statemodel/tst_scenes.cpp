// The scenes model: creation for both map sets, preset operations, clear scopes,
// priority renumbering and the picture queries; lookups never insert, the priority
// map getters index.
#include "statemodelfixture.h"

#include <functional>

using namespace StateModel;
using namespace StateModelTest;

namespace {

// Short names for the two modes. Each mode has its own presets, PGM scene and edit copy, so a
// change made under one is not seen under the other.
const CommonType::em_DEVICEMODEL NORMAL = CommonType::DEVICEMODEL_NORMAL;
const CommonType::em_DEVICEMODEL SPLICE = CommonType::DEVICEMODEL_SPLICE;

// The defaults give priority 0 and input type 0, so tests that only count windows can leave them
// out.
StitchingWindow window(int number, bool open, int priority = 0, int type = 0)
{
    StitchingWindow w;
    w.setWindowNum(number);
    w.setSwitch(open);
    w.setWindowPriority(priority);
    w.setInputType(type);
    return w;
}

// The image number also serves as a mark that tells which list a layer came from. kind is stored
// as the layer's OSD type and is set only for the text layers.
ImageControlData layer(int imageNo, bool on, bool locked = false, int kind = 0)
{
    ImageControlData l;
    l.setImageNo(imageNo);
    l.setOsdSwitch(on);
    l.setLocked(locked);
    l.setOsdType(kind);
    return l;
}

// x is a mark: after a load it tells whether a window came from the preset or from the edit copy.
TeleprompterInfo aux(int number, int x)
{
    TeleprompterInfo a;
    a.setIWindowNumber(number);
    a.setWindowStartX(x);
    return a;
}

// Each test starts with four presets, 0 to 3, for dev in both modes. absent has the same model but
// another port and gets no scenes, so any entry found for it was added by the call under test.
class ScenesModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // SupportNewAUX puts model 0x6204 on the new AUX scheme, which decides how
        // loadPresetData() treats AUX windows. Models not described here, such as 0x6205, do not
        // get it.
        resetModels({Capability{QStringLiteral("2.0"), 0x6204, QStringLiteral("ZW38"), 2,
                                {{QStringLiteral("TemplateProperty"), {{QStringLiteral("SupportNewAUX"), QStringLiteral("true")}}}}}});
        scenes = ScenesDataModel::getInstance();
        scenes->initSceneDataByXMLData(dev, 4);
    }

    // Points to the shared model and is not owned by the fixture.
    ScenesDataModel *scenes = nullptr;
    DeviceBaseInfo dev = device(0x6204, QStringLiteral("dev-A"));
    DeviceBaseInfo absent = device(0x6204, QStringLiteral("dev-Z"));
};

} // namespace

TEST_F(ScenesModel, InitCreatesBothMapSetsAndLookupsNeverInsert)
{
    for (CommonType::em_DEVICEMODEL mode : {NORMAL, SPLICE}) {
        ASSERT_NE(scenes->getPGMDeviceScenesData(mode, dev), nullptr);
        ASSERT_NE(scenes->getEditPresetDataPtr(mode, dev, PRESET_EDIT_PVW), nullptr);
        ASSERT_NE(scenes->getPVWDeviceScenesData(mode, dev), nullptr);
        EXPECT_EQ(scenes->getPVWDeviceScenesData(mode, dev)->keys(), QList<int>({0, 1, 2, 3}));
        EXPECT_EQ(scenes->getPVWDeviceScenesData(mode, dev, 3)->getScenesNo(), 3);
    }
    // 7 is neither of the two modes, so there is no map to search and the result is null.
    EXPECT_EQ(scenes->getEditPresetDataPtr(CommonType::em_DEVICEMODEL(7), dev, PRESET_EDIT_PVW), nullptr);

    // The current preset is the control data's scene number, 0 without control data.
    EXPECT_EQ(scenes->getCurrentPVWPresetDataPtr(NORMAL, dev), scenes->getPVWDeviceScenesData(NORMAL, dev, 0));
    DeviceControlDataModel::getInstance()->init(dev);
    // Only presets 0 to 3 exist, so scene number 9 makes the current preset null instead of adding
    // a preset 9.
    DeviceControlDataModel::getInstance()->findDeviceControlData(dev)->setCurrentScenesNo(9);
    EXPECT_EQ(scenes->getCurrentPVWPresetDataPtr(NORMAL, dev), nullptr);

    // Queries on absent devices and presets add nothing.
    EXPECT_EQ(scenes->getEditPresetDataPtr(NORMAL, absent, PRESET_EDIT_PGM), nullptr);
    // This form returns a scene by value, so a device without an edit copy gives a default scene
    // with number 0.
    EXPECT_EQ(scenes->getEditPresetData(NORMAL, absent, PRESET_EDIT_PVW).getScenesNo(), 0);
    EXPECT_FALSE(scenes->getPresetIsHasData(NORMAL, {dev, absent}, 200));
    EXPECT_FALSE(scenes->getPresetInvalidStatus(SPLICE, dev, 200));
    // The counts show that the queries above left no trace: still four presets for dev, and one
    // device in each of the normal maps.
    EXPECT_EQ(scenes->getPVWDeviceScenesData(NORMAL, dev)->size(), 4);
    EXPECT_EQ(scenes->getNormalPVWScenes().size(), 1);
    ScenesDataModel::SceneMap pgm;
    scenes->getNormalPGMScenes(pgm);
    EXPECT_EQ(pgm.size(), 1);

    // The PGM layer tests index the PGM map: an absent device is given a default scene.
    EXPECT_FALSE(scenes->isPgmHasOsdLogoBkgData(NORMAL, absent));
    EXPECT_NE(scenes->getPGMDeviceScenesData(NORMAL, absent), nullptr);
    // The flags start with mixed values, so a call that set them all to true or all to false would
    // be noticed.
    bool osd = true, logo = false, bkg = true;
    scenes->isPgmHasOsdLogoBkgData2_0(SPLICE, absent, osd, logo, bkg);
    EXPECT_TRUE(osd && !logo && bkg); // a default scene has no layers: the flags stay
    EXPECT_NE(scenes->getPGMDeviceScenesData(SPLICE, absent), nullptr);
    // Only the PGM entry was added by indexing; the edit copy of the absent device is still
    // missing.
    EXPECT_EQ(scenes->getEditPresetDataPtr(NORMAL, absent, PRESET_EDIT_PVW), nullptr);

    // A second init replaces the presets.
    scenes->getPVWDeviceScenesData(NORMAL, dev, 1)->setIsAvailable(true);
    // With two presets the keys shrink from 0 to 3 down to 0 and 1, and preset 1 loses the
    // availability set just before. Scene pointers have to be fetched again after such a call.
    scenes->initSceneDataByXMLData(dev, 2);
    EXPECT_EQ(scenes->getPVWDeviceScenesData(SPLICE, dev)->keys(), QList<int>({0, 1}));
    EXPECT_FALSE(scenes->getPVWDeviceScenesData(NORMAL, dev, 1)->getIsAvailable());
}

// takePresetData() copies a scene into PGM, while switchPresetData() exchanges the two. Both
// release the locks of the OSD layers that reach PGM.
TEST_F(ScenesModel, TakeAndSwitchMoveContentAndUnlock)
{
    DeviceScenesData shown;
    shown.setScenesNo(2);
    shown.setWindowsList({window(1, true), window(2, false)});
    // getWindowsList() fills a list of the caller's, so the lock is set on that copy and the list
    // is written back.
    QList<StitchingWindow> locked;
    shown.getWindowsList(locked);
    locked[0].setLock(true);
    shown.setWindowsList(locked);
    shown.setOsdControlDataList({layer(5, true, true)});
    shown.setBkgControlDataList({layer(6, true, true)});
    shown.setTextControlDataList({layer(7, true, false, 1), layer(8, true, false, 1)});
    DeviceScenesData *pgm = scenes->getPGMDeviceScenesData(NORMAL, dev);
    // PGM holds one text layer and the shown scene two, so the count after the take tells whose
    // text layers were kept.
    pgm->setTextControlDataList({layer(9, true, false, 1)});

    scenes->takePresetData(NORMAL, dev, &shown);
    pgm = scenes->getPGMDeviceScenesData(NORMAL, dev);
    EXPECT_EQ(pgm->getScenesNo(), 2);
    QList<StitchingWindow> windows;
    pgm->getWindowsList(windows);
    // Stops the test before the indexing below if the windows did not come over.
    ASSERT_EQ(windows.size(), 2);
    EXPECT_FALSE(windows[0].getLock());
    EXPECT_FALSE(pgm->getOsdControlDataList().first().getLocked());
    // The lock is released for windows and OSD layers but stays on background layers.
    EXPECT_TRUE(pgm->getBkgControlDataList().first().getLocked());
    // One text layer, not two: PGM keeps its own text layers through a take.
    EXPECT_EQ(pgm->getTextControlDataList().size(), 1);
    EXPECT_TRUE(shown.getOsdControlDataList().first().getLocked()); // the given scene is untouched

    DeviceScenesData other;
    other.setScenesNo(3);
    other.setOsdControlDataList({layer(11, true, true)});
    // PGM held scene 2 and other scene 3, so afterwards other is 2 and PGM is 3. The second switch
    // below brings both numbers back.
    scenes->switchPresetData(NORMAL, dev, &other);
    EXPECT_EQ(other.getScenesNo(), 2);
    EXPECT_EQ(scenes->getPGMDeviceScenesData(NORMAL, dev)->getScenesNo(), 3);
    EXPECT_FALSE(scenes->getPGMDeviceScenesData(NORMAL, dev)->getOsdControlDataList().first().getLocked());
    scenes->switchPresetData(NORMAL, dev, &other);
    EXPECT_EQ(other.getScenesNo(), 3);
    EXPECT_EQ(scenes->getPGMDeviceScenesData(NORMAL, dev)->getScenesNo(), 2);

    // A null scene must return before the PGM map is indexed, or the absent device would gain an
    // entry here. The same call with a real scene does create one.
    scenes->takePresetData(SPLICE, absent, nullptr);
    EXPECT_EQ(scenes->getPGMDeviceScenesData(SPLICE, absent), nullptr);
    scenes->takePresetData(SPLICE, absent, &other);
    EXPECT_NE(scenes->getPGMDeviceScenesData(SPLICE, absent), nullptr);
}

TEST_F(ScenesModel, CopySaveAndLoadPresets)
{
    // Points at the model's own map, so the writes to preset 2 below change the stored preset and
    // not a copy.
    ScenesDataModel::PresetMap *presets = scenes->getPVWDeviceScenesData(NORMAL, dev);
    ScenesNameData name;
    name.setRenameProperty(QStringLiteral("Intro"));
    (*presets)[2].setRenameScenes(name);
    (*presets)[2].setWindowsList({window(1, true)});
    // Copying one preset to another takes the name and the windows along, but the target keeps its
    // own number 3.
    scenes->copyPresetData(dev, NORMAL, 2, 3);
    DeviceScenesData *three = scenes->getPVWDeviceScenesData(NORMAL, dev, 3);
    EXPECT_EQ(three->getScenesNo(), 3);
    EXPECT_EQ(three->getRenameScenes().getRename(), QStringLiteral("Intro"));
    EXPECT_EQ(three->getWindowCount(), 1);
    scenes->copyPresetData(dev, NORMAL, 2, 9); // no preset 9: nothing
    EXPECT_EQ(presets->size(), 4);

    // Applying the current preset (0) keeps each target's name and number, adds a
    // missing target.
    scenes->getPVWDeviceScenesData(NORMAL, dev, 0)->setWindowsList({window(4, true), window(5, true)});
    // No control data exists yet, so the current preset is 0 with its two windows. Preset 3 goes
    // from one window to two and stays "Intro"; preset 6 does not exist and is created.
    QList<int> targets{3, 6};
    scenes->copyPresetData(dev, NORMAL, targets);
    three = scenes->getPVWDeviceScenesData(NORMAL, dev, 3);
    EXPECT_EQ(three->getRenameScenes().getRename(), QStringLiteral("Intro"));
    EXPECT_EQ(three->getWindowCount(), 2);
    ASSERT_NE(scenes->getPVWDeviceScenesData(NORMAL, dev, 6), nullptr);
    EXPECT_EQ(scenes->getPVWDeviceScenesData(NORMAL, dev, 6)->getWindowCount(), 2);

    // Save the edit copy into existing presets only, keeping their names.
    scenes->getEditPresetDataPtr(NORMAL, dev, PRESET_EDIT_PVW)->setWindowsList({window(7, true)});
    // Preset 3 goes from two windows to the one of the edit copy. Preset 40 is skipped, whereas
    // copying the current preset would have created it.
    scenes->saveasPresetData(dev, QList<int>{3, 40}, PRESET_EDIT_PVW);
    EXPECT_EQ(scenes->getPVWDeviceScenesData(NORMAL, dev, 3)->getWindowCount(), 1);
    EXPECT_EQ(scenes->getPVWDeviceScenesData(NORMAL, dev, 3)->getRenameScenes().getRename(), QStringLiteral("Intro"));
    EXPECT_EQ(scenes->getPVWDeviceScenesData(NORMAL, dev, 40), nullptr);
}

TEST_F(ScenesModel, SaveAsReachesTheSavedSceneByIndexing)
{
    // A device with presets but neither edit copy nor PGM scene yet.
    DeviceBaseInfo other = device(0x6204, QStringLiteral("dev-B"));
    // Only the normal preset map is filled, with preset 1 alone, so a PGM scene found later must
    // have been added by the save.
    ScenesDataModel::PresetMap presets;
    presets.insert(1, DeviceScenesData());
    scenes->addNormalPVWDeviceScenesData(other, presets);
    ASSERT_EQ(scenes->getEditPresetDataPtr(NORMAL, other, PRESET_EDIT_PGM), nullptr);

    // The source scene is reached only once an existing target is found. Preset 7 does not exist,
    // so the source map is not indexed and stays without an entry.
    scenes->saveasPresetData(other, QList<int>{7}, PRESET_EDIT_PGM); // no such preset: nothing reached
    EXPECT_EQ(scenes->getEditPresetDataPtr(NORMAL, other, PRESET_EDIT_PGM), nullptr);
    // Preset 1 exists, so the PGM source is reached by indexing and a default scene is added for
    // it. The PVW edit copy is not involved and stays missing.
    scenes->saveasPresetData(other, QList<int>{1}, PRESET_EDIT_PGM);
    EXPECT_NE(scenes->getEditPresetDataPtr(NORMAL, other, PRESET_EDIT_PGM), nullptr);
    EXPECT_EQ(scenes->getEditPresetDataPtr(NORMAL, other, PRESET_EDIT_PVW), nullptr);

    // The one-preset form makes the edit copy first, also for a device without presets.
    scenes->saveasPresetData(absent, 1);
    // The edit copy now exists although no preset 1 was there to save into, and no preset map was
    // added for the device.
    EXPECT_NE(scenes->getEditPresetDataPtr(NORMAL, absent, PRESET_EDIT_PVW), nullptr);
    EXPECT_EQ(scenes->getPVWDeviceScenesData(NORMAL, absent), nullptr);
}

TEST_F(ScenesModel, LoadSettlesAuxWindows)
{
    // The follow flags are read from the control data, so it must exist before the first load.
    DeviceControlDataModel::getInstance()->init(dev);
    DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(dev);
    GlobalInfo global;
    // One flag for each AUX window: true takes the window from the preset, false keeps the one in
    // the edit copy. With preset values 10, 11, 12 and edit values 20, 21, 22 the load gives 10,
    // 21, 12.
    global.setFollowScene({true, false, true});
    data->setGlobalInfo(global);
    scenes->getPVWDeviceScenesData(NORMAL, dev, 1)->setAuxInfoList({aux(0, 10), aux(1, 11), aux(2, 12)});
    scenes->getEditPresetDataPtr(NORMAL, dev, PRESET_EDIT_PVW)->setAuxInfoList({aux(0, 20), aux(1, 21), aux(2, 22)});

    scenes->loadPresetData(dev, 1, PRESET_EDIT_PVW);
    QList<int> xs;
    for (const TeleprompterInfo &a : scenes->getEditPresetDataPtr(NORMAL, dev, PRESET_EDIT_PVW)->getAuxInfoList())
        xs.append(a.getWindowStartX());
    EXPECT_EQ(xs, QList<int>({10, 21, 12}));

    // Lists of different length: the preset's AUX windows come over whole.
    scenes->getPVWDeviceScenesData(NORMAL, dev, 2)->setAuxInfoList({aux(0, 30), aux(1, 31)});
    scenes->loadPresetData(dev, 2, PRESET_EDIT_PVW);
    // The edit copy had three AUX windows and the preset has two, so the flags cannot be paired
    // off and the preset's two replace the three.
    EXPECT_EQ(scenes->getEditPresetDataPtr(NORMAL, dev, PRESET_EDIT_PVW)->getAuxInfoList().size(), 2);

    // Into PGM the preset's AUX windows come along.
    scenes->loadPresetData(dev, 1, PRESET_EDIT_PGM);
    EXPECT_EQ(scenes->getPGMDeviceScenesData(NORMAL, dev)->getAuxInfoList().first().getWindowStartX(), 10);

    // Without control data nothing is loaded into the edit copy of a new-AUX device.
    DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(dev);
    scenes->getPVWDeviceScenesData(NORMAL, dev, 3)->setWindowsList({window(1, true)});
    scenes->loadPresetData(dev, 3, PRESET_EDIT_PVW);
    EXPECT_EQ(scenes->getEditPresetDataPtr(NORMAL, dev, PRESET_EDIT_PVW)->getWindowCount(), 0);

    // A device without the new AUX scheme keeps the edit copy's AUX windows.
    DeviceBaseInfo plain = device(0x6205, QStringLiteral("dev-B"));
    scenes->initSceneDataByXMLData(plain, 2);
    scenes->getPVWDeviceScenesData(NORMAL, plain, 1)->setAuxInfoList({aux(0, 40)});
    scenes->getEditPresetDataPtr(NORMAL, plain, PRESET_EDIT_PVW)->setAuxInfoList({aux(0, 50)});
    scenes->loadPresetData(plain, 1, PRESET_EDIT_PVW);
    EXPECT_EQ(scenes->getEditPresetDataPtr(NORMAL, plain, PRESET_EDIT_PVW)->getAuxInfoList().first().getWindowStartX(), 50);
}

TEST_F(ScenesModel, ClearScopes)
{
    // Which scenes each clear empties: normal preset, spliced preset, normal PGM,
    // spliced PGM, normal edit copy, spliced edit copy.
    struct Case
    {
        const char *name;
        // Each clear gets the model and the device, so calls with different parameters fit one
        // table; the two clears for all devices ignore the device.
        std::function<void(ScenesDataModel *, const DeviceBaseInfo &)> clear;
        // One flag for each scene, in the order in which the list named all is built below.
        // Without edit copies the two forms differ: the one for all devices also empties the PGM
        // scenes, the one for a single device leaves them.
        QList<bool> cleared;
    } cases[] = {
        {"all", [](ScenesDataModel *s, const DeviceBaseInfo &) { s->clearAllPresetData(); },
         {true, true, true, true, true, true}},
        {"all but edit copies", [](ScenesDataModel *s, const DeviceBaseInfo &) { s->clearAllPresetDataWithOutEditPreset(); },
         {true, true, true, true, false, false}},
        {"one device", [](ScenesDataModel *s, const DeviceBaseInfo &d) { s->clearAllPresetData(d); },
         {true, true, true, true, true, true}},
        {"one device but edit copies",
         [](ScenesDataModel *s, const DeviceBaseInfo &d) { s->clearAllPresetDataWithOutEditPreset(d); },
         {true, true, false, false, false, false}},
        {"listed presets", [](ScenesDataModel *s, const DeviceBaseInfo &d) { s->clearPresetData(d, QList<int>{1}); },
         {true, false, false, false, false, false}},
        {"PGM scene", [](ScenesDataModel *s, const DeviceBaseInfo &d) { s->clearEditingPreset(d, PRESET_EDIT_PGM); },
         {false, false, true, false, false, false}},
        {"edit copy by button",
         [](ScenesDataModel *s, const DeviceBaseInfo &d) { s->clearEditingPresetByBtn(d, PRESET_EDIT_PVW); },
         {false, false, false, false, true, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the scenes left by the case before, so each case starts with full scenes and no
        // clear leaks into the next.
        scenes->initSceneDataByXMLData(dev, 2);
        // Preset 1 stands for the presets because the listed clear names just that one.
        QList<DeviceScenesData *> all = {scenes->getPVWDeviceScenesData(NORMAL, dev, 1),
                                         scenes->getPVWDeviceScenesData(SPLICE, dev, 1),
                                         scenes->getPGMDeviceScenesData(NORMAL, dev),
                                         scenes->getPGMDeviceScenesData(SPLICE, dev),
                                         scenes->getEditPresetDataPtr(NORMAL, dev, PRESET_EDIT_PVW),
                                         scenes->getEditPresetDataPtr(SPLICE, dev, PRESET_EDIT_PVW)};
        for (DeviceScenesData *scene : all) {
            scene->setIsAvailable(true);
            // The OSD layer is the mark for a cleared scene. The windows could not serve, since
            // the clear by button keeps them.
            scene->setOsdControlDataList({layer(1, true)});
            scene->setWindowsList({window(1, true)});
        }
        c.clear(scenes, dev);
        // Fetched again, as a clear may put new scenes in place of those the earlier pointers
        // refer to.
        all = {scenes->getPVWDeviceScenesData(NORMAL, dev, 1), scenes->getPVWDeviceScenesData(SPLICE, dev, 1),
               scenes->getPGMDeviceScenesData(NORMAL, dev), scenes->getPGMDeviceScenesData(SPLICE, dev),
               scenes->getEditPresetDataPtr(NORMAL, dev, PRESET_EDIT_PVW),
               scenes->getEditPresetDataPtr(SPLICE, dev, PRESET_EDIT_PVW)};
        QList<bool> cleared;
        for (DeviceScenesData *scene : all)
            cleared.append(scene->getOsdControlDataList().isEmpty());
        EXPECT_EQ(cleared, c.cleared);
    }
    // By button the scene stays available, windows kept but closed.
    DeviceScenesData *edit = scenes->getEditPresetDataPtr(NORMAL, dev, PRESET_EDIT_PVW);
    // These checks read what the last case left behind, so the clear by button has to stay the
    // last row of the table.
    EXPECT_TRUE(edit->getIsAvailable());
    EXPECT_EQ(edit->getWindowCount(), 1);
    EXPECT_TRUE(edit->getValidWindowsList().isEmpty());
    EXPECT_TRUE(edit->getHasVaildData());
    // Unlike the clears above, this removes the scenes themselves, so the getter returns null and
    // not an emptied scene.
    scenes->clearSceneData();
    EXPECT_EQ(scenes->getPGMDeviceScenesData(NORMAL, dev), nullptr);
}

// In these rows open windows keep their priority, and a closed window moves only when it shares
// one with an open window. Open 0 with two closed at 0 gives 0, 1, 2; open 2 and 0 with a closed 2
// gives 2, 1, 0. Two closed windows that share 1 beside an open 0 stay as they are.
TEST(WindowPriorities, Renumbering)
{
    struct Case
    {
        QList<StitchingWindow> windows;
        QList<int> priorities;
    } cases[] = {
        {{window(1, true, 0), window(2, false, 0), window(3, false, 0)}, {0, 1, 2}},
        {{window(1, false, 2), window(2, true, 2)}, {1, 2}},
        {{window(1, false, 1), window(2, false, 1), window(3, true, 0)}, {1, 1, 0}},
        {{window(1, true, 2), window(2, false, 2), window(3, true, 0)}, {2, 1, 0}},
        {{window(1, true, 1), window(2, true, 0)}, {1, 0}},
    };
    for (const Case &c : cases) {
        DeviceScenesData scene;
        scene.setWindowsList(c.windows);
        // Renumbers the given scene in place and needs no device, so this test runs without the
        // fixture.
        ScenesDataModel::getInstance()->updateWindowPriority(scene);
        QList<StitchingWindow> out;
        scene.getWindowsList(out);
        QList<int> priorities;
        for (const StitchingWindow &w : out)
            priorities.append(w.getWindowPriority());
        // Compared by position, so the windows must also keep their order in the list.
        EXPECT_EQ(priorities, c.priorities);
    }
}

// The order of the calls matters: the lookup by number comes first, while the device has no entry,
// because the map getter then adds an empty one that stays until it is cleared.
TEST_F(ScenesModel, APriorityLookupAddsNothingAndTheMapGetterLeavesAnEmptyEntry)
{
    for (bool pgm : {false, true}) {
        SCOPED_TRACE(pgm ? "PGM" : "PVW");
        auto byNumber = [&](const DeviceBaseInfo &d, int n) {
            return pgm ? scenes->getPGMDeviceItemPriority(d, n) : scenes->getPVWDeviceItemPriority(d, n);
        };
        auto map = [&](const DeviceBaseInfo &d) {
            return pgm ? scenes->getPGMDeviceItemPriority(d) : scenes->getPVWDeviceItemPriority(d);
        };
        EXPECT_EQ(byNumber(absent, 1), -1);
        EXPECT_FALSE(scenes->itemPriorityDevices(pgm).contains(absent));
        EXPECT_TRUE(map(absent).isEmpty());
        EXPECT_TRUE(scenes->itemPriorityDevices(pgm).contains(absent));
        // An entry with no items gives the same -1 as no entry at all, so callers cannot tell the
        // two apart by number.
        EXPECT_EQ(byNumber(absent, 1), -1);
        // Both maps are cleared whichever one this pass tests.
        scenes->clearPVWDeviceItemPriority({absent});
        scenes->clearPGMDeviceItemPriority({absent});
        EXPECT_FALSE(scenes->itemPriorityDevices(pgm).contains(absent));
    }
}

TEST_F(ScenesModel, PrioritiesAndUsedPictures)
{
    scenes->addPVWDeviceItemPriority(dev, 1, 5);
    // Exchanges the two maps for the device: PGM receives item 1 with priority 5, and PVW receives
    // PGM's empty map, so its lookup gives -1.
    scenes->switchPVWTOPGMPriority({dev});
    EXPECT_EQ(scenes->getPGMDeviceItemPriority(dev, 1), 5);
    EXPECT_EQ(scenes->getPVWDeviceItemPriority(dev, 1), -1);
    // A take copies PVW over PGM. PVW is empty after the switch, so the priority 5 in PGM is lost.
    scenes->takePVWTOPGMPriority({dev});
    EXPECT_TRUE(scenes->getPGMDeviceItemPriority(dev).isEmpty());

    DeviceScenesData *edit = scenes->getEditPresetDataPtr(NORMAL, dev, PRESET_EDIT_PVW);
    edit->setOsdControlDataList({layer(3, false)});
    edit->setBkgControlDataList({layer(4, true)});
    // An OSD layer counts even when it is switched off, whereas the background query below needs
    // its layer on.
    EXPECT_EQ(scenes->getUsedOsdImageId(dev, NORMAL, PRESET_EDIT_PVW), 3);
    EXPECT_EQ(scenes->getUsedLogoImageId(dev, NORMAL, PRESET_EDIT_PVW), -1);
    EXPECT_EQ(scenes->getUsedBkgImageId(dev, NORMAL, PRESET_EDIT_PVW), -1); // no control data
    DeviceControlDataModel::getInstance()->init(dev);
    DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(dev);
    ImageFileData picture;
    // The index matches the image number 4 of the background layer. The picture is found only when
    // the layer is on, the control data lists that index and the picture is available.
    picture.setImageIndex(4);
    data->setBkgImageList({picture});
    EXPECT_EQ(scenes->getUsedBkgImageId(dev, NORMAL, PRESET_EDIT_PVW), -1); // unavailable
    picture.setBIsAvailable(true);
    // The list holds its own copy of the picture, so the changed one has to be set again.
    data->setBkgImageList({picture});
    EXPECT_EQ(scenes->getUsedBkgImageId(dev, NORMAL, PRESET_EDIT_PVW), 4);
    edit->setBkgControlDataList({layer(4, false)});
    EXPECT_EQ(scenes->getUsedBkgImageId(dev, NORMAL, PRESET_EDIT_PVW), -1);
    EXPECT_EQ(scenes->getUsedBkgImageSource(dev, NORMAL, PRESET_EDIT_PVW), -1);

    // logo starts as true because the PGM scene has no logo layers; if the call cleared the flag
    // for an empty list, the last check would fail.
    bool osd = false, logo = true, bkg = false;
    scenes->getPGMDeviceScenesData(NORMAL, dev)->setOsdControlDataList({layer(1, true)});
    scenes->isPgmHasOsdLogoBkgData2_0(NORMAL, dev, osd, logo, bkg);
    EXPECT_TRUE(osd);
    EXPECT_TRUE(logo); // empty list leaves the caller's flag
}

// The call returns true when a window of the preset uses an input type its own device is not set
// to. dev is set to INPUT_DDVI and second is not, though both presets use it, so dev alone gives
// false, and second alone or both together give true.
TEST_F(ScenesModel, InputModeTestUsesEachDevicesOwnInputs)
{
    DeviceBaseInfo second = device(0x6204, QStringLiteral("dev-B"));
    scenes->initSceneDataByXMLData(second, 4);
    DeviceControlDataModel *controls = DeviceControlDataModel::getInstance();
    controls->init(dev);
    controls->init(second);
    InputInfo dual;
    dual.setInputSourceType(INPUT_DDVI);
    InputPropertyData dualInput;
    dualInput.setInputInfo(dual);
    controls->findDeviceControlData(dev)->setInputResolution({dualInput});
    for (const DeviceBaseInfo &d : {dev, second})
        scenes->getPVWDeviceScenesData(NORMAL, d, 1)->setWindowsList({window(1, true, 0, INPUT_DDVI)});

    EXPECT_FALSE(scenes->updateInputRelution({dev}, 1));
    EXPECT_TRUE(scenes->updateInputRelution({second}, 1));
    EXPECT_TRUE(scenes->updateInputRelution({dev, second}, 1));
    // A preset number that does not exist has no windows to compare, so the answer is false.
    EXPECT_FALSE(scenes->updateInputRelution({dev, second}, 30)); // no such preset
    // The same device now fails the match with another type: its input is INPUT_DDVI and the
    // window asks for INPUT_DVI_MOSAIC.
    scenes->getPVWDeviceScenesData(NORMAL, dev, 2)->setWindowsList({window(1, true, 0, INPUT_DVI_MOSAIC)});
    EXPECT_TRUE(scenes->updateInputRelution({dev}, 2));
}
