// The shell as a plug-in sees it: modes placed in their frames, messages between
// plug-ins, the status bar, the facade without and with a main window, themes, and the
// close question.

#include <devicebook.h>
#include <devicebookmodel.h>
#include <fancywidget.h>
#include <iconfigure.h>
#include <ilumeomode.h>
#include <lumeocoreplugin.h>
#include <lumeomodemanager.h>
#include <mainwindow.h>
#include <themeentry.h>

#include <modalanswer.h>
#include <pluginmanager.h>
#include <qtwait.h>
#include <theme.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>

using namespace LumeoCore;

namespace {

// Logs the messages handed to it as "tool:kind.subType", so a kind-6 message with sub-type 2
// becomes "tool:6.2". TreeMode appends to the same list, which makes the list one record of
// delivery order across both modes.
class ToolMode : public IToolMode
{
public:
    using IToolMode::IToolMode;
    void notifyMessage(PluginMsgBase *m) override { received << QString("tool:%1.%2").arg(m->kind).arg(m->subType); }
    // Static, so it outlives the objects and the tests that fill it; SetUp clears it to keep one
    // test's messages out of the next.
    static QStringList received;
};
QStringList ToolMode::received;

// A navigation mode that answers a kind-6 message by sending a kind-11 one: the inner
// delivery completes before the outer one goes on.
class TreeMode : public IDeviceTreeMode
{
public:
    using IDeviceTreeMode::IDeviceTreeMode;
    // The entry is logged before the nested send, so the outer message stands ahead of the inner
    // one in the shared list.
    void notifyMessage(PluginMsgBase *m) override
    {
        ToolMode::received << QString("tree:%1.%2").arg(m->kind).arg(m->subType);
        // The inner message comes back to this same method as kind 11. It fails this test, which
        // is what ends the recursion after one level.
        if (m->kind == 6) {
            // A stack object is enough here because the delivery is over when sendMsg returns.
            ToMainWindowStatueMsg inner;
            inner.subType = 1;
            LumeoCorePlugin::sendMsg(&inner);
        }
    }
};

// Adds no behaviour of its own; the placement test needs two distinct objects of the centre kind
// to see one replace the other.
class StageMode : public IStageDeskMode
{
public:
    using IStageDeskMode::IStageDeskMode;
};

// Creates the missing parent directories and replaces an existing file. A failed open ends just
// this helper, since ASSERT_TRUE returns from the function it stands in; the calling test goes on.
// The QFile destructor closes the file, so the content is on disk when the caller reads it.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Gives each test a plug-in manager with its own settings file in a temporary directory, so values
// stored by one test are absent in the next.
class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ToolMode::received.clear();
        m_settings = new QSettings(m_dir.filePath("user.ini"), QSettings::IniFormat);
        m_manager.setSettings(m_settings);
    }
    void TearDown() override
    {
        // The manager was handed the raw settings pointer and lives on as a member after TearDown,
        // so it is shut down before the settings are deleted.
        m_manager.shutdown();
        delete m_settings;
    }

    // Members are destroyed in reverse order, so the directory goes last, after the manager that
    // worked with a file in it.
    QTemporaryDir m_dir;
    QSettings *m_settings = nullptr;
    Bx::ExtensionSystem::PluginManager m_manager;
};

} // namespace

