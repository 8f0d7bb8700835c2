// OSD layers moved and resized on the canvas: what is kept, what the devices get.
#include "stagedeskfixture.h"
#include "../statemodel/statemodelfixture.h"

#include <devicecontrollerimagefileoper.h>
#include <devicebook.h>
#include <equipmentinfo.h>
#include <fakezelserverproxy.h>
#include <graphicsscene.h>
#include <osditem.h>
#include <osdmodel.h>
#include <windowitemmanager.h>

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <imagefiledata.h>
#include <osd.h>
#include <resultmodel.h>
#include <scenesdatamodel.h>
#include <exporttextimage.h>
#include <textpicturefactory.h>

#include <QScopeGuard>
#include <QSignalSpy>
#include <QPixmap>
#include <QTimer>

using namespace StageDeskTest;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int kModel = 25300;

// A successful answer for one device. dataType takes the number of the command it answers, as 42
// for a picture sent with masterCmd 42; a failure is made by clearing success.
StateModel::st_ResultData result(int dataType, int operation)
{
    StateModel::st_ResultData r;
    r.dataType = dataType;
    r.operationType = operation;
    r.success = true;
    return r;
}

} // namespace

// Tests change an item and emit its rect signal, or call the manager, and then look at two places:
// the records in the scene data and the commands in sink.calls. The sink comes from the base
// fixture and gathers what would go to the devices.
class LayerTest : public StageDeskFixture
{
protected:
    void SetUp() override
    {
        StageDeskFixture::SetUp();
        canvas.setCurMode(1);
    }
    void TearDown() override
    {
        StateModelTest::resetModels();
        StageDeskFixture::TearDown();
    }
    // Fills the models in the order device, control data, scenes, then makes preset 0 available
    // and selects a group of this one device. A protocol of 1.0 gives the tests their
    // first-generation device and 2.0 their second. The returned device is the key for later
    // lookups in the models.
    DeviceBaseInfo selectDevice(const QString &version, double protocol, bool online = false)
    {
        // 2073600 pixels is 1920 x 1080, well inside the 4096 limits on each side, so in the
        // resize test the pixel budget alone decides.
        StateModelTest::resetModels({StateModelTest::Capability{
            version, kModel, QStringLiteral("W"), 2,
            {{QStringLiteral("OSDProperty"),
              {{"SupportNewOSD", "true"}, {"ImageMaxPixel", "2073600"}, {"ImageMaxWidth", "4096"},
               {"ImageMaxHeight", "4096"}, {"ImageMinWidth", "1"}, {"ImageMinHeight", "1"}}}}}});
        DeviceBaseInfo d = makeDevice(QStringLiteral("COM1"), kModel, protocol);
        d.setIsOnlineState(online);
        StateModel::DeviceBookModel::getInstance()->addDevice(d);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, StateModel::DeviceControlData());
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(d, 4);
        StateModel::DeviceScenesData *preset = StateModel::ScenesDataModel::getInstance()->getPVWDeviceScenesData(
            CommonType::DEVICEMODEL_NORMAL, d, 0);
        preset->setIsAvailable(true);
        StateModel::DeviceDataInfo group;
        group.addDevice(d);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        manager()->setPresetIndex(0);
        return d;
    }
    // Preset 0 and mode 1 are what selectDevice and SetUp set. The pointer leads to the live scene
    // data: tests both prepare records through it and read the result.
    StateModel::DeviceScenesData *sceneOf(DeviceBaseInfo d)
    {
        return manager()->getCurDeviceSceneData(d, 0, 1);
    }
    // Registers a hand-made item: the scene takes ownership, the manager lists it under kOsdKind,
    // and its rect signal is joined to slot_osdRectChanged. Without that connection the signals
    // the tests emit would not reach the manager.
    OSDItem *place(OSDItem *item, QRect at)
    {
        canvas.addItem(item);
        manager()->addItem(WindowItemManager::kOsdKind, item);
        QObject::connect(item, &Programming::IGraphicsItem::signal_itemRectfChanged, manager(),
                &WindowItemManager::slot_osdRectChanged);
        item->setPos(at.topLeft());
        item->setWidth(at.width());
        item->setHeight(at.height());
        return item;
    }
    WindowItemManager *manager() { return canvas.getWindowItemManger(); }

    GraphicsScene canvas;
};

