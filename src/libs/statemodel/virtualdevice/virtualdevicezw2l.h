#pragma once

#include "virtualdevicebase.h"

namespace VIRTUAL_DEVICE {

// The offline device of its model family: only its input table is its own.
class STATEMODEL_EXPORT VirtualDeviceZW2l : public VirtualDeviceBase
{
public:
    VirtualDeviceZW2l(double protocolVersion, int modelId);
    ~VirtualDeviceZW2l() override;

    QList<StateModel::InputPropertyData> createDeviceSignalInfo() override;
};

} // namespace VIRTUAL_DEVICE
