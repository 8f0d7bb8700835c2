/*
 * Runs two request chains per device, each step started by the answer to the one before and told
 * apart by the package's tag. A read asks for the input count, then the resolution records, then
 * the names, and stores the result in the device's control data. A resolution write points the
 * device at an input, reads its EDID back, patches it and sends it again. One token travels along
 * each chain with the device and the count; a step either passes it to the next request or reports
 * a result and releases it. EDID export, import and reset start a file-store chain instead.
 */
#include "devicecontrollerinputresolution.h"

#include "commandkeys.h"

#include "internal/inputsourcecodes.h"
#include "inputrefreshrateadjust.h"
#include "internal/inputedidfiles.h"
#include "internal/inputnamecodec.h"

#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>
#include <hxprotocolparser.h>
#include <orincommontransform.h>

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
// Record i of the resolution answer starts at byte i * 32, so the third record is bytes 64 to 95.
constexpr int RecordSize = 32;
// These notify codes go out with the result when writeDeviceInfo refuses an EDID command, so a
// listener can tell which command it was. A plain resolution write reports NotifyNone.
constexpr int NotifyExport = 20;
constexpr int NotifyImport = 21;
constexpr int NotifyReset = 22;



// Packs the source type and number into the single code that goes out as the first byte of the
// command payload.
int sourceCodeOf(const InputInfo &info)
{
    return DevControlInternal::sourceCode(info.getInputSourceType(), info.getInputSourceNo());
}

} // namespace

DeviceControllerInputResolution::DeviceControllerInputResolution()
{
    initTags();
}

DeviceControllerInputResolution::DeviceControllerInputResolution(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
{
    initTags();
}

// The slots find out which step an answer belongs to by comparing its tag with these strings, so
// tags handled by the same slot must differ from each other. Both constructors have to call this
// before a request goes out.
void DeviceControllerInputResolution::initTags()
{
    m_ReadTotalInfo = QStringLiteral("Read_VideoCtrlInputResolutionTotal");
    m_ReadResolutionInfo = QStringLiteral("Read_VideoControlInputResolutionData");
    m_SetEdidCmdInfo = QStringLiteral("SetSender_InputEDIDCmdInfo");
    m_ReadEdidInfo = QStringLiteral("ReadSender_InputEDIDInfo");
    m_SetEdidInfo = QStringLiteral("SetSender_InputEDIDInfo");
    m_ReadSourceName = QStringLiteral("Read_VideoCtrlInputSourceName");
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

// ---- Read --------------------------------------------------------------------------

void DeviceControllerInputResolution::readDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        // Each device gets its own token, so the chains run independently and one device's failure
        // does not stop the read of another.
        TampInfo *token = createToken(device);
        sendReadRequest(HXProtocolParser::Read_VideoCtrlInputResolutionTotal(device.getCommPortName(), dest(device),
                                                                             LongTimeout, m_ReadTotalInfo),
                        token, &DeviceControllerInputResolution::slot_CompletedOperDataForHW, {DataType, Read});
    }
}

// Needs token->count from the total answer: the request covers that many records, and the same
// count is used later to parse the answer and to walk through its records.
void DeviceControllerInputResolution::ReadData(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    sendReadRequest(HXProtocolParser::Read_VideoControlInputResolutionData(d.getCommPortName(), dest(d), 0, 0,
                                                                           ShortTimeout, m_ReadResolutionInfo,
                                                                           token->count),
                    token, &DeviceControllerInputResolution::slot_CompletedOperDataForHW, {DataType, Read});
}

// Uses the same token->count as the record request, so the names are asked for all the inputs the
// device announced, including those whose record was skipped.
void DeviceControllerInputResolution::readInputSourceName(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    sendReadRequest(HXProtocolParser::Read_VideoControlReNameInputSourceData(d.getCommPortName(), dest(d), 0, 0,
                                                                             LongTimeout, m_ReadSourceName, 0,
                                                                             token->count),
                    token, &DeviceControllerInputResolution::slot_CompletedOperDataForHW, {DataType, Read});
}

bool DeviceControllerInputResolution::analyseInputSourceName(InputSourceNameData *out, const QByteArray &record)
{
    // The last argument is the GB2312 switch, which stays off here, while the 2.0 controller sets
    // it by device. The method returns true whatever the record holds.
    InputNameCodec::decodeFirstFamily(out, record, false);
    return true;
}

