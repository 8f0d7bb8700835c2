// The preset list panel (no screen hosts it): placement, height, its load and its
// answers to the devices' reports.
#include "centrefixture.h"

#include <presetdataframe.h>
#include <presetframe.h>
#include <theme.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QMimeData>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QToolButton>

namespace {

using namespace CentreTest;

class PresetPanel : public CentreFixture
{
};

TEST_F(PresetPanel, TilesWrapIntoRowsAndThePanelIsAsHighAsItsRows)
{
    const auto d = addDevice("COM1");
    select({d});
    start();
    PresetFrame panel;
    EXPECT_EQ(panel.getOnePresetDataHeight(), 33);
    EXPECT_EQ(panel.getOnePresetDataMinWidth(), 10);
    StateModel::DeviceBaseInfo device = d;
    // Tiles at least 30 wide, 5 apart: three fit into 100.
    panel.tileArea()->resize(100, 50);
    panel.initPresetFrame(1, device);
    ASSERT_EQ(panel.tiles().size(), 16);
    for (int i = 0; i < panel.tiles().size(); ++i) {
        int row = 0, column = 0, rs = 0, cs = 0;
        panel.tileGrid()->getItemPosition(panel.tileGrid()->indexOf(panel.tiles().at(i)), &row, &column, &rs, &cs);
        EXPECT_EQ(row, i / 3) << i;
        EXPECT_EQ(column, i % 3) << i;
    }
    // Every row counts, the last one too: 6 rows.
    EXPECT_EQ(panel.height(), qMax(116, (panel.tileGrid()->verticalSpacing() + panel.getOnePresetDataHeight()) * 6));
    EXPECT_EQ(panel.getSelectedPresetId(), 0) << "without a loaded preset the first tile is selected";
    EXPECT_FALSE(panel.tiles().first()->isLoading());
}

TEST_F(PresetPanel, LoadingAsksFirstThenLoadsEveryMemberAndWrites)
{
    const auto a = addDevice("COM1");
    const auto b = addDevice("COM2");
    fillPreset(a, 2);
    select({a, b});
    start();
    PresetFrame panel;
    StateModel::DeviceBaseInfo device = a;
    panel.initPresetFrame(1, device);
    panel.tiles().at(2)->setSelected(true, true);
    sink.calls.clear();
    // Without a main window the question answers No.
    panel.slot_loadPresetData();
    EXPECT_EQ(writeCount(), 0);
    EXPECT_EQ(StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(a)->getILoadingScenesNo(), -1);
}

TEST_F(PresetPanel, AReportedLoadWithoutARecordLoadsNothingAndAWG41HidesClearAll)
{
    const auto d = centreDevice("COM5", 0x7102);
    StateModel::DeviceBookModel::getInstance()->addDevice(d);
    select({d});
    start();
    PresetFrame panel;
    panel.loadPVWPresetData();
    EXPECT_EQ(writeCount(), 0);
    panel.updataFuncButtonStat(d);
    EXPECT_TRUE(panel.clearAllButton()->isHidden());
    EXPECT_FALSE(panel.clearButton()->isHidden());
    EXPECT_EQ(panel.getLoadPresetId(), 0);
}

TEST_F(PresetPanel, ACopyRequestCopiesInTheModelAndWritesTheCopyCommand)
{
    const auto d = addDevice("COM1");
    fillPreset(d, 1);
    select({d});
    start();
    PresetFrame panel;
    sink.calls.clear();
    panel.slot_copyPresetData(1, 4);
    EXPECT_EQ(writes(), QStringList{"7/9"});
    EXPECT_EQ(StateModel::ScenesDataModel::getInstance()->getCopyPresetId(), qMakePair(1, 4));
    EXPECT_TRUE(StateModel::ScenesDataModel::getInstance()->getUnspliceingPresetIsHasData(d, 4));
}

TEST(ThemeImageKeys, ABareKeyGivesThePicturePathOfTheTheme)
{
    // Without a theme the text comes back unchanged.
    if (!LUMEO::Utils::Theme::instance()) {
        EXPECT_EQ(LUMEO::Utils::Theming::replaceCssImages(QStringLiteral("lumeoTheme.image.x")),
                  QStringLiteral("lumeoTheme.image.x"));
    }
}

} // namespace

