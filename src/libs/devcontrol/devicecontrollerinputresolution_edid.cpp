// The EDID file operations of DeviceControllerInputResolution: export, import and
// reset of the current input's EDID, and the background read of every input's EDID
// after a read. Each chain holds the device's file-store lane while it runs, so the
// per-input chains of one device take their turns and each lands on its own input.

#include "internal/inputsourcecodes.h"
#include "devicecontrollerinputresolution.h"

#include "internal/inputedidfiles.h"

#include <devicecontroldatamodel.h>
#include <hxprotocolparser.h>
#include <orincommontransform.h>

#include <QDebug>

using DevControlInternal::InputEdidFiles;
using namespace StateModel;
using DevControlInternal::controlOf;
using DevControlInternal::dest;

namespace {

constexpr auto DataType = CommonType::SYSMDL_DATA_INPUT_RESOLUTION;
constexpr auto Read = CommonType::SYSMDL_OPERATE_READ;
constexpr auto Write = CommonType::SYSMDL_OPERATE_WRITE;
// The file index write gets the shorter limit; header and payload transfers use TransferTimeout.
constexpr int IndexTimeout = 10000;
constexpr int TransferTimeout = 40000;
// These codes go with a result so that it can be attributed to export, import or reset. The
// background read uses none of them, because it reports no result of its own.
constexpr int NotifyExport = 20;
constexpr int NotifyImport = 21;
constexpr int NotifyReset = 22;



// Both sides of the comparison are narrowed to qint8, because SetFileIndex stores the code in the
// token that way. A code of 144, for example, is kept as -112 and would not match its unnarrowed
// value. Entries of type INPUT_UNKNOWN are ruled out first, so they match no index whatever code
// they would yield.
bool sameCode(const InputInfo &info, int index)
{
    return info.getInputSourceType() != INPUT_UNKNOWN
           && qint8(DevControlInternal::sourceCode(info.getInputSourceType(), info.getInputSourceNo()))
                  == index;
}

} // namespace

// Queues one chain per input and returns without waiting for replies. Each chain needs its own
// token, since the token carries the input code, the byte counters and the buffer from step to
// step. The lambda holds the input by value because a chain may have to wait for the lane until
// long after this loop has ended.
void DeviceControllerInputResolution::readAllEdidData(const DeviceBaseInfo &device)
{
    DeviceControlData *control = controlOf(device);
    if (!control)
        return;
    QList<InputPropertyData> inputs;
    control->getInputResolution(inputs);
    for (const InputPropertyData &input : inputs) {
        TampInfo *token = createToken(device);
        runFileStoreChain(token, [this, input](TampInfo *t) { SetFileIndex(t, input, m_SetAllEdidFileIndex); });
    }
}

// First step of a chain: names the file that the following steps work on, as two bytes, source
// code then file kind. The later header and data requests take no input argument, so another index
// write slipping in between would redirect them; the lane has to be held from here to the end of
// the chain.
void DeviceControllerInputResolution::SetFileIndex(TampInfo *token, const InputPropertyData &input,
                                                   const QString &tag)
{
    const InputInfo info = input.getInputInfo();
    const int code = DevControlInternal::sourceCode(info.getInputSourceType(), info.getInputSourceNo());
    QByteArray payload(2, '\0');
    payload[0] = char(code);
    payload[1] = char(EdidFileKind);
    // Kept for the background replies, which use it through sameCode to find the entries they
    // belong to.
    token->m_index = qint8(code);
    const DeviceBaseInfo &d = token->m_devInfo;
    sendWriteRequest(HXProtocolParser::Set_VideoControlFileIndexData(d.getCommPortName(), dest(d), IndexTimeout, tag,
                                                                     payload),
                     token, &DeviceControllerInputResolution::slot_CompletedEdidDataForHW, {DataType, Write});
}

// An empty tag means the export chain, a given tag the background chain. The tag comes back with
// the reply and decides which handler receives the header.
void DeviceControllerInputResolution::ReadEdidControlData(TampInfo *token, const QString &tag)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    PackageRequestReadData *package = HXProtocolParser::Read_VideoControlOutPutEdidControlData(
        d.getCommPortName(), dest(d), 0, 0, TransferTimeout, tag.isEmpty() ? m_ReadEdidControl : tag,
        EdidHeaderSize);
    sendReadRequest(package, token, &DeviceControllerInputResolution::slot_CompletedEdidDataForHW, {DataType, Read});
}

