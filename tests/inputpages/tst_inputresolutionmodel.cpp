/*
 * Checks InputResolutionModel from its two entry points: source lists handed straight to the
 * model, and a device placed in the shared state models. For the second, selectDevice installs a
 * capability description, selects the device and stores its control data; setCurrentSelectedIndex
 * then makes the model combine description and data into its input list. Results are read back
 * through getters or, after an apply, from the stored control data, while a SignalLog records
 * which notifications fired and in what order. The state models are singletons shared by the
 * tests, so device setup begins with resetModels.
 */
#include "inputresolutionmodel.h"
#include "edidtiming.h"
#include "statemodelfixture.h"
#include "widgettestsupport.h"

#include <devicecontroldata.h>

#include <gtest/gtest.h>
#include <logcapture.h>

#include <QFile>
#include <QTemporaryDir>

using namespace StateModelTest;
using WidgetTest::SignalLog;

namespace {

// The capability description and the device under test must carry this same number, as the
// description is looked up by it. A device with another number, such as 0x7abc below, counts as
// undescribed.
constexpr int kModel = 0x7001;

// Builds one input section of a capability description as key and value strings. In the rate list
// '|' separates entries, '@' parts size from rates and '/' parts the rates, so "1920*1080@60/50"
// offers two rates for one size. The heightStep of 0 is intended: a test expects the model to turn
// it into 1.
QList<QPair<QString, QString>> dviInput(const QString &list, const QString &preset, int bandwidth)
{
    return {{"Number", "2"},
            {"Type", "0"},
            {"InputType", "0"},
            {"ResolutionRefresRate", list},
            {"DefaultPresetResolution", preset},
            {"MaxBandwidth", QString::number(bandwidth)},
            {"IsSupportResolutionRefix", "1"},
            {"minWidthResolution", "800"},
            {"minHeightResolution", "600"},
            {"maxWidthResolution", "3840"},
            {"maxHeightResolution", "2160"},
            {"CustomRefresRate", "60|50"},
            {"widthStep", "8"},
            {"heightStep", "0"}};
}

// Builds one input as a device would report it. Rates are in hundredths of a hertz, so 6000 is 60
// Hz. A timing of 1 means a signal is present and 0 means none. The fixed EDID file name lets the
// apply test prove that it survives.
StateModel::InputPropertyData inputRecord(EInputSourceType type, int no, int groupNo, const QString &name,
                                          QSize active, int rate, int timing = 1)
{
    StateModel::InputInfo info(type, no, QStringLiteral("A"), groupNo, EScanState(0), ESourceTimingState(timing), name);
    StateModel::EDIDData edid;
    edid.setActiveSize(active);
    edid.setframerateCount(rate);
    edid.setFilename(QStringLiteral("monitor.dat"));
    StateModel::InputPropertyData p;
    p.setInputInfo(info);
    p.setEDIDData(edid);
    return p;
}

// One device with two DVI inputs, an unusable one (group -1) and an HDMI input the
// description does not offer.
StateModel::DeviceBaseInfo selectDevice(int bandwidth = 165000000, const QString &preset = "3840*2160@30")
{
    resetModels({Capability{"2.0", kModel, "Test", 2,
                            {{"DVIInput", dviInput("1920*1080@60/50|1280*720@60/", preset, bandwidth)}}}});
    const StateModel::DeviceBaseInfo dev = device(kModel, "p");
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(dev));
    StateModel::DeviceControlData data;
    // The order matters to the tests: the apply test reads ADVI1 at index 0 and ADVI2 at index 3.
    // ADVI1 is 4096 wide, above the described maximum of 3840, which triggers the fallback to the
    // default preset.
    data.setInputResolution({inputRecord(EInputSourceType(0), 0, 0, "ADVI1", QSize(4096, 2160), 6000),
                             inputRecord(EInputSourceType(0), 1, -1, "ADVI9", QSize(1920, 1080), 6000),
                             inputRecord(EInputSourceType(1), 0, 0, "AHDMI1", QSize(1920, 1080), 6000),
                             inputRecord(EInputSourceType(0), 1, 0, "ADVI2", QSize(1920, 1080), 6000, 0)});
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, data);
    return dev;
}