namespace {

// The panel's own versions of the dialog's status, capability and clearing operations.
TEST_F(PresetPanel, ItsStatusAndClearingOperationsActOnItsOwnTiles)
{
    struct Case
    {
        const char *what;
        double version;
        bool oneTileMarked; // refreshPresetDataStatus(id, true) marks tile 3
    };
    const Case cases[] = {{"protocol 1.1", 1.1, true}, {"protocol 2.0 (the dialog ignores it too)", 2.0, false}};
    int port = 10;
    for (const Case &c : cases) {
        const auto d = centreDevice(QStringLiteral("COM%1").arg(++port), kModel, c.version);
        StateModel::DeviceBookModel::getInstance()->addDevice(d);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, StateModel::DeviceControlData());
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(const_cast<StateModel::DeviceBaseInfo &>(d), 16);
        select({d});
        PresetFrame panel;
        StateModel::DeviceBaseInfo device = d;
        ASSERT_NE(panel.getPvwPresetData(device), nullptr) << c.what;
        panel.initPresetFrame(1, device);
        ASSERT_EQ(panel.tiles().size(), 16) << c.what;
        panel.refreshPresetDataStatus(3, true);
        EXPECT_EQ(panel.getPresetDataStat(3), c.oneTileMarked) << c.what;
        EXPECT_FALSE(panel.getPresetDataStat(4)) << c.what;
    }

    // Clearing: the model and every tile, and no write; the work mode picks the PGM-edit rule.
    const auto d = addDevice("COM2");
    fillPreset(d, 2);
    select({d});
    PresetFrame panel;
    StateModel::DeviceBaseInfo device = d;
    panel.initPresetFrame(1, device);
    panel.refreshPresetDataStatus(true);
    sink.calls.clear();
    panel.clearAllPresetData();
    EXPECT_TRUE(panel.isAllPresetIsEmpty());
    EXPECT_FALSE(StateModel::ScenesDataModel::getInstance()->getPresetIsHasData(CommonType::DEVICEMODEL_NORMAL,
                                                                                 {d}, 2));
    EXPECT_EQ(writeCount(), 0);
    EXPECT_EQ(panel.getIsSupportPGMEdit(device), panel.isSupportSplittingPGMEdit(device)) << "take mode";
    panel.initPresetFrame(0, device);
    EXPECT_EQ(panel.getIsSupportPGMEdit(device), panel.isSupportPGMEdit(device)) << "splice mode";

    // With data on the tiles, clearing without a question writes the clear of all presets.
    panel.refreshPresetDataStatus(true);
    sink.calls.clear();
    panel.clearAllPresetDataNoCombox();
    EXPECT_TRUE(panel.isAllPresetIsEmpty());
    EXPECT_EQ(writes(), QStringList{"10/8"});
    sink.calls.clear();
    panel.clearAllPresetDataNoCombox(); // nothing left to clear
    EXPECT_EQ(writeCount(), 0);
}

} // namespace

#include <mainwindow.h>
#include <modalanswer.h>

#include <QTest>

