#include "devicecontrollerrenameinputsource.h"

#include "inputrefreshrateadjust.h"
#include "internal/inputnamecodec.h"
#include "tampinfo.h"

#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>
#include <hxprotocolparser.h>

using DevControlInternal::InputNameCodec;
using namespace StateModel;

namespace {
constexpr int Timeout = 40000;
constexpr auto DataType = CommonType::SYSMDL_DATA_INPUT_NAME;
} // namespace

DeviceControllerRenameinputsource::DeviceControllerRenameinputsource(IZelServerBaseProxy *proxy,
                                                                     double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
    , m_readTag(QStringLiteral("Read_VideoControlrenameinputsource"))
    , m_writeTag(QStringLiteral("Set_VideoControlrenameinputsource"))
{
}

void DeviceControllerRenameinputsource::readDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceControlData *control = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!control) {
            m_isSuccess = false;
            on_appendResult(DataType, false, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        QList<InputPropertyData> inputs;
        control->getInputResolution(inputs);
        token->count = inputs.size();
        if (token->count == 0) {
            // No inputs, no names: a read of zero records is not sent.
            on_appendResult(DataType, true, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        PackageRequestReadData *package = HXProtocolParser::Read_VideoControlReNameInputSourceData(
            device.getCommPortName(), quint8(device.getConnectID()), 0, 0, Timeout, m_readTag, 0, token->count);
        sendReadRequest(package, token, &DeviceControllerRenameinputsource::slot_CompletedOperDataForHW, {DataType, CommonType::SYSMDL_OPERATE_READ});
    }
}

void DeviceControllerRenameinputsource::writeDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceControlData *control = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!control) {
            on_appendResult(DataType, true, CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        const bool gb2312 = DeviceBookModel::getInstance()->isSupportNewCodeRename(device);
        QByteArray record;
        CommunicationToBytes(control->getCurrenSourcePropety().getInputInfo(), &record, gb2312);
        PackageRequestWriteData *package = HXProtocolParser::Set_VideoControlReNameInputSourceData(
            device.getCommPortName(), quint8(device.getConnectID()), 0, 0, Timeout, m_writeTag, false,
            record.left(InputNameCodec::RecordSize));
        sendWriteRequest(package, token, &DeviceControllerRenameinputsource::slot_CompletedOperDataForHW, {DataType, CommonType::SYSMDL_OPERATE_WRITE});
    }
}

bool DeviceControllerRenameinputsource::CommunicationToBytes(const InputInfo &input, QByteArray *out, bool gb2312)
{
    *out = InputNameCodec::encodeFirstFamily(input, gb2312);
    return true;
}

bool DeviceControllerRenameinputsource::BytesToCommunication(InputSourceNameData *out, DeviceBaseInfo &,
                                                             const QByteArray &record, bool gb2312)
{
    InputNameCodec::decodeFirstFamily(out, record, gb2312);
    return true;
}

void DeviceControllerRenameinputsource::slot_CompletedOperDataForHW(void *, PackageBase *package)
{
    TampInfo *token = tokenOf(package);
    if (dropIfStale(token, package))
        return;
    const QString tag = package->getTag();
    if (tag == m_writeTag) {
        const bool ok = package->isPackageSuccess();
        if (!ok)
            m_isSuccess = false;
        on_appendResult(DataType, ok, CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo, ok ? nullptr : package,
                        NotifyNone);
    } else if (tag == m_readTag) {
        auto *read = static_cast<PackageRequestReadData *>(package);
        QByteArray bytes;
        int length = 0;
        if (!package->isPackageSuccess()
            || !HXProtocolParser::Parse_VideoControlReNameInputSourceData(read, &bytes, &length, token->count)) {
            m_isSuccess = false;
            on_appendResult(DataType, false, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo, package, NotifyNone);
        } else {
            DeviceBaseInfo device = token->m_devInfo;
            const bool gb2312 = DeviceBookModel::getInstance()->isSupportNewCodeRename(device);
            QList<InputSourceNameData> names;
            for (int i = 0; i < token->count; ++i) {
                const QByteArray record = bytes.mid(i * InputNameCodec::RecordSize, InputNameCodec::RecordSize);
                if (quint8(record.at(0)) == InputNameCodec::EmptySlot)
                    continue;
                InputSourceNameData name;
                BytesToCommunication(&name, device, record, gb2312);
                names.append(name);
            }
            if (DeviceControlData *control = DeviceControlDataModel::getInstance()->findDeviceControlData(device)) {
                QList<InputPropertyData> inputs;
                control->getInputResolution(inputs);
                // The device's record always wins here, an empty name and the group included.
                for (const InputSourceNameData &name : names) {
                    for (InputPropertyData &entry : inputs) {
                        InputInfo info = entry.getInputInfo();
                        if (info.getInputSourceType() != name.getSourceType()
                            || info.getInputSourceNo() != name.getSourceNo()
                            || info.getGroupNo() != name.getSignaleGroupNo())
                            continue;
                        info.setInputSourceType(name.getSourceType());
                        info.setInputSourceNo(name.getSourceNo());
                        info.setGroupNo(name.getSignaleGroupNo());
                        info.setName(name.getRename());
                        entry.setInputInfo(info);
                    }
                }
                control->setInputResolution(InputRefreshRateAdjust().frameCountAdjust(inputs, device));
            }
            on_appendResult(DataType, true, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo, nullptr, NotifyNone);
        }
    }
    releaseRequest(token, package);
}
