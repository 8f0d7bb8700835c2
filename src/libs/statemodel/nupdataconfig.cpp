/*
 * Turns the JSON description at the head of a firmware package into a list of board entries and
 * answers lookups on that list by model id. setArmUpdatePath() has to run first; before it, or
 * after a failed read, the lookups find nothing and return empty values. Each section code becomes
 * a label and the label a program type, stored in two parallel lists with matching indexes.
 * m_types and m_labels are working lists shared by the parsing loops, so the places where they are
 * cleared decide which programs end up in which entry.
 */
#include "nupdataconfig.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

namespace StateModel {

NUpdataConfig::NUpdataConfig(QObject *parent)
    : QObject(parent)
{
}

Bx::TZDEFINE::enum_ProgramType NUpdataConfig::getUpdataType(QString label) const
{
    // Built once, on the first call. Keys match exactly, including case and separator: "Back_MCU"
    // has an underscore and "Back-FPGA" a hyphen, so "Back-MCU" is not found.
    static const QList<QPair<QString, int>> table = {
        {QStringLiteral("MCU"), 0},        {QStringLiteral("FPGA_3917"), 6}, {QStringLiteral("FPGA_WG6_2"), 14},
        {QStringLiteral("FPGA"), 26},      {QStringLiteral("FPGA_A"), 3},    {QStringLiteral("FPGA_B"), 4},
        {QStringLiteral("ImageLib"), 10},  {QStringLiteral("FontLib"), 12},  {QStringLiteral("Back_MCU"), 23},
        {QStringLiteral("Back-FPGA"), 24}, {QStringLiteral("ARM"), 25},
    };
    for (const auto &row : table) {
        if (row.first == label)
            return Bx::TZDEFINE::enum_ProgramType(row.second);
    }
    // Result for a label without a row; callers get no other sign that the lookup failed.
    return Bx::TZDEFINE::enum_ProgramType(27);
}

QString NUpdataConfig::getSubUpdateInfo(int code)
{
    // Splits the low byte into two hex digits: 0x22 gives high 2 and low 2, hence "FPGA_A". Bits
    // above the low byte are ignored.
    const int high = (code >> 4) & 0x0F;
    const int low = code & 0x0F;
    if (high == 1 && low == 1)
        return QStringLiteral("MCU");
    if (high == 1 && low == 4)
        return QStringLiteral("Back_MCU");
    if (high == 2 && low == 1)
        return QStringLiteral("FPGA");
    if (high == 2 && low == 2)
        return QStringLiteral("FPGA_A");
    if (high == 2 && low == 3)
        return QStringLiteral("FPGA_B");
    // From here the low digit does not matter, so 0x31 and 0x32 both give "ImageLib".
    if (high == 3)
        return QStringLiteral("ImageLib");
    if (high == 4)
        return QStringLiteral("FontLib");
    return QString();
}

QList<UpDataModel> &NUpdataConfig::setArmUpdatePath(QString path, int &mainModelId, int &backPlaneModelId,
                                                    int &deviceId)
{
    // Cleared before anything can fail, so each early return hands back an empty list and not the
    // entries of an earlier package.
    m_entries.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return m_entries;
    }
    const QByteArray head = file.read(4);
    const qint64 size = file.size();
    if (head.size() != 4) {
        return m_entries;
    }
    const qint32 length = qFromLittleEndian<qint32>(reinterpret_cast<const uchar *>(head.constData()));
    // Bounds the length by the bytes after the 4-byte prefix before it is used for reading: a
    // 104-byte file allows at most 100. Zero and negative lengths are refused too.
    if (length <= 0 || qint64(length) > size - 4) {
        return m_entries;
    }
    const QByteArray text = file.read(length);
    // Without the abort option Qt skips characters outside the Base64 alphabet and decodes the
    // rest, so damaged text would go unnoticed.
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(text, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        return m_entries;
    }
    // Invalid JSON and JSON whose top level is not an array both end up as an empty array, so the
    // one check below covers them.
    const QJsonArray document = QJsonDocument::fromJson(*decoded).array();
    if (document.isEmpty()) {
        return m_entries;
    }
    const QJsonObject description = document.first().toObject();
    // toInt() gives 0 when the key is absent or not a number, so deviceId is overwritten once
    // parsing gets this far.
    deviceId = description.value(QStringLiteral("deviceId")).toInt();

