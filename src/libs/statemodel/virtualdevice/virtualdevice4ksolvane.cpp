/*
 * Supplies the input table of this offline model; the rest comes from the base class.
 */
#include "virtualdevice4ksolvane.h"

namespace VIRTUAL_DEVICE {

VirtualDevice4KSolvane::VirtualDevice4KSolvane(double protocolVersion, int modelId)
    : VirtualDeviceBase(protocolVersion, modelId)
{
}

VirtualDevice4KSolvane::~VirtualDevice4KSolvane() = default;

QList<StateModel::InputPropertyData> VirtualDevice4KSolvane::createDeviceSignalInfo()
{
    // Six inputs whose groups 0 to 5 give the endings 01 to 06.
    return buildInputs({{INPUT_DDVI, 0}, {INPUT_DDVI, 1}, {INPUT_DP12, 2}, {INPUT_HDMI20, 3}, {INPUT_SDI12G, 4}, {INPUT_SDI12G, 5}});
}

} // namespace VIRTUAL_DEVICE
