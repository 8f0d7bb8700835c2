#pragma once

#include "bxappupgrade_global.h"
#include "servicespackage.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVector>

#include <functional>

class QNetworkReply;

namespace AppUpgrade {

// True for an absolute http or https address with a host; nothing else is fetched.
BXAPPUPGRADE_EXPORT bool isFetchableUrl(const QUrl &url);

// True for a name a downloaded file may take in its folder: not empty, not "." or "..",
// no "/" or backslash, and no control character (a NUL would cut the name the system sees, so
// the file could neither be renamed nor removed by that name).
BXAPPUPGRADE_EXPORT bool isPlainFileName(const QString &name);

// Makes `path` (with its parents) and checks that it is a real folder of this user that
// nobody else can enter (mode 0700 is set). False when it is not, so nothing is written there.
BXAPPUPGRADE_EXPORT bool ensurePrivateFolder(const QString &path);

// Client of the update service: the package description query, the whole package and
// the single files of a package. Every transfer blocks its caller in a nested event
// loop of its own; the caller's thread keeps handling events (a cancel among them).
// Only http(s) addresses are fetched, and redirects never go from https to http. A transfer
// keeps a file only when it ended without error and its bytes match the described size and
// MD5; otherwise the partial file is removed. GUI thread only; one transfer at a time.
class BXAPPUPGRADE_EXPORT AppUpgradeManager : public QObject
{
    Q_OBJECT
public:
    enum Result {
        Success = 0,
        FolderOrFileNotWritable = 1,
        InactivityLimit = 3,
        ReplyError = 4,          // a network or HTTP error, or an abort through signal_cancel_download
        DoesNotMatchDescription = 5, // size or MD5 differ from the description, or it names neither
    };
    static constexpr int kQueryTimeoutMs = 10000;
    static constexpr qint64 kMaxDescriptionBytes = 1024 * 1024;
    static constexpr qint64 kMaxPackageBytes = 4LL * 1024 * 1024 * 1024;

    AppUpgradeManager(const QString &appFolder, const QString &descriptionUrl, const QString &localDescriptionPath);
    ~AppUpgradeManager() override;

    // True when an answer came in time without error (its body, at most
    // kMaxDescriptionBytes, is read into `package`); otherwise `package` and the download
    // address stay as they were.
    bool checkAppVersionStatus(AppUpgrade::ServicesPackage &package);
    bool comparePackageDifference(const AppUpgrade::ServicesPackage &first, const AppUpgrade::ServicesPackage &second,
                                  QVector<AppUpgrade::AnnexesDescItem> &out);
    bool loadLocalFile(AppUpgrade::ServicesPackage &package);
    void downLoadFile(const QVector<AppUpgrade::AnnexesDescItem> &files);
    // False when the file was not fetched whole and matching its entry.
    bool downLoadMethod(const AppUpgrade::AnnexesDescItem &file, unsigned char totalFileCount,
                        unsigned char currentFileIndex);
    int downLoadFullPackage(const QString &folder, const int &inactivityLimitMs);
    void moveFile(const AppUpgrade::ServicesPackage &package, unsigned char);

    QString descriptionUrl() const { return m_descriptionUrl; }
    QString packageAddress() const { return m_packageAddress; }
    void setQueryTimeoutMs(int ms) { m_queryTimeoutMs = ms; }
    static QString updateFolder();

signals:
    void downLoadStatusChanged(qint64 bytesReceived, qint64 bytesTotal, unsigned char totalFileCount,
                               unsigned char currentFileIndex, const bool &allComplete, const QString &path);
    void signal_cancel_download();

private:
    // Streams `url` into "<target>.part" and renames it to `target` only when the transfer
    // ended without error and the bytes match `size` and `md5Hex`; the partial file never stays.
    int fetchInto(const QUrl &url, const QString &target, const QString &size, const QString &md5Hex,
                  int inactivityLimitMs, bool cancellable, const std::function<void(qint64, qint64)> &progress);

    QString m_appFolder;
    QString m_packageAddress;
    QString m_descriptionUrl;
    QString m_localDescriptionPath;
    bool m_downloaded = false;
    // Size and MD5 of the whole package from the last successful query.
    QString m_packageSize;
    QString m_packageMd5;
    int m_queryTimeoutMs = kQueryTimeoutMs;
};

} // namespace AppUpgrade
