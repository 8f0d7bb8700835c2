// The canvas kept in step with the scene data: presets, layer pictures, completions.
#include "stagedeskfixture.h"
#include "../statemodel/statemodelfixture.h"

#include <devicecontrollerimagefileoper.h>
#include <graphicsscene.h>
#include <osditem.h>
#include <osdmodel.h>
#include <windowitem.h>
#include <windowitemmanager.h>
#include <windowmodel.h>

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <globalinfo.h>
#include <osd.h>
#include <resultmodel.h>
#include <scenesdatamodel.h>
#include <stitchingwindow.h>

#include <QFontDatabase>
#include <QPainter>
#include <QSignalSpy>
#include <QUndoCommand>
#include <QUndoStack>

using namespace StageDeskTest;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int kModel = 25300; // no family with its own rules
// Used together with version 3.0 by the one test here that expects a follow-up command, (48, 4),
// once a window write completes.
constexpr int kBY5 = 0x710D;

// Numbers run from 0 to n - 1, so a window's number is also its place in the list: windows(2)
// holds 0 and 1. The matting test relies on this when it edits read[1] for the window numbered 1.
QList<StateModel::StitchingWindow> windows(int n)
{
    QList<StateModel::StitchingWindow> list;
    for (int i = 0; i < n; ++i) {
        StateModel::StitchingWindow w;
        w.setWindowNum(i);
        list.append(w);
    }
    return list;
}

// The data type and operation together decide how the manager takes an entry: (28, 1) is the
// window write completion it waits for, while (28, 0) leaves it waiting. The other fields keep
// their defaults.
StateModel::st_ResultData result(int dataType, int operation, bool ok = true)
{
    StateModel::st_ResultData r;
    r.dataType = dataType;
    r.operationType = operation;
    r.success = ok;
    return r;
}

using Key = QPair<int, int>;
// The master command is cast to int so that expectations can be written as plain pairs such as
// Key(10, 19).
Key pairOf(const CommonType::ST_CmdType &k)
{
    return {int(k.masterCmd), k.subCmd};
}

} // namespace

// Each test drives the manager owned by the scene member, then checks three places: the scene and
// the manager's layer lists, the shared model singletons, and the calls recorded in sink, which
// comes from the base fixture.
class SyncTest : public StageDeskFixture
{
protected:
    void SetUp() override
    {
        StageDeskFixture::SetUp();
        // The models are singletons that outlive a test, so each test starts from this single
        // capability entry. SupportNewOSD is "false" here; tests that need the other scheme call
        // resetModels() again and must then rebuild their group.
        StateModelTest::resetModels({StateModelTest::Capability{
            QStringLiteral("1.0"), kModel, QStringLiteral("W"), 2,
            {{QStringLiteral("OSDProperty"), {{"SupportNewOSD", "false"}, {"ImageMaxWidth", "4096"}}}}}});
        scene.setCurMode(1);
    }
    // Undoes SetUp in reverse: models first, base fixture last. The scene is a member, so it is
    // destroyed only after this has run and must not need model data by then.
    void TearDown() override
    {
        StateModelTest::resetModels();
        StageDeskFixture::TearDown();
    }
    // A group of n devices with control data, each storing presets 1 and 2 with two windows.
    QList<DeviceBaseInfo> group(int n, int model = kModel, double version = 1.0)
    {
        // Devices are returned in index order (COM1 has index 0), and the tests compare this list
        // directly with the keys of a recorded call. The selection is set last, when every device
        // already has its control data and presets. Calling group again after resetModels() is
        // required, as the reset drops what it stored.
        QList<DeviceBaseInfo> devices;
        StateModel::DeviceDataInfo selected;
        for (int i = 0; i < n; ++i) {
            DeviceBaseInfo d = makeDevice(QStringLiteral("COM%1").arg(i + 1), model, version);
            d.setDevIndex(i);
            StateModel::DeviceBookModel::getInstance()->addDevice(d);
            StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d,
                                                                                       StateModel::DeviceControlData());
            for (int preset : {1, 2}) {
                StateModel::DeviceScenesData data;
                data.setScenesNo(preset);
                data.setIsAvailable(true);
                data.setWindowsList(windows(2));
                StateModel::ScenesDataModel::getInstance()->addNormalPVWDeviceScenesData(d, preset, data);
            }
            selected.addDevice(d);
            devices.append(d);
        }
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(selected);
        return devices;
    }
    // Gives the model's own record, so changes through the pointer are changes to the stored
    // preset. It is null once a preset has been deleted for that device, which the renaming test
    // checks.
    StateModel::DeviceScenesData *stored(const DeviceBaseInfo &d, int preset)
    {
        return StateModel::ScenesDataModel::getInstance()->getPVWDeviceScenesData(CommonType::DEVICEMODEL_NORMAL, d,
                                                                                   preset);
    }
    WindowItemManager *manager() { return scene.getWindowItemManger(); }
    // A layer has to be entered twice: in the scene, which then owns the item, and in the
    // manager's list for its kind. The clearing tests check that both places are emptied.
    template<typename T>
    T *addLayer(int kind)
    {
        auto *item = new T;
        scene.addItem(item);
        manager()->addItem(kind, item);
        return item;
    }
    // Gives one key per recorded call, not per device: a call naming two devices adds a single
    // key, taken from the first. Calls without devices are skipped, so tests that expect no
    // traffic at all check sink.calls instead.
    QList<Key> keysSent() const
    {
        QList<Key> keys;
        for (const RecordingSink::Call &call : sink.calls)
            if (!call.devices.isEmpty())
                keys.append(pairOf(call.devices.first()));
        return keys;
    }

    GraphicsScene scene;
};

