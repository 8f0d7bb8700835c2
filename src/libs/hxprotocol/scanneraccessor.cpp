// The receiving-card accessor: construction, the card walk and the decoding of what
// the cards report.
#include "scanneraccessor.h"

#include "gaincaculatoraccessor.h"
#include "hxprotocolparser.h"
#include "izelserverbaseproxy.h"
#include "orincurrencycommon.h"
#include "videocontroldataconversion.h"

#include <QDebug>
#include <QThread>

namespace {

// The smallest reply that can be decoded: IsPackageIntegrated is asked for this many bytes before
// the model id is read.
constexpr int ModelIdLength = 2;
// The highest cabinet byte read is index 27, the fraction of cabinetValue6, so 28 bytes are the
// least that make the unchecked at() calls in readCabinetBaseInfoProcess valid.
constexpr int CabinetInfoLength = 28;
// Three leading bytes plus the eight gain bytes: 3 + 8 = 11.
constexpr int GainImageLength = 11;
constexpr int GainWordsOffset = 141;
constexpr int GainWordsLength = 8;

// An index outside the array yields 0 instead of an assertion, so a short block decodes its absent
// fields as zero. The quint8 cast keeps bytes from 0x80 upwards positive: 0xC8 becomes 200, not
// -56.
unsigned byteAt(const QByteArray &bytes, int at)
{
    return at >= 0 && at < bytes.size() ? quint8(bytes.at(at)) : 0u;
}

// Low byte first: the bytes 80 01 (hex) give 0x0180 = 384. If just the low byte lies inside the
// array, the high half counts as 0.
unsigned wordAt(const QByteArray &bytes, int at)
{
    return byteAt(bytes, at) | (byteAt(bytes, at + 1) << 8);
}

const char *yesNo(bool value) { return value ? "true" : "false"; }

template <typename Device>
void logWalkState(const char *lead, const Device &d)
{
    qDebug() << lead << yesNo(d.isReadAll) << ", PortName" << d.portName << ", scanAdde" << d.scanAdde
             << ", portAddr" << d.portAddr << ", sendAddr" << d.sendAddr << ", sendAddrCur" << d.sendAddrCur;
}

} // namespace

// Delegates with a null proxy, so the chip list is filled on this path too.
ScannerAccessor::ScannerAccessor() : ScannerAccessor(nullptr) {}

ScannerAccessor::ScannerAccessor(IZelServerBaseProxy *proxy) : HardwareInteractBase(proxy)
{
    // The chips listed here get the plain power curve in getGammaTable; other chips go through
    // CountGammaCurve.
    m_unNormalChipList << OrinEnum::OrinEnumDefine::Chip_ICN2053 << OrinEnum::OrinEnumDefine::Chip_ICND2055;
}

ScannerAccessor::~ScannerAccessor() = default;

void ScannerAccessor::setUnNormalChip()
{
    // Appends without looking for existing entries. The list is queried with contains(), so a chip
    // that is listed twice behaves like one listed once.
    m_unNormalChipList << OrinEnum::OrinEnumDefine::Chip_ICN2053 << OrinEnum::OrinEnumDefine::Chip_ICND2055;
}

void ScannerAccessor::setColorTempRGBValue(int red, int green, int blue)
{
    m_colorTempRed = red;
    m_colorTempGreen = green;
    m_colorTempBlue = blue;
}

// Picks the divisor by the number of decimal digits in the byte, which keeps the result between 0
// and 0.99. The caller adds it to a whole part that it has read separately.
float ScannerAccessor::convertInttoFloat(unsigned char v)
{
    // The byte holds the decimal digits after the point: 5 is .5, 25 is .25, 125 .125.
    if (v == 0)
        return 0.0f;
    if (v < 10)
        return float(v * 0.1);
    if (v < 100)
        return float(v * 0.01);
    return float(v * 0.001);
}

