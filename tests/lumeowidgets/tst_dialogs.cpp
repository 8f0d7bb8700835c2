/*
 * Drives the message boxes, the progress dialog and the rename and speed frames as a user would,
 * and checks their results, signals, sizes and texts. A blocking box runs its own event loop
 * inside the call that opens it, so a ModalAnswer or a timer has to be set up before that call to
 * answer from within. Width tests build their text from the font's metrics, so the limits hold
 * whatever font is in use. Translators act on the whole application, so the tests that install
 * them also remove them.
 */
#include "widgettestsupport.h"

#include "custommegbox.h"
#include "custommessagebox.h"
#include "dialog_processing.h"
#include "doublespinboxex.h"
#include "lineeditex.h"
#include "renameframe.h"
#include "renamescene.h"
#include "sliderex.h"
#include "switchingspeedframe.h"
#include "titlebar.h"

#include "modalanswer.h"
#include "qtwait.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include "ui_switchingspeedframe.h"

using LumeoTest::ModalAction;
using LumeoTest::ModalAnswer;

TEST(CustomMegBox, ButtonsGiveOneZeroAndTwoAndEscapeGivesZero)
{
    // Return counts as the OK button and Escape as Cancel, so the keys share the results 1 and 0
    // with them.
    struct Case {
        const char *what;
        ModalAction action;
        int expected;
    } cases[] = {
        {"OK", ModalAction::click(QStringLiteral("Go")), 1},
        {"Cancel", ModalAction::click(QStringLiteral("Stop")), 0},
        {"Apply", ModalAction::click(QStringLiteral("Later")), 2},
        {"Escape", ModalAction::key(Qt::Key_Escape), 0},
        {"Return", ModalAction::key(Qt::Key_Return), 1},
    };
    for (const Case &c : cases) {
        // The flag must not alter the result, so every action runs with both values.
        for (bool keepsOpen : {false, true}) {
            // Has to exist before the call below, which does not return until the box is answered.
            ModalAnswer answer(c.action);
            // The text of the third button comes before those of OK and Cancel: "Later" gives 2,
            // "Go" 1 and "Stop" 0.
            const int result = CustomMegBox::questionMessageBox(nullptr, QStringLiteral("Tip"), QStringLiteral("Save?"),
                                                                keepsOpen, QStringLiteral("Later"),
                                                                QStringLiteral("Go"), QStringLiteral("Stop"));
            EXPECT_EQ(result, c.expected) << c.what << " keepsOpen " << keepsOpen;
            EXPECT_TRUE(answer.allAnswered()) << c.what;
        }
    }
}

TEST(CustomMegBox, EachBoxShowsItsButtonsAndCaption)
{
    ModalAnswer answer({ModalAction::look(), ModalAction::click(QStringLiteral("OK"))});
    // look() records the first box; the helper then answers it through the second action
    // once the first has gone: so answer the first box by hand here.
    QPointer<CustomMessageBox> seen;
    // Queued before the blocking call and fired by the box's own event loop. Capturing by
    // reference works because the call returns only after the box is answered, while the locals
    // are still alive.
    QTimer::singleShot(50, [&] {
        seen = qobject_cast<CustomMessageBox *>(QApplication::activeModalWidget());
        if (seen)
            seen->okButton()->click();
    });
    EXPECT_EQ(CustomMegBox::criticalMessageBox(nullptr, QString(), QStringLiteral("Broken"), QStringLiteral("OK")), 1);
    EXPECT_EQ(answer.texts(0).count(QStringLiteral("OK")), 1);
    EXPECT_FALSE(answer.texts(0).contains(QStringLiteral("cancelText"))) << "Cancel is hidden although it has a text";
    EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("    "))) << "an empty title still shows four blanks";
    EXPECT_EQ(answer.className(0), QStringLiteral("CustomMessageBox"));
    EXPECT_TRUE(seen.isNull()) << "the box deletes itself";

    ModalAnswer info(ModalAction::click(QStringLiteral("Fine")));
    EXPECT_EQ(CustomMegBox::informationMessageBox(nullptr, QStringLiteral("Tips"), QStringLiteral("Done"),
                                                  QStringLiteral("Fine")),
              1);
    // The title is shown with two blanks on either side, so "Tips" appears as "  Tips  ".
    EXPECT_TRUE(info.texts(0).contains(QStringLiteral("  Tips  ")));
    EXPECT_TRUE(info.texts(0).contains(QStringLiteral("Done")));
}

