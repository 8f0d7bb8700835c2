#pragma once

#include "statemodel_global.h"
#include "statemodeltypes.h"

#include <inputsourcetype.h>

#include <QObject>
#include <QString>

// The base of every model record: a fixed data-type tag, the two hooks through which
// a record takes part in the project file's object tree, and a change signal.
// Records are values: a copy takes the source's tag but never its parent, and
// assignment copies fields only. Used from the GUI thread.
class STATEMODEL_EXPORT StateModelInterface : public QObject
{
    Q_OBJECT

public:
    explicit StateModelInterface(int dataType);
    ~StateModelInterface() override;

    virtual int getDataType() const;
    // Makes the record a child of parent and builds its share of the object tree.
    virtual void serialize(QObject *parent) = 0;
    // Fills sub-records from a tree that the project-file reader rebuilt.
    virtual void deserialize(QObject *source) = 0;

signals:
    void signal_SysMdl_Data_Changed();

private:
    int m_dataType;
};

// Holder of the enumerations registered with the meta-object system.
class STATEMODEL_EXPORT CommonType : public QObject
{
    Q_OBJECT

public:
    enum EM_PRESET_CONTROL_TYPE {
        EM_PVW_LOAD_PRESET = 0,
        EM_PGM_LOAD_PRESET = 1,
        EM_PVW_SAVE_PRESET = 2,
        EM_PGM_SAVE_PRESET = 3,
        EM_CLEAR_PRESET = 4
    };
    Q_ENUM(EM_PRESET_CONTROL_TYPE)

    enum EM_DIRECTION_TYPE {
        EM_DIRECTION_LEFT = 0,
        EM_DIRECTION_RIGHT = 1,
        EM_DIRECTION_UP = 2,
        EM_DIRECTION_DOWN = 3
    };
    Q_ENUM(EM_DIRECTION_TYPE)

    enum EM_WINDOW_CLONE_TYPE {
        EM_WINDOW_CLONE_COPY = 0,
        EM_WINDOW_CLONE_MIRROR_LEFT = 1,
        EM_WINDOW_CLONE_MIRROR_RIGHT = 2,
        EM_WINDOW_CLONE_CLOSE = 3
    };
    Q_ENUM(EM_WINDOW_CLONE_TYPE)

    // Any byte a device reports is kept, so the enumeration takes every int.
    enum EM_WINDOW_WHIRL_TYPE : int {
        EM_WINDOW_WHIRL_NORMAL = 0,
        EM_WINDOW_WHIRL_HORIZONTAL = 1,
        EM_WINDOW_WHIRL_VERTICAL = 2,
        EM_WINDOW_WHIRL_BOTH = 3
    };
    Q_ENUM(EM_WINDOW_WHIRL_TYPE)

