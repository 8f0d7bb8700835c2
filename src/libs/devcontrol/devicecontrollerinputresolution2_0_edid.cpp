// The EDID transfers of DeviceControllerInputResolution2_0: the read of every input's
// EDID that ends a device's read, and the export, import and reset of the current
// input's EDID. Each chain holds the device's file-store lane while it runs.

#include "internal/inputsourcecodes.h"

#include "commandkeys.h"
#include "devicecontrollerinputresolution2_0.h"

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

namespace Sub = CommandKeys::InputResolution;

constexpr auto DataType = CommonType::SYSMDL_DATA_INPUT_RESOLUTION;
constexpr auto Read = CommonType::SYSMDL_OPERATE_READ;
constexpr auto Write = CommonType::SYSMDL_OPERATE_WRITE;
// File selection gets the shorter limit; header and data transfers, in both directions, use
// TransferTimeout.
constexpr int IndexTimeout = 10000;
constexpr int TransferTimeout = 40000;
constexpr int NotifyExport = 20;
constexpr int NotifyImport = 21;
constexpr int NotifyReset = 22;



// Finds the list position of the input whose source code equals the one SetFileIndex stored in the
// token, or -1 when none matches. Both sides go through qint8, so a code above 127 still matches:
// 200 becomes -56 in the token and -56 here. Dropping the cast on one side would lose those
// inputs.
int findInputByCode(const QList<InputPropertyData> &inputs, int index)
{
    for (int i = 0; i < inputs.size(); ++i) {
        const InputInfo info = inputs.at(i).getInputInfo();
        // Inputs of unknown type are passed over, so whatever code they would yield cannot be
        // taken for a real input's.
        if (info.getInputSourceType() == INPUT_UNKNOWN)
            continue;
        if (qint8(DevControlInternal::sourceCode(info.getInputSourceType(), info.getInputSourceNo()))
            == index)
            return i;
    }
    return -1;
}

} // namespace

// Runs one step of the walk over the inputs: it starts the chain for the input at position, and
// allEdidNextInput calls it again with position + 1. With three inputs, positions 0, 1 and 2 each
// run a chain and the call with 3 ends the read part. The list is fetched anew on each step, so a
// change in its length between steps is taken into account.
void DeviceControllerInputResolution2_0::readAllEdidData(const DeviceBaseInfo &device, qint64 readId, int position)
{
    TampInfo *token = createToken(device);
    // The read id and position travel in the token, since each input gets a new one;
    // allEdidNextInput takes them out again before it deletes the old token.
    token->auxValue1 = readId;
    token->auxValue = position;
    DeviceControlData *control = controlOf(device);
    QList<InputPropertyData> inputs;
    if (control)
        control->getInputResolution(inputs);
    m_allEdidIndex = position;
    // Running past the last input is the normal end and counts as success, also for an empty list.
    // Only a missing control makes this part fail. The token has not been handed to a request or a
    // lane yet, so it is deleted here, after finishReadPart has used it.
    if (!control || position >= inputs.size()) {
        m_allEdidIndex = 0;
        finishReadPart(token, control != nullptr, nullptr);
        delete token;
        return;
    }
    const InputPropertyData input = inputs.at(position);
    // The input is captured by value, so the step does not depend on this function's locals still
    // existing when the lane runs it.
    runFileStoreChain(token, [this, input](TampInfo *t) { SetFileIndex(t, input, m_SetAllEdidFileIndex); });
}

// First step of all four chains: it tells the device which input's EDID file the following header
// and data transfers refer to. The payload is two bytes, the source code and then the file kind.
// The tag decides which branch of slot_CompletedEdidDataForHW takes the reply, so it must be the
// one belonging to the chain being started.
void DeviceControllerInputResolution2_0::SetFileIndex(TampInfo *token, const InputPropertyData &input,
                                                      const QString &tag)
{
    const InputInfo info = input.getInputInfo();
    const int code = DevControlInternal::sourceCode(info.getInputSourceType(), info.getInputSourceNo());
    QByteArray payload(2, '\0');
    payload[0] = char(code);
    payload[1] = char(EdidFileKind);
    // Later replies carry no input of their own; their handlers use this code to find the list
    // entry through findInputByCode.
    token->m_index = qint8(code);
    const DeviceBaseInfo &d = token->m_devInfo;
    sendWriteRequest(HXProtocolParser::Set_VideoControlFileIndexData(d.getCommPortName(), dest(d), IndexTimeout, tag,
                                                                     payload),
                     token, &DeviceControllerInputResolution2_0::slot_CompletedEdidDataForHW, {DataType, Write});
}

