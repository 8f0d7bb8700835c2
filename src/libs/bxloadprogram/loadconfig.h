#pragma once

#include "bxloadprogram_global.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace Bx {

namespace TZDEFINE {

struct load_DeviceBase
{
    quint8 senderIndex = 255;
    quint8 portIndex = 255;
    qint16 scanerIndex = -1;
    QString commPortName;
    int devModelID = 0;
};

enum enum_ProgramType : int {
    en_MCU = 0,
    en_MCU_Scanner = 1,
    en_FPGA = 2,
    en_FPGA_A = 3,
    en_FPGA_B = 4,
    en_FPGA_C = 5,
    en_FPGA_3917 = 6,
    en_FPGA_7H = 7,
    en_FPGA_9H = 8,
    en_FPGA_Scanner = 9,
    en_ImageLib = 10,
    en_ImageDataTail = 11,
    en_Font = 12,
    en_Web = 13,
    en_FPGA_WG6_2 = 14,
    en_MSTAR = 15,
    en_FPGA_A_E = 16,
    en_FPGA_A_B = 17,
    en_MCU_Core = 18,
    en_MCU_G = 19,
    en_FPGA_A_G = 20,
    en_FPGA_B_G = 21,
    en_FPGA_C_G = 22,
    en_Back_MCU = 23,
    en_Back_FPGA = 24,
    en_ARM = 25,
    en_FPGA_ArmPackage = 26,
    en_None = 27,
};

enum enum_DeviceType : int { en_FirstScaleDevice = 0, en_Scanner = 1 };

enum en_load_Error_type : int {
    en_FileOpenFail = 3,
    en_StepFail = 4,
    en_StepSkipped = 5,
    en_StepDone = 6,
    en_HandshakeSkipped = 7,
    en_StartSpecialPackEnd = 9,
    en_EndSpecialPackEnd = 10,
};

enum en_DispersedOperType : int { en_DispersedSet = 0, en_DispersedClear = 1 };

struct ST_DATAPROCESS
{
    int fileCount = 0;
    int currentFileIndex = 0;
    double percent = 0;
    int programType = en_None;
    int reserved = 0;
    bool isBroadcast = false;
    int deviceIndex = 0;
};

// The name the progress signals give the record.
using st_updataProcess = ST_DATAPROCESS;

} // namespace TZDEFINE

namespace NLoad {

class BXLOADPROGRAM_EXPORT CommandConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString CmdName MEMBER m_cmdName)
    Q_PROPERTY(QString Data MEMBER m_data)
    Q_PROPERTY(bool IsCommonCmd MEMBER m_isCommonCmd)
    Q_PROPERTY(int Address MEMBER m_address)
    Q_PROPERTY(int WaitTime MEMBER m_waitTime)
    Q_PROPERTY(int TimeOut MEMBER m_timeOut)
    Q_PROPERTY(int ExecuteTimes MEMBER m_executeTimes)
    Q_PROPERTY(int CmdFromNoneType MEMBER m_cmdFromNoneType)
    Q_PROPERTY(int SpecialPackID MEMBER m_specialPackID)
public:
    explicit CommandConfig(QObject *parent = nullptr);
    CommandConfig(const CommandConfig &other);
    CommandConfig &operator=(const CommandConfig &other);

    QString m_cmdName;
    QString m_data;
    bool m_isCommonCmd = false;
    int m_address = 0;
    int m_waitTime = 0;
    int m_timeOut = 0;
    int m_executeTimes = 0;
    int m_cmdFromNoneType = 0;
    int m_specialPackID = 0;
};

// Owns its commands; assignment copies them deeply.
class BXLOADPROGRAM_EXPORT CommandList
{
public:
    CommandList() = default;
    CommandList(const CommandList &other) { assign(other.m_commands); }
    CommandList &operator=(const CommandList &other);
    ~CommandList() { clear(); }

    void clear();
    void append(const CommandConfig &cmd) { m_commands.append(new CommandConfig(cmd)); }
    const QList<CommandConfig *> &commands() const { return m_commands; }

protected:
    void assign(const QList<CommandConfig *> &source);
    QList<CommandConfig *> m_commands;
};

