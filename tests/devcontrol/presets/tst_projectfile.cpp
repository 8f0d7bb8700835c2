// Project files as an operator saves and opens them: every record comes back, devices
// are matched, mapped or added offline, and a bad file or path changes nothing.

#include "presetfiletestsupport.h"

#include <project/exportproject.h>
#include <project/importproject.h>
#include <serializetoxml.h>

#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <edidata.h>
#include <globalinfo.h>
#include <inputpropertydata.h>
#include <netparamter.h>
#include <osd.h>
#include <outputmosaicinfo.h>
#include <resultmodel.h>
#include <scenesnamedata.h>
#include <stitchingwindow.h>

#include <QFile>
#include <QHostAddress>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <set>

// Qt's object hooks (what object inspectors use): called as every QObject is made and
// goes.
extern Q_CORE_EXPORT quintptr qtHookData[];

using namespace PresetFileTest;
using StateModel::DeviceBaseInfo;
using StateModel::DeviceScenesData;

namespace {

// Takes projects through a full round: records are put into the singleton models, ExportProject
// writes them to XML, the models are changed, and ImportProject reads the file back. Importing has
// two steps that the tests keep apart: importProject parses the file into the importer alone, and
// updateModelData then carries that into the models, with an optional map from devices of the file
// to connected ones. The helpers build records with known values, so a field that is lost or mixed
// up on the way shows in the comparison. Files live in a temporary folder of each test.
class ProjectFile : public ::testing::Test
{
protected:
    // The models are singletons and outlive a test, and the control data is cleared by a call of
    // its own next to resetModels. Device a is then known and online, but has no control record or
    // presets until a test adds them.
    ProjectFile()
    {
        StateModelTest::resetModels();
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        a = StateModelTest::device(0x6202, QStringLiteral("COM1"), 2, 2.0);
        a.setIsOnlineState(true);
        StateModel::DeviceBookModel::getInstance()->addDevice(a);
    }
    ~ProjectFile() override
    {
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        clearModels();
    }

    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    static StateModel::DeviceControlData controlData()
    {
        StateModel::GlobalInfo g;
        g.setFollowScene({true, false, true});
        g.setChannelSwitchTimeF(1.25f);
        g.setSpliceMode(1);
        StateModel::NetParamter net;
        net.setIP(QHostAddress(QStringLiteral("192.168.0.201")));
        StateModel::UDiskParas udisk;
        // A negative volume shows whether the sign survives: read back as an unsigned byte, -7
        // would turn into 249.
        udisk.setVolume(static_cast<signed char>(-7));
        StateModel::TimeTableOfScenes table;
        table.setIsEnableTimeTable(true);
        // Milliseconds and an explicit UTC zone are part of the value, so a file that drops the
        // 345 ms or reads the time as local fails the comparison.
        table.setCurrentDate(QDateTime(QDate(2026, 12, 27), QTime(8, 1, 2, 345), Qt::UTC));
        StateModel::DeviceControlData data;
        data.setGlobalInfo(g);
        data.setNetParamter(net);
        data.setUDiskParas(udisk);
        data.setTimeTableOfScenes(table);
        data.setCurrentScenesNo(2);
        StateModel::InputInfo listed;
        // The listed input is number 7 and the current source number 3, so a reader that takes one
        // for the other is caught by the number.
        listed.setInputSourceNo(7);
        StateModel::InputPropertyData input;
        input.setInputInfo(listed);
        data.setInputResolution({input});
        StateModel::InputInfo current;
        current.setInputSourceNo(3);
        StateModel::InputPropertyData currentSource;
        currentSource.setInputInfo(current);
        data.setCurrenSourcePropety(currentSource);
        return data;
    }

