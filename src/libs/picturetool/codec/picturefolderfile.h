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
// a header shorter than 256 bytes, a base name that is no number within 1..listLimit (at
// most 256), a length beyond the file, or sizes no picture can have (not positive, or more
// pixels than PublicBase decodes). Any layout byte is taken, and pixels the bytes do not
// cover decode as zero. Nothing is allocated before the header passed. `why` (optional)
// names the refusal.
VideoControlOSD *parse(const QByteArray &content, const QString &baseName, int listLimit, QString *why = nullptr);

} // namespace PictureFolderFile
} // namespace PictureTool
