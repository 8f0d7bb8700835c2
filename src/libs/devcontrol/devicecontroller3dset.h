#pragma once

#include "devicecontrollerbase.h"

#include <t3dinfo.h>

// Data type 70: six 3D registers of a device (switch, source format, eye order,
// right-eye positions; third emitter and signal delay on device type 4). A read runs
// them one after another and stores the device's 3D record once, at the end (a broken
// chain keeps the record it found); a write sends the one setting its sub-command (13 to 18) names.
// Lives as long as its control adapter; GUI thread only.
class DEVCONTROL_EXPORT DeviceController3Dset : public DeviceControllerBase
{
    Q_OBJECT
public:
    DeviceController3Dset(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    // A read from that setting to the end of the chain, with a token of its own.
    void read3DModelInfo(StateModel::DeviceBaseInfo device);
    void read3DEyeFirst(StateModel::DeviceBaseInfo device);
    void read3DEyePosition(StateModel::DeviceBaseInfo device);
    void read3DThridEmiter(StateModel::DeviceBaseInfo device);
    void read3DSignalTime(StateModel::DeviceBaseInfo device);
    // The writes of sub-commands 14 to 18, to every device of the list.
    void write3DModelInfo();
    void write3DEyeFirst();
    void write3DEyePosition();
    void write3DThirdEnitter();
    void write3DSignalTime();

    // The bytes of the six registers in chain order (1, 1, 1, 4, 1 and 3 bytes), as the
    // 3D codecs give them.
    static QByteArray settingBytes(const StateModel::t3DInfo &info, int step);
    // Decodes one step's reply into `info` with the step's codec.
    static void decodeStep(StateModel::t3DInfo *info, int step, const QByteArray &bytes);
    // A 3D record from the chain's replies, appended in chain order; settings whose
    // reply is missing keep their defaults.
    static StateModel::t3DInfo fromReplies(const QByteArray &replies, int steps);

private slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *package);

private:
    void readStep(TampInfo *token, int step);
    void readFrom(const StateModel::DeviceBaseInfo &device, int step);
    void writeStep(int step);
    void storeChain(TampInfo *token, int steps);

    QString m_readTags[6];
    QString m_writeTags[6];
};
