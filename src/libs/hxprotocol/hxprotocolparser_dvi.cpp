// Sending card: DVI settings, output-port records, the DVI source block, mosaic and 3D
// bytes, video parameters, and the status, redundancy, link and input-source registers.
#include "hxprotocolparser.h"

#include "internal/builders_p.h"

#include <QDebug>

using namespace HXProtocol::Internal;

// Names no port or card. A request about one output port therefore encodes the port in the
// register address, as portRecordRegister does.
#define T_SHORT brief(key, des, timeout, tag)

namespace {
// The three arrays are indexed by the same run number and must stay in step. Ports count from 0
// and the ends are exclusive, so run 1 holds ports 4 to 7. The bases lie apart with other
// registers between them, which is why one request may not cross from one run into the next.
constexpr int kPortRunEnds[] = {4, 8, 16};
constexpr quint32 kPortRunBases[] = {0x02000050, 0x020000B0, 0x02000130};
constexpr int kPortRunFirst[] = {0, 4, 8};
constexpr quint32 kDviSingleSourceBase = 0x000001A7; // high word 0x0000, as the card expects it
// Four windows of eight bytes each make up the 32-byte block that readsenderFourDvi fetches.
constexpr int kDviWindows = 4;
// The first byte behind the four windows: 0x020001A7 + 32 = 0x020001C7. Each port has one byte
// from here on.
constexpr quint32 kPortSelDviBase = 0x020001C7;
constexpr unsigned char kSelectMarker = 0x5A;
constexpr unsigned char kMosaicOn = 0xA8;
constexpr unsigned char kLeftFirst = 0x32;
constexpr unsigned char kGenlockOn = 0x20;
constexpr unsigned char kSourceTableOn = 0x5B;
// The table has 16 leading bytes and then entries of four bytes, so 16 + 60 * 4 = 256 fills it
// exactly. These three numbers depend on each other and have to change together.
constexpr int kSourceTableSize = 256;
constexpr int kSourceTableFirstEntry = 16;
constexpr int kSourceTableMaxEntries = 60;
// Reported for a stored code that GetIsInputsource refuses. An entry beyond the table is reported
// as 0 instead.
constexpr unsigned char kInvalidSource = 255;

// Which run of port records a port belongs to (ports 8 and above continue the third).
int portRun(int port)
{
    return port < 4 ? 0 : (port < 8 ? 1 : 2);
}

// Finds the run, then counts records from the run's first port. Port 5 is the second port of run
// 1, so its record starts one PortInfoSize above 0x020000B0.
quint32 portRecordRegister(int port)
{
    const int run = portRun(port);
    return kPortRunBases[run] + quint32(HXProtocolParser::PortInfoSize * (port - kPortRunFirst[run]));
}

// Each port takes two bits, the lowest pair first, and only the value 2 counts as redundant; 1 and
// 3 do not. The byte 0x82 (10 00 00 10) gives true, false, false, true. The four flags are
// appended, so two calls in a row build one list of eight ports.
void appendRedundancy(unsigned char byte, QList<bool>& flags)
{
    for (int i = 0; i < 4; ++i)
        flags.append(((byte >> (2 * i)) & 0x3) == 0x2);
}

// Here a port takes one bit, and only the low four bits are looked at: 0x05 gives true, false,
// true, false.
void appendLinks(unsigned char byte, QList<bool>& flags)
{
    for (int i = 0; i < 4; ++i)
        flags.append(((byte >> i) & 0x1) != 0);
}

// Lists the numbers of the linked ports and skips the others, so the length of the list varies.
// The byte 0x05 with firstPort 8 adds 8 and 10.
void appendLinkedPorts(unsigned char byte, int firstPort, QList<unsigned char>& ports)
{
    for (int i = 0; i < 4; ++i) {
        if ((byte >> i) & 0x1)
            ports.append(static_cast<unsigned char>(firstPort + i));
    }
}

// Position comes before size here, while several register blocks hold size before position. That
// is why the callers pass their offsets out of ascending order.
QRect rectOf(int x, int y, int width, int height)
{
    return QRect(x, y, width, height);
}
} // namespace

// ---- DVI settings and output-port records ----

PackageRequestReadData* HXProtocolParser::readDisplayMode(HXP_SHORT)
{
    return readReq(T_SHORT, 0x03100101, 1);
}

PackageRequestReadData* HXProtocolParser::readDviMode(HXP_SHORT)
{
    // Mode at 0x02000022 and select at 0x02000023 are neighbours. readsenderModeAndSelect fetches
    // both in one reply, which avoids a change slipping in between two reads.
    return readReq(T_SHORT, 0x02000022, 1);
}

PackageRequestReadData* HXProtocolParser::readDviSelect(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02000023, 1);
}

PackageRequestReadData* HXProtocolParser::readDVIInfo(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02000026, 8);
}

PackageRequestReadData* HXProtocolParser::readsenderEdidinterlacedflag(HXP_SHORT)
{
    return readReq(T_SHORT, 0x0200004B, 1);
}

bool HXProtocolParser::parseDisplayMode(PackageRequestReadData* package, int* value)
{
    return parseInt(package, 1, value);
}

bool HXProtocolParser::parseDviMode(PackageRequestReadData* package, int* value)
{
    return parseInt(package, 1, value);
}

PackageRequestWriteData* HXProtocolParser::writeDviMode(HXP_SHORT, bool bBroadcast, int value)
{
    QByteArray payload;
    // Only the low byte of value is sent, so 256 would go out as 00.
    PatchDataWithoutUnLockCodes(&payload, 1, value);
    return writeReq(T_SHORT, 0x02000022, bBroadcast, payload);
}

bool HXProtocolParser::parseDviSelect(PackageRequestReadData* package, int* value)
{
    return parseInt(package, 1, value);
}

bool HXProtocolParser::parseDviSelect(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytesKeep(package, 1, out);
}

PackageRequestWriteData* HXProtocolParser::writeDviSelect(HXP_SHORT, bool bBroadcast, int value)
{
    QByteArray payload;
    PatchDataWithoutUnLockCodes(&payload, 1, value);
    return writeReq(T_SHORT, 0x02000023, bBroadcast, payload);
}

