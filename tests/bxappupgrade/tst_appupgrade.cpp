// The update service client against the scripted HTTP server on 127.0.0.1.
#include "appupgradefiledownloader.h"
#include "appupgrademanager.h"
#include "appversioninfo.h"

#include "qtwait.h"
#include "scriptedhttpserver.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace AppUpgrade;
using LumeoTest::ScriptedHttpServer;

namespace {

QByteArray md5Hex(const QByteArray &data) { return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex(); }

// Byte i is (i * 7 + 3) & 0xFF, so it starts 3, 10, 17 and doesn't depend on size. A shorter
// result is therefore the beginning of a longer one: packageBytes(1000) differs from the
// 200000-byte package in length alone.
QByteArray packageBytes(int size)
{
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i)
        out[i] = char((i * 7 + 3) & 0xFF);
    return out;
}

// The update service: a description naming the package, and the package.
struct Service : ::testing::Test
{
    // TMPDIR has to be set before a test asks for the update folder, because Qt looks up the
    // temporary path there. EXPECT is used since gtest's ASSERT macros return from the function,
    // which a constructor doesn't allow.
    Service()
    {
        // Downloads land in this test's own temporary folder.
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        EXPECT_TRUE(server.listen());
        package = packageBytes(200000);
    }
    ~Service() override { qunsetenv("TMPDIR"); }

    QString base() const { return QString("http://127.0.0.1:%1").arg(server.port()); }
    // The last arg() call fills %3 and %4 in one pass, so a percent sign followed by a digit in
    // the address is not taken for a place marker. The one annexed file is described by the MD5 of
    // "abc" and the size 3.
    QByteArray description(const QString &address, const QByteArray &md5, qint64 size) const
    {
        return QString(R"({"productType":"FW","productModel":"X7","productVersion":"2.0.1","md5":"%1","size":"%2",
            "downloadAddress":"%3","upgradeDescription":{"zh":"z","en":"e","jp":"j"},
            "annexesDescription":{"version":"1","filelist":[
                {"FileName":"a.bin","FilePath":"fpga","FileMD5":"%4","FileSize":"3"}]}})")
            .arg(QString(md5))
            .arg(size)
            .arg(address, QString(md5Hex("abc")))
            .toUtf8();
    }
    // A 200 answer with an empty body stands for "send the real package", so a caller that sets
    // just chunking, a stall or a reset still gets the 200000 bytes. An error status keeps the
    // body it was given, even an empty one.
    void serve(const QByteArray &desc, ScriptedHttpServer::Answer pkg = {})
    {
        server.setAnswer("/desc.json", {200, desc});
        if (pkg.body.isEmpty() && pkg.status == 200)
            pkg.body = package;
        server.setAnswer("/pkg/FW.V2.zip", pkg);
    }
    void serveGood(ScriptedHttpServer::Answer pkg = {})
    {
        serve(description(base() + "/pkg/FW.V2.zip", md5Hex(package), package.size()), pkg);
    }

    // tmp stands in for the system's temporary folder, and out takes the folders a test names
    // itself. Members are destroyed in reverse order, so the server goes before both folders are
    // removed.
    QTemporaryDir tmp;
    QTemporaryDir out;
    ScriptedHttpServer server;
    QByteArray package;
};

ScriptedHttpServer::Answer chunked(int bytes)
{
    ScriptedHttpServer::Answer a;
    a.chunkBytes = bytes;
    return a;
}

ScriptedHttpServer::Answer stalling(int after)
{
    ScriptedHttpServer::Answer a;
    a.stallAfter = after;
    return a;
}

ScriptedHttpServer::Answer redirect(const QByteArray &to)
{
    ScriptedHttpServer::Answer a(302);
    a.headers = {{"Location", to}};
    return a;
}

// Hidden entries and folders count too, so a leftover partial file with a dot name is seen. A
// folder that doesn't exist gives an empty list as well, so "nothing left" also holds when the
// folder was never made.
QStringList leftIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