    static DeviceScenesData scene(int number, const QString &name)
    {
        DeviceScenesData s;
        s.setScenesNo(number);
        s.setIsAvailable(true);
        StateModel::ScenesNameData n;
        n.setRename(name);
        // The length is given because the data starts with a zero byte; without it the literal
        // would be read as an empty string. The bytes 00 and FF also show whether the file keeps
        // data that isn't text.
        n.setUnicode(QByteArray("\x00\xFF\x41", 3));
        n.setScenesNo(number);
        s.setRenameScenes(n);
        StateModel::StitchingWindow w;
        w.setWindowNum(1);
        w.setSwitch(true);
        // The alpha of 40 counts in the comparison too, so a colour saved as plain RGB would come
        // back different.
        w.setBorderColor(QColor(10, 20, 30, 40));
        w.setRotationEffect(CommonType::EM_WINDOW_WHIRL_BOTH);
        s.setWindowsList({w});
        StateModel::SourceCrop crop;
        crop.setMaxCrop(QRect(1, 2, 300, 400));
        StateModel::FrmInputSourceCrop frm;
        frm.setSignalCount(1);
        frm.setSourceCrop({crop});
        s.setInputSourceCrop({frm});
        SourceData text;
        text.setContent(QStringLiteral("Welcome 中文"));
        text.setTextFont(QFont(QStringLiteral("DejaVu Sans"), 18, QFont::Bold));
        text.setTextColor(QColor(200, 10, 10));
        StateModel::OSD osd;
        osd.setOSDNo(3);
        osd.setSourceData(text);
        s.setOSDInfoList({osd});
        return s;
    }

    void fillModels()
    {
        // Has to come first: the next statement looks the record up and uses the pointer without
        // checking it.
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(a, controlData());
        // The model takes its subset of a record; the current source is set on its own.
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(a)->setCurrenSourcePropety(
            controlData().getCurrenSourcePropety());
        StateModel::DeviceDataInfo group;
        group.addDevice(a);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        // Presets 0 and 2 leave a gap at 1, so numbers rebuilt from positions in the file would
        // not match. The PGM scene gets number 9, which tells it apart from both.
        StateModel::ScenesDataModel::getInstance()->addNormalPVWDeviceScenesData(
            a, {{0, scene(0, QStringLiteral("Zero"))}, {2, scene(2, QStringLiteral("Two"))}});
        StateModel::ScenesDataModel::getInstance()->addSplicePGMDeviceScenesData(a, scene(9, QStringLiteral("PGM")));
    }

    // A device without presets gives an empty map, so its list of keys is empty as well.
    StateModel::ScenesDataModel::PresetMap normalPvw(const DeviceBaseInfo &dev)
    {
        return StateModel::ScenesDataModel::getInstance()->getNormalPVWScenes().value(dev);
    }

    // Fit only for scenes built by scene(), because the crop, the text and the rotation are
    // compared with that helper's fixed values. An ASSERT that fails in here leaves this function
    // alone; the calling test goes on.
    void expectSceneEqual(DeviceScenesData got, DeviceScenesData want)
    {
        EXPECT_EQ(got.getScenesNo(), want.getScenesNo());
        EXPECT_EQ(got.getIsAvailable(), want.getIsAvailable());
        EXPECT_EQ(got.getRenameScenes().getRename(), want.getRenameScenes().getRename());
        QByteArray gu, wu;
        got.getRenameScenes().getUnicode(gu);
        want.getRenameScenes().getUnicode(wu);
        EXPECT_EQ(gu, wu);
        QList<StateModel::StitchingWindow> gw, ww;
        got.getWindowsList(gw);
        want.getWindowsList(ww);
        ASSERT_EQ(gw.size(), 1);
        EXPECT_EQ(gw.at(0).getBorderColor(), ww.at(0).getBorderColor());
        EXPECT_EQ(gw.at(0).getRotationEffect(), CommonType::EM_WINDOW_WHIRL_BOTH);
        QList<StateModel::FrmInputSourceCrop> gc;
        got.getInputSourceCrop(gc);
        ASSERT_EQ(gc.size(), 1);
        QList<StateModel::SourceCrop> sc;
        gc.at(0).getSourceCrop(sc);
        ASSERT_EQ(sc.size(), 1);
        EXPECT_EQ(sc.at(0).getMaxCrop(), QRect(1, 2, 300, 400));
        QList<StateModel::OSD> go;
        got.getOSDInfoList(go);
        ASSERT_EQ(go.size(), 1);
        EXPECT_EQ(go.at(0).getSourceData().getContent(), QStringLiteral("Welcome 中文")) << "the text source survives";
        EXPECT_EQ(go.at(0).getSourceData().getTextFont().bold(), true);
        EXPECT_EQ(go.at(0).getSourceData().getTextColor(), QColor(200, 10, 10));
    }