// Requests the next piece of the file and advances the counters before the reply arrives, so
// sendLength means bytes requested, not bytes received. If EdidChunkSize were 256 and count 600,
// three calls would ask for 256, 256 and 88 bytes and leave sendLength at 256, 512 and 600. The
// caller must have set count and zeroed sendLength before the first call.
void DeviceControllerInputResolution::ReadEdidEXportData(TampInfo *token, const QString &tag)
{
    const int remaining = token->count - token->sendLength;
    if (remaining > EdidChunkSize) {
        token->m_dataSendLen = EdidChunkSize;
        token->sendLength += EdidChunkSize;
    } else {
        token->m_dataSendLen = remaining;
        token->sendLength = token->count;
    }
    qDebug() << "temp->sendLength ======" << token->sendLength << "temp->m_dataSendLen ======"
             << token->m_dataSendLen;
    const DeviceBaseInfo &d = token->m_devInfo;
    PackageRequestReadData *package = HXProtocolParser::Read_VideoControlEdidData(
        d.getCommPortName(), dest(d), 0, 0, TransferTimeout, tag.isEmpty() ? m_ReadEdidFile : tag,
        token->m_dataSendLen);
    // Requests carry no file offset, so a chunk's place in the file follows from the order of the
    // reads. This is also why the next chunk is requested only after the previous one has been
    // accepted.
    if (package)
        package->setIsRegisterAddrSelfIncreasing(false);
    sendReadRequest(package, token, &DeviceControllerInputResolution::slot_CompletedEdidDataForHW, {DataType, Read});
}

// Accepts a reply only if it succeeded and has exactly the length last requested. Chunks are
// joined by plain appending, so one short chunk would shift all the bytes after it. On false the
// buffer is unchanged, and token and package still belong to the caller, which must end the chain.
bool DeviceControllerInputResolution::takeChunk(TampInfo *token, PackageBase *package)
{
    if (!package->isPackageSuccess())
        return false;
    const QByteArray chunk = static_cast<PackageRequestReadData *>(package)->data();
    if (chunk.size() != token->m_dataSendLen)
        return false;
    token->osdData.append(chunk);
    token->m_doneBytes += quint64(chunk.size());
    return true;
}

// Common end of the export, import and reset chains. The result is given a pointer into the token,
// so it must be appended before releaseRequest. The package accompanies the result only on
// failure, and it may be null when the previous reply was already deleted. m_isSuccess is lowered
// here but not raised, so a later success does not hide an earlier failure.
void DeviceControllerInputResolution::endChain(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE operation,
                                               PackageBase *package, NOTIFY_TYPE notify)
{
    if (!ok)
        m_isSuccess = false;
    on_appendResult(DataType, ok, operation, &token->m_devInfo, ok ? nullptr : package, notify);
    releaseRequest(token, package);
}

