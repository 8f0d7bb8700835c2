/*
 * Lets the user pick a lower and an upper value by moving two handles on a bar. A press chooses a
 * handle by testing the rectangles stored by the last paint, so hit testing matches what is on
 * screen. Drags and arrow keys then meet in moveSelectedTo, which clamps the value and calls the
 * signalling setters. The Nosignal setters store without emitting, and the Out variants also
 * schedule a repaint.
 */
#include "doubleslider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

DoubleSlider::DoubleSlider(QWidget *parent, QColor colour)
    : QWidget(parent)
    , m_colour(colour)
{
    // Without a focus policy the widget would get no key events; this one takes focus by click and
    // by Tab.
    setFocusPolicy(Qt::StrongFocus);
}

// An empty range would divide by zero; treat it as one step wide.
int DoubleSlider::span() const
{
    const int s = m_maxRange - m_minRange;
    return s == 0 ? 1 : s;
}

void DoubleSlider::setMinValue(int val)
{
    if (val == m_minValue)
        return;
    m_minValue = val;
    emit minValueChanged(m_minValue);
    emit signal_valueChanged(m_minValue, m_maxValue);
}

void DoubleSlider::setMaxValue(int val)
{
    if (val == m_maxValue)
        return;
    m_maxValue = val;
    emit maxValueChanged(m_maxValue);
    emit signal_valueChanged(m_minValue, m_maxValue);
}

void DoubleSlider::setMinValueNosignal(int val)
{
    m_minValue = val;
}

void DoubleSlider::setMaxValueNosignal(int val)
{
    m_maxValue = val;
}

void DoubleSlider::setValueMinOut(int val)
{
    setMinValue(val);
    update();
}

void DoubleSlider::setValueMaxOut(int val)
{
    setMaxValue(val);
    update();
}

void DoubleSlider::setValueMinOutNosignal(int val)
{
    m_minValue = val;
    update();
}

void DoubleSlider::setValueMaxOutNosignal(int val)
{
    m_maxValue = val;
    update();
}

void DoubleSlider::setRange(int min, int max)
{
    m_minRange = min;
    m_maxRange = max;
    // The new bounds are stored first, so slots called from here read the new range. Going from
    // 0..255 to 10..200 with the values at both ends emits four signals, two for each value.
    if (m_minValue < m_minRange)
        setMinValue(m_minRange);
    if (m_maxValue > m_maxRange)
        setMaxValue(m_maxRange);
}

void DoubleSlider::setSingleStep(int step)
{
    m_singleStep = step;
}

void DoubleSlider::setLabel(QString label)
{
    m_label = label;
    update();
}

void DoubleSlider::moveSelectedTo(int v)
{
    if (m_selected == UpperHandle) {
        // The other handle is the limit on this side, so the two may meet but not cross: with
        // values 40 and 90, moving the upper one to 30 leaves it at 40.
        if (v < m_minValue)
            v = m_minValue;
        if (v > m_maxRange)
            v = m_maxRange;
        setMaxValue(v);
    } else if (m_selected == LowerHandle) {
        if (v < m_minRange)
            v = m_minRange;
        if (v > m_maxValue)
            v = m_maxValue;
        setMinValue(v);
    }
}

void DoubleSlider::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->pos();
    // Both rectangles are empty until the first paint, so a press before that hits neither; where
    // they overlap, the lower handle wins.
    if (m_lowerRect.contains(p))
        m_selected = LowerHandle;
    else if (m_upperRect.contains(p))
        m_selected = UpperHandle;
    else
        m_selected = NoHandle;
    if (m_minValue == m_maxValue) {
        // Handles on top of each other: pick the one that can still move.
        if (m_minValue == m_minRange)
            m_selected = UpperHandle;
        else if (m_minValue == m_maxRange)
            m_selected = LowerHandle;
    }
    update();
}

void DoubleSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        const int w = width() == 0 ? 1 : width();
        const int product = (m_maxRange - m_minRange) * event->pos().x();
        // In range 0..255 at width 200, x = 100 gives 25500 / 200 = 127.5, cut to 127. Positions
        // beyond the widget are clamped in moveSelectedTo.
        const int v = static_cast<int>(m_minRange + static_cast<double>(product) / w);
        moveSelectedTo(v);
    }
    update();
}

void DoubleSlider::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    if (m_selected != NoHandle) {
        const int current = m_selected == UpperHandle ? m_maxValue : m_minValue;
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Down:
            moveSelectedTo(current - m_singleStep);
            break;
        case Qt::Key_Right:
        case Qt::Key_Up:
            moveSelectedTo(current + m_singleStep);
            break;
        default:
            break;
        }
    }
    update();
}

void DoubleSlider::leaveEvent(QEvent *event)
{
    // With no handle selected, the arrow keys change nothing until a handle is pressed again.
    m_selected = NoHandle;
    update();
    QWidget::leaveEvent(event);
}

namespace {

QRectF inclusive(int x1, int y1, int x2, int y2)
{
    return QRectF(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
}

void fillRounded(QPainter &painter, const QRectF &rect, const QColor &colour)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(rect, 2, 2, Qt::AbsoluteSize);
    painter.fillPath(path, QBrush(colour));
}

} // namespace

void DoubleSlider::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setPen(Qt::NoPen);

    const int w = width();
    const int pMin = (m_minValue - m_minRange) * w / span();
    const int pMax = (m_maxValue - m_minRange) * w / span();
    // Handles are kept off the edges: at width 200, a lower position of 2 becomes 4 and 200
    // becomes 192, while for the upper one they become 5 and 190.
    const int xMin = pMin < 5 ? 4 : qMin(pMin, w - 8);
    const int xMax = pMax < 6 ? 5 : qMin(pMax, w - 10);

    fillRounded(painter, inclusive(4, 9, w - 5, 12), QColor(Qt::gray));
    fillRounded(painter, inclusive(xMin + 4, 9, xMax + 3, 12), m_colour);

    m_lowerRect = QRect(QPoint(xMin, 4), QPoint(xMin + 9, 19));
    m_upperRect = QRect(QPoint(xMax, 4), QPoint(xMax + 9, 19));
    const QColor idle(Qt::darkGray);
    fillRounded(painter, m_lowerRect, m_selected == LowerHandle ? m_colour : idle);
    fillRounded(painter, m_upperRect, m_selected == UpperHandle ? m_colour : idle);
}
