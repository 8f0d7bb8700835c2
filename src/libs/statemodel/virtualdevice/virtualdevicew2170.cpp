/*
 * Supplies the seven inputs of this offline model; everything else is inherited.
 */
#include "virtualdevicew2170.h"

namespace VIRTUAL_DEVICE {

VirtualDeviceW2170::VirtualDeviceW2170(double protocolVersion, int modelId)
    : VirtualDeviceBase(protocolVersion, modelId)
{
}

VirtualDeviceW2170::~VirtualDeviceW2170() = default;

QList<StateModel::InputPropertyData> VirtualDeviceW2170::createDeviceSignalInfo()
{
    // Only HDMI occurs twice; its entries end in 01 and 02.
    return buildInputs({{INPUT_HDMI, 0}, {INPUT_HDMI, 1}, {INPUT_SDI, 2}, {INPUT_DVI, 3}, {INPUT_CVBS, 4}, {INPUT_VGA, 5}, {INPUT_USB, 6}});
}

} // namespace VIRTUAL_DEVICE
