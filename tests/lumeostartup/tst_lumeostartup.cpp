// The start-up's choices: the language, the log's place and what it writes, the splash
// texts and the first-run copy of older settings.

#include <startup.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// QFile creates no folders, so the parent path is made first. A failed open ends this helper
// alone; the calling test carries on.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    // WriteOnly truncates, so a second call on one path replaces the content, which the rows of
    // the language file test rely on.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Gives each test its own temporary home, so settings, language file and log of one test cannot
// reach the next.
class StartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        // QStandardPaths reads these variables when asked for a path, so they are set before any
        // code under test runs.
        qputenv("XDG_DATA_HOME", m_home.filePath("data").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toLocal8Bit());
        // With no organization name the data location ends in /Lumeo, which logFolderFor turns
        // into /Orinfield/Lumeo/log/.
        QCoreApplication::setOrganizationName(QString());
        QCoreApplication::setApplicationName(QStringLiteral("Lumeo"));
        m_settings = new QSettings(m_home.filePath("user.ini"), QSettings::IniFormat);
    }
    // Deleting the QSettings writes pending changes to user.ini, so it comes before the destructor
    // of m_home removes the folder.
    void TearDown() override { delete m_settings; }

    // Takes only what follows the program name: an empty list calls chooseLanguage with argc 1,
    // one entry with argc 2.
    QString choose(std::vector<const char *> args)
    {
        args.insert(args.begin(), "Lumeo");
        QStringList ui = {"de-DE"};
        return LumeoStartup::chooseLanguage(int(args.size()), const_cast<char **>(args.data()), m_settings, ui);
    }

    QTemporaryDir m_home;
    QSettings *m_settings = nullptr;
};

} // namespace

// An argument beats the stored fr, and its result replaces the stored value, so each row starts
// from what the row before left. Of these rows only 0 gives zh_CN; the text zh_CN itself gives en.
TEST_F(StartupTest, TheFirstArgumentChoosesAndIsStored)
{
    m_settings->setValue("General/OverrideLanguage", "fr");
    for (const auto &row : std::vector<std::pair<const char *, const char *>>{{"0", "zh_CN"}, {"1", "en"}, {"zh_CN", "en"}, {"en", "en"}}) {
        EXPECT_EQ(choose({row.first}), row.second) << row.first;
        EXPECT_EQ(m_settings->value("General/OverrideLanguage").toString(), row.second);
        EXPECT_EQ(qApp->property("language_locale").toString(), row.second);
    }
}

TEST_F(StartupTest, WithoutArgumentTheStoredLanguageThenTheLanguageFile)
{
    // No language file has been written in this home yet, so fr can only come from the settings.
    m_settings->setValue("General/OverrideLanguage", "fr");
    EXPECT_EQ(choose({}), "fr");

    const QString file = LumeoStartup::languageFilePath();
    EXPECT_TRUE(file.endsWith("/Orinfield/Lumeo.ini")) << file.toStdString();
    // First line after "=", trimmed; only known codes count.
    for (const auto &row : std::vector<std::pair<QByteArray, const char *>>{
             {"language=es\n", "es"}, {"es", "es"}, {"language=pt\r\nother=1\n", "pt"}, {"language= zh_CN \n", "zh_CN"}}) {
        // The previous call stored its result, and a stored language wins over the file, so the
        // key is cleared for each row.
        m_settings->remove("General/OverrideLanguage");
        writeFile(file, row.first);
        EXPECT_EQ(choose({}), row.second) << row.first.toStdString();
        EXPECT_EQ(m_settings->value("General/OverrideLanguage").toString(), row.second);
    }
    // Text that is no known code falls back to the system's language (English under C).
    m_settings->remove("General/OverrideLanguage");
    writeFile(file, "language=../../etc\n");
    // The result depends on the locale of the machine, so only its being a known code is checked.
    const QString fallback = choose({});
    EXPECT_TRUE(LumeoStartup::isKnownLanguage(fallback)) << fallback.toStdString();
}

