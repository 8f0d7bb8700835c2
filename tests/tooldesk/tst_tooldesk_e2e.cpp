// The settings page through the real relay client and server to an emulated WF7L
// (protocol 2.0): a transition duration and a work-mode switch land in the device's
// memory, the switch is reported once the device confirmed it, and the strip is drawn;
// pictures applied from the OSD page are stored by the device and read back intact; an
// emulated W3570 (protocol 2.4) shows its self-diagnosis.
#include "backend.h"
#include "tooldeskfixture.h"

#include <commandkeys.h>
#include <comboboxex.h>
#include <commandkeys.h>
#include <comboboxitem.h>
#include <captureport.h>
#include <inputtimingport.h>
#include <lumeoresource.h>
#include <webservice.h>
#include <httpclientproxy.h>
#include <imagequalityframe.h>
#include <inputresolutionframe.h>
#include <interceptwidget.h>
#include <sliderwithspinwidget.h>
#include <spinboxex.h>
#include <inputsetzw38.h>
#include <orincommontransform.h>
#include <outputinterfaceset.h>
#include <outputresolutionframe.h>
#include <sliderwithspinwidget.h>
#include <suspensionboxcomponent.h>
#include <spinboxex.h>
#include <tooldeskoutputwidget.h>
#include <bxtoolbutton.h>
#include <toolchooser.h>
#include <pushbuttonex.h>
#include <netparamter.h>
#include <scriptedhttpserver.h>
#include <systempages/diagnosticsmainframe.h>
#include <ipaddredit.h>
#include <systempages/frmipsettings.h>
#include <systempages/frmtestscreen.h>
#include <systempages/helpabout.h>
#include <systempages/restoresaveip.h>
#include <systempages/systembackup.h>
#include <tooldeskinputwiget.h>
#include <cryptrc2.h>
#include <firmware_upgrade.h>
#include <nloadprogram.h>
#include <tooldesksystemwidget.h>
#include <ediddatafile.h>
#include <tooldeskplugin.h>
#include <tooldeskosdwidget.h>
#include <tooldesksetwidget.h>
#include <teleprompterframe.h>
#include <auxwidget.h>
#include <devicedrawer.h>
#include <navigationframe.h>
#include <navigationplugin.h>
#include <navigationwidgetmanager.h>
#include <signaldrawer.h>
#include <orincurrencycommonforlumeo.h>
#include <inputresourcestruct.h>
#include <QHBoxLayout>
#include <tooldeskwait.h>
#include <tooldeskwidgetmanager.h>
#include <toolbuttoncombine.h>
#include <titlebar.h>

#include <devicebook.h>
#include <devicebookmodel.h>
#include <equipmentinfo.h>
#include <instancelinuxserver.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicecontrolproxy.h>
#include <devicecontrollerimagefileoper.h>
#include <dispatch/maincontroller.h>
#include <dialog_processing.h>
#include <mainwindow.h>
#include <imagefiledata.h>
#include <modalanswer.h>
#include <osditem.h>
#include <pluginmanager.h>
#include <radiobuttonex.h>
#include <resultmodel.h>
#include <scenesdatamodel.h>
#include <videocontrolosd.h>

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QLabel>
#include <QStandardItemModel>
#include <QSettings>
#include <QImage>
#include <QPainter>
#include <QGraphicsView>
#include <QGraphicsScene>
#include <QPushButton>
#include <QFile>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QtEndian>
#include <QTimer>
#include <QContextMenuEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMenu>
#include <customtoolbutton.h>

#include <gtest/gtest.h>

using namespace e2e;
using devemu::EmulatedDevice;
using devemu::RegisterSpace;
using LumeoTest::ModalAction;
using LumeoTest::ModalAnswer;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int kDiscoveryMs = 30000;

// What the operator clicks on the settings page: the tool button's face inside its host.
void clickTool(Tooldesk::TooldeskSetWidget *page, const QString &name)
{
    QPushButton *host = page->toolButton(name);
    ASSERT_NE(host, nullptr) << name.toStdString();
    CustomToolButton *face = host->findChild<CustomToolButton *>();
    ASSERT_NE(face, nullptr);
    QTest::mouseClick(face, Qt::LeftButton, {}, face->rect().center());
}

class SettingsEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        E2E_REQUIRE_ISOLATION();
        ASSERT_TRUE(bundle.isValid());
        devemu::DeviceConfig config;
        config.identity = identity(0);
        config.profile = devemu::DeviceProfile::V2_0; // WF7L at protocol 2.0
        double version = 2.0;
        if (!modelName().isEmpty()) {
            std::string error;
            const auto model = devemu::findModelProfile(LUMEO_DEVICES_DIR, modelName().toStdString(), &error);
            ASSERT_TRUE(model.has_value()) << error;
            config.model = std::make_shared<const devemu::ModelProfile>(*model);
            version = model->version;
        }
        config.cascadeCount = std::uint8_t(chainLength());
        config.nakAbsentDevices = true;
        configure(config);
        chain = std::make_unique<EmulatedDevice>(config);
        ASSERT_TRUE(chain->startPty(bundle.serialFolder().toStdString(), serialName(0)));
        key = deviceKey(chain->config().identity);
        ASSERT_EQ(startServerAndClient(bundle, {key}, kDiscoveryMs, server, client), "");
        connectProgramClient();
        if (HasFatalFailure())
            return;
        SYSTEM_CONTROL::MainController::getInstance();
        ASSERT_TRUE(StateModel::DeviceBookModel::getInstance()->loadXmlConfig(devicesFolder()));

        StateModel::DeviceDataInfo selection;
        for (int i = 0; i < chainLength(); ++i) {
            DeviceBaseInfo d;
            d.setDevModelID(chain->config().identity.modelId);
            d.setCommPortName(key);
            d.setLinkPortDescName(linkPortDescription());
            d.setConnectID(quint8(i));
            d.setDevIndex(i);
            d.setPortCount(short(chainLength()));
            d.setProtolVersion(version);
            d.setDeviceName(deviceName(i));
            d.setIsOnlineState(true);
            StateModel::DeviceBookModel::getInstance()->addDevice(d);
            StateModel::DeviceControlData data;
            data.setDeviceSplitMode(CommonType::DEVICEMODEL_NORMAL);
            StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, data);
            StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(d, 1);
            selection.addDevice(d);
            devices.append(d);
        }
        device = devices.first();
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(
            chainLength() == 1 ? StateModel::DeviceDataInfo(device) : selection);

        window = std::make_unique<LumeoCore::Internal::MainWindow>(nullptr, nullptr);
        manager = std::make_unique<Bx::ExtensionSystem::PluginManager>();
        stage = new TooldeskTest::StageMode;
        manager->addAutoReleasedObject(stage);
        plugin = std::make_unique<Tooldesk::TooldeskPlugin>();
        QString error;
        ASSERT_TRUE(plugin->initialize({}, &error));
        plugin->extensionsInitialized();
        strip = plugin->widgetManager();
        page = strip->setWidget();
        page->updateControlsVisible();
        strip->updateAllUI();
    }
    void TearDown() override
    {
        LumeoTest::waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 20000);
        plugin.reset();
        manager.reset();
        window.reset();
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
        for (const DeviceBaseInfo &d : qAsConst(devices))
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(d);
        releaseProgramClient();
        bundle.stopAll();
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
    }
    QByteArray memory(quint32 address, int length)
    {
        return arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, address, length));
    }
    // The relay client the program's requests go through: the test's own by default. The
    // device manager lists the devices of its reconnect answers, as of a real connection.
    virtual void connectProgramClient()
    {
        DevControl::setServerProxy(client->get());
        DeviceBook *book = DeviceBook::getInstance();
        DeviceBook::setListingProxy(client->get());
        book->setNeedTogetModeIdList({int(chain->config().identity.modelId)});
        book->setServerSignalSlotConnect(true);
        ASSERT_TRUE(client->reconnectAll());
        ASSERT_TRUE(waitUntil([&] { return book->getUsefulDevice().size() == chainLength(); }, kDiscoveryMs))
            << "the device manager lists " << book->getUsefulDevice().size() << " devices";
    }
    virtual void releaseProgramClient()
    {
        DeviceBook::setListingProxy(nullptr);
        DeviceBook::getInstance()->deletedeviceInfoListLater();
        client.reset();
    }
    // The link port's description in the device records.
    virtual QString linkPortDescription() const { return key; }
    virtual int chainLength() const { return 1; }
    // A model emulated from its capability file; empty: the WF7L profile at protocol 2.0.
    virtual QString modelName() const { return QString(); }
    virtual void configure(devemu::DeviceConfig &) const {}
    // The capability files the program reads.
    virtual QString devicesFolder() { return QStringLiteral(LUMEO_DEVICES_DIR); }
    // The shipped capability files copied into `into`, the WF7L's `key` switched on there.
    static QString devicesWithWf7lSwitchedOn(const QTemporaryDir &into, const QByteArray &key)
    {
        EXPECT_TRUE(into.isValid());
        const QDir shipped(QStringLiteral(LUMEO_DEVICES_DIR));
        for (const QString &name : shipped.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
            QFile in(shipped.filePath(name));
            EXPECT_TRUE(in.open(QIODevice::ReadOnly));
            QByteArray text = in.readAll();
            if (name.startsWith(QLatin1String("WF7L")))
                text.replace(key + "=\"false\"", key + "=\"true\"");
            QFile out(into.filePath(name));
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(text);
        }
        return into.path();
    }
    virtual QString deviceName(int) const { return QStringLiteral("WF7L-e2e"); }
    // Operator-made screenshots, to be looked at after a run.
    static void shoot(QWidget *widget, const QString &name)
    {
        const QString dir = QStringLiteral(LUMEO_SCREENSHOT_DIR "/") + QString::fromLatin1(
                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir().mkpath(dir);
        widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // The device stores a grabbed frame when told to save a capture; the operator opens
    // the background tool, which offers Capture.
    void openCaptureTool(PictureTool::OSDExportTool *&tool)
    {
        std::shared_ptr<devemu::FileStore> store;
        chain->withPort<devemu::FileStore>([&](devemu::FileStore &s) {
            store = std::shared_ptr<devemu::FileStore>(std::shared_ptr<void>(), &s); // the device owns it
        });
        ASSERT_TRUE(store);
        chain->addPort(std::make_shared<devemu::CapturePort>(store));
        QList<DeviceBaseInfo> list{device};
        SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
        ASSERT_TRUE(waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
        ASSERT_TRUE(StateModel::DeviceBookModel::getInstance()->isSupportBkgCapture(device));
        Tooldesk::ToolDeskOSDWidget *osd = strip->osdWidget();
        osd->initControls();
        osd->updateControlsVisible();
        QTest::mouseClick(osd->addButton(PictureTool::BKG), Qt::LeftButton);
        tool = osd->dialog(PictureTool::BKG);
        ASSERT_NE(tool, nullptr);
        ASSERT_TRUE(tool->captureButton()->isVisibleTo(tool));
    }

    serverbundle::ServerBundle bundle;
    std::unique_ptr<EmulatedDevice> chain;
    QString key;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    DeviceBaseInfo device;
    QList<DeviceBaseInfo> devices;
    std::unique_ptr<LumeoCore::Internal::MainWindow> window;
    std::unique_ptr<Bx::ExtensionSystem::PluginManager> manager;
    std::unique_ptr<Tooldesk::TooldeskPlugin> plugin;
    TooldeskTest::StageMode *stage = nullptr;
    Tooldesk::TooldeskWidgetManager *strip = nullptr;
    Tooldesk::TooldeskSetWidget *page = nullptr;
};

} // namespace

TEST_F(SettingsEndToEnd, ADurationAndAWorkModeSwitchLandInTheDevice)
{
    // The operator picks 2.0 s: the splicing transition time of the device.
    page->speedRadios().at(5)->click();
    ASSERT_TRUE(waitUntil([&] { return memory(0x13000002, 2).toHex() == "c800"; }, 30000))
        << memory(0x13000002, 2).toHex().constData();
    // A mouse click on the fade-to-black choice "0.8s": checked, and the device holds 80 hundredths.
    ASSERT_FALSE(page->blackSpeedBox()->isHidden());
    RadioButtonEx *ftb = page->blackSpeedRadios().at(1);
    ASSERT_EQ(ftb->text(), QStringLiteral("0.8s"));
    QTest::mouseClick(ftb, Qt::LeftButton, {}, QPoint(8, ftb->height() / 2));
    EXPECT_TRUE(ftb->isChecked());
    ASSERT_TRUE(waitUntil([&] { return memory(0x13000033, 2).toHex() == "5000"; }, 30000))
        << memory(0x13000033, 2).toHex().constData();

    // ... and switches to take: the device holds work mode 1 and the switch is reported.
    page->slot_CompleteWorkModeSet(1);
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
    EXPECT_EQ(memory(0x1300002C, 1).toHex(), "01");
    bool reported = false;
    for (const TooldeskTest::Received &r : stage->ofKind(11))
        reported = reported || (r.messageIndex == 14 && r.colour == QColor(34, 134, 13));
    EXPECT_TRUE(reported) << "\"Swtich work mode successful!\" after the device's answer";

    // What the operator sees of each page of the strip: drawn, not one flat colour, and
    // each page its own picture.
    strip->resize(1400, 148);
    strip->show();
    QDir().mkpath(QStringLiteral(LUMEO_SCREENSHOT_DIR));
    QList<QImage> shots;
    const QStringList names{"system", "setting", "osd"};
    for (int i = 0; i < 3; ++i) {
        strip->setCurrentPage(i);
        // Until the page is laid out and drawn: many colours, unlike the pages before it.
        QImage shot;
        QSet<QRgb> colours;
        const bool drawn = waitUntil(
            [&] {
                shot = strip->grab().toImage();
                colours.clear();
                for (int y = 0; y < shot.height(); y += 3)
                    for (int x = 0; x < shot.width(); x += 3)
                        colours.insert(shot.pixel(x, y));
                return colours.size() > 8 && !shots.contains(shot);
            },
            10000);
        shot.save(QStringLiteral(LUMEO_SCREENSHOT_DIR "/tooldesk-%1-e2e.png").arg(names.at(i)));
        EXPECT_TRUE(drawn) << "awaited the " << names.at(i).toStdString() << " page drawn as its own picture";
        EXPECT_GT(colours.size(), 8) << names.at(i).toStdString();
        for (const QImage &other : qAsConst(shots))
            EXPECT_NE(shot, other) << names.at(i).toStdString() << " looks like another page";
        shots << shot;
    }
}

TEST_F(SettingsEndToEnd, AnOutputModelChangeRunsItsWholeChainOnTheDevice)
{
    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")));
    page->slot_outputModelApply(1);
    ASSERT_TRUE(answer.allAnswered());
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
    EXPECT_EQ(memory(0x13000051, 1).toHex(), "01") << "dual link";
    EXPECT_TRUE(reports.isEmpty()) << "no step of link mode, output and screens failed";
    EXPECT_FALSE(window->processDialog() && window->processDialog()->isVisible());
    bool told = false;
    for (const TooldeskTest::Received &r : stage->ofKind(5))
        told = told || (r.subType == 1 && r.toStage.outputResolutionValue == 3);
    EXPECT_TRUE(told) << "the canvas hears of the new output model after the chain";
}

TEST_F(SettingsEndToEnd, AnInputApplyOnADeviceThatTakesItAtOnceIsNotReadBackAndKeepsTheSelection)
{
    QList<DeviceBaseInfo> devices{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(devices);
    StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    ASSERT_NE(control, nullptr);
    QList<StateModel::InputPropertyData> before;
    control->getInputResolution(before);
    ASSERT_FALSE(before.isEmpty());

    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    const std::size_t requestsBefore = chain->requests().size();
    Tooldesk::TooldeskWaits::inputWaitMs = 200;
    page->slot_OnBtnInputResolutionClick(false);
    ASSERT_NE(page->inputWidget(), nullptr);
    emit page->inputWidget()->signal_ValueChanged();
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0 && chain->requests().size() > requestsBefore; }, 60000));
    // This device takes new input resolutions at once: nothing is read back.
    auto countReads = [&] {
        int n = 0;
        const auto requests = chain->requests();
        for (std::size_t i = requestsBefore; i < requests.size(); ++i)
            n += requests[i].head.address == 0x13010000;
        return n;
    };
    EXPECT_EQ(countReads(), 0);
    EXPECT_FALSE(window->processDialog() && window->processDialog()->isVisible());
    for (const QList<QVariant> &r : reports)
        EXPECT_NE(r.at(1).value<QColor>(), Tooldesk::TooldeskSetWidget::failureColour()) << r.at(0).toString().toStdString();
    QList<StateModel::InputPropertyData> after;
    control->getInputResolution(after);
    EXPECT_EQ(after.size(), before.size());
    const QList<DeviceBaseInfo> selected = Tooldesk::TooldeskSetWidget::selectedDevices();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first().getCommPortName(), key) << "the same selection after";
}

TEST_F(SettingsEndToEnd, AnImportedEdidComesBackInTheExportedFile)
{
    QList<DeviceBaseInfo> devices{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(devices);
    StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    ASSERT_NE(control, nullptr);
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);
    ASSERT_FALSE(inputs.isEmpty());

    // An EDID of the operator's own: header, a byte pattern, a valid block check.
    QByteArray edid(256, '\0');
    const char header[] = {0, char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), 0};
    edid.replace(0, 8, QByteArray(header, 8));
    for (int i = 8; i < 127; ++i)
        edid[i] = char(i * 7);
    unsigned char sum = 0;
    for (int i = 0; i < 127; ++i)
        sum = static_cast<unsigned char>(sum + quint8(edid[i]));
    edid[127] = char(static_cast<unsigned char>(0x100 - sum));
    QTemporaryDir in, out;
    {
        QFile file(in.filePath("EDID_IN.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Tooldesk::EdidTextFile::toText(edid));
    }
    StateModel::InputPropertyData source = inputs.first();
    StateModel::EDIDData record = source.getEDIDData();
    record.setImportPath(in.path());
    record.setFilename(QStringLiteral("EDID_IN.dat"));
    source.setEDIDData(record);
    control->setCurrenSourcePropety(source);

    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), 60000);
        page->slot_edidImportBtnClicked();
        ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
    }

    // Forget the cached bytes: the export must carry what the device now holds.
    source = control->getCurrenSourcePropety();
    record = source.getEDIDData();
    record.setEDIDData(QByteArray(256, '\0'));
    record.setFilename(QStringLiteral("EDID_OUT.dat"));
    source.setEDIDData(record);
    control->setCurrenSourcePropety(source);
    Tooldesk::TooldeskSetWidget::setExportFolderForTests(out.path());
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), 60000);
        page->slot_edidExportBtnClicked();
        ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
        ASSERT_TRUE(answer.allAnswered());
        EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Export edid file success")))
            << answer.texts(0).join(' ').toStdString();
    }
    Tooldesk::TooldeskSetWidget::setExportFolderForTests(QString());
    // The file carries the name the device keeps for the input's EDID.
    const QStringList written = QDir(out.path()).entryList(QDir::Files);
    ASSERT_EQ(written.size(), 1) << written.join(' ').toStdString();
    QFile exported(out.filePath(written.first()));
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray back = Tooldesk::EdidTextFile::parse(exported.readAll());
    EXPECT_EQ(back.left(128).toHex(), edid.left(128).toHex()) << "the device returns the imported block";
}

namespace {
std::size_t writesSince(const devemu::EmulatedDevice &chain, std::size_t from)
{
    std::size_t n = 0;
    const auto requests = chain.requests();
    for (std::size_t i = from; i < requests.size(); ++i)
        n += !requests[i].registerData.empty();
    return n;
}

// Until no setting is awaited and the device has heard nothing new for a while: a refresh
// and what the pages ask of the device after it are done.
::testing::AssertionResult deviceQuiet(const devemu::EmulatedDevice &chain)
{
    std::uint64_t heard = 0;
    const bool quiet = LumeoTest::waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 60000)
        && LumeoTest::quietFor([&] { return chain.requestCount(); }, 300, 60000, &heard);
    if (quiet)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "awaited 300 ms in which the device hears nothing new and no setting is awaited; "
                                         << Tooldesk::ResultWaiter::liveCount() << " settings awaited, " << heard
                                         << " requests heard meanwhile";
}
} // namespace

TEST_F(SettingsEndToEnd, PicturesAppliedFromTheOsdPageComeBackWithTheirCheckCodes)
{
    Tooldesk::ToolDeskOSDWidget *osd = strip->osdWidget();
    ASSERT_NE(osd, nullptr);
    osd->initControls();
    StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    ASSERT_NE(control, nullptr);

    // The operator opens the OSD tool from the page, puts a picture on OSD1 and applies it:
    // the page sends the changed pictures to the device.
    osd->slot_OnOSDAddButtonClicked(false);
    PictureTool::OSDExportTool *tool = osd->dialog(PictureTool::OSD);
    ASSERT_NE(tool, nullptr);
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(QColor(30, 160, 90));
    tool->createPictureItem(picture);
    ASSERT_EQ(tool->currentItems().size(), 1);
    const std::size_t requestsBefore = chain->requests().size();
    tool->applyButton()->click();
    // The picture the tool hands over (its items are the library's own, not reachable here).
    ASSERT_EQ(control->getOsdImageList().size(), 1);
    const QByteArray sent = control->getOsdImageList().first().imageByteData();
    ASSERT_FALSE(sent.isEmpty());
    const int code = DeviceControllerImageFileOPer::pictureCheckCode(sent);
    EXPECT_EQ(control->getOsdImageList().first().checkCode(), code);
    ASSERT_TRUE(waitUntil([&] { return chain->requests().size() > requestsBefore && Tooldesk::ResultWaiter::liveCount() == 0; }, 120000));
    const auto stored = chain->storedFile(0, 0, 0);
    ASSERT_TRUE(stored.has_value()) << "the device holds OSD1";
    EXPECT_EQ(arrayOf(*stored).mid(256), sent);
    EXPECT_FALSE(window->processDialog() && window->processDialog()->isVisible());

    // The desktop forgets the bytes; the operator reads OSD1 back through the page.
    StateModel::ImageFileData held = control->getOsdImageList().first();
    held.setImageByteData(QByteArray());
    held.setImage(QImage());
    held.setBIsAvailable(false);
    control->setOsdImageList({held});
    control->setChangeImageIdList({});
    const std::size_t readsBefore = chain->requests().size();
    osd->slot_readBackImageData(PictureTool::OSD, 0);
    ASSERT_TRUE(waitUntil([&] { return chain->requests().size() > readsBefore && Tooldesk::ResultWaiter::liveCount() == 0; }, 120000));
    ASSERT_FALSE(control->getOsdImageList().isEmpty());
    const StateModel::ImageFileData back = control->getOsdImageList().first();
    EXPECT_EQ(back.imageByteData(), sent);
    EXPECT_EQ(DeviceControllerImageFileOPer::pictureCheckCode(back.imageByteData()), code);
    EXPECT_EQ(back.checkCode(), code) << "the device's header carries the code that was sent";
    EXPECT_FALSE(window->processDialog() && window->processDialog()->isVisible());
}

namespace {
// The operator right-clicks a picture of the tool and picks `entry` from its menu.
bool pickFromPictureMenu(PictureTool::OSDItem *item, const QString &entry)
{
    if (!item || !item->scene() || item->scene()->views().isEmpty())
        return false;
    QGraphicsView *view = item->scene()->views().first();
    // A dialog just opened may not be laid out or active yet on a busy machine: the
    // press goes where the item is once the view shows it, in the active window.
    QPoint at;
    if (!waitUntil(
            [&] {
                at = view->mapFromScene(item->sceneBoundingRect().center());
                return view->isVisible() && view->viewport()->rect().contains(at) && view->items(at).contains(item);
            },
            5000)) {
        ADD_FAILURE() << "the item is not shown under its place in the view";
        return false;
    }
    if (!QTest::qWaitForWindowActive(view->window(), 5000)) {
        ADD_FAILURE() << "the picture's window never became active";
        return false;
    }
    // A focus change the window system reports late still closes a menu just opened
    // (the popup goes when the application seems to lose its window): then the
    // operator's right click is repeated.
    for (int attempt = 0; attempt < 3; ++attempt) {
        bool picked = false;
        bool opened = false;
        QTimer poll;
        poll.setInterval(1);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            poll.stop();
            opened = true;
            QStringList entries;
            for (QAction *action : menu->actions()) {
                if (action->text() == entry) {
                    picked = true;
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    return;
                }
                entries << action->text();
            }
            ADD_FAILURE() << "the menu offers " << entries.join(QLatin1Char('|')).toStdString();
            menu->close();
        });
        poll.start();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &event);
        poll.stop();
        if (opened)
            return picked;
        QTest::qWait(100);
    }
    ADD_FAILURE() << "the picture's menu did not stay open";
    return false;
}

// The export folder the operator picks.
class FolderChooser : public PictureTool::ToolChooser
{
public:
    explicit FolderChooser(QString folder) : m_folder(std::move(folder)) {}
    QString existingDirectory(QWidget *, const QString &) override { return m_folder; }

private:
    QString m_folder;
};
} // namespace