    QTemporaryDir dir;
    DeviceBaseInfo a;
};

// The QObjects made while it lives and still alive when asked.
class LiveObjects
{
public:
    // Only one may live at a time, as the hooks are plain functions that find their object through
    // s_self. It is set before the hooks go in, because a QObject made right after that already
    // calls added. The destructor works in the opposite order for the same reason, and puts back
    // the hooks it found.
    LiveObjects()
    {
        s_self = this;
        m_add = qtHookData[AddQObject];
        m_remove = qtHookData[RemoveQObject];
        qtHookData[AddQObject] = reinterpret_cast<quintptr>(&added);
        qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&removed);
    }
    ~LiveObjects()
    {
        qtHookData[AddQObject] = m_add;
        qtHookData[RemoveQObject] = m_remove;
        s_self = nullptr;
    }
    // Sorted because the set is ordered by address, which changes from run to run. Class names are
    // read here and not in the hook, where the object is still under construction and would give
    // its name as QObject.
    QStringList classNames() const
    {
        QMutexLocker lock(&m_mutex);
        QStringList out;
        for (QObject *o : m_live)
            out << QString::fromLatin1(o->metaObject()->className());
        out.sort();
        return out;
    }

private:
    // Positions in Qt's hook array, which Qt sets in a private header; they have to match the Qt
    // that is linked.
    enum { AddQObject = 3, RemoveQObject = 4 };
    using Hook = void (*)(QObject *);
    // Runs inside the QObject constructor, on whatever thread makes the object, hence the lock.
    // Nothing but the address may be used at this point.
    static void added(QObject *o)
    {
        QMutexLocker lock(&s_self->m_mutex);
        s_self->m_live.insert(o);
    }
    // Objects made before the hooks went in can be destroyed while they are active; erasing an
    // address that isn't in the set does nothing.
    static void removed(QObject *o)
    {
        QMutexLocker lock(&s_self->m_mutex);
        s_self->m_live.erase(o);
    }
    static inline LiveObjects *s_self = nullptr;
    mutable QMutex m_mutex;
    std::set<QObject *> m_live;
    quintptr m_add = 0;
    quintptr m_remove = 0;
};

} // namespace

// Every export once left one hot-backup record per device behind, owned by nothing.
TEST_F(ProjectFile, AnExportLeavesNoObjectBehind)
{
    struct Case
    {
        int devices;
        int exports;
        int leakedBefore; // StateModel::InputSourceBackupInfo records
    };
    // One leaked record per device and export: 3 devices times 2 exports gave 6. The number is
    // only printed with a failure and isn't compared with anything.
    const Case cases[] = {{1, 1, 1}, {3, 2, 6}};
    for (const Case &c : cases) {
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        for (int i = 0; i < c.devices; ++i)
            StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(
                StateModelTest::device(0x6202, QStringLiteral("COM%1").arg(i + 1), 2, 2.0), controlData());
        // The exporter is a QObject itself and is made before the watcher, as are the model
        // records, so what is listed at the end can only come from the exports.
        StateModel::ExportProject exporter;
        LiveObjects live;
        for (int i = 0; i < c.exports; ++i)
            ASSERT_EQ(exporter.exportProject(path("leak.xml")), 0);
        EXPECT_EQ(live.classNames(), QStringList()) << c.devices << " devices, " << c.exports
                                                    << " exports; leaked before: " << c.leakedBefore;
    }
}

