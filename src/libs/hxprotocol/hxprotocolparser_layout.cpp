// Sending-card layout tables: receiving-card positions, loads and counts per Ethernet
// port, master flags, rotation, port offsets and zones, software spaces, screen
// configuration, free register access and master/slave runs.
#include "hxprotocolparser.h"

#include "internal/builders_p.h"

#include <QDebug>
#include <QFileInfo>

#include <cmath>
#include <limits>

using namespace HXProtocol::Internal;

#define T_FULL full(key, des, port, card, timeout, tag)
#define T_SHORT brief(key, des, timeout, tag)
#define T_UNIT full(key, des, port, card, timeout, tag, kDevPortUnit)

namespace {
constexpr quint32 kPortTableStride = 0x1000;
constexpr int kPortTableEntries = 0x1000 / 4; // 4-byte entries per port table
constexpr int kMaxPort = 15;
constexpr int kCardTypes = 16;
constexpr quint32 kPositionBase = 0x03000000;
constexpr quint32 kLoadBase = 0x03200000;
constexpr quint32 kCountBaseLow = 0x03100000;
constexpr quint32 kCountBaseHigh = 0x03100200;
constexpr quint32 kUnitBlockBase = 0x04000000;
constexpr quint32 kUnitCountBaseLow = 0x04008000;
constexpr quint32 kUnitCountBaseHigh = 0x04009000;
constexpr int kUnitPorts = 8;
constexpr int kUnitBlockSize = 4096;
constexpr quint32 kRotationBase = 0x02700000;
constexpr unsigned char kRotationOn = 0xA8;
constexpr int kPortRotateControlSize = 31;
constexpr int kPortAreaRecordSize = 12;
constexpr quint32 kZoneCountBase = 0x02700200;
constexpr quint32 kCardRotationBase = 0x02701000;
constexpr quint32 kCardRotationStride = 0x2000;
constexpr int kCardRotationRecordSize = 32;
constexpr quint32 kSoftwareSpaceBase = 0x05000000;
constexpr quint32 kLumeoSpaceBase = 0x13400000;
constexpr unsigned char kSlave = 0x80;

quint32 packageRegister(PackageBase* package)
{
    return (quint32(package->getHighAddr()) << 16) | package->getLowAddr();
}

bool validCardType(CardType type)
{
    return static_cast<int>(type) >= 0 && static_cast<int>(type) < kCardTypes;
}

// The register of a port's master byte, in its run of the port table.
quint32 masterFlagRegister(int port)
{
    if (port < 4)
        return 0x02000018 + quint32(port);
    if (port < 8)
        return 0x02000098 + quint32(port - 4);
    return 0x02000100 + quint32(port - 8);
}

// Coordinates times 10000 and angles times 100, truncated toward zero; the low 32 or
// 16 bits are kept (two's complement for negative values).
quint32 fixedCoordinate(double value)
{
    const double scaled = value * 10000.0;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.0e18)
        return 0;
    return static_cast<quint32>(static_cast<qint64>(scaled) & 0xFFFFFFFF);
}

unsigned fixedAngle(float angle)
{
    const float scaled = angle * 100.0f;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.0e18f)
        return 0;
    return static_cast<unsigned>(static_cast<qint64>(scaled) & 0xFFFF);
}

QByteArray le32Fixed(double value)
{
    return le32(fixedCoordinate(value));
}

void logSpaceAccess(const QString& key, unsigned char des, quint32 reg, const QString& tag, int length,
                    const int* dataLength)
{
    QDebug line = qDebug().noquote();
    line << "enter, portName:" << key << ", ComputerAddr:" << int(kSourceAddress) << ", addr:" << int(des)
         << ", operAddr:" << reg << ", registerHighAddr:" << (reg >> 16) << ", registerLowAddr:" << (reg & 0xFFFF)
         << ", tag:" << tag;
    if (dataLength)
        line << ", data.len:" << *dataLength;
    line << ", len:" << length;
}
} // namespace

