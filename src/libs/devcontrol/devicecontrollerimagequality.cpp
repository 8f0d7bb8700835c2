/*
 * Reads and writes the 20-byte image-quality records of device inputs, with one request per device
 * in the list. Each request travels with a token; one completion slot serves both directions,
 * tells them apart by tag, reports the device's result and releases the request. A read replaces
 * the colour list in the device's control data, and a write takes its values from that same list,
 * so the list has to hold the new settings before a write starts. One failed device clears
 * m_isSuccess for the whole run, and nothing here sets it back.
 */
#include "devicecontrollerimagequality.h"

#include "internal/inputsourcecodes.h"
#include "orincommontransform.h"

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


// Compares the identity of the input and not its picture settings, so an entry still matches after
// its brightness or hue has changed.
bool sameInput(const InputSourceImageQuality &a, const InputSourceImageQuality &b)
{
    return a.getSignalGroupNo() == b.getSignalGroupNo() && a.getInputSourceType() == b.getInputSourceType()
           && a.getSourceNo() == b.getSourceNo();
}
} // namespace

DeviceControllerImagequality::DeviceControllerImagequality(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
    , m_readTag(QStringLiteral("Read_VideoControlCommunicationData"))
    , m_writeTag(QStringLiteral("Set_VideoControlCommunicationData"))
{
}

// Multi-byte values are stored low byte first. The result is true for every input, so callers can
// ignore it.
bool DeviceControllerImagequality::ImageQualityAdjustmentToBytes(ImageQualityAdjustment q, QByteArray *out)
{
    *out = QByteArray(RecordSize, '\0');
    // The buffer already has its full 20 bytes, all zero, so the indexed stores below stay inside
    // it and byte 7, which none of them sets, goes out as 0.
    QByteArray &b = *out;
    qDebug() << "      @@@@@@@@@@@DDDDDDDRRRRRRCCCCCCCCCC:Bright-Hue:" << q.getBright() << q.getHue();
    qDebug() << "ImageQualityAdjustmentToBytes getRedBright:" << q.getRedBright() << "\n getGreenBright:"
             << q.getGreenBright() << "\n getBlueBright:" << q.getBlueBright() << "\nSaturation:"
             << q.getSaturation() << "\ngamma:" << q.getGamma();
    b[0] = char(DevControlInternal::sourceCode(q.getInputSourceType(), q.getInputSourceNo()));
    b[1] = char(q.getBright());
    b[2] = char(q.getContrast());
    b[3] = char(q.getSharpness());
    b[4] = char(q.getSaturation());
    // A hue of 300 (0x012C) is stored as 0x2C, 0x01. A negative hue keeps its low 16 bits: -10
    // becomes 0xF6, 0xFF.
    b[5] = char(q.getHue() & 0xFF);
    b[6] = char((q.getHue() >> 8) & 0xFF);
    b[8] = char(q.getRedBright());
    b[9] = char(q.getGreenBright());
    b[10] = char(q.getBlueBright());
    b[11] = char(q.getSignalGroupNo());
    b[12] = char(q.getColorTemperature() & 0xFF);
    b[13] = char((q.getColorTemperature() >> 8) & 0xFF);
    b[14] = char(q.getRedContrast());
    b[15] = char(q.getGreenContrast());
    b[16] = char(q.getBlueContrast());
    // Rounded: a value read as x/100 must go back as x, or saving unchanged drifts.
    const int gamma = qRound(q.getGamma() * 100);
    // A gamma of 2.8 becomes 280 (0x0118) and is stored as 0x18, 0x01.
    b[17] = char(gamma & 0xFF);
    b[18] = char((gamma >> 8) & 0xFF);
    b[19] = char(q.getIsLimitToFull() ? 1 : 0);
    return true;
}

void DeviceControllerImagequality::readDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceControlData *control = controlOf(device);
        // Without control data the number of sources is unknown, so the default of 8 records is
        // requested.
        const int n = control ? control->getSourceAmount() : DefaultRecordCount;
        if (n < 1) {
            m_isSuccess = false;
            on_appendResult(DataType, false, Read, &token->m_devInfo, nullptr, NotifyNone);
            // No request was made, so the completion slot will not run for this token and it has
            // to be freed here.
            delete token;
            continue;
        }
        // Set before sending: the slot uses this count both to check the reply and to split it
        // into records.
        token->count = n;
        // A refused package still completes and fails its own device.
        if (!sendReadRequest(HXProtocolParser::Read_VideoControlImageQualityAdjustmentData(
                                 device.getCommPortName(), quint8(device.getConnectID()), 0, 0, Timeout, m_readTag, n),
                             token, &DeviceControllerImagequality::slot_CompletedOperDataForHW, {DataType, Read}))
            qDebug() << "DeviceControllerImagequality::readDeviceInfo m_serverProxy->SendRequestReadData false";
    }
}

// The changed flag serves as a key to find the input. The values sent come from each device's own
// list entry, so devices can receive different settings for the same input.
void DeviceControllerImagequality::writeDeviceInfo(int)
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
        const QList<InputSourceImageQuality> list = control->getInputColorList();
        int found = -1;
        // The search ends at the first match, as found is then no longer negative; a later
        // duplicate is ignored.
        for (int i = 0; i < list.size() && found < 0; ++i) {
            if (sameInput(list.at(i), changed))
                found = i;
        }
        if (found < 0) {
            // Default settings would overwrite the device's own adjustment of that input.
            qDebug() << "DeviceControllerImagequality::writeDeviceInfo changed input not in the list";
            m_isSuccess = false;
            on_appendResult(DataType, false, Write, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        ImageQualityAdjustment quality;
        list.at(found).getImageQuality(quality);
        QByteArray record;
        ImageQualityAdjustmentToBytes(quality, &record);
        sendWriteRequest(HXProtocolParser::Set_VideoControlImageQualityAdjustmentData(
                             device.getCommPortName(), quint8(device.getConnectID()), 0, 0, Timeout, m_writeTag, false,
                             record),
                         token, &DeviceControllerImagequality::slot_CompletedOperDataForHW, {DataType, Write});
    }
}

void DeviceControllerImagequality::slot_CompletedOperDataForHW(void *, PackageBase *package)
{
    TampInfo *token = tokenOf(package);
    // A stale completion reports no result and leaves the model untouched.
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
        } else if (!HXProtocolParser::Parse_VideoControlImageQualityAdjustmentData(
                       static_cast<PackageRequestReadData *>(package), token->count, &bytes)) {
            // The transfer itself succeeded and the content did not parse, so the result is a
            // failure without a package attached.
            m_isSuccess = false;
            on_appendResult(DataType, false, Read, &token->m_devInfo, nullptr, NotifyNone);
        } else {
            QList<InputSourceImageQuality> list;
            for (int i = 0; i < token->count; ++i) {
                InputSourceImageQuality entry;
                // Records lie back to back: entry 0 starts at byte 0, entry 1 at 20, entry 2 at
                // 40.
                OrinCommonTransform::bytesToCommunication(&entry, bytes, i * RecordSize);
                list.append(entry);
            }
            // The control data is looked up again because the reply arrives after the request was
            // made. If there is none now, the records are dropped and the read still counts as
            // successful.
            if (DeviceControlData *control = controlOf(token->m_devInfo))
                control->setInputColorList(list);
            on_appendResult(DataType, true, Read, &token->m_devInfo, nullptr, NotifyNone);
        }
    }
    // Has to stay last, since the results above still use the token's device and the package.
    releaseRequest(token, package);
}
