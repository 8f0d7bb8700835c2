#pragma once

#include "devcontrol_global.h"
#include "devicecontrollerbase.h"

#include <globalinfo.h>
#include <netparamter.h>

#include <QByteArray>
#include <QList>
#include <QString>

class PackageBase;
class PackageRequestReadData;
class PackageRequestWriteData;
class IZelServerBaseProxy;
class TampInfo;

// The device-wide settings and commands (data type 10): one register write per device
// or per discrete group of a link, and the read of the 256-byte global block.
class DEVCONTROL_EXPORT DeviceControllerGlobalInfo : public DeviceControllerBase
{
    Q_OBJECT

public:
    DeviceControllerGlobalInfo();
    DeviceControllerGlobalInfo(IZelServerBaseProxy *proxy, double protocolVersion);
    ~DeviceControllerGlobalInfo() override;

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;
    void writeDiscreteDeviceInfo(int subCmd) override;

    // Decodes a global block into the two records and the current scene number.
    static bool BytesToCommunication(StateModel::NetParamter *net, StateModel::GlobalInfo *info, QByteArray block,
                                     int &currentScene);
    bool CommunicationToBytes(StateModel::GlobalInfo *) { return true; }

    // Payload encoders.
    static void videoControlTestPatternToBytes(int second, int first, QByteArray *out);
    static void videoControlTestSpeedToBytes(int v, QByteArray *out);
    static void videoControlTestSpanToBytes(int v, QByteArray *out);
    static void videoControlTestLightToBytes(int v, QByteArray *out);
    static void VideoControlEffectToBytes(int v, QByteArray *out);
    static void VideoControlSolidifyScenesToBytes(int v, QByteArray *out);
    static void VideoControlRealOSDOpenToBytesA(int v, QByteArray *out);
    static void VideoControlSwitchTimeToBytes(int v, QByteArray *out);
    static void VideoControlFollowSceneToBytes(QList<bool> flags, QByteArray *out);
    static void videoControlDeviceSpliceToBytes(int spliced, QString name, QByteArray *out);
    static void VideoControlTakeLevelToBytes(int level, QByteArray *out);

    // The command sets that decide how a sub-command travels.
    static bool isGroupCommand(int subCmd);   // may go once to a discrete group
    static bool isDeviceOnlyCommand(int subCmd); // never takes the discrete path
    static bool isKnownCommand(int subCmd);

public slots:
    void slot_CompletedReaddata(void *sender, PackageBase *e);
    void slot_CompletedWritedata(void *sender, PackageBase *e);
    void slot_saveCurrentSences(void *sender, PackageBase *e);
    void slot_setNetConfigDHCPset(void *sender, PackageBase *e);
    void slot_CompletedDiscreteSelect(void *sender, PackageBase *e);

protected:
    // The values a write takes for one device: its records, or the defaults of a device
    // without control data.
    struct Values
    {
        StateModel::GlobalInfo global;
        StateModel::NetParamter net;
        int currentScene = 0;
        int loadingScene = 0;
        bool spliced = false;
        QString combineName;
    };
    static Values valuesFor(const StateModel::DeviceBaseInfo &device);

    // Sends sub-command subCmd for the token's device (or group); false when nothing
    // went out (the caller records the failure and frees the token).
    bool sendCommand(int subCmd, TampInfo *token, const Values &v, bool discrete);
    // The current step of a clear (auxFlag set) or save-as chain.
    bool sendStep(TampInfo *token);
    void failDevice(TampInfo *token, PackageBase *e, bool deleteToken = true);
    void finishWrite(TampInfo *token, PackageBase *e, bool withPackage, int notify);
    bool sendDiscreteSelection(const QString &commPort, const QList<StateModel::DeviceBaseInfo> &group, int subCmd);
    void sendDiscreteClear(const TampInfo *token);
    bool sendStatusRead(const StateModel::DeviceBaseInfo &device);

    // Per device function (the request pattern: build, attach, connect, send).
    bool writeOne(PackageRequestWriteData *p, TampInfo *token);
    unsigned char dest(const TampInfo *token) const;

    QString m_readTag;
    QString m_writeTag;
    QString m_sceneSwitchTag;
    QString m_workModeTag;
    QString m_clearPresetTag;
    QString m_savePresetTag;
    QString m_outputModelTag;
    QString m_deviceStatusWriteTag;
    QString m_deviceStatusReadTag;
};
