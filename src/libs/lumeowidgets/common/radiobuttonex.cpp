/*
 * Marks the button with a dynamic property and has init() load the defaults; calling init() again
 * discards values set since.
 */
#include "radiobuttonex.h"

#include <QVariant>

RadioButtonEx::RadioButtonEx(QWidget *parent)
    : QRadioButton(parent)
{
    setProperty("isLumeo", true);
    init();
}

void RadioButtonEx::init()
{
    m_indicatorWidth = 15;
    m_indicatorHeight = 15;
    m_space = 5;
    m_fontColor = QColor(255, 255, 255);
    m_disabledFontColor = QColor(112, 112, 112);
}
