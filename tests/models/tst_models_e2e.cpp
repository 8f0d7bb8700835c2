// Every shipped model through the real relay client and server to an emulated device
// that answers like the model's capability file: the first sync succeeds and the
// window says so, the Input and Output dialogs list what the file offers, the OSD page
// shows the add buttons of the picture lists the file has, and a source dragged onto
// the canvas opens a window that reaches the device. The models are grouped by family
// and protocol: one server per group, one emulated device per model; a new capability
// file is one more row of its group.
#include "backend.h"
#include "devcontroltestsupport.h"
#include "../tooldesk/tooldeskfixture.h"
#include <scriptedhttpserver.h>
#include <modalanswer.h>

#include <capabilityfile.h>
#include <modelprofile.h>

#include <customtoolbutton.h>
#include <inputresolutionframe.h>
#include <inputsetzw38.h>
#include <outputresolutionframe.h>
#include <tooldeskinputwiget.h>
#include <tooldeskosdwidget.h>
#include <tooldeskoutputwidget.h>
#include <tooldeskplugin.h>
#include <tooldesksetwidget.h>
#include <tooldesksystemwidget.h>
#include <httpclientproxy.h>
#include <tooldeskwait.h>
#include <tooldeskwidgetmanager.h>

#include <comboboxex.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicecontrolproxy.h>
#include <dispatch/maincontroller.h>
#include <graphicsscene.h>
#include <mainwindow.h>
#include <iconfigure.h>
#include <ilumeomode.h>
#include <pluginmanager.h>
#include <containerwidget.h>
#include <presetdialog.h>
#include <programplugin.h>
#include <stagedeskwidget.h>
#include <scenesdatamodel.h>
#include <windowitem.h>
#include <windowitemmanager.h>

#include <QApplication>
#include <QDrag>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QHostAddress>
#include <QFile>
#include <QTemporaryDir>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <map>

using namespace e2e;
using devemu::CapabilityFile;
using devemu::EmulatedDevice;
using devemu::ModelProfile;
using devemu::RegisterSpace;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int kDiscoveryMs = 60000;
constexpr int kSyncMs = 120000;
constexpr quint32 kWindowTable = 0x13020000;
const std::string kDevices = LUMEO_DEVICES_DIR;

// The models of one family at one protocol version.
struct Group {
    std::string family;
    double version = 0;
    std::vector<ModelProfile> models;
};

void PrintTo(const Group &g, std::ostream *os)
{
    *os << g.family << " V" << std::fixed << std::setprecision(1) << g.version;
}

std::vector<Group> groups()
{
    std::map<std::pair<std::string, long>, Group> byKey;
    for (ModelProfile &m : devemu::modelProfiles(kDevices)) {
        Group &g = byKey[{m.family, std::lround(m.version * 10)}];
        g.family = m.family;
        g.version = m.version;
        g.models.push_back(std::move(m));
    }
    std::vector<Group> out;
    for (auto &entry : byKey)
        out.push_back(std::move(entry.second));
    return out;
}

std::vector<std::string> split(const std::string &text, char c)
{
    std::vector<std::string> out;
    std::string part;
    for (char ch : text + c) {
        if (ch == c) {
            if (!part.empty())
                out.push_back(part);
            part.clear();
        } else {
            part += ch;
        }
    }
    return out;
}

// The resolutions a list text offers ("1920*1080@60/50|..."), without duplicates.
QStringList resolutionsOf(const std::string &list)
{
    QStringList keys;
    for (const std::string &entry : split(list, '|')) {
        const std::vector<std::string> parts = split(entry, '@');
        if (parts.size() == 2 && !keys.contains(QString::fromStdString(parts[0])))
            keys << QString::fromStdString(parts[0]);
    }
    return keys;
}

QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; box && i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// A source of the signal tree as the operator drags it onto the canvas.
class SignalSource : public QLabel
{
public:
    explicit SignalSource(const QString &name)
        : QLabel(name)
    {}

protected:
    void mousePressEvent(QMouseEvent *event) override { m_press = event->pos(); }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!(event->buttons() & Qt::LeftButton) || (event->pos() - m_press).manhattanLength() < 10)
            return;
        auto *drag = new QDrag(this);
        auto *mime = new QMimeData;
        mime->setData(QStringLiteral("application/x-lumeo-signal"), text().toUtf8());
        drag->setMimeData(mime);
        drag->exec(Qt::MoveAction | Qt::CopyAction);
    }

