/*
 * Puts real window items on a small canvas, or builds them bare, and checks their geometry, title
 * buttons, mouse and key handling, painting and the device records they read or write. What a
 * window may do depends on shared state: the capability table, the device book with its current
 * selection, and the per-device control and scene data, all reached through process-wide
 * singletons. The fixture fills the first two before a window is made, and tests that need another
 * capability reset, add and select again in that order. Mouse input goes through a QGraphicsView,
 * so that press, move and release pass through Qt's own delivery, while keys are sent straight to
 * the scene. Tests that store control data clear it at the end, because the singletons outlive the
 * test.
 */
#include "stagedeskfixture.h"
#include "../statemodel/statemodelfixture.h"

#include <deviceitem.h>
#include <windowitem.h>
#include <windowitemmanager.h>
#include <windowmodel.h>

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <edidata.h>
#include <globalinfo.h>
#include <devicescenesdata.h>
#include <mvrdatainfo.h>
#include <outputinfo.h>
#include <outputmosaicinfo.h>
#include <stitchingwindow.h>
#include <scenesdatamodel.h>
#include <devicecontroldatamodel.h>
#include <igraphicsscene.h>

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QSignalSpy>
#include <QTest>

using namespace StageDeskTest;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int kModel = 25101;

// A canvas with one window item manager, taking windows anywhere or inside devices.
class TestCanvas : public Programming::IGraphicsScene
{
public:
    // The manager gets the canvas while the canvas is still being built. `anywhere` is declared
    // after it and has no value yet, so the manager's constructor must not ask for it. At the end
    // the order turns: the manager goes first, and the scene base deletes the remaining items
    // after it.
    TestCanvas()
        : manager(this)
    {
        // The same area as the fixture's capability: x runs from -960 to -960 + 3840 = 2880 and y
        // from -540 to -540 + 2160 = 1620, matching WindowLeftX, WindowRightX, WindowUpY and
        // WindowDownY. Change the two together.
        setSceneRect(-960, -540, 3840, 2160);
    }
    QGraphicsItem *addGraphicsItem(int, QGraphicsItem *) override { return nullptr; }
    QGraphicsItem *addGraphicsItem(int, QPointF, QSizeF, QGraphicsItem *) override { return nullptr; }
    QGraphicsItem *addGraphicsItem(int, QPointF, QRectF, QGraphicsItem *) override { return nullptr; }
    void delGraphicsItem(int, Programming::IGraphicsItem *) override {}
    void enableItemByType(int, bool) override {}
    void showItemByType(int, bool) override {}
    void initData() override {}
    void refreshData() override {}
    void refreshWindows() override {}
    bool isSupportAnyPosWindow() override { return anywhere; }
    bool isSupportPGMEdit() override { return false; }
    bool isSupportSplittingPGMEdit() override { return false; }
    int getWorkModel() override { return 1; }
    bool getIsSupportPGMEdit() override { return true; } // editable: presses reach the items
    // Hands out the one manager whatever item type is asked for, so an item that looks up its
    // manager through the scene finds the same object the tests call directly.
    Programming::IItemManager *getItemManager(int) override { return &manager; }

    WindowItemManager manager;
    // Answers isSupportAnyPosWindow. Tests that need the other mode set it to false right after
    // building the canvas, before a window is added.
    bool anywhere = true;
};

// Gives each test one selected device whose capability allows windows of 64 to 8192 units in both
// directions. Expected values such as 64 and 8192 in the tests come from the table in SetUp, so a
// change there moves them.
class WindowItems : public StageDeskFixture
{
protected:
    void SetUp() override
    {
        StageDeskFixture::SetUp();
        // The capability is in place before the device is added and selected, since the window
        // range is worked out for the selected device from this table. The number kModel ties the
        // two together: the device made below carries it too.
        StateModelTest::resetModels({StateModelTest::Capability{
            QStringLiteral("2.0"), kModel, QStringLiteral("W"), 2,
            {{QStringLiteral("windowProperty"),
              {{"WindowMinWidth", "64"}, {"WindowMinHeight", "64"}, {"WindowMaxWidth", "8192"},
               {"WindowMaxHeight", "8192"}, {"WindowLeftX", "-960"}, {"WindowRightX", "2880"},
               {"WindowUpY", "-540"}, {"WindowDownY", "1620"}, {"AnyPositionWindow", "true"}}}}}});
        device = makeDevice(QStringLiteral("COM1"), kModel, 2.0);
        device.setLinkPortDescName(QStringLiteral("COM1"));
        StateModel::DeviceBookModel::getInstance()->addDevice(device);
        select({device});
    }
    void TearDown() override
    {
        // Called without capabilities, this drops what the test put into the shared models, before
        // the base fixture takes its own part down.
        StateModelTest::resetModels();
        StageDeskFixture::TearDown();
    }
    // Makes the given devices the current selection in both places that hold one: the device book
    // gets the whole group, the control data model the first device. An empty list is allowed and
    // means nothing selected.
    static void select(const QList<DeviceBaseInfo> &devices)
    {
        StateModel::DeviceDataInfo group;
        for (const DeviceBaseInfo &d : devices)
            group.addDevice(d);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        // value(0) gives a default device for an empty list, where first() would not be allowed;
        // the test with nothing selected relies on this.
        DeviceBaseInfo first = devices.value(0);
        StateModel::DeviceControlDataModel::getInstance()->setSigCurSelDevice(first);
    }
    // Places a window with exact geometry and returns it; the scene owns it from addItem on, so
    // tests never delete it. The item joins the canvas before it is sized, so its setters already
    // run with a scene around them.
    WindowItem *addWindow(TestCanvas &canvas, QRectF rect, int number = 0)
    {
        auto *item = new WindowItem;
        canvas.addItem(item);
        item->setWindowIndex(number);
        // Despite the name, an item still takes mouse presses after this call with true: the drag
        // and title button tests depend on it.
        item->disableItem(true);
        item->setPos(rect.topLeft());
        // setWidth and setHeight take the value as given, unlike setSize, which holds it to the
        // range. The title bar test uses this to try widths of 22 and 15 under a least width of
        // 64.
        item->setWidth(rect.width());
        item->setHeight(rect.height());
        return item;
    }
    DeviceBaseInfo device;
};

} // namespace

