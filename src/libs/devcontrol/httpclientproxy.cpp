#include "httpclientproxy.h"

#include <QDebug>
#include <QFile>
#include <QHttpMultiPart>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QTimer>

const char HttpClientProxy::Boundary[] = "----weasdashDsdesd";
const char HttpClientProxy::DefaultAddress[] = "192.168.0.10";

namespace {

const QByteArray FormContentType = QByteArray("multipart/form-data;boundary=") + HttpClientProxy::Boundary;
const QByteArray PollContentType = "application/x-www-form-urlencoded";
const QByteArray OctetStream = "application/octet-stream";

QString errorName(QNetworkReply::NetworkError code)
{
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code));
}

QNetworkAccessManager *newManager(QObject *parent)
{
    auto *manager = new QNetworkAccessManager(parent);
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
    manager->setNetworkAccessible(QNetworkAccessManager::Accessible);
QT_WARNING_POP
    return manager;
}

} // namespace

HttpClientProxy *HttpClientProxy::getinstance()
{
    static HttpClientProxy *instance = new HttpClientProxy; // lives as long as the program
    return instance;
}

HttpClientProxy::HttpClientProxy()
{
    m_uploadManager = newManager(this);
    m_pollManager = newManager(this);
    m_logManager = newManager(this);
    m_backupManager = newManager(this);
    m_restoreManager = newManager(this);
    m_customManager = newManager(this);
    m_pollTimer = new QTimer(this);
    m_pollTimer->setInterval(PollIntervalMs);
    createConnect();
}

void HttpClientProxy::createConnect()
{
    connect(m_uploadManager, &QNetworkAccessManager::finished, this, &HttpClientProxy::slot_replyFinished,
            Qt::QueuedConnection);
    connect(m_uploadManager, &QNetworkAccessManager::sslErrors, this, &HttpClientProxy::slot_replySslErrors);
    connect(m_pollManager, &QNetworkAccessManager::finished, this, &HttpClientProxy::slot_ScheduleReplyFinished,
            Qt::QueuedConnection);
    connect(m_pollManager, &QNetworkAccessManager::sslErrors, this, &HttpClientProxy::slot_ScheduleReplySslErrors);
    connect(m_logManager, &QNetworkAccessManager::finished, this, &HttpClientProxy::slot_downloadDevicelogFinished);
    connect(m_backupManager, &QNetworkAccessManager::finished, this,
            &HttpClientProxy::slot_downloadDeviceBackupFinished);
    connect(m_restoreManager, &QNetworkAccessManager::finished, this,
            &HttpClientProxy::slot_uploadDeviceRestoreFinished);
    connect(m_pollTimer, &QTimer::timeout, this, &HttpClientProxy::slot_RunReply);
}

void HttpClientProxy::setDeviceIp(QString ip)
{
    // Only an address: a text with "/", "@" or "?" would send files to another host.
    // Anything else leaves no address, so the next job fails instead of going to the
    // device before.
    QHostAddress address;
    if (!address.setAddress(ip.trimmed()) || address.protocol() != QAbstractSocket::IPv4Protocol) {
        qDebug() << "HttpClientProxy::setDeviceIp not an IPv4 address:" << ip;
        m_address.clear();
        return;
    }
    m_address = address;
}

bool HttpClientProxy::refuseWithoutAddress(const std::function<void()> &reportFailure)
{
    if (!m_address.isNull())
        return false;
    qDebug() << "HttpClientProxy: no device address, request refused";
    // Posted, so a caller that handles the returned failure itself can disconnect first.
    QMetaObject::invokeMethod(this, reportFailure, Qt::QueuedConnection);
    return true;
}

QString HttpClientProxy::deviceIp() const { return m_address.toString(); }
void HttpClientProxy::setDevicePort(quint16 port) { m_port = port; }
quint16 HttpClientProxy::devicePort() const { return m_port; }
void HttpClientProxy::setTransferTimeout(int milliseconds) { m_transferTimeoutMs = milliseconds; }
void HttpClientProxy::setMaxDownloadBytes(qint64 bytes) { m_maxDownloadBytes = bytes; }

