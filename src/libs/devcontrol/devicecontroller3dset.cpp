/*
 * Reads and writes six 3D registers of each listed device, with one step number, 0 to 5, indexing
 * parallel tables of lengths, offsets, builders, parsers and tags. A read is a chain: the
 * completion slot appends each reply to the token's osdData and sends the next step with the same
 * token, and the device's record is stored once at the end. A write is one request per device,
 * carrying a single register encoded from that device's record. The reply's tag tells the shared
 * slot which step and which direction it belongs to.
 */
#include "devicecontroller3dset.h"
#include "internal/inputsourcecodes.h"

#include <devicecontroldatamodel.h>
#include <orincommontransform.h>
#include <hxprotocolparser.h>

using namespace StateModel;
using DevControlInternal::controlOf;

namespace {
constexpr auto DataType = CommonType::SYSMDL_DATA_THREE_D;
constexpr auto Read = CommonType::SYSMDL_OPERATE_READ;
constexpr auto Write = CommonType::SYSMDL_OPERATE_WRITE;
constexpr int Timeout = 40000;
constexpr int Steps = 6;
// Bytes per register; StepOffset is their running sum and must change with them: 1 + 1 + 1 puts
// step 3 at 3, its 4 bytes put step 4 at 7, and step 5 covers bytes 8 to 10, so a full chain is 11
// bytes.
constexpr int StepLength[Steps] = {1, 1, 1, 4, 1, 3};
constexpr int StepOffset[Steps] = {0, 1, 2, 3, 7, 8};
constexpr int FirstSubCmd = 13;
// Steps past the position registers live on device type 4, which not every device
// has: their failure leaves the read as good as the earlier steps made it.
constexpr int FirstOptionalStep = 4;


using ReadBuilder = PackageRequestReadData *(*)(QString, unsigned char, unsigned char, unsigned short, int, QString);
using WriteBuilder = PackageRequestWriteData *(*)(QString, unsigned char, unsigned char, unsigned short, int, QString,
                                                   bool, QByteArray);
using Parser = bool (*)(PackageRequestReadData *, QByteArray *, int *);

// The entries of this and the following tables stand in step order. The same index is used in all
// of them and in StepLength, so a register is added or moved in every table at once.
const ReadBuilder Reads[Steps] = {HXProtocolParser::Read_VideoContro3DEnableData, HXProtocolParser::Read_VideoContro3DModelData,
                                  HXProtocolParser::Read_VideoContro3DEyeFirstData,
                                  HXProtocolParser::Read_VideoContro3DEyePositionData,
                                  HXProtocolParser::Read_VideoContro3DThridEmitterData,
                                  HXProtocolParser::Read_VideoContro3DSignalTimeData};
const WriteBuilder Writes[Steps] = {HXProtocolParser::Set_VideoControl3DEnableData, HXProtocolParser::Set_VideoControl3DModelData,
                                    HXProtocolParser::Set_VideoControl3DEyeFirstData,
                                    HXProtocolParser::Set_VideoControl3DEyePositionData,
                                    HXProtocolParser::Set_VideoControl3DThridEmitterData,
                                    HXProtocolParser::Set_VideoControl3DSignalTimeData};
const Parser Parsers[Steps] = {HXProtocolParser::Parse_VideoControl3DEnableData, HXProtocolParser::Parse_VideoControl3DModelData,
                               HXProtocolParser::Parse_VideoControl3DEyeFirstData,
                               HXProtocolParser::Parse_VideoControl3DEyePositionData,
                               HXProtocolParser::Parse_VideoControl3DThridEmitterData,
                               HXProtocolParser::Parse_VideoControl3DSignalTimeData};
// These names go into the request tags and have to differ from one another, because the slot finds
// the step by comparing whole tags.
const char *const Names[Steps] = {"Enable", "Model", "EyeFirst", "EyePosition", "ThridEmitter", "SignalTime"};
} // namespace