    // The data-type numbers under which results are reported.
    enum em_SYSMDL_DATA_TYPE : int {
        SYSMDL_DATA_PRESET = 7,
        SYSMDL_DATA_INPUT_CROP = 9,
        SYSMDL_DATA_GLOBAL_INFO = 10,
        SYSMDL_DATA_HW_STATE = 11,
        SYSMDL_DATA_INPUT_NAME = 13,
        SYSMDL_DATA_INPUT_RESOLUTION = 14,
        SYSMDL_DATA_INPUT_BACKUP = 15,
        SYSMDL_DATA_NETWORK = 16,
        SYSMDL_DATA_OSD = 17,
        SYSMDL_DATA_SCREEN = 19,
        SYSMDL_DATA_OUTPUT = 20,
        SYSMDL_DATA_PRESET_NAME = 23,
        SYSMDL_DATA_SOURCE_CROP = 27,
        SYSMDL_DATA_WINDOW = 28,
        SYSMDL_DATA_WINDOW_EX_INFO = 29,
        SYSMDL_DATA_PRESET_TIME_TABLE = 30,
        SYSMDL_DATA_UDISK_PARAS = 31,
        SYSMDL_DATA_INPUT_IMAGE_QUALITY = 32,
        SYSMDL_DATA_OUTPUT_IMAGE_QUALITY = 33,
        SYSMDL_DATA_WINDOW_IMAGE_QUALITY = 34,
        SYSMDL_DATA_DEVICE_VERSION = 39,
        SYSMDL_DATA_AOI = 41,
        SYSMDL_DATA_OSD_IMAGE_FILE = 42,
        SYSMDL_DATA_LOGO_IMAGE_FILE = 44,
        SYSMDL_DATA_BKG_IMAGE_FILE = 45,
        SYSMDL_DATA_IMAGE_CONTROL_DATA = 46,
        SYSMDL_DATA_PROMPTER = 47,
        SYSMDL_DATA_MVR_PARAS = 48,
        SYSMDL_DATA_OUTPUT_TIMING = 50,
        SYSMDL_DATA_SHAPE_IMAGE_FILE = 52,
        SYSMDL_DATA_TAKE_LEVEL = 53,
        SYSMDL_DATA_PRESET_CONTROL = 54,
        SYSMDL_DATA_TRANSPARENCY = 56,
        SYSMDL_DATA_HW_STATE_2 = 57,
        SYSMDL_DATA_WINDOW_CLONE = 58,
        SYSMDL_DATA_HDR = 59,
        SYSMDL_DATA_PROTOCOL_VERSION = 60,
        SYSMDL_DATA_INPUT_COMBINE = 61,
        SYSMDL_DATA_MODEL_ID = 63,
        SYSMDL_DATA_FUNCTION_PROTOCOL = 64,
        SYSMDL_DATA_PRESET_IMPORT = 65,
        SYSMDL_DATA_DIAGNOSTICS = 67,
        SYSMDL_DATA_THREE_D = 70,
        SYSMDL_DATA_MVR_MODE = 71
    };

    // Which scene maps and splice mode are meant.
    enum em_DEVICEMODEL : int { DEVICEMODEL_SPLICE = 0, DEVICEMODEL_NORMAL = 1 };

    // What the navigation selection is.
    enum em_SYSMDL_COMBINE_EFFECTIVE_TYPE : int {
        SYSMDL_COMBINE_EFFECTIVE_INPUT = 0,
        SYSMDL_COMBINE_EFFECTIVE_INPUT_IN_COMBINE = 1,
        SYSMDL_COMBINE_EFFECTIVE_COMBINE = 3
    };

    enum em_SYSMDL_OPERATE_TYPE : int { SYSMDL_OPERATE_READ = 0, SYSMDL_OPERATE_WRITE = 1 };

    // One command for the main controller: the data type picks the controller, the
    // sub-command is handed to it unchanged. As one 64-bit word the data type is the
    // low half and the sub-command the high half.
    struct ST_CmdType
    {
        em_SYSMDL_DATA_TYPE masterCmd;
        qint32 subCmd;

        static ST_CmdType fromWord(quint64 word)
        {
            return ST_CmdType{static_cast<em_SYSMDL_DATA_TYPE>(static_cast<qint32>(word & 0xFFFFFFFFu)),
                              static_cast<qint32>(static_cast<quint32>(word >> 32))};
        }
        quint64 toWord() const
        {
            return (quint64(quint32(subCmd)) << 32) | quint64(quint32(masterCmd));
        }
    };
    enum em_ProcessType : int { PROCESS_TYPE_DEFAULT = 0 };
};

// Default construction with the record's tag, and copy and assignment of every field
// (held in the record's Fields member d); a copy takes the source's tag, never its
// parent.
#define STATEMODEL_RECORD(Class, Tag) \
    Class() : StateModelInterface(Tag) {} \
    Class(const Class &other) : StateModelInterface(other.getDataType()), d(other.d) {} \
    Class &operator=(const Class &other) \
    { \
        if (this != &other) \
            d = other.d; \
        return *this; \
    }