QUrl HttpClientProxy::requestUrl(const QString &path) const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(m_address.toString());
    url.setPort(m_port);
    url.setPath(QLatin1Char('/') + path);
    return url;
}

QNetworkRequest HttpClientProxy::requestFor(const QString &path, const QByteArray &contentType) const
{
    QNetworkRequest request(requestUrl(path));
    // Set on the request itself, so the form adds no boundary header of its own.
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setTransferTimeout(m_transferTimeoutMs);
    return request;
}

QHttpMultiPart *HttpClientProxy::formFor(const QByteArray &firstDisposition, const QByteArray &firstBody,
                                         const QString &filePath, const QByteArray &fileName, bool fileOptional)
{
    auto file = std::make_unique<QFile>(filePath);
    const bool withFile = !(fileOptional && filePath.isEmpty());
    if (!withFile)
        qDebug().noquote() << filePath + QStringLiteral(" open error!"); // an empty path opens nothing; the form goes without it
    if (withFile && !file->open(QIODevice::ReadOnly)) {
        qDebug().noquote() << filePath + QStringLiteral(" open error!");
        return nullptr;
    }
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    form->setBoundary(Boundary);
    QHttpPart first;
    first.setHeader(QNetworkRequest::ContentDispositionHeader, firstDisposition);
    first.setBody(firstBody);
    form->append(first);
    if (withFile) {
        QHttpPart second;
        second.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("image/jpeg"));
        second.setHeader(QNetworkRequest::ContentDispositionHeader,
                         QByteArray("form-data; name=\"file\"; filename=\"") + fileName + '"');
        second.setBodyDevice(file.get());
        file.release()->setParent(form);
        form->append(second);
    }
    return form;
}

int HttpClientProxy::uploadFiletoDevice(const QString &filePath, QByteArray text)
{
    if (refuseWithoutAddress([this] { emit sig_replyUploadFinished(-1); }))
        return -1;
    if (!QFile::exists(filePath)) {
        qDebug() << filePath + QStringLiteral(" is not exits!");
        return -1;
    }
    QHttpMultiPart *form =
        formFor("form-data; name=\"text\"; filename=\"text.text\"", text, filePath, "file.jpg", false);
    if (!form)
        return -1; // an upgrade without its file must not go out
    QNetworkReply *reply = m_uploadManager->post(requestFor(QStringLiteral("uploadUpgrade"), FormContentType), form);
    form->setParent(reply);
    m_uploadReply = reply;
    connect(reply, &QNetworkReply::errorOccurred, this, &HttpClientProxy::slot_upLoadReplyError);
    connect(reply, &QNetworkReply::uploadProgress, this, &HttpClientProxy::slot_OnUploadProgress);
    return 0;
}

int HttpClientProxy::uploadDeviceRestoretoDevice(const QString &filePath)
{
    if (refuseWithoutAddress([this] { emit sig_replyUploadRestoreFinished(-1); }))
        return -1;
    if (!QFile::exists(filePath)) {
        qDebug() << filePath + QStringLiteral(" is not exits!");
        return -1;
    }
    QHttpMultiPart *form =
        formFor("form-data; name=\"text\"; filename=\"text.text\"", QByteArray(), filePath, "file.jpg", false);
    if (!form)
        return -1;
    QNetworkReply *reply = m_restoreManager->post(requestFor(QStringLiteral("uploadBackup"), FormContentType), form);
    form->setParent(reply);
    m_restoreReply = reply;
    connect(reply, &QNetworkReply::errorOccurred, this, &HttpClientProxy::slot_upLoadDeviceRestoreReplyError);
    connect(reply, &QNetworkReply::uploadProgress, this, &HttpClientProxy::slot_uploadDeviceRestoreProgress);
    return 0;
}

