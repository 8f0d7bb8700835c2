#include "framelessmessagebox.h"

#include "framelessdialog.h"

namespace Bx {
namespace Widgets {

namespace {
QMessageBox::StandardButton showBox(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent, Qt::Dialog | Qt::FramelessWindowHint);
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
} // namespace

QMessageBox::StandardButton FramelessMessageBox::warning(QWidget *parent, const QString &title, const QString &text,
                                                         QMessageBox::StandardButtons buttons,
                                                         QMessageBox::StandardButton defaultButton)
{
    return showBox(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton FramelessMessageBox::information(QWidget *parent, const QString &title, const QString &text,
                                                             QMessageBox::StandardButtons buttons,
                                                             QMessageBox::StandardButton defaultButton)
{
    return showBox(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}

} // namespace Widgets
} // namespace Bx
