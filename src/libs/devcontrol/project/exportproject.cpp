/*
 * Copies the models into a tree of named QObjects under a local root called ProjectInfo and has
 * the serializer save that tree as XML. exportProject() drives the steps in order: device list,
 * control data, presets, then the save and the completion signal. The node names are the contract
 * with ImportProject, which looks its sections up by the same strings, so a rename has to be made
 * on both sides. Between calls the private object keeps the path; its serializer lives for one
 * export run.
 */
#include "exportproject.h"

#include <serializetoxml.h>

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <scenesdatamodel.h>

#include <QtDebug>

namespace StateModel {

class ExportProjectPrivate
{
public:
    explicit ExportProjectPrivate(ExportProject *owner) : q(owner) {}

    void createSerializeObject() { serializer = std::make_unique<Bx::SerializeToXML>(); }

    QString exportPath;
    std::unique_ptr<Bx::SerializeToXML> serializer;
    ExportProject *q;
};

namespace {

// The node belongs to `parent`, so during exportProject() the containers disappear with the local
// root.
QObject *container(QObject *parent, const char *name)
{
    auto *object = new QObject(parent);
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// Stores a copy of the device in a DeviceInfo node under `entry`. The importer takes the first
// child of that node as the record and skips an entry that has none.
void writeDevice(const DeviceBaseInfo &device, QObject *entry)
{
    auto *record = new DeviceBaseInfo;
    *record = device;
    record->serialize(container(entry, "DeviceInfo"));
}

} // namespace

ExportProject::ExportProject(QObject *parent) : QObject(parent), d(std::make_unique<ExportProjectPrivate>(this)) {}

ExportProject::~ExportProject() = default;

void ExportProject::setExportPath(const QString &path)
{
    d->exportPath = path;
}

QString ExportProject::getExportPath() const
{
    return d->exportPath;
}

int ExportProject::exportProject(const QString &path)
{
    setExportPath(path);
    return exportProject();
}

int ExportProject::exportProject()
{
    d->createSerializeObject();
    QObject root;
    root.setObjectName(QStringLiteral("ProjectInfo"));
    exportDeviceInfos(&root);
    if (exportDeviceControlData(&root) != 0) {
        d->serializer.reset();
        return -1;
    }
    exportDevicePresetData(&root);
    const bool saved = d->serializer->saveXml(&root, d->exportPath, {}, false, true);
    d->serializer.reset();
    if (!saved) {
        qWarning() << "ExportProject: the project could not be written to" << d->exportPath;
        return -1;
    }
    // Emitted after the save has succeeded and the serializer is gone, so a directly connected
    // slot finds no leftover state of this run except the path.
    emit signal_exportProjectCompleted();
    return 0;
}

int ExportProject::exportDeviceInfos(QObject *parent)
{
    QObject *devices = container(parent, "Devices");
    for (const DeviceBaseInfo &device : DeviceBookModel::getInstance()->getAllDeviceBaseList()) {
        auto *record = new DeviceBaseInfo;
        *record = device;
        record->serialize(container(devices, "DeviceInfo"));
    }
    return 0;
}

int ExportProject::exportDeviceControlData(QObject *parent)
{
    QObject *datas = container(parent, "DeviceControlDatas");
    exportCombineSignalInfos(datas);
    return exportUncombineDeviceInfos(datas);
}

// Each combined input gets a node of its own because the importer reads just the first child of a
// CombineSignalInfo node.
int ExportProject::exportCombineSignalInfos(QObject *parent)
{
    QObject *signals_ = container(parent, "CombineSignals");
    for (const CombineSourceData &combined : DeviceControlDataModel::getInstance()->getCombineSourceData()) {
        auto *record = new CombineSourceData;
        *record = combined;
        record->serialize(container(signals_, "CombineSignalInfo"));
    }
    return 0;
}

int ExportProject::exportUncombineDeviceInfos(QObject *parent)
{
    QObject *devices = container(parent, "UncombineDevices");
    return exportDeviceControlData(&DeviceControlDataModel::getInstance()->getDevBaseAndControlData(), devices);
}

int ExportProject::exportDeviceControlData(QMap<DeviceBaseInfo, DeviceControlData> *map, QObject *parent)
{
    if (!map)
        return -1;
    // Device and control data go under one shared ControlDataMap node; that common parent is how
    // the importer pairs them again.
    for (auto it = map->cbegin(); it != map->cend(); ++it) {
        QObject *entry = container(parent, "ControlDataMap");
        writeDevice(it.key(), entry);
        auto *record = new DeviceControlData;
        *record = it.value();
        record->serialize(container(entry, "ControlData"));
    }
    return 0;
}

int ExportProject::exportDevicePresetData(QObject *parent)
{
    QObject *presets = container(parent, "DevicePresetData");
    QObject *current = container(presets, "CurrentPresetObj");
    // The index comes from the first member of the selected device. It stays 0 when there is no
    // member or the member has no control data.
    int index = 0;
    const auto &members = DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData();
    if (!members.isEmpty())
        if (DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(members.first()))
            index = data->getCurrentScenesNo();
    current->setProperty("currentPresetIndex", index);

    ScenesDataModel *scenes = ScenesDataModel::getInstance();
    ScenesDataModel::PresetMaps pvw = scenes->getNormalPVWScenes();
    exportDevicePvwPresetData(pvw, container(presets, "DeviceNormalPvwPresetDataMap"));
    ScenesDataModel::SceneMap pgm;
    scenes->getNormalPGMScenes(pgm);
    exportDevicePgmPresetData(pgm, container(presets, "DeviceNormalPgmPresetDataMap"));
    scenes->getSplicePVWScenes(pvw);
    exportDevicePvwPresetData(pvw, container(presets, "DeviceSplicePvwPresetDataMap"));
    scenes->getSplicePGMScenes(pgm);
    // The `Pgw` spelling is part of the file format: the importer's factory list and its preset
    // parser use the same string, so changing it here alone would lose these scenes on import.
    exportDevicePgmPresetData(pgm, container(presets, "DeviceSplicePgwPresetDataMap"));
    return 0;
}

// Puts a device's scenes side by side in one DevicePresetData node: presets 1 and 4 give one entry
// with two records. The map key is not written; the importer rebuilds it from getScenesNo(). A
// device without scenes still gets an entry, which the importer drops.
int ExportProject::exportDevicePvwPresetData(QMap<DeviceBaseInfo, QMap<int, DeviceScenesData>> &map, QObject *parent)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        QObject *entry = container(parent, "DevicePvwPresetData");
        writeDevice(it.key(), entry);
        QObject *data = container(entry, "DevicePresetData");
        for (auto scene = it.value().cbegin(); scene != it.value().cend(); ++scene) {
            auto *record = new DeviceScenesData;
            *record = scene.value();
            record->serialize(data);
        }
    }
    return 0;
}

// Holds one program scene per device, so the importer reads a single child here instead of looping
// over them.
int ExportProject::exportDevicePgmPresetData(QMap<DeviceBaseInfo, DeviceScenesData> &map, QObject *parent)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        QObject *entry = container(parent, "DevicePgmPresetData");
        writeDevice(it.key(), entry);
        auto *record = new DeviceScenesData;
        *record = it.value();
        record->serialize(container(entry, "DevicePresetData"));
    }
    return 0;
}

int ExportProject::exportCombineDeviceInfos(QObject *)
{
    return 0;
}

} // namespace StateModel
