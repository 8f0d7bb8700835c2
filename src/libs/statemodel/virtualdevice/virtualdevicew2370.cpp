/*
 * Supplies the six inputs of this offline model; everything else is inherited.
 */
#include "virtualdevicew2370.h"

namespace VIRTUAL_DEVICE {

VirtualdeviceW2370::VirtualdeviceW2370(double protocolVersion, int modelId)
    : VirtualDeviceBase(protocolVersion, modelId)
{
}

VirtualdeviceW2370::~VirtualdeviceW2370() = default;

QList<StateModel::InputPropertyData> VirtualdeviceW2370::createDeviceSignalInfo()
{
    // The four DVI entries take groups 1 to 4, hence endings 02 to 05.
    return buildInputs({{INPUT_HDMI20, 0}, {INPUT_DVI, 1}, {INPUT_DVI, 2}, {INPUT_DVI, 3}, {INPUT_DVI, 4}, {INPUT_SDI, 5}});
}

} // namespace VIRTUAL_DEVICE
