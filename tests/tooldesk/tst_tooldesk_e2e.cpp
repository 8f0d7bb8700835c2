// The settings page through the real relay client and server to an emulated WF7L
// (protocol 2.0): a transition duration and a work-mode switch land in the device's
// memory, the switch is reported once the device confirmed it, and the strip is drawn;
// pictures applied from the OSD page are stored by the device and read back intact.
#include "backend.h"
#include "tooldeskfixture.h"

#include <comboboxex.h>
#include <cryptrc2.h>
#include <firmware_upgrade.h>
#include <tooldesksystemwidget.h>
#include <ediddatafile.h>
#include <tooldeskplugin.h>
#include <tooldeskosdwidget.h>
#include <tooldesksetwidget.h>
#include <tooldeskwait.h>
#include <tooldeskwidgetmanager.h>

#include <devicebookmodel.h>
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

#include <QDir>
#include <QStandardItemModel>
#include <QSettings>
#include <QImage>
#include <QPushButton>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace e2e;
using devemu::EmulatedDevice;
using devemu::RegisterSpace;
using LumeoTest::ModalAction;
using LumeoTest::ModalAnswer;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int kDiscoveryMs = 30000;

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
        config.cascadeCount = 1;
        config.nakAbsentDevices = true;
        chain = std::make_unique<EmulatedDevice>(config);
        ASSERT_TRUE(chain->startPty(bundle.serialFolder().toStdString(), serialName(0)));
        key = deviceKey(chain->config().identity);
        ASSERT_EQ(startServerAndClient(bundle, {key}, kDiscoveryMs, server, client), "");
        DevControl::setServerProxy(client->get());
        SYSTEM_CONTROL::MainController::getInstance();
        ASSERT_TRUE(StateModel::DeviceBookModel::getInstance()->loadXmlConfig(QStringLiteral(LUMEO_DEVICES_DIR)));

        device.setDevModelID(chain->config().identity.modelId);
        device.setCommPortName(key);
        device.setLinkPortDescName(key);
        device.setConnectID(0);
        device.setProtolVersion(2.0);
        device.setDeviceName(QStringLiteral("WF7L-e2e"));
        device.setIsOnlineState(true);
        StateModel::DeviceBookModel::getInstance()->addDevice(device);
        StateModel::DeviceControlData data;
        data.setDeviceSplitMode(CommonType::DEVICEMODEL_NORMAL);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, data);
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(device, 1);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(device));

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
        StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(device);
        client.reset();
        bundle.stopAll();
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
    }
    QByteArray memory(quint32 address, int length)
    {
        return arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, address, length));
    }

    serverbundle::ServerBundle bundle;
    std::unique_ptr<EmulatedDevice> chain;
    QString key;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    DeviceBaseInfo device;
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
        waitUntil([] { return false; }, 200);
        const QImage shot = strip->grab().toImage();
        shot.save(QStringLiteral(LUMEO_SCREENSHOT_DIR "/tooldesk-%1-e2e.png").arg(names.at(i)));
        QSet<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 3)
            for (int x = 0; x < shot.width(); x += 3)
                colours.insert(shot.pixel(x, y));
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
    EXPECT_TRUE(reports.isEmpty()) << (reports.isEmpty() ? std::string() : reports.first().at(0).toString().toStdString());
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
    StateModel::__image_changed_info change;
    change.kind = 3;
    change.index = 0;
    control->setChangeImageIdList({change});
    const std::size_t readsBefore = chain->requests().size();
    osd->slot_readBackImageData(PictureTool::OSD, 1);
    ASSERT_TRUE(waitUntil([&] { return chain->requests().size() > readsBefore && Tooldesk::ResultWaiter::liveCount() == 0; }, 120000));
    ASSERT_FALSE(control->getOsdImageList().isEmpty());
    const StateModel::ImageFileData back = control->getOsdImageList().first();
    EXPECT_EQ(back.imageByteData(), sent);
    EXPECT_EQ(DeviceControllerImageFileOPer::pictureCheckCode(back.imageByteData()), code);
    EXPECT_EQ(back.checkCode(), code) << "the device's header carries the code that was sent";
    EXPECT_FALSE(window->processDialog() && window->processDialog()->isVisible());
}

