// The online firmware download against the scripted update service on 127.0.0.1.
#include "packagefiles.h"
#include "upgradepackagedownloadder.h"

#include "scriptedhttpserver.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using LumeoTest::ScriptedHttpServer;

namespace {

QByteArray zipOf(const QList<QPair<QString, QByteArray>> &entries, const QString &scratch)
{
    QuaZip zip(scratch);
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    for (const auto &e : entries) {
        QuaZipNewInfo info(e.first);
        info.externalAttr = quint32(0100644) << 16;
        QuaZipFile out(&zip);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly, info));
        out.write(e.second);
        out.close();
    }
    zip.close();
    QFile f(scratch);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

struct Online : ::testing::Test
{
    Online()
    {
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        EXPECT_TRUE(server.listen());
    }
    ~Online() override { qunsetenv("TMPDIR"); }

    QString url() const { return QString("http://127.0.0.1:%1/fw/desc.json").arg(server.port()); }
    // The service describes `zip` under the name "FW.V2.1.zip"; `md5` overrides its digest.
    void serve(const QByteArray &zip, QByteArray md5 = {})
    {
        if (md5.isEmpty())
            md5 = QCryptographicHash::hash(zip, QCryptographicHash::Md5).toHex();
        const QString desc = QString(R"({"productType":"FW","productVersion":"2.1.0","md5":"%1","size":"%2",
            "downloadAddress":"http://127.0.0.1:%3/fw/FW.V2.1.zip",
            "upgradeDescription":{"zh":"中文说明","en":"English notes","jp":"other notes"}})")
                                 .arg(QString(md5))
                                 .arg(zip.size())
                                 .arg(server.port());
        server.setAnswer("/fw/desc.json", {200, desc.toUtf8()});
        server.setAnswer("/fw/FW.V2.1.zip", {200, zip});
    }

    QTemporaryDir tmp;
    QTemporaryDir scratch;
    ScriptedHttpServer server;
};

} // namespace

TEST_F(Online, APackageIsFetchedCheckedUnpackedAndItsConfigurationNamed)
{
    // Hidden entries as a packaging tool may leave them.
    serve(zipOf({{"FW/LoadConfig.xml", "<x/>"}, {"FW/sub/Config.xml", "<DataPackage/>"}, {"FW/a.bin", "abc"},
                 {"FW/.DS_Store", "x"}, {"FW/.git/HEAD", "ref"}},
                scratch.filePath("p.zip")));
    UpgradePackageDownLoadder downloader(nullptr);
    ASSERT_FALSE(downloader.downloadFolder().isEmpty());
    EXPECT_EQ(QFileInfo(downloader.downloadFolder()).permissions() & (QFile::ReadOther | QFile::ExeOther), 0);
    downloader.setCurLanguage("en");
    QSignalSpy status(&downloader, &UpgradePackageDownLoadder::signal_downLoadStatusChanged);
    QSignalSpy version(&downloader, &UpgradePackageDownLoadder::signal_update_versionInfo);
    QSignalSpy end(&downloader, &UpgradePackageDownLoadder::signal_notifyUpdateEnd);
    EXPECT_TRUE(downloader.startDownLoad(url(), QString(), 0, 0));
    ASSERT_EQ(version.count(), 1);
    EXPECT_EQ(version.at(0).at(0).toString(), "2.1.0");
    EXPECT_EQ(version.at(0).at(1).toString(), "FW");
    EXPECT_EQ(version.at(0).at(2).toString(), "English notes");
    ASSERT_GE(status.count(), 2);
    EXPECT_EQ(status.first().at(1).value<DownLoadResult>(), DOWNLOAD_RUNNING);
    EXPECT_EQ(status.last().at(1).value<DownLoadResult>(), DOWNLOAD_SUCCESS);
    // Unpacked beside the package into a folder named up to the first dot.
    EXPECT_EQ(status.last().at(2).toString(), QDir(downloader.downloadFolder()).filePath("FW/FW/sub"));
    EXPECT_EQ(end.count(), 0);

    // Fetched again over what the first left: the folder is cleared first, hidden entries too.
    EXPECT_TRUE(downloader.startDownLoad(url(), QString(), 0, 0));
    EXPECT_EQ(end.count(), 0);
    EXPECT_EQ(status.last().at(1).value<DownLoadResult>(), DOWNLOAD_SUCCESS);

    downloader.clearUpdateFiles();
    EXPECT_FALSE(QFileInfo::exists(downloader.downloadFolder()));
    EXPECT_TRUE(QFileInfo::exists(tmp.path())); // the temporary folder itself stays
}

