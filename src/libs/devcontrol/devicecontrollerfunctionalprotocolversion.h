#pragma once

#include "devicecontrollerbase.h"
#include "functionprotocol.h"

#include <inputsourcecombine.h>

// Reads each listed device's function-protocol file (information at 0x13700000, the
// bytes in parts of at most 1024 from 0x13700080) and decodes its entries
// (code 2, length 2, value) into the device's function capability set. Devices are read
// side by side, each device's parts strictly one after another; the transfer state
// lives in the device's token. Ownership and threads as DeviceControllerBase.
class DEVCONTROL_EXPORT DeviceControllerFunctionalProtocolversion : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int InfoLength = 128;
    static constexpr int PartLength = 1024;
    // Larger files are refused: the size comes from the device and the whole file is
    // held in memory.
    static constexpr int MaxFileBytes = 1024 * 1024;

    DeviceControllerFunctionalProtocolversion();
    DeviceControllerFunctionalProtocolversion(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;

    // False when the announced size is negative or above the cap.
    bool BytesToFileInfo(StateModel::DeviceFunctionProtocolVersiondata &set, QByteArray bytes, TampInfo *token);
    void readProtocolVersionData(TampInfo *token);
    void analyticalProtocolVersionData(TampInfo *token);
    static void BytesToProtocolVersionData(StateModel::DeviceFunctionProtocolVersiondata *set,
                                           StateModel::FUNCTION_PROTOCOL_CODE code, QByteArray const &value);
    static void BytesToGlobalInfo(StateModel::DeviceFunctionProtocolVersiondata *set, QByteArray const &value);
    // After the version byte: entries of key (1), count (1) and, when count > 0, a
    // resolution width (2) and height (2) followed by `count` refresh rates (2 each,
    // kept as decimal texts); entries of a key already present add to it.
    static void BytesToInputSourceInfo(StateModel::DeviceFunctionProtocolVersiondata *set, QByteArray const &value);
    static void BytesToWindowInfo(StateModel::DeviceFunctionProtocolVersiondata *set, QByteArray const &value);
    static void BytesToCutInfo(StateModel::DeviceFunctionProtocolVersiondata *set, QByteArray const &value);

    // The crop layout version a device's capability set gives (version 0 without one).
    static FUNCTION_PROTOCOL_VERSION cropVersionOf(const StateModel::DeviceBaseInfo &device);

public slots:
    void slot_CompletedReaddata(void *sender, PackageBase *e);

protected:
    QString m_infoTag = QStringLiteral("Read_VideoControlReadFunctionProtocolVersionFileInfo");
    QString m_dataTag = QStringLiteral("Read_VideoControlFunctionProtocolVersionData");

private:
    void fail(TampInfo *token);
};
