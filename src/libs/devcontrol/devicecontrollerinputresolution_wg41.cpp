/*
 * Reads input resolutions and source names from each device, and writes the current source's
 * resolution settings into a device's EDID. Both directions run as chains of asynchronous
 * requests, one chain and one token per device, with the reply's tag selecting the next step. A
 * read stores the resolution list in the control model first and then merges the names into it. A
 * write selects the input, reads the EDID back, patches it and sends it again, so these steps must
 * stay in this order. A failed step reports a failure, clears m_isSuccess and ends that device's
 * chain.
 */
#include "devicecontrollerinputresolution_wg41.h"

#include "inputrefreshrateadjust.h"
#include "internal/inputedidfiles.h"
#include "internal/inputnamecodec.h"
#include "internal/inputsourcecodes.h"
#include "orincommontransform.h"

#include <devicecontroldatamodel.h>
#include <hxprotocolparser.h>
#include <hxprotocolparserwg41.h>

#include <QDebug>

using DevControlInternal::InputEdidFiles;
using DevControlInternal::InputNameCodec;
using namespace StateModel;
using DevControlInternal::controlOf;
using DevControlInternal::dest;

namespace {
constexpr auto DataType = CommonType::SYSMDL_DATA_INPUT_RESOLUTION;
constexpr auto Read = CommonType::SYSMDL_OPERATE_READ;
constexpr auto Write = CommonType::SYSMDL_OPERATE_WRITE;
// Used for the source name read; the other requests here take ShortTimeout.
constexpr int LongTimeout = 40000;
constexpr int ShortTimeout = 10000;
// Stride of the resolution records: record i starts at byte i * 32, so the record at index 3
// covers bytes 96 to 127. Name records have their own size in InputNameCodec.
constexpr int RecordSize = 32;

} // namespace

// Both constructors must set the tags. Left empty they would all be equal, and the slots could not
// tell one reply from another.
DeviceControllerInputResolutionWG41::DeviceControllerInputResolutionWG41()
{
    initTags();
}

DeviceControllerInputResolutionWG41::DeviceControllerInputResolutionWG41(IZelServerBaseProxy *proxy,
                                                                         double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
{
    initTags();
}

// Each tag identifies one step, so the values have to differ from each other. The same members are
// used when sending a request and when recognising its reply.
void DeviceControllerInputResolutionWG41::initTags()
{
    m_SetEdidCmdInfo = QStringLiteral("SetSender_InputEDIDCmdInfo");
    m_ReadEdidInfo = QStringLiteral("ReadSender_InputEDIDInfo");
    m_SetEdidInfo = QStringLiteral("SetSender_InputEDIDInfo");
    m_ReadResolutionInfo = QStringLiteral("ReadVideoControlInputResolutiones");
    m_ReadSourceName = QStringLiteral("Read_VideoCtrlInputSourceName");
}

// The return value is always true and carries no information about the record; empty slots are
// filtered out by the caller before this is called.
bool DeviceControllerInputResolutionWG41::analyseInputSourceName(InputSourceNameData *out, const QByteArray &record)
{
    InputNameCodec::decodeWG41(out, record);
    return true;
}

// Starts one chain per device with a request for all InputCount records at once. The int argument
// is not used. The names are not requested here but after the resolution reply has been stored.
void DeviceControllerInputResolutionWG41::readDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        sendReadRequest(HXProtocolParserWG41::Read_VideoControlInputResolutionData(
                            device.getCommPortName(), dest(device), 0, 0, ShortTimeout, m_ReadResolutionInfo, InputCount),
                        token, &DeviceControllerInputResolutionWG41::slot_CompletedOperDataForHW, {DataType, Read});
    }
}

// Second read step, continuing with the token of the first. It relies on the resolution list being
// in the control model, because the names are merged into that list.
void DeviceControllerInputResolutionWG41::readInputSourceName(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    sendReadRequest(HXProtocolParser::Read_VideoControlReNameInputSourceData(d.getCommPortName(), dest(d), 0, 0,
                                                                             LongTimeout, m_ReadSourceName, 0,
                                                                             InputCount),
                    token, &DeviceControllerInputResolutionWG41::slot_CompletedOperDataForHW, {DataType, Read});
}

