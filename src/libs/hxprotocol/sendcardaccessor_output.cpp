// The sending-card accessor's output settings, gamma tables, mirror and flip,
// intercept, offsets, parameter storage and mapping.
#include "sendcardaccessor.h"

#include "hxprotocolparser.h"
#include "orincurrencycommon.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

// Any index outside the array reads as 0, so callers can pick bytes out of a short or empty reply
// without checking its length first. The quint8 step matters because char may be signed: a byte of
// 0xC0 must come out as 192, not as a negative number widened to unsigned.
unsigned byteAt(const QByteArray &bytes, int at)
{
    return at >= 0 && at < bytes.size() ? quint8(bytes.at(at)) : 0u;
}

// Low byte first, whatever the host's byte order. 1920 is 0x0780 and becomes 80 07. Bits above the
// lower 16 are dropped, so 65537 becomes 01 00, while -1 becomes FF FF.
QByteArray word16(int value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(value & 0xFF);
    bytes[1] = char((value >> 8) & 0xFF);
    return bytes;
}

// Builds the eight-byte rectangle used by the cut and window writes, in the order x, y, width,
// height. CompletedDeviceInterceptInfos reads the same layout back at offsets 0, 2, 4 and 6, so
// the order must change in both places together.
QByteArray fourWords(int a, int b, int c, int d)
{
    return word16(a) + word16(b) + word16(c) + word16(d);
}

// Written when the requested mode is exactly 1; any other mode is written as 0.
constexpr unsigned char FiberModeOn = 0x50;
constexpr unsigned char LowLatencyOn = 0x78;
constexpr unsigned char LowLatencyDestination = 255;

} // namespace

// --- Output settings -----------------------------------------------------------------------------

#define OUTPUT_READ(Name, Builder, Tag, SlotName, Text, Refused)                                   \
    void SendCardAccessor::Name(QString deviceKey, unsigned char destination)                      \
    {                                                                                              \
        PackageRequestReadData *package =                                                          \
            HXProtocolParser::Builder(deviceKey, destination, 0, 0, ReadTimeout, Tag);             \
        if (package)                                                                               \
            qDebug() << Text << package->data().size() << ", data:" << package->data().toHex();    \
        qDebug() << "temProxy is " << (m_serverProxy ? "not null" : "null");                       \
        if (!send(package, &SendCardAccessor::SlotName))                                           \
            qDebug() << Refused;                                                                   \
    }

// Each use of the macro defines a complete method. The four reads share one completion slot and
// differ in builder and tag. The null check in the macro covers the logging alone: the package is
// passed to send() either way, and a false result is what triggers the "failed" message.
OUTPUT_READ(readDevOutputFrameRate, Read_VideoControlResolutionData, m_readVideoControlResolution,
            CompletedReadDeviceInfos, "readDevOutputFrameRate PackData:", "send readDevOutputFrameRate failed")
OUTPUT_READ(readDevFiberWorkMode, Read_fiberWorkMode, QStringLiteral("readFiberWorkMode"), CompletedReadDeviceInfos,
            "read fiber work mode PackData:", "send readDevFiberWorkMode failed")
OUTPUT_READ(readDevLowLatency, Read_lowLatency, QStringLiteral("readLowLatency"), CompletedReadDeviceInfos,
            "read low latency mode PackData:", "send readDevLowLatency failed")
OUTPUT_READ(readDevScreenFlag, Read_screenFlag, QStringLiteral("readScreenFlag"), CompletedReadDeviceInfos,
            "read screen flag:", "send readDevScreenFlag failed")

void SendCardAccessor::readOptStatus(const QString &deviceKey, unsigned char destination)
{
    // Written out by hand instead of through OUTPUT_READ because it takes the key by const
    // reference and has a completion slot of its own, which keeps the status byte in m_optStatus.
    PackageRequestReadData *package =
        HXProtocolParser::Read_optStatus(deviceKey, destination, 0, 0, ReadTimeout, QStringLiteral("readOptStatus"));
    if (package)
        qDebug() << "read OPT status PackData:" << package->data().size() << ", data:" << package->data().toHex();
    qDebug() << "temProxy is " << (m_serverProxy ? "not null" : "null");
    if (!send(package, &SendCardAccessor::slot_readOptStatus))
        qDebug() << "send readOptStatus failed";
}

void SendCardAccessor::writeDevOutputFrameRate(QString deviceKey, unsigned char destination, int rate)
{
    // The rate travels as two bytes, low byte first: 60 is sent as 3C 00. A false result from
    // send() is logged here, while the outcome of an accepted write arrives later in
    // CompletedDeviceInfos.
    if (!send(HXProtocolParser::Set_VideoControlRateData(deviceKey, destination, 0, 0, ReadTimeout,
                                                         m_writeVideoControlResolution, false, word16(rate)),
              &SendCardAccessor::CompletedDeviceInfos))
        qDebug() << "send writeDevOutputFrameRate failed, rate is: " << rate;
}

