#pragma once

#include <QString>

namespace BaseTypes {
namespace Internal {

// The "%1x %2 @ %3" text of the resolution pages: each value written with up to six
// significant digits and padded with spaces on its right to six characters.
inline QString resolutionName(int width, int height, double rate)
{
    return QStringLiteral("%1x %2 @ %3").arg(width, -6).arg(height, -6).arg(rate, -6, 'g', 6);
}

} // namespace Internal
} // namespace BaseTypes
