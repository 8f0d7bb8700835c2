/*
 * Supplies the ten inputs of this offline model; everything else is inherited.
 */
#include "virtualdevicewf7l.h"

namespace VIRTUAL_DEVICE {

VirtualDeviceWF7l::VirtualDeviceWF7l(double protocolVersion, int modelId)
    : VirtualDeviceBase(protocolVersion, modelId)
{
}

VirtualDeviceWF7l::~VirtualDeviceWF7l() = default;

QList<StateModel::InputPropertyData> VirtualDeviceWF7l::createDeviceSignalInfo()
{
    // USB in group 9 is the tenth entry and ends in 10, still two digits.
    return buildInputs({{INPUT_HDMI, 0}, {INPUT_HDMI, 1}, {INPUT_SDI, 2}, {INPUT_SDI, 3}, {INPUT_DVI, 4}, {INPUT_CVBS, 5}, {INPUT_CVBS, 6}, {INPUT_VGA, 7}, {INPUT_VGA, 8}, {INPUT_USB, 9}});
}

} // namespace VIRTUAL_DEVICE
