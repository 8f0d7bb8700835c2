#pragma once

#include "devicebase.h"
#include "hardwareinteractbase.h"
#include "hxprotocol_global.h"
#include "orinenumdefine.h"
#include "resultdatabase.h"
#include "scanboardmsg.h"

#include <QList>
#include <functional>
#include <QMap>
#include <QSet>
#include <QString>

class IZelServerBaseProxy;
class PackageBase;
class PackageRequestReadData;
class PackageRequestWriteData;

// Reads and writes the receiving cards on the output ports of one sending card.
//
// The walk (ReadCurrentDeviceOfScanner) reads card after card, port after port, one
// request in flight, and reports each card with CompleteReadScannerEventHandler and the
// end with CompleteAllScannerEventHandler. A write run (SendData and the Send*
// operations) writes one function to every card of the write list, repeats it on the
// hot-backup partners, waits for all its packages and reports one success result, or
// one failure result per failed package.
//
// Ownership: the proxy is borrowed; result records go to the receiver of
// OnNotifyCompletedEvent. Threads: everything runs on the accessor's thread;
// completions arrive queued from the proxy's reply thread. The message that
// CompleteReadScannerEventHandler points to lives only during the emission: connect
// it directly and copy what is needed.
class HXPROTOCOL_EXPORT ScannerAccessor : public HardwareInteractBase
{
    Q_OBJECT
public:
    static constexpr unsigned short ModelWithCabinetInfo = 0x4509;
    static constexpr int ReadTimeout = 10000;
    static constexpr int LongTimeout = 40000;
    static constexpr int ColorTempTimeout = 10000;
    // The nested wait of a write run never outlasts its longest request by more than this.
    static constexpr int WaitMarginMs = 5000;

    ScannerAccessor();
    explicit ScannerAccessor(IZelServerBaseProxy *proxy);
    ~ScannerAccessor() override;

    DeviceInfo DeviceMsg() const { return m_DeviceMsg; }
    void setDeviceMsg(const DeviceInfo &info) { m_DeviceMsg = info; }
    void setWriteDeviceList(const QList<DeviceBase> &list) { m_writeDeviceList = list; }
    void setLinkState(QList<bool> states) { m_linkStateList = states; }
    void setSysBackupInfoList(const QList<HotBackupData> &list) { m_sysBackupInfoList = list; }
    ScanBoardMsg getReadData() const { return m_scanBoardMsg; }
    void setUnNormalChip();
    void setColorTempRGBValue(int red, int green, int blue);

    static float convertInttoFloat(unsigned char v);
    static QString packageResultStr(PackageBase *e);
    static QMap<int, structGlassmere> getGlassmereMap();

    // The walk.
    void ReadCurrentDeviceOfScanner(DeviceBase device);
    void ReadOneScanner(DeviceBase device);
    bool GetReadNextAddr(DeviceBase *device);
    void readScannerBoardModelIDData(DeviceBase device);
    void readScannerBoardAngleData(DeviceBase device);
    void readCorrectionTypeData(DeviceBase device);
    void readColorRestoreSwitch(DeviceBase device);
    void readCabinetBaseInfo(DeviceBase device);

    // Write runs.
    void SendGlobalBrightness(ScanBoardMsg msg);
    void SendRBrightness(ScanBoardMsg msg);
    void SendGBrightness(ScanBoardMsg msg);
    void SendBBrightness(ScanBoardMsg msg);
    void SendALLBrightness(ScanBoardMsg msg);
    void SendGammaValue(ScanBoardMsg msg);
    void SendGainValue(ScanBoardMsg msg);
    void sendColorTempValue(ScanBoardMsg msg);
    void SendSelfTestCmd(ScanBoardMsg msg);
    void SendMappingCmd(ScanBoardMsg msg);
    void SendenableBitCmd(ScanBoardMsg msg);
    void SendBitGlassmereCmd(ScanBoardMsg msg);
    void SaveScanBoardParameter();
    void SendData(const ScanBoardMsg &msg);
    void SendOneData(DeviceBase card, ResultDataOfDevice *result, ScanBoardMsg msg);

