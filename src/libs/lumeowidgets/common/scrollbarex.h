/*
 * Declares a helper that is a QScrollBar by type but works on another bar, the one passed to its
 * constructor. The getters and setters deal with the helper's own settings, while the style
 * methods act on the target. Typical use is to create it, call the style method that suits the
 * target and let it go.
 */
#pragma once

#include "lumeowidgets_global.h"

#include <QColor>
#include <QScrollBar>

// A short-lived styling object: bound to an existing scroll bar, it marks that bar with
// the dynamic properties the application style sheet draws. The marks stay on the
// target when the object goes; the target is not owned.
class LUMEOWIDGETS_EXPORT ScrollBarEx : public QScrollBar
{
    Q_OBJECT
public:
    ScrollBarEx(QScrollBar *target, bool isLoadImg);

    void initParameter();

    void setVerticalStyle();
    void setHorizontalStyle();
    // The two tree methods set the same mark, and so do the two plain ones; the direction is not
    // recorded on the target.
    void setTreeVerticalStyle();
    void setTreeHorizontalStyle();

    bool isLoadImg() const { return m_isLoadImg; }
    // Unlike the size and colour setters, this one stores its value without marking the target.
    void setIsLoadImg(bool on) { m_isLoadImg = on; }

    int scrollWidth() const { return m_scrollWidth; }
    int scrollHeight() const { return m_scrollHeight; }
    int scrollBarWidth() const { return m_scrollBarWidth; }
    int scrollBarHeight() const { return m_scrollBarHeight; }
    int scrollBarMargin() const { return m_scrollBarMargin; }
    int iconWidth() const { return m_iconWidth; }
    int iconHeight() const { return m_iconHeight; }
    int borderRadius() const { return m_borderRadius; }
    int handerMinHeight() const { return m_handerMinHeight; }
    int handerMinWidth() const { return m_handerMinWidth; }
    QColor scrollColor() const { return m_scrollColor; }
    QColor scrollHandleColor() const { return m_scrollHandleColor; }
    QColor scrollHandlePressedColor() const { return m_scrollHandlePressedColor; }

    void setScrollWidth(int v);
    void setScrollBarWidth(int v);
    void setHanderMinHeight(int v);
    void setScrollHeight(int v);
    void setScrollBarHeight(int v);
    void setHanderMinWidth(int v);
    void setScrollBarMargin(int v);
    void setIconWidth(int v);
    void setIconHeight(int v);
    void setBorderRadius(int v);
    void setScrollColor(const QColor &c);
    void setScrollHandleColor(const QColor &c);
    void setScrollHandlePressedColor(const QColor &c);

private:
    void markTarget(const char *role);
    void restyleBoth();

    // A plain pointer, possibly null, that is not reset when the bar is deleted. If this object is
    // kept, the style methods and the setters that mark must not be called once the target is
    // gone.
    QScrollBar *targetBar;
    bool m_isLoadImg;
    int m_scrollWidth = 16;
    int m_scrollHeight = 16;
    int m_scrollBarWidth = 12;
    int m_scrollBarHeight = 12;
    int m_scrollBarMargin = 2;
    int m_iconWidth = 16;
    int m_iconHeight = 16;
    int m_borderRadius = 5;
    int m_handerMinHeight = 20;
    int m_handerMinWidth = 20;
    // The colours are invalid QColor values until the constructor runs initParameter().
    QColor m_scrollColor;
    QColor m_scrollHandleColor;
    QColor m_scrollHandlePressedColor;
};
