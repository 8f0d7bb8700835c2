/*
 * Loads a project XML file into a QObject tree, copies the records it finds into a plain struct,
 * and in a separate step pushes that copy into the device, control-data and scene models.
 * importProject() changes no model, so a caller can inspect the file's devices and build a
 * replacement map before calling updateModelData(). Parsing finds nodes by object name and takes
 * records with qobject_cast, which depends on the factory having built the concrete classes. Once
 * the models are filled, the result is announced and the device list goes to the main controller
 * for writing.
 */
#include "importproject.h"

#include "dispatch/maincontroller.h"

#include <objectfactory.h>
#include <serializetoxml.h>

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <edidata.h>
#include <globalinfo.h>
#include <imagefiledata.h>
#include <inputpropertydata.h>
#include <netparamter.h>
#include <osd.h>
#include <outputinfo.h>
#include <outputmosaicinfo.h>
#include <resultmodel.h>
#include <scenesdatamodel.h>
#include <scenesnamedata.h>
#include <stitchingwindow.h>

#include <QtDebug>

namespace StateModel {

using PresetMap = QMap<int, DeviceScenesData>;
using PvwMaps = QMap<DeviceBaseInfo, PresetMap>;
using PgmMaps = QMap<DeviceBaseInfo, DeviceScenesData>;

// What one file held; a parse fills a fresh one, kept only when the file was a project.
struct ImportedProject
{
    // Stays 0 when the file has no CurrentPresetObj node.
    int currentPresetIndex = 0;
    // This list drives updateModelData(): data in the maps below for a device that is not listed
    // here is parsed but not applied there.
    QList<DeviceBaseInfo> devices;
    QList<CombineSourceData> combined;
    // Keyed by the device as the file describes it, not by the registered device that may take its
    // place. The same holds for the four preset maps.
    QMap<DeviceBaseInfo, DeviceControlData> controlData;
    PvwMaps normalPvw;
    PvwMaps splicePvw;
    PgmMaps normalPgm;
    PgmMaps splicePgm;
    // Which of the four preset maps the file carried.
    bool hasNormalPvw = false;
    bool hasSplicePvw = false;
    bool hasNormalPgm = false;
    bool hasSplicePgm = false;
};

class ImportProjectPrivate
{
public:
    explicit ImportProjectPrivate(ImportProject *owner) : q(owner) {}

