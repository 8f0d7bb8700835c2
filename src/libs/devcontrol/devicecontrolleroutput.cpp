/*
 * Reads and writes the output settings of the listed devices and exports their output EDID.
 * Requests are asynchronous: a token carries the state of a step, and one completion slot picks
 * the next step by the package's tag. Devices that support a preset output rate take two steps,
 * read as resolution then mode and written as mode then resolution. An export runs as file index,
 * header, then data chunks. What is read lands in the cached OutputMosaicInfo, which is copied
 * out, edited and stored back. A chain ends in record, which reports the outcome and frees the
 * token.
 */
#include "devicecontrolleroutput.h"

#include "commandkeys.h"

#include "devicebookmodel.h"
#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"
#include "hxprotocolparser.h"
#include "imagefiledata.h"
#include "orincommontransform.h"
#include "outputmosaicinfo.h"

#include <QDebug>

using StateModel::DeviceBookModel;
using StateModel::DeviceControlData;
using StateModel::DeviceControlDataModel;
using StateModel::OutputMosaicInfo;
using StateModel::OutputPropertyData;

namespace {

namespace Sub = CommandKeys::Output;

constexpr int Timeout = 40000;
constexpr int ResolutionRecordSize = 256;
constexpr int CompactRecordSize = 16;
// Used both as the length requested and as the length given to the parser, so the two must change
// together.
constexpr int EdidHeaderSize = 256;
constexpr int OutputEdidFile = 254;
constexpr int EdidFileKind = 7;
// Marks the requests and results of an export, which otherwise share their data type and operation
// with ordinary output writes.
constexpr NOTIFY_TYPE NotifyEdidExport = 19;

DeviceControlData *controlData(const StateModel::DeviceBaseInfo &device)
{
    return DeviceControlDataModel::getInstance()->findDeviceControlData(device);
}

// Returns a copy, so a change takes effect only once it is passed back through
// setOutputMosaicInfo. The pointer is used unchecked: callers test it for null first.
OutputMosaicInfo pvwMosaic(DeviceControlData *data)
{
    OutputMosaicInfo mosaic;
    data->getOutputMosaicInfo(mosaic);
    return mosaic;
}

} // namespace

DeviceControllerOutput::DeviceControllerOutput() : DeviceControllerOutput(nullptr, 0.0) {}

DeviceControllerOutput::DeviceControllerOutput(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true),
      m_resolutionWriteTag("Set_VideoControlResolutionData"),
      m_resolutionReadTag("Read_VideoControlResolutionData"),
      m_modeWriteTag("Set_VideoControlModeData"),
      m_modeReadTag("Read_VideoControlModeData"),
      m_fileIndexTag("Set_VideoControlFileIndexInfo"),
      m_edidControlTag("Read_VideoControlReadOutputEdidControlData"),
      m_edidDataTag("Read_VideoControlReadOutputEdidData")
{
}

// Chooses the request in readDeviceInfo and again the parser and record size in onResolutionRead.
// Both must get the same answer for a device, or a 16-byte compact reply would be decoded as the
// 256-byte record.
bool DeviceControllerOutput::usesCompactRead(const StateModel::DeviceBaseInfo &device)
{
    DeviceBookModel *book = DeviceBookModel::getInstance();
    return book->isDeviceWF900(device) || book->isDeviceWF500(device) || book->isDeviceWF300(device)
           || book->isDeviceBQF500(device) || book->isDeviceBQF300(device) || book->isDeviceW2170m(device)
           || book->isDeviceWB21(device) || book->isDeviceW2270(device);
}

// The name comes from the header the device sends. One that could act as a path is replaced as a
// whole, not trimmed: "OUT1.dat" is kept, while "a/b.dat" and "x..y.dat" both become the fallback.
QString DeviceControllerOutput::exportFileName(const QString &deviceName)
{
    static const QString fallback = QStringLiteral("EDID_HDMIOUT.dat");
    if (deviceName.isEmpty() || deviceName.contains('/') || deviceName.contains('\\')
        || deviceName.contains(QLatin1String("..")))
        return fallback;
    // Control characters such as a tab or a line break also lead to the fallback.
    for (const QChar c : deviceName)
        if (c.category() == QChar::Other_Control)
            return fallback;
    return deviceName;
}

