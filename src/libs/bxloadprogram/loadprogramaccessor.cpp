#include "loadprogramaccessor.h"

#include "serializetoxml.h"

#include <QDebug>
#include <QDir>

namespace Bx {
namespace Load {

namespace {

// Depth-first, document order.
void collectNamed(const QObject *node, const QString &name, QList<const QObject *> &out)
{
    for (const QObject *child : node->children()) {
        if (child->objectName() == name)
            out.append(child);
        collectNamed(child, name, out);
    }
}

// Direct children first, then deeper levels.
template <typename T>
const T *firstBreadthFirst(const QObject *root, const QString &name)
{
    QList<const QObject *> level{root};
    while (!level.isEmpty()) {
        QList<const QObject *> next;
        for (const QObject *node : level) {
            for (const QObject *child : node->children()) {
                if (child->objectName() == name)
                    if (const T *t = qobject_cast<const T *>(child))
                        return t;
                next.append(child);
            }
        }
        level = next;
    }
    return nullptr;
}

void copyCommands(const QObject *under, NLoad::CommandList &target)
{
    target.clear();
    if (!under)
        return;
    QList<const QObject *> found;
    collectNamed(under, QStringLiteral("CommandConfig"), found);
    for (const QObject *o : found)
        if (const auto *c = qobject_cast<const NLoad::CommandConfig *>(o))
            target.append(*c);
}

} // namespace


bool LoadProgramAccessor::readXmlFile(const QString &filePath, NLoad::DataPackage &package)
{
    Serializer::ObjectFactory factory;
    factory.registerCreator(QStringLiteral("DataPackage"), NLoad::createDataPackage);
    factory.registerCreator(QStringLiteral("EndSendCmd"), NLoad::createEndSendCmd);
    factory.registerCreator(QStringLiteral("BeforeStartCmd"), NLoad::createBeforeStartCmd);
    factory.registerCreator(QStringLiteral("CommandConfig"), NLoad::createCommandConfig);
    factory.registerCreator(QStringLiteral("FileInfo"), NLoad::createFileInfo);

    NLoad::DataPackage root;
    SerializeToXML serializer;
    const bool ok = serializer.loadXml(&root, filePath, factory);
    if (!ok)
        qWarning() << "LoadProgramAccessor: cannot read the command configuration" << filePath
                   << serializer.errorString();

    // The root's own lists are empty; the serializer's objects are its children.
    NLoad::DataPackage result;
    result.m_deviceTypes = root.m_deviceTypes;
    result.m_version = root.m_version;
    result.m_moduleID = root.m_moduleID;
    result.m_isSupportFromScratch = root.m_isSupportFromScratch;
    result.m_stepType = root.m_stepType;
    copyCommands(firstBreadthFirst<NLoad::EndSendCmd>(&root, QStringLiteral("EndSendCmd")), *result.m_endSend);
    copyCommands(firstBreadthFirst<NLoad::BeforeStartCmd>(&root, QStringLiteral("BeforeStartCmd")),
                 *result.m_beforeStart);
    QList<const QObject *> files;
    collectNamed(&root, QStringLiteral("FileInfo"), files);
    for (const QObject *o : files) {
        const auto *f = qobject_cast<const NLoad::FileInfo *>(o);
        if (!f)
            continue;
        NLoad::FileInfo copy;
        copy.m_isSupportBroadcast = f->m_isSupportBroadcast;
        copy.m_isMCUFile = f->m_isMCUFile;
        copy.m_isFileAddrNoIncrease = f->m_isFileAddrNoIncrease;
        copy.m_version = f->m_version;
        copy.m_remark = f->m_remark;
        copy.m_fileName = f->m_fileName;
        copy.m_fileLabel = f->m_fileLabel;
        copy.m_address = f->m_address;
        copy.m_extendNum = f->m_extendNum;
        copyCommands(f, copy);
        result.appendFile(copy);
    }
    package = result;
    return ok;
}

void LoadProgramAccessor::getXmlInfo(const QString &filePath, NLoad::DataPackage &package)
{
    readXmlFile(filePath, package);
}

int LoadProgramAccessor::moduleIdOf(const NLoad::DataPackage &package)
{
    bool ok = false;
    const int id = package.m_moduleID.trimmed().toInt(&ok, 16);
    return ok ? id : 0;
}

bool LoadProgramAccessor::isListed(const NLoad::DataPackage &package, const NLoad::FileInfo &file, int board)
{
    if (package.m_stepType != 1 || board == -1)
        return true;
    const int e = file.m_extendNum;
    if (board == 0 || board == 3 || board == 255)
        return e == 0 || e == 3 || e == board;
    return e == 0 || e == board;
}

bool LoadProgramAccessor::readXmlFileInfo(const QString &filePath, int &modelId, QString &version)
{
    NLoad::DataPackage package;
    if (!readXmlFile(filePath, package))
        return false;
    modelId = moduleIdOf(package);
    version = package.m_version;
    return true;
}

bool LoadProgramAccessor::readXmlFileInfo(const QString &filePath, int &modelId, QString &version,
                                          QStringList &labels)
{
    NLoad::DataPackage package;
    if (!readXmlFile(filePath, package))
        return false;
    modelId = moduleIdOf(package);
    version = package.m_version;
    for (const NLoad::FileInfo *f : package.m_files) {
        if (isListed(package, *f, m_iDeviceUpdateVersion))
            labels.append(f->m_fileLabel);
        else
            qDebug().noquote() << "LoadProgramAccessor::readXmlFileInfo xmlcfg.istepType == " << package.m_stepType
                               << "   m_iDeviceUpdateVersion == " << m_iDeviceUpdateVersion
                               << "   (*it)->strFileLabel == " << f->m_fileLabel;
    }
    return true;
}

QString LoadProgramAccessor::configFileName(const QString &folder, const QString &suffix)
{
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : entries)
        if (name.endsWith(suffix))
            return name;
    return QString();
}

bool LoadProgramAccessor::getFileInfo(const QString &folder, int &modelId, QString &version)
{
    const QString name = configFileName(folder, QStringLiteral(".xml"));
    return !name.isEmpty() && readXmlFileInfo(folder + QLatin1Char('/') + name, modelId, version);
}

bool LoadProgramAccessor::getFileInfo(const QString &folder, int &modelId, QString &version, QStringList &labels)
{
    const QString name = configFileName(folder, QStringLiteral(".xml"));
    return !name.isEmpty() && readXmlFileInfo(folder + QLatin1Char('/') + name, modelId, version, labels);
}

} // namespace Load
} // namespace Bx

