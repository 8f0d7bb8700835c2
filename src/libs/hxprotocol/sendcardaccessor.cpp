// The sending-card accessor: construction, the EDID, source and picture settings and the
// device-information reads.
#include "sendcardaccessor.h"

#include "hxprotocolparser.h"
#include "izelserverbaseproxy.h"
#include "orincurrencycommon.h"

#include <QDebug>

namespace {

constexpr int EdidLength = 256;
constexpr int Dvi4KReplyLength = 47;
constexpr int Dvi4KInfoLength = 45;

unsigned byteAt(const QByteArray &bytes, int at)
{
    return at >= 0 && at < bytes.size() ? quint8(bytes.at(at)) : 0u;
}

unsigned wordAt(const QByteArray &bytes, int at)
{
    return byteAt(bytes, at) | (byteAt(bytes, at + 1) << 8);
}

void putWord(QByteArray &bytes, int at, int value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char((value >> 8) & 0xFF);
}

struct Timing
{
    int clock = 0; // 10 kHz units
    int hActive = 0;
    int hBlank = 0;
    int vActive = 0;
    int vBlank = 0;
};

// The first detailed timing descriptor (bytes 54 to 61).
Timing timingOf(const QByteArray &edid)
{
    Timing t;
    t.clock = int(byteAt(edid, 54) + 256 * byteAt(edid, 55));
    t.hActive = int(byteAt(edid, 56) + 16 * (byteAt(edid, 58) & 0xF0));
    t.hBlank = int(byteAt(edid, 57) + 256 * (byteAt(edid, 58) & 0x0F));
    t.vActive = int(byteAt(edid, 59) + 16 * (byteAt(edid, 61) & 0xF0));
    t.vBlank = int(byteAt(edid, 60) + 256 * (byteAt(edid, 61) & 0x0F));
    return t;
}

} // namespace

SendCardAccessor::SendCardAccessor() : SendCardAccessor(nullptr) {}

SendCardAccessor::SendCardAccessor(IZelServerBaseProxy *proxy) : HardwareInteractBase(proxy)
{
    m_unNormalChipList << OrinEnum::OrinEnumDefine::Chip_ICN2053 << OrinEnum::OrinEnumDefine::Chip_ICND2055;
}

SendCardAccessor::~SendCardAccessor()
{
    delete[] m_customGammaTable;
}

void SendCardAccessor::setUnNormalChip()
{
    m_unNormalChipList << OrinEnum::OrinEnumDefine::Chip_ICN2053 << OrinEnum::OrinEnumDefine::Chip_ICND2055;
}

bool SendCardAccessor::send(PackageBase *package, Slot slot)
{
    if (!package) {
        qWarning() << "no request could be built";
        return false;
    }
    connect(package, &PackageBase::CompleteRequestEvent, this, slot);
    return sendPackage(package);
}

quint64 SendCardAccessor::sendTracked(PackageBase *package, Slot slot)
{
    if (!package) {
        qWarning() << "no request could be built";
        return 0;
    }
    // Read before the send: the package may complete, and be gone, by the time it returns.
    const quint64 serial = package->getSerialNum();
    connect(package, &PackageBase::CompleteRequestEvent, this, slot);
    sendPackage(package); // a refused package still completes, as a failed send
    return serial;
}

void SendCardAccessor::NotifyCompletedResult(ResultDataOfDevice *result, PackageBase *package, bool isWrite,
                                             bool &flag, EResultType type)
{
    fillResult(result, package, type, isWrite);
    flag = true;
    NotifyCompletedEvent(result);
}

void SendCardAccessor::report(PackageBase *package, bool isWrite, Flag flag, EResultType type)
{
    auto *result = new ResultDataOfDevice;
    NotifyCompletedResult(result, package, isWrite, result->*flag, type);
}

// --- EDID, source and picture requests ----------------------------------------------------------

#define SEND_KEY m_writeDevice.portName, m_writeDevice.sendAddr

void SendCardAccessor::ReadEDID()
{
    send(HXProtocolParser::readSenderEDIDSpace(SEND_KEY, ReadTimeout, m_readSenderEDIDSpace),
         &SendCardAccessor::CompletedReadEDIDInfos);
}

