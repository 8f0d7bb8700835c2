#pragma once

#include <QString>

namespace LumeoCommon {
// The folder of the running executable, cleaned.
QString getApplicationPath();
} // namespace LumeoCommon
