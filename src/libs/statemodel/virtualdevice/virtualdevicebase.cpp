/*
 * Builds the data of an offline device from the stored protocol version and model id. Subclasses
 * replace only the input table and pass it to buildInputs, which turns each type and group number
 * into a full record. Control data and global settings are default-constructed on each call.
 */
#include "virtualdevicebase.h"

#include <orincurrencycommonforlumeo.h>

namespace VIRTUAL_DEVICE {

using namespace StateModel;

VirtualDeviceBase::VirtualDeviceBase(double protocolVersion, int modelId)
    : m_protocolVersion(protocolVersion)
    , m_modelId(modelId)
{
}

VirtualDeviceBase::~VirtualDeviceBase() = default;

DeviceControlData VirtualDeviceBase::createDeviceControlData()
{
    return DeviceControlData();
}

GlobalInfo VirtualDeviceBase::createDeviceGlobalInfo()
{
    return GlobalInfo();
}

DeviceBaseInfo VirtualDeviceBase::createDevice(QString const &name, QString const &port, int connectId)
{
    DeviceBaseInfo device;
    device.setCommPortName(port);
    device.setLinkPortDescName(port);
    device.setDevModelID(m_modelId);
    // Keeps only the low byte, read as signed: 5 stays 5, 255 becomes -1 and 256 becomes 0.
    device.setConnectID(static_cast<signed char>(connectId & 0xFF));
    device.setProtolVersion(m_protocolVersion);
    device.setDeviceName(name);
    device.setIsVirtualDevice(true);
    return device;
}

QList<InputPropertyData> VirtualDeviceBase::buildInputs(std::initializer_list<InputEntry> entries)
{
    QList<InputPropertyData> list;
    for (const InputEntry &entry : entries) {
        InputPropertyData record;
        InputInfo input;
        input.setInputSourceNo(0);
        input.setInputSourceType(entry.type);
        // Pads to at least two digits: group 0 gives 01, group 9 gives 10.
        const QString digits = QStringLiteral("%1").arg(entry.groupNo + 1, 2, 10, QLatin1Char('0'));
        input.setGroupName(digits);
        input.setGroupNo(entry.groupNo);
        input.setName(OrinCurrencyCommonForLumeo::GetSignaleName(entry.type, 0) + QLatin1Char('-') + digits);
        input.setTimingState(TIMING_STATE_NONE);
        record.setInputInfo(input);
        list.append(record);
    }
    return list;
}

void VirtualDeviceBase::renameInput(QList<InputPropertyData> &list, int index, const QString &name)
{
    // Edits a copy, so it must be written back to take effect. The index must lie within the list.
    InputInfo input = list.at(index).getInputInfo();
    input.setName(name);
    list[index].setInputInfo(input);
}

// Fallback table for a model without an override: one input per listed type.
QList<InputPropertyData> VirtualDeviceBase::createDeviceSignalInfo()
{
    return buildInputs({{INPUT_DVI, 0}, {INPUT_HDMI, 1}, {INPUT_VGA, 2}, {INPUT_SDI, 3}, {INPUT_CVBS, 4},
                        {INPUT_DDVI, 5}, {INPUT_HDMI14, 6}, {INPUT_DP, 7}, {INPUT_DP12, 8}, {INPUT_HDMI20, 9},
                        {INPUT_USB, 10}, {INPUT_SDI6G, 11}, {INPUT_SDI12G, 12}, {INPUT_DVI_MOSAIC, 13}});
}

} // namespace VIRTUAL_DEVICE