// The reply starts at 0x02000026, two bytes into the block that writeDVIInfo writes from
// 0x02000024. It therefore opens with height, then x and y, and ends with the unrounded width at
// 0x0200002C. The order of the parameters differs from the order on the wire, so match by name
// when changing this.
bool HXProtocolParser::parseDVIInfo(PackageRequestReadData* package, unsigned short& width, unsigned short& height,
                                    unsigned short& x, unsigned short& y)
{
    if (!IsPackageIntegrated(package, 8))
        return false;
    const QByteArray bytes = package->data();
    height = u16At(bytes, 0);
    x = u16At(bytes, 2);
    y = u16At(bytes, 4);
    width = u16At(bytes, 6);
    return true;
}

// Sends ten bytes: rounded width, height, x, y and the width as given. A width of 1366 goes out as
// 1368 in front ((1366 + 7) / 8 = 171, times 8) and as 1366 at the end; 1920 is already a multiple
// of 8 and is the same in both places.
PackageRequestWriteData* HXProtocolParser::writeDVIInfo(HXP_SHORT, bool bBroadcast, unsigned short width,
                                                        unsigned short height, unsigned short x, unsigned short y)
{
    // The card scales in blocks of 8 pixels; the unrounded width follows for the crop.
    const unsigned rounded = (unsigned(width) + 7u) / 8u * 8u;
    const QByteArray payload = le16(rounded) + le16(height) + le16(x) + le16(y) + le16(width);
    return writeReq(T_SHORT, 0x02000024, bBroadcast, payload);
}

PackageRequestWriteData* HXProtocolParser::writeScreenSize(HXP_SHORT, bool bBroadcast, unsigned short width,
                                                           unsigned short height)
{
    return writeReq(T_SHORT, 0x020001EC, bBroadcast, le16(width) + le16(height));
}

PackageRequestWriteData* HXProtocolParser::writeDVIWidth(HXP_SHORT, bool bBroadcast, unsigned short width)
{
    // Changes only the unrounded width at 0x0200002C, the last field of the writeDVIInfo block.
    // The rounded width at 0x02000024 is not part of this request.
    return writeReq(T_SHORT, 0x0200002C, bBroadcast, le16(width));
}

PackageRequestWriteData* HXProtocolParser::writeDVIHeight(HXP_SHORT, bool bBroadcast, unsigned short height)
{
    return writeReq(T_SHORT, 0x02000026, bBroadcast, le16(height));
}

bool HXProtocolParser::parsesenderEdidinterlacedflag(PackageRequestReadData* package, bool& interlaced)
{
    // Reset first, so a failed read leaves false and not an old value. After a good reply only the
    // byte 1 means interlaced.
    interlaced = false;
    int value = 0;
    if (!parseInt(package, 1, &value))
        return false;
    interlaced = value == 1;
    return true;
}

// Unpacks as many port records as the reply holds. The status tests are written out here because
// IsPackageIntegrated demands one exact length, while the number of ports depends on the request.
// New records are appended to ports, and a reply that fails a status test or is empty adds
// nothing.
bool HXProtocolParser::parsesenderPortData(PackageRequestReadData* package, QList<PortInfo*>* ports)
{
    if (!package || !ports)
        return false;
    if (static_cast<int>(package->getCommResult()) != 1) {
        qDebug() << "CommResults::not ok";
        return false;
    }
    if (static_cast<int>(package->getPackResult()) != 0) {
        qDebug() << "PackageResults::not ok";
        return false;
    }
    if (package->getAckCode() != 0) {
        qDebug() << "AckResults::not ok";
        return false;
    }
    const QByteArray bytes = package->data();
    if (bytes.isEmpty())
        return false;
    for (int s = 0; s < bytes.size(); s += PortInfoSize) {
        // Allocated here and handed over through the list. Nothing in this parser frees the
        // records, so whoever owns the list has to delete them.
        auto* info = new PortInfo;
        // The flag is inverted on the wire: byte 0 means true. PortInfoToPortData inverts it back,
        // so the two must be changed together.
        info->flag = byteAt(bytes, s) == 0;
        // The wire order is flag, third, fourth, first, second; the field names don't follow it.
        // Sorting these lines by name without moving the offsets would be harmless, moving the
        // offsets would swap the values.
        info->third = u16At(bytes, s + 1);
        info->fourth = u16At(bytes, s + 3);
        info->first = u16At(bytes, s + 5);
        info->second = u16At(bytes, s + 7);
        ports->append(info);
    }
    return true;
}

// Turns records back into the layout that parsesenderPortData reads: one flag byte and four 16-bit
// values, nine bytes per port. The bytes are appended to out, so the caller starts with an empty
// array unless it means to extend one.
bool HXProtocolParser::PortInfoToPortData(QList<PortInfo*>* ports, QByteArray* out)
{
    if (!ports || !out)
        return false;
    // All pointers are tested before the first byte is written, so a null record leaves out
    // unchanged and not half filled. qAsConst keeps the loop from detaching a shared list.
    for (const PortInfo* info : qAsConst(*ports)) {
        if (!info)
            return false;
    }
    for (const PortInfo* info : qAsConst(*ports)) {
        out->append(static_cast<char>(info->flag ? 0 : 1));
        out->append(le16(info->third));
        out->append(le16(info->fourth));
        out->append(le16(info->first));
        out->append(le16(info->second));
    }
    return true;
}

// ---- Output-port record runs, DVI block and EDID ----

