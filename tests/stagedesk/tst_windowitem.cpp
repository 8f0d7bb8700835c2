#include "stagedeskfixture.h"
#include "../statemodel/statemodelfixture.h"

#include <deviceitem.h>
#include <windowitem.h>
#include <windowitemmanager.h>
#include <windowmodel.h>

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <edidata.h>
#include <globalinfo.h>
#include <scenesdatamodel.h>
#include <devicecontroldatamodel.h>
#include <igraphicsscene.h>

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QSignalSpy>
#include <QTest>

using namespace StageDeskTest;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int kModel = 25101;

// A canvas with one window item manager, taking windows anywhere or inside devices.
class TestCanvas : public Programming::IGraphicsScene
{
public:
    TestCanvas()
        : manager(this)
    {
        setSceneRect(-960, -540, 3840, 2160);
    }
    QGraphicsItem *addGraphicsItem(int, QGraphicsItem *) override { return nullptr; }
    QGraphicsItem *addGraphicsItem(int, QPointF, QSizeF, QGraphicsItem *) override { return nullptr; }
    QGraphicsItem *addGraphicsItem(int, QPointF, QRectF, QGraphicsItem *) override { return nullptr; }
    void delGraphicsItem(int, Programming::IGraphicsItem *) override {}
    void enableItemByType(int, bool) override {}
    void showItemByType(int, bool) override {}
    void initData() override {}
    void refreshData() override {}
    void refreshWindows() override {}
    bool isSupportAnyPosWindow() override { return anywhere; }
    bool isSupportPGMEdit() override { return false; }
    bool isSupportSplittingPGMEdit() override { return false; }
    int getWorkModel() override { return 1; }
    bool getIsSupportPGMEdit() override { return true; } // editable: presses reach the items
    Programming::IItemManager *getItemManager(int) override { return &manager; }

    WindowItemManager manager;
    bool anywhere = true;
};

class WindowItems : public StageDeskFixture
{
protected:
    void SetUp() override
    {
        StageDeskFixture::SetUp();
        StateModelTest::resetModels({StateModelTest::Capability{
            QStringLiteral("2.0"), kModel, QStringLiteral("W"), 2,
            {{QStringLiteral("windowProperty"),
              {{"WindowMinWidth", "64"}, {"WindowMinHeight", "64"}, {"WindowMaxWidth", "8192"},
               {"WindowMaxHeight", "8192"}, {"WindowLeftX", "-960"}, {"WindowRightX", "2880"},
               {"WindowUpY", "-540"}, {"WindowDownY", "1620"}, {"AnyPositionWindow", "true"}}}}}});
        device = makeDevice(QStringLiteral("COM1"), kModel, 2.0);
        device.setLinkPortDescName(QStringLiteral("COM1"));
        StateModel::DeviceBookModel::getInstance()->addDevice(device);
        select({device});
    }
    void TearDown() override
    {
        StateModelTest::resetModels();
        StageDeskFixture::TearDown();
    }
    static void select(const QList<DeviceBaseInfo> &devices)
    {
        StateModel::DeviceDataInfo group;
        for (const DeviceBaseInfo &d : devices)
            group.addDevice(d);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        DeviceBaseInfo first = devices.value(0);
        StateModel::DeviceControlDataModel::getInstance()->setSigCurSelDevice(first);
    }
    WindowItem *addWindow(TestCanvas &canvas, QRectF rect, int number = 0)
    {
        auto *item = new WindowItem;
        canvas.addItem(item);
        item->setWindowIndex(number);
        item->disableItem(true);
        item->setPos(rect.topLeft());
        item->setWidth(rect.width());
        item->setHeight(rect.height());
        return item;
    }
    DeviceBaseInfo device;
};

} // namespace

