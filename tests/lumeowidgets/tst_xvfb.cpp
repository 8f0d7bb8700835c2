/*
 * Drives windows, a drop tab, a drag and edge snapping through a real X server. Each test shows
 * its window and waits until it is exposed before it reads global positions or sends input,
 * because the server maps and moves windows asynchronously. Geometry that follows a click or a
 * release is polled with waitUntil for the same reason. CabinetTarget is the receiving side of the
 * drag test and keeps what arrived for the checks afterwards.
 */
#include "widgettestsupport.h"

#include "customwindowbase.h"
#include "mytitlebar.h"
#include "popupwindow.h"
#include "structcabinet.h"
#include "suspensionboxcomponent.h"
#include "suspensiondropwidget.h"
#include "toolbuttonex.h"

#include "qtwait.h"

#include <QCursor>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Skips unless a real X server runs the test; under CI a missing server is a failure.
#define REQUIRE_X_SERVER()                                                                                   \
    do {                                                                                                     \
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {                                       \
            if (qEnvironmentVariableIsSet("CI"))                                                             \
                FAIL() << "Xvfb is needed";                                                              \
            GTEST_SKIP() << "needs Xvfb (an X server)";                                                  \
        }                                                                                                    \
    } while (0)

// Accepts cabinet drops and keeps the decoded record.
class CabinetTarget : public QWidget
{
public:
    // Without this flag Qt delivers no drag or drop events to the widget.
    CabinetTarget() { setAcceptDrops(true); }
    bool dropped = false;
    // Kept apart from `dropped` so that a drop that never came and a payload that could not be
    // read fail at different checks. `record` counts only when this is true.
    bool decoded = false;
    StructCabinet record;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        // An enter event that is not accepted keeps the later move and drop events away, so other
        // formats are turned down here.
        if (event->mimeData()->hasFormat(QString::fromLatin1(StructCabinet::kMimeFormat)))
            event->acceptProposedAction();
    }
    // Needs no format check of its own, since moves follow only an accepted enter.
    void dragMoveEvent(QDragMoveEvent *event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent *event) override
    {
        // The test waits on this flag. It is set in the same handler that decodes, so `decoded`
        // and `record` are filled in by the time the wait ends.
        dropped = true;
        decoded = StructCabinet::fromMimeData(
            event->mimeData()->data(QString::fromLatin1(StructCabinet::kMimeFormat)), &record);
        event->acceptProposedAction();
    }
};

} // namespace

TEST(OnXServer, MaximisingFillsTheWindowsOwnScreen)
{
    // FAIL and GTEST_SKIP return from the function they stand in, so the macro has to be used in
    // the test body itself, ahead of any widget.
    REQUIRE_X_SERVER();
    const QList<QScreen *> screens = QGuiApplication::screens();
    ASSERT_GE(screens.size(), 2) << "two X screens";
    QScreen *second = screens.at(1);
    // With equal sizes, a window maximised to the wrong screen's size could go unnoticed.
    ASSERT_NE(second->availableGeometry().size(), screens.at(0)->availableGeometry().size());

    auto *user = new QWidget;
    user->resize(400, 300);
    std::unique_ptr<CustomWindowBase> window(
        CustomWindow::CreateCustomWindow(nullptr, user, QStringLiteral("t"), QString(), true));
    // Creates the native window now; before that windowHandle() may be null. The screen can then
    // be chosen before the window is first shown.
    window->winId();
    window->windowHandle()->setScreen(second);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_EQ(window->windowHandle()->screen(), second);

    window->m_titleBar->maxButton()->click();
    // The maximised window reaches 3 pixels past each edge of the available area: 1280x720 becomes
    // 1286x726.
    const QRect expected = second->availableGeometry().adjusted(-3, -3, 3, 3);
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return window->geometry() == expected; }, 5000))
        << "got " << window->geometry().width() << "x" << window->geometry().height();
    EXPECT_TRUE(window->m_titleBar->maxButton()->isHidden());
    window->m_titleBar->restoreButton()->click();
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return window->size() == QSize(402, 333); }, 5000));
}

TEST(OnXServer, DropTabAndPopUpOpenCentredUnderTheBox)
{
    REQUIRE_X_SERVER();
    QWidget page;
    page.move(100, 100);
    page.resize(400, 200);
    auto *box = new SuspensionBoxComponent(&page);
    box->initControls(QSize(190, 70));
    box->move(50, 40);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    WidgetTest::sendEnter(box);
    SuspensionDropWidget *tab = box->dropTab();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return tab->isVisible(); }));
    // A top-level widget's pos() is in global coordinates, which is why it can be compared with
    // the mapped point below.
    EXPECT_TRUE(tab->isWindow());
    EXPECT_TRUE(tab->windowFlags() & Qt::WindowStaysOnTopHint);
    const QPoint g = box->mapToGlobal(QPoint(0, 0));
    // Centred under the box and overlapping its last pixel row. With the box at global (150, 140),
    // x is 150 + 95 - 20 = 225 and y is 140 + 70 - 1 = 209.
    const QPoint expectedTab(g.x() + 190 / 2 - 40 / 2, g.y() + 70 - 1);
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return tab->pos() == expectedTab; }))
        << tab->pos().x() << "," << tab->pos().y() << " vs " << expectedTab.x() << "," << expectedTab.y();

    tab->dropButton()->click();
    PopUpWindow *popUp = box->popUp();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return popUp->isVisible(); }));
    EXPECT_FALSE(tab->isVisible());
    // Centred in the same way but held at the left edge of the coordinates: with the box at x 150,
    // a 600 wide window would start at 245 - 300 = -55 and is put at 0. Unlike the tab, it does
    // not overlap the box.
    const QPoint expectedPopUp(qMax(0, g.x() + 190 / 2 - popUp->width() / 2), g.y() + 70);
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return popUp->pos() == expectedPopUp; }));
    popUp->hide();
}