TEST(CustomMessageBox, WidensByTheOverflowOrAddsLines)
{
    // Up to 300 px of overflow the box widens by exactly that amount. Beyond it the box widens by
    // a fixed 280 px and grows in height instead: 301 px adds one line and 900 px adds three.
    struct Case {
        int overflow;
        int widthGrowth;
        int extraLines;
    } cases[] = {{0, 0, 0}, {-20, 0, 0}, {300, 300, 0}, {301, 280, 1}, {900, 280, 3}};
    for (const Case &c : cases) {
        // A new box for each case, since the growth is measured against the size it was built
        // with.
        auto *box = new CustomMessageBox(nullptr, true);
        const QSize built = box->size();
        EXPECT_EQ(built.width(), 400) << "built at its minimum width, not at 640";
        EXPECT_GE(built.height(), 200);
        EXPECT_LT(built.height(), 300);
        const QFontMetrics metrics(box->textLabel()->font());
        // The overflow counts from the label's right edge in the box, not from the label's own
        // width, so the label's left offset is part of the limit.
        const int labelRight = box->textLabel()->x() + box->textLabel()->width();
        const QString text = WidgetTest::textOfWidth(metrics, labelRight + c.overflow);
        // An empty result means no text of that width could be made with this font, and the sizes
        // below would then prove nothing.
        ASSERT_FALSE(text.isEmpty()) << c.overflow;
        box->setBoxInformation(QStringLiteral("t"), text, QPixmap(), false, false, false, false, QString(), QString(),
                               QString());
        EXPECT_EQ(box->width(), built.width() + c.widthGrowth) << c.overflow;
        EXPECT_EQ(box->height(), built.height() + c.extraLines * metrics.height()) << c.overflow;
        EXPECT_GE(box->width(), 400);
        EXPECT_GE(box->height(), 200);
        delete box;
    }
    auto *fixed = new CustomMessageBox(nullptr, true);
    // A fixed size sets minimum and maximum alike, so neither way of growing is open and the long
    // text has to wrap inside the label.
    fixed->setFixedSize(420, 220);
    fixed->setBoxInformation(QStringLiteral("t"), QString(500, QLatin1Char('m')), QPixmap(), false, false, false,
                             false, QString(), QString(), QString());
    EXPECT_EQ(fixed->size(), QSize(420, 220));
    EXPECT_TRUE(fixed->textLabel()->wordWrap());
    delete fixed;
}

TEST(CustomMessageBox, CentresOnThePartentsWindowInGlobalCoordinates)
{
    QWidget window;
    window.setGeometry(200, 150, 800, 600);
    auto *inner = new QWidget(&window);
    // Placed away from the window's centre on purpose: centring on this widget would give (350,
    // 400), while centring on its window gives (400, 350).
    inner->setGeometry(300, 300, 100, 100);
    auto *box = new CustomMessageBox(inner, false);
    box->resize(400, 200);
    box->moveWindow(inner);
    EXPECT_EQ(box->pos(), QPoint(200 + (800 - 400) / 2, 150 + (600 - 200) / 2));

    // Centring here would give x = -300 + 50 = -250. The box drops the window's position
    // altogether and lands at (50, 100), so y loses its 100 as well.
    window.setGeometry(-300, 100, 500, 400);
    box->moveWindow(inner);
    EXPECT_EQ(box->pos(), QPoint((500 - 400) / 2, (400 - 200) / 2)) << "off the left edge: the offsets alone";
    delete box;
}

TEST(CustomMegBox, TheNonBlockingBoxReportsOnce)
{
    CustomMegBox facade;
    QSignalSpy done(&facade, &CustomMegBox::signal_doThings);
    // This call returns while the box is still open, so the test itself can find the box and click
    // it. The answer arrives later through the signal.
    facade.questionMessageBox(nullptr, QStringLiteral("Tip"), QStringLiteral("Later"), QStringLiteral("OK"));
    auto *box = qobject_cast<CustomMessageBox *>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    box->okButton()->click();
    // The report may need the event loop, so wait for the first one, then keep watching for a
    // short time to catch a second.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return done.count() >= 1; }));
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return done.count() == 1; }, 20)) << "reported once";
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(done.at(0).at(0).toInt(), 1);
}

