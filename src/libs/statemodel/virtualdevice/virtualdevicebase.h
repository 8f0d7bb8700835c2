#pragma once

#include "devicecontroldata.h"

#include <initializer_list>

namespace VIRTUAL_DEVICE {

// The creator of one offline device model: it builds the device identity marked
// virtual, fresh control data, the model's fixed input list and fresh global settings
// without any connection. Keeps only its protocol version and model id; the registry
// owns the objects during one rebuild. Any thread; shares nothing.
class STATEMODEL_EXPORT VirtualDeviceBase
{
public:
    VirtualDeviceBase(double protocolVersion, int modelId);
    virtual ~VirtualDeviceBase();

    virtual StateModel::DeviceControlData createDeviceControlData();
    virtual QList<StateModel::InputPropertyData> createDeviceSignalInfo();
    virtual StateModel::GlobalInfo createDeviceGlobalInfo();

    StateModel::DeviceBaseInfo createDevice(QString const &name, QString const &port, int connectId);

protected:
    struct InputEntry
    {
        EInputSourceType type;
        int groupNo;
    };
    // Builds the list entry by entry: group name and name end in groupNo + 1 as two
    // digits, source number and timing state 0.
    static QList<StateModel::InputPropertyData> buildInputs(std::initializer_list<InputEntry> entries);
    // Gives the entry at index a new name, everything else kept.
    static void renameInput(QList<StateModel::InputPropertyData> &list, int index, const QString &name);

private:
    double m_protocolVersion;
    int m_modelId;
};

} // namespace VIRTUAL_DEVICE
