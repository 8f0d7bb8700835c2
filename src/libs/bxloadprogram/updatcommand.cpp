#include "updatcommand.h"

#include "hxprotocolparser.h"
#include "izelserverbaseproxy.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace Bx {
namespace NLoad {

using namespace TZDEFINE;

namespace {

// A package whose owner is gone frees itself when its completion comes.
void freeOnCompletion(PackageBase *p)
{
    QObject::connect(p, &PackageBase::CompleteRequestEvent, p,
                     [](void *, PackageBase *done) { HXProtocolParser::DeletcPackage(done); });
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xff);
    return b;
}

} // namespace

IupdatCommand::IupdatCommand()
{
    qRegisterMetaType<ST_DATAPROCESS>("Bx::TZDEFINE::ST_DATAPROCESS");
    qRegisterMetaType<en_load_Error_type>("Bx::TZDEFINE::en_load_Error_type");
    qRegisterMetaType<en_DispersedOperType>("Bx::TZDEFINE::en_DispersedOperType");
}

IupdatCommand::~IupdatCommand()
{
    // Replies still to come free their packages themselves.
    for (PackageBase *p : qAsConst(m_pending)) {
        QObject::disconnect(p, nullptr, this, nullptr);
        freeOnCompletion(p);
    }
}

void IupdatCommand::track(PackageBase *p)
{
    m_pending.insert(p);
}

void IupdatCommand::SetPara(IZelServerBaseProxy *proxy, load_DeviceBase device, enum_DeviceType type,
                            bool isFileAddrNoIncrease, QString filePath, int deviceIndex, bool isBroadcast)
{
    m_proxy = proxy;
    m_devAddr.desAddr = device.senderIndex;
    m_devAddr.portAddr = device.portIndex;
    m_devAddr.scanAddr = device.scanerIndex;
    m_deviceKey = device.commPortName;
    m_modelId = device.devModelID;
    m_deviceType = type;
    m_isFileAddrNoIncrease = isFileAddrNoIncrease;
    m_filePath = filePath;
    m_deviceIndex = deviceIndex;
    m_isBroadcast = isBroadcast;
    m_isFileLoaded = false;
}

void IupdatCommand::setBExit(bool exit)
{
    if (exit)
        m_bExit = true;
}

