/*
 * Checks which backup channels a CustomSourceGroup offers and how its stored choice and its combo
 * box influence each other. The setters prepare the state, and setChanelCount then fills the combo
 * from it, which is why both tests set the count after the main source.
 */
#include "comboboxex.h"
#include "customsourcegroup.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

QStringList rows(CustomSourceGroup &g)
{
    QStringList out;
    for (int i = 0; i < g.backupCombo()->count(); ++i)
        out << g.backupCombo()->itemText(i);
    return out;
}

} // namespace

TEST(CustomSourceGroup, OffersEveryChannelButItselfAndTheRemovedOnes)
{
    struct Case
    {
        bool customized;
        int main;
        QList<int> removed;
        int count;
        QStringList expected;
    };
    // Main and removed channels count from 0 while labels count from 1: main 0 with 2 removed
    // drops "Channel  1" and "Channel  3", leaving 2 and 4. A count of 0 still offers "Nothing", a
    // negative one not even that.
    const Case cases[] = {
        {true, 1, {}, 4, {"Nothing", "Channel  3", "Channel  1", "Channel  2"}},
        {false, 1, {}, 4, {"Nothing", "Channel  1", "Channel  3", "Channel  4"}},
        {false, 0, {2}, 4, {"Nothing", "Channel  2", "Channel  4"}},
        {false, 5, {}, 0, {"Nothing"}},
        {false, 5, {}, -1, {}},
        {false, 30, {}, 40, {}}, // capped at 26 channels
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.count);
        CustomSourceGroup g;
        g.IsCustomized(c.customized);
        g.setMainSource(c.main);
        g.setRemoveChanel(c.removed);
        g.setChanelCount(c.count);
        if (c.count == 40)
            EXPECT_EQ(g.backupCombo()->count(), 27);
        else
            EXPECT_EQ(rows(g), c.expected);
    }
}

TEST(CustomSourceGroup, BackupChoiceFollowsTheOperatorAndTheStoredValue)
{
    CustomSourceGroup g;
    QSignalSpy changed(&g, &CustomSourceGroup::SelectedChangeEvent);
    g.IsCustomized(false);
    g.setMainSource(0);
    EXPECT_EQ(g.mainLabelText(), "Channel  1");
    // The backup value counts from 1, unlike the main source, because 0 stands for "Nothing".
    g.setBackSource(3);
    EXPECT_EQ(changed.count(), 0);
    g.setChanelCount(4);
    EXPECT_EQ(changed.count(), 1); // the first item became current
    EXPECT_EQ(g.BackSource(), 3); // filling keeps the stored value
    g.setBackSource(3);
    EXPECT_EQ(g.backupCombo()->currentText(), "Channel  3");
    // The value is stored even though no entry matches it, so combo and BackSource() differ until
    // the next choice.
    g.setBackSource(1); // the row's own channel: not offered
    EXPECT_EQ(g.backupCombo()->currentText(), "Channel  3");
    EXPECT_EQ(g.BackSource(), 1);
    g.backupCombo()->setCurrentIndex(0);
    EXPECT_EQ(g.BackSource(), 0);
    g.setChanelCount(2); // appends a second set
    EXPECT_EQ(g.backupCombo()->count(), 6); // 4 rows, then "Nothing" and channel 2 again
    g.m_sourceType = 3;
    g.m_backupType = 4;
    EXPECT_EQ(g.windowTitle(), "Frame");
}
