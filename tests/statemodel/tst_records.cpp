// The result bus, the hubs, the control data's bookkeeping and geometry, the scene
// record, and the value records' own rules.
#include "statemodelfixture.h"

#include <inputpropertydata.h>
#include <resultmodel.h>
#include <systemconfigmodel.h>
#include <systemstatusbarmsgmodel.h>

#include <QSignalSpy>

using namespace StateModel;
using namespace StateModelTest;

namespace {

// The project reader gives each rebuilt record its class name as object name.
void nameLikeTheReader(QObject *root)
{
    // findChildren() searches all levels below root but leaves out root itself. The renaming
    // therefore reaches only records already in the tree, and has to run after serialize() and
    // before deserialize().
    for (StateModelInterface *record : root->findChildren<StateModelInterface *>())
        record->setObjectName(QString::fromLatin1(record->metaObject()->className()));
}

// The default size makes 1920 the x of a right-hand neighbour and 1080 the y of the output below,
// which the mosaic tests use to place outputs edge to edge.
OutputInfo output(int x, int y, int w = 1920, int h = 1080)
{
    return OutputInfo(QPoint(x, y), QSize(w, h), InputInfo());
}

// The index identifies a picture, while the bytes and the completed width are the parts the list
// comparison varies.
ImageFileData picture(int index, const QByteArray &bytes, int completedWidth = 0)
{
    ImageFileData p;
    p.setImageIndex(index);
    p.setImageByteData(bytes);
    p.setICompletionImageWidth(completedWidth);
    return p;
}

} // namespace

// The class needs Q_OBJECT for its slot, and since it is declared in a source file, its generated
// code comes in through the .moc include at the end.
class Receiver : public QObject
{
    Q_OBJECT
public slots:
    void onResult(bool success, QList<ST_ResultData> results)
    {
        lastSuccess = success;
        last = results;
    }

public:
    // It starts as true so that the false of the first notification can only have come from the
    // slot.
    bool lastSuccess = true;
    QList<ST_ResultData> last;
};

TEST(ResultBus, RelaysResultsAndProgress)
{
    // A fresh result is a failure with no text. Its notifyType starts at -1 while the other
    // numbers start at 0, so 0 there differs from the unset state.
    const st_ResultData fresh;
    EXPECT_EQ(fresh.dataType, 0);
    EXPECT_FALSE(fresh.success);
    EXPECT_TRUE(fresh.text.isEmpty());
    EXPECT_EQ(fresh.operationType, 0);
    EXPECT_EQ(fresh.notifyType, -1);

    ResultModel *bus = ResultModel::getInstance();
    Receiver receiver;
    // A string-based connect is matched at run time by signature text, so a type spelled
    // differently from the declaration compiles but does not connect. The assertion stops the test
    // there instead of letting later checks fail for an unclear reason.
    ASSERT_TRUE(QObject::connect(bus, SIGNAL(signal_ResultModel_Changed(bool, QList<ST_ResultData>)), &receiver,
                                 SLOT(onResult(bool, QList<ST_ResultData>))));
    st_ResultData result;
    result.success = true;
    {
        // The device goes out of scope before the result is sent. The port name checked in the
        // slot's copy shows that the result keeps its own device and does not refer to this one.
        const DeviceBaseInfo transient = device(0x620C, QStringLiteral("dev-A"));
        result.device = transient;
    }
    // No event loop runs here, so the slot must be called before on_notifyResult() returns for the
    // next lines to see the new values.
    bus->on_notifyResult(false, {result});
    EXPECT_FALSE(receiver.lastSuccess);
    ASSERT_EQ(receiver.last.size(), 1);
    EXPECT_EQ(receiver.last.first().device.getCommPortName(), QStringLiteral("dev-A"));
    bus->on_notifyResult(true, {});
    EXPECT_TRUE(receiver.last.isEmpty());

    // The signal's name is overloaded, so the spy must pick the two-integer form. Emitting with 17
    // alone must still reach it, with 0 as the second value.
    QSignalSpy twoArgument(bus, QOverload<int, int>::of(&ResultModel::signal_autoSyncModelData_Changed));
    emit bus->signal_autoSyncModelData_Changed(17);
    ASSERT_EQ(twoArgument.count(), 1);
    EXPECT_EQ(twoArgument.first().value(0).toInt(), 17);
    EXPECT_EQ(twoArgument.first().value(1).toInt(), 0);

    // These calls answer with a code: 0 for storing the result and for reading it back with 0, and
    // 1 when asked for 1. The bus is a shared instance, so the stored result outlives this test.
    EXPECT_EQ(bus->updateResultData(result), 0);
    st_ResultData out;
    EXPECT_EQ(bus->getResultData(0, out), 0);
    EXPECT_EQ(bus->getResultData(1, out), 1);
}

