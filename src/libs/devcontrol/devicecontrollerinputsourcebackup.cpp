/*
 * Reads and writes the input backup table of the devices in devDataList(), turning it into
 * InputSourceBackupInfo and back. Each device gets its own TampInfo token, which travels with the
 * request and comes back in slot_CompletedOperDataForHW, where the package tag tells a read reply
 * from a write reply. A read decodes the table into the device's DeviceControlData; a write
 * encodes what is held there, so that data must be in place before writeDeviceInfo runs. encode
 * and decode share a 16-byte head and 4-byte entries, and both need the same answer from
 * usesSourceCodes for a given device.
 */
#include "devicecontrollerinputsourcebackup.h"

#include "internal/inputsourcecodes.h"

#include <devicebookmodel.h>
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
// As a byte this is 0xFF, the mark for "no backup" in an entry. getSourveType returns it too, so a
// backup number that matches no group is written with that mark as its type.
constexpr int NoBackupType = 255;
constexpr int MaxMainNumber = 26;

// These models write t * 16 + c, with only type 16 coded apart.
int backupCode(int type, int number)
{
    // Type 2 with number 3 gives 2 * 16 + 3 = 0x23. Type 16 needs its own base because 16 * 16 is
    // 256 and the mask would cut it to 0, making 16/1 the same byte as type 0 with number 1; from
    // 0x68 it becomes 0x69.
    return type == INPUT_DVI_HDMI14 ? 0x68 + number : (type * 16 + number) & 0xFF;
}
} // namespace

DeviceControllerInputsourcebackup::DeviceControllerInputsourcebackup(IZelServerBaseProxy *proxy,
                                                                     double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
    , m_readTag(QStringLiteral("Read_VideoControlCommunicationData"))
    , m_writeTag(QStringLiteral("Set_VideoControlCommunicationData"))
{
}

// Selects the entry layout per device. The write path and the reply slot both ask here, so a
// change to the list of models moves both directions together.
bool DeviceControllerInputsourcebackup::usesSourceCodes(const DeviceBaseInfo &d)
{
    auto *b = DeviceBookModel::getInstance();
    return b->isDeviceWF900(d) || b->isDeviceWF500(d) || b->isDeviceWF300(d) || b->isDeviceBQF500(d)
           || b->isDeviceBQF300(d);
}

int DeviceControllerInputsourcebackup::getSourveType(InputSourceBackupInfo settings, int number)
{
    for (const SignalSourceBackupInfo &group : settings.getBackupList()) {
        if (group.getChannelNo() == number)
            return group.getSourceType();
    }
    return NoBackupType;
}

QByteArray DeviceControllerInputsourcebackup::encode(const InputSourceBackupInfo &settings, bool sourceCodes)
{
    const QList<SignalSourceBackupInfo> groups = settings.getBackupList();
    // Zero filling matters: bytes 2 to 15 of the head are not set below and go out as 0. Three
    // groups give 16 + 4 * 3 = 28 bytes.
    QByteArray payload(HeadSize + EntrySize * groups.size(), '\0');
    payload[0] = char(settings.getIsOpenBackup() ? BackupOn : 0x00);
    payload[1] = char(groups.size());
    for (int j = 0; j < groups.size(); ++j) {
        const SignalSourceBackupInfo &g = groups.at(j);
        const int at = HeadSize + EntrySize * j;
        const int b = g.getBackupChannelNo();
        if (sourceCodes) {
            // In this layout the main number is sent twice, once inside the code and once in its
            // own byte, and the backup number goes out as stored, without the shift by one used in
            // the other branch.
            payload[at] = char(backupCode(g.getSourceType(), g.getChannelNo()));
            payload[at + 1] = char(g.getChannelNo());
            payload[at + 2] =
                char(g.getBackupType() == NoBackupType ? NoBackupType : backupCode(g.getBackupType(), b));
            payload[at + 3] = char(b);
        } else {
            payload[at] = char(g.getSourceType());
            payload[at + 1] = char(g.getChannelNo());
            // A backup input is the main input of group b - 1; its type goes with it.
            payload[at + 2] = char(b != 0 ? getSourveType(settings, b - 1) : 0xFF);
            // Backup numbers are held from 1, with 0 for none, but sent from 0. A stored 3 is sent
            // as 2 with the type of the group whose main number is 2; a stored 0 sends 0xFF for
            // both type and number.
            payload[at + 3] = char(b != 0 ? b - 1 : 0xFF);
        }
    }
    return payload;
}

InputSourceBackupInfo DeviceControllerInputsourcebackup::decode(const QByteArray &table, bool sourceCodes)
{
    // Bytes past the end of a short table read as 0 instead of running off the array, so an empty
    // table decodes to backup off with no groups.
    auto at = [&](int i) { return i < table.size() ? int(quint8(table.at(i))) : 0; };
    InputSourceBackupInfo settings;
    settings.setIsOpenBackup(!table.isEmpty() && at(0) == BackupOn);
    // The count is a single byte, so the loop ends at 255 groups at the latest; the last entry
    // then ends at byte 16 + 4 * 255 = 1036, well inside TableSize.
    const int count = at(1);
    settings.setBackupGroupCount(count);
    QList<SignalSourceBackupInfo> groups;
    for (int j = 0; j < count; ++j) {
        const int e = HeadSize + EntrySize * j;
        SignalSourceBackupInfo g;
        int unused = 0;
        if (sourceCodes) {
            // The number taken out of the code is dropped, since the entry carries the number in a
            // byte of its own.
            g.setSourceType(DevControlInternal::splitSourceCode(at(e), &unused));
            g.setChannelNo(at(e + 1));
            // The 0xFF mark has to be tested before splitting, or it would be taken apart as if it
            // were a real source code.
            g.setBackupType(at(e + 2) == NoBackupType ? NoBackupType
                                                      : int(DevControlInternal::splitSourceCode(at(e + 2), &unused)));
            g.setBackupChannelNo(at(e + 3));
        } else {
            g.setSourceType(at(e));
            // Main numbers 0 to 26 are kept; a larger byte becomes -1, which matches no backup
            // lookup in getSourveType, as those ask for b - 1 with b not 0.
            g.setChannelNo(at(e + 1) <= MaxMainNumber ? at(e + 1) : -1);
            g.setBackupType(at(e + 2));
            // A backup names one of the groups; a byte past them names none.
            g.setBackupChannelNo(at(e + 3) < count ? at(e + 3) + 1 : 0);
        }
        groups.append(g);
    }
    settings.setBackupList(groups);
    return settings;
}

void DeviceControllerInputsourcebackup::readDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        // The token goes along with the request and is given up in the slot, so it must not be
        // deleted here.
        sendReadRequest(HXProtocolParser::ReadSender_InputBackupInfo(device.getCommPortName(),
                                                                     quint8(device.getConnectID()), Timeout, m_readTag),
                        token, &DeviceControllerInputsourcebackup::slot_CompletedOperDataForHW, {DataType, Read});
    }
}

