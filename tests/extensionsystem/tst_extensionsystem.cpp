/*
 * Checks the plug-in manager from outside, through the specs it lists, the object pool it keeps
 * and the log its plug-ins write. The loading tests copy prebuilt plug-ins into a temporary
 * folder, set the interface id and then the paths, and call loadPlugins where plug-ins have to
 * run. Since the log sits on the application object, the fixture empties it before each test. The
 * pool and translator tests use objects made in place and need no plug-in files.
 */
#include <iplugin.h>
#include <pluginmanager.h>
#include <pluginspec.h>

#include <gtest/gtest.h>

#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QVariant>

using Bx::ExtensionSystem::PluginManager;
using Bx::ExtensionSystem::PluginSpec;

namespace {

QStringList phaseLog()
{
    return qApp->property("pluginLog").toStringList();
}

// A plug-in folder holding copies of the named test plug-ins, as an installation has.
class PluginFolder
{
public:
    explicit PluginFolder(const QStringList &names)
    {
        const QDir source(QStringLiteral(LUMEO_TEST_PLUGINS));
        for (const QString &name : names) {
            const QString file = QStringLiteral("lib") + name + QStringLiteral(".so");
            // A failed copy marks the test as failed but lets the loop go on, so each missing
            // library is named.
            EXPECT_TRUE(QFile::copy(source.filePath(file), m_dir.filePath(file))) << file.toStdString();
        }
        // The core library again under a name that is no library's, so each scan meets a file that
        // must not add a second lumeocore.
        QFile::copy(source.filePath(QStringLiteral("libcorep.so")), m_dir.filePath(QStringLiteral("notes.txt")));
    }
    QString path() const { return m_dir.path(); }

private:
    // Deletes the copies when it goes out of scope, so a test declares its folder before the
    // manager that loads from it.
    QTemporaryDir m_dir;
};

// Returns null when no spec has the name, which callers assert on before they use the result.
PluginSpec *specNamed(PluginManager &manager, const QString &name)
{
    for (PluginSpec *spec : manager.plugins()) {
        if (spec->name() == name)
            return spec;
    }
    return nullptr;
}

class ExtensionSystemTest : public ::testing::Test
{
protected:
    // Entries left by an earlier test, including deletions at its end, would otherwise show up in
    // this one.
    void SetUp() override { qApp->setProperty("pluginLog", QStringList()); }
};

} // namespace

TEST_F(ExtensionSystemTest, OnlyPluginsOfTheInterfaceIdAreAcceptedAndReadBeforeLoading)
{
    PluginFolder folder({"corep", "foreignp", "userp"});
    PluginManager manager;
    // The id goes in before the paths, since specs are expected right after setPluginPaths,
    // without loadPlugins.
    manager.setPluginIID(QStringLiteral("Orinfield.LumeoPlugin"));
    EXPECT_EQ(PluginManager::instance(), &manager);
    EXPECT_EQ(manager.settings(), nullptr);
    EXPECT_EQ(manager.globalSettings(), nullptr);
    manager.setPluginPaths({folder.path()});

    QStringList names;
    for (PluginSpec *spec : manager.plugins())
        names << spec->name();
    // Sorting keeps the check free of the order in which the folder is read.
    names.sort();
    EXPECT_EQ(names, QStringList({"lumeocore", "navigation"}));
    PluginSpec *core = specNamed(manager, "lumeocore");
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->version(), "3.2.0");
    EXPECT_EQ(core->plugin(), nullptr); // not loaded yet
    EXPECT_TRUE(phaseLog().isEmpty());
}

TEST_F(ExtensionSystemTest, CoreFirstEveryInitializeBeforeExtensionsInitializedDelayedInTheEventLoop)
{
    // File names sort the tool plug-in first; its dependencies still load before it.
    PluginFolder folder({"toolp", "userp", "corep"});
    // On the heap, so the test can delete it and then see that instance() is null again.
    auto *manager = new PluginManager;
    manager->setPluginIID(QStringLiteral("Orinfield.LumeoPlugin"));
    manager->setPluginPaths({folder.path()});
    manager->loadPlugins();

    const QStringList startLog = phaseLog();
    // initialize runs dependencies first and extensionsInitialized runs in reverse, beginning only
    // after the last initialize.
    EXPECT_EQ(startLog, QStringList({"lumeocore:initialize", "navigation:initialize", "tool:initialize",
                                     "tool:extensionsInitialized", "navigation:extensionsInitialized",
                                     "lumeocore:extensionsInitialized"}));
    for (PluginSpec *spec : manager->plugins())
        EXPECT_NE(spec->plugin(), nullptr) << spec->name().toStdString();
    EXPECT_EQ(manager->allObjects().size(), 3);

    // Delayed initialization needs a running event loop, which this macro spins until the log
    // grows from 6 to 9 entries.
    QTRY_COMPARE(phaseLog().size(), startLog.size() + 3);
    EXPECT_EQ(phaseLog().mid(startLog.size()),
              QStringList({"lumeocore:delayedInitialize", "navigation:delayedInitialize", "tool:delayedInitialize"}));

    // Emptied so that the comparison below sees shutdown entries alone.
    qApp->setProperty("pluginLog", QStringList());
    QSignalSpy removed(manager, &PluginManager::aboutToRemoveObject);
    manager->shutdown();
    // Shutdown makes three rounds in reverse load order: notify the plug-ins, delete the pool
    // objects, delete the plug-ins. Objects therefore go while their plug-ins still exist.
    EXPECT_EQ(phaseLog(), QStringList({"tool:aboutToShutdown", "navigation:aboutToShutdown",
                                       "lumeocore:aboutToShutdown", "deleted:tool.object",
                                       "deleted:navigation.object", "deleted:lumeocore.object", "tool:deleted",
                                       "navigation:deleted", "lumeocore:deleted"}));
    EXPECT_EQ(removed.count(), 3);
    EXPECT_TRUE(manager->allObjects().isEmpty());
    delete manager;
    EXPECT_EQ(PluginManager::instance(), nullptr);
}

