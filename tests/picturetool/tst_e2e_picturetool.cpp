// The picture tool against an emulated device through the real relay client and server:
// Apply's list goes up as the OSD page sends it, the device's bytes come back, and the
// dialog builds its page from what was read.

#include "backend.h"
#include "devcontroltestsupport.h"

#include "osdexporttool.h"
#include "tablewidgetex.h"
#include <QPushButton>
#include "videocontrolosd.h"

#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicecontrollerbkgimagefileoper.h>
#include <devicecontrollerlogoimagefileoper.h>
#include <devicecontrollerosdimagefileoper.h>
#include <imagefiledata.h>
#include <scenesdatamodel.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace e2e;
using devemu::EmulatedDevice;
using StateModel::DeviceBaseInfo;

namespace {

// Upper limit for the server and client to start and find the device.
constexpr int kDiscoveryMs = 30000;
// Upper limit for one write or read; waitUntil stops earlier, as soon as the report is in.
constexpr int kReplyMs = 120000;
constexpr std::uint16_t kModel = 0x6208; // W2370, protocol 2.4

// One picture kind as the OSD page handles it: the dialog kind, the device's file kind,
// its image-file controller and its list in the control data.
struct Kind
{
    PictureTool::OSD_TYPE tool;
    // Selects the file in the emulated device when roundTrip looks up what was stored.
    std::uint8_t fileKind;
    const char *firstTitle;
    // A factory, since the controller needs the proxy of the fixture's running client, which
    // roundTrip passes in.
    std::function<std::unique_ptr<DeviceControllerImageFileOPer>(IZelServerBaseProxy *)> controller;
    // Member pointers let one roundTrip serve three image lists; they are called as
    // (data()->*list)().
    QList<StateModel::ImageFileData> (StateModel::DeviceControlData::*list)() const;
    void (StateModel::DeviceControlData::*setList)(const QList<StateModel::ImageFileData> &);
};

class PictureToolEndToEnd : public ::testing::Test
{
protected:
    // The emulated device must offer its serial port in the bundle's folder before the server
    // starts, so that discovery can find it. Control data, scene data and the selection follow,
    // because the dialog and the controllers take the device from these models.
    void SetUp() override
    {
        E2E_REQUIRE_ISOLATION();
        ASSERT_TRUE(bundle.isValid());
        devemu::DeviceConfig config;
        config.identity = identity(0);
        config.identity.modelId = kModel;
        // Version 2.4 with the major part in the low byte: 0x02 is 2 and 0x04 is 4. It has to
        // agree with the 2.4 given to makeDevice and to the controllers.
        config.identity.protocolVersion = 0x0402;
        chain = std::make_unique<EmulatedDevice>(config);
        ASSERT_TRUE(chain->startPty(bundle.serialFolder().toStdString(), serialName(0)));
        const QString key = deviceKey(config.identity);
        ASSERT_EQ(startServerAndClient(bundle, {key}, kDiscoveryMs, server, client), "");
        device = DevControlTest::makeDevice(key, 0, kModel, 2.4);
        StateModel::DeviceControlData data;
        data.setDeviceSplitMode(CommonType::DEVICEMODEL_NORMAL);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, data);
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(device, 1);
        StateModel::DeviceDataInfo group;
        group.addDevice(device);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    }
    // GoogleTest also runs this when SetUp stopped at a failed assertion, so client may still be
    // empty. The client goes before the processes are stopped, and the sanitizer reports are
    // collected after that, when nothing more can be written. The log tail comes last so that a
    // failure found here prints it too.
    void TearDown() override
    {
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
        StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(device);
        client.reset();
        bundle.stopAll();
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
    }
    StateModel::DeviceControlData *data() const
    {
        return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    }
    // Sends one command and waits for its report. The count taken beforehand is also the index of
    // the report to come: with 2 reports so far, the new one is number 2. A timeout records a
    // failure and returns false without reading a report that does not exist.
    bool run(DeviceControllerBase &controller, bool write, int subCmd)
    {
        const int before = reports.count();
        controller.setDevDataList({device});
        if (write)
            controller.writeDeviceInfo(subCmd);
        else
            controller.readDeviceInfo(subCmd);
        EXPECT_TRUE(waitUntil([&] { return reports.count() > before; }, kReplyMs));
        return reports.count() > before && reports.success(before);
    }

    // Declared first and so destroyed last, after the emulated device whose serial port lies in
    // its folder.
    serverbundle::ServerBundle bundle;
    std::unique_ptr<EmulatedDevice> chain;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    DeviceBaseInfo device;
    DevControlTest::Reports reports;

public:
    void roundTrip(const Kind &kind, QColor colour);
};


} // namespace

