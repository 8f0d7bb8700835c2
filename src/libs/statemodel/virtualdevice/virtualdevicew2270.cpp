/*
 * Supplies the four inputs of this offline model; everything else is inherited.
 */
#include "virtualdevicew2270.h"

namespace VIRTUAL_DEVICE {

virtualDeviceW2270::virtualDeviceW2270(double protocolVersion, int modelId)
    : VirtualDeviceBase(protocolVersion, modelId)
{
}

virtualDeviceW2270::~virtualDeviceW2270() = default;

QList<StateModel::InputPropertyData> virtualDeviceW2270::createDeviceSignalInfo()
{
    // The combined DVI and HDMI14 type is one entry, ending in 03.
    return buildInputs({{INPUT_HDMI14, 0}, {INPUT_HDMI14, 1}, {INPUT_DVI_HDMI14, 2}, {INPUT_SDI, 3}});
}

} // namespace VIRTUAL_DEVICE
