#pragma once

#include "devicebookmodel.h"

#include <devicecapability.h>

namespace StateModel {

// The registry's device map, capability map, language table and list flags.
class DeviceBookModelPrivate
{
public:
    // The languages a model is offered in; the values match the language codes of the
    // offline-device creation (0 Chinese), so a value is compared with a code directly.
    enum LanauageSupport { ChineseOnly = 0, EveryLanguage = 2 };

    explicit DeviceBookModelPrivate(DeviceBookModel *owner);

    void initNocfgMap();
    static ST_DeviceCabiltyKey translateDeviceBaseInfo2CabiltyKey(const DeviceBaseInfo &dev)
    {
        return ST_DeviceCabiltyKey(dev.getProtolVersion(), dev.getDevModelID());
    }

    QMap<DeviceBaseInfo, DeviceBaseInfo> m_DeviceDataMap;
    QMap<ST_DeviceCabiltyKey, DeviceCapability *> m_deviceCapMap;
    QMap<ST_DeviceCabiltyKey, LanauageSupport> m_languageTable;
    bool m_bRefreshDevice = false;
    bool m_bDeviceListRefresh = false;
    // A full list arrived while a refresh was running: announced when it ends.
    bool m_bAnnouncementPending = false;
    // The "Country" of each model the server listed last that the language hides.
    QList<int> m_hiddenCountries;
    // Listed devices left out since the last rebuild: their version read named a protocol
    // version no capability description has. Each with the version it named.
    QList<QPair<DeviceBaseInfo, double>> m_unknownVersions;
    DeviceBookModel *q;
    DeviceManagerLink *m_link = nullptr;
    bool m_linkChosen = false;
    static int m_nEmptyDeviceListCount;
};

} // namespace StateModel
