/*
 * Keeps a device's output timing list in the cache and sends parts of it back. A read fetches one
 * block, which is unpacked into a list of entries and stored whole. A write sends one of two
 * excerpts, chosen by the sub-command: the timing values of the first entry, or the port and
 * polarity bytes of the selected output's entry. Replies to reads and to both kinds of write
 * finish in the same slot, which goes by tag, records the result and frees the package.
 */
#include "devicecontrolleroutputtimingdata.h"

#include "commandkeys.h"

#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"
#include "hxprotocolparser.h"
#include "mvrdatainfo.h"

using StateModel::DeviceControlData;
using StateModel::DeviceControlDataModel;
using StateModel::EveryTimingData;
using StateModel::OutputTimingData;

namespace {

namespace Sub = CommandKeys::OutputTiming;
constexpr int Timeout = 40000;

// Little-endian read of n bytes; positions past the end add nothing, so an empty entry gives 0 for
// each field. Without the quint8 cast a byte of 98 hex could turn negative and spoil the high
// bits: 98 08 must give 2200.
int leValue(const QByteArray &bytes, int pos, int n)
{
    int value = 0;
    for (int b = 0; b < n && pos + b < bytes.size(); ++b)
        value |= int(quint8(bytes.at(pos + b))) << (8 * b);
    return value;
}
} // namespace

DeviceControllerOutputTimingData::DeviceControllerOutputTimingData() : DeviceControllerOutputTimingData(nullptr, 0.0)
{
}

DeviceControllerOutputTimingData::DeviceControllerOutputTimingData(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true),
      m_readTag("read_OutputTimingData"),
      m_writeTag("write_VideoControlSetTimingData")
{
}

// Deletes the token, so this must be the caller's last use of it. The package is passed on only
// for failures and stays the caller's to free.
void DeviceControllerOutputTimingData::record(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op,
                                              PackageBase *e)
{
    if (!ok)
        m_isSuccess = false;
    on_appendResult(CommonType::SYSMDL_DATA_OUTPUT_TIMING, ok, op, &token->m_devInfo, ok ? nullptr : e, NotifyNone);
    delete token;
}

// The block starts with a count byte, followed by entries of EntrySize bytes each, so entry i
// begins at 1 + EntrySize * i. Within an entry, bytes 0 to 4 describe the port and eight 16-bit
// values fill bytes 32 to 47; bytes 5 to 31 are not read.
void DeviceControllerOutputTimingData::getOutPutTimingDataInfo(QByteArray const &block, OutputTimingData &timing)
{
    // Entries beyond the end of the block read as zero.
    const int count = block.isEmpty() ? 0 : quint8(block.at(0));
    QList<EveryTimingData> list;
    for (int i = 0; i < count; ++i) {
        const QByteArray entry = block.mid(1 + EntrySize * i, EntrySize);
        EveryTimingData t;
        t.setIOutputNo(leValue(entry, 0, 1));
        t.setIPortType(leValue(entry, 1, 1));
        t.setIColorSample(leValue(entry, 2, 1));
        t.setIBitDepth(leValue(entry, 3, 1));
        t.setIPolarity(leValue(entry, 4, 1));
        t.setITimingHtotal(leValue(entry, 32, 2));
        t.setITimingHActive(leValue(entry, 34, 2));
        t.setIHFrontPorch(leValue(entry, 36, 2));
        t.setIHSync(leValue(entry, 38, 2));
        t.setIVTotal(leValue(entry, 40, 2));
        t.setIVActive(leValue(entry, 42, 2));
        t.setIVFrontPorch(leValue(entry, 44, 2));
        t.setIVSync(leValue(entry, 46, 2));
        list.append(t);
    }
    timing.setOutputTotalNumber(count);
    timing.setTiningDataList(list);
}

void DeviceControllerOutputTimingData::readDeviceInfo(int)
{
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        sendReadRequest(HXProtocolParser::Read_VideoControlOutputTimingData(device.getCommPortName(),
                                                                            device.getConnectID(), 0, 0, Timeout,
                                                                            m_readTag),
                        token, &DeviceControllerOutputTimingData::slot_CompletedOperWindowEexpandInfo,
                        {CommonType::SYSMDL_DATA_OUTPUT_TIMING, CommonType::SYSMDL_OPERATE_READ});
    }
}

void DeviceControllerOutputTimingData::writeDeviceInfo(int subCmd)
{
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!data) {
            record(token, true, CommonType::SYSMDL_OPERATE_WRITE);
            continue;
        }
        const OutputTimingData timing = data->getOutputTimingData();
        if (subCmd == Sub::Timing)
            setCmdToTimingSeting(token, timing);
        else if (subCmd == Sub::Polarity)
            setCmdToPolaritySet(token, timing);
        else
            record(token, true, CommonType::SYSMDL_OPERATE_WRITE); // nothing to send
    }
}