void IupdatCommand::delayTimeout(int ms)
{
    for (int i = 0; i < ms / 2; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
}

int IupdatCommand::getDeviceType() const
{
    const int t = m_deviceType;
    return (t == 1 || t == 2 || t == 3) ? t : 0;
}

QByteArray IupdatCommand::payloadOf(const QString &data)
{
    QByteArray out;
    const QStringList parts = data.split(QLatin1Char('-'));
    for (const QString &part : parts)
        out.append(char(part.toInt() & 0xff));
    return out;
}

void IupdatCommand::writeupdateSpecialPack(COMMANDCONFIG config, QByteArray data, QString tag)
{
    writeupdateSpecialPackToData(tag, config.config.m_timeOut, config.config.m_specialPackID,
                                 unsigned(config.config.m_address), data);
}

void IupdatCommand::writeupdateFileType(QString tag, COMMANDCONFIG config, QByteArray data)
{
    writeupdateSpecialPack(config, data, tag);
}

void IupdatCommand::writeupdateSpecialPackToData(QString tag, int timeout, int specialPackId, unsigned int address,
                                                 QByteArray data, bool selfIncrease)
{
    PackageRequestWriteData *req = HXProtocolParser::WriteupdateStartspecialpack(
        m_deviceKey, m_devAddr.desAddr, DeviceTypes(getDeviceType()), m_devAddr.portAddr,
        quint16(m_devAddr.scanAddr), timeout, tag, selfIncrease, address, data);
    if (!req)
        return;
    connect(req, &PackageBase::CompleteRequestEvent, this, &IupdatCommand::slot_cmdNotifyEvent);
    req->setReserved2(specialPackId);
    track(req);
    if (m_proxy)
        m_proxy->SendRequestWriteData(req);
}

bool IupdatCommand::sendSpecialEnd(IZelServerBaseProxy *proxy, const QString &deviceKey, int specialPackId,
                                   int timeout)
{
    if (!proxy)
        return false;
    auto *req = new SpecialPackageRequest(specialPackId, quint16(timeout & 0xffff), deviceKey);
    freeOnCompletion(req);
    int result = 0;
    proxy->SendEndRequestSpecialPacke(req, &result);
    return result != 0;
}

bool IupdatCommand::RequestSpecialPackeCommand(QString tag, COMMANDCONFIG config)
{
    if (!m_proxy)
        return false;
    auto *req = new SpecialPackageRequest(config.config.m_specialPackID, quint16(config.config.m_timeOut & 0xffff),
                                          m_deviceKey);
    freeOnCompletion(req);
    int result = 0;
    if (tag == m_tagInfo.StartSpecialPack)
        m_proxy->SendStartRequestSpecialPacke(req, &result);
    else
        m_proxy->SendEndRequestSpecialPacke(req, &result);
    return result != 0;
}

void IupdatCommand::sendExitRequest()
{
    sendSpecialEnd(m_proxy, m_deviceKey, 0, 1000);
}

bool IupdatCommand::delayAlive(int ms)
{
    // The events run meanwhile may end the step's owner and the step with it.
    QPointer<IupdatCommand> alive(this);
    delayTimeout(ms);
    return alive;
}

void IupdatCommand::endStep(bool bret, en_load_Error_type type)
{
    if (m_ended)
        return;
    m_ended = true;
    emit signal_updateEnd(bret, type);
}

void IupdatCommand::startTimer(int ms, const char *slot)
{
    QTimer::singleShot(waitOf(ms), this, slot);
}

bool IupdatCommand::handleReply(const QString &, bool)
{
    return false;
}

void IupdatCommand::slot_cmdNotifyEvent(void *, PackageBase *e)
{
    if (!e)
        return;
    m_pending.remove(e);
    const QString tag = e->getTag();
    const bool success = e->isPackageSuccess();
    disconnect(e, nullptr, this, nullptr);
    HXProtocolParser::DeletcPackage(e);
    if (m_bExit) {
        sendExitRequest();
        return;
    }
    if (m_ended || handleReply(tag, success))
        return;
    const int wait = m_cmdConfig.config.m_waitTime;
    if (success) {
        if (tag == m_tagInfo.SendFileData)
            UpdateStep(m_cmdConfig);
        else if (tag == m_tagInfo.SendFileDataEnd)
            endStep(true, en_StepDone);
        else
            startTimer(wait, SLOT(slot_timeout_doThing()));
        return;
    }
    if (tag == m_tagInfo.SenderForeReset || tag == m_tagInfo.SenderNoForeReset || tag == m_tagInfo.SenderMCURestart
        || tag == m_tagInfo.SenderRestart) {
        startTimer(wait, SLOT(slot_doNext()));
    } else if (tag == m_tagInfo.SenderMCUHandshake) {
        if (m_retryCount > m_cmdConfig.config.m_executeTimes) {
            startTimer(wait, SLOT(slot_timeout_doThing()));
        } else {
            ++m_retryCount;
            UpdateStep(m_cmdConfig);
        }
    } else if (tag == m_tagInfo.SendFileLengthTemp) {
        // ignored
    } else {
        sendSpecialEnd(m_proxy, m_deviceKey, m_cmdConfig.config.m_specialPackID, m_cmdConfig.config.m_timeOut);
        qDebug().noquote() << "IupdatCommand::slot_cmdNotifyEvent str_Tag =========== " << tag;
        endStep(false, en_StepFail);
    }
}

void IupdatCommand::slot_timeout_doThing()
{
    if (m_bExit)
        sendExitRequest();
    else
        endStep(true, en_StepDone);
}

void IupdatCommand::slot_doNext()
{
    if (m_bExit)
        sendExitRequest();
    else
        endStep(true, en_StepSkipped);
}

void IupdatCommand::connectReconnect()
{
    if (!m_proxy)
        return;
    disconnect(m_proxy, &IZelServerBaseProxy::CompleteConnectAllController, this,
               &IupdatCommand::on_completeConnectAllController);
    connect(m_proxy, &IZelServerBaseProxy::CompleteConnectAllController, this,
            &IupdatCommand::on_completeConnectAllController);
}

void IupdatCommand::startReconnectCycle()
{
    connectReconnect();
    if (m_proxy)
        m_proxy->ConnectController();
}

bool IupdatCommand::ReConnect()
{
    ++m_retryCount;
    startReconnectCycle();
    return true;
}

void IupdatCommand::slot_timeout_recconnect()
{
    if (m_bExit) {
        sendExitRequest();
        return;
    }
    ++m_retryCount;
    startReconnectCycle();
}

void IupdatCommand::on_completeConnectAllController(void *, EventArgs)
{
    if (!m_proxy || m_ended)
        return;
    const auto table = m_proxy->equipmentTable();
    const int wait = m_cmdConfig.config.m_waitTime;
    if (table.isEmpty()) {
        if (m_retryCount < m_cmdConfig.config.m_executeTimes) {
            startTimer(wait, SLOT(slot_timeout_recconnect()));
        } else {
            disconnect(m_proxy, nullptr, this, nullptr);
            qDebug() << "重启时间超时，软件认为升级失败，时间超过硬件升级包配置时间 SoftWareHandshake 节点";
            endStep(false, en_StepDone);
        }
        return;
    }
    disconnect(m_proxy, &IZelServerBaseProxy::CompleteConnectAllController, this,
               &IupdatCommand::on_completeConnectAllController);
    if (m_bExit) {
        sendExitRequest();
        return;
    }
    if (table.contains(m_deviceKey)) {
        endStep(true, en_StepDone);
    } else if (m_retryCount < m_cmdConfig.config.m_executeTimes) {
        startTimer(wait, SLOT(slot_timeout_recconnect()));
    } else {
        m_cmdConfig.config.m_timeOut = 1000;
        sendSpecialEnd(m_proxy, m_deviceKey, m_cmdConfig.config.m_specialPackID, 1000);
        qDebug() << "重启时间超时，软件认为升级失败，时间超过硬件升级包配置时间 SoftWareHandshake 节点1";
        endStep(false, en_StepDone);
    }
}

void IupdatCommand::setPartialCascadeUpdatePara(IZelServerBaseProxy *proxy, const QString &deviceKey,
                                                const QByteArray &data)
{
    qDebug() << "devicekey:" << deviceKey << "data:" << data.toHex();
    PackageRequestWriteData *req = HXProtocolParser::Set_VideoControlData2RegisterAddr(
        deviceKey, 255, 0, 0, 40000, m_tagInfo.setPartialCascadeUpdatePara, false, data, PartialCascadeRegister);
    if (!req || !proxy) {
        // Nothing went out: the caller still hears of it once, after this call.
        HXProtocolParser::DeletcPackage(req);
        QMetaObject::invokeMethod(this, [this, deviceKey] {
            emit signal_WritePartialCascadeParaCompleted(deviceKey, en_DispersedSet, false);
        }, Qt::QueuedConnection);
        return;
    }
    connect(req, &PackageBase::CompleteRequestEvent, this, &IupdatCommand::slot_CompletedDispersedWrite);
    track(req);
    proxy->SendRequestWriteData(req);
}

void IupdatCommand::clearPartialCascadeUpdatePara(IZelServerBaseProxy *proxy, const QString &deviceKey)
{
    PackageRequestWriteData *req =
        HXProtocolParser::Set_VideoControlData2RegisterAddr(deviceKey, 255, 0, 0, 40000,
                                                            m_tagInfo.clearPartialCascadeUpdatePara, false,
                                                            QByteArray(1, '\0'), PartialCascadeRegister);
    if (!req || !proxy) {
        HXProtocolParser::DeletcPackage(req);
        QMetaObject::invokeMethod(this, [this, deviceKey] {
            emit signal_WritePartialCascadeParaCompleted(deviceKey, en_DispersedClear, false);
        }, Qt::QueuedConnection);
        return;
    }
    connect(req, &PackageBase::CompleteRequestEvent, this, &IupdatCommand::slot_CompletedDispersedWrite);
    track(req);
    proxy->SendRequestWriteData(req);
}

void IupdatCommand::slot_CompletedDispersedWrite(void *, PackageBase *e)
{
    if (!e)
        return;
    m_pending.remove(e);
    qDebug() << "slot_CompletedDispersedWrite ret:" << int(e->getCommResult());
    const bool success = e->isPackageSuccess();
    const QString tag = e->getTag();
    if (success)
        qDebug() << "slot_CompletedWriteOperEvent recv ok rspPackage!,tag:" << tag;
    else
        qCritical() << "slot_CompletedWriteOperEvent  recv error rspPackage!,tag:" << tag;
    en_DispersedOperType type = en_DispersedSet;
    if (tag == m_tagInfo.clearPartialCascadeUpdatePara)
        type = en_DispersedClear;
    else if (tag != m_tagInfo.setPartialCascadeUpdatePara)
        qCritical() << "slot_CompletedWriteOperEvent  unknown type:" << tag;
    const QString key = e->getDeviceKey();
    disconnect(e, nullptr, this, nullptr);
    HXProtocolParser::DeletcPackage(e);
    emit signal_WritePartialCascadeParaCompleted(key, type, success);
}

// ---- the steps ----

void StartSpecialPack_Command::UpdateStep(COMMANDCONFIG &config)
{
    const bool result = RequestSpecialPackeCommand(m_tagInfo.StartSpecialPack, config);
    if (!result)
        qDebug() << "StartSpecialPack_Command::UpdateStep fail";
    if (delayAlive(config.config.m_waitTime))
        endStep(result, en_StartSpecialPackEnd);
}

void EndSpecialPack_Command::UpdateStep(COMMANDCONFIG &config)
{
    const bool result = RequestSpecialPackeCommand(m_tagInfo.EndSpecialPack, config);
    if (!result)
        qDebug() << "EndSpecialPack_Command::UpdateStep fail";
    if (delayAlive(config.config.m_waitTime))
        endStep(result, en_EndSpecialPackEnd);
}

#define BX_SENDER_STEP(Name, TagField)                                                                               \
    void Name::UpdateStep(COMMANDCONFIG &config)                                                                     \
    {                                                                                                                \
        m_cmdConfig = config;                                                                                        \
        m_sendData = payloadOf(config.config.m_data);                                                                \
        writeupdateSpecialPack(config, m_sendData, m_tagInfo.TagField);                                              \
    }
#define BX_TYPE_STEP(Name, TagField)                                                                                 \
    void Name::UpdateStep(COMMANDCONFIG &config)                                                                     \
    {                                                                                                                \
        m_cmdConfig = config;                                                                                        \
        m_sendData = payloadOf(config.config.m_data);                                                                \
        writeupdateFileType(m_tagInfo.TagField, config, m_sendData);                                                 \
    }

BX_SENDER_STEP(SenderRestart_Command, SenderRestart)
BX_SENDER_STEP(SenderForeReset_Command, SenderForeReset)
BX_SENDER_STEP(SenderMCURestart_Command, SenderMCURestart)
BX_SENDER_STEP(SenderMCUHandshake_Command, SenderMCUHandshake)
BX_TYPE_STEP(SendFileType_Command, SendFileType)
BX_TYPE_STEP(SendOverallVersionAndRemark_Command, OverallVersionAndRemark)
BX_TYPE_STEP(ScannerFPGASave_Command, ScannerFPGASave)
BX_TYPE_STEP(ScannerFPGARestart_Command, ScannerFPGARestart)
BX_TYPE_STEP(ScannerMCUSave_Command, ScannerMCUSave)
BX_TYPE_STEP(ScannerMCURestart_Command, ScannerMCURestart)
BX_TYPE_STEP(ScannerFontSave_Command, ScannerFontSave)
BX_TYPE_STEP(IsCommonCmd_Command, IsCommonCmd)

void SenderNoForeReset_Command::UpdateStep(COMMANDCONFIG &config)
{
    if (config.m_selectFileIndex + 1 < config.fileCount) {
        startTimer(0, SLOT(slot_timeout_doThing()));
        return;
    }
    m_cmdConfig = config;
    m_sendData = payloadOf(config.config.m_data);
    qDebug() << "SenderNoForeReset_Command::????????????????????";
    writeupdateSpecialPack(config, m_sendData, m_tagInfo.SenderNoForeReset);
}

void SoftWareHandshake_Command::UpdateStep(COMMANDCONFIG &config)
{
    qDebug() << "SoftWareHandshake_Command::UpdateStep start";
    m_cmdConfig = config;
    m_retryCount = 0;
    if (config.config.m_waitTime < 20000)
        config.config.m_waitTime = 20000;
    if (!delayAlive(config.config.m_waitTime))
        return;
    qDebug() << "SoftWareHandshake_Command::UpdateStep end";
    startReconnectCycle();
}

void NoForceSoftWareHandshake_Command::UpdateStep(COMMANDCONFIG &config)
{
    if (config.m_selectFileIndex + 1 < config.fileCount) {
        endStep(true, en_HandshakeSkipped);
        return;
    }
    m_cmdConfig = config;
    m_retryCount = 0;
    if (delayAlive(config.config.m_waitTime))
        startReconnectCycle();
}

void SendFileData_Command::UpdateStep(COMMANDCONFIG &config)
{
    if (&config != &m_cmdConfig)
        m_cmdConfig = config;
    if (!m_isFileLoaded) {
        qDebug() << "process.currentFileIndex:    " << m_cmdConfig.m_selectFileIndex;
        m_fileData.clear();
        QFile file(m_filePath);
        if (!file.open(QIODevice::ReadOnly) || file.size() == 0) {
            qDebug().noquote() << "SendFileData_Command::UpdateStep open file fail m_filePath ==== " << m_filePath;
            endStep(false, en_FileOpenFail);
            return;
        }
        m_sentLength = 0;
        m_fileData = file.readAll();
        m_fileLength = m_fileData.size();
        m_isFileLoaded = true;
    }
    const qint64 packSize = m_packMaxSize > 0 ? m_packMaxSize : 512;
    const unsigned address =
        unsigned(m_cmdConfig.config.m_address) + (m_isFileAddrNoIncrease ? 0u : unsigned(m_sentLength));
    qint64 chunk = packSize;
    QString tag = m_tagInfo.SendFileData;
    if (m_sentLength + packSize >= m_fileLength) {
        chunk = m_fileLength - m_sentLength;
        tag = m_tagInfo.SendFileDataEnd;
    }
    m_sendData = m_fileData.mid(int(m_sentLength), int(chunk));
    m_sentLength += chunk;
    // Each chunk names its own address; like every step write, the package does not count it on.
    writeupdateSpecialPackToData(tag, m_cmdConfig.config.m_timeOut, m_cmdConfig.config.m_specialPackID, address,
                                 m_sendData);
    ST_DATAPROCESS process;
    process.fileCount = m_cmdConfig.fileCount;
    process.currentFileIndex = m_cmdConfig.m_selectFileIndex;
    process.percent = double(m_sentLength * 100 / m_fileLength);
    process.programType = m_cmdConfig.programType;
    process.reserved = 0;
    process.isBroadcast = m_isBroadcast;
    process.deviceIndex = m_deviceIndex;
    emit signal_updatePercent(process);
}

void SendFileCount_Command::UpdateStep(COMMANDCONFIG &config)
{
    m_sendData.clear();
    m_sendData.append(char(config.fileCount & 0xff));
    m_sendData.append('\0');
    m_sendData.append(char((config.m_selectFileIndex + 1) & 0xff));
    m_sendData.append('\0');
    writeupdateFileType(m_tagInfo.SendFileCount, config, m_sendData);
}

void SendFileLength_Command::UpdateStep(COMMANDCONFIG &config)
{
    m_cmdConfig = config;
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "SendFileLength_Command::UpdateStep open fail  m_filePath ==== " << m_filePath;
        endStep(false, en_FileOpenFail);
        return;
    }
    const quint32 length = quint32(file.size());
    file.close();
    const unsigned a = unsigned(config.config.m_address);
    const int to = config.config.m_timeOut;
    const int id = config.config.m_specialPackID;
    m_replies = 0;
    m_lengthFailed = false;
    writeupdateSpecialPackToData(m_tagInfo.SendFileLengthTemp, to, id, a + 4, le32(0));
    qDebug() << "UpdateStep::<<updataAllFileLength:  " << config.updataAllFileLength
             << "  currentSendFileLength:  " << config.currentSendFileLength;
    writeupdateSpecialPackToData(m_tagInfo.SendFileLengthTemp, to, id, a, le32(quint32(config.updataAllFileLength)));
    writeupdateSpecialPackToData(m_tagInfo.SendFileLength, to, id, a + 4,
                                 le32(quint32(config.currentSendFileLength)));
    writeupdateSpecialPackToData(m_tagInfo.SendFileLengthTemp, to, id, a + 12, le32(length));
}

