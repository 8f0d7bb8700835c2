/*
 * Tests the tab button made of a picture and a caption, the row that holds such tabs with
 * separators between them, the tool button that sizes and forwards to a host push button, and a
 * checkable button with a control number. Looks are read back from dynamic properties and style
 * sheets, sizes from the widgets, and signals from spies or a log. Several tests run as one
 * sequence in which each step starts from the state the step before left, so their order matters.
 */
#include "widgettestsupport.h"

#include "ctooldesksetbutton.h"
#include "customtoolbutton.h"
#include "toolbtncombinationwidget.h"
#include "toolbuttoncombine.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Sets the limits as picture 20 + spacing 10 + caption, so the caption may be 40 to 120 px wide
// and the tab 70 to 150. Without a parent the caller owns the tab, which is why the tests put it
// in a unique_ptr.
ToolButtonCombine *makeTab(ToolButtonCombine::ToolButtonCombineType type, QWidget *parent = nullptr)
{
    auto *tab = new ToolButtonCombine(parent, type, 20);
    tab->setMinimumWidth(20 + 10 + 40);
    tab->setMaximumWidth(20 + 10 + 120);
    return tab;
}

} // namespace

TEST(ToolButtonCombine, CaptionSizesItselfBetweenItsTextWidths)
{
    std::unique_ptr<ToolButtonCombine> left(makeTab(ToolButtonCombine::ImageInLeft));
    std::unique_ptr<ToolButtonCombine> right(makeTab(ToolButtonCombine::ImageInRight));
    const QFontMetrics metrics(left->getRightTextLabel()->font());
    // The widths below are compared exactly, so the text is measured with the caption's own font;
    // an empty result means no text of 80 px was available.
    const QString fits = WidgetTest::textOfWidth(metrics, 80);
    ASSERT_FALSE(fits.isEmpty());

    left->setText(fits);
    EXPECT_EQ(left->getRightTextLabel()->width(), 90) << "image-left gets 10 px more";
    // The extra 10 px of the caption also widen the tab: 20 + 90 + 10 = 120, against 110 for the
    // mirrored form.
    EXPECT_EQ(left->width(), 20 + 90 + 10);
    right->setText(fits);
    EXPECT_EQ(right->getLeftTextLabel()->width(), 80);
    EXPECT_EQ(right->width(), 20 + 80 + 10);

    left->setText(QStringLiteral("ab"));
    EXPECT_EQ(left->getRightTextLabel()->width(), 40) << "the minimum, without the extra 10";

    const QString wide = QStringLiteral("a caption far wider than a hundred and twenty pixels");
    left->setText(wide);
    EXPECT_EQ(left->getRightTextLabel()->width(), 120);
    EXPECT_EQ(left->getRightTextLabel()->toolTip(), wide);
    // The text ends in the single ellipsis character, not in three dots, and the whole caption
    // moves to the tooltip.
    EXPECT_TRUE(left->getRightTextLabel()->text().endsWith(QChar(0x2026)));
    // Going back to a caption that fits must also clear the tooltip left by the long one.
    left->setText(fits);
    EXPECT_EQ(left->getRightTextLabel()->toolTip(), QString());

    // The value 5 is cast into the enum to reach the form without a picture label. Its caption
    // does not follow the limits 40 and 100 set here: the long text makes the tab 200 px wide.
    ToolButtonCombine plain(nullptr, ToolButtonCombine::ToolButtonCombineType(5), 20);
    plain.setMinimumWidth(40);
    plain.setMaximumWidth(100);
    plain.setText(wide);
    EXPECT_EQ(plain.width(), 200) << "the plain form keeps the default text widths";
    EXPECT_EQ(plain.getLeftImageLabel(), nullptr);
    plain.setIsDisable(true);
    EXPECT_FALSE(plain.isEnabled());
}