// ---- Presets ---------------------------------------------------------------------------

TEST_F(SyncTest, PickingThePresetOnShowChangesNothing)
{
    group(2);
    manager()->setPresetIndex(1);
    // A bare QUndoCommand does nothing when undone. It is there only to make canUndo() true, so
    // that a cleared stack can be told from an untouched one.
    manager()->undoStack()->push(new QUndoCommand(QStringLiteral("move")));
    // Created after the push, so status signals caused by the push itself are not counted.
    QSignalSpy undo(manager(), &WindowItemManager::signal_updateUndoStatus);

    // The index is already 1, so the call has to end before it sends a command, reports an undo
    // status or touches the stack.
    manager()->changePreset(1, true, false);

    EXPECT_TRUE(sink.calls.isEmpty());
    EXPECT_EQ(undo.count(), 0);
    EXPECT_TRUE(manager()->undoStack()->canUndo());
}

TEST_F(SyncTest, SwitchingThePresetTellsOnlyTheFirstDeviceAndResetsTheEditState)
{
    const QList<DeviceBaseInfo> devices = group(2);
    manager()->setPresetIndex(1);
    manager()->undoStack()->push(new QUndoCommand(QStringLiteral("move")));
    // Seeded so that the isEmpty() check after the switch has an entry to see removed.
    manager()->windowItemCount()[devices.first()] = 2;
    QSignalSpy undo(manager(), &WindowItemManager::signal_updateUndoStatus);
    QSignalSpy locked(manager(), &WindowItemManager::signal_lockedWindowsChanged);

    manager()->changePreset(2, true, true);

    ASSERT_EQ(sink.calls.size(), 1);
    // The group has two devices, yet the single call names just the first. Clearing and renaming
    // differ: their one call names the whole group.
    EXPECT_EQ(sink.calls[0].devices.keys(), QList<DeviceBaseInfo>{devices.first()});
    EXPECT_EQ(pairOf(sink.calls[0].devices.first()), Key(10, 19));
    EXPECT_EQ(manager()->getPresetIndex(), 2);
    // The new number must also land in the first device's control data, not only in the manager's
    // own index.
    EXPECT_EQ(StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first())
                  ->getCurrentScenesNo(),
              2);
    EXPECT_FALSE(manager()->undoStack()->canUndo());
    EXPECT_TRUE(manager()->windowItemCount().isEmpty());
    ASSERT_EQ(undo.count(), 1);
    // Both flags are false because the stack has been emptied, leaving no step in either
    // direction.
    EXPECT_EQ(undo[0], (QList<QVariant>{false, false}));
    EXPECT_EQ(locked.count(), 1);
    EXPECT_FALSE(manager()->getIsHasPresetData());
}