TEST_F(ProjectFile, SavedAndOpenedAgainEveryRecordComesBackInPlace)
{
    fillModels();
    StateModel::ExportProject exporter;
    // Connected before the export, since the count is read as soon as the call returns.
    QSignalSpy saved(&exporter, &StateModel::ExportProject::signal_exportProjectCompleted);
    ASSERT_EQ(exporter.exportProject(path("show.xml")), 0);
    EXPECT_EQ(saved.count(), 1);

    // In the file the current source is the control record's own child, apart from the
    // inputs of its list (the models keep only their subset of the record).
    {
        Bx::Serializer::ObjectFactory factory;
        // Elements that only group others are registered as plain QObject, so the loader can build
        // the levels between the root and the typed records.
        for (const char *key : {"Devices", "DeviceInfo", "DeviceControlDatas", "UncombineDevices", "ControlDataMap",
                                "ControlData", "InputList"})
            factory.registerType<QObject>(QString::fromLatin1(key));
        factory.registerType<StateModel::DeviceBaseInfo>(QStringLiteral("StateModel::DeviceBaseInfo"));
        factory.registerType<StateModel::DeviceControlData>(QStringLiteral("StateModel::DeviceControlData"));
        factory.registerType<StateModel::InputPropertyData>(QStringLiteral("StateModel::InputPropertyData"));
        factory.registerType<StateModel::InputInfo>(QStringLiteral("StateModel::InputInfo"));
        QObject root;
        ASSERT_TRUE(Bx::SerializeToXML().loadXml(&root, path("show.xml"), factory));
        // The search goes through all levels below root by object name. The record belongs to
        // root's tree and is deleted with it at the end of this block, so it must not be used
        // after that.
        auto *record = root.findChild<StateModel::DeviceControlData *>(QStringLiteral("StateModel::DeviceControlData"));
        ASSERT_TRUE(record);
        // Has to run before the getter below, as it brings the loaded child objects into the
        // record's own fields.
        record->deserialize(record);
        EXPECT_EQ(record->getCurrenSourcePropety().getInputInfo().getInputSourceNo(), 3);
    }

    // The operator changes everything, then opens the project again.
    StateModel::DeviceControlDataModel::getInstance()->updateDeviceControlData(a, StateModel::DeviceControlData());
    StateModel::ScenesDataModel::getInstance()->clearSceneData();
    StateModel::ScenesDataModel::getInstance()->addNormalPVWDeviceScenesData(a, {});
    StateModel::ImportProject importer;
    // The preset index and the device lists can be read from the importer at this stage, before
    // the models have changed. Index 2 is the current scene number set in controlData.
    ASSERT_EQ(importer.importProject(path("show.xml")), 0);
    EXPECT_EQ(importer.currentPresetIndex(), 2);
    ASSERT_EQ(importer.getDeviceBaseInfo().size(), 1);
    EXPECT_EQ(importer.getUncombineDevicefo(), QList<DeviceBaseInfo>({a}));
    // The signal comes from another singleton and is emitted while updateModelData runs, so the
    // spy must exist before the call.
    QSignalSpy done(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_refreshAllDeviceCompleted);
    importer.updateModelData();
    EXPECT_EQ(done.count(), 1);

    EXPECT_EQ(StateModel::DeviceBookModel::getInstance()->getAllDeviceBaseList().size(), 1) << "matched in place";
    StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(a);
    ASSERT_TRUE(data);
    StateModel::GlobalInfo g;
    data->getGlobalInfo(g);
    EXPECT_EQ(g.getFollowScene(), QList<bool>({true, false, true}));
    EXPECT_FLOAT_EQ(g.channelSwitchTimeF(), 1.25f);
    StateModel::NetParamter net;
    data->getNetParamter(net);
    EXPECT_EQ(net.getIP(), QHostAddress(QStringLiteral("192.168.0.201")));
    StateModel::UDiskParas udisk;
    data->getUDiskParas(udisk);
    EXPECT_EQ(udisk.getVolume(), -7);
    StateModel::TimeTableOfScenes table;
    data->getTimeTableOfScenes(table);
    EXPECT_EQ(table.currentDate(), QDateTime(QDate(2026, 12, 27), QTime(8, 1, 2, 345), Qt::UTC));
    QList<StateModel::InputPropertyData> inputs;
    data->getInputResolution(inputs);
    // The list must hold input 7 alone. A second entry, or number 3, would mean that the current
    // source had slipped in among the listed inputs.
    ASSERT_EQ(inputs.size(), 1);
    EXPECT_EQ(inputs.at(0).getInputInfo().getInputSourceNo(), 7);

    const auto presets = normalPvw(a);
    ASSERT_EQ(presets.keys(), QList<int>({0, 2}));
    expectSceneEqual(presets.value(2), scene(2, QStringLiteral("Two")));
    StateModel::ScenesDataModel::SceneMap pgm;
    StateModel::ScenesDataModel::getInstance()->getSplicePGMScenes(pgm);
    expectSceneEqual(pgm.value(a), scene(9, QStringLiteral("PGM")));
}

