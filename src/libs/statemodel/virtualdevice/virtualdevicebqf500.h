#pragma once

#include "virtualdevicebase.h"

namespace VIRTUAL_DEVICE {

// The offline device of its model family: only its input table is its own.
class STATEMODEL_EXPORT VirtualdeviceBQF500 : public VirtualDeviceBase
{
public:
    VirtualdeviceBQF500(double protocolVersion, int modelId);
    ~VirtualdeviceBQF500() override;

    QList<StateModel::InputPropertyData> createDeviceSignalInfo() override;
};

} // namespace VIRTUAL_DEVICE
