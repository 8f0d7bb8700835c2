// The WG41 frame, the reply checks and the processor commands of block 0x13.
#include "hxprotocolparserwg41.h"

#include "internal/wg41frame_p.h"

#include "packagerequestreadmemdata.h"
#include "packagerequestwritememdata.h"

#include <QDebug>
#include <QFileInfo>

using namespace WG41Frame;

namespace {

// Registers are 32-bit addresses which read() and write() split into two 16-bit halves: 0x13020001
// goes out as 0x1302 and 0x0001. A one-byte total sits directly before its table, so the table
// starts at the total's address plus 1. The Record constants are bytes per entry, and a table
// transfer is count times that size.
constexpr quint32 FrmTotal = 0x13020000;
constexpr quint32 FrmTable = 0x13020001;
constexpr int FrmRecord = 47;
constexpr quint32 CropTotal = 0x13024000;
constexpr quint32 CropTable = 0x13024001;
constexpr int CropRecord = 175;
constexpr quint32 ScreenTotal = 0x13030000;
// The screen head read from ScreenTotal is 16 bytes long, 0x13030000 to 0x1303000F, so the table
// begins right behind it at 0x13030010.
constexpr quint32 ScreenTable = 0x13030010;
constexpr int ScreenRecord = 12;
constexpr quint32 Resolution = 0x13040000;
constexpr quint32 ImageQuality = 0x13050000;
constexpr int ImageQualityRecord = 16;
constexpr quint32 HWOperState = 0x13001000;
constexpr quint32 InputTotal = 0x13010000;
constexpr quint32 InputTable = 0x13010001;
constexpr int InputRecord = 32;
constexpr quint32 SwitchOSD = 0x1300001F;
// OSD and logo data share this one address; just the default read lengths, 48 and 32 bytes,
// differ.
constexpr quint32 OsdAndLogo = 0x13070000;
constexpr int OsdLength = 48;
constexpr int LogoLength = 32;
constexpr quint32 Communication = 0x13000006;
constexpr quint32 Effect = 0x13000001;
constexpr quint32 SwitchTime = 0x13000002;
// Two settings, the test pattern and the display mode, are built on this same one-byte register,
// so writing one also changes what the other reads back.
constexpr quint32 TestPatternAndDisplayMode = 0x13000004;
constexpr quint32 CutLogo = 0x1300001E;
constexpr quint32 FPGAStatus = 0x13000000;
constexpr quint32 EdidDvi = 0x13014000;
constexpr quint32 EdidHdmi = 0x13015000;
constexpr quint32 EdidVga = 0x13016000;
constexpr int EdidBlock = 256;
// 16 blocks of 256 bytes make 4096, or 0x1000, which is exactly the distance between the DVI, HDMI
// and VGA bases. A block number of 16 would therefore land on the next input.
constexpr int EdidBlocksPerInput = 16;
constexpr quint32 FactoryReset = 0x01000002;
constexpr quint32 PresetRead = 0x13020001;
constexpr quint32 PresetWrite = 0x1300003E;
constexpr quint32 SceneCopy = 0x13000026;
constexpr quint32 SceneData = 0x13100020;
constexpr int SceneDataLength = 255;
// Read either as 1 byte or as 32 bytes. The 32 bytes end at 0x1310001F, just before SceneData at
// 0x13100020.
constexpr quint32 SceneSolidifyAndState = 0x13100000;
constexpr quint32 SceneSwitch = 0x13000020;
constexpr quint32 SceneTimeTable = 0x13110000;
constexpr quint32 SceneNameState = 0x13200000;
// The last address before SceneNames, so the end marker does not overlap the page of name 0.
constexpr quint32 SceneNameEnd = 0x13200FFF;
constexpr quint32 SceneNames = 0x13201000;
// Names are spaced 0x1000 apart although a name read takes 256 bytes, so the address step and the
// read length must not be mixed up.
constexpr quint32 SceneNamePage = 0x1000;
constexpr int SceneNameLength = 256;
// Page 254 starts at 0x13201000 + 0xFE000 = 0x132FF000; one more step would reach 0x13300000.
constexpr int LastSceneName = 254; // the page before the input names at 0x13300000
// The cast is explicit because 0xC5 (197) does not fit a signed char.
constexpr char SceneNameEndMarker = char(0xC5);

// Guards the address arithmetic of the name builders: an index outside 0 to 254 would be turned
// into an address outside the name pages.
bool isSceneName(int index) { return index >= 0 && index <= LastSceneName; }

} // namespace