    // The creators share one signature so that the factory can take them as plain function
    // pointers. Each returns a new object without a parent.
    static QObject *createQObjectTips() { return new QObject; }
    static QObject *createDeviceBaseInfo() { return new DeviceBaseInfo; }
    static QObject *createDeviceControlData() { return new DeviceControlData; }
    static QObject *createInputPropertyData() { return new InputPropertyData; }
    static QObject *createInputBackupData() { return new InputSourceBackupInfo; }
    static QObject *createTimeTableOfScenes() { return new TimeTableOfScenes; }
    static QObject *createOutputMosaicInfo() { return new OutputMosaicInfo; }
    static QObject *createUDiskParas() { return new UDiskParas; }
    static QObject *createGlobalInfo() { return new GlobalInfo; }
    static QObject *createHWDataChangeInfo() { return new HWDataChangeInfo; }
    static QObject *createNetParamter() { return new NetParamter; }
    static QObject *createOSD() { return new OSD; }
    static QObject *createInputInfo() { return new InputInfo; }
    static QObject *createEDIDData() { return new EDIDData; }
    static QObject *createInputSourceImageQuality() { return new InputSourceImageQuality; }
    static QObject *createImageQualityAdjustment() { return new ImageQualityAdjustment; }
    static QObject *createSignalSourceBackupInfo() { return new SignalSourceBackupInfo; }
    static QObject *createPlayTimeOfScenes() { return new PlayTimeOfScenes; }
    static QObject *createOutputInfo() { return new OutputInfo; }
    static QObject *createOutputPropertyData() { return new OutputPropertyData; }
    static QObject *createOutputImageQualityData() { return new OutputImageQualityData; }
    static QObject *createAOI() { return new AOI; }
    static QObject *createSourceData() { return new SourceData; }
    static QObject *createDeviceScenesData() { return new DeviceScenesData; }
    static QObject *createScenesNameData() { return new ScenesNameData; }
    static QObject *createStitchingWindow() { return new StitchingWindow; }
    static QObject *createFrmInputSourceCrop() { return new FrmInputSourceCrop; }
    static QObject *createSourceCrop() { return new SourceCrop; }
    static QObject *createWindowImageQualityData() { return new WindowImageQualityData; }
    static QObject *createCombineSourceData() { return new CombineSourceData; }
    static void registerObjectFactory(Bx::Serializer::ObjectFactory &factory);
    int praseProjectInfo(QObject *root, ImportedProject &out);
    void praseDevicesInfo(QObject *root, ImportedProject &out);
    void praseDeviceControlData(QObject *root, ImportedProject &out);
    void praseCombineSignalInfos(QObject *object, ImportedProject &out);
    void praseUncombineDeviceInfos(QObject *object, ImportedProject &out);
    // Combined device groups are written without a subtree, so there is nothing to read.
    void praseCombineDeviceInfos(QObject *, ImportedProject &) {}
    void praseDevicePresetData(QObject *root, ImportedProject &out);
    void praseDevicePvwPresetData(PvwMaps &target, QObject *map);
    void praseDevicePgmPresetData(PgmMaps &target, QObject *map);
    // Gives a default-constructed record for a device without control data in the file, so
    // updateModelData() tests contains() before it overwrites a registered device.
    DeviceControlData getDeviceControlData(const DeviceBaseInfo &device) const
    {
        return data.controlData.value(device);
    }