TEST_F(LayerTest, AFirstGenerationLayerOverThePixelBudgetGoesBackAndOneWithinIsStoredAndSent)
{
    DeviceBaseInfo d = selectDevice(QStringLiteral("1.0"), 1.0);
    StateModel::OSD record;
    record.setIsAvailable(true);
    auto *item = new OSDItem;
    item->setModel(new OSDModel(d, record));
    place(item, QRect(10, 10, 300, 100));
    // The size and position a refused resize returns to.
    manager()->slot_setosdLastSize(QSize(300, 100), QPointF(10, 10));

    // 1920 x 1081 is 2075520 pixels, 1920 over the budget: the item springs back and no command
    // leaves.
    item->setWidth(1920);
    item->setHeight(1081);
    emit item->signal_itemRectfChanged(item);
    EXPECT_EQ(QSizeF(item->getwidth(), item->getheight()), QSizeF(300, 100));
    EXPECT_EQ(item->pos(), QPointF(10, 10));
    EXPECT_TRUE(sink.calls.isEmpty());

    // Exactly 2073600 pixels, so the limit itself still passes.
    item->setWidth(1920);
    item->setHeight(1080);
    emit item->signal_itemRectfChanged(item);
    ASSERT_EQ(sink.calls.size(), 1);
    EXPECT_EQ(sink.calls[0].devices.keys(), QList<DeviceBaseInfo>{d});
    EXPECT_EQ(int(sink.calls[0].devices.first().masterCmd), 17);
    EXPECT_EQ(sink.calls[0].devices.first().subCmd, 2);
    QList<StateModel::OSD> kept;
    sceneOf(d)->getOSDInfoList(kept);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].getSize(), QSize(1920, 1080));
}

TEST_F(LayerTest, ASecondGenerationTextResizeSendsItsRecordOrItsNewPictureFirst)
{
    DeviceBaseInfo d = selectDevice(QStringLiteral("2.0"), 2.0);
    SourceData text;
    text.setContent(QStringLiteral("Hello"));
    text.setTextFont(QFont(QStringLiteral("DejaVu Sans")));
    StateModel::ImageFileData picture;
    // The layer finds its picture by this index, 5, through its imageNo. The other layer names
    // picture 6, which is not in the list; its record is there to show that saving one layer keeps
    // the rest.
    picture.setImageIndex(5);
    picture.setImageType(1);
    picture.setBIsAvailable(true);
    picture.setImageSize(QSize(512, 100));
    picture.setSourceData(text);
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d);
    control->setOsdImageList({picture});
    StateModel::ImageControlData layer;
    layer.setOsdNo(0);
    layer.setImageNo(5);
    layer.setOsdType(1);
    layer.setOsdSwitch(true);
    layer.setTextSize(30);
    layer.setTextRowDistance(1.0);
    StateModel::ImageControlData other = layer;
    other.setOsdNo(1);
    other.setImageNo(6);
    other.setOsdType(0);
    sceneOf(d)->setOsdControlDataList({layer, other});
    // The same 512 x 100 as the item's rectangle, so the first signal counts as no change of size.
    StateModel::OSD shown;
    shown.setSize(QSize(512, 100));
    sceneOf(d)->setOSDInfoList({shown});
    QList<DeviceBaseInfo> devices{d};
    auto *item = new OSDItem;
    item->setModel(new OSDModel(devices, layer, picture, 0));
    item->setOsdType(Programming::OSD_TYPE_TEXT);
    place(item, QRect(0, 0, 512, 100));
    QSignalSpy progress(manager(), &WindowItemManager::signal_startSendOsdData);

    emit item->signal_itemRectfChanged(item);
    ASSERT_EQ(sink.calls.size(), 1) << "unchanged: the layer record only";
    // In this test 46 is the layer's record and 42 the picture.
    EXPECT_EQ(int(sink.calls[0].devices.first().masterCmd), 46);
    EXPECT_EQ(sink.calls[0].devices.first().subCmd, 0);
    EXPECT_EQ(sceneOf(d)->getOsdControlDataList().size(), 2) << "the other layer's record survives";
    sink.calls.clear();

    // A new width means the text has to be drawn again. The picture goes out first and the layer's
    // record is held back until the picture is answered.
    item->setWidth(600);
    emit item->signal_itemRectfChanged(item);
    ASSERT_EQ(sink.calls.size(), 1);
    EXPECT_EQ(int(sink.calls[0].devices.first().masterCmd), 42);
    EXPECT_EQ(sink.calls[0].devices.first().subCmd, 0);
    ASSERT_EQ(progress.count(), 1);
    EXPECT_EQ(progress[0], (QList<QVariant>{true, 17}));
    const StateModel::ImageFileData sent = control->getOsdImageInfoById(5);
    EXPECT_EQ(sent.imageHeight(), 100);
    EXPECT_EQ(sent.iCompletionImageWidth(), 600);
    // The stored width is filled up to a multiple of 256 while iCompletionImageWidth keeps the
    // 600. With the next multiple, 768, one bit a pixel gives 768 * 100 / 8 = 9600 bytes, and a
    // file length of 9610.
    EXPECT_EQ(sent.imageWidth() % 256, 0);
    EXPECT_EQ(sent.imageByteData().size(), (sent.imageWidth() * 100 + 7) / 8);
    EXPECT_EQ(sent.imageFileLength(), sent.imageByteData().size() + 2 * 5);
    EXPECT_EQ(sent.checkCode(), DeviceControllerImageFileOPer::pictureCheckCode(sent.imageByteData()));
    sink.calls.clear();

    auto *results = StateModel::ResultModel::getInstance();
    emit results->signal_ResultModel_Changed(true, {result(17, 1)});
    EXPECT_TRUE(sink.calls.isEmpty()) << "waits for the picture's own answer";
    // Two matching answers in one batch still release a single record, and the later one finds
    // nothing waiting: the wait ends with its first match.
    emit results->signal_ResultModel_Changed(true, {result(42, 1), result(42, 1)});
    ASSERT_EQ(sink.calls.size(), 1);
    EXPECT_EQ(int(sink.calls[0].devices.first().masterCmd), 46);
    emit results->signal_ResultModel_Changed(true, {result(42, 1)});
    EXPECT_EQ(sink.calls.size(), 1);
}