private:
    QPoint m_press;
};

// The modes of the other plug-ins, which the centre finds in the pool; they only listen.
template<typename Base>
class QuietMode : public Base
{
public:
    void notifyMessage(PluginMsgBase *) override {}
};

class ModelsEndToEnd : public ::testing::TestWithParam<Group>
{
protected:
    void SetUp() override
    {
        E2E_REQUIRE_ISOLATION();
        ASSERT_TRUE(bundle.isValid());
        const Group &group = GetParam();
        QStringList keys;
        for (std::size_t i = 0; i < group.models.size(); ++i) {
            devemu::DeviceConfig config;
            config.identity = identity(int(i));
            config.model = std::make_shared<const ModelProfile>(group.models[i]);
            config.nakAbsentDevices = true;
            auto chain = std::make_unique<EmulatedDevice>(config);
            ASSERT_TRUE(chain->startPty(bundle.serialFolder().toStdString(), serialName(int(i))));
            keys << deviceKey(chain->config().identity);
            chains.push_back(std::move(chain));
        }
        ASSERT_EQ(startServerAndClient(bundle, keys, kDiscoveryMs, server, client), "");
        DevControl::setServerProxy(client->get());
        SYSTEM_CONTROL::MainController::getInstance();
        ASSERT_TRUE(StateModel::DeviceBookModel::getInstance()->loadXmlConfig(QString::fromStdString(kDevices)));
        for (std::size_t i = 0; i < group.models.size(); ++i) {
            DeviceBaseInfo d = DevControlTest::makeDevice(keys.at(int(i)), 0, group.models[i].facts.modelId,
                                                          group.models[i].version);
            d.setDeviceName(QString::fromStdString(group.models[i].name));
            d.setIsOnlineState(true);
            devices.append(d);
        }

        window = std::make_unique<LumeoCore::Internal::MainWindow>(nullptr, nullptr);
        manager = std::make_unique<Bx::ExtensionSystem::PluginManager>();
        manager->addAutoReleasedObject(new TooldeskTest::StageMode);
        manager->addAutoReleasedObject(new QuietMode<LumeoCore::ILumeoMode>);
        manager->addAutoReleasedObject(new QuietMode<LumeoCore::IDeviceTreeMode>);
        plugin = std::make_unique<Tooldesk::TooldeskPlugin>();
        QString error;
        ASSERT_TRUE(plugin->initialize({}, &error)) << error.toStdString();
        plugin->extensionsInitialized();
        strip = plugin->widgetManager();
        Tooldesk::TooldeskWaits::inputWaitMs = 200;
    }
    void TearDown() override
    {
        LumeoTest::waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 20000);
        // A write's follow-up requests may still be on their way (slow under the
        // sanitizers): the relay client stays until the devices have heard nothing new for
        // a while, so no completion reaches a controller through a freed client.
        const auto requests = [this] {
            std::uint64_t n = 0;
            for (const auto &chain : chains)
                n += chain->requestCount();
            return n;
        };
        std::uint64_t last = requests();
        for (int quiet = 0, round = 0; quiet < 3 && round < 100; ++round) {
            QTest::qWait(100);
            const std::uint64_t now = requests();
            quiet = now == last ? quiet + 1 : 0;
            last = now;
        }
        plugin.reset();
        manager.reset();
        window.reset();
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
        for (const DeviceBaseInfo &d : qAsConst(devices))
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(d);
        client.reset();
        for (auto &chain : chains)
            chain->stop();
        bundle.stopAll();
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
    }

    // The devices as the shell holds them once found: registered, with their scenes
    // sized by their descriptions.
    void registerDevices()
    {
        for (DeviceBaseInfo &d : devices) {
            StateModel::DeviceBookModel::getInstance()->addDevice(d);
            StateModel::DeviceControlData data;
            data.setDeviceSplitMode(CommonType::DEVICEMODEL_NORMAL);
            StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, data);
            StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(
                d, qMax(1, StateModel::DeviceBookModel::getInstance()->getPresetLimit(d)));
        }
    }
    void select(int i)
    {
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(devices.at(i)));
    }

    QString statusLine() const
    {
        auto *label = window->findChild<QLabel *>(QStringLiteral("pLabelMsg"));
        return label ? label->text().trimmed() : QString();
    }

    // A tool button of the Setting page, clicked as the operator does.
    bool clickTool(Tooldesk::TooldeskSetWidget *page, const QString &name)
    {
        auto *host = page->findChild<QPushButton *>(name);
        auto *inner = host ? host->findChild<CustomToolButton *>() : nullptr;
        if (!inner || host->isHidden())
            return false;
        QTest::mouseClick(inner, Qt::LeftButton, {}, inner->rect().center());
        return true;
    }

    void checkFirstSync();
    void checkModels(int i, const ModelProfile &m);
    void checkInputDialog(const ModelProfile &m, const CapabilityFile &file);
    void checkOutputDialog(const ModelProfile &m, const CapabilityFile &file);
    void checkOsdPage(const CapabilityFile &file);
    void checkCentre(int i, const ModelProfile &m, const CapabilityFile &file);
    void checkWebService(int i, const ModelProfile &m);

    serverbundle::ServerBundle bundle;
    std::vector<std::unique_ptr<EmulatedDevice>> chains;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    QList<DeviceBaseInfo> devices;
    std::unique_ptr<LumeoCore::Internal::MainWindow> window;
    std::unique_ptr<Bx::ExtensionSystem::PluginManager> manager;
    std::unique_ptr<Tooldesk::TooldeskPlugin> plugin;
    Tooldesk::TooldeskWidgetManager *strip = nullptr;
    bool rowSynced = false; // the row's models hold its device's data
};

