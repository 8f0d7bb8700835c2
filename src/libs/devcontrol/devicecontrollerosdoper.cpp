/*
 * Moves one OSD record and its picture between the scene data and the listed devices, as a stream
 * cut into numbered parts. A token per device carries the stream, its total length in count and
 * the bytes done in sendLength from one request to the next. Parts go one at a time: the
 * completion slot either asks for the next part or ends the transfer through record, which deletes
 * the token. A read first writes an index, then repeats one read request until the stream is
 * whole.
 */
#include "devicecontrollerosdoper.h"

#include "commandkeys.h"

#include "devicebookmodel.h"
#include "devicescenesdata.h"
#include "hxprotocolparser.h"
#include "orincommontransform.h"

using StateModel::OSD;

namespace {

namespace Sub = CommandKeys::Osd;

constexpr int Timeout = 40000;
// Used when the device book gives no positive pixel limit, so that the length check on a read
// still has an upper bound.
constexpr int DefaultImageMaxPixel = 4096 * 2160;

// Reads n bytes (at most 4), lowest byte first. Bytes past the end count as zero, so a short array
// gives a smaller value and no out-of-range access. The hex bytes 10 08 give 0x0810, or 2064. A
// four-byte value with its top bit set comes back negative.
int leValue(const QByteArray &bytes, int pos, int n)
{
    quint32 value = 0;
    for (int b = 0; b < n && pos + b < bytes.size(); ++b)
        value |= quint32(quint8(bytes.at(pos + b))) << (8 * b);
    return int(value);
}

// The part number is split low byte first, the order in which CompletedReadOSDInfoPart takes it
// back: part 300 (0x012C) puts 2C in byte 2 and 01 in byte 3. The other 28 bytes stay zero.
QByteArray partHeader(int first, int osdNo, int part)
{
    QByteArray h(32, '\0');
    h[0] = char(first);
    h[1] = char(osdNo & 0xFF);
    h[2] = char(part & 0xFF);
    h[3] = char((part >> 8) & 0xFF);
    return h;
}

} // namespace

DeviceControllerOSDOPer::DeviceControllerOSDOPer() : DeviceControllerOSDOPer(nullptr, 0.0) {}

// The tags must stay distinct, because the completion slots compare them to choose the next step.
DeviceControllerOSDOPer::DeviceControllerOSDOPer(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, false),
      m_parameterTag("sendOSD_par"),
      m_pictureTag("sendOSD_IamgeData"),
      m_indexTag("sendOSD_IndexData"),
      m_partReadTag("sendOSD_HanderData"),
      m_pictureReadTag("readOSD_IamgeData")
{
}

// Decodes the record by fixed byte offsets; the last field ends at byte 38 of the 48.
bool DeviceControllerOSDOPer::BytesToVideoControlOSD(OSD *osd, QByteArray bytes)
{
    osd->setOSDFileLength(leValue(bytes, 0, 4));
    osd->setLocation(QPoint(leValue(bytes, 4, 4), leValue(bytes, 8, 4)));
    osd->setSize(QSize(leValue(bytes, 12, 4), leValue(bytes, 16, 4)));
    osd->setPriority(float(leValue(bytes, 20, 1)));
    osd->setIsAvailable(leValue(bytes, 21, 1) != 0);
    osd->setCompletionImageWidth(leValue(bytes, 22, 4));
    osd->setState(leValue(bytes, 26, 1));
    osd->setRed(leValue(bytes, 27, 1));
    osd->setGreen(leValue(bytes, 28, 1));
    osd->setBlue(leValue(bytes, 29, 1));
    // One byte carries two independent switches: 0x11 turns on both, 0x10 only the first.
    const int flags = leValue(bytes, 30, 1);
    osd->setIsCanEnableCut((flags & 0x10) != 0);
    osd->setCutImageSize((flags & 0x01) != 0);
    const int x = leValue(bytes, 31, 2);
    const int y = leValue(bytes, 33, 2);
    const int w = leValue(bytes, 35, 2);
    const int h = leValue(bytes, 37, 2);
    // QRect takes its bottom-right corner as inclusive, hence the minus one: x = 10 and w = 100
    // give a right edge of 109 and a width of 100.
    osd->setCutSize(QRect(QPoint(x, y), QPoint(x + w - 1, y + h - 1)));
    return true;
}

