#pragma once

#include "appversioninfo.h"
#include "bxappupgrade_global.h"

#include <QObject>
#include <QString>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

namespace AppUpgrade {

// Downloads one file of an application version into "zelUpdateFiles" of the temporary
// folder, which must be this user's own. The base address is the setting
// "AppUpgrade/FileBaseAddress" (an http(s) address ending in "/"); nothing else is fetched.
// The file is written as "<name>.part" and takes its name only when the answer was 200;
// `finished()` comes once when the reply has finished, and succeeded() tells the outcome.
// Nothing is requested and no signal comes when the file cannot be written or the address
// is no http(s) one. GUI thread only.
class BXAPPUPGRADE_EXPORT AppUpgradeFileDownLoader : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *kBaseAddressKey = "AppUpgrade/FileBaseAddress";
    static constexpr const char *kDefaultBaseAddress = "http://127.0.0.1/";

    explicit AppUpgradeFileDownLoader(const AppVersionFileInfo &info);
    ~AppUpgradeFileDownLoader() override;

    void beginDownLoad();
    // The base address followed by FileUrl without its first two characters.
    QString getFileFullUrl() const;
    QString targetPath() const;
    bool succeeded() const { return m_succeeded; }
    void setBaseAddress(const QString &address) { m_baseAddress = address; }

signals:
    void finished();
    void process(qint64 bytesReceived, qint64 bytesTotal);

public slots:
    void httpDowloadFinished();

private:
    AppVersionFileInfo m_info;
    QFile *m_file = nullptr;
    QNetworkReply *m_reply = nullptr;
    QNetworkAccessManager *m_network = nullptr;
    QString m_baseAddress;
    bool m_succeeded = false;
    bool m_writeFailed = false;
};

} // namespace AppUpgrade
