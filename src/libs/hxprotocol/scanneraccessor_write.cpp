// The receiving-card accessor's writes: the write runs, the per-card writes and their
// completions.
#include "scanneraccessor.h"

#include "gaincaculatoraccessor.h"
#include "hxprotocolparser.h"
#include "orincurrencycommon.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <cmath>

namespace {

// Marks the copy sent to a hot-backup partner: writeGamma becomes writeGammaslv. judgeWrite
// accepts both forms, so the suffix must be the same for sending and judging.
const QString PartnerSuffix = QStringLiteral("slv");
constexpr int SaveSignalDelayMs = 1000;

// These setters share the FlagSetter signature, so judgeWrite and reportWriteFailure can serve all
// kinds of write and still mark in the failure record which function failed.
void flagGlobal(ResultDataOfDevice *r) { r->isGlobalBrightness = true; }
void flagRed(ResultDataOfDevice *r) { r->isRedBrightness = true; }
void flagGreen(ResultDataOfDevice *r) { r->isGreenBrightness = true; }
void flagBlue(ResultDataOfDevice *r) { r->isBlueBrightness = true; }
// One package carries all three channels, so its failure counts against all three.
void flagRgb(ResultDataOfDevice *r)
{
    r->isRedBrightness = true;
    r->isGreenBrightness = true;
    r->isBlueBrightness = true;
}
void flagGamma(ResultDataOfDevice *r) { r->isGamma = true; }
void flagGain(ResultDataOfDevice *r) { r->isGain = true; }
void flagSave(ResultDataOfDevice *r) { r->isScanBoardSave = true; }
void flagSelfTest(ResultDataOfDevice *r) { r->isSelfTest = true; }
void flagMapping(ResultDataOfDevice *r) { r->isMapping = true; }
void flag18Bit(ResultDataOfDevice *r) { r->is18Bit = true; }
void flagGlassmere(ResultDataOfDevice *r) { r->isGlassmere = true; }
void flagTempRed(ResultDataOfDevice *r) { r->isColorTempRed = true; }
void flagTempVRed(ResultDataOfDevice *r) { r->isColorTempVRed = true; }
void flagTempGreen(ResultDataOfDevice *r) { r->isColorTempGreen = true; }
void flagTempBlue(ResultDataOfDevice *r) { r->isColorTempBlue = true; }
void flagTempRgb(ResultDataOfDevice *r)
{
    r->isColorTempRed = true;
    r->isColorTempGreen = true;
    r->isColorTempBlue = true;
}

// A power curve of `count` 16-bit levels for the chips whose table the card's own curve
// computation does not cover.
void fillPowerCurve(int *table, int count, double gamma)
{
    // Leaves the table alone when there is nothing to fill.
    if (!table || count <= 0)
        return;
    // Written as a negated comparison so that NaN is caught along with zero and negative values;
    // all of them fall back to a straight line.
    if (!(gamma > 0.0))
        gamma = 1.0;
    // The first entry is 0 and the last is 65535. With 256 entries and gamma 2.0, entry 51 has x =
    // 0.2 and becomes 65535 * 0.04, rounded to 2621. A table of one entry uses x = 0, which avoids
    // dividing by zero.
    for (int i = 0; i < count; ++i) {
        const double x = count > 1 ? double(i) / double(count - 1) : 0.0;
        table[i] = int(std::lround(65535.0 * std::pow(x, gamma)));
    }
}

} // namespace

// --- Public write runs ----------------------------------------------------------------------

#define SCANNER_SEND(Name, Flag)                                                                  \
    void ScannerAccessor::Name(ScanBoardMsg msg)                                                  \
    {                                                                                             \
        msg.SetDefaultSendValue();                                                                \
        msg.Flag = true;                                                                          \
        SendData(msg);                                                                            \
    }

// Each line defines one public send. The message is taken by value, so the caller's copy keeps its
// flags, and the wanted flag is set after SetDefaultSendValue so that the reset can't undo it.
// SendData then returns when the run is over, not when the packages have gone out.
SCANNER_SEND(SendGlobalBrightness, isSendGlobalBrightness)
SCANNER_SEND(SendRBrightness, isSendRedBrightness)
SCANNER_SEND(SendGBrightness, isSendGreenBrightness)
SCANNER_SEND(SendBBrightness, isSendBlueBrightness)
SCANNER_SEND(SendGammaValue, isSendGamma)
SCANNER_SEND(SendGainValue, isSendGain)
SCANNER_SEND(sendColorTempValue, isSendcolortemperatrue)
SCANNER_SEND(SendSelfTestCmd, isSendSelfTest)
SCANNER_SEND(SendMappingCmd, isSendMapping)
SCANNER_SEND(SendenableBitCmd, isSend18Bit)
SCANNER_SEND(SendBitGlassmereCmd, isSendGlassmere)

void ScannerAccessor::SendALLBrightness(ScanBoardMsg msg)
{
    qDebug() << "enter";
    msg.SetDefaultSendValue();
    // Sends the three channels in one package per card, where the single-channel sends need a run
    // each.
    msg.isSendAllBrightness = true;
    SendData(msg);
}