// The outcome a batch gives the operator: success needs the controller's flag and every
// device's entry; a failure names each failed device once, as "name-N".
TEST(ResultBus, ABatchSucceedsOnlyWhenEveryDeviceDidAndNamesThoseThatFailed)
{
    DeviceBaseInfo first = device(0x620C, QStringLiteral("COMA"), 0);
    first.setDeviceName(QStringLiteral("Hall"));
    // No device name is set here, so the verdict falls back to the port name, as in "COMB-2",
    // while the first device is reported by its name "Hall".
    DeviceBaseInfo second = device(0x620C, QStringLiteral("COMB"), 1);
    second.setDevIndex(1);
    // Two links' first devices of one model: one name, one connect ID, told apart by
    // their index, as the device tree numbers them.
    DeviceBaseInfo left = device(0x7104, QStringLiteral("COMC"), 0);
    left.setDeviceName(QStringLiteral("YH3"));
    DeviceBaseInfo right = device(0x7104, QStringLiteral("COMD"), 0);
    right.setDeviceName(QStringLiteral("YH3"));
    // The number printed is this index plus one: left and right share name and connect ID, yet
    // right must be reported as "YH3-2".
    right.setDevIndex(1);
    const auto entry = [](const DeviceBaseInfo &dev, bool ok) {
        st_ResultData r;
        r.device = dev;
        r.success = ok;
        return r;
    };
    // The rows separate the two conditions. With the flag down and no failed entry the batch fails
    // but the text stays plain "Done", and an empty result list with the flag up counts as
    // success. Failed devices are listed in entry order, joined by a comma, and a device with two
    // failed entries appears once.
    const struct
    {
        const char *what;
        bool flag;
        QList<st_ResultData> results;
        bool ok;
        QString text;
    } rows[] = {
        {"all took it", true, {entry(first, true), entry(second, true)}, true, "Done"},
        {"the second refused", true, {entry(first, true), entry(second, false)}, false, "Done (COMB-2)"},
        {"one device, two failed entries", true, {entry(second, false), entry(second, false)}, false, "Done (COMB-2)"},
        {"both refused", true, {entry(first, false), entry(second, false)}, false, "Done (Hall-1, COMB-2)"},
        {"the second link's first device refused", true, {entry(left, true), entry(right, false)}, false,
         "Done (YH3-2)"},
        {"the first link's first device refused", true, {entry(left, false), entry(right, true)}, false,
         "Done (YH3-1)"},
        {"the controller's flag down", false, {entry(first, true), entry(second, true)}, false, "Done"},
        {"nothing reported", true, {}, true, "Done"},
    };
    // Rows share the same assertions, so the trace adds the row's description to any failure
    // message.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        const BatchVerdict verdict = BatchVerdict::of(row.flag, row.results);
        EXPECT_EQ(verdict.ok, row.ok);
        EXPECT_EQ(verdict.describe(QStringLiteral("Done")), row.text);
    }
}

TEST(Hubs, OneInstanceEachAndRelays)
{
    EXPECT_EQ(SystemStatusBarMsgModel::instance(), SystemStatusBarMsgModel::instance());
    EXPECT_EQ(SystemConfigModel::instance(), SystemConfigModel::instance());
    // The main widget must be null until one is set, so callers have to expect a null pointer.
    EXPECT_EQ(SystemConfigModel::instance()->getMainWidget(), nullptr);
    QSignalSpy spy(SystemStatusBarMsgModel::instance(),
                   QOverload<QString, int>::of(&SystemStatusBarMsgModel::signal_statusBarMsg));
    // A null text is still relayed: the spy must record one signal, and the number 2 must arrive
    // unchanged.
    SystemStatusBarMsgModel::instance()->setStatusBarMsg(QString(), 2);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.first().value(1).toInt(), 2);
}

