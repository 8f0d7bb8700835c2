/*
 * Tests the model behind the page on its own: descriptions become a resolution table and preset
 * records, a mosaic becomes a list of screens, and link switches, edits and applying work on that
 * list. Much of the contract is the order of the signals, so the tests log them under short names
 * and compare whole lists. The log is attached after the setup steps whose signals do not matter.
 * One mosaic helper builds grids of any shape, with link 0 for single and 1 for dual.
 */
#include "outputresolutionmodel.h"
#include "statemodelfixture.h"
#include "widgettestsupport.h"

#include <gtest/gtest.h>

using WidgetTest::SignalLog;

namespace {

// Lists the rectangles row by row, the order in which the model numbers its screens. In a 2 x 2
// grid, entry 1 lies at (1920, 0) and entry 2 at (0, 1080).
StateModel::OutputMosaicInfo mosaic(int rows, int columns, int link, int width = 1920, int height = 1080)
{
    StateModel::OutputMosaicInfo m;
    m.setRow(rows);
    m.setColumn(columns);
    m.setOutputModel(em_OutputModel(link));
    QList<StateModel::OutputInfo> rects;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            StateModel::OutputInfo o;
            o.setLocation(QPoint(c * width, r * height));
            o.setSize(QSize(width, height));
            rects << o;
        }
    m.setOutputInfoList(rects);
    StateModel::OutputPropertyData p;
    p.setResWActive(width);
    p.setResHActive(height);
    p.setFramerate(6000);
    m.setOutputResolution(p);
    return m;
}

// Writes the table in its own order as text such as 1920*1080=60/50, so one comparison covers
// order, keys and rates.
QStringList keys(const OutputResolutionModel &model)
{
    QStringList out;
    for (const auto &e : model.getResolutionHz())
        out << QString::fromUtf8(e.first) + QLatin1Char('=') + e.second.join(QLatin1Char('/'));
    return out;
}

// signal_sendOutupRelustionValue is not among these, so an empty log does not mean that no mosaic
// was sent; the test for applying catches it separately.
void watchAll(SignalLog &log, OutputResolutionModel *m)
{
    log.watch(m, &OutputResolutionModel::signal_setCloumn, "cloumn");
    log.watch(m, &OutputResolutionModel::signal_setRow, "row");
    log.watch(m, &OutputResolutionModel::signal_setCloumnCanvas, "cloumnCanvas");
    log.watch(m, &OutputResolutionModel::signal_setRowCanvas, "rowCanvas");
    log.watch(m, &OutputResolutionModel::signal_setCurMaxResolutionCanvas, "maxSize");
    log.watch(m, &OutputResolutionModel::signal_setScreenInfoListCanvas, "listCanvas");
    log.watch(m, &OutputResolutionModel::signal_setPScreenInfoList, "screens");
    log.watch(m, &OutputResolutionModel::signal_setOutputModel, "outputModel");
    log.watch(m, &OutputResolutionModel::signal_setDefaultErea, "area");
    log.watch(m, &OutputResolutionModel::signal_setDefaultSettingMode, "settingMode");
    log.watch(m, &OutputResolutionModel::signal_setSelectScreenRelustion, "select");
    log.watch(m, &OutputResolutionModel::signal_setResolutionComboxItems, "table");
    log.watch(m, &OutputResolutionModel::signal_setDefaultResolution, "default");
    log.watch(m, &OutputResolutionModel::signal_OutputCustomCanvasWH, "total");
    log.watch(m, &OutputResolutionModel::signal_sendOutputModel, "sendModel");
}

} // namespace

