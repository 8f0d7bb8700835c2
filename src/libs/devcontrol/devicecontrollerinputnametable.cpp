/*
 * Reads the names stored for a device's inputs and merges them into the input list of its control
 * data. The number of records requested follows from that list, so the inputs have to be known
 * before their names can be read. The completion slot decodes the used records, applies them to
 * the list as it stands when the reply arrives, and stores the adjusted list back. The slot also
 * reports completed writes, told apart from reads by tag.
 */
#include "devicecontrollerinputnametable.h"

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

DeviceControllerInputNameTable::DeviceControllerInputNameTable(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
    , m_readTag(QStringLiteral("Read_VideoControlrenameinputsource"))
    , m_writeTag(QStringLiteral("Set_VideoControlrenameinputsource"))
{
}

void DeviceControllerInputNameTable::readDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceControlData *control = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!control) {
            // Without control data the number of inputs is unknown, so nothing is sent and the
            // device fails. The token is freed here because no completion will do it.
            m_isSuccess = false;
            on_appendResult(DataType, false, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        QList<InputPropertyData> inputs;
        control->getInputResolution(inputs);
        // Kept in the token because the slot splits the reply by this count, even if the input
        // list has changed by then.
        token->count = inputs.size();
        if (token->count == 0) {
            // No inputs, no names: a read of zero records is not sent.
            on_appendResult(DataType, true, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        PackageRequestReadData *package = HXProtocolParser::Read_VideoControlReNameInputSourceData(
            device.getCommPortName(), quint8(device.getConnectID()), 0, 0, Timeout, m_readTag, 0, token->count);
        sendReadRequest(package, token, &DeviceControllerInputNameTable::slot_CompletedOperDataForHW, {DataType, CommonType::SYSMDL_OPERATE_READ});
    }
}

void DeviceControllerInputNameTable::slot_CompletedOperDataForHW(void *, PackageBase *package)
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
        // The parse is tried only after a successful transfer; either failure leaves the stored
        // names as they were.
        if (!package->isPackageSuccess()
            || !HXProtocolParser::Parse_VideoControlReNameInputSourceData(read, &bytes, &length, token->count)) {
            m_isSuccess = false;
            on_appendResult(DataType, false, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo, package, NotifyNone);
        } else {
            DeviceBaseInfo device = token->m_devInfo;
            QList<InputSourceNameData> names;
            for (int i = 0; i < token->count; ++i) {
                // Takes record i from its fixed position. The next line reads the first byte, so
                // the parsed data must cover every record requested.
                const QByteArray record = bytes.mid(i * InputNameCodec::RecordSize, InputNameCodec::RecordSize);
                // Unused slots add no entry, so names can be shorter than the count and its
                // positions need not equal the record numbers.
                if (quint8(record.at(0)) == InputNameCodec::EmptySlot)
                    continue;
                InputSourceNameData name;
                decodeRecord(&name, device, record);
                names.append(name);
            }
            if (DeviceControlData *control = DeviceControlDataModel::getInstance()->findDeviceControlData(device)) {
                QList<InputPropertyData> inputs;
                // Fetches the current inputs instead of those seen when the request was made, so
                // changes made in between are not overwritten.
                control->getInputResolution(inputs);
                InputNameCodec::applyNames(inputs, names, recordNamesGroup());
                // The frame count adjustment works on the list after the names are applied, and
                // its result is what the model stores.
                control->setInputResolution(InputRefreshRateAdjust().frameCountAdjust(inputs, device));
            }
            on_appendResult(DataType, true, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo, nullptr, NotifyNone);
        }
    }
    // Frees the request for reads and writes alike, once nothing above needs the token or package.
    releaseRequest(token, package);
}
