#pragma once

#include <QStyle>
#include <QStyleFactory>
#include <QVariant>
#include <QWidget>

namespace DeviceDrawerLooks {

// The rows re-apply the "macintosh" style after each look change; one shared object
// serves every row, and a platform without it keeps the application style.
inline QStyle *macStyle()
{
    static QStyle *style = QStyleFactory::create(QStringLiteral("macintosh"));
    return style;
}

// A widget not polished yet reads its properties at its first polish; polishing it now
// would style it twice (the rows are made and set up before the window shows).
inline void repolish(QWidget *widget)
{
    if (!widget || !widget->testAttribute(Qt::WA_WState_Polished))
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

inline void applyMacStyle(QWidget *widget)
{
    if (QStyle *style = macStyle())
        widget->setStyle(style);
}

} // namespace DeviceDrawerLooks