void SendCardAccessor::writeDevFiberWorkMode(const QString &deviceKey, unsigned char destination, int mode)
{
    const QByteArray byte(1, char(mode == 1 ? FiberModeOn : 0));
    if (!send(HXProtocolParser::Set_FiberWorkMode(deviceKey, destination, 0, 0, ReadTimeout,
                                                  QStringLiteral("setFiberWorkMode"), false, byte),
              &SendCardAccessor::CompletedDeviceInfos))
        qDebug() << "send writeDevFiberWorkMode failed, mode is: " << mode;
}

// The destination parameter is left unnamed because it is not used: whichever card the caller
// passes, the package goes to LowLatencyDestination.
void SendCardAccessor::writeDevLowLatency(const QString &deviceKey, unsigned char, bool on)
{
    // The low-latency switch is always written to every sending card of the device.
    const QByteArray byte(1, char(on ? LowLatencyOn : 0));
    if (!send(HXProtocolParser::Set_LowLatency(deviceKey, LowLatencyDestination, 0, 0, ReadTimeout,
                                               QStringLiteral("setLowLatency"), false, byte),
              &SendCardAccessor::CompletedDeviceInfos))
        qDebug() << "send writeDevLowLatency failed, data is: " << (on ? "true" : "false");
}

void SendCardAccessor::slot_readOptStatus(void *, PackageBase *e)
{
    if (!e)
        return;
    // m_optStatus changes on success alone, so after a failure it still holds the last value read.
    // A successful reply with no data stores 0, because byteAt yields 0 past the end.
    if (e->isPackageSuccess()) {
        m_optStatus = static_cast<unsigned char>(byteAt(e->data(), 0));
        report(e, false, &ResultDataOfDevice::isOptStatus, ResultSucceeded);
    } else {
        report(e, false, &ResultDataOfDevice::isOptStatus, ResultRequestFailed);
    }
    // The slot disposes of the package itself. deleteLater postpones that until control is back in
    // the event loop, so the object stays valid for the code that is still delivering this
    // completion.
    e->deleteLater();
}

// --- Mirror and flip -------------------------------------------------------------------------------

void SendCardAccessor::ReadMirrorFlip1_3(QString deviceKey, unsigned char destination)
{
    // First half of a two-step read. The completion slot stores this byte and then calls
    // ReadMirrorFlip4_6 for the same card; the values are emitted together once both have arrived.
    send(HXProtocolParser::readMirrorFlip1_3(deviceKey, destination, ReadTimeout, m_read_mirrorFlip1_3),
         &SendCardAccessor::slot_CompletedReadMirrorFlip);
}

void SendCardAccessor::ReadMirrorFlip4_6(QString deviceKey, unsigned char destination)
{
    // Normally reached from the completion slot after the first half. Called by itself it would
    // still end in signal_curMirrorData, paired with whatever m_mirrorFlip1_3 held from an earlier
    // read.
    send(HXProtocolParser::readMirrorFlip4_6(deviceKey, destination, ReadTimeout, m_read_mirrorFlip4_6),
         &SendCardAccessor::slot_CompletedReadMirrorFlip);
}

void SendCardAccessor::writeMirrorFlipPort1_3(QString deviceKey, unsigned char destination,
                                              QList<unsigned char> &values)
{
    // Byte 0 goes out in this write and byte 1 in the follow-up for ports 4 to 6. Checking for
    // both here means a short list is refused before the card has been given half of the setting.
    if (values.size() < 2) {
        qWarning() << "mirror and flip need two bytes, got" << values.size();
        report(nullptr, true, &ResultDataOfDevice::isSenderRead, ResultDataError);
        return;
    }
    // Kept as a member because the second write is sent from the completion slot, long after the
    // caller's list may have gone. It has to be stored before the send.
    m_mirrorFlipValues = values;
    send(HXProtocolParser::writeMirrorFlip1_3(deviceKey, destination, LongTimeout, m_write_mirrorFlip1_3, false,
                                              QByteArray(1, char(values.at(0)))),
         &SendCardAccessor::slot_CompletedParameterMirrorFlipPort);
}

void SendCardAccessor::writeMirrorFlipPort4_6(QString deviceKey, unsigned char destination,
                                              QList<unsigned char> &values)
{
    if (values.size() < 2) {
        qWarning() << "mirror and flip need two bytes, got" << values.size();
        report(nullptr, true, &ResultDataOfDevice::isSenderRead, ResultDataError);
        return;
    }
    // Takes the second byte of the same list that writeMirrorFlipPort1_3 was given, so callers
    // pass the full pair here too and not a list with one entry.
    send(HXProtocolParser::writeMirrorFlip4_6(deviceKey, destination, LongTimeout, m_write_mirrorFlip4_6, false,
                                              QByteArray(1, char(values.at(1)))),
         &SendCardAccessor::slot_CompletedParameterMirrorFlipPort);
}

