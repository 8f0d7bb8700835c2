#pragma once

#include "packagerequestwritedata.h"

// A write data request that also carries a new IP address for the device.
// Ownership and threads as PackageBase.
class VYPROXYPACKAGE_EXPORT PackageRequestWriteIP : public PackageRequestWriteData
{
public:
    PackageRequestWriteIP();
    PackageRequestWriteIP(QString deviceKey, uchar srcAddr, uchar desAddr, uchar deviceType,
                          uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                          uchar reserved, int timeout, QString tag,
                          OrinEnum::CommResults commResult, bool bBroadcast, QByteArray data,
                          int length);
    PackageRequestWriteIP(QString deviceKey, uchar srcAddr, uchar desAddr, uchar deviceType,
                          uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                          uchar reserved, int timeout, QString tag, bool bBroadcast,
                          QByteArray data, int length);
    PackageRequestWriteIP(const PackageRequestWriteIP &other);
    PackageRequestWriteIP &operator=(const PackageRequestWriteIP &other);

    QString getIPAddress() const;
    void setIPAddress(QString address);

private:
    QString m_ipAddress;
};