TEST_F(SyncTest, ClearingAHiddenPresetEmptiesItsRecordsKeepsTheCanvasAndNamesItToTheDevices)
{
    const QList<DeviceBaseInfo> devices = group(2);
    manager()->setPresetIndex(1);
    auto *window = addLayer<WindowItem>(WindowItemManager::kWindowKind);
    auto *osd = addLayer<OSDItem>(WindowItemManager::kOsdKind);
    // A nonzero count that must survive: clearing a preset that is not on show may not touch the
    // bookkeeping of the canvas.
    manager()->windowItemCount()[devices.first()] = 1;

    manager()->clearPreset(2);

    for (const DeviceBaseInfo &d : devices) {
        EXPECT_EQ(stored(d, 2)->getWindowCount(), 0);
        EXPECT_EQ(stored(d, 1)->getWindowCount(), 2) << "the preset on show keeps its windows";
    }
    // Pointers are compared, so a canvas that was emptied and rebuilt with equal layers would not
    // pass.
    EXPECT_EQ(manager()->getItemListByType(WindowItemManager::kWindowKind).front(), window);
    EXPECT_EQ(manager()->getItemListByType(WindowItemManager::kOsdKind).front(), osd);
    EXPECT_EQ(window->scene(), &scene);
    EXPECT_EQ(manager()->windowItemCount().value(devices.first()), 1);
    // The cleared number stays in the scenes model next to the (7, 0) command, so the list must
    // hold exactly this preset and no earlier one.
    EXPECT_EQ(StateModel::ScenesDataModel::getInstance()->getClearPresetIdList(), QList<int>{2});
    ASSERT_EQ(sink.calls.size(), 1);
    EXPECT_EQ(sink.calls[0].devices.keys(), devices);
    EXPECT_EQ(pairOf(sink.calls[0].devices.first()), Key(7, 0));
}

TEST_F(SyncTest, ClearingThePresetOnShowEmptiesTheCanvasAndTheUndoStack)
{
    const QList<DeviceBaseInfo> devices = group(2);
    manager()->setPresetIndex(1);
    addLayer<WindowItem>(WindowItemManager::kWindowKind);
    addLayer<OSDItem>(WindowItemManager::kOsdKind);
    manager()->undoStack()->push(new QUndoCommand(QStringLiteral("move")));
    QSignalSpy swap(manager(), &WindowItemManager::signal_isShowWindowSwap);

    // Without an argument the call acts on the preset on show, here 1, and therefore takes the
    // canvas down as well as the stored windows.
    manager()->clearPreset();
    // No event loop runs inside the test, so deletions posted with deleteLater() are carried out
    // by hand here. The checks below then see the scene without items still waiting to be freed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(stored(devices[0], 1)->getWindowCount(), 0);
    EXPECT_EQ(stored(devices[1], 1)->getWindowCount(), 0);
    EXPECT_TRUE(manager()->getItemListByType(WindowItemManager::kWindowKind).empty());
    EXPECT_TRUE(manager()->getItemListByType(WindowItemManager::kOsdKind).empty());
    EXPECT_TRUE(scene.items().isEmpty());
    EXPECT_FALSE(manager()->undoStack()->canUndo());
    // Only a lower bound: the signal may be sent more than once while the canvas is emptied.
    EXPECT_GE(swap.count(), 1);
    // value() yields 0 for a missing key too, so the check holds whether the entry was zeroed or
    // removed.
    EXPECT_EQ(manager()->windowItemCount().value(devices[1]), 0);
    EXPECT_EQ(keysSent(), QList<Key>{Key(7, 0)});
}

TEST_F(SyncTest, ClearingAllNamesThePresetOnShowToTheDevicesAndAnEmptyGroupSendsNothing)
{
    manager()->setPresetIndex(1);
    // A leftover number from an earlier clear. The list expected below is {1}, not {5, 1}, so a
    // new clear has to replace it.
    StateModel::ScenesDataModel::getInstance()->setClearPresetId(5);
    manager()->clearAllPreset();
    // No group has been selected yet, so there is no device to address and no call may be
    // recorded.
    EXPECT_TRUE(sink.calls.isEmpty());

    group(1);
    manager()->clearAllPreset();
    EXPECT_EQ(StateModel::ScenesDataModel::getInstance()->getClearPresetIdList(), QList<int>{1});
    EXPECT_EQ(keysSent(), QList<Key>{Key(7, 0)});
}