void DeviceControllerInputResolution::slot_CompletedOperDataForHW(void *, PackageBase *package)
{
    TampInfo *token = tokenOf(package);
    if (dropIfStale(token, package))
        return;
    const QString tag = package->getTag();
    auto *read = static_cast<PackageRequestReadData *>(package);
    // This has to be a copy: the record branch still needs the device after readInputSourceName
    // has taken over the token that holds the original.
    const DeviceBaseInfo device = token->m_devInfo;
    // Ends the chain with one failed read result. The result goes out before the release, because
    // it still reads the token's device and possibly the package. A null withPackage reports the
    // failure without the package's codes, as when the answer arrived but could not be parsed.
    auto fail = [&](PackageBase *withPackage, const char *line) {
        if (line)
            qDebug() << line;
        m_isSuccess = false;
        on_appendResult(DataType, false, Read, &token->m_devInfo, withPackage, NotifyNone);
        releaseRequest(token, package);
    };

    if (tag == m_ReadTotalInfo) {
        int count = 0;
        if (!package->isPackageSuccess())
            return fail(package, nullptr);
        if (!HXProtocolParser::Parse_VideoCtrlInputResolutionTotal(read, &count))
            return fail(nullptr, "HXProtocolParser::Parse_VideoCtrlInputResolutionTotal Parse data fail");
        DeviceControlData *control = controlOf(device);
        if (control)
            control->setSourceAmount(count);
        // A device without inputs is asked for its zero records and names all the same.
        token->count = count;
        // Just the package ends here. The token lives on with the next request, so releaseRequest
        // would be wrong at this point.
        HXProtocolParser::DeletcPackage(package);
        ReadData(token);
    } else if (tag == m_ReadResolutionInfo) {
        QByteArray bytes;
        if (!package->isPackageSuccess())
            return fail(package, nullptr);
        if (!HXProtocolParser::Parse_VideoControlInputResolutionData(read, token->count, &bytes))
            return fail(nullptr, "HXProtocolParser::Parse_VideoControlInputResolutionData Parse data fail");
        // The device can leave the model while the request is under way, so the control is looked
        // up again on each answer and may be null.
        DeviceControlData *control = controlOf(device);
        if (!control)
            return fail(nullptr, nullptr);
        auto *b = DeviceBookModel::getInstance();
        const bool extern_ = b->isSupportExternSource(device);
        const bool p11 = b->isProtocol1_1(device);
        const bool w2370 = b->isDeviceW2370(device);
        QList<InputPropertyData> inputs;
        QList<int> groups;
        for (int i = 0; i < token->count; ++i) {
            InputPropertyData entry;
            // A record that decodes to 0 is left out of both lists, so they may be shorter than
            // the count: with a count of 4 and one such record, 3 inputs and 3 group numbers are
            // stored.
            if (OrinCommonTransform::bytesToInputResolution(&entry, bytes.mid(i * RecordSize, RecordSize), p11, w2370,
                                                            false, extern_, false)
                == 0)
                continue;
            inputs.append(entry);
            groups.append(entry.getInputInfo().getGroupNo());
        }
        control->setSourceGroupNoList(groups);
        control->setInputResolution(InputRefreshRateAdjust().frameCountAdjust(inputs, device));
        HXProtocolParser::DeletcPackage(package);
        readInputSourceName(token);
        // The EDID files are fetched beside the name request, not after it. This call works from
        // the device copy, as the token now belongs to the name request.
        if (b->isSupportInputEdidExportImport(device))
            readAllEdidData(device);
    } else if (tag == m_ReadSourceName) {
        QByteArray bytes;
        int length = 0;
        if (!package->isPackageSuccess())
            return fail(package, nullptr);
        if (!HXProtocolParser::Parse_VideoControlReNameInputSourceData(read, &bytes, &length, token->count))
            return fail(package, "HXProtocolParser::Parse_VideoControlReNameInputSourceData Parse data fail");
        QList<InputSourceNameData> names;
        for (int i = 0; i < token->count; ++i) {
            const QByteArray record = bytes.mid(i * InputNameCodec::RecordSize, InputNameCodec::RecordSize);
            // A first byte equal to EmptySlot marks a record without a name; it is skipped and
            // adds nothing to the list to be merged.
            if (quint8(record.at(0)) == InputNameCodec::EmptySlot)
                continue;
            InputSourceNameData name;
            analyseInputSourceName(&name, record);
            names.append(name);
        }
        if (DeviceControlData *control = controlOf(device)) {
            QList<InputPropertyData> inputs;
            // The names are merged into the list that the record step stored, so that step must
            // have run first. The merged list goes through the frame count adjustment again before
            // it replaces the stored one.
            control->getInputResolution(inputs);
            InputNameCodec::applyNames(inputs, names, true, InputNameCodec::EmptyNameReplaces);
            control->setInputResolution(InputRefreshRateAdjust().frameCountAdjust(inputs, device));
        }
        // The one success report of the read chain. The count and record steps report failures but
        // stay silent when they succeed.
        on_appendResult(DataType, true, Read, &token->m_devInfo, nullptr, NotifyNone);
        releaseRequest(token, package);
    } else {
        releaseRequest(token, package);
    }
}

