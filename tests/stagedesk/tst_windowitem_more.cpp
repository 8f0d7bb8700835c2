// A window switched to a combined input, and a pixel-to-pixel window fitted to its crop,
// on a canvas with the fixture's sink recording what reaches the devices.
#include "stagedeskfixture.h"
#include "../statemodel/statemodelfixture.h"

#include <graphicsscene.h>
#include <windowitem.h>
#include <windowitemmanager.h>
#include <windowmodel.h>

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <edidata.h>
#include <outputinfo.h>
#include <outputmosaicinfo.h>
#include <scenesdatamodel.h>

#include <iconfigure.h>
#include <pluginmanager.h>

#include <QAction>
#include <QGraphicsOpacityEffect>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QSet>
#include <QSettings>
#include <QStyleOptionGraphicsItem>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

using namespace StageDeskTest;
using StateModel::DeviceBaseInfo;

namespace {

// The capability file written by capability() and the devices made by addDevice() both carry this
// model id, which ties a device to the limits a test sets for it.
constexpr int kGeneric = 20001;
using Attributes = QList<QPair<QString, QString>>;

// Builds one input record from two parts, the input's identity and its EDID size. The tests vary
// the parts separately: group 0 serves as A-class and group 1 as plain, and timing 0 stands for an
// input without timing, whose EDID size then is not used.
StateModel::InputPropertyData inputRecord(int type, int number, int group, QSize edid, int timing = 1,
                                          QString name = QStringLiteral("DVI1"))
{
    StateModel::InputPropertyData record;
    StateModel::InputInfo info;
    info.setInputType(type);
    info.setInputSourceNo(number);
    info.setGroupNo(group);
    info.setTimingStatus(timing);
    info.setName(name);
    record.setInputInfo(info);
    StateModel::EDIDData data;
    data.setActiveWidth(edid.width());
    data.setActiveHeight(edid.height());
    record.setEDIDData(data);
    return record;
}

// The models behind these tests are singletons, so whatever a test puts into them outlives its
// scene and window. The helpers fill them in a fixed order: capability() first, because it empties
// the models, then addDevice(), then select(), and only then the window.
class WindowItemMore : public StageDeskFixture
{
protected:
    // resetModels() does not itself empty the combined inputs or set the effective type, so both
    // are put back here; otherwise a list filled by one test would still offer its group numbers
    // to the next.
    void TearDown() override
    {
        StateModel::DeviceControlDataModel::getInstance()->getCombineSourceData().clear();
        StateModel::DeviceControlDataModel::getInstance()->setEmSigEffectiveType(
            CommonType::em_SYSMDL_COMBINE_EFFECTIVE_TYPE(0));
        StateModelTest::resetModels();
        StageDeskFixture::TearDown();
    }
    // Writes one capability file for the generic model and loads it as the only one. Loading goes
    // through resetModels(), which clears the device book, the selection and the scene data, so a
    // call after addDevice() would throw that device away.
    static void capability(const Attributes &extra)
    {
        Attributes window{{"WindowMinWidth", "64"},    {"WindowMinHeight", "64"}, {"WindowMaxWidth", "8192"},
                          {"WindowMaxHeight", "8192"}, {"WindowLeftX", "-10000"}, {"WindowRightX", "10000"},
                          {"WindowUpY", "-10000"},     {"WindowDownY", "10000"},  {"WindowCount", "16"}};
        for (const auto &own : extra) {
            // The default of the same name goes before the test's own value is appended, because
            // an XML element may not carry an attribute twice. {"WindowCount", "3"} thus replaces
            // the 16, while "AnyPositionWindow" has no default and is simply added.
            window.erase(std::remove_if(window.begin(), window.end(), [&own](const auto &a) { return a.first == own.first; }),
                         window.end());
            window.append(own);
        }
        StateModelTest::resetModels({{QStringLiteral("2.0"), kGeneric, QStringLiteral("W"), 2,
                                      {{QStringLiteral("windowProperty"), window}}}});
    }
    // Registers a device in the device book, then its inputs and outputs in the control data, then
    // its scene data. The returned copy is the key that select(), combined() and the window's
    // model use to refer to the device.
    DeviceBaseInfo addDevice(const QString &port, const QList<StateModel::InputPropertyData> &inputs)
    {
        DeviceBaseInfo device = makeDevice(port, kGeneric, 2.0);
        device.setLinkPortDescName(port);
        StateModel::DeviceBookModel::getInstance()->addDevice(device);
        StateModel::DeviceControlData data;
        data.setInputResolution(inputs);
        StateModel::OutputMosaicInfo mosaic;
        // One output of 1920 by 1080 in a mosaic of one row and one column makes that the device's
        // whole area; the pixel-to-pixel test relies on this size as its limit.
        mosaic.setOutputInfoList({StateModel::OutputInfo(QPoint(0, 0), QSize(1920, 1080), StateModel::InputInfo())});
        mosaic.setRow(1);
        mosaic.setColumn(1);
        data.setOutputMosaicInfo(mosaic);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, data);
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(device, 4);
        return device;
    }
    // Makes the devices the current group and the given input the current signal, which is the
    // state a new window is created from. The first device also becomes the signal's device; for
    // an empty list value(0) yields a default-constructed one instead of failing.
    static void select(const QList<DeviceBaseInfo> &devices, const StateModel::InputPropertyData &input)
    {
        StateModel::DeviceDataInfo group;
        for (const DeviceBaseInfo &d : devices)
            group.addDevice(d);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        DeviceBaseInfo first = devices.value(0);
        StateModel::DeviceControlDataModel::getInstance()->setSigCurSelDevice(first);
        StateModel::InputInfo info = input.getInputInfo();
        StateModel::DeviceControlDataModel::getInstance()->setCurSelSiganl(info);
        StateModel::DeviceControlDataModel::getInstance()->setEmSigEffectiveType(
            CommonType::em_SYSMDL_COMBINE_EFFECTIVE_TYPE(0));
    }
    // One window of the input on a free-position canvas, at the given size.
    WindowItem *freeWindow(GraphicsScene &scene, QSizeF size, const QString &inputName = QStringLiteral("DVI1"))
    {
        // The capability has to come first, as it empties the models that the next two lines fill.
        capability({{"AnyPositionWindow", "true"}});
        const StateModel::InputPropertyData plain = inputRecord(3, 1, 1, QSize(1920, 1080), 1, inputName);
        select({addDevice(QStringLiteral("COM1"), {plain})}, plain);
        // The result may be null, so the size is set only on a real window and the null is passed
        // on for the calling test to assert on.
        WindowItem *window = scene.addWindowItem(QPointF(0, 0), QRectF(0, 0, 7680, 4320));
        if (window)
            window->setSize(size, false);
        return window;
    }
    // Each member pairs a device with the input it contributes, so one source can span several
    // devices. With no members the result is still a named source with a group number, which is
    // how the empty combination is made.
    static StateModel::CombineSourceData combined(const QString &name, int groupNo,
                                                  const QList<QPair<DeviceBaseInfo, StateModel::InputInfo>> &members)
    {
        StateModel::CombineSourceData source;
        source.setInputName(name);
        source.setSignalGroupNo(groupNo);
        for (const auto &m : members)
            source.addCombineSignalData(m.first, m.second);
        return source;
    }
};