// Moves the four chains forward by the tag of the finished request. Background read: index,
// header, chunks. Export: the same steps with its own tags. Import: index, header write, data
// write. Reset: index, header write. Where a chain continues, the finished package is deleted and
// the token passed on; where it ends, endChain or releaseRequest takes both. The stale check comes
// first, because a dropped reply must not touch the token again.
void DeviceControllerInputResolution::slot_CompletedEdidDataForHW(void *, PackageBase *package)
{
    TampInfo *token = tokenOf(package);
    if (dropIfStale(token, package))
        return;
    const QString tag = package->getTag();
    const bool ok = package->isPackageSuccess();
    if (tag == m_SetAllEdidFileIndex) {
        if (!ok) {
            // Background information: a failure is logged, the read's result stands.
            qDebug() << "DeviceControllerInputResolution: EDID file index failed for input" << token->m_index;
            releaseRequest(token, package);
            return;
        }
        HXProtocolParser::DeletcPackage(package);
        ReadEdidControlData(token, m_ReadAllEdidControl);
    } else if (tag == m_ReadAllEdidControl) {
        onAllEdidControl(token, package);
    } else if (tag == m_ReadAllEdidFile) {
        onAllEdidChunk(token, package);
    } else if (tag == m_SetResetFileIndex) {
        if (!ok)
            return endChain(token, false, Write, package, NotifyReset);
        HXProtocolParser::DeletcPackage(package);
        setEdidResetControlData(token);
    } else if (tag == m_SetResetControlInfo) {
        endChain(token, ok, Write, package, NotifyReset);
    } else if (tag == m_SetImportFileIndex) {
        if (!ok)
            return endChain(token, false, Write, package, NotifyImport);
        HXProtocolParser::DeletcPackage(package);
        setEdidControlData(token);
    } else if (tag == m_SetEdidControlInfo) {
        if (!ok)
            return endChain(token, false, Write, package, NotifyImport);
        HXProtocolParser::DeletcPackage(package);
        setEdidFileData(token);
    } else if (tag == m_SetEdidFileInfo) {
        endChain(token, ok, Write, package, NotifyImport);
    } else if (tag == m_SetEdidFileIndex) {
        if (!ok)
            return endChain(token, false, Write, package, NotifyExport);
        HXProtocolParser::DeletcPackage(package);
        ReadEdidControlData(token, QString());
    } else if (tag == m_ReadEdidControl) {
        onExportControl(token, package);
    } else if (tag == m_ReadEdidFile) {
        onExportChunk(token, package);
    } else {
        // A tag that belongs to no chain ends the request without reporting a result.
        releaseRequest(token, package);
    }
}

// Stores the header fields of one input, then starts reading its file if there is one. A refused
// header ends this input's chain quietly and leaves its entry as it was.
void DeviceControllerInputResolution::onAllEdidControl(TampInfo *token, PackageBase *package)
{
    token->m_doneBytes += EdidHeaderSize;
    QByteArray bytes;
    InputEdidFiles::Header header;
    // The order matters: the reply is parsed only if it succeeded, decoded only if it parsed, and
    // the length is looked at only once decoded. The size limit also keeps the later conversions
    // of the length to int in range.
    if (!package->isPackageSuccess()
        || !HXProtocolParser::Parse_VideoControlImageControlData(static_cast<PackageRequestReadData *>(package),
                                                                 &bytes, EdidHeaderSize, nullptr)
        || !InputEdidFiles::decodeHeader(bytes, &header) || header.length > MaxEdidLength) {
        qDebug() << "DeviceControllerInputResolution: EDID control record of input" << token->m_index << "refused";
        releaseRequest(token, package);
        return;
    }
    // The list is fetched again rather than taken from the start of the chain, so that writing it
    // back whole keeps what the chains of other inputs have stored meanwhile. Without a control
    // model this step is skipped, but the file is still read.
    if (DeviceControlData *control = controlOf(token->m_devInfo)) {
        QList<InputPropertyData> inputs;
        control->getInputResolution(inputs);
        for (InputPropertyData &entry : inputs) {
            const InputInfo info = entry.getInputInfo();
            if (!sameCode(info, token->m_index))
                continue;
            EDIDData edid = entry.getEDIDData();
            edid.setFilename(header.name.isEmpty() ? QString()
                                                   : InputEdidFiles::exportName(header.name, info.getInputSourceType(),
                                                                                info.getInputSourceNo()));
            edid.setCheckSum(header.checkCode);
            edid.setFileSize(int(header.length));
            edid.setEdidAviable(header.edidAvailable);
            entry.setEDIDData(edid);
        }
        control->setInputResolution(inputs);
    }
    // ReadEdidEXportData derives its first request from these values, so they and the buffer must
    // be reset before it is called.
    token->sendLength = 0;
    token->m_dataSendLen = 0;
    token->count = int(header.length);
    token->osdData.clear();
    // With a zero length or no file present the chain ends here; the header fields are already
    // stored and the entry's EDID bytes stay untouched.
    if (header.length > 0 && header.present) {
        HXProtocolParser::DeletcPackage(package);
        ReadEdidEXportData(token, m_ReadAllEdidFile);
        return;
    }
    releaseRequest(token, package);
}