TEST_F(WindowItems, SetSizeRoundsWithinTheRangeAndReportsOnce)
{
    TestCanvas canvas;
    WindowItem *window = addWindow(canvas, QRectF(0, 0, 300, 200), 3);
    QSignalSpy changed(window, &Programming::IGraphicsItem::signal_itemRectfChanged);
    // The size is rounded to whole units, 100.5 to 101 and 80.4 to 80, and both changes together
    // give one signal. The second argument asks for that signal.
    window->setSize(QSizeF(100.5, 80.4), true);
    EXPECT_EQ(window->getwidth(), 101);
    EXPECT_EQ(window->getheight(), 80);
    EXPECT_EQ(changed.count(), 1);
    // Both ends of the range in one call: 10 is raised to 64 and 9000 lowered to 8192. With false
    // as the second argument the count stays at 1, although the size did change.
    window->setSize(QSizeF(10, 9000), false);
    EXPECT_EQ(window->getwidth(), 64);
    EXPECT_EQ(window->getheight(), 8192);
    EXPECT_EQ(changed.count(), 1);
    // A locked window ignores setSize altogether: 500 lies within the range, yet the width stays
    // 64 and no signal follows, even though one is asked for.
    window->setLocked(true);
    window->setSize(QSizeF(500, 500), true);
    EXPECT_EQ(window->getwidth(), 64);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(WindowItems, TitleBarButtonsOfAWindow300Wide)
{
    TestCanvas canvas;
    WindowItem *window = addWindow(canvas, QRectF(0, 0, 300, 200));
    // Buttons are laid out from the right edge: 20 wide, the first 5 in from the edge, the next
    // ones 23 further left. For a width of 300 that gives 300 - 5 - 20 = 275, then 252, 229, 206
    // and 183.
    EXPECT_EQ(window->closeWindowRect(), QRectF(275, 4, 20, 20));
    EXPECT_EQ(window->ptpMaxWindowRect(), QRectF(252, 4, 20, 20));
    EXPECT_EQ(window->maxWindowRect(), QRectF(229, 4, 20, 20));
    EXPECT_EQ(window->fullScreenRect(), QRectF(206, 4, 20, 20));
    EXPECT_EQ(window->lockWindowRect(), QRectF(183, 4, 20, 20));

    // At 90 the same steps give 65, 42 and 19; the fourth would start at -4, so it and the one
    // after it have an empty rectangle and cannot be hit.
    window->setWidth(90);
    EXPECT_EQ(window->closeWindowRect().left(), 65);
    EXPECT_EQ(window->ptpMaxWindowRect().left(), 42);
    EXPECT_EQ(window->maxWindowRect().left(), 19);
    EXPECT_TRUE(window->fullScreenRect().isEmpty());
    EXPECT_TRUE(window->lockWindowRect().isEmpty());
    // Here the usual place would be 22 - 25 = -3. The close button stays inside the window
    // instead, at (22 - 20) / 2 = 1, and in a window narrower than the button, such as 15, it
    // shrinks to the window's width.
    window->setWidth(22);
    EXPECT_EQ(window->closeWindowRect().left(), 1);
    window->setWidth(15);
    EXPECT_EQ(window->closeWindowRect(), QRectF(0, 4, 15, 20));

    // Two devices selected: close and lock only.
    select({device, makeDevice(QStringLiteral("COM2"), kModel, 2.0)});
    // Buttons that are not offered leave no gap: lock moves up from the fifth place at 183 to the
    // second at 252.
    window->setWidth(300);
    EXPECT_EQ(window->closeWindowRect().left(), 275);
    EXPECT_EQ(window->lockWindowRect().left(), 252);
    EXPECT_TRUE(window->ptpMaxWindowRect().isEmpty());
    EXPECT_TRUE(window->maxWindowRect().isEmpty());
    EXPECT_TRUE(window->fullScreenRect().isEmpty());
    // Locked: the unlock button sits where close was.
    window->setLocked(true);
    EXPECT_EQ(window->lockWindowRect(), window->closeWindowRect());
}

// The zone is a sum of edge bits: 1 left, 2 top, 4 right, 8 bottom. A corner adds two of them, so
// top left is 1 + 2 = 3, top right 2 + 4 = 6 and bottom right 4 + 8 = 12.
TEST_F(WindowItems, ResizeZonesChooseTheCursor)
{
    TestCanvas canvas;
    WindowItem *window = addWindow(canvas, QRectF(0, 0, 300, 200));
    struct Case
    {
        QPoint at;
        quint8 zone;
        Qt::CursorShape cursor;
    };
    // The first two cases mark the border of the left zone: x 10 still belongs to it, x 11 is the
    // plain inside. Opposite corners share a cursor shape, which is why zones 3 and 12 both expect
    // the same diagonal.
    for (const Case &c : {Case{{10, 100}, 1, Qt::SizeHorCursor}, Case{{11, 100}, 0, Qt::ArrowCursor},
                          Case{{5, 5}, 3, Qt::SizeFDiagCursor}, Case{{295, 5}, 6, Qt::SizeBDiagCursor},
                          Case{{150, 195}, 8, Qt::SizeVerCursor}, Case{{295, 195}, 12, Qt::SizeFDiagCursor}}) {
        window->changeCursor(c.at);
        EXPECT_EQ(window->resizeZone(), c.zone) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(window->cursor().shape(), c.cursor) << c.at.x() << "," << c.at.y();
    }
}

TEST_F(WindowItems, DraggingTheLeftEdgeResizesWithinTheRange)
{
    TestCanvas canvas;
    WindowItem *window = addWindow(canvas, QRectF(100, 100, 400, 300));
    // The drag works with the zone set by the last changeCursor, so the test sets it for the point
    // it is about to press: scene (102, 250) is (2, 150) inside a window at (100, 100).
    window->changeCursor(QPoint(2, 150));
    ASSERT_EQ(window->resizeZone(), 1);

    QGraphicsView view(&canvas);
    view.resize(1000, 700);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy undo(window, &Programming::IGraphicsItem::signal_itemUndoRectChanged);
    // The view has no scaling, so a step of 30 scene units is also 30 pixels and the mouse steps
    // below stay exact.
    const auto at = [&](QPointF scene) { return view.mapFromScene(scene); };
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at(QPointF(102, 250)));
    // Built by hand because a drag needs the left button in the list of held buttons; the button
    // that caused the event is none for a move.
    QMouseEvent move(QEvent::MouseMove, at(QPointF(72, 250)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &move);
    // A step of -30 moves the left edge from 100 to 70 and widens the window from 400 to 430, so
    // the right edge stays at 500.
    EXPECT_EQ(window->pos().x(), 70);
    EXPECT_EQ(window->getwidth(), 430);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at(QPointF(72, 250)));
    // The alignment lines belong to the drag and must be gone once the button is up.
    EXPECT_TRUE(window->alignLineItems().isEmpty());

    // Shrinking stops at the least width.
    window->setPos(100, 100);
    // Back to the starting geometry, and the zone is set anew before the second press.
    window->setWidth(400);
    window->changeCursor(QPoint(2, 150));
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at(QPointF(102, 250)));
    // The pointer goes 400 to the right, which would leave a width of 0.
    QMouseEvent inward(QEvent::MouseMove, at(QPointF(502, 250)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &inward);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at(QPointF(502, 250)));
    // The width stops at 64 and the position stops with it: 500 - 64 = 436 keeps the right edge
    // where it was. Were the two limited separately, the window would be pushed along to the
    // right.
    EXPECT_EQ(window->getwidth(), 64);
    EXPECT_EQ(window->pos().x(), 436);
}