TEST_F(WindowItemMore, AWindowSwitchedToACombinedInputShowsItsNameAndSpansItsDevices)
{
    capability({{"AnyPositionWindow", "true"}});
    const StateModel::InputPropertyData plain = inputRecord(3, 1, 1, QSize(1920, 1080));
    const StateModel::InputPropertyData second = inputRecord(3, 4, 1, QSize(1280, 720), 1, QStringLiteral("DVI4"));
    DeviceBaseInfo a = addDevice(QStringLiteral("COM1"), {plain, second});
    DeviceBaseInfo b = addDevice(QStringLiteral("COM2"), {plain, second});
    // Only the first device is selected, so the window starts on input 1 of that device; the
    // second can reach its device list only through the combination.
    select({a}, plain);
    GraphicsScene scene;
    WindowItem *window = scene.addWindowItem(QPointF(0, 0), QRectF(0, 0, 7680, 4320));
    ASSERT_NE(window, nullptr);
    // The combination is handed input identities without EDID data, so the width of 1280 expected
    // below has to be looked up in the device's own records.
    StateModel::CombineSourceData source =
        combined(QStringLiteral("Wall"), 7, {{a, second.getInputInfo()}, {b, second.getInputInfo()}});
    // The spy starts after the window has been created and therefore counts switches alone.
    QSignalSpy switched(window, &WindowItem::signal_windowSwitchSignalInfo);
    window->setCombinSourceData(source);
    EXPECT_EQ(switched.count(), 1);
    WindowModel *model = window->windowModel();
    EXPECT_EQ(model->getStrSignalName(), QStringLiteral("Wall"));
    EXPECT_EQ(model->getDeviceBaseList().size(), 2);
    for (const DeviceBaseInfo &d : {a, b})
        EXPECT_EQ(model->getInputPropertyData(d).getInputInfo().getInputSourceNo(), 4) << "each device's own input";
    EXPECT_EQ(model->getInputPropertyData(a).getEDIDData().getActiveWidth(), 1280) << "the device's current data";

    // An empty combination takes the name and leaves the window without inputs, silently.
    StateModel::CombineSourceData empty = combined(QStringLiteral("Empty"), 8, {});
    // The count stays at the 1 left by the first switch, which shows that no second signal was
    // sent although the name and the device list both changed.
    window->setCombinSourceData(empty);
    EXPECT_EQ(switched.count(), 1);
    EXPECT_EQ(model->getStrSignalName(), QStringLiteral("Empty"));
    EXPECT_TRUE(model->getDeviceBaseList().isEmpty());
}

