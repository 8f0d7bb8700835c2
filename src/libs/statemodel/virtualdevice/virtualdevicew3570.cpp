/*
 * Supplies the four inputs of this offline model; everything else is inherited.
 */
#include "virtualdevicew3570.h"

namespace VIRTUAL_DEVICE {

VirtualdeviceW3570::VirtualdeviceW3570(double protocolVersion, int modelId)
    : VirtualDeviceBase(protocolVersion, modelId)
{
}

VirtualdeviceW3570::~VirtualdeviceW3570() = default;

QList<StateModel::InputPropertyData> VirtualdeviceW3570::createDeviceSignalInfo()
{
    // Four different types, one entry each, with endings 01 to 04.
    return buildInputs({{INPUT_HDMI20, 0}, {INPUT_HDMI, 1}, {INPUT_SDI, 2}, {INPUT_DP12, 3}});
}

} // namespace VIRTUAL_DEVICE