// Ends a step chain and deletes the token, so callers copy what they still need from it
// beforehand. Only a read operation touches the read-failed flag; an export is recorded as a
// write, so its failure does not mark the cached outputs as unread.
void DeviceControllerOutput::record(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op, PackageBase *e,
                                    NOTIFY_TYPE notify)
{
    // Whether the cache holds the device's outputs: a failed read leaves a record that only
    // looks like one, and writers must not send it back.
    if (op == CommonType::SYSMDL_OPERATE_READ)
        if (DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(token->m_devInfo))
            data->setOutputReadFailed(!ok);
    // Only lowered here, so a later device that succeeds does not hide an earlier failure.
    if (!ok)
        m_isSuccess = false;
    on_appendResult(CommonType::SYSMDL_DATA_OUTPUT, ok, op, &token->m_devInfo, ok ? nullptr : e, notify);
    delete token;
}

// Starts one independent request per device, each with its own token; the replies are stored in
// the cache by onResolutionRead and, where a mode is read too, onModeRead.
void DeviceControllerOutput::readDeviceInfo(int)
{
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        PackageRequestReadData *package =
            usesCompactRead(device)
                ? HXProtocolParser::Read_VideoControlMVROutputInfo(device.getCommPortName(), device.getConnectID(), 0,
                                                                   0, Timeout, m_resolutionReadTag, 1)
                : HXProtocolParser::Read_VideoControlResolutionData(device.getCommPortName(), device.getConnectID(),
                                                                    0, 0, Timeout, m_resolutionReadTag);
        sendReadRequest(package, token, &DeviceControllerOutput::slot_CompletedOperDataForHW,
                        {CommonType::SYSMDL_DATA_OUTPUT, CommonType::SYSMDL_OPERATE_READ});
    }
}

void DeviceControllerOutput::writeDeviceInfo(int subCmd)
{
    DeviceBookModel *book = DeviceBookModel::getInstance();
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceControlData *data = controlData(device);
        if (!data) {
            // The desktop holds no settings of the device (it left): nothing is sent, and
            // nothing was set.
            record(token, false, CommonType::SYSMDL_OPERATE_WRITE);
            continue;
        }
        // Tested before the preset-rate branch, so devices with a preset rate can export as well.
        if (subCmd == Sub::ExportEdid) {
            // Every listed device exports its own EDID, one file-store chain at a time.
            token->m_index = OutputEdidFile;
            runFileStoreChain(token, [this](TampInfo *t) { writeFileIndex(t); });
            continue;
        }
        // These devices take the mode and then the resolution whatever the sub-command is, so a
        // frame-rate write runs the full sequence too. writeOutputMode creates its own token,
        // which is why this one is deleted first.
        if (book->isSupportPresetOutputRateSet(token->m_devInfo)) {
            delete token;
            writeOutputMode(device);
            continue;
        }
        const OutputMosaicInfo mosaic = pvwMosaic(data);
        PackageRequestWriteData *package = nullptr;
        if (subCmd == Sub::FrameRate) {
            // The rate is sent as two bytes, low byte first: 60 becomes 3C 00 and 300 becomes 2C
            // 01.
            const int rate = mosaic.getOutputResolution().getFramerate();
            QByteArray payload(2, '\0');
            payload[0] = char(rate & 0xFF);
            payload[1] = char((rate >> 8) & 0xFF);
            package = HXProtocolParser::Set_VideoControlRateData(device.getCommPortName(), device.getConnectID(), 0, 0,
                                                                 Timeout, m_resolutionWriteTag, false, payload);
        } else {
            // This local array hides the record method inside the block, so a result cannot be
            // reported from here by its plain name.
            QByteArray record;
            OrinCommonTransform::resolutionToBytes(mosaic.getOutputResolution(), &record);
            QByteArray payload(ResolutionRecordSize, '\0');
            // Equal lengths are replaced, so the payload stays at 256 bytes: a shorter record
            // leaves zeros behind it and a longer one is cut.
            payload.replace(0, qMin(ResolutionRecordSize, record.size()), record.left(ResolutionRecordSize));
            package = HXProtocolParser::Set_VideoControlResolutionData(
                device.getCommPortName(), device.getConnectID(), 0, 0, Timeout, m_resolutionWriteTag, false, payload);
        }
        sendWriteRequest(package, token, &DeviceControllerOutput::slot_CompletedOperDataForHW,
                         {CommonType::SYSMDL_DATA_OUTPUT, CommonType::SYSMDL_OPERATE_WRITE});
    }
}

