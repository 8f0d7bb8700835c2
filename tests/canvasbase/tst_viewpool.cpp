// The canvas view's zoom, the helper button and the item id pool.
#include "canvasfixture.h"

#include <igraphicsbutton.h>
#include <igraphicsview.h>
#include <itemindexmanager.h>

#include <QSignalSpy>
#include <QWheelEvent>
#include <QtMath>

using namespace CanvasTest;

namespace {
// Sends a wheel event with Ctrl held to the viewport, where real ones arrive. Without an angle the
// wheel turns vertically by delta; with one, delta is ignored.
void ctrlWheel(IGraphicsView &view, int delta, QPoint angle = QPoint())
{
    if (angle.isNull())
        angle = QPoint(0, delta);
    QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), angle, Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view.viewport(), &event);
}
} // namespace

TEST(CanvasView, ZoomLevelsAndTheirBounds)
{
    Scene scene;
    scene.setSize(1920, 1080);
    IGraphicsView view(&scene);
    // Level 1 starts with an identity transform, not with 2.718^(1/50), about 1.02; scale and
    // level follow the formula only once a level has been applied.
    EXPECT_DOUBLE_EQ(view.getViewScaleRatio(), 1.0);
    EXPECT_DOUBLE_EQ(view.getScale(), 1.0);
    EXPECT_TRUE(view.transform().isIdentity());
    EXPECT_EQ(view.viewportUpdateMode(), QGraphicsView::SmartViewportUpdate);

    QSignalSpy scaled(&view, &IGraphicsView::signal_viewScaleChanged);
    view.zoomIn(98);
    EXPECT_DOUBLE_EQ(view.getViewScaleRatio(), 99);
    // A wheel notch is two levels. The bound is tested on the level before the step, so 99 still
    // moves, to 101, and the next notch is refused without a signal.
    ctrlWheel(view, 120);
    EXPECT_DOUBLE_EQ(view.getViewScaleRatio(), 101);
    ctrlWheel(view, 120);
    EXPECT_DOUBLE_EQ(view.getViewScaleRatio(), 101);
    EXPECT_EQ(scaled.count(), 2);
    EXPECT_DOUBLE_EQ(view.getScale(), qPow(2.718, 101 / 50.0));
    EXPECT_DOUBLE_EQ(view.transform().m11(), view.getScale());

    view.zoomIn(19);
    EXPECT_DOUBLE_EQ(view.getViewScaleRatio(), 101) << "above 100 a step is refused";
    view.zoomIn(0);
    // Two signals came before; the refused step of 19 added none, so the third is the zero step's.
    EXPECT_EQ(scaled.count(), 3) << "a zero step re-applies the level";
    // The lower bound also looks at the old level only: 101 - 252 lands on -151 in one step, and
    // from there both the wheel and zoomOut are refused.
    view.zoomOut(252);
    EXPECT_DOUBLE_EQ(view.getViewScaleRatio(), -151);
    ctrlWheel(view, -120);
    EXPECT_DOUBLE_EQ(view.getViewScaleRatio(), -151);
    view.zoomOut(1);
    EXPECT_DOUBLE_EQ(view.getViewScaleRatio(), -151);
}

// A wheel turned sideways (or reported so while Ctrl is held) zooms by its dominant axis.
TEST(CanvasView, CtrlWheelZoomsByTheDominantAxis)
{
    Scene scene;
    scene.setSize(1920, 1080);
    IGraphicsView view(&scene);
    ctrlWheel(view, 0, QPoint(120, 0));
    EXPECT_DOUBLE_EQ(view.getViewScaleRatio(), 3);
    ctrlWheel(view, 0, QPoint(-120, 10));
    EXPECT_DOUBLE_EQ(view.getViewScaleRatio(), 1);
    // The small positive x must not decide the direction: y is larger in size and negative, so the
    // level drops from 1 to -1.
    ctrlWheel(view, 0, QPoint(5, -120));
    EXPECT_DOUBLE_EQ(view.getViewScaleRatio(), -1);
}

