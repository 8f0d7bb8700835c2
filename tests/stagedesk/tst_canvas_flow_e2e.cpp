// The operator's road from the signal tree to the device, through the real navigation and
// centre plug-ins, the real main controller, relay client and server, to an emulated
// device, on a real X server: an input dragged onto the preview canvas opens a window
// whose record lands in the device's window table; the window is dragged by the mouse,
// and the tool bar's undo and redo buttons, which follow the stack, each write it again;
// the TAKE button writes the take and brings the preview's window onto the program canvas.
#include "backend.h"
#include "devcontroltestsupport.h"
#include "statemodelfixture.h"

#include <centertoolwidget.h>
#include <containerwidget.h>
#include <graphicsscene.h>
#include <graphicsview.h>
#include <iconfigure.h>
#include <lumeoresource.h>
#include <fancywidget.h>
#include <mainwindow.h>
#include <deviceitem.h>
#include <deviceitemmanager.h>
#include <ilumeomode.h>
#include <navigationframe.h>
#include <navigationplugin.h>
#include <navigationwidgetmanager.h>
#include <pluginmanager.h>
#include <renameframe.h>
#include <devicedrawer.h>
#include <navigationframemodel.h>
#include <programplugin.h>
#include <signaldrawer.h>
#include <theme.h>
#include <themeentry.h>
#include <stagedeskwidget.h>
#include <windowitem.h>
#include <windowitemmanager.h>

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicecontrolproxy.h>
#include <devicescenesdata.h>
#include <dispatch/maincontroller.h>
#include <globalinfo.h>
#include <orincommontransform.h>
#include <scenesdatamodel.h>
#include <stitchingwindow.h>

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace e2e;
using devemu::EmulatedDevice;
using devemu::RegisterSpace;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int kDiscoveryMs = 30000;
constexpr int kReplyMs = 60000;
constexpr quint32 kWindowTable = 0x13020000;

#define REQUIRE_X_SERVER()                                                                                   \
    do {                                                                                                     \
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {                                       \
            if (qEnvironmentVariableIsSet("CI"))                                                             \
                FAIL() << "xvfb-run is needed";                                                              \
            GTEST_SKIP() << "needs xvfb-run (an X server)";                                                  \
        }                                                                                                    \
    } while (0)

// The modes of the plug-ins this test does not load; they only listen.
template<typename Base>
class QuietMode : public Base
{
public:
    void notifyMessage(PluginMsgBase *) override {}
};

// The brightest pixel of a button's picture as the screen shows it.
int brightest(QWidget *button)
{
    const QImage image = button->grab().toImage();
    int best = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = qMax(best, qGray(image.pixel(x, y)));
    return best;
}

