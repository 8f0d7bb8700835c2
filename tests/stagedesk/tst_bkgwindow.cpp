// Windows that serve as the background of their devices.
#include "stagedeskfixture.h"
#include "../statemodel/statemodelfixture.h"

#include <graphicsscene.h>
#include <windowitemmanager.h>

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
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
