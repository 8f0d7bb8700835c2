#pragma once

#include "lumeowidgets_global.h"

#include <QString>

// Font texts for the "font:" property of generated style sheets. The big and bigger
// texts are 9 pt, smaller than the normal 12 pt; callers rely on these sizes.
class LUMEOWIDGETS_EXPORT DefineCommonData
{
public:
    DefineCommonData() = default;

    static QString getNormalFont();
    static QString getBigFont();
    static QString getBiggerFont();
};
