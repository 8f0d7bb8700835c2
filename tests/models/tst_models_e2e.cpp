// Every shipped model through the real relay client and server to an emulated device
// that answers like the model's capability file: the first sync succeeds and the
// window says so, the Input and Output dialogs list what the file offers, the OSD page
// shows the add buttons of the picture lists the file has, and an input dragged from the
// navigation tree onto the centre's preview canvas opens a window that reaches the
// device. The models are grouped by family and protocol: one server, one set of the
// shell's plug-ins per group, one emulated device per model, picked in the device tree;
// a new capability file is one more row of its group.
#include "backend.h"
#include "devcontroltestsupport.h"
#include "dragdrop.h"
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
#include <graphicsview.h>
#include <mainwindow.h>
#include <iconfigure.h>
#include <ilumeomode.h>
#include <pluginmanager.h>
#include <containerwidget.h>
#include <programlook.h>
#include <presetdialog.h>
#include <lumeoresource.h>
#include <theme.h>
#include <themeentry.h>
#include <devicedrawer.h>
#include <deviceitemmanager.h>
#include <navigationframe.h>
#include <navigationplugin.h>
#include <navigationwidgetmanager.h>
#include <signaldrawer.h>
#include <programplugin.h>
#include <stagedeskwidget.h>
#include <scenesdatamodel.h>
#include <windowitem.h>
#include <windowitemmanager.h>

#include <QApplication>
#include <QDir>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSplitter>
#include <QHostAddress>
#include <QFile>
#include <QTemporaryDir>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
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
// What a synced device's canvases and pages show once they are built on the GUI thread,
// which under ThreadSanitizer on a loaded machine takes far longer than its usual moment.
constexpr int kShownMs = 30000;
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