int HttpClientProxy::uploadCustomContent(QString filePath, QByteArray customName)
{
    if (refuseWithoutAddress([this] { emit sig_replyUploadCustomFinished(false); }))
        return -1;
    QHttpMultiPart *form = formFor("form-data; name=\"customName\"", customName, filePath, "logo.bmp", true);
    if (!form)
        return -1;
    QNetworkReply *reply =
        m_customManager->post(requestFor(QStringLiteral("uploadCustomContent"), FormContentType), form);
    form->setParent(reply);
    m_customReply = reply;
    connect(reply, &QNetworkReply::errorOccurred, this, &HttpClientProxy::slot_uploadCustomReplyError);
    connect(reply, &QNetworkReply::finished, this, &HttpClientProxy::slot_uploadCustomFinished);
    return 0;
}

QNetworkReply *HttpClientProxy::get(QNetworkAccessManager *manager, const QString &path,
                                    const QByteArray &contentType)
{
    return manager->get(requestFor(path, contentType));
}

void HttpClientProxy::downloadDevicelog()
{
    if (refuseWithoutAddress([this] { emit sig_replyDowloadlog(-1); }))
        return;
    QNetworkReply *reply = get(m_logManager, QStringLiteral("getlogfile"), OctetStream);
    m_logReply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, &HttpClientProxy::slot_downloadDevicelogProgress);
}

void HttpClientProxy::downloadDeviceBackup()
{
    if (refuseWithoutAddress([this] { emit sig_replyDowloadBackup(-1); }))
        return;
    QNetworkReply *reply = get(m_backupManager, QStringLiteral("getbackupfile"), OctetStream);
    m_backupReply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, &HttpClientProxy::slot_downloadDeviceBackupProgress);
}

void HttpClientProxy::startPostReply() { m_pollTimer->start(); }
void HttpClientProxy::stopPostReply() { m_pollTimer->stop(); }
bool HttpClientProxy::isPolling() const { return m_pollTimer->isActive(); }

int HttpClientProxy::resultOf(QNetworkReply *reply)
{
    // An error stands even when its body says "ok".
    return reply->error() == QNetworkReply::NoError ? 0 : -1;
}

void HttpClientProxy::capDownload(QNetworkReply *reply, qint64 received)
{
    if (reply && received > m_maxDownloadBytes) {
        qDebug() << "HttpClientProxy download above" << m_maxDownloadBytes << "bytes aborted";
        reply->abort();
    }
}

void HttpClientProxy::slot_replyFinished(QNetworkReply *reply)
{
    qDebug() << "void HttpClientProxy::slot_replyFinished(QNetworkReply *)" << reply;
    const QByteArray body = reply->readAll();
    qDebug() << "reply body of" << body.size() << "bytes";
    emit sig_replyUploadFinished(resultOf(reply));
    reply->deleteLater();
}

void HttpClientProxy::slot_replySslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    // Plain HTTP never gets here; the reply's finish reports the failure once.
    qDebug() << "void HttpClientProxy::slot_replySslErrors(QNetworkReply *, const QList<QSslError> &)" << reply
             << errors;
}

void HttpClientProxy::slot_upLoadReplyError(QNetworkReply::NetworkError code)
{
    // Reported by slot_replyFinished, once per upload.
    qDebug() << "HttpClientProxy::slot_upLoadReplyError" << errorName(code);
}

void HttpClientProxy::slot_OnUploadProgress(qint64 bytesSent, qint64 bytesTotal)
{
    if (bytesSent == 0 || bytesTotal == 0)
        return;
    qDebug() << "void HttpClientProxy::slot_OnUploadProgress(qint64, qint64)" << bytesSent << "-" << bytesTotal;
    emit sig_OnUploadProgress(bytesSent, bytesTotal);
}

void HttpClientProxy::slot_RunReply()
{
    // A slow device gets no second poll while the first is unanswered; the transfer
    // time-out ends a poll that never comes back.
    if (m_pollReply)
        return;
    m_pollTimer->stop();
    if (refuseWithoutAddress([this] { emit sig_replyUpdataFinished(-1); }))
        return;
    QNetworkReply *reply = get(m_pollManager, QStringLiteral("getUpgradeRate"), PollContentType);
    m_pollReply = reply;
    connect(reply, &QNetworkReply::finished, this, &HttpClientProxy::slot_on_readyRead);
    connect(reply, &QNetworkReply::errorOccurred, this, &HttpClientProxy::slot_getReplyError);
    m_pollTimer->start();
}

