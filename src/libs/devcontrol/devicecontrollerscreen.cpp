/*
 * Sends each listed device's stored output mosaic as one binary block and turns the block read
 * back into a mosaic again. Both directions share one layout: a 16-byte header, then one 12-byte
 * record per output at a fixed stride. Each request carries its own token through the asynchronous
 * exchange; a matching answer records one result, then token and package are freed. The stride
 * depends on the stored output model, so it must be the same for writing and reading, or records
 * are taken from the wrong offsets.
 */
#include "devicecontrollerscreen.h"

#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"
#include "globalinfo.h"
#include "hxprotocolparser.h"
#include "orincommontransform.h"
#include "outputmosaicinfo.h"

using StateModel::DeviceControlData;
using StateModel::GlobalInfo;
using StateModel::OutputInfo;
using StateModel::OutputMosaicInfo;

namespace {
// Timeout of a write; reads use the ten times longer ReadTimeoutMs.
constexpr int Timeout = 40000;
constexpr int HeaderSize = 16;
constexpr int RecordSize = 12;
// Shortest reply accepted on a read: it has room for 20 records at the single stride (16 + 20 * 12
// = 256) and 10 at the double one.
constexpr int BlockSize = 256;

DeviceControlData *controlData(const StateModel::DeviceBaseInfo &device)
{
    return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
}

// data must not be null; both callers check it first.
em_OutputModel outputModelOf(DeviceControlData *data)
{
    GlobalInfo global;
    data->getGlobalInfo(global);
    return global.getEmOutputModel();
}
} // namespace

DeviceControllerScreen::DeviceControllerScreen() : DeviceControllerScreen(nullptr, 0.0) {}

DeviceControllerScreen::DeviceControllerScreen(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true),
      m_writeTag("Set_VideoControlScreenTotalData"),
      m_readTag("Read_screenStructureData")
{
}

// Base layout: only byte 3 is set, and bytes 4 to 15 keep the zeros they were created with.
void DeviceControllerScreen::fillHeader(QByteArray &block, const StateModel::DeviceBaseInfo &, bool mapping) const
{
    block[3] = char(mapping ? 1 : 0);
}

// Closes one device's exchange. It can clear m_isSuccess but not set it, so one failed device
// marks the whole run. It deletes the token, which must not be used afterwards; the package stays
// with the caller.
void DeviceControllerScreen::record(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op, PackageBase *e,
                                    NOTIFY_TYPE notify)
{
    if (!ok)
        m_isSuccess = false;
    on_appendResult(CommonType::SYSMDL_DATA_SCREEN, ok, op, &token->m_devInfo, e, notify);
    delete token;
}

void DeviceControllerScreen::readDeviceInfo(int)
{
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        sendReadRequest(HXProtocolParser::Read_VideoControlScreenTotalData(device.getCommPortName(),
                                                                           device.getConnectID(), 0, 0,
                                                                           ReadTimeoutMs, m_readTag),
                        token, &DeviceControllerScreen::slot_CompletedReadOperateDataFromHW,
                        {CommonType::SYSMDL_DATA_SCREEN, CommonType::SYSMDL_OPERATE_READ});
    }
}

