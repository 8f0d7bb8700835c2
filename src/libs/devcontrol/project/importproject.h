#pragma once

#include "devcontrol_global.h"

#include <devicescenesdata.h>
#include <inputinfo.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

namespace StateModel {

class DeviceControlData;
class ImportProjectPrivate;

// Reads a project file, keeps what it holds, and writes it into the models, matching
// each project device to a registered one.
class DEVCONTROL_EXPORT ImportProject : public QObject
{
    Q_OBJECT

public:
    explicit ImportProject(QObject *parent = nullptr);
    ~ImportProject() override;

    void setImportPath(const QString &path);
    QString getImportPath() const;

    // 0 when the file was read as a project; -1 for a missing, malformed or foreign file,
    // which leaves the data of the previous import as it was.
    int importProject(const QString &path);
    int importProject();

    const QList<DeviceBaseInfo> &getDeviceBaseInfo() const;
    QList<DeviceBaseInfo> getUncombineDevicefo() const;
    int currentPresetIndex() const;

    // `map`: project device -> the registered device that takes its place. Project devices
    // neither registered nor mapped are added offline. Preset maps the file lacks leave
    // the models' presets alone.
    void updateModelData(QMap<DeviceBaseInfo, DeviceBaseInfo> &map);
    void updateModelData();
    void improtProjectCompleted(bool ok);
    void deleteImportData() {}

private:
    std::unique_ptr<ImportProjectPrivate> d;
};

} // namespace StateModel
