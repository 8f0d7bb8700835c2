/*
 * Reads and writes the input crop records of each listed device. A read takes two requests: the
 * first fetches the record count, and its reply starts the second, whose records are decoded into
 * the scene. A write encodes all crops into one buffer kept on the token and sends it chunk by
 * chunk, each successful reply triggering the next. The same token passes through all steps of one
 * device and holds the progress, so it is released only when the sequence ends, and each sequence
 * reports one result.
 */
#include "devicefrminputsourcecrop.h"

#include "functionprotocol.h"
#include "internal/inputcropread.h"
#include "orincommontransform.h"

#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <hxprotocolparser.h>

#include <QDebug>

using namespace StateModel;

namespace {
constexpr auto DataType = CommonType::SYSMDL_DATA_INPUT_CROP;
constexpr auto Read = CommonType::SYSMDL_OPERATE_READ;
constexpr auto Write = CommonType::SYSMDL_OPERATE_WRITE;
constexpr int Timeout = 40000;
// The write's records start here, although only the first three bytes of the head are filled in;
// the others stay zero.
constexpr int HeadSize = 16;
constexpr int CountBlockSize = 16;
} // namespace

DeviceFrmInputSourceCrop::DeviceFrmInputSourceCrop(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, false)
    , m_readCountTag(QStringLiteral("m_readCountInfo"))
    , m_readRecordsTag(QStringLiteral("m_readFrmInputSource"))
    , m_writeTag(QStringLiteral("Set_VideoControlFrmInputSource"))
{
}

// Leaves *count untouched when it returns false, which happens for a block that is not 16 bytes
// long or for more than 255 records.
bool DeviceFrmInputSourceCrop::cropCount(const QByteArray &block, int *count)
{
    if (block.size() != CountBlockSize)
        return false;
    // Bytes 03 00 00 00 give 3. Four FF bytes give 4294967295 and are refused by the limit, where
    // a signed value would have been -1 and passed it.
    quint32 n = 0;
    for (int i = 0; i < 4; ++i)
        n |= quint32(quint8(block.at(i))) << (8 * i);
    if (n > quint32(MaxRecords))
        return false;
    *count = int(n);
    return true;
}

DeviceScenesData *DeviceFrmInputSourceCrop::sceneOf(DeviceBaseInfo device)
{
    return DevControlInternal::cropScene(device);
}

void DeviceFrmInputSourceCrop::readDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        sendReadRequest(HXProtocolParser::Read_VideoControlFrmInputSourceCropTotalData(
                            device.getCommPortName(), quint8(device.getConnectID()), 0, 0, Timeout, m_readCountTag),
                        token, &DeviceFrmInputSourceCrop::slot_CompletedReaddata, {DataType, Read});
    }
}

// First step of the read. On a usable count it passes the token on to the second request instead
// of releasing it.
void DeviceFrmInputSourceCrop::slot_CompletedReaddata(void *, PackageBase *package)
{
    TampInfo *token = tokenOf(package);
    if (dropIfStale(token, package))
        return;
    if (package->getTag() != m_readCountTag) {
        releaseRequest(token, package);
        return;
    }
    int count = 0;
    auto *read = static_cast<PackageRequestReadData *>(package);
    const bool delivered = package->isPackageSuccess();
    // The order matters: the data of a package is looked at only if it was delivered.
    if (!delivered || !cropCount(read->data(), &count)) {
        m_isSuccess = false;
        // An incomplete reply of the WG41 family goes without its package.
        on_appendResult(DataType, false, Read, &token->m_devInfo,
                        delivered && !m_failureCarriesPackage ? nullptr : package, NotifyNone);
        releaseRequest(token, package);
        return;
    }
    // The second reply needs the count to check and decode its records, and the token is what
    // carries it there.
    token->count = count;
    // With no records there is nothing to ask for, so the read ends here as a success.
    if (count == 0) {
        on_appendResult(DataType, true, Read, &token->m_devInfo, nullptr, NotifyNone);
        releaseRequest(token, package);
        return;
    }
    // Only the package is finished with; the token lives on, and d below refers into it.
    HXProtocolParser::DeletcPackage(package);
    const DeviceBaseInfo &d = token->m_devInfo;
    sendReadRequest(HXProtocolParser::Read_VideoControlFrmInputSourceCropData(d.getCommPortName(),
                                                                              quint8(d.getConnectID()), 0, 0, Timeout,
                                                                              m_readRecordsTag, count),
                    token, &DeviceFrmInputSourceCrop::slot_CompletedReadFrmInputSourceData, {DataType, Read});
}

void DeviceFrmInputSourceCrop::slot_CompletedReadFrmInputSourceData(void *, PackageBase *package)
{
    TampInfo *token = tokenOf(package);
    if (dropIfStale(token, package))
        return;
    // A reply with another tag skips the reporting and is just released.
    if (package->getTag() == m_readRecordsTag) {
        QByteArray bytes;
        const bool delivered = package->isPackageSuccess();
        if (!delivered
            || !HXProtocolParser::Parse_VideoControlFrmInputSourceCropData(
                static_cast<PackageRequestReadData *>(package), token->count, &bytes)) {
            m_isSuccess = false;
            on_appendResult(DataType, false, Read, &token->m_devInfo,
                            delivered && !m_failureCarriesPackage ? nullptr : package, NotifyNone);
        } else {
            if (DeviceScenesData *scene = sceneOf(token->m_devInfo))
                scene->setInputSourceCrop(DevControlInternal::decodeCropRecords(bytes, token->count));
            on_appendResult(DataType, true, Read, &token->m_devInfo, nullptr, NotifyNone);
        }
    }
    releaseRequest(token, package);
}

