#pragma once

#include "devcontrol_global.h"

#include <QByteArray>
#include <QHostAddress>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QString>
#include <QUrl>

#include <functional>

class QHttpMultiPart;
class QNetworkAccessManager;
class QTimer;

// The one client of a device's web service: upgrade upload and its progress poll, log
// and backup download, backup restore and custom content upload, to one device at a
// time over plain HTTP. Uploads stream files from disk; downloads hand the whole body
// to the listeners (up to a cap); results come only through the signals.
//
// The address (IPv4 only) and the port (8080) are settings; every request has a
// transfer time-out; replies are released once handled. At most one poll is in flight.
// One instance, created on the first getinstance() and kept; GUI thread only.
class DEVCONTROL_EXPORT HttpClientProxy : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = 8080;
    static constexpr int PollIntervalMs = 1000;
    static constexpr int DefaultTransferTimeoutMs = 30000;
    static constexpr qint64 DefaultMaxDownloadBytes = 256LL * 1024 * 1024;
    static const char Boundary[];
    static const char DefaultAddress[];

    static HttpClientProxy *getinstance();

    // Anything but an IPv4 address leaves no address (logged): every job then fails
    // (its failure signal, posted) until an address is set.
    void setDeviceIp(QString ip);
    QString deviceIp() const;
    void setDevicePort(quint16 port);
    quint16 devicePort() const;
    void setTransferTimeout(int milliseconds);
    void setMaxDownloadBytes(qint64 bytes);
    // The URL a job with this path is sent to.
    QUrl requestUrl(const QString &path) const;

    int uploadFiletoDevice(const QString &filePath, QByteArray text);
    int uploadDeviceRestoretoDevice(const QString &filePath);
    int uploadCustomContent(QString filePath, QByteArray customName);
    void downloadDevicelog();
    void downloadDeviceBackup();
    void startPostReply();
    void stopPostReply();
    bool isPolling() const;

signals:
    void sig_OnUploadProgress(qint64 bytesSent, qint64 bytesTotal);
    void sig_downloadDevicelogProgress(qint64 bytesSent, qint64 bytesTotal);
    void sig_replyUploadFinished(int nCode);
    void sig_replyUploadCustomFinished(bool);
    void sig_replyUpdataFinished(int nCode);
    void sig_replyUpdataSchedule(QByteArray buffer);
    void sig_replyDowloadlog(int nCode);
    void sig_saveDevicelog(QByteArray buffer);
    void sig_downloadfinished();
    void sig_replyDowloadBackup(int nCode);
    void sig_saveDeviceBackup(QByteArray buffer);
    void sig_downloadBackupfinished();
    void sig_downloadDeviceBackupProgress(qint64 bytesSent, qint64 bytesTotal);
    void sig_OnUploadRestoreProgress(qint64 bytesSent, qint64 bytesTotal);
    void sig_replyUploadRestoreFinished(int nCode);

private slots:
    void slot_replyFinished(QNetworkReply *reply);
    void slot_replySslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    void slot_upLoadReplyError(QNetworkReply::NetworkError code);
    void slot_OnUploadProgress(qint64 bytesSent, qint64 bytesTotal);
    void slot_RunReply();
    void slot_ScheduleReplyFinished(QNetworkReply *reply);
    void slot_ScheduleReplySslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    void slot_on_readyRead();
    void slot_getReplyError(QNetworkReply::NetworkError code);
    void slot_uploadCustomReplyError(QNetworkReply::NetworkError code);
    void slot_downloadDevicelogProgress(qint64 bytesReceived, qint64 bytesTotal);
    void slot_downloadDeviceBackupProgress(qint64 bytesReceived, qint64 bytesTotal);
    void slot_upLoadDeviceRestoreReplyError(QNetworkReply::NetworkError code);
    void slot_uploadDeviceRestoreProgress(qint64 bytesSent, qint64 bytesTotal);

private:
    HttpClientProxy();
    void createConnect();
    void slot_downloadDevicelogFinished(QNetworkReply *reply);
    void slot_downloadDeviceBackupFinished(QNetworkReply *reply);
    void slot_uploadDeviceRestoreFinished(QNetworkReply *reply);
    void slot_uploadCustomFinished();

    QNetworkRequest requestFor(const QString &path, const QByteArray &contentType) const;
    // The form of an upload; null (and logged) when the file cannot be read, unless
    // `fileOptional` and the path is empty.
    QHttpMultiPart *formFor(const QByteArray &firstDisposition, const QByteArray &firstBody, const QString &filePath,
                            const QByteArray &fileName, bool fileOptional);
    QNetworkReply *get(QNetworkAccessManager *manager, const QString &path, const QByteArray &contentType);
    void capDownload(QNetworkReply *reply, qint64 received);
    static int resultOf(QNetworkReply *reply);
    // True, with `reportFailure` posted, when no address is set.
    bool refuseWithoutAddress(const std::function<void()> &reportFailure);

    QHostAddress m_address{QString::fromLatin1(DefaultAddress)};
    quint16 m_port = DefaultPort;
    int m_transferTimeoutMs = DefaultTransferTimeoutMs;
    qint64 m_maxDownloadBytes = DefaultMaxDownloadBytes;

    QNetworkAccessManager *m_uploadManager = nullptr;
    QNetworkAccessManager *m_pollManager = nullptr;
    QNetworkAccessManager *m_logManager = nullptr;
    QNetworkAccessManager *m_backupManager = nullptr;
    QNetworkAccessManager *m_restoreManager = nullptr;
    QNetworkAccessManager *m_customManager = nullptr;
    QPointer<QNetworkReply> m_uploadReply;
    QPointer<QNetworkReply> m_pollReply;
    QPointer<QNetworkReply> m_logReply;
    QPointer<QNetworkReply> m_backupReply;
    QPointer<QNetworkReply> m_restoreReply;
    QPointer<QNetworkReply> m_customReply;
    QTimer *m_pollTimer = nullptr;
};
