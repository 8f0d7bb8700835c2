#include "vyproxytools.h"

#include "processtools.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <pthread.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

std::string VyProxyTools::createServerConnectionKey(const std::string &ip, std::uint16_t port)
{
    if (ip.empty() || port == 0)
        return std::string();
    return ip + "_" + std::to_string(port);
}

std::string VyProxyTools::getThreadIdOfString(std::thread::id id)
{
    std::ostringstream out;
    out << id;
    return out.str();
}

bool VyProxyTools::getAvailableListenPort(std::uint16_t &port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = 0;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0) {
        qCritical() << " [VyProxyTools] bind error";
        ::close(fd);
        return false;
    }
    socklen_t length = sizeof(address);
    if (::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        ::close(fd);
        return false;
    }
    port = ntohs(address.sin_port);
    bool result = true;
    if (::close(fd) != 0) {
        qCritical() << " [VyProxyTools] closesocket error";
        result = false;
    }
    qInfo() << " [VyProxyTools] Available Listen Port is : " << port;
    return result;
}

std::int64_t VyProxyTools::getCurMillisecond()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool VyProxyTools::checkProcessRunning(const QString &name, unsigned long long &pid)
{
    qint64 found = 0;
    if (!LumeoProcess::findProcess(name, &found))
        return false;
    pid = static_cast<unsigned long long>(found);
    return true;
}

QString VyProxyTools::getProcessFullPath(unsigned long long pid)
{
    const QString path = LumeoProcess::executablePath(static_cast<qint64>(pid));
    qInfo() << " [VyProxyTools] running process path:     " << path;
    return path;
}

bool VyProxyTools::checkOwnServerRunning(const QString &bundlePath, unsigned long long &pid)
{
    const QString executable = LumeoProcess::bundleExecutable(bundlePath);
    if (executable.isEmpty())
        return false;
    const QVector<qint64> own = LumeoProcess::findOwnProcessesOf(executable);
    if (own.isEmpty())
        return false;
    pid = static_cast<unsigned long long>(own.first());
    return true;
}

std::vector<unsigned long long> VyProxyTools::otherServers(const QString &bundlePath)
{
    const QString executable = LumeoProcess::bundleExecutable(bundlePath);
    const QVector<qint64> own = executable.isEmpty() ? QVector<qint64>() : LumeoProcess::findOwnProcessesOf(executable);
    std::vector<unsigned long long> others;
    for (qint64 pid : LumeoProcess::findProcessesByName(QString::fromLatin1(SERVERPROCESSNAME))) {
        if (!own.contains(pid))
            others.push_back(static_cast<unsigned long long>(pid));
    }
    return others;
}

QString VyProxyTools::getDefaultServerPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/ZelServer/")
           + QLatin1String(SERVERPROCESSNAME) + QStringLiteral(".app");
}

bool VyProxyTools::startProcess(const QString &path, int pauseMs)
{
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        qCritical() << " [VyProxyTools] path not exist!";
        return false;
    }
    const bool started = LumeoProcess::startBundle(path);
    if (pauseMs > 0)
        QThread::msleep(static_cast<unsigned long>(pauseMs));
    return started;
}

QString VyProxyTools::getFileVertion(const QString &executablePath)
{
    if (executablePath.isEmpty() || !QFileInfo::exists(executablePath)) {
        qCritical() << " [VyProxyTools] Error : file path is not exist." << executablePath;
        return QString();
    }
    QDir contents = QFileInfo(executablePath).absoluteDir();
    contents.cdUp();
    qInfo() << " [VyProxyTools] Info.plist file path: "
            << QDir::toNativeSeparators(contents.filePath(QStringLiteral("Info.plist")));
    const QString version = LumeoProcess::bundleVersion(executablePath);
    qInfo() << " [VyProxyTools] server is running, server version is : " << version;
    return version;
}

std::vector<std::string> VyProxyTools::split(const std::string &text, const std::string &delimiter)
{
    std::vector<std::string> fields;
    if (delimiter.empty()) {
        fields.push_back(text);
        return fields;
    }
    const std::string all = text + delimiter;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = all.find(delimiter, start);
        if (at == std::string::npos)
            break;
        fields.push_back(all.substr(start, at - start));
        start = at + delimiter.size();
    }
    return fields;
}

int VyProxyTools::compareVersion(const std::string &a, const std::string &b)
{
    const std::vector<std::string> fa = split(a, ".");
    const std::vector<std::string> fb = split(b, ".");
    if (fa.size() != fb.size())
        return 2;
    // Fields are compared as text: the longer is greater, equal lengths byte by byte. For
    // decimal fields without leading zeros this is numeric order.
    for (std::size_t i = 0; i < fa.size(); ++i) {
        if (fa[i].size() != fb[i].size())
            return fa[i].size() > fb[i].size() ? 1 : -1;
        const int byBytes = fa[i].compare(fb[i]);
        if (byBytes != 0)
            return byBytes > 0 ? 1 : -1;
    }
    return 0;
}

bool VyProxyTools::isVaildServerVersion(const QString &version)
{
    if (version.isEmpty()) {
        qCritical() << " [VyProxyTools] access running server version failed .";
        return false;
    }
    switch (compareVersion(version.toUtf8().toStdString(), MinimumServerVersion)) {
    case -1:
        qCritical() << " [VyProxyTools] server is expired! may has error!"
                    << "current server is: " << version << ". minimum version is : "
                    << MinimumServerVersion;
        return false;
    case 2:
        qCritical() << " [VyProxyTools] server version size is invalid " << version
                    << ". minimum version is : " << MinimumServerVersion;
        return true;
    case 1:
        qInfo() << " [VyProxyTools] the running server's version is newer than required! very good!";
        return true;
    default:
        qInfo() << " [VyProxyTools] the version is same! very good!";
        return true;
    }
}

std::string VyProxyTools::ConvertQStringToChar(const QString &text)
{
    return text.toUtf8().toStdString();
}
