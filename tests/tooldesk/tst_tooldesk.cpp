// The tool strip as the other plug-ins and the operator meet it: its metadata and mode,
// its pages, the messages it sends and how it answers the messages it receives, and the
// settings page's files (EDID text, play schedule).
#include "statemodelfixture.h"
#include "tooldeskfixture.h"

#include <ediddatafile.h>
#include <playsettingsfile.h>
#include <tooldeskosdwidget.h>
#include <tooldeskplugin.h>
#include <tooldesksetwidget.h>
#include <tooldesksystemwidget.h>
#include <tooldeskwait.h>
#include <tooldeskwidgetmanager.h>
#include <toolbuttoncombine.h>

#include <iconfigure.h>
#include <mainwindow.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <pluginmanager.h>
#include <stitchingwindow.h>
#include <qtwait.h>
#include <radiobuttonex.h>
#include <resultmodel.h>
#include <ctooldesksetbutton.h>
#include <customtoolbutton.h>
#include <drawframe.h>
#include <QPointer>
#include <comboboxex.h>
#include <outputmapping.h>
#include <doublespinboxex.h>
#include <popupwindow.h>
#include <suspensionboxcomponent.h>
#include <suspensiondropwidget.h>
#include <sliderex.h>
#include <switchingspeedframe.h>

#include <QFile>
#include <QLabel>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

using namespace TooldeskTest;
using Tooldesk::TooldeskWidgetManager;

namespace {

// Runs the real plug-in against recorders that stand in for the stage, the device tree and a
// second tool mode. The tests drive the strip directly or through the plug-in's mode, then read
// what the recorders hold. Start-up may already have left messages in them, so a test that counts
// clears the list first.
class ToolStrip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The device models are singletons that outlive a test. Without this reset, the devices,
        // data and selection of the test before would still be there when the plug-in starts.
        StateModelTest::resetModels();
        configure = std::make_unique<IConfigure>(nullptr);
        manager = std::make_unique<Bx::ExtensionSystem::PluginManager>();
        stage = new StageMode;
        tree = new TreeMode;
        otherTool = new OtherToolMode;
        // The recorders are registered before the plug-in starts, so they also hear what it sends
        // while starting. The fixture hands them to the manager and does not delete them itself;
        // its raw pointers are for reading and must not be used once the manager is gone.
        manager->addAutoReleasedObject(stage);
        manager->addAutoReleasedObject(tree);
        manager->addAutoReleasedObject(otherTool);
        plugin = std::make_unique<Tooldesk::TooldeskPlugin>();
        QString error;
        ASSERT_TRUE(plugin->initialize({}, &error));
        // The second stage of the start, after initialize as for any plug-in. The strip is fetched
        // after both stages, so a test gets it fully set up.
        plugin->extensionsInitialized();
        strip = plugin->widgetManager();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the plug-in goes while the manager and the
        // configuration it was started with still exist.
        plugin.reset();
        manager.reset();
        configure.reset();
    }
    // An online device with its control data becomes the selection, and the navigation
    // tells the tool desk so.
    void selectOnline(StateModel::DeviceBaseInfo dev, const StateModel::DeviceControlData &data)
    {
        // The device came in by value, so the caller's own object stays as it was. Only this copy,
        // now online, goes into the models and the selection.
        dev.setIsOnlineState(true);
        StateModel::DeviceBookModel::getInstance()->addDevice(dev);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, data);
        // The device and its control data are in the models before it is selected, and the
        // navigation message comes last. In another order the pages could refresh for a device
        // whose records they cannot find yet.
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(dev));
        struct : PluginMsgBase
        {
        } nav;
        nav.kind = 8;
        nav.subType = 0;
        plugin->mode()->notifyMessage(&nav);
    }

    std::unique_ptr<IConfigure> configure;
    std::unique_ptr<Bx::ExtensionSystem::PluginManager> manager;
    std::unique_ptr<Tooldesk::TooldeskPlugin> plugin;
    StageMode *stage = nullptr;
    TreeMode *tree = nullptr;
    OtherToolMode *otherTool = nullptr;
    TooldeskWidgetManager *strip = nullptr;
};

} // namespace

TEST(ToolPluginMetadata, NamedTooldeskAndDependingOnTheCore)
{
    // QPluginLoader reads the metadata without loading the library, so no plug-in code runs here.
    // If the file were not found, the object would be empty and the comparisons below would fail
    // one by one instead of crashing, since a missing JSON value turns into an empty string.
    QPluginLoader loader(QStringLiteral(LUMEO_TOOLDESK_PLUGIN));
    const QJsonObject meta = loader.metaData();
    EXPECT_EQ(meta.value("IID").toString(), QStringLiteral("Orinfield.LumeoPlugin"));
    EXPECT_EQ(meta.value("className").toString(), QStringLiteral("TooldeskPlugin"));
    const QJsonObject data = meta.value("MetaData").toObject();
    EXPECT_EQ(data.value("Name").toString(), QStringLiteral("tooldesk"));
    EXPECT_EQ(data.value("Version").toString(), QStringLiteral("3.2.0"));
    EXPECT_EQ(data.value("Category").toString(), QStringLiteral("Lumeo"));
    const QJsonObject dependency = data.value("Dependencies").toArray().at(0).toObject();
    EXPECT_EQ(dependency.value("Name").toString(), QStringLiteral("lumeocore"));
}

TEST_F(ToolStrip, ItsModeCarriesTheStripIntoTheTopFrameWithSystemSettingAndOsdPages)
{
    // Asked for by the concrete type, so the recording tool mode from the fixture, which shares
    // just the interface, is not counted. Exactly one must remain.
    auto modes = Bx::ExtensionSystem::PluginManager::getObjects<Tooldesk::ToolMode>();
    ASSERT_EQ(modes.size(), 1);
    EXPECT_TRUE(qobject_cast<LumeoCore::IToolMode *>(modes.first()));
    EXPECT_EQ(modes.first()->widget(), strip);
    EXPECT_EQ(strip->height(), Tooldesk::TooldeskPlugin::StripHeight);
    ASSERT_EQ(strip->pages().size(), 3);
    QStringList names;
    for (ToolButtonCombine *tab : strip->tabButtons())
        names << tab->text();
    EXPECT_EQ(names, (QStringList{"System", "Setting", "OSD"}));
    // A page's own index has to equal its place in the list, because the tab at the same place
    // stands for it.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(strip->pages().at(i)->widgetIndex(), i);
    EXPECT_TRUE(strip->tabButtons().at(1)->isPressedLook()) << "the settings page is shown first";

    // Play is never shown on the settings page; the system page has one button per dialog.
    EXPECT_TRUE(strip->setWidget()->toolButton("Play")->isHidden());
    // Compared as a whole list, so a button that moves, is renamed or is added fails here as well
    // as one that goes missing.
    EXPECT_EQ(strip->systemWidget()->buttonKeys(),
              (QStringList{"Self-Test", "Language", "Network", "Work Mode", "Play", "Restore factory", "Diagnostic",
                           "Backup", "Restore", "Logs", "Upgrade", "About"}));
}