void SendCardAccessor::WriteEDID()
{
    // The EDID and the HD-enable byte that follows it are one write: it succeeds only
    // when both were taken.
    m_edidWriteSerials.clear();
    m_edidWriteFailed = false;
    const quint64 edid = sendTracked(
        HXProtocolParser::writeSenderEDIDSpace(SEND_KEY, ReadTimeout, m_writeSenderEDIDSpace, false, m_edidData),
        &SendCardAccessor::CompletedSetEDIDSourceTypeInfos);
    if (edid)
        m_edidWriteSerials.insert(edid);
    if (const quint64 hd = sendHDEnable())
        m_edidWriteSerials.insert(hd);
}

void SendCardAccessor::SetEDIDSourceType(unsigned char type)
{
    send(HXProtocolParser::writesenderSourceType(SEND_KEY, LongTimeout, m_writesenderSourceType, false,
                                                 QByteArray(1, char(type))),
         &SendCardAccessor::CompletedSetEDIDSourceTypeInfos);
}

void SendCardAccessor::Read4KMode()
{
    send(HXProtocolParser::readSenderMosaicorMultiSendersType(SEND_KEY, ReadTimeout, m_Read4KMode),
         &SendCardAccessor::CompletedSetEDIDSourceTypeInfos);
}

void SendCardAccessor::ReadDVI4KInfo()
{
    send(HXProtocolParser::ReadDviOf4KInfo(SEND_KEY, LongTimeout, m_ReadDviOf4KInfo),
         &SendCardAccessor::CompletedSetEDIDSourceTypeInfos);
}

void SendCardAccessor::SendDVI4KInfo()
{
    QByteArray bytes;
    From4KInfoToBytes(&bytes);
    send(HXProtocolParser::WriteDviOf4KInfo(SEND_KEY, LongTimeout, m_WriteDviOf4KInfo, false, bytes),
         &SendCardAccessor::CompletedSetEDIDSourceTypeInfos);
}

void SendCardAccessor::SendHDEnableMode()
{
    sendHDEnable();
}

quint64 SendCardAccessor::sendHDEnable()
{
    if (!m_senderDataInfo.m_isSendHDEnable)
        return 0;
    return sendTracked(HXProtocolParser::writeHDEnable(SEND_KEY, LongTimeout, m_writeHDEnable, false,
                                                       QByteArray(1, char(m_senderDataInfo.m_hdEnableMode))),
                       &SendCardAccessor::slot_completedHDEnable);
}

void SendCardAccessor::finishEdidWritePart(PackageBase *e)
{
    m_edidWriteSerials.remove(e->getSerialNum());
    if (!e->isPackageSuccess()) {
        if (!m_edidWriteFailed)
            report(e, true, &ResultDataOfDevice::isEDID, ResultRequestFailed);
        m_edidWriteFailed = true;
    } else if (m_edidWriteSerials.isEmpty() && !m_edidWriteFailed) {
        report(e, true, &ResultDataOfDevice::isEDID, ResultSucceeded);
    }
}

void SendCardAccessor::SetSourceType()
{
    m_isSetSourceType = true;
    send(HXProtocolParser::writeDviMode(SEND_KEY, LongTimeout, m_writeDviMode, false, m_senderDataInfo.m_sourceType),
         &SendCardAccessor::CompletedDeviceInfos);
}

void SendCardAccessor::SetDviSelectMode()
{
    send(HXProtocolParser::writeDviSelect(SEND_KEY, LongTimeout, m_writeDviSelect, false,
                                          m_senderDataInfo.m_dviSelectMode),
         &SendCardAccessor::CompletedDeviceInfos);
}

void SendCardAccessor::SetAudioControlMode()
{
    send(HXProtocolParser::Set_AudioControl(SEND_KEY, LongTimeout, m_Set_AudioControl, false,
                                            QByteArray(1, char(m_senderDataInfo.m_audioControlMode))),
         &SendCardAccessor::CompletedDeviceInfos);
}

void SendCardAccessor::SetContrast()
{
    send(HXProtocolParser::Set_VideoContrastData(SEND_KEY, LongTimeout, m_VideoContrastData, false,
                                                 QByteArray(1, char(m_senderDataInfo.m_contrast & 0xFF))),
         &SendCardAccessor::CompletedParameterInfos);
}