namespace {
// Reads the records of ports first to last, both included, with one request. On run 1, ports 5 to
// 6 start one record above 0x020000B0 and take two records. It returns nullptr when the ports do
// not lie inside the run, so the callers' callers have to test the pointer.
PackageRequestReadData* readPortRange(const Target& t, int run, unsigned char first, unsigned char last,
                                      const char* builder)
{
    // The upper limit is exclusive: on run 0 a last port of 3 passes and 4 is refused. The middle
    // test also keeps the length computed below from becoming zero or negative.
    if (first < kPortRunFirst[run] || first > last || last >= kPortRunEnds[run]) {
        qWarning() << builder << ": ports" << first << "to" << last << "are not one run of records";
        return nullptr;
    }
    return readReq(t, kPortRunBases[run] + quint32(HXProtocolParser::PortInfoSize * (first - kPortRunFirst[run])),
                   HXProtocolParser::PortInfoSize * (last - first + 1));
}

// Writes consecutive ports starting at first; the number of records in the list decides how many.
// Nothing is built unless all of them fit the run and none is null.
PackageRequestWriteData* writePortRange(const Target& t, bool broadcast, int run, unsigned char first,
                                        QList<HXProtocolParser::PortInfo*>* ports, const char* builder)
{
    // ports is tested before its size is used, so a null list ends here. On run 0, three records
    // from port 2 would end at 5, which is past 4, and are refused.
    if (first < kPortRunFirst[run] || first >= kPortRunEnds[run] || !ports
        || first + ports->size() > kPortRunEnds[run]) {
        qWarning() << builder << ": the records from port" << first << "do not fit their run";
        return nullptr;
    }
    QByteArray payload;
    if (!HXProtocolParser::PortInfoToPortData(ports, &payload)) {
        qWarning() << builder << ": a port record is missing";
        return nullptr;
    }
    return writeReq(t, kPortRunBases[run] + quint32(HXProtocolParser::PortInfoSize * (first - kPortRunFirst[run])), broadcast,
                    payload);
}
} // namespace

PackageRequestReadData* HXProtocolParser::readsenderPortDataInFirst4Port(QString key, unsigned char des, int timeout,
                                                                         unsigned char first, unsigned char last,
                                                                         QString tag)
{
    return readPortRange(T_SHORT, 0, first, last, "readsenderPortDataInFirst4Port");
}

PackageRequestWriteData* HXProtocolParser::writesenderPortDataInFirst4Port(HXP_SHORT, bool bBroadcast,
                                                                           unsigned char first,
                                                                           QList<PortInfo*>* ports)
{
    return writePortRange(T_SHORT, bBroadcast, 0, first, ports, "writesenderPortDataInFirst4Port");
}

PackageRequestReadData* HXProtocolParser::readsenderPortDataIn5To8Port(QString key, unsigned char des, int timeout,
                                                                       unsigned char first, unsigned char last,
                                                                       QString tag)
{
    // Ports are numbered from 0, so despite the 5 to 8 in the name this accepts 4 to 7. The 9 to
    // 16 pair accepts 8 to 15 in the same way.
    return readPortRange(T_SHORT, 1, first, last, "readsenderPortDataIn5To8Port");
}

PackageRequestWriteData* HXProtocolParser::writesenderPortDataIn5To8Port(HXP_SHORT, bool bBroadcast,
                                                                         unsigned char first,
                                                                         QList<PortInfo*>* ports)
{
    return writePortRange(T_SHORT, bBroadcast, 1, first, ports, "writesenderPortDataIn5To8Port");
}

PackageRequestReadData* HXProtocolParser::readsenderPortDataIn9To16Port(QString key, unsigned char des, int timeout,
                                                                        unsigned char first, unsigned char last,
                                                                        QString tag)
{
    return readPortRange(T_SHORT, 2, first, last, "readsenderPortDataIn9To16Port");
}

PackageRequestWriteData* HXProtocolParser::writesenderPortDataIn9To16Port(HXP_SHORT, bool bBroadcast,
                                                                          unsigned char first,
                                                                          QList<PortInfo*>* ports)
{
    return writePortRange(T_SHORT, bBroadcast, 2, first, ports, "writesenderPortDataIn9To16Port");
}

PackageRequestReadData* HXProtocolParser::readsenderPortData(QString key, unsigned char des, int timeout,
                                                             unsigned char port, QString tag)
{
    // Finds the run by itself, so the caller does not have to choose between the three range
    // readers for a single port.
    return readReq(T_SHORT, portRecordRegister(port), PortInfoSize);
}

PackageRequestWriteData* HXProtocolParser::writesenderPortData(HXP_SHORT, bool bBroadcast, unsigned char port,
                                                               PortInfo info)
{
    // info is the function's own copy and lives on the stack, so the list may point to it for the
    // length of this call and nothing has to be freed.
    QList<PortInfo*> one{&info};
    QByteArray record;
    // The result can be ignored because neither the list, its one entry nor the output array is
    // null, and those are the cases in which it fails.
    PortInfoToPortData(&one, &record);
    const quint32 reg = portRecordRegister(port);
    PackageRequestWriteData* package = writeReq(T_SHORT, reg, bBroadcast, record);
    qDebug().noquote() << "request.data.len:" << package->getDataLength() << ", data:" << record.toHex()
                       << ", portAddr:" << reg << ", tag:" << tag << ", bBroadcast:"
                       << (bBroadcast ? "true" : "false") << ", portData.len:" << record.size()
                       << ", portData.data:" << record.toHex(' ');
    return package;
}

PackageRequestReadData* HXProtocolParser::readsenderChannelDVI(HXP_SHORT)
{
    // Start of a dense block: four channel bytes here, DVI1 at 0x0200017C, DVI2 at 0x02000186,
    // then cascade mode at 0x020001A4, source type at 0x020001A5 and mosaic type at 0x020001A6.
    // The wide reads from this address return several of these at once.
    return readReq(T_SHORT, 0x02000178, 4);
}

bool HXProtocolParser::parsesenderChannelDVI(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 4, out);
}

PackageRequestWriteData* HXProtocolParser::writesenderChannelDVI(HXP_SHORTW)
{
    return writeFixed(T_SHORT, 0x02000178, bBroadcast, data, 4, "writesenderChannelDVI");
}

PackageRequestReadData* HXProtocolParser::readsenderDVI1(HXP_SHORT)
{
    return readReq(T_SHORT, 0x0200017C, 10);
}

bool HXProtocolParser::parsesenderDVI1(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 10, out);
}

PackageRequestWriteData* HXProtocolParser::writesenderDVI1(HXP_SHORTW)
{
    return writeFixed(T_SHORT, 0x0200017C, bBroadcast, data, 10, "writesenderDVI1");
}

