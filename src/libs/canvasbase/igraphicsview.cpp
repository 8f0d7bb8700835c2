/*
 * Zooms the canvas through one logarithmic level. Wheel and step zooming change m_level and let
 * applyLevel derive the scale, while fitting goes the other way, reading the scale Qt chose and
 * deriving the level, so that later steps continue from there.
 */
#include "igraphicsview.h"

#include <cstdlib>

#include <QMatrix>
#include <QWheelEvent>
#include <QtMath>

namespace Programming {

IGraphicsView::IGraphicsView(QGraphicsScene *scene, QWidget *parent)
    : QGraphicsView(scene, parent)
{
    setContentsMargins(0, 0, 0, 0);
    setRenderHint(QPainter::Antialiasing, true);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    // Keeps the scene point under the cursor in place when applyLevel changes the transform.
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    grabGesture(Qt::PinchGesture);
}

IGraphicsView::~IGraphicsView() = default;

void IGraphicsView::applyLevel()
{
    // Level 100 gives about 7.39 and level -150 about 0.05. The transform is replaced, not
    // multiplied, so rounding errors do not build up.
    m_scale = qPow(kZoomBase, m_level / kLevelPerE);
    setTransform(QTransform::fromScale(m_scale, m_scale));
    emit signal_viewScaleChanged(m_scale);
}

void IGraphicsView::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
    } else {
        // The dominant axis: some platforms turn a Ctrl+wheel into a horizontal one.
        const QPoint angle = event->angleDelta();
        const int delta = std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y();
        // The limit is tested before the step is added: from 99 the level goes to 101, and the
        // next step up is refused.
        const bool refused = (delta > 0 && m_level > kMaximumLevel) || (delta <= 0 && m_level < kMinimumLevel);
        if (!refused) {
            m_level += delta > 0 ? kWheelStep : -kWheelStep;
            applyLevel();
        }
        event->accept();
    }
    if (scene())
        scene()->update();
}

void IGraphicsView::zoomIn(double step)
{
    // A step of 0 passes the limit and just applies the current level again.
    if (step != 0 && m_level > kMaximumLevel)
        return;
    m_level += step;
    applyLevel();
}

void IGraphicsView::zoomOut(double step)
{
    if (step != 0 && m_level < kMinimumLevel)
        return;
    m_level -= step;
    applyLevel();
}

bool IGraphicsView::zoomTofit(QRectF rect)
{
    if (rect.width() == 0 && rect.height() == 0)
        return false;
    const QRectF enlarged(rect.topLeft(), QSizeF(rect.width() + kFitMargin, rect.height() + kFitMargin));
    fitInView(enlarged, Qt::KeepAspectRatio);
    m_scale = qAbs(transform().m11());
    // Inverse of applyLevel: a scale of 0.5 gives a level of about -34.7.
    m_level = kLevelPerE * qLn(m_scale);
    if (m_level < kMinimumLevel || m_level > kMaximumLevel) {
        m_level = qBound(kMinimumLevel, m_level, kMaximumLevel);
        applyLevel();
    }
    // The margin was added on the right and bottom only; centring on the original rectangle
    // spreads it evenly.
    centerOn(rect.topLeft() + QPointF(rect.width() / 2, rect.height() / 2));
    emit signal_viewScaleChanged(m_scale);
    return true;
}

void IGraphicsView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    emit signal_viewSizeChanged();
}

} // namespace Programming