// The scene depends on the device's model and its preset edit status, so one device can map to
// different scene data as that status changes. Both callers test the result for null.
StateModel::DeviceScenesData *DeviceControllerOSDOPer::sceneOf(TampInfo *token)
{
    const StateModel::DeviceBaseInfo &device = token->m_devInfo;
    return getPresetDataPtr(CommonType::em_DEVICEMODEL(OrinCommonTransform::getDeviceModel(device)), token->m_devInfo,
                            PresetEditStatusType(OrinCommonTransform::getPresetEditStatus(device)));
}

// Largest stream a device may announce: the 48-byte record plus four bytes per pixel. With the
// default limit that is 48 + 4 * 8847360 = 35389488 bytes, or 17555 parts, which still fits the
// 16-bit part number.
int DeviceControllerOSDOPer::maxStreamLength(const StateModel::DeviceBaseInfo &device) const
{
    const int pixels = StateModel::DeviceBookModel::getInstance()->getOsdImageMaxPixel(device);
    return m_osdHeadLen + 4 * (pixels > 0 ? pixels : DefaultImageMaxPixel);
}

// Ends a device's transfer. The token is deleted here, so callers must not touch it afterwards;
// the package is handed on for failures only, and the caller still has to delete it. m_isSuccess
// is only lowered here, so a later success does not hide an earlier failure.
void DeviceControllerOSDOPer::record(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op, PackageBase *e)
{
    if (!ok)
        m_isSuccess = false;
    on_appendResult(CommonType::SYSMDL_DATA_OSD, ok, op, &token->m_devInfo, ok ? nullptr : e, NotifyNone);
    delete token;
}

void DeviceControllerOSDOPer::writeDeviceInfo(int subCmd)
{
    // A stop requested during an earlier run must not end this one.
    m_isStopRequested = false;
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        token->m_subCmd = subCmd;
        QList<OSD> osds;
        if (StateModel::DeviceScenesData *scene = sceneOf(token))
            scene->getOSDInfoList(osds);
        if (subCmd == Sub::ParametersAndPicture) {
            token->m_index = 0;
            token->sendLength = 0;
            if (!osds.isEmpty()) {
                const OSD &osd = osds.first();
                QByteArray header;
                OrinCommonTransform::osdDataToBytes(osd, &header);
                // Padding with truncation makes the record exactly 48 bytes, the offset at which
                // the reader splits off the picture. A 40000-byte picture gives a stream of 40048
                // bytes: 19 full parts of 2016 and a last one of 1744.
                token->osdData = header.leftJustified(m_osdHeadLen, '\0', true) + osd.getImage();
                token->osdNo = osd.getOSDNo();
            }
            token->count = token->osdData.size();
            writeImageData(token);
        } else if (subCmd == Sub::Parameters && !osds.isEmpty()) {
            QByteArray header;
            OrinCommonTransform::osdDataToBytes(osds.first(), &header);
            // The record alone fits one package of 32 + 48 = 80 bytes, so it goes out as part 0
            // under its own tag, and its reply ends the transfer.
            writeOSDData(token, partHeader(1, osds.first().getOSDNo(), 0) + header.leftJustified(m_osdHeadLen, '\0', true),
                         m_parameterTag);
        } else {
            record(token, true, CommonType::SYSMDL_OPERATE_WRITE); // nothing to send
        }
    }
}

void DeviceControllerOSDOPer::writeOSDData(TampInfo *token, QByteArray data, QString tag)
{
    const StateModel::DeviceBaseInfo &device = token->m_devInfo;
    sendWriteRequest(HXProtocolParser::Set_VideoControlOSDData(device.getCommPortName(), device.getConnectID(), 0, 0,
                                                               Timeout, tag, false, data),
                     token, &DeviceControllerOSDOPer::slot_CompletedOperDataForHW,
                     {CommonType::SYSMDL_DATA_OSD, CommonType::SYSMDL_OPERATE_WRITE});
}

// Advances sendLength and m_index before the device has answered, so the slot compares the bytes
// handed over with count. A stop takes effect here, between two parts, and is recorded as a failed
// write.
void DeviceControllerOSDOPer::writeImageData(TampInfo *token)
{
    if (m_isStopRequested) {
        record(token, false, CommonType::SYSMDL_OPERATE_WRITE);
        return;
    }
    const int placed = qMin(PartStreamLength, token->count - token->sendLength);
    QByteArray part = partHeader(1, token->osdNo, token->m_index) + token->osdData.mid(token->sendLength, placed);
    token->sendLength += placed;
    ++token->m_index;
    writeOSDData(token, part, m_pictureTag);
}