// Second half of a read on devices with a preset rate, started by onResolutionRead once the
// resolution is in the cache. Its reply decides the result of the whole read.
void DeviceControllerOutput::readOutputMode(StateModel::DeviceBaseInfo device)
{
    TampInfo *token = createToken(device);
    sendReadRequest(HXProtocolParser::Read_VideoControlMVROutputModeInfo(device.getCommPortName(),
                                                                         device.getConnectID(), 0, 0, Timeout,
                                                                         m_modeReadTag, 1),
                    token, &DeviceControllerOutput::slot_CompletedOperDataForHW,
                    {CommonType::SYSMDL_DATA_OUTPUT, CommonType::SYSMDL_OPERATE_READ});
}

// First half of a write on devices with a preset rate. The resolution is sent only after the
// device has confirmed the mode, from the completion slot.
void DeviceControllerOutput::writeOutputMode(StateModel::DeviceBaseInfo device)
{
    TampInfo *token = createToken(device);
    DeviceControlData *data = controlData(device);
    if (!data) {
        record(token, true, CommonType::SYSMDL_OPERATE_WRITE);
        return;
    }
    QByteArray payload;
    OrinCommonTransform::MVRModeToBytes(int(pvwMosaic(data).getMode()), &payload);
    sendWriteRequest(HXProtocolParser::Set_VideoControlMVROutputModeInfo(device.getCommPortName(),
                                                                         device.getConnectID(), 0, 0, Timeout,
                                                                         m_modeWriteTag, false, payload.left(1)),
                     token, &DeviceControllerOutput::slot_CompletedOperDataForHW,
                     {CommonType::SYSMDL_DATA_OUTPUT, CommonType::SYSMDL_OPERATE_WRITE});
}

// Second half of the write that writeOutputMode begins. It shares m_resolutionWriteTag with the
// one-step write, so its reply goes straight to record and ends the sequence.
void DeviceControllerOutput::writeOutputResolution(StateModel::DeviceBaseInfo device)
{
    TampInfo *token = createToken(device);
    DeviceControlData *data = controlData(device);
    if (!data) {
        record(token, true, CommonType::SYSMDL_OPERATE_WRITE);
        return;
    }
    QByteArray record;
    OrinCommonTransform::MVRresolutionToBytes(pvwMosaic(data).getOutputResolution(), &record);
    // The record is fitted to exactly 16 bytes: zeros fill a shorter one and extra bytes are
    // dropped.
    QByteArray payload(CompactRecordSize, '\0');
    payload.replace(0, qMin(CompactRecordSize, record.size()), record.left(CompactRecordSize));
    sendWriteRequest(HXProtocolParser::Set_VideoControlMVROutputInfo(device.getCommPortName(), device.getConnectID(),
                                                                     0, 0, Timeout, m_resolutionWriteTag, false,
                                                                     payload),
                     token, &DeviceControllerOutput::slot_CompletedOperDataForHW,
                     {CommonType::SYSMDL_DATA_OUTPUT, CommonType::SYSMDL_OPERATE_WRITE});
}

