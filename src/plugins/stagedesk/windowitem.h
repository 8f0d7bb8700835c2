#pragma once

#include "stagedesk_global.h"

#include <QColor>
#include <QVector>

// The 48 window colours: four groups of twelve (unlocked title bar, unlocked fill,
// locked title bar, locked fill), picked by the window number modulo 12.
class STAGEDESK_EXPORT WindowColorData
{
public:
    WindowColorData();

    static constexpr int kGroupSize = 12;

    QColor at(int index) const { return m_colors.value(index); }
    int count() const { return m_colors.size(); }
    QColor titleColor(int windowNumber, bool locked) const;
    QColor fillColor(int windowNumber, bool locked) const;

private:
    QVector<QColor> m_colors;
};

// The one colour table of the program and the colour of the alignment lines.
STAGEDESK_EXPORT const WindowColorData &windowColorData();
STAGEDESK_EXPORT extern const QColor ALIGNLINE_COLOR;
