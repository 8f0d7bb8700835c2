#pragma once

#include "tooldesk_global.h"

#include <edidata.h>

#include <QString>

namespace Tooldesk {

// "playsettings.ini" beside the program: one group per device name with the enable flag
// and the timed presets, read by the main window's timed playback.
namespace PlaySettingsFile {

// The file in a program folder, with one "/" between the two, as the main window reads it.
TOOLDESK_EXPORT QString pathIn(const QString &folder);
TOOLDESK_EXPORT QString defaultPath();
// Test seam: another path for the file (empty: the default).
TOOLDESK_EXPORT void setPathForTests(const QString &path);
TOOLDESK_EXPORT QString path();
// The group a device name is stored under: the name itself, with "/" and "\" (which
// would nest groups) written as "%2F" and "%5C".
TOOLDESK_EXPORT QString groupName(const QString &deviceName);
// Replaces the device's group, keeping every other group; written to a temporary file and
// renamed over the old one. False (and the file untouched) for an empty name or a failed write.
TOOLDESK_EXPORT bool store(const QString &deviceName, const StateModel::TimeTableOfScenes &table);

} // namespace PlaySettingsFile
} // namespace Tooldesk