// ---- the load engine ----

#include "izelserverbaseproxy.h"
#include "updatcommand.h"
#include "cryptrc2.h"

#include <QFile>
#include <algorithm>

namespace Bx {
namespace Load {

using namespace TZDEFINE;
using NLoad::CommandConfig;
using NLoad::FileInfo;

LoadProgramAccessor::LoadProgramAccessor(IZelServerBaseProxy *proxy, QObject *parent)
    : QObject(parent), m_proxy(proxy)
{
}

LoadProgramAccessor::~LoadProgramAccessor()
{
    // A running step is told to exit and given a second for its replies, which end its
    // mode; no step of this engine starts again.
    if (m_pCommand) {
        m_isUpdating = false;
        ++m_stepSerial;
        disconnect(m_pCommand, nullptr, this, nullptr);
        m_pCommand->setBExit(true);
        m_pCommand->delayTimeout(1000);
        delete m_pCommand;
    }
    delete m_pCascadeCommand;
}

void LoadProgramAccessor::setUpdataDevList(const QList<load_DeviceBase> &devices)
{
    if (!m_isUpdating)
        m_devList = devices;
}

bool LoadProgramAccessor::checkModelId() const
{
    // Packages give the model id in either base: a device matching either reading passes.
    const QString text = m_dataPackage.m_moduleID.trimmed();
    bool ok = false;
    int hex = text.toInt(&ok, 16);
    if (!ok)
        hex = 0;
    int decimal = text.toInt(&ok, 10);
    if (!ok)
        decimal = 0;
    for (const load_DeviceBase &d : m_devList)
        if (d.devModelID != hex && d.devModelID != decimal)
            return false;
    return true;
}

bool LoadProgramAccessor::checkScannerModelId(const load_DeviceBase &device) const
{
    return m_dataPackage.m_moduleID.toInt() == device.devModelID;
}

qint64 LoadProgramAccessor::getFileTotalLength(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.size() : 0;
}

bool LoadProgramAccessor::rcFile(const QString &fileName, QString *workPath)
{
    // Only a path this function handed back is removed: it named a copy inside the folder.
    if (workPath && !workPath->isEmpty())
        QFile::remove(*workPath);
    // Names from the package stay inside its folder; a refused name gets no path at all.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
        || fileName == QLatin1String("..") || fileName == QLatin1String(".")) {
        qWarning() << "LoadProgramAccessor: a program file name leaves the package folder:" << fileName;
        if (workPath)
            workPath->clear();
        return false;
    }
    const QString source = m_strPath + QLatin1Char('/') + fileName;
    const QString target = source + QStringLiteral("_dn");
    CryptRc2 crypt;
    const bool ok = crypt.ReadFileToEncryptOrDecrypt(source, target, CRYPT_STYLE_CBC, CRYPT_TYPE_DECRYPT);
    if (workPath)
        *workPath = target;
    return ok;
}

bool LoadProgramAccessor::prepare(const QString &folder, int &code)
{
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot,
                                                        QDir::Name | QDir::IgnoreCase);
    if (entries.isEmpty()) {
        code = 1;
        return false;
    }
    const QString name = configFileName(folder, QStringLiteral("Config.xml"));
    if (name.isEmpty() || !readXmlFile(folder + QLatin1Char('/') + name, m_dataPackage)) {
        code = 2;
        return false;
    }
    QSet<QString> links;
    for (const load_DeviceBase &d : qAsConst(m_devList))
        links.insert(d.commPortName);
    if (m_devList.isEmpty() || links.size() > 1 || !checkModelId()) {
        if (links.size() > 1)
            qWarning() << "LoadProgramAccessor::update devices on more than one link are refused";
        code = 3;
        return false;
    }
    m_deviceType = getUpdataDeviceType(m_dataPackage.m_deviceTypes);
    return true;
}