TEST(CanvasView, FittingARectangleWithItsMargin)
{
    Scene scene;
    scene.setSize(1920, 1080);
    IGraphicsView view(&scene);
    view.resize(400, 300);
    QSignalSpy scaled(&view, &IGraphicsView::signal_viewScaleChanged);
    EXPECT_FALSE(view.zoomTofit(QRectF(5, 5, 0, 0)));
    EXPECT_EQ(scaled.count(), 0);

    // A 0 x 100 rectangle is fitted as 30 x 130, as a plain view fits that rectangle.
    QGraphicsView reference(&scene);
    // The fit depends on the viewport size, so the plain view needs the same size for the scales
    // to be comparable.
    reference.resize(400, 300);
    reference.fitInView(QRectF(100, 100, 30, 130), Qt::KeepAspectRatio);
    ASSERT_TRUE(view.zoomTofit(QRectF(100, 100, 0, 100)));
    EXPECT_DOUBLE_EQ(view.getScale(), reference.transform().m11());
    // A fit finds the scale first and derives the level from it with the natural logarithm, while
    // steps go from level to scale with base 2.718.
    EXPECT_NEAR(view.getViewScaleRatio(), 50 * qLn(view.getScale()), 1e-9);
    EXPECT_EQ(scaled.count(), 1);

    // A tiny rectangle would need a level above 100: clamped, announced twice.
    scaled.clear();
    ASSERT_TRUE(view.zoomTofit(QRectF(0, 0, 0.5, 0)));
    // A fit stops at exactly 100, a scale of about 7.39, whereas a step may overshoot to 101.
    EXPECT_DOUBLE_EQ(view.getViewScaleRatio(), 100);
    EXPECT_DOUBLE_EQ(view.getScale(), qPow(2.718, 2));
    EXPECT_EQ(scaled.count(), 2);
}

TEST(CanvasHelpers, AButtonReleasedOffItStillCountsAsAClick)
{
    QGraphicsScene scene;
    auto *button = new IGraphicsButton();
    button->setText(QStringLiteral("Go"), QFont(), Qt::black);
    button->setStyle(IGraphicsButton::StyleText);
    scene.addItem(button);
    // The item needs an area for the press at (2, 2) to hit it; the assertion below rules out an
    // empty one.
    button->resize(button->boundingRect().size());
    ASSERT_FALSE(button->boundingRect().isEmpty());
    QSignalSpy clicked(button, &IGraphicsButton::clicked);
    mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(2, 2));
    // The scene delivers the release to the item that grabbed the mouse on the press, however far
    // away the pointer is by then.
    mouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(500, 500));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(button->getClickCount(), 1);

    button->setIcon(QPixmap(8, 8));
    button->setStyle(IGraphicsButton::StyleText);
    EXPECT_TRUE(button->isShowIcon()) << "the same style changes nothing";
}

TEST(ItemIdPool, IdsBelowTheCountThenNone)
{
    ItemIndexManager pool;
    EXPECT_EQ(pool.getItemIndex(), ItemIndexManager::kNoIndex) << "no pool yet";
    pool.initItemIndexPool(6, 2.5);
    // A second init while a pool exists is ignored: count and tag keep the first call's values.
    pool.initItemIndexPool(16, 7);
    EXPECT_EQ(pool.getCount(), 6);
    EXPECT_DOUBLE_EQ(pool.getTag(), 2.5);
    EXPECT_EQ(pool.getLength(), 1);
    for (int id = 0; id < 6; ++id)
        EXPECT_EQ(pool.getItemIndex(), id);
    EXPECT_EQ(pool.getItemIndex(), ItemIndexManager::kNoIndex);

    pool.releaseItemIndex(3);
    // All six ids were taken, so the released 3 is the only one that can come back.
    EXPECT_EQ(pool.getItemIndex(), 3);
    // Ids outside the pool are ignored instead of writing past it.
    pool.releaseItemIndex(-1);
    // Id 6 is the first one past the end, though its bit would still fit in the pool's single
    // byte; the count is the limit, not the byte length.
    pool.releaseItemIndex(6);
    pool.holdItemIndex(1000);
    EXPECT_EQ(pool.getItemIndex(), ItemIndexManager::kNoIndex);

    pool.clearItemIndex();
    EXPECT_EQ(pool.getItemIndex(), 0);
    // Holding an id by hand takes it out of circulation, so after 0 the pool skips 1 and hands out
    // 2.
    pool.holdItemIndex(1);
    EXPECT_EQ(pool.getItemIndex(), 2);

    pool.uninitItemIndexPool();
    EXPECT_EQ(pool.getLength(), 0);
    EXPECT_EQ(pool.getItemIndex(), ItemIndexManager::kNoIndex);
    // With no pool there is nothing to mark: 0 is still free once the pool has been created again,
    // which needs no new size.
    pool.holdItemIndex(0);
    pool.createItemIndexPool();
    EXPECT_EQ(pool.getLength(), 1);
    EXPECT_EQ(pool.getItemIndex(), 0);
    pool.freeItemIndexPool();
    EXPECT_EQ(pool.getLength(), 0);
}

TEST(ItemIdPool, SixteenIdsSpanThreeBytes)
{
    ItemIndexManager pool;
    pool.initItemIndexPool(16, 0);
    // The length agrees with count / 8 + 1: 6 ids give 1 byte and 16 give 3, not 2. The spare byte
    // adds no ids, as the seventeenth request shows.
    EXPECT_EQ(pool.getLength(), 3);
    for (int id = 0; id < 16; ++id)
        pool.getItemIndex();
    EXPECT_EQ(pool.getItemIndex(), ItemIndexManager::kNoIndex);
}