class BXLOADPROGRAM_EXPORT BeforeStartCmd : public QObject, public CommandList
{
    Q_OBJECT
public:
    explicit BeforeStartCmd(QObject *parent = nullptr);
    BeforeStartCmd &operator=(const BeforeStartCmd &other)
    {
        CommandList::operator=(other);
        return *this;
    }
};

class BXLOADPROGRAM_EXPORT EndSendCmd : public QObject, public CommandList
{
    Q_OBJECT
public:
    explicit EndSendCmd(QObject *parent = nullptr);
    EndSendCmd &operator=(const EndSendCmd &other)
    {
        CommandList::operator=(other);
        return *this;
    }
};

class BXLOADPROGRAM_EXPORT FileInfo : public QObject, public CommandList
{
    Q_OBJECT
    Q_PROPERTY(bool IsSupportBroadcast MEMBER m_isSupportBroadcast)
    Q_PROPERTY(bool IsMCUFile MEMBER m_isMCUFile)
    Q_PROPERTY(bool IsFileAddrNoIncrease MEMBER m_isFileAddrNoIncrease)
    Q_PROPERTY(QString Version MEMBER m_version)
    Q_PROPERTY(QString Remark MEMBER m_remark)
    Q_PROPERTY(QString FileName MEMBER m_fileName)
    Q_PROPERTY(QString FileLabel MEMBER m_fileLabel)
    Q_PROPERTY(int Address MEMBER m_address)
    Q_PROPERTY(int ExtendNum MEMBER m_extendNum)
public:
    explicit FileInfo(QObject *parent = nullptr);
    FileInfo(const FileInfo &other);
    FileInfo &operator=(const FileInfo &other);

    bool m_isSupportBroadcast = false;
    bool m_isMCUFile = false;
    bool m_isFileAddrNoIncrease = false;
    QString m_version;
    QString m_remark;
    QString m_fileName;
    QString m_fileLabel;
    int m_address = 0;
    int m_extendNum = 0;
};

class BXLOADPROGRAM_EXPORT DataPackage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString DeviceTypes MEMBER m_deviceTypes)
    Q_PROPERTY(QString Version MEMBER m_version)
    Q_PROPERTY(QString ModuleID MEMBER m_moduleID)
    Q_PROPERTY(bool IsSupportFromScratch MEMBER m_isSupportFromScratch)
    Q_PROPERTY(int StepType MEMBER m_stepType)
public:
    explicit DataPackage(QObject *parent = nullptr);
    DataPackage(const DataPackage &other);
    DataPackage &operator=(const DataPackage &other);
    ~DataPackage() override;

    void clearFiles();
    void appendFile(const FileInfo &file) { m_files.append(new FileInfo(file)); }

    QString m_deviceTypes;
    QString m_version;
    QString m_moduleID = QStringLiteral("0");
    bool m_isSupportFromScratch = false;
    int m_stepType = 0;

    QList<FileInfo *> m_files;
    BeforeStartCmd *m_beforeStart;
    EndSendCmd *m_endSend;
};

// The record handed to each load step.
struct COMMANDCONFIG
{
    int updataAllFileLength = 0;
    int currentSendFileLength = 0;
    int fileCount = 0;
    int m_selectFileIndex = 0;
    bool reservedFlag = false;
    TZDEFINE::enum_ProgramType programType = TZDEFINE::en_None;
    CommandConfig config;
};

BXLOADPROGRAM_EXPORT QObject *createDataPackage();
BXLOADPROGRAM_EXPORT QObject *createEndSendCmd();
BXLOADPROGRAM_EXPORT QObject *createBeforeStartCmd();
BXLOADPROGRAM_EXPORT QObject *createCommandConfig();
BXLOADPROGRAM_EXPORT QObject *createFileInfo();

} // namespace NLoad

BXLOADPROGRAM_EXPORT TZDEFINE::enum_ProgramType getUpdataType(const QString &label);
BXLOADPROGRAM_EXPORT TZDEFINE::enum_DeviceType getUpdataDeviceType(const QString &text);

} // namespace Bx

Q_DECLARE_METATYPE(Bx::TZDEFINE::ST_DATAPROCESS)
Q_DECLARE_METATYPE(Bx::TZDEFINE::en_load_Error_type)
Q_DECLARE_METATYPE(Bx::TZDEFINE::en_DispersedOperType)