// Drives the write chain by tag: success of the first write sends the second, and success of the
// second emits signal_curPortMirrorEnd(true). A failure at either step stops the chain with a
// report and no signal.
void SendCardAccessor::slot_CompletedParameterMirrorFlipPort(void *, PackageBase *e)
{
    if (!e)
        return;
    if (!e->isPackageSuccess()) {
        // Reported as the mirror/flip read is: the receivers tell the two apart by the flag alone.
        report(e, false, &ResultDataOfDevice::isSenderRead, ResultRequestFailed);
    } else if (e->getTag() == m_write_mirrorFlip1_3) {
        // Key and address are taken from the package that has just completed, so the second write
        // goes to the same card as the first without the accessor having to remember it.
        writeMirrorFlipPort4_6(e->getDeviceKey(), e->getDesAddr(), m_mirrorFlipValues);
    } else if (e->getTag() == m_write_mirrorFlip4_6) {
        emit signal_curPortMirrorEnd(true);
    }
    e->deleteLater();
}

void SendCardAccessor::slot_CompletedReadMirrorFlip(void *, PackageBase *e)
{
    if (!e)
        return;
    // The parse functions need the read-request type. If the package is of another type the cast
    // gives null, and the branch below treats that like a failed request.
    auto *read = dynamic_cast<PackageRequestReadData *>(e);
    QByteArray reply;
    if (!e->isPackageSuccess() || !read) {
        report(e, false, &ResultDataOfDevice::isSenderRead, ResultRequestFailed);
    } else if (e->getTag() == m_read_mirrorFlip1_3) {
        if (HXProtocolParser::parseMirrorFlip1_3(read, &reply)) {
            m_mirrorFlip1_3 = static_cast<unsigned char>(byteAt(reply, 0));
            ReadMirrorFlip4_6(e->getDeviceKey(), e->getDesAddr());
        } else {
            // An unusable reply ends the chain like a failed one, so the caller is not
            // left waiting for the values.
            report(e, false, &ResultDataOfDevice::isSenderRead, ResultDataError);
        }
    } else if (e->getTag() == m_read_mirrorFlip4_6) {
        if (HXProtocolParser::parseMirrorFlip4_6(read, &reply)) {
            m_mirrorFlip4_6 = static_cast<unsigned char>(byteAt(reply, 0));
            // Both bytes are known at this point: the first was stored when the earlier step
            // completed, and the second has just been parsed.
            emit signal_curMirrorData(m_mirrorFlip1_3, m_mirrorFlip4_6);
        } else {
            report(e, false, &ResultDataOfDevice::isSenderRead, ResultDataError);
        }
    }
    delete e;
}

// --- Gamma tables ------------------------------------------------------------------------------------

void SendCardAccessor::setSendGammaPara(int count, OrinEnum::ChipType chip, int *table)
{
    // The accessor takes ownership of the table, which must come from new[] because it is released
    // with delete[]. A table that was set earlier and never used is freed here. Passing the same
    // pointer again must not free it, hence the comparison. Passing null drops the stored table.
    if (m_customGammaTable != table)
        delete[] m_customGammaTable;
    m_customGammaLength = count;
    m_customGammaChip = chip;
    m_customGammaTable = table;
}

