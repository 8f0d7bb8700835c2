#include "appupgrademanager.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace AppUpgrade {

namespace {

QString tempFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    return false;
}

// A folder below the update folder: relative, without ".." parts, backslashes or
// control characters.
bool isRelativeFolder(const QString &path)
{
    if (path.startsWith('/') || path.contains('\\') || path.contains(':') || hasControlCharacter(path))
        return false;
    for (const QString &part : path.split('/'))
        if (part == "..")
            return false;
    return true;
}

bool parseSize(const QString &text, qint64 &size)
{
    bool ok = false;
    size = text.trimmed().toLongLong(&ok);
    return ok && size >= 0 && size <= AppUpgradeManager::kMaxPackageBytes;
}

bool parseMd5(const QString &text, QByteArray &md5)
{
    md5 = QByteArray::fromHex(text.trimmed().toLatin1());
    return text.trimmed().size() == 32 && md5.size() == 16 && md5.toHex() == text.trimmed().toLower().toLatin1();
}

QNetworkRequest requestFor(const QUrl &url)
{
    QNetworkRequest request(url);
    // Redirects are followed, but never from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    return request;
}

// What was fetched must stay an http(s) answer, redirects included.
bool answeredOk(QNetworkReply *reply)
{
    return reply->error() == QNetworkReply::NoError && isFetchableUrl(reply->url());
}

} // namespace

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\')
        && !hasControlCharacter(name);
}

bool isFetchableUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