void ScannerAccessor::SaveScanBoardParameter()
{
    qDebug() << "enter";
    // A save carries no values, so an empty message with just the save flag is enough; SendSaveCmd
    // is given the card alone.
    ScanBoardMsg msg;
    msg.SetDefaultSendValue();
    msg.isSendSaveParameters = true;
    SendData(msg);
}

// Sends to all cards first and waits afterwards, so packages for several cards are outstanding
// together. While it waits it processes events on this thread, which means that other slots, and
// even another call of SendData, can run before it returns.
void ScannerAccessor::SendData(const ScanBoardMsg &msg)
{
    qDebug() << "enter";
    if (m_inRun) {
        // A run started from inside another run's wait would share its bookkeeping.
        qWarning() << "a write run is already waiting; this one is refused";
        // The refused call gets a failure record of its own and leaves the members of the waiting
        // run as they are.
        auto *refused = new ResultDataOfDevice;
        refused->setResultType(ResultRequestFailed);
        refused->setIsWrite(true);
        NotifyCompletedEvent(refused);
        return;
    }
    // Everything the completions write to is reset before the first package goes out; a failure
    // left over from the last run would otherwise stop this one at its first card.
    m_inRun = true;
    m_WriteFlag = false;
    m_isStopWrite = false;
    m_runFailed = false;
    m_runPending.clear();

    // One record serves the whole run. SendOneData marks in it what was sent, and it's either
    // handed to the receiver or deleted below.
    auto *result = new ResultDataOfDevice;
    for (const DeviceBase &card : qAsConst(m_writeDeviceList)) {
        // judgeWrite sets the flag on a failure, and the cards that haven't been served yet are
        // then left out. Packages already sent are still waited for.
        if (m_isStopWrite)
            break;
        SendOneData(card, result, msg);
    }
    qDebug() << "wait, m_WriteFlag:" << m_WriteFlag;

    // Every package completes (the proxy completes a refused or lost one itself), so the
    // bound only guards against a proxy that breaks that promise.
    QElapsedTimer waited;
    // The clock starts after the last card has been sent. The limit is 40000 + 5000 = 45000 ms for
    // all outstanding packages together, not for each one.
    waited.start();
    // The set shrinks inside processEvents: a queued completion runs its slot, and releaseWrite
    // removes the serial number. Without event processing here the completions would not be
    // delivered and the loop would run to its limit. With an empty write list the loop is skipped
    // and the run ends as a success.
    while (!m_runPending.isEmpty() && waited.elapsed() < LongTimeout + WaitMarginMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // A pause of 100 microseconds per round keeps the wait from taking a whole processor core.
        QThread::usleep(100);
    }
    // Cleared before any notification, so that a receiver can start the next run from its handler
    // without being refused.
    m_inRun = false;
    qDebug() << "wait, m_WriteFlag:" << m_WriteFlag;

    if (!m_runPending.isEmpty()) {
        qWarning() << "write run ended with" << m_runPending.size() << "packages unanswered";
        // Once the set is empty, a package that completes late is no longer found by releaseWrite
        // and can't mark a following run as failed.
        m_runPending.clear();
        result->setResultType(ResultRequestFailed);
        result->setCommResult(OrinEnum::CommResults::timeout);
        result->setIsWrite(true);
        NotifyCompletedEvent(result);
        return;
    }
    // The two flags cover different cases: m_runFailed is set for a counted package that failed or
    // a request that couldn't be built, m_isStopWrite for a failure that judgeWrite has matched by
    // tag.
    if (m_runFailed || m_isStopWrite) {
        delete result; // each failure has been reported by its completion
        return;
    }
    result->setResultType(ResultSucceeded);
    result->setIsWrite(true);
    NotifyCompletedEvent(result);
}

// Carries out one function for one card: the first flag that is set in the order below wins, and
// further flags are ignored. The marks in result say what was attempted, not that it worked;
// SendData decides later whether the record is sent.
void ScannerAccessor::SendOneData(DeviceBase card, ResultDataOfDevice *result, ScanBoardMsg msg)
{
    qDebug() << "enter";
    if (msg.isSendGlobalBrightness) {
        result->isGlobalBrightness = true;
        SendGlobalBright(card, msg);
    } else if (msg.isSendcolortemperatrue) {
        qDebug() << "getReadData.isSendcolortemperatrue:" << "true";
        result->isColorTempRed = true;
        result->isColorTempVRed = true;
        result->isColorTempGreen = true;
        result->isColorTempBlue = true;
        sendColorTempRGBData(card, msg);
    } else if (msg.isSendGamma) {
        // The curve is computed from the message and turned into bytes before anything is sent.
        // The table comes from new[] and belongs to this branch, so it's freed as soon as the
        // bytes exist.
        int count = 0;
        int *table = getGammaTable(count, msg);
        QByteArray bytes;
        OrinCurrencyCommon::GetGammaTable(table, count, &bytes);
        delete[] table;
        msg.gammaTableData = bytes;
        // Keeps the last gamma message, including its table and card, for getReadData.
        m_scanBoardMsg = msg;
        m_scanBoardMsg.device = card;
        result->isGamma = true;
        // The gamma value goes first, then the table. Both are packages of the same run, so a
        // failure of either makes the run fail.
        SendGamma(card, msg);
        SendGammaTable(card, msg);
        // The table itself is not dumped: only its first bytes.
        qDebug() << "send Gamma:" << m_scanBoardMsg.gammaValue << ", GammaTable:" << bytes.left(16).toHex()
                 << ", GammTable Lenght:" << bytes.size();
    } else if (msg.isSendGain) {
        result->isGain = true;
        SendGaim(card, msg);
    } else if (msg.isSendRedBrightness) {
        result->isRedBrightness = true;
        SendRBright(card, msg);
    } else if (msg.isSendGreenBrightness) {
        result->isGreenBrightness = true;
        SendGBright(card, msg);
    } else if (msg.isSendBlueBrightness) {
        result->isBlueBrightness = true;
        SendBBright(card, msg);
    } else if (msg.isSendAllBrightness) {
        // Marks the three channels separately in the result although a single package carries
        // them, which matches what flagRgb marks when that package fails.
        qDebug() << "getReadData.isSendAllBrightness is true";
        result->isRedBrightness = true;
        result->isGreenBrightness = true;
        result->isBlueBrightness = true;
        SendRGBBright(card, msg);
    } else if (msg.isSendSaveParameters) {
        result->isScanBoardSave = true;
        SendSaveCmd(card);
    } else if (msg.isSendSelfTest) {
        result->isSelfTest = true;
        SendSelfTestCmdValue(card, msg);
    } else if (msg.isSendMapping) {
        result->isMapping = true;
        SetMapping(card, msg);
    } else if (msg.isSend18Bit) {
        result->is18Bit = true;
        setBitMode(card, msg);
    } else if (msg.isSendGlassmere) {
        result->isGlassmere = true;
        setGlassmere(card, msg);
    }
}

