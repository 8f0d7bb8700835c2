#pragma once

#include <QSplashScreen>
#include <QString>
#include <QStringList>

class QSettings;
class QTranslator;

// The start-up pieces the desktop program and the embedding library share.
namespace LumeoStartup {

// ini, user scope, "Orinfield", "Lumeo"; the caller owns it.
QSettings *createUserSettings();
bool copyRecursively(const QString &source, const QString &target);
// On a first run, takes over an older installation's files from the folder "Orinfield"
// beside the settings folder; may replace *settings with a new object.
void prepareUserSettings(QSettings *&settings, bool logPath);

// The language file of the user's application-data folder, or else the system's.
QString languageFilePath();
QString getLanguageTypeFromConfig();
// The language codes a start may pick.
bool isKnownLanguage(const QString &code);
// argv[1] ("0" Chinese, other text English), else the stored override language, else
// the language file: stored as the override language, put in front of uiLanguages and
// set as the application property "language_locale".
QString chooseLanguage(int argc, char **argv, QSettings *settings, QStringList &uiLanguages);
// Installs the first "Lumeo_<locale>" of the list found in folder, else "Lumeo_en".
bool loadTranslation(QTranslator &translator, const QStringList &uiLanguages, const QString &language,
                     const QString &folder);

// product line, copyright line and the HTML message the splash screen shows.
QString splashMessage(const QString &programDir);

// Log: the folder under an application-data folder, the set-up, the shut-down.
QString logFolderFor(const QString &appDataFolder);
void initSpdlogApp();
void shutdownLog();
void crashCallback();

} // namespace LumeoStartup

// A splash screen that a click does not hide.
class CustonSplashScreen : public QSplashScreen
{
public:
    using QSplashScreen::QSplashScreen;
    ~CustonSplashScreen() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