QString screenshotDir()
{
    const QString dir = QStringLiteral(LUMEO_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    return dir;
}

class CanvasFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        E2E_REQUIRE_ISOLATION();
        ASSERT_TRUE(bundle.isValid());
        devemu::DeviceConfig config;
        config.identity = identity(0);
        config.profile = devemu::DeviceProfile::V2_0; // a WF7L at protocol 2.0
        config.cascadeCount = 1;
        config.nakAbsentDevices = true;
        chain = std::make_unique<EmulatedDevice>(config);
        ASSERT_TRUE(chain->startPty(bundle.serialFolder().toStdString(), serialName(0)));
        key = deviceKey(chain->config().identity);
        QStringList keys{key};
        if (withSecondDevice()) {
            config.identity = identity(1);
            second = std::make_unique<EmulatedDevice>(config);
            ASSERT_TRUE(second->startPty(bundle.serialFolder().toStdString(), serialName(1)));
            secondKey = deviceKey(second->config().identity);
            keys << secondKey;
        }
        ASSERT_EQ(startServerAndClient(bundle, keys, kDiscoveryMs, server, client), "");

        DevControl::setServerProxy(client->get());
        SYSTEM_CONTROL::MainController::getInstance();
        const int model = chain->config().identity.modelId;
        StateModelTest::resetModels({StateModelTest::Capability{
            QStringLiteral("2.0"), model, QStringLiteral("WF7L"), 2,
            {{QStringLiteral("windowProperty"),
              {{"WindowCount", "8"}, {"WindowMinWidth", "64"}, {"WindowMinHeight", "64"},
               {"WindowMaxWidth", "8192"}, {"WindowMaxHeight", "8192"}, {"WindowLeftX", "-4000"},
               {"WindowRightX", "4000"}, {"WindowUpY", "-4000"}, {"WindowDownY", "4000"},
               {"AnyPositionWindow", "true"}}},
             // Take mode with the operator's TAKE button.
             {QStringLiteral("sendProperty"),
              {{"IsSupportTakeMode", "true"}, {"IsSupportTakeControlManually", "true"}}}}}});
        device = registerDevice(key, QStringLiteral("Hall"));
        if (second) {
            secondDevice = registerDevice(secondKey, QStringLiteral("Side"));
            // A group the registry holds from an earlier run.
            StateModel::DeviceDataInfo stored(device);
            stored.addDevice(secondDevice);
            stored.setCombinDevName(QStringLiteral("Stitching1"));
            StateModel::DeviceBookModel::getInstance()->addCombineDeviceData(stored);
        }

        IConfigure::setPvwPgmValue(3);
        configure = std::make_unique<IConfigure>(nullptr);
        manager = std::make_unique<Bx::ExtensionSystem::PluginManager>();
        manager->addAutoReleasedObject(new QuietMode<LumeoCore::ILumeoMode>);
        manager->addAutoReleasedObject(new QuietMode<LumeoCore::IToolMode>);
        QString error;
        centrePlugin = std::make_unique<ProgramPlugin>();
        ASSERT_TRUE(centrePlugin->initialize({}, &error)) << error.toStdString();
        treePlugin = std::make_unique<::Navigation::NavigationPlugin>();
        ASSERT_TRUE(treePlugin->initialize({}, &error)) << error.toStdString();
        centrePlugin->extensionsInitialized();
        treePlugin->extensionsInitialized();
        centre = centrePlugin->stageDeskWidget();
        tree = treePlugin->widgetManager()->getWidget();
        ASSERT_NE(centre, nullptr);
        ASSERT_NE(tree, nullptr);
    }
    void TearDown() override
    {
        // A write's follow-up requests may still be on their way: the relay client stays
        // until the device has heard nothing new for a while.
        if (chain) {
            std::uint64_t last = chain->requestCount();
            for (int quiet = 0, round = 0; quiet < 3 && round < 100; ++round) {
                QTest::qWait(100);
                const std::uint64_t now = chain->requestCount();
                quiet = now == last ? quiet + 1 : 0;
                last = now;
            }
        }
        if (centrePlugin)
            centrePlugin->aboutToShutdown();
        // The parts go back to their plug-ins, which free them.
        if (page) {
            centrePlugin->getSplitter()->setParent(nullptr);
            tree->setParent(treePlugin->widgetManager());
        }
        page.reset();
        treePlugin.reset();
        centrePlugin.reset();
        manager.reset();
        configure.reset();
        StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(device);
        if (second)
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(secondDevice);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
        client.reset();
        if (chain)
            chain->stop();
        if (second)
            second->stop();
        bundle.stopAll();
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
        StateModelTest::resetModels();
    }

    // A device of the registry as the first sync leaves it: one DVI input of 1920 x 1080.
    DeviceBaseInfo registerDevice(const QString &port, const QString &name)
    {
        const int model = chain->config().identity.modelId;
        DeviceBaseInfo device = DevControlTest::makeDevice(port, 0, model, 2.0);
        device.setIsOnlineState(true);
        device.setDeviceName(name);
        device.setLinkPortDescName(port);
        StateModel::DeviceBookModel::getInstance()->addDevice(device);
        StateModel::DeviceControlData data;
        data.setDeviceSplitMode(CommonType::DEVICEMODEL_NORMAL);
        StateModel::GlobalInfo global;
        global.setDevWorkMode(1);
        global.setIPvwPgmEditStatus(PresetEditStatusType(0));
        global.setPgmpvwStatus(3);
        data.setGlobalInfo(global);
        StateModel::InputPropertyData input;
        StateModel::InputInfo info;
        info.setInputType(3);
        info.setInputSourceNo(1);
        info.setGroupNo(1);
        info.setTimingStatus(1);
        info.setName(QStringLiteral("DVI1"));
        input.setInputInfo(info);
        StateModel::EDIDData edid;
        edid.setActiveWidth(1920);
        edid.setActiveHeight(1080);
        edid.setframerateCount(6000);
        input.setEDIDData(edid);
        data.setInputResolution({input});
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, data);
        StateModel::DeviceControlDataModel::getInstance()->setEmSigEffectiveType(
            CommonType::em_SYSMDL_COMBINE_EFFECTIVE_TYPE(0));
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(device, 16);
        return device;
    }
    virtual bool withSecondDevice() const { return false; }

    // The main window's two parts side by side: the trees on the left, the centre's
    // splitter (canvases and property panel) beside them.
    void showWindow()
    {
        // The program's look, so the picture shows what the operator sees: its theme's
        // colours (the tool bar's pictures are drawn for its dark ground) and its sheet.
        LUMEO::Utils::Theme::initialPalette();
        if (!LUMEO::Utils::Theme::instance())
            LUMEO::Utils::Theme::setLumeoTheme(Core::ThemeEntry::startTheme({}));
        ASSERT_NE(LUMEO::Utils::Theme::instance(), nullptr) << "the program's themes are beside the test";
        QApplication::setPalette(LUMEO::Utils::Theme::instance()->palette(LUMEO::Utils::Theme::initialPalette()));
        LumeoResource::applyApplicationStyleSheet(qApp);
        page = std::make_unique<QWidget>();
        page->resize(1360, 760);
        page->move(0, 0);
        auto *layout = new QHBoxLayout(page.get());
        tree->setFixedWidth(280);
        layout->addWidget(tree);
        layout->addWidget(centrePlugin->getSplitter(), 1);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        QCoreApplication::processEvents();
    }
    // The operator presses on the selected device's input in the signal tree (which shows
    // it by name) and drags it onto the middle of the preview canvas; the window it opens,
    // once the device holds it, or null.
    WindowItem *dropInput()
    {
        QWidget *row = nullptr;
        for (QWidget *w : tree->signalDrawer()->signalDrawerFrameWidget()->findChildren<QWidget *>())
            if (!row && QLatin1String(w->metaObject()->className()) == QLatin1String("SecondItem"))
                row = w;
        EXPECT_NE(row, nullptr);
        if (!row)
            return nullptr;
        QStringList texts;
        for (QLabel *label : row->findChildren<QLabel *>())
            texts << label->text();
        EXPECT_TRUE(texts.contains(QStringLiteral("DVI1"))) << texts.join(QLatin1Char('|')).toStdString();
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(20, 10));

        QWidget *canvas = pvwCanvas();
        const QPoint drop = canvas->rect().center();
        QTest::mousePress(row, Qt::LeftButton, {}, QPoint(20, 10));
        // The drag runs its own loop from the far move on; these reach the canvas inside
        // it, however long the press's selection took.
        QTimer::singleShot(150, canvas, [canvas, drop] { QTest::mouseMove(canvas, drop - QPoint(10, 0)); });
        QTimer::singleShot(300, canvas, [canvas, drop] { QTest::mouseMove(canvas, drop); });
        QTimer::singleShot(450, canvas,
                           [canvas, drop] { QTest::mouseRelease(canvas, Qt::LeftButton, {}, drop); });
        QMouseEvent far(QEvent::MouseMove, QPointF(60, 20), QPointF(row->mapToGlobal(QPoint(60, 20))),
                        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(row, &far);

        WindowItemManager *windows = pvw()->getWindowItemManger();
        const bool one = waitUntil([&] { return windows->getItemListByType(65539).size() == 1; }, 5000);
        EXPECT_TRUE(one) << "the drop opened one window";
        if (!one)
            return nullptr;
        auto *window = dynamic_cast<WindowItem *>(windows->getItemListByType(65539).front());
        const bool held = waitUntil([&] { return tableRecord() == storedRecord(); }, kReplyMs);
        EXPECT_TRUE(held) << "the device holds the window";
        EXPECT_NE(tableRecord(), QByteArray(48, '\0'));
        return held ? window : nullptr;
    }
    // The device tree's header row (a device or a group) that shows `name`, or null.
    QWidget *rootRow(const QString &name) const
    {
        for (QWidget *w : tree->deviceDrawer()->deviceDrawerFrameWidget()->findChildren<QWidget *>()) {
            if (QLatin1String(w->metaObject()->className()) != QLatin1String("RootItem") || !w->isVisible())
                continue;
            for (QLabel *label : w->findChildren<QLabel *>())
                if (label->text() == name)
                    return w;
        }
        return nullptr;
    }
    GraphicsScene *pvw() const { return centre->pvwContainer()->getScene(); }
    QWidget *pvwCanvas() const { return centre->pvwContainer()->getView()->viewport(); }
    QPoint onCanvas(QPointF scenePoint) const
    {
        return centre->pvwContainer()->getView()->mapFromScene(scenePoint);
    }
    QByteArray tableRecord() const
    {
        return arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 48)).mid(16, 48);
    }
    QByteArray storedRecord()
    {
        WindowItemManager *windows = pvw()->getWindowItemManger();
        StateModel::StitchingWindow stored;
        windows->getCurDeviceSceneData(device, windows->getPresetIndex(), pvw()->getCurMode())
            ->getWindowDataInfo(stored, 0);
        QByteArray bytes;
        OrinCommonTransform::windowInfoToByteData(stored, &bytes, 0);
        return bytes.left(48);
    }
    void shoot(const QString &name)
    {
        const QImage image = page->grab().toImage();
        ASSERT_TRUE(image.save(screenshotDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    serverbundle::ServerBundle bundle;
    std::unique_ptr<EmulatedDevice> chain;
    std::unique_ptr<EmulatedDevice> second;
    QString key;
    QString secondKey;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    DeviceBaseInfo device;
    DeviceBaseInfo secondDevice;
    DevControlTest::Reports reports;
    std::unique_ptr<IConfigure> configure;
    std::unique_ptr<Bx::ExtensionSystem::PluginManager> manager;
    std::unique_ptr<ProgramPlugin> centrePlugin;
    std::unique_ptr<::Navigation::NavigationPlugin> treePlugin;
    std::unique_ptr<QWidget> page;
    StageDeskWidget *centre = nullptr;
    ::Navigation::NavigationFrame *tree = nullptr;
};

} // namespace

TEST_F(CanvasFlow, ADraggedInputOpensAWindowAndItsMoveUndoAndRedoReachTheDeviceAndTheButtons)
{
    REQUIRE_X_SERVER();
    showWindow();
    CenterToolWidget *tools = centre->toolWidget();
    ASSERT_NE(tools, nullptr);
    EXPECT_FALSE(tools->undoButton()->isEnabled());
    EXPECT_FALSE(tools->redoButton()->isEnabled());

    WindowItem *window = dropInput();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(tools->redoButton()->isEnabled());
    QWidget *canvas = pvwCanvas();

    // The operator drags the window by its body.
    const QPointF opened = window->pos();
    const QPoint grip = onCanvas(window->mapToScene(QPointF(window->getwidth() / 2, window->getheight() / 2)));
    QTest::mousePress(canvas, Qt::LeftButton, {}, grip);
    for (int step = 1; step <= 4; ++step) {
        QMouseEvent move(QEvent::MouseMove, grip + QPoint(10 * step, 5 * step), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(canvas, &move);
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, grip + QPoint(40, 20));
    const QPointF moved = window->pos();
    ASSERT_NE(moved, opened) << "the window followed the mouse";
    ASSERT_TRUE(waitUntil([&] { return tableRecord() == storedRecord(); }, kReplyMs)) << "the move is written";
    const QByteArray movedRecord = tableRecord();
    EXPECT_TRUE(tools->undoButton()->isEnabled()) << "the move can be undone";
    EXPECT_FALSE(tools->redoButton()->isEnabled());
    // On the bar's dark ground an enabled picture stands out and a disabled one recedes.
    EXPECT_GT(brightest(tools->undoButton()), brightest(tools->redoButton()) + 40);
    shoot(QStringLiteral("moved"));

    // Undo: the window goes back and the device with it; redo is offered.
    QTest::mouseClick(tools->undoButton(), Qt::LeftButton);
    EXPECT_EQ(window->pos(), opened);
    ASSERT_TRUE(waitUntil([&] { return tableRecord() == storedRecord(); }, kReplyMs));
    EXPECT_NE(tableRecord(), movedRecord);
    EXPECT_TRUE(tools->redoButton()->isEnabled());
    shoot(QStringLiteral("undone"));

    // Redo: moved again, on the canvas and on the device.
    QTest::mouseClick(tools->redoButton(), Qt::LeftButton);
    EXPECT_EQ(window->pos(), moved);
    ASSERT_TRUE(waitUntil([&] { return tableRecord() == movedRecord; }, kReplyMs));
    EXPECT_FALSE(tools->redoButton()->isEnabled());
    EXPECT_TRUE(tools->undoButton()->isEnabled());
    shoot(QStringLiteral("redone"));
    for (int i = 0; i < reports.count(); ++i)
        EXPECT_TRUE(reports.success(i)) << "every write succeeded: " << i;
}

TEST_F(CanvasFlow, TakeWritesTheTakeAndThePgmCanvasShowsThePreviewsWindows)
{
    REQUIRE_X_SERVER();
    constexpr quint32 kTakeRegister = 0x1300002D;
    const RegisterSpace space{0, 0, 0, 0};
    // A value no take writes, so the take's own byte shows.
    chain->writeMemory(space, kTakeRegister, devemu::Bytes{0xEE});
    showWindow();
    WindowItem *window = dropInput();
    ASSERT_NE(window, nullptr);
    GraphicsScene *pgm = centre->pgmContainer()->getScene();
    ASSERT_NE(pgm, nullptr);
    EXPECT_TRUE(pgm->getWindowItemManger()->getItemListByType(65539).empty()) << "nothing on PGM before the take";

    QToolButton *take = centre->takeButton();
    ASSERT_NE(take, nullptr);
    ASSERT_TRUE(take->isVisible());
    EXPECT_EQ(take->text(), QStringLiteral("TAKE"));
    QTest::mouseClick(take, Qt::LeftButton);

    ASSERT_TRUE(waitUntil([&] { return arrayOf(chain->readMemory(space, kTakeRegister, 1)) == QByteArray(1, '\0'); },
                          kReplyMs))
        << "the take is written";
    ASSERT_TRUE(waitUntil([&] { return pgm->getWindowItemManger()->getItemListByType(65539).size() == 1; }, 5000))
        << "the PGM canvas shows the window";
    auto *shown = dynamic_cast<WindowItem *>(pgm->getWindowItemManger()->getItemListByType(65539).front());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(QSizeF(shown->getwidth(), shown->getheight()), QSizeF(window->getwidth(), window->getheight()));
    // PGM is drawn from the scene record, which holds whole pixels.
    EXPECT_EQ(shown->pos().toPoint(), window->pos().toPoint());
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(pvw()->getWindowItemManger()->getItemListByType(65539).size(), 1) << "PVW keeps its window";
    // The controls locked for the transition come back once it has run.
    EXPECT_TRUE(waitUntil([&] { return take->isEnabled(); }, 10000))
        << "the take's lock is released";
    shoot(QStringLiteral("taken"));
    for (int i = 0; i < reports.count(); ++i)
        EXPECT_TRUE(reports.success(i)) << "every write succeeded: " << i;
}

// Two devices of a group the registry held at the start.
class GroupFlow : public CanvasFlow
{
protected:
    bool withSecondDevice() const override { return true; }
};

TEST_F(GroupFlow, ARenamedGroupReadAtStartStaysAGroupAndBothDevicesHoldTheNewName)
{
    REQUIRE_X_SERVER();
    constexpr quint32 kSpliceName = 0x13000053;
    const RegisterSpace space{0, 0, 0, 0};
    showWindow();
    QTest::mouseClick(tree->deviceButton(), Qt::LeftButton);
    QWidget *group = rootRow(QStringLiteral("Stitching1"));
    ASSERT_NE(group, nullptr) << "the tree shows the group read at start";
    ASSERT_TRUE(tree->model()->isCombineRootItem(0));

    // The operator hovers the group's row, presses its edit button, types the new name
    // and confirms.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(group, &enter);
    QToolButton *edit = nullptr;
    for (QToolButton *b : group->findChildren<QToolButton *>())
        if (b->property("isEditBtn").toBool())
            edit = b;
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isVisible());
    QTest::mouseClick(edit, Qt::LeftButton);
    RenameFrame *rename = tree->deviceRenameFrame();
    ASSERT_NE(rename, nullptr);
    QLineEdit *field = rename->findChild<QLineEdit *>();
    ASSERT_NE(field, nullptr);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Stage"));
    QTest::mouseClick(rename->okButton(), Qt::LeftButton);
    QCoreApplication::processEvents();

    EXPECT_NE(rootRow(QStringLiteral("Stage")), nullptr) << "the tree shows the new name";
    EXPECT_EQ(rootRow(QStringLiteral("Stitching1")), nullptr);
    EXPECT_TRUE(tree->model()->isCombineRootItem(0)) << "still a group";
    const QList<StateModel::DeviceDataInfo *> groups = StateModel::DeviceBookModel::getInstance()->getAllCombineDevice();
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups.first()->getCombinDevName(), QStringLiteral("Stage"));
    EXPECT_EQ(groups.first()->getDeviceData().size(), 2);

    // Each member device holds the group's name behind its splice flag.
    for (EmulatedDevice *member : {chain.get(), second.get()})
        EXPECT_TRUE(waitUntil([&] {
            return arrayOf(member->readMemory(space, kSpliceName, 6)).mid(1, 5) == QByteArray("Stage");
        }, kReplyMs)) << "the name reaches " << member->config().identity.modelId;
    // The signal tree lists the group under its new name.
    QTest::mouseClick(tree->signalButton(), Qt::LeftButton);
    QStringList signalTexts;
    for (QLabel *label : tree->signalDrawer()->signalDrawerFrameWidget()->findChildren<QLabel *>())
        if (label->isVisible())
            signalTexts << label->text();
    EXPECT_TRUE(signalTexts.contains(QStringLiteral("Stage"))) << signalTexts.join(QLatin1Char('|')).toStdString();
    shoot(QStringLiteral("group-renamed"));
    for (int i = 0; i < reports.count(); ++i)
        EXPECT_TRUE(reports.success(i)) << "every write succeeded: " << i;
}

