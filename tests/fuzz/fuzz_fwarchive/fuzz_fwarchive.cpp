// The input is a package archive; it is unpacked into a fresh folder and removed.
#include "fuzzsupport.h"

#include <packagefiles.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Writes each input to one archive path in a shared temporary directory, unpacks it under small
// limits and deletes the result, so the next input finds no leftovers.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication *app = new QCoreApplication(*argc, *argv); // lives for the run
    Q_UNUSED(app);
    fuzzsupport::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("p.zip"));
    QFile f(archive);
    // Truncate drops the tail of a longer earlier archive; a short write ends the run before
    // extraction.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        return 0;
    // Closing flushes buffered bytes before the extractor opens the path.
    f.close();
    PackageArchiveLimits limits;
    limits.maxEntries = 64;
    limits.maxTotalBytes = 1 << 20;
    const QString target = dir.filePath(QStringLiteral("out"));
    extractPackageArchive(archive, target, limits);
    deleteDirectory(target);
    return 0;
}
