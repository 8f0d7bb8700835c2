#pragma once

#include "basetypes_global.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSize>

class QImage;

// Converts pictures to and from the byte layouts in which devices store OSD, logo,
// background and shape pictures. All conversions are static, keep no state and may
// run on any thread. Pictures returned by pointer belong to the caller.
class BASETYPES_EXPORT PublicBase : public QObject
{
    Q_OBJECT

public:
    // Largest picture rebuilt from device bytes (4096 x 2160): the size comes from a
    // device record and is checked before anything is allocated.
    static constexpr qint64 kMaxPicturePixels = 8847360;

    explicit PublicBase(QObject *parent = nullptr);

    // Blue, green, red per pixel, rows of exactly the picture's width.
    static QByteArray imageToByteArray(QImage *image, int *width, int unused = 0);
    // Alpha, red, green, blue per pixel.
    static QByteArray imageToARGBByteArray(QImage *image, int *width);
    // Rows span max(width, rowWidth) pixels; bytes past the end read as 0. Null for
    // empty input or a size that is not positive or exceeds kMaxPicturePixels.
    static QImage *qColorToImage(const QByteArray &bytes, QSize size, int rowWidth);
    static QImage *qARgbColorToImage(const QByteArray &bytes, QSize size, int rowWidth);
    // Each pixel's alpha four times.
    static QByteArray getImageAlphaMap(const QImage &image);
    // 0x5555 plus the sum of the bytes taken as signed values.
    static int getImageCheckCode(const QByteArray &bytes);
    static QList<quint32> convertByteArrayToColor(const QByteArray &bytes);
    static QList<quint32> convertByteArrayToArgbColor(const QByteArray &bytes);
    // Little-endian unsigned value of count (1 to 4) bytes from start; 0 when out of
    // range. next receives start + count.
    static quint32 getVauleFromBytes(const QByteArray &bytes, int start, int count, int *next);
};
