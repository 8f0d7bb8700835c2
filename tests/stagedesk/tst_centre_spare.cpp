// The unused components of the centre panel: the copy-scene frame and the spare items.
#include <saveaspresetdata.h>
#include <sparecomponents.h>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <toolbuttonex.h>

namespace {

// Drives the copy-scene frame and the two spare items directly, without the centre panel around
// them, and reads back what they emit, store and paint. For the frame, the current preset is given
// first and the scene list after it, because building the list is what disables the current
// preset's box. The button item receives hand-made scene events, and its state and click count are
// compared after them. The painting checks render into an in-memory image and read single pixels,
// so they depend on exact sizes and on how edges are rounded.
TEST(CopySceneFrame, EmitsThePositionsOfThePickedBoxesAndWarnsAboutPresetsWithData)
{
    SaveAsPresetData frame;
    EXPECT_EQ(frame.size(), QSize(570, 526));
    EXPECT_EQ(frame.cancelButton()->geometry().x(), 300);
    EXPECT_EQ(frame.applyButton()->geometry().x(), 390);
    EXPECT_EQ(frame.okButton()->geometry().x(), 480);
    frame.setCurrentInfo({3, QStringLiteral("Preset4"), true});
    frame.setSceneList({{3, QStringLiteral("Preset4"), true}, {5, QStringLiteral("Preset6"), true},
                        {8, QStringLiteral("Preset9"), false}});
    ASSERT_EQ(frame.boxes().size(), 3);
    EXPECT_FALSE(frame.boxes().at(0)->isEnabled()) << "the current preset cannot be picked";
    EXPECT_EQ(frame.form()->label_SceneName->text(), QStringLiteral("Preset4"));
    QSignalSpy picked(&frame, &SaveAsPresetData::signal_applyDataToScene);
    // The third entry has no data, so ticking it leaves the tip hidden; the second entry has data
    // and brings the tip up two lines further down.
    frame.boxes().at(2)->click();
    EXPECT_TRUE(frame.form()->label_SceneListTip->isHidden());
    frame.boxes().at(1)->click();
    EXPECT_FALSE(frame.form()->label_SceneListTip->isHidden());
    frame.applyButton()->click();
    ASSERT_EQ(picked.count(), 1);
    // The signal carries positions in the list, 1 and 2, and not the preset numbers 5 and 8. They
    // come in list order, although box 2 was clicked before box 1.
    EXPECT_EQ(picked.at(0).at(0).value<QList<qint32>>(), (QList<qint32>{1, 2}));
    frame.cancelButton()->click();
    EXPECT_EQ(picked.count(), 1);
    // With no boxes at all, OK still emits once, carrying an empty list, so a receiver must cope
    // with an empty selection.
    frame.setSceneList({});
    frame.okButton()->click();
    ASSERT_EQ(picked.count(), 2);
    EXPECT_TRUE(picked.at(1).at(0).value<QList<qint32>>().isEmpty());
}

TEST(SpareComponents, TheRectangleFrameKeepsOrCutsItsRectanglesAtTheLine)
{
    IWidget widget;
    QColor colour(Qt::red);
    QVector<QRectF> rects{QRectF(0, 0, 20, 5), QRectF(3, 0, 20, 30)};
    // A line at 0 cuts nothing: the list is stored as given.
    widget.updateUiColor(colour, rects, 0);
    EXPECT_EQ(widget.rects(), rects);
    // With the line at 10, the first rectangle (y 0 to 5) lies wholly above it and is dropped. The
    // second (y 0 to 30) loses 10 of its height and is kept with its top at 0 and a height of 20.
    widget.updateUiColor(colour, rects, 10);
    EXPECT_EQ(widget.rects(), (QVector<QRectF>{QRectF(3, 0, 20, 20)}));
    widget.resize(40, 40);
    // This image is never filled, so the grey read back has to come from the render of a widget
    // that was given no rectangles.
    QImage empty(40, 40, QImage::Format_ARGB32);
    IWidget grey;
    grey.resize(40, 40);
    grey.render(&empty);
    EXPECT_EQ(QColor(empty.pixel(20, 20)), QColor(Qt::gray));
    QImage painted(40, 40, QImage::Format_ARGB32);
    painted.fill(Qt::white);
    widget.render(&painted);
    // The kept rectangle covers x 3 to 23 and y 0 to 20: the point 10, 10 is inside, while 1, 25
    // misses it in both directions.
    EXPECT_EQ(QColor(painted.pixel(10, 10)), QColor(Qt::red));
    EXPECT_NE(QColor(painted.pixel(1, 25)), QColor(Qt::red)) << "outside the kept rectangle";
}

TEST(SpareComponents, TheSceneButtonClicksOnEveryLeftReleaseAfterAPress)
{
    QGraphicsScene scene;
    // The scene owns the item once it is added and deletes it at the end of the test, so there is
    // no delete here.
    auto *button = new GraphicsButtonItem;
    scene.addItem(button);
    button->setWidth(40);
    button->setHeight(20);
    EXPECT_EQ(button->boundingRect(), QRectF(0, 0, 40, 20));
    QSignalSpy clicked(button, &GraphicsButtonItem::clicked);
    // The event goes straight to the item through the scene, without a view. No hover enter is
    // ever sent, which is why the state after the release is Normal and not Hover.
    auto send = [&](QEvent::Type type, Qt::MouseButton b) {
        QGraphicsSceneMouseEvent e(type);
        e.setButton(b);
        e.setScenePos(QPointF(5, 5));
        scene.sendEvent(button, &e);
    };
    send(QEvent::GraphicsSceneMousePress, Qt::RightButton);
    send(QEvent::GraphicsSceneMouseRelease, Qt::RightButton);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(button->state(), GraphicsButtonItem::Normal);
    send(QEvent::GraphicsSceneMousePress, Qt::LeftButton);
    EXPECT_EQ(button->state(), GraphicsButtonItem::Pressed);
    send(QEvent::GraphicsSceneMouseRelease, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(button->state(), GraphicsButtonItem::Normal) << "released away from a hover";
}

} // namespace

#include <QTest>

namespace {

// The operator ticks and unticks boxes with the mouse: the tip follows the ticked boxes
// of presets with data; OK reports once and closes; a later current preset waits for
// the next list before its box is disabled.
TEST(CopySceneFrame, TheTipFollowsTheTickedPresetsWithDataAndOkClosesTheFrame)
{
    SaveAsPresetData frame;
    frame.setCurrentInfo({0, QStringLiteral("Preset1"), false});
    frame.setSceneList({{0, QStringLiteral("Preset1"), false},
                        {1, QStringLiteral("Preset2"), true},
                        {2, QStringLiteral("Preset3"), true},
                        {3, QStringLiteral("Preset4"), false}});
    frame.show();
    // The tip is checked with isVisible, which is false for a child of a window that is not shown,
    // so the frame has to be on screen before the steps run.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QLabel *tip = frame.form()->label_SceneListTip;
    auto tick = [&](int i) {
        QCheckBox *box = frame.boxes().at(i);
        // The click lands 8 pixels from the left edge, because a check box takes clicks on its
        // indicator and text, and the middle of a wide box may lie beyond both.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
    };
    struct Step
    {
        int box;
        bool tipShown;
    };
    // Boxes 1 and 2 stand for presets with data. After the fourth step box 1 is off again but box
    // 2 is still ticked, so the tip stays; it goes with the fifth step, when the last ticked box
    // with data is cleared.
    const Step steps[] = {{3, false}, {1, true}, {2, true}, {1, true}, {2, false}, {3, false}};
    for (const Step &s : steps) {
        const bool was = frame.boxes().at(s.box)->isChecked();
        tick(s.box);
        ASSERT_NE(frame.boxes().at(s.box)->isChecked(), was) << "box " << s.box;
        EXPECT_EQ(tip->isVisible(), s.tipShown) << "after box " << s.box;
    }
    tick(0);
    EXPECT_FALSE(frame.boxes().at(0)->isChecked()) << "the current preset cannot be ticked";

    frame.setCurrentInfo({2, QStringLiteral("Preset3"), true});
    EXPECT_EQ(frame.form()->label_SceneName->text(), QStringLiteral("Preset3"));
    EXPECT_FALSE(frame.boxes().at(0)->isEnabled());
    EXPECT_TRUE(frame.boxes().at(2)->isEnabled()) << "until the next list";
    // Preset number 2 now sits at position 1, and that box is the one disabled: the current preset
    // is found by its entry, not by its position.
    frame.setSceneList({{0, QStringLiteral("Preset1"), false}, {2, QStringLiteral("Preset3"), true}});
    EXPECT_TRUE(frame.boxes().at(0)->isEnabled());
    EXPECT_FALSE(frame.boxes().at(1)->isEnabled());

    QSignalSpy picked(&frame, &SaveAsPresetData::signal_applyDataToScene);
    tick(0);
    QTest::mouseClick(frame.okButton(), Qt::LeftButton);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).value<QList<qint32>>(), QList<qint32>{0});
    EXPECT_FALSE(frame.isVisible());
}

