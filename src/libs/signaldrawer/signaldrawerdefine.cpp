/*
 * Implements the node record as a plain value: copying takes all fields, equality compares all of
 * them, and map ordering uses a short key text instead.
 */
#include "signaldrawerdefine.h"

st_NodeInfoSignal::st_NodeInfoSignal()
    : strSourceName(QLatin1String("")), pUserData(nullptr), isOnline(false), iType(0), pUserToken(nullptr),
      iSignalGroupNo(0), eInputSourceType(EInputSourceType(0)), iInputSourceNo(0)
{
}

st_NodeInfoSignal::st_NodeInfoSignal(const st_NodeInfoSignal &other) = default;

// A field added to the struct must also be added here and in operator==, since both list the
// fields by hand.
st_NodeInfoSignal &st_NodeInfoSignal::operator=(const st_NodeInfoSignal &other)
{
    if (this == &other)
        return *this;
    strNodeName = other.strNodeName;
    strSourceName = other.strSourceName;
    pUserData = other.pUserData;
    isOnline = other.isOnline;
    showOpBtn = other.showOpBtn;
    iType = other.iType;
    pUserToken = other.pUserToken;
    iSignalGroupNo = other.iSignalGroupNo;
    eInputSourceType = other.eInputSourceType;
    iInputSourceNo = other.iInputSourceNo;
    return *this;
}

bool st_NodeInfoSignal::operator==(const st_NodeInfoSignal &other) const
{
    return strNodeName == other.strNodeName && strSourceName == other.strSourceName && pUserData == other.pUserData
        && isOnline == other.isOnline && showOpBtn == other.showOpBtn && iType == other.iType
        && pUserToken == other.pUserToken && eInputSourceType == other.eInputSourceType
        && iInputSourceNo == other.iInputSourceNo && iSignalGroupNo == other.iSignalGroupNo;
}

// Names "Cam" and "A" with iType 2 and online give "CamA21". No separator is put between the
// parts.
QString st_NodeInfoSignal::keyString() const
{
    QString key = strNodeName.join(QString());
    key += QString::number(iType);
    key += QString::number(isOnline ? 1 : 0);
    return key;
}

// Nodes that differ just in source name, handles or group number are equivalent as map keys.
bool st_NodeInfoSignal::operator<(const st_NodeInfoSignal &other) const
{
    return keyString() < other.keyString();
}
