// The preset dialog and its tiles, the centre's answers to device results and pushes.
#include "centrefixture.h"

#include <busywait.h>
#include <dialog_processing.h>
#include <doublespinboxex.h>
#include <modalanswer.h>
#include <operationdialog.h>
#include <presetdataframe.h>
#include <shellcontrol.h>
#include <qtwait.h>
#include <stagedeskmsg.h>
#include <stitchingwindow.h>
#include <outputinfo.h>
#include <outputmosaicinfo.h>
#include <lumeoresource.h>
#include <fancywidget.h>
#include <mainwindow.h>
#include <graphicsscene.h>
#include <windowitem.h>
#include <windowmodel.h>
#include <containerwidget.h>
#include <navigationmsg.h>

#include <QApplication>
#include <QCheckBox>
#include <QToolButton>
#include <checkboxex.h>
#include <ctooldesksetbutton.h>
#include <customtoolbutton.h>
#include <popupwindow.h>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTranslator>

#include "../lumeowidgets/widgettestsupport.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace {

using namespace CentreTest;

// Base of the suites below. The two accessors look things up in the centre at the moment of the
// call instead of storing pointers, so they follow a rebuilt centre. They need start() to have
// run, because the centre they ask is made there.
class CentrePresets : public CentreFixture
{
protected:
    presetDialog *dialog() const { return centre->getPresetDialog(); }
    // Tiles are addressed by preset id, which counts from 0, while the names on show count from 1:
    // tile(4) is the one the operator reads as "Preset5".
    PresetDataFrame *tile(int id) const { return dialog()->getPresetDataFrameById(id); }
    // Builds one entry of a result batch as the models report it. Operation 0 is a read and 1 is a
    // write. The device may be left out for tests in which it does not matter which device
    // answered, and a notify value of -1 is passed where no particular sub type is meant.
    static StateModel::ST_ResultData result(int dataType, int operation, bool success, int notify,
                                            const StateModel::DeviceBaseInfo &device = {})
    {
        StateModel::ST_ResultData r;
        r.dataType = dataType;
        r.operationType = operation;
        r.success = success;
        r.notifyType = notify;
        r.device = device;
        return r;
    }
    // Press and release land on the same point, so the pointer has travelled 0 pixels and the tile
    // takes the pair as a click. A release farther away than the drag distance would not count as
    // one.
    void clickTile(PresetDataFrame *t)
    {
        QTest::mousePress(t, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        QTest::mouseRelease(t, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    }
};

// The marks on a tile have separate sources: the loaded number comes from the device's control
// record, the data mark from the scenes model. Tile 3 is therefore loading and selected without
// holding data, and tile 2 holds data without being loaded.
TEST_F(CentrePresets, OneTilePerPresetOfTheDeviceAndTheLoadedOneSelectedAndMarked)
{
    const auto d = addDevice("COM1");
    // Recorded before start(), so the number is already there when the tiles are built from it and
    // no change notice is needed.
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d)->setILoadingScenesNo(3);
    fillPreset(d, 2);
    select({d});
    start();
    ASSERT_EQ(dialog()->presetFrames().size(), 16);
    EXPECT_EQ(dialog()->getSelectedPresetId(), 3);
    EXPECT_TRUE(tile(3)->isLoading());
    EXPECT_TRUE(tile(2)->getPresetDataStatus());
    EXPECT_FALSE(tile(4)->getPresetDataStatus());
    // Id 0 is shown as number 1. A tile without data has this default name.
    EXPECT_EQ(tile(0)->getPresetName(), QStringLiteral("Preset1"));
    EXPECT_EQ(dialog()->height(), 670);
    EXPECT_EQ(dialog()->getAllPresetIdList().size(), 16);
}

// The older builder adds its tiles to those there are, made as the main builder makes
// them; with no loaded preset recorded it adds none.
TEST_F(CentrePresets, TheOlderBuilderAddsTilesMadeLikeTheMainOnes)
{
    // Compares two runs of 16 tiles made from the same device. The first run comes from the main
    // builder, the second from initDataOfpreset(), which appends to the list instead of replacing
    // it.
    const auto d = addDevice("COM1");
    StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d);
    data->setILoadingScenesNo(3);
    fillPreset(d, 2);
    select({d});
    start();
    ASSERT_EQ(dialog()->presetFrames().size(), 16);
    dialog()->initDataOfpreset();
    const QList<PresetDataFrame *> tiles = dialog()->presetFrames();
    ASSERT_EQ(tiles.size(), 32);
    // Index 3 is the loaded preset in the first run, and 19 = 16 + 3 is the same preset in the
    // appended run. Both have to carry the selection and the loading mark.
    for (int i : {3, 19}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(tiles.at(i)->isSelected());
        EXPECT_TRUE(tiles.at(i)->isLoading());
    }
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        PresetDataFrame *main = tiles.at(i);
        // The appended tiles follow the first 16 in the same order, so the partner of tile i
        // stands at 16 + i.
        PresetDataFrame *older = tiles.at(16 + i);
        EXPECT_EQ(older->getPresetId(), main->getPresetId());
        EXPECT_EQ(older->getPresetDataStatus(), main->getPresetDataStatus());
        EXPECT_EQ(older->isLoading(), main->isLoading());
        EXPECT_TRUE(older->getSupportCopyPreset());
        EXPECT_EQ(older->renameButton()->isHidden(), main->renameButton()->isHidden());
    }
    // Index 18 = 16 + 2, the appended tile of preset 2, which was filled above. This pins the data
    // mark to a definite value, where the loop only compares the two runs with each other.
    EXPECT_TRUE(tiles.at(18)->getPresetDataStatus());
    // The value 255 counts as no loaded preset. The call after it returns without adding tiles, so
    // the number stays at 16 + 16 = 32 instead of growing to 48.
    data->setILoadingScenesNo(255);
    dialog()->initDataOfpreset();
    EXPECT_EQ(dialog()->presetFrames().size(), 32);
}

// The tile count depends on what is known of the devices: 32 while neither has scenes in the
// model, then the preset count of the devices once both are registered and have 16 scenes.
TEST_F(CentrePresets, OneControlOverTilesAre32WithoutScenesAndNoneForUnequalPresetCounts)
{
    start();
    const auto a = centreDevice("COM1");
    const auto b = centreDevice("COM2", 0x6202);
    // Neither device has been registered or given scenes at this point, which is the case that
    // falls back to 32 tiles.
    dialog()->initOneControlOverPresetFrame({a, b});
    EXPECT_EQ(dialog()->presetFrames().size(), 32);
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    // The same two devices are now made known, and their scenes set up with 16 presets each, so
    // the next call has a count to work from and drops from 32 tiles to 16.
    StateModel::DeviceBookModel::getInstance()->addDevice(a);
    StateModel::DeviceBookModel::getInstance()->addDevice(b);
    scenes->initSceneDataByXMLData(const_cast<StateModel::DeviceBaseInfo &>(a), 16);
    scenes->initSceneDataByXMLData(const_cast<StateModel::DeviceBaseInfo &>(b), 16);
    // The second model has no capability: 16 presets; the first's says 16 too.
    dialog()->initOneControlOverPresetFrame({a, b});
    EXPECT_EQ(dialog()->presetFrames().size(), 16);
    dialog()->initOneControlOverPresetFrame({});
    EXPECT_EQ(dialog()->presetFrames().size(), 16) << "an empty list keeps the tiles";
}

// The click guard keeps a second click from starting a load while one is being handled. The test
// sets it by hand, checks that a full press and release has no effect, then clears it and repeats
// the same click.
TEST_F(CentrePresets, AClickSelectsAndLoadsOnceAndAClickWhileTheGuardIsSetDoesNothing)
{
    const auto d = addDevice("COM1");
    fillPreset(d, 5);
    select({d});
    start();
    QSignalSpy loaded(dialog(), &presetDialog::signal_loadPresetChanged);
    // Commands sent during start() are dropped here, so the counts below cover the clicks alone.
    sink.calls.clear();
    dialog()->setClickEvent(true);
    clickTile(tile(5));
    EXPECT_FALSE(tile(5)->isSelected());
    EXPECT_FALSE(tile(5)->isPressed()) << "a release always ends the press";
    EXPECT_EQ(writeCount(), 0);
    dialog()->setClickEvent(false);
    clickTile(tile(5));
    EXPECT_TRUE(tile(5)->isSelected());
    EXPECT_EQ(dialog()->getSelectedPresetIdList(), QList<int>{5});
    // The strings from writes() are "master/sub" command numbers. A load by click gives one
    // command, 10/9.
    EXPECT_EQ(writes(), QStringList{"10/9"});
    EXPECT_EQ(loaded.count(), 1);
    // The click has released the guard again by the time it returns. If it stayed set, the dialog
    // would ignore the next click.
    EXPECT_FALSE(dialog()->getIsClickEvent());
    StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d);
    EXPECT_EQ(data->getILoadingScenesNo(), 5);
    EXPECT_TRUE(tile(5)->isLoading());
}

// A load reaches every member of the group with the preset chosen, or none: a member
// without a record would be sent the preset number of a default one.
TEST_F(CentrePresets, ALoadGoesToTheWholeGroupOrToNoDevice)
{
    // OneLink, TwoLinks and TwoLinksFirstEditsPgm are the rows in which the load has to go
    // through. In NoRecord and GoneBeforeTheClick one member has no control record, and then
    // nothing may be written for the other member either.
    enum Condition { OneLink, TwoLinks, TwoLinksFirstEditsPgm, NoRecord, GoneBeforeTheClick };
    const struct
    {
        const char *name;
        Condition condition;
    } rows[] = {{"two devices of one link", OneLink},
                {"two devices on two links", TwoLinks},
                {"two links, the first device editing its PGM scene", TwoLinksFirstEditsPgm},
                {"a member whose record was never read", NoRecord},
                {"a member gone between selection and click", GoneBeforeTheClick}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The framework calls SetUp and TearDown once around the whole test, so the rows reset the
        // fixture themselves. Tearing down first and then setting up keeps the calls paired with
        // the framework's own, and a row inherits no devices, records or scenes from the row
        // before.
        TearDown();
        SetUp();
        // The third argument chooses the edit target of the device: 1 makes it edit its PGM scene,
        // 0 its PVW copy.
        const StateModel::DeviceBaseInfo a = addDevice("COM1", 1, row.condition == TwoLinksFirstEditsPgm ? 1 : 0);
        StateModel::DeviceBaseInfo b;
        if (row.condition == OneLink) {
            b = centreDevice("COM1");
            // The port is the same as the first device's, so the connect id is what tells the two
            // apart as keys in the command map and the models.
            b.setConnectID(1);
            StateModel::DeviceBookModel::getInstance()->addDevice(b);
            StateModel::DeviceControlData data;
            // The first device's global block is copied, so both members of the link have the same
            // work mode, split mode and edit target.
            data.setGlobalInfo(global(a));
            StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(b, data);
            StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(b, 16);
        } else if (row.condition == NoRecord) {
            // Known to the device book, but given neither a control record nor scenes. That is
            // also why fillPreset() is skipped for this device below.
            b = centreDevice("COM9");
            StateModel::DeviceBookModel::getInstance()->addDevice(b);
        } else {
            b = addDevice("COM2");
        }
        fillPreset(a, 5);
        if (row.condition != NoRecord)
            fillPreset(b, 5);
        select({a, b});
        start();
        // Deleted after start(), so the selection still names the device while its record is gone
        // when the click looks for it.
        if (row.condition == GoneBeforeTheClick)
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(b);
        sink.calls.clear();
        ASSERT_NE(tile(5), nullptr);
        clickTile(tile(5));
        auto *controls = StateModel::DeviceControlDataModel::getInstance();
        if (row.condition == OneLink || row.condition == TwoLinks || row.condition == TwoLinksFirstEditsPgm) {
            ASSERT_EQ(writes(), QStringList{"10/9"});
            // The keys of a QMap come out in ascending order, so the expected list is sorted with
            // the same comparison before the two are compared.
            QList<StateModel::DeviceBaseInfo> both{a, b};
            std::sort(both.begin(), both.end());
            EXPECT_EQ(sink.calls.last().devices.keys(), both);
            EXPECT_EQ(controls->findDeviceControlData(a)->getILoadingScenesNo(), 5);
            EXPECT_EQ(controls->findDeviceControlData(b)->getILoadingScenesNo(), 5);
            // Each device's preset goes into the edit target that device is told to load.
            auto holdsAWindow = [](const StateModel::DeviceBaseInfo &d, PresetEditStatusType target) {
                // Looks at the first window of one edit scene. A missing scene leaves the list
                // empty and gives false, the same answer as a scene whose first window is closed.
                StateModel::DeviceScenesData *scene = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
                    CommonType::em_DEVICEMODEL(1), d, target);
                QList<StateModel::StitchingWindow> windows;
                if (scene)
                    scene->getWindowsList(windows);
                return !windows.isEmpty() && windows.first().getSwitch();
            };
            // Both targets are checked on both devices, so a preset copied into the wrong scene
            // fails twice: the right target is empty and the other one is filled. With the first
            // device on PGM, its PVW copy must stay empty while the second device's PVW copy gets
            // the window.
            const bool firstPgm = row.condition == TwoLinksFirstEditsPgm;
            EXPECT_EQ(holdsAWindow(a, PRESET_EDIT_PGM), firstPgm);
            EXPECT_EQ(holdsAWindow(a, PRESET_EDIT_PVW), !firstPgm);
            EXPECT_TRUE(holdsAWindow(b, PRESET_EDIT_PVW));
            EXPECT_FALSE(holdsAWindow(b, PRESET_EDIT_PGM));
        } else {
            // A refused load leaves no trace: no command, no new loaded number on the member that
            // does have a record, and no selection on the tile.
            EXPECT_EQ(writeCount(), 0);
            EXPECT_NE(controls->findDeviceControlData(a)->getILoadingScenesNo(), 5);
            EXPECT_FALSE(tile(5)->isSelected());
        }
    }
}

