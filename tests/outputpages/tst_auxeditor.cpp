/*
 * Drives the AUX window item, the zooming view and the AUX dialog with synthetic mouse and wheel
 * events and checks the rectangles, ratios and records that come out. Canvas builds a shown view
 * over an output item that has the AUX window as its child; drag() turns a scene distance into
 * viewport pixels and sends press, moves and release through mouse(). The resulting rectangle
 * arrives with signal_auxchangeRect, so the spy has to exist before the drag starts.
 */
#include "auxcustomitems.h"
#include "auxdialog.h"
#include "gatherwidget.h"
#include "widgettestsupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <cmath>

namespace {

void mouse(QWidget *viewport, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    // A move carries no causing button, only the held ones in buttons; this is how Qt itself
    // reports a drag.
    QMouseEvent e(type, at, viewport->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  buttons, Qt::NoModifier);
    // sendEvent delivers synchronously, so the effect of the event can be checked as soon as this
    // returns.
    QApplication::sendEvent(viewport, &e);
}

// Presses at a scene point, moves by (dx, dy) in small steps and releases.
void drag(CustomView *view, QPointF from, QPointF by)
{
    QWidget *vp = view->viewport();
    // mapFromScene rounds to whole pixels. At the 0.3 scale of Canvas one pixel is about 3.3 scene
    // units, so a dragged position can be off by that much.
    const QPoint start = view->mapFromScene(from);
    mouse(vp, QEvent::MouseButtonPress, start, Qt::LeftButton);
    const QPoint end = view->mapFromScene(from + by);
    // Step 10 lands exactly on end, so the release comes where the last move was. With by = (0, 0)
    // all ten moves stay on the start point.
    for (int i = 1; i <= 10; ++i)
        mouse(vp, QEvent::MouseMove, start + (end - start) * i / 10, Qt::LeftButton);
    mouse(vp, QEvent::MouseButtonRelease, end, Qt::NoButton);
}

struct Canvas
{
    Canvas()
        : view(&scene)
    {
        // Much larger than the output on every side, so that centerOn below is not held back by
        // the scroll range.
        scene.setSceneRect(-1000, -1000, 10000, 10000);
        output = new OutCustomItem(nullptr);
        output->setRect(0, 0, 1920, 1080);
        output->setPos(80, 80);
        // The scene takes ownership of the output, and the output owns aux as its child; neither
        // pointer is deleted here.
        scene.addItem(output);
        aux = new AuxCustomItem(nullptr);
        aux->setItermRect(QRect(100, 100, 800, 600));
        aux->setAuxRect(QRectF(0, 0, 1920, 1080));
        aux->setParentItem(output);
        view.resize(800, 600);
        view.show();
        // At 0.3 the 800 x 600 view covers roughly 2667 x 2000 scene units around (1000, 600),
        // enough for the whole output from (80, 80) to (2000, 1160).
        view.setTransform(QTransform::fromScale(0.3, 0.3));
        view.centerOn(1000, 600);
    }
    // Declared before view because members are built in this order and view takes the address of
    // scene; view is also destroyed first.
    CustomScene scene;
    CustomView view;
    OutCustomItem *output;
    AuxCustomItem *aux;
};

} // namespace

TEST(AuxCustomItem, HandleBitsAndCursorsByThePointerPosition)
{
    AuxCustomItem item;
    // Only 15 wide, so a pointer near one side is near the other too: x = 5 is 5 from the left and
    // 10 from the right, and both bits are set.
    item.setItermRect(QRect(0, 0, 15, 400));
    struct Case
    {
        QPoint p;
        int bits;
        Qt::CursorShape cursor;
    };
    // 1 and 4 are the two sides, 2 is the top and 8 the bottom. With both sides set, the cursor at
    // the top is that of the top-left corner and at the bottom that of the bottom-right corner.
    for (const Case &c : {Case{{5, 5}, 1 | 2 | 4, Qt::SizeFDiagCursor}, Case{{7, 200}, 1 | 4, Qt::SizeHorCursor},
                          Case{{7, 395}, 1 | 4 | 8, Qt::SizeFDiagCursor}}) {
        item.changeCursor(c.p);
        EXPECT_EQ(item.handleBits(), c.bits);
        EXPECT_EQ(item.cursor().shape(), c.cursor);
    }
    AuxCustomItem wide;
    wide.setItermRect(QRect(0, 0, 800, 600));
    wide.changeCursor({400, 300});
    EXPECT_EQ(wide.handleBits(), 0);
    EXPECT_EQ(wide.cursor().shape(), Qt::ArrowCursor);
    wide.changeCursor({795, 5});
    EXPECT_EQ(wide.cursor().shape(), Qt::SizeBDiagCursor);
}

