/*
 * Sends a level as a single byte to each listed device and records the outcome per device, either
 * at once when no request can be made or when its answer arrives. It hands the package to the
 * proxy itself, so setTakeLevel also attaches the token and connects the slot that later records
 * the result and releases both.
 */
#include "devicecontrollertakelevelset.h"

#include <hxprotocolparser.h>
#include <izelserverbaseproxy.h>

#include <QDebug>

using StateModel::DeviceBaseInfo;

DeviceControllerTakelevelset::DeviceControllerTakelevelset(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, false)
{
}

// Replaces whatever out held with exactly one byte: 300 is sent as 64 and -1 as 0.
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

// Takes over the token: it is deleted here if nothing can be sent, otherwise it travels with the
// package until slot_CompletedWrite.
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
        // Nothing was sent: the device has not taken the level.
        m_isSuccess = false;
        on_appendResult(CommonType::SYSMDL_DATA_TAKE_LEVEL, false, CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo,
                        nullptr, NotifyNone);
        delete token;
        HXProtocolParser::DeletcPackage(p);
        return;
    }
    // Token and connection must be in place before the send, or an early answer would find no slot
    // and no token.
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
    // Each device's answer is a result of its own: a level written while a window write is
    // awaited changes what the program canvas draws, and a refusal is told.
    if (token) {
        const bool ok = e->isPackageSuccess();
        if (!ok)
            m_isSuccess = false;
        on_appendResult(CommonType::SYSMDL_DATA_TAKE_LEVEL, ok, CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo,
                        ok ? nullptr : e, NotifyNone);
    }
    // Comes last because the result above still reads the token's device and, on a refusal, the
    // package.
    releaseRequest(token, e);
}
