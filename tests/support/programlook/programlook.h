#pragma once

#include <QApplication>

#include <lumeoresource.h>
#include <theme.h>
#include <themeentry.h>

namespace LumeoTest {

// Gives the application the program's start theme (its palette; the tool bar's pictures
// are drawn for its dark ground) and style sheet, so screenshots show what the operator
// sees. False when the program's themes are not beside the test.
inline bool wearProgramLook()
{
    LUMEO::Utils::Theme::initialPalette();
    if (!LUMEO::Utils::Theme::instance())
        LUMEO::Utils::Theme::setLumeoTheme(Core::ThemeEntry::startTheme({}));
    if (!LUMEO::Utils::Theme::instance())
        return false;
    QApplication::setPalette(LUMEO::Utils::Theme::instance()->palette(LUMEO::Utils::Theme::initialPalette()));
    // Worn again (a restart within one test), the same sheet would only polish every widget
    // anew: under a sanitizer that alone takes half a minute.
    const QString sheet = LumeoResource::applicationStyleSheet();
    if (qApp->styleSheet() != sheet)
        qApp->setStyleSheet(sheet);
    return true;
}

} // namespace LumeoTest