namespace WG41Frame {

// Bundles the addressing fields that the package builders below take as one argument. Nothing is
// checked here; values go into the Target as given.
Target full(const QString &key, unsigned char des, unsigned char port, unsigned short card, int timeout,
            const QString &tag, unsigned char deviceType)
{
    Target t;
    t.key = key;
    t.des = des;
    t.deviceType = deviceType;
    t.port = port;
    t.card = card;
    t.timeout = timeout;
    t.tag = tag;
    return t;
}

// For commands that take no port or card: both are sent as 0, and the device type is left to its
// default.
Target brief(const QString &key, unsigned char des, int timeout, const QString &tag)
{
    return full(key, des, 0, 0, timeout, tag);
}

// Same as brief(), but with the fixed card-wide port and card instead of zeros. Using the wrong
// one of the two addresses a different destination without any error here.
Target cardWide(const QString &key, unsigned char des, int timeout, const QString &tag)
{
    return full(key, des, CardWidePort, CardWideCard, timeout, tag);
}

// Builds the request but does not send it. The package comes from new and no pointer to it is kept
// here, so the caller must see to its release, for instance through DeletcPackage().
PackageRequestReadData *read(const Target &to, quint32 reg, int length)
{
    // The upper half of the register is passed first, then the lower half. A negative length, such
    // as one computed from a negative record count, is raised to 0.
    return new PackageRequestReadData(to.key, HXProtocolParserWG41::SourceAddress, to.des, to.deviceType,
                                      to.port, to.card, ushort(reg >> 16), ushort(reg & 0xFFFF), 0, to.timeout,
                                      to.tag, qMax(0, length));
}

// The length sent is the size of data, so whatever the caller hands over goes out unpadded and
// uncut. Where a register needs an exact size, use writeFixed() or check it beforehand.
PackageRequestWriteData *write(const Target &to, quint32 reg, bool bBroadcast, const QByteArray &data)
{
    return new PackageRequestWriteData(to.key, HXProtocolParserWG41::SourceAddress, to.des, to.deviceType,
                                       to.port, to.card, ushort(reg >> 16), ushort(reg & 0xFFFF), 0,
                                       to.timeout, to.tag, bBroadcast, data, data.size());
}

// Makes the payload exactly length bytes. Longer data is cut without a message; shorter data is
// padded with zeros and logged. With length 4 and data 01 02, the bytes sent are 01 02 00 00.
PackageRequestWriteData *writeFixed(const Target &to, quint32 reg, bool bBroadcast, const QByteArray &data,
                                    int length)
{
    QByteArray bytes = data.left(length);
    if (bytes.size() < length) {
        qWarning() << "WG41 write of" << length << "bytes to" << QString::number(reg, 16) << "given"
                   << data.size() << "bytes; the rest is sent as 0";
        bytes.append(QByteArray(length - bytes.size(), '\0'));
    }
    return write(to, reg, bBroadcast, bytes);
}

// Sends an integer as count bytes, lowest byte first: 0x1234 with count 2 goes out as 34 12.
PackageRequestWriteData *writeValue(const Target &to, quint32 reg, bool bBroadcast, int value, int count)
{
    QByteArray bytes;
    HXProtocolParserWG41::PatchDataWithoutUnLockCodes(&bytes, count, value);
    return write(to, reg, bBroadcast, bytes);
}

// Unlike read(), this passes length on without raising negative values to 0, so the caller has to
// supply a sensible one.
PackageRequestReadFile *readFile(const Target &to, quint32 reg, int length, const QString &path)
{
    return new PackageRequestReadFile(to.key, HXProtocolParserWG41::SourceAddress, to.des, to.deviceType,
                                      to.port, to.card, ushort(reg >> 16), ushort(reg & 0xFFFF), 0, to.timeout,
                                      to.tag, length, path);
}

// Hands over the path and offset rather than the bytes; the file is neither opened nor checked at
// this point. fileHasSize() can be used for a check beforehand.
PackageRequestWriteFile *writeFile(const Target &to, quint32 reg, bool bBroadcast, const QString &path,
                                   int offset)
{
    return new PackageRequestWriteFile(to.key, HXProtocolParserWG41::SourceAddress, to.des, to.deviceType,
                                       to.port, to.card, ushort(reg >> 16), ushort(reg & 0xFFFF), 0,
                                       to.timeout, to.tag, bBroadcast, path, offset);
}

// Decodes an integer reply after the full check of status and length. On failure *value keeps its
// old content, so callers must look at the result or preset the value. A null value is allowed and
// makes this a plain check.
bool parseValue(PackageRequestReadData *package, int length, int *value)
{
    if (!HXProtocolParserWG41::IsPackageIntegrated(package, length))
        return false;
    int parsed = 0;
    HXProtocolParserWG41::ParseData(package, &parsed);
    if (value)
        *value = parsed;
    return true;
}

// Accepts a reply of exactly length bytes. The array is emptied before the check, so a failed
// parse cannot leave data from an earlier reply. A negative length never passes, while length 0
// passes with an empty successful reply and yields an empty array.
bool parseFixed(PackageRequestReadData *package, int length, QByteArray *out, char fill)
{
    if (out)
        out->clear();
    if (!HXProtocolParserWG41::IsPackageIntegrated(package, length))
        return false;
    if (out) {
        // Sizes the array before ParseBytes() copies into it. Because the check has already
        // matched both lengths, each of the fill bytes is then overwritten by the reply.
        out->fill(fill, length);
        HXProtocolParserWG41::ParseBytes(package, out);
    }
    return true;
}

// parseFixed() plus the length reported by the package. On failure the array is empty but
// *replyLength is untouched; callers that need 0 there set it themselves before the call.
bool parseFixedWithLength(PackageRequestReadData *package, int length, QByteArray *out, int *replyLength)
{
    if (!parseFixed(package, length, out))
        return false;
    if (replyLength)
        *replyLength = package->getReplyDataLength();
    return true;
}

// Differs from parseFixed() in what a failure does: the array is changed only once the check has
// passed, so an earlier good value survives a bad reply.
bool parseCopy(PackageRequestReadData *package, int length, QByteArray *out)
{
    if (!HXProtocolParserWG41::IsPackageIntegrated(package, length))
        return false;
    if (out) {
        out->fill(0, length);
        HXProtocolParserWG41::ParseBytes(package, out);
    }
    return true;
}

// Clears first and then shares the copy path of parseCopy(), which gives the failure behaviour of
// parseFixed() with zero as the fill.
bool parseEmptiedCopy(PackageRequestReadData *package, int length, QByteArray *out)
{
    if (out)
        out->clear();
    return parseCopy(package, length, out);
}

// For replies whose size is not known in advance. An empty reply counts as failure, and the size
// found is reported instead of being compared with an expected one. On failure the array is empty
// and *replyLength keeps its value.
bool parseReplyLength(const PackageRequestReadData *package, QByteArray *out, int *replyLength)
{
    if (out)
        out->clear();
    if (!package || package->data().isEmpty())
        return false;
    // The reply is taken at any length, but only from an exchange that succeeded.
    if (!package->isPackageSuccess()) {
        qDebug() << "WG41 reply refused: ack" << package->getAckCode() << "comm"
                 << int(package->getCommResult()) << "pack" << int(package->getPackResult());
        return false;
    }
    const QByteArray bytes = package->data();
    if (replyLength)
        *replyLength = bytes.size();
    if (out)
        *out = bytes;
    return true;
}

// A null package gives 0, which matches none of the registers defined at the top, so the result
// can be compared with them without a separate null test.
quint32 registerOf(const PackageBase *package)
{
    return package ? package->registerAddress() : 0;
}

// The size must match exactly, and a directory is refused even if its reported size happens to
// match.
bool fileHasSize(const QString &path, qint64 size)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && info.size() == size;
}

} // namespace WG41Frame

