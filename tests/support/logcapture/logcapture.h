#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace logcapture {

// A folder for one test: the per-user data folder (XDG_DATA_HOME) points into it, so
// the server log lands there.
class TempHome
{
public:
    TempHome();
    QString path() const { return m_dir.path(); }
    // Writes a file into the folder and returns its path.
    std::string writeFile(const QString &name, const std::string &content) const;

private:
    QTemporaryDir m_dir;
};

// The lines of a text file (empty when it does not exist).
std::vector<std::string> readLines(const std::string &path);
std::string readFile(const std::string &path);

// Flushes the process's log and returns the lines of its file.
std::vector<std::string> logLines();

// Captures Qt's messages while it lives, instead of the handler installed before.
class QtMessageCapture
{
public:
    QtMessageCapture();
    ~QtMessageCapture();
    QStringList messages() const;
    // Only the warnings and critical messages.
    QStringList warnings() const;
    void clear();
};

} // namespace logcapture
