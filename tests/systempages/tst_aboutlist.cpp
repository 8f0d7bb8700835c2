/*
 * Checks the about-us list with its rows, and the picture view with its fitting, zooming and
 * dragging. The list tests count one deletion signal across a whole sequence of steps, so their
 * expected counts build on one another. The picture tests paint the view with grab() before they
 * read the picture's rectangle, and send wheel and mouse events straight to it.
 */
#include "aboutuslistwidget.h"
#include "imagewidget.h"

#include "qtwait.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Reads the names from the row widgets, top to bottom, so it shows what is left after a deletion
// and in which order.
QStringList names(const AboutUsListWidget &list)
{
    QStringList out;
    for (int i = 0; i < list.getList()->count(); ++i)
        out << list.row(i)->getItemName();
    return out;
}

} // namespace

TEST(AboutUsList, HoldsSevenEntriesAndDeletesTheOneClicked)
{
    AboutUsListWidget list;
    QSignalSpy deleted(&list, &AboutUsListWidget::signal_deleteItem);
    // The eighth entry is dropped without a signal, which leaves seven.
    for (int i = 1; i <= 8; ++i)
        list.addItem(QStringLiteral("n%1").arg(i), QStringLiteral("d%1").arg(i));
    EXPECT_EQ(list.getList()->count(), 7);
    EXPECT_EQ(deleted.count(), 0);
    EXPECT_EQ(list.getList()->item(0)->sizeHint(), QSize(733, 30));

    list.clearList();
    // Clearing seven rows reports once, not once per row.
    EXPECT_EQ(deleted.count(), 1);
    for (int i = 1; i <= 5; ++i)
        list.addItem(QStringLiteral("n%1").arg(i), QString());
    // Row 2 counts from zero, so this is n3. The QPointer turns null when the widget is destroyed,
    // which makes the later deletion visible.
    QPointer<aboutUsListItem> third = list.row(2);
    third->deleteButton()->click();
    EXPECT_EQ(names(list), QStringList({"n1", "n2", "n4", "n5"}));
    EXPECT_EQ(deleted.count(), 2);
    // The row widget goes once its click has returned.
    EXPECT_FALSE(third.isNull());
    EXPECT_TRUE(LumeoTest::waitUntil(
        [&] {
            // Outside a running event loop an ordinary pass over the posted events can leave
            // deferred deletions waiting; asking for this event type delivers them.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return third.isNull();
        },
        5000));

    // The second call finds an empty list and reports all the same, so the count goes from 2 to 4.
    list.clearList();
    list.clearList();
    EXPECT_EQ(list.getList()->count(), 0);
    EXPECT_EQ(deleted.count(), 4);
}

TEST(AboutUsList, RowsTrimTheirTextsAndCapTheName)
{
    aboutUsListItem row;
    row.setItemName(QStringLiteral("  Lumeo  "));
    row.setItemDescrib(QStringLiteral(" a wall "));
    EXPECT_EQ(row.getItemName(), QStringLiteral("Lumeo"));
    EXPECT_EQ(row.getItemDescrib(), QStringLiteral("a wall"));
    row.nameEdit()->clear();
    // Thirteen letters are typed and the last one, m, is dropped: a name holds twelve. The field
    // is cleared first, as text already in it would use up part of that limit.
    QTest::keyClicks(row.nameEdit(), QStringLiteral("abcdefghijklm"));
    EXPECT_EQ(row.nameEdit()->text(), QStringLiteral("abcdefghijkl"));
    QSignalSpy clicked(&row, &aboutUsListItem::signals_deleClicked);
    row.deleteButton()->click();
    EXPECT_EQ(clicked.count(), 1);
}