// The device is pulled while the program runs: the next device-list answer no longer
// lists it, the main window's status bar says so, the canvas shows the device lost, and
// a window dragged over it goes back where the device holds it, with a word why.
TEST_F(CanvasFlow, APulledDeviceIsToldShownLostAndADragOverItIsRefused)
{
    REQUIRE_X_SERVER();
    showWindow();
    WindowItem *window = dropInput();
    ASSERT_NE(window, nullptr);
    const QByteArray held = tableRecord();
    auto mainWindow = std::make_unique<LumeoCore::Internal::MainWindow>(nullptr, nullptr);
    // The boxes the main window would show: their texts, each answered at once.
    QStringList told;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&told] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        for (QLabel *label : box->findChildren<QLabel *>())
            told << label->text();
        const QList<QAbstractButton *> buttons = box->findChildren<QAbstractButton *>();
        if (!buttons.isEmpty())
            buttons.first()->click();
    });
    answer.start(50);

    // The link drops: the emulator stops answering, and the server's next list of
    // devices, asked for as the registry does, has it no more.
    chain->stop();
    ASSERT_TRUE(waitUntil([&] {
        client->reconnectAll(5000);
        return !client->hasDevice(key);
    }, kReplyMs)) << "the server lets the device go";
    QList<DeviceBaseInfo> connected;
    StateModel::DeviceBookModel::getInstance()->checkDeviceConnectStatus(connected);
    QCoreApplication::processEvents();

    FancyWidget *bar = mainWindow->fancyWidget();
    EXPECT_EQ(bar->messageLabel()->text(), QStringLiteral("   The device is offline!"));
    EXPECT_EQ(bar->connectLabel()->text(), QStringLiteral(" ") + key);
    const auto devices = pvw()->getDeviceItemManager()->getItemListByType(65537);
    ASSERT_EQ(devices.size(), 1);
    auto *lost = dynamic_cast<Programming::IDeviceItem *>(devices.front());
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->getDeviceStatus(), 2) << "the canvas shows the device lost";
    EXPECT_TRUE(pvw()->getDeviceItemManager()->getItemListByType(65538).empty()) << "its outputs are gone";
    shoot(QStringLiteral("device-lost"));

    // The operator drags the window over the lost device.
    QWidget *canvas = pvwCanvas();
    const QPointF before = window->pos();
    const QPoint grip = onCanvas(window->mapToScene(QPointF(window->getwidth() / 2, window->getheight() / 2)));
    QTest::mousePress(canvas, Qt::LeftButton, {}, grip);
    for (int step = 1; step <= 4; ++step) {
        QMouseEvent move(QEvent::MouseMove, grip - QPoint(20 * step, 10 * step), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(canvas, &move);
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, grip - QPoint(80, 40));
    QTest::qWait(500);
    EXPECT_EQ(window->pos(), before) << "the drag is taken back";
    EXPECT_EQ(storedRecord(), held) << "the scene keeps what the device holds";
    EXPECT_TRUE(told.contains(QStringLiteral("The device is offline, can not run this operation!")))
        << told.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(tableRecord(), held) << "nothing reaches the pulled device";
    shoot(QStringLiteral("device-lost-drag"));
    answer.stop();
    mainWindow.reset();
}
