// The text editors' settings file in a program folder of the test's own.
#include <config.h>

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(EditorSettings, AMissingFileGivesDefaultsAndIsFilledOnDestruction)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.path() + QStringLiteral("/settings.ini");
    {
        // The inner block ends the Config's life, and its destructor fills the file that is
        // examined below.
        Config config(folder.path());
        // The file is there as soon as the object has been constructed, before any value is
        // changed.
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_EQ(config.m_settingsFilePath, path);
        EXPECT_EQ(config.maxRecentFiles, 10);
        EXPECT_TRUE(config.recentFiles.isEmpty());
        EXPECT_FALSE(config.showReadme);
        EXPECT_EQ(config.fontFamily, QStringLiteral("CourierNew"));
        EXPECT_EQ(config.fontSize, 24);
        EXPECT_EQ(config.fontStyle, QStringLiteral("Normal"));
        EXPECT_TRUE(config.showLineNumber);
        EXPECT_FALSE(config.tabIndents);
        EXPECT_FALSE(config.autoIndent);
        EXPECT_FALSE(config.backUnindent);
        EXPECT_TRUE(config.spaceTabs);
        EXPECT_EQ(config.indentSize, 4);
        EXPECT_EQ(config.tabSize, 4);
        EXPECT_FALSE(config.whitespaces);
        EXPECT_EQ(config.maxHistory, 0);
        EXPECT_FALSE(config.matchCase);
        EXPECT_FALSE(config.regExp);
    }
    // Opened only after the Config is gone, so it reads what the destructor left on disk.
    QSettings written(path, QSettings::IniFormat);
    // These are the keys as stored, compared as literal strings. Renaming one would leave values
    // in existing files unread.
    const QStringList expected{
        "General/recentFiles", "General/maxRecentFiles", "General/showReadme", "General/mainWindowGeometry",
        "General/mainWindoState", "Editor/fontFamily", "Editor/fontSize", "Editor/fontStyle", "Editor/showLineNumber",
        "Editor/tabIndents", "Editor/autoIndent", "Editor/backUnindent", "Editor/spaceTabs", "Editor/indentSize",
        "Editor/tabSize", "Editor/whitespaces", "Search&Replace/findHistory", "Search&Replace/maxHistory",
        "Search&Replace/replaceHistory", "Search&Replace/matchCase", "Search&Replace/regExp"};
    for (const QString &key : expected)
        EXPECT_TRUE(written.contains(key)) << key.toStdString();
}

TEST(EditorSettings, ValuesComeBackAndHistoriesSorted)
{
    QTemporaryDir folder;
    {
        // The folder has a trailing slash here and none when it is read again; both forms must
        // lead to the same file.
        Config config(folder.path() + QStringLiteral("/"));
        config.maxRecentFiles = 3;
        config.fontStyle = QStringLiteral("Bold Italic");
        // Raw bytes with an explicit length, to see that binary window state survives the ini
        // format.
        config.mainWindowState = QByteArray("\x01\x02", 2);
        config.findHistory = QStringList{"b", "a", "C"};
        config.replaceHistory = QStringList{"z", "Y"};
    }
    Config again(folder.path());
    EXPECT_EQ(again.maxRecentFiles, 3);
    EXPECT_EQ(again.fontStyle, QStringLiteral("Bold Italic"));
    EXPECT_EQ(again.mainWindowState, QByteArray("\x01\x02", 2));
    // Sorting is case-sensitive, so "C" comes before "a" and "b", although it was added last.
    EXPECT_EQ(again.findHistory, (QStringList{"C", "a", "b"}));
    EXPECT_EQ(again.replaceHistory, (QStringList{"Y", "z"}));
}

TEST(EditorSettings, ADetachedCopyKeepsTheValuesAndWritesNothing)
{
    QTemporaryDir folder;
    auto config = std::make_unique<Config>(folder.path());
    config->fontSize = 30;
    // The copy has to stand alone, since the original is destroyed on the next line.
    auto copy = config->detachedCopy();
    // Destroying the original writes 30 to the file.
    config.reset();
    EXPECT_EQ(copy->fontSize, 30);
    copy->fontSize = 99;
    QSignalSpy reread(copy.get(), &Config::reread);
    // Even a detached copy passes the number on through its reread signal.
    copy->reconfig(2);
    ASSERT_EQ(reread.count(), 1);
    EXPECT_EQ(reread.at(0).at(0).toInt(), 2);
    copy.reset();
    // A new Config reads the file after both are gone. It would find 99 if the copy's destructor
    // had written its values.
    EXPECT_EQ(Config(folder.path()).fontSize, 30);
}
