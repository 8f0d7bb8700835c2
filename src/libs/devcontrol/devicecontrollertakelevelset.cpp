#include "devicecontrollertakelevelset.h"

#include <hxprotocolparser.h>
#include <izelserverbaseproxy.h>

#include <QDebug>

using StateModel::DeviceBaseInfo;

DeviceControllerTakelevelset::DeviceControllerTakelevelset(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, false)
{
}

void DeviceControllerTakelevelset::VideoControlTakeLevelToBytes(int level, QByteArray *out)
{
    // A level outside the T-bar's range would wrap in one byte (300 -> 0x2C, -1 -> 0xFF).
    *out = QByteArray(1, char(qBound(0, level, MaxTakeLevel)));
}

void DeviceControllerTakelevelset::writeDeviceInfo(int subCmd)
{
    for (const DeviceBaseInfo &device : devDataList())
        setTakeLevel(createToken(device), m_tag, subCmd);
}

void DeviceControllerTakelevelset::setTakeLevel(TampInfo *token, QString tag, int level)
{
    QByteArray payload;
    VideoControlTakeLevelToBytes(level, &payload);
    const DeviceBaseInfo &dev = token->m_devInfo;
    PackageRequestWriteData *p = HXProtocolParser::Set_VideoControlTakeLevel(
        dev.getCommPortName(), static_cast<unsigned char>(dev.getConnectID()), 0, 0, 40000, tag, false, payload);
    if (!p || !m_serverProxy) {
        qWarning() << "DeviceControllerTakelevelset::setTakeLevel not sent to" << dev.getCommPortName()
                   << int(dev.getConnectID());
        delete token;
        HXProtocolParser::DeletcPackage(p);
        return;
    }
    p->setUserToken(token);
    connect(p, &PackageBase::CompleteRequestEvent, this, &DeviceControllerTakelevelset::slot_CompletedWrite,
            Qt::AutoConnection);
    m_serverProxy->SendRequestWriteData(p);
}

void DeviceControllerTakelevelset::slot_CompletedWrite(void *, PackageBase *e)
{
    qDebug() << "DeviceControllerTakelevelset::slot_CompletedWrite";
    TampInfo *token = tokenOf(e);
    if (!e->isPackageSuccess())
        qWarning() << "DeviceControllerTakelevelset: take level not taken by"
                   << (token ? token->m_devInfo.getCommPortName() : QString())
                   << (token ? int(token->m_devInfo.getConnectID()) : -1) << "comm" << int(e->getCommResult())
                   << "pack" << int(e->getPackResult()) << "ack" << e->getAckCode();
    releaseRequest(token, e);
}
