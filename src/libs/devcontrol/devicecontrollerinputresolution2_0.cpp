/*
 * Reads a device along two parallel tracks and joins them into one result, and writes input
 * settings with single requests. One track fetches the input combination, the other the count, the
 * records, the names and, where the device supports them, the operation data and EDID files. Both
 * tokens carry the same read id in auxValue1, which leads finishReadPart to their shared entry in
 * m_reads. Each track must end there once, on success or failure, or the read is never reported.
 * The input track stores its list in the control data early, and later steps read it back,
 * complete it and store it again.
 */
#include "devicecontrollerinputresolution2_0.h"

#include "commandkeys.h"

#include "internal/inputsourcecodes.h"
#include "inputrefreshrateadjust.h"
#include "internal/inputedidfiles.h"
#include "internal/inputnamecodec.h"

#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>
#include <hxprotocolparser.h>
#include <orincommontransform.h>
#include <orincurrencycommonforlumeo.h>

#include <QDebug>

using DevControlInternal::InputEdidFiles;
using DevControlInternal::InputNameCodec;
using namespace StateModel;
using DevControlInternal::controlOf;
using DevControlInternal::dest;

namespace {

namespace Sub = CommandKeys::InputResolution;

constexpr auto DataType = CommonType::SYSMDL_DATA_INPUT_RESOLUTION;
constexpr auto Read = CommonType::SYSMDL_OPERATE_READ;
constexpr auto Write = CommonType::SYSMDL_OPERATE_WRITE;
constexpr int LongTimeout = 40000;
constexpr int ShortTimeout = 10000;
constexpr int RecordSize = 32;
// Size of one operation record. The read in onOperation and the write in writeInputHDCPSwitchData
// share this layout, so a change to one has to be made in the other.
constexpr int OperationRecordSize = 16;
constexpr int CombineRecordSize = 16;
// Upper limit for the region count that the device sends in one byte; getInPutSourceBaseInfo cuts
// larger values down to it.
constexpr int MaxCombineRegions = 4;
constexpr int NotifyExport = 20;
constexpr int NotifyImport = 21;
constexpr int NotifyReset = 22;

DeviceBookModel *book() { return DeviceBookModel::getInstance(); }

// Chooses a flag that onRecords passes to both record decoders, so adding a model here changes how
// its records are read. The five models of isMosaicNameModel are listed here one by one, so a
// model added there does not join this list.
bool isThirdFlagModel(const DeviceBaseInfo &d)
{
    auto *b = book();
    return b->isDeviceZW38(d) || b->isDevice4KQuarn(d) || b->isDeviceKovraKi(d) || b->isDeviceWF900(d)
           || b->isDeviceWF500(d) || b->isDeviceWF300(d) || b->isDeviceBQF500(d) || b->isDeviceBQF300(d)
           || b->isDeviceW2270(d) || b->isDeviceWB21(d) || b->isDeviceW2170m(d) || b->isDevice4KDurn(d);
}
// The fifth-flag, naming and operation-data lists include this one. A model added here therefore
// also changes its record decoding, gets built names and is asked for operation records.
bool isMosaicNameModel(const DeviceBaseInfo &d)
{
    auto *b = book();
    return b->isDeviceWF900(d) || b->isDeviceWF500(d) || b->isDeviceWF300(d) || b->isDeviceBQF500(d)
           || b->isDeviceBQF300(d);
}
// Chooses the last flag of the general record decoder. The separate BY5 decoder used with protocol
// 2.3 does not take it.
bool isFifthFlagModel(const DeviceBaseInfo &d)
{
    auto *b = book();
    return b->isDeviceBY5(d) || b->isDeviceW2270(d) || b->isDeviceWB21(d) || b->isDeviceW2170m(d)
           || isMosaicNameModel(d);
}
// For these models onRecords builds the input name from the source type and number and puts it
// over whatever the decoder set. Names read from the device are merged afterwards.
bool isNamingModel(const DeviceBaseInfo &d)
{
    auto *b = book();
    return b->isDeviceZW2L(d) || b->isDeviceWF7L(d) || b->isDeviceWF8(d) || b->isDeviceWF8L(d) || b->isDeviceZW38(d)
           || b->isDevice4KQuarn(d) || b->isDeviceW2370(d) || b->isDeviceW3570(d) || b->isDeviceWF32L(d)
           || b->isDeviceW2170(d) || b->isDeviceYF7500B(d) || isMosaicNameModel(d) || b->isDeviceW2270(d)
           || b->isDeviceWB21(d) || b->isDeviceW2170m(d) || b->isDeviceKovraKi(d) || b->isDeviceW2370m(d);
}
// On these models a DVI mosaic input does not keep the timing status from its own record;
// onRecords derives it from the DVI inputs.
bool isMosaicTimingModel(const DeviceBaseInfo &d)
{
    auto *b = book();
    return b->isDeviceZW38(d) || b->isDevice4KQuarn(d) || b->isDeviceWF32L(d) || b->isDeviceKovraKi(d);
}
// Decides whether the operation records are requested after the names. The last test asks for a
// capability, not a model, so a device outside the named models can qualify too.
bool isOperationDataModel(const DeviceBaseInfo &d)
{
    auto *b = book();
    return isMosaicNameModel(d) || b->isDeviceW2170m(d) || b->isDeviceW2270(d) || b->isDeviceWB21(d)
           || b->isDeviceW3570(d) || b->isDeviceW2370m(d) || b->isSupportNewHDRsetting(d);
}


// Gives the one-byte code used in the map key and in the resolution write. splitSourceCode goes
// the other way when records are read.
int sourceCodeOf(const InputInfo &info)
{
    return DevControlInternal::sourceCode(info.getInputSourceType(), info.getInputSourceNo());
}

// Used when a part fails while the other is still pending: its package is not passed on with the
// final result, so the log is where its codes are kept.
void logCodes(const char *what, PackageBase *package)
{
    qDebug() << what << "e->getCommResult() ==" << int(package->getCommResult())
             << "e->getPackResult() ==" << int(package->getPackResult()) << "e->getAckCode() ==" << package->getAckCode();
}

} // namespace