TEST_F(WindowItems, ATitleButtonActsOnlyWhenPressedAndReleasedOnItWithoutAMove)
{
    TestCanvas canvas;
    WindowItem *window = addWindow(canvas, QRectF(0, 0, 300, 200));
    QGraphicsView view(&canvas);
    view.resize(1000, 700);
    // Without tracking, a view gets no moves while no button is held, and the item would never
    // learn that the pointer is over it.
    view.setMouseTracking(true);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy closed(window, &WindowItem::signal_closeItem);
    // The middle of the close button, which covers x 275 to 295 and y 4 to 24. It is 15 from the
    // right edge and 14 from the top, beyond the reach of the resize zones, so a press here is not
    // taken as a resize.
    const QPoint close = view.mapFromScene(QPointF(285, 14));
    QTest::mouseMove(view.viewport(), close);
    // Sent directly as well, so the item sees the pointer over the button whether or not the
    // platform delivers the cursor move above.
    QMouseEvent hover(QEvent::MouseMove, close, Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(view.viewport(), &hover);

    // Pressed on the button, dragged away and back: nothing.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, close);
    // 60 down leaves the button. Coming back to the same pixel must not count as a click again:
    // what matters is that a move took place between press and release.
    QMouseEvent away(QEvent::MouseMove, close + QPoint(0, 60), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &away);
    QMouseEvent back(QEvent::MouseMove, close, Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &back);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, close);
    EXPECT_EQ(closed.count(), 0);

    // The drag may have shifted the window, so it is put back to where `close` again lies over the
    // button, and the hover is repeated before the plain click.
    window->setPos(0, 0);
    QApplication::sendEvent(view.viewport(), &hover);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, close);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, close);
    EXPECT_EQ(closed.count(), 1);
}

// A clone whose main window is gone closes like any window.
TEST_F(WindowItems, ReleasingOnTheCloseButtonOfAnOrphanCloneClosesIt)
{
    TestCanvas canvas;
    WindowItem *window = addWindow(canvas, QRectF(0, 0, 300, 200));
    // The window becomes a copy, but no main window is set for it with setMainWindItem; that makes
    // it the orphan.
    window->setWindowType(WindowItem::WINDOW_COPY);
    QGraphicsView view(&canvas);
    view.resize(1000, 700);
    view.setMouseTracking(true);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy closed(window, &WindowItem::signal_closeItem);
    const QPoint close = view.mapFromScene(QPointF(285, 14));
    QTest::mouseMove(view.viewport(), close);
    QMouseEvent hover(QEvent::MouseMove, close, Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(view.viewport(), &hover);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, close);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, close);
    EXPECT_EQ(closed.count(), 1);
}