QString ScannerAccessor::packageResultStr(PackageBase *e)
{
    if (!e)
        return QString();
    // Joins the two address halves and prints them in hex below: high 1 and low 0x0200 give 10200.
    // The cast comes before the shift so that the high half is moved in 32 unsigned bits.
    const quint32 address = (quint32(e->getHighAddr()) << 16) | e->getLowAddr();
    // The text is built from separate pieces because each piece numbers its own placeholders from
    // %1 again.
    return QStringLiteral("%1 : AckCode: %2, ComResult: %3, PackResult: %4, Tag: %5, TimeOut: %6, ")
               .arg(e->isPackageSuccess() ? QStringLiteral("Pack Success") : QStringLiteral("Pack error:"))
               .arg(e->getAckCode())
               .arg(int(e->getCommResult()))
               .arg(int(e->getPackResult()))
               .arg(e->getTag())
               .arg(e->getTimeout())
           + QStringLiteral("ScrAddr: %1, DesAddr: %2, DevType: %3, PortAddr: %4, ScanBoardAddr: %5, "
                            "HighAddr: %6, LowAddr: %7, DataLen: %8, CurPartIndex: %9, ")
                 .arg(e->getScrAddr())
                 .arg(e->getDesAddr())
                 .arg(e->getDeviceType())
                 .arg(e->getPortAddr())
                 .arg(e->getScanBoardAddr())
                 .arg(e->getHighAddr())
                 .arg(e->getLowAddr())
                 .arg(e->getDataLength())
                 .arg(e->getCurPartIndex())
           + QStringLiteral("PortName: %1, SerialNum: %2, ReadWriteCode: %3, ")
                 .arg(e->getDeviceKey())
                 .arg(e->getSerialNum())
                 .arg(int(e->getReadWriteCode()))
           + QStringLiteral("Addr: %1").arg(address, 0, 16);
}

// --- The walk ---------------------------------------------------------------------------

void ScannerAccessor::ReadCurrentDeviceOfScanner(DeviceBase device)
{
    qDebug() << "enter, sendAddrCur:" << device.sendAddrCur << ", sendAddr:" << device.sendAddr
             << ", portAddr:" << device.portAddr << ", scanAdde:" << device.scanAdde
             << ", isReadAll:" << yesNo(device.isReadAll) << ", isInvalid:" << yesNo(device.isInvalid)
             << ", portName:" << device.portName;
    // sendAddrCur belongs to the accessor, not to the request: the whole record is replaced by the
    // argument, and this one value is carried over.
    const unsigned char keep = m_readDevice.sendAddrCur;
    m_readDevice = device;
    m_readDevice.sendAddrCur = keep;
    // A full walk starts at card 0 of port 0 whatever address the caller passed; a single read
    // keeps the caller's port and card.
    if (m_readDevice.isReadAll) {
        qDebug() << "Read all";
        m_readDevice.scanAdde = 0;
        m_readDevice.portAddr = 0;
    } else {
        qDebug() << "Read single";
    }
    m_walkSerial = 0; // a reply of an earlier walk no longer continues anything
    ReadOneScanner(m_readDevice);
}

void ScannerAccessor::ReadOneScanner(DeviceBase device)
{
    // The port is taken from m_readDevice while the request below is addressed from the argument.
    // The calls in this class pass m_readDevice itself, so both agree; a caller from outside has
    // to keep them equal.
    const int port = m_readDevice.portAddr;
    // The link list bounds the walk: a port without an entry ends it, even if PortCount is larger.
    // With an empty list the walk completes at once and sends nothing.
    if (port >= m_linkStateList.size()) {
        emit CompleteAllScannerEventHandler(this);
        return;
    }
    // Only a port marked as linked is asked, which spares the wait for a timeout on a dead port.
    // With the states {false, true} and PortCount 2, a full walk skips port 0 and sends its first
    // read to port 1.
    if (m_linkStateList.at(port)) {
        qDebug() << "enter, portName:" << device.portName << ", sendAddr:" << device.sendAddr
                 << ", portAddr:" << device.portAddr << ", scanAdde:" << device.scanAdde;
        sendWalkRead(HXProtocolParser::readScannerBase(device.portName, device.sendAddr, device.portAddr,
                                                       device.scanAdde, ReadTimeout, m_readScannerBase));
        return;
    }
    // For an unlinked port a full walk calls itself again with the next port, so the recursion is
    // at most as deep as the run of unlinked ports. A single read has nowhere else to go and
    // completes.
    if (m_readDevice.isReadAll && GetReadNextAddr(&m_readDevice))
        ReadOneScanner(m_readDevice);
    else
        emit CompleteAllScannerEventHandler(this);
}