TEST(VersionRecords, VersionPagesAndChecksReadFromTheServicesJson)
{
    Bx::Serialize::JsonSerializer json;
    json.setAttribute(32);
    AppVersionInfoData page;
    // The list is filled before the load to show that an answer replaces the old content: neither
    // the extra entries nor the name "stale" may survive.
    page.Data.resize(5);
    page.Data[0].VersionName = "stale";
    ASSERT_TRUE(json.load(QByteArray(R"({"PageSize":20,"State":1,"DataCount":2,"Data":[
        {"VersionName":"2.1","AppVersionID":"v21","Description":"d","Files":[
            {"FileName":"app.bin","FileUrl":"./files/app.bin","Platform":"linux","CorrelationApps":["Lumeo","Zel"]}]},
        {"VersionName":"2.0","Files":[]}]})"),
                          &page, QString()));
    EXPECT_EQ(page.PageSize, 20);
    EXPECT_EQ(page.State, 1);
    EXPECT_EQ(page.DataCount, 2);
    ASSERT_EQ(page.Data.size(), 2); // two entries into five: two stay
    EXPECT_EQ(page.Data[0].VersionName, "2.1");
    ASSERT_EQ(page.Data[0].Files.size(), 1);
    EXPECT_EQ(page.Data[0].Files[0].CorrelationApps, (QStringList{"Lumeo", "Zel"}));
    EXPECT_TRUE(page.Data[1].Files.isEmpty());

    // A clone is separate; a copy has no parent and equal content.
    std::unique_ptr<Bx::Serialize::Serializable> clone(page.clone());
    static_cast<AppVersionInfoData *>(clone.get())->Data[0].VersionName = "changed";
    EXPECT_EQ(page.Data[0].VersionName, "2.1");
    EXPECT_STREQ(page.Data[0].Files[0].metaObject()->className(), "AppUpgrade::AppVersionFileInfo");

    // One object is loaded twice. The second entry of the first answer has no HasUpdate and must
    // read as false; the empty list of the second answer must then clear both entries.
    CheckMultipleAppVersionPackage check;
    ASSERT_TRUE(json.load(QByteArray(R"({"Data":[{"AppKey":"lumeo","HasUpdate":true},{"AppKey":"zel"}]})"), &check,
                          QString()));
    ASSERT_EQ(check.Data.size(), 2);
    EXPECT_TRUE(check.Data[0].HasUpdate);
    EXPECT_FALSE(check.Data[1].HasUpdate);
    ASSERT_TRUE(json.load(QByteArray(R"({"Data":[]})"), &check, QString()));
    EXPECT_TRUE(check.Data.isEmpty());
    // Here Data is a plain bool, not a list as in the check for several packages.
    CheckSingleAppVersion single;
    ASSERT_TRUE(json.load(QByteArray(R"({"Data":true})"), &single, QString()));
    EXPECT_TRUE(single.Data);
}