// Requests the fixed-size header that precedes the EDID bytes. The export chain passes an empty
// tag and gets m_ReadEdidControl; the read of all inputs passes its own tag, which keeps the two
// chains' replies apart.
void DeviceControllerInputResolution2_0::ReadEdidControlData(TampInfo *token, const QString &tag)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    const QString t = tag.isEmpty() ? m_ReadEdidControl : tag;
    PackageRequestReadData *package = HXProtocolParser::Read_VideoControlOutPutEdidControlData(
        d.getCommPortName(), dest(d), 0, 0, TransferTimeout, t, EdidHeaderSize);
    sendReadRequest(package, token, &DeviceControllerInputResolution2_0::slot_CompletedEdidDataForHW,
                    {DataType, Read});
}

// Requests the next chunk and moves sendLength forward before the reply arrives, so sendLength
// counts bytes asked for, not bytes received. For a count of 2500 the requests are 1024, 1024 and
// 452 bytes, with sendLength at 1024, 2048 and 2500. Callers must have set count and zeroed
// sendLength from the header first.
void DeviceControllerInputResolution2_0::ReadEdidEXportData(TampInfo *token, const QString &tag)
{
    const int remaining = token->count - token->sendLength;
    // Exactly 1024 remaining bytes take the other branch, which asks for the same size and sets
    // sendLength to count, marking this as the last chunk.
    if (remaining > EdidChunkSize) {
        token->sendLength += EdidChunkSize;
        token->m_dataSendLen = EdidChunkSize;
    } else {
        token->m_dataSendLen = remaining;
        token->sendLength = token->count;
    }
    qDebug() << "temp->sendLength ======" << token->sendLength << "temp->m_dataSendLen ======"
             << token->m_dataSendLen;
    const DeviceBaseInfo &d = token->m_devInfo;
    const QString t = tag.isEmpty() ? m_ReadEdidFile : tag;
    PackageRequestReadData *package = HXProtocolParser::Read_VideoControlEdidData(
        d.getCommPortName(), dest(d), 0, 0, TransferTimeout, t, token->m_dataSendLen);
    if (package)
        package->setIsRegisterAddrSelfIncreasing(false);
    sendReadRequest(package, token, &DeviceControllerInputResolution2_0::slot_CompletedEdidDataForHW,
                    {DataType, Read});
}

bool DeviceControllerInputResolution2_0::takeChunk(TampInfo *token, PackageBase *package)
{
    if (!package->isPackageSuccess())
        return false;
    const QByteArray chunk = static_cast<PackageRequestReadData *>(package)->data();
    // The reply must have exactly the length last asked for. Chunks are joined purely by order, so
    // a short one would shift all bytes after it. On failure the bytes gathered so far stay
    // unchanged and the caller ends the chain.
    if (chunk.size() != token->m_dataSendLen)
        return false;
    token->osdData.append(chunk);
    return true;
}

// Starts an export, import or reset for the input that is current now. The three differ here only
// in the tag given to SetFileIndex, which routes the replies; any subCmd other than import or
// reset runs as an export.
void DeviceControllerInputResolution2_0::startEdidWrite(const DeviceBaseInfo &device, int subCmd)
{
    DeviceControlData *control = controlOf(device);
    const InputPropertyData current = control->getCurrenSourcePropety();
    TampInfo *token = createToken(device);
    token->m_subCmd = subCmd;
    QString tag = m_SetEdidFileIndex;
    if (subCmd == Sub::ImportEdid) {
        tag = m_SetImportFileIndex;
        // Only a whole, well-formed EDID goes to the device: anything else would
        // replace a working EDID with bytes no source can read.
        if (!InputEdidFiles::isValidEdid(current.getEDIDData().getEDIDData())) {
            // The refusal comes before the chain is queued, so nothing is sent to the device. The
            // failure is still reported under NotifyImport, and the token is deleted here because
            // no request will release it.
            qDebug() << "DeviceControllerInputResolution2_0: import refused, not an EDID";
            m_isSuccess = false;
            on_appendResult(DataType, false, Write, &token->m_devInfo, nullptr, NotifyImport);
            delete token;
            return;
        }
    } else if (subCmd == Sub::ResetEdid) {
        tag = m_SetResetFileIndex;
    }
    runFileStoreChain(token, [this, current, tag](TampInfo *t) { SetFileIndex(t, current, tag); });
}