// Prepares one encoded table and sends it three times, as red, green and blue. This method starts
// red; slot_completedWriteGammaTableInfos sends the other two as each write succeeds.
void SendCardAccessor::sendGammaTable(DeviceBase device, OrinEnum::enumDataBit dataBits, int gammaTimesTen)
{
    const int entries = dataBits == OrinEnum::DataBit12 ? 4096 : 1024;
    int count = 0;
    // The gamma value arrives multiplied by ten, so 28 stands for 2.8. The returned array belongs
    // to this method and is released after encoding.
    int *table = OrinCurrencyCommon::GetGammaValue(0, 0, double(float(gammaTimesTen) / 10.0f),
                                                   static_cast<unsigned char>(dataBits), &count);
    // A custom table replaces the computed one when its chip is in m_unNormalChipList. The
    // computed table must exist as well, even though it is then thrown away.
    if (table && m_customGammaTable && m_unNormalChipList.contains(m_customGammaChip)) {
        delete[] table;
        // The custom table may hold no more entries than the colour's area takes.
        table = m_customGammaTable;
        // With 12-bit data a custom length of 5000 is cut to 4096, and a negative length becomes
        // 0. For other depths the limit is 1024.
        count = qBound(0, m_customGammaLength, entries);
        m_customGammaTable = nullptr; // taken over once; a later table is computed again
    }
    QByteArray encoded;
    OrinCurrencyCommon::GetGammaTable(table, count, &encoded);
    // Frees whichever table was used, computed or custom. In the custom case the member was
    // already set to null above, so setSendGammaPara cannot free the same array again.
    delete[] table;
    qDebug() << "gamma table of" << count << "entries," << encoded.size() << "bytes";

    QByteArray wire;
    if (dataBits == OrinEnum::DataBit10) {
        wire.reserve(encoded.size() * 4);
        // For 10-bit data each two-byte value is repeated four times in a row: A B C D becomes A B
        // A B A B A B C D C D C D C D, and 2048 encoded bytes grow to 8192. The condition i + 1 <
        // size leaves out an odd last byte, so a pair is never half copied.
        for (int i = 0; i + 1 < encoded.size(); i += 2) {
            for (int r = 0; r < 4; ++r)
                wire.append(encoded.mid(i, 2));
        }
    } else if (dataBits == OrinEnum::DataBit12) {
        wire = encoded;
    }
    // The green and blue writes are built later from these fields, so device, data and depth must
    // stay unchanged until blue has completed. They are set before the first send because the
    // completion slot depends on them.
    m_gammaDevice = device;
    m_gammaTableData = wire;
    m_gammaDataBit = int(dataBits);
    if (dataBits == OrinEnum::DataBit10) {
        write10bitGammaTable(SenderGammaRed);
    } else if (dataBits == OrinEnum::DataBit12) {
        write12bitGammaTable(SenderGammaRed);
    } else {
        qWarning() << "no gamma table for data depth" << int(dataBits);
        report(nullptr, true, &ResultDataOfDevice::isGamma, ResultDataError);
    }
}

void SendCardAccessor::write10bitGammaTable(SenderGamma colour)
{
    const QString tags[] = {m_write10bitRedGammaTableData, m_write10bitGreenGammaTableData,
                            m_write10bitBlueGammaTableData};
    // The tag is how the completion slot learns which colour has finished and which comes next. A
    // colour outside 0 to 2 gets an empty tag, which avoids indexing past the array.
    const QString tag = colour >= 0 && colour <= 2 ? tags[colour] : QString();
    send(HXProtocolParser::writeSender_10bitGammaTableData(m_gammaDevice.portName, m_gammaDevice.sendAddr,
                                                           m_gammaDevice.portAddr, m_gammaDevice.scanAdde,
                                                           LongTimeout, tag, false, m_gammaTableData, 0, colour),
         &SendCardAccessor::slot_completedWriteGammaTableInfos);
}

void SendCardAccessor::write12bitGammaTable(SenderGamma colour)
{
    const QString tags[] = {m_write12bitRedGammaTableData, m_write12bitGreenGammaTableData,
                            m_write12bitBlueGammaTableData};
    // Same scheme as the 10-bit writer but with its own three tags, so the completion slot can
    // match replies against the set that belongs to the current depth.
    const QString tag = colour >= 0 && colour <= 2 ? tags[colour] : QString();
    send(HXProtocolParser::writeSender_12bitGammaTableData(m_gammaDevice.portName, m_gammaDevice.sendAddr,
                                                           m_gammaDevice.portAddr, m_gammaDevice.scanAdde,
                                                           LongTimeout, tag, false, m_gammaTableData, 0, colour),
         &SendCardAccessor::slot_completedWriteGammaTableInfos);
}

void SendCardAccessor::slot_completedWriteGammaTableInfos(void *, PackageBase *e)
{
    if (!e)
        return;
    const QString tag = e->getTag();
    // A failed colour ends the chain: the result is reported as gamma, and the colours after it
    // are not sent.
    if (!e->isPackageSuccess()) {
        auto *result = new ResultDataOfDevice;
        fillResult(result, e, ResultRequestFailed, true);
        result->isGamma = true;
        NotifyCompletedEvent(result);
    } else if (m_gammaDataBit == OrinEnum::DataBit12 || m_gammaDataBit == OrinEnum::DataBit10) {
        // The depth remembered by sendGammaTable selects the set of tags to compare with. A reply
        // carrying a tag from the other depth matches none of them and moves nothing forward.
        const bool twelve = m_gammaDataBit == OrinEnum::DataBit12;
        const QString red = twelve ? m_write12bitRedGammaTableData : m_write10bitRedGammaTableData;
        const QString green = twelve ? m_write12bitGreenGammaTableData : m_write10bitGreenGammaTableData;
        const QString blue = twelve ? m_write12bitBlueGammaTableData : m_write10bitBlueGammaTableData;
        if (tag == red || tag == green) {
            // Red leads to green and green to blue. The next write reuses the stored table, so
            // nothing is computed again between colours.
            const SenderGamma next = tag == red ? SenderGammaGreen : SenderGammaBlue;
            if (twelve)
                write12bitGammaTable(next);
            else
                write10bitGammaTable(next);
        } else if (tag == blue) {
            m_isSendFinished = true;
            auto *result = new ResultDataOfDevice;
            fillResult(result, e, ResultSucceeded, true);
            result->isGamma = true;
            // Success is announced in two different ways: the 12-bit chain goes through
            // NotifyCompletedEvent, the 10-bit chain through signal_completeSendGamma. Code
            // waiting for the end of a gamma write has to listen to the one that fits the depth.
            if (twelve)
                NotifyCompletedEvent(result);
            else
                emit signal_completeSendGamma(result);
        }
    }
    e->deleteLater();
}

