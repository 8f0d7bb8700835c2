// What the program canvas shows while a take, a preset change or the T-bar runs.
#include "stagedeskfixture.h"
#include "../statemodel/statemodelfixture.h"

#include <graphicsscene.h>
#include <osditem.h>
#include <windowitemmanager.h>
#include <windowshaoweffect.h>

#include <qtwait.h>

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <globalinfo.h>
#include <outputinfo.h>
#include <outputmosaicinfo.h>
#include <scenesdatamodel.h>
#include <stitchingwindow.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>

using namespace StageDeskTest;
using StateModel::DeviceBaseInfo;

namespace {

// The model number given to makeDevice for the one device a test selects.
constexpr int kModel = 23202;

} // namespace

// Holds a program canvas and puts one device behind it. A test calls selectDevice first and
// layerAt after it, because selectDevice ends by initialising the canvas.
class PreviewTest : public StageDeskFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes up first, then the models are emptied, so that a device left by
        // an earlier test cannot be selected here. The mode is set before selectDevice initialises
        // the canvas.
        StageDeskFixture::SetUp();
        StateModelTest::resetModels();
        pgm.setCurMode(2);
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the models are emptied while the base fixture still stands.
        StateModelTest::resetModels();
        StageDeskFixture::TearDown();
    }
    // One selected device at `x` whose take runs `type` over `seconds`.
    DeviceBaseInfo selectDevice(int type, double seconds, int x = 0)
    {
        DeviceBaseInfo d = makeDevice(QStringLiteral("COM1"), kModel, 2.0);
        d.setIsOnlineState(true);
        StateModel::DeviceBookModel::getInstance()->addDevice(d);
        StateModel::DeviceControlData data;
        StateModel::GlobalInfo global;
        // The global settings are read, changed and written back, so fields not named here keep
        // their values. The same type and time go to the take and the preset change, so one helper
        // serves both transitions.
        data.getGlobalInfo(global);
        global.setTakeEffect(type);
        global.setChannelSwitchTime(seconds);
        global.setPresetEffect(type);
        global.setPresetSwitchTime(seconds);
        data.setGlobalInfo(global);
        StateModel::OutputMosaicInfo mosaic;
        // One 1920 x 1080 output in a 1 x 1 mosaic. With x = 1920 it covers 1920 to 3840, so a
        // layer at 2000 lies on it.
        mosaic.setOutputInfoList(
            {StateModel::OutputInfo(QPoint(x, 0), QSize(1920, 1080), StateModel::InputInfo())});
        mosaic.setRow(1);
        mosaic.setColumn(1);
        data.setOutputMosaicInfo(mosaic);
        // Preview and program get the same mosaic, so a take changes content and not the layout of
        // the outputs.
        data.setOutputMosaicInfoPGM(mosaic);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, data);
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(d, 4);
        StateModel::DeviceDataInfo group;
        group.addDevice(d);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        StateModel::DeviceControlDataModel::getInstance()->setSigCurSelDevice(d);
        // Last on purpose: the models already hold the device, its mosaic, its scenes and the
        // selection when the canvas is initialised.
        pgm.initData();
        return d;
    }
    // A layer on the program canvas at a scene position.
    QPointer<OSDItem> layerAt(QPointF at)
    {
        // The scene owns the item once it is added. The caller gets a QPointer, which turns null
        // when the item is destroyed, so a test can ask whether the layer still lives.
        auto *item = new OSDItem;
        pgm.addItem(item);
        item->setPos(at);
        item->setWidth(200);
        item->setHeight(100);
        // Being in the scene is not enough: the layer is also entered with the window item
        // manager, as OSD content.
        pgm.getWindowItemManger()->addItem(WindowItemManager::kOsdKind, item);
        return item;
    }

    GraphicsScene pgm;
};

TEST_F(PreviewTest, ACutTakeShowsTheNewContentAtOnceAndUnlocksTwoSecondsAfterTheStart)
{
    selectDevice(0, 0.5);
    QPointer<OSDItem> old = layerAt(QPointF(100, 100));
    // The spy is in place before the take, since the first signal comes during the call itself.
    QSignalSpy lock(&pgm, &GraphicsScene::signals_EnablePVWWhenTAKE);
    QElapsedTimer clock;
    clock.start();

    pgm.takePVWToPGMData();

    // No event has been processed since the take, so the layer was deleted directly and not left
    // for the event loop.
    EXPECT_TRUE(old.isNull()) << "the old content is destroyed at once";
    EXPECT_EQ(pgm.oldItemGroup(), nullptr);
    EXPECT_EQ(pgm.newItemGroup(), nullptr);
    ASSERT_EQ(lock.count(), 1);
    EXPECT_EQ(lock[0][0].toBool(), false);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return lock.count() == 2; }, 6000));
    EXPECT_EQ(lock[1][0].toBool(), true);
    // The clock started just before the take, so the measured time covers the whole lock. The 50
    // ms allow for a timer that fires slightly early. The 0.5 s set as the switch time does not
    // shorten the lock.
    EXPECT_GE(clock.elapsed(), GraphicsScene::kTransitionLockMs - 50);
}

