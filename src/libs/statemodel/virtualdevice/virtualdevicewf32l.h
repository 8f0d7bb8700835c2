#pragma once

#include "virtualdevicebase.h"

namespace VIRTUAL_DEVICE {

// The offline device of its model family: only its input table is its own.
class STATEMODEL_EXPORT VirtualdeviceWF32l : public VirtualDeviceBase
{
public:
    VirtualdeviceWF32l(double protocolVersion, int modelId);
    ~VirtualdeviceWF32l() override;

    QList<StateModel::InputPropertyData> createDeviceSignalInfo() override;
};

} // namespace VIRTUAL_DEVICE
