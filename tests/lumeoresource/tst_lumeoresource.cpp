/*
 * Checks the resources built into the program and its libraries: pictures open and show something,
 * style sheets hold a rule for the properties the widgets set, and catalogues give the expected
 * texts. Several tests collect names by running regular expressions over the sources or sheets,
 * then look each name up in the resources. Such a scan is followed by a minimum count, because an
 * empty result would let the loop after it pass without checking anything. The last test installs
 * translators for the whole application, so the order of its calls matters.
 */
#include <gtest/gtest.h>

#include "lumeoresource.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLibrary>
#include <QMap>
#include <QMovie>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

// A file that cannot be opened gives a null string, which adds nothing to a scan; the minimum
// counts in the tests notice when too little was found.
QString sourceText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every dynamic property name the widgets set, read from their sources.
QSet<QString> propertiesSetInSources()
{
    QSet<QString> names;
    // Finds names written as literals: setProperty("isTest", true) gives isTest. The quote after
    // the group is escaped because a closing bracket followed directly by a quote would end the
    // raw string.
    const QRegularExpression set(QStringLiteral(R"(setProperty\("([A-Za-z_]+)\")"));
    // Here the name is the second argument, so everything up to the first comma is skipped; the
    // first argument must not contain a comma itself.
    const QRegularExpression polished(QStringLiteral(R"(setPolishedProperty\([^,]+,\s*"([A-Za-z_]+)\")"));
    for (const char *folder : {"/src/libs/lumeowidgets", "/src/platform/bxwidgets"}) {
        QDirIterator it(QStringLiteral(LUMEO_SOURCE_DIR) + QLatin1String(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString text = sourceText(it.next());
            for (const QRegularExpression &re : {set, polished}) {
                auto matches = re.globalMatch(text);
                while (matches.hasNext())
                    names.insert(matches.next().captured(1));
            }
        }
    }
    return names;
}

} // namespace

TEST(LumeoResource, EveryNamedPictureAndStyleFileOpens)
{
    const QStringList pictures = {
        ":/Resource/Images/globalResource/tabwidget/tab_closed_normal.png",
        ":/Resource/Images/globalResource/tabwidget/tab_closed_hover.png",
        ":/Resource/Images/globalResource/tabwidget/tab_closed_pressed.png",
        ":/Resource/Images/globalResource/tabwidget/tab_right_normal.png",
        ":/Resource/Images/globalResource/tabwidget/tab_left_normal.png",
        ":/Resource/Images/globalResource/combBox/combBox_normal.png",
        ":/Resource/Images/globalResource/combBox/combBox_down.png",
        ":/Resource/Images/globalResource/combBox/combBox_disabled.png",
        ":/Resource/Images/toolbutton/mouseAdd.png",
        ":/Resource/Images/toolbutton/cursor.png",
        ":/Resource/Images/toolbutton/cabinetchanged.png",
        ":/Resource/Images/vSender/clear.png",
        ":/Resource/Images/vSender/save.png",
        ":/Resource/Images/globalResource/messageBox/information.png",
        ":/Resource/Images/globalResource/messageBox/waring.png",
        ":/Resource/Images/globalResource/messageBox/error.png",
        ":/Resource/Images/globalResource/messageBox/question.png",
        ":/Resource/Images/icon/ICON_16.png",
        ":/Resource/Images/inputSettingIcon/trianglepackup.png",
        ":/window/res/window/btn_close_hover@2x.png",
    };
    for (const QString &path : pictures) {
        // QImage is null both when the path does not exist and when the data cannot be decoded, so
        // one check covers both.
        const QImage image(path);
        EXPECT_FALSE(image.isNull()) << path.toStdString();
    }
    // The arrows must share one exact size, 16 by 6 pixels, in all three states.
    for (const char *arrow : {"combBox_normal", "combBox_down", "combBox_disabled"})
        EXPECT_EQ(QImage(QStringLiteral(":/Resource/Images/globalResource/combBox/%1.png").arg(QLatin1String(arrow))).size(),
                  QSize(16, 6));
    EXPECT_EQ(QImage(QStringLiteral(":/Resource/Images/globalResource/messageBox/information.png")).size(), QSize(48, 48));

    // Written without the slash after the colon, as the progress dialog names it.
    QMovie wait(QStringLiteral(":Resource/Images/Processing/wait.gif"));
    EXPECT_TRUE(wait.isValid());
    EXPECT_GT(wait.frameCount(), 1) << "an animation";

    // The two style files lie under different roots, :/Resource and :/Resources.
    EXPECT_FALSE(LumeoResource::readStyleResource(QStringLiteral(":/Resource/Images/CustomWindow/MyTitle.css")).isEmpty());
    EXPECT_FALSE(LumeoResource::readStyleResource(QStringLiteral(":/Resources/CustomWindow.css")).isEmpty());
    // A missing file gives a null string, not merely an empty one, so callers can tell it from a
    // style file without content.
    EXPECT_TRUE(LumeoResource::readStyleResource(QStringLiteral(":/Resources/none.css")).isNull());
}