// Pictures the desktop knows only by their headers (as after the start's refresh), read
// back from the tool's picture menu or fetched by an export.
//   input                         before                                   now
//   "Read Back" on picture 0      picture number taken as the read mode:   the picture's bytes, as the
//                                 header only, no bytes                    device holds them
//   "Read Back All"               every picture replaced by its header     every picture with its bytes
//   Export                        read-back of headers only, then nothing  the folder file holds the
//                                 written and nothing said                 device's bytes, "Export OSD success."
TEST_F(SettingsEndToEnd, APictureKnownOnlyByItsHeaderIsReadBackWithTheBytesTheDeviceHolds)
{
    Tooldesk::ToolDeskOSDWidget *osd = strip->osdWidget();
    ASSERT_NE(osd, nullptr);
    osd->initControls();
    osd->updateControlsVisible();
    StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    ASSERT_NE(control, nullptr);
    // The device holds OSD picture 0, applied from the page.
    QTest::mouseClick(osd->addButton(PictureTool::OSD), Qt::LeftButton);
    PictureTool::OSDExportTool *tool = osd->dialog(PictureTool::OSD);
    ASSERT_NE(tool, nullptr);
    QImage picture(48, 40, QImage::Format_ARGB32);
    picture.fill(QColor(200, 60, 30));
    tool->createPictureItem(picture);
    QTest::mouseClick(tool->applyButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 120000));
    const auto stored = chain->storedFile(0, 0, 0);
    ASSERT_TRUE(stored.has_value());
    const QByteArray held = arrayOf(*stored).mid(256);
    ASSERT_FALSE(held.isEmpty());

    struct Case {
        const char *entry;
    };
    for (const Case &c : {Case{"Read Back"}, Case{"Read Back All"}, Case{"Export"}}) {
        SCOPED_TRACE(c.entry);
        // The desktop as after a start: the device's headers, no bytes.
        QList<DeviceBaseInfo> list{device};
        SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
        ASSERT_TRUE(waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
        QList<StateModel::ImageFileData> headers = control->getOsdImageList();
        ASSERT_EQ(headers.size(), 1);
        headers[0].setImageByteData(QByteArray());
        headers[0].setImage(QImage());
        control->setOsdImageList(headers);
        control->setChangeImageIdList({});

        QTest::mouseClick(osd->addButton(PictureTool::OSD), Qt::LeftButton);
        tool = osd->dialog(PictureTool::OSD);
        ASSERT_NE(tool, nullptr);
        const QByteArray entry(c.entry);
        QTemporaryDir folder;
        if (entry == "Export") {
            ASSERT_TRUE(tool->exportButton()->isVisible());
            FolderChooser chooser(folder.path());
            PictureTool::ToolChooser::setInstance(&chooser);
            ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), 60000);
            QTest::mouseClick(tool->exportButton(), Qt::LeftButton);
            ASSERT_TRUE(waitUntil([&] { return answer.allAnswered(); }, 60000));
            PictureTool::ToolChooser::setInstance(nullptr);
            EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Export OSD success."))) << answer.texts(0).join('|').toStdString();
            QFile file(QDir(folder.path()).filePath(device.getDeviceName() + QStringLiteral("_OSD/1.osd")));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll().mid(256), held);
        } else {
            ASSERT_EQ(tool->currentItems().size(), 1);
            PictureTool::OSDItem *item = tool->currentItems().first();
            EXPECT_FALSE(item->getHasImage());
            ASSERT_TRUE(pickFromPictureMenu(item, QString::fromLatin1(c.entry)));
            ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
            ASSERT_EQ(tool->currentItems().size(), 1);
            EXPECT_TRUE(tool->currentItems().first()->getHasImage()) << "the page shows the picture read back";
            shoot(tool, QStringLiteral("read-back-%1").arg(QString::fromLatin1(entry).replace(' ', '-')));
        }
        ASSERT_EQ(control->getOsdImageList().size(), 1);
        EXPECT_EQ(control->getOsdImageList().first().imageByteData(), held);
    }
}

namespace {
constexpr quint32 DataAddr = 0x20000000;

// A package for the device: one enciphered FPGA program written to 0x20000000, with the
// cipher key in settings of the test's own.
bool writePackage(const QString &settingsFolder, const QString &folder, int modelId, const QByteArray &plain,
                  const QString &version = QStringLiteral("V1.2"))
{
    const QByteArray key64 = QByteArray::fromHex("5a17c0ffee2026aa");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder);
    QSettings().setValue(QLatin1String(CryptRc2::KeySetting), QString::fromLatin1(key64.toHex()));
    QFile config(QDir(folder).filePath("UpgradeConfig.xml"));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    config.write(QStringLiteral(
                     "<DataPackage DeviceTypes=\"FirstScaleDevice\" Version=\"%2\" ModuleID=\"%1\">\n"
                     "  <BeforeStartCmd>\n"
                     "    <CommandConfig CmdName=\"StartSpecialPack\" SpecialPackID=\"5\" TimeOut=\"2000\"/>\n"
                     "  </BeforeStartCmd>\n"
                     "  <FileInfo FileName=\"FPGA.bin\" FileLabel=\"FPGA\">\n"
                     "    <CommandConfig CmdName=\"SendFileData\" Address=\"536870912\" TimeOut=\"3000\" SpecialPackID=\"5\"/>\n"
                     "  </FileInfo>\n"
                     "</DataPackage>\n")
                     .arg(modelId, 0, 16)
                     .arg(version)
                     .toUtf8());
    CryptRc2 crypt;
    crypt.setKey(key64);
    QByteArray packed;
    if (!crypt.encipher(plain, packed))
        return false;
    QFile program(QDir(folder).filePath("FPGA.bin"));
    return program.open(QIODevice::WriteOnly) && program.write(packed) == packed.size();
}

// The operator's pick in the dialog's folder chooser.
class PackageChooser : public FlashChooser
{
public:
    explicit PackageChooser(QString folder) : m_folder(std::move(folder)) {}
    QString directory(QWidget *, const QString &) override
    {
        ++asked;
        return m_folder;
    }
    QString openFileName(QWidget *, const QString &, const QString &) override { return QString(); }

    int asked = 0;

private:
    QString m_folder;
};
} // namespace

TEST_F(SettingsEndToEnd, AFirmwareUpdateFromTheSystemPageLoadsThePlainProgramIntoTheDevice)
{
    QTemporaryDir settingsDir, pkg;
    const QByteArray plain = pattern(4096 + 77, 9);
    ASSERT_TRUE(writePackage(settingsDir.path(), pkg.path(), chain->config().identity.modelId, plain));

    // The operator opens Upgrade: the emulated device is listed under its link port with its versions.
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    ASSERT_NE(system, nullptr);
    QTest::mouseClick(system->button(QStringLiteral("Upgrade")), Qt::LeftButton);
    FrimWare_Upgrade *dialog = system->upgrade();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(dialog->portBox()->count(), 1);
    EXPECT_EQ(dialog->portBox()->itemText(0), key);
    EXPECT_EQ(dialog->getCurSelDevicePort(), key);
    PackageChooser chooser(pkg.path());
    FlashChooser::setInstance(&chooser);
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
    ASSERT_NE(dialog->versionModel(), nullptr);
    EXPECT_EQ(dialog->versionModel()->rowCount(), 2) << "the header row and the emulated device";

    // Browse picks the package folder: the dialog shows its path and its item.
    QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
    FlashChooser::setInstance(nullptr);
    EXPECT_EQ(chooser.asked, 1);
    EXPECT_EQ(dialog->packagePath(), pkg.path());
    ASSERT_EQ(dialog->optionalItemBoxes().size(), 1);

    // Update: the load runs through the real server, its progress box shows the share of
    // the file sent so far (before: nothing until the end), and the dialog tells its end.
    // The box is looked at each time the load reports a share, right after the page has
    // shown it: a look at fixed times misses shares on a busy machine.
    QList<int> shown;
    const auto look = [&] {
        Dialog_Processing *progress = system->upgradeProgress();
        if (!progress || !progress->isVisible())
            return;
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^Updating file 1/1 \\((\\d+)%\\)$")).match(progress->text());
        if (m.hasMatch() && (shown.isEmpty() || shown.last() != m.captured(1).toInt()))
            shown.append(m.captured(1).toInt());
    };
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), 180000);
        QTest::mouseClick(dialog->updateButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog->isUpdating());
        const QList<Bx::Load::NLoadprogram *> loads = system->findChildren<Bx::Load::NLoadprogram *>();
        ASSERT_FALSE(loads.isEmpty()) << "the load started";
        // Connected after the page's own handler, on the page's thread: called after it.
        QObject::connect(loads.last(), &Bx::Load::NLoadprogram::signal_upDatePercent, system, look);
        look(); // a share shown before
        ASSERT_TRUE(waitUntil([&] { return answer.allAnswered(); }, 180000));
        EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Update device successful！")))
            << answer.texts(0).join(' ').toStdString();
    }
    EXPECT_FALSE(dialog->isUpdating());
    EXPECT_GE(shown.size(), 2) << "the progress was shown while the file went out";
    for (int i = 1; i < shown.size(); ++i)
        EXPECT_GT(shown.at(i), shown.at(i - 1)) << "the share only rises";
    EXPECT_FALSE(system->upgradeProgress() && system->upgradeProgress()->isVisible()) << "gone at the end";

    // The device's memory holds the plain program, in the register space the data writes named.
    devemu::RegisterSpace space;
    bool found = false;
    for (const auto &r : chain->requests())
        if (r.head.address == DataAddr && !r.registerData.empty()) {
            space = {r.head.destination, r.head.deviceType, r.head.port, r.head.card};
            found = true;
            break;
        }
    ASSERT_TRUE(found) << "no data write reached the device";
    EXPECT_EQ(arrayOf(chain->readMemory(space, DataAddr, std::size_t(plain.size()))), plain);
    EXPECT_TRUE(QDir(pkg.path()).entryList({"*_dn"}, QDir::Files).isEmpty()) << "no deciphered copy left";
}

// A package whose program file has gone after it was chosen (the folder still names it):
// Update ends with the dialog's failure box and no program data reaches the device.
TEST_F(SettingsEndToEnd, APackageWhoseProgramFileCannotBeReadEndsInTheFailureBoxAndWritesNoData)
{
    QTemporaryDir settingsDir, pkg;
    ASSERT_TRUE(writePackage(settingsDir.path(), pkg.path(), chain->config().identity.modelId, pattern(4096, 3)));
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    QTest::mouseClick(system->button(QStringLiteral("Upgrade")), Qt::LeftButton);
    FrimWare_Upgrade *dialog = system->upgrade();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
    PackageChooser chooser(pkg.path());
    FlashChooser::setInstance(&chooser);
    QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
    FlashChooser::setInstance(nullptr);
    ASSERT_EQ(dialog->packagePath(), pkg.path());
    ASSERT_TRUE(QFile::remove(QDir(pkg.path()).filePath(QStringLiteral("FPGA.bin"))));
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), 120000);
        QTest::mouseClick(dialog->updateButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return answer.allAnswered(); }, 120000));
        EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Update device fail！"))) << answer.texts(0).join(' ').toStdString();
    }
    EXPECT_FALSE(dialog->isUpdating()) << "the update button works again";
    for (const auto &r : chain->requests())
        EXPECT_FALSE(r.head.address == DataAddr && !r.registerData.empty()) << "program data was written";
}

// The open Self-Test dialog takes the test values the device reports, without writing them back.
//   input                                          before                 now
//   another desktop sets the brightness to 2,      the dialog keeps 3     the dialog shows 2, nothing written
//   the device's global block is read again
TEST_F(SettingsEndToEnd, TheOpenSelfTestDialogShowsTheTestValuesTheDeviceReports)
{
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    ASSERT_NE(control, nullptr);
    StateModel::GlobalInfo global;
    control->getGlobalInfo(global);
    global.setTestLight(3);
    control->setGlobalInfo(global);
    QTest::mouseClick(system->button(QStringLiteral("Self-Test")), Qt::LeftButton);
    FrmTestScreen *dialog = system->testScreen();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->lightValue()->text(), QStringLiteral("3"));

    // Another desktop sets the brightness to 2 on the device; this one still holds 3.
    // What opening the dialog sent (its current choice) has landed first.
    std::size_t seen = chain->requests().size();
    QElapsedTimer quiet;
    quiet.start();
    waitUntil([&] {
        if (chain->requests().size() != seen) {
            seen = chain->requests().size();
            quiet.restart();
        }
        return quiet.elapsed() > 400 && Tooldesk::ResultWaiter::liveCount() == 0;
    }, 10000);
    chain->writeMemory(RegisterSpace{0, 0, 0, 0}, 0x13000042, devemu::Bytes{2});
    EXPECT_EQ(dialog->lightValue()->text(), QStringLiteral("3"));

    // The device's global block is read again (as after it reported a change).
    QSignalSpy results(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed);
    const std::size_t before = chain->requests().size();
    QMap<DeviceBaseInfo, CommonType::ST_CmdType> read{{device, CommandKeys::key(CommonType::SYSMDL_DATA_GLOBAL_INFO, CommandKeys::All)}};
    ASSERT_TRUE(SYSTEM_CONTROL::MainController::getInstance()->read(read));
    ASSERT_TRUE(waitUntil([&] { return !results.isEmpty(); }, 30000));
    EXPECT_EQ(dialog->lightValue()->text(), QStringLiteral("2"));
    EXPECT_EQ(writesSince(*chain, before), 0) << "shown, not written back";
    shoot(dialog, "self-test-after-report");
}

// The open Network dialog takes the address the device reports.
//   input                                          before                       now
//   the device's address changes, its global       the dialog keeps the old     the dialog shows the new
//   block is read again                            address                      address, nothing written
TEST_F(SettingsEndToEnd, TheOpenNetworkDialogShowsTheAddressTheDeviceReports)
{
    QList<DeviceBaseInfo> list{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    ASSERT_TRUE(waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    QTest::mouseClick(system->button(QStringLiteral("Network")), Qt::LeftButton);
    FrmIpSettings *dialog = system->ipSettings();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    const QString shownBefore = dialog->ipEdit()->text();
    ASSERT_NE(shownBefore, QStringLiteral("127.0.0.99"));

    // The device takes another address (bytes 6, 8, 10 and 12 of its global block).
    chain->writeMemory(RegisterSpace{0, 0, 0, 0}, 0x13000006, devemu::Bytes{127, 0, 0, 0, 0, 0, 99});
    QSignalSpy results(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed);
    const std::size_t before = chain->requests().size();
    QMap<DeviceBaseInfo, CommonType::ST_CmdType> read{{device, CommandKeys::key(CommonType::SYSMDL_DATA_GLOBAL_INFO, CommandKeys::All)}};
    ASSERT_TRUE(SYSTEM_CONTROL::MainController::getInstance()->read(read));
    ASSERT_TRUE(waitUntil([&] { return !results.isEmpty(); }, 30000));
    EXPECT_EQ(dialog->ip(), QStringLiteral("127.0.0.99"));
    EXPECT_EQ(dialog->ipEdit()->text(), QStringLiteral("127.0.0.99"));
    EXPECT_EQ(writesSince(*chain, before), 0) << "shown, not written back";
    shoot(dialog, "network-after-report");
}

// The operator types the device's new network settings into the Network dialog as they
// are written, dots included, and confirms with Return in the last octet.
//   input                               before                              now
//   "127.0.0.77" typed, dots included   the dot after an advance skips an   one octet per number
//                                       octet: 127.0..77, the gateway
//                                       check fails
//   Return in an address editor         nothing: the dialog's key filter    the OK check runs; the device
//                                       watches no editor                   holds address, mask, gateway
TEST_F(SettingsEndToEnd, AnAddressTypedIntoTheNetworkDialogAndReturnLandInTheDevice)
{
    QList<DeviceBaseInfo> list{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    ASSERT_TRUE(waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    QTest::mouseClick(system->button(QStringLiteral("Network")), Qt::LeftButton);
    FrmIpSettings *dialog = system->ipSettings();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));

    const auto typeInto = [](IpAddrEdit *edit, const QString &text) {
        // A double click selects the first octet's number, which the typing replaces.
        QTest::mouseDClick(edit->part(0), Qt::LeftButton);
        for (const QChar c : text) {
            QWidget *focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            QTest::keyClick(focus, c.toLatin1());
        }
    };
    typeInto(dialog->ipEdit(), QStringLiteral("127.0.0.77"));
    typeInto(dialog->subnetEdit(), QStringLiteral("255.255.255.0"));
    const bool withGateway = !dialog->gatewayEdit()->isHidden();
    if (withGateway)
        typeInto(dialog->gatewayEdit(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(dialog->ipEdit()->text(), QStringLiteral("127.0.0.77"));
    EXPECT_EQ(dialog->subnetEdit()->text(), QStringLiteral("255.255.255.0"));
    shoot(dialog, "network-typed");

    const std::size_t before = chain->requests().size();
    {
        // A refused entry would show its box; it is closed and counted.
        LumeoTest::ModalAnswer refused(LumeoTest::ModalAction::click(QStringLiteral("OK")), 1500);
        QWidget *last = withGateway ? dialog->gatewayEdit()->part(3) : dialog->subnetEdit()->part(3);
        QTest::keyClick(last, Qt::Key_Return);
        EXPECT_EQ(refused.answeredCount(), 0) << refused.texts(0).join(QLatin1Char(' ')).toStdString();
    }
    // The block holds address and mask an octet every other byte, the gateway packed.
    const auto octets = [](const QByteArray &b, int first, int step) {
        QStringList o;
        for (int i = 0; i < 4; ++i)
            o << QString::number(quint8(b.at(first + i * step)));
        return o.join(QLatin1Char('.'));
    };
    ASSERT_TRUE(waitUntil([&] { return octets(memory(0x13000006, 20), 0, 2) == QStringLiteral("127.0.0.77"); }, 30000))
        << memory(0x13000006, 20).toHex().constData();
    const QByteArray block = memory(0x13000006, 20);
    EXPECT_EQ(octets(block, 8, 2), QStringLiteral("255.255.255.0")) << block.toHex().constData();
    if (withGateway) {
        EXPECT_EQ(octets(block, 16, 1), QStringLiteral("127.0.0.1")) << block.toHex().constData();
    }
    EXPECT_GT(writesSince(*chain, before), 0);
    ASSERT_TRUE(waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A gateway outside the address's network (its first three numbers differ) typed into the
// Network dialog and confirmed with Return: the box over the dialog says the gateway is
// wrong, in either language; the dialog stays open with what was typed and nothing is
// written to the device.
TEST_F(SettingsEndToEnd, AGatewayOutsideTheAddressesNetworkIsRefusedWithTheGatewayMessageAndNotWritten)
{
    QList<DeviceBaseInfo> list{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    ASSERT_TRUE(waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
    const QString catalogues = QStringLiteral(LUMEO_CATALOGUE_DIR);
    const auto unload = qScopeGuard([&] { LumeoResource::installLibraryTranslations(catalogues, QString(), {}); });
    const struct
    {
        QString language, message, ok;
    } runs[] = {{QStringLiteral("en"), QStringLiteral("Gateway setting error, Please repeat!"), QStringLiteral("OK")},
                {QStringLiteral("zh_CN"), QString::fromUtf8("网关设置错误，请重新设置！"), QString::fromUtf8("确定")}};
    for (const auto &run : runs) {
        SCOPED_TRACE(run.language.toStdString());
        LumeoResource::installLibraryTranslations(catalogues, run.language == QLatin1String("en") ? QString() : run.language, {});
        Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
        QTest::mouseClick(system->button(QStringLiteral("Network")), Qt::LeftButton);
        FrmIpSettings *dialog = system->ipSettings();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());
        ASSERT_FALSE(dialog->gatewayEdit()->isHidden()) << "the model has the gateway row";
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        const auto typeInto = [](IpAddrEdit *edit, const QString &text) {
            QTest::mouseDClick(edit->part(0), Qt::LeftButton);
            for (const QChar c : text) {
                QWidget *focus = QApplication::focusWidget();
                ASSERT_NE(focus, nullptr);
                QTest::keyClick(focus, c.toLatin1());
            }
        };
        typeInto(dialog->ipEdit(), QStringLiteral("127.0.0.77"));
        typeInto(dialog->subnetEdit(), QStringLiteral("255.255.255.0"));
        typeInto(dialog->gatewayEdit(), QStringLiteral("192.168.0.1"));
        const std::size_t before = chain->requests().size();
        const QString boxShot = QStringLiteral("network-gateway-refused-") + run.language;
        ModalAnswer refused(ModalAction{[&](QWidget *box) {
                                            shoot(box, boxShot);
                                            return ModalAction::click(run.ok).act(box);
                                        },
                                        QStringLiteral("the refusal looked at, then OK")},
                            10000);
        QTest::keyClick(dialog->gatewayEdit()->part(3), Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return refused.allAnswered(); }, 10000));
        EXPECT_TRUE(refused.texts(0).contains(run.message)) << refused.texts(0).join(' ').toStdString();
        EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open to be corrected";
        EXPECT_EQ(dialog->gatewayEdit()->text(), QStringLiteral("192.168.0.1"));
        EXPECT_TRUE(LumeoTest::holdsFor([&] { return writesSince(*chain, before) == 0; }, 500))
            << "the refused address is not written; the device heard " << writesSince(*chain, before) << " writes";
        shoot(dialog, QStringLiteral("network-gateway-kept-") + run.language);
        dialog->hide();
    }
}

// Escape pressed in the Network and the Firmware dialog opened from the System page leaves
// each open (neither takes Escape); its Cancel or exit button closes it.
TEST_F(SettingsEndToEnd, TheNetworkAndFirmwareDialogsStayOpenOnEscapeAndCloseByTheirButton)
{
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    const struct
    {
        const char *button;
        std::function<QWidget *()> dialog;
        const char *close;
    } dialogs[] = {{"Network", [system] { return static_cast<QWidget *>(system->ipSettings()); }, "BxCancelButton"},
                   {"Upgrade", [system] { return static_cast<QWidget *>(system->upgrade()); }, "BxOkButton"}};
    for (const auto &d : dialogs) {
        SCOPED_TRACE(d.button);
        QTest::mouseClick(system->button(QString::fromLatin1(d.button)), Qt::LeftButton);
        QWidget *dialog = d.dialog();
        ASSERT_TRUE(dialog && dialog->isVisible());
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Escape);
        QTest::keyClick(dialog, Qt::Key_Escape);
        EXPECT_TRUE(LumeoTest::holdsFor([&] { return dialog->isVisible(); }, 200)) << "Escape closed it";
        QPushButton *cancel = dialog->findChild<QPushButton *>(QString::fromLatin1(d.close));
        ASSERT_TRUE(cancel && cancel->isVisible());
        QTest::mouseClick(cancel, Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return !d.dialog() || !d.dialog()->isVisible(); }, 5000));
    }
}

namespace {
// The WF7L described as taking its firmware through its own web service.
class WebServiceUpgradeEndToEnd : public SettingsEndToEnd
{
protected:
    QString devicesFolder() override { return devicesWithWf7lSwitchedOn(folder, "SupportArmUpgrade"); }
    // An image as the packaging tool writes it: its description, then the firmware.
    static QByteArray image(int deviceId, int boardId)
    {
        const QByteArray json = QStringLiteral("[{\"deviceId\":%1,\"mainControl\":[{\"modelId\":%2,\"sections\":"
                                               "[{\"code\":17},{\"code\":33}]}]}]")
                                    .arg(deviceId)
                                    .arg(boardId)
                                    .toUtf8();
        const QByteArray text = json.toBase64();
        QByteArray bytes(4, '\0');
        qToLittleEndian<qint32>(text.size(), bytes.data());
        return bytes + text + pattern(3000, 5);
    }
    // A progress report of the device: the overall result, and each of the two sections'
    // rate and result.
    static QByteArray report(int result, int rate, int sectionResult = 1000)
    {
        return QStringLiteral("[{\"deviceId\":1,\"result\":%1,\"mainControl\":[{\"slotId\":0,\"modelId\":7,\"sections\":"
                              "[{\"code\":17,\"rate\":%2,\"result\":%3},{\"code\":33,\"rate\":%2,\"result\":1000}]}]}]")
            .arg(result)
            .arg(rate)
            .arg(sectionResult)
            .toUtf8();
    }
    // The device's web service is `web`; it reports 127.0.0.1 as its address.
    void serveDeviceFrom(const LumeoTest::ScriptedHttpServer &web)
    {
        HttpClientProxy::getinstance()->setDevicePort(web.port());
        StateModel::DeviceControlData *control =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        ASSERT_NE(control, nullptr);
        StateModel::NetParamter net;
        control->getNetParamter(net);
        net.setIP(QHostAddress(QStringLiteral("127.0.0.1")));
        control->setNetParamter(net);
    }
    void TearDown() override
    {
        HttpClientProxy::getinstance()->stopPostReply();
        HttpClientProxy::getinstance()->setDevicePort(HttpClientProxy::DefaultPort);
        SettingsEndToEnd::TearDown();
    }
    // The image of this model written into `files`.
    QString writeImage(const QTemporaryDir &files)
    {
        QFile img(files.filePath("device.img"));
        EXPECT_TRUE(img.open(QIODevice::WriteOnly));
        img.write(image(int(chain->config().identity.modelId), 7));
        return img.fileName();
    }
    // Upgrade opened from the System page, its versions read and the image picked.
    FrimWare_Upgrade *openWithImage(const QString &path);
    QTemporaryDir folder;
};

class ImageChooser : public FlashChooser
{
public:
    explicit ImageChooser(QString file) : m_file(std::move(file)) {}
    QString directory(QWidget *, const QString &) override { return QString(); }
    QString openFileName(QWidget *, const QString &, const QString &) override { return m_file; }

private:
    QString m_file;
};
} // namespace

FrimWare_Upgrade *WebServiceUpgradeEndToEnd::openWithImage(const QString &path)
{
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    QTest::mouseClick(system->button(QStringLiteral("Upgrade")), Qt::LeftButton);
    FrimWare_Upgrade *dialog = system->upgrade();
    if (!dialog || !waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000))
        return nullptr;
    ImageChooser chooser(path);
    FlashChooser::setInstance(&chooser);
    QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
    FlashChooser::setInstance(nullptr);
    return dialog->packagePath() == path ? dialog : nullptr;
}

// A device upgraded through its web service, from the System page's Upgrade.
//   input                          before                                   now
//   an image file picked           read as a package folder: "Invalid       its description is read; the
//                                  upgrade package!", upload unreachable    device's model matches, items shown
//   Update                         (never reached)                          the image and its command uploaded
//   the device's progress          not asked for: success on the upload     polled; the box follows 30 %, 70 %;
//                                                                           success once the device says so
//   an image of another model      (never reached)                          "does not match the device!"
TEST_F(WebServiceUpgradeEndToEnd, AnImageGoesToTheDevicesWebServiceAndTheUpgradeFollowsItsProgress)
{
    LumeoTest::ScriptedHttpServer web;
    ASSERT_TRUE(web.listen());
    HttpClientProxy::getinstance()->setDevicePort(web.port());
    StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    ASSERT_NE(control, nullptr);
    StateModel::NetParamter net;
    control->getNetParamter(net);
    net.setIP(QHostAddress(QStringLiteral("127.0.0.1")));
    control->setNetParamter(net);
    web.setAnswer("/uploadUpgrade", {200, QByteArray("ok")});
    const auto report = [](int result, int rate) {
        return QStringLiteral("[{\"deviceId\":1,\"result\":%1,\"mainControl\":[{\"slotId\":0,\"modelId\":7,\"sections\":"
                              "[{\"code\":17,\"rate\":%2,\"result\":1000},{\"code\":33,\"rate\":%2,\"result\":1000}]}]}]")
            .arg(result)
            .arg(rate)
            .toUtf8();
    };
    web.queueAnswer("/getUpgradeRate", {200, report(1000, 30)});
    web.queueAnswer("/getUpgradeRate", {200, report(1000, 70)});
    web.setAnswer("/getUpgradeRate", {200, report(0, 100)});

    QTemporaryDir files;
    const int model = int(chain->config().identity.modelId);
    QFile other(files.filePath("other.img"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(image(model + 1, 7));
    other.close();
    QFile img(files.filePath("device.img"));
    ASSERT_TRUE(img.open(QIODevice::WriteOnly));
    const QByteArray imageBytes = image(model, 7);
    img.write(imageBytes);
    img.close();

    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    QTest::mouseClick(system->button(QStringLiteral("Upgrade")), Qt::LeftButton);
    FrimWare_Upgrade *dialog = system->upgrade();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));

    {
        ImageChooser chooser(other.fileName());
        FlashChooser::setInstance(&chooser);
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), 20000);
        QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
        FlashChooser::setInstance(nullptr);
        ASSERT_TRUE(waitUntil([&] { return answer.allAnswered(); }, 20000));
        EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("The upgrade package does not match the device!")))
            << answer.texts(0).join('|').toStdString();
    }
    ImageChooser chooser(img.fileName());
    FlashChooser::setInstance(&chooser);
    QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
    FlashChooser::setInstance(nullptr);
    EXPECT_EQ(dialog->packagePath(), img.fileName());
    EXPECT_EQ(dialog->optionalItemBoxes().size(), 2) << "MCU and FPGA of the main board";

    QList<int> shown;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        Dialog_Processing *progress = system->upgradeProgress();
        if (!progress || !progress->isVisible())
            return;
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^Update progress:(\\d+)%$")).match(progress->text());
        if (m.hasMatch() && (shown.isEmpty() || shown.last() != m.captured(1).toInt()))
            shown.append(m.captured(1).toInt());
    });
    watch.start();
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), 60000);
        QTest::mouseClick(dialog->updateButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return answer.allAnswered(); }, 60000));
        EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Update device successful！"))) << answer.texts(0).join('|').toStdString();
    }
    watch.stop();
    EXPECT_TRUE(shown.contains(30) && shown.contains(70)) << shown.size();
    EXPECT_FALSE(dialog->isUpdating());
    // The device received the image and the command naming the main board's two sections.
    const auto uploads = web.requestsTo("/uploadUpgrade");
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_TRUE(uploads.first().body.contains(imageBytes));
    const QByteArray body = uploads.first().body;
    EXPECT_TRUE(body.contains("\"deviceId\": " + QByteArray::number(model))) << body.left(600).toStdString();
    EXPECT_TRUE(body.contains("\"code\": 17") && body.contains("\"code\": 33"));
    // Polling stopped with the end.
    const int polls = web.requestsTo("/getUpgradeRate").size();
    EXPECT_GE(polls, 3);
    EXPECT_FALSE(waitUntil([&] { return web.requestsTo("/getUpgradeRate").size() > polls; }, 2500));
    HttpClientProxy::getinstance()->setDevicePort(HttpClientProxy::DefaultPort);
}