TEST_F(Service, TheDescriptionQueryFillsThePackageFromAnAnswerWithoutError)
{
    serveGood();
    AppUpgradeManager manager(QString(), base() + "/desc.json", QString());
    // The query adds a tag to the configured address, so just the beginning can be compared. The
    // server still finds the answer under "/desc.json" without the query part.
    EXPECT_TRUE(manager.descriptionUrl().startsWith(base() + "/desc.json?tag="));
    ServicesPackage pkg;
    ASSERT_TRUE(manager.checkAppVersionStatus(pkg));
    EXPECT_EQ(pkg.productVersion, "2.0.1");
    EXPECT_EQ(manager.packageAddress(), base() + "/pkg/FW.V2.zip");
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.requests().first().path.startsWith("/desc.json?tag="));

    // The first two rows carry a complete description, so only the status or the delay can be the
    // reason to refuse them: 2000 for the answer against a query limit of 500 ms. The third body
    // is 10 bytes over the limit.
    const struct
    {
        const char *what;
        ScriptedHttpServer::Answer answer;
    } refused[] = {
        {"server error", {500, description(base() + "/x.zip", md5Hex("x"), 1)}},
        {"too slow", {200, description(base() + "/x.zip", md5Hex("x"), 1), 2000}},
        {"larger than a description can be", {200, QByteArray(int(AppUpgradeManager::kMaxDescriptionBytes) + 10, ' ')}},
    };
    for (const auto &r : refused) {
        // A queued answer is served ahead of the standing one from serveGood(). Without that order
        // the query would get the good description and succeed.
        server.queueAnswer("/desc.json", r.answer);
        AppUpgradeManager other(QString(), base() + "/desc.json", QString());
        other.setQueryTimeoutMs(500);
        // The copy starts out filled, so a failed query that cleared or half filled the caller's
        // package would show.
        ServicesPackage kept = pkg;
        EXPECT_FALSE(other.checkAppVersionStatus(kept)) << r.what;
        EXPECT_EQ(kept.productVersion, "2.0.1") << r.what;
        EXPECT_TRUE(other.packageAddress().isEmpty()) << r.what;
    }
    // An answer without error counts, whatever it holds: what it lacks, the package lacks.
    server.queueAnswer("/desc.json", {200, R"({"productVersion":"9"})"});
    AppUpgradeManager partial(QString(), base() + "/desc.json", QString());
    ServicesPackage some;
    EXPECT_TRUE(partial.checkAppVersionStatus(some));
    EXPECT_EQ(some.productVersion, "9");
    EXPECT_TRUE(partial.packageAddress().isEmpty());

    // A redirect is followed to the answer.
    server.queueAnswer("/desc.json", redirect("/moved.json"));
    server.setAnswer("/moved.json", {200, description(base() + "/pkg/FW.V2.zip", md5Hex(package), package.size())});
    AppUpgradeManager moved(QString(), base() + "/desc.json", QString());
    // The package starts empty, so "X7" can have come from nowhere but the answer behind the
    // redirect.
    ServicesPackage fresh;
    EXPECT_TRUE(moved.checkAppVersionStatus(fresh));
    EXPECT_EQ(fresh.productModel, "X7");
}

TEST_F(Service, TheWholePackageIsKeptOnlyWhenItMatchesItsDescription)
{
    // md5 is what the description claims, answer is what the server really sends, and result is
    // the AppUpgradeManager value expected from comparing the two.
    struct Case
    {
        const char *what;
        ScriptedHttpServer::Answer answer;
        QByteArray md5;
        int result;
    };
    const QByteArray good = md5Hex(package);
    // The described size stays 200000 in each row. The 1000-byte and 300000-byte bodies therefore
    // fail against the description, while the "reset" row has an empty body, which serve()
    // replaces with the package before the connection breaks.
    const Case cases[] = {
        {"plain", {}, good, AppUpgradeManager::Success},
        {"chunked", chunked(4096), good, AppUpgradeManager::Success},
        {"wrong MD5", {}, md5Hex("other"), AppUpgradeManager::DoesNotMatchDescription},
        {"no MD5", {}, "", AppUpgradeManager::DoesNotMatchDescription},
        {"shorter than described", {200, packageBytes(1000)}, good, AppUpgradeManager::DoesNotMatchDescription},
        {"longer than described", {200, packageBytes(300000)}, good, AppUpgradeManager::DoesNotMatchDescription},
        {"not found", {404, "<html>no</html>"}, good, AppUpgradeManager::ReplyError},
        {"reset", {200, {}, 0, true}, good, AppUpgradeManager::ReplyError},
    };
    for (const Case &c : cases) {
        serve(description(base() + "/pkg/FW.V2.zip", c.md5, package.size()), c.answer);
        AppUpgradeManager manager(QString(), base() + "/desc.json", QString());
        ServicesPackage pkg;
        ASSERT_TRUE(manager.checkAppVersionStatus(pkg)) << c.what;
        QSignalSpy status(&manager, &AppUpgradeManager::downLoadStatusChanged);
        // Each case gets a folder of its own, named after it, so leftIn() sees the files of that
        // case alone. The test doesn't create it; the download has to.
        const QString folder = out.filePath(c.what);
        EXPECT_EQ(manager.downLoadFullPackage(folder, 0), c.result) << c.what;
        ASSERT_GE(status.count(), 1) << c.what;
        // Argument 4 of downLoadStatusChanged is the flag for "complete". A failed download must
        // send it too, or a listener would wait for an end that never comes.
        EXPECT_TRUE(status.last().at(4).toBool()) << c.what; // the end is always reported
        if (c.result == AppUpgradeManager::Success) {
            // More than one signal means that progress was reported before the final one.
            EXPECT_GT(status.count(), 1) << c.what;
            // The file takes its name from the last part of the package address.
            QFile file(QDir(folder).filePath("FW.V2.zip"));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.what;
            EXPECT_EQ(file.readAll(), package) << c.what;
            EXPECT_EQ(leftIn(folder), QStringList{"FW.V2.zip"}) << c.what;
        } else {
            EXPECT_EQ(leftIn(folder), QStringList()) << c.what; // nothing partial stays
        }
    }
}