void SendCardAccessor::SetHue()
{
    QByteArray bytes(2, '\0');
    putWord(bytes, 0, m_senderDataInfo.m_hue);
    send(HXProtocolParser::Set_VideoHueData(SEND_KEY, LongTimeout, m_VideoHueData, false, bytes),
         &SendCardAccessor::CompletedParameterInfos);
}

void SendCardAccessor::SetSaturation()
{
    send(HXProtocolParser::Set_VideoSaturationData(SEND_KEY, LongTimeout, m_VideoSaturationData, false,
                                                   QByteArray(1, char(m_senderDataInfo.m_saturation & 0xFF))),
         &SendCardAccessor::CompletedParameterInfos);
}

void SendCardAccessor::SetEDID()
{
    m_isSetEDID = true;
    if (m_senderDataInfo.m_isMutiplySourceLayout)
        SetEDIDSourceType(m_senderDataInfo.m_edidSourceType);
    else
        ReadEDID();
}

void SendCardAccessor::startEdidRead()
{
    if (m_senderDataInfo.m_isEachSourceCanSet)
        Read4KMode();
    else if (m_senderDataInfo.m_isMutiplySourceLayout)
        SetEDIDSourceType(m_senderDataInfo.m_edidSourceType);
    else
        ReadEDID();
}

void SendCardAccessor::ReadEDIDOpr()
{
    m_isSetEDID = false;
    startEdidRead();
}

void SendCardAccessor::From4KInfoToBytes(QByteArray *out)
{
    if (!out)
        return;
    QByteArray bytes(Dvi4KInfoLength, '\0');
    putWord(bytes, 0, m_senderDataInfo.m_dvi4KWidth);
    putWord(bytes, 2, m_senderDataInfo.m_dvi4KHeight);
    const bool fourAreas = m_senderDataInfo.m_dvi4KAreas.size() == 4;
    const int rate = int(m_senderDataInfo.m_inputFrameRate);
    for (int k = 0; k < 4; ++k) {
        const int at = 4 + 10 * k;
        const QRect area = fourAreas ? m_senderDataInfo.m_dvi4KAreas.at(k) : QRect();
        putWord(bytes, at, fourAreas ? area.left() : 0);
        putWord(bytes, at + 2, fourAreas ? area.top() : 0);
        putWord(bytes, at + 4, fourAreas ? area.right() - area.left() + 1 : 0);
        putWord(bytes, at + 6, fourAreas ? area.bottom() - area.top() + 1 : 0);
        putWord(bytes, at + 8, rate);
    }
    bytes[44] = char(m_senderDataInfo.m_dvi4KFlag);
    *out = bytes;
    qDebug() << "From4KInfoToBytes, size =" << out->size();
}

bool SendCardAccessor::ReplaceNewValue()
{
    if (m_edidData.size() < 128)
        return false;
    const Timing t = timingOf(m_edidData);
    const int width = m_senderDataInfo.m_inputWidth;
    const int height = m_senderDataInfo.m_inputHeight;
    const double frameRate = m_senderDataInfo.m_inputFrameRate;
    // The descriptor holds 12-bit sizes and a 16-bit clock; anything else would be cut.
    if (width <= 0 || width > 0xFFF || height <= 0 || height > 0xFFF || !(frameRate >= 0.0 && frameRate < 1000.0)) {
        qWarning() << "EDID timing refused:" << width << height << frameRate;
        return false;
    }
    const int rate = int(frameRate + 0.5);
    const qint64 clock = qint64(width + t.hBlank) * rate * qint64(height + t.vBlank) / 10000;
    if (clock > 0xFFFF) {
        qWarning() << "EDID pixel clock out of range:" << clock;
        return false;
    }
    QByteArray &e = m_edidData;
    e[54] = char(clock & 0xFF);
    e[55] = char((clock >> 8) & 0xFF);
    e[56] = char(width & 0xFF);
    e[58] = char((byteAt(e, 58) & 0x0F) | ((width >> 4) & 0xF0));
    e[59] = char(height & 0xFF);
    e[61] = char((byteAt(e, 61) & 0x0F) | ((height >> 4) & 0xF0));
    return OrinCurrencyCommon::CalculateSum(&m_edidData);
}