// A window under 22 units wide has both side edges in its zone: the right edge takes the
// left edge's step, so the drag moves the window and keeps its width.
TEST_F(WindowItems, DraggingBothSideEdgesOfANarrowWindowMovesIt)
{
    // The least width has to drop to 8 here: under the fixture's 64 a window of 20 would be below
    // the range, and the drag could resize it. The device is added and selected again after the
    // reset, just as SetUp does.
    StateModelTest::resetModels({StateModelTest::Capability{
        QStringLiteral("2.0"), kModel, QStringLiteral("W"), 2,
        {{QStringLiteral("windowProperty"),
          {{"WindowMinWidth", "8"}, {"WindowMinHeight", "8"}, {"WindowMaxWidth", "8192"},
           {"WindowMaxHeight", "8192"}, {"WindowLeftX", "-960"}, {"WindowRightX", "2880"},
           {"WindowUpY", "-540"}, {"WindowDownY", "1620"}, {"AnyPositionWindow", "true"}}}}}});
    StateModel::DeviceBookModel::getInstance()->addDevice(device);
    select({device});
    TestCanvas canvas;
    WindowItem *window = addWindow(canvas, QRectF(100, 100, 20, 100));
    // x 10 in a window 20 wide is 10 from either side, so both side bits are set: 1 + 4 = 5.
    window->changeCursor(QPoint(10, 50));
    ASSERT_EQ(window->resizeZone(), 5);
    QGraphicsView view(&canvas);
    view.resize(1000, 700);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const auto at = [&](QPointF scene) { return view.mapFromScene(scene); };
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at(QPointF(110, 150)));
    QMouseEvent move(QEvent::MouseMove, at(QPointF(100, 150)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &move);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at(QPointF(100, 150)));
    // A step of -10 takes the left edge from 100 to 90 and the right edge from 120 to 110, so the
    // width is still 20.
    EXPECT_EQ(window->pos().x(), 90);
    EXPECT_EQ(window->getwidth(), 20);
}

// A plain arrow key brings both axes back within the canvas, not only the one it moves.
TEST_F(WindowItems, AnArrowKeyClampsBothAxes)
{
    TestCanvas canvas;
    WindowItem *window = addWindow(canvas, QRectF(100, 100, 300, 200));
    // The limit is read from the window rather than written as a number, and it must exceed the
    // width of 300 for the start position below to make sense.
    const double totalWidth = window->getTotalWidth();
    ASSERT_GT(totalWidth, 300);
    window->setPos(totalWidth - 250, 100); // 50 past the right edge
    // A scene gives the focus only to an item that is focusable, and a key event sent to the scene
    // goes to the item with the focus.
    window->setFlag(QGraphicsItem::ItemIsFocusable, true);
    canvas.setFocusItem(window);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &down);
    // The Down key moves y by one, from 100 to 101. x was not part of the key's move, yet it
    // returns from totalWidth - 250 to totalWidth - 300, where the right edge meets the limit.
    EXPECT_EQ(window->pos().x(), totalWidth - 300);
    EXPECT_EQ(window->pos().y(), 101);
}