// Common end of the export, import and reset chains: records one result, then releases the token
// and the package. Callers must return right after it. The package may be null when a step fails
// before sending, because the slot has already deleted the previous reply.
void DeviceControllerInputResolution2_0::endEdidChain(TampInfo *token, bool ok,
                                                      CommonType::em_SYSMDL_OPERATE_TYPE operation,
                                                      PackageBase *package, NOTIFY_TYPE notify)
{
    // m_isSuccess is only ever lowered here; a successful chain leaves an earlier failure
    // standing.
    if (!ok)
        m_isSuccess = false;
    // The package goes along only with a failure. The release must come last, as this call still
    // reads the device info from the token.
    on_appendResult(DataType, ok, operation, &token->m_devInfo, ok ? nullptr : package, notify);
    releaseRequest(token, package);
}

// Single reply handler for all EDID chains, driven by the package's tag. Export goes index,
// header, chunks; import goes index, header, data; reset goes index, header. In the import and
// reset branches, and after the export's file selection, a successful reply is deleted before the
// next step sends its own request with the same token, while a failure ends the chain and releases
// both.
void DeviceControllerInputResolution2_0::slot_CompletedEdidDataForHW(void *, PackageBase *package)
{
    TampInfo *token = tokenOf(package);
    // This check has to come before any other use of the reply, so that a superseded read cannot
    // go on or change the stored inputs. Once it returns true, neither token nor package may be
    // touched.
    if (dropIfStale(token, package))
        return;
    const QString tag = package->getTag();
    const bool ok = package->isPackageSuccess();
    if (tag == m_SetAllEdidFileIndex) {
        onAllEdidIndex(token, package);
    } else if (tag == m_ReadAllEdidControl) {
        onAllEdidControl(token, package);
    } else if (tag == m_ReadAllEdidFile) {
        onAllEdidChunk(token, package);
    } else if (tag == m_SetResetFileIndex) {
        if (!ok) {
            endEdidChain(token, false, Write, package, NotifyReset);
            return;
        }
        HXProtocolParser::DeletcPackage(package);
        setEdidResetControlData(token);
    } else if (tag == m_SetResetControlInfo) {
        endEdidChain(token, ok, Write, package, NotifyReset);
    } else if (tag == m_SetImportFileIndex) {
        if (!ok) {
            endEdidChain(token, false, Write, package, NotifyImport);
            return;
        }
        HXProtocolParser::DeletcPackage(package);
        setEdidControlData(token);
    } else if (tag == m_SetEdidControlInfo) {
        if (!ok) {
            endEdidChain(token, false, Write, package, NotifyImport);
            return;
        }
        HXProtocolParser::DeletcPackage(package);
        setEdidFileData(token);
    } else if (tag == m_SetEdidFileInfo) {
        endEdidChain(token, ok, Write, package, NotifyImport);
    } else if (tag == m_SetEdidFileIndex) {
        if (!ok) {
            endEdidChain(token, false, Write, package, NotifyExport);
            return;
        }
        HXProtocolParser::DeletcPackage(package);
        ReadEdidControlData(token, QString());
    } else if (tag == m_ReadEdidControl) {
        onExportControl(token, package);
    } else if (tag == m_ReadEdidFile) {
        onExportChunk(token, package);
    } else {
        // A tag that belongs to no chain records no result; the request is just released.
        releaseRequest(token, package);
    }
}

// ---- Read of every input's EDID -----------------------------------------------------