TEST_F(WindowItems, SetSizeRoundsWithinTheRangeAndReportsOnce)
{
    TestCanvas canvas;
    WindowItem *window = addWindow(canvas, QRectF(0, 0, 300, 200), 3);
    QSignalSpy changed(window, &Programming::IGraphicsItem::signal_itemRectfChanged);
    window->setSize(QSizeF(100.5, 80.4), true);
    EXPECT_EQ(window->getwidth(), 101);
    EXPECT_EQ(window->getheight(), 80);
    EXPECT_EQ(changed.count(), 1);
    window->setSize(QSizeF(10, 9000), false);
    EXPECT_EQ(window->getwidth(), 64);
    EXPECT_EQ(window->getheight(), 8192);
    EXPECT_EQ(changed.count(), 1);
    window->setLocked(true);
    window->setSize(QSizeF(500, 500), true);
    EXPECT_EQ(window->getwidth(), 64);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(WindowItems, TitleBarButtonsOfAWindow300Wide)
{
    TestCanvas canvas;
    WindowItem *window = addWindow(canvas, QRectF(0, 0, 300, 200));
    EXPECT_EQ(window->closeWindowRect(), QRectF(275, 4, 20, 20));
    EXPECT_EQ(window->ptpMaxWindowRect(), QRectF(252, 4, 20, 20));
    EXPECT_EQ(window->maxWindowRect(), QRectF(229, 4, 20, 20));
    EXPECT_EQ(window->fullScreenRect(), QRectF(206, 4, 20, 20));
    EXPECT_EQ(window->lockWindowRect(), QRectF(183, 4, 20, 20));

    window->setWidth(90);
    EXPECT_EQ(window->closeWindowRect().left(), 65);
    EXPECT_EQ(window->ptpMaxWindowRect().left(), 42);
    EXPECT_EQ(window->maxWindowRect().left(), 19);
    EXPECT_TRUE(window->fullScreenRect().isEmpty());
    EXPECT_TRUE(window->lockWindowRect().isEmpty());
    window->setWidth(22);
    EXPECT_EQ(window->closeWindowRect().left(), 1);
    window->setWidth(15);
    EXPECT_EQ(window->closeWindowRect(), QRectF(0, 4, 15, 20));

    // Two devices selected: close and lock only.
    select({device, makeDevice(QStringLiteral("COM2"), kModel, 2.0)});
    window->setWidth(300);
    EXPECT_EQ(window->closeWindowRect().left(), 275);
    EXPECT_EQ(window->lockWindowRect().left(), 252);
    EXPECT_TRUE(window->ptpMaxWindowRect().isEmpty());
    EXPECT_TRUE(window->maxWindowRect().isEmpty());
    EXPECT_TRUE(window->fullScreenRect().isEmpty());
    // Locked: the unlock button sits where close was.
    window->setLocked(true);
    EXPECT_EQ(window->lockWindowRect(), window->closeWindowRect());
}

TEST_F(WindowItems, ResizeZonesChooseTheCursor)
{
    TestCanvas canvas;
    WindowItem *window = addWindow(canvas, QRectF(0, 0, 300, 200));
    struct Case
    {
        QPoint at;
        quint8 zone;
        Qt::CursorShape cursor;
    };
    for (const Case &c : {Case{{10, 100}, 1, Qt::SizeHorCursor}, Case{{11, 100}, 0, Qt::ArrowCursor},
                          Case{{5, 5}, 3, Qt::SizeFDiagCursor}, Case{{295, 5}, 6, Qt::SizeBDiagCursor},
                          Case{{150, 195}, 8, Qt::SizeVerCursor}, Case{{295, 195}, 12, Qt::SizeFDiagCursor}}) {
        window->changeCursor(c.at);
        EXPECT_EQ(window->resizeZone(), c.zone) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(window->cursor().shape(), c.cursor) << c.at.x() << "," << c.at.y();
    }
}

TEST_F(WindowItems, DraggingTheLeftEdgeResizesWithinTheRange)
{
    TestCanvas canvas;
    WindowItem *window = addWindow(canvas, QRectF(100, 100, 400, 300));
    window->changeCursor(QPoint(2, 150));
    ASSERT_EQ(window->resizeZone(), 1);

    QGraphicsView view(&canvas);
    view.resize(1000, 700);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy undo(window, &Programming::IGraphicsItem::signal_itemUndoRectChanged);
    const auto at = [&](QPointF scene) { return view.mapFromScene(scene); };
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at(QPointF(102, 250)));
    QMouseEvent move(QEvent::MouseMove, at(QPointF(72, 250)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &move);
    EXPECT_EQ(window->pos().x(), 70);
    EXPECT_EQ(window->getwidth(), 430);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at(QPointF(72, 250)));
    EXPECT_TRUE(window->alignLineItems().isEmpty());

    // Shrinking stops at the least width.
    window->setPos(100, 100);
    window->setWidth(400);
    window->changeCursor(QPoint(2, 150));
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at(QPointF(102, 250)));
    QMouseEvent inward(QEvent::MouseMove, at(QPointF(502, 250)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &inward);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at(QPointF(502, 250)));
    EXPECT_EQ(window->getwidth(), 64);
    EXPECT_EQ(window->pos().x(), 436);
}