// Two devices on one link, each with its own web service: Update upgrades one after the
// other, and the end names the device that was not upgraded. Before, only the first device
// of the link was sent the image, and success was shown.
class WebServiceLinkUpgradeEndToEnd : public WebServiceUpgradeEndToEnd
{
protected:
    int chainLength() const override { return 2; }
};

TEST_F(WebServiceLinkUpgradeEndToEnd, EachDeviceOfTheLinkIsUpgradedInTurnAndOneNotUpgradedIsNamed)
{
    LumeoTest::ScriptedHttpServer web;
    ASSERT_TRUE(web.listen());
    serveDeviceFrom(web);
    for (const DeviceBaseInfo &member : devices) {
        StateModel::DeviceControlData *control =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(member);
        ASSERT_NE(control, nullptr);
        StateModel::NetParamter net;
        control->getNetParamter(net);
        net.setIP(QHostAddress(QStringLiteral("127.0.0.1")));
        control->setNetParamter(net);
    }
    // The first device's service refuses the image, the second's takes it and upgrades.
    web.queueAnswer("/uploadUpgrade", {500, QByteArray("busy")});
    web.setAnswer("/uploadUpgrade", {200, QByteArray("ok")});
    web.setAnswer("/getUpgradeRate", {200, report(0, 100)});
    QTemporaryDir files;
    const QString img = writeImage(files);
    FrimWare_Upgrade *dialog = openWithImage(img);
    ASSERT_NE(dialog, nullptr);
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), 60000);
        QTest::mouseClick(dialog->updateButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return answer.allAnswered(); }, 60000));
        StateModel::BatchVerdict first;
        first.failed.append(devices.at(0));
        StateModel::BatchVerdict second;
        second.failed.append(devices.at(1));
        const QString said = answer.texts(0).join('|');
        EXPECT_TRUE(said.contains(QStringLiteral("Update device fail！"))) << said.toStdString();
        EXPECT_TRUE(said.contains(first.failedNames())) << said.toStdString();
        EXPECT_FALSE(said.contains(second.failedNames())) << said.toStdString();
    }
    EXPECT_EQ(web.requestsTo("/uploadUpgrade").size(), 2) << "each device of the link is sent the image";
    EXPECT_FALSE(dialog->isUpdating());
    EXPECT_FALSE(strip->systemWidget()->upgradeProgress() && strip->systemWidget()->upgradeProgress()->isVisible());
}

// One web-service upgrade at a time: the device's service and the one HTTP client serve one.
//   input                                        before                              now
//   Update in a dialog opened again while the    a second upload while the first     "A firmware update is still
//   device upgrades from the first               is polled; the first's end ends     running, …"; one upload; the
//                                                both                                first ends on its own report
TEST_F(WebServiceUpgradeEndToEnd, AnUpdatePressedInAReopenedDialogWhileTheDeviceUpgradesIsRefused)
{
    LumeoTest::ScriptedHttpServer web;
    ASSERT_TRUE(web.listen());
    serveDeviceFrom(web);
    web.setAnswer("/uploadUpgrade", {200, QByteArray("ok")});
    web.setAnswer("/getUpgradeRate", {200, report(1000, 30)});
    QTemporaryDir files;
    const QString img = writeImage(files);
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();

    QPointer<FrimWare_Upgrade> first = openWithImage(img);
    ASSERT_FALSE(first.isNull());
    {
        ModalAnswer answer({ModalAction::click(QStringLiteral("OK")), ModalAction::click(QStringLiteral("OK"))}, 60000);
        QTest::mouseClick(first->updateButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !web.requestsTo("/getUpgradeRate").isEmpty(); }, 30000)) << "the device is polled";
        ASSERT_TRUE(system->upgradeProgress() && system->upgradeProgress()->isVisible());
        // The operator closes the dialog by its title bar, opens Upgrade again and presses Update.
        auto *titleBar = first->findChild<Bx::Widgets::TitleBar *>();
        ASSERT_NE(titleBar, nullptr);
        QTest::mouseClick(titleBar->titleButton(4), Qt::LeftButton);
        FrimWare_Upgrade *second = openWithImage(img);
        ASSERT_NE(second, nullptr);
        EXPECT_TRUE(first.isNull()) << "the closed dialog is replaced";
        QTest::mouseClick(second->updateButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return answer.answeredCount() == 1; }, 30000));
        EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("A firmware update is still running, please wait until it ends!")))
            << answer.texts(0).join('|').toStdString();
        EXPECT_FALSE(second->isUpdating());
        EXPECT_EQ(web.requestsTo("/uploadUpgrade").size(), 1) << "the image went out once";
        EXPECT_TRUE(HttpClientProxy::getinstance()->isPolling()) << "the first upgrade is still followed";

        // The device reports the end of the first upgrade.
        web.setAnswer("/getUpgradeRate", {200, report(0, 100)});
        ASSERT_TRUE(waitUntil([&] { return answer.allAnswered(); }, 60000));
        EXPECT_TRUE(answer.texts(1).contains(QStringLiteral("Update device successful！")))
            << answer.texts(1).join('|').toStdString();
        EXPECT_FALSE(second->isUpdating());
    }
    EXPECT_EQ(web.requestsTo("/uploadUpgrade").size(), 1);
    EXPECT_FALSE(HttpClientProxy::getinstance()->isPolling());
    EXPECT_FALSE(system->upgradeProgress() && system->upgradeProgress()->isVisible());
}

// Every end a report can carry ends the upgrade; a device that never reports one is given
// up on after a bounded time. Each ends with its message, no poll running and the progress
// box gone, and Update works again.
//   report (overall result, rate, a section's result)   before                now
//   -2, 40, 1000                                       polled for ever       "Update device fail！"
//   1000, 60, -3 (a section failed)                    polled for ever       "Update device fail！"
//   1000, 254 (the package's reason code)              polled for ever       "… package is incomplete."
//   0, 100, -3 (done, yet a section failed)            success               "Update device fail！"
//   -1, 253                                            "… versions do not match."
//   1000, 50 on every poll                             polled for ever       "… did not report the end …"
TEST_F(WebServiceUpgradeEndToEnd, EveryEndTheDeviceReportsEndsTheUpgradeAndASilentOneIsGivenUpInTime)
{
    LumeoTest::ScriptedHttpServer web;
    ASSERT_TRUE(web.listen());
    serveDeviceFrom(web);
    web.setAnswer("/uploadUpgrade", {200, QByteArray("ok")});
    QTemporaryDir files;
    FrimWare_Upgrade *dialog = openWithImage(writeImage(files));
    ASSERT_NE(dialog, nullptr);
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    const struct
    {
        int result, rate, sectionResult;
        int limitMs; // 0: the bound worked out from the sections
        const char *message;
    } cases[] = {
        {-2, 40, 1000, 0, "Update device fail！"},
        {1000, 60, -3, 0, "Update device fail！"},
        {1000, 254, 1000, 0, "Update failed: The program package is incomplete."},
        {0, 100, -3, 0, "Update device fail！"},
        {-1, 253, 1000, 0, "Update failed: The device and program versions do not match."},
        {1000, 50, 1000, 3000, "Update failed: The device did not report the end of the upgrade in time."},
    };
    int uploads = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message + std::string(" for result ") + std::to_string(c.result));
        web.queueAnswer("/getUpgradeRate", {200, report(1000, 10)});
        web.setAnswer("/getUpgradeRate", {200, report(c.result, c.rate, c.sectionResult)});
        system->setWebServiceUpgradeLimit(c.limitMs);
        QElapsedTimer took;
        {
            ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), 30000);
            QTest::mouseClick(dialog->updateButton(), Qt::LeftButton);
            took.start();
            ASSERT_TRUE(waitUntil([&] { return answer.allAnswered(); }, 30000)) << "the upgrade never ended";
            EXPECT_TRUE(answer.texts(0).contains(QString::fromUtf8(c.message))) << answer.texts(0).join('|').toStdString();
        }
        if (c.limitMs > 0) {
            EXPECT_GE(took.elapsed(), c.limitMs - 500) << "given up only at the bound";
        }
        EXPECT_EQ(web.requestsTo("/uploadUpgrade").size(), ++uploads);
        EXPECT_FALSE(HttpClientProxy::getinstance()->isPolling());
        EXPECT_FALSE(dialog->isUpdating());
        EXPECT_FALSE(system->upgradeProgress() && system->upgradeProgress()->isVisible());
    }
    system->setWebServiceUpgradeLimit(0);
}

// Only an integer result is an end: a report whose result is text, null or a fraction has
// told none, so polling goes on until the bound (before: each read as 0, success at once).
TEST_F(WebServiceUpgradeEndToEnd, AReportWhoseResultIsNoIntegerEndsNothing)
{
    LumeoTest::ScriptedHttpServer web;
    ASSERT_TRUE(web.listen());
    serveDeviceFrom(web);
    web.setAnswer("/uploadUpgrade", {200, QByteArray("ok")});
    QTemporaryDir files;
    FrimWare_Upgrade *dialog = openWithImage(writeImage(files));
    ASSERT_NE(dialog, nullptr);
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    system->setWebServiceUpgradeLimit(1500);
    for (const char *result : {"\"-1\"", "null", "-1.5"}) {
        SCOPED_TRACE(result);
        web.setAnswer("/getUpgradeRate", {200, report(1000, 40).replace("\"result\":1000,", QByteArray("\"result\":") + result + ",")});
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), 30000);
        QTest::mouseClick(dialog->updateButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return answer.allAnswered(); }, 30000)) << "the upgrade never ended";
        EXPECT_TRUE(answer.texts(0).contains(
            QStringLiteral("Update failed: The device did not report the end of the upgrade in time.")))
            << answer.texts(0).join('|').toStdString();
        EXPECT_FALSE(dialog->isUpdating());
    }
    system->setWebServiceUpgradeLimit(0);
}

namespace {
// A link whose frames are shorter than a program chunk: the server splits each chunk.
class ShortFrameEndToEnd : public SettingsEndToEnd
{
protected:
    void configure(devemu::DeviceConfig &config) const override { config.identity.maxPacketLength = 256; }
};
} // namespace

// Program chunks go out with the register self-increase off, as every step write: each
// chunk names its own address, also over a link of short frames.
//   input                                  before (self-increase on)   now (off)
//   512-byte chunks over 256-byte frames   the plain program            the plain program, unchanged
TEST_F(ShortFrameEndToEnd, AFirmwareLoadOverShortFramesLeavesTheWholeProgramInTheDevice)
{
    QTemporaryDir settingsDir, pkg;
    const QByteArray plain = pattern(2048 + 100, 4);
    ASSERT_TRUE(writePackage(settingsDir.path(), pkg.path(), chain->config().identity.modelId, plain));
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    QTest::mouseClick(system->button(QStringLiteral("Upgrade")), Qt::LeftButton);
    FrimWare_Upgrade *dialog = system->upgrade();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
    PackageChooser chooser(pkg.path());
    FlashChooser::setInstance(&chooser);
    QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
    FlashChooser::setInstance(nullptr);
    ASSERT_EQ(dialog->packagePath(), pkg.path());
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), 180000);
        QTest::mouseClick(dialog->updateButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return answer.allAnswered(); }, 180000));
        EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Update device successful！")))
            << answer.texts(0).join(' ').toStdString();
    }
    devemu::RegisterSpace space;
    bool found = false;
    for (const auto &r : chain->requests())
        if (r.head.address == DataAddr && !r.registerData.empty()) {
            space = {r.head.destination, r.head.deviceType, r.head.port, r.head.card};
            found = true;
            break;
        }
    ASSERT_TRUE(found);
    EXPECT_EQ(arrayOf(chain->readMemory(space, DataAddr, std::size_t(plain.size()))), plain);
}

namespace {
// The demo's model, emulated from its capability file.
class DemoModelEndToEnd : public SettingsEndToEnd
{
protected:
    QString modelName() const override { return QStringLiteral("YH3_V2.0"); }
    QString deviceName(int) const override { return QStringLiteral("YH3-e2e"); }
    // As the demo starts it: the device reports 127.0.0.1, where its web service listens.
    void configure(devemu::DeviceConfig &config) const override
    {
        devemu::ModelProfile model = *config.model;
        model.facts.ip = {{127, 0, 0, 1}};
        config.model = std::make_shared<const devemu::ModelProfile>(model);
    }
    // The device's web service with the model's answers, and the network block read from
    // the device, as the program's start does.
    void startWebService()
    {
        for (const auto &answer : devemu::webAnswers(*chain->config().model))
            web.setAnswer(answer.first, answer.second);
        ASSERT_TRUE(web.start("127.0.0.1", 0)) << web.lastError();
        HttpClientProxy::getinstance()->setDevicePort(web.port());
        QMap<DeviceBaseInfo, CommonType::ST_CmdType> map;
        map.insert(device, CommonType::ST_CmdType{CommonType::SYSMDL_DATA_NETWORK, CommandKeys::All});
        ASSERT_TRUE(SYSTEM_CONTROL::MainController::getInstance()->read(map));
        ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0 && deviceAddress() == "127.0.0.1"; }, 30000))
            << deviceAddress().toStdString();
    }
    QString deviceAddress() const
    {
        StateModel::NetParamter net;
        if (StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device))
            control->getNetParamter(net);
        return net.getIP().toString();
    }
    void TearDown() override
    {
        web.stop();
        HttpClientProxy::getinstance()->setDevicePort(HttpClientProxy::DefaultPort);
        Tooldesk::TooldeskSystemWidget::setChosenPathForTests(QString(), false);
        SettingsEndToEnd::TearDown();
    }
    devemu::WebService web;
};
} // namespace

// Backup, Logs and Restore on the demo model: the files come from (and go to) the
// emulated device's own web service at the address the device reported.
TEST_F(DemoModelEndToEnd, BackupLogsAndRestoreExchangeTheirFilesWithTheDevicesWebService)
{
    startWebService();
    if (HasFatalFailure())
        return;
    const devemu::ModelProfile &model = *chain->config().model;
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    system->updateControlsVisible();
    QSignalSpy reports(system, &Tooldesk::TooldeskSystemWidget::signal_statusReported);
    QTemporaryDir out;
    const struct
    {
        const char *button;
        const char *file;
        bool dialog;
        std::string expected;
        QString report;
    } cases[] = {
        {"Backup", "device.bak", true, model.backupFile, QStringLiteral("Backup saved to ") + out.filePath("device.bak")},
        {"Logs", "device.log", false, model.logFile, QStringLiteral("Logs saved to ") + out.filePath("device.log")},
        {"Restore", "device.bak", true, std::string(), QStringLiteral("Restore successful!")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        QPushButton *button = system->button(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisibleTo(system));
        const int before = reports.size();
        Tooldesk::TooldeskSystemWidget::setChosenPathForTests(out.filePath(QString::fromLatin1(c.file)));
        QTest::mouseClick(button, Qt::LeftButton);
        if (c.dialog) {
            ASSERT_NE(system->backup(), nullptr);
            QTest::mouseClick(system->backup()->findChild<QPushButton *>(QStringLiteral("BxOkButton")), Qt::LeftButton);
        }
        ASSERT_TRUE(waitUntil([&] { return reports.size() > before; }, 30000));
        EXPECT_EQ(reports.last().at(0).toString(), c.report);
        QFile file(out.filePath(QString::fromLatin1(c.file)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (!c.expected.empty())
            EXPECT_EQ(bytes, QByteArray::fromStdString(c.expected));
        else
            EXPECT_NE(web.lastPost("/uploadBackup").find(bytes.toStdString()), std::string::npos)
                << "the device took the backup file back";
    }
}

// Restore factory on the demo model: its own dialog (radio buttons and the settings "Keep
// part" keeps), the question over the main window, the reset written, the device read
// again, and the result on the status line once that read is done.
TEST_F(DemoModelEndToEnd, RestoreFactoryAsksOverTheWindowResetsTheDeviceAndShowsTheResult)
{
    // The texts as the program shows them in English: its catalogues loaded.
    const QString catalogues = QStringLiteral(LUMEO_CATALOGUE_DIR);
    ASSERT_FALSE(LumeoResource::installLibraryTranslations(catalogues, QStringLiteral("en"), {}).isEmpty());
    const auto unload = qScopeGuard([&] { LumeoResource::installLibraryTranslations(catalogues, QString(), {}); });
    QWidget *main = Tooldesk::TooldeskWidgetManager::getMainWindow();
    ASSERT_NE(main, nullptr);
    main->setGeometry(200, 150, 1366, 700);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    // As the program's start wires it: every read's report goes to the status line.
    QObject::connect(StateModel::ResultModel::getInstance(), SIGNAL(signal_ResultModel_Changed(bool, QList<StateModel::st_ResultData>)),
                     window.get(), SLOT(slot_ResultModel_Changed(bool, QList<StateModel::st_ResultData>)));
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    QSignalSpy reports(system, &Tooldesk::TooldeskSystemWidget::signal_statusReported);
    QPushButton *button = system->button(QStringLiteral("Restore factory"));
    QTest::mouseClick(button, Qt::LeftButton);
    RestoreSaveIp *dialog = system->restoreSaveIp();
    ASSERT_NE(dialog, nullptr) << "the model can keep its address: it asks how far to go";
    ASSERT_TRUE(dialog->isVisible());
    QStringList texts;
    for (QLabel *label : dialog->findChildren<QLabel *>())
        if (label->isVisibleTo(dialog) && !label->text().isEmpty())
            texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Tip: \"Keep part\" keeps these settings:"))) << texts.join('|').toStdString();
    EXPECT_FALSE(texts.join(' ').contains(QStringLiteral("checked"))) << "the dialog has no check boxes to speak of";
    shoot(dialog, "restore-factory-dialog");
    QRect box;
    QWidget *boxParent = nullptr;
    const std::size_t before = chain->requests().size();
    {
        ModalAnswer answer(ModalAction{[&](QWidget *modal) {
                                           if (!modal->isVisible())
                                               return false;
                                           box = modal->frameGeometry();
                                           boxParent = modal->parentWidget();
                                           return ModalAction::click(QStringLiteral("Yes")).act(modal);
                                       },
                                       QStringLiteral("look, then Yes")});
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("BxOkButton")), Qt::LeftButton);
        ASSERT_TRUE(answer.allAnswered());
        EXPECT_TRUE(answer.texts(0).join(' ').contains(QStringLiteral("except ip"))) << answer.texts(0).join(' ').toStdString();
    }
    EXPECT_EQ(boxParent, dialog) << "asked over the dialog";
    EXPECT_TRUE(main->frameGeometry().contains(box.center())) << "the question stands over the window, not at the corner";
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }, 60000));
    EXPECT_EQ(reports.first().at(0).toString(), QStringLiteral("Restore factory settings successful!"));
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
    std::size_t writes = 0, readsAfter = 0;
    const auto requests = chain->requests();
    for (std::size_t i = before; i < requests.size(); ++i) {
        if (!requests[i].registerData.empty())
            ++writes;
        else if (writes > 0)
            ++readsAfter;
    }
    EXPECT_GE(writes, 1u);
    EXPECT_GT(readsAfter, 0u) << "the device's data is read again";
    // The last word on the status line, after the re-read's own reports.
    auto *status = main->findChild<QLabel *>(QStringLiteral("pLabelMsg"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text().trimmed(), QStringLiteral("Restore factory settings successful!"));
    EXPECT_FALSE(window->processDialog() && window->processDialog()->isVisible()) << "no progress left up";
    shoot(main, "restore-factory-result");
}

