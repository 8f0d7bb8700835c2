// The centre-operate plug-in as the shell sees it: its file, its mode and splitter, and
// the messages it routes and sends.
#include "centrefixture.h"

#include <sendwritemsgtocontroller.h>

#include <graphicsscene.h>
#include <navigationmsg.h>
#include <pluginspec.h>
#include <stagedeskmsg.h>
#include <resultmodel.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QPointer>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>

namespace {

using namespace CentreTest;

TEST(CentrePluginFile, CarriesTheMetadataTheManagerLoadsBy)
{
    const QJsonObject meta = QPluginLoader(QStringLiteral(LUMEO_STAGEDESK_PLUGIN)).metaData();
    EXPECT_EQ(meta.value("IID").toString(), QStringLiteral("Orinfield.LumeoPlugin"));
    EXPECT_EQ(meta.value("className").toString(), QStringLiteral("ProgramPlugin"));
    const QJsonObject data = meta.value("MetaData").toObject();
    EXPECT_EQ(data.value("Name").toString(), QStringLiteral("stagedesk"));
    EXPECT_EQ(data.value("Version").toString(), QStringLiteral("3.2.0"));
    EXPECT_EQ(data.value("CompatVersion").toString(), QStringLiteral("3.2.0"));
    EXPECT_TRUE(data.value("Required").toBool());
    EXPECT_EQ(data.value("Category").toString(), QStringLiteral("Lumeo"));
    EXPECT_EQ(data.value("Description").toString(), QStringLiteral("The programming plugin for the Lumeo."));
    EXPECT_TRUE(data.value("Arguments").toArray().isEmpty());
    const QJsonObject dependency = data.value("Dependencies").toArray().at(0).toObject();
    EXPECT_EQ(dependency.value("Name").toString(), QStringLiteral("lumeocore"));
    EXPECT_EQ(dependency.value("Version").toString(), QStringLiteral("3.2.0"));
}

// The real manager loads the plug-in from a plug-in folder of its own (links to the
// built files, so the process holds one copy of each library).
TEST(CentrePluginFile, TheRealManagerLoadsItFromAPluginFolderAndPoolsItsMode)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char *path : {LUMEO_STAGEDESK_PLUGIN, LUMEO_CORE_PLUGIN}) {
        const QFileInfo built(QString::fromLocal8Bit(path));
        ASSERT_TRUE(QFile::link(built.absoluteFilePath(), QDir(folder.path()).filePath(built.fileName())));
    }
    Bx::ExtensionSystem::PluginManager manager;
    manager.setPluginIID(QStringLiteral("Orinfield.LumeoPlugin"));
    manager.setPluginPaths({folder.path()});
    Bx::ExtensionSystem::PluginSpec *stagedesk = nullptr;
    for (Bx::ExtensionSystem::PluginSpec *spec : manager.plugins()) {
        if (spec->name() == QLatin1String("stagedesk"))
            stagedesk = spec;
    }
    ASSERT_NE(stagedesk, nullptr);
    manager.loadPlugins();
    ASSERT_NE(stagedesk->plugin(), nullptr) << stagedesk->errorString().toStdString();
    auto *plugin = qobject_cast<ProgramPlugin *>(stagedesk->plugin());
    ASSERT_NE(plugin, nullptr);
    const QList<StageDeskMode *> modes = Bx::ExtensionSystem::PluginManager::getObjects<StageDeskMode>();
    ASSERT_EQ(modes.size(), 1);
    EXPECT_EQ(modes.first()->id(), Bx::Utils::Id("Stagedesk"));
    EXPECT_EQ(modes.first()->widget(), plugin->getSplitter());
    manager.shutdown();
}

class CentrePlugin : public CentreFixture
{
};

