/*
 * Drives two dialogs through their accessors and checks what they show and send. DrawFrame reports
 * its state when setFirstValue fills it and again on each change, while OutputMapping reports the
 * switch and the row choices together when OK is clicked, and then closes. The signals arrive
 * during the call that causes them, so the results are checked directly afterwards.
 */
#include "checkboxex.h"
#include "comboboxex.h"
#include "drawframe.h"
#include "outputmapping.h"
#include "sliderwithspinwidget.h"
#include "spinboxex.h"
#include "widgettestsupport.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

using WidgetTest::SignalLog;

TEST(DrawFrame, OpeningShowsTheStoredStateAndReportsItOnceWithinTwoToHundred)
{
    struct Case
    {
        bool on;
        int rate;
        QString expected;
        int shown;
    };
    // A rate of 25 passes unchanged, 0 is raised to 2 and 150 is cut to 100. The signal and the
    // spin box must both carry the limited value.
    for (const Case &c : {Case{true, 25, "send(true,25)", 25}, Case{false, 0, "send(false,2)", 2},
                          Case{true, 150, "send(true,100)", 100}}) {
        DrawFrame dialog(nullptr, QStringLiteral("ignored"));
        SignalLog log;
        log.watch(&dialog, &DrawFrame::signal_drawFrameSend, "send");
        // The log is connected before this call to catch the opening report. A single entry shows
        // that setting the switch and the rate together does not send twice.
        dialog.setFirstValue(c.on, c.rate);
        EXPECT_EQ(log.take(), QStringList{c.expected});
        EXPECT_EQ(dialog.rateControl()->getSpinBoxValue(), c.shown);
        EXPECT_EQ(dialog.windowTitle(), "Framing Display");
        EXPECT_EQ(dialog.size(), QSize(390, 200));
    }
}

TEST(DrawFrame, EveryChangeIsSentAtOnce)
{
    DrawFrame dialog(nullptr, QString());
    dialog.setFirstValue(true, 25);
    dialog.show();
    SignalLog log;
    log.watch(&dialog, &DrawFrame::signal_drawFrameSend, "send");
    // The click turns the switch off, and the signal repeats the unchanged rate of 25. The next
    // change is sent as well, although the switch is now off.
    dialog.enableBox()->click();
    dialog.rateControl()->setSpinBoxValue(40);
    EXPECT_EQ(log.take(), (QStringList{"send(false,25)", "send(false,40)"}));
}

TEST(OutputMapping, RowsAndSizesFollowTheType)
{
    OutputMapping three(nullptr, "Mapping", OUT_MAPPING_THREE, 4);
    EXPECT_EQ(three.size(), QSize(365, 300));
    ASSERT_EQ(three.rows().size(), 3);
    EXPECT_EQ(three.rows().at(0)->count(), 4);
    EXPECT_EQ(three.rows().at(0)->itemText(3), "Output-4");
    EXPECT_FALSE(three.rows().at(0)->isEnabled());
    OutputMapping two(nullptr, "Mapping", OUT_MAPPING_TWO, 4);
    EXPECT_EQ(two.size(), QSize(365, 270));
    EXPECT_EQ(two.rows().size(), 2);
}

TEST(OutputMapping, AReadBackIsShownAndOkSendsIt)
{
    OutputMapping dialog(nullptr, "Mapping", OUT_MAPPING_THREE, 4);
    dialog.show();
    // The values are output indexes counted from 0, so the 2 for the first row selects "Output-3".
    dialog.setReadBackData(true, {2, 0, 1});
    EXPECT_TRUE(dialog.enableBox()->isChecked());
    EXPECT_EQ(dialog.rows().at(0)->currentText(), "Output-3");
    QList<QList<int>> sent;
    QObject::connect(&dialog, &OutputMapping::signal_OnSendMappingValue, &dialog,
                     [&sent](bool on, QList<int> l) { sent << (QList<int>{on ? 1 : 0} + l); });
    dialog.okButton()->click();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first(), (QList<int>{1, 2, 0, 1}));
    EXPECT_FALSE(dialog.isVisible());
}

TEST(OutputMapping, ReadBacksOfOtherLengthsAreIgnoredAndAnUnchosenRowBlocksOk)
{
    OutputMapping dialog(nullptr, "Mapping", OUT_MAPPING_TWO, 2);
    // With two rows, one entry is too few and five are not accepted either. The switch staying off
    // shows that the whole read-back is dropped, including its true flag.
    dialog.setReadBackData(true, {1});
    dialog.setReadBackData(true, {1, 0, 1, 0, 1});
    EXPECT_FALSE(dialog.enableBox()->isChecked());
    dialog.setReadBackData(true, {1, 0, 1, 0}); // four entries for two rows: only two are used
    EXPECT_EQ(dialog.rows().at(0)->currentIndex(), 1);
    dialog.setReadBackData(true, {5, 0}); // beyond the entries: that row has no choice
    EXPECT_FALSE(dialog.okButton()->isEnabled());
}

// Without outputs no row has a choice: the mapping cannot be switched on, but it can be
// switched off, each connector keeping what the device holds for it.
TEST(OutputMapping, WithoutOutputsTheMappingIsSwitchedOffKeepingTheDevicesValues)
{
    struct Case
    {
        QList<int> readBack;
        QList<int> sent;
    };
    // With no outputs the rows cannot hold a choice, so the values sent come from elsewhere: the
    // read-back {1, 0} is returned as it came, and an empty one leaves the defaults {0, 1}, each
    // row's own index.
    for (const Case &c : {Case{{1, 0}, {1, 0}}, Case{{}, {0, 1}}}) {
        OutputMapping dialog(nullptr, "Mapping", OUT_MAPPING_TWO, 0);
        dialog.show();
        dialog.setReadBackData(true, c.readBack);
        QList<QList<int>> sent;
        QObject::connect(&dialog, &OutputMapping::signal_OnSendMappingValue, &dialog,
                         [&sent](bool on, QList<int> l) { sent << (QList<int>{on ? 1 : 0} + l); });
        if (dialog.enableBox()->isChecked()) {
            EXPECT_FALSE(dialog.okButton()->isEnabled());
            // Clicks near the left edge, on the indicator. A Qt check box reacts only on its
            // indicator and text, and the centre of a wide one can lie outside both.
            QTest::mouseClick(dialog.enableBox(), Qt::LeftButton, {}, QPoint(8, dialog.enableBox()->height() / 2));
        }
        ASSERT_FALSE(dialog.enableBox()->isChecked());
        ASSERT_TRUE(dialog.okButton()->isEnabled());
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        ASSERT_EQ(sent.size(), 1);
        // The leading 0 is the switch, flattened into the list by the lambda above; the mapping
        // values follow it.
        EXPECT_EQ(sent.first(), QList<int>{0} + c.sent);
        EXPECT_FALSE(dialog.isVisible());
    }
}