TEST(OutputResolutionModel, DescriptionBecomesAnOrderedTableKeepingDuplicateItems)
{
    OutputResolutionModel model;
    InputSourceXMLInfo info;
    info.Resolution = QStringLiteral("1920*1080@60/50|1920*1080@30|800*600|1280*1024@60|1280*720@60|800*600@75");
    info.DLResolution = QStringLiteral("3840*1080@60");
    model.setOutPutXMLInfo(info);
    // The order is by number, since as text 800*600 would come last. The first rates given for a
    // resolution win, so 1920*1080 keeps 60/50 and not 30. The 800*600 item without a rate adds
    // nothing, and the later one supplies 75.
    EXPECT_EQ(keys(model), (QStringList{"800*600=75", "1280*720=60", "1280*1024=60", "1920*1080=60/50"}));
    // The item list runs the other way, largest first, and keeps one entry for each item that has
    // a rate. That is why 1920*1080 stands here twice but once in the table.
    EXPECT_EQ(model.getResolutionComboxItems(),
              (QStringList{"1920*1080", "1920*1080", "1280*1024", "1280*720", "800*600"}));

    model.setOutputModel(2, true); // out of range: single link
    EXPECT_EQ(model.getOutputModelLink(), 0);
    model.setOutputModel(1, false);
    EXPECT_EQ(keys(model), QStringList{"3840*1080=60"});

    SignalLog log;
    watchAll(log, &model);
    // This setter takes the 2 as it is, where setOutputModel() fell back to single link. No table
    // belongs to that link, so the rebuild empties it and still reports it.
    model.setOutputModelLink(em_OutputModel(2));
    model.setResolutionAndHz();
    EXPECT_TRUE(model.getResolutionHz().empty());
    EXPECT_EQ(log.take(), QStringList{"table()"});
}

TEST(OutputResolutionModel, PresetRecordsFollowTheListedRowsAndAreRebuiltWithThem)
{
    OutputResolutionModel model;
    InputSourceXMLInfo info;
    info.Resolution = QStringLiteral("1920*1080@60|1280*720@60|1920*1080@50");
    model.setOutPutXMLInfo(info);
    model.updateResolutionRateData(false);
    model.updateResolutionRateData(false); // a refill does not pile up stale records
    // Three items name two resolutions, hence two records. Their preset numbers are positions in
    // ascending order: 1280*720 is 0 and 1920*1080 is 1, with the first rate listed for it, 60 Hz,
    // stored as 6000.
    ASSERT_EQ(model.presetScreenInfoList.size(), 2);
    EXPECT_EQ(model.presetScreenInfoList.at(0)->WValue(), 1280);
    EXPECT_EQ(model.presetScreenInfoList.at(0)->getPresetNo(), 0);
    EXPECT_EQ(model.presetScreenInfoList.at(1)->WValue(), 1920);
    EXPECT_EQ(model.presetScreenInfoList.at(1)->getPresetNo(), 1);
    EXPECT_EQ(model.presetScreenInfoList.at(1)->FrequencyValue(), 6000);
}

TEST(OutputResolutionModel, ShowingAMosaicReportsInTheOrderThePageRelies)
{
    OutputResolutionModel model;
    // Until a device's mosaic is shown both records keep the record's default rate.
    EXPECT_EQ(model.selectScreenRelustion.FrequencyValue(), 60);
    EXPECT_EQ(model.customScreenRelustion.FrequencyValue(), 60);
    InputSourceXMLInfo info;
    info.Resolution = QStringLiteral("1920*1080@60");
    model.setOutPutXMLInfo(info);
    // The page refills its list and the preset records when the table is rebuilt.
    QObject::connect(&model, &OutputResolutionModel::signal_setResolutionComboxItems, &model,
                     [&model] { model.updateResolutionRateData(false); });
    SignalLog log;
    watchAll(log, &model);
    auto m = mosaic(2, 2, 0);
    model.setComboBoxOutPortCurrIndex(0);
    model.setOutupRelustionValue(m);
    // The grid and the link are reported before the table. The refill connected above runs inside
    // the table signal, so the preset records exist when the default is reported. The total comes
    // last, once the screens are known: 2 x 1920 by 2 x 1080.
    EXPECT_EQ(log.take(), (QStringList{"row(2)", "cloumn(2)", "outputModel(0)", "table()", "settingMode(0)", "select()",
                                       "default(1920,1080,6000)", "screens()", "area(1920,1080)", "total(3840,2160)"}));
    const auto &screens = model.getScreenInfoList();
    ASSERT_EQ(screens.size(), 4);
    QStringList cells;
    for (const ScreenInfo *s : screens)
        cells << QStringLiteral("%1:%2,%3").arg(s->name).arg(s->rowIndex).arg(s->columnIndex);
    // Names count from 1 while row and column indexes count from 0.
    EXPECT_EQ(cells, (QStringList{"Output1:0,0", "Output2:0,1", "Output3:1,0", "Output4:1,1"}));
    EXPECT_EQ(model.selectScreenRelustion.FrequencyValue(), 6000);
    EXPECT_EQ(model.customScreenRelustion.FrequencyValue(), 6000);
}