void SendCardAccessor::AnalysisNewValue()
{
    const Timing t = timingOf(m_edidData);
    m_senderDataInfo.m_inputWidth = t.hActive;
    m_senderDataInfo.m_inputHeight = t.vActive;
    const int total = (t.vActive + t.vBlank) * (t.hActive + t.hBlank);
    // A descriptor of zeros has no rate.
    m_senderDataInfo.m_inputFrameRate = total > 0 ? double(float(t.clock * 10000.0f) / float(total)) : 0.0;
}

void SendCardAccessor::afterEdidRead()
{
    AnalysisNewValue();
    if (m_senderDataInfo.m_isEachSourceCanSet && m_senderDataInfo.m_4KMode == PerSourceMode) {
        m_senderDataInfo.m_sourceResolutions.insert(
            m_edidSourceIndex, QSize(m_senderDataInfo.m_inputWidth, m_senderDataInfo.m_inputHeight));
        if (m_edidSourceIndex < m_edidSourceCount) {
            ++m_edidSourceIndex;
            SetEDIDSourceType(static_cast<unsigned char>(m_senderDataInfo.m_edidSourceType + m_edidSourceIndex));
            return;
        }
    }
    if (m_isSetSourceType)
        report(nullptr, true, &ResultDataOfDevice::isDviMode, ResultSucceeded);
    else
        report(nullptr, false, &ResultDataOfDevice::isEDIDRead, ResultSucceeded);
}

void SendCardAccessor::CompletedReadEDIDInfos(void *, PackageBase *e)
{
    if (!e)
        return;
    QByteArray edid;
    auto *read = dynamic_cast<PackageRequestReadData *>(e);
    if (!read || !HXProtocolParser::parseSenderEDIDSpace(read, &edid) || edid.size() != EdidLength) {
        const EResultType type = e->isPackageSuccess() ? ResultDataError : ResultRequestFailed;
        if (m_isSetEDID)
            report(e, true, &ResultDataOfDevice::isEDID, type);
        else if (m_isSetSourceType)
            report(e, true, &ResultDataOfDevice::isDviMode, type);
        else
            report(e, false, &ResultDataOfDevice::isEDIDRead, type);
    } else {
        if (m_isSetEDID) {
            const QByteArray original = edid;
            m_edidData = edid;
            if (ReplaceNewValue()) {
                WriteEDID();
            } else {
                m_edidData = original;
                report(e, true, &ResultDataOfDevice::isEDID, ResultDataError);
            }
        } else {
            m_edidData = edid;
            afterEdidRead();
        }
    }
    delete e;
}

void SendCardAccessor::decodeDvi4K(const QByteArray &reply)
{
    m_senderDataInfo.m_dvi4KWidth = int(wordAt(reply, 0));
    m_senderDataInfo.m_dvi4KHeight = int(wordAt(reply, 2));
    m_senderDataInfo.m_dvi4KAreas.clear();
    for (int k = 0; k < 4; ++k) {
        const int at = 4 + 8 * k;
        const int left = int(wordAt(reply, at));
        const int top = int(wordAt(reply, at + 2));
        const int width = int(wordAt(reply, at + 4));
        const int height = int(wordAt(reply, at + 6));
        m_senderDataInfo.m_dvi4KAreas << QRect(QPoint(left, top), QPoint(left + width - 1, top + height - 1));
    }
    m_senderDataInfo.m_dvi4KFlag = static_cast<unsigned char>(byteAt(reply, 44));
}

