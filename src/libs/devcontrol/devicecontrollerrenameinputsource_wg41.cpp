/*
 * Writes the input names of a device as one block holding a record per input, in the order
 * getInputResolution lists them. The current source's own data replaces its entry in that list,
 * which is how a rename gets into the block. Record decoding for the base class goes through the
 * same WG41 codec.
 */
#include "devicecontrollerrenameinputsource_wg41.h"

#include "internal/inputnamecodec.h"
#include "tampinfo.h"

#include <devicecontroldatamodel.h>
#include <hxprotocolparser.h>

using DevControlInternal::InputNameCodec;
using namespace StateModel;

namespace {
constexpr int Timeout = 40000;
constexpr auto DataType = CommonType::SYSMDL_DATA_INPUT_NAME;
} // namespace

DeviceControllerRenameinputsourceWG41::DeviceControllerRenameinputsourceWG41(IZelServerBaseProxy *proxy,
                                                                             double protocolVersion)
    : DeviceControllerInputNameTable(proxy, protocolVersion)
{
}

void DeviceControllerRenameinputsourceWG41::writeDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceControlData *control = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        // Nothing to write counts as success. The token is freed here since no request will carry
        // it, and the loop moves on to the next device.
        if (!control) {
            on_appendResult(DataType, true, CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        const InputInfo current = control->getCurrenSourcePropety().getInputInfo();
        QList<InputPropertyData> inputs;
        control->getInputResolution(inputs);
        // Stops before an empty payload is built and sent; the device is again reported as
        // successful.
        if (inputs.isEmpty()) {
            on_appendResult(DataType, true, CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        QByteArray payload(inputs.size() * InputNameCodec::RecordSize, '\0');
        for (int k = 0; k < inputs.size(); ++k) {
            const InputInfo own = inputs.at(k).getInputInfo();
            // Type, number and group must all match. An input with the same type and number but
            // another group keeps its own name, although the record layout has no group.
            const bool isCurrent = own.getInputSourceType() == current.getInputSourceType()
                                   && own.getInputSourceNo() == current.getInputSourceNo()
                                   && own.getGroupNo() == current.getGroupNo();
            QByteArray record;
            CommunicationToBytes(isCurrent ? current : own, &record);
            // Record k starts at k * RecordSize, so record 2 follows two full records. The
            // replaced range and the new bytes must have the same length: a shorter record would
            // shrink the payload and shift the records after it.
            payload.replace(k * InputNameCodec::RecordSize, InputNameCodec::RecordSize,
                            record.left(InputNameCodec::RecordSize));
        }
        // The whole block goes out in a single request, so the device gives one reply for all its
        // inputs.
        PackageRequestWriteData *package = HXProtocolParser::Set_VideoControlReNameInputSourceData(
            device.getCommPortName(), quint8(device.getConnectID()), 0, 0, Timeout, m_writeTag, false, payload);
        // From here the token belongs to the request; the completion slot is inherited.
        sendWriteRequest(package, token, &DeviceControllerRenameinputsourceWG41::slot_CompletedOperDataForHW, {DataType, CommonType::SYSMDL_OPERATE_WRITE});
    }
}

// Overwrites out and always returns true, so the return value cannot reveal an encoding problem.
bool DeviceControllerRenameinputsourceWG41::CommunicationToBytes(const InputInfo &input, QByteArray *out)
{
    *out = InputNameCodec::encodeWG41(input);
    return true;
}

bool DeviceControllerRenameinputsourceWG41::BytesToCommunication(InputSourceNameData *out, DeviceBaseInfo &,
                                                                 const QByteArray &record)
{
    InputNameCodec::decodeWG41(out, record);
    return true;
}

// Unlike the other name table controller, no encoding flag is needed, as the WG41 layout has a
// single text encoding.
void DeviceControllerRenameinputsourceWG41::decodeRecord(InputSourceNameData *out, DeviceBaseInfo &device,
                                                         const QByteArray &record)
{
    BytesToCommunication(out, device, record);
}
