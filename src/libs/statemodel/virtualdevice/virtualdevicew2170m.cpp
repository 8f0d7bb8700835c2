/*
 * Supplies the four inputs of this offline model; everything else is inherited.
 */
#include "virtualdevicew2170m.h"

namespace VIRTUAL_DEVICE {

virtualDeviceW2170m::virtualDeviceW2170m(double protocolVersion, int modelId)
    : VirtualDeviceBase(protocolVersion, modelId)
{
}

virtualDeviceW2170m::~virtualDeviceW2170m() = default;

QList<StateModel::InputPropertyData> virtualDeviceW2170m::createDeviceSignalInfo()
{
    // Group numbers follow list order, so SDI in group 3 ends in 04.
    return buildInputs({{INPUT_HDMI, 0}, {INPUT_HDMI, 1}, {INPUT_DVI, 2}, {INPUT_SDI, 3}});
}

} // namespace VIRTUAL_DEVICE
