#pragma once

#include <QStyle>
#include <QStyleFactory>
#include <QVariant>
#include <QWidget>

namespace SignalDrawerLooks {

// The rows re-apply the "macintosh" style after each look change; one shared object
// serves every row, and a platform without it keeps the application style.
inline QStyle *macStyle()
{
    static QStyle *style = QStyleFactory::create(QStringLiteral("macintosh"));
    return style;
}

inline void repolish(QWidget *widget)
{
    if (!widget)
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

inline void applyMacStyle(QWidget *widget)
{
    if (QStyle *style = macStyle())
        widget->setStyle(style);
}

} // namespace SignalDrawerLooks
