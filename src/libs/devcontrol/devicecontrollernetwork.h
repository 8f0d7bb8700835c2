#pragma once

#include "devcontrol_global.h"
#include "devicecontrollerbase.h"

#include <QHostAddress>

// The network settings of a device (data type 16): one 24-byte block at 0x13000006.
class DEVCONTROL_EXPORT DeviceControllerNetWork : public DeviceControllerBase
{
    Q_OBJECT

public:
    DeviceControllerNetWork(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    // False (and out untouched) when an address holds no IPv4 value.
    static bool CommunicationToBytes(QHostAddress ip, QHostAddress gateway, QHostAddress mask, bool dhcp,
                                     QByteArray *out);
    static bool BytesToCommunication(QByteArray data, QHostAddress &ip, QHostAddress &gateway, QHostAddress &mask,
                                     bool &dhcp);

public slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *e);

private:
    QString m_readTag = QStringLiteral("Read_VideoControlCommunicationData");
    QString m_writeTag = QStringLiteral("Set_VideoControlCommunicationData");
};