TEST_F(LayerTest, DeletingOneOfTwoFirstGenerationLayersLeavesTheDevicesOsdOn)
{
    DeviceBaseInfo d = selectDevice(QStringLiteral("1.0"), 1.0);
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d);
    StateModel::GlobalInfo global;
    control->getGlobalInfo(global);
    // Despite its name, 1 goes with the OSD being on here: the value drops to 0 when the last
    // layer is deleted and the switch-off is sent.
    global.setIsOffOSD(1);
    control->setGlobalInfo(global);
    QList<StateModel::OSD> records;
    for (int n : {0, 1}) {
        StateModel::OSD r;
        r.setOSDNo(n);
        r.setIsAvailable(true);
        records.append(r);
    }
    sceneOf(d)->setOSDInfoList(records);
    QList<OSDItem *> items;
    for (StateModel::OSD &r : records) {
        auto *item = new OSDItem;
        item->setModel(new OSDModel(d, r));
        items.append(place(item, QRect(0, 0, 100, 100)));
    }

    manager()->deleteOSDItem(items[0], true);
    control->getGlobalInfo(global);
    EXPECT_EQ(global.getIsOffOSD(), 1);
    EXPECT_TRUE(sink.calls.isEmpty()) << "no switch-off while a layer is left";

    manager()->deleteOSDItem(items[1], true);
    control->getGlobalInfo(global);
    EXPECT_EQ(global.getIsOffOSD(), 0);
    ASSERT_EQ(sink.calls.size(), 1);
    EXPECT_EQ(int(sink.calls[0].devices.first().masterCmd), 10);
    EXPECT_EQ(sink.calls[0].devices.first().subCmd, 22);
    // Objects given to deleteLater go only when this event is delivered. No event loop runs here,
    // so it is delivered by hand, while canvas and models are still there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(LayerTest, ASecondFirstGenerationPictureReplacesTheLayerAndIsSent)
{
    DeviceBaseInfo d = selectDevice(QStringLiteral("1.0"), 1.0);
    QImage first(40, 20, QImage::Format_ARGB32);
    first.fill(Qt::red);
    QImage second(32, 16, QImage::Format_ARGB32);
    second.fill(Qt::blue);
    QSignalSpy progress(manager(), &WindowItemManager::signal_startSendOsdData);

    OSDItem *item = manager()->addOSDImageItem(first, 0, SourceData());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->scene(), &canvas);
    EXPECT_GT(item->zValue(), 3.1) << "above the window band";
    // The same pointer comes back: the second picture is put into the existing item, so pointers
    // to that item stay good.
    EXPECT_EQ(manager()->addOSDImageItem(second, 0, SourceData()), item);

    EXPECT_EQ(manager()->getItemListByType(WindowItemManager::kOsdKind).size(), 1u);
    ASSERT_EQ(sink.calls.size(), 2);
    for (const RecordingSink::Call &call : sink.calls) {
        EXPECT_EQ(int(call.devices.first().masterCmd), 17);
        EXPECT_EQ(call.devices.first().subCmd, 3);
    }
    EXPECT_EQ(progress.count(), 2);
    QList<StateModel::OSD> kept;
    sceneOf(d)->getOSDInfoList(kept);
    ASSERT_EQ(kept.size(), 1) << "one layer on a first-generation device";
    EXPECT_EQ(kept[0].getSize(), QSize(32, 16));
    // Three bytes a pixel: 32 * 16 * 3 = 1536, and the file length adds 48 for 1584. A width of 32
    // needs no filling up, unlike the 40 in the next test.
    EXPECT_EQ(kept[0].getImage().size(), 32 * 16 * 3);
    EXPECT_EQ(kept[0].getOSDFileLength(), 48 + 32 * 16 * 3);
    EXPECT_EQ(item->getImageOriginal().size(), QSize(32, 16)) << "an offline device completes at once";
}

