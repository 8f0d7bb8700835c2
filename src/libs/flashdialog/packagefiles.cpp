/*
 * Finds files in, deletes and unpacks package folders. Unpacking goes through a side folder named
 * after the target: leftovers there are deleted first, entries are checked and written one at a
 * time, and the folder is renamed to the target once everything has succeeded. deleteDirectory
 * therefore serves both as preparation and as clean-up after a failure. The functions share no
 * state and report failure through their return value, with some refusals also logged.
 */
#include "packagefiles.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

QString FindFile(const QString &folder, const QString &name)
{
    qDebug() << "strFilePath:" << folder << "strNameFilters:" << name;
    if (folder.isEmpty() || name.isEmpty())
        return QString();
    // The iterator treats name as a wildcard pattern, so the full comparison below is what demands
    // an exact name: "*.xml" would find Config.xml here but then fail to equal it. If several
    // folders hold a match, the one met first in directory order wins.
    QDirIterator it(folder, QStringList{name}, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isFile() && !info.isSymLink() && info.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return info.absolutePath();
    }
    return QString();
}

bool deleteDirectory(const QString &folder)
{
    // Qt takes an empty path as the current directory, so without this test the working
    // directory's content would be deleted.
    if (folder.isEmpty())
        return false;
    const QFileInfo self(folder);
    // exists() follows links and is false for a link whose target is gone. Asking isSymLink() as
    // well gets such a link removed instead of reported as already absent.
    if (!self.exists() && !self.isSymLink())
        return true;
    if (self.isSymLink() || !self.isDir())
        return QFile::remove(folder);
    QDir dir(folder);
    bool ok = true;
    // Hidden entries too: a folder left with one in it could never be removed, and a later
    // unpack into it would be refused or inherit it.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    for (const QFileInfo &e : entries) {
        // The deletion stands to the left of "&& ok" so that it still runs after an earlier
        // failure. With the operands swapped, the first failure would stop the remaining entries
        // from being tried.
        if (e.isSymLink() || !e.isDir())
            ok = QFile::remove(e.absoluteFilePath()) && ok;
        else
            ok = deleteDirectory(e.absoluteFilePath()) && ok;
    }
    // rmdir of this folder alone: its parents are not ours to remove.
    return QDir().rmdir(folder) && ok;
}

namespace {

// Judges the name as text, before any path is built. Whole parts are compared, so "a/../b" is
// refused while "a..b/c" passes. Refusing the colon also covers drive forms such as "C:x".
bool nameIsSafe(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &p : parts)
        if (p == QLatin1String(".."))
            return false;
    return true;
}

// Stops at the first problem and leaves what it has written, so the caller must remove root. The
// root must already exist, since its canonical path is empty otherwise. files counts written
// files, not folder entries.
bool extractInto(QuaZip &zip, const QString &root, const PackageArchiveLimits &limits, int &files)
{
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (canonicalRoot.isEmpty())
        return false;
    int entries = 0;
    qint64 total = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return false;
        // Folder entries count too. With a limit of 10000, the 10001st entry refuses the archive.
        if (++entries > limits.maxEntries) {
            qWarning() << "package archive: too many entries";
            return false;
        }
        const QString name = info.name;
        if (!nameIsSafe(name) || info.isSymbolicLink()) {
            qWarning() << "package archive: entry refused" << name;
            return false;
        }
        const bool isDir = name.endsWith(QLatin1Char('/'));
        const QString target = QDir::cleanPath(canonicalRoot + QLatin1Char('/') + name);
        // The trailing slash matters: without it a sibling such as "/t/p.part2" would pass as
        // being inside "/t/p.part". An entry named "./" cleans to the root itself and is refused
        // as well.
        if (!target.startsWith(canonicalRoot + QLatin1Char('/')))
            return false;
        const QString parent = isDir ? target : QFileInfo(target).absolutePath();
        if (!QDir().mkpath(parent))
            return false;
        // The folder actually reached, with links resolved, must still be inside.
        const QString canonicalParent = QFileInfo(parent).canonicalFilePath();
        if (canonicalParent != canonicalRoot && !canonicalParent.startsWith(canonicalRoot + QLatin1Char('/'))) {
            qWarning() << "package archive: entry leaves the folder" << name;
            return false;
        }
        if (isDir)
            continue;
        // The side folder starts out empty, so an existing target means that the archive names the
        // same path twice; the whole archive is then refused rather than one entry overwriting the
        // other.
        if (QFileInfo(target).isSymLink() || QFileInfo::exists(target))
            return false;
        QuaZipFile in(&zip);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        char buf[64 * 1024];
        qint64 n = 0;
        while ((n = in.read(buf, sizeof buf)) > 0) {
            // Counts the bytes really unpacked, over all entries together, instead of relying on
            // the sizes the archive declares. The test comes before the write, so data beyond the
            // limit does not reach the disk.
            total += n;
            if (total > limits.maxTotalBytes) {
                qWarning() << "package archive: unpacked size over the limit";
                return false;
            }
            if (out.write(buf, n) != n)
                return false;
        }
        // Closing comes before the error test because the checksum of a fully read entry is
        // verified on close; a mismatch shows up in getZipError() afterwards.
        in.close();
        if (n < 0 || in.getZipError() != UNZ_OK)
            return false;
        ++files;
    }
    // goToNextFile() returns false at the end of the list and also on an error; the zip error
    // tells the two apart.
    return zip.getZipError() == UNZ_OK;
}

} // namespace

// The side folder is the cleaned target path plus ".part": "/tmp/pkg/" gives "/tmp/pkg.part", not
// a folder inside the target. Both have the same parent, so the final step is a plain rename.
bool extractPackageArchive(const QString &archivePath, const QString &targetFolder,
                           const PackageArchiveLimits &limits)
{
    if (QFileInfo::exists(targetFolder) || QFileInfo(targetFolder).isSymLink())
        return false;
    QuaZip zip(archivePath);
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    // Unpacked beside the target and renamed only when complete, so a refused archive
    // leaves nothing behind.
    const QString part = QDir::cleanPath(targetFolder) + QStringLiteral(".part");
    // What an earlier attempt left there must not end up in this package.
    if (!deleteDirectory(part) || !QDir().mkpath(part))
        return false;
    int files = 0;
    const bool ok = extractInto(zip, part, limits, files);
    zip.close();
    // The rename is reached only for a complete archive with at least one file. It also fails if
    // the target has appeared in the meantime, and the side folder is then removed like after any
    // other failure.
    if (!ok || files == 0 || !QDir().rename(part, targetFolder)) {
        deleteDirectory(part);
        return false;
    }
    return true;
}
