/*
 * Builds small zip archives with QuaZip in temporary folders and runs extractPackageArchive,
 * FindFile and deleteDirectory on the results. makeZip writes a list of Entry rows in their given
 * order, which matters where an earlier entry, such as a link, prepares the ground for a later
 * one. The tests of refusals look at the disk as well as at the return value: a refused archive
 * must leave no target folder behind. Each test has its own QTemporaryDir, so the tests share no
 * files and can run in any order.
 */
#include "packagefiles.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The name goes into the archive as it stands, so "../x" or "/abs" can be stored. A trailing slash
// with empty data makes a folder entry; for a symlink, data holds the path it points to.
struct Entry
{
    QString name;
    QByteArray data;
    bool symlink = false;
};

// Returns false if the archive or an entry can't be opened, or if QuaZip reports an error after
// closing. Callers wrap it in ASSERT_TRUE, so that a badly built archive is not mistaken for a
// refused one.
bool makeZip(const QString &path, const QList<Entry> &entries)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const Entry &e : entries) {
        // 0120777 is a symbolic link with mode 777 and 0100644 a regular file with mode 644;
        // shifted by 16 they become 0xA1FF0000 and 0x81A40000. Folder entries get the regular
        // file's mode too, so their trailing slash alone marks them as folders.
        QuaZipNewInfo info(e.name);
        // Unix mode in the high half of the external attributes.
        info.externalAttr = quint32(e.symlink ? 0120777 : 0100644) << 16;
        QuaZipFile out(&zip);
        if (!out.open(QIODevice::WriteOnly, info))
            return false;
        out.write(e.data);
        out.close();
    }
    // Closing writes the zip's central directory, so the error code is read after it, not before.
    zip.close();
    return zip.getZipError() == 0;
}

} // namespace

TEST(PackageArchive, AGoodPackageIsUnpackedAndItsConfigurationFound)
{
    QTemporaryDir dir;
    const QString zip = dir.filePath("FW.V1.2.zip");
    ASSERT_TRUE(makeZip(zip, {{"pkg/", {}}, {"pkg/LoadConfig.xml", "<DataPackage/>"}, {"pkg/FPGA.bin", "xyz"}}));
    // The target does not exist yet; the extraction has to create it.
    const QString target = dir.filePath("FW");
    ASSERT_TRUE(extractPackageArchive(zip, target));
    // "Config.xml" is the tail of "LoadConfig.xml", so a search that compared just the end of the
    // name would find something here.
    EXPECT_EQ(FindFile(target, "Config.xml"), QString()) << "the name is matched whole";
    // Letter case is ignored, and the result is the folder that holds the file, not the path of
    // the file itself.
    EXPECT_EQ(FindFile(target, "LOADCONFIG.XML"), QDir(target).filePath("pkg"));
    QFile f(QDir(target).filePath("pkg/FPGA.bin"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "xyz");
}

TEST(PackageArchive, EntriesThatLeaveTheFolderRefuseTheWholeArchive)
{
    // Each row is refused as a whole, even where a harmless entry such as "ok.txt" comes first.
    // With the target at out/p, both "../x" and "a/../../x" resolve to out/x, and "link/file"
    // would be written through the link into /tmp.
    const struct
    {
        const char *what;
        QList<Entry> entries;
    } cases[] = {
        {"symlink then a file through it", {{"link", "/tmp", true}, {"link/file", "evil"}}},
        {"parent reference", {{"ok.txt", "a"}, {"../x", "evil"}}},
        {"nested parent reference", {{"a/../../x", "evil"}}},
        {"absolute", {{"/abs", "evil"}}},
        {"backslash", {{"..\\x", "evil"}}},
        {"no files", {{"empty/", {}}}},
        {"hidden entries before a refused one", {{".keep", "a"}, {".cache/.x", "b"}, {"../x", "evil"}}},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString zip = dir.filePath("p.zip");
        ASSERT_TRUE(makeZip(zip, c.entries)) << c.what;
        // The target sits one level down, so an entry that climbs out of it by one or two steps
        // still lands inside the temporary folder, where the checks below can see it.
        const QString target = dir.filePath("out/p");
        QDir().mkpath(dir.filePath("out"));
        EXPECT_FALSE(extractPackageArchive(zip, target)) << c.what;
        EXPECT_FALSE(QFileInfo::exists(target)) << c.what;
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("x"))) << c.what;
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("out/x"))) << c.what;
        // Nothing may remain beside the target either. QDir::Hidden is needed because names that
        // start with a dot, such as ".keep", would otherwise be missing from the list.
        EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList())
            << c.what;
    }
}

