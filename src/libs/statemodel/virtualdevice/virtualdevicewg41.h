#pragma once

#include "virtualdevicebase.h"

namespace VIRTUAL_DEVICE {

// The offline device of its model family: only its input table is its own.
class STATEMODEL_EXPORT VirtualDeviceWG41 : public VirtualDeviceBase
{
public:
    VirtualDeviceWG41(double protocolVersion, int modelId);
    ~VirtualDeviceWG41() override;

    QList<StateModel::InputPropertyData> createDeviceSignalInfo() override;
};

} // namespace VIRTUAL_DEVICE