// The core's mode, which the other plug-ins find in the pool; it only listens.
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

        // The shell's plug-ins, built once for the group as a program start builds them:
        // the tool strip, the centre and the navigation tree meet in the pool.
        window = std::make_unique<LumeoCore::Internal::MainWindow>(nullptr, nullptr);
        manager = std::make_unique<Bx::ExtensionSystem::PluginManager>();
        manager->addAutoReleasedObject(new QuietMode<LumeoCore::ILumeoMode>);
        plugin = std::make_unique<Tooldesk::TooldeskPlugin>();
        QString error;
        ASSERT_TRUE(plugin->initialize({}, &error)) << error.toStdString();
        centrePlugin = std::make_unique<ProgramPlugin>();
        ASSERT_TRUE(centrePlugin->initialize({}, &error)) << error.toStdString();
        treePlugin = std::make_unique<::Navigation::NavigationPlugin>();
        ASSERT_TRUE(treePlugin->initialize({}, &error)) << error.toStdString();
        centrePlugin->extensionsInitialized();
        plugin->extensionsInitialized();
        treePlugin->extensionsInitialized();
        strip = plugin->widgetManager();
        centre = centrePlugin->stageDeskWidget();
        tree = treePlugin->widgetManager()->getWidget();
        ASSERT_NE(centre, nullptr);
        ASSERT_NE(tree, nullptr);
        Tooldesk::TooldeskWaits::inputWaitMs = 200;

        ASSERT_TRUE(LumeoTest::wearProgramLook()) << "the program's themes are beside the test";
        // The trees on the left, the centre's canvases and property panel beside them.
        page = std::make_unique<QWidget>();
        page->resize(1360, 760);
        page->move(0, 0);
        auto *layout = new QHBoxLayout(page.get());
        tree->setFixedWidth(280);
        layout->addWidget(tree);
        layout->addWidget(centrePlugin->getSplitter(), 1);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }
    void TearDown() override
    {
        LumeoTest::waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 20000);
        // A write's follow-up requests may still be on their way (slow under the
        // sanitizers): the relay client stays until the devices have heard nothing new for
        // a while, so no completion reaches a controller through a freed client.
        waitUntilQuiet();
        WindowItemManager::setInformationBox(nullptr);
        if (centrePlugin)
            centrePlugin->aboutToShutdown();
        // The parts go back to their plug-ins, which free them.
        if (page) {
            centrePlugin->getSplitter()->setParent(nullptr);
            tree->setParent(treePlugin->widgetManager());
        }
        page.reset();
        plugin.reset();
        treePlugin.reset();
        centrePlugin.reset();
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
    // The operator clicks the device's row in the device tree; true once the selection
    // has settled on it (a refresh the click starts rebuilds the tree when it ends).
    bool select(int i, const ModelProfile &m);
    bool selectedIs(int i) const
    {
        const auto members = StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData();
        return members.size() == 1 && members.firstKey() == devices.at(i);
    }
    // The device tree's row of a model: the tree names it "<model>-<n>" above its
    // identifier, which starts with the model id.
    QWidget *deviceRow(const ModelProfile &m) const
    {
        const QString name = QString::fromStdString(m.name) + QLatin1Char('-');
        const QString id = QString::number(m.facts.modelId, 16).toUpper();
        for (QWidget *w : tree->deviceDrawer()->deviceDrawerFrameWidget()->findChildren<QWidget *>()) {
            if (QLatin1String(w->metaObject()->className()) != QLatin1String("RootItem") || !w->isVisible())
                continue;
            bool named = false, identified = false;
            for (QLabel *label : w->findChildren<QLabel *>()) {
                named = named || label->text().startsWith(name);
                identified = identified || label->text().startsWith(id);
            }
            if (named && identified)
                return w;
        }
        return nullptr;
    }
    QStringList deviceRowTexts() const
    {
        QStringList texts;
        for (QLabel *label : tree->deviceDrawer()->deviceDrawerFrameWidget()->findChildren<QLabel *>())
            if (label->isVisible())
                texts << label->text();
        return texts;
    }
    // Until the devices have heard nothing new for a while; on a busy machine a refresh
    // keeps them talking for long, and a device never quiet by the deadline fails.
    void waitUntilQuiet()
    {
        const auto requests = [this] {
            std::uint64_t n = 0;
            for (const auto &chain : chains)
                n += chain->requestCount();
            return n;
        };
        std::uint64_t heard = 0;
        EXPECT_TRUE(LumeoTest::quietFor(requests, 300, 60000, &heard))
            << "awaited 300 ms in which the devices hear nothing new; in 60 s they heard " << heard << " requests";
    }
    // The operator drags the signal tree's input rows in turn onto the middle of the PVW
    // canvas until one opens a window (a layer may refuse a kind of source, and says so
    // in `boxes`); true once the canvas holds one window more.
    bool dragAnInput(const QStringList &boxes, std::string *why);
    QWidget *inputRow(int k) const
    {
        int n = 0;
        for (QWidget *w : tree->signalDrawer()->signalDrawerFrameWidget()->findChildren<QWidget *>())
            if (w->isVisible() && QLatin1String(w->metaObject()->className()) == QLatin1String("SecondItem") && n++ == k)
                return w;
        return nullptr;
    }
    void shoot(const std::string &name)
    {
        const QString dir = QStringLiteral(LUMEO_SCREENSHOT_DIR);
        QDir().mkpath(dir);
        QString file = QString::fromStdString(name);
        for (QChar &c : file)
            if (!c.isLetterOrNumber() && c != QLatin1Char('.'))
                c = QLatin1Char('_');
        EXPECT_TRUE(page->grab().save(dir + QLatin1Char('/') + file + QStringLiteral(".png")));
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
    std::unique_ptr<ProgramPlugin> centrePlugin;
    std::unique_ptr<::Navigation::NavigationPlugin> treePlugin;
    std::unique_ptr<QWidget> page;
    Tooldesk::TooldeskWidgetManager *strip = nullptr;
    StageDeskWidget *centre = nullptr;
    ::Navigation::NavigationFrame *tree = nullptr;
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
            // A DVI input picked in the signal tree opens the page on the DVI mosaic; the
            // operator goes to the first listed input with Home in the Source list.
            frame->comboBox_Signal->setFocus();
            QTest::keyClick(frame->comboBox_Signal, Qt::Key_Home);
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

bool ModelsEndToEnd::select(int i, const ModelProfile &m)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        QTest::mouseClick(tree->deviceButton(), Qt::LeftButton);
        QWidget *row = nullptr;
        if (!waitUntil([&] { return (row = deviceRow(m)) != nullptr; }, kShownMs)) {
            ADD_FAILURE() << "no device row " << m.name << " among " << deviceRowTexts().join('|').toStdString();
            return false;
        }
        // On the device's name, as the operator does.
        QPoint at(20, 10);
        for (QLabel *label : row->findChildren<QLabel *>())
            if (label->text().startsWith(QString::fromStdString(m.name) + QLatin1Char('-')))
                at = label->mapTo(row, label->rect().center());
        QTest::mouseClick(row->childAt(at) ? row->childAt(at) : row, Qt::LeftButton, {},
                          row->childAt(at) ? row->childAt(at)->mapFrom(row, at) : at);
        // The click's follow-ups (a refresh, whose end rebuilds the tree) settle first.
        waitUntilQuiet();
        QCoreApplication::processEvents();
        if (selectedIs(i))
            return true;
    }
    ADD_FAILURE() << "the selection does not stay on " << m.name;
    return false;
}

