/*
 * Builds the surroundings of the centre panel in layers. SetUp() registers the capability,
 * shortens the waits and puts fake modes into the plug-in pool; a test then adds and selects
 * devices, and start() makes the plug-in and fetches its widget. The device helpers work on
 * singleton models, so their data outlives a fixture unless it is cleared. writes() turns what the
 * base fixture's sink recorded into short texts.
 */
#include "centrefixture.h"

#include <busywait.h>
#include <operationdialog.h>

#include <QSplitter>
#include <stitchingwindow.h>

namespace CentreTest {

// makeDevice() does not set the online state, so it is set here.
StateModel::DeviceBaseInfo centreDevice(const QString &port, int model, double version)
{
    StateModel::DeviceBaseInfo d = StageDeskTest::makeDevice(port, model, version);
    d.setIsOnlineState(true);
    return d;
}

// SetUp() calls this, so an override takes effect before a test adds its devices. An override
// replaces the whole list; to extend it, start from what this one returns.
QList<QPair<QString, QList<QPair<QString, QString>>>> CentreFixture::capabilityElements() const
{
    return {
        {QStringLiteral("sendProperty"),
         {{QStringLiteral("IsSupportTakeControlManually"), QStringLiteral("true")},
          {QStringLiteral("IsSupportCutControl"), QStringLiteral("true")},
          {QStringLiteral("SupportTakeEffectType"), QStringLiteral("0|1|12")},
          {QStringLiteral("SupportInputEffectType"), QStringLiteral("0|1")}}},
        {QStringLiteral("outputProperty"), {{QStringLiteral("IsSupportPgmPvwFreeze"), QStringLiteral("true")}}},
        {QStringLiteral("presetProperty"),
         {{QStringLiteral("SupportLoadPreset"), QStringLiteral("true")},
          {QStringLiteral("SupportCopyPreset"), QStringLiteral("true")},
          {QStringLiteral("PresetCount"), QStringLiteral("16")}}},
        {QString(), {{QStringLiteral("SupportDeviceCombine"), QStringLiteral("true")}}},
    };
}

void CentreFixture::SetUp()
{
    StageDeskFixture::SetUp();
    StateModelTest::resetModels({StateModelTest::Capability{QStringLiteral("2.0"), kModel, QStringLiteral("W2170"), 2,
                                                            capabilityElements()}});
    StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
    IConfigure::setPvwPgmValue(3);
    // Both scales are static and outlive the fixture, so TearDown() has to put them back to 1.0 or
    // later tests would run with the shortened times.
    BusyWait::setTimeScale(0.01);
    OperationDialog::setDeadlineScale(0.01);
    configure = std::make_unique<IConfigure>(nullptr);
    manager = std::make_unique<Bx::ExtensionSystem::PluginManager>();
    // The three modes write into the same list under their own names, so the order of messages
    // across them can be checked.
    core = new FakeMode<LumeoCore::ILumeoMode>(&heard, QStringLiteral("core"));
    tool = new FakeMode<LumeoCore::IToolMode>(&heard, QStringLiteral("tool"));
    navigation = new FakeMode<LumeoCore::IDeviceTreeMode>(&heard, QStringLiteral("navigation"));
    // The modes are handed to the pool here; the fixture keeps plain pointers and does not delete
    // them itself.
    for (QObject *mode : QList<QObject *>{core, tool, navigation})
        manager->addAutoReleasedObject(mode);
}

void CentreFixture::TearDown()
{
    // A test that did not call start() has no plug-in. Otherwise it is told of the shutdown and
    // destroyed while the pool and the configuration still exist.
    if (plugin)
        plugin->aboutToShutdown();
    plugin.reset();
    manager.reset();
    configure.reset();
    BusyWait::setTimeScale(1.0);
    OperationDialog::setDeadlineScale(1.0);
    StageDeskFixture::TearDown();
}

StateModel::DeviceBaseInfo CentreFixture::addDevice(const QString &port, int workMode, int editTarget, int model)
{
    StateModel::DeviceBaseInfo d = centreDevice(port, model);
    StateModel::DeviceBookModel::getInstance()->addDevice(d);
    StateModel::DeviceControlData data;
    StateModel::GlobalInfo g;
    g.setDevWorkMode(workMode);
    g.setIPvwPgmEditStatus(PresetEditStatusType(editTarget));
    CommonType::em_DEVICEMODEL single = CommonType::em_DEVICEMODEL(1);
    g.setEmSplitMode(single);
    g.setPgmpvwStatus(3);
    data.setGlobalInfo(g);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, data);
    // The 16 matches the PresetCount of the capability above.
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(d, 16);
    return d;
}

// The group is built anew, so a device selected earlier stays selected only if it is listed again.
void CentreFixture::select(const QList<StateModel::DeviceBaseInfo> &devices)
{
    StateModel::DeviceDataInfo group;
    for (const StateModel::DeviceBaseInfo &d : devices)
        group.addDevice(d);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
}

// An unregistered device gives a default record and no failure, so values are only meaningful for
// a device that has control data.
StateModel::GlobalInfo CentreFixture::global(const StateModel::DeviceBaseInfo &device) const
{
    StateModel::GlobalInfo g;
    if (StateModel::DeviceControlData *data =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device))
        data->getGlobalInfo(g);
    return g;
}

// The whole record is stored, so to change one field, start from what global() returns. For an
// unregistered device nothing happens.
void CentreFixture::setGlobal(const StateModel::DeviceBaseInfo &device, const StateModel::GlobalInfo &g)
{
    if (StateModel::DeviceControlData *data =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device))
        data->setGlobalInfo(g);
}

void CentreFixture::fillPreset(const StateModel::DeviceBaseInfo &device, int n, EInputSourceType type)
{
    StateModel::ScenesDataModel::PresetMap *presets =
        StateModel::ScenesDataModel::getInstance()->getItemNormalPVWDeviceScenesMap(device);
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_NE(presets, nullptr);
    StateModel::StitchingWindow window;
    window.setSwitch(true);
    window.setInputSourceType(type);
    (*presets)[n].setWindowsList({window});
    (*presets)[n].setIsAvailable(true);
}

void CentreFixture::start()
{
    plugin = std::make_unique<ProgramPlugin>();
    // The preset text shows that a successful initialize() leaves the error string alone.
    QString error = QStringLiteral("untouched");
    ASSERT_TRUE(plugin->initialize({}, &error));
    EXPECT_EQ(error, QStringLiteral("untouched"));
    centre = plugin->stageDeskWidget();
    ASSERT_NE(centre, nullptr);
    centre->setCutUnlockMs(20);
    centre->setCombineWaitStepMs(1);
}

QStringList CentreFixture::writes() const
{
    QStringList out;
    for (const auto &call : sink.calls) {
        // Reads, stops and writes with an empty map are skipped, so writeCount() can be lower than
        // the number of recorded calls.
        if (call.kind != QLatin1String("write") || call.devices.isEmpty())
            continue;
        const CommonType::ST_CmdType k = call.devices.first();
        out << QStringLiteral("%1/%2").arg(int(k.masterCmd)).arg(k.subCmd);
    }
    return out;
}

int CentreFixture::writeCount() const
{
    return writes().size();
}

} // namespace CentreTest