TEST(DialogProcessing, ShowsTextWithPercentAndWidensForLongTexts)
{
    Dialog_Processing wait(nullptr);
    EXPECT_EQ(wait.size(), QSize(345, 90));
    EXPECT_TRUE(wait.property("isProcessing").toBool());
    wait.setProcessValue(42, QStringLiteral("Reading"), false);
    EXPECT_EQ(wait.text(), QStringLiteral("Reading (42%)"));
    EXPECT_DOUBLE_EQ(wait.processValue(), 42);
    // An update without a text drops the earlier "Reading" and leaves the percentage alone.
    wait.setProcessValue(7);
    EXPECT_EQ(wait.text(), QStringLiteral("7%"));

    const QFontMetrics metrics(wait.font());
    // A text of 225 px still fits the built width of 345; each pixel more widens the dialog by
    // one, so 226 gives 346. A new dialog per case keeps one widening from affecting the next.
    for (const auto &c : {std::pair<int, int>{225, 345}, {226, 346}}) {
        Dialog_Processing d(nullptr);
        const QString text = WidgetTest::textOfWidth(metrics, c.first);
        ASSERT_FALSE(text.isEmpty());
        d.setTextLabelValue(text);
        EXPECT_EQ(d.width(), c.second) << c.first;
    }
}

TEST(DialogProcessing, CancelRowGrowsOnceAndConfirmsBeforeReporting)
{
    Dialog_Processing wait(nullptr);
    const int base = wait.baseHeight();
    wait.setShowOrHideCancelButtonFormSize(true);
    // Repeating the call must not add the row again: the height stays at one row of 30 plus 10,
    // not two.
    wait.setShowOrHideCancelButtonFormSize(true);
    EXPECT_EQ(wait.height(), base + 30 + 10);
    wait.setCancelButtonText(QStringLiteral("Stop it"));
    EXPECT_EQ(wait.cancelButton()->text(), QStringLiteral("Stop it"));
    // Callers that want their own button text have to set it again after an update.
    wait.setProcessValue(10);
    EXPECT_EQ(wait.cancelButton()->text(), QStringLiteral("Cancel")) << "every update resets the text";

    QSignalSpy cancelled(&wait, &Dialog_Processing::cancelClicked);
    {
        // The click blocks on a confirmation box. The scope ends this answer before the next one
        // is set up, so the two cannot both act on one box.
        ModalAnswer no(ModalAction::click(QStringLiteral("No")));
        wait.cancelButton()->click();
        EXPECT_TRUE(no.allAnswered());
        EXPECT_TRUE(no.texts(0).contains(QStringLiteral("Do you want cancel?")));
    }
    EXPECT_EQ(cancelled.count(), 0);
    {
        ModalAnswer yes(ModalAction::click(QStringLiteral("Yes")));
        wait.cancelButton()->click();
    }
    // The spy saw nothing after "No", so this single report belongs to "Yes".
    EXPECT_EQ(cancelled.count(), 1);

    wait.show();
    QTest::keyClick(&wait, Qt::Key_Escape);
    EXPECT_TRUE(wait.isVisible()) << "Escape leaves the dialog open";
    // Hiding also resets the dialog: the cancel row goes and the height returns to its base, so
    // the row must be asked for again before the next showing.
    wait.hide();
    EXPECT_EQ(wait.height(), base);
    EXPECT_FALSE(wait.isCancelShown());
    EXPECT_FALSE(wait.isVisible());
}

TEST(RenameScene, ValidatorLimitsNamesAndOkReportsTheSceneIndex)
{
    // Short names keep 10 characters and the others 18. A character that is not allowed is dropped
    // while the typing goes on, so "a b/c*d" leaves "abcd". Chinese characters pass, but U+9FA6
    // already lies outside the accepted range.
    struct Case {
        bool shortNames;
        QString typed;
        QString kept;
    } cases[] = {
        {true, QStringLiteral("abcdefghijk"), QStringLiteral("abcdefghij")},
        {false, QStringLiteral("abcdefghijklmnopqrstu"), QStringLiteral("abcdefghijklmnopqr")},
        {false, QStringLiteral("场景_1-a"), QStringLiteral("场景_1-a")},
        {false, QStringLiteral("a b/c*d"), QStringLiteral("abcd")},
        {false, QString(QChar(0x9FA6)) + QStringLiteral("x"), QStringLiteral("x")},
    };
    for (const Case &c : cases) {
        RenameScene dialog(nullptr, 7, c.shortNames);
        // Typed rather than set, because QLineEdit applies a validator to typing and not to
        // setText().
        WidgetTest::typeText(dialog.nameEditor(), c.typed);
        EXPECT_EQ(dialog.nameEditor()->text(), c.kept) << c.typed.toStdString();
    }

    RenameScene dialog(nullptr, 7, false);
    dialog.show();
    QSignalSpy renamed(&dialog, &RenameScene::renamePreset);
    {
        // No translator is installed in this test, so the button is found by its Chinese source
        // text.
        ModalAnswer empty(ModalAction::click(QStringLiteral("确定")));
        dialog.okButton()->click();
        ASSERT_TRUE(empty.allAnswered());
        EXPECT_TRUE(empty.texts(0).contains(QStringLiteral("输入名字不能为空！")));
    }
    EXPECT_EQ(renamed.count(), 0);
    EXPECT_TRUE(dialog.isVisible());

    QTest::keyClicks(dialog.nameEditor(), QStringLiteral("Scene 2"));
    dialog.okButton()->click();
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed.at(0).at(0).toInt(), 7);
    // The validator dropped the blank as it was typed, so "Scene 2" is reported as "Scene2".
    EXPECT_EQ(renamed.at(0).at(1).toString(), QStringLiteral("Scene2"));
    EXPECT_FALSE(dialog.isVisible());
    // A successful OK hides the dialog and empties the editor, so it opens blank if the same
    // object is shown again.
    EXPECT_TRUE(dialog.nameEditor()->text().isEmpty());
    EXPECT_EQ(dialog.size(), QSize(380, 200));
    EXPECT_FALSE(dialog.titleBar()->titleButton(0)->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.testAttribute(Qt::WA_ShowModal));
}