TEST_F(SyncTest, RenamingStoresTheNameWhereThePresetExistsAndTellsEveryDevice)
{
    const QList<DeviceBaseInfo> devices = group(2);
    // Leaves the second device without preset 2, so the rename meets one device with a record and
    // one without.
    StateModel::ScenesDataModel::getInstance()->deleteNormalPVWDeviceScenesData(devices[1], 2);

    manager()->renamePreset(2, QStringLiteral("Stage left"));

    EXPECT_EQ(stored(devices[0], 2)->getRenameScenes().getRename(), QStringLiteral("Stage left"));
    EXPECT_EQ(stored(devices[0], 2)->getRenameScenes().getScenesNo(), 2);
    // Renaming must not create a record where there was none; the command below still goes to both
    // devices.
    EXPECT_EQ(stored(devices[1], 2), nullptr);
    EXPECT_EQ(StateModel::ScenesDataModel::getInstance()->getIRenamePresetNo(), 2);
    ASSERT_EQ(sink.calls.size(), 1);
    EXPECT_EQ(sink.calls[0].devices.keys(), devices);
    EXPECT_EQ(pairOf(sink.calls[0].devices.first()), Key(23, 0));
}

TEST_F(SyncTest, EmptyingTheCanvasLeavesNoUndoStepNamingAFreedItem)
{
    group(1);
    // Runs the same checks over both ways of emptying the canvas. An undo step that survived
    // either of them would point at an item already freed, and undoing it would use that memory.
    for (bool splitModeChange : {true, false}) {
        addLayer<WindowItem>(WindowItemManager::kWindowKind);
        addLayer<OSDItem>(WindowItemManager::kLogoKind);
        manager()->undoStack()->push(new QUndoCommand(QStringLiteral("move")));
        // Made anew in each round, after the push, so the signals seen belong to this round's
        // emptying alone.
        QSignalSpy undo(manager(), &WindowItemManager::signal_updateUndoStatus);
        if (splitModeChange)
            manager()->clearSceneData();
        else
            manager()->clearAllPresetItem();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(scene.items().isEmpty());
        EXPECT_FALSE(manager()->undoStack()->canUndo()) << splitModeChange;
        // The number of signals is left open; what counts is that the last one reports nothing to
        // undo or redo.
        ASSERT_FALSE(undo.isEmpty());
        EXPECT_EQ(undo.last(), (QList<QVariant>{false, false}));
    }
    EXPECT_TRUE(sink.calls.isEmpty());
}

TEST_F(SyncTest, AWindowWriteCompletionRewritesTheMultiviewerLinesOnceOnBY5Protocol3)
{
    // Drops the entry for kModel, so the BY5 devices below run without any capability entry.
    StateModelTest::resetModels();
    const QList<DeviceBaseInfo> devices = group(2, kBY5, 3.0);

    // Each save sends its own (28, 0x1000) and waits for the result. The second save must not add
    // a second connection, or one completion would cause two follow-up sends.
    manager()->sendSavePresetDataMsg(devices, true, true);
    manager()->sendSavePresetDataMsg(devices, true, true); // armed once, not twice
    EXPECT_EQ(keysSent(), (QList<Key>{Key(28, 0x1000), Key(28, 0x1000)}));
    sink.calls.clear();

    auto *results = StateModel::ResultModel::getInstance();
    // Neither entry matches: (7, 1) has another data type and (28, 0) another operation.
    emit results->signal_ResultModel_Changed(true, {result(7, 1), result(28, 0)});
    EXPECT_TRUE(sink.calls.isEmpty()) << "an unrelated notification leaves it armed";

    // The overall flag is false and two of the three entries failed, yet the rewrite still goes
    // out. The wait is for the write to be answered, not for it to succeed.
    emit results->signal_ResultModel_Changed(false, {result(28, 1, false), result(28, 1, false), result(28, 1)});
    ASSERT_EQ(sink.calls.size(), 1) << "one send whatever the number of entries or their outcome";
    EXPECT_EQ(sink.calls[0].devices.keys(), devices);
    EXPECT_EQ(pairOf(sink.calls[0].devices.first()), Key(48, 4));

    emit results->signal_ResultModel_Changed(true, {result(28, 1)});
    EXPECT_EQ(sink.calls.size(), 1) << "disconnected after serving its answer";
}

