#pragma once

#include "textpicture_global.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <memory>

// The settings of the text editors, kept in "settings.ini" in the program's folder:
// read when constructed, written back when destroyed. A detached copy holds the same
// values and never touches the file, so an editor can keep one after its caller's
// settings are gone. GUI thread only.
class TEXTPICTURE_EXPORT Config : public QObject
{
    Q_OBJECT
public:
    // The program folder by default; tests give a folder of their own.
    explicit Config(const QString &programFolder = QString());
    ~Config() override;

    // A copy of the values that reads and writes no file.
    std::unique_ptr<Config> detachedCopy() const;

    static void createIniFile(QString path);
    static QString settingsPath(const QString &programFolder);

    QString m_settingsFilePath;
    QByteArray mainWindowGeometry;
    QByteArray mainWindowState;
    int maxRecentFiles = 10;
    QStringList recentFiles;
    bool showReadme = false;
    QString fontFamily = QStringLiteral("CourierNew");
    int fontSize = 24;
    QString fontStyle = QStringLiteral("Normal");
    bool showLineNumber = true;
    bool tabIndents = false;
    bool autoIndent = false;
    bool backUnindent = false;
    bool spaceTabs = true;
    int indentSize = 4;
    int tabSize = 4;
    bool whitespaces = false;
    int maxHistory = 0;
    QStringList findHistory;
    QStringList replaceHistory;
    bool matchCase = false;
    bool regExp = false;

public slots:
    void reconfig(int receiver);

signals:
    void reread(int receiver);

private:
    struct Detached {};
    Config(const Config &other, Detached);
    void read();
    void write();

    QString m_programFolder;
    bool m_persistent = true;
};