TEST(ToolButtonCombine, LooksFollowTheTransitionTable)
{
    std::unique_ptr<ToolButtonCombine> tab(makeTab(ToolButtonCombine::ImageInLeft));
    tab->setNormalImageStr(QStringLiteral("System"));
    tab->setHoverImageStr(QStringLiteral("System"));
    tab->setPressedImageStr(QStringLiteral("System"));
    QLabel *picture = tab->getLeftImageLabel();
    QLabel *caption = tab->getRightTextLabel();
    // Joins the state of the picture and that of the caption, so a row of the table fails if only
    // one of the two changes.
    const auto look = [&] {
        return picture->property("SystemIconType").toString() + QLatin1Char('/') + caption->property("titleTye").toString();
    };
    // The steps act on one tab in this order. Entering does not replace the pressed look, and a
    // press while disabled changes neither the look nor the pressed state, so enabling returns to
    // normal.
    struct Step {
        const char *what;
        std::function<void()> act;
        QString look;
        bool pressed;
        bool disabled;
    } steps[] = {
        {"press", [&] { tab->setIsPressed(true); }, "press/press", true, false},
        {"enter while pressed", [&] { WidgetTest::sendEnter(tab.get()); }, "press/press", true, false},
        {"release look", [&] { tab->setIsPressed(false); }, "normal/normal", false, false},
        {"enter", [&] { WidgetTest::sendEnter(tab.get()); }, "hover/hover", false, false},
        {"leave", [&] { WidgetTest::sendLeave(tab.get()); }, "normal/normal", false, false},
        {"disable", [&] { tab->setIsDisable(true); }, "disable/disable", false, true},
        {"press while disabled", [&] { tab->setIsPressed(true); }, "disable/disable", false, true},
        {"enable", [&] { tab->setIsDisable(false); }, "normal/normal", false, false},
    };
    for (const Step &s : steps) {
        s.act();
        EXPECT_EQ(look(), s.look) << s.what;
        EXPECT_EQ(tab->isPressedLook(), s.pressed) << s.what;
        EXPECT_EQ(tab->isDisabledLook(), s.disabled) << s.what;
    }
    EXPECT_TRUE(picture->styleSheet().isEmpty()) << "an icon key sets properties, not a sheet";
    EXPECT_TRUE(picture->property("isLumeo").toBool());

    // A resource path, unlike the key used above, is shown through a style sheet on the picture
    // label.
    tab->setPressedImageStr(QStringLiteral(":/Resource/Images/inputSettingIcon/trianglepackup.png"));
    // The tab filters its own events, so the click below passes through its eventFilter before
    // normal handling. The filter has to be in place before the click.
    tab->installEventFilter(tab.get());
    QTest::mouseClick(tab.get(), Qt::LeftButton);
    EXPECT_TRUE(tab->isPressedLook());
    EXPECT_EQ(picture->styleSheet(),
              QStringLiteral("QLabel{border-image:url(:/Resource/Images/inputSettingIcon/trianglepackup.png);}"));
}

TEST(ToolBtnCombinationWidget, SeparatorsStandBetweenButtonsAndHidingMovesTheSelection)
{
    ToolBtnCombinationWidget row(nullptr);
    QList<ToolButtonCombine *> tabs;
    for (int i = 0; i < 3; ++i) {
        // The row is the parent and deletes the tabs; the list only borrows the pointers.
        tabs << makeTab(ToolButtonCombine::ImageInLeft, &row);
        row.addWidget(tabs.last());
    }
    row.show();
    // Three tabs need two separators. Separator i stands before tab i + 1, so hiding tab 1 hides
    // separator 0.
    ASSERT_EQ(row.separators().size(), 2);
    EXPECT_EQ(row.separators().at(0)->size(), QSize(1, 20));
    EXPECT_TRUE(row.separators().at(0)->property("isLineSplit").toBool());

    QSignalSpy clicked(&row, &ToolBtnCombinationWidget::signal_btnIndexClicked);
    tabs.at(2)->click();
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 2);

    // The pressed look marks tab 2 as the current one, which decides whether hiding a tab has to
    // select another.
    tabs.at(2)->setIsPressed(true);
    row.setToolBtnVisiable(1, false);
    EXPECT_TRUE(row.separators().at(0)->isHidden());
    EXPECT_EQ(clicked.count(), 1) << "hiding a tab that is not current selects nothing";
    row.setToolBtnVisiable(2, false);
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked.at(1).at(0).toInt(), 0) << "the first tab still shown";
    // Tab 2 is hidden already, so this call must not select again, and showing it in the next call
    // leaves the selection alone.
    row.setToolBtnVisiable(2, false);
    row.setToolBtnVisiable(2, true);
    EXPECT_EQ(clicked.count(), 2) << "already hidden, and showing, emit nothing";
    EXPECT_FALSE(row.separators().at(1)->isHidden());

    // Makes tab 0 current by hand. With tab 1 shown again, hiding tab 0 must pick index 1, the
    // first tab left in order.
    tabs.at(0)->setIsPressed(true);
    tabs.at(2)->setIsPressed(false);
    row.setToolBtnVisiable(1, true);
    row.setToolBtnVisiable(0, false);
    ASSERT_EQ(clicked.count(), 3);
    EXPECT_EQ(clicked.at(2).at(0).toInt(), 1);
    EXPECT_FALSE(row.separators().at(0)->isHidden()) << "the first button has no separator";

    // Tab 0 is still hidden from the step above, so the request to disable it is ignored.
    row.setToolBtnEnable(0, true);
    EXPECT_FALSE(tabs.at(0)->isDisabledLook()) << "a hidden button is not changed";
    // Indexes outside 0 to 2 must be ignored; the test only needs these two calls to return.
    row.setToolBtnEnable(-1, true);
    row.setToolBtnEnable(7, true);
    row.setToolBtnEnable(2, true);
    EXPECT_TRUE(tabs.at(2)->isDisabledLook()) << "true disables";
}

