/*
 * Answers the picture tool's questions for a file, a folder or a colour with modal Qt dialogs,
 * unless a replacement chooser is installed through one global pointer.
 */
#include "toolchooser.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QVariant>

namespace PictureTool {

namespace {
// Null selects the built-in fallback. The pointer is only borrowed, so an installed chooser must
// stay alive until it is replaced or reset.
ToolChooser *g_chooser = nullptr;
}

ToolChooser::~ToolChooser() = default;

QString ToolChooser::openFileName(QWidget *parent, const QString &caption, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter, nullptr, QFileDialog::ReadOnly);
}

QString ToolChooser::existingDirectory(QWidget *parent, const QString &caption)
{
    return QFileDialog::getExistingDirectory(parent, caption, QString(), QFileDialog::ShowDirsOnly);
}

QColor ToolChooser::color(QWidget *parent, const QColor &initial)
{
    QColorDialog dialog(initial, parent);
    // Both properties are set before exec(), so they are in place when the dialog shows.
    dialog.setProperty("isLumeo", true);
    dialog.setProperty("isMac", true);
    if (dialog.exec() != QDialog::Accepted)
        return QColor();
    return dialog.selectedColor();
}

ToolChooser *ToolChooser::instance()
{
    static ToolChooser fallback;
    return g_chooser ? g_chooser : &fallback;
}

void ToolChooser::setInstance(ToolChooser *chooser)
{
    g_chooser = chooser;
}

} // namespace PictureTool