// --- Sending and judging --------------------------------------------------------------------

void ScannerAccessor::sendWrite(PackageRequestWriteData *package, Slot slot)
{
    // No package means no completion, so nothing is added to the set, which would keep the run
    // waiting to its limit. The run is marked as failed instead.
    if (!package) {
        qWarning() << "no write request could be built";
        if (m_inRun)
            m_runFailed = true;
        return;
    }
    // The slot is connected before sending, so the completion can't be missed.
    connect(package, &PackageBase::CompleteRequestEvent, this, slot);
    // The serial number is entered before sending, so that the completion finds it. Outside a run
    // the write isn't counted: a failure is still reported by its slot, but no success record
    // follows.
    if (m_inRun)
        m_runPending.insert(package->getSerialNum());
    sendPackage(package);
}

void ScannerAccessor::sendCardWrite(const DeviceBase &card, const WriteBuilder &build, const QString &tag,
                                    Slot slot, bool partner)
{
    // build runs once per destination, because each package needs its own address and tag. This is
    // why the builders capture their values by copy.
    sendWrite(build(card, tag), slot);
    DeviceBase mate;
    // The partner is asked for only when the caller wants a copy. With no matching backup entry
    // the card's own write is all that is sent.
    if (partner && GetBackupDeviceInfo(card, &mate))
        sendWrite(build(mate, tag + PartnerSuffix), slot);
}

void ScannerAccessor::reportWriteFailure(PackageBase *e, FlagSetter flags)
{
    // Each failure gets a new record, because the receiver takes it over. It's filled while the
    // package still exists; the callers release the package afterwards.
    auto *result = new ResultDataOfDevice;
    fillResult(result, e, ResultRequestFailed, true);
    flags(result);
    NotifyCompletedEvent(result);
}

void ScannerAccessor::releaseWrite(PackageBase *e)
{
    // remove() returns true only for a package counted in the current run, so a failed write from
    // outside a run doesn't spoil the run's outcome.
    if (m_runPending.remove(e->getSerialNum()) && !e->isPackageSuccess())
        m_runFailed = true;
    // Deletion is left to the event loop, which keeps the package valid until the slot that is
    // handling it has returned.
    e->deleteLater();
}

void ScannerAccessor::judgeWrite(PackageBase *e, const QString &tag, FlagSetter flags, bool setsWriteFlag,
                                 bool onlyFirstFailure)
{
    // Without a package there is neither a tag to compare nor a serial number to release.
    if (!e)
        return;
    const QString packageTag = e->getTag();
    // The partner's copy is judged like the card's own write: a run succeeds only when
    // both paths took the value.
    if (packageTag == tag || packageTag == tag + PartnerSuffix) {
        if (e->isPackageSuccess()) {
            if (setsWriteFlag)
                m_WriteFlag = true;
        } else {
            // Decided before the stop flag is set; the other way round, onlyFirstFailure would
            // suppress the first failure too. If two cards refuse the red brightness, the first is
            // reported and the second stays silent, while both count in m_runFailed.
            const bool report = !onlyFirstFailure || !m_isStopWrite;
            m_isStopWrite = true;
            if (report)
                reportWriteFailure(e, flags);
        }
    }
    // Runs for a package with a foreign tag as well. If it were skipped, the serial number would
    // stay in the set and SendData would wait until its limit.
    releaseWrite(e);
}

