/*
 * Checks the scene timetable dialog and the draggable display item. A map of presets becomes rows
 * with a check box and a time; confirming compares the ticked, enabled rows and either shows a
 * message or emits one table that holds preset numbers instead of row positions. The rows must be
 * built with initSceneTimeTable before anything is ticked. The item is tested separately, by
 * dragging it through a real graphics view and reading its position and its signal.
 */
#include "systemtestsupport.h"

#include "checkboxex.h"
#include "playscene.h"

#include <netparamter.h>
#include <scenesnamedata.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

using LumeoTest::ModalAction;
using LumeoTest::ModalAnswer;
using StateModel::DeviceScenesData;
using StateModel::PlayTimeOfScenes;
using StateModel::TimeTableOfScenes;
using SystemTest::shown;

namespace {

// Presets keyed by their own numbers, as the device reports them (not always 0..n-1).
QMap<int, DeviceScenesData> presets(QList<int> numbers, QList<bool> available, QStringList names = {})
{
    QMap<int, DeviceScenesData> map;
    // The numbers decide how many presets there are: a missing flag counts as available, a missing
    // name is empty.
    for (int i = 0; i < numbers.size(); ++i) {
        DeviceScenesData p;
        p.setScenesNo(numbers[i]);
        p.setIsAvailable(available.value(i, true));
        p.getRenameScenes().setRename(names.value(i));
        // QMap iterates in ascending key order, so the dialog's rows follow the preset numbers: 1,
        // 4, 7, 9 become rows 0 to 3.
        map.insert(numbers[i], p);
    }
    return map;
}

// A list instead of a single table, so that no emission, one and several can be told apart.
struct Emitted {
    QList<TimeTableOfScenes> tables;
};

// The connection keeps a reference to out, which must therefore still exist whenever the dialog
// confirms.
void watch(PlayScene &dialog, Emitted &out)
{
    QObject::connect(&dialog, &PlayScene::signal_completeScenesTime,
                     [&out](const TimeTableOfScenes &t) { out.tables.append(t); });
}

// Takes the row position, not the preset number. setChecked and setTime also work on a disabled
// row, which lets a test tick an unavailable one.
void check(PlayScene &d, int row, const QTime &t)
{
    d.rowCheckBoxes()[row]->setChecked(true);
    d.rowTimeEdits()[row]->setTime(t);
}

} // namespace

