/*
 * Tests the transition effects by installing them on a red rectangle over white and sampling
 * pixels of the rendered picture, where white means the group is gone and red means it is fully
 * there. An effect begins its animation when it is installed and reports the end through
 * effectFinished, so tests either wait for that signal or use a long duration and look at the
 * start state. Setters then place a finished effect at a chosen moment, which avoids depending on
 * timing. The factory, the settings' JSON form, the item group and the window shadow with its blur
 * are checked as well.
 */
#include <windowshaoweffect.h>

#include <igraphicsitem.h>

#include <qtwait.h>
#include <gtest/gtest.h>

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int W = 480;
constexpr int H = 270;
const QColor kRed(255, 0, 0);

// A scene holding one solid red rectangle at the origin, the group a transition runs on.
struct Stage
{
    Stage()
    {
        scene.setSceneRect(0, 0, W, H);
        item = scene.addRect(0, 0, W, H, Qt::NoPen, kRed);
    }
    // Paints on white at one pixel per scene unit, so scene coordinates can be used directly as
    // pixel positions. Nothing here runs the event loop, so an animation does not advance during a
    // render.
    QImage render()
    {
        QImage image(W, H, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, W, H), QRectF(0, 0, W, H));
        return image;
    }
    QGraphicsScene scene;
    QGraphicsRectItem *item;
};

// The limits leave room for small rounding in blending, while a half-faded pixel counts as neither
// red nor white.
bool isRed(QRgb p)
{
    return qRed(p) > 240 && qGreen(p) < 15 && qBlue(p) < 15;
}
bool isWhite(QRgb p)
{
    return qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240;
}

// Installs the effect, waits for its animation to end and returns the effect.
template<typename E>
E *installAndFinish(Stage &stage, E *effect)
{
    // The spy is attached before the effect is installed, so even a signal sent during
    // installation would be counted and fail the next check.
    QSignalSpy finished(effect, &EffectBase::effectFinished);
    stage.item->setGraphicsEffect(effect);
    EXPECT_EQ(finished.count(), 0); // never inside the installation
    // The wait is skipped if the signal has already come, because QSignalSpy::wait only returns
    // true for a new one.
    EXPECT_TRUE(finished.count() == 1 || finished.wait(3000));
    return effect;
}

} // namespace

TEST(EffectFactory, EachTypeMakesItsClassAndNoneOutOfRange)
{
    // The index is the type number. Entry 0 is null because type 0 makes no effect, and the last
    // valid type is 29.
    const char *expected[30] = {nullptr, "FadeEffect", "LinearEaseEffect", "LinearEaseEffect", "LinearEaseEffect",
                                "LinearEaseEffect", "LinearEaseEffect", "LinearEaseEffect", "LinearEaseEffect",
                                "LinearEaseEffect", "SplitEaseEffect", "SplitEaseEffect", "ZoomEffect",
                                "SlideEffect", "SlideEffect", "SlideEffect", "SlideEffect", "SlideEffect",
                                "SlideEffect", "SlideEffect", "SlideEffect", "SplitEaseEffect", "SplitEaseEffect",
                                "ZoomEffect", "RectangleEaseEffect", "RectangleEaseEffect", "RatioEaseEffect",
                                "RatioEaseEffect", "DiamondEaseEffect", "DiamondEaseEffect"};
    for (int type = 0; type < 30; ++type) {
        // A new effect has no parent and is not installed on an item, so the test must delete it
        // itself.
        std::unique_ptr<EffectBase> effect(makeEffect(type, Model::ScreenswitchEffect::Linear, 100, false));
        if (!expected[type]) {
            EXPECT_EQ(effect, nullptr);
            continue;
        }
        ASSERT_NE(effect, nullptr) << type;
        // The class name comes from the meta-object, so each effect class needs its own Q_OBJECT;
        // without it the name of a base class would be reported.
        EXPECT_STREQ(effect->metaObject()->className(), expected[type]) << type;
        EXPECT_EQ(effect->parent(), nullptr);
    }
    EXPECT_EQ(makeEffect(30, Model::ScreenswitchEffect::Linear, 100, false), nullptr);
    EXPECT_EQ(makeEffect(-1, Model::ScreenswitchEffect::Linear, 100, false), nullptr);
    EXPECT_EQ((MakeEffect<0>(Model::ScreenswitchEffect::Linear, 100, false)), nullptr);
    std::unique_ptr<EffectBase> fade(MakeEffect<1>(Model::ScreenswitchEffect::Linear, 100, false));
    EXPECT_DOUBLE_EQ(static_cast<FadeEffect *>(fade.get())->level(), 0.5);
}