// Moves the device to card 0 of the following port and returns true, or leaves it untouched and
// returns false on the last port. Cards within a port are advanced by nextCardStep, not here.
bool ScannerAccessor::GetReadNextAddr(DeviceBase *device)
{
    qDebug() << "enter, isReadAll:" << yesNo(device->isReadAll) << ", portName:" << device->portName
             << ", portAddr:" << device->portAddr << ", scanAdde:" << device->scanAdde
             << ", sendAddr:" << device->sendAddr << ", sendAddrCur:" << device->sendAddrCur
             << ", currentThreadID:" << QThread::currentThreadId();
    qDebug() << "enter, m_DeviceMsg.PortCount:" << m_DeviceMsg.PortCount << ", device->portAddr:" << device->portAddr;
    // Both sides are compared as int, so a PortCount of 0 gives -1 and no port qualifies. With
    // PortCount 4, port 2 moves on to 3, and port 3 returns false.
    if (int(device->portAddr) < int(m_DeviceMsg.PortCount) - 1) {
        ++device->portAddr;
        device->scanAdde = 0;
        qDebug() << "return true";
        return true;
    }
    qDebug() << "return false";
    return false;
}

// Common exit for the walk's reads. It ties the package to CompletedReadScannerInfos and makes its
// serial number the one reply the walk will accept.
void ScannerAccessor::sendWalkRead(PackageRequestReadData *package)
{
    // With no package there would be no completion to drive the walk on, so the step to the next
    // port is taken here directly.
    if (!package) {
        qWarning() << "no walk request could be built";
        nextPortStep();
        return;
    }
    connect(package, &PackageBase::CompleteRequestEvent, this, &ScannerAccessor::CompletedReadScannerInfos);
    // The serial number has to be stored before sending, because a completion that doesn't match
    // it is dropped and the walk would stop there.
    m_walkSerial = package->getSerialNum();
    sendPackage(package);
}

// Second read for a card, sent once its base block is decoded; the reply decides whether the
// cabinet data are read as well.
void ScannerAccessor::readScannerBoardModelIDData(DeviceBase device)
{
    sendWalkRead(HXProtocolParser::readScannerModeID(device.portName, device.sendAddr, device.portAddr,
                                                     device.scanAdde, ReadTimeout, m_ScannerBoardModelId));
}

// Begins a longer chain: the angle reply triggers the correction type read, and that reply
// triggers the colour restore read, each filling one more field of m_currentMsg.
void ScannerAccessor::readScannerBoardAngleData(DeviceBase device)
{
    sendWalkRead(HXProtocolParser::readScannerBoardAngle(device.portName, device.sendAddr, device.portAddr,
                                                         device.scanAdde, LongTimeout, m_ScannerBoardAngle));
}

void ScannerAccessor::readCorrectionTypeData(DeviceBase device)
{
    sendWalkRead(HXProtocolParser::readCorrectionType(device.portName, device.sendAddr, device.portAddr,
                                                      device.scanAdde, ReadTimeout, m_ScannerBoardCorrection));
}

void ScannerAccessor::readColorRestoreSwitch(DeviceBase device)
{
    sendWalkRead(HXProtocolParser::readColorRestoreSwitch(device.portName, device.sendAddr, device.portAddr,
                                                          device.scanAdde, ReadTimeout,
                                                          m_ScannerBoardColourGamut));
}

