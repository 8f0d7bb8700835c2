/*
 * Fetches an upgrade package into a temporary folder of its own, unpacks it and reports the folder
 * that holds its configuration file. startDownLoad first asks the manager for package details,
 * then empties the folder and runs the transfer, during which the manager's status signal drives
 * slot_downLoadStatusChanged. The final status report triggers unpacking and the version text.
 * m_package carries the details from the query to that last step, and m_cancelled silences reports
 * once the operator has stopped the run.
 */
#include "upgradepackagedownloadder.h"

#include "appupgrademanager.h"
#include "packagefiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

UpgradePackageDownLoadder::UpgradePackageDownLoadder(QObject *parent)
    : QObject(parent)
{
    // Registering the type by name lets the status signal carry it through queued connections,
    // which must copy their arguments.
    qRegisterMetaType<DownLoadResult>("DownLoadResult");
    QString path = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (!path.endsWith('/'))
        path += '/';
    path += "orinfieldupdatedir";
    path += '/';
    path = QDir::toNativeSeparators(path);
    // Only a folder of our own: the shared temporary folder itself is never used, so
    // clearing the downloads can never empty it.
    if (AppUpgrade::ensurePrivateFolder(path)) {
        m_downloadFolder = path;
        qDebug() << "create download path ok! dowdloadpath:" << path;
    }
    qDebug() << "-------------------------Http tmpDownLoadFullPath:" << m_downloadFolder << "-----------------------";
}

UpgradePackageDownLoadder::~UpgradePackageDownLoadder()
{
    delete m_manager.data();
}

// Deletion is deferred because this also runs from slot_downLoadStatusChanged, inside a signal of
// the manager itself; deleting it at once would destroy an object whose code is still on the call
// stack. Clearing the pointer keeps a later cancel from reaching the old manager.
void UpgradePackageDownLoadder::dropManager()
{
    if (m_manager)
        m_manager->deleteLater();
    m_manager = nullptr;
}

// Returns when the transfer has ended. True means that the transfer itself succeeded; whether the
// package could be unpacked is told by signal_downLoadStatusChanged.
bool UpgradePackageDownLoadder::startDownLoad(const QString &url, const QString &version, unsigned short modelId,
                                              unsigned short limit)
{
    // Each run starts with a cleared flag, so a cancel counts only if it comes after this point.
    m_cancelled = false;
    if (url.isEmpty()) {
        emit signal_notifyUpdateEnd(false, tr("not support to download!"));
        return false;
    }
    qDebug() << "开始查询版本信息, url:" << url << "version:" << version << "modelId:" << modelId << "limit:" << limit
             << "appDir:" << QCoreApplication::applicationDirPath();
    dropManager();
    m_manager = new AppUpgrade::AppUpgradeManager(QCoreApplication::applicationDirPath(), url, QString());
    AppUpgrade::AppUpgradeManager *manager = m_manager;
    // Fills m_package, which the final report reads later. A cancel may arrive during this call,
    // hence the flag test before a message is sent.
    if (!manager->checkAppVersionStatus(m_package)) {
        if (!m_cancelled)
            emit signal_notifyUpdateEnd(false, tr("get upgrade package info from the web error!"));
        dropManager();
        return false;
    }
    // Clearing removes the download folder itself, so it has to be created again before the
    // transfer. Old unpacked folders must go as well, because extractPackageArchive refuses a
    // target that already exists.
    clearUpdateFiles();
    if (m_cancelled || !AppUpgrade::ensurePrivateFolder(m_downloadFolder)) {
        if (!m_cancelled)
            emit signal_notifyUpdateEnd(false, tr("download failed!"));
        dropManager();
        return false;
    }
    disconnect(manager, &AppUpgrade::AppUpgradeManager::downLoadStatusChanged, this,
               &UpgradePackageDownLoadder::slot_downLoadStatusChanged);
    connect(manager, &AppUpgrade::AppUpgradeManager::downLoadStatusChanged, this,
            &UpgradePackageDownLoadder::slot_downLoadStatusChanged);
    QPointer<UpgradePackageDownLoadder> self(this);
    const int result = manager->downLoadFullPackage(m_downloadFolder, 0);
    // The dialog that holds this downloader may have gone inside the transfer's loop.
    if (!self)
        return false;
    if (result != 0) {
        // A cancel is the operator's own doing: the dialog shows no message for it.
        if (!m_cancelled)
            emit signal_notifyUpdateEnd(false, tr("download failed!"));
        dropManager();
        return false;
    }
    return true;
}