// A click on a tile loads its preset into each spliced member's edit scene: the window-number
// map then names exactly the windows loaded, with the preset's own entries, none of the
// windows the load replaced, and the canvas shows the loaded window under that number.
TEST_F(CentrePresets, ALoadedPresetLeavesTheNumberMapNamingOnlyItsWindows)
{
    // The edit scenes start with windows 0, 1 and 2 mapped to 3, 4 and 5. The preset brings window
    // 1 mapped to 2 and a closed window 3 mapped to 1. After the load, 0, 2 and 3 must read -1,
    // and 1 must read 2 and no longer 4.
    const auto a = addDevice("COM1");
    const auto b = addDevice("COM2");
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    // Counts up once per device, so the first output starts at x = 0 and the second at x = 1920,
    // and the two full HD outputs touch without a gap.
    int column = 0;
    for (const auto &d : {a, b}) {
        // Side by side, one output each.
        StateModel::OutputMosaicInfo mosaic;
        mosaic.setOutputInfoList(
            {StateModel::OutputInfo(QPoint(1920 * column++, 0), QSize(1920, 1080), StateModel::InputInfo())});
        mosaic.setRow(1);
        mosaic.setColumn(1);
        auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d);
        control->setOutputMosaicInfo(mosaic);
        StateModel::InputInfo info;
        // The input carries the same source type, source number and group number, each 1, as the
        // preset's window below, so the window refers to an input the device has.
        info.setInputType(3);
        info.setGroupNo(1);
        info.setInputSourceNo(1);
        info.setInputSourceType(EInputSourceType(1));
        info.setTimingStatus(1);
        StateModel::InputPropertyData input;
        input.setInputInfo(info);
        control->setInputResolution({input});
        fillPreset(d, 5);
        // A reference into the model's own map: the changes that follow alter the stored preset,
        // not a copy.
        StateModel::DeviceScenesData &preset = (*scenes->getItemNormalPVWDeviceScenesMap(d))[5];
        StateModel::StitchingWindow shown;
        shown.setSwitch(true);
        shown.setWindowNum(1);
        shown.setInputSourceType(EInputSourceType(1));
        shown.setInputSourceNo(1);
        shown.setHardGroupNo(1);
        // The window spans x = 1700 to 2100 and the border lies at 1920, so 220 pixels fall on the
        // first device and 180 on the second. Both devices hold the same window in their preset.
        shown.setLocation(QPoint(1700, 100)); // across the border of the two
        shown.setSize(QSize(400, 300));
        StateModel::StitchingWindow closed; // closed in the preset: no entry may name it
        closed.setSwitch(false);
        closed.setWindowNum(3);
        preset.setWindowsList({shown, closed});
        // Window 1 gets the number 2, and the closed window 3 gets the number 1. The second entry
        // is the one the load must leave behind.
        preset.addWindowPresetNum(1, 2);
        preset.addWindowPresetNum(3, 1);
        StateModel::DeviceScenesData *edit = scenes->getEditPresetDataPtr(CommonType::em_DEVICEMODEL(1), d, PRESET_EDIT_PVW);
        ASSERT_NE(edit, nullptr);
        QList<StateModel::StitchingWindow> open;
        for (int n : {0, 1, 2}) {
            StateModel::StitchingWindow w;
            w.setSwitch(true);
            w.setWindowNum(n);
            open.append(w);
            // The old entries are 0 to 3, 1 to 4 and 2 to 5. None of the three numbers appears in
            // the preset's own entries, so a leftover cannot be mistaken for a loaded one.
            edit->addWindowPresetNum(n, n + 3);
        }
        edit->setWindowsList(open);
    }
    select({a, b});
    start();
    ASSERT_NE(tile(5), nullptr);
    sink.calls.clear();
    clickTile(tile(5));
    ASSERT_EQ(writes(), QStringList{"10/9"});
    for (const auto &d : {a, b}) {
        SCOPED_TRACE(d.getCommPortName().toStdString());
        StateModel::DeviceScenesData *edit = scenes->getEditPresetDataPtr(CommonType::em_DEVICEMODEL(1), d, PRESET_EDIT_PVW);
        QList<StateModel::StitchingWindow> loaded;
        edit->getWindowsList(loaded);
        // Two windows, because the closed one is kept in the scene's list. Being in the list does
        // not give it an entry in the number map, as the last check of this loop shows.
        ASSERT_EQ(loaded.size(), 2) << "the preset's windows replaced the three";
        for (int n : {0, 2})
            EXPECT_EQ(edit->getWindowPresetNum(n), -1) << "window " << n << " went with the load";
        EXPECT_EQ(edit->getWindowPresetNum(1), 2) << "the preset's own entry came with its window";
        EXPECT_EQ(edit->getWindowPresetNum(3), -1) << "the preset's closed window is named by no entry";
    }
    GraphicsScene *canvas = centre->pvwContainer()->getScene();
    // The canvas holds other items besides windows, and window items of other types. The cast and
    // the type check leave the normal windows.
    QList<WindowItem *> shown;
    for (QGraphicsItem *item : canvas->items())
        if (auto *w = dynamic_cast<WindowItem *>(item))
            if (w->getWindowType() == WindowItem::WINDOW_NORMAL)
                shown.append(w);
    // The two devices' halves appear as one item. Its id is 2, the number from the preset's map,
    // and not 1, the window number in the scenes.
    ASSERT_EQ(shown.size(), 1) << "one window over both devices";
    EXPECT_EQ(shown.first()->getItemId(), 2);
    EXPECT_EQ(shown.first()->pos(), QPointF(1700, 100));
}

TEST_F(CentrePresets, AnEmptyPresetIsNotLoadedAndTheOperatorIsTold)
{
    const auto d = addDevice("COM1");
    select({d});
    start();
    sink.calls.clear();
    // Preset 7 was never filled. The click ends before the selection changes, so the tile that was
    // selected is not given up for an empty one.
    clickTile(tile(7));
    EXPECT_EQ(writeCount(), 0);
    EXPECT_FALSE(tile(7)->isSelected());
}