TEST(ControlData, ImageListComparison)
{
    DeviceControlData data;
    // This first list is the baseline for the first row. Later rows are compared with the list the
    // row before them set, so their order matters.
    data.setOsdImageList({picture(1, "ab", 8), picture(2, "cd", 8)});
    const struct Case
    {
        const char *name;
        QList<ImageFileData> next;
        // In the third row picture 2 is unchanged since the second row, 5 is new and 1 is gone,
        // which gives {2, 5} and then {1, 1}. Additions come before removals there because the
        // expected order is part of the comparison.
        QList<QPair<int, int>> changes; // kind (0 changed, 1 removed, 2 added), index
    } cases[] = {
        {"identical", {picture(1, "ab", 8), picture(2, "cd", 8)}, {}},
        {"bytes and width", {picture(1, "aX", 8), picture(2, "cd", 16)}, {{0, 1}, {0, 2}}},
        {"added and removed", {picture(2, "cd", 16), picture(5, "ef")}, {{2, 5}, {1, 1}}},
        {"emptied", {}, {{1, 2}, {1, 5}}},
    };
    for (const Case &c : cases) {
        // Each call must start a fresh change list. If earlier changes were kept, the second and
        // later rows would return more pairs than expected.
        data.setOsdImageList(c.next);
        QList<QPair<int, int>> got;
        for (const __image_changed_info &change : data.getChangeImageIdList())
            got.append({change.kind, change.index});
        EXPECT_EQ(got, c.changes) << c.name;
    }

    data.setBkgImageList({picture(3, "x")});
    // The replacement has the same index as the stored picture but other bytes. With false the
    // stored "x" stays, and with true it becomes "y".
    ImageFileData replacement = picture(3, "y");
    replacement.setImageType(4);
    data.updateBkgCaptureImage(replacement, false);
    EXPECT_EQ(data.getBkgImageInfoById(3).imageByteData(), QByteArray("x"));
    data.updateBkgCaptureImage(replacement, true);
    EXPECT_EQ(data.getBkgImageInfoById(3).imageByteData(), QByteArray("y"));
    // Index 9 is not in the list, so the picture is appended even though the flag is false. The
    // flag matters when the index already exists.
    ImageFileData added = picture(9, "z");
    data.updateBkgCaptureImage(added, false);
    EXPECT_EQ(data.getBkgImageList().last().imageIndex(), 9);
    // The capture count is 1 although the list now holds pictures 3 and 9, so it is not the list's
    // length.
    EXPECT_EQ(data.getBkgCaptureCount(), 1);
}

TEST(ControlData, DeviceAreaAndOutputsTouched)
{
    DeviceControlData data;
    OutputMosaicInfo mosaic;
    mosaic.setColumn(2);
    mosaic.setOutputInfoList({output(0, 0), output(1920, 0)});
    data.setOutputMosaicInfo(mosaic);
    // The area is the union of both outputs: 1920 + 1920 wide and 1080 high, with its centre at x
    // = 1920.
    EXPECT_EQ(data.getDeviceMaxRect(), QRectF(0, 0, 3840, 1080));
    EXPECT_DOUBLE_EQ(data.getDeviceCenterX(), 1920);
    // The answer has one entry for each corner of the item, counted from 1. The item spans x 2000
    // to 2100, past the border at 1920, so its four corners lie in output 2.
    EXPECT_EQ(data.getItemContainDeviceID(QPointF(2000, 100), QSize(100, 100), false), QList<int>({2, 2, 2, 2}));
    // An item above the area has its upper corners tested 10 below the area's top.
    EXPECT_EQ(data.getItemContainDeviceID(QPointF(100, -50), QSize(100, 100), false), QList<int>({1, 1, 1, 1}));
    // A column count larger than the number of outputs must not widen the area, which still covers
    // the two outputs present.
    mosaic.setColumn(5);
    data.setOutputMosaicInfo(mosaic);
    EXPECT_EQ(data.getDeviceMaxRect(), QRectF(0, 0, 3840, 1080));
}

