/*
 * Puts dynamic properties on a scroll bar that belongs to someone else. The style methods all end
 * in markTarget(), which sets isLumeo plus one role name, and the value setters store their value
 * and then mark again. Sizes and colours stay in this object; the target gets only property names
 * set to true. A null target is allowed: values are still stored and the marking is skipped.
 */
#include "scrollbarex.h"

#include <QVariant>

ScrollBarEx::ScrollBarEx(QScrollBar *target, bool isLoadImg)
    : QScrollBar(nullptr)
    , targetBar(target)
    , m_isLoadImg(isLoadImg)
{
    initParameter();
    if (targetBar)
        targetBar->setContextMenuPolicy(Qt::NoContextMenu);
}

// Repeats the size defaults and gives the colours their first values. A later call resets the
// fields without marking the target again.
void ScrollBarEx::initParameter()
{
    m_scrollWidth = 16;
    m_scrollHeight = 16;
    m_scrollBarWidth = 12;
    m_scrollBarHeight = 12;
    m_scrollBarMargin = 2;
    m_iconWidth = 16;
    m_iconHeight = 16;
    m_borderRadius = 5;
    m_handerMinHeight = 20;
    m_handerMinWidth = 20;
    m_scrollColor = QColor(79, 79, 79);
    m_scrollHandleColor = QColor(56, 56, 56);
    m_scrollHandlePressedColor = QColor(31, 31, 31);
}

void ScrollBarEx::markTarget(const char *role)
{
    if (!targetBar)
        return;
    targetBar->setProperty("isLumeo", true);
    // Marks are only added, not taken back: a bar given a tree style and then touched by a value
    // setter carries both isTreeScrollBar and isLoadImg.
    targetBar->setProperty(role, true);
}

void ScrollBarEx::setVerticalStyle() { markTarget("isLoadImg"); }
void ScrollBarEx::setHorizontalStyle() { markTarget("isLoadImg"); }
void ScrollBarEx::setTreeVerticalStyle() { markTarget("isTreeScrollBar"); }
void ScrollBarEx::setTreeHorizontalStyle() { markTarget("isTreeScrollBar"); }

void ScrollBarEx::restyleBoth()
{
    setHorizontalStyle();
    setVerticalStyle();
}

// The setters down to setHanderMinWidth() concern one direction and go through that direction's
// style method; those after it go through restyleBoth().
void ScrollBarEx::setScrollWidth(int v) { m_scrollWidth = v; setVerticalStyle(); }
void ScrollBarEx::setScrollBarWidth(int v) { m_scrollBarWidth = v; setVerticalStyle(); }
void ScrollBarEx::setHanderMinHeight(int v) { m_handerMinHeight = v; setVerticalStyle(); }
void ScrollBarEx::setScrollHeight(int v) { m_scrollHeight = v; setHorizontalStyle(); }
void ScrollBarEx::setScrollBarHeight(int v) { m_scrollBarHeight = v; setHorizontalStyle(); }
void ScrollBarEx::setHanderMinWidth(int v) { m_handerMinWidth = v; setHorizontalStyle(); }
void ScrollBarEx::setScrollBarMargin(int v) { m_scrollBarMargin = v; restyleBoth(); }
void ScrollBarEx::setIconWidth(int v) { m_iconWidth = v; restyleBoth(); }
void ScrollBarEx::setIconHeight(int v) { m_iconHeight = v; restyleBoth(); }
void ScrollBarEx::setBorderRadius(int v) { m_borderRadius = v; restyleBoth(); }
void ScrollBarEx::setScrollColor(const QColor &c) { m_scrollColor = c; restyleBoth(); }
void ScrollBarEx::setScrollHandleColor(const QColor &c) { m_scrollHandleColor = c; restyleBoth(); }
void ScrollBarEx::setScrollHandlePressedColor(const QColor &c) { m_scrollHandlePressedColor = c; restyleBoth(); }
