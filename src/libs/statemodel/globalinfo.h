/*
 * These two records carry a device's settings and the changes it last reported. Their values sit
 * in a private struct d behind accessors that do no range checking, so a caller's value is stored
 * as given. Enumerations are held as int and cast back on reading. Some settings can be reached in
 * two forms, a typed one for program code and a plain one named in a Q_PROPERTY; both write the
 * same field, so the last writer wins. Serializing a record hangs it into a QObject tree under the
 * given parent.
 */
#pragma once

#include "inputinfo.h"

#include <datatypes.h>

#include <QList>

namespace StateModel {

// A plain value without QObject, so it can be copied and returned by value, as getTestModel does.
// Both members must match for equality: number 2 with kind 3 differs from number 2 with kind 1.
struct TestPattern
{
    int number = 0;
    int kind = 3;
    bool operator==(const TestPattern &o) const { return number == o.number && kind == o.kind; }
};

// A device's global settings block.
class STATEMODEL_EXPORT GlobalInfo : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(bool IsEnableGenLock READ getIsEnableGenLock WRITE setIsEnableGenLock)
    Q_PROPERTY(signed char iSeletedSource READ getSeletedSource WRITE setSeletedSource)
    Q_PROPERTY(int takeEffect READ getTakeEffect WRITE setTakeEffect)
    Q_PROPERTY(int channelEffect READ getChannelEffect WRITE setChannelEffect)
    Q_PROPERTY(float channelSwitchTime READ channelSwitchTimeF WRITE setChannelSwitchTimeF)
    Q_PROPERTY(float blackTime READ blackTimeF WRITE setBlackTimeF)
    Q_PROPERTY(int presetEffect READ getPresetEffect WRITE setPresetEffect)
    Q_PROPERTY(float presetSwitchTime READ presetSwitchTimeF WRITE setPresetSwitchTimeF)
    Q_PROPERTY(int workMode READ workMode WRITE setDevWorkMode)
    Q_PROPERTY(int spliceMode READ spliceMode WRITE setSpliceMode)
    Q_PROPERTY(bool autoSavePresetData READ getAutoSavePresetData WRITE setAutoSavePresetData)
    Q_PROPERTY(int isOffOSD READ getIsOffOSD WRITE setIsOffOSD)
    Q_PROPERTY(int testLight READ getTestLight WRITE setTestLight)
    Q_PROPERTY(int testSpace READ getTestSpace WRITE setTestSpace)
    Q_PROPERTY(int testSpeed READ getTestSpeed WRITE setTestSpeed)
    Q_PROPERTY(int takeLevel READ getTakeLevel WRITE setTakeLevel)
    Q_PROPERTY(int pgmpvwStatus READ getPgmpvwStatus WRITE setPgmpvwStatus)
    Q_PROPERTY(int IsDeviceSplice READ spliceFlagProperty WRITE setSpliceFlagProperty)
    Q_PROPERTY(QString DeviceSpliceName READ getDeviceSpliceName WRITE setDeviceSpliceName)
    Q_PROPERTY(bool DrawFrameEnable READ getDrawFrameEnable WRITE setDrawFrameEnable)
    Q_PROPERTY(int DrawFrameValue READ getDrawFrameValue WRITE setDrawFrameValue)
    Q_PROPERTY(QList<bool> isFollowScene READ getFollowScene WRITE setFollowScene)
    Q_PROPERTY(QList<bool> isFollowScreenBlack READ getFollowScreenBlack WRITE setFollowScreenBlack)
    Q_PROPERTY(int outputAudioSelect READ getOutPutAudioSelect WRITE setOutPutAudioSelect)
    Q_PROPERTY(int outputAudioVolume READ getOutputAudioVolume WRITE setOutputAudioVolume)
    Q_PROPERTY(int recoverType READ getRecoverType WRITE setRecoverType)
    Q_PROPERTY(bool isVideoOutputMode READ getIsVideoOutputMode WRITE setIsVideoOutputMode)

public:
    // The 10 is the type code of this record kind. The codes used by the records here (3, 10, 11,
    // 13, 17, 41, 42, 59) are all different, so code that holds just a base pointer can tell the
    // kinds apart through getDataType; a new kind needs a code of its own.
    STATEMODEL_RECORD(GlobalInfo, 10)

