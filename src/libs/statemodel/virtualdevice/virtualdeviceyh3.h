#pragma once

#include "virtualdevicebase.h"

namespace VIRTUAL_DEVICE {

// The offline device of its model family: only its input table is its own.
class STATEMODEL_EXPORT VirtualDeviceYH3 : public VirtualDeviceBase
{
public:
    VirtualDeviceYH3(double protocolVersion, int modelId);
    ~VirtualDeviceYH3() override;

    QList<StateModel::InputPropertyData> createDeviceSignalInfo() override;
};

} // namespace VIRTUAL_DEVICE