// Sends only the first entry, whatever output is selected. The payload repeats the order of entry
// bytes 32 to 47, low byte first: a horizontal total of 2200 (0898 hex) goes out as 98 08. Bits
// above the lower 16 are dropped.
void DeviceControllerOutputTimingData::setCmdToTimingSeting(TampInfo *token, OutputTimingData const &timing)
{
    const QList<EveryTimingData> list = timing.getTiningDataList();
    if (list.isEmpty()) {
        record(token, true, CommonType::SYSMDL_OPERATE_WRITE); // nothing to send
        return;
    }
    const EveryTimingData &t = list.first();
    const int values[8] = {t.getITimingHtotal(), t.getITimingHActive(), t.getIHFrontPorch(), t.getIHSync(),
                           t.getIVTotal(),       t.getIVActive(),       t.getIVFrontPorch(), t.getIVSync()};
    QByteArray payload(16, '\0');
    for (int i = 0; i < 8; ++i) {
        payload[2 * i] = char(values[i] & 0xFF);
        payload[2 * i + 1] = char((values[i] >> 8) & 0xFF);
    }
    const StateModel::DeviceBaseInfo &device = token->m_devInfo;
    sendWriteRequest(HXProtocolParser::Set_VideoControlOutputTimingData(device.getCommPortName(),
                                                                        device.getConnectID(), 0, 0, Timeout,
                                                                        m_writeTag, false, payload),
                     token, &DeviceControllerOutputTimingData::slot_CompletedOperWindowEexpandInfo,
                     {CommonType::SYSMDL_DATA_OUTPUT_TIMING, CommonType::SYSMDL_OPERATE_WRITE});
}

// The selected output number comes from the shared model, not from the device, so the same index
// is applied to each device's own list.
void DeviceControllerOutputTimingData::setCmdToPolaritySet(TampInfo *token, OutputTimingData const &timing)
{
    const QList<EveryTimingData> list = timing.getTiningDataList();
    const int n = DeviceControlDataModel::getInstance()->getOutputInterfaceSelectNo();
    if (n < 0) {
        record(token, true, CommonType::SYSMDL_OPERATE_WRITE); // no output selected: nothing to send
        return;
    }
    // Must come before list.at, which requires a valid index. An empty list fails here even for
    // output 0, since 0 >= 0.
    if (n >= list.size()) {
        record(token, false, CommonType::SYSMDL_OPERATE_WRITE); // an output the timing list does not hold
        return;
    }
    const EveryTimingData &t = list.at(n);
    // The same five bytes, in the same order, as the start of an entry in the read block. The
    // request reuses the write tag of the timing command, so the slot handles both kinds of write
    // alike.
    QByteArray payload(5, '\0');
    payload[0] = char(t.getiOutputNo() & 0xFF);
    payload[1] = char(t.getIPortType() & 0xFF);
    payload[2] = char(t.getIColorSample() & 0xFF);
    payload[3] = char(t.getIBitDepth() & 0xFF);
    payload[4] = char(t.getIPolarity() & 0xFF);
    const StateModel::DeviceBaseInfo &device = token->m_devInfo;
    sendWriteRequest(HXProtocolParser::Set_VideoControlOutputPolarityData(device.getCommPortName(),
                                                                          device.getConnectID(), 0, 0, Timeout,
                                                                          m_writeTag, false, payload, n),
                     token, &DeviceControllerOutputTimingData::slot_CompletedOperWindowEexpandInfo,
                     {CommonType::SYSMDL_DATA_OUTPUT_TIMING, CommonType::SYSMDL_OPERATE_WRITE});
}

void DeviceControllerOutputTimingData::slot_CompletedOperWindowEexpandInfo(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    const bool ok = e->isPackageSuccess();
    if (e->getTag() == m_writeTag) {
        record(token, ok, CommonType::SYSMDL_OPERATE_WRITE, e);
    } else if (e->getTag() == m_readTag) {
        QByteArray block;
        int length = 0;
        OutputTimingData timing;
        // A failed package is not parsed, as the test stops at !ok. The cast relies on the read
        // tag, which in this class only the request from readDeviceInfo carries.
        if (!ok
            || !HXProtocolParser::Parse_VideoControlOutputTimingData(static_cast<PackageRequestReadData *>(e), &block,
                                                                      &length)) {
            record(token, false, CommonType::SYSMDL_OPERATE_READ, e);
        } else {
            if (DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(token->m_devInfo)) {
                getOutPutTimingDataInfo(block, timing);
                // Replaces the whole cached list, so entries from an earlier read do not linger.
                data->setOutputTimingData(timing);
            }
            record(token, true, CommonType::SYSMDL_OPERATE_READ);
        }
    } else {
        delete token;
    }
    // Freed last, because record and the parser above still use the package.
    HXProtocolParser::DeletcPackage(e);
}