TEST_F(SyncTest, AWindowWriteCompletionOnOtherFamiliesOnlyDisarms)
{
    const QList<DeviceBaseInfo> devices = group(1);
    // The flags choose the command: false, false sends (17, 0), while true, true sends (28,
    // 0x1000).
    manager()->sendSavePresetDataMsg(devices, false, false);
    manager()->sendSavePresetDataMsg(devices, true, true);
    EXPECT_EQ(keysSent(), (QList<Key>{Key(17, 0), Key(28, 0x1000)}));
    sink.calls.clear();
    // The same completion that triggers (48, 4) on BY5 at version 3.0 has no follow-up for kModel
    // at version 1.0.
    emit StateModel::ResultModel::getInstance()->signal_ResultModel_Changed(true, {result(28, 1)});
    EXPECT_TRUE(sink.calls.isEmpty());
}

// ---- Pictures ----------------------------------------------------------------------------

TEST(SyncPictures, TheColourEncodingPadsRowsToSixteenPixelsWithGreen)
{
    // 100 pixels round up to 112, the next multiple of 16. A row then takes 112 * 3 = 336 bytes
    // and two rows 672. Padding covers the last 12 pixels of each row, bytes 300 to 335 in the
    // first.
    QImage picture(100, 2, QImage::Format_ARGB32);
    picture.fill(qRgba(0x11, 0x22, 0x33, 0x80));
    int completion = 0;
    const QByteArray bytes = WindowItemManager::colourPictureBytes(picture, &completion);
    EXPECT_EQ(completion, 112);
    ASSERT_EQ(bytes.size(), 672);
    EXPECT_EQ(bytes.left(3), QByteArray("\x33\x22\x11", 3)) << "blue, green, red; alpha dropped";
    for (int i = 300; i < 336; i += 3)
        EXPECT_EQ(bytes.mid(i, 3), QByteArray("\x00\xff\x00", 3)) << i;
    EXPECT_EQ(bytes.mid(336, 3), QByteArray("\x33\x22\x11", 3)) << "the second row starts after the padding";

    // A width that is already a multiple of 16 gets no padding: 16 * 3 = 48 bytes.
    QImage exact(16, 1, QImage::Format_RGB32);
    exact.fill(Qt::black);
    EXPECT_EQ(WindowItemManager::colourPictureBytes(exact, &completion).size(), 48);
    EXPECT_EQ(completion, 16);
}

// Bits are packed lowest first and rows follow one another without padding. In a 3 x 3 picture
// pixel (1, 1) is number 1 * 3 + 1 = 4, so it sets 0x10 in the first byte; the ninth pixel needs a
// second byte. The explicit length keeps the zero byte in the expected array.
TEST(SyncPictures, TheOneBitEncodingMarksEveryPixelThatIsNotOpaqueWhite)
{
    QImage picture(3, 3, QImage::Format_ARGB32);
    picture.fill(qRgba(255, 255, 255, 255));
    picture.setPixel(1, 1, qRgba(0, 0, 0, 255));
    EXPECT_EQ(WindowItemManager::oneBitPictureBytes(picture), QByteArray("\x10\x00", 2));

    // White with alpha 254 is not opaque, so all nine pixels are marked: eight bits in the first
    // byte, one in the second, with the unused bits left at zero.
    picture.fill(qRgba(255, 255, 255, 254));
    EXPECT_EQ(WindowItemManager::oneBitPictureBytes(picture), QByteArray("\xff\x01", 2));
}