TEST(OutputResolutionModel, AWidthEditAppliesToTheWholeColumn)
{
    OutputResolutionModel model;
    auto m = mosaic(2, 2, 0);
    model.setOutupRelustionValue(m);
    SignalLog log;
    watchAll(log, &model);
    // The edit names one screen, index 1. It and the call that applies it give a single signal
    // between them, the new total of 1920 + 1280 = 3200.
    model.setScreenInfoWidth(1, 1280);
    model.SelectedCahnged(!model.getIsInitScreenList(), 1);
    EXPECT_EQ(log.take(), QStringList{"total(3200,2160)"});
    QStringList geometry;
    for (const ScreenInfo *s : model.getScreenInfoList())
        geometry << QStringLiteral("%1,%2 %3x%4").arg(s->x).arg(s->y).arg(s->width).arg(s->height);
    // Screens 1 and 3 form the second column and both become 1280 wide. Their left edge stays at
    // 1920, because the first column did not change.
    EXPECT_EQ(geometry, (QStringList{"0,0 1920x1080", "1920,0 1280x1080", "0,1080 1920x1080", "1920,1080 1280x1080"}));
    EXPECT_EQ(model.getCurState(), 0);
    // Compares addresses: the model hands out its own record and not a copy.
    EXPECT_EQ(model.getOutputScreenInfo(), &model.selectScreenRelustion);
}

TEST(OutputResolutionModel, ARectangleCountThatMissesTheGridChangesNothing)
{
    OutputResolutionModel model;
    auto m = mosaic(2, 2, 0);
    // Three rectangles cannot fill the 2 x 2 grid. No screens are built and none are reported;
    // other signals are not ruled out by this test.
    QList<StateModel::OutputInfo> three{{}, {}, {}};
    m.setOutputInfoList(three);
    SignalLog log;
    watchAll(log, &model);
    model.setOutupRelustionValue(m);
    EXPECT_TRUE(model.getScreenInfoList().isEmpty());
    EXPECT_FALSE(log.entries().contains("screens()"));
}

TEST(OutputResolutionModel, SwitchingToDualLinkKeepsScreensZeroAndTwoSideBySide)
{
    OutputResolutionModel model;
    auto m = mosaic(2, 2, 1);
    model.setOutupRelustionValue(m);
    SignalLog log;
    watchAll(log, &model);
    model.setOutputModelLink(em_OutputModel(1));
    model.SwitchSingleDoubleRefreshUICanvans();
    // The kept screens were the left cells of the two rows. They now form one row of two columns,
    // so the total changes from 3840 x 2160 to 3840 x 1080.
    EXPECT_EQ(log.take(), (QStringList{"cloumnCanvas(2)", "rowCanvas(1)", "maxSize(1920x2160)", "row(1)", "cloumn(2)",
                                       "total(3840,1080)", "listCanvas()"}));
    const auto &screens = model.getScreenInfoList();
    ASSERT_EQ(screens.size(), 2);
    EXPECT_EQ(screens.at(0)->number, 1);
    // The screens keep the numbers they had in the full grid and are not counted anew. Only the
    // position of the second changes, from (0, 1080) to (1920, 0).
    EXPECT_EQ(screens.at(1)->number, 3);
    EXPECT_EQ(screens.at(1)->x, 1920);
    EXPECT_EQ(screens.at(1)->y, 0);

}