TEST_F(LayerTest, AFailedFirstGenerationPictureChangeOnAConnectedDevicePutsTheOldRecordBack)
{
    // A connected server with one device: a failed transfer is a real failure.
    LumeoTest::FakeZelServerProxy server(LumeoTest::FakeZelServerProxy::CompletionMode::PostedToCaller);
    // The same port name as selectDevice gives its device, so the server lists it as connected.
    server.setEquipmentTable({{QStringLiteral("COM1"), EquipmentInfo()}});
    DeviceBook::setListingProxy(&server);
    // Declared after server and so run before server is destroyed, also when an ASSERT returns
    // early; DeviceBook does not keep a pointer to a dead proxy.
    const auto unlist = qScopeGuard([] { DeviceBook::setListingProxy(nullptr); });
    // Online, so the change stays open until an answer comes, and can still be taken back.
    DeviceBaseInfo d = selectDevice(QStringLiteral("1.0"), 1.0, true);
    QImage first(40, 20, QImage::Format_ARGB32);
    first.fill(Qt::red);
    QImage second(32, 16, QImage::Format_ARGB32);
    second.fill(Qt::blue);

    OSDItem *item = manager()->addOSDImageItem(first, 0, SourceData());
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(manager()->addOSDImageItem(second, 0, SourceData()), item);
    QList<StateModel::OSD> kept;
    sceneOf(d)->getOSDInfoList(kept);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].getSize(), QSize(32, 16)) << "the change is stored while it is sent";

    StateModel::st_ResultData failed = result(17, 1);
    failed.success = false;
    emit StateModel::ResultModel::getInstance()->signal_ResultModel_Changed(false, {failed});

    sceneOf(d)->getOSDInfoList(kept);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].getSize(), QSize(40, 20)) << "the device kept the first picture, so does the scene";
    // The 40 columns are stored as 48, so the data is 48 * 20 * 3 = 2880 bytes, while getSize
    // still gives the width of 40.
    EXPECT_EQ(kept[0].getImage().size(), 48 * 20 * 3);
}