TEST_F(ToolStrip, EachSenderReachesTheOtherPluginsWithItsKindSubTypeAndValue)
{
    // One row per sender: the call, the sub type it must arrive with and, where the message
    // carries a value, a check of that value. A null payload marks a message whose sub type says
    // everything.
    struct Row
    {
        const char *what;
        std::function<void()> send;
        int subType;
        std::function<bool(const ToolToStageDeskMsg &)> payload;
    };
    // The layout value packs the rows above the low 16 bits and the columns into them: 131074 is 2
    // × 65536 + 2, so two rows by two columns. Dual link has no payload because on and off are two
    // sub types, 14 and 15. Sub type 2, the picture change, has a test of its own below.
    const QList<Row> rows = {
        {"layout", [&] { strip->sendLayoutSetting(131074); }, 0, [](auto &m) { return m.layoutValue == 131074; }},
        {"output change", [&] { strip->sendOutputResolutionSetting(3); }, 1,
         [](auto &m) { return m.outputResolutionValue == 3; }},
        {"take", [&] { strip->sendTakeSetting(2); }, 3, [](auto &m) { return m.takeSetting == 2; }},
        {"effect", [&] { strip->sendEffectSetting(12); }, 4, [](auto &m) { return m.effect == 12; }},
        {"effect speed", [&] { strip->sendEffectSpeedSetting(1.5f); }, 5, [](auto &m) { return m.effectSpeed == 1.5f; }},
        {"language", [&] { strip->sendLanguageExchange(1); }, 6, [](auto &m) { return m.language == 1; }},
        {"work mode", [&] { strip->sendWorkModeSetting(1); }, 7, [](auto &m) { return m.workMode == 1; }},
        {"group work mode", [&] { strip->sendOneControlOverWorkModeSetting(0); }, 8,
         [](auto &m) { return m.workMode == 0; }},
        {"recovery", [&] { strip->sendRecoveryMsg(); }, 10, nullptr},
        {"recovery complete", [&] { strip->sendRecoveryCompleteMsg(); }, 11, nullptr},
        {"sync", [&] { strip->sendSync(); }, 12, nullptr},
        {"dual link on", [&] { strip->sendDulinkMessage(true); }, 14, nullptr},
        {"dual link off", [&] { strip->sendDulinkMessage(false); }, 15, nullptr},
        {"preset dialog", [&] { strip->sendShowPresetDialog(); }, 16, nullptr},
        {"cut maximum", [&] { strip->sendCutMaxPoint(); }, 18, nullptr},
        {"clear pre-stored", [&] { strip->clearPrestoredScene(); }, 19, nullptr},
        {"reconnect", [&] { strip->sendReconnect(); }, 20, nullptr},
        {"OPT mosaic sync", [&] { strip->sendIsOPTMOSIACSyncSource(true); }, 21,
         [](auto &m) { return m.isOPTMOSIACSyncSource; }},
        {"3D", [&] { strip->sendOpen3D(true); }, 22, [](auto &m) { return m.is3D; }},
        {"device mode", [&] { strip->sendDeviceModeToCenter(1); }, 23, [](auto &m) { return m.deviceMode == 1; }},
        {"heavy load", [&] { strip->sendHeavyLoadToCenter(true); }, 24, [](auto &m) { return m.isHeavyLoad; }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // All three recorders are emptied for each row, so a size of 1 means that this one call
        // sent one message, neither none nor two.
        stage->received.clear();
        tree->received.clear();
        otherTool->received.clear();
        row.send();
        // An ASSERT, since the lines below index the first message and would run past an empty
        // list.
        ASSERT_EQ(stage->received.size(), 1);
        EXPECT_EQ(stage->received[0].kind, 5);
        EXPECT_EQ(stage->received[0].subType, row.subType);
        if (row.payload) {
            EXPECT_TRUE(row.payload(stage->received[0].toStage));
        }
        EXPECT_EQ(tree->received.size(), 1) << "every mode but the tool modes hears it";
        EXPECT_TRUE(otherTool->received.isEmpty()) << "tool modes are skipped";
    }

    // The status line and the tree refresh use kinds of their own, 11 and 10, not the kind 5 of
    // the rows above. The tree still holds earlier messages at this point, so the checks pick by
    // kind instead of counting the whole list.
    stage->received.clear();
    strip->sendMessageInfo(14, QColor(34, 134, 13));
    ASSERT_EQ(stage->ofKind(11).size(), 1);
    EXPECT_EQ(stage->ofKind(11)[0].subType, 1);
    EXPECT_EQ(stage->ofKind(11)[0].messageIndex, 14);
    EXPECT_EQ(stage->ofKind(11)[0].colour, QColor(34, 134, 13));
    strip->sendRefreshDeviceTree(true);
    ASSERT_EQ(tree->ofKind(10).size(), 1);
    EXPECT_EQ(tree->ofKind(10)[0].subType, 1);
    EXPECT_TRUE(tree->ofKind(10)[0].isRefresh);
}

TEST_F(ToolStrip, DeletingAPictureTellsTheCanvasTheChangeCodeOfItsKind)
{
    // The codes follow no formula, so the table spells out both values of the flag for each
    // picture kind. Kind 4, for instance, gives 12 with the flag at 1 and 17 with it at 0. A new
    // kind needs its own pair of rows here.
    const struct
    {
        int kind, changed, code;
    } rows[] = {{4, 1, 12}, {4, 0, 17}, {3, 1, 10}, {3, 0, 16}, {1, 1, 0}, {1, 0, 15}, {0, 1, 11}, {0, 0, 14}};
    for (const auto &row : rows) {
        stage->received.clear();
        strip->osdWidget()->slot_deleteCurrentImage(row.kind, row.changed);
        // One deletion is one message. A second one, such as an extra refresh, would fail here
        // before the code is looked at.
        ASSERT_EQ(stage->received.size(), 1);
        EXPECT_EQ(stage->received[0].subType, 2);
        EXPECT_EQ(stage->received[0].toStage.osdChange().msgType, row.code) << row.kind << " " << row.changed;
    }
}

// Stands outside the fixture because that one starts a plug-in. A manager and a recorder are
// present all the same, so the silence comes from the strip having no plug-in and not from there
// being nobody to hear it.
TEST(ToolStripWithoutPlugin, SendsNothing)
{
    StateModelTest::resetModels();
    IConfigure configure(nullptr);
    Bx::ExtensionSystem::PluginManager manager;
    auto *stage = new StageMode;
    manager.addAutoReleasedObject(stage);
    TooldeskWidgetManager strip(nullptr, nullptr);
    strip.initAllControls();
    strip.sendLayoutSetting(65537);
    strip.sendOutputResolutionSetting(1);
    strip.deleteCurrentImage(4, 1);
    strip.sendTakeSetting(1);
    strip.sendWorkModeSetting(1);
    strip.sendOneControlOverWorkModeSetting(1);
    strip.sendDulinkMessage(true);
    strip.sendCutMaxPoint();
    strip.sendOpen3D(true);
    strip.sendDeviceModeToCenter(1);
    strip.sendShowPresetDialog();
    strip.sendMessageInfo(9, Qt::red);
    // A slot of the settings page, not a sender of the strip: the page's own route to the other
    // modes has to stay silent too.
    strip.setWidget()->slot_OnBtnPresetNew(false);
    EXPECT_TRUE(stage->received.isEmpty());
}

TEST_F(ToolStrip, IncomingMessagesOfTheCentrePanelAndTheNavigation)
{
    QSignalSpy osd(strip, &TooldeskWidgetManager::signal_OSDStatusChanged);
    // The same message object is changed and sent again throughout the test, and the checks follow
    // each call with no event loop in between. The mode therefore has to act on a message before
    // notifyMessage returns; work put off until later would fail here.
    StageDeskToToolMsg msg;
    msg.subType = StageDeskToToolMsg::OsdSwitchChanged;
    plugin->mode()->notifyMessage(&msg);
    msg.subType = StageDeskToToolMsg::OsdClosed;
    plugin->mode()->notifyMessage(&msg);
    ASSERT_EQ(osd.count(), 2);
    // The signal's argument tells closing from switching: the switch change, sent first, arrives
    // as false and the closing, sent second, as true.
    EXPECT_FALSE(osd.at(0).at(0).toBool());
    EXPECT_TRUE(osd.at(1).at(0).toBool());

    // 7: the switch-source effect off disables the effect box, on enables it again.
    Tooldesk::TooldeskSetWidget *page = strip->setWidget();
    msg.subType = StageDeskToToolMsg::SwitchSourceEffect;
    msg.switchSourceEffect = false;
    plugin->mode()->notifyMessage(&msg);
    EXPECT_FALSE(page->effectBox()->isEnabled());
    msg.switchSourceEffect = true;
    plugin->mode()->notifyMessage(&msg);
    EXPECT_TRUE(page->effectBox()->isEnabled());

    // 0: reconnect, which the centre panel hears as sub type 20.
    stage->received.clear();
    msg.subType = StageDeskToToolMsg::ReconnectDevice;
    plugin->mode()->notifyMessage(&msg);
    ASSERT_EQ(stage->ofKind(5).size(), 1);
    EXPECT_EQ(stage->ofKind(5)[0].subType, 20);

    // Kind 8 sub type 1 sets the one-control-over flag that a group selection then uses once.
    struct : PluginMsgBase
    {
    } nav;
    nav.kind = 8;
    nav.subType = 1;
    plugin->mode()->notifyMessage(&nav);
    EXPECT_TRUE(strip->oneControlOverFlag());

    // Unknown kinds and sub types, and null, are ignored.
    msg.subType = 42;
    // No expectation follows these three calls. The test passes when each of them returns without
    // crashing, so the mode has to check for null before it reads the kind.
    plugin->mode()->notifyMessage(&msg);
    plugin->mode()->notifyMessage(nullptr);
    nav.kind = 6;
    nav.subType = 2;
    plugin->mode()->notifyMessage(&nav);
}

TEST_F(ToolStrip, ANewSelectionRefreshesThePagesAndAGroupSelectionUsesTheFlagOnce)
{
    // Protocol 2.4 and model 0x620C appear again in the device selected below. The two have to
    // agree, or the pages would find no capabilities for the device and hide the controls that are
    // checked here.
    StateModelTest::resetModels({StateModelTest::Capability{
        QStringLiteral("2.4"), 0x620C, QStringLiteral("WF900"), 2,
        {{QStringLiteral("sendProperty"), {{"IsSupportModeSwitch", "true"}, {"IsSupportBlackTime", "true"}}},
         {QStringLiteral("outputProperty"), {{"OutputSwitch", "true"}, {"singleLinkSpliceModleIterms", "1x1|2x2|1x2"}}}}}});
    // Both times are chosen to lie off the fixed choices, 2.5 seconds for black and 1.3 for the
    // transition, so each has to turn up in the sixth radio button of its group.
    StateModel::DeviceControlData data;
    StateModel::GlobalInfo global;
    global.setBlackTime(2.5);
    global.setChannelSwitchTime(1.3);
    data.setGlobalInfo(global);
    selectOnline(StateModelTest::device(0x620C, "COMA", 1, 2.4), data);
    Tooldesk::TooldeskSetWidget *page = strip->setWidget();
    EXPECT_FALSE(page->layoutBox()->isHidden()) << "the device can switch its outputs";
    EXPECT_FALSE(page->toolButton("ModeSwitch")->isHidden());
    EXPECT_TRUE(page->toolButton("Play")->isHidden());
    EXPECT_EQ(page->layoutButtons().size(), 3) << "1x1, 1x2, 2x2 in the table's order";
    EXPECT_FALSE(page->blackSpeedBox()->isHidden());
    EXPECT_EQ(page->blackSpeedRadios().at(5)->text(), QStringLiteral("2.5s"));
    // Compared with a tolerance of a thousandth, because 1.3 has no exact binary form and may
    // change slightly on its way through the page.
    EXPECT_NEAR(page->switchTime(), 1.3, 1e-3);
    // Radios 0 to 4 hold the fixed times and index 5 takes the device's own value. With 1.3 the
    // text of the sixth is set from the device and it becomes the checked one, instead of the
    // nearest fixed time being picked.
    EXPECT_EQ(page->speedRadios().at(5)->text(), QStringLiteral("1.3s")) << "not one of the five fixed choices";
    EXPECT_TRUE(page->speedRadios().at(5)->isChecked());
}

// The line after "Output" stands with the effect and transition boxes: a device that can
// switch its outputs but offers no effects in its work mode shows the layout box without it.
TEST_F(ToolStrip, TheLineAfterOutputGoesWithTheEffectBoxes)
{
    // The work mode decides which capabilities count: mode 0 goes by the cut-in effects, mode 1 by
    // the take effects. In the last case the take effect is supported, but manual take control
    // overrides it and the boxes go.
    const struct
    {
        const char *name;
        std::vector<std::pair<const char *, const char *>> send;
        int workMode;
        bool effects;
    } cases[] = {
        {"stitching effects", {{"IsCutInputEffect", "true"}, {"SupportInputEffectType", "0|1"}}, 0, true},
        {"no stitching effects", {}, 0, false},
        {"take effects", {{"IsSupportTakeEffect", "true"}, {"SupportTakeEffectType", "0|1"}}, 1, true},
        {"manual take", {{"IsSupportTakeEffect", "true"}, {"IsSupportTakeControlManually", "true"}}, 1, false},
    };
    // The same strip serves all cases and the expected result alternates between shown and hidden.
    // The third case therefore also proves that boxes hidden by the second come back.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QList<QPair<QString, QString>> send;
        for (const auto &entry : c.send)
            send.append({QString::fromLatin1(entry.first), QString::fromLatin1(entry.second)});
        StateModelTest::resetModels({StateModelTest::Capability{
            QStringLiteral("2.4"), 0x620C, QStringLiteral("WF900"), 2,
            {{QStringLiteral("sendProperty"), send},
             {QStringLiteral("outputProperty"), {{"OutputSwitch", "true"}, {"singleLinkSpliceModleIterms", "1x1|2x2"}}}}}});
        StateModel::DeviceControlData data;
        StateModel::GlobalInfo global;
        global.setWorkMode(DeviceWorksModeType(c.workMode));
        data.setGlobalInfo(global);
        selectOnline(StateModelTest::device(0x620C, "COMA", 1, 2.4), data);
        Tooldesk::TooldeskSetWidget *page = strip->setWidget();
        // OutputSwitch is true in every case, so the layout box has to stay whatever happens to
        // the effects. It separates a page that hid the effect boxes from one that hid everything.
        EXPECT_FALSE(page->layoutBox()->isHidden());
        EXPECT_EQ(!page->effectBox()->isHidden(), c.effects);
        EXPECT_EQ(!page->speedBox()->isHidden(), c.effects);
        // The line at index 1 is the one after the layout box. It follows the same flag as the two
        // boxes, so that no line is left with nothing behind it.
        EXPECT_EQ(!page->dividingLines().at(1)->isHidden(), c.effects);
    }
}

