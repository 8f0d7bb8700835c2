#include "loadconfig.h"

#include <QHash>

namespace Bx {
namespace NLoad {

CommandConfig::CommandConfig(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("CommandConfig"));
}

CommandConfig::CommandConfig(const CommandConfig &other) : QObject(nullptr)
{
    setObjectName(QStringLiteral("CommandConfig"));
    *this = other;
}

CommandConfig &CommandConfig::operator=(const CommandConfig &other)
{
    m_cmdName = other.m_cmdName;
    m_data = other.m_data;
    m_isCommonCmd = other.m_isCommonCmd;
    m_address = other.m_address;
    m_waitTime = other.m_waitTime;
    m_timeOut = other.m_timeOut;
    m_executeTimes = other.m_executeTimes;
    m_cmdFromNoneType = other.m_cmdFromNoneType;
    m_specialPackID = other.m_specialPackID;
    return *this;
}

CommandList &CommandList::operator=(const CommandList &other)
{
    if (this != &other)
        assign(other.m_commands);
    return *this;
}

void CommandList::clear()
{
    qDeleteAll(m_commands);
    m_commands.clear();
}

void CommandList::assign(const QList<CommandConfig *> &source)
{
    QList<CommandConfig *> copies;
    for (const CommandConfig *c : source)
        copies.append(new CommandConfig(*c));
    clear();
    m_commands = copies;
}

BeforeStartCmd::BeforeStartCmd(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("BeforeStartCmd"));
}

EndSendCmd::EndSendCmd(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("EndSendCmd"));
}

FileInfo::FileInfo(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("FileInfo"));
}

FileInfo::FileInfo(const FileInfo &other) : QObject(nullptr), CommandList()
{
    setObjectName(QStringLiteral("FileInfo"));
    *this = other;
}

FileInfo &FileInfo::operator=(const FileInfo &other)
{
    if (this == &other)
        return *this;
    m_isSupportBroadcast = other.m_isSupportBroadcast;
    m_isMCUFile = other.m_isMCUFile;
    m_isFileAddrNoIncrease = other.m_isFileAddrNoIncrease;
    m_version = other.m_version;
    m_remark = other.m_remark;
    m_fileName = other.m_fileName;
    m_fileLabel = other.m_fileLabel;
    m_address = other.m_address;
    m_extendNum = other.m_extendNum;
    CommandList::operator=(other);
    return *this;
}

DataPackage::DataPackage(QObject *parent)
    : QObject(parent), m_beforeStart(new BeforeStartCmd), m_endSend(new EndSendCmd)
{
    setObjectName(QStringLiteral("DataPackage"));
}

DataPackage::DataPackage(const DataPackage &other) : DataPackage(nullptr)
{
    *this = other;
}

DataPackage::~DataPackage()
{
    clearFiles();
    delete m_beforeStart;
    delete m_endSend;
}

void DataPackage::clearFiles()
{
    qDeleteAll(m_files);
    m_files.clear();
}

DataPackage &DataPackage::operator=(const DataPackage &other)
{
    if (this == &other)
        return *this;
    m_deviceTypes = other.m_deviceTypes;
    m_version = other.m_version;
    m_moduleID = other.m_moduleID;
    m_isSupportFromScratch = other.m_isSupportFromScratch;
    m_stepType = other.m_stepType;
    *m_beforeStart = *other.m_beforeStart;
    *m_endSend = *other.m_endSend;
    QList<FileInfo *> copies;
    for (const FileInfo *f : other.m_files)
        copies.append(new FileInfo(*f));
    clearFiles();
    m_files = copies;
    return *this;
}

QObject *createDataPackage() { return new DataPackage; }
QObject *createEndSendCmd() { return new EndSendCmd; }
QObject *createBeforeStartCmd() { return new BeforeStartCmd; }
QObject *createCommandConfig() { return new CommandConfig; }
QObject *createFileInfo() { return new FileInfo; }

} // namespace NLoad

TZDEFINE::enum_ProgramType getUpdataType(const QString &label)
{
    using namespace TZDEFINE;
    static const QHash<QString, enum_ProgramType> labels = {
        {QStringLiteral("MCU"), en_MCU},           {QStringLiteral("FPGA_A"), en_FPGA_A},
        {QStringLiteral("3917"), en_FPGA_3917},    {QStringLiteral("FPGA_B"), en_FPGA_B},
        {QStringLiteral("FPGA_C"), en_FPGA_C},     {QStringLiteral("FPGA"), en_FPGA},
        {QStringLiteral("ImageLib"), en_ImageLib}, {QStringLiteral("9H"), en_FPGA_9H},
        {QStringLiteral("Font"), en_Font},         {QStringLiteral("MSTAR"), en_MSTAR},
        {QStringLiteral("FPGA_A_E"), en_FPGA_A_E}, {QStringLiteral("FPGA_A_B"), en_FPGA_A_B},
        {QStringLiteral("MCU_Core"), en_MCU_Core}, {QStringLiteral("Web"), en_Web},
        {QStringLiteral("MCU_G"), en_MCU_G},       {QStringLiteral("FPGA_A_G"), en_FPGA_A_G},
        {QStringLiteral("FPGA_B_G"), en_FPGA_B_G}, {QStringLiteral("FPGA_C_G"), en_FPGA_C_G},
    };
    return labels.value(label, en_None);
}

TZDEFINE::enum_DeviceType getUpdataDeviceType(const QString &text)
{
    return text == QLatin1String("Scanner") ? TZDEFINE::en_Scanner : TZDEFINE::en_FirstScaleDevice;
}

} // namespace Bx