TEST(OutputResolutionModel, TheRefreshVariantNeverReachesForAThirdScreenOfAReducedList)
{
    OutputResolutionModel model;
    auto m = mosaic(3, 1, 1);
    model.setOutupRelustionValue(m);
    // Leaves two entries, so index 2 no longer exists although one entry still remembers row 2. A
    // size taken from that row would point past the list.
    model.SwitchSingleDoubleRefreshUICanvans(); // keeps screens 0 and 2, the last from row 2
    ASSERT_EQ(model.getScreenInfoList().size(), 2);
    SignalLog log;
    watchAll(log, &model);
    model.SingleDoubleRefreshUICanvans();
    // The reports lack the maximum size and the total that the full switch gives in the test
    // above.
    EXPECT_EQ(log.take(), (QStringList{"cloumnCanvas(1)", "rowCanvas(1)", "row(1)", "cloumn(1)", "listCanvas()"}));
}

TEST(OutputResolutionModel, ApplyingSendsTheMosaicAndTheLinkModeOnlyWhenTheGridChanged)
{
    OutputResolutionModel model;
    auto m = mosaic(1, 2, 0);
    model.setOutupRelustionValue(m);
    StateModel::OutputMosaicInfo sent;
    QObject::connect(&model, &OutputResolutionModel::signal_sendOutupRelustionValue, &model,
                     [&sent](StateModel::OutputMosaicInfo v) { sent = v; });
    SignalLog log;
    watchAll(log, &model);
    model.selectScreenRelustion.setCustomType(FRE_120);
    model.selectScreenRelustion.setPresetNo(3);
    ASSERT_TRUE(model.sendingInfoData(true, true, 0, 1920, 1080));
    // An empty log is correct here even though the mosaic went out, as that signal is caught by
    // the connection above.
    EXPECT_TRUE(log.take().isEmpty()); // same rows, columns and link
    EXPECT_EQ(sent.getOutputModel(), 0);
    EXPECT_EQ(sent.getScreenCount(), 2);
    EXPECT_EQ(sent.getOutputResolution().getPresetNo(), 3);
    // The rate type FRE_120 leaves as preset rate number 2, independent of the preset number 3 set
    // beside it.
    EXPECT_EQ(sent.getOutputResolution().getPresetFramerateNo(), 2);
    EXPECT_EQ(sent.getOutputResolution().getInputSourceType(), RESOLUTION_PRESET);
    QList<StateModel::OutputInfo> rects;
    // This overload fills the list passed to it.
    sent.getOutputInfoList(rects);
    ASSERT_EQ(rects.size(), 2);
    EXPECT_EQ(rects.at(1).startX(), 1920);

    // Both flags change together. Between them they turn the record from preset to custom and the
    // link from 0 to 1; the grid stays 1 x 2, so the link alone causes the report.
    ASSERT_TRUE(model.sendingInfoData(false, false, 0, 1920, 1080));
    EXPECT_EQ(log.take(), QStringList{"sendModel(1)"});
    EXPECT_EQ(sent.getOutputResolution().getInputSourceType(), RESOLUTION_CUSTOM);
}

