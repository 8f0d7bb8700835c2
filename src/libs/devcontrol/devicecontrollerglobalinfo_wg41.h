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

    // One member per device function: builds its payload and request for the token's
    // device (its own connect ID), attaches the token and sends.
    void setWriteGenLockInfo(TampInfo *token, QString tag, bool enable, unsigned char source);
    void setEfective(TampInfo *token, QString tag, int effect, int);
    void setWriteWorkMode(TampInfo *token, QString tag, unsigned char mode);
    void setWriteTakeCmd(TampInfo *token, QString tag, unsigned char type);
    void setWriteSwapCmd(TampInfo *token, QString tag, unsigned char value);
    void setSencesAutoSaveFactory(TampInfo *token, QString tag);
    void setSencesSaveFactory(TampInfo *token, QString tag);
    void setSencesCurrentSavaFactory(TampInfo *token, QString tag);
    void setCreateNewSencesFactory(TampInfo *token, QString tag);
    // The single clear request, or for protocol 2.0 exactly the clear-list chain.
    void setClearCurrentSencesFactory(TampInfo *token, QString tag);
    void setClearSencesFactory2_0(TampInfo *token, QString tag);
    void setLoadingNumSencesFactory(TampInfo *token, QString tag);
    void setDeleteNumSencesFactory(TampInfo *token, QString tag);
    void setSaveAsNumSencesFactory(TampInfo *token, QString tag);
    void setReturnFactory(TampInfo *token, QString tag);
    void setReturnFactorySaveIP(TampInfo *token, QString tag, bool keep);
    void setTestMySelf(TampInfo *token, QString tag, int pattern, int);
    void setSelfTestSpeed(TampInfo *token, QString tag, int value);
    void setSelfTestSpan(TampInfo *token, QString tag, int value);
    void setSelfTestLight(TampInfo *token, QString tag, int value);
    void setSceneSwitching(TampInfo *token, QString tag, int scene);
    void setEfectiveTime(TampInfo *token, QString tag, int hundredths);
    void setSplicingEfectiveTime(TampInfo *token, QString tag, int hundredths);
    void setSenceSolidify(TampInfo *token, QString tag, int scene);
    void setSwitchOSD(TampInfo *token, QString tag, int value);
    void setSwitchLogo(TampInfo *token, QString tag, int value);
    void setSwitchBkg(TampInfo *token, QString tag, int value);
    void setTakeLevel(TampInfo *token, QString tag, int level);
    void setNetConfigDHCPset(TampInfo *token, QString tag, int on);
    void setPgmPvwStatus(TampInfo *token, QString tag, int value);
    void setPvwPgmEditStats(TampInfo *token, QString tag, int target);
    void setDrawFrameSetting(TampInfo *token, QString tag, int value, bool enable);
    void setDeviceSpliceStatus(TampInfo *token, QString tag, bool spliced, QString name);
    // False (nothing sent) for a list of other than two or three entries.
    bool setOutputMappingSetting(TampInfo *token, QString tag, bool enable, QList<int> map);

    // Payload encoders of the general register map.
    static void videoControlDeviceSpliceToBytes(int spliced, QString name, QByteArray *out);
    static void videoControlTestSpeedToBytes(int v, QByteArray *out);
    static void videoControlTestSpanToBytes(int v, QByteArray *out);
    static void videoControlTestLightToBytes(int v, QByteArray *out);
    static void VideoControlEffectToBytes(int v, QByteArray *out);
    static void VideoControlSwitchTimeToBytes(int v, QByteArray *out);
    static void VideoControlSolidifyScenesToBytes(int v, QByteArray *out);
    static void VideoControlRealOSDOpenToBytesA(int v, QByteArray *out);
    static void VideoControlTakeLevelToBytes(int level, QByteArray *out);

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
