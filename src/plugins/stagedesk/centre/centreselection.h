#pragma once

// The current selection as the centre panel reads it: the devices of the selected
// group, in key order; the first one decides work mode, edit target and PGM state.
#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>
#include <globalinfo.h>
#include <iconfigure.h>
#include <mainwindow.h>

#include <QList>

namespace CentreSelection {

inline QList<StateModel::DeviceBaseInfo> devices()
{
    StateModel::DeviceDataInfo *group = StateModel::DeviceBookModel::getInstance()->getCurSelDevice();
    return group ? group->getDeviceData().values() : QList<StateModel::DeviceBaseInfo>();
}

inline bool first(StateModel::DeviceBaseInfo &out)
{
    const QList<StateModel::DeviceBaseInfo> list = devices();
    if (list.isEmpty())
        return false;
    out = list.first();
    return true;
}

inline StateModel::DeviceControlData *controlData(const StateModel::DeviceBaseInfo &device)
{
    return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
}

// The first selected device's global record; false without selection or control data.
inline bool firstGlobal(StateModel::GlobalInfo &out, StateModel::DeviceBaseInfo *device = nullptr)
{
    StateModel::DeviceBaseInfo dev;
    if (!first(dev))
        return false;
    StateModel::DeviceControlData *data = controlData(dev);
    if (!data)
        return false;
    data->getGlobalInfo(out);
    if (device)
        *device = dev;
    return true;
}

// The application's main window, null without one (tests).
inline QWidget *mainWindow()
{
    return IConfigure::mainWindow();
}

} // namespace CentreSelection