DeviceController3Dset::DeviceController3Dset(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
{
    // The header sizes both tag arrays at 6, so Steps cannot grow without them.
    for (int i = 0; i < Steps; ++i) {
        m_readTags[i] = QStringLiteral("Read_VideoControl3D%1CommunicationData").arg(QLatin1String(Names[i]));
        m_writeTags[i] = QStringLiteral("Set_VideoControl3D%1CommunicationData").arg(QLatin1String(Names[i]));
    }
}

// Encodes one register of the record to exactly its length. The step must be 0 to 5, since
// StepLength is indexed whatever the switch does.
QByteArray DeviceController3Dset::settingBytes(const t3DInfo &info, int step)
{
    QByteArray b;
    switch (step) {
    case 0: OrinCommonTransform::t3DEnableToBytes(info, &b); break;
    case 1: OrinCommonTransform::t3DModelToBytes(info, &b); break;
    case 2: OrinCommonTransform::t3DEyeFirstToBytes(info, &b); break;
    case 3: OrinCommonTransform::t3DEyePositionToBytes(info, &b); break;
    case 4: OrinCommonTransform::t3DThirdEnitterToBytes(info, &b); break;
    case 5: OrinCommonTransform::t3DSignalTimeToBytes(info, &b); break;
    default: break;
    }
    // Exactly the register's bytes: the first of the codec's output.
    b = b.left(StepLength[step]);
    // A short codec output is filled up with zeros so that later registers keep their offsets: 2
    // bytes for step 3 become 4, and step 4 still begins at byte 7.
    if (b.size() < StepLength[step])
        b.append(QByteArray(StepLength[step] - b.size(), '\0'));
    return b;
}

void DeviceController3Dset::decodeStep(t3DInfo *info, int step, const QByteArray &bytes)
{
    switch (step) {
    case 0: OrinCommonTransform::bytesTot3DEnable(info, bytes); break;
    case 1: OrinCommonTransform::bytesTot3DModel(info, bytes); break;
    case 2: OrinCommonTransform::bytesTot3DEyeFirst(info, bytes); break;
    case 3: OrinCommonTransform::bytesTot3DEyePosition(info, bytes); break;
    case 4: OrinCommonTransform::bytesTot3DThirdEmitter(info, bytes); break;
    case 5: OrinCommonTransform::bytesTot3DSignalTime(info, bytes); break;
    default: break;
    }
}

// Decodes the leading steps, at most `steps` of them, and stops at the first incomplete one, as
// those after it lie further back still. With 7 bytes and steps = 6, steps 0 to 3 are decoded (3 +
// 4 = 7) and step 4, which needs 8, ends the loop.
t3DInfo DeviceController3Dset::fromReplies(const QByteArray &replies, int steps)
{
    t3DInfo info;
    for (int step = 0; step < Steps && step < steps; ++step) {
        // A step counts only when its reply bytes are all there.
        if (replies.size() < StepOffset[step] + StepLength[step])
            break;
        decodeStep(&info, step, replies.mid(StepOffset[step], StepLength[step]));
    }
    return info;
}

// Starts a separate chain for each device, with its own token, so a chain that breaks on one
// device does not stop the others.
void DeviceController3Dset::readDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList())
        readStep(createToken(device), 0);
}

void DeviceController3Dset::readStep(TampInfo *token, int step)
{
    token->auxValue = step;
    const DeviceBaseInfo &d = token->m_devInfo;
    sendReadRequest(Reads[step](d.getCommPortName(), quint8(d.getConnectID()), 0, 0, Timeout, m_readTags[step]), token,
                    &DeviceController3Dset::slot_CompletedOperDataForHW, {DataType, Read});
}

void DeviceController3Dset::readFrom(const DeviceBaseInfo &device, int step)
{
    // The settings before `step` are taken as the device's record holds them, so that
    // the record stored at the chain's end keeps them.
    TampInfo *token = createToken(device);
    // The held settings are encoded in front of the replies to come, which puts each reply at its
    // own offset: a read from step 3 starts with 3 bytes and its first reply fills bytes 3 to 6.
    if (DeviceControlData *control = controlOf(device)) {
        const t3DInfo held = control->get3DInfo();
        for (int earlier = 0; earlier < step; ++earlier)
            token->osdData.append(settingBytes(held, earlier));
    } else {
        // With no record to copy from, zeros only hold the place of the earlier registers.
        token->osdData = QByteArray(StepOffset[step], '\0');
    }
    readStep(token, step);
}

void DeviceController3Dset::read3DModelInfo(DeviceBaseInfo device) { readFrom(device, 1); }
void DeviceController3Dset::read3DEyeFirst(DeviceBaseInfo device) { readFrom(device, 2); }
void DeviceController3Dset::read3DEyePosition(DeviceBaseInfo device) { readFrom(device, 3); }
void DeviceController3Dset::read3DThridEmiter(DeviceBaseInfo device) { readFrom(device, 4); }
void DeviceController3Dset::read3DSignalTime(DeviceBaseInfo device) { readFrom(device, 5); }

void DeviceController3Dset::write3DModelInfo() { writeStep(1); }
void DeviceController3Dset::write3DEyeFirst() { writeStep(2); }
void DeviceController3Dset::write3DEyePosition() { writeStep(3); }
void DeviceController3Dset::write3DThirdEnitter() { writeStep(4); }
void DeviceController3Dset::write3DSignalTime() { writeStep(5); }