PackageRequestReadData* HXProtocolParser::readsenderDVI2(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02000186, 10);
}

bool HXProtocolParser::parsesenderDVI2(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 10, out);
}

PackageRequestWriteData* HXProtocolParser::writesenderDVI2(HXP_SHORTW)
{
    return writeFixed(T_SHORT, 0x02000186, bBroadcast, data, 10, "writesenderDVI2");
}

PackageRequestReadData* HXProtocolParser::readsenderSourceType(HXP_SHORT)
{
    return readReq(T_SHORT, 0x020001A5, 1);
}

bool HXProtocolParser::parsesenderSourceType(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 1, out);
}

PackageRequestWriteData* HXProtocolParser::writesenderSourceType(HXP_SHORTW)
{
    return writeFixed(T_SHORT, 0x020001A5, bBroadcast, data, 1, "writesenderSourceType");
}

PackageRequestReadData* HXProtocolParser::ReadDviOf4KInfo(HXP_SHORT)
{
    // 47 bytes from 0x02000178 end at 0x020001A6, so the reply includes the channel bytes, both
    // DVI records, the cascade mode, the source type and the mosaic byte.
    return readReq(T_SHORT, 0x02000178, 47);
}

bool HXProtocolParser::parseDviOf4KInfo(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 47, out);
}

PackageRequestWriteData* HXProtocolParser::WriteDviOf4KInfo(HXP_SHORTW)
{
    // Overwrites the whole block, including the settings that have writers of their own, such as
    // writesenderSourceType and writesenderMosaicorMultiSendersType. Start from a fresh
    // ReadDviOf4KInfo reply when only part of it is to change.
    return writeFixed(T_SHORT, 0x02000178, bBroadcast, data, 47, "WriteDviOf4KInfo");
}

PackageRequestReadData* HXProtocolParser::readHDEnable(HXP_SHORT)
{
    return readReq(T_SHORT, 0x03100109, 1);
}

bool HXProtocolParser::parseHDEnable(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 1, out);
}

PackageRequestWriteData* HXProtocolParser::writeHDEnable(HXP_SHORTW)
{
    return writeFixed(T_SHORT, 0x03100109, bBroadcast, data, 1, "writeHDEnable");
}

PackageRequestReadData* HXProtocolParser::readSenderBKinfo(HXP_SHORT)
{
    return readReq(T_SHORT, 0x0200009D, 1);
}

bool HXProtocolParser::parseSenderBKinfo(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 1, out);
}

PackageRequestWriteData* HXProtocolParser::writeSenderBKinfo(HXP_SHORTW)
{
    return writeFixed(T_SHORT, 0x0200009D, bBroadcast, data, 1, "writeSenderBKinfo");
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlMasterControlData(HXP_SHORT)
{
    // The same request as readSenderBKinfo: both look at the one byte at 0x0200009D, so
    // writeSenderBKinfo changes what this returns.
    return readReq(T_SHORT, 0x0200009D, 1);
}

bool HXProtocolParser::Parse_VideoControlMasterControlData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 1, out, length);
}

PackageRequestReadData* HXProtocolParser::readSenderEDIDSpace(HXP_SHORT)
{
    // readScannerFPGAInfo uses the same number 0x08000000 and length. The target keeps the two
    // apart, since that one goes to the receiving card.
    return readReq(T_SHORT, 0x08000000, 256);
}

bool HXProtocolParser::parseSenderEDIDSpace(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 256, out);
}

PackageRequestWriteData* HXProtocolParser::writeSenderEDIDSpace(HXP_SHORTW)
{
    return writeFixed(T_SHORT, 0x08000000, bBroadcast, data, 256, "writeSenderEDIDSpace");
}

// Sends the switch and both totals together in five bytes. Each total keeps only its low 16 bits:
// 70000 would go out as 4464, so the caller has to stay at or below 65535.
PackageRequestWriteData* HXProtocolParser::setSender_EnableSyncAndTotalData(HXP_SHORT, bool bBroadcast, bool enable,
                                                                            unsigned int firstTotal,
                                                                            unsigned int secondTotal)
{
    const QByteArray payload = byte1(enable ? 1 : 0) + le16(firstTotal & 0xFFFF) + le16(secondTotal & 0xFFFF);
    return writeReq(T_SHORT, 0x020000D4, bBroadcast, payload);
}

// ---- DVI source block, mosaic, 3D and video parameters ----

PackageRequestReadData* HXProtocolParser::readsendersourcemutiparas(HXP_SHORT)
{
    // 44 bytes are two 16-bit values and four records of ten bytes. The block ends at 0x020001A3,
    // just before the cascade mode.
    return readReq(T_SHORT, 0x02000178, 44);
}

PackageRequestReadData* HXProtocolParser::readsenderFourDvi(HXP_SHORT)
{
    return readReq(T_SHORT, 0x020001A7, 32);
}

PackageRequestReadData* HXProtocolParser::readsenderModeAndSelect(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02000022, 2);
}

PackageRequestReadData* HXProtocolParser::readSenderMosaicorMultiSendersType(HXP_SHORT)
{
    return readReq(T_SHORT, 0x020001A6, 1);
}

PackageRequestReadData* HXProtocolParser::readsenderLeftFirstThenRight(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02000041, 1);
}

PackageRequestReadData* HXProtocolParser::readsenderThreeDModel(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02000042, 1);
}

PackageRequestReadData* HXProtocolParser::readsenderVideoAllParas(HXP_SHORT)
{
    return readReq(T_SHORT, 0x13050001, 6);
}

// Returns the two leading values through references and appends four rectangles and four scaled
// values. The lists are not cleared, so a list used for a second reply grows to eight entries. A
// failed reply leaves everything as it was.
bool HXProtocolParser::parsereadsendersourcemutiparas(PackageRequestReadData* package, unsigned short& first,
                                                      unsigned short& second, QList<float>& values,
                                                      QList<QRect>& rects)
{
    if (!IsPackageIntegrated(package, 44))
        return false;
    const QByteArray bytes = package->data();
    first = u16At(bytes, 0);
    second = u16At(bytes, 2);
    for (int i = 0; i < 4; ++i) {
        // Records start at offsets 4, 14, 24 and 34. The first two are the bytes that
        // readsenderDVI1 and readsenderDVI2 fetch alone. Each holds x, y, width, height and then
        // the value in tenths.
        const int at = 4 + 10 * i;
        rects.append(rectOf(u16At(bytes, at), u16At(bytes, at + 2), u16At(bytes, at + 4), u16At(bytes, at + 6)));
        // Tenths, with the remainder dropped as the card reports whole units.
        values.append(static_cast<float>(u16At(bytes, at + 8) / 10));
    }
    return true;
}