// A picture, a logo and a background applied from the OSD page of the demo model: each
// lands in the device, the status line confirms it and the centre is sent the layer to
// show, with the picture the device now holds.
TEST_F(DemoModelEndToEnd, AnAppliedOsdPictureLogoOrBackgroundIsConfirmedAndSentToTheCanvasAsALayer)
{
    QList<DeviceBaseInfo> list{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
    Tooldesk::ToolDeskOSDWidget *osd = strip->osdWidget();
    osd->updateControlsVisible();
    QSignalSpy reports(osd, &Tooldesk::ToolDeskOSDWidget::signal_statusReported);
    const struct
    {
        int kind;
        OSDChanged::MsgType layer;
        QString confirmed;
        QColor colour;
    } cases[] = {
        {PictureTool::OSD, OSDChanged::Picture, QStringLiteral("Send osd image data successful!"), QColor(30, 160, 90)},
        {PictureTool::LOGO, OSDChanged::Logo, QStringLiteral("Send logo image data successful!"), QColor(200, 40, 40)},
        {PictureTool::BKG, OSDChanged::Background, QStringLiteral("Send bkg image data successful!"), QColor(40, 40, 200)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.confirmed.toStdString());
        QPushButton *add = osd->addButton(c.kind);
        ASSERT_NE(add, nullptr);
        ASSERT_TRUE(add->isVisibleTo(osd)) << "the model has this picture list";
        QTest::mouseClick(add, Qt::LeftButton);
        PictureTool::OSDExportTool *tool = osd->dialog(c.kind);
        ASSERT_NE(tool, nullptr);
        QImage picture(64, 48, QImage::Format_ARGB32);
        picture.fill(c.colour);
        tool->createPictureItem(picture);
        const int before = reports.size();
        const int sentBefore = stage->ofKind(5).size();
        QTest::mouseClick(tool->applyButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return reports.size() > before; }, 120000));
        EXPECT_EQ(reports.last().at(0).toString(), c.confirmed);
        ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
        QList<OSDChanged> layers;
        QStringList types;
        for (const TooldeskTest::Received &r : stage->ofKind(5).mid(sentBefore))
            if (r.subType == ToolToStageDeskMsg::MsgType_OSDChanged) {
                types << QString::number(int(r.toStage.osdChanged.msgType));
                if (r.toStage.osdChanged.msgType == c.layer)
                    layers << r.toStage.osdChanged;
            }
        ASSERT_EQ(layers.size(), 1) << types.join(' ').toStdString();
        ASSERT_FALSE(layers.first().image.isNull());
        EXPECT_EQ(layers.first().image.size(), picture.size());
        const QColor middle = layers.first().image.pixelColor(32, 24);
        EXPECT_LT(std::abs(middle.red() - c.colour.red()) + std::abs(middle.green() - c.colour.green())
                      + std::abs(middle.blue() - c.colour.blue()), 40)
            << "the layer shows the picture: " << middle.name().toStdString();
        tool->hide();
    }
}

// A text made in the text editor of the OSD page's Text tool: its preview reads (dark letters
// on white, not on the dark view), Apply stores it in the device, the status confirms it and
// the centre is sent a text layer with its words.
TEST_F(DemoModelEndToEnd, AnOsdTextReadsInItsPreviewAndIsConfirmedAndSentToTheCanvas)
{
    QList<DeviceBaseInfo> list{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
    Tooldesk::ToolDeskOSDWidget *osd = strip->osdWidget();
    osd->updateControlsVisible();
    QSignalSpy reports(osd, &Tooldesk::ToolDeskOSDWidget::signal_statusReported);
    QPushButton *add = osd->addButton(PictureTool::TEXT);
    ASSERT_TRUE(add && add->isVisibleTo(osd));
    QTest::mouseClick(add, Qt::LeftButton);
    PictureTool::OSDExportTool *tool = osd->dialog(PictureTool::TEXT);
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tool));
    // What the editor's Send hands over: the words in black on nothing.
    QFont font(QStringLiteral("DejaVu Sans"), 24);
    auto *picture = new QImage(160, 40, QImage::Format_ARGB32);
    picture->fill(Qt::transparent);
    {
        QPainter painter(picture);
        painter.setPen(QColor(2, 2, 2));
        painter.setFont(font);
        painter.drawText(picture->rect(), Qt::AlignCenter, QStringLiteral("Welcome"));
    }
    tool->on_exportTextImage(picture, QColor(2, 2, 2), font, QStringLiteral("Welcome"));
    ASSERT_EQ(tool->currentItems().size(), 1);
    PictureTool::OSDItem *item = tool->currentItems().first();
    QGraphicsView *view = item->scene()->views().first();
    // The program's style sheet gives the view its dark ground.
    view->setBackgroundBrush(QColor(33, 34, 38));
    QApplication::processEvents();
    const QImage shown = tool->grab().toImage();
    shoot(tool, "osd-text-preview");
    const QRect area(view->viewport()->mapTo(tool, view->mapFromScene(item->sceneBoundingRect()).boundingRect().topLeft()),
                     item->sceneBoundingRect().size().toSize());
    int light = 0, dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const int v = qGray(shown.pixel(x, y));
            light += v > 200;
            dark += v < 60;
        }
    EXPECT_GT(light, area.width() * area.height() / 2) << "the words stand on a light ground";
    EXPECT_GT(dark, 50) << "the words show";

    const int sentBefore = stage->ofKind(5).size();
    QTest::mouseClick(tool->applyButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }, 120000));
    EXPECT_EQ(reports.last().at(0).toString(), QStringLiteral("Send osd image data successful!"));
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
    QStringList texts, types;
    for (const TooldeskTest::Received &r : stage->ofKind(5).mid(sentBefore))
        if (r.subType == ToolToStageDeskMsg::MsgType_OSDChanged) {
            types << QString::number(int(r.toStage.osdChanged.msgType));
            if (r.toStage.osdChanged.msgType == OSDChanged::Text)
                texts << r.toStage.osdChanged.text;
        }
    QStringList held;
    for (const StateModel::ImageFileData &p : StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)->getOsdImageList())
        held << QStringLiteral("%1:%2:%3").arg(p.imageIndex()).arg(p.imageType()).arg(p.sourceData().getContent());
    EXPECT_EQ(texts, QStringList{QStringLiteral("Welcome")}) << types.join(' ').toStdString() << " " << held.join(' ').toStdString();
    tool->hide();

    // The next start reads the device's OSD list back: the text stands under its number,
    // as a text, where the device held a picture before; no other picture takes its place.
    ASSERT_TRUE(SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list));
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
    QStringList readBack;
    int textNumber = -1;
    for (const StateModel::ImageFileData &p : StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)->getOsdImageList()) {
        readBack << QStringLiteral("%1:%2:%3").arg(p.imageIndex()).arg(p.imageType()).arg(p.sourceData().getContent());
        if (p.imageType() == 1 && p.sourceData().getContent() == QStringLiteral("Welcome"))
            textNumber = p.imageIndex();
    }
    ASSERT_GE(textNumber, 0) << "the text is not read back: " << readBack.join(' ').toStdString();
    EXPECT_EQ(readBack.filter(QStringLiteral("%1:").arg(textNumber)).size(), 1) << readBack.join(' ').toStdString();
    const auto stored = chain->storedFile(0, std::uint8_t(textNumber), 0);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ((*stored)[8], 1) << "the device holds the text as OSD picture " << textNumber;
}

// The demo model says it adjusts its inputs' image quality: the Input dialog's Quality tab
// lists the inputs the device holds records for, and a brightness typed there is written
// into that input's record on the device, the others left as they were.
TEST_F(DemoModelEndToEnd, TheQualityTabListsTheInputsAndABrightnessTypedLandsInThatInputsRecord)
{
    QList<DeviceBaseInfo> list{device};
    ASSERT_TRUE(SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list));
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
    clickTool(page, QStringLiteral("Input"));
    Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
    ASSERT_TRUE(dialog && dialog->isVisible());
    ImageQualityFrame *quality = dialog->imageQualityPage();
    ASSERT_NE(quality, nullptr) << "no Quality tab";
    QList<StateModel::InputPropertyData> inputs;
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)->getInputResolution(inputs);
    QStringList names, listed;
    for (const StateModel::InputPropertyData &input : inputs)
        names << input.getInputInfo().getName();
    for (int i = 0; i < quality->sourceCombo()->count(); ++i)
        listed << quality->sourceCombo()->itemText(i);
    ASSERT_FALSE(listed.isEmpty()) << "the Quality tab lists no input";
    for (const QString &name : listed)
        EXPECT_TRUE(names.contains(name)) << name.toStdString() << " is no input of " << names.join(' ').toStdString();
    shoot(dialog, "input-quality");

    // The operator picks the last input listed; found by its code and group as the device's
    // records name it. Not the first record: a record written at the table's start would
    // land there whichever input it names.
    ASSERT_GT(quality->sourceCombo()->count(), 1) << "the Quality tab lists one input";
    quality->sourceCombo()->setFocus();
    QTest::keyClick(quality->sourceCombo(), Qt::Key_End);
    ASSERT_EQ(quality->sourceCombo()->currentIndex(), quality->sourceCombo()->count() - 1);
    QApplication::processEvents();
    const QString shown = quality->sourceCombo()->currentText();
    StateModel::InputInfo info;
    for (const StateModel::InputPropertyData &input : inputs)
        if (input.getInputInfo().getName() == shown)
            info = input.getInputInfo();
    const int n = int(inputs.size());
    const QByteArray before = memory(devemu::InputQualityPort::kTable, 20 * n);
    int record = -1;
    for (int i = 0; i < n; ++i)
        if (quint8(before.at(20 * i)) == quint8(OrinCurrencyCommonForLumeo::getSignaleValueToByte(EInputSourceType(info.inputType()), info.getInputSourceNo()))
            && quint8(before.at(20 * i + 11)) == quint8(info.getGroupNo()))
            record = i;
    ASSERT_GT(record, 0) << "the device holds no record of " << shown.toStdString() << " past its first";
    ASSERT_NE(quint8(before.at(20 * record + 1)), 70);

    QSpinBox *bright = quality->brightEditor()->xRow()->spinBox();
    bright->setFocus();
    bright->selectAll();
    QTest::keyClicks(bright, QStringLiteral("70"));
    QTest::keyClick(bright, Qt::Key_Return);
    QByteArray after;
    EXPECT_TRUE(waitUntil([&] {
        after = memory(devemu::InputQualityPort::kTable, 20 * n);
        return quint8(after.at(20 * record + 1)) == 70;
    }, 30000)) << after.toHex(' ').toStdString();
    QByteArray expected = before;
    expected.replace(20 * record, 20, after.mid(20 * record, 20));
    EXPECT_EQ(after.toHex(' '), expected.toHex(' ')) << "the other inputs keep their records";
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
}

// One typed brightness is one write of its input's record, whether the operator ends it
// with Return and then leaves the box, or only leaves it.
TEST_F(DemoModelEndToEnd, ABrightnessTypedIntoTheQualityTabIsWrittenOnce)
{
    QList<DeviceBaseInfo> list{device};
    ASSERT_TRUE(SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list));
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
    clickTool(page, QStringLiteral("Input"));
    Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
    ASSERT_TRUE(dialog && dialog->isVisible());
    ImageQualityFrame *quality = dialog->imageQualityPage();
    ASSERT_NE(quality, nullptr) << "no Quality tab";
    QApplication::setActiveWindow(dialog);
    QList<StateModel::InputPropertyData> inputs;
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)->getInputResolution(inputs);
    StateModel::InputInfo info;
    for (const StateModel::InputPropertyData &input : inputs)
        if (input.getInputInfo().getName() == quality->sourceCombo()->currentText())
            info = input.getInputInfo();
    const int n = int(inputs.size());
    const QByteArray table = memory(devemu::InputQualityPort::kTable, 20 * n);
    int record = -1;
    for (int i = 0; i < n; ++i)
        if (quint8(table.at(20 * i)) == quint8(OrinCurrencyCommonForLumeo::getSignaleValueToByte(EInputSourceType(info.inputType()), info.getInputSourceNo()))
            && quint8(table.at(20 * i + 11)) == quint8(info.getGroupNo()))
            record = i;
    ASSERT_GE(record, 0);
    const quint32 place = devemu::InputQualityPort::kTable + 20 * quint32(record) + 1;
    const std::size_t first = chain->requests().size();
    // The writes that put the given brightness in that input's record.
    auto writesOf = [&](int bright) {
        int count = 0;
        const auto requests = chain->requests();
        for (std::size_t i = first; i < requests.size(); ++i) {
            const auto &r = requests[i];
            if (r.head.address <= place && place - r.head.address < r.registerData.size())
                count += r.registerData[place - r.head.address] == std::uint8_t(bright);
        }
        return count;
    };
    auto lands = [&](int bright) {
        return waitUntil([&] { return quint8(memory(place, 1).at(0)) == bright; }, 30000);
    };
    QSpinBox *bright = quality->brightEditor()->xRow()->spinBox();
    auto type = [&](int value) {
        bright->setFocus();
        bright->selectAll();
        QTest::keyClicks(bright, QString::number(value));
    };
    const int a = quint8(table.at(20 * record + 1)) == 70 ? 60 : 70, b = a - 20;
    type(a);
    QTest::keyClick(bright, Qt::Key_Return);
    QTest::keyClick(bright, Qt::Key_Tab);
    ASSERT_TRUE(lands(a)) << "Return and Tab";
    type(b);
    QTest::keyClick(bright, Qt::Key_Tab);
    ASSERT_TRUE(lands(b)) << "Tab alone";
    // The next value closes the count: a second write of b would have gone before it.
    type(a);
    QTest::keyClick(bright, Qt::Key_Return);
    ASSERT_TRUE(lands(a));
    EXPECT_EQ(writesOf(a), 2) << "once per typing";
    EXPECT_EQ(writesOf(b), 1);
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
}

namespace {
// Stands for the program a computer opens a page with.
class PageOpener : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &url) { opened << url; }

public:
    QList<QUrl> opened;
};
} // namespace

// About's licence link: the agreement page beside the program opens with the computer's
// program for it; where there is none, nothing more happens.
TEST_F(DemoModelEndToEnd, TheLicenceLinkOpensTheAgreementWithTheComputersProgramForIt)
{
    const QString page = QCoreApplication::applicationDirPath() + QStringLiteral("/Agreement/LicenseAgreement.html");
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    const struct
    {
        bool opener;
        const char *what;
    } cases[] = {{true, "a program for the page"}, {false, "no program for it"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.opener && !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) {
            std::printf("skipped: this computer has a launcher\n");
            continue;
        }
        PageOpener opener;
        if (c.opener)
            QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
        QTest::mouseClick(system->button(QStringLiteral("About")), Qt::LeftButton);
        helpAbout *about = system->about();
        ASSERT_NE(about, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
        QLabel *link = about->findChild<QLabel *>(QStringLiteral("LinkLabel"));
        ASSERT_NE(link, nullptr);
        EXPECT_TRUE(link->text().contains(QStringLiteral("View the License Agreement")) || link->text().contains(QString::fromUtf8("许可协议")))
            << link->text().toStdString();
        ModalAnswer box(ModalAction::click(QStringLiteral("OK")), 1500);
        // The operator clicks the caption's first letters.
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(6, link->height() / 2));
        if (c.opener) {
            ASSERT_EQ(opener.opened.size(), 1);
            EXPECT_EQ(QDir::cleanPath(opener.opened.first().toLocalFile()), page);
            EXPECT_EQ(box.answeredCount(), 0) << box.texts(0).join(' ').toStdString();
        } else {
            EXPECT_TRUE(LumeoTest::holdsFor([&] { return box.answeredCount() == 0; }, 500))
                << "no box: " << box.texts(0).join(' ').toStdString();
        }
        shoot(about, c.opener ? "about" : "about-no-program");
        about->hide();
    }
}

// Only where the protocol family reads a self-diagnosis is the Diagnostic button offered:
// elsewhere it could only fail.
TEST_F(DemoModelEndToEnd, DiagnosticIsOfferedOnlyWhereTheDeviceCanBeDiagnosed)
{
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    system->updateControlsVisible();
    EXPECT_FALSE(system->button(QStringLiteral("Diagnostic"))->isVisibleTo(system)) << "protocol 2.0 reads no diagnosis";
    for (const char *shown : {"Self-Test", "Language", "Network", "Restore factory", "Backup", "Restore", "Logs", "Upgrade", "About"})
        EXPECT_TRUE(system->button(QLatin1String(shown))->isVisibleTo(system)) << shown;
}

TEST_F(DemoModelEndToEnd, UpgradeShowsTheDevicesRemarkVersionAndFirmwareItemVersions)
{
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    QTest::mouseClick(system->button(QStringLiteral("Upgrade")), Qt::LeftButton);
    FrimWare_Upgrade *dialog = system->upgrade();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
    QStandardItemModel *table = dialog->versionModel();
    ASSERT_EQ(table->rowCount(), 2);
    QStringList header, row;
    for (int c = 1; c < table->columnCount(); ++c) {
        header << (table->item(0, c) ? table->item(0, c)->text().trimmed() : QString());
        row << (table->item(1, c) ? table->item(1, c)->text().trimmed() : QString());
    }
    shoot(dialog, "upgrade-yh3");
    EXPECT_EQ(header.join('|'), "devRemarks|devVersion|MCU Version|FPGA_A Version");
    EXPECT_EQ(row.join('|'), "YH3 main control|V1.3.20.2|V1.3.14.2|V1.3.15.2");
    EXPECT_EQ(StateModel::DeviceControlDataModel::getInstance()->getDeviceBoardType(device), 0x04) << "the model's board type";
}

// A package older than the firmware the device runs is refused as it is picked.
//   input                                      before                             now
//   Browse picks a package V1.3.19.9 while     taken (path and item shown), and   "Downgrading is not supported！";
//   the device runs V1.3.20.2                  Update loads it into the device    no path, Update loads nothing
//   Browse picks V1.3.100.0                    taken                              taken (newer, though its text
//                                                                                 sorts below)
TEST_F(DemoModelEndToEnd, APackageOlderThanTheDevicesFirmwareIsRefusedAndNothingIsLoaded)
{
    QTemporaryDir settingsDir, older, newer;
    const int model = int(chain->config().identity.modelId);
    const QByteArray plain = pattern(2048, 3);
    ASSERT_TRUE(writePackage(settingsDir.path(), older.path(), model, plain, QStringLiteral("V1.3.19.9")));
    ASSERT_TRUE(writePackage(settingsDir.path(), newer.path(), model, plain, QStringLiteral("V1.3.100.0")));

    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    QTest::mouseClick(system->button(QStringLiteral("Upgrade")), Qt::LeftButton);
    FrimWare_Upgrade *dialog = system->upgrade();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
    ASSERT_EQ(dialog->getCurDevVersion(), QStringLiteral("V1.3.20.2")) << "as the device reports it";

    const std::size_t before = chain->requests().size();
    {
        PackageChooser chooser(older.path());
        FlashChooser::setInstance(&chooser);
        const ModalAction ok = ModalAction::click(QStringLiteral("OK"));
        const ModalAction shootAndOk{[ok](QWidget *box) {
                                         shoot(box, "older-package-message");
                                         return ok.act(box);
                                     },
                                     ok.description};
        ModalAnswer answer({shootAndOk, ok}, 20000);
        QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
        FlashChooser::setInstance(nullptr);
        ASSERT_EQ(answer.answeredCount(), 1);
        EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Downgrading is not supported！")))
            << answer.texts(0).join('|').toStdString();
        EXPECT_EQ(dialog->packagePath(), QString());
        EXPECT_TRUE(dialog->optionalItemBoxes().isEmpty());
        shoot(dialog, "older-package-refused");
        // Update has no package to hand on.
        QTest::mouseClick(dialog->updateButton(), Qt::LeftButton);
        ASSERT_TRUE(answer.allAnswered());
        EXPECT_TRUE(answer.texts(1).contains(QStringLiteral("Please select a path to update the device！")))
            << answer.texts(1).join('|').toStdString();
    }
    EXPECT_FALSE(dialog->isUpdating());
    EXPECT_FALSE(system->upgradeProgress() && system->upgradeProgress()->isVisible());
    const auto requests = chain->requests();
    for (std::size_t i = before; i < requests.size(); ++i)
        EXPECT_FALSE(requests[i].head.address == DataAddr) << "no program data reached the device";
    EXPECT_EQ(writesSince(*chain, before), 0);

    // A newer package whose version text sorts below the device's is taken.
    {
        PackageChooser chooser(newer.path());
        FlashChooser::setInstance(&chooser);
        ModalAnswer none(ModalAction::click(QStringLiteral("OK")), 2000);
        QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
        FlashChooser::setInstance(nullptr);
        EXPECT_EQ(none.answeredCount(), 0) << none.texts(0).join('|').toStdString();
    }
    EXPECT_EQ(dialog->packagePath(), newer.path());
    EXPECT_EQ(dialog->optionalItemBoxes().size(), 1);
    EXPECT_EQ(writesSince(*chain, before), 0) << "picking a package writes nothing";
}

// The FTB Duration box shows the device's fade-to-black time among its fixed choices
// (an emulated device once held 0 s, which the box shows as a sixth choice "0s").
TEST_F(DemoModelEndToEnd, TheFtbDurationBoxShowsTheDevicesTimeAmongItsChoices)
{
    QList<DeviceBaseInfo> list{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
    // The strip takes the read values as it does when the device is selected.
    strip->slot_OnNaviagetionDevSelChanged();
    ASSERT_FALSE(page->blackSpeedBox()->isHidden());
    ASSERT_EQ(page->blackSpeedRadios().size(), 6);
    ASSERT_TRUE(waitUntil([&] { return page->blackSpeedRadios().at(2)->isChecked(); }, 30000))
        << "the device fades in " << page->blackTime() << " s";
    QStringList choices;
    for (RadioButtonEx *choice : page->blackSpeedRadios())
        choices << choice->text();
    EXPECT_EQ(choices.join(QLatin1Char(' ')), QStringLiteral("0.5s 0.8s 1.0s 1.2s 1.5s 2.0s"));
    EXPECT_NEAR(page->blackTime(), 1.0, 0.001);
}

// The Output dialog shows what the device holds: the self-defined rate of its output
// record and, on the interface page, one signal per output; an interface change picked
// there and applied lands in that output's entry on the device.
TEST_F(DemoModelEndToEnd, TheOutputDialogShowsTheDevicesRateAndOutputsAndAnInterfaceChangeLandsInTheDevice)
{
    QList<DeviceBaseInfo> list{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
    ModalAnswer boxes(ModalAction::click(QStringLiteral("Ok")), 1000);
    EXPECT_TRUE(page->toolButton(QStringLiteral("Output"))->isVisibleTo(page)) << "a YH3 is not of the duration family";
    clickTool(page, QStringLiteral("Output"));
    Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
    ASSERT_NE(dialog, nullptr);
    OutputResolutionFrame *frame = dialog->resolutionPage();
    ASSERT_NE(frame, nullptr);
    QTest::mouseClick(frame->radioButton_customize, Qt::LeftButton, {},
                      QPoint(8, frame->radioButton_customize->height() / 2));
    ASSERT_TRUE(frame->comboBox_customHz->isVisibleTo(dialog));
    EXPECT_GT(frame->comboBox_customHz->count(), 1);
    EXPECT_EQ(frame->comboBox_customHz->currentText(), QStringLiteral("60")) << "the device's output runs at 60 Hz";
    shoot(dialog, "self-defined-rate");

    Outputinterfaceset *ports = dialog->interfacePage();
    ASSERT_NE(ports, nullptr);
    QTabBar *tabs = dialog->tabWidget()->tabBar();
    int tab = -1;
    for (int i = 0; i < tabs->count(); ++i)
        if (dialog->tabWidget()->widget(i)->isAncestorOf(ports) || dialog->tabWidget()->widget(i) == ports)
            tab = i;
    ASSERT_GE(tab, 0);
    EXPECT_EQ(tabs->tabText(tab), QStringLiteral("OutInterface"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    ASSERT_EQ(dialog->currentPage(), ports);
    // The page lists the outputs once the device's timing block has been read.
    EXPECT_TRUE(waitUntil([&] { return ports->sourceSelector()->count() > 0; }, 30000));
    QStringList signalNames;
    for (int i = 0; i < ports->sourceSelector()->count(); ++i)
        signalNames << ports->sourceSelector()->itemText(i);
    EXPECT_EQ(signalNames, (QStringList{"DVI-1", "DVI-2", "DVI-3", "DVI-4"}));
    EXPECT_EQ(ports->colorSpaceSelector()->currentText(), QStringLiteral("RGB"));
    EXPECT_TRUE(ports->polarityPositive()->isChecked());
    shoot(dialog, "output-interface");

    // The second output, YCrCb422 and +H -V, picked as an operator does, then Apply.
    ports->sourceSelector()->setFocus();
    QTest::keyClick(ports->sourceSelector(), Qt::Key_Down);
    ASSERT_EQ(ports->sourceSelector()->currentText(), QStringLiteral("DVI-2"));
    ports->colorSpaceSelector()->setFocus();
    QTest::keyClick(ports->colorSpaceSelector(), Qt::Key_End);
    ASSERT_EQ(ports->colorSpaceSelector()->currentText(), QStringLiteral("YCrCb422"));
    QTest::mouseClick(ports->polarityNegative(), Qt::LeftButton, {},
                      QPoint(8, ports->polarityNegative()->height() / 2));
    ASSERT_TRUE(ports->polarityNegative()->isChecked());
    const QByteArray firstOutput = memory(0x13040101, 5);
    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    // Output 1 (from 0), port DVI-2, YCrCb422, 8 bit, +H -V.
    EXPECT_TRUE(waitUntil([&] { return memory(0x13040101 + 64, 5) == QByteArray::fromHex("0101020801"); }, 30000))
        << memory(0x13040101 + 64, 5).toHex().toStdString();
    EXPECT_EQ(memory(0x13040101, 5), firstOutput) << "the other outputs are left";
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }, 30000));
    EXPECT_EQ(reports.last().at(0).toString(), QStringLiteral("11")) << "the set succeeded, once the device answered";
    EXPECT_EQ(boxes.answeredCount(), 0) << boxes.texts(0).join(' ').toStdString();
}

namespace {
// Three devices behind one link whose names sort otherwise than their connect ids: the
// table shows "A-2" (id 1), "B-1" (id 0), "C-3" (id 2).
class ChainEndToEnd : public SettingsEndToEnd
{
protected:
    int chainLength() const override { return 3; }
    QString deviceName(int i) const override { return QStringList{"B", "A", "C"}.at(i); }
};
} // namespace

TEST_F(ChainEndToEnd, UpdatingTwoOfThreeChainedDevicesLoadsExactlyThoseTwoOnceEach)
{
    QTemporaryDir settingsDir, pkg;
    const QByteArray plain = pattern(3000, 4);
    ASSERT_TRUE(writePackage(settingsDir.path(), pkg.path(), chain->config().identity.modelId, plain));

    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    QTest::mouseClick(system->button(QStringLiteral("Upgrade")), Qt::LeftButton);
    FrimWare_Upgrade *dialog = system->upgrade();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
    ASSERT_EQ(dialog->versionModel()->rowCount(), 4) << "the header row and three devices";
    EXPECT_EQ(dialog->deviceCountLabel()->text(), "3");

    // The operator leaves out row 1, device "A" (connect id 1), and picks the package.
    ASSERT_NE(dialog->rowBox(1), nullptr);
    QTest::mouseClick(dialog->rowBox(1), Qt::LeftButton);
    EXPECT_FALSE(dialog->rowBox(1)->isChecked());
    EXPECT_TRUE(dialog->isMultipleSelectionUpdate());
    PackageChooser chooser(pkg.path());
    FlashChooser::setInstance(&chooser);
    QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
    FlashChooser::setInstance(nullptr);
    ASSERT_EQ(dialog->packagePath(), pkg.path());
    shoot(dialog, "upgrade-two-of-three");

    const std::size_t before = chain->requests().size();
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), 180000);
        QTest::mouseClick(dialog->updateButton(), Qt::LeftButton);
        // A second dialog opened while the load runs cannot start another one.
        ASSERT_TRUE(waitUntil([&] { return answer.allAnswered(); }, 180000));
        EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Update device successful！")))
            << answer.texts(0).join(' ').toStdString();
    }
    EXPECT_FALSE(dialog->isUpdating());

    // The device holds it: each chosen device got the program once, the other none.
    QMap<int, int> starts;
    QMap<int, RegisterSpace> spaces;
    bool grouped = false;
    const auto requests = chain->requests();
    for (std::size_t i = before; i < requests.size(); ++i) {
        const auto &r = requests[i];
        if (r.head.address == DataAddr && !r.registerData.empty()) {
            ++starts[r.head.destination];
            spaces[r.head.destination] = {r.head.destination, r.head.deviceType, r.head.port, r.head.card};
        }
        if (r.head.address == 0x13002000 && r.registerData.size() >= 3 && r.registerData[0] == 2)
            grouped = r.registerData[1] == 0 && r.registerData[2] == 2;
    }
    EXPECT_EQ(starts.value(0), 1);
    EXPECT_EQ(starts.value(1), 0) << "the device left out is not loaded";
    EXPECT_EQ(starts.value(2), 1);
    EXPECT_TRUE(grouped) << "the chain was told which devices take part";
    EXPECT_FALSE(chain->groupSelection().has_value()) << "and told again afterwards that all do";
    for (int id : {0, 2})
        EXPECT_EQ(arrayOf(chain->readMemory(spaces.value(id), DataAddr, std::size_t(plain.size()))), plain)
            << "device " << id;
    EXPECT_FALSE(window->processDialog() && window->processDialog()->isVisible());
}

