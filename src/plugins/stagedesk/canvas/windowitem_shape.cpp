// A shaped window: its body is the fill colour cut out by the shape's picture.
#include "windowitem.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Pixels of the rendered shape at or below this alpha are outside the shape.
constexpr int kShapeAlphaLimit = 129;
// A cached picture this many times smaller than the window is drawn anew.
constexpr double kRebuildGrowth = 10.0;

const QHash<int, QString> &shapePictures()
{
    static const QHash<int, QString> pictures{
        {0, QStringLiteral(":/shape/heart.svg")},   {1, QStringLiteral(":/shape/star.svg")},
        {2, QStringLiteral(":/shape/round.svg")},   {3, QStringLiteral(":/shape/moon.svg")},
        {4, QStringLiteral(":/shape/ellipse.svg")}, {5, QStringLiteral(":/shape/diamond.svg")}};
    return pictures;
}

} // namespace

void WindowItem::loadShapeRenderer(int shapeId)
{
    const QString picture = shapePictures().value(shapeId);
    if (picture.isEmpty()) {
        m_shapeRenderer.reset();
        m_shapeImage = QImage();
        m_bRebuildShapeImage = false;
        return;
    }
    m_shapeRenderer = std::make_shared<QSvgRenderer>(picture);
    m_bRebuildShapeImage = true;
}

// The picture is cached at the scale it is seen at and rebuilt only for a new shape or a
// window grown well past it.
void WindowItem::paintShapedBody(QPainter *painter, double w, double h)
{
    if (m_bChangedSize && !m_shapeImage.isNull()
        && (w >= kRebuildGrowth * m_shapeImage.width() || h >= kRebuildGrowth * m_shapeImage.height()))
        m_bRebuildShapeImage = true;
    if (m_bRebuildShapeImage) {
        m_bRebuildShapeImage = false;
        m_shapeImage = QImage();
    }
    if (m_shapeImage.isNull()) {
        const double s = m_itemScale;
        const QSize size = s < 1 ? QSize(int(w * s), int(h * s)) : QSize(int(w), int(h));
        if (size.width() < 1 || size.height() < 1)
            return;
        const QColor body = bodyColor();
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter fill(&image);
            fill.fillRect(image.rect(), body);
        }
        QImage mask(size, QImage::Format_ARGB32);
        mask.fill(Qt::transparent);
        {
            QPainter render(&mask);
            m_shapeRenderer->render(&render, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        for (int y = 0; y < size.height(); ++y) {
            auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
            const auto *shape = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
            for (int x = 0; x < size.width(); ++x)
                out[x] = qAlpha(shape[x]) < kShapeAlphaLimit ? qRgba(0, 0, 0, 0)
                                                             : qRgba(qRed(out[x]), qGreen(out[x]), qBlue(out[x]),
                                                                     body.alpha());
        }
        m_shapeImage = image;
        emit signal_windowShapeImageChanged(m_shapeImage.copy());
    }
    m_bChangedSize = false;
    painter->drawImage(QRectF(0, 0, w, h), m_shapeImage);
}
