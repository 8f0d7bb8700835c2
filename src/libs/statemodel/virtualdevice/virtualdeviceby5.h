#pragma once

#include "virtualdevicebase.h"

namespace VIRTUAL_DEVICE {

// The offline device of its model family: only its input table is its own.
class STATEMODEL_EXPORT VirtualDeviceBY5 : public VirtualDeviceBase
{
public:
    VirtualDeviceBY5(double protocolVersion, int modelId);
    ~VirtualDeviceBY5() override;

    QList<StateModel::InputPropertyData> createDeviceSignalInfo() override;
};

} // namespace VIRTUAL_DEVICE