TEST_F(WindowItems, TheWindowIsPaintedInItsNumbersColourAndDarkerWhenLocked)
{
    TestCanvas canvas;
    canvas.anywhere = false; // no shading of the part off the devices
    WindowItem *window = addWindow(canvas, QRectF(0, 0, 300, 200), 13);
    // The body colour is picked by the window's index itself, while the title uses another entry
    // of the same table: 1 for index 13, and 25 once the window is locked.
    EXPECT_EQ(window->bodyColor(), WindowItem::m_colorData.at(13));
    EXPECT_EQ(window->titleColor(), WindowItem::m_colorData.at(1));
    // The index counts from 0 and the title from 1, so index 13 reads as 14.
    EXPECT_EQ(window->getWindowTitle(), QStringLiteral("L14 "));
    // Draws the window's area one to one, so image pixels equal the window's own coordinates. The
    // white ground would show wherever nothing is painted.
    const auto render = [&] {
        QImage image(300, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        canvas.render(&painter, QRectF(0, 0, 300, 200), QRectF(0, 0, 300, 200));
        return image;
    };
    EXPECT_EQ(QColor(render().pixel(150, 150)), QColor(72, 217, 243));
    window->setLocked(true);
    // Beside the lock picture the body is darker; the picture sits in the middle.
    const QImage locked = render();
    // The locked body has seven tenths of each channel with the fraction dropped: 72 gives 50, 217
    // gives 151 and 243 gives 170.
    EXPECT_EQ(QColor(locked.pixel(8, 150)), QColor(50, 151, 170));
    EXPECT_NE(QColor(locked.pixel(150, 150)), QColor(50, 151, 170));
    EXPECT_EQ(window->titleColor(), WindowItem::m_colorData.at(25));
}

// The window as paint draws it, with the pointer away or over it: the title bar is
// always there, the title pictures and the wide outline only under the pointer.
TEST_F(WindowItems, TheTitleBarIsAlwaysDrawnAndItsPicturesAndTheWideOutlineOnlyOnHover)
{
    TestCanvas canvas;
    canvas.anywhere = false;
    WindowItem *window = addWindow(canvas, QRectF(0, 0, 300, 200), 13);
    // Calls paint directly with a chosen state. The hover look then depends on the style option
    // alone, not on where the real pointer happens to be.
    const auto paint = [window](QStyle::State state) {
        QImage image(300, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        option.state = state;
        window->paint(&painter, &option, nullptr);
        return image;
    };
    const QPoint closeMiddle = window->closeWindowRect().center().toPoint();
    const QImage away = paint(QStyle::State_None);
    const QImage over = paint(QStyle::State_MouseOver);
    for (const QImage *image : {&away, &over}) {
        // x 120 lies left of the leftmost button, which starts at 183 for this width, so the pixel
        // shows the bar itself in both states.
        EXPECT_EQ(QColor(image->pixel(120, 8)), window->titleColor()) << "the title bar";
        EXPECT_EQ(QColor(image->pixel(150, 150)), window->bodyColor()) << "the body below it";
    }
    EXPECT_EQ(QColor(away.pixel(closeMiddle)), window->titleColor()) << "no close picture away from the pointer";
    EXPECT_NE(QColor(over.pixel(closeMiddle)), window->titleColor()) << "the close picture under the pointer";
    // One pixel in from the left edge: the thin outline does not reach this column, the wide one
    // does.
    EXPECT_EQ(QColor(away.pixel(1, 100)), window->bodyColor()) << "a thin outline away from the pointer";
    EXPECT_NE(QColor(over.pixel(1, 100)), window->bodyColor()) << "the wide outline under the pointer";
}

TEST_F(WindowItems, WithoutAModelTheReadersGiveTheirDefaults)
{
    // Neither a model nor a scene is set, so each reader has to cope without both.
    WindowItem window;
    // 65539 is QGraphicsItem::UserType, 65536, plus 3. Code that picks windows out of a scene by
    // type relies on a fixed number.
    EXPECT_EQ(window.type(), 65539);
    EXPECT_EQ(window.getInputResolution(), QStringLiteral("nosignal"));
    EXPECT_EQ(window.getBorderColor(), QColor(0, 0, 255));
    EXPECT_FALSE(window.getCloneWindowEnable());
    EXPECT_TRUE(window.getDeviceList().isEmpty());
    window.setWindowIndex(4);
    // The item id and the window index are the same number, set through setWindowIndex.
    EXPECT_EQ(window.getItemId(), 4);
    EXPECT_EQ(window.getWindowIndex(), 4);
}

TEST_F(WindowItems, AWindowOnADeviceHasNoShadedPartAndOneHalfOffHasHalf)
{
    TestCanvas canvas;
    auto *deviceItem = new DeviceItem(&canvas.manager);
    deviceItem->setWidth(1920);
    deviceItem->setHeight(1080);
    canvas.addItem(deviceItem);
    WindowItem *window = addWindow(canvas, QRectF(100, 100, 400, 200));
    // The region is refreshed by hand, since setPos alone leaves the old one in place. Despite its
    // name, validRegion holds the part that lies off the devices, so it is empty for a window
    // wholly on one.
    window->updateValidReginPoly();
    EXPECT_TRUE(window->validRegion().isEmpty());
    // The window now spans x 1720 to 2120 and the device ends at 1920. The region is in the
    // window's own coordinates: x 100 is 1820 on the canvas, still on the device, and x 300 is
    // 2020, past its edge.
    window->setPos(1720, 100);
    window->updateValidReginPoly();
    EXPECT_FALSE(window->validRegion().containsPoint(QPointF(100, 100), Qt::OddEvenFill));
    EXPECT_TRUE(window->validRegion().containsPoint(QPointF(300, 100), Qt::OddEvenFill));
}

TEST_F(WindowItems, InBypassModeAnInputWithoutSizeOpensFullHdAndTheRecordHoldsTheClampedSize)
{
    StateModel::DeviceControlData control;
    StateModel::GlobalInfo global;
    // Reads the whole global record, changes the mode and writes it back, so its other values stay
    // as they were. The control data is registered for the device after that.
    control.getGlobalInfo(global);
    global.setDeviceModel(DeviceMode(1)); // bypass
    control.setGlobalInfo(global);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, control);

    TestCanvas canvas;
    WindowItem *window = addWindow(canvas, QRectF(0, 0, 300, 200), 2);
    StateModel::StitchingWindow record;
    // The record carries the same number as the window it is attached to.
    record.setWindowNum(2);
    window->setModel(new WindowModel(device, record, QStringLiteral("DVI1"), StateModel::InputPropertyData(),
                                     StateModel::WindowImageQualityData()));
    QSize seenAtSignal;
    // Looks into the record at the moment the signal arrives. Checking it after the call could not
    // tell whether the record was filled before or after the window was sized, and listeners read
    // the record.
    QObject::connect(window, &Programming::IGraphicsItem::signal_itemRectfChanged, [&] {
        seenAtSignal = window->windowModel()->getStitchWindowInfo()->getSize();
    });
    QSignalSpy switched(window, &WindowItem::signal_windowSwitchSignalInfo);
    // An active size of 0 x 0 offers nothing to open the window with, so 1920 x 1080 is used; both
    // values lie within 64 to 8192 and pass the range unchanged.
    StateModel::InputPropertyData input; // EDID active size 0 x 0
    StateModel::EDIDData edid;
    edid.setActiveWidth(0);
    edid.setActiveHeight(0);
    input.setEDIDData(edid);
    window->setInputPropertyData(device, input, false);

    EXPECT_EQ(window->getwidth(), 1920);
    EXPECT_EQ(window->getheight(), 1080);
    EXPECT_EQ(seenAtSignal, QSize(1920, 1080)); // stored before the window was sized
    EXPECT_EQ(window->windowModel()->getStitchWindowInfo()->getSize(), QSize(1920, 1080));
    EXPECT_EQ(switched.count(), 1);
    // The bypass mode sits in a shared model and would otherwise reach the tests that run later.
    StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
}

TEST_F(WindowItems, OnFixedPositionDevicesTheRangeFollowsTheDevicesAndTheCapabilityMinimum)
{
    // No left, right, upper or lower limit is given here, so the position range has to come from
    // the devices. The least width and height differ, 64 and 32, so that a mix-up of the two would
    // show.
    StateModelTest::resetModels({StateModelTest::Capability{
        QStringLiteral("2.0"), kModel, QStringLiteral("W"), 2,
        {{QStringLiteral("windowProperty"),
          {{"WindowMinWidth", "64"}, {"WindowMinHeight", "32"}, {"WindowMaxWidth", "8192"},
           {"WindowMaxHeight", "8192"}, {"AnyPositionWindow", "false"}}}}}});
    StateModel::DeviceBookModel::getInstance()->addDevice(device);
    select({device});

    TestCanvas canvas;
    canvas.anywhere = false;
    for (int i = 0; i < 2; ++i) {
        auto *deviceItem = new DeviceItem(&canvas.manager);
        deviceItem->setWidth(1920);
        deviceItem->setHeight(1080);
        deviceItem->setPos(1920 * i, 0);
        canvas.addItem(deviceItem);
    }
    WindowItem *window = addWindow(canvas, QRectF(3000, 100, 1000, 500), 1);
    const auto range = canvas.manager.getWindowItemRange(window);
    // A range is a pair of rectangles used as four limits: x and y are the least position, width
    // and height the least size. The second rectangle holds the greatest values in the same way.
    EXPECT_EQ(range.first, QRectF(0, 0, 64, 32));
    // The two devices end at x 3840 and y 1080. The greatest position keeps the present size
    // inside, 3840 - 1000 = 2840 and 1080 - 500 = 580; the greatest size keeps the present
    // position, 3840 - 3000 = 840 and 1080 - 100 = 980.
    EXPECT_EQ(range.second, QRectF(2840, 580, 840, 980));

    // Nothing selected: the window keeps its own geometry.
    select({});
    const auto none = canvas.manager.getWindowItemRange(window);
    EXPECT_EQ(none.first, QRectF(3000, 100, 1000, 500));
    EXPECT_EQ(none.second, none.first);
}

TEST_F(WindowItems, AMissingSourceCropIsCreatedInTheStoredRecordAndReadFromThere)
{
    DeviceBaseInfo old = makeDevice(QStringLiteral("COM9"), kModel, 1.0);
    // The scene record must exist before the crop is asked for, because the crop is created inside
    // it.
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(old, 4);
    StateModel::DeviceControlData control;
    StateModel::InputPropertyData input;
    StateModel::InputInfo info;
    info.setGroupNo(0);
    info.setInputSourceNo(2);
    info.setInputType(3);
    input.setInputInfo(info);
    StateModel::EDIDData edid;
    edid.setActiveWidth(1280);
    edid.setActiveHeight(720);
    input.setEDIDData(edid);
    control.setInputResolution({input});
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(old, control);

    TestCanvas canvas;
    // The preset the manager works on; the check further down reads the stored record of the same
    // index.
    canvas.manager.setPresetIndex(1);
    StateModel::SourceCrop crop;
    // No crop 5 has been stored. The call makes one for input 2 of group 0 and type 3, taking the
    // whole active size of that input, 1280 x 720, from the control data above.
    ASSERT_TRUE(canvas.manager.getSourceCrop(old, 5, 0, 2, EInputSourceType(3), crop)); // found on the first ask
    EXPECT_EQ(crop.getCropWidth(), 1280);
    EXPECT_EQ(crop.getCropHeight(), 720);
    // Asks the stored record itself, past the manager: a crop made only in a temporary copy would
    // satisfy the checks above but not this one.
    StateModel::SourceCrop again;
    EXPECT_TRUE(StateModel::ScenesDataModel::getInstance()
                    ->getItemNormalPVWDeviceScenesData(old, 1)
                    ->getSourceCrop(5, 0, 2, EInputSourceType(3), again));
    // Without a stored record there is nothing to read.
    EXPECT_FALSE(canvas.manager.getSourceCrop(makeDevice(QStringLiteral("NONE"), kModel, 1.0), 5, 0, 2,
                                              EInputSourceType(3), crop));
    StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
}

// The part of a window that lies on no device is shaded in every paint, not only under
// the pointer; key C, which copies the window, also brings that part up to date.
TEST_F(WindowItems, TheOffDevicePartIsShadedWithoutThePointerAndKeyCRefreshesIt)
{
    TestCanvas canvas;
    auto *deviceItem = new DeviceItem(&canvas.manager);
    deviceItem->setWidth(1920);
    deviceItem->setHeight(1080);
    canvas.addItem(deviceItem);
    // `anywhere` stays true on this canvas, which is what lets paint shade. The window spans x
    // 1720 to 2120, so its own x from 200 on lies past the device's edge at 1920.
    WindowItem *window = addWindow(canvas, QRectF(1720, 100, 400, 200), 1); // 200 of it off the device
    const auto paint = [window](QStyle::State state) {
        QImage image(400, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        option.state = state;
        window->paint(&painter, &option, nullptr);
        return image;
    };
    // Input: the pointer away (before: unshaded), then over the window (shaded either way).
    for (QStyle::State state : {QStyle::State_None, QStyle::State_MouseOver}) {
        const QImage drawn = paint(state);
        EXPECT_EQ(QColor(drawn.pixel(100, 150)), window->bodyColor()) << "on the device: the body";
        EXPECT_NE(QColor(drawn.pixel(300, 150)), window->bodyColor()) << "off the device: shaded, state " << state;
    }

    // Moved onto the device behind the item's back: key C copies it and drops the shade.
    window->setPos(100, 100);
    // The old region must still be there at this point, or the last check would pass without the
    // key having done anything.
    ASSERT_FALSE(window->validRegion().isEmpty());
    QSignalSpy copied(window, &WindowItem::signal_copyWindow);
    canvas.setFocusItem(window);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(&canvas, &key);
    EXPECT_EQ(copied.count(), 1);
    EXPECT_TRUE(window->validRegion().isEmpty()) << "before: the shade of the old place stayed";
}

// The clone type a window reports is its model's; only a window without a model says 3.
TEST_F(WindowItems, TheCloneTypeIsTheModelsOwn)
{
    // Builds a model with a clone record of the given type; a negative type leaves the record out.
    const auto modelWith = [this](int cloneType) {
        auto *model = new WindowModel(device, StateModel::StitchingWindow(), QString(), StateModel::InputPropertyData(),
                                      StateModel::WindowImageQualityData());
        if (cloneType >= 0) {
            StateModel::WindowCloneInfo clone;
            clone.setCloneType(cloneType);
            model->setWindowCloneInfo(&clone);
        }
        return model;
    };
    // These items live on the stack and join no scene. `copy` comes after `mirrored`, so it is
    // destroyed before the main window it refers to.
    WindowItem bare, plain, mirrored, copy;
    plain.setModel(modelWith(-1));
    mirrored.setModel(modelWith(2));
    copy.setWindowType(WindowItem::WINDOW_MIRROR);
    // A clone item has no model of its own here; its type is that of its main window's model.
    copy.setMainWindItem(&mirrored);
    struct Case
    {
        const char *what;
        WindowItem *item;
        int type;
    };
    // before: 3 for the model without a clone record as well.
    const Case cases[] = {{"no model", &bare, 3},
                          {"a model without a clone record", &plain, 0},
                          {"a model with a mirror-right clone", &mirrored, 2},
                          {"the clone item of that window", &copy, 2}};
    for (const Case &c : cases)
        EXPECT_EQ(c.item->getCloneType(), c.type) << c.what;
}

// Matting tells the multiviewer which input the key is taken from. Its interface code is
// type x 16 + number, as the grid-line, key-colour and cut-close writers set it: the
// input type alone would name every HDMI input of a device alike.
TEST_F(WindowItems, MattingNamesTheWindowsInputByTypeAndNumberAsTheOtherMultiviewerWritersDo)
{
    // The interface code and group are written into the device's control data, so a record for the
    // device has to be there first.
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, StateModel::DeviceControlData());
    struct Case
    {
        const char *what;
        int type, number, group;
        int code; // the type alone would be 2, 2 and 3
    };
    // Worked out: 2 x 16 + 3 = 35, 2 x 16 + 1 = 33 and 3 x 16 + 1 = 49. The first two share a type
    // and differ in the number, the case that the type alone could not separate.
    const Case cases[] = {{"HDMI 3 of group 1", 2, 3, 1, 35}, {"HDMI 1 of group 1", 2, 1, 1, 33}, {"DVI 1 of group 2", 3, 1, 2, 49}};
    for (const Case &c : cases) {
        StateModel::StitchingWindow record;
        record.setInputSourceType(EInputSourceType(c.type));
        record.setInputSourceNo(c.number);
        record.setHardGroupNo(c.group);
        WindowItem item;
        item.setModel(new WindowModel(device, record, QString(), StateModel::InputPropertyData(),
                                      StateModel::WindowImageQualityData()));
        QSignalSpy colour(&item, &WindowItem::signal_onGetColor);
        item.EnableCut(false);
        // Fetched anew after EnableCut in each round, since the three cases write to the same
        // device's record.
        const StateModel::MVRDataInfo mvr =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)->getMvrDataInfo();
        EXPECT_EQ(mvr.mvrInterfaceCode(), c.code) << c.what;
        EXPECT_EQ(mvr.subCardNumber(), c.group) << c.what;
        // Besides naming the input, the call leaves these two thresholds in the window's own
        // record and asks once for the key colour.
        EXPECT_EQ(item.windowModel()->getStitchWindowInfo()->getBkgThreshold(), 20);
        EXPECT_EQ(item.windowModel()->getStitchWindowInfo()->getForeBkgThreshold(), 2000);
        EXPECT_EQ(colour.count(), 1);
    }
    StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
}

