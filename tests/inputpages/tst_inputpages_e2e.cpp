// The input pages and dialogs filled from what an emulated device holds, read through the
// real relay client and server, drawn on a real X server, and the operator's change written
// back into the device's register image.
#include "backend.h"
#include "checkboxex.h"
#include "comboboxex.h"
#include "ctooldesksetbutton.h"
#include "customcanvasframe.h"
#include "devcontroltestsupport.h"
#include "frminputbackup.h"
#include "hdrsetting.h"
#include "imagequalityframe.h"
#include "inputadvancedsetting.h"
#include "inputresolutionframe.h"
#include "inputresolutionmodel.h"
#include "inputsetzw38.h"
#include "inputstestsupport.h"
#include "interceptwidget.h"
#include "lumeoresource.h"
#include "radiobuttonex.h"
#include "sliderex.h"
#include "sliderwithspinwidget.h"
#include "spinboxex.h"
#include "statemodelfixture.h"
#include "t3dsetting.h"
#include "widgettestsupport.h"

#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicecontroller3dset.h>
#include <devicecontrollerhdrset.h>
#include <devicecontrollerimagequality.h>
#include <devicecontrollerinputresolution2_0.h>
#include <devicecontrollerinputsourcecombine.h>
#include <devicecontrollerinputsourcebackup.h>
#include <inputsourcecombine.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace e2e;
using devemu::EmulatedDevice;
using devemu::RegisterSpace;
using StateModel::DeviceBaseInfo;

namespace {

constexpr std::uint16_t kWF900 = 0x620C;
constexpr std::uint32_t kBackupTable = 0x13120000;
constexpr std::uint32_t kHdrBlock = 0x1305F000;
// Upper limits for waiting: the first covers starting the server and client until the device is
// found, the second each wait for a controller's report.
constexpr int kDiscoveryMs = 30000;
constexpr int kReplyMs = 60000;

StateModel::InputPropertyData in(int type, int no, int group, const QString &name)
{
    StateModel::InputPropertyData p;
    p.setInputInfo(StateModel::InputInfo(EInputSourceType(type), no, "A", group, EScanState(0), ESourceTimingState(1),
                                         name));
    return p;
}

// Runs the whole chain: an emulated device on a pseudo terminal, the relay server and client, and
// the desktop's models. A test loads registers, lets a controller read them into the models, works
// the page, stores what the page emitted and lets the controller write it; the last checks read
// the emulator's memory. The inputs are given here, so these tests do not depend on the
// controllers that read inputs.
class InputPagesEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        E2E_REQUIRE_ISOLATION();
        StateModelTest::resetModels({StateModelTest::Capability{
            "2.4", kWF900, "WF900", 2,
            {{"outputProperty", {{"SupportNewHDRsetting", "1"}}},
             {"sendProperty", {{"IsSupportShadowPreferred", "0"}}}}}});
        ASSERT_TRUE(bundle.isValid());
        devemu::DeviceConfig config;
        config.identity = identity(0);
        config.identity.modelId = kWF900;
        config.identity.protocolVersion = 0x0402;
        config.nakAbsentDevices = true;
        chain = std::make_unique<EmulatedDevice>(config);
        ASSERT_TRUE(chain->startPty(bundle.serialFolder().toStdString(), serialName(0)));
        // The key is taken from the finished identity, the same one the emulator was started with,
        // because the server and client are told to look for this key.
        key = deviceKey(config.identity);
        // The emulator is already on its serial line when the server starts. The call gives an
        // empty text on success; any other text is printed by the failed assertion.
        ASSERT_EQ(startServerAndClient(bundle, {key}, kDiscoveryMs, server, client), "");
        device = DevControlTest::makeDevice(key, 0, kWF900, 2.4);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(device));
        // The inputs come from the input controllers' own read; here they are given.
        StateModel::DeviceControlData control;
        control.setInputResolution({in(16, 0, 0, "DVI1"), in(16, 1, 1, "DVI2"), in(6, 0, 2, "HDMI1"),
                                    in(6, 1, 3, "HDMI2"), in(14, 0, 4, "MOSAIC")});
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, control);
    }
    // gtest calls this even after a failed assertion in SetUp, which is why chain may still be
    // null. The client goes first, then the emulator and the server processes. The sanitizer
    // reports are read after those have stopped, so reports written at exit are included. A report
    // counts as a failure and so also prints the log.
    void TearDown() override
    {
        StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(device);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
        client.reset();
        if (chain)
            chain->stop();
        bundle.stopAll();
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
    }
    // Looks the record up in the singleton model on each call. Tests and controllers meet in this
    // record: what a test sets on it is what the next controller write sends. The pointer must not
    // be used after TearDown, which deletes the data.
    StateModel::DeviceControlData *data() const
    {
        return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    }

    // Members are destroyed in reverse order, so bundle, whose serial folder the emulator uses,
    // goes last. server is a plain pointer that the fixture never deletes.
    serverbundle::ServerBundle bundle;
    std::unique_ptr<EmulatedDevice> chain;
    QString key;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    DeviceBaseInfo device;
};

} // namespace

