/*
 * Checks three small display helpers: a styler that marks a scroll bar for the application style
 * sheet, a label that shortens text that does not fit, and a label whose copy action uses a stored
 * text. Each test goes on from the state its earlier steps left, so the order of the steps is part
 * of what is tested. Dynamic properties, tool tips and the clipboard are read back directly,
 * without comparing pictures.
 */
#include "widgettestsupport.h"

#include "clabelcontextmenu.h"
#include "labelex.h"
#include "scrollbarex.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

TEST(ScrollBarEx, MarksItsTargetForTheStyleSheetAndNothingWithoutOne)
{
    QListWidget list;
    QScrollBar *bar = list.verticalScrollBar();
    {
        // The inner block ends the styler's life before the bar's, so the checks after it prove
        // that the marks sit on the bar itself.
        ScrollBarEx styler(bar, true);
        EXPECT_EQ(bar->contextMenuPolicy(), Qt::NoContextMenu);
        styler.setTreeVerticalStyle();
        EXPECT_TRUE(bar->property("isTreeScrollBar").toBool());
        // The tree style leaves isLoadImg unset. It appears only when setScrollWidth below puts
        // the plain marks back, which is why it is true after the block.
        EXPECT_FALSE(bar->property("isLoadImg").isValid());
        // A setter re-applies the plain marks.
        styler.setScrollWidth(12);
        EXPECT_EQ(styler.scrollWidth(), 12);
    }
    EXPECT_TRUE(bar->property("isLumeo").toBool());
    EXPECT_TRUE(bar->property("isLoadImg").toBool()) << "the marks outlive the styling object";

    // Without a target the setters still store their values, and initParameter puts the stored
    // defaults back, replacing the red just set.
    ScrollBarEx unbound(nullptr, false);
    unbound.setVerticalStyle();
    unbound.setScrollColor(Qt::red);
    EXPECT_EQ(unbound.scrollColor(), QColor(Qt::red));
    unbound.initParameter();
    EXPECT_EQ(unbound.scrollColor(), QColor(79, 79, 79));
    EXPECT_EQ(unbound.handerMinHeight(), 20);
}

TEST(LabelEx, ElidesWhatDoesNotFitAndShowsTheWholeTextAsToolTip)
{
    LabelEx label(nullptr);
    label.setFixedWidth(120);
    const QFontMetrics metrics(label.font());
    // Build texts from the font actually used: one exactly as wide as the label, one wider.
    QString fits;
    // Wide letters fill the 120 pixels roughly and narrow ones close the gap, so the text ends at
    // or just below the limit in whatever font is in use. Two more wide letters then surely exceed
    // it.
    while (metrics.horizontalAdvance(fits + QLatin1Char('m')) <= 120)
        fits += QLatin1Char('m');
    while (metrics.horizontalAdvance(fits + QLatin1Char('i')) <= 120)
        fits += QLatin1Char('i');
    const QString wider = fits + QStringLiteral("mm");

    label.setText(fits);
    EXPECT_EQ(label.text(), fits);
    EXPECT_TRUE(label.toolTip().isEmpty());

    label.setText(wider);
    EXPECT_NE(label.text(), wider);
    // U+2026 is the single ellipsis character, not three dots.
    EXPECT_TRUE(label.text().endsWith(QChar(0x2026)));
    EXPECT_EQ(label.toolTip(), wider);

    // A short text after a long one no longer carries the long text's tool tip.
    label.setText(QStringLiteral("ok"));
    EXPECT_EQ(label.text(), QStringLiteral("ok"));
    EXPECT_TRUE(label.toolTip().isEmpty());

    // A tool tip the owner set is left alone.
    label.setToolTip(QStringLiteral("owner's tip"));
    label.setText(QStringLiteral("short"));
    EXPECT_EQ(label.toolTip(), QStringLiteral("owner's tip"));
}

TEST(LabelEx, ReportsLeftClicksEnterAndLeaveAndOwnsItsColourSheet)
{
    LabelEx label(nullptr);
    EXPECT_EQ(label.styleSheet(), QStringLiteral("QLabel{color:#ffffff;}"));
    label.setStyleSheet(QStringLiteral("QLabel{background:red;}"));
    // The setter replaces the whole sheet, so the red background is gone. With transparency the
    // colour is written alpha first: 128, 16, 32, 48 becomes #80102030.
    label.setFontColor(QColor(16, 32, 48, 128));
    EXPECT_EQ(label.styleSheet(), QStringLiteral("QLabel{color:#80102030;}"));

    WidgetTest::SignalLog log;
    log.watch(&label, &LabelEx::signal_mouseclicked, QStringLiteral("clicked"));
    log.watch(&label, &LabelEx::signal_mouseenter, QStringLiteral("enter"));
    log.watch(&label, &LabelEx::signal_mouseleave, QStringLiteral("leave"));
    QSignalSpy clicks(&label, &LabelEx::signal_mouseclicked);
    WidgetTest::sendEnter(&label);
    // A press is enough for a click report; no release is sent. The right press adds nothing, so
    // the count stays at 1.
    QTest::mousePress(&label, Qt::LeftButton);
    QTest::mousePress(&label, Qt::RightButton);
    WidgetTest::sendLeave(&label);
    EXPECT_EQ(log.entries(), (QStringList{"enter()", "clicked()", "leave()"}));
    EXPECT_EQ(clicks.count(), 1);
}

TEST(CLabelContextMenu, CopiesTheStoredTextNotTheShownOne)
{
    CLabelContextMenu label(nullptr);
    label.setText(QStringLiteral("Visit us"));
    // A known text goes in first, so the check shows that copying with nothing stored really
    // overwrites the clipboard and does not just leave it alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    label.slot_copyText();
    EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QString()) << "nothing stored copies empty";

    // The label still shows "Visit us", so the clipboard text can only come from the stored one.
    label.setCopyContentText(QStringLiteral("https://example.invalid/lumeo"));
    label.slot_copyText();
    EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("https://example.invalid/lumeo"));
}