// The scene button through its whole event table, and what each look paints.
TEST(SpareComponents, TheSceneButtonFollowsHoverAndPressAndPaintsItsLook)
{
    QGraphicsScene scene;
    auto *button = new GraphicsButtonItem;
    scene.addItem(button);
    button->setWidth(20);
    button->setHeight(20);
    QSignalSpy clicked(button, &GraphicsButtonItem::clicked);
    auto mouse = [&](QEvent::Type type) {
        QGraphicsSceneMouseEvent e(type);
        e.setButton(Qt::LeftButton);
        scene.sendEvent(button, &e);
    };
    // No view shows this scene, so nothing produces hover events by itself and the test has to
    // send them.
    auto hover = [&](QEvent::Type type) {
        QGraphicsSceneHoverEvent e(type);
        scene.sendEvent(button, &e);
    };
    struct Step
    {
        const char *what;
        std::function<void()> event;
        GraphicsButtonItem::State state;
        int clicks;
    };
    // The rows form one sequence, each starting from the state the row before it left, so their
    // order matters. Hover changes during a press do not show in the state but decide where the
    // release leads: Normal after a leave, Hover after an enter. Both of those releases count as
    // clicks; the one without a press does not.
    const Step steps[] = {
        {"hover enter", [&] { hover(QEvent::GraphicsSceneHoverEnter); }, GraphicsButtonItem::Hover, 0},
        {"press", [&] { mouse(QEvent::GraphicsSceneMousePress); }, GraphicsButtonItem::Pressed, 0},
        {"leave while pressed", [&] { hover(QEvent::GraphicsSceneHoverLeave); }, GraphicsButtonItem::Pressed, 0},
        {"release away", [&] { mouse(QEvent::GraphicsSceneMouseRelease); }, GraphicsButtonItem::Normal, 1},
        {"release without press", [&] { mouse(QEvent::GraphicsSceneMouseRelease); }, GraphicsButtonItem::Normal, 1},
        {"press outside hover", [&] { mouse(QEvent::GraphicsSceneMousePress); }, GraphicsButtonItem::Pressed, 1},
        {"enter while pressed", [&] { hover(QEvent::GraphicsSceneHoverEnter); }, GraphicsButtonItem::Pressed, 1},
        {"release over it", [&] { mouse(QEvent::GraphicsSceneMouseRelease); }, GraphicsButtonItem::Hover, 2},
        {"leave", [&] { hover(QEvent::GraphicsSceneHoverLeave); }, GraphicsButtonItem::Normal, 2},
    };
    for (const Step &s : steps) {
        s.event();
        EXPECT_EQ(button->state(), s.state) << s.what;
        EXPECT_EQ(clicked.count(), s.clicks) << s.what;
    }

    // Without a picture, hover and pressed show their fill, normal shows nothing; a
    // button of no size paints nothing in any look.
    auto centre = [&](GraphicsButtonItem::State state) {
        // Sets the look directly, so the painting is checked apart from the event handling above.
        button->setPixmap(state);
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        button->paint(&painter, &option, nullptr);
        painter.end();
        return QColor(image.pixel(10, 10));
    };
    EXPECT_EQ(centre(GraphicsButtonItem::Hover), QColor(80, 80, 80));
    EXPECT_EQ(centre(GraphicsButtonItem::Pressed), QColor(55, 55, 55));
    EXPECT_EQ(centre(GraphicsButtonItem::Normal), QColor(Qt::white));
    // Pressed is used here because it gave 55, 55, 55 at full size; white now shows that the zero
    // size is what stops the fill.
    button->setWidth(0);
    button->setHeight(0);
    EXPECT_EQ(centre(GraphicsButtonItem::Pressed), QColor(Qt::white));
}

