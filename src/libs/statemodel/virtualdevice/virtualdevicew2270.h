#pragma once

#include "virtualdevicebase.h"

namespace VIRTUAL_DEVICE {

// The offline device of its model family: only its input table is its own.
class STATEMODEL_EXPORT virtualDeviceW2270 : public VirtualDeviceBase
{
public:
    virtualDeviceW2270(double protocolVersion, int modelId);
    ~virtualDeviceW2270() override;

    QList<StateModel::InputPropertyData> createDeviceSignalInfo() override;
};

} // namespace VIRTUAL_DEVICE