void DeviceControllerOSDOPer::slot_CompletedOperDataForHW(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    // The calls below take the token over and may delete it, so it must not be read after them.
    // The package stays with this slot and is deleted once, at the end.
    const bool ok = e->isPackageSuccess();
    if (e->getTag() == m_parameterTag) {
        record(token, ok, CommonType::SYSMDL_OPERATE_WRITE, e);
    } else if (e->getTag() == m_pictureTag) {
        if (!ok) {
            record(token, false, CommonType::SYSMDL_OPERATE_WRITE, e);
        } else {
            // An empty stream has a count of 0 and is reported as fully done, which also avoids
            // dividing by zero.
            on_notifyProcess(CommonType::em_ProcessType(1),
                             token->count > 0 ? qMin(1.0, double(token->sendLength) / token->count) : 1.0,
                             &token->m_devInfo);
            if (token->sendLength < token->count)
                writeImageData(token);
            else
                record(token, true, CommonType::SYSMDL_OPERATE_WRITE);
        }
    } else {
        // A tag that matches no step frees the token without appending a result.
        delete token;
    }
    HXProtocolParser::DeletcPackage(e);
}

void DeviceControllerOSDOPer::readDeviceInfo(int)
{
    m_isStopRequested = false;
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        // Here m_index is the OSD number placed in the index write, not a part number.
        token->m_index = 0;
        writeOSDIndexData(token);
    }
}

// Sends a bare 32-byte header whose first byte is 0, where record and picture writes use 1. It is
// a write request but is filed as a read operation, because its reply starts the read.
void DeviceControllerOSDOPer::writeOSDIndexData(TampInfo *token)
{
    const StateModel::DeviceBaseInfo &device = token->m_devInfo;
    sendWriteRequest(HXProtocolParser::Set_VideoControlOSDData(device.getCommPortName(), device.getConnectID(), 0, 0,
                                                               Timeout, m_indexTag, false,
                                                               partHeader(0, token->m_index, 0)),
                     token, &DeviceControllerOSDOPer::slot_CompletedReadDataForHW,
                     {CommonType::SYSMDL_DATA_OSD, CommonType::SYSMDL_OPERATE_READ});
}

void DeviceControllerOSDOPer::slot_CompletedReadDataForHW(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    if (!e->isPackageSuccess()) {
        record(token, false, CommonType::SYSMDL_OPERATE_READ, e);
    } else if (e->getTag() == m_indexTag) {
        // A count of zero lets CompletedReadOSDInfoPart accept part 0; a leftover value would make
        // it look like a repeated first part.
        token->count = 0;
        token->m_index = 0;
        token->osdData.clear();
        readOSDHanderData(token);
    } else {
        delete token;
    }
    HXProtocolParser::DeletcPackage(e);
}

// The request names no part: the same one is sent each time, and the header of the reply says
// which part came back. The 2048 bytes are the 32-byte header plus 2016 bytes of stream.
void DeviceControllerOSDOPer::readOSDHanderData(TampInfo *token)
{
    const StateModel::DeviceBaseInfo &device = token->m_devInfo;
    sendReadRequest(HXProtocolParser::Read_VideoControlOSDData(device.getCommPortName(), device.getConnectID(), 0, 0,
                                                               Timeout, m_partReadTag, m_packetLen),
                    token, &DeviceControllerOSDOPer::CompletedReadOSDInfoPart,
                    {CommonType::SYSMDL_DATA_OSD, CommonType::SYSMDL_OPERATE_READ});
}

// The reply goes to CompletedReadOSDInfoPart, which does not look at the tag. From the second part
// on, the requests come from readOSDHanderData and carry its tag.
void DeviceControllerOSDOPer::readOSDImageData(TampInfo *token)
{
    token->count = 0;
    token->m_index = 0;
    token->osdData.clear();
    const StateModel::DeviceBaseInfo &device = token->m_devInfo;
    sendReadRequest(HXProtocolParser::Read_VideoControlOSDData(device.getCommPortName(), device.getConnectID(), 0, 0,
                                                               Timeout, m_pictureReadTag, m_packetLen),
                    token, &DeviceControllerOSDOPer::CompletedReadOSDInfoPart,
                    {CommonType::SYSMDL_DATA_OSD, CommonType::SYSMDL_OPERATE_READ});
}