// Sent from completeWriteCabinetBaseInfoFlag, after the card has acknowledged the flag write.
void ScannerAccessor::readCabinetBaseInfo(DeviceBase device)
{
    sendWalkRead(HXProtocolParser::readCabinetBaseInfo(device.portName, device.sendAddr, device.portAddr,
                                                       device.scanAdde, LongTimeout, m_ReadCabinetBaseInfo));
}

// Central switch of the walk. A good reply goes by its tag to the decoder that belongs to it, and
// the decoder sends the next request itself; a failed one gives up the current port.
void ScannerAccessor::CompletedReadScannerInfos(void *, PackageBase *e)
{
    if (!e)
        return;
    // ReadCurrentDeviceOfScanner sets the expected serial to 0 and the first new request sets it
    // again, so a reply still under way from the previous walk fails this test and can't mix its
    // card into the new one.
    if (e->getSerialNum() != m_walkSerial) {
        qDebug() << "reply of an earlier walk dropped, tag:" << e->getTag();
        PackageBase::clear(e);
        return;
    }
    // Cleared before the decoder runs, because the decoder usually sends the next request and
    // stores that serial here. Clearing it afterwards would make the walk drop its own next reply.
    m_walkSerial = 0;
    qDebug() << "enter, tag:" << e->getTag();
    auto *read = dynamic_cast<PackageRequestReadData *>(e);
    if (read && e->isPackageSuccess()) {
        const QString tag = e->getTag();
        if (tag == m_readScannerBase) {
            qDebug() << "e->getTag() == m_readScannerBase";
            readScannerBaseProcess(read);
        } else if (tag == m_ScannerBoardModelId) {
            qDebug() << "e->getTag() == m_ScannerBoardModelId";
            readScannerBoardModelIDProcess(read);
        } else if (tag == m_ScannerBoardAngle) {
            qDebug() << "e->getTag() == m_ScannerBoardAngle";
            readScannerBoardAngleProcess(read);
        } else if (tag == m_ScannerBoardCorrection) {
            qDebug() << "e->getTag() == m_ScannerBoardCorrection";
            readScannerBoardCorrectionProcess(read);
        } else if (tag == m_ScannerBoardColourGamut) {
            qDebug() << "e->getTag() == m_ScannerBoardColourGamut";
            readScannerBoardColourGamutProcess(read);
        } else if (tag == m_ReadCabinetBaseInfo) {
            qDebug() << "e->getTag() == m_ReadCabinetBaseInfo";
            readCabinetBaseInfoProcess(read);
        }
    } else {
        qDebug() << "Error: CompletedReadScannerInfos package failed:" << packageResultStr(e);
        logWalkState("isReadAll:", m_readDevice);
        // A failed read is taken as the end of the cards on this port: the walk doesn't try the
        // next card index but goes to the next port, or completes.
        nextPortStep();
    }
    // Released last, since the decoders and packageResultStr above still read from the package.
    PackageBase::clear(e);
}

// Leaves the current port, after a failure or after the last card index. Exactly one of two things
// follows: the walk goes on at the next port, or CompleteAllScannerEventHandler is emitted.
void ScannerAccessor::nextPortStep()
{
    if (m_readDevice.isReadAll && GetReadNextAddr(&m_readDevice)) {
        qDebug() << "ReadOneScanner(m_readDevice)";
        ReadOneScanner(m_readDevice);
    } else {
        qDebug() << "emit CompleteAllScannerEventHandler(this)";
        emit CompleteAllScannerEventHandler(this);
    }
}

