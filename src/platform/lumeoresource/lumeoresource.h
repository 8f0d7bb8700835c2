#pragma once

#include "lumeoresource_global.h"

#include <QString>
#include <QStringList>

class QApplication;

// The compiled-in resources register themselves when this library loads: calling this
// makes sure the library is loaded. Returns whether the resources are present.
LUMEORESOURCE_EXPORT bool initLumeoResource();

// These calls give the style sheets their text form.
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

// Names of the catalogues "<name>_<language>.qm" in folder, in name order.
LUMEORESOURCE_EXPORT QStringList catalogueNames(const QString &folder, const QString &language);

// Installs Qt's own catalogue of language ("qtbase_" + language from Qt's translations
// folder), replacing the one an earlier call installed: the file dialogs and the other
// widgets Qt draws speak the program's language. None for English or when the
// catalogue is not installed. Returns whether one was installed.
LUMEORESOURCE_EXPORT bool installQtTranslation(const QString &language);

// Installs one translator for every catalogue of language in folder whose name is not in
// skip (the program and the plug-ins load their own), replacing the set an earlier call
// installed, so a library's catalogue is loaded without being named anywhere. Returns the
// names installed.
LUMEORESOURCE_EXPORT QStringList installLibraryTranslations(const QString &folder, const QString &language,
                                                           const QStringList &skip);

} // namespace LumeoResource