TEST_F(WindowItemMore, TheACountMovesOnlyBetweenAClassAndOtherInputsAndAFullDeviceRefusesTheSwitch)
{
    // The limit of 3 replaces the default 16 so that a few windows fill the device, and the
    // restriction flag is switched on for the double weight of A-class inputs.
    capability({{"AnyPositionWindow", "true"}, {"IsNeedRestrictAInputWindows", "true"}, {"WindowCount", "3"}});
    const StateModel::InputPropertyData plain = inputRecord(3, 1, 1, QSize(1920, 1080));
    const StateModel::InputPropertyData aClass = inputRecord(3, 2, 0, QSize(1920, 1080), 1, QStringLiteral("HDMI2"));
    const StateModel::InputPropertyData aOther = inputRecord(3, 3, 0, QSize(1920, 1080), 1, QStringLiteral("HDMI3"));
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), {plain, aClass, aOther});
    select({device}, plain);
    GraphicsScene scene;
    WindowItemManager *manager = scene.getWindowItemManger();
    WindowItem *window = scene.addWindowItem(QPointF(0, 0), QRectF(0, 0, 7680, 4320));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(manager->getWindowItemCount(device), 1);

    struct Step
    {
        const char *what;
        StateModel::InputPropertyData to;
        int count;
        QString shown;
    };
    // The steps run on one window and each starts from the state the previous one left: the count
    // goes from 1 to 2, stays at 2, and returns to 1. Reordering the rows would change the
    // expected counts.
    const Step steps[] = {{"plain to A-class weighs double", aClass, 2, QStringLiteral("A")},
                          {"A-class to A-class keeps the count", aOther, 2, QStringLiteral("B")},
                          {"A-class to plain weighs one again", plain, 1, QStringLiteral("C")}};
    // Incremented before use, so the steps get groups 21, 22 and 23, and no two sources in this
    // test share a number.
    int groupNo = 20;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        StateModel::CombineSourceData source = combined(step.shown, ++groupNo, {{device, step.to.getInputInfo()}});
        window->setCombinSourceData(source);
        EXPECT_EQ(manager->getWindowItemCount(device), step.count);
        EXPECT_EQ(window->windowModel()->getStrSignalName(), step.shown);
    }

    // With two more plain windows the device is full: an A-class switch changes nothing.
    ASSERT_NE(scene.addWindowItem(QPointF(100, 0), QRectF(0, 0, 7680, 4320)), nullptr);
    ASSERT_NE(scene.addWindowItem(QPointF(200, 0), QRectF(0, 0, 7680, 4320)), nullptr);
    // Three plain windows weigh 1 each and reach the limit of 3. Switching one to an A-class input
    // would make it weigh 2, for a total of 4, so the switch must be refused.
    ASSERT_EQ(manager->getWindowItemCount(device), 3);
    QSignalSpy switched(window, &WindowItem::signal_windowSwitchSignalInfo);
    StateModel::CombineSourceData refused = combined(QStringLiteral("Refused"), 30, {{device, aClass.getInputInfo()}});
    window->setCombinSourceData(refused);
    EXPECT_EQ(manager->getWindowItemCount(device), 3);
    // A refusal must leave nothing half done: the name is still the "C" of the last step, the
    // input is still number 1, and no switch signal has been sent.
    EXPECT_EQ(window->windowModel()->getStrSignalName(), QStringLiteral("C"));
    EXPECT_EQ(window->windowModel()->getInputPropertyData(device).getInputInfo().getInputSourceNo(), 1);
    EXPECT_EQ(switched.count(), 0);
}

