#pragma once

#include <QColor>
#include <QFontMetrics>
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

// Re-polishes so rules that test a property apply at once. A widget not polished yet
// reads its properties at its first polish; polishing it now would style it twice (most
// widgets are made and set up before the window shows).
inline void repolish(QWidget *widget)
{
    if (!widget->testAttribute(Qt::WA_WState_Polished))
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

// Sets a property and re-polishes, so rules that test it apply at once.
inline void setPolishedProperty(QWidget *widget, const char *name, const QVariant &value)
{
    widget->setProperty(name, value);
    repolish(widget);
}

// The EDID section's buttons take the page's look from their properties: the text-only
// button's own sheet would set them in the 12 pt font beside the page's smaller captions
// and its Import button.
inline void plainEdidButton(QWidget *button)
{
    button->setStyleSheet(QString());
}

// A fixed size given for one language's text, as a least size: the height stays, the
// width grows in its layout when a translation needs more.
inline void setLeastSize(QWidget *widget, int width, int height)
{
    widget->setMinimumSize(width, height);
    widget->setMaximumHeight(height);
    widget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

// The range of a width and height locked to ratio (width over height): the largest
// size of that ratio inside availW x availH, and the smallest one not under
// minW x minH, neither of its edges below least.
struct LockedSizeRange
{
    int maxW;
    int maxH;
    int minW;
    int minH;
};

inline LockedSizeRange lockedSizeRange(int availW, int availH, int minW, int minH, float ratio, int least)
{
    LockedSizeRange r{};
    if (float(availW) > float(availH) * ratio) {
        r.maxW = int(float(availH) * ratio);
        r.maxH = availH;
    } else {
        r.maxH = int(float(availW) / ratio);
        r.maxW = availW;
    }
    if (float(minH) * ratio > float(minW)) {
        r.minW = int(float(minH) * ratio);
        r.minH = minH;
    } else {
        r.minH = int(float(minW) / ratio);
        r.minW = minW;
    }
    r.minW = qMax(r.minW, least);
    r.minH = qMax(r.minH, least);
    return r;
}

// A button of a fixed width made wider when its (translated) text needs it.
inline void fitButtonText(QWidget *button, const QString &text, int least)
{
    const int padding = 24; // the rounded buttons' side padding and border
    button->setFixedWidth(qMax(least, button->fontMetrics().horizontalAdvance(text) + padding));
}

} // namespace LumeoWidgetsInternal
