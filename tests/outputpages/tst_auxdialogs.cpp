#include "auxwidget.h"
#include "checkboxex.h"
#include "comboboxex.h"
#include "radiobuttonex.h"
#include "statemodelfixture.h"
#include "teleprompterframe.h"
#include "widgettestsupport.h"

#include <gtest/gtest.h>

#include <QTabWidget>

using namespace StateModelTest;
using WidgetTest::SignalLog;

namespace {

QStringList texts(ComboBoxEx *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

void selectAnyDevice()
{
    resetModels({Capability{"2.0", 0x7001, "Test", 2, {{"outputProperty", {{"IsSupportOutputAudio", "true"}}}}}});
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(device(0x7001, "p")));
}

StateModel::InputInfo input(int type, int number, int group, const QString &name)
{
    StateModel::InputInfo in;
    in.setInputSourceType(EInputSourceType(type));
    in.setInputSourceNo(number);
    in.setGroupNo(group);
    in.setName(name);
    return in;
}

} // namespace

TEST(TeleprompterFrame, RowsListTheNamesByTheirPlaceAndMarkOnlineSources)
{
    TeleprompterFrame frame(nullptr, "AUX", 3, false);
    EXPECT_EQ(frame.size(), QSize(365, 280));
    frame.setAuxGroupIdList({}, {}, {}, {});
    QStringList names{"Close", "PVW", "PGM"};
    for (int i = 3; i < 14; ++i)
        names << QStringLiteral("In%1").arg(i);
    names << "MVR";
    QList<int> flags;
    for (int i = 0; i < names.size() - 2; ++i)
        flags << (i % 2);
    frame.setAuxDataInfo(names, flags);
    EXPECT_EQ(frame.combos().at(0)->count(), names.size() - 1);
    EXPECT_EQ(frame.combos().at(0)->currentText(), "Close");
    EXPECT_EQ(texts(frame.combos().at(2)), (QStringList{"Close", "In12", "In13", "MVR"}));
    EXPECT_FALSE(frame.combos().at(0)->itemIcon(1).isNull());
    EXPECT_TRUE(frame.combos().at(0)->itemIcon(0).isNull());
}

TEST(TeleprompterFrame, AChoiceIsSentWithItsSwitchStateAndNotAvailableFallsBack)
{
    TeleprompterFrame frame(nullptr, "AUX", 2, true);
    frame.setAuxGroupIdList({0, 0}, {1, 1}, {true, true}, {"PVW", "Close"});
    frame.setAuxDataInfo({"Close", "PVW", "N/A-3", "MVR"}, {1, 0});
    EXPECT_TRUE(frame.enableBox()->isChecked());
    SignalLog log;
    log.watch(&frame, &TeleprompterFrame::signal_OnTeleprompterValueToValue, "aux");
    frame.combos().at(1)->setCurrentIndex(1);
    emit frame.combos().at(1)->activated(1);
    frame.combos().at(0)->setCurrentIndex(2);
    emit frame.combos().at(0)->activated(2);
    frame.enableBox()->click();
    EXPECT_EQ(log.take(), (QStringList{"aux(1,1,true)", "aux(0,0,false)", "aux(0,0,false)"}));
}

TEST(TeleprompterFrame, NoNamesLeaveTheThirdRowEmpty)
{
    TeleprompterFrame frame(nullptr, "AUX", 3, false);
    frame.setAuxDataInfo({}, {});
    EXPECT_EQ(frame.combos().at(2)->count(), 0);
}