TEST(PlayScene, ConfirmationRefusesEqualAndCloseTimes)
{
    // The gap is taken within one day in whole seconds: 10:00:00.000 and 10:00:00.900 count as
    // equal, 4 s is refused and 5 s passes. 23:59:58 and 00:00:01 are 3 s apart over midnight but
    // 86397 s apart within the day, so they pass.
    struct Case {
        const char *what;
        QTime a, b;
        const char *message;
    } cases[] = {
        {"4 s apart", QTime(10, 0, 0), QTime(10, 0, 4), "The time interval in selected scene can not be less than 5 seconds！"},
        {"equal", QTime(10, 0, 0), QTime(10, 0, 0), "It can not has the same time in the selected scene!"},
        {"equal to the second", QTime(10, 0, 0, 0), QTime(10, 0, 0, 900), "It can not has the same time in the selected scene!"},
        {"5 s apart", QTime(10, 0, 0), QTime(10, 0, 5), nullptr},
        {"across midnight", QTime(23, 59, 58), QTime(0, 0, 1), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto map = presets({0, 1, 2}, {true, true, true});
        PlayScene dialog(nullptr, QStringLiteral("Play"));
        dialog.initSceneTimeTable(&map);
        Emitted out;
        watch(dialog, out);
        check(dialog, 0, c.a);
        // Row 1 stays unticked between the two, so the comparison has to cover rows that are not
        // neighbours.
        check(dialog, 2, c.b);
        if (c.message) {
            ModalAnswer answer(ModalAction::click(QStringLiteral("OK")));
            QTest::mouseClick(dialog.findChild<QPushButton *>("BxOkButton"), Qt::LeftButton);
            EXPECT_TRUE(answer.allAnswered());
            // The interval message ends in a full-width exclamation mark, which Latin-1 cannot
            // hold, hence fromUtf8.
            EXPECT_TRUE(shown(answer).contains(QString::fromUtf8(c.message))) << shown(answer).toStdString();
            EXPECT_TRUE(out.tables.isEmpty());
            EXPECT_TRUE(dialog.isVisible());
        } else {
            QTest::mouseClick(dialog.findChild<QPushButton *>("BxOkButton"), Qt::LeftButton);
            EXPECT_EQ(out.tables.size(), 1);
            EXPECT_FALSE(dialog.isVisible());
        }
    }
}

TEST(PlayScene, AValidTableCarriesTodayAndThePresetsOwnNumbers)
{
    // Preset numbers 1, 4, 7: the third row is preset 7, unavailable rows take no part.
    auto map = presets({1, 4, 7, 9}, {true, false, true, true}, {"Morning", "", "", ""});
    PlayScene dialog(nullptr, QStringLiteral("Play"));
    dialog.initSceneTimeTable(&map);
    dialog.setScenesIsExit({true, false, true, true});
    ASSERT_EQ(dialog.rowCheckBoxes().size(), 4);
    EXPECT_EQ(dialog.rowCheckBoxes()[0]->text(), QStringLiteral("Morning"));
    EXPECT_EQ(dialog.rowCheckBoxes()[2]->text(), QStringLiteral("Scene3")); // row position, not preset 7
    EXPECT_FALSE(dialog.rowCheckBoxes()[1]->isEnabled());
    EXPECT_EQ(dialog.rowCheckBoxes()[0]->geometry(), QRect(5, 6, 170, 30));
    // Rows are 30 pixels apart: 6 + 3 * 30 = 96 for the fourth.
    EXPECT_EQ(dialog.rowTimeEdits()[3]->geometry(), QRect(225, 96, 90, 26));

    Emitted out;
    watch(dialog, out);
    dialog.setIsEnabledSceneTimeTabled(true);
    check(dialog, 0, QTime(8, 0, 0));
    check(dialog, 1, QTime(8, 0, 1)); // disabled: would clash, but is left out
    check(dialog, 2, QTime(12, 30, 0));
    // A row holds just a time of day; the date in the emitted entries is the day of confirmation,
    // so it is read right before the click.
    const QDate today = QDate::currentDate();
    QTest::mouseClick(dialog.findChild<QPushButton *>("BxOkButton"), Qt::LeftButton);
    ASSERT_EQ(out.tables.size(), 1);
    TimeTableOfScenes table = out.tables.first();
    EXPECT_TRUE(table.getIsEnableTimeTable());
    EXPECT_FALSE(table.getIsSetTime());
    QList<PlayTimeOfScenes> list;
    table.getListPlayTimeOfScenes(list);
    // Three rows are ticked, but the disabled one is dropped, and the rest keep row order.
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].getSceneNo(), 1);
    EXPECT_EQ(list[1].getSceneNo(), 7);
    QDateTime when;
    list[1].getPlayTime(when);
    EXPECT_EQ(when, QDateTime(today, QTime(12, 30, 0)));
    list[0].getPlayTime(when);
    EXPECT_EQ(when.date(), today);
    // The dialog's own data is keyed by row, 0 and 2, while the emitted entries for the same rows
    // carry presets 1 and 7.
    EXPECT_EQ(dialog.getPlayScenesData()->timesByRow.keys(), QList<int>({0, 2}));

    // The emitted table reads back into the same rows.
    auto again = map;
    PlayScene reopened(nullptr, QStringLiteral("Play"));
    reopened.initSceneTimeTable(&again);
    // Ticked beforehand to show that loading a table also clears rows it does not mention. Preset
    // 7 has to find its way back to row 2.
    reopened.rowCheckBoxes()[3]->setChecked(true);
    reopened.setPlayScenesTime(table);
    EXPECT_TRUE(reopened.rowCheckBoxes()[0]->isChecked());
    EXPECT_FALSE(reopened.rowCheckBoxes()[1]->isChecked());
    EXPECT_TRUE(reopened.rowCheckBoxes()[2]->isChecked());
    EXPECT_FALSE(reopened.rowCheckBoxes()[3]->isChecked());
    EXPECT_EQ(reopened.rowTimeEdits()[2]->time(), QTime(12, 30, 0));
    EXPECT_TRUE(reopened.isEnabledSceneTimeTabled());
}

