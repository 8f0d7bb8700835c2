/*
 * Reads and writes one 16-byte AOI rectangle per listed device, with one request for each. The
 * value lives in the output resolution inside the device's mosaic record: a write encodes what the
 * record holds at that moment, and a read decodes the reply back into it. Each request carries a
 * token, and its completion slot checks that the operation is still awaited, reports the outcome
 * and frees the package.
 */
#include "devicecontrolleraoi.h"

#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"
#include "hxprotocolparser.h"
#include "imagefiledata.h"
#include "orincommontransform.h"
#include "outputmosaicinfo.h"

using StateModel::DeviceControlData;
using StateModel::DeviceControlDataModel;
using StateModel::OutputMosaicInfo;

namespace {
constexpr int Timeout = 40000;
}

DeviceControllerAoi::DeviceControllerAoi() : DeviceControllerAoi(nullptr, 0.0) {}

DeviceControllerAoi::DeviceControllerAoi(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true),
      m_writeTag("Set_VideoControlAoiData"),
      m_readTag("Read_VideoControlAoiData")
{
}

// Records one device's outcome and consumes the token, which the caller must not use afterwards;
// the package stays with the caller. m_isSuccess is only ever cleared here, so one failed device
// out of three makes the whole batch unsuccessful. It is cleared before on_appendResult, which may
// report the batch at once.
void DeviceControllerAoi::record(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op, PackageBase *e)
{
    if (!ok)
        m_isSuccess = false;
    on_appendResult(CommonType::SYSMDL_DATA_AOI, ok, op, &token->m_devInfo, ok ? nullptr : e, NotifyNone);
    delete token;
}

void DeviceControllerAoi::readDeviceInfo(int)
{
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        // The request asks for RecordSize bytes, the same constant the reply is checked against.
        sendReadRequest(HXProtocolParser::Read_VideoControlAoiData(device.getCommPortName(), device.getConnectID(), 0,
                                                                   0, Timeout, m_readTag, RecordSize),
                        token, &DeviceControllerAoi::slot_CompletedReadAoiData,
                        {CommonType::SYSMDL_DATA_AOI, CommonType::SYSMDL_OPERATE_READ});
    }
}

void DeviceControllerAoi::writeDeviceInfo(int)
{
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!data) {
            record(token, false, CommonType::SYSMDL_OPERATE_WRITE); // nothing sent: not taken
            continue;
        }
        OutputMosaicInfo mosaic;
        data->getOutputMosaicInfo(mosaic);
        StateModel::AOI aoi = mosaic.getOutputResolution().getAOIData();
        QByteArray payload;
        OrinCommonTransform::AoiDataToBytes(aoi, payload);
        sendWriteRequest(HXProtocolParser::Set_VideoControlAoiData(device.getCommPortName(), device.getConnectID(),
                                                                   Timeout, m_writeTag, payload),
                         token, &DeviceControllerAoi::slot_CompletedWriteAoiData,
                         {CommonType::SYSMDL_DATA_AOI, CommonType::SYSMDL_OPERATE_WRITE});
    }
}

void DeviceControllerAoi::slot_CompletedWriteAoiData(void *, PackageBase *e)
{
    if (!e)
        return;
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    // A failed package passes this test whatever its tag, so the failure is still reported. A
    // successful one with a foreign tag is released without a result.
    if (!token || (e->isPackageSuccess() && e->getTag() != m_writeTag)) {
        releaseRequest(token, e);
        return;
    }
    record(token, e->isPackageSuccess(), CommonType::SYSMDL_OPERATE_WRITE);
    HXProtocolParser::DeletcPackage(e);
}

void DeviceControllerAoi::slot_CompletedReadAoiData(void *, PackageBase *e)
{
    if (!e)
        return;
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token || (e->isPackageSuccess() && e->getTag() != m_readTag)) {
        releaseRequest(token, e);
        return;
    }
    auto *read = static_cast<PackageRequestReadData *>(e);
    QByteArray bytes = e->isPackageSuccess() ? read->data() : QByteArray();
    // A short reply holds no whole rectangle.
    if (!e->isPackageSuccess() || bytes.size() != RecordSize) {
        // The package goes along so that on_appendResult can tell a lost link from a refusal, and
        // is therefore deleted only afterwards. A successful reply of 15 or 17 bytes ends here
        // too.
        record(token, false, CommonType::SYSMDL_OPERATE_READ, e);
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    // If the device's record is gone by now, the reply is dropped but the read still counts as a
    // success.
    if (DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(token->m_devInfo)) {
        StateModel::AOI aoi;
        OrinCommonTransform::AoiDataFromBytes(bytes, aoi);
        OutputMosaicInfo mosaic;
        data->getOutputMosaicInfo(mosaic);
        // The resolution and the mosaic are local copies, so the AOI must be set in the one, that
        // one put back into the other, and the mosaic stored in the record. Starting from the
        // current values keeps the other mosaic settings.
        StateModel::OutputPropertyData resolution = mosaic.getOutputResolution();
        resolution.setAOIData(aoi);
        mosaic.setOutputResolution(resolution);
        data->setOutputMosaicInfo(mosaic);
    }
    record(token, true, CommonType::SYSMDL_OPERATE_READ);
    HXProtocolParser::DeletcPackage(e);
}
