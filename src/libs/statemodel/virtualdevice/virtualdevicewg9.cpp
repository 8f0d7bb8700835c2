/*
 * Replaces the input table inherited from VirtualDeviceYH3 with eight entries of its own.
 */
#include "virtualdevicewg9.h"

namespace VIRTUAL_DEVICE {

VirtualDeviceWG9::VirtualDeviceWG9(double protocolVersion, int modelId)
    : VirtualDeviceYH3(protocolVersion, modelId)
{
}

VirtualDeviceWG9::~VirtualDeviceWG9() = default;

QList<StateModel::InputPropertyData> VirtualDeviceWG9::createDeviceSignalInfo()
{
    // The three unknown entries still become full records, in groups 5 to 7.
    return buildInputs({{INPUT_HDMI, 0}, {INPUT_SDI, 1}, {INPUT_HDMI14, 2}, {INPUT_DVI, 3}, {INPUT_DVI, 4}, {INPUT_UNKNOWN, 5}, {INPUT_UNKNOWN, 6}, {INPUT_UNKNOWN, 7}});
}

} // namespace VIRTUAL_DEVICE