TEST(CustomToolButton, CaptionWidthsAndElision)
{
    QPushButton host;
    host.resize(70, 70);
    auto *button = new CustomToolButton(&host);
    const QFontMetrics metrics(button->captionLabel()->font());
    // The frame is the caption width, held between 44 and 100, plus 24: 43 counts as 44 and gives
    // 68, 60 gives 84, 100 gives 124. The host takes the same width.
    struct Case {
        int width;
        int frame;
    } cases[] = {{43, 68}, {44, 68}, {60, 84}, {100, 124}};
    for (const Case &c : cases) {
        const QString text = WidgetTest::textOfWidth(metrics, c.width);
        ASSERT_FALSE(text.isEmpty()) << c.width;
        button->Init(text);
        EXPECT_EQ(button->width(), c.frame) << c.width;
        EXPECT_EQ(host.width(), c.frame) << c.width;
        EXPECT_EQ(button->captionLabel()->text(), text) << c.width;
    }
    const QString longer = WidgetTest::textOfWidth(metrics, 140);
    button->Init(longer);
    EXPECT_EQ(button->width(), 124);
    const QString shown = button->captionLabel()->text();
    ASSERT_TRUE(shown.endsWith(QStringLiteral("...")));
    // Rebuilds the expected text: cut the caption until it fits 100 px, drop two more characters
    // to make room, then add three dots.
    QString prefix = longer;
    while (metrics.horizontalAdvance(prefix) > 100)
        prefix.chop(1);
    EXPECT_EQ(shown, prefix.chopped(2) + QStringLiteral("..."));

    // A plain text change keeps the 124 px from Init, although this text measures 140 px.
    button->setLabelText(longer);
    EXPECT_EQ(button->captionLabel()->text(), longer);
    EXPECT_EQ(button->width(), 124) << "setLabelText neither elides nor resizes";
}

TEST(CustomToolButton, ForwardsItsSignalsToTheHost)
{
    QPushButton host;
    host.resize(70, 70);
    auto *button = new CustomToolButton(&host);
    button->Init(QStringLiteral("Connect"));
    // Only the host is watched, so each entry shows a signal that the inner button passed on.
    WidgetTest::SignalLog log;
    log.watch(&host, &QPushButton::pressed, QStringLiteral("pressed"));
    log.watch(&host, &QPushButton::released, QStringLiteral("released"));
    log.watch(&host, &QPushButton::clicked, QStringLiteral("clicked"));
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(log.take(), (QStringList{"pressed()", "released()", "clicked(false)"}));
    // A release with no press before it is still forwarded, but it makes no click.
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(log.take(), (QStringList{"released()"}));

    QLabel elsewhere;
    // Events of an unrelated label reach the button through its event filter, which forwards press
    // and release without completing a click.
    elsewhere.installEventFilter(button);
    QTest::mousePress(&elsewhere, Qt::LeftButton);
    QTest::mouseRelease(&elsewhere, Qt::LeftButton);
    EXPECT_EQ(log.take(), (QStringList{"pressed()", "released()"})) << "through the filter: no click";

    QLabel *icon = button->getIconLabel();
    button->setButtonProperty("isLumeo");
    button->setButtonProperty("isConnectIcon");
    EXPECT_TRUE(icon->property("isConnectIcon").toBool());
    EXPECT_EQ(icon->size(), QSize(34, 34));
}

// The icon follows the property whether it is set before the button was ever shown
// (styled at its first polish) or after (styled again at once).
TEST(CustomToolButton, TheIconLabelTakesThePropertysRuleBeforeAndAfterTheFirstShow)
{
    // The sheet belongs to the application and would affect later tests, so it is kept here and
    // put back at the end. The inner block destroys the widgets before that happens.
    const QString oldSheet = qApp->styleSheet();
    qApp->setStyleSheet(QStringLiteral("QLabel[isProbeA=\"true\"] { color: rgb(1, 2, 3); }"
                                       "QLabel[isProbeB=\"true\"] { color: rgb(4, 5, 6); }"));
    {
        QPushButton host;
        host.resize(80, 70);
        auto *button = new CustomToolButton(&host);
        button->Init(QStringLiteral("Input"));
        button->setButtonProperty("isProbeA");
        QLabel *icon = button->getIconLabel();
        host.show();
        // Applies the style now, without waiting for the event loop, so the palette can be read on
        // the next line.
        icon->ensurePolished();
        EXPECT_EQ(icon->palette().color(QPalette::WindowText), QColor(1, 2, 3)) << "set before the first show";
        // No polish is forced this time: the button has to restyle the label itself. Both rules
        // are equally specific and the second stands later in the sheet, so it wins even if the
        // first property is still set.
        button->setButtonProperty("isProbeB");
        EXPECT_EQ(icon->palette().color(QPalette::WindowText), QColor(4, 5, 6)) << "set while shown";
    }
    qApp->setStyleSheet(oldSheet);
}

TEST(CToolDeskSetButton, StartsUncheckedWithNoControlNumber)
{
    CToolDeskSetButton button(nullptr);
    EXPECT_EQ(button.getControlNo(), -1);
    EXPECT_TRUE(button.isCheckable());
    EXPECT_FALSE(button.isChecked());
    QToolButton *asBase = &button;
    // The cast back is valid because the object really is a CToolDeskSetButton; the checked state
    // is then read through the original name.
    static_cast<CToolDeskSetButton *>(asBase)->setChecked(true);
    EXPECT_TRUE(button.isChecked());
}