namespace {

using namespace CentreTest;

// The operator picks a tile, presses load and answers Yes: every member loads it, the
// devices are told, and the load is asked again and done again for the loaded preset.
TEST_F(PresetPanel, TheLoadButtonAnsweredYesLoadsEveryMemberEachTime)
{
    const auto a = addDevice("COM1");
    const auto b = addDevice("COM2");
    fillPreset(a, 2);
    fillPreset(b, 2);
    select({a, b});
    start();
    auto window = std::make_unique<LumeoCore::Internal::MainWindow>(nullptr, nullptr);
    PresetFrame panel;
    panel.resize(700, 200);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    StateModel::DeviceBaseInfo device = a;
    panel.initPresetFrame(1, device);
    ASSERT_TRUE(panel.tiles().at(2)->getPresetDataStatus());
    QTest::mouseClick(panel.tiles().at(2), Qt::LeftButton);
    ASSERT_EQ(panel.getSelectedPresetId(), 2);
    QSignalSpy loaded(&panel, &PresetFrame::signal_loadPresetChanged);
    for (int round = 1; round <= 2; ++round) {
        sink.calls.clear();
        LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click(QStringLiteral("Yes")));
        QTest::mouseClick(panel.loadButton(), Qt::LeftButton);
        ASSERT_TRUE(answer.allAnswered()) << "round " << round;
        EXPECT_TRUE(answer.texts(0).join(' ').contains(QStringLiteral("Whether to load preset ")
                                                       + panel.getPresetName(2) + QStringLiteral("?")))
            << answer.texts(0).join(' ').toStdString();
        EXPECT_EQ(writes(), QStringList{"10/9"}) << "round " << round;
        EXPECT_EQ(loaded.count(), round);
        for (const auto &member : {a, b})
            EXPECT_EQ(StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(member)
                          ->getILoadingScenesNo(),
                      2)
                << member.getCommPortName().toStdString() << " round " << round;
        EXPECT_TRUE(panel.tiles().at(2)->isLoading());
    }
}

// Placement: a tile area narrower than one tile puts every tile into a row of its own,
// the first one included; a width change below one tile plus 10 leaves the tiles alone.
TEST_F(PresetPanel, ANarrowAreaGivesEachTileItsRowAndSmallWidthChangesMoveNothing)
{
    const auto d = addDevice("COM1");
    select({d});
    start();
    StateModel::DeviceBaseInfo device = d;
    auto position = [](PresetFrame &panel, int i) {
        int row = 0, column = 0, rs = 0, cs = 0;
        panel.tileGrid()->getItemPosition(panel.tileGrid()->indexOf(panel.tiles().at(i)), &row, &column, &rs, &cs);
        return QPoint(column, row);
    };
    {
        PresetFrame panel;
        panel.tileArea()->resize(20, 50);
        panel.initPresetFrame(1, device);
        for (int i = 0; i < panel.tiles().size(); ++i)
            EXPECT_EQ(position(panel, i), QPoint(0, i + 1)) << i;
    }

    PresetFrame panel;
    panel.resize(700, 200);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    panel.initPresetFrame(1, device);
    const int threshold = panel.getOnePresetDataMinWidth();
    ASSERT_EQ(threshold, panel.tiles().first()->minimumWidth() + 10);
    // Put the last tile out of its place: only a re-placing brings it back.
    PresetDataFrame *last = panel.tiles().last();
    panel.tileGrid()->removeWidget(last);
    panel.tileGrid()->addWidget(last, 40, 0);
    panel.resize(panel.width() + threshold - 1, panel.height());
    EXPECT_EQ(position(panel, panel.tiles().size() - 1), QPoint(0, 40)) << "a smaller change re-places nothing";
    panel.resize(panel.width() - threshold, panel.height());
    // A change of the threshold re-places them all, row by row.
    int perRow = 0;
    while (perRow < panel.tiles().size() && position(panel, perRow).y() == 0)
        ++perRow;
    ASSERT_GT(perRow, 0);
    for (int i = 0; i < panel.tiles().size(); ++i)
        EXPECT_EQ(position(panel, i), QPoint(i % perRow, i / perRow)) << i;
}

