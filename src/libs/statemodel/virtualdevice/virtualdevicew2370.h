#pragma once

#include "virtualdevicebase.h"

namespace VIRTUAL_DEVICE {

// The offline device of its model family: only its input table is its own.
class STATEMODEL_EXPORT VirtualdeviceW2370 : public VirtualDeviceBase
{
public:
    VirtualdeviceW2370(double protocolVersion, int modelId);
    ~VirtualdeviceW2370() override;

    QList<StateModel::InputPropertyData> createDeviceSignalInfo() override;
};

} // namespace VIRTUAL_DEVICE
