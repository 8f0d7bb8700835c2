// Layer editing through the real relay client and server to an emulated device, on a
// real X server: a source dragged onto the canvas opens a window whose record lands in
// the device's window table; a move, its undo and its redo each write the table again.
#include "operatorwaits.h"
#include "backend.h"
#include "devcontroltestsupport.h"
#include "heldwindow.h"
#include "statemodelfixture.h"
#include "dragdrop.h"

#include <graphicsscene.h>
#include <sendwritemsgtocontroller.h>
#include <windowitem.h>
#include <windowitemmanager.h>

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
#include <QDrag>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace e2e;
using devemu::EmulatedDevice;
using devemu::RegisterSpace;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int kDiscoveryMs = 30000;
constexpr int kReplyMs = 60000;
// table() reads from this address. The count is in the first byte and the records start 16 bytes
// in, so record 0 lies at 0x13020010 and record 1, 48 bytes on, at 0x13020040.
constexpr quint32 kWindowTable = 0x13020000;

// A macro and not a function, because FAIL and GTEST_SKIP return from the function they are
// written in; inside a helper they would end only the helper and the test would go on. Where CI is
// set, a platform other than xcb fails the test, so a skipped run cannot pass there unnoticed.
#define REQUIRE_X_SERVER()                                                                                   \
    do {                                                                                                     \
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {                                       \
            if (qEnvironmentVariableIsSet("CI"))                                                             \
                FAIL() << "Xvfb is needed";                                                              \
            GTEST_SKIP() << "needs Xvfb (an X server)";                                                  \
        }                                                                                                    \
    } while (0)

// The signal tree's part: a source the operator drags.
class SignalSource : public QLabel
{
public:
    SignalSource()
        : QLabel(QStringLiteral("DVI1"))
    {}

    int drags = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override { m_press = event->pos(); }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        // A drag starts only with the left button held and at least 10 pixels of Manhattan
        // distance from the press: from (5, 5) to (60, 20) is 55 + 15 = 70.
        if (!(event->buttons() & Qt::LeftButton) || (event->pos() - m_press).manhattanLength() < 10)
            return;
        ++drags;
        // Made on the heap because Qt deletes the QDrag itself once the drag is over; setMimeData
        // likewise hands the mime data over to the drag.
        auto *drag = new QDrag(this);
        auto *mime = new QMimeData;
        mime->setData(QStringLiteral("application/x-lumeo-signal"), QByteArray("DVI1"));
        drag->setMimeData(mime);
        // exec returns only when the drag has ended. Events go on being handled meanwhile, so the
        // canvas can take the drop while this handler is still on the stack.
        drag->exec(Qt::MoveAction | Qt::CopyAction);
    }

private:
    QPoint m_press;
};

class LayerEditingEndToEnd : public ::testing::Test
{
protected:
    // The order matters: the emulated device must be on its serial port before the server looks
    // for its key, and the client must exist before its proxy is passed on. A failed ASSERT here
    // leaves SetUp only; googletest then skips the test body but still runs TearDown.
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
        ASSERT_TRUE(chain->startPty(bundle.serialFolder().toStdString(), serialName(0)));
        key = deviceKey(chain->config().identity);
        ASSERT_EQ(startServerAndClient(bundle, {key}, kDiscoveryMs, server, client), "");

        DevControl::setServerProxy(client->get());
        SYSTEM_CONTROL::MainController::getInstance();
        const int model = chain->config().identity.modelId;
        // The version and model here must agree with the adapter lookup and makeDevice below. The
        // limits leave room for the 960 x 540 window the test opens: both sides lie between 64 and
        // 8192.
        StateModelTest::resetModels({StateModelTest::Capability{
            QStringLiteral("2.0"), model, QStringLiteral("WF7L"), 2,
            {{QStringLiteral("windowProperty"),
              {{"WindowCount", "8"}, {"WindowMinWidth", "64"}, {"WindowMinHeight", "64"},
               {"WindowMaxWidth", "8192"}, {"WindowMaxHeight", "8192"}, {"WindowLeftX", "-4000"},
               {"WindowRightX", "4000"}, {"WindowUpY", "-4000"}, {"WindowDownY", "4000"},
               {"AnyPositionWindow", "true"}}}}}});
        ASSERT_NE(SYSTEM_CONTROL::MainController::getInstance()->adapter(SYSTEM_CONTROL::ST_ControlVersion(2.0, model)),
                  nullptr);
        device = DevControlTest::makeDevice(key, 0, model, 2.0);
        device.setIsOnlineState(true);
        StateModel::DeviceBookModel::getInstance()->addDevice(device);
        StateModel::DeviceDataInfo group;
        group.addDevice(device);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        StateModel::DeviceControlData data;
        data.setDeviceSplitMode(CommonType::DEVICEMODEL_NORMAL);
        StateModel::InputPropertyData input;
        // This input is also made the current signal further down, and its name is the one
        // SignalSource carries. Its 1920 x 1080 picture is twice the width and height expected of
        // the opened window.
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
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(device, 1);
    }
    void TearDown() override
    {
        StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(device);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
        client.reset();
        if (chain)
            chain->stop();
        bundle.stopAll();
        // Read after stopAll, since a sanitizer such as the leak check reports when its process
        // exits. The check stands before HasFailure so that a report also brings the log tail.
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
        StateModelTest::resetModels();
    }
    // The device's window table: count, then 48-byte records from byte 16.
    QByteArray table() const { return arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 2 * 48)); }
    // The expected bytes are encoded from the window the scene has stored, at the preset and mode
    // the scene is in now, so they follow its edits; keep a copy to compare with an earlier state.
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

    // Declared first and so destroyed last, after the emulated device whose serial port lies in
    // its folder.
    serverbundle::ServerBundle bundle;
    std::unique_ptr<EmulatedDevice> chain;
    QString key;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    DeviceBaseInfo device;
    // Gathers reports in order of arrival over the whole test, so the waits compare with a running
    // total: 1 for the opening, 2 for the move, 3 for the undo, 4 for the redo.
    DevControlTest::Reports reports;
};

} // namespace