void DeviceFrmInputSourceCrop::writeDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceScenesData *scene = sceneOf(device);
        QList<FrmInputSourceCrop> crops;
        if (scene)
            scene->getInputSourceCrop(crops);
        // No scene and no crops are treated alike: a success without any request.
        if (crops.isEmpty()) {
            on_appendResult(DataType, true, Write, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        // These defaults, version 0 and an empty input table, hold unless the device's function
        // list is enabled and has an entry for CropFunction. The input resolutions are fetched for
        // version 1 only.
        FUNCTION_PROTOCOL_VERSION version = VERSION_0;
        OrinCommonTransform::InputMap inputs;
        if (DeviceControlData *control = DeviceControlDataModel::getInstance()->findDeviceControlData(device)) {
            DeviceFunctionProtocolVersiondata *functions = control->getDeviceFunctionProtocolVersiondata();
            if (!functions || !functions->masterSwitchEnable()) {
                qDebug() << "DeviceFrmInputSourceCrop::writeDeviceInfo is not support";
            } else if (DeviceFunctionBase *crop = functions->mapFuntionProtocolVersionData().value(CropFunction)) {
                version = FUNCTION_PROTOCOL_VERSION(crop->functionVersion());
                if (version == VERSION_1)
                    control->getInputResolutionMap(inputs);
            }
        }
        const int n = crops.size();
        // The first crop's signal count sets the size of all records, and a negative one counts as
        // 0. With 2 signals a record is 16 * 2 + 4 = 36 bytes, so 3 crops make 16 + 3 * 36 = 124.
        const int s = qMax(0, crops.first().getSignalCount());
        const int recordSize = RecordSize * s + 4;
        QByteArray payload(HeadSize + n * recordSize, '\0');
        payload[0] = char(n);
        payload[1] = char(s);
        payload[2] = char(getDeviceSpliceMode(device));
        // Byte 0 has to hold the number of records, so more than 255 are refused before any is
        // encoded. The loop also stops at the first record that fails.
        bool encoded = n <= MaxRecords;
        for (int j = 0; j < n && encoded; ++j) {
            QByteArray record(recordSize, '\0');
            encoded = OrinCommonTransform::frmInputSourceCropToBytes(crops.at(j), &record, inputs, version);
            // Cutting the record to recordSize keeps a longer one from shifting those behind it.
            payload.replace(HeadSize + j * recordSize, recordSize, record.left(recordSize));
        }
        if (!encoded) {
            // Unscalable rectangles (an input missing from the table) are not sent at all.
            qDebug() << "DeviceFrmInputSourceCrop::writeDeviceInfo records cannot be encoded";
            m_isSuccess = false;
            on_appendResult(DataType, false, Write, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        // sendLength counts the bytes already handed out and count is now the total in bytes, not
        // a number of records as in a read. All three fields must be set before the first chunk
        // goes out.
        token->sendLength = 0;
        token->osdData = payload;
        token->count = payload.size();
        sendInputCropData(token);
    }
}

// Sends the next chunk and moves sendLength on before the reply arrives. A 5000-byte payload goes
// out as 2048, 2048 and 904 bytes.
void DeviceFrmInputSourceCrop::sendInputCropData(TampInfo *token)
{
    if (!token) {
        qDebug() << "DeviceFrmInputSourceCrop::sendInputCropData temp is null";
        return;
    }
    const int remaining = token->count - token->sendLength;
    QByteArray chunk;
    // Exactly 2048 remaining bytes take the other branch, which marks the payload as complete, so
    // no empty chunk follows.
    if (remaining > m_chunkSize) {
        chunk = token->osdData.mid(token->sendLength, m_chunkSize);
        token->sendLength += m_chunkSize;
    } else {
        chunk = token->osdData.mid(token->sendLength, remaining);
        token->sendLength = token->count;
    }
    const DeviceBaseInfo &d = token->m_devInfo;
    sendWriteRequest(HXProtocolParser::Set_VideoControlFrmInputSourceCropTotalData(
                         d.getCommPortName(), quint8(d.getConnectID()), 0, 0, Timeout, m_writeTag, false, chunk),
                     token, &DeviceFrmInputSourceCrop::slot_CompletedWritedata, {DataType, Write});
}

void DeviceFrmInputSourceCrop::slot_CompletedWritedata(void *, PackageBase *package)
{
    TampInfo *token = tokenOf(package);
    if (!token) {
        qDebug() << "DeviceFrmInputSourceCrop::slot_CompletedWritedata fail";
        HXProtocolParser::DeletcPackage(package);
        return;
    }
    if (dropIfStale(token, package))
        return;
    // A failed chunk ends the device's write; the chunks after it are not sent.
    if (!package->isPackageSuccess()) {
        m_isSuccess = false;
        on_appendResult(DataType, false, Write, &token->m_devInfo, package, NotifyNone);
        releaseRequest(token, package);
        return;
    }
    // More is left to send: drop this package but keep the token, which holds the buffer and the
    // position.
    if (package->getTag() == m_writeTag && token->sendLength < token->count) {
        HXProtocolParser::DeletcPackage(package);
        sendInputCropData(token);
        return;
    }
    // Reached once per device, after the last chunk, so a write in several chunks still gives a
    // single success result.
    on_appendResult(DataType, true, Write, &token->m_devInfo, nullptr, NotifyNone);
    releaseRequest(token, package);
}