int LoadProgramAccessor::update(const QString &folder)
{
    if (m_isUpdating)
        exit(false);
    int code = 0;
    if (!prepare(folder, code))
        return code;
    changeReStar();
    sotDevList();
    m_strPath = folder;
    getFileTotal();
    prepareRun();
    return 4;
}

bool LoadProgramAccessor::update(const QString &folder, QList<enum_ProgramType> &types)
{
    if (m_isUpdating)
        exit(false);
    int code = 0;
    if (!prepare(folder, code))
        return false;
    const int b = m_iDeviceUpdateVersion;
    QList<FileInfo *> kept;
    for (FileInfo *f : qAsConst(m_dataPackage.m_files)) {
        bool keep = types.contains(getUpdataType(f->m_fileLabel));
        if (keep && m_dataPackage.m_stepType == 1 && b != -1) {
            const int e = f->m_extendNum;
            qDebug() << "LoadProgramAccessor::update var->iExtendNum = " << e;
            qDebug() << "LoadProgramAccessor::update m_iDeviceUpdateVersion = " << b;
            keep = e == 0 || (e == b && b != 255);
        }
        if (keep)
            kept.append(f);
        else
            delete f;
    }
    m_dataPackage.m_files = kept;
    if (types.size() == 1 && (types.first() == en_MCU || types.first() == en_MCU_G)) {
        NLoad::EndSendCmd filtered;
        for (const CommandConfig *c : m_dataPackage.m_endSend->commands())
            if (c->m_cmdName != QLatin1String("SenderForeReset"))
                filtered.append(*c);
        *m_dataPackage.m_endSend = filtered;
    }
    m_strPath = folder;
    getFileTotal();
    prepareRun();
    return true;
}

void LoadProgramAccessor::changeReStar()
{
    if (m_deviceType != en_FirstScaleDevice)
        return;
    for (FileInfo *f : qAsConst(m_dataPackage.m_files)) {
        if (f->m_isMCUFile)
            continue;
        QList<CommandConfig> cmds;
        for (const CommandConfig *c : f->commands())
            cmds.append(*c);
        for (int i = 0; i < cmds.size(); ++i) {
            if (cmds[i].m_cmdName == QLatin1String("EndSpecialPack")) {
                CommandConfig moved(cmds[i]);
                cmds.removeAt(i);
                cmds.append(moved);
                break;
            }
        }
        f->clear();
        for (const CommandConfig &c : cmds)
            f->append(c);
    }
}

