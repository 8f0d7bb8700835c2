/*
 * Sends one model number request per listed device and handles the replies in a single slot. A
 * token created for each request carries the device through to the reply, where it names the
 * device in the result. Valid replies go to the device registry, which is given the number without
 * a device.
 */
#include "devicecontrollermodleid.h"

#include "orincommontransform.h"

#include <devicebookmodel.h>
#include <hxprotocolparser.h>

#include <QDebug>

namespace {
const DeviceControllerBase::ResultKind ModelId{CommonType::SYSMDL_DATA_MODEL_ID, CommonType::SYSMDL_OPERATE_READ};
}

DeviceControllerModleId::DeviceControllerModleId() = default;

DeviceControllerModleId::DeviceControllerModleId(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
{
}

void DeviceControllerModleId::readDeviceInfo(int)
{
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        auto *package = HXProtocolParser::Read_VideoControlModidData(device.getCommPortName(), device.getConnectID(), 0,
                                                                     0, ModelIdTimeoutMs, m_tag);
        sendReadRequest(package, token, &DeviceControllerModleId::slot_CompletedOperDataForModleid, ModelId);
    }
}

void DeviceControllerModleId::slot_CompletedOperDataForModleid(void *, PackageBase *e)
{
    // The order of the test matters: dropIfStale is not called without a token. A package that has
    // no token is deleted here, while a stale one is left to dropIfStale, so it must not be
    // deleted again.
    TampInfo *token = tokenOf(e);
    if (!token || dropIfStale(token, e)) {
        if (!token)
            HXProtocolParser::DeletcPackage(e);
        return;
    }
    if (!e->isPackageSuccess()) {
        qDebug() << "DeviceControllerModleId::slot_CompletedOperDataForModleid fail";
        // The result takes a pointer into the token, so it has to be appended before
        // releaseRequest runs at the end.
        on_appendResult(ModelId.type, false, ModelId.operation, &token->m_devInfo, e);
    } else if (e->getTag() == m_tag) {
        const QByteArray reply = e->data();
        // A short reply is no model number: taking it as 0 would report a device that
        // did not answer as back.
        if (reply.size() != 2) {
            qDebug() << "DeviceControllerModleId::slot_CompletedOperDataForModleid reply of" << reply.size()
                     << "bytes";
            // The package itself counts as successful in this branch, so the failure is marked
            // here and reported without a package.
            m_isSuccess = false;
            on_appendResult(ModelId.type, false, ModelId.operation, &token->m_devInfo, nullptr);
        } else {
            int end = 0;
            const int model = OrinCommonTransform::getVauleFromBytes(reply, 0, 2, &end);
            StateModel::DeviceBookModel::getInstance()->setModleId(model);
            qDebug() << "DeviceControllerModleId::slot_CompletedOperDataForModleid modleid == " << model;
            on_appendResult(ModelId.type, true, ModelId.operation, &token->m_devInfo, nullptr);
        }
    }
    releaseRequest(token, e);
}
