/*
 * Decodes a picture without first allocating it at full size. decodePicture asks the reader for
 * the size the data reports, has decodeSizeFor bring it under the cap, and only then reads the
 * pixels. Failures come back as a null image.
 */
#include "picturedecode.h"

#include <QBuffer>
#include <QImageReader>

#include <cmath>
#include <new>

namespace PictureTool {

QSize decodeSizeFor(QSize size)
{
    const qint64 w = size.width();
    const qint64 h = size.height();
    if (w <= 0 || h <= 0 || w * h <= kMaxDecodePixels)
        return size;
    constexpr qint64 kCappedWidth = 10000;
    if (w >= kCappedWidth) {
        // 20000 x 10000 becomes 10000 x 5000. For 10000 x 20000 the height stays 20000, still over
        // the cap, so the square root below takes over and gives 7071 x 14142.
        const qint64 scaledHeight = qint64(double(kCappedWidth) / (double(w) / double(h)));
        if (kCappedWidth * scaledHeight <= kMaxDecodePixels)
            return QSize(int(kCappedWidth), int(qMax<qint64>(1, scaledHeight)));
    }
    const double f = std::sqrt(double(kMaxDecodePixels) / (double(w) * double(h)));
    return QSize(int(qMax<qint64>(1, qint64(w * f))), int(qMax<qint64>(1, qint64(h * f))));
}

QImage decodePicture(const QByteArray &bytes, bool *outOfMemory)
{
    if (outOfMemory)
        *outOfMemory = false;
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    const QSize reported = reader.size();
    // Data whose size cannot be read beforehand is refused too, since the cap could not be applied
    // before decoding.
    if (!reported.isValid() || reported.isEmpty())
        return QImage();
    const QSize target = decodeSizeFor(reported);
    // Must be set before read(), which is where the pixels are allocated.
    if (target != reported)
        reader.setScaledSize(target);
    QImage image;
    try {
        if (!reader.read(&image))
            return QImage();
    } catch (const std::bad_alloc &) {
        if (outOfMemory)
            *outOfMemory = true;
        return QImage();
    }
    // A reader that ignored the scaled size must still not hand on more than the cap.
    if (qint64(image.width()) * image.height() > kMaxDecodePixels)
        return QImage();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace PictureTool