namespace {
// The operator's pick in the dialog's folder chooser.
class PackageChooser : public FlashChooser
{
public:
    explicit PackageChooser(QString folder) : m_folder(std::move(folder)) {}
    QString directory(QWidget *, const QString &) override { return m_folder; }
    QString openFileName(QWidget *, const QString &, const QString &) override { return QString(); }

private:
    QString m_folder;
};
} // namespace

TEST_F(SettingsEndToEnd, AFirmwareUpdateFromTheSystemPageLoadsThePlainProgramIntoTheDevice)
{
    // A package for this device: one enciphered FPGA program written to 0x20000000.
    const QByteArray key64 = QByteArray::fromHex("5a17c0ffee2026aa");
    QTemporaryDir settingsDir, pkg;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings().setValue(QLatin1String(CryptRc2::KeySetting), QString::fromLatin1(key64.toHex()));
    constexpr quint32 DataAddr = 0x20000000;
    const QByteArray plain = pattern(4096 + 77, 9);
    {
        QFile config(pkg.filePath("UpgradeConfig.xml"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral(
                         "<DataPackage DeviceTypes=\"FirstScaleDevice\" Version=\"V1.2\" ModuleID=\"%1\">\n"
                         "  <BeforeStartCmd>\n"
                         "    <CommandConfig CmdName=\"StartSpecialPack\" SpecialPackID=\"5\" TimeOut=\"2000\"/>\n"
                         "  </BeforeStartCmd>\n"
                         "  <FileInfo FileName=\"FPGA.bin\" FileLabel=\"FPGA\">\n"
                         "    <CommandConfig CmdName=\"SendFileData\" Address=\"536870912\" TimeOut=\"3000\" SpecialPackID=\"5\"/>\n"
                         "  </FileInfo>\n"
                         "</DataPackage>\n")
                         .arg(chain->config().identity.modelId, 0, 16)
                         .toUtf8());
        CryptRc2 crypt;
        crypt.setKey(key64);
        QByteArray packed;
        ASSERT_TRUE(crypt.encipher(plain, packed));
        QFile program(pkg.filePath("FPGA.bin"));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write(packed);
    }

    // The operator opens Upgrade: the emulated device is listed under its link port with its versions.
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    ASSERT_NE(system, nullptr);
    system->button(QStringLiteral("Upgrade"))->click();
    FrimWare_Upgrade *dialog = system->upgrade();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(dialog->portBox()->count(), 1);
    EXPECT_EQ(dialog->portBox()->itemText(0), key);
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, 30000));
    ASSERT_NE(dialog->versionModel(), nullptr);
    EXPECT_EQ(dialog->versionModel()->rowCount(), 2) << "the header row and the emulated device";

    // Browse picks the package folder: the dialog shows its path and its item.
    PackageChooser chooser(pkg.path());
    FlashChooser::setInstance(&chooser);
    dialog->slot_on_choose_UpdateFilePath();
    FlashChooser::setInstance(nullptr);
    EXPECT_EQ(dialog->packagePath(), pkg.path());
    ASSERT_EQ(dialog->optionalItemBoxes().size(), 1);

    // Update: the load runs through the real server and the dialog tells its end.
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), 180000);
        dialog->updateButton()->click();
        EXPECT_TRUE(dialog->isUpdating());
        ASSERT_TRUE(waitUntil([&] { return answer.allAnswered(); }, 180000));
        EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Update device successful！")))
            << answer.texts(0).join(' ').toStdString();
    }
    EXPECT_FALSE(dialog->isUpdating());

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