namespace StateModel {

// The identity of one device on the desktop side, the key of every per-device map.
// Equal when model id, comm port name, link-port description and connect id are
// equal and the versions differ by less than 0.0001; ordered by a text key of those
// fields with the version to three decimals (the tree order follows it).
class STATEMODEL_EXPORT DeviceBaseInfo : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int DevModelID READ getDevModelID WRITE setDevModelID)
    Q_PROPERTY(QString CommPortName READ getCommPortName WRITE setCommPortName)
    Q_PROPERTY(QString LinkPortDescName READ getLinkPortDescName WRITE setLinkPortDescName)
    Q_PROPERTY(signed char ConnectID READ getConnectID WRITE setConnectID)
    Q_PROPERTY(short PortCount READ getPortCount WRITE setPortCount)
    Q_PROPERTY(bool IsHasChildPort READ getIsHasChildPort WRITE setIsHasChildPort)
    Q_PROPERTY(QString DeviceName READ getDeviceName WRITE setDeviceName)
    Q_PROPERTY(bool IsProtolVersionOK READ getIsProtolVersionOK WRITE setIsProtolVersionOK)
    Q_PROPERTY(bool IsOnlineState READ getIsOnlineState WRITE setIsOnlineState)
    Q_PROPERTY(double ProtolVersion READ getProtolVersion WRITE setProtolVersion)
    Q_PROPERTY(bool IsVirtualDevice READ getIsVirtualDevice WRITE setIsVirtualDevice)
    Q_PROPERTY(QString StrCombinDevName READ getCombinDevName WRITE setCombinDevName)
    Q_PROPERTY(bool IsDeviceSplice READ getDeviceSpliceStatus WRITE setDeviceSpliceStatus)

public:
    DeviceBaseInfo();
    DeviceBaseInfo(const DeviceBaseInfo &other);
    DeviceBaseInfo &operator=(const DeviceBaseInfo &other);

    int getDevModelID() const { return d.modelId; }
    void setDevModelID(int value) { d.modelId = value; }
    QString getCommPortName() const { return d.commPortName; }
    void setCommPortName(QString value) { d.commPortName = value; }
    QString getLinkPortDescName() const { return d.linkPortDescName; }
    void setLinkPortDescName(const QString &value) { d.linkPortDescName = value; }
    signed char getConnectID() const { return d.connectId; }
    void setConnectID(signed char value) { d.connectId = value; }
    short getPortCount() const { return d.portCount; }
    void setPortCount(short value) { d.portCount = value; }
    bool getIsHasChildPort() const { return d.hasChildPort; }
    void setIsHasChildPort(bool value) { d.hasChildPort = value; }
    QString getDeviceName() const { return d.deviceName; }
    void setDeviceName(QString value) { d.deviceName = value; }
    bool getIsProtolVersionOK() const { return d.versionOk; }
    void setIsProtolVersionOK(bool value) { d.versionOk = value; }
    bool getIsOnlineState() const { return d.online; }
    void setIsOnlineState(bool value) { d.online = value; }
    double getProtolVersion() const { return d.version; }
    void setProtolVersion(double value) { d.version = value; }
    bool getIsVirtualDevice() const { return d.isVirtual; }
    void setIsVirtualDevice(bool value) { d.isVirtual = value; }
    QString getCombinDevName() const { return d.combineName; }
    void setCombinDevName(QString value) { d.combineName = value; }
    bool getDeviceSpliceStatus() const { return d.spliceStatus; }
    void setDeviceSpliceStatus(bool value) { d.spliceStatus = value; }
    int getDevIndex() const { return d.devIndex; }
    void setDevIndex(int value) { d.devIndex = value; }
    bool getBEthenetController() const { return d.ethernet; }
    void setBEthenetController(bool value) { d.ethernet = value; }

    // The text the ordering compares.
    QString orderingKey() const;

    bool operator==(const DeviceBaseInfo &other) const;
    bool operator!=(const DeviceBaseInfo &other) const { return !(*this == other); }
    bool operator<(const DeviceBaseInfo &other) const;
    bool operator<=(const DeviceBaseInfo &other) const { return !(other < *this); }

    void serialize(QObject *parent) override;
    void deserialize(QObject *source) override;