void UpgradePackageDownLoadder::cancelDownLoad()
{
    // Set before the signal goes out: status reports that the manager sends in response must
    // already find the flag, or they would be passed on.
    m_cancelled = true;
    if (m_manager)
        emit m_manager->signal_cancel_download();
}

void UpgradePackageDownLoadder::clearUpdateFiles()
{
    qDebug() << "m_strDownLoadFullPath:" << m_downloadFolder;
    if (!m_downloadFolder.isEmpty())
        deleteDirectory(m_downloadFolder);
}

// The language must match exactly. Both "zh-CN" and "zh_CN" select the zh text and "en" the en
// text; any other value, an unset language included, gets the jp text.
void UpgradePackageDownLoadder::setCompareStr(QString &text)
{
    if (m_language == "zh-CN" || m_language == "zh_CN")
        text = m_package.upgradeDescription.zh;
    else if (m_language == "en")
        text = m_package.upgradeDescription.en;
    else
        text = m_package.upgradeDescription.jp;
}

// Unpacks into a subfolder named after the file name up to its first dot, so "pkg.v2.zip" goes to
// "pkg". A name such as ".zip" leaves nothing before the dot and is refused. configFolder is where
// Config.xml was found, which may lie deeper than that subfolder; it is empty if the archive
// unpacked but has no such file.
bool UpgradePackageDownLoadder::check_downloadFileVaild(const QString &filePath, QString &configFolder)
{
    configFolder.clear();
    const QFileInfo file(filePath);
    if (!file.exists() || !file.isFile() || file.isSymLink()) {
        qCritical() << "file isn't exist! " << "strFilePath:" << filePath;
        return false;
    }
    QString folder = m_downloadFolder;
    if (!folder.endsWith('/'))
        folder += '/';
    folder = QDir::toNativeSeparators(folder + file.fileName().section('.', 0, 0));
    qDebug() << "downLoadFileFullPath:" << filePath << "extractPath:" << folder;
    if (file.fileName().section('.', 0, 0).isEmpty() || !extractPackageArchive(filePath, folder))
        return false;
    configFolder = FindFile(folder, "Config.xml");
    return true;
}

void UpgradePackageDownLoadder::slot_downLoadStatusChanged(qint64 bytesReceived, qint64 bytesTotal, unsigned char,
                                                           unsigned char, const bool &allComplete,
                                                           const QString &filePath)
{
    if (m_cancelled)
        return;
    // The result is cut, not rounded: 1 of 3 bytes gives 33. An unknown total, reported as zero or
    // negative, gives 0 instead of a division by zero.
    const int percent = bytesTotal > 0 ? int(double(bytesReceived) / double(bytesTotal) * 100.0) : 0;
    qDebug() << "bytesReceived:" << bytesReceived << ", bytesTotal:" << bytesTotal << "nPercent:" << percent;
    if (!allComplete) {
        emit signal_downLoadStatusChanged(percent, DOWNLOAD_RUNNING, filePath);
        return;
    }
    // A failed transfer leaves no file (the manager keeps only a whole, matching one), so
    // its end report is one of a file that is missing.
    QString folder;
    const bool valid = check_downloadFileVaild(filePath, folder);
    QString notes;
    setCompareStr(notes);
    // Sent before the final status, and for an invalid package too, so receiving version details
    // does not mean that the package can be used.
    emit signal_update_versionInfo(m_package.productVersion, m_package.productType, notes);
    qDebug() << "strDestPath_out:" << folder;
    emit signal_downLoadStatusChanged(percent, valid ? DOWNLOAD_SUCCESS : DOWNLOAD_INVALID, valid ? folder : QString());
    // The last step, since the manager's own signal led here and the pointer is cleared by this
    // call.
    dropManager();
}
