#pragma once

#include "devicecontrollerbase.h"

#include <devicecontroldata.h>
#include <hdrinfo.h>

// Data type 59: a device's HDR settings, in the 25-byte first layout (0x02200117,
// single fields of the control data) or the 256-byte newer layout (0x1305F000, the
// device's hdrInfo with three parameter sets), chosen per device by its description.
// Lives as long as its control adapter; GUI thread only.
class DEVCONTROL_EXPORT DeviceControllerHDRset : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int FirstLayoutSize = 25;
    static constexpr int NewLayoutSize = 256;

    DeviceControllerHDRset(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    bool CommunicationToBytes(StateModel::DeviceControlData *control, QByteArray *out);
    bool BytesToCommunication(QByteArray bytes, bool &on, int &peak, int &ambient, int &lowGrey, int &highlight);
    static QByteArray newLayoutToBytes(const StateModel::hdrInfo &hdr);
    static StateModel::hdrInfo newLayoutFromBytes(const QByteArray &bytes);

private slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *package);

private:
    void ReadNewHDRData(TampInfo *token);
    void writeNewHDRData(TampInfo *token);

    const QString m_readTag;
    const QString m_readNewTag;
    const QString m_writeNewTag;
    const QString m_writeTag;
};
