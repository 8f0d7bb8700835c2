/*
 * Gives a test its own data folder, reads files and the process log back, and collects Qt
 * messages. A Qt message handler is a plain function with no object behind it, so what it collects
 * sits in file-level lists that QtMessageCapture objects share under one mutex. Constructing a
 * capture empties the lists and installs the handler; destroying it puts the former one back.
 */
#include "logcapture.h"

#include "zelspdlog.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <fstream>
#include <sstream>

namespace logcapture {

TempHome::TempHome()
{
    qputenv("XDG_DATA_HOME", m_dir.path().toLocal8Bit());
}

std::string TempHome::writeFile(const QString &name, const std::string &content) const
{
    const std::string path = (m_dir.path() + QLatin1Char('/') + name).toStdString();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
    return path;
}

std::vector<std::string> readLines(const std::string &path)
{
    std::vector<std::string> lines;
    std::ifstream file(path);
    std::string line;
    // The line ends are dropped and blank lines kept: "a\n\nb" gives three entries, the second
    // empty.
    while (std::getline(file, line))
        lines.push_back(line);
    return lines;
}

std::string readFile(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream data;
    data << file.rdbuf();
    return data.str();
}

std::vector<std::string> logLines()
{
    // Lines still buffered in the logger are not in the file yet, so the flush has to come before
    // the read.
    ZelSpdLog::flush_log();
    std::string path;
    ZelSpdLog::getLoger()->getLogPath(path);
    return readLines(path);
}

namespace {
QMutex g_mutex;
QStringList g_messages;
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void capture(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Qt calls the handler on the thread that logs, which need not be the test's.
    QMutexLocker lock(&g_mutex);
    g_messages << message;
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_warnings << message;
}
} // namespace

QtMessageCapture::QtMessageCapture()
{
    clear();
    g_previous = qInstallMessageHandler(capture);
}

QtMessageCapture::~QtMessageCapture()
{
    qInstallMessageHandler(g_previous);
}

QStringList QtMessageCapture::messages() const
{
    QMutexLocker lock(&g_mutex);
    return g_messages;
}

QStringList QtMessageCapture::warnings() const
{
    QMutexLocker lock(&g_mutex);
    return g_warnings;
}

void QtMessageCapture::clear()
{
    QMutexLocker lock(&g_mutex);
    g_messages.clear();
    g_warnings.clear();
}

} // namespace logcapture
