/*
 * Supplies the nine inputs of this offline model; everything else is inherited.
 */
#include "virtualdeviceby5.h"

namespace VIRTUAL_DEVICE {

VirtualDeviceBY5::VirtualDeviceBY5(double protocolVersion, int modelId)
    : VirtualDeviceBase(protocolVersion, modelId)
{
}

VirtualDeviceBY5::~VirtualDeviceBY5() = default;

QList<StateModel::InputPropertyData> VirtualDeviceBY5::createDeviceSignalInfo()
{
    // Repeated types stay distinct by group: the four DVI entries end in 04 to 07.
    return buildInputs({{INPUT_DP, 0}, {INPUT_HDMI, 1}, {INPUT_HDMI, 2}, {INPUT_DVI, 3}, {INPUT_DVI, 4}, {INPUT_DVI, 5}, {INPUT_DVI, 6}, {INPUT_DP12, 7}, {INPUT_SDI, 8}});
}

} // namespace VIRTUAL_DEVICE
