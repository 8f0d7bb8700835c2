/*
 * Supplies the model's fixed input table: two HDMI, two SDI, two DVI and one USB, paired with 0 to
 * 6 in that order.
 */
#include "virtualdevicezw2l.h"

namespace VIRTUAL_DEVICE {

VirtualDeviceZW2l::VirtualDeviceZW2l(double protocolVersion, int modelId)
    : VirtualDeviceBase(protocolVersion, modelId)
{
}

VirtualDeviceZW2l::~VirtualDeviceZW2l() = default;

QList<StateModel::InputPropertyData> VirtualDeviceZW2l::createDeviceSignalInfo()
{
    return buildInputs({{INPUT_HDMI, 0}, {INPUT_HDMI, 1}, {INPUT_SDI, 2}, {INPUT_SDI, 3}, {INPUT_DVI, 4}, {INPUT_DVI, 5}, {INPUT_USB, 6}});
}

} // namespace VIRTUAL_DEVICE
