// The property panel through the real relay client and server to an emulated device: a
// width typed into the panel reaches the device's window table; on a virtual device the
// canvas changes and nothing is sent.
#include "backend.h"
#include "devcontroltestsupport.h"
#include "statemodelfixture.h"

#include <graphicsscene.h>
#include <layoutpropertywidget.h>
#include <propertyframe.h>
#include <sendwritemsgtocontroller.h>
#include <windowitem.h>
#include <windowitemmanager.h>

#include <gatherwidget.h>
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
#include <QGraphicsView>
#include <QLineEdit>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

using namespace e2e;
using devemu::EmulatedDevice;
using devemu::RegisterSpace;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int kDiscoveryMs = 30000;
constexpr int kReplyMs = 60000;
constexpr quint32 kWindowTable = 0x13020000;

void typeInto(SpinBoxEx *box, int value)
{
    QLineEdit *edit = box->findChild<QLineEdit *>();
    box->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::number(value));
    QTest::keyClick(edit, Qt::Key_Return);
}

class PropertyPanelEndToEnd : public ::testing::Test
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
        bundle.writeIni();
        server = startServer(bundle);
        ASSERT_TRUE(server) << bundle.logLines().join('\n').toStdString();
        client = std::make_unique<Client>(bundle.listenPort());
        ASSERT_TRUE(client->connect(serverApp(bundle)));
        ASSERT_TRUE(client->waitForDevices({key}, kDiscoveryMs));

        DevControl::setServerProxy(client->get());
        SYSTEM_CONTROL::MainController::getInstance();
        const int model = chain->config().identity.modelId;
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
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
        StateModelTest::resetModels();
    }
    // The device's window table: count, then 48-byte records from byte 16.
    QByteArray table() const { return arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 2 * 48)); }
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

    serverbundle::ServerBundle bundle;
    std::unique_ptr<EmulatedDevice> chain;
    QString key;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    DeviceBaseInfo device;
    DevControlTest::Reports reports;
};

} // namespace

TEST_F(PropertyPanelEndToEnd, AWidthTypedIntoThePanelReachesTheDevicesWindowTable)
{
    GraphicsScene scene;
    scene.setCurMode(1);
    scene.initData();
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

    WindowItem *window = scene.addWindowItem(QPointF(0, 0), QRectF(0, 0, 3840, 2160));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return reports.count() >= 1; }, kReplyMs));
    panel->selectItemChanged({window});
    typeInto(panel->layoutPage()->windowRectEditor()->widthBox(), 800);
    EXPECT_DOUBLE_EQ(window->getwidth(), 800.0);
    ASSERT_TRUE(waitUntil([&] { return reports.count() >= 2; }, kReplyMs));
    EXPECT_TRUE(reports.success(1));
    EXPECT_EQ(table().mid(16, 48), recordOf(scene, 0));
    StateModel::StitchingWindow stored;
    scene.getWindowItemManger()
        ->getCurDeviceSceneData(device, scene.getWindowItemManger()->getPresetIndex(), scene.getCurMode())
        ->getWindowDataInfo(stored, 0);
    EXPECT_EQ(stored.getSize().width(), 800);
}

TEST_F(PropertyPanelEndToEnd, OnAVirtualDeviceAPanelEditChangesTheCanvasAndSendsNothing)
{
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
    const size_t before = chain->requests().size();
    panel->selectItemChanged({window});
    typeInto(panel->layoutPage()->windowRectEditor()->widthBox(), 700);
    EXPECT_DOUBLE_EQ(window->getwidth(), 700.0);
    StateModel::StitchingWindow stored;
    scene.getWindowItemManger()
        ->getCurDeviceSceneData(device, scene.getWindowItemManger()->getPresetIndex(), scene.getCurMode())
        ->getWindowDataInfo(stored, 0);
    EXPECT_EQ(stored.getSize().width(), 700) << "the scene data change";
    QCoreApplication::processEvents();
    EXPECT_EQ(chain->requests().size(), before);
    EXPECT_EQ(reports.count(), 0);
}