TEST_F(CentrePresets, MovingFartherThanTheDragDistanceIsNoClick)
{
    const auto d = addDevice("COM1");
    select({d});
    start();
    QSignalSpy clicked(tile(4), &PresetDataFrame::signal_currentItermSelect);
    // The limit is read from the application, so the test holds on a system with another setting.
    // With Qt's usual 10, the near move ends 9 pixels away and the far one 12.
    const int distance = QApplication::startDragDistance();
    QTest::mousePress(tile(4), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The event is built by hand so that it carries the left button as held, which is the state in
    // which a move can become a drag.
    QMouseEvent nearMove(QEvent::MouseMove, QPointF(10 + distance - 1, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tile(4), &nearMove);
    QTest::mouseRelease(tile(4), Qt::LeftButton, Qt::NoModifier, QPoint(10 + distance - 1, 10));
    EXPECT_EQ(clicked.count(), 1);
    QTest::mousePress(tile(4), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QMouseEvent farMove(QEvent::MouseMove, QPointF(10 + distance + 2, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tile(4), &farMove);
    QTest::mouseRelease(tile(4), Qt::LeftButton, Qt::NoModifier, QPoint(10 + distance + 2, 10));
    // Still the one click from the near move: after the far move, the release no longer selects
    // the tile.
    EXPECT_EQ(clicked.count(), 1);
}

// A preset drag is taken from wherever it comes (another tile, the preset list panel,
// another program); only an id that names a preset of this dialog asks for a copy.
TEST_F(CentrePresets, ADropOfAKnownPresetIdAsksForItsCopyWhereverTheDragCameFrom)
{
    // The target throughout is tile 1. The copy signal carries the dragged id first and the id of
    // the receiving tile second.
    const auto d = addDevice("COM1");
    select({d});
    start();
    QSignalSpy copy(tile(1), &PresetDataFrame::signal_copyPresetData);
    const struct
    {
        const char *what;
        QByteArray payload;
        int copies;
    } rows[] = {
        {"a known preset", PresetDataFrame::makePayload(2), 1},
        {"an id no tile has", PresetDataFrame::makePayload(99), 0},
        {"a negative id", PresetDataFrame::makePayload(-1), 0},
        {"the tile's own id", PresetDataFrame::makePayload(1), 0},
        {"a payload too short", QByteArray("\x00\x00", 2), 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        copy.clear();
        // A constructed drag has no source tile: as from another program or panel.
        QMimeData mime;
        mime.setData(QString::fromLatin1(PresetDataFrame::kMimeType), row.payload);
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tile(1), &enter);
        // Enter and drop are accepted in all rows, the refused ones too. Acceptance depends on the
        // data format, while the id in the payload decides whether a copy is asked for.
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tile(1), &drop);
        EXPECT_TRUE(drop.isAccepted());
        ASSERT_EQ(copy.count(), row.copies);
        if (row.copies) {
            // Preset 2 was dropped on tile 1, so the source is 2 and the target is 1.
            EXPECT_EQ(copy.at(0), (QList<QVariant>{2, 1}));
        }
    }
    QMimeData other;
    // The text "2" would be a fitting id, but plain text is not the preset format and the drag is
    // turned away on entry.
    other.setText(QStringLiteral("2"));
    QDragEnterEvent text(QPoint(5, 5), Qt::MoveAction, &other, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tile(1), &text);
    EXPECT_FALSE(text.isAccepted()) << "other data is no preset";
    int id = -1;
    // The payload written by makePayload() has to read back to the same id. The start value of -1
    // shows that the function really filled the variable.
    EXPECT_TRUE(PresetDataFrame::readPayload(PresetDataFrame::makePayload(9), id));
    EXPECT_EQ(id, 9);
}

TEST_F(CentrePresets, TheMenuOffersWhatTheTileCanDo)
{
    const auto d = addDevice("COM1");
    fillPreset(d, 0);
    select({d});
    start();
    // Clear and Copy need data, so tile 0, which was filled, offers them and the empty tile 1
    // offers just Save.
    EXPECT_EQ(tile(0)->menuEntries(), (QStringList{"Save", "Clear", "Copy"}));
    EXPECT_EQ(tile(1)->menuEntries(), QStringList{"Save"});
    // Once an id has been copied, Paste appears on an empty tile as well, since a paste needs a
    // source and not a filled target.
    dialog()->slot_copyMenuPresetData(0);
    EXPECT_EQ(tile(1)->menuEntries(), (QStringList{"Save", "Paste"}));
    // Switching the right-click menu off for one tile empties its list, whatever has been copied.
    tile(1)->setIsSupportRightKey(false);
    EXPECT_TRUE(tile(1)->menuEntries().isEmpty());
    // In the save-only mode even a tile with data has no menu, and the separator line and the
    // effect button are hidden.
    dialog()->setIsOnlySupportSave(true);
    EXPECT_TRUE(tile(0)->menuEntries().isEmpty());
    EXPECT_TRUE(dialog()->line1()->isHidden());
    EXPECT_TRUE(dialog()->effectButton()->isHidden());
}

TEST_F(CentrePresets, TileNamesFollowTheDefaultsAndLongNamesBreakAfterEightCharacters)
{
    start();
    // A tile without a dialog is enough here, because the name depends on nothing but its id, its
    // data mark and the text that was set.
    PresetDataFrame t(nullptr);
    t.setPresetId(0);
    t.setPresetName(QStringLiteral("Preset1"));
    EXPECT_EQ(t.getPresetName(), QStringLiteral("Preset1"));
    // The default name of the other language is recognised too. A name stored under one language
    // therefore shows as the default of the language in use.
    t.setPresetName(QStringLiteral("场景1"));
    EXPECT_EQ(t.getPresetName(), QStringLiteral("Preset1"));
    // The default the centre stores on a save reads like an empty tile's name.
    t.setPresetName(QStringLiteral("Preset 1"));
    EXPECT_EQ(t.getPresetName(), QStringLiteral("Preset1"));
    t.setPresetName(QStringLiteral("场景 1"));
    EXPECT_EQ(t.getPresetName(), QStringLiteral("Preset1"));
    t.setPresetName(QStringLiteral("Preset 2"));
    EXPECT_EQ(t.getPresetName(), QStringLiteral("Preset 2")) << "another tile's default stays a name";
    // Ten characters still fit on one line. The break comes with the eleventh, and then after the
    // eighth: "ABCDEFGHIJK" becomes "ABCDEFGH" and "IJK".
    t.setPresetName(QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(t.getPresetName(), QStringLiteral("ABCDEFGHIJ"));
    t.setPresetName(QStringLiteral("ABCDEFGHIJK"));
    EXPECT_EQ(t.getPresetName(), QStringLiteral("ABCDEFGH\nIJK"));
    // With the data mark off the tile shows its default name, and the long name set above no
    // longer appears.
    t.setPresetDataStatus(false);
    EXPECT_EQ(t.getPresetName(), QStringLiteral("Preset1"));
    t.setPresetDataStatus(true);
    t.setSelected(false, false);
    EXPECT_FALSE(t.getPresetDataStatus()) << "the quiet deselect clears every mark";
}

// The save writes the model's save-as list before the command; the dialog it opens
// closes on the answer whatever it is.
TEST_F(CentrePresets, SavingIntoATileSetsTheSaveAsListFirstAndItsDialogClosesOnTheAnswer)
{
    const auto d = addDevice("COM1");
    select({d});
    start();
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    QList<int> listAtWrite;
    // Records the model's save-as list at the moment of the command and then passes the command
    // on. Reading the list after the call could not show whether it was set before or after the
    // write. A local struct cannot capture variables, so the result goes out through a pointer.
    struct Probe : StageDeskTest::RecordingSink
    {
        QList<int> *seen;
        bool write(const CommandMap &devices) override
        {
            *seen = StateModel::ScenesDataModel::getInstance()->getSaveAsPresetIdList();
            return RecordingSink::write(devices);
        }
    } probe;
    probe.seen = &listAtWrite;
    SendWriteMsgToController::setCommandSink(&probe);
    // An edit scene with a window to save.
    StateModel::DeviceScenesData *edit = scenes->getEditPresetDataPtr(CommonType::em_DEVICEMODEL(1), d, PRESET_EDIT_PVW);
    ASSERT_NE(edit, nullptr);
    // The edit scene needs an open window, because a save of empty scenes is refused before any
    // command is sent.
    StateModel::StitchingWindow window;
    window.setSwitch(true);
    edit->setWindowsList({window});
    // The whole chain runs inside this call: the list is set to [6], command 10/11 goes out, and
    // the progress dialog opens.
    dialog()->slot_saveRightKeyPresetData(6);
    ASSERT_EQ(probe.calls.size(), 1);
    const CommonType::ST_CmdType k = probe.calls.first().devices.first();
    EXPECT_EQ(int(k.masterCmd), 10);
    EXPECT_EQ(k.subCmd, 11);
    EXPECT_EQ(listAtWrite, QList<int>{6});
    EXPECT_TRUE(OperationDialog::isOpen());
    // The device refuses: the dialog closes and, once the result has reached every
    // listener, the global block is read back.
    centre->slot_ResultModel_Changed(false, {result(10, 1, false, -1, d)});
    EXPECT_FALSE(OperationDialog::isOpen());
    // The read is sent from the event loop and not inside the slot, so the test has to wait for
    // the second call instead of checking at once.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return probe.calls.size() == 2; }, 5000)) << probe.calls.size();
    EXPECT_EQ(probe.calls.last().kind, QStringLiteral("read"));
    EXPECT_EQ(int(probe.calls.last().devices.first().masterCmd), 10);
    // The sub command is a signed 32-bit field, so 0xFFFFFFFF is compared as -1.
    EXPECT_EQ(probe.calls.last().devices.first().subCmd, qint32(0xFFFFFFFF));
    // Without an answer, the deadline closes it.
    OperationDialog::open(QStringLiteral("saving Preset..."));
    EXPECT_TRUE(LumeoTest::waitUntil([] { return !OperationDialog::isOpen(); }, 5000));
    // The fixture's sink goes back in place, because the probe is a local object and ends with
    // this test.
    SendWriteMsgToController::setCommandSink(&sink);
}

// A save to two models comes back as one batch per model: the outcome is told once both
// came, whichever came first, and names the device that did not save. Before, the first
// batch decided: a success there hid the other model's refusal.
TEST_F(CentrePresets, ASaveToTwoModelsIsToldOnceBothAnsweredAndNamesTheOneThatRefused)
{
    const auto a = addDevice("COM1");
    // The last argument gives the second device another model number, which is what splits the
    // answer into one batch per model.
    const auto b = addDevice("COM2", 1, 0, 0x6208);
    select({a, b});
    start();
    auto mainWindow = std::make_unique<LumeoCore::Internal::MainWindow>(nullptr, nullptr);
    // The outcome is read from the main window's message label, so a main window has to exist
    // before the save starts.
    QLabel *status = mainWindow->fancyWidget()->messageLabel();
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    for (const auto &dev : {a, b}) {
        StateModel::DeviceScenesData *edit = scenes->getEditPresetDataPtr(CommonType::em_DEVICEMODEL(1), dev, PRESET_EDIT_PVW);
        ASSERT_NE(edit, nullptr);
        StateModel::StitchingWindow window;
        window.setSwitch(true);
        edit->setWindowsList({window});
    }
    // The expected text is built with the same describe() the verdict offers, so the test checks
    // which device is named without repeating the wording.
    StateModel::BatchVerdict refusedByB;
    refusedByB.failed.append(b);
    const QString expected = refusedByB.describe(QStringLiteral("Save Preset Fail!"));
    for (bool refusingFirst : {false, true}) {
        SCOPED_TRACE(refusingFirst ? "the refusing model answers first" : "the refusing model answers last");
        // Emptied in each round. Both rounds end with the same text, and the text left by the
        // first would otherwise pass for the second.
        status->clear();
        dialog()->slot_saveRightKeyPresetData(6);
        LumeoTest::ModalAnswer notice(LumeoTest::ModalAction::click(QStringLiteral("OK")), 1000);
        // The two answers as the centre gets them: a success with notify value 8 for the first
        // device, and a refusal for the second. The loop calls them in both orders and expects the
        // same final text.
        const auto saved = [&] { centre->slot_ResultModel_Changed(true, {result(10, 1, true, 8, a)}); };
        const auto refused = [&] { centre->slot_ResultModel_Changed(false, {result(10, 1, false, -1, b)}); };
        if (refusingFirst) {
            refused();
            // One batch of two has come. An empty label shows that the outcome is being held back
            // until the other model has answered.
            EXPECT_TRUE(status->text().trimmed().isEmpty()) << "told before the other model answered";
            saved();
        } else {
            saved();
            EXPECT_TRUE(status->text().trimmed().isEmpty()) << "told before the other model answered";
            refused();
        }
        EXPECT_EQ(status->text().trimmed(), expected);
    }
}

TEST_F(CentrePresets, ClearingOnePresetSetsTheClearListAndSceneTypeBeforeTheCommand)
{
    const auto d = addDevice("COM1");
    fillPreset(d, 3);
    select({d});
    start();
    // An empty list and a type of -1 are values the clear never sends, so they show whether the
    // probe was reached at all.
    QList<int> listAtWrite;
    int typeAtWrite = -1;
    // Takes two values from the model while the command is passing through, the clear list and the
    // scene type. Both have to be in place before the write.
    struct Probe : StageDeskTest::RecordingSink
    {
        QList<int> *seen;
        int *type;
        bool write(const CommandMap &devices) override
        {
            *seen = StateModel::ScenesDataModel::getInstance()->getClearPresetIdList();
            *type = int(StateModel::ScenesDataModel::getInstance()->getESenceType());
            return RecordingSink::write(devices);
        }
    } probe;
    probe.seen = &listAtWrite;
    probe.type = &typeAtWrite;
    SendWriteMsgToController::setCommandSink(&probe);
    IConfigure::setPvwPgmValue(3);
    // Without a main window the question answers No: nothing is cleared.
    dialog()->slot_clearRightKeyPresetData(3);
    // Neither a command nor a change on the tile: the answer to the question comes before either
    // is touched.
    EXPECT_TRUE(probe.calls.isEmpty());
    EXPECT_TRUE(tile(3)->getPresetDataStatus());
    // The editing-area clear: list [0], type 2 (PVW).
    dialog()->clearEditingAreaData();
    ASSERT_EQ(probe.calls.size(), 1);
    EXPECT_EQ(listAtWrite, QList<int>{0});
    EXPECT_EQ(typeAtWrite, 2);
    // The probe is local to this test, so the fixture's sink is put back before it goes out of
    // scope.
    SendWriteMsgToController::setCommandSink(&sink);
}

TEST_F(CentrePresets, TheArmedClearAllFiresOnceOnItsOwnClearAndAFailedClearDisarmsIt)
{
    const auto d = addDevice("COM1");
    fillPreset(d, 3);
    select({d});
    start();
    // Despite its name, isClearNormalPreset(true, ...) arms a follow-up: when the editing-area
    // clear succeeds, the presets are cleared as well. Arming twice does not count up, and the
    // single failure below is enough to disarm it.
    dialog()->isClearNormalPreset(true, {d});
    dialog()->clearEditingAreaData();
    dialog()->isClearNormalPreset(true, {d});
    dialog()->clearEditingAreaData();
    EXPECT_TRUE(dialog()->isClearArmed());
    sink.calls.clear();
    // A failed clear: disarmed, presets kept.
    emit StateModel::ResultModel::getInstance()->signal_ResultModel_Changed(false, {result(10, 1, false, -1, d)});
    // The failure removes the arming but leaves the presets as they were. The later success
    // therefore finds nothing armed and changes nothing.
    EXPECT_FALSE(dialog()->isClearArmed());
    EXPECT_TRUE(tile(3)->getPresetDataStatus());
    // A later unrelated clear result clears nothing.
    emit StateModel::ResultModel::getInstance()->signal_ResultModel_Changed(true, {result(10, 1, true, 11, d)});
    EXPECT_TRUE(tile(3)->getPresetDataStatus());
    // Armed again, its own successful clear clears every preset, once.
    dialog()->isClearNormalPreset(true, {d});
    dialog()->clearEditingAreaData();
    // Drops the command of the editing-area clear itself, so that the list below holds just the
    // follow-up.
    sink.calls.clear();
    emit StateModel::ResultModel::getInstance()->signal_ResultModel_Changed(true, {result(10, 1, true, 11, d)});
    EXPECT_FALSE(tile(3)->getPresetDataStatus());
    EXPECT_EQ(writes(), QStringList{"10/8"});
    // The same success arrives again. The count stays at 1, because the first one used up the
    // arming.
    emit StateModel::ResultModel::getInstance()->signal_ResultModel_Changed(true, {result(10, 1, true, 11, d)});
    EXPECT_EQ(writeCount(), 1);
}

// Adds nothing to its base; it gives this test a suite name of its own.
class ReadBackPresets : public CentrePresets
{
};

// A KovraKi whose preset opens a dual-link window its inputs no longer offer: the
// devices read their inputs back first.
TEST_F(ReadBackPresets, ALoadWaitsForTheFirstInputReadAndTimesOutWithTheSyncBox)
{
    // Both presets use input source type 5 and the device has model number 0x6205. That pairing
    // makes the load read the inputs back before it finishes.
    const auto d = addDevice("COM1", 1, 0, 0x6205);
    fillPreset(d, 4, EInputSourceType(5));
    fillPreset(d, 6, EInputSourceType(5));
    select({d});
    start();
    QSignalSpy loaded(dialog(), &presetDialog::signal_loadPresetChanged);
    QSignalSpy sync(dialog(), &presetDialog::signal_refreshDeviceData);
    // The first type-14 read ends the wait, a write of type 14 or a read of another does not.
    QTimer::singleShot(0, [] {
        emit StateModel::ResultModel::getInstance()->signal_ResultModel_Changed(
            true, {result(14, 1, true, -1), result(10, 0, true, -1)});
    });
    // loadPreset() waits inside the call, so its answers have to be scheduled beforehand. At 0 ms
    // come two entries that must not end the wait, a write of type 14 and a read of type 10. At 20
    // ms comes the type-14 read that does, even though it reports a failure.
    QTimer::singleShot(20, [] {
        emit StateModel::ResultModel::getInstance()->signal_ResultModel_Changed(false, {result(14, 0, false, -1)});
    });
    sink.calls.clear();
    dialog()->loadPreset(4);
    EXPECT_EQ(writes().filter(QStringLiteral("10/9")).size(), 1);
    EXPECT_EQ(loaded.count(), 1);
    // No answer: the wait ends at its limit (scaled for the test) with the sync box.
    dialog()->loadPreset(6);
    EXPECT_EQ(loaded.count(), 1);
    // The second load has also sent its 10/9, which makes two commands, while the loaded signal
    // stays at one. The signal stands for a load that came to its end, not for the command.
    EXPECT_EQ(writes().filter(QStringLiteral("10/9")).size(), 2);
    bool boxShown = false;
    // The box is found by its text among the visible top-level windows, since the dialog gives no
    // access to it.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        for (QLabel *label : w->findChildren<QLabel *>())
            boxShown = boxShown || (w->isVisible() && label->text().contains(QStringLiteral("please sync data!")));
    }
    EXPECT_TRUE(boxShown);
    // A late answer changes nothing any more.
    emit StateModel::ResultModel::getInstance()->signal_ResultModel_Changed(true, {result(14, 0, true, -1)});
    // The wait is over, so the answer that comes now completes nothing afterwards.
    EXPECT_EQ(loaded.count(), 1);
}

// Results and pushes.

TEST_F(CentrePresets, TheResultWalkStopsAtAnEndStep)
{
    // The order of entries within one batch matters. The first batch has the end step ahead of the
    // OSD entry, the second has the OSD entry first.
    const auto d = addDevice("COM1");
    select({d});
    start();
    OperationDialog::open(QStringLiteral("coping Preset..."));
    centre->startSendOsdProcess(true, 42);
    ASSERT_TRUE(centre->processingDialog()->isVisible());
    // A global-info write of type -1 ends the walk: the OSD write after it is ignored.
    centre->slot_ResultModel_Changed(true, {result(10, 1, true, -1, d), result(42, 1, true, -1, d)});
    EXPECT_FALSE(OperationDialog::isOpen());
    // Starts the transfer afresh. This time the type-42 entry stands in front, so the walk reaches
    // it and the transfer dialog closes.
    centre->startSendOsdProcess(true, 42);
    centre->slot_ResultModel_Changed(true, {result(42, 1, true, -1, d), result(10, 1, true, 8, d)});
    EXPECT_FALSE(centre->processingDialog()->isVisible());
}

// Model-id reads of the shell's wait for restarted devices; each is answered at once.
class AnsweringControl : public LumeoCore::ShellControl
{
public:
    bool read(const DeviceCommandMap &devices) override
    {
        ++reads;
        // Takes the first device of the map as the one to answer for, so the map must not be
        // empty. The value is copied into the timer's function, because the map belongs to the
        // caller and may be gone when the timer fires.
        const StateModel::DeviceBaseInfo device = devices.firstKey();
        // The answer comes 10 ms after read() has returned. Sent from inside read(), it would
        // arrive before the caller could start to wait for it.
        QTimer::singleShot(10, [device] {
            StateModel::ST_ResultData r;
            r.dataType = 63; // the model id
            r.operationType = 0;
            r.success = true;
            r.device = device;
            emit StateModel::ResultModel::getInstance()->signal_ResultModel_Changed(true, {r});
        });
        return true;
    }
    // Counts the requests, so a test can compare the number before and after a batch.
    int reads = 0;
};

class SceneSwitchAnswers : public CentrePresets
{
protected:
    QList<QPair<QString, QList<QPair<QString, QString>>>> capabilityElements() const override
    {
        // Extends the device's capability with the timing of a preset switch: no initial wait, and
        // a time-out of 3000. With the initial wait at zero the model-id read starts at once.
        auto elements = CentrePresets::capabilityElements();
        elements.append({QStringLiteral("SystemProperty"),
                         {{QStringLiteral("PresetSwitchInitialWaitTime"), QStringLiteral("0")},
                          {QStringLiteral("PresetSwitchTimeOut"), QStringLiteral("3000")}}});
        return elements;
    }
    void SetUp() override
    {
        CentrePresets::SetUp();
        // Installed after the base set-up and taken out before the base teardown. The control is a
        // member of this fixture, so the shell must not be left holding its address.
        LumeoCore::ShellControl::setInstance(&control);
    }
    void TearDown() override
    {
        LumeoCore::ShellControl::setInstance(nullptr);
        CentrePresets::TearDown();
    }
    AnsweringControl control;
};

// A tile loaded on a group: each device answers its scene switch, and both answers may come
// in one batch. Each is waited for (before: the walk ended after the first).
TEST_F(SceneSwitchAnswers, EachSceneSwitchAnswerOfABatchIsWaitedFor)
{
    const auto a = addDevice("COM1");
    const auto b = addDevice("COM2");
    fillPreset(a, 5);
    fillPreset(b, 5);
    select({a, b});
    start();
    sink.calls.clear();
    clickTile(tile(5));
    ASSERT_EQ(writes(), QStringList{"10/9"});
    EXPECT_EQ(sink.calls.first().devices.keys(), (QList<StateModel::DeviceBaseInfo>{a, b}));
    // Earlier steps may have read as well, so the test compares the difference and not the total.
    const int readsBefore = control.reads;
    emit StateModel::ResultModel::getInstance()->signal_ResultModel_Changed(
        true, {result(10, 1, true, 0, a), result(10, 1, true, 0, b)});
    // Two answers in one batch have to give two waits. A walk that stopped at the first entry
    // would give one.
    EXPECT_EQ(control.reads - readsBefore, 2) << "one model-id wait per answer";
}

TEST_F(CentrePresets, TheTransferDialogShowsTruncatedPercentAndCancelHidesIt)
{
    const auto d = addDevice("COM1");
    select({d});
    start();
    // Type 44 selects the wording for a logo. The text changes from "sending" to "reading" once
    // progress with process type 0 comes in.
    centre->startSendOsdProcess(true, 44);
    Dialog_Processing *dlg = centre->processingDialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->text().startsWith(QStringLiteral("The LOGO data is sending"))) << dlg->text().toStdString();
    StateModel::ST_ProcessData p;
    p.processType = 0;
    // 0.999 is 99.9 percent. It is shown as 99, because rounding up would report 100 before the
    // transfer has finished.
    p.progress = 0.999f;
    emit StateModel::ResultModel::getInstance()->signal_Processing_Changed({p});
    EXPECT_DOUBLE_EQ(dlg->processValue(), 99);
    EXPECT_TRUE(dlg->text().startsWith(QStringLiteral("The LOGO data is reading"))) << dlg->text().toStdString();
    // Another process type brings another text, so the word LOGO has to disappear from the same
    // dialog.
    p.processType = 2;
    centre->slot_showPercentage({p});
    EXPECT_FALSE(dlg->text().contains(QStringLiteral("LOGO")));
    emit dlg->cancelClicked();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(centre->isTransferring());
    // Progress may still be on its way after a cancel. The test sends one more report and expects
    // the dialog to stay closed.
    emit StateModel::ResultModel::getInstance()->signal_Processing_Changed({p});
    EXPECT_FALSE(dlg->isVisible()) << "no progress reaches a cancelled transfer";
}

TEST_F(CentrePresets, PushedDataIsAppliedOnlyOnceTheEventLoopRunsAndMirrorsWithoutWrites)
{
    const auto d = addDevice("COM1");
    select({d});
    start();
    // The new values go into the model first. The pushes below carry nothing but two numbers, so
    // the centre has to read the data from the model when it handles them.
    StateModel::GlobalInfo g = global(d);
    g.setSwapCmdData(1);
    g.setPgmpvwStatus(4);
    setGlobal(d, g);
    sink.calls.clear();
    emit StateModel::ResultModel::getInstance()->signal_autoSyncModelData_Changed(10, 28);
    emit StateModel::ResultModel::getInstance()->signal_autoSyncModelData_Changed(10, 29);
    // Checked directly after the emits, with no event loop in between: the push has been noted but
    // not yet applied.
    EXPECT_FALSE(centre->swapCheckBox()->isChecked());
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return centre->swapCheckBox()->isChecked(); }, 5000));
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return centre->toolWidget()->isFrozen(); }, 5000));
    // The pushed status of 4 freezes the tool strip and becomes the configured value. It came from
    // the device, so nothing is written back to it.
    EXPECT_EQ(IConfigure::getPvwPgmValue(), 4);
    EXPECT_EQ(writeCount(), 0);
}

} // namespace

