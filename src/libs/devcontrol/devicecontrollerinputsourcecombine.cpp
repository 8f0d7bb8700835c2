/*
 * Reads and writes the input combination of the devices in devDataList(): a base block with the
 * switches and the region count, then one record per region. Reading takes two requests that share
 * one token. The base reply is stored in the device's DeviceControlData and, if it names regions,
 * starts the body request; the body reply completes the stored value and copies it into the edited
 * scene. Writing sends both parts in one payload built by encode. All replies meet in
 * slot_CompletedOperWindowEexpandInfo, where the tag selects the step.
 */
#include "devicecontrollerinputsourcecombine.h"

#include "internal/inputsourcecodes.h"

#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <hxprotocolparser.h>
#include <scenesdatamodel.h>

using namespace StateModel;
using DevControlInternal::controlOf;

namespace {
constexpr auto DataType = CommonType::SYSMDL_DATA_INPUT_COMBINE;
constexpr auto Read = CommonType::SYSMDL_OPERATE_READ;
constexpr auto Write = CommonType::SYSMDL_OPERATE_WRITE;
constexpr int Timeout = 40000;

} // namespace

DeviceControllerInputSourceCombine::DeviceControllerInputSourceCombine(IZelServerBaseProxy *proxy,
                                                                       double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
    , m_readTotalTag(QStringLiteral("read_VideoControlReadTotal"))
    , m_readBodyTag(QStringLiteral("read_VideoControlReadBodyData"))
    , m_writeTag(QStringLiteral("write_VideoControlSetSourceCombineData"))
{
}

// Fills the switches and the region count but no regions. It has to run before
// getInPutSourceRegionInfo, which takes its number of records from the count set here.
bool DeviceControllerInputSourceCombine::getInPutSourceBaseInfo(const QByteArray &bytes, InputSourceCombine &combine)
{
    auto at = [&](int i) { return i < bytes.size() ? int(quint8(bytes.at(i))) : 0; };
    // The count comes from the device and later sets both the size of the body request and the
    // length of the region loop, so it is capped here, ahead of both uses.
    combine.setICombineRegionCount(qMin(at(0), MaxRegions));
    combine.setIsUseCombineType(at(1) != 0);
    combine.setICombineTypeRow(at(2));
    combine.setICombineTypeColumn(at(3));
    combine.setIsCombineRegion0Enable(at(4) != 0);
    combine.setIsCombineRegion1Enable(at(5) != 0);
    combine.setIsCombineRegion2Enable(at(6) != 0);
    combine.setIsCombineRegion3Enable(at(7) != 0);
    return true;
}

// Replaces the whole region list with as many records as the combination's count says, so the
// caller must have set that count. The bytes start directly with the first record, unlike the
// payload of encode, where the base block comes first.
bool DeviceControllerInputSourceCombine::getInPutSourceRegionInfo(const QByteArray &bytes,
                                                                  InputSourceCombine &combine)
{
    QList<InputSourceRegion> regions;
    for (int k = 0; k < combine.iCombineRegionCount(); ++k) {
        // The index is relative to record k, and a byte past the end reads as 0. A short reply
        // thus still gives the full number of regions, the last ones filled with zeros.
        auto at = [&](int i) {
            const int p = k * RecordSize + i;
            return p < bytes.size() ? int(quint8(bytes.at(p))) : 0;
        };
        InputSourceRegion region;
        int number = 0;
        region.setEInputSourceType(DevControlInternal::splitSourceCode(at(0), &number));
        region.setIInputSourceNo(number);
        region.setIGroupNo(at(1));
        // Positions and sizes are 16-bit values with the low byte first: 0x80 followed by 0x07 is
        // 0x0780, or 1920.
        region.setX(at(2) | (at(3) << 8));
        region.setY(at(4) | (at(5) << 8));
        region.setWidth(at(6) | (at(7) << 8));
        region.setHeight(at(8) | (at(9) << 8));
        regions.append(region);
    }
    combine.setListInputSourceRegion(regions);
    return true;
}

QByteArray DeviceControllerInputSourceCombine::encode(const InputSourceCombine &combine)
{
    const QList<InputSourceRegion> regions = combine.listInputSourceRegion();
    // The base block takes up one full RecordSize, of which bytes 0 to 7 are set; the rest stays
    // 0. Two regions make three blocks.
    QByteArray payload(RecordSize + RecordSize * regions.size(), '\0');
    payload[0] = char(combine.iCombineRegionCount());
    payload[1] = char(combine.isUseCombineType() ? 1 : 0);
    payload[2] = char(combine.iCombineTypeRow());
    payload[3] = char(combine.iCombineTypeColumn());
    payload[4] = char(combine.isCombineRegion0Enable() ? 1 : 0);
    payload[5] = char(combine.isCombineRegion1Enable() ? 1 : 0);
    payload[6] = char(combine.isCombineRegion2Enable() ? 1 : 0);
    payload[7] = char(combine.isCombineRegion3Enable() ? 1 : 0);
    for (int k = 0; k < regions.size(); ++k) {
        const InputSourceRegion &r = regions.at(k);
        // Region k goes one block further on because block 0 holds the base data: region 0 starts
        // at RecordSize, region 1 at twice that.
        const int at = RecordSize * (k + 1);
        // Writes the low byte first, matching the read side: 1080 is 0x0438 and goes out as 0x38,
        // 0x04. Values have to lie within 0 to 65535 to come back unchanged.
        auto put16 = [&](int offset, int value) {
            payload[at + offset] = char(value & 0xFF);
            payload[at + offset + 1] = char((value >> 8) & 0xFF);
        };
        payload[at] = char(DevControlInternal::sourceCode(r.getEInputSourceType(), r.getIInputSourceNo()));
        payload[at + 1] = char(r.getIGroupNo());
        put16(2, r.startX());
        put16(4, r.startY());
        put16(6, r.width());
        put16(8, r.height());
    }
    return payload;
}

void DeviceControllerInputSourceCombine::readDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        sendReadRequest(HXProtocolParser::Read_VideoControlInputSourceCombineBaseData(
                            device.getCommPortName(), quint8(device.getConnectID()), 0, 0, Timeout, m_readTotalTag),
                        token, &DeviceControllerInputSourceCombine::slot_CompletedOperWindowEexpandInfo,
                        {DataType, Read});
    }
}