void DeviceControllerOSDOPer::CompletedReadOSDInfoPart(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    QByteArray part;
    int length = 0;
    // The exact size matters: the fixed offsets used below rely on a full 2048-byte part.
    if (!e->isPackageSuccess()
        || !HXProtocolParser::Parse_VideoControlOSDData(static_cast<PackageRequestReadData *>(e), &part, m_packetLen,
                                                         &length)
        || part.size() != m_packetLen) {
        record(token, false, CommonType::SYSMDL_OPERATE_READ, e);
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    const int osdNo = quint8(part.at(1));
    const int k = leValue(part, 2, 2);
    bool complete = false;
    // token->count: the stream length the first part announced; token->osdData: the
    // stream assembled so far, in this device's own token.
    if (k == 0 && token->count > 0) {
        // The first part once more: not the next part of this picture.
        record(token, false, CommonType::SYSMDL_OPERATE_READ, e);
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    if (k == 0) {
        OSD header;
        BytesToVideoControlOSD(&header, part.mid(m_packetHeadLen, m_osdHeadLen));
        // Going through quint32 keeps a length with its top bit set positive: FF FF FF FF becomes
        // 4294967295 and exceeds the limit.
        const qint64 fileLength = quint32(leValue(part, m_packetHeadLen, 4));
        // An unavailable OSD skips the length check because its announced length is not used; only
        // the 48 bytes of the record are taken.
        if (header.getIsAvailable() && (fileLength < m_osdHeadLen || fileLength > maxStreamLength(token->m_devInfo))) {
            record(token, false, CommonType::SYSMDL_OPERATE_READ, e);
            HXProtocolParser::DeletcPackage(e);
            return;
        }
        token->count = header.getIsAvailable() ? int(fileLength) : m_osdHeadLen;
        // Allocated at full length up front, so the parts overwrite bytes in place and the size
        // stays at count.
        token->osdData = QByteArray(token->count, '\0');
        token->sendLength = 0;
        const int placed = qMin(token->count, PartStreamLength);
        token->osdData.replace(0, placed, part.mid(m_packetHeadLen, placed));
        token->sendLength = placed;
        complete = !header.getIsAvailable() || token->count <= PartStreamLength;
    } else {
        // Parts are taken in order only, within the length the first one announced.
        const qint64 position = qint64(k) * PartStreamLength;
        // A part must start exactly where the previous one ended. After parts 0 and 1 sendLength
        // is 4032, so only part 2 fits; part 1 again (2016) or part 3 (6048) fails the read. A
        // count below 1 means that no first part has arrived yet.
        if (token->count < 1 || position != token->sendLength || position >= token->count) {
            record(token, false, CommonType::SYSMDL_OPERATE_READ, e);
            HXProtocolParser::DeletcPackage(e);
            return;
        }
        // In a stream of 5000 bytes, part 2 starts at 4032 and places 968 bytes; the rest of the
        // package is ignored.
        const int placed = int(qMin<qint64>(PartStreamLength, token->count - position));
        token->osdData.replace(int(position), placed, part.mid(m_packetHeadLen, placed));
        token->sendLength = int(position) + placed;
        complete = token->sendLength >= token->count;
    }
    on_notifyProcess(CommonType::em_ProcessType(0),
                     token->count > 0 ? qMin(1.0, double(token->sendLength) / token->count) : 1.0,
                     &token->m_devInfo);
    // Nothing below needs the package, which is why the later record calls pass none.
    HXProtocolParser::DeletcPackage(e);
    if (!complete) {
        if (m_isStopRequested)
            record(token, false, CommonType::SYSMDL_OPERATE_READ);
        else
            readOSDHanderData(token);
        return;
    }
    OSD osd;
    BytesToVideoControlOSD(&osd, token->osdData.left(m_osdHeadLen));
    osd.setOSDNo(osdNo);
    // For an unavailable OSD the stream is just the 48-byte record, so the image is empty.
    osd.setImage(token->osdData.mid(m_osdHeadLen));
    StateModel::DeviceScenesData *scene = sceneOf(token);
    if (scene)
        scene->setOSDInfoList({osd});
    // Without scene data to take the picture, a complete transfer still counts as a failed read.
    record(token, scene != nullptr, CommonType::SYSMDL_OPERATE_READ);
}