// The draw-frame and output-mapping dialogs show what the device holds: for a device whose
// records are not there yet they do not open. The mapping is a command of the first
// generation's devices (a WG3 here).
TEST_F(ToolStrip, DrawFrameAndOutputMappingOpenOnlyWithTheDevicesRecords)
{
    StateModelTest::resetModels({StateModelTest::Capability{
        QStringLiteral("1.0"), 0x7102, QStringLiteral("WG3"), 2,
        {{QStringLiteral("outputProperty"), {{"SupportDrawFrame", "true"}, {"SupportOutMapping", "true"}}}}}});
    // The clicks below are real mouse events on visible buttons, so the strip has to be shown and
    // wide enough to lay them out. Waiting for exposure keeps the first click from arriving before
    // the window is on screen.
    strip->resize(1600, 148);
    strip->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(strip));
    // Clicks the tool button's face, the child that takes the mouse, at the centre of its own
    // coordinates. A failed ASSERT in here leaves just this lambda: the test goes on after the
    // call, so a later failure may have its cause here.
    auto click = [this](const char *name) {
        QPushButton *host = strip->setWidget()->toolButton(QString::fromLatin1(name));
        ASSERT_NE(host, nullptr);
        ASSERT_TRUE(host->isVisible()) << name;
        CustomToolButton *face = host->findChild<CustomToolButton *>();
        ASSERT_NE(face, nullptr);
        QTest::mouseClick(face, Qt::LeftButton, {}, face->rect().center());
    };
    Tooldesk::TooldeskSetWidget *page = strip->setWidget();

    // Selected, but its records are not read yet.
    StateModel::DeviceBaseInfo bare = StateModelTest::device(0x7102, "COMB", 1, 1.0);
    bare.setIsOnlineState(true);
    StateModel::DeviceBookModel::getInstance()->addDevice(bare);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(bare));
    // This device is selected without selectOnline, because that would also store its records. No
    // navigation message goes out, so the page has to be told by hand to show the buttons for it.
    page->updateControlsVisible();
    click("Drawframe");
    // Either outcome is right: the dialog was not made at all, or it was made and stays hidden.
    EXPECT_TRUE(!page->drawFrame() || !page->drawFrame()->isVisible());
    click("OutPutMap");
    EXPECT_TRUE(!page->outputMapping() || !page->outputMapping()->isVisible());

    StateModel::DeviceControlData data;
    StateModel::GlobalInfo global;
    global.setDrawFrameEnable(true);
    data.setGlobalInfo(global);
    // The stored screen count, not rows x columns, is what the mapping offers.
    StateModel::OutputMosaicInfo mosaic;
    mosaic.setRow(1);
    mosaic.setColumn(1);
    // One row by one column would give a single screen, while the stored count says four. The four
    // entries expected in the first mapping row below can therefore come from the stored count
    // alone.
    mosaic.setScreenCount(4);
    data.setOutputMosaicInfo(mosaic);
    selectOnline(StateModelTest::device(0x7102, "COMA", 1, 1.0), data);
    click("Drawframe");
    ASSERT_NE(page->drawFrame(), nullptr);
    EXPECT_TRUE(page->drawFrame()->isVisible());
    // Hidden, not deleted: the page keeps the dialog, and the last part of the test follows what
    // becomes of that object.
    page->drawFrame()->hide();
    click("OutPutMap");
    ASSERT_NE(page->outputMapping(), nullptr);
    EXPECT_TRUE(page->outputMapping()->isVisible());
    ASSERT_EQ(page->outputMapping()->rows().size(), 2);
    EXPECT_EQ(page->outputMapping()->rows().at(0)->count(), 4);
    page->outputMapping()->hide();

    // Nothing selected: a new draw-frame dialog replaces the last one and is not shown.
    const QPointer<DrawFrame> previous = page->drawFrame();
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    click("Drawframe");
    ASSERT_NE(page->drawFrame(), nullptr);
    EXPECT_TRUE(previous.isNull()) << "the last dialog is gone";
    EXPECT_FALSE(page->drawFrame()->isVisible());
}