// The description names the package's address: one that is no http(s) address would have
// the network layer copy a local file (or fetch through another protocol) into the folder
// that is unpacked and loaded.
TEST_F(Service, OnlyHttpAddressesAreFetched)
{
    // The description gives the right MD5 and size for this local file. Size and checksum would
    // both pass, so the kind of address is the only ground for refusing it.
    const QByteArray local("a file of this computer");
    QFile secret(out.filePath("secret.zip"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write(local);
    secret.close();
    serve(description(QUrl::fromLocalFile(secret.fileName()).toString(), md5Hex(local), local.size()));
    AppUpgradeManager manager(QString(), base() + "/desc.json", QString());
    ServicesPackage pkg;
    ASSERT_TRUE(manager.checkAppVersionStatus(pkg));
    const QString folder = out.filePath("into");
    EXPECT_EQ(manager.downLoadFullPackage(folder, 0), AppUpgradeManager::ReplyError);
    EXPECT_EQ(leftIn(folder), QStringList());

    AppVersionFileInfo info;
    info.FileName = "copied.zip";
    info.FileUrl = "./secret.zip";
    AppUpgradeFileDownLoader downloader(info);
    // With this base the relative "./secret.zip" would lead to the file written above. The
    // per-file downloader has to refuse the address by itself, as it doesn't go through the
    // manager.
    downloader.setBaseAddress(QUrl::fromLocalFile(out.path()).toString() + "/");
    QSignalSpy finished(&downloader, &AppUpgradeFileDownLoader::finished);
    downloader.beginDownLoad();
    // A refused download sends no finished signal, so the test can only wait a while and see that
    // none arrives.
    EXPECT_FALSE(LumeoTest::waitUntil([&] { return finished.count() > 0; }, 300)) << "nothing was asked";
    EXPECT_FALSE(QFile::exists(downloader.targetPath()));
}

// The update folder lies in the shared temporary folder: another user of the computer may
// make it first (a link to a folder of theirs, or a folder open to all) to plant files or
// take ours. Downloads go only into a folder of this user's own that nobody else can enter.
TEST_F(Service, TheUpdateFolderMustBeThisUsersOwn)
{
    QTemporaryDir planted;
    // updateFolder() ends with a slash, as its use in folder + "fpga" shows. cleanPath() takes it
    // off, because a link is created under the plain name.
    const QString folder = QDir::cleanPath(AppUpgradeManager::updateFolder());
    ASSERT_TRUE(QFile::link(planted.path(), folder));
    serveGood();
    server.setAnswer("/pkg/FW.V2.zip/a.bin", {200, "abc"});
    AppUpgradeManager manager(QString(), base() + "/desc.json", QString());
    ServicesPackage pkg;
    ASSERT_TRUE(manager.checkAppVersionStatus(pkg));
    AnnexesDescItem e;
    e.FileName = "a.bin";
    e.FileMD5 = md5Hex("abc");
    e.FileSize = "3";
    // The entry is valid and the server has its bytes, so the refusal can come only from the
    // linked folder. The same entry succeeds further down, once the folder is a real one.
    EXPECT_FALSE(manager.downLoadMethod(e, 1, 0));
    AppVersionFileInfo info;
    info.FileName = "app.bin";
    info.FileUrl = "./pkg/FW.V2.zip/a.bin";
    AppUpgradeFileDownLoader downloader(info);
    downloader.setBaseAddress(base() + "/");
    downloader.beginDownLoad();
    // The condition never holds, so this waits the full 200 and gives a download that did start
    // the time to write into the planted folder.
    LumeoTest::waitUntil([&] { return false; }, 200);
    EXPECT_EQ(leftIn(planted.path()), QStringList());

    // A folder of ours left open to others is closed before anything goes in.
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().mkpath(folder));
    // 0x7777 gives read, write and execute to owner, user, group and other, one hex digit each.
    // The download must have taken away the last digit by the time it returns.
    QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
    EXPECT_TRUE(manager.downLoadMethod(e, 1, 0));
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther), 0);
}

