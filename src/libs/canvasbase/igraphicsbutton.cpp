/*
 * Paints a button from a state picture with an icon, a text or both on top, and turns a left press
 * and release into a click. The mouse and hover handlers choose the state picture, while style,
 * text and icon decide what is shown and, through textSize and iconSize, how large the button is.
 */
#include "igraphicsbutton.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace Programming {

IGraphicsButton::IGraphicsButton(QGraphicsItem *parent, Qt::WindowFlags flags)
    : QGraphicsWidget(parent, flags)
{
    setAcceptHoverEvents(true);
}

// Goes back to the normal picture whatever state was showing.
void IGraphicsButton::setPixmap(QPixmap const &normal, QPixmap const &hover, QPixmap const &pressed)
{
    m_normal = normal;
    m_hover = hover;
    m_pressedPixmap = pressed;
    m_current = m_normal;
    update();
}

// An unknown state keeps the current picture and asks for no repaint.
void IGraphicsButton::setPixmap(State state)
{
    switch (state) {
    case StateNormal: m_current = m_normal; break;
    case StateHover: m_current = m_hover; break;
    case StatePressed: m_current = m_pressedPixmap; break;
    default: return;
    }
    update();
}

// Resets both show flags from the style. A later setText or setIcon turns its own flag on again,
// so the order of these calls matters.
void IGraphicsButton::setStyle(Style style)
{
    if (style == m_style)
        return;
    m_style = style;
    m_showIcon = style != StyleText;
    m_showText = style != StyleIcon;
}

void IGraphicsButton::setText(QString const &text, QFont const &font, QColor const &colour)
{
    m_text = text;
    m_font = font;
    m_colour = colour;
    m_showText = true;
}

void IGraphicsButton::setIcon(QPixmap const &icon)
{
    m_icon = icon;
    m_showIcon = true;
}

// Hidden text takes up no room in the layout.
QSizeF IGraphicsButton::textSize() const
{
    if (!m_showText)
        return QSizeF(0, 0);
    const QFontMetricsF metrics(m_font);
    return QSizeF(metrics.horizontalAdvance(m_text), metrics.height());
}

QSizeF IGraphicsButton::iconSize() const { return m_showIcon ? QSizeF(m_icon.size()) : QSizeF(-1, -1); }

// With a 60 by 16 text and a 20 by 20 icon, the icon-left style gives 80 by 20 and the icon-top
// style 60 by 36.
QRectF IGraphicsButton::boundingRect() const
{
    const QSizeF t = textSize();
    const QSizeF i = iconSize();
    if (m_style == StyleIconLeft)
        return QRectF(0, 0, t.width() + i.width(), qMax(t.height(), i.height()));
    if (m_style == StyleIconTop)
        return QRectF(0, 0, qMax(t.width(), i.width()), i.height() + t.height());
    return QRectF(0, 0, t.width() + i.width(), t.height() + i.height());
}

void IGraphicsButton::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRect r = boundingRect().toRect();
    setPreferredSize(r.size());
    if (!m_current.isNull())
        painter->drawPixmap(r, m_current);
    const QSizeF t = textSize();
    // The text is drawn here only when no icon is; the pair is laid out below.
    if (m_showIcon && !m_icon.isNull())
        painter->drawPixmap(QPointF(0, 0), m_icon);
    else if (m_showText && !m_text.isEmpty())
        painter->drawText(QRectF(QPointF(0, 0), t), Qt::AlignCenter, m_text);
    if (m_showText && m_showIcon && !m_icon.isNull() && !m_text.isEmpty()) {
        const int iw = m_icon.width();
        const int ih = m_icon.height();
        if (m_style == StyleIconLeft) {
            painter->drawPixmap(QRect(0, 0, iw, r.height()), m_icon);
            // A QRect made from two points includes both, hence the minus one: with r 100 wide and
            // an icon of 20 the text gets 20 to 99, 80 units.
            painter->drawText(QRect(QPoint(iw, 0), QPoint(r.width() - 1, r.height() - 1)), Qt::AlignCenter, m_text);
        } else if (m_style == StyleIconTop) {
            painter->drawPixmap(QRect(0, 0, r.width(), ih), m_icon);
            painter->drawText(QRect(QPoint(0, ih), QPoint(r.width() - 1, r.height() - 1)), Qt::AlignCenter, m_text);
        }
    }
}

// Ignoring other buttons passes the press on to items below.
void IGraphicsButton::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    setPixmap(StatePressed);
}

void IGraphicsButton::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        event->ignore();
        return;
    }
    // The count and the state are brought up to date before the signal, so a slot reads the new
    // values.
    ++m_clickCount;
    m_pressed = false;
    setPixmap(StateNormal);
    emit clicked();
}

void IGraphicsButton::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    // While held down, the pressed picture stays until the release.
    if (!m_pressed)
        setPixmap(StateHover);
}

void IGraphicsButton::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    if (!m_pressed)
        setPixmap(StateNormal);
}

} // namespace Programming
