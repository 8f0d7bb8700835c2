/*
 * Reads and writes the image quality settings held inside the cached output resolution. Reading
 * takes two round trips: the first asks how many records the device holds, the second fetches
 * them, and one token carries the device and the count through both. Only the second reply touches
 * the cache, and it changes just the quality part of the mosaic. Writing is a single request built
 * from the cache. Recording a result frees the token, while the slots free the package separately.
 */
#include "devicecontrolleroutputimgquality.h"

#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"
#include "edidata.h"
#include "hxprotocolparser.h"
#include "orincommontransform.h"
#include "outputmosaicinfo.h"

#include <QDebug>

using StateModel::DeviceControlData;
using StateModel::DeviceControlDataModel;
using StateModel::ImageQualityAdjustment;
using StateModel::OutputMosaicInfo;

namespace {
constexpr int Timeout = 40000;
constexpr unsigned int CountRegister = 0x13050200;

// Stores value as n little-endian bytes. The unsigned cast gives a negative value its two's
// complement form: -2 in two bytes becomes FE FF. Higher bits are cut off, so 300 in one byte
// would become 2C. The array must already reach pos + n.
void putLe(QByteArray &a, int pos, int n, int value)
{
    for (int b = 0; b < n; ++b)
        a[pos + b] = char((quint32(value) >> (8 * b)) & 0xFF);
}
} // namespace

DeviceControllerOutputImgQuality::DeviceControllerOutputImgQuality() : DeviceControllerOutputImgQuality(nullptr, 0.0)
{
}

DeviceControllerOutputImgQuality::DeviceControllerOutputImgQuality(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true),
      m_countTag("Read_VideoControlCommunicationData"),
      m_writeTag("Set_VideoControlCommunicationData"),
      m_recordsTag("readtagofTotalinfo")
{
}

// Reports one device's result and frees its token. A failure clears m_isSuccess, and a later
// device's success does not set it again here.
void DeviceControllerOutputImgQuality::record(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op,
                                              PackageBase *e)
{
    if (!ok)
        m_isSuccess = false;
    on_appendResult(CommonType::SYSMDL_DATA_OUTPUT_IMAGE_QUALITY, ok, op, &token->m_devInfo, ok ? nullptr : e,
                    NotifyNone);
    delete token;
}

void DeviceControllerOutputImgQuality::imageQualityAdjustmentToBytes(ImageQualityAdjustment a, QByteArray *out)
{
    qDebug() << "      @@@@@@@@@@@DDDDDDDRRRRRRCCCCCCCCCC:Bright-Hue:" << a.getBright() << a.getHue();
    qDebug() << "ImageQualityAdjustmentToBytes getRedBright:" << a.getRedBright() << "\n getGreenBright:"
             << a.getGreenBright() << "\n getBlueBright:" << a.getBlueBright() << "\nSaturation:" << a.getSaturation()
             << "\ngamma:" << a.getGamma();
    *out = QByteArray(RecordSize, '\0');
    QByteArray &r = *out;
    putLe(r, 0, 1, a.getInputSourceNo());
    putLe(r, 1, 1, a.getBright());
    putLe(r, 2, 1, a.getContrast());
    putLe(r, 3, 1, a.getSharpness());
    putLe(r, 4, 1, a.getSaturation());
    putLe(r, 5, 2, a.getHue());
    putLe(r, 8, 1, a.getRedBright());
    putLe(r, 9, 1, a.getGreenBright());
    putLe(r, 10, 1, a.getBlueBright());
    putLe(r, 11, 1, a.getSignalGroupNo());
    putLe(r, 12, 2, a.getColorTemperature());
    putLe(r, 14, 1, a.getRedContrast());
    putLe(r, 15, 1, a.getGreenContrast());
    putLe(r, 16, 1, a.getBlueContrast());
    // Rounded, so that a value read back and saved unchanged stays the same.
    putLe(r, 17, 2, qRound(a.getGamma() * 100.0));
}

void DeviceControllerOutputImgQuality::readDeviceInfo(int)
{
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        sendReadRequest(HXProtocolParser::Read_VideoControlImageQualityTotal(
                            device.getCommPortName(), device.getConnectID(), CountRegister, Timeout, m_countTag),
                        token, &DeviceControllerOutputImgQuality::slot_CompletedReadOutputImageCount,
                        {CommonType::SYSMDL_DATA_OUTPUT_IMAGE_QUALITY, CommonType::SYSMDL_OPERATE_READ});
    }
}

