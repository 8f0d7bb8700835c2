#pragma once

#include "devicecontrollerbase.h"

#include <inputpropertydata.h>

// Data type 14 for the WG41 family: a fixed table of eight inputs (resolution records
// and names, no count, no EDID files); a write patches the current input's EDID for
// its new resolution, whatever the sub-command.
// Lives as long as its control adapter; GUI thread only.
class DEVCONTROL_EXPORT DeviceControllerInputResolutionWG41 : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int InputCount = 8;

    DeviceControllerInputResolutionWG41();
    DeviceControllerInputResolutionWG41(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    bool analyseInputSourceName(StateModel::InputSourceNameData *out, const QByteArray &record);
    bool ReplaceNewValue(const StateModel::InputPropertyData &input, QByteArray &edid);

private slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *package);
    void slot_CompletedWriteEDIDDataForHW(void *sender, PackageBase *package);

private:
    void initTags();
    void readInputSourceName(TampInfo *token);
    void SetOperCmd(TampInfo *token, const StateModel::InputPropertyData &input);
    void ReadEDIDValue(TampInfo *token);
    void SetEDIDValue(const QByteArray &edid, TampInfo *token);

    QString m_SetEdidCmdInfo;
    QString m_ReadEdidInfo;
    QString m_SetEdidInfo;
    QString m_ReadResolutionInfo;
    QString m_ReadSourceName;
};