// Flattens one signal's rate table to strings such as "1920*1080=60/50", in the table's own order.
// An unknown name and an empty table both give an empty list.
QStringList tableOf(const InputResolutionModel &model, const QString &name)
{
    QStringList out;
    // The local copy keeps the iterator valid for the loop below.
    const auto tables = model.getMapResolutionRate();
    const auto it = tables.find(name.toStdString());
    if (it == tables.end())
        return out;
    for (const auto &e : it->second)
        out << QString::fromStdString(e.first) + "=" + e.second.join("/");
    return out;
}

// Gives each watched signal a short label, so one comparison with log.take() checks the order of
// the signals and also that no other watched signal fired.
void watch(SignalLog &log, InputResolutionModel *m)
{
    log.watch(m, &InputResolutionModel::signal_setEInputSourceList, "list");
    log.watch(m, &InputResolutionModel::signal_setCombineSourceSelect, "combineSelect");
    log.watch(m, &InputResolutionModel::signal_autoSyncDataInputResolution, "autoSync");
    log.watch(m, &InputResolutionModel::signal_setInputCombine, "combine");
    log.watch(m, &InputResolutionModel::signal_changeCutMaxPoint, "cut");
    log.watch(m, &InputResolutionModel::signal_ValueChanged, "changed");
    log.watch(m, &InputResolutionModel::signal_comboBoxTemplate, "templates");
}

InputResourceStruct record(const QString &name, const QString &list)
{
    InputResourceStruct r;
    r.m_SignaName = name;
    r.m_inputSourceXMLInfo.strResolutionRefresRate = list;
    return r;
}

} // namespace

TEST(InputResolutionModel, RateListsBecomeTablesInNumericOrderSkippingMalformedPieces)
{
    InputResolutionModel model;
    SignalLog log;
    watch(log, &model);
    // Of the pieces for A, "800*600" has no '@' and "a@b@c" has two, so both are dropped, as is
    // the empty piece after a trailing '|'. "60/" keeps its empty second rate.
    model.setEInputSourceList(
        {record("A", "1920*1080@60/50|1280*720@60/|800*600|a@b@c|3840*2160@30|800*600@75|1920*1080i@60|1920*1200@60|"
                     "x*y@60|1920*1080@24"),
         record("A", "640*480@60"), record("B", "")},
        false);
    // For a repeated size the first entry stays: 1920*1080 keeps 60/50 and the later 24 is
    // ignored. The order is by number, not by text, or 800*600 would come last among the sizes
    // that start with a digit. The table of A also stays that of the first record named A,
    // although stringToEnum returns the later record.
    EXPECT_EQ(tableOf(model, "A"), (QStringList{"x*y=60", "800*600=75", "1280*720=60/", "1920*1080i=60", "1920*1080=60/50",
                                                 "1920*1200=60", "3840*2160=30"}));
    EXPECT_TRUE(tableOf(model, "B").isEmpty());
    EXPECT_EQ(model.stringToEnum("A").m_inputSourceXMLInfo.strResolutionRefresRate, "640*480@60"); // the later one
    EXPECT_EQ(model.getInputSourceList().size(), 3);
    EXPECT_EQ(log.take(), (QStringList{"list()", "combineSelect()"}));

    // The second argument picks the notification: true gives autoSync alone, false gives list and
    // combineSelect. An empty list clears the tables of the previous call.
    model.setEInputSourceList({}, true);
    EXPECT_TRUE(model.getMapResolutionRate().empty());
    EXPECT_TRUE(model.getInputEDIDSourceList().isEmpty());
    EXPECT_EQ(log.take(), QStringList{"autoSync()"});
    // An unknown name yields a record with type 255 and number -1, by which a caller can tell that
    // nothing was found.
    EXPECT_EQ(model.stringToEnum("none").inputSourceType, EInputSourceType(255));
    EXPECT_EQ(model.stringToEnum("none").m_sourceNo, -1);
}