bool ensurePrivateFolder(const QString &path)
{
    if (path.isEmpty() || !QDir().mkpath(path))
        return false;
    struct stat st;
    const QByteArray native = QFile::encodeName(QDir::cleanPath(path));
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if ((st.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

AppUpgradeManager::AppUpgradeManager(const QString &appFolder, const QString &descriptionUrl,
                                     const QString &localDescriptionPath)
    : m_appFolder(appFolder)
    , m_localDescriptionPath(localDescriptionPath)
{
    QRandomGenerator tag{quint32(QDateTime::currentSecsSinceEpoch())};
    m_descriptionUrl = QStringLiteral("%0?tag=%1").arg(descriptionUrl).arg(tag.generate() & 0x7fffffff);
    qDebug() << "the CDN url is:" << m_descriptionUrl;
}

AppUpgradeManager::~AppUpgradeManager() = default;

QString AppUpgradeManager::updateFolder()
{
    return tempFolder() + "/zelUpdateFiles/";
}

bool AppUpgradeManager::checkAppVersionStatus(ServicesPackage &package)
{
    const QUrl url(m_descriptionUrl);
    if (!isFetchableUrl(url)) {
        qInfo() << "the description address is no http(s) address";
        return false;
    }
    QNetworkAccessManager network;
    QEventLoop loop;
    QNetworkReply *reply = network.get(requestFor(url));
    bool tooLarge = false;
    connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
        if (received > kMaxDescriptionBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(m_queryTimeoutMs, &loop, &QEventLoop::quit);
    QPointer<AppUpgradeManager> alive(this);
    loop.exec();
    if (!alive)
        return false;
    bool result = false;
    if (!reply->isFinished()) {
        qInfo() << "the description query timed out";
        reply->abort();
    } else if (tooLarge || !answeredOk(reply) || reply->bytesAvailable() > kMaxDescriptionBytes) {
        qInfo() << "the description query failed:" << reply->errorString() << reply->bytesAvailable();
    } else {
        // An answer that is no description still counts: `package` holds what it could
        // read, and a download address that is none fails the download.
        const QByteArray body = reply->readAll();
        Bx::Serialize::JsonSerializer json;
        json.setAttribute(32);
        json.load(body, &package, QString());
        qDebug() << "CDN JSON:" << body;
        m_packageAddress = package.downloadAddress;
        m_packageSize = package.size;
        m_packageMd5 = package.md5;
        qDebug() << "CDN JSON property product type:" << package.productType;
        qDebug() << "CDN JSON property m_fileList's data count:" << package.annexesDescription.filelist.size();
        result = true;
    }
    delete reply;
    return result;
}

bool AppUpgradeManager::comparePackageDifference(const ServicesPackage &first, const ServicesPackage &second,
                                                 QVector<AnnexesDescItem> &out)
{
    const QVector<AnnexesDescItem> &a = first.annexesDescription.filelist;
    const QVector<AnnexesDescItem> &b = second.annexesDescription.filelist;
    if (a.isEmpty() || b.isEmpty())
        return false;
    QMap<QString, AnnexesDescItem> firstMap;
    QMap<QString, AnnexesDescItem> secondMap;
    for (const AnnexesDescItem &item : a)
        firstMap.insert(item.identity(), item);
    for (const AnnexesDescItem &item : b)
        secondMap.insert(item.identity(), item);
    for (auto it = secondMap.cbegin(); it != secondMap.cend(); ++it)
        if (!firstMap.contains(it.key()))
            out.append(it.value());
    return true;
}

bool AppUpgradeManager::loadLocalFile(ServicesPackage &package)
{
    Bx::Serialize::JsonSerializer json;
    json.setAttribute(32);
    json.load(m_localDescriptionPath, &package, QString());
    return true;
}

void AppUpgradeManager::downLoadFile(const QVector<AnnexesDescItem> &files)
{
    // The signal counts in 8 bits; longer lists report 255.
    const unsigned char total = static_cast<unsigned char>(qMin(files.size(), 255));
    QPointer<AppUpgradeManager> alive(this);
    for (int i = 0; i < files.size(); ++i) {
        downLoadMethod(files.at(i), total, static_cast<unsigned char>(qMin(i, 255)));
        if (!alive)
            return;
    }
    m_downloaded = true;
    emit downLoadStatusChanged(0, 0, total, total, true, updateFolder());
}

bool AppUpgradeManager::downLoadMethod(const AnnexesDescItem &file, unsigned char totalFileCount,
                                       unsigned char currentFileIndex)
{
    const QString folder = QStringLiteral("%0/zelUpdateFiles/%1").arg(tempFolder(), file.FilePath);
    const QString target = QStringLiteral("%0/%1").arg(folder, file.FileName);
    qDebug() << "the file want to download:" << target;
    if (!isPlainFileName(file.FileName) || !isRelativeFolder(file.FilePath) || !ensurePrivateFolder(updateFolder())
        || !QDir().mkpath(folder)) {
        qDebug().noquote() << "this file location can't to write.location:" + target;
        return false;
    }
    const QUrl url(QStringLiteral("%0/%1").arg(m_packageAddress, file.FileName));
    const int result = fetchInto(url, target, file.FileSize, file.FileMD5, 0, false, [&](qint64 received, qint64 total) {
        emit downLoadStatusChanged(received, total, totalFileCount, currentFileIndex, false, folder);
    });
    if (result == FolderOrFileNotWritable)
        qDebug().noquote() << "this file location can't to write.location:" + target;
    return result == Success;
}

int AppUpgradeManager::downLoadFullPackage(const QString &folder, const int &inactivityLimitMs)
{
    const QString dir = folder.isEmpty() ? tempFolder() : folder;
    const QString name = m_packageAddress.split('/').last();
    const QString target = QStringLiteral("%0/%1").arg(dir, name);
    qDebug() << "the fullpackage want to download:" << target;
    if (!QDir().mkpath(dir) || !isPlainFileName(name)) {
        qDebug().noquote() << "this file location can't to write.location:" + target;
        return FolderOrFileNotWritable;
    }
    QPointer<AppUpgradeManager> alive(this);
    const int result = fetchInto(QUrl(m_packageAddress), target, m_packageSize, m_packageMd5, inactivityLimitMs, true,
                                 [&](qint64 received, qint64 total) {
                                     emit downLoadStatusChanged(received, total, 1, 1, false, target);
                                 });
    if (!alive)
        return result;
    if (result == FolderOrFileNotWritable)
        return result;
    emit downLoadStatusChanged(0, 0, 1, 1, true, target);
    return result;
}

int AppUpgradeManager::fetchInto(const QUrl &url, const QString &target, const QString &sizeText,
                                 const QString &md5Text, int inactivityLimitMs, bool cancellable,
                                 const std::function<void(qint64, qint64)> &progress)
{
    qint64 size = 0;
    QByteArray md5;
    if (!isFetchableUrl(url))
        return ReplyError;
    if (!parseSize(sizeText, size) || !parseMd5(md5Text, md5)) {
        qInfo() << "no size and MD5 to check the download against:" << url.toString();
        return DoesNotMatchDescription;
    }
    QFile part(target + ".part");
    if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug().noquote() << "this file location can't to write.location:" + part.fileName();
        return FolderOrFileNotWritable;
    }
    // Everything the nested loop touches lives here: the manager may be deleted inside it.
    QNetworkAccessManager network;
    QEventLoop loop;
    QTimer inactivity;
    QNetworkReply *reply = network.get(requestFor(url));
    QCryptographicHash digest(QCryptographicHash::Md5);
    qint64 written = 0;
    bool overflow = false;
    bool writeFailed = false;
    bool timedOut = false;
    // Progress is told with each arrival of data: the reply's own progress signal comes at
    // most every 100 ms, so data that arrives sooner and then stalls would report nothing
    // and never start the inactivity limit.
    connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        const QByteArray data = reply->readAll();
        if (written + data.size() > size) {
            overflow = true;
            reply->abort();
            return;
        }
        if (part.write(data) != data.size()) {
            writeFailed = true;
            reply->abort();
            return;
        }
        written += data.size();
        digest.addData(data);
        progress(written, size);
        if (inactivityLimitMs > 0)
            inactivity.start();
    });
    QMetaObject::Connection cancel;
    if (cancellable)
        cancel = connect(this, &AppUpgradeManager::signal_cancel_download, reply, &QNetworkReply::abort,
                         Qt::UniqueConnection);
    connect(reply, &QNetworkReply::finished, &loop, [&] {
        inactivity.stop();
        loop.quit();
    });
    QMetaObject::Connection limit;
    if (inactivityLimitMs > 0) {
        inactivity.setSingleShot(true);
        inactivity.setInterval(inactivityLimitMs);
        limit = connect(&inactivity, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            loop.quit();
            inactivity.stop();
        });
        // Started by the first progress report: the limit is the time between reports.
    }
    // A manager deleted meanwhile (its owner went) ends the wait, whatever the transfer does.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    QPointer<AppUpgradeManager> alive(this);
    loop.exec();
    if (!alive) {
        part.remove();
        return ReplyError;
    }
    disconnect(limit);
    disconnect(cancel);
    if (timedOut)
        reply->abort();
    int result = Success;
    if (timedOut)
        result = InactivityLimit;
    else if (writeFailed)
        result = FolderOrFileNotWritable;
    else if (overflow)
        result = DoesNotMatchDescription;
    else if (!answeredOk(reply))
        result = ReplyError;
    else if (written != size || digest.result() != md5)
        result = DoesNotMatchDescription;
    delete reply;
    part.close();
    if (result == Success) {
        QFile::remove(target);
        if (!part.rename(target))
            result = FolderOrFileNotWritable;
    }
    if (result != Success) {
        qInfo() << "download of" << url.toString() << "failed, result" << result;
        part.remove();
    }
    return result;
}

void AppUpgradeManager::moveFile(const ServicesPackage &package, unsigned char)
{
    if (!m_downloaded) {
        qDebug() << "[AppUpgradeManager]You can not invoke this method right now, please download the file first.";
        return;
    }
    Bx::Serialize::JsonSerializer json;
    json.setAttribute(32);
    json.save(m_localDescriptionPath, &package, QString());
}

} // namespace AppUpgrade