void SendCardAccessor::ReadMcuEdition()
{
    send(HXProtocolParser::ReadSender_McuProgramInfo(m_writeDevice.portName, m_writeDevice.sendAddr, LongTimeout,
                                                    m_McuProgramInfo), &SendCardAccessor::CompletedReadDeviceInfos);
}

void SendCardAccessor::ReadEDIDInfo()
{
    m_isSetEDID = false;
    m_isSetSourceType = false;
    startEdidRead();
}

// --- Intercept ---------------------------------------------------------------------------------------

#define CARD_KEY m_writeDevice.portName, m_writeDevice.sendAddr

// Sends the scaling mode alone. When the card accepts it, the completion slot goes on with the cut
// and the window from m_senderDataInfo, so those fields must be filled in before this call.
void SendCardAccessor::SetEnableIntercept()
{
    send(HXProtocolParser::writesenderVideoscalingmode(CARD_KEY, LongTimeout, m_Videoscalingmode, false,
                                                       m_senderDataInfo.m_videoScalingMode),
         &SendCardAccessor::CompletedDeviceInterceptInfos);
}

void SendCardAccessor::SetIntercept()
{
    SetEnableIntercept();
}

void SendCardAccessor::SetInputCut()
{
    // The serial number is discarded, so this write does not join m_interceptChain. The completion
    // slot then reports a failure of it but stays silent on success; SetWindow works the same way.
    sendInputCut();
}

void SendCardAccessor::SetWindow()
{
    sendWindow();
}

// Returns the serial number by which the completion slot recognises this write. Zero is taken
// there to mean that nothing was sent.
quint64 SendCardAccessor::sendInputCut()
{
    const SenderDataInfo &i = m_senderDataInfo;
    return sendTracked(HXProtocolParser::writesenderVideoinputcut(
                           CARD_KEY, LongTimeout, m_Videoinputcut, false,
                           fourWords(i.m_inputCutX, i.m_inputCutY, i.m_inputCutWidth, i.m_inputCutHeight)),
                       &SendCardAccessor::CompletedDeviceInterceptInfos);
}

quint64 SendCardAccessor::sendWindow()
{
    const SenderDataInfo &i = m_senderDataInfo;
    return sendTracked(HXProtocolParser::writesenderVideowindowrect(
                           CARD_KEY, LongTimeout, m_Videowindowrect, false,
                           fourWords(i.m_windowX, i.m_windowY, i.m_windowWidth, i.m_windowHeight)),
                       &SendCardAccessor::CompletedDeviceInterceptInfos);
}

void SendCardAccessor::ReadEnableIntercept()
{
    // Starts the read-back chain: mode, then cut, then window, each step sent when the one before
    // has been parsed. The values land in m_senderDataInfo as they arrive, so a chain that breaks
    // off leaves the earlier fields updated.
    send(HXProtocolParser::readsenderVideoscalingmode(CARD_KEY, ReadTimeout, m_readVideoscalingmode),
         &SendCardAccessor::CompletedDeviceInterceptInfos);
}

void SendCardAccessor::ReadInputCut()
{
    send(HXProtocolParser::readsenderVideoinputcut(CARD_KEY, ReadTimeout, m_readVideoinputcut),
         &SendCardAccessor::CompletedDeviceInterceptInfos);
}

void SendCardAccessor::ReadWindow()
{
    send(HXProtocolParser::readsenderVideowindowrect(CARD_KEY, ReadTimeout, m_readVideowindowrect),
         &SendCardAccessor::CompletedDeviceInterceptInfos);
}

void SendCardAccessor::ReadIntercept()
{
    send(HXProtocolParser::readsenderVideosValue(CARD_KEY, ReadTimeout, m_readsenderVideosValue),
         &SendCardAccessor::CompletedDeviceInterceptInfos);
}