void DeviceControllerInputResolution2_0::allEdidNextInput(TampInfo *token)
{
    const DeviceBaseInfo device = token->m_devInfo;
    const qint64 readId = token->auxValue1;
    const int next = token->auxValue + 1;
    delete token; // frees the file-store lane for the next input
    readAllEdidData(device, readId, next);
}

void DeviceControllerInputResolution2_0::onAllEdidIndex(TampInfo *token, PackageBase *package)
{
    if (!package->isPackageSuccess()) {
        m_allEdidIndex = 0;
        // The part is finished before the release, because finishReadPart still needs the token
        // and the package. One input whose file cannot be selected ends the whole walk; the inputs
        // after it are not read.
        finishReadPart(token, false, package, Write);
        releaseRequest(token, package);
        return;
    }
    HXProtocolParser::DeletcPackage(package);
    ReadEdidControlData(token, m_ReadAllEdidControl);
}

// Takes one input's header, stores its name, checksum and size, and decides whether chunks follow.
// The tests run in order: the reply is parsed only if it succeeded, and its length is judged only
// once decoded. A length above 32768 fails the device's read as a whole, not just this input.
void DeviceControllerInputResolution2_0::onAllEdidControl(TampInfo *token, PackageBase *package)
{
    QByteArray bytes;
    InputEdidFiles::Header header;
    if (!package->isPackageSuccess()
        || !HXProtocolParser::Parse_VideoControlImageControlData(static_cast<PackageRequestReadData *>(package),
                                                                 &bytes, EdidHeaderSize, nullptr)
        || !InputEdidFiles::decodeHeader(bytes, &header) || header.length > MaxEdidLength) {
        if (header.length > MaxEdidLength)
            qDebug() << "DeviceControllerInputResolution2_0: EDID length" << header.length << "refused";
        m_allEdidIndex = 0;
        finishReadPart(token, false, package);
        releaseRequest(token, package);
        return;
    }
    if (DeviceControlData *control = controlOf(token->m_devInfo)) {
        QList<InputPropertyData> inputs;
        control->getInputResolution(inputs);
        // The input is looked up by code rather than by the token's position, because the list may
        // have changed since the chain began. If it is gone, nothing is stored but the walk
        // continues.
        const int i = findInputByCode(inputs, token->m_index);
        if (i >= 0) {
            InputPropertyData entry = inputs.at(i);
            const InputInfo info = entry.getInputInfo();
            EDIDData edid = entry.getEDIDData();
            edid.setFilename(header.name.isEmpty()
                                 ? QString()
                                 : InputEdidFiles::exportName(header.name, info.getInputSourceType(),
                                                              info.getInputSourceNo()));
            // An entry without a file name is stored as having no EDID available, whatever the
            // header's flag says.
            edid.setEdidAviable(header.name.isEmpty() ? false : header.edidAvailable);
            edid.setCheckSum(header.checkCode);
            edid.setFileSize(int(header.length));
            // The edits are made on local values, so they must be put back layer by layer: the
            // EDID into the entry, the entry into the list, the list into the control.
            entry.setEDIDData(edid);
            inputs[i] = entry;
            control->setInputResolution(inputs);
        }
    }
    // The chunk loop works from these fields, so they must start from zero for this file; count
    // then tells onAllEdidChunk when to stop.
    token->sendLength = 0;
    token->m_dataSendLen = 0;
    token->count = int(header.length);
    token->osdData.clear();
    HXProtocolParser::DeletcPackage(package);
    // An empty or absent file is not an error here, unlike in onExportControl: the walk simply
    // goes on to the next input.
    if (header.length > 0 && header.present)
        ReadEdidEXportData(token, m_ReadAllEdidFile);
    else
        allEdidNextInput(token);
}