// The first sync, as the shell starts it for the devices found: their protocol versions
// are read, then their data; the status line tells its success.
void ModelsEndToEnd::checkFirstSync()
{
    registerDevices();
    window->delayedInitialize(); // as the shell does once its plug-ins are up

    ASSERT_TRUE(waitUntil([&] { return statusLine().startsWith(QStringLiteral("Refresh Data")); }, kSyncMs))
        << statusLine().toStdString();
    EXPECT_EQ(statusLine(), QStringLiteral("Refresh Data Successful!"));
    EXPECT_TRUE(waitUntil([&] { return window->isSyncFinished(); }, kSyncMs));
}

// The models hold the file's inputs, with the signals the device reports, and outputs.
void ModelsEndToEnd::checkModels(int i, const ModelProfile &m)
{
    const DeviceBaseInfo &d = devices.at(i);
    StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d);
    ASSERT_NE(control, nullptr);
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);
    ASSERT_EQ(inputs.size(), int(m.inputs.size()));
    QSet<QString> names;
    for (int k = 0; k < inputs.size(); ++k) {
        // Each input keeps a name of its own: an unrenamed device names none itself.
        const QString name = inputs.at(k).getInputInfo().getName();
        EXPECT_FALSE(name.isEmpty()) << k;
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
        EXPECT_EQ(int(inputs.at(k).getInputInfo().getInputSourceType()), m.inputs[std::size_t(k)].code >> 4) << k;
        EXPECT_EQ(inputs.at(k).getEDIDData().getActiveSize(),
                  QSize(m.inputs[std::size_t(k)].width, m.inputs[std::size_t(k)].height))
            << k;
    }
    StateModel::OutputMosaicInfo mosaic;
    control->getOutputMosaicInfo(mosaic);
    EXPECT_EQ(mosaic.getScreenCount(), m.facts.outputCount);
    EXPECT_EQ(mosaic.getOutputResolution().getResWActive(), m.facts.outputWidth);
    rowSynced = true;
}