TEST(auxWidget, SplicingAux1LocksTheAux2PageAndAnAux2ChoiceChangesOnlyItsRecord)
{
    selectAnyDevice();
    auxWidget dialog({}, nullptr, "AUX", 3, {}, {});
    dialog.setIsSupportBlackScreen(true);
    dialog.setIsSupportZoomScaling(true);
    dialog.updateAuxVisable();
    QList<StateModel::InputInfo> inputs{input(15, 0, 0, "PVW"), input(1, 2, 3, "HDMI-3"), input(1, 3, 3, "HDMI-4")};
    dialog.setSourceDataInfo({"PVW", "HDMI-3", "HDMI-4", "last"}, {1, 1, 0}, inputs, inputs);
    dialog.setSpliceInfo();
    ASSERT_EQ(dialog.tabs()->count(), 3);
    ASSERT_EQ(dialog.records().size(), 3);
    EXPECT_EQ(dialog.records().at(2).getiInputSourceCode(), 240);
    EXPECT_TRUE(dialog.page(2).fullScreen->isChecked());

    QList<QList<StateModel::TeleprompterInfo>> sent;
    QObject::connect(&dialog, &auxWidget::signal_OnChangeAuxDataInfo, &dialog,
                     [&sent](QList<StateModel::TeleprompterInfo> l) { sent << l; });
    dialog.page(0).splice->setCurrentIndex(1); // 1*2
    EXPECT_FALSE(dialog.page(1).source->isEnabled());
    EXPECT_FALSE(dialog.page(1).open->isEnabled());
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.last().at(0).getAuxSplice(), 1);
    dialog.page(0).splice->setCurrentIndex(0);
    EXPECT_TRUE(dialog.page(1).source->isEnabled());

    dialog.tabs()->setCurrentIndex(1);
    EXPECT_EQ(sent.size(), 2);
    dialog.page(1).source->setCurrentIndex(2);
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent.last().at(1).getInputSourceName(), "HDMI-4");
    EXPECT_EQ(sent.last().at(1).getiInputSourceCode(), 3 + 16 * 1);
    EXPECT_EQ(sent.last().at(0).getInputSourceName(), "PVW");
    EXPECT_EQ(sent.last().at(2).getInputSourceName(), "PVW");
}

TEST(auxWidget, SizesFollowTheSupport)
{
    selectAnyDevice();
    auxWidget dialog({}, nullptr, "AUX", 3, {}, {});
    dialog.setIsSupportBlackScreen(false);
    dialog.setIsSupportZoomScaling(false);
    dialog.updateAuxVisable();
    EXPECT_EQ(dialog.size(), QSize(410, 260));
    EXPECT_TRUE(dialog.page(0).followBlack->isHidden());
}

// Showing a tab, or the stored records handed back, selects each page's source without it
// being a choice: nothing is sent and no record changes, also for a source that is neither
// the list's first item nor one that can be chosen.
TEST(auxWidget, ShowingATabOrTheStoredRecordsSendsNothingAndChangesNoRecord)
{
    const QStringList names{"PVW", "HDMI-3", "HDMI-4", "N/A-5", "last"};
    const QList<StateModel::InputInfo> inputs{input(15, 0, 0, "PVW"), input(1, 2, 3, "HDMI-3"),
                                              input(1, 3, 3, "HDMI-4"), input(1, 4, 3, "N/A-5")};
    for (const char *aux2 : {"HDMI-4", "N/A-5"}) {
        SCOPED_TRACE(aux2);
        selectAnyDevice();
        QList<StateModel::TeleprompterInfo> records;
        for (const char *name : {"HDMI-3", aux2, "PVW"}) {
            StateModel::TeleprompterInfo r;
            r.setInputSourceName(QString::fromLatin1(name));
            r.setIInputSourceCode(99);
            records << r;
        }
        auxWidget dialog(records, nullptr, "AUX", 3, {}, {});
        dialog.setSourceDataInfo(names, {1, 1, 1, 0}, inputs, inputs);
        dialog.setSpliceInfo();
        QList<QList<StateModel::TeleprompterInfo>> sent;
        QObject::connect(&dialog, &auxWidget::signal_OnChangeAuxDataInfo, &dialog,
                         [&sent](QList<StateModel::TeleprompterInfo> l) { sent << l; });
        EXPECT_EQ(dialog.page(0).source->currentText(), "HDMI-3");

        dialog.tabs()->setCurrentIndex(1);
        EXPECT_EQ(dialog.page(1).source->currentText(), QString::fromLatin1(aux2));
        EXPECT_TRUE(sent.isEmpty());
        EXPECT_EQ(dialog.records().at(1).getInputSourceName(), QString::fromLatin1(aux2));
        EXPECT_EQ(dialog.records().at(1).getiInputSourceCode(), 99);

        dialog.tabs()->setCurrentIndex(0);
        records[1].setInputSourceName("HDMI-3");
        dialog.updateAUX(records);
        EXPECT_EQ(dialog.page(1).source->currentText(), "HDMI-3");
        EXPECT_TRUE(sent.isEmpty());
        EXPECT_EQ(dialog.records().at(0).getiInputSourceCode(), 99);
        EXPECT_EQ(dialog.records().at(1).getiInputSourceCode(), 99);
    }
}