HXProtocolParserWG41::HXProtocolParserWG41(QObject *parent) : QObject(parent) {}

HXProtocolParserWG41::~HXProtocolParserWG41() = default;

// --- Conventions ----------------------------------------------------------------------

bool HXProtocolParserWG41::DeletcPackage(PackageBase *package)
{
    // Deletes only the six request types tested below. For null or another kind of package it
    // returns false and frees nothing, so the caller still owns it. After true the caller's own
    // pointer is dangling, since it was passed by value and cannot be reset here.
    if (!package)
        return false;
    if (dynamic_cast<PackageRequestReadData *>(package) || dynamic_cast<PackageRequestReadFile *>(package)
        || dynamic_cast<PackageRequestReadMemData *>(package) || dynamic_cast<PackageRequestWriteData *>(package)
        || dynamic_cast<PackageRequestWriteFile *>(package)
        || dynamic_cast<PackageRequestWriteMemData *>(package)) {
        delete package;
        return true;
    }
    return false;
}

// The gate for the fixed-length parsers: communication result, acknowledge code, package result
// and length must all be right, tested in that order. The debug text names the condition that was
// not met, so a logged "CommResults::ok" means the result was something else.
bool HXProtocolParserWG41::IsPackageIntegrated(PackageRequestReadData *package, int length)
{
    if (!package)
        return false;
    if (package->getCommResult() != OrinEnum::CommResults::ok) {
        qDebug() << "CommResults::ok";
        return false;
    }
    if (package->getAckCode() != 0) {
        qDebug() << "AckResults::ok";
        return false;
    }
    if (package->getPackResult() != OrinEnum::PackageResults::ok) {
        qDebug() << "PackageResults::ok";
        return false;
    }
    // Both the bytes actually held and the announced length must equal the expected one. A longer
    // reply is refused just like a shorter one, which is why Parse_ calls must use the same count
    // or length as the matching Read_ call.
    if (package->data().size() == length && package->getDataLength() == length)
        return true;
    qDebug() << "数据长度不够";
    return false;
}

