#include "framelessmessagebox.h"

#include "framelessdialog.h"

namespace Bx {
namespace Widgets {

QMessageBox::StandardButton FramelessMessageBox::warning(QWidget *parent, const QString &title, const QString &text,
                                                         QMessageBox::StandardButtons buttons,
                                                         QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::Warning, title, text, buttons, parent,
                    Qt::Dialog | Qt::FramelessWindowHint);
    box.setObjectName(QStringLiteral("FramelessMessageBox"));
    box.setStyleSheet(QStringLiteral("QMessageBox#FramelessMessageBox{background-color:%1;border:1px solid "
                                     "rgb(56,56,56);}QLabel{color:rgb(230,230,230);}")
                          .arg(FramelessDialog::m_defaultBackgroundColor.name()));
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    const int result = box.exec();
    if (result == -1 || box.clickedButton() == nullptr)
        return defaultButton;
    return box.standardButton(box.clickedButton());
}

} // namespace Widgets
} // namespace Bx