TEST_F(ExtensionSystemTest, FailedInitializeLeavesNoPluginAndItsErrorAndFailsItsUsers)
{
    PluginFolder folder({"corep", "failp", "afterfailp", "orphanp"});
    PluginManager manager;
    manager.setPluginIID(QStringLiteral("Orinfield.LumeoPlugin"));
    manager.setPluginPaths({folder.path()});
    manager.loadPlugins();

    PluginSpec *broken = specNamed(manager, "broken");
    ASSERT_NE(broken, nullptr);
    // The spec stays listed after the failure, but its plug-in instance is gone.
    EXPECT_EQ(broken->plugin(), nullptr);
    EXPECT_TRUE(broken->hasError());
    // The text is the one the plug-in wrote through its errorString argument.
    EXPECT_EQ(broken->errorString(), "broken on purpose");

    PluginSpec *after = specNamed(manager, "needsbroken");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->plugin(), nullptr);
    // A dependency that failed is named in the error of the plug-in that needs it.
    EXPECT_TRUE(after->errorString().contains("broken"));

    PluginSpec *orphan = specNamed(manager, "orphan");
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->plugin(), nullptr);
    EXPECT_TRUE(orphan->errorString().contains("notthere"));

    // A failure spreads only along dependencies, so lumeocore stays loaded.
    EXPECT_NE(specNamed(manager, "lumeocore")->plugin(), nullptr);
    EXPECT_FALSE(phaseLog().contains("needsbroken:initialize"));
    EXPECT_FALSE(phaseLog().contains("orphan:initialize"));
    // The failed instance is deleted during loadPlugins, while the manager is still running.
    EXPECT_TRUE(phaseLog().contains("broken:deleted"));
}

TEST_F(ExtensionSystemTest, PoolGivesObjectsOfATypeInPoolOrderAndAnnouncesThem)
{
    PluginManager manager;
    QSignalSpy added(&manager, &PluginManager::objectAdded);
    auto *first = new QObject;
    auto *timer = new QTimer;
    auto *second = new QObject;
    manager.addAutoReleasedObject(first);
    manager.addAutoReleasedObject(timer);
    manager.addAutoReleasedObject(second);
    // Adding an object already in the pool is silent: four calls give three signals and three
    // entries.
    manager.addAutoReleasedObject(first); // once only
    EXPECT_EQ(added.count(), 3);
    EXPECT_EQ(PluginManager::getObjects<QTimer>(), QList<QTimer *>({timer}));
    // Lookup matches derived types too, so the timer is listed among the plain objects, in the
    // order of adding.
    EXPECT_EQ(PluginManager::getObjects<QObject>(), QList<QObject *>({first, timer, second}));

    QList<QObject *> order;
    // Only addresses are kept; the comparison after shutdown does not dereference them.
    QObject::connect(&manager, &PluginManager::aboutToRemoveObject, [&](QObject *o) { order << o; });
    manager.shutdown();
    EXPECT_EQ(order, QList<QObject *>({second, timer, first}));
}

TEST_F(ExtensionSystemTest, TranslatorLoadsNameUnderscoreLanguageAndReplacesTheLastOne)
{
    // A plug-in object made directly: the interface's translator handling needs no file.
    class Bare : public Bx::ExtensionSystem::IPlugin
    {
    public:
        bool initialize(const QStringList &, QString *) override { return true; }
        void extensionsInitialized() override {}
    } plugin;
    QTemporaryDir dir;
    // The smallest file QTranslator accepts: the magic number and nothing else.
    const QByteArray magic = QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd");
    for (const char *name : {"lumeocore_zh_CN.qm", "lumeocore_en.qm"}) {
        // The file closes at the end of each pass, so its bytes are on disk before a translator
        // reads it.
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(magic);
    }
    EXPECT_TRUE(plugin.installTranslator(dir.path(), "lumeocore", "zh_CN"));
    EXPECT_TRUE(plugin.installTranslator(dir.path(), "lumeocore", "en"));
    // The result is false for a language without a file, even though the English one is there.
    EXPECT_FALSE(plugin.installTranslator(dir.path(), "lumeocore", "fr"));
    EXPECT_FALSE(plugin.installTranslator(dir.path(), "lumeocore", ""));
    EXPECT_FALSE(plugin.installTranslator("lumeocore"));
}