// Composes up to four bytes, lowest first, and returns the announced length, not the value. The
// bytes 34 12 give 0x1234, or 4660. It does not look at the status, so IsPackageIntegrated() has
// to come first, as parseValue() does. An announced length of 0 or less leaves the value 0.
int HXProtocolParserWG41::ParseData(PackageRequestReadData *package, int *value)
{
    if (!package || !value)
        return 0;
    *value = 0;
    const int length = package->getDataLength();
    if (length <= 0)
        return length;
    const QByteArray bytes = package->data();
    quint32 composed = 0;
    for (int i = 0; i < length && i < 4; ++i) {
        // The quint8 step keeps a byte such as 0xFF at 255; a signed char would spread its sign
        // over the higher bits. Bytes announced but not received count as 0.
        const quint32 byte = i < bytes.size() ? quint8(bytes.at(i)) : 0;
        // Composed unsigned so that shifting into the top bit is well defined. Only four bytes of
        // FF turn into -1 after the conversion to int; a single FF stays 255.
        composed |= byte << (8 * i);
    }
    *value = int(composed);
    return length;
}

// Copies the reply into the array and returns the announced length. The status is not checked
// here; the parse helpers do that first. Null arguments return 0 with the array unchanged.
int HXProtocolParserWG41::ParseBytes(PackageRequestReadData *package, QByteArray *out)
{
    if (!package || !out)
        return 0;
    const int length = package->getDataLength();
    // The loop below writes by index up to length, so the array must have that size first. A zero
    // or negative length empties it.
    if (out->size() != qMax(0, length))
        out->resize(qMax(0, length));
    if (length <= 0)
        return length;
    // A reply shorter than announced leaves the rest 0, never what the array held before.
    const QByteArray bytes = package->data();
    // Limits reading to the bytes received; bytes beyond the announced length are ignored. With 4
    // announced and 2 received, the last two positions become 0.
    const int available = qMin(length, bytes.size());
    for (int i = 0; i < length; ++i)
        (*out)[i] = i < available ? bytes.at(i) : '\0';
    return length;
}

// The inverse of ParseData(): writes value lowest byte first into exactly count bytes, replacing
// the old content. 300 with count 2 gives 2C 01; with count 1 only 2C remains, as higher bytes are
// dropped without a message. A negative count empties the array.
void HXProtocolParserWG41::PatchDataWithoutUnLockCodes(QByteArray *out, int count, int value)
{
    if (!out)
        return;
    out->resize(qMax(0, count));
    // From the fifth byte on the sign is repeated by hand, because shifting a 32-bit int by 32 or
    // more is undefined. -2 with count 6 becomes FE FF FF FF FF FF.
    for (int i = 0; i < count; ++i)
        (*out)[i] = i < 4 ? char((value >> (8 * i)) & 0xFF) : char(value < 0 ? 0xFF : 0);
}

// --- Windows, crops, screens, outputs, image quality ----------------------------------

#define WG41_TARGET full(key, des, port, card, timeout, tag)

// WG41_TARGET picks up key, des, port, card, timeout and tag by name from the enclosing method, so
// methods using it must keep these parameter names. The families that follow mostly come in three:
// Read_ and Set_ build packages, Parse_ decodes the reply to Read_.
PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlFrmTotalData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag)
{
    return read(WG41_TARGET, FrmTotal, 1);
}

// One byte, so a result lies between 0 and 255. On failure *value is not changed.
bool HXProtocolParserWG41::Parse_VideoControlFrmTotalData(PackageRequestReadData *package, int *value)
{
    return parseValue(package, 1, value);
}

PackageRequestWriteData *HXProtocolParserWG41::Set_VideoControlFrmTotalData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast, QByteArray data)
{
    return write(WG41_TARGET, FrmTotal, bBroadcast, data);
}

// Asks for count windows in one transfer, starting at the first: 3 windows are 3 * 47 = 141 bytes.
// There is no start index, so a later window cannot be read alone.
PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlFrmData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, int count)
{
    return read(WG41_TARGET, FrmTable, count * FrmRecord);
}

// count has to be the one used for the read, since 141 bytes are refused when, say, count 2
// expects 94.
bool HXProtocolParserWG41::Parse_VideoControlFrmData(PackageRequestReadData *package, int count, QByteArray *out)
{
    return parseFixed(package, count * FrmRecord, out);
}

// Writes from the start of the table, so data must begin with the first record. The total is a
// register of its own and is not updated by this call.
PackageRequestWriteData *HXProtocolParserWG41::Set_VideoControlFrmData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast, QByteArray data)
{
    return write(WG41_TARGET, FrmTable, bBroadcast, data);
}

PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlFrmInputSourceCropTotalData(QString key,
    unsigned char des, unsigned char port, unsigned char card, int timeout, QString tag)
{
    return read(WG41_TARGET, CropTotal, 1);
}

bool HXProtocolParserWG41::Parse_VideoControlFrmInputSourceCropTotalData(PackageRequestReadData *package,
                                                                         int *value)
{
    return parseValue(package, 1, value);
}