    bool getIsEnableGenLock() const { return d.genlock; }
    void setIsEnableGenLock(bool v) { d.genlock = v; }
    signed char getSeletedSource() const { return d.genlockSource; }
    // The type is spelled signed char because plain char is unsigned on some platforms, where a
    // negative value would come back positive. The range is -128 to 127.
    void setSeletedSource(signed char v) { d.genlockSource = v; }
    // The offset has no Q_PROPERTY, so code that walks the meta-object does not see it and has to
    // use this pair. The same goes for the device model, the take command type, the test pattern
    // and the output map.
    int getSyncOffset() const { return d.syncOffset; }
    void setSyncOffset(int v) { d.syncOffset = v; }
    int getTakeEffect() const { return d.takeEffect; }
    void setTakeEffect(int v) { d.takeEffect = v; }
    int getChannelEffect() const { return d.channelEffect; }
    void setChannelEffect(int v) { d.channelEffect = v; }
    double getChannelSwitchTime() const { return d.channelTime; }
    void setChannelSwitchTime(double v) { d.channelTime = v; }
    double getBlackTime() const { return d.blackTime; }
    void setBlackTime(double v) { d.blackTime = v; }
    int getPresetEffect() const { return d.presetEffect; }
    void setPresetEffect(int v) { d.presetEffect = v; }
    double getPresetSwitchTime() const { return d.presetTime; }
    void setPresetSwitchTime(double v) { d.presetTime = v; }
    QList<bool> getFollowScene() const { return d.followScene; }
    // Replaces the whole list, whatever its length. The getter returns a copy, so changing one
    // entry means get, modify and set again.
    void setFollowScene(QList<bool> v) { d.followScene = v; }
    QList<bool> getFollowScreenBlack() const { return d.followBlack; }
    void setFollowScreenBlack(QList<bool> v) { d.followBlack = v; }
    // Reads the same int as workMode(). The cast does not check the number, so a value written
    // through setDevWorkMode may match no enumerator, and a switch over the result needs a default
    // branch.
    DeviceWorksModeType getWorkMode() const { return DeviceWorksModeType(d.workMode); }
    void setWorkMode(DeviceWorksModeType v) { d.workMode = v; }
    int workMode() const { return d.workMode; }
    void setDevWorkMode(int v) { d.workMode = v; }
    DeviceMode getDeviceModel() const { return DeviceMode(d.deviceMode); }
    void setDeviceModel(DeviceMode v) { d.deviceMode = v; }
    TakeCmdType getTakeCmdType() const { return TakeCmdType(d.takeCmdType); }
    void setTakeCmdType(TakeCmdType v) { d.takeCmdType = v; }
    int spliceMode() const { return d.spliceMode; }
    void setSpliceMode(int v) { d.spliceMode = v; }
    CommonType::em_DEVICEMODEL getEmSplitMode() const { return CommonType::em_DEVICEMODEL(d.spliceMode); }
    // The parameter is a non-const reference, so the caller must pass a variable; a temporary or a
    // bare enumerator does not bind. The variable is not changed. The value lands in the field
    // that setSpliceMode also writes.
    void setEmSplitMode(CommonType::em_DEVICEMODEL &v) { d.spliceMode = v; }
    bool getAutoSavePresetData() const { return d.autoSave; }
    void setAutoSavePresetData(bool v) { d.autoSave = v; }
    TestPattern getTestModel() const { return d.testPattern; }
    void setTestModel(const TestPattern &v) { d.testPattern = v; }
    int getIsOffOSD() const { return d.osdOff; }
    void setIsOffOSD(int v) { d.osdOff = v; }
    int getTestLight() const { return d.testLight; }
    void setTestLight(int v) { d.testLight = v; }
    int getTestSpace() const { return d.testSpace; }
    void setTestSpace(int v) { d.testSpace = v; }
    int getTestSpeed() const { return d.testSpeed; }
    void setTestSpeed(int v) { d.testSpeed = v; }
    int getTakeLevel() const { return d.takeLevel; }
    void setTakeLevel(int v) { d.takeLevel = v; }
    bool getIsTakeCmd() const { return d.takeCmd; }
    void setIsTakeCmd(bool v) { d.takeCmd = v; }
    int getSwapCmdData() const { return d.swapCmd; }
    void setSwapCmdData(int v) { d.swapCmd = v; }
    int getPgmpvwStatus() const { return d.pgmPvwStatus; }
    void setPgmpvwStatus(int v) { d.pgmPvwStatus = v; }
    PresetEditStatusType getIPvwPgmEditStatus() const { return PresetEditStatusType(d.editTarget); }
    void setIPvwPgmEditStatus(PresetEditStatusType v) { d.editTarget = v; }
    bool getDeviceSpliceStatus() const { return d.spliced; }
    void setDeviceSpliceStatus(bool v) { d.spliced = v; }
    QString getDeviceSpliceName() const { return d.spliceName; }
    void setDeviceSpliceName(QString v) { d.spliceName = v; }
    bool getDrawFrameEnable() const { return d.drawFrame; }
    void setDrawFrameEnable(bool v) { d.drawFrame = v; }
    int getDrawFrameValue() const { return d.drawFrameValue; }
    void setDrawFrameValue(int v) { d.drawFrameValue = v; }
    em_OutputModel getEmOutputModel() const { return em_OutputModel(d.outputModel); }
    void setEmOutputModel(const em_OutputModel &v) { d.outputModel = v; }
    // The switch and the map data are independent: turning the map off keeps the data for later,
    // and storing data does not turn the map on.
    bool getOutputMapSwitch() const { return d.mapOn; }
    void setOutputMapSwitch(bool v) { d.mapOn = v; }
    QList<int> getOutMapData() const { return d.mapData; }
    void setOutMapData(const QList<int> &v) { d.mapData = v; }
    bool getIsSupportFloatRate() const { return d.floatRate; }
    void setIsSupportFloatRate(bool v) { d.floatRate = v; }
    int getOutPutAudioSelect() const { return d.audioSelect; }
    void setOutPutAudioSelect(int v) { d.audioSelect = v; }
    int getOutputAudioVolume() const { return d.audioVolume; }
    void setOutputAudioVolume(int v) { d.audioVolume = v; }
    int getRecoverType() const { return d.recoverType; }
    void setRecoverType(int v) { d.recoverType = v; }
    bool getIsVideoOutputMode() const { return d.videoOutputMode; }
    void setIsVideoOutputMode(bool v) { d.videoOutputMode = v; }
    int getDeviceStatus() const { return d.deviceStatus; }
    void setDeviceStatus(int v) { d.deviceStatus = v; }