TEST(OnXServer, CabinetDragDropsTheRecordOnAnotherWidget)
{
    REQUIRE_X_SERVER();
    QWidget page;
    page.move(50, 50);
    auto *layout = new QHBoxLayout(&page);
    auto *button = new ToolButtonEx(&page, ToolButtonEx::Cabinet_Button);
    button->setFixedSize(60, 60);
    button->setIsDrawCabinetCount(true);
    StructCabinet record;
    record.count = 4;
    record.text0 = QStringLiteral("maker");
    // Non-ASCII text shows whether the encoding survives the trip through the mime data.
    record.text1 = QStringLiteral("箱体 P2.5");
    record.area = QRect(0, 0, 320, 160);
    button->setCabnetInfo(record);
    auto *target = new CabinetTarget;
    target->setFixedSize(200, 150);
    layout->addWidget(button);
    // Keeps the two widgets apart, so that x = 70 in the button's coordinates lies in the gap and
    // not yet on the target.
    layout->addSpacing(40);
    layout->addWidget(target);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    // In the target's own coordinates. The timers that use it must be armed before the press,
    // because the code after a blocking drag loop runs only once the drag is over.
    const QPoint drop = target->rect().center();
    // The drag loop runs inside the move that starts it; these steps run within it.
    QTimer::singleShot(150, target, [target, drop] { QTest::mouseMove(target, drop - QPoint(10, 0)); });
    QTimer::singleShot(300, target, [target, drop] { QTest::mouseMove(target, drop); });
    QTimer::singleShot(450, target, [target, drop] { QTest::mouseRelease(target, Qt::LeftButton, {}, drop); });
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(button, QPoint(58, 50));
    // Lies 10 pixels beyond the 60 pixel wide button. The event names no changed button, as is
    // usual for a move, but reports the left one as still held.
    QMouseEvent far(QEvent::MouseMove, QPointF(70, 50), QPointF(button->mapToGlobal(QPoint(70, 50))), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &far);

    ASSERT_TRUE(LumeoTest::waitUntil([&] { return target->dropped; }, 5000)) << "the drop arrived";
    EXPECT_TRUE(target->decoded);
    EXPECT_TRUE(target->record == record);
}

TEST(OnXServer, DraggingToTheLeftEdgeSnapsToTheLeftHalfAndDraggingAwayRestores)
{
    REQUIRE_X_SERVER();
    auto *user = new QWidget;
    user->resize(400, 300);
    std::unique_ptr<CustomWindowBase> window(
        CustomWindow::CreateCustomWindow(nullptr, user, QStringLiteral("t"), QString(), true));
    window->move(500, 300);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The expected rectangles come from the screen under the pointer, not from the window's own;
    // sendEvent delivers events without moving that pointer.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    MyTitleBar *bar = window->m_titleBar;
    // Takes global points and works out the local one at each call, because the bar travels with
    // the window during a drag. `buttons` is the state after the event, hence NoButton on release.
    const auto send = [bar](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(bar->mapFromGlobal(global)), QPointF(global),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &e);
    };
    const QPoint start = bar->mapToGlobal(QPoint(100, 10));
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    const QPoint edge(area.left() + 5, area.top() + 200);
    send(QEvent::MouseMove, edge, Qt::LeftButton);
    EXPECT_TRUE(bar->rubberBand()->isVisible()) << "the preview shows";
    // The preview already has the rectangle that the release will apply. For a 1920x1080 area at
    // the origin, the point (5, 200) gives 960x1080 at (0, 0).
    EXPECT_EQ(bar->rubberBand()->geometry(), QRect(area.left(), area.top(), area.width() / 2, area.height()));
    send(QEvent::MouseButtonRelease, edge, Qt::NoButton);
    EXPECT_TRUE(LumeoTest::waitUntil(
        [&] { return window->geometry() == QRect(area.left(), area.top(), area.width() / 2, area.height()); }));
    EXPECT_FALSE(bar->rubberBand()->isVisible());
    // Stays set after the release, for as long as the window sits snapped; the drag below clears
    // it.
    EXPECT_TRUE(bar->isSnapPending());

    // Dragging back into the inner area restores the size from before the snap.
    send(QEvent::MouseButtonPress, edge, Qt::LeftButton);
    // 300 pixels in from the left and top edges, well away from the edge that snapped. Only the
    // size is compared afterwards, not the position.
    send(QEvent::MouseMove, QPoint(area.left() + 300, area.top() + 300), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(area.left() + 300, area.top() + 300), Qt::NoButton);
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return window->size() == QSize(402, 333); }))
        << window->width() << "x" << window->height();
    EXPECT_FALSE(bar->isSnapPending());
}