void LoadProgramAccessor::sotDevList()
{
    std::stable_sort(m_devList.begin(), m_devList.end(),
                     [](const load_DeviceBase &a, const load_DeviceBase &b) { return a.senderIndex > b.senderIndex; });
}

void LoadProgramAccessor::getFileTotal()
{
    // The copies stay: the step machine remakes and removes each in turn.
    m_allFileLength = 0;
    for (const FileInfo *f : qAsConst(m_dataPackage.m_files)) {
        for (const CommandConfig *c : f->commands()) {
            if (c->m_cmdName != QLatin1String("SendFileData"))
                continue;
            QString work;
            if (rcFile(f->m_fileName, &work))
                m_allFileLength += getFileTotalLength(work);
        }
    }
}

load_DeviceBase LoadProgramAccessor::broadcastOf(const load_DeviceBase &d) const
{
    load_DeviceBase b = d;
    b.senderIndex = 255;
    b.portIndex = 255;
    b.scanerIndex = -1;
    return b;
}

void LoadProgramAccessor::chenkSendDev()
{
    if (m_deviceType == en_Scanner && !m_devList.isEmpty())
        m_curDev = broadcastOf(m_devList.first());
}

void LoadProgramAccessor::getBroadcastDev()
{
    m_broadcastDevList.clear();
    QSet<QString> seen;
    for (const load_DeviceBase &d : qAsConst(m_devList)) {
        if (seen.contains(d.commPortName))
            continue;
        seen.insert(d.commPortName);
        m_broadcastDevList.append(broadcastOf(d));
    }
}

void LoadProgramAccessor::setSendPackMax()
{
    m_sendPackMax = 512;
    if (m_deviceType == en_FirstScaleDevice && m_proxy) {
        const auto table = m_proxy->equipmentTable();
        const auto it = table.constFind(m_curDev.commPortName);
        if (it != table.constEnd())
            m_sendPackMax = std::max(512, it->getMaxHugePacketLen());
    }
}

void LoadProgramAccessor::releaseCommand()
{
    if (!m_pCommand)
        return;
    disconnect(m_pCommand, nullptr, this, nullptr);
    m_pCommand->deleteLater();
    m_pCommand = nullptr;
}

void LoadProgramAccessor::prepareRun()
{
    releaseCommand();
    getBroadcastDev();
    m_devIndex = m_fileIndex = m_beforeCmdIndex = m_endCmdIndex = m_stepIndex = 0;
    m_fileLengthMap.clear();
    m_workFilePath.clear();
    m_workFileIndex = -1;
    m_curDev = m_broadcastDevList.isEmpty() ? load_DeviceBase() : m_broadcastDevList.first();
    setSendPackMax();
    m_isUpdating = true;
    startUpdateStep(true, en_FileOpenFail);
}

int LoadProgramAccessor::specialPackIdOfRun() const
{
    for (const CommandConfig *c : m_dataPackage.m_beforeStart->commands())
        if (c->m_cmdName == QLatin1String("StartSpecialPack"))
            return c->m_specialPackID;
    return 0;
}

void LoadProgramAccessor::finish(bool result, int errType)
{
    if (!m_isUpdating)
        return; // one result per load
    m_isUpdating = false;
    if (result) {
        qDebug() << "LoadProgramAccessor::startUpdateStep signal_upDataResult true";
    } else {
        qDebug() << "LoadProgramAccessor::startUpdateStep update fail errType == " << errType;
    }
    emit signal_upDataResult(result);
}