TEST(EffectFactory, FlyInTypesSweepFromTheirEdgeOrCorner)
{
    struct Case
    {
        int type;
        QLineF start;
    };
    // Type 3, for example, starts as the line from (0, 135) to (480, 135) and ends with both
    // points at (480, 135): the first point travels to the second, which stays put.
    for (const Case &c : {Case{2, QLineF(0, 0, W, H)}, Case{3, QLineF(0, H / 2.0, W, H / 2.0)},
                          Case{4, QLineF(0, H, W, 0)}, Case{5, QLineF(W / 2.0, H, W / 2.0, 0)},
                          Case{6, QLineF(W, H, 0, 0)}, Case{7, QLineF(W, H / 2.0, 0, H / 2.0)},
                          Case{8, QLineF(W, 0, 0, H)}, Case{9, QLineF(W / 2.0, 0, W / 2.0, H)}}) {
        Stage stage;
        // The long duration keeps the animation from finishing while the start state is read.
        auto *effect = static_cast<LinearEaseEffect *>(makeEffect(c.type, Model::ScreenswitchEffect::Linear, 10000, false));
        stage.item->setGraphicsEffect(effect);
        EXPECT_EQ(effect->getStartLine(), c.start) << c.type;
        EXPECT_EQ(effect->getEndLine(), QLineF(c.start.p2(), c.start.p2())) << c.type;
        EXPECT_EQ(effect->Line(), c.start) << c.type; // the start value is written at once
    }
}

TEST(EffectFactory, EasingFollowsTheTimeline)
{
    EXPECT_EQ(convertMode(Model::ScreenswitchEffect::TimeLine(0)), QEasingCurve::Linear);
    EXPECT_EQ(convertMode(Model::ScreenswitchEffect::TimeLine(1)), QEasingCurve::InOutCubic);
    EXPECT_EQ(convertMode(Model::ScreenswitchEffect::TimeLine(2)), QEasingCurve::OutCubic);
    EXPECT_EQ(convertMode(Model::ScreenswitchEffect::TimeLine(3)), QEasingCurve::InCubic);
    // A value outside the known timelines falls back to linear easing.
    EXPECT_EQ(convertMode(Model::ScreenswitchEffect::TimeLine(7)), QEasingCurve::Linear);
}

TEST(EffectSettings, JsonRoundTripAndMissingMembersReadAsZero)
{
    Model::ScreenswitchEffect settings;
    settings.setType(Model::ScreenswitchEffect::LeftCutIn);
    settings.setTimeLine(Model::ScreenswitchEffect::OutCubic);
    settings.setSpeed(1.5);
    const QJsonObject json = settings.serailize();
    EXPECT_EQ(json.value("type").toInt(), 14);
    EXPECT_EQ(json.value("timeline").toInt(), 2);
    EXPECT_DOUBLE_EQ(json.value("speed").toDouble(), 1.5);
    Model::ScreenswitchEffect other;
    other.unserailize(json);
    EXPECT_EQ(other.getType(), 14);
    // Reading replaces all three settings: the type 14 read just before does not survive. A member
    // of the wrong kind counts as missing, as QJsonValue::toInt gives 0 for a string.
    other.unserailize(QJsonObject{{"type", QStringLiteral("x")}});
    EXPECT_EQ(other.getType(), 0);
    EXPECT_EQ(other.getTimeLine(), 0);
    EXPECT_DOUBLE_EQ(other.getSpeed(), 0.0);
}

TEST(Effects, AFadeRunsFromOpaqueToGoneAndALevelDrivenFadeFollowsTheTBar)
{
    Stage stage;
    auto *fade = installAndFinish(stage, new FadeEffect(Model::ScreenswitchEffect::Linear, 40, false));
    EXPECT_DOUBLE_EQ(fade->level(), 0.0);
    EXPECT_TRUE(isWhite(stage.render().pixel(W / 2, H / 2)));
    fade->setEffectLevel(0.25); // not level-driven: ignored
    EXPECT_DOUBLE_EQ(fade->level(), 0.0);

    auto *tbar = new FadeEffect(Model::ScreenswitchEffect::Linear, 40, true);
    QSignalSpy finished(tbar, &EffectBase::effectFinished);
    // Installing a second effect deletes the first, so fade must not be used after this line.
    stage.item->setGraphicsEffect(tbar);
    EXPECT_DOUBLE_EQ(tbar->level(), 0.5);
    tbar->setEffectLevel(0.25);
    // A quarter of red over white leaves green at 255 * 0.75, about 191, while red stays at 255.
    const QRgb p = stage.render().pixel(W / 2, H / 2);
    EXPECT_NEAR(qRed(p), 255, 2);
    EXPECT_NEAR(qGreen(p), 191, 3);
    // Waits longer than the 40 ms duration, so an animation wrongly started in the level-driven
    // fade would have ended by now.
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return finished.count() == 0; }, 60)) << "the effect ended while held";
}