TEST_F(WindowItemMore, AnActionCarryingASignalGroupNumberAppliesThatCombinedInput)
{
    capability({{"AnyPositionWindow", "true"}});
    const StateModel::InputPropertyData plain = inputRecord(3, 1, 1, QSize(1920, 1080));
    const StateModel::InputPropertyData second = inputRecord(3, 4, 1, QSize(1280, 720), 1, QStringLiteral("DVI4"));
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), {plain, second});
    select({device}, plain);
    GraphicsScene scene;
    WindowItem *window = scene.addWindowItem(QPointF(0, 0), QRectF(0, 0, 7680, 4320));
    ASSERT_NE(window, nullptr);
    // This is a reference to the model's own list, so the appended sources are visible to the
    // window at once and stay there until TearDown() clears them.
    QList<StateModel::CombineSourceData> &list = StateModel::DeviceControlDataModel::getInstance()->getCombineSourceData();
    list.append(combined(QStringLiteral("Other"), 41, {{device, plain.getInputInfo()}}));
    list.append(combined(QStringLiteral("Stage"), 42, {{device, second.getInputInfo()}}));

    // The slot takes no argument, so the group number travels in the action's data. 99 matches
    // neither 41 nor 42, and the window must keep input 1.
    QAction unknown(QStringLiteral("none"));
    unknown.setData(99);
    QObject::connect(&unknown, SIGNAL(triggered()), window, SLOT(slot_selectCombineSource()));
    unknown.trigger();
    EXPECT_EQ(window->windowModel()->getInputPropertyData(device).getInputInfo().getInputSourceNo(), 1);

    QAction stage(QStringLiteral("Stage"));
    stage.setData(42);
    QObject::connect(&stage, SIGNAL(triggered()), window, SLOT(slot_selectCombineSource()));
    // The connection is direct within one thread, so trigger() returns only after the slot has run
    // and the result can be checked on the next line.
    stage.trigger();
    EXPECT_EQ(window->windowModel()->getStrSignalName(), QStringLiteral("Stage"));
    EXPECT_EQ(window->windowModel()->getInputPropertyData(device).getInputInfo().getInputSourceNo(), 4);
    // Called directly, the lookup reports an unknown group number by returning false.
    EXPECT_FALSE(window->selectCombineSource(7));
}

TEST_F(WindowItemMore, TheSourceMenuMarksTheWindowsInputWithADrawnCheckMark)
{
    capability({{"AnyPositionWindow", "true"}});
    const StateModel::InputPropertyData plain = inputRecord(3, 1, 1, QSize(1920, 1080));
    const StateModel::InputPropertyData other = inputRecord(3, 4, 1, QSize(1280, 720), 1, QStringLiteral("DVI4"));
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), {plain, other});
    select({device}, plain);
    GraphicsScene scene;
    WindowItem *window = scene.addWindowItem(QPointF(0, 0), QRectF(0, 0, 7680, 4320));
    ASSERT_NE(window, nullptr);
    // The caller owns the menu that buildContextMenu() returns; the pointer deletes it, together
    // with the submenus it parents, even when an assertion ends the test early.
    std::unique_ptr<QMenu> menu(window->buildContextMenu());
    ASSERT_FALSE(menu->actions().isEmpty());
    QMenu *sources = menu->actions().first()->menu();
    ASSERT_NE(sources, nullptr);
    QAction *mine = nullptr, *theOther = nullptr;
    // The entries are found by the input names given to inputRecord(), so the test does not depend
    // on their order in the submenu.
    for (QAction *a : sources->actions()) {
        if (a->text() == QStringLiteral("DVI1"))
            mine = a;
        if (a->text() == QStringLiteral("DVI4"))
            theOther = a;
    }
    ASSERT_TRUE(mine && theOther);
    EXPECT_TRUE(mine->isChecked());
    EXPECT_FALSE(theOther->isChecked());
    EXPECT_TRUE(theOther->icon().isNull());
    // An icon may deliver a pixmap of another size than the 32 by 32 requested, so the loops and
    // the bounds below use the image's own width and height.
    const QImage mark = mine->icon().pixmap(QSize(32, 32)).toImage();
    ASSERT_FALSE(mark.isNull());
    int opaque = 0, clear = 0;
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x) {
            // Only fully opaque and fully clear pixels are counted; the smoothed edge of the tick
            // falls into neither group. For a 32 by 32 image more than 512 of the 1024 pixels must
            // be clear, which a filled square would fail.
            const int a = qAlpha(mark.pixel(x, y));
            opaque += a == 255;
            clear += a == 0;
        }
    EXPECT_GT(opaque, 20) << "a drawn tick";
    EXPECT_GT(clear, mark.width() * mark.height() / 2) << "on a clear ground";
}

