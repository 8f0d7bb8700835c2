/*
 * Checks the common look of the system dialogs (fixed size, title bar, buttons and style
 * properties) and how they follow a language change. Peek derives from a dialog to open its
 * protected widgets and to count retranslations, and expectDressing() compares such a dialog with
 * a table of expected values. Apart from the last test no translator is installed, so titles and
 * captions appear as their untranslated keys.
 */
#include "frmipsettings.h"
#include "radiobuttonex.h"
#include "restoresaveip.h"
#include "titlebar.h"
#include "workmodesetting.h"

#include "qtwait.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QToolButton>
#include <QTranslator>
#include <QVariant>

namespace {

// Opens the frame's protected parts to the checks.
template <typename Dialog>
struct Peek : Dialog
{
    using Dialog::Dialog;
    // The this-> is required: the base class depends on the template parameter, so the compiler
    // does not look there for a bare member name.
    Bx::Widgets::TitleBar *title() const { return this->m_titleBar; }
    QPushButton *ok() const { return this->m_btnOk; }
    QPushButton *cancel() const { return this->m_btnCancel; }
    QWidget *bottom() const { return this->m_bottomWidget; }
    int retranslations = 0;
    void reTranslateUI() override
    {
        // Counts the call and passes it on, so the dialog still sets its texts as it would without
        // Peek.
        ++retranslations;
        Dialog::reTranslateUI();
    }
};

struct Dressing {
    QSize size;
    // Shown as the user would see it: a button inside a hidden bottom bar counts as not shown.
    bool okShown, cancelShown, bottomShown;
    int titleHeight; // 0: not fixed
    QString closeTip;
    QString title;
};

// Size, minimum and maximum must all agree, which means the dialog cannot be resized. Marks and
// sizes of the buttons are checked only where the row says that they are shown.
template <typename D>
void expectDressing(const Peek<D> &d, const Dressing &e)
{
    EXPECT_EQ(d.size(), e.size);
    EXPECT_EQ(d.minimumSize(), e.size);
    EXPECT_EQ(d.maximumSize(), e.size);
    EXPECT_EQ(d.windowTitle(), e.title);
    EXPECT_EQ(d.title()->title(), e.title);
    EXPECT_TRUE(d.property("isLumeo").toBool());
    EXPECT_TRUE(d.property("isMainBackground").toBool());
    EXPECT_TRUE(d.testAttribute(Qt::WA_ShowModal));
    EXPECT_TRUE(d.title()->property("isLumeo").toBool());
    EXPECT_TRUE(d.title()->property("isUpGradeTitle").toBool());
    // With 0 in the row the check is only that the title bar was not limited to 30, the height the
    // work mode dialog gives it.
    if (e.titleHeight)
        EXPECT_EQ(d.title()->maximumHeight(), e.titleHeight);
    else
        EXPECT_NE(d.title()->maximumHeight(), 30);
    EXPECT_TRUE(d.title()->titleButton(0)->isHidden());
    EXPECT_FALSE(d.title()->titleButton(4)->icon().isNull());
    EXPECT_EQ(d.title()->titleButton(4)->toolTip(), e.closeTip);
    // isHidden() is used because the dialogs are never opened here: isVisible() would be false for
    // every child of an unopened window. It tells nothing about the parent, so the bottom bar is
    // asked separately.
    EXPECT_EQ(!d.ok()->isHidden() && !d.bottom()->isHidden(), e.okShown);
    EXPECT_EQ(!d.cancel()->isHidden() && !d.bottom()->isHidden(), e.cancelShown);
    EXPECT_EQ(!d.bottom()->isHidden(), e.bottomShown);
    if (e.okShown) {
        EXPECT_EQ(d.ok()->size(), QSize(75, 30));
        EXPECT_TRUE(d.ok()->property("isActiveButton").toBool());
        EXPECT_TRUE(d.bottom()->property("isUpgradeBottom").toBool());
        EXPECT_EQ(d.bottom()->maximumHeight(), 50);
    }
    if (e.cancelShown) {
        EXPECT_EQ(d.cancel()->size(), QSize(75, 30));
        EXPECT_TRUE(d.cancel()->property("isNormalButton").toBool());
    }
}

} // namespace

TEST(SystemDialogDressing, EachDialogHasItsSizeButtonsAndMarks)
{
    {
        SCOPED_TRACE("network, gateway row");
        Peek<FrmIpSettings> d(nullptr, QString(), false, true);
        expectDressing(d, {{400, 320}, true, true, true, 0, QString(), "Network"});
    }
    {
        SCOPED_TRACE("network, no gateway row");
        // Leaving out the gateway row makes the dialog 15 lower, 305 instead of 320.
        Peek<FrmIpSettings> d(nullptr, QString(), false, false);
        EXPECT_EQ(d.size(), QSize(400, 305));
    }
    {
        SCOPED_TRACE("network, hidden modes");
        Peek<FrmIpSettings> d(nullptr, QString(), true, true);
        EXPECT_EQ(d.size(), QSize(400, 280));
    }
    {
        SCOPED_TRACE("work mode");
        // The title passed in has no effect: the expected one below is the dialog's own.
        Peek<WorkModeSetting> d(nullptr, QStringLiteral("ignored"));
        expectDressing(d, {{348, 237}, false, false, false, 30, "Close", "SwitchMode"});
        EXPECT_FALSE(d.isVisible()); // the page shows it
    }
}

TEST(SystemDialogDressing, ALanguageChangeRetranslatesTheDialog)
{
    Peek<WorkModeSetting> d(nullptr, QString());
    // Zeroed after construction, so that only the two events below are counted.
    d.retranslations = 0;
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&d, &change);
    EXPECT_EQ(d.retranslations, 1);
    // Another kind of change event must not set the texts again.
    QEvent other(QEvent::FontChange);
    QCoreApplication::sendEvent(&d, &other);
    EXPECT_EQ(d.retranslations, 1);
}

TEST(SystemDialogDressing, TheWidgetCatalogueGivesTheKeysTheirEnglishText)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(LUMEO_TRANSLATIONS_DIR "/lumeowidgets_en.qm")));
    // Both dialogs are built before the translator is installed, so the English texts can only
    // come from the language change reaching them.
    WorkModeSetting dialog(nullptr, QString());
    Peek<RestoreSaveIp> reset(nullptr, QString());
    EXPECT_EQ(dialog.firstButton()->text(), QStringLiteral("Mode Splise"));
    QCoreApplication::installTranslator(&english);
    // The change is posted to the windows, not delivered inside installTranslator(), so the text
    // has to be waited for.
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return dialog.firstButton()->text() == QStringLiteral("Splice mode"); }));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Switch mode"));
    EXPECT_EQ(reset.saveIpButton()->text(), QStringLiteral("Keep IP address"));
    // Gives the keys back, and keeps the English texts out of tests that run later in this
    // process.
    QCoreApplication::removeTranslator(&english);
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return dialog.firstButton()->text() == QStringLiteral("Mode Splise"); }));
    EXPECT_EQ(reset.saveIpButton()->text(), QStringLiteral("saveIp"));
}
