/*
 * Writes the input crops in a layout of its own, a count byte followed by fixed-size records,
 * while reading is inherited from the base class. Each device's table goes out in one request,
 * with no chunks, so its first reply completes the write. The token made in writeDeviceInfo comes
 * back in the completion slot, which reports the result and releases it.
 */
#include "devicefrminputsourcecrop_wg41.h"

#include "devicefrminputsourcecrop.h"
#include "internal/inputcropread.h"
#include "internal/inputsourcecodes.h"

#include <devicescenesdata.h>
#include <hxprotocolparser.h>

using namespace StateModel;

namespace {
constexpr auto DataType = CommonType::SYSMDL_DATA_INPUT_CROP;
constexpr auto Write = CommonType::SYSMDL_OPERATE_WRITE;
constexpr int Timeout = 40000;
} // namespace

DeviceFrmInputSourceCropWG41::DeviceFrmInputSourceCropWG41(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceFrmInputSourceCrop(proxy, protocolVersion)
{
    // Read by the inherited read slots: an incomplete reply is then reported without its package.
    // It is a member of the base class, so it can't be set in the initialiser list.
    m_failureCarriesPackage = false;
}

// Starts from a record full of FF, so byte 3 and the slots of absent sources keep that value.
// Always returns true.
bool DeviceFrmInputSourceCropWG41::frmInputSourceCropToBytes(const FrmInputSourceCrop &crop, QByteArray *out)
{
    *out = QByteArray(RecordSize, char(0xFF));
    QByteArray &b = *out;
    b[0] = char(crop.getIsSwitch() ? 1 : 0);
    b[1] = char(crop.getWindowNumber());
    b[2] = char(DevControlInternal::sourceCode(crop.getSourceType(), crop.getSourceNumber()));
    QList<SourceCrop> sources;
    crop.getSourceCrop(sources);
    // 17 sources fill the record; further ones have no room in it.
    for (int k = 0; k < sources.size() && k < MaxSources; ++k) {
        const SourceCrop &s = sources.at(k);
        const int at = 4 + SourceSize * k;
        // Low byte first: 300 is 0x012C and is stored as 2C 01. Offsets count from the start of
        // the current source's slot.
        auto put16 = [&](int offset, int v) {
            b[at + offset] = char(v & 0xFF);
            b[at + offset + 1] = char((v >> 8) & 0xFF);
        };
        b[at] = char(DevControlInternal::sourceCode(s.getSourceType(), s.getSourceNo()));
        b[at + 1] = char(s.getIsEnable() ? 1 : 0);
        put16(2, s.getStartX());
        put16(4, s.getStartY());
        put16(6, s.getCropWidth());
        put16(8, s.getCropHeight());
    }
    return true;
}

void DeviceFrmInputSourceCropWG41::writeDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceScenesData *scene = DevControlInternal::cropScene(device);
        QList<FrmInputSourceCrop> crops;
        if (scene)
            scene->getInputSourceCrop(crops);
        // Covers a missing scene as well as an empty list; either way the device is reported as
        // done and nothing is sent.
        if (crops.isEmpty()) {
            on_appendResult(DataType, true, Write, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        // Record j starts at 1 + RecordSize * j, right behind the count byte. The encoder makes
        // each record exactly RecordSize long, so replacing it leaves the payload's length
        // unchanged.
        QByteArray payload(1 + RecordSize * crops.size(), '\0');
        payload[0] = char(crops.size());
        for (int j = 0; j < crops.size(); ++j) {
            QByteArray record;
            frmInputSourceCropToBytes(crops.at(j), &record);
            payload.replace(1 + RecordSize * j, RecordSize, record);
        }
        sendWriteRequest(HXProtocolParser::Set_VideoControlFrmInputSourceCropTotalData(
                             device.getCommPortName(), quint8(device.getConnectID()), 0, 0, Timeout, QString(), false,
                             payload),
                         token, &DeviceFrmInputSourceCropWG41::slot_CompletedWritedata, {DataType, Write});
    }
}

void DeviceFrmInputSourceCropWG41::slot_CompletedWritedata(void *, PackageBase *package)
{
    TampInfo *token = tokenOf(package);
    if (dropIfStale(token, package))
        return;
    const bool ok = package->isPackageSuccess();
    if (!ok)
        m_isSuccess = false;
    // The package goes along only with a failure, and has to be reported before it is released.
    on_appendResult(DataType, ok, Write, &token->m_devInfo, ok ? nullptr : package, NotifyNone);
    releaseRequest(token, package);
}