TEST(RenameFrame, ReportsWhateverIsTypedAndStaysOpen)
{
    RenameFrame frame(nullptr, QStringLiteral("Rename"), QString(40, QLatin1Char('n')));
    // A long name is broken after 31 characters: 40 letters become lines of 31 and 9.
    EXPECT_EQ(frame.currentNameLabel()->text(), QString(31, QLatin1Char('n')) + QLatin1Char('\n') + QString(9, QLatin1Char('n')));
    frame.show();
    WidgetTest::typeText(frame.nameEditor(), QStringLiteral("信号 a/b"));
    EXPECT_EQ(frame.nameEditor()->text(), QStringLiteral("信号 a/b")) << "no validator until asked";

    // Start from an empty editor, as the earlier text holds characters that the next validator
    // refuses.
    frame.nameEditor()->clear();
    frame.setRenameQRegExpValidator(false);
    WidgetTest::typeText(frame.nameEditor(), QStringLiteral("信号_a-1"));
    EXPECT_EQ(frame.nameEditor()->text(), QStringLiteral("_a-1"));
    EXPECT_EQ(frame.nameEditor()->strToolTips(), QStringLiteral("only can support number char underline strikethrough"));
    // True admits Chinese characters too. The text already there stays, so the typed one is added
    // to "_a-1".
    frame.setRenameQRegExpValidator(true);
    WidgetTest::typeText(frame.nameEditor(), QStringLiteral("号"));
    EXPECT_EQ(frame.nameEditor()->text(), QStringLiteral("_a-1号"));

    QSignalSpy named(&frame, &RenameFrame::signal_getRenamedName);
    // Return in the editor reports just as the OK button does.
    QTest::keyClick(frame.nameEditor(), Qt::Key_Return);
    ASSERT_EQ(named.count(), 1);
    EXPECT_EQ(named.at(0).at(0).toString(), QStringLiteral("_a-1号"));
    EXPECT_TRUE(frame.isVisible());
    frame.nameEditor()->clear();
    frame.okButton()->click();
    ASSERT_EQ(named.count(), 2);
    EXPECT_TRUE(named.at(1).at(0).toString().isEmpty()) << "receivers check the name";
    // Neither report closed the frame; its owner has to do that once it accepts the name.
    frame.CloseWidget();
    EXPECT_FALSE(frame.isVisible());
}

