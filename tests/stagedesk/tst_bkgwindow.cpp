// Windows that serve as the background of their devices.
#include "stagedeskfixture.h"
#include "../statemodel/statemodelfixture.h"

#include <graphicsscene.h>
#include <osditem.h>
#include <windowitemmanager.h>

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <imagefiledata.h>
#include <scenesdatamodel.h>
#include <stitchingwindow.h>

using namespace StageDeskTest;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int kKovra = 0x7504;

} // namespace

class KovraBackgroundTest : public StageDeskFixture
{
protected:
    void SetUp() override
    {
        StageDeskFixture::SetUp();
        StateModelTest::resetModels({StateModelTest::Capability{
            QStringLiteral("2.0"), kKovra, QStringLiteral("Kovra"), 2,
            {{QStringLiteral("windowProperty"), {{"WindowCount", "4"}}}}}});
        canvas.setCurMode(1);
        device = makeDevice(QStringLiteral("COM1"), kKovra, 2.0);
        StateModel::DeviceBookModel::getInstance()->addDevice(device);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device,
                                                                                   StateModel::DeviceControlData());
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(device, 4);
        StateModel::DeviceDataInfo group;
        group.addDevice(device);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        WindowItemManager::setInformationBox([this](const QString &title, const QString &text, const QString &button) {
            boxes.append(title + "|" + text + "|" + button);
        });
    }
    void TearDown() override
    {
        WindowItemManager::setInformationBox(nullptr);
        StateModelTest::resetModels();
        StageDeskFixture::TearDown();
    }
    StateModel::DeviceScenesData *scene() { return manager()->getCurDeviceSceneData(device, 0, 1); }
    void store(const QList<QPair<int, bool>> &numbersOpen)
    {
        QList<StateModel::StitchingWindow> list;
        for (const auto &w : numbersOpen) {
            StateModel::StitchingWindow window;
            window.setWindowNum(w.first);
            window.setSwitch(w.second);
            list.append(window);
        }
        scene()->setWindowsList(list);
    }
    QList<int> backgroundNumbers()
    {
        QList<int> numbers;
        QList<StateModel::StitchingWindow> list;
        scene()->getWindowsList(list);
        for (const StateModel::StitchingWindow &w : list)
            if (w.getBkgEnable() == 168 && w.getSwitch())
                numbers.append(w.getWindowNum());
        return numbers;
    }
    WindowItemManager *manager() { return canvas.getWindowItemManger(); }

    GraphicsScene canvas;
    DeviceBaseInfo device;
    QStringList boxes;
};

TEST_F(KovraBackgroundTest, TheBackgroundPictureTakesTheHighestClosedWindowOrANewOne)
{
    struct Row
    {
        const char *what;
        QList<QPair<int, bool>> stored;
        int chosen;
        int records;
    };
    const Row rows[] = {
        {"all closed", {{0, false}, {1, false}, {2, false}, {3, false}}, 3, 4},
        {"only 1 closed", {{0, true}, {1, false}, {2, true}, {3, true}}, 1, 4},
        {"empty list", {}, 3, 1},
    };
    for (const Row &row : rows) {
        store(row.stored);
        manager()->windowItemCount().clear();
        sink.calls.clear();
        ASSERT_TRUE(manager()->openBkgWindow_kovra({device})) << row.what;
        EXPECT_EQ(backgroundNumbers(), QList<int>{row.chosen}) << row.what;
        EXPECT_EQ(scene()->getWindowCount(), row.records) << row.what;
        EXPECT_EQ(scene()->getWindowImageQualityNo(), row.chosen) << row.what;
        EXPECT_EQ(manager()->getWindowItemCount(device), 1) << row.what << ": the window is counted";
        ASSERT_EQ(sink.calls.size(), 1) << row.what;
        EXPECT_EQ(int(sink.calls[0].devices.first().masterCmd), 28);
        EXPECT_EQ(sink.calls[0].devices.first().subCmd, 2);
    }
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(KovraBackgroundTest, ADeviceWithoutRoomRefusesAndTellsTheOperator)
{
    store({{0, true}, {1, true}, {2, true}, {3, true}});
    manager()->windowItemCount()[device] = 4;
    EXPECT_FALSE(manager()->openBkgWindow_kovra({device}));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("tip|close one window first！|ok"));
    EXPECT_TRUE(sink.calls.isEmpty());
    EXPECT_TRUE(backgroundNumbers().isEmpty());
}

TEST_F(KovraBackgroundTest, ClosingWithoutAnOpenBackgroundWindowStillTellsTheDevice)
{
    store({{0, true}});
    scene()->setWindowImageQualityNo(7);
    manager()->closeBkgWindow_kovra(device);
    EXPECT_EQ(scene()->getWindowImageQualityNo(), 0);
    ASSERT_EQ(sink.calls.size(), 1);
    EXPECT_EQ(sink.calls[0].devices.first().subCmd, 16);

    ASSERT_TRUE(manager()->openBkgWindow_kovra({device}));
    manager()->closeBkgWindow_kovra(device);
    EXPECT_TRUE(backgroundNumbers().isEmpty());
    EXPECT_EQ(manager()->getWindowItemCount(device), 0);
}

