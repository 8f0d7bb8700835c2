/*
 * Supplies this model's eight inputs, then replaces three generated names with fixed ones.
 */
#include "virtualdevicewf900.h"

namespace VIRTUAL_DEVICE {

VirtualdeviceWF900::VirtualdeviceWF900(double protocolVersion, int modelId)
    : VirtualDeviceBase(protocolVersion, modelId)
{
}

VirtualdeviceWF900::~VirtualdeviceWF900() = default;

QList<StateModel::InputPropertyData> VirtualdeviceWF900::createDeviceSignalInfo()
{
    QList<StateModel::InputPropertyData> inputs = buildInputs({{INPUT_HDMI14, 0}, {INPUT_HDMI14, 1}, {INPUT_DVI_HDMI14, 2}, {INPUT_DVI_HDMI14, 3}, {INPUT_SDI, 4}, {INPUT_OPT, 5}, {INPUT_OPT, 6}, {INPUT_DVI_MOSAIC, 7}});
    // Indexes are list positions: inserting an entry before the OPT inputs would shift these
    // renames onto the wrong ones, and the endings would need changing too.
    renameInput(inputs, 5, QStringLiteral("OPT1-06"));
    renameInput(inputs, 6, QStringLiteral("OPT1-07"));
    renameInput(inputs, 7, QStringLiteral("MOSAIC-08"));
    return inputs;
}

} // namespace VIRTUAL_DEVICE