LoadProgramAccessor::Answer LoadProgramAccessor::doNextFile()
{
    if (m_beforeCmdIndex < m_dataPackage.m_beforeStart->commands().size())
        return doBeforeCmd();
    if (m_fileIndex >= m_dataPackage.m_files.size()) {
        if (!m_workFilePath.isEmpty())
            QFile::remove(m_workFilePath);
        m_workFilePath.clear();
        return Answer::NoStep;
    }
    // Once per file: the steps of one file, device after device, share its copy.
    if (m_fileIndex == m_workFileIndex && !m_workFilePath.isEmpty())
        return doNextDev();
    m_curFile = *m_dataPackage.m_files.at(m_fileIndex);
    QString work = m_workFilePath;
    if (!rcFile(m_curFile.m_fileName, &work)) {
        // A program file that cannot be deciphered fails the load (rather than ending the
        // program files as if all were sent); the device leaves its special mode first.
        m_workFilePath.clear();
        qWarning() << "LoadProgramAccessor: cannot make the working copy of" << m_curFile.m_fileName;
        const load_DeviceBase target =
            m_broadcastDevList.isEmpty() ? m_curDev : m_broadcastDevList.first();
        NLoad::IupdatCommand::sendSpecialEnd(m_proxy, target.commPortName, specialPackIdOfRun(), 1000);
        return Answer::Failed;
    }
    m_workFilePath = work;
    m_workFileIndex = m_fileIndex;
    m_isBroadcast = m_deviceType == en_Scanner || m_curFile.m_isSupportBroadcast;
    return doNextDev();
}

LoadProgramAccessor::Answer LoadProgramAccessor::doBeforeCmd()
{
    const auto &cmds = m_dataPackage.m_beforeStart->commands();
    if (m_broadcastDevList.isEmpty()) {
        m_beforeCmdIndex = cmds.size();
        return doNextFile();
    }
    m_curDev = m_broadcastDevList.first();
    if (m_beforeCmdIndex < cmds.size()) {
        const CommandConfig cmd(*cmds.at(m_beforeCmdIndex));
        ++m_beforeCmdIndex;
        nextUpdateStep(cmd);
        return Answer::Started;
    }
    return doNextFile();
}

LoadProgramAccessor::Answer LoadProgramAccessor::doNextDev()
{
    const int d = m_devList.size();
    if (!m_isBroadcast && m_devIndex >= d) {
        ++m_fileIndex;
        m_devIndex = 0;
        m_stepIndex = 0;
        return doNextFile();
    }
    if (m_isBroadcast) {
        if (!m_devList.isEmpty())
            m_curDev = broadcastOf(m_devList.first());
        m_devIndex = d;
    } else {
        m_curDev = m_devList.at(m_devIndex);
    }
    setSendPackMax();
    return doNextStep();
}

LoadProgramAccessor::Answer LoadProgramAccessor::doNextStep()
{
    const auto &cmds = m_curFile.commands();
    if (m_stepIndex < cmds.size()) {
        const CommandConfig cmd(*cmds.at(m_stepIndex));
        ++m_stepIndex;
        nextUpdateStep(cmd);
        return Answer::Started;
    }
    m_stepIndex = 0;
    ++m_devIndex;
    if (!m_isBroadcast)
        return doNextDev();
    ++m_fileIndex;
    m_devIndex = 0;
    return doNextFile();
}

LoadProgramAccessor::Answer LoadProgramAccessor::doEndCmd()
{
    const auto &cmds = m_dataPackage.m_endSend->commands();
    if (m_broadcastDevList.isEmpty()) {
        m_endCmdIndex = cmds.size();
        return Answer::NoStep;
    }
    m_curDev = m_broadcastDevList.first();
    if (m_endCmdIndex < cmds.size()) {
        const CommandConfig cmd(*cmds.at(m_endCmdIndex));
        ++m_endCmdIndex;
        nextUpdateStep(cmd);
        return Answer::Started;
    }
    return Answer::NoStep;
}

void LoadProgramAccessor::startUpdateStep(bool bret, en_load_Error_type errType)
{
    if (!m_isUpdating)
        return;
    if (!bret) {
        finish(false, errType);
        return;
    }
    Answer a = doNextFile();
    if (a == Answer::Failed) {
        finish(false, en_FileOpenFail);
        return;
    }
    if (a == Answer::NoStep)
        a = doEndCmd();
    if (a == Answer::NoStep)
        finish(true, 0);
}