TEST(SpareComponents, RectanglesWhollyOutsideTheFramePaintNothing)
{
    IWidget widget;
    widget.resize(40, 40);
    QColor colour(Qt::red);
    // The first rectangle starts at 50, past the right and bottom edges at 40; the second runs
    // from x -30 to -10 and ends before the left edge.
    QVector<QRectF> rects{QRectF(50, 50, 10, 10), QRectF(-30, 0, 20, 40)};
    widget.updateUiColor(colour, rects, 0);
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    for (const QPoint &p : {QPoint(0, 0), QPoint(20, 20), QPoint(39, 39)})
        EXPECT_NE(QColor(image.pixel(p)), QColor(Qt::red)) << p.x() << "," << p.y();
    EXPECT_NE(QColor(image.pixel(20, 20)), QColor(Qt::gray)) << "a list that is not empty is no grey frame";
}

// Each edge rounds half away from zero: a rectangle at x -2.5, 5.5 wide covers -3 to 2,
// so its visible part ends at column 2 (half up would end at 3).
TEST(SpareComponents, RectangleEdgesRoundHalvesAwayFromZero)
{
    IWidget widget;
    widget.resize(40, 40);
    QColor colour(Qt::red);
    // In the second rectangle, position and size round separately: 20.5 becomes 21 and 2.5 becomes
    // 3, so it covers 21 to 23. Rounding the far edge instead, 20.5 + 2.5 = 23, would end it at
    // 22, and the check at 23, 23 would fail.
    QVector<QRectF> rects{QRectF(-2.5, -2.5, 5.5, 5.5), QRectF(20.5, 20.5, 2.5, 2.5)};
    widget.updateUiColor(colour, rects, 0);
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(Qt::red));
    // Row 1 is inside the first rectangle, so this pixel tests the column alone; the next check
    // swaps the two for the row.
    EXPECT_NE(QColor(image.pixel(3, 1)), QColor(Qt::red)) << "x -2.5 is -3";
    EXPECT_NE(QColor(image.pixel(1, 3)), QColor(Qt::red)) << "y -2.5 is -3";
    EXPECT_NE(QColor(image.pixel(20, 21)), QColor(Qt::red)) << "20.5 is 21";
    EXPECT_EQ(QColor(image.pixel(21, 21)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(23, 23)), QColor(Qt::red)) << "2.5 wide is 3";
    EXPECT_NE(QColor(image.pixel(24, 24)), QColor(Qt::red));
}

} // namespace