PackageRequestWriteData *HXProtocolParserWG41::Set_VideoControlFrmInputSourceCropTotalData(QString key,
    unsigned char des, unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast,
    QByteArray data)
{
    return write(WG41_TARGET, CropTotal, bBroadcast, data);
}

// Crop entries are 175 bytes each, so 2 of them take 350 bytes.
PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlFrmInputSourceCropData(QString key,
    unsigned char des, unsigned char port, unsigned char card, int timeout, QString tag, int count)
{
    return read(WG41_TARGET, CropTable, count * CropRecord);
}

bool HXProtocolParserWG41::Parse_VideoControlFrmInputSourceCropData(PackageRequestReadData *package, int count,
                                                                    QByteArray *out)
{
    return parseFixed(package, count * CropRecord, out);
}

PackageRequestWriteData *HXProtocolParserWG41::Set_VideoControlFrmInputSourceCropData(QString key,
    unsigned char des, unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast,
    QByteArray data)
{
    return write(WG41_TARGET, CropTable, bBroadcast, data);
}

PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlScreenTotalData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag)
{
    return read(WG41_TARGET, ScreenTotal, 16);
}

// The screen head is handed out as raw bytes, not as a number, although its name matches the
// one-byte totals; callers decode the 16 bytes themselves.
bool HXProtocolParserWG41::Parse_VideoControlScreenTotalData(PackageRequestReadData *package, QByteArray *out)
{
    return parseFixed(package, 16, out);
}

PackageRequestWriteData *HXProtocolParserWG41::Set_VideoControlScreenTotalData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast, QByteArray data)
{
    return write(WG41_TARGET, ScreenTotal, bBroadcast, data);
}

// The 16-byte head is not part of this read: 4 screens are 4 * 12 = 48 bytes from 0x13030010.
PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlScreenData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, int count)
{
    return read(WG41_TARGET, ScreenTable, count * ScreenRecord);
}

bool HXProtocolParserWG41::Parse_VideoControlScreenData(PackageRequestReadData *package, int count,
                                                        QByteArray *out)
{
    return parseFixed(package, count * ScreenRecord, out);
}

PackageRequestWriteData *HXProtocolParserWG41::Set_VideoControlScreenData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast, QByteArray data)
{
    return write(WG41_TARGET, ScreenTable, bBroadcast, data);
}

PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlResolutionData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag)
{
    return read(WG41_TARGET, Resolution, 256);
}

// The resolution area is accepted only as a full 256 bytes. *length is set on success alone.
bool HXProtocolParserWG41::Parse_VideoControlResolutionData(PackageRequestReadData *package, QByteArray *out,
                                                            int *length)
{
    return parseFixedWithLength(package, 256, out, length);
}

PackageRequestWriteData *HXProtocolParserWG41::Set_VideoControlResolutionData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast, QByteArray data)
{
    return write(WG41_TARGET, Resolution, bBroadcast, data);
}

// This area has no total register in front of it, so the caller must know count from elsewhere; 5
// records are 80 bytes.
PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlImageQualityAdjustmentData(QString key,
    unsigned char des, unsigned char port, unsigned char card, int timeout, QString tag, int count)
{
    return read(WG41_TARGET, ImageQuality, count * ImageQualityRecord);
}

bool HXProtocolParserWG41::Parse_VideoControlImageQualityAdjustmentData(PackageRequestReadData *package,
                                                                        int count, QByteArray *out)
{
    return parseFixed(package, count * ImageQualityRecord, out);
}

PackageRequestWriteData *HXProtocolParserWG41::Set_VideoControlImageQualityAdjustmentData(QString key,
    unsigned char des, unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast,
    QByteArray data)
{
    return write(WG41_TARGET, ImageQuality, bBroadcast, data);
}

// --- Processor state and inputs -------------------------------------------------------

PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlHWOperStateData(QString key, unsigned char des,
                                                                               int timeout, QString tag)
{
    // Sent with port 0 and card 0 through brief(), as this method takes neither.
    return read(brief(key, des, timeout, tag), HWOperState, 2);
}

bool HXProtocolParserWG41::Parse_VideoControlHWOperStateData(PackageRequestReadData *package, QByteArray *out,
                                                             int *length)
{
    return parseFixedWithLength(package, 2, out, length);
}

PackageRequestReadData *HXProtocolParserWG41::Read_VideoCtrlInputResolutionTotal(QString key, unsigned char des,
                                                                                 int timeout, QString tag)
{
    return read(brief(key, des, timeout, tag), InputTotal, 1);
}

bool HXProtocolParserWG41::Parse_VideoCtrlInputResolutionTotal(PackageRequestReadData *package, int *value)
{
    // Preset so that a failed read reports 0 inputs; the window and crop totals keep the caller's
    // value instead.
    if (value)
        *value = 0;
    return parseValue(package, 1, value);
}

PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlInputResolutionData(QString key,
    unsigned char des, unsigned char port, unsigned char card, int timeout, QString tag, int count)
{
    // Each input record has 32 bytes, so 8 inputs need 256. Port and card matter here, while the
    // matching total is read with both at 0.
    return read(WG41_TARGET, InputTable, count * InputRecord);
}

bool HXProtocolParserWG41::Parse_VideoControlInputResolutionData(PackageRequestReadData *package, int count,
                                                                 QByteArray *out)
{
    return parseFixed(package, count * InputRecord, out);
}

PackageRequestWriteData *HXProtocolParserWG41::Set_VideoControlInputResolutionData(QString key,
    unsigned char des, unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast,
    QByteArray data)
{
    return write(WG41_TARGET, InputTable, bBroadcast, data);
}

// --- Single settings ------------------------------------------------------------------

#define WG41_SINGLE_SETTING(Name, Reg, Length)                                                   \
    PackageRequestReadData *HXProtocolParserWG41::Read_##Name(QString key, unsigned char des,     \
        unsigned char port, unsigned char card, int timeout, QString tag)                         \
    {                                                                                             \
        return read(WG41_TARGET, Reg, Length);                                                    \
    }                                                                                             \
    bool HXProtocolParserWG41::Parse_##Name(PackageRequestReadData *package, QByteArray *out,     \
                                            int *length)                                          \
    {                                                                                             \
        return parseFixedWithLength(package, Length, out, length);                                \
    }                                                                                             \
    PackageRequestWriteData *HXProtocolParserWG41::Set_##Name(QString key, unsigned char des,     \
        unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast,        \
        QByteArray data)                                                                          \
    {                                                                                             \
        return write(WG41_TARGET, Reg, bBroadcast, data);                                         \
    }

// Each line generates Read_, Parse_ and Set_ methods for one register. Length fixes the read size
// and the exact size Parse_ accepts, but Set_ does not compare data with it. Changing Length
// therefore alters reading and checking together and leaves writing as it is.
WG41_SINGLE_SETTING(VideoControlCommunicationData, Communication, 24)
WG41_SINGLE_SETTING(VideoControlEffectData, Effect, 1)
WG41_SINGLE_SETTING(VideoControlSwitchTimeData, SwitchTime, 2)
WG41_SINGLE_SETTING(VideoControlTestPatternData, TestPatternAndDisplayMode, 1)
WG41_SINGLE_SETTING(VideoControlCutLogoData, CutLogo, 1)
WG41_SINGLE_SETTING(VideoControlFPGAStatusData, FPGAStatus, 1)
WG41_SINGLE_SETTING(VideoControlDisplayModeData, TestPatternAndDisplayMode, 1)
WG41_SINGLE_SETTING(VideoControlSolidifyScenesData, SceneSolidifyAndState, 1)
WG41_SINGLE_SETTING(VideoControlScenesStateData, SceneSolidifyAndState, 32)
WG41_SINGLE_SETTING(VideoControlSwitchScenesData, SceneSwitch, 1)

PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlSwitchOSDData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag)
{
    return read(WG41_TARGET, SwitchOSD, 1);
}

bool HXProtocolParserWG41::Parse_VideoControlSwitchOSDData(PackageRequestReadData *package, QByteArray *out,
                                                           int *length)
{
    // Written out instead of generated by the macro because of this preset: after a failed parse
    // *length is 0, where the generated parsers leave it alone.
    if (length)
        *length = 0;
    return parseFixedWithLength(package, 1, out, length);
}

PackageRequestWriteData *HXProtocolParserWG41::Set_VideoControlSwitchOSDData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast, QByteArray data)
{
    return write(WG41_TARGET, SwitchOSD, bBroadcast, data);
}

// --- OSD and logo data ------------------------------------------------------------------

PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlOSDData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag)
{
    return read(WG41_TARGET, OsdAndLogo, OsdLength);
}

PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlOSDData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, int length)
{
    // Lets the caller choose how much to read. Its reply fits the Parse_ overload that takes the
    // same length, or the one that accepts different sizes.
    return read(WG41_TARGET, OsdAndLogo, length);
}

bool HXProtocolParserWG41::Parse_VideoControlOSDData(PackageRequestReadData package, QByteArray *out,
                                                     int *length)
{
    // The package arrives by value, so this works on a copy and the caller's object stays in its
    // hands. Any non-empty successful reply is accepted.
    return parseReplyLength(&package, out, length);
}

bool HXProtocolParserWG41::Parse_VideoControlOSDData(PackageRequestReadData *package, QByteArray *out,
                                                     int length, int *replyLength)
{
    // The strict counterpart: the reply must have exactly the given length, otherwise out ends up
    // empty.
    return parseFixedWithLength(package, length, out, replyLength);
}