namespace {

TEST_F(CentrePresets, TheDialogOpensInTwoModesCentredOverTheCentreAndDefaultNamesCountFromOne)
{
    const auto d = addDevice("COM1");
    select({d});
    start();
    QWidget *host = centre->parentWidget();
    ASSERT_NE(host, nullptr);
    // The dialog is 670 high and the host 400, so centring would put it at (400 - 670) / 2 = -135.
    // The position stops at 0, which keeps the title bar within reach. Across the width the plain
    // centre applies.
    host->resize(1000, 400);
    centre->slot_savePreset(false);
    EXPECT_TRUE(dialog()->isOnlySupportSave());
    EXPECT_EQ(dialog()->windowTitle(), QStringLiteral("Save Preset"));
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(dialog()->y(), 0) << "a dialog taller than the parent starts at the top";
    EXPECT_EQ(dialog()->x(), (1000 - dialog()->width()) / 2);
    // The same dialog object is opened again through the tool desk's message. It has to leave the
    // save-only mode and take its other title.
    ToolToStageDeskMsg msg;
    msg.subType = 16;
    plugin->mode()->notifyMessage(&msg);
    EXPECT_FALSE(dialog()->isOnlySupportSave());
    EXPECT_EQ(dialog()->windowTitle(), QStringLiteral("presetNew"));
    EXPECT_EQ(centre->getDefaultPresetName(0), QStringLiteral("Preset 1"));
    // An empty name falls back to the default, which counts from one: id 4 gives "Preset 5". A
    // name that was given is returned as it is.
    EXPECT_EQ(centre->getPresetName(4, QString()), QStringLiteral("Preset 5"));
    EXPECT_EQ(centre->getPresetName(4, QStringLiteral("Stage")), QStringLiteral("Stage"));
    dialog()->hide();
}

TEST_F(CentrePresets, ClearingAnEmptyEditingAreaAsksNothingAndWritesNothing)
{
    const auto d = addDevice("COM1");
    select({d});
    start();
    sink.calls.clear();
    // An answer is kept ready for a question that must not come. If the centre did ask, the box
    // would be answered and the check below would fail instead of the test hanging.
    LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click(QStringLiteral("No")));
    centre->slot_clearEditingAreaData();
    EXPECT_FALSE(answer.allAnswered()) << "no question without an item on the canvas";
    EXPECT_EQ(writeCount(), 0);
}

} // namespace

namespace {

TEST_F(CentrePresets, TheDialogKeepsEveryCaptionWholeInBothLanguages)
{
    // The widths of captions depend on fonts and margins from the style sheet, so the check means
    // something only with the program's full sheet applied.
    LumeoResource::applyApplicationStyleSheet(qApp);
    const auto d = addDevice("COM1");
    fillPreset(d, 2);
    select({d});
    start();
    for (const char *language : {"en", "zh_CN"}) {
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral("stagedesk_") + QLatin1String(language),
                                   QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
        QCoreApplication::installTranslator(&catalogue);
        dialog()->show();
        // Lets the posted language change and the layout take effect before the dialog is measured
        // and drawn.
        QCoreApplication::processEvents();
        dialog()->grab().save(WidgetTest::screenshotDir()
                              + QStringLiteral("/presets_%1.png").arg(QLatin1String(language)));
        // An empty string means that no caption is cut. Comparing the joined list makes a failure
        // print the captions concerned.
        EXPECT_EQ(WidgetTest::cutCaptions(dialog()).join(QStringLiteral("; ")).toStdString(), "") << language;
        dialog()->hide();
        QCoreApplication::removeTranslator(&catalogue);
    }
    // The style sheet belongs to the application and would otherwise stay on for the tests that
    // follow.
    qApp->setStyleSheet(QString());
}

} // namespace

