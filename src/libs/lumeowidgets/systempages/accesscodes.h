#pragma once

#include "lumeowidgets_global.h"

#include <QString>

// The access codes that open hidden tools (the about dialog's branding entrance, the
// upgrade dialog's advanced options). They are gates, not secrets, but still never
// logged. One settings file holds them; absent keys give the shipped values.
class LUMEOWIDGETS_EXPORT AccessCodes
{
public:
    enum Code { About, UpgradeAdvancedType1, UpgradeAdvancedType1Alt, UpgradeAdvancedType0, UpgradeReveal };

    static QString code(Code which);
    static QString shippedCode(Code which);
    // The settings file read from then on; empty: "<config>/Orinfield/LumeoAccess.ini".
    static void setSettingsFile(const QString &path);
    static QString settingsFile();
};