    QString importPath;
    // Set only while importProject() loads the file; the parse that follows needs nothing but the
    // tree.
    std::unique_ptr<Bx::SerializeToXML> serializer;
    ImportProject *q;
    ImportedProject data;
};

namespace {

// Depth first, each object before its children, children in file order.
QObject *firstBelow(QObject *object, const QString &name)
{
    if (!object)
        return nullptr;
    // `object` itself is not compared, only what lies below it. A match is returned before its own
    // children are searched, so of two nested nodes with the same name the outer one wins.
    for (QObject *child : object->children()) {
        if (child->objectName() == name)
            return child;
        if (QObject *found = firstBelow(child, name))
            return found;
    }
    return nullptr;
}

// Goes on below a match, so nested nodes of the same name are collected as well. Unlike
// firstBelow() it needs a non-null object; the callers test their node first.
void allBelow(QObject *object, const QString &name, QList<QObject *> &out)
{
    for (QObject *child : object->children()) {
        if (child->objectName() == name)
            out.append(child);
        allBelow(child, name, out);
    }
}

// Accepts null, which lets callers wrap it directly around firstBelow(). It looks at the first
// child alone: if that child has another type the result is null, even when a T follows it.
template <typename T>
T *firstChildAs(QObject *object)
{
    return object && !object->children().isEmpty() ? qobject_cast<T *>(object->children().first()) : nullptr;
}

// The device record of an entry's "DeviceInfo", restored; false when it is missing.
bool deviceOf(QObject *entry, DeviceBaseInfo *device)
{
    auto *record = firstChildAs<DeviceBaseInfo>(firstBelow(entry, QStringLiteral("DeviceInfo")));
    if (!record)
        return false;
    // The loaded object is both source and destination here. The call has to come before the copy
    // below, otherwise the caller would receive a record that has not been restored.
    record->deserialize(record);
    *device = *record;
    return true;
}

} // namespace

// Tells the loader which class to build for each name. A new record class in the project file
// needs a creator here too, because the parse methods can find a record only through its concrete
// type.
void ImportProjectPrivate::registerObjectFactory(Bx::Serializer::ObjectFactory &factory)
{
    // These names are pure containers and become plain QObjects. They include the node names the
    // exporter creates, except for the root, which importProject() makes itself.
    for (const char *key :
         {"Devices", "DeviceControlDatas", "DevicePresetData", "DeviceInfo", "CombineDevices", "CombineDeviceInfo",
          "DeviceControlData", "ControlDataMap", "ControlData", "InputList", "ProgramList", "OsdList", "BgList",
          "LogoList", "SignalSourceBackupInfoList", "PlayPresetTimeList", "SourceCropList", "StitchingWindowList",
          "InputSourceImageQualityList", "FrmInputSourceCropList", "WindowImageQualityDataList", "CombineSignals",
          "CombineSignalInfo", "CombineSignalInputList", "CombineSignalInput", "UncombineDevices",
          "CurrentPresetObj", "DeviceNormalPvwPresetDataMap", "DeviceNormalPgmPresetDataMap", "DevicePgmPresetData",
          "DeviceSplicePvwPresetDataMap", "DeviceSplicePgwPresetDataMap", "DevicePvwPresetData",
          "DeviceOutputMosaicDataMap", "DeviceOutputMosaicData", "OutputInfoList", "DevicePresetData",
          "CombineSignalInfo", "DeviceOutputMosaicDataMap"})
        factory.registerCreator(QString::fromLatin1(key), &ImportProjectPrivate::createQObjectTips);
    // From here on the keys are class names with their namespace, the form
    // QMetaObject::className() gives, apart from one plain alias further down.
    factory.registerCreator(QStringLiteral("StateModel::DeviceBaseInfo"), &ImportProjectPrivate::createDeviceBaseInfo);
    factory.registerCreator(QStringLiteral("StateModel::DeviceControlData"), &ImportProjectPrivate::createDeviceControlData);
    factory.registerCreator(QStringLiteral("StateModel::InputPropertyData"), &ImportProjectPrivate::createInputPropertyData);
    factory.registerCreator(QStringLiteral("StateModel::InputSourceBackupInfo"), &ImportProjectPrivate::createInputBackupData);
    factory.registerCreator(QStringLiteral("StateModel::TimeTableOfScenes"), &ImportProjectPrivate::createTimeTableOfScenes);
    factory.registerCreator(QStringLiteral("StateModel::OutputMosaicInfo"), &ImportProjectPrivate::createOutputMosaicInfo);
    factory.registerCreator(QStringLiteral("StateModel::UDiskParas"), &ImportProjectPrivate::createUDiskParas);
    factory.registerCreator(QStringLiteral("StateModel::GlobalInfo"), &ImportProjectPrivate::createGlobalInfo);
    factory.registerCreator(QStringLiteral("StateModel::HWDataChangeInfo"), &ImportProjectPrivate::createHWDataChangeInfo);
    factory.registerCreator(QStringLiteral("StateModel::NetParamter"), &ImportProjectPrivate::createNetParamter);
    factory.registerCreator(QStringLiteral("StateModel::OSD"), &ImportProjectPrivate::createOSD);
    factory.registerCreator(QStringLiteral("StateModel::InputInfo"), &ImportProjectPrivate::createInputInfo);
    factory.registerCreator(QStringLiteral("StateModel::EDIDData"), &ImportProjectPrivate::createEDIDData);
    factory.registerCreator(QStringLiteral("StateModel::InputSourceImageQuality"), &ImportProjectPrivate::createInputSourceImageQuality);
    factory.registerCreator(QStringLiteral("StateModel::ImageQualityAdjustment"), &ImportProjectPrivate::createImageQualityAdjustment);
    factory.registerCreator(QStringLiteral("StateModel::SignalSourceBackupInfo"), &ImportProjectPrivate::createSignalSourceBackupInfo);
    factory.registerCreator(QStringLiteral("StateModel::PlayTimeOfScenes"), &ImportProjectPrivate::createPlayTimeOfScenes);
    factory.registerCreator(QStringLiteral("StateModel::OutputInfo"), &ImportProjectPrivate::createOutputInfo);
    factory.registerCreator(QStringLiteral("StateModel::OutputPropertyData"), &ImportProjectPrivate::createOutputPropertyData);
    factory.registerCreator(QStringLiteral("StateModel::OutputImageQualityData"), &ImportProjectPrivate::createOutputImageQualityData);
    factory.registerCreator(QStringLiteral("StateModel::AOI"), &ImportProjectPrivate::createAOI);
    // The text source under both the key it is written with and its plain name.
    factory.registerCreator(QStringLiteral("StateModel::SourceData"), &ImportProjectPrivate::createSourceData);
    factory.registerCreator(QStringLiteral("SourceData"), &ImportProjectPrivate::createSourceData);
    factory.registerCreator(QStringLiteral("StateModel::DeviceScenesData"), &ImportProjectPrivate::createDeviceScenesData);
    factory.registerCreator(QStringLiteral("StateModel::ScenesNameData"), &ImportProjectPrivate::createScenesNameData);
    factory.registerCreator(QStringLiteral("StateModel::StitchingWindow"), &ImportProjectPrivate::createStitchingWindow);
    factory.registerCreator(QStringLiteral("StateModel::FrmInputSourceCrop"), &ImportProjectPrivate::createFrmInputSourceCrop);
    factory.registerCreator(QStringLiteral("StateModel::SourceCrop"), &ImportProjectPrivate::createSourceCrop);
    factory.registerCreator(QStringLiteral("StateModel::WindowImageQualityData"), &ImportProjectPrivate::createWindowImageQualityData);
    factory.registerCreator(QStringLiteral("StateModel::CombineSourceData"), &ImportProjectPrivate::createCombineSourceData);
}

// Decides whether the tree is a project before anything is parsed. One section is enough: a file
// with just a Devices node returns 0 and leaves the other parts of `out` at their defaults.
int ImportProjectPrivate::praseProjectInfo(QObject *root, ImportedProject &out)
{
    if (!root)
        return -1;
    // A file holding none of the three parts is no project.
    if (!firstBelow(root, QStringLiteral("Devices")) && !firstBelow(root, QStringLiteral("DeviceControlDatas"))
        && !firstBelow(root, QStringLiteral("DevicePresetData")))
        return -1;
    praseDevicesInfo(root, out);
    praseDeviceControlData(root, out);
    praseDevicePresetData(root, out);
    return 0;
}

// Fills the list in file order. An entry without a device record as its first child is logged and
// left out, and the remaining entries are still read.
void ImportProjectPrivate::praseDevicesInfo(QObject *root, ImportedProject &out)
{
    out.devices.clear();
    QObject *devices = firstBelow(root, QStringLiteral("Devices"));
    if (!devices) {
        qDebug() << "ImportProjectPrivate::praseDevicesInfo not find " << "Devices";
        return;
    }
    QList<QObject *> entries;
    allBelow(devices, QStringLiteral("DeviceInfo"), entries);
    for (QObject *entry : entries) {
        if (auto *record = firstChildAs<DeviceBaseInfo>(entry)) {
            record->deserialize(record);
            out.devices.append(*record);
        } else {
            qDebug() << "ImportProjectPrivate::praseDevicesInfo not find devicebaseinfo";
        }
    }
}

// Both parts are searched below DeviceControlDatas. Without that node neither parser runs and
// `out` keeps what it had, which for the fresh struct of importProject() means empty.
void ImportProjectPrivate::praseDeviceControlData(QObject *root, ImportedProject &out)
{
    QObject *datas = firstBelow(root, QStringLiteral("DeviceControlDatas"));
    if (!datas) {
        qDebug() << "ImportProjectPrivate::praseDeviceControlData not find " << "DeviceControlDatas";
        return;
    }
    praseCombineSignalInfos(datas, out);
    praseUncombineDeviceInfos(datas, out);
}

void ImportProjectPrivate::praseCombineSignalInfos(QObject *object, ImportedProject &out)
{
    out.combined.clear();
    QObject *signals_ = firstBelow(object, QStringLiteral("CombineSignals"));
    if (!signals_) {
        qDebug() << "ImportProjectPrivate::praseCombineSignalInfos not find" << "CombineSignals";
        return;
    }
    QList<QObject *> entries;
    allBelow(signals_, QStringLiteral("CombineSignalInfo"), entries);
    for (QObject *entry : entries)
        if (auto *record = firstChildAs<CombineSourceData>(entry)) {
            // Restoring comes before the append because the list stores a copy; a later change to
            // the loaded object would not reach it.
            record->deserialize(record);
            out.combined.append(*record);
        }
}

// Pairs a device with its control data through their common ControlDataMap node. An entry lacking
// either half is skipped. When two entries have devices that compare equal, the later one stays,
// since QMap::insert() replaces the value.
void ImportProjectPrivate::praseUncombineDeviceInfos(QObject *object, ImportedProject &out)
{
    out.controlData.clear();
    QObject *devices = firstBelow(object, QStringLiteral("UncombineDevices"));
    if (!devices)
        return;
    QList<QObject *> entries;
    allBelow(devices, QStringLiteral("ControlDataMap"), entries);
    for (QObject *entry : entries) {
        DeviceBaseInfo device;
        if (!deviceOf(entry, &device)) {
            qDebug() << "ImportProjectPrivate::praseUncombineDeviceInfos not find" << "DeviceInfo";
            continue;
        }
        QObject *holder = firstBelow(entry, QStringLiteral("ControlData"));
        if (!holder) {
            qDebug() << "ImportProjectPrivate::praseUncombineDeviceInfos not find" << "ControlData";
            continue;
        }
        if (auto *record = firstChildAs<DeviceControlData>(holder)) {
            record->deserialize(record);
            out.controlData.insert(device, *record);
        }
    }
}

void ImportProjectPrivate::praseDevicePresetData(QObject *root, ImportedProject &out)
{
    out.normalPvw.clear();
    out.splicePvw.clear();
    out.normalPgm.clear();
    out.splicePgm.clear();
    // The per-device nodes carry this name too. The section node is found because the search meets
    // it before the nodes inside it.
    QObject *presets = firstBelow(root, QStringLiteral("DevicePresetData"));
    if (!presets) {
        qDebug() << "ImportProjectPrivate::praseDevicePresetData not find" << "DevicePresetData";
        return;
    }
    // A missing or non-numeric property also reads as 0, the fallback of QVariant::toInt().
    if (QObject *current = firstBelow(presets, QStringLiteral("CurrentPresetObj")))
        out.currentPresetIndex = current->property("currentPresetIndex").toInt();
    else
        qDebug() << "ImportProjectPrivate::praseDevicePresetData not find" << "CurrentPresetObj";
    // Each map on its own: one the file lacks changes nothing in the models.
    if (QObject *map = firstBelow(presets, QStringLiteral("DeviceNormalPvwPresetDataMap"))) {
        // Set before the entries are read, so a map node with no usable entries still counts as
        // carried by the file.
        out.hasNormalPvw = true;
        praseDevicePvwPresetData(out.normalPvw, map);
    }
    if (QObject *map = firstBelow(presets, QStringLiteral("DeviceSplicePvwPresetDataMap"))) {
        out.hasSplicePvw = true;
        praseDevicePvwPresetData(out.splicePvw, map);
    }
    if (QObject *map = firstBelow(presets, QStringLiteral("DeviceNormalPgmPresetDataMap"))) {
        out.hasNormalPgm = true;
        praseDevicePgmPresetData(out.normalPgm, map);
    }
    if (QObject *map = firstBelow(presets, QStringLiteral("DeviceSplicePgwPresetDataMap"))) {
        out.hasSplicePgm = true;
        praseDevicePgmPresetData(out.splicePgm, map);
    }
}

// Rebuilds the preset map of each device from the scene records, keyed by the number inside the
// record. Scenes numbered 2, 5 and 2 again give the keys 2 and 5, with the last record under 2. A
// device whose node yields no scene is not inserted.
void ImportProjectPrivate::praseDevicePvwPresetData(PvwMaps &target, QObject *map)
{
    QList<QObject *> entries;
    allBelow(map, QStringLiteral("DevicePvwPresetData"), entries);
    for (QObject *entry : entries) {
        DeviceBaseInfo device;
        if (!deviceOf(entry, &device))
            continue;
        QObject *data = firstBelow(entry, QStringLiteral("DevicePresetData"));
        if (!data)
            continue;
        PresetMap presets;
        // Walks the direct children because one node holds several scenes; children of another
        // type are passed over.
        for (QObject *child : data->children())
            if (auto *scene = qobject_cast<DeviceScenesData *>(child)) {
                scene->deserialize(scene);
                presets.insert(scene->getScenesNo(), *scene);
            }
        if (!presets.isEmpty())
            target.insert(device, presets);
    }
}

// The program bus has one scene per device, so only the first child of DevicePresetData is read.
// An entry without a device or a scene adds nothing.
void ImportProjectPrivate::praseDevicePgmPresetData(PgmMaps &target, QObject *map)
{
    QList<QObject *> entries;
    allBelow(map, QStringLiteral("DevicePgmPresetData"), entries);
    for (QObject *entry : entries) {
        DeviceBaseInfo device;
        if (!deviceOf(entry, &device))
            continue;
        if (auto *scene = firstChildAs<DeviceScenesData>(firstBelow(entry, QStringLiteral("DevicePresetData")))) {
            scene->deserialize(scene);
            target.insert(device, *scene);
        }
    }
}

ImportProject::ImportProject(QObject *parent) : QObject(parent), d(std::make_unique<ImportProjectPrivate>(this)) {}

ImportProject::~ImportProject() = default;

void ImportProject::setImportPath(const QString &path)
{
    d->importPath = path;
}

QString ImportProject::getImportPath() const
{
    return d->importPath;
}

// The path is stored before the file is tried. After a failed import getImportPath() therefore
// names the failed file, while the kept data still comes from an earlier one.
int ImportProject::importProject(const QString &path)
{
    setImportPath(path);
    return importProject();
}

int ImportProject::importProject()
{
    // Parent of the loaded tree, which is destroyed on return. That is why the parsers copy
    // records by value and keep no pointer to a loaded object.
    QObject root;
    root.setObjectName(QStringLiteral("ProjectInfo"));
    Bx::Serializer::ObjectFactory factory;
    // Must happen before loadXml(), which builds the objects through this factory.
    ImportProjectPrivate::registerObjectFactory(factory);
    d->serializer = std::make_unique<Bx::SerializeToXML>();
    const bool loaded = d->serializer->loadXml(&root, d->importPath, factory);
    d->serializer.reset();
    ImportedProject parsed;
    if (!loaded || d->praseProjectInfo(&root, parsed) != 0) {
        qWarning() << "ImportProject:" << d->importPath << "is not a readable project file";
        return -1;
    }
    // Replaces the kept data as a whole; nothing from an earlier import is merged in.
    d->data = parsed;
    return 0;
}

// The reference points into the kept data, so the next successful import changes the list behind
// it. Copy the list if it has to outlive that.
const QList<DeviceBaseInfo> &ImportProject::getDeviceBaseInfo() const
{
    return d->data.devices;
}

// Returns the devices that came with control data, in key order and without duplicates. It can
// differ from getDeviceBaseInfo(), which follows the Devices section.
QList<DeviceBaseInfo> ImportProject::getUncombineDevicefo() const
{
    return d->data.controlData.keys();
}

int ImportProject::currentPresetIndex() const
{
    return d->data.currentPresetIndex;
}

// Runs with an empty replacement map, so each project device that is not registered is added as a
// new one.
void ImportProject::updateModelData()
{
    QMap<DeviceBaseInfo, DeviceBaseInfo> none;
    updateModelData(none);
}

// Tries three cases in order: the device itself is registered, the map names a replacement, or it
// is added as new. With A and B registered and the map {A: B, C: B}, A's data goes to A because
// its own registration wins over the map, and C's data goes to B. importProject() must have
// succeeded first, or there are no devices to go through.
void ImportProject::updateModelData(QMap<DeviceBaseInfo, DeviceBaseInfo> &map)
{
    const ImportedProject &p = d->data;
    DeviceBookModel *book = DeviceBookModel::getInstance();
    DeviceControlDataModel *controls = DeviceControlDataModel::getInstance();
    ScenesDataModel *scenes = ScenesDataModel::getInstance();
    for (const DeviceBaseInfo &project : p.devices) {
        // Lookups use the project device, while the writes below use `target`. QMap::value() gives
        // an empty map or a default scene for a device the file has no presets for.
        PresetMap normalPvw = p.normalPvw.value(project);
        PresetMap splicePvw = p.splicePvw.value(project);
        DeviceScenesData normalPgm = p.normalPgm.value(project);
        DeviceScenesData splicePgm = p.splicePgm.value(project);
        if (book->contains(project) || map.contains(project)) {
            const DeviceBaseInfo target = book->contains(project) ? project : map.value(project);
            // Without this test a device lacking control data in the file would have its current
            // data replaced by a default record.
            if (p.controlData.contains(project))
                controls->updateDeviceControlData(target, d->getDeviceControlData(project));
            // The flag speaks for the file, not for this device. If the file carries the map but
            // has no entry for the device, an empty map is passed on; if the file lacks the map,
            // the call is skipped.
            if (p.hasNormalPvw)
                scenes->updateNormalPVWScenes(target, normalPvw);
            if (p.hasNormalPgm)
                scenes->updateNormalPGMScenes(target, normalPgm);
            if (p.hasSplicePvw)
                scenes->updateSplicePVWScenes(target, splicePvw);
            if (p.hasSplicePgm)
                scenes->updateSplicePGMScenes(target, splicePgm);
            continue;
        }
        // A device the file names but nobody has connected: known to the program, but
        // offline until a real link reports it.
        DeviceBaseInfo added = project;
        // Done on the copy before registration, so the device enters the book as offline whatever
        // state the file recorded.
        added.setIsOnlineState(false);
        book->addDevice(added);
        // No flags are tested for a new device: it has no earlier data to protect and gets default
        // or empty records for whatever the file lacks.
        controls->addDevBaseAndControlData(added, d->getDeviceControlData(project));
        scenes->addNormalPVWDeviceScenesData(added, normalPvw);
        scenes->addNormalPGMDeviceScenesData(added, normalPgm);
        scenes->addSplicePVWDeviceScenesData(added, splicePvw);
        scenes->addSplicePGMDeviceScenesData(added, splicePgm);
    }
    QList<CombineSourceData> existing;
    // Combined inputs are only added. One that compares equal to an input already in the model is
    // skipped, so importing the same file again does not add it twice.
    controls->getCombineSourceData(existing);
    for (const CombineSourceData &combined : p.combined)
        if (!existing.contains(combined))
            controls->addCombineSourceData(combined);
    // Has to come last: it starts the write to the devices, which should find the models already
    // filled.
    improtProjectCompleted(true);
}

// `ok` goes into the refresh notice alone; the write to the devices follows either way. The list
// is read from the book at this point, after updateModelData() has added its devices.
void ImportProject::improtProjectCompleted(bool ok)
{
    ResultModel::getInstance()->on_notifyRefreshResult(ok);
    QList<DeviceBaseInfo> devices = DeviceBookModel::getInstance()->getAllDeviceBaseList();
    SYSTEM_CONTROL::MainController::getInstance()->writeDataToDevice(devices);
}

} // namespace StateModel