TEST_F(ShellTest, EachModeWidgetGoesToItsFrameAndTheLastOfAKindWins)
{
    // Declared before the mode manager, which is given its address, so it is destroyed after it.
    FancyWidget fancy;
    LumeoModeManager modes(nullptr, &fancy);
    modes.init();

    auto *tool = new ToolMode;
    auto *toolWidget = new QWidget;
    tool->setWidget(toolWidget);
    auto *tree = new TreeMode;
    tree->setWidget(new QWidget);
    auto *bare = new ToolMode; // no widget: placed nowhere
    auto *first = new StageMode;
    // Owned by the test, so it can still be queried after the second centre mode has displaced it.
    QWidget firstWidget;
    first->setWidget(&firstWidget);
    auto *second = new StageMode;
    second->setWidget(new QWidget);
    auto *other = new QObject;
    // The objects are added after init(), so they are placed as they arrive. The order matters
    // twice: `first` has to come before `second` to be replaced by it, and `tool` takes index 0,
    // which is used further down.
    for (QObject *o : {static_cast<QObject *>(tool), static_cast<QObject *>(tree), static_cast<QObject *>(bare),
                       static_cast<QObject *>(first), static_cast<QObject *>(second), other})
        m_manager.addAutoReleasedObject(o);

    EXPECT_EQ(toolWidget->parentWidget(), fancy.topFrame());
    EXPECT_EQ(tree->widget()->parentWidget(), fancy.leftFrame());
    // Two tool modes were added, but the one without a widget leaves no entry in the layout.
    EXPECT_EQ(fancy.topFrame()->layout()->count(), 1);
    // The second centre mode replaces the first; the first widget is detached, not deleted.
    EXPECT_EQ(second->widget()->parentWidget(), fancy.centerFrame());
    EXPECT_EQ(fancy.centerFrame()->layout()->count(), 1);
    EXPECT_EQ(firstWidget.parentWidget(), nullptr);
    // Counted are tool, tree, bare, first and second: a mode without a widget and a displaced mode
    // stay in the list. The valid indexes are therefore 0 to 4.
    EXPECT_EQ(modes.modes().size(), 5); // the plain object is no mode

    // A disabled mode greys out its whole widget; the same value again changes nothing.
    QSignalSpy spy(tool, &ILumeoMode::enabledStateChanged);
    // The first call changes the state and emits; the second finds the state already false, so the
    // spy ends at 1.
    tool->setEnabled(false);
    tool->setEnabled(false);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(toolWidget->isEnabled());

    QSignalSpy about(&modes, &LumeoModeManager::currentModeAboutToChange);
    // -1 and 5 lie just outside the five modes and are ignored without a signal.
    modes.currentTabAboutToChange(-1);
    modes.currentTabAboutToChange(5);
    EXPECT_EQ(about.count(), 0);
    tool->setId("Tool");
    // Index 0 is the tool mode, the first one added, so this call announces it.
    modes.currentTabAboutToChange(0);
    ASSERT_EQ(about.count(), 1);
}

TEST_F(ShellTest, MessagesReachEveryModeButTheSendersOwnAndNestedSendsCompleteFirst)
{
    auto *tool = new ToolMode;
    auto *tree = new TreeMode;
    // Added between the other two modes, so skipping it must not end the delivery: the tree mode
    // behind it still has to get the message.
    auto *core = new CoreMode(nullptr); // the core's own mode
    m_manager.addAutoReleasedObject(tool);
    m_manager.addAutoReleasedObject(core);
    m_manager.addAutoReleasedObject(tree);

    CorePluginToToolsPluginMsg msg;
    msg.subType = 2;
    LumeoCorePlugin::sendMsg(&msg);
    // Message 6.2 goes to tool, then to tree, whose answer 11.1 again goes to tool and tree. The
    // tree mode thus receives the message it sent itself; the mode left out is the core's.
    EXPECT_EQ(ToolMode::received, QStringList({"tool:6.2", "tree:6.2", "tool:11.1", "tree:11.1"}));
}

TEST_F(ShellTest, KindElevenDrivesTheStatusBarOnlyForSubTypesZeroAndOne)
{
    LumeoCorePlugin plugin;
    // Built on the plug-in whose signals are spied on: the mode turns a message into a signal of
    // that object.
    CoreMode mode(&plugin);
    QSignalSpy connectInfo(&plugin, &LumeoCorePlugin::signal_SetDevConnectInfo);
    QSignalSpy messageInfo(&plugin, &LumeoCorePlugin::signal_SetMessageInfo);
    // One message object is reused. The first call keeps its default sub-type and yields the
    // connection signal, the second with sub-type 1 yields the message signal.
    ToMainWindowStatueMsg msg;
    msg.connected = true;
    msg.linkPortDescName = "COM7";
    mode.notifyMessage(&msg);
    msg.subType = 1;
    msg.messageIndex = 3;
    mode.notifyMessage(&msg);
    // Sub-type 2, a message of another kind and a null pointer add no signal, so both counts stay
    // at 1.
    msg.subType = 2;
    mode.notifyMessage(&msg);
    CorePluginToStageDeskMsg other;
    mode.notifyMessage(&other);
    mode.notifyMessage(nullptr);
    ASSERT_EQ(connectInfo.count(), 1);
    // The link port description travels as the third argument of the connection signal.
    EXPECT_EQ(connectInfo.at(0).at(2).toString(), "COM7");
    ASSERT_EQ(messageInfo.count(), 1);
    EXPECT_EQ(messageInfo.at(0).at(0).toInt(), 3);
}