// Takes one picture through the whole circle: a dialog applies it, the controller writes it to the
// device, the local copy is emptied, the controller reads it back, and a second dialog builds its
// page from that.
void PictureToolEndToEnd::roundTrip(const Kind &kind, QColor colour)
{
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(colour);
    QByteArray sent;
    {
        // The inner block ends the first dialog before anything is checked, so the page seen at
        // the end can come only from the stored list.
        PictureTool::OSDExportTool tool(kind.tool, nullptr, false);
        tool.createPictureItem(picture);
        // Taken before Apply, while the item is certain to be on the page; both later byte
        // comparisons use it.
        sent = tool.currentItems().first()->getvideoControlOSD()->image();
        tool.show();
        tool.applyButton()->click();
    }
    ASSERT_EQ((data()->*kind.list)().size(), 1);
    ASSERT_FALSE(data()->getChangeImageIdList().isEmpty());

    // What the OSD page does with the notification: send the changed pictures.
    const std::unique_ptr<DeviceControllerImageFileOPer> controller = kind.controller(client->get());
    ASSERT_TRUE(run(*controller, true, 0));
    const auto stored = chain->storedFile(0, 0, kind.fileKind);
    ASSERT_TRUE(stored.has_value());
    // In the device's file 256 bytes precede the picture's own, so the comparison starts behind
    // them.
    EXPECT_EQ(arrayOf(*stored).mid(256), sent);

    // The desktop forgets the bytes and reads the device's pictures back.
    StateModel::ImageFileData held = (data()->*kind.list)().first();
    held.setImageByteData(QByteArray());
    held.setImage(QImage());
    held.setBIsAvailable(false);
    (data()->*kind.setList)({held});
    StateModel::__image_changed_info change;
    change.kind = 3;
    change.index = 0;
    // Names picture 0 as the one to fetch, replacing whatever the write left in the list.
    data()->setChangeImageIdList({change});
    ASSERT_TRUE(run(*controller, false, 1));
    ASSERT_FALSE((data()->*kind.list)().isEmpty());
    ASSERT_EQ((data()->*kind.list)().first().imageByteData(), sent);

    PictureTool::OSDExportTool again(kind.tool, nullptr, false);
    again.initImageListUI();
    ASSERT_EQ(again.tabWidget()->count(), 1);
    EXPECT_EQ(again.tabWidget()->tabText(0), kind.firstTitle);
    const QList<PictureTool::OSDItem *> items = again.currentItems();
    ASSERT_EQ(items.size(), 1);
    // An exact match is possible because the colour travels as plain bytes, with no lossy
    // compression.
    EXPECT_EQ(items.first()->getImage().pixelColor(10, 10), colour);
}

TEST_F(PictureToolEndToEnd, AnAppliedPictureReachesTheDeviceAndComesBackAsItsPage)
{
    // File kind, title, controller and the two list members must all belong to the same picture
    // kind; roundTrip cannot notice a wrong pairing except by failing.
    roundTrip({PictureTool::OSD, 0, "OSD1",
               [](IZelServerBaseProxy *proxy) { return std::make_unique<DeviceControllerOsdImageFileOper>(proxy, 2.4); },
               &StateModel::DeviceControlData::getOsdImageList, &StateModel::DeviceControlData::setOsdImageList},
              QColor(30, 160, 90));
}

TEST_F(PictureToolEndToEnd, AnAppliedLogoReachesTheDeviceAndComesBackAsItsPage)
{
    // The same circle with file kind 3 and the logo list.
    roundTrip({PictureTool::LOGO, 3, "LOGO1",
               [](IZelServerBaseProxy *proxy) { return std::make_unique<DeviceControllerLogoImageFileOPer>(proxy, 2.4); },
               &StateModel::DeviceControlData::getLogoImageList, &StateModel::DeviceControlData::setLogoImageList},
              QColor(200, 120, 20));
}

TEST_F(PictureToolEndToEnd, AnAppliedBackgroundReachesTheDeviceAndComesBackAsItsPage)
{
    // The same circle with file kind 4 and the background list.
    roundTrip({PictureTool::BKG, 4, "BKG1",
               [](IZelServerBaseProxy *proxy) { return std::make_unique<DeviceControllerBkgImageFileOPer>(proxy, 2.4); },
               &StateModel::DeviceControlData::getBkgImageList, &StateModel::DeviceControlData::setBkgImageList},
              QColor(40, 60, 210));
}