// ---- Ethernet-port positions, loads, counts and master flag ----

PackageRequestWriteData* HXProtocolParser::writeEthernetPortDistribute(QString key, unsigned char des,
                                                                       unsigned char port, QList<QPoint> positions,
                                                                       int timeout, QString tag, bool bBroadcast,
                                                                       unsigned short firstCard)
{
    if (firstCard + positions.size() > kPortTableEntries) {
        qWarning() << "writeEthernetPortDistribute: cards past the table of port" << port;
        return nullptr;
    }
    QByteArray payload;
    CombinePortLocData(&payload, positions);
    return writeReq(full(key, des, port, 0, timeout, tag), kPositionBase + kPortTableStride * port + 4u * firstCard,
                    bBroadcast, payload);
}

PackageRequestWriteData* HXProtocolParser::writeEthernetPortScannerBoardLoad(QString key, unsigned char des,
                                                                             unsigned char port,
                                                                             QList<QSize*>* sizes, int timeout,
                                                                             QString tag, bool bBroadcast,
                                                                             unsigned short firstCard)
{
    if (firstCard + (sizes ? sizes->size() : 0) > kPortTableEntries) {
        qWarning() << "writeEthernetPortScannerBoardLoad: cards past the table of port" << port;
        return nullptr;
    }
    QByteArray payload;
    CombinePortSizeData(&payload, sizes);
    return writeReq(full(key, des, port, 0, timeout, tag), kLoadBase + kPortTableStride * port + 4u * firstCard,
                    bBroadcast, payload);
}

namespace {
bool cardCountRegister(int port, CardType type, const char* builder, quint32* reg)
{
    if (port < 0 || port > kMaxPort || !validCardType(type)) {
        qWarning() << builder << ": no card count for port" << port << "type" << int(type);
        return false;
    }
    const quint32 base = port <= 7 ? kCountBaseLow : kCountBaseHigh - 8u * 32u;
    *reg = base + 32u * quint32(port) + 2u * quint32(type);
    return true;
}

bool unitCountRegister(int portIndex, CardType type, const char* builder, quint32* reg)
{
    if (portIndex < 0 || portIndex >= kUnitPorts || !validCardType(type)) {
        qWarning() << builder << ": no card count for port index" << portIndex << "type" << int(type);
        return false;
    }
    const quint32 m = quint32(portIndex);
    *reg = (m < 4 ? kUnitCountBaseLow : kUnitCountBaseHigh - 4u * 32u) + 32u * m + 2u * quint32(type);
    return true;
}
} // namespace

PackageRequestReadData* HXProtocolParser::readNumberOfCardOrScanBoardInPort(HXP_SHORT, int port, CardType type)
{
    quint32 reg = 0;
    if (!cardCountRegister(port, type, "readNumberOfCardOrScanBoardInPort", &reg))
        return nullptr;
    return readReq(T_SHORT, reg, 2);
}

bool HXProtocolParser::parseNumberOfCardOrScanBoardInPort(PackageRequestReadData* package, int& port, CardType& type,
                                                          int* count)
{
    port = 0;
    type = CardType0;
    if (!parseInt(package, 2, count))
        return false;
    const quint32 a = packageRegister(package);
    const quint32 d = a - kCountBaseLow;
    if (d < 256) {
        port = int(d / 32);
        type = static_cast<CardType>((d % 32) / 2);
    } else {
        const quint32 e = a - kCountBaseHigh;
        port = int(e / 32) + 8;
        type = static_cast<CardType>((e % 32) / 2);
    }
    return true;
}

PackageRequestWriteData* HXProtocolParser::writeNumberOfCardOrScanBoardInPort(HXP_SHORT, bool bBroadcast, int port,
                                                                              CardType type, int count)
{
    quint32 reg = 0;
    if (!cardCountRegister(port, type, "writeNumberOfCardOrScanBoardInPort", &reg))
        return nullptr;
    QByteArray payload;
    PatchDataWithoutUnLockCodes(&payload, 2, count);
    return writeReq(T_SHORT, reg, bBroadcast, payload);
}

