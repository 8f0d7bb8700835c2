#include "devicecontrollerrenameinputsource_wg41.h"

#include "inputrefreshrateadjust.h"
#include "internal/inputnamecodec.h"
#include "tampinfo.h"

#include <devicecontroldatamodel.h>
#include <hxprotocolparser.h>

using DevControlInternal::InputNameCodec;
using namespace StateModel;

namespace {
constexpr int Timeout = 40000;
constexpr auto DataType = CommonType::SYSMDL_DATA_INPUT_NAME;
} // namespace

DeviceControllerRenameinputsourceWG41::DeviceControllerRenameinputsourceWG41(IZelServerBaseProxy *proxy,
                                                                             double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
    , m_readTag(QStringLiteral("Read_VideoControlrenameinputsource"))
    , m_writeTag(QStringLiteral("Set_VideoControlrenameinputsource"))
{
}

void DeviceControllerRenameinputsourceWG41::readDeviceInfo(int)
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
        sendReadRequest(package, token, &DeviceControllerRenameinputsourceWG41::slot_CompletedOperDataForHW, {DataType, CommonType::SYSMDL_OPERATE_READ});
    }
}

void DeviceControllerRenameinputsourceWG41::writeDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceControlData *control = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!control) {
            on_appendResult(DataType, true, CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        const InputInfo current = control->getCurrenSourcePropety().getInputInfo();
        QList<InputPropertyData> inputs;
        control->getInputResolution(inputs);
        if (inputs.isEmpty()) {
            on_appendResult(DataType, true, CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        QByteArray payload(inputs.size() * InputNameCodec::RecordSize, '\0');
        for (int k = 0; k < inputs.size(); ++k) {
            const InputInfo own = inputs.at(k).getInputInfo();
            const bool isCurrent = own.getInputSourceType() == current.getInputSourceType()
                                   && own.getInputSourceNo() == current.getInputSourceNo()
                                   && own.getGroupNo() == current.getGroupNo();
            QByteArray record;
            CommunicationToBytes(isCurrent ? current : own, &record);
            payload.replace(k * InputNameCodec::RecordSize, InputNameCodec::RecordSize,
                            record.left(InputNameCodec::RecordSize));
        }
        PackageRequestWriteData *package = HXProtocolParser::Set_VideoControlReNameInputSourceData(
            device.getCommPortName(), quint8(device.getConnectID()), 0, 0, Timeout, m_writeTag, false, payload);
        sendWriteRequest(package, token, &DeviceControllerRenameinputsourceWG41::slot_CompletedOperDataForHW, {DataType, CommonType::SYSMDL_OPERATE_WRITE});
    }
}

bool DeviceControllerRenameinputsourceWG41::CommunicationToBytes(const InputInfo &input, QByteArray *out)
{
    *out = InputNameCodec::encodeWG41(input);
    return true;
}

bool DeviceControllerRenameinputsourceWG41::BytesToCommunication(InputSourceNameData *out, DeviceBaseInfo &,
                                                                 const QByteArray &record)
{
    InputNameCodec::decodeWG41(out, record);
    return true;
}

void DeviceControllerRenameinputsourceWG41::slot_CompletedOperDataForHW(void *, PackageBase *package)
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
            QList<InputSourceNameData> names;
            for (int i = 0; i < token->count; ++i) {
                const QByteArray record = bytes.mid(i * InputNameCodec::RecordSize, InputNameCodec::RecordSize);
                if (quint8(record.at(0)) == InputNameCodec::EmptySlot)
                    continue;
                InputSourceNameData name;
                BytesToCommunication(&name, device, record);
                names.append(name);
            }
            if (DeviceControlData *control = DeviceControlDataModel::getInstance()->findDeviceControlData(device)) {
                QList<InputPropertyData> inputs;
                control->getInputResolution(inputs);
                for (const InputSourceNameData &name : names) {
                    for (InputPropertyData &entry : inputs) {
                        InputInfo info = entry.getInputInfo();
                        if (info.getInputSourceType() != name.getSourceType()
                            || info.getInputSourceNo() != name.getSourceNo())
                            continue;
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