// ---- Resolution write ----------------------------------------------------------------

void DeviceControllerInputResolution::writeDeviceInfo(int subCmd)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceControlData *control = controlOf(device);
        const NOTIFY_TYPE notify = subCmd == Sub::ExportEdid   ? NotifyExport
                                   : subCmd == Sub::ImportEdid ? NotifyImport
                                   : subCmd == Sub::ResetEdid  ? NotifyReset
                                                         : NotifyNone;
        // Without a control this is a default record. It is never sent, because the check below
        // tests control first and refuses the device.
        const InputPropertyData current = control ? control->getCurrenSourcePropety() : InputPropertyData();
        const bool edid = subCmd == Sub::ExportEdid || subCmd == Sub::ImportEdid || subCmd == Sub::ResetEdid;
        // A device that left has nothing to send; an EDID goes only to an input the device
        // lists (a failed read leaves a made-up current input, whose index is no input).
        if (!control || (edid && !DevControlInternal::listsInput(*control, current.getInputInfo()))) {
            m_isSuccess = false;
            // The result takes the address of the token's device info, so it must go out before
            // the token is deleted. The token is deleted directly because no request carries it
            // yet.
            on_appendResult(DataType, false, Write, &token->m_devInfo, nullptr, notify);
            delete token;
            continue;
        }
        token->m_subCmd = subCmd;
        if (edid) {
            // An import is checked before the first request, so data that is not an EDID never
            // reaches the device. Export and reset send no EDID of the input and skip the check.
            if (subCmd == Sub::ImportEdid && !InputEdidFiles::isValidEdid(current.getEDIDData().getEDIDData())) {
                qDebug() << "DeviceControllerInputResolution: import refused, not an EDID";
                m_isSuccess = false;
                on_appendResult(DataType, false, Write, &token->m_devInfo, nullptr, NotifyImport);
                delete token;
                continue;
            }
            // All three commands begin with the same SetFileIndex step; the tag is what lets the
            // answer continue in the right chain.
            const QString tag = subCmd == Sub::ExportEdid   ? m_SetEdidFileIndex
                                : subCmd == Sub::ImportEdid ? m_SetImportFileIndex
                                                      : m_SetResetFileIndex;
            // The input and the tag are captured by value, so the step does not depend on this
            // loop's variables, whenever it is run.
            runFileStoreChain(token, [this, current, tag](TampInfo *t) { SetFileIndex(t, current, tag); });
            continue;
        }
        SetOperCmd(token, current);
    }
}

// First step of a resolution write. The payload names the input by source code and group number
// and nothing else; the new size and rate are just logged here and reach the device later, inside
// the patched EDID.
void DeviceControllerInputResolution::SetOperCmd(TampInfo *token, const InputPropertyData &input)
{
    const EDIDData edid = input.getEDIDData();
    qDebug() << "DeviceControllerInputResolution resolution= " << edid.getActiveSize();
    qDebug() << "DeviceControllerInputResolution hzvalue= " << edid.getframerateCount();
    QByteArray payload(2, '\0');
    payload[0] = char(sourceCodeOf(input.getInputInfo()));
    payload[1] = char(input.getInputInfo().getGroupNo());
    const DeviceBaseInfo &d = token->m_devInfo;
    sendWriteRequest(HXProtocolParser::SetSender_InputEDIDCmdInfo(d.getCommPortName(), dest(d), ShortTimeout,
                                                                  m_SetEdidCmdInfo, payload),
                     token, &DeviceControllerInputResolution::slot_CompletedWriteEDIDDataForHW, {DataType, Write});
}