PackageRequestWriteData *HXProtocolParserWG41::Set_VideoControlOSDData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast, QByteArray data)
{
    return write(WG41_TARGET, OsdAndLogo, bBroadcast, data);
}

PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlLoadLogoData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag)
{
    // Reads from the same address as the OSD data, 32 bytes instead of 48. The register cannot
    // tell the two kinds apart, so the caller has to keep track of which one it asked for.
    return read(WG41_TARGET, OsdAndLogo, LogoLength);
}

PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlLoadLogoData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, int length)
{
    return read(WG41_TARGET, OsdAndLogo, length);
}

bool HXProtocolParserWG41::Parse_VideoControlLoadLogoData(PackageRequestReadData package, QByteArray *out,
                                                          int *length)
{
    return parseReplyLength(&package, out, length);
}

bool HXProtocolParserWG41::Parse_VideoControlLoadLogoData(PackageRequestReadData *package, QByteArray *out,
                                                          int length, int *replyLength)
{
    return parseFixedWithLength(package, length, out, replyLength);
}

PackageRequestWriteData *HXProtocolParserWG41::Set_VideoControlLoadLogoData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast, QByteArray data)
{
    // Goes to the same address as Set_VideoControlOSDData(), so the two writes cover the same
    // starting bytes and the later one replaces them.
    return write(WG41_TARGET, OsdAndLogo, bBroadcast, data);
}

// --- EDID and factory reset -------------------------------------------------------------

unsigned int HXProtocolParserWG41::GetEdidAddress(QString inputType, int block)
{
    // DVI is the starting value, so a type other than HDMI or VGA also gets the DVI base. The
    // package builders rule out unknown types with isEdidArea() before they come here.
    quint32 base = EdidDvi;
    if (inputType == QLatin1String("HDMI"))
        base = EdidHdmi;
    else if (inputType == QLatin1String("VGA"))
        base = EdidVga;
    // HDMI block 3 gives 0x13015000 + 3 * 256 = 0x13015300. A negative block yields the plain
    // base, and there is no upper limit at this point.
    if (block >= 0)
        base += quint32(block) * EdidBlock;
    return base;
}

namespace {

// The builders address only the areas they were asked for: one of the three inputs
// and a block inside its 16.
bool isEdidArea(const QString &inputType, int block)
{
    // The comparison is case-sensitive: "hdmi" is refused. Without this test GetEdidAddress()
    // would quietly turn it into a DVI address.
    const bool known = inputType == QLatin1String("DVI") || inputType == QLatin1String("HDMI")
                       || inputType == QLatin1String("VGA");
    if (!known || block < 0 || block >= EdidBlocksPerInput) {
        qWarning() << "WG41 EDID area refused:" << inputType << block;
        return false;
    }
    return true;
}

} // namespace

PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlEDIDData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, QString inputType, int block)
{
    // A refused area gives a null package, so callers must test the result before using it.
    if (!isEdidArea(inputType, block))
        return nullptr;
    return read(WG41_TARGET, GetEdidAddress(inputType, block), (block + 1) * EdidBlock);
}

bool HXProtocolParserWG41::Parse_VideoControlEDIDData(PackageRequestReadData *package, QByteArray *out, int count)
{
    // count is in blocks of 256 bytes, so 2 expects a reply of exactly 512.
    return parseFixed(package, count * EdidBlock, out);
}

PackageRequestWriteData *HXProtocolParserWG41::Set_VideoControlEDIDData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast, QByteArray data,
    QString inputType, int block)
{
    // Tested before the address is built, so that a wrong type or block cannot overwrite the EDID
    // of another input. The size of data is not tested.
    if (!isEdidArea(inputType, block))
        return nullptr;
    return write(WG41_TARGET, GetEdidAddress(inputType, block), bBroadcast, data);
}

PackageRequestWriteData *HXProtocolParserWG41::Set_ReturnFactoryValuesData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast)
{
    // The reset is triggered by writing the single byte 1, and no payload is taken from the
    // caller. Its register, 0x01000002, lies outside the 0x13 range used by the other commands.
    return write(WG41_TARGET, FactoryReset, bBroadcast, QByteArray(1, '\x01'));
}

// --- Presets and scenes -----------------------------------------------------------------

PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlPresetData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag)
{
    return read(WG41_TARGET, PresetRead, 2);
}

bool HXProtocolParserWG41::Parse_VideoControlPresetData(PackageRequestReadData *package, QByteArray *out,
                                                        int *length)
{
    return parseFixedWithLength(package, 2, out, length);
}

PackageRequestWriteData *HXProtocolParserWG41::Set_VideoControlPresetData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast, QByteArray data)
{
    return write(WG41_TARGET, PresetWrite, bBroadcast, data);
}

PackageRequestReadData *HXProtocolParserWG41::Read_VideoCtrlSceneDataCopy(QString key, unsigned char des,
                                                                          int timeout, QString tag)
{
    return read(brief(key, des, timeout, tag), SceneCopy, 4);
}