    // Per-card writes.
    void SendGlobalBright(DeviceBase card, ScanBoardMsg msg);
    void SendRBright(DeviceBase card, ScanBoardMsg msg);
    void SendGBright(DeviceBase card, ScanBoardMsg msg);
    void SendBBright(DeviceBase card, ScanBoardMsg msg);
    void SendRGBBright(DeviceBase card, ScanBoardMsg msg);
    void SendGamma(DeviceBase card, ScanBoardMsg msg);
    void SendGammaTable(DeviceBase card, ScanBoardMsg msg);
    void SendGaim(DeviceBase card, ScanBoardMsg msg);
    void sendColorTempRGBData(DeviceBase card, ScanBoardMsg msg);
    // Red, virtual red, green and blue one after the other, outside a write run.
    void sendColorTemp(DeviceBase card, ScanBoardMsg msg);
    void sendColorTempRedData(DeviceBase card, ScanBoardMsg msg);
    void sendColorTempGreenData(DeviceBase card, ScanBoardMsg msg);
    void sendColorTempBlueData(DeviceBase card, ScanBoardMsg msg);
    void SendSelfTestCmdValue(DeviceBase card, ScanBoardMsg msg);
    void SetMapping(DeviceBase card, ScanBoardMsg msg);
    void setBitMode(DeviceBase card, ScanBoardMsg msg);
    void setGlassmere(DeviceBase card, ScanBoardMsg msg);
    void SendSaveCmd(DeviceBase card);
    void sendCabinetBaseInfoFlag(DeviceBase card);
    // Stores the card's parameters; with notify, signal_scannerSaveParamCompleted
    // follows about one second after the completion.
    void sendScannerSaveCmd(DeviceBase card, bool notify);

    // The gamma table of a card's chip; the caller frees it with delete[]. Every entry
    // is defined.
    int *getGammaTable(int &count, const ScanBoardMsg &msg);
    void get2053GammaTable(int *table, const ScanBoardMsg &msg);
    void get2055GammaTable(int *table, const ScanBoardMsg &msg);
    void getUniversalGammaTable(int *&table, int count, const ScanBoardMsg &msg);
    bool GetBackupDeviceInfo(DeviceBase card, DeviceBase *partner);
    void DelayTimeOut(int milliseconds);

signals:
    void CompleteReadScannerEventHandler(void *sender, ScanBoardMsg *msg);
    void CompleteAllScannerEventHandler(void *sender);
    void signal_scannerSaveParamCompleted(void *sender);

private slots:
    void CompletedReadScannerInfos(void *sender, PackageBase *e);
    void CompletedWriteGlobalBrightInfos(void *sender, PackageBase *e);
    void CompletedWriteRBrightInfos(void *sender, PackageBase *e);
    void CompletedWriteGBrightInfos(void *sender, PackageBase *e);
    void CompletedWriteBBrightInfos(void *sender, PackageBase *e);
    void CompletedWriteRGBBrightInfos(void *sender, PackageBase *e);
    void CompletedWriteGammaInfos(void *sender, PackageBase *e);
    void CompletedWriteGainInfos(void *sender, PackageBase *e);
    void CompletedWriteGammaTableInfos(void *sender, PackageBase *e);
    void CompletedSaveScanBoardParameter(void *sender, PackageBase *e);
    void CompletedSelfTestParameter(void *sender, PackageBase *e);
    void CompletedWriteScanerMapping(void *sender, PackageBase *e);
    void completeWritebitparam(void *sender, PackageBase *e);
    void completeWriteGlassmereparam(void *sender, PackageBase *e);
    void completeWriteCabinetBaseInfoFlag(void *sender, PackageBase *e);
    void completedWriteColorTempRedInfos(void *sender, PackageBase *e);
    void completedWriteColorTempVRedInfos(void *sender, PackageBase *e);
    void completedWriteColorTempGreenInfos(void *sender, PackageBase *e);
    void completedWriteColorTempBlueInfos(void *sender, PackageBase *e);
    void completedWriteColorTempRGBInfos(void *sender, PackageBase *e);
    void slot_completedSaveScannerParameter(void *sender, PackageBase *e);

private:
    using Slot = void (ScannerAccessor::*)(void *, PackageBase *);
    using FlagSetter = void (*)(ResultDataOfDevice *);

    void readScannerBaseProcess(PackageRequestReadData *e);
    void readScannerBoardModelIDProcess(PackageRequestReadData *e);
    void readScannerBoardAngleProcess(PackageRequestReadData *e);
    void readScannerBoardCorrectionProcess(PackageRequestReadData *e);
    void readScannerBoardColourGamutProcess(PackageRequestReadData *e);
    void readCabinetBaseInfoProcess(PackageRequestReadData *e);