// Looks up the backup path for a card. Port name and sender index have to match, and the first
// fitting entry is taken. When it returns false, partner is left unchanged.
bool ScannerAccessor::GetBackupDeviceInfo(DeviceBase card, DeviceBase *partner)
{
    for (const HotBackupData &entry : qAsConst(m_sysBackupInfoList)) {
        // A card address with port 255 matches whatever main port the entry names; any other port
        // must be equal.
        if (entry.mainPortName == card.portName && entry.mainSenderIndex == card.sendAddr
            && (card.portAddr == 255 || entry.mainPort == card.portAddr)) {
            // partner may be null when a caller just wants to know whether a backup exists. Port
            // name and sender come from the entry, while port and card index are those of the card
            // itself.
            if (partner) {
                partner->portName = entry.backupPortName;
                partner->sendAddr = entry.backupSenderIndex;
                partner->portAddr = card.portAddr;
                partner->scanAdde = card.scanAdde;
            }
            return true;
        }
    }
    return false;
}

// --- Per-card writes ---------------------------------------------------------------------------

#define SCANNER_ONE_BYTE(Name, Builder, Field, TagMember, SlotName)                                \
    void ScannerAccessor::Name(DeviceBase card, ScanBoardMsg msg)                                  \
    {                                                                                              \
        const int value = msg.Field;                                                               \
        sendCardWrite(                                                                             \
            card,                                                                                  \
            [value](const DeviceBase &to, const QString &tag) {                                    \
                return HXProtocolParser::Builder(to.portName, to.sendAddr, to.portAddr, to.scanAdde, \
                                                 LongTimeout, tag, false, value);                  \
            },                                                                                     \
            TagMember, &ScannerAccessor::SlotName, true);                                          \
    }

// Each line defines a write of one message field to a card and its partner, with the 40 second
// timeout. The field is copied into the lambda, so both destinations get the same value. SendGamma
// sends the value alone; the curve follows through SendGammaTable.
SCANNER_ONE_BYTE(SendGlobalBright, writeGlobalBrightness, globalBrightness, m_writeGlobalBrightness,
                 CompletedWriteGlobalBrightInfos)
SCANNER_ONE_BYTE(SendRBright, writeRedBrightness, redBrightness, m_writeRedBrightness, CompletedWriteRBrightInfos)
SCANNER_ONE_BYTE(SendGBright, writeGreenBrightness, greenBrightness, m_writeGreenBrightness,
                 CompletedWriteGBrightInfos)
SCANNER_ONE_BYTE(SendBBright, writeBlueBrightness, blueBrightness, m_writeBlueBrightness, CompletedWriteBBrightInfos)
SCANNER_ONE_BYTE(SendGamma, writeGamma, gammaValue, m_writeGamma, CompletedWriteGammaInfos)

void ScannerAccessor::SendRGBBright(DeviceBase card, ScanBoardMsg msg)
{
    qDebug() << "enter";
    // Each channel travels as one byte, so just the low eight bits count: 300 would be sent as 44.
    const auto red = static_cast<unsigned char>(msg.redBrightness);
    const auto green = static_cast<unsigned char>(msg.greenBrightness);
    const auto blue = static_cast<unsigned char>(msg.blueBrightness);
    sendCardWrite(
        card,
        [=](const DeviceBase &to, const QString &tag) {
            return HXProtocolParser::writeRGBBrightness(to.portName, to.sendAddr, to.portAddr, to.scanAdde,
                                                        LongTimeout, tag, false, red, green, blue);
        },
        m_writeRGBBrightness, &ScannerAccessor::CompletedWriteRGBBrightInfos, true);
}

void ScannerAccessor::SendGammaTable(DeviceBase card, ScanBoardMsg msg)
{
    // Skipped when a write has already failed, or when the message asks for the gamma value
    // without its table.
    if (m_isStopWrite || msg.noGammaTable)
        return;
    // The bytes are captured as a QByteArray, which shares its data, so the copies for card and
    // partner don't duplicate the table.
    const QByteArray table = msg.gammaTableData;
    sendCardWrite(
        card,
        [table](const DeviceBase &to, const QString &tag) {
            return HXProtocolParser::writeRedGammaTableData(to.portName, to.sendAddr, to.portAddr, to.scanAdde,
                                                            LongTimeout, tag, false, table, 0);
        },
        m_writeRedGammaTableData, &ScannerAccessor::CompletedWriteGammaTableInfos, true);
}

void ScannerAccessor::SendGaim(DeviceBase card, ScanBoardMsg msg)
{
    // The config object of the chip type turns the three gains into the register image. This is
    // the counterpart of the decoding in readScannerBaseProcess.
    ChipRegistorConfigBase *config = GainCaculatorAccessor::CreateRegistorConfig(msg.chipType);
    if (config->chipInfo && config->chipInfo->gainSupported) {
        // Gains are limited to their low byte: 0x1FF is written as 0xFF.
        config->redGain = static_cast<unsigned char>(msg.redGain & 0xFF);
        config->greenGain = static_cast<unsigned char>(msg.greenGain & 0xFF);
        config->blueGain = static_cast<unsigned char>(msg.blueGain & 0xFF);
        // Must come before registerData is read, since it builds the image from the gains just
        // set.
        config->toBytes();
        const QByteArray image = config->registerData;
        if (image.isEmpty()) {
            // A chip whose class builds no image: an empty register write would only
            // look like a success.
            qWarning() << "chip" << int(msg.chipType) << "has no gain image to write";
        } else {
            sendCardWrite(
                card,
                [image](const DeviceBase &to, const QString &tag) {
                    return HXProtocolParser::writeConfigRegister(to.portName, to.sendAddr, to.portAddr,
                                                                 to.scanAdde, LongTimeout, tag, false, image);
                },
                m_writeConfigRegister, &ScannerAccessor::CompletedWriteGainInfos, true);
        }
    }
    // The lambda holds its own copy of the image, so no package depends on this object when it
    // goes.
    config->deleteLater();
}