// Second half of a read, started by the slot with the token of the first half. The device is taken
// by value, so it does not depend on the token's own copy.
void DeviceControllerInputSourceCombine::readInputSourceData(TampInfo *token, DeviceBaseInfo device, int count)
{
    // Kept in the token because the slot needs the same count again, both to parse the body reply
    // and to size the region loop.
    token->count = count;
    sendReadRequest(HXProtocolParser::Read_VideoControlInputSourceCombineBodyData(
                        device.getCommPortName(), quint8(device.getConnectID()), 0, 0, Timeout, m_readBodyTag, count),
                    token, &DeviceControllerInputSourceCombine::slot_CompletedOperWindowEexpandInfo, {DataType, Read});
}

void DeviceControllerInputSourceCombine::writeDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceControlData *control = controlOf(device);
        if (!control) {
            // The desktop holds nothing of the device (it left): nothing was set.
            m_isSuccess = false;
            // Must come before the deletion, since the result refers to the device info held in
            // the token.
            on_appendResult(DataType, false, Write, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        setCmdToInputSourceCombine(token, control->getInputSourceCombine());
    }
}

// Takes over the token: it is either deleted here or goes along with the request, so the caller
// must not use it after the call.
void DeviceControllerInputSourceCombine::setCmdToInputSourceCombine(TampInfo *token, const InputSourceCombine &combine)
{
    if (combine.listInputSourceRegion().isEmpty()) {
        // No combination of the device's own (never read, or none built for it): an empty
        // one would clear the device's, and nothing was set.
        m_isSuccess = false;
        on_appendResult(DataType, false, Write, &token->m_devInfo, nullptr, NotifyNone);
        delete token;
        return;
    }
    const DeviceBaseInfo &d = token->m_devInfo;
    sendWriteRequest(HXProtocolParser::Set_VideoControlInputSourceCombineData(
                         d.getCommPortName(), quint8(d.getConnectID()), 0, 0, Timeout, m_writeTag, false, encode(combine)),
                     token, &DeviceControllerInputSourceCombine::slot_CompletedOperWindowEexpandInfo, {DataType, Write});
}