// Collects chunks in the token and stores the EDID once the last one is in. If a chunk fails, the
// partial buffer is dropped and the entry keeps its previous bytes.
void DeviceControllerInputResolution::onAllEdidChunk(TampInfo *token, PackageBase *package)
{
    if (!takeChunk(token, package)) {
        qDebug() << "DeviceControllerInputResolution: EDID chunk of input" << token->m_index << "failed";
        releaseRequest(token, package);
        return;
    }
    // sendLength already includes the chunk just accepted, so reaching count means that nothing is
    // left to request.
    if (token->sendLength < token->count) {
        HXProtocolParser::DeletcPackage(package);
        ReadEdidEXportData(token, m_ReadAllEdidFile);
        return;
    }
    if (DeviceControlData *control = controlOf(token->m_devInfo)) {
        QList<InputPropertyData> inputs;
        control->getInputResolution(inputs);
        for (InputPropertyData &entry : inputs) {
            if (!sameCode(entry.getInputInfo(), token->m_index))
                continue;
            EDIDData edid = entry.getEDIDData();
            edid.setEDIDData(token->osdData);
            entry.setEDIDData(edid);
        }
        control->setInputResolution(inputs);
    }
    releaseRequest(token, package);
}

// Export counterpart of onAllEdidControl: it fills the current source record instead of an entry
// of the input list, and its failures are reported through endChain.
void DeviceControllerInputResolution::onExportControl(TampInfo *token, PackageBase *package)
{
    token->m_doneBytes += EdidHeaderSize;
    QByteArray bytes;
    InputEdidFiles::Header header;
    if (!package->isPackageSuccess()
        || !HXProtocolParser::Parse_VideoControlImageControlData(static_cast<PackageRequestReadData *>(package),
                                                                 &bytes, EdidHeaderSize, nullptr)
        || !InputEdidFiles::decodeHeader(bytes, &header))
        return endChain(token, false, Read, package, NotifyExport);
    DeviceControlData *control = controlOf(token->m_devInfo);
    if (control) {
        InputPropertyData current = control->getCurrenSourcePropety();
        const InputInfo info = current.getInputInfo();
        EDIDData edid = current.getEDIDData();
        edid.setFilename(header.name.isEmpty() ? QString()
                                               : InputEdidFiles::exportName(header.name, info.getInputSourceType(),
                                                                            info.getInputSourceNo()));
        edid.setCheckSum(header.checkCode);
        // The minimum is taken in 64 bits before narrowing to int. A header claiming 3000000000
        // bytes would not fit an int; it is recorded as MaxEdidLength + 1, which still shows that
        // the limit was exceeded.
        edid.setFileSize(int(qMin<qint64>(header.length, MaxEdidLength + 1)));
        edid.setEdidAviable(header.edidAvailable);
        current.setEDIDData(edid);
        control->setCurrenSourcePropety(current);
    }
    token->sendLength = 0;
    token->m_dataSendLen = 0;
    token->count = int(qMin<qint64>(header.length, MaxEdidLength + 1));
    token->osdData.clear();
    qDebug() << " output export file IsAvailable:" << (header.present ? "true" : "false");
    // An empty, absent or oversized file fails the export. The header fields have been stored by
    // then, so the current source record shows what the device announced even though no data
    // follows.
    if (header.length <= 0 || !header.present || header.length > MaxEdidLength)
        return endChain(token, false, Read, package, NotifyExport);
    HXProtocolParser::DeletcPackage(package);
    ReadEdidEXportData(token, QString());
}

// Gathers the exported file as onAllEdidChunk does, but a bad chunk ends the export with a
// reported failure, and the complete buffer goes to the current source record.
void DeviceControllerInputResolution::onExportChunk(TampInfo *token, PackageBase *package)
{
    if (!takeChunk(token, package))
        return endChain(token, false, Read, package, NotifyExport);
    if (token->sendLength < token->count) {
        HXProtocolParser::DeletcPackage(package);
        ReadEdidEXportData(token, QString());
        return;
    }
    DeviceControlData *control = controlOf(token->m_devInfo);
    if (control) {
        InputPropertyData current = control->getCurrenSourcePropety();
        EDIDData edid = current.getEDIDData();
        edid.setEDIDData(token->osdData);
        current.setEDIDData(edid);
        control->setCurrenSourcePropety(current);
    }
    // Only an EDID that reached the current source record counts as exported.
    endChain(token, control && !token->osdData.isEmpty(), Read, package, NotifyExport);
}

