/*
 * Reads and writes the HDR settings of the controller's devices as fixed byte records. Each device
 * gets a token, the device book picks one of two layouts for it, and the request goes out under a
 * tag that tells direction and layout. The replies to all four tags arrive in
 * slot_CompletedOperDataForHW, which decodes a read into the device's control data, appends the
 * result and releases the request. The byte offsets live in pairs of converters, so a change to a
 * writer needs the same change in its reader.
 */
#include "devicecontrollerhdrset.h"

#include "internal/inputsourcecodes.h"

#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>
#include <hxprotocolparser.h>

using namespace StateModel;
using DevControlInternal::controlOf;

namespace {
constexpr auto DataType = CommonType::SYSMDL_DATA_HDR;
constexpr auto Read = CommonType::SYSMDL_OPERATE_READ;
constexpr auto Write = CommonType::SYSMDL_OPERATE_WRITE;
constexpr int Timeout = 40000;
constexpr int NewReadTimeout = 10000;
constexpr quint8 HdrOn = 0x58;
// Starts of the three parameter sets in the newer layout, in the order automatic, low grey,
// highlight. They lie 32 bytes apart while a set fills 14, so the bytes between them go out as
// zero and the last set ends at byte 93 of the 256.
constexpr int SetOffsets[] = {16, 48, 80};


// Stores the low 16 bits of v with the low byte first: 1000 (0x03E8) becomes E8 03. The caller
// must have sized the array to hold at + 1.
void put16(QByteArray &b, int at, int v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

// Fills bytes at to at + 13 and must mirror readSet offset for offset. The eotf value travels in
// hundredths: 2.2 goes out as 220, bytes DC 00, and readSet divides by 100 again.
void writeSet(QByteArray &b, int at, const hdrAllPara &p)
{
    b[at] = char(DevControlInternal::colorAreaToDevice(p.colorArea));
    put16(b, at + 1, qRound(p.eotfValue * 100)); // rounded, so a stored value survives a round trip
    b[at + 3] = char(p.pqMode);
    put16(b, at + 4, p.screenValue);
    put16(b, at + 6, p.maxCllValue);
    put16(b, at + 8, p.envValue);
    put16(b, at + 10, p.lowGrawValue);
    put16(b, at + 12, p.highLightValue);
}

hdrAllPara readSet(const QByteArray &b, int at)
{
    // A byte past the end reads as 0, so a short reply gives zero fields instead of an access out
    // of range. The cast keeps 0xE8 at 232; taken as a signed char it would be -24 and its sign
    // bits would spoil the 16-bit value built below.
    auto u8 = [&](int i) { return i < b.size() ? int(quint8(b.at(i))) : 0; };
    auto u16 = [&](int i) { return u8(i) | (u8(i + 1) << 8); };
    hdrAllPara p;
    p.colorArea = DevControlInternal::colorAreaFromDevice(u8(at));
    p.eotfValue = float(u16(at + 1)) / 100.0f;
    p.pqMode = u8(at + 3);
    p.screenValue = u16(at + 4);
    p.maxCllValue = u16(at + 6);
    p.envValue = u16(at + 8);
    p.lowGrawValue = u16(at + 10);
    p.highLightValue = u16(at + 12);
    return p;
}
} // namespace

DeviceControllerHDRset::DeviceControllerHDRset(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
    , m_readTag(QStringLiteral("Read_VideoControlCommunicationData"))
    , m_readNewTag(QStringLiteral("Read_HDRVideoControlCommunicationData"))
    , m_writeNewTag(QStringLiteral("Set_HDRVideoControlCommunicationData"))
    , m_writeTag(QStringLiteral("Set_VideoControlCommunicationData"))
{
}

bool DeviceControllerHDRset::CommunicationToBytes(DeviceControlData *control, QByteArray *out)
{
    *out = QByteArray(FirstLayoutSize, '\0');
    (*out)[0] = char(control->getIsHDRswitch() ? HdrOn : 0x00);
    // Peak light takes two bytes, while the other numbers take one each and so come back unchanged
    // only from 0 to 255. Bytes 4 to 22 stay zero.
    put16(*out, 1, control->getScreenPeakLight());
    (*out)[3] = char(control->getAmbientLight());
    (*out)[23] = char(control->getLowgrayAdjustmentValue());
    (*out)[24] = char(control->getHighLightAdjustValue());
    return true;
}

bool DeviceControllerHDRset::BytesToCommunication(QByteArray bytes, bool &on, int &peak, int &ambient, int &lowGrey,
                                                  int &highlight)
{
    auto u8 = [&](int i) { return i < bytes.size() ? int(quint8(bytes.at(i))) : 0; };
    // Only 0x58 means on; another value, or an empty reply, reads as off.
    on = u8(0) == HdrOn;
    peak = u8(1) | (u8(2) << 8);
    ambient = u8(3);
    lowGrey = u8(23);
    highlight = u8(24);
    return true;
}

QByteArray DeviceControllerHDRset::newLayoutToBytes(const hdrInfo &hdr)
{
    QByteArray out(NewLayoutSize, '\0');
    out[0] = char(hdr.getDynamicRange());
    writeSet(out, SetOffsets[0], hdr.getAutoPara());
    writeSet(out, SetOffsets[1], hdr.getLowGrawPara());
    writeSet(out, SetOffsets[2], hdr.getHighLightPara());
    return out;
}

hdrInfo DeviceControllerHDRset::newLayoutFromBytes(const QByteArray &bytes)
{
    hdrInfo hdr;
    hdr.setDynamicRange(INPUT_DYNAMICRANGEFORMAT(bytes.isEmpty() ? 0 : quint8(bytes.at(0))));
    hdr.setAutoPara(readSet(bytes, SetOffsets[0]));
    hdr.setLowGrawPara(readSet(bytes, SetOffsets[1]));
    hdr.setHighLightPara(readSet(bytes, SetOffsets[2]));
    return hdr;
}

void DeviceControllerHDRset::readDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        // The choice is made per device, so one batch can mix both layouts. ReadNewHDRData takes
        // the token over, and its reply comes back to the same slot under the other read tag.
        if (DeviceBookModel::getInstance()->isSupportNewHDRsetting(device)) {
            ReadNewHDRData(token);
            continue;
        }
        sendReadRequest(HXProtocolParser::Read_VideoControlHDRData(device.getCommPortName(),
                                                                   quint8(device.getConnectID()), 0, 0, Timeout,
                                                                   m_readTag),
                        token, &DeviceControllerHDRset::slot_CompletedOperDataForHW, {DataType, Read});
    }
}

