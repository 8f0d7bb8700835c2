/*
 * Checks the value models behind the canvas items: windows, devices, outputs and OSD layers. The
 * tests build a model from state records, change it through its setters and read back both the
 * model and the records it writes to, which shows how values are rounded and which record a setter
 * reaches. Most cases need nothing but the model. The playback test also uses the shared control
 * data model, so it clears that model before and after itself.
 */
#include "stagedeskfixture.h"

#include <osdmodel.h>
#include <outputmodel.h>
#include <windowmodel.h>

#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <edidata.h>
#include <netparamter.h>

using namespace StageDeskTest;
using StateModel::DeviceBaseInfo;

namespace {

// Builds an input whose signal state and picture size come from two different records, the input
// info and the EDID data. A timing of 0 means no signal, and a scan of 1 adds an "i" to the text:
// input(1920, 1080, 1, 1, 60) reads as "1920*1080i@60Hz", while the default scan of 0 leaves the
// letter out.
StateModel::InputPropertyData input(int width, int height, int timing, int scan = 0, int rate = 60)
{
    StateModel::InputPropertyData data;
    StateModel::InputInfo info;
    info.setTimingStatus(timing);
    info.setScanStatus(scan);
    data.setInputInfo(info);
    StateModel::EDIDData edid;
    edid.setActiveWidth(width);
    edid.setActiveHeight(height);
    edid.setframerateCount(rate);
    data.setEDIDData(edid);
    return data;
}

// The window number 3 belongs to the stitching window record. It is not the number kept for a
// device, which still answers -1 until one is added.
WindowModel makeWindow(const WindowModel::InputMap &inputs = {})
{
    StateModel::StitchingWindow window;
    window.setWindowNum(3);
    return WindowModel(inputs, window, QStringLiteral("HDMI1"), 0, StateModel::WindowImageQualityData());
}

} // namespace

TEST(WindowModelTest, WithoutASignalItAnswersNoSignalAndTheDefaultCrop)
{
    struct Case
    {
        const char *name;
        WindowModel::InputMap inputs;
        QSize inputSize;
    };
    const DeviceBaseInfo a = makeDevice(QStringLiteral("A"));
    // Without any input the size falls back to 1920 by 1080. With an input at timing 0 the EDID
    // size, 1280 by 720, is still given although the resolution text says there is no signal.
    for (const Case &c : {Case{"empty", {}, QSize(1920, 1080)},
                          Case{"timing 0", {{a, input(1280, 720, 0)}}, QSize(1280, 720)}}) {
        WindowModel model = makeWindow(c.inputs);
        EXPECT_EQ(model.getInputResolution(), QStringLiteral("no signal")) << c.name;
        EXPECT_EQ(model.getInputSize(), c.inputSize) << c.name;
        // The cut width and height have their own default of 64, apart from the 60 by 60 default
        // of the crop rectangle, so one cannot be worked out from the other.
        EXPECT_EQ(model.getCutwidth(), 64) << c.name;
        EXPECT_EQ(model.getCutHeigth(), 64) << c.name;
        EXPECT_EQ(model.getCutRect(), QRect(0, 0, 60, 60)) << c.name;
        EXPECT_FALSE(model.getCutOpen()) << c.name;
    }
}

