#pragma once

#include "flashdialog_global.h"
#include "servicespackage.h"

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>

namespace AppUpgrade {
class AppUpgradeManager;
}

enum DownLoadResult { DOWNLOAD_RUNNING = 0, DOWNLOAD_SUCCESS = 1, DOWNLOAD_INVALID = 3 };
Q_DECLARE_METATYPE(DownLoadResult)

// Fetches a firmware package for the online update: the description from the update
// service, the package into the user's private download folder (checked against the
// described size and MD5 before anything is unpacked), then unpacks it safely and names
// the folder of its "Config.xml". startDownLoad blocks in nested event loops; a cancel
// from the dialog meanwhile aborts the transfer and silences the rest of that download.
// GUI thread only.
class FLASHDIALOG_EXPORT UpgradePackageDownLoadder : public QObject
{
    Q_OBJECT
public:
    explicit UpgradePackageDownLoadder(QObject *parent);
    ~UpgradePackageDownLoadder() override;

    bool startDownLoad(const QString &url, const QString &version, unsigned short modelId, unsigned short limit);
    void cancelDownLoad();
    void clearUpdateFiles();
    void setCurLanguage(const QString &language) { m_language = language; }
    void setCompareStr(QString &text);
    bool check_downloadFileVaild(const QString &filePath, QString &configFolder);
    void reTranslateUI() {}

    // Empty when no private download folder could be made (nothing is then downloaded).
    QString downloadFolder() const { return m_downloadFolder; }
    const AppUpgrade::ServicesPackage &package() const { return m_package; }

signals:
    void signal_downLoadStatusChanged(int nPercent, DownLoadResult result, const QString &path);
    void signal_update_versionInfo(const QString &strVersion, const QString &strProductType,
                                   const QString &strVersionDesc);
    void signal_notifyUpdateEnd(bool bRet, QString strErrMsg);

public slots:
    void slot_downLoadStatusChanged(qint64 bytesReceived, qint64 bytesTotal, unsigned char totalFileCount,
                                    unsigned char currentFileIndex, const bool &allComplete, const QString &filePath);

private:
    void dropManager();

    QString m_downloadFolder;
    QPointer<AppUpgrade::AppUpgradeManager> m_manager;
    AppUpgrade::ServicesPackage m_package;
    QString m_language;
    bool m_cancelled = false;
};
