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
    // Sends nothing of the device's own records (a fixed command, or data kept elsewhere).
    static bool takesNoRecord(int subCmd);

public slots:
    void slot_CompletedReaddata(void *sender, PackageBase *e);
    void slot_CompletedWritedata(void *sender, PackageBase *e);
    void slot_saveCurrentSences(void *sender, PackageBase *e);
    void slot_setNetConfigDHCPset(void *sender, PackageBase *e);
    void slot_CompletedDiscreteSelect(void *sender, PackageBase *e);

protected:
    // The values a write takes for one device: its records; `known` is false for a device
    // without control data, whose values are defaults that must not be sent.
    struct Values
    {
        bool known = false;
        StateModel::GlobalInfo global;
        StateModel::NetParamter net;
        int currentScene = 0;
        int loadingScene = 0;
        bool spliced = false;
        QString combineName;
    };
    static Values valuesFor(const StateModel::DeviceBaseInfo &device);
    // Whether one broadcast of subCmd gives every member of a link what it takes itself.
    static bool oneCommandServes(int subCmd, const QList<StateModel::DeviceBaseInfo> &members);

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

    // One member per device function: builds its payload and request, attaches the
    // token and sends; false when nothing went out.
    bool setWriteGenLockInfo(TampInfo *token, QString tag, bool enable, unsigned char source, int syncOffset);
    bool setEfective(TampInfo *token, QString tag, int effect, int workMode);
    bool setWriteWorkMode(TampInfo *token, QString tag, unsigned char mode);
    bool setWriteTakeCmd(TampInfo *token, QString tag, unsigned char type);
    bool setWriteSwapCmd(TampInfo *token, QString tag, unsigned char value);
    bool setWriteOutputModelCmd(TampInfo *token, QString tag, unsigned char model);
    bool setSencesAutoSaveFactory(TampInfo *token, QString tag);
    bool setSencesSaveFactory(TampInfo *token, QString tag);
    bool setSencesCurrentSavaFactory(TampInfo *token, QString tag);
    bool setCreateNewSencesFactory(TampInfo *token, QString tag);
    bool setClearCurrentSencesFactory(TampInfo *token, QString tag);
    bool setClearSencesFactory2_0(TampInfo *token, QString tag);
    bool setLoadingNumSencesFactory(TampInfo *token, QString tag, int preset); // edit target in auxValue
    bool setDeleteNumSencesFactory(TampInfo *token, QString tag);
    bool setSaveAsNumSencesFactory(TampInfo *token, QString tag); // edit target in auxValue
    bool setReturnFactory(TampInfo *token, QString tag);
    bool setDeviceStatus(TampInfo *token, QString tag);
    bool setTestMySelf(TampInfo *token, QString tag, int first, int second);
    bool setDrawFrameSetting(TampInfo *token, QString tag, int value, bool enable);
    bool setDeviceSpliceStatus(TampInfo *token, QString tag, bool spliced, QString name);
    bool setFollowScene(TampInfo *token, QString tag, QList<bool> flags);
    bool setFollowScreenBlack(TampInfo *token, QString tag, QList<bool> flags);
    bool setDeviceMode(TampInfo *token, QString tag, DeviceMode mode);
    bool setReturnFactorySaveIP(TampInfo *token, QString tag, int recoverType);
    bool setSelfTestSpeed(TampInfo *token, QString tag, int value);
    bool setSelfTestSpan(TampInfo *token, QString tag, int value);
    bool setSelfTestLight(TampInfo *token, QString tag, int value);
    bool setSceneSwitching(TampInfo *token, QString tag, int scene);
    bool setEfectiveTime(TampInfo *token, QString tag, int hundredthsOfSecond);
    bool setSplicingEfectiveTime(TampInfo *token, QString tag, int hundredthsOfSecond);
    bool setBlackTime(TampInfo *token, QString tag, int hundredthsOfSecond);
    bool setSenceSolidify(TampInfo *token, QString tag, int scene);
    bool setSwitchOSD(TampInfo *token, QString tag, int value);
    bool setSwitchLogo(TampInfo *token, QString tag, int value);
    bool setSwitchBkg(TampInfo *token, QString tag, int value);
    bool setTakeLevel(TampInfo *token, QString tag, int level);
    bool setNetConfigDHCPset(TampInfo *token, QString tag, int on);
    bool setPgmPvwStatus(TampInfo *token, QString tag, int value);
    bool setPvwPgmEditStats(TampInfo *token, QString tag, int target);
    bool setPresetEfective(TampInfo *token, QString tag, int effect);
    bool setPresetEfectiveTime(TampInfo *token, QString tag, int hundredthsOfSecond);
    bool setOutputAudioSelect(TampInfo *token, QString tag, int source);
    bool setOutputAudioVolume(TampInfo *token, QString tag, int volume);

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