TEST_F(ChainEndToEnd, AnUpdatePressedInAReopenedDialogWhileALoadRunsIsRefusedAndTheLoadEndsOnItsOwn)
{
    QTemporaryDir settingsDir, pkg;
    const QByteArray plain = pattern(64 * 1024, 6);
    ASSERT_TRUE(writePackage(settingsDir.path(), pkg.path(), chain->config().identity.modelId, plain));
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    PackageChooser chooser(pkg.path());
    FlashChooser::setInstance(&chooser);
    const auto openAndBrowse = [&]() -> FrimWare_Upgrade * {
        QTest::mouseClick(system->button(QStringLiteral("Upgrade")), Qt::LeftButton);
        FrimWare_Upgrade *dialog = system->upgrade();
        // The package is checked against the model the version read found.
        if (!dialog || !waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000))
            return nullptr;
        QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
        return dialog;
    };
    QPointer<FrimWare_Upgrade> first = openAndBrowse();
    ASSERT_FALSE(first.isNull());
    ASSERT_EQ(first->packagePath(), pkg.path());

    const std::size_t before = chain->requests().size();
    {
        ModalAnswer answer({ModalAction::click(QStringLiteral("OK")), ModalAction::click(QStringLiteral("OK"))}, 180000);
        QTest::mouseClick(first->updateButton(), Qt::LeftButton);
        ASSERT_TRUE(first->isUpdating());
        // The operator closes the dialog by its title bar, opens Upgrade again and presses Update.
        auto *titleBar = first->findChild<Bx::Widgets::TitleBar *>();
        ASSERT_NE(titleBar, nullptr);
        QTest::mouseClick(titleBar->titleButton(4), Qt::LeftButton);
        FrimWare_Upgrade *second = openAndBrowse();
        FlashChooser::setInstance(nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_TRUE(first.isNull()) << "the closed dialog is replaced";
        ASSERT_EQ(second->packagePath(), pkg.path());
        QTest::mouseClick(second->updateButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return answer.allAnswered(); }, 180000));
        EXPECT_TRUE(answer.texts(0).contains(
            QStringLiteral("A firmware update is still running, please wait until it ends!")))
            << answer.texts(0).join(' ').toStdString();
        EXPECT_TRUE(answer.texts(1).contains(QStringLiteral("Update device successful！")))
            << answer.texts(1).join(' ').toStdString();
        EXPECT_FALSE(second->isUpdating());
    }
    FlashChooser::setInstance(nullptr);

    // The first load alone reached the chain: every device loaded once.
    QMap<int, int> starts;
    const auto requests = chain->requests();
    for (std::size_t i = before; i < requests.size(); ++i)
        if (requests[i].head.address == DataAddr && !requests[i].registerData.empty())
            ++starts[requests[i].head.destination];
    EXPECT_EQ(starts, (QMap<int, int>{{0, 1}, {1, 1}, {2, 1}}));
}

namespace {
// The chain reached through the program's device manager and its relay client, logged in
// as at the program's start (a process has one relay client): "reconnect" goes through it.
class BookChainEndToEnd : public ChainEndToEnd
{
protected:
    void connectProgramClient() override
    {
        client.reset();
        auto *relay = static_cast<ZelServerMessageProxy *>(VYPROXY_LINUX_CLIENT::InstanceLinuxServer::getInstance());
        relay->setServerPort(bundle.listenPort());
        relay->setCallbackListenAddress("127.0.0.1");
        relay->setLoginWaitTimeout(10000);
        DeviceBook *book = DeviceBook::getInstance();
        book->setProxyServerPath(serverApp(bundle));
        book->setNeedTogetModeIdList({int(chain->config().identity.modelId)});
        QSignalSpy started(book, &DeviceBook::signals_completeChangeDevice);
        ASSERT_TRUE(book->initProcess());
        book->setServerSignalSlotConnect(true);
        ASSERT_TRUE(waitUntil([&] { return !started.isEmpty() && book->getUsefulDevice().size() == chainLength(); },
                              kDiscoveryMs))
            << "the start's own device list";
        DevControl::setServerProxy(relay);
        // The records carry the description the server gives the port, as the device
        // manager's records do.
        EquipmentInfo entry;
        ASSERT_TRUE(relay->equipmentTableValue(key, entry));
        m_linkPortDescription = entry.getLinkPortDesc();
        ASSERT_FALSE(m_linkPortDescription.isEmpty());
    }
    QString linkPortDescription() const override { return m_linkPortDescription; }
    void releaseProgramClient() override
    {
        DevControl::setServerProxy(nullptr);
        DeviceBook::getInstance()->disconnetServer();
        DeviceBook::deleteInstance();
    }
    QString m_linkPortDescription;
};
} // namespace

TEST_F(BookChainEndToEnd, TheBackupDialogListsAgainWhatAReconnectFound)
{
    // Only the first device is selected: the dialog opens with it alone.
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(device));
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    QTest::mouseClick(system->button(QStringLiteral("Backup")), Qt::LeftButton);
    systemBackup *dialog = system->backup();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->comboBox()->count(), 1);
    EXPECT_EQ(dialog->countLabel()->text(), QStringLiteral("1"));

    // "reconnect": the server asks the link again and the dialog lists the whole chain on it,
    // under the port's description as the server gives it.
    QSignalSpy answered(DeviceBook::getInstance(), &DeviceBook::signals_completeChangeDevice);
    QTest::mouseClick(dialog->reconnectButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !answered.isEmpty(); }, kDiscoveryMs))
        << "no answer to the reconnect; the server logged:\n"
        << bundle.logLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(waitUntil([&] { return dialog->countLabel()->text() == QStringLiteral("3"); }, 5000))
        << dialog->countLabel()->text().toStdString();
    ASSERT_EQ(dialog->comboBox()->count(), 1) << "one link port, listed once";
    EXPECT_EQ(dialog->comboBox()->itemText(0), linkPortDescription());
    EXPECT_EQ(dialog->chosenLinkPort(), linkPortDescription());
    shoot(dialog, "backup-after-reconnect");
}

TEST_F(BookChainEndToEnd, TheUpgradeDialogReadsTheVersionsAgainAfterAReconnect)
{
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    QTest::mouseClick(system->button(QStringLiteral("Upgrade")), Qt::LeftButton);
    FrimWare_Upgrade *dialog = system->upgrade();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
    ASSERT_EQ(dialog->versionModel()->rowCount(), 4);

    // "reconnect": the list comes back from the server, the table empties and the versions
    // behind the port are read again.
    QSignalSpy answered(DeviceBook::getInstance(), &DeviceBook::signals_completeChangeDevice);
    const std::size_t before = chain->requests().size();
    QPushButton *reconnect = nullptr;
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("reconnect"))
            reconnect = b;
    ASSERT_NE(reconnect, nullptr);
    QTest::mouseClick(reconnect, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !answered.isEmpty(); }, kDiscoveryMs))
        << "no answer to the reconnect; the server logged:\n"
        << bundle.logLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(Tooldesk::ResultWaiter::liveCount(), 0) << "the versions are read again";
    EXPECT_EQ(dialog->versionModel()->rowCount(), 0);
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
    EXPECT_EQ(dialog->versionModel()->rowCount(), 4) << "the header row and three devices";
    EXPECT_EQ(dialog->deviceCountLabel()->text(), "3");
    EXPECT_GT(chain->requests().size(), before);
    shoot(dialog, "upgrade-after-reconnect");
}

TEST_F(SettingsEndToEnd, AnInputChangeIsWrittenByApplyAndCancelClosesWithoutWritingMore)
{
    QList<DeviceBaseInfo> list{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    Tooldesk::TooldeskWaits::inputWaitMs = 200;
    clickTool(page, QStringLiteral("Input"));
    Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Input Setting"));
    // One row of buttons, and the dialog fits a small screen.
    EXPECT_EQ(dialog->findChildren<QPushButton *>(QStringLiteral("BxOkButton")).size(), 1);
    EXPECT_LE(dialog->height(), 768);
    EXPECT_LE(dialog->width(), 1366);
    InputResolutionFrame *resolution = dialog->inputResolutionPage();
    ASSERT_NE(resolution, nullptr);
    if (resolution->comboBox_Resolution->count() < 2)
        GTEST_SKIP() << "this model's capability file lists no resolutions to choose from";
    const int chosen = resolution->comboBox_Resolution->currentIndex();
    resolution->comboBox_Resolution->setFocus();
    QTest::keyClick(resolution->comboBox_Resolution, chosen + 1 < resolution->comboBox_Resolution->count() ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_NE(resolution->comboBox_Resolution->currentIndex(), chosen);
    shoot(dialog, "input-changed");

    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    const std::size_t before = chain->requests().size();
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0 && writesSince(*chain, before) > 0; }, 60000));
    EXPECT_TRUE(dialog->isVisible()) << "Apply keeps the dialog";
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last().at(0).toString(), QStringLiteral("Set input resolution successful!"));

    const std::size_t afterApply = chain->requests().size();
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return writesSince(*chain, afterApply) == 0; }, 1000))
        << "Cancel writes nothing; the device heard " << writesSince(*chain, afterApply) << " writes";
    EXPECT_FALSE(window->processDialog() && window->processDialog()->isVisible());
}

// A resolution applied in the Input dialog is what the device reports for that input: the
// next read of the device (as at a program start) and the reopened dialog show it.
TEST_F(SettingsEndToEnd, AnInputResolutionAppliedIsReadBackFromTheDeviceAfterASync)
{
    QList<DeviceBaseInfo> list{device};
    ASSERT_TRUE(SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list));
    ASSERT_TRUE(deviceQuiet(*chain));
    Tooldesk::TooldeskWaits::inputWaitMs = 200;
    clickTool(page, QStringLiteral("Input"));
    Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
    ASSERT_NE(dialog, nullptr);
    InputResolutionFrame *resolution = dialog->inputResolutionPage();
    ASSERT_NE(resolution, nullptr);
    if (resolution->comboBox_Resolution->count() < 2)
        GTEST_SKIP() << "this model's capability file lists no resolutions to choose from";
    const QString before = resolution->comboBox_Resolution->currentText();
    resolution->comboBox_Resolution->setFocus();
    QTest::keyClick(resolution->comboBox_Resolution,
                    resolution->comboBox_Resolution->currentIndex() + 1 < resolution->comboBox_Resolution->count()
                        ? Qt::Key_Down
                        : Qt::Key_Up);
    const QString chosen = resolution->comboBox_Resolution->currentText();
    ASSERT_NE(chosen, before);
    const std::size_t sent = chain->requests().size();
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0 && writesSince(*chain, sent) > 0; }, 60000));
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    ASSERT_FALSE(dialog->isVisible());

    // The device is read again, as a program start does, and the dialog opened again.
    StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    ASSERT_NE(data, nullptr);
    QList<StateModel::InputPropertyData> stale;
    data->getInputResolution(stale);
    for (StateModel::InputPropertyData &input : stale) {
        StateModel::EDIDData edid = input.getEDIDData();
        edid.setActiveWidth(0);
        edid.setActiveHeight(0);
        input.setEDIDData(edid);
    }
    data->setInputResolution(stale);
    ASSERT_TRUE(SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list));
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
    ASSERT_TRUE(waitUntil(
        [&] {
            QList<StateModel::InputPropertyData> inputs;
            data->getInputResolution(inputs);
            return !inputs.isEmpty() && inputs.first().getEDIDData().getActiveWidth() > 0;
        },
        30000))
        << "the inputs are read again";
    clickTool(page, QStringLiteral("Input"));
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(resolution->comboBox_Resolution->currentText(), chosen) << "the device holds what was applied";
    shoot(dialog, "input-read-back");
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
}

TEST_F(SettingsEndToEnd, AnOutputResolutionAndScreenWidthConfirmedByOkLandInTheDevice)
{
    QList<DeviceBaseInfo> list{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    clickTool(page, QStringLiteral("Output"));
    Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->findChildren<QPushButton *>(QStringLiteral("BxOkButton")).size(), 1);
    EXPECT_LE(dialog->height(), 768);
    EXPECT_LE(dialog->width(), 1366);
    OutputResolutionFrame *frame = dialog->resolutionPage();
    ASSERT_NE(frame, nullptr);

    // A preset resolution other than the device's, picked with the keyboard.
    QTest::mouseClick(frame->radioButton_preset, Qt::LeftButton, {}, QPoint(8, frame->radioButton_preset->height() / 2));
    ASSERT_TRUE(frame->radioButton_preset->isChecked());
    ComboBoxEx *resolution = frame->comboBox_resolution;
    ASSERT_GE(resolution->count(), 2);
    const int was = resolution->currentIndex();
    resolution->setFocus();
    QTest::keyClick(resolution, was + 1 < resolution->count() ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_NE(resolution->currentIndex(), was);
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("(\\d+)\\D+(\\d+)")).match(resolution->currentText());
    ASSERT_TRUE(size.hasMatch()) << resolution->currentText().toStdString();
    const int width = size.captured(1).toInt(), height = size.captured(2).toInt();

    // The screen's width, typed into its box.
    SpinBoxEx *screenWidth = frame->defalut_width->spinBox();
    const int typed = qBound(screenWidth->minimum(), width / 2, screenWidth->maximum());
    screenWidth->setFocus();
    screenWidth->selectAll();
    QTest::keyClicks(screenWidth, QString::number(typed));
    // Return takes the value and neither writes nor closes: OK does that.
    const std::size_t typedAt = chain->requests().size();
    QTest::keyClick(screenWidth, Qt::Key_Return);
    EXPECT_EQ(frame->defalut_width->getSpinBoxValue(), typed);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return writesSince(*chain, typedAt) == 0; }, 300))
        << "Return writes nothing; the device heard " << writesSince(*chain, typedAt) << " writes";
    shoot(dialog, "output-changed");

    // OK: the change is written and the dialog closes.
    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    const int heardBefore = stage->ofKind(5).size();
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")), 5000);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty() && Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
    }
    EXPECT_EQ(reports.last().at(0).toString(), QStringLiteral("Set output successful!"));
    EXPECT_FALSE(dialog->isVisible()) << "OK closes";
    EXPECT_FALSE(window->processDialog() && window->processDialog()->isVisible());

    // The device holds the resolution.
    StateModel::OutputPropertyData held;
    ASSERT_TRUE(OrinCommonTransform::bytesToResolution(&held, memory(0x13040000, 256)));
    EXPECT_EQ(held.getResWActive(), width);
    EXPECT_EQ(held.getResHActive(), height);

    // The canvas hears of it and sizes itself from the data that now holds the new output.
    bool heard = false;
    const QList<TooldeskTest::Received> told = stage->ofKind(5);
    for (int i = heardBefore; i < told.size(); ++i)
        heard = heard || told.at(i).subType == ToolToStageDeskMsg::MsgType_OutputResolutionChanged;
    EXPECT_TRUE(heard);
    StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    ASSERT_NE(control, nullptr);
    StateModel::OutputMosaicInfo mosaic;
    control->getOutputMosaicInfo(mosaic);
    EXPECT_EQ(mosaic.getOutputResolution().getResWActive(), width);
    QList<StateModel::OutputInfo> rects;
    mosaic.getOutputInfoList(rects);
    ASSERT_FALSE(rects.isEmpty());
    EXPECT_EQ(rects.first().getSize(), QSize(typed, height)) << "the screen keeps the typed width";

    // The device read again, as at a program start, and the dialog opened again show it.
    StateModel::OutputPropertyData stale = mosaic.getOutputResolution();
    stale.setResWActive(0);
    mosaic.setOutputResolution(stale);
    control->setOutputMosaicInfo(mosaic);
    ASSERT_TRUE(SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list));
    ASSERT_TRUE(waitUntil(
        [&] {
            StateModel::OutputMosaicInfo read;
            control->getOutputMosaicInfo(read);
            return read.getOutputResolution().getResWActive() == width;
        },
        30000))
        << "the output is read again";
    ASSERT_TRUE(deviceQuiet(*chain));
    clickTool(page, QStringLiteral("Output"));
    dialog = page->outputWidget(); // made anew for each opening
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    const QRegularExpressionMatch shown =
        QRegularExpression(QStringLiteral("(\\d+)\\D+(\\d+)")).match(dialog->resolutionPage()->comboBox_resolution->currentText());
    ASSERT_TRUE(shown.hasMatch());
    EXPECT_EQ(shown.captured(1).toInt(), width) << "the device holds what was confirmed";
    EXPECT_EQ(shown.captured(2).toInt(), height);
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
}

TEST_F(SettingsEndToEnd, AnEdidExportThatCannotBeWrittenFailsAtOnce)
{
    QList<DeviceBaseInfo> list{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    clickTool(page, QStringLiteral("Input"));
    Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
    ASSERT_NE(dialog, nullptr);
    InputResolutionFrame *resolution = dialog->inputResolutionPage();
    ASSERT_NE(resolution, nullptr);
    QTemporaryDir dir;
    Tooldesk::TooldeskSetWidget::setExportFolderForTests(dir.filePath("no-such-folder"));
    const std::size_t before = chain->requests().size();
    QElapsedTimer clock;
    clock.start();
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), 5000);
        ASSERT_TRUE(resolution->pushButton_edidExport->isEnabled());
        QTest::mouseClick(resolution->pushButton_edidExport, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return answer.allAnswered(); }, 5000));
        EXPECT_TRUE(answer.texts(0).join(' ').contains(QStringLiteral("input edid file export failed")))
            << answer.texts(0).join(' ').toStdString();
        EXPECT_TRUE(answer.texts(0).join(' ').contains(QStringLiteral("cannot be written")))
            << "the box says why: " << answer.texts(0).join(' ').toStdString();
    }
    EXPECT_LT(clock.elapsed(), 3000) << "known before the device is asked";
    Tooldesk::TooldeskSetWidget::setExportFolderForTests(QString());
    EXPECT_EQ(Tooldesk::ResultWaiter::liveCount(), 0);
    EXPECT_EQ(chain->requests().size(), before) << "nothing asked of the device";
    EXPECT_FALSE(window->processDialog() && window->processDialog()->isVisible());
}

// A WF7L is of the duration family: its strip offers no Output button, as the strip's
// rule for that family has it.
TEST_F(SettingsEndToEnd, AWf7lStripOffersNoOutputButton)
{
    ASSERT_TRUE(StateModel::DeviceBookModel::getInstance()->isDeviceWF7L(device));
    EXPECT_FALSE(page->toolButton(QStringLiteral("Output"))->isVisibleTo(page));
    EXPECT_TRUE(page->toolButton(QStringLiteral("Input"))->isVisibleTo(page));
}

TEST_F(SettingsEndToEnd, DiagnosticOnADeviceThatCannotBeDiagnosedSaysSoAtOnce)
{
    // Protocol 2.0 has no diagnosis: no blank dialog, the failure on the status line.
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    QSignalSpy reports(system, &Tooldesk::TooldeskSystemWidget::signal_statusReported);
    QTest::mouseClick(system->button(QStringLiteral("Diagnostic")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }, 5000));
    // The failure names the device that could not be diagnosed.
    StateModel::BatchVerdict failed;
    failed.failed = {device};
    EXPECT_EQ(reports.first().at(0).toString(), failed.describe(QStringLiteral("Diagnose the device fail!")));
    EXPECT_FALSE(system->diagnostics() && system->diagnostics()->isVisible());
    EXPECT_EQ(Tooldesk::ResultWaiter::liveCount(), 0);
    EXPECT_FALSE(window->processDialog() && window->processDialog()->isVisible());
}

TEST_F(SettingsEndToEnd, RestoreFactoryWritesShowsItsResultAndReadsTheDeviceAgain)
{
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    QSignalSpy reports(system, &Tooldesk::TooldeskSystemWidget::signal_statusReported);
    const std::size_t before = chain->requests().size();
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")));
        QTest::mouseClick(system->button(QStringLiteral("Restore factory")), Qt::LeftButton);
        // A device that can keep its address asks how, in its own dialog, then the question.
        if (system->restoreSaveIp() && system->restoreSaveIp()->isVisible()) {
            shoot(system->restoreSaveIp(), "restore-factory");
            QTest::mouseClick(system->restoreSaveIp()->findChild<QPushButton *>(QStringLiteral("BxOkButton")),
                              Qt::LeftButton);
        }
        ASSERT_TRUE(answer.allAnswered());
    }
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }, 60000));
    EXPECT_EQ(reports.first().at(0).toString(), QStringLiteral("Restore factory settings successful!"));
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
    // Written once, then read again.
    std::size_t writes = 0, readsAfter = 0;
    const auto requests = chain->requests();
    for (std::size_t i = before; i < requests.size(); ++i) {
        if (!requests[i].registerData.empty())
            ++writes;
        else if (writes > 0)
            ++readsAfter;
    }
    EXPECT_GE(writes, 1u);
    EXPECT_GT(readsAfter, 0u) << "the device's data is read again";
    EXPECT_FALSE(window->processDialog() && window->processDialog()->isVisible()) << "no progress left up";
}

