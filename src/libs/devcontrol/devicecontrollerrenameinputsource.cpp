/*
 * Writes the name of each device's current input source as a single record, and supplies the
 * record decoding for the name table of the base class. Both directions go through
 * InputNameCodec's first-family layout and ask DeviceBookModel for the text encoding of the
 * device.
 */
#include "devicecontrollerrenameinputsource.h"

#include "internal/inputnamecodec.h"
#include "tampinfo.h"

#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>
#include <hxprotocolparser.h>

using DevControlInternal::InputNameCodec;
using namespace StateModel;

namespace {
constexpr int Timeout = 40000;
constexpr auto DataType = CommonType::SYSMDL_DATA_INPUT_NAME;
} // namespace

DeviceControllerRenameinputsource::DeviceControllerRenameinputsource(IZelServerBaseProxy *proxy,
                                                                     double protocolVersion)
    : DeviceControllerInputNameTable(proxy, protocolVersion)
{
}

void DeviceControllerRenameinputsource::writeDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceControlData *control = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        // A device without control data has nothing to rename, so it counts as a successful write.
        // The token is deleted here because no request takes it over.
        if (!control) {
            on_appendResult(DataType, true, CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        // decodeRecord asks the same question when reading; the two must agree, or a name would be
        // written in one encoding and read in another.
        const bool gb2312 = DeviceBookModel::getInstance()->isSupportNewCodeRename(device);
        QByteArray record;
        CommunicationToBytes(control->getCurrenSourcePropety().getInputInfo(), &record, gb2312);
        // left() caps the payload at one record, so extra bytes from the encoder cannot run into
        // the next input's place.
        PackageRequestWriteData *package = HXProtocolParser::Set_VideoControlReNameInputSourceData(
            device.getCommPortName(), quint8(device.getConnectID()), 0, 0, Timeout, m_writeTag, false,
            record.left(InputNameCodec::RecordSize));
        sendWriteRequest(package, token, &DeviceControllerRenameinputsource::slot_CompletedOperDataForHW, {DataType, CommonType::SYSMDL_OPERATE_WRITE});
    }
}

// Replaces whatever out held. The result is always true, so it says nothing about whether the name
// could be encoded.
bool DeviceControllerRenameinputsource::CommunicationToBytes(const InputInfo &input, QByteArray *out, bool gb2312)
{
    *out = InputNameCodec::encodeFirstFamily(input, gb2312);
    return true;
}

bool DeviceControllerRenameinputsource::BytesToCommunication(InputSourceNameData *out, DeviceBaseInfo &,
                                                             const QByteArray &record, bool gb2312)
{
    InputNameCodec::decodeFirstFamily(out, record, gb2312);
    return true;
}

// Looks the encoding up on each call, so records of devices with different encodings can be
// decoded by the same controller.
void DeviceControllerRenameinputsource::decodeRecord(InputSourceNameData *out, DeviceBaseInfo &device,
                                                     const QByteArray &record)
{
    BytesToCommunication(out, device, record, DeviceBookModel::getInstance()->isSupportNewCodeRename(device));
}
