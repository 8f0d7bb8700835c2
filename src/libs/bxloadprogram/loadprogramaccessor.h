#pragma once

#include "bxloadprogram_global.h"
#include "loadconfig.h"

#include <QObject>
#include <QStringList>

namespace Bx {
namespace Load {

// Reads firmware package folders and their command configuration.
class BXLOADPROGRAM_EXPORT LoadProgramAccessor : public QObject
{
    Q_OBJECT
public:
    explicit LoadProgramAccessor(QObject *parent = nullptr);
    ~LoadProgramAccessor() override;

    // Board type of the target, -1 until set; filters the files of StepType 1 packages.
    void setDeviceBoardType(int boardType) { m_iDeviceUpdateVersion = boardType; }
    int deviceBoardType() const { return m_iDeviceUpdateVersion; }

    // Fills `package` from the configuration file; a file that cannot be read leaves the
    // defaults. The bool forms say whether the file was read.
    void getXmlInfo(const QString &filePath, NLoad::DataPackage &package);
    bool readXmlFile(const QString &filePath, NLoad::DataPackage &package);
    bool readXmlFileInfo(const QString &filePath, int &modelId, QString &version);
    bool readXmlFileInfo(const QString &filePath, int &modelId, QString &version, QStringList &labels);

    // The package folder's configuration: its one entry whose name ends in "Config.xml".
    bool getFileInfo(const QString &folder, int &modelId, QString &version);
    bool getFileInfo(const QString &folder, int &modelId, QString &version, QStringList &labels);

    // Name of the folder's configuration file, empty when there is none or more than one.
    static QString configFileName(const QString &folder);
    // ModuleID read as hexadecimal; 0 when it is no hexadecimal number.
    static int moduleIdOf(const NLoad::DataPackage &package);
    // Whether a file of the package is offered to the operator for board type `board`.
    static bool isListed(const NLoad::DataPackage &package, const NLoad::FileInfo &file, int board);

private:
    int m_iDeviceUpdateVersion = -1;
};

} // namespace Load
} // namespace Bx
