/*
 * Names the picture files and folders of a device and turns a file's bytes into a VideoControlOSD
 * record. parse checks the total size, then the number in the file name, then the header's fields,
 * and creates the record only after all of them passed, so no refusal has anything to free.
 * Numbers count from zero in the program and from one in file names; fileName and parse convert in
 * opposite directions.
 */
#include "picturefolderfile.h"

#include "videocontrolosd.h"

#include <publicbase.h>

#include <QSize>
#include <QtEndian>

namespace PictureTool {
namespace PictureFolderFile {

namespace {

constexpr quint8 kAvailableMark = 0xA8;
constexpr int kMaxNumbers = 256;

// Reads byte by byte where needed, as offsets such as 21 and 25 are not aligned for a 32-bit
// value. The caller must have checked that four bytes exist there.
qint32 readInt32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<qint32>(reinterpret_cast<const uchar *>(bytes.constData()) + offset);
}

bool refuse(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
    return false;
}

} // namespace

bool isSafeName(const QString &name)
{
    // Both separators are refused on every platform, and so are the two dot names, which would
    // point at the folder itself or its parent.
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\')
           && !name.contains(QChar(0));
}

QString folderName(const QString &deviceName, bool backgroundSide)
{
    if (!isSafeName(deviceName))
        return QString();
    return deviceName + (backgroundSide ? "_BKG" : "_OSD");
}

QString fileName(int number, bool backgroundSide)
{
    return QString::number(number + 1) + (backgroundSide ? ".bkg" : ".osd");
}

bool acceptsFolder(const QString &folderDirName, const QString &deviceName, bool backgroundSide)
{
    // Empty parts are kept so that a stray underscore counts: "cam_OSD_" has three parts and is
    // refused. For device "cam", "cam_osd" is accepted on the OSD side and "CAM_OSD" is not.
    const QStringList parts = folderDirName.split('_', Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return false;
    return parts.at(1).compare(backgroundSide ? "BKG" : "OSD", Qt::CaseInsensitive) == 0
           && parts.at(0) == deviceName;
}

VideoControlOSD *parse(const QByteArray &content, const QString &baseName, int listLimit, QString *why)
{
    // Comes first because the fixed offsets read below all lie within these 256 bytes.
    if (content.size() < kHeaderSize) {
        refuse(why, "header incomplete");
        return nullptr;
    }
    if (qint64(content.size()) > kMaxFileBytes) {
        refuse(why, "file too large");
        return nullptr;
    }
    bool isNumber = false;
    const int n = baseName.toInt(&isNumber, 10);
    // A list limit of 300 still accepts only 1 to 256, while a limit of zero refuses every file.
    const int limit = qMin(listLimit, kMaxNumbers);
    if (!isNumber || limit < 1 || n < 1 || n > limit) {
        refuse(why, "Exceed count limit fileInfo.baseName() == " + baseName);
        return nullptr;
    }
    const qint32 length = readInt32(content, 0);
    const quint8 layout = quint8(content.at(7));
    const qint32 width = readInt32(content, 21);
    const qint32 height = readInt32(content, 25);
    const qint32 completion = readInt32(content, 29);
    // The sum is 64-bit, so a length close to the 32-bit maximum cannot overflow and pass. A
    // negative length is caught first.
    if (length < 0 || qint64(content.size()) < qint64(kHeaderSize) + length) {
        refuse(why, "data shorter than its length");
        return nullptr;
    }
    // Sizes that no page could ever decode: the page would allocate for them.
    if (width < 1 || height < 1 || qint64(width) * height > PublicBase::kMaxPicturePixels) {
        refuse(why, "size no picture has");
        return nullptr;
    }
    auto *record = new VideoControlOSD;
    // "3.osd" becomes number 2.
    record->setOSDNo(n - 1);
    record->setOSDFileLength(length);
    record->setIsAvailable(quint8(content.at(6)) == kAvailableMark);
    record->setImageGrayDataType(layout);
    record->setImageType(quint8(content.at(8)));
    record->setSize(QSize(width, height));
    record->setCompletionImageWidth(completion);
    // Copies just the declared length; bytes after it in the file are ignored.
    record->setImage(content.mid(kHeaderSize, length));
    return record;
}

} // namespace PictureFolderFile
} // namespace PictureTool
