#pragma once

#include "virtualdevicebase.h"

namespace VIRTUAL_DEVICE {

// The offline device of its model family: only its input table is its own.
class STATEMODEL_EXPORT VirtualDeviceWF7l : public VirtualDeviceBase
{
public:
    VirtualDeviceWF7l(double protocolVersion, int modelId);
    ~VirtualDeviceWF7l() override;

    QList<StateModel::InputPropertyData> createDeviceSignalInfo() override;
};

} // namespace VIRTUAL_DEVICE
