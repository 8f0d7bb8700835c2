#pragma once

#include "bxloadprogram_global.h"
#include "loadconfig.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QStringList>

class IZelServerBaseProxy;
class PackageBase;
#include "eventargs.h"

namespace Bx {
namespace NLoad {

// The request tags of the load steps; replies are told apart by them alone.
class BXLOADPROGRAM_EXPORT PackageTagInfo : public QObject
{
public:
    const QString StartSpecialPack = QStringLiteral("StartSpecialPack_Tag");
    const QString EndSpecialPack = QStringLiteral("EndSpecialPack_Tag");
    const QString SenderRestart = QStringLiteral("SenderRestart_Tag");
    const QString SenderForeReset = QStringLiteral("SenderForeReset_Tag");
    const QString SenderMCURestart = QStringLiteral("SenderMCURestart_Tag");
    const QString SenderMCUHandshake = QStringLiteral("SenderMCUHandshake_Tag");
    const QString SenderNoForeReset = QStringLiteral("SenderNoForeReset_Tag");
    const QString SendFileData = QStringLiteral("SendFileData_Tag");
    const QString SendFileDataEnd = QStringLiteral("SendFileDataEnd_Tag");
    const QString SendFileCount = QStringLiteral("SendFileCount_Tag");
    const QString SendFileLength = QStringLiteral("SendFileLength_Tag");
    const QString SendFileLengthTemp = QStringLiteral("SendFileLengthTemp_Tag");
    const QString SendFileType = QStringLiteral("SendFileType_Tag");
    const QString OverallVersionAndRemark = QStringLiteral("OverallVersionAndRemark_Tag");
    const QString reconnecteDev = QStringLiteral("reconnecteDev_Tag");
    const QString ScannerFPGASave = QStringLiteral("ScannerFPGASave_Tag");
    const QString ScannerFPGARestart = QStringLiteral("ScannerFPGARestart_Tag");
    const QString ScannerMCUSave = QStringLiteral("ScannerMCUSave_Tag");
    const QString ScannerMCURestart = QStringLiteral("ScannerMCURestart_Tag");
    const QString ScannerFontSave = QStringLiteral("ScannerFontSave_Tag");
    const QString IsCommonCmd = QStringLiteral("IsCommonCmd_Tag");
    const QString setPartialCascadeUpdatePara = QStringLiteral("setPartialCascadeUpdatePara");
    const QString clearPartialCascadeUpdatePara = QStringLiteral("clearPartialCascadeUpdatePara");
};

// One load step. Replies, timers and the device-list completion drive it; it ends by
// emitting signal_updateEnd exactly once and touches nothing of itself afterwards.
class BXLOADPROGRAM_EXPORT IupdatCommand : public QObject
{
    Q_OBJECT
public:
    static constexpr quint32 PartialCascadeRegister = 0x13002000;

    IupdatCommand();
    ~IupdatCommand() override;

    void SetPara(IZelServerBaseProxy *proxy, TZDEFINE::load_DeviceBase device, TZDEFINE::enum_DeviceType type,
                 bool isFileAddrNoIncrease, QString filePath, int deviceIndex, bool isBroadcast);
    void setPackMacSize(int size) { m_packMaxSize = size; }
    void setBExit(bool exit);
    void delayTimeout(int ms);
    int getDeviceType() const;
    virtual void UpdateStep(COMMANDCONFIG &config) = 0;

    void writeupdateSpecialPack(COMMANDCONFIG config, QByteArray data, QString tag);
    void writeupdateFileType(QString tag, COMMANDCONFIG config, QByteArray data);
    void writeupdateSpecialPackToData(QString tag, int timeout, int specialPackId, unsigned int address,
                                      QByteArray data, bool selfIncrease = false);
    bool RequestSpecialPackeCommand(QString tag, COMMANDCONFIG config);
    bool ReConnect();

    void setPartialCascadeUpdatePara(IZelServerBaseProxy *proxy, const QString &deviceKey, const QByteArray &data);
    void clearPartialCascadeUpdatePara(IZelServerBaseProxy *proxy, const QString &deviceKey);

