#pragma once

#include "virtualdevicebase.h"

namespace VIRTUAL_DEVICE {

// The offline device of its model family: only its input table is its own.
class STATEMODEL_EXPORT VirtualDeviceW2170 : public VirtualDeviceBase
{
public:
    VirtualDeviceW2170(double protocolVersion, int modelId);
    ~VirtualDeviceW2170() override;

    QList<StateModel::InputPropertyData> createDeviceSignalInfo() override;
};

} // namespace VIRTUAL_DEVICE
