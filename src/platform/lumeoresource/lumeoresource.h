#pragma once

#include "lumeoresource_global.h"

#include <QString>

class QApplication;

// The compiled-in resources register themselves when this library loads; these calls
// give the style sheets their text form.
namespace LumeoResource {

// Folder in the resources that holds the application style-sheet fragments.
inline constexpr const char kStyleFolder[] = ":/Resource/Style";

// Every ":/Resource/Style/*.qss" fragment, joined in name order.
LUMEORESOURCE_EXPORT QString applicationStyleSheet();

// Installs applicationStyleSheet() on the application.
LUMEORESOURCE_EXPORT void applyApplicationStyleSheet(QApplication *app);

// Reads a style resource as Latin-1 text up to its first zero byte; empty when the
// resource does not open.
LUMEORESOURCE_EXPORT QString readStyleResource(const QString &path);

} // namespace LumeoResource