// Paints the window on a white sheet of its own size, so a pixel that is still white is one the
// window did not cover. The state lets a test paint it as if the pointer were over it.
QImage paintWindow(WindowItem *window, QStyle::State state = QStyle::State_None)
{
    QImage image(int(window->getwidth()), int(window->getheight()), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    option.state = state;
    window->paint(&painter, &option, nullptr);
    return image;
}

// The point is given as a share of the image, from 0 up to but not including 1: 0.2 of a 400 pixel
// width is pixel 80, while 1.0 would lie outside the image.
bool isWhite(const QImage &image, QPointF share)
{
    return image.pixel(int(image.width() * share.x()), int(image.height() * share.y())) == qRgb(255, 255, 255);
}

TEST_F(WindowItemMore, AShapedWindowIsDrawnCutOutByItsShapeAndPlainAgainAfterAReset)
{
    GraphicsScene scene;
    WindowItem *window = freeWindow(scene, QSizeF(400, 400));
    ASSERT_NE(window, nullptr);
    QSignalSpy rebuilt(window, &WindowItem::signal_windowShapeImageChanged);
    // The off-diagonal point tells the two shapes apart. At 400 by 400 it is pixel (80, 80), 120
    // from the centre both ways: about 170 in a straight line, inside a circle of radius 200, but
    // 240 as a sum, outside a diamond that reaches 200.
    const QPointF bottomCorner(0.01, 0.99), middle(0.5, 0.5), offDiagonal(0.2, 0.2);

    window->setPolygonType(2); // round
    QImage drawn = paintWindow(window);
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_TRUE(isWhite(drawn, bottomCorner)) << "outside the circle";
    EXPECT_FALSE(isWhite(drawn, middle));
    EXPECT_FALSE(isWhite(drawn, offDiagonal)) << "inside the circle";
    const QImage picture = window->getWindowShapeImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(qAlpha(picture.pixel(1, picture.height() - 2)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(picture.width() / 2, picture.height() / 2)), 255);
    paintWindow(window);
    EXPECT_EQ(rebuilt.count(), 1) << "the cached picture is drawn again";

    window->setPolygonType(5); // diamond
    // A new shape must invalidate the cached picture; were the round one drawn again, the
    // off-diagonal point would still be covered and the count would stay at 1.
    drawn = paintWindow(window);
    EXPECT_EQ(rebuilt.count(), 2);
    EXPECT_TRUE(isWhite(drawn, offDiagonal)) << "outside the diamond";
    EXPECT_FALSE(isWhite(drawn, middle));

    window->resetShapeType();
    // The reset drops the picture at once, before any repaint, and the plain paint that follows
    // builds none, so the count stays at 2.
    EXPECT_TRUE(window->getWindowShapeImage().isNull());
    drawn = paintWindow(window);
    EXPECT_FALSE(isWhite(drawn, bottomCorner));
    EXPECT_FALSE(isWhite(drawn, offDiagonal));
    EXPECT_EQ(rebuilt.count(), 2);
}

// A window with a clone keeps its shape switch when it takes a shape: the clones lose their
// shapes first, and a clone's reset writes the record it shares with its window.
TEST_F(WindowItemMore, AWindowWithACloneKeepsItsShapeSwitchWhenItTakesAShape)
{
    GraphicsScene scene;
    WindowItem *window = freeWindow(scene, QSizeF(400, 400));
    ASSERT_NE(window, nullptr);
    // addCloneWindow() takes no arguments, so the clone's start and kind have to be in the model
    // before it is called.
    window->windowModel()->setCloneStartX(1000);
    window->windowModel()->setCloneType(CommonType::EM_WINDOW_CLONE_COPY);
    window->addCloneWindow();
    ASSERT_EQ(scene.getWindowItemManger()->getItemListByType(WindowItemManager::kCopyCloneKind).size(), 1u);

    // The switch goes on before the shape is set, so the check at the end fails if resetting the
    // clone's shape clears the shared record and the window does not restore it.
    window->setPolyonEnable(true);
    window->setPolygonType(2);
    EXPECT_EQ(window->polygonType(), 2);
    EXPECT_TRUE(window->getIsPolyonEnable());
}

// Removing the shape acts only on a window that has one (or on a clone).
TEST_F(WindowItemMore, ResettingTheShapeOfAWindowWithoutOneChangesNothing)
{
    GraphicsScene scene;
    WindowItem *window = freeWindow(scene, QSizeF(400, 400));
    ASSERT_NE(window, nullptr);
    // A type of -1 means no shape. The first reset must then return without touching the switch;
    // after a real shape is set, the second reset clears both the type and the switch.
    ASSERT_EQ(window->polygonType(), -1);
    window->setPolyonEnable(true);
    window->resetShapeType();
    EXPECT_TRUE(window->getIsPolyonEnable());
    window->setPolygonType(1);
    window->resetShapeType();
    EXPECT_EQ(window->polygonType(), -1);
    EXPECT_FALSE(window->getIsPolyonEnable());
}

// A shaped window shows only its shape until the pointer is over it; then its title bar
// lies over the shape as on any window.
TEST_F(WindowItemMore, AShapedWindowShowsItsTitleBarOnlyUnderThePointer)
{
    GraphicsScene scene;
    WindowItem *window = freeWindow(scene, QSizeF(400, 400));
    ASSERT_NE(window, nullptr);
    window->setPolygonType(2); // round
    // The point is 192 above the centre of a circle of radius 200, so the shape covers it and the
    // pointer state alone decides whether the title colour appears there.
    const QPoint titleBar(200, 8); // inside the circle, in the title bar's band
    EXPECT_NE(QColor(paintWindow(window).pixel(titleBar)), window->titleColor());
    EXPECT_EQ(QColor(paintWindow(window, QStyle::State_MouseOver).pixel(titleBar)), window->titleColor());
}

// Keeps the family of every text drawn, and nothing else.
class TextFontEngine : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating any of them, so text arrives at
    // drawTextItem() as text with its font.
    TextFontEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    // QPainter refuses to start on an engine whose begin() returns false, so it has to report
    // success although there is nothing to prepare.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &, const QTextItem &text) override { fonts.insert(text.text(), text.font().family()); }
    Type type() const override { return User; }
    // Maps a text to the font family it was drawn in. A text drawn twice keeps the later family,
    // and one never drawn gives an empty string, which matches no expected family.
    QMap<QString, QString> fonts;
};

class TextFontDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &engine; }
    // Mutable because paintEngine() is const and yet must hand out a pointer the painter can write
    // through. The device holds the engine by value, so its records live as long as the device.
    mutable TextFontEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        // QPainter asks for the size and resolution before it draws. The size matches the 400 by
        // 400 window, and 96 dots per inch fixes how point sizes become pixels, whatever the
        // screen of the machine is.
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 400;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        default:
            return QPaintDevice::metric(m);
        }
    }
};

TEST_F(WindowItemMore, TheTitleAndTheSignalNameAreWrittenInTheInterfaceLanguagesFontFamily)
{
    QTemporaryDir dir;
    // The settings file lies in the temporary folder, so the test neither reads nor changes the
    // settings of the user who runs it.
    QSettings settings(dir.filePath(QStringLiteral("user.ini")), QSettings::IniFormat);
    Bx::ExtensionSystem::PluginManager plugins;
    plugins.setSettings(&settings);
    GraphicsScene scene;
    WindowItem *window = freeWindow(scene, QSizeF(400, 400), QStringLiteral("Camera"));
    ASSERT_NE(window, nullptr);
    // These two strings are the keys under which the engine records the fonts, so they must equal
    // the drawn text exactly.
    const QString title = window->getWindowTitle(), name = window->getSignalShowName();
    ASSERT_FALSE(name.isEmpty());

    // The Chinese row sits between two that expect Helvetica, so the same window has to change its
    // family and change back. A font chosen once and kept would fail.
    const QPair<const char *, const char *> rows[] = {{"", "Helvetica"}, {"zh_CN", "PingFangSC-Regular"}, {"en", "Helvetica"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.first);
        IConfigure::setOverrideLanguage(QLatin1String(row.first));
        // A new device for each row starts with no records, so a family noted under the previous
        // language cannot satisfy this one.
        TextFontDevice device;
        {
            // The inner block ends the painter before the recorded fonts are read and before its
            // device is destroyed.
            QPainter painter(&device);
            QStyleOptionGraphicsItem option;
            window->paint(&painter, &option, nullptr);
        }
        const QMap<QString, QString> &fonts = device.engine.fonts;
        EXPECT_EQ(fonts.value(title), QLatin1String(row.second)) << "title " << title.toStdString();
        EXPECT_EQ(fonts.value(name), QLatin1String(row.second)) << "signal name " << name.toStdString();
    }
    // The override is static and would carry over into later tests. The loop uses only EXPECT
    // checks, so a failing row does not skip this line.
    IConfigure::setOverrideLanguage(QString());
    // Detached while the settings still exist: at the end of the test the scene goes first, then
    // the plugin manager, then the settings and their folder.
    plugins.setSettings(nullptr);
}