    void sendWalkRead(PackageRequestReadData *package);
    void nextPortStep();
    void nextCardStep(ScanBoardMsg &msg);
    ScanBoardMsg takeCurrentMsg() const;
    void storeDevice(ScanBoardMsg &msg) const;

    // Sends a write to the card and, with partner true, the same write to its hot-backup
    // partner (tag + "slv"); each package counts in the running write run.
    using WriteBuilder = std::function<PackageRequestWriteData *(const DeviceBase &card, const QString &tag)>;
    void sendCardWrite(const DeviceBase &card, const WriteBuilder &build, const QString &tag, Slot slot,
                       bool partner);
    void sendWrite(PackageRequestWriteData *package, Slot slot);
    // Judges a completed write of the tag (or its partner copy): success sets
    // m_WriteFlag when setsWriteFlag; a failure sets the stop flag and is reported
    // (only while the stop flag was clear when onlyFirstFailure).
    void judgeWrite(PackageBase *e, const QString &tag, FlagSetter flags, bool setsWriteFlag = true,
                    bool onlyFirstFailure = false);
    void reportWriteFailure(PackageBase *e, FlagSetter flags);
    void releaseWrite(PackageBase *e);

    DeviceInfo m_DeviceMsg;
    DeviceBase m_readDevice;
    ScanBoardMsg m_scanBoardMsg;
    QList<DeviceBase> m_writeDeviceList;
    QList<HotBackupData> m_sysBackupInfoList;
    bool m_WriteFlag = false;
    bool m_isStopWrite = false;

    QString m_readScannerBase = QStringLiteral("readScannerBase");
    QString m_writeGlobalBrightness = QStringLiteral("writeGlobalBrightness");
    QString m_writeRedBrightness = QStringLiteral("writeRedBrightness");
    QString m_writeGreenBrightness = QStringLiteral("writeGreenBrightness");
    QString m_writeBlueBrightness = QStringLiteral("writeBlueBrightness");
    QString m_writeRGBBrightness = QStringLiteral("writeRGBBrightness");
    QString m_writeGamma = QStringLiteral("writeGamma");
    QString m_writeRedGammaTableData = QStringLiteral("writeRedGammaTableData");
    QString m_writeConfigRegister = QStringLiteral("writeConfigRegister");
    QString m_SaveScanBoardParameters = QStringLiteral("SaveScanBoardParameters");
    QString m_SelfTest = QStringLiteral("SelfTest");
    QString m_LockMode = QStringLiteral("LockMode");
    QString m_KillMode = QStringLiteral("KillMode");
    QString m_WriteScanerCloseMappingTag = QStringLiteral("WriteScanerCloseMappingTag");
    QString m_SolidifyMappingFrontToScannerTag = QStringLiteral("SolidifyMappingFrontToScannerTag");
    QString m_ScannerBoardModelId = QStringLiteral("ScannerBoardModelId");
    QString m_ScannerBoardAngle = QStringLiteral("ScannerBoardAngle");
    QString m_ScannerBoardCorrection = QStringLiteral("ScannerBoardCorrection");
    QString m_WriteCabinetBaseInfoFlag = QStringLiteral("WriteCabinetBaseInfoFlag");
    QString m_ReadCabinetBaseInfo = QStringLiteral("ReadCabinetBaseInfo");
    QString m_writeColorTempRedData = QStringLiteral("writeColorTempRedData");
    QString m_writeColorTempVRedData = QStringLiteral("writeColorTempVRedData");
    QString m_writeColorTempGreenData = QStringLiteral("writeColorTempGreenData");
    QString m_writeColorTempBlueData = QStringLiteral("writeColorTempBlueData");
    QString m_writeColorTempRGBData = QStringLiteral("writeColorTempRGBData");
    QString m_ScannerBoardColourGamut = QStringLiteral("ScannerBoardColourGamut");

    QMap<int, structGlassmere> m_glassmereMap;
    ScanBoardMsg m_currentMsg;
    bool m_isEmitSaveCompleted = false;
    QList<bool> m_linkStateList;
    QList<OrinEnum::ChipType> m_unNormalChipList;
    int m_colorTempRed = 0;
    int m_colorTempGreen = 0;
    int m_colorTempBlue = 0;

    // The walk's one request in flight; replies of an earlier walk are dropped.
    quint64 m_walkSerial = 0;
    // The running write run: its packages still outstanding, and whether one failed.
    bool m_inRun = false;
    bool m_runFailed = false;
    QSet<quint64> m_runPending;
};