void ScannerAccessor::sendColorTempRGBData(DeviceBase card, ScanBoardMsg msg)
{
    qDebug() << "enter";
    // The colour temperature takes its values from the brightness fields of the message. One
    // package carries all three, with a timeout of 10 seconds where the brightness writes allow
    // 40.
    const auto red = static_cast<unsigned char>(msg.redBrightness);
    const auto green = static_cast<unsigned char>(msg.greenBrightness);
    const auto blue = static_cast<unsigned char>(msg.blueBrightness);
    sendCardWrite(
        card,
        [=](const DeviceBase &to, const QString &tag) {
            return HXProtocolParser::writeColorTempRGBValue(to.portName, to.sendAddr, to.portAddr, to.scanAdde,
                                                            ColorTempTimeout, tag, false, red, green, blue);
        },
        m_writeColorTempRGBData, &ScannerAccessor::completedWriteColorTempRGBInfos, true);
}

void ScannerAccessor::sendColorTemp(DeviceBase card, ScanBoardMsg msg)
{
    // The calls follow one another without looking at a reply. Outside a run nothing waits for
    // these packages, so each one's completion slot is what reports a failure.
    qDebug() << "enter" << "分别发送R、虚拟R、G、B";
    qDebug() << "invoke sendColorTempRedData";
    sendColorTempRedData(card, msg);
    qDebug() << "invoke sendColorTempGreenData";
    sendColorTempGreenData(card, msg);
    qDebug() << "invoke sendColorTempBlueData";
    sendColorTempBlueData(card, msg);
    qDebug() << "finished";
}

void ScannerAccessor::sendColorTempRedData(DeviceBase card, ScanBoardMsg msg)
{
    // Red and virtual red are two separate writes of the same value, each with its own tag and
    // completion slot.
    const int red = msg.redBrightness;
    // Kept as named builders because each is used twice, for the card and for its partner.
    const WriteBuilder redWrite = [red](const DeviceBase &to, const QString &tag) {
        return HXProtocolParser::writeColorTempRedValue(to.portName, to.sendAddr, to.portAddr, to.scanAdde,
                                                        ColorTempTimeout, tag, false, red);
    };
    const WriteBuilder virtualRedWrite = [red](const DeviceBase &to, const QString &tag) {
        return HXProtocolParser::writeColorTempVRedValue(to.portName, to.sendAddr, to.portAddr, to.scanAdde,
                                                         ColorTempTimeout, tag, false, red);
    };
    // Red and virtual red on the card, then both on its partner.
    sendCardWrite(card, redWrite, m_writeColorTempRedData, &ScannerAccessor::completedWriteColorTempRedInfos, false);
    // The partner argument is false in both calls, because with true the partner's red would go
    // out before the card's virtual red. The partner is served below.
    sendCardWrite(card, virtualRedWrite, m_writeColorTempVRedData,
                  &ScannerAccessor::completedWriteColorTempVRedInfos, false);
    DeviceBase mate;
    // With a backup entry this makes four packages: two for the card and then two for the partner.
    if (GetBackupDeviceInfo(card, &mate)) {
        sendWrite(redWrite(mate, m_writeColorTempRedData + PartnerSuffix),
                  &ScannerAccessor::completedWriteColorTempRedInfos);
        sendWrite(virtualRedWrite(mate, m_writeColorTempVRedData + PartnerSuffix),
                  &ScannerAccessor::completedWriteColorTempVRedInfos);
    }
}

void ScannerAccessor::sendColorTempGreenData(DeviceBase card, ScanBoardMsg msg)
{
    const int green = msg.greenBrightness;
    sendCardWrite(
        card,
        [green](const DeviceBase &to, const QString &tag) {
            return HXProtocolParser::writeColorTempGreenValue(to.portName, to.sendAddr, to.portAddr, to.scanAdde,
                                                              ColorTempTimeout, tag, false, green);
        },
        m_writeColorTempGreenData, &ScannerAccessor::completedWriteColorTempGreenInfos, true);
}

void ScannerAccessor::sendColorTempBlueData(DeviceBase card, ScanBoardMsg msg)
{
    const int blue = msg.blueBrightness;
    sendCardWrite(
        card,
        [blue](const DeviceBase &to, const QString &tag) {
            return HXProtocolParser::writeColorTempBlueValue(to.portName, to.sendAddr, to.portAddr, to.scanAdde,
                                                             ColorTempTimeout, tag, false, blue);
        },
        m_writeColorTempBlueData, &ScannerAccessor::completedWriteColorTempBlueInfos, true);
}