bool ModelsEndToEnd::dragAnInput(const QStringList &boxes, std::string *why)
{
    WindowItemManager *items = centre->pvwContainer()->getScene()->getWindowItemManger();
    const std::size_t before = items->getItemListByType(65539).size();
    QTest::mouseClick(tree->signalButton(), Qt::LeftButton);
    QWidget *canvas = centre->pvwContainer()->getView()->viewport();
    const QPoint drop = canvas->rect().center();
    for (int k = 0; inputRow(k); ++k) {
        // A tree reload still on its way (a sync's follow-up) cancels a drag, as it
        // must; the operator then drags again, and so does this.
        for (int attempt = 0; attempt < 3; ++attempt) {
            QPointer<QWidget> row(inputRow(k));
            if (!row)
                break;
            const int refusals = boxes.size();
            QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(20, 10));
            if (!row)
                continue; // the click's selection rebuilt the tree
            QTest::mousePress(row, Qt::LeftButton, {}, QPoint(20, 10));
            if (!row)
                continue;
            LumeoTest::dragPressedTo(row, QPoint(60, 20), canvas, drop);
            if (waitUntil([&] { return items->getItemListByType(65539).size() == before + 1 || boxes.size() > refusals; },
                          kShownMs)
                && items->getItemListByType(65539).size() == before + 1)
                return true;
            if (boxes.size() > refusals)
                break; // this input is refused: the next one
        }
    }
    *why = inputRow(0) ? "no input opened a window" : "the signal tree shows no input";
    return false;
}