TEST_F(Service, AStallAfterProgressEndsAtTheLimitAndACancelAbortsTheTransfer)
{
    // The server sends 50000 of the 200000 bytes and then goes quiet, so there is progress first
    // and silence afterwards.
    serveGood(stalling(50000));
    {
        AppUpgradeManager manager(QString(), base() + "/desc.json", QString());
        ServicesPackage pkg;
        ASSERT_TRUE(manager.checkAppVersionStatus(pkg));
        // The second argument is the limit on inactivity. It must end the wait although bytes did
        // arrive earlier, and the partial file must go with it.
        EXPECT_EQ(manager.downLoadFullPackage(out.path(), 300), AppUpgradeManager::InactivityLimit);
        EXPECT_EQ(leftIn(out.path()), QStringList());
    }
    AppUpgradeManager manager(QString(), base() + "/desc.json", QString());
    ServicesPackage pkg;
    ASSERT_TRUE(manager.checkAppVersionStatus(pkg));
    int ends = 0;
    // downLoadFullPackage() doesn't return until the transfer ends, so the cancel has to be sent
    // from inside its own progress signal. The handler must not cancel on the final report, which
    // it only counts.
    QObject::connect(&manager, &AppUpgradeManager::downLoadStatusChanged, &manager,
                     [&](qint64 received, qint64, unsigned char, unsigned char, const bool &complete, const QString &) {
                         if (complete)
                             ++ends;
                         else if (received > 0)
                             emit manager.signal_cancel_download();
                     });
    EXPECT_EQ(manager.downLoadFullPackage(out.path(), 0), AppUpgradeManager::ReplyError);
    // The abort and the end of the reply must together give one final report, not two.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(leftIn(out.path()), QStringList());

    // An address ending in "/" names no file: nothing is asked.
    serve(description(base() + "/pkg/", md5Hex(package), package.size()));
    AppUpgradeManager slash(QString(), base() + "/desc.json", QString());
    // The description itself is accepted. The missing file name matters first when the download
    // needs a name to write to.
    ASSERT_TRUE(slash.checkAppVersionStatus(pkg));
    const int before = server.requests().size();
    QSignalSpy status(&slash, &AppUpgradeManager::downLoadStatusChanged);
    EXPECT_EQ(slash.downLoadFullPackage(out.path(), 0), AppUpgradeManager::FolderOrFileNotWritable);
    // This refusal comes before the transfer starts, so it sends no status signal at all, not even
    // a final one. A caller has to look at the return value.
    EXPECT_EQ(status.count(), 0);
    EXPECT_EQ(server.requests().size(), before);
}