void ModelsEndToEnd::checkInputDialog(const ModelProfile &m, const CapabilityFile &file)
{
    Tooldesk::TooldeskSetWidget *page = strip->setWidget();
    strip->setCurrentPage(1);
    page->updateControlsVisible();
    auto *book = StateModel::DeviceBookModel::getInstance();
    const DeviceBaseInfo d = Tooldesk::TooldeskSetWidget::selectedDevices().value(0);
    // The DVI page of the ZW38 family lists neither the DVI inputs (they make its mosaic)
    // nor SDI, CVBS and USB inputs.
    const bool dviPage = book->isDeviceZW38(d) || book->isDeviceWF32L(d) || book->isDeviceKovraKi(d);
    const QSet<long> unlisted = dviPage ? QSet<long>{0, 3, 4, 5, 10} : QSet<long>{};
    // Opening the dialog asks the operator nothing.
    LumeoTest::ModalAnswer boxes(LumeoTest::ModalAction::click(QStringLiteral("Ok")), 1000);
    ASSERT_TRUE(clickTool(page, QStringLiteral("Input"))) << "no Input button on the Setting page";
    Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
    ASSERT_NE(dialog, nullptr);
    {
        // The Source list holds the inputs whose description lets their resolution be
        // set; the Resolution list the first one's resolutions.
        int settable = 0;
        std::string firstList;
        for (const auto *input : file.inputs()) {
            const auto type = CapabilityFile::toNumber(input->attributes.at("InputType"));
            const auto refix = input->attributes.count("IsSupportResolutionRefix")
                                   ? CapabilityFile::toNumber(input->attributes.at("IsSupportResolutionRefix"))
                                   : std::nullopt;
            if (!type || *type > 15 || !refix || *refix == 0 || unlisted.contains(*type))
                continue;
            const long n = input->attributes.count("Number")
                               ? CapabilityFile::toNumber(input->attributes.at("Number")).value_or(0)
                               : 1;
            if (n > 0 && firstList.empty() && input->attributes.count("ResolutionRefresRate"))
                firstList = input->attributes.at("ResolutionRefresRate");
            settable += int(n);
        }
        const QComboBox *signalList = nullptr;
        const QComboBox *resolutionList = nullptr;
        if (dviPage) {
            InputSetZW38 *frame = dialog->dviPage();
            ASSERT_NE(frame, nullptr);
            signalList = frame->comboBox_Signal;
            resolutionList = frame->comboBox_Resolution;
        } else {
            InputResolutionFrame *frame = dialog->inputResolutionPage();
            ASSERT_NE(frame, nullptr);
            signalList = frame->comboBox_Signal;
            resolutionList = frame->comboBox_Resolution;
        }
        EXPECT_EQ(signalList->count(), settable) << itemsOf(signalList).join(' ').toStdString();
        const QStringList offered = resolutionsOf(firstList);
        const QStringList shown = itemsOf(resolutionList);
        if (settable > 0) {
            EXPECT_EQ(shown.size(), offered.size()) << shown.join(' ').toStdString();
            for (const QString &r : offered)
                EXPECT_TRUE(shown.join(' ').contains(QString(r).replace('*', 'x')) || shown.contains(r))
                    << r.toStdString() << " not in " << shown.join(' ').toStdString();
        }
    }
    (void)m;
    EXPECT_EQ(boxes.answeredCount(), 0) << boxes.texts(0).join(' ').toStdString();
    dialog->hide();
}

void ModelsEndToEnd::checkOutputDialog(const ModelProfile &m, const CapabilityFile &file)
{
    Tooldesk::TooldeskSetWidget *page = strip->setWidget();
    // The duration family has no Output button: its outputs are set elsewhere.
    const QSet<int> withoutOutputButton{0x6202, 0x6203, 0x6206, 0x6207, 0x620A};
    if (withoutOutputButton.contains(m.facts.modelId)) {
        auto *host = page->findChild<QPushButton *>(QStringLiteral("Output"));
        EXPECT_TRUE(host && host->isHidden());
        return;
    }
    ASSERT_TRUE(clickTool(page, QStringLiteral("Output"))) << "no Output button on the Setting page";
    Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
    ASSERT_NE(dialog, nullptr);
    OutputResolutionFrame *frame = dialog->resolutionPage();
    ASSERT_NE(frame, nullptr);
    const QStringList offered = resolutionsOf(file.text("OutResolutionParam", "Resolution").value_or(std::string()));
    const QStringList shown = itemsOf(frame->comboBox_resolution);
    for (const QString &r : offered)
        EXPECT_TRUE(shown.join(' ').contains(QString(r).replace('*', 'x')) || shown.contains(r))
            << r.toStdString() << " not in " << shown.join(' ').toStdString();
    // The self-defined rate shown is the one the device's output record holds.
    if (frame->comboBox_customHz->count() > 0) {
        const DeviceBaseInfo d = Tooldesk::TooldeskSetWidget::selectedDevices().value(0);
        StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d);
        ASSERT_NE(control, nullptr);
        StateModel::OutputMosaicInfo mosaic;
        control->getOutputMosaicInfo(mosaic);
        EXPECT_EQ(std::lround(frame->comboBox_customHz->currentText().toDouble() * 100),
                  mosaic.getOutputResolution().getFramerate())
            << frame->comboBox_customHz->currentText().toStdString();
    }
    dialog->hide();
}

