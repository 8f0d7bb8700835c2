/*
 * Declares a button whose look comes from three state pictures plus an optional icon and text, and
 * which reports a completed left click by signal and by count. The pictures follow the mouse,
 * while the layout follows the style and the show flags.
 */
#pragma once

#include "canvasbase_global.h"

#include <QColor>
#include <QFont>
#include <QGraphicsWidget>
#include <QPixmap>

namespace Programming {

// A clickable graphics widget with three state pictures, an optional icon and an
// optional text.
class CANVASBASE_EXPORT IGraphicsButton : public QGraphicsWidget
{
    Q_OBJECT
public:
    // Selects which of the three stored pictures becomes the current one.
    enum State { StateNormal = 0, StateHover = 1, StatePressed = 2 };
    // The last two styles show icon and text together, side by side or stacked.
    enum Style { StyleText = 0, StyleIcon = 1, StyleIconLeft = 2, StyleIconTop = 3 };

    explicit IGraphicsButton(QGraphicsItem *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setPixmap(QPixmap const &normal, QPixmap const &hover, QPixmap const &pressed);
    void setPixmap(State state);
    void setStyle(Style style);
    void setText(QString const &text, QFont const &font, QColor const &colour);
    void setIcon(QPixmap const &icon);
    QString getText() const { return m_text; }
    int getClickCount() const { return m_clickCount; }
    bool isShowIcon() const { return m_showIcon; }
    bool isShowText() const { return m_showText; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QRectF boundingRect() const override;

signals:
    void clicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    QSizeF textSize() const;
    QSizeF iconSize() const;

    int m_clickCount = 0;
    // Set between a left press and its release; hovering leaves the picture alone meanwhile.
    bool m_pressed = false;
    bool m_showIcon = false;
    bool m_showText = false;
    // The picture being painted, copied from one of the three below.
    QPixmap m_current;
    QPixmap m_normal;
    QPixmap m_hover;
    QPixmap m_pressedPixmap;
    QPixmap m_icon;
    QString m_text;
    QFont m_font;
    QColor m_colour;
    // Matches no Style at first, so the first setStyle takes effect even for StyleText, which is
    // 0.
    int m_style = -1;
};

} // namespace Programming
