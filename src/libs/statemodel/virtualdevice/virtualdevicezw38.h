#pragma once

#include "virtualdevicebase.h"

namespace VIRTUAL_DEVICE {

// The offline device of its model family: only its input table is its own.
class STATEMODEL_EXPORT VirtualDeviceZW38 : public VirtualDeviceBase
{
public:
    VirtualDeviceZW38(double protocolVersion, int modelId);
    ~VirtualDeviceZW38() override;

    QList<StateModel::InputPropertyData> createDeviceSignalInfo() override;
};

} // namespace VIRTUAL_DEVICE