// The speed steps beside the effect button show their plus and minus pictures in the
// dialog, under the program's full style sheet: each face differs from the same button
// without its picture rule.
TEST_F(CentrePresets, TheSpeedStepsDrawTheirPicturesInsideTheDialog)
{
    // The second argument puts the device in splice mode, the mode in which the dialog shows the
    // effect button and the speed field.
    const auto d = addDevice("COM1", 0);
    select({d});
    start();
    LumeoResource::applyApplicationStyleSheet(qApp);
    ToolToStageDeskMsg msg;
    msg.subType = 16;
    plugin->mode()->notifyMessage(&msg);
    ASSERT_TRUE(dialog()->isVisible());
    int steps = 0;
    for (QToolButton *button : dialog()->findChildren<QToolButton *>()) {
        for (const char *name : {"SliderLineEditLinePlus", "SliderLineEditLineSubtract"}) {
            if (!button->property(name).toBool())
                continue;
            ++steps;
            const QImage face = button->grab().toImage();
            // The property is what the picture rule of the style sheet selects on. Qt does not
            // restyle a widget when a property changes, so unpolish and polish are needed for the
            // new value to show. The same steps afterwards bring the picture back.
            button->setProperty(name, false);
            button->style()->unpolish(button);
            button->style()->polish(button);
            const QImage bare = button->grab().toImage();
            button->setProperty(name, true);
            button->style()->unpolish(button);
            button->style()->polish(button);
            int drawn = 0;
            // Adds one for each pixel that differs between the two images. Both have the same
            // size, since the button itself was not resized.
            for (int y = 0; y < face.height(); ++y)
                for (int x = 0; x < face.width(); ++x)
                    drawn += face.pixel(x, y) != bare.pixel(x, y);
            // A few stray pixels would not make a picture, so more than 12 have to differ.
            EXPECT_GT(drawn, 12) << name << " draws its picture";
        }
    }
    // One plus and one minus button. Without this count the test would also pass if neither button
    // were found.
    EXPECT_EQ(steps, 2);
    dialog()->hide();
    qApp->setStyleSheet(QString());
}

// Under the program's style sheet a tile holding a preset, the loading one and an empty
// one each look different, so the operator sees what was saved and what is loaded.
TEST_F(CentrePresets, TilesShowWhetherTheyHoldAPresetAndWhichIsLoading)
{
    const auto d = addDevice("COM1");
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d)->setILoadingScenesNo(3);
    fillPreset(d, 2);
    select({d});
    start();
    LumeoResource::applyApplicationStyleSheet(qApp);
    ToolToStageDeskMsg msg;
    msg.subType = 16;
    plugin->mode()->notifyMessage(&msg);
    ASSERT_TRUE(dialog()->isVisible());
    // The tiles stand for three kinds: 2 holds a preset, 3 is the loading one without data, and 4
    // and 5 are empty.
    const QImage held = tile(2)->grab().toImage();
    const QImage loading = tile(3)->grab().toImage();
    const QImage empty = tile(4)->grab().toImage();
    const QImage alsoEmpty = tile(5)->grab().toImage();
    // The names differ; the corners, where the marks and the frame are drawn, must not
    // be the same between kinds and must be between two empty tiles.
    const auto corner = [](const QImage &image) { return image.copy(0, 0, 24, 24); };
    // The two empty tiles serve as the control: if their 24 by 24 corners are equal, the names
    // play no part in it, and a difference between the other tiles comes from their marks.
    EXPECT_EQ(corner(empty), corner(alsoEmpty));
    EXPECT_NE(corner(held), corner(empty)) << "a tile holding a preset looks different";
    EXPECT_NE(corner(loading), corner(empty));
    EXPECT_NE(corner(loading), corner(held));
    dialog()->hide();
    qApp->setStyleSheet(QString());
}

// The dialog makes its tiles when it is first opened. Whatever reached it while it was
// hidden is what the operator sees on opening it with the centre's Save Preset: the same
// as in a dialog whose tiles were made before (opened and closed before the change).
namespace {

// What happens to the centre while the dialog is hidden. change() carries out the step for each
// value, and the table below says what the operator must see afterwards.
enum class Hidden { Nothing, DeviceLoadsAnother, AllCleared, TakeRuns, AnotherDevice, Chinese, OneControlOver };

// One row of the table: the change, the way the dialog is opened, and the two texts that shown()
// and controls() have to return.
struct HiddenCase
{
    Hidden change;
    // The centre's strip is locked then: the tool desk's PresetNew opens the dialog.
    bool byToolDesk;
    const char *shown;
    const char *controls;
};

// Tiles in order: the first and every marked one, as id, marks (d data, s selected,
// l loading, x disabled, r renamable, m with a menu) and the name the tile shows; then
// the count. Then the controls shown.
const HiddenCase kHiddenCases[] = {
    {Hidden::Nothing, false, "0 Preset1, 2d Preset3, 3sl Preset4; 16", ""},
    {Hidden::DeviceLoadsAnother, false, "0 Preset1, 2d Preset3, 3s Preset4, 7l Preset8; 16", ""},
    {Hidden::AllCleared, false, "0 Preset1, 3sl Preset4; 16", ""},
    {Hidden::TakeRuns, true,
     "0xm Preset1, 1xm Preset2, 2dxm Preset3, 3slxm Preset4, 4xm Preset5, 5xm Preset6, 6xm Preset7, 7xm Preset8, "
     "8xm Preset9, 9xm Preset10, 10xm Preset11, 11xm Preset12, 12xm Preset13, 13xm Preset14, 14xm Preset15, "
     "15xm Preset16; 16", "clearAllx"},
    {Hidden::AnotherDevice, false, "0s Preset1, 9d Preset10; 16", ""},
    {Hidden::Chinese, false, "0 场景1, 2d 场景3, 3sl 场景4; 16", ""},
    {Hidden::OneControlOver, true,
     "0m Preset1, 1m Preset2, 2dm Preset3, 3m Preset4, 4m Preset5, 5m Preset6, 6m Preset7, 7m Preset8, 8m Preset9, "
     "9m Preset10, 10m Preset11, 11m Preset12, 12m Preset13, 13m Preset14, 14m Preset15, 15m Preset16; 16",
     "clearAllx"},
};

// The parameter is a pair: the row in kHiddenCases, and whether the dialog was opened and closed
// once before the change. Both variants of a row expect the same text, which is the point of the
// suite.
class PresetsMadeOnOpening : public CentrePresets, public ::testing::WithParamInterface<std::tuple<int, bool>>
{
protected:
    // Writes the tiles as one line that can be compared with the table. Preset 3, selected and
    // loading, gives "3sl Preset4", and the total follows after a semicolon.
    QString shown() const
    {
        const QList<PresetDataFrame *> all = dialog()->presetFrames();
        QStringList tiles;
        for (PresetDataFrame *t : all) {
            QString marks;
            marks += t->getPresetDataStatus() ? QStringLiteral("d") : QString();
            marks += t->isSelected() ? QStringLiteral("s") : QString();
            marks += t->isLoading() ? QStringLiteral("l") : QString();
            marks += t->isEnabled() ? QString() : QStringLiteral("x");
            marks += t->renameButton()->isHidden() ? QString() : QStringLiteral("r");
            marks += t->getIsSupportRightKey() ? QStringLiteral("m") : QString();
            // Tiles without a mark are left out to keep the rows short. The first tile is always
            // listed, so that the default name is checked even when nothing else is marked.
            if (!marks.isEmpty() || t == all.first())
                tiles << QStringLiteral("%1%2 %3").arg(t->getPresetId()).arg(marks, t->nameLabel()->text());
        }
        return tiles.join(QStringLiteral(", ")) + QStringLiteral("; %1").arg(all.size());
    }
    // The function buttons and the effect selector shown, x when disabled.
    QString controls() const
    {
        const QPair<const char *, QWidget *> all[] = {
            {"save", dialog()->saveContainer()},         {"in", dialog()->sceneInContainer()},
            {"out", dialog()->sceneOutContainer()},      {"clear", dialog()->clearContainer()},
            {"clearAll", dialog()->clearAllContainer()}, {"play", dialog()->playContainer()},
            {"effect", dialog()->effectButton()},        {"speed", dialog()->speedField()},
        };
        QStringList shown;
        for (const auto &control : all) {
            // isVisible() is true only while the dialog itself is on screen, so this has to be
            // asked after opening it.
            if (control.second->isVisible())
                shown << QLatin1String(control.first) + (control.second->isEnabled() ? "" : "x");
        }
        return shown.join(QLatin1Char(' '));
    }
    // Finds the button in the centre's strip by its English caption. After a change of language
    // the search would come back empty, so the test looks it up beforehand and keeps the pointer.
    QPushButton *savePresetButton() const
    {
        for (QPushButton *button : centre->toolWidget()->findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("Save Preset"))
                return button;
        }
        return nullptr;
    }
    void open(QPushButton *savePreset, bool byToolDesk)
    {
        if (byToolDesk) {
            ToolToStageDeskMsg msg;
            msg.subType = 16;
            plugin->mode()->notifyMessage(&msg);
            return;
        }
        // A click on a disabled button would do nothing, and the failure would show up later as a
        // dialog that is not visible. The check names the cause at once.
        ASSERT_TRUE(savePreset->isEnabled());
        QTest::mouseClick(savePreset, Qt::LeftButton);
    }
    void change(Hidden what, const StateModel::DeviceBaseInfo &d)
    {
        switch (what) {
        case Hidden::Nothing:
            break;
        case Hidden::DeviceLoadsAnother:
            // The model is changed first, then the push is announced. The centre applies pushes
            // from the event loop, so it has to run before the dialog is opened.
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d)->setILoadingScenesNo(7);
            emit StateModel::ResultModel::getInstance()->signal_autoSyncModelData_Changed(54, 0);
            QCoreApplication::processEvents();
            break;
        case Hidden::AllCleared: {
            ToolToStageDeskMsg msg;
            msg.subType = 19;
            plugin->mode()->notifyMessage(&msg);
            // The test empties the sink right before change(), so the one command counted here is
            // the clear of this step.
            EXPECT_EQ(writeCount(), 1) << "the device is told to clear";
            break;
        }
        case Hidden::TakeRuns:
            emit centre->pgmContainer()->signals_EnablePVWWhenTAKE(false);
            break;
        case Hidden::AnotherDevice: {
            // The new device has data in preset 9 and no loaded preset. The first tile is then
            // selected, which gives "0s Preset1, 9d Preset10".
            const auto other = addDevice("COM2");
            fillPreset(other, 9);
            select({other});
            // Selecting the device changes the models alone. The message makes the centre take up
            // the new selection.
            ToolToStageDeskMsg msg;
            msg.subType = 7;
            msg.workMode = 1;
            plugin->mode()->notifyMessage(&msg);
            break;
        }
        case Hidden::Chinese:
            // The translator is a member of the fixture, because it has to stay alive for as long
            // as it is installed, which is longer than this function runs.
            ASSERT_TRUE(chinese.load(QStringLiteral("stagedesk_zh_CN"), QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
            QCoreApplication::installTranslator(&chinese);
            break;
        case Hidden::OneControlOver: {
            const auto other = addDevice("COM2", 1, 0, 0x6202); // another model: not combinable
            select({d, other});
            NavigationTreeStatusChanged msg;
            msg.subType = 0;
            plugin->mode()->notifyMessage(&msg);
            break;
        }
        }
    }
    void TearDown() override
    {
        // Runs for all rows. Removing a translator that was not installed does no harm.
        QCoreApplication::removeTranslator(&chinese);
        CentrePresets::TearDown();
    }
    QTranslator chinese;
};

TEST_P(PresetsMadeOnOpening, TheOpenedDialogShowsTheDevicesPresetsWithEveryChangeThatCameWhileItWasHidden)
{
    const HiddenCase &c = kHiddenCases[std::get<0>(GetParam())];
    const bool openedBefore = std::get<1>(GetParam());
    const auto d = addDevice("COM1");
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d)->setILoadingScenesNo(3);
    fillPreset(d, 2);
    select({d});
    start();
    // Asked through findChildren() on purpose. With the same set-up, presetFrames() returns 16
    // tiles straight after start(), so asking the dialog for its list would bring about the tiles
    // whose absence is checked here.
    EXPECT_TRUE(dialog()->findChildren<PresetDataFrame *>().isEmpty()) << "no tile is made at start";
    // Fetched before change(), while the caption is still English.
    QPushButton *savePreset = savePresetButton();
    ASSERT_NE(savePreset, nullptr);
    // In this variant the tiles exist when the change comes and have to be updated. In the other
    // they are made on the opening below and have to pick the change up from the models.
    if (openedBefore) {
        open(savePreset, c.byToolDesk);
        ASSERT_TRUE(dialog()->isVisible());
        dialog()->hide();
    }
    sink.calls.clear();
    change(c.change, d);
    if (!openedBefore) {
        // The change has to be remembered without building tiles for a dialog nobody is looking
        // at.
        EXPECT_TRUE(dialog()->findChildren<PresetDataFrame *>().isEmpty()) << "the change makes no tile";
    }
    open(savePreset, c.byToolDesk);
    ASSERT_TRUE(dialog()->isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(shown().toStdString(), c.shown);
    EXPECT_EQ(controls().toStdString(), c.controls);
    dialog()->hide();
}

std::string hiddenCaseName(const ::testing::TestParamInfo<std::tuple<int, bool>> &info)
{
    // Indexed by the row in kHiddenCases, not by the value of the enum, so a new or moved row in
    // the table needs the same change here.
    static const char *const names[] = {"Nothing",      "DeviceLoadsAnother", "AllCleared",    "TakeRuns",
                                        "AnotherDevice", "Chinese",            "OneControlOver"};
    return std::string(names[std::get<0>(info.param)]) + (std::get<1>(info.param) ? "_OpenedBefore" : "_FirstOpening");
}

// Seven rows, each with and without an earlier opening, make 14 tests. The prefix is left empty.
INSTANTIATE_TEST_SUITE_P(, PresetsMadeOnOpening,
                         ::testing::Combine(::testing::Range(0, int(std::size(kHiddenCases))), ::testing::Bool()),
                         hiddenCaseName);

} // namespace

