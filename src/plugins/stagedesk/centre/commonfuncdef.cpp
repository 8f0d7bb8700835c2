/*
 * Answers questions about split mode and effect speed by reading the device models afresh on each
 * call, so nothing has to be refreshed when the selection changes.
 */
#include "commonfuncdef.h"

#include "centreselection.h"

int CommonFuncDef::getDeviceSplitMode(const StateModel::DeviceBaseInfo &device) const
{
    StateModel::DeviceControlData *data = CentreSelection::controlData(device);
    if (!data)
        return 1;
    StateModel::GlobalInfo global;
    data->getGlobalInfo(global);
    return int(global.getEmSplitMode());
}

int CommonFuncDef::getDeviceSplitMode(const QList<StateModel::DeviceBaseInfo> &devices) const
{
    return devices.isEmpty() ? 1 : getDeviceSplitMode(devices.first());
}

int CommonFuncDef::getEffectSpeedDecimalDigits() const
{
    StateModel::DeviceBaseInfo device;
    if (!CentreSelection::first(device))
        return 1;
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    const bool old = book->isProtocolBefore2_0(device);
    // The first three device kinds get two decimals only when isProtocolBefore2_0() holds, the
    // next three whatever it says; any other device gets one.
    if ((book->isDeviceYH3(device) || book->isDeviceBY2(device) || book->isDeviceWG9(device)) && old)
        return 2;
    if (book->isDeviceWF7L(device) || book->isDeviceWF8L(device) || book->isDeviceZW2L(device))
        return 2;
    return 1;
}