// The centre for the selected device: PVW always, PGM and the take panel with TAKE
// where the device works in take mode; an input dragged from the signal tree onto the
// PVW canvas opens a window whose record lands in the device, where the model has windows.
void ModelsEndToEnd::checkCentre(int i, const ModelProfile &m, const CapabilityFile &file)
{
    const DeviceBaseInfo &d = devices.at(i);
    StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d);
    ASSERT_NE(control, nullptr);
    StateModel::GlobalInfo global;
    control->getGlobalInfo(global);
    EXPECT_EQ(int(global.getWorkMode()), m.workMode) << "the work mode the device reported";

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
    EXPECT_TRUE(waitUntil([&] { return windowsOn(centre->pvwContainer()) == pvwWindows; }, kShownMs))
        << "PVW shows " << windowsOn(centre->pvwContainer()) << " windows, the device holds " << pvwWindows;
    if (take) {
        const int pgmWindows = m.inputs.empty() ? 0 : m.pgmWindows;
        EXPECT_GT(pgmWindows, 0) << "a model in take mode starts with a program";
        EXPECT_TRUE(waitUntil([&] { return windowsOn(centre->pgmContainer()) == pgmWindows; }, kShownMs))
            << "PGM shows " << windowsOn(centre->pgmContainer()) << " windows, the device holds " << pgmWindows;
    }
    // Every output of the device carries its label: "Output" where the device switches
    // no outputs, its DVI number where it does, on the one canvas as on the PVW canvas.
    const bool outputSwitch = file.flag("outputProperty", "OutputSwitch").value_or(false);
    QStringList labels;
    for (Programming::IGraphicsItem *item :
         centre->pvwContainer()->getScene()->getDeviceItemManager()->getItemListByType(65538))
        labels << item->getText();
    EXPECT_FALSE(labels.isEmpty()) << "the canvas shows no output";
    for (const QString &label : labels)
        EXPECT_TRUE(outputSwitch ? label.startsWith(QLatin1String("DVI")) : label == QLatin1String("Output"))
            << "output labelled \"" << label.toStdString() << '"';
    // The preset page marks the presets the device holds (on 1.x models the current
    // scene is one of them).
    presetDialog *presets = centre->getPresetDialog();
    ASSERT_NE(presets, nullptr);
    const bool oneX = m.generation == devemu::ProfileGeneration::Wg41 || m.generation == devemu::ProfileGeneration::V1_1;
    const int presetsHeld = m.inputs.empty() ? 0 : m.storedPresets + (oneX ? 1 : 0);
    const auto marked = [&] {
        int n = 0;
        for (int id = 0; id <= m.presetCount; ++id)
            n += presets->getPresetDataStat(id) ? 1 : 0;
        return n;
    };
    EXPECT_TRUE(waitUntil([&] { return marked() == presetsHeld; }, kShownMs))
        << "the preset page marks " << marked() << " presets, the device holds " << presetsHeld;
    if (take && file.flag("sendProperty", "IsSupportTakeControlManually").value_or(false)) {
        ASSERT_NE(centre->takeButton(), nullptr);
        EXPECT_TRUE(centre->takeButton()->isVisible()) << "TAKE";
        EXPECT_EQ(centre->takeButton()->text(), QStringLiteral("TAKE"));
    }

    const bool windows =
        file.group("windowProperty") && file.number("windowProperty", "WindowCount").value_or(0) > 0;
    if (!windows || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QStringList boxes;
    WindowItemManager::setInformationBox(
        [&boxes](const QString &, const QString &text, const QString &) { boxes.append(text); });
    const auto hooks = qScopeGuard([] { WindowItemManager::setInformationBox(nullptr); });
    const std::uint64_t requests = chains[std::size_t(i)]->requestCount();
    std::string why;
    const bool opened = dragAnInput(boxes, &why);
    shoot(m.label());
    ASSERT_TRUE(opened) << why << "; boxes: " << boxes.join(" | ").toStdString();
    // The device's window table holds every window of the canvas, the new one with them:
    // as many records as the canvas has windows, and no more.
    const std::size_t shown = centre->pvwContainer()->getScene()->getWindowItemManger()->getItemListByType(65539).size();
    const bool wg41 = StateModel::DeviceBookModel::getInstance()->isProtocol1_0(d);
    const int head = wg41 ? 1 : 16;
    const int record = wg41 ? 47 : 48;
    const auto heldRecords = [&] {
        const auto table =
            chains[std::size_t(i)]->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, head + record * (shown + 1));
        int n = 0;
        for (std::size_t slot = 0; slot <= shown; ++slot) {
            const auto from = table.begin() + std::ptrdiff_t(head + record * slot);
            n += std::any_of(from, from + record, [](auto byte) { return byte != 0; }) ? 1 : 0;
        }
        return n;
    };
    int held = -1;
    EXPECT_TRUE(waitUntil(
        [&] {
            held = heldRecords();
            return chains[std::size_t(i)]->requestCount() > requests && held == int(shown);
        },
        30000))
        << "the device holds " << held << " windows, the canvas " << shown;
    // Where the window's source switched, the canvas reads a WG41's presets again once its
    // inputs settled: the next row waits for that read and its follow-ups.
    if (m.family == "WG41") {
        WindowItemManager *windows = centre->pvwContainer()->getScene()->getWindowItemManger();
        EXPECT_TRUE(waitUntil([&] { return !windows->isWG41RereadRunning(); }, 60000))
            << "awaited the end of the WG41's wait before it reads its presets again";
        waitUntilQuiet();
    }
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
        if (!select(int(i), m))
            continue;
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