// The external-source load counts inputs as the input's ordering keys them, by hardware
// group: the external sources of one group weigh once.
TEST_F(WindowItems, TheExternalSourceLoadWeighsEachGroupOnce)
{
    const auto external = [](int number, int group) {
        StateModel::InputInfo info;
        info.setInputType(3); // DVI: weight 1
        info.setInputSourceNo(number);
        info.setGroupNo(group);
        info.setIsExternalSource(true);
        return info;
    };
    struct Case
    {
        const char *what;
        QList<QPair<int, int>> shown; // (number, group) of the open layers
        QPair<int, int> next;
        bool before, now;
    };
    const QList<QPair<int, int>> sevenGroups{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}};
    const QList<QPair<int, int>> fourInOneGroup{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 3}, {7, 4}};
    // Counting each group once, with the new input included, the totals are 8, 5 and 7. Only the
    // first gives true, so a total of 7 is still allowed; in the last case the new input adds
    // nothing, because group 1 is already counted.
    const Case cases[] = {
        {"seven groups shown, an eighth", sevenGroups, {8, 8}, true, true},
        {"seven inputs in four groups, a fifth group", fourInOneGroup, {8, 8}, true, false},
        {"seven groups shown, another input of group 1", sevenGroups, {9, 1}, true, false},
    };
    for (const Case &c : cases) {
        QList<StateModel::InputPropertyData> inputs;
        QList<StateModel::StitchingWindow> layers;
        // Each shown input is entered twice with the same type, number and group: as an input
        // record, which says that it is an external source, and as an open layer that uses it.
        for (const auto &shown : c.shown) {
            StateModel::InputPropertyData record;
            record.setInputInfo(external(shown.first, shown.second));
            inputs.append(record);
            StateModel::StitchingWindow layer;
            layer.setSwitch(true);
            layer.setInputSourceType(EInputSourceType(3));
            layer.setInputSourceNo(shown.first);
            layer.setHardGroupNo(shown.second);
            layers.append(layer);
        }
        StateModel::DeviceControlData control;
        control.setInputResolution(inputs);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, control);
        auto *scenes = StateModel::ScenesDataModel::getInstance();
        scenes->initSceneDataByXMLData(device, 4);
        // The layers go into the preset being edited, after the scene data has been set up for
        // this case. setWindowsList puts in the whole list, so the layers of the previous case do
        // not add to the count.
        scenes->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PVW)->setWindowsList(layers);
        WindowItem window;
        EXPECT_EQ(window.isPvmAndPgmRu4SlCountMoreThanSix(device, external(c.next.first, c.next.second)), c.now)
            << c.what << " (before: " << c.before << ")";
    }
    StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
}

