#pragma once

#include "virtualdevicebase.h"

namespace VIRTUAL_DEVICE {

// The offline device of its model family: only its input table is its own.
class STATEMODEL_EXPORT VirtualDevice4KSolvane : public VirtualDeviceBase
{
public:
    VirtualDevice4KSolvane(double protocolVersion, int modelId);
    ~VirtualDevice4KSolvane() override;

    QList<StateModel::InputPropertyData> createDeviceSignalInfo() override;
};

} // namespace VIRTUAL_DEVICE
