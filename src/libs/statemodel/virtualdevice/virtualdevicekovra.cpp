/*
 * Supplies the twelve inputs of this offline model; everything else is inherited.
 */
#include "virtualdevicekovra.h"

namespace VIRTUAL_DEVICE {

VirtualDeviceKovra::VirtualDeviceKovra(double protocolVersion, int modelId)
    : VirtualDeviceBase(protocolVersion, modelId)
{
}

VirtualDeviceKovra::~VirtualDeviceKovra() = default;

QList<StateModel::InputPropertyData> VirtualDeviceKovra::createDeviceSignalInfo()
{
    // Groups run from 0 to 11, so the endings go from 01 to 12, always two digits.
    return buildInputs({{INPUT_SDI, 0}, {INPUT_SDI, 1}, {INPUT_SDI, 2}, {INPUT_SDI, 3}, {INPUT_DVI, 4}, {INPUT_DVI, 5}, {INPUT_DVI, 6}, {INPUT_DVI, 7}, {INPUT_DP12, 8}, {INPUT_HDMI20, 9}, {INPUT_EXT, 10}, {INPUT_USB, 11}});
}

} // namespace VIRTUAL_DEVICE