TEST_F(LayerTest, ASecondGenerationPictureAddsItsLayerRecordAndKeepsOthers)
{
    DeviceBaseInfo d = selectDevice(QStringLiteral("2.0"), 2.0);
    StateModel::ImageFileData picture;
    picture.setImageIndex(9);
    picture.setImageType(0);
    picture.setBIsAvailable(true);
    picture.setImageSize(QSize(64, 32));
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d)->setOsdImageList({picture});
    // An earlier record under another number. It stays at index 0 and the new one is appended
    // after it.
    StateModel::ImageControlData text;
    text.setOsdNo(4);
    sceneOf(d)->setOsdControlDataList({text});
    OSDChanged msg;
    msg.msgType = OSDChanged::Picture;
    msg.image = QImage(64, 32, QImage::Format_ARGB32);
    msg.image.fill(Qt::green);
    msg.position = QPointF(100, 50);
    msg.imageNo = 9;

    manager()->addOsdInfo(msg);

    const Programming::IItemManager::ItemList osd = manager()->getItemListByType(WindowItemManager::kOsdKind);
    ASSERT_EQ(osd.size(), 1u);
    EXPECT_EQ(osd.front()->pos(), QPointF(100, 50));
    const QList<StateModel::ImageControlData> records = sceneOf(d)->getOsdControlDataList();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[1].imageNo(), 9);
    EXPECT_TRUE(records[1].osdSwitch());
    EXPECT_EQ(records[1].startPos(), QPoint(100, 50));
    ASSERT_EQ(sink.calls.size(), 1);
    EXPECT_EQ(int(sink.calls[0].devices.first().masterCmd), 46);
    EXPECT_EQ(sink.calls[0].devices.first().subCmd, 0);
}

// A background of a group that is not spliced lies on its device, as large as the device,
// even where windows may lie anywhere; a new picture layer is the only selected item.
TEST_F(LayerTest, ANewBackgroundCoversItsDeviceAndANewLayerIsSelectedAlone)
{
    // Set up by hand and not with selectDevice, because this device also needs AnyPositionWindow,
    // the setting that must not affect the background.
    StateModelTest::resetModels({StateModelTest::Capability{
        QStringLiteral("2.0"), kModel, QStringLiteral("W"), 2,
        {{QStringLiteral("OSDProperty"), {{"SupportNewOSD", "true"}}},
         {QStringLiteral("windowProperty"), {{"AnyPositionWindow", "true"}}}}}});
    DeviceBaseInfo d = makeDevice(QStringLiteral("COM1"), kModel, 2.0);
    StateModel::DeviceBookModel::getInstance()->addDevice(d);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, StateModel::DeviceControlData());
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(d, 4);
    StateModel::DeviceDataInfo group;
    group.addDevice(d);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    canvas.refreshData();
    manager()->setPresetIndex(0);
    auto *device = dynamic_cast<Programming::IGraphicsItem *>(canvas.getDeviceItemByDeviceBase(d));
    ASSERT_NE(device, nullptr);

    OSDChanged background;
    background.msgType = OSDChanged::Background;
    background.bgIsPicture = false;
    background.bgColor = QColor(10, 20, 30);
    manager()->addOsdInfo(background);
    const auto layers = manager()->getItemListByType(GraphicsScene::kBkgKind);
    ASSERT_EQ(layers.size(), 1u);
    // As a child of the device's item the background moves with it, and its position counts from
    // the device's corner.
    EXPECT_EQ(layers.front()->parentItem(), device);
    EXPECT_EQ(QSizeF(layers.front()->getwidth(), layers.front()->getheight()),
              QSizeF(device->getwidth(), device->getheight()));
    // Made from the operator's message, not from the device's stored background.
    auto *backgroundModel = dynamic_cast<OSDModel *>(layers.front()->getModel());
    ASSERT_NE(backgroundModel, nullptr);
    EXPECT_EQ(backgroundModel->getSourceKind(), 0);

    OSDItem *other = place(manager()->createOSDItem(1, WindowItemManager::kOsdKind, nullptr), QRect(0, 0, 50, 50));
    // Qt ignores setSelected on an item without this flag, and the later check that other was
    // deselected would then pass for nothing.
    other->setFlag(QGraphicsItem::ItemIsSelectable);
    other->setSelected(true);
    StateModel::ImageFileData picture;
    picture.setImageIndex(9);
    picture.setBIsAvailable(true);
    picture.setImageSize(QSize(64, 32));
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d)->setOsdImageList({picture});
    // Empties the kind's list while other stays on the canvas, so the list afterwards holds only
    // the new layer and other can still be asked for its selection.
    manager()->removeItemFromListByType(WindowItemManager::kOsdKind);
    OSDChanged msg;
    msg.msgType = OSDChanged::Picture;
    msg.image = QImage(64, 32, QImage::Format_ARGB32);
    msg.image.fill(Qt::green);
    msg.imageNo = 9;
    manager()->addOsdInfo(msg);
    const auto osd = manager()->getItemListByType(WindowItemManager::kOsdKind);
    ASSERT_EQ(osd.size(), 1u);
    EXPECT_TRUE(osd.front()->isSelected());
    EXPECT_FALSE(other->isSelected());
    auto *pictureModel = dynamic_cast<OSDModel *>(osd.front()->getModel());
    ASSERT_NE(pictureModel, nullptr);
    EXPECT_EQ(pictureModel->getSourceKind(), 0);
}