// Fills windows under the keys 0 to 3. insert replaces an existing entry, so a map can be used
// again without clearing it, though other keys stay in it.
bool HXProtocolParser::parsereadsenderFourDvi(PackageRequestReadData* package, QMap<unsigned char, QRect>& windows)
{
    if (!IsPackageIntegrated(package, 32))
        return false;
    const QByteArray bytes = package->data();
    for (int i = 0; i < kDviWindows; ++i) {
        const int at = 8 * i;
        // Each window holds width, height, x, y, the reverse of the records in
        // parsereadsendersourcemutiparas, which put the position first. Window 2 starts at offset
        // 16, with its x at 20.
        windows.insert(static_cast<unsigned char>(i),
                       rectOf(u16At(bytes, at + 4), u16At(bytes, at + 6), u16At(bytes, at), u16At(bytes, at + 2)));
    }
    return true;
}

PackageRequestWriteData* HXProtocolParser::writesenderDVISingelSource(HXP_SHORT, unsigned short width,
                                                                      unsigned short height, unsigned short x,
                                                                      unsigned short y, int index)
{
    // Only indices 0 to 3 exist; a fifth window would run into the bytes behind the block. The
    // caller gets nullptr and has to test for it.
    if (index < 0 || index >= kDviWindows) {
        qWarning() << "writesenderDVISingelSource: no DVI window" << index;
        return nullptr;
    }
    // Keeps the field order that parsereadsenderFourDvi expects, size before position. Each window
    // is eight bytes, so index 3 is written 24 bytes above the base.
    const QByteArray payload = le16(width) + le16(height) + le16(x) + le16(y);
    return writeReq(T_SHORT, kDviSingleSourceBase + 8u * quint32(index), false, payload);
}

PackageRequestReadData* HXProtocolParser::readsenderPortSelDvi(QString key, unsigned char des, int index, int timeout,
                                                               QString tag)
{
    // Only negative indices are refused, since they would wrap once converted to unsigned. There
    // is no upper limit here, so the caller keeps the index within the ports the card has.
    if (index < 0) {
        qWarning() << "readsenderPortSelDvi: no port" << index;
        return nullptr;
    }
    return readReq(T_SHORT, kPortSelDviBase + quint32(index), 1);
}

bool HXProtocolParser::parsereadsenderPortSelDvi(PackageRequestReadData* package, PortSelDvi& value)
{
    if (!IsPackageIntegrated(package, 1))
        return false;
    const unsigned char byte = byteAt(package->data(), 0);
    // Only 1 to 3 are cast to the enum. Any other byte becomes PortSelDviUnknown and the call
    // still returns true, so success does not mean that a source was recognised.
    value = (byte >= 1 && byte <= 3) ? static_cast<PortSelDvi>(byte) : PortSelDviUnknown;
    return true;
}

PackageRequestWriteData* HXProtocolParser::writesenderPortSelDvi(HXP_SHORT, PortSelDvi value, int index)
{
    if (index < 0) {
        qWarning() << "writesenderPortSelDvi: no port" << index;
        return nullptr;
    }
    return writeReq(T_SHORT, kPortSelDviBase + quint32(index), false, byte1(value));
}

// The first byte decides what the outputs mean. With the marker 0x5A the second byte is the mode
// and sources is left alone; without it mode is left alone and a fixed list of four codes is
// appended to sources. Test selected before using either one.
bool HXProtocolParser::parsereadsenderModeAndSelect(PackageRequestReadData* package, bool& selected,
                                                    DviSelectMode& mode, QList<unsigned char>& sources)
{
    if (!IsPackageIntegrated(package, 2))
        return false;
    const QByteArray bytes = package->data();
    if (byteAt(bytes, 0) == kSelectMarker) {
        selected = true;
        mode = static_cast<DviSelectMode>(byteAt(bytes, 1));
    } else {
        selected = false;
        // Appended without clearing, unlike in parsesenderSourceInfoAndScreenInfo, which also uses
        // a different order. Pass an empty list if only these four codes are wanted.
        sources << 0x5F << 0x05 << 0x58 << 0x01;
    }
    return true;
}

PackageRequestWriteData* HXProtocolParser::writesenderModeAndSelect(HXP_SHORT, bool selected, DviSelectMode mode)
{
    // Marker and mode travel in one request, so the card does not get the marker with an older
    // mode. When nothing is selected both bytes are 00 and the mode argument is ignored.
    const QByteArray payload = selected ? byte1(kSelectMarker) + byte1(mode) : QByteArray(2, '\0');
    return writeReq(T_SHORT, 0x02000022, false, payload);
}

PackageRequestWriteData* HXProtocolParser::writesenderCascadeModeofDVI(HXP_SHORT, CascadeModeofDVI mode)
{
    // The enumerator's own value goes out as the byte, so renumbering CascadeModeofDVI changes
    // what the card receives.
    return writeReq(T_SHORT, 0x020001A4, false, byte1(mode));
}

PackageRequestWriteData* HXProtocolParser::writesenderMosaicorMultiSendersType(HXP_SHORT, bool mosaic)
{
    return writeReq(T_SHORT, 0x020001A6, false, byte1(mosaic ? kMosaicOn : 0x00));
}

bool HXProtocolParser::parsereadsenderLeftFirstThenRight(PackageRequestReadData* package, bool& leftFirst)
{
    if (!IsPackageIntegrated(package, 1))
        return false;
    // Only 0x32 means left first; any other byte is reported as false without an error.
    leftFirst = byteAt(package->data(), 0) == kLeftFirst;
    return true;
}