TEST(InputResolutionModel, ReadsTheSelectedDeviceKeepingOnlyUsableDescribedInputs)
{
    const StateModel::DeviceBaseInfo dev = selectDevice();
    InputResolutionModel model;
    SignalLog log;
    watch(log, &model);
    model.setCurrentSelectedIndex(dev);
    EXPECT_EQ(log.take(), (QStringList{"list()", "combineSelect()", "combine()"}));
    const QList<InputResourceStruct> list = model.getEInputSourceList();
    // Four inputs are reported and two remain: ADVI9 is dropped for its group of -1, and AHDMI1
    // because the description has no HDMI section.
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).m_SignaName, "ADVI1");
    // 4096 wide is beyond the description: the default preset takes over.
    EXPECT_EQ(list.at(0).m_activeWidth, 3840);
    EXPECT_EQ(list.at(0).m_activeHeight, 2160);
    // The rate comes from the preset "3840*2160@30" and is converted to hundredths: 30 becomes
    // 3000.
    EXPECT_EQ(list.at(0).m_frameRate, 3000);
    EXPECT_EQ(list.at(1).m_SignaName, "ADVI2");
    EXPECT_EQ(list.at(1).m_frameRate, 6000);
    // A step of 0 in the description would stall the rounding.
    EXPECT_EQ(list.at(0).m_inputSourceXMLInfo.widthStep, 8);
    EXPECT_EQ(list.at(0).m_inputSourceXMLInfo.heightStep, 1);
    EXPECT_EQ(model.getSourceCustomRate().value("ADVI2"), "60|50");
    // Signal presence keeps the group -1 input, leaves out the undescribed HDMI.
    EXPECT_EQ(model.getDevSignalListIsHaveSignal(), (QList<int>{1, 1, 0}));

    // A push announces itself with autoSync alone, where selecting a device sends three signals.
    model.autoInputResolutionSyncModelData_Changed();
    EXPECT_EQ(log.take(), QStringList{"autoSync()"});
    EXPECT_EQ(model.getEInputSourceList().at(0).m_inputSourceXMLInfo.widthStep, 1); // not refreshed by a push
}

// Without a matching input the page's size limits are the record's, all 0; a device
// without a capability description is only logged.
TEST(InputResolutionModel, UnknownInputHasNoSizeLimitsAndAnUndescribedDeviceIsLogged)
{
    const StateModel::DeviceBaseInfo dev = selectDevice();
    InputResolutionModel model;
    model.setCurrentSelectedIndex(dev);
    // No input has this name, so the limits must not be left over from another input.
    model.set_strCurrentSignal(QStringLiteral("ANONE"));
    EXPECT_EQ(model.getCurrentSignalSourceMinWidth(), 0);
    EXPECT_EQ(model.getCurrentSignalSourceMinHeight(), 0);
    EXPECT_EQ(model.getCurrentSignalSourceMaxWidth(), 0);
    EXPECT_EQ(model.getCurrentSignalSourceMaxHeight(), 0);
    model.set_strCurrentSignal(QStringLiteral("ADVI1"));
    EXPECT_EQ(model.getCurrentSignalSourceMaxWidth(), 3840);

    // The capture starts just before the call, so messages from the setup do not get into it.
    logcapture::QtMessageCapture log;
    model.setCurrentSelectedIndex(device(0x7abc, "q"));
    EXPECT_TRUE(log.messages().contains(QStringLiteral("current device is empty"))) << log.messages().join('|').toStdString();
    // The failed selection leaves the two inputs of the previous device in the list.
    EXPECT_EQ(model.getEInputSourceList().size(), 2);
}

