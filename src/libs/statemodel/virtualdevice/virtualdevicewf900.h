#pragma once

#include "virtualdevicebase.h"

namespace VIRTUAL_DEVICE {

// The offline device of its model family: only its input table is its own.
class STATEMODEL_EXPORT VirtualdeviceWF900 : public VirtualDeviceBase
{
public:
    VirtualdeviceWF900(double protocolVersion, int modelId);
    ~VirtualdeviceWF900() override;

    QList<StateModel::InputPropertyData> createDeviceSignalInfo() override;
};

} // namespace VIRTUAL_DEVICE