// Sends up to three independent commands to the card: lock, self test and kill, in this order.
// They don't exclude each other; with lock and kill both set, two packages go out. No copy goes to
// a backup partner.
void ScannerAccessor::SendSelfTestCmdValue(DeviceBase card, ScanBoardMsg msg)
{
    struct Step
    {
        bool on;
        unsigned char value;
        // The three builders share this signature, which lets one loop call them through a
        // pointer.
        PackageRequestWriteData *(*build)(QString, unsigned char, unsigned char, unsigned short, int, QString,
                                          bool, QByteArray);
        // Tells the commands apart in CompletedSelfTestParameter, which serves all three.
        QString tag;
    };
    const Step steps[] = {
        {msg.isLock, msg.lockValue, &HXProtocolParser::writeSetLockMode, m_LockMode},
        {msg.isSelfTest, msg.selfTestValue, &HXProtocolParser::writeSelfTestMode, m_SelfTest},
        {msg.isKill, msg.killValue, &HXProtocolParser::writeSetKillMode, m_KillMode},
    };
    for (const Step &step : steps) {
        if (!step.on)
            continue;
        // The payload is an array of exactly one byte holding the value of this command.
        sendWrite(step.build(card.portName, card.sendAddr, card.portAddr, card.scanAdde, LongTimeout, step.tag,
                             false, QByteArray(1, char(step.value))),
                  &ScannerAccessor::CompletedSelfTestParameter);
    }
}

void ScannerAccessor::SetMapping(DeviceBase card, ScanBoardMsg msg)
{
    // Goes to the card alone: sendWrite is called directly, so no partner copy is made.
    sendWrite(HXProtocolParser::WriteScanerMapping(card.portName, card.sendAddr, card.portAddr, card.scanAdde,
                                                   LongTimeout, m_WriteScanerCloseMappingTag, false, msg.mappingOn),
              &ScannerAccessor::CompletedWriteScanerMapping);
}

void ScannerAccessor::setBitMode(DeviceBase card, ScanBoardMsg msg)
{
    // The completion judges the package by the tag it carries, so this write needs no tag member.
    // As with the mapping, the partner gets no copy.
    sendWrite(HXProtocolParser::writeScanner18BitEnable(card.portName, card.sendAddr, card.portAddr, card.scanAdde,
                                                        LongTimeout, QString(), msg.is18BitEnable),
              &ScannerAccessor::completeWritebitparam);
}

QMap<int, structGlassmere> ScannerAccessor::getGlassmereMap()
{
    // Each row is a level followed by the two numbers for it. From 0 upwards they move by 8 and -4
    // per level, so level 3 gives 128 + 24 = 152 and -12; below 0 the steps are uneven, which is
    // why the values are listed and not computed.
    static const int table[][3] = {
        {-6, 58, 35},  {-5, 68, 30},  {-4, 80, 24},  {-3, 92, 18},  {-2, 110, 9}, {-1, 118, 5},   {0, 128, 0},
        {1, 136, -4},  {2, 144, -8},  {3, 152, -12}, {4, 160, -16}, {5, 168, -20}, {6, 176, -24},
    };
    QMap<int, structGlassmere> map;
    for (const auto &row : table)
        map.insert(row[0], structGlassmere{row[1], row[2]});
    return map;
}

void ScannerAccessor::setGlassmere(DeviceBase card, ScanBoardMsg msg)
{
    m_glassmereMap = getGlassmereMap();
    // value() looks up without inserting. A level outside -6 to 6 isn't in the map and yields a
    // default-constructed entry, not an error.
    const structGlassmere level = m_glassmereMap.value(msg.glassmereLevel);
    sendWrite(HXProtocolParser::setGlassmereInfo(card.portName, card.sendAddr, card.portAddr, card.scanAdde,
                                                 LongTimeout, QString(), msg.glassmereEnable, level.scale,
                                                 level.offset),
              &ScannerAccessor::completeWriteGlassmereparam);
}

void ScannerAccessor::SendSaveCmd(DeviceBase card)
{
    qDebug() << "enter, device.PortName:" << card.portName << ", sendAddr:" << card.sendAddr
             << ", portAddr:" << card.portAddr << ", scanAdde:" << card.scanAdde;
    // Tells the card to store its parameters. This version counts in a write run, unlike
    // sendScannerSaveCmd, which sends the same command with another completion slot.
    sendWrite(HXProtocolParser::writeSaveScanBoardParameters(card.portName, card.sendAddr, card.portAddr,
                                                             card.scanAdde, LongTimeout, m_SaveScanBoardParameters,
                                                             false),
              &ScannerAccessor::CompletedSaveScanBoardParameter);
}

void ScannerAccessor::sendScannerSaveCmd(DeviceBase card, bool notify)
{
    // A single flag for the accessor: the latest call decides whether a completion is followed by
    // the signal.
    m_isEmitSaveCompleted = notify;
    auto *package = HXProtocolParser::writeSaveScanBoardParameters(card.portName, card.sendAddr, card.portAddr,
                                                                   card.scanAdde, LongTimeout,
                                                                   m_SaveScanBoardParameters, false);
    if (!package)
        return;
    // Connected and sent without sendWrite, so the package isn't entered in m_runPending and a run
    // doesn't wait for it.
    connect(package, &PackageBase::CompleteRequestEvent, this, &ScannerAccessor::slot_completedSaveScannerParameter);
    sendPackage(package);
}