TEST_F(Online, FailuresAreToldAndLeaveNothingToLoad)
{
    const QByteArray good = zipOf({{"Config.xml", "<x/>"}}, scratch.filePath("g.zip"));
    const struct
    {
        const char *what;
        QString url;
        QByteArray zip, md5;
        const char *notice;
        int endReports;
    } cases[] = {
        {"no address", QString(), good, {}, "not support to download!", 0},
        {"unknown description", QString("http://127.0.0.1:%1/none.json").arg(server.port()), good, {},
         "get upgrade package info from the web error!", 0},
        {"wrong MD5", url(), good, QByteArray(32, 'a'), "download failed!", 1},
        {"not an archive", url(), "plain text", {}, nullptr, 1},
    };
    for (const auto &c : cases) {
        serve(c.zip, c.md5);
        UpgradePackageDownLoadder downloader(nullptr);
        QSignalSpy status(&downloader, &UpgradePackageDownLoadder::signal_downLoadStatusChanged);
        QSignalSpy end(&downloader, &UpgradePackageDownLoadder::signal_notifyUpdateEnd);
        const bool fetched = downloader.startDownLoad(c.url, QString(), 0, 0);
        if (c.notice) {
            EXPECT_FALSE(fetched) << c.what;
            ASSERT_EQ(end.count(), 1) << c.what;
            EXPECT_FALSE(end.at(0).at(0).toBool());
            EXPECT_EQ(end.at(0).at(1).toString(), c.notice) << c.what;
        } else {
            EXPECT_EQ(end.count(), 0) << c.what;
        }
        if (!c.endReports) {
            EXPECT_TRUE(status.isEmpty() || status.last().at(1).value<DownLoadResult>() == DOWNLOAD_RUNNING) << c.what;
        } else {
            ASSERT_FALSE(status.isEmpty()) << c.what;
            EXPECT_EQ(status.last().at(1).value<DownLoadResult>(), DOWNLOAD_INVALID) << c.what;
            EXPECT_TRUE(status.last().at(2).toString().isEmpty()) << c.what;
        }
        // Nothing unpacked: no folder with a configuration to load.
        EXPECT_TRUE(FindFile(downloader.downloadFolder(), "Config.xml").isEmpty()) << c.what;
    }
}

// The download folder lies in the shared temporary folder: one another user made first (a
// link to a folder of theirs) is not used, so nothing of theirs is unpacked and loaded and
// nothing of ours lands with them.
TEST_F(Online, ADownloadFolderSomeoneElsePlantedIsNotUsed)
{
    QTemporaryDir planted;
    ASSERT_TRUE(QFile::link(planted.path(), tmp.filePath("orinfieldupdatedir")));
    QDir(planted.path()).mkpath("FW");
    QFile theirs(planted.filePath("FW/Config.xml"));
    ASSERT_TRUE(theirs.open(QIODevice::WriteOnly));
    theirs.close();
    serve(zipOf({{"Config.xml", "<x/>"}}, scratch.filePath("c.zip")));
    UpgradePackageDownLoadder downloader(nullptr);
    EXPECT_TRUE(downloader.downloadFolder().isEmpty());
    QSignalSpy status(&downloader, &UpgradePackageDownLoadder::signal_downLoadStatusChanged);
    QSignalSpy end(&downloader, &UpgradePackageDownLoadder::signal_notifyUpdateEnd);
    EXPECT_FALSE(downloader.startDownLoad(url(), QString(), 0, 0));
    ASSERT_EQ(end.count(), 1);
    EXPECT_EQ(end.at(0).at(1).toString(), "download failed!");
    EXPECT_TRUE(status.isEmpty());
    downloader.clearUpdateFiles();
    EXPECT_EQ(QDir(planted.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"FW"});
}