TEST_F(SettingsEndToEnd, BackupAndLogsComeFromTheDevicesWebServiceIntoTheChosenFiles)
{
    LumeoTest::ScriptedHttpServer web;
    ASSERT_TRUE(web.listen());
    HttpClientProxy::getinstance()->setDevicePort(web.port());
    StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    ASSERT_NE(control, nullptr);
    StateModel::NetParamter net;
    control->getNetParamter(net);
    net.setIP(QHostAddress(QStringLiteral("127.0.0.1")));
    control->setNetParamter(net);
    const QByteArray backup = pattern(5000, 3);
    web.setAnswer("/getbackupfile", {200, backup});
    web.setAnswer("/getlogfile", {200, QByteArray("log line one\nlog line two\n")});
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    QSignalSpy reports(system, &Tooldesk::TooldeskSystemWidget::signal_statusReported);
    QTemporaryDir out;

    // Backup -> the dialog -> Export: the file lands where the operator chose.
    Tooldesk::TooldeskSystemWidget::setChosenPathForTests(out.filePath("device.bak"));
    QTest::mouseClick(system->button(QStringLiteral("Backup")), Qt::LeftButton);
    ASSERT_NE(system->backup(), nullptr);
    shoot(system->backup(), "backup");
    QTest::mouseClick(system->backup()->findChild<QPushButton *>(QStringLiteral("BxOkButton")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }, 30000));
    EXPECT_EQ(reports.last().at(0).toString(), QStringLiteral("Backup saved to ") + out.filePath("device.bak"));
    QFile saved(out.filePath("device.bak"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), backup);

    // Logs, into their own file.
    Tooldesk::TooldeskSystemWidget::setChosenPathForTests(out.filePath("device.log"));
    QTest::mouseClick(system->button(QStringLiteral("Logs")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return reports.size() >= 2; }, 30000));
    EXPECT_EQ(reports.last().at(0).toString(), QStringLiteral("Logs saved to ") + out.filePath("device.log"));
    EXPECT_TRUE(QFile::exists(out.filePath("device.log")));

    // A web service that fails is named, and nothing is written.
    web.setAnswer("/getlogfile", {500, QByteArray("broken")});
    Tooldesk::TooldeskSystemWidget::setChosenPathForTests(out.filePath("second.log"));
    QTest::mouseClick(system->button(QStringLiteral("Logs")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return reports.size() >= 3; }, 30000));
    EXPECT_EQ(reports.last().at(0).toString(), QStringLiteral("Logs fail: the device did not give its log file!"));
    EXPECT_FALSE(QFile::exists(out.filePath("second.log")));
    web.setAnswer("/getbackupfile", {500, QByteArray("broken")});
    Tooldesk::TooldeskSystemWidget::setChosenPathForTests(out.filePath("second.bak"));
    QTest::mouseClick(system->button(QStringLiteral("Backup")), Qt::LeftButton);
    QTest::mouseClick(system->backup()->findChild<QPushButton *>(QStringLiteral("BxOkButton")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return reports.size() >= 4; }, 30000));
    EXPECT_EQ(reports.last().at(0).toString(), QStringLiteral("Backup fail: the device did not give its backup file!"));
    EXPECT_FALSE(QFile::exists(out.filePath("second.bak")));
    Tooldesk::TooldeskSystemWidget::setChosenPathForTests(QString(), false);
    HttpClientProxy::getinstance()->setDevicePort(HttpClientProxy::DefaultPort);
}

TEST_F(SettingsEndToEnd, RestoreSendsTheChosenFileToTheDevicesWebServiceAndSaysHowItWent)
{
    LumeoTest::ScriptedHttpServer web;
    ASSERT_TRUE(web.listen());
    HttpClientProxy::getinstance()->setDevicePort(web.port());
    StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    ASSERT_NE(control, nullptr);
    StateModel::NetParamter net;
    control->getNetParamter(net);
    net.setIP(QHostAddress(QStringLiteral("127.0.0.1")));
    control->setNetParamter(net);
    QTemporaryDir in;
    const QByteArray saved = pattern(3000, 8);
    {
        QFile file(in.filePath("device.bak"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(saved);
    }
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    QSignalSpy reports(system, &Tooldesk::TooldeskSystemWidget::signal_statusReported);

    const struct
    {
        const char *file;
        int status;
        bool sent;
        QString report;
    } cases[] = {
        {"device.bak", 200, true, QStringLiteral("Restore successful!")},
        {"device.bak", 500, true, QStringLiteral("Restore fail: the device refused the file!")},
        {"missing.bak", 200, false, QStringLiteral("Restore fail: %1 cannot be read!").arg(in.filePath("missing.bak"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.report.toStdString());
        web.setAnswer("/uploadBackup", {c.status, QByteArray("{}")});
        const int uploads = web.requestsTo("/uploadBackup").size();
        const int before = reports.size();
        // Restore -> the dialog -> import -> the file the operator picked.
        Tooldesk::TooldeskSystemWidget::setChosenPathForTests(in.filePath(QString::fromLatin1(c.file)));
        QTest::mouseClick(system->button(QStringLiteral("Restore")), Qt::LeftButton);
        ASSERT_NE(system->backup(), nullptr);
        QTest::mouseClick(system->backup()->findChild<QPushButton *>(QStringLiteral("BxOkButton")), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return reports.size() > before; }, 30000));
        EXPECT_EQ(reports.last().at(0).toString(), c.report);
        const QList<LumeoTest::ScriptedHttpServer::Request> sent = web.requestsTo("/uploadBackup");
        ASSERT_EQ(sent.size(), uploads + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_TRUE(sent.last().body.contains(saved)) << "the file itself reaches the device";
        }
    }
    Tooldesk::TooldeskSystemWidget::setChosenPathForTests(QString(), false);
    HttpClientProxy::getinstance()->setDevicePort(HttpClientProxy::DefaultPort);
}

TEST_F(SettingsEndToEnd, TheBackgroundToolOffersCaptureOnlyWhereTheDeviceHasItWithItsInputsListed)
{
    QList<DeviceBaseInfo> list{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    Tooldesk::ToolDeskOSDWidget *osd = strip->osdWidget();
    ASSERT_NE(osd, nullptr);
    osd->initControls();
    osd->updateControlsVisible();
    QPushButton *add = osd->addButton(PictureTool::BKG);
    ASSERT_NE(add, nullptr);
    QTest::mouseClick(add, Qt::LeftButton);
    PictureTool::OSDExportTool *tool = osd->dialog(PictureTool::BKG);
    ASSERT_NE(tool, nullptr);
    shoot(tool, "background-tool");
    const bool capture = StateModel::DeviceBookModel::getInstance()->isSupportBkgCapture(device);
    ASSERT_NE(tool->captureButton(), nullptr);
    EXPECT_EQ(tool->captureButton()->isVisibleTo(tool), capture);
    if (capture) {
        StateModel::DeviceControlData *control =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        QList<StateModel::InputPropertyData> inputs;
        control->getInputResolution(inputs);
        EXPECT_GT(tool->captureSourceList()->count(), 0) << "the capture list holds the device's inputs";
    }
    tool->cancelButton()->click();
}

namespace {
// A protocol-2.4 model, whose controllers include the device's self-diagnosis.
class DiagnosisEndToEnd : public SettingsEndToEnd
{
protected:
    QString modelName() const override { return QStringLiteral("W3570_V2.4_0x621A"); }
    QString deviceName(int) const override { return QStringLiteral("W3570-e2e"); }
    // The smallest frames a device may announce: the 2048-byte diagnosis comes in pieces.
    void configure(devemu::DeviceConfig &config) const override { config.identity.maxPacketLength = 256; }
    void setDiagnosis(const std::string &text)
    {
        devemu::Bytes bytes(text.begin(), text.end());
        bytes.push_back(0);
        chain->writeMemory(RegisterSpace{0, 0, 0, 0}, 0x13800000, bytes);
    }
    // The cells of the shown rows, the device's heading row first.
    static QStringList shownRows(DiagnosticsMainFrame *dialog)
    {
        QStringList rows;
        const QList<QWidget *> items = dialog->list()->items();
        for (int i = 0; i < items.size(); ++i) {
            QStringList cells;
            if (auto *item = qobject_cast<DiagnosticsListItem *>(items.at(i)))
                for (QLabel *cell : item->cells())
                    cells << cell->text();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
};
} // namespace

TEST_F(DiagnosisEndToEnd, DiagnosticShowsTheDevicesDiagnosisAndDiagnosesAgain)
{
    setDiagnosis("Test Item:Test Result:title;Temperature:71C:warning;Fan:0rpm:error;Power:12.1V:normal;");
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    system->updateControlsVisible();
    EXPECT_TRUE(system->button(QStringLiteral("Diagnostic"))->isVisibleTo(system)) << "protocol 2.4 reads a diagnosis";
    const std::size_t start = chain->requests().size();
    QSignalSpy reports(system, &Tooldesk::TooldeskSystemWidget::signal_statusReported);
    QTest::mouseClick(system->button(QStringLiteral("Diagnostic")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return system->diagnostics() && system->diagnostics()->isVisible(); }, 60000))
        << (reports.isEmpty() ? std::string() : reports.first().at(0).toString().toStdString());
    DiagnosticsMainFrame *dialog = system->diagnostics();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Diagnostic"));
    ASSERT_TRUE(dialog->list()->isVisibleTo(dialog));
    const QStringList first = shownRows(dialog);
    EXPECT_EQ(first, QStringList({"Test Item|Test Result", "Temperature|71C", "Fan|0rpm"}));
    // The error's value in red, the warning's in orange, the item names uncoloured.
    ASSERT_EQ(dialog->list()->items().size(), 3);
    const auto cells = [&](int row) { return qobject_cast<DiagnosticsListItem *>(dialog->list()->items().at(row))->cells(); };
    EXPECT_TRUE(cells(1).at(1)->styleSheet().contains("225, 139, 63")) << cells(1).at(1)->styleSheet().toStdString();
    EXPECT_TRUE(cells(2).at(1)->styleSheet().contains("205, 73, 73")) << cells(2).at(1)->styleSheet().toStdString();
    EXPECT_TRUE(cells(2).at(0)->styleSheet().isEmpty());
    shoot(dialog, "diagnosis");
    // The whole block was read, in frames the device announced it takes.
    std::size_t pieces = 0, bytes = 0;
    const auto requests = chain->requests();
    for (std::size_t i = start; i < requests.size(); ++i)
        if (requests[i].head.address >= 0x13800000 && requests[i].head.address < 0x13800800) {
            ++pieces;
            bytes += requests[i].head.length;
            EXPECT_LE(requests[i].head.length, 256u);
        }
    EXPECT_EQ(bytes, 2048u);
    EXPECT_EQ(pieces, 8u);
    EXPECT_FALSE(window->processDialog() && window->processDialog()->isVisible());

    // The fan recovered; "ReDianostic" asks the device again and a new dialog shows it.
    setDiagnosis("Test Item:Test Result:title;Temperature:73C:warning;Fan:2400rpm:normal;");
    const std::size_t before = chain->requests().size();
    QPushButton *again = dialog->findChild<QPushButton *>(QStringLiteral("BxOkButton"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->text(), QStringLiteral("ReDianostic"));
    QTest::mouseClick(again, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] {
        return system->diagnostics() && system->diagnostics() != dialog && system->diagnostics()->isVisible();
    }, 60000));
    EXPECT_GT(chain->requests().size(), before) << "read from the device again";
    const QStringList second = shownRows(system->diagnostics());
    EXPECT_EQ(second, QStringList({"Test Item|Test Result", "Temperature|73C"}));
    EXPECT_FALSE(window->processDialog() && window->processDialog()->isVisible());
    EXPECT_TRUE(reports.isEmpty()) << reports.first().at(0).toString().toStdString();
}

TEST_F(DiagnosisEndToEnd, ADeviceWithNothingToReportSaysSoInABox)
{
    setDiagnosis("Temperature:42C:normal;Fan:2400rpm:normal;");
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), 60000);
    QTest::mouseClick(system->button(QStringLiteral("Diagnostic")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return answer.allAnswered(); }, 60000));
    EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("The device is normal, nothing to diagnose!")))
        << answer.texts(0).join(' ').toStdString();
    EXPECT_FALSE(system->diagnostics() && system->diagnostics()->isVisible());
}

// In Chinese, on the device's own table of a healthy device (its heading row, then
// normal rows): the box says so, on opening and on diagnosing again; a fault is listed
// under the translated heading.
TEST_F(DiagnosisEndToEnd, InChineseTheHeadingRowAloneIsNoFindingAndAFaultIsListedUnderIt)
{
    const QString catalogues = QStringLiteral(LUMEO_CATALOGUE_DIR);
    ASSERT_FALSE(LumeoResource::installLibraryTranslations(catalogues, QStringLiteral("zh_CN"), {}).isEmpty());
    const auto unload = qScopeGuard([&] { LumeoResource::installLibraryTranslations(catalogues, QString(), {}); });
    const RegisterSpace space{0, 0, 0, 0};
    const devemu::Bytes healthy = chain->readMemory(space, 0x13800000, 2048);
    ASSERT_EQ(std::string(reinterpret_cast<const char *>(healthy.data()), 28), "Test Item:Test Result:title;")
        << "the emulator's own table, heading first";
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    system->updateControlsVisible();
    QPushButton *diagnostic = system->button(QStringLiteral("Diagnostic"));
    ASSERT_TRUE(diagnostic->isVisibleTo(system));
    const QString normal = QString::fromUtf8("设备正常，无需诊断！");
    {
        ModalAnswer answer(ModalAction::click(QString::fromUtf8("确定")), 60000);
        QTest::mouseClick(diagnostic, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return answer.allAnswered() || (system->diagnostics() && system->diagnostics()->isVisible()); },
                              60000));
        EXPECT_FALSE(system->diagnostics() && system->diagnostics()->isVisible())
            << "a dialog holding only the heading: " << shownRows(system->diagnostics()).join(' ').toStdString();
        ASSERT_TRUE(waitUntil([&] { return answer.allAnswered(); }, 60000));
        EXPECT_TRUE(answer.texts(0).contains(normal)) << answer.texts(0).join(' ').toStdString();
    }
    if (system->diagnostics())
        system->diagnostics()->close();

    // The temperature rises: the dialog lists it under the heading, in Chinese.
    setDiagnosis("Test Item:Test Result:title;Temperature:71C:warning;Fan:2400rpm:normal;Power:12.1V:normal;");
    QTest::mouseClick(diagnostic, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return system->diagnostics() && system->diagnostics()->isVisible(); }, 60000));
    DiagnosticsMainFrame *dialog = system->diagnostics();
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("诊断"));
    ASSERT_TRUE(dialog->list()->isVisibleTo(dialog));
    EXPECT_EQ(shownRows(dialog), QStringList({QString::fromUtf8("测试项|测试结果"), QStringLiteral("Temperature|71C")}));
    QPushButton *again = dialog->findChild<QPushButton *>(QStringLiteral("BxOkButton"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->text(), QString::fromUtf8("重新诊断"));
    shoot(dialog, "diagnosis-zh_CN");

    // Cooled down again: diagnosing again from the dialog gives the box, no empty table.
    chain->writeMemory(space, 0x13800000, healthy);
    {
        ModalAnswer answer(ModalAction::click(QString::fromUtf8("确定")), 60000);
        QTest::mouseClick(again, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] {
            return answer.allAnswered()
                   || (system->diagnostics() && system->diagnostics() != dialog && system->diagnostics()->isVisible());
        }, 60000));
        EXPECT_FALSE(system->diagnostics() && system->diagnostics() != dialog && system->diagnostics()->isVisible())
            << "a dialog holding only the heading";
        ASSERT_TRUE(waitUntil([&] { return answer.allAnswered(); }, 60000));
        EXPECT_TRUE(answer.texts(0).contains(normal)) << answer.texts(0).join(' ').toStdString();
    }
    EXPECT_FALSE(window->processDialog() && window->processDialog()->isVisible());
}

namespace {
// The operator's pick in the picture tool's file chooser.
class PictureChooser : public PictureTool::ToolChooser
{
public:
    explicit PictureChooser(QString path) : m_path(std::move(path)) {}
    QString openFileName(QWidget *, const QString &, const QString &) override { return m_path; }

private:
    QString m_path;
};
// "+" of the page's OSD list, then the tool's picture button choosing the file: the tool
// holds that one picture.
PictureTool::OSDExportTool *pickOsdPicture(Tooldesk::ToolDeskOSDWidget *osd, const QString &file)
{
    QTest::mouseClick(osd->addButton(PictureTool::OSD), Qt::LeftButton);
    PictureTool::OSDExportTool *tool = osd->dialog(PictureTool::OSD);
    if (!tool)
        return nullptr;
    PictureChooser chooser(file);
    PictureTool::ToolChooser::setInstance(&chooser);
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), 2000);
        QTest::mouseClick(tool->pictureButton(), Qt::LeftButton);
    }
    PictureTool::ToolChooser::setInstance(nullptr);
    return tool->currentItems().size() == 1 ? tool : nullptr;
}

} // namespace

TEST_F(SettingsEndToEnd, AnOsdPictureChosenAndAppliedIsStoredInTheDeviceWithItsCheckCodeAndListed)
{
    QList<DeviceBaseInfo> list{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    Tooldesk::ToolDeskOSDWidget *osd = strip->osdWidget();
    ASSERT_NE(osd, nullptr);
    osd->initControls();
    osd->updateControlsVisible();
    QTemporaryDir dir;
    QImage picture(96, 64, QImage::Format_ARGB32);
    picture.fill(QColor(200, 40, 120));
    ASSERT_TRUE(picture.save(dir.filePath("osd.png")));

    // "+" of the OSD list, the tool's picture button, the file, Apply.
    PictureTool::OSDExportTool *tool = pickOsdPicture(osd, dir.filePath("osd.png"));
    ASSERT_NE(tool, nullptr);
    shoot(tool, "osd-picture");
    const std::size_t before = chain->requests().size();
    QTest::mouseClick(tool->applyButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return chain->requests().size() > before && Tooldesk::ResultWaiter::liveCount() == 0; }, 120000));

    // The device holds the picture under the check code the desktop keeps for it.
    StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    ASSERT_NE(control, nullptr);
    ASSERT_FALSE(control->getOsdImageList().isEmpty());
    const QByteArray sent = control->getOsdImageList().first().imageByteData();
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(control->getOsdImageList().first().checkCode(), DeviceControllerImageFileOPer::pictureCheckCode(sent));
    const auto stored = chain->storedFile(0, 0, 0);
    ASSERT_TRUE(stored.has_value()) << "the device holds OSD1";
    EXPECT_EQ(arrayOf(*stored).mid(256), sent);
    // The page lists it.
    EXPECT_FALSE(osd->pictures(PictureTool::OSD).isEmpty());
    EXPECT_FALSE(window->processDialog() && window->processDialog()->isVisible());
}

// A picture of many chunks, applied, then its transfer cancelled from the progress: the
// chunks stop and neither the device nor the page keeps the half-sent picture.
TEST_F(SettingsEndToEnd, AnOsdPictureTransferCancelledFromItsProgressStopsAndLeavesNoPictureBehind)
{
    QList<DeviceBaseInfo> list{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    Tooldesk::ToolDeskOSDWidget *osd = strip->osdWidget();
    ASSERT_NE(osd, nullptr);
    osd->initControls();
    osd->updateControlsVisible();
    StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    ASSERT_NE(control, nullptr);
    const int heldBefore = control->getOsdImageList().size();
    QTemporaryDir dir;
    QImage picture(400, 300, QImage::Format_ARGB32);
    picture.fill(QColor(30, 160, 90));
    ASSERT_TRUE(picture.save(dir.filePath("big.png")));

    PictureTool::OSDExportTool *tool = pickOsdPicture(osd, dir.filePath("big.png"));
    ASSERT_NE(tool, nullptr);

    constexpr std::uint32_t kDataRegister = 0x13400000;
    constexpr std::size_t kHeader = 256;
    const std::size_t before = chain->requests().size();
    const auto chunks = [&] {
        int n = 0;
        const auto requests = chain->requests();
        for (std::size_t i = before; i < requests.size(); ++i)
            n += requests[i].head.address == kDataRegister && requests[i].registerData.size() != kHeader;
        return n;
    };
    // A device slow to answer, so the transfer is still running when the operator has
    // answered the question.
    chain->injectFault(EmulatedDevice::kEveryFrame, devemu::Fault::delay(20));
    QTest::mouseClick(tool->applyButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return osd->sendProgress() && osd->sendProgress()->isVisible() && chunks() >= 3; }, 60000))
        << "the progress shows while the chunks go out";
    Dialog_Processing *progress = osd->sendProgress();
    ASSERT_TRUE(progress->isCancelShown());
    ASSERT_TRUE(progress->cancelButton()->isVisible());
    ASSERT_FALSE(control->getChangeImageIdList().isEmpty());
    const int number = control->getChangeImageIdList().first().index;
    const QByteArray sent = control->getOsdImageInfoById(number).imageByteData();
    ASSERT_GT(sent.size(), 8 * 2048);
    const int whole = (sent.size() + 2047) / 2048;
    shoot(progress, "osd-sending");

    // Cancel, and Yes to its question.
    int atCancel = 0;
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")), 5000);
        QTest::mouseClick(progress->cancelButton(), Qt::LeftButton);
        atCancel = chunks();
        EXPECT_EQ(answer.answeredCount(), 1);
    }
    chain->clearFaults();
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
    // At most the chunk already on its way when the stop came.
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return chunks() <= atCancel + 1; }, 500))
        << "the device heard " << chunks() << " chunks, " << atCancel << " at the cancel";
    EXPECT_LT(chunks(), whole) << "the transfer stopped before its end";
    EXPECT_FALSE(progress->isVisible());
    EXPECT_FALSE(window->processDialog() && window->processDialog()->isVisible());

    // Nothing half-applied: the device lists no such picture and the desktop holds none.
    for (const StateModel::ImageFileData &held : control->getOsdImageList())
        EXPECT_FALSE(held.imageByteData() == sent) << "the desktop holds the cancelled picture as " << held.imageIndex();
    EXPECT_EQ(control->getOsdImageList().size(), heldBefore);
    if (const auto stored = chain->storedFile(0, std::uint8_t(number), 0)) {
        const QByteArray bytes = arrayOf(*stored);
        const bool listed = bytes.size() > 6 && quint8(bytes.at(6)) == 0xA8;
        EXPECT_FALSE(listed && sent.startsWith(bytes.mid(256))) << "the device lists the half picture";
    }
    EXPECT_EQ(osd->pictures(PictureTool::OSD).size(), heldBefore);
    shoot(tool, "osd-cancelled");
}

namespace {
// A ZW38 at 2.4, whose Input dialog is the DVI mosaic page.
class Zw38EndToEnd : public SettingsEndToEnd
{
protected:
    QString modelName() const override { return QStringLiteral("ZW38_V2.4_0x6204"); }
    QString deviceName(int) const override { return QStringLiteral("ZW38-e2e"); }
};
} // namespace

TEST_F(Zw38EndToEnd, TheInputDialogOpensWithoutABandwidthBoxAndRefusesARateTooHighForTheLink)
{
    QList<DeviceBaseInfo> list{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    ASSERT_TRUE(waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
    // Watches the whole test (a slow build takes long to reach the refused rate): a box
    // left unanswered would block it for good.
    ModalAnswer boxes({ModalAction::click(QStringLiteral("Ok")), ModalAction::click(QStringLiteral("Ok"))}, 600000);
    clickTool(page, QStringLiteral("Input"));
    Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    InputSetZW38 *dvi = dialog->dviPage();
    ASSERT_NE(dvi, nullptr);
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return boxes.answeredCount() == 0; }, 500))
        << boxes.texts(0).join(' ').toStdString();
    shoot(dialog, "zw38-input");
    // Every signal in turn, by keyboard: filling its lists asks nothing of the operator.
    dvi->comboBox_Signal->setFocus();
    QTest::keyClick(dvi->comboBox_Signal, Qt::Key_Home);
    for (int i = 0; i < dvi->comboBox_Signal->count(); ++i) {
        if (i > 0)
            QTest::keyClick(dvi->comboBox_Signal, Qt::Key_Down);
        EXPECT_TRUE(LumeoTest::holdsFor([&] { return boxes.answeredCount() == 0; }, 200))
            << dvi->comboBox_Signal->currentText().toStdString() << " " << boxes.texts(0).join(' ').toStdString();
    }
    EXPECT_EQ(dvi->comboBox_Signal->currentIndex(), dvi->comboBox_Signal->count() - 1);

    // The single-link mosaic (165 MHz), self-defined 1920 x 1200: 75 Hz is beyond the link,
    // the rate before comes back.
    const int mosaic = dvi->comboBox_Signal->findText(QStringLiteral("DVI MOSAIC"));
    ASSERT_GE(mosaic, 0);
    for (int step = dvi->comboBox_Signal->count(); step > 0 && dvi->comboBox_Signal->currentIndex() > mosaic; --step)
        QTest::keyClick(dvi->comboBox_Signal, Qt::Key_Up);
    ASSERT_EQ(dvi->comboBox_Signal->currentIndex(), mosaic) << "the keyboard reaches the mosaic signal";
    if (!dvi->radiobutton_single->isChecked())
        QTest::mouseClick(dvi->radiobutton_single, Qt::LeftButton, {}, QPoint(8, dvi->radiobutton_single->height() / 2));
    ASSERT_TRUE(dvi->radiobutton_single->isChecked());
    ASSERT_EQ(boxes.answeredCount(), 0);
    QTest::mouseClick(dvi->radioButton_custom, Qt::LeftButton, {}, QPoint(8, dvi->radioButton_custom->height() / 2));
    ASSERT_TRUE(dvi->radioButton_custom->isChecked());
    ASSERT_TRUE(dvi->comboBox_CustomRate->isVisibleTo(dialog));
    SpinBoxEx *height = dvi->m_customHeight->spinBox();
    height->setFocus();
    height->selectAll();
    QTest::keyClicks(height, QStringLiteral("1200"));
    QTest::keyClick(height, Qt::Key_Tab);
    ASSERT_EQ(dvi->m_customHeight->getSpinBoxValue(), 1200);
    const QString was = dvi->comboBox_CustomRate->currentText();
    ASSERT_EQ(dvi->comboBox_CustomRate->itemText(dvi->comboBox_CustomRate->count() - 1), QStringLiteral("75"));
    dvi->comboBox_CustomRate->setFocus();
    QTest::keyClick(dvi->comboBox_CustomRate, Qt::Key_End);
    ASSERT_TRUE(waitUntil([&] { return boxes.answeredCount() == 1; }, 3000));
    EXPECT_TRUE(boxes.texts(0).contains(QStringLiteral("Excess bandwidth!"))) << boxes.texts(0).join(' ').toStdString();
    EXPECT_EQ(dvi->comboBox_CustomRate->currentText(), was);
    EXPECT_NE(was, QStringLiteral("75"));
}

