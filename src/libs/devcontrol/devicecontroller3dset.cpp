#include "devicecontroller3dset.h"
#include "internal/inputsourcecodes.h"

#include <devicecontroldatamodel.h>
#include <hxprotocolparser.h>

using namespace StateModel;
using DevControlInternal::controlOf;

namespace {
constexpr auto DataType = CommonType::SYSMDL_DATA_THREE_D;
constexpr auto Read = CommonType::SYSMDL_OPERATE_READ;
constexpr auto Write = CommonType::SYSMDL_OPERATE_WRITE;
constexpr int Timeout = 40000;
constexpr int Steps = 6;
constexpr int StepLength[Steps] = {1, 1, 1, 4, 1, 3};
constexpr int StepOffset[Steps] = {0, 1, 2, 3, 7, 8};
constexpr int FirstSubCmd = 13;
constexpr int DelayFactor = 125;
// Steps past the position registers live on device type 4, which not every device
// has: their failure leaves the read as good as the earlier steps made it.
constexpr int FirstOptionalStep = 4;


using ReadBuilder = PackageRequestReadData *(*)(QString, unsigned char, unsigned char, unsigned short, int, QString);
using WriteBuilder = PackageRequestWriteData *(*)(QString, unsigned char, unsigned char, unsigned short, int, QString,
                                                   bool, QByteArray);
using Parser = bool (*)(PackageRequestReadData *, QByteArray *, int *);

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
const char *const Names[Steps] = {"Enable", "Model", "EyeFirst", "EyePosition", "ThridEmitter", "SignalTime"};
} // namespace

DeviceController3Dset::DeviceController3Dset(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
{
    for (int i = 0; i < Steps; ++i) {
        m_readTags[i] = QStringLiteral("Read_VideoControl3D%1CommunicationData").arg(QLatin1String(Names[i]));
        m_writeTags[i] = QStringLiteral("Set_VideoControl3D%1CommunicationData").arg(QLatin1String(Names[i]));
    }
}

QByteArray DeviceController3Dset::settingBytes(const t3DInfo &info, int step)
{
    QByteArray b(StepLength[step], '\0');
    switch (step) {
    case 0: b[0] = char(info.get3DSwitch() ? 0xA8 : 0x28); break;
    case 1: b[0] = char(info.getSourceType() == 2 ? 0x18 : info.getSourceType() == 1 ? 0x08 : 0x28); break;
    case 2: b[0] = char(info.getEyeFirst() == t3DInfo::EYE_FIRST_DEFAULT ? 0x32 : 0x64); break;
    case 3:
        b[0] = char(info.getRightEyePosition() & 0xFF);
        b[1] = char((info.getRightEyePosition() >> 8) & 0xFF);
        b[2] = char(info.getRightEyePositionBottom() & 0xFF);
        b[3] = char((info.getRightEyePositionBottom() >> 8) & 0xFF);
        break;
    case 4: b[0] = char(info.getThirdEmitter() ? 1 : 0); break;
    case 5: {
        const quint32 delay = quint32(info.getSignalDelayTime()) * DelayFactor;
        for (int i = 0; i < 3; ++i)
            b[i] = char((delay >> (8 * i)) & 0xFF);
        break;
    }
    default: break;
    }
    return b;
}

t3DInfo DeviceController3Dset::fromReplies(const QByteArray &replies, int steps)
{
    auto u8 = [&](int i) { return int(quint8(replies.at(i))); };
    // A step counts only when its reply bytes are all there.
    auto has = [&](int step, int lastByte) { return steps > step && replies.size() > lastByte; };
    t3DInfo info;
    if (has(0, 0))
        info.set3DSwitch(u8(0) != 0x28);
    if (has(1, 1))
        info.setSourceType(u8(1) == 0x18 ? t3DInfo::SOURCE_FRONT_BACK
                                         : u8(1) == 0x08 ? t3DInfo::SOURCE_TOP_BOTTOM : t3DInfo::SOURCE_LEFT_RIGHT);
    if (has(2, 2))
        info.setEyeFirst(u8(2) == 0x32 ? t3DInfo::EYE_FIRST_DEFAULT : t3DInfo::EYE_FIRST_OTHER);
    if (has(3, 6)) {
        info.setRightEyePosition(u8(3) | (u8(4) << 8));
        info.setRightEyePositionBottom(u8(5) | (u8(6) << 8));
    }
    if (has(4, 7))
        info.setThirdEmitter(u8(7) != 0);
    if (has(5, 10))
        info.setSignalDelayTime(int((u8(8) | (u8(9) << 8) | (u8(10) << 16)) / DelayFactor));
    return info;
}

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

void DeviceController3Dset::writeDeviceInfo(int subCmd)
{
    const int step = subCmd - FirstSubCmd;
    if (step >= 0 && step < Steps) {
        writeStep(step);
        return;
    }
    // Nothing to send for an unknown setting: each device still answers.
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        on_appendResult(DataType, true, Write, &token->m_devInfo, nullptr, NotifyNone);
        delete token;
    }
}

void DeviceController3Dset::writeStep(int step)
{
    // The device-type-4 registers take their writes on every port and card.
    const bool allPorts = step >= FirstOptionalStep;
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceControlData *control = controlOf(device);
        if (!control) {
            on_appendResult(DataType, true, Write, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        sendWriteRequest(Writes[step](device.getCommPortName(), quint8(device.getConnectID()), allPorts ? 0xFF : 0,
                                      allPorts ? 0xFFFF : 0, Timeout, m_writeTags[step], false,
                                      settingBytes(control->get3DInfo(), step)),
                         token, &DeviceController3Dset::slot_CompletedOperDataForHW, {DataType, Write});
    }
}

void DeviceController3Dset::storeChain(TampInfo *token, int steps)
{
    if (DeviceControlData *control = controlOf(token->m_devInfo))
        control->set3DInfo(fromReplies(token->osdData, steps));
}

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
        const bool parsed = ok && Parsers[step](static_cast<PackageRequestReadData *>(package), &bytes, &length);
        if (!parsed) {
            if (step == 0) {
                // A device without 3D answers nothing useful here: its record stays.
                on_appendResult(DataType, true, Read, &token->m_devInfo, ok ? nullptr : package, NotifyNone);
            } else if (step >= FirstOptionalStep && !ok) {
                storeChain(token, step);
                on_appendResult(DataType, true, Read, &token->m_devInfo, package, NotifyNone);
            } else {
                m_isSuccess = false;
                on_appendResult(DataType, false, Read, &token->m_devInfo, ok ? nullptr : package, NotifyNone);
            }
            releaseRequest(token, package);
            return;
        }
        token->osdData.append(bytes.left(StepLength[step]));
        HXProtocolParser::DeletcPackage(package);
        if (step + 1 < Steps) {
            readStep(token, step + 1);
            return;
        }
        storeChain(token, Steps);
        on_appendResult(DataType, true, Read, &token->m_devInfo, nullptr, NotifyNone);
        delete token;
        return;
    }
    releaseRequest(token, package);
}
