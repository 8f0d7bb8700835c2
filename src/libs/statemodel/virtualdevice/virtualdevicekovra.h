#pragma once

#include "virtualdevicebase.h"

namespace VIRTUAL_DEVICE {

// The offline device of its model family: only its input table is its own.
class STATEMODEL_EXPORT VirtualDeviceKovra : public VirtualDeviceBase
{
public:
    VirtualDeviceKovra(double protocolVersion, int modelId);
    ~VirtualDeviceKovra() override;

    QList<StateModel::InputPropertyData> createDeviceSignalInfo() override;
};

} // namespace VIRTUAL_DEVICE
