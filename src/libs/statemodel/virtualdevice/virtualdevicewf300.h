#pragma once

#include "virtualdevicebase.h"

namespace VIRTUAL_DEVICE {

// The offline device of its model family: only its input table is its own.
class STATEMODEL_EXPORT VirtualdeviceWF300 : public VirtualDeviceBase
{
public:
    VirtualdeviceWF300(double protocolVersion, int modelId);
    ~VirtualdeviceWF300() override;

    QList<StateModel::InputPropertyData> createDeviceSignalInfo() override;
};

} // namespace VIRTUAL_DEVICE