// Called when a card's data are complete. A single read sends nothing more and ends with the
// announcement of its card.
void ScannerAccessor::nextCardStep(ScanBoardMsg &msg)
{
    // The next card's read goes out before this card is announced. The last index of a
    // port ends the port instead of wrapping round to card 0.
    logWalkState("m_readDevice.isReadAll:", m_readDevice);
    if (m_readDevice.isReadAll) {
        if (m_readDevice.scanAdde == 0xFFFF) {
            nextPortStep();
        } else {
            ++m_readDevice.scanAdde;
            qDebug() << "ReadOneScanner(m_readDevice), m_readDevice.scanAdde:" << m_readDevice.scanAdde;
            ReadOneScanner(m_readDevice);
        }
    }
    qDebug() << "emit CompleteReadScannerEventHandler(this,&msg)" << ", scanBoardWidth:" << msg.scanBoardWidth
             << ", scanBoardHeight:" << msg.scanBoardHeight;
    // msg is the decoder's local copy, so later replies that overwrite m_currentMsg don't change
    // what the receiver sees.
    emit CompleteReadScannerEventHandler(this, &msg);
}

// Hands out a copy of the card being assembled. A decoder fills the copy and writes it back to
// m_currentMsg, so a reply that is too short leaves the stored message as it was.
ScanBoardMsg ScannerAccessor::takeCurrentMsg() const
{
    return m_currentMsg;
}

// Stamps the message with the address the walk is at, except for sendAddrCur, where the message
// keeps its own value. It must run before nextCardStep moves m_readDevice on to the next card.
void ScannerAccessor::storeDevice(ScanBoardMsg &msg) const
{
    const unsigned char keep = msg.device.sendAddrCur;
    msg.device = m_readDevice;
    msg.device.sendAddrCur = keep;
}

// --- Decoders ---------------------------------------------------------------------------