TEST(ImageWidget, FitsThePictureAndStepsTheZoomToItsLimits)
{
    // A picture that fits keeps its size and is centred: 320 x 240 leaves (400 - 320) / 2 = 40 and
    // (300 - 240) / 2 = 30. A larger one is shrunk in proportion: 800 x 300 is halved to 400 x 150
    // and sits 75 down, and 300 x 600 is halved to 150 x 300 and sits 125 in.
    struct Case {
        QSize picture;
        QRect rect; // at zoom 1 in a 400 x 300 view
    } cases[] = {
        {{320, 240}, {40, 30, 320, 240}},
        {{800, 300}, {0, 75, 400, 150}},
        {{300, 600}, {125, 0, 150, 300}},
    };
    ImageWidget view;
    view.resize(400, 300);
    EXPECT_EQ(view.getImageRec(), QRect());
    view.show();
    for (const Case &c : cases) {
        QImage picture(c.picture, QImage::Format_RGB32);
        picture.fill(Qt::red);
        view.showDevCustomImage(picture);
        // grab() paints the view at once, without waiting for the event loop, so the rectangle
        // read next belongs to this picture.
        view.grab();
        EXPECT_EQ(view.getImageRec(), c.rect) << c.picture.width();
    }

    // The wheel steps by 0.05 from 1.0: up until the factor first reaches 8.0 (8.05 after
    // 141 steps), down to about nothing after 20 steps, where the next step starts at 0.05.
    const auto wheel = [&view](int delta) {
        QWheelEvent event(QPointF(10, 10), view.mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view, &event);
    };
    // On paper 140 steps up make 8.0, yet the 141st still counts and gives 8.05; one more changes
    // nothing. Going down, 20 steps reach zero, and one more sets 0.05 without a signal.
    const struct {
        int delta;
        int steps;
        double zoomAfter;
        int signalsAfter;
        double zoomAfterOneMore;
    } strokes[] = {
        {120, 141, 8.05, 141, 8.05},
        {-120, 20, 0.0, 20, 0.05},
    };
    for (const auto &stroke : strokes) {
        SCOPED_TRACE(stroke.delta);
        // Brings the zoom back to 1.0, from which both rows count; without it the second row would
        // start at 8.05. It comes before the spy so that the reset is not counted.
        view.OnPresetImage();
        QSignalSpy changed(&view, &ImageWidget::signal_imageChanged);
        for (int i = 0; i < stroke.steps; ++i)
            wheel(stroke.delta);
        // 0.05 has no exact binary form, so the sum of many steps is compared with a small
        // tolerance.
        EXPECT_NEAR(view.getZoom(), stroke.zoomAfter, 1e-9);
        EXPECT_EQ(changed.count(), stroke.signalsAfter);
        view.grab();
        if (stroke.zoomAfter == 0.0) {
            EXPECT_EQ(view.getImageRec().width(), 0) << "the picture has vanished";
        }
        wheel(stroke.delta);
        EXPECT_NEAR(view.getZoom(), stroke.zoomAfterOneMore, 1e-9);
        EXPECT_EQ(changed.count(), stroke.signalsAfter) << "a step at the limit reports nothing";
    }

    // Dragging moves the picture by exactly the mouse movement.
    view.OnPresetImage();
    view.grab();
    const QRect before = view.getImageRec();
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    // From (100, 100) to (130, 90) is 30 to the right and 10 up, hence translated(30, -10). The
    // event carries the left button as held, which makes it a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(130, 90), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &move);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(130, 90));
    view.grab();
    EXPECT_EQ(view.getImageRec(), before.translated(30, -10));
}

TEST(ImageWidget, FileModeReadsTheFileAndDeviceModeDoesNot)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("boot.png");
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(path));
    ImageWidget view;
    view.resize(400, 300);
    view.show();
    view.setImage(path);
    view.grab();
    EXPECT_EQ(view.getImageRec(), QRect(40, 30, 320, 240));
    QImage small(100, 50, QImage::Format_RGB32);
    small.fill(Qt::green);
    // The file path set before must not win: the 100 x 50 picture is shown unscaled at (400 - 100)
    // / 2 = 150 and (300 - 50) / 2 = 125.
    view.showDevCustomImage(small);
    view.grab();
    EXPECT_EQ(view.getImageRec(), QRect(150, 125, 100, 50));
    // A file that cannot be read leaves a rectangle of no width, not the picture shown before.
    view.setImage(dir.filePath("missing.png"));
    view.grab();
    EXPECT_EQ(view.getImageRec().width(), 0);
}
