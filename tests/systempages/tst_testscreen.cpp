/*
 * Checks the self-test dialog through its combo box, its quiet setters and the signals it sends. A
 * pattern is a pair of numbers, and the same combo position can carry different pairs in order A,
 * the default, and in order B, chosen with setSelfTestListReset(). Only a user's pick, a direct
 * call of the combo slot or the closing sequence is expected to send a pattern. The protocol test
 * also changes the global device selection, which the dialog depends on, and empties it again at
 * the end.
 */
#include "comboboxex.h"
#include "frmtestscreen.h"
#include "sliderwithtickwidget.h"

#include <devicebookmodel.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QTranslator>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceBookModel;
using StateModel::DeviceDataInfo;

namespace {

// The operator picks the entry at a combo position (user activation).
void pick(FrmTestScreen &d, int index)
{
    // Changing the index from code sends no pattern, so the activation is emitted by hand. The
    // index is set first because the signal carries the new current text.
    d.comboBox()->setCurrentIndex(index);
    emit d.comboBox()->textActivated(d.comboBox()->currentText());
}

// Gives the two numbers of the latest signal, or an empty list if there was none, so a missing
// signal fails the comparison without an out-of-range access.
QList<int> patternOf(QSignalSpy &spy)
{
    return spy.isEmpty() ? QList<int>() : QList<int>({spy.last().at(0).toInt(), spy.last().at(1).toInt()});
}

} // namespace

TEST(FrmTestScreen, PatternsInOrderAAndOrderBCarryTheirNumbers)
{
    // The pair {6, 32} shows why the order matters: it is position 15 in order A but position 6 in
    // order B. A null text skips the caption check for that row.
    struct Case {
        int position;
        QList<int> orderA, orderB;
        const char *text;
    } cases[] = {
        {0, {3, 0}, {3, 0}, "Normal"},   {1, {6, 0}, {6, 16}, "black"},
        {6, {6, 5}, {6, 32}, "morecolor"},   {14, {6, 21}, {6, 21}, "gridoblique"},
        {15, {6, 32}, {6, 22}, nullptr}, {22, {6, 39}, {6, 53}, "whitegradient_v"},
    };
    FrmTestScreen a(nullptr, QStringLiteral("x"));
    FrmTestScreen b(nullptr, QStringLiteral("x"));
    // From here b uses order B, while a stays in order A.
    b.setSelfTestListReset();
    // With 23 entries the last position is 22, the highest one used below.
    ASSERT_EQ(a.entries().size(), 23);
    ASSERT_EQ(b.entries().size(), 23);
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Self-Test"));
    EXPECT_EQ(a.entries()[11]->path(), QStringLiteral(":/Resource/Images/TestScreen/slash.png"));
    EXPECT_FALSE(a.comboBox()->itemIcon(11).isNull());
    QSignalSpy spyA(&a, &FrmTestScreen::signal_OnCurSelSelfTestItem);
    QSignalSpy spyB(&b, &FrmTestScreen::signal_OnCurSelSelfTestItem);
    for (const Case &c : cases) {
        pick(a, c.position);
        pick(b, c.position);
        EXPECT_EQ(patternOf(spyA), c.orderA) << c.position;
        EXPECT_EQ(patternOf(spyB), c.orderB) << c.position;
        if (c.text) {
            EXPECT_EQ(a.comboBox()->itemText(c.position), QString::fromLatin1(c.text));
        }
    }

    // The English catalogue reads the pattern names as words.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("lumeowidgets_en"), QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&english);
    QCoreApplication::processEvents(); // the language change is posted to each window
    const std::pair<int, const char *> worded[] = {
        {1, "Black"}, {6, "Colour bars"}, {8, "Black and white"}, {12, "Slash left"}, {22, "White gradient, vertical"}};
    for (const auto &w : worded)
        EXPECT_EQ(a.comboBox()->itemText(w.first), QString::fromLatin1(w.second)) << w.first;
    QCoreApplication::removeTranslator(&english);
    // The removal posts a language change as well; it is handled here while both dialogs still
    // exist.
    QCoreApplication::processEvents();
}

