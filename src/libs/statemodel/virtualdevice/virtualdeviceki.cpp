/*
 * Supplies the nine inputs of this offline model; everything else is inherited.
 */
#include "virtualdeviceki.h"

namespace VIRTUAL_DEVICE {

VirtualDeviceKI::VirtualDeviceKI(double protocolVersion, int modelId)
    : VirtualDeviceBase(protocolVersion, modelId)
{
}

VirtualDeviceKI::~VirtualDeviceKI() = default;

QList<StateModel::InputPropertyData> VirtualDeviceKI::createDeviceSignalInfo()
{
    // The mosaic entry keeps its generated name, ending in 09, as no rename follows.
    return buildInputs({{INPUT_DP12, 0}, {INPUT_HDMI20, 1}, {INPUT_SDI12G, 2}, {INPUT_SDI12G, 3}, {INPUT_DVI, 4}, {INPUT_DVI, 5}, {INPUT_DVI, 6}, {INPUT_DVI, 7}, {INPUT_DVI_MOSAIC, 8}});
}

} // namespace VIRTUAL_DEVICE
