/*
 * Drives the 3D settings dialog through its widgets and compares the records it emits with
 * expected strings. record() builds the input for setReadBackData(), which must load silently,
 * while Sent turns emissions into text that take() hands over and clears. An operator's change
 * sends the whole working record together with a kind number naming what changed. The position
 * slider is shared: it edits one of two stored positions depending on the source type, so
 * switching the type can itself send a position.
 */
#include "t3dsetting.h"
#include "checkboxex.h"
#include "radiobuttonex.h"
#include "sliderwithspinwidget.h"
#include "spinboxex.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

namespace {

// Every emission as "kind:switch,source,eye,position,bottom,delay,emitter".
struct Sent
{
    QStringList log;
    // The lambda holds this Sent by address, so the object must stay in place while the dialog can
    // still emit.
    void watch(t3DSetting &d)
    {
        QObject::connect(&d, &t3DSetting::signal_OnSend3DValue, [this](StateModel::t3DInfo r, NOTIFY_TYPE kind) {
            log << QStringLiteral("%1:%2,%3,%4,%5,%6,%7,%8")
                       .arg(kind)
                       .arg(r.get3DSwitch())
                       .arg(int(r.getSourceType()))
                       .arg(int(r.getEyeFirst()))
                       .arg(r.getRightEyePosition())
                       .arg(r.getRightEyePositionBottom())
                       .arg(r.getSignalDelayTime())
                       .arg(r.getThirdEmitter());
        });
    }
    // Emptying the log on reading lets the next check see only what happened since.
    QStringList take()
    {
        QStringList out = log;
        log.clear();
        return out;
    }
};

// The emitter is not set here and keeps the record's default, which shows as 0 in the logged
// strings.
StateModel::t3DInfo record(int source, int eye, int position, int bottom, int delay, bool on = true)
{
    StateModel::t3DInfo r;
    r.set3DSwitch(on);
    r.setSourceType(StateModel::t3DInfo::SourceType(source));
    r.setEyeFirst(StateModel::t3DInfo::EyeFirst(eye));
    r.setRightEyePosition(position);
    r.setRightEyePositionBottom(bottom);
    r.setSignalDelayTime(delay);
    return r;
}

// Selecting first makes the digits replace the old number instead of joining it. Return commits
// the entry, and typing 600 is expected to send one record, not one for 6, 60 and 600.
void type(SliderWithSpinWidget *row, int value)
{
    row->spinBox()->selectAll();
    QTest::keyClicks(row->spinBox(), QString::number(value));
    QTest::keyClick(row->spinBox(), Qt::Key_Return);
}

class PrefixTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QLatin1String(context) == QLatin1String("t3DSetting") ? QStringLiteral("T:") + QLatin1String(source)
                                                                     : QString();
    }
};

} // namespace

TEST(t3DSetting, FreshDialogShowsTheRecordDefaults)
{
    t3DSetting dialog(nullptr, "3D");
    EXPECT_EQ(dialog.size(), QSize(600, 390));
    EXPECT_EQ(dialog.windowTitle(), "3D");
    EXPECT_EQ(dialog.closeButton()->text(), "Close");
    EXPECT_FALSE(dialog.enableCheck()->isChecked());
    EXPECT_TRUE(dialog.leftRightButton()->isChecked());
    EXPECT_TRUE(dialog.rightEyeButton()->isChecked());
    EXPECT_EQ(dialog.positionSlider()->getSpinBoxValue(), 960);
    EXPECT_EQ(dialog.positionSlider()->getSpinBoxMaxValue(), 8192);
    EXPECT_EQ(dialog.delaySlider()->getSpinBoxValue(), 7000);
    EXPECT_EQ(dialog.delaySlider()->getSpinBoxMaxValue(), 20000);
    EXPECT_FALSE(dialog.emitterCheck()->isChecked());
}

TEST(t3DSetting, LoadingShowsTheRecordAndEmitsNothing)
{
    t3DSetting dialog(nullptr, "3D");
    // Watching starts before loading, so the empty log at the end covers both loads.
    Sent sent;
    sent.watch(dialog);
    dialog.setReadBackData(record(2, 0, 1200, 700, 9000));
    EXPECT_TRUE(dialog.frontBackButton()->isChecked());
    // Source type 2 has no position to adjust: the slider is disabled but still shows the first
    // position, 1200.
    EXPECT_FALSE(dialog.positionSlider()->isEnabled());
    EXPECT_EQ(dialog.positionSlider()->getSpinBoxValue(), 1200);
    EXPECT_TRUE(dialog.leftEyeButton()->isChecked());
    EXPECT_TRUE(dialog.enableCheck()->isChecked());
    EXPECT_EQ(dialog.delaySlider()->getSpinBoxValue(), 9000);

    dialog.setReadBackData(record(1, 1, 1200, 700, 9000));
    EXPECT_TRUE(dialog.topBottomButton()->isChecked());
    EXPECT_TRUE(dialog.positionSlider()->isEnabled());
    // Source type 1 shows the second position, 700, from a record that also holds 1200.
    EXPECT_EQ(dialog.positionSlider()->getSpinBoxValue(), 700);
    EXPECT_TRUE(sent.take().isEmpty());
}