// The limits are the description's as written, also out of order: such a range holds no
// size, so the input falls back to the default preset.
TEST(InputResolutionModel, LimitsOutOfOrderAreKeptAsDescribed)
{
    QList<QPair<QString, QString>> input = dviInput("1920*1080@60", "1280*720@50", 165000000);
    const QMap<QString, QString> swapped{{"minWidthResolution", "3840"}, {"maxWidthResolution", "800"},
                                         {"minHeightResolution", "2160"}, {"maxHeightResolution", "600"}};
    // The present value is passed as the default, so keys missing from the swapped map keep what
    // they had.
    for (auto &p : input)
        p.second = swapped.value(p.first, p.second);
    resetModels({Capability{"2.0", kModel, "Test", 2, {{"DVIInput", input}}}});
    const StateModel::DeviceBaseInfo dev = device(kModel, "p");
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(dev));
    StateModel::DeviceControlData data;
    data.setInputResolution({inputRecord(EInputSourceType(0), 0, 0, "ADVI1", QSize(1920, 1080), 6000)});
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, data);
    InputResolutionModel model;
    model.setCurrentSelectedIndex(dev);
    model.set_strCurrentSignal("ADVI1");
    EXPECT_EQ(model.getCurrentSignalSourceMinWidth(), 3840);
    EXPECT_EQ(model.getCurrentSignalSourceMaxWidth(), 800);
    EXPECT_EQ(model.getCurrentSignalSourceMinHeight(), 2160);
    EXPECT_EQ(model.getCurrentSignalSourceMaxHeight(), 600);
    // A width would have to be at least 3840 and at most 800, so 1920 fails. The preset
    // 1280*720@50 is taken without being held to the same range, which it does not meet either.
    const InputResourceStruct r = model.getCurrentSignalSourceData();
    EXPECT_EQ(QSize(r.m_activeWidth, r.m_activeHeight), QSize(1280, 720));
    EXPECT_EQ(r.m_frameRate, 5000);
}

// The preset "3840*2160" has no '@' part and so gives no complete timing. The reported 4096 at
// 6000 then stays, even though it exceeds the described width.
TEST(InputResolutionModel, DefaultPresetWithoutRateKeepsTheReportedTiming)
{
    const StateModel::DeviceBaseInfo dev = selectDevice(165000000, "3840*2160");
    InputResolutionModel model;
    model.setCurrentSelectedIndex(dev);
    const InputResourceStruct r = model.getEInputSourceList().at(0);
    EXPECT_EQ(r.m_activeWidth, 4096);
    EXPECT_EQ(r.m_frameRate, 6000);
}

TEST(InputResolutionModel, CustomSizeLimitsFollowTheBandwidth)
{
    selectDevice(165000000);
    InputResolutionModel model;
    model.setCurrentSelectedIndex(device(kModel, "p"));
    model.set_strCurrentSignal("ADVI2");
    model.setRadioButton_preset(false);
    // The value -7 marks the output as untouched, which shows the calls that write to it and those
    // that do not.
    int out = -7;
    // 1920 x 1080 x 60 is 124,416,000 pixels a second and fits 165,000,000. The next request, 2560
    // x 1080 x 60, is 165,888,000 and exceeds the limit even before blanking is counted; it is
    // refused and a replacement value is written.
    EXPECT_TRUE(model.IsChageValue(true, 1920, 1080, 6000, &out));
    EXPECT_EQ(out, -7);
    EXPECT_FALSE(model.IsChageValue(true, 2560, 1080, 6000, &out));
    EXPECT_EQ(out, 949);
    // In preset mode the same oversized request passes, so the bandwidth check applies to custom
    // sizes.
    model.setRadioButton_preset(true);
    out = -7;
    EXPECT_TRUE(model.IsChageValue(true, 2560, 1080, 6000, &out));
    EXPECT_EQ(out, -7);

    EXPECT_EQ(model.getHzValue(), 6000);
    model.setHzValue(5994);
    EXPECT_EQ(model.getHzValue(), 5994);
    // The first character is the group and the rest is the input's own name.
    model.set_strCurrentSignal("BDVI1");
    QString group, type;
    model.getCurrentSignal(group, type);
    EXPECT_EQ(group, "B");
    EXPECT_EQ(type, "DVI1");

    // With no device selected the answer is false even in preset mode, and nothing is written. A
    // false result therefore does not by itself mean that the output holds a usable value.
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    out = -7;
    EXPECT_FALSE(model.IsChageValue(true, 2560, 1080, 6000, &out));
    EXPECT_EQ(out, -7);
}