TEST(ControlDataModel, Geometry)
{
    // The model is one shared instance, so state left by an earlier test has to be cleared before
    // devices are registered.
    resetModels();
    DeviceControlDataModel *model = DeviceControlDataModel::getInstance();
    DeviceBaseInfo dev = device(0x620C, QStringLiteral("dev-A"), 0, 2.0);
    // The device is registered first because the lookups below dereference the record they get
    // without a null check.
    model->init(dev);
    OutputMosaicInfo mosaic;
    // The second output starts at 100 + 1920 = 2020, so the pair is joined edge to edge and the
    // device's rectangle is 3840 wide from an origin of (100, 50).
    mosaic.setOutputInfoList({output(100, 50), output(2020, 50)});
    model->findDeviceControlData(dev)->setOutputMosaicInfo(mosaic);
    EXPECT_EQ(model->getDeviceRect(dev), QRectF(100, 50, 3840, 1080));
    QList<DeviceBaseInfo> devices{dev};
    // The reset moves the whole mosaic to the origin by subtracting (100, 50), so 2020 becomes
    // 1920 and the outputs keep their distance. The PGM mosaic must end up equal to the PVW one.
    model->resetOutputInfo(devices);
    OutputMosaicInfo pvw, pgm;
    model->findDeviceControlData(dev)->getOutputMosaicInfo(pvw);
    model->findDeviceControlData(dev)->getOutputMosaicInfoPGM(pgm);
    QList<OutputInfo> moved;
    pvw.getOutputInfoList(moved);
    EXPECT_EQ(moved.first().getLocation(), QPoint(0, 0));
    EXPECT_EQ(moved.last().getLocation(), QPoint(1920, 0));
    EXPECT_TRUE(pgm == pvw);

    // Row, column and screen count agree with the four outputs here, so the rectangle spans the
    // full two by two grid, 3840 by 2160.
    OutputMosaicInfo grid;
    grid.setRow(2);
    grid.setColumn(2);
    grid.setScreenCount(4);
    grid.setOutputInfoList({output(0, 0), output(1920, 0), output(0, 1080), output(1920, 1080)});
    model->findDeviceControlData(dev)->setOutputMosaicInfo(grid);
    EXPECT_EQ(model->getDeviceRectByRowandColumn(dev), QRectF(0, 0, 3840, 2160));
    // With three outputs for a grid of four, the result is 1920 by 1080, the first output's
    // rectangle, and not the union of those present.
    grid.setOutputInfoList({output(0, 0), output(1920, 0), output(0, 1080)});
    model->findDeviceControlData(dev)->setOutputMosaicInfo(grid);
    EXPECT_EQ(model->getDeviceRectByRowandColumn(dev), QRectF(0, 0, 1920, 1080));

    // Screen data reaches a device whose protocol version is known.
    QSignalSpy changed(model, &DeviceControlDataModel::signal_screenDataChanged);
    // A device is addressed by a list of strings, and the model number goes in as decimal text:
    // 0x620C becomes "25100", not "620C".
    QMap<QStringList, QList<QList<QPolygonF>>> screens;
    screens.insert({QStringLiteral("dev-A"), QString::number(0x620C), QStringLiteral("0"), QStringLiteral("4")},
                   {{QPolygonF(QRectF(0, 0, 10, 10))}});
    model->setScreenData(screens);
    // One call gives one signal for the whole map, and the device's own record then holds the
    // single list of polygons.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model->findDeviceControlData(dev)->getScreenData().size(), 1);

    QSignalSpy combined(model, &DeviceControlDataModel::signal_CombineSourceDataModel_Changed);
    model->setCombineSourceData({CombineSourceData(), CombineSourceData()});
    // Deleting 5 answers -1, as nothing matches it. The signal has fired twice after both calls.
    EXPECT_EQ(model->deleteCombineSourceData(5), -1);
    EXPECT_EQ(combined.count(), 2);
    // Two entries were set, and asking for 2 gives a null pointer, so a caller must test the
    // result before using it.
    EXPECT_EQ(model->getItemCombineSourceData(2), nullptr);
}

TEST(SceneRecord, OrderedInsertionAndWindowNumbers)
{
    DeviceScenesData scene;
    // The windows are added as 3, 1, 2 and must come back as 1, 2, 3, so the scene sorts by window
    // number while inserting.
    for (int n : {3, 1, 2}) {
        StitchingWindow w;
        w.setWindowNum(n);
        scene.addStitchWindowInfo(w);
    }
    StitchingWindow replacement;
    replacement.setWindowNum(2);
    replacement.setOpacity(40);
    // Number 2 is already present, so this replaces that window and the count stays 3. Its opacity
    // of 40 is read back through getTransparentValue().
    scene.addStitchWindowInfo(replacement);
    QList<StitchingWindow> windows;
    scene.getWindowsList(windows);
    ASSERT_EQ(windows.size(), 3);
    EXPECT_EQ(windows[0].getWindowNum(), 1);
    EXPECT_EQ(windows[1].getTransparentValue(), 40);
    EXPECT_EQ(windows[2].getWindowNum(), 3);

    scene.addWindowPresetNum(5, 7);
    scene.addWindowPresetNum(6, 5);
    // Here the entry 6 with preset 5 goes and the entry 5 with preset 7 stays. In the second
    // scene, which has no entry for 5, the pair 4 and 5 is left alone.
    scene.removeWindowPresetNum(5);
    EXPECT_EQ(scene.getWindowPresetNum(6), -1);
    EXPECT_EQ(scene.getWindowPresetNum(5), 7);
    DeviceScenesData other;
    other.addWindowPresetNum(4, 5);
    other.removeWindowPresetNum(5);
    EXPECT_EQ(other.getWindowPresetNum(4), 5);
    // A window without an entry answers -1, which cannot be mistaken for a start position of 0.
    EXPECT_EQ(scene.getWindowCloneStartX(8), -1);

    InputInfo in;
    InputPropertyData input;
    QList<InputPropertyData> inputs{input};
    // One default input in take mode gives the window a single crop covering 1920 by 1080. In
    // splice mode, as the round trip below shows, two inputs give two crops.
    scene.initWindowSourceCrop(2, inputs, in, DEVICE_WORK_MODE_TAKE);
    FrmInputSourceCrop crop;
    ASSERT_TRUE(scene.getFrmInputSourceCrop(2, crop));
    QList<SourceCrop> crops;
    crop.getSourceCrop(crops);
    ASSERT_EQ(crops.size(), 1);
    EXPECT_EQ(crops[0].getCropWidth(), 1920);
    EXPECT_EQ(crops[0].getCropHeight(), 1080);
}