TEST(LumeoResource, EveryPropertyTheWidgetsSetHasARule)
{
    const QString sheet = LumeoResource::applicationStyleSheet();
    ASSERT_FALSE(sheet.isEmpty());
    const QSet<QString> names = propertiesSetInSources();
    // This has to be an ASSERT: with few or no names the loop below would pass without having
    // checked the widgets.
    ASSERT_GT(names.size(), 30) << "the property scan found the widget sources";
    // Names set through variables, and those the users of the library set.
    for (const char *name : {"isAll", "isR", "isG", "isB", "isChange", "isCombine", "isNoCombine", "CustomToolButton",
                             "isTest", "isLineSplit", "isdropDown", "isDropDownButton", "isfameMouseLinux"})
        EXPECT_TRUE(sheet.contains(QLatin1Char('[') + QLatin1String(name) + QLatin1Char('='))) << name;
    // The bracket before the name and the equals sign after it make the match exact: "[isR=" is
    // not found in "[isRed=". A selector without a value, such as [isR], does not count.
    for (const QString &name : names)
        EXPECT_TRUE(sheet.contains(QLatin1Char('[') + name + QLatin1Char('='))) << name.toStdString();

    // Properties set with a state word: a rule per state, so the states look different.
    for (const char *property : {"titleTye", "OSDIconType", "SystemIconType", "SetupIconType"})
        for (const char *state : {"normal", "hover", "press", "disable"})
            EXPECT_TRUE(sheet.contains(QStringLiteral("[%1=\"%2\"]").arg(QLatin1String(property), QLatin1String(state))))
                << property << " " << state;
    // A # selector applies to a widget by its object name, not by a property.
    EXPECT_TRUE(sheet.contains(QStringLiteral("#noneBorder")));

    // The title bar style names the title bar's controls.
    const QString title = LumeoResource::readStyleResource(QStringLiteral(":/Resource/Images/CustomWindow/MyTitle.css"));
    for (const char *name : {"TitleContent", "ButtonMin", "ButtonRestore", "ButtonMax", "ButtonClose"})
        EXPECT_TRUE(title.contains(QLatin1Char('#') + QLatin1String(name))) << name;
}