void ScannerAccessor::readScannerBaseProcess(PackageRequestReadData *e)
{
    QByteArray block;
    // A base block that can't be parsed is handled like a failed read: the rest of this port is
    // skipped.
    if (!HXProtocolParser::parseScannerBase(e, &block)) {
        logWalkState("m_readDevice.isReadAll:", m_readDevice);
        nextPortStep();
        return;
    }
    // Starts from a fresh message, so nothing from the previous card carries over into this one.
    ScanBoardMsg msg;
    msg.gammaValue = static_cast<signed char>(byteAt(block, 0));
    msg.globalBrightness = static_cast<unsigned char>(byteAt(block, 1));
    // The cast turns a byte of 200 into -56. SendRGBBright casts back to unsigned char, which
    // gives 200 again.
    msg.redBrightness = static_cast<signed char>(byteAt(block, 2));
    msg.greenBrightness = static_cast<signed char>(byteAt(block, 3));
    msg.blueBrightness = static_cast<signed char>(byteAt(block, 4));
    msg.chipType = OrinEnum::ChipType(byteAt(block, 12));
    msg.scanBoardWidth = int(wordAt(block, 23));
    msg.scanBoardHeight = int(wordAt(block, 25));
    msg.grayBitCount = static_cast<unsigned char>(byteAt(block, 37));
    msg.grayRealizeType = OrinEnum::GrayRealizeType(byteAt(block, 38));
    msg.scanBoardWord39 = int(wordAt(block, 39));
    msg.scanBoardWord47 = int(wordAt(block, 47));
    msg.correctionType = static_cast<signed char>(byteAt(block, 81));
    msg.scanBoardWord93 = int(wordAt(block, 93));
    // One byte carries two fields: bit 3 is the flag and bits 6 and 7 are the mode. 0x88 gives
    // flag true and mode 2.
    const unsigned b141 = byteAt(block, 141);
    msg.scanBoardFlag141 = (b141 & 0x08) != 0;
    msg.scanBoardMode141 = int((b141 >> 6) & 3);
    msg.scanBoardAngle = static_cast<signed char>(byteAt(block, 155));
    // Takes bits 4 and 5; the values 2 and 3 both become mode 2. A byte of 0x30 gives 3 and is
    // stored as 2.
    const unsigned lowGray = (byteAt(block, 179) >> 4) & 3;
    msg.lowGrayQueryMode = OrinEnum::LowGrayQueryMode(lowGray >= 2 ? 2 : lowGray);
    msg.colorRestoreSwitch = byteAt(block, 304) == 2;
    msg.scanBoardFlag412 = byteAt(block, 412) == 5;

    // The gains are decoded by the config object of the card's chip type. When the chip doesn't
    // support gain or fromBytes fails, the message keeps its default gains.
    ChipRegistorConfigBase *config = GainCaculatorAccessor::CreateRegistorConfig(msg.chipType);
    if (config->chipInfo && config->chipInfo->gainSupported) {
        // Builds the register image: the chip type byte, two zero bytes, then the eight gain bytes
        // from offset 141 at index 3. The resize fixes the length at 11.
        QByteArray image(3, '\0');
        image[0] = char(byteAt(block, 12));
        OrinCurrencyCommon::ArrayCopy(block, GainWordsOffset, &image, 3, GainWordsLength);
        image.resize(GainImageLength);
        config->registerData = image;
        if (config->fromBytes()) {
            msg.redGain = config->redGain;
            msg.greenGain = config->greenGain;
            msg.blueGain = config->blueGain;
        }
    }
    // Deletion waits for the event loop, and the gains have been copied into the message by then.
    config->deleteLater();

    qDebug() << "msg.scanBoardWidth:" << msg.scanBoardWidth << ", msg.scanBoardHeight:" << msg.scanBoardHeight;
    // A zero size is logged and nothing more: the card stays in the walk and is reported with that
    // size.
    if (msg.scanBoardWidth == 0 || msg.scanBoardHeight == 0) {
        qDebug() << "Error scanboard size, scanBoardWidth:" << msg.scanBoardWidth
                 << ", scanBoardHeigth:" << msg.scanBoardHeight << ", packageResultStr:" << packageResultStr(e);
    }
    storeDevice(msg);
    // Has to be stored before the model id is requested, because the next decoder continues from
    // m_currentMsg.
    m_currentMsg = msg;
    qDebug() << "readScannerBoardModelIDData(m_readDevice)" << ", portAddr:" << m_readDevice.portAddr
             << ", portName:" << m_readDevice.portName << ", scanAdde:" << m_readDevice.scanAdde
             << ", sendAddr:" << m_readDevice.sendAddr << ", isInvalid:" << yesNo(m_readDevice.isInvalid)
             << ", isReadAll:" << yesNo(m_readDevice.isReadAll);
    readScannerBoardModelIDData(m_readDevice);
}

void ScannerAccessor::readScannerBoardModelIDProcess(PackageRequestReadData *e)
{
    if (!HXProtocolParser::IsPackageIntegrated(e, ModelIdLength)) {
        logWalkState("m_readDevice.isReadAll:", m_readDevice);
        nextPortStep();
        return;
    }
    ScanBoardMsg msg = takeCurrentMsg();
    int next = 0;
    msg.scanBoardModelId = VideoControlDataConversion::GetVauleFromBytes(e->data(), 0, ModelIdLength, &next);
    storeDevice(msg);
    m_currentMsg = msg;
    // This model carries cabinet data, which take two more exchanges: a flag write, then the
    // cabinet read. The card is therefore announced from readCabinetBaseInfoProcess instead of
    // here.
    if (msg.scanBoardModelId == ModelWithCabinetInfo) {
        qDebug() << "msg.scanBoardModelId == 0x4509, sendCabinetBaseInfoFlag(m_readDevice)";
        sendCabinetBaseInfoFlag(m_readDevice);
        return;
    }
    nextCardStep(msg);
}