TEST_F(Service, FilesOfAPackageAreComparedFetchedAndCheckedOneByOne)
{
    auto entry = [](const char *name, const char *path, const QByteArray &md5, const char *size = "3") {
        AnnexesDescItem e;
        e.FileName = name;
        e.FilePath = path;
        e.FileMD5 = md5;
        e.FileSize = size;
        return e;
    };
    // Only entries of second that first lacks count, compared by MD5, path and name. "11" is in
    // both, "33" appears twice but is taken once, and "gone.bin" is in first alone, so "33" and
    // "99" remain.
    ServicesPackage first, second;
    first.annexesDescription.filelist = {entry("a.bin", "fpga", "11"), entry("gone.bin", "", "22")};
    second.annexesDescription.filelist = {entry("a.bin", "fpga", "99"), entry("a.bin", "fpga", "11"),
                                          entry("b.bin", "", "33"), entry("b.bin", "", "33")};
    AppUpgradeManager manager(QString(), base() + "/desc.json", out.filePath("local.json"));
    // The result is appended: the entry already in diff stays at index 0, which makes three in
    // all.
    QVector<AnnexesDescItem> diff{entry("kept", "", "00")};
    ASSERT_TRUE(manager.comparePackageDifference(first, second, diff));
    ASSERT_EQ(diff.size(), 3);
    EXPECT_EQ(diff[1].FileMD5, "33"); // by key order: MD5 first
    EXPECT_EQ(diff[2].FileMD5, "99");
    // An empty first package has nothing to compare with. The call fails and leaves diff as it
    // was.
    EXPECT_FALSE(manager.comparePackageDifference(ServicesPackage(), second, diff));
    EXPECT_EQ(diff.size(), 3);

    serveGood();
    ServicesPackage pkg;
    ASSERT_TRUE(manager.checkAppVersionStatus(pkg));
    // A file is fetched from the package address followed by its name. Its FilePath "fpga" isn't
    // part of the request; it only chooses the subfolder on disk.
    server.setAnswer("/pkg/FW.V2.zip/a.bin", {200, "abc"});
    server.setAnswer("/pkg/FW.V2.zip/bad.bin", {200, "abd"});
    QSignalSpy status(&manager, &AppUpgradeManager::downLoadStatusChanged);
    // The order matters: moveFile() writes the local description only after a download has run, so
    // a version that was never fetched isn't recorded as the local one.
    manager.moveFile(pkg, 0); // before any download: nothing written
    EXPECT_FALSE(QFile::exists(out.filePath("local.json")));
    // The first entry is good. The second gets "abd", which has the right size but the wrong MD5.
    // The last two try to leave the update folder, one through the name and one through the path.
    manager.downLoadFile({entry("a.bin", "fpga", md5Hex("abc")), entry("bad.bin", "fpga", md5Hex("abc")),
                          entry("../x.bin", "", md5Hex("abc")), entry("y.bin", "../..", md5Hex("abc"))});
    const QString folder = AppUpgradeManager::updateFolder();
    EXPECT_EQ(leftIn(folder + "fpga"), QStringList{"a.bin"});
    // The update folder lies directly in tmp, so "../x.bin" would have landed here.
    EXPECT_FALSE(QFile::exists(tmp.filePath("x.bin")));
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    ASSERT_GE(status.count(), 1);
    // Argument 2 is 4 for the four entries: the refused ones are counted too, and the last signal
    // still says complete.
    EXPECT_EQ(status.last().at(2).toInt(), 4);
    EXPECT_TRUE(status.last().at(4).toBool());
    manager.moveFile(pkg, 0);
    ServicesPackage back;
    EXPECT_TRUE(manager.loadLocalFile(back));
    EXPECT_EQ(back.productVersion, "2.0.1");
}