TEST(SceneRecord, AShadowIsCopiedAsAScaleOfEachStoredWindow)
{
    // A spliced window's part: the stored window is smaller than the window whose
    // shadow the operator set, and keeps the same proportion of its own size.
    DeviceScenesData scene;
    StitchingWindow part;
    part.setWindowNum(1);
    part.setSize(QSize(960, 540));
    scene.addStitchWindowInfo(part);
    StitchingWindow whole;
    whole.setWindowNum(1);
    whole.setSize(QSize(1920, 1080));
    // 633 of 1920 is 32.97 percent and 356 of 1080 is 32.96, both cut to 32. The stored window
    // then gets 960 * 32 / 100 = 307 and 540 * 32 / 100 = 172, with fractions dropped. Halving the
    // pixel sizes directly would give 316 and 178.
    whole.setShadowWidth(633);
    whole.setShadowHeight(356);
    whole.setShadowXValue(12);
    whole.setShadowOpacity(70);
    whole.setIsShowShadow(true);
    scene.setWindowShadowInfo(whole, 1);
    QList<StitchingWindow> windows;
    scene.getWindowsList(windows);
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0].getShadowWidth(), 307);
    EXPECT_EQ(windows[0].getShadowHeight(), 172);
    // The offset is copied as it is, not scaled like the width and height, and the stored window
    // keeps its own size.
    EXPECT_EQ(windows[0].getShadowXValue(), 12);
    EXPECT_EQ(windows[0].getShadowOpacity(), 70);
    EXPECT_TRUE(windows[0].getIsShowShadow());
    EXPECT_EQ(windows[0].getSize(), QSize(960, 540));
}

TEST(SceneRecord, ProjectTreeRoundTrip)
{
    DeviceScenesData scene;
    ScenesNameData name;
    name.setRenameProperty(QStringLiteral("Intro"));
    scene.setRenameScenes(name);
    StitchingWindow a, b;
    a.setWindowNum(1);
    b.setWindowNum(4);
    b.setSwitch(false);
    scene.setWindowsList({a, b});
    InputInfo in;
    QList<InputPropertyData> inputs{InputPropertyData(), InputPropertyData()};
    scene.initWindowSourceCrop(4, inputs, in, DEVICE_WORK_MODE_SPLICE);
    scene.setAuxInfoList({TeleprompterInfo()});

    QObject root;
    // The record is written from a heap copy into a tree under root, then read back into a fresh
    // object, so nothing in the restored scene can come from the source by accident.
    auto *saved = new DeviceScenesData(scene);
    saved->serialize(&root);
    nameLikeTheReader(&root);
    DeviceScenesData restored;
    restored.deserialize(saved);
    QList<StitchingWindow> windows;
    restored.getWindowsList(windows);
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[1].getWindowNum(), 4);
    EXPECT_FALSE(windows[1].getSwitch());
    EXPECT_EQ(restored.getRenameScenes().getRename(), QStringLiteral("Intro"));
    FrmInputSourceCrop crop;
    ASSERT_TRUE(restored.getFrmInputSourceCrop(4, crop));
    QList<SourceCrop> crops;
    crop.getSourceCrop(crops);
    EXPECT_EQ(crops.size(), 2);
    // One entry was set before saving, but the restored list is empty: the scene's AUX list does
    // not travel through this round trip.
    EXPECT_TRUE(restored.getAuxInfoList().isEmpty());

    // A mosaic read back holds the file's outputs only.
    OutputMosaicInfo mosaic;
    mosaic.setOutputInfoList({output(0, 0), output(1920, 0)});
    auto *savedMosaic = new OutputMosaicInfo(mosaic);
    // The same root is used again, so the naming pass runs once more to reach the newly written
    // records.
    savedMosaic->serialize(&root);
    nameLikeTheReader(&root);
    OutputMosaicInfo readMosaic;
    readMosaic.deserialize(savedMosaic);
    QList<OutputInfo> outputs;
    readMosaic.getOutputInfoList(outputs);
    EXPECT_EQ(outputs.size(), 2);

    CombineSourceData combined;
    combined.addCombineSignalData(device(1, QStringLiteral("dev-A")), in);
    // The two devices share a model and differ in port name only, and must stay separate entries.
    // The size check at the end confirms that they were not merged.
    combined.addCombineSignalData(device(1, QStringLiteral("dev-B")), in);
    auto *savedCombined = new CombineSourceData(combined);
    savedCombined->serialize(&root);
    nameLikeTheReader(&root);
    CombineSourceData readCombined;
    readCombined.deserialize(savedCombined);
    EXPECT_TRUE(readCombined == combined);
    EXPECT_EQ(readCombined.getCombineSignalData().size(), 2);
}

