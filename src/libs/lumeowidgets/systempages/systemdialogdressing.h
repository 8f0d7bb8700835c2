#pragma once

#include "lumeowidgets_global.h"

#include <QString>
#include <QVariant>

class QPushButton;
class QWidget;

namespace Bx {
namespace Widgets {
class FramelessDialog;
class TitleBar;
} // namespace Widgets
} // namespace Bx

// The common look of the system dialogs: title bar, button bar and the OK and Cancel
// buttons, set up in one place so every dialog differs only where it says so.
struct LUMEOWIDGETS_EXPORT SystemDialogDressing
{
    // Null keeps the close button without a tool tip.
    QString closeToolTip;
    bool hasCloseToolTip = true;
    bool fixedTitleHeight = true;
    bool dressOk = true;
    bool dressCancel = true;
    bool dressBottom = true;

    static constexpr int kTitleHeight = 30;
    static constexpr int kBottomHeight = 50;
    static constexpr int kButtonWidth = 75;
    static constexpr int kButtonHeight = 30;

    // Applies the dressing; the caller connects OK and Cancel itself.
    void apply(Bx::Widgets::FramelessDialog *dialog, Bx::Widgets::TitleBar *titleBar, QWidget *bottom,
               QPushButton *ok, QPushButton *cancel) const;
};

