#pragma once

#include "devcontrol_global.h"
#include "devicecontrollerbase.h"

#include <globalinfo.h>
#include <netparamter.h>

#include <QByteArray>
#include <QList>
#include <QString>

class PackageBase;
class PackageRequestWriteData;
class IZelServerBaseProxy;
class TampInfo;

// The global-info controller (data type 10) of the WG41 family (protocol 1.0): every
// request goes to one device's own connect ID, and its global block is the short one.
class DEVCONTROL_EXPORT DeviceControllerGlobalInfoWG41 : public DeviceControllerBase
{
    Q_OBJECT

public:
    DeviceControllerGlobalInfoWG41();
    DeviceControllerGlobalInfoWG41(IZelServerBaseProxy *proxy, double protocolVersion);
    ~DeviceControllerGlobalInfoWG41() override;

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    // Decodes the fields the WG41 block carries into net and info (other fields of the
    // records are left as they are) and the scene number.
    static bool BytesToCommunication(StateModel::NetParamter *net, StateModel::GlobalInfo *info, QByteArray block,
                                     int &sceneNo);
    bool CommunicationToBytes(StateModel::GlobalInfo *) { return true; }
    static void videoControlTestPatternToBytes(int pattern, QByteArray *out);
    // The output-mapping payload; false for lists of other than two or three entries.
    static bool outputMappingToBytes(bool enable, const QList<int> &map, QByteArray *out);

public slots:
    void slot_CompletedReaddata(void *sender, PackageBase *e);
    void slot_CompletedWritedata(void *sender, PackageBase *e);
    void slot_saveCurrentSences(void *sender, PackageBase *e);
    void slot_setNetConfigDHCPset(void *sender, PackageBase *e);

private:
    // False when the sub-command sends nothing for this device.
    bool sendCommand(int subCmd, TampInfo *token);
    bool sendStep(TampInfo *token);
    void writeOne(PackageRequestWriteData *p, TampInfo *token);

    QString m_readTag;
    QString m_writeTag;
    QString m_sceneSwitchTag;
    QString m_volumeStateTag;
    QString m_diskPlayRoundModeTag;
    QString m_frontInterfaceTag;
    QString m_diskVolumeTag;
    QString m_diskPlayControlTag;
    QString m_clearPresetTag;
    QString m_savePresetTag;
    QString m_cutOrTakeAloneTag;
    QString m_switchAloneTag;
};