// drawShape gives the whole window cut out by its shape, opaque inside, and leaves the
// paint's cached picture alone; a window without a shape draws nothing.
TEST_F(WindowItemMore, DrawShapeGivesTheWindowCutOutByItsShapeWithoutTouchingTheCache)
{
    GraphicsScene scene;
    WindowItem *window = freeWindow(scene, QSizeF(400, 300));
    ASSERT_NE(window, nullptr);
    // Draws on a transparent sheet instead of a white one, so the alpha of each pixel shows
    // directly whether drawShape() covered it.
    const auto shapeOf = [window] {
        QImage image(int(window->getwidth()), int(window->getheight()), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        window->drawShape(&painter, &option);
        return image;
    };

    QImage blank(400, 300, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    EXPECT_EQ(shapeOf(), blank) << "no shape, nothing drawn";

    window->setPolygonType(5); // diamond
    // The spy starts after the shape is set, so anything it counts would come from drawShape()
    // itself.
    QSignalSpy rebuilt(window, &WindowItem::signal_windowShapeImageChanged);
    const QImage diamond = shapeOf();
    EXPECT_EQ(rebuilt.count(), 0);
    EXPECT_TRUE(window->getWindowShapeImage().isNull()) << "nothing cached";
    // Takes shares of the width and height, as 400 by 300 is not square. In a diamond the two
    // distances from the centre, each divided by half the side, add up to at most 1: (0.5, 0.1)
    // gives 0.8 and is inside, (0.1, 0.1) gives 1.6 and is outside, (0.05, 0.5) gives 0.9 and is
    // inside.
    const auto alphaAt = [&diamond](double x, double y) {
        return qAlpha(diamond.pixel(int(diamond.width() * x), int(diamond.height() * y)));
    };
    EXPECT_EQ(alphaAt(0.5, 0.5), 255);
    EXPECT_EQ(alphaAt(0.5, 0.1), 255) << "the top point is inside";
    EXPECT_EQ(alphaAt(0.1, 0.1), 0) << "a corner is outside";
    EXPECT_EQ(alphaAt(0.9, 0.9), 0);
    EXPECT_EQ(alphaAt(0.05, 0.5), 255) << "the left point reaches the window's edge";
    // Every seventh pixel in both directions is enough of a sample. Half-transparent edge pixels
    // are left out, since their blended colours would add entries to the set.
    QSet<QRgb> colours;
    for (int y = 0; y < diamond.height(); y += 7)
        for (int x = 0; x < diamond.width(); x += 7)
            if (qAlpha(diamond.pixel(x, y)) == 255)
                colours.insert(diamond.pixel(x, y));
    EXPECT_EQ(colours.size(), 1) << "one fill inside the shape";
}

TEST_F(WindowItemMore, EveryShapeHasADrawnPicture)
{
    for (const char *name : {"heart", "star", "round", "moon", "ellipse", "diamond"}) {
        SCOPED_TRACE(name);
        // The picture is looked up by name among the compiled-in resources; a missing or broken
        // file leaves the renderer invalid and ends the test there.
        QSvgRenderer renderer(QStringLiteral(":/shape/%1.svg").arg(QLatin1String(name)));
        ASSERT_TRUE(renderer.isValid());
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        // Ends painting before the pixels are read.
        painter.end();
        // Counts the pixels that are more than half opaque, 129 or above out of 255.
        int inside = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                inside += qAlpha(image.pixel(x, y)) >= 129;
        // The bounds are 15 and 95 percent of the 10000 pixels, so both an empty picture and a
        // filled square fail. A circle touching all four sides would cover about 7854.
        EXPECT_GT(inside, 1500);
        EXPECT_LT(inside, 9500);
    }
}

TEST_F(WindowItemMore, ThePanelTextsAndGeometryHelpersReadTheWindow)
{
    capability({{"AnyPositionWindow", "true"}});
    const StateModel::InputPropertyData plain = inputRecord(3, 1, 1, QSize(1920, 1080));
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), {plain});
    select({device}, plain);
    GraphicsScene scene;
    WindowItem *window = scene.addWindowItem(QPointF(10.5, 20.4), QRectF(0, 0, 7680, 4320));
    ASSERT_NE(window, nullptr);
    // The panel shows the position rounded to whole pixels: 10.5 becomes 11 and 20.4 becomes 20.
    EXPECT_EQ(window->getPosName(), QStringLiteral("Start:[11,20]"));
    EXPECT_EQ(window->getSizeName(), QStringLiteral("Size:[960,540]"));
    // The number is stored from 0 and shown from 1.
    EXPECT_EQ(window->getPriorityName(), QStringLiteral("Priority:%1").arg(window->getPriorityNum() + 1));
    EXPECT_TRUE(window->getResolutionName().startsWith(QStringLiteral("Resolution:")));
    // Eleven characters are cut off, the length of "Resolution:" with its colon.
    EXPECT_EQ(window->getResolutionName().mid(11), window->getInputResolution());
    EXPECT_EQ(window->getDeviceSize(), QSize(0, 0)) << "no device item above it on this canvas";

    struct Edge
    {
        QPoint p;
        int edges;
    };
    // The results are sums of flags: left 1, top 2, right 4, bottom 8. For a size of 100 by 50,
    // (10, 0) is left and top, 3; (95, 45) is right and bottom, 12; (-10, 50) is left and bottom,
    // 9. The margin is 10 pixels inclusive, as x = 10 still counts as left and x = 11 does not,
    // and a point beyond the edge counts too.
    for (const Edge &e : {Edge{{10, 0}, 3}, Edge{{11, 25}, 0}, Edge{{95, 45}, 12}, Edge{{-10, 50}, 9}})
        EXPECT_EQ(WindowItem::getCursorPosition(QSize(100, 50), e.p), e.edges) << e.p.x() << "," << e.p.y();
    // Every value is cut, not rounded: 1.9 gives 1 and 10.7 gives 10, where QRectF::toRect() would
    // move the left edge to 2.
    EXPECT_EQ(WindowItem::toRectWithoutRound(QRectF(1.9, 2.5, 10.7, 3.2)), QRect(1, 2, 10, 3));
    // A plain cast to int would give 0 here.
    EXPECT_EQ(WindowItem::floatToInt(-0.5), -1);

    // A shadow replaced by another effect is gone; switching the shadow off again is safe.
    window->setIsShowShadow(true, false);
    // Qt deletes an item's former effect when another one is set, so the window may not use its
    // old shadow afterwards. The later switch-off must remove the effect that is set now.
    window->setShadowEffect(new QGraphicsOpacityEffect);
    EXPECT_NE(qobject_cast<QGraphicsOpacityEffect *>(window->graphicsEffect()), nullptr);
    window->setIsShowShadow(false, false);
    EXPECT_EQ(window->graphicsEffect(), nullptr);
}

