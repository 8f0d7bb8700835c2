/*
 * Tests a tab widget that builds its style sheet from its own settings, can carry an add button
 * and can put its pages in scroll areas. Adding and closing through the buttons are only
 * signalled, and the owner changes the tabs. The last tests reach the scroll bars through the
 * parents of a page and check that a new range scrolls the page it belongs to.
 */
#include "widgettestsupport.h"

#include "tablewidgetex.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QPointer>
#include <QVBoxLayout>

TEST(TableWidgetEx, StyleSheetIsBuiltFromItsMembers)
{
    TableWidgetEx tabs(nullptr, TableWidgetEx::TableWidget_Normal, QStringLiteral("Picture"));
    // The sheet is compared as text, so the order of the rules and each space count. Only its
    // start and end are pinned down.
    const QString expectedStart = QStringLiteral(
        "QTabWidget::pane{border:none;background-color:#454545;}QTabWidget::tab-bar{left:0px;}QTabBar::tab{"
        "background-color:#343434;color:#d2d2d2;font: SimSun Arial;width:100px;height:30px;margin-left: 1;"
        "margin-top: 0;}QTabBar::tab:hover{border-color: white;background-color:#454545;color:#d2d2d2;}"
        "QTabBar::tab:selected{border-color: white;background-color:#4f4f4f;color:#d2d2d2;}QTabBar::tab:!enabled{"
        "width:0px; height:0px;}QTabBar::close-button {image: "
        "url(:/Resource/Images/globalResource/tabwidget/tab_closed_normal.png);}");
    EXPECT_TRUE(tabs.styleSheet().startsWith(expectedStart)) << tabs.styleSheet().toStdString();
    EXPECT_TRUE(tabs.styleSheet().endsWith(QStringLiteral("QTabBar::tear{background:transparent;}")));
    // Each setter has to rebuild the sheet at once: the width goes from 100 to 120 and the left
    // margin from 1 to 4.
    tabs.setTabPanelWidth(120);
    tabs.setLeftMargin(4);
    EXPECT_TRUE(tabs.styleSheet().contains(QStringLiteral("width:120px;height:30px;margin-left: 4;")));
    EXPECT_EQ(tabs.addButton(), nullptr) << "type 0 has no add button";
    // Asking for the button does not create one for this type, so the corner stays empty.
    tabs.setIsShowAddButton(true);
    EXPECT_EQ(tabs.cornerWidget(Qt::TopRightCorner), nullptr);
}

TEST(TableWidgetEx, AddAndCloseAreOnlyReportedToTheOwner)
{
    TableWidgetEx tabs(nullptr, TableWidgetEx::TableWidget_AddTab, QStringLiteral("Picture"));
    ASSERT_NE(tabs.addButton(), nullptr);
    EXPECT_TRUE(tabs.tabsClosable());
    EXPECT_EQ(tabs.cornerWidget(Qt::TopRightCorner), tabs.addButton());
    EXPECT_TRUE(tabs.addButton()->property("isAddPicture").toBool());
    QSignalSpy added(&tabs, &TableWidgetEx::notifyAddTable);
    QSignalSpy removed(&tabs, &TableWidgetEx::signals_removeTable);

    tabs.addButton()->click();
    EXPECT_EQ(added.count(), 0) << "no tab, no add request";

    tabs.addTable(true);
    // addTable(false) takes the number after the stored index, so 3 leads to "Picture 4" although
    // this is only the second tab.
    tabs.setIndex(3);
    tabs.addTable(false);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("Picture 1"));
    EXPECT_EQ(tabs.tabText(1), QStringLiteral("Picture 4"));
    EXPECT_EQ(tabs.index(), 4);
    EXPECT_EQ(tabs.currentIndex(), 1);

    tabs.addButton()->click();
    ASSERT_EQ(added.count(), 1);
    // The request carries the last number used, 4, not the tab count of 2.
    EXPECT_EQ(added.at(0).at(0).toInt(), 4);

    // Emitting the signal stands in for a click on the close button of tab 1.
    emit tabs.tabCloseRequested(1);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).toInt(), 1);
    EXPECT_EQ(tabs.count(), 2) << "the owner removes the tab";
}