void DeviceControllerInputsourcebackup::writeDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        const bool sourceCodes = usesSourceCodes(device);
        DeviceControlData *control = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!control) {
            // Nothing was sent: the device has not taken the setting.
            m_isSuccess = false;
            // The result points into the token, so it has to be reported before the token is
            // deleted. No request took the token over, which leaves the deletion to this loop.
            on_appendResult(DataType, false, Write, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        const InputSourceBackupInfo settings = control->getInputSourceBackupInfo();
        // encode takes its count from the list, so a differing stored count means the settings are
        // not consistent; the device is reported as failed and the loop goes on with the next one.
        if (settings.getBackupGroupCount() != settings.getBackupList().size()) {
            qDebug() << "DeviceControllerInputsourcebackup: group count" << settings.getBackupGroupCount()
                     << "differs from the list" << settings.getBackupList().size();
            m_isSuccess = false;
            on_appendResult(DataType, false, Write, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        sendWriteRequest(HXProtocolParser::SetSender_InputBackupInfo(device.getCommPortName(),
                                                                     quint8(device.getConnectID()), Timeout,
                                                                     m_writeTag, encode(settings, sourceCodes)),
                         token, &DeviceControllerInputsourcebackup::slot_CompletedOperDataForHW, {DataType, Write});
    }
}

void DeviceControllerInputsourcebackup::slot_CompletedOperDataForHW(void *, PackageBase *package)
{
    TampInfo *token = tokenOf(package);
    // After a true return neither token nor package may be touched here, not even to release them.
    if (dropIfStale(token, package))
        return;
    const QString tag = package->getTag();
    const bool ok = package->isPackageSuccess();
    if (tag == m_writeTag) {
        if (!ok)
            m_isSuccess = false;
        // The package is passed on only for a failed request, so the result can draw on it.
        on_appendResult(DataType, ok, Write, &token->m_devInfo, ok ? nullptr : package, NotifyNone);
    } else if (tag == m_readTag) {
        QByteArray table;
        int length = 0;
        if (!ok) {
            m_isSuccess = false;
            // A failed request hands over its package, while a reply that arrived but could not be
            // parsed is reported below without one.
            on_appendResult(DataType, false, Read, &token->m_devInfo, package, NotifyNone);
        } else if (!HXProtocolParser::ParseSender_InputBackupInfo(static_cast<PackageRequestReadData *>(package),
                                                                  &table, &length)) {
            m_isSuccess = false;
            on_appendResult(DataType, false, Read, &token->m_devInfo, nullptr, NotifyNone);
        } else {
            // The layout is chosen from the device in the token, because one controller may serve
            // devices of both kinds.
            const InputSourceBackupInfo settings = decode(table, usesSourceCodes(token->m_devInfo));
            // The device may have no control data by the time the reply arrives; the settings are
            // then not stored, and the read still counts as done.
            if (DeviceControlData *control =
                    DeviceControlDataModel::getInstance()->findDeviceControlData(token->m_devInfo))
                control->setInputSourceBackupInfo(settings);
            on_appendResult(DataType, true, Read, &token->m_devInfo, nullptr, NotifyNone);
        }
    }
    // Reached for every reply that is not stale, so the token and package are given up after
    // success and failure alike; the token must not be used after this.
    releaseRequest(token, package);
}
