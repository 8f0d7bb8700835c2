/*
 * Pins the window colour table by exact values: its size and opacity, the wrap of window numbers
 * at twelve, the darker locked shades and the alignment line colour.
 */
#include <windowitem.h>

#include <gtest/gtest.h>

TEST(WindowColours, FortyEightOpaqueColoursPickedByNumberModuloTwelve)
{
    const WindowColorData &table = WindowItem::m_colorData;
    ASSERT_EQ(table.count(), 48);
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(table.at(i).alpha(), 255) << i;
    EXPECT_EQ(table.fillColor(3, false), table.fillColor(15, false));
    EXPECT_EQ(table.titleColor(3, true), table.titleColor(15, true));
    EXPECT_EQ(table.fillColor(3, false), QColor(196, 149, 85));
}

TEST(WindowColours, LockingAWindowDarkensItsFillAndTitleBar)
{
    struct Case
    {
        int number;
        bool locked;
        QColor title, fill;
    };
    const WindowColorData &table = WindowItem::m_colorData;
    // Locked channels are about 0.7 of the open ones, such as 140 to 98, but fractions do not all
    // round the same way, so exact values are listed. Number 23 wraps to 11, so its row is the
    // locked form of the row above it.
    for (const Case &c : {Case{0, false, QColor(77, 140, 216), QColor(90, 164, 254)},
                          Case{0, true, QColor(54, 98, 151), QColor(63, 114, 177)},
                          Case{11, false, QColor(145, 151, 207), QColor(170, 177, 243)},
                          Case{23, true, QColor(101, 105, 144), QColor(119, 124, 170)},
                          Case{7, true, QColor(149, 69, 59), QColor(176, 81, 69)}}) {
        EXPECT_EQ(table.titleColor(c.number, c.locked), c.title) << c.number << c.locked;
        EXPECT_EQ(table.fillColor(c.number, c.locked), c.fill) << c.number << c.locked;
    }
}

TEST(WindowColours, AlignmentLinesAreMagenta)
{
    EXPECT_EQ(ALIGNLINE_COLOR, QColor(0xff, 0x18, 0xff));
}
