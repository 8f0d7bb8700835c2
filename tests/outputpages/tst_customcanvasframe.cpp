/*
 * Checks what the canvas draws by counting pixels in a grabbed image, and what its DVI menu offers
 * and writes back by driving actions and buttons directly. Mosaic supplies the screens to draw,
 * paint() renders them on white, and the pixel helpers judge colour. For the menu,
 * deviceWithInputs() makes a device current in the shared state models and setMenu() rebuilds the
 * entries from it, so the device has to be set up before each rebuild. A select button is pressed
 * before an action is triggered, because the press decides which output entry receives the input.
 */
#include "customcanvasframe.h"
#include "widgettestsupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

bool isGrey(QRgb p)
{
    // Sums the distance of the three channels from 0x53: 3 off in each gives 9 and passes, 4 off
    // in each gives 12 and fails.
    return qAbs(qRed(p) - 0x53) + qAbs(qGreen(p) - 0x53) + qAbs(qBlue(p) - 0x53) < 12;
}

// Screens of a row of 1920 x 1080 outputs.
struct Mosaic
{
    // Only position and numbers are set here; the 1920 x 1080 size comes from the defaults of
    // ScreenInfo.
    explicit Mosaic(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto s = std::make_unique<ScreenInfo>();
            s->columnIndex = i;
            s->x = i * 1920;
            s->number = i + 1;
            // The raw pointer is taken before the move empties s. The object stays at its heap
            // address while the vector grows, so list is valid as long as the Mosaic lives.
            list << s.get();
            owned.push_back(std::move(s));
        }
    }
    std::vector<std::unique_ptr<ScreenInfo>> owned;
    QList<ScreenInfo *> list;
};

QImage paint(CustomCanvasFrame &canvas)
{
    // White makes every drawn pixel stand out, and without a border the drawing starts at pixel
    // (0, 0).
    canvas.setStyleSheet(QStringLiteral("background:white; border:none;"));
    // grab() renders a widget that was never shown. Its pixels match widget coordinates at a
    // device pixel ratio of 1.
    return canvas.grab().toImage();
}

int nonWhiteNonGrey(const QImage &image, const QRect &area)
{
    // Counts tinted pixels, meaning neighbouring channels more than 8 apart; white, black and any
    // grey pass. The area has to lie inside the image, and its right and bottom are inclusive.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAbs(qRed(p) - qGreen(p)) > 8 || qAbs(qGreen(p) - qBlue(p)) > 8)
                ++count;
        }
    return count;
}

} // namespace

