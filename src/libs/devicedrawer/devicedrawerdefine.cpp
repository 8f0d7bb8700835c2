#include "devicedrawerdefine.h"

bool st_NodeInfoDevice::operator==(const st_NodeInfoDevice &other) const
{
    return strNodeName == other.strNodeName && pUserData == other.pUserData && isOnline == other.isOnline
        && cDeviceType == other.cDeviceType && showOpBtn == other.showOpBtn && iType == other.iType
        && pUserToken == other.pUserToken && isNotRead == other.isNotRead;
}

QString st_NodeInfoDevice::keyString() const
{
    QString key = strNodeName.join(QString());
    key += QString::number(iType);
    key += QString::number(uint(cDeviceType));
    key += QString::number(isOnline ? 1 : 0);
    return key;
}

bool st_NodeInfoDevice::operator<(const st_NodeInfoDevice &other) const
{
    return keyString() < other.keyString();
}