TEST(PlayScene, OneOrNoRowAlwaysPassesAndTheClockTicks)
{
    auto map = presets({0, 1}, {true, true});
    PlayScene dialog(nullptr, QStringLiteral("Play"));
    dialog.initSceneTimeTable(&map);
    EXPECT_FALSE(dialog.hardTime().isValid());
    Emitted out;
    watch(dialog, out);
    // With nothing ticked there is nothing to compare, and an empty table is still emitted.
    QTest::mouseClick(dialog.findChild<QPushButton *>("BxOkButton"), Qt::LeftButton);
    ASSERT_EQ(out.tables.size(), 1);
    QList<PlayTimeOfScenes> list;
    out.tables[0].getListPlayTimeOfScenes(list);
    EXPECT_TRUE(list.isEmpty());

    // The hardware clock advances one second every second tick once it is known.
    const QDateTime start(QDate(2024, 5, 1), QTime(9, 0, 0));
    dialog.setHWCurTime(start);
    // Calling the slot directly keeps real time out of the test. Two ticks make a second, so four
    // move the clock from 9:00:00 to 9:00:02.
    dialog.TimeOut();
    dialog.TimeOut();
    dialog.TimeOut();
    dialog.TimeOut();
    EXPECT_EQ(dialog.hardTime(), start.addSecs(2));
    // 19 characters is the length of a full date and time such as 2024-05-01 09:00:00.
    EXPECT_EQ(dialog.systemTimeLabel()->text().size(), 19);
    const QString style = dialog.getTimeEditStyle(QStringLiteral("color:red"));
    // The caller's style goes first in the leading rule, ahead of the fixed colours.
    EXPECT_TRUE(style.startsWith(QStringLiteral(
        "QTimeEdit{color:red;background:rgb(34,34,34);border:1px solid rgb(34,34,34);}QTimeEdit::down-button{")));
    EXPECT_EQ(style.count(QStringLiteral("QTimeEdit")), 13);
}

TEST(PlayScene, DisplayItemReportsWhereItWasTakenAndStaysInItsField)
{
    QGraphicsScene scene(0, 0, 400, 200);
    QGraphicsView view(&scene);
    view.setFixedSize(440, 240);
    view.show();
    // The scene takes ownership in addItem, so the item is not deleted here.
    auto *item = new DisplayItem(QRectF(0, 0, 50, 20));
    scene.addItem(item);
    item->setPos(10, 20);
    QList<QPoint> reported;
    QObject::connect(item, &DisplayItem::signal_setSpinboxValue,
                     [&](int x, int y) { reported.append(QPoint(x, y)); });

    // Each drag goes far past one corner of the 295 x 100 field.
    const struct {
        QPointF by;
        QPointF landsAt;
    } drags[] = {{{500, 300}, {245, 80}}, {{-600, -400}, {0, 0}}};
    QWidget *port = view.viewport();
    for (const auto &drag : drags) {
        reported.clear();
        const QPointF from = item->scenePos() + QPointF(5.7, 5.7);
        const QPoint press = view.mapFromScene(from);
        // Saved before the press, because the signal reports where the item was when taken, not
        // where it was dropped.
        const QPointF taken = item->scenePos();
        QTest::mousePress(port, Qt::LeftButton, {}, press);
        // A move has no button of its own, hence NoButton, but the held left button must be in the
        // button state for the move to count as a drag.
        QMouseEvent move(QEvent::MouseMove, view.mapFromScene(from + drag.by), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(port, &move);
        QTest::mouseRelease(port, Qt::LeftButton, {}, view.mapFromScene(from + drag.by));
        ASSERT_EQ(reported.size(), 1);
        EXPECT_EQ(reported[0], taken.toPoint());
        EXPECT_EQ(item->pos(), drag.landsAt);
    }
}
