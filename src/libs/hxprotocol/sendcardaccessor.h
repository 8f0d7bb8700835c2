#pragma once

#include "devicebase.h"
#include "hardwareinteractbase.h"
#include "hxprotocol_global.h"
#include "hxprotocolcardenums.h"
#include "hxprotocolenums.h"
#include "orinenumdefine.h"
#include "resultdatabase.h"
#include "senderdatainfo.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QSet>
#include <QSize>
#include <QString>

class IZelServerBaseProxy;
class PackageBase;

// Drives one sending card: its EDID (read, patched with a new timing, written back,
// optionally per source), source, picture and output settings, gamma tables,
// intercept, offsets, parameter storage and the front-to-receiving-card mapping. Each
// operation is a chain of single requests advanced by the completion slots and ends
// with one result through OnNotifyCompletedEvent (or one of the accessor's signals).
//
// Ownership: the proxy is borrowed; results go to their receiver; a custom gamma table
// handed to setSendGammaPara is taken over. Threads: everything runs on the accessor's
// thread; completions arrive queued from the proxy's reply thread.
class HXPROTOCOL_EXPORT SendCardAccessor : public HardwareInteractBase
{
    Q_OBJECT
public:
    static constexpr int ReadTimeout = 10000;
    static constexpr int LongTimeout = 40000;
    static constexpr int SaveTimeout = 40000;
    static constexpr int WaitMarginMs = 5000;
    static constexpr int PerSourceMode = 168;
    static constexpr int MaxMappingFileSize = 65535;

    SendCardAccessor();
    explicit SendCardAccessor(IZelServerBaseProxy *proxy);
    ~SendCardAccessor() override;

    void setWriteDevice(const DeviceBase &device) { m_writeDevice = device; }
    SenderDataInfo SendCardDataInfo() const { return m_senderDataInfo; }
    void setSendCardDataInfo(const SenderDataInfo &info) { m_senderDataInfo = info; }
    int getOutputFrameRate() const { return m_outputFrameRate; }
    int getFiberWorkMode() const { return m_fiberWorkMode; }
    int getLowLatency() const { return m_lowLatency; }
    unsigned char getScreenFlag() const { return m_screenFlag; }
    unsigned char getOptStatus() const { return m_optStatus; }
    QByteArray edidData() const { return m_edidData; }
    void SetIsZoom(bool on) { m_senderDataInfo.m_isZoom = on; }
    void SetIsMutiplySourceLayout(bool on) { m_senderDataInfo.m_isMutiplySourceLayout = on; }
    void SetIsEachSourceCanSet(bool on) { m_senderDataInfo.m_isEachSourceCanSet = on; }
    void SetIsAdjustColorParam(bool on) { m_senderDataInfo.m_isAdjustColorParam = on; }
    void setUnNormalChip();

    // EDID, source and picture settings.
    void ReadEDID();
    void WriteEDID();
    void SetEDIDSourceType(unsigned char type);
    void Read4KMode();
    void ReadDVI4KInfo();
    void SendDVI4KInfo();
    void SendHDEnableMode();
    void SetSourceType();
    void SetDviSelectMode();
    void SetAudioControlMode();
    void SetContrast();
    void SetHue();
    void SetSaturation();
    void SetEDID();
    void ReadEDIDOpr();
    void From4KInfoToBytes(QByteArray *out);
    // Patches the record's timing into the EDID and renews its checksums; false (EDID
    // unchanged) for a timing the descriptor cannot hold.
    bool ReplaceNewValue();
    void AnalysisNewValue();
    void NotifyCompletedResult(ResultDataOfDevice *result, PackageBase *package, bool isWrite, bool &flag,
                               EResultType type);

    // Device information.
    void ReadAllParameter();
    void ReadSourceInfo();
    void ReadSendBaseInfo();
    void ReadHDEnableMode();
    void Read0220DviOffset();
    void parsePortLinkState(QByteArray reply);

    // Output settings.
    void readDevOutputFrameRate(QString deviceKey, unsigned char destination);
    void readDevFiberWorkMode(QString deviceKey, unsigned char destination);
    void readDevLowLatency(QString deviceKey, unsigned char destination);
    void readDevScreenFlag(QString deviceKey, unsigned char destination);
    void readOptStatus(const QString &deviceKey, unsigned char destination);
    void writeDevOutputFrameRate(QString deviceKey, unsigned char destination, int rate);
    void writeDevFiberWorkMode(const QString &deviceKey, unsigned char destination, int mode);
    void writeDevLowLatency(const QString &deviceKey, unsigned char destination, bool on);
    void ReadMirrorFlip1_3(QString deviceKey, unsigned char destination);
    void ReadMirrorFlip4_6(QString deviceKey, unsigned char destination);
    void writeMirrorFlipPort1_3(QString deviceKey, unsigned char destination, QList<unsigned char> &values);
    void writeMirrorFlipPort4_6(QString deviceKey, unsigned char destination, QList<unsigned char> &values);
    // Takes over `table` (freed with delete[]).
    void setSendGammaPara(int count, OrinEnum::ChipType chip, int *table);
    void sendGammaTable(DeviceBase device, OrinEnum::enumDataBit dataBits, int gammaTimesTen);
    void write10bitGammaTable(SenderGamma colour);
    void write12bitGammaTable(SenderGamma colour);
    void ReadMcuEdition();
    void ReadEDIDInfo();