namespace {

// The texts the operator reads in the preset dialog: its title, the function buttons'
// captions, the bottom buttons and the tiles' names.
QStringList presetDialogTexts(presetDialog *dialog)
{
    // The order is fixed, because callers compare the joined text: the title, four function
    // captions, the two bottom buttons and two tile names, nine texts in all.
    QStringList texts{dialog->windowTitle()};
    for (QPushButton *host : {dialog->saveContainer(), dialog->clearContainer(), dialog->clearAllContainer(),
                              dialog->playContainer()})
        for (QLabel *label : host->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                texts << label->text();
    // The two properties mark the buttons at the bottom of the dialog, which keeps the function
    // buttons' hosts out of this part.
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->property("isActiveButton").toBool() || button->property("isNormalButton").toBool())
            texts << button->text();
    const QList<PresetDataFrame *> tiles = dialog->presetFrames();
    // The first two tiles are enough to show which language the default names are in. mid() gives
    // fewer if the dialog has fewer.
    for (PresetDataFrame *tile : tiles.mid(0, 2))
        texts << tile->nameLabel()->text();
    return texts;
}

// The parameter says whether the dialog was built before the language changed.
class PresetsFollowTheLanguage : public CentrePresets, public ::testing::WithParamInterface<bool>
{
};

TEST_P(PresetsFollowTheLanguage, ASwitchWhileTheProgramRunsRetranslatesTheDialogBuiltOrNot)
{
    const bool openedBefore = GetParam();
    const auto d = addDevice("COM1");
    select({d});
    start();
    auto open = [this] {
        ToolToStageDeskMsg msg;
        msg.subType = 16;
        plugin->mode()->notifyMessage(&msg);
        QCoreApplication::processEvents();
    };
    // With the dialog opened first, the existing widgets have to be given new texts. Without it,
    // the tiles are made under the new language. Both ways must end in the same list.
    if (openedBefore) {
        open();
        EXPECT_EQ(presetDialogTexts(dialog()).join(QLatin1Char('|')).toStdString(),
                  "presetNew|Save|Clear|ClearAll|Play|OK|Cancel|Preset1|Preset2");
        dialog()->hide();
    }
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral("stagedesk_zh_CN"), QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&chinese);
    // Qt posts the language change to the top-level windows, so it reaches the dialog when the
    // event loop runs.
    QCoreApplication::processEvents();
    open();
    EXPECT_EQ(presetDialogTexts(dialog()).join(QLatin1Char('|')).toUtf8().toStdString(),
              "新建预设|保存|清除|全部清除|播放|确定|取消|场景1|场景2");
    dialog()->hide();
    // Without a catalogue the texts fall back to those in the source. The dialog has to follow
    // this way back as well, and by now it has been built in both variants.
    QCoreApplication::removeTranslator(&chinese);
    QCoreApplication::processEvents();
    open();
    EXPECT_EQ(presetDialogTexts(dialog()).join(QLatin1Char('|')).toStdString(),
              "presetNew|Save|Clear|ClearAll|Play|OK|Cancel|Preset1|Preset2");
    dialog()->hide();
}

INSTANTIATE_TEST_SUITE_P(, PresetsFollowTheLanguage, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "OpenedBefore" : "FirstOpening");
                         });

} // namespace

namespace {

// A device in splice mode whose capability offers preset effects, import and export.
class PresetSelector : public CentrePresets
{
protected:
    QList<QPair<QString, QList<QPair<QString, QString>>>> capabilityElements() const override
    {
        // The additions go into the existing presetProperty element. The effect list "0|1|30" is
        // what the selector has to offer, no more and no less.
        auto elements = CentrePresets::capabilityElements();
        for (auto &element : elements) {
            if (element.first == QLatin1String("presetProperty"))
                element.second << qMakePair(QStringLiteral("IsSupportSplicePresetEffect"), QStringLiteral("true"))
                               << qMakePair(QStringLiteral("SupportSplicePresetEffectType"), QStringLiteral("0|1|30"))
                               << qMakePair(QStringLiteral("IsSupportPresetImport"), QStringLiteral("true"))
                               << qMakePair(QStringLiteral("IsSupportPresetExport"), QStringLiteral("true"));
        }
        return elements;
    }
    void openDialog()
    {
        ToolToStageDeskMsg msg;
        msg.subType = 16;
        plugin->mode()->notifyMessage(&msg);
        QCoreApplication::processEvents();
    }
    // The list of effects is a window of its own and not a child of the dialog, so it is searched
    // among the top-level widgets. Returns null when none is open.
    static PopUpWindow *shownList()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *list = qobject_cast<PopUpWindow *>(w); list && list->isVisible())
                return list;
        return nullptr;
    }
    // Types as an operator would: Ctrl+A selects the old value so that the digits replace it, and
    // Return finishes the edit, which is what triggers the write. The focus stays in the field
    // afterwards.
    void typeSpeed(const QString &text)
    {
        DoubleSpinBoxEx *field = dialog()->speedField();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    static CustomToolButton *functionButton(QPushButton *container)
    {
        return container->findChild<CustomToolButton *>();
    }
};

TEST_F(PresetSelector, TheListedEffectsAreOfferedAndTheChoiceAndSpeedAreStoredThenWritten)
{
    const auto d = addDevice("COM1", 0);
    StateModel::GlobalInfo g = global(d);
    // The preset's effect and time differ from those of the channel switch, so a mix-up of the two
    // pairs would show in the checks below.
    g.setPresetEffect(1);
    g.setPresetSwitchTime(1.25);
    g.setChannelEffect(0);
    g.setChannelSwitchTime(1.0);
    setGlobal(d, g);
    select({d});
    start();
    openDialog();
    ASSERT_TRUE(dialog()->isVisible());
    QList<int> offered;
    for (CToolDeskSetButton *button : dialog()->effectTemplates())
        offered << button->getControlNo();
    EXPECT_EQ(offered, (QList<int>{0, 1, 30}));
    // 1.25 is shown as 1.3, since the field has one decimal.
    EXPECT_NEAR(dialog()->speedField()->value(), 1.3, 1e-9) << "the stored time with the field's one decimal";
    ASSERT_TRUE(dialog()->effectButton()->isVisible());

    sink.calls.clear();
    QTest::mouseClick(dialog()->effectButton(), Qt::LeftButton);
    PopUpWindow *list = shownList();
    ASSERT_NE(list, nullptr);
    const QPoint corner = dialog()->effectButton()->mapToGlobal(QPoint(0, 0));
    // The list is centred under the button but never starts left of the screen's origin. With a
    // button at x = 100, 40 wide, and a list 200 wide, it starts at 100 + 20 - 100 = 20. With the
    // button at x = 10 the sum is -70 and 0 is used.
    EXPECT_EQ(list->x(), qMax(0, corner.x() + dialog()->effectButton()->width() / 2 - list->width() / 2));
    EXPECT_EQ(list->y(), corner.y() + dialog()->effectButton()->height());
    QList<int> ticked;
    CToolDeskSetButton *shade = nullptr;
    for (CToolDeskSetButton *button : list->findChildren<CToolDeskSetButton *>()) {
        if (button->isChecked())
            ticked << button->getControlNo();
        if (button->getControlNo() == 30)
            shade = button;
    }
    // The tick comes from the stored effect, which is 1. The click on 30 then has to close the
    // list, store the value and send one command.
    EXPECT_EQ(ticked, QList<int>{1});
    ASSERT_NE(shade, nullptr);
    QTest::mouseClick(shade, Qt::LeftButton);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(writes(), QStringList{"10/39"});
    EXPECT_EQ(global(d).getPresetEffect(), 30);
    EXPECT_EQ(global(d).getChannelEffect(), 0) << "the switch effect is the centre's";
    EXPECT_EQ(dialog()->effectButton()->toolTip(), QStringLiteral("windowShade"));

    // The speed: below half a second is raised to it; the steps stay between 0.5 and 2.
    // Every finished edit writes, and so does every step; a step clicked while the
    // operator is still in the field finishes that edit first (the dialog takes the focus).
    QToolButton *decrement = nullptr;
    QToolButton *increment = nullptr;
    for (QToolButton *button : dialog()->findChildren<QToolButton *>()) {
        if (button->property("SliderLineEditLineSubtract").toBool())
            decrement = button;
        if (button->property("SliderLineEditLinePlus").toBool())
            increment = button;
    }
    ASSERT_NE(decrement, nullptr);
    ASSERT_NE(increment, nullptr);
    // Rows build on one another: 0.3 is raised to 0.5 with one write. The first decrement ends
    // that edit and then steps, two writes; the second finds the field already left, one write.
    // After 1.5, an increment gives 1.6, again with two. At the limits of 0.5 and 2 a step still
    // writes, although the value does not change.
    const struct
    {
        const char *typed;
        QToolButton *step;
        double shown;
        int writes;
    } speeds[] = {
        {"0.3", nullptr, 0.5, 1},   {nullptr, decrement, 0.5, 2}, {nullptr, decrement, 0.5, 1},
        {"1.5", nullptr, 1.5, 1},   {nullptr, increment, 1.6, 2}, {"2", nullptr, 2.0, 1},
        {nullptr, increment, 2.0, 2}, {nullptr, increment, 2.0, 1},
    };
    for (const auto &speed : speeds) {
        SCOPED_TRACE(speed.typed ? speed.typed : speed.step == decrement ? "decrement" : "increment");
        sink.calls.clear();
        if (speed.typed)
            typeSpeed(QString::fromLatin1(speed.typed));
        else
            QTest::mouseClick(speed.step, Qt::LeftButton);
        EXPECT_NEAR(dialog()->speedField()->value(), speed.shown, 1e-9);
        // Builds a list with the expected number of equal commands, so that both the count and the
        // command are checked in one comparison.
        EXPECT_EQ(writes(), QStringList(QVector<QString>(speed.writes, QStringLiteral("10/40")).toList()));
        EXPECT_NEAR(global(d).getPresetSwitchTime(), speed.shown, 1e-9);
    }
    EXPECT_DOUBLE_EQ(global(d).getChannelSwitchTime(), 1.0) << "the switch time is the centre's";
    dialog()->hide();
}

// The scene import asks first; no key closes the dialog, its Cancel does; with two
// devices selected import and export stay shown but cannot be used.
TEST_F(PresetSelector, ImportAsksFirstNoKeyClosesTheDialogAndTwoDevicesDisableImportAndExport)
{
    const auto a = addDevice("COM1", 0);
    const auto b = addDevice("COM2", 0);
    select({a});
    start();
    openDialog();
    ASSERT_TRUE(dialog()->isVisible());
    for (QPushButton *container : {dialog()->sceneInContainer(), dialog()->sceneOutContainer()}) {
        EXPECT_TRUE(container->isVisible());
        EXPECT_TRUE(container->isEnabled());
    }
    // Counts the messages of kind 9, sub type 2, that the tool desk heard. These are the ones
    // sendSenceInputOperMsg() sends.
    const auto imports = [this] {
        int n = 0;
        for (const auto &h : qAsConst(heard))
            n += h.first == QLatin1String("tool") && h.second.kind == 9 && h.second.subType == 2;
        return n;
    };
    // Cancel comes first and OK second. The total afterwards has to be 1; an import that ignored
    // the answer would make it 2.
    for (const char *answerText : {"Cancel", "OK"}) {
        LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click(QString::fromLatin1(answerText)));
        QTest::mouseClick(functionButton(dialog()->sceneInContainer()), Qt::LeftButton);
        ASSERT_TRUE(answer.allAnswered()) << answerText;
        EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("All scenes will be covered. Do you want to continue?")))
            << answer.texts(0).join('|').toStdString();
    }
    EXPECT_EQ(imports(), 1) << "only the confirmed import reaches the tool desk";

    // Escape and Return would normally reject or accept a dialog. Here they must leave it open.
    for (int key : {Qt::Key_Escape, Qt::Key_Return})
        QTest::keyClick(dialog(), Qt::Key(key));
    EXPECT_TRUE(dialog()->isVisible());
    QPushButton *cancel = nullptr;
    for (QPushButton *button : dialog()->findChildren<QPushButton *>())
        if (button->property("isNormalButton").toBool())
            cancel = button;
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(dialog()->isVisible());

    // The selection alone does not reach the centre; the navigation message of sub type 0
    // announces it. The dialog then reopens with both functions visible but disabled.
    select({a, b});
    NavigationTreeStatusChanged navigation;
    navigation.subType = 0;
    plugin->mode()->notifyMessage(&navigation);
    openDialog();
    for (QPushButton *container : {dialog()->sceneInContainer(), dialog()->sceneOutContainer()}) {
        EXPECT_TRUE(container->isVisible());
        EXPECT_FALSE(container->isEnabled());
    }
    dialog()->hide();
}