void ScannerAccessor::readScannerBoardAngleProcess(PackageRequestReadData *e)
{
    if (!HXProtocolParser::IsPackageIntegrated(e, 1)) {
        logWalkState("m_readDevice.isReadAll:", m_readDevice);
        nextPortStep();
        return;
    }
    ScanBoardMsg msg = takeCurrentMsg();
    msg.scanBoardAngle = int(byteAt(e->data(), 0));
    storeDevice(msg);
    m_currentMsg = msg;
    qDebug() << "readCorrectionTypeData(m_readDevice)";
    readCorrectionTypeData(m_readDevice);
}

void ScannerAccessor::readScannerBoardCorrectionProcess(PackageRequestReadData *e)
{
    if (!HXProtocolParser::IsPackageIntegrated(e, 1)) {
        logWalkState("m_readDevice.isReadAll:", m_readDevice);
        nextPortStep();
        return;
    }
    ScanBoardMsg msg = takeCurrentMsg();
    msg.correctionType = int(byteAt(e->data(), 0));
    storeDevice(msg);
    m_currentMsg = msg;
    qDebug() << "readColorRestoreSwitch(m_readDevice)";
    readColorRestoreSwitch(m_readDevice);
}

void ScannerAccessor::readScannerBoardColourGamutProcess(PackageRequestReadData *e)
{
    if (!HXProtocolParser::IsPackageIntegrated(e, 1)) {
        logWalkState("m_readDevice.isReadAll:", m_readDevice);
        nextPortStep();
        return;
    }
    ScanBoardMsg msg = takeCurrentMsg();
    // The card reports a code, not a boolean: 2 means on and any other value is taken as off, as
    // in the base block.
    msg.colorRestoreSwitch = byteAt(e->data(), 0) == 2;
    storeDevice(msg);
    m_currentMsg = msg;
    if (msg.scanBoardModelId == ModelWithCabinetInfo) {
        sendCabinetBaseInfoFlag(m_readDevice);
        return;
    }
    nextCardStep(msg);
}

// Last decoder for a card with cabinet data. It completes the local message and passes it to
// nextCardStep without writing it back to m_currentMsg.
void ScannerAccessor::readCabinetBaseInfoProcess(PackageRequestReadData *e)
{
    if (!HXProtocolParser::IsPackageIntegrated(e, CabinetInfoLength)) {
        logWalkState("m_readDevice.isReadAll:", m_readDevice);
        nextPortStep();
        return;
    }
    const QByteArray bytes = e->data();
    ScanBoardMsg msg = takeCurrentMsg();
    storeDevice(msg);
    // The four-letter mark tells whether the card holds a cabinet record. Without it the fixed
    // values below are reported, so the receiver gets a filled message in both cases.
    if (bytes.left(4) == QByteArrayLiteral("OFCI")) {
        // A whole part in two bytes followed by a byte of decimal digits: 05 00 and 2 give 5.2.
        // cabinetValue6 has a whole part of one byte.
        msg.cabinetValue1 = float(wordAt(bytes, 6)) + convertInttoFloat(quint8(bytes.at(8)));
        msg.cabinetValue2 = int(wordAt(bytes, 10));
        msg.cabinetValue3 = int(wordAt(bytes, 12));
        msg.cabinetValue4 = float(wordAt(bytes, 14)) + convertInttoFloat(quint8(bytes.at(16)));
        msg.cabinetValue5 = float(wordAt(bytes, 18)) + convertInttoFloat(quint8(bytes.at(20)));
        msg.cabinetValue6 = float(byteAt(bytes, 26)) + convertInttoFloat(quint8(bytes.at(27)));
    } else {
        msg.cabinetValue1 = 5.0f;
        msg.cabinetValue2 = 10;
        msg.cabinetValue3 = 220;
        msg.cabinetValue4 = 500.0f;
        msg.cabinetValue5 = 500.0f;
        msg.cabinetValue6 = 0.01f;
    }
    qDebug() << "****" << bytes;
    qDebug() << "****" << msg.cabinetValue1 << msg.cabinetValue2 << msg.cabinetValue3 << msg.cabinetValue4
             << msg.cabinetValue5;
    nextCardStep(msg);
}