TEST_F(LayerTest, ASecondGenerationTextMessageMakesTheCaptionTimerOnceAndOtherMessagesDropIt)
{
    selectDevice(QStringLiteral("2.0"), 2.0);
    OSDChanged text;
    text.msgType = OSDChanged::Text;
    manager()->addOsdInfo(text);
    manager()->addOsdInfo(text);
    EXPECT_EQ(manager()->findChildren<QTimer *>().size(), 1);
    OSDChanged reread;
    reread.msgType = OSDChanged::RereadLogos;
    manager()->addOsdInfo(reread);
    // Looked for without running the event loop, so the timer must be gone when addOsdInfo
    // returns, not merely marked for deletion later.
    EXPECT_TRUE(manager()->findChildren<QTimer *>().isEmpty());
}

// On a first-generation group, closing any layer family closes the OSD layers (the
// family plays no part) and tells the centre the OSD was closed.
TEST_F(LayerTest, AFirstGenerationCloseAllClosesTheOsdLayersWhateverTheFamily)
{
    DeviceBaseInfo d = selectDevice(QStringLiteral("1.0"), 1.0);
    StateModel::OSD record;
    record.setOSDNo(0);
    record.setIsAvailable(true);
    sceneOf(d)->setOSDInfoList({record});
    auto *osd = new OSDItem;
    osd->setModel(new OSDModel(d, record));
    place(osd, QRect(0, 0, 100, 100));
    auto *logo = new OSDItem;
    canvas.addItem(logo);
    manager()->addItem(WindowItemManager::kLogoKind, logo);
    QSignalSpy closed(manager(), &WindowItemManager::signal_closeOsd);

    manager()->slot_closeAllOsdItem(3);
    EXPECT_TRUE(manager()->getItemListByType(WindowItemManager::kOsdKind).empty());
    EXPECT_EQ(manager()->getItemListByType(WindowItemManager::kLogoKind).size(), 1u);
    EXPECT_EQ(closed.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The first generation's text message opens the text-picture editor centred over the centre
// widget: left x + (width - 600) / 2, top y + (height - 100) / 2, 600 x 350.
TEST_F(LayerTest, AFirstGenerationTextMessageOpensTheEditorOverTheCentreWidget)
{
    selectDevice(QStringLiteral("1.0"), 1.0);
    QWidget centre;
    // With 1000 x 700 at the origin, x is (1000 - 600) / 2 = 200 and y is (700 - 100) / 2 = 300.
    // The y formula takes 100 and not the editor's height of 350.
    centre.setGeometry(0, 0, 1000, 700);
    canvas.setStageDeskrWidgetSource([&centre] { return &centre; });
    OSDChanged text;
    text.msgType = OSDChanged::Text;
    manager()->addOsdInfo(text);
    const QList<TextPictureFactory *> editors = centre.findChildren<TextPictureFactory *>();
    ASSERT_EQ(editors.size(), 1);
    EXPECT_EQ(editors.first()->geometry(), QRect(200, 300, 600, 350));
    ASSERT_NE(editors.first()->window(), nullptr);
    EXPECT_EQ(editors.first()->window()->geometry().topLeft(), QPoint(200, 300));
    EXPECT_TRUE(manager()->getItemListByType(WindowItemManager::kOsdKind).empty()) << "the layer comes with its picture";
    delete editors.first();
    canvas.setStageDeskrWidgetSource(nullptr);
}

TEST(CaptionPictures, TurningAPictureMovesItsColumnsLeft)
{
    QImage abc(3, 1, QImage::Format_ARGB32);
    abc.setPixel(0, 0, qRgb(255, 0, 0));
    abc.setPixel(1, 0, qRgb(0, 255, 0));
    abc.setPixel(2, 0, qRgb(0, 0, 255));
    QImage turned;
    // Turning by n puts source column (x + n) mod width at x: with 1, red green blue becomes green
    // blue red.
    WindowItemManager::cutImgeByIndex(1, QPixmap::fromImage(abc), turned);
    EXPECT_EQ(turned.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(turned.pixel(1, 0), qRgb(0, 0, 255));
    EXPECT_EQ(turned.pixel(2, 0), qRgb(255, 0, 0));
    // 4 is more than the width of 3. turned still holds the last result, so this also shows that
    // the output is written afresh.
    WindowItemManager::cutImgeByIndex(4, QPixmap::fromImage(abc), turned);
    EXPECT_EQ(turned.pixel(0, 0), qRgb(255, 0, 0)) << "beyond the width: unchanged";
}

TEST_F(LayerTest, ACaptionScrollsOneColumnATickAndItsSpeedSetsTheTick)
{
    selectDevice(QStringLiteral("2.0"), 2.0);
    // A text message makes the caption timer; its own layer is not needed here.
    OSDChanged text;
    text.msgType = OSDChanged::Text;
    manager()->addOsdInfo(text);
    // The text's own layer is taken away and what it sent is forgotten, so that the item built
    // below is the only caption scrolled.
    manager()->hideItemByType(WindowItemManager::kOsdKind);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sink.calls.clear();
    // A colour channel holds 256 values, too few for 300 columns, so a column's number is split:
    // column 299 has red 43 and green 1. column0 joins them again as 43 + 256 * 1.
    QImage picture(300, 2, QImage::Format_ARGB32);
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 2; ++y)
            picture.setPixel(x, y, qRgb(x % 256, x / 256, 0));
    auto *item = new OSDItem;
    StateModel::ImageControlData record;
    record.setOsdType(1);
    record.setScrollType(0);
    record.setScrollSpeed(5);
    StateModel::ImageFileData file;
    DeviceBaseInfo d = StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().first();
    item->setModel(new OSDModel(d, record, file, 0));
    item->setOsdType(Programming::OSD_TYPE_TEXT);
    item->setImage(picture);
    place(item, QRect(0, 0, 300, 2));
    auto *timer = manager()->findChild<QTimer *>();
    ASSERT_NE(timer, nullptr);

    // Gives the picture column now at the left edge, which is the scroll offset while that is
    // below the width.
    const auto column0 = [&] {
        const QRgb c = item->shownImage().pixel(0, 0);
        return qRed(c) + 256 * qGreen(c);
    };
    QList<int> seen;
    // Ticks are made by calling the slot directly, with no waiting. seen[i] belongs to tick i + 1.
    // Offsets run from 1 to 301 and start again, so 302 ticks cover one full round of 301 and the
    // first tick of the next.
    for (int tick = 1; tick <= 302; ++tick) {
        manager()->slot_osdTextScrollCaption();
        seen.append(column0());
    }
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(seen[298], 299);
    EXPECT_EQ(seen[299], 0) << "offset 300 is the whole turn";
    EXPECT_EQ(seen[300], 0) << "offset 301 shows the picture as it is";
    EXPECT_EQ(seen[301], 1) << "then it starts again";
    // The interval is 2000 minus 18 for each step of speed: 2000 - 18 * 5 = 1910. Speed 10 gives
    // 1820 and speed 0 gives 2000, as checked below.
    EXPECT_EQ(timer->interval(), 1910);
    EXPECT_EQ(item->getImageOriginal().pixel(5, 0), picture.pixel(5, 0)) << "the picture itself stays";

    // The speed is read at the tick, so a new value takes effect with the next call of the slot.
    static_cast<OSDModel *>(item->getModel())->setOsdTextSpeedValue(50);
    manager()->slot_osdTextScrollCaption();
    EXPECT_EQ(timer->interval(), 1820) << "speeds beyond 10 count as 10";
    static_cast<OSDModel *>(item->getModel())->setOsdTextSpeedValue(0);
    manager()->slot_osdTextScrollCaption();
    EXPECT_EQ(timer->interval(), 2000);
    EXPECT_EQ(column0(), 0) << "speed 0 shows the picture unscrolled";
}