TEST_F(KovraBackgroundTest, ABackgroundPictureWithoutRoomForItsWindowAddsNothing)
{
    store({{0, true}, {1, true}, {2, true}, {3, true}});
    manager()->windowItemCount()[device] = 4;
    OSDChanged msg;
    msg.msgType = OSDChanged::Background;
    msg.bgIsPicture = true;
    msg.image = QImage(64, 32, QImage::Format_ARGB32);
    manager()->addOsdInfo(msg);
    EXPECT_TRUE(manager()->getItemListByType(WindowItemManager::kBkgKind).empty());
    EXPECT_TRUE(sink.calls.isEmpty());
    EXPECT_EQ(boxes.size(), 1);
}

TEST_F(KovraBackgroundTest, ABackgroundPictureOpensTheKovraWindowThenSendsItsLayerAndTheWindow)
{
    store({{0, false}});
    OSDChanged msg;
    msg.msgType = OSDChanged::Background;
    msg.bgIsPicture = true;
    msg.imageNo = 2;
    msg.image = QImage(64, 32, QImage::Format_ARGB32);
    manager()->addOsdInfo(msg);
    ASSERT_EQ(manager()->getItemListByType(WindowItemManager::kBkgKind).size(), 1u);
    QList<QPair<int, int>> keys;
    for (const RecordingSink::Call &call : sink.calls)
        keys.append({int(call.devices.first().masterCmd), call.devices.first().subCmd});
    EXPECT_EQ(keys, (QList<QPair<int, int>>{{28, 2}, {46, 2}, {28, 1}}));
    ASSERT_EQ(scene()->getBkgControlDataList().size(), 1);
    EXPECT_EQ(scene()->getBkgControlDataList().first().imageSource(), 0);
}

class BY2BackgroundTest : public KovraBackgroundTest
{};

TEST_F(BY2BackgroundTest, AColourBackgroundOnBY2IsStoredUnderEveryOtherLayer)
{
    StateModelTest::resetModels();
    device = makeDevice(QStringLiteral("COM2"), 0x710C, 2.0);
    StateModel::DeviceBookModel::getInstance()->addDevice(device);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, StateModel::DeviceControlData());
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(device, 4);
    StateModel::DeviceDataInfo group;
    group.addDevice(device);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    OSDChanged msg;
    msg.msgType = OSDChanged::Background;
    msg.bgColor = QColor(10, 20, 30);
    manager()->addOsdInfo(msg);
    ASSERT_EQ(scene()->getBkgControlDataList().size(), 1);
    const StateModel::ImageControlData record = scene()->getBkgControlDataList().first();
    EXPECT_EQ(record.osdPriority(), -1);
    EXPECT_EQ(record.imageSource(), 2);
    EXPECT_EQ(record.colorBri(), QColor(10, 20, 30));
    ASSERT_EQ(sink.calls.size(), 1);
    EXPECT_EQ(int(sink.calls[0].devices.first().masterCmd), 46);
    EXPECT_EQ(sink.calls[0].devices.first().subCmd, 2);
}

// The second-generation and short names of the OSD, logo and background switches show and
// hide the same layers as the operations they stand for.
class LayerSwitchNames : public KovraBackgroundTest
{};

TEST_F(LayerSwitchNames, EachNameShowsOrHidesTheStoredLayersOfItsKind)
{
    StateModel::ImageFileData file;
    file.setImageIndex(1);
    file.setBIsAvailable(true);
    file.setImageSize(QSize(64, 32));
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    ASSERT_NE(control, nullptr);
    control->setLogoImageList({file});
    control->setBkgImageList({file});
    control->setOsdImageList({file}); // image type 0: a picture
    StateModel::DeviceControlDataModel::getInstance()->setSigCurSelDevice(device);
    StateModel::ImageControlData layer;
    layer.setOsdSwitch(true);
    layer.setImageNo(1);
    scene()->setLogoControlDataList({layer});
    scene()->setBkgControlDataList({layer});
    scene()->setOsdControlDataList({layer});

    using Op = void (WindowItemManager::*)();
    struct Row
    {
        const char *what;
        int kind;
        Programming::OSD_TYPE type;
        Op open, close;
    };
    const Row rows[] = {
        {"OSD, second generation", WindowItemManager::kOsdKind, Programming::OSD_TYPE_PICTURE,
         &WindowItemManager::openOsd2_0, &WindowItemManager::closeOsd2_0},
        {"logo, second generation", WindowItemManager::kLogoKind, Programming::OSD_TYPE_LOGO,
         &WindowItemManager::openLogo2_0, &WindowItemManager::closeLogo2_0},
        {"logo, short", WindowItemManager::kLogoKind, Programming::OSD_TYPE_LOGO, &WindowItemManager::openLogo,
         &WindowItemManager::closeLogo},
        {"background, second generation", WindowItemManager::kBkgKind, Programming::OSD_TYPE_BKG,
         &WindowItemManager::openBkg2_0, &WindowItemManager::closeBkg2_0},
        {"background, short", WindowItemManager::kBkgKind, Programming::OSD_TYPE_BKG, &WindowItemManager::openBG,
         &WindowItemManager::closeBG},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        (manager()->*row.open)();
        const auto shown = manager()->getItemListByType(row.kind);
        ASSERT_EQ(shown.size(), 1u);
        const auto *item = static_cast<OSDItem *>(shown.front());
        EXPECT_EQ(item->getOsdType(), row.type);
        if (row.kind != WindowItemManager::kBkgKind) {
            EXPECT_EQ(item->getwidth(), 64) << "the layer has its picture's size";
        }
        (manager()->*row.close)();
        EXPECT_TRUE(manager()->getItemListByType(row.kind).empty());
    }
    EXPECT_TRUE(sink.calls.isEmpty()) << "showing stored layers writes nothing";
}
