#pragma once

#include "virtualdevicebase.h"

namespace VIRTUAL_DEVICE {

// The offline device of its model family: only its input table is its own.
class STATEMODEL_EXPORT VirtualdeviceW3570 : public VirtualDeviceBase
{
public:
    VirtualdeviceW3570(double protocolVersion, int modelId);
    ~VirtualdeviceW3570() override;

    QList<StateModel::InputPropertyData> createDeviceSignalInfo() override;
};

} // namespace VIRTUAL_DEVICE
