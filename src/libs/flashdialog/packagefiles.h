#pragma once

#include "flashdialog_global.h"

#include <QString>

// The absolute folder of the first regular file called `name` (any case) below
// `folder`; symbolic links to folders are not followed. Empty when there is none.
FLASHDIALOG_EXPORT QString FindFile(const QString &folder, const QString &name);

// Deletes `folder` with its content (links are removed, never entered). Only that
// folder goes: its parents stay. False for an empty name; true when it does not exist.
FLASHDIALOG_EXPORT bool deleteDirectory(const QString &folder);

// Unpacks a package archive into `targetFolder`, entry by entry. The whole archive is
// refused (and what was unpacked removed) when an entry is absolute, holds "..", "\"
// or a drive, is a symbolic link, would land outside the folder, or the archive
// exceeds the entry count or unpacked size limits. False also when it yields no file
// or the target already exists.
struct PackageArchiveLimits
{
    int maxEntries = 10000;
    qint64 maxTotalBytes = 1024LL * 1024 * 1024;
};
FLASHDIALOG_EXPORT bool extractPackageArchive(const QString &archivePath, const QString &targetFolder,
                                              const PackageArchiveLimits &limits = PackageArchiveLimits());