// The Setting page's boxes make their pop-ups when the operator first opens one. The
// selection moved to another device before then: they open with that device's stitchings
// and effects, the ones it uses checked, and its durations.
TEST_F(ToolStrip, TheSettingBoxesOpenWithTheChoicesOfTheDeviceSelectedBeforeThen)
{
    // Builds two models that share the switches but differ in their effects and layouts. A pop-up
    // filled for the wrong model then shows a different list, not just a different check mark.
    auto capability = [](int model, const char *name, const char *effects, const char *layouts) {
        return StateModelTest::Capability{
            QStringLiteral("2.4"), model, QString::fromLatin1(name), 2,
            {{QStringLiteral("sendProperty"),
              {{"IsCutInputEffect", "true"}, {"IsSupportBlackTime", "true"}, {"SupportInputEffectType", effects}}},
             {QStringLiteral("outputProperty"), {{"OutputSwitch", "true"}, {"singleLinkSpliceModleIterms", layouts}}}}};
    };
    StateModelTest::resetModels({capability(0x620C, "WF900", "0|1", "1x1|2x2"),
                                 capability(0x620E, "WF500", "0|1|12", "1x1|1x2|1x3|1x4")});
    auto select = [&](int model, const char *port, int columns, int effect, double transition, double black) {
        StateModel::DeviceControlData data;
        StateModel::GlobalInfo global;
        global.setChannelEffect(effect);
        global.setChannelSwitchTime(transition);
        global.setBlackTime(black);
        data.setGlobalInfo(global);
        StateModel::OutputMosaicInfo mosaic;
        mosaic.setRow(1);
        mosaic.setColumn(columns);
        data.setOutputMosaicInfo(mosaic);
        selectOnline(StateModelTest::device(model, QString::fromLatin1(port), 1, 2.4), data);
    };
    // The first device differs from the second in every value: columns 1 and 3, effect 1 and 12,
    // transition 0.8 and 1.3, black 1.0 and 0.7. Whatever a box kept from the first selection
    // would show up below.
    select(0x620C, "COMA", 1, 1, 0.8, 1.0);
    strip->resize(1600, 148);
    strip->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(strip));
    // The fade-to-black time as a device read gives it: 70 hundredths in single precision.
    select(0x620E, "COMB", 3, 12, 1.3, double(70.0f / 100.0f));

    Tooldesk::TooldeskSetWidget *page = strip->setWidget();
    const QList<SuspensionBoxComponent *> boxes{page->layoutBox(), page->effectBox(), page->speedBox(),
                                                page->blackSpeedBox()};
    for (SuspensionBoxComponent *box : boxes) {
        ASSERT_TRUE(box->isVisible());
        EXPECT_EQ(box->popUp(), nullptr) << "nothing made before the operator opens it";
    }
    // The mouse onto the box brings its drop tab; a click on the tab opens the pop-up.
    auto open = [](SuspensionBoxComponent *box) -> PopUpWindow * {
        // The Enter event is sent directly, so the result does not depend on where the real
        // pointer is. If the tab or the pop-up does not appear, the lambda returns null and the
        // caller's ASSERT reports it.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(box, &enter);
        if (!box->dropTab() || !box->dropTab()->isVisible())
            return nullptr;
        QTest::mouseClick(box->dropTab()->dropButton(), Qt::LeftButton);
        return box->popUp() && box->popUp()->isVisible() ? box->popUp() : nullptr;
    };
    auto shown = [](PopUpWindow *popUp) {
        // Turns each button into one text: a star if checked, its number, then its tool tip. The
        // buttons come in the order of the widget tree, so the expected lists fix the order of the
        // choices as well. Escape is sent after reading, which closes the pop-up before the next
        // box is opened.
        QStringList choices;
        for (CToolDeskSetButton *b : popUp->findChildren<CToolDeskSetButton *>())
            choices << QStringLiteral("%1%2 %3").arg(b->isChecked() ? "*" : "").arg(b->getControlNo()).arg(b->toolTip());
        QTest::keyClick(popUp, Qt::Key_Escape);
        return choices;
    };
    PopUpWindow *layouts = open(page->layoutBox());
    ASSERT_NE(layouts, nullptr);
    // The numbers are rows × 65536 + columns: the device's one row by three columns is 65536 + 3 =
    // 65539, and that is the one with the star.
    EXPECT_EQ(shown(layouts), (QStringList{"65537 1×1", "65538 1×2", "*65539 1×3", "65540 1×4"}));
    EXPECT_FALSE(layouts->isVisible()) << "Escape closes it";
    PopUpWindow *effects = open(page->effectBox());
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(shown(effects), (QStringList{"0 CutIn", "1 FadeInFadeOut", "*12 ZoomIn"}));

    // Both boxes use the same kind of frame and differ in their lower limit: a transition takes at
    // least half a second, while fading to black may take none. The spin box counts seconds and
    // the slider milliseconds, so 1.3 has to stand beside 1300.
    const struct
    {
        SuspensionBoxComponent *box;
        double seconds;
        int ms;
        double minimum;
    } durations[] = {{page->speedBox(), 1.3, 1300, 0.5}, {page->blackSpeedBox(), 0.7, 700, 0.0}};
    for (const auto &d : durations) {
        PopUpWindow *popUp = open(d.box);
        ASSERT_NE(popUp, nullptr);
        auto *frame = popUp->findChild<SwitchingSpeedFrame *>();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_DOUBLE_EQ(frame->spinBox()->value(), d.seconds);
        EXPECT_EQ(frame->speedValue(), d.ms);
        EXPECT_EQ(frame->slider()->value(), d.ms);
        EXPECT_EQ(frame->spinBox()->decimals(), 1) << "tenths, as a protocol-2.4 device takes them";
        EXPECT_DOUBLE_EQ(frame->spinBox()->minimum(), d.minimum);
        QTest::keyClick(popUp, Qt::Key_Escape);
    }
}