// First step of an export: selects the file on the device by number and kind. For the output EDID
// the payload is FE 07 (hex), from 254 and 7. Only a confirmed selection leads on to the header
// read.
void DeviceControllerOutput::writeFileIndex(TampInfo *token)
{
    qDebug() << "[lumeo]::[devcontroller]::DeviceControllerOutput::writeFileIndex: " << token->m_index;
    QByteArray payload(2, '\0');
    payload[0] = char(token->m_index & 0xFF);
    payload[1] = char(EdidFileKind);
    const StateModel::DeviceBaseInfo &device = token->m_devInfo;
    sendWriteRequest(HXProtocolParser::Set_VideoControlFileIndexData(device.getCommPortName(), device.getConnectID(),
                                                                     Timeout, m_fileIndexTag, payload),
                     token, &DeviceControllerOutput::slot_CompletedOperDataForHW,
                     {CommonType::SYSMDL_DATA_OUTPUT, CommonType::SYSMDL_OPERATE_WRITE, NotifyEdidExport});
}

// Second step of an export, reading the file's header. It is filed as a write operation like the
// other export steps, so the whole export is reported as one kind of operation.
void DeviceControllerOutput::readOutputEdidControlData(TampInfo *token)
{
    const StateModel::DeviceBaseInfo &device = token->m_devInfo;
    PackageRequestReadData *package = HXProtocolParser::Read_VideoControlOutPutEdidControlData(
        device.getCommPortName(), device.getConnectID(), 0, 0, Timeout, m_edidControlTag, EdidHeaderSize);
    // The address setting has to be changed before the request is sent. The null check covers only
    // this call; the package is passed on either way.
    if (package)
        package->setIsRegisterAddrSelfIncreasing(false);
    sendReadRequest(package, token, &DeviceControllerOutput::slot_CompletedOperDataForHW,
                    {CommonType::SYSMDL_DATA_OUTPUT, CommonType::SYSMDL_OPERATE_WRITE, NotifyEdidExport});
}

// Requests the next chunk. sendLength moves on at once, before the reply, and m_dataSendLen keeps
// the size asked for so that onEdidChunk can compare it with what arrives. onEdidHeader has made
// sure that count is positive.
void DeviceControllerOutput::readEdidExportData(TampInfo *token)
{
    const int remaining = token->count - token->sendLength;
    // The last chunk is requested at its exact remaining size, so the sum of the chunks equals
    // count.
    token->m_dataSendLen = qMin(remaining, EdidChunkLength);
    token->sendLength += token->m_dataSendLen;
    qDebug() << "temp->sendLength ======" << token->sendLength;
    qDebug() << "temp->m_dataSendLen ======" << token->m_dataSendLen;
    const StateModel::DeviceBaseInfo &device = token->m_devInfo;
    PackageRequestReadData *package = HXProtocolParser::Read_VideoControlEdidData(
        device.getCommPortName(), device.getConnectID(), 0, 0, Timeout, m_edidDataTag, token->m_dataSendLen);
    if (package)
        package->setIsRegisterAddrSelfIncreasing(false);
    sendReadRequest(package, token, &DeviceControllerOutput::slot_CompletedOperDataForHW,
                    {CommonType::SYSMDL_DATA_OUTPUT, CommonType::SYSMDL_OPERATE_WRITE, NotifyEdidExport});
}