private:
    struct Fields
    {
        int modelId = 0;
        QString commPortName;
        QString linkPortDescName;
        signed char connectId = 0;
        short portCount = 4;
        bool hasChildPort = true;
        QString deviceName;
        bool versionOk = true;
        bool online = false;
        double version = 0.0;
        bool isVirtual = false;
        QString combineName;
        bool spliceStatus = false;
        int devIndex = 0;
        bool ethernet = true;
    } d;
};

// One input (signal source) of a device.
class STATEMODEL_EXPORT InputInfo : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int InputSourceType READ inputType WRITE setInputType)
    Q_PROPERTY(int InputSourceNo READ getInputSourceNo WRITE setInputSourceNo)
    Q_PROPERTY(QString strGroupName READ getGroupName WRITE setGroupName)
    Q_PROPERTY(int iGroupNo READ getGroupNo WRITE setGroupNo)
    Q_PROPERTY(int ScanStatus READ scanstatus WRITE setScanStatus)
    Q_PROPERTY(QString strName READ getName WRITE setName)
    Q_PROPERTY(int TimingStatus READ timingStatus WRITE setTimingStatus)
    Q_PROPERTY(int iSingleDuilnk READ getISingleDuilnk WRITE setISingleDuilnk)
    Q_PROPERTY(bool isExternalSource READ getIsExternalSource WRITE setIsExternalSource)
    Q_PROPERTY(int isSupportSWitchModel READ getIsSupportSWitchModel WRITE setIsSupportSWitchModel)
    Q_PROPERTY(int isExternalAttributeGroupNo READ getIsExternalAttributeGroupNo WRITE setIsExternalAttributeGroupNo)
    Q_PROPERTY(bool isOpenHDCP READ getHDCPSwitch WRITE setHDCPSwitch)
    Q_PROPERTY(QString ColorSpace READ getColorSpace WRITE setColorSpace)