void DeviceControllerInputResolution2_0::onAllEdidChunk(TampInfo *token, PackageBase *package)
{
    if (!takeChunk(token, package)) {
        m_allEdidIndex = 0;
        finishReadPart(token, false, package);
        releaseRequest(token, package);
        return;
    }
    HXProtocolParser::DeletcPackage(package);
    // sendLength already includes the chunk just received. With a count of 2500, the second reply
    // leaves 2048 and one more request follows; after the third it equals count and the EDID is
    // stored.
    if (token->sendLength < token->count) {
        ReadEdidEXportData(token, m_ReadAllEdidFile);
        return;
    }
    if (DeviceControlData *control = controlOf(token->m_devInfo)) {
        QList<InputPropertyData> inputs;
        control->getInputResolution(inputs);
        const int i = findInputByCode(inputs, token->m_index);
        if (i >= 0) {
            InputPropertyData entry = inputs.at(i);
            EDIDData edid = entry.getEDIDData();
            // The bytes reach the control only once the file is complete, so a transfer that
            // breaks off leaves the previously stored ones in place.
            edid.setEDIDData(token->osdData);
            entry.setEDIDData(edid);
            inputs[i] = entry;
            control->setInputResolution(inputs);
        }
    }
    allEdidNextInput(token);
}

// ---- Export, import, reset ------------------------------------------------------------