TEST(t3DSetting, EveryOperatorChangeSendsTheWholeRecordWithItsKind)
{
    t3DSetting dialog(nullptr, "3D");
    Sent sent;
    sent.watch(dialog);
    // Loads known values with 3D off; the strings below build on them step by step.
    dialog.setReadBackData(record(0, 1, 960, 540, 7000, false));

    dialog.topBottomButton()->click();
    // The new type puts 540 in the slider in place of 960, and that change is sent first as kind
    // 16. Kind 14 follows for the type. Both already carry source type 1.
    EXPECT_EQ(sent.take(), (QStringList{"16:0,1,1,960,540,7000,0", "14:0,1,1,960,540,7000,0"}));
    type(dialog.positionSlider(), 600);
    // Under type 1 the edit lands in the bottom position only: 540 becomes 600 and 960 stays.
    EXPECT_EQ(sent.take(), (QStringList{"16:0,1,1,960,600,7000,0"}));
    dialog.leftRightButton()->click();
    // Going back moves the slider from 600 to 960, so a position goes out again. Neither stored
    // position changes.
    EXPECT_EQ(sent.take(), (QStringList{"16:0,0,1,960,600,7000,0", "14:0,0,1,960,600,7000,0"}));
    EXPECT_EQ(dialog.positionSlider()->getSpinBoxValue(), 960);
    dialog.frontBackButton()->click();
    // The slider already shows 960 for this type, so no kind 16 comes before the type.
    EXPECT_EQ(sent.take(), (QStringList{"14:0,2,1,960,600,7000,0"}));
    EXPECT_FALSE(dialog.positionSlider()->isEnabled());
    dialog.rightEyeButton()->click(); // already checked: still sent
    dialog.leftEyeButton()->click();
    EXPECT_EQ(sent.take(), (QStringList{"15:0,2,1,960,600,7000,0", "15:0,2,0,960,600,7000,0"}));
    dialog.enableCheck()->click();
    dialog.emitterCheck()->click();
    type(dialog.delaySlider(), 12000);
    // Kinds 13, 17 and 18 stand for the switch, the emitter and the delay. Earlier changes stay in
    // the record, so the emitter's 1 appears again with the delay.
    EXPECT_EQ(sent.take(), (QStringList{"13:1,2,0,960,600,7000,0", "17:1,2,0,960,600,7000,1",
                                        "18:1,2,0,960,600,12000,1"}));
}

TEST(t3DSetting, ReloadFromTheReceiverEmitsNothingFurther)
{
    t3DSetting dialog(nullptr, "3D");
    Sent sent;
    // Connected before the refusing receiver below. Slots run in connection order, so the log gets
    // the record as sent, with the switch still on.
    sent.watch(dialog);
    // The settings page refuses 3D and switches it off again while the signal is out.
    QObject::connect(&dialog, &t3DSetting::signal_OnSend3DValue, &dialog,
                     [&dialog](StateModel::t3DInfo r, NOTIFY_TYPE kind) {
                         // The record arrives by value, so clearing the switch changes only this
                         // copy. It reaches the dialog through setReadBackData(), called while the
                         // dialog is still emitting.
                         if (kind == t3DSetting::KindSwitch && r.get3DSwitch()) {
                             r.set3DSwitch(false);
                             dialog.setReadBackData(r);
                         }
                     });
    dialog.enableCheck()->click();
    // One entry only: a second one starting with 13:0 would mean that the reload had been taken
    // for an operator's change.
    EXPECT_EQ(sent.take(), (QStringList{"13:1,0,1,960,540,7000,0"}));
    EXPECT_FALSE(dialog.enableCheck()->isChecked());
    EXPECT_FALSE(dialog.workingRecord().get3DSwitch());
    dialog.topBottomButton()->click(); // the connections are back
    // The position, from 960 to 540, and then the type, as with any normal switch to top and
    // bottom.
    EXPECT_EQ(sent.take().size(), 2);
}

TEST(t3DSetting, KeysDoNotCloseAndCloseSendsNothing)
{
    t3DSetting dialog(nullptr, "3D");
    Sent sent;
    sent.watch(dialog);
    // The dialog has to be shown first, as isVisible() is false for a hidden one and would prove
    // nothing about the key.
    dialog.show();
    // Escape closes a plain QDialog by default, so this dialog has to keep the key from doing so.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(sent.take().isEmpty());
}

TEST(t3DSetting, LanguageChangeSetsTheTipWithItsLeadingTips)
{
    t3DSetting dialog(nullptr, "3D");
    EXPECT_TRUE(dialog.tipLabel()->text().startsWith("After open 3D"));
    PrefixTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(dialog.enableCheck()->text(), "T:Enable");
    EXPECT_EQ(dialog.topBottomButton()->text(), "T:TopBottom");
    // The leading "Tips:" belongs to the string being translated, so T: stands once, in front of
    // it.
    EXPECT_TRUE(dialog.tipLabel()->text().startsWith("T:Tips:After open 3D"));
    EXPECT_EQ(dialog.closeButton()->text(), "Close"); // not set again
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Removing the translator does not bring back the first text. The tip is set again from the
    // string with "Tips:", which the constructor's text lacks.
    EXPECT_TRUE(dialog.tipLabel()->text().startsWith("Tips:After open 3D"));
}