void SendCardAccessor::CompletedSetEDIDSourceTypeInfos(void *, PackageBase *e)
{
    if (!e)
        return;
    const QString tag = e->getTag();
    if (m_edidWriteSerials.contains(e->getSerialNum())) {
        finishEdidWritePart(e);
    } else if (!e->isPackageSuccess()) {
        if ((tag == m_writesenderSourceType || tag == m_ReadDviOf4KInfo) && m_isSetSourceType)
            report(e, true, &ResultDataOfDevice::isDviMode, ResultRequestFailed);
        else if (m_isSetEDID)
            report(e, true, &ResultDataOfDevice::isEDID, ResultRequestFailed);
        else
            report(e, false, &ResultDataOfDevice::isEDIDRead, ResultRequestFailed);
    } else if (tag == m_writesenderSourceType) {
        if (m_isSetEDID && m_senderDataInfo.m_isEachSourceCanSet && m_senderDataInfo.m_4KMode != PerSourceMode)
            SendDVI4KInfo();
        else
            ReadEDID();
    } else if (tag == m_WriteDviOf4KInfo) {
        ReadEDID();
    } else if (tag == m_Read4KMode) {
        const QByteArray data = e->data();
        m_senderDataInfo.m_4KMode = data.isEmpty() ? 0 : int(quint8(data.at(0)));
        if (m_senderDataInfo.m_4KMode == PerSourceMode) {
            m_edidSourceIndex = 1;
            SetEDIDSourceType(static_cast<unsigned char>(m_senderDataInfo.m_edidSourceType + 1));
        } else {
            ReadDVI4KInfo();
        }
    } else if (tag == m_ReadDviOf4KInfo) {
        QByteArray reply;
        auto *read = dynamic_cast<PackageRequestReadData *>(e);
        if (!read || !HXProtocolParser::parseDviOf4KInfo(read, &reply) || reply.size() != Dvi4KReplyLength) {
            report(e, false, &ResultDataOfDevice::isEDIDRead, ResultDataError);
        } else {
            decodeDvi4K(reply);
            if (m_isSetSourceType)
                report(e, true, &ResultDataOfDevice::isDviMode, ResultSucceeded);
            else
                report(e, false, &ResultDataOfDevice::isEDIDRead, ResultSucceeded);
        }
    } else if (tag == m_writeSenderEDIDSpace) {
        report(e, true, &ResultDataOfDevice::isEDID, ResultSucceeded);
    }
    e->deleteLater();
}

// --- Device information --------------------------------------------------------------------------

void SendCardAccessor::ReadAllParameter()
{
    send(HXProtocolParser::Read_VideoAllData(SEND_KEY, ReadTimeout, m_Read_VideoAllData),
         &SendCardAccessor::CompletedReadDeviceInfos);
}

void SendCardAccessor::ReadSourceInfo()
{
    qDebug() << "enter";
    ReadSendBaseInfo();
}

void SendCardAccessor::ReadSendBaseInfo()
{
    qDebug() << "enter, portName:" << m_writeDevice.portName << ", sendAddr:" << m_writeDevice.sendAddr
             << ", m_Read_ControllerBaseInfo:" << m_Read_ControllerBaseInfo;
    PackageRequestReadData *package = HXProtocolParser::Read_ControllerBaseInfo(SEND_KEY, ReadTimeout,
                                                                                m_Read_ControllerBaseInfo);
    if (package)
        qDebug() << "ReadSendBaseInfo PackData:" << package->data().size() << ", data:" << package->data().toHex();
    qDebug() << "temProxy is " << (m_serverProxy ? "not null" : "null");
    qDebug() << "temMsgProxy is " << (m_serverProxy ? "not null" : "null");
    const bool sent = send(package, &SendCardAccessor::CompletedReadDeviceInfos);
    qDebug() << "result:" << (sent ? "true" : "false");
}

void SendCardAccessor::ReadHDEnableMode()
{
    send(HXProtocolParser::readHDEnable(SEND_KEY, LongTimeout, m_readHDEnable),
         &SendCardAccessor::CompletedReadDeviceInfos);
}

void SendCardAccessor::Read0220DviOffset()
{
    send(HXProtocolParser::readsenderVideoscreenoffset(SEND_KEY, ReadTimeout, m_read0220DviOffset),
         &SendCardAccessor::CompletedReadDeviceInfos);
}

void SendCardAccessor::parsePortLinkState(QByteArray reply)
{
    m_senderDataInfo.m_linkStateList.clear();
    for (int at : {31, 159, 294, 295}) {
        const unsigned byte = byteAt(reply, at);
        for (int bit = 0; bit < 4; ++bit)
            m_senderDataInfo.m_linkStateList << ((byte >> bit) & 1u);
    }
}

