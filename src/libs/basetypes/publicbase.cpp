#include "publicbase.h"

#include <QImage>
#include <QtDebug>

namespace {

bool validSize(QSize size)
{
    return size.width() > 0 && size.height() > 0
        && qint64(size.width()) * size.height() <= PublicBase::kMaxPicturePixels;
}

quint8 byteAt(const QByteArray &bytes, qint64 pos)
{
    return pos >= 0 && pos < bytes.size() ? quint8(bytes.at(int(pos))) : 0;
}

QImage *bytesToImage(const QByteArray &bytes, QSize size, int rowWidth, int bytesPerPixel)
{
    if (bytes.isEmpty())
        return nullptr;
    if (!validSize(size)) {
        qWarning() << "PublicBase: picture size refused" << size;
        return nullptr;
    }
    auto *image = new QImage(size, QImage::Format_RGBA8888);
    const int width = size.width();
    const qint64 stride = std::max<qint64>(width, rowWidth);
    for (int r = 0; r < size.height(); ++r) {
        uchar *line = image->scanLine(r); // red, green, blue, alpha in memory
        for (int c = 0; c < width; ++c) {
            const qint64 at = qint64(bytesPerPixel) * (qint64(r) * stride + c);
            uchar *px = line + 4 * c;
            if (bytesPerPixel == 3) {
                px[0] = byteAt(bytes, at + 2);
                px[1] = byteAt(bytes, at + 1);
                px[2] = byteAt(bytes, at);
                px[3] = 255;
            } else {
                px[0] = byteAt(bytes, at + 1);
                px[1] = byteAt(bytes, at + 2);
                px[2] = byteAt(bytes, at + 3);
                px[3] = byteAt(bytes, at);
            }
        }
    }
    return image;
}

} // namespace

PublicBase::PublicBase(QObject *parent)
    : QObject(parent)
{
}

QByteArray PublicBase::imageToByteArray(QImage *image, int *width, int)
{
    if (!image || image->isNull()) {
        if (width)
            *width = 0;
        return QByteArray();
    }
    const QImage argb = image->convertToFormat(QImage::Format_ARGB32);
    if (width)
        *width = argb.width();
    QByteArray out(argb.width() * argb.height() * 3, '\0');
    char *dst = out.data();
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            *dst++ = char(qBlue(line[x]));
            *dst++ = char(qGreen(line[x]));
            *dst++ = char(qRed(line[x]));
        }
    }
    return out;
}

QByteArray PublicBase::imageToARGBByteArray(QImage *image, int *width)
{
    if (!image || image->isNull()) {
        if (width)
            *width = 0;
        return QByteArray();
    }
    const QImage argb = image->convertToFormat(QImage::Format_ARGB32);
    if (width)
        *width = argb.width();
    QByteArray out(argb.width() * argb.height() * 4, '\0');
    char *dst = out.data();
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            *dst++ = char(qAlpha(line[x]));
            *dst++ = char(qRed(line[x]));
            *dst++ = char(qGreen(line[x]));
            *dst++ = char(qBlue(line[x]));
        }
    }
    return out;
}

QImage *PublicBase::qColorToImage(const QByteArray &bytes, QSize size, int rowWidth)
{
    return bytesToImage(bytes, size, rowWidth, 3);
}

QImage *PublicBase::qARgbColorToImage(const QByteArray &bytes, QSize size, int rowWidth)
{
    return bytesToImage(bytes, size, rowWidth, 4);
}

QByteArray PublicBase::getImageAlphaMap(const QImage &image)
{
    if (image.isNull())
        return QByteArray();
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray out(argb.width() * argb.height() * 4, '\0');
    char *dst = out.data();
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const char a = char(qAlpha(line[x]));
            *dst++ = a;
            *dst++ = a;
            *dst++ = a;
            *dst++ = a;
        }
    }
    return out;
}

int PublicBase::getImageCheckCode(const QByteArray &bytes)
{
    qint32 sum = 0x5555;
    for (char b : bytes)
        sum += qint8(b);
    return sum;
}

QList<quint32> PublicBase::convertByteArrayToColor(const QByteArray &bytes)
{
    QList<quint32> out;
    out.reserve((bytes.size() + 2) / 3);
    int i = 0;
    for (; i + 3 <= bytes.size(); i += 3)
        out.append(0xFF000000u | (quint32(quint8(bytes.at(i))) << 16) | (quint32(quint8(bytes.at(i + 1))) << 8)
                   | quint32(quint8(bytes.at(i + 2))));
    if (i < bytes.size())
        out.append(0xFF000000u);
    return out;
}

QList<quint32> PublicBase::convertByteArrayToArgbColor(const QByteArray &bytes)
{
    QList<quint32> out;
    out.reserve((bytes.size() + 3) / 4);
    int i = 0;
    for (; i + 4 <= bytes.size(); i += 4)
        out.append((quint32(quint8(bytes.at(i))) << 24) | (quint32(quint8(bytes.at(i + 1))) << 16)
                   | (quint32(quint8(bytes.at(i + 2))) << 8) | quint32(quint8(bytes.at(i + 3))));
    if (i < bytes.size())
        out.append(0xFF000000u);
    return out;
}

quint32 PublicBase::getVauleFromBytes(const QByteArray &bytes, int start, int count, int *next)
{
    if (next)
        *next = int(qint64(start) + count);
    if (count <= 0 || count > 4 || start < 0 || qint64(bytes.size()) < qint64(start) + count)
        return 0;
    quint32 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(start + i));
    return value;
}
