#pragma once

#include "statemodel_global.h"

#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QString>

namespace StateModel {

struct STATEMODEL_EXPORT EachUpgradesSect
{
    int code = 0;
    int timeout = 0;
};

struct STATEMODEL_EXPORT EachUpgradeModule
{
    int slotId = 0;
    int modelId = 0;
    QList<EachUpgradesSect> sections;
};

// The board upgrade command sent with a firmware package to a device's upgrade service.
// Made and read on the GUI thread; copies carry every field.
class STATEMODEL_EXPORT ArmUpdataConfig : public QObject
{
    Q_OBJECT

public:
    ArmUpdataConfig();
    ArmUpdataConfig(const ArmUpdataConfig &other);
    ArmUpdataConfig &operator=(const ArmUpdataConfig &other);

    QJsonArray serailize() const;
    void unserailize(QJsonArray const &array);

    // The section code of a program type; 0 for one the command does not carry.
    static int sectionCode(int programType);

    int deviceId = 0;
    int upgradeType = 0;
    QString filePath;
    int reboot = 0;
    int deleteUpgradeFile = 0;
    QList<EachUpgradeModule> mainControl;
    QList<EachUpgradeModule> backPlane;
    QList<EachUpgradeModule> inputCard;
    QList<EachUpgradeModule> outputCard;
};

struct STATEMODEL_EXPORT EachProcessSect
{
    int code = 0;
    int rate = 0;
    int result = 1000;
};

struct STATEMODEL_EXPORT EachUpDataProcess
{
    int slotId = 0;
    int modelId = 0;
    QList<EachProcessSect> sections;
};

struct STATEMODEL_EXPORT DevUpdataErrorCode
{
    QString boardKind;
    QString sectionLabel;
    int result = 1000;
};

// One progress report of a board upgrade. The result reads 0 done, -1 failed, any
// other value still running; a report without a result leaves it running.
class STATEMODEL_EXPORT ArmUpdataProgress : public QObject
{
    Q_OBJECT

public:
    ArmUpdataProgress();
    ArmUpdataProgress(const ArmUpdataProgress &other);
    ArmUpdataProgress &operator=(const ArmUpdataProgress &other);

    // Reads a report; returns the mean section rate (0 without sections).
    int unserailize(QJsonArray const &array);
    QJsonArray serailize() const;

    int deviceId = 0;
    int result = 1000;
    int rate = 0;
    QList<EachUpDataProcess> mainControl;
    QList<EachUpDataProcess> backPlane;
    QList<EachUpDataProcess> inputCard;
    QList<EachUpDataProcess> outputCard;
    QList<DevUpdataErrorCode> failingSections;
};

} // namespace StateModel