    UpDataModel entry;
    m_types.clear();
    m_labels.clear();
    m_mainLabels.clear();
    const QJsonArray mainControl = description.value(QStringLiteral("mainControl")).toArray();
    for (const QJsonValue &board : mainControl) {
        const QJsonObject object = board.toObject();
        entry.modelId = object.value(QStringLiteral("modelId")).toInt();
        entry.version = QStringLiteral("V1.0.0.0");
        mainModelId = entry.modelId;
        QString label;
        for (const QJsonValue &section : object.value(QStringLiteral("sections")).toArray()) {
            const int code = section.toObject().value(QStringLiteral("code")).toInt();
            if (code == 0x11)
                label = QStringLiteral("MCU");
            else if (code == 0x21)
                label = QStringLiteral("FPGA");
            else if (code == 0x51)
                label = QStringLiteral("ARM");
            m_labels.append(label);
            // Collects main-control labels only; m_labels also takes the back-plane ones later, so
            // getProgramMainIterm() needs this separate list.
            m_mainLabels.append(label);
            m_types.append(getUpdataType(label));
        }
        entry.programTypes = m_types;
        entry.programLabels = m_labels;
        m_entries.append(entry);
    }
    const QJsonArray backPlane = description.value(QStringLiteral("backPlane")).toArray();
    for (const QJsonValue &board : backPlane) {
        const QJsonObject object = board.toObject();
        backPlaneModelId = object.value(QStringLiteral("modelId")).toInt();
        QString label;
        for (const QJsonValue &section : object.value(QStringLiteral("sections")).toArray()) {
            const int code = section.toObject().value(QStringLiteral("code")).toInt();
            if (code == 0x14)
                label = QStringLiteral("Back_MCU");
            else if (code == 0x24)
                label = QStringLiteral("Back-FPGA");
            const Bx::TZDEFINE::enum_ProgramType type = getUpdataType(label);
            // The type was looked up before this replacement because the table knows "Back_MCU"
            // and not the hyphenated form stored here.
            m_labels.append(QString(label).replace(QLatin1Char('_'), QLatin1Char('-')));
            m_types.append(type);
        }
    }
    // entry still has the model id and version of the last main board, and the lists now hold main
    // and back-plane programs together. Main codes 0x11 and 0x21 with back-plane code 0x14 give
    // MCU, FPGA, Back-MCU with types 0, 26, 23. Being appended later, this entry is the one
    // lastEntry() finds for that id.
    entry.programTypes = m_types;
    entry.programLabels = m_labels;
    if (!mainControl.isEmpty() || !backPlane.isEmpty())
        m_entries.append(entry);

    for (const char *kind : {"inputCard", "outputCard"}) {
        for (const QJsonValue &board : description.value(QLatin1String(kind)).toArray()) {
            const QJsonObject object = board.toObject();
            UpDataModel card;
            card.modelId = object.value(QStringLiteral("modelId")).toInt();
            card.version = QStringLiteral("V1.0.0.0");
            // Each card starts with empty lists, unlike the back plane. Entries stored earlier
            // hold their own list values and are not affected.
            m_types.clear();
            m_labels.clear();
            for (const QJsonValue &section : object.value(QStringLiteral("sections")).toArray()) {
                const QString label = getSubUpdateInfo(section.toObject().value(QStringLiteral("code")).toInt());
                m_types.append(getUpdataType(label));
                m_labels.append(QString(label).replace(QLatin1Char('_'), QLatin1Char('-')));
            }
            card.programTypes = m_types;
            card.programLabels = m_labels;
            m_entries.append(card);
        }
    }
    // The reference gives the caller the live list, so changes made through it show up in the
    // lookups below.
    return m_entries;
}

const UpDataModel *NUpdataConfig::lastEntry(int modelId) const
{
    // Runs through the whole list so that the last match wins, which matters for the main board's
    // combined entry. The pointer refers into m_entries and is valid only until that list changes;
    // the callers below copy from it at once.
    const UpDataModel *found = nullptr;
    for (const UpDataModel &entry : m_entries) {
        if (entry.modelId == modelId)
            found = &entry;
    }
    return found;
}

bool NUpdataConfig::getCanUpData(int modelId) const
{
    return lastEntry(modelId) != nullptr;
}

QString NUpdataConfig::getUpDataPath(int modelId) const
{
    const UpDataModel *entry = lastEntry(modelId);
    // This parser does not fill path, so it is empty unless set through the list that
    // setArmUpdatePath() returns.
    return entry ? entry->path : QString();
}

UpDataModel NUpdataConfig::getUpDataModel(int modelId) const
{
    const UpDataModel *entry = lastEntry(modelId);
    return entry ? *entry : UpDataModel();
}

QStringList NUpdataConfig::getProgramLabels(int modelId) const
{
    const UpDataModel *entry = lastEntry(modelId);
    return entry ? entry->programLabels : QStringList();
}

QList<Bx::TZDEFINE::enum_ProgramType> NUpdataConfig::getProgram(int modelId) const
{
    const UpDataModel *entry = lastEntry(modelId);
    return entry ? entry->programTypes : QList<Bx::TZDEFINE::enum_ProgramType>();
}

} // namespace StateModel