TEST_F(CentrePlugin, ItsModeIsTheStagedeskWithTheSplitterAndThePanelOf310Pixels)
{
    start();
    StageDeskMode *mode = plugin->mode();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->id(), Bx::Utils::Id("Stagedesk"));
    EXPECT_EQ(mode->context(), Bx::Utils::Context{Bx::Utils::Id("Lumeo.StagedeskMode")});
    EXPECT_TRUE(mode->contextHelpId().isEmpty());
    auto *splitter = qobject_cast<QSplitter *>(mode->widget());
    ASSERT_NE(splitter, nullptr);
    EXPECT_TRUE(splitter->property("isLumeo").toBool());
    EXPECT_TRUE(splitter->property("isCenterSplitter").toBool());
    EXPECT_EQ(splitter->orientation(), Qt::Horizontal);
    EXPECT_FALSE(splitter->childrenCollapsible());
    EXPECT_EQ(splitter->handleWidth(), 1);
    ASSERT_EQ(splitter->count(), 2);
    EXPECT_EQ(splitter->widget(0), centre);
    EXPECT_EQ(splitter->widget(1), plugin->propertyPanel());
    EXPECT_EQ(plugin->propertyPanel()->maximumWidth(), 310);
    splitter->resize(1400, 800);
    splitter->show();
    EXPECT_EQ(splitter->sizes().value(1), 310);
    EXPECT_EQ(Bx::ExtensionSystem::PluginManager::getObjects<StageDeskMode>().size(), 1);
    splitter->hide();
}

// A refused device command is told through the shell's box while the plug-in runs.
TEST_F(CentrePlugin, TheRefusalNoticeIsSetWhileThePluginRuns)
{
    SendWriteMsgToController::setRefusalNotice(nullptr);
    start();
    EXPECT_NE(SendWriteMsgToController::refusalNotice(), nullptr);
    plugin->aboutToShutdown();
    EXPECT_EQ(SendWriteMsgToController::refusalNotice(), nullptr);
}

TEST_F(CentrePlugin, MessagesReachEveryOtherModeButNeverItsOwnAndNestedSendsCompleteInside)
{
    start();
    // The tool answers the first message with one of its own, sent by the core here.
    tool->onMessage = [this](PluginMsgBase *) {
        StageDeskToToolMsg inner;
        inner.subType = StageDeskToToolMsg::RefreshDeviceData;
        plugin->sendMsg(&inner);
    };
    plugin->sendReconnectDeviceMsg();
    QStringList order;
    for (const auto &h : heard)
        order << QStringLiteral("%1:%2/%3").arg(h.first).arg(h.second.kind).arg(h.second.subType);
    // Pool order core, tool, navigation; the inner delivery finishes before the
    // outer one goes on to the navigation.
    EXPECT_EQ(order.join(' '), QStringLiteral("core:9/0 tool:9/0 core:9/6 tool:9/6 navigation:9/6 navigation:9/0"));
}