PackageRequestWriteData* HXProtocolParser::writeMasterFlagForKovra(QString key, unsigned char des,
                                                                   unsigned char port, int timeout, QString tag)
{
    if (port > kMaxPort) {
        qDebug() << "Error port index:" << port;
        return nullptr;
    }
    return writeReq(full(key, des, port, 0, timeout, tag), masterFlagRegister(port), false, byte1(0x00));
}

namespace {
bool unitCardRegister(unsigned int portIndex, unsigned int cardIndex, quint32 field, const char* builder,
                      quint32* reg)
{
    if (portIndex >= unsigned(kUnitPorts) || 4u * cardIndex + field >= kPortTableStride) {
        qWarning() << builder << ": no entry for port index" << portIndex << "card" << cardIndex;
        return false;
    }
    *reg = kUnitBlockBase + field + kPortTableStride * portIndex + 4u * cardIndex;
    return true;
}
} // namespace

PackageRequestReadData* HXProtocolParser::readDistributeEthernetPortScannerX(HXP_FULL, unsigned int portIndex,
                                                                             unsigned int cardIndex)
{
    quint32 reg = 0;
    if (!unitCardRegister(portIndex, cardIndex, 2, "readDistributeEthernetPortScannerX", &reg))
        return nullptr;
    return readReq(T_UNIT, reg, 2);
}

bool HXProtocolParser::parseDistributeEthernetPortScannerX(PackageRequestReadData* package, int& portIndex,
                                                           int& cardIndex, int* value)
{
    if (!package)
        return false;
    const quint32 a = packageRegister(package);
    portIndex = int((a - kUnitBlockBase) >> 12);
    cardIndex = int((a & 0xFFF) / 4);
    return parseInt(package, 2, value);
}

PackageRequestReadData* HXProtocolParser::readDistributeEthernetPortScannerY(HXP_FULL, unsigned int portIndex,
                                                                             unsigned int cardIndex)
{
    quint32 reg = 0;
    if (!unitCardRegister(portIndex, cardIndex, 4, "readDistributeEthernetPortScannerY", &reg))
        return nullptr;
    return readReq(T_UNIT, reg, 2);
}

bool HXProtocolParser::parseDistributeEthernetPortScannerY(PackageRequestReadData* package, int& portIndex,
                                                           int& cardIndex, int* value)
{
    if (!package)
        return false;
    const quint32 a = packageRegister(package);
    portIndex = int((a - kUnitBlockBase) >> 12);
    // Y of card c sits 4 bytes past X's block start: undo that offset to give c back.
    cardIndex = int(((a & 0xFFF) - 4) / 4);
    return parseInt(package, 2, value);
}

PackageRequestWriteData* HXProtocolParser::writeDistributeEthernetPortScannerY(HXP_FULL, bool bBroadcast,
                                                                               unsigned int portIndex,
                                                                               unsigned int cardIndex, int value)
{
    quint32 reg = 0;
    if (!unitCardRegister(portIndex, cardIndex, 4, "writeDistributeEthernetPortScannerY", &reg))
        return nullptr;
    QByteArray payload;
    PatchDataWithoutUnLockCodes(&payload, 2, value);
    return writeReq(T_UNIT, reg, bBroadcast, payload);
}

PackageRequestReadFile* HXProtocolParser::readDistributeEthernetPortScannerXY(HXP_FULL, int portIndex,
                                                                              QString filePath)
{
    if (portIndex < 0 || portIndex >= kUnitPorts) {
        qWarning() << "readDistributeEthernetPortScannerXY: no port index" << portIndex;
        return nullptr;
    }
    return readFileReq(T_UNIT, kUnitBlockBase + kPortTableStride * quint32(portIndex), kUnitBlockSize, filePath);
}