TEST(ControlData, ProjectTreeRoundTrip)
{
    DeviceControlData data;
    InputInfo listed;
    listed.setName(QStringLiteral("listed"));
    InputPropertyData listedInput;
    listedInput.setInputInfo(listed);
    // The listed inputs and the current source are records of the same type in one tree. Reading
    // must tell them apart: the list has to come back with two entries, not three, and the current
    // source under its own name.
    data.setInputResolution({listedInput, listedInput});
    InputInfo current;
    current.setName(QStringLiteral("current"));
    InputPropertyData currentInput;
    currentInput.setInputInfo(current);
    data.setCurrenSourcePropety(currentInput);
    OutputMosaicInfo mosaic;
    mosaic.setOutputInfoList({output(0, 0), output(1920, 0)});
    data.setOutputMosaicInfo(mosaic);
    GlobalInfo global;
    global.setTakeLevel(7);
    data.setGlobalInfo(global);

    QObject root;
    auto *saved = new DeviceControlData(data);
    saved->serialize(&root);
    nameLikeTheReader(&root);
    DeviceControlData restored;
    restored.deserialize(saved);
    QList<InputPropertyData> inputs;
    restored.getInputResolution(inputs);
    ASSERT_EQ(inputs.size(), 2);
    EXPECT_EQ(restored.getCurrenSourcePropety().getInputInfo().getName(), QStringLiteral("current"));
    OutputMosaicInfo pvw, pgm;
    restored.getOutputMosaicInfo(pvw);
    restored.getOutputMosaicInfoPGM(pgm);
    QList<OutputInfo> outputs;
    pgm.getOutputInfoList(outputs);
    EXPECT_EQ(outputs.size(), 2);
    // Only setOutputMosaicInfo() was called before saving, yet the PGM mosaic must come back with
    // the same two outputs as the PVW one.
    EXPECT_TRUE(pgm == pvw);
    restored.getGlobalInfo(global);
    EXPECT_EQ(global.getTakeLevel(), 7);
}

TEST(ValueRecords, ChangeRecord)
{
    const struct Case
    {
        // The first and third rows differ in the byte at position 1, 0xAA against 0, and both
        // count as inputs only, so that byte is ignored. A 1 at position 3, as in the second row,
        // ends the match.
        QList<uint8_t> block;
        // Type 1 does not spoil the third row, as a matching block settles the answer first. With
        // a zero block the types decide: 4 alone means inputs only, and 4 with 1 does not.
        QList<StateType> types;
        bool changed;
        // When nothing changed this is false too, so a caller cannot read it as the opposite of
        // other changes being present.
        bool onlyInputs;
    } cases[] = {
        {{1, 0xAA, 1, 0, 0, 0, 0, 0, 0, 0}, {}, true, true},
        {{1, 0, 1, 1, 0, 0, 0, 0, 0, 0}, {}, true, false},
        {{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, {StateType(1)}, true, true}, // the exact block
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {StateType(4)}, true, true},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {StateType(4), StateType(1)}, true, false},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}, false, false},
    };
    for (const Case &c : cases) {
        HWDataChangeInfo change;
        ReplyParse::DEVICE_DATA_CHANGED_T block;
        // The block has ten bytes and each row supplies ten values, so a new row must be just as
        // long.
        for (int i = 0; i < 10; ++i)
            block.bytes[i] = c.block[i];
        change.setDataChangedStatus(block);
        change.setHWDataChangeInfoList(c.types);
        EXPECT_EQ(change.hasDeviceDataChanged(), c.changed);
        EXPECT_EQ(change.isOnlyInputResourceChanged(), c.onlyInputs);
    }
    HWDataChangeInfo text;
    // An empty part reads as 0 and keeps its place, so the number of types survives a round trip
    // through text.
    text.setProperty("StateTypeList", QStringLiteral("3,,5"));
    EXPECT_EQ(text.property("StateTypeList").toString(), QStringLiteral("3,0,5"));
    // A null text must leave no types at all. A single 0 entry in the list would count as a
    // change.
    text.setProperty("StateTypeList", QString());
    EXPECT_FALSE(text.hasDeviceDataChanged());
}