// Common end point for the requests of this class. The handler chosen by the tag takes over the
// token and either records a result or passes the token or its device on to the next step.
void DeviceControllerOutput::slot_CompletedOperDataForHW(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    const QString tag = e->getTag();
    const bool ok = e->isPackageSuccess();
    if (tag == m_modeWriteTag) {
        if (ok && DeviceBookModel::getInstance()->isSupportPresetOutputRateSet(token->m_devInfo)) {
            // Copied because the token that holds the device is deleted before the next step
            // creates its own.
            const StateModel::DeviceBaseInfo device = token->m_devInfo;
            delete token;
            writeOutputResolution(device);
        } else {
            record(token, ok, CommonType::SYSMDL_OPERATE_WRITE, e);
        }
    } else if (tag == m_resolutionWriteTag) {
        record(token, ok, CommonType::SYSMDL_OPERATE_WRITE, e);
    } else if (tag == m_resolutionReadTag) {
        onResolutionRead(token, e);
    } else if (tag == m_modeReadTag) {
        onModeRead(token, e);
    } else if (tag == m_fileIndexTag) {
        if (ok) {
            readOutputEdidControlData(token);
        } else {
            record(token, false, CommonType::SYSMDL_OPERATE_WRITE, e, NotifyEdidExport);
        }
    } else if (tag == m_edidControlTag) {
        onEdidHeader(token, e);
    } else if (tag == m_edidDataTag) {
        onEdidChunk(token, e);
    } else {
        // A tag that belongs to no step frees the token without reporting a result.
        delete token;
    }
    // The package is deleted here for every tag, so the handlers may read it but must not delete
    // it.
    HXProtocolParser::DeletcPackage(e);
}

// Decodes the resolution and stores it in the cache. A failed reply, a parse error or missing
// control data leaves the cached settings as they were and only records the failure.
void DeviceControllerOutput::onResolutionRead(TampInfo *token, PackageBase *e)
{
    if (!e->isPackageSuccess()) {
        record(token, false, CommonType::SYSMDL_OPERATE_READ, e);
        return;
    }
    // The reply is checked against the request this device was sent.
    const bool compact = usesCompactRead(token->m_devInfo);
    auto *read = static_cast<PackageRequestReadData *>(e);
    QByteArray bytes;
    int length = 0;
    const bool parsed = compact ? HXProtocolParser::Parse_VideoControlMVROutputInfo(read, &bytes, &length)
                                : HXProtocolParser::Parse_VideoControlResolutionData(read, &bytes, &length);
    DeviceControlData *data = controlData(token->m_devInfo);
    if (!parsed || !data) {
        record(token, false, CommonType::SYSMDL_OPERATE_READ, e);
        return;
    }
    OutputPropertyData resolution;
    if (compact)
        OrinCommonTransform::bytesToMVRResolution(&resolution, bytes.left(CompactRecordSize));
    else
        OrinCommonTransform::bytesToResolution(&resolution, bytes.left(ResolutionRecordSize));
    OutputMosaicInfo mosaic = pvwMosaic(data);
    // The decoded record starts from a fresh object, so the image quality data is carried over
    // from the cache; without this line a read would replace it with defaults.
    resolution.setOutputImageQualityData(mosaic.getOutputResolution().getOutputImageQualityData());
    mosaic.setOutputResolution(resolution);
    data->setOutputMosaicInfo(mosaic);
    // The read is not finished for these devices. No result is recorded yet, and the resolution
    // stays in the cache even if the mode read then fails.
    if (DeviceBookModel::getInstance()->isSupportPresetOutputRateSet(token->m_devInfo)) {
        const StateModel::DeviceBaseInfo device = token->m_devInfo;
        delete token;
        readOutputMode(device);
        return;
    }
    record(token, true, CommonType::SYSMDL_OPERATE_READ);
}

// Completes a two-step read. It fetches the mosaic afresh, so the resolution stored by
// onResolutionRead is kept and only the mode changes.
void DeviceControllerOutput::onModeRead(TampInfo *token, PackageBase *e)
{
    if (!e->isPackageSuccess()) {
        record(token, false, CommonType::SYSMDL_OPERATE_READ, e);
        return;
    }
    QByteArray bytes;
    int length = 0;
    DeviceControlData *data = controlData(token->m_devInfo);
    // The empty check protects the access to byte 0 below, since a parsed reply could still carry
    // no data.
    if (!HXProtocolParser::Parse_VideoControlMVROutputModeInfo(static_cast<PackageRequestReadData *>(e), &bytes,
                                                               &length)
        || bytes.isEmpty() || !data) {
        record(token, false, CommonType::SYSMDL_OPERATE_READ, e);
        return;
    }
    OutputMosaicInfo mosaic = pvwMosaic(data);
    // Going through quint8 keeps values from 128 upward positive: C8 (hex) gives 200 even where
    // char is signed.
    mosaic.setMode(OutputMode(quint8(bytes.at(0))));
    data->setOutputMosaicInfo(mosaic);
    record(token, true, CommonType::SYSMDL_OPERATE_READ);
}