TEST(CustomCanvasFrame, OutputScreensAreGreyOutlinesAtScaleWithLabels)
{
    Mosaic mosaic(2);
    CustomCanvasFrame canvas;
    canvas.resize(400, 120);
    canvas.setScale(0.1);
    canvas.setScreenInfoList(mosaic.list);
    const QImage image = paint(canvas);
    // Outlines of 192 x 108 at x 0 and 192: grey on the left edge of the second screen.
    EXPECT_TRUE(isGrey(image.pixel(192, 50)));
    // The bottom edge of the first screen, 1080 * 0.1 = 108; the next point lies inside that
    // screen, where nothing grey may be.
    EXPECT_TRUE(isGrey(image.pixel(100, 108)));
    EXPECT_FALSE(isGrey(image.pixel(150, 85)));
    // Text (drawn antialiased in the pen's grey) inside each screen's label corner.
    int labelPixels = 0;
    // The area starts inside the outline, so only text can count. The low threshold of 20 keeps
    // the check independent of the font's glyph shapes.
    for (int y = 4; y < 22; ++y)
        for (int x = 10; x < 60; ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++labelPixels;
    EXPECT_GT(labelPixels, 20);
    EXPECT_EQ(nonWhiteNonGrey(image, QRect(0, 0, 400, 120)), 0) << "only the grey pen draws, in no colour";
    image.save(WidgetTest::screenshotDir() + "/canvas_output.png");
}

TEST(CustomCanvasFrame, TinyScreensGetNoText)
{
    Mosaic mosaic(2);
    CustomCanvasFrame canvas;
    canvas.resize(60, 30);
    // At 0.01 a screen is about 19 x 11 pixels. The area counted below, x 3 to 15 and y 3 to 7,
    // stays clear of its outline.
    canvas.setScale(0.01);
    canvas.setScreenInfoList(mosaic.list);
    const QImage tiny = paint(canvas);
    int inside = 0;
    for (int y = 3; y < 8; ++y)
        for (int x = 3; x < 16; ++x)
            if (tiny.pixel(x, y) != qRgb(255, 255, 255))
                ++inside;
    EXPECT_EQ(inside, 0);
}

TEST(CustomCanvasFrame, InputCellsKeepTheirMinimumSize)
{
    CustomCanvasFrame canvas;
    canvas.setOutputOrInput(CANVAS_INPUT);
    Mosaic mosaic(3);
    canvas.setScreenInfoList(mosaic.list);
    // isHidden() reads the button's own flag; isVisible() would be false for every button here, as
    // the canvas is never shown.
    EXPECT_FALSE(canvas.selectButton(0)->isHidden());
    EXPECT_FALSE(canvas.selectButton(2)->isHidden());
    EXPECT_TRUE(canvas.selectButton(3)->isHidden());
    Mosaic five(5);
    canvas.setScreenInfoList(five.list);
    EXPECT_TRUE(canvas.selectButton(3)->isHidden()) << "more than four screens keep the buttons as they were";
}

TEST(CustomCanvasFrame, AMenuChoiceIsWrittenIntoTheInputListOnce)
{
    CustomCanvasFrame canvas;
    QList<StateModel::OutputInfo> inputs{{}, {}};
    canvas.setInputInfoList(inputs);
    canvas.setMenu(); // no device selected: an empty menu, nothing connected twice
    canvas.setMenu();
    QList<QList<StateModel::OutputInfo>> emitted;
    QObject::connect(&canvas, &CustomCanvasFrame::signal_setDVIInfoList, &canvas,
                     [&emitted](QList<StateModel::OutputInfo> l) { emitted << l; });
    // Drive an action the way the menu does: the action carries the input's identity.
    QAction action;
    CustomCanvasFrame::Identification id;
    id.type = EInputSourceType(5);
    id.number = 2;
    id.groupNo = 7;
    id.name = QStringLiteral("DVI3");
    action.setData(QVariant::fromValue(id));
    QObject::connect(&action, &QAction::triggered, &canvas, &CustomCanvasFrame::slot_SelectDVI);
    // The press selects entry 0 as the target; the action alone does not say which output it is
    // for.
    emit canvas.selectButton(0)->pressed();
    action.trigger();
    ASSERT_EQ(emitted.size(), 1);
    const auto list = emitted.at(0);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).getInputInfo().getName(), "DVI3");
    EXPECT_EQ(list.at(0).getInputInfo().getGroupNo(), 7);
    // The entry whose button was not pressed must still equal a default one.
    EXPECT_EQ(list.at(1).getInputInfo().getName(), StateModel::OutputInfo().getInputInfo().getName());
}

#include "statemodelfixture.h"

#include <QMenu>
#include <devicecontroldata.h>
#include <inputpropertydata.h>

