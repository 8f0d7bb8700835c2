#pragma once

#include "devcontrol_global.h"

#include <devicescenesdata.h>
#include <inputinfo.h>

#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

namespace StateModel {

class DeviceControlData;
class ExportProjectPrivate;

// Writes the desktop's models (devices, control data, combined inputs, presets and
// scenes) as one project file.
class DEVCONTROL_EXPORT ExportProject : public QObject
{
    Q_OBJECT

public:
    explicit ExportProject(QObject *parent = nullptr);
    ~ExportProject() override;

    void setExportPath(const QString &path);
    QString getExportPath() const;

    // 0 on success; -1 when the control-data model has no map or the file could not be
    // written (an old file at the path is then left as it was).
    int exportProject(const QString &path);
    int exportProject();

    int exportDeviceInfos(QObject *parent);
    int exportDeviceControlData(QObject *parent);
    int exportCombineSignalInfos(QObject *parent);
    int exportUncombineDeviceInfos(QObject *parent);
    int exportDeviceControlData(QMap<DeviceBaseInfo, DeviceControlData> *map, QObject *parent);
    int exportDevicePresetData(QObject *parent);
    int exportDevicePvwPresetData(QMap<DeviceBaseInfo, QMap<int, DeviceScenesData>> &map, QObject *parent);
    int exportDevicePgmPresetData(QMap<DeviceBaseInfo, DeviceScenesData> &map, QObject *parent);
    int exportCombineDeviceInfos(QObject *parent);

signals:
    void signal_exportProjectCompleted();

private:
    std::unique_ptr<ExportProjectPrivate> d;
};

} // namespace StateModel