TEST_F(InputPagesEndToEnd, TheDevicesPairsAreShownAndTheOperatorsBackupIsWrittenBack)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    // Hot backup on, three groups as source codes: DVI(HDMI1.4)-1 without backup,
    // HDMI1.4-1 backed up by HDMI1.4-2, the DVI mosaic without backup.
    QByteArray table(16, '\0');
    table[0] = char(0x5B);
    // Byte 1 has to match the number of entries that follow. The header takes 16 bytes and each
    // entry four, so three groups end at 16 + 3 * 4 = 28, the length read back at the end of the
    // test.
    table[1] = 3;
    table += QByteArray::fromHex("6800ff00" "62026303" "e404ff00");
    chain->writeMemory(RegisterSpace{}, kBackupTable, bytesOf(table.leftJustified(4096, '\0', true)));

    DeviceControllerInputsourcebackup controller(client->get(), 2.4);
    {
        // Reports lives in its own block so that the write further down starts counting at zero.
        // With one shared object the count would already be 1, and the second wait would end
        // before the write had reported.
        DevControlTest::Reports reports;
        controller.setDevDataList({device});
        controller.readDeviceInfo(0);
        ASSERT_TRUE(waitUntil([&] { return reports.count() == 1; }, kReplyMs));
        ASSERT_TRUE(reports.success(0));
    }

    FrmInputBackup page(nullptr, true);
    StateModel::InputSourceBackupInfo written;
    QObject::connect(&page, &FrmInputBackup::ConfigInputSourceBackupEvent,
                     [&written](StateModel::InputSourceBackupInfo r) { written = r; });
    // The inputs are listed before the pairs are set, so the boxes have entries to select.
    // setSignalList gets no argument and relies on the device being selected and its inputs
    // stored, which SetUp has done.
    page.setBackupType(false);
    page.updateControlsVisiable();
    page.setSignalList();
    page.setBackupInfo(data()->getInputSourceBackupInfo());
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    EXPECT_TRUE(page.enableCheck()->isChecked());
    EXPECT_EQ(page.mainHDMI()->currentText(), "HDMI1");
    EXPECT_EQ(page.backupHDMI()->currentText(), "HDMI2");
    EXPECT_EQ(page.backupDVI()->currentIndex(), 0);
    WidgetTest::checkScreenshot(&page, "e2e_hot_backup_page",
                                QList<QWidget *>{page.enableCheck(), page.mainHDMI(), page.backupHDMI(),
                                                 page.backupDVI(), page.resetButton()});

    // The operator gives DVI1 its partner and applies; the settings page stores and writes.
    page.backupDVI()->setCurrentIndex(1);

    // Apply hands the record out through the signal, and the test then does the settings page's
    // share by storing it. Without that store the controller would write the old pairs. All three
    // groups have to come back, including the mosaic, which none of the boxes checked above shows.
    page.slot_OnApplyButtonClicked(true);
    ASSERT_EQ(written.getBackupList().size(), 3);
    data()->setInputSourceBackupInfo(written);
    {
        DevControlTest::Reports reports;
        controller.setDevDataList({device});
        controller.writeDeviceInfo(0);
        ASSERT_TRUE(waitUntil([&] { return reports.count() == 1; }, kReplyMs));
        ASSERT_TRUE(reports.success(0));
    }
    // The table is written to every port and card of the device.
    RegisterSpace everyPort;
    everyPort.port = 0xFF;
    everyPort.card = 0xFFFF;
    const QByteArray stored = arrayOf(chain->readMemory(everyPort, kBackupTable, 28));
    EXPECT_EQ(stored.left(2).toHex(), "5b03");
    // Only the end of the first entry differs from what was loaded, 6901 in place of ff00; the
    // other two entries must come back unchanged.
    EXPECT_EQ(stored.mid(16).toHex(), "68006901" "62026303" "e404ff00");
}