TEST_F(WindowItemMore, PixelToPixelFitsTheWindowToItsCrop)
{
    struct Row
    {
        const char *what;
        bool anyPosition;
        QSize edid;
        int timing;
        bool cropOn;
        QRect crop;
        QSize size;
        QRect cropAfter;
        bool cropOnAfter;
        // How often signal_signalInfoChanged is expected, which is once if fitting alters the crop
        // and not at all otherwise.
        int reports;
    };
    const QRect crop(20, 30, 640, 360);
    // On a free canvas the window takes the crop's or the input's size without a limit. On outputs
    // the input's size is compared with the device's 1920 by 1080, not the crop's: 3840 by 2160 is
    // too large even with a 640 by 360 crop. The crop then keeps its corner at (20, 30), takes the
    // device's size and is switched on.
    const Row rows[] = {
        {"any position, crop on: the crop's size", true, {3840, 2160}, 1, true, crop, {640, 360}, crop, true, 0},
        {"any position, crop off: the input's size", true, {3840, 2160}, 1, false, crop, {3840, 2160}, crop, false, 0},
        {"outputs, fits, crop on: the crop's size", false, {1280, 720}, 1, true, crop, {640, 360}, crop, true, 0},
        {"outputs, fits, crop off: the input's size", false, {1280, 720}, 1, false, crop, {1280, 720}, crop, false, 0},
        {"outputs, too large, crop on: the device's area, crop cut", false, {3840, 2160}, 1, true, crop, {1920, 1080},
         QRect(20, 30, 1920, 1080), true, 1},
        {"outputs, too large, crop off: crop cut and switched on", false, {3840, 2160}, 1, false, crop, {1920, 1080},
         QRect(20, 30, 1920, 1080), true, 1},
        {"outputs, no timing: 1080p fits the device", false, {3840, 2160}, 0, false, crop, {1920, 1080}, crop, false,
         0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        capability({{"AnyPositionWindow", row.anyPosition ? "true" : "false"}});
        const StateModel::InputPropertyData input = inputRecord(3, 1, 1, row.edid, row.timing);
        DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), {input});
        select({device}, input);
        GraphicsScene scene;
        scene.initData();
        WindowItem *window = scene.addWindowItem(QPointF(0, 0), QRectF(0, 0, 7680, 4320));
        ASSERT_NE(window, nullptr);
        window->setCropRect(row.crop);
        window->setCropSwitch(row.cropOn);
        // Created after the crop has been set, so reports from that setup are not counted.
        QSignalSpy cropReports(window, &WindowItem::signal_signalInfoChanged);
        // The test emits the window's own request signal, which Qt allows from outside the class,
        // and so runs whatever is connected to it before the checks begin.
        emit window->signal_onPTPMaxItem(window);
        EXPECT_TRUE(window->getPTPRefresh());
        EXPECT_EQ(QSizeF(window->getwidth(), window->getheight()), QSizeF(row.size));
        EXPECT_EQ(window->getCropRect(), row.cropAfter);
        EXPECT_EQ(window->getCropSwitch(), row.cropOnAfter);
        EXPECT_EQ(cropReports.count(), row.reports);
        // Each row registers COM1 afresh, so its control data and book entry are removed before
        // the next row. The scene and its window still exist here and go only at the end of the
        // loop body.
        StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(device);
        StateModel::DeviceBookModel::getInstance()->clearDevice();
    }
}

} // namespace