TEST_F(CentrePlugin, TheKindNineSendersCarryTheirSubTypesAndFlags)
{
    start();
    QList<StageDeskToToolMsg> got;
    tool->onMessage = nullptr;
    struct Recorder : LumeoCore::IToolMode
    {
        QList<StageDeskToToolMsg> *out;
        void notifyMessage(PluginMsgBase *m) override { out->append(*static_cast<StageDeskToToolMsg *>(m)); }
    };
    auto *recorder = new Recorder;
    recorder->out = &got;
    manager->addAutoReleasedObject(recorder);
    plugin->sendReconnectDeviceMsg();
    plugin->changeOsdSwitch();
    plugin->sendSenceInputOperMsg();
    plugin->sendSenceOutputOperMsg();
    plugin->sendSencePlayOperMsg();
    plugin->closeOsd();
    plugin->sendRefreshDeviceDataMsg();
    plugin->enableSwitchSourceEffect(true);
    plugin->hasDVIMosasicWindow(true);
    ASSERT_EQ(got.size(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(got[i].kind, 9);
        EXPECT_EQ(got[i].subType, i);
    }
    EXPECT_TRUE(got[7].switchSourceEffect);
    EXPECT_FALSE(got[7].hasDVIMosaicWindow);
    EXPECT_TRUE(got[8].hasDVIMosaicWindow);
    EXPECT_FALSE(got[8].switchSourceEffect);
}

TEST_F(CentrePlugin, BreakingUpAOneControlOverGroupIsHeardEvenBeforeTheCentreExists)
{
    ProgramPlugin early;
    QSignalSpy spy(&early, &ProgramPlugin::signal_UpdateOneControlOverStatus);
    StageDeskMode mode(&early);
    NavigationTreeStatusChanged msg;
    msg.subType = 3;
    mode.notifyMessage(&msg);
    EXPECT_EQ(spy.count(), 1);
    int tree = 0;
    QObject::connect(&early, &ProgramPlugin::signal_deviceTreeActiveStatusChanged, [&tree] { ++tree; });
    msg.subType = 0;
    mode.notifyMessage(&msg);
    EXPECT_EQ(tree, 0);
}

TEST_F(CentrePlugin, KindSevenLoadsAPresetOnlyForSubTypeZero)
{
    const auto d = addDevice("COM1");
    (*StateModel::ScenesDataModel::getInstance()->getItemNormalPVWDeviceScenesMap(d))[3].setIsAvailable(true);
    select({d});
    start();
    CorePluginToStageDeskMsg msg;
    msg.subType = 1;
    msg.presetNo = 3;
    plugin->mode()->notifyMessage(&msg);
    EXPECT_EQ(writeCount(), 0);
    msg.subType = 0;
    plugin->mode()->notifyMessage(&msg);
    EXPECT_EQ(writes(), QStringList{"10/9"});
    StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d);
    EXPECT_EQ(data->getILoadingScenesNo(), 3);
    EXPECT_EQ(data->getCurrentScenesNo(), 3);
}

// Every tool sub type reaches the centre; the table lists what the operator sees.
TEST_F(CentrePlugin, EveryToolSubTypeIsRoutedToItsReaction)
{
    const auto a = addDevice("COM1");
    select({a});
    start();
    for (int sub = 0; sub <= 24; ++sub) {
        SCOPED_TRACE(sub);
        sink.calls.clear();
        centre->warnningHWChanged();
        centre->getPresetDialog()->hide();
        IConfigure::setPvwPgmValue(3);
        ToolToStageDeskMsg msg;
        msg.subType = sub;
        msg.workMode = 1;
        // The OSD change asks the canvas to re-read its OSD layers, which writes nothing.
        msg.osdChanged.msgType = OSDChanged::RereadOsds;
        plugin->mode()->notifyMessage(&msg);
        EXPECT_EQ(centre->warnWidget() == nullptr, sub == 11);
        EXPECT_EQ(centre->getPresetDialog()->isVisible(), sub == 16);
        // The layout goes to the devices as a split, the clear of all presets as an
        // editing-area clear; an output change the model clears the canvases for writes the
        // emptied windows and takes them to the program; no other message writes.
        const QStringList expected = sub == 0    ? QStringList{"19/0"}
                                     : sub == 1  ? QStringList{"28/0", "10/23"}
                                     : sub == 17 ? QStringList{"10/8"}
                                                 : QStringList{};
        EXPECT_EQ(writes(), expected);
    }
    plugin->mode()->notifyMessage(nullptr);
}