TEST(OutputResolutionModel, APushedMosaicBeforeAnyPresetRecordEmitsNothing)
{
    OutputResolutionModel model;
    SignalLog log;
    watchAll(log, &model);
    auto m = mosaic(1, 1, 0, 3840, 2160);
    // The preset list is still empty, so there is no record to match the pushed size against, and
    // the model must stay silent without reaching into the list.
    model.autoOutputResolutionSyncModelData_Changed(m);
    EXPECT_TRUE(log.take().isEmpty());
    model.setDefaultResolution(1, 2, 3);
    EXPECT_TRUE(log.take().isEmpty());
}

TEST(OutputResolutionModel, ScreensSurviveLinkSwitchesAndClearingWithoutLeaksOrDoubleFrees)
{
    auto *model = new OutputResolutionModel;
    // The rounds start on links 0, 1 and 0. Each one switches to the other link and back, which
    // drops screens from the list twice, and then clears the rest.
    for (int round = 0; round < 3; ++round) {
        auto m = mosaic(3, 2, round % 2);
        model->setOutupRelustionValue(m);
        model->updateResolutionRateData(false);
        model->setOutputModelLink(em_OutputModel(1 - round % 2));
        model->SwitchSingleDoubleRefreshUICanvans();
        model->setOutputModelLink(em_OutputModel(round % 2));
        model->SwitchSingleDoubleRefreshUICanvans();
        model->clearAllData();
        EXPECT_TRUE(model->getScreenInfoList().isEmpty());
    }
    // Filled once more after the last clearing, so the destructor has screens to free.
    auto m = mosaic(2, 2, 0);
    model->setOutupRelustionValue(m);
    delete model; // the destructor frees what the last round made (LSan checks)
}

TEST(OutputResolutionModel, DualLinkMaximaOnlyGrow)
{
    OutputResolutionModel model;
    // The maxima of width and height are found separately and do not depend on the order: the
    // largest width is the last entry and the largest height the first.
    model.setResRateComboxValue({"1920", "3840"}, {"2160", "1080"}, {"60"});
    // Smaller values leave both maxima as they were, and an empty rate list is accepted.
    model.setResRateComboxValue({"800"}, {"600"}, {});
    EXPECT_EQ(model.getDualMaxW(), 3840);
    EXPECT_EQ(model.getDualMaxH(), 2160);
}

TEST(OutputResolutionModel, BlankingFollowsTheResolutionOnlyOnThe4KDurn)
{
    struct Case
    {
        int model;
        QSize size;
        int hBank, vBank;
    };
    // 1920 x 1080 gives 280 and 45, the difference between that size and the totals 2200 and 1125
    // used on the page. Just past 4096 wide the pair is 608 and 45, even at 1080 lines. The other
    // model number leaves the values alone at both sizes.
    for (const Case &c : {Case{0x7109, {1920, 1080}, 280, 45}, Case{0x7109, {3840, 2160}, 304, 90},
                          Case{0x7109, {4096, 2400}, 608, 45}, Case{0x7109, {4097, 1080}, 608, 45},
                          Case{0x7102, {1920, 1080}, 11, 22}, Case{0x7102, {4096, 2400}, 11, 22}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2x%3").arg(c.model).arg(c.size.width()).arg(c.size.height()).toStdString());
        // The current device is shared by the whole program, so each case selects its own before
        // it uses the model.
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(
            StateModel::DeviceDataInfo(StateModelTest::device(c.model, "p")));
        OutputResolutionModel model;
        // Start values that occur in no blanking pair, so untouched arguments can be told from
        // written ones.
        int hBank = 11, vBank = 22;
        model.ModifyHBankVBank(c.size.width(), c.size.height(), hBank, vBank);
        EXPECT_EQ(hBank, c.hBank);
        EXPECT_EQ(vBank, c.vBank);
    }
    // An empty device entry stands for no selection and replaces the one left by the last case.
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    OutputResolutionModel model;
    int hBank = 11, vBank = 22;
    model.ModifyHBankVBank(1920, 1080, hBank, vBank);
    EXPECT_EQ(QPoint(hBank, vBank), QPoint(11, 22)) << "no device: nothing changes";
}
