#include "packagerequestwriteip.h"

PackageRequestWriteIP::PackageRequestWriteIP() = default;

PackageRequestWriteIP::PackageRequestWriteIP(QString deviceKey, uchar srcAddr, uchar desAddr,
                                             uchar deviceType, uchar portAddr,
                                             ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                                             uchar reserved, int timeout, QString tag,
                                             OrinEnum::CommResults commResult, bool bBroadcast,
                                             QByteArray data, int length)
    : PackageRequestWriteData(deviceKey, srcAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                              highAddr, lowAddr, reserved, timeout, tag, commResult, bBroadcast,
                              data, length)
{
}

PackageRequestWriteIP::PackageRequestWriteIP(QString deviceKey, uchar srcAddr, uchar desAddr,
                                             uchar deviceType, uchar portAddr,
                                             ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                                             uchar reserved, int timeout, QString tag,
                                             bool bBroadcast, QByteArray data, int length)
    : PackageRequestWriteData(deviceKey, srcAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                              highAddr, lowAddr, reserved, timeout, tag, bBroadcast, data, length)
{
}

PackageRequestWriteIP::PackageRequestWriteIP(const PackageRequestWriteIP &other)
    : PackageRequestWriteData(other)
    , m_ipAddress(other.m_ipAddress)
{
}

PackageRequestWriteIP &PackageRequestWriteIP::operator=(const PackageRequestWriteIP &other)
{
    if (this != &other) {
        PackageRequestWriteData::operator=(other);
        m_ipAddress = other.m_ipAddress;
    }
    return *this;
}

QString PackageRequestWriteIP::getIPAddress() const { return m_ipAddress; }
void PackageRequestWriteIP::setIPAddress(QString address) { m_ipAddress = address; }