bool HXProtocolParserWG41::Parse_VideoCtrlSceneDataCopy(PackageRequestReadData *package, QByteArray *out,
                                                        int *length)
{
    // Unlike the other parsers this one keeps its outputs on failure.
    if (!parseCopy(package, 4, out))
        return false;
    // A fixed 4 is enough, because parseCopy() has just confirmed that the reply holds exactly
    // four bytes.
    if (length)
        *length = 4;
    return true;
}

PackageRequestWriteData *HXProtocolParserWG41::Set_VideoCtrlSceneDataCopy(QString key, unsigned char des,
    int timeout, QString tag, bool bBroadcast, QByteArray data)
{
    return write(brief(key, des, timeout, tag), SceneCopy, bBroadcast, data);
}

PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlScenesData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag)
{
    // By default 255 bytes are read, starting directly after the 32 state bytes.
    return read(WG41_TARGET, SceneData, SceneDataLength);
}

PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlScenesData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, int length)
{
    return read(WG41_TARGET, SceneData, length);
}

bool HXProtocolParserWG41::Parse_VideoControlScenesData(PackageRequestReadData *package, QByteArray *out,
                                                        int *length)
{
    // Accepts any non-empty successful reply, so it suits both Read_ overloads; a short reply is
    // not an error here and shows only in *length.
    return parseReplyLength(package, out, length);
}

bool HXProtocolParserWG41::Parse_VideoControlScenesData(PackageRequestReadData *package, QByteArray *out,
                                                        int length, int *replyLength)
{
    // Reset first, so a refused reply leaves length 0 along with the empty array.
    if (replyLength)
        *replyLength = 0;
    return parseFixedWithLength(package, length, out, replyLength);
}

PackageRequestWriteData *HXProtocolParserWG41::Set_VideoControlScenesData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast, QByteArray data)
{
    return write(WG41_TARGET, SceneData, bBroadcast, data);
}

PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlTimeTableOfScenesData(QString key,
    unsigned char des, unsigned char port, unsigned char card, int timeout, QString tag)
{
    return read(WG41_TARGET, SceneTimeTable, 128);
}

bool HXProtocolParserWG41::Parse_VideoControlTimeTableOfScenesData(PackageRequestReadData *package,
                                                                   QByteArray *out, int *length)
{
    // Calls parseFixed() directly to pass its own fill byte. After a successful check all 128
    // bytes come from the reply, so an FF in the result was received, not filled in.
    if (!parseFixed(package, 128, out, char(0xFF)))
        return false;
    if (length)
        *length = package->getReplyDataLength();
    return true;
}

PackageRequestWriteData *HXProtocolParserWG41::Set_VideoControlTimeTableOfScenesData(QString key,
    unsigned char des, unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast,
    QByteArray data)
{
    return write(WG41_TARGET, SceneTimeTable, bBroadcast, data);
}

PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlReNameScenesStateData(QString key,
    unsigned char des, unsigned char port, unsigned char card, int timeout, QString tag)
{
    return read(WG41_TARGET, SceneNameState, 32);
}

bool HXProtocolParserWG41::Parse_VideoControlReNameScenesStateData(PackageRequestReadData *package,
                                                                   QByteArray *out, int *length)
{
    return parseFixedWithLength(package, 32, out, length);
}

PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlReNameScenesDontHaveCharacterLibraryData(
    QString key, unsigned char des, unsigned char port, unsigned char card, int timeout, QString tag, int index)
{
    // Returns null instead of a package for an index outside 0 to 254, so the result needs a test
    // before use.
    if (!isSceneName(index))
        return nullptr;
    // Index 10 reads 256 bytes from 0x13201000 + 0xA000 = 0x1320B000.
    return read(WG41_TARGET, SceneNames + quint32(index) * SceneNamePage, SceneNameLength);
}

bool HXProtocolParserWG41::Parse_VideoControlReNameScenesDontHaveCharacterLibraryData(
    PackageRequestReadData *package, QByteArray *out)
{
    return parseFixed(package, SceneNameLength, out);
}

PackageRequestWriteData *HXProtocolParserWG41::Set_VideoControlReNameScenesData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast, int index, QByteArray data)
{
    // The same limit as for reading; here it keeps a bad index from writing outside the name
    // pages.
    if (!isSceneName(index))
        return nullptr;
    return write(WG41_TARGET, SceneNames + quint32(index) * SceneNamePage, bBroadcast, data);
}

PackageRequestWriteData *HXProtocolParserWG41::Set_VideoControlReNameScenesEndData(QString key,
    unsigned char des, unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast)
{
    // Writes one fixed marker byte and takes no index, so it is not tied to a single scene name.
    return write(WG41_TARGET, SceneNameEnd, bBroadcast, QByteArray(1, SceneNameEndMarker));
}