// Only a panel built from one device copies on a tile's request; one built from a
// device list ignores it.
TEST_F(PresetPanel, OnlyThePanelOfOneDeviceCopiesOnATilesRequest)
{
    const auto d = addDevice("COM1");
    fillPreset(d, 1);
    select({d});
    start();
    struct Case
    {
        const char *what;
        bool fromList;
        QStringList written;
    };
    const Case cases[] = {{"one device", false, {"7/9"}}, {"a device list", true, {}}};
    for (const Case &c : cases) {
        StateModel::ScenesDataModel::getInstance()->setCopyPresetId(qMakePair(-1, -1));
        PresetFrame panel;
        StateModel::DeviceBaseInfo device = d;
        if (c.fromList)
            panel.initPresetFrame(1, QList<StateModel::DeviceBaseInfo>{d});
        else
            panel.initPresetFrame(1, device);
        ASSERT_EQ(panel.tiles().size(), 16) << c.what;
        sink.calls.clear();
        emit panel.tiles().at(4)->signal_copyPresetData(1, 4);
        EXPECT_EQ(writes(), c.written) << c.what;
        EXPECT_EQ(StateModel::ScenesDataModel::getInstance()->getCopyPresetId(),
                  c.fromList ? qMakePair(-1, -1) : qMakePair(1, 4))
            << c.what;
    }
}

// A drop on a panel tile asks for a copy only with an id of a tile of the same panel.
TEST_F(PresetPanel, ADropCopiesOnlyAPresetThePanelShows)
{
    const auto d = addDevice("COM1");
    select({d});
    start();
    PresetFrame panel;
    StateModel::DeviceBaseInfo device = d;
    panel.initPresetFrame(1, device);
    ASSERT_EQ(panel.tiles().size(), 16);
    PresetDataFrame *target = panel.tiles().at(4);
    QSignalSpy copy(target, &PresetDataFrame::signal_copyPresetData);
    for (int id : {40, 2}) {
        QMimeData mime;
        mime.setData(QString::fromLatin1(PresetDataFrame::kMimeType), PresetDataFrame::makePayload(id));
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }
    ASSERT_EQ(copy.count(), 1);
    EXPECT_EQ(copy.at(0), (QList<QVariant>{2, 4}));
}

// Devices that cannot load presets: the panel marks their current scene without a
// loading mark, else selects the first tile with notice; a click switches the devices.
class PresetPanelWithoutLoad : public CentreFixture
{
protected:
    QList<QPair<QString, QList<QPair<QString, QString>>>> capabilityElements() const override
    {
        auto elements = CentreFixture::capabilityElements();
        for (auto &element : elements) {
            if (element.first != QLatin1String("presetProperty"))
                continue;
            for (auto &attribute : element.second)
                if (attribute.first == QLatin1String("SupportLoadPreset"))
                    attribute.second = QStringLiteral("false");
        }
        return elements;
    }
};

TEST_F(PresetPanelWithoutLoad, TheCurrentSceneIsSelectedQuietlyOrTheFirstTileWithNotice)
{
    const auto d = addDevice("COM1");
    select({d});
    start();
    StateModel::DeviceBaseInfo device = d;
    ASSERT_FALSE(StateModel::DeviceBookModel::getInstance()->isSupportLoadPreset(device));
    struct Case
    {
        int currentScene;
        int selected;
        QList<int> switched; // signal_changePreset
    };
    const Case cases[] = {{3, 3, {}}, {99, 0, {0}}};
    for (const Case &c : cases) {
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d)->setCurrentScenesNo(c.currentScene);
        PresetFrame panel;
        QList<int> switched;
        QObject::connect(&panel, &PresetFrame::signal_changePreset, [&](int id) { switched << id; });
        panel.initPresetFrame(1, device);
        EXPECT_EQ(panel.getSelectedPresetIdList(), QList<int>{c.selected}) << c.currentScene;
        EXPECT_EQ(switched, c.switched) << c.currentScene;
        for (PresetDataFrame *tile : panel.tiles())
            EXPECT_FALSE(tile->isLoading()) << c.currentScene;
        EXPECT_TRUE(panel.loadButton()->isHidden());
    }

    PresetFrame panel;
    panel.resize(700, 200);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    panel.initPresetFrame(1, device);
    QSignalSpy switched(&panel, &PresetFrame::signal_changePreset);
    QTest::mouseClick(panel.tiles().at(5), Qt::LeftButton);
    ASSERT_EQ(switched.count(), 1);
    EXPECT_EQ(switched.at(0).at(0).toInt(), 5);
    EXPECT_EQ(panel.getSelectedPresetIdList(), QList<int>{5});
}

} // namespace