// A layout that empties the canvases hears only its own send's answer: one nothing was
// numbered for (no batch went out) hears nothing, and the next screen write another send
// makes writes the device no windows and no take.
TEST_F(CentrePlugin, ALayoutWhoseWriteWentNowhereHearsNoLaterScreenAnswer)
{
    const auto a = addDevice("COM1");
    select({a});
    start();
    ToolToStageDeskMsg layout;
    layout.subType = ToolToStageDeskMsg::MsgType_LayoutSetting;
    plugin->mode()->notifyMessage(&layout);
    ASSERT_EQ(writes(), QStringList{"19/0"}) << "the layout went to the device";
    sink.calls.clear();
    StateModel::st_ResultData entry;
    entry.dataType = CommonType::SYSMDL_DATA_SCREEN;
    entry.operationType = 1;
    entry.success = true;
    entry.device = a;
    entry.batch = StateModel::ResultModel::getInstance()->newBatch();
    StateModel::ResultModel::getInstance()->on_notifyResult(true, {entry});
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(writes(), QStringList{}) << "another send's screen answer writes no window and no take";
}

TEST_F(CentrePlugin, ReconnectClearsEveryDevicesScenesAndSyncOnlyTheSelected)
{
    const auto a = addDevice("COM1");
    const auto b = addDevice("COM2");
    select({a});
    start();
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    fillPreset(a, 2);
    fillPreset(b, 2);
    ASSERT_TRUE(scenes->getUnspliceingPresetIsHasData(b, 2));
    ToolToStageDeskMsg sync;
    sync.subType = 12;
    plugin->mode()->notifyMessage(&sync);
    EXPECT_FALSE(scenes->getUnspliceingPresetIsHasData(a, 2));
    EXPECT_TRUE(scenes->getUnspliceingPresetIsHasData(b, 2));
    ToolToStageDeskMsg reconnect;
    reconnect.subType = 20;
    plugin->mode()->notifyMessage(&reconnect);
    EXPECT_FALSE(scenes->getUnspliceingPresetIsHasData(b, 2));
}

TEST_F(CentrePlugin, TheCanvasSelectionReachesThePanelOnlyWhileInitialised)
{
    start();
    plugin->selectItemChanged({});
    EXPECT_EQ(plugin->propertySelectionCount(), 1);
    plugin->aboutToShutdown();
    plugin->selectItemChanged({});
    EXPECT_EQ(plugin->propertySelectionCount(), 1);
    EXPECT_FALSE(plugin->isInitialised());
}

// The program's close with a window selected: the canvases' teardown hands no selection of
// the items it destroys to the panel, and nothing of the plug-in stays in the main window
// (which the core plug-in frees after this plug-in) to call it once it is gone.
TEST_F(CentrePlugin, ClosingWithAWindowSelectedHandsNothingOverAndLeavesNothingBehind)
{
    select({addDevice("COM1")});
    start();
    auto *window = new QWidget; // the main window's centre frame
    plugin->getSplitter()->setParent(window);
    GraphicsScene *pvw = centre->pvwContainer()->getScene();
    // Any selected item of the canvas takes the same road as a window.
    QGraphicsRectItem *item = pvw->addRect(0, 0, 1920, 1080);
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    item->setSelected(true);
    const int handedOver = plugin->propertySelectionCount();
    EXPECT_GT(handedOver, 0) << "a selection reaches the panel";

    QPointer<ContainerWidget> pvwContainer = centre->pvwContainer();
    delete pvwContainer.data();
    EXPECT_EQ(plugin->propertySelectionCount(), handedOver) << "the teardown handed its dying items over";

    QPointer<QSplitter> splitter = plugin->getSplitter();
    plugin->aboutToShutdown();
    plugin.reset();
    EXPECT_TRUE(splitter.isNull()) << "the centre outlives its plug-in";
    EXPECT_TRUE(window->findChildren<QWidget *>().isEmpty());
    delete window;
}

TEST_F(CentrePlugin, ATransitionLocksThePropertyPanelUntilItEnds)
{
    start();
    emit configure->signal_effectIsFinish(true);
    EXPECT_FALSE(plugin->propertyPanel()->isEnabled());
    emit configure->signal_effectIsFinish(false);
    EXPECT_TRUE(plugin->propertyPanel()->isEnabled());
}

} // namespace
