/*
 * Carries what was learned about a device's firmware and its diagnostics as plain values.
 * ProgramInfo entries are held in a list inside UpdateProgramr, whose comparison relies on theirs,
 * while DiagnosticsModel stands alone and holds rows of text. The setters store what they get
 * without checking it, and the getters return values, so an edited list has to be set back.
 */
#pragma once

#include "inputinfo.h"

#include <QList>
#include <QStringList>

namespace StateModel {

// One firmware program found on a device.
class STATEMODEL_EXPORT ProgramInfo
{
public:
    // The type is stored as an int and cast here without a range check, so a number that
    // setProgram took from outside may match no named ProgramType. program() gives the raw number.
    ProgramType getProgramType() const { return ProgramType(m_type); }
    void setProgramType(ProgramType v) { m_type = v; }
    int program() const { return m_type; }
    void setProgram(int v) { m_type = v; }
    QString Edition() const { return m_edition; }
    void setEdition(QString v) { m_edition = v; }
    QString Remarks() const { return m_remarks; }
    void setRemarks(QString v) { m_remarks = v; }
    int SenderIndex() const { return m_sender; }
    void setSenderIndex(int v) { m_sender = v; }
    int PortIndex() const { return m_port; }
    void setPortIndex(int v) { m_port = v; }
    int ScanerIndex() const { return m_receiver; }
    void setScanerIndex(int v) { m_receiver = v; }
    bool IsValid() const { return m_valid; }
    void setIsValid(bool v) { m_valid = v; }

    // Takes in every field, so two entries with the same edition but another port differ. QList
    // needs this operator to compare the program lists in UpdateProgramr.
    bool operator==(const ProgramInfo &o) const
    {
        return m_type == o.m_type && m_edition == o.m_edition && m_remarks == o.m_remarks && m_sender == o.m_sender
               && m_port == o.m_port && m_receiver == o.m_receiver && m_valid == o.m_valid;
    }

private:
    int m_type = PROGRAM_TYPE_DEFAULT;
    QString m_edition = QStringLiteral("");
    QString m_remarks = QStringLiteral("");
    int m_sender = 0;
    int m_port = 0;
    int m_receiver = 0;
    bool m_valid = false;
};

// The firmware information of one device; board type -1 means not read.
class STATEMODEL_EXPORT UpdateProgramr : public StateModelInterface
{
    Q_OBJECT

public:
    STATEMODEL_RECORD(UpdateProgramr, 39)

    int getDeviceBoardType() const { return d.boardType; }
    void setDeviceBoardType(int v) { d.boardType = v; }
    QList<ProgramInfo> getProgramInfo() const { return d.programs; }
    void setProgramInfo(QList<ProgramInfo> v) { d.programs = v; }
    QString getStrDeviceVersion() const { return d.version; }
    void setStrDeviceVersion(QString v) { d.version = v; }
    QString getStrDeviceRemarks() const { return d.remarks; }
    void setStrDeviceRemarks(QString v) { d.remarks = v; }

    // The programs are compared in order: the same entries in another sequence make the records
    // unequal.
    bool operator==(const UpdateProgramr &o) const
    {
        return d.boardType == o.d.boardType && d.version == o.d.version && d.remarks == o.d.remarks
               && d.programs == o.d.programs;
    }

    // Only attaches the object to the parent. No field is written here, and deserialize leaves the
    // record as it was.
    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        int boardType = -1;
        QList<ProgramInfo> programs;
        QString version;
        QString remarks;
    } d;
};

// The diagnostic report of one device as rows of text fields.
class STATEMODEL_EXPORT DiagnosticsModel : public QObject
{
    Q_OBJECT

public:
    DiagnosticsModel() = default;
    // A QObject cannot be copied, so the base is built afresh with no parent and just the rows are
    // taken over. Whoever makes the copy owns it.
    DiagnosticsModel(const DiagnosticsModel &other)
        : QObject(nullptr)
        , m_rows(other.m_rows)
    {
    }
    // Replaces the rows only; the parent and signal connections of this object stay as they are.
    DiagnosticsModel &operator=(const DiagnosticsModel &other)
    {
        m_rows = other.m_rows;
        return *this;
    }

    void setDiagnosticsInfo(QList<QStringList> rows) { m_rows = rows; }
    QList<QStringList> getDiagnosticsInfo() const { return m_rows; }

private:
    QList<QStringList> m_rows;
};

} // namespace StateModel
