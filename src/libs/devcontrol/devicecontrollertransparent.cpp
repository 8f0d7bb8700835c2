/*
 * Sends a one-byte opacity value for one window to each listed device and reports each outcome.
 * writeDeviceInfo splits the command, makes a token per device and queues the package. The
 * completion slot later finds that token through the package, passes it to finish, which reports
 * and deletes it, and then deletes the package itself.
 */
#include "devicecontrollertransparent.h"

#include "hxprotocolparser.h"

#include <QDebug>

namespace {
constexpr int Timeout = 40000;
}

DeviceControllerTransparent::DeviceControllerTransparent() : DeviceControllerTransparent(nullptr, 0.0) {}

DeviceControllerTransparent::DeviceControllerTransparent(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, false), m_transparentTag("Set_VideoControlTransparentData")
{
}

void DeviceControllerTransparent::finish(TampInfo *token, bool ok, PackageBase *e)
{
    if (!ok)
        m_isSuccess = false;
    // The result is reported before the delete because it takes the address of the device stored
    // inside the token.
    on_appendResult(CommonType::SYSMDL_DATA_TRANSPARENCY, ok, CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo, e,
                    -1);
    delete token;
}

void DeviceControllerTransparent::writeDeviceInfo(int command)
{
    // The unsigned cast keeps a set top bit from spreading: 0x00030080 gives window 3 and value
    // 128, and 0xFFFF0001 gives window 65535, not -1.
    const int window = int(quint32(command) >> 16);
    const int value = command & 0xFFFF;
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        qDebug() << "iWindowIndex = " << window;
        qDebug() << "iTransparentValue = " << value;
        const QByteArray payload(1, char(value & 0xFF));
        PackageRequestWriteData *package = HXProtocolParser::Set_VideoControlTransparentData(
            device.getCommPortName(), device.getConnectID(), Timeout, m_transparentTag, payload, window);
        sendWriteRequest(package, token, &DeviceControllerTransparent::slot_CompletedWriteTransparentData,
                         {CommonType::SYSMDL_DATA_TRANSPARENCY, CommonType::SYSMDL_OPERATE_WRITE});
    }
}

void DeviceControllerTransparent::slot_CompletedWriteTransparentData(void *, PackageBase *e)
{
    if (!e)
        return;
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    // Only a failure hands the package on to finish, so the package has to outlive that call.
    if (!e->isPackageSuccess())
        finish(token, false, e);
    else if (e->getTag() == m_transparentTag)
        finish(token, true);
    else
        delete token;
    HXProtocolParser::DeletcPackage(e);
}
