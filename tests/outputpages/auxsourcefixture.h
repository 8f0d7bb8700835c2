#pragma once

// The AUX source lists as the settings page builds them for its AUX dialogs (names,
// online flags and the inputs behind the items), so the dialogs' item-to-input mapping
// and flag counts are pinned against what the page hands over.
#include <inputinfo.h>

#include <QList>
#include <QStringList>

namespace AuxSourceFixture {

struct Input
{
    QString name;
    bool external = false;
    bool online = true;
};

struct Lists
{
    QList<StateModel::InputInfo> sourceInfos;      // old frame, AUX1 and AUX2
    QList<StateModel::InputInfo> externalInfos;    // old frame, third AUX
    QList<StateModel::InputInfo> widgetSourceInfos; // new dialog, list A
    QList<StateModel::InputInfo> widgetExternalInfos; // new dialog, list B
    QList<int> signal;
    QStringList names;       // old frame
    QStringList widgetNames; // new dialog
};

inline StateModel::InputInfo info(const QString &name, int type = 1, int number = 0)
{
    StateModel::InputInfo in;
    in.setName(name);
    in.setInputSourceType(EInputSourceType(type));
    in.setInputSourceNo(number);
    return in;
}

inline Lists build(bool by5, const QList<Input> &inputs)
{
    Lists l;
    if (by5) {
        l.sourceInfos << info("Close", 15) << info("PVW", 15) << info("PGM", 15);
        l.widgetSourceInfos << info("PVW", 15) << info("PGM", 15);
        l.signal << 1 << 1;
        l.widgetNames << "PVW" << "PGM";
    }
    l.externalInfos << info("Close", 15);
    l.names << "Close" << "PVW" << "PGM";
    int number = 0;
    for (const Input &in : inputs) {
        const StateModel::InputInfo i = info(in.name, 1, number++);
        l.sourceInfos << i;
        l.widgetSourceInfos << i;
        l.signal << (in.online ? 1 : 0);
        l.names << in.name;
        l.widgetNames << in.name;
        if (in.external) {
            l.externalInfos << i;
            l.widgetExternalInfos << i;
        }
    }
    l.externalInfos << info("MVR", 15);
    l.widgetExternalInfos << info("MVR", 15);
    l.names << "MVR";
    l.widgetNames << "MVR";
    return l;
}

} // namespace AuxSourceFixture
