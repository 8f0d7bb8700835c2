/*
 * Exercises the frameless dialog base through small subclasses that expose its protected members,
 * covering closing, button captions, default OK handling, language changes and background
 * painting. PageDialog decides at construction whether OK has a handler, which changes what a
 * click does, and counts the clicks and retranslations it receives. ColouredDialog writes a static
 * colour, so building one affects every dialog that is open.
 */
#include "framelessdialog.h"
#include "titlebar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// A dialog as the output pages build them: it reaches the base's members directly.
class PageDialog : public Bx::Widgets::FramelessDialog
{
public:
    explicit PageDialog(bool wireOk)
        : FramelessDialog(nullptr)
    {
        m_titleBar->setTitleButtonVisible(0, false);
        // The choice has to be made here: with nobody connected to OK the base accepts and closes
        // the dialog itself, otherwise it leaves closing to the handler.
        if (wireOk)
            connect(m_btnOk, &QPushButton::clicked, this, [this] { ++okClicks; });
    }
    void reTranslateUI() override { ++retranslations; }

    Bx::Widgets::TitleBar *titleBar() const { return m_titleBar; }
    QPushButton *ok() const { return m_btnOk; }
    QPushButton *cancel() const { return m_btnCancel; }
    QPushButton *apply() const { return m_btnApply; }
    QWidget *bottom() const { return m_bottomWidget; }

    int okClicks = 0;
    int retranslations = 0;
};

// Sets the class-wide background as it is built, as the AUX window dialog does.
class ColouredDialog : public PageDialog
{
public:
    explicit ColouredDialog(const QColor &colour)
        : PageDialog(true)
    {
        // A static of the base class, not a value of this dialog; it stays changed after the
        // dialog is gone.
        m_defaultBackgroundColor = colour;
    }
    QColor background()
    {
        // Samples the middle of the content area, mapped to dialog coordinates because the grabbed
        // image covers the title bar as well.
        return grab().toImage().pixelColor(contentWidget()->mapTo(this, contentWidget()->rect().center()));
    }
};

} // namespace

TEST(FramelessServices, TheCloseButtonClosesAndReportsItTheMenuButtonCanBeHidden)
{
    PageDialog dialog(true);
    dialog.show();
    QSignalSpy closed(dialog.titleBar(), &Bx::Widgets::TitleBar::closed);
    // isHidden() holds for a button hidden on its own account, so the check does not depend on the
    // dialog being shown.
    EXPECT_TRUE(dialog.titleBar()->titleButton(0)->isHidden());
    dialog.titleBar()->titleButton(4)->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(FramelessServices, ApplyStaysHiddenUntilAskedAndTheButtonsHaveCaptions)
{
    PageDialog dialog(true);
    // Needed before the checks: isVisible() is false for any child of a hidden dialog, so apply
    // would seem hidden for the wrong reason.
    dialog.show();
    EXPECT_FALSE(dialog.apply()->isVisible());
    dialog.setApplyButtonVisible(true);
    EXPECT_TRUE(dialog.apply()->isVisible());
    EXPECT_EQ(dialog.ok()->text(), "OK");
    EXPECT_EQ(dialog.cancel()->text(), "Cancel");
    EXPECT_EQ(dialog.apply()->text(), "Apply");
    EXPECT_TRUE(dialog.bottom()->isAncestorOf(dialog.apply()));
}

TEST(FramelessServices, AnUnconnectedOkClosesAConnectedOneIsLeftToTheDialog)
{
    PageDialog plain(false);
    plain.show();
    plain.ok()->click();
    EXPECT_FALSE(plain.isVisible());
    EXPECT_EQ(plain.result(), QDialog::Accepted);

    PageDialog wired(true);
    wired.show();
    wired.ok()->click();
    EXPECT_TRUE(wired.isVisible());
    EXPECT_EQ(wired.okClicks, 1);
}

TEST(FramelessServices, ALanguageChangeReachesTheDialogsTexts)
{
    PageDialog dialog(true);
    QEvent change(QEvent::LanguageChange);
    // Delivered directly, without an event loop; the count of 1 also shows that building the
    // dialog counted no retranslation.
    QApplication::sendEvent(&dialog, &change);
    EXPECT_EQ(dialog.retranslations, 1);
}

TEST(FramelessServices, DialogsPaintTheClassWideBackgroundAsItIsNow)
{
    // A copy of the shared colour, put back at the end so that later tests in this process do not
    // inherit the change. The checks in between are non-fatal, so the restoring line is reached
    // even if one fails.
    const QColor before = Bx::Widgets::FramelessDialog::m_defaultBackgroundColor;
    ColouredDialog first(QColor(34, 33, 38));
    first.resize(300, 200);
    EXPECT_EQ(first.background(), QColor(34, 33, 38)) << "the colour it set as it was built";
    ColouredDialog second(Bx::Widgets::FramelessDialog::m_defaultNormalBackgroungColor);
    second.resize(300, 200);
    EXPECT_EQ(second.background(), QColor(56, 58, 63));
    // The first dialog was given no new colour; it follows because the static is read at each
    // paint and grab() paints afresh.
    EXPECT_EQ(first.background(), QColor(56, 58, 63)) << "a dialog already open follows";
    Bx::Widgets::FramelessDialog::m_defaultBackgroundColor = before;
}
