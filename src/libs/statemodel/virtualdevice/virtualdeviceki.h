#pragma once

#include "virtualdevicebase.h"

namespace VIRTUAL_DEVICE {

// The offline device of its model family: only its input table is its own.
class STATEMODEL_EXPORT VirtualDeviceKI : public VirtualDeviceBase
{
public:
    VirtualDeviceKI(double protocolVersion, int modelId);
    ~VirtualDeviceKI() override;

    QList<StateModel::InputPropertyData> createDeviceSignalInfo() override;
};

} // namespace VIRTUAL_DEVICE