void SendCardAccessor::CompletedReadDeviceInfos(void *sender, PackageBase *e)
{
    qDebug() << "enter, sender is " << (sender ? "not null" : "null") << ", e is " << (e ? "not null" : "null");
    if (!e)
        return;
    const QString tag = e->getTag();
    qDebug() << "enter, strTag:" << tag;
    auto *read = dynamic_cast<PackageRequestReadData *>(e);
    if (!e->isPackageSuccess() || !read) {
        report(e, false, m_isSetEDID ? &ResultDataOfDevice::isSenderRead : &ResultDataOfDevice::isEDIDRead,
               ResultRequestFailed);
        e->deleteLater();
        return;
    }
    QByteArray reply;
    SenderDataInfo &info = m_senderDataInfo;
    if (tag == m_Read_VideoAllData) {
        if (!HXProtocolParser::Parse_VideoAllData(read, &reply)) {
            report(e, false, &ResultDataOfDevice::isSenderRead, ResultDataError);
        } else {
            info.m_contrast = static_cast<signed char>(byteAt(reply, 2));
            info.m_saturation = static_cast<signed char>(byteAt(reply, 4));
            info.m_hue = static_cast<short>(wordAt(reply, 5));
            report(e, false, &ResultDataOfDevice::isSenderRead, ResultSucceeded);
        }
    } else if (tag == m_Read_ControllerBaseInfo) {
        if (!HXProtocolParser::Parse_ControllerBaseInfo(read, &reply)) {
            report(e, false, &ResultDataOfDevice::isSenderRead, ResultDataError);
        } else {
            qDebug() << "HXProtocolParser::Parse_ControllerBaseInfo() res:" << "true";
            info.m_audioControlMode = static_cast<unsigned char>(byteAt(reply, 11));
            info.m_sourceType = static_cast<unsigned char>(byteAt(reply, 34));
            info.m_dviSelectMode = static_cast<unsigned char>(byteAt(reply, 35));
            info.m_dviOffsetX = int(wordAt(reply, 40));
            info.m_dviOffsetY = int(wordAt(reply, 42));
            info.m_inputWidth = int(wordAt(reply, 70));
            info.m_inputHeight = int(wordAt(reply, 72));
            info.m_controllerInfoByte76 = static_cast<unsigned char>(byteAt(reply, 76));
            info.m_edidSourceType = static_cast<unsigned char>(byteAt(reply, 79));
            parsePortLinkState(reply);
            ReadHDEnableMode();
        }
    } else if (tag == m_McuProgramInfo) {
        if (!HXProtocolParser::ParseSender_McuProgramInfo(read, &reply, nullptr)) {
            report(e, false, &ResultDataOfDevice::isSenderRead, ResultDataError);
        } else {
            qDebug() << "HXProtocolParser::ParseSender_McuProgramInfo() res:" << "true";
            info.m_mcuVersion = OrinCurrencyCommon::GetVerInfo(reply.mid(4, 4));
            ReadHDEnableMode();
        }
    } else if (tag == m_readHDEnable) {
        if (!HXProtocolParser::parseHDEnable(read, &reply) || reply.isEmpty()) {
            report(e, false, &ResultDataOfDevice::isSenderRead, ResultDataError);
        } else {
            info.m_hdEnableMode = static_cast<unsigned char>(byteAt(reply, 0));
            if (info.m_isRead0220DviOffset)
                Read0220DviOffset();
            else
                report(e, false, &ResultDataOfDevice::isSenderRead, ResultSucceeded);
        }
    } else if (tag == m_read0220DviOffset) {
        if (!HXProtocolParser::parsereadsenderVideoscreenoffset(read, &reply)) {
            report(e, false, &ResultDataOfDevice::isSenderRead, ResultDataError);
        } else {
            info.m_dviOffsetX = int(wordAt(reply, 0));
            info.m_dviOffsetY = int(wordAt(reply, 2));
            qDebug() << "~~~~~~~~~~~~~~~DviOffsetX  " << info.m_dviOffsetX;
            qDebug() << "~~~~~~~~~~~~~~~DviOffsetY  " << info.m_dviOffsetY;
            report(e, false, &ResultDataOfDevice::isSenderRead, ResultSucceeded);
        }
    } else if (tag == m_readVideoControlResolution) {
        if (!HXProtocolParser::Parse_VideoControlResolutionData(read, &reply, nullptr) || reply.size() < 9) {
            report(e, false, &ResultDataOfDevice::isOutputResolution, ResultDataError);
        } else {
            m_outputFrameRate = int(wordAt(reply, 7));
            report(e, false, &ResultDataOfDevice::isOutputResolution, ResultSucceeded);
        }
    } else if (tag == QLatin1String("readFiberWorkMode") || tag == QLatin1String("readLowLatency")
               || tag == QLatin1String("readScreenFlag")) {
        // A one-byte reply of the wrong length is reported like any unusable reply.
        const bool fiber = tag == QLatin1String("readFiberWorkMode");
        const bool latency = tag == QLatin1String("readLowLatency");
        const Flag flag = fiber ? &ResultDataOfDevice::isFiberWorkMode
                                : latency ? &ResultDataOfDevice::isLowLatency : &ResultDataOfDevice::isScreenFlag;
        if (!HXProtocolParser::IsPackageIntegrated(read, 1)) {
            qDebug() << (fiber ? "read work mode error" : latency ? "read low latency error" : "read screen flag error");
            report(e, false, flag, ResultDataError);
        } else {
            const unsigned byte = byteAt(read->data(), 0);
            if (fiber)
                m_fiberWorkMode = static_cast<signed char>(byte);
            else if (latency)
                m_lowLatency = static_cast<signed char>(byte);
            else
                m_screenFlag = static_cast<unsigned char>(byte);
            report(e, false, flag, ResultSucceeded);
        }
    }
    e->deleteLater();
}

