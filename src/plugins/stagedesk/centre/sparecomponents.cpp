/*
 * Implements three independent pieces: mouse handlers that write to the log, a frame that fills
 * rectangles, and a scene button. The frame keeps the rectangles and colour given to updateUiColor
 * and draws them on its next paint. The button turns mouse and hover events into a state, from
 * which setPixmap picks the picture and colours that paint then uses.
 */
#include "sparecomponents.h"

#include <QCursor>
#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QtMath>

#include <cmath>

void WidgetItemModel::mousePressEvent(QGraphicsSceneMouseEvent *)
{
    qDebug() << "WidgetItemModel::mousePressEvent";
}

void WidgetItemModel::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    qDebug() << "WidgetItemModel::mouseReleaseEvent";
}

void WidgetItemModel::mouseMoveEvent(QGraphicsSceneMouseEvent *)
{
    qDebug() << "WidgetItemModel::mouseMoveEvent";
}

IWidget::IWidget(QWidget *parent) : QFrame(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

void IWidget::updateUiColor(QColor &colour, QVector<QRectF> &rects, int line)
{
    m_colour = colour;
    // A line below 1 cuts nothing and the list is taken over unchanged.
    if (line < 1) {
        m_rects = rects;
        return;
    }
    m_rects.clear();
    for (const QRectF &r : rects) {
        if (r.y() + r.height() <= line)
            continue;
        m_rects.append(QRectF(r.x(), 0, r.width(), r.height() - line + 2 * r.y()));
    }
}

void IWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (m_rects.isEmpty()) {
        painter.fillRect(rect(), Qt::gray);
        return;
    }
    for (const QRectF &r : qAsConst(m_rects)) {
        // Halves round away from zero (qRound would take -2.5 to -2).
        const QRect whole(int(std::lround(r.x())), int(std::lround(r.y())), int(std::lround(r.width())),
                          int(std::lround(r.height())));
        // Trimmed to the frame, so a rectangle lying wholly outside gives an empty part and is
        // skipped.
        const QRect part = whole.intersected(rect());
        if (!part.isEmpty())
            painter.fillRect(part, m_colour);
    }
}

GraphicsButtonItem::GraphicsButtonItem(QGraphicsItem *parent) : QGraphicsObject(parent)
{
    // Graphics items get no hover events by default; without this the two hover handlers would not
    // run.
    setAcceptHoverEvents(true);
}

QRectF GraphicsButtonItem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

void GraphicsButtonItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // The hover and pressed looks add a filled, framed box behind the picture; the other states
    // show the picture alone.
    if (m_state == Hover || m_state == Pressed) {
        painter->setPen(m_frame);
        painter->setBrush(m_fill);
        painter->drawRect(boundingRect());
    } else {
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::NoBrush);
    }
    painter->drawPixmap(QRect(0, 0, qRound(m_width), qRound(m_height)), m_current);
}

// Uses one picture for normal, hover and pressed, so those states then differ just by the box
// paint draws. The state itself is left as it is.
void GraphicsButtonItem::setPixmap(QPixmap &pixmap)
{
    m_current = pixmap;
    m_normal = pixmap;
    m_hover = pixmap;
    m_pressed = pixmap;
}

void GraphicsButtonItem::setPixmap(State state)
{
    m_state = state;
    switch (state) {
    case Normal:
        m_current = m_normal;
        break;
    case Hover:
        m_current = m_hover;
        m_fill = QColor(80, 80, 80);
        m_frame = QColor(105, 105, 105);
        break;
    case Pressed:
        m_current = m_pressed;
        m_fill = QColor(55, 55, 55);
        m_frame = QColor(105, 105, 105);
        break;
    case Fourth:
        m_current = m_fourth;
        break;
    }
}

void GraphicsButtonItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Remembers that the press began here with the left button; the release handler ignores a
    // release without it.
    m_isPressed = true;
    setPixmap(Pressed);
    update();
}

void GraphicsButtonItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_isPressed)
        return;
    m_isPressed = false;
    // m_hovered picks the look to return to, as the state itself still says Pressed.
    setPixmap(m_hovered ? Hover : Normal);
    update();
    // Emitted last, so a receiver already sees the button out of its pressed state.
    emit clicked();
}

void GraphicsButtonItem::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    m_hovered = true;
    // While the button is held, hover changes are just recorded and the pressed look stays; the
    // release then applies them.
    if (!m_isPressed) {
        setPixmap(Hover);
        update();
    }
    setCursor(Qt::ArrowCursor);
}

void GraphicsButtonItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    m_hovered = false;
    if (!m_isPressed) {
        setPixmap(Normal);
        update();
    }
}