TEST_F(StartupTest, TheTranslationFallsBackToEnglish)
{
    QTemporaryDir dir;
    const QByteArray magic = QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd");
    // This is the only file in the folder, so success for fr and de-DE must come from the English
    // fallback.
    writeFile(dir.filePath("Lumeo_en.qm"), magic);
    QTranslator translator;
    EXPECT_TRUE(LumeoStartup::loadTranslation(translator, {"fr", "de-DE"}, "fr", dir.path()));
    QCoreApplication::removeTranslator(&translator);
    QFile::remove(dir.filePath("Lumeo_en.qm"));
    // With the English file gone nothing can be loaded, and the call has to say so by returning
    // false.
    QTranslator none;
    EXPECT_FALSE(LumeoStartup::loadTranslation(none, {"fr"}, "fr", dir.path()));
}

// A pure string rule that needs no fixture. A last segment Lumeo is replaced, so share/Lumeo
// becomes share/Orinfield/Lumeo/log/; any other ending, such as share/data, is kept and the same
// tail appended.
TEST(StartupLog, TheLogFolderUnderTheApplicationDataFolder)
{
    const QList<QPair<QString, QString>> table = {
        {"/Users/someone/Library/Application Support/Lumeo", "/Users/someone/Library/Application Support/Orinfield/Lumeo/log/"},
        {"/home/someone/.local/share/data", "/home/someone/.local/share/data/Orinfield/Lumeo/log/"},
        {"/home/someone/.local/share/Lumeo", "/home/someone/.local/share/Orinfield/Lumeo/log/"},
        // A name that merely contains Lumeo is not cut inside.
        {"/home/xLumeoy/.local/share/data", "/home/xLumeoy/.local/share/data/Orinfield/Lumeo/log/"},
    };
    for (const auto &row : table)
        EXPECT_EQ(LumeoStartup::logFolderFor(row.first), row.second) << row.first.toStdString();
}

TEST_F(StartupTest, MessagesAreLoggedVerbatimAtTheirLevels)
{
    LumeoStartup::initSpdlogApp();
    // Braces are placeholders to the formatter of spdlog, so the message has to be passed as data
    // and not as the format string.
    qDebug().noquote() << "braces {} and {0} and percent %s %d 100%";
    qInfo() << "an info line";
    qWarning() << "a warning line";
    // Shutting down comes before reading, so that lines still buffered have reached the file.
    LumeoStartup::shutdownLog();

    const QString path = LumeoStartup::logFolderFor(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                         + "Lumeo.log";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString log = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(log.contains("[DEBUG] [") && log.contains("braces {} and {0} and percent %s %d 100%")) << log.toStdString();
    // Level names are padded to five characters, hence the blank after INFO and WARN.
    EXPECT_TRUE(log.contains("[INFO ]") && log.contains("an info line"));
    EXPECT_TRUE(log.contains("[WARN ]") && log.contains("a warning line"));
}

TEST_F(StartupTest, TheSplashNamesProductVersionAndCopyright)
{
    writeFile(m_home.filePath("app/shared/config.ini"),
              "[Lumeo]\nproduct_name=Lumeo\nversion_major=3\nversion_minor=2\ncopyRight=2026 Orinfield\n");
    // The argument is the program folder; the texts come from shared/config.ini below it, and
    // major 3 with minor 2 reads V3.2.
    const QString message = LumeoStartup::splashMessage(m_home.filePath("app"));
    EXPECT_TRUE(message.contains("<font>  Lumeo  V3.2</font>")) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8("<font id=\"f\">Copyright© 2026 Orinfield</font>")));
    EXPECT_TRUE(message.contains("<font id=\"g\">Loading...</font>"));
    EXPECT_EQ(message.count("<br>"), 20);
}

TEST_F(StartupTest, CopyingOntoAnExistingFolderFailsAndCopiesNothing)
{
    writeFile(m_home.filePath("src/a.txt"), "a");
    writeFile(m_home.filePath("src/sub/b.txt"), "b");
    EXPECT_TRUE(LumeoStartup::copyRecursively(m_home.filePath("src"), m_home.filePath("dst")));
    EXPECT_TRUE(QFile::exists(m_home.filePath("dst/sub/b.txt")));
    // Even an empty target folder makes the copy refuse, and the missing a.txt shows that it
    // refuses before the first file is written.
    QDir().mkpath(m_home.filePath("busy"));
    EXPECT_FALSE(LumeoStartup::copyRecursively(m_home.filePath("src"), m_home.filePath("busy")));
    EXPECT_FALSE(QFile::exists(m_home.filePath("busy/a.txt")));
}