// The step ends once all four writes are answered, and fails on its own tag.
bool SendFileLength_Command::handleReply(const QString &tag, bool success)
{
    ++m_replies;
    if (tag == m_tagInfo.SendFileLength && !success)
        m_lengthFailed = true;
    if (m_replies < 4)
        return true;
    if (m_lengthFailed) {
        sendSpecialEnd(m_proxy, m_deviceKey, m_cmdConfig.config.m_specialPackID, m_cmdConfig.config.m_timeOut);
        qDebug().noquote() << "IupdatCommand::slot_cmdNotifyEvent str_Tag =========== " << m_tagInfo.SendFileLength;
        endStep(false, en_StepFail);
    } else {
        startTimer(m_cmdConfig.config.m_waitTime, SLOT(slot_timeout_doThing()));
    }
    return true;
}

IupdatCommand *createStepCommand(const QString &name, bool isCommonCmd)
{
    if (isCommonCmd)
        return new IsCommonCmd_Command;
    if (name == QLatin1String("StartSpecialPack"))
        return new StartSpecialPack_Command;
    if (name == QLatin1String("SenderForeReset"))
        return new SenderForeReset_Command;
    if (name == QLatin1String("SenderMCUHandshake"))
        return new SenderMCUHandshake_Command;
    if (name == QLatin1String("SendFileData"))
        return new SendFileData_Command;
    if (name == QLatin1String("EndSpecialPack"))
        return new EndSpecialPack_Command;
    if (name == QLatin1String("SenderRestart"))
        return new SenderRestart_Command;
    if (name == QLatin1String("SoftWareHandshake"))
        return new SoftWareHandshake_Command;
    if (name == QLatin1String("SendFileLength"))
        return new SendFileLength_Command;
    if (name == QLatin1String("SendFileCount"))
        return new SendFileCount_Command;
    if (name == QLatin1String("SenderNoForeReset"))
        return new SenderNoForeReset_Command;
    if (name == QLatin1String("SenderMCURestart"))
        return new SenderMCURestart_Command;
    if (name == QLatin1String("NoForceSoftWareHandshake"))
        return new NoForceSoftWareHandshake_Command;
    if (name == QLatin1String("SendSenderFileType"))
        return new SendFileType_Command;
    if (name == QLatin1String("OverallVersionAndRemark"))
        return new SendOverallVersionAndRemark_Command;
    if (name == QLatin1String("ScannerFPGASave"))
        return new ScannerFPGASave_Command;
    if (name == QLatin1String("ScannerFPGARestart"))
        return new ScannerFPGARestart_Command;
    if (name == QLatin1String("ScannerMCUSave"))
        return new ScannerMCUSave_Command;
    if (name == QLatin1String("ScannerMCURestart"))
        return new ScannerMCURestart_Command;
    if (name == QLatin1String("ScannerFontSave"))
        return new ScannerFontSave_Command;
    return nullptr;
}

} // namespace NLoad
} // namespace Bx
