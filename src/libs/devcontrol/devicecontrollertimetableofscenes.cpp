/*
 * Exchanges a device's scene timetable and clock as one 160-byte block and converts between it and
 * TimeTableOfScenes. Bytes 0 to 9 hold the enable mark, entry count, clock and set-time flag; hour
 * and minute pairs start at 32, scene numbers at 96 and seconds at 128. A write encodes the table
 * stored for the device, and a successful read replaces that table. Both kinds of answer arrive in
 * one slot, which tells them apart by tag, records the result and then releases token and package.
 */
#include "devicecontrollertimetableofscenes.h"

#include "globalscenehelpers.h"

#include <QDateTime>

using namespace GlobalScene;
using StateModel::DeviceBaseInfo;

namespace {

const DeviceControllerBase::ResultKind kRead{CommonType::SYSMDL_DATA_PRESET_TIME_TABLE,
                                             CommonType::SYSMDL_OPERATE_READ, NotifyNone};
const DeviceControllerBase::ResultKind kWrite{CommonType::SYSMDL_DATA_PRESET_TIME_TABLE,
                                              CommonType::SYSMDL_OPERATE_WRITE, NotifyNone};

// Two decimal digits in one byte: 45 gives 0x45. Values outside 0 to 99, such as the -1 an invalid
// QTime returns for its hour, become 0xFF.
char toBcd(int v)
{
    if (v < 0 || v >= 100)
        return char(0xFF);
    return char(((v / 10) << 4) | (v % 10));
}

// Taken as it comes: a clock never set (0xFF bytes) gives a date or time that is not
// valid, and the table is still the device's.
int fromBcd(quint32 b)
{
    // 0x45 gives 45, and 0xFF gives 15 * 10 + 15 = 165, beyond the range of month, day, hour and
    // minute.
    return int((b >> 4) * 10 + (b & 0x0F));
}

} // namespace

DeviceControllerTimeTableOfScenes::DeviceControllerTimeTableOfScenes(IZelServerBaseProxy *proxy,
                                                                     double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
{
}

bool DeviceControllerTimeTableOfScenes::videoControlTimeTableOfScenesToBytes(QList<StateModel::PlayTimeOfScenes> entries,
                                                                             QByteArray *out)
{
    *out = QByteArray(160, char(0xFF));
    // Entries beyond MaxEntries are dropped, and unused slots keep the 0xFF fill. The layout has
    // room for 32 entries: a 33rd would put its hour at 32 + 64 = 96, on the first scene number.
    const int n = qMin(entries.size(), MaxEntries);
    for (int k = 0; k < n; ++k) {
        // Entry 2 at 14:05:30 with scene 7 sets byte 36 to 0x14, 37 to 0x05, 98 to 7 and 130 to
        // 0x30.
        const QTime t = entries.at(k).playTime().time();
        (*out)[32 + 2 * k] = toBcd(t.hour());
        (*out)[33 + 2 * k] = toBcd(t.minute());
        (*out)[96 + k] = char(entries.at(k).getSceneNo() & 0xFF);
        (*out)[128 + k] = toBcd(t.second());
    }
    return true;
}

bool DeviceControllerTimeTableOfScenes::bytesToVideoControlTimeTableOfScenes(QList<StateModel::PlayTimeOfScenes> &entries,
                                                                             QByteArray data)
{
    // The device's count is capped, so a stray 0xFF reads no further than the last slot. Entries
    // are appended, so the caller has to pass an empty list to get the device's alone.
    const int count = qMin(int(u8(data, 1)), MaxEntries);
    for (int i = 0; i < count; ++i) {
        const int h = fromBcd(u8(data, 32 + 2 * i));
        const int m = fromBcd(u8(data, 33 + 2 * i));
        int s = fromBcd(u8(data, 128 + i));
        if (s > 60)
            s = 0;
        // The block carries no date per entry: today's date is used, and only the time comes from
        // the device.
        QDateTime when = QDateTime::currentDateTime();
        when.setTime(QTime(h, m, s));
        entries.append(StateModel::PlayTimeOfScenes(int(u8(data, 96 + i)), when));
    }
    return true;
}

QByteArray DeviceControllerTimeTableOfScenes::tableToBytes(const StateModel::TimeTableOfScenes &table)
{
    QList<StateModel::PlayTimeOfScenes> entries;
    table.getListPlayTimeOfScenes(entries);
    QByteArray payload;
    // Must run before the header bytes are set, because it replaces the whole payload.
    videoControlTimeTableOfScenesToBytes(entries, &payload);
    // Bytes 10..31 are reserved: sent as 0.
    for (int i = 0; i < 32; ++i)
        payload[i] = 0;
    payload[0] = char(table.getIsEnableTimeTable() ? 0x5B : 0x00);
    // Same cap as in the encoder, so the count matches the slots that were filled.
    payload[1] = char(qMin(entries.size(), int(MaxEntries)));
    const QDateTime clock = table.currentDate();
    // Only two digits fit: 2031 is sent as 0x31, and bytesToTable adds the 2000 again.
    payload[2] = toBcd(clock.date().year() % 100);
    payload[3] = toBcd(clock.date().month());
    payload[4] = toBcd(clock.date().day());
    // Qt counts from Monday as 1 to Sunday as 7. bytesToTable does not read this byte back.
    payload[5] = char(clock.date().dayOfWeek() & 0xFF);
    payload[6] = toBcd(clock.time().hour());
    payload[7] = toBcd(clock.time().minute());
    payload[8] = toBcd(clock.time().second());
    payload[9] = char(table.getIsSetTime() ? 1 : 0);
    return payload;
}

bool DeviceControllerTimeTableOfScenes::bytesToTable(const QByteArray &data, StateModel::TimeTableOfScenes *table)
{
    QDateTime clock = QDateTime::currentDateTime();
    clock.setDate(QDate(2000 + fromBcd(u8(data, 2)), fromBcd(u8(data, 3)), fromBcd(u8(data, 4))));
    clock.setTime(QTime(fromBcd(u8(data, 6)), fromBcd(u8(data, 7)), fromBcd(u8(data, 8))));
    QList<StateModel::PlayTimeOfScenes> entries;
    bytesToVideoControlTimeTableOfScenes(entries, data);
    table->setIsEnableTimeTable(u8(data, 0) == 0x5B);
    table->setCurrentDate(clock);
    table->setListPlayTimeOfScenes(entries);
    // Byte 9 is not decoded; a table just read starts with its set-time flag off.
    table->setIsSetTime(false);
    return true;
}

void DeviceControllerTimeTableOfScenes::readDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        PackageRequestReadData *p = HXProtocolParser::Read_VideoControlTimeTableOfScenesData(
            device.getCommPortName(), static_cast<unsigned char>(device.getConnectID()), 0, 0, 40000, m_readTag);
        if (!p)
            m_isSuccess = false;
        sendReadRequest(p, createToken(device), &DeviceControllerTimeTableOfScenes::slot_CompletedOperDataForHW,
                        kRead);
    }
}