DeviceControllerInputResolution2_0::DeviceControllerInputResolution2_0()
{
    initTags();
}

DeviceControllerInputResolution2_0::DeviceControllerInputResolution2_0(IZelServerBaseProxy *proxy,
                                                                       double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
{
    initTags();
}

void DeviceControllerInputResolution2_0::initTags()
{
    m_ReadTotalInfo = QStringLiteral("Read_VideoCtrlInputResolutionTotal");
    m_ReadResolutionInfo = QStringLiteral("Read_VideoControlInputResolutionData");
    m_WriteInputInfo = QStringLiteral("SetSender_WriteInputInfo");
    m_ReadSourceName = QStringLiteral("Read_VideoCtrlInputSourceName");
    m_WriteInputHDCP = QStringLiteral("SetSender_WriteInputHDCP");
    m_ReadOperationData = QStringLiteral("Read_VideoControlInputOperationData");
    m_ReadCombineTotal = QStringLiteral("Read_VideoControlCombineTotalInfo");
    m_ReadCombineBody = QStringLiteral("Read_VideoControlCombineBodyInfo");
    m_SetEdidFileIndex = QStringLiteral("Set_InputEdidFileIndex");
    m_ReadEdidControl = QStringLiteral("Read_InputEdidControlData");
    m_ReadEdidFile = QStringLiteral("Read_InputEdidFileData");
    m_SetImportFileIndex = QStringLiteral("Set_InputEdidImportFileIndex");
    m_SetEdidControlInfo = QStringLiteral("Set_InputEdidControlInfo");
    m_SetEdidFileInfo = QStringLiteral("Set_InputEdidFileInfo");
    m_SetResetFileIndex = QStringLiteral("Set_InputEdidResetFileIndex");
    m_SetResetControlInfo = QStringLiteral("Set_InputEdidResetControlInfo");
    m_SetAllEdidFileIndex = QStringLiteral("Set_AllSourceEdidInfoFileIndex");
    m_ReadAllEdidControl = QStringLiteral("Read_AllSourceEdidInfoControl");
    m_ReadAllEdidFile = QStringLiteral("Read_AllSourceEdidInfoFileData");
}

// ---- Read chain --------------------------------------------------------------------

void DeviceControllerInputResolution2_0::readDeviceInfo(int)
{
    // A read under way is logged but does not block the new one, which replaces it below.
    if (getIsRunning())
        qDebug() << "DeviceControllerInputResolution2_0::readDeviceInfo getIsRunning() === true";
    // A new read begins the chains again: the reads under way end, the writes keep their
    // answers (only reads have joins).
    supersedeEarlierReads();
    // With the old entries gone, a late part of an earlier read finds nothing under its id in
    // finishReadPart and reports nothing.
    m_reads.clear();
    const QList<DeviceBaseInfo> devices = devDataList();
    for (const DeviceBaseInfo &device : devices) {
        // The counter is not reset between reads, so an old id cannot match a new entry: if one
        // read of two devices takes 1 and 2, the next takes 3 and 4.
        const qint64 readId = ++m_nextReadId;
        // The entry must exist before the first request is built. If a package cannot be created,
        // finishReadPart runs at once, and without the entry that failure would be lost.
        m_reads.insert(readId, ReadJoin());
        // Two tokens are needed because the tracks end at different times and each frees its own.
        // The shared read id is what ties them together.
        TampInfo *combine = createToken(device);
        combine->auxValue1 = readId;
        TampInfo *token = createToken(device);
        token->auxValue1 = readId;
        // Set inside the loop, because a device whose requests both fail at once can empty m_reads
        // and clear the flag before the next device starts.
        setIsRunning(true);
        readSecondCombineInfo(combine);
        PackageRequestReadData *package = HXProtocolParser::Read_VideoCtrlInputResolutionTotal(
            device.getCommPortName(), dest(device), LongTimeout, m_ReadTotalInfo);
        if (!package) {
            // finishReadPart reads the id and the device from the token, so it has to run before
            // the delete. The loop then goes on with the next device.
            finishReadPart(token, false, nullptr);
            delete token;
            continue;
        }
        sendReadRequest(package, token, &DeviceControllerInputResolution2_0::slot_CompletedOperDataForHW,
                        {DataType, Read});
    }
}

// Counts one track as done and reports when none is left. With pending at 2, a combination track
// that ends well lowers it to 1 and returns; if the names then fail, pending reaches 0 and one
// failed result goes out. The caller keeps ownership of token and package and frees them
// afterwards.
void DeviceControllerInputResolution2_0::finishReadPart(TampInfo *token, bool ok, PackageBase *package,
                                                        CommonType::em_SYSMDL_OPERATE_TYPE failedAs)
{
    const qint64 readId = token->auxValue1;
    auto it = m_reads.find(readId);
    if (it == m_reads.end())
        return;
    if (!ok) {
        // The first failure decides which operation is reported. The test has to come before ok is
        // cleared, or no failure would ever record its operation.
        if (it->ok)
            it->operation = failedAs;
        it->ok = false;
    }
    // While the other track is running nothing is reported; a failure is remembered in the entry
    // and its codes go to the log.
    if (--it->pending > 0) {
        if (!ok && package)
            logCodes("DeviceControllerInputResolution2_0 part failed", package);
        return;
    }
    // Both values are copied out first, because erase invalidates the iterator.
    const bool success = it->ok;
    const CommonType::em_SYSMDL_OPERATE_TYPE operation = success ? Read : it->operation;
    m_reads.erase(it);
    if (!success)
        m_isSuccess = false;
    // The running flag covers all devices of the read, so it falls when the last entry is gone,
    // not when the first device is finished.
    if (m_reads.isEmpty())
        setIsRunning(false);
    on_appendResult(DataType, success, operation, &token->m_devInfo, success ? nullptr : package, NotifyNone);
}

void DeviceControllerInputResolution2_0::readSecondCombineInfo(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    PackageRequestReadData *package = HXProtocolParser::Read_VideoControlSecondInputSourceCombineBaseData(
        d.getCommPortName(), dest(d), 0, 0, ShortTimeout, m_ReadCombineTotal);
    // Without a package no answer will ever arrive to end this track, so it is ended here.
    // Otherwise the entry would stay pending and the running flag set. The token is gone when this
    // returns, so callers must not use it again. The other request methods follow the same
    // pattern.
    if (!package) {
        finishReadPart(token, false, nullptr);
        delete token;
        return;
    }
    sendReadRequest(package, token, &DeviceControllerInputResolution2_0::slot_CompletedOperDataForHW,
                    {DataType, Read});
}

void DeviceControllerInputResolution2_0::readSecondCombineBodyInfo(TampInfo *token, int regionCount)
{
    // The region count is kept on the token because onCombineBody needs it to parse the answer and
    // to walk through the regions. It is 1 to 4 here: larger values were cut and 0 ended the track
    // earlier.
    token->count = regionCount;
    const DeviceBaseInfo &d = token->m_devInfo;
    PackageRequestReadData *package = HXProtocolParser::Read_VideoControlSecondInputSourceCombineBodyData(
        d.getCommPortName(), dest(d), 0, 0, ShortTimeout, m_ReadCombineBody, regionCount);
    if (!package) {
        finishReadPart(token, false, nullptr);
        delete token;
        return;
    }
    sendReadRequest(package, token, &DeviceControllerInputResolution2_0::slot_CompletedOperDataForHW,
                    {DataType, Read});
}

// Expects a positive token->count, which onCount has made sure of. The same count later parses the
// records, the names and the operation data.
void DeviceControllerInputResolution2_0::ReadData(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    PackageRequestReadData *package = HXProtocolParser::Read_VideoControlInputResolutionData(
        d.getCommPortName(), dest(d), 0, 0, ShortTimeout, m_ReadResolutionInfo, token->count);
    if (!package) {
        finishReadPart(token, false, nullptr);
        delete token;
        return;
    }
    sendReadRequest(package, token, &DeviceControllerInputResolution2_0::slot_CompletedOperDataForHW,
                    {DataType, Read});
}

// Asks for as many name records as there are inputs, starting at 0, and waits up to the long
// timeout, where the record and operation requests use the short one.
void DeviceControllerInputResolution2_0::readInputSourceName(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    PackageRequestReadData *package = HXProtocolParser::Read_VideoControlReNameInputSourceData(
        d.getCommPortName(), dest(d), 0, 0, LongTimeout, m_ReadSourceName, 0, token->count);
    if (!package) {
        finishReadPart(token, false, nullptr);
        delete token;
        return;
    }
    sendReadRequest(package, token, &DeviceControllerInputResolution2_0::slot_CompletedOperDataForHW,
                    {DataType, Read});
}

// Runs after the names, and just for devices that isOperationDataModel accepts. It continues with
// the input track's token, so the read id and the count stay the same.
void DeviceControllerInputResolution2_0::ReadOperationData(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    PackageRequestReadData *package = HXProtocolParser::Read_VideoControlInputOperationData(
        d.getCommPortName(), dest(d), 0, 0, ShortTimeout, m_ReadOperationData, token->count);
    if (!package) {
        finishReadPart(token, false, nullptr);
        delete token;
        return;
    }
    sendReadRequest(package, token, &DeviceControllerInputResolution2_0::slot_CompletedOperDataForHW,
                    {DataType, Read});
}

// Takes the answers of both tracks. Stale ones are dropped before the tag is looked at, so no
// handler works on a token from a replaced read.
void DeviceControllerInputResolution2_0::slot_CompletedOperDataForHW(void *, PackageBase *package)
{
    TampInfo *token = tokenOf(package);
    if (dropIfStale(token, package))
        return;
    const QString tag = package->getTag();
    // Each handler either hands the token to the next request (and clears it here)
    // or leaves it to be freed with the package.
    if (tag == m_ReadTotalInfo)
        onCount(token, package);
    else if (tag == m_ReadResolutionInfo)
        onRecords(token, package);
    else if (tag == m_ReadSourceName)
        onNames(token, package);
    else if (tag == m_ReadCombineTotal)
        onCombineBase(token, package);
    else if (tag == m_ReadCombineBody)
        onCombineBody(token, package);
    else if (tag == m_ReadOperationData)
        onOperation(token, package);
    else
        releaseRequest(token, package);
}

void DeviceControllerInputResolution2_0::onCombineBase(TampInfo *token, PackageBase *package)
{
    QByteArray bytes;
    int length = 0;
    if (!package->isPackageSuccess()) {
        finishReadPart(token, false, package);
        releaseRequest(token, package);
        return;
    }
    if (!HXProtocolParser::Parse_VideoControlInputSourceCombineBaseData(static_cast<PackageRequestReadData *>(package),
                                                                        &bytes, &length)) {
        // A base record that does not parse ends the combination read and says nothing
        // about the inputs.
        finishReadPart(token, true, nullptr);
        releaseRequest(token, package);
        return;
    }
    // The base is stored now so that onCombineBody can add the regions to it when the second
    // answer arrives.
    InputSourceCombine combine;
    getInPutSourceBaseInfo(bytes, combine);
    m_inputCombine = combine;
    const int regions = combine.iCombineRegionCount();
    // Zero regions is a valid answer: there is no body to ask for, so the track ends here as a
    // success.
    if (regions == 0) {
        finishReadPart(token, true, nullptr);
        releaseRequest(token, package);
        return;
    }
    // Frees just the package; the token goes on with the body request and must still be alive.
    HXProtocolParser::DeletcPackage(package);
    readSecondCombineBodyInfo(token, regions);
}

void DeviceControllerInputResolution2_0::onCombineBody(TampInfo *token, PackageBase *package)
{
    QByteArray bytes;
    int length = 0;
    // The parse runs only if the transfer succeeded, so a failed package is never read.
    const bool ok = package->isPackageSuccess()
                    && HXProtocolParser::Parse_VideoControlInputSourceCombineBodyData(
                        static_cast<PackageRequestReadData *>(package), &bytes, &length, token->count);
    if (ok) {
        // Works on a copy and stores it once the regions are in. The count is set to the number
        // requested, which makes the region loop match the bytes received. After a failure the
        // stored base stays as it was.
        InputSourceCombine combine = m_inputCombine;
        combine.setICombineRegionCount(token->count);
        getInPutSourceRegionInfo(bytes, combine);
        m_inputCombine = combine;
    }
    finishReadPart(token, ok, package);
    releaseRequest(token, package);
}

void DeviceControllerInputResolution2_0::onCount(TampInfo *token, PackageBase *package)
{
    int count = 0;
    if (!package->isPackageSuccess()) {
        finishReadPart(token, false, package);
        releaseRequest(token, package);
        return;
    }
    if (!HXProtocolParser::Parse_VideoCtrlInputResolutionTotal(static_cast<PackageRequestReadData *>(package),
                                                               &count)) {
        qDebug() << "HXProtocolParser::Parse_VideoCtrlInputResolutionTotal parse fail";
        finishReadPart(token, false, package);
        releaseRequest(token, package);
        return;
    }
    // The amount is stored even when it is 0, before the check below ends the track.
    if (DeviceControlData *control = controlOf(token->m_devInfo))
        control->setSourceAmount(count);
    token->count = count;
    // A device without inputs counts as a failed read here, whereas the protocol 1.1 controller
    // goes on with zero records. No package is passed along, since the transfer itself succeeded.
    if (count <= 0) {
        finishReadPart(token, false, nullptr);
        releaseRequest(token, package);
        return;
    }
    HXProtocolParser::DeletcPackage(package);
    ReadData(token);
}

void DeviceControllerInputResolution2_0::onRecords(TampInfo *token, PackageBase *package)
{
    QByteArray bytes;
    if (!package->isPackageSuccess()) {
        finishReadPart(token, false, package);
        releaseRequest(token, package);
        return;
    }
    if (!HXProtocolParser::Parse_VideoControlInputResolutionData(static_cast<PackageRequestReadData *>(package),
                                                                 token->count, &bytes)) {
        qDebug() << "HXProtocolParser::Parse_VideoControlInputResolutionData parse data fail";
        finishReadPart(token, false, package);
        releaseRequest(token, package);
        return;
    }
    DeviceBaseInfo device = token->m_devInfo;
    auto *b = book();
    const bool third = isThirdFlagModel(device);
    const bool extern_ = b->isSupportExternSource(device);
    // BY5 devices on protocol 2.3 have a decoder of their own; BY5 devices on another protocol go
    // through the general one.
    const bool by5New = b->isDeviceBY5(device) && b->isProtocol2_3(device);
    const bool fifth = isFifthFlagModel(device);
    const bool p11 = b->isProtocol1_1(device);
    const bool w2370 = b->isDeviceW2370(device);
    const bool naming = isNamingModel(device);
    const bool mosaicNames = isMosaicNameModel(device);

    QList<InputPropertyData> inputs;
    QList<int> groups;
    for (int i = 0; i < token->count; ++i) {
        // Record i covers 32 bytes from i * 32, so record 3 is bytes 96 to 127.
        const QByteArray record = bytes.mid(i * RecordSize, RecordSize);
        InputPropertyData entry;
        const int decoded = by5New ? OrinCommonTransform::bytesToBY5InputResolution(&entry, record, third, extern_)
                                   : OrinCommonTransform::bytesToInputResolution(&entry, record, p11, w2370, third,
                                                                                 extern_, fifth);
        if (decoded != 0 && naming) {
            InputInfo info = entry.getInputInfo();
            // The name is asked for with number 0, because the suffix for the number is added
            // separately below, after the mosaic models have had their names changed.
            QString name = OrinCurrencyCommonForLumeo::GetSignaleName(info.getInputSourceType(), 0);
            if (mosaicNames) {
                if (name == QLatin1String("DVI MOSAIC"))
                    name = QStringLiteral("MOSAIC");
                else if (name == QLatin1String("OPT"))
                    name = QStringLiteral("OPT1");
            }
            // Number 0 adds no suffix, and optical mosaic inputs never get one. On a mosaic-name
            // model, "DVI MOSAIC" with number 2 becomes "MOSAIC" above and "MOSAIC-2" here.
            if (info.getInputSourceNo() != 0 && info.getInputSourceType() != INPUT_OPT_MOSAIC)
                name += QStringLiteral("-%1").arg(info.getInputSourceNo());
            // info is a copy, so the new name takes effect when the info is set back into the
            // entry.
            info.setName(name);
            entry.setInputInfo(info);
        }
        // Every record is appended, even one that decoded to 0, so the list keeps one entry per
        // announced input. The protocol 1.1 controller leaves such records out.
        inputs.append(entry);
        groups.append(entry.getInputInfo().getGroupNo());
    }

    // Two passes are needed: an entry that marks a group as external may come after the inputs of
    // that group, so all marks are collected before any input is renamed.
    if (b->isDeviceBY5(device)) {
        QSet<int> externalGroups;
        for (const InputPropertyData &entry : inputs) {
            const InputInfo info = entry.getInputInfo();
            // A group is marked only when all three conditions hold for the same entry.
            if (info.getIsExternalSource() && info.getIsSupportSWitchModel() != 0 && info.getISingleDuilnk() != 0)
                externalGroups.insert(info.getIsExternalAttributeGroupNo());
        }
        for (InputPropertyData &entry : inputs) {
            InputInfo info = entry.getInputInfo();
            if (!externalGroups.contains(info.getGroupNo()))
                continue;
            // Groups are numbered from 9 in the label: group 9 becomes "N/A-EX1" and group 10
            // becomes "N/A-EX2". This replaces a name built above.
            info.setName(QStringLiteral("N/A-EX%1").arg(info.getGroupNo() - 8));
            entry.setInputInfo(info);
        }
    }

    // The device may have left while its records were on the way. In that case nothing is stored
    // and the track ends as failed, without a package because the transfer was fine.
    DeviceControlData *control = controlOf(device);
    if (!control) {
        qDebug() << "e->getTag() == m_ReadResolutionInfo data is null fail";
        finishReadPart(token, false, nullptr);
        releaseRequest(token, package);
        return;
    }
    control->setSourceGroupNoList(groups);
    // The adjustment runs before the map is filled, so both the map and the list hold adjusted
    // entries.
    inputs = InputRefreshRateAdjust().frameCountAdjust(inputs, device);

    QMap<SourceKey, InputPropertyData> map;
    const bool mosaicTiming = isMosaicTimingModel(device);
    bool validDvi = false;
    for (InputPropertyData &entry : inputs) {
        InputInfo info = entry.getInputInfo();
        SourceKey key;
        key.groupNo = info.getGroupNo();
        key.code = sourceCodeOf(info);
        // The key is group number plus source code. If two records share both, the later one
        // replaces the earlier in the map, while the list keeps both.
        map.insert(key, entry);
        if (!mosaicTiming)
            continue;
        const EInputSourceType type = info.getInputSourceType();
        // One DVI or dual DVI input with timing status 1 is enough. The flag is gathered in list
        // order, so a mosaic entry sees the DVI inputs that stand before it: statuses 0 and 1
        // followed by a mosaic give the mosaic 1.
        if ((type == INPUT_DVI || type == INPUT_DDVI) && info.timingStatus() == 1)
            validDvi = true;
        if (type == INPUT_DVI_MOSAIC) {
            info.setTimingStatus(validDvi ? 1 : 0);
            entry.setInputInfo(info);
        }
    }
    // Must be stored before the names are requested, because onNames and onOperation read this
    // list back to complete it.
    control->setInputResolution(inputs);
    control->setInputResolutionMap(map);
    HXProtocolParser::DeletcPackage(package);
    readInputSourceName(token);
}

void DeviceControllerInputResolution2_0::onNames(TampInfo *token, PackageBase *package)
{
    DeviceBaseInfo device = token->m_devInfo;
    // Missing names do not end the track at once. auxFlag stays unset, and continueAfterInputs
    // decides whether the read can still deliver something.
    if (!package->isPackageSuccess()) {
        continueAfterInputs(token, package);
        return;
    }
    QByteArray bytes;
    int length = 0;
    if (!HXProtocolParser::Parse_VideoControlReNameInputSourceData(static_cast<PackageRequestReadData *>(package),
                                                                   &bytes, &length, token->count)) {
        qDebug() << "HXProtocolParser::Parse_VideoControlReNameInputSourceData parse data fail";
        continueAfterInputs(token, package);
        return;
    }
    // The text encoding of the name records depends on the device, so it is looked up once and
    // passed to the decoder for each record.
    const bool gb2312 = book()->isSupportNewCodeRename(device);
    QList<InputSourceNameData> names;
    for (int i = 0; i < token->count; ++i) {
        const QByteArray record = bytes.mid(i * InputNameCodec::RecordSize, InputNameCodec::RecordSize);
        // The marker byte says that this slot holds no name, so the record is not decoded and the
        // input is left out of the merge.
        if (quint8(record.at(0)) == InputNameCodec::EmptySlot)
            continue;
        InputSourceNameData name;
        analyseInputSourceName(&name, record, gb2312);
        names.append(name);
    }
    if (DeviceControlData *control = controlOf(device)) {
        QList<InputPropertyData> inputs;
        control->getInputResolution(inputs);
        InputNameCodec::applyNames(inputs, names, true);
        control->setInputResolution(InputRefreshRateAdjust().frameCountAdjust(inputs, device));
    }
    token->auxFlag = true; // names merged
    continueAfterInputs(token, package);
}

// Chooses the next step of the input track: operation records first, then EDID files, else the
// end. It is entered after the names and again after the operation records, and it takes over both
// token and package.
void DeviceControllerInputResolution2_0::continueAfterInputs(TampInfo *token, PackageBase *package)
{
    DeviceBaseInfo device = token->m_devInfo;
    // Has to be read before the package is deleted. It also prevents a loop: on the second entry
    // the tag is that of the operation answer, so the operation records are not requested again.
    const bool fromNames = package->getTag() == m_ReadSourceName;
    if (fromNames && isOperationDataModel(device)) {
        HXProtocolParser::DeletcPackage(package);
        ReadOperationData(token);
        return;
    }
    if (book()->isSupportInputEdidExportImport(device)) {
        // The id is copied because releaseRequest frees the token. The track is not finished here;
        // its id goes to the EDID read and the entry in m_reads stays pending.
        const qint64 readId = token->auxValue1;
        releaseRequest(token, package);
        readAllEdidData(device, readId, 0);
        return;
    }
    // Without names, operation records or EDIDs a read has produced nothing usable.
    const bool ok = !fromNames || token->auxFlag;
    // After the operation records ok is true in any case. After the names it depends on auxFlag,
    // so a device with neither operation records nor EDID files fails when its names could not be
    // read.
    finishReadPart(token, ok, ok ? nullptr : package);
    releaseRequest(token, package);
}

void DeviceControllerInputResolution2_0::onOperation(TampInfo *token, PackageBase *package)
{
    QByteArray bytes;
    // A failure here ends the track as failed and skips the EDID files, unlike a failure of the
    // names.
    if (!package->isPackageSuccess()
        || !HXProtocolParser::Parse_VideoControlInputOperationData(static_cast<PackageRequestReadData *>(package),
                                                                   token->count, &bytes)) {
        finishReadPart(token, false, package);
        releaseRequest(token, package);
        return;
    }
    if (DeviceControlData *control = controlOf(token->m_devInfo)) {
        QList<InputPropertyData> inputs;
        control->getInputResolution(inputs);
        for (int i = 0; i < token->count; ++i) {
            const QByteArray r = bytes.mid(i * OperationRecordSize, OperationRecordSize);
            EInputSourceType type = INPUT_DVI;
            int number = 0;
            type = DevControlInternal::splitSourceCode(quint8(r.at(0)), &number);
            const int group = quint8(r.at(1));
            for (InputPropertyData &entry : inputs) {
                InputInfo info = entry.getInputInfo();
                // A record is matched by type, number and group, not by position, so the device
                // may send records in another order than the list. A record that matches no input
                // changes nothing.
                if (info.getInputSourceType() != type || info.getInputSourceNo() != number
                    || info.getGroupNo() != group)
                    continue;
                // The byte is inverted: 0 means the HDCP switch is on. The write side inverts it
                // the same way.
                info.setHDCPSwitch(r.at(3) == 0);
                info.setInputAudio(INPUT_AUDIO_SET(quint8(r.at(4))));
                info.setDynamicRange(INPUT_DYNAMICRANGE(quint8(r.at(5))));
                // The device uses its own codes for the colour area, so the byte is translated
                // before the cast to the enum.
                info.setInputColorArea(INPUT_COLORAREA(DevControlInternal::colorAreaFromDevice(quint8(r.at(6)))));
                info.setMAXCLLSelect(INPUT_MAXCLL(quint8(r.at(7))));
                // Two bytes, low one first: 0xE8 and 0x03 give 1000.
                info.setMAXCLLValue(quint8(r.at(8)) | (quint8(r.at(9)) << 8));
                entry.setInputInfo(info);
                break;
            }
            control->setInputResolution(inputs);
        }
    }
    // Called with the operation answer, so this goes on to the EDID files or finishes the track
    // successfully.
    continueAfterInputs(token, package);
}

bool DeviceControllerInputResolution2_0::getInPutSourceBaseInfo(const QByteArray &bytes, InputSourceCombine &combine)
{
    // A position past the end reads as 0, so a short record gives disabled regions and zero counts
    // instead of an access out of range.
    auto at = [&](int i) { return i < bytes.size() ? int(quint8(bytes.at(i))) : 0; };
    // The limit keeps the later body request at four regions or fewer: a byte of 9 becomes 4.
    combine.setICombineRegionCount(qMin(at(0), MaxCombineRegions));
    combine.setIsUseCombineType(at(1) != 0);
    combine.setICombineTypeRow(at(2));
    combine.setICombineTypeColumn(at(3));
    combine.setIsCombineRegion0Enable(at(4) != 0);
    combine.setIsCombineRegion1Enable(at(5) != 0);
    combine.setIsCombineRegion2Enable(at(6) != 0);
    combine.setIsCombineRegion3Enable(at(7) != 0);
    return true;
}

bool DeviceControllerInputResolution2_0::getInPutSourceRegionInfo(const QByteArray &bytes,
                                                                  InputSourceCombine &combine)
{
    QList<InputSourceRegion> regions;
    for (int k = 0; k < combine.iCombineRegionCount(); ++k) {
        // mid may return fewer than 16 bytes, or none. Padding with zeros keeps the fixed
        // positions below in range, and a region that is missing altogether comes out as all
        // zeros.
        const QByteArray r = bytes.mid(k * CombineRecordSize, CombineRecordSize).leftJustified(CombineRecordSize, '\0');
        // Joins two bytes with the low one first: 0x80 and 0x07 give 1920.
        auto u16 = [&](int i) { return int(quint8(r.at(i)) | (quint8(r.at(i + 1)) << 8)); };
        EInputSourceType type = INPUT_DVI;
        int number = 0;
        type = DevControlInternal::splitSourceCode(quint8(r.at(0)), &number);
        InputSourceRegion region;
        region.setEInputSourceType(type);
        region.setIInputSourceNo(number);
        region.setIGroupNo(quint8(r.at(1)));
        region.setX(u16(2));
        region.setY(u16(4));
        region.setWidth(u16(6));
        region.setHeight(u16(8));
        regions.append(region);
    }
    combine.setListInputSourceRegion(regions);
    return true;
}

bool DeviceControllerInputResolution2_0::analyseInputSourceName(InputSourceNameData *out, const QByteArray &record,
                                                                bool gb2312)
{
    // The flag chooses the text encoding of the record, and onNames sets it by device. The result
    // is true for any record.
    InputNameCodec::decodeFirstFamily(out, record, gb2312);
    return true;
}

// ---- Writes ------------------------------------------------------------------------

void DeviceControllerInputResolution2_0::writeDeviceInfo(int subCmd)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        DeviceControlData *control = controlOf(device);
        const bool edid = subCmd == Sub::ExportEdid || subCmd == Sub::ImportEdid || subCmd == Sub::ResetEdid;
        // A device that left has nothing to send; an EDID goes only to an input the device
        // lists (a failed read leaves a made-up current input, whose index is no input).
        if (!control
            || (edid && !DevControlInternal::listsInput(*control, control->getCurrenSourcePropety().getInputInfo()))) {
            // This token just carries the device info for the report. No request takes it, so it
            // is deleted right after the result has gone out.
            TampInfo *token = createToken(device);
            const NOTIFY_TYPE notify = subCmd == Sub::ExportEdid   ? NotifyExport
                                       : subCmd == Sub::ImportEdid ? NotifyImport
                                       : subCmd == Sub::ResetEdid  ? NotifyReset
                                                             : NotifyNone;
            m_isSuccess = false;
            on_appendResult(DataType, false, Write, &token->m_devInfo, nullptr, notify);
            delete token;
            continue;
        }
        if (edid) {
            // An EDID command gets its token elsewhere, so none is created before this point; one
            // created earlier would have to be freed here.
            startEdidWrite(device, subCmd);
            continue;
        }
        TampInfo *token = createToken(device);
        token->m_index = subCmd;
        // The operation command sends the settings of all inputs in one table, while other
        // commands send the resolution of the current input.
        if (subCmd == Sub::Operation)
            writeInputHDCPSwitchData(token, m_WriteInputHDCP, InputInfo());
        else
            writeInputResolution(token, control->getCurrenSourcePropety());
    }
}