void SendCardAccessor::CompletedParameterInfos(void *, PackageBase *e)
{
    if (!e)
        return;
    const QString tag = e->getTag();
    qDebug() << "strTag:" << tag;
    const bool ok = e->isPackageSuccess();
    if (!ok) {
        qDebug() << "package error, ackCode:" << e->getAckCode() << ", commResult:" << int(e->getCommResult())
                 << ", packResult:" << int(e->getPackResult());
    }
    const EResultType type = ok ? ResultSucceeded : ResultRequestFailed;
    if (tag == m_VideoContrastData) {
        report(e, true, &ResultDataOfDevice::isContrast, type);
    } else if (tag == m_VideoHueData) {
        report(e, true, &ResultDataOfDevice::isHue, type);
    } else if (tag == m_VideoSaturationData) {
        report(e, true, &ResultDataOfDevice::isSaturation, type);
    } else if (tag == m_writeSaveParameters || tag == m_sendCmd) {
        if (!ok)
            m_IsSendCmd = true;
        m_isSendFinished = true;
        if (e->getSerialNum() == m_saveSerial)
            m_saveFinished = true;
        if (!ok || tag == m_writeSaveParameters)
            report(e, true, &ResultDataOfDevice::isSenderSave, type);
    }
    e->deleteLater();
}

void SendCardAccessor::CompletedDeviceInfos(void *, PackageBase *e)
{
    if (!e)
        return;
    const QString tag = e->getTag();
    const bool ok = e->isPackageSuccess();
    const EResultType type = ok ? ResultSucceeded : ResultRequestFailed;
    if (tag == m_writeDviMode) {
        if (ok)
            SetDviSelectMode();
        else
            report(e, true, &ResultDataOfDevice::isDviMode, type);
    } else if (tag == m_writeDviSelect) {
        if (ok) {
            m_isSetEDID = false;
            startEdidRead();
        } else {
            report(e, true, &ResultDataOfDevice::isDviMode, type);
        }
    } else if (tag == m_Set_AudioControl) {
        report(e, true, &ResultDataOfDevice::isAudio, type);
    } else if (tag == m_writeVideoControlResolution) {
        report(e, true, &ResultDataOfDevice::isOutputResolution, type);
    } else if (tag == QLatin1String("setFiberWorkMode")) {
        report(e, true, &ResultDataOfDevice::isFiberWorkMode, type);
    } else if (tag == QLatin1String("setLowLatency")) {
        report(e, true, &ResultDataOfDevice::isLowLatency, type);
    }
    e->deleteLater();
}

void SendCardAccessor::slot_completedHDEnable(void *, PackageBase *e)
{
    if (!e)
        return;
    if (m_edidWriteSerials.contains(e->getSerialNum())) {
        finishEdidWritePart(e);
    } else if (!e->isPackageSuccess()) {
        // Written on its own, the HD-enable byte has nobody waiting for its outcome.
        qDebug() << "HD-enable write failed, ackCode:" << e->getAckCode()
                 << ", commResult:" << int(e->getCommResult());
    }
    e->deleteLater();
}