TEST(FrmTestScreen, QuietSettersEmitNothingAndClamp)
{
    FrmTestScreen d(nullptr, QString());
    QSignalSpy pattern(&d, &FrmTestScreen::signal_OnCurSelSelfTestItem);
    QSignalSpy light(&d, &FrmTestScreen::signal_onTestLightChange);
    QSignalSpy span(&d, &FrmTestScreen::signal_onTestSpanChange);
    QSignalSpy speed(&d, &FrmTestScreen::signal_onTestSpeedChange);

    // The last argument asks for a signal, so false must stay silent. Light 0 is raised to 1, span
    // 20 is lowered to 8, and speed 2 is in range and kept.
    d.setDefaultLight(0, false);
    d.setDefaultSpan(20, false);
    d.setDefaultSpeed(2, false);
    d.setDefaultPattern(6, 99, false);
    EXPECT_EQ(d.lightValue()->text(), QStringLiteral("1"));
    EXPECT_EQ(d.spanValue()->text(), QStringLiteral("8"));
    EXPECT_EQ(d.speedValue()->text(), QStringLiteral("2"));
    EXPECT_EQ(d.comboBox()->currentIndex(), 1); // no such number: "black"
    EXPECT_EQ(light.count() + span.count() + speed.count() + pattern.count(), 0);

    d.setDefaultPattern(6, 0, true); // order A: "black", never "Normal"
    EXPECT_EQ(d.comboBox()->currentIndex(), 1);
    d.setDefaultPattern(6, 21, true);
    EXPECT_EQ(d.comboBox()->currentIndex(), 14);
    d.setDefaultPattern(3, 0, true);
    EXPECT_EQ(d.comboBox()->currentIndex(), 0);
    EXPECT_EQ(pattern.count(), 0); // programmatic selections never emit

    d.setDefaultLight(4, true);
    d.setDefaultLight(4, true); // no change, no signal
    // Span showed 8 after clamping, so 3 is a real change and sends one signal.
    d.setDefaultSpan(3, true);
    EXPECT_EQ(light.count(), 1);
    EXPECT_EQ(light.at(0).at(0).toInt(), 4);
    EXPECT_EQ(span.count(), 1);
    // The page's "send the current choice" call.
    d.on_comboBox_testInfo_currentIndexChanged(QString());
    EXPECT_EQ(patternOf(pattern), QList<int>({3, 0}));
}

TEST(FrmTestScreen, RetranslationKeepsTheOrderAndPosition)
{
    FrmTestScreen d(nullptr, QString());
    d.setSelfTestListReset();
    // In order B number 32 is at position 6, so 33 is at position 7.
    d.setDefaultPattern(6, 33, false);
    ASSERT_EQ(d.comboBox()->currentIndex(), 7);
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once, so the list has been rebuilt when the next line looks at it.
    QCoreApplication::sendEvent(&d, &change);
    EXPECT_EQ(d.comboBox()->currentIndex(), 7);
    QSignalSpy pattern(&d, &FrmTestScreen::signal_OnCurSelSelfTestItem);
    pick(d, 1);
    // Position 1 is {6, 16} in order B but {6, 0} in order A, so this proves the order survived.
    EXPECT_EQ(patternOf(pattern), QList<int>({6, 16}));
}

TEST(FrmTestScreen, OldProtocolsGetTheSmallDialogWithoutSliders)
{
    struct Case {
        double protocol;
        QSize size;
        bool sliders;
    } cases[] = {{1.0, {400, 200}, false}, {1.1, {400, 200}, false}, {2.0, {400, 280}, true}};
    for (const Case &c : cases) {
        DeviceDataInfo selection;
        DeviceBaseInfo device;
        device.setCommPortName(QStringLiteral("virtual-test"));
        device.setProtolVersion(c.protocol);
        selection.addDevice(device);
        // The selection is set before the dialog is built, as its layout depends on the device's
        // protocol.
        DeviceBookModel::getInstance()->setCurSelDevice(selection);
        FrmTestScreen d(nullptr, QString());
        // The dialog starts at the same size for every protocol; showing it through
        // setVisbleWindow brings the size for the device.
        EXPECT_EQ(d.size(), QSize(400, 240));
        d.setVisbleWindow(true);
        EXPECT_EQ(d.size(), c.size) << c.protocol;
        // isHidden() tells whether the frame itself was hidden, whatever the state of its parents.
        EXPECT_EQ(!d.sliderFrame()->isHidden(), c.sliders) << c.protocol;
        // The spy starts after showing, so it records just what the closing steps send: the
        // "Normal" pattern.
        QSignalSpy pattern(&d, &FrmTestScreen::signal_OnCurSelSelfTestItem);
        d.close();
        EXPECT_FALSE(d.isVisible());
        d.destroy(nullptr);
        EXPECT_EQ(patternOf(pattern), QList<int>({3, 0}));
    }
    // The model is a singleton, so the selection would otherwise leak into later tests.
    DeviceBookModel::getInstance()->setCurSelDevice(DeviceDataInfo());
}
