#pragma once

#include <QColor>
#include <QLoggingCategory>
#include <QString>
#include <QStyle>
#include <QVariant>
#include <QWidget>

Q_DECLARE_LOGGING_CATEGORY(lcLumeoWidgets)

namespace LumeoWidgetsInternal {

// "#rrggbb", or "#aarrggbb" when not opaque: the text a QVariant gives a colour.
inline QString colorText(const QColor &color)
{
    return QVariant(color).toString();
}

// Sets a property and re-polishes, so rules that test it apply at once.
inline void setPolishedProperty(QWidget *widget, const char *name, const QVariant &value)
{
    widget->setProperty(name, value);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

inline void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace LumeoWidgetsInternal