void DeviceControllerInputResolution2_0::onExportControl(TampInfo *token, PackageBase *package)
{
    QByteArray bytes;
    InputEdidFiles::Header header;
    if (!package->isPackageSuccess()
        || !HXProtocolParser::Parse_VideoControlImageControlData(static_cast<PackageRequestReadData *>(package),
                                                                 &bytes, EdidHeaderSize, nullptr)
        || !InputEdidFiles::decodeHeader(bytes, &header)) {
        endEdidChain(token, false, Read, package, NotifyExport);
        return;
    }
    DeviceControlData *control = controlOf(token->m_devInfo);
    if (control) {
        InputPropertyData current = control->getCurrenSourcePropety();
        const InputInfo info = current.getInputInfo();
        EDIDData edid = current.getEDIDData();
        edid.setFilename(InputEdidFiles::exportName(header.name, info.getInputSourceType(), info.getInputSourceNo()));
        edid.setCheckSum(header.checkCode);
        // Clamping to 32769 before the cast keeps a huge length from overflowing int while still
        // leaving it recognisably over the limit: 100000 is stored as 32769.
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
    // An export needs bytes to deliver, so an empty, absent or oversized file, or a missing
    // control, ends it as a failure. The package is still alive here and goes along with the
    // result.
    if (header.length <= 0 || !header.present || header.length > MaxEdidLength || !control) {
        endEdidChain(token, false, Read, package, NotifyExport);
        return;
    }
    HXProtocolParser::DeletcPackage(package);
    ReadEdidEXportData(token, QString());
}

void DeviceControllerInputResolution2_0::onExportChunk(TampInfo *token, PackageBase *package)
{
    if (!takeChunk(token, package)) {
        endEdidChain(token, false, Read, package, NotifyExport);
        return;
    }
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
    // The finished export is reported as a write, whereas failed header and chunk replies are
    // reported as reads. Success also requires that the control still exists to receive the bytes.
    endEdidChain(token, control && !token->osdData.isEmpty(), Write, package, NotifyExport);
}

// Second step of an import: computes the checksum of the current input's bytes and sends the
// header describing them. The data follows only after the device has accepted this header, through
// the m_SetEdidControlInfo branch of the slot.
void DeviceControllerInputResolution2_0::setEdidControlData(TampInfo *token)
{
    qDebug() << "[lumeo]::[devcontroller]::DeviceControllerInputResolution::setEdidControlData " << token->m_index;
    DeviceControlData *control = controlOf(token->m_devInfo);
    if (!control) {
        endEdidChain(token, false, Write, nullptr, NotifyImport);
        return;
    }
    InputPropertyData current = control->getCurrenSourcePropety();
    EDIDData edid = current.getEDIDData();
    const QByteArray bytes = edid.getEDIDData();
    const int checkSum = InputEdidFiles::importCheckSum(bytes);
    edid.setCheckSum(checkSum);
    edid.setFileSize(bytes.size());
    current.setEDIDData(edid);
    control->setCurrenSourcePropety(current);
    token->m_doneBytes += EdidHeaderSize;

    // The same EDID details are kept in two places, the current input and its entry in the list,
    // so the entry is brought into line as well. This happens when the header is sent, not when
    // the device confirms it.
    QList<InputPropertyData> inputs;
    control->getInputResolution(inputs);
    const int i = findInputByCode(inputs, token->m_index);
    if (i >= 0) {
        InputPropertyData entry = inputs.at(i);
        EDIDData own = entry.getEDIDData();
        own.setFilename(edid.getFilename());
        own.setCheckSum(checkSum);
        own.setFileSize(bytes.size());
        own.setEdidAviable(true);
        entry.setEDIDData(own);
        inputs[i] = entry;
        control->setInputResolution(inputs);
    }
    // The last argument is true for an import and false for a reset, matching the availability
    // stored in the list entry in each case.
    const QByteArray header = InputEdidFiles::buildHeader(bytes, checkSum, edid.getFilename(), true);
    const DeviceBaseInfo &d = token->m_devInfo;
    PackageRequestWriteData *package = HXProtocolParser::Set_VideoControlImageControlData(
        d.getCommPortName(), dest(d), TransferTimeout, m_SetEdidControlInfo, header);
    sendWriteRequest(package, token, &DeviceControllerInputResolution2_0::slot_CompletedEdidDataForHW,
                     {DataType, Write, NotifyImport});
}

void DeviceControllerInputResolution2_0::setEdidFileData(TampInfo *token)
{
    DeviceControlData *control = controlOf(token->m_devInfo);
    if (!control) {
        endEdidChain(token, false, Write, nullptr, NotifyImport);
        return;
    }
    token->osdData = control->getCurrenSourcePropety().getEDIDData().getEDIDData();
    token->count = token->osdData.size();
    // The import sends the whole EDID in one request, so both lengths are set to the full size at
    // once and there is no chunk loop as in the reads.
    token->m_dataSendLen = token->count;
    token->sendLength = token->count;
    // Together with the header step this adds header plus data: a 256-byte EDID adds 256 and 256,
    // so 512 in all.
    token->m_doneBytes += quint64(token->count);
    const DeviceBaseInfo &d = token->m_devInfo;
    PackageRequestWriteData *package = HXProtocolParser::Set_VideoControlImageData(
        d.getCommPortName(), dest(d), TransferTimeout, m_SetEdidFileInfo, token->osdData);
    if (package)
        package->setIsRegisterAddrSelfIncreasing(false);
    sendWriteRequest(package, token, &DeviceControllerInputResolution2_0::slot_CompletedEdidDataForHW,
                     {DataType, Write, NotifyImport});
}

// Second and last step of a reset: no EDID bytes are transferred, only a header with the
// availability flag off. Its other details come from the EDID already stored for the current
// input. The reply to this header ends the chain.
void DeviceControllerInputResolution2_0::setEdidResetControlData(TampInfo *token)
{
    DeviceControlData *control = controlOf(token->m_devInfo);
    if (!control) {
        endEdidChain(token, false, Write, nullptr, NotifyReset);
        return;
    }
    const EDIDData edid = control->getCurrenSourcePropety().getEDIDData();
    QList<InputPropertyData> inputs;
    control->getInputResolution(inputs);
    const int i = findInputByCode(inputs, token->m_index);
    if (i >= 0) {
        InputPropertyData entry = inputs.at(i);
        EDIDData own = entry.getEDIDData();
        // Only the availability is cleared; the entry keeps its file name, checksum, size and
        // bytes.
        own.setEdidAviable(false);
        entry.setEDIDData(own);
        inputs[i] = entry;
        control->setInputResolution(inputs);
    }
    token->m_doneBytes += EdidHeaderSize;
    const QByteArray header =
        InputEdidFiles::buildHeader(edid.getEDIDData(), edid.getCheckSum(), edid.getFilename(), false);
    const DeviceBaseInfo &d = token->m_devInfo;
    PackageRequestWriteData *package = HXProtocolParser::Set_VideoControlImageControlData(
        d.getCommPortName(), dest(d), TransferTimeout, m_SetResetControlInfo, header);
    sendWriteRequest(package, token, &DeviceControllerInputResolution2_0::slot_CompletedEdidDataForHW,
                     {DataType, Write, NotifyReset});
}