// Serves both the write sequence and the read sequence. Reads advance by tag. The cut and window
// writes that follow a mode write are tracked by serial number, because their tags are the same as
// those of separately sent writes.
void SendCardAccessor::CompletedDeviceInterceptInfos(void *, PackageBase *e)
{
    if (!e)
        return;
    const QString tag = e->getTag();
    const bool readStep = tag == m_readVideoscalingmode || tag == m_readVideoinputcut || tag == m_readVideowindowrect;
    auto *read = dynamic_cast<PackageRequestReadData *>(e);
    QByteArray reply;
    SenderDataInfo &info = m_senderDataInfo;
    // Joins two reply bytes, low byte first: 80 07 gives 0x0780, or 1920. The lambda refers to
    // reply itself, so it sees the bytes that the parse call fills in later.
    auto wordOf = [&reply](int at) { return int(byteAt(reply, at) | (byteAt(reply, at + 1) << 8)); };
    // remove() also tells whether the serial was waiting, so one call both answers the question
    // and ticks the write off. It has to run before the success test, or a failed write would stay
    // in the set.
    const bool inChain = m_interceptChain.remove(e->getSerialNum());
    if (!e->isPackageSuccess()) {
        if (readStep) {
            report(e, false, &ResultDataOfDevice::isSenderRead, ResultRequestFailed);
        } else if (!inChain || !m_interceptChainFailed) {
            // One sequence gives at most one failure report for its tracked writes. If the cut is
            // refused, the flag is set and reported; a refusal of the window after that is passed
            // over. Writes outside the chain are reported regardless of the flag.
            m_interceptChainFailed = m_interceptChainFailed || inChain;
            report(e, true, &ResultDataOfDevice::isIntercept, ResultRequestFailed);
        }
    } else if (tag == m_Videoscalingmode) {
        // The switch, the cut and the window are one setting: it is reported once the
        // card has taken all three, or at the first that it refused.
        m_interceptChain.clear();
        // Leftover serials and the failure flag of an earlier sequence are dropped here. A flag
        // left set would silence the result of the new one.
        m_interceptChainFailed = false;
        const quint64 cut = sendInputCut();
        const quint64 window = sendWindow();
        // Both writes must have gone out for the pair to be tracked. If either returned zero, the
        // setting can no longer be completed, so the error is reported at once.
        if (cut && window) {
            m_interceptChain << cut << window;
        } else {
            m_interceptChainFailed = true;
            report(e, true, &ResultDataOfDevice::isIntercept, ResultDataError);
        }
    } else if (inChain) {
        // The first of the two writes to succeed leaves the other serial in the set and reports
        // nothing; the second empties it and reports success. If one was refused earlier, the flag
        // keeps this branch quiet.
        if (m_interceptChain.isEmpty() && !m_interceptChainFailed)
            report(e, true, &ResultDataOfDevice::isIntercept, ResultSucceeded);
    } else if (tag == m_readVideoscalingmode) {
        // An empty reply is rejected explicitly, since byteAt would otherwise turn it into a mode
        // of 0 that looks genuine.
        if (read && HXProtocolParser::parsereadsenderVideoscalingmode(read, &reply) && !reply.isEmpty()) {
            info.m_videoScalingMode = static_cast<unsigned char>(byteAt(reply, 0));
            ReadInputCut();
        } else {
            report(e, false, &ResultDataOfDevice::isSenderRead, ResultDataError);
        }
    } else if (tag == m_readVideoinputcut) {
        if (read && HXProtocolParser::parsereadsenderVideoinputcut(read, &reply)) {
            info.m_inputCutX = wordOf(0);
            info.m_inputCutY = wordOf(2);
            info.m_inputCutWidth = wordOf(4);
            info.m_inputCutHeight = wordOf(6);
            ReadWindow();
        } else {
            report(e, false, &ResultDataOfDevice::isSenderRead, ResultDataError);
        }
    } else if (tag == m_readVideowindowrect) {
        if (read && HXProtocolParser::parsereadsenderVideowindowrect(read, &reply)) {
            info.m_windowX = wordOf(0);
            info.m_windowY = wordOf(2);
            info.m_windowWidth = wordOf(4);
            info.m_windowHeight = wordOf(6);
            // With m_isAdjustColorParam set, the window is not the last step: reading goes on with
            // ReadAllParameter, and no success is reported from here.
            if (info.m_isAdjustColorParam)
                ReadAllParameter();
            else
                report(e, false, &ResultDataOfDevice::isSenderRead, ResultSucceeded);
        } else {
            report(e, false, &ResultDataOfDevice::isSenderRead, ResultDataError);
        }
    }
    e->deleteLater();
}

// --- Offsets and the DVI record --------------------------------------------------------------------------

void SendCardAccessor::SetDviOffsetX(DeviceBase card, int offset, bool)
{
    // The trailing bool is not used. The offset goes out as two bytes, low byte first, so an
    // offset of -1 is sent as FF FF.
    send(HXProtocolParser::writeDviOffsetX(card.portName, card.sendAddr, LongTimeout, m_writeDviOffsetX, false,
                                           word16(offset)),
         &SendCardAccessor::CompletedDVIOffestInfos);
}

void SendCardAccessor::SetDviOffsetY(DeviceBase card, int offset, bool)
{
    send(HXProtocolParser::writeDviOffsetY(card.portName, card.sendAddr, LongTimeout, m_writeDviOffsetY, false,
                                           word16(offset)),
         &SendCardAccessor::CompletedDVIOffestInfos);
}