// A click on AUX2's follow box sends the whole list with AUX2's flag changed: an empty list
// becomes three flags first; a list shorter than the pages gets the missing ones, false.
TEST(auxWidget, AFollowClickSendsTheListItWasGivenWithThePagesFlagSet)
{
    struct Case
    {
        int auxCount;
        QList<bool> given;
        QList<bool> sent;
    };
    for (const Case &c : {Case{3, {}, {false, true, false}}, Case{2, {true, false}, {true, true}},
                          Case{2, {true}, {true, true}}}) {
        SCOPED_TRACE(c.given.size());
        selectAnyDevice();
        auxWidget dialog({}, nullptr, "AUX", c.auxCount, c.given, c.given);
        QList<QList<bool>> scene, black;
        QObject::connect(&dialog, &auxWidget::signal_OnChangeFollowScene, &dialog,
                         [&scene](QList<bool> l) { scene << l; });
        QObject::connect(&dialog, &auxWidget::signal_OnChangeFollowScreenBlack, &dialog,
                         [&black](QList<bool> l) { black << l; });
        EXPECT_EQ(dialog.page(0).followScene->isChecked(), c.given.value(0));
        EXPECT_FALSE(dialog.page(1).followScene->isChecked());
        dialog.tabs()->setCurrentIndex(1);
        dialog.page(1).followScene->click();
        dialog.page(1).followBlack->click();
        EXPECT_EQ(scene, QList<QList<bool>>{c.sent});
        EXPECT_EQ(black, QList<QList<bool>>{c.sent});
    }
}

#include "auxsourcefixture.h"

TEST(AuxSourceLists, OnABy5BothDialogsMarkEveryItemAndMapItemsToTheSettingsPagesInputs)
{
    selectAnyDevice();
    const auto lists = AuxSourceFixture::build(true, {{"HDMI-1", false, true}, {"DP-1", false, false}});
    ASSERT_EQ(lists.signal.size(), lists.names.size() - 2) << "the old frame's flag count";
    ASSERT_EQ(lists.signal.size(), lists.widgetNames.size() - 1) << "the new dialog's flag count";

    TeleprompterFrame frame(nullptr, "AUX", 2, false);
    frame.setAuxGroupIdList({}, {}, {}, {});
    frame.setAuxDataInfo(lists.names, lists.signal);
    ComboBoxEx *row = frame.combos().at(0);
    ASSERT_EQ(row->count(), lists.sourceInfos.size());
    for (int i = 0; i < row->count(); ++i)
        EXPECT_EQ(row->itemText(i), lists.sourceInfos.at(i).getName()) << "item " << i;
    EXPECT_FALSE(row->itemIcon(4).isNull());

    auxWidget dialog({}, nullptr, "AUX", 2, {}, {});
    dialog.setSourceDataInfo(lists.widgetNames, lists.signal, lists.widgetSourceInfos, lists.widgetExternalInfos);
    ComboBoxEx *a = dialog.page(0).source;
    ASSERT_EQ(a->count(), lists.widgetSourceInfos.size());
    QList<QList<StateModel::TeleprompterInfo>> sent;
    QObject::connect(&dialog, &auxWidget::signal_OnChangeAuxDataInfo, &dialog,
                     [&sent](QList<StateModel::TeleprompterInfo> l) { sent << l; });
    a->setCurrentIndex(3);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().at(0).getInputSourceName(), "DP-1");
    EXPECT_FALSE(a->itemIcon(3).isNull());
}

TEST(AuxSourceLists, WithoutBy5TheOldFrameGetsTooFewFlagsForIconsAndTheThirdAuxShowsMvr)
{
    selectAnyDevice();
    const auto lists = AuxSourceFixture::build(false, {{"HDMI-1", false, true}});
    TeleprompterFrame frame(nullptr, "AUX", 3, false);
    frame.setAuxDataInfo(lists.names, lists.signal);
    EXPECT_TRUE(frame.combos().at(0)->itemIcon(3).isNull());
    EXPECT_EQ(texts(frame.combos().at(2)), (QStringList{"Close", "MVR"}));
    // The settings page maps the third AUX's index 1 through its external list: MVR.
    EXPECT_EQ(lists.externalInfos.at(1).getName(), "MVR");

    auxWidget dialog({}, nullptr, "AUX", 3, {}, {});
    dialog.setSourceDataInfo(lists.widgetNames, lists.signal, lists.widgetSourceInfos, lists.widgetExternalInfos);
    dialog.tabs()->setCurrentIndex(2);
    EXPECT_EQ(texts(dialog.page(2).source), QStringList{"MVR"});
    EXPECT_EQ(lists.widgetExternalInfos.at(0).getName(), "MVR");
}