PackageRequestWriteData* HXProtocolParser::writesenderLeftFirstThenRight(HXP_SHORT, bool leftFirst)
{
    return writeReq(T_SHORT, 0x02000041, false, byte1(leftFirst ? kLeftFirst : 0x00));
}

bool HXProtocolParser::parsereadsenderThreeDModel(PackageRequestReadData* package, Model3D& model)
{
    if (!IsPackageIntegrated(package, 1))
        return false;
    const unsigned char byte = byteAt(package->data(), 0);
    // 0x08 and 0x18 are the known models, and any other byte becomes Model3DNone. The writer sends
    // the enumerator itself, so the enum values have to equal these bytes for a model to survive a
    // write and a read.
    model = byte == 0x08 ? Model3D8 : (byte == 0x18 ? Model3D24 : Model3DNone);
    return true;
}

PackageRequestWriteData* HXProtocolParser::writesenderThreeDModel(HXP_SHORT, Model3D model)
{
    return writeReq(T_SHORT, 0x02000042, false, byte1(model));
}

bool HXProtocolParser::parsereadsenderVideoAllParas(PackageRequestReadData* package, unsigned char& lead,
                                                    unsigned char& first, unsigned char& second,
                                                    unsigned char& third, short& value)
{
    if (!IsPackageIntegrated(package, 6))
        return false;
    const QByteArray bytes = package->data();
    lead = byteAt(bytes, 0);
    first = byteAt(bytes, 1);
    second = byteAt(bytes, 2);
    third = byteAt(bytes, 3);
    // The last two bytes are signed: F6 FF is read as 0xFFF6 and becomes -10. The writer casts the
    // other way to produce the same bytes.
    value = static_cast<short>(u16At(bytes, 4));
    return true;
}

PackageRequestWriteData* HXProtocolParser::writesenderVideoAllParas(HXP_SHORT, unsigned char first,
                                                                    unsigned char second, unsigned char third,
                                                                    short value)
{
    // The leading byte, which the parser returns as lead, can't be chosen here and is sent as 00.
    // The order of the rest matches the parser.
    const QByteArray payload = byte1(0x00) + byte1(first) + byte1(second) + byte1(third)
                               + le16(static_cast<unsigned short>(value));
    return writeReq(T_SHORT, 0x13050001, false, payload);
}

// ---- Status, redundancy, link and input sources ----

PackageRequestReadData* HXProtocolParser::readsenderCommunicationProtocol(HXP_SHORT)
{
    return readReq(T_SHORT, 0x00000004, 2);
}

PackageRequestReadData* HXProtocolParser::readsenderDviAllParas(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02000024, 10);
}

PackageRequestReadData* HXProtocolParser::readsenderIsHasDVISignal(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02000017, 1);
}

PackageRequestReadData* HXProtocolParser::readsenderRedundantStatus1_4(HXP_SHORT)
{
    return readReq(T_SHORT, 0x0200001E, 1);
}

PackageRequestReadData* HXProtocolParser::readsenderPortLinkStatus1_4(HXP_SHORT)
{
    return readReq(T_SHORT, 0x0200001F, 1);
}

PackageRequestReadData* HXProtocolParser::readsenderRedundantStatus5_8(HXP_SHORT)
{
    return readReq(T_SHORT, 0x0200009E, 1);
}

PackageRequestReadData* HXProtocolParser::readsenderPortLinkStatus5_8(HXP_SHORT)
{
    return readReq(T_SHORT, 0x0200009F, 1);
}

PackageRequestReadData* HXProtocolParser::readsenderRedundantStatus9_16(HXP_SHORT)
{
    // Two bytes here against one for the lower port groups, because eight ports at two bits each
    // need 16 bits.
    return readReq(T_SHORT, 0x02000120, 2);
}

PackageRequestReadData* HXProtocolParser::readsenderPortLinkStatus9_16(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02000126, 2);
}

PackageRequestReadData* HXProtocolParser::readsenderLinkRedundantStatus1_4(HXP_SHORT)
{
    // Two bytes from 0x0200001E fetch the redundancy byte and the link byte behind it, so both
    // describe the same reply and need no second request.
    return readReq(T_SHORT, 0x0200001E, 2);
}

PackageRequestReadData* HXProtocolParser::readsenderLinkRedundantStatus5_8(HXP_SHORT)
{
    return readReq(T_SHORT, 0x0200009E, 2);
}

PackageRequestReadData* HXProtocolParser::readsenderLinkRedundantStatus9_16(HXP_SHORT)
{
    // Redundancy starts at 0x02000120 and the link bytes at 0x02000126. Reading eight bytes covers
    // both pairs along with four bytes in between that the parser skips.
    return readReq(T_SHORT, 0x02000120, 8);
}

PackageRequestReadData* HXProtocolParser::readsenderGenlockSycnSignal(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02000020, 1);
}

PackageRequestReadData* HXProtocolParser::readsenderSourceInfoAndScreenInfo(HXP_SHORT)
{
    // 46 bytes from 0x02000020 span the genlock byte, DVI mode and select at offsets 2 and 3, the
    // DVI geometry from offset 4 and the source signal byte at offset 45.
    return readReq(T_SHORT, 0x02000020, 46);
}

PackageRequestReadData* HXProtocolParser::readInputSourceSave(HXP_SHORT)
{
    return readReq(T_SHORT, 0x13120000, 256);
}

bool HXProtocolParser::parsereadsenderCommunicationProtocol(PackageRequestReadData* package,
                                                            unsigned short& protocol)
{
    if (!IsPackageIntegrated(package, 2))
        return false;
    protocol = u16At(package->data(), 0);
    return true;
}

bool HXProtocolParser::parsereadsenderDviAllParas(PackageRequestReadData* package, QRect& rect,
                                                  unsigned short& value)
{
    if (!IsPackageIntegrated(package, 10))
        return false;
    const QByteArray bytes = package->data();
    // The block is laid out as writeDVIInfo sends it, so the rectangle gets the rounded width and
    // value gets the unrounded one. For a width of 1366 the rectangle is 1368 wide and value is
    // 1366.
    rect = rectOf(u16At(bytes, 4), u16At(bytes, 6), u16At(bytes, 0), u16At(bytes, 2));
    value = u16At(bytes, 8);
    return true;
}