    // Intercept, offsets, save and mapping.
    void SetEnableIntercept();
    void SetIntercept();
    void SetInputCut();
    void SetWindow();
    void ReadEnableIntercept();
    void ReadInputCut();
    void ReadWindow();
    void ReadIntercept();
    void SetDviOffsetX(DeviceBase card, int offset, bool unused);
    void SetDviOffsetY(DeviceBase card, int offset, bool unused);
    void setDviInfo(const QString &deviceKey, unsigned char destination, const QSize &size, const QPoint &position);
    void setVideoScreenOffset(QString deviceKey, unsigned char destination, short x, short y);
    // Stores the parameters of every card, one after the other; returns when done.
    void SaveParameter(QList<DeviceBase> cards);
    // False (data unchanged) for a missing, unreadable, empty or over-long file.
    bool ReadMappingDataFromLocalFile(QString filePath, QByteArray &data);
    bool WriteMappingFrontToScan(QString filePath, DeviceBase card);
    bool SolidifyMappingFrontToScan(DeviceBase card);
    void ApplyScreenMontageCtrl(DeviceBase card);

signals:
    void signal_curMirrorData(unsigned char ports1to3, unsigned char ports4to6);
    void signal_curPortMirrorEnd(bool res);
    void signal_completeSendGamma(ResultDataBase *resultDate);

private slots:
    void CompletedReadEDIDInfos(void *sender, PackageBase *e);
    void CompletedSetEDIDSourceTypeInfos(void *sender, PackageBase *e);
    void CompletedReadDeviceInfos(void *sender, PackageBase *e);
    void CompletedParameterInfos(void *sender, PackageBase *e);
    void CompletedDeviceInfos(void *sender, PackageBase *e);
    void CompletedDeviceInterceptInfos(void *sender, PackageBase *e);
    void CompletedDVIOffestInfos(void *sender, PackageBase *e);
    void CompletedWriteMappingFrontToScan(void *sender, PackageBase *e);
    void CompletedWriteScanerMapping(void *sender, PackageBase *e);
    void CompletedVideoSenderOffestInfos(void *sender, PackageBase *e);
    void slot_completedWriteGammaTableInfos(void *sender, PackageBase *e);
    void slot_CompletedReadMirrorFlip(void *sender, PackageBase *e);
    void slot_CompletedParameterMirrorFlipPort(void *sender, PackageBase *e);
    void slot_completeSetDviInfo(void *sender, PackageBase *e);
    void slot_readOptStatus(void *sender, PackageBase *e);
    void slot_completedHDEnable(void *sender, PackageBase *e);

private:
    using Slot = void (SendCardAccessor::*)(void *, PackageBase *);
    using Flag = bool ResultDataOfDevice::*;

    bool send(PackageBase *package, Slot slot);
    // As send, and gives the serial number of the package that went to the proxy (0 when
    // none could be built), so a sequence can wait for exactly its own packages.
    quint64 sendTracked(PackageBase *package, Slot slot);
    quint64 sendHDEnable();
    quint64 sendInputCut();
    quint64 sendWindow();
    // Judges one package of an EDID write (the EDID and the HD-enable byte after it):
    // the first failure is reported, success once all of them have succeeded.
    void finishEdidWritePart(PackageBase *package);
    void report(PackageBase *package, bool isWrite, Flag flag, EResultType type);
    void afterEdidRead();
    void decodeDvi4K(const QByteArray &reply);
    void startEdidRead();

    DeviceBase m_writeDevice;
    QByteArray m_edidData;
    SenderDataInfo m_senderDataInfo;
    bool m_isSetEDID = false;
    bool m_isSetSourceType = false;
    bool m_IsSendCmd = false;