    // Project-file forms: the times travel with float precision.
    float channelSwitchTimeF() const { return float(d.channelTime); }
    // The float is widened back to double, and the digits lost in the float stay lost. 0.5
    // survives the round trip exactly, while 0.1 returns as about 0.1000000015, so a time that
    // went through this form should not be compared exactly with one that did not.
    void setChannelSwitchTimeF(float v) { d.channelTime = v; }
    float blackTimeF() const { return float(d.blackTime); }
    void setBlackTimeF(float v) { d.blackTime = v; }
    float presetSwitchTimeF() const { return float(d.presetTime); }
    void setPresetSwitchTimeF(float v) { d.presetTime = v; }
    int spliceFlagProperty() const { return d.spliced ? 1 : 0; }
    // Any non-zero number counts as spliced, and the getter reports it as 1: writing 5 reads back
    // as 1.
    void setSpliceFlagProperty(int v) { d.spliced = v != 0; }

    bool operator==(const GlobalInfo &o) const;
    // Derived from operator== so the two cannot disagree; a new field needs attention in
    // operator== alone.
    bool operator!=(const GlobalInfo &o) const { return !(*this == o); }

    // A QObject parent deletes its children, so a record handed over here should be a heap object,
    // or one that is destroyed before its parent.
    void serialize(QObject *parent) override { setParent(parent); }
    // This record puts no child objects below itself in serialize, so there is nothing to collect
    // from the tree.
    void deserialize(QObject *) override {}

private:
    // Fields groups the values apart from the QObject base, which cannot be copied, so the values
    // can be copied as one block. The initializers are what a fresh record reports before any
    // setter runs.
    struct Fields
    {
        bool genlock = false;
        signed char genlockSource = 0;
        int syncOffset = 0;
        int takeEffect = 0;
        int channelEffect = 0;
        double channelTime = 1.0;
        double blackTime = 1.0;
        int presetEffect = 0;
        double presetTime = 0.0;
        // Three entries at the start, but the setter accepts a list of any length, so code that
        // indexes the list has to check its size first.
        QList<bool> followScene = {false, false, false};
        QList<bool> followBlack = {false, false, false};
        int workMode = 0;
        int deviceMode = 0;
        int takeCmdType = 0;
        int spliceMode = 1;
        bool autoSave = false;
        TestPattern testPattern;
        int osdOff = 0;
        int testLight = 3;
        int testSpace = 5;
        int testSpeed = 3;
        int takeLevel = 0;
        bool takeCmd = true;
        int swapCmd = 0;
        int pgmPvwStatus = 51;
        int editTarget = PRESET_EDIT_PVW;
        bool spliced = false;
        QString spliceName = QStringLiteral("");
        bool drawFrame = false;
        int drawFrameValue = 2;
        int outputModel = 0;
        bool mapOn = false;
        // Empty until setOutMapData is called, whether or not mapOn is set, so mapOn alone does
        // not promise that there are entries.
        QList<int> mapData;
        bool floatRate = false;
        int audioSelect = 0;
        int audioVolume = 50;
        int recoverType = 1;
        bool videoOutputMode = false;
        int deviceStatus = 0;
    } d;
};