TEST_F(ShellTest, WithoutAMainWindowTheFacadeAnswers255AndDoesNothing)
{
    // Precondition of the test: with an instance left over, the calls below could open modal boxes
    // and block, so the test stops here instead.
    ASSERT_EQ(IConfigure::instance(), nullptr);
    // The question box has two overloads, with two buttons or with a flag and three buttons; both
    // have to give 255 when there is no window.
    EXPECT_EQ(IConfigure::showQuestionMessageBox("t", "x", "Yes", "No"), 255);
    EXPECT_EQ(IConfigure::showQuestionMessageBox("t", "x", true, "a", "b", "c"), 255);
    EXPECT_EQ(IConfigure::showInformationMessageBox("t", "x", "OK"), 255);
    EXPECT_EQ(IConfigure::showWaringMessageBox("t", "x", "OK"), 255);
    EXPECT_EQ(IConfigure::showCriticalMessageBox("t", "x", "OK"), 255);
    EXPECT_FALSE(IConfigure::getRefreshDeviceTree());
    // These two return nothing; what is checked is that they come back without a window to act on.
    IConfigure::SetStatusBarMsg(3, Qt::green);
    IConfigure::showProcessDialog("busy", true);
}

TEST_F(ShellTest, OverrideLanguageIsStoredAndAChangeIsAnnouncedOnce)
{
    IConfigure configure(nullptr);
    QSignalSpy changed(&configure, &IConfigure::signal_ChangeLanguage);
    // The signal count over the four calls is 1, 1, 2, 2: a call that repeats the current value
    // announces nothing.
    IConfigure::setOverrideLanguage("zh_CN");
    IConfigure::setOverrideLanguage("zh_CN");
    EXPECT_EQ(IConfigure::overrideLanguage(), "zh_CN");
    // The font family follows the stored override, so it is read while zh_CN is still in force.
    EXPECT_EQ(IConfigure::getFontFamily(), "PingFangSC-Regular");
    IConfigure::setOverrideLanguage("");
    // Looks for the key itself rather than its value: the second change takes the entry out of the
    // settings.
    EXPECT_FALSE(m_settings->contains("General/OverrideLanguage"));
    EXPECT_EQ(changed.count(), 2);
    IConfigure::setOverrideLanguage("");
    EXPECT_EQ(changed.count(), 2);

    // The language input thread's table: only "0" is Chinese.
    EXPECT_EQ(setLanguagwThread::languageOf("0"), "zh_CN");
    // The whole text is compared, so neither "00" nor the language name "zh_CN" counts as "0".
    for (const char *line : {"1", "en", "zh_CN", "00"})
        EXPECT_EQ(setLanguagwThread::languageOf(line), "en") << line;
}

TEST_F(ShellTest, VersionsComeFromTheProgramsConfigFile)
{
    const QString ini = QCoreApplication::applicationDirPath() + "/shared/config.ini";
    // A row holds the file content, then the complete, title and application versions. With 3, 2,
    // 0 and beta these are 3.2.0.beta, 3.2 and 3.2.0. Without a suffix its dot goes too, but a
    // missing number leaves its dots standing, as the last row shows.
    for (const auto &row : QList<QPair<QByteArray, QStringList>>{
             {"[Lumeo]\nversion_major=3\nversion_minor=2\nversion_release=0\nversion_suffix=beta\nproduct_name=Lumeo\n",
              {"3.2.0.beta", "3.2", "3.2.0"}},
             {"[Lumeo]\nversion_major=3\nversion_minor=2\nversion_release=0\n", {"3.2.0", "3.2", "3.2.0"}},
             {"", {"..", ".", ".."}}}) {
        writeFile(ini, row.first);
        // The file is read again for each row, after the write and before the getters are
        // compared.
        IConfigure::readConfigureFile();
        EXPECT_EQ(IConfigure::getCompleteVersion(), row.second.at(0));
        EXPECT_EQ(IConfigure::getTitleVersion(), row.second.at(1));
        EXPECT_EQ(IConfigure::getApplicationVersion(), row.second.at(2));
    }
    // The file lies beside the program and not in the temporary directory, so the test removes it
    // itself.
    QFile::remove(ini);
}

