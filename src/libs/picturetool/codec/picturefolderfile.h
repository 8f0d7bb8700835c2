#pragma once

#include <QByteArray>
#include <QString>

class VideoControlOSD;

namespace PictureTool {

// Picture folder files: "<device>_OSD/N.osd" or "<device>_BKG/N.bkg" (N = number + 1),
// each a 256-byte little-endian header and the picture's device bytes.
namespace PictureFolderFile {

constexpr int kHeaderSize = 256;
// Larger than any picture a device takes (8192 x 8192 at four bytes) plus its header.
constexpr qint64 kMaxFileBytes = qint64(8192) * 8192 * 4 + kHeaderSize;

// What a file must fit: the device's limits for the side's kind.
struct Limits
{
    int listLimit = 16;
    int maxWidth = 8192;
    int maxHeight = 8192;
    qint64 maxPixel = 8847360;
};

// "<device>_OSD" or "<device>_BKG"; empty when the device name would leave the folder.
QString folderName(const QString &deviceName, bool backgroundSide);
// A device-given name that stays one plain folder name.
bool isSafeName(const QString &name);
// "N.osd" / "N.bkg" for picture number `number`.
QString fileName(int number, bool backgroundSide);
// The chosen folder is this device's folder of the side: "<device>_<OSD|BKG>", side
// compared ignoring case, device exactly.
bool acceptsFolder(const QString &folderDirName, const QString &deviceName, bool backgroundSide);

// Decodes one file's content into a new record (owned by the caller), null when refused:
// a header shorter than 256 bytes, a base name that is no number within 1..limit (at
// most 256), a layout other than 1 or 2, sizes beyond the limits, or picture bytes that
// the header's sizes or the file do not cover. Nothing is allocated before the header
// passed. `why` (optional) names the refusal.
VideoControlOSD *parse(const QByteArray &content, const QString &baseName, const Limits &limits,
                       QString *why = nullptr);

} // namespace PictureFolderFile
} // namespace PictureTool