    // Ends the special mode of `deviceKey`; the request frees itself when it completes.
    static bool sendSpecialEnd(IZelServerBaseProxy *proxy, const QString &deviceKey, int specialPackId,
                               int timeout);
    // Payload text "1-0-255" -> 01 00 FF; an empty text gives one zero byte.
    static QByteArray payloadOf(const QString &data);
    // Single-shot wait of a step; negative waits are taken as 0.
    static int waitOf(int ms) { return ms < 0 ? 0 : ms; }

signals:
    void signal_updateEnd(bool bret, Bx::TZDEFINE::en_load_Error_type errType);
    void signal_updatePercent(Bx::TZDEFINE::ST_DATAPROCESS process);
    void signal_WritePartialCascadeParaCompleted(QString strDeviceKey, Bx::TZDEFINE::en_DispersedOperType type,
                                                 bool bResult);

public slots:
    void slot_cmdNotifyEvent(void *sender, PackageBase *e);
    void on_completeConnectAllController(void *sender, EventArgs e);
    void slot_timeout_recconnect();
    void slot_timeout_doThing();
    void slot_doNext();
    void slot_CompletedDispersedWrite(void *sender, PackageBase *e);

protected:
    // Sends the exit request: the special mode of the target ends; nothing follows.
    void sendExitRequest();
    // delayTimeout(ms); false when the step was destroyed meanwhile.
    bool delayAlive(int ms);
    void startTimer(int ms, const char *slot);
    void startReconnectCycle();
    void connectReconnect();
    void endStep(bool bret, TZDEFINE::en_load_Error_type type);
    // Hook for steps that count their replies.
    virtual bool handleReply(const QString &tag, bool success);
    void track(PackageBase *p);

    COMMANDCONFIG m_cmdConfig;
    IZelServerBaseProxy *m_proxy = nullptr;
    // The target's address on its link (receiving card -1: 0xFFFF on the wire).
    struct DeviceAddress
    {
        quint8 desAddr = 255;
        quint8 portAddr = 255;
        qint16 scanAddr = -1;
    } m_devAddr;
    QString m_deviceKey;
    int m_modelId = 0;
    TZDEFINE::enum_DeviceType m_deviceType = TZDEFINE::en_FirstScaleDevice;
    QString m_filePath;
    bool m_isBroadcast = false;
    bool m_isFileAddrNoIncrease = false;
    QByteArray m_sendData;
    int m_retryCount = 0;
    int m_deviceIndex = 0;
    bool m_bExit = false;
    bool m_isFileLoaded = false;
    QByteArray m_fileData;
    int m_packMaxSize = 512;
    qint64 m_fileLength = 0;
    qint64 m_sentLength = 0;
    PackageTagInfo m_tagInfo;

private:
    bool m_ended = false;
    QSet<PackageBase *> m_pending;
};

#define BX_LOAD_STEP(Name)                                                                                           \
    class BXLOADPROGRAM_EXPORT Name : public IupdatCommand                                                          \
    {                                                                                                                \
        Q_OBJECT                                                                                                     \
    public:                                                                                                          \
        void UpdateStep(COMMANDCONFIG &config) override;                                                             \
    };

BX_LOAD_STEP(StartSpecialPack_Command)
BX_LOAD_STEP(EndSpecialPack_Command)
BX_LOAD_STEP(SenderRestart_Command)
BX_LOAD_STEP(SenderForeReset_Command)
BX_LOAD_STEP(SenderMCURestart_Command)
BX_LOAD_STEP(SenderMCUHandshake_Command)
BX_LOAD_STEP(SenderNoForeReset_Command)
BX_LOAD_STEP(SoftWareHandshake_Command)
BX_LOAD_STEP(NoForceSoftWareHandshake_Command)
BX_LOAD_STEP(SendFileData_Command)
BX_LOAD_STEP(SendFileCount_Command)
BX_LOAD_STEP(SendFileType_Command)
BX_LOAD_STEP(SendOverallVersionAndRemark_Command)
BX_LOAD_STEP(ScannerFPGASave_Command)
BX_LOAD_STEP(ScannerFPGARestart_Command)
BX_LOAD_STEP(ScannerMCUSave_Command)
BX_LOAD_STEP(ScannerMCURestart_Command)
BX_LOAD_STEP(ScannerFontSave_Command)
BX_LOAD_STEP(IsCommonCmd_Command)

class BXLOADPROGRAM_EXPORT SendFileLength_Command : public IupdatCommand
{
    Q_OBJECT
public:
    void UpdateStep(COMMANDCONFIG &config) override;

protected:
    bool handleReply(const QString &tag, bool success) override;

private:
    int m_replies = 0;
    bool m_lengthFailed = false;
};

#undef BX_LOAD_STEP

// The step class of a command record; null for an unknown name.
BXLOADPROGRAM_EXPORT IupdatCommand *createStepCommand(const QString &cmdName, bool isCommonCmd);

} // namespace NLoad
} // namespace Bx