TEST_F(ShellTest, AStoredThemeThatIsGoneFallsBackToDarkAndTheFontSizeFollowsTheScreen)
{
    const QString themes = QCoreApplication::applicationDirPath() + "/themes";
    // Starts from an empty theme directory, so leftovers of an earlier run cannot take one of the
    // two positions checked below.
    QDir(themes).removeRecursively();
    writeFile(themes + "/blue.lumeoTheme", "ThemeName=Blue\n[Colors]\nBackgroundColor=#0000ff\n");
    writeFile(themes + "/dark.lumeoTheme", "ThemeName=Dark\n[Colors]\nBackgroundColor=#1f2126\n");
    const QList<Core::ThemeEntry> listed = Core::ThemeEntry::availableThemes();
    ASSERT_GE(listed.size(), 2);
    // Dark is listed first although Blue was written first and sorts before it. The id comes from
    // the file name, the display name from the ThemeName entry.
    EXPECT_EQ(listed.at(0).id().toString(), "dark");
    EXPECT_EQ(listed.at(1).displayName(), "Blue");

    m_settings->setValue("Core/lumeotheme", "gone");
    // Looking up the stored id gives null because no theme file has that name; the fallback to
    // dark happens in startTheme, called next.
    EXPECT_EQ(Core::ThemeEntry::lumeoTheme(Core::ThemeEntry::themeSetting()), nullptr);
    LUMEO::Utils::Theme *theme = Core::ThemeEntry::startTheme(Bx::Utils::Id());
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->id(), "dark");
    LUMEO::Utils::Theme::setLumeoTheme(theme);
    // A colour the theme defines is replaced by its value, while an unknown name leaves its
    // placeholder in the text unchanged.
    EXPECT_EQ(LUMEO::Utils::Theming::replaceCssColors("a{color:$color(BackgroundColor);} b{color:$color(Missing);}"),
              "a{color:#1f2126;} b{color:$color(Missing);}");
    // The theme is global state, so it is taken back before the test ends.
    LUMEO::Utils::Theme::setLumeoTheme(nullptr);
    QDir(themes).removeRecursively();

    // The limit itself still gets the small size: 3000 gives 12px, 3001 gives 16px.
    EXPECT_EQ(LumeoCorePlugin::fontSizeFor(3000), "12px");
    EXPECT_EQ(LumeoCorePlugin::fontSizeFor(3001), "16px");
    // An option at the end of the list has no value to read, so the id is invalid.
    EXPECT_FALSE(LumeoCorePlugin::themeArgument({"-theme"}).isValid());
    // "-color" takes the next argument; "-presentationMode" and "-theme" are then read at
    // the position reached, so a colour named "-theme" still leaves "-theme dark" read.
    struct ArgumentCase
    {
        QStringList arguments;
        QString theme;
        bool presentationMode;
        QString colour; // name of a valid colour, or empty
    };
    // In the fourth row "-color" takes the first "-theme", which is no colour. Reading goes on at
    // that same argument, so it takes the second "-theme" as its value and "blue" is left over. In
    // the last row "-color" has nothing after it and sets no colour.
    const ArgumentCase argumentCases[] = {
        {{"-color", "-theme", "dark"}, "dark", false, ""},
        {{"-color", "red", "-presentationMode"}, "", true, "#ff0000"},
        {{"-presentationMode", "-theme", "blue"}, "blue", true, ""},
        {{"-color", "-theme", "-theme", "blue"}, "-theme", false, ""},
        {{"-theme", "blue", "-color"}, "blue", false, ""},
    };
    for (const ArgumentCase &c : argumentCases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CoreArguments parsed = LumeoCorePlugin::parseArguments(c.arguments);
        EXPECT_EQ(parsed.themeId.toString(), c.theme);
        EXPECT_EQ(parsed.presentationMode, c.presentationMode);
        // name() of an invalid QColor is "#000000", the same as for black, so validity is asked
        // first and an invalid colour becomes an empty string.
        EXPECT_EQ(parsed.overrideColor.isValid() ? parsed.overrideColor.name() : QString(), c.colour);
    }
}