TEST(SyncPictures, TextPictureWidthsRoundToWholeBlocksWithinTheDeviceLimits)
{
    struct Row
    {
        int measured, height, budget, maxWidth, expected;
    };
    // Widths are multiples of 256 and never below one block. When a limit cuts in, the result
    // stays a block lower than what would fit: 1000 has room for 768, but 512 is expected. With a
    // cap of 200 the one-block minimum wins over the cap, and a measured 256 is not pushed up to
    // the next block.
    const Row rows[] = {
        {1000, 300, 8847360, 4096, 1024}, // rounded up to 256
        {1000, 300, 8847360, 1000, 512},  // capped at 1000, then one block below the cap
        {2000, 100, 100000, 4096, 512},   // budget / height = 1000 -> 512
        {1000, 300, 8847360, 300, 256},   // a small cap never leaves zero width
        {1000, 300, 8847360, 200, 256},
        {256, 300, 8847360, 4096, 256},
    };
    for (const Row &r : rows)
        EXPECT_EQ(WindowItemManager::textPictureWidth(r.measured, r.height, r.budget, r.maxWidth), r.expected)
            << r.measured << " " << r.maxWidth;
}

TEST(SyncPictures, ARenderedTextIsMeasuredAsOnTheFullMeasuringStrip)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    const int height = 300, textSize = 30, modelWidth = 100;
    const QString text = QStringLiteral("Welcome to the show");
    // The measuring strip the width rule is defined on: 16384 x H, drawn and measured.
    QImage strip(16384, height, QImage::Format_ARGB32);
    QFont sized = font;
    // The point size scales with the picture height: 30 * 300 / 150 = 60. The spacing factor
    // becomes an absolute gap, (1.5 - 1.0) * 60 = 30 pixels after each letter.
    sized.setPointSize(textSize * height / 150);
    sized.setLetterSpacing(QFont::AbsoluteSpacing, (1.5 - 1.0) * sized.pointSize());
    QPainter painter(&strip);
    painter.setFont(sized);
    const QRect bounds =
        painter.boundingRect(QRect(0, 0, 16384, height), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.end();
    // The model width is added before rounding up to whole blocks. Bounds of 1000 would give 1100
    // and so a width of 1280.
    const int expected = (bounds.width() + modelWidth + 255) / 256 * 256;

    int width = 0;
    const QImage picture =
        WindowItemManager::renderTextPicture(text, font, textSize, 1.5, height, modelWidth, 8847360, 8192, &width);
    EXPECT_EQ(width, expected);
    ASSERT_EQ(picture.size(), QSize(expected, height));
    // Finds the rightmost column holding a pixel that is not opaque white. Starting at -1 makes a
    // blank picture fail the first check below instead of passing as text that fits.
    int inkRight = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != qRgb(255, 255, 255))
                inkRight = qMax(inkRight, x);
    EXPECT_GT(inkRight, 0);
    EXPECT_LT(inkRight, bounds.width() + 1) << "the text ends where it was measured";

    // A height of zero leaves nothing to draw on, so a null image comes back.
    EXPECT_TRUE(WindowItemManager::renderTextPicture(text, font, textSize, 1.0, 0, 0, 8847360, 8192, &width).isNull());
}

