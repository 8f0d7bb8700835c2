#pragma once

#include "virtualdevicebase.h"

namespace VIRTUAL_DEVICE {

// The offline device of its model family: only its input table is its own.
class STATEMODEL_EXPORT virtualDeviceW2170m : public VirtualDeviceBase
{
public:
    virtualDeviceW2170m(double protocolVersion, int modelId);
    ~virtualDeviceW2170m() override;

    QList<StateModel::InputPropertyData> createDeviceSignalInfo() override;
};

} // namespace VIRTUAL_DEVICE