bool HXProtocolParser::parseDistributeEthernetPortScannerXY(PackageRequestReadFile* package, int& portIndex,
                                                            QString& filePath)
{
    portIndex = 0;
    filePath.clear();
    // The file is trusted only after a complete reply; a stale file must not pass.
    if (!package || !package->isPackageSuccess())
        return false;
    const QString name = package->fileNameWithPath();
    const QFileInfo info(name);
    if (!info.isFile() || info.size() != kUnitBlockSize)
        return false;
    filePath = name;
    portIndex = int((packageRegister(package) - kUnitBlockBase) >> 12);
    return true;
}

PackageRequestWriteFile* HXProtocolParser::writeDistributeEthernetPortScannerXY(HXP_FULL, bool bBroadcast,
                                                                                int portIndex, QString filePath,
                                                                                int length)
{
    if (portIndex < 0 || portIndex >= kUnitPorts) {
        qWarning() << "writeDistributeEthernetPortScannerXY: no port index" << portIndex;
        return nullptr;
    }
    return writeFileReq(T_UNIT, kUnitBlockBase + kPortTableStride * quint32(portIndex), bBroadcast, filePath,
                        length);
}

PackageRequestReadData* HXProtocolParser::readDistributeNumberOfCardOrScanBoardInPort(HXP_FULL, int portIndex,
                                                                                      CardType type)
{
    quint32 reg = 0;
    if (!unitCountRegister(portIndex, type, "readDistributeNumberOfCardOrScanBoardInPort", &reg))
        return nullptr;
    return readReq(T_UNIT, reg, 2);
}

bool HXProtocolParser::parseDistributeNumberOfCardOrScanBoardInPort(PackageRequestReadData* package, int& portIndex,
                                                                    CardType& type, int* count)
{
    portIndex = 0;
    type = CardType0;
    if (!parseInt(package, 2, count))
        return false;
    const quint32 a = packageRegister(package);
    const quint32 d = a - kUnitCountBaseLow;
    if (d < 128) {
        portIndex = int(d / 32);
        type = static_cast<CardType>((d % 32) / 2);
    } else {
        const quint32 e = a - kUnitCountBaseHigh;
        portIndex = int(e / 32) + 4;
        type = static_cast<CardType>((e % 32) / 2);
    }
    return true;
}

PackageRequestWriteData* HXProtocolParser::writeDistributeNumberOfCardOrScanBoardInPort(HXP_FULL, bool bBroadcast,
                                                                                        int portIndex, CardType type,
                                                                                        int count)
{
    quint32 reg = 0;
    if (!unitCountRegister(portIndex, type, "writeDistributeNumberOfCardOrScanBoardInPort", &reg))
        return nullptr;
    QByteArray payload;
    PatchDataWithoutUnLockCodes(&payload, 2, count);
    return writeReq(T_UNIT, reg, bBroadcast, payload);
}

bool HXProtocolParser::CombinePortLocData(QByteArray* out, QList<QPoint> positions)
{
    if (!out || positions.isEmpty())
        return false;
    out->clear();
    for (const QPoint& point : qAsConst(positions)) {
        out->append(le16(unsigned(point.x()) & 0xFFFF));
        out->append(le16(unsigned(point.y()) & 0xFFFF));
    }
    return true;
}

bool HXProtocolParser::CombinePortSizeData(QByteArray* out, QList<QSize*>* sizes)
{
    if (!out || !sizes || sizes->contains(nullptr))
        return false;
    out->clear();
    for (const QSize* size : qAsConst(*sizes)) {
        out->append(le16(unsigned(size->width()) & 0xFFFF));
        out->append(le16(unsigned(size->height()) & 0xFFFF));
    }
    return true;
}

// ---- Rotation, port offsets and zones ----