TEST_F(InputPagesEndToEnd, TheHdrDialogMovesFromHighlightToAutomaticWithThePeakTheDeviceHolds)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    // Conversion "Highlight Preferred"; the automatic set holds a peak of 8000 nits, the
    // highlight set 3000; gamma 2.20 in both (hundredths, little-endian).
    QByteArray block(256, '\0');
    block[0] = 3;
    // Stores the low byte first: 8000 is 0x1F40 and becomes 40 1f, the order the checks at the end
    // look for. Two bytes hold values up to 65535.
    auto put16 = [&block](int at, int v) {
        block[at] = char(v & 0xFF);
        block[at + 1] = char(v >> 8);
    };
    // The two sets start at offsets 16 and 80 and share one layout: gamma at +1, the peak at +4
    // and a further value at +8.
    for (int set : {16, 80})
        put16(set + 1, 220);
    put16(16 + 4, 8000);
    put16(16 + 8, 150);
    put16(80 + 4, 3000);
    put16(80 + 8, 60);
    chain->writeMemory(RegisterSpace{}, kHdrBlock, bytesOf(block));

    DeviceControllerHDRset controller(client->get(), 2.4);
    {
        DevControlTest::Reports reports;
        controller.setDevDataList({device});
        controller.readDeviceInfo(0);
        ASSERT_TRUE(waitUntil([&] { return reports.count() == 1; }, kReplyMs));
        ASSERT_TRUE(reports.success(0));
    }
    ASSERT_EQ(int(data()->getHdrInfo().getDynamicRange()), 3);

    HDRsetting dialog(nullptr, "HDR", StateModel::DeviceBookModel::getInstance()->isSupportNewHDRsetting(device));
    StateModel::hdrInfo sent;
    int emissions = 0;
    QObject::connect(&dialog, &HDRsetting::signal_OnSendHDRValue, [&](StateModel::hdrInfo r) {
        sent = r;
        ++emissions;
    });
    // The 1000 given for the input differs from both peaks, so the 3000 on the slider can only
    // come from the highlight set.
    dialog.setInputMAXCLL(1000);
    dialog.setNewHdrData(data()->getHdrInfo());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.modeCombo()->currentText(), "Highlight Preferred");
    EXPECT_EQ(dialog.screenSlider()->getSpinBoxValue(), 3000);

    dialog.modeCombo()->setCurrentIndex(1); // "Automatic"
    EXPECT_EQ(dialog.screenSlider()->getSpinBoxValue(), 8000);
    EXPECT_EQ(dialog.screenSlider()->getColorSlider()->value(), 8000);
    WidgetTest::checkScreenshot(&dialog, "e2e_hdr_dialog",
                                QList<QWidget *>{dialog.modeCombo(), dialog.screenSlider(), dialog.envSlider(),
                                                 dialog.okButton()});
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    // The counter has run since before setNewHdrData, so 1 means that filling the dialog and
    // changing the mode sent nothing and only the OK button did.
    ASSERT_EQ(emissions, 1);
    EXPECT_EQ(sent.getAutoPara().screenValue, 8000);

    data()->setHdrInfo(sent);
    {
        DevControlTest::Reports reports;
        controller.setDevDataList({device});
        controller.writeDeviceInfo(0);
        ASSERT_TRUE(waitUntil([&] { return reports.count() == 1; }, kReplyMs));
        ASSERT_TRUE(reports.success(0));
    }
    const QByteArray stored = arrayOf(chain->readMemory(RegisterSpace{}, kHdrBlock, 32));
    // char may be signed, so the byte goes through quint8 before it is compared. The mode has gone
    // from 3 to 1, and the automatic set comes back as loaded: 401f is 8000 and 9600 is 150.
    EXPECT_EQ(int(quint8(stored.at(0))), 1);
    EXPECT_EQ(stored.mid(16 + 4, 2).toHex(), "401f");
    EXPECT_EQ(stored.mid(16 + 8, 2).toHex(), "9600");
}

TEST_F(InputPagesEndToEnd, The3dDialogShowsTheDevicesSettingsAndEachClickIsWrittenAsItsKind)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    // 3D on, top-bottom, right eye first, right-eye positions 1000 (left-right) and 600
    // (top-bottom); the emitter registers hold a 7000 us delay (units of 1/125 us).
    chain->writeMemory(RegisterSpace{}, 0x02000039, {0xA8});
    chain->writeMemory(RegisterSpace{}, 0x02000042, {0x08});
    chain->writeMemory(RegisterSpace{}, 0x02000041, {0x32});
    chain->writeMemory(RegisterSpace{}, 0x02000089, {0xE8, 0x03, 0x58, 0x02});
    RegisterSpace emitter;
    emitter.deviceType = 4;
    // 7000 us times 125 is 875000, or 0x0D59F8, stored low byte first. The emitter has a register
    // space of its own, so the same address under the default space would not reach it.
    chain->writeMemory(emitter, 0x02000002, {0xF8, 0x59, 0x0D});

    DeviceController3Dset controller(client->get(), 2.4);
    {
        DevControlTest::Reports reports;
        controller.setDevDataList({device});
        controller.readDeviceInfo(0);
        ASSERT_TRUE(waitUntil([&] { return reports.count() == 1; }, kReplyMs));
        ASSERT_TRUE(reports.success(0));
    }

    t3DSetting dialog(nullptr, "3D");
    QList<QPair<StateModel::t3DInfo, NOTIFY_TYPE>> sent;
    QObject::connect(&dialog, &t3DSetting::signal_OnSend3DValue,
                     [&sent](StateModel::t3DInfo r, NOTIFY_TYPE kind) { sent << qMakePair(r, kind); });
    dialog.setReadBackData(data()->get3DInfo());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.enableCheck()->isChecked());
    EXPECT_TRUE(dialog.topBottomButton()->isChecked());
    EXPECT_TRUE(dialog.rightEyeButton()->isChecked());
    EXPECT_EQ(dialog.positionSlider()->getSpinBoxValue(), 600);
    EXPECT_EQ(dialog.delaySlider()->getSpinBoxValue(), 7000);
    WidgetTest::checkScreenshot(&dialog, "e2e_t3d_dialog",
                                QList<QWidget *>{dialog.enableCheck(), dialog.topBottomButton(),
                                                 dialog.positionSlider(), dialog.delaySlider()});

    // Left-right: the position (kind 16) and then the format (kind 14), each written as sent.
    QTest::mouseClick(dialog.leftRightButton(), Qt::LeftButton);
    // One click must give two records, the position first. Had the dialog sent only the format,
    // the device would not be told which position goes with it.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].second, 16);
    EXPECT_EQ(sent[1].second, 14);
    // Each record goes into the model just before its own write, with its kind passed on as the
    // sub-command. Storing both first would leave only the second one for both writes. A new
    // Reports in each round starts the count at zero again.
    for (const auto &change : sent) {
        data()->set3DInfo(change.first);
        DevControlTest::Reports reports;
        controller.setDevDataList({device});
        controller.writeDeviceInfo(change.second);
        ASSERT_TRUE(waitUntil([&] { return reports.count() == 1; }, kReplyMs));
        ASSERT_TRUE(reports.success(0));
    }
    // The format byte has gone from 08 to 28. Both positions read as loaded, 1000 and 600, so
    // writing the left-right position left the top-bottom one alone.
    EXPECT_EQ(arrayOf(chain->readMemory(RegisterSpace{}, 0x02000042, 1)).toHex(), "28");
    EXPECT_EQ(arrayOf(chain->readMemory(RegisterSpace{}, 0x02000089, 4)).toHex(), "e8035802");
}