TEST(EdidTextFile, TheTextOfTwoFiftySixOneTwentyEightAndAHundredBytes)
{
    QByteArray edid;
    // Every byte equals its offset, so a row's label and contents can be checked by eye: row 07
    // starts with 70.
    for (int i = 0; i < 256; ++i)
        edid.append(char(i));
    const QByteArray text = Tooldesk::EdidTextFile::toText(edid);
    const QByteArray head = "EDID BYTES:\n0x   00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n"
                            "    ------------------------------------------------\n";
    EXPECT_TRUE(text.startsWith(head + "00 | 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F \n01 | 10 11"));
    EXPECT_TRUE(text.endsWith("0F | F0 F1 F2 F3 F4 F5 F6 F7 F8 F9 FA FB FC FD FE FF \n"));
    // Three lines of heading and sixteen rows of sixteen bytes, each closed by a line feed.
    EXPECT_EQ(text.count('\n'), 3 + 16);

    // After a full row the label of the next one is written as long as the 256 bytes are not
    // reached. With 128 bytes the text therefore ends in an empty row 08, whereas the full 256 end
    // without a further label.
    const QByteArray half = Tooldesk::EdidTextFile::toText(edid.left(128));
    EXPECT_TRUE(half.endsWith("07 | 70 71 72 73 74 75 76 77 78 79 7A 7B 7C 7D 7E 7F \n08 | "));
    // A hundred bytes are six full rows, 96 bytes, and four more, so row 06 stops after 63.
    const QByteArray odd = Tooldesk::EdidTextFile::toText(edid.left(100));
    EXPECT_TRUE(odd.endsWith("06 | 60 61 62 63 ")) << "the last row keeps no line feed";

    // The text reads back into the same 256 bytes; a shorter file leaves zeros.
    EXPECT_EQ(Tooldesk::EdidTextFile::parse(text), edid);
    // The text of the half ends with the label 08 and no bytes. Reading it back must not take that
    // label for data: the result is still 256 bytes long, with zeros in the second half.
    const QByteArray back = Tooldesk::EdidTextFile::parse(half);
    EXPECT_EQ(back.left(128), edid.left(128));
    EXPECT_EQ(back.mid(128), QByteArray(128, '\0'));
    // The 00 before the bar is a row label and is dropped, so the first byte read is 01. The
    // expected bytes need their length given, because a zero inside a literal would otherwise end
    // it.
    EXPECT_EQ(Tooldesk::EdidTextFile::parse("00|0102ZZ").left(3), QByteArray("\x01\x02\x00", 3))
        << "no hyphen: the whole text; a pair that is not hexadecimal gives 0";
}

TEST(EdidTextFile, TheBlockCheck)
{
    // Two blocks of 128 bytes, the base block and one extension. The check takes a bare pointer
    // with no length, so the buffer has to hold the extension too once byte 126 announces it.
    QByteArray block(256, '\0');
    const char header[] = {0, char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), 0};
    block.replace(0, 8, QByteArray(header, 8));
    // Sets the last byte of a 128-byte block so that all its bytes add up to 0 modulo 256. For the
    // bare header the six FF bytes give 1530, which is 250 modulo 256, so the last byte becomes 6.
    // A sum of 0 gives 0x100, which the cast turns back into 0.
    auto fixSum = [&](int from) {
        unsigned char sum = 0;
        for (int i = from; i < from + 127; ++i)
            sum = static_cast<unsigned char>(sum + quint8(block[i]));
        block[from + 127] = char(static_cast<unsigned char>(0x100 - sum));
    };
    fixSum(0);
    auto ok = [&] { return Tooldesk::EdidTextFile::verify(reinterpret_cast<const unsigned char *>(block.constData())); };
    EXPECT_TRUE(ok()) << "no extension: only the base block counts";
    block[126] = 1;
    // The extension count is part of the base block's sum, which is now 251, so its check byte has
    // to become 5. Without this step the failure expected below could come from the base block
    // instead of the extension.
    fixSum(0);
    // Puts a 5 into the extension, whose check byte is still 0, so its sum is 5 and not 0. The
    // call of fixSum(128) further down makes that byte 251 and the block valid again.
    block[200] = 5;
    EXPECT_FALSE(ok()) << "an extension whose sum is wrong";
    fixSum(128);
    EXPECT_TRUE(ok());
    block[1] = 0;
    EXPECT_FALSE(ok()) << "a broken header";
}