// The device-access server stops and comes back while a device is selected.
//   input                         before                             now
//   the server stops              " Device is offline!" at the left  the same
//   it is in use again, the       " Device is offline!" stays        the selected device's link
//   refresh succeeds              beside "Refresh Data Successful!"  port beside the success
TEST_F(ShellTest, AfterTheServersRecoveryTheSelectedDevicesLinkIsShownAgain)
{
    Internal::MainWindow window(nullptr, nullptr);
    FancyWidget *fancy = window.fancyWidget();
    // The link port "L7" given here has to survive the outage: the test does not pass it again
    // before it expects it at the end.
    window.slot_SetDevConnectInfo(true, "COM3", "L7");
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    // The book's signal is emitted by hand, so no server process is needed to play the outage.
    emit book->signal_serverStatusChanged(DeviceBook::ServerStopped, QString());
    EXPECT_EQ(fancy->connectLabel()->text(), " Device is offline!");
    EXPECT_EQ(fancy->messageLabel()->text(), "   The device-access server has stopped; it is being started again.");
    // A failed refresh during the outage must not bring the link port back, even with the
    // connection part asked for by the last argument.
    window.setStatusBarMsg(19, Qt::red, true);
    EXPECT_EQ(fancy->connectLabel()->text(), " Device is offline!") << "still down";

    emit book->signal_serverStatusChanged(DeviceBook::NoProblem, QString());
    // The successful refresh after the NoProblem status is the step after which the left label is
    // checked for the link port again.
    window.setStatusBarMsg(3, QColor(34, 134, 13), true);
    EXPECT_EQ(fancy->connectLabel()->text(), " L7");
    EXPECT_EQ(fancy->messageLabel()->text(), "   Refresh Data Successful!");
}

TEST_F(ShellTest, StatusTextsByIndexWithTheConnectionAndClearedAfterTheInterval)
{
    Internal::MainWindow window(nullptr, nullptr);
    FancyWidget *fancy = window.fancyWidget();
    // Right after construction: offline at the left.
    EXPECT_EQ(fancy->connectLabel()->text(), " Device is offline!");
    EXPECT_EQ(fancy->messageLabel()->text(), "    ");

    window.slot_SetDevConnectInfo(true, "COM3", "L7");
    window.setStatusBarMsg(3, QColor(34, 134, 13), true);
    EXPECT_EQ(fancy->connectLabel()->text(), " L7");
    EXPECT_EQ(fancy->messageLabel()->text(), "   Refresh Data Successful!");
    // The colour reaches the style sheet in hex: 34, 134, 13 are 22, 86, 0d.
    EXPECT_TRUE(fancy->messageLabel()->styleSheet().contains("#22860d"));

    // Both indexes have no text, so the previous message stays as it is.
    for (int index : {-1, 32}) {
        window.setStatusBarMsg(index, Qt::red, true);
        EXPECT_EQ(fancy->messageLabel()->text(), "   Refresh Data Successful!") << index;
    }
    // The second argument decides whether free text is shown: with 3 the old message stays, with 0
    // the text appears in red.
    window.setStatusBarMsg(QString("free text"), 3u);
    EXPECT_EQ(fancy->messageLabel()->text(), "   Refresh Data Successful!");
    window.setStatusBarMsg(QString("free text"), 0u);
    EXPECT_EQ(fancy->messageLabel()->text(), "   free text");
    EXPECT_TRUE(fancy->messageLabel()->styleSheet().contains("#ff0000"));

    // Shortened before the message is set, so its clearing falls well inside the 5000 ms wait
    // below.
    fancy->setClearInterval(200);
    // With false as the last argument the connection text at the left is emptied instead of being
    // kept beside the message.
    window.setStatusBarMsg(19, Qt::red, false);
    EXPECT_EQ(fancy->connectLabel()->text(), "");
    EXPECT_EQ(fancy->messageLabel()->text(), "   Refresh Data fail!");
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return fancy->messageLabel()->text().isEmpty(); }, 5000));

    // Two offline devices: only the first one's link port is shown.
    QList<StateModel::DeviceBaseInfo> online, offline;
    // With no device in either list no message appears; the label was already emptied by the wait
    // above, so new text would show.
    window.slot_OnUpdateDeviceState(online, offline);
    EXPECT_TRUE(fancy->messageLabel()->text().isEmpty());
    StateModel::DeviceBaseInfo a, b;
    a.setLinkPortDescName("A");
    b.setLinkPortDescName("B");
    offline << a << b;
    window.slot_OnUpdateDeviceState(online, offline);
    EXPECT_EQ(fancy->connectLabel()->text(), " A");
    EXPECT_EQ(fancy->messageLabel()->text(), "   The device is offline!");
}

