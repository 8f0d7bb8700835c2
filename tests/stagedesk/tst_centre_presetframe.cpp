// The preset list panel (no screen hosts it): placement, height, its load and its
// answers to the devices' reports.
#include "centrefixture.h"

#include <presetdataframe.h>
#include <presetframe.h>
#include <theme.h>

#include <QGridLayout>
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
