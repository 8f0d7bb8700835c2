/*
 * Supplies the eight inputs of this offline model; everything else is inherited.
 */
#include "virtualdevicewf32l.h"

namespace VIRTUAL_DEVICE {

VirtualdeviceWF32l::VirtualdeviceWF32l(double protocolVersion, int modelId)
    : VirtualDeviceBase(protocolVersion, modelId)
{
}

VirtualdeviceWF32l::~VirtualdeviceWF32l() = default;

QList<StateModel::InputPropertyData> VirtualdeviceWF32l::createDeviceSignalInfo()
{
    // The first six entries equal those of VirtualdeviceW2370; a second SDI and a mosaic input
    // follow.
    return buildInputs({{INPUT_HDMI20, 0}, {INPUT_DVI, 1}, {INPUT_DVI, 2}, {INPUT_DVI, 3}, {INPUT_DVI, 4}, {INPUT_SDI, 5}, {INPUT_SDI, 6}, {INPUT_DVI_MOSAIC, 7}});
}

} // namespace VIRTUAL_DEVICE
