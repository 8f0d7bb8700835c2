/*
 * Converts between EDID bytes, their 256-byte control record and file names, and checks or patches
 * an EDID before use. The functions are static and keep no state, so a caller carries the values
 * from one to the next. Building starts from the picture header codec and then overwrites the
 * fields that differ for an EDID, while decoding reads the same offsets directly.
 */
#include "inputedidfiles.h"

#include <edidresp.h>
#include <imagefiledata.h>
#include <orincommontransform.h>
#include <orincurrencycommonforlumeo.h>

namespace DevControlInternal {

namespace {
const char *const TypeNames[] = {"DVI",     "HDMI",   "VGA",    "SDI3",      "CVBS4",      "DDVI5",   "HDMI14",
                                 "DP",      "DP12",   "HDMI20", "UDISK",     "HBASE",      "SDI_6G",  "SDI_12G",
                                 "DVI_MOSIC", "NA",   "HDMI14_DVI", "OPT17", "OPT_MOSIC", "Unknown"};
constexpr int UnknownTypeName = 19;
const quint8 EdidMagic[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
} // namespace

bool InputEdidFiles::decodeHeader(const QByteArray &bytes, Header *out)
{
    // Only the size is tested here: a record without the present mark still decodes and returns
    // true, so the caller has to look at the flags and the length.
    if (bytes.size() != HeaderSize)
        return false;
    // The cast through quint8 stops a byte such as 0xFF from being sign-extended and filling the
    // higher bytes of the length.
    auto byte = [&](int i) { return quint32(quint8(bytes.at(i))); };
    out->length = byte(0) | (byte(1) << 8) | (byte(2) << 16) | (byte(3) << 24);
    out->checkCode = int(byte(4) | (byte(5) << 8));
    out->present = byte(6) == 0xA8;
    out->edidAvailable = byte(EdidAvailableOffset) == EdidAvailableMark;
    QByteArray name = bytes.mid(NameOffset, NameSize);
    // A name that fills all 64 bytes has no zero byte and is then taken whole.
    const int zero = name.indexOf('\0');
    if (zero >= 0)
        name.truncate(zero);
    out->name = QString::fromLatin1(name);
    return true;
}

QByteArray InputEdidFiles::buildHeader(const QByteArray &edid, int checkCode, const QString &name, bool edidAvailable)
{
    // The picture header codec with a file record's defaults (grey/colour flag, sizes),
    // as devices expect them in every file control record.
    StateModel::ImageFileData file;
    file.setImageFileLength(edid.size());
    file.setCheckCode(checkCode);
    file.setBIsAvailable(true);
    file.setName(name);
    file.setImageByteData(edid);
    QByteArray header;
    OrinCommonTransform::ImageControlDataToBytes(file, &header, 0, 0);
    // Must follow the codec call, which sizes and fills the record; written earlier, the mark
    // would be lost.
    header[EdidAvailableOffset] = char(edidAvailable ? EdidAvailableMark : 0x00);
    // Long names go out in Latin-1 over the whole field, as devices expect.
    const QByteArray latin = name.toLatin1();
    // A name of 64 bytes or more takes the whole field without a terminating zero, which
    // decodeHeader accepts; shorter names stay as the codec wrote them.
    if (latin.size() >= NameSize)
        header.replace(NameOffset, NameSize, latin.left(NameSize));
    return header;
}

QString InputEdidFiles::defaultName(EInputSourceType type, int number)
{
    // Types outside the table share its last entry: type 1 with number 2 gives "EDID_HDMI-2.dat",
    // type 40 with number 0 gives "EDID_Unknown.dat".
    const int t = int(type);
    const char *typeName = (t >= 0 && t < UnknownTypeName) ? TypeNames[t] : TypeNames[UnknownTypeName];
    QString name = QStringLiteral("EDID_") + QLatin1String(typeName);
    if (number >= 1)
        name += QStringLiteral("-%1").arg(number);
    return name + QStringLiteral(".dat");
}

bool InputEdidFiles::isSafeName(const QString &name)
{
    // Two dots are refused anywhere in the name, so "a..b" falls back to the default name as well.
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

QString InputEdidFiles::exportName(const QString &deviceName, EInputSourceType type, int number)
{
    return isSafeName(deviceName) ? deviceName : defaultName(type, number);
}

int InputEdidFiles::importCheckSum(const QByteArray &edid)
{
    // Bytes 0xFF and 0x01 give 0x5555 + 0x100 = 0x5655; without the unsigned cast, 0xFF would
    // count as -1 where char is signed.
    quint32 sum = 0x5555;
    for (char c : edid)
        sum += quint8(c);
    return int(sum);
}

bool InputEdidFiles::isValidEdid(const QByteArray &edid)
{
    if (edid.size() < BlockSize || edid.size() > MaxLength || edid.size() % BlockSize != 0)
        return false;
    for (int i = 0; i < 8; ++i) {
        if (quint8(edid.at(i)) != EdidMagic[i])
            return false;
    }
    // The last byte of a block is chosen so that all 128 add up to 0 modulo 256, hence the 8-bit
    // sum that is meant to wrap.
    for (int block = 0; block < edid.size(); block += BlockSize) {
        quint8 sum = 0;
        for (int i = 0; i < BlockSize; ++i)
            sum = quint8(sum + quint8(edid.at(block + i)));
        if (sum != 0)
            return false;
    }
    return true;
}

bool InputEdidFiles::patchForResolution(int operType, int width, int height, int rate,
                                        const QByteArray &recordEdid, QByteArray &edid)
{
    if (operType == 0) {
        // The upper bounds protect the 16-bit fields filled below, where a width of 65537 would
        // turn into 1.
        if (edid.size() < BlockSize || width <= 0 || height <= 0 || rate <= 0 || width > 0xFFFF || height > 0xFFFF
            || rate > 0xFFFF)
            return false;
        // The work is done on a copy, so a failing call leaves the caller's EDID as it was.
        QByteArray patched = edid;
        const _resolution_t resolution{uint16_t(width), uint16_t(height), uint16_t(rate)};
        if (!EDIDRESP::Input_SetRes(&patched, &resolution))
            return false;
        edid = patched;
        return true;
    }
    if (operType == 1) {
        if ((recordEdid.size() != BlockSize && recordEdid.size() != 2 * BlockSize) || !isValidEdid(recordEdid)
            || edid.size() < BlockSize)
            return false;
        QByteArray patched = edid;
        // A one-block EDID grows to take a two-block record; a longer one keeps its blocks beyond
        // the record.
        if (patched.size() < recordEdid.size())
            patched.resize(recordEdid.size());
        patched.replace(0, 12, recordEdid.left(12));
        // Bytes 12-15 are skipped. For a 128-byte record this replaces the 112 bytes from 16 on.
        patched.replace(16, recordEdid.size() - 16, recordEdid.mid(16));
        // The kept serial number can differ from the record's, so the checksum copied with the
        // record may no longer fit and is calculated again.
        if (!OrinCurrencyCommonForLumeo::CalculateSum(&patched))
            return false;
        edid = patched;
        return true;
    }
    return true;
}

} // namespace DevControlInternal