namespace {
// Two ZW38s chained on one link, grouped.
class Zw38PairEndToEnd : public Zw38EndToEnd
{
protected:
    int chainLength() const override { return 2; }
};
} // namespace

// A rate changed on the DVI page of a group whose last member was never read (it has no
// control data) still reaches the members that were read: each is written the input it
// changed, and the one never read is named, not written.
TEST_F(Zw38PairEndToEnd, ARateAppliedOnTheDviPageReachesTheReadMembersWhenTheLastWasNeverRead)
{
    QList<DeviceBaseInfo> list = devices;
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    ASSERT_TRUE(waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
    for (const DeviceBaseInfo &d : qAsConst(devices)) {
        QList<StateModel::InputPropertyData> inputs;
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d)->getInputResolution(inputs);
        ASSERT_FALSE(inputs.isEmpty()) << "member " << int(d.getConnectID()) << " was read";
    }
    DeviceBaseInfo unread = devices.first();
    unread.setConnectID(2);
    unread.setDevIndex(2);
    StateModel::DeviceDataInfo group;
    for (const DeviceBaseInfo &d : qAsConst(devices))
        group.addDevice(d);
    group.addDevice(unread);
    ASSERT_EQ(int(group.getDeviceData().lastKey().getConnectID()), 2) << "the member never read is the last";
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);

    ModalAnswer boxes(ModalAction::click(QStringLiteral("Ok")), 600000);
    clickTool(page, QStringLiteral("Input"));
    Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
    ASSERT_NE(dialog, nullptr);
    InputSetZW38 *dvi = dialog->dviPage();
    ASSERT_NE(dvi, nullptr);
    // The operator picks another preset rate of the signal shown.
    ComboBoxEx *rates = dvi->comboBox_PresetRate;
    ASSERT_TRUE(dvi->radioButton_preset->isChecked());
    ASSERT_GE(rates->count(), 2) << dvi->comboBox_Signal->currentText().toStdString() << " offers one rate";
    const int was = rates->currentIndex();
    rates->setFocus();
    QTest::keyClick(rates, was + 1 < rates->count() ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_NE(rates->currentIndex(), was);
    const int rate = qRound(rates->currentText().toDouble() * 100);

    const std::size_t before = chain->requests().size();
    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    constexpr quint32 kInputResolution = 0x13014200;
    const auto written = [&](int member) {
        QByteArray last;
        const auto requests = chain->requests();
        for (std::size_t i = before; i < requests.size(); ++i)
            if (requests[i].head.address == kInputResolution && requests[i].head.destination == member
                && !requests[i].registerData.empty())
                last = arrayOf(requests[i].registerData);
        return last;
    };
    EXPECT_TRUE(waitUntil([&] { return written(0).size() == 9 && written(1).size() == 9; }, 60000))
        << "written: member 1 " << written(0).toHex().toStdString() << ", member 2 " << written(1).toHex().toStdString();
    for (int member = 0; member < 2; ++member) {
        SCOPED_TRACE(member);
        const QByteArray record = written(member);
        ASSERT_EQ(record.size(), 9);
        EXPECT_EQ(int(quint8(record.at(6))) | int(quint8(record.at(7))) << 8, rate);
    }
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0 && !reports.isEmpty(); }, 60000));
    EXPECT_TRUE(reports.last().at(0).toString().contains(QStringLiteral("fail")))
        << "the member never read is named: " << reports.last().at(0).toString().toStdString();
}

namespace {
// Opens the Output dialog in the operator's focus and clicks "Self Defined".
OutputResolutionFrame *openSelfDefined(Tooldesk::TooldeskSetWidget *page)
{
    clickTool(page, QStringLiteral("Output"));
    Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
    OutputResolutionFrame *frame = dialog ? dialog->resolutionPage() : nullptr;
    if (!frame)
        return nullptr;
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    RadioButtonEx *custom = frame->radioButton_customize;
    EXPECT_TRUE(custom->isVisibleTo(dialog));
    QTest::mouseClick(custom, Qt::LeftButton, {}, QPoint(8, custom->height() / 2));
    EXPECT_TRUE(custom->isChecked());
    EXPECT_FALSE(frame->radioButton_preset->isChecked());
    EXPECT_TRUE(frame->cudtom_width->isVisibleTo(dialog));
    EXPECT_FALSE(frame->comboBox_resolution->isVisibleTo(dialog));
    return frame;
}

// Types a value into a size box; Tab leaves it, as an operator moves on, which reports it.
void typeSize(SliderWithSpinWidget *box, int value, bool leaveByTab = true)
{
    SpinBoxEx *spin = box->spinBox();
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
    if (leaveByTab)
        QTest::keyClick(spin, Qt::Key_Tab);
}

// Opens the self-defined output and types a width and a height, each box left by Tab.
OutputResolutionFrame *typeSelfDefinedSize(Tooldesk::TooldeskSetWidget *page, int width, int height)
{
    OutputResolutionFrame *frame = openSelfDefined(page);
    if (!frame)
        return nullptr;
    typeSize(frame->cudtom_width, width);
    typeSize(frame->custom_height, height);
    return frame;
}

// The first screen of the mosaic the device holds.
QSize firstScreenHeld(const QByteArray &screens)
{
    StateModel::OutputInfo first;
    OrinCommonTransform::bytesToVideoControlScreenInfo(&first, screens.mid(16, 12));
    return first.getSize();
}
} // namespace

TEST_F(SettingsEndToEnd, ASelfDefinedSizeTypedAndConfirmedByOkIsWhatTheDeviceHolds)
{
    QList<DeviceBaseInfo> list{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    OutputResolutionFrame *frame = openSelfDefined(page);
    ASSERT_NE(frame, nullptr);
    Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
    // 60 Hz picked from the description's self-defined rates by typing it.
    ComboBoxEx *rates = frame->comboBox_customHz;
    ASSERT_GT(rates->count(), 1) << "the description's self-defined rates";
    rates->setFocus();
    QTest::keyClicks(rates, QStringLiteral("60"));
    ASSERT_EQ(rates->currentText(), QStringLiteral("60"));
    // The height box is left by the click on OK: the focus OK takes reports it first.
    typeSize(frame->cudtom_width, 1600);
    typeSize(frame->custom_height, 900, false);
    shoot(dialog, "self-defined");

    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")), 5000);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty() && Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
    }
    EXPECT_EQ(reports.last().at(0).toString(), QStringLiteral("Set output successful!"));
    EXPECT_FALSE(dialog->isVisible());
    StateModel::OutputPropertyData held;
    ASSERT_TRUE(OrinCommonTransform::bytesToResolution(&held, memory(0x13040000, 256)));
    EXPECT_EQ(held.getInputSourceType(), 1) << "a custom resolution";
    EXPECT_EQ(held.getResWActive(), 1600);
    EXPECT_EQ(held.getResHActive(), 900);
    EXPECT_EQ(held.getFramerate(), 6000);
}

TEST_F(SettingsEndToEnd, ASelfDefinedSizeLeftByTabSizesTheScreensAndComesBackFromTheDevice)
{
    QList<DeviceBaseInfo> list{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    clickTool(page, QStringLiteral("Output"));
    Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
    ASSERT_NE(dialog, nullptr);
    // The operator's window has the focus: leaving a box reports its value.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    OutputResolutionFrame *frame = dialog->resolutionPage();
    ASSERT_NE(frame, nullptr);
    QTest::mouseClick(frame->radioButton_customize, Qt::LeftButton, {}, QPoint(8, frame->radioButton_customize->height() / 2));
    ASSERT_TRUE(frame->radioButton_customize->isChecked());
    EXPECT_EQ(frame->comboBox_customHz->currentText(), QStringLiteral("60")) << "the device's own rate";
    for (const auto &[box, value] :
         {std::pair<SliderWithSpinWidget *, int>{frame->cudtom_width, 1600}, {frame->custom_height, 900}}) {
        SpinBoxEx *spin = box->spinBox();
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(value));
        QTest::keyClick(spin, Qt::Key_Tab);
    }
    // Every screen of the mosaic takes the self-defined size, the chosen one shown below it.
    EXPECT_EQ(frame->defalut_width->getSpinBoxValue(), 1600);
    EXPECT_EQ(frame->default_height->getSpinBoxValue(), 900);
    EXPECT_EQ(frame->defalut_width->getSpinBoxMaxValue(), 1600);
    QCoreApplication::sendPostedEvents(); // the layout follows the screen frame's new size
    shoot(dialog, "self-defined-left-by-tab");

    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")), 5000);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty() && Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
    }
    EXPECT_EQ(reports.last().at(0).toString(), QStringLiteral("Set output successful!"));
    StateModel::OutputPropertyData held;
    ASSERT_TRUE(OrinCommonTransform::bytesToResolution(&held, memory(0x13040000, 256)));
    EXPECT_EQ(QSize(held.getResWActive(), held.getResHActive()), QSize(1600, 900));
    EXPECT_EQ(held.getFramerate(), 6000);

    // Read from the device again, the dialog opens on what it holds: output and screens 1600 x 900.
    StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    ASSERT_NE(control, nullptr);
    control->setOutputMosaicInfo(StateModel::OutputMosaicInfo());
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    ASSERT_TRUE(waitUntil([&] {
        StateModel::OutputMosaicInfo mosaic;
        control->getOutputMosaicInfo(mosaic);
        QList<StateModel::OutputInfo> rects;
        mosaic.getOutputInfoList(rects);
        return Tooldesk::ResultWaiter::liveCount() == 0 && !rects.isEmpty();
    }, 30000));
    clickTool(page, QStringLiteral("Output"));
    frame = page->outputWidget()->resolutionPage();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->radioButton_customize->isChecked());
    EXPECT_EQ(frame->cudtom_width->getSpinBoxValue(), 1600);
    EXPECT_EQ(frame->custom_height->getSpinBoxValue(), 900);
    EXPECT_EQ(frame->comboBox_customHz->currentText(), QStringLiteral("60"));
    EXPECT_EQ(frame->defalut_width->getSpinBoxValue(), 1600);
    EXPECT_EQ(frame->default_height->getSpinBoxValue(), 900);
    QCoreApplication::sendPostedEvents();
    shoot(page->outputWidget(), "reopened");
}

TEST_F(SettingsEndToEnd, ASelfDefinedSizeBeyondTheOutputIsCutAsItIsTypedAndOkWritesWhatTheBoxesShow)
{
    QList<DeviceBaseInfo> list{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    OutputResolutionFrame *frame = nullptr;
    {
        ModalAnswer boxes(ModalAction::click(QStringLiteral("Ok")), 1000);
        frame = typeSelfDefinedSize(page, 3840, 2160);
        // A box would have come, modal, while the box that reported it was left.
        EXPECT_EQ(boxes.answeredCount(), 0) << boxes.texts(0).join(' ').toStdString();
    }
    ASSERT_NE(frame, nullptr);
    Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
    // The size rules cut it silently; the boxes show what the output can take.
    const QSize shown(frame->cudtom_width->getSpinBoxValue(), frame->custom_height->getSpinBoxValue());
    EXPECT_LT(qint64(shown.width()) * shown.height(), 3840 * 2160);
    EXPECT_EQ(QSize(frame->getOutputResolutionModel()->customScreenRelustion.WValue(),
                    frame->getOutputResolutionModel()->customScreenRelustion.HValue()),
              shown);

    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")), 5000);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty() && Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
    }
    EXPECT_EQ(reports.last().at(0).toString(), QStringLiteral("Set output successful!"));
    EXPECT_FALSE(dialog->isVisible());
    StateModel::OutputPropertyData held;
    ASSERT_TRUE(OrinCommonTransform::bytesToResolution(&held, memory(0x13040000, 256)));
    EXPECT_EQ(QSize(held.getResWActive(), held.getResHActive()), shown);
}

// The operator lowers one screen below the self-defined output size and applies: the
// device's screen keeps the lowered width, as a preset output does.
TEST_F(SettingsEndToEnd, ASelfDefinedOutputAppliedKeepsTheScreenWidthTheOperatorLowered)
{
    QList<DeviceBaseInfo> list{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    OutputResolutionFrame *frame = typeSelfDefinedSize(page, 1920, 1080);
    ASSERT_NE(frame, nullptr);
    Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
    ASSERT_EQ(frame->defalut_width->getSpinBoxMaxValue(), 1920);
    typeSize(frame->defalut_width, 1280);
    ASSERT_EQ(frame->defalut_width->getSpinBoxValue(), 1280);

    QSignalSpy reports(page, &Tooldesk::TooldeskSetWidget::signal_statusReported);
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")), 5000);
        QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty() && Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
    }
    EXPECT_EQ(reports.last().at(0).toString(), QStringLiteral("Set output successful!"));
    StateModel::OutputPropertyData held;
    ASSERT_TRUE(OrinCommonTransform::bytesToResolution(&held, memory(0x13040000, 256)));
    EXPECT_EQ(held.getInputSourceType(), 1) << "a custom resolution";
    EXPECT_EQ(QSize(held.getResWActive(), held.getResHActive()), QSize(1920, 1080));
    EXPECT_EQ(firstScreenHeld(memory(0x13030000, 64)), QSize(1280, 1080));
    // Apply leaves the dialog open on what was written.
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(frame->defalut_width->getSpinBoxValue(), 1280);
    EXPECT_EQ(frame->cudtom_width->getSpinBoxValue(), 1920);
}

TEST_F(SettingsEndToEnd, AnInputPickedInTheBackgroundCaptureListIsCapturedIntoTheDevice)
{
    PictureTool::OSDExportTool *tool = nullptr;
    openCaptureTool(tool);
    if (HasFatalFailure())
        return;
    Tooldesk::ToolDeskOSDWidget *osd = strip->osdWidget();
    // Two captures in a row.
    //   input            before                                          now
    //   first capture    stored by the device; its header never reached  stored; the header is in the
    //                    the desktop (the controller kept waiting)       model and the page lists it
    //   second capture   refused: "Capture failed, please recapture!"    stored and listed as the first
    StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    ASSERT_NE(control, nullptr);
    const QByteArray capturedBytes = arrayOf(devemu::CapturePort::capturedFile());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QTest::mouseClick(tool->captureButton(), Qt::LeftButton);
        const QList<ComboboxItem *> rows = tool->captureSourceList()->findChildren<ComboboxItem *>();
        ASSERT_FALSE(rows.isEmpty()) << "the inputs with a signal are offered";
        if (round == 0)
            shoot(tool, "capture-list");
        const std::size_t before = chain->requests().size();
        ModalAnswer refused(ModalAction::click(QStringLiteral("Yes")), 5000);
        QElapsedTimer captured;
        captured.start();
        QTest::mouseClick(rows.first(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0 && writesSince(*chain, before) > 0; }, 60000));
        // Listed once its header is read, not when the page's wait for it runs out.
        EXPECT_LT(captured.elapsed(), Tooldesk::TooldeskWaits::resultTimeoutMs);
        EXPECT_EQ(refused.answeredCount(), 0) << refused.texts(0).join('|').toStdString();
        // The device holds the captured picture as a background file.
        const auto rq = chain->requests();
        bool saved = false;
        std::uint8_t number = 0, kind = 0;
        for (std::size_t i = before; i < rq.size(); ++i)
            if (rq[i].head.address == devemu::CapturePort::kSaveRegister && rq[i].registerData.size() >= 3) {
                saved = true;
                number = rq[i].registerData[1];
                kind = rq[i].registerData[2];
            }
        ASSERT_TRUE(saved) << "the save-capture command reached the device";
        EXPECT_EQ(kind, 4) << "a background picture";
        const auto held = chain->storedFile(0, number, kind);
        ASSERT_TRUE(held.has_value());
        EXPECT_EQ(*held, devemu::CapturePort::capturedFile());
        // Its header reached the desktop: the model lists the picture with the device's length.
        bool listed = false;
        for (const StateModel::ImageFileData &file : control->getBkgImageList())
            listed = listed || (file.imageIndex() == number && file.imageFileLength() == capturedBytes.size() - 256);
        EXPECT_TRUE(listed);
        EXPECT_FALSE(osd->captureProgress() && osd->captureProgress()->isVisible());
    }
    shoot(tool, "after-two-captures");
}

// The page waits at most its capture wait; the device's save-capture reply may come later
// than that. The page then says "Capture failed, please recapture!" and the operator
// captures again: the new capture replaces the one the page gave up on, whether its late
// reply came already or is still on its way. Before, the late reply left the controller
// holding a capture nobody continued, and every later capture was refused at once.
TEST_F(SettingsEndToEnd, ACaptureRetriedAfterThePageGaveUpOnASlowDeviceIsStoredAndListed)
{
    PictureTool::OSDExportTool *tool = nullptr;
    openCaptureTool(tool);
    if (HasFatalFailure())
        return;
    Tooldesk::ToolDeskOSDWidget *osd = strip->osdWidget();
    StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    ASSERT_NE(control, nullptr);

    constexpr int kPageWaitMs = 1500;
    constexpr int kLateReplyMs = 3500;
    const int pageWait = Tooldesk::TooldeskWaits::captureWaitMs;
    Tooldesk::TooldeskWaits::captureWaitMs = kPageWaitMs;
    // The page's wait for the captured header, shortened: a late reply must not hold it.
    const int resultWait = Tooldesk::TooldeskWaits::resultTimeoutMs;
    Tooldesk::TooldeskWaits::resultTimeoutMs = 2000;
    const auto restore = qScopeGuard([pageWait, resultWait] {
        Tooldesk::TooldeskWaits::captureWaitMs = pageWait;
        Tooldesk::TooldeskWaits::resultTimeoutMs = resultWait;
    });
    // The controller's word that the device saved a capture.
    QSignalSpy results(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed);
    const auto savedReported = [&results] {
        for (const QList<QVariant> &r : results)
            for (const StateModel::st_ResultData &d : r.at(1).value<QList<StateModel::st_ResultData>>())
                if (d.dataType == CommonType::SYSMDL_DATA_BKG_IMAGE_FILE && d.operationType == CommonType::SYSMDL_OPERATE_WRITE
                    && d.notifyType == 1)
                    return true;
        return false;
    };
    // The operator opens the capture list and picks its first input.
    const auto capture = [&] {
        QTest::mouseClick(tool->captureButton(), Qt::LeftButton);
        const QList<ComboboxItem *> rows = tool->captureSourceList()->findChildren<ComboboxItem *>();
        if (rows.isEmpty())
            return false;
        QTest::mouseClick(rows.first(), Qt::LeftButton);
        return true;
    };
    const struct
    {
        const char *retry;
        bool afterTheLateReply;
    } cases[] = {
        {"after the late reply came", true},
        {"while the late reply is on its way", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.retry);
        results.clear();
        chain->injectFaultAtAddress(devemu::CapturePort::kSaveRegister, devemu::Fault::delay(kLateReplyMs));
        {
            ModalAnswer gaveUp(ModalAction::click(QStringLiteral("Yes")), kLateReplyMs);
            ASSERT_TRUE(capture()) << "the inputs with a signal are offered";
            ASSERT_TRUE(waitUntil([&] { return gaveUp.answeredCount() == 1; }, kLateReplyMs));
            // No answer came in time: the device the capture went to is named.
            StateModel::BatchVerdict unanswered;
            unanswered.failed = {device};
            EXPECT_TRUE(gaveUp.texts(0).contains(unanswered.describe(QStringLiteral("Capture failed, please recapture!"))))
                << gaveUp.texts(0).join('|').toStdString();
        }
        EXPECT_FALSE(savedReported()) << "the page gave up before the device answered";
        if (c.afterTheLateReply) {
            ASSERT_TRUE(waitUntil(savedReported, 2 * kLateReplyMs)) << "the device saved the first capture late";
        }

        // The operator captures again, and the device answers in time.
        control->setBkgImageList({});
        const std::size_t before = chain->requests().size();
        ModalAnswer refused(ModalAction::click(QStringLiteral("Yes")), 2 * kLateReplyMs);
        // This time the page waits long enough for a device still busy with the late reply.
        Tooldesk::TooldeskWaits::captureWaitMs = 3 * kLateReplyMs;
        ASSERT_TRUE(capture());
        ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0 && writesSince(*chain, before) > 0; },
                              4 * kLateReplyMs));
        Tooldesk::TooldeskWaits::captureWaitMs = kPageWaitMs;
        EXPECT_EQ(refused.answeredCount(), 0) << refused.texts(0).join('|').toStdString();
        const auto rq = chain->requests();
        int number = -1;
        bool selected = false;
        for (std::size_t i = before; i < rq.size(); ++i) {
            if (rq[i].head.address == devemu::CapturePort::kSaveRegister && rq[i].registerData.size() >= 3)
                number = rq[i].registerData[1];
            if (number >= 0 && rq[i].head.address == 0x13410000 && rq[i].registerData.size() >= 2)
                selected = rq[i].registerData[0] == number && rq[i].registerData[1] == 4;
        }
        ASSERT_GE(number, 0) << "the save-capture command reached the device";
        EXPECT_TRUE(selected) << "the saved frame was selected for its header";
        const auto held = chain->storedFile(0, std::uint8_t(number), 4);
        ASSERT_TRUE(held.has_value());
        EXPECT_EQ(*held, devemu::CapturePort::capturedFile());
        bool listed = false;
        for (const StateModel::ImageFileData &file : control->getBkgImageList())
            listed = listed || file.imageIndex() == number;
        EXPECT_TRUE(listed) << "the captured picture's header reached the model";
        EXPECT_FALSE(osd->captureProgress() && osd->captureProgress()->isVisible());
    }
    shoot(tool, "capture-after-a-slow-device");
}

