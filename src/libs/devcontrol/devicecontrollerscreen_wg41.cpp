/*
 * Supplies the header hook that the inherited write calls before it adds the output records;
 * sending and answer handling stay with the base class.
 */
#include "devicecontrollerscreen_wg41.h"

#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"
#include "globalinfo.h"

using StateModel::DeviceControlData;
using StateModel::GlobalInfo;

DeviceControllerScreenWG41::DeviceControllerScreenWG41() : DeviceControllerScreenWG41(nullptr, 0.0) {}

DeviceControllerScreenWG41::DeviceControllerScreenWG41(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerScreen(proxy, protocolVersion)
{
}

void DeviceControllerScreenWG41::fillHeader(QByteArray &block, const StateModel::DeviceBaseInfo &device, bool) const
{
    DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    GlobalInfo global;
    if (data)
        data->getGlobalInfo(global);
    block[3] = char(global.getOutputMapSwitch() ? 1 : 0);
    QList<int> map = global.getOutMapData();
    // A map without exactly four entries is replaced by the identity map, so at(i) below stays in
    // range and bytes 4 to 7 become 0, 1, 2, 3.
    if (map.size() != 4)
        map = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i)
        block[4 + i] = char(map.at(i) & 0xFF);
}