PackageRequestWriteData* HXProtocolParser::writeSenderGlobalRotationControl(HXP_SHORT, bool enable)
{
    return writeReq(T_SHORT, kRotationBase, false, byte1(enable ? kRotationOn : 0x00));
}

PackageRequestWriteData* HXProtocolParser::writeSenderPortRotateControl(HXP_SHORT, QList<unsigned char> ports)
{
    QByteArray payload(kPortRotateControlSize, '\0');
    unsigned mask = 0;
    for (unsigned char p : qAsConst(ports))
        mask += 1u << (p % 32);
    payload[0] = static_cast<char>(mask & 0xFF);
    payload[1] = static_cast<char>((mask >> 8) & 0xFF);
    return writeReq(T_SHORT, 0x02700001, false, payload);
}

PackageRequestWriteData* HXProtocolParser::writeSenderRecalculateRotate(HXP_SHORT)
{
    return writeReq(T_SHORT, 0x02700004, false, byte1(kRotationOn));
}

PackageRequestReadData* HXProtocolParser::readRotationData(HXP_SHORT, int offset, int length)
{
    return readReq(T_SHORT, kRotationBase + quint32(offset), length);
}

PackageRequestWriteData* HXProtocolParser::writeRotationData(HXP_SHORT, int offset, int length, QByteArray data)
{
    return writeFixed(T_SHORT, kRotationBase + quint32(offset), false, data, length, "writeRotationData");
}

PackageRequestWriteData* HXProtocolParser::writesenderPortOffsetDataForRotate(HXP_SHORT, bool bBroadcast,
                                                                              QMap<unsigned char, QPointF*> offsets,
                                                                              QMap<unsigned char, QSize*> sizes)
{
    QByteArray payload;
    CombinePortOffsetData(&payload, offsets, sizes);
    return writeReq(T_SHORT, 0x02700130, bBroadcast, payload);
}

PackageRequestWriteData* HXProtocolParser::writeEthernetPortZoneCount(QString key, unsigned char des,
                                                                      unsigned char port, unsigned short count,
                                                                      int timeout, QString tag, bool bBroadcast)
{
    if (port > kMaxPort) {
        qWarning() << "writeEthernetPortZoneCount: no port" << port;
        return nullptr;
    }
    return writeReq(full(key, des, port, 0, timeout, tag), kZoneCountBase + 2u * port, bBroadcast, le16(count));
}

PackageRequestWriteData* HXProtocolParser::writeEthernetPortZoneCount(QString key, unsigned char des,
                                                                      QMap<unsigned char, unsigned short> counts,
                                                                      int timeout, QString tag, bool bBroadcast)
{
    QByteArray payload;
    CombinePortZoneCountData(&payload, counts);
    return writeReq(T_SHORT, kZoneCountBase, bBroadcast, payload);
}

PackageRequestWriteData* HXProtocolParser::writeEthernetPortScannerBoardRotate(
    QString key, unsigned char des, unsigned char port, QList<float>* angles, QList<QPointF*>* firstPoints,
    QList<QPointF*>* secondPoints, QList<QSize*>* sizes, int timeout, QString tag, bool bBroadcast,
    unsigned short firstCard)
{
    const int cards = firstPoints ? firstPoints->size() : 0;
    if (kCardRotationRecordSize * (firstCard + cards) > int(kCardRotationStride)) {
        qWarning() << "writeEthernetPortScannerBoardRotate: cards past the table of port" << port;
        return nullptr;
    }
    QByteArray payload;
    CombineCabRotateData(&payload, angles, firstPoints, secondPoints, sizes);
    return writeReq(full(key, des, port, 0, timeout, tag),
                    kCardRotationBase + kCardRotationStride * port + quint32(kCardRotationRecordSize) * firstCard,
                    bBroadcast, payload);
}