void SendCardAccessor::setDviInfo(const QString &deviceKey, unsigned char destination, const QSize &size,
                                  const QPoint &position)
{
    // Size and position are narrowed to 16 bits without sign, so a coordinate of -1 is sent as
    // 65535 and anything above 65535 wraps round.
    send(HXProtocolParser::writeDVIInfo(deviceKey, destination, LongTimeout,
                                        QStringLiteral("writeDviInfo_exitEditMode"), false,
                                        static_cast<unsigned short>(size.width()),
                                        static_cast<unsigned short>(size.height()),
                                        static_cast<unsigned short>(position.x()),
                                        static_cast<unsigned short>(position.y())),
         &SendCardAccessor::slot_completeSetDviInfo);
}

void SendCardAccessor::setVideoScreenOffset(QString deviceKey, unsigned char destination, short x, short y)
{
    // Sent with an empty tag, because its completion slot does not look at the tag. That slot just
    // releases the package, so callers get no report of the outcome.
    send(HXProtocolParser::wf_writesenderVideoscreenoffsetX_Y(deviceKey, destination, LongTimeout, QString(), x, y),
         &SendCardAccessor::CompletedVideoSenderOffestInfos);
}

void SendCardAccessor::CompletedDVIOffestInfos(void *, PackageBase *e)
{
    if (!e)
        return;
    const EResultType type = e->isPackageSuccess() ? ResultSucceeded : ResultRequestFailed;
    // X and Y share this slot, and the tag decides which flag the result carries. Any other tag is
    // released without a report.
    if (e->getTag() == m_writeDviOffsetX)
        report(e, true, &ResultDataOfDevice::isDviOffsetX, type);
    else if (e->getTag() == m_writeDviOffsetY)
        report(e, true, &ResultDataOfDevice::isDviOffsetY, type);
    e->deleteLater();
}

void SendCardAccessor::slot_completeSetDviInfo(void *, PackageBase *e)
{
    if (!e)
        return;
    qDebug() << "tag: " << e->getTag();
    report(e, true, &ResultDataOfDevice::isDviInfo, e->isPackageSuccess() ? ResultSucceeded : ResultRequestFailed);
    e->deleteLater();
}

void SendCardAccessor::CompletedVideoSenderOffestInfos(void *, PackageBase *e)
{
    PackageBase::clear(e);
}

// --- Parameter storage -------------------------------------------------------------------------------------

void SendCardAccessor::SaveParameter(QList<DeviceBase> cards)
{
    qDebug() << "enter, deviList.count:" << cards.size() << ", CommandTimeOut::SENDER_SAVEPARAMS_TIMEOUT:"
             << SaveTimeout << ", m_sendCmd:" << m_sendCmd;
    // The wait below runs the event loop, so a click or timer handled there can call SaveParameter
    // again. Without this guard the inner call would overwrite the serial and flags that the outer
    // one is waiting on.
    if (m_inSave) {
        qWarning() << "a save sequence is already waiting; this one is refused";
        report(nullptr, true, &ResultDataOfDevice::isSenderSave, ResultRequestFailed);
        return;
    }
    m_inSave = true;
    QString tag = m_sendCmd;
    m_IsSendCmd = false;
    for (int i = 0; i < cards.size(); ++i) {
        // Cleared before each send, so that the completion of the previous card cannot end the
        // wait for this one.
        m_isSendFinished = false;
        m_saveFinished = false;
        // The last card alone gets the final tag. With three cards the first two go out under
        // m_sendCmd and the third under m_writeSaveParameters. An empty list never enters the
        // loop, so nothing is sent or reported.
        if (i == cards.size() - 1)
            tag = m_writeSaveParameters;
        // The flag was cleared before the loop, so finding it set means something raised it while
        // an earlier card was being handled. The remaining cards are then left out.
        if (m_IsSendCmd) {
            qDebug() << "m_IsSendCmd:" << "true";
            break;
        }
        const DeviceBase &card = cards.at(i);
        PackageRequestWriteData *package =
            HXProtocolParser::writeSaveSendCardsParameters(card.portName, card.sendAddr, SaveTimeout, tag, false);
        if (!package) {
            report(nullptr, true, &ResultDataOfDevice::isSenderSave, ResultRequestFailed);
            break;
        }
        m_saveSerial = package->getSerialNum();
        // A refused send still completes (as a failed send), which ends this wait.
        const bool sent = send(package, &SendCardAccessor::CompletedParameterInfos);
        qDebug() << "temMsgProxy->SendRequestWriteData ret:" << (sent ? "true" : "false");
        QElapsedTimer waited;
        waited.start();
        // Cards are saved one at a time. Nothing in this loop sets m_saveFinished, so events must
        // be processed for the completion to arrive. The time limit ends the wait if it never
        // does, and the 100 microsecond sleep keeps the loop from taking a whole core.
        while (!m_saveFinished && waited.elapsed() < SaveTimeout + WaitMarginMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QThread::usleep(100);
        }
        if (!m_saveFinished) {
            qWarning() << "save of card" << card.sendAddr << "never completed";
            report(nullptr, true, &ResultDataOfDevice::isSenderSave, ResultRequestFailed);
            // One card without an answer ends the sequence; the cards after it are not tried.
            break;
        }
    }
    m_saveSerial = 0;
    // The breaks above leave just the loop, so they all arrive here. An early return in between
    // would keep m_inSave set and make every later save be refused.
    m_inSave = false;
}