TEST(PlaySettingsFile, SitsBesideTheProgramWithOneSlashBeforeItsName)
{
    // The root folder and a folder given with its slash already end in one. Simply joining folder,
    // slash and name would give two slashes for both.
    const struct
    {
        const char *folder, *path;
    } rows[] = {{"/opt/lumeo", "/opt/lumeo/playsettings.ini"}, {"/", "/playsettings.ini"},
                {"/opt/lumeo/", "/opt/lumeo/playsettings.ini"}};
    for (const auto &row : rows)
        EXPECT_EQ(Tooldesk::PlaySettingsFile::pathIn(QString::fromLatin1(row.folder)), QString::fromLatin1(row.path));
    EXPECT_EQ(Tooldesk::PlaySettingsFile::defaultPath(), QCoreApplication::applicationDirPath() + "/playsettings.ini");
}

TEST(PlaySettingsFile, OneGroupPerDeviceNameOtherGroupsKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("playsettings.ini");
    // The path is held for the whole process and not for one object, so the last line of the test
    // sets it back for the tests that follow.
    Tooldesk::PlaySettingsFile::setPathForTests(path);
    {
        // In a scope of its own because QSettings writes to the file at the latest when it is
        // destroyed. The foreign group is then on disk before the first store, which has to keep
        // it.
        QSettings other(path, QSettings::IniFormat);
        other.setValue("Other/enable", true);
    }
    StateModel::TimeTableOfScenes table;
    table.setIsEnableTimeTable(true);
    StateModel::PlayTimeOfScenes a, b;
    a.setSceneNo(3);
    a.setPlayTime(QDateTime(QDate(2026, 1, 2), QTime(8, 30)));
    b.setSceneNo(7);
    b.setPlayTime(QDateTime(QDate(2026, 1, 2), QTime(9, 0)));
    table.setListPlayTimeOfScenes({a, b});
    ASSERT_TRUE(Tooldesk::PlaySettingsFile::store("Hall", table));
    ASSERT_TRUE(Tooldesk::PlaySettingsFile::store("Stage/Left", table)) << "a slash is kept inside one group";
    EXPECT_FALSE(Tooldesk::PlaySettingsFile::store("", table)) << "an empty name would clear every device";

    QSettings read(path, QSettings::IniFormat);
    EXPECT_TRUE(read.value("Other/enable").toBool());
    EXPECT_TRUE(read.value("Hall/enable").toBool());
    // The layout is that of a QSettings array: the count stands under size and the entries are
    // numbered from 1, so scene 3 is under 1 and scene 7 under 2.
    EXPECT_EQ(read.value("Hall/size").toInt(), 2);
    EXPECT_EQ(read.value("Hall/1/presetNo").toInt(), 3);
    EXPECT_EQ(read.value("Hall/2/presetNo").toInt(), 7);
    // The key is spelled persetTime in the file. Code that reads the schedule has to use the same
    // spelling, or it finds no time.
    EXPECT_EQ(read.value("Hall/2/persetTime").toDateTime(), QDateTime(QDate(2026, 1, 2), QTime(9, 0)));
    // QSettings takes a slash as the border between groups, so a name that holds one is stored
    // with %2F in its place. The next check proves that no group Stage came about, in which the
    // devices of one prefix would be mixed.
    EXPECT_EQ(read.value("Stage%2FLeft/size").toInt(), 2);
    EXPECT_FALSE(read.childGroups().contains("Stage"));
    // Any other character stays in the group's name as it is.
    const QString plain = QStringLiteral("B\u00fchne #1+A:B");
    ASSERT_TRUE(Tooldesk::PlaySettingsFile::store(plain, table));
    QSettings plainRead(path, QSettings::IniFormat);
    EXPECT_TRUE(plainRead.value(plain + "/enable").toBool());
    EXPECT_EQ(plainRead.value(plain + "/2/presetNo").toInt(), 7);
    // Reads the file as plain bytes, because going through QSettings would prove only that it
    // understands itself. This fixes the form on disk: the group in brackets, a backslash between
    // the entry's number and its key, and the time as @DateTime.
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray text = raw.readAll();
    EXPECT_TRUE(text.contains("[Hall]\n1\\persetTime=@DateTime(")) << text.constData();

    // A second store replaces the group whole.
    table.setListPlayTimeOfScenes({b});
    ASSERT_TRUE(Tooldesk::PlaySettingsFile::store("Hall", table));
    QSettings again(path, QSettings::IniFormat);
    EXPECT_EQ(again.value("Hall/size").toInt(), 1);
    EXPECT_FALSE(again.contains("Hall/2/presetNo"));
    Tooldesk::PlaySettingsFile::setPathForTests(QString());
}

// What the settings page stores is what the main window's timed playback plays, also for
// a device whose name holds a group separator.
TEST(PlaySettingsFile, TheMainWindowPlaysTheTableThePageStored)
{
    StateModelTest::resetModels();
    QTemporaryDir dir;
    const QString path = dir.filePath("playsettings.ini");
    // The page and the main window each hold their own path, so both have to be pointed at the
    // same file. The fixed clock makes the waiting time below exact, whatever the hour of the test
    // run.
    Tooldesk::PlaySettingsFile::setPathForTests(path);
    LumeoCore::Internal::MainWindow::setPlaySettingsPath(path);
    LumeoCore::Internal::MainWindow::setPlaybackClock([] { return QTime(12, 0); });
    StateModel::DeviceBaseInfo d = StateModelTest::device(0x6202, "COM1");
    // The main window looks the schedule up by the name of the selected device, so this name has
    // to match the one given to store below.
    d.setDeviceName("Stage/Left");
    d.setIsOnlineState(true);
    StateModel::DeviceBookModel::getInstance()->addDevice(d);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, StateModel::DeviceControlData());
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(d));

    StateModel::TimeTableOfScenes table;
    table.setIsEnableTimeTable(true);
    StateModel::PlayTimeOfScenes evening;
    evening.setSceneNo(7);
    // The clock supplies a time of day without a date, so of this date and time it is the 20:00
    // that sets the wait.
    evening.setPlayTime(QDateTime(QDate(2026, 1, 2), QTime(20, 0)));
    table.setListPlayTimeOfScenes({evening});
    ASSERT_TRUE(Tooldesk::PlaySettingsFile::store("Stage/Left", table));

    {
        // The window lives in its own scope, so it and its timer are gone before the clock and the
        // paths are set back below.
        LumeoCore::Internal::MainWindow window(nullptr, nullptr);
        window.checkPlayScene();
        ASSERT_NE(window.playSceneTimer(), nullptr);
        EXPECT_TRUE(window.playSceneTimer()->isActive());
        EXPECT_EQ(window.playSceneNo(), 7);
        // From 12:00 on the fixed clock to 20:00 in the table are eight hours, 28,800,000
        // milliseconds.
        EXPECT_EQ(window.playSceneTimer()->interval(), 8 * 3600000LL);
    }
    LumeoCore::Internal::MainWindow::setPlaybackClock({});
    LumeoCore::Internal::MainWindow::setPlaySettingsPath(QString());
    Tooldesk::PlaySettingsFile::setPathForTests(QString());
}