void DeviceControllerScreen::writeDeviceInfo(int subCmd)
{
    m_subCmd = subCmd;
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        // Each write's results carry the sub-command it was made with, whatever
        // write follows before they arrive.
        token->m_subCmd = subCmd;
        DeviceControlData *data = controlData(device);
        if (!data) {
            record(token, true, CommonType::SYSMDL_OPERATE_WRITE, nullptr, NotifyNone);
            continue;
        }
        OutputMosaicInfo mosaic;
        data->getOutputMosaicInfo(mosaic);
        QList<OutputInfo> outputs;
        mosaic.getOutputInfoList(outputs);
        const int n = outputs.size();
        // Output model 1 spaces the records 24 bytes apart: four outputs take 16 + 24 * 4 = 112
        // bytes instead of 64, and the second half of each slot stays zero.
        const int stride = (usesOutputModel() && outputModelOf(data) == 1) ? 2 * RecordSize : RecordSize;
        QByteArray block(HeaderSize + stride * n, '\0');
        block[0] = char(n & 0xFF);
        block[1] = char(mosaic.getRow() & 0xFF);
        block[2] = char(mosaic.getColumn() & 0xFF);
        fillHeader(block, device, mosaic.getIsMapping());
        for (int j = 0; j < n; ++j) {
            QByteArray record;
            OrinCommonTransform::videoControlScreenInfoToBytes(outputs.at(j), &record);
            // Padding or cutting to exactly 12 bytes keeps replace from changing the block's
            // length, which would shift the later records.
            block.replace(HeaderSize + stride * j, RecordSize, record.leftJustified(RecordSize, '\0', true));
        }
        sendWriteRequest(HXProtocolParser::Set_VideoControlScreenTotalData(device.getCommPortName(),
                                                                           device.getConnectID(), 0, 0, Timeout,
                                                                           m_writeTag, false, block),
                         token, &DeviceControllerScreen::slot_CompletedOperDataForHW,
                         {CommonType::SYSMDL_DATA_SCREEN, CommonType::SYSMDL_OPERATE_WRITE, subCmd});
    }
}

void DeviceControllerScreen::slot_CompletedOperDataForHW(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    // Comes first: when it returns true, neither token nor package is touched again here.
    if (dropIfStale(token, e))
        return;
    if (!token || e->getTag() != m_writeTag) {
        releaseRequest(token, e);
        return;
    }
    record(token, e->isPackageSuccess(), CommonType::SYSMDL_OPERATE_WRITE, e, token->m_subCmd);
    HXProtocolParser::DeletcPackage(e);
}

void DeviceControllerScreen::slot_CompletedReadOperateDataFromHW(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    if (!e->isPackageSuccess()) {
        record(token, false, CommonType::SYSMDL_OPERATE_READ, e, NotifyNone);
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    if (e->getTag() != m_readTag) {
        releaseRequest(token, e);
        return;
    }
    QByteArray block;
    DeviceControlData *data = controlData(token->m_devInfo);
    // Parse result, length and control data are checked together, because the code below reads the
    // header bytes unchecked and dereferences data.
    if (!HXProtocolParser::Parse_VideoControlScreenTotalData(static_cast<PackageRequestReadData *>(e), &block)
        || block.size() < BlockSize || !data) {
        record(token, false, CommonType::SYSMDL_OPERATE_READ, e, NotifyNone);
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    const em_OutputModel model = outputModelOf(data);
    const int stride = (usesOutputModel() && model == 1) ? 2 * RecordSize : RecordSize;
    // The unsigned cast matters where char is signed: a count byte of 0xC8 must give 200, not -56.
    const int count = quint8(block.at(0));
    OutputMosaicInfo mosaic;
    // Starting from the stored mosaic keeps the values that the setters below do not replace.
    data->getOutputMosaicInfo(mosaic);
    mosaic.setScreenCount(count);
    mosaic.setRow(quint8(block.at(1)));
    mosaic.setColumn(quint8(block.at(2)));
    if (usesOutputModel())
        mosaic.setOutputModel(model);
    // The list can be shorter than the count: 30 outputs at the single stride in a 256-byte reply
    // pass 30 to setScreenCount but give 20 entries here.
    QList<OutputInfo> outputs;
    // Only the records that lie within the reply are decoded.
    for (int i = 0; i < count && HeaderSize + stride * i + RecordSize <= block.size(); ++i) {
        OutputInfo output;
        OrinCommonTransform::bytesToVideoControlScreenInfo(&output, block.mid(HeaderSize + stride * i, RecordSize));
        outputs.append(output);
    }
    mosaic.setOutputInfoList(outputs);
    data->setOutputMosaicInfo(mosaic);
    data->setOutputMosaicInfoPGM(mosaic);
    record(token, true, CommonType::SYSMDL_OPERATE_READ, nullptr, NotifyNone);
    HXProtocolParser::DeletcPackage(e);
}
