#pragma once

#include "lumeoxmlparse_global.h"
#include "devicecabiltykey.h"
#include "devicecapability.h"

#include <QMap>
#include <QString>

// Every capability file of the capability folder, read at start-up and kept for the
// whole run: a process-wide singleton that owns each DeviceCapability it holds.
// Created, loaded and deleted on the GUI thread, never racing readers; between load
// and deletion the records are only read, from any thread.
class LUMEOXMLPARSE_EXPORT DeviceCapabilityCollection
{
public:
    static DeviceCapabilityCollection *getInstance();
    static void deleteInstance();

    // Reads every plain, non-hidden file of folder whose name ends with ".xml", in
    // name order, and adds its record (replacing one under an equal key). A file that
    // cannot be read or is not a well-formed capability file is skipped with a log line.
    void loadDevicesFromXML(QString folder);

    // A copy of the map; the records stay the collection's own and are never deleted
    // by callers, nor used after deleteInstance().
    QMap<ST_DeviceCabiltyKey, DeviceCapability *> getDeviceCapMap() const;

private:
    DeviceCapabilityCollection();
    ~DeviceCapabilityCollection();
    Q_DISABLE_COPY(DeviceCapabilityCollection)

    static DeviceCapabilityCollection *m_instance;
    QMap<ST_DeviceCabiltyKey, DeviceCapability *> m_deviceCapMap;
};