TEST(PackageArchive, CountAndSizeLimitsAndNonArchivesAreRefused)
{
    QTemporaryDir dir;
    const QString zip = dir.filePath("p.zip");
    // Three entries of 3000 + 1 + 1 = 3002 bytes unpacked. The run of equal letters deflates to a
    // tiny fraction of that, so the limit of 2000 below is exceeded by the unpacked size, not by
    // the size of the zip.
    ASSERT_TRUE(makeZip(zip, {{"a", QByteArray(3000, 'a')}, {"b", "b"}, {"c", "c"}}));
    PackageArchiveLimits fewEntries;
    fewEntries.maxEntries = 2;
    EXPECT_FALSE(extractPackageArchive(zip, dir.filePath("t1"), fewEntries));
    PackageArchiveLimits small;
    small.maxTotalBytes = 2000;
    EXPECT_FALSE(extractPackageArchive(zip, dir.filePath("t2"), small));
    // The same archive passes under the default limits, which shows that the two refusals above
    // come from the limits and not from its content.
    EXPECT_TRUE(extractPackageArchive(zip, dir.filePath("t3")));
    QFile junk(dir.filePath("junk.zip"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // Starts with the signature of a zip's local file header but has no central directory, so a
    // look at the first four bytes would not be enough to refuse it.
    junk.write("PK\x03\x04 not really");
    junk.close();
    EXPECT_FALSE(extractPackageArchive(junk.fileName(), dir.filePath("t4")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("t1")) || QFileInfo::exists(dir.filePath("t2"))
                 || QFileInfo::exists(dir.filePath("t4")));
}

TEST(PackageArchive, DeletingADownloadFolderKeepsItsParentAndWhatLinksPointTo)
{
    QTemporaryDir dir;
    // Holds nothing but the folder to be deleted, so it is empty afterwards; a removal that also
    // cleared empty parents would take it along.
    const QString parent = dir.filePath("tmp");
    const QString folder = parent + "/orinfieldupdatedir";
    const QString outside = dir.filePath("keep");
    QDir().mkpath(folder + "/sub/deeper");
    QDir().mkpath(outside);
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(outside + "/precious").open(QIODevice::WriteOnly);
    QFile(folder + "/sub/file").open(QIODevice::WriteOnly);
    // A removal that followed this link would delete "precious" outside the folder.
    QFile::link(outside, folder + "/link");
    EXPECT_TRUE(deleteDirectory(folder));
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFileInfo(parent).isDir()) << "the empty parent stays";
    EXPECT_TRUE(QFileInfo::exists(outside + "/precious"));
    // A folder that is already gone counts as deleted, while an empty path is a failure: QDir
    // would take it for the current directory.
    EXPECT_TRUE(deleteDirectory(dir.filePath("missing")));
    EXPECT_FALSE(deleteDirectory(QString()));
}

// Hidden entries are removed like any other, links among them are removed, never entered.
//   input                                          before                      now
//   a folder holding .file, .dir/.inner, .link     false, the folder stays     true, gone; the link's
//                                                                               target keeps its files
//   a refused archive with a hidden entry, then    the next package holds       nothing left, the next
//   a good one to the same target                  the refused one's entry     package only its own
//   a package with hidden entries unpacked,        removal fails, the second   removed, unpacked again
//   removed and unpacked again                     unpack is refused
TEST(PackageArchive, HiddenEntriesGoWithEveryRemoval)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("pkg");
    const QString outside = dir.filePath("keep");
    QDir().mkpath(folder + "/.dir");
    QDir().mkpath(outside + "/.sub");
    for (const QString &f : {folder + "/.file", folder + "/.dir/.inner", outside + "/.precious", outside + "/.sub/x"})
        ASSERT_TRUE(QFile(f).open(QIODevice::WriteOnly)) << f.toStdString();
    ASSERT_TRUE(QFile::link(outside, folder + "/.link"));
    EXPECT_TRUE(deleteDirectory(folder));
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFileInfo::exists(outside + "/.precious"));
    EXPECT_TRUE(QFileInfo::exists(outside + "/.sub/x"));

    const QString refused = dir.filePath("refused.zip");
    // ".stale" comes before the entry that climbs out, so the refusal has to hold even when a
    // hidden entry precedes its cause.
    ASSERT_TRUE(makeZip(refused, {{".stale", "old"}, {"a/../../x", "evil"}}));
    const QString good = dir.filePath("good.zip");
    ASSERT_TRUE(makeZip(good, {{"Config.xml", "<DataPackage/>"}, {".meta/.id", "7"}}));
    QDir().mkpath(dir.filePath("out"));
    const QString target = dir.filePath("out/FW");
    EXPECT_FALSE(extractPackageArchive(refused, target));
    EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
    ASSERT_TRUE(extractPackageArchive(good, target));
    // The list is sorted by name, which puts ".meta" first. A ".stale" here would have come from
    // the refused archive, as both use the same target.
    EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{".meta", "Config.xml"}));
    EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"FW"});

    // The whole tree has to go, ".meta/.id" included, for the same archive to unpack to this
    // target once more.
    EXPECT_TRUE(deleteDirectory(target));
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(extractPackageArchive(good, target));
}