TEST(InputResolutionModel, ApplyUpdatesTheMatchedEntryOnlyAndSignalsOnce)
{
    // The larger bandwidth leaves room for the size applied below: 2560 x 1440 x 50 is 184,320,000
    // pixels a second, more than the default 165,000,000.
    const StateModel::DeviceBaseInfo dev = selectDevice(600000000);
    InputResolutionModel model;
    model.setCurrentSelectedIndex(dev);
    SignalLog log;
    watch(log, &model);
    model.set_strCurrentSignal("ADVI2");
    InputResourceStruct applied = model.stringToEnum("ADVI2");
    applied.m_activeWidth = 2560;
    applied.m_activeHeight = 1440;
    applied.m_frameRate = 5000;
    applied.m_timingState = 0;
    applied.m_operType = 0;
    model.slot_updateModel(applied);
    EXPECT_EQ(log.take(), QStringList{"changed()"});

    StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(dev);
    ASSERT_NE(data, nullptr);
    QList<StateModel::InputPropertyData> inputs;
    data->getInputResolution(inputs);
    ASSERT_EQ(inputs.size(), 4);
    const StateModel::InputPropertyData &entry = inputs.at(3);
    EXPECT_EQ(entry.getEDIDData().getActiveSize(), QSize(2560, 1440));
    EXPECT_EQ(entry.getEDIDData().getframerateCount(), 5000);
    EXPECT_EQ(entry.getEDIDData().getFilename(), "monitor.dat"); // the device's EDID name stays
    EXPECT_EQ(entry.getInputInfo().getTimingState(), ESourceTimingState(0));
    // An apply also makes the changed input the device's current source.
    EXPECT_EQ(data->getCurrenSourcePropety().getInputInfo().getName(), "ADVI2");
    // The other inputs are untouched.
    EXPECT_EQ(inputs.at(0).getEDIDData().getActiveSize(), QSize(4096, 2160));

    // Without a selected device there is no entry to update, and no change may be announced.
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    model.slot_updateModel(applied);
    EXPECT_TRUE(log.take().isEmpty());
}

TEST(InputResolutionModel, TemplatesAreNamedByTheirFirstTimingLaterFilesWinShortOnesSkipped)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file closes when the lambda returns, so its bytes are on disk before the model reads the
    // folder.
    auto write = [&dir](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // The totals 2200 x 1125 at 60 Hz give 148.5 MHz, or 14850 in units of 10 kHz. With 14835 the
    // rate is about 59.94 Hz, which rounds to 60, so both files get the same template name and
    // compete for one entry.
    EdidTiming::Timing t60 = EdidTiming::makeTiming(1920, 1080, 2200, 1125, 6000);
    EdidTiming::Timing t5994 = t60;
    t5994.pixelClock10kHz = 14835;
    write("a.edid", EdidTiming::makeBaseBlock(t60));
    write("B.edid", EdidTiming::makeBaseBlock(t5994));
    // An EDID base block has 128 bytes, so 100 are too few. The large file of zeros and the folder
    // with a matching name must not produce entries either.
    write("c.edid", QByteArray(100, '\1'));
    write("d.edid", QByteArray(40 * 1024, '\0'));
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub.edid"));

    InputResolutionModel model;
    SignalLog log;
    watch(log, &model);
    model.loadEDIDTemplates(dir.path());
    EXPECT_EQ(log.take(), QStringList{"templates()"});
    const QMap<QString, QByteArray> templates = model.getEDIDFileList();
    EXPECT_EQ(templates.keys(), QStringList{"1920 x 1080 @60Hz"});
    // A case-sensitive order would read "B" before "a" and leave 14850 here.
    EXPECT_EQ(EdidTiming::decode(templates.first()).pixelClock10kHz, 14835); // B after a, case ignored

    // A folder that does not exist still sends the signal but keeps the templates loaded before.
    model.loadEDIDTemplates(dir.filePath("missing"));
    EXPECT_EQ(log.take(), QStringList{"templates()"});
    EXPECT_EQ(model.getEDIDFileList().size(), 1);
}
