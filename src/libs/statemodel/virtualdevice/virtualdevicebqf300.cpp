/*
 * Supplies this model's seven inputs, then replaces three generated names with fixed ones.
 */
#include "virtualdevicebqf300.h"

namespace VIRTUAL_DEVICE {

VirtualdeviceBQF300::VirtualdeviceBQF300(double protocolVersion, int modelId)
    : VirtualDeviceBase(protocolVersion, modelId)
{
}

VirtualdeviceBQF300::~VirtualdeviceBQF300() = default;

QList<StateModel::InputPropertyData> VirtualdeviceBQF300::createDeviceSignalInfo()
{
    QList<StateModel::InputPropertyData> inputs = buildInputs({{INPUT_HDMI, 0}, {INPUT_HDMI, 1}, {INPUT_DVI, 2}, {INPUT_SDI, 3}, {INPUT_OPT, 4}, {INPUT_OPT, 5}, {INPUT_DVI_MOSAIC, 6}});
    // The index is the list position, which here equals the group number, so the fixed ending 05
    // still matches group 4.
    renameInput(inputs, 4, QStringLiteral("OPT1-05"));
    renameInput(inputs, 5, QStringLiteral("OPT1-06"));
    renameInput(inputs, 6, QStringLiteral("MOSAIC-07"));
    return inputs;
}

} // namespace VIRTUAL_DEVICE