// Handles both replies of the read chain. Success is reported only after the name reply, so a
// failure there marks the whole read as failed although the resolutions are already stored.
void DeviceControllerInputResolutionWG41::slot_CompletedOperDataForHW(void *, PackageBase *package)
{
    TampInfo *token = tokenOf(package);
    if (dropIfStale(token, package))
        return;
    const QString tag = package->getTag();
    auto *read = static_cast<PackageRequestReadData *>(package);
    // The first argument decides only whether the result carries the package; the reply itself is
    // released in either case. Token and package must not be used after this call, hence the
    // immediate return at each use.
    auto fail = [&](PackageBase *withPackage, const char *line) {
        if (line)
            qDebug() << line;
        m_isSuccess = false;
        on_appendResult(DataType, false, Read, &token->m_devInfo, withPackage, NotifyNone);
        releaseRequest(token, package);
    };
    if (tag == m_ReadResolutionInfo) {
        QByteArray bytes;
        if (!package->isPackageSuccess())
            return fail(package, nullptr);
        if (!HXProtocolParserWG41::Parse_VideoControlInputResolutionData(read, InputCount, &bytes))
            return fail(package, "HXProtocolParserWG41::Parse_VideoControlInputResolutionData Parse data is fail");
        DeviceControlData *control = controlOf(token->m_devInfo);
        if (!control)
            return fail(package, "HXProtocolParserWG41::Parse_VideoControlInputResolutionData  data is null fail");
        QList<InputPropertyData> inputs;
        QList<int> groups;
        // Records are appended in device order, so the same position in inputs and groups refers
        // to the same input.
        for (int i = 0; i < InputCount; ++i) {
            InputPropertyData entry;
            OrinCommonTransform::BytesToInputResolutionWG41(&entry, bytes.mid(i * RecordSize, RecordSize));
            inputs.append(entry);
            groups.append(entry.getInputInfo().getGroupNo());
        }
        control->setSourceGroupNoList(groups);
        // The group list holds the numbers as decoded, while the resolution list is stored after
        // the frame count adjustment. It must be stored before the names are requested, since the
        // next step reads it back.
        control->setInputResolution(InputRefreshRateAdjust().frameCountAdjust(inputs, token->m_devInfo));
        token->count = InputCount;
        HXProtocolParser::DeletcPackage(package);
        readInputSourceName(token);
    } else if (tag == m_ReadSourceName) {
        QByteArray bytes;
        int length = 0;
        if (!package->isPackageSuccess())
            return fail(package, nullptr);
        if (!HXProtocolParser::Parse_VideoControlReNameInputSourceData(read, &bytes, &length, InputCount))
            return fail(nullptr, "HXProtocolParser::Parse_VideoControlReNameInputSourceData Parse data is fail");
        QList<InputSourceNameData> names;
        for (int i = 0; i < InputCount; ++i) {
            const QByteArray record = bytes.mid(i * InputNameCodec::RecordSize, InputNameCodec::RecordSize);
            // The cast matters for markers above 127: where char is signed, a byte of 0xFF would
            // otherwise compare as -1 and not as 255. Skipped slots add no name, so positions in
            // names do not correspond to input positions.
            if (quint8(record.at(0)) == InputNameCodec::EmptySlot)
                continue;
            InputSourceNameData name;
            analyseInputSourceName(&name, record);
            names.append(name);
        }
        if (DeviceControlData *control = controlOf(token->m_devInfo)) {
            QList<InputPropertyData> inputs;
            control->getInputResolution(inputs);
            // Matched by type and number alone: this layout carries no group.
            InputNameCodec::applyNames(inputs, names, false);
            control->setInputResolution(inputs);
        }
        on_appendResult(DataType, true, Read, &token->m_devInfo, nullptr, NotifyNone);
        releaseRequest(token, package);
    } else {
        releaseRequest(token, package);
    }
}

// Starts one write chain per device from that device's current source record. A device without a
// control model is reported as failed and the loop goes on with the next one. The token is created
// before that check because the result needs its device info, and it is deleted directly since no
// request has taken it over.
void DeviceControllerInputResolutionWG41::writeDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceControlData *control = controlOf(device);
        if (!control) {
            // Nothing was sent: the device has not taken the setting.
            m_isSuccess = false;
            on_appendResult(DataType, false, Write, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        SetOperCmd(token, control->getCurrenSourcePropety());
    }
}