TEST_F(LayerEditingEndToEnd, ADraggedSourceOpensAWindowAndItsMovesAndUndoReachTheDevice)
{
    REQUIRE_X_SERVER();
    QStringList boxes;
    WindowItemManager::setInformationBox(
        [&boxes](const QString &, const QString &text, const QString &) { boxes.append(text); });
    QWidget page;
    page.move(40, 40);
    auto *layout = new QHBoxLayout(&page);
    auto *source = new SignalSource;
    source->setFixedSize(80, 40);
    GraphicsScene scene;
    scene.setCurMode(1);
    scene.setSceneRect(-2000, -2000, 4000, 4000);
    scene.initData();
    scene.setSceneStatus(1);
    auto *view = new QGraphicsView(&scene);
    view->setFixedSize(400, 300);
    // The view is not scaled, so the middle of the viewport, where the drop lands, is close to
    // scene point (200, 150).
    view->centerOn(200, 150);
    layout->addWidget(source);
    layout->addWidget(view);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    QWidget *canvas = view->viewport();
    const QPoint drop = canvas->rect().center();
    QTest::mousePress(source, Qt::LeftButton, {}, QPoint(5, 5));
    LumeoTest::dragPressedTo(source, QPoint(60, 20), canvas, drop);

    WindowItemManager *manager = scene.getWindowItemManger();
    ASSERT_TRUE(waitUntil([&] { return manager->getItemListByType(65539).size() == 1; }, 5000))
        << "the drop arrived; boxes: " << boxes.join(" | ").toStdString() << " drags " << source->drags;
    HeldWindow window = dynamic_cast<WindowItem *>(manager->getItemListByType(65539).front());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getWindowTitle().trimmed(), QStringLiteral("L1"));
    EXPECT_EQ(QSizeF(window->getwidth(), window->getheight()), QSizeF(960, 540));
    // The window stands on the canvas before the device has answered, so the table is read only
    // after the first report.
    ASSERT_TRUE(waitUntil([&] { return reports.count() >= 1; }, kReplyMs));
    EXPECT_TRUE(reports.success(0));
    QByteArray head = table();
    EXPECT_EQ(head.at(0), 1);
    EXPECT_EQ(head.mid(16, 48), recordOf(scene, 0));

    // Moved, undone and redone: each is one write of the table.
    const QPointF opened = window->pos();
    window->setPos(opened + QPointF(120, 40));
    // The signal stands for the end of the operator's move and carries the old position and size,
    // which gives the undo its way back.
    emit window->signal_itemUndoRectChanged(window, opened, QSize(960, 540));
    // Taken before the wait: the stored window has changed by now, and the copy is needed again
    // after the undo has altered the record.
    const QByteArray moved = recordOf(scene, 0);
    ASSERT_TRUE(waitUntil([&] { return reports.count() >= 2; }, kReplyMs));
    EXPECT_EQ(table().mid(16, 48), moved);
    scene.undo(true);
    ASSERT_TRUE(waitUntil([&] { return reports.count() >= 3; }, kReplyMs));
    EXPECT_EQ(window->pos(), opened);
    EXPECT_EQ(table().mid(16, 48), recordOf(scene, 0));
    // Shows that the undo's write changed the record, so the later match with moved can only come
    // from the redo.
    EXPECT_NE(table().mid(16, 48), moved);
    scene.undo(false);
    ASSERT_TRUE(waitUntil([&] { return reports.count() >= 4; }, kReplyMs));
    EXPECT_EQ(table().mid(16, 48), moved);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(reports.success(i)) << i;
    WindowItemManager::setInformationBox(nullptr);
}

TEST_F(LayerEditingEndToEnd, OnAVirtualDeviceTheCanvasChangesAndNothingIsSent)
{
    device.setIsVirtualDevice(true);
    // SetUp registered and selected the device as a real one, so both steps are repeated with the
    // flag set.
    StateModel::DeviceBookModel::getInstance()->addDevice(device);
    StateModel::DeviceDataInfo group;
    group.addDevice(device);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    GraphicsScene scene;
    scene.setCurMode(1);
    // Writes only: the server's own polls of the device (reads, and the search's sort
    // write) may come at any time.
    auto writes = [&] {
        std::size_t n = 0;
        for (const devemu::ReceivedRequest &r : chain->requests())
            n += !r.registerData.empty() && r.head.address != 0x01000000;
        return n;
    };
    // Only the difference counts, as start-up may already have written to the device.
    const std::size_t before = writes();
    WindowItem *window = scene.addWindowItem(QPointF(0, 0), QRectF(0, 0, 3840, 2160));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(scene.getWindowItemManger()->getItemListByType(65539).size(), 1u);
    // The main controller refuses a virtual device at once, before anything is queued.
    QCoreApplication::processEvents();
    EXPECT_EQ(writes(), before);
    // The refusal is not reported as a failed write either; no report comes at all.
    EXPECT_EQ(reports.count(), 0);
}
