#pragma once

#include "bxloadprogram_global.h"
#include "loadconfig.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

class IZelServerBaseProxy;

namespace Bx {
namespace NLoad {
class IupdatCommand;
}
namespace Load {

// Reads firmware package folders and their command configuration.
class BXLOADPROGRAM_EXPORT LoadProgramAccessor : public QObject
{
    Q_OBJECT
public:
    explicit LoadProgramAccessor(IZelServerBaseProxy *proxy = nullptr, QObject *parent = nullptr);
    ~LoadProgramAccessor() override;

    void setUpdataDevList(const QList<TZDEFINE::load_DeviceBase> &devices);
    void setStrPath(const QString &folder) { m_strPath = folder; }
    int getDeviceBoardType() const { return m_iDeviceUpdateVersion; }

    // 1 folder empty, 2 no configuration, 3 the package does not fit the devices, 4 started.
    int update(const QString &folder);
    bool update(const QString &folder, QList<TZDEFINE::enum_ProgramType> &types);
    void exit(bool bexit);
    void startUpdateStep(bool bret, TZDEFINE::en_load_Error_type errType);
    bool checkModelId() const;
    bool checkScannerModelId(const TZDEFINE::load_DeviceBase &device) const;
    // Deciphers `fileName` of the package folder into "<name>_dn" beside it, after removing
    // the copy `workPath` names; `workPath` then names the new copy, or is emptied when the
    // name would leave the folder.
    bool rcFile(const QString &fileName, QString *workPath);
    // Receiving-card packages address every step to the link's broadcast address.
    void chenkSendDev();
    static qint64 getFileTotalLength(const QString &path);
    static qint64 getCurrentFileLength(const QString &path) { return getFileTotalLength(path); }
    bool isUpdating() const { return m_isUpdating; }
    const NLoad::DataPackage &dataPackage() const { return m_dataPackage; }

    void setPartialCascadeUpdatePara(const QString &deviceKey, const QByteArray &data);
    void clearPartialCascadeUpdatePara(const QString &deviceKey);

signals:
    void signal_upDatePercent(Bx::TZDEFINE::ST_DATAPROCESS process);
    void signal_upDataResult(bool res);
    void signal_WritePartialCascadeParaCompleted(QString strDeviceKey, Bx::TZDEFINE::en_DispersedOperType type,
                                                 bool bResult);

public:

    // Board type of the target, -1 until set; filters the files of StepType 1 packages.
    void setDeviceBoardType(int boardType) { m_iDeviceUpdateVersion = boardType; }
    int deviceBoardType() const { return m_iDeviceUpdateVersion; }

    // Fills `package` from the configuration file; a file that cannot be read leaves the
    // defaults. The bool forms say whether the file was read.
    void getXmlInfo(const QString &filePath, NLoad::DataPackage &package);
    bool readXmlFile(const QString &filePath, NLoad::DataPackage &package);
    bool readXmlFileInfo(const QString &filePath, int &modelId, QString &version);
    bool readXmlFileInfo(const QString &filePath, int &modelId, QString &version, QStringList &labels);

    // Described by the folder's first entry (by name, in any case) whose name ends in ".xml".
    bool getFileInfo(const QString &folder, int &modelId, QString &version);
    bool getFileInfo(const QString &folder, int &modelId, QString &version, QStringList &labels);

    // The folder's first entry, by name in any case, whose name ends in `suffix` (matched
    // in its own case); empty when there is none. A load takes the one ending in "Config.xml".
    static QString configFileName(const QString &folder, const QString &suffix);
    // ModuleID read as hexadecimal; 0 when it is no hexadecimal number.
    static int moduleIdOf(const NLoad::DataPackage &package);
    // Whether a file of the package is offered to the operator for board type `board`.
    static bool isListed(const NLoad::DataPackage &package, const NLoad::FileInfo &file, int board);

private:
    enum class Answer { Started, NoStep, Failed };
    bool prepare(const QString &folder, int &code);
    void prepareRun();
    void changeReStar();
    void sotDevList();
    void getFileTotal();
    void getBroadcastDev();
    void setSendPackMax();
    Answer doNextFile();
    Answer doBeforeCmd();
    Answer doNextDev();
    Answer doNextStep();
    Answer doEndCmd();
    void nextUpdateStep(const NLoad::CommandConfig &cmd);
    void releaseCommand();
    // The step command for a name (null for an unknown one), in place of the previous one.
    NLoad::IupdatCommand *CreateCommand(QString cmdName, bool isCommonCmd);
    void finish(bool result, int errType);
    TZDEFINE::load_DeviceBase broadcastOf(const TZDEFINE::load_DeviceBase &d) const;
    int specialPackIdOfRun() const;

    IZelServerBaseProxy *m_proxy = nullptr;
    QList<TZDEFINE::load_DeviceBase> m_devList;
    NLoad::DataPackage m_dataPackage;
    NLoad::IupdatCommand *m_pCommand = nullptr;
    QList<TZDEFINE::load_DeviceBase> m_broadcastDevList;
    qint64 m_allFileLength = 0;
    int m_devIndex = 0;
    int m_fileIndex = 0;
    int m_beforeCmdIndex = 0;
    int m_endCmdIndex = 0;
    int m_stepIndex = 0;
    int m_sendPackMax = 512;
    NLoad::FileInfo m_curFile;
    NLoad::COMMANDCONFIG m_cmdcfg;
    TZDEFINE::load_DeviceBase m_curDev;
    TZDEFINE::enum_DeviceType m_deviceType = TZDEFINE::en_FirstScaleDevice;
    QString m_strPath;
    QString m_workFilePath;
    int m_workFileIndex = -1; // the file m_workFilePath is the copy of
    bool m_isBroadcast = false;
    bool m_isUpdating = false;
    QMap<int, qint64> m_fileLengthMap;
    int m_iDeviceUpdateVersion = -1;
    NLoad::IupdatCommand *m_pCascadeCommand = nullptr;
    quint64 m_stepSerial = 0;
};

} // namespace Load
} // namespace Bx
