/*
 * Supplies the eight inputs of this offline model, with group numbers counted per type.
 */
#include "virtualdevicewg41.h"

namespace VIRTUAL_DEVICE {

VirtualDeviceWG41::VirtualDeviceWG41(double protocolVersion, int modelId)
    : VirtualDeviceBase(protocolVersion, modelId)
{
}

VirtualDeviceWG41::~VirtualDeviceWG41() = default;

QList<StateModel::InputPropertyData> VirtualDeviceWG41::createDeviceSignalInfo()
{
    // Group differs from list position here: the last entry is DVI group 1, ending in 02.
    return buildInputs({{INPUT_DVI, 0}, {INPUT_DVI, 2}, {INPUT_HDMI, 0}, {INPUT_CVBS, 0}, {INPUT_CVBS, 1}, {INPUT_VGA, 0}, {INPUT_VGA, 1}, {INPUT_DVI, 1}});
}

} // namespace VIRTUAL_DEVICE