// Second step of an import: computes the checksum from the EDID bytes held in the current source
// record, saves it there, and sends a header built from the same bytes and checksum. The file data
// goes out only after this write has succeeded.
void DeviceControllerInputResolution::setEdidControlData(TampInfo *token)
{
    qDebug() << "[lumeo]::[devcontroller]::DeviceControllerInputResolution::setEdidControlData " << token->m_index;
    DeviceControlData *control = controlOf(token->m_devInfo);
    // The previous reply was deleted before this call, so there is no package to hand over.
    if (!control)
        return endChain(token, false, Write, nullptr, NotifyImport);
    token->m_doneBytes += EdidHeaderSize;
    InputPropertyData current = control->getCurrenSourcePropety();
    EDIDData edid = current.getEDIDData();
    const QByteArray bytes = edid.getEDIDData();
    const int checkSum = InputEdidFiles::importCheckSum(bytes);
    edid.setCheckSum(checkSum);
    current.setEDIDData(edid);
    control->setCurrenSourcePropety(current);
    const QByteArray header = InputEdidFiles::buildHeader(bytes, checkSum, edid.getFilename(), true);
    const DeviceBaseInfo &d = token->m_devInfo;
    PackageRequestWriteData *package = HXProtocolParser::Set_VideoControlImageControlData(
        d.getCommPortName(), dest(d), TransferTimeout, m_SetEdidControlInfo, header);
    sendWriteRequest(package, token, &DeviceControllerInputResolution::slot_CompletedEdidDataForHW,
                     {DataType, Write, NotifyImport});
}

// Last step of an import: sends the whole EDID in a single write, unlike the chunked read. The
// counters are therefore set straight to the full size, and the reply to this one write decides
// the result of the import.
void DeviceControllerInputResolution::setEdidFileData(TampInfo *token)
{
    DeviceControlData *control = controlOf(token->m_devInfo);
    if (!control)
        return endChain(token, false, Write, nullptr, NotifyImport);
    token->osdData = control->getCurrenSourcePropety().getEDIDData().getEDIDData();
    token->sendLength = 0;
    token->count = token->osdData.size();
    token->m_dataSendLen = token->count;
    token->sendLength = token->count;
    token->m_doneBytes += quint64(token->count);
    const DeviceBaseInfo &d = token->m_devInfo;
    PackageRequestWriteData *package = HXProtocolParser::Set_VideoControlImageData(
        d.getCommPortName(), dest(d), TransferTimeout, m_SetEdidFileInfo, token->osdData);
    if (package)
        package->setIsRegisterAddrSelfIncreasing(false);
    sendWriteRequest(package, token, &DeviceControllerInputResolution::slot_CompletedEdidDataForHW,
                     {DataType, Write, NotifyImport});
}

// Last step of a reset: only a header is written, no file data. It is built like the import header
// but with the final flag false, and it uses the checksum already in the record instead of
// computing a new one.
void DeviceControllerInputResolution::setEdidResetControlData(TampInfo *token)
{
    DeviceControlData *control = controlOf(token->m_devInfo);
    if (!control)
        return endChain(token, false, Write, nullptr, NotifyReset);
    token->m_doneBytes += EdidHeaderSize;
    const EDIDData edid = control->getCurrenSourcePropety().getEDIDData();
    const QByteArray header =
        InputEdidFiles::buildHeader(edid.getEDIDData(), edid.getCheckSum(), edid.getFilename(), false);
    const DeviceBaseInfo &d = token->m_devInfo;
    PackageRequestWriteData *package = HXProtocolParser::Set_VideoControlImageControlData(
        d.getCommPortName(), dest(d), TransferTimeout, m_SetResetControlInfo, header);
    sendWriteRequest(package, token, &DeviceControllerInputResolution::slot_CompletedEdidDataForHW,
                     {DataType, Write, NotifyReset});
}
