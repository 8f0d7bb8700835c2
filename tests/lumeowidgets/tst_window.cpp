/*
 * Builds windows and title bars directly and reads back sizes, flags, captions, signals and style
 * sheets. Windows from CreateCustomWindow go into a unique_ptr, while the wrapped user widget is
 * handed over and not deleted by the tests. Checks follow their calls at once, without waiting for
 * a window to be exposed, so they cover what a call has done by the time it returns.
 */
#include "widgettestsupport.h"

#include "customwindowbase.h"
#include "mytitlebar.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

TEST(CustomWindow, WrapsAWidgetAtItsOwnSizePlusBorderAndTitle)
{
    auto *user = new QWidget;
    user->resize(400, 300);
    std::unique_ptr<CustomWindowBase> window(
        CustomWindow::CreateCustomWindow(nullptr, user, QStringLiteral("修改密码"), QStringLiteral("ignored"), false));
    window->m_titleBar->setWindowTitleIsMid(true);
    window->updataUiLayout();
    // Across, 1 + 400 + 1 gives 402. Down, the container starts at 31 and ends at 331, which
    // leaves 2 rows beneath it.
    EXPECT_EQ(window->size(), QSize(402, 333));
    EXPECT_EQ(window->container()->geometry(), QRect(1, 31, 400, 300));
    window->updataUiLayout();
    EXPECT_EQ(window->size(), QSize(402, 333)) << "a further layout changes nothing";
    EXPECT_EQ(window->CustomCentralWidget(), user);
    EXPECT_EQ(window->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(window->separatorLine()->isHidden());
    EXPECT_EQ(window->m_titleBar->captionLabel()->text(), QStringLiteral("修改密码"));
    EXPECT_EQ(window->m_titleBar->captionLabel()->alignment(), Qt::AlignCenter);

    // Close only: no minimise, maximise or restore, and a double click does nothing.
    MyTitleBar *bar = window->m_titleBar;
    // isHidden rather than isVisible: the window is not shown here, so isVisible would be false
    // for the close button too.
    EXPECT_TRUE(bar->minButton()->isHidden());
    EXPECT_TRUE(bar->maxButton()->isHidden());
    EXPECT_TRUE(bar->restoreButton()->isHidden());
    EXPECT_FALSE(bar->closeButton()->isHidden());
    QSignalSpy maximised(bar, &MyTitleBar::signalButtonMaxClicked);
    QTest::mouseDClick(bar, Qt::LeftButton);
    EXPECT_EQ(maximised.count(), 0);
    EXPECT_TRUE(bar->styleSheet().contains(QStringLiteral("ButtonClose"))) << "the title style was loaded";
}

// The close button reports before it closes, and the close event reports again; a user
// widget's close event reports and closes the window, whose close event reports too.
TEST(CustomWindow, ClosingReportsFromTheButtonAndFromEachCloseEvent)
{
    // The rows stand in the order of the branches below, because `who` both picks the closer and
    // indexes the table.
    const struct {
        const char *closer;
        int reports;
    } cases[] = {{"close button", 2}, {"user widget", 2}, {"window", 1}};
    for (int who = 0; who < 3; ++who) {
        auto *user = new QWidget;
        user->resize(200, 100);
        std::unique_ptr<CustomWindowBase> window(
            CustomWindow::CreateCustomWindow(nullptr, user, QStringLiteral("t"), QString(), true));
        window->show();
        QSignalSpy closed(window.get(), &CustomWindowBase::signal_closeWindow);
        if (who == 0)
            window->m_titleBar->closeButton()->click();
        else if (who == 1)
            user->close();
        else
            window->close();
        EXPECT_EQ(closed.count(), cases[who].reports) << cases[who].closer;
        EXPECT_FALSE(window->isVisible()) << cases[who].closer;
        // The window has to survive its own closing, since it is used again here and the
        // unique_ptr deletes it later. The close button case goes from 2 reports to 3.
        window->show();
        window->close();
        EXPECT_EQ(closed.count(), cases[who].reports + 1) << "a shown-again window reports its next closing";
    }
}

TEST(MyTitleBar, ButtonTypesDoubleClickAndScrollingCaption)
{
    QWidget host;
    host.resize(300, 200);
    // Declared after the host, so it is destroyed first and the host does not try to delete a
    // child that lives on the stack.
    MyTitleBar bar(&host);
    EXPECT_EQ(bar.normalSize(), QSize(298, 200));
    bar.setButtonType(MyTitleBar::MIN_MAX_BUTTON);
    EXPECT_TRUE(bar.restoreButton()->isHidden());
    WidgetTest::SignalLog log;
    log.watch(&bar, &MyTitleBar::signalButtonMaxClicked, QStringLiteral("max"));
    log.watch(&bar, &MyTitleBar::signalButtonRestoreClicked, QStringLiteral("restore"));
    host.show();
    QTest::mouseDClick(&bar, Qt::LeftButton);
    QTest::mouseDClick(&bar, Qt::LeftButton);
    EXPECT_EQ(log.take(), (QStringList{"max()", "restore()"}));

    bar.setButtonType(MyTitleBar::MIN_BUTTON);
    EXPECT_TRUE(bar.maxButton()->isHidden());
    EXPECT_FALSE(bar.minButton()->isHidden());

    bar.setTitleContent(QStringLiteral("abc"));
    QStringList shown;
    // The slot is called by hand, so no timer is involved. Three characters make a cycle of four
    // texts, the empty one included, and the fifth call starts over.
    for (int i = 0; i < 5; ++i) {
        bar.onRollTitle();
        shown << bar.captionLabel()->text();
    }
    EXPECT_EQ(shown, (QStringList{"abc", "bc", "c", "", "abc"}));

    bar.setBackgroundColor(1, 2, 3);
    EXPECT_EQ(MyTitleBar::m_colorR, 1);
    // m_colorR belongs to the class, so the 1 set above would outlive this bar if it were not
    // overwritten.
    bar.setBackgroundColor(56, 58, 63);
    EXPECT_TRUE(bar.rubberBand()->property("isRubberBand").toBool());
}

TEST(CustomWindowBase, StyleSheetsAppendOnlyWhenTheyOpen)
{
    CustomWindowBase window(nullptr);
    // The sheet set first tells appending from replacing: a replaced sheet would no longer start
    // with it.
    window.setStyleSheet(QStringLiteral("QLabel{}"));
    window.loadStyleSheet(QStringLiteral("none"));
    EXPECT_EQ(window.styleSheet(), QStringLiteral("QLabel{}"));
    window.loadStyleSheet(QStringLiteral("CustomWindow"));
    EXPECT_TRUE(window.styleSheet().startsWith(QStringLiteral("QLabel{}")));
    EXPECT_TRUE(window.styleSheet().contains(QStringLiteral("CustomWindowBase")));
}
