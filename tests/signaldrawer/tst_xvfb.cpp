// A real drag on an X server: a signal row dropped on another drawer is reported and
// changes nothing (this tree forms no groups by dragging).
#include "widgettestsupport.h"
#include "dragdrop.h"

#include <drawercontrol.h>
#include <seconditem.h>
#include <signaldrawer.h>
#include <treelistframe.h>

#include <qtwait.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Performs one mouse-driven drag between two drawers of a SignalDrawer and checks the reported
// paths, the unchanged number of drawers and a screenshot. It needs the xcb platform: elsewhere
// the test is skipped, or fails when CI is set so that a missing X server is noticed. The macro
// has to stand directly in the test body, because FAIL and GTEST_SKIP return from the function
// they are written in.
#define REQUIRE_X_SERVER()                                                                                   \
    do {                                                                                                     \
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {                                       \
            if (qEnvironmentVariableIsSet("CI"))                                                             \
                FAIL() << "Xvfb is needed";                                                              \
            GTEST_SKIP() << "needs Xvfb (an X server)";                                                  \
        }                                                                                                    \
    } while (0)


// Presses on `from`, then moves with the button held until the drawer starts its drag;
// `during` runs inside the drag loop, which ends with a release over `to`.
void dragBetween(QWidget *from, QWidget *to, const std::function<void()> &during = {})
{
    // The press is at (20, 10) and the first move goes to (40, 20), a distance of 20 + 10 = 30,
    // beyond Qt's default drag start distance of 10 pixels.
    QTest::mousePress(from, Qt::LeftButton, {}, QPoint(20, 10));
    LumeoTest::dragPressedTo(from, QPoint(40, 20), to, to->rect().center(), during);
}

TEST(SignalTreeOnX, DroppingARowOnAnotherDrawerIsReportedAndChangesNothing)
{
    // Comes before any widget is created, so a skipped run leaves nothing behind.
    REQUIRE_X_SERVER();
    QWidget page;
    page.resize(274, 500);
    page.move(40, 40);
    auto *tree = new SignalDrawer(&page);
    tree->initControls();
    tree->setIsDrag(true);
    for (int d = 0; d < 2; ++d) {
        st_NodeInfoSignal root;
        root.strNodeName = QStringList{QStringLiteral("Device-%1").arg(d + 1)};
        QList<st_NodeInfoSignal> inputs;
        for (int i = 0; i < 2; ++i) {
            st_NodeInfoSignal in;
            in.strNodeName = QStringList{QStringLiteral("HDMI%1").arg(i + 1), QStringLiteral("1920x1080@60Hz")};
            in.iType = 1;
            in.isOnline = true;
            in.strSourceName = QStringLiteral("%1-%2").arg(d).arg(i);
            inputs << in;
        }
        tree->addRootItem(root, inputs);
        // Both drawers are unfolded because the source row and the target row must be on screen
        // for the mouse to reach them.
        tree->setIsShowChildItem(d, true);
    }
    page.show();
    // Mouse input and the drag need a window that is really mapped, so the test waits for exposure
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    TreeListFrame *frame = tree->getSignalDrawerFrame();
    DrawerControl *target = frame->drawerAt(1);
    // The drawer that receives the drop emits the signal, so the spy sits on the target and not on
    // the source.
    QSignalSpy dropped(target, &DrawerControl::signal_OnItemsIsDraged);
    SecondItem *row = frame->drawerAt(0)->secondItemAt(1);
    // The click selects the row first; a drawer whose root or nothing is selected has no row to
    // carry.
    QTest::mouseClick(row, Qt::LeftButton);
    dragBetween(row, target->secondItemAt(0));
    // The drop arrives through the X server, so the signal is awaited for up to five seconds
    // instead of being expected at once.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return dropped.count() == 1; }, 5000));
    EXPECT_EQ(dropped.at(0).at(0).value<QList<int>>(), (QList<int>{0, 1}));
    EXPECT_EQ(dropped.at(0).at(1).value<QList<int>>(), (QList<int>{1, 0}));
    // Lets work queued by the drop run before counting, so a group added late would still be
    // noticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->drawerCount(), 2);
    WidgetTest::checkScreenshot(frame, QStringLiteral("signaltree"),
                                {frame->drawerAt(0)->secondItemAt(0), target->secondItemAt(1)});
}

} // namespace
