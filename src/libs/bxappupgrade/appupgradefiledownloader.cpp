#include "appupgradefiledownloader.h"

#include "appupgrademanager.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>

namespace AppUpgrade {

AppUpgradeFileDownLoader::AppUpgradeFileDownLoader(const AppVersionFileInfo &info)
    : m_info(info)
    , m_network(new QNetworkAccessManager(this))
{
    m_baseAddress = QSettings().value(kBaseAddressKey, QString::fromLatin1(kDefaultBaseAddress)).toString();
}

AppUpgradeFileDownLoader::~AppUpgradeFileDownLoader()
{
    // Ended early: the partial file goes with the downloader.
    if (m_file) {
        m_file->remove();
        delete m_file;
    }
}

QString AppUpgradeFileDownLoader::getFileFullUrl() const
{
    return m_baseAddress + m_info.FileUrl.mid(2);
}

QString AppUpgradeFileDownLoader::targetPath() const
{
    return AppUpgradeManager::updateFolder() + m_info.FileName;
}

void AppUpgradeFileDownLoader::beginDownLoad()
{
    m_succeeded = false;
    m_writeFailed = false;
    const QString path = targetPath();
    qDebug() << path;
    const QUrl url = QUrl(getFileFullUrl(), QUrl::TolerantMode);
    if (m_file || !isPlainFileName(m_info.FileName) || !ensurePrivateFolder(AppUpgradeManager::updateFolder())) {
        qDebug().noquote() << "this file location can't to write.location:" + path;
        return;
    }
    if (!isFetchableUrl(url)) {
        qDebug() << "not an http(s) address:" << url.toString();
        return;
    }
    m_file = new QFile(path + ".part");
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        delete m_file;
        m_file = nullptr;
        qDebug().noquote() << "this file location can't to write.location:" + path;
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &AppUpgradeFileDownLoader::process);
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        if (m_file && m_reply) {
            const QByteArray data = m_reply->readAll();
            if (m_file->write(data) != data.size())
                m_writeFailed = true;
        }
        qDebug() << "File downloading.";
    });
    connect(m_reply, &QNetworkReply::finished, this, &AppUpgradeFileDownLoader::httpDowloadFinished);
}

void AppUpgradeFileDownLoader::httpDowloadFinished()
{
    qDebug() << "File download finished.";
    const bool ok = m_reply && m_reply->error() == QNetworkReply::NoError
        && m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200 && !m_writeFailed;
    if (m_file) {
        m_file->close();
        const QString target = targetPath();
        if (ok) {
            QFile::remove(target);
            m_succeeded = m_file->rename(target);
        }
        if (!m_succeeded)
            m_file->remove();
        delete m_file;
        m_file = nullptr;
    }
    emit finished();
}

} // namespace AppUpgrade
