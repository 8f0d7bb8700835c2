#pragma once

#include "virtualdeviceyh3.h"

namespace VIRTUAL_DEVICE {

// The offline device of its model family: only its input table is its own.
class STATEMODEL_EXPORT VirtualDeviceWG9 : public VirtualDeviceYH3
{
public:
    VirtualDeviceWG9(double protocolVersion, int modelId);
    ~VirtualDeviceWG9() override;

    QList<StateModel::InputPropertyData> createDeviceSignalInfo() override;
};

} // namespace VIRTUAL_DEVICE
