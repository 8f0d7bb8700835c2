/*
 * Supplies the four inputs of this offline model; everything else is inherited.
 */
#include "virtualdevicewb21.h"

namespace VIRTUAL_DEVICE {

VirtualDeviceWB21::VirtualDeviceWB21(double protocolVersion, int modelId)
    : VirtualDeviceBase(protocolVersion, modelId)
{
}

VirtualDeviceWB21::~VirtualDeviceWB21() = default;

QList<StateModel::InputPropertyData> VirtualDeviceWB21::createDeviceSignalInfo()
{
    // Holds the same entries as the virtualDeviceW2270 table, but as a separate list.
    return buildInputs({{INPUT_HDMI14, 0}, {INPUT_HDMI14, 1}, {INPUT_DVI_HDMI14, 2}, {INPUT_SDI, 3}});
}

} // namespace VIRTUAL_DEVICE