// What a device reported as changed since the last poll.
class STATEMODEL_EXPORT HWDataChangeInfo : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(QString StateTypeList READ getQlistofhw WRITE setQlistofhw)

public:
    STATEMODEL_RECORD(HWDataChangeInfo, 11)

    void setHWDataChangeInfoList(QList<StateType> v) { d.types = v; }
    // Overwrites whatever out held, and an empty list clears it. The return value is the constant
    // 0, so it says nothing about whether there were changes; look at the list or call
    // hasDeviceDataChanged.
    int getHWDataChangeInfoList(QList<StateType> &out) const { out = d.types; return 0; }
    // Stores the raw status block and leaves the type list alone. A caller who reuses a record has
    // to renew both, or an old list keeps hasDeviceDataChanged true.
    void setDataChangedStatus(const ReplyParse::DEVICE_DATA_CHANGED_T &v) { d.block = v; }
    ReplyParse::DEVICE_DATA_CHANGED_T getDataChangedStatus() const { return d.block; }

    // Either source is enough. With an empty list the first byte decides, and it must be exactly
    // 1: a 1 reports a change, while 0 or 2 does not. With one listed type the block is not looked
    // at.
    bool hasDeviceDataChanged() const { return !d.types.isEmpty() || d.block.bytes[0] == 1; }
    bool isOnlyInputResourceChanged() const;

    QString getQlistofhw() const;
    // An empty text is an empty list (a list of one 0 would report a change on every
    // device after a project load).
    void setQlistofhw(QString text);

    bool operator==(const HWDataChangeInfo &o) const
    {
        return d.types.size() == o.d.types.size() && d.block == o.d.block;
    }

    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        QList<StateType> types;
        ReplyParse::DEVICE_DATA_CHANGED_T block;
    } d;
};

} // namespace StateModel