// Sub-commands 13 to 18 become steps 0 to 5. Any other number, including one below 13 that turns
// negative, reaches the default.
void DeviceController3Dset::writeDeviceInfo(int subCmd)
{
    switch (subCmd - FirstSubCmd) {
    case 0: writeStep(0); return;
    case 1: write3DModelInfo(); return;
    case 2: write3DEyeFirst(); return;
    case 3: write3DEyePosition(); return;
    case 4: write3DThirdEnitter(); return;
    case 5: write3DSignalTime(); return;
    default: break;
    }
    // Nothing to send for an unknown setting: each device still answers.
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        // The result is recorded before the token is deleted, because on_appendResult reads the
        // device and the generation from it.
        on_appendResult(DataType, true, Write, &token->m_devInfo, nullptr, NotifyNone);
        delete token;
    }
}

// Sends one register to each device, taken from that device's own record, so the new value has to
// be in the record before this is called.
void DeviceController3Dset::writeStep(int step)
{
    // The device-type-4 registers take their writes on every port and card.
    const bool allPorts = step >= FirstOptionalStep;
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceControlData *control = controlOf(device);
        if (!control) {
            // Nothing was sent: the device has not taken the setting.
            m_isSuccess = false;
            // m_isSuccess is cleared before this call, since the call may complete the batch and
            // report the flag at once.
            on_appendResult(DataType, false, Write, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        // The token travels with the request from here on and is freed when the request ends, so
        // the loop must not touch it again.
        sendWriteRequest(Writes[step](device.getCommPortName(), quint8(device.getConnectID()), allPorts ? 0xFF : 0,
                                      allPorts ? 0xFFFF : 0, Timeout, m_writeTags[step], false,
                                      settingBytes(control->get3DInfo(), step)),
                         token, &DeviceController3Dset::slot_CompletedOperDataForHW, {DataType, Write});
    }
}

// Replaces the whole 3D record with one built from the first `steps` registers collected in the
// token. A device that has no record is passed over.
void DeviceController3Dset::storeChain(TampInfo *token, int steps)
{
    if (DeviceControlData *control = controlOf(token->m_devInfo))
        control->set3DInfo(fromReplies(token->osdData, steps));
}

// Completes both reads and writes. The package is freed once on each path; the token is freed too,
// unless the chain goes on and hands it to the next request.
void DeviceController3Dset::slot_CompletedOperDataForHW(void *, PackageBase *package)
{
    TampInfo *token = tokenOf(package);
    if (dropIfStale(token, package))
        return;
    const QString tag = package->getTag();
    const bool ok = package->isPackageSuccess();
    for (int step = 0; step < Steps; ++step) {
        if (tag == m_writeTags[step]) {
            if (!ok)
                m_isSuccess = false;
            on_appendResult(DataType, ok, Write, &token->m_devInfo, ok ? nullptr : package, NotifyNone);
            releaseRequest(token, package);
            return;
        }
        if (tag != m_readTags[step])
            continue;
        QByteArray bytes;
        int length = 0;
        // The parser runs only on a successful package, so `parsed` is false both for a failed
        // request and for a reply the parser rejects.
        const bool parsed = ok && Parsers[step](static_cast<PackageRequestReadData *>(package), &bytes, &length);
        if (!parsed) {
            if (step == 0) {
                // A device without 3D answers nothing useful here: its record stays.
                on_appendResult(DataType, true, Read, &token->m_devInfo, ok ? nullptr : package, NotifyNone);
            } else if (step >= FirstOptionalStep && !ok) {
                // Only a failed request gets here; a reply that arrived but did not parse counts
                // as a failure below. If step 4 fails, steps 0 to 3 are stored and the read is
                // still reported as a success. on_appendResult looks into the package only when
                // success is false.
                storeChain(token, step);
                on_appendResult(DataType, true, Read, &token->m_devInfo, package, NotifyNone);
            } else {
                // Nothing is stored on this path, so the device's record stays as it was before
                // the read.
                m_isSuccess = false;
                on_appendResult(DataType, false, Read, &token->m_devInfo, ok ? nullptr : package, NotifyNone);
            }
            releaseRequest(token, package);
            return;
        }
        // Surplus bytes are cut off, because the next reply is appended right behind and has to
        // land on its own offset.
        token->osdData.append(bytes.left(StepLength[step]));
        // Only the package is freed here, not the token: it carries the collected bytes into the
        // next step.
        HXProtocolParser::DeletcPackage(package);
        if (step + 1 < Steps) {
            readStep(token, step + 1);
            return;
        }
        // The record is stored before the result is recorded, so that listeners told of the
        // finished batch find the new settings.
        storeChain(token, Steps);
        on_appendResult(DataType, true, Read, &token->m_devInfo, nullptr, NotifyNone);
        delete token;
        return;
    }
    releaseRequest(token, package);
}