// A name with a NUL was cut there by the system: the bytes landed in "FW" or "a", which
// Qt then refused to rename or remove, so they stayed after a 404 or a wrong MD5. Such
// names, and names with other control characters, are refused before anything is asked.
TEST_F(Service, NamesWithNulOrControlCharactersAreRefusedAndLeaveNothing)
{
    // The string is built from a QChar because a literal would end at its first NUL and lose the
    // character under test.
    const QString nul(QChar(0));
    struct Case
    {
        const char *what;
        QString name; // of the package in its address, or of one file
        const char *answer; // what the server has for it
        QString leftBefore; // what stayed on disk before
    };
    const Case packages[] = {
        {"package name with NUL, 404", "FW" + nul + ".zip", "404", "FW"},
        {"package name with a newline, 404", "FW\n.zip", "404", ""},
    };
    for (const Case &c : packages) {
        serve(description(base() + "/pkg/" + c.name, md5Hex(package), package.size()));
        AppUpgradeManager manager(QString(), base() + "/desc.json", QString());
        ServicesPackage pkg;
        // The query must succeed with such a name in the address, so the refusal below belongs to
        // the download step.
        ASSERT_TRUE(manager.checkAppVersionStatus(pkg)) << c.what;
        const QString folder = out.filePath(c.what);
        // Counted after the query, so any further request would be the download's own.
        const int before = server.requests().size();
        EXPECT_EQ(manager.downLoadFullPackage(folder, 0), AppUpgradeManager::FolderOrFileNotWritable) << c.what;
        EXPECT_EQ(server.requests().size(), before) << c.what;
        EXPECT_EQ(leftIn(folder), QStringList()) << c.what << "; before: " << c.leftBefore.toStdString();
    }

    serveGood();
    AppUpgradeManager manager(QString(), base() + "/desc.json", QString());
    ServicesPackage pkg;
    ASSERT_TRUE(manager.checkAppVersionStatus(pkg));
    server.setAnswer("/pkg/FW.V2.zip/a", {200, "abd"}); // what the cut name asks for: a wrong MD5
    const Case files[] = {
        {"file name with NUL, wrong MD5", "a" + nul + ".bin", "abd", "a"},
        {"file name with a tab", "a\t.bin", "404", ""},
        {"folder with NUL", "fpga" + nul, "404", ""},
    };
    for (const Case &c : files) {
        AnnexesDescItem e;
        // The last row tests the folder, not the file name, so it is paired with an ordinary file
        // name. The other rows use the folder "cut", which keeps any leftover of theirs in one
        // known place.
        const bool folderCase = c.name.startsWith("fpga");
        e.FileName = folderCase ? QStringLiteral("b.bin") : c.name;
        e.FilePath = folderCase ? c.name : QStringLiteral("cut");
        e.FileMD5 = md5Hex("abc");
        e.FileSize = "3";
        const int before = server.requests().size();
        EXPECT_FALSE(manager.downLoadMethod(e, 1, 0)) << c.what;
        EXPECT_EQ(server.requests().size(), before) << c.what;
    }
    const QString folder = AppUpgradeManager::updateFolder();
    EXPECT_EQ(leftIn(folder + "cut"), QStringList()) << "before: \"a\" with unverified bytes";
    // filter() matches part of a name, so a folder cut down to "fpga" would be found as well.
    EXPECT_EQ(leftIn(folder).filter("fpga"), QStringList());

    // The address is an ordinary one here; only the local name holds the NUL. The downloader must
    // therefore check the name it writes to, not just the address it asks.
    AppVersionFileInfo info;
    info.FileName = "app" + nul + ".bin";
    info.FileUrl = "./files/app.bin";
    server.setAnswer("/files/app.bin", {404, "no"});
    AppUpgradeFileDownLoader downloader(info);
    downloader.setBaseAddress(base() + "/");
    const int before = server.requests().size();
    QSignalSpy finished(&downloader, &AppUpgradeFileDownLoader::finished);
    downloader.beginDownLoad();
    EXPECT_FALSE(LumeoTest::waitUntil([&] { return finished.count() > 0; }, 300)) << "nothing was asked";
    EXPECT_FALSE(downloader.succeeded());
    EXPECT_EQ(server.requests().size(), before);
    EXPECT_FALSE(QFile::exists(folder + "app")) << "before: \"app\" stayed after the 404";
}