// Called only once a read is complete, so the scene does not receive a combination that still
// lacks its regions. If there is no edited scene for the device, nothing happens.
void DeviceControllerInputSourceCombine::storeInScene(const DeviceBaseInfo &device, const InputSourceCombine &combine)
{
    if (DeviceScenesData *scene =
            ScenesDataModel::getInstance()->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PVW))
        scene->setInputCombine(combine);
}

void DeviceControllerInputSourceCombine::slot_CompletedOperWindowEexpandInfo(void *, PackageBase *package)
{
    TampInfo *token = tokenOf(package);
    // Nothing more may be done with the token or package after a true return, including the
    // release at the end.
    if (dropIfStale(token, package))
        return;
    const QString tag = package->getTag();
    const bool ok = package->isPackageSuccess();
    // Reports a failed read; the write branch reports for itself. The package is handed in only
    // when the request itself failed, and null when the reply could not be used.
    auto fail = [&](PackageBase *withPackage) {
        m_isSuccess = false;
        on_appendResult(DataType, false, Read, &token->m_devInfo, withPackage, NotifyNone);
    };
    if (tag == m_readTotalTag) {
        QByteArray bytes;
        int length = 0;
        // Looked up again for each reply, since the device may have left while the request was
        // under way.
        DeviceControlData *control = controlOf(token->m_devInfo);
        if (!ok) {
            fail(package);
        } else if (!HXProtocolParser::Parse_VideoControlInputSourceCombineBaseData(
                       static_cast<PackageRequestReadData *>(package), &bytes, &length)
                   || !control) {
            fail(nullptr);
        } else {
            InputSourceCombine combine;
            getInPutSourceBaseInfo(bytes, combine);
            // Stored already at this point because the body step starts from this value. If that
            // step fails, the control data keeps the base part while the scene stays as it was.
            control->setInputSourceCombine(combine);
            if (combine.iCombineRegionCount() > 0) {
                // Only the package is given up here: the token goes on into the second request.
                // Returning at once keeps it from releaseRequest below, and no result is reported
                // yet, so the two requests give one result.
                HXProtocolParser::DeletcPackage(package);
                readInputSourceData(token, token->m_devInfo, combine.iCombineRegionCount());
                return;
            }
            // No regions: the device has no combination, which is a complete read.
            storeInScene(token->m_devInfo, combine);
            on_appendResult(DataType, true, Read, &token->m_devInfo, nullptr, NotifyNone);
        }
    } else if (tag == m_readBodyTag) {
        QByteArray bytes;
        int length = 0;
        DeviceControlData *control = controlOf(token->m_devInfo);
        if (!ok) {
            fail(package);
        } else if (!control
                   || !HXProtocolParser::Parse_VideoControlInputSourceCombineBodyData(
                       static_cast<PackageRequestReadData *>(package), &bytes, &length, token->count)) {
            fail(nullptr);
        } else {
            // Picks up the switches and the row and column values of the base step, which the body
            // reply does not contain.
            InputSourceCombine combine = control->getInputSourceCombine();
            // The stored combination may have been changed between the two replies; setting the
            // requested count again keeps the region loop in step with the bytes that were asked
            // for.
            combine.setICombineRegionCount(token->count);
            getInPutSourceRegionInfo(bytes, combine);
            control->setInputSourceCombine(combine);
            storeInScene(token->m_devInfo, combine);
            on_appendResult(DataType, true, Read, &token->m_devInfo, nullptr, NotifyNone);
        }
    } else if (tag == m_writeTag) {
        if (!ok)
            m_isSuccess = false;
        on_appendResult(DataType, ok, Write, &token->m_devInfo, ok ? nullptr : package, NotifyNone);
    }
    // Final step for finished reads, failed reads and writes; the one path that skips it, apart
    // from stale replies, is the one that started the body request.
    releaseRequest(token, package);
}