// The request itself names no input, so SetOperCmd must have been answered first. It is registered
// as part of the write, although it reads, and its answer goes to the write slot.
void DeviceControllerInputResolution::ReadEDIDValue(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    sendReadRequest(HXProtocolParser::ReadSender_InputEDIDInfo(d.getCommPortName(), dest(d), ShortTimeout,
                                                               m_ReadEdidInfo),
                    token, &DeviceControllerInputResolution::slot_CompletedWriteEDIDDataForHW, {DataType, Write});
}

// Last step of the write: sends back the whole EDID as patched by ReplaceNewValue, again without
// naming the input.
void DeviceControllerInputResolution::SetEDIDValue(const QByteArray &edid, TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    sendWriteRequest(HXProtocolParser::SetSender_InputEDIDInfo(d.getCommPortName(), dest(d), ShortTimeout,
                                                               m_SetEdidInfo, edid),
                     token, &DeviceControllerInputResolution::slot_CompletedWriteEDIDDataForHW, {DataType, Write});
}

bool DeviceControllerInputResolution::ReplaceNewValue(const InputPropertyData &input, QByteArray &edid)
{
    // Two EDIDs meet here: own is the one stored with the input and supplies the wanted size and
    // rate, while edid is the one just read from the device and is changed in place.
    const EDIDData own = input.getEDIDData();
    if (input.oper() == 0)
        qDebug() << "New版的数据获取的是：" << edid.size() << own.getActiveWidth() << own.getActiveHeight()
                 << own.getframerateCount();
    return InputEdidFiles::patchForResolution(input.oper(), own.getActiveWidth(), own.getActiveHeight(),
                                              own.getframerateCount(), own.getEDIDData(), edid);
}

// Drives the write chain: command accepted, EDID read, patched EDID written. A failure at any of
// these steps reports one failed write and stops, so a later step never runs on a missing answer.
void DeviceControllerInputResolution::slot_CompletedWriteEDIDDataForHW(void *, PackageBase *package)
{
    TampInfo *token = tokenOf(package);
    if (dropIfStale(token, package))
        return;
    const QString tag = package->getTag();
    auto fail = [&](PackageBase *withPackage) {
        m_isSuccess = false;
        on_appendResult(DataType, false, Write, &token->m_devInfo, withPackage, NotifyNone);
        releaseRequest(token, package);
    };
    if (tag == m_SetEdidCmdInfo) {
        if (!package->isPackageSuccess())
            return fail(nullptr);
        HXProtocolParser::DeletcPackage(package);
        ReadEDIDValue(token);
    } else if (tag == m_ReadEdidInfo) {
        if (!package->isPackageSuccess())
            return fail(package);
        QByteArray edid;
        int length = 0;
        DeviceControlData *control = controlOf(token->m_devInfo);
        if (!HXProtocolParser::ParseSender_InputEDIDInfo(static_cast<PackageRequestReadData *>(package), &edid,
                                                         &length)
            || !control)
            return fail(nullptr);
        // A refused patch ends the chain before SetEDIDValue, so nothing is written and the device
        // keeps the EDID it has.
        if (!ReplaceNewValue(control->getCurrenSourcePropety(), edid)) {
            qDebug() << "DeviceControllerInputResolution: EDID patch refused";
            return fail(nullptr);
        }
        HXProtocolParser::DeletcPackage(package);
        SetEDIDValue(edid, token);
    } else if (tag == m_SetEdidInfo) {
        if (!package->isPackageSuccess())
            return fail(nullptr);
        // Success is reported once the device has accepted the patched EDID; the two earlier
        // answers just move the chain on.
        on_appendResult(DataType, true, Write, &token->m_devInfo, nullptr, NotifyNone);
        releaseRequest(token, package);
    } else {
        releaseRequest(token, package);
    }
}