namespace {

// A picture an operator can see: it opens and is not one flat colour.
bool isDrawn(const QString &path)
{
    const QImage image(path);
    if (image.isNull())
        return false;
    // The null check has to come first, since a null image has no pixel to read. Every pixel is
    // then compared with this one, alpha included, so a fully transparent picture counts as flat,
    // and so does one of a single pixel.
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

} // namespace

TEST(LumeoResource, EveryPictureTheStyleSheetsAndTheThemeNameIsDrawn)
{
    // The sheets are joined and searched as one text. A sheet that cannot be read adds nothing
    // here, and its pictures would then go unchecked unless the count below falls too low.
    const QString sheets = LumeoResource::applicationStyleSheet()
                           + LumeoResource::readStyleResource(QStringLiteral(":/stylefiles/lumeo.css"))
                           + LumeoResource::readStyleResource(QStringLiteral(":/stylefiles/macfont.css"));
    QStringList paths;
    // Takes the path with or without quotes: url(":/a/b.png") and url( :/a/b.png ) both give
    // :/a/b.png. The pattern itself contains a bracket followed by a quote, so the raw string
    // needs the re delimiter.
    const QRegularExpression url(QStringLiteral(R"re(url\(\s*"?(:[^)"]+)"?\s*\))re"));
    // Without quotes the group also takes the spaces before the closing bracket, hence the
    // trimming.
    for (auto it = url.globalMatch(sheets); it.hasNext();)
        paths << it.next().captured(1).trimmed();
    // Counted before the theme's paths are added, so the theme cannot make up for a scan of the
    // sheets that found too little.
    ASSERT_GT(paths.size(), 20) << "the sheets name their pictures";

    QSettings theme(QStringLiteral(LUMEO_SOURCE_DIR "/resources/app/themes/dark.lumeoTheme"), QSettings::IniFormat);
    // The keys are read inside the Images group, so they carry no group prefix and can be compared
    // with the plain names below.
    theme.beginGroup(QStringLiteral("Images"));
    const QStringList keys = theme.childKeys();
    for (const char *key : {"presetimage_savepresetMac", "presetimage_loadpresetMac", "presetimage_clearonepresetMac",
                            "presetimage_clearpresetMac"})
        EXPECT_TRUE(keys.contains(QLatin1String(key))) << "the preset panel's key " << key;
    // Every key of the group is taken as a picture path, so an entry with any other kind of value
    // would fail in the loop below.
    for (const QString &key : keys)
        paths << theme.value(key).toString();

    for (const QString &path : paths)
        EXPECT_TRUE(isDrawn(path)) << path.toStdString();
}

// The centre tool bar's and the tool strip's buttons are told their look only by a
// property: each such property has a rule that gives it a picture.
TEST(LumeoResource, EveryToolBarAndToolStripButtonHasAPicture)
{
    const QString sheet = LumeoResource::applicationStyleSheet();
    // Each source file is paired with the pattern for the way it names its buttons. The first
    // group of the pattern must capture the property name, because the loop reads captured(1).
    const struct {
        const char *source;
        const char *pattern;
    } sources[] = {
        {"/src/plugins/stagedesk/centre/centertoolwidget.cpp", R"re(makeButton\("(\w+)"\))re"},
        {"/src/plugins/tooldesk/tooldesksetwidget.cpp", R"re(addToolButton\(QStringLiteral\("[^"]+"\),\s*"(\w+)")re"},
        {"/src/plugins/tooldesk/tooldesksystemwidget.cpp", R"re("(isToolDeskTabSystem_\w+)")re"},
        {"/src/plugins/tooldesk/tooldeskosdwidget.cpp", R"re("(isToolDeskTabOSD_\w+)")re"},
    };
    QStringList properties;
    for (const auto &s : sources) {
        const QString text = sourceText(QStringLiteral(LUMEO_SOURCE_DIR) + QLatin1String(s.source));
        for (auto it = QRegularExpression(QLatin1String(s.pattern)).globalMatch(text); it.hasNext();)
            properties << it.next().captured(1);
    }
    // The list keeps repeated names, so this counts matches and not distinct properties. The
    // splice properties are added afterwards and do not help to reach 36.
    ASSERT_GE(properties.size(), 36) << "the scan found the buttons";
    for (const char *rows : {"11", "12", "21", "13", "31", "22", "14", "41"})
        properties << QStringLiteral("issplice_%1_normal").arg(QLatin1String(rows));
    for (const QString &property : properties) {
        // The lock, freeze and black-screen buttons name their state by the value.
        const QStringList values = sheet.contains(QLatin1Char('[') + property + QStringLiteral("=\"false\"]"))
                                       ? QStringList{QStringLiteral("true"), QStringLiteral("false")}
                                       : QStringList{QStringLiteral("true")};
        for (const QString &value : values) {
            // For isLockMac and "true" this looks for [isLockMac="true"], an opening brace, and
            // image: url( before the next closing brace, so a picture in a later rule does not
            // count. As the word is not anchored, border-image and background-image are accepted
            // too.
            const QRegularExpression rule(QStringLiteral(R"re(\[%1="%2"\]\s*\{[^}]*image:\s*url\()re")
                                              .arg(QRegularExpression::escape(property), value));
            EXPECT_TRUE(rule.match(sheet).hasMatch()) << property.toStdString() << "=" << value.toStdString();
        }
    }
    // These three must have a "false" rule, otherwise the choice of values above would quietly
    // test "true" alone. The text is compared literally, so the spacing in the sheet matters: one
    // space on each side of the brace.
    for (const char *property : {"isLockMac", "isFreezeMac", "isBlackMac"})
        EXPECT_TRUE(sheet.contains(QStringLiteral("[%1=\"false\"] { image").arg(QLatin1String(property)))) << property;

    // The switching effects' buttons take their picture by the effect's name.
    const QStringList effects = QStringLiteral(
        "CutIn,FadeInFadeOut,UpperLeftFlyIn,LeftFlyIn,DownLeftFlyIn,BottomFlyIn,DownRightFlyIn,RightFlyIn,"
        "UpperRightFlyIn,TopFlyIn,LeftRightExtension,UpDownExtension,ZoomIn,UpperLeftCutIn,LeftCutIn,DownLeftCutIn,"
        "BottomCutIn,DownRightCutIn,RightCutIn,UpperRightCutIn,TopCutIn,SplitVerticallyIn,SplitHorizontallyIn,ZoomOut,"
        "ZoomInRectangle,ZoomOutRectangle,ZoomInCircle,ZoomOutCircle,ZoomInDiamond,ZoomOutDiamond,windowShade")
                                    .split(QLatin1Char(','));
    // The names are one string made of joined literals. A comma lost at the end of a line would
    // merge two names and give 30.
    ASSERT_EQ(effects.size(), 31);
    for (const QString &name : effects)
        EXPECT_TRUE(isDrawn(QStringLiteral(":/Resource/tooldesk/System/Effect/") + name + QStringLiteral(".png")))
            << name.toStdString();
}

// Every resource path a source, a style sheet or a form names opens in the compiled
// program: ours, and those the libraries and plug-ins compile in themselves.
TEST(LumeoResource, EveryResourcePathNamedInTheSourcesExists)
{
    // The plug-ins need the core plug-in loaded first: retry what failed until nothing new loads.
    QStringList pending;
    for (const char *folder : {LUMEO_LIB_DIR, LUMEO_PLUGIN_DIR})
        for (QDirIterator libs(QLatin1String(folder), {QStringLiteral("*.so")}, QDir::Files); libs.hasNext();)
            pending << libs.next();
    // Starting at -1 forces a first pass; the loop ends when a pass leaves the size unchanged. If
    // A needs B and is tried first, pass one loads B (2 to 1), pass two loads A (1 to 0), and pass
    // three changes nothing and ends it.
    for (int before = -1; before != pending.size();) {
        before = pending.size();
        // Walks a copy, because removeOne changes the list during the loop. The temporary QLibrary
        // does not unload the library when it is destroyed, so the resources registered by it stay
        // available for the checks below.
        for (const QString &path : QStringList(pending))
            if (QLibrary(path).load())
                pending.removeOne(path);
    }
    // Comparing with an empty list instead of testing the size prints the names of the libraries
    // that would not load.
    EXPECT_EQ(pending, QStringList());
    // Paths with a percent sign are left out, since they are templates completed at run time, and
    // a file ending is required.
    const QRegularExpression inSheet(QStringLiteral(R"re(url\(\s*"?(:[^)"%]+\.[A-Za-z]+)"?\s*\))re"));
    QMap<QString, QString> paths; // path -> first file naming it
    QDirIterator it(QStringLiteral(LUMEO_SOURCE_DIR "/src"),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qss"), QStringLiteral("*.css"),
                     QStringLiteral("*.ui")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // Both patterns run over every file, whatever its kind. The second captures what follows
        // the colon, so the colon is put back; a path found by both then has the same key and is
        // checked once.
        const QString text = sourceText(file);
        for (auto m = inSheet.globalMatch(text); m.hasNext();)
            paths.insert(m.next().captured(1).trimmed(), file);
        // In code: a whole literal starting with ":" (no argument to fill in), ending in a
        // known file kind.
        for (auto m = QRegularExpression(QStringLiteral(R"re(":(/?[A-Za-z][^"%*]*\.(?:png|svg|qss|css|jpg|gif|ico|bmp))")re"))
                          .globalMatch(text);
             m.hasNext();)
            paths.insert(QLatin1Char(':') + m.next().captured(1), file);
    }
    // The map holds each path once, so this counts distinct paths.
    ASSERT_GT(paths.size(), 150) << "the scan found the sources";
    // QFile looks up a path starting with a colon among the registered resources, so paths
    // belonging to a plug-in are found only because the libraries were loaded above. Only
    // existence is tested here, not whether the content can be read.
    for (auto p = paths.cbegin(); p != paths.cend(); ++p)
        EXPECT_TRUE(QFile::exists(p.key())) << p.key().toStdString() << " named in " << p.value().toStdString();
}

TEST(LumeoResource, CataloguesAreBuiltIntoBothTranslationFolders)
{
    for (const char *folder : {LUMEO_TRANSLATIONS_DIR, LUMEO_STARTUP_TRANSLATIONS_DIR}) {
        QTranslator english;
        // QTranslator adds the .qm ending itself. The translators are only loaded, not installed,
        // so the application's language does not change.
        ASSERT_TRUE(english.load(QStringLiteral("Lumeo_en"), QString::fromUtf8(folder))) << folder;
        QTranslator chinese;
        ASSERT_TRUE(chinese.load(QStringLiteral("Lumeo_zh_CN"), QString::fromUtf8(folder))) << folder;
    }
}

TEST(LumeoResource, EnglishCataloguesCoverTheWidgetTexts)
{
    // Each library's texts are in its own catalogue: look them up in all of them.
    std::vector<std::unique_ptr<QTranslator>> catalogues;
    // A QTranslator can be neither copied nor moved, so the vector holds pointers. The file names
    // from the folder already include their ending.
    for (const QString &file : QDir(QStringLiteral(LUMEO_TRANSLATIONS_DIR)).entryList({QStringLiteral("*_en.qm")})) {
        catalogues.push_back(std::make_unique<QTranslator>());
        ASSERT_TRUE(catalogues.back()->load(file, QStringLiteral(LUMEO_TRANSLATIONS_DIR))) << file.toStdString();
    }
    // The first catalogue with an answer wins, in the order of the folder listing. A translator
    // asked directly returns an empty text for an unknown message, not the source, so a missing
    // entry cannot pass for a translated one.
    const auto english = [&catalogues](const char *context, const char *source) {
        for (const auto &catalogue : catalogues) {
            const QString text = catalogue->translate(context, source);
            if (!text.isEmpty())
                return text;
        }
        return QString();
    };
    // Entries whose English equals the source are still useful: they pass only if some catalogue
    // really holds the message. Keys such as "devcount" must come out as words, here "Devices:".
    struct Entry {
        const char *context;
        const char *source;
        const char *english;
    } entries[] = {
        {"CLabelContextMenu", "Copy Link Location", "Copy Link Location"},
        {"GatherWidget", "Cancel Combine", "Cancel Combine"},
        {"InterceptWidget", "Combine", "Combine"},
        {"Dialog_Processing", "Do you want cancel?", "Do you want cancel?"},
        {"RenameScene", "场景重命名", "Rename scene"},
        {"RenameScene", "输入名字不能为空！", "The name must not be empty!"},
        {"RenameFrame", "New name：", "New name:"},
        // The canvas's menus and tool bar read as words, never as their keys.
        {"WindowWidgetTranslate", "SourceSwitch", "Switch Source"},
        {"WindowWidgetTranslate", "CloseCurrentWindow", "Close Window"},
        {"WindowWidgetTranslate", "CloseAllWindow", "Close All Windows"},
        {"WindowWidgetTranslate", "ReadBackOSDInfo", "Read Back OSD"},
        {"WindowWidgetTranslate", "FlyBackWindows", "Bring Windows Back"},
        {"PropertyFrame", "ImageQuality", "Image Quality"},
        {"systemBackup", "curselect_linkport", "Current link port:"},
        {"systemBackup", "devcount", "Devices:"},
        {"SwitchingSpeedFrame", "特效时间", "Effect time"},
        {"NewButtonGroupEx", "添加", "Add"},
        // The widgets written with Chinese source texts read in English too.
        {"NeutralSetDialog", "中性设置", "Neutral settings"},
        {"RenameFrame", "确定", "OK"},
        {"SwitchingSpeedFrame", "设置源切换速度", "Set source switching speed"},
        {"FrmIpSettings", "自动", "Automatic"},
        {"FrmIpSettings", "手动", "Manual"},
        {"CustomSourceGroup", "备份通道", "Backup Channel"},
        {"OutputResolutionFrame", "高级", "Advanced"},
        {"helpAbout", "查看许可协议", "View the License Agreement"},
        {"NeutralSetDialog", "公司信息:", "Company information:"},
        {"ImageWidget", "选择图片", "Choose Picture"},
    };
    for (const Entry &e : entries)
        EXPECT_EQ(english(e.context, e.source), QString::fromUtf8(e.english)) << e.context << " " << e.source;
}

TEST(LumeoResource, LibraryCataloguesFollowTheLanguageAndLeaveOutTheOwnOnes)
{
    const QString folder = QStringLiteral(LUMEO_TRANSLATIONS_DIR);
    // Goes through the application, unlike the lookup in the test above: it asks the installed
    // translators and falls back to the source text when none of them answers.
    const auto text = [](const char *context, const char *source) {
        return QCoreApplication::translate(context, source);
    };
    // The third argument names the catalogues to leave out; the returned list holds the names that
    // were installed.
    const QStringList chinese = LumeoResource::installLibraryTranslations(
        folder, QStringLiteral("zh_CN"), {QStringLiteral("Lumeo"), QStringLiteral("lumeocore")});
    EXPECT_TRUE(chinese.contains(QStringLiteral("flashdialog")) && chinese.contains(QStringLiteral("bxwidgets")))
        << chinese.join(' ').toStdString();
    EXPECT_FALSE(chinese.contains(QStringLiteral("Lumeo")) || chinese.contains(QStringLiteral("lumeocore")));
    EXPECT_EQ(text("FrimWare_Upgrade", "devcount"), QString::fromUtf8("设备数："));
    EXPECT_EQ(text("Bx::Widgets::FramelessDialog", "Cancel"), QString::fromUtf8("取消"));
    // The source text comes back because lumeocore, left out above, is not there to translate it.
    EXPECT_EQ(text("LumeoCore::Internal::MainWindow", "Device is offline!"), QStringLiteral("Device is offline!"));

    // A switch replaces the set: nothing of the Chinese one answers any more.
    const QStringList english = LumeoResource::installLibraryTranslations(folder, QStringLiteral("en"), {});
    // With nothing left out, the list must be as long as the number of English catalogues in the
    // folder, so a catalogue that fails to install shows up as a difference.
    EXPECT_TRUE(english.contains(QStringLiteral("Lumeo")) && english.size() == LumeoResource::catalogueNames(folder, QStringLiteral("en")).size());
    EXPECT_EQ(text("FrimWare_Upgrade", "devcount"), QStringLiteral("Devices:"));
    EXPECT_EQ(text("Bx::Widgets::FramelessDialog", "Cancel"), QStringLiteral("Cancel"));
    // No catalogue is installed for "fr", yet the call still removes the English set. That is why
    // the next lookup gives the bare key "devcount" and no longer "Devices:".
    EXPECT_TRUE(LumeoResource::installLibraryTranslations(folder, QStringLiteral("fr"), {}).isEmpty());
    EXPECT_EQ(text("FrimWare_Upgrade", "devcount"), QStringLiteral("devcount"));
}