TEST(TableWidgetEx, AddButtonFollowsTheLastTabWhileItFits)
{
    TableWidgetEx tabs(nullptr, TableWidgetEx::TableWidget_AddTab, QStringLiteral("P"));
    tabs.setBMovedCornerButton(true);
    tabs.resize(600, 200);
    for (int i = 0; i < 3; ++i)
        tabs.addTable(i == 0);
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    // repaint() paints before it returns, so the button position is read after a paint with all
    // three tabs present.
    tabs.repaint();
    // Tab width and left margin from the sheet make 3 * (100 + 1) = 303, and the button stands 6
    // px further right.
    EXPECT_EQ(tabs.addButton()->x(), 309);
    EXPECT_EQ(tabs.addButton()->y(), 5);
}

TEST(TableWidgetEx, PagesCanSitInFramelessScrollAreas)
{
    TableWidgetEx tabs(nullptr, TableWidgetEx::TableWidget_Normal, QStringLiteral("P"));
    // Set before the pages are added, so that addTab places them in scroll areas.
    tabs.setBNeedScrollBar(true);
    auto *first = new QWidget;
    auto *second = new QWidget;
    tabs.addTab(first, QStringLiteral("a"));
    tabs.addTab(second, QStringLiteral("b"));
    // After several pages, mainLayout() refers to the one added last.
    EXPECT_EQ(tabs.mainLayout(), second->layout());
    // A scroll area holds its page inside a viewport widget, so the area is two parents up.
    auto *area = qobject_cast<QScrollArea *>(second->parentWidget()->parentWidget());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->widget(), second);
    EXPECT_EQ(area->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(area->widgetResizable());
    EXPECT_TRUE(area->verticalScrollBar()->property("isLoadImg").toBool());
    EXPECT_TRUE(area->horizontalScrollBar()->property("isLoadImg").toBool());
    EXPECT_EQ(area->verticalScrollBar()->contextMenuPolicy(), Qt::NoContextMenu);
}

// A range change once scrolled the page added last, through a pointer kept to it: after
// that page was closed the change read a deleted scroll area, and while it lived the
// wrong page scrolled.
TEST(TableWidgetEx, ARangeChangeScrollsItsOwnPage)
{
    struct Case
    {
        const char *what;
        bool closeLast;
    };
    const Case cases[] = {{"both pages open (the last page scrolled)", false},
                          {"last page closed (a deleted area was read)", true}};
    for (const Case &c : cases) {
        TableWidgetEx tabs(nullptr, TableWidgetEx::TableWidget_Normal, QStringLiteral("P"));
        tabs.setBNeedScrollBar(true);
        auto *first = new QWidget;
        auto *last = new QWidget;
        tabs.addTab(first, QStringLiteral("a"));
        tabs.addTab(last, QStringLiteral("b"));
        auto *firstBar = qobject_cast<QScrollArea *>(first->parentWidget()->parentWidget())->verticalScrollBar();
        // A QPointer turns null when its scroll bar is deleted, so both cases can share the final
        // check.
        QPointer<QScrollBar> lastBar =
            qobject_cast<QScrollArea *>(last->parentWidget()->parentWidget())->verticalScrollBar();
        if (c.closeLast) {
            // removeTab() takes the page out without deleting it, so the pointer is fetched first
            // and deleted afterwards; the scroll bar goes with it.
            QWidget *page = tabs.widget(1);
            tabs.removeTab(1);
            delete page;
            ASSERT_TRUE(lastBar.isNull());
        } else {
            lastBar->setRange(0, 50);
            // Moves the last page away from its end. A range change on the first page that
            // scrolled this one would show up as a value other than 10.
            lastBar->setValue(10);
        }
        // The new range alone must move the bar to its end; no value is set here.
        firstBar->setRange(0, 400);
        EXPECT_EQ(firstBar->value(), 400) << c.what;
        if (lastBar) {
            EXPECT_EQ(lastBar->value(), 10) << c.what;
        }
    }
}