// A plug-in that goes before the manager (as one whose initialize failed does) takes its
// objects out of the pool: left there, they would point at the freed plug-in. One that
// outlives the shutdown finds its objects deleted once, by the manager.
TEST_F(ExtensionSystemTest, APluginDestroyedBeforeShutdownTakesItsObjectsOutOfThePool)
{
    // Has no Q_OBJECT, which moc does not support in local classes; the pool still finds it as a
    // QTimer.
    class Mode : public QTimer
    {
    };
    class Owner : public Bx::ExtensionSystem::IPlugin
    {
    public:
        bool initialize(const QStringList &, QString *) override
        {
            mode = new Mode;
            addAutoReleasedObject(mode);
            return true;
        }
        void extensionsInitialized() override {}
        // Turns null when the object is deleted, so a test can see the deletion without touching
        // freed memory.
        QPointer<QObject> mode;
    };
    PluginManager manager;
    // Belongs to no plug-in, so it has to stay in the pool when one is destroyed.
    auto *other = new QObject;
    manager.addAutoReleasedObject(other);
    QList<QObject *> removed;
    QObject::connect(&manager, &PluginManager::aboutToRemoveObject, [&](QObject *o) { removed << o; });

    auto early = std::make_unique<Owner>();
    ASSERT_TRUE(early->initialize({}, nullptr));
    Owner late;
    ASSERT_TRUE(late.initialize({}, nullptr));
    // A copy of the pointer, because the member itself disappears with the plug-in.
    const QPointer<QObject> earlyMode = early->mode;
    EXPECT_EQ(PluginManager::getObjects<QTimer>().size(), 2);

    early.reset();
    EXPECT_TRUE(earlyMode.isNull()) << "deleted with its plug-in";
    EXPECT_EQ(removed.size(), 1) << "and announced first";
    ASSERT_EQ(PluginManager::getObjects<QTimer>().size(), 1);
    EXPECT_EQ(PluginManager::getObjects<QTimer>().first(), late.mode.data());

    manager.shutdown();
    EXPECT_TRUE(late.mode.isNull());
    // One removal came from early; shutdown adds late's object and the unowned one, making three.
    EXPECT_EQ(removed.size(), 3);
    EXPECT_TRUE(PluginManager::getObjects<QObject>().isEmpty());
}

// A switch to a language without a catalogue leaves nothing of the old language: the
// English catalogue stands in, and without it the texts read as written.
TEST_F(ExtensionSystemTest, TranslatorSwitchToAMissingLanguageDropsTheOldOne)
{
    class Bare : public Bx::ExtensionSystem::IPlugin
    {
    public:
        bool initialize(const QStringList &, QString *) override { return true; }
        void extensionsInitialized() override {}
    } plugin;
    QTemporaryDir dir;
    // The English text differs from the source text "Device", so the English catalogue can be told
    // from no catalogue.
    const QList<QPair<QString, QString>> catalogues = {{"zh_CN", QString::fromUtf8("设备")}, {"en", "Devices"}};
    for (const auto &c : catalogues) {
        const QString ts = dir.filePath("navigation_" + c.first + ".ts");
        QFile f(ts);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Both placeholders are filled by one arg call, so a percent sign in a text would not be
        // substituted again.
        f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" language=\"%1\">"
                               "<context><name>Tree</name><message><source>Device</source><translation>%2</translation>"
                               "</message></context></TS>")
                    .arg(c.first, c.second)
                    .toUtf8());
        // Closed before lrelease runs, as the other process must find the complete file.
        f.close();
        ASSERT_EQ(QProcess::execute(QStringLiteral(LRELEASE_PROGRAM), {"-silent", ts}), 0);
    }
    // The context and source text must equal those in the catalogue, or the lookup returns
    // "Device" unchanged.
    auto shown = [] { return QCoreApplication::translate("Tree", "Device"); };

    struct Step {
        const char *language;
        bool removeEnglish;
        bool loaded;
        QString text;
    };
    const Step steps[] = {
        {"zh_CN", false, true, QString::fromUtf8("设备")},
        {"fr", false, false, "Devices"}, // the English catalogue stands in
        {"zh_CN", true, true, QString::fromUtf8("设备")},
        {"fr", true, false, "Device"}, // no catalogue at all: as written
        {"zh_CN", true, true, QString::fromUtf8("设备")},
        {"", true, false, "Device"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.language);
        // Later steps find the file already gone; remove then returns false, which does no harm
        // here.
        if (step.removeEnglish)
            QFile::remove(dir.filePath("navigation_en.qm"));
        // The result tells whether the requested language loaded, not whether text is translated:
        // the first "fr" step gives false yet shows "Devices".
        EXPECT_EQ(plugin.installTranslator(dir.path(), "navigation", QString::fromLatin1(step.language)), step.loaded);
        EXPECT_EQ(shown().toStdString(), step.text.toStdString());
    }
}