void ModelsEndToEnd::checkOsdPage(const CapabilityFile &file)
{
    Tooldesk::ToolDeskOSDWidget *osd = strip->osdWidget();
    ASSERT_NE(osd, nullptr);
    strip->setCurrentPage(2);
    osd->updateControlsVisible();
    const std::pair<int, std::pair<const char *, const char *>> lists[] = {
        {PictureTool::OSD, {"OSDProperty", "SupportOsdList"}},
        {PictureTool::LOGO, {"LogoProperty", "SupportLogoList"}},
        {PictureTool::BKG, {"BkgProperty", "SupportbkgList"}}};
    for (const auto &list : lists) {
        const auto says = file.flag(list.second.first, list.second.second);
        if (!says)
            continue; // the group leaves it to the desktop's default
        QPushButton *add = osd->addButton(list.first);
        ASSERT_NE(add, nullptr);
        EXPECT_EQ(!add->isHidden(), *says) << list.second.first << "." << list.second.second;
    }
}

// The centre as the shell builds it for the selected device: PVW always, PGM and the
// take panel with TAKE where the device works in take mode; a source dragged onto the
// PVW canvas opens a window whose record lands in the device, where the model has windows.
void ModelsEndToEnd::checkCentre(int i, const ModelProfile &m, const CapabilityFile &file)
{
    const DeviceBaseInfo &d = devices.at(i);
    StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d);
    ASSERT_NE(control, nullptr);
    StateModel::GlobalInfo global;
    control->getGlobalInfo(global);
    EXPECT_EQ(int(global.getWorkMode()), m.workMode) << "the work mode the device reported";

    auto centrePlugin = std::make_unique<ProgramPlugin>();
    QString error;
    ASSERT_TRUE(centrePlugin->initialize({}, &error)) << error.toStdString();
    StageDeskWidget *centre = centrePlugin->stageDeskWidget();
    ASSERT_NE(centre, nullptr);
    QWidget *top = centre->window();
    top->move(100, 0);
    top->resize(1200, 700);
    top->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
    ASSERT_NE(centre->pvwContainer(), nullptr);
    ASSERT_NE(centre->pgmContainer(), nullptr);
    EXPECT_TRUE(centre->pvwContainer()->isVisible()) << "PVW";
    const bool take = m.workMode == 1;
    EXPECT_EQ(centre->pgmContainer()->isVisible(), take) << "PGM";
    // The canvases show the windows of the device's current scenes, as the first sync
    // read them: PVW always, PGM where the device works in take mode.
    const auto windowsOn = [](ContainerWidget *canvas) {
        GraphicsScene *scene = canvas->getScene();
        return scene ? int(scene->getWindowItemManger()->getItemListByType(WindowItemManager::kWindowKind).size()) : -1;
    };
    const int pvwWindows = m.inputs.empty() ? 0 : m.pvwWindows;
    EXPECT_TRUE(waitUntil([&] { return windowsOn(centre->pvwContainer()) == pvwWindows; }, 5000))
        << "PVW shows " << windowsOn(centre->pvwContainer()) << " windows, the device holds " << pvwWindows;
    if (take) {
        const int pgmWindows = m.inputs.empty() ? 0 : m.pgmWindows;
        EXPECT_GT(pgmWindows, 0) << "a model in take mode starts with a program";
        EXPECT_TRUE(waitUntil([&] { return windowsOn(centre->pgmContainer()) == pgmWindows; }, 5000))
            << "PGM shows " << windowsOn(centre->pgmContainer()) << " windows, the device holds " << pgmWindows;
    }
    // The preset page marks the presets the device holds (on 1.x models the current
    // scene is one of them).
    presetDialog *presets = centre->getPresetDialog();
    ASSERT_NE(presets, nullptr);
    const bool oneX = m.generation == devemu::ProfileGeneration::Wg41 || m.generation == devemu::ProfileGeneration::V1_1;
    const int held = m.inputs.empty() ? 0 : m.storedPresets + (oneX ? 1 : 0);
    const auto marked = [&] {
        int n = 0;
        for (int id = 0; id <= m.presetCount; ++id)
            n += presets->getPresetDataStat(id) ? 1 : 0;
        return n;
    };
    EXPECT_TRUE(waitUntil([&] { return marked() == held; }, 5000))
        << "the preset page marks " << marked() << " presets, the device holds " << held;
    if (take && file.flag("sendProperty", "IsSupportTakeControlManually").value_or(false)) {
        ASSERT_NE(centre->takeButton(), nullptr);
        EXPECT_TRUE(centre->takeButton()->isVisible()) << "TAKE";
        EXPECT_EQ(centre->takeButton()->text(), QStringLiteral("TAKE"));
    }

    top->hide();
    centrePlugin->aboutToShutdown();
    centrePlugin.reset();

    // A source dragged onto a PVW canvas opens a window whose record lands in the device,
    // where the model has windows.
    const bool windows =
        file.group("windowProperty") && file.number("windowProperty", "WindowCount").value_or(0) > 0;
    if (!windows || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);
    ASSERT_FALSE(inputs.isEmpty());
    StateModel::InputInfo signal = inputs.first().getInputInfo();
    StateModel::DeviceControlDataModel::getInstance()->setCurSelSiganl(signal);
    StateModel::DeviceControlDataModel::getInstance()->setEmSigEffectiveType(
        CommonType::em_SYSMDL_COMBINE_EFFECTIVE_TYPE(0));
    QStringList boxes;
    WindowItemManager::setInformationBox(
        [&boxes](const QString &, const QString &text, const QString &) { boxes.append(text); });
    QWidget host;
    host.move(40, 40);
    auto *layout = new QHBoxLayout(&host);
    auto *source = new SignalSource(signal.getName());
    source->setFixedSize(80, 40);
    GraphicsScene scene;
    scene.setCurMode(1);
    scene.setSceneRect(-2000, -2000, 4000, 4000);
    scene.initData();
    scene.setSceneStatus(1);
    auto *view = new QGraphicsView(&scene);
    view->setFixedSize(400, 300);
    view->centerOn(200, 150);
    layout->addWidget(source);
    layout->addWidget(view);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    WindowItemManager *items = scene.getWindowItemManger();
    const std::size_t before = items->getItemListByType(65539).size();
    const std::uint64_t requests = chains[std::size_t(i)]->requestCount();

    QWidget *canvas = view->viewport();
    const QPoint drop = canvas->rect().center();
    QTimer::singleShot(300, canvas, [canvas, drop] { QTest::mouseMove(canvas, drop - QPoint(10, 0)); });
    QTimer::singleShot(600, canvas, [canvas, drop] { QTest::mouseMove(canvas, drop); });
    QTimer::singleShot(900, canvas, [canvas, drop] { QTest::mouseRelease(canvas, Qt::LeftButton, {}, drop); });
    QTest::mousePress(source, Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent far(QEvent::MouseMove, QPointF(60, 20), QPointF(source->mapToGlobal(QPoint(60, 20))), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(source, &far);
    ASSERT_TRUE(waitUntil([&] { return items->getItemListByType(65539).size() == before + 1; }, 5000))
        << "no window opened; boxes: " << boxes.join(" | ").toStdString();
    // The device's window table holds the window.
    EXPECT_TRUE(waitUntil(
        [&] {
            return chains[std::size_t(i)]->requestCount() > requests
                   && chains[std::size_t(i)]->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 1).at(0) >= 1;
        },
        30000))
        << "the window did not reach the device";
    WindowItemManager::setInformationBox(nullptr);
    // A WG41 reads its presets again about 5 s after a window write; the next row waits.
    if (m.family == "WG41")
        waitUntil([] { return false; }, 6000);
}