// --- Mapping -----------------------------------------------------------------------------------------------------

bool SendCardAccessor::ReadMappingDataFromLocalFile(QString filePath, QByteArray &data)
{
    QFile file(filePath);
    if (!file.exists())
        return false;
    // Checked before reading, so an oversized file is never loaded. WriteMappingFrontToScan passes
    // the length as an unsigned short, so the limit must not exceed 65535 or the length sent would
    // wrap.
    if (file.size() > MaxMappingFileSize) {
        qWarning() << "mapping file too large for one write:" << file.size();
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "mapping file cannot be read:" << filePath;
        return false;
    }
    const QByteArray content = file.readAll();
    file.close();
    if (content.isEmpty()) {
        qWarning() << "mapping file is empty:" << filePath;
        return false;
    }
    // The caller's array is assigned after every check has passed, so it is left as it was
    // whenever false is returned.
    data = content;
    return true;
}

// Loads the file, writes it to the scanner and, once that succeeds, has the completion slot store
// it permanently. True means the first write was accepted for sending; the final outcome arrives
// as an isMappingFrontToScanner report.
bool SendCardAccessor::WriteMappingFrontToScan(QString filePath, DeviceBase card)
{
    QByteArray data;
    if (!ReadMappingDataFromLocalFile(filePath, data))
        return false;
    PackageRequestWriteData *package = HXProtocolParser::WriteMappingFrontToScaner(
        card.portName, card.sendAddr, card.portAddr, card.scanAdde, ReadTimeout, m_WriteMappingFrontToScannerTag,
        false, data, static_cast<unsigned short>(data.size()));
    if (!package)
        return false;
    // Each sequence carries its own copy of the card, released when the sequence ends.
    package->setUserToken(new DeviceBase(card));
    return send(package, &SendCardAccessor::CompletedWriteMappingFrontToScan);
}

bool SendCardAccessor::SolidifyMappingFrontToScan(DeviceBase card)
{
    PackageRequestWriteData *package = HXProtocolParser::SaveScannerFontLibToFlash(
        card.portName, card.sendAddr, card.portAddr, card.scanAdde, ReadTimeout, m_SolidifyMappingFrontToScannerTag,
        false);
    if (!package)
        return false;
    package->setUserToken(new DeviceBase(card));
    // Uses the same completion slot as the write before it. The different tag is what makes the
    // slot report the end instead of starting this step again.
    return send(package, &SendCardAccessor::CompletedWriteMappingFrontToScan);
}

void SendCardAccessor::CompletedWriteMappingFrontToScan(void *, PackageBase *e)
{
    if (!e)
        return;
    // The card copy attached when the package was built. It supplies the full address, including
    // port and scanner, for the second step.
    auto *card = static_cast<DeviceBase *>(e->getUserToken());
    const QString tag = e->getTag();
    if (tag == m_WriteMappingFrontToScannerTag || tag == m_SolidifyMappingFrontToScannerTag) {
        if (!e->isPackageSuccess())
            report(e, true, &ResultDataOfDevice::isMappingFrontToScanner, ResultRequestFailed);
        else if (tag == m_WriteMappingFrontToScannerTag && card)
            SolidifyMappingFrontToScan(*card);
        else
            report(e, true, &ResultDataOfDevice::isMappingFrontToScanner, ResultSucceeded);
    }
    // Runs on success and failure alike, since each package has its own copy. Deleting a null
    // token does nothing.
    delete card;
    PackageBase::clear(e);
}

void SendCardAccessor::CompletedWriteScanerMapping(void *, PackageBase *e)
{
    if (!e)
        return;
    const EResultType type = e->isPackageSuccess() ? ResultSucceeded : ResultRequestFailed;
    // Opening and closing the mapping share this slot, and the tag selects which flag the report
    // carries. The package is released in either case.
    if (e->getTag() == m_WriteScanerCloseMappingTag)
        report(e, true, &ResultDataOfDevice::isCloseMapping, type);
    else if (e->getTag() == m_WriteScanerOpenMappingTag)
        report(e, true, &ResultDataOfDevice::isOpenMapping, type);
    PackageBase::clear(e);
}

void SendCardAccessor::ApplyScreenMontageCtrl(DeviceBase)
{
}
