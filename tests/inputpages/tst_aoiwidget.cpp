/*
 * Loads an area into an AOIWidget and clicks its two buttons while a lambda records each
 * signal_sendChangedData, so that a stored value being shown, which must stay silent, can be told
 * apart from an operator's edit, which must be reported.
 */
#include "aoiwidget.h"
#include "checkboxex.h"
#include "interceptwidget.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace {

struct Sent
{
    bool cut;
    QRect rect;
};

} // namespace

TEST(AOIWidget, StoredAreaShowsQuietlyAndRebackSendsEachChangedField)
{
    AOIWidget page(nullptr);
    page.setWidthAOIRange(1, 1920);
    page.setHeigthAOIRange(1, 1080);
    QList<Sent> sent;
    QObject::connect(&page, &AOIWidget::signal_sendChangedData, [&sent](bool c, QRect r) { sent << Sent{c, r}; });

    page.setAOIData(true, QRect(300, 20, 300, 200)); // X past 100 kept: the range follows the width maximum
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(page.cutCheck()->isChecked());
    EXPECT_EQ(page.rectEditor()->getCurRect(), QRect(300, 20, 300, 200));

    page.cutCheck()->click();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_FALSE(sent.last().cut);
    EXPECT_EQ(sent.last().rect, QRect(300, 20, 300, 200));

    sent.clear();
    page.setAOIData(false, QRect(0, 0, 100, 100));
    page.resetButton()->click();
    // Reback may report several times, once per field it alters, so the number of reports is left
    // open and only the last one has to carry the complete rectangle.
    EXPECT_GE(sent.size(), 1);
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.last().rect, QRect(50, 50, 50, 50));
    EXPECT_FALSE(sent.last().cut);

    sent.clear();
    page.resetButton()->click(); // already (50, 50, 50, 50)
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(page.resetButton()->text(), "Reback");
    EXPECT_EQ(page.cutCheck()->text(), "Cut");
}