TEST_F(Online, APackageWithoutConfigurationSucceedsWithNoFolder)
{
    serve(zipOf({{"a.bin", "abc"}}, scratch.filePath("n.zip")));
    UpgradePackageDownLoadder downloader(nullptr);
    QSignalSpy status(&downloader, &UpgradePackageDownLoadder::signal_downLoadStatusChanged);
    EXPECT_TRUE(downloader.startDownLoad(url(), QString(), 0, 0));
    ASSERT_FALSE(status.isEmpty());
    EXPECT_EQ(status.last().at(1).value<DownLoadResult>(), DOWNLOAD_SUCCESS);
    EXPECT_TRUE(status.last().at(2).toString().isEmpty());
}

TEST_F(Online, ACancelDuringTheTransferSilencesTheRest)
{
    QByteArray big(400000, '\0');
    for (int i = 0; i < big.size(); ++i)
        big[i] = char(i * 13);
    serve(zipOf({{"Config.xml", "<x/>"}, {"big.bin", big}}, scratch.filePath("b.zip")));
    ScriptedHttpServer::Answer stalled;
    {
        QFile f(scratch.filePath("b.zip"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        stalled.body = f.readAll();
    }
    stalled.stallAfter = 1000;
    server.setAnswer("/fw/FW.V2.1.zip", stalled);
    UpgradePackageDownLoadder downloader(nullptr);
    int running = 0;
    QObject::connect(&downloader, &UpgradePackageDownLoadder::signal_downLoadStatusChanged, &downloader,
                     [&](int, DownLoadResult result, const QString &) {
                         if (result == DOWNLOAD_RUNNING && ++running == 1)
                             downloader.cancelDownLoad();
                     });
    QSignalSpy status(&downloader, &UpgradePackageDownLoadder::signal_downLoadStatusChanged);
    QSignalSpy version(&downloader, &UpgradePackageDownLoadder::signal_update_versionInfo);
    QSignalSpy end(&downloader, &UpgradePackageDownLoadder::signal_notifyUpdateEnd);
    EXPECT_FALSE(downloader.startDownLoad(url(), QString(), 0, 0));
    EXPECT_EQ(status.count(), 1);
    EXPECT_EQ(version.count(), 0);
    EXPECT_EQ(end.count(), 0); // the operator's own cancel is no failure
    EXPECT_TRUE(QDir(downloader.downloadFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(Online, ADownloaderThatGoesDuringAStalledTransferIsLeftAlone)
{
    const QByteArray zip = zipOf({{"Config.xml", "<x/>"}}, scratch.filePath("s.zip"));
    serve(zip);
    ScriptedHttpServer::Answer stalled(200, zip);
    stalled.stallAfter = 10;
    server.setAnswer("/fw/FW.V2.1.zip", stalled);
    // The dialog holding the downloader goes while the transfer runs (the operator opened
    // another upgrade): the transfer's loop ends and nothing of the downloader is touched.
    auto *gone = new UpgradePackageDownLoadder(nullptr);
    QObject::connect(gone, &UpgradePackageDownLoadder::signal_downLoadStatusChanged, gone,
                     [gone](int, DownLoadResult result, const QString &) {
                         if (result == DOWNLOAD_RUNNING)
                             QTimer::singleShot(0, [gone] { delete gone; });
                     });
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(gone->startDownLoad(url(), QString(), 0, 0));
    EXPECT_LT(clock.elapsed(), 20000);
}

TEST(PackageDownloaderNotes, TheReleaseNotesFollowTheLanguage)
{
    const struct
    {
        const char *language, *notes;
    } cases[] = {{"zh-CN", "zh"}, {"zh_CN", "zh"}, {"en", "en"}, {"fr", "jp"}, {"", "jp"}, {"EN", "jp"}};
    for (const auto &c : cases) {
        UpgradePackageDownLoadder downloader(nullptr);
        auto &pkg = const_cast<AppUpgrade::ServicesPackage &>(downloader.package());
        pkg.upgradeDescription.zh = "zh";
        pkg.upgradeDescription.en = "en";
        pkg.upgradeDescription.jp = "jp";
        downloader.setCurLanguage(c.language);
        QString text;
        downloader.setCompareStr(text);
        EXPECT_EQ(text, c.notes) << c.language;
    }
}