public:
    InputInfo();
    InputInfo(EInputSourceType type, int sourceNo, QString groupName, int groupNo, EScanState scanState,
              ESourceTimingState timingState, QString name);
    InputInfo(const InputInfo &other);
    InputInfo &operator=(const InputInfo &other);

    EInputSourceType getInputSourceType() const { return EInputSourceType(d.sourceType); }
    void setInputSourceType(EInputSourceType value) { d.sourceType = value; }
    int inputType() const { return d.sourceType; }
    void setInputType(int value) { d.sourceType = value; }
    int getInputSourceNo() const { return d.sourceNo; }
    void setInputSourceNo(int value) { d.sourceNo = value; }
    QString getGroupName() const { return d.groupName; }
    void setGroupName(QString value) { d.groupName = value; }
    int getGroupNo() const { return d.groupNo; }
    void setGroupNo(int value) { d.groupNo = value; }
    EScanState getScanState() const { return EScanState(d.scanState); }
    void setScanState(EScanState value) { d.scanState = value; }
    int scanstatus() const { return d.scanState; }
    void setScanStatus(int value) { d.scanState = value; }
    QString getName() const { return d.name; }
    void setName(QString value) { d.name = value; }
    ESourceTimingState getTimingState() const { return ESourceTimingState(d.timingState); }
    void setTimingState(ESourceTimingState value) { d.timingState = value; }
    int timingStatus() const { return d.timingState; }
    void setTimingStatus(int value) { d.timingState = value; }
    int getISingleDuilnk() const { return d.singleDual; }
    void setISingleDuilnk(int value) { d.singleDual = value; }
    bool getIsExternalSource() const { return d.external; }
    void setIsExternalSource(bool value) { d.external = value; }
    int getIsSupportSWitchModel() const { return d.switchModel ? 1 : 0; }
    void setIsSupportSWitchModel(int value) { d.switchModel = value != 0; }
    int getIsExternalAttributeGroupNo() const { return d.externalGroupNo; }
    void setIsExternalAttributeGroupNo(int value) { d.externalGroupNo = value; }
    bool getHDCPSwitch() const { return d.hdcp; }
    void setHDCPSwitch(bool value) { d.hdcp = value; }
    QString getColorSpace() const { return d.colorSpace; }
    void setColorSpace(QString value) { d.colorSpace = value; }
    INPUT_AUDIO_SET getInputAudio() const { return INPUT_AUDIO_SET(d.audio); }
    void setInputAudio(INPUT_AUDIO_SET value) { d.audio = value; }
    INPUT_COLORAREA getInputColorArea() const { return INPUT_COLORAREA(d.colorArea); }
    void setInputColorArea(INPUT_COLORAREA value) { d.colorArea = value; }
    int getBitDepth() const { return d.bitDepth; }
    void setBitDepth(int value) { d.bitDepth = value; }
    INPUT_DYNAMICRANGE getDynamicRange() const { return INPUT_DYNAMICRANGE(d.dynamicRange); }
    void setDynamicRange(INPUT_DYNAMICRANGE value) { d.dynamicRange = value; }
    INPUT_MAXCLL getMAXCLLSelect() const { return INPUT_MAXCLL(d.maxCllSelect); }
    void setMAXCLLSelect(INPUT_MAXCLL value) { d.maxCllSelect = value; }
    int getMAXCLLValue() const { return d.maxCllValue; }
    void setMAXCLLValue(int value) { d.maxCllValue = value; }
    INPUT_DYNAMICRANGETRUE getDynamicRangeTrue() const { return INPUT_DYNAMICRANGETRUE(d.dynamicRangeTrue); }
    void setDynamicRangeTrue(INPUT_DYNAMICRANGETRUE value) { d.dynamicRangeTrue = value; }
    INPUT_COLORAREA getInputColorAreaTrue() const { return INPUT_COLORAREA(d.colorAreaTrue); }
    void setInputColorAreaTrue(INPUT_COLORAREA value) { d.colorAreaTrue = value; }
    int getMAXCLLValueTrue() const { return d.maxCllTrue; }
    void setMAXCLLValueTrue(int value) { d.maxCllTrue = value; }

    bool operator==(const InputInfo &other) const;
    bool operator!=(const InputInfo &other) const { return !(*this == other); }
    bool operator<(const InputInfo &other) const { return d.groupNo < other.d.groupNo; }

    // The one-byte source code: the type in the high nibble, the number in the low.
    int getSourceCode() const;
    bool IsEffictiveInput() const;
    // Whether the input counts as one signal for the window rules of the selected
    // device family (depends on the registry's current selection).
    bool bIsASignal();

    void serialize(QObject *parent) override;
    void deserialize(QObject *source) override;

private:
    struct Fields
    {
        int sourceType = 0;
        int sourceNo = 0;
        QString groupName;
        int groupNo = 0;
        int scanState = 0;
        QString name;
        int timingState = 0;
        int singleDual = 0;
        bool external = false;
        bool switchModel = false;
        int externalGroupNo = -1;
        bool hdcp = false;
        QString colorSpace = QStringLiteral("N/A");
        int audio = 0;
        int colorArea = 0;
        int bitDepth = 8;
        int dynamicRange = 0;
        int maxCllSelect = 0;
        int maxCllValue = 1000;
        int dynamicRangeTrue = 0;
        int colorAreaTrue = 0;
        int maxCllTrue = 0;
    } d;
};

} // namespace StateModel