namespace {

constexpr std::uint16_t kW2170m = 0x620F;
constexpr quint32 kInputCount = 0x13010000;
constexpr quint32 kInputRecords = 0x13010001;
constexpr quint32 kInputNames = 0x13300000;
constexpr quint32 kOperationRecords = 0x13019001;
// Resolutions are read from kInputRecords, but a change is written to this other address, so the
// checks after an apply look here.
constexpr quint32 kResolutionWrite = 0x13014200;
constexpr quint32 kInputQuality = 0x13050000;

// Two HDMI inputs described with their size lists, HDCP, audio and image-quality switches.
QList<QPair<QString, QString>> hdmiInput()
{
    // The resolution test leans on these limits: 1921 is 240 steps of 8 plus 1 and so becomes
    // 1920, and 1920 x 1080 lies between 800 x 600 and 2048 x 1200.
    return {{"Number", "2"},
            {"Type", "0"},
            {"InputType", "1"},
            {"ResolutionRefresRate", "1920*1080@60/50|1280*720@60/50|1024*768@60"},
            {"DefaultPresetResolution", "1920*1080@60"},
            {"MaxBandwidth", "165000000"},
            {"IsSupportResolutionRefix", "1"},
            {"minWidthResolution", "800"},
            {"minHeightResolution", "600"},
            {"maxWidthResolution", "2048"},
            {"maxHeightResolution", "1200"},
            {"CustomRefresRate", "60|50|30|120"},
            {"widthStep", "8"},
            {"heightStep", "1"}};
}

// A W2170m on protocol 2.0 whose two HDMI inputs the input controllers read from the
// emulator: the desktop's models hold only what came back through the server.
class InputFramesEndToEnd : public ::testing::Test
{
protected:
    // The model, its protocol and description; the device's registers.
    virtual void describe()
    {
        capability = StateModelTest::Capability{"2.0", kW2170m, "W2170m", 2,
                                                {{"inputProperty",
                                                  {{"IsSupportInputRadio", "1"},
                                                   {"IsOnlySupportRGBColorRange", "0"},
                                                   {"IsSupportBrightRGB", "1"},
                                                   {"IsSupportContrastRGB", "1"}}},
                                                 {"HDMIInput", hdmiInput()}}};
        protocol = 0x0200;
    }
    virtual void fillDevice()
    {
        // HDMI1 at 1920 x 1080 60 Hz named "Stage", HDMI2 at 1280 x 720 60 Hz; HDCP off on
        // both, HDMI1 with its audio embedded (1).
        using namespace InputsTest;
        put(kInputCount, QByteArray(1, char(2)));
        // 16667 is the frame time of 60 Hz in microseconds, 1000000 / 60. The number of records
        // has to match the count stored just above.
        put(kInputRecords, resolutionRecord(0x10, 1, 1920, 1080, 16667, 0) + resolutionRecord(0x11, 1, 1280, 720, 16667, 1));
        put(kInputNames, nameRecord(0x10, 0, "Stage") + QByteArray(128, char(0xFF)));
        // Each record takes 16 bytes. The fourth byte is 01 while HDCP is off, and the fifth is
        // the audio choice, 1 for HDMI1 and 0 for HDMI2.
        put(kOperationRecords, QByteArray::fromHex("10000001010000000000000000000000"
                                                   "11010001000000000000000000000000"));
    }
    void SetUp() override
    {
        E2E_REQUIRE_ISOLATION();
        // This comes first because the steps below take the model, version and protocol from what
        // it sets. A derived fixture changes the device by overriding describe and fillDevice and
        // leaves this sequence alone.
        describe();
        StateModelTest::resetModels({capability});
        ASSERT_TRUE(bundle.isValid());
        devemu::DeviceConfig config;
        config.identity = identity(0);
        config.identity.modelId = std::uint16_t(capability.modelId);
        config.identity.protocolVersion = protocol;
        config.nakAbsentDevices = true;
        chain = std::make_unique<EmulatedDevice>(config);
        ASSERT_TRUE(chain->startPty(bundle.serialFolder().toStdString(), serialName(0)));
        key = deviceKey(config.identity);
        ASSERT_EQ(startServerAndClient(bundle, {key}, kDiscoveryMs, server, client), "");
        device = DevControlTest::makeDevice(key, 0, capability.modelId, version());
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(device));
        // The empty record gives the controllers a place to store what they read, so it is added
        // before any read. fillDevice then loads the registers, and readInputs brings them back
        // through the server.
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device,
                                                                                   StateModel::DeviceControlData());
        fillDevice();
        readInputs();
    }
    double version() const { return capability.version.toDouble(); }
    void TearDown() override
    {
        StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(device);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
        client.reset();
        if (chain)
            chain->stop();
        bundle.stopAll();
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
    }
    void put(quint32 address, const QByteArray &bytes) { chain->writeMemory(RegisterSpace{}, address, bytesOf(bytes)); }
    // What a write to every port and card of the device left there.
    QByteArray written(quint32 address, int length)
    {
        // put fills the default space, from which the controllers read; this one looks under the
        // address to which the resolution and operation records are written.
        RegisterSpace everyPort;
        everyPort.port = 0xFF;
        everyPort.card = 0xFFFF;
        return arrayOf(chain->readMemory(everyPort, address, std::size_t(length)));
    }
    void readInputs()
    {
        // The controller lives for this one read. A failed assertion ends only this function, but
        // gtest then skips the test body and goes on to TearDown. The last check keeps a
        // successful but empty read from showing up later as a page failure.
        DeviceControllerInputResolution2_0 controller(client->get(), version());
        DevControlTest::Reports reports;
        controller.setDevDataList({device});
        controller.readDeviceInfo(0);
        ASSERT_TRUE(waitUntil([&] { return reports.count() == 1; }, kReplyMs));
        ASSERT_TRUE(reports.success(0));
        ASSERT_FALSE(inputs().isEmpty());
    }
    // Writes what the settings page stored, as it does after a page's signal.
    template <typename Controller>
    void writeBack(int subCommand)
    {
        // Sends what the model holds at this moment, so the change must already be stored there.
        // The sub-command picks what is written: for DeviceControllerInputResolution2_0, 0 means a
        // resolution and 12 the operation records.
        Controller controller(client->get(), version());
        DevControlTest::Reports reports;
        controller.setDevDataList({device});
        controller.writeDeviceInfo(subCommand);
        ASSERT_TRUE(waitUntil([&] { return reports.count() == 1; }, kReplyMs));
        ASSERT_TRUE(reports.success(0));
    }
    StateModel::DeviceControlData *data() const
    {
        return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    }
    QList<StateModel::InputPropertyData> inputs() const
    {
        QList<StateModel::InputPropertyData> out;
        data()->getInputResolution(out);
        return out;
    }

    StateModelTest::Capability capability;
    std::uint16_t protocol = 0;
    serverbundle::ServerBundle bundle;
    std::unique_ptr<EmulatedDevice> chain;
    QString key;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    DeviceBaseInfo device;
};

} // namespace

TEST_F(InputFramesEndToEnd, TheResolutionPageShowsTheReadInputsAndItsApplyReachesTheDevice)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    // QSignalSpy keeps signal arguments as QVariants, so a custom type has to be registered before
    // a spy can record it.
    qRegisterMetaType<InputResourceStruct>();
    InputResolutionFrame page(nullptr);
    auto *model = new InputResolutionModel;
    // The model is attached before Init, and choosing the device in the model is what fills the
    // page: the names and sizes checked below are never passed to the page directly.
    page.setInputResolutionadModel(model);
    page.Init();
    model->setCurrentSelectedIndex(device);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    ASSERT_EQ(page.comboBox_Signal->count(), 2);
    EXPECT_EQ(page.comboBox_Signal->itemText(0), "Stage");
    EXPECT_EQ(page.comboBox_Signal->currentText(), "Stage");
    EXPECT_EQ(page.comboBox_Resolution->currentText(), "1920*1080");
    EXPECT_EQ(page.comboBox_PresetRate->currentText(), "60");
    page.comboBox_Signal->setCurrentIndex(1);
    EXPECT_EQ(page.comboBox_Resolution->currentText(), "1280*720");
    WidgetTest::checkScreenshot(&page, "e2e_input_resolution_page",
                                QList<QWidget *>{page.comboBox_Signal, page.comboBox_Resolution,
                                                 page.comboBox_PresetRate, page.radioButton_preset});

    // Self Defined on HDMI2: a width of 1921 shows as 1920 (step 8); the operator applies.
    page.radioButton_custom->click();
    page.spinBox_Width->setValue(1921);
    EXPECT_EQ(page.spinBox_Width->value(), 1920);
    page.spinBox_Height->setValue(1080);
    // The spies start after the input and the size were changed, so their counts cover the apply
    // alone.
    QSignalSpy sent(&page, &InputResolutionFrame::sendparam);
    QSignalSpy changed(model, &InputResolutionModel::signal_ValueChanged);
    page.on_pushButton_apply_clicked(true);
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    // The apply has put the new size into the model by itself, so this test stores nothing before
    // the write. The current source must be HDMI2, whose number is 1.
    const StateModel::InputPropertyData current = data()->getCurrenSourcePropety();
    EXPECT_EQ(current.getInputInfo().getInputSourceNo(), 1);
    EXPECT_EQ(current.getEDIDData().getActiveSize(), QSize(1920, 1080));

    writeBack<DeviceControllerInputResolution2_0>(0);
    const QByteArray record = written(kResolutionWrite, 9);
    // The sizes have the low byte first: 8007 is 0x0780, 1920, and 3804 is 0x0438, 1080. The next
    // two bytes hold the rate in hundredths of a hertz, 6000 for 60 Hz.
    EXPECT_EQ(record.left(6).toHex(), "110180073804");
    EXPECT_EQ(int(quint8(record.at(6))) | int(quint8(record.at(7))) << 8, 6000);
    EXPECT_EQ(int(record.at(8)), 0);
}

TEST_F(InputFramesEndToEnd, TheAdvancedPageShowsTheReadSwitchesAndItsHdcpAndAudioReachTheDevice)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    QList<StateModel::InputInfo> infos;
    for (const StateModel::InputPropertyData &p : inputs())
        infos << p.getInputInfo();
    InputAdvancedSetting page(nullptr, false, false, false);
    QList<StateModel::InputInfo> hdcp, audio;
    QObject::connect(&page, &InputAdvancedSetting::signal_OnInputHDCPChange,
                     [&hdcp](StateModel::InputInfo r) { hdcp << r; });
    QObject::connect(&page, &InputAdvancedSetting::signal_OnInputAudioChange,
                     [&audio](StateModel::InputInfo r) { audio << r; });
    page.setInputInfoList(infos);
    page.resize(520, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(page.signalCombo()->currentText(), "Stage");
    EXPECT_FALSE(page.hdcpCheck()->isChecked());
    EXPECT_TRUE(page.accompanyAudioButton()->isChecked());
    WidgetTest::checkScreenshot(&page, "e2e_input_advanced_page",
                                QList<QWidget *>{page.signalCombo(), page.hdcpCheck(), page.accompanyAudioButton()});

    // HDCP on (one switch for the device), then HDMI2 takes the audio input's sound.
    QTest::mouseClick(page.hdcpCheck(), Qt::LeftButton);
    ASSERT_EQ(hdcp.size(), 1);
    EXPECT_TRUE(hdcp[0].getHDCPSwitch());
    // The record read for HDMI2 still has HDCP off, so the checked box shows that the page applies
    // the switch to its whole list.
    page.signalCombo()->setCurrentIndex(1);
    EXPECT_TRUE(page.hdcpCheck()->isChecked());
    EXPECT_TRUE(page.nullAudioButton()->isHidden()) << "an HDMI input always has a sound";
    QTest::mouseClick(page.audioInButton(), Qt::LeftButton);
    ASSERT_EQ(audio.size(), 1);
    EXPECT_EQ(audio[0].getInputSourceNo(), 1);
    EXPECT_EQ(int(audio[0].getInputAudio()), 2);
    EXPECT_TRUE(hdcp.size() == 1) << "choosing an input sends nothing";

    // The settings page stores both on its inputs and writes the operation records.
    QList<StateModel::InputPropertyData> stored = inputs();
    for (StateModel::InputPropertyData &p : stored) {
        StateModel::InputInfo info = p.getInputInfo();
        // HDCP goes to both inputs, because the page has one switch and sent it for HDMI1 only,
        // while the audio goes just to the input it was sent for. The number alone is enough to
        // match here, as both inputs are HDMI.
        info.setHDCPSwitch(true);
        if (info.getInputSourceNo() == audio[0].getInputSourceNo())
            info.setInputAudio(audio[0].getInputAudio());
        p.setInputInfo(info);
    }
    data()->setInputResolution(stored);
    writeBack<DeviceControllerInputResolution2_0>(12);
    const QByteArray records = written(kOperationRecords, 32);
    // In both records the fourth byte has gone from 01 to 00, HDCP on. The fifth keeps 1 for HDMI1
    // and has become 2 for HDMI2.
    EXPECT_EQ(records.mid(0, 5).toHex(), "1000000001");
    EXPECT_EQ(records.mid(16, 5).toHex(), "1101000002");
}

TEST_F(InputFramesEndToEnd, TheImageQualityPageShowsTheReadRecordsAndAll70ReachesTheDevice)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    // HDMI1 at brightness 40 (40/41/42 per channel), HDMI2 at the defaults.
    put(kInputQuality, QByteArray::fromHex("10283204320000002829" "2a000000323232640000"
                                           "11323204320000003232" "32000000323232640000"));
    data()->setSourceAmount(2);
    {
        DeviceControllerImagequality controller(client->get(), 2.0);
        DevControlTest::Reports reports;
        controller.setDevDataList({device});
        controller.readDeviceInfo(0);
        ASSERT_TRUE(waitUntil([&] { return reports.count() == 1; }, kReplyMs));
        ASSERT_TRUE(reports.success(0));
    }
    const QList<StateModel::InputSourceImageQuality> list = data()->getInputColorList();
    ASSERT_EQ(list.size(), 2);
    QList<StateModel::ImageQualityAdjustment> records;
    for (const auto &entry : list) {
        StateModel::ImageQualityAdjustment q;
        entry.getImageQuality(q);
        records << q;
    }

    ImageQualityFrame page(nullptr, 10);
    QList<StateModel::ImageQualityAdjustment> sent;
    int outputs = 0;
    QObject::connect(&page, &ImageQualityFrame::signal_OnImageQualityChange,
                     [&sent](StateModel::ImageQualityAdjustment r, bool) { sent << r; });
    QObject::connect(&page, &ImageQualityFrame::signal_SendOnImageQualityChange,
                     [&outputs](StateModel::ImageQualityAdjustment) { ++outputs; });
    page.setSourceIsOnlineStatus({1, 1});
    page.setSignalList({"Stage", "HDMI-1"});
    page.setImageQualityList(records);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // The rectangle merely carries four numbers: the overall value and then the three channels.
    // They come from byte 1 of the record, 28, and bytes 8 to 10, 28 29 2a, which are 40 and 40,
    // 41, 42.
    EXPECT_EQ(page.brightEditor()->getCurRect(), QRect(40, 40, 41, 42));
    WidgetTest::checkScreenshot(&page, "e2e_input_image_quality_page",
                                QList<QWidget *>{page.sourceCombo(), page.brightEditor(), page.contrastEditor()});

    // "All" 70 on HDMI1: every channel 70, sent once on both signals (the overall row
    // reports it twice; the second report changes nothing).
    page.brightEditor()->xRow()->spinBox()->selectAll();
    QTest::keyClicks(page.brightEditor()->xRow()->spinBox(), "70");
    QTest::keyClick(page.brightEditor()->xRow()->spinBox(), Qt::Key_Return);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(outputs, 1);
    EXPECT_EQ(page.brightEditor()->getCurRect(), QRect(70, 70, 70, 70));

    // The sent quality goes into a copy of the entry that was read, so whatever else the entry
    // holds is kept. The entry is also flagged as changed before the controller is asked to write.
    StateModel::InputSourceImageQuality changed = list[0];
    changed.setImageQuality(sent.last());
    QList<StateModel::InputSourceImageQuality> stored = list;
    stored[0] = changed;
    data()->setInputColorList(stored);
    StateModel::DeviceControlDataModel::getInstance()->setInputColorChangedFlag(changed);
    writeBack<DeviceControllerImagequality>(0);
    const QByteArray record = arrayOf(chain->readMemory(RegisterSpace{}, kInputQuality, 20));
    // 0x46 is 70: the overall byte and the three brightness channels have changed, while the
    // contrast channels keep 0x32, which is 50.
    EXPECT_EQ(record.mid(0, 2).toHex(), "1046");
    EXPECT_EQ(record.mid(8, 3).toHex(), "464646");
    EXPECT_EQ(record.mid(14, 3).toHex(), "323232") << "contrast kept";
}

namespace {

constexpr std::uint16_t kZW38 = 0x6204;
constexpr quint32 kCombineBase = 0x13060000;
constexpr quint32 kCombineRegions = 0x13060010;

// The DVI mosaic of a ZW38 with the limits its capability gives the page.
QList<QPair<QString, QString>> mosaicInput()
{
    return {{"Number", "1"},
            {"Type", "0"},
            {"InputType", "14"},
            {"IsSupportResolutionRefix", "1"},
            {"ResolutionRefresRate", "1920*1080@60/50|3840*1080@60|1280*720@60"},
            {"DLResolutionRefresRate", "3840*1080@60|1920*1080@60"},
            {"MaxBandwidth", "600000000"},
            {"DLMaxBandwidth", "600000000"},
            {"DefaultPresetResolution", "3840*1080@60"},
            {"DLDefaultPresetResolution", "3840*1080@60"},
            {"minWidthResolution", "800"},
            {"minHeightResolution", "600"},
            {"maxWidthResolution", "8192"},
            {"maxHeightResolution", "4096"},
            {"DLminWidthResolution", "800"},
            {"DLminHeightResolution", "600"},
            {"DLmaxWidthResolution", "8192"},
            {"DLmaxHeightResolution", "4096"},
            {"CustomRefresRate", "60|50"},
            {"IsSupportDualDVI", "1"},
            {"IsConstantDVIMOSCIARange", "1"},
            {"DVIMOSCIACMinWidth", "64"},
            {"DVIMOSCIACMinHeight", "64"},
            {"DVIMOSCIACMaxWidth", "8192"},
            {"DVIMOSCIACMaxHeight", "8192"},
            {"DVIMOSICTotalLimit", "8192*1080"},
            {"DVIMOSCIACSLUnitMaxWidth", "4096"},
            {"DVIMOSCIACSLUnitMaxHeight", "2160"},
            {"DVIMOSCIACDLUnitMaxWidth", "4096"},
            {"DVIMOSCIACDLUnitMaxHeight", "2160"}};
}

// A ZW38 on protocol 2.4: four DVI inputs, their mosaic (1 x 2 of DVI1 and DVI2) and an
// HDMI input, all read from the emulator.
class ZW38EndToEnd : public InputFramesEndToEnd
{
protected:
    void describe() override
    {
        capability = StateModelTest::Capability{"2.4", kZW38, "ZW38", 2,
                                                {{"DVIMOSICInput", mosaicInput()}, {"HDMIInput", hdmiInput()}}};
        protocol = 0x0204;
    }
    void fillDevice() override
    {
        using namespace InputsTest;
        // Six records have to follow: four DVI inputs, the mosaic and HDMI1. Resolution records
        // and names are built in the same order, and both carry the input's position, 0 to 5.
        put(kInputCount, QByteArray(1, char(6)));
        QByteArray records, names;
        for (int i = 0; i < 4; ++i) {
            records += resolutionRecord(i, 1, 1920, 1080, 16667, i);
            names += nameRecord(i, i, "DVI" + QByteArray::number(i + 1));
        }
        records += resolutionRecord(0xE0, 1, 3840, 1080, 16667, 4) + resolutionRecord(0x10, 0, 1920, 1080, 16667, 5);
        names += nameRecord(0xE0, 4, "DVI MOSAIC") + nameRecord(0x10, 5, "HDMI1");
        put(kInputRecords, records);
        put(kInputNames, names);
        put(kCombineBase, QByteArray::fromHex("0201010201010000"));
        // Each region takes 16 bytes, with x, y, width and height from the third byte on, low byte
        // first. The second region has x 8007, 1920, so it starts where the first one, 1920 wide,
        // ends.
        put(kCombineRegions, QByteArray::fromHex("00000000000080073804000000000000"
                                                 "01018007000080073804000000000000"));
        // readInputs fetches the inputs but not their combination, so that is read here by its own
        // controller. SetUp calls this function before readInputs.
        DeviceControllerInputSourceCombine controller(client->get(), version());
        DevControlTest::Reports reports;
        controller.setDevDataList({device});
        controller.readDeviceInfo(0);
        ASSERT_TRUE(waitUntil([&] { return reports.count() == 1; }, kReplyMs));
        ASSERT_TRUE(reports.success(0));
    }
};

// Writes each unit as position, size, name, input type and number, so a whole layout is compared
// at once. For example, 1920,0 1920x1080 DVI2:0/1 is the input of type 0 and number 1 in the right
// half of a mosaic 3840 wide.
QStringList unitsOf(const InputSetZW38 &page)
{
    QStringList out;
    for (const StateModel::OutputInfo &u : page.outputList())
        out << QStringLiteral("%1,%2 %3x%4 %5:%6/%7")
                   .arg(u.startX())
                   .arg(u.startY())
                   .arg(u.width())
                   .arg(u.height())
                   .arg(u.getInputInfo().getName())
                   .arg(u.getInputInfo().inputType())
                   .arg(u.getInputInfo().getInputSourceNo());
    return out;
}

} // namespace

TEST_F(ZW38EndToEnd, TheDviPageShowsTheReadMosaicAndItsDualLinkReachesTheDevice)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    ASSERT_EQ(inputs().size(), 6);
    ASSERT_EQ(data()->getInputSourceCombine().listInputSourceRegion().size(), 2);
    InputSetZW38 page(nullptr);
    // No data is passed in: the page takes the inputs and the combination from the models, which
    // is why both are asserted first.
    page.setInputResoulutionData();
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(page.comboBox_Signal->currentText(), "DVI MOSAIC");
    EXPECT_EQ(page.spliceModel(), 1);
    EXPECT_EQ(unitsOf(page), (QStringList{"0,0 1920x1080 DVI1:0/0", "1920,0 1920x1080 DVI2:0/1"}));

    // Dual link: DVI1 and DVI3 as dual-link inputs, one above the other; only 1 x 2 and 2 x 1 left.
    QTest::mouseClick(page.radiobutton_double, Qt::LeftButton);
    ASSERT_TRUE(page.radiobutton_double->isChecked());
    // The switch lays the mosaic out anew. The partner of DVI1 is now DVI3, number 2, placed below
    // it at y 1080, and both units have type 5 where they had 0.
    EXPECT_EQ(unitsOf(page), (QStringList{"0,0 1920x1080 DVI1:5/0", "0,1080 1920x1080 DVI3:5/2"}));
    for (QWidget *b : {page.button_Splice1x3, page.button_Splice3x1, page.button_Splice1x4, page.button_Splice4x1,
                       page.button_Splice2x2})
        EXPECT_TRUE(b->isHidden());
    EXPECT_FALSE(page.button_Splice2x1->isHidden());
    WidgetTest::checkScreenshot(&page, "e2e_zw38_dual_link_page",
                                QList<QWidget *>{page.comboBox_Signal, page.radiobutton_double, page.m_canvas,
                                                 page.button_Splice1x2, page.button_Splice2x1});

    // Created after the click on dual link, so the counts of 1 cover the apply alone. Both writes
    // below take their data from the model, and the test stores nothing in between.
    QSignalSpy combine(&page, &InputSetZW38::signal_set_input_combine);
    QSignalSpy resolution(&page, &InputSetZW38::signal_ResolutionChanged);
    page.on_pushButton_apply_clicked(true);
    ASSERT_EQ(combine.count(), 1);
    ASSERT_EQ(resolution.count(), 1);

    // The mosaic input in dual link, then its combination, as the settings page writes them.
    writeBack<DeviceControllerInputResolution2_0>(0);
    const QByteArray input = written(kResolutionWrite, 9);
    EXPECT_EQ(input.left(2).toHex(), "e004") << "the DVI mosaic";
    EXPECT_EQ(page.comboBox_Resolution->currentText(), "3840*1080");
    EXPECT_EQ(input.mid(2, 6).toHex(), "000f38047017") << "3840 x 1080 at 60 Hz";
    EXPECT_EQ(int(input.at(8)), 1) << "dual link";
    writeBack<DeviceControllerInputSourceCombine>(0);
    const QByteArray base = arrayOf(chain->readMemory(RegisterSpace{}, kCombineBase, 4));
    const QByteArray regions = arrayOf(chain->readMemory(RegisterSpace{}, kCombineRegions, 32));
    // The third and fourth bytes have changed from 01 02 to 02 01: one row of two units is now two
    // rows of one. In the second region x is now 0 and y is 3804, 1080, where x was 1920 before.
    EXPECT_EQ(base.toHex(), "02010201");
    EXPECT_EQ(regions.mid(0, 10).toHex(), "50000000000080073804");
    EXPECT_EQ(regions.mid(16, 10).toHex(), "52020000380480073804");
}