void DeviceControllerInputResolution2_0::writeInputResolution(TampInfo *token, const InputPropertyData &input)
{
    const EDIDData edid = input.getEDIDData();
    const InputInfo info = input.getInputInfo();
    qDebug() << "DeviceControllerInputResolution resolution= " << edid.getActiveSize();
    qDebug() << "DeviceControllerInputResolution hzvalue= " << edid.getframerateCount();
    // Nine bytes: source code, group, then width, height and frame rate with the low byte first,
    // and the link value last. A size of 1920 x 1080 with a rate of 60 fills bytes 2 to 7 with 80
    // 07 38 04 3C 00. One request is enough here; no EDID is read back and patched as under
    // protocol 1.1.
    QByteArray record(9, '\0');
    record[0] = char(sourceCodeOf(info));
    record[1] = char(info.getGroupNo());
    record[2] = char(edid.getActiveWidth() & 0xFF);
    record[3] = char((edid.getActiveWidth() >> 8) & 0xFF);
    record[4] = char(edid.getActiveHeight() & 0xFF);
    record[5] = char((edid.getActiveHeight() >> 8) & 0xFF);
    record[6] = char(edid.getframerateCount() & 0xFF);
    record[7] = char((edid.getframerateCount() >> 8) & 0xFF);
    record[8] = char(info.getISingleDuilnk());
    const DeviceBaseInfo &d = token->m_devInfo;
    sendWriteRequest(HXProtocolParser::SetSender_InputResolutionInfo(d.getCommPortName(), dest(d), ShortTimeout,
                                                                     m_WriteInputInfo, record),
                     token, &DeviceControllerInputResolution2_0::slot_CompletedWriteEDIDDataForHW, {DataType, Write});
}

