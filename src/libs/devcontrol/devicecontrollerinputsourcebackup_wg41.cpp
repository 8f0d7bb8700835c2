/*
 * Reads and writes the one-byte-per-group backup table for the devices in devDataList(). A read
 * goes out with a token, comes back in slot_CompletedOperDataForHW and is decoded into the
 * device's DeviceControlData; a write takes the settings from there, encodes them and ends in the
 * same slot under the other tag. The main input is not part of the data: its position in the table
 * stands for it, so the order of the group list carries meaning. Failures clear m_isSuccess and
 * are reported per device, without stopping the rest.
 */
#include "devicecontrollerinputsourcebackup_wg41.h"

#include <devicecontroldatamodel.h>
#include <hxprotocolparser.h>

#include <QDebug>

using namespace StateModel;

namespace {
constexpr auto DataType = CommonType::SYSMDL_DATA_INPUT_BACKUP;
constexpr auto Read = CommonType::SYSMDL_OPERATE_READ;
constexpr auto Write = CommonType::SYSMDL_OPERATE_WRITE;
constexpr int Timeout = 40000;
constexpr quint8 BackupOn = 0x5B;
constexpr int HeadSize = 16;
} // namespace

DeviceControllerInputsourcebackupWG41::DeviceControllerInputsourcebackupWG41(IZelServerBaseProxy *proxy,
                                                                             double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
    , m_readTag(QStringLiteral("Read_VideoControlCommunicationData"))
    , m_writeTag(QStringLiteral("Set_VideoControlCommunicationData"))
{
}

// Only the backup number of each group is sent; source types and the group's own channel number
// are left out. The list must therefore be ordered by main input, as decode builds it.
QByteArray DeviceControllerInputsourcebackupWG41::encode(const InputSourceBackupInfo &settings)
{
    const QList<SignalSourceBackupInfo> groups = settings.getBackupList();
    // Sixteen head bytes plus one per group, so 8 groups give 24 bytes. Head bytes 2 to 15 stay at
    // the fill value 0.
    QByteArray payload(HeadSize + groups.size(), '\0');
    payload[0] = char(settings.getIsOpenBackup() ? BackupOn : 0x00);
    payload[1] = char(groups.size());
    for (int j = 0; j < groups.size(); ++j) {
        const int b = groups.at(j).getBackupChannelNo();
        // Stored numbers count from 1 with 0 for none, sent ones from 0. Groups with backups 2, 0
        // and 1 become the bytes 0x01, 0xFF and 0x00.
        payload[HeadSize + j] = char(b != 0 ? b - 1 : 0xFF);
    }
    return payload;
}

InputSourceBackupInfo DeviceControllerInputsourcebackupWG41::decode(const QByteArray &table)
{
    // An index past the end yields 0, so an empty table gives backup off and a group count of 0.
    auto at = [&](int i) { return i < table.size() ? int(quint8(table.at(i))) : 0; };
    InputSourceBackupInfo settings;
    settings.setIsOpenBackup(!table.isEmpty() && at(0) == BackupOn);
    const int count = at(1);
    settings.setBackupGroupCount(count);
    QList<SignalSourceBackupInfo> groups;
    for (int j = 0; j < count; ++j) {
        SignalSourceBackupInfo g;
        // The position is the main input number, counted from 0, while the backup number below
        // counts from 1. The types are not in the table and keep the values a new
        // SignalSourceBackupInfo has.
        g.setChannelNo(j);
        // With 4 groups a byte of 2 becomes backup 3, and 0xFF becomes 0. The comparison works
        // because the byte is read as 0 to 255, not as a signed char.
        const int e = at(HeadSize + j);
        // 0xFF (none) and any byte past the groups name no backup input.
        g.setBackupChannelNo(e < count ? e + 1 : 0);
        groups.append(g);
    }
    settings.setBackupList(groups);
    return settings;
}

void DeviceControllerInputsourcebackupWG41::readDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        // From here the token belongs to the request; the slot gives it up when the reply comes.
        sendReadRequest(HXProtocolParser::ReadSender_InputBackupInfoWG41(device.getCommPortName(),
                                                                         quint8(device.getConnectID()), Timeout,
                                                                         m_readTag),
                        token, &DeviceControllerInputsourcebackupWG41::slot_CompletedOperDataForHW, {DataType, Read});
    }
}

void DeviceControllerInputsourcebackupWG41::writeDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceControlData *control = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!control) {
            // Nothing was sent: the device has not taken the setting.
            m_isSuccess = false;
            // Report first, then delete: the result is given a pointer to the device info inside
            // the token.
            on_appendResult(DataType, false, Write, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        const InputSourceBackupInfo settings = control->getInputSourceBackupInfo();
        // The sent count comes from the list, so settings whose own count disagrees are refused
        // here rather than sent with one of the two.
        if (settings.getBackupGroupCount() != settings.getBackupList().size()) {
            qDebug() << "DeviceControllerInputsourcebackupWG41: group count differs from the list";
            m_isSuccess = false;
            on_appendResult(DataType, false, Write, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        // The write uses the same sender as DeviceControllerInputsourcebackup; only the payload
        // from encode differs. Reading has a sender and a parser of its own.
        sendWriteRequest(HXProtocolParser::SetSender_InputBackupInfo(device.getCommPortName(),
                                                                     quint8(device.getConnectID()), Timeout,
                                                                     m_writeTag, encode(settings)),
                         token, &DeviceControllerInputsourcebackupWG41::slot_CompletedOperDataForHW,
                         {DataType, Write});
    }
}

void DeviceControllerInputsourcebackupWG41::slot_CompletedOperDataForHW(void *, PackageBase *package)
{
    TampInfo *token = tokenOf(package);
    // A stale reply ends here, and this slot must leave its token and package alone from then on.
    if (dropIfStale(token, package))
        return;
    const QString tag = package->getTag();
    const bool ok = package->isPackageSuccess();
    if (tag == m_writeTag) {
        if (!ok)
            m_isSuccess = false;
        on_appendResult(DataType, ok, Write, &token->m_devInfo, ok ? nullptr : package, NotifyNone);
    } else if (tag == m_readTag) {
        QByteArray table;
        int length = 0;
        // The order of the test matters: the parser runs only on a request that succeeded. The
        // cast relies on the read tag, which this class gives to read requests alone.
        if (!ok
            || !HXProtocolParser::ParseSender_InputBackupInfoWG41(static_cast<PackageRequestReadData *>(package),
                                                                  &table, &length)) {
            m_isSuccess = false;
            on_appendResult(DataType, false, Read, &token->m_devInfo, package, NotifyNone);
        } else {
            // Without control data for the device the table is not decoded at all, and the read is
            // still reported as done.
            if (DeviceControlData *control =
                    DeviceControlDataModel::getInstance()->findDeviceControlData(token->m_devInfo))
                control->setInputSourceBackupInfo(decode(table));
            on_appendResult(DataType, true, Read, &token->m_devInfo, nullptr, NotifyNone);
        }
    }
    // Both tags end here, as does a reply with any other tag, which is released without a result.
    releaseRequest(token, package);
}
