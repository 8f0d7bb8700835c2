#pragma once

#include "bxwidgets_global.h"

#include <QMessageBox>

namespace Bx {
namespace Widgets {

// Modal message boxes in the frameless dialog's look. GUI thread only.
class BXWIDGETS_EXPORT FramelessMessageBox
{
public:
    // A modal warning; returns the button pressed (defaultButton when closed otherwise).
    static QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // A modal information box, otherwise as warning().
    static QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
};

} // namespace Widgets
} // namespace Bx