TEST(ValueRecords, TextFormsAndLimits)
{
    OSD osd;
    EXPECT_EQ(osd.property("QSSize").toString(), QStringLiteral("-1,-1"));
    EXPECT_EQ(osd.property("CutSize").toString(), QStringLiteral("0,0,99,99"));
    // The text holds left, top, right and bottom with the last pixel included: 59 - 10 + 1 = 50
    // wide and 49 - 20 + 1 = 30 high. The default "0,0,99,99" is thus 100 by 100.
    osd.setProperty("CutSize", QStringLiteral("10,20,59,49"));
    EXPECT_EQ(osd.getCutSize(), QRect(10, 20, 50, 30));
    // A missing second number reads as 0 rather than keeping the earlier -1.
    osd.setProperty("QSSize", QStringLiteral("640"));
    EXPECT_EQ(osd.getSize(), QSize(640, 0));
    osd.setProperty("image", QStringLiteral("00ff10"));
    EXPECT_EQ(osd.getImage(), QByteArray::fromHex("00ff10"));

    ImageControlData layer;
    // The setter raises a width below the minimum to 64 and keeps a larger one such as 200.
    layer.setCropWidth(10);
    EXPECT_EQ(layer.cropWidth(), 64);
    layer.setCropWidth(200);
    EXPECT_EQ(layer.cropWidth(), 200);
    ImageControlData moved;
    // Moving the start takes the offset off the width, 64 - 16 = 48, so the right edge stays put.
    // The result may fall below the minimum that setCropWidth() applies.
    moved.setStartCropX(16);
    EXPECT_EQ(moved.cropWidth(), 48);

    StitchingWindow window;
    window.setWindowPriority(3);
    // The setter ignores -1 and keeps 3, while a write through the property stores a negative
    // value as given.
    window.setWindowPriority(-1);
    EXPECT_EQ(window.getWindowPriority(), 3);
    window.setProperty("WindowPriority", -2); // as a project file gives it
    EXPECT_EQ(window.getWindowPriority(), -2);

    const SignalSourceBackupInfo first(1, 2, 3, 4), second(5, 6, 7, 8);
    const InputSourceBackupInfo backups(true, 2, {first, second});
    EXPECT_EQ(backups.getDataType(), 15);
    EXPECT_TRUE(backups.getIsOpenBackup());
    EXPECT_EQ(backups.getBackupGroupCount(), 2);
    EXPECT_TRUE(backups == InputSourceBackupInfo(true, 2, {first, second}));
    EXPECT_FALSE(backups == InputSourceBackupInfo(true, 2, {second, first})) << "pairs compare position by position";
    window.setSize(QSize(1920, 1080));
    // The scale is a percentage of the window's size, so the size is set first: half of 1920 by
    // 1080 is 960 by 540. The getter must give the same 50 back.
    window.setShadowScaleValue(50);
    EXPECT_EQ(window.getShadowWidth(), 960);
    EXPECT_EQ(window.getShadowHeight(), 540);
    EXPECT_EQ(window.getShadowScaleValue(), 50);
    // The value is held as on or off, so 2 comes back as 1.
    window.setProperty("cutEnable", 2);
    EXPECT_EQ(window.property("cutEnable").toInt(), 1);

    NetParamter net;
    // The address is one number with the first part in the highest byte: C0 is 192, A8 is 168,
    // then 0 and 0A for 10.
    net.setProperty("IP", 0xC0A8000Au);
    EXPECT_EQ(net.getIP().toString(), QStringLiteral("192.168.0.10"));
    // The property is a signed byte, so 200 appears as 200 - 256 = -56.
    SignalSourceBackupInfo backup(0, 0, 200, 0);
    EXPECT_EQ(backup.property("MainSourceType").value<signed char>(), -56);

    // Eight pixels go into a byte with the lowest bit first, and white sets the bit. Pixel 0 gives
    // 0x01 in the first byte, and pixel 9 is bit 1 of the second, giving 0x02.
    QImage strip(16, 1, QImage::Format_RGB32);
    strip.fill(Qt::black);
    strip.setPixel(0, 0, qRgb(255, 255, 255));
    strip.setPixel(9, 0, qRgb(255, 255, 255));
    EXPECT_EQ(ScenesNameData::imageToByteArray(&strip), QByteArray("\x01\x02", 2));
    // Rows are not padded to whole bytes: the nine white pixels run on as 0xFF and 0x01. Padding
    // each row would give three bytes of 0x07.
    QImage square(3, 3, QImage::Format_RGB32);
    square.fill(Qt::white);
    EXPECT_EQ(ScenesNameData::imageToByteArray(&square), QByteArray("\xFF\x01", 2));
    // The label counts from 1 with at least two digits, so index 0 shows as 01 and index 9 as 10.
    // An empty name keeps the separator and its trailing space.
    EXPECT_EQ(ScenesNameData::labelText(0, QStringLiteral("Intro")), QStringLiteral(" 01- Intro"));
    EXPECT_EQ(ScenesNameData::labelText(9, QString()), QStringLiteral(" 10- "));
    ScenesNameData name;
    // Even a null name must produce an image, and its width is a multiple of 8, so each row fills
    // whole bytes.
    name.setRename(QString());
    EXPECT_FALSE(name.getImageByteArray().isEmpty());
    EXPECT_EQ(name.getImageWide() % 8, 0);
}