TEST(HdrSettings, TheMaxCllIsThatOfTheInputTheOpenHdmi20WindowShows)
{
    StateModelTest::resetModels();
    StateModel::DeviceBaseInfo dev = StateModelTest::device(0x620C, "COMH", 1, 2.4);
    StateModel::DeviceControlData data;
    QList<StateModel::InputPropertyData> inputs;
    // Three inputs of one type with three different values, so the number that comes back tells
    // which input was read.
    for (const auto &entry : {qMakePair(1, 500), qMakePair(2, 800), qMakePair(3, 900)}) {
        StateModel::InputInfo info;
        info.setInputSourceType(EInputSourceType(9));
        info.setInputSourceNo(entry.first);
        info.setMAXCLLValueTrue(entry.second);
        StateModel::InputPropertyData input;
        input.setInputInfo(info);
        inputs << input;
    }
    data.setInputResolution(inputs);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, data);
    EXPECT_EQ(Tooldesk::TooldeskSetWidget::hdrInputMaxCll(dev), 0) << "no scene";

    // The scene has to exist before its edit preset can be fetched. The check just above relies on
    // the opposite: without a scene there is no window to go by, and the answer is 0.
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(dev, 1);
    StateModel::DeviceScenesData *scene = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
        CommonType::DEVICEMODEL_NORMAL, dev, PRESET_EDIT_PVW);
    ASSERT_NE(scene, nullptr);
    // Each wrong rule would give its own number: taking the first window whether open or not gives
    // input 1 and 500, taking the last input gives 900. Only the open window on input 2 gives 800.
    // Window and input are matched by type and number, so both carry type 9.
    StateModel::StitchingWindow closed, open;
    closed.setInputSourceType(EInputSourceType(9));
    closed.setInputSourceNo(1);
    closed.setSwitch(false);
    open.setInputSourceType(EInputSourceType(9));
    open.setInputSourceNo(2);
    open.setSwitch(true);
    scene->setWindowsList({closed, open});
    EXPECT_EQ(Tooldesk::TooldeskSetWidget::hdrInputMaxCll(dev), 800) << "not the last HDMI 2.0 input's 900";
}

TEST(OutputChangeKind, SizesDecideNotPositionsAndTheModelWins)
{
    // Builds one output arrangement from a resolution, a rate, the sizes of its outputs and a
    // model number, which is 0 unless a row asks for another.
    auto mosaic = [](int w, int h, int rate, QList<QSize> sizes, int model = 0) {
        StateModel::OutputMosaicInfo m;
        StateModel::OutputPropertyData r;
        r.setResWActive(w);
        r.setResHActive(h);
        r.setFramerate(rate);
        m.setOutputResolution(r);
        QList<StateModel::OutputInfo> outs;
        int x = 0;
        for (const QSize &s : sizes) {
            StateModel::OutputInfo o;
            o.setSize(s);
            o.setLocation(QPoint(x += 7, 0));
            outs << o;
        }
        m.setOutputInfoList(outs);
        m.setOutputModel(em_OutputModel(model));
        return m;
    };
    const auto hd = mosaic(1920, 1080, 6000, {{1920, 1080}});
    // The kinds expected: -1 for no change, 0 for the resolution or rate, 1 for the sizes of the
    // outputs, 2 for both together and 3 for the model. In the rectangles row the whole stays 1920
    // × 1080 and is merely split into two halves of 960, so the resolution does not count as
    // changed.
    const struct
    {
        const char *what;
        StateModel::OutputMosaicInfo next;
        int kind;
    } rows[] = {
        {"same (positions moved)", mosaic(1920, 1080, 6000, {{1920, 1080}}), -1},
        {"rate", mosaic(1920, 1080, 5000, {{1920, 1080}}), 0},
        {"rectangles", mosaic(1920, 1080, 6000, {{960, 1080}, {960, 1080}}), 1},
        {"both", mosaic(3840, 2160, 6000, {{3840, 2160}, {10, 10}}), 2},
        {"model", mosaic(1920, 1080, 6000, {{1920, 1080}}, 1), 3},
    };
    for (const auto &row : rows)
        EXPECT_EQ(Tooldesk::TooldeskSetWidget::outputChangeKind(hd, row.next, 0), row.kind) << row.what;
    EXPECT_TRUE(Tooldesk::TooldeskSetWidget::isSameData({}, {}));
}

TEST(BoundedWait, EndsAtItsBoundAndRefusesToNest)
{
    // Starts as true, so the false expected below can come only from the inner call. The timer
    // fires once events are handled, which happens inside the outer wait. The inner condition
    // holds at once, and yet the call has to return false, because a wait is already running.
    bool nested = true;
    QTimer::singleShot(0, [&] { nested = Tooldesk::boundedWait([] { return true; }, 1000); });
    QElapsedTimer clock;
    clock.start();
    // The condition is never met, so the wait has to use up its whole 100 milliseconds and then
    // report failure.
    EXPECT_FALSE(Tooldesk::boundedWait([] { return false; }, 100));
    EXPECT_GE(clock.elapsed(), 100);
    EXPECT_FALSE(nested) << "a wait started inside a wait returns at once";
    // Once the outer wait has ended, a new one is accepted again: the refusal must not outlast the
    // wait that caused it.
    EXPECT_TRUE(Tooldesk::boundedWait([] { return true; }, 1000));
    EXPECT_FALSE(Tooldesk::isWaiting());
}

