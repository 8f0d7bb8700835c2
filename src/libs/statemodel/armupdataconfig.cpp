/*
 * Turns the board upgrade command and its progress reports into JSON arrays and back; the data
 * sits in the object that is the array's first element. In both classes the boards are kept as
 * four lists, walked in step with a table of JSON keys, with modules inside a board and sections
 * inside a module. Reading a report does more than fill fields: it also averages the section rates
 * and collects the sections that failed. Copying is written out by hand because QObject cannot be
 * copied.
 */
#include "armupdataconfig.h"

#include "nupdataconfig.h"

#include <QJsonObject>

#include <cmath>
#include <limits>

namespace StateModel {

namespace {

// Entry k is the JSON key for lists[k] in the methods below that read or write JSON, so the order
// here and in those local arrays must stay the same. Swapping two entries in one place would file
// modules under the wrong board.
const char *const kBoardKinds[4] = {"mainControl", "backPlane", "inputCard", "outputCard"};

// A report's result ends an upgrade only as an integer (0 success, -1 failure); one that is
// missing or of another kind ("-1" as text, null, -1.5) tells no end: still running.
int reportResult(const QJsonValue &value)
{
    const double d = value.toDouble();
    if (!value.isDouble() || d != std::floor(d) || d < std::numeric_limits<int>::min()
        || d > std::numeric_limits<int>::max())
        return 1000;
    return int(d);
}

} // namespace

ArmUpdataConfig::ArmUpdataConfig() = default;

// The base is built fresh: parent, object name and connections do not come along, and the
// assignment fills in the fields.
ArmUpdataConfig::ArmUpdataConfig(const ArmUpdataConfig &other)
    : QObject(nullptr)
{
    *this = other;
}

// The copy constructor relies on this too, so a new field has to be added here or both kinds of
// copy lose it.
ArmUpdataConfig &ArmUpdataConfig::operator=(const ArmUpdataConfig &other)
{
    if (this == &other)
        return *this;
    deviceId = other.deviceId;
    upgradeType = other.upgradeType;
    filePath = other.filePath;
    reboot = other.reboot;
    deleteUpgradeFile = other.deleteUpgradeFile;
    mainControl = other.mainControl;
    backPlane = other.backPlane;
    inputCard = other.inputCard;
    outputCard = other.outputCard;
    return *this;
}

// Type 0 is a real entry and gives 0x11, so an unknown type shows in the result 0, not in the
// argument.
int ArmUpdataConfig::sectionCode(int programType)
{
    switch (programType) {
    case 0: return 0x11;
    case 23: return 0x14;
    case 26: return 0x21;
    case 3: return 0x22;
    case 4: return 0x23;
    case 24: return 0x24;
    case 10: return 0x31;
    case 12: return 0x41;
    case 25: return 0x51;
    default: return 0;
    }
}

QJsonArray ArmUpdataConfig::serailize() const
{
    QJsonObject object;
    object.insert(QStringLiteral("deviceId"), deviceId);
    object.insert(QStringLiteral("upgradeType"), upgradeType);
    object.insert(QStringLiteral("filePath"), filePath);
    object.insert(QStringLiteral("reboot"), reboot);
    object.insert(QStringLiteral("deleteUpgradeFile"), deleteUpgradeFile);
    const QList<EachUpgradeModule> *lists[4] = {&mainControl, &backPlane, &inputCard, &outputCard};
    for (int k = 0; k < 4; ++k) {
        // An empty board leaves its key out, and unserailize reads a missing key as an empty list,
        // so a round trip gives the same data.
        if (lists[k]->isEmpty())
            continue;
        QJsonArray modules;
        for (const EachUpgradeModule &module : *lists[k]) {
            QJsonObject m;
            m.insert(QStringLiteral("slotId"), module.slotId);
            m.insert(QStringLiteral("modelId"), module.modelId);
            // The same holds for a module without sections: no key here, an empty list when read
            // back.
            if (!module.sections.isEmpty()) {
                QJsonArray sections;
                for (const EachUpgradesSect &s : module.sections)
                    sections.append(QJsonObject{{QStringLiteral("code"), s.code}, {QStringLiteral("timeout"), s.timeout}});
                m.insert(QStringLiteral("sections"), sections);
            }
            modules.append(m);
        }
        object.insert(QLatin1String(kBoardKinds[k]), modules);
    }
    return QJsonArray{object};
}

// Reads the first element and ignores others. An empty array leaves the object as it was;
// otherwise each field is overwritten, and a missing or wrongly typed value becomes 0 or empty.
void ArmUpdataConfig::unserailize(QJsonArray const &array)
{
    if (array.isEmpty())
        return;
    const QJsonObject object = array.first().toObject();
    deviceId = object.value(QStringLiteral("deviceId")).toInt();
    upgradeType = object.value(QStringLiteral("upgradeType")).toInt();
    filePath = object.value(QStringLiteral("filePath")).toString();
    reboot = object.value(QStringLiteral("reboot")).toInt();
    deleteUpgradeFile = object.value(QStringLiteral("deleteUpgradeFile")).toInt();
    QList<EachUpgradeModule> *lists[4] = {&mainControl, &backPlane, &inputCard, &outputCard};
    for (int k = 0; k < 4; ++k) {
        // Cleared even when the key is missing, so that modules from an earlier read neither stay
        // nor pile up.
        lists[k]->clear();
        for (const QJsonValue &value : object.value(QLatin1String(kBoardKinds[k])).toArray()) {
            const QJsonObject m = value.toObject();
            EachUpgradeModule module;
            module.slotId = m.value(QStringLiteral("slotId")).toInt();
            module.modelId = m.value(QStringLiteral("modelId")).toInt();
            for (const QJsonValue &s : m.value(QStringLiteral("sections")).toArray()) {
                EachUpgradesSect section;
                section.code = s.toObject().value(QStringLiteral("code")).toInt();
                section.timeout = s.toObject().value(QStringLiteral("timeout")).toInt();
                module.sections.append(section);
            }
            lists[k]->append(module);
        }
    }
}

ArmUpdataProgress::ArmUpdataProgress() = default;

ArmUpdataProgress::ArmUpdataProgress(const ArmUpdataProgress &other)
    : QObject(nullptr)
{
    *this = other;
}

// Carries failingSections too, which serailize does not write.
ArmUpdataProgress &ArmUpdataProgress::operator=(const ArmUpdataProgress &other)
{
    if (this == &other)
        return *this;
    deviceId = other.deviceId;
    result = other.result;
    rate = other.rate;
    mainControl = other.mainControl;
    backPlane = other.backPlane;
    inputCard = other.inputCard;
    outputCard = other.outputCard;
    failingSections = other.failingSections;
    return *this;
}

// The returned mean covers the sections of all four boards and is not stored; the rate field is a
// separate value from the report's updateBaseSections. An empty array clears failingSections,
// returns 0 and leaves the other fields from the previous report.
int ArmUpdataProgress::unserailize(QJsonArray const &array)
{
    failingSections.clear();
    if (array.isEmpty())
        return 0;
    const QJsonObject object = array.first().toObject();
    deviceId = object.value(QStringLiteral("deviceId")).toInt();
    result = reportResult(object.value(QStringLiteral("result")));
    rate = object.value(QStringLiteral("updateBaseSections")).toObject().value(QStringLiteral("rate")).toInt();
    // 64 bits wide, so that large rates do not overflow the way an int sum could.
    qint64 sum = 0;
    int count = 0;
    QList<EachUpDataProcess> *lists[4] = {&mainControl, &backPlane, &inputCard, &outputCard};
    for (int k = 0; k < 4; ++k) {
        lists[k]->clear();
        for (const QJsonValue &value : object.value(QLatin1String(kBoardKinds[k])).toArray()) {
            const QJsonObject m = value.toObject();
            EachUpDataProcess module;
            module.slotId = m.value(QStringLiteral("slotId")).toInt();
            module.modelId = m.value(QStringLiteral("modelId")).toInt();
            for (const QJsonValue &s : m.value(QStringLiteral("sections")).toArray()) {
                const QJsonObject so = s.toObject();
                EachProcessSect section;
                section.code = so.value(QStringLiteral("code")).toInt();
                section.rate = so.value(QStringLiteral("rate")).toInt();
                section.result = so.value(QStringLiteral("result")).toInt();
                sum += section.rate;
                ++count;
                // A negative result of any size counts as a failure, not just -1, and is noted
                // with its board's JSON key and the label for its code.
                if (section.result < 0)
                    failingSections.append(DevUpdataErrorCode{QLatin1String(kBoardKinds[k]),
                                                              NUpdataConfig::getSubUpdateInfo(section.code),
                                                              section.result});
                module.sections.append(section);
            }
            lists[k]->append(module);
        }
    }
    // Without sections this would divide by zero, hence the 0. The division cuts off the fraction:
    // rates 100, 50 and 25 add up to 175, and 175 / 3 gives 58.
    return count == 0 ? 0 : int(sum / count);
}

// Unlike in the command, a board without modules is written as an empty array. failingSections is
// not written; unserailize builds it again from the section results.
QJsonArray ArmUpdataProgress::serailize() const
{
    QJsonObject object;
    object.insert(QStringLiteral("deviceId"), deviceId);
    object.insert(QStringLiteral("result"), result);
    const QList<EachUpDataProcess> *lists[4] = {&mainControl, &backPlane, &inputCard, &outputCard};
    for (int k = 0; k < 4; ++k) {
        QJsonArray modules;
        for (const EachUpDataProcess &module : *lists[k]) {
            QJsonArray sections;
            for (const EachProcessSect &s : module.sections)
                sections.append(QJsonObject{{QStringLiteral("code"), s.code},
                                            {QStringLiteral("rate"), s.rate},
                                            {QStringLiteral("result"), s.result}});
            modules.append(QJsonObject{{QStringLiteral("slotId"), module.slotId},
                                       {QStringLiteral("modelId"), module.modelId},
                                       {QStringLiteral("sections"), sections}});
        }
        object.insert(QLatin1String(kBoardKinds[k]), modules);
    }
    return QJsonArray{object};
}

} // namespace StateModel