bool HXProtocolParser::CombinePortOffsetData(QByteArray* out, QMap<unsigned char, QPointF*> offsets,
                                             QMap<unsigned char, QSize*> sizes)
{
    if (!out || offsets.isEmpty())
        return false;
    // Every port with an offset needs its size; a record without one would be invented.
    for (auto it = offsets.cbegin(); it != offsets.cend(); ++it) {
        if (it.key() > kMaxPort)
            continue;
        if (!it.value() || !sizes.value(it.key(), nullptr)) {
            qWarning() << "CombinePortOffsetData: port" << it.key() << "has an offset but no size";
            return false;
        }
    }
    out->clear();
    for (int n = 0; n <= kMaxPort; ++n) {
        const unsigned char port = static_cast<unsigned char>(n);
        if (!offsets.contains(port)) {
            out->append(QByteArray(kPortAreaRecordSize, '\0'));
            continue;
        }
        const QPointF* offset = offsets.value(port);
        const QSize* size = sizes.value(port);
        out->append(le16(unsigned(size->width()) & 0xFFFF));
        out->append(le16(unsigned(size->height()) & 0xFFFF));
        out->append(le32Fixed(offset->x()));
        out->append(le32Fixed(offset->y()));
    }
    return true;
}

bool HXProtocolParser::CombinePortZoneCountData(QByteArray* out, QMap<unsigned char, unsigned short> counts)
{
    if (!out || counts.isEmpty())
        return false;
    out->clear();
    for (int n = 0; n <= kMaxPort; ++n)
        out->append(le16(counts.value(static_cast<unsigned char>(n), 0)));
    return true;
}

bool HXProtocolParser::CombineCabRotateData(QByteArray* out, QList<float>* angles, QList<QPointF*>* firstPoints,
                                            QList<QPointF*>* secondPoints, QList<QSize*>* sizes)
{
    if (!out || !firstPoints)
        return false;
    const int cards = firstPoints->size();
    if (cards > 0
        && (!angles || !secondPoints || !sizes || angles->size() < cards || secondPoints->size() < cards
            || sizes->size() < cards)) {
        qWarning() << "CombineCabRotateData: fewer angles, points or sizes than cards";
        return false;
    }
    for (int i = 0; i < cards; ++i) {
        if (!firstPoints->at(i) || !secondPoints->at(i) || !sizes->at(i))
            return false;
    }
    out->clear();
    for (int i = 0; i < cards; ++i) {
        const QPointF* a = firstPoints->at(i);
        const QPointF* b = secondPoints->at(i);
        const QSize* size = sizes->at(i);
        out->append(le16(fixedAngle(angles->at(i))));
        out->append(le32Fixed(a->x()));
        out->append(le32Fixed(a->y()));
        out->append(le32Fixed(b->x()));
        out->append(le32Fixed(b->y()));
        out->append(le16(unsigned(size->width()) & 0xFFFF));
        out->append(le16(unsigned(size->height()) & 0xFFFF));
        out->append(QByteArray(10, '\0'));
    }
    return true;
}

// ---- Software spaces and screen configuration ----

PackageRequestReadData* HXProtocolParser::readSoftwareSpace(HXP_SHORT, int offset, int length)
{
    const quint32 reg = kSoftwareSpaceBase + quint32(offset);
    logSpaceAccess(key, des, reg, tag, length, nullptr);
    return readReq(T_SHORT, reg, length);
}

PackageRequestWriteData* HXProtocolParser::writeSoftwareSpace(HXP_SHORT, bool bBroadcast, int offset, int length,
                                                              QByteArray data)
{
    const quint32 reg = kSoftwareSpaceBase + quint32(offset);
    const int dataLength = data.size();
    logSpaceAccess(key, des, reg, tag, length, &dataLength);
    return writeFixed(T_SHORT, reg, bBroadcast, data, length, "writeSoftwareSpace");
}

PackageRequestReadData* HXProtocolParser::endWriteSoftSpace(HXP_SHORT)
{
    return readReq(T_SHORT, 0x0500FFFF, 1);
}