TEST_F(Service, OneVersionFileIsFetchedAndEachRequestEndsWithFinished)
{
    server.setAnswer("/files/app.bin", {200, "payload"});
    AppVersionFileInfo info;
    info.FileName = "app.bin";
    info.FileUrl = "./files/app.bin";
    {
        AppUpgradeFileDownLoader downloader(info);
        downloader.setBaseAddress(base() + "/");
        EXPECT_EQ(downloader.getFileFullUrl(), base() + "/files/app.bin");
        EXPECT_EQ(downloader.getFileFullUrl(), base() + "/files/app.bin"); // asking twice takes nothing more off
        QDir().mkpath(AppUpgradeManager::updateFolder());
        // The old file has 29 bytes and the new one 7. If the target weren't emptied first, the
        // end of the old text would follow "payload".
        QFile old(downloader.targetPath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older and much longer file");
        old.close();
        QSignalSpy finished(&downloader, &AppUpgradeFileDownLoader::finished);
        downloader.beginDownLoad();
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return finished.count() == 1; }, 10000));
        EXPECT_TRUE(downloader.succeeded());
        QFile file(downloader.targetPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "payload");
    }
    // requested says whether the row may reach the server. Rows two to four name a file the server
    // does have, so only the local name can stop them; even a plain subfolder, "sub/a.bin", is
    // refused.
    const struct
    {
        const char *name, *url;
        bool requested;
    } failing[] = {{"missing.bin", "./files/missing.bin", true}, {"../up.bin", "./files/app.bin", false},
                   {"..", "./files/app.bin", false}, {"sub/a.bin", "./files/app.bin", false}};
    for (const auto &f : failing) {
        info.FileName = f.name;
        info.FileUrl = f.url;
        AppUpgradeFileDownLoader downloader(info);
        downloader.setBaseAddress(base() + "/");
        const int before = server.requests().size();
        QSignalSpy finished(&downloader, &AppUpgradeFileDownLoader::finished);
        downloader.beginDownLoad();
        // For a request the wait ends as soon as finished arrives, within 10000. For a refused
        // name the full 300 must pass without it, so the result of waitUntil() equals requested in
        // both cases.
        EXPECT_EQ(LumeoTest::waitUntil([&] { return finished.count() == 1; }, f.requested ? 10000 : 300), f.requested)
            << f.name;
        EXPECT_FALSE(downloader.succeeded()) << f.name;
        EXPECT_EQ(server.requests().size() - before, f.requested ? 1 : 0) << f.name;
    }
    // The file fetched in the first block is still there, and the failed downloads added nothing
    // beside it.
    EXPECT_EQ(leftIn(AppUpgradeManager::updateFolder()), QStringList{"app.bin"});
    EXPECT_FALSE(QFile::exists(tmp.filePath("up.bin")));

    // One character is shorter than the leading "./" that is taken off other addresses. The result
    // is then the base address alone.
    info.FileUrl = "x";
    AppUpgradeFileDownLoader shortUrl(info);
    shortUrl.setBaseAddress("http://127.0.0.1:1/");
    EXPECT_EQ(shortUrl.getFileFullUrl(), "http://127.0.0.1:1/");
}