TEST(Effects, ALinearEaseSweepsASoftEdgeAcrossTheGroup)
{
    Stage stage;
    auto *effect = new LinearEaseEffect(Model::ScreenswitchEffect::Linear, 40, LinearEaseEffect::D0, false);
    stage.item->setGraphicsEffect(effect);
    // The line spans the whole width of 480: pixel 38 lies in the soft edge, and pixel 120 is past
    // its end at 20 %, which is pixel 96.
    QImage start = stage.render();
    EXPECT_TRUE(isWhite(start.pixel(0, H / 2)));    // transparent at the first point
    EXPECT_FALSE(isWhite(start.pixel(int(0.08 * W), H / 2)));
    EXPECT_FALSE(isRed(start.pixel(int(0.08 * W), H / 2))); // about 63 %
    EXPECT_TRUE(isRed(start.pixel(int(0.25 * W), H / 2)));  // opaque beyond 20 %

    QSignalSpy finished(effect, &EffectBase::effectFinished);
    ASSERT_TRUE(finished.wait(3000));
    EXPECT_TRUE(isWhite(stage.render().pixel(W - 2, H / 2))); // the line is a point: all gone

    // The line now runs from 240 to 480, so everything left of 240 is gone and the soft edge ends
    // at 240 + 48 = 288.
    effect->setLine(QLineF(W / 2.0, H / 2.0, W, H / 2.0)); // halfway
    const QImage middle = stage.render();
    EXPECT_TRUE(isWhite(middle.pixel(W / 4, H / 2)));
    EXPECT_TRUE(isRed(middle.pixel(W - 10, H / 2)));
}

TEST(Effects, ASlideShowsAGrowingPartOfThePicture)
{
    Stage stage;
    auto *slide = new SlideEffect(Model::ScreenswitchEffect::Linear, 40, SlideEffect::D0, false);
    stage.item->setGraphicsEffect(slide);
    // The visible part starts as a strip of zero width at the right edge and grows from there.
    EXPECT_EQ(slide->showRect(), QRectF(W, 0, 0, H));
    EXPECT_TRUE(isWhite(stage.render().pixel(W / 2, H / 2))); // nothing drawn at the start
    QSignalSpy finished(slide, &EffectBase::effectFinished);
    ASSERT_TRUE(finished.wait(3000));
    EXPECT_TRUE(isRed(stage.render().pixel(W - 2, H - 2)));
    slide->setDrawPt(QPointF(0, 0));
    slide->setRect(QRectF(W / 2.0, 0, W / 2.0, H)); // halfway: the right half drawn at the left
    const QImage middle = stage.render();
    EXPECT_TRUE(isRed(middle.pixel(W / 4, H / 2)));
    EXPECT_TRUE(isWhite(middle.pixel(3 * W / 4, H / 2)));

    Stage big;
    big.item->setRect(0, 0, 3840, 2160);
    auto *diagonal = new SlideEffect(Model::ScreenswitchEffect::Linear, 10000, SlideEffect::D4, false);
    big.item->setGraphicsEffect(diagonal);
    // The diagonal directions use 1920 x 1080 whatever the size of the group; here the item is
    // 3840 x 2160.
    EXPECT_EQ(diagonal->getEndRect(), QRectF(0, 0, 1920, 1080)); // a fixed frame
}

