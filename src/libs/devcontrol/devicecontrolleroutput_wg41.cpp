/*
 * Exchanges one fixed-size resolution record with each listed device and keeps the cached mosaic
 * settings in step with it. A read or a write sends one request per device, and the replies arrive
 * later in a single slot that tells them apart by tag. Each request carries a token naming its
 * device; a handled reply ends in record, which reports the result and frees the token. A write
 * sends what the cache holds at that moment, while a read replaces the cached resolution but keeps
 * the image quality stored inside it.
 */
#include "devicecontrolleroutput_wg41.h"

#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"
#include "hxprotocolparser.h"
#include "outputmosaicinfo.h"

#include <QPointer>
#include <QTimer>

using StateModel::DeviceControlData;
using StateModel::OutputMosaicInfo;
using StateModel::OutputPropertyData;

namespace {
constexpr int Timeout = 40000;
constexpr int RecordSize = 256;

// Builds a little-endian number from n bytes at pos. Bytes past the end count as zero, so a short
// reply gives smaller values instead of an out-of-range access. The quint8 cast stops a byte such
// as 0x80 from being sign-extended over the higher bits: 80 07 gives 0x80 + 0x700 = 1920.
int leValue(const QByteArray &bytes, int pos, int n)
{
    int value = 0;
    for (int b = 0; b < n && pos + b < bytes.size(); ++b)
        value |= int(quint8(bytes.at(pos + b))) << (8 * b);
    return value;
}
} // namespace

DeviceControllerOutputWG41::DeviceControllerOutputWG41() : DeviceControllerOutputWG41(nullptr, 0.0) {}

DeviceControllerOutputWG41::DeviceControllerOutputWG41(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true),
      m_resolutionWriteTag("Set_VideoControlResolutionData"),
      m_resolutionReadTag("Read_VideoControlResolutionData")
{
}

// Bytes 0 and 1 hold the input type and preset number; width, height and frame rate follow as
// 16-bit little-endian values at 2, 4 and 6. For 1920 x 1080 with a frame rate value of 60 that is
// 80 07, 38 04, 3C 00. The rest of the record stays zero. bytesToResolution reads the same
// offsets, so the two must change together.
void DeviceControllerOutputWG41::resolutionToBytes(OutputPropertyData resolution, QByteArray *out)
{
    *out = QByteArray(RecordSize, '\0');
    QByteArray &r = *out;
    r[0] = char(int(resolution.getInputSourceType()) & 0xFF);
    r[1] = char(resolution.getPresetNo() & 0xFF);
    const int values[3] = {resolution.getResWActive(), resolution.getResHActive(), resolution.getFramerate()};
    for (int i = 0; i < 3; ++i) {
        r[2 + 2 * i] = char(values[i] & 0xFF);
        r[3 + 2 * i] = char((values[i] >> 8) & 0xFF);
    }
}

// Sets only these five fields; anything else in the target keeps its value, which is why the read
// handler carries the image quality over itself.
void DeviceControllerOutputWG41::bytesToResolution(OutputPropertyData *resolution, QByteArray bytes)
{
    resolution->setInputType(leValue(bytes, 0, 1));
    resolution->setPresetNo(leValue(bytes, 1, 1));
    resolution->setResWActive(leValue(bytes, 2, 2));
    resolution->setResHActive(leValue(bytes, 4, 2));
    resolution->setFramerate(leValue(bytes, 6, 2));
}

// Frees the token, so callers must not touch it afterwards. The package stays with the caller and
// is handed on only for a failure.
void DeviceControllerOutputWG41::record(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op,
                                        PackageBase *e)
{
    // Whether the cache holds the device's outputs: a failed read leaves a record that only
    // looks like one, and writers must not send it back.
    if (op == CommonType::SYSMDL_OPERATE_READ)
        if (DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(token->m_devInfo))
            data->setOutputReadFailed(!ok);
    if (!ok)
        m_isSuccess = false;
    on_appendResult(CommonType::SYSMDL_DATA_OUTPUT, ok, op, &token->m_devInfo, ok ? nullptr : e, NotifyNone);
    delete token;
}

void DeviceControllerOutputWG41::readDeviceInfo(int)
{
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        sendReadRequest(HXProtocolParser::Read_VideoControlResolutionData(device.getCommPortName(),
                                                                          device.getConnectID(), 0, 0, Timeout,
                                                                          m_resolutionReadTag),
                        token, &DeviceControllerOutputWG41::slot_CompletedOperDataForHW,
                        {CommonType::SYSMDL_DATA_OUTPUT, CommonType::SYSMDL_OPERATE_READ});
    }
}

void DeviceControllerOutputWG41::writeDeviceInfo(int)
{
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!data) {
            // The desktop holds no settings of the device (it left): nothing is sent, and
            // nothing was set.
            record(token, false, CommonType::SYSMDL_OPERATE_WRITE);
            continue;
        }
        OutputMosaicInfo mosaic;
        data->getOutputMosaicInfo(mosaic);
        QByteArray payload;
        resolutionToBytes(mosaic.getOutputResolution(), &payload);
        sendWriteRequest(HXProtocolParser::Set_VideoControlResolutionData(device.getCommPortName(),
                                                                          device.getConnectID(), 0, 0, Timeout,
                                                                          m_resolutionWriteTag, false, payload),
                         token, &DeviceControllerOutputWG41::slot_CompletedOperDataForHW,
                         {CommonType::SYSMDL_DATA_OUTPUT, CommonType::SYSMDL_OPERATE_WRITE});
    }
}

void DeviceControllerOutputWG41::slot_CompletedOperDataForHW(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    const bool ok = e->isPackageSuccess();
    if (e->getTag() == m_resolutionWriteTag) {
        // Codes are logged now; the result follows the device's settling pause without
        // holding up the GUI thread.
        if (!ok)
            on_appendResult(CommonType::SYSMDL_DATA_OUTPUT, false, CommonType::SYSMDL_OPERATE_WRITE, nullptr, e,
                            NotifyNone);
        HXProtocolParser::DeletcPackage(e);
        // The package is already gone when the timer fires, so the callback takes only the copied
        // ok. The token may be deleted during the pause; the QPointer then turns null and nothing
        // is recorded. With this as the context object, the timer does not call into a destroyed
        // controller.
        QPointer<TampInfo> guard(token);
        QTimer::singleShot(WritePauseMs, this, [this, token, guard, ok] {
            if (guard)
                record(token, ok, CommonType::SYSMDL_OPERATE_WRITE);
        });
        return;
    }
    if (e->getTag() == m_resolutionReadTag) {
        QByteArray bytes;
        int length = 0;
        DeviceControlData *data =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(token->m_devInfo);
        if (!ok || !data) {
            record(token, false, CommonType::SYSMDL_OPERATE_READ, e);
        } else if (!HXProtocolParser::Parse_VideoControlResolutionData(static_cast<PackageRequestReadData *>(e),
                                                                        &bytes, &length)) {
            record(token, false, CommonType::SYSMDL_OPERATE_READ);
        } else {
            OutputMosaicInfo mosaic;
            data->getOutputMosaicInfo(mosaic);
            OutputPropertyData resolution;
            bytesToResolution(&resolution, bytes);
            // The reply brings no image quality, so it is copied from the cache before the new
            // record replaces the old one; otherwise a resolution read would wipe those settings.
            resolution.setOutputImageQualityData(mosaic.getOutputResolution().getOutputImageQualityData());
            mosaic.setOutputResolution(resolution);
            data->setOutputMosaicInfo(mosaic);
            record(token, true, CommonType::SYSMDL_OPERATE_READ);
        }
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    releaseRequest(token, e);
}