PackageRequestReadData* HXProtocolParser::readLUMEOSoftwareSpace(HXP_SHORT, int offset, int length)
{
    return readReq(T_SHORT, kLumeoSpaceBase + quint32(offset), length);
}

PackageRequestWriteData* HXProtocolParser::writeLUMEOSoftwareSpace(HXP_SHORT, bool bBroadcast, int offset, int length,
                                                                   QByteArray data)
{
    return writeFixed(T_SHORT, kLumeoSpaceBase + quint32(offset), bBroadcast, data, length,
                      "writeLUMEOSoftwareSpace");
}

PackageRequestReadData* HXProtocolParser::readHardwareScreenConfig(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02100000, 15);
}

bool HXProtocolParser::parseHardwareScreenConfig(PackageRequestReadData* package, unsigned char* flag1,
                                                 unsigned char* flag2, unsigned short* value3,
                                                 unsigned short* value4, unsigned short* value5,
                                                 unsigned short* value6, unsigned short* value7,
                                                 unsigned short* value8, unsigned short* value9,
                                                 unsigned char* value10)
{
    if (!IsPackageIntegrated(package, 15))
        return false;
    const QByteArray b = package->data();
    auto set8 = [](unsigned char* out, unsigned char v) { if (out) *out = v; };
    auto set16 = [](unsigned short* out, unsigned short v) { if (out) *out = v; };
    set8(flag1, byteAt(b, 0));
    set8(flag2, byteAt(b, 1));
    set16(value3, u16At(b, 2));
    set16(value4, u16At(b, 4));
    set16(value5, u16At(b, 6));
    set16(value6, u16At(b, 8));
    // The device keeps these two fields crossed and the last two swapped.
    set16(value8, byteAt(b, 10));
    set16(value7, byteAt(b, 11));
    set8(value10, byteAt(b, 12));
    set16(value9, u16At(b, 13));
    return true;
}

PackageRequestReadData* HXProtocolParser::readHardwareScreenConfigFlag(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02100000, 2);
}

PackageRequestWriteData* HXProtocolParser::WriteHardwareScreenConfigFlag(QString key, unsigned char des,
                                                                         unsigned char first, unsigned char second,
                                                                         bool bBroadcast, int timeout, QString tag)
{
    return writeReq(T_SHORT, 0x02100000, bBroadcast, byte1(first) + byte1(second));
}

PackageRequestWriteData* HXProtocolParser::WriteHardwareScreenConfigFlagForKovra(QString key, unsigned char des,
                                                                                 unsigned char flag, bool bBroadcast,
                                                                                 int timeout, QString tag)
{
    return writeReq(T_SHORT, 0x02810000, bBroadcast, byte1(flag));
}

PackageRequestReadData* HXProtocolParser::readQuickLightScreenData(const QString& key, unsigned char des,
                                                                   int timeout, const QString& tag)
{
    return readReq(T_SHORT, 0x02810000, 38);
}

PackageRequestReadData* HXProtocolParser::readComplexScreenFlag(HXP_SHORT)
{
    return readReq(T_SHORT, 0x0200004A, 1);
}

bool HXProtocolParser::parseComplexScreenFlag(PackageRequestReadData* package, bool* flag)
{
    if (!IsPackageIntegrated(package, 1))
        return false;
    if (flag)
        *flag = byteAt(package->data(), 0) == 0x01;
    return true;
}

PackageRequestWriteData* HXProtocolParser::WriteComplexScreenFlag(QString key, unsigned char des, bool flag,
                                                                  int timeout, bool bBroadcast, QString tag)
{
    return writeReq(T_SHORT, 0x0200004A, bBroadcast, byte1(flag ? 0x01 : 0x00));
}

PackageRequestWriteData* HXProtocolParser::WriteApplyScreenInfoFlag(QString key, unsigned char des, int timeout,
                                                                    bool bBroadcast, QString tag, QByteArray data)
{
    return writeFixed(T_SHORT, 0x020000D4, bBroadcast, data, 5, "WriteApplyScreenInfoFlag");
}