TEST(ResultWaiter, AResultReportedInsideTheSendIsNotMissedAndARefusedSendLeavesNothing)
{
    StateModel::DeviceBaseInfo first = StateModelTest::device(0x620C, "COMA", 1, 2.4);
    StateModel::DeviceBaseInfo second = StateModelTest::device(0x620C, "COMB", 2, 2.4);
    // Numbered as the device tree numbers the model's devices.
    first.setDevIndex(1);
    second.setDevIndex(2);
    // One batch: the controller's flag and each device's entry.
    auto report = [&](int dataType, bool flag, bool firstOk, bool secondOk) {
        // The flag and the entries are set apart from each other, so a row can let them disagree:
        // a raised flag with one refused device, or a lowered flag with every device content.
        // Either one has to make the outcome a failure.
        QList<StateModel::st_ResultData> batch;
        for (const auto &entry : {qMakePair(first, firstOk), qMakePair(second, secondOk)}) {
            StateModel::st_ResultData r;
            r.dataType = dataType;
            r.success = entry.second;
            r.operationType = 1;
            r.device = entry.first;
            batch << r;
        }
        StateModel::ResultModel::getInstance()->on_notifyResult(flag, batch);
    };
    StateModel::ResultModel::getInstance()->setIsNotifyResult(true);
    QObject owner;
    // Matches the data type 50 and the operation type 1 that report puts into each entry. A batch
    // of type 20 therefore passes the waiter by.
    const auto match = Tooldesk::ResultWaiter::byDataType(50, 1);
    // Sent is what the send returns, calls how often the end is reported. A batch of another type
    // leaves the waiter to its bound, which ends it once, as failed and with no device named. A
    // refused send must not report an end at all, even though a matching result went by during it.
    const struct
    {
        const char *what;
        std::function<bool()> send;
        bool sent;
        int calls;
        bool ok;
        QString failed;
    } rows[] = {
        // A controller with nothing to send answers before write returns.
        {"answered inside", [&] { report(50, true, true, true); return true; }, true, 1, true, ""},
        {"failure inside", [&] { report(50, false, false, false); return true; }, true, 1, false, "COMA-2, COMB-3"},
        // Not the first device's answer alone: the whole batch decides.
        {"the second device refused", [&] { report(50, true, true, false); return true; }, true, 1, false, "COMB-3"},
        {"the controller's flag down", [&] { report(50, false, true, true); return true; }, true, 1, false, ""},
        {"another type inside, then the bound", [&] { report(20, true, true, true); return true; }, true, 1, false, ""},
        {"refused, though a result went by", [&] { report(50, true, true, true); return false; }, false, 0, false, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        int calls = 0;
        bool ok = false, accepted = false;
        QString failed;
        // The send reports its result before it returns. The waiter therefore has to listen before
        // it sends: if it started afterwards, it would miss the result and the first row would end
        // at the 50 millisecond bound as failed.
        const bool sent = Tooldesk::ResultWaiter::around(
            &owner, row.send, match,
            [&](const Tooldesk::WaitOutcome &outcome) {
                ++calls;
                ok = outcome.ok;
                failed = outcome.verdict.failedNames();
            },
            [&] { accepted = true; }, 50);
        EXPECT_EQ(sent, row.sent);
        EXPECT_EQ(accepted, row.sent) << "the progress only for an accepted send";
        // The callbacks hold references to the variables of this row, so the waiter has to be
        // finished before the loop moves on. Most rows are done at once; the one with the other
        // type needs its 50 milliseconds.
        ASSERT_TRUE(LumeoTest::waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 2000));
        report(50, true, true, true); // later results reach nobody
        EXPECT_EQ(calls, row.calls);
        EXPECT_EQ(ok, row.ok);
        EXPECT_EQ(failed, row.failed);
    }
}

TEST(SyncSources, CandidatesByCapabilityAndTheSignalsOfEveryDevice)
{
    // USB is marked as able to synchronise, just like HDMI, and is still expected to be left out.
    // The capability alone does not make a candidate; the kind of source counts too.
    StateModelTest::resetModels({StateModelTest::Capability{
        QStringLiteral("2.4"), 0x620C, QStringLiteral("WF900"), 2,
        {{QStringLiteral("HDMIInput"), {{"InputType", "1"}, {"IsSupportSourceSynchronization", "true"}}},
         {QStringLiteral("DVIInput"), {{"InputType", "0"}, {"IsSupportSourceSynchronization", "false"}}},
         {QStringLiteral("USBInput"), {{"InputType", "10"}, {"IsSupportSourceSynchronization", "true"}}}}}});
    auto input = [](EInputSourceType type, int number, int timing) {
        StateModel::InputInfo info;
        info.setInputSourceType(type);
        info.setInputSourceNo(number);
        info.setTimingState(ESourceTimingState(timing));
        StateModel::InputPropertyData data;
        data.setInputInfo(info);
        return data;
    };
    StateModel::DeviceBaseInfo a = StateModelTest::device(0x620C, "COMA", 1, 2.4);
    StateModel::DeviceBaseInfo b = StateModelTest::device(0x620C, "COMB", 2, 2.4);
    StateModel::DeviceControlData da, db;
    // HDMI 2 has no signal here and still has to be a candidate: whether a signal is there is
    // answered separately, by the list below. On the second device the two HDMI inputs are the
    // other way round.
    da.setInputResolution({input(INPUT_HDMI, 1, 1), input(INPUT_DVI, 1, 1), input(INPUT_USB, 1, 1), input(INPUT_HDMI, 2, 0)});
    db.setInputResolution({input(INPUT_HDMI, 1, 0), input(INPUT_HDMI, 2, 1)});
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(a, da);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(b, db);

    const auto candidates = Tooldesk::TooldeskSetWidget::syncCandidates(a, a, false);
    ASSERT_EQ(candidates.size(), 2) << "no DVI (not allowed), no USB drive";
    EXPECT_EQ(candidates[0].getInputSourceNo(), 1);
    EXPECT_EQ(candidates[1].getInputSourceNo(), 2);
    // Filled by the call, one entry for each HDMI candidate in their order. The second call has to
    // start the list afresh, or it would hold four entries instead of two.
    QList<int> signal;
    Tooldesk::TooldeskSetWidget::getDevSignalListIsHaveSignal({a}, signal);
    EXPECT_EQ(signal, (QList<int>{1, 0}));
    // HDMI 1 has a signal on the first device only and HDMI 2 on the second only, so asking about
    // both devices leaves neither.
    Tooldesk::TooldeskSetWidget::getDevSignalListIsHaveSignal({a, b}, signal);
    EXPECT_EQ(signal, (QList<int>{0, 0})) << "a signal counts only where every device has it";
}

// A package is older than the running firmware by its version's parts, numbers as numbers.
TEST(TooldeskUpgrade, APackageIsOlderOnlyWhenItsVersionOrdersBelowTheDevices)
{
    const struct
    {
        const char *package, *device;
        bool older;
    } cases[] = {
        {"V1.2", "V1.3.20.2", true},
        {"V1.3.19.9", "V1.3.20.2", true},
        {"V1.3.100.0", "V1.3.20.2", false}, // text order would call it older
        {"V1.10", "V1.9", false},
        {"V1.3.20.2", "V1.3.20.2", false},
        {"V1.3", "V1.3.0.0", false},
        {"v1.3.0.0", "V1.3.0.1", true},
        {"V2.1.A3", "V2.1.B3", true},
        {"V2.1.3", "V2.1.B3", false}, // no order between the two schemes
        {"", "V1.3.20.2", false},
        {"V1.2", "", false},
        {"draft", "V1.0", false},
    };
    // The package comes first and the device second; swapped, the answer would turn round. A false
    // covers three situations: equal, newer, and not comparable, as with draft, so it does not
    // prove that the package is newer.
    for (const auto &c : cases)
        EXPECT_EQ(Tooldesk::TooldeskSystemWidget::isOlderVersion(QString::fromUtf8(c.package), QString::fromUtf8(c.device)),
                  c.older)
            << c.package << " against " << c.device;
}