void ScannerAccessor::sendCabinetBaseInfoFlag(DeviceBase card)
{
    auto *package = HXProtocolParser::writeCabinetBaseInfoFlagWhileRead(card.portName, card.sendAddr, card.portAddr,
                                                                        card.scanAdde, LongTimeout,
                                                                        m_WriteCabinetBaseInfoFlag);
    // Without a package no completion would continue the walk, so it moves on to the next port
    // from here.
    if (!package) {
        nextPortStep();
        return;
    }
    // Part of the walk: it is the walk's request in flight, not a write run's.
    connect(package, &PackageBase::CompleteRequestEvent, this, &ScannerAccessor::completeWriteCabinetBaseInfoFlag);
    // Stored before sending, so that completeWriteCabinetBaseInfoFlag recognises the reply as the
    // walk's current one.
    m_walkSerial = package->getSerialNum();
    sendPackage(package);
}

// --- Gamma tables -----------------------------------------------------------------------------

int *ScannerAccessor::getGammaTable(int &count, const ScanBoardMsg &msg)
{
    // Two ways lead to a table: the listed chips get one allocated here, and for the others
    // CountGammaCurve supplies it. In both cases the caller owns the result, and count is set to
    // match.
    int *table = nullptr;
    const bool special = m_unNormalChipList.contains(msg.chipType);
    if (special) {
        // The number of entries is two to the power of the gray depth for 12 and 10 bits, 4096 and
        // 1024; any other depth gets 256.
        count = msg.grayDepth == 12 ? 4096 : msg.grayDepth == 10 ? 1024 : 256;
        table = new int[count];
    } else {
        count = 256;
    }
    qDebug() << "10_21 chipType: " << int(msg.chipType);
    if (special) {
        if (msg.chipType == OrinEnum::OrinEnumDefine::Chip_ICN2053)
            get2053GammaTable(table, msg);
        else
            get2055GammaTable(table, msg);
        // Gamma is stored in tenths, so 28 stands for an exponent of 2.8. This call writes each
        // entry of the new array, which is what leaves none undefined.
        fillPowerCurve(table, count, double(float(msg.gammaValue) / 10.0f));
        return table;
    }
    return OrinCurrencyCommon::CountGammaCurve(&count, double(float(msg.gammaValue) / 10.0f), msg.grayBitCount,
                                               1.0, msg.gammaExtendLowGray, msg.gammaLiftMode,
                                               msg.lowGrayQueryMode, msg.grayRealizeType, 0);
}

void ScannerAccessor::get2053GammaTable(int *, const ScanBoardMsg &)
{
    // The chip takes the plain power curve that getGammaTable fills in.
}

void ScannerAccessor::get2055GammaTable(int *, const ScanBoardMsg &)
{
    // As get2053GammaTable.
}

void ScannerAccessor::getUniversalGammaTable(int *&table, int count, const ScanBoardMsg &msg)
{
    // For the listed chips the caller's pointer stays as it was; for the others it's replaced by a
    // newly computed table.
    if (m_unNormalChipList.contains(msg.chipType))
        return;
    table = OrinCurrencyCommon::CountGammaCurve(&count, double(float(msg.gammaValue) / 10.0f), msg.grayBitCount,
                                                1.0, msg.gammaExtendLowGray, msg.gammaLiftMode,
                                                msg.lowGrayQueryMode, msg.grayRealizeType, 0);
}

// Waits while events continue to be handled, so slots of this thread can run in the meantime. It
// takes at least the given time, in rounds of 10 ms.
void ScannerAccessor::DelayTimeOut(int milliseconds)
{
    // Matches the loop below: -10 / 10 + 1 is 0 rounds, whereas 0 and small negative values still
    // give one round.
    if (milliseconds <= -10)
        return;
    // 25 ms gives 25 / 10 + 1 = 3 rounds, so at least 30 ms.
    for (int i = 0; i < milliseconds / 10 + 1; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(10);
    }
}

// --- Completions --------------------------------------------------------------------------------

void ScannerAccessor::CompletedWriteGlobalBrightInfos(void *, PackageBase *e)
{
    // Uses the defaults of judgeWrite: a success sets m_WriteFlag, and each failing card is
    // reported.
    judgeWrite(e, m_writeGlobalBrightness, flagGlobal);
}

void ScannerAccessor::CompletedWriteRBrightInfos(void *, PackageBase *e)
{
    // The last argument limits the reports to the first failure of a run, as for the other
    // brightness channels.
    judgeWrite(e, m_writeRedBrightness, flagRed, true, true);
}

void ScannerAccessor::CompletedWriteGBrightInfos(void *, PackageBase *e)
{
    judgeWrite(e, m_writeGreenBrightness, flagGreen, true, true);
}

void ScannerAccessor::CompletedWriteBBrightInfos(void *, PackageBase *e)
{
    judgeWrite(e, m_writeBlueBrightness, flagBlue, true, true);
}

void ScannerAccessor::CompletedWriteRGBBrightInfos(void *, PackageBase *e)
{
    // Checked here as well as in judgeWrite, because the tag is read for the log first.
    if (!e)
        return;
    const QString tag = e->getTag();
    qDebug() << "enter" << "strTag:" << tag;
    if (tag == m_writeRGBBrightness)
        qDebug() << "strTag == m_writeRGBBrightness";
    judgeWrite(e, m_writeRGBBrightness, flagRgb, true, true);
}

void ScannerAccessor::CompletedWriteGammaInfos(void *, PackageBase *e)
{
    // Passes false, so the gamma value alone doesn't set m_WriteFlag; the completion of the table
    // does. The flag is just logged by SendData and doesn't decide the outcome of the run.
    judgeWrite(e, m_writeGamma, flagGamma, false);
}