NLoad::IupdatCommand *LoadProgramAccessor::CreateCommand(QString cmdName, bool isCommonCmd)
{
    releaseCommand();
    NLoad::IupdatCommand *command = NLoad::createStepCommand(cmdName, isCommonCmd);
    if (!command)
        return nullptr;
    m_pCommand = command;
    const quint64 serial = ++m_stepSerial;
    // Queued: the next step starts after the ending step has returned, so a chain of
    // steps never nests and the old command is deleted once it is off the stack.
    connect(command, &NLoad::IupdatCommand::signal_updateEnd, this,
            [this, serial](bool b, en_load_Error_type t) {
                if (serial == m_stepSerial)
                    startUpdateStep(b, t);
            },
            Qt::QueuedConnection);
    connect(command, &NLoad::IupdatCommand::signal_updatePercent, this, &LoadProgramAccessor::signal_upDatePercent);
    return command;
}

void LoadProgramAccessor::nextUpdateStep(const CommandConfig &cmd)
{
    NLoad::COMMANDCONFIG step = m_cmdcfg;
    step.config = cmd;
    qint64 before = 0;
    for (auto it = m_fileLengthMap.constBegin(); it != m_fileLengthMap.constEnd(); ++it)
        if (it.key() < m_fileIndex)
            before += it.value();
    step.currentSendFileLength = int(before);
    if (cmd.m_cmdName == QLatin1String("SendFileData") && !m_fileLengthMap.contains(m_fileIndex))
        m_fileLengthMap.insert(m_fileIndex, getFileTotalLength(m_workFilePath));
    chenkSendDev();
    qDebug() << "cmdcfg.m_selectFileIndex: " << m_fileIndex;
    m_cmdcfg.m_selectFileIndex = step.m_selectFileIndex = m_fileIndex;
    m_cmdcfg.fileCount = step.fileCount = m_dataPackage.m_files.size();
    m_cmdcfg.updataAllFileLength = step.updataAllFileLength = int(m_allFileLength);

    NLoad::IupdatCommand *command = CreateCommand(cmd.m_cmdName, cmd.m_isCommonCmd);
    if (!command) {
        // Unknown steps are skipped, on the next pass of the event loop.
        QMetaObject::invokeMethod(this, [this] { startUpdateStep(true, en_FileOpenFail); }, Qt::QueuedConnection);
        return;
    }
    command->SetPara(m_proxy, m_curDev, m_deviceType, m_curFile.m_isFileAddrNoIncrease, m_workFilePath, m_devIndex,
                     m_isBroadcast);
    command->setPackMacSize(m_sendPackMax);
    command->UpdateStep(step);
}

void LoadProgramAccessor::exit(bool bexit)
{
    const bool wasRunning = m_isUpdating;
    m_isUpdating = false;
    ++m_stepSerial; // a late end of the running step starts nothing
    if (m_pCommand)
        m_pCommand->setBExit(bexit);
    if (bexit) {
        qDebug() << "LoadProgramAccessor::exit(bool bet) false";
        if (wasRunning)
            emit signal_upDataResult(false);
    }
}

void LoadProgramAccessor::setPartialCascadeUpdatePara(const QString &deviceKey, const QByteArray &data)
{
    if (!m_pCascadeCommand) {
        m_pCascadeCommand = new NLoad::IsCommonCmd_Command;
        connect(m_pCascadeCommand, &NLoad::IupdatCommand::signal_WritePartialCascadeParaCompleted, this,
                &LoadProgramAccessor::signal_WritePartialCascadeParaCompleted);
    }
    m_pCascadeCommand->setPartialCascadeUpdatePara(m_proxy, deviceKey, data);
}

void LoadProgramAccessor::clearPartialCascadeUpdatePara(const QString &deviceKey)
{
    if (!m_pCascadeCommand) {
        m_pCascadeCommand = new NLoad::IsCommonCmd_Command;
        connect(m_pCascadeCommand, &NLoad::IupdatCommand::signal_WritePartialCascadeParaCompleted, this,
                &LoadProgramAccessor::signal_WritePartialCascadeParaCompleted);
    }
    m_pCascadeCommand->clearPartialCascadeUpdatePara(m_proxy, deviceKey);
}

} // namespace Load
} // namespace Bx