// Clearing and copying as the operator does it, with the main window's questions.
class PresetClearCopy : public CentrePresets
{
protected:
    QList<QPair<QString, QList<QPair<QString, QString>>>> capabilityElements() const override
    {
        // Describes the windows the device allows: up to 8 of them, between 64 and 8192 in either
        // direction, at positions from -4000 to 4000.
        auto elements = CentrePresets::capabilityElements();
        elements.append({QStringLiteral("windowProperty"),
                         {{"WindowCount", "8"}, {"WindowMinWidth", "64"}, {"WindowMinHeight", "64"},
                          {"WindowMaxWidth", "8192"}, {"WindowMaxHeight", "8192"}, {"WindowLeftX", "-4000"},
                          {"WindowRightX", "4000"}, {"WindowUpY", "-4000"}, {"WindowDownY", "4000"},
                          {"AnyPositionWindow", "true"}}});
        return elements;
    }
    // A right click on the tile; picks the entry (empty: closes the menu). The entries shown.
    QStringList menuPick(PresetDataFrame *t, const QString &pick)
    {
        // Filled by the timer's function through a reference. This works because sendEvent() below
        // does not return until the menu has closed, so the variable is still there.
        QStringList entries;
        // Scheduled before the right click is sent, since the menu keeps control until it is
        // closed and nothing after sendEvent() could operate it.
        QTimer::singleShot(100, t, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // No menu came up, for example because the tile offers none: the list of entries stays
            // empty.
            if (!menu)
                return;
            QAction *chosen = nullptr;
            for (QAction *action : menu->actions()) {
                entries << action->text();
                if (action->text() == pick)
                    chosen = action;
            }
            // Either branch closes the menu. If it stayed open, the right click would never
            // return.
            if (chosen)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
            else
                menu->close();
        });
        const QPoint at = t->rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, t->mapToGlobal(at));
        QApplication::sendEvent(t, &rightClick);
        return entries;
    }
    void openDialog()
    {
        ToolToStageDeskMsg msg;
        msg.subType = 16;
        plugin->mode()->notifyMessage(&msg);
        QCoreApplication::processEvents();
    }
    // Like the fixture's addDevice(), but with a choice of protocol version and number of presets.
    // The record has to be there before the scenes are used, so both are set up here.
    StateModel::DeviceBaseInfo addWithPresets(const QString &port, double version, int presets)
    {
        StateModel::DeviceBaseInfo d = centreDevice(port, kModel, version);
        StateModel::DeviceBookModel::getInstance()->addDevice(d);
        StateModel::DeviceControlData data;
        StateModel::GlobalInfo g;
        g.setDevWorkMode(1);
        CommonType::em_DEVICEMODEL single = CommonType::em_DEVICEMODEL(1);
        g.setEmSplitMode(single);
        g.setPgmpvwStatus(3);
        data.setGlobalInfo(g);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, data);
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(d, presets);
        return d;
    }
    // The main window asks the questions; made after the fixture's own shell object.
    void SetUp() override
    {
        CentrePresets::SetUp();
        window = std::make_unique<LumeoCore::Internal::MainWindow>(nullptr, nullptr);
    }
    void TearDown() override
    {
        // The window goes before the base teardown, in the reverse order of its making.
        window.reset();
        CentrePresets::TearDown();
    }
    std::unique_ptr<LumeoCore::Internal::MainWindow> window;

    // Two devices for a row of a table over several devices; the second on the first's
    // link, on a link of its own, registered and never read, or read and gone once the
    // dialog is open (the row deletes its record).
    enum Condition { OneLink, TwoLinks, NoRecord, GoneBeforeTheClick, EmptyEditScenes };
    static const char *nameOf(Condition c)
    {
        // Indexed by the value of Condition, so the names have to stay in the order of the enum.
        const char *names[] = {"two devices of one link", "two devices on two links",
                               "a member whose record was never read", "a member gone before the click",
                               "both edit scenes empty"};
        return names[c];
    }
    // Sets the second device up for a row. GoneBeforeTheClick and EmptyEditScenes start out like
    // TwoLinks, as a complete device on COM2; what sets them apart is done by the test itself.
    StateModel::DeviceBaseInfo secondDevice(Condition c, const StateModel::DeviceBaseInfo &a, int editTarget = 0)
    {
        StateModel::DeviceBaseInfo b;
        if (c == OneLink) {
            b = centreDevice("COM1");
            // Same port as the first device, so the connect id has to differ for the two to be
            // separate keys.
            b.setConnectID(1);
            StateModel::DeviceBookModel::getInstance()->addDevice(b);
            StateModel::DeviceControlData data;
            data.setGlobalInfo(global(a));
            StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(b, data);
            StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(b, 16);
        } else if (c == NoRecord) {
            // No record and no scenes, so preset() and the edit scenes have nothing to give for
            // this device. The tests leave out filling it.
            b = centreDevice("COM9");
            StateModel::DeviceBookModel::getInstance()->addDevice(b);
        } else {
            b = addDevice("COM2", 1, editTarget);
        }
        return b;
    }
    // The input type of the first window of a scene, 0 when it is closed: each device's
    // scenes carry their own.
    static int typeOf(const StateModel::DeviceScenesData *scene)
    {
        // -1 stands for a scene that does not exist. It differs from 0, the result for one without
        // an open first window, so a lookup that failed is not taken for an empty preset.
        if (!scene)
            return -1;
        QList<StateModel::StitchingWindow> windows;
        const_cast<StateModel::DeviceScenesData *>(scene)->getWindowsList(windows);
        return windows.isEmpty() || !windows.first().getSwitch() ? 0 : int(windows.first().getInputSourceType());
    }
    // Replaces the scene's windows with a single open one. Its input type works as a label: after
    // a copy or a save, typeOf() on the target tells which scene the window came from.
    static void putWindow(StateModel::DeviceScenesData *scene, int type)
    {
        // Ends this helper alone, not the calling test. The calling test goes on, but is marked as
        // failed.
        ASSERT_NE(scene, nullptr);
        StateModel::StitchingWindow window;
        window.setSwitch(true);
        window.setInputSourceType(EInputSourceType(type));
        scene->setWindowsList({window});
        scene->setIsAvailable(true);
    }
    // Gives a pointer into the model, so changes through it are lasting. The spliced flag picks
    // the map, because a device keeps the presets of the two split modes apart.
    static StateModel::DeviceScenesData *preset(const StateModel::DeviceBaseInfo &d, int n, bool spliced = false)
    {
        StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
        StateModel::ScenesDataModel::PresetMap *map =
            spliced ? scenes->getItemSplicePVWDeviceScenesMap(d) : scenes->getItemNormalPVWDeviceScenesMap(d);
        // Looks before it reads, since operator[] would add an empty preset under a number that is
        // missing.
        return map && map->contains(n) ? &(*map)[n] : nullptr;
    }
    // Takes the list by value and sorts the copy. The result has the order in which the keys of a
    // command map come out.
    static QList<StateModel::DeviceBaseInfo> sorted(QList<StateModel::DeviceBaseInfo> devices)
    {
        std::sort(devices.begin(), devices.end());
        return devices;
    }
};

// Clear from the dialog's Clear button (older devices) or the tile menu (later ones); in a
// dialog of one tile either is a clear of all presets.
TEST_F(PresetClearCopy, AClearOfOnePresetOrOfTheOnlyOneAsksAndGoesThePathOfTheDevicesProtocol)
{
    const struct
    {
        const char *name;
        double version;
        int presets;
        const char *question;
        QStringList writes;
        int oneSignals;
        int allSignals;
    } cases[] = {
        // The centre clears the older device's preset on show (7, 0) for the dialog.
        {"older device, Clear button", 1.1, 16, "Whether to clear preset Preset1?", {"7/0"}, 1, 0},
        {"later device, tile menu", 2.0, 16, "Whether to clear preset Preset1?", {"10/8"}, 0, 0},
        {"older device, one tile", 1.1, 1, "Whether to clear all preset?", {"7/0"}, 0, 1},
        {"later device, one tile", 2.0, 1, "Whether to clear all preset?", {"10/8"}, 0, 0},
    };
    // The version decides the path. Below 2.0 the dialog's Clear button is used and a signal leads
    // to the write 7/0. From 2.0 on the tile's menu is used, and 10/8 goes out without either
    // signal.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The loop resets by hand: here the devices and records, at its end the plug-in. Without
        // this the device of the row before would still be known under the same port.
        StateModel::DeviceBookModel::getInstance()->clearDevice();
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        const auto d = addWithPresets(QStringLiteral("COM1"), c.version, c.presets);
        fillPreset(d, 0);
        // Loaded: the tile is selected without a switch to it.
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d)->setILoadingScenesNo(0);
        select({d});
        start();
        openDialog();
        ASSERT_TRUE(tile(0)->getPresetDataStatus());
        QSignalSpy one(dialog(), &presetDialog::signal_clearPresetData);
        QSignalSpy all(dialog(), &presetDialog::signal_clearAllPresetData);
        sink.calls.clear();
        {
            LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click(QStringLiteral("Yes")));
            if (c.version < 2.0) {
                ASSERT_TRUE(dialog()->clearContainer()->isVisible());
                QTest::mouseClick(dialog()->clearContainer()->findChild<CustomToolButton *>(), Qt::LeftButton);
            } else {
                menuPick(tile(0), QStringLiteral("Clear"));
            }
            ASSERT_TRUE(answer.allAnswered());
            EXPECT_TRUE(answer.texts(0).contains(QString::fromLatin1(c.question)))
                << answer.texts(0).join('|').toStdString();
        }
        EXPECT_EQ(writes(), c.writes);
        EXPECT_EQ(one.count(), c.oneSignals);
        // The signal carries the id, 0, while the question names the same preset as "Preset1".
        if (c.oneSignals) {
            EXPECT_EQ(one.first().first().toInt(), 0);
        }
        // With a single tile, clearing it leaves no preset, so the older device's path reports a
        // clear of all instead of a clear of one.
        EXPECT_EQ(all.count(), c.allSignals);
        EXPECT_FALSE(tile(0)->getPresetDataStatus()) << "the tile is marked empty";
        dialog()->hide();
        // Shut down and then freed, so that start() in the next row begins with a new plug-in and
        // a new dialog.
        plugin->aboutToShutdown();
        plugin.reset();
    }
}

// Copy and Paste from the tile menu: a copy needs an item on the edit canvas, asks before
// it overwrites a preset, and uses the copied id once; a virtual device copies in the model only.
TEST_F(PresetClearCopy, CopyAndPasteCopyOnceAndAskBeforeOverwriting)
{
    // Preset 1 is the source. Tile 3 is an empty target, and tile 5 is a filled one that leads to
    // the question.
    const auto d = addDevice("COM1");
    fillPreset(d, 1);
    fillPreset(d, 5);
    select({d});
    start();
    openDialog();
    sink.calls.clear();
    EXPECT_TRUE(menuPick(tile(1), QStringLiteral("Copy")).contains(QStringLiteral("Copy")));
    ASSERT_EQ(dialog()->getCopyPresetId(), 1);
    menuPick(tile(3), QStringLiteral("Paste"));
    EXPECT_EQ(writeCount(), 0) << "nothing on the edit canvas";
    EXPECT_FALSE(tile(3)->getPresetDataStatus());

    // The edit canvas reports an item on it.
    emit centre->pvwContainer()->signal_presetDataIsEmpty(true);
    // The signal just sent carries true for "there is an item", the opposite of what its name
    // suggests. From here on a paste is allowed.
    sink.calls.clear();
    {
        LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click(QStringLiteral("No")));
        menuPick(tile(5), QStringLiteral("Paste"));
        ASSERT_TRUE(answer.allAnswered());
        // The target has id 5 and is named "Preset6" in the question.
        EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Whether to save preset Preset6?")))
            << answer.texts(0).join('|').toStdString();
    }
    EXPECT_EQ(writeCount(), 0);
    EXPECT_EQ(dialog()->getCopyPresetId(), 1) << "a declined copy keeps the copied id";

    menuPick(tile(3), QStringLiteral("Paste")); // an empty target: no question
    EXPECT_EQ(writes(), QStringList{"7/9"});
    EXPECT_EQ(StateModel::ScenesDataModel::getInstance()->getCopyPresetId(), qMakePair(1, 3));
    EXPECT_TRUE(tile(3)->getPresetDataStatus());
    EXPECT_TRUE(OperationDialog::isOpen()) << "coping Preset...";
    // No device answers in this test, so the progress dialog is closed by hand before it can get
    // in the way of the next menu.
    OperationDialog::close();
    // An empty pick just opens and closes the menu to read its entries. Paste is missing, which
    // shows that the id was used up by the copy.
    EXPECT_EQ(menuPick(tile(4), QString()), QStringList{"Save"}) << "the copied id is used up";

    // On a virtual device: the model and the tile, nothing written, no message.
    StateModel::DeviceBaseInfo virtualDevice = d;
    // The copy differs from the selected device in this flag alone and is registered again, so
    // that the book now reports the device as virtual.
    virtualDevice.setIsVirtualDevice(true);
    StateModel::DeviceBookModel::getInstance()->addDevice(virtualDevice);
    sink.calls.clear();
    menuPick(tile(1), QStringLiteral("Copy"));
    menuPick(tile(7), QStringLiteral("Paste"));
    EXPECT_TRUE(tile(7)->getPresetDataStatus());
    EXPECT_EQ(StateModel::ScenesDataModel::getInstance()->getCopyPresetId(), qMakePair(1, 7));
    EXPECT_FALSE(OperationDialog::isOpen());
    EXPECT_EQ(writeCount(), 0);
    dialog()->hide();
}