void ScannerAccessor::CompletedWriteGainInfos(void *, PackageBase *e)
{
    judgeWrite(e, m_writeConfigRegister, flagGain);
}

void ScannerAccessor::CompletedWriteGammaTableInfos(void *, PackageBase *e)
{
    judgeWrite(e, m_writeRedGammaTableData, flagGamma);
}

void ScannerAccessor::CompletedSaveScanBoardParameter(void *, PackageBase *e)
{
    if (!e)
        return;
    qDebug() << "strTag:" << e->getTag();
    // The codes are logged before judgeWrite, which releases the package.
    if (!e->isPackageSuccess()) {
        qDebug() << "package error, ackCode:" << e->getAckCode() << ", commResult:" << int(e->getCommResult())
                 << ", packResult:" << int(e->getPackResult());
    }
    judgeWrite(e, m_SaveScanBoardParameters, flagSave);
}

void ScannerAccessor::CompletedSelfTestParameter(void *, PackageBase *e)
{
    if (!e)
        return;
    const QString tag = e->getTag();
    // Lock and kill packages are judged against their own tag, everything else against the self
    // test tag. A package with an unknown tag is then released without being judged.
    judgeWrite(e, tag == m_LockMode || tag == m_KillMode ? tag : m_SelfTest, flagSelfTest);
}

void ScannerAccessor::CompletedWriteScanerMapping(void *, PackageBase *e)
{
    judgeWrite(e, m_WriteScanerCloseMappingTag, flagMapping);
}

void ScannerAccessor::completeWritebitparam(void *, PackageBase *e)
{
    // Passing the package's own tag makes the comparison in judgeWrite true, so each completion of
    // this slot is judged. The null test is needed because getTag is called before judgeWrite can
    // check.
    if (e)
        judgeWrite(e, e->getTag(), flag18Bit);
}

void ScannerAccessor::completeWriteGlassmereparam(void *, PackageBase *e)
{
    if (e)
        judgeWrite(e, e->getTag(), flagGlassmere);
}

void ScannerAccessor::completeWriteCabinetBaseInfoFlag(void *, PackageBase *e)
{
    if (!e)
        return;
    // As with the reads, a reply that isn't the walk's current request is released without effect.
    if (e->getSerialNum() != m_walkSerial) {
        e->deleteLater();
        return;
    }
    // Cleared before readCabinetBaseInfo, which stores the serial number of its own request.
    m_walkSerial = 0;
    if (e->isPackageSuccess()) {
        readCabinetBaseInfo(m_readDevice);
    } else {
        // Unlike a failed read, which sends the walk to the next port, a failed flag write is
        // reported to the receiver as a write failure.
        reportWriteFailure(e, flagMapping);
        // Nothing more is read: the walk ends here, and says so.
        emit CompleteAllScannerEventHandler(this);
    }
    e->deleteLater();
}

void ScannerAccessor::completedWriteColorTempRedInfos(void *, PackageBase *e)
{
    if (!e)
        return;
    const QString tag = e->getTag();
    qDebug() << "enter" << "strTag:" << tag;
    // This block only writes the log; the judging, including that of the partner copy, is done by
    // judgeWrite.
    if (tag == m_writeColorTempRedData || tag == m_writeColorTempRedData + PartnerSuffix) {
        qDebug() << "strTag == m_writeColorTempRedData";
        qDebug() << (e->isPackageSuccess() ? "m_WriteFlag = true" : "invoke NotifyCompletedEvent");
    }
    judgeWrite(e, m_writeColorTempRedData, flagTempRed);
}

void ScannerAccessor::completedWriteColorTempVRedInfos(void *, PackageBase *e)
{
    judgeWrite(e, m_writeColorTempVRedData, flagTempVRed);
}

void ScannerAccessor::completedWriteColorTempGreenInfos(void *, PackageBase *e)
{
    judgeWrite(e, m_writeColorTempGreenData, flagTempGreen);
}

void ScannerAccessor::completedWriteColorTempBlueInfos(void *, PackageBase *e)
{
    judgeWrite(e, m_writeColorTempBlueData, flagTempBlue);
}

void ScannerAccessor::completedWriteColorTempRGBInfos(void *, PackageBase *e)
{
    // The log line copes with a null package itself, and judgeWrite returns on one.
    qDebug() << "enter" << "strTag:" << (e ? e->getTag() : QString());
    judgeWrite(e, m_writeColorTempRGBData, flagTempRgb);
}

void ScannerAccessor::slot_completedSaveScannerParameter(void *, PackageBase *e)
{
    if (!e)
        return;
    // Reported directly and not through judgeWrite, so a failure here doesn't set the stop flag of
    // a write run.
    if (!e->isPackageSuccess())
        reportWriteFailure(e, flagSave);
    e->deleteLater();
    // Tested apart from the result, so the signal follows a failed save as well as a successful
    // one. With this as the context object, Qt drops the pending call if the accessor is destroyed
    // within that second.
    if (m_isEmitSaveCompleted) {
        // The card needs about a second to store; wait on a timer, not in this slot.
        QTimer::singleShot(SaveSignalDelayMs, this, [this] { emit signal_scannerSaveParamCompleted(this); });
    }
}
