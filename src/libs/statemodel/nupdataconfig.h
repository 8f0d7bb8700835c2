#pragma once

#include "statemodel_global.h"
#include "statemodeltypes.h"

#include <QList>
#include <QObject>
#include <QStringList>

namespace StateModel {

// One board entry of a firmware package description.
class STATEMODEL_EXPORT UpDataModel
{
public:
    QString path;
    int modelId = 0;
    QString version;
    QList<Bx::TZDEFINE::enum_ProgramType> programTypes;
    QStringList programLabels;
};

// Reads the description at the start of a firmware package (".img"): a 32-bit
// little-endian length, then that many bytes of Base64 text of a JSON description of
// the device model and its boards' program sections. Created per package on the GUI
// thread; reads the file once.
class STATEMODEL_EXPORT NUpdataConfig : public QObject
{
    Q_OBJECT

public:
    explicit NUpdataConfig(QObject *parent = nullptr);

    // The entry list; empty when the package cannot be read, its length is not
    // within the file, or its text is not Base64 of a JSON array (the reason is
    // logged). The three integers are written only when the description gives them.
    QList<UpDataModel> &setArmUpdatePath(QString path, int &mainModelId, int &backPlaneModelId, int &deviceId);

    Bx::TZDEFINE::enum_ProgramType getUpdataType(QString label) const;
    static QString getSubUpdateInfo(int code);

    QList<UpDataModel> getUpataDirList() const { return m_entries; }
    bool getCanUpData(int modelId) const;
    QString getUpDataPath(int modelId) const;
    UpDataModel getUpDataModel(int modelId) const;
    QStringList getProgramLabels(int modelId) const;
    QList<Bx::TZDEFINE::enum_ProgramType> getProgram(int modelId) const;
    QStringList getProgramMainIterm() const { return m_mainLabels; }

private:
    const UpDataModel *lastEntry(int modelId) const;

    QList<UpDataModel> m_entries;
    QList<Bx::TZDEFINE::enum_ProgramType> m_types;
    QStringList m_labels;
    QStringList m_mainLabels;
};

} // namespace StateModel