void DeviceControllerInputResolution2_0::writeInputHDCPSwitchData(TampInfo *token, const QString &tag,
                                                                  const InputInfo &)
{
    // The table is built from the stored list, so changed settings must be in the control data
    // before the write starts.
    QList<InputPropertyData> inputs;
    if (DeviceControlData *control = controlOf(token->m_devInfo))
        control->getInputResolution(inputs);
    if (inputs.isEmpty()) {
        // Nothing to set: an empty write would only be refused on the way.
        on_appendResult(DataType, true, Write, &token->m_devInfo, nullptr, NotifyNone);
        delete token;
        return;
    }
    // Filled with zeros first, so the bytes not set below, 2 and 10 to 15 of each record, go out
    // as 0.
    QByteArray payload(inputs.size() * OperationRecordSize, '\0');
    for (int k = 0; k < inputs.size(); ++k) {
        const InputInfo info = inputs.at(k).getInputInfo();
        // Start of this input's record: the third input, k = 2, begins at byte 32.
        const int at = k * OperationRecordSize;
        // Translates the enum value to the device's code: 3 is sent as 7 and 4 as 9, and other
        // values go out unchanged. onOperation translates in the other direction with
        // colorAreaFromDevice, so the two mappings must agree.
        int area = info.getInputColorArea();
        if (area == 3)
            area = 7;
        else if (area == 4)
            area = 9;
        payload[at] = char(OrinCurrencyCommonForLumeo::getSignaleValueToByte(info.getInputSourceType(),
                                                                            info.getInputSourceNo()));
        payload[at + 1] = char(info.getGroupNo());
        // Inverted as in onOperation: an enabled switch is sent as 0.
        payload[at + 3] = char(info.getHDCPSwitch() ? 0 : 1);
        payload[at + 4] = char(info.getInputAudio());
        payload[at + 5] = char(info.getDynamicRange());
        payload[at + 6] = char(area);
        payload[at + 7] = char(info.getMAXCLLSelect());
        // Low byte first, the order in which onOperation reads it: 1000 is sent as E8 03.
        payload[at + 8] = char(info.getMAXCLLValue() & 0xFF);
        payload[at + 9] = char((info.getMAXCLLValue() >> 8) & 0xFF);
    }
    const DeviceBaseInfo &d = token->m_devInfo;
    sendWriteRequest(HXProtocolParser::SetSender_InputHDCPSwitchInfo(d.getCommPortName(), dest(d), ShortTimeout, tag,
                                                                     payload),
                     token, &DeviceControllerInputResolution2_0::slot_CompletedWriteEDIDDataForHW, {DataType, Write});
}

// Each of these writes is a single request, so its answer is also its result: there is no next
// step, and the token is released in every case that is not stale.
void DeviceControllerInputResolution2_0::slot_CompletedWriteEDIDDataForHW(void *, PackageBase *package)
{
    TampInfo *token = tokenOf(package);
    if (dropIfStale(token, package))
        return;
    const QString tag = package->getTag();
    if (tag == m_WriteInputInfo || tag == m_WriteInputHDCP) {
        const bool ok = package->isPackageSuccess();
        if (!ok)
            m_isSuccess = false;
        // The package goes along only on failure, when its codes explain the result.
        on_appendResult(DataType, ok, Write, &token->m_devInfo, ok ? nullptr : package, NotifyNone);
    }
    releaseRequest(token, package);
}
