/*
 * Reads and writes the image-quality settings of a device's inputs as a block of 16-byte records.
 * A read fetches a fixed eight records, decodes them and replaces the colour list in the device's
 * control data. A write starts from that list, puts the changed entry in its place and sends all
 * entries in list order, so a device needs a list containing the input before it can be written.
 * Both directions end in one completion slot, which tells them apart by tag, reports the device's
 * result and releases the request.
 */
#include "devicecontrollerimagequality_wg41.h"

#include "internal/inputsourcecodes.h"

#include <devicecontroldatamodel.h>
#include <hxprotocolparser.h>

#include <QDebug>

using namespace StateModel;
using DevControlInternal::controlOf;

namespace {
constexpr auto DataType = CommonType::SYSMDL_DATA_INPUT_IMAGE_QUALITY;
constexpr auto Read = CommonType::SYSMDL_OPERATE_READ;
constexpr auto Write = CommonType::SYSMDL_OPERATE_WRITE;
constexpr int Timeout = 40000;


// Entries decoded by this class carry the same value as group and source number, so the changed
// input must do so as well to match one of them.
bool sameInput(const InputSourceImageQuality &a, const InputSourceImageQuality &b)
{
    return a.getSignalGroupNo() == b.getSignalGroupNo() && a.getInputSourceType() == b.getInputSourceType()
           && a.getSourceNo() == b.getSourceNo();
}
} // namespace

DeviceControllerImagequality_WG41::DeviceControllerImagequality_WG41(IZelServerBaseProxy *proxy,
                                                                     double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
    , m_readTag(QStringLiteral("Read_VideoControlCommunicationData"))
    , m_writeTag(QStringLiteral("Set_VideoControlCommunicationData"))
{
}

// This shorter record has no place for gamma, colour temperature, the colour contrasts or the
// range flag: such settings are not sent. Bytes 7 and 11 to 15 stay 0.
bool DeviceControllerImagequality_WG41::ImageQualityAdjustmentToBytes(ImageQualityAdjustment q, QByteArray *out)
{
    *out = QByteArray(RecordSize, '\0');
    QByteArray &b = *out;
    b[0] = char(DevControlInternal::sourceCode(q.getInputSourceType(), q.getInputSourceNo()));
    b[1] = char(q.getBright());
    b[2] = char(q.getContrast());
    b[3] = char(q.getSharpness());
    b[4] = char(q.getSaturation());
    b[5] = char(q.getHue() & 0xFF);
    b[6] = char((q.getHue() >> 8) & 0xFF);
    b[8] = char(q.getRedBright());
    b[9] = char(q.getGreenBright());
    b[10] = char(q.getBlueBright());
    return true;
}

// Turns one record, starting at offset, into a list entry. The result is true even for a short
// buffer, so the length has to be checked before the call.
bool DeviceControllerImagequality_WG41::bytesToCommunication(InputSourceImageQuality *out, QByteArray bytes,
                                                             int offset)
{
    // A position outside the buffer reads as 0 instead of running past its end.
    auto u8 = [&](int i) {
        const int p = offset + i;
        return p >= 0 && p < bytes.size() ? int(quint8(bytes.at(p))) : 0;
    };
    // The high four bits are the type and the low four the number: 0x23 gives type 2, number 3.
    // Numbers therefore range from 0 to 15.
    const int code = u8(0);
    const EInputSourceType type = EInputSourceType(code / 16);
    const int number = code % 16;
    ImageQualityAdjustment q;
    q.setInputSourceType(type);
    q.setInputSourceNo(number);
    // The record has no group field, so the source number stands in for it.
    q.setSignalGroupNo(number);
    q.setBright(u8(1));
    q.setContrast(u8(2));
    q.setSharpness(u8(3));
    q.setSaturation(u8(4));
    // The cast to 16 bits signed restores negative hues: 0xF6, 0xFF joins to 0xFFF6, which becomes
    // -10 and not 65526.
    q.setHue(qint16(quint16(u8(5) | (u8(6) << 8))));
    q.setRedBright(u8(8));
    q.setGreenBright(u8(9));
    q.setBlueBright(u8(10));
    out->setInputSourceType(type);
    out->setSourceNo(number);
    out->setSignalGroupNo(number);
    out->setImageQuality(q);
    return true;
}

void DeviceControllerImagequality_WG41::readDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        // The count is fixed, so a read needs no control data and is requested for every device in
        // the list.
        token->count = RecordCount;
        sendReadRequest(HXProtocolParser::Read_VideoControlImageQualityAdjustmentData_WG41(
                            device.getCommPortName(), quint8(device.getConnectID()), 0, 0, Timeout, m_readTag,
                            RecordCount),
                        token, &DeviceControllerImagequality_WG41::slot_CompletedOperDataForHW, {DataType, Read});
    }
}