void HttpClientProxy::slot_on_readyRead()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    if (reply->error() != QNetworkReply::NoError) {
        m_pollTimer->stop();
        emit sig_replyUpdataFinished(-1);
    }
    emit sig_replyUpdataSchedule(reply->readAll());
}

void HttpClientProxy::slot_ScheduleReplyFinished(QNetworkReply *reply)
{
    qDebug() << "void HttpClientProxy::slot_ScheduleReplyFinished(QNetworkReply *)" << reply->bytesAvailable();
    if (reply->error() != QNetworkReply::NoError)
        qDebug() << "void HttpClientProxy::slot_ScheduleReplyFinished(QNetworkReply *)" << errorName(reply->error());
    if (m_pollReply == reply)
        m_pollReply = nullptr;
    reply->deleteLater();
}

void HttpClientProxy::slot_ScheduleReplySslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    qDebug() << "void HttpClientProxy::slot_ScheduleReplySslErrors(QNetworkReply *, const QList<QSslError> &)" << reply
             << errors;
}

void HttpClientProxy::slot_getReplyError(QNetworkReply::NetworkError code)
{
    // The poll's finish reports it (then its body), once.
    qDebug() << "HttpClientProxy::slot_getReplyError" << errorName(code);
}

void HttpClientProxy::slot_uploadCustomReplyError(QNetworkReply::NetworkError code)
{
    qDebug() << "---custom-- errorCode:" << errorName(code);
}

void HttpClientProxy::slot_uploadCustomFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    emit sig_replyUploadCustomFinished(reply->error() == QNetworkReply::NoError);
    reply->deleteLater();
}

void HttpClientProxy::slot_downloadDevicelogProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    capDownload(qobject_cast<QNetworkReply *>(sender()), bytesReceived);
    if (bytesReceived == 0 || bytesTotal == 0)
        return;
    qDebug() << "HttpClientProxy::slot_downloadDevicelogProgress" << bytesReceived << "-" << bytesTotal;
    emit sig_downloadDevicelogProgress(bytesReceived, bytesTotal);
}

void HttpClientProxy::slot_downloadDeviceBackupProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    capDownload(qobject_cast<QNetworkReply *>(sender()), bytesReceived);
    if (bytesReceived == 0 || bytesTotal == 0)
        return;
    qDebug() << "HttpClientProxy::slot_downloadDeviceBackupProgress" << bytesReceived << "-" << bytesTotal;
    emit sig_downloadDeviceBackupProgress(bytesReceived, bytesTotal);
}

void HttpClientProxy::slot_upLoadDeviceRestoreReplyError(QNetworkReply::NetworkError code)
{
    qDebug() << "HttpClientProxy::slot_upLoadDeviceRestoreReplyError" << errorName(code);
}

void HttpClientProxy::slot_uploadDeviceRestoreProgress(qint64 bytesSent, qint64 bytesTotal)
{
    if (bytesSent == 0 || bytesTotal == 0)
        return;
    emit sig_OnUploadRestoreProgress(bytesSent, bytesTotal);
}

void HttpClientProxy::slot_downloadDevicelogFinished(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError || reply->bytesAvailable() > m_maxDownloadBytes) {
        emit sig_replyDowloadlog(-1);
    } else {
        emit sig_saveDevicelog(reply->readAll());
        emit sig_downloadfinished();
    }
    reply->deleteLater();
}

void HttpClientProxy::slot_downloadDeviceBackupFinished(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError || reply->bytesAvailable() > m_maxDownloadBytes) {
        emit sig_replyDowloadBackup(-1);
    } else {
        emit sig_saveDeviceBackup(reply->readAll());
        emit sig_downloadBackupfinished();
    }
    reply->deleteLater();
}

void HttpClientProxy::slot_uploadDeviceRestoreFinished(QNetworkReply *reply)
{
    emit sig_replyUploadRestoreFinished(resultOf(reply));
    reply->deleteLater();
}