TEST_F(WindowItems, ATitleButtonActsOnlyWhenPressedAndReleasedOnItWithoutAMove)
{
    TestCanvas canvas;
    WindowItem *window = addWindow(canvas, QRectF(0, 0, 300, 200));
    QGraphicsView view(&canvas);
    view.resize(1000, 700);
    view.setMouseTracking(true);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy closed(window, &WindowItem::signal_closeItem);
    const QPoint close = view.mapFromScene(QPointF(285, 14));
    QTest::mouseMove(view.viewport(), close);
    QMouseEvent hover(QEvent::MouseMove, close, Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(view.viewport(), &hover);

    // Pressed on the button, dragged away and back: nothing.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, close);
    QMouseEvent away(QEvent::MouseMove, close + QPoint(0, 60), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &away);
    QMouseEvent back(QEvent::MouseMove, close, Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &back);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, close);
    EXPECT_EQ(closed.count(), 0);

    window->setPos(0, 0);
    QApplication::sendEvent(view.viewport(), &hover);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, close);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, close);
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(WindowItems, TheWindowIsPaintedInItsNumbersColourAndDarkerWhenLocked)
{
    TestCanvas canvas;
    canvas.anywhere = false; // no shading of the part off the devices
    WindowItem *window = addWindow(canvas, QRectF(0, 0, 300, 200), 13);
    EXPECT_EQ(window->bodyColor(), windowColorData().at(13));
    EXPECT_EQ(window->titleColor(), windowColorData().at(1));
    EXPECT_EQ(window->getWindowTitle(), QStringLiteral("L14 "));
    const auto render = [&] {
        QImage image(300, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        canvas.render(&painter, QRectF(0, 0, 300, 200), QRectF(0, 0, 300, 200));
        return image;
    };
    EXPECT_EQ(QColor(render().pixel(150, 150)), QColor(72, 217, 243));
    window->setLocked(true);
    // Beside the lock picture the body is darker; the picture sits in the middle.
    const QImage locked = render();
    EXPECT_EQ(QColor(locked.pixel(8, 150)), QColor(50, 151, 170));
    EXPECT_NE(QColor(locked.pixel(150, 150)), QColor(50, 151, 170));
    EXPECT_EQ(window->titleColor(), windowColorData().at(25));
}

// The window as paint draws it, with the pointer away or over it: the title bar is
// always there, the title pictures and the wide outline only under the pointer.
TEST_F(WindowItems, TheTitleBarIsAlwaysDrawnAndItsPicturesAndTheWideOutlineOnlyOnHover)
{
    TestCanvas canvas;
    canvas.anywhere = false;
    WindowItem *window = addWindow(canvas, QRectF(0, 0, 300, 200), 13);
    const auto paint = [window](QStyle::State state) {
        QImage image(300, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        option.state = state;
        window->paint(&painter, &option, nullptr);
        return image;
    };
    const QPoint closeMiddle = window->closeWindowRect().center().toPoint();
    const QImage away = paint(QStyle::State_None);
    const QImage over = paint(QStyle::State_MouseOver);
    for (const QImage *image : {&away, &over}) {
        EXPECT_EQ(QColor(image->pixel(120, 8)), window->titleColor()) << "the title bar";
        EXPECT_EQ(QColor(image->pixel(150, 150)), window->bodyColor()) << "the body below it";
    }
    EXPECT_EQ(QColor(away.pixel(closeMiddle)), window->titleColor()) << "no close picture away from the pointer";
    EXPECT_NE(QColor(over.pixel(closeMiddle)), window->titleColor()) << "the close picture under the pointer";
    EXPECT_EQ(QColor(away.pixel(1, 100)), window->bodyColor()) << "a thin outline away from the pointer";
    EXPECT_NE(QColor(over.pixel(1, 100)), window->bodyColor()) << "the wide outline under the pointer";
}

TEST_F(WindowItems, WithoutAModelTheReadersGiveTheirDefaults)
{
    WindowItem window;
    EXPECT_EQ(window.type(), 65539);
    EXPECT_EQ(window.getInputResolution(), QStringLiteral("nosignal"));
    EXPECT_EQ(window.getBorderColor(), QColor(0, 0, 255));
    EXPECT_FALSE(window.getCloneWindowEnable());
    EXPECT_TRUE(window.getDeviceList().isEmpty());
    window.setWindowIndex(4);
    EXPECT_EQ(window.getItemId(), 4);
    EXPECT_EQ(window.getWindowIndex(), 4);
}

TEST_F(WindowItems, AWindowOnADeviceHasNoShadedPartAndOneHalfOffHasHalf)
{
    TestCanvas canvas;
    auto *deviceItem = new DeviceItem(&canvas.manager);
    deviceItem->setWidth(1920);
    deviceItem->setHeight(1080);
    canvas.addItem(deviceItem);
    WindowItem *window = addWindow(canvas, QRectF(100, 100, 400, 200));
    window->updateValidReginPoly();
    EXPECT_TRUE(window->validRegion().isEmpty());
    window->setPos(1720, 100);
    window->updateValidReginPoly();
    EXPECT_FALSE(window->validRegion().containsPoint(QPointF(100, 100), Qt::OddEvenFill));
    EXPECT_TRUE(window->validRegion().containsPoint(QPointF(300, 100), Qt::OddEvenFill));
}

TEST_F(WindowItems, InBypassModeAnInputWithoutSizeOpensFullHdAndTheRecordHoldsTheClampedSize)
{
    StateModel::DeviceControlData control;
    StateModel::GlobalInfo global;
    control.getGlobalInfo(global);
    global.setDeviceModel(DeviceMode(1)); // bypass
    control.setGlobalInfo(global);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, control);

    TestCanvas canvas;
    WindowItem *window = addWindow(canvas, QRectF(0, 0, 300, 200), 2);
    StateModel::StitchingWindow record;
    record.setWindowNum(2);
    window->setModel(new WindowModel(device, record, QStringLiteral("DVI1"), StateModel::InputPropertyData(),
                                     StateModel::WindowImageQualityData()));
    QSize seenAtSignal;
    QObject::connect(window, &Programming::IGraphicsItem::signal_itemRectfChanged, [&] {
        seenAtSignal = window->windowModel()->getStitchWindowInfo()->getSize();
    });
    QSignalSpy switched(window, &WindowItem::signal_windowSwitchSignalInfo);
    StateModel::InputPropertyData input; // EDID active size 0 x 0
    StateModel::EDIDData edid;
    edid.setActiveWidth(0);
    edid.setActiveHeight(0);
    input.setEDIDData(edid);
    window->setInputPropertyData(device, input, false);

    EXPECT_EQ(window->getwidth(), 1920);
    EXPECT_EQ(window->getheight(), 1080);
    EXPECT_EQ(seenAtSignal, QSize(1920, 1080)); // stored before the window was sized
    EXPECT_EQ(window->windowModel()->getStitchWindowInfo()->getSize(), QSize(1920, 1080));
    EXPECT_EQ(switched.count(), 1);
    StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
}

TEST_F(WindowItems, OnFixedPositionDevicesTheRangeFollowsTheDevicesAndTheCapabilityMinimum)
{
    StateModelTest::resetModels({StateModelTest::Capability{
        QStringLiteral("2.0"), kModel, QStringLiteral("W"), 2,
        {{QStringLiteral("windowProperty"),
          {{"WindowMinWidth", "64"}, {"WindowMinHeight", "32"}, {"WindowMaxWidth", "8192"},
           {"WindowMaxHeight", "8192"}, {"AnyPositionWindow", "false"}}}}}});
    StateModel::DeviceBookModel::getInstance()->addDevice(device);
    select({device});

    TestCanvas canvas;
    canvas.anywhere = false;
    for (int i = 0; i < 2; ++i) {
        auto *deviceItem = new DeviceItem(&canvas.manager);
        deviceItem->setWidth(1920);
        deviceItem->setHeight(1080);
        deviceItem->setPos(1920 * i, 0);
        canvas.addItem(deviceItem);
    }
    WindowItem *window = addWindow(canvas, QRectF(3000, 100, 1000, 500), 1);
    const auto range = canvas.manager.getWindowItemRange(window);
    EXPECT_EQ(range.first, QRectF(0, 0, 64, 32));
    EXPECT_EQ(range.second, QRectF(2840, 580, 840, 980));

    // Nothing selected: the window keeps its own geometry.
    select({});
    const auto none = canvas.manager.getWindowItemRange(window);
    EXPECT_EQ(none.first, QRectF(3000, 100, 1000, 500));
    EXPECT_EQ(none.second, none.first);
}

TEST_F(WindowItems, AMissingSourceCropIsCreatedInTheStoredRecordAndReadFromThere)
{
    DeviceBaseInfo old = makeDevice(QStringLiteral("COM9"), kModel, 1.0);
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(old, 4);
    StateModel::DeviceControlData control;
    StateModel::InputPropertyData input;
    StateModel::InputInfo info;
    info.setGroupNo(0);
    info.setInputSourceNo(2);
    info.setInputType(3);
    input.setInputInfo(info);
    StateModel::EDIDData edid;
    edid.setActiveWidth(1280);
    edid.setActiveHeight(720);
    input.setEDIDData(edid);
    control.setInputResolution({input});
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(old, control);

    TestCanvas canvas;
    canvas.manager.setPresetIndex(1);
    StateModel::SourceCrop crop;
    ASSERT_TRUE(canvas.manager.getSourceCrop(old, 5, 0, 2, EInputSourceType(3), crop)); // found on the first ask
    EXPECT_EQ(crop.getCropWidth(), 1280);
    EXPECT_EQ(crop.getCropHeight(), 720);
    StateModel::SourceCrop again;
    EXPECT_TRUE(StateModel::ScenesDataModel::getInstance()
                    ->getItemNormalPVWDeviceScenesData(old, 1)
                    ->getSourceCrop(5, 0, 2, EInputSourceType(3), again));
    // Without a stored record there is nothing to read.
    EXPECT_FALSE(canvas.manager.getSourceCrop(makeDevice(QStringLiteral("NONE"), kModel, 1.0), 5, 0, 2,
                                              EInputSourceType(3), crop));
    StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
}
