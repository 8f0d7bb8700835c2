#pragma once

#include "virtualdevicebase.h"

namespace VIRTUAL_DEVICE {

// The offline device of its model family: only its input table is its own.
class STATEMODEL_EXPORT VirtualDeviceWB21 : public VirtualDeviceBase
{
public:
    VirtualDeviceWB21(double protocolVersion, int modelId);
    ~VirtualDeviceWB21() override;

    QList<StateModel::InputPropertyData> createDeviceSignalInfo() override;
};

} // namespace VIRTUAL_DEVICE