TEST(AuxCustomItem, ADragPastTheEdgeEndsInsideTheOutputAndAtLeastOnePixel)
{
    Canvas c;
    QSignalSpy released(c.aux, &AuxCustomItem::signal_auxchangeRect);
    // Unclamped, the window would start near (3100, 2100). It has to stop at x = 1920 - 800 =
    // 1120, and since QRect::right() is inclusive, that gives 1120 + 800 - 1 = 1919.
    drag(&c.view, c.aux->mapToScene(QPointF(400, 300)), QPointF(3000, 2000));
    // Fatal on purpose: last() on an empty spy would be undefined.
    ASSERT_GE(released.count(), 1);
    const QRect r = released.last().at(0).toRect();
    EXPECT_LE(r.right(), 1919);
    EXPECT_LE(r.bottom(), 1079);
    EXPECT_GE(r.left(), 0);
    EXPECT_EQ(r.size(), QSize(800, 600));
    EXPECT_EQ(r.right(), 1919) << "dragged to the far corner";

    // The left edge dragged beyond the right edge leaves a 1-pixel-wide window.
    c.aux->setItermRect(QRect(100, 100, 800, 600));
    // drag() sends no hover move before its press, so the left handle is picked here by hand, 2
    // pixels in from the edge.
    c.aux->changeCursor(QPoint(2, 300));
    drag(&c.view, c.aux->mapToScene(QPointF(2, 300)), QPointF(1500, 0));
    const QRect thin = released.last().at(0).toRect();
    EXPECT_GE(thin.width(), 1);
    EXPECT_LE(thin.right(), 1919);
}

TEST(AuxCustomItem, AClickWithoutMovementReportsTheUnchangedRectangle)
{
    Canvas c;
    QSignalSpy released(c.aux, &AuxCustomItem::signal_auxchangeRect);
    // A zero distance still sends the press, ten moves and the release, yet a single report is
    // expected, with no rounding drift in the rectangle.
    drag(&c.view, c.aux->mapToScene(QPointF(400, 300)), QPointF(0, 0));
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released.first().at(0).toRect(), QRect(100, 100, 800, 600));
}

TEST(CustomView, ZoomStepsStopOneStepBeyondTheLimits)
{
    CustomScene scene;
    CustomView view(&scene);
    // The ratio starts at 1 and goes 3, 5, ... 99, 101. A step is taken while the ratio is still
    // within 100, so the odd sequence ends at 101 and the remaining calls change nothing.
    for (int i = 0; i < 100; ++i)
        view.zoomIn(2);
    EXPECT_DOUBLE_EQ(view.getViewScaleRatio(), 101);
    // The scale is 2.718 to the power ratio / 50, so 101 gives about 7.54.
    EXPECT_NEAR(view.getScale(), std::pow(2.718, 101 / 50.0), 1e-9);
    // From 101 down to -151 takes 126 steps of 2; the lower limit is -150 and is overstepped once
    // in the same way.
    for (int i = 0; i < 200; ++i)
        view.zoomOut(2);
    EXPECT_DOUBLE_EQ(view.getViewScaleRatio(), -151);
    QSignalSpy scaled(&view, &CustomView::signal_viewScaleChanged);
    view.zoomOut(0); // a zero step re-applies
    EXPECT_EQ(scaled.count(), 1);
    EXPECT_FALSE(view.zoomTofit(QRectF(0, 0, 0, 0)));
}

TEST(CustomView, FittingAHugeAreaIsClampedAndReportedTwice)
{
    CustomScene scene;
    scene.setSceneRect(-1000, -1000, 1e7, 1e7);
    CustomView view(&scene);
    view.resize(400, 300);
    QSignalSpy scaled(&view, &CustomView::signal_viewScaleChanged);
    // Even 400 pixels over 1e6 units is a scale of 0.0004, a ratio of about 50 * ln(0.0004) =
    // -391. Fitting clamps to exactly -150, unlike stepping, which ends at -151.
    EXPECT_TRUE(view.zoomTofit(QRectF(0, 0, 1e6, 1e6)));
    EXPECT_DOUBLE_EQ(view.getViewScaleRatio(), -150);
    EXPECT_EQ(scaled.count(), 2);
}