// On a BY5 a window with a copy clone moves within the output row its clone starts in.
TEST_F(WindowItems, OnABY5TheRangeOfAWindowWithACloneFollowsTheCloneOutputRow)
{
    constexpr int kBY5 = 0x710D;
    StateModelTest::resetModels({StateModelTest::Capability{
        QStringLiteral("2.0"), kBY5, QStringLiteral("BY5"), 2,
        {{QStringLiteral("windowProperty"),
          {{"WindowMinWidth", "64"}, {"WindowMinHeight", "32"}, {"WindowMaxWidth", "4096"},
           {"WindowMaxHeight", "2160"}, {"WindowLeftX", "-100"}, {"WindowRightX", "4000"},
           {"WindowUpY", "-50"}, {"WindowDownY", "2000"}, {"AnyPositionWindow", "true"}}}}}});
    DeviceBaseInfo by5 = makeDevice(QStringLiteral("COM2"), kBY5, 2.0);
    StateModel::DeviceBookModel::getInstance()->addDevice(by5);
    select({by5});

    // The capability's limits in the form the manager returns them: position in x and y, size in
    // width and height.
    const QRectF capabilityLeast(-100, -50, 64, 32), capabilityMost(4000, 2000, 4096, 2160);
    struct Case
    {
        const char *what;
        int origin; // the mosaic's left edge on the canvas
        int cloneType; // -1: no clone
        QRectF least, most; // before: the capability's for every case
    };
    // A mosaic of two columns and two rows of 1920 x 1080. The clone at x 1000 starts in
    // the first output of the second row (output 3): the range comes from outputs 0 and 1
    // (rectA) and outputs 2 and 3 (rectB). The greatest x puts the window's right edge on
    // rectA's, also for a mosaic that does not start at the canvas's left.
    const Case cases[] = {
        {"copy clone", 0, 0, QRectF(0, -50, 64, 32), QRectF(3840 - 400, 2000, 3840 - 1000, 2160)},
        {"mirror-right clone", 0, 2, QRectF(0, -50, 64, 32), QRectF(3840 - 400, 2000, 3840 - 1000, 2160)},
        {"mirror-left clone", 0, 1, capabilityLeast, capabilityMost},
        {"no clone", 0, -1, capabilityLeast, capabilityMost},
        {"copy clone, mosaic from x 640", 640, 0, QRectF(640, -50, 64, 32),
         QRectF(640 + 3840 - 400, 2000, 640 + 3840 - 1000, 2160)},
    };
    for (const Case &c : cases) {
        StateModel::DeviceControlData control;
        StateModel::OutputMosaicInfo mosaic;
        QList<StateModel::OutputInfo> outputs;
        // Outputs are listed row by row: i % 2 is the column and i / 2 the row, so output 2 starts
        // the second row at y 1080. The row and column counts set below have to agree with this
        // order.
        for (int i = 0; i < 4; ++i)
            outputs.append(StateModel::OutputInfo(QPoint(c.origin + 1920 * (i % 2), 1080 * (i / 2)), QSize(1920, 1080),
                                                  StateModel::InputInfo()));
        mosaic.setOutputInfoList(outputs);
        mosaic.setRow(2);
        mosaic.setColumn(2);
        control.setOutputMosaicInfo(mosaic);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(by5, control);
        TestCanvas canvas;
        WindowItem *window = addWindow(canvas, QRectF(100, 1200, 400, 300), 1);
        auto *model = new WindowModel(by5, StateModel::StitchingWindow(), QString(), StateModel::InputPropertyData(),
                                      StateModel::WindowImageQualityData());
        if (c.cloneType >= 0) {
            StateModel::WindowCloneInfo clone;
            clone.setCloneType(c.cloneType);
            clone.setStartX(1000);
            model->setWindowCloneInfo(&clone);
        }
        window->setModel(model);
        // The geometry is set again after the model, whose window record is empty. The expected
        // limits use a width of 400, and this makes it hold whatever attaching the model did to
        // the window.
        window->setPos(100, 1200);
        window->setWidth(400);
        window->setHeight(300);
        const auto range = canvas.manager.getWindowItemRange(window);
        EXPECT_EQ(range.first, c.least) << c.what;
        EXPECT_EQ(range.second, c.most) << c.what;
    }
    StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
}