TEST(ValueRecords, InputLimitsAssignmentAndEqualityLeaveOutTheUnfilledValues)
{
    InputSourceXMLInfo source;
    source.minBandwidth = 1;
    source.value7 = 9;
    source.maxBandwidth = 165000000;
    // Declaration and assignment are kept apart on purpose of the check: writing them as one
    // statement would call the copy constructor, which takes minBandwidth as well, instead of
    // operator=.
    InputSourceXMLInfo target;
    target = source;
    EXPECT_EQ(target.minBandwidth, 25000000); // kept from the target
    EXPECT_EQ(target.value7, 9);
    EXPECT_EQ(target.maxBandwidth, 165000000);
    EXPECT_EQ(InputSourceXMLInfo(source).minBandwidth, 1); // a copy takes every field

    InputSourceXMLInfo a;
    InputSourceXMLInfo b;
    // Equality skips minBandwidth, value7 and value8 but looks at value6. Assignment does carry
    // value7 over, so the two operators do not leave out the same fields.
    b.minBandwidth = 7;
    b.value7 = 5;
    b.value8 = 6;
    EXPECT_TRUE(a == b);
    b.value6 = 3;
    EXPECT_FALSE(a == b);
}

// The project file holds an input's encoded name as hexadecimal text.
TEST(ValueRecords, InputNameBytesTravelAsHexTextAndCompareByteForByte)
{
    InputSourceNameData name;
    // The text form is lower-case hexadecimal without separators, two digits for each byte.
    name.setUnicode(QByteArray::fromHex("4e003100"));
    EXPECT_EQ(name.property("unicode").toString(), QStringLiteral("4e003100"));

    InputSourceNameData read;
    read.setProperty("unicode", QStringLiteral("4E 00-31:00"));
    QByteArray bytes;
    read.getUnicode(bytes);
    EXPECT_EQ(bytes, QByteArray::fromHex("4e003100")) << "characters that are not hexadecimal digits are skipped";
    EXPECT_TRUE(read == name);

    InputSourceNameData other(name);
    // Only the last byte differs, so a comparison that stopped early would miss it.
    other.setUnicode(QByteArray::fromHex("4e003101"));
    EXPECT_FALSE(other == name);

    StateModel::ImageQualityAdjustment quality;
    quality.setBright(77);
    InputSourceImageQuality input(EInputSourceType(1), 2, 3, quality);
    QObject childless;
    // Reading from an object without children must leave the image quality as it was, with
    // brightness 77, rather than reset it to defaults.
    input.deserialize(&childless);
    StateModel::ImageQualityAdjustment kept;
    input.getImageQuality(kept);
    EXPECT_TRUE(kept == quality);
}

TEST(ValueRecords, FunctionVersionsOwnTheirDescriptions)
{
    DeviceFunctionProtocolVersiondata set;
    auto *first = new DeviceFunctionCut;
    first->setFunctionVersion(1);
    // The set takes over the raw pointer, so the test does not delete it. Adding a second
    // description of the same kind replaces the first: one entry remains, with version 2.
    set.addFuntionProtocolVersionData(first);
    auto *second = new DeviceFunctionCut;
    second->setFunctionVersion(2);
    set.addFuntionProtocolVersionData(second);
    EXPECT_EQ(set.mapFuntionProtocolVersionData().size(), 1);
    EXPECT_EQ(set.getFuntionProtocolVersionData(1024)->functionVersion(), 2);
    DeviceFunctionProtocolVersiondata copy(set);
    // Clearing the original before reading the copy shows that the copy has descriptions of its
    // own. Shared pointers would be left dangling here.
    set.clearFuntionProtocolVersionData();
    ASSERT_NE(copy.getFuntionProtocolVersionData(1024), nullptr);
    EXPECT_EQ(copy.getFuntionProtocolVersionData(1024)->functionVersion(), 2);

    CmpByKeyInt less;
    // Width decides first and height breaks a tie. Equal sizes must give false both ways, as a
    // sorted container needs a strict order.
    EXPECT_TRUE(less("1280*720", "1920*1080"));
    EXPECT_TRUE(less("1920*1080", "1920*1200"));
    EXPECT_FALSE(less("1920*1080", "1920*1080"));
    EXPECT_FALSE(less("1920", "1280*720"));
    // A part that is no number reads 0: an interlaced size comes first within its width.
    EXPECT_TRUE(less("1920*1080i", "1920*1080"));
    EXPECT_TRUE(less("1280*720", "1920*1080i"));
    // Both heights read as 0, so the numbers tie. Exactly one direction must still be true, or a
    // sorted container would treat the two sizes as one key and lose an entry.
    EXPECT_TRUE(less("1920*1080i", "1920*540i") != less("1920*540i", "1920*1080i")) << "both keep a place";
    DeviceFunctionInputSource input;
    DeviceFunctionInputSource::ResolutionTable table;
    table["1920*1080"] = QStringList{"60"};
    // A key that is not of the width*height form is not kept, so one of the two entries remains.
    table["bad"] = QStringList{"30"};
    input.setMapResolutionRate({{1, table}});
    EXPECT_EQ(input.mapResolutionRate().value(1).size(), 1u);
}

#include "tst_records.moc"