// ---- Free register access and master/slave ----

PackageRequestWriteData* HXProtocolParser::WriteSenderRegisterAddressData(QString key, unsigned char des,
                                                                          unsigned int reg, int timeout, QString tag,
                                                                          QByteArray data)
{
    return writeReq(T_SHORT, reg, false, data);
}

PackageRequestWriteData* HXProtocolParser::WriteScannerRegisterAddressData(QString key, unsigned char des, int reg,
                                                                           unsigned char port, unsigned short card,
                                                                           int timeout, QString tag, QByteArray data)
{
    return writeReq(full(key, des, port, card, timeout, tag, kDevScanner), quint32(reg), false, data);
}

PackageRequestReadData* HXProtocolParser::ReadSenderRegisterAddressData(QString key, unsigned char des,
                                                                        unsigned int reg, int timeout, QString tag,
                                                                        unsigned int length)
{
    qDebug().noquote() << "enter, tag:" << tag << ", readDataLeng:" << length;
    return readReq(T_SHORT, reg, int(length));
}

bool HXProtocolParser::parseSenderRegisterAddressData(PackageRequestReadData* package, unsigned int length,
                                                      QByteArray* out)
{
    return parseBytesKeep(package, int(length), out);
}

PackageRequestWriteData* HXProtocolParser::SetMasterOrSlave(HXP_SHORT, bool bBroadcast, int port, bool master)
{
    if (port < 0 || port > kMaxPort) {
        qWarning() << "SetMasterOrSlave: no port" << port;
        return nullptr;
    }
    return writeReq(T_SHORT, masterFlagRegister(port), bBroadcast, byte1(master ? 0x00 : kSlave));
}

PackageRequestWriteData* HXProtocolParser::setMasterOrSlaveForDevMaster(HXP_SHORT, bool bBroadcast, int port,
                                                                        bool master)
{
    if (port < 0 || port > kMaxPort) {
        qWarning() << "setMasterOrSlaveForDevMaster: no port" << port;
        return nullptr;
    }
    const int runLength = port <= 7 ? 4 : 8;
    const int runFirst = port <= 3 ? 0 : (port <= 7 ? 4 : 8);
    return writeReq(T_SHORT, masterFlagRegister(runFirst), bBroadcast,
                    QByteArray(runLength, static_cast<char>(master ? 0x00 : kSlave)));
}

namespace {
bool appendSlaveFlags(PackageRequestReadData* package, int run, QList<bool>& slaves)
{
    if (!HXProtocolParser::IsPackageIntegrated(package, run))
        return false;
    const QByteArray bytes = package->data();
    for (const char b : bytes)
        slaves.append(HXProtocolParser::GetIsSalve(static_cast<unsigned char>(b)));
    return true;
}
} // namespace

PackageRequestReadData* HXProtocolParser::readsenderMasterOrSlavePort0_3(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02000018, 4);
}

bool HXProtocolParser::parsereadsenderMasterOrSlavePort0_3(PackageRequestReadData* package, QList<bool>& slaves)
{
    return appendSlaveFlags(package, 4, slaves);
}

PackageRequestReadData* HXProtocolParser::readsenderMasterOrSlavePort4_7(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02000098, 4);
}

bool HXProtocolParser::parsereadsenderMasterOrSlavePort4_7(PackageRequestReadData* package, QList<bool>& slaves)
{
    return appendSlaveFlags(package, 4, slaves);
}

PackageRequestReadData* HXProtocolParser::readsenderMasterOrSlavePort8_15(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02000100, 8);
}

bool HXProtocolParser::parsereadsenderMasterOrSlavePort8_15(PackageRequestReadData* package, QList<bool>& slaves)
{
    return appendSlaveFlags(package, 8, slaves);
}

bool HXProtocolParser::GetIsSalve(unsigned char state)
{
    return (state & 0x80) != 0;
}