TEST(SwitchingSpeedFrame, KeepsMillisecondsAndSecondsInStep)
{
    SwitchingSpeedFrame frame(nullptr);
    EXPECT_EQ(frame.size(), QSize(400, 170));
    EXPECT_EQ(frame.slider()->geometry(), QRect(16, 38, 251, 22));
    EXPECT_EQ(frame.okButton()->geometry(), QRect(286, 74, 70, 30));
    EXPECT_TRUE(frame.cancelButton()->isHidden());
    QSignalSpy speed(&frame, &SwitchingSpeedFrame::speed);

    // The frame takes milliseconds; the slider shows them as they are and the spin box as seconds,
    // so 800 becomes 0.8.
    frame.setSpeedValue(800);
    EXPECT_EQ(frame.slider()->value(), 800);
    EXPECT_DOUBLE_EQ(frame.spinBox()->value(), 0.8);

    frame.slider()->setValue(1234);
    // With two decimals the spin box cannot hold 1.234 and shows 1.23.
    EXPECT_DOUBLE_EQ(frame.spinBox()->value(), 1.23);
    // speedValue() returns what setSpeedValue stored. Moving a control does not change it; the new
    // speed reaches the owner through the signal on OK.
    EXPECT_EQ(frame.speedValue(), 800) << "the owner's value, not the control's";

    frame.spinBox()->setValue(1.25);
    EXPECT_EQ(frame.slider()->value(), 1250);
    frame.okButton()->click();
    ASSERT_EQ(speed.count(), 1);
    EXPECT_EQ(speed.at(0).at(0).toInt(), 1250);

    // Seconds such as 0.57 have no exact binary form, so converting them must still give the
    // intended whole number of milliseconds, here 570 and not 569.
    struct Rounding {
        double seconds;
        int ms;
    } rounding[] = {{0.57, 570}, {1.01, 1010}, {2.0, 2000}, {1.29, 1290}};
    for (const Rounding &r : rounding) {
        frame.spinBox()->setValue(r.seconds);
        frame.okButton()->click();
        // The spy already holds the earlier report, so the newest entry is the one to compare.
        EXPECT_EQ(speed.last().at(0).toInt(), r.ms) << r.seconds;
    }

    // This step leaves one decimal, and the slider then settles on whole tenths of a second: 550
    // moves up to 600, shown as 0.6.
    frame.setPageStep(10);
    EXPECT_EQ(frame.spinBox()->decimals(), 1);
    frame.slider()->setValue(550);
    EXPECT_EQ(frame.slider()->value(), 600);
    EXPECT_DOUBLE_EQ(frame.spinBox()->value(), 0.6);

    // The minimum is given in milliseconds and sets both controls, so 500 becomes 0.5 in the spin
    // box.
    frame.setBlackMin(0);
    EXPECT_EQ(frame.slider()->minimum(), 0);
    EXPECT_DOUBLE_EQ(frame.spinBox()->minimum(), 0.0);
    frame.setBlackMin(500);
    EXPECT_DOUBLE_EQ(frame.spinBox()->minimum(), 0.5);

    QSignalSpy shown(&frame, &SwitchingSpeedFrame::signal_WidgetShow);
    frame.show();
    ASSERT_EQ(shown.count(), 1);
    EXPECT_TRUE(shown.at(0).at(0).toBool());
    frame.setFrameText(QStringLiteral("特效时间"));
    EXPECT_EQ(frame.getFrameText(), QStringLiteral("特效时间"));
}

TEST(SwitchingSpeedFrame, AFrameMadeAfterTheStartHasItsButtonTextsAndFollowsALanguageChange)
{
    QTranslator chinese;
    QTranslator english;
    ASSERT_TRUE(chinese.load(QStringLiteral("lumeowidgets_zh_CN"), QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
    ASSERT_TRUE(english.load(QStringLiteral("lumeowidgets_en"), QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&chinese);
    // Delivers the pending language events before the frame exists, so its first texts must come
    // from its own construction.
    QCoreApplication::processEvents();
    {
        // The language was chosen before the frame existed: no change event will name it.
        SwitchingSpeedFrame frame(nullptr);
        EXPECT_EQ(frame.okButton()->text(), QStringLiteral("确定"));
        EXPECT_EQ(frame.cancelButton()->text(), QStringLiteral("取消"));
        // Qt searches the translator installed last first, so English now wins although Chinese is
        // still installed.
        QCoreApplication::installTranslator(&english);
        QCoreApplication::processEvents();
        EXPECT_EQ(frame.okButton()->text(), QStringLiteral("OK"));
        EXPECT_EQ(frame.cancelButton()->text(), QStringLiteral("Cancel"));
    }
    // Runs after the frame's scope has ended; a translator left installed would change the texts
    // that later tests expect.
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::removeTranslator(&chinese);
}

TEST(Translations, ChineseSourceTextsShowInEnglishAfterALanguageChange)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("lumeowidgets_en"), QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
    RenameScene scene(nullptr, 1, true);
    SwitchingSpeedFrame speed(nullptr);
    // Set as Chinese source text before the translator is there. The frame must look this text up
    // again on the change, which is how it comes to show "Effect time".
    speed.setFrameText(QStringLiteral("特效时间"));
    QCoreApplication::installTranslator(&english);
    // The frameless dialog has no language hook of its own yet: retranslate directly.
    scene.reTranslateUI();
    // The speed frame gets no direct call; it retranslates when the pending language event reaches
    // it here.
    QCoreApplication::processEvents();
    EXPECT_EQ(scene.okButton()->text(), QStringLiteral("OK"));
    EXPECT_EQ(scene.cancelButton()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(speed.form()->label_speed->text(), QStringLiteral("Effect time")) << "retranslated on the change";
    EXPECT_EQ(speed.okButton()->text(), QStringLiteral("OK"));
    QCoreApplication::removeTranslator(&english);
}