TEST_F(ShellTest, ClosingAsksNoKeepsTheWindowYesClosesIt)
{
    Internal::MainWindow window(nullptr, nullptr);
    QCloseEvent hidden;
    // The event is sent directly because the window has not been shown yet; it is accepted without
    // a question.
    QCoreApplication::sendEvent(&window, &hidden); // not visible: nothing asked
    EXPECT_TRUE(hidden.isAccepted());

    window.show();
    {
        // Has to exist before close(), which blocks in the question until a button is pressed. The
        // block ends its life before the second answer is prepared.
        LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click("No"));
        // close() returns false when the window refuses the close event.
        EXPECT_FALSE(window.close());
        EXPECT_TRUE(answer.allAnswered());
        EXPECT_TRUE(answer.texts(0).contains("Whether to close the current project?"));
    }
    EXPECT_TRUE(window.isVisible());
    {
        LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click("Yes"));
        EXPECT_TRUE(window.close());
        EXPECT_TRUE(answer.allAnswered());
    }
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ShellTest, AStoredGeometryAndToolBarStateAreReadBack)
{
    QByteArray geometry;
    QByteArray state;
    {
        // This window lives just long enough to produce the two byte arrays; the second window
        // below has to get its layout from the settings alone.
        Internal::MainWindow saved(nullptr, nullptr);
        QToolBar *bar = saved.addToolBar(QStringLiteral("bar"));
        // Qt stores and finds tool bars by object name, so both windows need the same one.
        bar->setObjectName(QStringLiteral("storedBar"));
        // Moves the bar from the default top area to the left, so a restored position can be told
        // from a freshly added bar.
        saved.addToolBar(Qt::LeftToolBarArea, bar);
        saved.setGeometry(40, 50, 1300, 860);
        geometry = saved.saveGeometry();
        state = saved.saveState();
    }
    // The group and keys of settings files already on disk.
    m_settings->setValue("MainWindow/WindowGeometry", geometry);
    m_settings->setValue("MainWindow/WindowState", state);

    Internal::MainWindow window(nullptr, nullptr);
    // The bar has to exist under its stored name before the restore, because restoring places
    // existing bars and creates none.
    QToolBar *bar = window.addToolBar(QStringLiteral("bar"));
    bar->setObjectName(QStringLiteral("storedBar"));
    window.restoreWindowState();
    EXPECT_EQ(window.toolBarArea(bar), Qt::LeftToolBarArea);
    // The normal geometry is the size outside the maximised state, so the comparison holds
    // whichever state the window is in.
    EXPECT_EQ(window.normalGeometry().size(), QSize(1300, 860));
}

TEST_F(ShellTest, WithNoStoredGeometryTheWindowIsMaximisedWithItsSmallerMinimum)
{
    Internal::MainWindow window(nullptr, nullptr);
    // The fixture's settings file is new, so no geometry is found and the maximised default
    // applies.
    window.restoreWindowState();
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window.minimumSize(), QSize(800, 600));
    QLabel dummy;
    EXPECT_TRUE(window.windowTitle().startsWith(IConfigure::getProductInfo().productName + " V"));
}