TEST(auxDialog, DraggingTheRectangleUpdatesTheEditorAndTheRecordAndFitsTheWholeOutput)
{
    StateModel::TeleprompterInfo r;
    r.setWindowStartX(100);
    r.setWindowStartY(100);
    r.setWindowWidth(800);
    r.setWindowHeight(600);
    auxDialog dialog({r, r}, QSize(1920, 1080), nullptr, "AUX");
    EXPECT_EQ(dialog.size(), QSize(1150, 750));
    EXPECT_EQ(dialog.tabs()->count(), 2);
    dialog.zoomfitAux();
    CustomView *view = dialog.view(0);
    const QRectF visible = view->mapToScene(view->viewport()->rect()).boundingRect();
    EXPECT_TRUE(visible.contains(QRectF(80, 80, 1920, 1080))) << "the fit covers the output where it lies";

    QSignalSpy editorX(dialog.locationEditor(), &GatherWidget::signal_OnXValueChanged);
    // Emitted by hand in place of a real drag, so only the dialog's reaction is tested.
    emit dialog.auxItem(0)->signal_auxchangeRect(QRect(300, 200, 640, 480));
    EXPECT_EQ(dialog.records().at(0).getWindowStartX(), 300);
    EXPECT_EQ(dialog.records().at(0).getWindowWidth(), 640);
    // An echo from the editor would feed the value it was just given back into the dialog as if
    // the user had typed it.
    EXPECT_EQ(editorX.count(), 0) << "the editor shows it without echoing";

    // The slot writes to the tab that is current, so the switch has to come first; record 0 must
    // keep its 300.
    dialog.tabs()->setCurrentIndex(1);
    dialog.slot_OnXValueChanged(500);
    EXPECT_EQ(dialog.records().at(1).getWindowStartX(), 500);
    EXPECT_EQ(dialog.auxItem(1)->getItermRect().left(), 500);
    EXPECT_EQ(dialog.records().at(0).getWindowStartX(), 300);
}

// Ctrl + wheel steps the ratio by 2 up to one step beyond each limit; a refused step is
// still taken by the view (the canvas does not scroll).
TEST(CustomView, CtrlWheelZoomsByStepsAndTakesTheEventAlsoAtTheLimits)
{
    CustomScene scene;
    CustomView view(&scene);
    view.resize(400, 300);
    view.show();
    const auto wheel = [&view](int delta) {
        QWheelEvent e(QPointF(200, 150), view.viewport()->mapToGlobal(QPoint(200, 150)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        // Events are created accepted, so the flag is cleared to make a true result mean that the
        // view took the event.
        e.setAccepted(false);
        QApplication::sendEvent(view.viewport(), &e);
        return e.isAccepted();
    };
    QList<double> ratios;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(wheel(120));
        ratios << view.getViewScaleRatio();
    }
    EXPECT_EQ(ratios, (QList<double>{3, 5, 7}));
    // From 7, 47 notches reach 101; the other 13 are refused.
    for (int i = 0; i < 60; ++i)
        wheel(120);
    EXPECT_DOUBLE_EQ(view.getViewScaleRatio(), 101);
    EXPECT_TRUE(wheel(120)) << "a refused step is still taken";
    EXPECT_DOUBLE_EQ(view.getViewScaleRatio(), 101);

    // A fresh view on the same scene starts at 1 again, so the ratio belongs to the view and the
    // first notch down gives -1.
    CustomView down(&scene);
    down.resize(400, 300);
    down.show();
    QWheelEvent once(QPointF(10, 10), down.viewport()->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(down.viewport(), &once);
    EXPECT_DOUBLE_EQ(down.getViewScaleRatio(), -1);
    for (int i = 0; i < 100; ++i) {
        QWheelEvent e(QPointF(10, 10), down.viewport()->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(down.viewport(), &e);
        EXPECT_TRUE(e.isAccepted());
    }
    EXPECT_DOUBLE_EQ(down.getViewScaleRatio(), -151);
}

// A right press goes through the AUX window and the output area alike: nothing takes the
// mouse and the release reports nothing. A window narrow enough for both side edges moves
// whole when dragged at them.
TEST(AuxCustomItem, ARightPressIsIgnoredAndANarrowWindowDraggedAtBothEdgesShifts)
{
    Canvas c;
    QSignalSpy released(c.aux, &AuxCustomItem::signal_auxchangeRect);
    QWidget *vp = c.view.viewport();
    const QPoint at = c.view.mapFromScene(c.aux->mapToScene(QPointF(400, 300)));
    QMouseEvent press(QEvent::MouseButtonPress, at, vp->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(vp, &press);
    // No grabber means that each item under the pointer let the press pass.
    EXPECT_EQ(c.scene.mouseGrabberItem(), nullptr);
    EXPECT_FALSE(c.aux->isSelected());
    EXPECT_FALSE(c.output->isSelected());
    QMouseEvent release(QEvent::MouseButtonRelease, at, vp->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(vp, &release);
    EXPECT_EQ(released.count(), 0);

    c.aux->setItermRect(QRect(500, 100, 15, 400));
    c.aux->changeCursor(QPoint(7, 200));
    ASSERT_EQ(c.aux->handleBits(), AuxCustomItem::Left | AuxCustomItem::Right);
    // Both side bits are set, so both edges move by the same distance: 500 becomes 600 and the
    // width stays 15. The tolerance of 4 covers the rounding to one pixel.
    drag(&c.view, c.aux->mapToScene(QPointF(7, 200)), QPointF(100, 0));
    ASSERT_EQ(released.count(), 1);
    const QRect moved = released.last().at(0).toRect();
    EXPECT_EQ(moved.width(), 15);
    EXPECT_NEAR(moved.left(), 600, 4);
    EXPECT_EQ(moved.top(), 100);
    EXPECT_EQ(moved.height(), 400);
}