bool HXProtocolParser::parsereadsenderIsHasDVISignal(PackageRequestReadData* package, bool& hasSignal)
{
    if (!IsPackageIntegrated(package, 1))
        return false;
    // Only the byte 1 means a signal; other nonzero bytes do not count.
    hasSignal = byteAt(package->data(), 0) == 1;
    return true;
}

bool HXProtocolParser::parsereadsenderRedundantStatus1_4(PackageRequestReadData* package, QList<bool>& flags)
{
    if (!IsPackageIntegrated(package, 1))
        return false;
    // Appends four flags for ports 0 to 3, in that order. The list is not cleared, so the caller
    // passes an empty one or collects several groups on purpose.
    appendRedundancy(byteAt(package->data(), 0), flags);
    return true;
}

bool HXProtocolParser::parsereadsenderPortLinkStatus1_4(PackageRequestReadData* package, QList<bool>& flags)
{
    if (!IsPackageIntegrated(package, 1))
        return false;
    appendLinks(byteAt(package->data(), 0), flags);
    return true;
}

bool HXProtocolParser::parsereadsenderPortLinkStatus1_4(PackageRequestReadData* package, QList<unsigned char>& ports)
{
    if (!IsPackageIntegrated(package, 1))
        return false;
    // This overload gives port numbers and the one above gives one flag per port; the type of the
    // list picks between them. With no port linked the list stays as it was and the call still
    // returns true.
    appendLinkedPorts(byteAt(package->data(), 0), 0, ports);
    return true;
}

bool HXProtocolParser::parsereadsenderRedundantStatus5_8(PackageRequestReadData* package, QList<bool>& flags)
{
    // The layout of the byte is the same for both port groups, so the 1_4 parser does the work.
    // The flags carry no port number: the first one added belongs to port 4.
    return parsereadsenderRedundantStatus1_4(package, flags);
}

bool HXProtocolParser::parsereadsenderPortLinkStatus5_8(PackageRequestReadData* package, QList<bool>& flags)
{
    return parsereadsenderPortLinkStatus1_4(package, flags);
}

bool HXProtocolParser::parsereadsenderPortLinkStatus5_8(PackageRequestReadData* package, QList<unsigned char>& ports)
{
    if (!IsPackageIntegrated(package, 1))
        return false;
    // This can't be passed on to the 1_4 parser, because the numbers have to start at 4: the byte
    // 0x03 adds ports 4 and 5.
    appendLinkedPorts(byteAt(package->data(), 0), 4, ports);
    return true;
}

bool HXProtocolParser::parsereadsenderRedundantStatus9_16(PackageRequestReadData* package, QList<bool>& flags)
{
    if (!IsPackageIntegrated(package, 2))
        return false;
    const QByteArray bytes = package->data();
    // The first byte holds ports 8 to 11 and the second 12 to 15. The calls must stay in this
    // order, as a flag's place in the list is the only sign of its port.
    appendRedundancy(byteAt(bytes, 0), flags);
    appendRedundancy(byteAt(bytes, 1), flags);
    return true;
}

bool HXProtocolParser::parsereadsenderPortLinkStatus9_16(PackageRequestReadData* package, QList<bool>& flags)
{
    if (!IsPackageIntegrated(package, 2))
        return false;
    const QByteArray bytes = package->data();
    appendLinks(byteAt(bytes, 0), flags);
    appendLinks(byteAt(bytes, 1), flags);
    return true;
}

bool HXProtocolParser::parsereadsenderPortLinkStatus9_16(PackageRequestReadData* package,
                                                         QList<unsigned char>& ports)
{
    if (!IsPackageIntegrated(package, 2))
        return false;
    const QByteArray bytes = package->data();
    // A byte pair 02 01 adds ports 9 and 12: each byte describes four ports in its low half, and
    // firstPort shifts the second group by four.
    appendLinkedPorts(byteAt(bytes, 0), 8, ports);
    appendLinkedPorts(byteAt(bytes, 1), 12, ports);
    return true;
}

bool HXProtocolParser::parsereadsenderLinkRedundantStatus1_4(PackageRequestReadData* package, QList<bool>& redundant,
                                                             QList<bool>& linked)
{
    if (!IsPackageIntegrated(package, 2))
        return false;
    const QByteArray bytes = package->data();
    // The first byte is two bits per port and the second is one bit per port, so the two helpers
    // are not interchangeable.
    appendRedundancy(byteAt(bytes, 0), redundant);
    appendLinks(byteAt(bytes, 1), linked);
    return true;
}

bool HXProtocolParser::parsereadsenderLinkRedundantStatus5_8(PackageRequestReadData* package, QList<bool>& redundant,
                                                             QList<bool>& linked)
{
    return parsereadsenderLinkRedundantStatus1_4(package, redundant, linked);
}

bool HXProtocolParser::parsereadsenderLinkRedundantStatus9_16(PackageRequestReadData* package,
                                                              QList<bool>& redundant, QList<bool>& linked)
{
    if (!IsPackageIntegrated(package, 8))
        return false;
    const QByteArray bytes = package->data();
    appendRedundancy(byteAt(bytes, 0), redundant);
    appendRedundancy(byteAt(bytes, 1), redundant);
    // The link bytes sit at offsets 6 and 7, matching 0x02000126 and 0x02000127. Offsets 2 to 5
    // are not used.
    appendLinks(byteAt(bytes, 6), linked);
    appendLinks(byteAt(bytes, 7), linked);
    return true;
}

bool HXProtocolParser::parsereadsenderGenlockSycnSignal(PackageRequestReadData* package, bool& on)
{
    if (!IsPackageIntegrated(package, 1))
        return false;
    const unsigned char byte = byteAt(package->data(), 0);
    // Only 0 and 0x20 change the result. Any other byte leaves on as the caller set it while the
    // call returns true, so on should hold a sensible value beforehand.
    if (byte == 0)
        on = false;
    else if (byte == kGenlockOn)
        on = true;
    return true;
}

