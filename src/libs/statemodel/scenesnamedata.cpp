/*
 * Turns a preset number and name into a label, draws it with QPainter in white on black and packs
 * the result to one bit per pixel. A rename stores the name and then runs the whole chain, which
 * leaves the packed bytes, height and width in the record together.
 */
#include "scenesnamedata.h"

#include <QFontMetrics>
#include <QPainter>

#include <memory>

namespace StateModel {

// Takes the picture and its size as given and renders nothing, so they need not match the name.
ScenesNameData::ScenesNameData(int scenesNo, int unicodeLength, QString rename, QByteArray unicode, QByteArray image,
                               int imageHeight, int imageWide)
    : StateModelInterface(23)
{
    d.sceneNo = scenesNo;
    d.length = unicodeLength;
    d.name = rename;
    d.unicode = unicode;
    d.image = image;
    d.height = imageHeight;
    d.width = imageWide;
}

// The label uses the scene number held at this moment, so a new number must be set before the
// name.
int ScenesNameData::setRename(QString name)
{
    d.name = name;
    changeTextToImage(d.sceneNo, name);
    return 0;
}

QString ScenesNameData::labelText(int scenesNo, const QString &text)
{
    // Scene numbers count from 0 but are shown from 1 with at least two digits: 4 and "Main" give
    // " 05- Main".
    const int number = scenesNo + 1;
    QString digits = QString::number(number);
    if (number <= 9)
        digits.prepend(QLatin1Char('0'));
    return QLatin1Char(' ') + digits + QStringLiteral("- ") + text;
}

void ScenesNameData::changeTextToImage(int scenesNo, QString text)
{
    QFont font(QStringLiteral("Arial"), 22, 75, false);
    std::unique_ptr<QImage> picture(
        stringToImage(labelText(scenesNo, text), font, QColor(255, 255, 255, 255), QColor(0, 0, 0, 255)));
    if (!picture)
        return;
    d.height = picture->height();
    d.width = picture->width();
    QImage rgb = picture->convertToFormat(QImage::Format_RGB32);
    d.image = imageToByteArray(&rgb);
}

QImage *ScenesNameData::stringToImage(QString text, QFont font, QColor textColour, QColor backgroundColour)
{
    if (text.isEmpty())
        return nullptr;
    font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    // Pads the width to a multiple of 8 so that each packed row fills whole bytes. 50 becomes 56,
    // and 56 becomes 64.
    auto *picture = new QImage(w + 8 - (w % 8), h, QImage::Format_RGB32);
    QPainter painter(picture);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(QPen(textColour, 1, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.setBackground(QBrush(backgroundColour));
    painter.setFont(font);
    // A new QImage has undefined pixels, so the background must be filled before the text is
    // drawn.
    painter.fillRect(picture->rect(), backgroundColour);
    painter.drawText(picture->rect(), 0, text);
    painter.end();
    return picture;
}

QByteArray ScenesNameData::imageToByteArray(QImage *picture)
{
    if (!picture || picture->isNull())
        return QByteArray();
    const qint64 pixels = qint64(picture->width()) * picture->height();
    QByteArray out(int((pixels + 7) / 8), '\0');
    qint64 k = 0;
    for (int y = 0; y < picture->height(); ++y) {
        for (int x = 0; x < picture->width(); ++x, ++k) {
            const QRgb p = picture->pixel(x, y);
            // Only pure white sets a bit, lowest bit first: pixel 10 lands in byte 1, bit 2.
            if (qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255)
                out[int(k / 8)] = char(uchar(out[int(k / 8)]) | (1u << (k % 8)));
        }
    }
    return out;
}

} // namespace StateModel