namespace {

// Selects a device of protocol 2.0 whose inputs have the given types.
void deviceWithInputs(const QList<int> &types)
{
    using namespace StateModelTest;
    resetModels({Capability{"2.0", 0x7001, "Test", 2, {{"outputProperty", {{"IsSupportOutputAudio", "true"}}}}}});
    const StateModel::DeviceBaseInfo dev = device(0x7001, "p");
    // The menu is built for the current device, so the same device is made current here and given
    // its input records below.
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(dev));
    QList<StateModel::InputPropertyData> records;
    int n = 0;
    for (int type : types) {
        StateModel::InputInfo in;
        in.setInputSourceType(EInputSourceType(type));
        in.setInputSourceNo(n);
        in.setGroupNo(10 + n);
        // The increment comes last in the pass, so the first input has source number 0 and group
        // 10 but is named "In-1".
        in.setName(QStringLiteral("In-%1").arg(++n));
        StateModel::InputPropertyData record;
        record.setInputInfo(in);
        records << record;
    }
    StateModel::DeviceControlData data;
    data.setInputResolution(records);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, data);
}

QStringList menuTexts(CustomCanvasFrame &canvas)
{
    QStringList out;
    for (QAction *a : canvas.selectionMenu()->actions())
        out << a->text();
    return out;
}

} // namespace

TEST(CustomCanvasFrame, TheDviMenuOffersTheDevicesDviInputsByLinkMode)
{
    CustomCanvasFrame canvas;
    // Types 0 and 5 count as DVI and type 1 does not, leaving In-1, In-3 and In-4. Dual link
    // offers every second of these, the first and the third: In-1 and In-4.
    deviceWithInputs({0, 1, 5, 0});
    canvas.setInputModel(INPUT_MODEL_DUAL);
    canvas.setMenu();
    EXPECT_EQ(menuTexts(canvas), (QStringList{"In-1", "In-4"})) << "three DVI-type inputs: the first and the third";
    deviceWithInputs({0, 5, 0});
    canvas.setMenu();
    EXPECT_EQ(menuTexts(canvas), (QStringList{"In-1", "In-3"}));
    // With five DVI inputs the entries carry fixed DVI names instead of the device's own; dual
    // link again keeps the first and the third.
    deviceWithInputs({0, 0, 0, 0, 0});
    canvas.setMenu();
    EXPECT_EQ(menuTexts(canvas), (QStringList{"DVI1", "DVI3"}));
    canvas.setInputModel(INPUT_MODEL_SINGLE);
    // Built twice so that entries left over from the first run, or a second connection, would show
    // in the list or in the emission count below.
    canvas.setMenu();
    canvas.setMenu();
    EXPECT_EQ(menuTexts(canvas), (QStringList{"DVI1", "DVI2", "DVI3", "DVI4"}));

    QList<StateModel::OutputInfo> shown{{}, {}};
    canvas.setInputInfoList(shown);
    int emissions = 0;
    QObject::connect(&canvas, &CustomCanvasFrame::signal_setDVIInfoList, &canvas,
                     [&emissions](QList<StateModel::OutputInfo>) { ++emissions; });
    emit canvas.selectButton(1)->pressed();
    canvas.selectionMenu()->actions().at(2)->trigger();
    EXPECT_EQ(emissions, 1) << "a rebuilt menu runs the choice once";
}

TEST(CustomCanvasFrame, DualLinkLabelsReadDdvi)
{
    // Returns the rightmost non-white column in the label band, or 0 when the band is blank.
    // Columns 5 to 149 avoid the outline of the screen, whose edges are at 0 and 192.
    auto labelExtent = [](em_OutputModel model) {
        Mosaic mosaic(1);
        CustomCanvasFrame canvas;
        canvas.resize(220, 120);
        canvas.setScale(0.1);
        canvas.setOutputModel(model);
        canvas.setScreenInfoList(mosaic.list);
        const QImage image = paint(canvas);
        int right = 0;
        for (int y = 4; y < 22; ++y)
            for (int x = 5; x < 150; ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    right = std::max(right, x);
        return right;
    };
    // "DDVI1" runs one letter further right than "DVI1" from the same start.
    EXPECT_GT(labelExtent(em_OutputModel(1)), labelExtent(em_OutputModel(0)) + 4);
    EXPECT_EQ(labelExtent(em_OutputModel(2)), 0) << "another model draws no screens";
}