void DeviceControllerHDRset::ReadNewHDRData(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    sendReadRequest(HXProtocolParser::Read_VideoControlNewHDRData(d.getCommPortName(), quint8(d.getConnectID()), 0, 0,
                                                                  NewReadTimeout, m_readNewTag),
                    token, &DeviceControllerHDRset::slot_CompletedOperDataForHW, {DataType, Read});
}

void DeviceControllerHDRset::writeDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceControlData *control = controlOf(device);
        // This check comes before the choice of layout because writeNewHDRData uses the control
        // data without a check of its own. The token is deleted here since no request goes out
        // whose reply would release it.
        if (!control) {
            // Nothing was sent: the device has not taken the setting.
            m_isSuccess = false;
            on_appendResult(DataType, false, Write, &token->m_devInfo, nullptr, NotifyNone);
            delete token;
            continue;
        }
        if (DeviceBookModel::getInstance()->isSupportNewHDRsetting(device)) {
            writeNewHDRData(token);
            continue;
        }
        QByteArray record;
        CommunicationToBytes(control, &record);
        sendWriteRequest(HXProtocolParser::Set_VideoControlHDRData(device.getCommPortName(),
                                                                   quint8(device.getConnectID()), 0, 0, Timeout,
                                                                   m_writeTag, false, record),
                         token, &DeviceControllerHDRset::slot_CompletedOperDataForHW, {DataType, Write});
    }
}

void DeviceControllerHDRset::writeNewHDRData(TampInfo *token)
{
    const DeviceBaseInfo &d = token->m_devInfo;
    const hdrInfo hdr = controlOf(d)->getHdrInfo();
    sendWriteRequest(HXProtocolParser::Set_VideoControlNewHDRData(d.getCommPortName(), quint8(d.getConnectID()), 0, 0,
                                                                  Timeout, m_writeNewTag, false,
                                                                  newLayoutToBytes(hdr)),
                     token, &DeviceControllerHDRset::slot_CompletedOperDataForHW, {DataType, Write});
}

void DeviceControllerHDRset::slot_CompletedOperDataForHW(void *, PackageBase *package)
{
    TampInfo *token = tokenOf(package);
    if (dropIfStale(token, package))
        return;
    // The tag is the only thing that tells the four kinds of reply apart, so a new request type
    // needs a tag and a branch of its own. A tag that matches none of them adds no result.
    const QString tag = package->getTag();
    const bool ok = package->isPackageSuccess();
    if (tag == m_writeTag || tag == m_writeNewTag) {
        if (!ok)
            m_isSuccess = false;
        on_appendResult(DataType, ok, Write, &token->m_devInfo, ok ? nullptr : package, NotifyNone);
    } else if (tag == m_readTag || tag == m_readNewTag) {
        QByteArray bytes;
        int length = 0;
        const bool newLayout = tag == m_readNewTag;
        auto *read = static_cast<PackageRequestReadData *>(package);
        if (!ok) {
            m_isSuccess = false;
            on_appendResult(DataType, false, Read, &token->m_devInfo, package, NotifyNone);
        } else if (!(newLayout ? HXProtocolParser::Parse_VideoControlNewHDRData(read, &bytes, &length)
                               : HXProtocolParser::Parse_VideoControlHDRData(read, &bytes, &length))) {
            // The transfer itself worked and only the content did not parse, so the result is a
            // failure that carries no package.
            m_isSuccess = false;
            on_appendResult(DataType, false, Read, &token->m_devInfo, nullptr, NotifyNone);
        } else {
            // Without control data the decoded bytes are dropped, and the read is still reported
            // as done below.
            if (DeviceControlData *control = controlOf(token->m_devInfo)) {
                if (newLayout) {
                    control->setHdrInfo(newLayoutFromBytes(bytes));
                } else {
                    bool on = false;
                    int peak = 0, ambient = 0, lowGrey = 0, highlight = 0;
                    BytesToCommunication(bytes, on, peak, ambient, lowGrey, highlight);
                    control->setIsHDRswitch(on);
                    control->setScreenPeakLight(peak);
                    control->setAmbientLight(ambient);
                    control->setLowgrayAdjustmentValue(lowGrey);
                    control->setHighLightAdjustValue(highlight);
                }
            }
            on_appendResult(DataType, true, Read, &token->m_devInfo, nullptr, NotifyNone);
        }
    }
    // Comes last because the results above point into the token and may use the package.
    releaseRequest(token, package);
}