TEST_F(SyncTest, TypeOneBecomesOneBitOnlyOnNewSchemeDevices)
{
    group(1);
    QImage picture(20, 2, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    // An arbitrary marker: it shows below whether the call wrote the completion width or left it
    // alone.
    int completion = 7;
    // With SupportNewOSD "false" even type 1 gives the colour encoding: 20 pixels pad to 32, so
    // two rows take 32 * 2 * 3 = 192 bytes.
    EXPECT_EQ(manager()->imageToByteArray(&picture, &completion, 1).size(), 32 * 2 * 3);
    EXPECT_EQ(completion, 32);

    StateModelTest::resetModels(); // no capability entry: the new scheme
    group(1);
    completion = 7;
    // One bit per pixel without padding: 20 * 2 = 40 pixels fit in 5 bytes.
    EXPECT_EQ(manager()->imageToByteArray(&picture, &completion, 1).size(), 5);
    EXPECT_EQ(completion, 7) << "the one-bit encoding leaves the completion width alone";
    EXPECT_EQ(manager()->imageToByteArray(&picture, &completion, 0).size(), 32 * 2 * 3);
}

TEST(SyncPictures, TextAndOsdPicturesCarryTheUnsignedSumCheckCode)
{
    // The sum starts at 0x5555, which is 21845, and 1 + 2 + 3 brings it to 21851.
    EXPECT_EQ(DeviceControllerImageFileOPer::pictureCheckCode(QByteArray("\x01\x02\x03", 3)), 21851);
    // Each 0xff must count as 255. Read as signed chars the two bytes would lower the sum by 2
    // instead of raising it by 510.
    EXPECT_EQ(DeviceControllerImageFileOPer::pictureCheckCode(QByteArray("\xff\xff", 2)), (0x5555 + 510) & 0xFFFF);
}

// A first-generation layer built from its record: a priority of exactly 1.0 stacks it on
// top of the OSD band, any other value at its bottom (before: always on top).
TEST_F(SyncTest, AFirstGenerationLayerStacksOnTopOnlyForPriorityOne)
{
    const QList<DeviceBaseInfo> devices = group(1);
    StateModel::DeviceControlData control;
    StateModel::GlobalInfo global;
    global.setIsOffOSD(1); // layers shown
    control.setGlobalInfo(global);
    // The group gave this device default control data; this call supplies data with the layers
    // shown, which the layers built below depend on.
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(devices[0], control);
    manager()->setPresetIndex(1);
    struct Case
    {
        float priority;
        int priorityNumber; // 1 on top, 0 at the bottom
    };
    // 2.0 lands at the bottom like 0.5, so the rule is equality with 1.0 and not a threshold.
    const Case cases[] = {{1.0f, 1}, {0.5f, 0}, {0.0f, 0}, {2.0f, 0}};
    for (const Case &c : cases) {
        StateModel::OSD record;
        record.setOSDNo(0);
        record.setIsAvailable(true);
        record.setPriority(c.priority);
        record.setSize(QSize(200, 100));
        record.setLocation(QPoint(10, 10));
        stored(devices[0], 1)->setOSDInfoList({record});
        manager()->initOsdData();
        const auto layers = manager()->getItemListByType(WindowItemManager::kOsdKind);
        // Each round rebuilds from a single record, so a layer left over from the round before
        // would show up as a second entry.
        ASSERT_EQ(layers.size(), 1u) << c.priority;
        EXPECT_EQ(layers.front()->getPriorityNum(), c.priorityNumber) << "record priority " << c.priority;
    }
}

// The matting settings read back after a key-colour write reach the window models, so
// the property panel refreshed by signal_updateCutUI shows the device's key colour.
TEST_F(SyncTest, TheReadBackMattingValuesReachTheWindowModels)
{
    const QList<DeviceBaseInfo> devices = group(1);
    manager()->setPresetIndex(1);
    auto *window = addLayer<WindowItem>(WindowItemManager::kWindowKind);
    StateModel::StitchingWindow own;
    // The model starts with number 1 and default matting values. Only read[1], which has the same
    // number, is given new ones, so taking the values from the wrong window would be noticed.
    own.setWindowNum(1);
    window->setModel(new WindowModel(devices[0], own, QString(), StateModel::InputPropertyData(),
                                     StateModel::WindowImageQualityData()));
    QList<StateModel::StitchingWindow> read = windows(2);
    read[1].setCutEnable(true);
    read[1].setBkgRValue(12);
    read[1].setBkgGValue(200);
    read[1].setBkgBValue(34);
    read[1].setBkgThreshold(40);
    read[1].setForeBkgThreshold(900);
    // Stored before the slot is called: the result passed to it carries only a type and an
    // operation, so the values themselves have to come from this record.
    stored(devices[0], 1)->setWindowsList(read);
    QSignalSpy refreshed(manager(), &WindowItemManager::signal_updateCutUI);

    // Input: the result of the matting read (data type 29).
    manager()->slot_CompleteReadTakeColor(true, {result(29, 0)});

    // The cast is valid because the model set on this window above is a WindowModel.
    const StateModel::StitchingWindow *shown = static_cast<WindowModel *>(window->getModel())->getStitchWindowInfo();
    EXPECT_TRUE(shown->getCutEnable()) << "before: the model kept its own values";
    EXPECT_EQ(QColor(shown->getBkgRValue(), shown->getBkgGValue(), shown->getBkgBValue()), QColor(12, 200, 34));
    EXPECT_EQ(shown->getBkgThreshold(), 40);
    EXPECT_EQ(shown->getForeBkgThreshold(), 900);
    EXPECT_EQ(refreshed.count(), 1);
}