namespace {
// The demo model with the navigation beside the tool strip: the operator picks a device
// and an input in the trees before opening the Input dialog.
class DemoTreeEndToEnd : public DemoModelEndToEnd
{
protected:
    void SetUp() override
    {
        DemoModelEndToEnd::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        QSignalSpy ends(StateModel::ResultModel::getInstance(),
                        &StateModel::ResultModel::signal_refreshAllDeviceCompleted);
        QList<DeviceBaseInfo> list{device};
        SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
        ASSERT_TRUE(waitUntil([&] { return ends.count() >= 1; }, 60000));
        ASSERT_TRUE(waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
        treePlugin = std::make_unique<::Navigation::NavigationPlugin>();
        QString error;
        ASSERT_TRUE(treePlugin->initialize({}, &error)) << error.toStdString();
        treePlugin->extensionsInitialized();
        tree = treePlugin->widgetManager()->getWidget();
        ASSERT_NE(tree, nullptr);
        view = std::make_unique<QWidget>();
        auto *layout = new QHBoxLayout(view.get());
        tree->setFixedWidth(280);
        layout->addWidget(tree);
        view->resize(400, 700);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    void TearDown() override
    {
        if (tree)
            tree->setParent(treePlugin->widgetManager());
        view.reset();
        treePlugin.reset();
        DemoModelEndToEnd::TearDown();
        // The tree chose this device as the selection: its record leaves with the test, so a
        // later test's selection cannot fall back to it.
        StateModel::DeviceBookModel::getInstance()->clearDevice();
    }
    // The signal tree's input rows, top to bottom.
    QList<QWidget *> inputRows() const
    {
        QList<QWidget *> rows;
        for (QWidget *row : tree->signalDrawer()->signalDrawerFrameWidget()->findChildren<QWidget *>())
            if (QLatin1String(row->metaObject()->className()) == QLatin1String("SecondItem") && row->isVisible())
                rows << row;
        std::sort(rows.begin(), rows.end(), [](QWidget *a, QWidget *b) {
            return a->mapTo(a->window(), QPoint()).y() < b->mapTo(b->window(), QPoint()).y();
        });
        return rows;
    }
    // One of the navigation's two tab buttons, by its text.
    bool clickTab(const QString &text) const
    {
        for (QAbstractButton *b : tree->findChildren<QAbstractButton *>())
            if (b->text() == text && b->isVisible()) {
                QTest::mouseClick(b, Qt::LeftButton);
                return true;
            }
        return false;
    }
    static bool isPicked(QWidget *row) { return row->property("isSecondItem").toString() == QStringLiteral("press"); }
    static QString nameOf(QWidget *row)
    {
        for (QLabel *label : row->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                return label->text();
        return QString();
    }
    QWidget *deviceRow(const QString &name) const
    {
        for (QWidget *w : tree->deviceDrawer()->deviceDrawerFrameWidget()->findChildren<QWidget *>()) {
            if (QLatin1String(w->metaObject()->className()) != QLatin1String("RootItem") || !w->isVisible())
                continue;
            for (QLabel *label : w->findChildren<QLabel *>())
                if (label->text().startsWith(name))
                    return w;
        }
        return nullptr;
    }

    std::unique_ptr<::Navigation::NavigationPlugin> treePlugin;
    ::Navigation::NavigationFrame *tree = nullptr;
    std::unique_ptr<QWidget> view;
};
} // namespace

TEST_F(DemoTreeEndToEnd, TheInputDialogOpensOnTheInputPickedInTheSignalTreeAndOkWritesThatInput)
{
    ASSERT_TRUE(clickTab(QStringLiteral("Device")));
    QWidget *root = deviceRow(QStringLiteral("YH3-e2e"));
    if (!root) {
        QStringList shown;
        for (QLabel *label : tree->findChildren<QLabel *>())
            shown << QString::fromLatin1(label->parent()->metaObject()->className()) + QLatin1Char(':') + label->text();
        FAIL() << "the device tree shows the device: " << shown.join(QLatin1Char('|')).toStdString();
    }
    QTest::mouseClick(root, Qt::LeftButton, {}, QPoint(40, 10));
    ASSERT_TRUE(clickTab(QStringLiteral("Signal")));
    ASSERT_TRUE(waitUntil([&] { return !inputRows().isEmpty(); }, 10000)) << "the signal tree lists the inputs";
    QStringList names;
    for (QWidget *row : inputRows())
        names << nameOf(row);
    ASSERT_GE(names.size(), 2) << names.join(' ').toStdString();
    Tooldesk::TooldeskWaits::inputWaitMs = 200;
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    ASSERT_NE(control, nullptr);

    // Each input of the device in turn, picked in the tree, edited in the dialog.
    for (int k = 0; k < names.size(); ++k) {
        SCOPED_TRACE(names.at(k).toStdString());
        QList<QWidget *> rows = inputRows();
        ASSERT_EQ(rows.size(), names.size());
        QTest::mouseClick(rows.at(k), Qt::LeftButton, {}, QPoint(20, 10));
        const StateModel::InputInfo picked = StateModel::DeviceControlDataModel::getInstance()->getCurSelSiganl();
        ASSERT_EQ(picked.getName(), names.at(k)) << "the click selects the input";

        clickTool(page, QStringLiteral("Input"));
        Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }, 5000));
        InputResolutionFrame *resolution = dialog->inputResolutionPage();
        ASSERT_NE(resolution, nullptr);
        const InputResourceStruct shown = resolution->currentResource();
        EXPECT_EQ(int(shown.inputSourceType), int(picked.getInputSourceType()));
        EXPECT_EQ(shown.m_sourceNo, picked.getInputSourceNo());
        EXPECT_EQ(resolution->comboBox_Signal->currentText(), shown.m_SignaName);
        if (k == 1)
            shoot(dialog, QStringLiteral("input-dialog-second"));
        // The input's resolutions and refresh rates are offered (the device's own EDID does
        // not take them away), and the EDID buttons read in the page's font.
        EXPECT_TRUE(resolution->comboBox_Resolution->isVisibleTo(dialog));
        EXPECT_GT(resolution->comboBox_Resolution->count(), 0);
        ComboBoxEx *rates = resolution->comboBox_PresetRate->isVisibleTo(dialog) ? resolution->comboBox_PresetRate
                                                                                   : resolution->comboBox_CustomRate;
        EXPECT_TRUE(rates->isVisibleTo(dialog)) << "a refresh-rate list";
        EXPECT_GT(rates->count(), 0);
        for (QPushButton *button : std::initializer_list<QPushButton *>{
                 resolution->pushButton_edidBrowse, resolution->pushButton_edidExport, resolution->pushButton_edidReset})
            EXPECT_EQ(button->font().pointSizeF(), resolution->pushButton_edidImport->font().pointSizeF())
                << button->text().toStdString();
        if (resolution->comboBox_Resolution->count() < 2) {
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
            continue;
        }
        const int chosen = resolution->comboBox_Resolution->currentIndex();
        resolution->comboBox_Resolution->setFocus();
        QTest::keyClick(resolution->comboBox_Resolution,
                        chosen + 1 < resolution->comboBox_Resolution->count() ? Qt::Key_Down : Qt::Key_Up);
        const QStringList size = resolution->comboBox_Resolution->currentText().remove(QLatin1Char('i')).split('*');
        ASSERT_EQ(size.size(), 2);
        const std::size_t before = chain->requests().size();
        QPushButton *ok = dialog->findChild<QPushButton *>(QStringLiteral("BxOkButton"));
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0 && writesSince(*chain, before) > 0; },
                              60000));
        // The device holds the new resolution for the picked input.
        QByteArray record;
        const auto requests = chain->requests();
        for (std::size_t i = before; i < requests.size(); ++i)
            if (requests[i].head.address == 0x13014200 && requests[i].registerData.size() >= 9)
                record = QByteArray(reinterpret_cast<const char *>(requests[i].registerData.data()), 9);
        ASSERT_EQ(record.size(), 9) << "the input's resolution is written";
        EXPECT_EQ(quint8(record.at(0)),
                  quint8(OrinCurrencyCommonForLumeo::getSignaleValueToByte(picked.getInputSourceType(),
                                                                           picked.getInputSourceNo())));
        EXPECT_EQ(quint8(record.at(2)) | (quint8(record.at(3)) << 8), size.at(0).toInt());
        EXPECT_EQ(quint8(record.at(4)) | (quint8(record.at(5)) << 8), size.at(1).toInt());
        // The tree keeps the operator's pick once the results are in.
        ASSERT_TRUE(deviceQuiet(*chain));
        rows = inputRows();
        ASSERT_EQ(rows.size(), names.size());
        for (int j = 0; j < rows.size(); ++j)
            EXPECT_EQ(isPicked(rows.at(j)), j == k) << "row " << j;
        EXPECT_EQ(StateModel::DeviceControlDataModel::getInstance()->getCurSelSiganl().getName(), names.at(k));
    }
}

// The demo model keeps an EDID for each input: the Export button writes the one of the
// input the dialog shows, byte for byte as the device holds it.
TEST_F(DemoModelEndToEnd, EdidExportWritesTheShownInputsEdidAsTheDeviceHoldsIt)
{
    QList<DeviceBaseInfo> list{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    ASSERT_TRUE(waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
    clickTool(page, QStringLiteral("Input"));
    Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
    ASSERT_NE(dialog, nullptr);
    InputResolutionFrame *resolution = dialog->inputResolutionPage();
    ASSERT_NE(resolution, nullptr);
    ASSERT_GE(resolution->comboBox_Signal->count(), 2);
    // The second input, chosen in the dialog's source list.
    resolution->comboBox_Signal->setFocus();
    QTest::keyClick(resolution->comboBox_Signal, Qt::Key_Down);
    ASSERT_EQ(resolution->comboBox_Signal->currentIndex(), 1);
    const InputResourceStruct input = resolution->currentResource();
    const int code = OrinCurrencyCommonForLumeo::getSignaleValueToByte(input.inputSourceType, input.m_sourceNo);
    const auto held = chain->storedFile(0, std::uint8_t(code), 7);
    ASSERT_TRUE(held.has_value()) << "the device keeps an EDID for input " << code;
    const QByteArray edid = arrayOf(*held).mid(256);
    ASSERT_EQ(edid.size(), 128);

    QTemporaryDir out;
    Tooldesk::TooldeskSetWidget::setExportFolderForTests(out.path());
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), 60000);
        ASSERT_TRUE(resolution->pushButton_edidExport->isEnabled());
        QTest::mouseClick(resolution->pushButton_edidExport, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return answer.allAnswered() && Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
        EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Export edid file success")))
            << answer.texts(0).join(' ').toStdString();
    }
    Tooldesk::TooldeskSetWidget::setExportFolderForTests(QString());
    const QStringList written = QDir(out.path()).entryList(QDir::Files);
    ASSERT_EQ(written.size(), 1) << written.join(' ').toStdString();
    EXPECT_EQ(written.first(), QStringLiteral("EDID_IN%1.dat").arg(code)) << "the name the device keeps";
    QFile exported(out.filePath(written.first()));
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray text = exported.readAll();
    EXPECT_EQ(text.toStdString(), Tooldesk::EdidTextFile::toText(edid).toStdString()) << "the device's bytes, all and only";
    EXPECT_EQ(Tooldesk::EdidTextFile::parse(text).left(edid.size()).toHex().toStdString(), edid.toHex().toStdString());
    EXPECT_EQ(Tooldesk::ResultWaiter::liveCount(), 0);
    EXPECT_FALSE(window->processDialog() && window->processDialog()->isVisible());
}

// A device that keeps no EDID for the input: the export says so, and writes no file.
TEST_F(SettingsEndToEnd, AnEdidExportFromAnInputWithoutEdidSaysTheDeviceSentNone)
{
    QList<DeviceBaseInfo> list{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    ASSERT_TRUE(waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
    clickTool(page, QStringLiteral("Input"));
    Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
    ASSERT_NE(dialog, nullptr);
    InputResolutionFrame *resolution = dialog->inputResolutionPage();
    ASSERT_NE(resolution, nullptr);
    QTemporaryDir out;
    Tooldesk::TooldeskSetWidget::setExportFolderForTests(out.path());
    QElapsedTimer clock;
    clock.start();
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), 60000);
        QTest::mouseClick(resolution->pushButton_edidExport, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return answer.allAnswered() && Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
        const QString told = answer.texts(0).join(' ');
        EXPECT_TRUE(told.contains(QStringLiteral("input edid file export failed"))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("did not send"))) << told.toStdString();
    }
    EXPECT_LT(clock.elapsed(), 10000) << "the device's empty header ends the wait";
    Tooldesk::TooldeskSetWidget::setExportFolderForTests(QString());
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(window->processDialog() && window->processDialog()->isVisible());
}

namespace {
// A KovraKi, whose Input dialog is the DVI page.
class KovraKiTreeEndToEnd : public DemoTreeEndToEnd
{
protected:
    QString modelName() const override { return QStringLiteral("KovraKi_V2.6_0x6205"); }
    QString deviceName(int) const override { return QStringLiteral("KovraKi-e2e"); }
};
} // namespace

TEST_F(KovraKiTreeEndToEnd, TheDviInputPageOpensOnTheInputPickedInTheSignalTree)
{
    ASSERT_TRUE(clickTab(QStringLiteral("Device")));
    QWidget *root = deviceRow(deviceName(0));
    ASSERT_NE(root, nullptr);
    QTest::mouseClick(root, Qt::LeftButton, {}, QPoint(40, 10));
    ASSERT_TRUE(clickTab(QStringLiteral("Signal")));
    ASSERT_TRUE(waitUntil([&] { return !inputRows().isEmpty(); }, 10000));
    const int count = inputRows().size();
    ASSERT_GE(count, 2);
    const QString catalogues = QStringLiteral(LUMEO_CATALOGUE_DIR);
    const auto unload = qScopeGuard([&] { LumeoResource::installLibraryTranslations(catalogues, QString(), {}); });
    bool dviPicked = false;
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("zh_CN")}) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_FALSE(LumeoResource::installLibraryTranslations(catalogues, language, {}).isEmpty());
        QCoreApplication::processEvents(); // the language change reaches the open windows
        // In the tree's order: a page that only ever shows its first entry, or keeps the
        // input shown before when it cannot show the picked one, cannot pass.
        for (int k = 0; k < count; ++k) {
            QWidget *row = inputRows().at(k);
            SCOPED_TRACE(nameOf(row).toStdString());
            QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(20, 10));
            const StateModel::InputInfo picked = StateModel::DeviceControlDataModel::getInstance()->getCurSelSiganl();
            clickTool(page, QStringLiteral("Input"));
            Tooldesk::TooldeskInputWiget *dialog = page->inputWidget();
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }, 5000));
            InputSetZW38 *dvi = dialog->dviPage();
            ASSERT_NE(dvi, nullptr);
            // The page sets the DVI inputs through their mosaic, every other input itself.
            const int type = int(picked.getInputSourceType());
            const bool isDvi = type == int(INPUT_DVI) || type == int(INPUT_DDVI);
            const InputResourceStruct shown = dvi->currentResource();
            if (isDvi) {
                dviPicked = true;
                EXPECT_EQ(int(shown.inputSourceType), int(INPUT_DVI_MOSAIC)) << shown.m_SignaName.toStdString();
            } else {
                EXPECT_EQ(int(shown.inputSourceType), type);
                EXPECT_EQ(shown.m_sourceNo, picked.getInputSourceNo());
                EXPECT_EQ(dvi->comboBox_Signal->currentText(), picked.getName());
            }
            EXPECT_EQ(dvi->comboBox_Signal->currentText(), shown.m_SignaName);
            EXPECT_GT(dvi->comboBox_Resolution->count(), 0) << "the shown input's resolutions";
            shoot(dialog, QStringLiteral("picked-%1-%2").arg(language).arg(k));
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        }
    }
    EXPECT_TRUE(dviPicked) << "the tree lists the DVI inputs";
}

namespace {
// An AUX source picked in the AUX dialog, as the operator does: the older frame (Close,
// PVW, PGM, the inputs in its first two lists) or the newer dialog, on a BY5 (whose lists
// begin with the pseudo-sources) and on models without them.
struct AuxCase
{
    const char *label;
    const char *model;
    bool olderFrame;     // the BY5's file switched to the older scheme where its own is newer
    int type;            // the input picked ...
    int number;          // ... by type and number
    int code;            // the input code the device's AUX record then holds
};

void PrintTo(const AuxCase &c, std::ostream *os) { *os << c.label; }

class AuxEndToEnd : public SettingsEndToEnd, public ::testing::WithParamInterface<AuxCase>
{
protected:
    // Only this test's device in the registry: a record an earlier test left there would be
    // what the registry falls back to when the sync ends.
    void SetUp() override
    {
        StateModel::DeviceBookModel::getInstance()->clearDevice();
        SettingsEndToEnd::SetUp();
    }
    QString modelName() const override { return QString::fromLatin1(GetParam().model); }
    QString deviceName(int) const override { return QStringLiteral("AUX-e2e"); }
    QString devicesFolder() override
    {
        if (!GetParam().olderFrame || !modelName().startsWith(QLatin1String("BY5")))
            return SettingsEndToEnd::devicesFolder();
        EXPECT_TRUE(folder.isValid());
        const QDir shipped(QStringLiteral(LUMEO_DEVICES_DIR));
        for (const QString &name : shipped.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
            QFile in(shipped.filePath(name));
            EXPECT_TRUE(in.open(QIODevice::ReadOnly));
            QByteArray text = in.readAll();
            if (name.startsWith(QLatin1String("BY5")))
                text.replace("SupportNewAUX=\"true\"", "SupportNewAUX=\"false\"");
            QFile out(folder.filePath(name));
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(text);
        }
        return folder.path();
    }
    // The 48-byte AUX records of the last AUX table written since `since`.
    QList<QByteArray> auxRecordsWritten(std::size_t since) const
    {
        QList<QByteArray> records;
        const auto requests = chain->requests();
        for (std::size_t i = since; i < requests.size(); ++i) {
            if (requests[i].head.address != 0x13600010)
                continue;
            records.clear();
            const QByteArray data = arrayOf(requests[i].registerData);
            for (int at = 0; at + 48 <= data.size(); at += 48)
                records << data.mid(at, 48);
        }
        return records;
    }
    QTemporaryDir folder;
};
} // namespace

TEST_P(AuxEndToEnd, TheSourcePickedForAux1IsTheInputTheDeviceShowsThere)
{
    const AuxCase c = GetParam();
    QList<DeviceBaseInfo> list{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
    ASSERT_TRUE(waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 60000));
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    ASSERT_NE(control, nullptr);
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);
    StateModel::InputInfo wanted;
    bool found = false;
    for (const StateModel::InputPropertyData &input : qAsConst(inputs))
        if (int(input.getInputInfo().getInputSourceType()) == c.type && input.getInputInfo().getInputSourceNo() == c.number
            && input.getInputInfo().getGroupNo() != -1) {
            wanted = input.getInputInfo();
            found = true;
        }
    ASSERT_TRUE(found) << "the device reports the input";
    const QString name = wanted.getName();
    // The strip as the end of the program's first sync leaves it (a YH3 offers AUX in take
    // mode), on show with its Setting tab chosen.
    page->updateControlsVisible();
    strip->updateAllUI();
    strip->resize(1200, Tooldesk::TooldeskPlugin::StripHeight);
    strip->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(strip));
    auto *settingTab = strip->findChild<ToolButtonCombine *>(QStringLiteral("tab_1"));
    ASSERT_NE(settingTab, nullptr);
    QTest::mouseClick(settingTab, Qt::LeftButton);
    QPushButton *auxHost = page->toolButton(QStringLiteral("AUX"));
    ASSERT_TRUE(waitUntil([&] { return auxHost->isVisible(); }, 5000)) << "the model offers AUX";
    ASSERT_TRUE(auxHost->isEnabled() && auxHost->findChild<CustomToolButton *>()->isEnabled());
    clickTool(page, QStringLiteral("AUX"));
    ComboBoxEx *aux1 = nullptr;
    QWidget *dialog = nullptr;
    if (c.olderFrame) {
        ASSERT_EQ(page->auxDialog(), nullptr);
        TeleprompterFrame *frame = page->teleprompter();
        ASSERT_NE(frame, nullptr) << "the older AUX frame";
        ASSERT_FALSE(frame->combos().isEmpty());
        aux1 = frame->combos().first();
        dialog = frame;
    } else {
        ASSERT_EQ(page->teleprompter(), nullptr);
        auxWidget *widget = page->auxDialog();
        ASSERT_NE(widget, nullptr) << "the newer AUX dialog";
        aux1 = widget->page(0).source;
        dialog = widget;
    }
    ASSERT_NE(aux1, nullptr);
    ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }, 5000));
    int at = -1;
    for (int i = 0; i < aux1->count(); ++i)
        if (aux1->itemText(i) == name)
            at = i;
    ASSERT_GE(at, 0) << "AUX 1 offers " << name.toStdString();

    const std::size_t before = chain->requests().size();
    aux1->setFocus();
    while (aux1->currentIndex() != at) {
        const int was = aux1->currentIndex();
        QTest::keyClick(aux1, aux1->currentIndex() < at ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_NE(aux1->currentIndex(), was) << "the list moves";
    }
    EXPECT_EQ(aux1->currentText(), name);
    shoot(dialog, QStringLiteral("aux-picked"));

    // The device's AUX 1 record (window number 0) shows the picked input.
    QByteArray record;
    ASSERT_TRUE(waitUntil(
        [&] {
            record.clear();
            for (const QByteArray &r : auxRecordsWritten(before))
                if (quint8(r.at(1)) == 0)
                    record = r;
            return !record.isEmpty() && quint8(record.at(4)) == c.code && Tooldesk::ResultWaiter::liveCount() == 0;
        },
        30000))
        << "AUX 1 record " << record.toHex().toStdString();
    EXPECT_EQ(quint8(record.at(4)), c.code) << "input code: type x 16 + number";
    EXPECT_EQ(quint8(record.at(2)), quint8(wanted.getGroupNo())) << "card number: the input's group";
    if (c.olderFrame) {
        EXPECT_EQ(quint8(record.at(3)), 1) << "priority";
    }
    const auto aux = StateModel::ScenesDataModel::getInstance()
                         ->getEditPresetData(CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PVW)
                         .getAuxInfoList();
    bool kept = false;
    for (const StateModel::TeleprompterInfo &a : aux)
        kept = kept || (a.getiWindowNumber() == 0 && a.getiInputSourceCode() == c.code);
    EXPECT_TRUE(kept) << "the edit scene keeps the choice";
    EXPECT_FALSE(window->processDialog() && window->processDialog()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Models, AuxEndToEnd,
    ::testing::Values(AuxCase{"BY5_older_frame", "BY5_V2.0", true, 1, 1, 17},
                      AuxCase{"WG9_older_frame", "WG9_V2.0", true, 1, 0, 16},
                      AuxCase{"BY5_newer_dialog", "BY5_V2.0", false, 1, 1, 17},
                      AuxCase{"YH3_newer_dialog", "YH3_V2.0", false, 1, 0, 16}),
    [](const ::testing::TestParamInfo<AuxCase> &info) { return std::string(info.param.label); });

#include "tst_tooldesk_e2e.moc"

namespace {

// A WF7L whose capability file allows the heavy-load device mode, so the program takes
// mode 2 from the device's global block.
class HeavyLoadEndToEnd : public SettingsEndToEnd
{
protected:
    QString devicesFolder() override { return devicesWithWf7lSwitchedOn(folder, "IsSupportHeavyLoad"); }
    // Byte 44 of the global block: 0x20 the heavy-load mode, 0 the normal one.
    void setDeviceModeByte(std::uint8_t byte) { chain->writeMemory(RegisterSpace{0, 0, 0, 0}, 0x13000000 + 44, devemu::Bytes{byte}); }
    bool readDevice()
    {
        QList<DeviceBaseInfo> list{device};
        return SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list)
               && waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000);
    }
    int deviceMode()
    {
        StateModel::GlobalInfo global;
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)->getGlobalInfo(global);
        return int(global.getDeviceModel());
    }
    ToolButtonCombine *tab(int i) { return strip->findChild<ToolButtonCombine *>(QStringLiteral("tab_%1").arg(i)); }
    // Which tabs show the pressed look, by their caption's look word.
    QStringList looks()
    {
        QStringList words;
        for (int i = 0; i < 3; ++i)
            words << tab(i)->getRightTextLabel()->property("titleTye").toString();
        return words;
    }
    QTemporaryDir folder;
};

} // namespace

TEST_F(HeavyLoadEndToEnd, EachTabShowsItsPageAloneAndAHeavyLoadDeviceLocksTheSettingTab)
{
    strip->resize(1200, Tooldesk::TooldeskPlugin::StripHeight);
    strip->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(strip));
    struct Case { int tab; const char *system, *setting, *osd; };
    const Case cases[] = {{0, "press", "normal", "normal"}, {2, "normal", "normal", "press"}, {1, "normal", "press", "normal"}};
    for (const Case &c : cases) {
        ASSERT_NE(tab(c.tab), nullptr);
        QTest::mouseClick(tab(c.tab), Qt::LeftButton);
        EXPECT_EQ(strip->currentPage(), c.tab);
        EXPECT_TRUE(strip->pages().at(c.tab)->isVisible()) << "tab " << c.tab;
        EXPECT_EQ(looks(), (QStringList{c.system, c.setting, c.osd})) << "tab " << c.tab;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(tab(i)->isPressedLook(), i == c.tab) << "tab " << i << " after a click on " << c.tab;
    }
    shoot(strip, "tabs-setting-pressed");

    // The device reports the heavy-load mode: the Setting tab turns disabled and takes no click.
    QTest::mouseClick(tab(0), Qt::LeftButton);
    setDeviceModeByte(0x20);
    ASSERT_TRUE(readDevice());
    ASSERT_TRUE(waitUntil([&] { return deviceMode() == 2; }, 10000)) << "the program reads the heavy-load mode";
    ASSERT_TRUE(waitUntil([&] { return !tab(1)->isEnabled(); }, 10000)) << "the Setting tab stays usable in heavy load";
    EXPECT_TRUE(tab(1)->isDisabledLook());
    EXPECT_EQ(looks(), (QStringList{"press", "disable", "normal"}));
    QTest::mouseClick(tab(1), Qt::LeftButton);
    EXPECT_EQ(strip->currentPage(), 0) << "a disabled tab switched the page";
    shoot(strip, "tabs-heavy-load");

    // Back in the normal mode the tab is offered again and works.
    setDeviceModeByte(0x00);
    ASSERT_TRUE(readDevice());
    ASSERT_TRUE(waitUntil([&] { return tab(1)->isEnabled(); }, 10000)) << "the Setting tab stays disabled";
    EXPECT_EQ(deviceMode(), 0);
    EXPECT_EQ(looks(), (QStringList{"press", "normal", "normal"}));
    QTest::mouseClick(tab(1), Qt::LeftButton);
    EXPECT_EQ(strip->currentPage(), 1);
    EXPECT_EQ(looks(), (QStringList{"normal", "press", "normal"}));
}