TEST(WindowModelTest, TheFirstInputIsTheDeviceThatSortsFirst)
{
    const DeviceBaseInfo a = makeDevice(QStringLiteral("A"));
    const DeviceBaseInfo b = makeDevice(QStringLiteral("B"));
    WindowModel model = makeWindow();
    // B is added before A on purpose: A must still come first, which shows that the sort order of
    // the devices counts and not the order of adding.
    model.addDeviceBaseInput(b, input(1280, 720, 1));
    model.addDeviceBaseInput(a, input(1920, 1080, 1, 1, 60));
    EXPECT_EQ(model.getInputResolution(), QStringLiteral("1920*1080i@60Hz"));
    // With no crop set, the rectangle covers the whole picture of the first input.
    EXPECT_EQ(model.getCutRect(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(model.getDeviceBaseList(), (QList<DeviceBaseInfo>{a, b}));
    // Once A is gone, B becomes the first input and its resolution is shown.
    model.removeDeviceBaseInput(a);
    EXPECT_EQ(model.getInputResolution(), QStringLiteral("1280*720@60Hz"));
    // Asking for a removed device gives a default record instead of failing, so the result does
    // not tell whether the device is listed.
    EXPECT_EQ(model.getInputPropertyData(a).getEDIDData().getActiveWidth(),
              StateModel::InputPropertyData().getEDIDData().getActiveWidth());
}

TEST(WindowModelTest, PositionsRoundHalvesUpAndSizesAreCut)
{
    WindowModel model = makeWindow();
    model.setCloneType(CommonType::EM_WINDOW_CLONE_TYPE(0));
    // The start is set after the clone type, because choosing a type puts it back to 0.
    model.setCloneStartX(500);
    // Halves go up towards the greater number, also below zero: 10.5 gives 11, -0.5 gives 0 and
    // -2.5 gives -2, where rounding away from zero would give -3.
    model.setPos(QPointF(10.5, -0.5));
    EXPECT_EQ(model.getPos(), QPoint(11, 0));
    // Moving the window carries the clone's y along but leaves its x alone: y becomes 0 with the
    // window, while x keeps the 500 set above.
    EXPECT_EQ(model.getWindowCloneInfo()->startY(), 0);
    EXPECT_EQ(model.getCloneStartX(), 500);
    model.setPos(QPointF(-2.5, 3.49));
    EXPECT_EQ(model.getPos(), QPoint(-2, 3));
    // Sizes lose their fraction instead of being rounded, so 199.9 gives 199, and the clone record
    // receives the same cut width.
    model.setWidth(199.9);
    model.setHeigth(80.4);
    EXPECT_EQ(model.getWidth(), 199);
    EXPECT_EQ(model.getHeigth(), 80);
    EXPECT_EQ(model.getWindowCloneInfo()->width(), 199);
    model.setPriority(4);
    EXPECT_EQ(model.getPriority(), 4);
    EXPECT_EQ(model.getWindowCloneInfo()->priority(), 4);
    // Choosing a clone type again starts the clone at x 0.
    model.setCloneType(CommonType::EM_WINDOW_CLONE_TYPE(2));
    EXPECT_EQ(model.getCloneStartX(), 0);
    EXPECT_EQ(model.getCloneType(), 2);
}

TEST(WindowModelTest, CropRecordsAreMadeOnFirstUseAndCopiedEvenFromThemselves)
{
    WindowModel model = makeWindow();
    // While no crop has been chosen, the maximum also serves as the crop rectangle. After
    // setCutRect the two are separate, and a smaller maximum does not trim the crop.
    model.setMaxCropRect(QRect(0, 0, 800, 600));
    EXPECT_EQ(model.getCutRect(), QRect(0, 0, 800, 600));
    model.setCutRect(QRect(10, 20, 100, 50));
    EXPECT_EQ(model.getCutRect(), QRect(10, 20, 100, 50));
    model.setMaxCropRect(QRect(0, 0, 400, 300));
    EXPECT_EQ(model.getCutRect(), QRect(10, 20, 100, 50)); // only the maximum changes
    EXPECT_EQ(model.getMaxCropRect(), QRect(0, 0, 400, 300));
    model.setCutOpen(true);

    model.setSourceCrop(model.getSourceCrop()); // its own record: kept, not freed first
    EXPECT_TRUE(model.getCutOpen());
    EXPECT_EQ(model.getCutRect(), QRect(10, 20, 100, 50));
    // Null drops the crop record, so the open flag set earlier is gone and the default, closed, is
    // answered again.
    model.setSourceCrop(nullptr);
    EXPECT_FALSE(model.getCutOpen());

    // Setting a clone value is enough to create the clone record. The next line hands the model
    // its own record, which must survive with its width of 300.
    model.setCloneWidth(300);
    model.setWindowCloneInfo(model.getWindowCloneInfo());
    ASSERT_TRUE(model.getWindowCloneEnable());
    EXPECT_EQ(model.getWindowCloneInfo()->width(), 300);
    // Whether cloning is enabled follows from the record being there: null removes it and so turns
    // cloning off.
    model.setWindowCloneInfo(nullptr);
    EXPECT_FALSE(model.getWindowCloneEnable());
}

TEST(WindowModelTest, RecordsNumbersAndStoredCopy)
{
    const DeviceBaseInfo a = makeDevice(QStringLiteral("A"));
    WindowModel model = makeWindow();
    // -1 means that no number is known for the device, so it must not be used as a window number.
    EXPECT_EQ(model.getDeviceWindowNum(a), -1);
    model.addDeviceWindowNum(a, 5);
    EXPECT_EQ(model.getDeviceWindowNum(a), 5);
    model.saveCurrentInfo();
    // The change is made directly in the live record after saving, so the restore has something to
    // undo. Comparing with the stored copy avoids relying on the default value.
    model.getStitchWindowInfo()->setBkgEnable(168);
    model.restoreCurrentInfo();
    EXPECT_EQ(model.getStitchWindowInfo()->getBkgEnable(), model.getStoreStitchWindowInfo()->getBkgEnable());
    EXPECT_EQ(model.getText(), QStringLiteral("HDMI1"));
    model.setEnable(true);
    EXPECT_TRUE(model.getStitchWindowInfo()->getSwitch());
}

TEST(WindowModelTest, PlaybackFollowsTheFirstDeviceWithControlData)
{
    // The control data model is shared by the whole test program, and an entry left over for A or
    // B would change which device decides. It is cleared here and again at the end.
    StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
    const DeviceBaseInfo a = makeDevice(QStringLiteral("A"));
    const DeviceBaseInfo b = makeDevice(QStringLiteral("B"));
    StateModel::DeviceControlData stopped;
    StateModel::UDiskParas udisk;
    udisk.setUPlayState(StateModel::enumUDiskPlayState(1));
    stopped.setUDiskParas(udisk);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(b, stopped);

    // Both devices feed the window and A sorts first, but at this point B alone has control data.
    WindowModel model = makeWindow({{a, input(1920, 1080, 1)}, {b, input(1920, 1080, 1)}});
    model.getStitchWindowInfo()->setInputType(10); // USB drive
    EXPECT_FALSE(model.getPlay()); // a has no control data; b is not at play state 0
    StateModel::DeviceControlData playing;
    // A's entry has the default play state. From now on A is the first device with control data,
    // so it decides and B's state no longer counts.
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(a, playing);
    EXPECT_TRUE(model.getPlay());
    // With another input type the window is not playing, although A's control data has not
    // changed.
    model.getStitchWindowInfo()->setInputType(3);
    EXPECT_FALSE(model.getPlay());
    StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
}

TEST(DeviceAndOutputModels, CopiesWithRoundedPositionsAndCutSizes)
{
    DeviceBaseInfo device = makeDevice(QStringLiteral("A"));
    device.setIsOnlineState(true);
    DeviceModel model(device);
    EXPECT_EQ(model.getWidth(), -1.0);
    EXPECT_EQ(model.getDeviceSize(), QSize(-1, -1));
    // A device keeps its width and height as fractions and rounds them when asked for a size:
    // 1919.5 gives 1920 and 1079.4 gives 1079.
    model.setWidth(1919.5);
    model.setHeigth(1079.4);
    EXPECT_EQ(model.getDeviceSize(), QSize(1920, 1079));
    // Enabling is no stored switch on a device: the getter reports the online state set above, so
    // this call leaves the answer at true.
    model.setEnable(false);
    EXPECT_TRUE(model.getEnable()); // the record's online state
    EXPECT_EQ(model.getText(), device.getDeviceName());

    StateModel::OutputInfo info;
    info.setSize(QSize(1920, 1080));
    OutputModel output(info);
    EXPECT_EQ(output.getOutputNo(), 0);
    EXPECT_TRUE(output.getText().isEmpty());
    EXPECT_FALSE(output.getEnable());
    // Outputs round positions as windows do, halves upwards, so -2.5 becomes -2. Their widths are
    // cut, so 1920.9 stays 1920, unlike the rounded size of a device.
    output.setPos(QPointF(10.5, -2.5));
    EXPECT_EQ(output.getOutputInfo().getLocation(), QPoint(11, -2));
    output.setWidth(1920.9);
    EXPECT_EQ(output.getWidth(), 1920);
    EXPECT_EQ(output.getHeigth(), 1080);
}

namespace {

::SourceData text(const QString &content)
{
    ::SourceData data;
    data.setContent(content);
    return data;
}

} // namespace

TEST(OSDModelTest, SizesStayUnsetUntilTheCreatorGivesThem)
{
    DeviceBaseInfo device = makeDevice(QStringLiteral("A"));
    StateModel::OSD osd;
    // The record has a size, but the model does not take it over: width and height stay -1 until
    // the creator sets them, so they must be set before the model is used for layout.
    osd.setSize(QSize(300, 80));
    OSDModel model(device, osd);
    EXPECT_EQ(model.getWidth(), -1);
    EXPECT_EQ(model.getHeigth(), -1);
    model.setWidth(300.9);
    model.setHeigth(80.2);
    EXPECT_EQ(model.getWidth(), 300);
    EXPECT_EQ(model.getOsdInfo()->getSize(), QSize(300, 80));
    EXPECT_TRUE(model.getEnable());
    EXPECT_TRUE(model.getText().isEmpty());
    EXPECT_EQ(model.getDeviceSize(), QSize(0, 0)); // no mosaic known for the device
    // An empty device list is allowed and gives the size 0 by 0, the same as a device whose mosaic
    // is unknown.
    QList<DeviceBaseInfo> none;
    OSDModel empty(none, osd);
    EXPECT_EQ(empty.getDeviceSize(), QSize(0, 0));
}

// The constructor settles the generation: an OSD record makes a first-generation layer, control
// data with file data a second-generation one. The setters then choose their record by that flag,
// so a value may have to be read from a different place for each kind.
TEST(OSDModelTest, TheGenerationFlagChoosesTheRecord)
{
    DeviceBaseInfo device = makeDevice(QStringLiteral("A"));
    StateModel::OSD osd;
    StateModel::ImageControlData control;
    StateModel::ImageFileData file;
    OSDModel first(device, osd);
    OSDModel second(device, control, file, 0);
    EXPECT_FALSE(first.getIsOsdImage());
    EXPECT_TRUE(second.getIsOsdImage());

    // For a second-generation layer the position reaches both the image data and the OSD record,
    // rounded with halves upwards: 12.5 gives 13 and 7.4 gives 7.
    second.setPos(QPointF(12.5, 7.4));
    EXPECT_EQ(second.getImageData().startPos(), QPoint(13, 7));
    EXPECT_EQ(second.getOsdInfo()->getLocation(), QPoint(13, 7));
    first.setPos(QPointF(-0.5, 2.5));
    EXPECT_EQ(first.getPos(), QPointF(0, 3));

    first.setPriority(3);
    EXPECT_FLOAT_EQ(first.getOsdInfo()->getPriority(), 3.0f);
    second.setPriority(3);
    EXPECT_EQ(second.getImageData().osdPriority(), 3);

    // Unlike the position, the lock is written to the image data alone, and the OSD record stays
    // unlocked.
    second.setLocked(true);
    EXPECT_TRUE(second.getImageData().getLocked());
    EXPECT_FALSE(second.getOsdInfo()->getLocked());
    first.setCutRect(QRect(0, 0, 100, 80));
    EXPECT_EQ(first.getOsdInfo()->getCutSize(), QRect(0, 0, 100, 80));
    second.setImageSize(QSize(640, 360));
    EXPECT_EQ(second.getImageFileData()->imageSize(), QSize(640, 360));
}

TEST(OSDModelTest, OnlyTextLayersHaveText)
{
    DeviceBaseInfo device = makeDevice(QStringLiteral("A"));
    StateModel::ImageFileData file;
    file.setSourceData(text(QStringLiteral("Welcome")));
    StateModel::ImageControlData kind2;
    kind2.setOsdType(2);
    // The last constructor argument takes part in the choice: for OSD type 2 a 1 hides the text,
    // while a 0 lets the same stored content through.
    EXPECT_TRUE(OSDModel(device, kind2, file, 1).getOsdText().isEmpty()); // a logo built from stored data
    EXPECT_EQ(OSDModel(device, kind2, file, 0).getOsdText(), QStringLiteral("Welcome"));
    StateModel::ImageControlData kind1;
    kind1.setOsdType(1);
    EXPECT_EQ(OSDModel(device, kind1, file, 2).getOsdText(), QStringLiteral("Welcome"));

    StateModel::OSD osd;
    ::SourceData source = text(QStringLiteral("Old"));
    osd.setSourceData(source);
    OSDModel old(device, osd);
    // A first-generation layer gives its text only in state 7. In the default state the content is
    // there but the answer is empty, and a model built after the change of state returns it.
    EXPECT_TRUE(old.getOsdText().isEmpty());
    osd.setState(7);
    EXPECT_EQ(OSDModel(device, osd).getOsdText(), QStringLiteral("Old"));
}

TEST(OSDModelTest, RemovingADeviceListedTwiceRemovesTheFirst)
{
    DeviceBaseInfo a = makeDevice(QStringLiteral("A"));
    const DeviceBaseInfo b = makeDevice(QStringLiteral("B"));
    StateModel::OSD osd;
    OSDModel model(a, osd);
    // The list is now A, B, A. Removing A takes away the first entry and leaves B, A, so a device
    // listed twice is still present after one removal.
    model.addDeviceBaseInfo(b);
    model.addDeviceBaseInfo(a);
    model.removeDeviceBaseInfo(a);
    EXPECT_EQ(*model.getDeviceBase(), (QList<DeviceBaseInfo>{b, a}));
    // Removing a device that is not in the list changes nothing.
    model.removeDeviceBaseInfo(makeDevice(QStringLiteral("Z")));
    EXPECT_EQ(model.getDeviceBase()->size(), 2);
}