TEST_F(PreviewTest, AFadeTakePlaysOnTheOldContentInPlaceAndUnlocksTwoSecondsAfterTheStart)
{
    // The output starts at 1920 and not at 0, so a group that shifted its children by its own
    // origin would show in the position check below.
    selectDevice(1, 0.3, 1920);
    QPointer<OSDItem> old = layerAt(QPointF(2000, 100));
    QSignalSpy lock(&pgm, &GraphicsScene::signals_EnablePVWWhenTAKE);
    QElapsedTimer clock;
    clock.start();

    pgm.takePVWToPGMData();

    ASSERT_NE(pgm.oldItemGroup(), nullptr);
    EXPECT_EQ(pgm.effectType(), 1);
    // 0.3 seconds from the global settings become 300 milliseconds.
    EXPECT_EQ(pgm.effectDuration(), 300);
    EXPECT_NE(pgm.oldItemGroup()->graphicsEffect(), nullptr);
    EXPECT_DOUBLE_EQ(pgm.oldItemGroup()->zValue(), 65535);
    // An ASSERT, because the next check dereferences the pointer.
    ASSERT_FALSE(old.isNull());
    // scenePos and not pos: inside a group, pos is relative to the parent and could differ
    // although nothing moved on the canvas.
    EXPECT_EQ(old->scenePos(), QPointF(2000, 100)) << "grouping moves nothing on the canvas";
    ASSERT_EQ(lock.count(), 1);
    EXPECT_FALSE(lock[0][0].toBool());

    // Two times run side by side: the 300 ms fade, which ends with the old group and its layer
    // gone, and the longer lock, which is counted from the start of the take.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return pgm.oldItemGroup() == nullptr; }, 5000));
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(lock.count(), 1) << "still locked when the fade has ended";
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return lock.count() == 2; }, 6000));
    EXPECT_TRUE(lock[1][0].toBool());
    EXPECT_GE(clock.elapsed(), GraphicsScene::kTransitionLockMs - 50);
}

TEST_F(PreviewTest, ABringInTakeClearsTheCanvasFirst)
{
    selectDevice(10, 0.2);
    QPointer<OSDItem> old = layerAt(QPointF(10, 10));
    pgm.takePVWToPGMData();
    // deleteLater acts only when its event is delivered. Sending those events here lets the check
    // see the layer gone without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(pgm.oldItemGroup(), nullptr);
    EXPECT_EQ(pgm.newItemGroup(), nullptr) << "nothing stored, nothing to bring in";
}

TEST_F(PreviewTest, TheTbarFollowsStepsOfFourAndCompletesAtFullTravel)
{
    selectDevice(0, 0.5);
    layerAt(QPointF(0, 0));
    QSignalSpy locks(&pgm, &GraphicsScene::signals_EnablePVMWhenSliderTAKE);

    // A reported lever position, the level the canvas should then hold, and whether the old
    // content should be grouped.
    struct Row
    {
        int level;
        int shown;
        bool grouped;
    };
    // From 10, the reports 12 and 13 are only 2 and 3 away and leave the level at 10, while 20 is
    // 10 away and is taken. 64 is full travel, where the groups are gone again.
    const Row rows[] = {{0, 0, false}, {10, 10, true}, {12, 10, true}, {13, 10, true}, {20, 20, true}, {64, 64, false}};
    for (const Row &row : rows) {
        pgm.takeSliderValueChanged(row.level, false);
        EXPECT_EQ(pgm.tbarLevel(), row.shown) << row.level;
        EXPECT_EQ(pgm.oldItemGroup() != nullptr, row.grouped) << row.level;
        EXPECT_EQ(pgm.isTbarTaking(), row.shown > 0 && row.shown < 64) << row.level;
    }
    // One lock when the stroke starts and one unlock when it completes. The reports between them
    // signal nothing.
    ASSERT_EQ(locks.count(), 2);
    EXPECT_FALSE(locks[0][0].toBool());
    EXPECT_TRUE(locks[1][0].toBool());
}