// First write step: sends the source code and the group number as two bytes. The EDID read and
// write that follow take no input argument, so this command has to succeed before they are sent.
void DeviceControllerInputResolutionWG41::SetOperCmd(TampInfo *token, const InputPropertyData &input)
{
    const EDIDData edid = input.getEDIDData();
    qDebug() << "DeviceControllerInputResolutionWG41 resolution= " << edid.getActiveSize();
    qDebug() << "DeviceControllerInputResolutionWG41 hzvalue= " << edid.getframerateCount();
    const InputInfo info = input.getInputInfo();
    QByteArray payload(2, '\0');
    payload[0] = char(DevControlInternal::sourceCode(info.getInputSourceType(), info.getInputSourceNo()));
    payload[1] = char(info.getGroupNo());
    const DeviceBaseInfo &d = token->m_devInfo;
    sendWriteRequest(HXProtocolParserWG41::SetSender_InputEDIDCmdInfo(d.getCommPortName(), dest(d), ShortTimeout,
                                                                      m_SetEdidCmdInfo, payload),
                     token, &DeviceControllerInputResolutionWG41::slot_CompletedWriteEDIDDataForHW, {DataType, Write});
}

// Although this is a read, it is registered as Write, like the other steps of the chain, whose
// results are reported under that operation.
void DeviceControllerInputResolutionWG41::ReadEDIDValue(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    sendReadRequest(HXProtocolParserWG41::ReadSender_InputEDIDInfo(d.getCommPortName(), dest(d), ShortTimeout,
                                                                   m_ReadEdidInfo),
                    token, &DeviceControllerInputResolutionWG41::slot_CompletedWriteEDIDDataForHW, {DataType, Write});
}

// Last write step: sends the EDID as patched by ReplaceNewValue. Its reply decides the result for
// the device.
void DeviceControllerInputResolutionWG41::SetEDIDValue(const QByteArray &edid, TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    sendWriteRequest(HXProtocolParserWG41::SetSender_InputEDIDInfo(d.getCommPortName(), dest(d), ShortTimeout,
                                                                   m_SetEdidInfo, edid),
                     token, &DeviceControllerInputResolutionWG41::slot_CompletedWriteEDIDDataForHW, {DataType, Write});
}

// Patches the EDID read from the device in place: edid is both input and output. The active size,
// the frame rate and the record's own EDID bytes come from the current source. A false return
// stops the chain before anything is written back.
bool DeviceControllerInputResolutionWG41::ReplaceNewValue(const InputPropertyData &input, QByteArray &edid)
{
    const EDIDData own = input.getEDIDData();
    if (input.oper() == 0)
        qDebug() << "New--SDDDDDDLLLL:" << edid.size() << own.getActiveWidth() << own.getActiveHeight()
                 << own.getframerateCount();
    return InputEdidFiles::patchForResolution(input.oper(), own.getActiveWidth(), own.getActiveHeight(),
                                              own.getframerateCount(), own.getEDIDData(), edid);
}

void DeviceControllerInputResolutionWG41::slot_CompletedWriteEDIDDataForHW(void *, PackageBase *package)
{
    TampInfo *token = tokenOf(package);
    if (dropIfStale(token, package))
        return;
    const QString tag = package->getTag();
    // In contrast to the read slot, a failure here is reported without the package.
    auto fail = [&]() {
        m_isSuccess = false;
        on_appendResult(DataType, false, Write, &token->m_devInfo, nullptr, NotifyNone);
        releaseRequest(token, package);
    };
    if (tag == m_SetEdidCmdInfo) {
        if (!package->isPackageSuccess())
            return fail();
        HXProtocolParser::DeletcPackage(package);
        ReadEDIDValue(token);
    } else if (tag == m_ReadEdidInfo) {
        QByteArray edid;
        int length = 0;
        DeviceControlData *control = controlOf(token->m_devInfo);
        // The conditions depend on their order: the reply must have succeeded before it is parsed,
        // and the control model must exist before its current source is used. ReplaceNewValue
        // comes last because it needs the parsed bytes. If any of them fails, no EDID is sent to
        // the device.
        if (!package->isPackageSuccess()
            || !HXProtocolParserWG41::ParseSender_InputEDIDInfo(static_cast<PackageRequestReadData *>(package), &edid,
                                                                &length)
            || !control || !ReplaceNewValue(control->getCurrenSourcePropety(), edid))
            return fail();
        HXProtocolParser::DeletcPackage(package);
        SetEDIDValue(edid, token);
    } else if (tag == m_SetEdidInfo) {
        if (!package->isPackageSuccess())
            return fail();
        on_appendResult(DataType, true, Write, &token->m_devInfo, nullptr, NotifyNone);
        releaseRequest(token, package);
    } else {
        releaseRequest(token, package);
    }
}