    QString m_readSenderEDIDSpace = QStringLiteral("readSenderEDIDSpace");
    QString m_writesenderSourceType = QStringLiteral("writesenderSourceType");
    QString m_writeSenderEDIDSpace = QStringLiteral("writeSenderEDIDSpace");
    QString m_WriteDviOf4KInfo = QStringLiteral("WriteDviOf4KInfo");
    QString m_VideoContrastData = QStringLiteral("VideoContrastData");
    QString m_VideoHueData = QStringLiteral("VideoHueData");
    QString m_VideoSaturationData = QStringLiteral("VideoSaturationData");
    QString m_Read_VideoAllData = QStringLiteral("Read_VideoAllData");
    QString m_writeDviMode = QStringLiteral("m_writeDviMode");
    QString m_writeDviSelect = QStringLiteral("m_writeDviSelect");
    QString m_Set_AudioControl = QStringLiteral("m_Set_AudioControl");
    QString m_Read_ControllerBaseInfo = QStringLiteral("ControllerBaseInfo");
    QString m_readVideoControlResolution = QStringLiteral("readVideoControlResolution");
    QString m_writeVideoControlResolution = QStringLiteral("writeVideoControlResolution");
    QString m_McuProgramInfo = QStringLiteral("McuProgramInfo");
    QString m_ReadDviOf4KInfo = QStringLiteral("m_ReadDviOf4KInfo");
    QString m_Read4KMode = QStringLiteral("m_Read4KMode");
    QString m_writeHDEnable = QStringLiteral("m_writeHDEnable");
    QString m_Videoscalingmode = QStringLiteral("Videoscalingmode");
    QString m_Videoinputcut = QStringLiteral("Videoinputcut");
    QString m_Videowindowrect = QStringLiteral("Videowindowrect");
    QString m_readsenderVideosValue = QStringLiteral("m_readsenderVideosValue");
    QString m_readHDEnable = QStringLiteral("m_readHDEnable");
    QString m_writeDviOffsetX = QStringLiteral("m_writeDviOffsetX");
    QString m_writeDviOffsetY = QStringLiteral("m_writeDviOffsetY");
    QString m_writeSaveParameters = QStringLiteral("writeSaveParameters");
    QString m_sendCmd = QStringLiteral("saveCmd");
    QString m_readVideoscalingmode = QStringLiteral("readVideoscalingmode");
    QString m_readVideoinputcut = QStringLiteral("readVideoinputcut");
    QString m_readVideowindowrect = QStringLiteral("readVideowindowrect");
    bool m_isSendFinished = false;
    QString m_write10bitRedGammaTableData = QStringLiteral("write10bitRedGammaTableData");
    QString m_write10bitGreenGammaTableData = QStringLiteral("write10bitGreenGammaTableData");
    QString m_write10bitBlueGammaTableData = QStringLiteral("write10bitBlueGammaTableData");
    QString m_write12bitRedGammaTableData = QStringLiteral("write12bitRedGammaTableData");
    QString m_write12bitGreenGammaTableData = QStringLiteral("write12bitGreenGammaTableData");
    QString m_write12bitBlueGammaTableData = QStringLiteral("write12bitBlueGammaTableData");
    QString m_read10bitRedGammaTableData = QStringLiteral("read10bitRedGammaTableData");
    QString m_read12bitRedGammaTableData = QStringLiteral("read12bitRedGammaTableData");
    QString m_WriteMappingFrontToScannerTag = QStringLiteral("WriteMappingFrontToScannerTag");
    QString m_WriteScanerOpenMappingTag = QStringLiteral("WriteScanerOpenMappingTag");
    QString m_WriteScanerCloseMappingTag = QStringLiteral("WriteScanerCloseMappingTag");
    QString m_SolidifyMappingFrontToScannerTag = QStringLiteral("SolidifyMappingFrontToScannerTag");
    int m_edidSourceIndex = 1;
    int m_edidSourceCount = 2;
    QString m_read0220DviOffset = QStringLiteral("m_read0220DviOffset");
    QString m_read_mirrorFlip1_3 = QStringLiteral("m_read_mirrorFlip1_3");
    QString m_read_mirrorFlip4_6 = QStringLiteral("m_read_mirrorFlip4_6");
    QString m_write_mirrorFlip1_3 = QStringLiteral("m_write_mirrorFlip1_3");
    QString m_write_mirrorFlip4_6 = QStringLiteral("m_write_mirrorFlip4_6");
    unsigned char m_mirrorFlip1_3 = 0;
    unsigned char m_mirrorFlip4_6 = 0;
    QList<unsigned char> m_mirrorFlipValues;
    int m_outputFrameRate = 6000;
    int m_fiberWorkMode = 255;
    int m_lowLatency = 255;
    unsigned char m_screenFlag = 200;
    unsigned char m_optStatus = 0;
    int m_gammaDataBit = 0;
    DeviceBase m_gammaDevice;
    QByteArray m_gammaTableData;
    int m_customGammaLength = 0;
    QList<OrinEnum::ChipType> m_unNormalChipList;
    OrinEnum::ChipType m_customGammaChip = OrinEnum::OrinEnumDefine::UnknownChip;
    int *m_customGammaTable = nullptr; // owned

    // The save sequence waits on its own flag, so that a gamma table acknowledged
    // meanwhile does not let the next card's store go out early.
    bool m_inSave = false;
    bool m_saveFinished = false;
    quint64 m_saveSerial = 0;

    // The packages of the running EDID write and of the running intercept chain (input
    // cut and window after the switch); each sequence reports once, after all of them.
    QSet<quint64> m_edidWriteSerials;
    bool m_edidWriteFailed = false;
    QSet<quint64> m_interceptChain;
    bool m_interceptChainFailed = false;
};

// Reserved for the screen montage; has no behaviour.
class HXPROTOCOL_EXPORT AddressMapping : public QObject
{
public:
    AddressMapping() = default;
};