TEST_F(PreviewTest, ATbarStrokeAtFullTravelInOneReportCompletesAndCopiesPreviewToProgram)
{
    DeviceBaseInfo d = selectDevice(0, 0.5);
    StateModel::DeviceScenesData *pvw = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
        CommonType::DEVICEMODEL_NORMAL, d, PRESET_EDIT_PVW);
    ASSERT_NE(pvw, nullptr);
    // One window in the preview scene makes the copy visible: the program scene must hold one
    // window afterwards.
    StateModel::StitchingWindow window;
    window.setWindowNum(3);
    pvw->setWindowsList({window});
    QSignalSpy locks(&pgm, &GraphicsScene::signals_EnablePVMWhenSliderTAKE);

    pgm.takeSliderValueChanged(64, false);

    EXPECT_EQ(pgm.tbarLevel(), 64);
    EXPECT_EQ(pgm.oldItemGroup(), nullptr);
    EXPECT_EQ(pgm.newItemGroup(), nullptr);
    // The stroke starts and ends within one call, yet it still signals both the lock and the
    // unlock.
    ASSERT_EQ(locks.count(), 2);
    EXPECT_TRUE(locks[1][0].toBool());
    StateModel::DeviceScenesData *program =
        StateModel::ScenesDataModel::getInstance()->getItemNormalPGMDeviceScenesMap(d);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->getWindowCount(), 1);
    EXPECT_TRUE(sink.calls.isEmpty()) << "the canvas follows the devices, it tells them nothing";
}

TEST_F(PreviewTest, AnAbandonedStrokeRebuildsTheCanvasAndUnlocks)
{
    selectDevice(0, 0.5);
    QPointer<OSDItem> layer = layerAt(QPointF(0, 0));
    QSignalSpy locks(&pgm, &GraphicsScene::signals_EnablePVMWhenSliderTAKE);
    pgm.takeSliderValueChanged(10, false);
    pgm.takeSliderValueChanged(30, false);
    EXPECT_EQ(pgm.tbarLevel(), 30);
    pgm.takeSliderValueChanged(0, false);
    // Delivers any pending deleteLater, so the check on the layer does not depend on when the
    // event loop runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(pgm.tbarLevel(), 0);
    EXPECT_EQ(pgm.oldItemGroup(), nullptr);
    EXPECT_EQ(pgm.newItemGroup(), nullptr);
    // The layer was put straight on the canvas and is not in the scene data, so a rebuild does not
    // bring it back.
    EXPECT_TRUE(layer.isNull()) << "rebuilt from the scene data";
    ASSERT_EQ(locks.count(), 2);
    EXPECT_TRUE(locks[1][0].toBool());
}

TEST_F(PreviewTest, ATakeDuringAStrokeWaitsForTheStrokeToEnd)
{
    selectDevice(0, 0.5);
    layerAt(QPointF(0, 0));
    QSignalSpy lock(&pgm, &GraphicsScene::signals_EnablePVWWhenTAKE);
    pgm.takeSliderValueChanged(20, false);
    // Both a take and a preset change are asked for while the lever stands at 20. Neither may
    // signal or touch the groups yet.
    pgm.takePVWToPGMData();
    pgm.presetEffect();
    EXPECT_EQ(lock.count(), 0);
    EXPECT_NE(pgm.oldItemGroup(), nullptr) << "the stroke keeps its groups";

    pgm.takeSliderValueChanged(0, false);
    // Two requests were held back but only one lock signal appears, so they do not run one after
    // the other. The unlock would come later, by timer.
    EXPECT_EQ(lock.count(), 1) << "one transition follows the stroke";
}

TEST_F(PreviewTest, AnUnknownEffectTypeIsACut)
{
    // The number is passed on as it stands, both through the settings and in the direct call
    // below. A null effect is how getEffect says that nothing is to be animated.
    selectDevice(31, 0.5);
    EXPECT_EQ(pgm.getEffect(Model::ScreenswitchEffect::Type(31), Model::ScreenswitchEffect::Linear, 500, false),
              nullptr);
    EXPECT_EQ(pgm.getEffect(Model::ScreenswitchEffect::CutIn, Model::ScreenswitchEffect::Linear, 500, false), nullptr);
    // The test holds the returned effect in a unique_ptr, so it is deleted even if the check
    // fails.
    std::unique_ptr<EffectBase> fade(
        pgm.getEffect(Model::ScreenswitchEffect::FadeInFadeOut, Model::ScreenswitchEffect::Linear, 500, true));
    EXPECT_NE(fade, nullptr);
}
