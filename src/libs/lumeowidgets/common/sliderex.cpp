/*
 * Runs a repeating timer between a left press and the release and passes its ticks on as
 * sliderMouseRealse(), so receivers can follow a drag at a fixed rate. The slider also filters its
 * own events to drop wheel turns.
 */
#include "sliderex.h"

#include <QVariant>

#include <QEvent>
#include <QMouseEvent>
#include <QTimer>

SliderEx::SliderEx(QWidget *parent, Qt::Orientation orientation)
    : QSlider(orientation, parent)
    , m_orientation(orientation)
{
    initSliderStyle();
    installEventFilter(this);
    setProperty("isLumeo", true);
    setProperty("isSliderEx", true);
}

void SliderEx::initSliderStyle()
{
    m_addPageColor = QColor(34, 34, 34);
    m_subPageColor = QColor(153, 153, 153);
    m_handleColor = QColor(128, 128, 128);
    m_handleHoverColor = QColor(182, 182, 182);
    m_grooveWidth = 5;
    m_grooveHeight = 5;
    m_handleWidth = m_orientation == Qt::Horizontal ? 14 : 20;
    m_handleHeight = m_orientation == Qt::Horizontal ? 14 : 12;
}

bool SliderEx::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Wheel && !m_wheelEventEffective)
        return true;
    return QSlider::eventFilter(watched, event);
}

void SliderEx::mousePressEvent(QMouseEvent *event)
{
    QSlider::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && isEnabled()) {
        // Created once and reused, so the signal is connected a single time. start() reads the
        // interval afresh on each press.
        if (!pressTimer) {
            pressTimer = new QTimer(this);
            connect(pressTimer, &QTimer::timeout, this, &SliderEx::sliderMouseRealse);
        }
        pressTimer->start(m_intervalTime);
    }
}

void SliderEx::mouseReleaseEvent(QMouseEvent *event)
{
    if (pressTimer) {
        pressTimer->stop();
        // Sent before the base class ends the drag: with tracking off, value() is still the old
        // one for receivers, while sliderPosition() is current.
        emit sliderMouseRealse();
    }
    QSlider::mouseReleaseEvent(event);
}
