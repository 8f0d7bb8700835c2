/*
 * Wraps the text to a pixel width, derives a picture size within the request's limits, paints the
 * text on its inverse colour and then rewrites each pixel to one of two values. Wrapping comes
 * first because the height depends on the line count and the two-colour width on whether a line
 * was broken.
 */
#include "textimagerenderer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace TextPicture {
namespace Internal {

TextImageResult renderTextImage(const TextImageRequest &request)
{
    TextImageResult result;
    const QFontMetrics metrics(request.font);
    const int lineHeight = metrics.height() + metrics.leading();
    // The limit stays at least 1 even when the canvas is narrower than the margin; a canvas 64
    // wide gives 44.
    const int limit = qMax(1, request.argb ? request.screenSize.width() : request.canvasSize.width() - kTextMargin);

    QStringList lines;
    int lineCount = 0;
    int widest = 0;
    bool broken = false;
    for (const QString &line : request.text.split(QLatin1Char('\n'))) {
        ++lineCount;
        const int width = metrics.horizontalAdvance(line);
        if (width <= limit) {
            widest = qMax(widest, width);
            lines.append(line);
            continue;
        }
        broken = true;
        int start = 0;
        for (int j = 1; j < line.length(); ++j) {
            // j starts one past the piece's first character, so a piece is never empty even if a
            // single character exceeds the limit.
            if (metrics.horizontalAdvance(line.mid(start, j - start + 1)) > limit) {
                lines.append(line.mid(start, j - start));
                ++lineCount;
                start = j;
            }
        }
        lines.append(line.mid(start));
    }
    result.text = lines.join(QLatin1Char('\n'));

    const qint64 needed = qint64(lineCount) * lineHeight;
    int width = 0;
    int height = 0;
    if (request.argb) {
        width = request.screenSize.width();
        height = static_cast<int>(qMin<qint64>(needed, request.screenSize.height()));
    } else {
        width = broken ? request.canvasSize.width() : widest + kTextMargin;
        height = static_cast<int>(qMin<qint64>(needed, request.canvasSize.height()));
        // With width 100, height 80 and a budget of 5000 the height drops to 50.
        if (width > 0 && qint64(width) * height > request.pixelBudget)
            height = request.pixelBudget / width;
    }
    result.fits = height >= needed;
    width = qMax(width, kMinimumSide);
    height = qMax(height, kMinimumSide);

    const QRgb text = request.colour.rgb() | 0xff000000u;
    // 255 - c never equals c for a whole number, so text and background always differ.
    const QRgb background = qRgb(255 - qRed(text), 255 - qGreen(text), 255 - qBlue(text));
    const QImage::Format format = request.argb ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    QImage painted(width, height, format);
    painted.fill(background);
    {
        // The painter must end before the pixels are read, hence the inner scope.
        QPainter painter(&painted);
        QPen pen(QColor::fromRgb(text), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        painter.setPen(pen);
        painter.setFont(request.font);
        painter.drawText(QRect(0, 0, width, height - 1), Qt::AlignLeft | Qt::AlignTop, result.text);
    }

    // Compared with the known fill, not with a pixel the text may cover.
    QImage recoloured(width, height, format);
    // Only the alpha is cleared; the colour bits remain.
    const QRgb clear = request.argb ? (background & 0x00ffffffu) : background;
    for (int y = 0; y < height; ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(painted.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(recoloured.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = (in[x] & 0x00ffffffu) == (background & 0x00ffffffu) ? clear : text;
    }
    result.image = recoloured;
    return result;
}

} // namespace Internal
} // namespace TextPicture
