/*
 * Supplies the model's fixed input table: four DVI inputs take 0 to 3, then DP12, HDMI20 and
 * DVI_MOSAIC take 4 to 6.
 */
#include "virtualdevicezw38.h"

namespace VIRTUAL_DEVICE {

VirtualDeviceZW38::VirtualDeviceZW38(double protocolVersion, int modelId)
    : VirtualDeviceBase(protocolVersion, modelId)
{
}

VirtualDeviceZW38::~VirtualDeviceZW38() = default;

QList<StateModel::InputPropertyData> VirtualDeviceZW38::createDeviceSignalInfo()
{
    return buildInputs({{INPUT_DVI, 0}, {INPUT_DVI, 1}, {INPUT_DVI, 2}, {INPUT_DVI, 3}, {INPUT_DP12, 4}, {INPUT_HDMI20, 5}, {INPUT_DVI_MOSAIC, 6}});
}

} // namespace VIRTUAL_DEVICE