// Stores the file name and the availability flag, then decides whether there is data worth
// fetching. Both are stored before the length check, so they are updated even when the export ends
// here as failed.
void DeviceControllerOutput::onEdidHeader(TampInfo *token, PackageBase *e)
{
    QByteArray header;
    int length = 0;
    DeviceControlData *data = controlData(token->m_devInfo);
    if (!e->isPackageSuccess()
        || !HXProtocolParser::Parse_VideoControlImageControlData(static_cast<PackageRequestReadData *>(e), &header,
                                                                 EdidHeaderSize, &length)
        || !data) {
        record(token, false, CommonType::SYSMDL_OPERATE_WRITE, e, NotifyEdidExport);
        return;
    }
    StateModel::ImageFileData file;
    bool edidAvailable = false;
    OrinCommonTransform::EdidControlDataFromBytes(header, file, edidAvailable);
    OutputMosaicInfo mosaic = pvwMosaic(data);
    OutputPropertyData resolution = mosaic.getOutputResolution();
    // The name passes through exportFileName before it reaches the cache, so later users see the
    // checked name or the fallback.
    resolution.setEdidFileName(exportFileName(file.name()));
    resolution.setEdidAviable(edidAvailable);
    mosaic.setOutputResolution(resolution);
    data->setOutputMosaicInfo(mosaic);

    qDebug() << " output export file IsAvailable:" << file.bIsAvailable();
    // The chunk loop relies on these starting values: sendLength and an empty osdData count up
    // together until they reach count.
    token->sendLength = 0;
    token->m_dataSendLen = 0;
    token->count = file.imageFileLength();
    token->osdData.clear();
    // The length comes from the device: an absent file, nothing, or more than an EDID
    // can be is not read.
    if (token->count <= 0 || token->count > MaxEdidLength || !file.bIsAvailable()) {
        record(token, false, CommonType::SYSMDL_OPERATE_WRITE, e, NotifyEdidExport);
        return;
    }
    readEdidExportData(token);
}

// Appends one chunk and asks for the next until the file is whole. The pieces are gathered in the
// token, so a partly read EDID never reaches the cache.
void DeviceControllerOutput::onEdidChunk(TampInfo *token, PackageBase *e)
{
    auto *read = static_cast<PackageRequestReadData *>(e);
    const QByteArray chunk = e->isPackageSuccess() ? read->data() : QByteArray();
    // A chunk of another size than requested ends the export: chunks are joined by plain
    // appending, so a short one would shift all the data after it.
    if (!e->isPackageSuccess() || chunk.size() != token->m_dataSendLen) {
        record(token, false, CommonType::SYSMDL_OPERATE_WRITE, e, NotifyEdidExport);
        return;
    }
    token->osdData.append(chunk);
    // sendLength already includes the chunk just received, so reaching count means that the last
    // one is in.
    if (token->sendLength < token->count) {
        readEdidExportData(token);
        return;
    }
    // Looked up again because several replies have passed since the header, and the device's
    // control data may be gone by now.
    DeviceControlData *data = controlData(token->m_devInfo);
    if (!data || token->osdData.isEmpty()) {
        record(token, false, CommonType::SYSMDL_OPERATE_WRITE, e, NotifyEdidExport);
        return;
    }
    // Starts from the current cached copy, which keeps the file name and the flag stored by
    // onEdidHeader and adds only the data.
    OutputMosaicInfo mosaic = pvwMosaic(data);
    OutputPropertyData resolution = mosaic.getOutputResolution();
    resolution.setEdidData(token->osdData);
    mosaic.setOutputResolution(resolution);
    data->setOutputMosaicInfo(mosaic);
    record(token, true, CommonType::SYSMDL_OPERATE_WRITE, e, NotifyEdidExport);
}