// Backup and Logs of the System page fetch the device's files from its web service
// (here a scripted server giving what the model's profile says) into the chosen files.
void ModelsEndToEnd::checkWebService(int i, const ModelProfile &m)
{
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    ASSERT_NE(system, nullptr);
    QPushButton *backupButton = system->button(QStringLiteral("Backup"));
    QPushButton *logsButton = system->button(QStringLiteral("Logs"));
    if (!backupButton || !logsButton)
        return;
    LumeoTest::ScriptedHttpServer web;
    ASSERT_TRUE(web.listen());
    for (const auto &answer : devemu::webAnswers(m))
        web.setAnswer(QByteArray::fromStdString(answer.first), {200, QByteArray::fromStdString(answer.second)});
    HttpClientProxy::getinstance()->setDevicePort(web.port());
    const auto port = qScopeGuard([] { HttpClientProxy::getinstance()->setDevicePort(HttpClientProxy::DefaultPort); });
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.at(i));
    ASSERT_NE(control, nullptr);
    StateModel::NetParamter net;
    control->getNetParamter(net);
    net.setIP(QHostAddress(QStringLiteral("127.0.0.1")));
    control->setNetParamter(net);
    QSignalSpy reports(system, &Tooldesk::TooldeskSystemWidget::signal_statusReported);
    QTemporaryDir out;
    const auto chosen = qScopeGuard([] { Tooldesk::TooldeskSystemWidget::setChosenPathForTests(QString(), false); });

    Tooldesk::TooldeskSystemWidget::setChosenPathForTests(out.filePath("device.bak"));
    QTest::mouseClick(backupButton, Qt::LeftButton);
    ASSERT_NE(system->backup(), nullptr);
    QTest::mouseClick(system->backup()->findChild<QPushButton *>(QStringLiteral("BxOkButton")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }, 30000));
    EXPECT_EQ(reports.last().at(0).toString(), QStringLiteral("Backup saved to ") + out.filePath("device.bak"));
    QFile backup(out.filePath("device.bak"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), QByteArray::fromStdString(m.backupFile));

    Tooldesk::TooldeskSystemWidget::setChosenPathForTests(out.filePath("device.log"));
    QTest::mouseClick(logsButton, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return reports.size() >= 2; }, 30000));
    EXPECT_EQ(reports.last().at(0).toString(), QStringLiteral("Logs saved to ") + out.filePath("device.log"));
    QFile log(out.filePath("device.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), QByteArray::fromStdString(m.logFile));
    if (system->backup())
        system->backup()->hide();
}

} // namespace

TEST_P(ModelsEndToEnd, EachModelSyncsAndItsPagesShowWhatItsFileOffers)
{
    const Group &group = GetParam();
    checkFirstSync();
    if (HasFatalFailure())
        return;
    for (std::size_t i = 0; i < group.models.size(); ++i) {
        const ModelProfile &m = group.models[i];
        SCOPED_TRACE(m.label());
        const auto file = CapabilityFile::load(kDevices + "/" + m.fileName);
        ASSERT_TRUE(file.has_value());
        select(int(i));
        rowSynced = false;
        checkModels(int(i), m);
        if (!rowSynced)
            continue;
        checkInputDialog(m, *file);
        checkOutputDialog(m, *file);
        checkOsdPage(*file);
        checkWebService(int(i), m);
        checkCentre(int(i), m, *file);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ModelsEndToEnd, ::testing::ValuesIn(groups()),
                         [](const ::testing::TestParamInfo<Group> &info) {
                             const long v = std::lround(info.param.version * 10);
                             std::string name = info.param.family + "_V" + std::to_string(v / 10) + "_" +
                                                std::to_string(v % 10);
                             for (char &c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });
