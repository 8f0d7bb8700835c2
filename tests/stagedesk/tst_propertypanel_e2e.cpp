// The property panel through the real relay client and server to an emulated device: a
// width typed into the panel reaches the device's window table, a brightness moved on the
// slider its image quality, a shape its window records and a crosshair X its line block;
// on a virtual device the canvas changes and nothing is sent.
#include "operatorwaits.h"
#include "backend.h"
#include "devcontroltestsupport.h"
#include "heldwindow.h"
#include "statemodelfixture.h"

#include <advancewidget.h>
#include <graphicsscene.h>
#include <imagequalitywidget.h>
#include <layoutpropertywidget.h>
#include <propertyframe.h>
#include <sendwritemsgtocontroller.h>
#include <windowitem.h>
#include <windowitemmanager.h>
#include <windowmodel.h>

#include <comboboxex.h>
#include <gatherwidget.h>
#include <interceptwidget.h>
#include <sliderex.h>
#include <sliderwithspinwidget.h>
#include <spinboxex.h>

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicecontrolproxy.h>
#include <devicescenesdata.h>
#include <dispatch/maincontroller.h>
#include <orincommontransform.h>
#include <scenesdatamodel.h>

#include <QApplication>
#include <QComboBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTranslator>

#include "modalanswer.h"

#include <gtest/gtest.h>

using namespace e2e;
using devemu::EmulatedDevice;
using devemu::RegisterSpace;
using StateModel::DeviceBaseInfo;

namespace {

// Upper limits, not delays: a wait ends as soon as its condition holds, so only a failing run
// takes this long.
constexpr int kDiscoveryMs = 30000;
constexpr int kReplyMs = 60000;
constexpr quint32 kWindowTable = 0x13020000;
// The record of window n starts at this address plus 20 x n, so window 2 is at 0x13050429.
constexpr quint32 kWindowQuality = 0x13050401; // 20 bytes per window
// Window n starts 128 x n bytes further on, so window 2 is at 0x13022100.
constexpr quint32 kWindowExTable = 0x13022000; // 128 bytes per window
constexpr quint32 kCrosshairLine = 0x13042F00; // 16 bytes

// Drags the slider's handle to the given share of its groove and lets go, as a hand does.
void dragSlider(QSlider *slider, double share)
{
    // The option is filled by hand because QSlider's own initStyleOption is protected. The style
    // needs range, position and orientation to tell where the handle is drawn.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    // The press must land on the handle. On the groove it would be a page step or a jump,
    // depending on the style, and no drag would start.
    const QPoint from = handle.center();
    // The share is taken of the whole widget width and y stays the same, so this serves horizontal
    // sliders. A share of 0.9 on a slider 200 wide ends at x = 180.
    const QPoint to(int(slider->width() * share), from.y());
    QMouseEvent press(QEvent::MouseButtonPress, from, slider->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(slider, &press);
    // A move has no button that caused it, so the first button is NoButton, while the held left
    // button stays in the second set. The release below is the other way round.
    QMouseEvent move(QEvent::MouseMove, to, slider->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slider, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, slider->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(slider, &release);
}

// Replaces the box's text by keystrokes and settles it with Return, so the value takes the path of
// an operator's input and not that of setValue. The old text is selected first; otherwise the
// digits would be added to it.
void typeInto(SpinBoxEx *box, int value)
{
    QLineEdit *edit = box->findChild<QLineEdit *>();
    box->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::number(value));
    QTest::keyClick(edit, Qt::Key_Return);
}

// Runs an emulated device on a pseudo terminal with the server and client in front of it, and
// fills the models with a matching device. Tests edit through the panel, wait on `reports` for the
// result and then read the emulator's memory. SetUp adds no window, so each test makes its own.
class PropertyPanelEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StageDeskTest::OperatorWaits::install();
        E2E_REQUIRE_ISOLATION();
        ASSERT_TRUE(bundle.isValid());
        devemu::DeviceConfig config;
        config.identity = identity(0);
        config.profile = devemu::DeviceProfile::V2_0; // a WF7L at protocol 2.0
        config.cascadeCount = 1;
        config.nakAbsentDevices = true;
        chain = std::make_unique<EmulatedDevice>(config);
        // The serial port must exist before the server starts, because the server finds the device
        // by searching for it.
        ASSERT_TRUE(chain->startPty(bundle.serialFolder().toStdString(), serialName(0)));
        key = deviceKey(chain->config().identity);
        // An empty string means success; otherwise the text says what failed and is shown by the
        // assertion.
        ASSERT_EQ(startServerAndClient(bundle, {key}, kDiscoveryMs, server, client), "");

        DevControl::setServerProxy(client->get());
        SYSTEM_CONTROL::MainController::getInstance();
        const int model = chain->config().identity.modelId;
        // The capabilities are entered under the emulated device's own model number and version
        // 2.0, the same pair the device object below carries. The limits leave room for what the
        // tests use: sizes from 540 to 3840 lie within 64 to 8192, and X = 10 lies within -4000 to
        // 4000.
        StateModelTest::resetModels({StateModelTest::Capability{
            QStringLiteral("2.0"), model, QStringLiteral("WF7L"), 2,
            {{QStringLiteral("windowProperty"),
              {{"WindowCount", "8"}, {"WindowMinWidth", "64"}, {"WindowMinHeight", "64"},
               {"WindowMaxWidth", "8192"}, {"WindowMaxHeight", "8192"}, {"WindowLeftX", "-4000"},
               {"WindowRightX", "4000"}, {"WindowUpY", "-4000"}, {"WindowDownY", "4000"},
               {"AnyPositionWindow", "true"}, {"IsImageQuality", "true"}, {"IsAdvance", "true"},
               {"SpecialShaped", "true"}, {"IsBorder", "true"}, {"imgCut", "true"}}}}}});
        // Without an adapter for this version and model no edit could be turned into device
        // writes, so the test stops here and not in a long wait.
        ASSERT_NE(SYSTEM_CONTROL::MainController::getInstance()->adapter(SYSTEM_CONTROL::ST_ControlVersion(2.0, model)),
                  nullptr);
        // Built with the key of the emulated device, so that what the program sends for this
        // device reaches the emulator.
        device = DevControlTest::makeDevice(key, 0, model, 2.0);
        device.setIsOnlineState(true);
        StateModel::DeviceBookModel::getInstance()->addDevice(device);
        StateModel::DeviceDataInfo group;
        group.addDevice(device);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        StateModel::DeviceControlData data;
        data.setDeviceSplitMode(CommonType::DEVICEMODEL_NORMAL);
        // One input with a 1920 x 1080 signal. It is stored in the device's data and made the
        // current signal, so a window added to the canvas has a source to show.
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
        input.setEDIDData(edid);
        data.setInputResolution({input});
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, data);
        StateModel::DeviceControlDataModel::getInstance()->setCurSelSiganl(info);
        StateModel::DeviceControlDataModel::getInstance()->setEmSigEffectiveType(
            CommonType::em_SYSMDL_COMBINE_EFFECTIVE_TYPE(0));
        // The scenes are set up after the device and its control data are in the models.
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(device, 1);
    }
    void TearDown() override
    {
        // The splitter holds the view and the panel, which work on the scene, so it goes first.
        // The device leaves the models only after both are gone.
        splitter.reset();
        scene.reset();
        StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(device);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
        // The client ends before the device and the server it talks through.
        client.reset();
        // TearDown also runs after a SetUp that stopped early, when there may be no device yet.
        if (chain)
            chain->stop();
        bundle.stopAll();
        // Looked up after the processes have stopped, so a report written on exit is counted too.
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
        StateModelTest::resetModels();
    }
    // The device's window table: count, then 48-byte records from byte 16.
    QByteArray table() const { return arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 2 * 48)); }
    // The 48 bytes the device should hold for a window, encoded from the program's stored scene
    // data. Comparing them with the device's memory shows that both sides agree, whatever the
    // window's settings are. The scene is a parameter because some tests use a canvas of their own
    // and not the member.
    QByteArray recordOf(GraphicsScene &scene, int number)
    {
        StateModel::StitchingWindow stored;
        scene.getWindowItemManger()
            ->getCurDeviceSceneData(device, scene.getWindowItemManger()->getPresetIndex(), scene.getCurMode())
            ->getWindowDataInfo(stored, number);
        QByteArray bytes;
        OrinCommonTransform::windowInfoToByteData(stored, &bytes, 0);
        return bytes.left(48);
    }

    // The canvas with one window over the device's area and the panel beside it, as the
    // centre splitter holds them; the window is selected once its record reached the device.
    WindowItem *openDesk()
    {
        // Mode and data are set before the view and the panel are built on the scene. A failure
        // returns null, so callers must check the result before using it.
        scene = std::make_unique<GraphicsScene>();
        scene->setCurMode(1);
        scene->initData();
        splitter = std::make_unique<QSplitter>();
        auto *view = new QGraphicsView(scene.get(), splitter.get());
        panel = new PropertyFrame(splitter.get());
        splitter->addWidget(view);
        splitter->addWidget(panel);
        panel->initControls();
        splitter->resize(1200, 800);
        splitter->show();
        // Called by hand, since there is no device tree in this test to tell the panel that a
        // device is active.
        panel->slot_deviceTreeActiveStatusChanged();
        panel->signalUIPropertyUpdate();
        HeldWindow window = scene->addWindowItem(QPointF(0, 0), QRectF(0, 0, 3840, 2160));
        // Adding the window is itself a write with a result. Waiting for it here means that a
        // count of reports taken after openDesk belongs to the test's own edits.
        if (!window || !waitUntil([&] { return reports.count() >= 1; }, kReplyMs))
            return nullptr;
        panel->selectItemChanged({window});
        return window;
    }
    // Waits for the next result after `before` and tells whether it succeeded.
    bool nextReportSucceeds(int before)
    {
        // Reports are numbered from 0, so with `before` = 1 this waits for a second report and
        // looks at number 1. If none comes, the && stops before asking for a report that is not
        // there.
        return waitUntil([&] { return reports.count() > before; }, kReplyMs) && reports.success(before);
    }
    // The device's number of the one window on the canvas.
    int windowNumber()
    {
        QList<StateModel::StitchingWindow> windows;
        scene->getWindowItemManger()
            ->getCurDeviceSceneData(device, scene->getWindowItemManger()->getPresetIndex(), scene->getCurMode())
            ->getWindowsList(windows);
        // -1 unless there is exactly one window, so a missing or doubled window cannot pass for a
        // valid number.
        return windows.size() == 1 ? windows.first().getWindowNum() : -1;
    }
    // Reads the emulator's memory directly and not through the client, so a test sees what really
    // arrived and adds no request of its own.
    QByteArray memory(quint32 address, int length) const
    {
        return arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, address, std::size_t(length)));
    }

    // Members are destroyed in reverse order, so the splitter goes before the scene even without
    // TearDown.
    std::unique_ptr<GraphicsScene> scene;
    std::unique_ptr<QSplitter> splitter;
    // Owned by the splitter as its child, and therefore not valid after the splitter is reset.
    PropertyFrame *panel = nullptr;
    serverbundle::ServerBundle bundle;
    std::unique_ptr<EmulatedDevice> chain;
    QString key;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    DeviceBaseInfo device;
    // Collects the results of writes in order of arrival. Tests use its count as a mark before an
    // edit.
    DevControlTest::Reports reports;
};

} // namespace

TEST_F(PropertyPanelEndToEnd, AWidthTypedIntoThePanelReachesTheDevicesWindowTable)
{
    GraphicsScene scene;
    scene.setCurMode(1);
    scene.initData();
    // Declared after the scene, so the view and the panel are destroyed before the scene they work
    // on.
    QSplitter splitter;
    auto *view = new QGraphicsView(&scene, &splitter);
    auto *panel = new PropertyFrame(&splitter);
    splitter.addWidget(view);
    splitter.addWidget(panel);
    panel->initControls();
    splitter.resize(1200, 800);
    splitter.show();
    panel->slot_deviceTreeActiveStatusChanged();
    panel->signalUIPropertyUpdate();

    HeldWindow window = scene.addWindowItem(QPointF(0, 0), QRectF(0, 0, 3840, 2160));
    ASSERT_NE(window, nullptr);
    // The first report is for adding the window. It must be in before the edit, or the wait for
    // the second one could not tell the two apart.
    ASSERT_TRUE(waitUntil([&] { return reports.count() >= 1; }, kReplyMs));
    panel->selectItemChanged({window});
    EXPECT_EQ(panel->layoutPage()->aspectRatioCombo()->currentText().toStdString(), "16:9") << "3840 x 2160";
    typeInto(panel->layoutPage()->windowRectEditor()->widthBox(), 800);
    // The canvas has the new width at once, before the device has answered.
    EXPECT_DOUBLE_EQ(window->getwidth(), 800.0);
    ASSERT_TRUE(waitUntil([&] { return reports.count() >= 2; }, kReplyMs));
    EXPECT_TRUE(reports.success(1));
    // The table starts with 16 bytes of head, so bytes 16 to 63 are the first window's record.
    EXPECT_EQ(table().mid(16, 48), recordOf(scene, 0));
    StateModel::StitchingWindow stored;
    scene.getWindowItemManger()
        ->getCurDeviceSceneData(device, scene.getWindowItemManger()->getPresetIndex(), scene.getCurMode())
        ->getWindowDataInfo(stored, 0);
    EXPECT_EQ(stored.getSize().width(), 800);
}

// A window sized to a ratio no entry of the list holds keeps that ratio shown through a
// change of language, there and back, and nothing is written for it.
TEST_F(PropertyPanelEndToEnd, ARatioNoEntryHoldsStaysShownThroughALanguageChange)
{
    WindowItem *window = openDesk();
    ASSERT_NE(window, nullptr);
    GatherWidget *editor = panel->layoutPage()->windowRectEditor();
    QComboBox *ratio = panel->layoutPage()->aspectRatioCombo();
    ASSERT_EQ(ratio->currentText().toStdString(), "16:9");
    const int sent = reports.count();
    // Width and height are two edits with one report each, so the second is awaited at sent + 1.
    typeInto(editor->widthBox(), 700);
    ASSERT_TRUE(nextReportSucceeds(sent));
    typeInto(editor->heightBox(), 540);
    ASSERT_TRUE(nextReportSucceeds(sent + 1));
    ASSERT_EQ(QSizeF(window->getwidth(), window->getheight()), QSizeF(700, 540));
    // 700 and 540 share the factor 20, which leaves 35:27.
    ASSERT_EQ(ratio->currentText().toStdString(), "35:27") << "700 x 540";
    const QByteArray held = table();
    const int written = reports.count();
    for (const char *language : {"zh_CN", "en"}) {
        SCOPED_TRACE(language);
        // Lives for one pass of the loop, which removes it again, so each pass makes two changes:
        // to the language and back.
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral("stagedesk_") + QLatin1String(language),
                                   QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
        QCoreApplication::installTranslator(&catalogue);
        // Widgets hear of a new language through events, so these must be delivered before the
        // ratio is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(ratio->currentText().toStdString(), "35:27");
        EXPECT_EQ(QSizeF(window->getwidth(), window->getheight()), QSizeF(700, 540));
        QCoreApplication::removeTranslator(&catalogue);
        QCoreApplication::processEvents();
        EXPECT_EQ(ratio->currentText().toStdString(), "35:27");
    }
    EXPECT_EQ(table(), held);
    // A move closes the count: a write made for the change of language would have been
    // answered before it.
    typeInto(editor->xBox(), 10);
    // All the conditions must hold together: the device has the record's first 8 bytes, the canvas
    // shows the move, no write is still awaited and a report has come in. Otherwise the count
    // below could be read too early.
    ASSERT_TRUE(waitUntil([&] {
        return recordOf(*scene, 0).left(8) == table().mid(16, 8) && window->pos().x() == 10
               && !scene->getWindowItemManger()->isWindowWriteAwaited() && reports.count() > written;
    }, kReplyMs)) << "the move is written";
    EXPECT_EQ(reports.count(), written + 1) << "nothing written but the move";
    EXPECT_EQ(ratio->currentText().toStdString(), "35:27");
}

TEST_F(PropertyPanelEndToEnd, OnAVirtualDeviceAPanelEditChangesTheCanvasAndSendsNothing)
{
    // The flag is set on the test's own device object, so the device is added and selected again
    // with it. The emulator and server keep running, so a write sent by mistake would be seen.
    device.setIsVirtualDevice(true);
    StateModel::DeviceBookModel::getInstance()->addDevice(device);
    StateModel::DeviceDataInfo group;
    group.addDevice(device);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    GraphicsScene scene;
    scene.setCurMode(1);
    QSplitter splitter;
    auto *panel = new PropertyFrame(&splitter);
    splitter.addWidget(panel);
    panel->initControls();
    splitter.show();
    panel->slot_deviceTreeActiveStatusChanged();
    WindowItem *window = scene.addWindowItem(QPointF(0, 0), QRectF(0, 0, 3840, 2160));
    ASSERT_NE(window, nullptr);
    // What the server itself sends (its search: the sort register and each identity at 0;
    // its check of a quiet device) is not the program's.
    auto programRequests = [&] {
        // Counts the requests the emulator has received, leaving out the two addresses the server
        // uses by itself. Without that, a search or check during the test would look like a write
        // by the program.
        size_t n = 0;
        for (const auto &request : chain->requests())
            n += request.head.address != 0 && request.head.address != 0x01000000 ? 1 : 0;
        return n;
    };
    // Taken after the window was added, so the comparison covers the panel's edit.
    const size_t before = programRequests();
    panel->selectItemChanged({window});
    typeInto(panel->layoutPage()->windowRectEditor()->widthBox(), 700);
    EXPECT_DOUBLE_EQ(window->getwidth(), 700.0);
    StateModel::StitchingWindow stored;
    scene.getWindowItemManger()
        ->getCurDeviceSceneData(device, scene.getWindowItemManger()->getPresetIndex(), scene.getCurMode())
        ->getWindowDataInfo(stored, 0);
    EXPECT_EQ(stored.getSize().width(), 700) << "the scene data change";
    // Gives a queued send the chance to go out before the requests are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(programRequests(), before);
    // Counted from the start of the test, so this covers adding the window as well as the edit.
    EXPECT_EQ(reports.count(), 0);
}

TEST_F(PropertyPanelEndToEnd, BrightnessMovedOnTheSliderReachesThatWindowsImageQuality)
{
    WindowItem *window = openDesk();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(panel->tabButtons().at(1), Qt::LeftButton);
    SliderWithSpinWidget *row = panel->imageQualityPage()->lightEditor()->xRow();
    // Kept to prove that the drag really raised the value; without that, a drag that missed the
    // handle could go unnoticed.
    const int before = row->getSpinBoxValue();
    const int sent = reports.count();
    // Events are sent and not posted, so the canvas already has the new value when this returns.
    dragSlider(row->getColorSlider(), 0.9);
    // The expected value is read from the window and not fixed, because the number reached at 0.9
    // of the width depends on the slider's size and style.
    const int bright = window->windowModel()->getImageQuality().getBright();
    ASSERT_GT(bright, before) << "the slider moved up";
    EXPECT_EQ(row->getSpinBoxValue(), bright);
    ASSERT_TRUE(nextReportSucceeds(sent));
    const int number = windowNumber();
    const QByteArray record = memory(kWindowQuality + 20 * quint32(number), 20);
    // The bytes are cast to unsigned, since a plain char above 127 can compare as a negative
    // number.
    EXPECT_EQ(quint8(record[0]), number);
    EXPECT_EQ(quint8(record[1]), bright) << "overall brightness";
    EXPECT_EQ(quint8(record[8]), bright) << "red follows";
    EXPECT_EQ(quint8(record[9]), bright) << "green follows";
    EXPECT_EQ(quint8(record[10]), bright) << "blue follows";
}

// One typed value is one write, however the operator settles it: Return, then leaving
// the box (Tab), or leaving it without Return.
TEST_F(PropertyPanelEndToEnd, ABrightnessTypedIntoTheImageQualityTabIsWrittenOnce)
{
    WindowItem *window = openDesk();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(panel->tabButtons().at(1), Qt::LeftButton);
    SpinBoxEx *box = panel->imageQualityPage()->lightEditor()->xRow()->spinBox();
    QLineEdit *edit = box->findChild<QLineEdit *>();
    // Leaving a box by Tab is a focus change, and Qt gives keyboard focus only within the active
    // window.
    QApplication::setActiveWindow(splitter.get());
    const int number = windowNumber();
    ASSERT_GE(number, 0);
    const quint32 address = kWindowQuality + 20 * quint32(number);
    // The writes of that window's record that carry the given brightness.
    const size_t first = chain->requests().size();
    auto writesOf = [&](int bright) {
        int n = 0;
        const auto requests = chain->requests();
        // The size is checked first because byte 1, the brightness, is read from the data; a
        // request with less data is passed over.
        for (size_t i = first; i < requests.size(); ++i)
            n += requests[i].head.address == address && requests[i].registerData.size() > 1
                 && requests[i].registerData[1] == std::uint8_t(bright);
        return n;
    };
    // Waits on the device's memory and not on a report, because the number of reports is what may
    // be wrong here.
    auto lands = [&](int bright) {
        return waitUntil([&] { return quint8(memory(address, 20)[1]) == bright; }, kReplyMs);
    };
    const int start = box->value();
    // The first value must differ from the one in the box, or typing it would change nothing. From
    // 70 the test types 60 and 40, from any other value 70 and 50.
    const int a = start == 70 ? 60 : 70, b = a - 20;
    typeInto(box, a);
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_TRUE(lands(a)) << "Return and Tab";
    // Tab moved the focus away, so the box is entered again before typing.
    box->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::number(b));
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_TRUE(lands(b)) << "Tab alone";
    // The next value closes the record: any second write of b went before it.
    typeInto(box, a);
    ASSERT_TRUE(lands(a));
    // The value a was typed twice, at the start and at the end, so two writes are right. If Return
    // and Tab each wrote, there would be more.
    EXPECT_EQ(writesOf(a), 2) << "once per typing";
    EXPECT_EQ(writesOf(b), 1);
    EXPECT_EQ(window->windowModel()->getImageQuality().getBright(), a);
}

TEST_F(PropertyPanelEndToEnd, AHeartShapeAnsweredYesReachesTheWindowsRecord)
{
    WindowItem *window = openDesk();
    ASSERT_NE(window, nullptr);
    // The border is switched on first, so that the checks below can show that choosing a shape
    // turns it off.
    window->setBorderSwitch(true);
    // Selecting the window again lets the panel take up the border set behind its back.
    panel->selectItemChanged({window});
    QTest::mouseClick(panel->tabButtons().at(2), Qt::LeftButton);
    const int sent = reports.count();
    {
        // Set up before the choice is made: the question is modal and opens inside
        // setCurrentIndex, which does not return until it is answered.
        LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click(QStringLiteral("Yes")));
        panel->advancePage()->shapeCombo()->setCurrentIndex(1); // heart
        EXPECT_TRUE(answer.allAnswered());
    }
    // The canvas shows the shape as soon as the question is answered; the device follows with the
    // report awaited below.
    EXPECT_TRUE(window->getIsPolyonEnable());
    EXPECT_FALSE(window->getBorderSwitch());
    ASSERT_TRUE(nextReportSucceeds(sent));
    StateModel::StitchingWindow stored;
    scene->getWindowItemManger()
        ->getCurDeviceSceneData(device, scene->getWindowItemManger()->getPresetIndex(), scene->getCurMode())
        ->getWindowDataInfo(stored, windowNumber());
    // The buffer has its full 128 bytes before the converter fills it, so the whole record can be
    // compared, including bytes the converter leaves alone.
    QByteArray expected(128, '\0');
    OrinCommonTransform::windowExInfoToByteData(stored, expected);
    const QByteArray record = memory(kWindowExTable + 128 * quint32(stored.getWindowNum()), 128);
    // The single bytes are checked before the whole record, so that a failure names the field and
    // does not just show 128 differing bytes.
    EXPECT_EQ(quint8(record[4]), 0xA8) << "shape on";
    EXPECT_EQ(quint8(record[5]), stored.getShapedWindowID());
    EXPECT_EQ(quint8(record[80]), quint8(expected[80])) << "the border is off on the device too";
    EXPECT_EQ(record, expected);
}

TEST_F(PropertyPanelEndToEnd, MovingTheCrosshairXChangesOnlyXOnTheDevice)
{
    // The device and the program agree on a crosshair: on, code 3 x 16 + 1, sub card 1,
    // red, (10, 20).
    const QByteArray line = QByteArray::fromHex("a8000031" "01ff0000" "0a000000" "14000000");
    // Written straight into the emulator's memory, so the starting state causes no report.
    chain->writeMemory(RegisterSpace{0, 0, 0, 0}, kCrosshairLine, bytesOf(line));
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    ASSERT_NE(control, nullptr);
    StateModel::MVRDataInfo mvr = control->getMvrDataInfo();
    mvr.setLineXValue(10);
    mvr.setLineYValue(20);
    mvr.setLineColor(QColor(255, 0, 0));
    mvr.setLineEnable(true);
    // 3 x 16 + 1 is 49, or 0x31, the fourth byte of the line above. Each value set here matches
    // that block, so the only difference a later write can bring is the edit.
    mvr.setMvrInterfaceCode(3 * 16 + 1);
    mvr.setSubCardNumber(1);
    // The crosshair is stored before openDesk, so the panel is filled from it when the window is
    // selected.
    control->setMvrDataInfo(mvr);
    WindowItem *window = openDesk();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(panel->tabButtons().at(2), Qt::LeftButton);
    const int sent = reports.count();
    panel->advancePage()->cutXSpin()->setValue(120);
    ASSERT_TRUE(nextReportSucceeds(sent));
    QByteArray expected = line;
    // X is a little-endian number at bytes 8 to 11. 120 fits in one byte, so going from 10 to 120
    // changes byte 8 alone. Y at byte 12 and the colour must come back as they were, although the
    // edit named only X.
    expected[8] = char(120);
    EXPECT_EQ(memory(kCrosshairLine, 16).toHex(), expected.toHex()) << "only X changed";
}
