/*
 * Gives a frameless dialog the shared look of the system pages in one call. The fields of the
 * dressing object choose the optional parts, so they have to be set before apply runs.
 */
#include "systemdialogdressing.h"

#include "framelessdialog.h"
#include "titlebar.h"

#include <QIcon>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

void SystemDialogDressing::apply(Bx::Widgets::FramelessDialog *dialog, Bx::Widgets::TitleBar *titleBar,
                                 QWidget *bottom, QPushButton *ok, QPushButton *cancel) const
{
    using Bx::Widgets::FramelessDialog;
    using Bx::Widgets::TitleBar;

    titleBar->getTitleVBarMainLayout()->setContentsMargins(50, 0, 0, 0);
    // This is a static member, so the assignment reaches beyond the dialog being dressed to
    // whatever else reads the default.
    FramelessDialog::m_defaultBackgroundColor = FramelessDialog::m_defaultNormalBackgroungColor;
    dialog->setDialogResizable(true);
    dialog->setDialogtMovable(true);
    if (hasCloseToolTip)
        titleBar->titleButton(TitleBar::CloseButton)->setToolTip(closeToolTip);
    if (fixedTitleHeight)
        titleBar->setFixedHeight(kTitleHeight);
    titleBar->setProperty("isLumeo", true);
    titleBar->setProperty("isUpGradeTitle", true);
    titleBar->setTitleButtonIcon(TitleBar::CloseButton, QIcon(QStringLiteral(":/window/res/window/btn_close_hover@2x.png")));
    titleBar->setTitleButtonVisible(TitleBar::MenuButton, false);
    // The bottom bar and the two buttons are touched only under their own flags, whereas the
    // dialog and the title bar are used in every call.
    if (dressBottom) {
        bottom->setProperty("isLumeo", true);
        bottom->setProperty("isUpgradeBottom", true);
        bottom->setFixedHeight(kBottomHeight);
    }
    if (dressOk) {
        ok->setFixedSize(kButtonWidth, kButtonHeight);
        ok->setProperty("isLumeo", true);
        ok->setProperty("isActiveButton", true);
    }
    if (dressCancel) {
        cancel->setFixedSize(kButtonWidth, kButtonHeight);
        cancel->setProperty("isLumeo", true);
        cancel->setProperty("isNormalButton", true);
    }
    dialog->setHorizontalLineHeight(1);
    // Qt applies modality when a window is shown, so apply belongs before the dialog becomes
    // visible.
    dialog->setAttribute(Qt::WA_ShowModal, true);
    dialog->setFocus();
}