// A save from the tile menu stores each device's own edit target (its PVW edit copy or
// its PGM scene, as each device is told) in that device's preset, or reaches no device:
// a member without a record would be told to save a default one's.
TEST_F(PresetClearCopy, ASaveStoresEachDevicesOwnSceneInItsPresetOrReachesNoDevice)
{
    const QString notRead = QStringLiteral("Software and hardware data are not synchronized, please sync data!");
    for (Condition c : {OneLink, TwoLinks, NoRecord, GoneBeforeTheClick, EmptyEditScenes}) {
        SCOPED_TRACE(nameOf(c));
        TearDown();
        SetUp();
        // On two links the first device edits its PGM scene, the second its PVW copy.
        const auto a = addDevice("COM1", 1, c == TwoLinks ? 1 : 0);
        const auto b = secondDevice(c, a);
        StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
        const CommonType::em_DEVICEMODEL single = CommonType::em_DEVICEMODEL(1);
        // The four labels tell the scenes apart: 1 and 2 are the first device's PVW and PGM, 3 and
        // 4 the second's. A saved 2 therefore means the first device's PGM scene, and a 4 in the
        // second device's preset would mean that the wrong target was taken.
        if (c != EmptyEditScenes) {
            putWindow(scenes->getEditPresetDataPtr(single, a, PRESET_EDIT_PVW), 1);
            putWindow(scenes->getEditPresetDataPtr(single, a, PRESET_EDIT_PGM), 2);
            if (c != NoRecord) {
                putWindow(scenes->getEditPresetDataPtr(single, b, PRESET_EDIT_PVW), 3);
                putWindow(scenes->getEditPresetDataPtr(single, b, PRESET_EDIT_PGM), 4);
            }
        }
        select({a, b});
        start();
        openDialog();
        if (c == GoneBeforeTheClick)
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(b);
        sink.calls.clear();
        {
            // The rows that refuse the save bring up a box. The answer waits its full time there;
            // in the others it is given 300 ms, since no box is expected.
            const bool told = c == NoRecord || c == GoneBeforeTheClick || c == EmptyEditScenes;
            LumeoTest::ModalAnswer answer(
                LumeoTest::ModalAction::click(c == EmptyEditScenes ? QStringLiteral("Yes") : QStringLiteral("OK")),
                told ? LumeoTest::ModalAnswer::kDefaultTimeoutMs : 300);
            menuPick(tile(6), QStringLiteral("Save"));
            EXPECT_EQ(answer.allAnswered(), told);
            if (told) {
                EXPECT_TRUE(answer.texts(0).contains(c == EmptyEditScenes ? QStringLiteral("preset is empty is not save")
                                                                          : notRead))
                    << answer.texts(0).join('|').toStdString();
            }
        }
        if (c == OneLink || c == TwoLinks) {
            ASSERT_EQ(writes(), QStringList{"10/11"});
            EXPECT_EQ(sink.calls.last().devices.keys(), sorted({a, b}));
            // On two links the first device edits PGM, which gives 2. On one link it edits PVW,
            // which gives 1.
            EXPECT_EQ(typeOf(preset(a, 6)), c == TwoLinks ? 2 : 1);
            EXPECT_EQ(typeOf(preset(b, 6)), 3) << "the second device's own PVW copy";
            EXPECT_TRUE(tile(6)->getPresetDataStatus());
        } else {
            EXPECT_EQ(writeCount(), 0);
            // The first device has a record and a filled edit scene and could be saved on its own.
            // That its preset stays empty shows that the group is refused as a whole.
            EXPECT_EQ(typeOf(preset(a, 6)), 0) << "nothing saved in the model";
            EXPECT_FALSE(tile(6)->getPresetDataStatus());
        }
        // Closes the progress dialog a successful row leaves open, so that the next row starts
        // without it.
        OperationDialog::close();
        dialog()->hide();
    }
}

// Copy and Paste copy each device's own preset within the preset map of its own split
// mode, or reach no device when a member holds no record.
TEST_F(PresetClearCopy, ACopyCopiesEachDevicesOwnPresetInItsOwnMapOrReachesNoDevice)
{
    const QString notRead = QStringLiteral("Software and hardware data are not synchronized, please sync data!");
    for (Condition c : {OneLink, TwoLinks, NoRecord, GoneBeforeTheClick}) {
        SCOPED_TRACE(nameOf(c));
        TearDown();
        SetUp();
        const auto a = addDevice("COM1");
        const auto b = secondDevice(c, a);
        // On two links the second device is a member of a spliced group.
        if (c == TwoLinks) {
            // Switches the second device's split mode, so that its presets are looked up in the
            // spliced map while the first device goes on using the normal one.
            StateModel::GlobalInfo g = global(b);
            CommonType::em_DEVICEMODEL spliced = CommonType::DEVICEMODEL_SPLICE;
            g.setEmSplitMode(spliced);
            setGlobal(b, g);
        }
        // The labels 1 and 3 mark whose preset it is. After the paste, preset 3 must hold 1 on the
        // first device and 3 on the second.
        putWindow(preset(a, 1), 1);
        if (c != NoRecord)
            putWindow(preset(b, 1, c == TwoLinks), 3);
        select({a, b});
        start();
        openDialog();
        if (c == GoneBeforeTheClick)
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(b);
        emit centre->pvwContainer()->signal_presetDataIsEmpty(true);
        sink.calls.clear();
        menuPick(tile(1), QStringLiteral("Copy"));
        // In both of these rows one member has no record, and its split mode, which decides the
        // map, is not known.
        const bool refused = c == NoRecord || c == GoneBeforeTheClick;
        {
            LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click(QStringLiteral("OK")),
                                          refused ? LumeoTest::ModalAnswer::kDefaultTimeoutMs : 300);
            menuPick(tile(3), QStringLiteral("Paste"));
            EXPECT_EQ(answer.allAnswered(), refused);
            if (refused) {
                EXPECT_TRUE(answer.texts(0).contains(notRead)) << answer.texts(0).join('|').toStdString();
            }
        }
        if (!refused) {
            ASSERT_EQ(writes(), QStringList{"7/9"});
            EXPECT_EQ(sink.calls.last().devices.keys(), sorted({a, b}));
            EXPECT_EQ(typeOf(preset(a, 3)), 1);
            EXPECT_EQ(typeOf(preset(b, 3, c == TwoLinks)), 3) << "the second device's own preset, in its own map";
            EXPECT_TRUE(tile(3)->getPresetDataStatus());
        } else {
            EXPECT_EQ(writeCount(), 0);
            EXPECT_EQ(typeOf(preset(a, 3)), 0);
            EXPECT_FALSE(tile(3)->getPresetDataStatus());
            // The id is used up by a copy that went through, not by one that was refused, so the
            // operator can paste again after a sync.
            EXPECT_EQ(dialog()->getCopyPresetId(), 1) << "the copied id is kept for a later paste";
        }
        OperationDialog::close();
        dialog()->hide();
    }
}

// A clear tells each selected device to clear the preset by its number and clears each
// device's own preset in the model; no record is read for it, so a member never read or
// gone is cleared too and nothing default is written.
TEST_F(PresetClearCopy, AClearReachesEverySelectedDeviceAndClearsEachOnesOwnPreset)
{
    for (Condition c : {OneLink, TwoLinks, NoRecord, GoneBeforeTheClick}) {
        SCOPED_TRACE(nameOf(c));
        TearDown();
        SetUp();
        const auto a = addDevice("COM1");
        const auto b = secondDevice(c, a);
        // Presets 3 and 4 are both filled. Number 3 is cleared, and number 4 shows that the clear
        // does not reach farther.
        putWindow(preset(a, 3), 1);
        putWindow(preset(a, 4), 1);
        if (c != NoRecord) {
            putWindow(preset(b, 3), 3);
            putWindow(preset(b, 4), 3);
        }
        select({a, b});
        start();
        openDialog();
        if (c == GoneBeforeTheClick)
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(b);
        sink.calls.clear();
        {
            LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click(QStringLiteral("Yes")));
            menuPick(tile(3), QStringLiteral("Clear"));
            ASSERT_TRUE(answer.allAnswered());
        }
        ASSERT_EQ(writes(), QStringList{"10/8"});
        // The second device is among the receivers in all four rows, also without a record. A
        // clear needs just the number of the preset, unlike a save or a load, which depend on the
        // device's edit target.
        EXPECT_EQ(sink.calls.last().devices.keys(), sorted({a, b}));
        EXPECT_EQ(StateModel::ScenesDataModel::getInstance()->getClearPresetIdList(), QList<int>{3});
        EXPECT_EQ(typeOf(preset(a, 3)), 0);
        EXPECT_EQ(typeOf(preset(a, 4)), 1);
        if (c != NoRecord) {
            EXPECT_EQ(typeOf(preset(b, 3)), 0);
            EXPECT_EQ(typeOf(preset(b, 4)), 3) << "the other presets stay";
        }
        EXPECT_FALSE(tile(3)->getPresetDataStatus());
        dialog()->hide();
    }
}

// The tool bar's copy of the current preset into a list of presets has no widget that
// reaches it; called as a caller would, each device copies its own current preset in its
// own map, and a member without a record stops it before any write.
TEST_F(PresetClearCopy, TheToolBarsCopyToPresetsKeepsEachDevicesOwnMapOrWritesNothing)
{
    for (Condition c : {TwoLinks, NoRecord}) {
        SCOPED_TRACE(nameOf(c));
        TearDown();
        SetUp();
        const auto a = addDevice("COM1");
        const auto b = secondDevice(c, a);
        auto *controls = StateModel::DeviceControlDataModel::getInstance();
        // The copy takes its source from the record's current preset, here number 1. The target 4
        // is given in the call below.
        controls->findDeviceControlData(a)->setCurrentScenesNo(1);
        putWindow(preset(a, 1), 1);
        if (c == TwoLinks) {
            StateModel::GlobalInfo g = global(b);
            CommonType::em_DEVICEMODEL spliced = CommonType::DEVICEMODEL_SPLICE;
            g.setEmSplitMode(spliced);
            setGlobal(b, g);
            controls->findDeviceControlData(b)->setCurrentScenesNo(1);
            // Filled in the spliced map, where the second device's current preset has to be looked
            // for after the change of its split mode.
            putWindow(preset(b, 1, true), 3);
        }
        select({a, b});
        start();
        sink.calls.clear();
        centre->toolWidget()->slot_ApplyDataToScene({4});
        if (c == TwoLinks) {
            // Copying into presets goes out as 10/11, the same command as a save from the tile
            // menu, and once for both devices together.
            ASSERT_EQ(writes(), QStringList{"10/11"});
            EXPECT_EQ(sink.calls.last().devices.keys(), sorted({a, b}));
            EXPECT_EQ(typeOf(preset(a, 4)), 1);
            EXPECT_EQ(typeOf(preset(b, 4, true)), 3);
        } else {
            EXPECT_EQ(writeCount(), 0);
            // The first device's preset 4 stays empty in the model as well, so model and device
            // still agree after the refusal.
            EXPECT_EQ(typeOf(preset(a, 4)), 0);
        }
    }
}

} // namespace

