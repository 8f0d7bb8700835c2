/*
 * Supplies seven inputs for this offline model and serves as base class of VirtualDeviceWG9.
 */
#include "virtualdeviceyh3.h"

namespace VIRTUAL_DEVICE {

VirtualDeviceYH3::VirtualDeviceYH3(double protocolVersion, int modelId)
    : VirtualDeviceBase(protocolVersion, modelId)
{
}

VirtualDeviceYH3::~VirtualDeviceYH3() = default;

QList<StateModel::InputPropertyData> VirtualDeviceYH3::createDeviceSignalInfo()
{
    // VirtualDeviceWG9 overrides this table, so edits here do not reach it.
    return buildInputs({{INPUT_DP, 0}, {INPUT_SDI, 1}, {INPUT_HDMI, 2}, {INPUT_DVI, 3}, {INPUT_DVI, 4}, {INPUT_DVI, 5}, {INPUT_DVI, 6}});
}

} // namespace VIRTUAL_DEVICE