void DeviceControllerImagequality_WG41::writeDeviceInfo(int)
{
    const InputSourceImageQuality changed = DeviceControlDataModel::getInstance()->getInputColorChangedFlag();
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceControlData *control = controlOf(device);
        if (!control) {
            // Nothing was sent: the device has not taken the setting.
            m_isSuccess = false;
            on_appendResult(DataType, false, Write, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        // A working copy: the write does not change the list in the model.
        QList<InputSourceImageQuality> list = control->getInputColorList();
        bool matched = false;
        for (InputSourceImageQuality &entry : list) {
            if (sameInput(entry, changed)) {
                // The whole entry is replaced, so the new settings come from the changed flag
                // itself. The loop runs on to the end, and duplicates of the input are replaced
                // too.
                entry = changed;
                matched = true;
            }
        }
        // An empty list also ends here, so the payload below holds at least one record.
        if (!matched) {
            qDebug() << "DeviceControllerImagequality_WG41::writeDeviceInfo changed input not in the list";
            m_isSuccess = false;
            on_appendResult(DataType, false, Write, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        // A list of eight entries gives 128 bytes, with record j at byte 16 * j. The unchanged
        // inputs are sent with the values the list holds, which then go to the device as well.
        QByteArray payload(RecordSize * list.size(), '\0');
        for (int j = 0; j < list.size(); ++j) {
            ImageQualityAdjustment quality;
            list.at(j).getImageQuality(quality);
            QByteArray record;
            ImageQualityAdjustmentToBytes(quality, &record);
            payload.replace(RecordSize * j, RecordSize, record);
        }
        sendWriteRequest(HXProtocolParser::Set_VideoControlImageQualityAdjustmentData_WG41(
                             device.getCommPortName(), quint8(device.getConnectID()), 0, 0, Timeout, m_writeTag, false,
                             payload),
                         token, &DeviceControllerImagequality_WG41::slot_CompletedOperDataForHW, {DataType, Write});
    }
}

void DeviceControllerImagequality_WG41::slot_CompletedOperDataForHW(void *, PackageBase *package)
{
    TampInfo *token = tokenOf(package);
    if (dropIfStale(token, package))
        return;
    const QString tag = package->getTag();
    const bool ok = package->isPackageSuccess();
    if (tag == m_writeTag) {
        if (!ok)
            m_isSuccess = false;
        on_appendResult(DataType, ok, Write, &token->m_devInfo, ok ? nullptr : package, NotifyNone);
    } else if (tag == m_readTag) {
        QByteArray bytes;
        if (!ok) {
            m_isSuccess = false;
            on_appendResult(DataType, false, Read, &token->m_devInfo, package, NotifyNone);
        } else if (!HXProtocolParser::Parse_VideoControlImageQualityAdjustmentData_WG41(
                       static_cast<PackageRequestReadData *>(package), RecordCount, &bytes)) {
            // The transfer succeeded but its content did not parse; the current list is kept.
            m_isSuccess = false;
            on_appendResult(DataType, false, Read, &token->m_devInfo, nullptr, NotifyNone);
        } else {
            QList<InputSourceImageQuality> list;
            for (int i = 0; i < RecordCount; ++i) {
                InputSourceImageQuality entry;
                bytesToCommunication(&entry, bytes, i * RecordSize);
                list.append(entry);
            }
            // Looked up again at reply time; without control data the decoded list is dropped and
            // the read still succeeds.
            if (DeviceControlData *control = controlOf(token->m_devInfo))
                control->setInputColorList(list);
            on_appendResult(DataType, true, Read, &token->m_devInfo, nullptr, NotifyNone);
        }
    }
    // Runs after the results above, which still need the token's device and the package.
    releaseRequest(token, package);
}