TEST(Effects, SplitHalvesOpenFromTheCentreLine)
{
    Stage stage;
    auto *split = installAndFinish(stage, new SplitEaseEffect(Model::ScreenswitchEffect::Linear, 40, SplitEaseEffect::D2, false));
    // Both lines end as points, one at the middle of the top edge and one at the middle of the
    // bottom edge.
    EXPECT_EQ(split->Line1(), QLineF(W / 2.0, 0, W / 2.0, 0));
    EXPECT_EQ(split->Line2(), QLineF(W / 2.0, H, W / 2.0, H));
    const QImage end = stage.render();
    EXPECT_TRUE(isRed(end.pixel(W / 2, 5)));
    EXPECT_TRUE(isRed(end.pixel(W / 2, H - 5)));
    // At the start both halves are opaque only right at the centre line.
    split->setLine1(split->getStartLine1());
    split->setLine2(split->getStartLine2());
    const QImage start = stage.render();
    EXPECT_TRUE(isRed(start.pixel(W / 2, H / 2 - 1)));
    EXPECT_TRUE(isWhite(start.pixel(W / 2, 5)));
    EXPECT_TRUE(isWhite(start.pixel(W / 2, H - 5)));
}

TEST(Effects, HoleEffectsCutTheGroup)
{
    {
        Stage stage;
        auto *rect = new RectangleEaseEffect(Model::ScreenswitchEffect::Linear, 40, RectangleEaseEffect::D0, false);
        stage.item->setGraphicsEffect(rect);
        const QImage start = stage.render();
        EXPECT_TRUE(isWhite(start.pixel(5, 5)));
        EXPECT_TRUE(isWhite(start.pixel(W / 2, H / 2)));
        QSignalSpy finished(rect, &EffectBase::effectFinished);
        ASSERT_TRUE(finished.wait(3000));
        const QImage end = stage.render();
        EXPECT_TRUE(isRed(end.pixel(5, 5)));
        EXPECT_TRUE(isWhite(end.pixel(W / 2, H / 2))); // only the centre pixel is missing
        EXPECT_TRUE(isRed(end.pixel(W / 2 + 2, H / 2)));
    }
    {
        Stage stage;
        auto *zoom = installAndFinish(stage, new ZoomEffect(Model::ScreenswitchEffect::Linear, 40, ZoomEffect::D0, false));
        // At the end four rectangles of a quarter each cover the whole group, so nothing is left
        // in any corner.
        EXPECT_EQ(zoom->Rect1(), QRectF(0, 0, W / 2.0, H / 2.0));
        EXPECT_EQ(zoom->Rect3(), QRectF(W / 2.0, H / 2.0, W / 2.0, H / 2.0));
        const QImage end = stage.render();
        for (QPoint p : {QPoint(5, 5), QPoint(W - 5, 5), QPoint(5, H - 5), QPoint(W - 5, H - 5)})
            EXPECT_TRUE(isWhite(end.pixel(p)));
        // Shrinking the holes to one pixel in each corner brings the middle back, which shows that
        // the rectangles alone decide what is cut.
        zoom->setRect1(QRectF(0, 0, 1, 1)), zoom->setRect2(QRectF(0, H - 1, 1, 1));
        zoom->setRect3(QRectF(W - 1, H - 1, 1, 1)), zoom->setRect4(QRectF(W - 1, 0, 1, 1));
        EXPECT_TRUE(isRed(stage.render().pixel(W / 2, H / 2)));
    }
    {
        Stage stage;
        stage.item->setRect(0, 0, W, W); // square, so the diamond's corners are easy to find
        stage.scene.setSceneRect(0, 0, W, W);
        auto *diamond = installAndFinish(stage, new DiamondEaseEffect(Model::ScreenswitchEffect::Linear, 40, DiamondEaseEffect::D1, false));
        // Stage::render is fixed at 480 x 270, so the square scene needs an image of its own.
        QImage image(W, W, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        stage.scene.render(&painter, QRectF(0, 0, W, W), QRectF(0, 0, W, W));
        painter.end();
        EXPECT_EQ(diamond->showRect().width(), W);
        EXPECT_TRUE(isWhite(image.pixel(W / 2, W / 2)));
        // From the centre at 240, pixel (3, 3) is 237 + 237 = 474 away along the two axes, more
        // than r of about 339, so it stays outside the diamond.
        EXPECT_TRUE(isRed(image.pixel(3, 3))); // r = W / sqrt 2 does not reach the corners
    }
}

TEST(Effects, ACircleGrowsFromTheCentre)
{
    Stage stage;
    auto *circle = installAndFinish(stage, new RatioEaseEffect(Model::ScreenswitchEffect::Linear, 40, RatioEaseEffect::D1, false));
    EXPECT_EQ(circle->Radial(), W);
    circle->setRadial(0);
    EXPECT_TRUE(isRed(stage.render().pixel(5, 5))); // radius 0: the group unmasked
    // With radius 100 the group is solid up to 40 from the centre and gone from 100 on; the
    // samples at 30 and 110 avoid the soft ring between.
    circle->setRadial(100);
    const QImage image = stage.render();
    EXPECT_TRUE(isRed(image.pixel(W / 2 + 30, H / 2)));   // inside 0.4 x radius
    EXPECT_TRUE(isWhite(image.pixel(W / 2 + 110, H / 2))); // beyond the radius
}

TEST(ItemGroup, ReportsItsRectangleGrownByTwentyAndKeepsItsItemList)
{
    GraphicsItemGroup group;
    group.setBoundingRect(QRectF(0, 0, 1920, 1080));
    // Only width and height grow by 20; the top-left corner stays where it was.
    EXPECT_EQ(group.boundingRect(), QRectF(0, 0, 1940, 1100));

    struct Item : Programming::IGraphicsItem
    {
        double getDefaultPriority() override { return 3.0; }
        QRectF boundingRect() const override { return QRectF(0, 0, 10, 10); }
        void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
    };
    QGraphicsScene scene;
    auto *a = new Item;
    auto *b = new Item;
    scene.addItem(a);
    scene.addItem(b);
    group.addItemToGroup(a);
    group.addItemToGroup(b);
    group.addItemToGroup(a);
    group.removeItemFromGroup(a);
    // Adding a twice keeps two entries, so the list is a, b, a; one removal drops the first of
    // them and leaves b, a.
    EXPECT_EQ(group.itemList(), (QList<Programming::IGraphicsItem *>{b, a}));
    group.removeAllFromGroup();
    EXPECT_TRUE(group.itemList().isEmpty());
    EXPECT_EQ(a->parentItem(), nullptr);
    EXPECT_EQ(b->parentItem(), nullptr);
}

TEST(Shadow, OffsetFollowsTheZoomAndTheBlurDoesNot)
{
    QGraphicsScene scene;
    scene.setSceneRect(-50, -50, 400, 300);
    auto *window = scene.addRect(0, 0, 200, 100, Qt::NoPen, QColor(90, 164, 254));
    auto *shadow = new WindowShaowEffect;
    // The origin is the offset minus the margin, 5 - 10 = -5, and each side grows by 40.
    EXPECT_EQ(shadow->boundingRectFor(QRectF(0, 0, 200, 100)), QRectF(-5, -5, 240, 140));
    shadow->setScaleRatio(50);
    EXPECT_DOUBLE_EQ(shadow->scaleRatio(), 0.5);
    // The ratio is given in percent and stored as a factor. It is set back to 100 so that the
    // checks below see the view's zoom alone.
    shadow->setScaleRatio(100);
    shadow->setEffectParentItem(window);
    window->setGraphicsEffect(shadow);

    QGraphicsView view(&scene);
    view.resize(900, 700);
    view.scale(2, 2);
    view.show();
    // The zoom is read from a view that shows the item, so the view has to be on screen before the
    // scale is checked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_DOUBLE_EQ(shadow->getItemScale(), 2.0);
    // The shadow moves by twice the offset, its blurred margin stays 10.
    EXPECT_EQ(shadow->boundingRectFor(QRectF(0, 0, 200, 100)), QRectF(0, 0, 240, 140));

    const QImage image = view.grab().toImage();
    EXPECT_EQ(shadow->zoomedOffset(), QPointF(10, 10));
    EXPECT_DOUBLE_EQ(shadow->blurRadius(), 10);
    const QPoint corner = view.mapFromScene(QPointF(200, 100));
    // Beyond the window's bottom-right corner lies the shadow, darker than the background.
    const QRgb background = image.pixel(view.mapFromScene(QPointF(-40, -40)));
    // The offset at this zoom is 10, so 6 pixels past the corner is outside the window but still
    // under its shadow.
    const QRgb under = image.pixel(corner + QPoint(6, 6));
    EXPECT_LT(qGray(under), qGray(background) - 20);
    EXPECT_EQ(QColor(image.pixel(view.mapFromScene(QPointF(100, 50)))), QColor(90, 164, 254));
}

TEST(Shadow, TheBlurSoftensAHardEdge)
{
    QImage square(40, 40, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    // The temporary painter is destroyed at the end of this statement, so drawing is finished
    // before the image is blurred.
    QPainter(&square).fillRect(10, 10, 20, 20, Qt::black);
    const QImage blurred = blurAlpha(square, 10);
    EXPECT_GT(qAlpha(blurred.pixel(20, 20)), 200);
    EXPECT_GT(qAlpha(blurred.pixel(8, 20)), 0);       // spread outside
    EXPECT_LT(qAlpha(blurred.pixel(10, 20)), 255);    // the edge is soft
    EXPECT_EQ(qAlpha(blurred.pixel(0, 0)), 0);
    // A radius of 0 leaves the image as it was.
    EXPECT_EQ(blurAlpha(square, 0).pixel(5, 5), square.pixel(5, 5));
}

// The fixed-direction helpers give what an effect of that direction would start and end
// with, whatever the effect's own direction; the plain ones are direction 0's.
TEST(Effects, FixedDirectionHelpersGiveThatDirectionsGeometry)
{
    const auto tl = Model::ScreenswitchEffect::Linear;
    Stage stage;
    // The helpers build their geometry from the group's size, so each effect is installed first;
    // the long duration keeps it from finishing meanwhile.
    auto *linear = new LinearEaseEffect(tl, 10000, LinearEaseEffect::D0, false);
    stage.item->setGraphicsEffect(linear);
    Stage other;
    auto *linear4 = new LinearEaseEffect(tl, 10000, LinearEaseEffect::D4, false);
    other.item->setGraphicsEffect(linear4);
    EXPECT_EQ(linear->_startLine<LinearEaseEffect::D4>(), linear4->getStartLine());
    EXPECT_EQ(linear->_endLine<LinearEaseEffect::D4>(), linear4->getEndLine());
    EXPECT_EQ(linear4->_startLine<LinearEaseEffect::D0>(), linear->getStartLine());

    Stage ratioStage;
    auto *ratio = new RatioEaseEffect(tl, 10000, RatioEaseEffect::D0, false);
    ratioStage.item->setGraphicsEffect(ratio);
    EXPECT_EQ(ratio->_inColor<RatioEaseEffect::D1>(), QColor(Qt::white));
    EXPECT_EQ(ratio->_outColor<RatioEaseEffect::D1>(), QColor(Qt::black));
    EXPECT_EQ(ratio->_startRadio<RatioEaseEffect::D1>(), 0);
    EXPECT_EQ(ratio->_endRadio<RatioEaseEffect::D1>(), W);
    EXPECT_EQ(ratio->_startRadio<RatioEaseEffect::D0>(), ratio->getStartRadio());

    Stage slideStage;
    auto *slide = new SlideEffect(tl, 10000, SlideEffect::D0, false);
    slideStage.item->setGraphicsEffect(slide);
    // Direction 1 starts as a strip of zero height along the bottom edge.
    EXPECT_EQ(slide->_startRect<SlideEffect::D1>(), QRectF(0, H, W, 0));
    EXPECT_EQ(slide->_endRect<SlideEffect::D4>(), QRectF(0, 0, 1920, 1080));
    EXPECT_EQ(slide->_startPt<SlideEffect::D6>(), QPointF(1920, 1080));
    EXPECT_EQ(slide->_endPt<SlideEffect::D2>(), QPointF(0, 0));

    Stage splitStage;
    auto *split = new SplitEaseEffect(tl, 10000, SplitEaseEffect::D0, false);
    splitStage.item->setGraphicsEffect(split);
    // Direction 1 takes its halves from the horizontal split and direction 0 from the vertical
    // one, although this effect itself was made for direction 0.
    EXPECT_EQ(split->_Rect1<SplitEaseEffect::D1>(), split->splitRectHori().first);
    EXPECT_EQ(split->_Rect2<SplitEaseEffect::D0>(), split->splitRectVert().second);
    EXPECT_EQ(split->_startLine1<SplitEaseEffect::D3>(), QLineF(W / 2.0, H / 2.0, 0, H / 2.0));
    EXPECT_EQ(split->_endLine2<SplitEaseEffect::D3>(), QLineF(W, H / 2.0, W, H / 2.0));

    Stage zoomStage;
    auto *zoom = new ZoomEffect(tl, 10000, ZoomEffect::D1, false);
    zoomStage.item->setGraphicsEffect(zoom);
    // Directions 0 and 1 are each other's reverse, so an effect of direction 1 can check the plain
    // helpers against its own opposite ends.
    EXPECT_EQ(zoom->_startRect1(), zoom->getEndRect1()) << "direction 0 starts where direction 1 ends";
    EXPECT_EQ(zoom->_endRect3(), zoom->getStartRect3());
}