PackageRequestWriteData* HXProtocolParser::writesenderGenlockSycnSignal(HXP_SHORT, bool on)
{
    return writeReq(T_SHORT, 0x02000020, false, byte1(on ? kGenlockOn : 0x00));
}

// Takes the 46-byte block apart with offsets counted from 0x02000020. selectGiven tells which of
// mode and sources was filled in: mode when the marker is present, sources when it is not. Nothing
// is changed if the reply does not hold exactly 46 good bytes.
bool HXProtocolParser::parsesenderSourceInfoAndScreenInfo(PackageRequestReadData* package, bool& sync,
                                                          bool& selectGiven, DviSelectMode& mode,
                                                          QList<unsigned char>& sources,
                                                          QMap<unsigned char, bool>& sourceFlags, QRect& rect)
{
    if (!IsPackageIntegrated(package, 46))
        return false;
    const QByteArray bytes = package->data();
    // Any byte other than 0x20 gives false here, whereas parsereadsenderGenlockSycnSignal leaves
    // its result alone for unknown bytes.
    sync = byteAt(bytes, 0) == kGenlockOn;
    if (byteAt(bytes, 2) == kSelectMarker) {
        selectGiven = true;
        mode = static_cast<DviSelectMode>(byteAt(bytes, 3));
    } else {
        selectGiven = false;
        // Cleared first so that a list from an earlier reply does not pile up. In the marker
        // branch the list is not touched and may still hold older codes.
        sources.clear();
        sources << 1 << 0x5F << 5 << 0x58;
    }
    // The geometry follows the register layout of writeDVIInfo: height at offset 6, x at 8, y at
    // 10 and the unrounded width at 12. The rounded width at offset 4 is skipped, so this width
    // can differ from the one in parsereadsenderDviAllParas.
    rect = rectOf(u16At(bytes, 8), u16At(bytes, 10), u16At(bytes, 12), u16At(bytes, 6));
    // This is the byte at 0x0200004D. Bit 0 answers for source 1, bit 1 for source 5 and bit 6 for
    // source 0x5F: the value 0x41 makes 1 and 0x5F true and 5 false.
    const unsigned char flags = byteAt(bytes, 45);
    sourceFlags.insert(1, (flags & 0x01) != 0);
    sourceFlags.insert(5, (flags & 0x02) != 0);
    if (flags & 0x3C)
        sourceFlags.insert(0x61, true);
    else
        sourceFlags.insert(0x58, false);
    sourceFlags.insert(0x5F, (flags & 0x40) != 0);
    return true;
}

// Reads the table that writeInputSourceSave builds. Each of the count entries adds one code to
// first and one to second, so the two lists stay matched by position. They are not cleared first,
// and enabled does not stop the entries from being read.
bool HXProtocolParser::parseInputSourceSave(PackageRequestReadData* package, bool& enabled, unsigned char& count,
                                            QList<unsigned char>& first, QList<unsigned char>& second)
{
    if (!IsPackageIntegrated(package, kSourceTableSize))
        return false;
    const QByteArray bytes = package->data();
    enabled = byteAt(bytes, 0) == kSourceTableOn;
    count = byteAt(bytes, 1);
    auto entry = [&bytes](int at) -> unsigned char {
        // count is a byte and can be as high as 255, while the table has room for 60 entries.
        // Entry 60 would start at 16 + 240 = 256, so from there on 0 is returned and no byte past
        // the end is touched.
        if (at >= bytes.size())
            return 0;
        const unsigned char code = byteAt(bytes, at);
        return GetIsInputsource(code) ? code : kInvalidSource;
    };
    for (int k = 0; k < count; ++k) {
        // Entry 1 starts at offset 20 with its first code there and its second at 22. The sequence
        // numbers at 21 and 23 are not read.
        first.append(entry(kSourceTableFirstEntry + 4 * k));
        second.append(entry(kSourceTableFirstEntry + 4 * k + 2));
    }
    return true;
}

// Builds the full 256-byte table, so bytes that no entry fills are sent as 00 and clear what the
// card held there. The lists should both have at least count elements; a shorter one is reported
// in the log and the request is still built.
PackageRequestWriteData* HXProtocolParser::writeInputSourceSave(HXP_SHORT, bool enabled, unsigned char count,
                                                                QList<unsigned char> first,
                                                                QList<unsigned char> second)
{
    QByteArray table(kSourceTableSize, '\0');
    table[0] = static_cast<char>(enabled ? kSourceTableOn : 0x00);
    table[1] = static_cast<char>(count);
    if (first.size() < count || second.size() < count)
        qWarning() << "writeInputSourceSave:" << count << "entries asked," << first.size() << "and" << second.size()
                   << "given - the missing ones are sent as 0";
    // Limits the loop to the 60 entries that fit, so the indices below stay inside the table: the
    // last entry ends at 16 + 4 * 59 + 3 = 255.
    const int entries = qMin<int>(count, kSourceTableMaxEntries);
    for (int k = 0; k < entries; ++k) {
        const int at = kSourceTableFirstEntry + 4 * k;
        table[at] = static_cast<char>(k < first.size() ? first.at(k) : 0);
        // Each code is followed by its entry number counted from 1. A first entry with codes 01
        // and 50 is stored as 01 01 50 01.
        table[at + 1] = static_cast<char>(k + 1);
        table[at + 2] = static_cast<char>(k < second.size() ? second.at(k) : 0);
        table[at + 3] = static_cast<char>(k + 1);
    }
    return writeReq(T_SHORT, 0x13120000, false, table);
}

// Tests the two halves of the code separately: the high one may be 0 to 10 and the low one 0 to 4.
// So 0xA4 passes, 0x15 fails on its low half and 0xB0 on its high half.
bool HXProtocolParser::GetIsInputsource(unsigned char code)
{
    return (code >> 4) <= 10 && (code & 0x0F) <= 4;
}

// All bits of mask must be set, not just one: 0x05 with mask 0x04 is true, 0x04 with mask 0x05 is
// false. A mask of 0 is true for any value.
bool HXProtocolParser::isSourceSignal(unsigned char value, unsigned char mask)
{
    return (value & mask) == mask;
}