void DeviceControllerOutputImgQuality::slot_CompletedReadOutputImageCount(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token || e->getTag() != m_countTag) {
        releaseRequest(token, e);
        return;
    }
    QByteArray bytes;
    if (!e->isPackageSuccess()
        || !HXProtocolParser::Parse_VideoControlImageQualityTotal(static_cast<PackageRequestReadData *>(e), &bytes)) {
        record(token, false, CommonType::SYSMDL_OPERATE_READ, e);
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    // The unsigned cast matters for the range check below: C8 reads as 200 and is refused, whereas
    // as a signed char it would be -56 and slip past both tests into the records request. An empty
    // block counts as no records.
    const int count = bytes.isEmpty() ? 0 : quint8(bytes.at(0));
    if (count == 0) {
        // The device holds no output record: nothing to store.
        record(token, true, CommonType::SYSMDL_OPERATE_READ);
    } else if (count > MaxRecords) {
        record(token, false, CommonType::SYSMDL_OPERATE_READ, e);
    } else {
        // The device's result comes with its records.
        readImageQualityAdjustmentData(token, count);
    }
    // Frees only the count reply. After the last branch the token belongs to the second request,
    // so it must not be freed here.
    HXProtocolParser::DeletcPackage(e);
}

// The count is kept in the token because the records reply is parsed with it, after this call has
// returned. device refers into the token, so the token must stay alive while the request is built.
void DeviceControllerOutputImgQuality::readImageQualityAdjustmentData(TampInfo *token, int count)
{
    token->count = count;
    const StateModel::DeviceBaseInfo &device = token->m_devInfo;
    sendReadRequest(HXProtocolParser::Read_VideoControlOutputImageQualityData(device.getCommPortName(),
                                                                              device.getConnectID(), Timeout,
                                                                              m_recordsTag, count),
                    token, &DeviceControllerOutputImgQuality::slot_CompletedOperDataForHW,
                    {CommonType::SYSMDL_DATA_OUTPUT_IMAGE_QUALITY, CommonType::SYSMDL_OPERATE_READ});
}

void DeviceControllerOutputImgQuality::writeDeviceInfo(int)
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
        QByteArray payload;
        imageQualityAdjustmentToBytes(mosaic.getOutputResolution().getOutputImageQualityData(), &payload);
        sendWriteRequest(HXProtocolParser::Set_VideoControlOutputImageQualityData(
                             device.getCommPortName(), device.getConnectID(), Timeout, m_writeTag, payload),
                         token, &DeviceControllerOutputImgQuality::slot_CompletedOperDataForHW,
                         {CommonType::SYSMDL_DATA_OUTPUT_IMAGE_QUALITY, CommonType::SYSMDL_OPERATE_WRITE});
    }
}

void DeviceControllerOutputImgQuality::slot_CompletedOperDataForHW(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    const bool ok = e->isPackageSuccess();
    if (e->getTag() == m_recordsTag) {
        QByteArray bytes;
        DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(token->m_devInfo);
        if (!ok
            || !HXProtocolParser::Parse_VideoControlOutputImageQualityData(static_cast<PackageRequestReadData *>(e),
                                                                            token->count, &bytes)
            || !data) {
            // Failures after the count step carry no package: their codes are not logged.
            record(token, false, CommonType::SYSMDL_OPERATE_READ);
        } else {
            ImageQualityAdjustment adjustment;
            // Byte 0 of the block is skipped, so the first record is bytes 1 to 20; further
            // records are ignored.
            OrinCommonTransform::bytesToImageOutputimgQualityAdjustment(adjustment, bytes.mid(1, RecordSize));
            OutputMosaicInfo mosaic;
            data->getOutputMosaicInfo(mosaic);
            // Changing a copy of the stored resolution and putting it back keeps width, height and
            // frame rate as they were; a freshly built object would replace them.
            StateModel::OutputPropertyData resolution = mosaic.getOutputResolution();
            resolution.setOutputImageQualityData(adjustment);
            mosaic.setOutputResolution(resolution);
            data->setOutputMosaicInfo(mosaic);
            record(token, true, CommonType::SYSMDL_OPERATE_READ);
        }
    } else if (e->getTag() == m_writeTag) {
        record(token, ok, CommonType::SYSMDL_OPERATE_WRITE);
    } else {
        // No result is recorded for an unknown tag, but the token still has to be freed.
        delete token;
    }
    HXProtocolParser::DeletcPackage(e);
}
