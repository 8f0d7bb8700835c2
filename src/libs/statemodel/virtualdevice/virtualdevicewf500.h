#pragma once

#include "virtualdevicebase.h"

namespace VIRTUAL_DEVICE {

// The offline device of its model family: only its input table is its own.
class STATEMODEL_EXPORT VirtualdeviceWF500 : public VirtualDeviceBase
{
public:
    VirtualdeviceWF500(double protocolVersion, int modelId);
    ~VirtualdeviceWF500() override;

    QList<StateModel::InputPropertyData> createDeviceSignalInfo() override;
};

} // namespace VIRTUAL_DEVICE