TEST_F(ProjectFile, AHandWrittenProjectIsReadByItsNames)
{
    QFile file(path("golden.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // DevModelID 25090 is 0x6202 in decimal; with COM1, connection 2 and protocol 2 it names
    // device a, so the import finds it in the book. The text starts right after the opening
    // bracket because an XML declaration has to be the very first thing in a document. Type names
    // carry a dot where C++ has "::".
    file.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<ProjectInfo>
  <Devices>
    <DeviceInfo><StateModel.DeviceBaseInfo DevModelID="25090" CommPortName="COM1" LinkPortDescName="COM1" ConnectID="2" ProtolVersion="2" IsOnlineState="true"/></DeviceInfo>
  </Devices>
  <DeviceControlDatas><CombineSignals/><UncombineDevices/></DeviceControlDatas>
  <DevicePresetData>
    <CurrentPresetObj currentPresetIndex="5"/>
    <DeviceNormalPvwPresetDataMap>
      <DevicePvwPresetData>
        <DeviceInfo><StateModel.DeviceBaseInfo DevModelID="25090" CommPortName="COM1" LinkPortDescName="COM1" ConnectID="2" ProtolVersion="2"/></DeviceInfo>
        <DevicePresetData>
          <StateModel.DeviceScenesData ScenesNo="4" IsAvailable="false"/>
          <StateModel.DeviceScenesData ScenesNo="4" IsAvailable="true"/>
        </DevicePresetData>
      </DevicePvwPresetData>
    </DeviceNormalPvwPresetDataMap>
    <DeviceNormalPgmPresetDataMap/>
    <DeviceSplicePvwPresetDataMap/>
    <DeviceSplicePgwPresetDataMap>
      <DevicePgmPresetData>
        <DeviceInfo><StateModel.DeviceBaseInfo DevModelID="25090" CommPortName="COM1" LinkPortDescName="COM1" ConnectID="2" ProtolVersion="2"/></DeviceInfo>
        <DevicePresetData><StateModel.DeviceScenesData ScenesNo="7" IsAvailable="true"/></DevicePresetData>
      </DevicePgmPresetData>
    </DeviceSplicePgwPresetDataMap>
  </DevicePresetData>
</ProjectInfo>
)");
    file.close();
    StateModel::ImportProject importer;
    ASSERT_EQ(importer.importProject(path("golden.xml")), 0);
    EXPECT_EQ(importer.currentPresetIndex(), 5);
    ASSERT_EQ(importer.getDeviceBaseInfo().size(), 1);
    EXPECT_EQ(importer.getDeviceBaseInfo().at(0), a);
    importer.updateModelData();
    const auto presets = normalPvw(a);
    // Both scenes in the file have number 4, so the map ends up with one key. The first is marked
    // unavailable and the second available, which shows which of them was kept.
    ASSERT_EQ(presets.keys(), QList<int>({4}));
    EXPECT_TRUE(presets.value(4).getIsAvailable()) << "the later of two scenes numbered 4";
    StateModel::ScenesDataModel::SceneMap pgm;
    StateModel::ScenesDataModel::getInstance()->getSplicePGMScenes(pgm);
    EXPECT_EQ(pgm.value(a).getScenesNo(), 7);

    // The exporter writes the same container names, "Pgw" included.
    StateModel::ExportProject exporter;
    ASSERT_EQ(exporter.exportProject(path("again.xml")), 0);
    QFile again(path("again.xml"));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    const QByteArray xml = again.readAll();
    // The names are looked for as text, not through the importer, so a renaming made on both the
    // writing and the reading side would still be noticed. The space after the last name shows
    // that attributes follow.
    for (const char *name : {"<Devices>", "<CombineSignals/>", "<UncombineDevices/>", "currentPresetIndex=\"0\"",
                             "<DeviceNormalPvwPresetDataMap>", "<DeviceSplicePgwPresetDataMap>",
                             "<StateModel.DeviceBaseInfo "})
        EXPECT_TRUE(xml.contains(name)) << name;
}

TEST_F(ProjectFile, UnknownDevicesAreMappedOrAddedOffline)
{
    const DeviceBaseInfo b = StateModelTest::device(0x6204, QStringLiteral("COM7"), 5, 2.0);
    const DeviceBaseInfo c = StateModelTest::device(0x6204, QStringLiteral("COM8"), 6, 2.0);
    // Only the copies placed in the book are online, so the export starts from connected devices;
    // b and c themselves stay as keys for the calls below.
    DeviceBaseInfo bOnline = b;
    bOnline.setIsOnlineState(true);
    DeviceBaseInfo cOnline = c;
    cOnline.setIsOnlineState(true);
    StateModel::DeviceBookModel::getInstance()->addDevice(bOnline);
    StateModel::DeviceBookModel::getInstance()->addDevice(cOnline);
    // Only b gets a control record; c goes into the file with nothing but its presets.
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(b, controlData());
    StateModel::ScenesDataModel::getInstance()->addNormalPVWDeviceScenesData(b, {{1, scene(1, QStringLiteral("B"))}});
    StateModel::ScenesDataModel::getInstance()->addNormalPVWDeviceScenesData(c, {{3, scene(3, QStringLiteral("C"))}});
    ASSERT_EQ(StateModel::ExportProject().exportProject(path("two.xml")), 0);

    // Another session: only a device of its own is connected, and a fresh one too.
    StateModelTest::resetModels();
    StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
    const DeviceBaseInfo here = StateModelTest::device(0x6204, QStringLiteral("COM9"), 1, 2.0);
    StateModel::DeviceBookModel::getInstance()->addDevice(here);
    // The record starts out with default values and must exist, as the lookup further down is used
    // without a null check. The follow-scene list found there later can then only come from the
    // file.
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(here, StateModel::DeviceControlData());
    StateModel::ImportProject importer;
    ASSERT_EQ(importer.importProject(path("two.xml")), 0);
    // The key is the device named in the file, the value the connected one that takes over its
    // data. Device c is left out of the map and so takes the other path, being added to the book.
    QMap<DeviceBaseInfo, DeviceBaseInfo> map{{b, here}};
    importer.updateModelData(map);

    auto *book = StateModel::DeviceBookModel::getInstance();
    EXPECT_FALSE(book->contains(b)) << "the mapped device is not added";
    EXPECT_EQ(normalPvw(here).keys(), QList<int>({1}));
    StateModel::GlobalInfo g;
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(here)->getGlobalInfo(g);
    EXPECT_EQ(g.getFollowScene(), QList<bool>({true, false, true}));
    // Guards the loop below, which would pass without checking anything if c were not in the book.
    ASSERT_TRUE(book->contains(c));
    for (const DeviceBaseInfo &d : book->getAllDeviceBaseList()) {
        if (d == c) {
            EXPECT_FALSE(d.getIsOnlineState()) << "added offline, whatever the file says";
        }
    }
    EXPECT_EQ(normalPvw(c).keys(), QList<int>({3}));
}

TEST_F(ProjectFile, ABadFileOrPathChangesNothing)
{
    fillModels();
    ASSERT_EQ(StateModel::ExportProject().exportProject(path("good.xml")), 0);
    QFile good(path("good.xml"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();

    // An unwritable path: -1, no completion, the old file kept.
    StateModel::ExportProject exporter;
    QSignalSpy saved(&exporter, &StateModel::ExportProject::signal_exportProjectCompleted);
    EXPECT_EQ(exporter.exportProject(path("missing/folder/p.xml")), -1);
    EXPECT_EQ(saved.count(), 0);

    // Three ways to fail: XML cut off before its closing tags, well-formed XML with another root
    // element, and no content at all.
    const struct {
        const char *what;
        QByteArray content;
    } files[] = {
        {"truncated", bytes.left(bytes.size() / 2)},
        {"foreign", "<DeviceCapability Version=\"2.0\"><presetProperty/></DeviceCapability>"},
        {"empty", ""},
    };
    StateModel::ImportProject importer;
    // Gives the importer one device to hold on to. Each bad file has to leave that result
    // untouched, not just return -1.
    ASSERT_EQ(importer.importProject(path("good.xml")), 0);
    for (const auto &f : files) {
        QFile bad(path("bad.xml"));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write(f.content);
        bad.close();
        EXPECT_EQ(importer.importProject(path("bad.xml")), -1) << f.what;
        EXPECT_EQ(importer.getDeviceBaseInfo().size(), 1) << f.what << ": the last good import is kept";
    }
    EXPECT_EQ(importer.importProject(path("nowhere.xml")), -1);

    // A project without the normal PVW map leaves those presets alone.
    QByteArray noPvw = bytes;
    // Replaces every occurrence, opening and closing tags alike, so the document stays well-formed
    // and merely lacks the element the importer looks for.
    noPvw.replace("DeviceNormalPvwPresetDataMap", "SomethingElseEntirely");
    QFile partial(path("partial.xml"));
    ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
    partial.write(noPvw);
    partial.close();
    // Puts preset 6 in place of the 0 and 2 from fillModels, which are also in the file. If the
    // import touched this map, the keys would change from 6 back to 0 and 2, or vanish.
    StateModel::ScenesDataModel::getInstance()->addNormalPVWDeviceScenesData(a, {{6, scene(6, QStringLiteral("Six"))}});
    // A missing map isn't an error: the import returns 0 and the rest of the project is still
    // applied.
    ASSERT_EQ(importer.importProject(path("partial.xml")), 0);
    importer.updateModelData();
    EXPECT_EQ(normalPvw(a).keys(), QList<int>({6}));
}
