/*
 * Requests the multiview mode of each listed device and merges the reply into that device's global
 * record. Requests and replies are linked by a token, and the slot appends one result per accepted
 * reply before it releases the request.
 */
#include "devicecontrollermvrmode.h"

#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"
#include "globalinfo.h"
#include "hxprotocolparser.h"

#include <QDebug>

DeviceControllerMVRMode::DeviceControllerMVRMode() : DeviceControllerMVRMode(nullptr, 0.0) {}

DeviceControllerMVRMode::DeviceControllerMVRMode(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true), m_readTag("Read_VideoControlReadMVRMode")
{
}

void DeviceControllerMVRMode::readDeviceInfo(int)
{
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        sendReadRequest(HXProtocolParser::Read_VideoControlMVRMode(device.getCommPortName(), device.getConnectID(), 0,
                                                                   0, ReadTimeoutMs, m_readTag),
                        token, &DeviceControllerMVRMode::slot_CompletedOperDataForMVRMode,
                        {CommonType::SYSMDL_DATA_MVR_MODE, CommonType::SYSMDL_OPERATE_READ});
    }
}

void DeviceControllerMVRMode::slot_CompletedOperDataForMVRMode(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    // A successful package with another tag is released without a result. A failed one passes
    // whatever its tag, so that the device still gets its failure.
    if (!token || (e->isPackageSuccess() && e->getTag() != m_readTag)) {
        releaseRequest(token, e);
        return;
    }
    const QByteArray bytes = e->isPackageSuccess() ? static_cast<PackageRequestReadData *>(e)->data() : QByteArray();
    // Exactly one byte is accepted; an empty or longer reply counts as a failure and leaves the
    // record as it was.
    bool ok = e->isPackageSuccess() && bytes.size() == 1;
    if (!e->isPackageSuccess())
        qDebug() << "DeviceControllerModleId::slot_CompletedOperDataForModleid fail";
    if (ok) {
        StateModel::DeviceControlData *data =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(token->m_devInfo);
        // A device without control data has nowhere to store the mode, yet the read still counts
        // as successful.
        if (data) {
            StateModel::GlobalInfo global;
            // The whole record is fetched, changed in one field and put back, which keeps its
            // other global settings.
            data->getGlobalInfo(global);
            global.setIsVideoOutputMode(bytes.at(0) != 0);
            data->setGlobalInfo(global);
        }
    }
    if (!ok)
        m_isSuccess = false;
    on_appendResult(CommonType::SYSMDL_DATA_MVR_MODE, ok, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo,
                    ok ? nullptr : e, NotifyNone);
    releaseRequest(token, e);
}
