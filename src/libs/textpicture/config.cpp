/*
 * Loads the editor settings from an INI file into public fields and saves them back. The
 * constructor fixes the folder, makes sure a file exists and runs read(); callers then change the
 * fields directly, and the destructor hands them to write(). A flag that only the detached
 * constructor clears decides whether that last step happens. read() and write() must agree on
 * groups and key names, letter for letter.
 */
#include "config.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <algorithm>

Config::Config(const QString &programFolder)
    : m_programFolder(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder)
{
    // Set in the body, not in the initialiser list: the path is declared before m_programFolder,
    // so its initialiser would run while the folder is still unset.
    m_settingsFilePath = settingsPath(m_programFolder);
    createIniFile(m_settingsFilePath);
    read();
}

// QObject cannot be copied, so the base starts fresh, with no parent and no connections. A field
// added to the class has to be listed here too, or a detached copy silently holds its default.
Config::Config(const Config &other, Detached)
    : QObject(nullptr)
    , m_settingsFilePath(other.m_settingsFilePath)
    , mainWindowGeometry(other.mainWindowGeometry)
    , mainWindowState(other.mainWindowState)
    , maxRecentFiles(other.maxRecentFiles)
    , recentFiles(other.recentFiles)
    , showReadme(other.showReadme)
    , fontFamily(other.fontFamily)
    , fontSize(other.fontSize)
    , fontStyle(other.fontStyle)
    , showLineNumber(other.showLineNumber)
    , tabIndents(other.tabIndents)
    , autoIndent(other.autoIndent)
    , backUnindent(other.backUnindent)
    , spaceTabs(other.spaceTabs)
    , indentSize(other.indentSize)
    , tabSize(other.tabSize)
    , whitespaces(other.whitespaces)
    , maxHistory(other.maxHistory)
    , findHistory(other.findHistory)
    , replaceHistory(other.replaceHistory)
    , matchCase(other.matchCase)
    , regExp(other.regExp)
    , m_programFolder(other.m_programFolder)
    , m_persistent(false)
{}

Config::~Config()
{
    if (m_persistent)
        write();
}

std::unique_ptr<Config> Config::detachedCopy() const
{
    // std::make_unique could not reach the private constructor, so new is called directly.
    return std::unique_ptr<Config>(new Config(*this, Detached{}));
}

// Both "/opt/app" and "/opt/app/" give "/opt/app/settings.ini".
QString Config::settingsPath(const QString &programFolder)
{
    return programFolder.endsWith(QLatin1Char('/')) ? programFolder + QStringLiteral("settings.ini")
                                                    : programFolder + QStringLiteral("/settings.ini");
}

void Config::createIniFile(QString path)
{
    // An existing file is left untouched, since Truncate below would wipe the saved settings.
    if (QFile::exists(path))
        return;
    QFile file(path);
    if (file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Text))
        file.close();
}

// A default applies only when its key is missing, as in a newly created file; a stored text that
// is no number makes toInt() give 0 instead.
void Config::read()
{
    QSettings s(m_settingsFilePath, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("General"));
    recentFiles = s.value(QStringLiteral("recentFiles")).toStringList();
    maxRecentFiles = s.value(QStringLiteral("maxRecentFiles"), 10).toInt();
    showReadme = s.value(QStringLiteral("showReadme"), false).toBool();
    mainWindowGeometry = s.value(QStringLiteral("mainWindowGeometry")).toByteArray();
    // write() uses this same spelling; changing it on one side alone would lose the saved window
    // state.
    mainWindowState = s.value(QStringLiteral("mainWindoState")).toByteArray();
    s.endGroup();
    s.beginGroup(QStringLiteral("Editor"));
    fontFamily = s.value(QStringLiteral("fontFamily"), QStringLiteral("CourierNew")).toString();
    fontSize = s.value(QStringLiteral("fontSize"), 24).toInt();
    fontStyle = s.value(QStringLiteral("fontStyle"), QStringLiteral("Normal")).toString();
    showLineNumber = s.value(QStringLiteral("showLineNumber"), true).toBool();
    tabIndents = s.value(QStringLiteral("tabIndents"), false).toBool();
    autoIndent = s.value(QStringLiteral("autoIndent"), false).toBool();
    backUnindent = s.value(QStringLiteral("backUnindent"), false).toBool();
    spaceTabs = s.value(QStringLiteral("spaceTabs"), true).toBool();
    indentSize = s.value(QStringLiteral("indentSize"), 4).toInt();
    tabSize = s.value(QStringLiteral("tabSize"), 4).toInt();
    whitespaces = s.value(QStringLiteral("whitespaces"), false).toBool();
    s.endGroup();
    s.beginGroup(QStringLiteral("Search&Replace"));
    findHistory = s.value(QStringLiteral("findHistory")).toStringList();
    replaceHistory = s.value(QStringLiteral("replaceHistory")).toStringList();
    maxHistory = s.value(QStringLiteral("maxHistory"), 0).toInt();
    matchCase = s.value(QStringLiteral("matchCase"), false).toBool();
    regExp = s.value(QStringLiteral("regExp"), false).toBool();
    s.endGroup();
}

void Config::write()
{
    // Rebuilt from the folder, so a change to the public m_settingsFilePath does not redirect the
    // save.
    m_settingsFilePath = settingsPath(m_programFolder);
    createIniFile(m_settingsFilePath);
    // QSettings stores the file through a temporary one renamed over it.
    QSettings s(m_settingsFilePath, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("General"));
    s.setValue(QStringLiteral("recentFiles"), recentFiles);
    s.setValue(QStringLiteral("maxRecentFiles"), maxRecentFiles);
    s.setValue(QStringLiteral("showReadme"), showReadme);
    s.setValue(QStringLiteral("mainWindowGeometry"), mainWindowGeometry);
    s.setValue(QStringLiteral("mainWindoState"), mainWindowState);
    s.endGroup();
    s.beginGroup(QStringLiteral("Editor"));
    s.setValue(QStringLiteral("fontFamily"), fontFamily);
    s.setValue(QStringLiteral("fontSize"), fontSize);
    s.setValue(QStringLiteral("fontStyle"), fontStyle);
    s.setValue(QStringLiteral("showLineNumber"), showLineNumber);
    s.setValue(QStringLiteral("tabIndents"), tabIndents);
    s.setValue(QStringLiteral("autoIndent"), autoIndent);
    s.setValue(QStringLiteral("backUnindent"), backUnindent);
    s.setValue(QStringLiteral("spaceTabs"), spaceTabs);
    s.setValue(QStringLiteral("indentSize"), indentSize);
    s.setValue(QStringLiteral("tabSize"), tabSize);
    s.setValue(QStringLiteral("whitespaces"), whitespaces);
    s.endGroup();
    s.beginGroup(QStringLiteral("Search&Replace"));
    // Sorts the members themselves, so the order of entry is lost. Upper case goes before lower
    // case: "Zoom" comes before "alpha".
    std::sort(findHistory.begin(), findHistory.end());
    std::sort(replaceHistory.begin(), replaceHistory.end());
    s.setValue(QStringLiteral("findHistory"), findHistory);
    s.setValue(QStringLiteral("maxHistory"), maxHistory);
    s.setValue(QStringLiteral("replaceHistory"), replaceHistory);
    s.setValue(QStringLiteral("matchCase"), matchCase);
    s.setValue(QStringLiteral("regExp"), regExp);
    s.endGroup();
    s.sync();
}

// Only passes the number on to the listeners of reread(); no field or file is read again here.
void Config::reconfig(int receiver) { emit reread(receiver); }