void DeviceControllerTimeTableOfScenes::writeDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        StateModel::DeviceControlData *control =
            StateModel::DeviceControlDataModel::getInstance()->getItemDevBaseAndControlData(device);
        if (!control) {
            // Nothing to write is no success.
            m_isSuccess = false;
            postFailure(device, kWrite);
            continue;
        }
        StateModel::TimeTableOfScenes table;
        control->getTimeTableOfScenes(table);
        PackageRequestWriteData *p = HXProtocolParser::Set_VideoControlTimeTableOfScenesData(
            device.getCommPortName(), static_cast<unsigned char>(device.getConnectID()), 0, 0, 40000, m_writeTag,
            false, tableToBytes(table));
        if (!p)
            m_isSuccess = false;
        sendWriteRequest(p, createToken(device), &DeviceControllerTimeTableOfScenes::slot_CompletedOperDataForHW,
                         kWrite);
    }
}

void DeviceControllerTimeTableOfScenes::slot_CompletedOperDataForHW(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    const QString tag = e->getTag();
    if (!token || (tag != m_readTag && tag != m_writeTag)) {
        releaseRequest(token, e);
        return;
    }
    const auto type = CommonType::SYSMDL_DATA_PRESET_TIME_TABLE;
    if (tag == m_writeTag) {
        if (!e->isPackageSuccess())
            m_isSuccess = false;
        on_appendResult(type, e->isPackageSuccess(), CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo,
                        e->isPackageSuccess() ? nullptr : e, NotifyNone);
        releaseRequest(token, e);
        return;
    }
    QByteArray data;
    auto *read = dynamic_cast<PackageRequestReadData *>(e);
    // The order matters: the parser runs only on a successful package of the read type.
    if (!e->isPackageSuccess() || !read || !HXProtocolParser::Parse_VideoControlTimeTableOfScenesData(read, &data, nullptr)) {
        m_isSuccess = false;
        on_appendResult(type, false, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo, e, NotifyNone);
        releaseRequest(token, e);
        return;
    }
    // Decoding into a fresh table after the checks leaves the stored one untouched by a failed
    // read.
    StateModel::TimeTableOfScenes table;
    bytesToTable(data, &table);
    if (auto *control = StateModel::DeviceControlDataModel::getInstance()->getItemDevBaseAndControlData(token->m_devInfo))
        control->setTimeTableOfScenes(table);
    on_appendResult(type, true, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo, nullptr, NotifyNone);
    releaseRequest(token, e);
}
